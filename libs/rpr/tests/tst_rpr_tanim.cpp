// Reading report definitions and assembling their SQL, without windows or a database: the line
// stream and its macros, keys and sections, colours, parameter tests and the SQL each case yields.
#include "duz_kayit.h"
#include "rapor_parametreleri.h"
#include "tarih_degeri.h"
#include "tanim_okuyucu.h"

#include <QtTest>

using namespace rpr;

namespace {

const QString kBaslik = QStringLiteral("<VELTTicari Rapor Tanımı>");

// Wraps body lines between the header and the closing line, so a row holds only what it tests. The
// reader drops the header but keeps the closing line, which is why the expected streams end in
// "Bitir Rapor".
QStringList dosya(const QStringList& govde) { return QStringList{kBaslik} + govde + QStringList{QStringLiteral("Bitir Rapor")}; }

// Runs both reading stages on a fresh reader. The second stage is skipped when the first refuses
// the lines, so the single error text comes from the stage that failed. Both optional outputs are
// filled on failure too. The reader dies here, so tests that need its list of skipped lines build
// their own.
bool okuTanim(const QStringList& satirlar, RaporTanimi* t, QString* hata = nullptr, QStringList* akis = nullptr)
{
    TanimOkuyucu o;
    QString h;
    const bool tamam = o.dosyaSatirlariniAl(satirlar, &h) && o.oku(t, &h);
    if (hata)
        *hata = h;
    if (akis)
        *akis = o.satirlar();
    return tamam;
}

} // namespace

// Holds no fields: each test builds its own reader, definition and parameters, so the order of the
// slots does not matter. Qt Test pairs a slot with the one of the same name ending in _data and
// runs it once per row.
class TstRprTanim : public QObject {
    Q_OBJECT
private slots:
    void satirAkisi_data();
    void satirAkisi();
    void okumaHatalari_data();
    void okumaHatalari();
    void renkler_data();
    void renkler();
    void parcalar();
    void anahtarlarVeBolumler();
    void aramaPaneliVeAlanlar();
    void secenekSirasi();
    void tekrarGruplari();
    void parametreOkuma();
    void sqlBirlestirme_data();
    void sqlBirlestirme();
    void gorunurlukVeAciklamalar();
    void kolonBasliklari();
    void tarihDegerleri_data();
    void tarihDegerleri();
    void kayittaOnAyarTarihi();
};

// The line stream after dropped lines, blocks and their calls.
void TstRprTanim::satirAkisi_data()
{
    QTest::addColumn<QStringList>("govde");
    QTest::addColumn<QStringList>("akis");
    // A line starting with ";" is dropped only outside a block. Inside a body it is kept and comes
    // out at the call. The block's own definition leaves no line behind.
    QTest::newRow("yorumlar düşer, blok gövdesinde kalır")
        << QStringList{"; yorum", "", "  \t; girintili yorum", "Basla BLOK=B1|X", "; gövde yorumu", "@X", "Bitir BLOK", "##B1|A"}
        << QStringList{"; gövde yorumu", "@A", "Bitir Rapor"};
    // Arguments are matched by position: P1 becomes "bir", while P2 gets nothing and its name
    // stays in the text.
    QTest::newRow("eksik argüman yazıldığı gibi kalır")
        << QStringList{"Basla BLOK=B|P1|P2", "@P1-P2", "Bitir BLOK", "##B|bir"}
        << QStringList{"@bir-P2", "Bitir Rapor"};
    // An empty argument ends the list, so "iki" is not moved up to P1 nor given to P2, and both
    // names stay.
    QTest::newRow("boş argümandan sonrası okunmaz")
        << QStringList{"Basla BLOK=B|P1|P2", "@P1-P2", "Bitir BLOK", "##B||iki"}
        << QStringList{"@P1-P2", "Bitir Rapor"};
    QTest::newRow("iç içe ve bilinmeyen çağrı")
        << QStringList{"Basla BLOK=D|Q", "@dış Q", "##I|Q", "##YOK", "Bitir BLOK", "Basla BLOK=I|R", "@iç R", "Bitir BLOK", "##D|v"}
        << QStringList{"@dış v", "@iç v", "Bitir Rapor"};
    QTest::newRow("Bitir Rapor sonrası okunmaz")
        << QStringList{"A=1"} << QStringList{"A=1", "Bitir Rapor"};
}

void TstRprTanim::satirAkisi()
{
    QFETCH(QStringList, govde);
    QFETCH(QStringList, akis);
    TanimOkuyucu o;
    QString hata;
    // The extra line after the closing one makes every row check that reading stops at "Bitir
    // Rapor".
    QVERIFY2(o.dosyaSatirlariniAl(dosya(govde) + QStringList{"SONRA=1"}, &hata), qPrintable(hata));
    QCOMPARE(o.satirlar(), akis);
}

