// The fixed list page: column titles on every page, the summary band after the last row (moved
// to a new page when it no longer fits), columns shrunk to the page, numbered footers, and the
// preview told to the dialog seam.
#include "sayfa_baskisi.h"

#include "ui/dialog_seam.h"

#include <QTest>

namespace {

core::ListeBaskisi liste(int satir, int ozet = 1)
{
    core::ListeBaskisi b;
    b.baslik = QStringLiteral("Liste");
    b.firma = QStringLiteral("FİRMA");
    b.bilgiSatirlari = {QStringLiteral("Sıralama")};
    b.sutunlar = {{QStringLiteral("Kod"), 100}, {QStringLiteral("Tutar"), 100, true}};
    for (int i = 0; i < satir; ++i)
        b.satirlar << QStringList{QStringLiteral("K%1").arg(i + 1), QString::number(i)};
    for (int i = 0; i < ozet; ++i)
        b.ozetSatirlari << QStringList{QStringLiteral("Yekün"), QStringLiteral("T%1").arg(i)};
    return b;
}

int say(const core::Sayfa& s, const QString& metin)
{
    int n = 0;
    for (const core::SayfaMetni& m : s)
        n += m.metin == metin;
    return n;
}

} // namespace

class TestSayfaBaskisi : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::DialogSeam::instance().clear(); }

    // Rows per page follow from the margins: 63 lines of 16 units, less title, info and titles.
    void sayfalar_data()
    {
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("ozet");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("sonSayfaBaslik"); // column titles on the last page
        QTest::addColumn<int>("sonSayfaOzet");
        QTest::newRow("one page") << 3 << 1 << 1 << 1 << 1;
        QTest::newRow("rows spill over, titles repeat") << 80 << 1 << 2 << 1 << 1;
        QTest::newRow("summary band moves to a new page") << 56 << 3 << 2 << 0 << 3;
        QTest::newRow("no rows still prints titles") << 0 << 0 << 1 << 1 << 0;
    }
    void sayfalar()
    {
        QFETCH(int, satir);
        QFETCH(int, ozet);
        QFETCH(int, sayfa);
        QFETCH(int, sonSayfaBaslik);
        QFETCH(int, sonSayfaOzet);
        const QList<core::Sayfa> s = core::listeSayfalari(liste(satir, ozet));
        QCOMPARE(int(s.size()), sayfa);
        QCOMPARE(say(s.last(), QStringLiteral("Kod")), sonSayfaBaslik);
        QCOMPARE(say(s.last(), QStringLiteral("Yekün")), sonSayfaOzet);
        QCOMPARE(say(s.first(), QStringLiteral("Sıralama")), 1);
        int rows = 0;
        for (int i = 0; i < s.size(); ++i) {
            QCOMPARE(say(s.at(i), QStringLiteral("Sayfa No")), 1);
            QCOMPARE(say(s.at(i), QString::number(i + 1)) >= 1, true);
            for (const core::SayfaMetni& m : s.at(i)) {
                rows += m.metin.startsWith(QLatin1Char('K')) && m.metin != QStringLiteral("Kod");
                QVERIFY(m.y + core::kSayfaSatiri <= core::kSayfaBoyu);
            }
        }
        QCOMPARE(rows, satir);
    }

    void genisSutunlarSayfayaSigar()
    {
        core::ListeBaskisi b = liste(1, 0);
        b.sutunlar = {{QStringLiteral("A"), 600}, {QStringLiteral("B"), 600, true}};
        b.satirlar = {{QStringLiteral("a"), QStringLiteral("b")}};
        const core::Sayfa s = core::listeSayfalari(b).first();
        for (const core::SayfaMetni& m : s)
            if (m.metin == QStringLiteral("b")) {
                QVERIFY(m.sagaYasli);
                QVERIFY(m.x + m.genislik <= core::kSayfaSag);
                QVERIFY(m.x > core::kSayfaEni / 2 - 20);
            }
    }

    void onizlemeSeamdeGorunur()
    {
        ui::DialogSeam::instance().setScripted(true);
        core::listeOnizle(liste(80), nullptr);
        const QList<ui::ShownDialog> shown = ui::DialogSeam::instance().shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, QStringLiteral("onizleme"));
        QCOMPARE(shown.first().caption, QStringLiteral("Liste"));
        QCOMPARE(shown.first().text, QStringLiteral("80 satır, 2 sayfa"));
    }
};

QTEST_MAIN(TestSayfaBaskisi)
#include "test_sayfa_baskisi.moc"
