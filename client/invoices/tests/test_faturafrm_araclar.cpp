// The document window's header options and document tools offscreen on the run's engine,
// answered through the dialog seam: withholding, terminal, special code and printed flag; the
// locked and the merged document's refusals; the amount campaigns as one table; the price and
// discount tools; and the window with "Ek Seçenekler" open.
#include "invoices/faturafrm.h"
#include "invoices/document_kinds.h"
#include "invoices/fatura_toplam_paneli.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/price_tools.h"

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"
#include "pencere_testi.h"
#include "recording_exports.h"

#include "bind_msg_table.h"
#include "bind_scm.h"
#include "field_binding.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

#include <functional>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;
using faturatest::gorulen;
using faturatest::onayla;

namespace {

void cevap(int sonuc, const QVariant& deger, const QList<int>& satirlar, const char* tur)
{
    DialogSeam::instance().queueResult(sonuc, deger, satirlar, QLatin1String(tur));
}

double alan(const db::Dataset& rx, int r, const char* f) { return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(s(f)))); }

const QString kKilit = s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");

// The firm of the window tests: every document right, an account, a stocked warehouse, no
// private series file.
struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    qint64 cari = 0, depo = 0;
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        faturaornek::pencereHazirla(f);
        cari = faturaornek::cari(c, s("MUSTERI"));
        depo = faturaornek::depo(c, s("MERKEZ"));
        scm_ayar_adoconn(&c); // the pickers read the firm database
        DialogSeam::instance().clear();
    }
    ~Ortam() { scm_ayar_adoconn(nullptr); }
    // A stored sales invoice of one line, changed by `sql` (the ID bound) before it is opened.
    std::unique_ptr<Tfaturafrm> kayitli(const QString& sql, bool toplu = false)
    {
        faturaornek::Belge b;
        b.cari = cari;
        b.depo = toplu ? 0 : depo;
        b.toplu = toplu;
        const qint64 id = faturaornek::belge(c, b);
        faturaornek::satir(c, id, {faturaornek::stok(c, s("KAYITLI")), depo, s("Çıkış"), 2, 10});
        if (!sql.isEmpty())
            c.exec(sql, {id});
        auto w = std::make_unique<Tfaturafrm>(c);
        if (!w->evrakAc(id, false, 0))
            return nullptr;
        DialogSeam::instance().clear();
        return w;
    }
    std::unique_ptr<Tfaturafrm> yeni()
    {
        auto w = std::make_unique<Tfaturafrm>(c);
        w->cariYeniEvrakAc(s("F2"), false, cari, QDate::currentDate());
        DialogSeam::instance().clear();
        return w;
    }
    // Stock "ÇAY" (typed into the line editor by its code) and an active amount campaign whose
    // 10 % band gives "KUPA" at 15 free (price 0); answers the ID of "KUPA".
    qint64 kupaKampanyasi()
    {
        using namespace faturaornek;
        stok(c, s("ÇAY"));
        const qint64 kupa = stok(c, s("KUPA"));
        c.exec(s("UPDATE stoktanim SET FIYAT1=15, KDVYUZDE=20 WHERE ID=?"), {kupa});
        c.exec(s("UPDATE chtanim SET FIYATKRITERI=0 WHERE ID=?"), {cari});
        const qint64 k = ekle(c, "kampanyatanim",
                              {{s("KOD"), s("KUPA")}, {s("ISIM"), s("Kupa kampanyası")}, {s("AKTIF"), 1}, {s("TARIHSECIM"), 0},
                               {s("KAMPANYATIP"), 3}, {s("K4TOPLAMKRITERI"), 0}, {s("K4STOKSECIM"), 0},
                               {s("K4ISKONTOUYGULAMASEKLI"), 1}});
        ekle(c, "kampanyatanimkalem",
             {{s("KAMPANYAID"), k}, {s("TIP"), 7}, {s("STOKID"), kupa}, {s("MINTUTAR"), -1}, {s("MAXTUTAR"), -1},
              {s("ISKONTO1"), 10}, {s("ISKONTO2"), -1}, {s("ISKONTO3"), -1}});
        return kupa;
    }
};

void satirEkle(Tfaturafrm* w, qint64 stok, double miktar, double fiyat)
{
    faturaornek::rxSatiri(w->store().rx(), stok, miktar, fiyat);
    w->kalemleriDegisti();
}

// Types a line as the clerk does: the stock code and Enter, the quantity and the price, then adds it.
bool satirYaz(Tfaturafrm* w, const char* kod, const char* miktar, const char* fiyat)
{
    w->r1->setFocus();
    QTest::keyClicks(w->r1, QString::fromUtf8(kod));
    QTest::keyClick(w->r1, Qt::Key_Return);
    w->r8->clear();
    QTest::keyClicks(w->r8, QString::fromUtf8(miktar));
    w->r9->clear();
    QTest::keyClicks(w->r9, QString::fromUtf8(fiyat));
    return w->kalemEkle();
}

void satiraGit(Tfaturafrm* w, int satir) { w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(satir, 0)); }

} // namespace

