// The warehouse slip list offscreen on the run's engine: the listed rows with their kind texts
// and missing warehouses, the range (reversed: empty), the one kept window and its range
// question, opening each kind through recording entries, the refresh that keeps the row, the
// spreadsheet file, and the screenshot.
#include "stock/depohareketlistefrm.h"
#include "stock/register_openers.h"

#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "kayit_dosyasi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using depoornek::s;
using stock::Tdepohareketlistefrm;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

const QDate kGun(2026, 5, 14);

// Warehouses A and B and one slip of each kind 0..6 on consecutive days from kGun; kind 3 has
// no warehouses, one more slip lies outside the range.
struct Fisler {
    ornek::Firma f;
    openertest::Recorder r;
    qint64 a, b;
    QList<qint64> fisler;
    Fisler(db::Connection& c, const QString& text) : f(c, text)
    {
        a = depoornek::depo(db(), QStringLiteral("A"));
        b = depoornek::depo(db(), QStringLiteral("B"));
        for (int tur = 0; tur <= 6; ++tur) {
            const QVariant kaynak = tur == 3 ? QVariant() : QVariant(a), hedef = tur == 3 ? QVariant() : QVariant(b);
            fisler << ekle(tur, kGun.addDays(tur), kaynak, hedef, QStringLiteral("E%1").arg(tur));
        }
        ekle(1, kGun.addDays(-1), a, b, QStringLiteral("ONCE"));
        stock::registerOpeners(f.c.table());
        f.c.table().depoarasihareket2.fisAc = r.entry(QStringLiteral("depoarasihareket2.fisAc"), static_cast<QWidget*>(nullptr));
        f.c.table().depoarasihareketfiyatli2.fisAc =
            r.entry(QStringLiteral("depoarasihareketfiyatli2.fisAc"), static_cast<QWidget*>(nullptr));
    }
    db::Connection& db() { return f.baglanti(); }
    qint64 ekle(int tur, const QDate& gun, const QVariant& kaynak, const QVariant& hedef, const QString& evrakNo)
    {
        return db().insert(QStringLiteral("depolararasihareket"),
                           {QStringLiteral("ISLEMTIPI"), QStringLiteral("TARIH"), QStringLiteral("KAYNAKDEPOID"),
                            QStringLiteral("HEDEFDEPOID"), QStringLiteral("EVRAKNO"), QStringLiteral("ACIKLAMA")},
                           {tur, QDateTime(gun, QTime(0, 0)), kaynak, hedef, evrakNo, QStringLiteral("not")}, QStringLiteral("FISNO"));
    }
    // A list window over kGun..kGun+6.
    std::unique_ptr<Tdepohareketlistefrm> liste()
    {
        auto w = std::make_unique<Tdepohareketlistefrm>(db());
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->tarihAraligiAyarla(kGun, kGun.addDays(6));
        w->listeYenile();
        return w;
    }
};

QStringList sutun(const Tdepohareketlistefrm& w, const char* alan) { return pencere::gosterilen(*w.model, QLatin1String(alan)); }

} // namespace

class TestDepohareketlistefrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Every kind with its text, in date order; the slip without warehouses shows empty cells;
    // the footer counts the rows; one day more or less moves the edges.
    void listedRows()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        auto w = d.liste();
        QCOMPARE(sutun(*w, "ISLEMTIPI"),
                 (QStringList{s("Depolar Arası Hareket"), s("Depo Giriş"), s("Depo Çıkış"), s("Üretim Fişi"),
                              s("Fiyatlı Depolar Arası Hareket"), s("Fiyatlı Depo Giriş"), s("Fiyatlı Depo Çıkış")}));
        QCOMPARE(sutun(*w, "EVRAKNO"), (QStringList{"E0", "E1", "E2", "E3", "E4", "E5", "E6"}));
        QCOMPARE(sutun(*w, "KDEPOKOD"), (QStringList{"A", "A", "A", "", "A", "A", "A"}));
        QCOMPARE(sutun(*w, "HDEPOISIM").at(3), QString());
        QCOMPARE(sutun(*w, "HDEPOISIM").at(0), QStringLiteral("B DEPO"));
        QCOMPARE(w->model->displayText(0, 0), kGun.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(w->model->footerText(0), QStringLiteral("7"));
        QVERIFY(w->bosLabel->isHidden());

        const struct { QDate ilk, son; QStringList evrak; } araliklar[] = {
            {kGun.addDays(-1), kGun, {"ONCE", "E0"}},
            {kGun.addDays(6), kGun.addDays(6), {"E6"}},
            {kGun.addDays(6), kGun, {}}, // reversed
        };
        for (const auto& a : araliklar) {
            w->tarihAraligiAyarla(a.ilk, a.son);
            w->getirButon->click();
            QCOMPARE(sutun(*w, "EVRAKNO"), a.evrak);
            QCOMPARE(w->bosLabel->isHidden(), !a.evrak.isEmpty());
        }
        // The wait window came with every reload.
        QVERIFY(!gorulen().filter(QStringLiteral("bekleme:")).isEmpty());
    }

    // The opener asks the range once; cancelled nothing opens, confirmed the list of that range
    // opens, and a second call brings the same window forward without asking.
    void keptWindow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("tariharalik"));
        QVERIFY(!d.f.c.table().depohareketliste_ac());
        QCOMPARE(gorulen().value(0), s("tariharalik:Tarih Aralığı Belirtin"));
        QVERIFY(!Tdepohareketlistefrm::acikListe());

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, QStringList{kGun.toString(QStringLiteral("dd.MM.yyyy")),
                                                                    kGun.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))},
                                           {}, QStringLiteral("tariharalik"));
        QPointer<QWidget> w = d.f.c.table().depohareketliste_ac();
        QVERIFY(w);
        auto* liste = qobject_cast<Tdepohareketlistefrm*>(w.data());
        QCOMPARE(liste->ilkTarihEdit->date(), kGun);
        QCOMPARE(sutun(*liste, "EVRAKNO"), (QStringList{"E0", "E1"}));
        QVERIFY(w->isVisible());
        QCOMPARE(d.f.bar.acikPencereler().size(), 1);

        DialogSeam::instance().clear();
        QCOMPARE(d.f.c.table().depohareketliste_ac(), w.data());
        QVERIFY(!gorulen().contains(s("tariharalik:Tarih Aralığı Belirtin")));

        w->close();
        QTRY_VERIFY(w.isNull());
        QVERIFY(!Tdepohareketlistefrm::acikListe());
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("tariharalik"));
        QVERIFY(!d.f.c.table().depohareketliste_ac());
    }

    // Kinds 0-2 open through the plain slip entry, 4-6 through the priced one, each with the
    // list's refresh; kind 3 opens nothing; an empty list tells so.
    void openByKind()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        auto w = d.liste();
        QStringList beklenen;
        for (int tur = 0; tur <= 6; ++tur) {
            QVERIFY(w->satiraGit(d.fisler[tur]));
            w->evrakGoster();
            if (tur != 3)
                beklenen << QStringLiteral("%1.fisAc %2 0 yenile")
                                .arg(tur < 3 ? QStringLiteral("depoarasihareket2") : QStringLiteral("depoarasihareketfiyatli2"))
                                .arg(d.fisler[tur]);
        }
        QCOMPARE(d.r.calls, beklenen);
        // Enter on the grid and a double click do the same.
        d.r.calls.clear();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->satiraGit(d.fisler[5]));
        QTest::keyClick(w->grid, Qt::Key_Return);
        QCOMPARE(d.r.calls, QStringList{QStringLiteral("depoarasihareketfiyatli2.fisAc %1 0 yenile").arg(d.fisler[5])});

        // A refused right opens nothing and says so.
        d.r.calls.clear();
        d.f.c.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("R"));
        w->evrakGoster();
        QVERIFY(d.r.calls.isEmpty());
        QCOMPARE(gorulen().last(), s("hata:Depo Hareketleri Üzerinde Yetkiniz Yok!"));

        DialogSeam::instance().clear();
        w->tarihAraligiAyarla(kGun.addDays(20), kGun.addDays(21));
        w->listeYenile();
        w->evrakGoster();
        QCOMPARE(gorulen().last(), s("hata2:Giriş seçilmedi ya da liste boş"));
    }

    // The refresh an opened slip calls on closing reloads the list and keeps its slip current,
    // also when a new slip comes before it; after the window went the refresh does nothing.
    void refreshKeepsRow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        auto w = d.liste();
        QVERIFY(w->satiraGit(d.fisler[4]));
        w->evrakGoster();
        QVERIFY(d.r.lastRefresh);
        d.ekle(2, kGun, d.a, QVariant(), QStringLiteral("YENI"));
        d.db().exec(QStringLiteral("UPDATE depolararasihareket SET ACIKLAMA='degisti' WHERE FISNO=?"), {d.fisler[4]});
        d.r.lastRefresh();
        QCOMPARE(w->liste().recordCount(), 8);
        QCOMPARE(w->seciliId(), d.fisler[4]);
        QCOMPARE(w->model->text(w->grid->currentSourceRow(), QStringLiteral("ACIKLAMA")), QStringLiteral("degisti"));
        const core::Yenile yenile = d.r.lastRefresh;
        w.reset();
        yenile();
    }

    // A new range whose list no longer holds the current slip starts on its first slip, as the
    // first load does: Enter then opens that slip, not "Giriş seçilmedi ya da liste boş".
    void newRangeStartsOnFirstRow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        auto w = d.liste();
        QCOMPARE(w->seciliId(), d.fisler[0]);
        QVERIFY(w->satiraGit(d.fisler[1]));
        w->tarihAraligiAyarla(kGun.addDays(4), kGun.addDays(6));
        w->getirButon->click();
        QCOMPARE(sutun(*w, "EVRAKNO"), (QStringList{"E4", "E5", "E6"}));
        QCOMPARE(w->seciliId(), d.fisler[4]);
        w->evrakGoster();
        QCOMPARE(d.r.calls, QStringList{QStringLiteral("depoarasihareketfiyatli2.fisAc %1 0 yenile").arg(d.fisler[4])});
        QVERIFY(gorulen().filter(QStringLiteral("hata2:")).isEmpty());
    }

    // "Excel'e Kaydet" proposes the range's name and writes a workbook; cancelled, nothing.
    void excel()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        QTemporaryDir klasor;
        d.f.c.context->loginfrm.aktarimKlasoru = klasor.path();
        auto w = d.liste();
        const QString dosya = klasor.filePath(QStringLiteral("liste"));
        DialogSeam::instance().queueResult(1, dosya, {}, QLatin1String(core::kDosyaKaydetTuru));
        QVERIFY(w->exceleKaydet());
        const ui::ShownDialog soru = DialogSeam::instance().last();
        QCOMPARE(soru.caption, QStringLiteral("Excel'e Kaydet"));
        QCOMPARE(soru.text, klasor.filePath(s("VELT Depo Hareket Fiş Listesi (14.05.2026-20.05.2026)")));
        QFile f(dosya + QStringLiteral(".xlsx"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 1000);
        QCOMPARE(f.read(2), QByteArray("PK"));

        DialogSeam::instance().queueResult(0, {}, {}, QLatin1String(core::kDosyaKaydetTuru));
        QVERIFY(!w->exceleKaydet());
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files).size(), 1);
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fisler d(tdb->connection(), tdb->connectionText());
        auto w = d.liste();
        w->satiraGit(d.fisler[2]);
        QVERIFY(pencere::ekranGoruntusu(*w, "depohareketlistefrm"));
        w->tarihAraligiAyarla(kGun.addDays(6), kGun);
        w->listeYenile();
        QVERIFY(pencere::ekranGoruntusu(*w, "depohareketlistefrm_bos"));
    }
};

QTEST_MAIN(TestDepohareketlistefrm)
#include "test_depohareketlistefrm.moc"
