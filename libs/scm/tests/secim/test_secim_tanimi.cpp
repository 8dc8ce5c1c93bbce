// Tests of the picker definition reader: settings and blocks, comments and nested lines, the field
// rule of column lines, colours, colouring rules, search masks, and the errors it reports.
#include "secim/secim_tanimi.h"

#include <QTest>

using namespace scm;

namespace {

// A complete definition with settings, an SQL block, two columns and an empty colouring block.
// "Bitir SECIM" has to stay the last entry, because hatalar_data() drops it with removeLast() to
// get a definition without an end. The lines are indented by a tab, a space or nothing before "@",
// so stokOrnegi_okunur() also covers the stripping of that indent.
QStringList stokOrnegi()
{
    return {"BASLIK=Stok Kartı", "ARAMA=11", "SONUC=ID", "ARAMAALAN=STOKKOD", "FORMENI=600", "GRIDFONT=8",
            "METINACIKLAMA=Stok Kodu / Stok İsmi", "Basla SQLKOD", "\t@SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA",
            " @from stoktanim s", " @where", " @s.AKTIF=1", "\t@ORDER BY s.STOKSIRA,s.STOKKOD", "Bitir SQLKOD",
            "Basla ALANLAR", "\t@STOKKOD,80,Stok Kodu,Kalin,Acik Kirmizi", "\t@STOKISIM,300,Stok Cinsi,Normal,Normal",
            "Bitir ALANLAR", "Basla RENKLENDIRME", "Bitir RENKLENDIRME", "Bitir SECIM"};
}

// A minimal valid definition with the given lines before the column block.
QStringList ile(const QStringList& ayarlar, const QStringList& kolonlar = {"\t@KOD,60,Kod,Normal,Normal",
                                                                          "\t@ISIM,200,İsim,Normal,Normal"})
{
    // The given settings come first, so a whole block passed there is read before the fixed SQL
    // block. The end line comes last, which is why tests add later lines with insert(size() - 1,
    // ...): they land after the columns but still inside the definition.
    return ayarlar + QStringList{"Basla SQLKOD", "@SELECT 1", "Bitir SQLKOD", "Basla ALANLAR"} + kolonlar
           + QStringList{"Bitir ALANLAR", "Bitir SECIM"};
}

} // namespace