void TstRprTanim::okumaHatalari_data()
{
    QTest::addColumn<QStringList>("govde");
    QTest::addColumn<QString>("parca");
    // A block that calls itself has to end in an error naming the block; expanding it would
    // otherwise never finish.
    QTest::newRow("kendini çağıran blok") << QStringList{"Basla BLOK=KENDI", "##KENDI", "Bitir BLOK", "##KENDI"} << "KENDI";
    QTest::newRow("FORMENI sayı değil") << QStringList{"FORMENI=abc"} << "FORMENI=abc";
    QTest::newRow("FORMBOYU sayı değil") << QStringList{"FORMBOYU=genis"} << "FORMBOYU=genis";
    QTest::newRow("genişlik sayı değil") << QStringList{"Basla ALANTANIM", "@KOD,x,Kod", "Bitir ALANTANIM"} << "@KOD,x,Kod";
    QTest::newRow("DIKEY sayı değil")
        << QStringList{"Basla SECENEK", "Basla SECENEK1", "@DIKEY=yuksek", "Bitir SECENEK1", "Bitir SECENEK"} << "@DIKEY=yuksek";
    // The parameter opens its inner lines with ">>>" but the section closes before ">>>//". The
    // error names the parameter, not the line where the end was noticed.
    QTest::newRow(">>>// eksik")
        << QStringList{"Basla PARAMETRELER", "@SQL_S,Seç,TekliSecim,1,A", ">>>A", "Bitir PARAMETRELER"} << "SQL_S";
    // Builds rows F0 to F20, one more than the 20 columns a definition can hold. The expected text
    // is the 21st row, so the first 20 must have been accepted.
    QStringList yirmiBir{"Basla ALANTANIM"};
    for (int i = 0; i < 21; ++i)
        yirmiBir << QStringLiteral("@F%1,10,B").arg(i);
    yirmiBir << "Bitir ALANTANIM";
    QTest::newRow("21 ALANTANIM satırı") << yirmiBir << "@F20,10,B";
}

void TstRprTanim::okumaHatalari()
{
    QFETCH(QStringList, govde);
    QFETCH(QString, parca);
    RaporTanimi t;
    QString hata;
    // The failure may come from either stage, for example block expansion or a bad number, and
    // okuTanim reports both the same way. Only a fragment is compared, so the wording of the
    // message can change as long as it quotes the faulty line or name.
    QVERIFY(!okuTanim(dosya(govde), &t, &hata));
    QVERIFY2(hata.contains(parca), qPrintable(hata));
}

void TstRprTanim::renkler_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QColor>("renk");
    // The number after "$" is decimal with red in its lowest byte, so 255 is pure red. Read in the
    // usual RRGGBB order it would be blue.
    QTest::newRow("$255 kırmızı") << "$255" << QColor(255, 0, 0);
    QTest::newRow("AcikYesil") << "AcikYesil" << QColor(72, 253, 145);
    QTest::newRow("KoyuKirmizi") << "KoyuKirmizi" << QColor(235, 1, 48);
    QTest::newRow("Normal beyaz") << "Normal" << QColor(255, 255, 255);
    QTest::newRow("Beyaz beyaz") << "Beyaz" << QColor(255, 255, 255);
    // Empty or unknown text falls back to white, and names are matched with their exact case. A
    // "$" with no valid number behind it is different: it counts as 0, which is black.
    QTest::newRow("boş beyaz") << "" << QColor(255, 255, 255);
    QTest::newRow("küçük harf tanınmaz") << "acikyesil" << QColor(255, 255, 255);
    QTest::newRow("$ sayı değil siyah") << "$x" << QColor(0, 0, 0);
}

void TstRprTanim::renkler()
{
    QFETCH(QString, metin);
    QFETCH(QColor, renk);
    QCOMPARE(renkRengi(renkCoz(metin)), renk);
    // and the colour goes back to the value stored in a definition; no colour stores white
    QCOMPARE(renkDegeri(renk), renkCoz(metin));
    QCOMPARE(renkDegeri(QColor()), kBeyaz);
}

void TstRprTanim::parcalar()
{
    // Parts are counted from 1 and are not trimmed, so part 2 keeps its leading space. An empty
    // part and a part past the end both give empty text, so a caller can't tell them apart.
    QCOMPARE(parcaAl(QStringLiteral("a, b,,c"), 2, QLatin1Char(',')), QStringLiteral(" b"));
    QCOMPARE(parcaAl(QStringLiteral("a, b,,c"), 3, QLatin1Char(',')), QString());
    QCOMPARE(parcaAl(QStringLiteral("a, b,,c"), 9, QLatin1Char(',')), QString());
    QString deger, kalan;
    // Splits at the first comma outside quotes. The comma in 'a,''b' is inside them and the
    // doubled quote does not end the text, so the cut falls after the closing quote. Later commas
    // stay in the display text.
    degerAyir(QStringLiteral("'a,''b',gösterim, iki"), &deger, &kalan);
    QCOMPARE(deger, QStringLiteral("'a,''b'"));
    QCOMPARE(kalan, QStringLiteral("gösterim, iki"));
}

