// Super report definitions without a window: the reader in super mode, design elements, the
// typed-parameter dialog as the recording dialogs-library table sees it, the assembly of the query
// text per type, and the assembled query run on the test database of the run's engine.
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "super_rapor.h"
#include "super_sql.h"
#include "tanim_okuyucu.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"
#include "testsupport/test_database.h"

#include <QtTest>

using namespace rpr;

namespace {

// The loader recognises a super definition by this first line; tanimsizBaslik swaps it for another
// and expects to be refused.
const QString kBaslik = QStringLiteral("<VELTTicari Tablo Tanımı>");

// Wraps the given sections between the header line and the closing line, so a test writes only the
// part it is about.
QStringList dosya(const QStringList& govde)
{
    return QStringList{kBaslik} + govde + QStringList{QStringLiteral("Bitir Rapor")};
}

// Builds the query from raw lines one by one through ekle, so the assembly can be tested without
// loading a definition.
SorguSatirlari sorgu(const QStringList& hamSatirlar)
{
    SorguSatirlari s;
    for (const QString& h : hamSatirlar)
        s.ekle(h);
    return s;
}

// The definition of the dialog and assembly tests.
QStringList ornekTanim()
{
    // The three parameters take different paths. FIRMA is text with the default 'X' and is
    // replaced inside a line; DURUM is a single choice that decides whether its ">>" line stays;
    // DEPO takes several values from a query. The option "Kapalı FIRMA" names another parameter on
    // purpose, and DURUM has "x" where FIRMA and DEPO have a group number. Indexes in the tests
    // follow this order: FIRMA 0, DURUM 1, DEPO 2.
    return dosya({
        QStringLiteral("FORMBASLIK=Satışlar"),
        QStringLiteral("RAPORISIM=Satış Raporu"),
        QStringLiteral("GRUPLAMA=Evet"),
        QStringLiteral("TARIHSAATGRUPLAMA=Ay"),
        QStringLiteral("UZUNTARIHBICIMI=Evet"),
        QStringLiteral("Basla ALANTANIM"),
        QStringLiteral("@TUTAR,,Tutar (DOVIZ),Kalin,,$2,,1,Toplam,Toplam,<Yok>"),
        QStringLiteral("@DEPO,60,Depo,,,,,,,,"),
        QStringLiteral("Bitir ALANTANIM"),
        QStringLiteral("Basla KIRILIMLAR"),
        QStringLiteral("@DEPO/AY/|Depo ve ay"),
        QStringLiteral("Bitir KIRILIMLAR"),
        QStringLiteral("Basla ALTSQLKOD"),
        QStringLiteral("@SELECT 1"),
        QStringLiteral("Bitir ALTSQLKOD"),
        QStringLiteral("Basla SQLKOD"),
        QStringLiteral("@SELECT * FROM SATIS WHERE 1=1"),
        QStringLiteral(">>DURUM@ AND DRM=2"),
        QStringLiteral("@ AND UNVAN=FIRMA"),
        QStringLiteral("$$TEKRAR"),
        QStringLiteral("Bitir SQLKOD"),
        QStringLiteral("Basla PARAMETREGRUPLARI"),
        QStringLiteral("@Genel"),
        QStringLiteral("@Ayrıntı"),
        QStringLiteral("Bitir PARAMETREGRUPLARI"),
        QStringLiteral("Basla SEMA=Varsayılan"),
        QStringLiteral("DURUM=2"),
        QStringLiteral("Bitir SEMA"),
        QStringLiteral("Basla PARAMETRELER"),
        QStringLiteral("@FIRMA,Firma,Metin,'X',X,,,0,Firma kodu"),
        QStringLiteral("@DURUM,Durum,TekliSecim,1,Açık,,,x,"),
        QStringLiteral(">>>Açık"),
        QStringLiteral(">>>Kapalı FIRMA"),
        QStringLiteral(">>>//"),
        QStringLiteral("@DEPO,Depo,SqlCokluSecim,,,pasif,,1,"),
        QStringLiteral(">>>SELECT KOD FROM DEPO"),
        QStringLiteral(">>>//"),
        QStringLiteral("Bitir PARAMETRELER"),
    });
}

} // namespace

