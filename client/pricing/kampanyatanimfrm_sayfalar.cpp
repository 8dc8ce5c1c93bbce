// The campaign card's kind pages 0-3 with the grids grid1-grid7 over rx1-rx7, their product
// pickers, the kind 2/3 product lists and the "Ek" choice; kind 4 in kampanyatanimfrm_gruplar.cpp, kind 5 in kampanyatanimfrm_ozelkod.cpp.
#include "pricing/kampanyatanimfrm.h"

#include "bind_scm.h"
#include "u_sec_stok.h"

#include "db/connection.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace pricing {

namespace {

using S = KampanyaSutunu;

// The literals hold Turkish letters such as İ, which UTF-8 stores in two bytes; read as Latin-1
// each would show as two wrong characters.
QString s(const char* t) { return QString::fromUtf8(t); }
// Field names are plain ASCII and go through Latin-1, while headings may hold Turkish letters and
// need the UTF-8 decoding.
S sutun(const char* alan, const char* baslik, S::Tur tur, bool duzenlenir, int genislik)
{
    return S{QLatin1String(alan), QString::fromUtf8(baslik), tur, duzenlenir, genislik};
}

} // namespace

// The shared columns of grid2 and grid3, which differ in the heading of MIKTAR alone: "Miktar"
// there, "Minimum Miktar" here. Code, name and unit are read-only because urunKoy fills them from
// the product's card together with STOKID; typing over them would part the shown text from the
// stored product.
QList<S> kampanyaUrunSutunlari(const char* miktar)
{
    return {sutun("STOKKOD", "Stok Kodu", S::Metin, false, 100), sutun("STOKISIM", "Stok İsmi", S::Metin, false, 220),
            sutun("BIRIM", "Birim", S::Metin, false, 60),        sutun("MIKTAR", miktar, S::Sayi, true, 90),
            sutun("FIYAT", "Fiyat", S::Sayi, true, 90),          sutun("KI1", "İs.1%", S::Sayi, true, 60),
            sutun("KI2", "İs.2%", S::Sayi, true, 60),            sutun("KI3", "İs.3%", S::Sayi, true, 60)};
}

namespace {

QGroupBox* grupKutusu(const char* baslik, QWidget* ebeveyn) { return new QGroupBox(QString::fromUtf8(baslik), ebeveyn); }

} // namespace

// Builds the model and the grid of table n as a pair and stores them in model[n] and grid[n],
// where seciliSatir, urunKoy and eventFilter look them up by the same number. The order of
// `sutunlar` is the column order of the view, so a view column can be used as an index into the
// model's column list.
QTableView* Tkampanyatanimfrm::gridKur(int n, const QList<KampanyaSutunu>& sutunlar, QWidget* ebeveyn)
{
    model[n] = new KampanyaTabloModeli(kart().tablo(n), sutunlar, this);
    // Of the seven grids, grid7 is the one whose STOKKOD cell can be typed in, so its model needs
    // a handler that turns the typed code into a product.
    if (n == 7)
        model[n]->kodYazildi = [this](int satir, const QString& metin) { return bantKoduYazildi(satir, metin); };
    // Tables 4 and 6 are left out: both of their columns are read-only, so no edit is posted
    // there. The lambda takes n by value because it runs long after this call has returned.
    if (n <= 3 || n == 5 || n == 7)
        model[n]->postEdildi = [this, n] { kart().satirlariDuzenle(n); };
    connect(model[n], &KampanyaTabloModeli::duzenlendi, this, [this] { degisti(); });
    auto* g = new QTableView(ebeveyn);
    g->setObjectName(QStringLiteral("grid%1").arg(n));
    g->setModel(model[n]);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < sutunlar.size(); ++i)
        g->setColumnWidth(i, sutunlar[i].genislik);
    // The window sees the grid's keys before the view does; F2 and the arrow below the last row in
    // eventFilter depend on this.
    g->installEventFilter(this);
    // A double click on an "Ek" cell asks for E or H, and one on the stock code opens the picker.
    // Tables 4 and 6 are excluded because urunSec would put the product straight into the row,
    // while listeUrunEkle refuses one that is already listed.
    connect(g, &QTableView::doubleClicked, this, [this, n](const QModelIndex& i) {
        const KampanyaSutunu& su = model[n]->sutunlar()[i.column()];
        if (su.tur == KampanyaSutunu::Ek)
            ekSec(n, i.row(), su.alan);
        else if (su.alan == QLatin1String("STOKKOD") && n != 4 && n != 6)
            urunSec(n);
    });
    grid[n] = g;
    return g;
}

