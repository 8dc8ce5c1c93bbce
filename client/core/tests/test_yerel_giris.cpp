// The local login form and the SQL console on the run's engine: the installation's login
// settings (hashes only), the login rules over the local SQLite tables of the common data
// folder, the shown form typed into as a clerk would, the database-unreachable box, and the
// console's output lines, failures and exports; screenshots of the form and the console.
#include "bicimliyazdirfrm.h"
#include "client_context.h"
#include "data.h"
#include "konsolfrm.h"
#include "login_formu.h"
#include "loginfrm.h"
#include "veritabanihatasifrm.h"
#include "yerel_dialog_sonuclari.h"
#include "yerel_giris.h"
#include "yerel_giris_ayarlari.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using core::YerelGiris;
using core::YerelGirisAyarlari;
using ui::DialogSeam;

namespace {

// The sources hold Turkish letters as UTF-8 bytes, so literals that carry them are decoded here.
// The result for "" is empty but not null, a difference that tabloParolasiYaz depends on.
QString s(const char* t) { return QString::fromUtf8(t); }

// A local table: the SQLite file <name>.sqlite in `klasor` with one table of the same name.
void yerelTablo(const QString& klasor, const QString& ad, const QString& kolonlar, const QStringList& satirlar)
{
    // The folder goes into Data Source and the table name into Initial Catalog; the same text
    // first creates the database and then opens it. A failing QVERIFY returns from this helper
    // alone: the test is marked failed, but its caller runs on.
    const QString metin = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=%2").arg(klasor, ad);
    QVERIFY(db::Connection::createDatabase(metin));
    db::Connection c;
    QVERIFY(c.open(metin));
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(ad, kolonlar)));
    // Each row is pasted into the statement as a ready VALUES list, so the caller supplies the
    // quotes and doubles any apostrophe inside a text.
    for (const QString& satir : satirlar)
        QVERIFY2(c.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(ad, satir)), qPrintable(c.lastError()));
}

// Doubles apostrophes so that a text can stand inside a quoted SQL literal: a'b becomes a''b.
QString sqlMetni(const QString& t) { return QString(t).replace(u'\'', QStringLiteral("''")); }

// The firm connection text cut into the four CONNSTRING columns.
QString dortParca(const QString& t)
{
    // The part length is rounded up so that four parts always cover the text. Ten characters give
    // n = 13 / 4 = 3 and parts of 3, 3, 3 and 1; five give n = 2 and parts of 2, 2, 1 and 0, the
    // last written as ''.
    const qsizetype n = (t.size() + 3) / 4;
    QStringList p;
    // The text is cut first and escaped afterwards; the other way round a doubled apostrophe could
    // be split between two columns and the joined text would no longer match.
    for (int i = 0; i < 4; ++i)
        p << u'\'' + sqlMetni(t.mid(i * n, n)) + u'\'';
    return p.join(u',');
}

// Types text key by key, Turkish letters too (the key carries the letter as its text).
void yaz(QWidget* w, const QString& metin)
{
    // The events go straight to the given widget whether or not it has the focus, so text arriving
    // there proves nothing about focus; the tests ask hasFocus() for that.
    for (QChar c : metin)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, c, Qt::NoModifier);
}

QStringList ciktiSatirlari(core::Tkonsolfrm& k)
{
    // One entry per line of the output memo. An empty memo still gives a list with one empty
    // string, so a size of 1 alone does not prove that something was written.
    return k.cikti->toPlainText().split(u'\n');
}

QString resimKlasoru()
{
    // The folder lies beside the test program and not in the temporary folder, so the pictures are
    // still there after the run. mkpath also succeeds when the folder already exists.
    const QString k = QCoreApplication::applicationDirPath() + QStringLiteral("/core_ekran_goruntuleri");
    QDir().mkpath(k);
    return k;
}

} // namespace

// The fixture keeps one firm database and one temporary folder for the whole run, and the test
// functions share the table files in it. A login can rewrite a user row and some tests add or
// break rows, so a test that depends on the original content, or changes it, calls tablolariKur()
// to rebuild the tables. Settings and recorded dialogs, in contrast, are reset around each test.
class TestYerelGiris : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, while init() and cleanup() run around each
    // test function and, for the data-driven ones, around each data row.
    void initTestCase();
    void init();
    void cleanup();

    void ayarlar();
    void girisKurallari_data();
    void girisKurallari();
    void calismaYillari();
    void kullaniciTablosuParolasi_data();
    void kullaniciTablosuParolasi();
    void parolaOzetleri();
    void formdanGiris();
    void acilisParametreleri();
    void baglantiHatalari();
    void firmaKomutu();
    void konsolYetkisi();
    void konsol();

private:
    // A connection text given here replaces that of firm 1's year 2026 only; without an argument
    // that year gets the working connection to the firm database.
    void tablolariKur(const QString& hataliBaglanti = {});
    void tabloParolasiYaz(const QString& ozet);
    QString kayitliParola(const QString& kullanici) const;
    // Created in initTestCase(); its connection text is what the year table hands to the login, so
    // it has to live as long as the tests do.
    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // Deleted with its content when the fixture is destroyed.
    QTemporaryDir klasor_;
    QString ortak_;
    QString ayarDosyasi_;
    // A template with the folders of the run. The form writes the login's outcome into the object
    // it is given, so tests that use a form pass a copy and leave this one unchanged.
    core::Tloginfrm login_;
    std::unique_ptr<core::ClientContext> baglam_; // the client's message dialogs
};