void TstRprTanim::anahtarlarVeBolumler()
{
    RaporTanimi t;
    QStringList atlanan;
    TanimOkuyucu o;
    QString hata;
    const QStringList satirlar = dosya({
        "RAPORISIM=Cari Liste", "RAPORACIKLAMA=Baslangic bakiyeleri", "FORMBASLIK=Cariler", ";KAYDEDILEBILIR=Evet", "FORMENI=400", "FORMBOYU=TAMEKRAN",
        "ALTTOPLAMLAR=00100", "CIKTI=DIKEY", "BILINMEYEN=1",
        "Basla ALANTANIM", "  @CHKOD,80,Kod,Kalin,AcikGri,$2", "@CHUNVAN,200,[SQL]SELECT 'a,b'[/SQL],Normal", "Bitir ALANTANIM",
        "Basla YABANCI", "Basla SQLKOD", "\t@SELECT CHKOD", "@FROM chtanim", "@WHERE DURUM<>'Bitirildi'", "@ORDER BY CHKOD",
        "Bitir SQLKOD",
        "Basla YARDIM", "@satır 1", "Bitir YARDIM", "Basla YARDIM", "@satır 2", "Bitir YARDIM",
        "Basla ALTTOPLAMLAR", "@03 KOLON1+KOLON2", "@03 KOLON2", "Bitir",
    });
    QVERIFY(o.dosyaSatirlariniAl(satirlar, &hata));
    QVERIFY2(o.oku(&t, &hata), qPrintable(hata));
    QCOMPARE(t.raporIsim, QStringLiteral("Cari Liste"));
    // A value holding "Basla" is no section start: the keys after it are read.
    QCOMPARE(t.raporAciklama, QStringLiteral("Baslangic bakiyeleri"));
    QCOMPARE(t.formBaslik, QStringLiteral("Cariler"));
    // The line setting this key starts with ";" and is therefore a comment, which leaves the flag
    // at its default of false.
    QVERIFY(!t.kaydedilebilir);
    QCOMPARE(t.formEni, 400);
    QVERIFY(t.tamEkran());
    QVERIFY(t.altToplamVar());
    QCOMPARE(t.kolonlar[0].alan, QStringLiteral("CHKOD"));
    // The last field of the column line, "$2", is turned into a number format with two decimals.
    QCOMPARE(t.kolonlar[0].bicim, QStringLiteral(",0.00"));
    QCOMPARE(t.kolonlar[0].renk, renkCoz(QStringLiteral("AcikGri")));
    QVERIFY(t.kolonlar[0].kalin);
    // Column lines are split at commas, so commas between [SQL] and [/SQL] are stored as "|" and
    // the closing marker is dropped. kolonBasligi turns "|" back into a comma before the query is
    // run, so both sides must keep to the same sign.
    QCOMPARE(t.kolonlar[1].baslik, QStringLiteral("[SQL]SELECT 'a|b'"));
    QVERIFY(!t.kolonlar[1].kalin);
    // Column slots exist even when the definition does not fill them. An unused one has no field
    // name and is not visible.
    QVERIFY(t.kolonlar[2].alan.isEmpty());
    QVERIFY(!t.kolonlar[2].gorunur);
    // "Bitir" in the text of a "@" line is content, not the section's end.
    QCOMPARE(t.anaSorgu.sql, (QStringList{"SELECT CHKOD", "FROM chtanim", "WHERE DURUM<>'Bitirildi'", "ORDER BY CHKOD"}));
    // A query keeps two forms of its lines: "sql" has the text after "@", while "ham" keeps the
    // line as it was read, with its indent and prefix.
    QCOMPARE(t.anaSorgu.ham.first(), QStringLiteral("\t@SELECT CHKOD"));
    // A section that appears twice adds to the first one's lines; it does not replace them.
    QCOMPARE(t.yardim, (QStringList{"satır 1", "satır 2"}));
    // The two digits are a column number counted from 1, so "03" lands in index 2. Of two lines
    // for the same column the later one wins.
    QCOMPARE(t.altToplamIfadeleri[2], QStringLiteral("KOLON2"));
    // Only the unknown section's opening line is listed. Reading goes on with the next line, which
    // is why the SQLKOD section right behind it was still read. The unknown key BILINMEYEN is not
    // reported here.
    QCOMPARE(o.atlananlar(), QStringList{"Basla YABANCI"});
}

