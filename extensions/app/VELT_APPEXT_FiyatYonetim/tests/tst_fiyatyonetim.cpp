// The price work area: cards loaded in order, columns of every kind with their names and
// values, rebuilds that keep edits, the change count, the search, and the save in one
// transaction (what each kind writes, and a failure that leaves everything as it was).
#include "calisma_alani.h"
#include "fiyat_kaydedici.h"
#include "fiyat_kolonu.h"
#include "fiyatfrm.h"
#include "fiyatkopyala/fiyatkopyalafrm.h"
#include "kolon_duzeni.h"
#include "sablon_dosyasi.h"
#include "listelerarasikopyalafrm.h"
#include "listetipsecfrm.h"
#include "u_sec.h"
#include "urunduzeltfrm.h"
#include "xlsx_writer.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include "app/app_extension.h"
#include "eklenti_host.h"

#include "dbupdate/firm_test_database.h"
#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"
#include "testsupport/xlsx_readback.h"

#include <QApplication>
#include <QJsonObject>
#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QListWidget>
#include <QDir>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace fiyatyonetim;

namespace {

// Decodes a narrow literal as UTF-8. Texts with Turkish letters go through here, because
// QLatin1String would turn the two bytes of "ş" into two wrong characters and no comparison with a
// caption or message would match.
QString s(const char* t) { return QString::fromUtf8(t); }

// Writes the widget as <ad>.png into the screenshot folder, making the folder first: the test may
// be the first of a parallel run to write there.
bool ekranGoruntusu(QWidget& w, const char* ad)
{
    // mkpath also returns true when the folder already exists, so a second caller is not refused.
    // The && chain skips the grab when the folder cannot be made, and the result is false when the
    // PNG cannot be written, which the callers check with QVERIFY.
    return QDir().mkpath(QStringLiteral(VELT_SCREENSHOT_DIR))
        && w.grab().save(QStringLiteral(VELT_SCREENSHOT_DIR "/") + QLatin1String(ad) + QStringLiteral(".png"));
}

// Four cards (S3 inactive), lists 12 (sub-lists 3 and 4) and 20 (none), accounts 5 and 7; the
// lines get IDs 1-7 and the special prices 1-3 in insert order.
void ornekVeri(db::Connection& c)
{
    // STOKSIRA gives the row order that the tests count on: S2 (1) is row 0, then S1 and S4 (both
    // 2) are rows 1 and 2. S3 has the lowest value, 0, so it would take row 0 if inactive cards
    // were loaded. S2's NULL FIYAT1 is the case of a card price without a value.
    QVERIFY(c.exec(s("INSERT INTO stoktanim (ID,STOKKOD,STOKISIM,OZELKOD1,STOKSIRA,AKTIF,FIYAT1,FIYAT2) VALUES "
                     "(1,'S1','Çay Demlik','Mutfak',2,1,10,1),(2,'S2','Bardak','',1,1,NULL,2),"
                     "(3,'S3','Eski Tabak','',0,0,7,3),(4,'S4','Kaşık','',2,1,2.5,4)")));
    QVERIFY(c.exec(s("INSERT INTO fiyatliste (ID,KOD,ISIM,AKTIF) VALUES (12,'L12','Toptan',1),(20,'L20','Bayi',1)")));
    // Sub-list 3 carries a description, a start date and priority 2, while sub-list 4 has none of
    // them. This gives the long and the short form of the column description, and new lines in
    // sub-list 3 have values to take over.
    QVERIFY(c.exec(s("INSERT INTO fiyataltliste (ID,FIYATLISTEID,ACIKLAMA,ILKTARIH,SONTARIH,ONCELIK,AKTIF) VALUES "
                     "(3,12,'Kış','2026-01-05 00:00:00',NULL,2,1),(4,12,'',NULL,NULL,0,1)")));
    QVERIFY(c.exec(s("INSERT INTO fiyatlistekalem (FIYATLISTEID,ALTLISTEID,STOKID,FIYAT,ISKONTO1) VALUES "
                     "(12,3,1,15,5),(12,3,2,-1,-1),(12,3,3,9,-1),(12,4,4,NULL,-1),"
                     "(20,0,1,6,-1),(20,0,1,5,-1),(20,7,4,4,-1)")));
    QVERIFY(c.exec(s("INSERT INTO chtanim (ID,CHKOD,CHUNVAN,CHMUSTERITIP,AKTIF) VALUES (5,'C005','Ada Gıda','Alıcı',1),"
                     "(7,'C007','Bora Ltd','Satıcı',1),(8,'C008','Kapalı Ltd','Alıcı',0)")));
    // S4 has two special prices for account 5 (ID 1 with 3, ID 2 with 4), so a test can tell which
    // row is shown and which one is updated. S1 has one, ID 3 with 20.
    QVERIFY(c.exec(s("INSERT INTO fiyat (CHID,STOKID,SATISFIYAT,ALISFIYAT) VALUES (5,4,3,1),(5,4,4,1),(5,1,20,1)")));
}

// The sample firm of ornekVeri on this run's engine (skipped or failed as the test database
// is), its connection as `c`.
#define ORNEK_FIRMA(c)                                                                            \
    VELT_OPEN_FIRM_DATABASE(tdb);                                                                 \
    db::Connection& c = tdb->connection();                                                        \
    ornekVeri(c)

// A cell by stock code: "" for blank, else the number's text.
QString hucre(FiyatCalismaAlani& a, const QString& kod, const QString& alan)
{
    // The lookup walks the rows without moving the dataset's cursor, so it can stand between two
    // steps that depend on recNo(). A field that does not exist reads as "", like a blank cell, so
    // a test that needs the difference has to ask hasField().
    const int k = a.rx.fieldIndex(QStringLiteral("STOKKOD")), f = a.rx.fieldIndex(alan);
    for (const db::Dataset::Row& r : a.rx.allRows())
        if (r.value(k).toString() == kod)
            return f < 0 || r.value(f).isNull() ? QString() : QString::number(db::Dataset::toNumber(r.value(f)));
    // An unknown or inactive stock code gives "?", which no price text equals, so a mistyped code
    // in a test fails instead of passing as a blank cell.
    return QStringLiteral("?");
}

// Gives the zero-based row of a stock code, as rows stand in the work area. It differs from both
// the row's ID field, which starts at 1, and the card's STOKID: S1 is row 1, ID 2, STOKID 1.
int satirOf(FiyatCalismaAlani& a, const QString& kod)
{
    for (int i = 0; i < a.rx.recordCount(); ++i)
        if (a.rx.valueAt(i, a.rx.fieldIndex(QStringLiteral("STOKKOD"))).toString() == kod)
            return i;
    // yaz() hands this result to hucreYaz() unchecked, so the code given there has to be one of
    // the loaded cards.
    return -1;
}

// Types a cell as a clerk does: "" clears it.
void yaz(FiyatCalismaAlani& a, const QString& kod, const QString& alan, const QString& deger)
{
    a.hucreYaz(satirOf(a, kod), alan, deger.isEmpty() ? QVariant() : QVariant(QString(deger).replace(u',', u'.').toDouble()));
}

// A work area without a window, together with the log lines it produces. The log callback captures
// `this`, so an Alan has to stay where it was built and must not be copied. `log` is declared
// before `a`, so it exists before the work area and is destroyed after it.
struct Alan {
    QStringList log;
    FiyatCalismaAlani a;
    explicit Alan(db::Connection& c) : a(&c)
    {
        // The callback is set before the cards are loaded, so lines logged during the load are
        // collected too. Tests that compare the log exactly clear it first.
        a.logYaz = [this](const QString& t) { log << t; };
        a.stokKartlariYukle();
    }
    // Adds the columns as the add commands do: definitions, one rebuild, then the loads.
    void ekle(const QList<std::tuple<int, qint64, qint64>>& kolonlar)
    {
        for (const auto& [t, n, al] : kolonlar)
            a.kolonAlaniEkle(t, n, al);
        // The definitions alone do not give the dataset its fields. The rebuild creates them, and
        // kolonYukle() needs them there to fill in the prices, so it has to run after the last
        // definition and before the first load.
        a.tabloYenidenKur();
        for (const auto& [t, n, al] : kolonlar)
            a.kolonYukle(t, n, al);
    }
};

// The one seam that every dialog in the process goes through. A test queues answers by dialog name
// before it calls the command, and afterwards reads what was shown. Queue and history stay until
// clear(), which init() calls before each test.
ui::DialogSeam& seam() { return ui::DialogSeam::instance(); }

// The window over a fresh work area, the libraries bound to the test's connection.
struct Pencere {
    // Declared before the window pointer and destroyed after the destructor's body has run, so the
    // settings outlive the window that was built with them.
    appframe::EklentiAyarlari ayarlar{appframe::EklentiAyarlari::Nesil::Iki};
    // A QPointer, because the window can be deleted while the test still runs, for example after a
    // close. It then reads as null, and tests that close the window check it before they touch it.
    QPointer<Tfiyatfrm> w;
    // The connection goes to the settings and to the shared libraries before the window is built,
    // and calismaAlaniAc() comes last because it reads the stock cards through it. A test that
    // wants this read to fail has to prepare the database before it creates a Pencere.
    explicit Pencere(db::Connection& c)
    {
        ayarlar.ayarConn(&c);
        appframe::kutuphaneler::baglan(nullptr, &c);
        w = new Tfiyatfrm(ayarlar);
        w->calismaAlaniAc();
    }
    // data() is null when the window has already gone, and deleting a null pointer does nothing,
    // so a test may close its window without telling this helper.
    ~Pencere() { delete w.data(); }

    // Returns the texts of the window's log list from oldest to newest. It is a snapshot, so tests
    // take its size before a command and then compare mid(size) to see just the new lines.
    QStringList log() const
    {
        QStringList l;
        for (int i = 0; i < w->log->count(); ++i)
            l << w->log->item(i)->text();
        return l;
    }
    // "Liste Ekle" answered: the kind, then the card-price mask or the picker rows.
    void kartFiyatiEkle(const QString& maske)
    {
        // Both answers have to be in the queue before listeEkle(), which opens the two dialogs one
        // after the other. The second argument of the first answer is the kind, 0 for card prices.
        // In the mask the position picks the price: "100000000" ticks FIYAT1 and "110000000" adds
        // FIYAT2.
        seam().queueResult(0, 0, {}, QStringLiteral("listetipsec"));
        seam().queueResult(scm::kKabul, maske, {}, QStringLiteral("coklusecim"));
        w->listeEkle();
    }
    // The two columns most window cases start from: card price 1 and list 12's sub-list 3.
    void ikiKolonEkle()
    {
        // After these two steps FIYAT1 is column 8 with its stored value in 9, and D12X3 is column
        // 10 with its stored value in 11. Tests that use bare column numbers rely on this order.
        kartFiyatiEkle(QStringLiteral("100000000"));
        sec(1, {{0}, {0}});
    }
    // Adds a list (kind 1) or accounts (kind 2) through the pickers. Each inner list answers one
    // picker with the rows chosen in it, and an empty one cancels that picker. {{0}, {0}} takes
    // list 12 and then its first sub-list, {{1}} takes list 20, which asks no second question, and
    // {{0, 1}} takes two accounts at once.
    void sec(int tip, const QList<QList<int>>& satirlar)
    {
        seam().queueResult(0, tip, {}, QStringLiteral("listetipsec"));
        for (const QList<int>& r : satirlar)
            seam().queueResult(r.isEmpty() ? scm::kRed : scm::kKabul, {}, r, QStringLiteral("sec"));
        w->listeEkle();
    }
    // Types into the grid as the cell editor does.
    bool yaz(int satir, const QString& alan, const QString& metin)
    {
        // Two translations are needed: the field name to the defined column and then to the model
        // column, and the work area row to the row in view. setData() returns false for a refused
        // text, which callers check as well as the message.
        const int d = w->model->defColumnOfField(alan);
        return w->model->setData(w->model->index(w->model->viewRow(satir), w->model->modelColumnOf(d)), metin, Qt::EditRole);
    }
    // Collects the captions of the columns that are not hidden, in model order. The five visible
    // card columns come first, so tests compare the price columns with mid(5).
    QStringList gorunenKolonlar() const
    {
        QStringList l;
        for (int m = 0; m < w->model->columnCount(); ++m)
            if (!w->cgridview->isColumnHidden(m))
                l << w->model->headerData(m, Qt::Horizontal).toString();
        return l;
    }
};

// Filters the dialogs shown since the last clear() by kind and keeps their order. An empty result
// proves that no such dialog came up, so tests clear the seam before the step they want to look
// at.
QStringList turler(const QString& tur)
{
    QStringList l;
    for (const ui::ShownDialog& d : seam().shown())
        if (d.kind == tur)
            l << d.text;
    return l;
}

bool postgres(db::Connection& c) { return c.dialect().engine() == db::Engine::Postgres; }

// A trigger refusing every delete from fiyat.
bool silmeyiReddet(db::Connection& c)
{
    // The engines need different statements: SQLite takes the refusal inside the trigger,
    // PostgreSQL needs a function first. Both raise the text "reddedildi", which lets the tests
    // find the database's own error in the message whatever engine the run uses.
    if (!postgres(c))
        return c.exec(s("CREATE TRIGGER reddet BEFORE DELETE ON fiyat BEGIN SELECT RAISE(ABORT, 'reddedildi'); END"));
    return c.exec(s("CREATE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'reddedildi'; END $$ LANGUAGE plpgsql"))
           && c.exec(s("CREATE TRIGGER reddet BEFORE DELETE ON fiyat FOR EACH ROW EXECUTE FUNCTION reddet()"));
}

// Runs a query and flattens the result for one comparison: fields joined by "," and rows by ";",
// so two rows of ID and price read "1,9;2,4". No rows give an empty text, while a NULL field gives
// "null", so a missing row and an empty field stay apart.
QString sorgu(db::Connection& c, const QString& sql)
{
    db::Dataset d = c.query(sql);
    QStringList satirlar;
    for (d.first(); !d.eof(); d.next()) {
        QStringList alanlar;
        for (int i = 0; i < d.fieldCount(); ++i) {
            const QVariant v = d.value(i);
            // The field name decides the form: names containing TARIH are read as dates, compared
            // without regard to case because PostgreSQL returns unquoted names in lower case.
            // Everything else goes through toNumber, so text columns cannot be checked here.
            // QString::number keeps six significant digits, so 1234.5679 would read "1234.57".
            alanlar << (v.isNull() ? QStringLiteral("null")
                        : d.fieldNames().at(i).contains(QStringLiteral("TARIH"), Qt::CaseInsensitive)
                            ? db::Dataset::toDateTime(v).toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                            : QString::number(db::Dataset::toNumber(v)));
        }
        satirlar << alanlar.join(u',');
    }
    return satirlar.join(u';');
}

} // namespace