void TestYerelGiris::initTestCase()
{
    baglam_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
    // The macro leaves the opened database in the local name tdb; moving it into the member keeps
    // it open after this function ends.
    VELT_OPEN_FIRM_DATABASE(tdb);
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    // Exactly three items: later tests expect a count of 3, a result of three rows and the print
    // text "3 kayıt".
    QVERIFY(c.exec(s("INSERT INTO stoktanim (ID, STOKKOD, STOKISIM, AKTIF) VALUES (1, 'S1', 'Çay', 1), "
                     "(2, 'S2', 'Şeker', 1), (3, 'S3', 'Un', 1)")));
    ortak_ = klasor_.filePath(QStringLiteral("DATA/ORTAK"));
    QVERIFY(QDir().mkpath(ortak_));
    // All the folders point into the temporary folder, so neither the tables nor the exports touch
    // an installation on this machine.
    login_.ortakVeriKlasoru = ortak_;
    login_.calismaVeriKlasoru = klasor_.filePath(QStringLiteral("DATA"));
    login_.programVeriKlasoru = klasor_.filePath(QStringLiteral("DATA"));
    login_.aktarimKlasoru = klasor_.filePath(QStringLiteral("aktarim"));
    QVERIFY(QDir().mkpath(login_.aktarimKlasoru));
    // Only the path is set. As long as no file exists there, YerelGirisAyarlari yields its
    // built-in values.
    ayarDosyasi_ = klasor_.filePath(QStringLiteral("VELTEntegre.ini"));
    // Has to come last: it needs the common folder, the firm database's connection text and the
    // settings path set above.
    tablolariKur();
}

void TestYerelGiris::tablolariKur(const QString& hataliBaglanti)
{
    // The files are removed so that CREATE TABLE does not meet a table from an earlier call. On
    // the first call there is nothing to remove, and the result of remove() is ignored.
    for (const char* ad : {"firma", "calismayili", "kullanici"})
        QFile::remove(core::LocalTable::fileIn(ortak_, QLatin1String(ad)));
    yerelTablo(ortak_, QStringLiteral("firma"), QStringLiteral("ID int, FIRMAISIM varchar(60)"),
               {s("1, 'Demo Ticaret'"), s("2, 'Çınar Gıda'")});
    // The working connection text as four quoted SQL literals, ready to end a VALUES list.
    const QString baglanti = dortParca(tdb_->connectionText());
    // The years of firm 1 are inserted with 2026 before 2025, so a list that comes back as 2025,
    // 2026 was really sorted. Firm 2 gets four empty connection parts, the case of a firm without
    // a connection.
    yerelTablo(ortak_, QStringLiteral("calismayili"),
               QStringLiteral("FIRMAID int, CALISMAYILI varchar(20), CALISMAYOLU varchar(40), CONNSTRING1 varchar(250), "
                              "CONNSTRING2 varchar(250), CONNSTRING3 varchar(250), CONNSTRING4 varchar(250)"),
               {QStringLiteral("1, '2026', 'Y2026', ") + (hataliBaglanti.isEmpty() ? baglanti : dortParca(hataliBaglanti)),
                QStringLiteral("1, '2025', 'Y2025', ") + baglanti,
                QStringLiteral("2, '2026', 'C2026', '', '', '', ''")});
    // The administrator's password stored as a hash, Ayşe's still as typed (an older table).
    yerelTablo(ortak_, QStringLiteral("kullanici"), QStringLiteral("USER varchar(20), PASS varchar(20), ISIM varchar(40), YETKITIPI int"),
               {QStringLiteral("'admin', '%1', 'Yönetici', 5").arg(YerelGirisAyarlari::ozetle(s("yönetici1"))),
                s("'ayse', 'çay123', 'Ayşe Kaya', 2")});
    // The hash table lies in the same SQLite file as the users, so it went away with that file and
    // has to be written again, after the file has been recreated.
    tabloParolasiYaz(YerelGirisAyarlari(ayarDosyasi_).tabloParolaOzeti);
}

