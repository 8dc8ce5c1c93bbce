// The bulk waybill window and the merged invoice window offscreen on the run's engine, answered
// through the dialog seam: the start and its refusals, the refusals of "Faturalaştır" that keep
// the ticks, the suggested number per kind, the date bound of the prompt and its keys, the count
// notice, and a merged sales invoice opened, changed, saved and opened again.
#include "invoices/faturafrm.h"
#include "invoices/faturalastirevraknofrm.h"
#include "invoices/invoice_print_page.h"
#include "invoices/invoice_store.h"
#include "invoices/register_openers.h"
#include "invoices/toplufaturalafrm.h"

#include "fatura_ornekleri.h"
#include "irsaliye_ornekleri.h"
#include "pencere_testi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"
#include "tarih_girisi.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace invoices;
using irsaliyeornek::gun;
using irsaliyeornek::s;
using irsaliyeornek::gorulen;
using ui::DialogSeam;

namespace {

const QString numaraTuru = QStringLiteral("yerel_faturanumarasi");

// The prompt answered with these fields and its button.
void numara(int sonuc, const QVariantMap& alanlar = {})
{
    DialogSeam::instance().queueResult(sonuc, alanlar, {}, numaraTuru);
}

void mesajiKapat() { DialogSeam::instance().queueResult(core::kTamam, {}, {}, QLatin1String(core::yerel::basarisiz)); }

// One customer that is its own main account with a sub-account, a stock card, two active
// warehouses and every right.
struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    qint64 ana = 0, alt = 0, stok = 0, depo1 = 0, depo2 = 0;
    Ortam(db::Connection& baglanti, const QString& metin, bool altHesap = true) : f(baglanti, metin), c(f.baglanti())
    {
        for (const char* k : {"F1", "F2", "F3", "F4"})
            f.c.set(s("HAR_") + QLatin1String(k), s("111111"));
        ana = faturaornek::cari(c, s("MERKEZ"));
        if (altHesap)
            alt = faturaornek::cari(c, s("ŞUBE"), {{s("ANACHID"), ana}});
        stok = faturaornek::stok(c, s("ÇAY-1KG"));
        depo1 = faturaornek::depo(c, s("D1"));
        depo2 = faturaornek::depo(c, s("D2"));
        scm_ayar_adoconn(&c);
        DialogSeam::instance().clear();
    }
    ~Ortam() { scm_ayar_adoconn(nullptr); }
    qint64 irsaliye(int tip, qint64 cari, int gunu, const QList<irsaliyeornek::Satir>& satirlar)
    {
        return irsaliyeornek::irsaliye(c, tip, cari, stok, gun(3, gunu), satirlar);
    }
    // The bulk window over March for the main account, listed.
    std::unique_ptr<Ttoplufaturalafrm> pencere(int tipIndeksi = 0)
    {
        auto w = std::make_unique<Ttoplufaturalafrm>(c);
        w->cariId = ana;
        w->ilkTarih = QDate(2026, 3, 1);
        w->sonTarih = QDate(2026, 3, 31);
        w->cmb_tip->blockSignals(true);
        w->cmb_tip->setCurrentIndex(tipIndeksi);
        w->cmb_tip->blockSignals(false);
        w->irsaliyeleriListele();
        return w;
    }
    // Waybills of 4 and of 6 at 10 (the main account's and its sub-account's) invoiced together
    // as number `no` through the bulk window; the invoice window it opened (none when refused).
    struct Birlesik {
        std::unique_ptr<Ttoplufaturalafrm> toplu;
        std::unique_ptr<Tfaturafrm> fatura; // freed before the bulk window
        QList<qint64> irsaliyeler;
    };
    Birlesik birlesikFatura(const QString& no)
    {
        Birlesik b;
        b.irsaliyeler = {irsaliye(6, ana, 2, {{4, 10, depo1}}), irsaliye(6, alt, 3, {{6, 10, depo1}})};
        b.toplu = pencere();
        b.toplu->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), no}, {s("f2"), s("10.03.2026")}});
        if (b.toplu->SpeedButton1Click())
            b.fatura.reset(b.toplu->acilanFatura.data());
        return b;
    }
};

// The grid's row `satir` double-clicked.
void cifteTikla(Ttoplufaturalafrm& w, int satir)
{
    w.DBGrid1->setCurrentViewRow(satir);
    w.DBGrid1DblClick();
}

double rxSayi(const db::Dataset& rx, int r, const char* alan)
{
    return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(QLatin1String(alan))));
}