void TstRprTanim::aramaPaneliVeAlanlar()
{
    RaporTanimi t;
    QVERIFY(okuTanim(dosya({"ARAMAPANEL=Cari Kodu/Cari Ünvanı :$CHKOD+CHUNVAN$Cari Kod+Cari Ünvan$SERBEST$GOSTER$ARAMA+SUZME",
                            "GRUPLUALTTOPLAMVAR=Evet", "GRUPLUALTTOPLAMGRUPLANANALANLAR=A|B|", "GRUPLUALTTOPLAMTOPLANANALANLAR=T|"}),
                     &t));
    // The panel text is kept whole and cut at "$" on demand. Part 1 is the label, so the field
    // names are part 2 and the last entry is part 6.
    QCOMPARE(parcaAl(t.aramaPanel, 2, QLatin1Char('$')), QStringLiteral("CHKOD+CHUNVAN"));
    QCOMPARE(parcaAl(t.aramaPanel, 6, QLatin1Char('$')), QStringLiteral("ARAMA+SUZME"));
    // The list ends in "|", and that last separator must not yield an empty field name.
    QCOMPARE(t.grupluAlanlar(), (QStringList{"A", "B"}));
    QCOMPARE(t.toplananAlanlar(), QStringList{"T"});
    // A definition without Bitir Rapor ends at the end of its lines.
    RaporTanimi eksik;
    TanimOkuyucu o;
    QString hata;
    QVERIFY(o.dosyaSatirlariniAl({kBaslik, "FORMBASLIK=X", "Basla SQLKOD", "@SELECT 1"}, &hata));
    QVERIFY(o.oku(&eksik, &hata));
    QCOMPARE(eksik.anaSorgu.sql, QStringList{"SELECT 1"});
}

// SECENEK2 before SECENEK1: option 2 is read, option 1's lines are passed over.
void TstRprTanim::secenekSirasi()
{
    RaporTanimi t;
    TanimOkuyucu o;
    QString hata;
    QVERIFY(o.dosyaSatirlariniAl(dosya({"Basla SECENEK", "Basla SECENEK2", "@ACIKLAMA=İki", "@DIKEY=300", "Bitir SECENEK2",
                                        "Basla SECENEK1", "@ACIKLAMA=Bir", "Bitir SECENEK1", "Bitir SECENEK",
                                        "Basla SQLKOD", "@SELECT 1", "Bitir"}),
                                 &hata));
    QVERIFY2(o.oku(&t, &hata), qPrintable(hata));
    // Option numbers start at 1 and the array at 0, so SECENEK2 is index 1.
    QVERIFY(t.secenekler[1].aktif);
    QCOMPARE(t.secenekler[1].aciklama, QStringLiteral("İki"));
    QCOMPARE(t.secenekler[1].dikey, 300);
    QVERIFY(!t.secenekler[0].aktif);
    // Option 1's own lines are passed over without being listed; what gets reported is the closing
    // line of the outer section. The SQLKOD section after it must still be read.
    QCOMPARE(o.atlananlar(), QStringList{"Bitir SECENEK"});
    QCOMPARE(t.anaSorgu.sql, QStringList{"SELECT 1"});
}

void TstRprTanim::tekrarGruplari()
{
    TanimOkuyucu o;
    // Groups run from "@TEKRARLAMA=" to "//", and text outside them is ignored. They are loaded
    // before the definition's lines because "$$" calls are replaced while those are taken in.
    // Group G holds "##B", a block defined in the definition, so group lines go through block
    // expansion too. The empty group H leaves nothing, while the unknown "$$YOK" stays as written,
    // unlike an unknown "##" call.
    o.tekrarGruplariniOku({"dışarıda", "@TEKRARLAMA=G", "@satır1", "##B", "//", "@TEKRARLAMA=H", "//"});
    QString hata;
    QVERIFY(o.dosyaSatirlariniAl(dosya({"Basla BLOK=B", "@blok", "Bitir BLOK", "$$G", "$$H", "$$YOK"}), &hata));
    QCOMPARE(o.satirlar(), (QStringList{"@satır1", "@blok", "$$YOK", "Bitir Rapor"}));
}

void TstRprTanim::parametreOkuma()
{
    RaporTanimi t;
    QVERIFY(okuTanim(dosya({"Basla PARAMETRELER", "@SQL_Tarih1,Başlangıç Tarihi,Tarih,Bugün,Bugün",
                            "@SQL_TerminalID,Terminal,SqlSecimTamsayi,0,<Terminal Seçin>", ">>>BASLIK=Terminal",
                            ">>>Basla SQLKOD", ">>>SELECT ID FROM terminal WHERE SM=SQL_SM", ">>>Bitir SQLKOD", ">>>//",
                            "@SQL_SM,Merkez,Tamsayi,0,0", "Bitir PARAMETRELER"}),
                     &t));
    RaporParametreleri p;
    // Presets go in before the definitions are read. SQL_SM has one, so it is missing from the
    // parameters below and its value 7 is written into the terminal query. Without the preset it
    // would be a third parameter with the default 0.
    p.onAyarlariAl({"SQL_SM,7,Merkez 7,Tamsayi"});
    p.tanimlariOku(t.parametreler);
    QCOMPARE(p.tanimlar(), (QStringList{"SQL_Tarih1,Başlangıç Tarihi,Tarih,Bugün,Bugün",
                                        "SQL_TerminalID,Terminal,SqlSecimTamsayi,0,<Terminal Seçin>"}));
    // The last two fields of a definition are its default value and the text shown for it.
    QCOMPARE(p.degerler(), (QStringList{"Bugün,Bugün", "0,<Terminal Seçin>"}));
    // Inner lines lose their ">>>" and the closing "//", and are wrapped in a section named after
    // their parameter, so one flat list can hold those of several parameters.
    QCOMPARE(p.icMetinler(), (QStringList{"Basla SQL_TerminalID", "BASLIK=Terminal", "Basla SQLKOD",
                                          "SELECT ID FROM terminal WHERE SM=7", "Bitir SQLKOD", "Bitir SQL_TerminalID"}));
}

