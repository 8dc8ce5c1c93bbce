// The code table of the account transactions: groups, texts read from the core's display list,
// headings, legs and their kinds, receipt titles, the agreement with the leg rules, and the
// window that opens a stored row of every code, as the core's carihareket_ac dispatches it.
#include "finance/transaction_codes.h"
#include "finance/transaction_legs.h"

#include "bind_dbu.h"
#include "form_openers.h"
#include "opener_recorder.h"
#include "u_dokum.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QtTest>

using finance::AcilanPencere;
using finance::IslemKodu;
using finance::islemKodu;
using finance::islemKodlari;

namespace {

// The literals hold Turkish letters as UTF-8 bytes, so they go through fromUtf8; fromLatin1 would
// break texts such as "Ödemesi" and the comparisons with them.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Most tests here read only the static code table and its lookups; windowsAgreeWithOpener alone
// needs a firm database, because it stores rows and opens them.
class TestTransactionCodes : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so the dialog seam is already scripted when
    // windowsAgreeWithOpener opens its rows and then asks which dialogs were shown.
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // Every code but C1 and C2 has the display list's text, in the list's order; the list
    // itself runs N, B, C, G, M, K, F, P, T, Q, Z and reads Q2 and Q3 apart.
    void textsAndGroups()
    {
        // Three lists are built in one pass in table order: every code, the codes that have a
        // text, and each group letter at its first appearance.
        QStringList kodlar, metinli, grupSirasi;
        for (const IslemKodu& k : islemKodlari()) {
            QCOMPARE(k.kod.size(), 2);
            QCOMPARE(k.grup(), k.kod.at(0));
            // Compares addresses, not contents: the lookup must return the table's own entry. A
            // second entry with the same code would fail here, since one lookup cannot return
            // both.
            QCOMPARE(islemKodu(k.kod), &k);
            kodlar << k.kod;
            if (!k.metin().isEmpty())
                metinli << k.kod;
            // A letter is added only at its first appearance, so the check below fixes the order
            // in which groups start; it does not notice a group whose codes are split over two
            // places.
            if (!grupSirasi.contains(k.grup()))
                grupSirasi << k.grup();
        }
        // Pins the size of the table, so adding or removing a code means changing this number too.
        QCOMPARE(kodlar.size(), 71);
        // removeDuplicates returns how many entries it took out, so 0 means that the codes are
        // unique.
        QCOMPARE(kodlar.removeDuplicates(), 0);
        QCOMPARE(grupSirasi.join(QString()), QStringLiteral("NBCGMKFPTQZ"));
        QStringList liste;
        for (const HareketTipiMetni& t : dokum_tipmetinleri())
            liste << QString::fromLatin1(t.kod);
        // List equality covers order as well as content: a text given to C1 or C2, or two codes
        // swapped, fails here.
        QCOMPARE(metinli, liste);
        QCOMPARE(islemKodu("C1")->metin(), QString());
        QCOMPARE(islemKodu("C2")->metin(), QString());
        QCOMPARE(islemKodu("Q2")->metin(), s("Firma Senet Ödemesi"));
        QCOMPARE(islemKodu("Q3")->metin(), s("Firma Senedi İadesi"));
        QCOMPARE(islemKodu("N6")->metin(), s("Kasadan Gelir Tahsilatı"));
        // The lookup returns null for unknown codes, and it is exact: "n1" does not find N1, and
        // neither an empty text nor the bare group letter "N" finds anything.
        for (const char* yok : {"B1", "I1", "n1", "", "N"})
            QVERIFY2(!islemKodu(s(yok)), yok);

        QStringList sql;
        dokum_tipmetinleriekle(sql);
        // contains on a string list matches a whole entry, so the generated WHEN line must agree
        // to the last character; filter, used below for C1 and C2, matches any part of an entry.
        QVERIFY(sql.contains(s("WHEN ch.TIP='Q2' THEN 'Firma Senet Ödemesi'")));
        QVERIFY(sql.contains(s("WHEN ch.TIP='Q3' THEN 'Firma Senedi İadesi'")));
        QVERIFY(!sql.filter(QStringLiteral("'C1'")).size() && !sql.filter(QStringLiteral("'C2'")).size());
    }

