// u_genel's balances and the archive of cancelled invoices on a real firm database of each
// engine, through a client context over it.
#include "client_context.h"
#include "u_genel.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Makes a client context with a logged-in user and opens its firm connection, answering null when
// that fails, so each caller checks the result first. The balance and archive functions take
// neither a context nor a connection, so a test has to keep the returned context alive while it
// calls them.
std::unique_ptr<core::ClientContext> baglam(const QString& connectionText)
{
    auto login = std::make_unique<core::TableLoginValues>();
    // The archive writes this user name into SKULLANICI, where arsiv reads it back.
    login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ayse"));
    auto c = std::make_unique<core::ClientContext>(std::move(login));
    if (!c->data.baglan(connectionText))
        return nullptr;
    return c;
}

// Inserts an account card and answers its ID. Several cases insert the same code M1 into the
// shared database, so accounts must be told apart by this ID and not by their code.
qint64 hesap(db::Connection& c, const QString& kod = QStringLiteral("M1"), const QString& tip = s("Alıcı"))
{
    return c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {kod, kod + s(" Ünvan"), tip});
}

// Inserts one account movement and answers its ID. Extra columns come in ek as a flat list of name
// and value in turn: {"CEKID", cek} adds one column, {"SENETID", senet, "SIRA", 1} adds two.
qint64 hareket(db::Connection& c, qint64 chid, const QString& tip, double borc, double alacak = 0,
               const QDate& gun = QDate::currentDate(), const QVariantList& ek = {})
{
    QStringList kolonlar{"CHID", "TIP", "BORC", "ALACAK", "TARIH"};
    QVariantList degerler{chid, tip, borc, alacak, QDateTime(gun, QTime(11, 0))};
    // The test on i + 1 drops a last name that has no value, so names and values stay equal in
    // number.
    for (int i = 0; i + 1 < ek.size(); i += 2) {
        kolonlar << ek.at(i).toString();
        degerler << ek.at(i + 1);
    }
    return c.insert("carihareket", kolonlar, degerler);
}

// Owns the eight amount labels and eight side labels that bakiye_gruplugoster fills. It hands out
// only pointers to them, so the struct must outlive the call. Indexes 0 to 6 are the groups and 7
// is the total.
struct Etiketler {
    std::array<QLabel, 8> tutar, taraf;
    BakiyeEtiketleri tutarlar() { return ptrs(tutar); }
    BakiyeEtiketleri taraflar() { return ptrs(taraf); }
    static BakiyeEtiketleri ptrs(std::array<QLabel, 8>& a)
    {
        BakiyeEtiketleri p;
        for (int i = 0; i < 8; ++i)
            p[i] = &a[i];
        return p;
    }
};

// An invoice of the given kind: its account movement (none for a waybill), the header, stock
// lines and income/expense lines. Answers the header's ID.
qint64 fatura(db::Connection& c, bool hareketli, int stokSatiri, int gelirSatiri)
{
    // A time other than midnight lets arsiv tell a date column, which loses its time in the copy,
    // from SAAT, which keeps it.
    const QDateTime zaman(QDate(2024, 3, 7), QTime(14, 25, 30));
    // Stays 0 for a waybill, and the header then carries CHISLEMID 0, a link to no movement.
    qint64 chislem = 0;
    if (hareketli) {
        // The apostrophes test quoting in the copy, and VADETARIH is left out so that the archive
        // has a NULL date to carry over.
        chislem = c.insert("carihareket", {"CHID", "TIP", "BORC", "TARIH", "SAAT", "ACIKLAMA", "KILITLI"},
                           {5, "F2", 118.5, zaman, zaman, s("O'Brien'in faturası"), 1});
    }
    const qint64 id = c.insert("fatura", {"CHID", "FATURANO", "TARIH", "KDVDAHIL", "FATURATOPLAM", "CHISLEMID", "SAAT",
                                          "ISLEMTIPI", "TIP"},
                               {5, "A-100", zaman, 1, 118.5, chislem, "14:25", hareketli ? 2 : 6, hareketli ? "F2" : "I2"});
    // Each line has its own quantity, 2.5, 3.5, 4.5 and so on, so a sum over the archive shows
    // that different lines were copied and not one line several times.
    for (int i = 0; i < stokSatiri; ++i) {
        c.insert("stokhareket", {"STOKID", "FATURAID", "MIKTAR", "FIYAT", "TARIH", "ACIKLAMA1", "SIRA"},
                 {10 + i, id, 2.5 + i, 10.25, zaman, s("satır %1").arg(i), i + 1});
    }
    for (int i = 0; i < gelirSatiri; ++i)
        c.insert("gelirgiderkalem", {"KALEMKOD", "FATURAID", "TUTAR", "TARIH"}, {"G1", id, 40.0, zaman});
    return id;
}