// Each test builds the lines in memory, passes them to secimTanimiOku() and compares the fields of
// the result; a bad definition is expected as a thrown SecimHatasi. The tests share no state. Qt
// Test runs a slot once per row of the slot with the same name plus "_data".
class TestSecimTanimi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stokOrnegi_okunur()
    {
        const SecimTanimi t = secimTanimiOku(stokOrnegi());
        QCOMPARE(t.baslik, QString("Stok Kartı"));
        QCOMPARE(t.metinAciklama, QString("Stok Kodu / Stok İsmi"));
        QCOMPARE(t.formEni, 600);
        QCOMPARE(t.sonuc, QString("ID"));
        QCOMPARE(t.aramaAlan, QString("STOKKOD"));
        // The "@" and the blanks before it are gone, while the SQL keeps its line breaks as
        // separate entries in reading order.
        QCOMPARE(t.sql, QStringList({"SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA", "from stoktanim s", "where",
                                     "s.AKTIF=1", "ORDER BY s.STOKSIRA,s.STOKKOD"}));
        QCOMPARE(t.kolonlar.size(), 2);
        QCOMPARE(t.kolonlar[0].alan, QString("STOKKOD"));
        QCOMPARE(t.kolonlar[0].genislik, 80);
        QCOMPARE(t.kolonlar[0].baslik, QString("Stok Kodu"));
        QVERIFY(t.kolonlar[0].kalin);
        // In a column line "Acik Kirmizi" is this light red. The colour word "Normal" of the
        // second column gives white, and its style word "Normal" gives not bold.
        QCOMPARE(t.kolonlar[0].renk, QColor(252, 31, 48));
        QVERIFY(!t.kolonlar[1].kalin);
        QCOMPARE(t.kolonlar[1].renk, QColor(255, 255, 255));
        // ARAMA holds one digit per column, by position: "11" marks columns 0 and 1 for the
        // search.
        QCOMPARE(t.aramaKolonlari(), QList<int>({0, 1}));
        QVERIFY(t.renkler.isEmpty());
        // The sample sets none of these three options, so this checks their defaults: single
        // choice, selection box shown, no free entry.
        QVERIFY(!t.cokluSecim && t.secimKutusu && !t.serbestSecim);
    }

    void varsayilanlar()
    {
        const SecimTanimi t = secimTanimiOku(ile({}));
        QCOMPARE(t.baslik, QString("Seçim"));
        QCOMPARE(t.metinAciklama, QString("Özel Kod3"));
        QCOMPARE(t.gridFont, 8);
        // The two empty-choice texts differ just in S and Ş, so a mix-up of the two fields shows
        // here.
        QCOMPARE(t.bosSecimDegeri, QString("[BOS]"));
        QCOMPARE(t.bosSecimDegeriStr, QString("[BOŞ]"));
        QVERIFY(t.bosDonusDegeri.isEmpty());
        QVERIFY(t.aramaKolonlari().isEmpty());
    }

    void yorumlarVeIcIceSatirlar()
    {
        // Text up to and including ">>>" is cut off before a line is read, so "x>>>Basla SQLKOD"
        // opens the SQL block like an unprefixed line. The title after "Bitir SECIM" must have no
        // effect, since reading ends there. Had the tabbed "Basla ALANLAR" opened a block, the
        // read would end in the unclosed-block error that hatalar() expects.
        const SecimTanimi t = secimTanimiOku({"; a comment", "   ", "\t ;indented comment", "", "\t\t>>>BASLIK=İç",
                                              "\t\t>>>//", "x>>>Basla SQLKOD", "x>>>@SELECT 2", "x>>>Bitir SQLKOD",
                                              "BASLIK=Son=Değer", "\tBasla ALANLAR", "Bitir SECIM", "BASLIK=okunmaz"});
        QCOMPARE(t.baslik, QString("Son=Değer")); // a later line wins; the value keeps its "="
        QCOMPARE(t.sql, QStringList({"SELECT 2"}));
        QVERIFY(t.kolonlar.isEmpty()); // a block start after a tab is no block start
    }

    void sonrakiBlokOncekininYerineGecer()
    {
        // The block passed as a setting stands before the fixed "SELECT 1" block of ile(), so the
        // definition holds two SQL blocks and the second must win, not be appended.
        QStringList s = ile({"Basla SQLKOD", "@SELECT eski", "Bitir SQLKOD"});
        const SecimTanimi t = secimTanimiOku(s);
        QCOMPARE(t.sql, QStringList({"SELECT 1"}));
        // The size grows with each insert, so size() - 1 keeps pointing at the end line and the
        // three lines stay in the order written.
        s.insert(s.size() - 1, "Basla ALANLAR");
        s.insert(s.size() - 1, "@YENI,10,Yeni,Kalin,Koyu Mavi");
        s.insert(s.size() - 1, "Bitir ALANLAR");
        const SecimTanimi u = secimTanimiOku(s);
        // One column and not three: the second ALANLAR block replaced both columns of the first.
        QCOMPARE(u.kolonlar.size(), 1);
        QCOMPARE(u.kolonlar[0].renk, QColor(62, 77, 253));
    }

    void kolonAlanKurali_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("kalin");
        QTest::addColumn<QColor>("renk");
        // The expected number of decimals; -1 stands for a column without a number format.
        QTest::addColumn<int>("ondalik");
        QTest::newRow("format $2") << "\t@TOPLAM,70,Toplam,Kalin,Acik Yesil,$2" << "Toplam" << true << QColor(20, 252, 113) << 2;
        QTest::newRow("five fields") << "\t@ISIM,300,Terminal İsmi,Normal,Normal" << "Terminal İsmi" << false << QColor(Qt::white) << -1;
        // With two fields the title is the text of the second one, "60", not an empty string. The
        // line also shows that a column line is read without "@".
        QTest::newRow("two fields") << "A,60" << "60" << false << QColor(Qt::white) << -1;
        // Columns and colouring rules know different colour names. "Sari" is no column colour, so
        // the column falls back to white without an error.
        QTest::newRow("table B name") << "@A,10,A,Normal,Sari" << "A" << false << QColor(Qt::white) << -1;
        QTest::newRow("format $4 is none") << "@A,10,A,Normal,Acik Gri,$4" << "A" << false << QColor(205, 205, 205) << -1;
        // "$0" must give 0 decimals and stay distinct from the -1 of "no format", which is also
        // what "$4" yields.
        QTest::newRow("format $0") << "@A,10,A,Kalin,Acik Mor,$0" << "A" << true << QColor(255, 102, 255) << 0;
    }

    void kolonAlanKurali()
    {
        QFETCH(QString, satir);
        QFETCH(QString, baslik);
        QFETCH(bool, kalin);
        QFETCH(QColor, renk);
        QFETCH(int, ondalik);
        // The row's line takes the place of both default columns, so index 0 is the column under
        // test.
        const SecimTanimi t = secimTanimiOku(ile({}, {satir}));
        QCOMPARE(t.kolonlar.size(), 1);
        QCOMPARE(t.kolonlar[0].baslik, baslik);
        QCOMPARE(t.kolonlar[0].kalin, kalin);
        QCOMPARE(t.kolonlar[0].renk, renk);
        QCOMPARE(t.kolonlar[0].ondalik, ondalik);
    }

    void secenekler_data()
    {
        QTest::addColumn<QStringList>("ayarlar");
        QTest::addColumn<QString>("beklenen"); // arama columns, secimKutusu, serbestSecim, cokluSecim
        QTest::newRow("ARAMA=10") << QStringList{"ARAMA=10"} << "0|1|0|0";
        QTest::newRow("ARAMA=1") << QStringList{"ARAMA=1"} << "0|1|0|0";
        // Digits beyond the last column are dropped: of "0111" the digits for columns 0 and 1
        // count, the 0 leaves out column 0, and just column 1 remains.
        QTest::newRow("ARAMA= past the columns") << QStringList{"ARAMA=0111"} << "1|1|0|0";
        QTest::newRow("ARAMA=") << QStringList{"ARAMA="} << "|1|0|0";
        // Some options switch one way. Once hidden, the box is not brought back by a later "Evet",
        // and COKLUSECIM below likewise stays on after "Hayır"; SERBESTSECIM follows its last
        // line.
        QTest::newRow("box hidden stays hidden") << QStringList{"SECIMKUTUSU=Hayır", "SECIMKUTUSU=Evet"} << "|0|0|0";
        QTest::newRow("free entry off again") << QStringList{"SERBESTSECIM=Evet", "SERBESTSECIM=Hayır"} << "|1|0|0";
        QTest::newRow("free entry") << QStringList{"SERBESTSECIM=Evet"} << "|1|1|0";
        QTest::newRow("multiple stays on") << QStringList{"COKLUSECIM=Evet", "COKLUSECIM=Hayır"} << "|1|0|1";
    }

    void secenekler()
    {
        QFETCH(QStringList, ayarlar);
        QFETCH(QString, beklenen);
        const SecimTanimi t = secimTanimiOku(ile(ayarlar));
        QStringList arama;
        for (int c : t.aramaKolonlari())
            arama << QString::number(c);
        // The four results are joined into one string such as "0|1|0|0", so a failing row shows
        // them together. No search columns leave the first place empty, as in "|1|0|0".
        QCOMPARE(QStringList({arama.join(','), QString::number(t.secimKutusu), QString::number(t.serbestSecim),
                              QString::number(t.cokluSecim)}).join('|'), beklenen);
    }

    void cokluSecimKolonBlogundanSonra()
    {
        QStringList s = ile({});
        // The option arrives when KOD and ISIM have already been read, so the reader has to take
        // the first column out of the finished list.
        s.insert(s.size() - 1, "COKLUSECIM=Evet");
        const SecimTanimi t = secimTanimiOku(s);
        QVERIFY(t.cokluSecim);
        QCOMPARE(t.kolonlar.size(), 1); // the first column became the tick column
        QCOMPARE(t.kolonlar[0].alan, QString("ISIM"));
    }

    void renklendirme()
    {
        QStringList s = ile({});
        s.insert(s.size() - 1, "Basla RENKLENDIRME");
        s.insert(s.size() - 1, "\t@DURUM,1,0,1,Kirmizi");
        s.insert(s.size() - 1, "@DURUM,2,x,y,AcikMavi");
        s.insert(s.size() - 1, "@DURUM,3,0,0,Acik Yesil"); // a table A name paints nothing
        // An end line with blanks before it and a word after it; the reader has to go on to the
        // next block and still find its rule.
        s.insert(s.size() - 1, "  Bitir RENKLENDIRME bitti");
        s.insert(s.size() - 1, "Basla RENKLENDIRME");
        s.insert(s.size() - 1, "@KOD,A,1,1,Gri");
        s.insert(s.size() - 1, "Bitir RENKLENDIRME");
        const SecimTanimi t = secimTanimiOku(s);
        // Four rule lines give three rules because the "Acik Yesil" line is dropped. Rules of a
        // second block are added to those of the first, unlike SQL and column blocks, where the
        // later one replaces the earlier.
        QCOMPARE(t.renkler.size(), 3);
        QCOMPARE(t.renkler[0].field, QString("DURUM"));
        QCOMPARE(t.renkler[0].value, QString("1"));
        QCOMPARE(t.renkler[0].lastColumn, 1);
        // "Kirmizi" in a rule is this dark red, not the light red that "Acik Kirmizi" gives a
        // column.
        QCOMPARE(t.renkler[0].background, QColor(128, 0, 0));
        // A column range that is no number ("x") becomes -1 and raises no error, whereas a column
        // width that is no number does.
        QCOMPARE(t.renkler[1].firstColumn, -1);
        QCOMPARE(t.renkler[1].background, QColor(0, 255, 255));
        QCOMPARE(t.renkler[2].background, QColor(128, 128, 128));
    }

    void hatalar_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("hata");
        QStringList sonsuz = stokOrnegi();
        sonsuz.removeLast();
        QTest::newRow("no end line") << sonsuz << "Seçim tanımı \"Bitir SECIM\" satırı ile bitmiyor";
        // "Bitir SECIM" inside an open block does not end the definition normally; the error names
        // the block left open.
        QTest::newRow("open SQL block") << QStringList{"Basla SQLKOD", "@SELECT 1", "Bitir SECIM"}
                                        << "\"Basla SQLKOD\" bloğu \"Bitir SQLKOD\" satırı ile kapanmıyor";
        QTest::newRow("open column block") << QStringList{"Basla ALANLAR", "@A,1,A,Normal,Normal", "Bitir SECIM"}
                                           << "\"Basla ALANLAR\" bloğu \"Bitir ALANLAR\" satırı ile kapanmıyor";
        QTest::newRow("open colouring block") << QStringList{"Basla RENKLENDIRME", "Bitir SECIM"}
                                              << "\"Basla RENKLENDIRME\" bloğu \"Bitir RENKLENDIRME\" satırı ile kapanmıyor";
        QTest::newRow("FORMENI") << ile({"FORMENI=büyük"}) << "'büyük' geçerli bir tamsayı değeri değil";
        // The whole value has to be a number: "8pt" is refused although it begins with digits.
        QTest::newRow("GRIDFONT") << ile({"GRIDFONT=8pt"}) << "'8pt' geçerli bir tamsayı değeri değil";
        QTest::newRow("width") << ile({}, {"@A,geniş,A,Normal,Normal"}) << "'geniş' geçerli bir tamsayı değeri değil";
        QStringList yirmiBir;
        for (int i = 0; i < 21; ++i)
            yirmiBir << QString("@K%1,10,K,Normal,Normal").arg(i);
        // One column past the limit of 20; yirmiKolonOlur() holds the other side of that limit.
        QTest::newRow("21 columns") << ile({}, yirmiBir) << "Seçim listesi en fazla 20 kolon gösterebilir";
        // mid(1) leaves 20 columns, which would pass on their own. Multiple choice lowers the
        // limit to 19, as the tick column takes one place.
        QTest::newRow("20 columns with ticks") << ile({"COKLUSECIM=Evet"}, yirmiBir.mid(1))
                                               << "Seçim listesi en fazla 19 kolon gösterebilir";
    }

    void hatalar()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QString, hata);
        try {
            secimTanimiOku(satirlar);
            // Without this line a reader that accepts the bad definition would pass the row, since
            // the comparison sits in the catch branch.
            QFAIL("no error");
        } catch (const SecimHatasi& h) {
            QCOMPARE(h.metin(), hata);
        }
    }

    void yirmiKolonOlur()
    {
        QStringList yirmi;
        for (int i = 0; i < 20; ++i)
            yirmi << QString("@K%1,10,K,Normal,Normal").arg(i);
        QCOMPARE(secimTanimiOku(ile({}, yirmi)).kolonlar.size(), 20);
    }

    // The client's picker reads the same lines without the multiple-choice and empty-choice keys.
    void istemciOkuyucusu_data()
    {
        QTest::addColumn<QStringList>("ayarlar");
        QTest::addColumn<QString>("beklenen"); // columns, cokluSecim, cokluSecimDef, bosSecimDegeri, bosSecimDegeriStr
        // The empty third place is cokluSecimDef, which stays empty in this reader even when
        // COKLUSECIMDEF is given.
        QTest::newRow("multiple choice ignored") << QStringList{"COKLUSECIM=Evet"} << "2|0||[BOS]|[BOŞ]";
        QTest::newRow("default ticks ignored") << QStringList{"COKLUSECIMDEF=3|5|"} << "2|0||[BOS]|[BOŞ]";
        QTest::newRow("empty-choice texts ignored") << QStringList{"BOSSECIMDEGERI=X", "BOSSECIMDEGERISTR=Y"}
                                                    << "2|0||[BOS]|[BOŞ]";
        QTest::newRow("20 columns") << QStringList{} << "20|0||[BOS]|[BOŞ]";
    }

    void istemciOkuyucusu()
    {
        QFETCH(QStringList, ayarlar);
        QFETCH(QString, beklenen);
        QStringList kolonlar{"\t@KOD,60,Kod,Normal,Normal", "\t@ISIM,200,İsim,Normal,Normal"};
        // The expected string picks the input: a row starting with "20|" gets twenty generated
        // columns instead of the two standard ones, to show that the limit of 19 does not apply to
        // this reader.
        if (beklenen.startsWith("20|"))
            for (kolonlar.clear(); kolonlar.size() < 20;)
                kolonlar << QString("@K%1,10,K,Normal,Normal").arg(kolonlar.size());
        QStringList s = ile(ayarlar, kolonlar);
        s.insert(s.size() - 1, "COKLUSECIM=Evet"); // after the columns too: no column is lost
        // The second argument picks the client's reader; the other tests leave it out and get the
        // default one.
        const SecimTanimi t = secimTanimiOku(s, SecimOkuyucu::Istemci);
        QCOMPARE(QStringList({QString::number(t.kolonlar.size()), QString::number(t.cokluSecim), t.cokluSecimDef,
                              t.bosSecimDegeri, t.bosSecimDegeriStr}).join('|'), beklenen);
    }
};

// The .moc include has to follow the class: the class is declared in a .cpp file with Q_OBJECT, so
// its meta-object code, through which Qt Test finds the slots, is compiled in here.
QTEST_MAIN(TestSecimTanimi)
#include "test_secim_tanimi.moc"
