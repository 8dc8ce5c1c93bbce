// The account-transaction window's rules without the window: the per-code layout (panels, the
// single cash desk, labels, walk, read-only amounts), the checks before saving in their order,
// the cards a rewrite keeps, and the unpaid-part check of notes on the run's engine, a loaded collection not counting itself.
#include "finance/transaction_checks.h"
#include "finance/transaction_codes.h"
#include "finance/transaction_input.h"
#include "finance/transaction_layout.h"

#include "opener_recorder.h"

#include "dbupdate/firm_test_database.h"

#include <QtTest>

using finance::TransactionInput;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString etiketler(const finance::IslemDuzeni& d)
{
    QStringList e;
    for (const finance::Etiket& x : d.etiketler)
        e << x.alan + u'=' + x.metin;
    return e.join(u';');
}

} // namespace

class TestTransactionRules : public QObject {
    Q_OBJECT
private slots:
    // Every code the window opens has a layout whose walk covers exactly its visible panels.
    void everyCodeLaidOut()
    {
        // Runs over the whole code table, so a code added there is tested with no new row here.
        for (const finance::IslemKodu& k : finance::islemKodlari()) {
            const finance::IslemDuzeni* d = finance::islemDuzeni(k.kod);
            const bool pencerede = k.pencere == finance::AcilanPencere::CariIslem;
            // The test works both ways: a code of the CariIslem window must have a layout, and a
            // code that opens another window must have none.
            QVERIFY2(bool(d) == pencerede, qPrintable(k.kod));
            // A null layout has just been proved right for this code, so there are no panels to
            // compare.
            if (!d)
                continue;
            // The layout depends on the number of desks: N1 shows c1a2 alone with a single desk,
            // but n1a2 and c1a2 otherwise. Both states have to hold.
            for (bool tekKasa : {false, true}) {
                QStringList panel = d->gorunenPaneller(tekKasa), yurume = d->yurumeSirasi(tekKasa);
                // Both lists are sorted because the walk may differ in order from the panels, as
                // in P4; only the membership is compared here, and layout() pins the order. A
                // panel walked twice would still fail, since the lengths would differ.
                panel.sort();
                yurume.sort();
                QCOMPARE(yurume, panel);
                // The two lists are equal by now, so this also rules out a window with no panel at
                // all.
                QVERIFY2(!yurume.isEmpty(), qPrintable(k.kod));
            }
        }
    }

