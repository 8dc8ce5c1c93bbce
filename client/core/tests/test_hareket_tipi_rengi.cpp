// The "Kod" cell colours by movement kind: every letter of the table, K with and without the
// firm-cheque colour, and the kinds and texts that keep the grid's own background.
#include "hareket_tipi_rengi.h"

#include <QTest>

class TestHareketTipiRengi : public QObject {
    Q_OBJECT
private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("firmaCeki");
        QTest::addColumn<QColor>("renk");
        const struct {
            const char* tip;
            QColor renk;
        } tablo[] = {{"N1", {0, 149, 52}},    {"B3", {109, 254, 236}}, {"M1", {252, 31, 48}},
                     {"C5", {205, 205, 205}}, {"F2", {255, 167, 79}},  {"P1", {255, 255, 108}},
                     {"T4", {216, 164, 251}}, {"G0", {}},              {"Q1", {}},
                     {"Z8", {}},              {"N", {}},               {"N10", {}},
                     {"", {}},                {"n1", {}}};
        for (bool firmaCeki : {false, true})
            for (const auto& t : tablo)
                QTest::addRow("%s/%d", t.tip, int(firmaCeki)) << QString::fromLatin1(t.tip) << firmaCeki << t.renk;
        QTest::addRow("K1/journal") << QStringLiteral("K1") << true << QColor(62, 77, 253);
        QTest::addRow("K2/detail") << QStringLiteral("K2") << false << QColor();
    }
    void colours()
    {
        QFETCH(QString, tip);
        QFETCH(bool, firmaCeki);
        QFETCH(QColor, renk);
        const QColor c = hareketTipiRengi(tip, firmaCeki);
        QCOMPARE(c.isValid(), renk.isValid());
        if (renk.isValid())
            QCOMPARE(c, renk);
    }
};

QTEST_APPLESS_MAIN(TestHareketTipiRengi)
#include "test_hareket_tipi_rengi.moc"