class TstRprSuper : public QObject {
    Q_OBJECT
private slots:
    // The recorder goes in before each test because loading a definition already reports to it and
    // may ask it questions. Answers a test wants must therefore be set before superTanimYukle.
    void init() { kayitli_scm::kur(); }
    void cleanup() { kayitli_scm::kaldir(); }
    void okuma();
    void tanimsizBaslik();
    void tasarimElemanlari_data();
    void tasarimElemanlari();
    void kriterDiyalogu();
    void kriterIptal();
    void parametreBolumu_data();
    void parametreBolumu();
    void birlestirme_data();
    void birlestirme();
    void tekliSecimSayiDegil();
    void veritabanindaCalisir();
    void cokluSecimDegerleriAyriAyriTirnaklanir();
    void tarihAraligiSonGunuTumGun();
};

void TstRprSuper::okuma()
{
    SuperRapor r;
    // The empty list means that the opener presets no values, so all three parameters are left for
    // the dialog.
    QVERIFY(superTanimYukle(ornekTanim(), {}, &r));
    const RaporTanimi& t = r.tanim;
    QCOMPARE(t.formBaslik, QStringLiteral("Satışlar"));
    QVERIFY(t.super.gruplama);
    QVERIFY(t.super.uzunTarih);
    QCOMPARE(t.super.tarihSaatGruplama, QStringLiteral("Ay"));
    QCOMPARE(t.super.kolonSatirlari.size(), 2);
    // Column lines are kept raw with their leading "@", whereas the breakdown lines checked next
    // have lost it.
    QCOMPARE(t.super.kolonSatirlari[0], QStringLiteral("@TUTAR,,Tutar (DOVIZ),Kalin,,$2,,1,Toplam,Toplam,<Yok>"));
    QCOMPARE(t.super.kirilimlar, QStringList{QStringLiteral("DEPO/AY/|Depo ve ay")});
    QCOMPARE(t.super.parametreGruplari, (QStringList{QStringLiteral("Genel"), QStringLiteral("Ayrıntı")}));
    // A scheme is a list with its name first and its value lines after it.
    QCOMPARE(t.super.semalar, (QList<QStringList>{{QStringLiteral("Varsayılan"), QStringLiteral("DURUM=2")}}));
    // The plain-only sub-query is stepped over; repeat groups stay as written.
    QVERIFY(!t.altSorguVar);
    QCOMPARE(t.anaSorgu.ham.size(), 4);
    QCOMPARE(t.anaSorgu.ham[3], QStringLiteral("$$TEKRAR"));
    QVERIFY(t.parametrelerVar);
    QCOMPARE(r.tanimlar.size(), 3);
    // The choice list ends before the ">>>//" line, which is only a terminator and must not show
    // up as an option.
    QCOMPARE(r.secimListesi(QStringLiteral("DEPO")), QStringList{QStringLiteral("SELECT KOD FROM DEPO")});
    // Index 1 is DURUM: the stored value "1" and the text shown for it, "Açık", are kept apart.
    QCOMPARE(r.degerler[1].deger, QStringLiteral("1"));
    QCOMPARE(r.degerler[1].gosterim, QStringLiteral("Açık"));
}

void TstRprSuper::tanimsizBaslik()
{
    SuperRapor r;
    QStringList satirlar = ornekTanim();
    satirlar[0] = QStringLiteral("<VELTTicari Rapor Tanımı>");
    QVERIFY(!superTanimYukle(satirlar, {}, &r));
    // The whole event list is compared, so a refused file must show one message, close the wait
    // notice and ask nothing else.
    QCOMPARE(kayitli_scm::kayit().olaylar,
             (QStringList{QStringLiteral("transparan:1"), QStringLiteral("kritik:Dosya içeriği tanınmıyor!!"),
                          QStringLiteral("bekleme_kapat")}));
}

// A "?" line is on by default and a "!" line is off. The answer holds one digit per element, so
// "01" drops A and keeps B. An empty answer stands for a cancelled choice and falls back to the
// defaults, the same result as answering no at the start.
void TstRprSuper::tasarimElemanlari_data()
{
    QTest::addColumn<bool>("evet");
    QTest::addColumn<QString>("cevap");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<bool>("secimSoruldu");
    const QString a = QStringLiteral(" AND A=1"), b = QStringLiteral(" AND B=1");
    QTest::newRow("hayır: varsayılan") << false << QString() << QStringList{a, QString()} << false;
    QTest::newRow("evet, ikisi") << true << QStringLiteral("11") << QStringList{a, b} << true;
    QTest::newRow("evet, ilki kapalı") << true << QStringLiteral("01") << QStringList{QString(), b} << true;
    QTest::newRow("evet, iptal: varsayılan") << true << QString() << QStringList{a, QString()} << true;
}