// The user table's password hash: none (no table `parola`) when `ozet` is null, an empty
// table when it is empty, else that hash.
void TestYerelGiris::tabloParolasiYaz(const QString& ozet)
{
    db::Connection c;
    QVERIFY(c.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=kullanici").arg(ortak_)));
    // Dropping the table first lets a test call this repeatedly, whichever of the three states the
    // previous call left.
    QVERIFY(c.exec(QStringLiteral("DROP TABLE IF EXISTS parola")));
    if (ozet.isNull())
        return;
    // Reached by an empty and by a filled hash alike; the empty one stops at the bare table, which
    // has to be refused just like a missing one.
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE parola (OZET varchar(120))")));
    if (!ozet.isEmpty())
        QVERIFY(c.exec(QStringLiteral("INSERT INTO parola VALUES (?)"), {ozet}));
}

// PASS of a user row as the file holds it.
QString TestYerelGiris::kayitliParola(const QString& kullanici) const
{
    // A connection of its own reads the file, so the tests see what was really stored and not what
    // a login object holds in memory. QVERIFY cannot be used here because it returns without a
    // value; a failed open gives a null string instead.
    db::Connection c;
    if (!c.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=kullanici").arg(ortak_)))
        return {};
    return c.query(QStringLiteral("select PASS from kullanici where USER = ?"), {kullanici}).valueAt(0, 0).toString();
}

void TestYerelGiris::init()
{
    // Scripted dialogs are recorded by the seam, where the tests read them through shown() and
    // last(). Clearing the record here makes shown().isEmpty() a statement about the current test
    // alone.
    DialogSeam::instance().setScripted(true);
    DialogSeam::instance().clear();
}

void TestYerelGiris::cleanup()
{
    DialogSeam::instance().clear();
    // Takes away settings that a test has written, so that the next one starts from the built-in
    // values again.
    QFile::remove(ayarDosyasi_);
}

// The maker's login is a setting held as a hash, its default the built-in one; a changed
// setting refuses the old password, and the file holds no password in the clear.
void TestYerelGiris::ayarlar()
{
    // No settings file exists at this point, so these checks cover the built-in values.
    const YerelGirisAyarlari varsayilan(ayarDosyasi_);
    QCOMPARE(varsayilan.yapimciKullanici, QStringLiteral("velt"));
    QVERIFY(varsayilan.yapimciParolaOzeti.startsWith(QStringLiteral("SHA256$")));
    QVERIFY(!varsayilan.yapimciParolaOzeti.contains(QStringLiteral("k419067")));
    QVERIFY(varsayilan.yapimciGirisiMi(QStringLiteral("velt"), QStringLiteral("k419067")));
    QVERIFY(!varsayilan.yapimciGirisiMi(QStringLiteral("velt"), QStringLiteral("k419068")));
    // The right password with the user name in capitals is refused: the name is compared by case.
    QVERIFY(!varsayilan.yapimciGirisiMi(QStringLiteral("VELT"), QStringLiteral("k419067")));
    QVERIFY(YerelGirisAyarlari::ozetUyar(varsayilan.tabloParolaOzeti, QStringLiteral("tuKavo")));
    {
        // The inner block matters: QSettings writes its changes to the file at the latest when it
        // is destroyed, which has to happen before the settings are read again below.
        QSettings ayar(ayarDosyasi_, QSettings::IniFormat);
        ayar.setValue(QStringLiteral("YerelGiris/YapimciKullanici"), QStringLiteral("bakim"));
        ayar.setValue(QStringLiteral("YerelGiris/YapimciParolaOzeti"), YerelGirisAyarlari::ozetle(s("Gizli.Şifre9")));
    }
    const YerelGirisAyarlari degisen(ayarDosyasi_);
    QVERIFY(degisen.yapimciGirisiMi(QStringLiteral("bakim"), s("Gizli.Şifre9")));
    QVERIFY(!degisen.yapimciGirisiMi(QStringLiteral("velt"), QStringLiteral("k419067")));
    QFile f(ayarDosyasi_);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Only the plain ASCII start of the password is searched for, so the check holds however the
    // ini format writes the Turkish letters.
    QVERIFY(!QString::fromUtf8(f.readAll()).contains(QStringLiteral("Gizli")));
    // Two hashes of one password differ (salted) and both match it; a malformed one matches nothing.
    QVERIFY(YerelGirisAyarlari::ozetle(QStringLiteral("a")) != YerelGirisAyarlari::ozetle(QStringLiteral("a")));
    // Stored text and typed text are identical here and still do not match, because the stored one
    // lacks the form of a hash. A password written in the clear into the settings therefore opens
    // nothing.
    QVERIFY(!YerelGirisAyarlari::ozetUyar(QStringLiteral("k419067"), QStringLiteral("k419067")));
}

void TestYerelGiris::girisKurallari_data()
{
    // The expected kind travels as an int, which spares registering the enum as a meta type for
    // the data table.
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("parola");
    QTest::addColumn<int>("tur");
    QTest::addColumn<int>("yetki");
    QTest::addColumn<QString>("ad");
    using T = YerelGiris::Tur;
    QTest::newRow("maker") << "velt" << "k419067" << int(T::Yapimci) << 5 << s("VELT Yazılım");
    // The administrator's row holds level 5, yet level 0 and no name are expected: the right
    // password asks for a refresh and logs nobody in.
    QTest::newRow("administrator: refresh") << "admin" << s("yönetici1") << int(T::Yenile) << 0 << QString();
    QTest::newRow("administrator, wrong password") << "admin" << "yonetici1" << int(T::Gecersiz) << 0 << QString();
    QTest::newRow("user") << "ayse" << s("çay123") << int(T::Kullanici) << 2 << s("Ayşe Kaya");
    QTest::newRow("user, wrong password") << "ayse" << s("ÇAY123") << int(T::Gecersiz) << 0 << QString();
    QTest::newRow("user name by case") << "Ayse" << s("çay123") << int(T::Gecersiz) << 0 << QString();
    // Even an empty password must not match for a name that has no row.
    QTest::newRow("no such user") << "mehmet" << "" << int(T::Gecersiz) << 0 << QString();
    QTest::newRow("empty") << "" << "" << int(T::Gecersiz) << 0 << QString();
}

void TestYerelGiris::girisKurallari()
{
    QFETCH(QString, kullanici);
    QFETCH(QString, parola);
    QFETCH(int, tur);
    QFETCH(int, yetki);
    QFETCH(QString, ad);
    // Each data row works on a freshly loaded object; yukle() has to succeed before dene() has
    // users to compare with. The accepted user row has a lasting effect: the login replaces Ayşe's
    // typed password in the shared file by a hash.
    YerelGiris g(login_, YerelGirisAyarlari(ayarDosyasi_));
    QString hata;
    QVERIFY2(g.yukle(&hata), qPrintable(hata));
    const YerelGiris::Sonuc sonuc = g.dene(kullanici, parola);
    QCOMPARE(int(sonuc.tur), tur);
    // A refused login and a refresh must both leave the level at 0 and the shown name empty, so
    // nothing of the matched row leaks into them.
    QCOMPARE(sonuc.yetki, yetki);
    QCOMPARE(sonuc.gorunenAd, ad);
}

void TestYerelGiris::calismaYillari()
{
    YerelGiris g(login_, YerelGirisAyarlari(ayarDosyasi_));
    QString hata;
    QVERIFY(g.yukle(&hata));
    QCOMPARE(g.firmalar().size(), 2);
    QCOMPARE(g.firmalar()[1].FIRMAISIM, s("Çınar Gıda"));
    // The argument is the position in firmalar() and not the firm's ID: 0 stands for the firm with
    // ID 1, and 1 for the one with ID 2.
    const QList<core::tcalismayililistesi> yillar = g.calismaYillari(0);
    QCOMPARE(yillar.size(), 2);
    QCOMPARE(yillar[0].CALISMAYILI, QStringLiteral("2025")); // in CALISMAYILI order
    QCOMPARE(yillar[1].CALISMAYOLU, QStringLiteral("Y2026"));
    QCOMPARE(yillar[1].baglantiMetni(), tdb_->connectionText()); // the four parts joined
    QCOMPARE(g.calismaYillari(1).size(), 1);
    QVERIFY(g.calismaYillari(1)[0].CONNSTRING.value(0).isEmpty());
    // A position beyond the two firms gives an empty list instead of failing.
    QVERIFY(g.calismaYillari(7).isEmpty());
    // A common folder without the tables: the reason, nothing loaded.
    core::Tloginfrm bos;
    // This folder is never created, so loading already stops at the firm table, which the reason
    // has to name.
    bos.ortakVeriKlasoru = klasor_.filePath(QStringLiteral("yok"));
    YerelGiris yok(bos, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(!yok.yukle(&hata));
    QVERIFY(hata.contains(QStringLiteral("firma.sqlite")));
}

void TestYerelGiris::kullaniciTablosuParolasi_data()
{
    QTest::addColumn<QString>("ozet");
    QTest::addColumn<QString>("hata"); // empty: the form opens
    QTest::newRow("the installation's password") << YerelGirisAyarlari(ayarDosyasi_).tabloParolaOzeti << QString();
    QTest::newRow("another password") << YerelGirisAyarlari::ozetle(QStringLiteral("baska")) << s("kullanici tablosunun parolası geçersiz");
    QTest::newRow("the password in the clear") << s("tuKavo") << s("kullanici tablosunun parolası geçersiz");
    // This row and the next differ only in null against empty: null leaves the hash table out,
    // empty creates it without a row. Both have to give the same message.
    QTest::newRow("no password table") << QString() << s("kullanici tablosu parola ile korunmuyor");
    QTest::newRow("password table without a row") << s("") << s("kullanici tablosu parola ile korunmuyor");
}

// The user table opens only with the installation's table password: a file without its hash,
// or with another one, is refused with the message, through the rules and the shown form.
void TestYerelGiris::kullaniciTablosuParolasi()
{
    QFETCH(QString, ozet);
    QFETCH(QString, hata);
    tabloParolasiYaz(ozet);
    QString neden;
    // The first of two passes: the rules alone. Loading must succeed exactly when no message is
    // expected, and since a null and an empty QString compare equal, the reason must stay empty on
    // success.
    QCOMPARE(YerelGiris(login_, YerelGirisAyarlari(ayarDosyasi_)).yukle(&neden), hata.isEmpty());
    QCOMPARE(neden, hata);
    core::Tdata data;
    core::Tloginfrm login = login_;
    core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
    // The second pass goes through the form: with a refused table formuGoster() returns false,
    // records the message and leaves the form hidden.
    QCOMPARE(f.formuGoster(), hata.isEmpty());
    if (hata.isEmpty()) {
        QCOMPARE(f.firmacombo->count(), 2);
        QVERIFY(DialogSeam::instance().shown().isEmpty());
    } else {
        QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::basarisiz));
        QCOMPARE(DialogSeam::instance().last().text, hata);
        QVERIFY(!f.isVisible());
    }
    // Puts the accepted hash back, because the tests that follow use the same user file.
    tabloParolasiYaz(YerelGirisAyarlari(ayarDosyasi_).tabloParolaOzeti);
}

// Stored passwords are compared as hashes: the hash itself typed is refused; a password still
// stored as typed logs in once and its row then holds the hash, with which it logs in again.
void TestYerelGiris::parolaOzetleri()
{
    // An earlier login may already have turned Ayşe's password into a hash; the steps below need
    // it as typed again.
    tablolariKur();
    QVERIFY(kayitliParola(QStringLiteral("admin")).startsWith(QStringLiteral("SHA256$")));
    QCOMPARE(kayitliParola(QStringLiteral("ayse")), s("çay123"));
    // The steps build on each other and must keep their order: the refusals come while the row is
    // still as typed, the fifth step converts it, and the last two run against the hash.
    const struct {
        const char* ad;
        QString kullanici, parola;
        YerelGiris::Tur tur;
        bool ayseOzetli; // Ayşe's row holds a hash afterwards
    } adimlar[] = {
        {"administrator's hash typed", QStringLiteral("admin"), kayitliParola(QStringLiteral("admin")), YerelGiris::Tur::Gecersiz, false},
        {"administrator", QStringLiteral("admin"), s("yönetici1"), YerelGiris::Tur::Yenile, false},
        {"wrong password leaves it as typed", QStringLiteral("ayse"), s("çay12"), YerelGiris::Tur::Gecersiz, false},
        {"upper case leaves it as typed", QStringLiteral("ayse"), s("ÇAY123"), YerelGiris::Tur::Gecersiz, false},
        {"login turns it into a hash", QStringLiteral("ayse"), s("çay123"), YerelGiris::Tur::Kullanici, true},
        {"the hash logs in", QStringLiteral("ayse"), s("çay123"), YerelGiris::Tur::Kullanici, true},
        {"the old text is no hash", QStringLiteral("ayse"), s("çay12"), YerelGiris::Tur::Gecersiz, true},
    };
    for (const auto& a : adimlar) {
        YerelGiris g(login_, YerelGirisAyarlari(ayarDosyasi_)); // read from the file afresh
        QString hata;
        QVERIFY2(g.yukle(&hata), qPrintable(hata));
        // The kind is an enum without a text form for QCOMPARE, so the step's name is passed along
        // to show which one failed.
        QVERIFY2(g.dene(a.kullanici, a.parola).tur == a.tur, a.ad);
        const QString ayse = kayitliParola(QStringLiteral("ayse"));
        QVERIFY2(ayse.startsWith(QStringLiteral("SHA256$")) == a.ayseOzetli, a.ad);
        // An implication: the part after || counts only for steps that expect a hash. There the
        // stored text must match the password and must not contain its beginning in the clear.
        QVERIFY2(!a.ayseOzetli || (YerelGirisAyarlari::ozetUyar(ayse, s("çay123")) && !ayse.contains(s("çay"))), a.ad);
    }
    // Through the form: Ayşe's hashed row logs in, the hash typed does not.
    core::Tdata data;
    core::Tloginfrm login = login_;
    core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(f.formuGoster());
    QSignalSpy giris(&f, &core::LoginFormu::girisYapildi);
    f.kullaniciedit->setText(QStringLiteral("ayse"));
    // The stored hash is typed as the password. If stored text were compared directly, anyone able
    // to read the table could log in this way.
    f.sifreedit->setText(kayitliParola(QStringLiteral("ayse")));
    f.tamamButon->click();
    QCOMPARE(DialogSeam::instance().last().text, s("Kullanıcı adı ya da şifresi geçersiz"));
    // The user name is set again because a refused login empties both fields.
    f.kullaniciedit->setText(QStringLiteral("ayse"));
    f.sifreedit->setText(s("çay123"));
    f.tamamButon->click();
    // One signal for two clicks: the refused attempt sent none.
    QCOMPARE(giris.count(), 1);
    // Brings back the user row as typed for the tests that follow.
    tablolariKur();
}

// The form as a clerk uses it: Enter from field to field, a wrong password, then the login.
void TestYerelGiris::formdanGiris()
{
    // Both objects are declared before the form that works on them, so they are destroyed after
    // it.
    core::Tdata data;
    core::Tloginfrm login = login_;
    core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(f.formuGoster());
    // The focus and key checks below need the window to be on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.firmacombo->count(), 2);
    QCOMPARE(f.firmacombo->currentText(), QStringLiteral("Demo Ticaret"));
    QCOMPARE(f.yilcombo->currentText(), QStringLiteral("2026")); // the last year
    // Changing the firm refills the year list: the second firm has one year, and going back brings
    // the two years of the first.
    f.firmacombo->setCurrentIndex(1);
    QCOMPARE(f.yilcombo->count(), 1);
    f.firmacombo->setCurrentIndex(0);
    QSignalSpy giris(&f, &core::LoginFormu::girisYapildi);

    f.firmacombo->setFocus();
    // Enter walks from firm to year, user name and password, and Esc in the password steps back to
    // the user name.
    QTest::keyClick(f.firmacombo, Qt::Key_Return);
    QVERIFY(f.yilcombo->hasFocus());
    QTest::keyClick(f.yilcombo, Qt::Key_Return);
    yaz(f.kullaniciedit, QStringLiteral("ayse"));
    QTest::keyClick(f.kullaniciedit, Qt::Key_Return);
    QVERIFY(f.sifreedit->hasFocus());
    QTest::keyClick(f.sifreedit, Qt::Key_Escape);
    QVERIFY(f.kullaniciedit->hasFocus());
    QTest::keyClick(f.kullaniciedit, Qt::Key_Return);
    yaz(f.sifreedit, s("çay12"));
    // Enter in the password goes to "Tamam" and logs in nobody yet; Esc goes back, Enter on
    // "Tamam" logs in.
    QTest::keyClick(f.sifreedit, Qt::Key_Return);
    QVERIFY(f.tamamButon->hasFocus());
    QVERIFY(DialogSeam::instance().shown().isEmpty());
    // Moving on to the button must not alter or clear what was typed.
    QCOMPARE(f.sifreedit->text(), s("çay12"));
    QTest::keyClick(f.tamamButon, Qt::Key_Escape);
    QVERIFY(f.sifreedit->hasFocus());
    QTest::keyClick(f.sifreedit, Qt::Key_Return);
    QVERIFY(DialogSeam::instance().shown().isEmpty());
    QTest::keyClick(f.tamamButon, Qt::Key_Return);
    QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::basarisiz));
    QCOMPARE(DialogSeam::instance().last().text, s("Kullanıcı adı ya da şifresi geçersiz"));
    // After a refusal both fields are empty, so the next attempt starts with the user name again.
    QVERIFY(f.kullaniciedit->text().isEmpty());
    QVERIFY(f.sifreedit->text().isEmpty());
    QCOMPARE(giris.count(), 0);

    yaz(f.kullaniciedit, QStringLiteral("ayse"));
    QTest::keyClick(f.kullaniciedit, Qt::Key_Return);
    yaz(f.sifreedit, s("çay123"));
    QTest::keyClick(f.sifreedit, Qt::Key_Return);
    QCOMPARE(giris.count(), 0);
    QVERIFY(f.tamamButon->hasFocus());
    // The picture is taken before the button is pressed, because a successful login hides the
    // form.
    QVERIFY(f.grab().save(resimKlasoru() + QStringLiteral("/loginfrm.png")));
    QTest::keyClick(f.tamamButon, Qt::Key_Enter); // the number pad's Enter as well
    QCOMPARE(giris.count(), 1);
    // The signal carries the user's shown name, the firm and the year, in this order.
    QCOMPARE(giris[0], (QVariantList{s("Ayşe Kaya"), QStringLiteral("Demo Ticaret"), QStringLiteral("2026")}));
    QVERIFY(data.FirmaConnection.isOpen());
    // Three rows show that the opened connection leads to the firm database prepared in
    // initTestCase().
    QCOMPARE(data.FirmaConnection.query(QStringLiteral("select count(*) from stoktanim")).valueAt(0, 0).toInt(), 3);
    // The level comes from YETKITIPI in Ayşe's row.
    QCOMPARE(login.yetkiSeviyesi, 2);
    // The year's folder is the working data folder followed by the year's CALISMAYOLU, here Y2026.
    QCOMPARE(login.calismaYiliKlasoru, login.calismaVeriKlasoru + QStringLiteral("/Y2026"));
    QVERIFY(!f.isVisible());

    // The maker's login does not read the user table.
    f.show();
    f.kullaniciedit->setText(QStringLiteral("velt"));
    f.sifreedit->setText(QStringLiteral("k419067"));
    f.tamamButon->click();
    QCOMPARE(giris.count(), 2);
    QCOMPARE(giris[1].value(0).toString(), s("VELT Yazılım"));
    QCOMPARE(login.yetkiSeviyesi, 5);

    // The administrator refreshes the firm list: a firm added meanwhile shows, nobody logs in.
    f.show();
    {
        db::Connection c;
        // The added firm goes in through a separate connection, which the block closes before the
        // form reads the table again.
        QVERIFY(c.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=firma").arg(ortak_)));
        QVERIFY(c.exec(s("INSERT INTO firma VALUES (3, 'Üçler Yapı')")));
    }
    f.kullaniciedit->setText(QStringLiteral("admin"));
    f.sifreedit->setText(s("yönetici1"));
    f.tamamButon->click();
    // The count stays at the two earlier logins, while the firm list grows from two to three.
    QCOMPARE(giris.count(), 2);
    QCOMPARE(f.firmacombo->count(), 3);
    QVERIFY(f.kullaniciedit->text().isEmpty());
    // Takes the third firm out again, since other tests count two.
    tablolariKur();
}