// Builds the product list of kind 2 or 3. n is the table (4 or 6) and k the slot (0 or 1) in
// stokSecim and urunListesi, so the two kinds keep separate radio buttons and boxes.
QWidget* Tkampanyatanimfrm::urunListesiKur(int n, int k, QWidget* ebeveyn)
{
    auto* kutu = grupKutusu("Kampanyalı Ürünler", ebeveyn);
    auto* d = new QVBoxLayout(kutu);
    auto* radyolar = new QHBoxLayout;
    stokSecim[k][0] = new QRadioButton(s("Tüm Ürünlerde Uygula"), kutu);
    stokSecim[k][1] = new QRadioButton(s("Şu Ürünlerde Uygula"), kutu);
    for (QRadioButton* r : stokSecim[k]) {
        radyolar->addWidget(r);
        // One click toggles both radios, the one going on and the one going off, so this runs
        // twice for a change. The visibility is refreshed even while the card is being filled, but
        // only a change outside the filling marks the card as changed.
        connect(r, &QRadioButton::toggled, this, [this] {
            gorunurlukler();
            if (!dolduruluyor_)
                degisti();
        });
    }
    radyolar->addStretch(1);
    d->addLayout(radyolar);
    urunListesi[k] = grupKutusu("Kampanyalı Ürünler", kutu);
    auto* ld = new QHBoxLayout(urunListesi[k]);
    QTableView* g = gridKur(n, {sutun("STOKKOD", "Stok Kodu", S::Metin, false, 110),
                                sutun("STOKISIM", "Stok İsmi", S::Metin, false, 260)},
                            urunListesi[k]);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ld->addWidget(g, 1);
    auto* dugmeler = new QVBoxLayout;
    // Both arrays follow the order of the click handler below: 0 adds, 1 removes, 2 clears.
    // Reordering one of them alone would put a wrong sign or hint on a button.
    const char* const ipuclari[3] = {"Ürün Ekle", "Seçili Ürünü Çıkar", "Listeyi Temizle"};
    const char* const metinler[3] = {"+", "-", "x"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QLatin1String(metinler[i]), urunListesi[k]);
        b->setToolTip(QString::fromUtf8(ipuclari[i]));
        b->setFixedWidth(28);
        // A click leaves the keyboard focus where it was, so the user can go on in the grid after
        // adding or removing a product.
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, n, i] {
            if (i == 0)
                listeUrunEkle(n);
            else if (i == 1)
                listeUrunCikar(n);
            else
                listeTemizle(n);
        });
    }
    dugmeler->addStretch(1);
    ld->addLayout(dugmeler);
    d->addWidget(urunListesi[k]);
    return kutu;
}

