// The scramble on plain bytes (zero bytes included) and its keys read from a settings file:
// defaults, overrides, and values out of range that keep their defaults.
#include "scramble/scramble_keys.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void keysFromSettings();
};

void TestScramble::roundTrip()
{
    QRandomGenerator random(20261216);
    for (int round = 0; round < 500; ++round) {
        QByteArray plain(random.bounded(0, 64), Qt::Uninitialized);
        for (char& c : plain)
            c = char(random.bounded(0, 256));
        const quint16 key = quint16(random.bounded(65536));
        const QByteArray digits = scramble::scramble(plain, key);
        QCOMPARE(digits.size(), 3 * plain.size());
        bool ok = false;
        QCOMPARE(scramble::restore(digits, key, &ok), plain);
        QVERIFY(ok);
    }
    bool ok = true;
    QCOMPARE(scramble::restore("0651a2", 5, &ok), QByteArray());
    QVERIFY(!ok);
}

void TestScramble::keysFromSettings()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("keys.ini"));
    // No file: the shared defaults.
    scramble::Keys k = scramble::readKeys(ini);
    QCOMPARE(k.multiplier, scramble::kDefaultMultiplier);
    QCOMPARE(k.protocolKey, scramble::kDefaultProtocolKey);
    QCOMPARE(k.settingsKey, scramble::kDefaultSettingsKey);
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Scramble/ProtocolKey"), 1234);
        settings.setValue(QStringLiteral("Scramble/SettingsKey"), QStringLiteral("70000")); // out of range
        settings.setValue(QStringLiteral("Scramble/Multiplier"), 0);                       // would lose text
    }
    k = scramble::readKeys(ini);
    QCOMPARE(k.protocolKey, quint16(1234));
    QCOMPARE(k.settingsKey, scramble::kDefaultSettingsKey);
    QCOMPARE(k.multiplier, scramble::kDefaultMultiplier);
    // Without a settings file beside the test program, the installation uses the defaults.
    QCOMPARE(scramble::installedKeys().multiplier, scramble::kDefaultMultiplier);
}

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
