// The multiple-choice dialog "Seçim" as a person uses it offscreen: ticks from the mask, the
// bulk buttons, size and place per item count and width kind, Enter/Esc/close box, the invoice
// kinds with their cancel rule, the core's entries and the invoice-kind filter they feed.
#include "finance/baslangic_pencereleri.h"
#include "finance/coklusecimfrm.h"

#include "opener_recorder.h"
#include "pencere_testi.h"
#include "u_dokum.h"
#include "yerel_dialog_sonuclari.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using finance::Tcoklusecimfrm;

namespace {

QStringList ogeler(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("Öğe %1").arg(i);
    return out;
}

// What the dialog showed when it came up: the ticks, the bulk panel and its geometry.
struct Gorunum {
    QString isaretler;
    bool toplu = false;
    QRect yer; // the window's place (its frame's corner) and its size
    int secili = -1;
};

// Runs sec with a person acting on the dialog once it is up.
bool calistir(const QStringList& o, const QString& maske, QString& sonuc, int tur, std::function<void(Tcoklusecimfrm&)> eylem,
              Gorunum* g = nullptr)
{
    Tcoklusecimfrm& f = finance::coklusecimfrm();
    pencere::modaldaYap([&](QWidget*) {
        if (g)
            *g = Gorunum{f.isaretler(), f.Panel2->isVisible(), QRect(f.pos(), f.size()), f.CheckListBox1->currentRow()};
        eylem(f);
    });
    return f.sec(o, maske, sonuc, tur);
}

} // namespace

class TestCoklusecimfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ui::DialogSeam::instance().setScripted(true);
        finance::baslangicPencereleriniKur();
    }

    // Ticks, results and the bulk buttons, each case a person's few clicks or keys.
    void choices()
    {
        pencere::Betiksiz gercek;
        const auto tamam = [](Tcoklusecimfrm& f) { f.tamamButon->click(); };
        struct Durum {
            const char* ad;
            int sayi;
            const char* maske;
            std::function<void(Tcoklusecimfrm&)> eylem;
            QString ilk, sonuc;
            bool onay;
        } durumlar[] = {
            {"mask ticks", 3, "010", tamam, "010", "010", true},
            {"empty mask ticks all", 3, "", tamam, "111", "111", true},
            {"invert", 4, "1010", [](Tcoklusecimfrm& f) { f.tersButon->click(); f.tamamButon->click(); }, "1010", "0101", true},
            {"untick all, Enter", 11, "", [](Tcoklusecimfrm& f) { f.kaldirButon->click(); pencere::tus(Qt::Key_Return); },
             "11111111111", "00000000000", true},
            {"tick all", 12, "000000000001", [](Tcoklusecimfrm& f) { f.tumunuButon->click(); f.tamamButon->click(); },
             "000000000001", "111111111111", true},
            {"space ticks the current item", 3, "000",
             [](Tcoklusecimfrm&) { pencere::tus(Qt::Key_Down); pencere::tus(Qt::Key_Space); pencere::tus(Qt::Key_Return); },
             "000", "010", true},
            {"Vazgeç", 3, "111", [](Tcoklusecimfrm& f) { f.vazgecButon->click(); }, "111", "", false},
            {"Esc", 3, "111", [](Tcoklusecimfrm&) { pencere::tus(Qt::Key_Escape); }, "111", "", false},
            {"close box", 3, "111", [](Tcoklusecimfrm& f) { f.close(); }, "111", "", false},
        };
        for (const Durum& d : durumlar) {
            QString sonuc = QStringLiteral("önceki");
            Gorunum g;
            const bool onay = calistir(ogeler(d.sayi), QLatin1String(d.maske), sonuc, 1, d.eylem, &g);
            QVERIFY2(onay == d.onay, d.ad);
            QVERIFY2(g.isaretler == d.ilk, qPrintable(QLatin1String(d.ad) + u' ' + g.isaretler));
            QVERIFY2(sonuc == d.sonuc, qPrintable(QLatin1String(d.ad) + u' ' + sonuc));
            QVERIFY2(g.secili == 0, d.ad);
        }
    }

    // The bulk panel above 10 items, the height per item up to 600, the widths, the centring.
    void geometry()
    {
        pencere::Betiksiz gercek;
        const QRect ekran = QGuiApplication::primaryScreen()->geometry();
        struct Durum {
            int sayi, tur;
            bool toplu;
            int genislik, yukseklik;
        } durumlar[] = {
            {10, 1, false, 339, 260}, {11, 1, true, 339, 274}, {34, 2, true, 450, 596},
            {35, 3, true, 650, 600},  {80, 1, true, 339, 600}, {3, 7, false, 339, 162},
        };
        for (const Durum& d : durumlar) {
            Gorunum g;
            QString sonuc;
            calistir(ogeler(d.sayi), {}, sonuc, d.tur, [](Tcoklusecimfrm& f) { f.vazgecButon->click(); }, &g);
            const QString ad = QStringLiteral("%1 items, kind %2").arg(d.sayi).arg(d.tur);
            QVERIFY2(g.toplu == d.toplu, qPrintable(ad));
            QVERIFY2(g.yer.size() == QSize(d.genislik, d.yukseklik),
                     qPrintable(ad + QStringLiteral(": %1x%2").arg(g.yer.width()).arg(g.yer.height())));
            QCOMPARE(g.yer.x(), ekran.x() + (ekran.width() - d.genislik) / 2);
            QCOMPARE(g.yer.y(), ekran.y() + (ekran.height() - d.yukseklik) / 2);
        }
    }

    // The invoice kinds: the fifteen items, cancel giving the incoming mask back, the entries'
    // answers, and the positions of the income and expense invoices in the filter.
    void invoiceKinds()
    {
        Tcoklusecimfrm& f = finance::coklusecimfrm();
        QCOMPARE(Tcoklusecimfrm::faturaTipleri().size(), 15);
        QCOMPARE(Tcoklusecimfrm::faturaTipleri().at(9), QString::fromUtf8("Gelir Faturası"));
        for (const char* maske : {"", "110000000000000"}) {
            QString sonuc = QStringLiteral("x");
            QVERIFY(!f.faturaTipiSec(QLatin1String(maske), sonuc)); // unanswered: cancelled
            QCOMPARE(sonuc, QLatin1String(maske));
        }
        QCOMPARE(ui::DialogSeam::instance().last().kind, QLatin1String(core::yerel::coklusecim));
        QCOMPARE(ui::DialogSeam::instance().last().text.split(u'\n'), Tcoklusecimfrm::faturaTipleri());

        openertest::Context c;
        finance::coklusecimAcicilariniKaydet(c.table());
        QString sonuc = QStringLiteral("000000000000001");
        QVERIFY(!c.table().coklusecim.faturaTipiSec(QString(), sonuc));
        QCOMPARE(sonuc, QStringLiteral("000000000000001"));
        QVERIFY(!c.table().coklusecim.sec(ogeler(2), QStringLiteral("10"), sonuc, 1));
        QCOMPARE(sonuc, QStringLiteral("000000000000001"));

        // The clerk ticks only "Gelir Faturası" (position 10): the filter tests ISLEMTIPI 11.
        const auto isaretle = [](const char* maske) {
            ui::DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"CheckListBox1", QLatin1String(maske)}}, {},
                                                   QLatin1String(core::yerel::coklusecim));
        };
        isaretle("000000000100000");
        QVERIFY(c.table().coklusecim.faturaTipiSec(QStringLiteral("111111111111111"), sonuc));
        QCOMPARE(sonuc, QStringLiteral("000000000100000"));
        QStringList sql;
        dokum_faturatipisuzgecekle(sonuc, sql);
        QCOMPARE(sql, (QStringList{"and (", "(f.ISLEMTIPI=0)", "or (f.ISLEMTIPI=11)", ")"}));
        isaretle("000000000010000");
        QVERIFY(c.table().coklusecim.faturaTipiSec(QString(), sonuc));
        sql.clear();
        dokum_faturatipisuzgecekle(sonuc, sql);
        QCOMPARE(sql.value(2), QStringLiteral("or (f.ISLEMTIPI=10)"));
        isaretle("01");
        QVERIFY(c.table().coklusecim.sec(ogeler(2), QString(), sonuc, 1));
        QCOMPARE(sonuc, QStringLiteral("01"));
    }

    void screenshot()
    {
        pencere::Betiksiz gercek;
        bool yazildi = false;
        QString sonuc;
        QStringList o = Tcoklusecimfrm::faturaTipleri().mid(0, 11);
        calistir(o, QStringLiteral("11010000011"), sonuc, 1, [&](Tcoklusecimfrm& f) {
            yazildi = pencere::ekranGoruntusu(f, "coklusecimfrm");
            f.vazgecButon->click();
        });
        QVERIFY(yazildi);
    }
};

QTEST_MAIN(TestCoklusecimfrm)
#include "test_coklusecimfrm.moc"