// The hint panel the window shows as "Key/Text|Key/Text" in its order; empty when none shows.
QString ipucuMetni(const Tfaturafrm& f)
{
    QWidget* panel = f.ipucuPaneli();
    if (!panel || !panel->isVisible())
        return {};
    QList<QLabel*> etiketler = panel->findChildren<QLabel*>();
    std::sort(etiketler.begin(), etiketler.end(),
              [](const QLabel* a, const QLabel* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    QStringList girdiler;
    for (qsizetype i = 0; i + 1 < etiketler.size(); i += 2)
        girdiler << etiketler[i]->text().mid(1).chopped(1) + u'/' + etiketler[i + 1]->text();
    return girdiler.join(u'|');
}

} // namespace

class TestToplufaturalafrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // No right: the refusal and nothing else. With the right: the account (group 3), the range
    // question, the wait text, then the window with the account's waybills; a cancelled picker
    // asks nothing more.
    void start()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText(), false);
        o.irsaliye(6, o.ana, 2, {{5, 10, o.depo1}});
        o.irsaliye(6, o.ana, 3, {{5, 10, o.depo1}});
        Ttoplufaturalafrm w(o.c);
        o.f.c.levels('7', s("YETKIIRSALIYEDENFATURALASTIR"), '1');
        w.irsaliyeSecimiAc();
        QCOMPARE(gorulen(), QStringList{s("hata:İrsaliyeden Faturalaştırma Yetkiniz Yok")});
        // The menus' entry reaches the same start.
        invoices::registerOpeners(o.f.c.context->openers);
        DialogSeam::instance().clear();
        o.f.c.context->openers.toplufaturala.irsaliyeSecimiAc();
        QCOMPARE(gorulen(), QStringList{s("hata:İrsaliyeden Faturalaştırma Yetkiniz Yok")});

        o.f.c.levels('7');
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        w.irsaliyeSecimiAc();
        QCOMPARE(DialogSeam::instance().shown().size(), 1);
        QCOMPARE(w.cariId, 0);

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("Edit1"), s("01.03.2026")}, {s("Edit2"), s("31.03.2026")}},
                                           {}, QLatin1String(core::yerel::tariharalik));
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, s("yerel_toplufaturala"));
        w.irsaliyeSecimiAc();
        const QStringList g = gorulen();
        QVERIFY2(g.contains(s("yerel_tariharalik:İrsaliye seçmek için tarih aralığı belirtin")), qPrintable(g.join(u'|')));
        QVERIFY2(g.contains(s("yerel_bekleme:İrsaliyeler Yükleniyor, Lütfen Bekleyin")), qPrintable(g.join(u'|')));
        QVERIFY(g.contains(s("yerel_toplufaturala:Toplu İrsaliye Faturalaştırma")));
        QCOMPARE(w.cariId, o.ana);
        QCOMPARE(w.sonTarih, QDate(2026, 3, 31));
        QCOMPARE(w.birlestirme().liste().recordCount(), 2);
    }

    // Ticks by double click and the two buttons, with the counter; "Faturalaştır" with nothing
    // ticked, mixed kinds or one waybill refuses and keeps the window and its ticks.
    void ticksAndRefusals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.irsaliye(6, o.ana, 2, {{5, 10, o.depo1}});
        o.irsaliye(6, o.alt, 3, {{5, 10, o.depo1}});
        o.irsaliye(6, o.ana, 4, {{3, 12, o.depo1}});
        auto w = o.pencere();
        QCOMPARE(w->birlestirme().liste().recordCount(), 3);
        QCOMPARE(w->seciliSayac->text(), s("0"));
        QVERIFY(!w->SpeedButton1Click());
        QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:Giriş Seçilmedi ya da Liste Boş")});

        cifteTikla(*w, 1);
        QCOMPARE(w->seciliSayac->text(), s("1"));
        QCOMPARE(w->birlestirme().seciliIdler().size(), 1);
        DialogSeam::instance().clear();
        numara(core::kTamam, {{s("f2"), s("10.03.2026")}});
        mesajiKapat();
        QVERIFY(!w->SpeedButton1Click());
        QVERIFY2(gorulen().contains(s("yerel_basarisiz:Tek irsaliyeyi normal irsaliye faturalaştırma işlemi ile "
                                      "faturalaştırabilirsiniz. Bu alanda birden fazla irsaliye seçmelisiniz")),
                 qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->seciliSayisi(), 1);
        QVERIFY(!w->acilanFatura);

        w->SpeedButton3Click();
        QCOMPARE(w->seciliSayac->text(), s("3"));
        cifteTikla(*w, 1);
        QCOMPARE(w->seciliSayac->text(), s("2"));
        // Another kind among the ticked rows (as a list of several kinds would hold them).
        db::Dataset& l = w->birlestirme().liste();
        l.moveTo(2);
        l.setValue(s("ISLEMTIPI"), 8);
        DialogSeam::instance().clear();
        QVERIFY(!w->SpeedButton1Click());
        QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:Farklı tip irsaliyeler aynı faturaya toplanamaz")});
        QCOMPARE(w->seciliSayisi(), 2);
        w->SpeedButton2Click();
        QCOMPARE(w->seciliSayac->text(), s("0"));
        QCOMPARE(db::Dataset::toInteger(l.valueAt(0, l.fieldIndex(s("SECILI")))), 0);

        // The ticked rows' dates are lime; the window with its list.
        w->SpeedButton3Click();
        cifteTikla(*w, 1);
        grid::GridModel* m = w->DBGrid1->gridModel();
        QCOMPARE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
        QVERIFY(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>() != QColor(Qt::green));
        QCOMPARE(m->data(m->index(0, 1), Qt::DisplayRole).toString(), s("İ-2"));
        QCOMPARE(m->data(m->index(0, 0), Qt::DisplayRole).toString(), s("02.03.2026"));
        QVERIFY(pencere::ekranGoruntusu(*w, "toplufaturalafrm"));
    }

    // The number is suggested for sales and purchase-return waybills (invoices F2 and F3) only:
    // the one after the newest stored number, or the next of this workstation's own invoice
    // series while it is on (its file at FF000007).
    void suggestedNumberPerKind_data()
    {
        QTest::addColumn<int>("tipIndeksi");
        QTest::addColumn<int>("islemTipi");
        QTest::addColumn<bool>("ozelSeri");
        QTest::addColumn<QString>("onerilen");
        QTest::newRow("sales waybills") << 0 << 6 << false << s("FT000042");
        QTest::newRow("sales return waybills") << 1 << 8 << false << QString();
        QTest::newRow("purchase waybills") << 2 << 5 << false << QString();
        QTest::newRow("purchase return waybills") << 3 << 7 << false << s("FT000042");
        QTest::newRow("sales waybills, own series") << 0 << 6 << true << s("FF000008");
        QTest::newRow("purchase waybills, own series") << 2 << 5 << true << QString();
    }
    void suggestedNumberPerKind()
    {
        QFETCH(int, tipIndeksi);
        QFETCH(int, islemTipi);
        QFETCH(bool, ozelSeri);
        QFETCH(QString, onerilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QFile seri(irsaliyeornek::seriDosyasi(false));
        const auto sil = qScopeGuard([&] { seri.remove(); });
        if (ozelSeri)
            QVERIFY(QDir().mkpath(QFileInfo(seri).absolutePath()) && seri.open(QIODevice::WriteOnly) && seri.write("FF000007\r\n") > 0 && seri.flush());
        else
            seri.remove();
        faturaornek::Belge b;
        b.cari = o.ana;
        b.no = s("FT000041");
        faturaornek::belge(o.c, b);
        o.irsaliye(islemTipi, o.ana, 2, {{1, 10, o.depo1}});
        o.irsaliye(islemTipi, o.ana, 3, {{1, 10, o.depo1}});
        auto w = o.pencere(tipIndeksi);
        w->SpeedButton3Click();
        numara(core::kIptal);
        QVERIFY(!w->SpeedButton1Click());
        QCOMPARE(faturalastirevraknofrm().f1->text(), onerilen);
        QCOMPARE(w->seciliSayisi(), 2);
    }

    // The prompt: a date before the latest ticked waybill is refused with the date put back; the
    // keys walk from the number to the date and confirm there, Esc walks back and cancels.
    void promptDateBoundAndKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.irsaliye(6, o.ana, 1, {{1, 10, o.depo1}});
        o.irsaliye(6, o.ana, 5, {{1, 10, o.depo1}});
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("ft-5"), }, {s("f2"), s("04.03.2026")}});
        mesajiKapat();
        numara(core::kIptal);
        QVERIFY(!w->SpeedButton1Click());
        const QStringList g = gorulen();
        QVERIFY2(g.contains(s("yerel_basarisiz:İrsaliye tarihi fatura tarihinden önce olamaz")), qPrintable(g.join(u'|')));
        Tfaturalastirevraknofrm& p = faturalastirevraknofrm();
        QCOMPARE(p.tarih(), QDate(2026, 3, 5)); // the smallest date put back
        QVERIFY(!w->acilanFatura);

        // A person at the keys: Enter to the date, Esc back, Enter, a valid date and Enter confirms.
        DialogSeam::instance().setScripted(false);
        bool onay = false;
        pencere::modaldaYap([&](QWidget* d) {
            auto* f = static_cast<Tfaturalastirevraknofrm*>(d);
            QCOMPARE(QApplication::focusWidget(), f->f1);
            QTest::keyClick(f->f1, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), f->f2);
            QTest::keyClick(f->f2, Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), f->f1);
            QTest::keyClick(f->f1, Qt::Key_Return);
            f->f2->setText(s("12.03.2026"));
            QTest::keyClick(f->f2, Qt::Key_Return);
        });
        onay = p.numaraSor(false, s("FT-12"), QDate(2026, 3, 5));
        QVERIFY(onay);
        QCOMPARE(p.f1->text(), s("FT-12"));
        QCOMPARE(p.tarih(), QDate(2026, 3, 12));
        pencere::modaldaYap([](QWidget* d) { QTest::keyClick(static_cast<Tfaturalastirevraknofrm*>(d)->f1, Qt::Key_Escape); });
        QVERIFY(!p.numaraSor(false, QString(), QDate()));
        DialogSeam::instance().setScripted(true);

        p.f1->setText(s("FT000042"));
        p.f2->setTarih(QDate(2026, 3, 12));
        QVERIFY(pencere::ekranGoruntusu(p, "faturalastirevraknofrm"));
    }

    // Eleven ticked waybills: the count notice, then the invoice window; the bulk window closes
    // and its list is emptied.
    void elevenWaybills()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        for (int i = 1; i <= 11; ++i)
            o.irsaliye(6, i % 2 ? o.ana : o.alt, i, {{1, 10, o.depo1}});
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-11")}, {s("f2"), s("20.03.2026")}});
        DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QLatin1String(scm::tur::bilgi));
        QVERIFY(w->SpeedButton1Click());
        QVERIFY2(gorulen().contains(s("bilgi:11 irsaliyeyi tek faturaya topluyorsunuz. İrsaliye sayısına bağlı olarak bu "
                                      "işlem biraz uzun sürebilir")),
                 qPrintable(gorulen().join(u'|')));
        QVERIFY(w->birlestirme().liste().isEmpty());
        QCOMPARE(w->result(), core::kTamam);
        std::unique_ptr<Tfaturafrm> fatura(w->acilanFatura.data());
        QVERIFY(fatura);
        QCOMPARE(fatura->store().brx().recordCount(), 11);
        QCOMPARE(fatura->store().rx().recordCount(), 1);
        QCOMPARE(rxSayi(fatura->store().rx(), 0, "MIKTAR"), 11.0);
        QCOMPARE(fatura->f2->date(), QDate(2026, 3, 20));
        QCOMPARE(fatura->cariId, o.ana); // the invoice goes to the main account
    }

    // Three sales waybills into one F2: two summed lines, the waybills' warehouse, the report
    // button with the three IDs; a summed line's price changed; saved, the waybills are marked;
    // opened again the same two lines and "<Birden Fazla Depo>". Two waybills whose first lines
    // lie in different warehouses keep "<Birden Fazla Depo>".
    // With the negative-stock check on, a merged invoice counts its waybills' stock rows once,
    // each in its own warehouse: 6 from D1 and 4 from D2 pass when D2 had 4 before the waybill,
    // and ask (answered "Hayır", nothing saved) when it had one unit less.
    void mergedInvoiceNegativeStock_data()
    {
        QTest::addColumn<double>("d2Giris");
        QTest::addColumn<bool>("kaydedilir");
        QTest::newRow("exactly the stock on hand") << 4.0 << true;
        QTest::newRow("one unit more than on hand") << 3.0 << false;
    }
    void mergedInvoiceNegativeStock()
    {
        QFETCH(double, d2Giris);
        QFETCH(bool, kaydedilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.f.c.set(s("KISITLAMA_EKSISTOK"), s("2"));
        faturaornek::stokHareketi(o.c, o.stok, o.depo1, 6, 0);
        faturaornek::stokHareketi(o.c, o.stok, o.depo2, d2Giris, 0);
        const qint64 w1 = o.irsaliye(6, o.ana, 2, {{6, 10, o.depo1}});
        const qint64 w2 = o.irsaliye(6, o.ana, 3, {{4, 10, o.depo2}});
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0078")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f && f->topluFatura);
        QCOMPARE(f->store().rx().recordCount(), 1); // one summed line of 10, no warehouse of its own
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay));
        QCOMPARE(f->duzelt_kaydetClick(), kaydedilir);
        const QString soru = s("onay:Yetki Kodu:KISITLAMA_EKSISTOK için yetkilisiniz. Devam edilsin mi?");
        QCOMPARE(gorulen().contains(soru), !kaydedilir);
        for (qint64 irs : {w1, w2})
            QCOMPARE(o.c.scalar(s("SELECT DURUM FROM fatura WHERE ID=?"), {irs}).toInt(), kaydedilir ? -2 : 1);
        f->setDegisiklikVar(false);
    }

    // The same two waybills merged in two windows: the first save ties them to its invoice, the
    // second is refused with the waybill message and writes nothing (no second invoice, no second
    // account movement, the first invoice keeps its lines); a waybill cancelled meanwhile refuses
    // the save as well.
    void mergedWaybillsInvoicedOnlyOnce_data()
    {
        QTest::addColumn<bool>("iptal");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("merged by another window")
            << false
            << s("Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. Değişiklikleriniz "
                 "kaydedilmeyecek.");
        QTest::newRow("a waybill cancelled meanwhile")
            << true
            << s("Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından iptal edilmiş. Kayıt işlemine devam "
                 "edilmeyecek.");
    }
    void mergedWaybillsInvoicedOnlyOnce()
    {
        QFETCH(bool, iptal);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 w1 = o.irsaliye(6, o.ana, 2, {{5, 10, o.depo1}});
        const qint64 w2 = o.irsaliye(6, o.ana, 3, {{3, 12, o.depo1}});
        const auto ac = [&](const char* no) {
            auto w = o.pencere();
            w->SpeedButton3Click();
            numara(core::kTamam, {{s("f1"), s(no)}, {s("f2"), s("10.03.2026")}});
            [&] { QVERIFY(w->SpeedButton1Click()); }();
            return std::unique_ptr<Tfaturafrm>(w->acilanFatura.data());
        };
        std::unique_ptr<Tfaturafrm> birinci = ac("FT-0101");
        std::unique_ptr<Tfaturafrm> ikinci = ac("FT-0102");
        QVERIFY(birinci && ikinci);
        qint64 ilkId = 0;
        if (iptal) {
            QVERIFY(o.c.exec(s("UPDATE fatura SET DURUM=-1 WHERE ID=?"), {w2}));
        } else {
            QVERIFY(birinci->duzelt_kaydetClick());
            ilkId = birinci->faturaId;
            QVERIFY(ilkId > 0);
        }
        const qint64 faturalar = o.c.scalar(s("SELECT COUNT(*) FROM fatura")).toLongLong();
        const qint64 hareketler = o.c.scalar(s("SELECT COUNT(*) FROM carihareket")).toLongLong();
        DialogSeam::instance().clear();
        QVERIFY(!ikinci->duzelt_kaydetClick());
        QVERIFY2(gorulen().join(u'|').contains(mesaj), qPrintable(gorulen().join(u'|')));
        QVERIFY(ikinci->yeniEvrak);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura")).toLongLong(), faturalar);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM carihareket")).toLongLong(), hareketler);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura WHERE FATURANO='FT-0102'")).toLongLong(), 0);
        if (!iptal) {
            for (qint64 irs : {w1, w2})
                QCOMPARE(o.c.scalar(s("SELECT IRSFATURAID FROM fatura WHERE ID=?"), {irs}).toLongLong(), ilkId);
            QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {ilkId}).toLongLong(), 2);
        } else {
            QCOMPARE(o.c.scalar(s("SELECT DURUM FROM fatura WHERE ID=?"), {w1}).toInt(), 1);
            QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {w1}).toLongLong(), 1);
        }
        ikinci->setDegisiklikVar(false);
    }

    // A waybill line whose stock card was deleted: "Faturalaştır" refuses naming the waybill
    // before the number is asked, the ticks kept and no invoice opened, every waybill still
    // active with its rows. The merged invoice saved through the window before the card went
    // does not open again (it would show and save a smaller total); its rows stay as stored.
    void missingStockCardRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Ortam::Birlesik b = o.birlesikFatura(s("FT-0210"));
        QVERIFY(b.fatura);
        QVERIFY(b.fatura->duzelt_kaydetClick());
        const qint64 kayitli = b.fatura->faturaId;
        b.fatura.reset();
        const qint64 w1 = o.irsaliye(6, o.ana, 12, {{4, 10, o.depo1}});
        const qint64 w2 = o.irsaliye(6, o.ana, 13, {{2, 12.5, o.depo1}, {1, 8, o.depo1}});
        const qint64 kart = faturaornek::stok(o.c, s("ŞEKER-5KG"));
        QVERIFY(o.c.exec(s("UPDATE stokhareket SET STOKID=? WHERE ID=(SELECT MAX(ID) FROM stokhareket WHERE FATURAID=?)"),
                         {kart, w2}));
        QVERIFY(o.c.exec(s("UPDATE stokhareket SET STOKID=? WHERE ID=(SELECT MIN(ID) FROM stokhareket WHERE FATURAID=?)"),
                         {kart, kayitli}));
        QVERIFY(o.c.exec(s("DELETE FROM stoktanim WHERE ID=?"), {kart}));
        const qint64 faturalar = o.c.scalar(s("SELECT COUNT(*) FROM fatura")).toLongLong();
        const QString ret = s("İ-13 numaralı irsaliyedeki bir kalemin stok kartı (ID %1) bulunamadı. İşleme devam "
                              "edilmeyecek").arg(kart);

        auto w = o.pencere();
        QCOMPARE(w->birlestirme().liste().recordCount(), 2);
        w->SpeedButton3Click();
        DialogSeam::instance().clear();
        QVERIFY(!w->SpeedButton1Click());
        QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:") + ret});
        QVERIFY(!w->acilanFatura);
        QCOMPARE(w->seciliSayisi(), 2);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura")).toLongLong(), faturalar);
        for (qint64 irs : {w1, w2}) {
            const db::Dataset d = o.c.query(s("SELECT DURUM,IRSFATURAID FROM fatura WHERE ID=?"), {irs});
            QCOMPARE(d.integer(s("DURUM")), 1);
            QVERIFY(d.isNull(s("IRSFATURAID")));
        }
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {w2}).toLongLong(), 2);

        const double toplam = o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {kayitli}).toDouble();
        DialogSeam::instance().clear();
        Tfaturafrm acilan(o.c);
        QVERIFY(!acilan.evrakAc(kayitli, false, 0));
        QVERIFY2(gorulen().join(u'|').contains(s("İ-2 numaralı irsaliyedeki bir kalemin stok kartı (ID %1)").arg(kart)),
                 qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {kayitli}).toDouble(), toplam);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {kayitli}).toLongLong(), 2);
        DialogSeam::instance().clear();
    }

    // A waybill line entered in a box of 12 keeps its base-unit price in the invoice (the box
    // price over 12, to the four decimals the column keeps, on either engine) beside the box
    // price and the amount, also after a second save. SQLite kept 1.234,5678 / 12 as 102,88065.
    void mergedSecondUnitKeepsBasePrice_data()
    {
        QTest::addColumn<double>("kutu");
        QTest::addColumn<double>("baz");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<double>("matrah");
        QTest::newRow("box of 120,00") << 120.0 << 10.0 << 240.0 << 290.0;
        QTest::newRow("box of 1.234,5678") << 1234.5678 << 102.8807 << 2469.14 << 2519.14;
    }
    void mergedSecondUnitKeepsBasePrice()
    {
        QFETCH(double, kutu);
        QFETCH(double, baz);
        QFETCH(double, tutar);
        QFETCH(double, matrah);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 w1 = o.irsaliye(6, o.ana, 2, {{2, kutu, o.depo1}});
        o.irsaliye(6, o.ana, 3, {{5, 10, o.depo1}});
        QVERIFY(o.c.exec(s("UPDATE stokhareket SET MIKTAR=24,BIRIM2='KOLI',FIYAT=?,FATURAFIYAT=? WHERE FATURAID=?"),
                         {baz, baz, w1}));
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0090")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        QCOMPARE(f->store().rx().recordCount(), 2);
        for (int kayit = 0; kayit < 2; ++kayit) {
            f->setDegisiklikVar(true);
            QVERIFY(f->duzelt_kaydetClick());
            const db::Dataset d = o.c.query(s("SELECT MIKTAR,MIKTAR2,FIYAT,FIYAT2,FATURAFIYAT,FATURAFIYAT2,TUTAR FROM "
                                              "stokhareket WHERE FATURAID=? ORDER BY MIKTAR DESC"),
                                            {f->faturaId});
            QCOMPARE(d.recordCount(), 2);
            const auto n = [&](int r, const char* a) { return db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(s(a)))); };
            QCOMPARE(n(0, "MIKTAR"), 24.0);
            QCOMPARE(n(0, "FIYAT"), baz);
            QCOMPARE(n(0, "FATURAFIYAT"), baz);
            QCOMPARE(n(0, "FIYAT2"), kutu);
            QCOMPARE(n(0, "FATURAFIYAT2"), kutu);
            QCOMPARE(n(0, "TUTAR"), tutar);
            QCOMPARE(n(1, "FIYAT"), 10.0);
            QCOMPARE(n(1, "TUTAR"), 50.0);
        }
        QCOMPARE(o.c.scalar(s("SELECT MATRAHTOPLAM FROM fatura WHERE ID=?"), {f->faturaId}).toDouble(), matrah);
    }

    // A merged line's VAT rate changed to one with decimals ("8,5") in the editor: the summed
    // line, the saved invoice and the invoice opened again all hold 8,5 % (it became 9 %).
    void mergedLineVatOfDecimals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.irsaliye(6, o.ana, 2, {{5, 10, o.depo1}});
        o.irsaliye(6, o.ana, 3, {{5, 10, o.depo1}});
        o.irsaliye(6, o.ana, 4, {{3, 12, o.depo1}});
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0078")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        f->goster();
        f->DBGrid2->setCurrentIndex(f->DBGrid2->model()->index(0, 0));
        f->kdatClick();
        f->r4->setText(s("8,5"));
        DialogSeam::instance().clear();
        QVERIFY(f->stokKalemiKaydet(false));
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rxSayi(rx, 0, "KDVYUZDE"), 8.5);
        QCOMPARE(f->DBGrid2->currentIndex().row(), 0);
        QVERIFY(f->duzelt_kaydetClick());
        const double toplam = 100 * 1.085 + 36 * 1.18;
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {f->faturaId}).toDouble(), toplam);
        Tfaturafrm acilan(o.c);
        QVERIFY(acilan.evrakAc(f->faturaId, false, 0));
        QCOMPARE(rxSayi(acilan.store().rx(), 0, "KDVYUZDE"), 8.5);
        QCOMPARE(acilan.genelToplam(), toplam);
    }

    // A merged line moved into the editor and left there, then another line moved and its
    // price changed: only that line takes the price (the first one's waybill rows stayed marked
    // and took it too, so its price changed unseen).
    void mergedLineMovedAgain()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.irsaliye(6, o.ana, 2, {{5, 10, o.depo1}});
        o.irsaliye(6, o.ana, 3, {{5, 10, o.depo1}});
        o.irsaliye(6, o.ana, 4, {{3, 12, o.depo1}});
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0079")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        f->goster();
        for (int satir : {0, 1}) {
            f->DBGrid2->setCurrentIndex(f->DBGrid2->model()->index(satir, 0));
            f->kdatClick();
        }
        f->r9->setText(s("12,5"));
        QVERIFY(f->stokKalemiKaydet(false));
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rxSayi(rx, 0, "FIYAT2"), 10.0);
        QCOMPARE(rxSayi(rx, 0, "TUTAR"), 100.0);
        QCOMPARE(rxSayi(rx, 1, "FIYAT2"), 12.5);
        QCOMPARE(rxSayi(rx, 1, "TUTAR"), 37.5);
        QVERIFY(f->duzelt_kaydetClick());
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {f->faturaId}).toDouble(),
                 137.5 * 1.18);
    }

    void mergedSalesInvoice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 w1 = o.irsaliye(6, o.ana, 2, {{5, 10, o.depo1}});
        const qint64 w2 = o.irsaliye(6, o.alt, 3, {{5, 10, o.depo1}});
        const qint64 w3 = o.irsaliye(6, o.ana, 4, {{3, 12, o.depo1}});
        struct Rapor {
            int mod;
            qint64 id;
            QList<qint64> idler;
            QString cari, no;
        };
        QList<Rapor> raporlar;
        o.f.c.context->openers.sabitrapor_faturairsaliyeleri = [&](int mod, qint64 id, const QList<qint64>& idler,
                                                                   const QString& cari, const QString& no) {
            raporlar << Rapor{mod, id, idler, cari, no};
        };
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0077")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        QCOMPARE(f->evrakTipi, s("F2"));
        QVERIFY(f->topluFatura);
        QVERIFY(f->yeniEvrak);
        QCOMPARE(f->f1->text(), s("FT-0077"));
        QCOMPARE(f->dedit2->text(), s("D1 Depo"));
        QVERIFY(!f->degisiklikVar());
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rxSayi(rx, 0, "MIKTAR2"), 10.0);
        QCOMPARE(rxSayi(rx, 0, "TUTAR"), 100.0);
        QCOMPARE(rxSayi(rx, 1, "MIKTAR2"), 3.0);
        QCOMPARE(rxSayi(rx, 1, "TUTAR"), 36.0);
        QVERIFY(!f->irsaliyebuton->isHidden());
        f->irsaliyebutonClick();
        QCOMPARE(raporlar.size(), 1);
        QCOMPARE(raporlar[0].mod, 1);
        QCOMPARE(raporlar[0].idler, (QList<qint64>{w1, w2, w3}));
        QCOMPARE(raporlar[0].cari, s("MERKEZ - MERKEZ Ticaret"));
        QCOMPARE(raporlar[0].no, s("FT-0077"));

        // The 10 @ 10 line back into the editor, its price typed the Turkish way.
        f->goster();
        f->DBGrid2->setCurrentIndex(f->DBGrid2->model()->index(0, 0));
        f->kdatClick();
        f->r9->setText(s("11,5"));
        DialogSeam::instance().clear();
        QVERIFY(f->stokKalemiKaydet(false));
        QVERIFY(gorulen().contains(s("bilgi2:Birleştirilmiş fatura kalemi güncellendi")));
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(rxSayi(rx, 0, "FIYAT2"), 11.5);
        QCOMPARE(rxSayi(rx, 0, "TUTAR"), 115.0);
        QCOMPARE(f->DBGrid2->currentIndex().row(), 0);
        QVERIFY(f->degisiklikVar());

        QVERIFY(f->duzelt_kaydetClick());
        const qint64 id = f->faturaId;
        QVERIFY(id > 0);
        for (qint64 irs : {w1, w2, w3}) {
            const db::Dataset d = o.c.query(s("SELECT DURUM,DURUMA,IRSFATURAID FROM fatura WHERE ID=?"), {irs});
            QCOMPARE(d.integer(s("DURUM")), -2);
            QCOMPARE(d.text(s("DURUMA")), s("İrs."));
            QCOMPARE(d.integer(s("IRSFATURAID")), id);
        }
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=? AND SIRA=0 AND ISLEMTIPI=2"), {id})
                     .toLongLong(),
                 3);
        QCOMPARE(o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {id}).toDouble(), 151.0 * 1.18);

        Tfaturafrm acilan(o.c);
        QVERIFY(acilan.evrakAc(id, false, 0));
        QVERIFY(acilan.topluFatura);
        QCOMPARE(acilan.dedit2->text(), s("<Birden Fazla Depo>"));
        QCOMPARE(acilan.depoId, 0);
        QCOMPARE(acilan.store().rx().recordCount(), 2);
        QCOMPARE(rxSayi(acilan.store().rx(), 0, "TUTAR"), 115.0);
        QCOMPARE(rxSayi(acilan.store().rx(), 1, "TUTAR"), 36.0);
        QVERIFY(pencere::ekranGoruntusu(acilan, "faturafrm_birlesik"));
        acilan.irsaliyebutonClick();
        QCOMPARE(raporlar.size(), 2);
        QCOMPARE(raporlar[1].mod, 0);
        QCOMPARE(raporlar[1].id, id);

        // First lines in two warehouses.
        o.irsaliye(6, o.ana, 6, {{1, 10, o.depo1}});
        o.irsaliye(6, o.ana, 7, {{1, 10, o.depo2}, {1, 10, o.depo1}});
        auto w4 = o.pencere();
        QCOMPARE(w4->birlestirme().liste().recordCount(), 2);
        w4->SpeedButton3Click();
        numara(core::kTamam, {{s("f2"), s("10.03.2026")}});
        QVERIFY(w4->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f4(w4->acilanFatura.data());
        QCOMPARE(f4->dedit2->text(), s("<Birden Fazla Depo>"));
        QCOMPARE(f4->depoId, 0);
    }

    // Two sales waybills typed as a clerk types them, each 1.100 for 10.000 (9,0909 a piece, the
    // price kept to four decimals), one with a 12,5 % line discount or both with VAT included,
    // merged into one invoice: its lines, its total, the waybill rows it rewrites and its plain
    // print keep the typed 10.000,00 a waybill, before the save, in the stored rows and opened
    // again; the quantity times the cut price made 9.999,99 of each.
    void mergedKeepsTypedAmounts_data()
    {
        QTest::addColumn<QString>("iskonto2"); // the second waybill's line discount
        QTest::addColumn<bool>("kdvDahil");
        QTest::addColumn<int>("satirlar");     // the merged invoice's lines
        QTest::addColumn<double>("matrah");
        QTest::newRow("the same line twice") << QString() << false << 1 << 20000.0;
        QTest::newRow("12,5 % off the second") << s("12,5") << false << 2 << 18750.0;
        QTest::newRow("VAT included") << QString() << true << 1 << yuvarla(20000 / 1.18, -2);
    }
    void mergedKeepsTypedAmounts()
    {
        QFETCH(QString, iskonto2);
        QFETCH(bool, kdvDahil);
        QFETCH(int, satirlar);
        QFETCH(double, matrah);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText(), false);
        o.f.c.set(s("HAR_I2"), s("111111"));
        QVERIFY(o.c.exec(s("UPDATE depotanim SET AKTIF=0 WHERE ID<>?"), {o.depo1}));
        const QString kayitli = s("SELECT s.ID,CAST(s.TUTAR AS float) AS T,CAST(s.TOTAL AS float) AS G,"
                                  "CAST(s.FIYATxMIKTAR AS float) AS FM,CAST(s.KDVMIKTAR AS float) AS K FROM stokhareket s "
                                  "WHERE s.FATURAID IN (%1) ORDER BY s.ID");
        const auto satirDegerleri = [&](const QList<qint64>& idler) {
            QStringList sayilar;
            for (qint64 id : idler)
                sayilar << QString::number(id);
            const db::Dataset d = o.c.query(kayitli.arg(sayilar.join(u',')));
            QStringList r;
            for (int i = 0; i < d.recordCount(); ++i)
                r << QStringList{d.valueAt(i, 0).toString(), QString::number(d.valueAt(i, 1).toDouble(), 'f', 4),
                                 QString::number(d.valueAt(i, 2).toDouble(), 'f', 4),
                                 QString::number(d.valueAt(i, 3).toDouble(), 'f', 4),
                                 QString::number(d.valueAt(i, 4).toDouble(), 'f', 4)}
                         .join(u'/');
            return r;
        };
        // Each waybill typed and saved through its window.
        QList<qint64> irsaliyeler;
        double irsaliyeToplami = 0;
        for (const QString& iskonto : {QString(), iskonto2}) {
            Tfaturafrm w(o.c);
            w.cariYeniEvrakAc(s("I2"), false, o.ana, QDate(2026, 3, 2 + int(irsaliyeler.size())));
            w.goster();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (kdvDahil)
                w.c1->setCurrentIndex(0); // "Evet"
            QVERIFY(w.stokKartiniYukle(o.stok));
            for (const auto& [e, metin] : {std::pair{w.r4, s("18")}, std::pair{w.r5, iskonto}, std::pair{w.r8, s("1.100")},
                                          std::pair{w.r10, s("10.000")}}) {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, metin);
            }
            QTest::keyClick(w.r10, Qt::Key_Return);
            QCOMPARE(rxSayi(w.store().rx(), 0, "TUTAR"), 10000.0);
            w.f3->setText(s("İ-%1").arg(irsaliyeler.size() + 1));
            QVERIFY2(w.duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
            irsaliyeler << w.faturaId;
            irsaliyeToplami += o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {w.faturaId}).toDouble();
        }
        const QStringList irsaliyeSatirlari = satirDegerleri(irsaliyeler);
        QCOMPARE(irsaliyeSatirlari.size(), 2);

        auto w = o.pencere();
        QCOMPARE(w->birlestirme().liste().recordCount(), 2);
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0300")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), satirlar);
        double tutar = 0;
        for (int r = 0; r < rx.recordCount(); ++r)
            tutar += rxSayi(rx, r, "TUTAR");
        QCOMPARE(tutar, 20000.0);
        QCOMPARE(f->store().toplamlar().genelToplam, irsaliyeToplami);
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = f->faturaId;
        // The waybill rows under the invoice keep the amounts their waybills stored.
        QCOMPARE(satirDegerleri({id}), irsaliyeSatirlari);
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), irsaliyeToplami);
        // The base of the summed line (VAT included: the waybills' bases rounded each may add up a cent more).
        QCOMPARE(o.c.scalar(s("SELECT CAST(MATRAHTOPLAM AS float) FROM fatura WHERE ID=?"), {id}).toDouble(), matrah);
        QCOMPARE(o.c.scalar(s("SELECT CAST(BORC AS float) FROM carihareket WHERE ID=?"), {f->cariIslemId}).toDouble(),
                 irsaliyeToplami);

        Tfaturafrm acilan(o.c);
        QVERIFY(acilan.evrakAc(id, false, 0));
        QCOMPARE(acilan.store().rx().recordCount(), satirlar);
        QCOMPARE(acilan.store().toplamlar().genelToplam, irsaliyeToplami);
        InvoicePrintPage sayfa;
        sayfa.satirlariDoldur(acilan.store().rx(), 0, 0, {});
        QCOMPARE(sayfa.malToplami(), 20000.0);
        // Saved again from there, the rows stay as they are.
        QVERIFY2(acilan.duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(satirDegerleri({id}), irsaliyeSatirlari);
    }

    // A summed line of two waybill rows stored as typed (1.100 for 10.000,00 each, 9,0909 a
    // piece) changed in the editor: a discount keeps the typed 20.000,00 under it; a new price
    // makes the quantity times that price the amount (the stored amount no longer applies).
    void mergedLineEditedKeepsOrDropsTypedAmount_data()
    {
        QTest::addColumn<QString>("alan");  // the editor field typed into
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("tutar");  // the summed line's amount
        QTest::addColumn<double>("toplam"); // the invoice's total with 18 % VAT
        QTest::newRow("10 % line discount") << s("r5") << s("10") << 20000.0 << 21240.0;
        QTest::newRow("price 9,5") << s("r9") << s("9,5") << 20900.0 << 24662.0;
    }
    void mergedLineEditedKeepsOrDropsTypedAmount()
    {
        QFETCH(QString, alan);
        QFETCH(QString, metin);
        QFETCH(double, tutar);
        QFETCH(double, toplam);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QList<qint64> irsaliyeler{o.irsaliye(6, o.ana, 2, {{1100, 9.0909, o.depo1}}),
                                        o.irsaliye(6, o.ana, 3, {{1100, 9.0909, o.depo1}})};
        for (qint64 id : irsaliyeler)
            QVERIFY(o.c.exec(s("UPDATE stokhareket SET TUTAR=10000,TOTAL=11800 WHERE FATURAID=?"), {id}));
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0301")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rxSayi(rx, 0, "TUTAR"), 20000.0);
        f->goster();
        f->DBGrid2->setCurrentIndex(f->DBGrid2->model()->index(0, 0));
        f->kdatClick();
        QLineEdit* e = f->findChild<QLineEdit*>(alan);
        QVERIFY(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, metin);
        QVERIFY(f->stokKalemiKaydet(false));
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rxSayi(rx, 0, "TUTAR"), tutar);
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {f->faturaId}).toDouble(), toplam);
        QCOMPARE(o.c.scalar(s("SELECT CAST(SUM(FIYATxMIKTAR) AS float) FROM stokhareket WHERE FATURAID=?"), {f->faturaId})
                     .toDouble(),
                 tutar);
    }

    // Waybills with their own document discounts and VAT mode (the account card gives 10 % and
    // VAT excluded): the merged invoice takes the waybills' values, so its total is the sum of
    // theirs, saved through the window and read back. Waybills that differ in them are refused
    // with the reason, the ticks kept and no invoice opened.
    void mergedKeepsWaybillDiscounts_data()
    {
        QTest::addColumn<QList<double>>("iskontolar"); // discount 1, 2 of each waybill
        QTest::addColumn<bool>("kdvDahil2");           // the second waybill's VAT mode (first: VAT included)
        QTest::addColumn<QString>("ret");
        QTest::newRow("2,5 % on both") << QList<double>{2.5, 0, 2.5, 0} << true << QString();
        QTest::newRow("12,5 % and 2 % on both") << QList<double>{12.5, 2, 12.5, 2} << true << QString();
        QTest::newRow("none on both") << QList<double>{0, 0, 0, 0} << true << QString();
        QTest::newRow("other rates") << QList<double>{2.5, 0, 3, 0} << true
                                     << s("Farklı iskonto oranlı irsaliyeler aynı faturaya toplanamaz");
        QTest::newRow("VAT included and excluded")
            << QList<double>{2.5, 0, 2.5, 0} << false << s("KDV dahil ve hariç irsaliyeler aynı faturaya toplanamaz");
    }
    void mergedKeepsWaybillDiscounts()
    {
        QFETCH(QList<double>, iskontolar);
        QFETCH(bool, kdvDahil2);
        QFETCH(QString, ret);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QVERIFY(o.c.exec(s("UPDATE chtanim SET ISKONTO1=10,ISKONTO2=0,KDVDAHIL=0")));
        const QList<qint64> irsaliyeler{o.irsaliye(6, o.ana, 2, {{12.5, 1234.5, o.depo1}}),
                                        o.irsaliye(6, o.alt, 3, {{7.5, 1234.5, o.depo1}})};
        double toplam = 0;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(o.c.exec(s("UPDATE fatura SET ISKONTO1ORAN=?,ISKONTO2ORAN=?,KDVDAHIL=? WHERE ID=?"),
                             {iskontolar[2 * i], iskontolar[2 * i + 1], i == 0 || kdvDahil2 ? 1 : 0, irsaliyeler[i]}));
            InvoiceStore irs(o.c);
            QVERIFY2(irs.yukle(irsaliyeler[i]), qPrintable(irs.hata()));
            toplam += irs.toplamlar().genelToplam;
        }
        auto w = o.pencere();
        w->SpeedButton3Click();
        DialogSeam::instance().clear();
        if (!ret.isEmpty()) {
            // Refused before the number is asked.
            QVERIFY(!w->SpeedButton1Click());
            QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:") + ret});
            QVERIFY(!w->acilanFatura);
            QCOMPARE(w->seciliSayisi(), 2);
            DialogSeam::instance().clear();
            return;
        }
        numara(core::kTamam, {{s("f1"), s("FT-0120")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        QCOMPARE(core::sayiAlaniDegeri(f->i1), iskontolar[0]);
        QCOMPARE(core::sayiAlaniDegeri(f->i2), iskontolar[1]);
        QCOMPARE(f->c1->currentIndex(), 0); // "Evet"
        QCOMPARE(f->store().toplamlar().genelToplam, toplam);
        QVERIFY(f->duzelt_kaydetClick());
        db::Dataset d;
        QVERIFY(o.c.query(s("SELECT CAST(ISKONTO1ORAN AS float) AS I1,CAST(ISKONTO2ORAN AS float) AS I2,KDVDAHIL,"
                            "CAST(FATURATOPLAM AS float) AS T FROM fatura WHERE ID=?"),
                          d, {f->faturaId}));
        QCOMPARE(d.number(s("I1")), iskontolar[0]);
        QCOMPARE(d.number(s("I2")), iskontolar[1]);
        QCOMPARE(d.integer(s("KDVDAHIL")), 1);
        QCOMPARE(d.number(s("T")), toplam);
        QCOMPARE(o.c.scalar(s("SELECT CAST(BORC AS float) FROM carihareket WHERE ID=?"), {f->cariIslemId}).toDouble(),
                 toplam);
    }

    // The line editor's hints in a merged invoice and, after "Yeni Evrak", in a plain one: the
    // code fields offer nothing there and the amount only "Enter/Kaydet"; a key hides the hint.
    // The merged invoice's refusals in the code field leave its lines as they were.
    void mergedKeysAndHints()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Ortam::Birlesik b = o.birlesikFatura(s("FT-0079"));
        std::unique_ptr<Tfaturafrm>& f = b.fatura;
        QVERIFY(f && f->topluFatura);
        f->goster();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));

        const QString kod = s("Enter/Kodu Bul|F2/Kart Seç|F3/Depozito Kartı Seç|F6/Gelir Gider Hizmet Kartı Seç|F7/Yeni "
                              "Stok Kartı|F9/Barkod Modu Aç Kapat|Shift+F2/Paket Seç");
        const QString fiyat = s("F2/Stok Kartının Seçili Cariye Hareketleri|F3/Diğer Fiyat Seçenekleri|CTRL+Üst Yön/KDV "
                                "Oranı Kadar Arttır|CTRL+Alt Yön/KDV Oranı Kadar Azalt");
        const QString gelirGider = s("Enter/Kodu Bul|F2/Kart Seç|F3/Hareketsiz Stok Seç|F6/Stok Kartı Seç");
        struct Ipucu {
            QLineEdit* alan;
            QString birlesik, duz;
        };
        const QList<Ipucu> ipuclari{
            {f->r1, QString(), kod},
            {f->r7, s("F2/Daha Fazla İskonto Değeri Hesapla"), s("F2/Daha Fazla İskonto Değeri Hesapla")},
            {f->r8, s("F2/Depo Dağılımları"), s("F2/Depo Dağılımları")},
            {f->r9, fiyat, fiyat},
            {f->r10, s("Enter/Kaydet"), s("Enter/Kaydet|F2/Farklı Depoya Kaydet")},
            {f->g1, QString(), gelirGider},
        };
        const auto bak = [&](bool birlesik) {
            for (const Ipucu& i : ipuclari) {
                f->kalemAlaniSec(i.alan == f->g1 ? 1 : 0);
                i.alan->setFocus();
                QVERIFY2(i.alan->isVisible() && i.alan->hasFocus(), qPrintable(i.alan->objectName()));
                QCOMPARE(ipucuMetni(*f), birlesik ? i.birlesik : i.duz);
            }
            f->kalemAlaniSec(0);
        };
        bak(true);
        f->r10->setFocus();
        QVERIFY(pencere::ekranGoruntusu(*f, "faturafrm_birlesik_ipucu"));

        // The code field's keys that would pick or add a card are refused; the lines stay.
        const QString kartYok = s("hata2:Birleştirilmiş İrsaliye Faturalarında stok kartı ekleme ve değiştirme işlemleri "
                                  "yapamazsınız");
        const struct {
            Qt::Key tus;
            Qt::KeyboardModifiers kip;
            QString mesaj;
        } redler[] = {
            {Qt::Key_F6, Qt::NoModifier, s("hata2:Birleştirilmiş İrsaliye Faturalarında gelir/gider/hizmet kalemi kullanamazsınız")},
            {Qt::Key_Return, Qt::NoModifier, kartYok},
            {Qt::Key_F2, Qt::NoModifier, kartYok},
            {Qt::Key_F2, Qt::ShiftModifier, kartYok},
            {Qt::Key_F3, Qt::NoModifier, kartYok},
        };
        for (const auto& r : redler) {
            f->r1->setFocus();
            f->r1->setText(s("çay"));
            DialogSeam::instance().clear();
            QTest::keyClick(f->r1, r.tus, r.kip);
            QCOMPARE(gorulen(), QStringList{r.mesaj});
            QVERIFY(f->r1->hasFocus());
            QVERIFY(!f->gelirGiderAlaniMi());
            QCOMPARE(f->editor().stokId, 0);
            QCOMPARE(f->store().rx().recordCount(), 1);
        }

        // A plain invoice: the full hints, and a key in a field hides its hint.
        DialogSeam::instance().clear();
        f->duzelt_silClick();
        QVERIFY(!f->topluFatura);
        f->cariAta(o.ana);
        QVERIFY(f->r10->isVisible());
        bak(false);
        f->r9->setFocus();
        QVERIFY(!ipucuMetni(*f).isEmpty());
        QTest::keyClicks(f->r9, s("12,5"));
        QVERIFY(ipucuMetni(*f).isEmpty());
        f->r10->setFocus();
        QVERIFY(pencere::ekranGoruntusu(*f, "faturafrm_ipucu"));
    }

    // A KOLİ and an Adet waybill of one stock at one price stay two lines; "12,5" typed as the
    // KOLİ line's price changes that line and its waybill row only, saved through the window.
    void mergedPriceEditKeepsUnits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.irsaliye(6, o.ana, 2, {{2, 10, o.depo1, "KOLİ"}});
        o.irsaliye(6, o.ana, 3, {{5, 10, o.depo1}});
        auto w = o.pencere();
        w->SpeedButton3Click();
        numara(core::kTamam, {{s("f1"), s("FT-0079")}, {s("f2"), s("10.03.2026")}});
        QVERIFY(w->SpeedButton1Click());
        std::unique_ptr<Tfaturafrm> f(w->acilanFatura.data());
        QVERIFY(f);
        f->goster();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        f->DBGrid2->setCurrentIndex(f->DBGrid2->model()->index(0, 0));
        QVERIFY(f->kdatClick());
        f->r9->setFocus();
        f->r9->clear();
        QTest::keyClicks(f->r9, s("12,5"));
        f->r10->setFocus();
        QTest::keyClick(f->r10, Qt::Key_Return);
        QCOMPARE(rx.recordCount(), 2);
        QVERIFY(f->duzelt_kaydetClick());
        const db::Dataset d = o.c.query(s("SELECT BIRIM2,MIKTAR2,FATURAFIYAT2 FROM stokhareket WHERE FATURAID=? ORDER BY ID"),
                                        {f->faturaId});
        QStringList satirlar;
        for (int r = 0; r < d.recordCount(); ++r)
            satirlar << db::Dataset::toText(d.valueAt(r, 0)) + u' ' + QString::number(db::Dataset::toNumber(d.valueAt(r, 1))) +
                            u' ' + QString::number(db::Dataset::toNumber(d.valueAt(r, 2)));
        QCOMPARE(satirlar, (QStringList{s("KOLİ 2 12.5"), s("Adet 5 10")}));
        QCOMPARE(o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {f->faturaId}).toDouble(), 88.5);
    }

    // A merged invoice takes its quantities from the waybills: "5" typed into the read-only
    // quantity changes nothing and shows the notice (the real self-closing box, looked at);
    // a price typed "12,5" is taken, saved through the window and read back with the waybills'
    // quantities.
    void mergedQuantityReadOnly()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Ortam::Birlesik b = o.birlesikFatura(s("FT-0078"));
        std::unique_ptr<Tfaturafrm>& f = b.fatura;
        QVERIFY(f);
        f->goster();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(f->r8->isReadOnly());
        f->DBGrid2->setCurrentIndex(f->DBGrid2->model()->index(0, 0));
        QVERIFY(f->kdatClick());
        const QString miktar = f->r8->text();
        QCOMPARE(core::sayiAlaniDegeri(f->r8), 10.0);
        f->r8->setFocus();
        f->r8->selectAll();
        DialogSeam::instance().clear();
        const QString uyari = s("Birleştirilmiş İrsaliye Faturalarında Sadece Fiyat, Kalem İskonto ve KDV alanlarında "
                                "düzeltme yapabilirsiniz.");
        QTest::keyClicks(f->r8, s("5"));
        QCOMPARE(f->r8->text(), miktar);
        QCOMPARE(gorulen(), QStringList{s("bilgi2:") + uyari});
        QCOMPARE(core::sayiAlaniDegeri(f->r10), 100.0);
        {
            pencere::Betiksiz betiksiz;
            QTest::keyClick(f->r8, Qt::Key_7);
            QWidget* kutu = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                for (QLabel* l : t->findChildren<QLabel*>())
                    if (t->isVisible() && l->text() == uyari)
                        kutu = t;
            QVERIFY(kutu);
            QVERIFY(pencere::ekranGoruntusu(*kutu, "faturafrm_birlesik_miktar"));
            kutu->close();
        }
        QCOMPARE(f->r8->text(), miktar);

        f->r9->setFocus();
        f->r9->clear();
        QTest::keyClicks(f->r9, s("12,5"));
        QCOMPARE(core::sayiAlaniDegeri(f->r10), 125.0);
        f->r10->setFocus();
        QTest::keyClick(f->r10, Qt::Key_Return);
        const db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(rxSayi(rx, 0, "MIKTAR2"), 10.0);
        QCOMPARE(rxSayi(rx, 0, "FIYAT2"), 12.5);
        QCOMPARE(rxSayi(rx, 0, "TUTAR"), 125.0);

        QVERIFY(f->duzelt_kaydetClick());
        const db::Dataset d = o.c.query(s("SELECT FATURAID,MIKTAR,FIYAT FROM stokhareket WHERE FATURAID=? AND SIRA=0 "
                                          "ORDER BY MIKTAR"),
                                        {f->faturaId});
        QCOMPARE(d.recordCount(), 2);
        QCOMPARE(db::Dataset::toNumber(d.valueAt(0, d.fieldIndex(s("MIKTAR")))), 4.0);
        QCOMPARE(db::Dataset::toNumber(d.valueAt(1, d.fieldIndex(s("MIKTAR")))), 6.0);
        for (int r = 0; r < 2; ++r)
            QCOMPARE(db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(s("FIYAT")))), 12.5);
        QCOMPARE(o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {f->faturaId}).toDouble(), 147.5);
        for (qint64 irs : b.irsaliyeler)
            QCOMPARE(o.c.scalar(s("SELECT IRSFATURAID FROM fatura WHERE ID=?"), {irs}).toLongLong(), f->faturaId);

        // Opened again the quantity stays read-only; a new document of the window takes quantities again.
        Tfaturafrm acilan(o.c);
        QVERIFY(acilan.evrakAc(f->faturaId, false, 0));
        QVERIFY(acilan.r8->isReadOnly());
        f->duzelt_silClick();
        QVERIFY(!f->topluFatura);
        QVERIFY(!f->r8->isReadOnly());
    }

    // The lines of a merged sales invoice are its sales waybills' outgoing stock rows: the
    // kind change is not offered (a sales return would take them as returns and its account
    // movement as a credit while the stock still went out), new or saved; the save stores the
    // sales invoice with its rows as they were.
    void mergedInvoiceKeepsItsKind()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Ortam::Birlesik b = o.birlesikFatura(s("FT-0081"));
        std::unique_ptr<Tfaturafrm>& f = b.fatura;
        QVERIFY(f);
        const auto sunuluyor = [](Tfaturafrm& w) {
            w.ftdMenusu();
            return w.ftd->menuAction()->isVisible();
        };
        QVERIFY(!sunuluyor(*f));
        DialogSeam::instance().clear();
        QVERIFY(!f->ftdClick(4));
        QCOMPARE(f->evrakTipi, s("F2"));
        QVERIFY(gorulen().isEmpty());
        QVERIFY(f->duzelt_kaydetClick());
        const qint64 id = f->faturaId;
        QVERIFY(!sunuluyor(*f));
        QVERIFY(!f->ftdClick(4));
        QVERIFY(f->duzelt_kaydetClick());
        const db::Dataset h = o.c.query(s("SELECT ISLEMTIPI,CHISLEMID FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(s("ISLEMTIPI")), 2);
        const db::Dataset ch = o.c.query(s("SELECT TIP,BORC,ALACAK FROM carihareket WHERE ID=?"), {h.integer(s("CHISLEMID"))});
        QCOMPARE(ch.text(s("TIP")), s("F2"));
        QCOMPARE(ch.number(s("ALACAK")), 0.0);
        QVERIFY(ch.number(s("BORC")) > 0);
        const db::Dataset st = o.c.query(s("SELECT TIP,GC,CIKANTUTAR FROM stokhareket WHERE FATURAID=? ORDER BY ID"), {id});
        QCOMPARE(st.recordCount(), 2);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(st.valueAt(r, st.fieldIndex(s("TIP"))).toString(), s("F2"));
            QCOMPARE(st.valueAt(r, st.fieldIndex(s("GC"))).toString(), s("Çıkış"));
            QVERIFY(db::Dataset::toNumber(st.valueAt(r, st.fieldIndex(s("CIKANTUTAR")))) > 0);
        }
        // A stored merged invoice opened again is merged too.
        Tfaturafrm acilan(o.c);
        QVERIFY(acilan.evrakAc(id, false, 0));
        QVERIFY(!sunuluyor(acilan));
    }
};

QTEST_MAIN(TestToplufaturalafrm)
#include "test_toplufaturalafrm.moc"