// Builds the page of one kind and, as a side effect, the models and grids on it: kind 0 makes 1
// and 2, kind 1 makes 3, kind 2 makes 4 and 5, kind 3 makes 6 and 7. Code that walks all seven
// tables needs these four pages built first. Another number than 0 to 5 gives an empty page.
QWidget* Tkampanyatanimfrm::tipSayfasi(int tip)
{
    auto* sayfa = new QWidget(this);
    auto* d = new QVBoxLayout(sayfa);
    if (tip == 0) {
        auto* kosul = grupKutusu("Koşullu Ürünler", sayfa);
        auto* kd = new QVBoxLayout(kosul);
        QTableView* g1 = gridKur(1, {sutun("KOSULNO", "Koşul No", S::TamSayi, true, 70),
                                     sutun("STOKKOD", "Stok Kodu", S::Metin, false, 110),
                                     sutun("STOKISIM", "Stok İsmi", S::Metin, false, 260),
                                     sutun("BIRIM", "Birim", S::Metin, false, 60), sutun("MIKTAR", "Miktar", S::Sayi, true, 90)},
                                 kosul);
        g1->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu lives on the stack, which works because exec blocks until it closes and the
        // chosen action runs within that call. The point arrives in viewport coordinates, so it is
        // mapped from the viewport and not from the grid, whose header would shift it.
        connect(g1, &QWidget::customContextMenuRequested, this, [this, g1](const QPoint& p) {
            QMenu m;
            connect(m.addAction(s("Ürün Ekle")), &QAction::triggered, this, [this] { popupUrunEkle(); });
            m.addSeparator();
            connect(m.addAction(s("Ürün Çıkar")), &QAction::triggered, this, [this] { popupUrunCikar(); });
            m.exec(g1->viewport()->mapToGlobal(p));
        });
        kd->addWidget(g1);
        kd->addWidget(new QLabel(s("Koşul gruplarından birinin sağlanması durumunda kampanya geçerli kabul edilir."), kosul));
        auto* urunler = grupKutusu("Kampanya Ürünleri", sayfa);
        auto* ud = new QVBoxLayout(urunler);
        ud->addWidget(gridKur(2, kampanyaUrunSutunlari("Miktar"), urunler));
        d->addWidget(kosul, 1);
        d->addWidget(urunler, 1);
    } else if (tip == 1) {
        auto* urunler = grupKutusu("Kampanya Ürünleri", sayfa);
        auto* ud = new QVBoxLayout(urunler);
        ud->addWidget(gridKur(3, kampanyaUrunSutunlari("Minimum Miktar"), urunler));
        d->addWidget(urunler, 1);
    } else if (tip == 2 || tip == 3) {
        // Maps the kind to its slot and table: kind 2 gives k = 0 and table 4, kind 3 gives k = 1
        // and table 6.
        const int k = tip - 2;
        d->addWidget(urunListesiKur(tip == 2 ? 4 : 6, k, sayfa), 1);
        auto* degerler = grupKutusu("Kampanya Değerleri", sayfa);
        auto* dd = new QVBoxLayout(degerler);
        auto* ayarlar = new QHBoxLayout;
        ayarlar->addWidget(new QLabel(s("Kontrolü Şu Değere Göre Yap"), degerler));
        toplamKriteri[k] = new QComboBox(degerler);
        toplamKriteri[k]->addItems({s("Mal Toplamı"), s("Fatura Toplamı"), s("Matrah Toplamı")});
        // `activated` fires on the user's choice and not when code sets the index, so filling the
        // combo from a loaded card does not mark the card as changed.
        connect(toplamKriteri[k], &QComboBox::activated, this, [this] { degisti(); });
        ayarlar->addWidget(toplamKriteri[k]);
        if (tip == 3) {
            ayarlar->addWidget(new QLabel(s("İskonto Çalışma Şekli"), degerler));
            iskontoSekli = new QComboBox(degerler);
            iskontoSekli->setObjectName(QStringLiteral("iskontosekli"));
            iskontoSekli->addItems({s("İskonto Olarak Uygula"), s("Sıfır Fiyatlı Mal Fazlası Olarak Uygula"),
                                    s("%100 İskontolu Mal Fazlası Olarak Uygula"),
                                    s("Aynı Ürüne Sıfır Fiyatlı Mal Fazlası Olarak Uygula"),
                                    s("Aynı Ürüne %100 İskontolu Mal Fazlası Olarak Uygula"),
                                    s("Aynı Ürüne Ayrık İskontolu Sıfır Fiyatlı Mal Fazlası Olarak Uygula"),
                                    s("Aynı Ürüne Ayrık %100 İskontolu Mal Fazlası Olarak Uygula")});
            connect(iskontoSekli, &QComboBox::activated, this, [this] { degisti(); });
            ayarlar->addWidget(iskontoSekli);
        }
        ayarlar->addStretch(1);
        dd->addLayout(ayarlar);
        // By the headings the lower amount is inclusive and the upper one exclusive: with bands
        // 0-100 and 100-200, a total of 100 belongs to the second. The "Ek" columns are not typed
        // in; their E or H is set by ekSec on a double click.
        if (tip == 2)
            dd->addWidget(gridKur(5, {sutun("MINTUTAR", "Alt Tutar (BüyükEşit)", S::Sayi, true, 130),
                                      sutun("MAXTUTAR", "Üst Tutar (Küçük)", S::Sayi, true, 120),
                                      sutun("CARIISKONTO1", "Cari İsk1%", S::Sayi, true, 80),
                                      sutun("EKISKONTO1", "Ek İskonto mu?(E/H)", S::Ek, false, 130),
                                      sutun("CARIISKONTO2", "Cari İsk2%", S::Sayi, true, 80),
                                      sutun("EKISKONTO2", "Ek İskonto mu?(E/H)", S::Ek, false, 130)},
                                  degerler));
        else
            dd->addWidget(gridKur(7, {sutun("STOKKOD", "Kod", S::Metin, true, 90),
                                      sutun("STOKISIM", "Stok İsmi", S::Metin, false, 170),
                                      sutun("MINTUTAR", "Alt Tutar (>=)", S::Sayi, true, 100),
                                      sutun("MAXTUTAR", "Üst Tutar (<)", S::Sayi, true, 100),
                                      sutun("ISKONTO1", "K.İsk1%", S::Sayi, true, 60), sutun("ISKONTO1EK", "Ek", S::Ek, false, 30),
                                      sutun("ISKONTO2", "K.İsk2%", S::Sayi, true, 60), sutun("ISKONTO2EK", "Ek", S::Ek, false, 30),
                                      sutun("ISKONTO3", "K.İsk3%", S::Sayi, true, 60), sutun("ISKONTO3EK", "Ek", S::Ek, false, 30)},
                                  degerler));
        d->addWidget(degerler, 1);
    } else if (tip == 4) {
        detayliSayfasi(sayfa, d);
    } else if (tip == 5) {
        ozelKodSayfasi(sayfa, d);
    } else {
        d->addStretch(1);
    }
    return sayfa;
}

