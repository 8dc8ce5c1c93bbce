// The map library's rules without windows: the parameter list and its mode, point lines and the
// point table, the script statements with their literals, and the browser layout.
#include "browser_layout.h"
#include "history.h"
#include "panel_positions.h"
#include "map_parameters.h"
#include "point_table.h"
#include "script_statements.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace gps;

namespace {

// Builds the list from UTF-8 literals. The rows hold Turkish letters, such as the dotless i in
// "Hayır", which a Latin-1 conversion would turn into two wrong characters each.
QStringList liste(std::initializer_list<const char*> satirlar)
{
    QStringList l;
    for (const char* s : satirlar)
        l.append(QString::fromUtf8(s));
    return l;
}

// Field order of a full point line: x (longitude), y (latitude), layer, symbol, ID, vehicle flag,
// name, then the three information texts. The first five must be there and readable. Tests load
// this line as a table's only point, so index 0 is its sole valid index.
const QString kNokta = QStringLiteral("29.1|41.2|1|3|77|1|Araç 1|açıklama|b3|b4");

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot of the same name without it. No state is kept in members: the tests build their own tables,
// so a row can be added or run alone.
class TstGpsRules : public QObject {
    Q_OBJECT
private slots:
    void modVeAyarlar_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("baslik");
        // The points come inside the parameter list here, between the NOKTALAR lines. That
        // satisfies the general map, mode 0, which is refused when no points are given.
        QTest::addRow("genel") << (liste({"Basla PARAMETRELER", "Basla NOKTALAR", "1|2|0|0|1|0|a", "Bitir NOKTALAR",
                                       "Bitir PARAMETRELER"}))
                                 << 0 << "VELTGPS";
        QTest::addRow("tek nokta, basliksiz") << liste({"TEKNOKTAHARITASI=Evet", "SADECETAKIPNO=0", "Basla NOKTALAR",
                                                        "1|2|0|0|1|0|a", "Bitir NOKTALAR", "Bitir PARAMETRELER"})
                                              << 3 << "VELTGPS";
        // Both mode keys hold "Evet" and the later line decides, so the result is 4 and not 3. A
        // given title gets the suffix " [VELTGPS]"; without one the title is the bare "VELTGPS".
        QTest::addRow("son okunan kazanir") << liste({"TEKNOKTAHARITASI=Evet", "COKNOKTAHARITASI=Evet",
                                                      "FORMBASLIK=Depo", "Bitir PARAMETRELER"})
                                            << 4 << "Depo [VELTGPS]";
        QTest::addRow("takip ve gecmis: gecmis") << liste({"SADECETAKIP=Evet", "GECMISHARITASI=Evet", "SADECETAKIPNO=0",
                                                           "Bitir PARAMETRELER"})
                                                 << 2 << "VELTGPS";
        QTest::addRow("takip") << liste({"COKNOKTAHARITASI=Evet", "SADECETAKIP=Evet", "SADECETAKIPNO=0",
                                         "NOKTALARVERILDI=Evet", "Bitir PARAMETRELER"})
                               << 1 << "VELTGPS";
        // The value ends at the second equals sign: "Ana=Depo" leaves "Ana". A host therefore
        // cannot pass a title that contains one.
        QTest::addRow("baslik = ile kesilir") << liste({"COKNOKTAHARITASI=Evet", "FORMBASLIK=Ana=Depo",
                                                        "Bitir PARAMETRELER"})
                                              << 4 << "Ana [VELTGPS]";
        // Two rules in one row: "evet" in lower case does not switch a mode on, and reading ends
        // at "Bitir PARAMETRELER", so the history key after it has no effect. NOKTALARVERILDI is
        // needed because the mode stays general, which must be told that points were given.
        QTest::addRow("Evet degil: mod yok") << liste({"TEKNOKTAHARITASI=evet", "NOKTALARVERILDI=Evet",
                                                       "Bitir PARAMETRELER", "GECMISHARITASI=Evet"})
                                             << 0 << "VELTGPS";
    }