int arsivAdedi(db::Connection& c, const char* tablo)
{
    // A table name cannot be bound as a parameter, so it is joined into the text; the callers pass
    // literals.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)).toInt();
}

// Counts in a fixed order: account movement, header, stock lines, income/expense lines. {1, 1, 3,
// 1} is thus one invoice with its movement, three stock lines and one income/expense line.
QList<int> arsivAdetleri(db::Connection& c)
{
    return {arsivAdedi(c, "iptal_carihareket"), arsivAdedi(c, "iptal_fatura"), arsivAdedi(c, "iptal_stokhareket"),
            arsivAdedi(c, "iptal_gelirgiderkalem")};
}

// Reads the column called ID from each row, so a query on another column must alias it, as with
// CHISLEMID AS ID. Queries that can give several rows need an ORDER BY, because the lists are
// compared in order.
QStringList idler(db::Connection& c, const QString& sql)
{
    QStringList l;
    db::Dataset d = c.query(sql);
    for (d.first(); !d.eof(); d.next())
        l << d.text("ID");
    return l;
}

} // namespace

// Qt Test runs initTestCase once, init before each case, and a case with a _data function once for
// each of its rows. The cases write rows through a database connection, call the u_genel
// functions, and then check the answers, labels, tables or recorded dialogs.
class TestUGenel : public QObject {
    Q_OBJECT
private slots:
    // The balance cases share one firm database, each with accounts of its own; the archive
    // cases, which break tables on purpose, get fresh ones.
    void initTestCase()
    {
        // Set before any case runs, since the archive cases read the dialogs back from the seam.
        ui::DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        // The macro's database is local to this function; moving it into the member keeps it open
        // for the later cases. The context comes after it because it needs its connection text.
        shared_ = std::move(tdb);
        context_ = baglam(shared_->connectionText());
        QVERIFY(context_);
    }
    // Without this a dialog recorded by an earlier case would fail the check in arsiv that none
    // was shown.
    void init() { ui::DialogSeam::instance().clear(); }

    // All rows run against the same sales documents: 600 from today, 500 from 60 days ago and 300
    // from 90 days ago. The balance is used up from the newest document backwards, and only what
    // falls on documents older than the given days counts.
    void vadesiGecmis_data()
    {
        QTest::addColumn<double>("bakiye");
        QTest::addColumn<int>("gun");
        QTest::addColumn<double>("beklenen");
        // 1000 less today's 600 leaves 400, which falls on the 500 from 60 days ago: 400 is
        // overdue.
        QTest::newRow("the balance reaches the middle one") << 1000.0 << 30 << 400.0;
        // 2000 is more than the 1400 of all documents, so both old ones count in full, 500 + 300;
        // the 600 left over adds nothing.
        QTest::newRow("the balance covers all") << 2000.0 << 30 << 800.0;
        QTest::newRow("zero balance") << 0.0 << 30 << 0.0;
        QTest::newRow("negative balance") << -5.0 << 30 << 0.0;
        // The 60-day document is now within the limit, which leaves the 300 from 90 days ago.
        QTest::newRow("older than 70 days") << 2000.0 << 70 << 300.0;
        QTest::newRow("0 days") << 2000.0 << 0 << 0.0;
    }
    void vadesiGecmis()
    {
        QFETCH(double, bakiye);
        QFETCH(int, gun);
        QFETCH(double, beklenen);
        db::Connection& c = shared_->connection();
        // A new account for every data row, as the database is shared and the movements of earlier
        // rows would add up.
        const qint64 m = hesap(c);
        const QDate bugun = QDate::currentDate();
        hareket(c, m, "F2", 600, 0, bugun);
        hareket(c, m, "FB", 500, 0, bugun.addDays(-60));
        hareket(c, m, "F2", 300, 0, bugun.addDays(-90));
        hareket(c, m, "N2", 0, 10000, bugun.addDays(-100)); // payments are not sales documents
        hareket(c, hesap(c, "M2"), "F2", 5000, 0, bugun.addDays(-200)); // another account
        QCOMPARE(ver_vadesigecmisbakiye(m, gun, bakiye), beklenen);
    }

