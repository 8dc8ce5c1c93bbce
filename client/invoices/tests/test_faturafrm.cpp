// The document window offscreen on the run's engine, answered through the dialog seam: the
// suggested numbers of new documents, the layout per kind, the warehouse fields, the stored
// document with a line elsewhere, the kind switch, a document made from order lines, the account
// takeover as one table, the openers, the refresh callback, and one screenshot per kind group.
#include "invoices/document_kinds.h"
#include "invoices/fatura_toplam_paneli.h"
#include "invoices/faturafrm.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/register_openers.h"

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"
#include "pencere_testi.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "form_openers.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"
#include "ui/window_activation.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <stdexcept>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;
using faturatest::gorulen;
using faturatest::onayla;

namespace {

const QString kKdvDahilSorusu = s("onay:Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Dahil olarak ayarlanmış. Bu evrak KDV "
                                  "Dahil olarak değiştirilsin mi?");
const QString kIskontoSorusu = s("onay:Seçtiğiniz cari hesabın iskonto değerleri önceden belirtilen iskonto değerlerinden "
                                 "farklı. Cari iskonto değerleri uygulansın mı?");
const QString kEFatura = s("bilgi:Dikkat! Cari Hesap E-Fatura Kullanıyor Olarak İşaretli. Matbu Fatura Yazdırılmaması "
                           "Gerekiyor.");

// The firm of the window tests: every document right, no private series file.
struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    bool ado = false;
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        faturaornek::pencereHazirla(f);
        f.c.set(s("CARITANIM"), s("111111"));
        DialogSeam::instance().clear();
    }
    ~Ortam()
    {
        if (ado)
            scm_ayar_adoconn(nullptr);
    }
    // The pickers' connection, given back when the test ends (also on a failed check).
    void adoBagla()
    {
        scm_ayar_adoconn(&c);
        ado = true;
    }
    Tfaturafrm* pencere() { return new Tfaturafrm(c); }
    // A new document of kind `tip` for account `ch` on 1 March 2026; `goster`: shown as well.
    std::unique_ptr<Tfaturafrm> yeni(const QString& tip, qint64 ch, bool goster = false)
    {
        std::unique_ptr<Tfaturafrm> w(pencere());
        w->cariYeniEvrakAc(tip, false, ch, QDate(2026, 3, 1));
        if (goster)
            w->goster();
        return w;
    }
};

// The database of the run's engine with the firm `o` on it.
#define FATURA_ORTAMI(o)                                                                                               \
    VELT_OPEN_FIRM_DATABASE(tdb);                                                                                      \
    Ortam o(tdb->connection(), tdb->connectionText())

void satirEkle(Tfaturafrm* w, qint64 stok, double miktar, double fiyat)
{
    faturaornek::rxSatiri(w->store().rx(), stok, miktar, fiyat);
    w->kalemleriDegisti();
}

} // namespace

class TestFaturafrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // Without DATA/faturano.velt: the next stored number for F2, the waybill number for I2,
    // nothing for F1, nothing for an e-invoice account.
    void suggestedNumbers()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        Belge b;
        b.cari = cari(o.c, s("MUSTERI"));
        belge(o.c, b);
        std::unique_ptr<Tfaturafrm> w(o.pencere());
        w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 1));
        QVERIFY2(gorulen().isEmpty(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->f1->text(), s("FF000042"));
        QCOMPARE(w->f3->text(), s("FF000042"));
        QCOMPARE(w->windowTitle(), s("Yeni Satış Faturası"));
        QVERIFY(w->gpanel1->isHidden()); // only the top bar until an account is chosen
        QVERIFY(!w->panelfaturaust->isHidden());

        b.islemTipi = 6;
        b.hareketTipi.clear();
        b.no = s("IR000007");
        const qint64 irs = belge(o.c, b);
        o.c.exec(s("UPDATE fatura SET FATURANO='' WHERE ID=?"), {irs});
        w->yeniEvrakAc(s("I2"), false, QDate(2026, 3, 1));
        QCOMPARE(w->f1->text(), QString());
        QCOMPARE(w->f3->text(), s("IR000008"));
        w->yeniEvrakAc(s("F1"), false, QDate(2026, 3, 1));
        QCOMPARE(w->f1->text(), QString());
        QCOMPARE(w->f3->text(), QString());

        const qint64 ef = cari(o.c, s("EFATURALI"), {{s("EFATURA_KULLANIYOR"), 1}});
        w->cariYeniEvrakAc(s("F2"), false, ef, QDate(2026, 3, 1));
        QCOMPARE(w->f1->text(), QString());
        QCOMPARE(w->f3->text(), QString());
        QVERIFY(w->eFaturaCari);
        QCOMPARE(gorulen().last(), kEFatura);
    }

    // The layout of each kind, and the warehouse of a firm with one active warehouse.
    void layoutPerKind()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        o.c.exec(s("UPDATE depotanim SET AKTIF=0")); // the seeded warehouse
        const qint64 a = depo(o.c, s("MERKEZ"));
        depo(o.c, s("ESKI"), false);
        std::unique_ptr<Tfaturafrm> w(o.pencere());

        w->yeniEvrakAc(s("FB"), false, QDate(2026, 3, 1));
        QVERIFY(w->fisDuzeni);
        QCOMPARE(w->c1->currentText(), s("Evet"));
        QCOMPARE(w->c2->currentText(), s("Evet"));
        w->cariAta(ch);
        QCOMPARE(w->c1->currentText(), s("Hayır")); // the account card's option, asked nothing without lines
        QCOMPARE(w->c2->currentText(), s("Evet"));
        for (QWidget* gizli : std::initializer_list<QWidget*>{w->f3, w->f4, w->c3})
            QVERIFY(gizli->isHidden());
        QVERIFY(!w->dedit1->isHidden());
        QCOMPARE(w->gpanel1->height(), 179);
        QCOMPARE(w->dedit1->text(), s("MERKEZ"));
        QCOMPARE(w->depoId, a);
        QVERIFY(!w->etiket(s("Cari İsk.(%)"))); // the slip shows the discounts without their caption
        QCOMPARE(w->windowTitle(), s("MUSTERI Ticaret [Yeni Perakende Satış Fişi]"));

        w->cariYeniEvrakAc(s("F5"), false, ch, QDate(2026, 3, 1));
        QVERIFY(w->dedit1->isHidden());
        QCOMPARE(w->gpanel1->height(), 155);
        QVERIFY(w->gelirGiderAlaniMi());
        QVERIFY(!w->gideralan->isHidden());
        QVERIFY(w->stokalan->isHidden());
        QCOMPARE(w->c1->currentText(), s("Hayır")); // the account card's option stands
        QVERIFY(!w->fisDuzeni);
        QVERIFY(!w->f3->isHidden());

        w->cariYeniEvrakAc(s("I2"), false, ch, QDate(2026, 3, 1));
        QCOMPARE(w->dedit2->text(), s("MERKEZ Depo"));
        QVERIFY(!w->faturalastirEylemi->isVisible() == false);
        QVERIFY(!w->yazdirEylemi->isVisible());
        QVERIFY(w->gpanel5->isHidden());
        QVERIFY(!w->gpanel2->isHidden());
    }

    // The bottom discount is never offered for typing, neither on a new purchase invoice nor on
    // a stored one, while the stored amount still reaches the hidden field.
    void bottomDiscountHidden()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("TEDARIKCI"));
        std::unique_ptr<Tfaturafrm> w(o.pencere());
        w->show();
        const auto gorunurEtiket = [&w] {
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && l->text() == s("Fatura Altı İskonto"))
                    return true;
            return false;
        };
        w->yeniEvrakAc(s("F1"), false, QDate(2026, 3, 1));
        QVERIFY(!w->fai->isVisible());
        w->cariAta(ch);
        QVERIFY(!w->gpanel4->isHidden());
        QVERIFY(!w->fai->isVisible());
        QVERIFY(!gorunurEtiket());

        Belge b;
        b.cari = ch;
        const qint64 id = belge(o.c, b);
        o.c.exec(s("UPDATE fatura SET FATURAALTIISKONTO=10 WHERE ID=?"), {id});
        QVERIFY(w->evrakAc(id, false, 0));
        QCOMPARE(w->fai->text(), s("10,00"));
        QVERIFY(!w->fai->isVisible());
        QVERIFY(!gorunurEtiket());
    }

    // The income/expense editor keeps its three discount fields side by side under their one
    // caption, as the stock area does, with no gap after the first.
    void incomeAreaDiscountsSideBySide()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        std::unique_ptr<Tfaturafrm> w(o.pencere());
        w->show();
        w->cariYeniEvrakAc(s("F5"), false, cari(o.c, s("MUSTERI")), QDate(2026, 3, 1));
        QVERIFY(w->gideralan->isVisible());
        QCoreApplication::processEvents();
        const int aralik = w->g6->x() - (w->g5->x() + w->g5->width());
        QCOMPARE(w->g7->x() - (w->g6->x() + w->g6->width()), aralik);
        QVERIFY2(aralik <= 4, qPrintable(QString::number(aralik)));
    }

    // A stored invoice: header and lines, the cursor line; with a line elsewhere the notice.
    void storedInvoice()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 a = depo(o.c, s("A")), b = depo(o.c, s("B"));
        const qint64 st = stok(o.c, s("ÇAY"));
        Belge bl;
        bl.cari = cari(o.c, s("MUSTERI"), {{s("ISKONTO1"), 3}});
        bl.depo = a;
        const qint64 id = belge(o.c, bl);
        satir(o.c, id, {st, a, s("Çıkış"), 4, 12.5});
        const qint64 ikinci = satir(o.c, id, {st, a, s("Giriş"), 1, 12.5});
        o.c.exec(s("UPDATE fatura SET ISKONTO1ORAN=0, CH_CHUNVAN='Basılı Ünvan', OZELKOD='Toptan' WHERE ID=?"), {id});

        std::unique_ptr<Tfaturafrm> w(o.pencere());
        QVERIFY(w->evrakAc(id, false, ikinci));
        QCOMPARE(w->evrakTipi, s("F2"));
        QVERIFY(!w->yeniEvrak);
        QCOMPARE(w->faturaId, id);
        QVERIFY(w->cariIslemId > 0);
        QCOMPARE(w->windowTitle(), s("MUSTERI Ticaret [Satış Faturası]"));
        QCOMPARE(w->f1->text(), s("FF000041"));
        QCOMPARE(w->f2->date(), QDate(2026, 3, 1));
        QCOMPARE(w->kayitliIlkTarih, QDate(2026, 2, 28));
        QCOMPARE(w->c3->date(), QDate(2026, 3, 31));
        QCOMPARE(w->a2->text(), s("Basılı Ünvan")); // the stored text over the account card's
        QCOMPARE(w->c6->currentText(), s("Toptan"));
        QCOMPARE(w->i1->text(), s("0,00"));         // the stored rate, asked nothing
        QCOMPARE(w->dedit1->text(), s("A"));
        QCOMPARE(w->store().rx().recordCount(), 2);
        QCOMPARE(w->DBGrid2->currentIndex().row(), 1);
        QCOMPARE(w->kalemModeli() == nullptr, true); // the base's grid is not used
        QVERIFY(w->iptalEylemi->isVisible());
        QVERIFY(!w->kullanicibutonpanel->isHidden());
        QVERIFY(gorulen().isEmpty());
        QVERIFY(!w->degisiklikVar());

        satir(o.c, id, {st, b, s("Çıkış"), 1, 10});
        std::unique_ptr<Tfaturafrm> w2(o.pencere());
        QVERIFY(w2->evrakAc(id, false, ikinci));
        QCOMPARE(gorulen().last(), s("bilgi2:Bilgi : Evrakta birden fazla depo kullanılmıştır"));

        // A missing document opens nothing.
        std::unique_ptr<Tfaturafrm> w3(o.pencere());
        QVERIFY(!w3->evrakAc(999999, false, 0));
        QCOMPARE(gorulen().last(), s("hata:Evrak bulunamadı!"));
    }

    // F6 in a1: with changed lines the question; "Hayır" keeps everything, "Evet" switches.
    void kindSwitch()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch);
        w->f1->setText(s("A-17"));
        satirEkle(w.get(), 1, 2, 10);
        QVERIFY(w->degisiklikVar());
        w->goster();
        w->a1->setFocus();
        const auto f6 = [&](int cevap) {
            DialogSeam::instance().queueResult(scm::kKabul, {}, {8}, QLatin1String(scm::tur::teklisecim));
            onayla(cevap);
            QTest::keyClick(w->a1, Qt::Key_F6);
        };
        f6(scm::kOnayHayir);
        QCOMPARE(gorulen().last(), s("onay:Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?"));
        QCOMPARE(DialogSeam::instance().shown().at(0).text.split(u'\n').at(8), s("Gider Faturası"));
        QCOMPARE(w->evrakTipi, s("F2"));
        QCOMPARE(w->store().rx().recordCount(), 1);
        QCOMPARE(w->f1->text(), s("A-17"));
        f6(scm::kOnayEvet);
        QCOMPARE(w->evrakTipi, s("F6"));
        QCOMPARE(w->store().rx().recordCount(), 0);
        QVERIFY(!w->gideralan->isHidden());
        QVERIFY(!w->degisiklikVar());
        QCOMPARE(w->windowTitle(), s("Yeni Gider Faturası"));
        QCOMPARE(w->cariId, ch); // the account stays
        // A cancelled chooser changes nothing; FB preselects nothing.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::teklisecim));
        QVERIFY(!w->evrakTipiDegistir());
        QCOMPARE(w->evrakTipi, s("F6"));
        w->yeniEvrakAc(s("FB"), false, QDate(2026, 3, 1));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {2}, QLatin1String(scm::tur::teklisecim));
        QVERIFY(w->evrakTipiDegistir());
        QCOMPARE(w->evrakTipi, s("F2"));
        QVERIFY(!w->fisDuzeni); // the slip layout goes with the kind
        QVERIFY(!w->f3->isHidden());
    }

    // A document made from order lines copies them by name and keeps the order.
    void fromOrderLines()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"), {{s("ISKONTO1"), 10}});
        const qint64 a = depo(o.c, s("A"));
        depo(o.c, s("B"));
        db::Dataset siparis({s("KALEMTIP"), s("STOKID"), s("KOD"), s("ISIM"), s("MIKTAR"), s("MIKTAR2"), s("FIYAT2"),
                             s("FIYAT"), s("TUTAR"), s("KDVYUZDE"), s("SIPARISKALEMID")});
        for (int i = 1; i <= 2; ++i) {
            siparis.append({0, i, s("S%1").arg(i), s("Çay %1").arg(i), i * 2.0, i * 2.0, 12.5, 12.5, i * 25.0, 18, 90 + i});
        }
        core::SiparisDegerleri d;
        d.chId = ch;
        d.depoId = a;
        d.iskonto1 = 5;
        d.iskonto2 = 2.5;
        d.aciklama = s("Sipariş 77");
        d.terminalId = ekle(o.c, "terminal", {{s("KOD"), s("P01")}, {s("ISIM"), s("Plasiyer")}}); // a terminal still there
        std::unique_ptr<Tfaturafrm> w(o.pencere());
        w->kalemliYeniEvrakAc(s("F2"), true, &siparis, 77, d, QDate(2026, 3, 1));
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("ISIM"))).toString(), s("Çay 2"));
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("MIKTAR2"))).toDouble(), 4.0);
        QVERIFY(rx.valueAt(0, rx.fieldIndex(s("KI1"))).isNull()); // fields the order lacks stay empty
        QCOMPARE(w->i1->text(), s("5,00"));
        QCOMPARE(w->i2->text(), s("2,50"));
        QCOMPARE(w->c5->text(), s("Sipariş 77"));
        QCOMPARE(w->siparisId, 77);
        QCOMPARE(w->terminalId, d.terminalId);
        QCOMPARE(w->depoId, a);
        QCOMPARE(w->dedit1->text(), s("A"));
        QVERIFY(gorulen().isEmpty()); // the panels were hidden: nothing asked
        QVERIFY(!w->degisiklikVar());
        w->degerleriAktar();
        QCOMPARE(w->store().degerler().siparisId, 77);
        QCOMPARE(w->store().degerler().iskonto1, 5.0);
        QVERIFY(w->store().toplamlar().genelToplam > 0);
    }

    // The account takeover, as one table of accounts changed on a document.
    void accountTakeover()
    {
        using namespace faturaornek;
        struct Durum {
            const char* ad;
            const char* tip;
            QVariantMap kart;
            bool satirli;      // the document has a line when the account changes
            int cevap;         // the answer to the question, 0 none
            QStringList sorular;
            const char* kdvDahil;
            const char* isk1;
        };
        const QList<Durum> durumlar{
            {"VAT included, no lines", "F1", {{s("KDVDAHIL"), 1}}, false, 0, {}, "Evet", "0,00"},
            {"VAT included, lines, no", "F1", {{s("KDVDAHIL"), 1}}, true, scm::kOnayHayir, {kKdvDahilSorusu}, "Hayır", "0,00"},
            {"VAT included, lines, yes", "F1", {{s("KDVDAHIL"), 1}}, true, scm::kOnayEvet, {kKdvDahilSorusu}, "Evet", "0,00"},
            {"other discounts, no lines", "F2", {{s("ISKONTO1"), 7.5}}, false, 0, {}, "Hayır", "7,50"},
            {"other discounts, lines, no", "F2", {{s("ISKONTO1"), 7.5}}, true, scm::kOnayHayir, {kIskontoSorusu}, "Hayır", "0,00"},
            {"other discounts, lines, yes", "F2", {{s("ISKONTO1"), 7.5}}, true, scm::kOnayEvet, {kIskontoSorusu}, "Hayır", "7,50"},
            {"F8 never takes discounts", "F8", {{s("ISKONTO1"), 7.5}}, true, 0, {}, "Hayır", "0,00"},
            {"e-invoice on F2", "F2", {{s("EFATURA_KULLANIYOR"), 1}}, false, 0, {kEFatura}, "Hayır", "0,00"},
            {"e-invoice on F1", "F1", {{s("EFATURA_KULLANIYOR"), 1}}, false, 0, {}, "Hayır", "0,00"},
        };
        for (const Durum& d : durumlar) {
            FATURA_ORTAMI(o);
            const qint64 ilk = cari(o.c, s("ILK"));
            const qint64 yeni = cari(o.c, s("YENI"), d.kart);
            std::unique_ptr<Tfaturafrm> w = o.yeni(QLatin1String(d.tip), ilk);
            if (d.satirli)
                satirEkle(w.get(), 1, 1, 10);
            DialogSeam::instance().clear();
            if (d.cevap != 0)
                onayla(d.cevap);
            w->cariAta(yeni);
            QVERIFY2(gorulen() == d.sorular, qPrintable(QLatin1String(d.ad) + u' ' + gorulen().join(u'|')));
            QVERIFY2(w->c1->currentText() == s(d.kdvDahil), qPrintable(QLatin1String(d.ad) + u' ' + w->c1->currentText()));
            QVERIFY2(w->i1->text() == s(d.isk1), qPrintable(QLatin1String(d.ad) + u' ' + w->i1->text()));
            QCOMPARE(w->a1->text(), s("YENI"));
            QCOMPARE(w->c1a3->text(), s("YENI Ticaret"));
        }
    }

    // The information panel: due date, limits, captions of the special codes, balances.
    void accountInformation()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("BILGI"), {{s("MUAFIYET"), 30},         {s("KREDILIMIT"), 12500.5},
                                                  {s("RISKLIMIT"), 1000},        {s("CHTEL1"), s("0212 555 12 12")},
                                                  {s("OZELKOD2"), s("Marmara")}, {s("VERGIDAIRESI"), s("Kadıköy")},
                                                  {s("CHADRESFATURA"), s("Moda Cad. 5")}});
        hareket(o.c, ch, 1250.75);
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch);
        QCOMPARE(w->c3->date(), QDate(2026, 3, 31));
        QCOMPARE(w->bilgi(s("Kredi Limiti"))->text(), s("12.500,50"));
        QCOMPARE(w->bilgi(s("Risk Limiti"))->text(), s("1.000,00"));
        QCOMPARE(w->bilgi(s("Muafiyet"))->text(), s("30 Gün"));
        QCOMPARE(w->bilgi(s("Telefon 1"))->text(), s("0212 555 12 12"));
        QCOMPARE(w->b1->text(), s("Moda Cad. 5"));
        QCOMPARE(w->b2->text(), s("Kadıköy"));
        for (int n = 0; n < 5; ++n)
            QCOMPARE(w->ozelKodBaslik(n)->text(), s("Özel Kod%1").arg(n + 1));
        QCOMPARE(w->ozelKodDegeri(1)->text(), s("Marmara"));
        QCOMPARE(w->bilgi(s("Fatura Hareket"))->text(), s("1.250,75"));
        QCOMPARE(w->bilgi(s("Toplam"))->text(), s("1.250,75"));

        // The firm's own captions where it has them.
        o.c.exec(s("INSERT INTO stokozelkodaciklama (CHOZELKOD1, CHOZELKOD3) VALUES ('Bölge', '')"));
        o.f.c.context->data.stokozelkodaciklama.close();
        w->cariAta(ch);
        QCOMPARE(w->ozelKodBaslik(0)->text(), s("Bölge"));
        QCOMPARE(w->ozelKodBaslik(2)->text(), s("Özel Kod3"));
    }

    // The entries reach the window through the core's openers; the refresh callback's error
    // is swallowed.
    void openersAndRefresh()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        Belge b;
        b.cari = ch;
        const qint64 id = belge(o.c, b);
        registerOpeners(o.f.c.context->openers);
        core::OpenerTable& t = o.f.c.context->openers;
        int yenilendi = 0;
        QPointer<QWidget> yeni = t.fatura.yeniEvrakAc(s("F4"), false, QDate(2026, 3, 1), 0, {});
        QVERIFY(qobject_cast<Tfaturafrm*>(yeni.data()));
        QCOMPARE(yeni->windowTitle(), s("Yeni Satış İade Faturası"));
        auto* cari2 = qobject_cast<Tfaturafrm*>(t.fatura.cariYeniEvrakAc(s("I1"), true, ch, QDate(2026, 3, 1), [&] {
            ++yenilendi;
            throw std::runtime_error("liste kapandı");
        }));
        QVERIFY(cari2 && cari2->kaydedinceKapat);
        cari2->yenilemeCagir();
        QCOMPARE(yenilendi, 1);
        QPointer<QWidget> kayitli = t.fatura.evrakAc(id, false, 0, {});
        QVERIFY(kayitli);
        QVERIFY(!t.fatura.evrakAc(424242, false, 0, {}));
        // The core's opener checks the view right first.
        o.f.c.set(s("HAR_F3"), s("000000"));
        core::fatura_yeniac(s("F3"), false, 0, {}, QDate(2026, 3, 1));
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->windowTitle() != s("Yeni Alış İade Faturası"));
        for (QWidget* w : {yeni.data(), static_cast<QWidget*>(cari2), kayitli.data()})
            delete w;
    }

    // The keys of a1: the account picker, a cancelled one, F7's new card, F3's document search
    // under the view right of the chosen document's own kind.
    void accountFieldKeys()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        o.adoBagla();
        const qint64 ch = cari(o.c, s("MUSTERI"));
        QList<int> kartTurleri;
        const qint64 yeniKart = cari(o.c, s("YENİ KART"));
        o.f.c.context->openers.caritanim.yeniKartModalAc = [&](int tur) {
            kartTurleri << tur;
            return int(yeniKart);
        };
        std::unique_ptr<Tfaturafrm> w(o.pencere());
        w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 1));
        w->goster();
        w->a1->setFocus();
        w->a1->setText(s("mus"));
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        QTest::keyClick(w->a1, Qt::Key_F2);
        QCOMPARE(w->cariId, 0);
        QVERIFY(w->gpanel1->isHidden());
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        QTest::keyClick(w->a1, Qt::Key_Return);
        QCOMPARE(w->cariId, ch);
        QCOMPARE(w->a1->text(), s("MUSTERI"));
        QVERIFY(!w->gpanel1->isHidden());
        QTest::keyClick(w->a1, Qt::Key_F7);
        QCOMPARE(kartTurleri, QList<int>{1}); // a sales invoice makes a customer card
        QCOMPARE(w->cariId, yeniKart);

        Belge b;
        b.cari = ch;
        b.islemTipi = 4;
        b.hareketTipi = s("F4");
        const qint64 iade = belge(o.c, b);
        o.f.c.set(s("HAR_F4"), s("000000"));
        DialogSeam::instance().clear(); // the Return above found its account without the picker
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        w->a1->setFocus();
        QTest::keyClick(w->a1, Qt::Key_F3);
        QCOMPARE(w->evrakTipi, s("F2")); // refused: the window's own right does not open an F4
        QVERIFY(w->yeniEvrak);
        o.f.c.set(s("HAR_F4"), s("111111"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        onayla(scm::kOnayEvet); // another kind than the window's
        w->a1->setFocus();
        QTest::keyClick(w->a1, Qt::Key_F3);
        QCOMPARE(w->evrakTipi, s("F4"));
        QCOMPARE(w->faturaId, iade);
        QCOMPARE(w->windowTitle(), s("MUSTERI Ticaret [Satış İade Faturası]"));
    }

    // Line entry in the window as a clerk types it: the code, the unit, "12,5" at "1.234,50", Enter
    // in the amount; the same card again joins the line; a refusal keeps the editor; Delete.
    void lineEntry()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        o.c.exec(s("UPDATE stoktanim SET KDVYUZDE=20, BIRIM2KULLANILIYOR=1, BIRIM2='KOLİ', BIRIM2CARPAN=12 WHERE ID=?"), {st});
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->r1->setFocus();
        QTest::keyClicks(w->r1, s("ÇAY-1KG"));
        QTest::keyClick(w->r1, Qt::Key_Return);
        QCOMPARE(w->r2->text(), s("ÇAY-1KG Çay"));
        QCOMPARE(w->r3->count(), 2);
        QCOMPARE(w->r4->text(), s("20,00"));
        QCOMPARE(QApplication::focusWidget(), w->r3);
        w->r8->setText(s("12,5"));
        w->r9->setText(s("1.234,50"));
        w->r10->setText(s("15.431,25"));
        w->r10->setFocus();
        QTest::keyClick(w->r10, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("MIKTAR2"))).toDouble(), 12.5);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("TUTAR"))).toDouble(), 15431.25);
        QCOMPARE(w->toplamPaneli->deger(s("w12"))->text(), s("18.517,50"));
        QVERIFY(w->degisiklikVar());
        QCOMPARE(w->r1->text(), QString()); // the editor emptied, the focus back on the code
        QCOMPARE(QApplication::focusWidget(), w->r1);

        // The same card in KOLİ: another unit, another line; in Adet again: joined.
        QVERIFY(w->stokKartiniYukle(st));
        w->r3->setCurrentIndex(1);
        w->r8->setText(s("2"));
        w->r9->setText(s("120"));
        w->r10->setText(s("240"));
        QVERIFY(w->kalemEkle());
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("MIKTAR"))).toDouble(), 24.0);
        QVERIFY(w->stokKartiniYukle(st));
        w->r8->setText(s("1,5"));
        w->r9->setText(s("1.234,50"));
        QVERIFY(w->kalemEkle());
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("MIKTAR2"))).toDouble(), 14.0);

        // No quantity: refused, the editor kept, the focus on the quantity.
        QVERIFY(w->stokKartiniYukle(st));
        w->r8->setText(s("0"));
        QVERIFY(!w->kalemEkle());
        QCOMPARE(gorulen().last(), s("hata2:Miktar belirtmelisiniz"));
        QCOMPARE(w->r1->text(), s("ÇAY-1KG"));
        QCOMPARE(QApplication::focusWidget(), w->r8);

        // Delete in the grid asks, then removes the current line; Backspace moves it back.
        w->DBGrid2->setFocus();
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 0));
        onayla(scm::kOnayHayir);
        QTest::keyClick(w->DBGrid2, Qt::Key_Delete);
        QCOMPARE(gorulen().last(), s("onay:Evrak kalemi silinecek. Emin misiniz?"));
        QCOMPARE(rx.recordCount(), 2);
        onayla(scm::kOnayEvet);
        QTest::keyClick(w->DBGrid2, Qt::Key_Delete);
        QCOMPARE(rx.recordCount(), 1);
        QVERIFY(w->stokKalemiVarMi());
        w->DBGrid2->setFocus();
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 0));
        QTest::keyClick(w->DBGrid2, Qt::Key_Backspace);
        QCOMPARE(rx.recordCount(), 0);
        QCOMPARE(w->r1->text(), s("ÇAY-1KG"));
        QCOMPARE(w->r8->text(), s("14,000"));
        QCOMPARE(w->r9->text(), s("1.234,5"));
        QCOMPARE(w->r3->currentText(), s("Adet"));
        QCOMPARE(QApplication::focusWidget(), w->r10);
        // Ctrl+Up adds the VAT to the price; the amount follows.
        w->r9->setFocus();
        QTest::keyClick(w->r9, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(w->r9->text(), s("1.481,4"));
        QCOMPARE(w->r10->text(), s("20.739,60"));
        QVERIFY(w->kalemEkle());
        QCOMPARE(rx.recordCount(), 1);
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 0));
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_kalem"));
        // A deposit line moved back shows positive values against the document's direction.
        faturaornek::rxSatiri(w->store().rx(), st, -3, 10);
        w->store().rx().setValue(s("KALEMTIP"), int(DepozitoKalemi));
        w->store().rx().setValue(s("TUTAR"), -30);
        w->kalemleriDegisti();
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(1, 0));
        QVERIFY(w->kdatClick());
        QCOMPARE(w->r8->text(), s("3,000"));
        QCOMPARE(w->r10->text(), s("30,00"));
        QCOMPARE(w->rdep->currentText(), s("Evrak Ters Yönünde"));
        QVERIFY(!w->alanD->isHidden());
        QVERIFY(w->r4->isHidden());
        QCOMPARE(rx.recordCount(), 1);
        // Committed again it is the same deposit line.
        QVERIFY(w->kalemEkle());
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("MIKTAR2"))).toDouble(), -3.0);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("TUTAR"))).toDouble(), -30.0);
    }

    // The income/expense area: F6 from the stock code on F2, the card from its picker, the VAT
    // rate from a VAT amount, the commit in the amount; a cancelled VAT amount changes nothing.
    void incomeExpenseEntry()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        o.adoBagla();
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 gg = ekle(o.c, "gelirgidertanim", {{s("KARTKODU"), s("NAKLİYE")}, {s("KARTISMI"), s("Nakliye Geliri")},
                                                        {s("KDVORAN"), 20}, {s("TIP"), 1}, {s("AKTIF"), 1}});
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F6);
        QVERIFY(!w->gideralan->isHidden());
        QCOMPARE(gorulen().last(), s("bilgi2:Gelir/Gider/Hizmet Kartı Seçiliyor"));
        QCOMPARE(QApplication::focusWidget(), w->g1);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        QTest::keyClick(w->g1, Qt::Key_F2);
        QCOMPARE(w->editor().gelirGiderId, gg);
        QCOMPARE(w->g2->text(), s("Nakliye Geliri"));
        QCOMPARE(w->g4->text(), s("20,00"));
        QCOMPARE(w->g8->text(), s("1,000"));
        w->g9->setText(s("250"));
        w->g9->setFocus();
        w->g9->end(false); // the caret after "250" (reaching the field selects it)
        QTest::keyClicks(w->g9, s("0")); // 2500, the amount follows
        QCOMPARE(w->g10->text(), s("2.500,00"));
        w->g5->setText(s("10"));
        DialogSeam::instance().queueResult(scm::kKabul, s("225"), {}, QLatin1String(scm::tur::sayi));
        w->g4->setFocus();
        QTest::keyClick(w->g4, Qt::Key_F6);
        QCOMPARE(w->g4->text(), s("10,00")); // 225 of 2.250,00
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::sayi));
        QTest::keyClick(w->g4, Qt::Key_F6);
        QCOMPARE(w->g4->text(), s("10,00"));
        w->g10->setFocus();
        QTest::keyClick(w->g10, Qt::Key_Return);
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("KALEMTIP"))).toInt(), int(GelirGiderKalemi));
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("GELIRGIDERID"))).toLongLong(), gg);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("KDVYUZDE"))).toDouble(), 10.0);
        QVERIFY(w->stokalan->isHidden() == false); // back to the kind's area: a sales invoice starts on stock
        QCOMPARE(QApplication::focusWidget(), w->r1);
    }

    // The commit reads the card again: its extra note asked for, its package units from the
    // package dialog (either cancelled keeps the editor); F2 in the amount asks for another
    // warehouse; a card with line special codes asks for one in the income/expense amount.
    void commitExtras()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        o.adoBagla();
        o.c.exec(s("UPDATE depotanim SET AKTIF=0")); // the seeded warehouse
        const qint64 b = depo(o.c, s("B"));
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        o.c.exec(s("UPDATE stoktanim SET EKTANIMEKACIKLAMA=1 WHERE ID=?"), {st});
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const db::Dataset& rx = w->store().rx();
        const auto doldur = [&] {
            QVERIFY(w->stokKartiniYukle(st));
            w->r8->setText(s("2"));
            w->r9->setText(s("10"));
            w->r10->setText(s("20"));
            w->r10->setFocus();
        };
        doldur();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::metin));
        QTest::keyClick(w->r10, Qt::Key_Return);
        QCOMPARE(gorulen().last(), s("metin:Stok Hareketi İçin Ek Açıklama Belirtin"));
        QCOMPARE(rx.recordCount(), 0);
        QCOMPARE(w->r1->text(), s("ÇAY-1KG"));
        DialogSeam::instance().queueResult(scm::kKabul, s("Kırık ambalaj"), {}, QLatin1String(scm::tur::metin));
        QTest::keyClick(w->r10, Qt::Key_Return);
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("EKTANIMEKACIKLAMA"))).toString(), s("Kırık ambalaj"));
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("DEPOID"))).toLongLong(), 0);

        // F2: the warehouse picker; cancelled nothing is added, chosen the line carries it.
        o.c.exec(s("UPDATE stoktanim SET EKTANIMEKACIKLAMA=0, AMBALAJLIBIRIM=1, AMBALAJBIRIM1='KOLİ', "
                   "AMBALAJBIRIM2='PAKET' WHERE ID=?"),
                 {st});
        doldur();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        QTest::keyClick(w->r10, Qt::Key_F2);
        QCOMPARE(rx.recordCount(), 1);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::ikincibirim));
        QTest::keyClick(w->r10, Qt::Key_F2);
        QCOMPARE(gorulen().last(), QLatin1String(core::yerel::ikincibirim) + s(":ÇAY-1KG ÇAY-1KG Çay"));
        QCOMPARE(rx.recordCount(), 1);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        DialogSeam::instance().queueResult(core::kTamam, {}, {}, QLatin1String(core::yerel::ikincibirim));
        QTest::keyClick(w->r10, Qt::Key_F2);
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("DEPOID"))).toLongLong(), b);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("BIRIMAMBALAJ"))).toString(), s("KOLİ"));
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("EKTANIMEKACIKLAMA"))).toString(), QString());

        // The income/expense card with line special codes: the code list 12.
        ekle(o.c, "stokozelkod", {{s("OZELKODNO"), 12}, {s("KISAISIM"), s("A1")}, {s("ACIKLAMA"), s("Bölge A")}});
        const qint64 gg = ekle(o.c, "gelirgidertanim", {{s("KARTKODU"), s("NAKLİYE")}, {s("KARTISMI"), s("Nakliye")},
                                                        {s("KDVORAN"), 20}, {s("TIP"), 1}, {s("AKTIF"), 1},
                                                        {s("KALEMOZELKODVAR"), 1}});
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F6);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        QTest::keyClick(w->g1, Qt::Key_F2);
        QCOMPARE(w->editor().gelirGiderId, gg);
        w->g9->setText(s("100"));
        w->g10->setText(s("100"));
        w->g10->setFocus();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        QTest::keyClick(w->g10, Qt::Key_Return);
        QCOMPARE(rx.recordCount(), 2);
        DialogSeam::instance().queueResult(scm::kKabul, s("Bölge A"), {}, s("sec")); // free entry
        QTest::keyClick(w->g10, Qt::Key_Return);
        QCOMPARE(rx.recordCount(), 3);
        QCOMPARE(rx.valueAt(2, rx.fieldIndex(s("KALEMOZELKOD"))).toString(), s("BÖLGE A")); // the picker upper-cases
    }

    // The price keys: F2 the earlier prices, F3 the list of the three sources; a picked price goes
    // into the price and the amount follows, a cancelled list or picker leaves it. Ctrl+H opens the calculator on the
    // quantity and the amount follows; the deposit area's Enter/Esc order passes the direction box.
    void priceKeys()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        o.adoBagla();
        const qint64 ch = cari(o.c, s("TEDARIKCI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F3"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->stokKartiniYukle(st));
        w->r8->setText(s("2"));
        w->r9->setFocus();
        // A typed price (free entry) is what the picker gives back.
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("e1"), s("7")}}, {}, QLatin1String(core::yerel::secim));
        QTest::keyClick(w->r9, Qt::Key_F2);
        QCOMPARE(w->r9->text(), s("7"));
        QCOMPARE(w->r10->text(), s("14,00"));
        QCOMPARE(QApplication::focusWidget(), w->r10);
        w->r9->setFocus();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QLatin1String(scm::tur::teklisecim));
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("e1"), s("9")}}, {}, QLatin1String(core::yerel::secim));
        QTest::keyClick(w->r9, Qt::Key_F3);
        QCOMPARE(DialogSeam::instance().shown().at(DialogSeam::instance().shown().size() - 2).text,
                 s("Ürünün Seçili Cari için Satış/Alış Hareketleri\nTanımlı Fiyat Listeleri\nÜrünün Tüm Cariler için "
                   "Satış/Alış Hareketleri"));
        QCOMPARE(w->r9->text(), s("9"));
        w->r9->setFocus();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::teklisecim));
        QTest::keyClick(w->r9, Qt::Key_F3);
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::secim));
        QTest::keyClick(w->r9, Qt::Key_F2);
        QCOMPARE(w->r9->text(), s("9"));
        QCOMPARE(QApplication::focusWidget(), w->r9);

        w->r8->setFocus();
        DialogSeam::instance().queueResult(scm::kKabul, s("6="), {}, QLatin1String(scm::tur::hesapmakinesi));
        QTest::keyClick(w->r8, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(gorulen().last().section(u':', 0, 0), QLatin1String(scm::tur::hesapmakinesi));
        QCOMPARE(core::sayiAlaniDegeri(w->r8), 6.0);
        QCOMPARE(w->r10->text(), s("54,00"));

        w->kalemAlaniSec(2);
        w->r3->setFocus();
        QTest::keyClick(w->r3, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->rdep);
        QTest::keyClick(w->rdep, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->r8);
        QTest::keyClick(w->r8, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w->rdep);
        QTest::keyClick(w->rdep, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w->r3);
    }

    // Shift+F2 (exactly Shift): a package of three cards at quantity 2 gives three lines of 2 x
    // the content quantity, each priced as its card; a quantity of 0 adds nothing.
    void packageEntry()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        o.adoBagla();
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 paket = ekle(o.c, "stokpaket", {{s("KOD"), s("KAHVALTI")}, {s("ISIM"), s("Kahvaltı")}, {s("AKTIF"), 1}});
        const double icerik[] = {1, 2.5, 4};
        QList<qint64> kartlar;
        for (int i = 0; i < 3; ++i) {
            const qint64 st = stok(o.c, s("K%1").arg(i + 1));
            o.c.exec(s("UPDATE stoktanim SET FIYAT1=? WHERE ID=?"), {10 * (i + 1), st});
            ekle(o.c, "stokpaketdetay", {{s("STOKPAKETID"), paket}, {s("STOKID"), st}, {s("MIKTAR"), icerik[i]}});
            kartlar << st;
        }
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const db::Dataset& rx = w->store().rx();
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier); // not exactly Shift
        QVERIFY(!gorulen().contains(s("sec:Stok Paket Kartı")));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        DialogSeam::instance().queueResult(scm::kKabul, s("0"), {}, QLatin1String(scm::tur::sayi));
        QTest::keyClick(w->r1, Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(rx.recordCount(), 0);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        DialogSeam::instance().queueResult(scm::kKabul, s("2"), {}, QLatin1String(scm::tur::sayi));
        QTest::keyClick(w->r1, Qt::Key_F2, Qt::ShiftModifier);
        QVERIFY(gorulen().contains(s("sayi:Paket Miktarı Belirtin")));
        QCOMPARE(rx.recordCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rx.valueAt(i, rx.fieldIndex(s("STOKID"))).toLongLong(), kartlar[i]);
            QCOMPARE(rx.valueAt(i, rx.fieldIndex(s("MIKTAR"))).toDouble(), 2 * icerik[i]);
            QCOMPARE(rx.valueAt(i, rx.fieldIndex(s("FIYAT"))).toDouble(), 10.0 * (i + 1));
        }
        QCOMPARE(w->r1->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->r1);
    }

    // The quantity sums under the totals: one row per unit, each row shown (scrolled to when
    // the list is short of room) and never cut off by the window's edge.
    void quantitySumPerUnit_data()
    {
        QTest::addColumn<QStringList>("birimler");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("one unit") << QStringList{s("ADET"), s("ADET")} << QStringList{s("4 ADET")};
        QTest::newRow("units below the window's edge") << QStringList{s("KOLİ"), s("ADET"), s("PAKET"), s("KG"), s("ADET")}
                                                       << QStringList{s("2 KOLİ"), s("4 ADET"), s("2 PAKET"), s("2 KG")};
    }
    void quantitySumPerUnit()
    {
        QFETCH(QStringList, birimler);
        QFETCH(QStringList, satirlar);
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const QString& b : birimler) {
            rxSatiri(w->store().rx(), st, 2, 10);
            w->store().rx().setValue(s("BIRIM2"), b);
        }
        w->kalemleriDegisti();
        QListWidget* l = w->toplamPaneli->listBox1();
        QStringList gorunen;
        for (int i = 0; i < l->count(); ++i) {
            l->scrollToItem(l->item(i));
            // Scrolled to, the row lies inside the list's part the window shows.
            if (l->viewport()->visibleRegion().boundingRect().contains(l->visualItemRect(l->item(i))))
                gorunen << l->item(i)->text();
        }
        QCOMPARE(gorunen, satirlar);
        l->scrollToTop();
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_birim_toplamlari"));
    }

    // A line with a package quantity switches editor and grid to the package layout; a line with
    // an extra description shows its column.
    void packageLayout()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto sutunGorunur = [&](int i) { return !w->DBGrid2->isColumnHidden(i); };
        QVERIFY(!w->paketDuzeni());
        const int fiyatEni = w->r9->width(), tutarEni = w->r10->width();
        QVERIFY(!sutunGorunur(11) && !sutunGorunur(12) && !sutunGorunur(13));
        satirEkle(w.get(), st, 2, 10);
        // The values of a wholesale line are shown whole in either layout (none cut to "12,..."):
        // a discount of 12,5, a VAT rate of 17,99, 1.000 pieces at 1.234,50.
        for (const auto& [alan, deger] : QList<QPair<const char*, double>>{
                 {"KI1", 12.5}, {"KDVYUZDE", 17.99}, {"MIKTAR2", 1000}, {"FIYAT2", 1234.5}, {"TUTAR", 123450}})
            w->store().rx().setValue(s(alan), deger);
        const auto sigar = [&](const char* duzen) {
            for (int c = 4; c <= 10; ++c) {
                const QString metin = w->DBGrid2->model()->index(0, c).data().toString();
                QStyleOptionViewItem o;
                o.initFrom(w->DBGrid2);
                o.widget = w->DBGrid2;
                o.font = w->DBGrid2->font();
                o.fontMetrics = QFontMetrics(o.font);
                // The cell's own width and the grid line between two cells.
                const int gerek = w->DBGrid2->itemDelegate()->sizeHint(o, w->DBGrid2->model()->index(0, c)).width() + 1;
                QVERIFY2(w->DBGrid2->columnWidth(c) >= gerek, qPrintable(s("%1: column %2 '%3' %4 < %5")
                                                                             .arg(s(duzen))
                                                                             .arg(c)
                                                                             .arg(metin)
                                                                             .arg(w->DBGrid2->columnWidth(c))
                                                                             .arg(gerek)));
            }
        };
        w->kalemleriDegisti();
        sigar("without packages");
        // The quantity groups its thousands as the price and the amount do.
        QCOMPARE(w->DBGrid2->model()->index(0, 8).data().toString(), s("1.000,000"));
        w->store().rx().setValue(s("MIKTARAMBALAJ"), 2.5);
        w->store().rx().setValue(s("BIRIMAMBALAJ"), s("KOLİ"));
        w->store().rx().setValue(s("EKTANIMEKACIKLAMA"), s("Kırık"));
        w->kalemleriDegisti();
        QVERIFY(w->paketDuzeni());
        // Two and a half boxes show so in "Amb", not rounded to a whole box.
        QCOMPARE(w->DBGrid2->model()->index(0, 11).data().toString(), s("2,5"));
        sigar("with packages");
        QVERIFY(w->r9->width() < fiyatEni); // 55 against 73 at the dialog font
        QCOMPARE(w->g9->width(), w->r9->width());
        QVERIFY(w->DBGrid2->columnWidth(11) > 0);
        QVERIFY(sutunGorunur(11) && sutunGorunur(12) && sutunGorunur(13));
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_paket"));
        w->store().rx().deleteRow();
        w->kalemleriDegisti();
        QVERIFY(!w->paketDuzeni());
        QCOMPARE(w->r10->width(), tutarEni);
        QVERIFY(!sutunGorunur(11) && !sutunGorunur(13));
    }

    // The code field: the Ctrl key alone with a typed code looks the card up like Enter (an
    // empty code does nothing); in barcode mode Enter or Ctrl resolve the text as a barcode: two
    // scans join one line without the price question, the second barcode brings its unit, a
    // short or unknown code empties the editor with its message (the unknown one with the sound).
    void codeFieldLookups()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        int ses = 0;
        o.f.c.context->hataSesi = [&ses] { ++ses; };
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        o.c.exec(s("UPDATE stoktanim SET BIRIM2KULLANILIYOR=1, BIRIM2='KOLİ', BIRIM2CARPAN=12, BARKOD1='8690001', "
                   "BARKOD1MIKTAR=2, BARKOD1TERAZIVAR=0, BARKOD2='8690012', BARKOD2MIKTAR=1, BARKOD2BIRIMID=1, "
                   "BARKOD2TERAZIVAR=0 WHERE ID=?"),
                 {st});
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), w->r1); // nothing typed: no look-up
        QTest::keyClicks(w->r1, s("ÇAY-1KG"));
        QTest::keyClick(w->r1, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(w->editor().stokId, st);
        QCOMPARE(w->r2->text(), s("ÇAY-1KG Çay"));
        QCOMPARE(QApplication::focusWidget(), w->r3);

        w->kalemAlanlariniTemizle();
        w->barkodModu = true;
        DialogSeam::instance().clear();
        const db::Dataset& rx = w->store().rx();
        w->r1->setFocus();
        QTest::keyClicks(w->r1, s("8690001"));
        QTest::keyClick(w->r1, Qt::Key_Return);
        QTest::keyClicks(w->r1, s("8690001"));
        QTest::keyClick(w->r1, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY2(gorulen().isEmpty(), qPrintable(gorulen().join(u'|'))); // no price question in barcode mode
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("MIKTAR"))).toDouble(), 4.0);
        QCOMPARE(w->r1->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->r1);
        QTest::keyClicks(w->r1, s("8690012"));
        QTest::keyClick(w->r1, Qt::Key_Return);
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("BIRIM2"))).toString(), s("KOLİ"));
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(s("MIKTAR"))).toDouble(), 12.0);

        QTest::keyClicks(w->r1, s("AB"));
        QTest::keyClick(w->r1, Qt::Key_Return);
        QCOMPARE(ses, 0);
        QTest::keyClicks(w->r1, s("999999"));
        QTest::keyClick(w->r1, Qt::Key_Return);
        QCOMPARE(gorulen(), (QStringList{s("hata2:Barkod Hatalı!"), s("hata2:Barkod Bulunamadı!")}));
        QCOMPARE(ses, 1);
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(w->r1->text(), QString());
    }

    // A barcode in a unit of a card whose unit 2 is not in use and unit 3 is KOLİ of 12: the
    // unit-3 barcode counts in KOLİ (it came in as 2 base units, its index past the list), the
    // unit-2 one is refused with its message (it came in as KOLİ, the list's second entry).
    void barcodeUnitsOfCardWithUnusedUnit()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        QVERIFY(o.c.exec(s("UPDATE stoktanim SET BIRIM2KULLANILIYOR=0, BIRIM2='PAKET', BIRIM2CARPAN=6, "
                           "BIRIM3KULLANILIYOR=1, BIRIM3='KOLİ', BIRIM3CARPAN=12, BARKOD1='8690003', BARKOD1MIKTAR=2, "
                           "BARKOD1TERAZIVAR=0, BARKOD1BIRIMID=2, BARKOD2='8690002', BARKOD2MIKTAR=1, BARKOD2BIRIMID=1, "
                           "BARKOD2TERAZIVAR=0 WHERE ID=?"),
                         {st}));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->barkodModu = true;
        const db::Dataset& rx = w->store().rx();
        struct Durum {
            const char* barkod;
            QStringList mesajlar;
            int satirlar;
        };
        const QList<Durum> durumlar{
            {"8690003", {}, 1},
            {"8690002", {s("hata2:Barkodun birimi (2.Birim) stok kartında kullanılmıyor, kalem eklenmedi")}, 1},
        };
        for (const Durum& d : durumlar) {
            DialogSeam::instance().clear();
            w->r1->setFocus();
            QTest::keyClicks(w->r1, QLatin1String(d.barkod));
            QTest::keyClick(w->r1, Qt::Key_Return);
            QCOMPARE(gorulen(), d.mesajlar);
            QCOMPARE(rx.recordCount(), d.satirlar);
            QCOMPARE(w->r1->text(), QString());
        }
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("BIRIM2"))).toString(), s("KOLİ"));
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("MIKTAR2"))).toDouble(), 2.0);
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("MIKTAR"))).toDouble(), 24.0);
    }

    // A card picked from the real picker list: the window has the keyboard again when the list
    // closes, so five Enters from the unit reach the quantity and "12,5" lands there.
    void pickerGivesTheKeyboardBack()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        ui::keepWindowActiveAfterDialogs(*qApp);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        stok(o.c, s("ÇAY-5KG"));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        scm_ayar_adoconn(&o.c); // the picker lists from the firm database
        DialogSeam::instance().setScripted(false);
        QTimer secici;
        secici.setInterval(10);
        connect(&secici, &QTimer::timeout, [&secici] {
            QWidget* liste = QApplication::activeModalWidget();
            if (!liste || !liste->isVisible() || !liste->focusWidget())
                return;
            secici.stop();
            QTest::keyClick(liste->focusWidget(), Qt::Key_Return); // the first card of the list
        });
        secici.start();
        w->r1->setFocus();
        w->r1->setText(s("ÇAY"));
        QTest::keyClick(w->r1, Qt::Key_Return);
        DialogSeam::instance().setScripted(true);
        scm_ayar_adoconn(nullptr);
        QCOMPARE(w->editor().stokId, st);
        QTRY_COMPARE(QApplication::activeWindow(), w.get());
        QCOMPARE(QApplication::focusWidget(), w->r3);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->r8);
        QTest::keyClicks(QApplication::focusWidget(), s("12,5"));
        QCOMPARE(w->r8->text(), s("12,5"));
    }

    // Enter forward and Esc backward through both editor areas, as one table of field, key and
    // the field that has the focus after it.
    void editorFieldOrder()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 ch = cari(o.c, s("MUSTERI"));
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), ch, true);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        struct Adim {
            int alan; // 0 stock, 1 income/expense, 2 deposit
            QWidget* from;
            Qt::Key key;
            QWidget* to;
        };
        const Qt::Key ent = Qt::Key_Return, esc = Qt::Key_Escape;
        const QList<Adim> adimlar{
            {0, w->r3, ent, w->r4},  {0, w->r4, ent, w->r5}, {0, w->r7, ent, w->r8}, {0, w->r8, ent, w->r9},
            {0, w->r9, ent, w->r10}, {0, w->r10, esc, w->r9}, {0, w->r8, esc, w->r7}, {0, w->r5, esc, w->r4},
            {0, w->r4, esc, w->r3},  {0, w->r3, esc, w->r1}, {0, w->r1, esc, w->i2},
            {2, w->r3, ent, w->rdep}, {2, w->rdep, ent, w->r8}, {2, w->r8, esc, w->rdep}, {2, w->rdep, esc, w->r3},
            {1, w->g2, ent, w->g3},  {1, w->g3, ent, w->g4}, {1, w->g4, ent, w->g5}, {1, w->g9, ent, w->g10},
            {1, w->g10, esc, w->g9}, {1, w->g4, esc, w->g3}, {1, w->g3, esc, w->g2}, {1, w->g2, esc, w->g1},
            {1, w->g1, esc, w->i2},
            // The document discounts lead into the line editor of the area shown.
            {0, w->i1, ent, w->i2}, {0, w->i1, esc, w->c6}, {0, w->i2, esc, w->i1}, {0, w->i2, ent, w->r1},
            {1, w->i2, ent, w->g1},
        };
        for (const Adim& a : adimlar) {
            w->kalemAlaniSec(a.alan);
            a.from->setFocus();
            QTest::keyClick(a.from, a.key);
            QVERIFY2(QApplication::focusWidget() == a.to,
                     qPrintable(a.from->objectName() + u' ' + QString::number(a.key) + s(" -> ") +
                                (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
        }
    }

    // One screenshot per kind group: a stored sales invoice, a purchase waybill, a retail slip.
    void screenshots()
    {
        using namespace faturaornek;
        FATURA_ORTAMI(o);
        const qint64 a = depo(o.c, s("MERKEZ"));
        const qint64 st = stok(o.c, s("ÇAY-1KG"));
        const qint64 ch = cari(o.c, s("120.01.005"), {{s("CHUNVAN"), s("Karadeniz Çay Gıda Ltd. Şti.")},
                                                        {s("MUAFIYET"), 30},
                                                        {s("KREDILIMIT"), 50000},
                                                        {s("CHADRESFATURA"), s("Atatürk Cad. No:12 Rize")},
                                                        {s("VERGIDAIRESI"), s("Rize")},
                                                        {s("VERGINO"), s("1234567890")},
                                                        {s("ILI"), s("Rize")},
                                                        {s("ILCESI"), s("Merkez")}});
        hareket(o.c, ch, 1250.5);
        Belge b;
        b.cari = ch;
        b.depo = a;
        const qint64 id = belge(o.c, b);
        satir(o.c, id, {st, a, s("Çıkış"), 12, 187.5});
        satir(o.c, id, {st, a, s("Giriş"), 1, 187.5});
        o.c.exec(s("UPDATE fatura SET CH_CHUNVAN='Karadeniz Çay Gıda Ltd. Şti.', CH_ADRES='Atatürk Cad. No:12 Rize', "
                   "CH_VERGIDAIRESI='Rize', CH_VERGINO='1234567890', CH_ILI='Rize', CH_ILCESI='Merkez' WHERE ID=?"),
               {id});
        std::unique_ptr<Tfaturafrm> fatura(o.pencere());
        QVERIFY(fatura->evrakAc(id, false, 0));
        QVERIFY(pencere::ekranGoruntusu(*fatura, "faturafrm_fatura"));
        std::unique_ptr<Tfaturafrm> irsaliye = o.yeni(s("I1"), ch);
        QVERIFY(pencere::ekranGoruntusu(*irsaliye, "faturafrm_irsaliye"));
        std::unique_ptr<Tfaturafrm> fis = o.yeni(s("FB"), ch);
        QVERIFY(pencere::ekranGoruntusu(*fis, "faturafrm_fis"));
        std::unique_ptr<Tfaturafrm> bos(o.pencere());
        bos->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 1));
        QVERIFY(pencere::ekranGoruntusu(*bos, "faturafrm_yeni"));
    }
};

QTEST_MAIN(TestFaturafrm)
#include "test_faturafrm.moc"