// One parameter, one query, the SQL it gives. Blank lines are the blanked ones.
void TstRprTanim::sqlBirlestirme_data()
{
    QTest::addColumn<QStringList>("tanimlar");
    QTest::addColumn<QStringList>("degerler");
    QTest::addColumn<QStringList>("onAyarlar");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QStringList>("beklenen");
    const QStringList metin{"SQL_A,Ad,Metin"};
    // ">>" keeps its line when the parameter has a value, "!>" when it has none. A line that fails
    // its test becomes empty rather than being removed, so the expected list is as long as the
    // query.
    const QStringList sorgu{"@SELECT 1", ">>SQL_A@AND AD=SQL_A", "!>SQL_A@AND AD IS NULL", "@END"};
    QTest::newRow("Metin '' değersiz") << metin << QStringList{"'',Hepsi"} << QStringList() << sorgu
                                       << QStringList{"SELECT 1", "", "AND AD IS NULL", "END"};
    // What counts as no value depends on the type. For Metin only the quoted '' does, so a bare
    // "," keeps the ">>" line and leaves nothing after "AD=". For SqlCokluSecimTamsayi the same
    // "," blanks the line.
    QTest::newRow("Metin boş varsayılan değer sayılır") << metin << QStringList{","} << QStringList() << sorgu
                                                       << QStringList{"SELECT 1", "AND AD=", "", "END"};
    // Since '' means no filter, searching for empty text needs its own marker: '[BOS]' counts as a
    // value and is written as ''.
    QTest::newRow("Metin [BOS] '' olur") << metin << QStringList{"'[BOS]',<Boş Olanlar>"} << QStringList() << sorgu
                                         << QStringList{"SELECT 1", "AND AD=''", "", "END"};
    QTest::newRow("Metin virgüllü değer") << metin << QStringList{"'a,b',a,b"} << QStringList() << sorgu
                                          << QStringList{"SELECT 1", "AND AD='a,b'", "", "END"};
    // The piece up to and including "OR" is repeated for each chosen number, so 1|5 gives "X=1 OR
    // X=5 OR ". The trailing "OR " remains, and the query has to supply what follows it.
    QTest::newRow("SqlCokluSecimTamsayi 1|5") << QStringList{"SQL_C,C,SqlCokluSecimTamsayi"} << QStringList{"1|5,a/b"}
                                              << QStringList() << QStringList{"@X=SQL_C OR", ">>SQL_C@Y"}
                                              << QStringList{"X=1 OR X=5 OR ", "Y"};
    // Each piece between "|" is checked separately. "5 OR 1=1" is not a whole number, so it is
    // written as one quoted text and its OR does not become part of the condition.
    QTest::newRow("SqlCokluSecimTamsayi sayı olmayan tırnaklanır") << QStringList{"SQL_C,C,SqlCokluSecimTamsayi"} << QStringList{"1|5 OR 1=1,a/b"}
                                              << QStringList() << QStringList{"@X=SQL_C OR", ">>SQL_C@Y"}
                                              << QStringList{"X=1 OR X='5 OR 1=1' OR ", "Y"};
    QTest::newRow("SqlCokluSecimTamsayi boş") << QStringList{"SQL_C,C,SqlCokluSecimTamsayi"} << QStringList{","}
                                              << QStringList() << QStringList{">>SQL_C@X IN (SQL_C)", "@Z"}
                                              << QStringList{"", "Z"};
    // The value has one digit per choice, and [n] tests the n-th one. In 1101 the third digit is 0
    // and the fourth is 1.
    QTest::newRow("CokluSecim [3]") << QStringList{"SQL_Y,Y,CokluSecim"} << QStringList{"1101,x"} << QStringList()
                                    << QStringList{">>SQL_Y[3]@ÜÇ", ">>SQL_Y[4]@DÖRT", "!>SQL_Y[3]@ÜÇ DEĞİL"}
                                    << QStringList{"", "DÖRT", "ÜÇ DEĞİL"};
    // Here the value is the number of the single choice, so [2] compares with it instead of
    // picking a digit.
    QTest::newRow("TekliSecim [2]") << QStringList{"SQL_T,T,TekliSecim"} << QStringList{"2,iki"} << QStringList()
                                    << QStringList{">>SQL_T[2]@İKİ", ">>SQL_T[1]@BİR", "!>SQL_T[1]@BİR DEĞİL"}
                                    << QStringList{"İKİ", "", "BİR DEĞİL"};
    // The value lists the choices in the order they were picked, here 1 and then 3. {2} holds when
    // a second pick exists, [3]{2} when that pick is 3, and [0]{3} when there is no third pick.
    QTest::newRow("SiraliSecim {2} ve [3]{2}") << QStringList{"SQL_S,S,SiraliSecim"} << QStringList{"1/3/,a/c"} << QStringList()
                                               << QStringList{">>SQL_S{2}@İKİ SEÇİLİ", ">>SQL_S{3}@ÜÇ SEÇİLİ",
                                                              ">>SQL_S[3]{2}@İKİNCİ ÜÇ", "!>SQL_S[1]{2}@İKİNCİ BİR DEĞİL",
                                                              ">>SQL_S[0]{3}@ÜÇÜNCÜ YOK", ">>SQL_S@HEP"}
                                               << QStringList{"İKİ SEÇİLİ", "", "İKİNCİ ÜÇ", "İKİNCİ BİR DEĞİL",
                                                              "ÜÇÜNCÜ YOK", "HEP"};
    // A minimum amount typed with decimals ("2,5", given as 2.5) is a value: its lines and block stay.
    const QStringList sayi{"SQL_N,En Az,Sayi"};
    // "->" opens a block that stays only with a value and "-/" closes it. Both marker lines come
    // out empty in either case. The value is cut at the first comma, so "2.5,2,5" means 2.5 shown
    // as "2,5".
    const QStringList sayiSorgu{"@SELECT 1", ">>SQL_N@AND TUTAR>=SQL_N", "!>SQL_N@AND 0=0", "->SQL_N", "@AND N>0", "-/", "@END"};
    QTest::newRow("Sayi kesirli değer") << sayi << QStringList{"2.5,2,5"} << QStringList() << sayiSorgu
                                        << QStringList{"SELECT 1", "AND TUTAR>=2.5", "", "", "AND N>0", "", "END"};
    QTest::newRow("Sayi sıfırdan küçük kesir") << sayi << QStringList{"0.05,0,05"} << QStringList() << sayiSorgu
                                               << QStringList{"SELECT 1", "AND TUTAR>=0.05", "", "", "AND N>0", "", "END"};
    // Zero counts as no value for number types, and text that is not a number is read as 0.
    // Tamsayi accepts whole numbers only, so 2.5 has no value there, whereas for Sayi even 0.05
    // has one.
    QTest::newRow("Sayi 0 değersiz") << sayi << QStringList{"0,0"} << QStringList() << sayiSorgu
                                     << QStringList{"SELECT 1", "", "AND 0=0", "", "", "", "END"};
    QTest::newRow("Sayi sayı olmayan 0 sayılır") << sayi << QStringList{"abc,abc"} << QStringList() << sayiSorgu
                                                 << QStringList{"SELECT 1", "", "AND 0=0", "", "", "", "END"};
    QTest::newRow("Tamsayi kesirli 0 sayılır") << QStringList{"SQL_N,N,Tamsayi"} << QStringList{"2.5,2,5"} << QStringList()
                                               << QStringList{">>SQL_N@A", "!>SQL_N@B"} << QStringList{"", "B"};
    QTest::newRow("EvetHayir") << QStringList{"SQL_E,E,EvetHayir"} << QStringList{"0,Hayır"} << QStringList()
                               << QStringList{">>SQL_E@EVET", "!>SQL_E@HAYIR"} << QStringList{"", "HAYIR"};
    // The outer block fails, so everything inside is blanked, even the inner "-!" block whose own
    // test holds. The first "-/" closes only the inner block; otherwise "@A3" would survive.
    QTest::newRow("iç içe blok") << QStringList{"SQL_A,Ad,Metin"} << QStringList{"'',"} << QStringList()
                                 << QStringList{"@SELECT", "->SQL_A", "@A1", "-!SQL_A", "@A2", "-/", "@A3", "-/", "@SON"}
                                 << QStringList{"SELECT", "", "", "", "", "", "", "", "SON"};
    // Without a closing "-/" the blanking runs to the end but stops short of the last line, which
    // is kept.
    QTest::newRow("-/ olmayan blok son satıra kadar") << QStringList{"SQL_A,Ad,Metin"} << QStringList{"'',"} << QStringList()
                                                       << QStringList{"->SQL_A", "@A1", "@A2", "@SON"}
                                                       << QStringList{"", "", "", "SON"};
    QTest::newRow("değerli blok kalır") << QStringList{"SQL_A,Ad,Metin"} << QStringList{"'x',x"} << QStringList()
                                       << QStringList{"->SQL_A", "@A=SQL_A", "-/"} << QStringList{"", "A='x'", ""};
    // A fourth field gives the preset a type, so it takes part in the line tests: '' is no value
    // for Metin and the ">>" line is blanked. In the next row the type is missing, so only the
    // text is replaced and both lines stay.
    QTest::newRow("TYPE'lı ön ayar koşula girer") << QStringList() << QStringList() << QStringList{"SQL_A,'',Hepsi,Metin"}
                                                 << QStringList{">>SQL_A@A=SQL_A", "!>SQL_A@YOK"} << QStringList{"", "YOK"};
    QTest::newRow("TYPE'sız ön ayar yalnız yazılır") << QStringList() << QStringList() << QStringList{"SQL_A,'',Hepsi"}
                                                   << QStringList{">>SQL_A@A=SQL_A", "!>SQL_A@YOK"}
                                                   << QStringList{"A=''", "YOK"};
}