void TstRprSuper::tasarimElemanlari()
{
    QFETCH(bool, evet);
    QFETCH(QString, cevap);
    QFETCH(QStringList, sql);
    QFETCH(bool, secimSoruldu);
    // The answers are set before loading, since the loader asks its questions while it reads.
    kayitli_scm::kayit().onayCevabi = evet;
    kayitli_scm::kayit().coklusecimCevabi = cevap;
    SuperRapor r;
    QVERIFY(superTanimYukle(dosya({QStringLiteral("Basla SQLKOD"), QStringLiteral("?@ AND A=1"),
                                   QStringLiteral("!@ AND B=1"), QStringLiteral("Bitir SQLKOD")}),
                            {}, &r));
    // A line that is switched off becomes an empty string instead of being removed, so positions
    // in the list stay the same.
    QCOMPARE(r.tanim.anaSorgu.sql, sql);
    const QStringList& o = kayitli_scm::kayit().olaylar;
    QVERIFY(o.contains(QStringLiteral("onay:Raporunuz Tasarım Elemanları İçeriyor. Tasarım Ekleri Kullanılsın mı?")));
    // The choice carries the elements and their defaults as "10". It may be asked only after a yes
    // to the first question.
    QCOMPARE(o.contains(QStringLiteral("coklusecim:@ AND A=1;@ AND B=1|10")), secimSoruldu);
}

void TstRprSuper::kriterDiyalogu()
{
    kayitli_scm::Kayit& k = kayitli_scm::kayit();
    // The three parts are the value, the text shown to the user and the text for the SQL.
    k.parametre2Degerleri[QStringLiteral("DURUM")] = {QStringLiteral("2"), QStringLiteral("Kapalı"), QStringLiteral("2")};
    k.parametre2Degerleri[QStringLiteral("DEPO")] = {QStringLiteral("1|2"), QStringLiteral("Ana, Yan"), QStringLiteral("1|2")};
    SuperRapor r;
    // FIRMA is a preset: no dialog row, its value reaches the SQL as the opener wrote it.
    QVERIFY(superTanimYukle(ornekTanim(), {QStringLiteral("FIRMA,'A,B',A B,Metin")}, &r));
    // Drops what loading recorded, so the list below holds the dialog's events alone.
    k.olaylar.clear();
    QVERIFY(kriterSor(r));
    // The order matters: the dialog is prepared, then groups, schemes and parameters are added,
    // the wait notice closes before the user is asked and opens again after acceptance. The option
    // "Kapalı FIRMA" already carries the preset as "Kapalı 'A,B'". DURUM's group is sent as -1
    // because "x" is no number, and DEPO, marked "pasif", is sent with 0 where DURUM has 1.
    QCOMPARE(k.olaylar, (QStringList{
        QStringLiteral("p2_hazirla:Rapor Kriterleri|Satış Raporu|1"),
        QStringLiteral("p2_grup:Genel"),
        QStringLiteral("p2_grup:Ayrıntı"),
        QStringLiteral("p2_sablon:Varsayılan|0000"),
        QStringLiteral("p2_param:DURUM|Durum|TekliSecim|1|Açık|1|Açık|1|Açık;Kapalı 'A,B'|-1|"),
        QStringLiteral("p2_param:DEPO|Depo|SqlCokluSecim|||||0|SELECT KOD FROM DEPO|1|"),
        QStringLiteral("bekleme_kapat"),
        QStringLiteral("p2_sec"),
        QStringLiteral("bekleme"),
    }));
    // With FIRMA preset, it is no longer among these values, so index 1 is DEPO here and not DURUM
    // as in okuma.
    QCOMPARE(r.degerler[1].gosterim, QStringLiteral("Ana, Yan"));
    QString hata;
    QVERIFY(sqlHazirla(r, &hata));
    // DRM=2 stays because the chosen value is 2, and FIRMA is replaced by the quoted 'A,B' with
    // its comma intact. The repeat marker passes through untouched.
    QCOMPARE(r.tanim.anaSorgu.sql, (QStringList{QStringLiteral("SELECT * FROM SATIS WHERE 1=1"),
                                                QStringLiteral(" AND DRM=2"), QStringLiteral(" AND UNVAN='A,B'"),
                                                QStringLiteral("$$TEKRAR")}));
    // Progress counts from 0 over all three parameters, the preset one included, so the last step
    // reads 2/3.
    QVERIFY(k.olaylar.contains(QStringLiteral("bekleme:İşleniyor (0/3)")));
    QVERIFY(k.olaylar.contains(QStringLiteral("bekleme:İşleniyor (2/3)")));
    // A second dialog offers the last accepted values.
    k.olaylar.clear();
    QVERIFY(kriterSor(r));
    // The current value is now 2 and "Kapalı", while the default beside it is still 1 and "Açık".
    QVERIFY(k.olaylar.contains(QStringLiteral("p2_param:DURUM|Durum|TekliSecim|2|Kapalı|1|Açık|1|Açık;Kapalı 'A,B'|-1|")));
}

