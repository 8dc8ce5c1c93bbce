// Tests of the login library's files and plain rules: lbaglanti.velt reading and rewriting,
// lkullanici.velt, the login reply values, module rights, the connection text and firm lists.
#include "loginfile/connection_file.h"
#include "firm_list.h"
#include "library.h"
#include "login_flow.h"
#include "login_values.h"
#include "remembered_login.h"
#include "sunuculistesiayarfrm.h"

#include "db/connection_text.h"
#include "testsupport/disk_full.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lgn;

namespace {

// In Windows-1254 each Turkish letter is one byte, so this line is 33 bytes long; in UTF-8 the ğ
// and the two ı would make it 36. Expected files below are built from these bytes and compared
// exactly.
const QByteArray kHeaderBytes = text::toCp1254(QStringLiteral("<VELT Bağlantı Parametre Dosyası>"));

// The last line gets its CR LF too: {"A", "B"} becomes "A\r\nB\r\n". A case that needs an unended
// last line adds it after the call.
QByteArray crlf(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// Opening with WriteOnly empties an existing file, so data rows can reuse one path. The bytes are
// on disk on return because f closes as it goes out of scope. A failed QVERIFY leaves only this
// helper, and the calling test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, so a comparison with expected bytes fails
// plainly. A missing and an empty file look the same here.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The folder is shared by all tests and nothing empties it between them. A test that reads path()
// therefore has to write its own content there first, and names used for missing files must not be
// created elsewhere.
class TstLgnFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QStringLiteral("lbaglanti.velt")); }