    void modVeAyarlar()
    {
        QFETCH(QStringList, satirlar);
        NoktaTablosu tablo;
        // The point loaded beforehand stands at index 0, so SADECETAKIPNO=0 finds a point even in
        // the rows whose list has no NOKTALAR section.
        tablo.nokta_listeYukle({kNokta}, nullptr);
        QString hata;
        const auto p = haritaParametreleriOku(satirlar, tablo, &hata);
        // The reader's own reason is printed on failure. QVERIFY2 also leaves the function, so p
        // is not dereferenced when it is empty.
        QVERIFY2(p, qPrintable(hata));
        QTEST(p->mod, "mod");
        QTEST(p->pencereBasligi(), "baslik");
    }

    void ayarDegerleri()
    {
        // An empty table is enough, as the many-points mode does not ask for a point. The list
        // mixes a decimal comma and a decimal point, and its unknown key BILINMEYEN must not make
        // the reading fail.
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
        // Minutes that are not a number give 0 and the list is still accepted, whereas ZOOM=on in
        // the broken lists rejects the whole list.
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
        // The test has already loaded a point into the table, yet the list is refused: for the
        // general map the list itself must bring a NOKTALAR section or say NOKTALARVERILDI=Evet.
        QTest::addRow("genel harita noktasiz") << liste({"ZOOM=7", "Bitir PARAMETRELER"})
                                               << "genel harita için nokta verilmedi";
        // The number is an index counted from 0. With one point in the table, 1 is already past
        // the end.
        QTest::addRow("takip noktasi yok") << liste({"SADECETAKIP=Evet", "SADECETAKIPNO=1", "Bitir PARAMETRELER"})
                                           << "SADECETAKIPNO bir nokta göstermiyor: 1";
        // Without SADECETAKIPNO the index is -1, so a single-point map fails even though its list
        // carries a point.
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
        // The whole message is compared, quotes and offending value included, so rewording an
        // error in the reader means changing the rows above.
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
        // Only "1" marks a vehicle. Other texts, "Evet" and the empty field among them, are read
        // as no and do not make the line unreadable.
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
        // IDs need not be unique: indexes 2 and 3 both carry 30, which the lookup and the update
        // below rely on.
        QVERIFY(t.nokta_listeYukle({QStringLiteral("1|1|0|0|10|1|a"), QStringLiteral("2|2|0|0|20|1|b"),
                                    QStringLiteral("3|3|0|0|30|0|c"), QStringLiteral("4|4|0|0|30|0|d")},
                                   nullptr));
        QCOMPARE(t.nokta_bul(30), 2);  // the first with that ID
        QCOMPARE(t.nokta_bul(99), -1);

        QString hata;
        // Loading is all or nothing. The first line is good, but the second fails, so neither
        // replaces the four points already there.
        QVERIFY(!t.nokta_listeYukle({QStringLiteral("1|1|0|0|10"), QStringLiteral("x|1|0|0|11")}, &hata));
        QCOMPARE(t.sayi(), 4);  // a broken list leaves the table as it was
        QCOMPARE(hata, QStringLiteral("nokta satırı 2: boylam okunamadı: \"x\""));

        // An update line is shorter than a point line: x, y, ID, then the information texts. It
        // returns the index of the point it changed, here 2, the first with ID 30, and stamps the
        // update time on that point alone.
        QCOMPARE(t.nokta_guncelle(QStringLiteral("9|8|30|y2|y3|y4")), 2);
        QCOMPARE(t.nokta(2).x, 9.0);
        QCOMPARE(t.nokta(2).bilgi2, QStringLiteral("y2"));
        QVERIFY(t.nokta(2).sonGuncelleme.isValid());
        QVERIFY(!t.nokta(1).sonGuncelleme.isValid());
        QCOMPARE(t.nokta(2).isim, QStringLiteral("c"));  // the name cannot change
        QCOMPARE(t.nokta_guncelle(QStringLiteral("9|8|99|a")), -1);

        QStringList hatalar;
        // Unlike loading, a list update goes on after a bad line. ID 20 moves to 5 and later to 7,
        // ID 10 moves to 6, the line with "x" is only reported, and the unknown ID 55 is passed
        // over without an error.
        const QList<int> degisen = t.nokta_listeGuncelle({QStringLiteral("5|5|20"), QStringLiteral("6|6|10"),
                                                          QStringLiteral("7|7|20"), QStringLiteral("7|x|10"),
                                                          QStringLiteral("1|1|55")},
                                                         &hatalar);
        // Indexes come in the order of their first change and without repeats: ID 20 is index 1
        // and was updated twice, then ID 10 is index 0.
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
        // The statements take latitude first, while point lines give longitude first; swapping the
        // two would still produce a valid script, but for another place.
        QTest::addRow("merkez") << merkez(38.891725, 35.244313, 6) << "map.setCenter(new GLatLng(38.891725,35.244313), 6);";
        // Coordinates are written with 15 significant digits: two before the point leave 13 after
        // it, so the rest of the literal is dropped.
        QTest::addRow("15 basamak") << git(41.123456789012345678, -0.5) << "map.panTo(new GLatLng(41.1234567890123,-0.5));";
        // A map type without a statement of its own gives an empty text, not a fallback to some
        // other type.
        QTest::addRow("tip yok") << haritaTipi(3) << "";
        QTest::addRow("uydu") << haritaTipi(1) << "map.setMapType(G_SATELLITE_MAP);";
        // Every text argument goes through the quoting, and numbers stay bare. An unescaped
        // apostrophe in a name such as O'Neil would end the script literal early and break the
        // statement.
        QTest::addRow("obje") << objeOlustur(41.2, 29.1, "O'Neil", 0, "O'Neil", "a\\b", "", "c", 3, "O'Neil")
                              << "objeolustur(new GLatLng(41.2,29.1),'O\\'Neil',0,'O\\'Neil','a\\\\b','','c',3,'O\\'Neil');";
        QTest::addRow("tasi") << objeTasi(41.2, 29.1, 4, "a", "b", "c")
                              << "objeyiyenidenyerlestir(new GLatLng(41.2,29.1),4,'a','b','c');";
        // U+2028 and U+2029 count as line ends in older JavaScript, where they may not stand raw
        // inside a string literal. Other control characters take the four-digit form.
        QTest::addRow("satir sonlari") << metin(QStringLiteral("a\nb\r\tc\u2028d\u2029e\x01"))
                                       << "'a\\nb\\r\\tc\\u2028d\\u2029e\\u0001'";
        // Turkish letters pass unescaped, and a "%1" in the text must survive: it would be lost if
        // a later arg() call took it for a placeholder.
        QTest::addRow("duz metin") << metin(QStringLiteral("Çağlar Şık %1")) << "'Çağlar Şık %1'";
        QTest::addRow("yon") << kaydir(-1, 0) << "map.panDirection(-1,0);";
        QTest::addRow("zoom") << zoom(12) << "zoomayarla(12);";
    }

