// The older invoice list on the run's engine, offscreen and answered through the dialog seam:
// its totals, the kind, special-code and account filters (with the "Süzgeç" dialog), the reset
// of every filter, the summary print, the special code of selected documents, the kind change
// and a merge through the merge dialog; and the number settings window over two copies.
#include "invoices/dokumsuzgecfrm.h"
#include "invoices/evraknoayarfrm.h"
#include "invoices/faturabirlestirfrm.h"
#include "invoices/faturafrm.h"
#include "invoices/faturalistesifrm.h"
#include "invoices/register_openers.h"

#include "fatura_ornekleri.h"
#include "pencere_testi.h"

#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QPointer>
#include <QTemporaryDir>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;

namespace {

struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    qint64 cari;
    QDate gun{2026, 5, 4};
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        faturaornek::pencereHazirla(f);
        cari = faturaornek::cari(c, s("120.01"), {{s("CHUNVAN"), s("ALFA")}});
        DialogSeam::instance().clear();
    }
    // A header of a kind with its totals (no movement, no lines: the list reads only headers).
    qint64 belge(int tip, double toplam, qint64 ch = 0, const QString& ozelKod = {})
    {
        return faturaornek::ekle(c, "fatura", {{s("CHID"), ch ? ch : cari},
                                               {s("ISLEMTIPI"), tip},
                                               {s("ISLEMTIPIA"), s("Tip %1").arg(tip)},
                                               {s("FATURANO"), s("NO-%1").arg(toplam)},
                                               {s("TARIH"), QDateTime(gun, QTime(0, 0))},
                                               {s("SAAT"), s("10:00:00")},
                                               {s("FATURATOPLAM"), toplam},
                                               {s("MATRAHTOPLAM"), toplam},
                                               {s("KDVTOPLAM"), 0},
                                               {s("OZELKOD"), ozelKod},
                                               {s("KILITLI"), 0},
                                               {s("DURUM"), 1}});
    }
    std::unique_ptr<Tfaturalistesifrm> liste()
    {
        auto w = std::make_unique<Tfaturalistesifrm>(c);
        w->listeAc(gun, gun);
        return w;
    }
};

QStringList tipler(Tfaturalistesifrm& w)
{
    QStringList r;
    for (const QString& t : pencere::gosterilen(*w.DBGrid1->gridModel(), s("ISLEMTIPI")))
        r << t;
    r.sort();
    return r;
}

// The message was shown (the wait form of a reload comes after it).
bool gosterildi(const QString& metin)
{
    for (const ui::ShownDialog& g : DialogSeam::instance().shown())
        if (g.text == metin)
            return true;
    return false;
}