void TstRprSuper::kriterIptal()
{
    SuperRapor r;
    QVERIFY(superTanimYukle(ornekTanim(), {}, &r));
    // Makes the recorded dialog answer as if the user had cancelled it.
    kayitli_scm::kayit().parametre2Kabul = false;
    QVERIFY(!kriterSor(r));
    QCOMPARE(r.degerler[1].deger, QStringLiteral("1"));
    // After a cancel nothing may follow the dialog; on acceptance a new wait notice does.
    QCOMPARE(kayitli_scm::kayit().olaylar.last(), QStringLiteral("p2_sec"));
}

// Two different facts are told apart: whether the section is in the file at all, and whether it
// holds a parameter. An empty section gives true for the first and false for the second.
void TstRprSuper::parametreBolumu_data()
{
    QTest::addColumn<QStringList>("bolum");
    QTest::addColumn<bool>("parametrelerVar");
    QTest::addColumn<bool>("parametreVar");
    QTest::newRow("yok") << QStringList() << false << false;
    QTest::newRow("boş") << QStringList{QStringLiteral("Basla PARAMETRELER"), QStringLiteral("Bitir PARAMETRELER")} << true
                         << false;
    QTest::newRow("bir") << QStringList{QStringLiteral("Basla PARAMETRELER"), QStringLiteral("@A,A,Metin,,,,,,"),
                                        QStringLiteral("Bitir PARAMETRELER")}
                         << true << true;
}

void TstRprSuper::parametreBolumu()
{
    QFETCH(QStringList, bolum);
    QFETCH(bool, parametrelerVar);
    QFETCH(bool, parametreVar);
    SuperRapor r;
    QVERIFY(superTanimYukle(dosya(QStringList{QStringLiteral("Basla SQLKOD"), QStringLiteral("@SELECT 1"),
                                              QStringLiteral("Bitir SQLKOD")} + bolum),
                            {}, &r));
    QCOMPARE(r.tanim.parametrelerVar, parametrelerVar);
    QCOMPARE(r.parametreVar(), parametreVar);
}