    void betikler()
    {
        // This local variable hides the namespace of the same name, so the statement functions are
        // called in the data function and only their results arrive here.
        QFETCH(QString, betik);
        QFETCH(QString, beklenen);
        QCOMPARE(betik, beklenen);
    }

    void duraksamalar_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QStringList>("duraklar");
        const auto satir = [](const char* saat) { return QStringLiteral("29.1|41.2|17.12.2026|%1").arg(QLatin1String(saat)); };
        // With the threshold of 10 minutes, the gap from 08:05 to 08:30:10 is a stop, recorded at
        // the later line, index 2. The gaps of 5 minutes and under one minute are not. Labels drop
        // the seconds.
        QTest::addRow("baslama, durak, bitis") << QStringList{satir("08:00:00"), satir("08:05"), satir("08:30:10"), satir("08:31")}
                                               << QStringList{"0|Baslama:08:00", "2|08:05/08:30", "3|Bitis:08:31"};
        // A gap of exactly 10 minutes already counts. As the stop then falls on the last line, no
        // separate end entry follows it.
        QTest::addRow("son bosluk esikte: bitis yok") << QStringList{satir("08:00"), satir("08:05"), satir("08:15")}
                                                      << QStringList{"0|Baslama:08:00", "2|08:05/08:15"};
        // The unreadable line keeps its index but takes no part in the timing: the gap is measured
        // from 08:00 to 08:04, and the end is still index 2.
        QTest::addRow("okunmayan satir atlanir") << QStringList{satir("08:00"), satir("8 buçuk"), satir("08:04")}
                                                 << QStringList{"0|Baslama:08:00", "2|Bitis:08:04"};
        QTest::addRow("okunmayan son satir: bitis son okunanda") << QStringList{satir("08:00"), satir("08:04"), satir("8 buçuk")}
                                                                << QStringList{"0|Baslama:08:00", "1|Bitis:08:04"};
        QTest::addRow("hic okunmayan") << QStringList{satir("x"), satir("y")} << QStringList{};
        const auto gun = [](const char* tarih, const char* saat) {
            return QStringLiteral("29.1|41.2|%1|%2").arg(QLatin1String(tarih), QLatin1String(saat));
        };
        // Gaps are taken from date and time together. Across midnight, 23:55 to 00:02 is 7 minutes
        // and no stop; 00:02 to 00:20 is 18 minutes and one.
        QTest::addRow("gece yarisini gecen durak")
            << QStringList{gun("17.12.2026", "23:50"), gun("17.12.2026", "23:55"), gun("18.12.2026", "00:02"), gun("18.12.2026", "00:20")}
            << QStringList{"0|Baslama:23:50", "3|00:02/00:20"};
        QTest::addRow("bos") << QStringList{} << QStringList{};
        const auto ocak = [](const char* saat) { return QStringLiteral("29.1|41.2|5.01.2026|%1").arg(QLatin1String(saat)); };
        QTest::addRow("ayin besi, kisa tarih") << QStringList{ocak("8:00"), ocak("8:05"), ocak("8:30:10"), ocak("8:31")}
                                               << QStringList{"0|Baslama:08:00", "2|08:05/08:30", "3|Bitis:08:31"};
    }

    // Dates and times as a Turkish desktop writes them, with and without leading zeros.
    void gecmisZamani_data()
    {
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QDateTime>("zaman");  // invalid: the line has no readable time
        const QDateTime sabah(QDate(2026, 1, 5), QTime(8, 5));
        QTest::addRow("iki haneli") << "05.01.2026" << "08:05" << sabah;
        QTest::addRow("kisa tarih, gun tek haneli") << "5.01.2026" << "08:05" << sabah;
        QTest::addRow("gun ve ay tek haneli") << "5.1.2026" << "8:05" << sabah;
        QTest::addRow("saniyeli, saat tek haneli") << "5.01.2026" << "8:05:30" << sabah.addSecs(30);
        QTest::addRow("bosluklu") << " 17.12.2026 " << " 23:59:59 " << QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59));
        QTest::addRow("olmayan gun") << "31.02.2026" << "08:00" << QDateTime();
        QTest::addRow("olmayan saat") << "5.01.2026" << "24:00" << QDateTime();
        // The year needs four digits, so the line gets no time instead of a guessed century.
        QTest::addRow("iki haneli yil") << "5.01.26" << "08:00" << QDateTime();
        QTest::addRow("saat yazi") << "5.01.2026" << "8 buçuk" << QDateTime();
    }

    void gecmisZamani()
    {
        QFETCH(QString, tarih);
        QFETCH(QString, saat);
        QFETCH(QDateTime, zaman);
        const GecmisSatiri g = gecmisSatiriOku(QStringLiteral("29.1|41.2|%1|%2").arg(tarih, saat));
        QCOMPARE(g.zaman, zaman);
        // Holds for the row with spaces too: they are ignored when the time is read but remain in
        // the stored date.
        QCOMPARE(g.tarih, tarih);  // shown as the host wrote it
    }

    void duraksamalar()
    {
        QFETCH(QStringList, satirlar);
        QTEST(gecmis_duraksamaBul(satirlar, 10), "duraklar");
    }

    void hareket()
    {
        const GecmisSatiri a = gecmisSatiriOku(QStringLiteral("29.1|41.2|17.12.2026|08:00"));
        const GecmisSatiri b = gecmisSatiriOku(QStringLiteral("29,4|41.6|17.12.2026|08:01:30"));
        QCOMPARE(hareketMesafesi(a, a), 0.0);
        // A plain distance in degrees: 0.3 in longitude and 0.4 in latitude give 0.5. No
        // conversion to metres takes place.
        QCOMPARE(hareketMesafesi(a, b), 0.5);
        QCOMPARE(b.zaman, QDateTime(QDate(2026, 12, 17), QTime(8, 1, 30)));
        QVERIFY(!gecmisSatiriOku(QStringLiteral("1|2|31.02.2026|08:00")).zaman.isValid());
    }

    // The trailing underscore keeps this slot from hiding the free function panelYerleri(), which
    // the body calls; the same holds for tarayiciYerlesimi_ below.
    void panelYerleri_()
    {
        QTemporaryDir klasor;
        // Must come before fpos_oku(), since a changed path does not reach QSettings objects that
        // already exist. It keeps the test out of the user's own settings and stays in force for
        // the rest of the process.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
        fpos_oku();  // no file: every default, and the defaults are written
        QSettings dosya(klasor.filePath(QStringLiteral("VELT/VELT_GPS_dll.ini")), QSettings::IniFormat);
        QCOMPARE(dosya.allKeys().size(), 31);
        QCOMPARE(dosya.value(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/FPOS_TAKIP_X")).toString(), QStringLiteral("858"));
        QCOMPARE(panelYerleri().noktaDetayGecmis.yer, QRect(5, 306, 168, 524));

        dosya.setValue(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/FPOS_KATMAN_W"), QStringLiteral("geniş"));
        dosya.setValue(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/FPOS_KATMAN"), QStringLiteral("0"));
        // Writes the two edits to the file so that the next fpos_oku() finds them. The later
        // sync() works the other way and picks up what fpos_yaz() wrote.
        dosya.sync();
        fpos_oku();
        QCOMPARE(panelYerleri().katman.yer.width(), 182);  // not an integer: its default
        QVERIFY(!panelYerleri().katman.acik);

        // panelYerleri() hands out the shared positions themselves, so assigning here changes what
        // fpos_yaz() stores. A closed panel keeps its place in the file as well.
        panelYerleri().navi = {false, QRect(7, 8, 9, 10)};
        fpos_yaz();
        dosya.sync();
        QCOMPARE(dosya.value(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/FPOS_NAVI")).toString(), QStringLiteral("0"));
        QCOMPARE(dosya.value(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/FPOS_NAVI_H")).toString(), QStringLiteral("10"));
    }

    void tarayiciYerlesimi_()
    {
        const TarayiciYerlesimi y = tarayiciYerlesimi(QSize(801, 551), QSize(1024, 768));
        // The browser is 100 larger than the second size each way, centred, then shifted by 7 and
        // -1. Halves are cut toward zero: (801 - 1124) / 2 = -161.5 becomes -161, and (551 - 868)
        // / 2 = -158.5 becomes -158. Rounding down would move it by one pixel.
        QCOMPARE(y.tarayici, QRect(-161 + 7, -158 - 1, 1124, 868));
        QCOMPARE(y.yatayCizgi, QRect(0, 275, 801, 1));
        QCOMPARE(y.dikeyCizgi, QRect(400, 0, 1, 551));
        // Centring cuts the half pixel too: (201 - 50) / 2 = 75.5 gives 75.
        QCOMPARE(ortala(QSize(300, 201), QSize(100, 50)), QPoint(100, 75));
    }
};

// Starts only a QCoreApplication, so these tests run without a display; a test that needs a widget
// or a pixmap cannot be added here.
QTEST_GUILESS_MAIN(TstGpsRules)
#include "tst_gps_rules.moc"