void TstRprTanim::sqlBirlestirme()
{
    QFETCH(QStringList, tanimlar);
    QFETCH(QStringList, degerler);
    QFETCH(QStringList, onAyarlar);
    QFETCH(QStringList, sql);
    QFETCH(QStringList, beklenen);
    RaporTanimi t;
    // The definition is put together by hand instead of being read, so the flag saying it has
    // parameters must be set here.
    t.parametrelerVar = true;
    for (const QString& s : sql)
        t.anaSorgu.ekle(s);
    RaporParametreleri p;
    p.onAyarlariAl(onAyarlar);
    QList<ParametreTanimi> tanim;
    for (const QString& s : tanimlar)
        tanim << ParametreTanimi{s, false, {}};
    p.tanimlariOku(tanim);
    // Values carry no names: the n-th one belongs to the n-th definition, so the definitions must
    // be read first.
    p.degerleriAl(degerler);
    p.onAyarlariSqleYaz(t.anaSorgu);
    p.sqlHazirla(t);
    QCOMPARE(t.anaSorgu.sql, beklenen);
}

void TstRprTanim::gorunurlukVeAciklamalar()
{
    RaporParametreleri p;
    p.tanimlariOku({{"SQL_A,A,Metin,'x',x", false, {}}, {"SQL_B,B,Metin,'',", false, {}}});
    // An empty condition holds and "Gosterme" never does. "&" needs both sides and "|" needs one;
    // here SQL_A has a value and SQL_B has none.
    QVERIFY(p.kosulIfadesiSagla(QString()));
    QVERIFY(!p.kosulIfadesiSagla(QStringLiteral("Gosterme")));
    QVERIFY(p.kosulIfadesiSagla(QStringLiteral(">>SQL_A&!>SQL_B")));
    QVERIFY(!p.kosulIfadesiSagla(QStringLiteral(">>SQL_A&>>SQL_B")));
    QVERIFY(p.kosulIfadesiSagla(QStringLiteral(">>SQL_B|>>SQL_A")));
    QVERIFY(!p.kosulIfadesiSagla(QStringLiteral(">>SQL_B|!>SQL_A")));
    // Unlike query lines, description lines that fail their test are removed, so two of three
    // remain. "$" separates the label from the value, and the parameter gives its display text x,
    // not the quoted 'x'.
    const auto satirlar = p.aciklamalar({"@Ad $SQL_A", ">>SQL_B@B $SQL_B", "!>SQL_B@B yok $-"});
    QCOMPARE(satirlar.size(), 2);
    QCOMPARE(satirlar[0], qMakePair(QStringLiteral("Ad "), QStringLiteral("x")));
    QCOMPARE(satirlar[1].first, QStringLiteral("B yok "));

    RaporTanimi t;
    // The seventh field of a column is its visibility test. In OZELALANISIM the number after "@"
    // is a column index counted from 0, so 1 changes column B. The second line's test fails, which
    // is why column A keeps its width of 10.
    QVERIFY(okuTanim(dosya({"Basla ALANTANIM", "@A,10,A,,,,>>SQL_B", "@B,10,B,,,,!>SQL_B", "Bitir",
                            "Basla OZELALANISIM", "!>SQL_B@1,BX,55,Yeni,Normal,AcikMavi", ">>SQL_B@0,,99", "Bitir"}),
                     &t));
    p.ozelAlanIsimUygula(t);
    p.kolonGorunurlukUygula(t);
    QVERIFY(!t.kolonlar[0].gorunur);
    QVERIFY(t.kolonlar[1].gorunur);
    QVERIFY(!t.kolonlar[2].gorunur);
    QCOMPARE(t.kolonlar[1].alan, QStringLiteral("BX"));
    QCOMPARE(t.kolonlar[1].genislik, 55);
    QCOMPARE(t.kolonlar[1].baslik, QStringLiteral("Yeni"));
    QVERIFY(!t.kolonlar[1].kalin);
    QCOMPARE(t.kolonlar[0].genislik, 10);
}