// Each row runs one parameter named P through the assembly. A ">>P@" line stays when its condition
// holds and a "!>P@" line when it does not; a line with "@" alone always stays. Dropped lines turn
// into empty strings. For the choice types the number to compare with is read from the end of the
// line's own SQL, so " AND D=2" stays for value 2 and goes for value 3.
void TstRprSuper::birlestirme_data()
{
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("onAyar");
    QTest::addColumn<QStringList>("ham");
    QTest::addColumn<QStringList>("beklenen");
    // Holds no "|", so the split in the last row gives this one line back: text without a marker
    // must come through as written.
    const QString x = QStringLiteral(" X");
    auto satir = [](const char* s) { return QStringList{QString::fromUtf8(s)}; };
    QTest::newRow("TekliSecim = tutar") << "TekliSecim" << "2" << "2" << false << satir(">>P@ AND D=2") << QStringList{" AND D=2"};
    QTest::newRow("TekliSecim = tutmaz") << "TekliSecim" << "3" << "3" << false << satir(">>P@ AND D=2") << QStringList{""};
    QTest::newRow("TekliSecim != eşit") << "TekliSecim" << "2" << "2" << false << satir("!>P@ AND NOT D=2") << QStringList{""};
    QTest::newRow("TekliSecim != farklı") << "TekliSecim" << "3" << "3" << false << satir("!>P@ AND NOT D=2") << QStringList{" AND NOT D=2"};
    // [2] means the second of the values separated by "/". For "3/5" that is 5, which equals the 5
    // at the end of the line, so the line stays.
    QTest::newRow("SiraliSecim [2]=5, 3/5") << "SiraliSecim" << "3/5" << "" << false << satir(">>P[2]@ AND S=5") << QStringList{" AND S=5"};
    QTest::newRow("SiraliSecim [2]=5, 3") << "SiraliSecim" << "3" << "" << false << satir(">>P[2]@ AND S=5") << QStringList{""};
    QTest::newRow("SiraliSecim [2]=5, 3/4") << "SiraliSecim" << "3/4" << "" << false << satir(">>P[2]@ AND S=5") << QStringList{""};
    QTest::newRow("SiraliSecim [2] v yok, 3") << "SiraliSecim" << "3" << "" << false << satir(">>P[2]@ AND S") << QStringList{""};
    QTest::newRow("SiraliSecim [2] v yok, 3/4") << "SiraliSecim" << "3/4" << "" << false << satir(">>P[2]@ AND S") << QStringList{" AND S"};
    // A missing second value counts as 0, which is why "3" satisfies a line ending in =0.
    QTest::newRow("SiraliSecim [2]=0, 3") << "SiraliSecim" << "3" << "" << false << satir(">>P[2]@ AND S=0") << QStringList{" AND S=0"};
    QTest::newRow("SiraliSecim [x]") << "SiraliSecim" << "" << "" << false << satir("!>P[x]@ AND S") << QStringList{" AND S"};
    QTest::newRow("SiraliSecim köşesiz, boş") << "SiraliSecim" << "" << "" << false << satir(">>P@ AND S") << QStringList{""};
    // Without an index, "0/4" is treated as nothing chosen, so the "!>" line stays; the next row
    // shows that "1" drops it.
    QTest::newRow("SiraliSecim köşesiz, 0 sayılmaz") << "SiraliSecim" << "0/4" << "" << false << satir("!>P@ AND S") << QStringList{" AND S"};
    QTest::newRow("SiraliSecim köşesiz, 1") << "SiraliSecim" << "1" << "" << false << satir("!>P@ AND S") << QStringList{""};
    // The text after "@" is repeated for each chosen value, and each copy ends with a space: "1|2"
    // turns "OR X=P" into "OR X=1 OR X=2 ".
    QTest::newRow("SqlCokluSecim kopyalar") << "SqlCokluSecim" << "1|2" << "1|2" << false << satir("@OR X=P") << QStringList{"OR X=1 OR X=2 "};
    // The SQL form quotes its values, so the "|" inside 'x|y' is part of the value and only the
    // one between the quotes separates. The trailing "|" adds no empty value.
    QTest::newRow("SqlCokluSecim çizgili ve tırnaklı") << "SqlCokluSecim" << "x|y|a'b" << "'x|y'|'a''b'|" << false << satir("@OR X=P")
                                                  << QStringList{"OR X='x|y' OR X='a''b' "};
    // In the whole-number type, a value that is no number becomes a quoted literal, so its words
    // cannot act as SQL.
    QTest::newRow("SqlCokluSecimTamsayi sayı olmayan") << "SqlCokluSecimTamsayi" << "1|2" << "1|2 OR 1=1|" << false
                                                   << satir("@OR X=P") << QStringList{"OR X=1 OR X='2 OR 1=1' "};
    QTest::newRow("SqlCokluSecim boş") << "SqlCokluSecim" << "" << "" << false << satir(">>P@OR X=P") << QStringList{""};
    QTest::newRow("SqlCokluSecim != dolu") << "SqlCokluSecim" << "1" << "1" << false << satir("!>P@ AND 1=0") << QStringList{""};
    // A preset has no separate SQL form here, so the copies are built from the value itself.
    QTest::newRow("SqlCokluSecimTamsayi önayar") << "SqlCokluSecimTamsayi" << "3|4|" << "" << true << satir("@X=P,") << QStringList{"X=3, X=4, "};
    QTest::newRow("Metin boş") << "Metin" << "" << "" << false << satir(">>P@ AND A=P") << QStringList{""};
    QTest::newRow("Metin virgüllü") << "Metin" << "'A,B'" << "'A,B'" << false << satir(">>P@ AND A=P") << QStringList{" AND A='A,B'"};
    // "[BOS]" is the written form of an empty text. It counts as a value and ends up as '' in the
    // query.
    QTest::newRow("Metin [BOS]") << "Metin" << "'[BOS]'" << "'[BOS]'" << false << satir("@A=P") << QStringList{"A=''"};
    // A preset that consists only of two quotes counts as empty, so its ">>" line goes.
    QTest::newRow("Metin önayar ''") << "Metin" << "''" << "" << true << satir(">>P@ AND A=1") << QStringList{""};
    // A preset arrives without quotes, so the assembly adds them and doubles the one inside:
    // O'NEIL becomes 'O''NEIL'.
    QTest::newRow("Metin önayar tırnaklanır") << "Metin" << "O'NEIL" << "" << true << satir("@A=P") << QStringList{"A='O''NEIL'"};
    QTest::newRow("Metin önayar [BOS]") << "Metin" << "[BOS]" << "" << true << satir("@A=P") << QStringList{"A=''"};
    QTest::newRow("EvetHayir 0") << "EvetHayir" << "0" << "0" << false << QStringList{">>P@ A", "!>P@ B"} << QStringList{"", " B"};
    QTest::newRow("EvetHayir 1") << "EvetHayir" << "1" << "1" << false << QStringList{">>P@ A", "!>P@ B"} << QStringList{" A", ""};
    // Text that is no number counts as zero, so it acts like an unset value.
    QTest::newRow("Tamsayi sayı değil") << "Tamsayi" << "abc" << "abc" << false << QStringList{">>P@ A", "!>P@ B"} << QStringList{"", " B"};
    QTest::newRow("Sayi 5") << "Sayi" << "5" << "5" << false << QStringList{">>P@ A", "!>P@ B"} << QStringList{" A", ""};
    // Typed with the decimal comma: a fraction is a value for lines, blocks and the substitution.
    QTest::newRow("Sayi 0,5") << "Sayi" << "0,5" << "0.5" << false << QStringList{">>P@ A>=P", "!>P@ B", "->P@", "@ C", "-/@"}
                              << QStringList{" A>=0.5", "", "", " C", ""};
    QTest::newRow("Sayi 12,5") << "Sayi" << "12,5" << "12.5" << false << QStringList{">>P@ A>=P", "!>P@ B"}
                               << QStringList{" A>=12.5", ""};
    // "0,00" is zero however many decimals are typed, so it counts as unset.
    QTest::newRow("Sayi 0,00") << "Sayi" << "0,00" << "0" << false << QStringList{">>P@ A>=P", "!>P@ B"} << QStringList{"", " B"};
    // For this type a ">>" line stays even when nothing is chosen and receives ''. The next row
    // shows that a block does test for emptiness.
    QTest::newRow("SqlSecim satır sınanmaz") << "SqlSecim" << "" << "''" << false << satir(">>P@ A=P") << QStringList{" A=''"};
    // "->P@" opens a block and "-/@" closes it. P is empty, so the line inside goes, while " B"
    // after the end stays. The two marker lines come out empty in either case.
    QTest::newRow("SqlSecim blok Metin gibi") << "SqlSecim" << "" << "" << false
                                              << QStringList{"->P@", "@ A", "-/@", "@ B"} << QStringList{"", "", "", " B"};
    QTest::newRow("SqlCokluSecim blok") << "SqlCokluSecim" << "1" << "1" << false
                                        << QStringList{"->P@", "@ A", "-/@"} << QStringList{"", " A", ""};
    // The marker is matched by the start of the name, so the empty P also decides the line written
    // for PKOD.
    QTest::newRow("önek ad: uzun adın satırı") << "Metin" << "" << "" << false << satir(">>PKOD@ A") << QStringList{""};
    QTest::newRow("işaretsiz satır kalır") << "EvetHayir" << "0" << "0" << false << x.split(QLatin1Char('|')) << QStringList{x};
}