    void legsAndHeadings_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<int>("bacak");
        QTest::addColumn<QString>("tip12");
        QTest::addColumn<QString>("tip34");
        QTest::addColumn<int>("kartSayisi");
        auto row = [](const char* kod, const char* baslik, int bacak, const char* t12, const char* t34, int kart) {
            QTest::newRow(kod) << s(kod) << s(baslik) << bacak << s(t12) << s(t34) << kart;
        };
        row("N0", "Kasa Borçlandırma/Alacaklandırma", 1, "10 B.Dekont", "", 1);
        row("N1", "Cariye Nakit Ödeme", 2, "2 Nakit", "", 2);
        row("N6", "Kasaya Gelir Girişi", 2, "2 Nakit", "", 2);
        // Codes with four legs have two kinds: N7 has "3 Çek" on legs 1 and 2 and "2 Nakit" from
        // leg 3. Rows with fewer legs leave the last kind empty, and it is not compared.
        row("N7", "Elden Firma Çeki Ödemesi", 4, "3 Çek", "2 Nakit", 2);
        row("NA", "Elden Müşteri Senedi Tahsilatı", 4, "4 Senet", "2 Nakit", 2);
        row("NB", "Nakit Kasa Virman", 2, "10 Virman", "", 2);
        row("B0", "Banka Hesabı Borçlandırma Alacakland.", 1, "10 B.Dekont", "", 1);
        row("B2", "Gelen Havale", 2, "9 Havale", "", 2);
        row("B4", "Banka Gideri", 2, "8 Dekont", "", 2);
        row("B6", "Banka Virman/Hesaplar Arası Havale/EFT", 2, "10 Virman", "", 2);
        row("C1", "", 1, "10 Açılış", "", 1);
        row("C3", "Gelir Gider Kartından Cari Hesaba Virman", 2, "8 Virman", "", 2);
        row("C5", "Cari Virman Hareketi", 2, "10 Virman", "", 2);
        row("G1", "Gelir/Gider Kartları Arası Virman", 2, "8 Virman", "", 2);
        // The blank after the 0 is needed: the kind is built as number, blank, text, so a code
        // without legs gives "0 " with an empty text.
        row("M1", "", 0, "0 ", "", 2);
        row("M4", "Çek Bankada Tahsil", 2, "3 Çek", "", 1);
        row("K2", "Firma Çeki Ödemesi", 2, "3 Çek", "", 2);
        row("F2", "", 1, "1 Fatura", "", 1);
        row("P3", "Hesaba Geçen Slip", 2, "6 Pos", "", 1);
        row("P5", "Elden Pos Müşteri Senet Tahsilatı", 4, "4 Senet", "6 Pos", 2);
        row("T3", "Elden Kredi Kartı Borcu Ödemesi", 2, "5 Kredi K.", "", 2);
        row("Q2", "", 0, "0 ", "", 1);
        row("Q3", "Firma Senedi İadesi", 2, "4 Senet", "", 1);
        row("Z8", "Müşteri Senedi Portföy Değişimi", 2, "4 Senet", "", 2);
    }
    void legsAndHeadings()
    {
        QFETCH(QString, kod);
        QFETCH(QString, baslik);
        QFETCH(int, bacak);
        QFETCH(QString, tip12);
        QFETCH(QString, tip34);
        QFETCH(int, kartSayisi);
        const IslemKodu* k = islemKodu(kod);
        QVERIFY(k);
        // Joins the number and the text of a leg's kind, so that one cell of the data table checks
        // both; 2 and "Nakit" become "2 Nakit".
        const auto tip = [k](int sira) {
            return QString::number(k->bacakTipi(sira).islemTipi) + u' ' + k->bacakTipi(sira).islemTipiA;
        };
        QCOMPARE(k->baslik, baslik);
        QCOMPARE(k->bacakSayisi, bacak);
        QCOMPARE(tip(1), tip12);
        // Leg 2 is asked for even where the code has one leg or none, so bacakTipi must answer for
        // it as for leg 1: N0 gives "10 B.Dekont" both times.
        QCOMPARE(tip(2), tip12);
        if (bacak == 4)
            QCOMPARE(tip(3), tip34);
        QCOMPARE(k->kartlar.size(), kartSayisi);
    }

    // A rule posts as many legs as the code table says; every code of the cash, bank, voucher,
    // transfer, POS and credit-card groups has one, and Q2 and the card windows' codes none.
    void rulesAgreeWithTable()
    {
        for (const IslemKodu& k : islemKodlari()) {
            const finance::IslemKurali* r = finance::islemKurali(k.kod);
            // The letter test alone would miss N7 or P5, whose groups are otherwise plain; their
            // four legs put them with the cheque and note codes.
            const bool ceksenet = QStringLiteral("MKZQ").contains(k.grup()) || k.bacakSayisi == 4;
            if (k.grup() == u'F' || ceksenet) {
                // These codes may lack a rule, but a rule they do have must name a card step.
                // Their leg count is not compared with the table.
                QVERIFY2(!r || r->kartAdimi != finance::KartAdimi::Yok, qPrintable(k.kod));
                continue;
            }
            QVERIFY2(r, qPrintable(k.kod));
            QCOMPARE(r->bacaklar.size(), k.bacakSayisi);
        }
        // The loop accepts Q2 and M1 with or without a rule, so their lack of one is asserted
        // separately.
        QVERIFY(!finance::islemKurali("Q2"));
        QVERIFY(!finance::islemKurali("M1"));
    }

    void receiptTitles()
    {
        QStringList basliklar;
        for (const IslemKodu& k : islemKodlari()) {
            // The lookup by code must agree with the table's field for every code, including those
            // whose title is empty.
            QCOMPARE(finance::makbuzBaslikVer(k.kod), k.makbuzBasligi);
            if (!k.makbuzBasligi.isEmpty())
                basliklar << k.kod + u'=' + k.makbuzBasligi;
        }
        QCOMPARE(basliklar, (QStringList{"N1=Nakit Tediye Makbuzu", "N2=Nakit Tahsilat Makbuzu", "N5=Nakit Tediye Makbuzu",
                                         "N6=Nakit Tahsilat Makbuzu", "N7=Nakit Tediye Makbuzu",
                                         "N8=Nakit Tahsilat Makbuzu", "P1=Pos Tahsilat Makbuzu"}));
        // Codes without a receipt, an unknown code and an empty one all give an empty title, so a
        // caller cannot tell them apart by the result.
        for (const char* yok : {"N3", "NB", "C0", "B1", ""})
            QCOMPARE(finance::makbuzBaslikVer(s(yok)), QString());
    }

    // A row of every code opened by ID reaches the window the table names.
    void windowsAgreeWithOpener()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        openertest::Context c;
        openertest::Recorder r;
        // The openers read through the context's FirmaConnection, while the rows are written
        // through tdb's connection; both reach the same test database.
        QVERIFY(c.context->data.baglan(tdb->connectionText()));
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
        openertest::registerAll(c.table(), r);
        c.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("K"));
        db::Connection& db = tdb->connection();
        QStringList beklenen;
        // The inserts share one transaction. It has to be committed before the first row is
        // opened, or the openers' connection would not see the rows.
        QVERIFY(db.begin());
        for (const IslemKodu& k : islemKodlari()) {
            c.set(QStringLiteral("HAR_") + k.kod, QStringLiteral("1"));
            const qint64 id = db.insert("carihareket", {"TIP"}, {k.kod});
            QVERIFY(id > 0);
            // Each expected call is built beside its insert, with the ID the database just gave,
            // so the list follows the order of the table.
            switch (k.pencere) {
            case AcilanPencere::CariIslem: beklenen << QStringLiteral("cariislem.islemAc %1").arg(id); break;
            case AcilanPencere::MusteriCeki: beklenen << QStringLiteral("cektanim2.islemAc %1").arg(id); break;
            case AcilanPencere::FirmaCeki: beklenen << QStringLiteral("cektanim3.islemAc %1").arg(id); break;
            case AcilanPencere::MusteriSenedi: beklenen << QStringLiteral("senettanim2.islemAc %1").arg(id); break;
            case AcilanPencere::FirmaSenedi: beklenen << QStringLiteral("senettanim3.islemAc %1").arg(id); break;
            // An invoice code opens by the ID of the invoice, not of the movement. The fatura row
            // is inserted while the expected text is built, and its CHISLEMID points back to the
            // movement.
            case AcilanPencere::Fatura:
                beklenen << QStringLiteral("fatura.evrakAc %1 true 0 yenile")
                                .arg(db.insert("fatura", {"ISLEMTIPI", "CHISLEMID"}, {2, id}));
                break;
            }
        }
        QVERIFY(db.commit());
        // Opening by rising ID repeats the order of insertion; the recorded calls are compared as
        // an ordered list, so another order would fail.
        db::Dataset satirlar = db.query("SELECT ID FROM carihareket ORDER BY ID");
        for (satirlar.first(); !satirlar.eof(); satirlar.next())
            core::carihareket_ac(satirlar.integer("ID"), [] {});
        // The global pointer refers to a connection owned by the local context. It is cleared
        // before the comparisons because a failed QCOMPARE leaves the function at once.
        dbu_ayar_adoconn(nullptr);
        QCOMPARE(r.calls, beklenen);
        QCOMPARE(openertest::shownDialogs(), QStringList{});
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestTransactionCodes)
#include "test_transaction_codes.moc"
