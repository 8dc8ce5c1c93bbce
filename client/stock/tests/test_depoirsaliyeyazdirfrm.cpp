// The warehouse waybill print offscreen on the run's engine: the lines (active cards above 0,
// the order, other warehouses apart), the warehouse list, the single print with its eleven
// values and the empty warehouse, the multiple print with its count, the opener and F4, and the
// screenshot. The print entries are recording ones.
#include "stock/depoirsaliyeyazdirfrm.h"
#include "stock/register_openers.h"

#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QListWidget>
#include <QPushButton>

using depoornek::s;
using stock::Tdepoirsaliyeyazdirfrm;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

// Warehouses A, B (nothing in it), C, and a passive P; the seeded D001 stays empty. Cards in A:
// K2 +10 -3, K1 +2 (no exit, STOKSIRA 1), K3 +5 -5, K4 passive +4, K5 -1, K6 +1 (STOKSIRA 1,
// code after K1), each also moved in C.
struct Irsaliye {
    ornek::Firma f;
    qint64 a, b, c, p;
    QStringList baskilar;
    Irsaliye(db::Connection& baglanti, const QString& text) : f(baglanti, text)
    {
        a = depoornek::depo(db(), QStringLiteral("A"));
        b = depoornek::depo(db(), QStringLiteral("B"));
        c = depoornek::depo(db(), QStringLiteral("C"));
        p = depoornek::depo(db(), QStringLiteral("P"));
        db().exec(QStringLiteral("UPDATE depotanim SET AKTIF=0 WHERE ID=?"), {p});
        db().exec(QStringLiteral("UPDATE depotanim SET DEPOACIKLAMA='ACIKLAMA A',DEPOADRES='ADRES A',DEPOVERGIDAIRESI='VD A',"
                                 "DEPOVERGINO='123' WHERE ID=?"),
                  {a});
        const struct { const char* kod; int sira; bool aktif; QVariant giren, cikan; } kartlar[] = {
            {"K2", 0, true, 10, 3}, {"K1", 1, true, 2, QVariant()}, {"K3", 0, true, 5, 5},
            {"K4", 0, false, 4, 0}, {"K5", 0, true, 0, 1},          {"K6", 1, true, 1, 0},
        };
        for (const auto& k : kartlar) {
            const qint64 id = depoornek::kart(db(), depoornek::Kart(QLatin1String(k.kod)));
            db().exec(QStringLiteral("UPDATE stoktanim SET STOKSIRA=?,AKTIF=? WHERE ID=?"), {k.sira, k.aktif ? 1 : 0, id});
            depoornek::hareket(db(), id, a, k.giren, k.cikan);
            depoornek::hareket(db(), id, c, 7, 0);
            depoornek::hareket(db(), id, p, 7, 0);
        }
        auto& t = f.c.table().faturayazdirdos;
        for (auto* e : {&t.listeYazdirSecimli, &t.listeYazdirDogrudan}) {
            const QString ad = e == &t.listeYazdirSecimli ? QStringLiteral("secimli") : QStringLiteral("dogrudan");
            *e = [this, ad](const core::ListeYazdirDegerleri& v, const db::Dataset& satirlar, int grup, bool toplu) {
                db::Dataset kopya = satirlar;
                QStringList kodlar;
                for (kopya.first(); !kopya.eof(); kopya.next())
                    kodlar << kopya.text(QStringLiteral("STOKKOD")) + u'=' +
                                  QString::number(kopya.value(QStringLiteral("MIKTAR2")).toDouble());
                baskilar << QStringList{ad, v.isim, v.aciklama, v.adres, v.vergiDairesi, v.vergiNo, v.baslik,
                                        v.tarih1.toString(Qt::ISODate), v.tarih2.toString(Qt::ISODate),
                                        v.saat.isValid() ? QStringLiteral("saat") : QStringLiteral("saatsiz"), v.evrakNo,
                                        QString::number(grup), toplu ? QStringLiteral("1") : QStringLiteral("0"),
                                        kodlar.join(u',')}
                                .join(u'|');
            };
        }
    }
    db::Connection& db() { return f.baglanti(); }
    int sira(const QString& isim, const Tdepoirsaliyeyazdirfrm& w) const { return int(w.isimler.indexOf(isim)); }
};