void TstRprSuper::birlestirme()
{
    QFETCH(QString, tur);
    QFETCH(QString, deger);
    QFETCH(QString, sql);
    QFETCH(bool, onAyar);
    QFETCH(QStringList, ham);
    QFETCH(QStringList, beklenen);
    SorguSatirlari s = sorgu(ham);
    const SuperParametre p{QStringLiteral("P"), tur, deger, sql, onAyar, QString()};
    // The first list takes the presets and the second the dialog's parameters. P goes into exactly
    // one of them, because the two kinds are quoted differently.
    SuperSqlHazirlayici(onAyar ? QList<SuperParametre>{p} : QList<SuperParametre>{},
                        onAyar ? QList<SuperParametre>{} : QList<SuperParametre>{p})
        .hazirla(s);
    QCOMPARE(s.sql, beklenen);
}

void TstRprSuper::tekliSecimSayiDegil()
{
    SuperRapor r;
    QVERIFY(superTanimYukle(ornekTanim(), {}, &r));
    // DURUM gets its display text where a number is needed, so its ">>" line has nothing it can
    // compare.
    r.degerler[1].deger = QStringLiteral("Açık");
    QString hata;
    QVERIFY(!sqlHazirla(r, &hata));
    // The error must quote the raw line, so that whoever wrote the definition can find it.
    QVERIFY2(hata.contains(QStringLiteral(">>DURUM@ AND DRM=2")), qPrintable(hata));
}