// Goes through all seven models without a check, so the pages of kinds 0 to 3 must exist before
// the first call.
void Tkampanyatanimfrm::tablolariYenile()
{
    for (int n = 1; n <= 7; ++n)
        model[n]->yenile();
}

// The row of the grid's current cell, or -1 when there is none or it lies outside the model's
// rows. Callers take -1 as "no row".
int Tkampanyatanimfrm::seciliSatir(int n) const
{
    const int r = grid[n]->currentIndex().row();
    return r >= 0 && r < model[n]->rowCount() ? r : -1;
}

// In grids 1, 2 and 7 the picked product replaces the one in the current row, whose quantity,
// amounts and discounts stay. Grid3 passes -1, so there a pick adds a new row. A cancelled picker
// gives no positive id and changes nothing.
void Tkampanyatanimfrm::urunSec(int n)
{
    const qint64 id = sec_stokmiktarli(QString(), false);
    if (id > 0)
        urunKoy(n, n == 3 ? -1 : seciliSatir(n), id);
}

// The product `id` into row `r` of table n (a new row when r is -1 or the table is empty).
bool Tkampanyatanimfrm::urunKoy(int n, int r, qint64 id)
{
    // The card is read before the table is touched, so an id without a card leaves the rows as
    // they were.
    const db::Dataset st = connection_.query(QStringLiteral("SELECT STOKKOD,STOKISIM,BIRIM FROM stoktanim WHERE ID=?"), {id});
    if (st.isEmpty())
        return false;
    db::Dataset& t = kart().tablo(n);
    // A row that does not exist becomes a new one at the end: with three rows and r = 7, a fourth
    // is appended and r becomes 3.
    if (t.recordCount() == 0 || r < 0 || r >= t.recordCount()) {
        t.append();
        r = t.recordCount() - 1;
    }
    // setValue writes to the table's current record, so the move has to come first.
    t.moveTo(r);
    t.setValue(QStringLiteral("STOKID"), id);
    t.setValue(QStringLiteral("STOKKOD"), st.text(QStringLiteral("STOKKOD")));
    t.setValue(QStringLiteral("STOKISIM"), st.text(QStringLiteral("STOKISIM")));
    // The unit is written only where the table has the field; a band table such as that of grid7
    // shows no unit column.
    if (t.hasField(QStringLiteral("BIRIM")))
        t.setValue(QStringLiteral("BIRIM"), st.text(QStringLiteral("BIRIM")));
    // The rows are put in order before the model is refreshed, so that the grid shows the arranged
    // state.
    kart().satirlariDuzenle(n);
    model[n]->yenile();
    // The qMin keeps the index inside the model should the arranging have left fewer rows than r
    // expects.
    grid[n]->setCurrentIndex(model[n]->index(qMin(r, model[n]->rowCount() - 1), 0));
    degisti();
    return true;
}

