// The invoice list window offscreen on the run's engine, its questions answered through the
// dialog seam and the other windows reached through recording entries: the opener and its
// range question, the reload keeping the focused document (also past the first page after an
// edit from the list), a range typed by keyboard and Tab,
// the waybill colour, the paged read with the whole range's footer and the group sums, opening,
// starting and printing documents, the bulk changes with their counters and messages, the
// number window's hint, the column chooser with its layout file, the export with the names it
// gives the workbook, and a screenshot.
#include "invoices/fatura_listesi_duzeni.h"
#include "invoices/fatura_yan_bilgileri.h"
#include "invoices/faturalistesi2frm.h"
#include "invoices/register_openers.h"

#include "fatura_ornekleri.h"
#include "kart_ornekleri.h"
#include "opener_recorder.h"
#include "pencere_testi.h"

#include "kayit_dosyasi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using faturaornek::s;
using invoices::InvoiceList;
using invoices::Tfaturalistesi2frm;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }
const QDate kBugun = QDate::currentDate();

void onay(bool evet) { DialogSeam::instance().queueResult(evet ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }

// A firm with accounts ALFA and BETA and the documents each test adds; recording entries for the
// document, account and print windows.
struct Liste {
    ornek::Firma f;
    openertest::Recorder r;
    qint64 alfa, beta;
    Liste(db::Connection& c, const QString& text) : f(c, text)
    {
        alfa = faturaornek::cari(db(), s("120.01"), {{s("CHUNVAN"), s("ALFA Çay")}});
        beta = faturaornek::cari(db(), s("120.02"), {{s("CHUNVAN"), s("BETA Gıda")}});
        for (const char* k : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "I1", "I2", "I3", "I4", "FB"})
            f.c.set(s("HAR_") + QLatin1String(k), s("111111"));
        core::OpenerTable& t = f.c.table();
        invoices::registerOpeners(t);
        t.fatura.evrakAc = r.entry(s("fatura.evrakAc"), static_cast<QWidget*>(nullptr));
        t.fatura.yeniEvrakAc = r.entry(s("fatura.yeniEvrakAc"), static_cast<QWidget*>(nullptr));
        t.caridetay.detayAc = r.entry(s("caridetay.detayAc"), static_cast<QWidget*>(nullptr));
        t.faturayazdirdos.evrakYazdirSecimli = r.entry(s("faturayazdirdos.evrakYazdirSecimli"));
        t.faturayazdirdos.evrakYazdirDogrudan = r.entry(s("faturayazdirdos.evrakYazdirDogrudan"));
        QFile::remove(invoices::faturaListesiDuzenDosyasi());
    }
    db::Connection& db() { return f.baglanti(); }
    qint64 evrak(qint64 chid, int islemTipi, const QDate& tarih, const QVariantMap& ek = {})
    {
        QVariantMap d{{s("CHID"), chid},        {s("CHISLEMID"), 0},        {s("ISLEMTIPI"), islemTipi},
                      {s("ISLEMTIPIA"), islemTipi >= 5 && islemTipi <= 8 ? s("Satış İrs.") : s("Satış")},
                      {s("FATURANO"), s("A1")}, {s("TARIH"), QDateTime(tarih, QTime(0, 0))}, {s("DURUM"), 1},
                      {s("KILITLI"), 0},        {s("MATRAHTOPLAM"), 100},   {s("KDVTOPLAM"), 18},
                      {s("FATURATOPLAM"), 118}};
        for (auto it = ek.begin(); it != ek.end(); ++it)
            d.insert(it.key(), it.value());
        return faturaornek::ekle(db(), "fatura", d);
    }
    // A list window over ilk..son, not freed on close.
    std::unique_ptr<Tfaturalistesi2frm> liste(const QDate& ilk = kBugun, const QDate& son = kBugun)
    {
        auto w = std::make_unique<Tfaturalistesi2frm>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->d1->setDate(ilk);
        w->d2->setDate(son);
        w->listele();
        return w;
    }
};

QList<qint64> listelenen(const Tfaturalistesi2frm& w)
{
    QList<qint64> out;
    for (const QString& t : pencere::gosterilen(*w.model, s("ID")))
        out << t.toLongLong();
    return out;
}

