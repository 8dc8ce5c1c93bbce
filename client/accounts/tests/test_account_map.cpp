// Accounts on the map against a recording map library and dialogs library, over a firm of a few
// accounts on both engines: the parameter lines in order, the locale-free coordinates, the
// many-point list, the four messages and the caption's bar.
#include "accounts/account_map.h"

#include "recording_exports.h"

#include "bind_gps_table.h"
#include "bind_scm_table.h"
#include "client_context.h"
#include "login_values.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QLocale>
#include <QtTest>

using core::bind::gpsExports;
using core::bind::scmExports;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The fixed lines of a single account's map, which stand between the centre and the form caption.
// The whole list is compared in order, so moving a line here fails the test. "Hayir" and "Hayır"
// both occur and must match letter for letter.
const QStringList kSabitler{
    "ZOOM=14", "ALTFRAME=Evet", "USTFRAME=Hayir", "NAVIGASYONTUSLARI=Hayir", s("TAMEKRAN=Hayır"),
    "TEKNOKTAHARITASI=Evet", "FORMGENISLIK=800", "FORMYUKSEKLIK=600", "FORMSAG=-1", "FORMUST=-1",
    "SADECETAKIPNO=0", "TAKIPARACPENCERE=Hayir", "HARITATIPI=0", "HARITATIPISECIMI=Hayir", s("TAKIPSECIMI=Hayır"),
    "SADECETAKIP=Hayir"};

} // namespace

class TestAccountMap : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    std::unique_ptr<core::ClientContext> ctx_;
    // The export tables as they stood before the first test; init overwrites entries in the live
    // tables and cleanup copies these back.
    core::bind::GpsExports gercekGps_;
    core::bind::ScmExports gercekScm_;

    // Inserts an account and answers its ID. Latitude and longitude are stored as whole millionths
    // of a degree, so 41000000 is 41 and 29500000 is 29.5. Without a title the caption is the code
    // plus " Ünvan", and the second special code is the code plus "-oz", which manyAccounts looks
    // for.
    qint64 hesap(const QString& kod, qint64 enlem, qint64 boylam, const QString& unvan = {})
    {
        return tdb_->connection().insert("chtanim", {"CHKOD", "CHUNVAN", "GPSENLEM", "GPSBOYLAM", "OZELKOD2"},
                                         {kod, unvan.isEmpty() ? kod + s(" Ünvan") : unvan, enlem, boylam, kod + "-oz"});
    }
    static QStringList mesajlar() { return recording::calls().filter(QStringLiteral("kritikdur")); }