    void vadesiGecmisAyniGun()
    {
        auto ctx = baglam(shared_->connectionText()); // its own connection, closed below
        QVERIFY(ctx);
        // Rows are written through the shared connection, so closing the one in ctx later leaves
        // the data and the other cases alone.
        db::Connection& c = shared_->connection();
        const qint64 m = hesap(c);
        const QDate gun = QDate::currentDate().addDays(-40);
        hareket(c, m, "F2", 100, 0, gun);
        hareket(c, m, "F2", 70, 0, gun); // the greater ID is newer: it takes the balance first
        // Both documents are 40 days old and so overdue: 70 from the newer and 50 of the older
        // make 120. With a balance of 50 the newer one alone takes it all.
        QCOMPARE(ver_vadesigecmisbakiye(m, 30, 120), 120.0);
        QCOMPARE(ver_vadesigecmisbakiye(m, 30, 50), 50.0);
        QCOMPARE(ver_vadesigecmisbakiye(hesap(c, "M3"), 30, 500), 0.0); // no movements
        // 0 days answers without reading: a closed connection does not matter.
        ctx->data.FirmaConnection.close();
        QCOMPARE(ver_vadesigecmisbakiye(m, 0, 120), 0.0);
    }

    void gruplu()
    {
        db::Connection& c = shared_->connection();
        Etiketler e;
        const qint64 bos = hesap(c, "M0");
        bakiye_gruplugoster(bos, e.tutarlar(), e.taraflar());
        // The seven groups show "..." when they have no movement; the total at index 7 is checked
        // apart because it shows "Alacak" at zero.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(e.tutar[i].text(), QStringLiteral("0,00"));
            QCOMPARE(e.taraf[i].text(), QStringLiteral("..."));
        }
        QCOMPARE(e.tutar[7].text(), QStringLiteral("0,00"));
        QCOMPARE(e.taraf[7].text(), QStringLiteral("Alacak"));