// Selects the rows of these documents in this order, the first one current.
void sec(Tfaturalistesi2frm& w, const QList<qint64>& idler)
{
    QStringList metinler;
    for (qint64 id : idler)
        metinler << QString::number(id);
    pencere::satirlariSec(w.cgridview, *w.gruplar, *w.model, s("ID"), metinler);
}

QString altToplam(const Tfaturalistesi2frm& w, const char* alan)
{
    return w.gruplar->footerText(w.model->modelColumnOf(w.model->defColumnOfField(QLatin1String(alan))));
}

} // namespace

class TestFaturalistesi2frm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        DialogSeam::instance().setScripted(true);
    }
    void init()
    {
        DialogSeam::instance().clear();
        InvoiceList::ilkSayfa = 200;
        InvoiceList::parcaBoyu = 5000;
    }

    // The opener: cancelled nothing; accepted today's documents; a second call brings the list
    // forward without asking; "Getir" keeps the focused document; an empty range says so.
    void openerAndReload()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        const qint64 dun = d.evrak(d.alfa, 2, kBugun.addDays(-1));
        const qint64 bugun1 = d.evrak(d.alfa, 2, kBugun);
        const qint64 bugun2 = d.evrak(d.beta, 6, kBugun);
        d.evrak(d.beta, 2, kBugun, {{s("DURUM"), -1}});
        d.evrak(d.beta, 6, kBugun, {{s("DURUM"), -2}});

        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("tariharalik"));
        QVERIFY(!d.f.c.table().faturalistesi2_ac());
        QCOMPARE(gorulen().value(0), s("tariharalik:Tarih Aralığı Belirtin"));
        QVERIFY(!pencere::acikPencere<Tfaturalistesi2frm>());

        const QString g = kBugun.toString(QStringLiteral("dd.MM.yyyy"));
        DialogSeam::instance().queueResult(scm::kKabul, QStringList{g, g}, {}, QStringLiteral("tariharalik"));
        QPointer<QWidget> p = d.f.c.table().faturalistesi2_ac();
        auto* w = qobject_cast<Tfaturalistesi2frm*>(p.data());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), s("Fatura Listesi"));
        QCOMPARE(listelenen(*w), (QList<qint64>{bugun1, bugun2}));
        QCOMPARE(d.f.bar.acikPencereler().size(), 1);
        DialogSeam::instance().clear();
        QCOMPARE(d.f.c.table().faturalistesi2_ac(), p.data());
        QVERIFY(gorulen().filter(s("tariharalik")).isEmpty());

        QVERIFY(w->idyeGit(bugun2));
        w->d1->setDate(kBugun.addDays(-1));
        w->RxSpeedButton12->click();
        QCOMPARE(listelenen(*w), (QList<qint64>{dun, bugun1, bugun2}));
        QCOMPARE(w->odaktakiId(), bugun2);

        w->d1->setDate(kBugun.addDays(10));
        w->d2->setDate(kBugun.addDays(11));
        w->RxSpeedButton12->click();
        QCOMPARE(w->model->rowCount(), 0);
        QCOMPARE(w->cgridview->emptyText(), s("<Listelenecek Veri Yok>"));
        for (auto komut : {&Tfaturalistesi2frm::EvraGster1Click, &Tfaturalistesi2frm::CariHesapHareketDetay1Click,
                           &Tfaturalistesi2frm::BuEvraYazdr1Click}) {
            DialogSeam::instance().clear();
            (w->*komut)();
            QCOMPARE(gorulen(), QStringList{s("hata2:Giriş seçilmedi ya da liste boş")});
        }
        QVERIFY(d.r.calls.isEmpty());
        w->close();
        QTRY_VERIFY(p.isNull());
        QCOMPARE(d.f.bar.acikPencereler().size(), 0);
    }

    // The clerk types the range by keyboard: the first date, Tab, the last date (the day alone,
    // with dots or as bare digits), Tab to "Getir" and Space. The list holds the documents of
    // that range only, and both dates stay as typed.
    void typedRange_data()
    {
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("son");
        QTest::newRow("days") << s("24") << s("25");
        QTest::newRow("dotted") << s("24.12.2026") << s("25.12.2026");
        QTest::newRow("digits") << s("24122026") << s("25122026");
    }
    void typedRange()
    {
        QFETCH(QString, ilk);
        QFETCH(QString, son);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        d.evrak(d.alfa, 2, QDate(2026, 12, 23));
        const qint64 a = d.evrak(d.alfa, 2, QDate(2026, 12, 24));
        const qint64 b = d.evrak(d.beta, 2, QDate(2026, 12, 25));
        d.evrak(d.beta, 2, QDate(2026, 12, 26));
        auto w = d.liste(QDate(2026, 12, 1), QDate(2026, 12, 1));
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->d1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->d1->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), ilk);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->d2);
        QTest::keyClicks(QApplication::focusWidget(), son);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->RxSpeedButton12);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w->d1->date(), QDate(2026, 12, 24));
        QCOMPARE(w->d2->date(), QDate(2026, 12, 25));
        QCOMPARE(listelenen(*w), (QList<qint64>{a, b}));
    }

    // Waybill rows are money-green in every column, invoices and slips are not.
    void waybillColour()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        for (int tip : {2, 5, 6, 7, 8, 9})
            d.evrak(d.alfa, tip, kBugun);
        auto w = d.liste();
        const QColor yesil(192, 220, 192);
        for (int satir = 0; satir < w->model->rowCount(); ++satir) {
            const int tip = w->model->text(w->model->sourceRow(satir), s("ISLEMTIPI")).toInt();
            for (int k = 0; k < w->model->columnCount(); ++k) {
                const QVariant arka = w->model->index(satir, k).data(Qt::BackgroundRole);
                QCOMPARE(arka.value<QBrush>().color() == yesil, tip >= 5 && tip <= 8);
            }
        }
    }

    // 5,000 documents: the first page is in the grid at once with the footer of all 5,000; the
    // rest comes from the event loop; grouping reads every row first and sums per group.
    void pagedRead()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        QVERIFY(d.db().begin());
        for (int i = 0; i < 5000; ++i)
            d.evrak(i % 2 ? d.alfa : d.beta, i % 5 == 0 ? 6 : 2, kBugun.addDays(-(i % 4)));
        QVERIFY(d.db().commit());
        auto w = d.liste(kBugun.addDays(-3), kBugun);
        QCOMPARE(w->model->sourceRowCount(), 200); // shown before the range is summed
        QCOMPARE(altToplam(*w, "TARIH"), s("200"));
        QTRY_COMPARE(altToplam(*w, "MATRAHTOPLAM"), s("500.000,00"));
        QCOMPARE(altToplam(*w, "KDVTOPLAM"), s("90.000,00"));
        QCOMPARE(altToplam(*w, "FATURATOPLAM"), s("590.000,00"));
        QCOMPARE(altToplam(*w, "TARIH"), s("5.000"));
        QTRY_COMPARE(w->model->sourceRowCount(), 5000);
        QCOMPARE(altToplam(*w, "MATRAHTOPLAM"), s("500.000,00"));
        QCOMPARE(altToplam(*w, "TARIH"), s("5.000"));

        w->listele();
        QCOMPARE(w->model->sourceRowCount(), 200);
        w->gruplar->setGrouping({w->model->defColumnOfField(s("ISLEMTIPIA"))});
        QCOMPARE(w->model->sourceRowCount(), 5000);
        QCOMPARE(w->gruplar->groupCount(), 2);
        const int matrah = w->model->defColumnOfField(s("MATRAHTOPLAM"));
        QStringList toplamlar;
        for (int g = 0; g < 2; ++g)
            toplamlar << w->gruplar->groupText(g) + u'=' + w->gruplar->summaryText(matrah, grid::SummaryPosition::GroupRow, g);
        toplamlar.sort();
        QCOMPARE(toplamlar, (QStringList{s("Satış İrs.=100.000,00"), s("Satış=400.000,00")}));
        QCOMPARE(altToplam(*w, "MATRAHTOPLAM"), s("500.000,00"));
    }

    // A document far down a long list, opened after a sort and edited: the refresh shows it again
    // with its new total, though it lies beyond the first page read; one that was deleted meanwhile
    // leaves the first row current, and the refresh reads no further than its date.
    void refreshKeepsDocumentBeyondFirstPage()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        InvoiceList::ilkSayfa = 10;
        InvoiceList::parcaBoyu = 5;
        const QDate ilk = kBugun.addDays(-39);
        QList<qint64> idler;
        for (int i = 0; i < 40; ++i)
            idler << d.evrak(i % 2 ? d.alfa : d.beta, 2, ilk.addDays(i), {{s("FATURANO"), s("FF%1").arg(100 + i)}});
        auto w = d.liste(ilk, kBugun);
        QTRY_COMPARE(w->model->sourceRowCount(), 40);
        w->cgridview->sortByColumn(w->model->modelColumnOf(w->model->defColumnOfField(s("FATURANO"))),
                                   Qt::DescendingOrder);
        const qint64 secilen = idler.at(33);
        QVERIFY(w->idyeGit(secilen));
        w->EvraGster1Click();
        QCOMPARE(d.r.calls, QStringList{s("fatura.evrakAc %1 false 0 yenile").arg(secilen)});
        QVERIFY(d.db().exec(s("UPDATE fatura SET FATURATOPLAM=? WHERE ID=?"), {12345678.9, secilen}));
        d.r.lastRefresh();
        QCOMPARE(w->odaktakiId(), secilen);
        QCOMPARE(w->model->text(w->cgridview->currentSourceRow(), s("FATURANO")), s("FF133"));
        QCOMPARE(w->model->displayText(w->cgridview->currentSourceRow(), w->model->defColumnOfField(s("FATURATOPLAM"))),
                 s("12.345.678,90"));
        QTRY_COMPARE(w->model->sourceRowCount(), 40);
        QCOMPARE(altToplam(*w, "FATURATOPLAM"), s("12.350.280,90"));

        QVERIFY(d.db().exec(s("UPDATE fatura SET DURUM=-1 WHERE ID=?"), {secilen}));
        d.r.lastRefresh();
        QCOMPARE(w->cgridview->currentIndex().row(), 0);
        QCOMPARE(w->model->sourceRowCount(), 35); // the first page and five portions: past day 33
        QTRY_COMPARE(w->model->sourceRowCount(), 39);
        QVERIFY(!listelenen(*w).contains(secilen));
        InvoiceList::parcaBoyu = 5000;
    }

    // Opening a document, starting a new one (the 13 kinds), the account detail and printing:
    // each through its entry, the refresh reloading the list; the selection printed in order.
    void documentsAndPrinting()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.evrak(d.alfa, 2, kBugun);
        const qint64 b = d.evrak(d.beta, 2, kBugun);
        const qint64 c = d.evrak(d.beta, 6, kBugun);
        auto w = d.liste();
        QVERIFY(w->idyeGit(b));
        w->EvraGster1Click();
        QCOMPARE(d.r.calls, QStringList{s("fatura.evrakAc %1 false 0 yenile").arg(b)});
        const qint64 yeni = d.evrak(d.alfa, 1, kBugun);
        d.r.lastRefresh();
        QCOMPARE(listelenen(*w).size(), 4);
        QCOMPARE(w->odaktakiId(), b);

        d.r.calls.clear();
        QMenu* yeniMenu = nullptr;
        for (QAction* act : w->popup->actions())
            if (act->text() == s("Yeni Fatura/İrsaliye"))
                yeniMenu = act->menu();
        QVERIFY(yeniMenu);
        QStringList kodlar;
        for (QAction* act : yeniMenu->actions())
            act->trigger();
        for (const QString& l : std::as_const(d.r.calls))
            kodlar << l.section(u' ', 1, 1);
        QCOMPARE(kodlar, (QStringList{"F1", "F2", "F3", "F4", "I1", "I2", "I3", "I4", "F5", "F6", "F7", "F8", "FB"}));
        QCOMPARE(d.r.calls.value(1), s("fatura.yeniEvrakAc F2 false %1 0 yenile").arg(kBugun.toString(Qt::ISODate)));
        d.evrak(d.alfa, 1, kBugun);
        d.r.lastRefresh();
        QCOMPARE(listelenen(*w).size(), 5);

        d.r.calls.clear();
        w->CariHesapHareketDetay1Click();
        w->BuEvraYazdr1Click();
        QCOMPARE(d.r.calls.value(1), s("faturayazdirdos.evrakYazdirSecimli %1").arg(b));

        d.r.calls.clear();
        DialogSeam::instance().clear();
        sec(*w, {c, a, yeni});
        onay(true);
        w->SeiliEvraklarYazdr1Click();
        QCOMPARE(gorulen(), QStringList{s("onay:Seçili 3 evrak toplu olarak yazdırılacak, emin misiniz?")});
        QCOMPARE(d.r.calls, (QStringList{s("faturayazdirdos.evrakYazdirDogrudan %1").arg(c),
                                         s("faturayazdirdos.evrakYazdirDogrudan %1").arg(a),
                                         s("faturayazdirdos.evrakYazdirDogrudan %1").arg(yeni)}));
        d.r.calls.clear();
        onay(false);
        w->SeiliEvraklarYazdr1Click();
        QVERIFY(d.r.calls.isEmpty());
    }

    // The invoice special code for three documents: the question, the counters, the success
    // once; a locked one skipped with the lock refusal once; the states with their words.
    void bulkChanges()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.evrak(d.alfa, 2, kBugun);
        const qint64 b = d.evrak(d.beta, 2, kBugun);
        const qint64 c = d.evrak(d.beta, 6, kBugun);
        const qint64 kilitli = d.evrak(d.beta, 2, kBugun, {{s("KILITLI"), 1}});
        auto w = d.liste();
        QList<int> listeler;
        w->ozelKodSecici = [&](int l, const QString&, QString& kod) {
            listeler << l;
            kod = s("TOPTAN");
            return true;
        };
        sec(*w, {a, b, c});
        onay(true);
        w->topluDegistir(invoices::TopluDegisiklik::OzelKod);
        QCOMPARE(pencere::metinler(s("onay")), QStringList{s("Seçili 3 evrak TOPTAN özel koduna taşınacak, emin misiniz?")});
        QCOMPARE(pencere::metinler(s("bekleme")).filter(s("/")), (QStringList{"(1/3)", "(2/3)", "(3/3)"}));
        QCOMPARE(pencere::metinler(s("bilgi2")), QStringList{s("Seçili Evrakların Özel Kodları Değiştirildi")});
        QCOMPARE(d.db().scalar(s("SELECT COUNT(*) FROM fatura WHERE OZELKOD='TOPTAN'")).toInt(), 3);
        QCOMPARE(w->model->text(w->cgridview->currentSourceRow(), s("OZELKOD")), s("TOPTAN")); // reloaded

        DialogSeam::instance().clear();
        sec(*w, {kilitli, a});
        onay(true);
        w->topluDegistir(invoices::TopluDegisiklik::HareketOzelKod);
        QCOMPARE(listeler, (QList<int>{9, 10}));
        QCOMPARE(pencere::metinler(s("onay")), QStringList{s("Seçili 2 evrak TOPTAN hareket özel koduna taşınacak, emin misiniz?")});
        QCOMPARE(pencere::metinler(s("hata")), QStringList{s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş")});
        QCOMPARE(pencere::metinler(s("bilgi2")), QStringList{s("Seçili Evrakların Özel Kodları Değiştirildi")});
        QCOMPARE(d.db().scalar(s("SELECT HAROZELKOD FROM fatura WHERE ID=?"), {a}).toString(), s("TOPTAN"));
        QVERIFY(d.db().scalar(s("SELECT HAROZELKOD FROM fatura WHERE ID=?"), {kilitli}).isNull());

        const struct { invoices::TopluDegisiklik tur; int deger; const char* kelime; const char* kolon; } durumlar[] = {
            {invoices::TopluDegisiklik::Yazdirildi, 1, "Yazdırıldı", "YAZDIRILDI"},
            {invoices::TopluDegisiklik::Yazdirildi, 0, "Yazdırılmadı", "YAZDIRILDI"},
            {invoices::TopluDegisiklik::Aktarildi, 1, "Aktarıldı", "AKTARILDI"},
            {invoices::TopluDegisiklik::Aktarildi, 0, "Aktarılmadı", "AKTARILDI"},
        };
        for (const auto& k : durumlar) {
            DialogSeam::instance().clear();
            sec(*w, {b, c});
            onay(true);
            w->topluDegistir(k.tur, k.deger);
            QCOMPARE(pencere::metinler(s("onay")),
                     QStringList{s("Seçili 2 evrak \"%1\" olarak işaretlenecek, emin misiniz?").arg(s(k.kelime))});
            QCOMPARE(pencere::metinler(s("bilgi2")), QStringList{s("Seçili Evraklar Düzenlendi")});
            QCOMPARE(d.db().scalar(s("SELECT SUM(%1) FROM fatura WHERE ID IN (?,?)").arg(QLatin1String(k.kolon)), {b, c}).toInt(),
                     2 * k.deger);
        }
        // Said no: nothing changes.
        DialogSeam::instance().clear();
        sec(*w, {b});
        onay(false);
        w->topluDegistir(invoices::TopluDegisiklik::Aktarildi, 1);
        QCOMPARE(d.db().scalar(s("SELECT AKTARILDI FROM fatura WHERE ID=?"), {b}).toInt(), 0);
        QVERIFY(pencere::metinler(s("bilgi2")).isEmpty());
    }

    // The integration codes and the order data of the focused document through their dialogs.
    void sideData()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.evrak(d.alfa, 2, kBugun, {{s("ENTEGRASYONKOD1"), s("ESKİ")}});
        auto w = d.liste();
        QVERIFY(w->idyeGit(a));
        DialogSeam::instance().queueResult(-1, QVariantMap{{"entegrasyonkod2", s("o'brıen")}}, {}, QStringLiteral("entegrasyonkod"));
        w->popup_entegrasyonkodClick();
        QCOMPARE(d.db().scalar(s("SELECT ENTEGRASYONKOD1 FROM fatura WHERE ID=?"), {a}).toString(), s("ESKİ"));
        QCOMPARE(d.db().scalar(s("SELECT ENTEGRASYONKOD2 FROM fatura WHERE ID=?"), {a}).toString(), s("O'BRIEN"));
        QCOMPARE(pencere::metinler(s("bilgi2")), QStringList{s("Seçili Evrakların Entegrasyon Kodları Düzenlendi")});

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(-1, QVariantMap{{"siparisno", s("sp-1")}}, {}, QStringLiteral("siparisbilgi"));
        w->SipariBilgileriniDzenle1Click();
        QCOMPARE(d.db().scalar(s("SELECT FATURASIPARISNO FROM fatura WHERE ID=?"), {a}).toString(), s("SP-1"));
        QCOMPARE(db::Dataset::toDateTime(d.db().scalar(s("SELECT FATURASIPARISTARIH FROM fatura WHERE ID=?"), {a})).date(), kBugun);
        QCOMPARE(pencere::metinler(s("bilgi2")), QStringList{s("Seçili Evrakların Sipariş Bilgileri Düzenlendi")});
        // Closed without saving: nothing written, no message.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(1, {}, {}, QStringLiteral("siparisbilgi"));
        w->SipariBilgileriniDzenle1Click();
        QVERIFY(pencere::metinler(s("bilgi2")).isEmpty());
    }

    // The order number's column keeps 30 characters behind the dialog's 50: typing stops at the
    // 30 and they are stored; a longer stored number (another program's) is shown whole and
    // "Kaydet" refuses it, naming the field and its limit, and the row keeps it. Typed at the end
    // of the field, saved with Enter twice through the list's menu, the row read back.
    void orderNumberToItsColumn_data()
    {
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<int>("girilen"); // the length the refusal names; 0 when saved
        const QString uzun = s("ŞUBE-İZMİR-SİPARİŞ-").repeated(2) + s("0042"); // 42 characters
        QTest::newRow("35 typed: the 50-character field took them and the database refused")
            << QString() << s("sip-ı") + QString(30, u'7') << s("SİP-I") + QString(25, u'7') << 0;
        QTest::newRow("a stored 42-character number saved whole or refused by the database")
            << uzun << QString() << uzun << 42;
    }
    void orderNumberToItsColumn()
    {
        QFETCH(QString, kayitli);
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        QFETCH(int, girilen);
        const bool reddedilir = girilen > 0;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        // PostgreSQL keeps the width itself: the column is widened as another program's table would be.
        if (!kayitli.isEmpty() && d.db().engine() == db::Engine::Postgres)
            QVERIFY(d.db().exec(s("ALTER TABLE fatura ALTER COLUMN FATURASIPARISNO TYPE varchar(60)")));
        const qint64 a = d.evrak(d.alfa, 2, kBugun, {{s("FATURASIPARISNO"), kayitli}});
        auto w = d.liste();
        QVERIFY(w->idyeGit(a));
        DialogSeam::instance().clear();
        pencere::Betiksiz betiksiz;
        pencere::modaldaYap([&](QWidget* pencere_) {
            auto* dialog = static_cast<invoices::Tfrm_faturasiparisbilgi*>(pencere_);
            pencere::tus(Qt::Key_End);
            pencere::harfleriYaz(yazilan);
            pencere::tus(Qt::Key_Return);
            if (reddedilir)
                pencere::modaldaYap([](QWidget* mesaj) { mesaj->close(); }, dialog);
            pencere::tus(Qt::Key_Return);
            if (dialog->isVisible())
                dialog->kapat->click();
        });
        w->SipariBilgileriniDzenle1Click();
        QCOMPARE(d.db().scalar(s("SELECT FATURASIPARISNO FROM fatura WHERE ID=?"), {a}).toString(), beklenen);
        const QString gorulenler = gorulen().join(u'|');
        QVERIFY2(gorulenler.contains(s("Sipariş No en fazla 30 karakter olabilir; girilen metin %1 karakter.").arg(girilen))
                     == reddedilir,
                 qPrintable(gorulenler));
        QVERIFY2(gorulenler.contains(s("Seçili Evrakların Sipariş Bilgileri Düzenlendi")) != reddedilir,
                 qPrintable(gorulenler));
    }

    // One selected document gets the hint; two open the number window on the selection.
    void numberAssignmentHint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.evrak(d.alfa, 2, kBugun);
        const qint64 b = d.evrak(d.beta, 2, kBugun);
        auto w = d.liste();
        DialogSeam::instance().clear();
        sec(*w, {a});
        w->opluEvrakNoAtama1Click();
        QCOMPARE(gorulen(), QStringList{s("bilgi:Toplu evrak numarası atama işlemi için CTRL ile çoklu seçim yapın ya da "
                                          "CTRL+A ile tümünü seçin")});
        DialogSeam::instance().clear();
        sec(*w, {b, a});
        w->opluEvrakNoAtama1Click();
        QCOMPARE(pencere::metinler(s("evraknoata")), QStringList{s("2")});
    }

    // Hiding "Aktarıldı" and showing "Yazdırıldı" survives closing and reopening; a cancelled
    // chooser changes nothing.
    void columnChooser()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        auto w = d.liste();
        const int yazdirildi = w->model->defColumnOfField(s("EVRAKYAZDIRILDI"));
        const int aktarildi = w->model->defColumnOfField(s("EVRAKAKTARILDI"));
        QString maske;
        for (int i = 0; i < 30; ++i)
            maske += w->model->columns().at(i).visible ? u'1' : u'0';
        QCOMPARE(maske, s("110111111111000000000000000000"));
        maske[yazdirildi] = u'1';
        maske[aktarildi] = u'0';
        DialogSeam::instance().queueResult(scm::kKabul, maske, {}, QStringLiteral("coklusecim"));
        w->KolonlarDzenle1Click();
        QVERIFY(w->model->columns().at(yazdirildi).visible);
        QFile f(invoices::faturaListesiDuzenDosyasi());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList satirlar = QString::fromUtf8(f.readAll()).split(s("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(satirlar.size(), 30);
        QCOMPARE(satirlar.first(), s("ALAN=TARIH,62,1"));
        QVERIFY(satirlar.contains(s("ALAN=EVRAKYAZDIRILDI,56,1")));
        QCOMPARE(satirlar.last(), s("ALAN=EVRAKAKTARILDI,56,0"));
        w.reset();

        auto yeni = d.liste();
        QVERIFY(yeni->model->columns().at(yazdirildi).visible);
        QVERIFY(!yeni->model->columns().at(aktarildi).visible);
        QVERIFY(yeni->model->columns().at(0).visible);
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("coklusecim"));
        yeni->KolonlarDzenle1Click();
        QVERIFY(yeni->model->columns().at(yazdirildi).visible);
    }

    // "Excel'e Kaydet" proposes the range's name and writes the whole list.
    void excel()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        for (int i = 0; i < 30; ++i)
            d.evrak(d.alfa, 2, kBugun);
        InvoiceList::ilkSayfa = 10;
        QTemporaryDir klasor;
        d.f.c.context->loginfrm.aktarimKlasoru = klasor.path();
        auto w = d.liste();
        const QString dosya = klasor.filePath(QStringLiteral("liste"));
        DialogSeam::instance().queueResult(1, dosya, {}, QLatin1String(core::kDosyaKaydetTuru));
        QVERIFY(w->SpeedButton8Click());
        QCOMPARE(w->model->sourceRowCount(), 30);
        const QString g = kBugun.toString(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(DialogSeam::instance().last().text, klasor.filePath(s("VELT Fatura Listesi (%1-%1)").arg(g)));
        QVERIFY(QFile::exists(dosya + QStringLiteral(".xlsx")));
    }

    // The name the clerk leaves or types becomes a workbook name: the proposed one, whose dates
    // end in "2026)", gets ".xlsx" like a bare name; an ".xls" becomes ".xlsx"; ".xlsx" stays.
    void excelFileName_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        const QString g = kBugun.toString(QStringLiteral("dd.MM.yyyy"));
        const QString onerilen = s("VELT Fatura Listesi (%1-%1)").arg(g);
        QTest::newRow("proposed name accepted") << onerilen << onerilen + s(".xlsx");
        QTest::newRow("bare name") << s("çay faturaları") << s("çay faturaları.xlsx");
        QTest::newRow("dotted name") << s("Liste 26.12") << s("Liste 26.12.xlsx");
        QTest::newRow("old extension") << s("liste.xls") << s("liste.xlsx");
        QTest::newRow("workbook extension") << s("liste.XLSX") << s("liste.XLSX");
    }
    void excelFileName()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        d.evrak(d.alfa, 2, kBugun, {{s("FATURATOPLAM"), 12345678.9}});
        QTemporaryDir klasor;
        d.f.c.context->loginfrm.aktarimKlasoru = klasor.path();
        auto w = d.liste();
        DialogSeam::instance().queueResult(1, klasor.filePath(yazilan), {}, QLatin1String(core::kDosyaKaydetTuru));
        QVERIFY(w->SpeedButton8Click());
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files), QStringList{beklenen});
        // The workbook holds the amount as a number and the title with its Turkish letters.
        VELT_REQUIRE_XLSX_READER();
        const QJsonObject sayfa = testsupport::readXlsxBack(klasor.filePath(beklenen));
        // The first cell of a column is its caption; the document's row follows it.
        const auto satir = [&](const char* baslik) {
            const QMap<int, QJsonObject> sutun = testsupport::xlsxColumn(sayfa, s(baslik));
            return sutun.value(sutun.firstKey() + 1);
        };
        const QJsonObject toplam = satir("Genel Toplam");
        QVERIFY(testsupport::isXlsxNumber(toplam));
        QCOMPARE(toplam.value(QStringLiteral("v")).toDouble(), 12345678.9);
        QCOMPARE(satir("Cari Ünvan").value(QStringLiteral("v")).toString(), s("ALFA Çay"));
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Liste d(tdb->connection(), tdb->connectionText());
        for (int i = 0; i < 12; ++i)
            d.evrak(i % 3 ? d.alfa : d.beta, i % 4 == 0 ? 6 : 2, kBugun, {{s("FATURANO"), s("FF%1").arg(1000 + i)}});
        auto w = d.liste();
        w->resize(1280, 600);
        QVERIFY(pencere::ekranGoruntusu(*w, "faturalistesi2frm"));
        w->d1->setDate(kBugun.addDays(5));
        w->d2->setDate(kBugun.addDays(5));
        w->listele();
        QVERIFY(pencere::ekranGoruntusu(*w, "faturalistesi2frm_bos"));
    }
};

QTEST_MAIN(TestFaturalistesi2frm)
#include "test_faturalistesi2frm.moc"