void sec(Tfaturalistesifrm& w, const QList<int>& satirlar)
{
    w.DBGrid1->selectionModel()->clearSelection();
    for (int r : satirlar)
        w.DBGrid1->selectionModel()->select(w.DBGrid1->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class TestFaturalistesifrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // Purchase invoices 100 and 50 and a purchase waybill 30 come in, a sales invoice 80 goes out.
    void totals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.belge(1, 100);
        o.belge(1, 50);
        o.belge(5, 30);
        o.belge(2, 80);
        auto w = o.liste();
        QCOMPARE(w->Label14->text(), s("180,00"));
        QCOMPARE(w->Label8->text(), s("80,00"));
        QCOMPARE(w->Label15->text(), s("4"));
        QVERIFY(pencere::ekranGoruntusu(*w, "faturalistesifrm"));
    }

    // A column filter narrows the totals to its rows; showing the window again clears it, and
    // the totals and the printed summary count every row again.
    void totalsFollowColumnFilter()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.belge(1, 100);
        o.belge(2, 1234.5);
        o.belge(2, 80);
        auto w = o.liste();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->Label15->text(), s("3"));
        w->DBGrid1->headerClicked(w->DBGrid1->gridModel()->defColumnOfField(s("ISLEMTIPIA")), QPoint());
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("MaskEdit1"), s("Tip 1")}}, {},
                                           core::yerel::raporsuzgeci);
        w->komut(s("Bu Alanda Süzme Yap / Süzmeyi İptal Et"))->trigger();
        QCOMPARE(w->Label15->text(), s("1"));
        QCOMPARE(w->Label8->text(), s("0,00"));
        QCOMPARE(w->Label14->text(), s("100,00"));
        w->hide();
        w->show();
        QCOMPARE(w->DBGrid1->model()->rowCount(), 3);
        QCOMPARE(w->Label15->text(), s("3"));
        QCOMPARE(w->Label8->text(), s("1.314,50"));
        QCOMPARE(w->Label14->text(), s("100,00"));
    }

    // The entry opens the kept list on today; a document window that closes reloads it.
    void openerAndDocumentClose()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.gun = QDate::currentDate();
        invoices::registerOpeners(o.f.c.table());
        const qint64 id = o.belge(2, 10);
        QPointer<QWidget> liste = o.f.c.table().faturalistesi.listeAc();
        auto* w = qobject_cast<Tfaturalistesifrm*>(liste.data());
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->Label15->text(), s("1"));
        QCOMPARE(w->liste().suzgec().tipMaskesi, FaturaListesi::tumTipler());
        QWidget* belge = o.f.c.table().fatura.evrakAc(id, false, 0, {});
        QVERIFY(belge);
        o.belge(1, 20);
        delete belge;
        QCOMPARE(w->Label15->text(), s("2"));
        QCOMPARE(w->odakId(), id);
        delete w;
    }

    // The kind mask through the chooser, the special code toggled, then every filter reset.
    void filters()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.belge(1, 100, 0, s("TOPTAN"));
        o.belge(2, 80, 0, s("TOPTAN"));
        o.belge(2, 60);
        QStringList maskeler;
        o.f.c.table().coklusecim.faturaTipiSec = [&maskeler](const QString& maske, QString& sonuc) {
            maskeler << maske;
            sonuc = s("010000000000000");
            return true;
        };
        auto w = o.liste();
        QCOMPARE(tipler(*w), (QStringList{s("1"), s("2"), s("2")}));
        w->komut(s("Fatura Tipi Süzgeci"))->trigger();
        QCOMPARE(maskeler, QStringList{FaturaListesi::tumTipler()});
        QCOMPARE(tipler(*w), (QStringList{s("2"), s("2")}));
        QCOMPARE(pencere::gosterilen(*w->DBGrid2->gridModel(), s("B")).last(), s("Tüm faturalar gösterilmiyor"));

        o.f.c.table().ozelkodseckucuk.ozelKodSec = [](int tur, QString* metin) {
            *metin = tur == 9 ? s("TOPTAN") : QString();
            return true;
        };
        w->komut(s("Fatura Özel Kod Süzgeci"))->trigger();
        QCOMPARE(w->Label15->text(), s("1"));
        w->komut(s("Fatura Özel Kod Süzgeci"))->trigger(); // the second use switches it off
        QCOMPARE(w->Label15->text(), s("2"));

        w->komut(s("Fatura Özel Kod Süzgeci"))->trigger();
        w->komut(s("Tüm Süzgeçler İptal"))->trigger();
        QVERIFY(gosterildi(s("Tüm süzgeçler iptal edildi")));
        QCOMPARE(tipler(*w), (QStringList{s("1"), s("2"), s("2")}));
        QCOMPARE(w->liste().suzgec().ilkTarih, o.gun);
        QCOMPARE(pencere::gosterilen(*w->DBGrid2->gridModel(), s("A")), QStringList{s("Tarih Aralığı")});
    }

    // The special-code filter takes the documents whose code is the chosen one in any letter
    // case by the Turkish rules ("toptan" is "TOPTAN"; "i" is "İ", not "I"), not a longer code.
    void specialCodeFilterIgnoresCase_data()
    {
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QStringList>("tutarlar");
        QTest::newRow("typed lower case") << s("Toptan") << QStringList{s("100"), s("80")};
        QTest::newRow("dotted i") << s("İZMİR") << QStringList{s("60")};
        QTest::newRow("dotless ı") << s("ızmır") << QStringList{s("40")};
    }
    void specialCodeFilterIgnoresCase()
    {
        QFETCH(QString, secilen);
        QFETCH(QStringList, tutarlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.belge(2, 100, 0, s("toptan"));
        o.belge(2, 80, 0, s("TOPTAN"));
        o.belge(2, 70, 0, s("TOPTANCI"));
        o.belge(2, 60, 0, s("izmir"));
        o.belge(2, 40, 0, s("IZMIR"));
        o.f.c.table().ozelkodseckucuk.ozelKodSec = [secilen](int, QString* metin) {
            *metin = secilen;
            return true;
        };
        auto w = o.liste();
        w->komut(s("Fatura Özel Kod Süzgeci"))->trigger();
        QStringList gorulen;
        const db::Dataset& d = w->liste().liste();
        for (int r = 0; r < d.recordCount(); ++r)
            gorulen << QString::number(d.valueAt(r, d.fieldIndex(s("FATURATOPLAM"))).toDouble());
        QCOMPARE(gorulen, tutarlar);
    }

    // The range holds its last day whole: documents with a time of day (the mobile terminal
    // writes the second of the sale) up to the day's last second are listed, the next day not.
    void dateRangeLastDayWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QDate ilk(2026, 5, 4), son(2026, 5, 5);
        const auto belge = [&](const char* no, const QDateTime& an) {
            faturaornek::ekle(o.c, "fatura", {{s("CHID"), o.cari},           {s("ISLEMTIPI"), 2},
                                              {s("ISLEMTIPIA"), s("Satış")}, {s("FATURANO"), s(no)},
                                              {s("TARIH"), an},             {s("SAAT"), an.time().toString(s("hh:mm:ss"))},
                                              {s("FATURATOPLAM"), 1234.5},  {s("MATRAHTOPLAM"), 1234.5},
                                              {s("KDVTOPLAM"), 0},          {s("KILITLI"), 0},
                                              {s("DURUM"), 1}});
        };
        belge("ONCE", QDateTime(ilk.addDays(-1), QTime(23, 59, 59)));
        belge("ILK", QDateTime(ilk, QTime(0, 0)));
        belge("OGLEN", QDateTime(son, QTime(15, 30, 10)));
        belge("GECE", QDateTime(son, QTime(23, 59, 59)));
        belge("SONRA", QDateTime(son.addDays(1), QTime(0, 0)));
        auto w = std::make_unique<Tfaturalistesifrm>(o.c);
        w->listeAc(ilk, son);
        QCOMPARE(pencere::gosterilen(*w->DBGrid1->gridModel(), s("FATURANO")), (QStringList{s("ILK"), s("OGLEN"), s("GECE")}));
        QCOMPARE(w->Label15->text(), s("3"));
        QCOMPARE(w->Label8->text(), s("3.703,50"));
        // The dates as the clerk reads them on either engine, not as the engine stores them.
        const grid::GridModel& m = *w->DBGrid1->gridModel();
        QStringList tarihler;
        for (int v = 0; v < m.rowCount(); ++v)
            tarihler << m.displayText(m.sourceRow(v), m.defColumnOfField(s("TARIH")));
        QCOMPARE(tarihler, (QStringList{s("04.05.2026"), s("05.05.2026"), s("05.05.2026")}));
    }

    // The "Süzgeç" dialog through the list's command, as one table of answers.
    void accountFilter_data()
    {
        QTest::addColumn<QVariantMap>("alanlar");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<bool>("hesapVar");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<int>("sayi");
        QTest::newRow("one account with sub-accounts")
            << QVariantMap{{s("c2"), true}, {s("cp21a4"), true}} << -1 << true
            << s("(120.01) ALFA <alt hesaplarıyla birlikte>") << 2;
        QTest::newRow("one account without sub-accounts")
            << QVariantMap{{s("c2"), true}, {s("cp21a4"), false}} << -1 << true
            << s("(120.01) ALFA <alt hesapları hariç>") << 1;
        QTest::newRow("one account, none chosen") << QVariantMap{{s("c2"), true}} << -1 << false << QString() << 0;
        QTest::newRow("special codes all Tümü") << QVariantMap{{s("c3"), true}} << -1 << false << s("Cari Özel Kod") << 3;
        QTest::newRow("special code from the list")
            << QVariantMap{{s("c3"), true}, {s("cb1"), s("BÖLGE-1")}} << -1 << false
            << s("Cari Özel Kod, Özel Kod1:BÖLGE-1") << 1;
        QTest::newRow("typed special code") << QVariantMap{{s("c3"), true}, {s("cb1"), s("bölge-9")}} << -1 << false
                                           << s("Cari Özel Kod") << 0;
        QTest::newRow("cancelled after changes") << QVariantMap{{s("c3"), true}, {s("cb1"), s("BÖLGE-1")}} << 1 << false
                                                 << s("Tüm Cari Hesaplar") << 3;
    }
    void accountFilter()
    {
        QFETCH(QVariantMap, alanlar);
        QFETCH(int, sonuc);
        QFETCH(bool, hesapVar);
        QFETCH(QString, aciklama);
        QFETCH(int, sayi);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QVERIFY(o.c.exec(s("UPDATE chtanim SET OZELKOD1='BÖLGE-1' WHERE ID=?"), {o.cari}));
        QVERIFY(o.c.exec(s("INSERT INTO stokozelkod (OZELKODNO,ACIKLAMA) VALUES (4,'BÖLGE-1'),(4,'BÖLGE-2')")));
        const qint64 alt = faturaornek::cari(o.c, s("120.01.001"), {{s("ANACHID"), o.cari}});
        const qint64 baska = faturaornek::cari(o.c, s("320.01"));
        o.belge(2, 10);
        o.belge(2, 20, alt);
        o.belge(2, 30, baska);
        auto w = o.liste();
        if (hesapVar)
            w->liste().suzgec().cari.chid = o.cari;
        w->liste().suzgec().cari.aciklama = s("Tüm Cari Hesaplar");
        DialogSeam::instance().queueResult(sonuc, alanlar, {}, s("yerel_dokumsuzgec"));
        w->komut(s("Cari Hesap Süzgeci"))->trigger();
        QCOMPARE(dokumsuzgecfrm().sonuc(), sonuc);
        const tdokumcarisuzgec& f = w->liste().suzgec().cari;
        QCOMPARE(f.aciklama, aciklama.isEmpty() ? s("() ") + s(" <alt hesapları hariç>") : aciklama);
        QCOMPARE(w->Label15->text(), QString::number(sayi));
        if (QByteArray(QTest::currentDataTag()) == "typed special code") {
            QCOMPARE(f.ozelkodvar[0], true);
            QCOMPARE(f.ozelkod[0], s("bölge-9"));
        }
    }

    // A code typed into the account code edit and confirmed with "Tamam (ENTER)" without its
    // picker: the list is filtered on that account and its summary names it (before, the summary
    // read "(320.01) ALFA" while the list still showed ALFA's documents). An unknown code keeps
    // the dialog open with "Cari Hesap Seçili Değil"; the next answer is taken.
    void accountFilterTypedCode()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 baska = faturaornek::cari(o.c, s("320.01"), {{s("CHUNVAN"), s("ÇİĞDEM Gıda")}});
        o.belge(2, 10);
        o.belge(2, 30, baska);
        o.belge(2, 40, baska);
        auto w = o.liste();
        w->liste().suzgec().cari.chid = o.cari;
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(-1, QVariantMap{{s("c2"), true}, {s("cp21a1"), s("999.99")}}, {},
                                           s("yerel_dokumsuzgec"));
        DialogSeam::instance().queueResult(core::kTamam, {}, {}, QLatin1String(core::yerel::basarisiz));
        DialogSeam::instance().queueResult(-1, QVariantMap{{s("c2"), true}, {s("cp21a1"), s(" 320.01")}}, {},
                                           s("yerel_dokumsuzgec"));
        w->komut(s("Cari Hesap Süzgeci"))->trigger();
        QVERIFY(gosterildi(s("Cari Hesap Seçili Değil")));
        QCOMPARE(dokumsuzgecfrm().sonuc(), -1);
        const tdokumcarisuzgec& f = w->liste().suzgec().cari;
        QCOMPARE(f.chid, baska);
        QCOMPARE(f.aciklama, s("(320.01) ÇİĞDEM Gıda <alt hesapları hariç>"));
        QCOMPARE(w->Label15->text(), s("2"));
    }

    // Enter and F2 in the account code edit go to the account picker and leave the dialog open;
    // the detail button without an account says so.
    void accountCodeEnterPicks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Tdokumsuzgecfrm d;
        d.c2->setChecked(true);
        d.show();
        d.SpeedButton2->click();
        QVERIFY(gosterildi(s("Cari Hesap Seçili Değil")));
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_F2}) {
            const qsizetype once = DialogSeam::instance().shown().size();
            QTest::keyClick(d.cp21a1, k);
            QVERIFY(DialogSeam::instance().shown().size() > once); // the picker was asked
            QVERIFY(d.isVisible());
            QCOMPARE(d.result(), 0);
        }
        QVERIFY(pencere::ekranGoruntusu(d, "dokumsuzgecfrm"));
    }

    // The summary print of an empty list, and of one document of each kind that has a title:
    // the kind table's name followed by " Dökümü" (8 is the sales-return waybill, 9 the retail
    // slip); any other kind gets an empty title.
    void summaryPrint_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("F2") << 2 << s("Satış Faturası Dökümü");
        QTest::newRow("F3") << 3 << s("Alış İade Faturası Dökümü");
        QTest::newRow("I4") << 8 << s("Satış İade İrsaliyesi Dökümü");
        QTest::newRow("FB") << 9 << s("Perakende Satış Fişi Dökümü");
        QTest::newRow("I1: no title") << 5 << QString();
        QTest::newRow("F6: no title") << 10 << QString();
    }
    void summaryPrint()
    {
        QFETCH(int, tip);
        QFETCH(QString, baslik);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<QPair<qint64, QString>> cagrilar;
        o.f.c.table().faturayazdir.faturaDokumuYazdir = [&cagrilar](qint64 id, const QString& baslik) {
            cagrilar.append({id, baslik});
        };
        auto bos = o.liste();
        bos->komut(s("Fatura Yazdır (Fatura Dökümü)"))->trigger();
        QVERIFY(cagrilar.isEmpty());
        QVERIFY(gosterildi(s("Giriş seçilmedi ya da liste boş")));
        const qint64 id = o.belge(tip, 80);
        auto w = o.liste();
        w->komut(s("Fatura Yazdır (Fatura Dökümü)"))->trigger();
        QCOMPARE(cagrilar, (QList<QPair<qint64, QString>>{{id, baslik}}));
    }

    // "Seçili Kartların" on two of three documents, confirmed.
    void specialCodeOfSelected()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 a = o.belge(2, 10), b = o.belge(2, 20), c = o.belge(2, 30);
        o.f.c.table().ozelkodseckucuk.ozelKodSec = [](int, QString* metin) {
            *metin = s("TOPTAN");
            return true;
        };
        auto w = o.liste();
        sec(*w, {0, 2});
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        w->komut(s("Seçili Kartların"))->trigger();
        const QList<ui::ShownDialog> gosterilen = DialogSeam::instance().shown();
        bool soruldu = false;
        for (const ui::ShownDialog& g : gosterilen)
            soruldu |= g.text == s("Seçili faturalar toplu olarak TOPTAN grubuna taşınacak, onaylıyor musunuz?");
        QVERIFY(soruldu);
        QVERIFY(gosterildi(s("Seçili faturalar TOPTAN grubuna taşındı")));
        const auto kod = [&](qint64 id) { return o.c.scalar(s("SELECT OZELKOD FROM fatura WHERE ID=?"), {id}).toString(); };
        QCOMPARE(kod(a), s("TOPTAN"));
        QCOMPARE(kod(b), QString());
        QCOMPARE(kod(c), s("TOPTAN"));
    }

    // A stored F2 turned into a sales waybill through the submenu: both questions asked.
    void kindChangeAsksBoth()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        faturaornek::Belge b;
        b.cari = o.cari;
        b.tarih = o.gun;
        const qint64 id = faturaornek::belge(o.c, b);
        auto w = o.liste();
        QVERIFY(w->odakla(id));
        w->DBGrid1->customContextMenuRequested(QPoint());
        QVERIFY(w->tipMenusu->menuAction()->isVisible());
        w->PopupMenu1->close();
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        w->komut(s("Satış İrsaliyesine Çevir"))->trigger();
        QVERIFY(gosterildi(s("Fatura tipi başarıyla değiştirildi")));
        QCOMPARE(o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}).toInt(), 6);
        QCOMPARE(o.c.scalar(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}).toInt(), 0);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM carihareket")).toInt(), 0);
    }

    // A merged waybills' invoice keeps its kind, as in the document window: no question is
    // asked, its movement and stock lines stay an invoice's and its waybill stays invoiced.
    void kindChangeRefusedOnMergedInvoice_data()
    {
        QTest::addColumn<QString>("komut");
        QTest::newRow("to a sales waybill") << s("Satış İrsaliyesine Çevir");
        QTest::newRow("to a purchase return") << s("Alış İade Faturasına Çevir");
    }
    void kindChangeRefusedOnMergedInvoice()
    {
        QFETCH(QString, komut);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        faturaornek::Belge b;
        b.cari = o.cari;
        b.tarih = o.gun;
        b.toplu = true;
        const qint64 id = faturaornek::belge(o.c, b);
        const qint64 irsaliye = o.belge(6, 12.5);
        QVERIFY(o.c.exec(s("UPDATE fatura SET DURUM=-2,IRSFATURAID=? WHERE ID=?"), {id, irsaliye}));
        const qint64 hareket = o.c.scalar(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}).toLongLong();
        QVERIFY(hareket > 0);
        auto w = o.liste();
        QVERIFY(w->odakla(id));
        const auto sunuluyor = [&w] {
            w->DBGrid1->customContextMenuRequested(QPoint());
            const bool gorunur = w->tipMenusu->menuAction()->isVisible();
            w->PopupMenu1->close();
            return gorunur;
        };
        QVERIFY(!sunuluyor());
        w->komut(komut)->trigger(); // reachable still: the submenu follows the column entered
        QVERIFY(gosterildi(s("İrsaliyelerden birleştirilen faturaların tipi değiştirilemez. İşleme devam edilmeyecek")));
        QVERIFY(!gosterildi(s("Fatura tipi değiştirilecek. Emin misiniz?")));
        QVERIFY(!gosterildi(s("Fatura tipi başarıyla değiştirildi")));
        QCOMPARE(o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}).toInt(), 2);
        QCOMPARE(o.c.scalar(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}).toLongLong(), hareket);
        QCOMPARE(o.c.scalar(s("SELECT TIP FROM carihareket WHERE ID=?"), {hareket}).toString(), s("F2"));
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=? AND TIP<>'F2'"), {id}).toInt(), 0);
        QCOMPARE(o.c.scalar(s("SELECT IRSFATURAID FROM fatura WHERE ID=?"), {irsaliye}).toLongLong(), id);
    }

    // Two selected invoices merged through the dialog; the list stands on the new document.
    void mergeThroughDialog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        faturaornek::Belge b;
        b.cari = o.cari;
        b.tarih = o.gun;
        const qint64 a = faturaornek::belge(o.c, b);
        b.no = s("FF000042");
        faturaornek::belge(o.c, b);
        QVERIFY(o.c.exec(s("UPDATE fatura SET FATURATOPLAM=50,ISLEMTIPIA='Satış'")));
        auto w = o.liste();
        w->odakla(a);
        sec(*w, {0, 1});
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("f1"), s("BRL-7")}}, {},
                                           s("yerel_faturabirlestir"));
        w->komut(s("Seçili Faturaları Birleştir"))->trigger();
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura")).toInt(), 1);
        QCOMPARE(o.c.scalar(s("SELECT FATURANO FROM fatura")).toString(), s("BRL-7"));
        // The merged document and its movement carry the logged-in user and the server time.
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura f JOIN carihareket ch ON ch.ID=f.CHISLEMID WHERE "
                              "f.KKULLANICI='ahmet' AND ch.KKULLANICI='ahmet' AND f.KTARIHSAAT IS NOT NULL AND "
                              "ch.KTARIHSAAT IS NOT NULL")).toInt(),
                 1);
        QCOMPARE(w->Label15->text(), s("0")); // merged on today, outside the listed day

        Tfaturabirlestirfrm d(o.c);
        BirlestirilecekFatura f;
        f.chid = o.cari;
        f.faturaToplam = 1234.5;
        d.birlestirme().hazirla(f, {f, f});
        d.birlestirAc(); // no answer queued: Esc, nothing merged
        QCOMPARE(d.ftoplam->text(), s("2.469,00"));
        QVERIFY(pencere::ekranGoruntusu(d, "faturabirlestirfrm"));
    }

    // Documents that changed after the list read them, and a merged waybills' invoice, are not
    // merged: the dialog names the reason and every header and movement stays as it was.
    void mergeRefusesChangedDocuments_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<QString>("mesaj");
        const QString faturalasmis = s("Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından "
                                       "faturalaştırılmış. Değişiklikleriniz kaydedilmeyecek.");
        QTest::newRow("waybill merged into an invoice meanwhile")
            << 6 << s("UPDATE fatura SET DURUM=-2,DURUMA='İrs.',IRSFATURAID=99 WHERE ID=%1") << faturalasmis;
        QTest::newRow("waybill turned into an invoice meanwhile")
            << 6 << s("UPDATE fatura SET ISLEMTIPI=2,ISLEMTIPIA='Satış Faturası' WHERE ID=%1") << faturalasmis;
        QTest::newRow("invoice cancelled meanwhile")
            << 2 << s("UPDATE fatura SET DURUM=-1 WHERE ID=%1")
            << s("Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından iptal edilmiş. Kayıt işlemine devam "
                 "edilmeyecek.");
        QTest::newRow("invoice locked meanwhile")
            << 2 << s("UPDATE fatura SET KILITLI=1 WHERE ID=%1")
            << s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("invoice turned into a sales return meanwhile")
            << 2 << s("UPDATE fatura SET ISLEMTIPI=4 WHERE ID=%1")
            << s("Seçimler içinde farklı tipte faturalar/irsaliyeler var. İşleme devam edilmeyecek");
        QTest::newRow("merged waybills' invoice")
            << 2 << s("UPDATE fatura SET TOPLUFATURA=1 WHERE ID=%1")
            << s("İrsaliyelerden birleştirilen faturalar başka faturalarla birleştirilemez. İşleme devam "
                 "edilmeyecek");
    }
    void mergeRefusesChangedDocuments()
    {
        QFETCH(int, tip);
        QFETCH(QString, degisiklik);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 a = o.belge(tip, 1234.5), b = o.belge(tip, 12.5);
        // b's own waybill, already invoiced by b, for the merged invoice's row.
        const qint64 irsaliye = o.belge(6, 12.5);
        QVERIFY(o.c.exec(s("UPDATE fatura SET DURUM=-2,IRSFATURAID=? WHERE ID=?"), {b, irsaliye}));
        auto w = o.liste();
        QCOMPARE(w->Label15->text(), s("2"));
        w->odakla(a);
        sec(*w, {0, 1});
        QVERIFY(o.c.exec(degisiklik.arg(b)));
        const QString oncesi = s("SELECT COUNT(*) FROM fatura WHERE ID IN (%1,%2,%3)").arg(a).arg(b).arg(irsaliye);
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("f1"), s("BRL-8")}}, {},
                                           s("yerel_faturabirlestir"));
        w->komut(s("Seçili Faturaları Birleştir"))->trigger();
        QVERIFY2(gosterildi(mesaj), qPrintable(mesaj));
        QCOMPARE(o.c.scalar(oncesi).toInt(), 3);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura")).toInt(), 3);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM carihareket")).toInt(), 0);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM fatura WHERE FATURANO='BRL-8'")).toInt(), 0);
    }

    // Row 3 to the central workstation, "Hayır" and counter 9 for the sales invoice series.
    // "Toplu Evrakno Atama" opens the number window over every listed document, on the focused
    // one, and the reloaded list stands on the window's closing document.
    void bulkNumbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.belge(2, 10);
        const qint64 ikinci = o.belge(2, 20);
        o.belge(2, 30);
        auto w = o.liste();
        QVERIFY(w->odakla(ikinci));
        DialogSeam::instance().clear();
        w->TopluEvraknoAtamaClick();
        QCOMPARE(pencere::metinler(s("evraknoata")), QStringList{s("3")});
        QCOMPARE(w->odakId(), ikinci);
    }

    void numberSettings()
    {
        VELT_OPEN_FIRM_DATABASE(tdb); // the client context the messages go through
        Ortam o(tdb->connection(), tdb->connectionText());
        QTemporaryDir klasor;
        const QString yerel = klasor.filePath(s("DATA")), merkez = klasor.filePath(s("DATA/ORTAK"));
        EvraknoAyarlari ayarlar(yerel, merkez);
        EvraknoAyarDegerleri d;
        QVERIFY(ayarlar.oku(d)); // both copies made with their record
        d.pozisyon[2] = 41;
        QVERIFY(ayarlar.yaz(d));

        Tevraknoayarfrm w(EvraknoAyarlari(yerel, merkez));
        w.ayarlariGoster();
        QCOMPARE(w.pozisyon[2]->value(), 41);
        w.yer[2]->setCurrentIndex(0); // "Merkez Terminal"
        w.pozisyon[2]->setValue(77);
        w.eot[3]->setCurrentText(s("Hayır"));
        w.eindis[3]->setCurrentText(s("Otomatik İndis 9"));
        w.estr[3]->setText(s("SF"));
        w.kayit->click();
        QVERIFY(gosterildi(s("Otomatik evrak numarası ayarları güncellendi")));
        QVERIFY(pencere::ekranGoruntusu(w, "evraknoayarfrm"));

        const auto deger = [](const QString& klasor, const char* kolon) {
            db::Connection c;
            c.open(s("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=evrakno").arg(klasor));
            return c.scalar(s("SELECT ") + QLatin1String(kolon) + s(" FROM evrakno"));
        };
        QCOMPARE(deger(yerel, "E3MERKEZ").toInt(), 1);
        QCOMPARE(deger(merkez, "INDIS3").toInt(), 77);
        QCOMPARE(deger(yerel, "INDIS3").toInt(), 41);
        QCOMPARE(deger(yerel, "E4OT").toInt(), 0);
        QCOMPARE(deger(yerel, "E4INDIS").toInt(), 8);
        QCOMPARE(deger(yerel, "E4STR").toString(), s("SF"));
        EvraknoAyarDegerleri geri;
        QVERIFY(ayarlar.oku(geri));
        QCOMPARE(geri.pozisyon[2], 77.0);
    }

    // An index position typed the Turkish way: "12,5" is refused with its reason and the position
    // before stands (the plain spin box read it as 125 and stored that); a thousand typed grouped
    // is taken. The window saves what the box shows.
    void numberPositionTyped_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("kayitli");
        QTest::addColumn<bool>("reddedilir");
        QTest::newRow("decimal comma") << "12,5" << 41 << true;
        QTest::newRow("decimal point") << "12.5" << 41 << true;
        QTest::newRow("grouped thousand") << "1.250" << 1250 << false;
        QTest::newRow("digits") << "125" << 125 << false;
    }
    void numberPositionTyped()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, kayitli);
        QFETCH(bool, reddedilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QTemporaryDir klasor;
        const QString yerel = klasor.filePath(s("DATA")), merkez = klasor.filePath(s("DATA/ORTAK"));
        EvraknoAyarlari ayarlar(yerel, merkez);
        EvraknoAyarDegerleri d;
        QVERIFY(ayarlar.oku(d));
        d.pozisyon[2] = 41;
        QVERIFY(ayarlar.yaz(d));
        Tevraknoayarfrm w(EvraknoAyarlari(yerel, merkez));
        w.ayarlariGoster();
        w.show();
        QApplication::setActiveWindow(&w);
        QSpinBox* kutu = w.pozisyon[2];
        kutu->setFocus(Qt::TabFocusReason);
        kutu->selectAll();
        QTest::keyClicks(kutu, yazilan);
        QCOMPARE(kutu->text(), yazilan);
        QTest::keyClick(kutu, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(gosterildi(s("Bu alana tam sayı girilmelidir")), reddedilir);
        QCOMPARE(kutu->value(), kayitli);
        w.kayit->click();
        EvraknoAyarDegerleri geri;
        QVERIFY(ayarlar.oku(geri));
        QCOMPARE(geri.pozisyon[2], double(kayitli));
    }
};

QTEST_MAIN(TestFaturalistesifrm)
#include "test_faturalistesifrm.moc"