void TstRprTanim::kolonBasliklari()
{
    RaporParametreleri p;
    p.onAyarlariAl({"SQL_O,5,Beş"});
    p.tanimlariOku({{"SQL_S,S,SiraliSecim", false, {}}, {"SQL_A,A,Metin", false, {}}});
    p.degerleriAl({"3/1/,c/a", "'x',İks"});
    QString sorulan;
    // Stands in for the database: it records the query it is asked to run and returns a fixed
    // answer, so the test can check the exact SQL.
    auto ilk = [&](const QString& sql) { sorulan = sql; return QStringLiteral("sonuç"); };
    bool hata = false;
    // A plain title takes the display texts, İks and Beş. A title starting with [SQL] takes the
    // values themselves, 'x' and 5, because they go into a query.
    QCOMPARE(p.kolonBasligi(QStringLiteral("Ad SQL_A / SQL_O"), ilk, &hata), QStringLiteral("Ad İks / Beş"));
    QCOMPARE(p.kolonBasligi(QStringLiteral("[SQL]SELECT SQL_A|SQL_O"), ilk, &hata), QStringLiteral("sonuç"));
    QCOMPARE(sorulan, QStringLiteral("SELECT 'x',5"));
    // {1} gives the first pick of "3/1/". Asking for a third pick gives empty text and is no
    // error.
    QCOMPARE(p.kolonBasligi(QStringLiteral("SQL_S{1}"), ilk, &hata), QStringLiteral("3"));
    QCOMPARE(p.kolonBasligi(QStringLiteral("SQL_S{3}"), ilk, &hata), QString());
    QVERIFY(!hata);
    // An ordered choice without a position can't be written into a title: the name is left as it
    // is and the error flag is set. The flag is checked just before, so it is known to come from
    // this call.
    QCOMPARE(p.kolonBasligi(QStringLiteral("SQL_S"), ilk, &hata), QStringLiteral("SQL_S"));
    QVERIFY(hata);
}