void TstRprSuper::veritabanindaCalisir()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    db::Connection& c = tdb->connection();
    // Only row 1 meets every condition: row 2 has a DP that is not chosen, row 3 another DRM and
    // row 4 another UNVAN. Each wrong row fails a single condition, so losing any one of them
    // changes the count.
    const QString tabloHatasi = deneme_tablosu::kur(c, QStringLiteral("SATIS"), QStringLiteral("NO INTEGER, DRM INTEGER, UNVAN VARCHAR(20), DP INTEGER"),
                                             {QStringLiteral("1, 2, 'A,B', 1"), QStringLiteral("2, 2, 'A,B', 3"),
                                              QStringLiteral("3, 1, 'A,B', 2"), QStringLiteral("4, 2, 'C', 2")});
    QVERIFY2(tabloHatasi.isEmpty(), qPrintable(tabloHatasi));
    kayitli_scm::Kayit& k = kayitli_scm::kayit();
    k.parametre2Degerleri[QStringLiteral("DURUM")] = {QStringLiteral("2"), QStringLiteral("Kapalı"), QStringLiteral("2")};
    k.parametre2Degerleri[QStringLiteral("DEPO")] = {QStringLiteral("1|2"), QStringLiteral("1, 2"), QStringLiteral("1|2")};
    QStringList tanim = ornekTanim();
    // The repeat marker survives the assembly as it stands and is no SQL, so it has to go before
    // the query is run.
    tanim.removeAll(QStringLiteral("$$TEKRAR"));
    // The three lines give AND (1=0 OR DP=1 OR DP=2 ) ORDER BY NO. The 1=0 lets each copied line
    // begin with OR and selects nothing itself. Every insert looks up the section's end again, so
    // the lines keep this order.
    tanim.insert(tanim.indexOf(QStringLiteral("Bitir SQLKOD")), QStringLiteral("@ AND (1=0"));
    tanim.insert(tanim.indexOf(QStringLiteral("Bitir SQLKOD")), QStringLiteral("@ OR DP=DEPO"));
    tanim.insert(tanim.indexOf(QStringLiteral("Bitir SQLKOD")), QStringLiteral("@) ORDER BY NO"));
    SuperRapor r;
    QVERIFY(superTanimYukle(tanim, {QStringLiteral("FIRMA,'A,B',A B,Metin")}, &r));
    QVERIFY(kriterSor(r));
    QString hata;
    QVERIFY(sqlHazirla(r, &hata));
    db::Dataset d;
    QVERIFY2(c.query(doluSatirlar(r.tanim.anaSorgu.sql).join(QLatin1Char('\n')), d), qPrintable(c.lastError()));
    QCOMPARE(d.recordCount(), 1);
    QCOMPARE(d.valueAt(0, 0).toInt(), 1);
}

// Each chosen value is one literal, whatever "|" or quotes it holds.
void TstRprSuper::cokluSecimDegerleriAyriAyriTirnaklanir()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    db::Connection& c = tdb->connection();
    // 'x', 'y', 'a' and 'b' are there as bait: if a chosen value were split at its "|" or its
    // quote, these rows would turn up in the result.
    const QString tabloHatasi = deneme_tablosu::kur(c, QStringLiteral("SECIMLER"), QStringLiteral("KOD VARCHAR(20)"),
                                                  {QStringLiteral("'x'"), QStringLiteral("'y'"), QStringLiteral("'x|y'"),
                                                   QStringLiteral("'a''b'"), QStringLiteral("'a'"), QStringLiteral("'b'"),
                                                   QStringLiteral("'a|b'' OR 1=1 --'")});
    QVERIFY2(tabloHatasi.isEmpty(), qPrintable(tabloHatasi));
    // A failing query comes back as a list holding the error text, so the comparison below prints
    // the engine's message.
    const auto bulunan = [&](const QString& secilenler) {
        // WHERE 1=0 selects nothing, so each row found comes from one of the copied OR lines.
        SorguSatirlari s = sorgu({QStringLiteral("@SELECT KOD FROM SECIMLER WHERE 1=0"), QStringLiteral(">>P@ OR KOD=P"),
                                  QStringLiteral("@ORDER BY KOD")});
        const SuperParametre p{QStringLiteral("P"), QStringLiteral("SqlCokluSecim"), secilenler, secilenler, false, QString()};
        SuperSqlHazirlayici({}, {p}).hazirla(s);
        db::Dataset d;
        if (!c.query(doluSatirlar(s.sql).join(QLatin1Char('\n')), d))
            return QStringList{QStringLiteral("HATA: ") + c.lastError()};
        QStringList kodlar;
        for (d.first(); !d.eof(); d.next())
            kodlar << d.text(QStringLiteral("KOD"));
        return kodlar;
    };
    QCOMPARE(bulunan(QStringLiteral("'x|y'|'a''b'|")), (QStringList{QStringLiteral("a'b"), QStringLiteral("x|y")}));
    // The doubled quote keeps the whole text inside one literal, and only the row with exactly
    // that text is found. Were the literal to end early, OR 1=1 would bring all seven rows.
    QCOMPARE(bulunan(QStringLiteral("'a|b'' OR 1=1 --'|")), QStringList{QStringLiteral("a|b' OR 1=1 --")});
}

