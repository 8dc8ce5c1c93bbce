// The column commands of list windows over the platform grid: the column value filter with its
// value list "Rapor Süzgeci" (real keys on the offscreen window too), rename, search and sorts.
#include "client_context.h"
#include "formlar.h"
#include "pencere_testi.h"
#include "sqlraporsuzfrm.h"
#include "sutun_suzgeci.h"
#include "tablo_islemleri.h"
#include "yerel_dialog_sonuclari.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"

#include <QLineEdit>

using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A grid over an in-memory table with the columns KOD, AD, SEHIR, TUTAR.
struct Liste {
    // Declared before the model and the view, which are given the addresses of veri and model:
    // members are destroyed in reverse order, so the view goes first and the table last.
    db::Dataset veri{QStringList{"KOD", "AD", "SEHIR", "TUTAR"}};
    grid::GridModel model;
    grid::GridView view;

    // A row may give fewer than four values; several tests fill only KOD and AD. Inside the loop
    // below, s is a row and hides the text helper s.
    explicit Liste(const QList<QVariantList>& satirlar)
    {
        QVector<db::Dataset::Row> r;
        for (const QVariantList& s : satirlar)
            r.append(s.toVector());
        veri.setRows(r);
        QList<grid::ColumnDef> kolonlar;
        for (const char* alan : {"KOD", "AD", "SEHIR", "TUTAR"}) {
            grid::ColumnDef c;
            c.field = QLatin1String(alan);
            c.caption = QLatin1String(alan);
            kolonlar << c;
        }
        model.setColumns(kolonlar);
        model.setDataset(&veri);
        view.setGridModel(&model);
    }
    // The shown values of a column, in the grid's order.
    QStringList goster(const char* alan) const
    {
        QStringList out;
        // Walks the rows as the model presents them and maps each back to its row in the table, so
        // a filter shortens the result and a sort reorders it.
        for (int v = 0; v < model.rowCount(); ++v)
            out << model.text(model.sourceRow(v), QLatin1String(alan));
        return out;
    }
    // A header without a background gives a default QBrush, whose colour is black, so a missing
    // colour matches neither kKirmizi nor kGri.
    QColor baslik(int kolon) const { return model.headerData(kolon, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(); }
};

// Red marks the header of the filtered column, grey a header without a filter.
const QColor kKirmizi(255, 0, 0), kGri(217, 214, 197);

// Queues one confirmed answer for the value list, with metin as the text of its box. Call it
// before the command that opens the list, once for each opening.
void suzgecSecer(const QString& metin)
{
    DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"MaskEdit1", metin}}, {}, core::yerel::raporsuzgeci);
}

// Picks the value lists out of the dialogs shown since init() last cleared the seam, oldest first,
// so first() and last() in the tests are the first and latest opening within the same test.
QList<ui::ShownDialog> suzgecler()
{
    QList<ui::ShownDialog> out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind == QLatin1String(core::yerel::raporsuzgeci))
            out << d;
    return out;
}

} // namespace