void TstRprTanim::tarihDegerleri_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("beklenen");
    const QString gun = QStringLiteral("'2026-12-31 00:00:00'"), pg = QStringLiteral("TIMESTAMP '2026-12-31 00:00:00'");
    // The value is midnight, so "<=" alone would leave out the rest of that day. The bound moves
    // to its last microsecond, while ">=" and "<" keep midnight.
    QTest::newRow("üst sınır") << "T<=B" << gun << "T<='2026-12-31 23:59:59.999999'";
    QTest::newRow("alt sınır kalır") << "T>=B AND T<B" << gun << "T>='2026-12-31 00:00:00' AND T<'2026-12-31 00:00:00'";
    QTest::newRow("yıl dönümü") << "T<B+1" << gun << "T<'2027-01-01 00:00:00'";
    // Whole days are worked out into the literal itself. 31 December 2026 is day 365, and 365 -
    // 306 = 59, which is 28 February.
    QTest::newRow("şubat sonu") << "T>=B - 306" << gun << "T>='2026-02-28 00:00:00'";
    QTest::newRow("postgresql") << "T<=B AND T<B+ 1" << pg
                                << "T<=TIMESTAMP '2026-12-31 23:59:59.999999' AND T<TIMESTAMP '2027-01-01 00:00:00'";
    // Only whole days are folded in. With a fraction the offset stays in the SQL for the database
    // to add.
    QTest::newRow("kesirli gün dokunulmaz") << "T<B+1.5" << gun << "T<'2026-12-31 00:00:00'+1.5";
    // With no comparison in front the date is not stretched to the end of the day, but the day
    // offset is still applied.
    QTest::newRow("sütun gibi kullanım") << "B as TARIH, B+1 as YARIN" << gun
                                        << "'2026-12-31 00:00:00' as TARIH, '2027-01-01 00:00:00' as YARIN";
    // A value with a time of day, like text and numbers, is put in unchanged, and the "+1" behind
    // it stays as written.
    QTest::newRow("saatli değer aynen") << "T<=B+1" << "'2026-12-31 10:00:00'" << "T<='2026-12-31 10:00:00'+1";
    QTest::newRow("metin aynen") << "U<=B+1" << "'O''Brien'" << "U<='O''Brien'+1";
    QTest::newRow("sayı aynen") << "N<=B" << "12.5" << "N<=12.5";
}

// A date criterion: an upper bound takes the whole day, whole days move it, anything else stays.
void TstRprTanim::tarihDegerleri()
{
    QFETCH(QString, satir);
    QFETCH(QString, deger);
    QFETCH(QString, beklenen);
    QCOMPARE(degerYerlestir(satir, QStringLiteral("B"), deger), beklenen);
}

// A date preset frozen into a saved report reads as the run read it.
void TstRprTanim::kayittaOnAyarTarihi()
{
    RaporParametreleri p;
    p.onAyarlariAl({QStringLiteral("SQL_B,'2026-12-31 00:00:00',31.12.2026,Tarih")});
    // Works on the stored lines, so the "@" prefixes are kept. Both bounds follow the rules of
    // degerYerlestir: "<=" takes the whole of 31 December, and "+1" becomes 1 January 2027.
    QCOMPARE(onAyarlariCoz({"@SELECT ID FROM T", "@WHERE TARIH<=SQL_B OR TARIH<SQL_B+1"}, p),
             (QStringList{"@SELECT ID FROM T", "@WHERE TARIH<='2026-12-31 23:59:59.999999' OR TARIH<'2027-01-01 00:00:00'"}));
}

// Starts a core application without a GUI, so a test added here can't create widgets.
QTEST_GUILESS_MAIN(TstRprTanim)
#include "tst_rpr_tanim.moc"