        const qint64 m = hesap(c);
        hareket(c, m, "N2", 150);
        hareket(c, m, "F3", 0, 20);
        hareket(c, m, "M1", 1000);    // cheques: M and K add up
        hareket(c, m, "K1", 0, 250.5);
        hareket(c, m, "Z1", 1234.5);
        hareket(c, m, "T1", 0, 0);    // a group at 0 shows "Alacak"
        hareket(c, m, "X1", 7);       // another letter counts only in the total
        // The same labels are filled a second time, so every text left from the empty account has
        // to be overwritten.
        bakiye_gruplugoster(m, e.tutarlar(), e.taraflar());
        // The total is 150 - 20 + 749,50 + 1.234,50 + 0 + 7 = 2.121,00; the 7 of X1 appears in no
        // group.
        const QStringList tutarlar{"150,00", "20,00", "749,50", "1.234,50", "0,00", "0,00", "0,00", "2.121,00"};
        const QStringList taraflar{s("Borç"), "Alacak", s("Borç"), s("Borç"), "Alacak", "...", "...", s("Borç")};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(e.tutar[i].text(), tutarlar.at(i));
            QCOMPARE(e.taraf[i].text(), taraflar.at(i));
        }
    }

    void cariBilgi_data()
    {
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("son");
        QTest::newRow("debit") << 250.5 << 0.0 << "250,50 B." << 250.5;
        QTest::newRow("thousands") << 1250.5 << 0.0 << "1.250,50 B." << 1250.5;
        // 99.999 is expected as 100,00 in the text and as -100.0 in cari_sonbakiye, so the
        // rounding to two decimals holds for both. A credit balance is negative there.
        QTest::newRow("credit") << 0.0 << 99.999 << "100,00 A." << -100.0;
        QTest::newRow("zero") << 10.0 << 10.0 << "0,00" << 0.0;
    }
    void cariBilgi()
    {
        QFETCH(double, borc);
        QFETCH(double, alacak);
        QFETCH(QString, metin);
        QFETCH(double, son);
        db::Connection& c = shared_->connection();
        const qint64 m = hesap(c, "C-7");
        hareket(c, m, "C0", borc, alacak);
        QLineEdit kod, unvan;
        unvan.setReadOnly(true);
        QLabel bakiye;
        // A leftover value that no row expects, so the zero row passes only if the call really
        // writes 0.
        cari_sonbakiye = 12345;
        cari_bilgigoster(m, &kod, &unvan, &bakiye);
        QCOMPARE(kod.text(), QStringLiteral("C-7"));
        QCOMPARE(unvan.text(), s("C-7 Ünvan"));
        QCOMPARE(unvan.cursorPosition(), 0); // a title wider than its box shows its beginning
        QCOMPARE(bakiye.text(), metin);
        QCOMPARE(cari_sonbakiye, son);
    }

    void senetVeCek()
    {
        db::Connection& c = shared_->connection();
        const qint64 m = hesap(c);
        const qint64 senet = c.insert("senettanim", {"TUTAR"}, {1000.0});
        // Writes a credit movement on the note. islem is the transaction it belongs to and sira
        // its leg; the cases below vary both to show which payments count.
        auto odeme = [&](const char* tip, double tutar, int islem, int sira) {
            hareket(c, m, tip, 0, tutar, QDate::currentDate(), {"SENETID", senet, "ISLEMID", islem, "SIRA", sira});
        };
        odeme("NA", 100, 1, 1);
        odeme("P5", 200, 2, 1);
        odeme("NA", 50, 3, 1);  // the transaction being edited
        odeme("NA", 70, 4, 2);  // not the main leg
        odeme("N9", 300, 5, 1);
        odeme("N2", 999, 6, 1); // not a note payment
        // Counts NA and P5 on leg 1 outside transaction 3: 1000 - 100 - 200 = 700. Leaving out no
        // transaction, the 50 counts too and 650 remains.
        QCOMPARE(senet_musterikalan(senet, 3), 700.0);
        QCOMPARE(senet_musterikalan(senet, 0), 650.0);
        // Here only the N9 payment of 300 counts. Leaving out its own transaction 5 brings back
        // the full 1000.
        QCOMPARE(senet_firmakalan(senet, 3), 700.0);
        QCOMPARE(senet_firmakalan(senet, 5), 1000.0);
        QCOMPARE(senet_musterikalan(senet + 100, 0), 0.0); // no card, no payments

        const qint64 cek = c.insert("cektanim", {"TUTAR"}, {500.0});
        // A debit and a credit M1 still leave the cheque without a movement in the sense of
        // cek_hareketgormusmu; the M3 below changes the answer.
        hareket(c, m, "M1", 500, 0, QDate::currentDate(), {"CEKID", cek});
        hareket(c, m, "M1", 0, 500, QDate::currentDate(), {"CEKID", cek});
        QVERIFY(!cek_hareketgormusmu(cek));
        hareket(c, m, "M3", 0, 500, QDate::currentDate(), {"CEKID", cek});
        QVERIFY(cek_hareketgormusmu(cek));
        QVERIFY(senet_hareketgormusmu(senet)); // six movements
        QVERIFY(!senet_hareketgormusmu(senet + 1));
    }
    void arsiv()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        auto ctx = baglam(tdb->connectionText());
        QVERIFY(ctx);
        db::Connection& c = tdb->connection();
        fatura(c, true, 1, 0); // another invoice, not archived
        const qint64 f = fatura(c, true, 3, 1);
        // Taken from the server's clock before archiving, so the check of STARIHSAAT does not
        // depend on the clock of the test machine.
        const QDateTime sunucu = c.scalar("SELECT " + c.dialect().now()).toDateTime();
        QVERIFY(fatura_iptalkaydet(f));
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
        QCOMPARE(arsivAdetleri(c), (QList<int>{1, 1, 3, 1}));
        // Archived rows keep the IDs of their sources, and the single line of the other invoice
        // must not be among them.
        QCOMPARE(idler(c, "SELECT ID FROM iptal_stokhareket ORDER BY ID"),
                 idler(c, QStringLiteral("SELECT ID FROM stokhareket WHERE FATURAID=%1 ORDER BY ID").arg(f)));
        QCOMPARE(idler(c, "SELECT ID FROM iptal_gelirgiderkalem"),
                 idler(c, QStringLiteral("SELECT ID FROM gelirgiderkalem WHERE FATURAID=%1").arg(f)));
        QCOMPARE(idler(c, "SELECT ID FROM iptal_fatura"), QStringList{QString::number(f)});
        QCOMPARE(idler(c, "SELECT ID FROM iptal_carihareket"),
                 idler(c, QStringLiteral("SELECT CHISLEMID AS ID FROM fatura WHERE ID=%1").arg(f)));

        // Typed copies: texts with quotes, amounts, flags, the day of a date, the time of day.
        db::Dataset h = c.query("SELECT * FROM iptal_carihareket");
        h.first();
        QCOMPARE(h.text("ACIKLAMA"), s("O'Brien'in faturası"));
        QCOMPARE(h.number("BORC"), 118.5);
        QVERIFY(h.boolean("KILITLI"));
        QCOMPARE(h.dateTime("TARIH"), QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
        QCOMPARE(h.dateTime("SAAT").time(), QTime(14, 25, 30));
        QVERIFY(h.isNull("VADETARIH")); // no made-up day for a missing date
        QCOMPARE(h.text("SKULLANICI"), QStringLiteral("ayse"));
        QVERIFY(qAbs(h.dateTime("STARIHSAAT").secsTo(sunucu)) < 60);
        db::Dataset fa = c.query("SELECT * FROM iptal_fatura");
        fa.first();
        QCOMPARE(fa.text("FATURANO"), QStringLiteral("A-100"));
        QCOMPARE(fa.text("SAAT"), QStringLiteral("14:25"));
        QVERIFY(fa.boolean("KDVDAHIL"));
        QCOMPARE(fa.text("SKULLANICI"), QStringLiteral("ayse"));
        QVERIFY(!fa.isNull("STARIHSAAT"));
        QCOMPARE(c.scalar("SELECT SUM(MIKTAR) FROM iptal_stokhareket").toDouble(), 2.5 + 3.5 + 4.5);

        // Archiving again keeps one copy, the latest.
        QVERIFY(c.exec("UPDATE stokhareket SET ACIKLAMA1='yeni' WHERE FATURAID=?", {f}));
        QVERIFY(fatura_iptalkaydet(f));
        // The counts stay the same and all three lines carry the new text, so the earlier copy was
        // replaced and not added to.
        QCOMPARE(arsivAdetleri(c), (QList<int>{1, 1, 3, 1}));
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM iptal_stokhareket WHERE ACIKLAMA1='yeni'").toInt(), 3);

        // A waybill has no account movement: nothing goes to iptal_carihareket.
        const qint64 irsaliye = fatura(c, false, 2, 0);
        QVERIFY(fatura_iptalkaydet(irsaliye));
        // The waybill adds one header and two stock lines to the archive, and the other two counts
        // stay as they were.
        QCOMPARE(arsivAdetleri(c), (QList<int>{1, 2, 5, 1}));
        QVERIFY(fatura_carihareketyokmu(irsaliye));
        QVERIFY(!fatura_carihareketyokmu(f));
        // The header keeps its CHISLEMID while the row it points to goes. fatura_carihareketyokmu
        // must answer true for such a broken link as well as for a link of 0.
        QVERIFY(c.exec("DELETE FROM carihareket WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)", {f}));
        QVERIFY(fatura_carihareketyokmu(f));
    }

    void arsivHatasi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        auto ctx = baglam(tdb->connectionText());
        QVERIFY(ctx);
        db::Connection& c = tdb->connection();
        const qint64 f = fatura(c, true, 3, 1);
        // This first archive has to succeed, so that the failing one has an older copy to put
        // back.
        QVERIFY(fatura_iptalkaydet(f));
        // Marks the source lines, because the counts alone could not tell the old copy from a new
        // one.
        QVERIFY(c.exec("UPDATE stokhareket SET ACIKLAMA1='yeni' WHERE FATURAID=?", {f}));
        // The last archive table cannot take its row: everything before it is rolled back.
        QVERIFY(c.exec("ALTER TABLE iptal_gelirgiderkalem RENAME COLUMN KALEMOZELKOD TO KALEMOZELKOD_X"));
        QVERIFY(!fatura_iptalkaydet(f));
        const ui::ShownDialog hata = ui::DialogSeam::instance().last();
        QCOMPARE(hata.kind, QStringLiteral("mesaj"));
        // The prefix has five characters, so a longer text means that a reason follows it.
        QVERIFY2(hata.text.startsWith(QStringLiteral("HATA:")) && hata.text.size() > 5, qPrintable(hata.text));
        QCOMPARE(arsivAdetleri(c), (QList<int>{1, 1, 3, 1}));
        // None of the archived lines has the new text: the copies from the first archive are back.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM iptal_stokhareket WHERE ACIKLAMA1='yeni'").toInt(), 0);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?", {f}).toInt(), 3);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM fatura WHERE ID=?", {f}).toInt(), 1);
        QVERIFY(!c.inTransaction());
        // An invoice that does not exist archives nothing and says so.
        ui::DialogSeam::instance().clear();
        // The seam was cleared just before, so the message found next belongs to this call and not
        // to the failure above.
        QVERIFY(!fatura_iptalkaydet(f + 1000));
        QVERIFY(ui::DialogSeam::instance().last().text.startsWith(QStringLiteral("HATA:")));
    }

    // Inside the caller's transaction the archive and the deletion are one unit.
    void arsivCagiraninIslemiyle()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        auto ctx = baglam(tdb->connectionText());
        QVERIFY(ctx);
        // A transaction belongs to one connection, so this case works on the context's own, where
        // fatura_iptalkaydet can join it.
        db::Connection& c = ctx->data.FirmaConnection;
        const qint64 f = fatura(c, true, 2, 1);
        QVERIFY(c.begin());
        QVERIFY(fatura_iptalkaydet(f));
        // The archive leaves the commit to the caller that began the transaction.
        QVERIFY(c.inTransaction());
        QVERIFY(c.exec("DELETE FROM stokhareket WHERE FATURAID=?", {f}));
        QVERIFY(c.exec("DELETE FROM fatura WHERE ID=?", {f}));
        QVERIFY(c.commit());
        QCOMPARE(arsivAdetleri(c), (QList<int>{1, 1, 2, 1}));
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM fatura").toInt(), 0);

        // A failed archive dooms the caller's transaction: its deletion cannot commit.
        const qint64 g = fatura(c, true, 1, 0);
        QVERIFY(c.exec("ALTER TABLE iptal_stokhareket RENAME COLUMN KALEMOZELKOD TO KALEMOZELKOD_X"));
        QVERIFY(c.begin());
        QVERIFY(!fatura_iptalkaydet(g));
        // The result is left unchecked, since what counts is that the commit below is refused and
        // the header is still there.
        c.exec("DELETE FROM fatura WHERE ID=?", {g});
        QVERIFY(!c.commit());
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM fatura WHERE ID=?", {g}).toInt(), 1);
        QCOMPARE(arsivAdetleri(c), (QList<int>{1, 1, 2, 1}));
    }

private:
    // Members are destroyed in reverse order, so the context and its connection go before the
    // database they use.
    std::unique_ptr<testsupport::TestDatabase> shared_;
    std::unique_ptr<core::ClientContext> context_;
};

QTEST_MAIN(TestUGenel)
#include "test_u_genel_bakiye.moc"