// A code typed into grid7's "Kod" cell picks the band's product: the card of that code, else
// the picker with the text (one match taken at once). The typed text alone changed only what
// the cell showed while the band kept its product; a cancelled picker leaves the cell.
bool Tkampanyatanimfrm::bantKoduYazildi(int satir, const QString& metin)
{
    const QString kod = metin.trimmed();
    // A blank text is refused before any lookup, so emptying the cell does not take the product
    // off the band.
    if (kod.isEmpty())
        return false;
    // An exact code is tried first, which spares the user the picker. A result without a value
    // converts to 0, and that leads on to the picker.
    qint64 id = connection_.scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD=?"), {kod}).toLongLong();
    if (id <= 0)
        id = sec_stokmiktarli(kod, true);
    // The result tells the model whether a product was really put into the band; with no id,
    // urunKoy is not called at all.
    return id > 0 && urunKoy(7, satir, id);
}

// Adds a blank row and makes it current. It does not call degisti itself: the mark comes with the
// first cell edited or product put into the row.
void Tkampanyatanimfrm::satirEkle(int n)
{
    db::Dataset& t = kart().tablo(n);
    t.append();
    model[n]->yenile();
    grid[n]->setCurrentIndex(model[n]->index(t.recordCount() - 1, 0));
}

// Unlike urunSec, this adds a new condition row whatever row is current, with a quantity of 1.
void Tkampanyatanimfrm::popupUrunEkle()
{
    const qint64 id = sec_stok(QString(), false);
    if (id <= 0)
        return;
    const db::Dataset st =
        connection_.query(QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BIRIM FROM stoktanim WHERE ID=?"), {id});
    if (st.isEmpty())
        return;
    // The values go in by position, so the list must keep the field order of table 1. The first
    // one is the product id, which popupUrunCikar reads back as value(0).
    kart().tablo(1).append({id, st.text(QStringLiteral("STOKKOD")), st.text(QStringLiteral("STOKISIM")),
                            st.text(QStringLiteral("BIRIM")), 1.0, 0});
    kart().satirlariDuzenle(1);
    model[1]->yenile();
    degisti();
}

void Tkampanyatanimfrm::popupUrunCikar()
{
    const int r = seciliSatir(1);
    db::Dataset& t = kart().tablo(1);
    // A row without a product id, such as a blank one added with the arrow key, is refused with
    // the same message as a missing selection. The test of r comes first because allRows()[r]
    // needs a valid row.
    if (r < 0 || db::Dataset::toInteger(t.allRows()[r].value(0)) <= 0) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return;
    }
    t.moveTo(r);
    t.deleteRow();
    model[1]->yenile();
    degisti();
}

// Adds a picked product to table 4 or 6. Unlike urunKoy it goes through listeyeEkle, so a product
// can stand in the list once.
void Tkampanyatanimfrm::listeUrunEkle(int n)
{
    const qint64 id = sec_stokmiktarli(QString(), false);
    if (id <= 0)
        return;
    const db::Dataset st = connection_.query(QStringLiteral("SELECT STOKKOD,STOKISIM,BIRIM FROM stoktanim WHERE ID=?"), {id});
    if (st.isEmpty())
        return;
    // false means the product is already listed; the user is told, and the card is not marked as
    // changed.
    if (!kart().listeyeEkle(n, id, st.text(QStringLiteral("STOKKOD")), st.text(QStringLiteral("STOKISIM")))) {
        scm_mesaj2_tamam(s("Ürün Listede Zaten var"), 2, this);
        return;
    }
    model[n]->yenile();
    degisti();
}