// An empty CONNSTRING1 and a connection that fails: their messages, no login.
// On show the parameter table of the current folder names the desktop picture (sent only when
// the file is there) and the folders that replace the form's own (Windows separators become
// "/"); the firm logo of the common folder goes to the main window, a null one hides its panel;
// the splash is hidden. "Kapat" ends the program.
void TestYerelGiris::acilisParametreleri()
{
    // The parameter table is looked for in the current folder of the process, so the test moves
    // into a folder of its own and remembers the old one.
    QTemporaryDir calisma;
    const QString eskiKlasor = QDir::currentPath();
    QVERIFY(QDir::setCurrent(calisma.path()));
    const QString resim = calisma.filePath(QStringLiteral("masaüstü.png"));
    QImage(4, 4, QImage::Format_RGB32).save(resim);
    struct Durum {
        const char* ad;
        QString fon;
        bool resimGider;
    };
    for (const Durum& d : {Durum{"picture there", resim, true}, Durum{"picture missing", calisma.filePath("yok.png"), false}}) {
        // Removes the table of the previous round, which would stop the new one from being
        // created.
        QFile::remove(core::LocalTable::fileIn(calisma.path(), QStringLiteral("parametre")));
        // DATAKLASOR is left empty on purpose, to show that an empty column keeps the folder the
        // form already has. KLASOR reaches the table with single backslashes; the doubled ones are
        // C++ escapes.
        yerelTablo(calisma.path(), QStringLiteral("parametre"),
                   QStringLiteral("FON varchar(200), KLASOR varchar(200), DATAKLASOR varchar(200), ORTAKDATAKLASOR varchar(200)"),
                   {QStringLiteral("'%1', 'C:\\VELT\\DATA', '', '%2'").arg(sqlMetni(d.fon), sqlMetni(ortak_))});
        core::Tdata data;
        core::Tloginfrm login = login_;
        core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
        // The spies have to exist before formuGoster(), since the signals they count are sent
        // while the form is being shown.
        QSignalSpy resimler(&f, &core::LoginFormu::masaustuResmi), logolar(&f, &core::LoginFormu::firmaLogosuGoster),
            gizle(&f, &core::LoginFormu::acilisEkraniniGizle);
        QVERIFY2(f.formuGoster(), d.ad);
        QCOMPARE(resimler.count(), d.resimGider ? 1 : 0);
        if (d.resimGider)
            QCOMPARE(resimler.first().first().toString(), resim);
        QCOMPARE(login.programVeriKlasoru, QStringLiteral("C:/VELT/DATA"));
        QCOMPARE(login.calismaVeriKlasoru, login_.calismaVeriKlasoru); // empty: kept
        QCOMPARE(login.ortakVeriKlasoru, ortak_);
        // The logo signal is sent even though the common folder has no logo; the null image is how
        // the main window learns of that.
        QCOMPARE(logolar.count(), 1);
        QVERIFY(logolar.first().first().value<QImage>().isNull());
        QCOMPARE(gizle.count(), 1);
        QSignalSpy bitir(&f, &core::LoginFormu::programiBitir);
        f.kapatButon->click();
        QCOMPARE(bitir.count(), 1);
    }
    // The process must leave the temporary folder before it is deleted at the end of this
    // function.
    QVERIFY(QDir::setCurrent(eskiKlasor));
}

