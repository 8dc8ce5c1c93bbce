// The map library's rules without windows: the parameter list and its mode, point lines and the
// point table, the script statements with their literals, and the browser layout.
#include "browser_layout.h"
#include "map_parameters.h"
#include "point_table.h"
#include "script_statements.h"

#include <QtTest>

using namespace gps;

namespace {

QStringList liste(std::initializer_list<const char*> satirlar)
{
    QStringList l;
    for (const char* s : satirlar)
        l.append(QString::fromUtf8(s));
    return l;
}

const QString kNokta = QStringLiteral("29.1|41.2|1|3|77|1|Araç 1|açıklama|b3|b4");

} // namespace

class TstGpsRules : public QObject {
    Q_OBJECT
private slots:
    void modVeAyarlar_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("baslik");
        QTest::addRow("genel") << (liste({"Basla PARAMETRELER", "Basla NOKTALAR", "1|2|0|0|1|0|a", "Bitir NOKTALAR",
                                       "Bitir PARAMETRELER"}))
                                 << 0 << "VELTGPS";
        QTest::addRow("tek nokta, basliksiz") << liste({"TEKNOKTAHARITASI=Evet", "SADECETAKIPNO=0", "Basla NOKTALAR",
                                                        "1|2|0|0|1|0|a", "Bitir NOKTALAR", "Bitir PARAMETRELER"})
                                              << 3 << "VELTGPS";
        QTest::addRow("son okunan kazanir") << liste({"TEKNOKTAHARITASI=Evet", "COKNOKTAHARITASI=Evet",
                                                      "FORMBASLIK=Depo", "Bitir PARAMETRELER"})
                                            << 4 << "Depo [VELTGPS]";
        QTest::addRow("takip ve gecmis: gecmis") << liste({"SADECETAKIP=Evet", "GECMISHARITASI=Evet", "SADECETAKIPNO=0",
                                                           "Bitir PARAMETRELER"})
                                                 << 2 << "VELTGPS";
        QTest::addRow("takip") << liste({"COKNOKTAHARITASI=Evet", "SADECETAKIP=Evet", "SADECETAKIPNO=0",
                                         "NOKTALARVERILDI=Evet", "Bitir PARAMETRELER"})
                               << 1 << "VELTGPS";
        QTest::addRow("baslik = ile kesilir") << liste({"COKNOKTAHARITASI=Evet", "FORMBASLIK=Ana=Depo",
                                                        "Bitir PARAMETRELER"})
                                              << 4 << "Ana [VELTGPS]";
        QTest::addRow("Evet degil: mod yok") << liste({"TEKNOKTAHARITASI=evet", "NOKTALARVERILDI=Evet",
                                                       "Bitir PARAMETRELER", "GECMISHARITASI=Evet"})
                                             << 0 << "VELTGPS";
    }

    void modVeAyarlar()
    {
        QFETCH(QStringList, satirlar);
        NoktaTablosu tablo;
        tablo.nokta_listeYukle({kNokta}, nullptr);
        QString hata;
        const auto p = haritaParametreleriOku(satirlar, tablo, &hata);
        QVERIFY2(p, qPrintable(hata));
        QTEST(p->mod, "mod");
        QTEST(p->pencereBasligi(), "baslik");
    }

    void ayarDegerleri()
    {
        const auto p = haritaParametreleriOku(liste({"COKNOKTAHARITASI=Evet", "ORTANOKTA_X=29,5", "ORTANOKTA_Y=41.25",
                                                     "ZOOM=12", "HARITATIPI=2", "FORMGENISLIK=800", "FORMYUKSEKLIK=600",
                                                     "FORMSAG=-1", "FORMUST=-1", "TAMEKRAN=Evet", "ALTFRAME=Hayir",
                                                     "USTFRAME=Hayır", "KLAVUZGOSTER=Evet", "GECMISDURAKSAMADAKIKA=x",
                                                     "GECMISNOKTAETIKETI=Kamyon", "BILINMEYEN=1", "Bitir PARAMETRELER"}),
                                              NoktaTablosu(), nullptr);
        QVERIFY(p);
        QCOMPARE(p->merkezX, 29.5);
        QCOMPARE(p->merkezY, 41.25);
        QCOMPARE(p->zoom, 12);
        QCOMPARE(p->haritaTipi, 2);
        QCOMPARE(QList<int>({p->genislik, p->yukseklik, p->sol, p->ust}), QList<int>({800, 600, -1, -1}));
        QVERIFY(p->tamEkran);
        QVERIFY(!p->altFrame);
        QVERIFY(p->ustFrame);  // "Hayır" is neither yes nor no: the default stays
        QVERIFY(p->klavuzGoster);
        QCOMPARE(p->duraksamaDakika, 0);
        QCOMPARE(p->gecmisEtiketi, QStringLiteral("Kamyon"));
    }

    void bozukListeler_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("neden");
        QTest::addRow("bitir yok") << liste({"COKNOKTAHARITASI=Evet"}) << "\"Bitir PARAMETRELER\" satırı yok";
        QTest::addRow("bolum kapanmamis") << liste({"COKNOKTAHARITASI=Evet", "Basla USTBILGILER", "x",
                                                    "Bitir PARAMETRELER"})
                                          << "\"Bitir USTBILGILER\" satırı yok";
        QTest::addRow("sayi degil") << liste({"COKNOKTAHARITASI=Evet", "ZOOM=on", "Bitir PARAMETRELER"})
                                    << "ZOOM sayı değil: \"on\"";
        QTest::addRow("koordinat") << liste({"Basla NOKTALAR", "1|2|0|0|1|0|a", "29.1|kuzey|0|0|2", "Bitir NOKTALAR",
                                             "Bitir PARAMETRELER"})
                                   << "NOKTALAR nokta satırı 2: enlem okunamadı: \"kuzey\"";
        QTest::addRow("ID") << liste({"Basla NOKTALAR", "1|2|0|0|x", "Bitir NOKTALAR", "Bitir PARAMETRELER"})
                            << "NOKTALAR nokta satırı 1: ID okunamadı: \"x\"";
        QTest::addRow("genel harita noktasiz") << liste({"ZOOM=7", "Bitir PARAMETRELER"})
                                               << "genel harita için nokta verilmedi";
        QTest::addRow("takip noktasi yok") << liste({"SADECETAKIP=Evet", "SADECETAKIPNO=1", "Bitir PARAMETRELER"})
                                           << "SADECETAKIPNO bir nokta göstermiyor: 1";
        QTest::addRow("tek nokta, no yok") << liste({"TEKNOKTAHARITASI=Evet", "Basla NOKTALAR", "1|2|0|0|1",
                                                     "Bitir NOKTALAR", "Bitir PARAMETRELER"})
                                           << "SADECETAKIPNO bir nokta göstermiyor: -1";
    }

    void bozukListeler()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QString, neden);
        NoktaTablosu tablo;
        tablo.nokta_listeYukle({kNokta}, nullptr);
        QString hata;
        QVERIFY(!haritaParametreleriOku(satirlar, tablo, &hata));
        QCOMPARE(hata, neden);
    }

    void noktaSatiri()
    {
        const auto n = noktaSatiriOku(kNokta, nullptr);
        QVERIFY(n);
        QCOMPARE(n->x, 29.1);
        QCOMPARE(n->y, 41.2);
        QCOMPARE(QList<int>({n->katman, n->sembol, n->id}), QList<int>({1, 3, 77}));
        QVERIFY(n->arac);
        QCOMPARE(QStringList({n->isim, n->bilgi2, n->bilgi3, n->bilgi4}),
                 QStringList({QStringLiteral("Araç 1"), QStringLiteral("açıklama"), QStringLiteral("b3"), QStringLiteral("b4")}));
        for (const char* arac : {"0", "Evet", ""}) {
            const auto d = noktaSatiriOku(QStringLiteral("29,1|41,2|1|3|77|%1|x").arg(QLatin1String(arac)), nullptr);
            QVERIFY(d);
            QVERIFY(!d->arac);
            QCOMPARE(d->x, n->x);  // a decimal comma reads as the point
            QCOMPARE(d->y, n->y);
        }
        for (const char* bozuk : {"nan|41|1|3|77", "29.1|inf|1|3|77", "1.2.3|41|1|3|77", "29|41|x|3|77", "29|41|1|3"})
            QVERIFY2(!noktaSatiriOku(QLatin1String(bozuk), nullptr), bozuk);
    }

    void noktaTablosu()
    {
        NoktaTablosu t;
        QVERIFY(t.nokta_listeYukle({QStringLiteral("1|1|0|0|10|1|a"), QStringLiteral("2|2|0|0|20|1|b"),
                                    QStringLiteral("3|3|0|0|30|0|c"), QStringLiteral("4|4|0|0|30|0|d")},
                                   nullptr));
        QCOMPARE(t.nokta_bul(30), 2);  // the first with that ID
        QCOMPARE(t.nokta_bul(99), -1);

        QString hata;
        QVERIFY(!t.nokta_listeYukle({QStringLiteral("1|1|0|0|10"), QStringLiteral("x|1|0|0|11")}, &hata));
        QCOMPARE(t.sayi(), 4);  // a broken list leaves the table as it was
        QCOMPARE(hata, QStringLiteral("nokta satırı 2: boylam okunamadı: \"x\""));

        QCOMPARE(t.nokta_guncelle(QStringLiteral("9|8|30|y2|y3|y4")), 2);
        QCOMPARE(t.nokta(2).x, 9.0);
        QCOMPARE(t.nokta(2).bilgi2, QStringLiteral("y2"));
        QVERIFY(t.nokta(2).sonGuncelleme.isValid());
        QVERIFY(!t.nokta(1).sonGuncelleme.isValid());
        QCOMPARE(t.nokta(2).isim, QStringLiteral("c"));  // the name cannot change
        QCOMPARE(t.nokta_guncelle(QStringLiteral("9|8|99|a")), -1);

        QStringList hatalar;
        const QList<int> degisen = t.nokta_listeGuncelle({QStringLiteral("5|5|20"), QStringLiteral("6|6|10"),
                                                          QStringLiteral("7|7|20"), QStringLiteral("7|x|10"),
                                                          QStringLiteral("1|1|55")},
                                                         &hatalar);
        QCOMPARE(degisen, QList<int>({1, 0}));
        QCOMPARE(t.nokta(1).x, 7.0);
        QCOMPARE(t.nokta(0).x, 6.0);  // the unreadable line moved nothing
        QCOMPARE(hatalar, QStringList({QStringLiteral("enlem okunamadı: \"x\"")}));
    }

    void betikler_data()
    {
        QTest::addColumn<QString>("betik");
        QTest::addColumn<QString>("beklenen");
        using namespace betik;
        QTest::addRow("merkez") << merkez(38.891725, 35.244313, 6) << "map.setCenter(new GLatLng(38.891725,35.244313), 6);";
        QTest::addRow("15 basamak") << git(41.123456789012345678, -0.5) << "map.panTo(new GLatLng(41.1234567890123,-0.5));";
        QTest::addRow("tip yok") << haritaTipi(3) << "";
        QTest::addRow("uydu") << haritaTipi(1) << "map.setMapType(G_SATELLITE_MAP);";
        QTest::addRow("obje") << objeOlustur(41.2, 29.1, "O'Neil", 0, "O'Neil", "a\\b", "", "c", 3, "O'Neil")
                              << "objeolustur(new GLatLng(41.2,29.1),'O\\'Neil',0,'O\\'Neil','a\\\\b','','c',3,'O\\'Neil');";
        QTest::addRow("tasi") << objeTasi(41.2, 29.1, 4, "a", "b", "c")
                              << "objeyiyenidenyerlestir(new GLatLng(41.2,29.1),4,'a','b','c');";
        QTest::addRow("satir sonlari") << metin(QStringLiteral("a\nb\r\tc\u2028d\u2029e\x01"))
                                       << "'a\\nb\\r\\tc\\u2028d\\u2029e\\u0001'";
        QTest::addRow("duz metin") << metin(QStringLiteral("Çağlar Şık %1")) << "'Çağlar Şık %1'";
        QTest::addRow("yon") << kaydir(-1, 0) << "map.panDirection(-1,0);";
        QTest::addRow("zoom") << zoom(12) << "zoomayarla(12);";
    }

    void betikler()
    {
        QFETCH(QString, betik);
        QFETCH(QString, beklenen);
        QCOMPARE(betik, beklenen);
    }

    void tarayiciYerlesimi_()
    {
        const TarayiciYerlesimi y = tarayiciYerlesimi(QSize(801, 551), QSize(1024, 768));
        QCOMPARE(y.tarayici, QRect(-161 + 7, -158 - 1, 1124, 868));
        QCOMPARE(y.yatayCizgi, QRect(0, 275, 801, 1));
        QCOMPARE(y.dikeyCizgi, QRect(400, 0, 1, 551));
        QCOMPARE(ortala(QSize(300, 201), QSize(100, 50)), QPoint(100, 75));
    }
};

QTEST_GUILESS_MAIN(TstGpsRules)
#include "tst_gps_rules.moc"