    // Panels and walk are written as space-separated field names in the expected order, and the
    // labels as field=text pairs joined by semicolons, which is the form etiketler() produces. An
    // empty label column means the layout changes no caption.
    void layout_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("tekKasa");
        QTest::addColumn<QString>("paneller");
        QTest::addColumn<QString>("yurume");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<bool>("saltOkunur");
        // The values have to be streamed in the order of the addColumn calls. Panels and walk are
        // both strings, so swapping them would raise no type error and only show in rows where the
        // two differ, such as P4.
        auto row = [](const char* ad, const char* kod, bool tek, const char* p, const char* y, const char* e, bool ro) {
            QTest::newRow(ad) << s(kod) << tek << s(p) << s(y) << s(e) << ro;
        };
        row("N1 one desk", "N1", true, "c1a2", "c1a2", "c1a1=Cari Hesap", false);
        row("N1 two desks", "N1", false, "n1a2 c1a2", "n1a2 c1a2", "c1a1=Cari Hesap", false);
        // The single-desk flag is on, yet both desk panels are expected: a transfer from desk to
        // desk keeps its fields, unlike N1 above.
        row("NB one desk", "NB", true, "n1a2 n2a2", "n1a2 n2a2", "n1a1=Kaynak Kasa;n2a1=Hedef Kasa", false);
        row("B6", "B6", true, "b1a2 b2a2", "b1a2 b2a2", "b1a1=Çekilen Hesap;b2a1=Yatırılan Hesap", false);
        row("C5", "C5", false, "c1a2 c2a2", "c1a2 c2a2", "c1a1=Alacaklandırılacak;c2a1=Borçlandırılacak", false);
        row("N8", "N8", false, "n1a2 m1a2", "n1a2 m1a2", "", true);
        row("NA", "NA", false, "n1a2 z1a2", "n1a2 z1a2", "", false);
        row("P2", "P2", true, "g1a2 s1a2", "g1a2 s1a2", "g1a1=Gelir Hesabı", false);
        row("P4 walks the POS first", "P4", true, "m1a2 s1a2", "s1a2 m1a2", "", true);
        // Together with the next row this pins the single-desk rule for T3: n1a2 leaves the panels
        // and the walk together, so the walk does not stop at a hidden field.
        row("T3 one desk", "T3", true, "k1a2", "k1a2", "", false);
        row("T3 desk shown and walked", "T3", false, "n1a2 k1a2", "n1a2 k1a2", "", false);
        row("N0", "N0", false, "n1a2 dcom", "n1a2 dcom", "", false);
        row("M2", "M2", true, "m1a2 p1a2", "m1a2 p1a2", "p1a1=Banka Portföyü", true);
        row("Q3", "Q3", true, "z1a2", "z1a2", "", true);
    }
    void layout()
    {
        QFETCH(QString, kod);
        QFETCH(bool, tekKasa);
        QFETCH(QString, paneller);
        QFETCH(QString, yurume);
        QFETCH(QString, etiket);
        QFETCH(bool, saltOkunur);
        const finance::IslemDuzeni* d = finance::islemDuzeni(kod);
        // QVERIFY leaves the test function on failure, so the comparisons below do not dereference
        // a null layout.
        QVERIFY(d);
        // Joined with a space and compared as one string, so the order counts here as well as the
        // membership.
        QCOMPARE(d->gorunenPaneller(tekKasa).join(u' '), paneller);
        QCOMPARE(d->yurumeSirasi(tekKasa).join(u' '), yurume);
        QCOMPARE(etiketler(*d), etiket);
        QCOMPARE(d->tutarSaltOkunur, saltOkunur);
    }

    // Pins which kind of income or expense card a code asks for: expense for N5 and B4, income for
    // N6 and B5, and both kinds for C3.
    void incomeOrExpenseKind()
    {
        using finance::GelirGiderTuru;
        QCOMPARE(finance::islemDuzeni("N5")->gelirGider, GelirGiderTuru::Gider);
        QCOMPARE(finance::islemDuzeni("B4")->gelirGider, GelirGiderTuru::Gider);
        QCOMPARE(finance::islemDuzeni("N6")->gelirGider, GelirGiderTuru::Gelir);
        QCOMPARE(finance::islemDuzeni("B5")->gelirGider, GelirGiderTuru::Gelir);
        QCOMPARE(finance::islemDuzeni("C3")->gelirGider, GelirGiderTuru::Hepsi);
    }

    // Each row starts from an input with every card filled, and then empties the fields in bos or
    // repeats a partner's card through ayni. An empty mesaj means the input has to pass; otherwise
    // mesaj and alan name the first check that fails.
    void checks_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("bos");   // fields left empty
        QTest::addColumn<QString>("ayni");  // a field given its partner's card
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("alan");
        auto row = [](const char* ad, const char* kod, const char* bos, const char* ayni, double tutar, const char* mesaj,
                      const char* alan) {
            QTest::newRow(ad) << s(kod) << s(bos) << s(ayni) << tutar << s(mesaj) << s(alan);
        };
        // The base case: with nothing emptied or repeated the input passes, so a refusal in
        // another row comes from that row's own change.
        row("all filled", "N1", "", "", 10, "", "");
        row("no desk", "N1", "n1a2", "", 10, "Kasa Kartı seçili değil", "n1a2");
        // Two fields are empty at once, and only the desk may be reported. Such rows pin the order
        // of the checks, which decides the field the user is sent to first.
        row("desk before bank", "N3", "n1a2 b1a2", "", 10, "Kasa Kartı seçili değil", "n1a2");
        row("NB second desk", "NB", "n2a2", "", 10, "Karşı Kasa Kartı seçili değil", "n2a2");
        // Both desks are filled here, but n2a2 carries the id of kasa1, so it is the equality and
        // not a missing card that is refused.
        row("NB same desk twice doubles its turnover", "NB", "", "n2a2", 10, "Kaynak ve hedef hesaplar aynı", "n2a2");
        row("C5 account 2", "C5", "c2a2", "", 10, "Cari hesap seçili değil", "c2a2");
        row("C5 same account", "C5", "", "c2a2", 10, "Kaynak ve hedef hesaplar aynı", "c2a2");
        row("B6 same bank", "B6", "", "b2a2", 10, "Kaynak ve hedef hesaplar aynı", "b2a2");
        row("G1 same card", "G1", "", "g2a2", 10, "Kaynak ve hedef hesaplar aynı", "g2a2");
        row("G1 card 2", "G1", "g2a2", "", 10, "Gelir/Gider kartı seçili değil", "g2a2");
        row("N5 expense card", "N5", "g1a2", "", 10, "Gelir/Gider kartı seçili değil", "g1a2");
        row("M3 account before cheque", "M3", "c1a2 m1a2", "", 10, "Cari hesap seçili değil", "c1a2");
        row("M2 portfolio", "M2", "p1a2", "", 10, "Portföy hesabı seçili değil", "p1a2");
        row("Q3 note", "Q3", "z1a2", "", 10, "Senet Kartı seçili değil", "z1a2");
        row("P1 POS", "P1", "s1a2", "", 10, "Pos hesabı seçili değil", "s1a2");
        row("T0 credit card", "T0", "k1a2", "", 10, "Kredi Kartı hesabı seçili değil", "k1a2");
        row("K2 bank before cheque", "K2", "b1a2 m1a2", "", 10, "Banka hesabı seçili değil", "b1a2");
        // Zero is refused just as a negative amount is; both point at the amount field d8.
        row("N8 zero amount", "N8", "", "", 0, "Tutar geçerli değil", "d8");
        row("C0 negative amount", "C0", "", "", -5, "Tutar geçerli değil", "d8");
    }
    void checks()
    {
        QFETCH(QString, kod);
        QFETCH(QString, bos);
        QFETCH(QString, ayni);
        QFETCH(double, tutar);
        QFETCH(QString, mesaj);
        QFETCH(QString, alan);
        TransactionInput g;
        g.kod = kod;
        g.tutar = tutar;
        qint64 id = 10;
        // Gives each card its own id, 11 for cari1 up to 23 for senet. Equal ids would set off the
        // same-account check in rows that do not ask for it.
        for (qint64* k : {&g.cari1, &g.cari2, &g.kasa1, &g.kasa2, &g.banka1, &g.banka2, &g.pos, &g.krediKarti,
                          &g.gelirGider1, &g.gelirGider2, &g.portfoy, &g.cek, &g.senet})
            *k = ++id;
        // Maps the window's field names to the members of g. A name used in bos has to be listed
        // here, because value() returns a null pointer for an unknown name and the loop below
        // writes through it.
        const QHash<QString, qint64*> alanlar{{"n1a2", &g.kasa1}, {"n2a2", &g.kasa2}, {"c1a2", &g.cari1}, {"c2a2", &g.cari2},
                                               {"b1a2", &g.banka1}, {"b2a2", &g.banka2}, {"g1a2", &g.gelirGider1},
                                               {"g2a2", &g.gelirGider2}, {"m1a2", &g.cek}, {"z1a2", &g.senet},
                                               {"p1a2", &g.portfoy}, {"s1a2", &g.pos}, {"k1a2", &g.krediKarti}};
        // SkipEmptyParts matters for rows with an empty bos: without it the split yields one empty
        // name, which is not in the map.
        for (const QString& b : bos.split(u' ', Qt::SkipEmptyParts))
            *alanlar.value(b) = 0;
        // The second field takes its partner's id, for example kasa2 becomes 13 like kasa1.
        if (ayni == "n2a2") g.kasa2 = g.kasa1;
        if (ayni == "c2a2") g.cari2 = g.cari1;
        if (ayni == "b2a2") g.banka2 = g.banka1;
        if (ayni == "g2a2") g.gelirGider2 = g.gelirGider1;
        // This test opens no database, so the flag that unpaidPartOfANote sets to true stays false
        // here; 0 says that no stored transaction is being edited.
        const finance::KontrolSonucu r = finance::TransactionChecks::kontrolEt(g, false, 0);
        QCOMPARE(r.mesaj, mesaj);
        QCOMPARE(r.alan, alan);
        QCOMPARE(r.gecti(), mesaj.isEmpty());
        // A corrected amount is not offered for these refusals, not even for a zero or negative
        // amount.
        QVERIFY(!r.duzeltilenTutar);
    }

    // The save of a loaded transaction with one card field changed: refused on that field where
    // the rewrite keeps the stored card (a cheque or note movement's own legs), passed where the
    // rewrite writes the card (cash and bank codes whole, the cash or POS leg 4 of a collection).
    void changedCardOfALoadedTransaction_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<bool>("reddedilir");
        const auto row = [](const char* ad, const char* kod, const char* alan, bool reddedilir) {
            QTest::newRow(ad) << s(kod) << s(alan) << reddedilir;
        };
        row("M3 endorsee", "M3", "c1a2", true);
        row("Z3 endorsee", "Z3", "c1a2", true);
        row("M2 target portfolio", "M2", "p1a2", true);
        row("Z5 return portfolio", "Z5", "p1a2", true);
        row("M8 portfolio change", "M8", "p1a2", true);
        row("N7 paying desk", "N7", "n1a2", true);
        row("N9 paying desk", "N9", "n1a2", true);
        row("K2 paying bank", "K2", "b1a2", true);
        row("N8 collecting desk follows", "N8", "n1a2", false);
        row("NA collecting desk follows", "NA", "n1a2", false);
        row("P5 POS follows", "P5", "s1a2", false);
        row("N1 desk rewritten whole", "N1", "n1a2", false);
        row("B6 bank rewritten whole", "B6", "b2a2", false);
        row("C5 account rewritten whole", "C5", "c1a2", false);
        // The account is changed here too, but M4 does not use that field, so the change must not
        // block the save.
        row("M4 card fields unused", "M4", "c1a2", false);
    }
    void changedCardOfALoadedTransaction()
    {
        QFETCH(QString, kod);
        QFETCH(QString, alan);
        QFETCH(bool, reddedilir);
        TransactionInput yuklenen;
        yuklenen.kod = kod;
        qint64 id = 10;
        for (qint64* k : {&yuklenen.cari1, &yuklenen.cari2, &yuklenen.kasa1, &yuklenen.kasa2, &yuklenen.banka1,
                          &yuklenen.banka2, &yuklenen.pos, &yuklenen.krediKarti, &yuklenen.gelirGider1,
                          &yuklenen.gelirGider2, &yuklenen.portfoy, &yuklenen.cek, &yuklenen.senet})
            *k = ++id;
        // An unchanged copy has to pass for each code first; only then does a refusal below prove
        // that the changed field caused it.
        QVERIFY(finance::TransactionChecks::duzeltmeKontrolu(yuklenen, yuklenen).gecti());
        TransactionInput g = yuklenen;
        // The pointers lead into the copy g, so yuklenen keeps the loaded state. The value 99
        // written below lies outside the ids 11 to 23 and therefore differs from whatever the
        // field held.
        const QHash<QString, qint64*> alanlar{{"n1a2", &g.kasa1}, {"c1a2", &g.cari1}, {"b1a2", &g.banka1},
                                               {"b2a2", &g.banka2}, {"p1a2", &g.portfoy}, {"s1a2", &g.pos}};
        *alanlar.value(alan) = 99;
        const finance::KontrolSonucu r = finance::TransactionChecks::duzeltmeKontrolu(yuklenen, g);
        QCOMPARE(r.gecti(), !reddedilir);
        // A refusal has to name the changed field itself; a pass leaves the field name empty.
        QCOMPARE(r.alan, reddedilir ? alan : QString());
    }

    // A customer note of 1.000,00 with 400,00 collected: 700 is refused with the unpaid 600,00
    // and corrected to it; loaded, the same collection does not count itself. A company note
    // counts only N9 payments; a POS collection (P5) is held to the unpaid part as NA is.
    void unpaidPartOfANote()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        openertest::Context c;
        // kontrolEt is given no connection, so the client context is connected to the same test
        // database that receives the rows below.
        QVERIFY(c.context->data.baglan(tdb->connectionText()));
        db::Connection& db = tdb->connection();
        const qint64 senet = db.insert("senettanim", {"TUTAR", "DURUM"}, {1000.0, "M1"});
        const qint64 tahsilat = db.insert("carihareket", {"TIP", "SENETID", "SIRA", "ALACAK"}, {"NA", senet, 1, 400.0});
        // A transaction is identified by the id of its first row, which is known only after the
        // insert, so ISLEMID is filled in afterwards. The second leg below then carries the same
        // number.
        QVERIFY(db.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {tahsilat}));
        // Both legs hold the note and 400,00, but the collection must count once: the expected
        // rest is 1.000 - 400 = 600, not 200.
        db.insert("carihareket", {"TIP", "SENETID", "SIRA", "ALACAK", "ISLEMID"}, {"NA", senet, 2, 400.0, tahsilat});
        TransactionInput g;
        g.kod = "NA";
        g.kasa1 = 1;
        g.senet = senet;
        g.tutar = 700;
        finance::KontrolSonucu r = finance::TransactionChecks::kontrolEt(g, true, 0);
        QCOMPARE(r.mesaj, s("Tutar senedin ödenmemiş kısmından fazla. (Senet için kalan tutar : 600,00)"));
        QCOMPARE(r.alan, QStringLiteral("d8"));
        QVERIFY(r.duzeltilenTutar);
        QCOMPARE(*r.duzeltilenTutar, 600.0);
        // Taking over the offered amount has to pass, so an amount equal to the rest is allowed.
        g.tutar = *r.duzeltilenTutar;
        QVERIFY(finance::TransactionChecks::kontrolEt(g, true, 0).gecti());
        g.tutar = 600.004; // rounded before the comparison
        QVERIFY(finance::TransactionChecks::kontrolEt(g, true, 0).gecti());
        g.tutar = 700;
        // With its own id passed, the stored 400,00 is left out of the sum and the rest is
        // 1.000,00 again, so 700 fits.
        QVERIFY(finance::TransactionChecks::kontrolEt(g, true, tahsilat).gecti());
        // One kuruş over the full note survives the rounding and is refused; the message also
        // shows the thousands separator.
        g.tutar = 1000.01;
        QCOMPARE(finance::TransactionChecks::kontrolEt(g, true, tahsilat).mesaj,
                 s("Tutar senedin ödenmemiş kısmından fazla. (Senet için kalan tutar : 1.000,00)"));
        g.kod = "N9"; // a company note counts N9 payments only
        g.tutar = 1000;
        // The 400,00 collected under NA is not subtracted for N9, so the full 1.000 passes where
        // NA allowed only 600.
        QVERIFY(finance::TransactionChecks::kontrolEt(g, true, 0).gecti());
        g.kod = "P5"; // collected through POS: held to the unpaid part as NA is
        g.pos = 3;
        g.tutar = 5000;
        // The earlier NA collection reduces the rest for P5 as well, so the limit is shared
        // between the two codes.
        QCOMPARE(finance::TransactionChecks::kontrolEt(g, true, 0).mesaj,
                 s("Tutar senedin ödenmemiş kısmından fazla. (Senet için kalan tutar : 600,00)"));
        g.tutar = 600;
        QVERIFY(finance::TransactionChecks::kontrolEt(g, true, 0).gecti());
    }
};

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTransactionRules)
#include "test_transaction_rules.moc"