void TestYerelGiris::baglantiHatalari()
{
    core::Tdata data;
    core::Tloginfrm login = login_;
    core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(f.formuGoster());
    QSignalSpy giris(&f, &core::LoginFormu::girisYapildi);
    // The second firm's year has an empty connection text, which gives a plain message and not the
    // database box.
    f.firmacombo->setCurrentIndex(1);
    f.kullaniciedit->setText(QStringLiteral("ayse"));
    f.sifreedit->setText(s("çay123"));
    f.tamamButon->click();
    QCOMPARE(DialogSeam::instance().last().text, s("Firma veritabanına bağlanılamıyor, sistem yöneticinizle görüşün"));
    QCOMPARE(giris.count(), 0);

    // Firm 1's year 2026 now names a driver that does not exist. It is the preselected firm and
    // year, so the new form below needs no choice; the first form had loaded the old tables.
    tablolariKur(QStringLiteral("Provider=YOKSURUCU;Data Source=x;Initial Catalog=y"));
    core::LoginFormu g(login, data, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(g.formuGoster());
    g.kullaniciedit->setText(QStringLiteral("ayse"));
    g.sifreedit->setText(s("çay123"));
    g.tamamButon->click();
    const ui::ShownDialog kutu = DialogSeam::instance().last();
    QCOMPARE(kutu.kind, QLatin1String(core::yerel::veritabanihatasi));
    QCOMPARE(kutu.caption, s("Veritabanına Ulaşılamıyor"));
    QCOMPARE(kutu.text, s("Veritabanına Erişilemiyor.."));
    QCOMPARE(kutu.details.size(), 7);
    QVERIFY(g.kullaniciedit->text().isEmpty());
    QCOMPARE(giris.count(), 0);
    // After the failed attempt no connection may stay open in the shared data object.
    QVERIFY(!data.FirmaConnection.isOpen());
    tablolariKur();

    // The box is also shown on its own, independent of the login, to take its picture.
    core::Tveritabanihatasifrm kutuPenceresi;
    kutuPenceresi.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kutuPenceresi));
    QVERIFY(kutuPenceresi.grab().save(resimKlasoru() + QStringLiteral("/veritabanihatasifrm.png")));
}