private slots:
    void readsValuesOfAWellFormedFile()
    {
        // The HOST line after "Bitir DOSYA" would replace sunucu1 if reading went past the end
        // line.
        writeBytes(path(), crlf({kHeaderBytes, "HOST=sunucu1", "PORT=5700", "YETKINO=1,3", "BAGLANTISEKLI=1",
                                 "VARSAYILANFIRMA=2", "SUNUCU=10.0.0.5||1|2", "SUNUCU=h2|Merkez|0|4",
                                 "Bitir DOSYA", "HOST=after-end"}));
        ConnectionFile f;
        QCOMPARE(f.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(f.host, QStringLiteral("sunucu1"));
        QCOMPARE(f.port, 5700);
        QCOMPARE(f.numbers, QStringLiteral("1,3"));
        QCOMPARE(f.kind, 1);
        QCOMPARE(f.defaultFirm, 2);
        QCOMPARE(f.shownTexts(), (QStringList{QStringLiteral("10.0.0.5"), QStringLiteral("Merkez")}));
        // The third field marks the default server. The first entry holds 1 there and the second
        // 0, so the index is 0.
        QCOMPARE(f.defaultServerIndex(), 0);
        QCOMPARE(f.servers.at(0).numbers, QStringLiteral("2"));
    }

    void readsMalformedFilesAsTheRulesSay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The result is held as the number of the ReadResult value. The rows expect 2 when the
        // first line is not the header, an empty file included, and 0 when the file is accepted in
        // spite of odd lines.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("kind");
        // The expected host is empty although a HOST line follows: nothing is taken from a file
        // with a wrong first line.
        QTest::newRow("wrong first line") << crlf({"<Baska Dosya>", "HOST=x", "Bitir DOSYA"}) << 2 << "" << 0 << 0;
        QTest::newRow("empty file") << QByteArray() << 2 << "" << 0 << 0;
        QTest::newRow("no end line") << crlf({kHeaderBytes, "HOST=x", "PORT=1"}) << 0 << "x" << 1 << 0;
        QTest::newRow("last line without end") << (crlf({kHeaderBytes, "HOST=x"}) + "PORT=9") << 0 << "x" << 9 << 0;
        // A value that is no number leaves the port at 0 without failing the read, and the host
        // read before it is kept.
        QTest::newRow("port not a number") << crlf({kHeaderBytes, "HOST=x", "PORT=abc", "Bitir DOSYA"}) << 0 << "x" << 0 << 0;
        // Lines without "=" are passed over and do not stop the reading, so the later HOST=y still
        // counts.
        QTest::newRow("lines without =") << crlf({kHeaderBytes, "HOST", "garbage", "HOST=y", "Bitir DOSYA"}) << 0 << "y" << 0 << 0;
        QTest::newRow("kind not a number") << crlf({kHeaderBytes, "BAGLANTISEKLI=iki", "Bitir DOSYA"}) << 0 << "" << 0 << 0;
        // Keys match by case and by every character: "host" is not HOST, and neither is "HOST "
        // with its blank before the "=".
        QTest::newRow("keys are exact") << crlf({kHeaderBytes, "host=x", "HOST =y", "Bitir DOSYA"}) << 0 << "" << 0 << 0;
        // The line is split at its first "=" only, so the rest of the value keeps its own.
        QTest::newRow("value holding =") << crlf({kHeaderBytes, "HOST=a=b", "Bitir DOSYA"}) << 0 << "a=b" << 0 << 0;
        QTest::newRow("LF ends only") << QByteArray(kHeaderBytes + "\nHOST=z\nPORT=5\nBitir DOSYA\n") << 0 << "z" << 5 << 0;
    }
    void readsMalformedFilesAsTheRulesSay()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        writeBytes(path(), bytes);
        ConnectionFile f;
        QCOMPARE(int(f.read(path())), result);
        QTEST(f.host, "host");
        QTEST(f.port, "port");
        QTEST(f.kind, "kind");
    }

    // A file an administrator wrote or changed in a UTF-8 editor reads as the one the program
    // writes, Turkish letters included; a rewrite stores it in the program's own byte form.
    void readsAFileSavedAsUtf8_data()
    {
        const QStringList lines{QStringLiteral("<VELT Bağlantı Parametre Dosyası>"), QStringLiteral("HOST=sunucu"),
                                QStringLiteral("PORT=7359"), QStringLiteral("SUNUCU=10.0.0.9|Çarşı Şubesi İĞÜÖ ığüöçş|1|2"),
                                QStringLiteral("Bitir DOSYA")};
        // The encoder is passed as a plain function pointer, so the same lines can be written in
        // either encoding. A lambda given here must capture nothing, or it would not convert to
        // that pointer.
        const auto bytes = [&](QByteArray (*encode)(const QString&), const char* end) {
            QByteArray out;
            for (const QString& l : lines)
                out += encode(l) + end;
            return out;
        };
        const auto utf8 = [](const QString& l) { return l.toUtf8(); };
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("Windows-1254, CR LF") << bytes(&text::toCp1254, "\r\n");
        QTest::newRow("UTF-8, LF") << bytes(utf8, "\n");
        // The three mark bytes stand before the "<" of the header, so a reader that did not drop
        // them would refuse the file. The outer QByteArray gives the cell exactly the type its
        // column was declared with.
        QTest::newRow("UTF-8 with byte order mark, CR LF") << QByteArray("\xEF\xBB\xBF" + bytes(utf8, "\r\n"));
    }
    void readsAFileSavedAsUtf8()
    {
        QFETCH(QByteArray, file);
        writeBytes(path(), file);
        ConnectionFile f;
        QCOMPARE(f.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(f.host, QStringLiteral("sunucu"));
        QCOMPARE(f.port, 7359);
        QCOMPARE(f.shownTexts(), QStringList{QStringLiteral("Çarşı Şubesi İĞÜÖ ığüöçş")});
        QString error;
        // The rewrite is made on whichever encoding the row stored, so the checks after it prove
        // both the conversion and that the text survives it.
        QVERIFY2(ConnectionFile::writeDefaultFirm(path(), 2, &error), qPrintable(error));
        // The two extra bytes are the line end, which must be CR LF even for the row that came in
        // with LF. A header left in UTF-8 would differ from the ninth byte on, where the ğ stands.
        QCOMPARE(readBytes(path()).left(kHeaderBytes.size() + 2), kHeaderBytes + "\r\n");
        // The same object is read a second time. The list must again hold one server, so a read
        // replaces the earlier entries and does not add to them.
        QCOMPARE(f.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(f.shownTexts(), QStringList{QStringLiteral("Çarşı Şubesi İĞÜÖ ığüöçş")});
        QCOMPARE(f.defaultFirm, 2);
    }

    void missingFileIsReportedAsMissing()
    {
        ConnectionFile f;
        QCOMPARE(f.read(dir_.filePath(QStringLiteral("yok.velt"))), ConnectionFile::ReadResult::Missing);
        // Something there that cannot be read is not a first run (the file must not be replaced).
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("klasor.velt")));
        QCOMPARE(f.read(dir_.filePath(QStringLiteral("klasor.velt"))), ConnectionFile::ReadResult::Unreadable);
    }

    void firstRunFileHasTheByteFormat()
    {
        QString error;
        // A kind of -1 leaves the BAGLANTISEKLI line out altogether, while the later call with
        // kind 2 writes it between PORT and YETKINO.
        QVERIFY(ConnectionFile::writeFirstRun(path(), QStringLiteral("sunucu"), 5614, -1, QStringLiteral("0"), &error));
        QCOMPARE(readBytes(path()), crlf({kHeaderBytes, "HOST=sunucu", "PORT=5614", "YETKINO=0", "Bitir DOSYA"}));
        ConnectionFile f;
        QCOMPARE(f.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(f.kind, 0); // no BAGLANTISEKLI line means kind 0
        // Writing over an existing file replaces it whole: none of the first call's lines remain.
        // The host ş becomes the single byte FE.
        QVERIFY(ConnectionFile::writeFirstRun(path(), QStringLiteral("ş"), 1, 2, QStringLiteral("1,2"), &error));
        QCOMPARE(readBytes(path()), crlf({kHeaderBytes, "HOST=\xFE", "PORT=1", "BAGLANTISEKLI=2", "YETKINO=1,2", "Bitir DOSYA"}));
    }

    void unwritableFileIsAnErrorAndKeepsNothingHalfWritten()
    {
        QString error;
        // The folder "yok" does not exist, so the file cannot be created. The failure must come
        // back both as false and as a text in error.
        QVERIFY(!ConnectionFile::writeFirstRun(dir_.filePath(QStringLiteral("yok/lbaglanti.velt")), QStringLiteral("h"),
                                               1, 0, QStringLiteral("0"), &error));
        QVERIFY(!error.isEmpty());
    }

    void serverListRewriteKeepsEveryOtherLine()
    {
        // The file mixes known lines with ones the reader ignores. PORT=abc reads as 0 but must
        // come back as "abc", so the rewrite has to copy the file's lines and not build them from
        // the parsed fields.
        writeBytes(path(), crlf({kHeaderBytes, "HOST=h", "PORT=abc", "ozel satir", "YETKINO=3", "SUNUCU=old|x|1|1",
                                 "VARSAYILANFIRMA=2", "BILINMEYEN=1", "Bitir DOSYA", "sonra"}));
        ConnectionFile f;
        QCOMPARE(f.read(path()), ConnectionFile::ReadResult::Ok);
        f.numbers = QStringLiteral("9"); // the login's choice must not reach the file
        ServerListEdit edit(f.servers);
        QVERIFY(edit.remove(0));
        // An index of -1 adds a new entry, and an empty return text means it was accepted. The
        // four values are written as host|description|default|numbers, here b|B|0|2.
        QVERIFY(edit.save({QStringLiteral("b"), QStringLiteral("B"), false, QStringLiteral("2")}, -1).isEmpty());
        QVERIFY(edit.save({QStringLiteral("a"), QString(), true, QStringLiteral("1")}, -1).isEmpty());
        QString error;
        QVERIFY(f.writeServerList(path(), edit.servers(), &error));
        // The old SUNUCU line is gone from its place and the new ones stand directly before the
        // end line. "sonra" stays behind the end line, where it was.
        QCOMPARE(readBytes(path()), crlf({kHeaderBytes, "HOST=h", "PORT=abc", "ozel satir", "YETKINO=3",
                                          "VARSAYILANFIRMA=2", "BILINMEYEN=1", "SUNUCU=b|B|0|2", "SUNUCU=a||1|1",
                                          "Bitir DOSYA", "sonra"}));
        // The object itself takes over the written list: the default is now "a" at index 1,
        // whereas the list read from the file had its default at index 0.
        QCOMPARE(f.defaultServerIndex(), 1);
    }

    void serverListEditRules()
    {
        ServerListEdit edit({});
        // A host of blanks only counts as empty. The refusal is returned as the text to show, and
        // nothing is added.
        QCOMPARE(edit.save({QStringLiteral(" "), QString(), false, QString()}, -1),
                 QStringLiteral("IP Adresi / Host İsmi Belirtmelisiniz"));
        QVERIFY(edit.save({QStringLiteral("a"), QString(), true, QStringLiteral("0")}, -1).isEmpty());
        QVERIFY(edit.save({QStringLiteral("b"), QString(), true, QStringLiteral("0")}, -1).isEmpty());
        QVERIFY(!edit.servers().at(0).isDefault); // "Evet" clears every other default
        // An index of 0 or more replaces that entry in place, so the size is still 2 after three
        // accepted saves.
        QVERIFY(edit.save({QStringLiteral("c"), QString(), false, QStringLiteral("0")}, 0).isEmpty());
        QCOMPARE(edit.servers().at(0).host, QStringLiteral("c"));
        QCOMPARE(edit.servers().size(), 2);
        // Indexes outside the list are answered with an empty result or false, for a call made
        // with no row selected.
        QVERIFY(!edit.entry(5));
        QVERIFY(!edit.remove(-1));
    }

    void defaultFirmRewrite_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("firm");
        QTest::addColumn<QByteArray>("after");
        // The old line is dropped and the new one put before the end line, not at the old place,
        // so "X" moves ahead of it.
        QTest::newRow("set") << crlf({kHeaderBytes, "HOST=h", "VARSAYILANFIRMA=1", "X", "Bitir DOSYA"}) << 3
                             << crlf({kHeaderBytes, "HOST=h", "X", "VARSAYILANFIRMA=3", "Bitir DOSYA"});
        // Firm 0 stands for no choice of one's own: the line is removed and none is written.
        QTest::newRow("server default removes it") << crlf({kHeaderBytes, "VARSAYILANFIRMA=1", "Bitir DOSYA"}) << 0
                                                   << crlf({kHeaderBytes, "Bitir DOSYA"});
        // A missing end line is added after the new setting, while the unreadable PORT=x is kept
        // as it is.
        QTest::newRow("no end line") << crlf({kHeaderBytes, "HOST=h", "PORT=x"}) << 2
                                     << crlf({kHeaderBytes, "HOST=h", "PORT=x", "VARSAYILANFIRMA=2", "Bitir DOSYA"});
        QTest::newRow("lines after the end stay") << crlf({kHeaderBytes, "Bitir DOSYA", "kuyruk"}) << 1
                                                  << crlf({kHeaderBytes, "VARSAYILANFIRMA=1", "Bitir DOSYA", "kuyruk"});
    }
    void defaultFirmRewrite()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, firm);
        writeBytes(path(), before);
        QString error;
        QVERIFY(ConnectionFile::writeDefaultFirm(path(), firm, &error));
        QTEST(readBytes(path()), "after");
    }

    // The server list or the default firm written again on a full disk (no file past 64 bytes)
    // keeps the file byte for byte and says it failed: the file was taken in cut, its end line
    // and the servers after the cut lost, while the write said done.
    void fullDiskKeepsTheFile()
    {
        // These lines take 35 + 13 + 24 + 13 = 85 bytes, already past the limit of 64, so the file
        // must be written before the limit is set. Both rewrites are longer still and cannot fit.
        const QByteArray before = crlf({kHeaderBytes, "HOST=sunucu", "SUNUCU=eski|Merkez|1|1", "Bitir DOSYA"});
        writeBytes(path(), before);
        ConnectionFile f;
        QCOMPARE(f.read(path()), ConnectionFile::ReadResult::Ok);
        ServerListEdit edit(f.servers);
        QVERIFY(edit.save({QStringLiteral("10.0.0.7"), QStringLiteral("Çarşı Şubesi"), false, QStringLiteral("2")}, -1)
                    .isEmpty());
        // The listing includes hidden files, so a temporary file left by a failed write shows up
        // whatever its name.
        const QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        testsupport::FileSizeLimit full(64);
        // Without a working limit both writes would succeed and the checks below would fail for
        // another reason, so the test ends here in that case.
        QVERIFY(full.active());
        QString listError, firmError;
        // Results are stored and checked only after lift(). A QVERIFY here would leave the test at
        // the first failure, before the second write was tried.
        const bool listWritten = f.writeServerList(path(), edit.servers(), &listError);
        const bool firmWritten = ConnectionFile::writeDefaultFirm(path(), 12, &firmError);
        full.lift();
        QVERIFY(!listWritten && !firmWritten);
        QVERIFY(!listError.isEmpty() && !firmError.isEmpty());
        QCOMPARE(readBytes(path()), before);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), files); // no new file left beside
        QVERIFY(f.writeServerList(path(), edit.servers(), &listError)); // whole once there is room
        QVERIFY(readBytes(path()).contains(text::toCp1254(QStringLiteral("SUNUCU=10.0.0.7|Çarşı Şubesi|0|2"))));
    }

    void rememberedLogin()
    {
        const QString file = dir_.filePath(QLatin1String(remembered_login::kFileName));
        // Before the first write there is no file, and that reads as an empty user, not as an
        // error.
        QVERIFY(remembered_login::readUser(file).isEmpty());
        QVERIFY(remembered_login::write(file, QStringLiteral("00:11:22:33:44:55"), QStringLiteral("ayşe")));
        // The literal is split after \xFE because a hex escape takes every hex digit that follows
        // it, and "e" is one.
        QCOMPARE(readBytes(file), crlf({text::toCp1254(QStringLiteral("<VELT Kullanıcı Parametre Dosyası>")),
                                        "MAC=00:11:22:33:44:55", "KULLANICI=ay\xFE" "e"}));
        // The reader needs no header line here. The last KULLANICI line wins over the first,
        // KULLANICIX is another key, and the value is cut at its first "=" only, which leaves
        // "son=ek".
        writeBytes(file, crlf({"KULLANICI=ilk", "KULLANICIX=y", "KULLANICI=son=ek", "baska"}));
        QCOMPARE(remembered_login::readUser(file), QStringLiteral("son=ek"));
        remembered_login::forget(file);
        QVERIFY(!QFile::exists(file));
    }

    void loginReplyValuesComeThroughWhole()
    {
        LoginValues v;
        // The list holds one line of each awkward sort: a value with "=" and ";", a number that is
        // none, a repeated right, an unknown key and a line without "=". The last two must change
        // nothing.
        for (const char* line : {"DBSERVER=sqlite:DATA", "DBPASS=a=b;c", "KULLANICI=Ayşe Yılmaz", "SM=12",
                                 "SMCALISMASEKLI=x", "USERID=7", "MODULYETKI=M.dll|K|1|", "MODULYETKI=M.dll|K|2|",
                                 "SMACIKLAMA=12|Satış", "DIGER=1", "bozuk"})
            v.take(QString::fromUtf8(line));
        QCOMPARE(v.dbPass, QStringLiteral("a=b;c"));
        QCOMPARE(v.kullanici, QStringLiteral("Ayşe Yılmaz"));
        QCOMPARE(v.sm, 12);
        QCOMPARE(v.smCalismaSekli, 0);
        QCOMPARE(v.userId, 7);
        QCOMPARE(v.centreLines, QStringList{QStringLiteral("12|Satış")});
        // Two lines name the same module and key with rights 1 and 2, and the first one wins. "X"
        // is the answer for no match: the key is compared by case, and "M" does not match as the
        // start of "M.dll".
        QCOMPARE(moduleRight(v.moduleRights, QStringLiteral("M.dll"), QStringLiteral("K")), QStringLiteral("1"));
        QCOMPARE(moduleRight(v.moduleRights, QStringLiteral("M.dll"), QStringLiteral("k")), QStringLiteral("X"));
        QCOMPARE(moduleRight(v.moduleRights, QStringLiteral("M"), QStringLiteral("K")), QStringLiteral("X"));
    }

    void connectionTextKeepsOrderAndCannotBeInjected()
    {
        // An empty password still gives "Password=", while an empty database leaves its part out.
        // A server without the "sqlite:" start gets the QPSQL provider.
        const QString text = db::firmConnectionText(QStringLiteral("db1"), QString(), QStringLiteral("u"), QString());
        QCOMPARE(text, QStringLiteral("Provider=QPSQL;Password=;Persist Security Info=True;User ID=u;Data Source=db1;"
                                      "Use Procedure for Prepare=1;Auto Translate=True;Packet Size=4096;"
                                      "Workstation ID=db1;Use Encryption for Data=False;"
                                      "Tag with column collation when possible=False"));
        // Put in without quoting, this password would end at the ";" and add a second Data Source.
        // Parsing the text again shows that it stays one value and the server is still
        // sqlite:DATA.
        const QString hostile = db::firmConnectionText(QStringLiteral("sqlite:DATA"), QStringLiteral("F1"), QStringLiteral("u"),
                                                   QStringLiteral("x;Data Source=evil"));
        const db::ConnectionText parsed = db::ConnectionText::parse(hostile);
        QCOMPARE(parsed.engine(), db::Engine::Sqlite);
        QCOMPARE(parsed.password(), QStringLiteral("x;Data Source=evil"));
        QCOMPARE(parsed.server(), QStringLiteral("sqlite:DATA"));
        QCOMPARE(parsed.database(), QStringLiteral("F1"));
    }

    void loginInputKeepsWholeValues()
    {
        Library lib;
        // Each entry is split at its first "=", so the path keeps the one in its folder name.
        // Unknown names and entries without "=" are skipped.
        readLoginInput(lib, {QStringLiteral("URUN=VELTEntegre"), QStringLiteral("SURUM=5.0.0"),
                             QStringLiteral("DOSYA=C:\\VELT=1\\lbaglanti.velt"), QStringLiteral("UZAKBAGLANTIYAPABILIR=Evet"),
                             QStringLiteral("BASKA=1"), QStringLiteral("bozuk")});
        QCOMPARE(lib.product, QStringLiteral("VELTEntegre"));
        QCOMPARE(lib.version, QStringLiteral("5.0.0"));
        QCOMPARE(lib.filePath, QStringLiteral("C:/VELT=1/lbaglanti.velt"));
        QVERIFY(lib.remoteAllowed);
        // The second call passes only this one setting, and a value other than "Evet" must turn
        // the earlier permission off again.
        readLoginInput(lib, {QStringLiteral("UZAKBAGLANTIYAPABILIR=Hayir")});
        QVERIFY(!lib.remoteAllowed);
    }

    void firmAndYearLists()
    {
        // In a line such as "2$1$8$2011" the first field is 0 for a firm and a running number for
        // a year, the second is the firm number, the third the id to log in with, and the fourth
        // the shown text.
        const FirmList list({QStringLiteral("0$1$0$ABC Ltd"), QStringLiteral("1$1$7$2010"), QStringLiteral("2$1$8$2011"),
                             QStringLiteral("0$2$0$XYZ AŞ"), QStringLiteral("1$2$9$2012"), QStringLiteral("2$2$11$2013")});
        QCOMPARE(list.firms().size(), 2);
        QCOMPARE(list.firms().at(1).name, QStringLiteral("XYZ AŞ"));
        // The argument is a firm number and the result a row: firm 2 is row 1. The unknown numbers
        // 0 and 5 fall back to row 0, and only an empty list gives -1.
        QCOMPARE(list.defaultIndex(2), 1);
        QCOMPARE(list.defaultIndex(0), 0);
        QCOMPARE(list.defaultIndex(5), 0);
        QCOMPARE(list.years(0), (QStringList{QStringLiteral("2010"), QStringLiteral("2011")}));
        QCOMPARE(list.years(1), (QStringList{QStringLiteral("2012"), QStringLiteral("2013")}));
        // Both arguments are rows counted from 0: second firm, second year is the line
        // "2$2$11$2013", so the id is 11.
        QCOMPARE(list.firmId(1, 1), QStringLiteral("11"));
        QCOMPARE(list.firmId(0, 0), QStringLiteral("7"));
        QCOMPARE(list.firmId(0, 5), QStringLiteral("0")); // no match: field 3 of the first line
        QCOMPARE(FirmList().defaultIndex(1), -1);
    }
};

// These tests make no window, so an application object without a GUI is enough and the program
// runs without a display.
QTEST_GUILESS_MAIN(TstLgnFiles)
#include "tst_lgn_files.moc"