void Tkampanyatanimfrm::listeUrunCikar(int n)
{
    const int r = seciliSatir(n);
    if (r < 0)
        return;
    // deleteRow removes the table's current record, which need not be the grid's current row, so
    // the table is moved there first.
    kart().tablo(n).moveTo(r);
    kart().tablo(n).deleteRow();
    model[n]->yenile();
    degisti();
}

void Tkampanyatanimfrm::listeTemizle(int n)
{
    db::Dataset& t = kart().tablo(n);
    // An empty list is not worth a question, so the confirmation is asked only when there are rows
    // to lose.
    if (t.recordCount() > 0 && !scm_onay(s("Listedeki Tüm Ürünler Silinecek. Emin misiniz?")))
        return;
    // Noted before the clear, since afterwards the count no longer tells whether anything was
    // removed. Clearing an empty list does not mark the card as changed.
    const bool vardi = t.recordCount() > 0;
    t.clear();
    model[n]->yenile();
    if (vardi)
        degisti();
}

// Asks whether the discount is an additional one and stores E or H in field `alan` of the given
// row.
void Tkampanyatanimfrm::ekSec(int n, int satir, const QString& alan)
{
    db::Dataset& t = kart().tablo(n);
    if (!t.moveTo(satir))
        return;
    // The present value is preselected: E gives choice 0, and H or an empty field gives choice 1.
    // A negative answer means cancelled and leaves the field alone.
    const int secim = scm_evethayirsecim(s("Ek İskonto Olarak mı Uygulansın?"),
                                         t.value(alan).toString() == QLatin1String("E") ? 0 : 1);
    if (secim < 0)
        return;
    t.setValue(alan, secim == 0 ? QStringLiteral("E") : QStringLiteral("H"));
    model[n]->yenile();
    degisti();
}

// Returning true consumes the key, so neither the watched widget nor the base class acts on it as
// well; keys not handled here go on to CardWindow.
bool Tkampanyatanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if ((watched == grupKod || watched == depoKod || watched == depoGrupKod) && (enter || k->key() == Qt::Key_F2)) {
            if (watched == grupKod)
                grupSec();
            else if (watched == depoKod)
                depoSec();
            else
                depoGrupSec();
            return true;
        }
        // The kind 5 grid: F2 picks the current row's product (an empty grid gets a row), the
        // arrow below the last row adds one, as in the other product grids.
        if (watched == stoSonucGrid && k->modifiers() == Qt::NoModifier) {
            if (k->key() == Qt::Key_F2) {
                stoSonucUrunSec();
                return true;
            }
            // This also covers the empty grid: with no current cell the row is -1, and a row count
            // of 0 less one is -1 too, so the arrow adds the first row. With three rows it works
            // from row 2.
            if (k->key() == Qt::Key_Down && stoSonucGrid->currentIndex().row() == stoSonucModeli->rowCount() - 1) {
                kart().rxStoSonuc().append();
                stoSonucModeli->yenile();
                stoSonucGrid->setCurrentIndex(stoSonucModeli->index(stoSonucModeli->rowCount() - 1, 0));
                return true;
            }
        }
        // Tables 4 and 6 are missing here because their rows come through the buttons beside the
        // list.
        for (int n : {1, 2, 3, 5, 7}) {
            if (watched != grid[n] || k->modifiers() != Qt::NoModifier)
                continue;
            // Grid5 holds amount bands without a product, so F2 has nothing to pick there and goes
            // on to the base class.
            if (k->key() == Qt::Key_F2 && n != 5) {
                urunSec(n);
                return true;
            }
            if (k->key() == Qt::Key_Down && grid[n]->currentIndex().row() == model[n]->rowCount() - 1) {
                satirEkle(n);
                return true;
            }
        }
    }
    return CardWindow::eventFilter(watched, event);
}

} // namespace pricing
