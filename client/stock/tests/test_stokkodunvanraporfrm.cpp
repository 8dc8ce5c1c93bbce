// The stock code/title report offscreen on the run's engine, its questions answered through the
// dialog seam and the card window reached through a recording entry: the defaults and the
// query's lines, balances with NULL sides, filters, switches and sorts, the column search and
// the messages, export and both prints with "Yekün", the bulk changes of special codes,
// barcodes and prices with their right and centre checks, the price-copy dialog and screenshots.
#include "stock/fiyataktarfrm.h"
#include "stock/register_openers.h"
#include "stock/stok_kod_unvan_raporu.h"
#include "stock/stokkodunvanraporfrm.h"

#include "pencere_testi.h"
#include "stok_ornekleri.h"

#include "sayfa_baskisi.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

using stock::Tstokkodunvanraporfrm;
using stoktest::s;
using ui::DialogSeam;
using Kapsam = Tstokkodunvanraporfrm::Kapsam;

namespace {

bool postgres(db::Connection& c) { return c.dialect().engine() == db::Engine::Postgres; }

using pencere::gorulen;
using pencere::metinler;

void listeOnay(bool evet) { DialogSeam::instance().queueResult(evet ? scm::kKabul : scm::kRed, {}, {}, QStringLiteral("listeonay")); }
void ozelKodSecilir(const QString& kod)
{
    DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"MaskEdit1", kod}}, {}, core::yerel::ozelkod);
}
void ozelKodVazgecilir() { DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::ozelkod); }
void metinGirilir(const QVariantMap& alanlar, int sonuc = core::kTamam)
{
    DialogSeam::instance().queueResult(sonuc, alanlar, {}, core::yerel::metin);
}
void fiyatAktarimi(int kaynak, int hedef, const QString& yuzde, int sonuc = core::kTamam)
{
    DialogSeam::instance().queueResult(sonuc, QVariantMap{{"kaynakcombo", kaynak}, {"hedefcombo", hedef}, {"yuzdeedit", yuzde}},
                                       {}, QStringLiteral("fiyataktar"));
}

// A firm with the stock right, the report registered as at start-up and the card window
// recorded; cards are written directly.
struct Rapor {
    stoktest::Firma f;
    openertest::Recorder r;
    Rapor(db::Connection& c, const QString& text) : f(c, text)
    {
        stock::registerOpeners(f.c.table());
        f.c.table().stoktanim.kartAc = r.entry(QStringLiteral("stoktanim.kartAc"), static_cast<QWidget*>(nullptr));
        f.c.login->values.insert(QStringLiteral("FIRMA"), QStringLiteral("DENEME LTD"));
    }
    ~Rapor() { stock::stokkodunvanraporfrm().close(); }
    db::Connection& db() { return *f.db; }
    // A card with its unit, special codes 1-3 and centre.
    qint64 kart(const char* kod, const char* isim, const char* birim = "ADET", const char* oz1 = "", const char* oz2 = "",
                int sm = 0, int aktif = 1)
    {
        const qint64 id = f.kart(s(kod), s(isim));
        db().exec(QStringLiteral("UPDATE stoktanim SET BIRIM=?,OZELKOD1=?,OZELKOD2=?,OZELKOD3='',SM=?,AKTIF=? WHERE ID=?"),
                  {s(birim), s(oz1), s(oz2), sm, aktif, id});
        return id;
    }
    void hareket(qint64 stok, const QVariant& giren, const QVariant& cikan)
    {
        db().insert(QStringLiteral("stokhareket"), {QStringLiteral("STOKID"), QStringLiteral("GIRENMIKTAR"), QStringLiteral("CIKANMIKTAR")},
                    {stok, giren, cikan});
    }
    void fiyat(qint64 id, int n, double p)
    {
        db().exec(QStringLiteral("UPDATE stoktanim SET FIYAT%1=? WHERE ID=?").arg(n), {p, id});
    }
    void basliklar(const QString& oz1, const QString& oz2, const QString& oz3)
    {
        db().exec(QStringLiteral("DELETE FROM stokozelkodaciklama"));
        db().insert(QStringLiteral("stokozelkodaciklama"), {QStringLiteral("OZELKOD1"), QStringLiteral("OZELKOD2"), QStringLiteral("OZELKOD3")},
                    {oz1, oz2, oz3}, QString());
        f.c.context->data.stokozelkodaciklama.close();
    }
    // The report through the core's entry, as the main window opens it.
    Tstokkodunvanraporfrm& ac()
    {
        f.c.table().stokkodunvanrapor.raporAc();
        return stock::stokkodunvanraporfrm();
    }
    QVariant deger(qint64 id, const char* kolon) { return f.deger(id, QLatin1String(kolon)); }
};

QStringList kodlar(const Tstokkodunvanraporfrm& w) { return pencere::gosterilen(*w.model, QStringLiteral("STOKKOD")); }

int kaynak(const Tstokkodunvanraporfrm& w, const QString& kod)
{
    for (int k = 0; k < w.model->sourceRowCount(); ++k)
        if (w.model->text(k, QStringLiteral("STOKKOD")) == kod)
            return k;
    return -1;
}

// Selects the rows of the codes in this order, the first one current.
void sec(Tstokkodunvanraporfrm& w, const QStringList& secilen)
{
    w.grid->clearSelection();
    bool ilk = true;
    for (const QString& k : secilen) {
        const QModelIndex i = w.model->index(w.model->viewRow(kaynak(w, k)), 0);
        const auto bayrak = ilk ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select;
        if (ilk)
            w.grid->selectionModel()->setCurrentIndex(i, bayrak | QItemSelectionModel::Rows);
        else
            w.grid->selectionModel()->select(i, bayrak | QItemSelectionModel::Rows);
        ilk = false;
    }
}

QString mevcutKod(const Tstokkodunvanraporfrm& w) { return w.model->text(w.grid->currentSourceRow(), QStringLiteral("STOKKOD")); }

QList<bool> gorunenler(const Tstokkodunvanraporfrm& w)
{
    QList<bool> out;
    for (int i = 0; i < stock::kRaporSutunSayisi; ++i)
        out << !w.grid->isColumnHidden(w.model->modelColumnOf(i));
    return out;
}

QList<bool> isaretler(const QList<QAction*>& ogeler)
{
    QList<bool> out;
    for (QAction* a : ogeler)
        out << a->isChecked();
    return out;
}

QList<bool> ilkOnbiri()
{
    QList<bool> out;
    for (int i = 0; i < stock::kRaporSutunSayisi; ++i)
        out << (i < 11);
    return out;
}

} // namespace

class TestStokkodunvanraporfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The lines of the list in their order with two filters on (codes bound, never pasted) and
    // the last sort; the totals query carries the same filter lines.
    void queryLines()
    {
        stock::StokRaporDurumu d = stock::StokRaporDurumu::varsayilan();
        d.suzgecAcik = {true, false, true};
        d.suzgecKodu = {QStringLiteral("O'NEIL"), QStringLiteral("X"), QStringLiteral("Z")};
        d.siralama = 4;
        const stock::RaporSorgusu q = stock::stokKodUnvanRaporSorgusu(d);
        const QString bakiyeler = QStringLiteral("(SELECT STOKID, sum(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) "
                                                 "as MIKTAR FROM stokhareket GROUP BY STOKID) s");
        QCOMPARE(q.satirlar,
                 (QStringList{"SELECT", "stok.ID,stok.STOKKOD,stok.STOKISIM,stok.BIRIM,",
                              "stok.OZELKOD1,stok.OZELKOD2,stok.OZELKOD3,stok.KRITIKSTOK,stok.MAXSTOK,",
                              "s.MIKTAR as MIKTAR,", "stok.BARKOD1,stok.BARKOD2,", "stok.FIYAT1,stok.FIYAT2,stok.FIYAT3,",
                              "s.MIKTAR*stok.FIYAT1 as MIKTARFIYAT1,", "s.MIKTAR*stok.FIYAT2 as MIKTARFIYAT2,",
                              "s.MIKTAR*stok.FIYAT3 as MIKTARFIYAT3,",
                              "stok.ISKONTO1,stok.ISKONTO2,stok.ISKONTO3,stok.KDVYUZDE,stok.ACIKLAMA,",
                              "stok.MUHASEBEALIS,stok.MUHASEBESATIS,stok.MUHASEBEALISIADE,stok.MUHASEBESATISIADE,",
                              "stok.MUHASEBEINDIRILENKDV,stok.MUHASEBESATISKDV,stok.MUHASEBEKOD1,stok.MUHASEBEKOD2",
                              "from stoktanim stok LEFT OUTER JOIN", bakiyeler, "on (s.STOKID=stok.ID)", "where(stok.ID<>0)",
                              "and (stok.OZELKOD1=?)", "and (stok.OZELKOD3=?)", "ORDER BY stok.STOKISIM DESC"}));
        QCOMPARE(q.degerler, (QVariantList{QStringLiteral("O'NEIL"), QStringLiteral("Z")}));
        const stock::RaporSorgusu t = stock::stokKodUnvanYekunSorgusu(d);
        QVERIFY(t.satirlar.contains(QStringLiteral("and (stok.OZELKOD1=?)")));
        QCOMPARE(t.degerler, q.degerler);
        QVERIFY(!t.satirlar.join(u' ').contains(QStringLiteral("stoklar")));
    }

    // The list and its totals, summed per card before the join, give the rows, order and totals
    // of the form that joins every movement and groups the cards' columns: several warehouses,
    // movements of a deleted card, a card without movements, NULL sides and prices, a filter.
    void sameRowsAsTheGroupedJoin()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 alfa = d.kart("S002", "ALFA", "ADET", "A");
        const qint64 beta = d.kart("S001", "BETA", "KG", "A");
        d.kart("S004", "DELTA", "KG", "B"); // no movements
        const qint64 gama = d.kart("S003", "GAMA", "ADET", "A");
        const qint64 silinen = d.kart("S009", "SILINEN");
        d.fiyat(alfa, 1, 2.5);
        d.fiyat(beta, 2, 4);
        d.fiyat(gama, 3, 1.25);
        const QStringList kolonlar{QStringLiteral("STOKID"), QStringLiteral("DEPOID"), QStringLiteral("GIRENMIKTAR"),
                                   QStringLiteral("CIKANMIKTAR")};
        const QList<QVariantList> hareketler{{alfa, 1, 10, 3},          {alfa, 2, 4.5, QVariant()}, {alfa, 3, QVariant(), 1},
                                             {beta, 1, 7, 0},           {beta, 5, 0, 2.25},         {gama, 2, 1, 1},
                                             {silinen, 1, 100, 0},      {silinen, 4, 0, 5}};
        for (const QVariantList& h : hareketler)
            QVERIFY(d.db().insert(QStringLiteral("stokhareket"), kolonlar, h) > 0);
        QVERIFY(d.db().exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {silinen}));

        const QString kartlar = QStringLiteral(
            "stok.ID,stok.STOKKOD,stok.STOKISIM,stok.BIRIM,stok.OZELKOD1,stok.OZELKOD2,stok.OZELKOD3,stok.KRITIKSTOK,"
            "stok.MAXSTOK,stok.BARKOD1,stok.BARKOD2,stok.FIYAT1,stok.FIYAT2,stok.FIYAT3,stok.ISKONTO1,stok.ISKONTO2,"
            "stok.ISKONTO3,stok.KDVYUZDE,stok.ACIKLAMA,stok.MUHASEBEALIS,stok.MUHASEBESATIS,stok.MUHASEBEALISIADE,"
            "stok.MUHASEBESATISIADE,stok.MUHASEBEINDIRILENKDV,stok.MUHASEBESATISKDV,stok.MUHASEBEKOD1,stok.MUHASEBEKOD2");
        const QString bakiye = QStringLiteral("sum(COALESCE(s.GIRENMIKTAR,0)-COALESCE(s.CIKANMIKTAR,0))");
        const auto bos = [](const QString& e) { return QStringLiteral("CASE WHEN COUNT(s.ID)=0 THEN NULL ELSE ") + e + " END"; };
        for (int siralama = 1; siralama <= 4; ++siralama) {
            for (const bool suzgec : {false, true}) {
                stock::StokRaporDurumu durum = stock::StokRaporDurumu::varsayilan();
                durum.siralama = siralama;
                durum.suzgecAcik = {suzgec, false, false};
                durum.suzgecKodu = {QStringLiteral("A"), QString(), QString()};
                const stock::RaporSorgusu q = stock::stokKodUnvanRaporSorgusu(durum);
                const QString suz = suzgec ? QStringLiteral(" and (stok.OZELKOD1=?)") : QString();
                const QString eski = "SELECT " + kartlar + "," + bos(bakiye) + " as MIKTAR,"
                    + bos(bakiye + "*stok.FIYAT1") + " as MIKTARFIYAT1," + bos(bakiye + "*stok.FIYAT2") + " as MIKTARFIYAT2,"
                    + bos(bakiye + "*stok.FIYAT3") + " as MIKTARFIYAT3 from stoktanim stok LEFT OUTER JOIN stokhareket s "
                    + "on (s.STOKID=stok.ID) where (stok.ID<>0)" + suz + " GROUP BY " + kartlar + " "
                    + q.satirlar.last();
                const db::Dataset yeni = d.db().query(q.satirlar.join(u'\n'), q.degerler);
                const db::Dataset beklenen = d.db().query(eski, q.degerler);
                QVERIFY2(yeni.recordCount() == beklenen.recordCount() && beklenen.recordCount() == (suzgec ? 3 : 4),
                         qPrintable(d.db().lastError()));
                for (int r = 0; r < beklenen.recordCount(); ++r) {
                    for (const QString& alan : beklenen.fieldNames()) {
                        const QVariant a = yeni.allRows().at(r).at(yeni.fieldIndex(alan));
                        const QVariant b = beklenen.allRows().at(r).at(beklenen.fieldIndex(alan));
                        QVERIFY2(a.isNull() == b.isNull() && (a.isNull() || a.toString() == b.toString()
                                                              || qAbs(a.toDouble() - b.toDouble()) < 1e-9),
                                 qPrintable(QStringLiteral("%1 %2: %3 / %4").arg(r).arg(alan, a.toString(), b.toString())));
                    }
                }
                const stock::RaporSorgusu t = stock::stokKodUnvanYekunSorgusu(durum);
                const db::Dataset yekun = d.db().query(t.satirlar.join(u'\n'), t.degerler);
                const db::Dataset eskiYekun = d.db().query(
                    "SELECT stok.BIRIM," + bakiye + " as MIKTAR from stoktanim stok INNER JOIN stokhareket s on "
                    "(s.STOKID=stok.ID) where (stok.ID<>0)" + suz + " GROUP BY stok.BIRIM ORDER BY stok.BIRIM", t.degerler);
                QCOMPARE(yekun.recordCount(), 2);
                QCOMPARE(yekun.recordCount(), eskiYekun.recordCount());
                for (int r = 0; r < yekun.recordCount(); ++r) {
                    QCOMPARE(yekun.allRows().at(r).at(0).toString(), eskiYekun.allRows().at(r).at(0).toString());
                    QCOMPARE(yekun.allRows().at(r).at(1).toDouble(), eskiYekun.allRows().at(r).at(1).toDouble());
                }
            }
        }
    }

    // The defaults: columns 1-11 shown and ticked, sort by code, no filter; titles 5-7 from the
    // captions; a passive card listed; no movements give an empty quantity and products; a NULL
    // out side still counts the in side.
    void reportDefaults()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        d.basliklar(QStringLiteral("Marka"), QString(), QStringLiteral("Renk"));
        const qint64 alfa = d.kart("S002", "ALFA");
        d.kart("S001", "BETA", "KG", "", "", 0, 0); // passive, no movements
        const qint64 gama = d.kart("S003", "GAMA");
        d.hareket(alfa, 10, 3);
        d.hareket(alfa, QVariant(), 1); // a NULL in side
        d.hareket(gama, 5, QVariant());  // a NULL out side
        d.fiyat(alfa, 1, 2.5);
        d.fiyat(gama, 2, 4);
        Tstokkodunvanraporfrm& w = d.ac();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Stok Kod Unvan Raporu"));
        QCOMPARE(kodlar(w), (QStringList{"S001", "S002", "S003"}));
        QCOMPARE(w.kartSayisiLabel->text(), QStringLiteral("3"));
        QCOMPARE(gorunenler(w), ilkOnbiri());
        QCOMPARE(isaretler(w.alanOgeleri), ilkOnbiri());
        QVERIFY(!w.tumuOgesi->isChecked());
        QCOMPARE(isaretler(w.siralamaOgeleri), (QList<bool>{true, false, false, false}));
        QCOMPARE(isaretler(w.suzgecOgeleri), (QList<bool>{false, false, false}));
        QVERIFY(!w.ozelKodSuzgeciMenu->menuAction()->isChecked());
        QVERIFY(w.sorguDegerleri().isEmpty());
        QVERIFY(w.raporNiteligi->isEnabled());
        const QStringList beklenen{"Marka", s("Özel Kod 2"), "Renk"};
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(w.model->columns()[4 + n].caption, beklenen[n]);
            QCOMPARE(w.alanOgeleri[4 + n]->text(), beklenen[n]);
            QCOMPARE(w.suzgecOgeleri[n]->text(), beklenen[n]);
            QCOMPARE(w.ozelKodDegistirMenuleri[n]->title(), beklenen[n]);
        }
        const int miktar = w.model->defColumnOfField(QStringLiteral("MIKTAR"));
        const int carpim1 = w.model->defColumnOfField(QStringLiteral("MIKTARFIYAT1"));
        const int carpim2 = w.model->defColumnOfField(QStringLiteral("MIKTARFIYAT2"));
        QCOMPARE(w.model->displayText(kaynak(w, "S001"), miktar), QString());
        QCOMPARE(w.model->displayText(kaynak(w, "S001"), carpim1), QString());
        QCOMPARE(w.model->displayText(kaynak(w, "S002"), miktar), QStringLiteral("6,00"));
        QCOMPARE(w.model->displayText(kaynak(w, "S002"), carpim1), QStringLiteral("15,00"));
        QCOMPARE(w.model->displayText(kaynak(w, "S003"), miktar), QStringLiteral("5,00"));
        QCOMPARE(w.model->displayText(kaynak(w, "S003"), carpim2), QStringLiteral("20,00"));
        QCOMPARE(w.model->columns()[miktar].caption, QStringLiteral("Top.Miktar"));
        // "Tamam" closes the list and only hides the window, which leaves the open-window bar;
        // the entry shows the same one again, once in the bar however often it is called.
        QCOMPARE(d.f.bar.acikPencereler(), QList<QWidget*>{&w});
        w.tamamButon->click();
        QVERIFY(w.isHidden());
        QCOMPARE(w.model->rowCount(), 0);
        QCOMPARE(d.f.bar.acikSayisi(), 0);
        QCOMPARE(&d.ac(), &w);
        d.ac();
        QVERIFY(w.isVisible());
        QCOMPARE(kodlar(w).size(), 3);
        QCOMPARE(d.f.bar.acikPencereler(), QList<QWidget*>{&w});
        // Esc and F4 from the grid close it as "Tamam" does.
        for (const Qt::Key tus : {Qt::Key_Escape, Qt::Key_F4}) {
            QVERIFY(pencere::tusKapatir(&w, w.grid, tus));
            QCOMPARE(w.model->rowCount(), 0);
            d.ac();
        }
    }

    // Two filters combine with AND, one turned off keeps the other; a cancelled picker changes
    // nothing; a code with an apostrophe matches only itself; "Tüm Süzgeçler İptal" and the
    // reopening clear them; the switches, "Tümü" and "Tüm Alanları Kapat" with their ticks; sorts.
    void filtersAndSwitches()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        d.kart("S001", "DELTA", "ADET", "O'NEIL", "A");
        d.kart("S002", "ALFA", "ADET", "O'NEIL", "B");
        d.kart("S003", "CARLI", "ADET", "ONEIL", "A");
        d.kart("S004", "BETA", "ADET", "O''NEIL", "A");
        Tstokkodunvanraporfrm& w = d.ac();
        ozelKodSecilir(QStringLiteral("O'NEIL"));
        w.ozelKodSuzgeciClick(1);
        QCOMPARE(kodlar(w), (QStringList{"S001", "S002"}));
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Özelkod süzgeci açıldı")});
        ozelKodSecilir(QStringLiteral("A"));
        w.ozelKodSuzgeciClick(2);
        QCOMPARE(kodlar(w), QStringList{"S001"});
        QCOMPARE(isaretler(w.suzgecOgeleri), (QList<bool>{true, true, false}));
        QVERIFY(w.ozelKodSuzgeciMenu->menuAction()->isChecked());
        ozelKodVazgecilir();
        w.ozelKodSuzgeciClick(3);
        QCOMPARE(kodlar(w), QStringList{"S001"});
        QCOMPARE(isaretler(w.suzgecOgeleri), (QList<bool>{true, true, false}));
        DialogSeam::instance().clear();
        w.ozelKodSuzgeciClick(1); // on: turned off without asking
        QVERIFY(gorulen(core::yerel::ozelkod).isEmpty());
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Özelkod süzgeci kapatıldı")});
        QCOMPARE(kodlar(w), (QStringList{"S001", "S003", "S004"}));
        QCOMPARE(w.kartSayisiLabel->text(), QStringLiteral("3"));
        w.mSzgelerptal1Click();
        QCOMPARE(kodlar(w).size(), 4);
        QVERIFY(!w.ozelKodSuzgeciMenu->menuAction()->isChecked());

        // Sorts: each order by its item, exactly one ticked.
        const struct { int siralama; QStringList kodlar; } siralar[] = {
            {2, {"S004", "S003", "S002", "S001"}}, {3, {"S002", "S004", "S003", "S001"}},
            {4, {"S001", "S003", "S004", "S002"}}, {1, {"S001", "S002", "S003", "S004"}}};
        for (const auto& sr : siralar) {
            w.siralaClick(sr.siralama);
            QCOMPARE(kodlar(w), sr.kodlar);
            QList<bool> tek{false, false, false, false};
            tek[sr.siralama - 1] = true;
            QCOMPARE(isaretler(w.siralamaOgeleri), tek);
        }

        // Switches.
        DialogSeam::instance().clear();
        w.a0Click();
        QVERIFY(w.tumuOgesi->isChecked());
        QCOMPARE(gorunenler(w), QList<bool>(stock::kRaporSutunSayisi, true));
        w.alanClick(29);
        QVERIFY(!w.tumuOgesi->isChecked());
        QVERIFY(!w.alanOgeleri[29]->isChecked());
        w.akapatClick();
        QCOMPARE(gorunenler(w), QList<bool>(stock::kRaporSutunSayisi, false));
        QCOMPARE(isaretler(w.alanOgeleri), QList<bool>(stock::kRaporSutunSayisi, false));
        QVERIFY(!w.tumuOgesi->isChecked());
        QCOMPARE(metinler(core::yerel::basarili2), (QStringList{s("Tüm alanlar açıldı"), s("Tüm alanlar kapatıldı")}));
        w.alanClick(1);
        QCOMPARE(gorunenler(w).indexOf(true), 1);
        QCOMPARE(gorunenler(w).count(true), 1);

        // Reopening, and "İlk Haline Dön", reset columns, filters and sort.
        ozelKodSecilir(QStringLiteral("ONEIL"));
        w.ozelKodSuzgeciClick(1);
        w.siralaClick(4);
        d.ac();
        QCOMPARE(kodlar(w), (QStringList{"S001", "S002", "S003", "S004"}));
        QCOMPARE(gorunenler(w), ilkOnbiri());
        ozelKodSecilir(QStringLiteral("ONEIL"));
        w.ozelKodSuzgeciClick(1);
        w.ilkHalineDon();
        QCOMPARE(kodlar(w).size(), 4);
        QVERIFY(!w.durum().suzgecVar());
    }

    // The column search: prefix, Turkish case ignored (i and ı apart); a number typed the Turkish
    // way, grouped or not; letters in a number column; a miss; an empty list's row actions;
    // opening a card by the menu, Enter and a double click; the export.
    void messages()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 alfa = d.kart("S001", "ALFA");
        const qint64 beta = d.kart("S002", "BETA");
        d.hareket(beta, 12, 0);
        d.hareket(d.kart("S003", "İNCİR REÇELİ"), 1234.5, 0);
        d.hareket(d.kart("S004", "IŞIK ÇAYI"), 12345678.9, 0);
        Tstokkodunvanraporfrm& w = d.ac();
        const struct { int sutun; QString metin; QString kod; QString mesaj; } aramalar[] = {
            {1, "be", "S002", {}},
            {0, "s001", "S001", {}},
            {2, "12", "S002", {}},
            {2, "abc", "S002", s("İstenen bilgi sütunda aramak için uygun değil")},
            {1, "ZZ", "S002", s("Sütunda istenen bilgi bulunamadı")},
            {1, s("inc"), "S003", {}},
            {1, s("ışık ç"), "S004", {}},
            {1, s("ınc"), "S004", s("Sütunda istenen bilgi bulunamadı")},
            {2, s("1.234,5"), "S003", {}},
            {2, s("12.345.678,90"), "S004", {}},
            {2, s("1234,50"), "S003", {}},
            {2, s("1.234,5x"), "S003", s("İstenen bilgi sütunda aramak için uygun değil")},
        };
        for (const auto& a : aramalar) {
            DialogSeam::instance().clear();
            metinGirilir({{"Edit1", a.metin}});
            w.DBGrid1TitleClick(a.sutun);
            QCOMPARE(metinler(core::yerel::metin),
                     QStringList{w.model->columns()[a.sutun].caption + s(" sütununda aramak için metin girin")});
            QVERIFY2(mevcutKod(w) == a.kod, qPrintable(a.metin + QStringLiteral(": ") + mevcutKod(w)));
            QCOMPARE(metinler(core::yerel::basarisiz2), a.mesaj.isEmpty() ? QStringList() : QStringList{a.mesaj});
        }
        // A click on the title asks too.
        DialogSeam::instance().clear();
        metinGirilir({}, core::kIptal);
        emit w.grid->headerClicked(w.model->modelColumnOf(1), QPoint());
        QCOMPARE(metinler(core::yerel::metin).size(), 1);

        sec(w, {"S001"});
        w.menu_kartacClick();
        w.grid->setFocus();
        QTest::keyClick(w.grid, Qt::Key_Return);
        emit w.grid->doubleClicked(w.model->index(0, 0));
        const QString id = QString::number(alfa);
        QCOMPARE(d.r.calls, (QStringList{"stoktanim.kartAc " + id, "stoktanim.kartAc " + id, "stoktanim.kartAc " + id}));

        QTableView* giden = nullptr;
        w.excelegonder = [&](QTableView* g, const QString& baslik) {
            giden = g;
            return baslik.isEmpty();
        };
        w.SpeedButton3Click();
        QCOMPARE(giden, static_cast<QTableView*>(w.grid));
        QVERIFY(metinler(scm::tur::hata).isEmpty());
        w.excelegonder = [](QTableView*, const QString&) { return false; };
        w.excelButon->click();
        QCOMPARE(metinler(scm::tur::hata), QStringList{s("Excel ile haberleşme hatası")});

        // The formatted print of the visible columns under the report's title.
        DialogSeam::instance().clear();
        w.bicimliYazdir(true);
        QCOMPARE(gorulen(QStringLiteral("onizleme")).value(0).caption, s("Stok Kod Ünvan Raporu"));

        // An empty list: every row action stops with the same note and nothing is asked.
        ozelKodSecilir(QStringLiteral("YOK"));
        w.ozelKodSuzgeciClick(1);
        QCOMPARE(w.model->rowCount(), 0);
        DialogSeam::instance().clear();
        d.r.calls.clear();
        w.menu_kartacClick();
        w.barkodDegistir(1);
        w.ozelKodDegistir(2, Kapsam::Tumu);
        w.fiyatAktar(Kapsam::Secili);
        QCOMPARE(metinler(core::yerel::basarisiz2), QStringList(4, s("Giriş seçilmedi ya da liste boş")));
        QCOMPARE(pencere::gorulenTurler().filter(QRegularExpression("ozelkod|metin|fiyataktar")), QStringList());
        QVERIFY(d.r.calls.isEmpty());
    }

    // "Yazdır": the preview of the page whose "Yekün" lines sum the listed cards per unit under
    // the list's filter, with the card count after them.
    void fixedPrint()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.kart("S001", "ALFA", "ADET", "K1");
        const qint64 b = d.kart("S002", "BETA", "KG", "K1");
        const qint64 c = d.kart("S003", "GAMA", "ADET", "K1");
        const qint64 x = d.kart("S004", "DISARIDA", "ADET", "K2");
        d.kart("S005", "BOS", "LT", "K1");
        d.hareket(a, 10, 2);
        d.hareket(b, 2.5, QVariant());
        d.hareket(c, QVariant(), 3);
        d.hareket(x, 100, 0);
        Tstokkodunvanraporfrm& w = d.ac();
        ozelKodSecilir(QStringLiteral("K1"));
        w.ozelKodSuzgeciClick(1);
        DialogSeam::instance().clear();
        w.yazdirButon->click();
        const QList<ui::ShownDialog> onizleme = gorulen(QStringLiteral("onizleme"));
        QCOMPARE(onizleme.size(), 1);
        QCOMPARE(onizleme[0].caption, s("Stok Kod Ünvan Raporu"));
        QCOMPARE(onizleme[0].text, s("4 satır, 1 sayfa"));
        const core::ListeBaskisi b2 = w.sayfaBaskisi();
        QCOMPARE(b2.firma, QStringLiteral("DENEME LTD"));
        QVERIFY(b2.bilgiSatirlari.value(0).startsWith(s("Rapor Düzenlenme Tarih ve Saati")));
        QCOMPARE(b2.satirlar.value(0), (QStringList{"S001", "ALFA", "8,00", "ADET", "", ""}));
        QCOMPARE(b2.satirlar.value(3).value(2), QString()); // no movements: no quantity
        QCOMPARE(b2.ozetSatirlari,
                 (QList<QStringList>{{s("Yekün")}, {"", "", "5,00", "ADET"}, {"", "", "2,50", "KG"},
                                     {"", s("Listelenen Hareket Sayısı"), "4"}}));
        QStringList yazilar;
        for (const core::SayfaMetni& m : core::listeSayfalari(b2).value(0))
            yazilar << m.metin;
        for (const char* t : {"Stok Kod Ünvan Raporu", "Stok Kodu", "Stok İsmi", "Topl. Miktar", "Birim", "Kritik", "Max", "Yekün"})
            QVERIFY2(yazilar.contains(s(t)), t);
        QVERIFY(!yazilar.filter(QStringLiteral("Sayfa No")).isEmpty());
    }

    // Balances of weighed goods keep the three places of the movements and prices the four of
    // the card, in the grid, the fixed print's lines and its "Yekün"; whole amounts keep ",00".
    void quantitiesAndPricesAsStored()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const struct { const char* kod; const char* birim; double giren, cikan, fiyat; const char* miktar; const char* fiyatMetni; } kartlar[] = {
            {"S001", "KG", 0.5, 0.375, 1234.5678, "0,125", "1.234,5678"},
            {"S002", "KG", 1234.125, 0, 42.5, "1.234,125", "42,50"},
            {"S003", "ADET", 10, 2, 0.0025, "8,00", "0,0025"},
            {"S004", "LT", 12345678.9, 0, 12345678.9, "12.345.678,90", "12.345.678,90"},
        };
        for (const auto& k : kartlar) {
            const qint64 id = d.kart(k.kod, "ÇAY İÇECEK", k.birim);
            d.hareket(id, k.giren, k.cikan);
            d.fiyat(id, 2, k.fiyat);
        }
        Tstokkodunvanraporfrm& w = d.ac();
        const int miktar = w.model->defColumnOfField(QStringLiteral("MIKTAR"));
        const int fiyat2 = w.model->defColumnOfField(QStringLiteral("FIYAT2"));
        const core::ListeBaskisi b = w.sayfaBaskisi();
        for (const auto& k : kartlar) {
            const int satir = kaynak(w, QLatin1String(k.kod));
            QCOMPARE(w.model->displayText(satir, miktar), s(k.miktar));
            QCOMPARE(w.model->displayText(satir, fiyat2), s(k.fiyatMetni));
            QCOMPARE(b.satirlar.value(satir).value(2), s(k.miktar));
        }
        QCOMPARE(b.ozetSatirlari.mid(1, 3), (QList<QStringList>{{"", "", "8,00", "ADET"}, {"", "", "1.234,25", "KG"},
                                                                {"", "", "12.345.678,90", "LT"}}));
    }

    // Special codes: the current card without a confirmation; the selected ones through the
    // list confirmation with the waits, a card of another centre skipped and counted (and then
    // no success note), the current card kept; without the change right nothing; a cancelled
    // picker nothing.
    void specialCodeScopes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.kart("S001", "ALFA", "ADET", "ESKI");
        const qint64 b = d.kart("S002", "BETA", "ADET", "ESKI", "", 5);
        const qint64 c = d.kart("S003", "GAMA", "ADET", "ESKI");
        Tstokkodunvanraporfrm& w = d.ac();
        sec(w, {"S002"});
        ozelKodSecilir(QStringLiteral("TEK"));
        d.f.c.login->writableCentres = {0, 5};
        w.ozelKodDegistir(1, Kapsam::BuKart);
        QVERIFY(gorulen(scm::tur::listeonay).isEmpty());
        QCOMPARE(d.deger(b, "OZELKOD1").toString(), QStringLiteral("TEK"));
        QCOMPARE(d.deger(a, "OZELKOD1").toString(), QStringLiteral("ESKI"));
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kart TEK grubuna taşındı")});
        QCOMPARE(mevcutKod(w), QStringLiteral("S002"));

        DialogSeam::instance().clear();
        d.f.c.login->writableCentres = {0};
        sec(w, {"S003", "S002", "S001"});
        ozelKodSecilir(QStringLiteral("YENI"));
        listeOnay(true);
        w.ozelKodDegistir(2, Kapsam::Secili);
        const QList<ui::ShownDialog> onay = gorulen(scm::tur::listeonay);
        QCOMPARE(onay.size(), 1);
        QCOMPARE(onay[0].text, s("Seçili kartlar toplu olarak YENI grubuna taşınacak, onaylıyor musunuz?"));
        QCOMPARE(onay[0].details, (QStringList{"(S003) GAMA", "(S002) BETA", "(S001) ALFA"}));
        QCOMPARE(metinler(QStringLiteral("bekleme")).filter(QStringLiteral("Bekleyin (")),
                 (QStringList{"Bekleyin (1/3)", "Bekleyin (2/3)", "Bekleyin (3/3)"}));
        QCOMPARE(d.deger(a, "OZELKOD2").toString(), QStringLiteral("YENI"));
        QCOMPARE(d.deger(c, "OZELKOD2").toString(), QStringLiteral("YENI"));
        QCOMPARE(d.deger(b, "OZELKOD2").toString(), QString()); // centre 5: refused
        QCOMPARE(metinler(scm::tur::hata), QStringList{s("1 kart için işlem yapılmadı. Sorumluluk Merkezi Yetkiniz Yok")});
        QVERIFY(metinler(core::yerel::basarili2).isEmpty()); // a card was left unchanged: no note says all moved
        QCOMPARE(mevcutKod(w), QStringLiteral("S003"));

        // No selected rows: nothing written, the note still shown.
        DialogSeam::instance().clear();
        w.grid->clearSelection();
        ozelKodSecilir(QStringLiteral("HIC"));
        listeOnay(true);
        w.ozelKodDegistir(3, Kapsam::Secili);
        QCOMPARE(gorulen(scm::tur::listeonay).value(0).details, QStringList());
        QCOMPARE(d.f.sayi("SELECT COUNT(*) FROM stoktanim WHERE OZELKOD3='HIC'"), 0);
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kartlar HIC grubuna taşındı")});

        // Without the change right, or with the picker or the confirmation cancelled: nothing.
        d.f.c.set(QStringLiteral("STOKTANIM"), QStringLiteral("110111"));
        sec(w, {"S001"});
        ozelKodSecilir(QStringLiteral("YASAK"));
        w.ozelKodDegistir(1, Kapsam::Tumu);
        d.f.c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        ozelKodVazgecilir();
        w.ozelKodDegistir(1, Kapsam::Tumu);
        ozelKodSecilir(QStringLiteral("YASAK"));
        listeOnay(false);
        w.ozelKodDegistir(1, Kapsam::Tumu);
        QCOMPARE(d.f.sayi("SELECT COUNT(*) FROM stoktanim WHERE OZELKOD1='YASAK'"), 0);
    }

    // A special code as wide as its column (100 characters, Turkish letters one each) goes in
    // whole; one more is refused once, under the list's own caption, before any confirmation,
    // and no card changes on either engine (one engine would store it whole, the other fail
    // per card).
    void specialCodeAtItsWidth_data()
    {
        QTest::addColumn<int>("kapsam");
        QTest::addColumn<int>("fazla");
        QTest::newRow("this card, the column's width") << int(Kapsam::BuKart) << 0;
        QTest::newRow("this card, one over") << int(Kapsam::BuKart) << 1;
        QTest::newRow("selected, the column's width") << int(Kapsam::Secili) << 0;
        QTest::newRow("all listed, one over") << int(Kapsam::Tumu) << 1;
    }
    void specialCodeAtItsWidth()
    {
        QFETCH(int, kapsam);
        QFETCH(int, fazla);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        d.basliklar(s("Raf Yeri"), QString(), QString());
        const qint64 a = d.kart("S001", "ALFA", "ADET", "ESKI");
        const qint64 b = d.kart("S002", "BETA", "ADET", "ESKI");
        Tstokkodunvanraporfrm& w = d.ac();
        sec(w, {"S002", "S001"});
        const QString kod = s("ÇAY OCAĞI İÇİN ŞİŞE ÜÇ GÖZLÜ ").repeated(4).left(100) + QString(fazla, u'ş');
        const bool cokluKapsam = Kapsam(kapsam) != Kapsam::BuKart;
        ozelKodSecilir(kod);
        if (cokluKapsam && !fazla)
            listeOnay(true);
        w.ozelKodDegistir(1, Kapsam(kapsam));
        QCOMPARE(gorulen(scm::tur::listeonay).size(), cokluKapsam && !fazla ? 1 : 0);
        QCOMPARE(metinler(scm::tur::hata),
                 fazla ? QStringList{s("Raf Yeri en fazla 100 karakter olabilir; girilen metin 101 karakter. Lütfen kısaltın.")}
                       : QStringList());
        QVERIFY(metinler(QStringLiteral("mesaj")).isEmpty()); // no "Hata" per card
        QCOMPARE(d.deger(b, "OZELKOD1").toString(), fazla ? QStringLiteral("ESKI") : kod);
        QCOMPARE(d.deger(a, "OZELKOD1").toString(), fazla || !cokluKapsam ? QStringLiteral("ESKI") : kod);
        QCOMPARE(metinler(core::yerel::basarili2).size(), fazla ? 0 : 1);
    }

    // All listed cards filtered by their old code: the list is empty afterwards; a failed
    // write shows "Hata", the walk goes on and no note says the cards were moved.
    void specialCodeAllListed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        d.kart("S001", "ALFA", "ADET", "ESKI");
        const qint64 b = d.kart("S002", "BETA", "ADET", "ESKI");
        d.kart("S003", "GAMA", "ADET", "ESKI");
        d.kart("S004", "DIGER", "ADET", "BASKA");
        Tstokkodunvanraporfrm& w = d.ac();
        ozelKodSecilir(QStringLiteral("ESKI"));
        w.ozelKodSuzgeciClick(1);
        QCOMPARE(kodlar(w).size(), 3);
        // The second card's update is refused by the database.
        db::Connection& c = d.db();
        if (postgres(c))
            QVERIFY(c.exec(QStringLiteral("CREATE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'reddedildi'; "
                                          "END $$ LANGUAGE plpgsql"))
                    && c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE UPDATE ON stoktanim FOR EACH ROW "
                                             "WHEN (OLD.STOKKOD='S002') EXECUTE FUNCTION reddet()")));
        else
            QVERIFY(c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE UPDATE ON stoktanim WHEN OLD.STOKKOD='S002' "
                                          "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END")));
        DialogSeam::instance().clear();
        ozelKodSecilir(QStringLiteral("YENI"));
        listeOnay(true);
        w.ozelKodDegistir(1, Kapsam::Tumu);
        QCOMPARE(gorulen(scm::tur::listeonay).value(0).text,
                 s("Listelenen tüm kartlar toplu olarak YENI grubuna taşınacak, onaylıyor musunuz?"));
        QCOMPARE(metinler(QStringLiteral("mesaj")), QStringList{"Hata"});
        QCOMPARE(d.f.sayi("SELECT COUNT(*) FROM stoktanim WHERE OZELKOD1='YENI'"), 2);
        QCOMPARE(d.deger(b, "OZELKOD1").toString(), QStringLiteral("ESKI"));
        QCOMPARE(kodlar(w), QStringList{"S002"});
        QCOMPARE(metinler(core::yerel::basarili2), QStringList());
        c.exec(QStringLiteral("DROP TRIGGER reddet") + (postgres(c) ? QStringLiteral(" ON stoktanim") : QString()));
        ozelKodSecilir(QStringLiteral("YENI"));
        listeOnay(true);
        w.ozelKodDegistir(1, Kapsam::Tumu);
        QCOMPARE(w.model->rowCount(), 0);
        QCOMPARE(w.kartSayisiLabel->text(), QStringLiteral("0"));
    }

    // Barcodes of the current card by F7 and F8: the prompt names the card and offers its
    // barcode; an empty text clears it; the card stays current; a cancel writes nothing.
    void barcodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        d.f.kart(QStringLiteral("S001"), QStringLiteral("ALFA"), QStringLiteral("111"), QStringLiteral("222"));
        const qint64 b = d.f.kart(QStringLiteral("S002"), QStringLiteral("BETA"), QStringLiteral("333"), QStringLiteral("444"));
        d.f.kart(QStringLiteral("S003"), QStringLiteral("GAMA"));
        Tstokkodunvanraporfrm& w = d.ac();
        sec(w, {"S002"});
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.grid->setFocus();
        metinGirilir({{"Edit1", QString()}});
        QTest::keyClick(w.grid, Qt::Key_F7);
        QCOMPARE(metinler(core::yerel::metin), QStringList{s("BETA için yeni barkod1 belirtin")});
        QCOMPARE(d.deger(b, "BARKOD1").toString(), QString());
        QVERIFY(!d.deger(b, "BARKOD1").isNull());
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Stok kartı bilgileri güncellendi")});
        QCOMPARE(mevcutKod(w), QStringLiteral("S002"));

        DialogSeam::instance().clear();
        metinGirilir({}); // confirmed as offered
        QTest::keyClick(w.grid, Qt::Key_F8);
        QCOMPARE(metinler(core::yerel::metin), QStringList{s("BETA için yeni barkod2 belirtin")});
        QCOMPARE(d.deger(b, "BARKOD2").toString(), QStringLiteral("444"));
        metinGirilir({{"Edit1", QStringLiteral("5'55")}});
        w.barkodDegistir(2);
        QCOMPARE(d.deger(b, "BARKOD2").toString(), QStringLiteral("5'55"));
        metinGirilir({{"Edit1", QStringLiteral("999")}}, core::kIptal);
        w.barkodDegistir(2);
        QCOMPARE(d.deger(b, "BARKOD2").toString(), QStringLiteral("5'55"));
        QCOMPARE(mevcutKod(w), QStringLiteral("S002"));
        // A barcode past the column's 20 characters is taken up to them (PostgreSQL refused it).
        metinGirilir({{"Edit1", QStringLiteral("(01)08690001234567(17)2612")}});
        w.barkodDegistir(1);
        QCOMPARE(d.deger(b, "BARKOD1").toString(), QStringLiteral("(01)08690001234567(1"));
        QCOMPARE(metinler(core::yerel::basarili2).size(), 3);
    }

    // The percentage is read as a clerk types a number: a decimal comma, dots grouping thousands,
    // a number pad's decimal point; the copied price is read back from the card.
    void priceCopyTypedPercentage()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.kart("S001", "ÇAY OCAĞI");
        d.fiyat(a, 1, 10);
        Tstokkodunvanraporfrm& w = d.ac();
        const struct { const char* yuzde; double fiyat2; } durumlar[] = {
            {"12,5", 1.25}, {"12.5", 1.25}, {"1.250", 125.0}, {"1.234,5", 123.45}, {" 95 ", 9.5}, {"", 10.0},
        };
        for (const auto& c : durumlar) {
            DialogSeam::instance().clear();
            d.db().exec(QStringLiteral("UPDATE stoktanim SET FIYAT2=NULL WHERE ID=?"), {a});
            sec(w, {"S001"});
            fiyatAktarimi(0, 1, s(c.yuzde));
            w.fiyatAktar(Kapsam::BuKart);
            QVERIFY2(metinler(core::yerel::basarisiz).isEmpty(), c.yuzde);
            QVERIFY2(qFuzzyCompare(d.deger(a, "FIYAT2").toDouble(), c.fiyat2), c.yuzde);
        }
    }

    // The copied price, one table: halves to the even cent, 0 and 100 copy as they are.
    void priceRounding_data()
    {
        QTest::addColumn<double>("kaynak");
        QTest::addColumn<double>("yuzde");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("0.125 at 0") << 0.125 << 0.0 << 0.12;
        QTest::newRow("0.135 at 100") << 0.135 << 100.0 << 0.14;
        QTest::newRow("10 at 110") << 10.0 << 110.0 << 11.0;
        QTest::newRow("12.345 at 95") << 12.345 << 95.0 << 11.73;
        QTest::newRow("7.5 at 0") << 7.5 << 0.0 << 7.5;
        QTest::newRow("0 at 50") << 0.0 << 50.0 << 0.0;
    }
    void priceRounding()
    {
        QFETCH(double, kaynak);
        QFETCH(double, yuzde);
        QFETCH(double, beklenen);
        QCOMPARE(stock::kopyaFiyati(kaynak, yuzde), beklenen);
    }

    // The copy through the dialog on the three scopes, the dialog's two checks keeping it open,
    // its cancel, and a NULL source read as 0.
    void priceCopy()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.kart("S001", "ALFA");
        const qint64 b = d.kart("S002", "BETA");
        const qint64 c = d.kart("S003", "GAMA");
        d.fiyat(a, 1, 0.125);
        d.fiyat(b, 1, 10);
        d.fiyat(c, 1, 12.345);
        d.fiyat(c, 3, 9);
        Tstokkodunvanraporfrm& w = d.ac();
        const auto fiyat = [&](qint64 id, const char* alan) { return d.deger(id, alan).toDouble(); };

        sec(w, {"S003"});
        fiyatAktarimi(0, 1, QStringLiteral("95"));
        w.fiyatAktar(Kapsam::BuKart);
        QCOMPARE(fiyat(c, "FIYAT2"), 11.73);
        QCOMPARE(fiyat(b, "FIYAT2"), 0.0);
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kart fiyat bilgileri güncellendi")});

        DialogSeam::instance().clear();
        sec(w, {"S002", "S001"});
        fiyatAktarimi(0, 2, QStringLiteral("110"));
        listeOnay(true);
        w.fiyatAktar(Kapsam::Secili);
        QCOMPARE(gorulen(scm::tur::listeonay).value(0).text,
                 s("Seçili kartlar toplu olarak fiyat güncellemesi yapılacak, onaylıyor musunuz?"));
        QCOMPARE(fiyat(b, "FIYAT3"), 11.0);
        QCOMPARE(fiyat(a, "FIYAT3"), 0.14); // 0.1375
        QCOMPARE(fiyat(c, "FIYAT3"), 9.0);
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kartlar için fiyat bilgileri güncellendi")});
        QCOMPARE(mevcutKod(w), QStringLiteral("S002"));

        DialogSeam::instance().clear();
        fiyatAktarimi(0, 1, QStringLiteral("0"));
        listeOnay(true);
        w.fiyatAktar(Kapsam::Tumu);
        QCOMPARE(fiyat(a, "FIYAT2"), 0.12);
        QCOMPARE(fiyat(b, "FIYAT2"), 10.0);
        QCOMPARE(fiyat(c, "FIYAT2"), 12.34); // 1234.5: the half goes to the even cent
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Listelenen tüm kartlarda fiyat güncellemesi yapıldı")});

        // A NULL source writes 0.
        d.db().exec(QStringLiteral("UPDATE stoktanim SET FIYAT3=NULL WHERE ID=?"), {a});
        sec(w, {"S001"});
        fiyatAktarimi(2, 0, QStringLiteral("50"));
        w.fiyatAktar(Kapsam::BuKart);
        QCOMPARE(fiyat(a, "FIYAT1"), 0.0);
        QVERIFY(!d.deger(a, "FIYAT1").isNull());

        // The checks keep the dialog open for the next try; a cancel writes nothing.
        const struct { int kaynak, hedef; QString yuzde; QString mesaj; } hatalar[] = {
            {1, 1, "50", s("Kaynak ve hedef fiyat alanları aynı")},
            {0, 2, "-5", s("Aktarım yüzdesi değeri geçerli değil")},
            {0, 2, "on", s("Aktarım yüzdesi değeri geçerli değil")},
        };
        for (const auto& h : hatalar) {
            DialogSeam::instance().clear();
            sec(w, {"S002"});
            fiyatAktarimi(h.kaynak, h.hedef, h.yuzde);
            DialogSeam::instance().queueResult(core::kTamam, {}, {}, core::yerel::basarisiz);
            fiyatAktarimi(0, 2, QStringLiteral("10"), core::kIptal);
            w.fiyatAktar(Kapsam::BuKart);
            QCOMPARE(metinler(core::yerel::basarisiz), QStringList{h.mesaj});
            QCOMPARE(fiyat(b, "FIYAT3"), 11.0);
            QCOMPARE(fiyat(b, "FIYAT2"), 10.0);
        }
        // A corrected entry after a refused one is taken.
        fiyatAktarimi(1, 1, QStringLiteral("50"));
        DialogSeam::instance().queueResult(core::kTamam, {}, {}, core::yerel::basarisiz);
        fiyatAktarimi(1, 2, QStringLiteral("50"));
        w.fiyatAktar(Kapsam::BuKart);
        QCOMPARE(fiyat(b, "FIYAT3"), 5.0);
    }

    // A card deleted at another workstation after the list was loaded: the copy over the listed
    // cards tells "Hata" for it, writes the others, says nothing of success and drops the card
    // from the reloaded list; the same for the one card the clerk is on.
    void priceCopyCardGoneMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        const qint64 a = d.kart("S001", "ÇAY OCAĞI");
        const qint64 b = d.kart("S002", "ŞEKER");
        const qint64 c = d.kart("S003", "ÜZÜM");
        for (qint64 id : {a, b, c})
            d.fiyat(id, 1, 1234.5);
        Tstokkodunvanraporfrm& w = d.ac();
        QCOMPARE(kodlar(w), (QStringList{"S001", "S002", "S003"}));
        QVERIFY(d.db().exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {b}));
        fiyatAktarimi(0, 1, QStringLiteral("12,5"));
        listeOnay(true);
        w.fiyatAktar(Kapsam::Tumu);
        QCOMPARE(metinler(QStringLiteral("mesaj")), QStringList{"Hata"});
        QCOMPARE(d.deger(a, "FIYAT2").toDouble(), 154.31); // 154.3125
        QCOMPARE(d.deger(c, "FIYAT2").toDouble(), 154.31);
        QCOMPARE(metinler(core::yerel::basarili2), QStringList());
        QCOMPARE(kodlar(w), (QStringList{"S001", "S003"}));

        DialogSeam::instance().clear();
        sec(w, {"S003"});
        QVERIFY(d.db().exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {c}));
        fiyatAktarimi(0, 2, QStringLiteral("100"));
        w.fiyatAktar(Kapsam::BuKart);
        QCOMPARE(metinler(QStringLiteral("mesaj")), QStringList{"Hata"});
        QCOMPARE(metinler(core::yerel::basarili2), QStringList());
        QCOMPARE(kodlar(w), QStringList{"S001"});
    }

    // The dialog's defaults, its keys and a cancel through Esc on the source.
    void priceDialogKeys()
    {
        stock::Tfiyataktarfrm& f = stock::fiyataktarfrm();
        QCOMPARE(f.windowTitle(), s("Fiyat Alanları Arasında Kopyala"));
        pencere::Betiksiz betiksiz;
        bool sonuc = true;
        QStringList odaklar;
        pencere::modaldaYap([&](QWidget*) {
            odaklar << QApplication::focusWidget()->objectName() << f.hedefCombo->currentText() << f.yuzdeEdit->text();
            pencere::tus(Qt::Key_Return);
            odaklar << QApplication::focusWidget()->objectName();
            pencere::tus(Qt::Key_Return);
            odaklar << QApplication::focusWidget()->objectName();
            pencere::tus(Qt::Key_Escape);
            pencere::tus(Qt::Key_Escape);
            odaklar << QApplication::focusWidget()->objectName();
            pencere::tus(Qt::Key_Escape);
        });
        sonuc = f.aktarimSor();
        QVERIFY(!sonuc);
        QCOMPARE(odaklar, (QStringList{"kaynakcombo", "Fiyat 2", "0", "hedefcombo", "yuzdeedit", "kaynakcombo"}));
    }

    // One screenshot per window: the report with all columns, and the price-copy dialog.
    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rapor d(tdb->connection(), tdb->connectionText());
        d.basliklar(QStringLiteral("Marka"), QStringLiteral("Grup"), QString());
        const qint64 a = d.kart("S001", "ALFA ÇİKOLATA 100 GR", "ADET", "ÜLKER", "GIDA");
        d.kart("S002", "BETA DETERJAN 5 KG", "KG", "ABC", "TEMİZLİK");
        d.hareket(a, 120, 15);
        d.fiyat(a, 1, 12.5);
        Tstokkodunvanraporfrm& w = d.ac();
        QVERIFY(pencere::ekranGoruntusu(w, "stokkodunvanraporfrm"));
        // The fixed page as "Yazdır" prints it.
        QImage sayfa(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        {
            QPainter p(&sayfa);
            core::sayfaCiz(p, core::listeSayfalari(w.sayfaBaskisi()).value(0));
        }
        QVERIFY(sayfa.save(QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots/stokkodunvanrapor_sayfa.png")));
        stock::Tfiyataktarfrm& f = stock::fiyataktarfrm();
        QVERIFY(pencere::ekranGoruntusu(f, "fiyataktarfrm"));
    }
};

QTEST_MAIN(TestStokkodunvanraporfrm)
#include "test_stokkodunvanraporfrm.moc"