private slots:
    void initTestCase()
    {
        ui::DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
        ctx_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
        QVERIFY(ctx_->data.baglan(tdb_->connectionText()));
        gercekGps_ = gpsExports();
        gercekScm_ = scmExports();
    }
    // Puts recorders into both tables and then empties the shared call list, since the counts,
    // first() and last() in the tests would otherwise include the calls of the test before.
    void init()
    {
        VELT_RECORD(gpsExports(), GPS, yeniharita)
        VELT_RECORD(scmExports(), SCM, mesaj_kritikdur)
        VELT_RECORD(scmExports(), SCM, ayar_transparanformgoster)
        VELT_RECORD(scmExports(), SCM, bekleme_goster)
        VELT_RECORD(scmExports(), SCM, bekleme_kapat)
        recording::calls().clear();
    }
    void cleanup()
    {
        gpsExports() = gercekGps_;
        scmExports() = gercekScm_;
        QLocale::setDefault(QLocale::c());
        // No account may outlive its test: the message for a system without any location depends
        // on there being no placed account left in the table.
        QVERIFY(tdb_->connection().exec(QStringLiteral("DELETE FROM chtanim")));
    }
    void cleanupTestCase()
    {
        // The context goes first because it was connected to this database.
        ctx_.reset();
        tdb_.reset();
    }

    // The builder's lines, then the same account through the database to the map library.
    void oneAccount_data()
    {
        QTest::addColumn<QString>("yerel");
        QTest::newRow("C") << "C";
        QTest::newRow("comma decimals") << "tr_TR";
    }
    void oneAccount()
    {
        QFETCH(QString, yerel);
        // With tr_TR as the default locale a locale-aware conversion would write 29,5; both rows
        // expect 29.5.
        QLocale::setDefault(QLocale(yerel));
        // Latitude comes first in the input. The centre lines keep that order, X=41 and Y=29.5,
        // while the point line turns it round to 29.5|41.
        const QStringList p = accounts::haritaParametreleri({{41.0, 29.5, QStringLiteral("Deniz A.Ş.")}}, true);
        QStringList beklenen{"ORTANOKTA_X=41", "ORTANOKTA_Y=29.5"};
        beklenen << kSabitler << s("FORMBASLIK=Deniz A.Ş. Lokasyonu") << "NOKTALARVERILDI=Evet" << "Basla NOKTALAR"
                 << s("29.5|41|2|2|5|0|Deniz A.Ş.||||1") << "Bitir NOKTALAR" << "Bitir PARAMETRELER";
        QCOMPARE(p, beklenen);
        QVERIFY(!p.contains(QStringLiteral("Basla PARAMETRELER")));

        const qint64 id = hesap(QStringLiteral("M1"), 41000000, 29500000);
        accounts::harita_cariac(id);
        QCOMPARE(recording::calls().filter(QStringLiteral("yeniharita")).size(), 1);
        QVERIFY(recording::calls().last().contains(s("29.5|41|2|2|5|0|M1 Ünvan||||1")));
        QVERIFY(mesajlar().isEmpty());
    }

    void coordinates_data()
    {
        QTest::addColumn<double>("derece");
        QTest::addColumn<QString>("metin");
        QTest::newRow("whole") << 41.0 << "41";
        // Qt's default number text keeps six significant digits and would cut this to 41.0123.
        QTest::newRow("six decimals") << 41.012345 << "41.012345";
        QTest::newRow("negative") << -0.5 << "-0.5";
        // The same default would write 1e-06 here; the expected text has plain digits.
        QTest::newRow("one millionth") << 0.000001 << "0.000001";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void coordinates()
    {
        QFETCH(double, derece);
        QFETCH(QString, metin);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(accounts::koordinatMetni(derece), metin);
    }

    void manyAccounts()
    {
        // A has no coordinates, C lacks a longitude and "x" is no ID, so B is the one point that
        // may reach the map, and the centre is B's own place.
        const qint64 a = hesap(QStringLiteral("A"), 0, 0), b = hesap(QStringLiteral("B"), 40500000, 30250000),
                     c = hesap(QStringLiteral("C"), 39000000, 0);
        accounts::harita_carilerac({QString::number(a), QString::number(b), QString::number(c), QStringLiteral("x")});
        const QStringList k = recording::calls();
        QCOMPARE(k.first(), QStringLiteral("VELT_SCM_bekleme_goster()"));
        QVERIFY(k.indexOf(QStringLiteral("VELT_SCM_bekleme_kapat()")) >= 0);
        const QString h = k.filter(QStringLiteral("yeniharita")).value(0);
        QVERIFY2(h.startsWith(QStringLiteral("VELT_GPS_yeniharita([ORTANOKTA_X=40.5|ORTANOKTA_Y=30.25|ZOOM=12|")), qPrintable(h));
        QVERIFY(h.contains(s("TAKIPARACPENCERE=Evet|")));
        QVERIFY(h.contains(s("FORMBASLIK=Çok Nokta Lokasyonu|NOKTALARVERILDI=Evet|Basla NOKTALAR|30.25|40.5|2|2|5|0|B Ünvan||||1|Bitir NOKTALAR|Bitir PARAMETRELER])")));

        // Captioned by a special code.
        recording::calls().clear();
        // The 2 picks the second special code, so B is captioned "B-oz" in place of its title.
        accounts::harita_carilerozelkodluac({QString::number(b)}, 2);
        QVERIFY(recording::calls().filter(QStringLiteral("yeniharita")).value(0).contains(QStringLiteral("|B-oz||||1|")));
    }

    void barInCaption()
    {
        // The bar separates the fields of a point line, so one inside a title would shift the
        // fields after it; "A|B" becomes "A B".
        const QStringList p = accounts::haritaParametreleri({{1, 2, QStringLiteral("A|B")}}, false);
        QCOMPARE(p.filter(QStringLiteral("||||1")), QStringList{QStringLiteral("2|1|2|2|5|0|A B||||1")});
    }

    void messages_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no location anywhere") << 0 << s("Sisteminizde hiçbir lokasyon değeri bulunamadı. VELTGPS ile ilgili ayrıntılı bilgi için VELT ile temasa geçin");
        QTest::newRow("account missing") << 1 << s("Cari Hesap Bulunamadı!");
        QTest::newRow("account not placed") << 2 << s("Cari Hesap lokasyon değerleri bulunamadı. Hesap henüz etiketlenmemiş");
        QTest::newRow("none of the list placed") << 3 << s("Hesapların hiçbirinin lokasyon bilgileri kayıtlı değil");
    }
    void messages()
    {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        // A latitude of 0 counts as not placed even though the longitude is 5.
        const qint64 yersiz = hesap(QStringLiteral("Y"), 0, 5);
        // A placed second account takes cases 1 to 3 past the check for a system without any
        // location.
        if (durum > 0)
            hesap(QStringLiteral("Z"), 41000000, 29000000);
        if (durum == 0)
            accounts::harita_cariac(yersiz);
        else if (durum == 1)
            accounts::harita_cariac(yersiz + 1000);
        else if (durum == 2)
            accounts::harita_cariac(yersiz);
        else
            accounts::harita_carilerac({QString::number(yersiz)});
        QCOMPARE(mesajlar(), QStringList{QStringLiteral("VELT_SCM_mesaj_kritikdur('") + mesaj + QStringLiteral("')")});
        QVERIFY(recording::calls().filter(QStringLiteral("yeniharita")).isEmpty());
        if (durum == 3)
            QVERIFY(recording::calls().indexOf(QStringLiteral("VELT_SCM_bekleme_kapat()")) <
                    recording::calls().indexOf(QRegularExpression(".*kritikdur.*")));
    }
};

QTEST_MAIN(TestAccountMap)
#include "test_account_map.moc"