// Qt Test runs each private slot as a test and calls init() before it. A slot with a `_data`
// partner runs once for each row given there. Database tests open their own firm through the
// macros, so what one saves or breaks is not seen by the next, and the numbers in the comments
// start from ornekVeri each time.
class TstFiyatYonetim : public QObject {
    Q_OBJECT
private slots:
    // Opens the database without the sample data, since it needs an empty firm first. It then
    // inserts the cards and checks their order, their numbering and the progress texts of the
    // load.
    void stokYukleme()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        {
            Alan bos(c); // no active card: every walk meets zero rows
            QCOMPARE(bos.a.rx.recordCount(), 0);
            bos.ekle({{0, 1, 0}});
            QCOMPARE(bos.a.degisenSayisi(), 0);
            QVERIFY(!bos.a.ara(QStringLiteral("1"), 0));
            FiyatKaydedici k(bos.a);
            // With nothing to write the save still reports success, so an empty work area is not
            // an error at this level. The window puts its own check for missing columns in front
            // of it.
            QVERIFY(k.kaydet(bos.a.kolonlar()));
        }
        ornekVeri(c);
        QStringList beklemeler;
        // The constructor has already loaded the cards once, without a progress callback. The
        // second load below runs with one set, and it has to replace the rows: appending would
        // give six rows where three are expected.
        Alan x(c);
        x.a.beklemeMetni = [&](const QString& t) { beklemeler << t; };
        x.a.stokKartlariYukle();
        QStringList satirlar;
        for (x.a.rx.first(); !x.a.rx.eof(); x.a.rx.next())
            satirlar << x.a.rx.text(QStringLiteral("ID")) + u':' + x.a.rx.text(QStringLiteral("STOKID")) + u':'
                            + x.a.rx.text(QStringLiteral("STOKKOD"));
        // ID is the row number from 1 and STOKID is the card's own ID, so the first row reads
        // "1:2:S2". The search and the grid selection work with the row number, the saves with the
        // card.
        QCOMPARE(satirlar, (QStringList{QStringLiteral("1:2:S2"), QStringLiteral("2:1:S1"), QStringLiteral("3:4:S4")}));
        QCOMPARE(x.a.rx.fieldNames(), FiyatCalismaAlani::sabitAlanlar());
        // One text for each active card, with the total known from the start. S3 is counted in
        // neither number.
        QCOMPARE(beklemeler, (QStringList{s("Yükleniyor (1/3)"), s("Yükleniyor (2/3)"), s("Yükleniyor (3/3)")}));
    }

    // The expected values are in grid order S2,S1,S4, with an empty place for a blank cell. In
    // ",15," the sub-list has a price for S1 alone.
    void kolonEkleme_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<qint64>("no");
        QTest::addColumn<qint64>("alt");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QString>("degerler"); // S2,S1,S4
        // S2's NULL shows as 0 here, unlike the NULL line price in a later row, which stays blank.
        // A card price has no "not set" form when it is loaded.
        QTest::newRow("card price, null shows 0") << 0 << qint64(1) << qint64(0) << "FIYAT1" << "Fiyat 1"
                                                  << s("Stok Kartı Standart Fiyat 1 Değeri") << "0,10,2.5";
        // Number 9 of kind 0 does not name a FIYAT9 field but the lowest sales price, FSMINFIYAT.
        // The sample cards set nothing there, so each shows 0.
        QTest::newRow("lowest sales price") << 0 << qint64(9) << qint64(0) << "FSMINFIYAT" << s("En Düşük Satış Fiyatı")
                                            << s("Stok Kartı Standart En Düşük Fiyat Değeri") << "0,0,0";
        // S2's line holds -1 and shows blank, S1's 15 is shown, and S4 has no line in this
        // sub-list. The price 9 on S3's line has no row to go to and is dropped.
        QTest::newRow("sub-list: -1 blank, inactive card skipped")
            << 1 << qint64(12) << qint64(3) << "D12X3" << "Toptan"
            << s("(L12) Toptan fiyat listesi (Açıklama:Kış,İlk Tarih:05.01.2026,Son Tarih:<Belirtilmemiş>,Öncelik:Orta)")
            << ",15,";
        QTest::newRow("sub-list: null blank, no description")
            << 1 << qint64(12) << qint64(4) << "D12X4" << "Toptan"
            << s("(L12) Toptan fiyat listesi (İlk Tarih:<Belirtilmemiş>,Son Tarih:<Belirtilmemiş>,Öncelik:<Yok>)") << ",,";
        QTest::newRow("list without sub-lists: every line, the lowest ID wins")
            << 1 << qint64(20) << qint64(0) << "D20X0" << "Bayi" << s("(L20) Bayi fiyat listesi") << ",6,4";
        QTest::newRow("account: the pair's lowest ID") << 2 << qint64(5) << qint64(0) << "C5" << s("Ada Gıda")
                                                      << s("(C005) Ada Gıda cari hesap özel fiyat listesi") << ",20,3";
    }
    // Loads one column and checks the cells together with the hidden stored values, whose field is
    // the key with "E" in front. Both have to be equal right after the load, because the change
    // count is the number of cells where they differ.
    void kolonEkleme()
    {
        QFETCH(int, tip);
        QFETCH(qint64, no);
        QFETCH(qint64, alt);
        QFETCH(QString, anahtar);
        QFETCH(QString, baslik);
        QFETCH(QString, aciklama);
        QFETCH(QString, degerler);
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{tip, no, alt}});
        QCOMPARE(x.a.kolonlar(), QStringList{anahtar});
        const FiyatKolonu k = x.a.kolon(anahtar);
        QCOMPARE(k.tip, tip);
        QCOMPARE(k.baslik, baslik);
        QCOMPARE(k.aciklama, aciklama);
        QStringList d, e;
        for (const char* kod : {"S2", "S1", "S4"}) {
            d << hucre(x.a, QLatin1String(kod), anahtar);
            e << hucre(x.a, QLatin1String(kod), u'E' + anahtar);
        }
        QCOMPARE(d.join(u','), degerler);
        QCOMPARE(e.join(u','), degerler);
        QCOMPARE(x.a.degisenSayisi(), 0);
    }

    // Follows one edited cell through everything that rebuilds the table: a repeated column, new
    // columns, a removal and a full clear. A rebuild has to carry over edits, stored values, row
    // marks and the cursor.
    void kolonlarVeYenidenKurma()
    {
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}});
        yaz(x.a, QStringLiteral("S1"), QStringLiteral("FIYAT1"), QStringLiteral("12,5"));
        // The mark goes on row 2 and the cursor then moves to row 1, so the two can be checked
        // apart after the rebuild. A rebuild that left the cursor at the first or the last row
        // would show.
        x.a.rx.moveTo(2);
        x.a.rx.setValue(QStringLiteral("SECILI"), true);
        x.a.rx.moveTo(1);
        x.log.clear();
        x.ekle({{0, 1, 0}, {2, 5, 0}, {2, 7, 0}}); // Fiyat 1 again, then accounts 5 and 7
        QCOMPARE(x.log, (QStringList{s("Fiyat 1 yüklenmiyor, Çalışma Alanında Var"), s("Ada Gıda Özel Fiyat Listesi yükleniyor"),
                                     s("Bora Ltd Özel Fiyat Listesi yükleniyor")}));
        QCOMPARE(x.a.kolonlar(), (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("C5"), QStringLiteral("C7")}));
        // The repeated FIYAT1 must not be read again: a fresh load would put 10 back and lose the
        // typed 12.5. The stored 10 in EFIYAT1 stays as well, which keeps the cell counted as
        // changed.
        QCOMPARE(hucre(x.a, QStringLiteral("S1"), QStringLiteral("FIYAT1")), QStringLiteral("12.5"));
        QCOMPARE(hucre(x.a, QStringLiteral("S1"), QStringLiteral("EFIYAT1")), QStringLiteral("10"));
        QVERIFY(x.a.rx.valueAt(2, x.a.rx.fieldIndex(QStringLiteral("SECILI"))).toBool());
        QCOMPARE(x.a.rx.recNo(), 1);
        QCOMPARE(x.a.degisenSayisi(), 1);
        // Account 99 does not exist. The load answers false and the column list keeps its three
        // entries, so a caller can pass an outdated ID without getting an empty column.
        QVERIFY(!x.a.kolonYukle(2, 99, 0)); // a deleted account adds nothing
        QCOMPARE(x.a.kolonlar().size(), 3);

        // Removing a column takes its stored-value field with it, and the remaining columns keep
        // their edits. A leftover EC5 would shift the pairs of value and stored value that the
        // grid layout counts on.
        x.a.kolonlariKaldir({QStringLiteral("C5")});
        QCOMPARE(x.a.kolonlar(), (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("C7")}));
        QVERIFY(!x.a.rx.hasField(QStringLiteral("C5")) && !x.a.rx.hasField(QStringLiteral("EC5")));
        QCOMPARE(hucre(x.a, QStringLiteral("S1"), QStringLiteral("FIYAT1")), QStringLiteral("12.5"));
        // Clearing drops the price columns and keeps the card rows with their marks, so the cards
        // are not read again.
        x.a.calismaAlaniTemizle();
        QVERIFY(x.a.kolonlar().isEmpty());
        QCOMPARE(x.a.rx.fieldNames(), FiyatCalismaAlani::sabitAlanlar());
        QCOMPARE(x.a.rx.recordCount(), 3);
        QVERIFY(x.a.rx.valueAt(2, x.a.rx.fieldIndex(QStringLiteral("SECILI"))).toBool());
    }

    // A blank cell and 0 are different values: 0 is a price, a blank means there is none. A
    // comparison that turned both into numbers would miss the second row, and clearing a price of
    // 0 would never be saved.
    void degisenHucreler_data()
    {
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<QVariant>("saklanan");
        QTest::addColumn<bool>("degisti");
        QTest::newRow("blank and blank") << QVariant() << QVariant() << false;
        QTest::newRow("0 and blank") << QVariant(0.0) << QVariant() << true;
        QTest::newRow("same number") << QVariant(12.5) << QVariant(12.5) << false;
        QTest::newRow("other number") << QVariant(12.5) << QVariant(12.0) << true;
    }
    // Calls the static comparison directly, so no database is opened. The change count and the
    // save both rest on the same question of whether a cell differs from its stored value.
    void degisenHucreler()
    {
        QFETCH(QVariant, deger);
        QFETCH(QVariant, saklanan);
        QFETCH(bool, degisti);
        QCOMPARE(FiyatCalismaAlani::degerDegisti(deger, saklanan), degisti);
    }

    // The grid layout without the window: positions and keys, picker answers, typed cells.
    void kolonDuzeni_data()
    {
        // For a refused text the expected value is 7, the number the test puts in beforehand. It
        // shows that the output stays untouched and is not set to 0 or blank.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("sayi");
        QTest::addColumn<QVariant>("deger");
        // Typed numbers follow the Turkish form: the comma is the decimal mark and points group
        // the thousands, so "1.234,50" is 1234.5. A text of blanks alone is accepted as clearing
        // the cell, which is why it counts as a number although its value is invalid.
        QTest::newRow("decimal comma") << "12,5" << true << QVariant(12.5);
        QTest::newRow("thousands and decimals") << "1.234,50" << true << QVariant(1234.5);
        QTest::newRow("blank clears") << "  " << true << QVariant();
        QTest::newRow("a word is refused") << s("on iki") << false << QVariant(7);
        QTest::newRow("eksi fiyat alınıyordu") << s("-12,5") << false << QVariant(7);
        QTest::newRow("eksi -1 'yok' demek, alınıyordu") << s("-1") << false << QVariant(7);
        QTest::newRow("zero is a price") << s("0") << true << QVariant(0.0);
    }
    // Checks the layout helpers that need no work area. The first two checks use the data row, and
    // the rest are fixed cases that repeat with every row.
    void kolonDuzeni()
    {
        QFETCH(QString, metin);
        QFETCH(bool, sayi);
        QFETCH(QVariant, deger);
        QVariant okunan(7); // a refused text leaves the value alone
        QCOMPARE(KolonDuzeni::hucreDegeri(metin, &okunan), sayi);
        QCOMPARE(okunan, deger);

        const QStringList anahtarlar{QStringLiteral("FIYAT1"), QStringLiteral("D12X3")};
        // Columns 0 to 7 are the fixed ones. After them each key takes two places, so with two
        // keys 8 and 9 belong to FIYAT1 and 10 and 11 to D12X3. Position 12 lies past the last
        // pair and gives an empty key like the fixed columns.
        QCOMPARE(KolonDuzeni::anahtar(anahtarlar, 7), QString());
        QCOMPARE(KolonDuzeni::anahtar(anahtarlar, 8), QStringLiteral("FIYAT1"));
        QCOMPARE(KolonDuzeni::anahtar(anahtarlar, 9), QStringLiteral("FIYAT1")); // its stored value
        QCOMPARE(KolonDuzeni::anahtar(anahtarlar, 10), QStringLiteral("D12X3"));
        QCOMPARE(KolonDuzeni::anahtar(anahtarlar, 12), QString());
        QVERIFY(!KolonDuzeni::saklananMi(7) && !KolonDuzeni::saklananMi(8) && KolonDuzeni::saklananMi(9));
        // The mask is read by position and may be longer than the list: "011" ticks the second
        // key, and its third mark has no key to go with. The next line shows the same for a limit
        // of 9, where the tenth mark is left out.
        QCOMPARE(KolonDuzeni::secilenler(QStringLiteral("011"), anahtarlar), QStringList{QStringLiteral("D12X3")});
        QCOMPARE(KolonDuzeni::isaretliler(QStringLiteral("1000000011"), 9), (QList<int>{0, 8}));
        // The account picker's answer ends each ID with a bar. The empty part after the last bar
        // must not become an account 0.
        QCOMPARE(KolonDuzeni::hesaplar(QStringLiteral("5|7|")), (QList<qint64>{5, 7}));
        QVERIFY(KolonDuzeni::hesaplar(QString()).isEmpty());
    }

    // The columns over a work area: the fixed eight, then value and hidden stored value per
    // price column with its caption, remembered width and band; captions tick the focused one.
    void kolonDuzeniAlanla()
    {
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}, {1, 12, 3}});
        const QList<grid::ColumnDef> kolonlar = KolonDuzeni::kolonlar(x.a, {{QStringLiteral("D12X3"), 120}}, true);
        // Eight fixed columns and two for each of the two price columns make 12. The pairs of
        // digits checked below are visible and editable, so "FIYAT1:11" can be typed into, while
        // "EFIYAT1:00" is neither shown nor open to edits.
        QCOMPARE(kolonlar.size(), 12);
        QStringList alanlar;
        for (const grid::ColumnDef& d : kolonlar)
            alanlar << d.field + u':' + (d.visible ? u'1' : u'0') + (d.editable ? u'1' : u'0');
        QCOMPARE(alanlar, (QStringList{QStringLiteral("ID:00"), QStringLiteral("STOKID:00"), QStringLiteral("STOKKOD:10"),
                                       QStringLiteral("STOKISIM:10"), QStringLiteral("OZELKOD1:10"), QStringLiteral("OZELKOD2:10"),
                                       QStringLiteral("OZELKOD3:10"), QStringLiteral("AKTIF:00"), QStringLiteral("FIYAT1:11"),
                                       QStringLiteral("EFIYAT1:00"), QStringLiteral("D12X3:11"), QStringLiteral("ED12X3:00")}));
        QCOMPARE(kolonlar[8].caption, s("Fiyat 1"));
        // FIYAT1 has no remembered width and gets the default of 80, while D12X3 takes the 120
        // passed in under its key.
        QCOMPARE(kolonlar[8].width, 80);
        QCOMPARE(kolonlar[10].width, 120);
        QCOMPARE(kolonlar[11].caption, QStringLiteral("Toptan"));
        QCOMPARE(kolonlar[10].band, QStringLiteral("1"));
        QVERIFY(!KolonDuzeni::kolonlar(x.a, {}, false)[8].visible); // values hidden until band 1 shows
        QString onAyar;
        QStringList anahtarlar;
        // The call gives three results that belong together by position: captions, keys and the
        // starting ticks. With D12X3 in focus the ticks are "01", so the picker opens with that
        // column chosen.
        QCOMPARE(KolonDuzeni::basliklar(x.a, QStringLiteral("D12X3"), &onAyar, &anahtarlar),
                 (QStringList{s("Fiyat 1"), QStringLiteral("Toptan")}));
        QCOMPARE(onAyar, QStringLiteral("01"));
        QCOMPARE(anahtarlar, (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("D12X3")}));
        QCOMPARE(KolonDuzeni::satirMetni(x.a, satirOf(x.a, QStringLiteral("S1"))), s("(S1) Çay Demlik"));
    }

    // Accounts added by the dozen count in the wait window; other kinds add silently. Every
    // definition comes before the one rebuild, so all columns load with their values.
    void kolonlarEkle()
    {
        ORNEK_FIRMA(c);
        Alan x(c);
        QStringList beklemeler;
        x.a.beklemeMetni = [&](const QString& t) { beklemeler << t; };
        x.a.kolonlarEkle(2, {5, 7}, 0, true);
        // The bare "Hazırlanıyor" between the two counts belongs to the single rebuild. It shows
        // the order of the work: both definitions, one rebuild, then both loads.
        QCOMPARE(beklemeler, (QStringList{s("Hazırlanıyor (1/2)"), s("Hazırlanıyor (2/2)"), s("Hazırlanıyor"),
                                          s("Ekleniyor (1/2)"), s("Ekleniyor (2/2)")}));
        beklemeler.clear();
        // Without the last argument the progress texts stay off. These two columns go behind C5
        // and C7, and the accounts' values have to survive this second rebuild, which the check on
        // C5 below confirms.
        x.a.kolonlarEkle(0, {1, 2}, 0);
        QVERIFY(beklemeler.isEmpty());
        QCOMPARE(x.a.kolonlar(), (QStringList{QStringLiteral("C5"), QStringLiteral("C7"), QStringLiteral("FIYAT1"),
                                              QStringLiteral("FIYAT2")}));
        QCOMPARE(hucre(x.a, QStringLiteral("S1"), QStringLiteral("C5")), QStringLiteral("20"));
        QCOMPARE(hucre(x.a, QStringLiteral("S4"), QStringLiteral("FIYAT2")), QStringLiteral("4"));
    }

    // Direction 0 searches from the first row, 1 goes on after the current row and -1 goes back,
    // both wrapping at the ends. The last column is the row the cursor has to stand on afterwards,
    // which without a match is the row it started from.
    void arama_data()
    {
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("yon");
        QTest::addColumn<bool>("bulundu");
        QTest::addColumn<int>("satir");
        // The text "3" finds row 2 through the row number in the hidden ID field, so a clerk can
        // jump to a row by number. Rows 0 and 1 contain no 3 in any searched field.
        QTest::newRow("first row: ID of a row") << 0 << "3" << 0 << true << 2;
        QTest::newRow("hidden STOKID") << 0 << "4" << 0 << true << 2;
        QTest::newRow("lower case a-z folded") << 0 << "bardak" << 0 << true << 0;
        QTest::newRow("küçük ç Çay'ı bulmuyordu") << 0 << s("çay") << 0 << true << 1;
        QTest::newRow("küçük i büyük İ'yi bulmuyordu") << 0 << s("ÇAY DEMLİK") << 0 << true << 1;
        QTest::newRow("büyük Ş küçük ş'yi bulmuyordu") << 0 << s("KAŞIK") << 0 << true << 2;
        QTest::newRow("exact Turkish letters") << 0 << s("Çay") << 0 << true << 1;
        // Folding upper and lower case keeps the two Turkish letter pairs apart: "İ" goes with "i"
        // and "I" with "ı". So "demlık" must not match "Demlik", although "DEMLİK" in an earlier
        // row does.
        QTest::newRow("ı does not find i") << 0 << s("demlık") << 0 << false << 0;
        QTest::newRow("next wraps to the first") << 2 << "S" << 1 << true << 0;
        QTest::newRow("previous wraps to the last") << 0 << "S" << -1 << true << 2;
        QTest::newRow("no match keeps the row") << 1 << "yok" << 1 << false << 1;
        // A price can be found with the point or, in the next row, with the comma as the grid
        // shows it. Both reach S4's 2.5 in row 2.
        QTest::newRow("price cell") << 0 << "2.5" << 0 << true << 2;
        QTest::newRow("fiyat görüldüğü gibi (2,5) bulunmuyordu") << 0 << "2,5" << 0 << true << 2;
        // The hidden yes/no fields are left out of the search. As text they would read "false" and
        // "true", and "al" or "ru" would then match rows where the clerk sees no such letters.
        QTest::newRow("gizli işaret (false) 'al' diye bulunuyordu") << 1 << "al" << 1 << false << 1;
        QTest::newRow("gizli AKTIF (true) 'ru' diye bulunuyordu") << 1 << "ru" << 1 << false << 1;
    }
    void arama()
    {
        QFETCH(int, baslangic);
        QFETCH(QString, metin);
        QFETCH(int, yon);
        QFETCH(bool, bulundu);
        QFETCH(int, satir);
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}});
        // Counts the grid's connection calls as +1 and -1. The sum has to return to 0 in every
        // case, also when nothing is found, because a search that left the grid disconnected would
        // leave it no longer following the data.
        int baglama = 0;
        x.a.gridBaglantisi = [&](bool bagli) { baglama += bagli ? 1 : -1; };
        x.a.rx.moveTo(baslangic);
        QCOMPARE(x.a.ara(metin, yon), bulundu);
        QCOMPARE(x.a.rx.recNo(), satir);
        QCOMPARE(baglama, 0);
    }

    // Each row gives edits in the form code/field/value, a query, and its result in the form
    // sorgu() builds. Several edits are applied in the order written, so a cell can be changed and
    // changed back.
    void kaydetme_data()
    {
        QTest::addColumn<QStringList>("duzeltmeler"); // "kod/alan/değer", "" value clears
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("beklenen");
        // Each kind clears in its own way: a card price becomes 0, a list line keeps its row with
        // -1, and a special price loses its rows. The cell itself is blank in all three cases
        // until it is loaded again.
        QTest::newRow("cleared card cell writes 0") << QStringList{"S1/FIYAT1/"} << "SELECT FIYAT1 FROM stoktanim WHERE ID=1"
                                                    << "0";
        QTest::newRow("card cell 1.234,5") << QStringList{"S4/FIYAT1/1234,5"} << "SELECT FIYAT1 FROM stoktanim WHERE ID=4"
                                           << "1234.5";
        // Just the price changes to -1. The line's discount of 5 has to stay, which is why the
        // line is updated and not deleted.
        QTest::newRow("cleared list cell writes -1, keeps the line")
            << QStringList{"S1/D12X3/"} << "SELECT FIYAT,ISKONTO1 FROM fiyatlistekalem WHERE ID=1" << "-1,5";
        // S4 has no line in sub-list 3, so its stored value is blank. After clear, 7 and clear
        // again the cell equals that blank, and the table keeps its seven lines: no new line with
        // -1 is added.
        QTest::newRow("cleared cell without a line writes nothing")
            << QStringList{"S4/D12X3/", "S4/D12X3/7", "S4/D12X3/"} << "SELECT COUNT(*) FROM fiyatlistekalem" << "7";
        // The new line takes priority 2, the start date and the empty end date from sub-list 3,
        // and its three discounts are -1 for not set. The typed "8,25" arrives as 8.25.
        QTest::newRow("new value in a sub-list inserts the line")
            << QStringList{"S4/D12X3/8,25"}
            << "SELECT FIYATLISTEID,ALTLISTEID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3,ONCELIK,ILKTARIH,SONTARIH FROM fiyatlistekalem "
               "WHERE STOKID=4 AND ALTLISTEID=3"
            << "12,3,8.25,-1,-1,-1,2,2026-01-05 00:00,null";
        // For a list without sub-lists the new line is written with ALTLISTEID 0, the same number
        // that stands behind the X in the key D20X0.
        QTest::newRow("new value in a list without sub-lists")
            << QStringList{"S2/D20X0/3"} << "SELECT ALTLISTEID,FIYAT,ISKONTO3 FROM fiyatlistekalem WHERE FIYATLISTEID=20 AND STOKID=2"
            << "0,3,-1";
        QTest::newRow("list line updated") << QStringList{"S2/D12X3/4"} << "SELECT FIYAT FROM fiyatlistekalem WHERE ID=2" << "4";
        // S4 has two rows for account 5. Both have to go: if just the shown one were deleted, the
        // other price, 4, would appear at the next load.
        QTest::newRow("cleared special price deletes the pair")
            << QStringList{"S4/C5/"} << "SELECT COUNT(*) FROM fiyat WHERE CHID=5 AND STOKID=4" << "0";
        // Just the row that the column shows, ID 1, becomes 9. ID 2 keeps its 4, so an update by
        // account and card alone would fail this check.
        QTest::newRow("special price updates the lowest ID")
            << QStringList{"S4/C5/9"} << "SELECT ID,SATISFIYAT FROM fiyat WHERE CHID=5 ORDER BY ID" << "1,9;2,4;3,20";
        QTest::newRow("new special price") << QStringList{"S2/C5/1,5"}
                                           << "SELECT CHID,SATISFIYAT,ALISFIYAT FROM fiyat WHERE STOKID=2" << "5,1.5,null";
        QTest::newRow("changed and changed back writes nothing")
            << QStringList{"S1/FIYAT1/99", "S1/FIYAT1/10"} << "SELECT FIYAT1 FROM stoktanim WHERE ID=1" << "10";
    }
    // Adds a column of every kind although each row edits one, so a save that wrote to unchanged
    // columns could show up in the queried rows. A successful save also makes the saved values the
    // new stored ones, and the change count goes back to 0.
    void kaydetme()
    {
        QFETCH(QStringList, duzeltmeler);
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}, {1, 12, 3}, {1, 20, 0}, {2, 5, 0}});
        for (const QString& d : duzeltmeler)
            yaz(x.a, d.section(u'/', 0, 0), d.section(u'/', 1, 1), d.section(u'/', 2));
        FiyatKaydedici k(x.a);
        QVERIFY2(k.kaydet(x.a.kolonlar()), qPrintable(k.hata()));
        QCOMPARE(sorgu(c, sql), beklenen);
        QCOMPARE(x.a.degisenSayisi(), 0);
    }

    // A card with several lines or rows in a column: the saved value is the one a fresh work
    // area shows again, and the other rows keep theirs.
    void kaydedilenYenidenGorunur_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<qint64>("no");
        QTest::addColumn<qint64>("alt");
        QTest::addColumn<QString>("sql"); // every row of the pair, by ID
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("list without sub-lists") << 1 << qint64(20) << qint64(0)
                                                << "SELECT FIYAT FROM fiyatlistekalem WHERE FIYATLISTEID=20 AND STOKID=1 ORDER BY ID"
                                                << "1234.5;5";
        QTest::newRow("sub-list") << 1 << qint64(12) << qint64(3)
                                  << "SELECT FIYAT FROM fiyatlistekalem WHERE ALTLISTEID=3 AND STOKID=1 ORDER BY ID"
                                  << "1234.5;16";
        QTest::newRow("account") << 2 << qint64(5) << qint64(0)
                                 << "SELECT SATISFIYAT FROM fiyat WHERE CHID=5 AND STOKID=1 ORDER BY ID" << "1234.5;21";
    }
    void kaydedilenYenidenGorunur()
    {
        QFETCH(int, tip);
        QFETCH(qint64, no);
        QFETCH(qint64, alt);
        QFETCH(QString, sql);
        QFETCH(QString, beklenen);
        ORNEK_FIRMA(c);
        // Adds a second line with 16 in sub-list 3 and a second special price of 21, both for S1.
        // With the two lines already in list 20, each of the three cases then has a shown row and
        // one that must stay as it is.
        QVERIFY(c.exec(s("INSERT INTO fiyatlistekalem (FIYATLISTEID,ALTLISTEID,STOKID,FIYAT,ISKONTO1) VALUES (12,3,1,16,-1)")));
        QVERIFY(c.exec(s("INSERT INTO fiyat (CHID,STOKID,SATISFIYAT,ALISFIYAT) VALUES (5,1,21,1)")));
        const QString anahtar = FiyatKolonu::anahtarOf(tip, no, alt);
        Alan x(c);
        x.ekle({{tip, no, alt}});
        yaz(x.a, QStringLiteral("S1"), anahtar, QStringLiteral("1234,5"));
        FiyatKaydedici k(x.a);
        QVERIFY2(k.kaydet(x.a.kolonlar()), qPrintable(k.hata()));
        QCOMPARE(sorgu(c, sql), beklenen);
        // A second work area reads the database from the start. The first one would show 1234.5
        // even if the save had gone to the wrong row, because its cell still holds the typed
        // value.
        Alan yeni(c);
        yeni.ekle({{tip, no, alt}});
        QCOMPARE(hucre(yeni.a, QStringLiteral("S1"), anahtar), QStringLiteral("1234.5"));
    }

    // The edits are placed so that a card update and a new list line come before the refused
    // delete. Both have to be undone with it, or the database would hold half of the save while
    // the work area still counts three changes.
    void kaydetmeHatasi()
    {
        ORNEK_FIRMA(c);
        QVERIFY(silmeyiReddet(c));
        Alan x(c);
        x.ekle({{0, 1, 0}, {1, 12, 3}, {2, 5, 0}});
        yaz(x.a, QStringLiteral("S1"), QStringLiteral("FIYAT1"), QStringLiteral("11"));
        yaz(x.a, QStringLiteral("S4"), QStringLiteral("D12X3"), QStringLiteral("6"));
        yaz(x.a, QStringLiteral("S4"), QStringLiteral("C5"), QString()); // the last cell: its delete fails
        FiyatKaydedici k(x.a);
        QVERIFY(!k.kaydet(x.a.kolonlar()));
        QVERIFY(k.hata().contains(QStringLiteral("reddedildi")));
        // The numbers are those of the sample data: 10 on the card, seven list lines and three
        // special prices. Any difference would mean that part of the failed save was kept.
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=1")), QStringLiteral("10"));
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM fiyatlistekalem")), QStringLiteral("7"));
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM fiyat")), QStringLiteral("3"));
        QCOMPARE(x.a.degisenSayisi(), 3);
        // Saving only the other columns works and leaves the failed one marked.
        QVERIFY(k.kaydet({QStringLiteral("EFIYAT1"), QStringLiteral("FIYAT1"), QStringLiteral("D12X3")}));
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=1")), QStringLiteral("11"));
        // The two saved cells no longer count, and C5's cleared cell still does. The change state
        // is kept per cell, so a save of some columns must not reset the others.
        QCOMPARE(x.a.degisenSayisi(), 1);
        QCOMPARE(x.a.degisenSayisi(QStringLiteral("C5")), 1);
    }

    // The list, sub-list or account of a changed column deleted by another user since it was
    // loaded: the save fails whole with a message naming it; it wrote lines and prices under a
    // record no one sees and said saved. A column without changes is not asked about.
    void silinmisKolonKaydi_data()
    {
        // Every edit is made on S4 after the deletion has run. An empty expected error means that
        // the save has to succeed although the account is gone, since no cell of its column was
        // changed.
        QTest::addColumn<QString>("sil");
        QTest::addColumn<QString>("kolon"); // the column changed on S4
        QTest::addColumn<QString>("hata");
        QTest::newRow("alt liste silinmiş") << "DELETE FROM fiyataltliste WHERE ID=3" << "D12X3" << s("Toptan Listesi");
        QTest::newRow("liste silinmiş (alt listesi duruyor)") << "DELETE FROM fiyatliste WHERE ID=12" << "D12X3" << s("Toptan Listesi");
        QTest::newRow("alt listesiz liste silinmiş") << "DELETE FROM fiyatliste WHERE ID=20" << "D20X0" << s("Bayi Listesi");
        QTest::newRow("cari silinmiş") << "DELETE FROM chtanim WHERE ID=5" << "C5" << s("Ada Gıda Özel Fiyat Listesi");
        QTest::newRow("değişmeyen kolon sorulmaz") << "DELETE FROM chtanim WHERE ID=5" << "FIYAT1" << QString();
        // The changed cell's card itself deleted: no update that changes nothing, no line or
        // special price under no card.
        for (const char* k : {"FIYAT1", "D12X3", "D20X0", "C5"})
            QTest::addRow("stok kartı silinmiş, %s", k) << "DELETE FROM stoktanim WHERE ID=4" << k
                                                      << s("S4 stok kartı artık yok, değerleri kaydedilemedi");
    }
    // Deletes the record behind a loaded column, or the card itself, then changes one cell and
    // saves. For each deletion the message has to name the missing list, account or card.
    void silinmisKolonKaydi()
    {
        QFETCH(QString, sil);
        QFETCH(QString, kolon);
        QFETCH(QString, hata);
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}, {1, 12, 3}, {1, 20, 0}, {2, 5, 0}});
        QVERIFY(c.exec(sil));
        yaz(x.a, QStringLiteral("S4"), kolon, QStringLiteral("8,5"));
        // Taken after the deletion and before the save, so the comparison below sees the effect of
        // the save alone. It covers new list lines, new special prices and S4's card price in one
        // text.
        const QString once = sorgu(c, s("SELECT (SELECT COUNT(*) FROM fiyatlistekalem),(SELECT COUNT(*) FROM fiyat),"
                                        "(SELECT FIYAT1 FROM stoktanim WHERE ID=4)"));
        FiyatKaydedici k(x.a);
        QCOMPARE(k.kaydet(x.a.kolonlar()), hata.isEmpty());
        if (hata.isEmpty()) {
            QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=4")), QStringLiteral("8.5"));
            return;
        }
        QVERIFY2(k.hata().contains(hata), qPrintable(k.hata()));
        QCOMPARE(sorgu(c, s("SELECT (SELECT COUNT(*) FROM fiyatlistekalem),(SELECT COUNT(*) FROM fiyat),"
                            "(SELECT FIYAT1 FROM stoktanim WHERE ID=4)")), once);
        // The refused cell stays changed, so the clerk's value is still there after the message.
        QCOMPARE(x.a.degisenSayisi(), 1);
    }

    // Groups 0 and 3 give the same four customer types, 2 and 5 give narrower sets, and 9 has no
    // condition at all. The expected text is compared exactly, including the blank in front of
    // "@and".
    void cariTipleri_data()
    {
        QTest::addColumn<int>("grup");
        QTest::addColumn<QString>("satir");
        const QString tum = s(" @and ((ch.CHMUSTERITIP='Alıcı+Satıcı') or (ch.CHMUSTERITIP='Alıcı') or "
                              "(ch.CHMUSTERITIP='Satıcı') or (ch.CHMUSTERITIP='Genel Cari'))");
        QTest::newRow("0") << 0 << tum;
        QTest::newRow("3") << 3 << tum;
        QTest::newRow("2") << 2 << s(" @and ((ch.CHMUSTERITIP='Alıcı+Satıcı') or (ch.CHMUSTERITIP='Satıcı'))");
        QTest::newRow("5") << 5 << s(" @and ((ch.CHMUSTERITIP='Kredi Kartı'))");
        QTest::newRow("9") << 9 << QString();
    }
    void cariTipleri()
    {
        QFETCH(int, grup);
        QFETCH(QString, satir);
        QCOMPARE(cariTipSatiri(grup), satir);
        const QStringList t = fiyatsecCariTanimi(grup, QString(), false);
        // For a group with a condition the picker definition has to contain that line, and for one
        // without it no empty line may be added. The filter on active accounts is there in either
        // case.
        QCOMPARE(t.contains(satir), !satir.isEmpty());
        QVERIFY(t.contains(s(" @and (ch.AKTIF=1)")));
    }

    // The third column is the index of the rounding choice, not a number of decimals: 0 keeps two,
    // 1 three and 2 four. So 3.333 at 90 % is 2.9997, which gives 3.00 with choice 0.
    void yuvarlama_data()
    {
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("yuzde");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<double>("sonuc");
        QTest::newRow("10 x 105 %, 2") << 10.0 << 105.0 << 0 << 10.5;
        QTest::newRow("3.333 x 90 %, 2") << 3.333 << 90.0 << 0 << 3.0;
        QTest::newRow("100 % rounds to 3") << 1.23456 << 100.0 << 1 << 1.235;
        // An exact half goes to the even neighbour: 0.00125 becomes 0.0012 and 0.125 becomes 0.12.
        // Prices typed into a cell are rounded half up instead, so the two ways must not be
        // merged.
        QTest::newRow("half to even, 4") << 0.00125 << 100.0 << 2 << 0.0012;
        QTest::newRow("half to even, 2") << 0.125 << 100.0 << 0 << 0.12;
        QTest::newRow("p 0") << 7.5 << 0.0 << 0 << 0.0;
    }
    void yuvarlama()
    {
        QFETCH(double, deger);
        QFETCH(double, yuzde);
        QFETCH(int, ondalik);
        QFETCH(double, sonuc);
        QCOMPARE(FiyatCalismaAlani::yuvarla(deger * yuzde * 0.01, ondalik), sonuc);
    }

    // Marks and bulk edits on the card price (S2 0, S1 10, S4 2.5) with S4 blanked first.
    void topluIslemler_data()
    {
        // The IDs are row numbers: 1 is S2, 2 is S1 and 3 is S4. Fewer than two selected rows mean
        // the whole table, because a grid nearly always has one current row, which is not meant as
        // a choice.
        QTest::addColumn<QList<qint64>>("secili"); // row IDs selected in the grid
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("beklenen");      // S2,S1,S4
        QTest::newRow("one selected: every row, blanks stay") << QList<qint64>{2} << "yuzde 105" << "0,10.5,";
        // S1 goes from 10 to 5. S4 is selected too, but its cell was blanked and a percentage of
        // nothing stays blank. S2 lies outside the selection.
        QTest::newRow("two selected: exactly those") << QList<qint64>{2, 3} << "yuzde 50" << "0,5,";
        QTest::newRow("write fills blanks") << QList<qint64>{} << "yaz 4.25" << "4.25,4.25,4.25";
        QTest::newRow("clear on two rows") << QList<qint64>{1, 2} << "sil" << ",,";
    }
    void topluIslemler()
    {
        QFETCH(QList<qint64>, secili);
        QFETCH(QString, islem);
        QFETCH(QString, beklenen);
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}});
        yaz(x.a, QStringLiteral("S4"), QStringLiteral("FIYAT1"), QString());
        // The bulk operations take no row list of their own. They work on the marks set here, so
        // this call has to come before each of them, also when the selection is empty and every
        // row is meant.
        x.a.seciliSatirlariIsaretle(secili);
        const QString k = QStringLiteral("FIYAT1");
        // The number after the operation's name, a percentage or a price. "sil" has none, and its
        // branch does not use the value.
        const double v = islem.section(u' ', 1).toDouble();
        if (islem.startsWith(QLatin1String("yuzde")))
            x.a.yuzdeUygula(k, 0, v);
        else if (islem.startsWith(QLatin1String("yaz")))
            x.a.degerYaz(k, v);
        else
            x.a.degerSil(k);
        QStringList d;
        for (const char* kod : {"S2", "S1", "S4"})
            d << hucre(x.a, QLatin1String(kod), k);
        QCOMPARE(d.join(u','), beklenen);
    }

    // Copying D20X0 (S2 blank, S1 6, S4 4) into the card price (S2 0, S1 10, S4 blanked).
    void kopyalama_data()
    {
        // The two switches decide about blanks: the first skips a blank source cell, the second
        // leaves a blank target blank. S2 is the row with a blank source and S4 the one with a
        // blank target.
        QTest::addColumn<double>("yuzde");
        QTest::addColumn<bool>("bosKaynakAlma");
        QTest::addColumn<bool>("bosHedefeYazma");
        QTest::addColumn<QString>("beklenen");
        // S2 keeps its 0 because its source is blank, S1 takes 6, and S4 stays blank although the
        // source has 4. With the first switch off, S2's blank is copied over the 0, and with the
        // second off, S4 takes the 4.
        QTest::newRow("defaults") << 100.0 << true << true << "0,6,";
        QTest::newRow("blank source blanks the target") << 100.0 << false << true << ",6,";
        QTest::newRow("blank targets filled") << 100.0 << true << false << "0,6,4";
        // 95 % of 6 is 5.7 and of 4 is 3.8. The percentage is the share that remains, not the
        // reduction.
        QTest::newRow("5 % below") << 95.0 << true << false << "0,5.7,3.8";
    }
    void kopyalama()
    {
        QFETCH(double, yuzde);
        QFETCH(bool, bosKaynakAlma);
        QFETCH(bool, bosHedefeYazma);
        QFETCH(QString, beklenen);
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}, {1, 20, 0}});
        yaz(x.a, QStringLiteral("S4"), QStringLiteral("FIYAT1"), QString());
        x.a.seciliSatirlariIsaretle({});
        x.a.listelerArasiKopyala(QStringLiteral("D20X0"), {QStringLiteral("FIYAT1")}, yuzde, 0, bosKaynakAlma, bosHedefeYazma);
        QStringList d;
        for (const char* kod : {"S2", "S1", "S4"})
            d << hucre(x.a, QLatin1String(kod), QStringLiteral("FIYAT1"));
        QCOMPARE(d.join(u','), beklenen);
    }

    // The source is also one of the targets and stands first in the list. It still has to be
    // written last, because the other targets read from it.
    void kaynakSonKopyalanir()
    {
        ORNEK_FIRMA(c);
        Alan x(c);
        x.ekle({{0, 1, 0}, {0, 2, 0}});
        x.a.seciliSatirlariIsaretle({1, 3}); // S2 and S4 only
        x.a.listelerArasiKopyala(QStringLiteral("FIYAT1"), {QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2")}, 50, 0, true, true);
        QStringList d;
        for (const char* kod : {"S2", "S1", "S4"})
            d << hucre(x.a, QLatin1String(kod), QStringLiteral("FIYAT1")) + u'/' + hucre(x.a, QLatin1String(kod), QStringLiteral("FIYAT2"));
        // S4 has 2.5 and both columns end at 1.25. Had FIYAT1 been halved first, FIYAT2 would have
        // received half of 1.25, rounded to 0.62. S1 is not marked and keeps 10 and 1.
        QCOMPARE(d.join(u','), QStringLiteral("0/0,10/1,1.25/1.25")); // FIYAT2 took the old values
    }

    void sablonSatirlari_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QString>("kolonlar");
        // The expected text lists kind, number and sub-number of each column. The width behind the
        // slash plays no part in reading, and FSMINFIYAT comes back as number 9 of kind 0.
        QTest::newRow("every kind") << QStringList{"KOLON=FIYAT1/80", "KOLON=D12X3/95", "KOLON=C5/80", "KOLON=FSMINFIYAT/70"}
                                    << "0:1:0 1:12:3 2:5:0 0:9:0";
        // Nine lines are passed over: another section or name, a card price that does not exist,
        // keys with a missing or wrong number, and an empty line. The last one is taken although a
        // second "=" follows in the width, so just the part up to the slash has to be a valid key.
        QTest::newRow("others skipped") << QStringList{"[ayar]", "BASKA=FIYAT1/80", "KOLON=FIYAT9/80", "KOLON=Dx3/80",
                                                       "KOLON=D12/80", "KOLON=C-5/80", "KOLON=C5X/80", "", "KOLON=D1X0/1=2"}
                                        << "1:1:0";
    }
    void sablonSatirlari()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(QString, kolonlar);
        QStringList l;
        for (const SablonKolonu& k : SablonDosyasi::oku(satirlar))
            l << QStringLiteral("%1:%2:%3").arg(k.tip).arg(k.no).arg(k.alt);
        QCOMPARE(l.join(u' '), kolonlar);
    }

    // Writes a template under a name with a Turkish letter, checks its bytes and opens it in a
    // work area that already has another column. C5 has to be gone afterwards, because opening a
    // template replaces the columns.
    void sablonDosyasi()
    {
        ORNEK_FIRMA(c);
        QTemporaryDir d;
        const QString dosya = d.filePath(s("şablon.000"));
        QVERIFY(SablonDosyasi::kaydet(dosya, SablonDosyasi::satirlar({{QStringLiteral("FIYAT1"), 80}, {QStringLiteral("D12X3"), 95}})));
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("KOLON=FIYAT1/80\r\nKOLON=D12X3/95"));
        f.close();
        QStringList satirlar;
        QVERIFY(SablonDosyasi::satirlariOku(dosya, &satirlar));
        // Both lines are well formed, so oku() accepts them. It is ac() that has to leave out the
        // missing account and load FIYAT1 once.
        satirlar << QStringLiteral("KOLON=C99/80") << QStringLiteral("KOLON=FIYAT1/80"); // a deleted account, a repeat
        Alan x(c);
        x.ekle({{2, 5, 0}});
        SablonDosyasi::ac(x.a, satirlar);
        QCOMPARE(x.a.kolonlar(), (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("D12X3")}));
        QCOMPARE(hucre(x.a, QStringLiteral("S1"), QStringLiteral("D12X3")), QStringLiteral("15"));
        QVERIFY(!SablonDosyasi::satirlariOku(d.filePath(QStringLiteral("yok.000")), &satirlar));
    }

    // Qt Test calls this before every test and every data row. In scripted mode the dialogs take
    // queued answers and do not wait for a person. Clearing drops answers and history that an
    // earlier test left behind, for example after it failed halfway.
    void init()
    {
        seam().setScripted(true);
        seam().clear();
    }

    // "Bu Şablonu Kaydet" writes the value columns in grid order and remembers the file; "Kayıtlı
    // Şablon Aç" asks first when values are unsaved ("Hayır" keeps everything), then rebuilds the
    // columns with fresh values and fitted widths. Cancelled dialogs change nothing.
    void pencereSablon()
    {
        // Follows a template through the window: a cancelled save, a save, a failed save, a
        // refused opening and a real one. Each step checks the state that the one before it left.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.ikiKolonEkle();
        QTemporaryDir d;
        const QString dosya = d.filePath(s("şablon"));
        const int logOnce = int(p.log().size());
        seam().queueResult(0, {}, {}, QStringLiteral("dosyakaydet"));
        p.w->sablonKaydet();
        QCOMPARE(p.log().size(), logOnce);
        QCOMPARE(seam().last().text, eklentiKlasoru());
        QCOMPARE(seam().last().details, QStringList{s("Fiyat Kontrol Şablon Dosyası|*.000")});
        seam().queueResult(1, dosya, {}, QStringLiteral("dosyakaydet"));
        p.w->sablonKaydet();
        // The chosen name has no ending and gets ".000" added. The window remembers the full name,
        // and the next save dialog proposes its file name.
        QCOMPARE(p.w->sablonDosyasi(), dosya + QStringLiteral(".000"));
        QCOMPARE(p.log().mid(logOnce), (QStringList{dosya + s(".000 şablon dosyası kaydediliyor"), s("Tamamlandı")}));
        QFile f(dosya + QStringLiteral(".000"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> satirlar = f.readAll().split('\n');
        // Two lines that both end in CR LF give three parts when split at LF, the last of them
        // empty. Each line keeps its CR, which the next check looks for.
        QCOMPARE(satirlar.size(), 3);
        QVERIFY(satirlar[0].startsWith("KOLON=FIYAT1/") && satirlar[0].endsWith('\r'));
        QVERIFY(satirlar[1].startsWith("KOLON=D12X3/"));
        seam().queueResult(0, {}, {}, QStringLiteral("dosyakaydet"));
        p.w->sablonKaydet(); // the next save proposes the last file in the data folder
        QCOMPARE(seam().last().text, QDir(eklentiKlasoru()).filePath(s("şablon.000")));
        // A file that cannot be written (its folder is missing): the failure is told and the
        // last template stays the one written.
        const QString yazilamaz = d.filePath(s("yok/şablon2"));
        seam().clear();
        seam().queueResult(1, yazilamaz, {}, QStringLiteral("dosyakaydet"));
        p.w->sablonKaydet();
        QCOMPARE(turler(QStringLiteral("hata")), QStringList{yazilamaz + s(".000 şablon dosyası kaydedilemedi")});
        QCOMPARE(p.w->sablonDosyasi(), dosya + QStringLiteral(".000"));

        // A changed value: "Hayır" keeps the work area; "Evet" opens the template afresh.
        QVERIFY(p.yaz(1, QStringLiteral("FIYAT1"), QStringLiteral("99")));
        seam().clear();
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        p.w->sablonAc();
        QCOMPARE(turler(QStringLiteral("onay")),
                 QStringList{s("1 Kaydedilmemiş Değer Var. Devam Ederseniz Bu Değişiklikler Kaybolacak. Emin misiniz?")});
        // After "Hayır" the file dialog must not come up at all. The question about unsaved values
        // stands before the choice of a file.
        QVERIFY(turler(QStringLiteral("dosyaac")).isEmpty());
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT1")), QStringLiteral("99"));
        p.sec(2, {{0}}); // a third column that the template does not name
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        seam().queueResult(1, dosya + QStringLiteral(".000"), {}, QStringLiteral("dosyaac"));
        p.w->sablonAc();
        // The template names two columns, so the account column added just before is removed. The
        // values come from the database again: S1 shows 10 and not the 99 typed earlier.
        QCOMPARE(p.w->alan().kolonlar(), (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("D12X3")}));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT1")), QStringLiteral("10"));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("D12X3")), QStringLiteral("15"));
        QCOMPARE(p.w->alan().degisenSayisi(), 0);
        QVERIFY(p.log().contains(dosya + s(".000 şablonu yükleniyor")));
        QCOMPARE(p.log().last(), s("Tamamlandı"));
        QVERIFY(p.w->band1Gorunur());
        QCOMPARE(p.gorunenKolonlar().mid(5), (QStringList{s("Fiyat 1"), s("Toptan")}));
        // From column 8 on, values and hidden stored values take turns, so a step of 2 visits the
        // visible ones. With short captions the fitted width stays within 100 pixels.
        for (int m = 8; m < p.w->model->columnCount(); m += 2)
            QVERIFY(p.w->cgridview->columnWidth(m) <= 100);
        seam().queueResult(0, {}, {}, QStringLiteral("dosyaac"));
        p.w->sablonAc();
        QCOMPARE(p.w->alan().kolonlar().size(), 2);
    }

    // "Excel'e Gönder" passes the visible columns with their captions and the title, and shows
    // the failure; the real export's sheet holds them. "Excel'den Doldur" fills the chosen column
    // from the sheet keyed by stock code with the chosen rounding, and cancelling any of its
    // three questions fills nothing.
    void pencereExcel()
    {
        // Covers the export with a replaced hook, the real export read back from its file, and
        // then the import with its cancelled and completed runs.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("110000000"));
        QStringList alanlar, basliklar;
        QString baslik;
        // The replaced hook keeps what it is given and reports failure, so one call checks both
        // the arguments and the error message. The stored-value columns must not be among the
        // fields, because they are hidden.
        p.w->excelegonder = [&](db::Dataset* veri, const QStringList& a, const QStringList& b, const QString& t) {
            alanlar = a;
            basliklar = b;
            baslik = t;
            return veri == &p.w->alan().rx && false;
        };
        seam().clear();
        p.w->exceleGonder();
        QCOMPARE(alanlar, (QStringList{"STOKKOD", "STOKISIM", "OZELKOD1", "OZELKOD2", "OZELKOD3", "FIYAT1", "FIYAT2"}));
        QCOMPARE(basliklar, (QStringList{s("Stok Kod"), s("Stok İsim"), s("Özel Kod 1"), s("Özel Kod 2"), s("Özel Kod 3"),
                                         s("Fiyat 1"), s("Fiyat 2")}));
        QCOMPARE(baslik, s("Fiyat Liste Şablonu"));
        QCOMPARE(turler(QStringLiteral("hata")), QStringList{s("Excel ile haberleşme hatası")});

        QTemporaryDir ev;
        // The real export picks its own folder below the home directory. Home and configuration
        // point to a temporary folder during the call and are set back right after it, so the run
        // leaves no file in the user's documents.
        QDir(ev.path()).mkpath(QStringLiteral("Documents"));
        const QByteArray eskiEv = qgetenv("HOME"), eskiAyar = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", ev.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", ev.filePath(QStringLiteral(".config")).toUtf8());
        p.w->excelegonder = nullptr;
        seam().clear();
        p.w->exceleGonder();
        qputenv("HOME", eskiEv);
        qputenv("XDG_CONFIG_HOME", eskiAyar);
        const QStringList disari = turler(QStringLiteral("excel"));
        QCOMPARE(disari.size(), 1);
        QVERIFY2(disari[0].startsWith(ev.path()), qPrintable(disari[0]));
        // Reading the sheet back needs a helper program. Where it is missing the content checks
        // are left out, unless the run is set to require such programs, in which case the attempt
        // is made anyway.
        if (!testsupport::xlsxReaderMissing() || testsupport::helperProgramsRequired()) {
            const QJsonObject sayfa = testsupport::readXlsxBack(disari[0]);
            const auto hucreMetni = [&](const char* a) { return testsupport::xlsxCell(sayfa, a).value("v").toVariant().toString(); };
            // The sheet has the title in row 1, the captions in row 2 and the first card, S2, in
            // row 3. F and G are the sixth and seventh visible columns, the two prices.
            QCOMPARE(hucreMetni("A1"), s("Fiyat Liste Şablonu"));
            QCOMPARE((QStringList{hucreMetni("A2"), hucreMetni("F2"), hucreMetni("G2")}),
                     (QStringList{s("Stok Kod"), s("Fiyat 1"), s("Fiyat 2")}));
            QCOMPARE(hucreMetni("A3"), QStringLiteral("S2"));
        }

        // The import: S1 12,5 then 12,456 (the later wins), S2 0, -3 and "-4 TL" (each skipped,
        // not counted and named in the box), an empty A6 stops and S4 after it is named unread.
        const QString sayfaDosyasi = ev.filePath(QStringLiteral("fiyatlar.xlsx"));
        {
            dbu::XlsxWriter w(sayfaDosyasi);
            const QList<QPair<QString, QVariant>> satirlar{{"S1", 12.5}, {"S2", 0}, {"S2", -3.0}, {"S2", s("-4 TL")}, {"S1", 12.456}, {"", ""}, {"S4", 9}};
            for (int r = 0; r < satirlar.size(); ++r) {
                w.write(r, 0, satirlar[r].first, dbu::XlsxWriter::Style::Data);
                w.write(r, 1, satirlar[r].second, dbu::XlsxWriter::Style::Data);
            }
            QString hata;
            QVERIFY2(w.close(&hata), qPrintable(hata));
        }
        const QString once = hucre(p.w->alan(), QStringLiteral("S4"), QStringLiteral("FIYAT2"));
        // The list gives the answers in the order of the three questions: target column, file,
        // rounding. -1 cancels a choice and 0 cancels the file dialog. A shorter list means that
        // the later questions must not come up, so no answers are queued for them.
        const auto doldur = [&](const QList<int>& cevaplar) {
            seam().clear();
            seam().queueResult(cevaplar[0] < 0 ? scm::kRed : scm::kKabul, {}, {cevaplar[0]}, QStringLiteral("teklisecim"));
            if (cevaplar.size() > 1)
                seam().queueResult(cevaplar[1], sayfaDosyasi, {}, QStringLiteral("dosyaac"));
            if (cevaplar.size() > 2)
                seam().queueResult(cevaplar[2] < 0 ? scm::kRed : scm::kKabul, {}, {cevaplar[2]}, QStringLiteral("teklisecim"));
            p.w->exceldenDoldur();
        };
        for (const QList<int>& iptal : QList<QList<int>>{{-1}, {1, 0}, {1, 1, -1}}) {
            doldur(iptal);
            QCOMPARE(p.w->alan().degisenSayisi(), 0);
        }
        // The seam is cleared at the start of every run, so this looks at the last one, {1, 1,
        // -1}. Both choices were shown there: the column, and the rounding that was then
        // cancelled.
        QCOMPARE(turler(QStringLiteral("teklisecim")).size(), 2);
        // Column 1 is FIYAT2 and rounding 0 keeps two decimals. S1 is filled with 12.5 first and
        // then with 12.456, so the later row wins and the cell ends at 12.46.
        doldur({1, 1, 0});
        QCOMPARE(turler(QStringLiteral("teklisecim")),
                 (QStringList{s("Fiyat 1\nFiyat 2"), s(",0.00 Yuvarlama\n,0.000 Yuvarlama\n,0.0000 Yuvarlama")}));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT2")), QStringLiteral("12.46"));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S2"), QStringLiteral("FIYAT2")), QStringLiteral("2"));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S4"), QStringLiteral("FIYAT2")), once);
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        // The first number counts sheet rows taken, not different cards: S1's two rows give 2
        // although one cell changed. The total of 6 leaves out the empty row 6. Rows 2, 3 and 4
        // are refused and row 7 is not read, which makes the 4 not taken.
        QCOMPARE(turler(QStringLiteral("bilgi")),
                 QStringList{s("2 Stok Kartı için Değerler Dolduruldu\n\n6 satırdan 4 satır alınmadı:\n"
                               "Satır 2: S2 için 0 sıfırdan büyük değil\nSatır 3: S2 için -3 sıfırdan büyük değil\n"
                               "Satır 4: S2 için -4 TL sıfırdan büyük değil\n"
                               "Satır 7: boş satırdan sonra geldiği için okunmadı")});
        QVERIFY(p.log().contains(s("2 Stok Kartı için Değerler Excel'den Dolduruldu")));
    }

    // "Excel'den Doldur" names every sheet row it did not take, in the box and in the log, and a
    // refused row leaves its cell as it was; the one value taken is saved through the window.
    void pencereExceldenAlinmayanlar()
    {
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("100000000"));
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("fiyat.xlsx"));
        {
            dbu::XlsxWriter w(dosya);
            // Sheet row 2 is the one that is taken: the text "12.5" is read with a point. Row 1 is
            // a heading and its code matches no card, rows 3 and 4 hold the Turkish number form as
            // text, S3 is inactive and so not in the work area, and row 6 is negative.
            const QList<QPair<QString, QVariant>> satirlar{
                {s("Stok Kod"), s("Fiyat")}, {"S1", s("12.5")}, {"S2", s("1.234,50")},
                {"S4", s("12.345.678,90")},  {"S3", 5},         {"S2", -3.0}};
            for (int r = 0; r < satirlar.size(); ++r) {
                w.write(r, 0, satirlar[r].first, dbu::XlsxWriter::Style::Data);
                w.write(r, 1, satirlar[r].second, dbu::XlsxWriter::Style::Data);
            }
            QString hata;
            QVERIFY2(w.close(&hata), qPrintable(hata));
        }
        seam().clear();
        // The answers are the target column, the file and the rounding, in the order
        // exceldenDoldur() asks for them.
        seam().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        seam().queueResult(1, dosya, {}, QStringLiteral("dosyaac"));
        seam().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        p.w->exceldenDoldur();
        const QStringList alinmayanlar{s("Satır 1: Stok Kod kodu bulunamadı"),
                                       s("Satır 3: S2 için '1.234,50' sayı olarak okunamadı"),
                                       s("Satır 4: S4 için '12.345.678,90' sayı olarak okunamadı"),
                                       s("Satır 5: S3 kodu bulunamadı"), s("Satır 6: S2 için -3 sıfırdan büyük değil")};
        QCOMPARE(turler(QStringLiteral("bilgi")),
                 QStringList{s("1 Stok Kartı için Değerler Dolduruldu\n\n6 satırdan 5 satır alınmadı:\n")
                             + alinmayanlar.join(u'\n')});
        // The last seven log lines are the count, the five refused rows in sheet order, and
        // "Tamamlandı". The box and the log name the same rows with the same words.
        QCOMPARE(p.log().mid(p.log().size() - 7),
                 QStringList{s("1 Stok Kartı için Değerler Excel'den Dolduruldu")} + alinmayanlar + QStringList{s("Tamamlandı")});
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT1")), QStringLiteral("12.5"));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S4"), QStringLiteral("FIYAT1")), QStringLiteral("2.5"));
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->kaydet();
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=1")), QStringLiteral("12.5"));
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=4")), QStringLiteral("2.5"));
    }

    // A long walk through the window: adding columns of every kind, the status fields, cell
    // styles, the menu, and the question before closing or starting afresh. Later steps rely on
    // the columns and the edit made earlier.
    void pencereKolonEkleme()
    {
        ORNEK_FIRMA(c);
        Pencere p(c);
        QCOMPARE(p.log(), (QStringList{s("Eklenti Başlatılıyor"), s("Tamamlandı")}));
        QVERIFY(p.w->isMaximized());
        QCOMPARE(p.gorunenKolonlar(), (QStringList{s("Stok Kod"), s("Stok İsim"), s("Özel Kod 1"), s("Özel Kod 2"), s("Özel Kod 3")}));
        QVERIFY(!p.w->band1Gorunur());

        p.kartFiyatiEkle(QStringLiteral("000000000")); // nothing ticked: no column, band 1 shown
        QVERIFY(p.w->alan().kolonlar().isEmpty());
        QVERIFY(p.w->band1Gorunur());
        QCOMPARE(p.log().last(), s("Tamamlandı"));

        p.kartFiyatiEkle(QStringLiteral("100000000"));
        QVERIFY(p.yaz(1, QStringLiteral("FIYAT1"), QStringLiteral("12,5")));
        QVERIFY(!p.yaz(1, QStringLiteral("FIYAT1"), QStringLiteral("on iki"))); // refused, with a message
        QCOMPARE(seam().last().kind, QStringLiteral("hata"));
        // Adding FIYAT1 a second time is logged and leaves the column alone, so the typed 12.5 is
        // still there. A reload would have put 10 back.
        p.kartFiyatiEkle(QStringLiteral("100000000"));
        QVERIFY(p.log().contains(s("Fiyat 1 yüklenmiyor, Çalışma Alanında Var")));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT1")), QStringLiteral("12.5"));

        p.sec(1, {{0}, {}}); // list 12 has sub-lists: cancelling the sub-list adds nothing
        QCOMPARE(p.w->alan().kolonlar(), QStringList{QStringLiteral("FIYAT1")});
        p.sec(1, {{0}, {0}}); // its first sub-list (3)
        p.sec(1, {{1}});      // list 20, no sub-lists
        p.sec(2, {{0, 1}});   // accounts 5 and 7
        // The columns stand in the order they were added, not sorted by kind. Two accounts chosen
        // in one picker become two columns.
        QCOMPARE(p.w->alan().kolonlar(), (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("D12X3"), QStringLiteral("D20X0"),
                                                      QStringLiteral("C5"), QStringLiteral("C7")}));
        QCOMPARE(p.gorunenKolonlar().mid(5), (QStringList{s("Fiyat 1"), s("Toptan"), s("Bayi"), s("Ada Gıda"), s("Bora Ltd")}));
        for (int m = 8; m < p.w->model->columnCount(); m += 2)
            QVERIFY(p.w->cgridview->columnWidth(m) <= 100);

        // Status and cell styles on the changed card price of S1 (row 1).
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 8));
        p.w->durumGoster();
        QCOMPARE(p.w->seciliStok->text(), s("S1 Çay Demlik"));
        QCOMPARE(p.w->seciliListe->text(), s("Stok Kartı Standart Fiyat 1 Değeri"));
        // The status field shows the stored 10, the value from before the edit, while the cell
        // itself holds 12.5.
        QCOMPARE(p.w->degistirilmemisFiyat->text(), QStringLiteral("10"));
        // A changed value is marked with a red background and bold type, and a stored-value cell
        // is italic. The same column in row 0 is unchanged and must not be bold, so the style
        // depends on the cell and not on the column.
        QCOMPARE(p.w->model->data(p.w->model->index(1, 8), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
        QVERIFY(p.w->model->data(p.w->model->index(1, 8), Qt::FontRole).value<QFont>().bold());
        QVERIFY(p.w->model->data(p.w->model->index(0, 9), Qt::FontRole).value<QFont>().italic());
        QVERIFY(!p.w->model->data(p.w->model->index(0, 8), Qt::FontRole).value<QFont>().bold());
        p.w->cgridview->setCurrentIndex(p.w->model->index(0, 10)); // S2 in the sub-list: no line
        QCOMPARE(p.w->degistirilmemisFiyat->text(), s("Belirtilmemiş"));
        p.w->cgridview->setCurrentIndex(p.w->model->index(0, 3));
        // On a fixed column such as the stock name there is no price list to describe, so the text
        // of the column visited before has to be removed.
        QVERIFY(p.w->seciliListe->text().isEmpty());

        // The menu: price-column items only with a price column.
        QStringList gorunen;
        for (QAction* a : p.w->baglamMenusu()->actions())
            if (a->isVisible() && !a->isSeparator())
                gorunen << a->text();
        QCOMPARE(gorunen.size(), 15);
        QCOMPARE(gorunen.first(), s("Fiyat Listesi Ekle"));
        QCOMPARE(p.w->baglamMenusu()->defaultAction()->text(), s("Fiyat Listesi Ekle"));

        // The close guard: one change; "Hayır" keeps the window.
        QVERIFY(p.yaz(2, QStringLiteral("C5"), QString()));
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QVERIFY(!p.w->close());
        // Two changes are counted: the 12.5 typed into S1's card price earlier and the special
        // price of S4 that was just cleared. Clearing counts as a change like any other.
        QCOMPARE(seam().last().text, s("2 Kaydedilmemiş Değer Var. Kapatırsanız Bu Değişiklikler Kaybolacak. Emin misiniz?"));
        QVERIFY(p.w);
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay")); // the new work area asks as well
        p.w->yeniCalismaAlani();
        QCOMPARE(p.w->alan().kolonlar().size(), 5);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->yeniCalismaAlani();
        QVERIFY(p.w->alan().kolonlar().isEmpty());
        QVERIFY(!p.w->band1Gorunur());
        // After the new work area no price column is left, so the second menu entry is hidden
        // again.
        QCOMPARE(p.w->baglamMenusu()->actions().at(1)->isVisible(), false);
    }


    // A read that fails (a table the user may not read, a lost connection) is told with the
    // database's error and adds nothing: a column no longer came in with every price blank, a
    // list with sub-lists no longer came in whole, and the window no longer opened empty without
    // a word. Columns come from a template (the pickers read the same tables) or "Liste Ekle".
    void okumaHatasi_data()
    {
        // The first column is the table that is made unreadable. An empty second column means that
        // no template is used: for "fiyataltliste" the list is picked by hand, and for "stoktanim"
        // the window itself has to report the error while it opens.
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("kolon"); // a template line's key, or empty for "Liste Ekle" of L12
        QTest::addColumn<QString>("hata");
        QTest::newRow("özel fiyatlar boş geliyordu") << "fiyat" << "C5" << s("Ada Gıda Özel Fiyat Listesi");
        QTest::newRow("cari okunamayınca hiçbir şey söylenmiyordu") << "chtanim" << "C5" << QString();
        QTest::newRow("liste kalemleri boş geliyordu") << "fiyatlistekalem" << "D20X0" << s("Bayi Listesi");
        QTest::newRow("alt listeli liste bütün olarak ekleniyordu") << "fiyataltliste" << QString() << QString();
        QTest::newRow("stok kartları okunmadan pencere boş açılıyordu") << "stoktanim" << QString() << QString();
    }
    void okumaHatasi()
    {
        QFETCH(QString, tablo);
        QFETCH(QString, kolon);
        QFETCH(QString, hata);
        ORNEK_FIRMA(c);
        // The cards are read while Pencere is being built, so their table has to be renamed before
        // that. The other tables are renamed later, once the window stands and has its three rows.
        const bool kartlar = tablo == QLatin1String("stoktanim");
        // Renaming makes each read of the table fail with an error that contains its name, on
        // either engine. The check at the end looks for that name in the message.
        const QString yeniAd = QStringLiteral("ALTER TABLE %1 RENAME TO %1_eski").arg(tablo);
        // The message must not sit under the wait window, which stays on top: an answer queued
        // for a dialog that never comes makes the seam call back when the message shows.
        bool beklemeAcik = false;
        seam().setMismatchHandler([&](const QString&) {
            for (QWidget* w : QApplication::allWidgets())
                beklemeAcik = beklemeAcik || (w->objectName() == QLatin1String("Tbeklemefrm") && w->isVisible());
        });
        // The handler holds references to local variables, and a failing QVERIFY leaves the method
        // at once. The guard is declared after them and so removes the handler first, whichever
        // way the method ends.
        const auto sonra = qScopeGuard([] { seam().setMismatchHandler({}); });
        const auto mesajaKadar = [] { seam().queueResult(0, {}, {}, QStringLiteral("hiç gelmeyen")); };
        if (kartlar) {
            QVERIFY(c.exec(yeniAd));
            mesajaKadar();
        }
        Pencere p(c);
        if (!kartlar) {
            QCOMPARE(p.w->alan().rx.recordCount(), 3);
            QTemporaryDir d;
            const QString dosya = d.filePath(QStringLiteral("t.000"));
            // FIYAT2 stands in front of the column that cannot be read. The template has to bring
            // in the readable one and leave out the other, so one failure does not stop the rest.
            QVERIFY(SablonDosyasi::kaydet(dosya, {QStringLiteral("KOLON=FIYAT2/80"), QStringLiteral("KOLON=") + kolon + QStringLiteral("/80")}));
            QVERIFY(c.exec(yeniAd));
            seam().clear();
            if (kolon.isEmpty()) {
                // Just the list itself is answered. When its sub-lists cannot be read, the window
                // does not know whether to ask for one, and it has to add no column at all.
                p.sec(1, {{0}});
                QVERIFY(p.w->alan().kolonlar().isEmpty());
            } else {
                seam().queueResult(1, dosya, {}, QStringLiteral("dosyaac"));
                mesajaKadar();
                p.w->sablonAc();
                QCOMPARE(p.w->alan().kolonlar(), QStringList{QStringLiteral("FIYAT2")});
            }
        }
        const QStringList hatalar = turler(QStringLiteral("hata"));
        // Exactly one message: none would hide the failure, and a second would mean that the same
        // failed read was reported twice.
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar.first().contains(hata) && hatalar.first().contains(tablo, Qt::CaseInsensitive), qPrintable(hatalar.first()));
        QVERIFY(!beklemeAcik);
    }

    void pencereKaydetme()
    {
        // Goes from the save without columns through a refused, a successful and a failed save to
        // a save of chosen columns. The change count is checked after each step, since it decides
        // what the next save writes.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.w->kaydet();
        QCOMPARE(turler(QStringLiteral("hata")), QStringList{s("Çalışma Alanında Kaydedilecek Liste Yok")});
        p.kartFiyatiEkle(QStringLiteral("100000000"));
        p.sec(2, {{0}});
        QVERIFY(p.yaz(0, QStringLiteral("FIYAT1"), QStringLiteral("1.234,50")));
        QVERIFY(p.yaz(2, QStringLiteral("C5"), QString()));
        // "Hayır" leaves both edits in place and writes nothing. The seam is then cleared, so that
        // the messages checked next come from the second attempt alone.
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        p.w->kaydet();
        QCOMPARE(p.w->alan().degisenSayisi(), 2);
        seam().clear();
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->kaydet();
        QCOMPARE(turler(QStringLiteral("bilgi2")), QStringList{s("Seçili Fiyat Listeleri Güncellendi")});
        QCOMPARE(p.w->alan().degisenSayisi(), 0);
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=2")), QStringLiteral("1234.5"));
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM fiyat WHERE CHID=5 AND STOKID=4")), QStringLiteral("0"));

        // A failure: nothing stays, the error shows (not under the wait window, which stays on
        // top: a sentinel answer makes the seam call back when it shows), no success message,
        // the cells stay changed.
        QVERIFY(silmeyiReddet(c));
        QVERIFY(p.yaz(0, QStringLiteral("FIYAT1"), QStringLiteral("7")));
        // S1 still has its special price of 20, so clearing it needs the delete that the trigger
        // refuses. The card price 7 goes through alone, which lets the later save of FIYAT1
        // succeed.
        QVERIFY(p.yaz(1, QStringLiteral("C5"), QString()));
        seam().clear();
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        seam().queueResult(0, {}, {}, QStringLiteral("hiç gelmeyen"));
        bool beklemeAcik = false, gosterildi = false;
        seam().setMismatchHandler([&](const QString&) {
            gosterildi = true;
            for (QWidget* w : QApplication::allWidgets())
                beklemeAcik = beklemeAcik || (w->objectName() == QLatin1String("Tbeklemefrm") && w->isVisible());
        });
        p.w->kaydet();
        seam().setMismatchHandler({});
        // `gosterildi` proves that the handler ran while a message was shown. Without it,
        // `beklemeAcik` would also be false if the handler had never been called.
        QVERIFY(gosterildi && !beklemeAcik);
        QVERIFY(turler(QStringLiteral("bilgi2")).isEmpty());
        QCOMPARE(turler(QStringLiteral("hata")).size(), 1);
        QVERIFY(turler(QStringLiteral("hata")).first().contains(QStringLiteral("reddedildi")));
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=2")), QStringLiteral("1234.5"));
        QCOMPARE(p.w->alan().degisenSayisi(), 2);

        // "Seçili Listeleri Kaydet" with the card column ticked saves it alone.
        seam().clear();
        // The mask "10" ticks FIYAT1 and leaves out C5. The 7 is saved, and one change remains in
        // the account column, whose delete would still be refused.
        seam().queueResult(scm::kKabul, QStringLiteral("10"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->seciliListeleriKaydet();
        QCOMPARE(turler(QStringLiteral("onay")), QStringList{s("Seçili 1 liste kaydedilecek, Onaylıyor musunuz?")});
        QCOMPARE(turler(QStringLiteral("bilgi2")), QStringList{s("Seçilen Listeler Güncellendi")});
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=2")), QStringLiteral("7"));
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        seam().clear();
        seam().queueResult(scm::kKabul, QStringLiteral("00"), {}, QStringLiteral("coklusecim")); // nothing ticked asks nothing
        p.w->seciliListeleriKaydet();
        QVERIFY(turler(QStringLiteral("onay")).isEmpty());
    }

    // A price typed with more decimals than its column keeps is held, shown and saved rounded
    // half up to four decimals, the same on both engines: in a cell and in the one-card editor.
    void yazilanFiyatDortOndalik()
    {
        // The values are chosen on the half at the fifth decimal: 12.34565 becomes 12.3457,
        // 0.00005 becomes 0.0001 and 1234.56785 becomes 1234.5679. Rounding to the even neighbour
        // would give 12.3456, 0 and 1234.5678.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("110000000"));
        p.sec(2, {{0}});
        // The editor is a real widget that receives key events, so the window has to be on the
        // screen before a cell can be typed into.
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        const int fiyat1 = p.w->model->modelColumnOf(p.w->model->defColumnOfField(QStringLiteral("FIYAT1")));
        QLineEdit* editor = testsupport::typeIntoCell(p.w->cgridview, p.w->model->index(0, fiyat1), QStringLiteral("12,34565"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(p.yaz(2, QStringLiteral("C5"), QStringLiteral("0,00005")));
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 3)); // S1
        seam().queueResult(-1, QVariantMap{{QStringLiteral("FIYAT2"), QStringLiteral("1.234,56785")}}, {},
                           QStringLiteral("urunduzelt"));
        p.w->urunuDuzelt();
        QCOMPARE(p.w->model->index(0, fiyat1).data().toString(), QStringLiteral("12,3457"));
        const db::Dataset& rx = p.w->alan().rx;
        const QVariant s1 = rx.valueAt(satirOf(p.w->alan(), QStringLiteral("S1")), rx.fieldIndex(QStringLiteral("FIYAT2")));
        // Twelve digits are asked for here, because the usual six would show 1234.57 and hide the
        // decimals the test is about.
        QCOMPARE(QString::number(db::Dataset::toNumber(s1), 'g', 12), QStringLiteral("1234.5679"));
        seam().clear();
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->kaydet();
        QCOMPARE(turler(QStringLiteral("bilgi2")), QStringList{s("Seçili Fiyat Listeleri Güncellendi")});
        // The comparison with the rounded value is made inside the database and the matching rows
        // are counted. Reading the price through sorgu() would cut it to six digits.
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM stoktanim WHERE FIYAT1=12.3457")), QStringLiteral("1"));
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM stoktanim WHERE FIYAT2=1234.5679")), QStringLiteral("1"));
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM fiyat WHERE CHID=5 AND SATISFIYAT=0.0001")), QStringLiteral("1"));
    }

    // A negative price typed in a cell or in the one-card editor is refused with a message and
    // the cell keeps its value: -1 means "not set" and a list or special price below 0 is never
    // used or shown again, so it was stored and then lost from sight.
    void eksiFiyat()
    {
        // Tries a negative price in a cell and then in the one-card editor, and checks that 0 is
        // still accepted.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.ikiKolonEkle();
        seam().clear();
        QVERIFY(!p.yaz(1, QStringLiteral("D12X3"), QStringLiteral("-12,5")));
        QCOMPARE(turler(QStringLiteral("hata")), QStringList{s("\"-12,5\": fiyat eksi olamaz")});
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("D12X3")), QStringLiteral("15"));
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 3)); // S1
        seam().clear();
        seam().queueResult(-1, QVariantMap{{QStringLiteral("FIYAT1"), QStringLiteral("-1")}}, {}, QStringLiteral("urunduzelt"));
        p.w->urunuDuzelt();
        QCOMPARE(turler(QStringLiteral("hata")), QStringList{s("\"-1\": fiyat eksi olamaz")});
        QCOMPARE(p.w->alan().degisenSayisi(), 0);
        // 0 is a real price and is stored as 0 on the line, unlike a cleared cell, which would
        // write -1.
        QVERIFY(p.yaz(1, QStringLiteral("D12X3"), QStringLiteral("0")));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->kaydet();
        QCOMPARE(sorgu(c, s("SELECT FIYAT FROM fiyatlistekalem WHERE ID=1")), QStringLiteral("0"));
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=1")), QStringLiteral("10"));
    }

    void pencereKaldirma_data()
    {
        // The answer is the one given to the question about unsaved values. Cancelling has to keep
        // the columns and their edits, while both other answers remove the ticked columns and
        // differ in whether their values are saved first.
        QTest::addColumn<int>("cevap");
        QTest::addColumn<QStringList>("kalan");
        QTest::addColumn<QString>("fiyat1");
        QTest::newRow("Evet saves the ticked ones") << int(scm::kKabul) << QStringList{"C5"} << "5";
        QTest::newRow("Hayır loses them") << int(scm::kRed) << QStringList{"C5"} << "10";
        QTest::newRow("İptal keeps everything") << 0 << QStringList{"FIYAT1", "D12X3", "C5"} << "10";
    }
    void pencereKaldirma()
    {
        QFETCH(int, cevap);
        QFETCH(QStringList, kalan);
        QFETCH(QString, fiyat1);
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.ikiKolonEkle();
        p.sec(2, {{0}});
        // Two changes in FIYAT1 and one in D12X3 make the 3 in the question. The fourth, in C5, is
        // not counted there, because the mask "110" does not tick that column.
        QVERIFY(p.yaz(1, QStringLiteral("FIYAT1"), QStringLiteral("5")));
        QVERIFY(p.yaz(0, QStringLiteral("FIYAT1"), QStringLiteral("6")));
        QVERIFY(p.yaz(2, QStringLiteral("D12X3"), QStringLiteral("9")));
        QVERIFY(p.yaz(2, QStringLiteral("C5"), QStringLiteral("8"))); // not ticked: stays changed
        seam().clear();
        seam().queueResult(scm::kKabul, QStringLiteral("110"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(cevap, {}, {}, QStringLiteral("onay3"));
        p.w->listeyiKaldir();
        QCOMPARE(turler(QStringLiteral("onay3")),
                 QStringList{s("Kapatılan Listede/Listelerde 3 değişen değer var. Kapatılan listeler kaydedilsin mi?")});
        QCOMPARE(p.w->alan().kolonlar(), kalan);
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID=1")), fiyat1);
        // S4 has no line in sub-list 3 at first. The query gives 9 when the values were saved and
        // no row at all otherwise, which reads as an empty text.
        QCOMPARE(sorgu(c, s("SELECT FIYAT FROM fiyatlistekalem WHERE STOKID=4 AND ALTLISTEID=3")),
                 cevap == scm::kKabul ? QStringLiteral("9") : QString());
        QCOMPARE(sorgu(c, s("SELECT SATISFIYAT FROM fiyat WHERE ID=1")), QStringLiteral("3"));
        QCOMPARE(p.w->alan().degisenSayisi(QStringLiteral("C5")), 1);
        // Removing the last column hides band 1.
        seam().clear();
        // One mark for every column that is left, so the mask fits both cases: one column after a
        // removal, or three after the cancelled one. Unsaved values are then given up with
        // "Hayır".
        seam().queueResult(scm::kKabul, QString(kalan.size(), u'1'), {}, QStringLiteral("coklusecim"));
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("onay3"));
        p.w->listeyiKaldir();
        QVERIFY(p.w->alan().kolonlar().isEmpty());
        QVERIFY(!p.w->band1Gorunur());
        QCOMPARE(p.w->model->columnCount(), 8);
    }

    // Searches through the window and its keys and reads the result from the grid's current row,
    // so the step from the work area's cursor to the grid is checked as well.
    void pencereArama()
    {
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 2));
        p.w->sonrakiniBul(); // before any search: nothing
        QVERIFY(seam().shown().isEmpty() || turler(QStringLiteral("hata2")).isEmpty());
        QCOMPARE(p.w->cgridview->currentIndex().row(), 1);
        seam().queueResult(scm::kKabul, QStringLiteral("3"), {}, QStringLiteral("metin"));
        p.w->bul(); // the row number in the hidden ID
        QCOMPARE(turler(QStringLiteral("metin")), QStringList{s("Arama Metni Girin")});
        QCOMPARE(p.w->cgridview->currentIndex().row(), 2);
        QTest::keyClick(p.w->cgridview, Qt::Key_F3, Qt::ShiftModifier); // previous: wraps to nothing else
        QCOMPARE(p.w->cgridview->currentIndex().row(), 2);
        // "s" matches the stock code of every row, so bul() lands on row 0, F3 goes on to row 1
        // and Shift+F3 comes back. A new search always begins at the first row, not at the current
        // one.
        seam().queueResult(scm::kKabul, QStringLiteral("s"), {}, QStringLiteral("metin"));
        p.w->bul();
        QCOMPARE(p.w->cgridview->currentIndex().row(), 0);
        QTest::keyClick(p.w->cgridview, Qt::Key_F3); // the next
        QCOMPARE(p.w->cgridview->currentIndex().row(), 1);
        QTest::keyClick(p.w->cgridview, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(p.w->cgridview->currentIndex().row(), 0);
        seam().queueResult(scm::kKabul, QStringLiteral("yok"), {}, QStringLiteral("metin"));
        p.w->bul();
        QCOMPARE(p.w->cgridview->currentIndex().row(), 0);
        QCOMPARE(turler(QStringLiteral("hata2")), QStringList{s("Arama Metni Bulunamadı")});
    }

    // "Öncekini Bul [Ctrl+F3]" answers the key its menu item names; F3 with Alt still finds the next.
    void aramaTuslari_data()
    {
        // The start is the middle row, so the result tells the direction: 0 for the previous
        // match, 2 for the next.
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<int>("satir");
        QTest::newRow("Ctrl+F3 sonrakini buluyordu") << int(Qt::ControlModifier) << 0;
        QTest::newRow("Shift+F3 öncekini bulur") << int(Qt::ShiftModifier) << 0;
        QTest::newRow("F3 sonrakini bulur") << int(Qt::NoModifier) << 2;
        QTest::newRow("Alt+F3 sonrakini bulur") << int(Qt::AltModifier) << 2;
    }
    void aramaTuslari()
    {
        QFETCH(int, degistirici);
        QFETCH(int, satir);
        ORNEK_FIRMA(c);
        Pencere p(c);
        // "a" is in every row's name (Bardak, Çay Demlik, Kaşık); Ctrl+F starts on the first row.
        seam().queueResult(scm::kKabul, QStringLiteral("a"), {}, QStringLiteral("metin"));
        QTest::keyClick(p.w->cgridview, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(p.w->cgridview->currentIndex().row(), 0);
        // Moves to row 1 after Ctrl+F has set the text to look for. From row 0 or 2 the wrap at
        // the ends would make the two directions harder to tell apart.
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 2));
        QTest::keyClick(p.w->cgridview, Qt::Key_F3, Qt::KeyboardModifiers(degistirici));
        QCOMPARE(p.w->cgridview->currentIndex().row(), satir);
    }

    // Esc closes the window as F4 and "Kapat [F4]" do, from the grid; an open cell editor takes
    // Esc to undo its typing and the window stays.
    void kapatmaTuslari_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<bool>("duzenlemede");
        QTest::addColumn<bool>("kapanir");
        QTest::newRow("Esc kapatmıyordu") << int(Qt::Key_Escape) << false << true;
        QTest::newRow("F4 kapatır") << int(Qt::Key_F4) << false << true;
        QTest::newRow("hücre düzenlenirken Esc düzenlemeyi bırakır") << int(Qt::Key_Escape) << true << false;
    }
    void kapatmaTuslari()
    {
        QFETCH(int, tus);
        QFETCH(bool, duzenlemede);
        QFETCH(bool, kapanir);
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("1"));
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        // The last column is the hidden stored value, so the one before it holds the price that
        // can be edited.
        const QModelIndex hucre = p.w->model->index(0, p.w->model->columnCount() - 2);
        p.w->cgridview->setCurrentIndex(hucre);
        p.w->cgridview->setFocus();
        // The key goes to the grid or, in the editing case, to the open editor, as the keyboard
        // focus would send it. Esc then reaches the editor first, and the window must not see it
        // as its own.
        QWidget* hedef = p.w->cgridview;
        if (duzenlemede) {
            hedef = testsupport::typeIntoCell(p.w->cgridview, hucre, QStringLiteral("12,5"));
            QVERIFY(hedef);
        }
        QTest::keyClick(hedef, Qt::Key(tus));
        // The window may be hidden or already deleted after the key. The pointer is checked first,
        // because isVisible() on a deleted window would be a call through null.
        QCOMPARE(!p.w || !p.w->isVisible(), kapanir);
        if (!kapanir)
            QCOMPARE(p.w->alan().degisenSayisi(QString()), 0); // the typing was undone
    }

    // A cell still being typed when F4 or F5 comes: closing asks about it as about any unsaved
    // value, and the save stores the typed value.
    void duzenlenenHucre()
    {
        // Types into a cell and presses a window key without leaving the editor. The typed text
        // has to be taken into the work area before the command looks for changes, or the window
        // would close without a question and the save would miss the value.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("1"));
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        const QModelIndex hucre = p.w->model->index(0, p.w->model->columnCount() - 2);
        const auto yazarken = [&](const QString& metin) { return testsupport::typeIntoCell(p.w->cgridview, hucre, metin); };
        seam().clear();
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QLineEdit* editor = yazarken(QStringLiteral("12,5"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F4);
        QVERIFY(p.w && p.w->isVisible());
        QCOMPARE(turler(QStringLiteral("onay")),
                 QStringList{s("1 Kaydedilmemiş Değer Var. Kapatırsanız Bu Değişiklikler Kaybolacak. Emin misiniz?")});

        seam().clear();
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        // The text is typed again because the first editor ended with F4. The same cell, S2's
        // FIYAT1, then goes to the card as 7.25.
        editor = yazarken(QStringLiteral("7,25"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F5);
        QCOMPARE(turler(QStringLiteral("bilgi2")), QStringList{s("Seçili Fiyat Listeleri Güncellendi")});
        QCOMPARE(p.w->alan().degisenSayisi(), 0);
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM stoktanim WHERE FIYAT1=7.25")), QStringLiteral("1"));
    }

    // A cell still being typed when F6 adds a list or F8 asks for a new work area: the typed
    // value stays as a changed cell (F8 then asks about it), and F5 stores it.
    void duzenlenenHucreKomutlarda()
    {
        // F6 rebuilds the columns under the open editor, so the typed text has to be taken over
        // before that. Otherwise it would be lost together with the editor.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("1"));
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        const QModelIndex hucre = p.w->model->index(0, p.w->model->columnCount() - 2);
        seam().clear();
        seam().queueResult(0, 0, {}, QStringLiteral("listetipsec"));
        // The mask "01" adds FIYAT2. The check below finds both columns and one change, so the
        // typed 1234.5 came through the rebuild.
        seam().queueResult(scm::kKabul, QStringLiteral("01"), {}, QStringLiteral("coklusecim"));
        QLineEdit* editor = testsupport::typeIntoCell(p.w->cgridview, hucre, QStringLiteral("1.234,5"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F6);
        QCOMPARE(p.w->alan().kolonlar(), (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2")}));
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        seam().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QTest::keyClick(p.w->cgridview, Qt::Key_F8);
        QCOMPARE(turler(QStringLiteral("onay")).size(), 1);
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QTest::keyClick(p.w->cgridview, Qt::Key_F5);
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM stoktanim WHERE FIYAT1=1234.5")), QStringLiteral("1"));
    }

    void pencereTopluIslemler()
    {
        // Runs the bulk commands with their questions, first on two selected rows and then on the
        // whole table, and ends with a save of cleared columns and the options dialog.
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.ikiKolonEkle();
        p.sec(2, {{0}});
        const auto degerler = [&](const char* alan) {
            QStringList d;
            for (const char* kod : {"S2", "S1", "S4"})
                d << hucre(p.w->alan(), QLatin1String(kod), QLatin1String(alan));
            return d.join(u',');
        };
        // Two rows selected (S1, S4): the list confirmation names them; "Hayır" changes nothing.
        QItemSelectionModel* sm = p.w->cgridview->selectionModel();
        sm->select(p.w->model->index(1, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        sm->select(p.w->model->index(2, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        seam().clear();
        // The three answers belong to one command and come in its order: the columns, the
        // percentage, and the confirmation that lists the rows. "110" picks FIYAT1 and D12X3.
        seam().queueResult(scm::kKabul, QStringLiteral("110"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(1, QVariantMap{{QStringLiteral("yuzdeoran"), 105.0}}, {}, QStringLiteral("fiyatkopyala")); // "Tamam"
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("listeonay"));
        p.w->fiyatArttirAzalt();
        QCOMPARE(seam().last().details, (QStringList{s("(S1) Çay Demlik"), s("(S4) Kaşık")}));
        QCOMPARE(degerler("FIYAT1"), QStringLiteral("0,10,2.5"));
        QVERIFY(!p.w->alan().rx.valueAt(0, p.w->alan().rx.fieldIndex(QStringLiteral("SECILI"))).toBool());
        seam().queueResult(scm::kKabul, QStringLiteral("110"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(1, QVariantMap{{QStringLiteral("yuzdeoran"), 105.0}}, {}, QStringLiteral("fiyatkopyala")); // "Tamam"
        seam().queueResult(scm::kKabul, {}, {}, QStringLiteral("listeonay"));
        p.w->fiyatArttirAzalt();
        QCOMPARE(degerler("FIYAT1"), QStringLiteral("0,10.5,2.62")); // 2.625: the half goes to the even neighbour
        // S1's 15 becomes 15.75. S4 is selected too, but has no price in the sub-list and stays
        // blank, so a percentage does not create new lines.
        QCOMPARE(degerler("D12X3"), QStringLiteral(",15.75,"));
        QVERIFY(p.log().contains(s("Fiyat 1 Kolonunda fiyat %105 oranında değiştiriliyor")));

        // One row selected: every row, asked with the plain confirmation; a price written to all.
        sm->clearSelection();
        p.w->cgridview->setCurrentIndex(p.w->model->index(0, 12)); // the account column has the focus
        seam().clear();
        seam().queueResult(scm::kKabul, QStringLiteral("001"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(scm::kKabul, QStringLiteral("4,25"), {}, QStringLiteral("sayi"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->fiyatYaz();
        QCOMPARE(turler(QStringLiteral("onay")),
                 QStringList{s("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri 4,25 Olarak Ayarlanacak, Onaylıyor musunuz?")});
        QVERIFY(p.log().contains(s("Ada Gıda Kolonunda fiyat 4,25 olarak ayarlanıyor")));
        QCOMPARE(degerler("C5"), QStringLiteral("4.25,4.25,4.25"));
        // A big amount reads with the thousands marks the clerk types.
        seam().clear();
        seam().queueResult(scm::kKabul, QStringLiteral("001"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(scm::kKabul, QStringLiteral("12.345.678,9"), {}, QStringLiteral("sayi"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->fiyatYaz();
        QCOMPARE(turler(QStringLiteral("onay")),
                 QStringList{s("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri 12.345.678,9 Olarak Ayarlanacak, Onaylıyor musunuz?")});
        QVERIFY(p.log().contains(s("Ada Gıda Kolonunda fiyat 12.345.678,9 olarak ayarlanıyor")));
        const db::Dataset& rx = p.w->alan().rx;
        // Compared with toText, because hucre() keeps six digits and would show 12345678.9 in
        // exponent form.
        for (int i = 0; i < rx.recordCount(); ++i)
            QCOMPARE(db::Dataset::toText(rx.valueAt(i, rx.fieldIndex(QStringLiteral("C5")))), QStringLiteral("12345678.9"));

        // Clearing every column, then saving: 0 to the card, -1 to the line, the special prices gone.
        seam().clear();
        seam().queueResult(scm::kKabul, QStringLiteral("111"), {}, QStringLiteral("coklusecim"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->fiyatSifirla();
        QCOMPARE(degerler("FIYAT1") + u'|' + degerler("D12X3") + u'|' + degerler("C5"), QStringLiteral(",,|,,|,,"));
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->kaydet();
        QCOMPARE(sorgu(c, s("SELECT FIYAT1 FROM stoktanim WHERE ID IN (1,2,4) ORDER BY ID")), QStringLiteral("0;0;0"));
        QCOMPARE(sorgu(c, s("SELECT FIYAT FROM fiyatlistekalem WHERE ALTLISTEID=3 ORDER BY ID")), QStringLiteral("-1;-1;9"));
        QCOMPARE(sorgu(c, s("SELECT COUNT(*) FROM fiyat WHERE CHID=5")), QStringLiteral("0"));

        // The dialog in change mode: no column panel, 196 pixels, defaults on every call.
        Tfiyatkopyalafrm f;
        seam().queueResult(2, QVariantMap{{QStringLiteral("yuzdeoran"), 95.0}, {QStringLiteral("ondalik"), 2}}, {},
                           QStringLiteral("fiyatkopyala")); // "İptal"
        QVERIFY(!f.secenekSor(0));
        seam().queueResult(1, {}, {}, QStringLiteral("fiyatkopyala")); // "Tamam"
        QVERIFY(f.secenekSor(0));
        // The first call was cancelled with 95 and another rounding. The next one has to start
        // from 100 and choice 0 again, so the options of one run cannot slip into the next.
        QCOMPARE(f.yuzdeOrani(), 100.0);
        QCOMPARE(f.ondalik->currentIndex(), 0);
        QVERIFY(f.Panel3->isHidden());
        QCOMPARE(f.height(), 196);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(ekranGoruntusu(f, "fiyatkopyalafrm"));
        f.hide();
        seam().queueResult(1, {}, {}, QStringLiteral("fiyatkopyala"));
        // With 1 the dialog shows its column panel and is 261 pixels high. The same object was
        // used with 0 before, so the size and the panel have to be set on each call.
        QVERIFY(f.secenekSor(1));
        QCOMPARE(f.height(), 261);
        QVERIFY(!f.Panel3->isHidden());
    }

    void urunDuzeltme()
    {
        // Opens the one-card editor with scripted answers: without columns, confirmed, closed and
        // with a text that is no number. The last part shows the real form for its description
        // field and the picture.
        ORNEK_FIRMA(c);
        Pencere p(c);
        {
            Turunduzeltfrm bos(p.w->alan()); // no price column: an empty grid, confirming changes nothing
            seam().queueResult(-1, {}, {}, QStringLiteral("urunduzelt"));
            QVERIFY(bos.duzenle());
            QCOMPARE(bos.grid->rowCount(), 0);
        }
        p.kartFiyatiEkle(QStringLiteral("110000000"));
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 3)); // S1
        seam().clear();
        // The answer names fields and texts, and a field it leaves out keeps its value. Confirming
        // with FIYAT2 alone therefore counts as one change.
        seam().queueResult(-1, QVariantMap{{QStringLiteral("FIYAT2"), QStringLiteral("7,5")}}, {}, QStringLiteral("urunduzelt"));
        p.w->urunuDuzelt();
        QCOMPARE(seam().last().text, s("(S1) Çay Demlik"));
        QCOMPARE(seam().last().details, (QStringList{QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2")}));
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT2")), QStringLiteral("7.5"));
        QCOMPARE(p.w->alan().degisenSayisi(), 1); // only that cell
        seam().queueResult(scm::kRed, QVariantMap{{QStringLiteral("FIYAT1"), QStringLiteral("1")}}, {}, QStringLiteral("urunduzelt"));
        p.w->urunuDuzelt(); // closed: nothing changes
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        // "on" is a word and not a number. The message comes up, and the one change counted is
        // still FIYAT2 from the first run.
        seam().queueResult(-1, QVariantMap{{QStringLiteral("FIYAT1"), QStringLiteral("on")}}, {}, QStringLiteral("urunduzelt"));
        p.w->urunuDuzelt(); // not a number: refused with a message
        QCOMPARE(turler(QStringLiteral("hata")).size(), 1);
        QCOMPARE(p.w->alan().degisenSayisi(), 1);
        Turunduzeltfrm f(p.w->alan());
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("urunduzelt"));
        f.duzenle();
        QCOMPARE(f.aciklama->text(), s("Stok Kartı Standart Fiyat 1 Değeri"));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(ekranGoruntusu(f, "urunduzeltfrm"));
    }

    // The one-card editor run for real: a value still being typed when F5 comes is the value
    // confirmed, as a click on "Tamam [F5]" takes it; F4 while typing drops it.
    void urunDuzeltmeYazilirkenTus_data()
    {
        // "?" in the expected value means that the price from before has to remain. It is compared
        // with the value read at the start of the test.
        QTest::addColumn<int>("tus");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<int>("degisen");
        QTest::newRow("F5 confirms the typed price") << int(Qt::Key_F5) << QStringLiteral("1234.5") << 1;
        QTest::newRow("F4 drops it") << int(Qt::Key_F4) << QStringLiteral("?") << 0;
    }
    void urunDuzeltmeYazilirkenTus()
    {
        QFETCH(int, tus);
        QFETCH(QString, beklenen);
        QFETCH(int, degisen);
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("110000000"));
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 3)); // S1
        const QString once = hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT2"));
        // With scripting off the editor really opens and blocks in its own event loop, which this
        // test needs in order to press keys inside it.
        seam().setScripted(false);
        bool yazildi = false;
        std::function<void()> bekle;
        // Runs from timers inside the dialog's event loop. While no Turunduzeltfrm is the active
        // modal window it tries again after 20 ms, and then it types into row 1, column 1, the
        // value of FIYAT2.
        bekle = [&] {
            auto* f = qobject_cast<Turunduzeltfrm*>(QApplication::activeModalWidget());
            if (!f) {
                QTimer::singleShot(20, bekle);
                return;
            }
            QLineEdit* editor = testsupport::typeIntoCell(f->grid, f->grid->model()->index(1, 1), s("1.234,50"));
            yazildi = editor != nullptr;
            if (editor)
                QTest::keyClick(editor, Qt::Key(tus));
            if (f->isVisible())
                f->reject(); // a key that did nothing must not leave the test waiting
        };
        // The timer has to be started before urunuDuzelt(), because that call does not return
        // until the dialog is closed.
        QTimer::singleShot(0, bekle);
        p.w->urunuDuzelt();
        // Switched back before the first check that can leave the method, and before the save
        // below, whose question is answered from the queue again.
        seam().setScripted(true);
        QVERIFY(yazildi);
        QCOMPARE(hucre(p.w->alan(), QStringLiteral("S1"), QStringLiteral("FIYAT2")), beklenen == u'?' ? once : beklenen);
        QCOMPARE(p.w->alan().degisenSayisi(), degisen);
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        p.w->kaydet(); // saved through the window, read back
        QCOMPARE(sorgu(c, s("SELECT FIYAT2 FROM stoktanim WHERE ID=1")), beklenen == u'?' ? once : beklenen);
    }

    void pencereKopyalama()
    {
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("110000000"));
        p.sec(1, {{1}}); // D20X0: S2 blank, S1 6, S4 4
        seam().clear();
        // Source 2 is D20X0, and the mask "101" makes FIYAT1 and D20X0 itself the targets. The
        // switch for blank targets is turned off, while the one for blank sources keeps its
        // default.
        seam().queueResult(-1, QVariantMap{{QStringLiteral("kaynak"), 2}, {QStringLiteral("hedefler"), QStringLiteral("101")},
                                           {QStringLiteral("yuzde"), 95.0}, {QStringLiteral("bosHedefeYazma"), false}},
                           {}, QStringLiteral("listelerarasikopyala"));
        seam().queueResult(scm::kKabul, {}, {}, QStringLiteral("listeonay"));
        p.w->listelerArasindaKopyala();
        QCOMPARE(turler(QStringLiteral("listeonay")),
                 QStringList{s("Bayi listesinden seçili listelere kopyalama işlemi yapılacak. Onaylıyor musunuz?")});
        for (const ui::ShownDialog& g : seam().shown())
            if (g.kind == QLatin1String("listeonay"))
                QCOMPARE(g.details, (QStringList{s("Fiyat 1"), s("Bayi")}));
        const QStringList log = p.log();
        QVERIFY(log.contains(s("Kaynak Liste : Bayi")));
        QVERIFY(log.contains(s("Kopyalama Oranı : 95")));
        QVERIFY(log.contains(s("Kopyalama Yuvarlaması : 0.00")));
        QVERIFY(log.contains(s("Fiyat 1 listesine kopyalanıyor")));
        QCOMPARE(log.last(), s("Tamamlandı"));
        QStringList d;
        for (const char* kod : {"S2", "S1", "S4"})
            d << hucre(p.w->alan(), QLatin1String(kod), QStringLiteral("FIYAT1")) + u'/'
                     + hucre(p.w->alan(), QLatin1String(kod), QStringLiteral("D20X0"));
        // S2 has no price in the source, so its 0 stays. For S1 both columns end at 5.7, which is
        // 95 % of 6: FIYAT1 was copied from the unscaled source. Scaling D20X0 first would have
        // given 5.42.
        QCOMPARE(d.join(u','), QStringLiteral("0/,5.7/5.7,3.8/3.8")); // the source scaled last

        // The pages: no source or no target shows its message and stays on the page.
        Tlistelerarasikopyalafrm f({s("Fiyat 1"), s("Bayi")}, 1);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(ekranGoruntusu(f, "listelerarasikopyalafrm_kaynak"));
        f.kaynakListe->setCurrentRow(-1);
        QVERIFY(!f.kaynakIleri());
        QCOMPARE(f.sayfalar->currentIndex(), 0);
        f.kaynakListe->setCurrentRow(0);
        QVERIFY(f.kaynakIleri());
        // With "Fiyat 1" as the source, the target page starts with just the other list ticked.
        QCOMPARE(f.hedefler(), QList<int>{1});
        QVERIFY(ekranGoruntusu(f, "listelerarasikopyalafrm_hedef"));
        f.hedefListe->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(!f.hedefIleri());
        QCOMPARE(f.sayfalar->currentIndex(), 1);
        QCOMPARE(turler(QStringLiteral("hata")), (QStringList{s("Hiçbir Kaynak Liste Seçilmedi"), s("Hiçbir Hedef Liste Seçilmedi")}));
        // Ticks the list that is also the source. It is accepted, in line with the copy that
        // writes the source last.
        f.hedefListe->item(0)->setCheckState(Qt::Checked);
        QVERIFY(f.hedefIleri());
        QVERIFY(f.bosKaynakAlma->isChecked() && f.bosHedefeYazma->isChecked());
        QCOMPARE(f.yuzde->value(), 100.0);
        QVERIFY(ekranGoruntusu(f, "listelerarasikopyalafrm_secenekler"));
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("listeonay"));
        QVERIFY(!f.kopyala()); // "Hayır" leaves the wizard open
        QVERIFY(f.isVisible());
    }

    // A negative percentage ("-5" meant as five per cent off) is refused on "Kopyala" with the
    // price dialog's message and copies nothing; it turned every copied price negative. The log
    // writes the percentage as the clerk typed it ("12,5", not "12.5").
    void kopyalamaYuzdesi_data()
    {
        // At 12.5 % the prices 6 and 4 become 0.75 and 0.5, and S2 keeps its 0 because the source
        // is blank. For the refused -5 the card prices stay at 0, 10 and 2.5.
        QTest::addColumn<double>("yuzde");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("beklenen"); // FIYAT1 of S2,S1,S4
        QTest::newRow("eksi yüzde fiyatları eksiye çeviriyordu")
            << -5.0 << s("\"-5\": yüzde eksi olamaz (örneğin %5 indirim için 95 yazın)") << QString() << "0,10,2.5";
        QTest::newRow("oran virgülle yazılır") << 12.5 << QString() << s("Kopyalama Oranı : 12,5") << "0,0.75,0.5";
    }
    void kopyalamaYuzdesi()
    {
        QFETCH(double, yuzde);
        QFETCH(QString, hata);
        QFETCH(QString, log);
        QFETCH(QString, beklenen);
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.kartFiyatiEkle(QStringLiteral("100000000"));
        p.sec(1, {{1}}); // D20X0: S2 blank, S1 6, S4 4
        seam().clear();
        seam().queueResult(-1, QVariantMap{{QStringLiteral("kaynak"), 1}, {QStringLiteral("hedefler"), QStringLiteral("10")},
                                           {QStringLiteral("yuzde"), yuzde}},
                           {}, QStringLiteral("listelerarasikopyala"));
        // The confirmation is answered just when it is expected. For the negative percentage the
        // refusal has to come first, and the checks below count no confirmation and no log line
        // for the start of the copy.
        if (hata.isEmpty())
            seam().queueResult(scm::kKabul, {}, {}, QStringLiteral("listeonay"));
        p.w->listelerArasindaKopyala();
        QCOMPARE(turler(QStringLiteral("hata")), hata.isEmpty() ? QStringList() : QStringList{hata});
        QCOMPARE(turler(QStringLiteral("listeonay")).size(), hata.isEmpty() ? 1 : 0);
        QCOMPARE(p.log().contains(s("Fiyat Kopyalama Başlıyor")), hata.isEmpty());
        if (!log.isEmpty())
            QVERIFY2(p.log().contains(log), qPrintable(p.log().join(u'|')));
        QStringList d;
        for (const char* kod : {"S2", "S1", "S4"})
            d << hucre(p.w->alan(), QLatin1String(kod), QStringLiteral("FIYAT1"));
        QCOMPARE(d.join(u','), beklenen);
    }

    void eklenti()
    {
        // Loads the built plug-in through the real host and drives its window from outside: start,
        // second start, closing and a new start.
        ORNEK_FIRMA(c);
        QTemporaryDir klasor;
        // The plug-in is copied into a folder of its own, so the host finds exactly one there and
        // the index 0 used below is certain to be this one.
        QVERIFY(QFile::copy(QStringLiteral(VELT_TEST_PLUGIN_FILE), klasor.filePath(QStringLiteral("VELT_APPEXT_FiyatYonetim.so"))));
        QWidget ana;
        QStringList pencereler;
        int secimler = 0;
        core::EklentiHost host;
        host.klasor = klasor.path();
        // The host asks this function for what a plug-in gets: the parent window, the connection,
        // and callbacks for adding, removing and choosing a window. The lambdas record the calls,
        // which lets the test check their order at the end.
        host.degerler = [&] {
            core::EklentiDegerleri d;
            d.pencere = &ana;
            d.baglanti = &c;
            d.formEkle = [&](QWidget* f) { pencereler << QStringLiteral("ekle:") + f->objectName(); };
            d.formKaldir = [&](QWidget* f) { pencereler << QStringLiteral("kaldir:") + f->objectName(); };
            d.formGetir = [&] { ++secimler; };
            return d;
        };
        QCOMPARE(host.eklenti_yukle(), 1);
        const core::Eklenti& e = host.eklentiler().first();
        QCOMPARE(e.isim + QStringLiteral(" (") + e.surum + u')', s("Fiyat Yönetim Merkezi (1.25)"));
        QCOMPARE(e.bilgi, s("Fiyat Yönetim Merkezi Uygulama Uzantısı"));
        QCOMPARE(e.hazirlayan, QStringLiteral(VELT_APPEXT_AUTHOR_TEXT));
        QCOMPARE(host.eklenti_calistir(0, 0), 0);
        QVERIFY(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/Eklentiler/VELT_APPEXT_FiyatYonetim")).exists());
        // The plug-in carries its own copy of the window's class: reach it as a widget.
        QPointer<QWidget> w = ana.findChild<QWidget*>(QStringLiteral("Tfiyatfrm"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(pencereler, QStringList{QStringLiteral("ekle:Tfiyatfrm")});
        // Looks the model up again on every call and holds `w` by reference. The window is
        // replaced later in the test, and a model pointer kept from the first one would then be
        // invalid.
        auto gridi = [&] { return w->findChild<QTableView*>(QStringLiteral("cgridview"))->model(); };
        QCOMPARE(gridi()->rowCount(), 3);
        QTest::keyClick(w->findChild<QTableView*>(QStringLiteral("cgridview")), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(secimler, 1);
        seam().queueResult(0, 0, {}, QStringLiteral("listetipsec"));
        seam().queueResult(scm::kKabul, QStringLiteral("100000000"), {}, QStringLiteral("coklusecim"));
        QTest::keyClick(w->findChild<QTableView*>(QStringLiteral("cgridview")), Qt::Key_F6);
        QCOMPARE(gridi()->columnCount(), 10);
        QVERIFY(gridi()->setData(gridi()->index(0, 8), QStringLiteral("4,75"), Qt::EditRole));
        // A fourth active card is added while the window is open. The second run must still show
        // three rows and the typed 4,75, which proves that the open window was brought forward and
        // not loaded again.
        QVERIFY(c.exec(s("INSERT INTO stoktanim (ID,STOKKOD,STOKISIM,AKTIF) VALUES (9,'S9','Yeni',1)")));
        QCOMPARE(host.eklenti_calistir(0, 0), 0); // a second run brings the same window forward
        QCOMPARE(ana.findChildren<QWidget*>(QStringLiteral("Tfiyatfrm")).size(), 1);
        QCOMPARE(gridi()->rowCount(), 3);
        QCOMPARE(gridi()->data(gridi()->index(0, 8)).toString(), QStringLiteral("4,75"));
        host.eklenti_tumunukapat(); // leaves the window alone
        QVERIFY(w && w->isVisible());
        seam().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        w->close();
        QCOMPARE(seam().last().text, s("1 Kaydedilmemiş Değer Var. Kapatırsanız Bu Değişiklikler Kaybolacak. Emin misiniz?"));
        // The closed window is deleted through a deferred event, and this test does not return to
        // an event loop that would deliver it. Sending it here makes the pointer null before the
        // next line looks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        QCOMPARE(pencereler, (QStringList{QStringLiteral("ekle:Tfiyatfrm"), QStringLiteral("kaldir:Tfiyatfrm")}));
        QCOMPARE(host.eklenti_calistir(0, 0), 0); // after closing: a new window, cards reloaded
        w = ana.findChild<QWidget*>(QStringLiteral("Tfiyatfrm"));
        QVERIFY(w);
        // The new window reads the cards afresh, so S9 is now the fourth row.
        QCOMPARE(gridi()->rowCount(), 4);
        delete w.data();
    }

    // A price column's caption shows whole: the fit stopped at 100 pixels and cut a long list or
    // account name ("nadolu Gıda Ltd. Şt").
    void uzunKolonBasliklari_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("cari ünvanı kesiliyordu") << 2 << s("Anadolu Gıda Ltd. Şti.");
        QTest::newRow("liste ismi kesiliyordu") << 1 << s("123 Nolu Toptan Fiyat Listesi");
    }
    void uzunKolonBasliklari()
    {
        QFETCH(int, tip);
        QFETCH(QString, baslik);
        ORNEK_FIRMA(c);
        // Bound as a parameter, so the caption goes in unchanged. Both tables get the long name,
        // but each data row adds just one of the two columns.
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET CHUNVAN=? WHERE ID=5"), {baslik}));
        QVERIFY(c.exec(QStringLiteral("UPDATE fiyatliste SET ISIM=? WHERE ID=12"), {baslik}));
        Pencere p(c);
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        // An account needs one picker answer. List 12 needs a second one for its sub-list.
        p.sec(tip, tip == 2 ? QList<QList<int>>{{0}} : QList<QList<int>>{{0}, {0}});
        const int m = p.w->model->modelColumnOf(Tfiyatfrm::kSabitKolonSayisi);
        QCOMPARE(p.w->model->headerData(m, Qt::Horizontal).toString(), baslik);
        // Measures the caption in the header's own font. The column has to be wider than the bare
        // text, since the header cell also needs its margins.
        const int gereken = p.w->cgridview->horizontalHeader()->fontMetrics().horizontalAdvance(baslik);
        QVERIFY2(p.w->cgridview->columnWidth(m) > gereken,
                 qPrintable(QString::number(p.w->cgridview->columnWidth(m)) + u' ' + QString::number(gereken)));
        QVERIFY(ekranGoruntusu(*p.w, tip == 2 ? "fiyatfrm_uzun_cari" : "fiyatfrm_uzun_liste"));
    }

    // A long stock name or sub-list description in the status fields keeps the log its share of
    // the width (it was squeezed to a sliver) and shows whole as the field's tip.
    void uzunDurumMetinleri()
    {
        ORNEK_FIRMA(c);
        const QString isim = s("Çay Demlik ") + QString(240, u'ş'), aciklama = QString(240, u'ı');
        QVERIFY(c.exec(QStringLiteral("UPDATE fiyataltliste SET ACIKLAMA=?"), {aciklama})); // the picker has no order
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET STOKISIM=? WHERE ID=1"), {isim}));
        Pencere p(c);
        p.ikiKolonEkle();
        // The window opens maximized. It is set to a normal size of 1000 pixels, so that a status
        // text too long for it could push the layout about in a way the test can measure.
        p.w->showNormal();
        p.w->resize(1000, 700);
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        const int logGenisligi = p.w->log->width();
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, p.w->model->modelColumnOf(10))); // S1, the sub-list
        QVERIFY(p.w->seciliListe->text().contains(aciklama));
        // The width is read after the pending layout events. Measured straight after the text
        // change, it would still be the old one and the check would prove nothing.
        QApplication::processEvents();
        QCOMPARE(p.w->log->width(), logGenisligi);
        QVERIFY2(p.w->log->width() > 300, qPrintable(QString::number(p.w->log->width())));
        QCOMPARE(p.w->width(), 1000);
        QCOMPARE(p.w->seciliStok->toolTip(), s("S1 ") + isim);
        QCOMPARE(p.w->seciliListe->toolTip(), p.w->seciliListe->text());
        QVERIFY(ekranGoruntusu(*p.w, "fiyatfrm_uzun_durum"));
    }

    // Each explanation of "Liste Tipi Seçimi" has the height its wrapped text needs: with a
    // larger desktop font the fixed 317 pixels cut the first one; the window grows instead.
    void listeTipiAciklamalari_data()
    {
        QTest::addColumn<int>("punto");
        QTest::newRow("programın yazısı") << 8;
        QTest::newRow("büyük yazıda ilk açıklama kesiliyordu") << 11;
    }
    void listeTipiAciklamalari()
    {
        QFETCH(int, punto);
        // The larger font is set for the whole application just while the dialog is built and is
        // restored at once, so later tests measure with the usual one.
        const QFont once = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("Arial"), punto));
        Tlistetipsecfrm d;
        QApplication::setFont(once);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.width(), 516);
        QVERIFY(d.height() >= 317);
        for (const char* ad : {"aciklama1", "aciklama2", "aciklama3"}) {
            auto* l = d.findChild<QLabel*>(QLatin1String(ad));
            QVERIFY(l);
            // Asks each label how high its wrapped text is at its present width. A label with less
            // height than that would cut off its last line.
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), ad);
        }
        QVERIFY(ekranGoruntusu(d, punto == 8 ? "listetipsecfrm_8" : "listetipsecfrm_11"));
    }

    void ekranGoruntuleri()
    {
        ORNEK_FIRMA(c);
        Pencere p(c);
        p.ikiKolonEkle();
        QVERIFY(p.yaz(1, QStringLiteral("FIYAT1"), QStringLiteral("12,5")));
        p.w->cgridview->setCurrentIndex(p.w->model->index(1, 8));
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        QVERIFY(ekranGoruntusu(*p.w, "fiyatfrm"));
        Tlistetipsecfrm d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The expected size is the one for the program's own font, where the explanations fit
        // without growing. The first kind is chosen at the start, and the third gives 2, the kind
        // number of an account column.
        QCOMPARE(d.size(), QSize(516, 317));
        QVERIFY(d.r1->isChecked());
        QVERIFY(ekranGoruntusu(d, "listetipsecfrm"));
        d.r3->setChecked(true);
        QCOMPARE(d.secim(), 2);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TstFiyatYonetim)
#include "tst_fiyatyonetim.moc"