void TestYerelGiris::firmaKomutu()
{
    core::Tdata data;
    core::Tloginfrm login = login_;
    core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(f.formuGoster());
    f.kullaniciedit->setText(QStringLiteral("ayse"));
    f.sifreedit->setText(s("çay123"));
    // Ayşe's password is right, but the firm command accepts only the administrator, so the
    // message is that of a wrong login.
    f.firmaButon->click();
    QCOMPARE(DialogSeam::instance().last().text, s("Kullanıcı Adı ya da Parola Geçersiz"));
    f.kullaniciedit->setText(QStringLiteral("admin"));
    f.sifreedit->setText(s("yönetici1"));
    f.firmaButon->click();
    QVERIFY(f.kullaniciedit->text().isEmpty());
    // Changed after the form was built: the form works on this very object and sees the new folder
    // at the next click. The user name is empty by then, yet the expected message is about the
    // right to open firms and not about the login.
    login.calismaVeriKlasoru = QStringLiteral("D:/DATA"); // another drive
    f.firmaButon->click();
    QCOMPARE(DialogSeam::instance().last().text, s("Firma açma yetkiniz yok"));
}

// F5 opens the console only for the administrator, after the firm connection is open.
void TestYerelGiris::konsolYetkisi()
{
    core::Tdata data;
    core::Tloginfrm login = login_;
    core::LoginFormu f(login, data, YerelGirisAyarlari(ayarDosyasi_));
    QVERIFY(f.formuGoster());
    // A valid ordinary user and even the maker's login are refused here, as are a wrong
    // administrator password and empty fields.
    const struct { const char* kullanici; const char* parola; } reddedilen[] = {
        {"ayse", "çay123"}, {"admin", "yanlis"}, {"velt", "k419067"}, {"", ""}};
    for (const auto& r : reddedilen) {
        // Cleared in each round so that the size check below proves exactly one message per key
        // press.
        DialogSeam::instance().clear();
        f.kullaniciedit->setText(s(r.kullanici));
        f.sifreedit->setText(s(r.parola));
        QTest::keyClick(f.sifreedit, Qt::Key_F5);
        QCOMPARE(DialogSeam::instance().last().text, s("SQL Konsoluna girilemiyor. Admin kullanıcı adı ya da parolası geçersiz"));
        QCOMPARE(DialogSeam::instance().shown().size(), 1);
    }
    f.kullaniciedit->setText(QStringLiteral("admin"));
    f.sifreedit->setText(s("yönetici1"));
    // The key works in the user name field as well; the refusals above pressed it in the password
    // field.
    QTest::keyClick(f.kullaniciedit, Qt::Key_F5);
    QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::konsol));
    QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Sql Konsolu"));
    // F5 opened the firm connection itself, without a login through "Tamam" before it.
    QVERIFY(data.FirmaConnection.isOpen());
    QVERIFY(f.sifreedit->text().isEmpty());
    QVERIFY(ciktiSatirlari(*f.konsol).value(0).endsWith(QStringLiteral(" Sql Konsolu Yüklendi")));
}