class TestFaturafrmAraclar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        VELT_RECORD(core::bind::msgExports(), MSG, ac_tcmbdovizkurlari);
    }
    void init() { DialogSeam::instance().clear(); }

    // Withholding on and off and per line; the terminal chosen, removed and dropped; the
    // movement special code.
    void headerOptions()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 hizmet = stok(o.c, s("HİZMET"));
        o.c.exec(s("UPDATE stoktanim SET TEVKIFATVAR=1, TEVKIFATYUZDE=50 WHERE ID=?"), {hizmet});
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        satirEkle(w.get(), hizmet, 1, 1000);
        satirEkle(w.get(), 0, 1, 200); // an income/expense line
        db::Dataset& rx = w->store().rx();
        rx.moveTo(1);
        rx.setValue(s("KALEMTIP"), 1);
        rx.setValue(s("TEVKIFAT"), 30);

        onayla(scm::kOnayEvet);
        w->tevkifatmenuitem->trigger();
        QCOMPARE(gorulen(), QStringList{s("onay:Stok Kartlarındaki Tevkifat Oranları Aynen Uygulansın mı?")});
        QVERIFY(w->tevkifatUygulandi);
        QCOMPARE(alan(rx, 0, "TEVKIFAT"), 50.0);
        QCOMPARE(alan(rx, 1, "TEVKIFAT"), 0.0);
        QCOMPARE(w->tevkifatmenuitem->text(), s("Uygulanan Tevkifatı İptal Et"));
        QVERIFY(w->store().toplamlar().tevkifatToplam > 0);
        DialogSeam::instance().clear();
        w->tevkifatmenuitem->trigger(); // off: no question, the rates stay
        QVERIFY(gorulen().isEmpty());
        QVERIFY(!w->tevkifatUygulandi);
        QCOMPARE(alan(rx, 0, "TEVKIFAT"), 50.0);
        QCOMPARE(w->tevkifatmenuitem->text(), s("Tevkifat Uygula"));
        onayla(scm::kOnayHayir);
        w->tevkifatmenuitem->trigger(); // on, the cards not asked again: the lines keep theirs
        QVERIFY(w->tevkifatUygulandi);
        QCOMPARE(alan(rx, 0, "TEVKIFAT"), 50.0);

        // The rate of one line: a stock line takes the typed rate, a cancel keeps it, an
        // income/expense line is refused.
        satiraGit(w.get(), 0);
        DialogSeam::instance().clear();
        cevap(scm::kKabul, s("12,5"), {}, scm::tur::sayi);
        w->evkifatOrannBelirle1->trigger();
        QCOMPARE(alan(rx, 0, "TEVKIFAT"), 12.5);
        QCOMPARE(DialogSeam::instance().shown().value(0).text, s("Tevkifat Oranı (%)"));
        cevap(scm::kRed, {}, {}, scm::tur::sayi);
        w->evkifatOrannBelirle1->trigger();
        QCOMPARE(alan(rx, 0, "TEVKIFAT"), 12.5);
        satiraGit(w.get(), 1);
        DialogSeam::instance().clear();
        w->evkifatOrannBelirle1->trigger();
        QCOMPARE(gorulen(), QStringList{s("hata2:Bir Stok Kartı Üzerinde Değilsiniz")});

        // The terminal: chosen, then "<Terminal Bağlantısı Yok>", then one deleted meanwhile.
        const qint64 t = ekle(o.c, "terminal", {{s("KOD"), s("P01")}, {s("ISIM"), s("Ayşe Çelik")}});
        cevap(scm::kKabul, {}, {1}, "sec");
        w->terminalbutonpanel->click();
        QCOMPARE(w->terminalId, t);
        QCOMPARE(w->terminalidmenuitem->text(), s("(P01) Ayşe Çelik [Terminal / Plasiyer Bağlantısı]"));
        QCOMPARE(w->terminallabel->text(), s("(P01) Ayşe Çelik"));
        cevap(scm::kKabul, {}, {0}, "sec");
        w->terminalidmenuitem->trigger();
        QCOMPARE(w->terminalId, 0);
        QCOMPARE(w->terminalidmenuitem->text(), s("Terminal / Plasiyer Bağlantısı [Yok]"));
        QCOMPARE(w->terminallabel->text(), QString());
        cevap(scm::kKabul, {}, {1}, "sec");
        w->terminalidmenuitem->trigger();
        cevap(scm::kRed, {}, {}, "sec");
        w->terminalidmenuitem->trigger(); // cancelled: kept
        QCOMPARE(w->terminalId, t);
        o.c.exec(s("DELETE FROM terminal WHERE ID=?"), {t});
        w->terminalGoster();
        QCOMPARE(w->terminalId, 0);
        QCOMPARE(w->terminalidmenuitem->text(), s("Terminal / Plasiyer Bağlantısı [Yok]"));

        // The movement special code of list 10.
        o.c.exec(s("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (10,'BLG',?)"), {s("Bölge")});
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("e1"), s("BLG")}}, {},
                                           QLatin1String(core::yerel::secim));
        w->ozelkodbutonpanel->click();
        QCOMPARE(w->harOzelKod, s("BLG"));
        QCOMPARE(w->ozelkodlabel->text(), s("(BLG) Bölge"));

        // The central bank's exchange rates through the messaging library.
        recording::calls().clear();
        w->MerkezBankasDvizKurlar1->trigger();
        QCOMPARE(recording::calls(), QStringList{s("VELT_MSG_ac_tcmbdovizkurlari()")});

        // The account button: a cancel keeps the account, a choice takes the card over.
        const qint64 diger = cari(o.c, s("DİĞER"));
        cevap(scm::kRed, {}, {}, "sec");
        w->a1Buton->click();
        QCOMPARE(w->cariId, o.cari);
        DialogSeam::instance().clear();
        cevap(scm::kKabul, s("DİĞER"), {0}, "sec");
        w->a1Buton->click();
        QVERIFY2(w->cariId == diger, qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->a1->text(), s("DİĞER"));
        w->setDegisiklikVar(false);
    }

    // The printed flag: each state asks its own question; the save stores the new state.
    void printedFlag()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.kayitli(s("UPDATE fatura SET YAZDIRILDI=1 WHERE ID=?"));
        QVERIFY(w);
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırıldı"));
        onayla(scm::kOnayHayir);
        w->yazdirildipanel->click();
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırıldı"));
        onayla(scm::kOnayEvet);
        w->yazdirildipanel->click();
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırılmadı"));
        const QString soru = s("onay:Evrak Yazdırıldı olarak işaretli, bu pozisyonu değiştirmek istiyor musunuz?");
        QCOMPARE(gorulen(), (QStringList{soru, soru}));
        DialogSeam::instance().clear();
        onayla(scm::kOnayHayir);
        w->yazdirildipanel->click();
        QCOMPARE(gorulen(), QStringList{s("onay:Evrak Yazdırılmadı olarak işaretli, bu pozisyonu değiştirmek istiyor musunuz?")});
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT YAZDIRILDI FROM fatura WHERE ID=?"), {w->faturaId}).toInt(), 0);
        // A new document starts unprinted.
        w->yeniEvrakAc(s("F2"), false, QDate::currentDate());
        QCOMPARE(w->yazdirildipanel->text(), s("Evrak Yazdırılmadı"));
    }

    // A locked document refuses the options and tools that change it; a merged invoice's warehouse cannot
    // be changed by the button, F2, Enter or Ctrl+D.
    void lockedAndMerged()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.kayitli(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"));
        QVERIFY(w);
        satiraGit(w.get(), 0);
        const double oran = alan(w->store().rx(), 0, "TEVKIFAT");
        for (QAction* a : {w->tevkifatmenuitem, w->evkifatOrannBelirle1, w->terminalidmenuitem}) {
            DialogSeam::instance().clear();
            a->trigger();
            QVERIFY2(gorulen() == QStringList{kKilit}, qPrintable(a->text() + u' ' + gorulen().join(u'|')));
        }
        DialogSeam::instance().clear();
        w->ozelkodbutonpanel->click();
        QCOMPARE(gorulen(), QStringList{kKilit});
        QVERIFY(!w->tevkifatUygulandi);
        QCOMPARE(alan(w->store().rx(), 0, "TEVKIFAT"), oran);
        // The price, discount and campaign tools change the lines: refused before anything is
        // asked, the lines, "Cari İsk.(%)" 12,5 and the change mark as they were.
        core::sayiAlaniYaz(w->i1, 12.5);
        w->setDegisiklikVar(false);
        for (QAction* a : {w->FiyatlarFiyatListesindenAl1, w->skontolarFiyataYanst1, w->CariskontoyuKalemskontoyaTa1,
                           w->utarKampanyalarnUygula1}) {
            DialogSeam::instance().clear();
            a->trigger();
            QVERIFY2(gorulen() == QStringList{kKilit}, qPrintable(a->text() + u' ' + gorulen().join(u'|')));
            QCOMPARE(w->store().rx().recordCount(), 1);
            QCOMPARE(alan(w->store().rx(), 0, "FIYAT2"), 10.0);
            QCOMPARE(alan(w->store().rx(), 0, "KI1"), 0.0);
            QCOMPARE(core::sayiAlaniDegeri(w->i1), 12.5);
            QVERIFY(!w->degisiklikVar());
        }

        std::unique_ptr<Tfaturafrm> m = o.kayitli({}, true);
        QVERIFY(m && m->topluFatura);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        const QString red = s("hata:Birleştirilmiş irsaliye faturalarında depo değiştiremezsiniz. İrsaliyelerin hareket "
                              "depoları geçerli olacaktır");
        m->dedit1Buton->trigger();
        m->dedit1->setFocus();
        QTest::keyClick(m->dedit1, Qt::Key_F2);
        QTest::keyClick(m->dedit1, Qt::Key_Return);
        QTest::keyClick(m.get(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(gorulen(), (QStringList{red, red, red, red}));
        QCOMPARE(m->depoId, 0);
        QCOMPARE(m->dedit2->text(), s("<Birden Fazla Depo>"));

        // An ordinary invoice: Enter picks the warehouse and moves on to the special code.
        std::unique_ptr<Tfaturafrm> d = o.kayitli({});
        QVERIFY(d);
        const qint64 yedek = faturaornek::depo(o.c, s("YEDEK"));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->dedit1->setFocus();
        cevap(scm::kKabul, s("YEDEK"), {0}, "sec");
        QTest::keyClick(d->dedit1, Qt::Key_Return);
        QCOMPARE(d->depoId, yedek);
        QCOMPARE(d->dedit1->text(), s("YEDEK"));
        QVERIFY(d->c6->hasFocus() || d->c6->isAncestorOf(QApplication::focusWidget()));
        d->setDegisiklikVar(false);
    }
    // The amount campaigns applied to an invoice, as one table: the band, the dates, the free
    // goods of the modes, the choice of some lines, applying again, nothing fitting.
    void campaigns()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 cay = stok(o.c, s("ÇAY"));
        const qint64 bardak = stok(o.c, s("BARDAK"));
        o.c.exec(s("UPDATE stoktanim SET FIYAT1=45, KDVYUZDE=20, ISKONTO3=5 WHERE ID=?"), {bardak});
        o.c.exec(s("UPDATE chtanim SET FIYATKRITERI=0, ISKONTO3VAR=1 WHERE ID=?"), {o.cari});
        const QDate bugun = QDate::currentDate();
        // A kind-4 campaign named `ad` with one band line on BARDAK; the band line's ID.
        const auto kampanya = [&](const QString& ad, int sekil, double min, double max, const QVariantList& isk,
                                  const QDate& ilk = {}, const QDate& son = {}) {
            const qint64 k = ekle(o.c, "kampanyatanim",
                                  {{s("KOD"), ad}, {s("ISIM"), ad}, {s("AKTIF"), 1}, {s("TARIHSECIM"), ilk.isValid() ? 1 : 0},
                                   {s("ILKTARIH"), ilk.isValid() ? QVariant(QDateTime(ilk, QTime(0, 0))) : QVariant()},
                                   {s("SONTARIH"), son.isValid() ? QVariant(QDateTime(son, QTime(0, 0))) : QVariant()},
                                   {s("KAMPANYATIP"), 3}, {s("K4TOPLAMKRITERI"), 0}, {s("K4STOKSECIM"), 0},
                                   {s("K4ISKONTOUYGULAMASEKLI"), sekil}});
            return ekle(o.c, "kampanyatanimkalem",
                        {{s("KAMPANYAID"), k}, {s("TIP"), 7}, {s("STOKID"), bardak}, {s("MINTUTAR"), min},
                         {s("MAXTUTAR"), max}, {s("ISKONTO1"), isk.value(0, -1)}, {s("ISKONTO2"), isk.value(1, -1)},
                         {s("ISKONTO3"), isk.value(2, -1)}});
        };
        struct Durum {
            const char* ad;
            std::function<void()> kur;
            qint64 urun;            // the document's one line: 10 of it at 100 (or 200)
            double fiyat;
            QList<int> secilen;     // picker rows; empty: nothing offered
            int kacKez;             // applications
            QStringList satirlar;   // "MIKTAR FIYAT KI1/KI2/KI3" of the free-goods lines
        };
        const QList<Durum> durumlar{
            {"band 1000 <= B < 2000 accepts 1000", [&] { kampanya(s("A"), 1, 1000, 2000, {10}); }, cay, 100, {0}, 1,
             {s("2 0 0/0/5")}},
            {"and refuses 2000", [&] { kampanya(s("A"), 1, 1000, 2000, {10}); }, cay, 200, {}, 1, {}},
            {"dated outside today: never offered",
             [&] { kampanya(s("A"), 1, -1, -1, {10}, bugun.addDays(-10), bugun.addDays(-1)); }, cay, 100, {}, 1, {}},
            {"mode 3: D 190, 4 zero-priced units", [&] { kampanya(s("A"), 3, -1, -1, {10, 10}); }, bardak, 100, {0}, 1,
             {s("4 0 0/0/5")}},
            {"mode 6: D 200, 4 units at 45 with 100 % where set", [&] { kampanya(s("A"), 6, -1, -1, {10, 10, -1}); },
             bardak, 100, {0}, 1, {s("4 45 100/100/5")}},
            {"two of three chosen: exactly those",
             [&] {
                 kampanya(s("A"), 1, -1, -1, {10});
                 kampanya(s("B"), 1, -1, -1, {20});
                 kampanya(s("C"), 1, -1, -1, {30});
             },
             cay, 100, {0, 2}, 1, {s("2 0 0/0/5"), s("6 0 0/0/5")}},
            {"applied again: replaced, not doubled", [&] { kampanya(s("A"), 1, -1, -1, {10}); }, cay, 100, {0}, 2,
             {s("2 0 0/0/5")}},
            {"only discount-mode lines: nothing fits", [&] { kampanya(s("A"), 0, -1, -1, {10}); }, cay, 100, {}, 1, {}},
        };
        for (const Durum& d : durumlar) {
            o.c.exec(s("DELETE FROM kampanyatanimkalem"));
            o.c.exec(s("DELETE FROM kampanyatanim"));
            d.kur();
            std::unique_ptr<Tfaturafrm> w = o.yeni();
            satirEkle(w.get(), d.urun, 10, d.fiyat);
            for (int i = 0; i < d.kacKez; ++i) {
                DialogSeam::instance().clear();
                if (!d.secilen.isEmpty())
                    cevap(scm::kKabul, {}, d.secilen, "sec");
                w->utarKampanyalarnUygula1->trigger();
            }
            const bool bulunamadi = gorulen().contains(s("hata:Evrağınıza Uygun Kampanya Bulunamadı"));
            QVERIFY2(bulunamadi == d.secilen.isEmpty(), qPrintable(QLatin1String(d.ad) + u' ' + gorulen().join(u'|')));
            QStringList satirlar;
            const db::Dataset& rx = w->store().rx();
            for (int r = 1; r < rx.recordCount(); ++r) {
                QVERIFY2(alan(rx, r, "KAMPANYATIP") == 7 && alan(rx, r, "KAMPANYAID") > 0, d.ad);
                QVERIFY2(alan(rx, r, "ID") == r + 1 && alan(rx, r, "KDVYUZDE") == 20, d.ad);
                satirlar << s("%1 %2 %3/%4/%5")
                                .arg(alan(rx, r, "MIKTAR"))
                                .arg(alan(rx, r, "FIYAT"))
                                .arg(alan(rx, r, "KI1"))
                                .arg(alan(rx, r, "KI2"))
                                .arg(alan(rx, r, "KI3"));
            }
            QVERIFY2(satirlar == d.satirlar, qPrintable(QLatin1String(d.ad) + u' ' + satirlar.join(u'|')));
            QVERIFY2(w->r1->text().isEmpty(), d.ad); // the editor emptied
            w->setDegisiklikVar(false);
        }
    }

    // A line typed as 1 × 449,96 reaches a 10 % band: 44,996 free buys 2 units at 15 (floored
    // before any rounding), and the save through the window stores them.
    void campaignFreeUnitsFlooredUnrounded()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = o.kupaKampanyasi();
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(satirYaz(w.get(), "ÇAY", "1", "449,96"));
        QCOMPARE(alan(w->store().rx(), 0, "TUTAR"), 449.96);
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(alan(rx, 1, "STOKID"), double(kupa));
        QCOMPARE(alan(rx, 1, "MIKTAR"), 2.0);
        QCOMPARE(alan(rx, 1, "FIYAT"), 0.0);
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_kampanya_kupa"));
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT CIKANMIKTAR FROM stokhareket WHERE FATURAID=? AND STOKID=?"), {w->faturaId, kupa})
                     .toDouble(),
                 2.0);
    }

    // Three lines typed "292,08", "461,78" and "246,14" make 1.000,00, which a band starting at
    // 1.000 takes and a band ending below 1.000 does not (their sum in binary falls a hair
    // short). 10 % of 1.000 buys 6 KUPA at 15; saved through the window and read back.
    void campaignBandAtTypedTotal_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("uyar");
        QTest::newRow("band from 1.000 reached") << 1000.0 << 2000.0 << true;
        QTest::newRow("band up to 1.000 left") << -1.0 << 1000.0 << false;
    }
    void campaignBandAtTypedTotal()
    {
        using namespace faturaornek;
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, uyar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = o.kupaKampanyasi();
        o.c.exec(s("UPDATE kampanyatanimkalem SET MINTUTAR=?,MAXTUTAR=?"), {min, max});
        stok(o.c, s("ÜZÜM"));
        stok(o.c, s("ÇÖREK"));
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(satirYaz(w.get(), "ÇAY", "1", "292,08"));
        QVERIFY(satirYaz(w.get(), "ÜZÜM", "1", "461,78"));
        QVERIFY(satirYaz(w.get(), "ÇÖREK", "1", "246,14"));
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 3);
        DialogSeam::instance().clear();
        if (uyar)
            cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        QVERIFY2(gorulen().contains(s("hata:Evrağınıza Uygun Kampanya Bulunamadı")) != uyar,
                 qPrintable(gorulen().join(u'|')));
        QCOMPARE(rx.recordCount(), uyar ? 4 : 3);
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const db::Dataset d =
            o.c.query(s("SELECT COUNT(*),SUM(CIKANMIKTAR) FROM stokhareket WHERE FATURAID=? AND STOKID=?"), {w->faturaId, kupa});
        QCOMPARE(db::Dataset::toInteger(d.valueAt(0, 0)), uyar ? 1 : 0);
        QCOMPARE(db::Dataset::toNumber(d.valueAt(0, 1)), uyar ? 6.0 : 0.0);
    }

    // A saved invoice opened again holds its free goods as ordinary lines: applying the
    // campaign once more replaces them rather than giving them twice. 1 × "1.234,50" at 10 %
    // buys 8 units at 15; saved through the window each time and read back.
    void campaignAppliedAgainAfterReopen()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = o.kupaKampanyasi();
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(satirYaz(w.get(), "ÇAY", "1", "1.234,50"));
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        QCOMPARE(w->store().rx().recordCount(), 2);
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        w.reset();
        const QString kupalar = s("SELECT COUNT(*),SUM(CIKANMIKTAR) FROM stokhareket WHERE FATURAID=? AND STOKID=?");
        for (int kez = 0; kez < 2; ++kez) {
            Tfaturafrm w2(o.c);
            QVERIFY(w2.evrakAc(id, false, 0));
            QCOMPARE(w2.store().rx().recordCount(), 2);
            DialogSeam::instance().clear();
            cevap(scm::kKabul, {}, {0}, "sec");
            w2.utarKampanyalarnUygula1->trigger();
            const db::Dataset& rx = w2.store().rx();
            QVERIFY2(rx.recordCount() == 2, qPrintable(gorulen().join(u'|')));
            QCOMPARE(alan(rx, 1, "STOKID"), double(kupa));
            QCOMPARE(alan(rx, 1, "MIKTAR"), 8.0);
            QCOMPARE(alan(rx, 1, "KAMPANYATIP"), 7.0);
            DialogSeam::instance().clear();
            QVERIFY2(w2.duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
            const db::Dataset d = o.c.query(kupalar, {id, kupa});
            QCOMPARE(db::Dataset::toInteger(d.valueAt(0, 0)), 1);
            QCOMPARE(db::Dataset::toNumber(d.valueAt(0, 1)), 8.0);
            QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}).toLongLong(), 2);
        }
    }

    // The free goods moved back into the entry and committed stay the campaign's line: applying
    // the campaign again replaces them instead of giving them twice, whether the clerk kept the
    // quantity or typed another. Committed as another product they are an ordinary line the
    // campaign keeps. Saved through the window and read back.
    void movedFreeGoodsStayTheCampaigns_data()
    {
        QTest::addColumn<QString>("miktar");  // typed into the moved line's quantity; empty: kept
        QTest::addColumn<bool>("baskaUrun"); // the moved line committed as ÇAY instead
        QTest::newRow("committed as it was") << QString() << false;
        QTest::newRow("quantity typed again") << s("12,5") << false;
        QTest::newRow("changed to another product") << s("3") << true;
    }
    void movedFreeGoodsStayTheCampaigns()
    {
        using namespace faturaornek;
        QFETCH(QString, miktar);
        QFETCH(bool, baskaUrun);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = o.kupaKampanyasi();
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(satirYaz(w.get(), "ÇAY", "1", "1.234,50"));
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        satiraGit(w.get(), 1);
        QVERIFY(w->kdatClick());
        QCOMPARE(w->r1->text(), s("KUPA"));
        if (baskaUrun) {
            w->r1->clear();
            QTest::keyClicks(w->r1, s("ÇAY"));
            QTest::keyClick(w->r1, Qt::Key_Return);
            w->r9->clear();
            QTest::keyClicks(w->r9, s("7,5"));
        }
        if (!miktar.isEmpty()) {
            w->r8->clear();
            QTest::keyClicks(w->r8, miktar);
        }
        DialogSeam::instance().clear();
        // A zero price is asked about; ÇAY at another price than the first line's is asked whether
        // to change that one ("Hayır": a line of its own).
        onayla(baskaUrun ? scm::kOnayHayir : scm::kOnayEvet);
        QVERIFY2(w->kalemEkle(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(rx.recordCount(), 2);
        DialogSeam::instance().clear();
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        // 10 % of the goods total at 15 each: 1.234,50 buys 8; with 3 ÇAY at 7,5 more, 1.257 buys 8.
        QVERIFY2(rx.recordCount() == (baskaUrun ? 3 : 2), qPrintable(gorulen().join(u'|')));
        const int bedava = rx.recordCount() - 1;
        QCOMPARE(alan(rx, bedava, "STOKID"), double(kupa));
        QCOMPARE(alan(rx, bedava, "MIKTAR"), 8.0);
        QCOMPARE(alan(rx, bedava, "KAMPANYATIP"), 7.0);
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const db::Dataset d =
            o.c.query(s("SELECT COUNT(*),SUM(CIKANMIKTAR) FROM stokhareket WHERE FATURAID=? AND STOKID=?"), {w->faturaId, kupa});
        QCOMPARE(db::Dataset::toInteger(d.valueAt(0, 0)), 1);
        QCOMPARE(db::Dataset::toNumber(d.valueAt(0, 1)), 8.0);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {w->faturaId}).toLongLong(),
                 baskaUrun ? 3 : 2);
    }

    // The product of a campaign typed in by hand after the campaign gave it free is a line of its
    // own: merged into the free goods, it went when the campaign was applied again. So also on a
    // saved invoice opened again, whose free goods come back as ordinary stored lines. Saved
    // through the window and read back.
    void enteredLineStaysApartFromFreeGoods_data()
    {
        QTest::addColumn<bool>("yenidenAcilir");
        QTest::newRow("in the window that applied it") << false;
        QTest::newRow("saved and opened again") << true;
    }
    void enteredLineStaysApartFromFreeGoods()
    {
        using namespace faturaornek;
        QFETCH(bool, yenidenAcilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = o.kupaKampanyasi();
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto yaz = [&](const char* kod, const char* miktar, const char* fiyat) { return satirYaz(w.get(), kod, miktar, fiyat); };
        QVERIFY(yaz("ÇAY", "1", "450"));
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        QCOMPARE(w->store().rx().recordCount(), 2);
        DialogSeam::instance().clear();
        if (yenidenAcilir) {
            QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
            const qint64 id = w->faturaId;
            w = std::make_unique<Tfaturafrm>(o.c);
            QVERIFY(w->evrakAc(id, false, 0));
            w->goster();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            DialogSeam::instance().clear();
        }
        const db::Dataset& rx = w->store().rx();
        onayla(scm::kOnayEvet); // "Fiyatsız kalem kaydediyorsunuz. Devam edilsin mi?"
        QVERIFY(yaz("KUPA", "2", "0"));
        QCOMPARE(rx.recordCount(), 3);
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        QCOMPARE(rx.recordCount(), 3);
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const db::Dataset d = o.c.query(s("SELECT CIKANMIKTAR FROM stokhareket WHERE FATURAID=? AND STOKID=? ORDER BY SIRA"),
                                        {w->faturaId, kupa});
        QStringList miktarlar;
        for (int r = 0; r < d.recordCount(); ++r)
            miktarlar << QString::number(db::Dataset::toNumber(d.valueAt(r, 0)));
        QCOMPARE(miktarlar, (QStringList{"2", "3"}));
    }

    // A line moved into the editor and not committed yet: the campaigns refuse with the reason
    // (they found the bands without it, and their emptied editor lost it); committed, the
    // campaigns run and the save stores every line.
    void campaignsWaitForAMovedLine()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        stok(o.c, s("ÇAY"));
        stok(o.c, s("TUZ"));
        const qint64 kupa = stok(o.c, s("KUPA"));
        o.c.exec(s("UPDATE stoktanim SET FIYAT1=15, KDVYUZDE=20 WHERE ID=?"), {kupa});
        o.c.exec(s("UPDATE chtanim SET FIYATKRITERI=0 WHERE ID=?"), {o.cari});
        const qint64 k = ekle(o.c, "kampanyatanim",
                              {{s("KOD"), s("KUPA")}, {s("ISIM"), s("Kupa kampanyası")}, {s("AKTIF"), 1}, {s("TARIHSECIM"), 0},
                               {s("KAMPANYATIP"), 3}, {s("K4TOPLAMKRITERI"), 0}, {s("K4STOKSECIM"), 0},
                               {s("K4ISKONTOUYGULAMASEKLI"), 1}});
        ekle(o.c, "kampanyatanimkalem",
             {{s("KAMPANYAID"), k}, {s("TIP"), 7}, {s("STOKID"), kupa}, {s("MINTUTAR"), -1}, {s("MAXTUTAR"), -1},
              {s("ISKONTO1"), 10}, {s("ISKONTO2"), -1}, {s("ISKONTO3"), -1}});
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const auto& [kod, fiyat] : {std::pair{"ÇAY", "300"}, std::pair{"TUZ", "150"}})
            QVERIFY(satirYaz(w.get(), kod, "1", fiyat));
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(0, 0));
        QVERIFY(w->kdatClick());
        DialogSeam::instance().clear();
        w->utarKampanyalarnUygula1->trigger();
        QVERIFY2(gorulen().contains(s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile "
                                      "kaydedin.")),
                 qPrintable(gorulen().join(u'|')));
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(w->r9->text(), s("300"));
        QVERIFY(w->kalemEkle());
        cevap(scm::kKabul, {}, {0}, "sec");
        w->utarKampanyalarnUygula1->trigger();
        QCOMPARE(rx.recordCount(), 3);
        QCOMPARE(alan(rx, 2, "MIKTAR"), 3.0); // 10 % of 450 buys 3 at 15
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {w->faturaId}).toLongLong(), 3);
    }

    // A line moved into the editor is out of rx: the three price and discount tools refuse with
    // the reason and change nothing (before, "Cari İsk.(%)" 12,5 was folded into the other line
    // and cleared, and the moved line came back without it: 187,50 instead of 175,00). Without
    // lines the discount tools keep the typed discounts. Committed, the fold gives both lines
    // 87,50 and the save stores 175,00.
    void priceToolsWaitForAMovedLine()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        stok(o.c, s("ÇAY"));
        stok(o.c, s("TUZ"));
        o.c.exec(s("UPDATE stoktanim SET KDVYUZDE=0"));
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->i1->setFocus();
        w->i1->selectAll();
        QTest::keyClicks(w->i1, s("12,5"));
        QTest::keyClick(w->i1, Qt::Key_Return);
        const QString bos = s("hata2:Giriş Seçilmedi ya da Liste Boş");
        for (QAction* arac : {w->skontolarFiyataYanst1, w->CariskontoyuKalemskontoyaTa1}) {
            DialogSeam::instance().clear();
            arac->trigger();
            QCOMPARE(gorulen(), QStringList{bos});
            QCOMPARE(core::sayiAlaniDegeri(w->i1), 12.5);
        }
        for (const char* kod : {"ÇAY", "TUZ"})
            QVERIFY(satirYaz(w.get(), kod, "1", "100"));
        const db::Dataset& rx = w->store().rx();
        QCOMPARE(w->genelToplam(), 175.0);
        satiraGit(w.get(), 0);
        QVERIFY(w->kdatClick());
        QCOMPARE(rx.recordCount(), 1);
        const QString bekliyor =
            s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.");
        for (QAction* arac : {w->skontolarFiyataYanst1, w->CariskontoyuKalemskontoyaTa1, w->FiyatlarFiyatListesindenAl1}) {
            DialogSeam::instance().clear();
            arac->trigger();
            QVERIFY2(gorulen() == QStringList{bekliyor}, qPrintable(arac->text() + u':' + gorulen().join(u'|')));
            QCOMPARE(core::sayiAlaniDegeri(w->i1), 12.5);
            QCOMPARE(alan(rx, 0, "FIYAT2"), 100.0);
            QCOMPARE(alan(rx, 0, "KI1"), 0.0);
        }
        QVERIFY(w->kalemEkle());
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(w->genelToplam(), 175.0);

        DialogSeam::instance().clear();
        cevap(scm::kKabul, s("10000"), {}, scm::tur::coklusecim);
        onayla(scm::kOnayEvet);
        w->skontolarFiyataYanst1->trigger();
        QCOMPARE(gorulen().last(), s("bilgi2:İskonto Değerleri Fiyatlara Yansıtıldı"));
        for (int r = 0; r < 2; ++r)
            QCOMPARE(alan(rx, r, "FIYAT2"), 87.5);
        QCOMPARE(core::sayiAlaniDegeri(w->i1), 0.0);
        QCOMPARE(w->genelToplam(), 175.0);
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {w->faturaId}).toDouble(), 175.0);
        QCOMPARE(o.c.scalar(s("SELECT SUM(FIYAT) FROM stokhareket WHERE FATURAID=?"), {w->faturaId}).toDouble(), 175.0);
    }

    // The price and discount tools through the window: the questions, the picker, the counts.
    void priceAndDiscountTools()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 cay = stok(o.c, s("ÇAY")), seker = stok(o.c, s("ÜZÜM"));
        o.c.exec(s("UPDATE stoktanim SET FIYAT2=12 WHERE ID=?"), {cay});
        o.c.exec(s("DELETE FROM fiyatliste"));
        const qint64 liste = ekle(o.c, "fiyatliste", {{s("KOD"), s("TOPTAN")}, {s("ISIM"), s("Toptan")}, {s("AKTIF"), 1}});
        ekle(o.c, "fiyatlistekalem", {{s("FIYATLISTEID"), liste}, {s("STOKID"), cay}, {s("FIYAT"), 15}, {s("ONCELIK"), 1}});
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        satirEkle(w.get(), cay, 2, 10);
        satirEkle(w.get(), cay, 3, 10);
        satirEkle(w.get(), seker, 1, 10);
        db::Dataset& rx = w->store().rx();

        cevap(scm::kKabul, {}, {PriceTools::listeSecenegi}, scm::tur::teklisecim);
        cevap(scm::kKabul, {}, {0}, "sec");
        w->FiyatlarFiyatListesindenAl1->trigger();
        QCOMPARE(gorulen().last(), s("bilgi2:2 Üründe Fiyat Değişikliği Yapıldı"));
        QCOMPARE(alan(rx, 1, "FIYAT"), 15.0);
        QCOMPARE(alan(rx, 2, "FIYAT"), 10.0);
        QCOMPARE(w->store().toplamlar().malToplami, 85.0);
        DialogSeam::instance().clear();
        cevap(scm::kKabul, {}, {1}, scm::tur::teklisecim);
        onayla(scm::kOnayHayir);
        w->FiyatlarFiyatListesindenAl1->trigger();
        QCOMPARE(gorulen().last(), s("onay:Ürünlerin Fiyatları Değiştirilsin mi?"));
        QCOMPARE(alan(rx, 0, "FIYAT"), 15.0);
        cevap(scm::kKabul, {}, {1}, scm::tur::teklisecim);
        onayla(scm::kOnayEvet);
        w->FiyatlarFiyatListesindenAl1->trigger();
        QCOMPARE(gorulen().last(), s("bilgi2:2 Üründe Fiyat Değişikliği Yapıldı"));
        QCOMPARE(alan(rx, 0, "FIYAT"), 12.0);
        QCOMPARE(alan(rx, 2, "FIYAT"), 0.0);
        cevap(scm::kKabul, {}, {PriceTools::listeSecenegi}, scm::tur::teklisecim);
        cevap(scm::kRed, {}, {}, "sec");
        w->FiyatlarFiyatListesindenAl1->trigger();
        QCOMPARE(gorulen().last(), s("bilgi2:Hiçbir Fiyat Değeri Bulunamadı"));

        // "Cari İskonto 1" 10 and "Kalem İskonto 1" 10 folded into 100: 81, both cleared.
        rx.moveTo(0);
        for (const auto& [k, v] : QList<QPair<const char*, double>>{{"FIYAT", 100}, {"FIYAT2", 100}, {"KI1", 10}})
            rx.setValue(QLatin1String(k), v);
        w->i1->setText(s("10"));
        w->i2->setText(s("5"));
        DialogSeam::instance().clear();
        cevap(scm::kKabul, s("10100"), {}, scm::tur::coklusecim);
        onayla(scm::kOnayEvet);
        w->skontolarFiyataYanst1->trigger();
        QCOMPARE(alan(rx, 0, "FIYAT"), 81.0);
        QCOMPARE(alan(rx, 0, "KI1"), 0.0);
        QCOMPARE(alan(rx, 2, "FIYAT"), 0.0); // no price: left as it was
        QCOMPARE(core::sayiAlaniDegeri(w->i1), 0.0);
        QCOMPARE(core::sayiAlaniDegeri(w->i2), 5.0);
        QCOMPARE(gorulen().last(), s("bilgi2:İskonto Değerleri Fiyatlara Yansıtıldı"));

        // "Cari İskonto 2" 5 into "Kalem İskonto 3" of every line.
        DialogSeam::instance().clear();
        cevap(scm::kKabul, {}, {1}, scm::tur::teklisecim);
        cevap(scm::kKabul, {}, {2}, scm::tur::teklisecim);
        onayla(scm::kOnayEvet);
        w->CariskontoyuKalemskontoyaTa1->trigger();
        QCOMPARE(gorulen().last(),
                 s("onay:Cari İskonto 2 Değeri (%5) kalemlere İskonto 3 olarak yansıtılacak, onaylıyor musunuz?"));
        for (int r = 0; r < rx.recordCount(); ++r)
            QCOMPARE(alan(rx, r, "KI3"), 5.0);
        QCOMPARE(core::sayiAlaniDegeri(w->i2), 0.0);
        w->setDegisiklikVar(false);
    }

    // A card or list price is a price of the card's base unit: a line entered in boxes gets it
    // times its box, so the line keeps quantity × price = amount, and the invoice saved and opened
    // again keeps its amount (before, the box price became the piece price and the reopened line
    // fell to 2 boxes × 7,50).
    void cardPriceOnBoxLine_data()
    {
        QTest::addColumn<int>("secim");
        QTest::addColumn<QString>("bilgi"); // a card counts once, a list each line
        QTest::newRow("card price Fiyat 3") << 2 << s("bilgi2:1 Üründe Fiyat Değişikliği Yapıldı");
        QTest::newRow("price list") << int(PriceTools::listeSecenegi) << s("bilgi2:2 Üründe Fiyat Değişikliği Yapıldı");
    }
    void cardPriceOnBoxLine()
    {
        QFETCH(int, secim);
        QFETCH(QString, bilgi);
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 cay = stok(o.c, s("ÇAY"));
        o.c.exec(s("UPDATE stoktanim SET FIYAT3=7.5, KDVYUZDE=10, BIRIM2KULLANILIYOR=1, BIRIM2='KOLİ', BIRIM2CARPAN=12 "
                   "WHERE ID=?"), {cay});
        o.c.exec(s("DELETE FROM fiyatliste"));
        const qint64 liste = ekle(o.c, "fiyatliste", {{s("KOD"), s("TOPTAN")}, {s("ISIM"), s("Toptan")}, {s("AKTIF"), 1}});
        ekle(o.c, "fiyatlistekalem", {{s("FIYATLISTEID"), liste}, {s("STOKID"), cay}, {s("FIYAT"), 7.5}, {s("ONCELIK"), 1}});
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->stokKartiniYukle(cay));
        w->r3->setCurrentIndex(1); // KOLİ
        w->r8->setText(s("2"));
        w->r9->setText(s("60"));
        w->r10->setText(s("120"));
        QVERIFY(w->kalemEkle());
        QVERIFY(w->stokKartiniYukle(cay)); // and 5 pieces
        w->r8->setText(s("5"));
        w->r9->setText(s("5"));
        w->r10->setText(s("25"));
        QVERIFY(w->kalemEkle());
        db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);

        DialogSeam::instance().clear();
        cevap(scm::kKabul, {}, {secim}, scm::tur::teklisecim);
        if (secim == PriceTools::listeSecenegi)
            cevap(scm::kKabul, {}, {0}, "sec");
        else
            onayla(scm::kOnayEvet);
        w->FiyatlarFiyatListesindenAl1->trigger();
        QCOMPARE(gorulen().last(), bilgi);
        const QList<QList<double>> beklenen{{24, 7.5, 2, 90, 180}, {5, 7.5, 5, 7.5, 37.5}};
        const auto satirlar = [&](const db::Dataset& d, const QStringList& alanlar) {
            QList<QList<double>> l;
            for (int r = 0; r < d.recordCount(); ++r) {
                QList<double> satir;
                for (const QString& a : alanlar)
                    satir << db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(a)));
                l << satir;
            }
            return l;
        };
        const QStringList rxAlanlari{s("MIKTAR"), s("FIYAT"), s("MIKTAR2"), s("FIYAT2"), s("TUTAR")};
        QCOMPARE(satirlar(rx, rxAlanlari), beklenen);
        QCOMPARE(w->store().toplamlar().malToplami, 217.5);

        w->f1->setText(s("FF000200"));
        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->faturaId;
        const QString sql = s("SELECT MIKTAR,FATURAFIYAT,MIKTAR2,FATURAFIYAT2,FIYATxMIKTAR FROM stokhareket "
                              "WHERE FATURAID=? ORDER BY SIRA");
        QCOMPARE(satirlar(o.c.query(sql, {id}), {s("MIKTAR"), s("FATURAFIYAT"), s("MIKTAR2"), s("FATURAFIYAT2"),
                                                  s("FIYATxMIKTAR")}),
                 beklenen);
        const double toplam = o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {id}).toDouble();
        QCOMPARE(toplam, 239.25);

        // Opened again and saved: the same lines and total.
        std::unique_ptr<Tfaturafrm> k = std::make_unique<Tfaturafrm>(o.c);
        QVERIFY(k->evrakAc(id, false, 0));
        QCOMPARE(satirlar(k->store().rx(), rxAlanlari), beklenen);
        k->setDegisiklikVar(true);
        DialogSeam::instance().clear();
        QVERIFY2(k->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {id}).toDouble(), toplam);
        w->setDegisiklikVar(false);
        k->setDegisiklikVar(false);
    }

    // A deposit line takes no document discount, so folding "Cari İskonto 1" into the prices
    // leaves its price and amount: the total stays what it was, also as saved.
    void discountsIntoPricesKeepDeposits()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 cay = stok(o.c, s("ÇAY")), kasa = stok(o.c, s("KASA"));
        o.c.exec(s("UPDATE stoktanim SET KDVYUZDE=18 WHERE ID=?"), {cay});
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto yaz = [](QLineEdit* e, const char* metin) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, s(metin));
        };
        const auto kaydet = [&] {
            w->r10->setFocus();
            QTest::keyClick(w->r10, Qt::Key_Return);
        };
        QVERIFY(w->stokKartiniYukle(cay));
        yaz(w->r8, "2");
        yaz(w->r9, "50");
        kaydet();
        w->kalemAlaniSec(2); // a deposit crate with the goods
        QVERIFY(w->stokKartiniYukle(kasa));
        yaz(w->r8, "2");
        yaz(w->r9, "5");
        kaydet();
        db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(alan(rx, 1, "KALEMTIP"), double(DepozitoKalemi));
        yaz(w->i1, "10");
        QTest::keyClick(w->i1, Qt::Key_Return);
        QCOMPARE(w->genelToplam(), 116.2); // 100 less 10 % plus 18 % VAT, and the crates' 10,00

        DialogSeam::instance().clear();
        cevap(scm::kKabul, s("10000"), {}, scm::tur::coklusecim);
        onayla(scm::kOnayEvet);
        w->skontolarFiyataYanst1->trigger();
        QCOMPARE(alan(rx, 0, "FIYAT2"), 45.0);
        QCOMPARE(alan(rx, 1, "FIYAT2"), 5.0);
        QCOMPARE(alan(rx, 1, "TUTAR"), 10.0);
        QCOMPARE(core::sayiAlaniDegeri(w->i1), 0.0);
        QCOMPARE(w->genelToplam(), 116.2);
        QCOMPARE(w->toplamPaneli->deger(s("wdep"))->text(), s("10,00"));

        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {w->faturaId}).toDouble(), 116.2);
        QCOMPARE(o.c.scalar(s("SELECT CAST(TUTAR AS float) FROM stokhareket WHERE FATURAID=? AND DEPOZITO=1"), {w->faturaId})
                     .toDouble(),
                 10.0);
    }

    // "Cari İskontoyu Kalem İskontoya Taşı" gives the goods the discount and leaves the deposit
    // line without one, as its total has none: the total stays, also as saved.
    void accountDiscountIntoLinesKeepsDeposits()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 cay = stok(o.c, s("ÇAY")), kasa = stok(o.c, s("KASA"));
        o.c.exec(s("UPDATE stoktanim SET KDVYUZDE=18 WHERE ID=?"), {cay});
        std::unique_ptr<Tfaturafrm> w = o.yeni();
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const auto yaz = [](QLineEdit* e, const char* metin) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, s(metin));
        };
        const auto kaydet = [&] {
            w->r10->setFocus();
            QTest::keyClick(w->r10, Qt::Key_Return);
        };
        QVERIFY(w->stokKartiniYukle(cay));
        yaz(w->r8, "2");
        yaz(w->r9, "50");
        kaydet();
        w->kalemAlaniSec(2);
        QVERIFY(w->stokKartiniYukle(kasa));
        yaz(w->r8, "2");
        yaz(w->r9, "5");
        kaydet();
        db::Dataset& rx = w->store().rx();
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(alan(rx, 1, "KALEMTIP"), double(DepozitoKalemi));
        yaz(w->i1, "12,5");
        QTest::keyClick(w->i1, Qt::Key_Return);
        const double toplam = w->genelToplam();

        DialogSeam::instance().clear();
        cevap(scm::kKabul, {}, {0}, scm::tur::teklisecim);
        cevap(scm::kKabul, {}, {0}, scm::tur::teklisecim);
        onayla(scm::kOnayEvet);
        w->CariskontoyuKalemskontoyaTa1->trigger();
        QCOMPARE(alan(rx, 0, "KI1"), 12.5);
        QCOMPARE(alan(rx, 1, "KI1"), 0.0);
        QCOMPARE(core::sayiAlaniDegeri(w->i1), 0.0);
        QCOMPARE(w->genelToplam(), toplam);

        DialogSeam::instance().clear();
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.c.scalar(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {w->faturaId}).toDouble(), toplam);
        QCOMPARE(o.c.scalar(s("SELECT CAST(KALEMISKONTO1ORAN AS float) FROM stokhareket WHERE FATURAID=? AND "
                              "DEPOZITO=0"), {w->faturaId})
                     .toDouble(),
                 12.5);
    }

    // The stored invoice with "Ek Seçenekler" open and its discount submenu.
    void screenshot()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 t = ekle(o.c, "terminal", {{s("KOD"), s("P01")}, {s("ISIM"), s("Ayşe Çelik")}});
        std::unique_ptr<Tfaturafrm> w = o.kayitli(s("UPDATE fatura SET TERMINALID=%1 WHERE ID=?").arg(t));
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->ekSecenekler->click();
        QTRY_VERIFY(w->popup->isVisible());
        w->popup->setActiveAction(w->iskontoYansitmalari->menuAction());
        w->iskontoYansitmalari->popup(w->popup->geometry().topRight() +
                                      QPoint(0, w->popup->actionGeometry(w->iskontoYansitmalari->menuAction()).top()));
        QTRY_VERIFY(w->iskontoYansitmalari->isVisible());
        QImage resim = w->grab().toImage();
        {
            QPainter p(&resim);
            for (QMenu* m : {w->popup, w->iskontoYansitmalari})
                p.drawPixmap(w->mapFromGlobal(m->geometry().topLeft()), m->grab());
        }
        const QString klasor = QCoreApplication::applicationDirPath() + s("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + s("/faturafrm_ek_secenekler.png")));
        w->iskontoYansitmalari->hide();
        w->popup->hide();
        QCOMPARE(w->terminallabel->text(), s("(P01) Ayşe Çelik"));
    }
};

QTEST_MAIN(TestFaturafrmAraclar)
#include "test_faturafrm_araclar.moc"