// The end of a date range takes its whole day: a movement at 23:59 of that day is listed, the
// next day's midnight is not; the day after the start written as BAS+1 is a day, not a number.
void TstRprSuper::tarihAraligiSonGunuTumGun()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    db::Connection& c = tdb->connection();
    const db::Dialect& d = c.dialect();
    // The column type is taken from the dialect because the engines name their date and time type
    // differently.
    QVERIFY2(c.exec(QStringLiteral("CREATE TABLE HAREKET (NO INTEGER, TARIH %1)").arg(d.columnType(QStringLiteral("datetime")))),
             qPrintable(c.lastError()));
    // The moments sit on the borders: inside the first day, the midnight that ends it, the last
    // minute of the final day and the midnight after it.
    const QList<QDateTime> anlar{{{2026, 12, 1}, {9, 0}}, {{2026, 12, 2}, {0, 0}}, {{2026, 12, 31}, {23, 59}},
                                 {{2027, 1, 1}, {0, 0}}};
    for (int i = 0; i < anlar.size(); ++i)
        QVERIFY2(c.exec(QStringLiteral("INSERT INTO HAREKET VALUES (?, ?)"), {i + 1, anlar[i]}), qPrintable(c.lastError()));
    kayitli_scm::Kayit& k = kayitli_scm::kayit();
    // The SQL part is the dialect's own date literal, so the same definition runs on both engines.
    k.parametre2Degerleri[QStringLiteral("BAS")] = {"01.12.2026", "01.12.2026", d.dateLiteral(QDate(2026, 12, 1))};
    k.parametre2Degerleri[QStringLiteral("BIT")] = {"31.12.2026", "31.12.2026", d.dateLiteral(QDate(2026, 12, 31))};
    // The first condition keeps rows 1 to 3. The second takes out the first day, which is row 1,
    // while row 2 at exactly BAS+1 stays because the comparison is "<".
    const QStringList tanim = dosya({"RAPORISIM=Hareketler", "Basla ALANTANIM", "@NO,40,No,,,,,,,,", "Bitir ALANTANIM",
                                     "Basla SQLKOD", "@SELECT NO FROM HAREKET WHERE TARIH>=BAS AND TARIH<=BIT",
                                     "@ AND NOT (TARIH>=BAS AND TARIH<BAS+1) ORDER BY NO", "Bitir SQLKOD",
                                     "Basla PARAMETRELER", "@BAS,Başlangıç,Tarih,Bugün,Bugün,,,,",
                                     "@BIT,Bitiş,Tarih,Bugün,Bugün,,,,", "Bitir PARAMETRELER"});
    SuperRapor r;
    QVERIFY(superTanimYukle(tanim, {}, &r));
    QVERIFY(kriterSor(r));
    QString hata;
    QVERIFY2(sqlHazirla(r, &hata), qPrintable(hata));
    db::Dataset ds;
    QVERIFY2(c.query(doluSatirlar(r.tanim.anaSorgu.sql).join(QLatin1Char('\n')), ds), qPrintable(c.lastError()));
    QStringList nolar;
    for (int i = 0; i < ds.recordCount(); ++i)
        nolar << ds.valueAt(i, 0).toString();
    // Row 3 would be missing if the range stopped at the midnight that begins 31.12.2026, and row
    // 4 would appear if the next midnight were included.
    QCOMPARE(nolar.join(QLatin1Char(',')), QStringLiteral("2,3"));
}

// No widget is created here, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TstRprSuper)
#include "tst_rpr_super.moc"