QString bugun() { return QDate::currentDate().toString(Qt::ISODate); }

} // namespace

class TestDepoirsaliyeyazdirfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Only active cards above 0, ordered by STOKSIRA then code; other warehouses apart.
    void lines()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Irsaliye d(tdb->connection(), tdb->connectionText());
        db::Dataset satirlar;
        QVERIFY(stock::depoIrsaliyeSatirlari(d.db(), d.a, satirlar));
        QStringList okunan;
        for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
            QStringList alanlar;
            for (const char* alan : {"STOKKOD", "STOKSIRA", "STOKISIM", "BIRIM2", "MIKTAR2", "FIYAT2", "BIRIM2AMBALAJ", "MIKTAR2AMBALAJ"}) {
                const QVariant v = satirlar.value(QLatin1String(alan));
                bool sayi = false;
                const double n = satirlar.text(QLatin1String(alan)).toDouble(&sayi);
                okunan << (sayi ? QString::number(n) : v.toString());
            }
            okunan << QString();
        }
        QCOMPARE(okunan.join(u'|'), QStringLiteral("K2|0|K2 ISIM|ADET|7|0||0||K1|1|K1 ISIM|ADET|2|0||0||K6|1|K6 ISIM|ADET|1|0||0|"));
        satirlar.first();
        QVERIFY(satirlar.value(QStringLiteral("STOKID")).toLongLong() > 0);
        QVERIFY(stock::depoIrsaliyeSatirlari(d.db(), d.b, satirlar));
        QCOMPARE(satirlar.recordCount(), 0);
    }

    // Movements of decimal quantities that sum to 0 (0,1 + 0,2 in, 0,3 out) leave nothing to
    // print, also where the engine sums them in binary fractions (0,00000000000000006); the
    // smallest stored quantity above 0 (0,001) and 0,1 + 0,2 do print.
    void fractionsSummingToZero()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Irsaliye d(tdb->connection(), tdb->connectionText());
        const auto kart = [&d](const char* kod, const QList<QPair<double, double>>& hareketler) {
            const qint64 id = depoornek::kart(d.db(), depoornek::Kart(QLatin1String(kod)));
            for (const auto& [giren, cikan] : hareketler)
                depoornek::hareket(d.db(), id, d.b, giren, cikan);
        };
        kart("K7", {{0.1, 0}, {0.2, 0}, {0, 0.3}});
        Tdepoirsaliyeyazdirfrm w(d.db());
        QVERIFY(w.depolariDoldur());
        w.depoListesi->setCurrentRow(d.sira(QStringLiteral("B DEPO"), w));
        w.yazdirButon->click();
        QVERIFY(d.baskilar.isEmpty());
        QCOMPARE(gorulen(), QStringList{s("hata:Depo Bakiyesinde Yazdırılabilecek Ürün Yok")});

        kart("K8", {{0.1, 0}, {0.2, 0}});
        kart("K9", {{0.001, 0}});
        w.yazdirButon->click();
        QCOMPARE(d.baskilar.size(), 1);
        QVERIFY2(d.baskilar.first().endsWith(QStringLiteral("|K8=0.3,K9=0.001")), qPrintable(d.baskilar.first()));
    }

    // The active warehouses by code; the single print sends the eleven values, group 5 and
    // batch 0 with the lines; an empty warehouse tells so; no selection does nothing.
    void singlePrint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Irsaliye d(tdb->connection(), tdb->connectionText());
        Tdepoirsaliyeyazdirfrm w(d.db());
        QVERIFY(w.depolariDoldur());
        QCOMPARE(w.isimler, (QStringList{"A DEPO", "B DEPO", "C DEPO", "MERKEZ DEPO"}));
        QCOMPARE(w.depoListesi->count(), 4);
        QCOMPARE(w.idler.value(0), d.a);

        w.yazdirButon->click();
        QVERIFY(d.baskilar.isEmpty());
        QVERIFY(gorulen().isEmpty());

        w.depoListesi->setCurrentRow(0);
        w.yazdirButon->click();
        QCOMPARE(d.baskilar, QStringList{QStringLiteral("secimli|A DEPO|ACIKLAMA A|ADRES A|VD A|123|") + s("Depo İrsaliyesi|") +
                                         bugun() + u'|' + bugun() + QStringLiteral("|saat||5|0|K2=7,K1=2,K6=1")});

        d.baskilar.clear();
        w.depoListesi->setCurrentRow(1);
        w.yazdirButon->click();
        QVERIFY(d.baskilar.isEmpty());
        QCOMPARE(gorulen(), QStringList{s("hata:Depo Bakiyesinde Yazdırılabilecek Ürün Yok")});
    }

    // Three ticked, the second empty: the count 1 / 3 .. 3 / 3 and two direct prints with batch 1;
    // cancelled: nothing; none ticked: the wait window only.
    void multiplePrint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Irsaliye d(tdb->connection(), tdb->connectionText());
        Tdepoirsaliyeyazdirfrm w(d.db());
        QVERIFY(w.depolariDoldur());
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0, 1, 2}, QStringLiteral("coklusecim"));
        w.cokluButon->click();
        QCOMPARE(gorulen(), (QStringList{QStringLiteral("coklusecim:A DEPO\nB DEPO\nC DEPO\nMERKEZ DEPO"),
                                         s("bekleme:Lütfen Bekleyin"), QStringLiteral("bekleme:1 / 3"),
                                         QStringLiteral("bekleme:2 / 3"), QStringLiteral("bekleme:3 / 3")}));
        QCOMPARE(d.baskilar.size(), 2);
        QVERIFY(d.baskilar[0].startsWith(QStringLiteral("dogrudan|A DEPO|")));
        QVERIFY(d.baskilar[0].endsWith(QStringLiteral("|5|1|K2=7,K1=2,K6=1")));
        QVERIFY(d.baskilar[1].startsWith(QStringLiteral("dogrudan|C DEPO|")));
        QVERIFY(d.baskilar[1].endsWith(QStringLiteral("|5|1|K2=7,K3=7,K5=7,K1=7,K6=7")));
        QVERIFY(!w.dogrudanYazdir(1));
        QVERIFY(!w.dogrudanYazdir(9));

        const struct { int sonuc; QList<int> satirlar; QStringList gorulen; } durumlar[] = {
            {scm::kSistemKapat, {}, {}},
            {scm::kKabul, {}, {s("bekleme:Lütfen Bekleyin")}},
        };
        for (const auto& c : durumlar) {
            DialogSeam::instance().clear();
            d.baskilar.clear();
            DialogSeam::instance().queueResult(c.sonuc, {}, c.satirlar, QStringLiteral("coklusecim"));
            w.cokluYazdir();
            QCOMPARE(gorulen().mid(1), c.gorulen);
            QVERIFY(d.baskilar.isEmpty());
        }
    }

    // The opener shows the filled window modally; F4 ends it. A test of the real dialog.
    void openerAndF4()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Irsaliye d(tdb->connection(), tdb->connectionText());
        stock::registerOpeners(d.f.c.table());
        int satirSayisi = -1;
        QString baslik;
        pencere::modaldaYap([&](QWidget* w) {
            baslik = w->windowTitle();
            satirSayisi = w->findChild<QListWidget*>(QStringLiteral("ListBox1"))->count();
            QTest::keyClick(w, Qt::Key_F4);
        });
        d.f.c.table().depoirsaliyeyazdir.depoIrsaliyesiAc();
        QCOMPARE(baslik, s("Depo İrsaliyesi"));
        QCOMPARE(satirSayisi, 4);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Irsaliye d(tdb->connection(), tdb->connectionText());
        Tdepoirsaliyeyazdirfrm w(d.db());
        w.depolariDoldur();
        w.depoListesi->setCurrentRow(2);
        QVERIFY(pencere::ekranGoruntusu(w, "depoirsaliyeyazdirfrm"));
    }
};

QTEST_MAIN(TestDepoirsaliyeyazdirfrm)
#include "test_depoirsaliyeyazdirfrm.moc"