// The console typed into: a count, a wrong statement, an UPDATE (no rows set: a failure that
// changes nothing), the spreadsheet and the print of the result.
void TestYerelGiris::konsol()
{
    core::Tdata data;
    // The console is tested without the login form, so the test opens the firm connection itself.
    QVERIFY(data.baglan(tdb_->connectionText()));
    core::Tloginfrm login = login_;
    core::Tkonsolfrm k(data.FirmaConnection, login);
    k.hazirla();
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QCOMPARE(ciktiSatirlari(k).size(), 1);
    // The first output line begins with the time, eight characters as hh:mm:ss.
    QVERIFY(QTime::fromString(ciktiSatirlari(k)[0].left(8), QStringLiteral("hh:mm:ss")).isValid());
    yaz(k.SQL, QStringLiteral("select count(*)"));
    // Return in the statement memo starts a new line and runs nothing; F5 then sends both lines as
    // one statement.
    QTest::keyClick(k.SQL, Qt::Key_Return);
    yaz(k.SQL, QStringLiteral("from stoktanim"));
    QTest::keyClick(k.SQL, Qt::Key_F5);
    const QString cizgi(36, u'-');
    // mid(1) skips the loading line, and the comparison is exact: one run adds these five lines
    // and no others.
    QCOMPARE(ciktiSatirlari(k).mid(1), (QStringList{cizgi, s("Sql Sorgusu Çalıştırılıyor"), s("Sorgu Başarıyla Gerçekleştirildi"),
                                                    s("Sorgunun Dönderdiği Kayıt Sayısı :1"), cizgi}));
    // The 3 is the value of the count, while the result itself has a single row; the message and
    // the grid report the latter.
    QCOMPARE(k.sonuc().valueAt(0, 0).toInt(), 3);
    QCOMPARE(k.sonucTablosu->model()->rowCount(), 1);

    k.SQL->setPlainText(s("select STOKKOD, STOKISIM from stoktanim order by STOKKOD"));
    QTest::keyClick(k.cikti, Qt::Key_F5); // F5 in the output memo too
    // The output only grows, so the row count of the latest run is found just above the closing
    // dashes, second from the end.
    QCOMPARE(ciktiSatirlari(k).value(ciktiSatirlari(k).size() - 2), s("Sorgunun Dönderdiği Kayıt Sayısı :3"));
    QCOMPARE(k.sonucTablosu->model()->rowCount(), 3);
    QVERIFY(k.grab().save(resimKlasoru() + QStringLiteral("/konsolfrm.png")));

    const struct { const char* sql; } basarisiz[] = {{"selec * from stoktanim"}, {"select * from yoktablo"},
                                                      {"update stoktanim set STOKISIM = 'Bozuk'"}};
    for (const auto& b : basarisiz) {
        k.SQL->setPlainText(s(b.sql));
        QTest::keyClick(k.SQL, Qt::Key_F5);
        const QStringList satirlar = ciktiSatirlari(k);
        // A failed run adds four lines: the row count is missing and the failure text stands in
        // place of success.
        QCOMPARE(satirlar.mid(satirlar.size() - 4),
                 (QStringList{cizgi, s("Sql Sorgusu Çalıştırılıyor"), s("Sorgu Başarısız..."), cizgi}));
        QCOMPARE(k.sonucTablosu->model()->rowCount(), 3); // the last result stays
    }
    // Asks the database itself, since the failure message alone does not prove that the UPDATE
    // left the items untouched.
    QCOMPARE(data.FirmaConnection.query(QStringLiteral("select count(*) from stoktanim where STOKISIM = 'Bozuk'"))
                 .valueAt(0, 0).toInt(), 0);
    QVERIFY(k.isVisible()); // a failure never closes the console

    // The export still works after the three failures because the last good result is kept; its
    // path is left in sonAktarimDosyasi.
    QVERIFY(k.exceleGonder());
    QVERIFY(QFile::exists(login.sonAktarimDosyasi));
    for (bool dikey : {true, false}) {
        DialogSeam::instance().clear();
        k.bicimiYazdir(dikey);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("onizleme"));
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Sql Sorgu Sonucu"));
        // Two columns and three rows are those of the STOKKOD, STOKISIM query, so the print too
        // uses the last good result.
        QCOMPARE(DialogSeam::instance().last().text, s("2 sütun, 3 kayıt"));
        QCOMPARE(core::bicimliyazdirfrm().rapor().dikey, dikey);
    }
    k.kapatButon->click();
    QVERIFY(!k.isVisible());
}

// Supplies a main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestYerelGiris)
#include "test_yerel_giris.moc"