// One client context and the scripted dialog mode serve the whole run, while init() clears the
// dialog record before each test. The tests that count shown dialogs depend on that clearing; each
// also builds its own grid or data, so their order does not matter.
class TestTabloIslemleri : public QObject {
    Q_OBJECT
    std::unique_ptr<core::ClientContext> context_;

private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        context_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
        DialogSeam::instance().setScripted(true);
    }
    void cleanupTestCase() { context_.reset(); }
    void init() { DialogSeam::instance().clear(); }

    void degerListesiIlkGorulmeSirasiyla()
    {
        Liste l({{"1", "A"}, {"2", "B"}, {"3", "A"}, {"4", ""}, {"5", QVariant()}});
        core::SutunSuzgeci f;
        suzgecSecer("A");
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 1));
        // Five rows give two values: the second "A" is dropped as a duplicate, and the blank and
        // null cells are not offered.
        QCOMPARE(suzgecler().first().details, QStringList({"A", "B"}));
        QCOMPARE(suzgecler().first().caption, s("Rapor Süzgeci"));
        // filtreKolonu counts from one, while the command takes an index from zero: column 1 is
        // stored as 2. This leaves 0 free to mean that no filter is set.
        QCOMPARE(f.filtreKolonu, 2);
        QCOMPARE(l.goster("KOD"), QStringList({"1", "3"}));
    }

    void icerenBuyukKucukHarfeDuyarli()
    {
        Liste l({{"1", "AB"}, {"2", "XABY"}, {"3", "Ab"}, {"4", "B"}});
        core::SutunSuzgeci f;
        suzgecSecer("AB");
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 1));
        // The text may stand anywhere in the value, so "XABY" stays. "Ab" goes because its case
        // differs, and "B" because it holds only part of the text.
        QCOMPARE(l.goster("AD"), QStringList({"AB", "XABY"}));
        QCOMPARE(f.filtreMetni, QString("AB"));
    }

    void ayniKolonSuzgeciKaldirir()
    {
        Liste l({{"1", "A"}, {"2", "B"}});
        core::SutunSuzgeci f;
        suzgecSecer("B");
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 1));
        QCOMPARE(l.baslik(1), kKirmizi);
        // The same command on the column already filtered removes the filter. No second answer is
        // queued, since the list must not open.
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 1));
        QCOMPARE(suzgecler().size(), 1); // the list was not shown again
        QCOMPARE(f.filtreKolonu, 0);
        QVERIFY(f.filtreMetni.isEmpty());
        QCOMPARE(l.goster("KOD"), QStringList({"1", "2"}));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(l.baslik(k), kGri);
    }

    void baskaKolonOncekininYerineGecer()
    {
        Liste l({{"1", "A", "ANKARA"}, {"2", "A", "İZMİR"}, {"3", "B", "ANKARA"}});
        core::SutunSuzgeci f;
        suzgecSecer("A");
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 1));
        // The text need not be a listed value: "ANK" is accepted and matches ANKARA as a part of
        // it.
        suzgecSecer("ANK");
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 2));
        QCOMPARE(suzgecler().last().details, QStringList({"ANKARA", "İZMİR"}));
        QCOMPARE(f.filtreKolonu, 3);
        // Row 3 has "B" in AD, so the first filter had hidden it. Its return shows that the new
        // filter replaces the old one and is not combined with it.
        QCOMPARE(l.goster("KOD"), QStringList({"1", "3"}));
        QCOMPARE(l.baslik(1), kGri);
        QCOMPARE(l.baslik(2), kKirmizi);
    }

    void iptalEskiSuzgeciBirakir()
    {
        Liste l({{"1", "A"}, {"2", "B"}});
        core::SutunSuzgeci f;
        suzgecSecer("B");
        QVERIFY(core::tablo_sutunfiltrele(f, &l.view, 1));
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::raporsuzgeci);
        // The cancelled command must name another column than the filtered one. On column 1 it
        // would lift the filter without asking, and the cancel would never be reached.
        QVERIFY(!core::tablo_sutunfiltrele(f, &l.view, 0));
        QCOMPARE(f.filtreKolonu, 2);
        QCOMPARE(f.filtreMetni, QString("B"));
        QCOMPARE(l.goster("KOD"), QStringList({"2"}));
        QCOMPARE(l.baslik(1), kKirmizi);
    }

    // The value list with real keys: typing searches by prefix ignoring case, arrows copy, Enter
    // accepts the box's text, Esc cancels.
    void degerListesiTuslari_data()
    {
        QTest::addColumn<QString>("tuslar"); // y: type "an", d: Down, e: Enter, x: Esc, t: type "zz"
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<QString>("secilen");
        QTest::newRow("typed prefix, Enter keeps the typed text") << "ye" << true << "an";
        // "an" finds ANKARA, the second value; Down then moves to the third and copies "Ankara"
        // into the box, replacing what was typed.
        QTest::newRow("Down copies the next value") << "yde" << true << "Ankara";
        QTest::newRow("a text not listed") << "te" << true << "zz";
        // Browsing had already copied a value into the box, yet after Esc the caller's text must
        // still be empty.
        QTest::newRow("Esc after browsing") << "ydx" << false << "";
    }
    void degerListesiTuslari()
    {
        QFETCH(QString, tuslar);
        QFETCH(bool, kabul);
        QFETCH(QString, secilen);
        pencere::Betiksiz gercek;
        core::Tsqlraporsuzfrm& f = core::sqlraporsuzfrm();
        // Starts at -1, which is no row, so a search that never ran cannot pass for row 1.
        int satirYazildiktan = -1;
        // The keys are handed over before degerSor is called, because that call does not return
        // until the dialog closes. The row is read inside, straight after typing, since a later
        // Down moves it.
        pencere::modaldaYap([&](QWidget*) {
            for (QChar c : tuslar) {
                if (c == 'y') {
                    pencere::yaz("an");
                    satirYazildiktan = f.DBGrid1->currentSourceRow();
                } else if (c == 't') {
                    pencere::yaz("zz");
                } else {
                    pencere::tus(c == 'd' ? Qt::Key_Down : c == 'e' ? Qt::Key_Return : Qt::Key_Escape);
                }
            }
        });
        QString sonuc;
        QCOMPARE(f.degerSor({"İZMİR", "ANKARA", "Ankara"}, &sonuc), kabul);
        QCOMPARE(sonuc, secilen);
        if (tuslar.startsWith('y'))
            QCOMPARE(satirYazildiktan, 1); // the first value beginning with "an", case ignored
    }

    void degerListesiEkranGoruntusu()
    {
        core::Tsqlraporsuzfrm& f = core::sqlraporsuzfrm();
        // With a scripted answer degerSor returns without waiting for a user. It is called only to
        // give the form its values; the box is then filled by hand for the picture.
        suzgecSecer("");
        QString sonuc;
        f.degerSor({"ANKARA", "İZMİR", "İSTANBUL"}, &sonuc);
        f.MaskEdit1->setText("AN");
        QVERIFY(pencere::ekranGoruntusu(f, "sqlraporsuzfrm"));
    }

    void sutundaAra_data()
    {
        QTest::addColumn<int>("kolon");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("azalan");
        QTest::addColumn<QString>("kod");   // the current row's KOD afterwards
        QTest::addColumn<QString>("mesaj"); // critical stop shown, empty for none
        // Upper and lower case count as equal, so "ank" fits both ANKARA in row 2 and Ankara in
        // row 3, and the order of the grid decides which is found.
        QTest::newRow("ank: the first in the order") << 2 << "ank" << false << "2" << "";
        QTest::newRow("ank: the first in the descending order") << 2 << "ank" << true << "3" << "";
        QTest::newRow("no value begins with it") << 2 << "xyz" << false << "1" << s("Sütunda istenen bilgi bulunamadı");
        QTest::newRow("letters in a number column") << 3 << "abc" << false << "1"
                                                    << s("İstenen bilgi sütunda aramak için uygun değil");
        // The decimal comma is understood: "7,5" finds the cell holding the number 7.5.
        QTest::newRow("a number") << 3 << "7,5" << false << "3" << "";
    }
    void sutundaAra()
    {
        QFETCH(int, kolon);
        QFETCH(QString, metin);
        QFETCH(bool, azalan);
        QFETCH(QString, kod);
        QFETCH(QString, mesaj);
        Liste l({{"1", "A", "İZMİR", 1}, {"2", "B", "ANKARA", 2.5}, {"3", "C", "Ankara", 7.5}});
        // Sorting KOD downwards gives 3, 2, 1, so the search meets Ankara in row 3 before ANKARA
        // in row 2.
        if (azalan)
            core::tablo_azalansirala(&l.view, 0);
        // The start is the row with KOD 1, which no successful case expects. A failed search must
        // leave the grid there.
        l.view.setCurrentSourceRow(0);
        DialogSeam::instance().queueResult(scm::kKabul, metin, {}, scm::tur::metin);
        core::tablo_sutundaara(&l.view, kolon);
        QCOMPARE(DialogSeam::instance().shown().first().text, QString(QLatin1String(kolon == 2 ? "SEHIR" : "TUTAR")
                                                                      + s(" sütununda aramak için metin girin")));
        QCOMPARE(l.model.text(l.view.currentSourceRow(), "KOD"), kod);
        if (mesaj.isEmpty()) {
            // The one dialog is the prompt itself; a successful search adds no message.
            QCOMPARE(DialogSeam::instance().shown().size(), 1);
        } else {
            QCOMPARE(DialogSeam::instance().last().kind, QString(scm::tur::hata));
            QCOMPARE(DialogSeam::instance().last().text, mesaj);
        }
    }

    void adDegistirVeIptal()
    {
        Liste l({{"1", "A"}, {"2", "B"}});
        DialogSeam::instance().queueResult(scm::kKabul, s("Ünvan"), {}, scm::tur::metin);
        core::tablo_sutunadidegistir(&l.view, 1);
        QCOMPARE(DialogSeam::instance().last().text, s("Alanın yeni ismini girin"));
        QCOMPARE(l.model.headerData(1, Qt::Horizontal).toString(), s("Ünvan"));
        // The refused answer still carries a text, which shows that the command goes by the result
        // and not by whether a name came back.
        DialogSeam::instance().queueResult(scm::kRed, s("Başka"), {}, scm::tur::metin);
        core::tablo_sutunadidegistir(&l.view, 1);
        QCOMPARE(l.model.headerData(1, Qt::Horizontal).toString(), s("Ünvan"));
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, scm::tur::metin);
        l.view.setCurrentSourceRow(0);
        core::tablo_sutundaara(&l.view, 1);
        // The three are the two rename prompts and the search prompt.
        QCOMPARE(DialogSeam::instance().shown().size(), 3); // a cancelled search shows nothing more
        QCOMPARE(l.view.currentSourceRow(), 0);
    }

    void siralar()
    {
        Liste l({{"2", "b"}, {"1", "B"}, {"3", "a"}, {"4", "A"}});
        core::tablo_artansirala(&l.view, 0);
        QCOMPARE(l.goster("KOD"), QStringList({"1", "2", "3", "4"}));
        core::tablo_azalansirala(&l.view, 0);
        QCOMPARE(l.goster("KOD"), QStringList({"4", "3", "2", "1"}));
        // Removing the sort brings back the order of the table's rows, 2, 1, 3, 4, not the order
        // before the last sort.
        core::tablo_siralamakaldir(&l.view);
        QCOMPARE(l.goster("KOD"), QStringList({"2", "1", "3", "4"}));
        // The in-memory sorts ignore case: "b" and "B" are equal and keep their order.
        core::tablo_artansiralamem(&l.view, 1);
        QCOMPARE(l.goster("KOD"), QStringList({"3", "4", "2", "1"}));
        core::tablo_azalansiralamem(&l.view, 1);
        // Descending is not the ascending result turned round, which would be 1, 2, 4, 3: equal
        // values keep their order here too, so 2 stays before 1 and 3 before 4.
        QCOMPARE(l.goster("KOD"), QStringList({"2", "1", "3", "4"}));
    }
};

QTEST_MAIN(TestTabloIslemleri)
#include "test_tablo_islemleri.moc"
