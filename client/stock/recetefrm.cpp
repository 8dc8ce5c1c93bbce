// The recipe card window: widgets bound to a stock::Recipe, its entry rows, pickers and the
// save, load and delete with their messages.
#include "stock/recetefrm.h"

#include "sayi_kutusu.h"
#include "tasinan_kalem.h"
#include "stock/depotanimfrm.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "u_sec_fiyat.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "text/turkish_case.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

// The column order of a side's table. tabloYenile appends its values by position, so a field added
// or moved here needs the same change there. The grid shows four of them, without ID and STOKID.
const QStringList kAlanlar{QStringLiteral("ID"), QStringLiteral("STOKID"), QStringLiteral("STOKKOD"),
                           QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"), QStringLiteral("MIKTAR")};

// textEdited fires for typing and not for setText, so the setText inside does not call the lambda
// again, and texts loaded from a card stay as stored. setText also moves the cursor to the end, so
// the position is saved and put back for typing in mid-word.
void buyukHarf(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const int p = e->cursorPosition();
        e->setText(text::turkishUpper(t));
        e->setCursorPosition(p);
    });
}

// A header text into its field, which takes at most its recete column's width as typed; a text
// stored longer before comes in whole, so that its save keeps it.
void baslikMetni(QLineEdit* e, const char* kolon, const QString& metin)
{
    const int genislik = core::kolonGenisligi(QStringLiteral("recete"), QLatin1String(kolon));
    // The limit is set before the text, as setText cuts to the current limit. With a column of 20,
    // a stored text of 25 raises the limit to 25, and the empty text of a cleared card brings it
    // back to 20. A width of 0 or less falls back to 32767, Qt's default.
    e->setMaxLength(genislik > 0 ? std::max(genislik, int(metin.size())) : 32767);
    e->setText(metin);
}

} // namespace

Trecetefrm::Trecetefrm(db::Connection& connection, QWidget* parent) : RecordWindow(parent), connection_(connection)
{
    setObjectName(QStringLiteral("recetefrm"));
    // Both sides work directly on the lists inside recete_, so adding or removing a line changes
    // the recipe itself. The pointers must be set before kartTemizle below reads the lists through
    // them. They stay valid when kartYukle assigns another recipe, because the members keep their
    // place.
    taraflar_[0].satirlar = &recete_.girenler;
    taraflar_[1].satirlar = &recete_.cikanlar;
    auto* kok = new QVBoxLayout(this);
    auto* ust = new QGroupBox(QStringLiteral("Reçete Kodu / İsmi"), this);
    auto* ustSatir = new QHBoxLayout(ust);
    kod_ = new QLineEdit(ust);
    kod_->setObjectName(QStringLiteral("kod"));
    kod_->setFixedWidth(120);
    isim_ = new QLineEdit(ust);
    isim_->setObjectName(QStringLiteral("isim"));
    buyukHarf(kod_);
    buyukHarf(isim_);
    durum_ = new QComboBox(ust);
    durum_->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    ustSatir->addWidget(kod_);
    ustSatir->addWidget(isim_, 1);
    ustSatir->addWidget(durum_);
    kok->addWidget(ust);
    kok->addWidget(tarafKur(0, QStringLiteral("İmalat Ürünleri (Giren Ürünler)"), QStringLiteral("Giren Ürün Fiyatları")), 1);
    kok->addWidget(tarafKur(1, QStringLiteral("Mamul Ürünleri (Çıkan Ürünler)"), QStringLiteral("Çıkan Ürün Fiyatları")), 1);
    auto* dugmeler = new QHBoxLayout;
    connect(dugmeEkle(QStringLiteral("Yeni [F8]"), dugmeler), &QPushButton::clicked, this, [this] { kartTemizle(); });
    connect(dugmeEkle(QStringLiteral("Kaydet [F5]"), dugmeler), &QPushButton::clicked, this, [this] { kaydet(); });
    silButon_ = dugmeEkle(QStringLiteral("Sil"), dugmeler);
    connect(silButon_, &QPushButton::clicked, this, [this] { sil(); });
    connect(dugmeEkle(QStringLiteral("Kart Seç [F3]"), dugmeler), &QPushButton::clicked, this, [this] { kartSec(); });
    dugmeler->addStretch(1);
    connect(dugmeEkle(QStringLiteral("Kapat [F4]"), dugmeler), &QPushButton::clicked, this, [this] { close(); });
    kok->addLayout(dugmeler);
    for (QWidget* w : {static_cast<QWidget*>(kod_), static_cast<QWidget*>(isim_)})
        w->installEventFilter(this);
    resize(860, 640);
    kartTemizle();
}

// The models are children of the window and are deleted by the base class destructor, after the
// members, and with them each side's tablo, are gone. Detaching first keeps a model from pointing
// at a destroyed table.
Trecetefrm::~Trecetefrm()
{
    for (Taraf& t : taraflar_)
        t.model->setDataset(nullptr);
}

// Builds one side: the entry row on top, the grid below it and the price choice at the right. i is
// 0 for girenler and 1 for cikanlar; the lambdas capture this number and look the side up when
// they run.
QWidget* Trecetefrm::tarafKur(int i, const QString& baslik, const QString& fiyatBaslik)
{
    Taraf& t = taraflar_[i];
    auto* kutu = new QGroupBox(baslik, this);
    auto* duzen = new QGridLayout(kutu);
    t.stokKod = new QLineEdit(kutu);
    t.stokKod->setObjectName(QStringLiteral("stokkod%1").arg(i));
    t.stokIsim = new QLineEdit(kutu);
    t.birim = new QLineEdit(kutu);
    t.birim->setReadOnly(true);
    t.birim->setFixedWidth(60);
    t.stokKod->setFixedWidth(120);
    t.miktar = new core::SayiKutusu(kutu);
    t.miktar->setObjectName(QStringLiteral("miktar%1").arg(i));
    t.miktar->setDecimals(3);
    t.miktar->setRange(-99999999, 99999999);
    t.miktar->setButtonSymbols(QAbstractSpinBox::NoButtons);
    t.miktar->setLocale(QLocale(QLocale::Turkish));
    t.miktar->setFixedWidth(100);
    duzen->addWidget(new QLabel(QStringLiteral("Ürün"), kutu), 0, 0);
    duzen->addWidget(t.stokKod, 0, 1);
    duzen->addWidget(t.stokIsim, 0, 2);
    duzen->addWidget(t.birim, 0, 3);
    duzen->addWidget(new QLabel(QStringLiteral("Miktar"), kutu), 0, 4);
    duzen->addWidget(t.miktar, 0, 5);
    t.tablo = db::Dataset(kAlanlar);
    t.model = new grid::GridModel(this);
    t.model->setDataset(&t.tablo);
    grid::ColumnDef miktar = grid::column("MIKTAR", "Miktar", 90, 3);
    miktar.thousands = true; // "1.234,500", as the entry row and the slips show it
    t.model->setColumns({grid::column("STOKKOD", "Stok Kod", 110), grid::column("STOKISIM", "Stok İsim", 220),
                         grid::column("BIRIM", "Birim", 60), miktar});
    t.grid = new grid::GridView(kutu);
    t.grid->setObjectName(QStringLiteral("grid%1").arg(i));
    t.grid->setGridModel(t.model);
    t.grid->applyColumns();
    t.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(t.grid, &QWidget::customContextMenuRequested, this, [this, i](const QPoint& p) {
        QMenu menu;
        connect(menu.addAction(QStringLiteral("Satır Düzenle")), &QAction::triggered, this, [this, i] { satirDuzenle(i); });
        connect(menu.addAction(QStringLiteral("Satır Sil")), &QAction::triggered, this, [this, i] { satirSil(i); });
        menu.exec(taraflar_[i].grid->viewport()->mapToGlobal(p));
    });
    duzen->addWidget(t.grid, 1, 0, 1, 4);
    auto* fiyat = new QGroupBox(fiyatBaslik, kutu);
    fiyat->setFixedWidth(230);
    auto* fd = new QVBoxLayout(fiyat);
    fd->addWidget(new QLabel(QStringLiteral("Temel Fiyat Listesi"), fiyat));
    t.kriter = new QComboBox(fiyat);
    t.kriter->addItems(fiyatKriterleri());
    fd->addWidget(t.kriter);
    t.ozelFiyat = new QCheckBox(QStringLiteral("Özel Fiyat Grubu"), fiyat);
    fd->addWidget(t.ozelFiyat);
    t.listePaneli = new QWidget(fiyat);
    auto* ld = new QHBoxLayout(t.listePaneli);
    ld->setContentsMargins(0, 0, 0, 0);
    t.listeKod = new QLineEdit(t.listePaneli);
    t.listeKod->setObjectName(QStringLiteral("listekod%1").arg(i));
    t.listeKod->setFixedWidth(70);
    t.listeIsim = new QLineEdit(t.listePaneli);
    t.listeIsim->setReadOnly(true);
    ld->addWidget(t.listeKod);
    ld->addWidget(t.listeIsim, 1);
    fd->addWidget(t.listePaneli);
    fd->addStretch(1);
    // Hiding the panel does not forget the list: listeId stays, so ticking the box again brings
    // the same choice back, while formdanAl saves 0 for an unticked box.
    connect(t.ozelFiyat, &QCheckBox::toggled, t.listePaneli, &QWidget::setVisible);
    // Leaving the field without a lookup puts back the code of the kept list, so the code on
    // screen still belongs to listeId.
    connect(t.listeKod, &QLineEdit::editingFinished, this, [this, i] { listeKoduGeriKoy(i); });
    for (QLineEdit* e : {t.stokKod, t.stokIsim})
        connect(e, &QLineEdit::editingFinished, this, [this, i] { stokGeriKoy(i); });
    duzen->addWidget(fiyat, 1, 4, 1, 2);
    duzen->setColumnStretch(2, 1);
    for (QWidget* w : {static_cast<QWidget*>(t.stokKod), static_cast<QWidget*>(t.stokIsim),
                       static_cast<QWidget*>(t.miktar), static_cast<QWidget*>(t.listeKod)})
        w->installEventFilter(this);
    ipucuBagla(t.stokKod, QStringLiteral("Enter/Kodu Bul|F2/Listeden Seç|"));
    if (i == 0)
        ipucuBagla(t.miktar, QStringLiteral("Enter/Kaydet|"));
    ipucuBagla(t.listeKod, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|"));
    return kutu;
}

void Trecetefrm::showEvent(QShowEvent* event)
{
    RecordWindow::showEvent(event);
    kod_->setFocus();
}

int Trecetefrm::tarafOf(QObject* alan) const
{
    for (int i = 0; i < 2; ++i) {
        const Taraf& t = taraflar_[i];
        if (alan == t.stokKod || alan == t.stokIsim || alan == t.miktar || alan == t.listeKod)
            return i;
    }
    return -1;
}

// Steers the keys of the entry fields. Returning true swallows the key, so an Enter handled here
// does not make the line edit emit editingFinished, and the lookup alone decides what the field
// shows. Keys not handled here go on to RecordWindow.
bool Trecetefrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool f2 = k->key() == Qt::Key_F2;
        const int i = tarafOf(watched);
        if (k->modifiers() == Qt::NoModifier && (enter || f2 || k->key() == Qt::Key_Escape)) {
            if (watched == kod_ && enter) {
                isim_->setFocus();
                return true;
            }
            if (watched == isim_ && k->key() == Qt::Key_Escape) {
                kod_->setFocus();
                return true;
            }
            if (i >= 0) {
                Taraf& t = taraflar_[i];
                if ((watched == t.stokKod || watched == t.stokIsim) && (enter || f2)) {
                    stokBul(i, f2);
                    return true;
                }
                if (watched == t.miktar && enter) {
                    // The row is added only if sayiGirisiniAl accepts the typed number; Enter is
                    // swallowed either way.
                    if (core::sayiGirisiniAl(t.miktar))
                        satirEkle(i);
                    return true;
                }
                if (watched == t.miktar) {
                    t.stokKod->setFocus();
                    return true;
                }
                if (watched == t.listeKod && (enter || f2)) {
                    listeBul(i, f2);
                    return true;
                }
            }
        }
    }
    return RecordWindow::eventFilter(watched, event);
}

void Trecetefrm::yeniKartAc()
{
    kartTemizle();
    goster();
    kod_->setFocus();
}

// This also drops the moved-line flag, so a line taken out for editing must be back in the list
// before the call, as satirEkle sees to.
void Trecetefrm::girisTemizle(int i)
{
    Taraf& t = taraflar_[i];
    t.secili = ReceteSatiri();
    t.tasinanBekliyor = false;
    t.stokKod->clear();
    t.stokIsim->clear();
    t.birim->clear();
    t.miktar->setValue(0);
}

void Trecetefrm::tabloYenile(int i)
{
    Taraf& t = taraflar_[i];
    // Taken before the model lets go of its data. After the last of five lines is deleted, eski is
    // 4 and four lines remain, so qBound gives 3, the new last line; a negative eski becomes 0.
    const int eski = t.grid->currentSourceRow();
    t.model->setDataset(nullptr);
    t.tablo.clear();
    for (const ReceteSatiri& s : *t.satirlar)
        t.tablo.append({0, s.stokId, s.stokKod, s.stokIsim, s.birim, s.miktar});
    t.model->setDataset(&t.tablo);
    t.grid->applyColumns();
    if (t.tablo.recordCount() > 0)
        t.grid->setCurrentSourceRow(qBound(0, eski, t.tablo.recordCount() - 1));
}

// Reads recete_.id and the name field, so callers run it after both are set. It does not follow
// typing: a changed name reaches the title with the next save.
void Trecetefrm::baslikYaz()
{
    setWindowTitle(recete_.id == 0 ? QStringLiteral("Yeni Reçete Kartı")
                                   : QStringLiteral("Reçete Kartı [") + isim_->text() + u']');
    silButon_->setVisible(recete_.id != 0);
}

// Resets the recipe in memory and the whole window; nothing is deleted from the database. The
// recipe is cleared first, since tabloYenile fills the grids from its lists.
void Trecetefrm::kartTemizle()
{
    recete_.temizle();
    baslikMetni(kod_, "KOD", QString());
    baslikMetni(isim_, "ISIM", QString());
    durum_->setCurrentIndex(0);
    for (int i = 0; i < 2; ++i) {
        Taraf& t = taraflar_[i];
        girisTemizle(i);
        tabloYenile(i);
        t.kriter->setCurrentIndex(0);
        t.ozelFiyat->setChecked(false);
        // Set by hand, because toggled stays silent when the box was already unticked, as on the
        // first call from the constructor.
        t.listePaneli->setVisible(false);
        t.listeId = 0;
        t.listeKodu.clear();
        t.listeKod->clear();
        t.listeIsim->clear();
    }
    baslikYaz();
}

bool Trecetefrm::kartYukle(qint64 id)
{
    scm_bekleme_goster();
    // Loaded into a local recipe, so a card that cannot be read leaves the window and the current
    // card as they were. The wait notice is closed before the error message appears.
    Recipe r;
    const bool ok = r.yukle(connection_, id);
    scm_bekleme_kapat();
    if (!ok) {
        scm_mesaj_kritikdur(r.hata().isEmpty() ? QStringLiteral("Kart bulunamadı!") : r.hata());
        return false;
    }
    // The clearing has to precede the assignment, as it empties recete_ and would wipe the loaded
    // lines. It also removes what the previous card left in the entry rows and price lists.
    kartTemizle();
    recete_ = r;
    baslikMetni(kod_, "KOD", r.kod);
    baslikMetni(isim_, "ISIM", r.isim);
    durum_->setCurrentIndex(r.aktif ? 0 : 1);
    const qint64 listeler[2] = {r.girenListeId, r.cikanListeId};
    const int kriterler[2] = {r.girenKriter, r.cikanKriter};
    for (int i = 0; i < 2; ++i) {
        Taraf& t = taraflar_[i];
        // A stored number outside 0 to 7 is pulled to the nearer end: 9 selects entry 7, and -1
        // selects entry 0.
        t.kriter->setCurrentIndex(qBound(0, kriterler[i], 7));
        t.listeId = listeler[i];
        db::Dataset l;
        if (t.listeId != 0 && connection_.query(QStringLiteral("SELECT KOD,ISIM FROM fiyatliste WHERE ID=?"), l, {t.listeId})
            && l.eof())
            t.listeId = 0; // a list deleted since: shown and saved as none, not kept as an empty choice
        t.ozelFiyat->setChecked(t.listeId != 0);
        t.listePaneli->setVisible(t.listeId != 0);
        if (t.listeId != 0) {
            t.listeKodu = l.text(QStringLiteral("KOD"));
            t.listeKod->setText(t.listeKodu);
            t.listeIsim->setText(l.text(QStringLiteral("ISIM")));
        }
        tabloYenile(i);
    }
    baslikYaz();
    kod_->setFocus();
    return true;
}

void Trecetefrm::kartSec()
{
    const qint64 id = sec_recete(QString(), false, true);
    if (id > 0)
        kartYukle(id);
}

// F2 comes with liste true and Enter with false. When no card is chosen, the earlier choice is
// written back at once although the focus may still be in the pair, hence the true for hemen.
void Trecetefrm::stokBul(int i, bool liste)
{
    const qint64 id = sec_stokmiktarli(taraflar_[i].stokKod->text(), !liste);
    if (id > 0)
        stokSecildi(i, id);
    else
        stokGeriKoy(i, true);
}

// With no card chosen there is nothing to restore and the typed text stays. Otherwise the fields
// return to the card in secili, so the text shown matches what satirEkle would add.
void Trecetefrm::stokGeriKoy(int i, bool hemen)
{
    Taraf& t = taraflar_[i];
    const QWidget* odak = QApplication::focusWidget();
    // Enter in either field of the pair looks the code up: moving between them keeps the text.
    if (t.secili.stokId == 0 || (!hemen && (odak == t.stokKod || odak == t.stokIsim)))
        return;
    t.stokKod->setText(t.secili.stokKod);
    t.stokIsim->setText(t.secili.stokIsim);
}

void Trecetefrm::stokSecildi(int i, qint64 stokId)
{
    Taraf& t = taraflar_[i];
    const db::Dataset s = connection_.query(QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BIRIM from stoktanim WHERE ID=?"), {stokId});
    if (s.eof())
        return;
    t.secili = {stokId, s.text(QStringLiteral("STOKKOD")), s.text(QStringLiteral("STOKISIM")), s.text(QStringLiteral("BIRIM")), 0, 0};
    t.stokKod->setText(t.secili.stokKod);
    t.stokIsim->setText(t.secili.stokIsim);
    t.birim->setText(t.secili.birim);
    t.miktar->setValue(0);
    t.miktar->setFocus();
    t.miktar->selectAll();
}

void Trecetefrm::satirEkle(int i)
{
    Taraf& t = taraflar_[i];
    if (t.secili.stokId == 0) {
        scm_mesaj_kritikdur(QStringLiteral("Stok Kartı Seçilmedi"));
        t.stokKod->setFocus();
        return;
    }
    // The card comes from secili and the quantity from the box. The line goes into the list before
    // girisTemizle, which empties secili and ends the waiting state of a line taken out by
    // satirDuzenle.
    ReceteSatiri s = t.secili;
    s.miktar = t.miktar->value();
    receteSatiriEkle(*t.satirlar, s);
    tabloYenile(i);
    girisTemizle(i);
    t.stokKod->setFocus();
}

// The row number is also an index into satirlar, since tabloYenile appends the lines in list
// order. A negative result, for an empty list or a grid without a current row, means the message
// was already shown and the caller just leaves.
int Trecetefrm::seciliSatir(int i) const
{
    const Taraf& t = taraflar_[i];
    const int r = t.grid->currentSourceRow();
    if (t.satirlar->isEmpty() || r < 0)
        scm_mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
    return t.satirlar->isEmpty() ? -1 : r;
}

void Trecetefrm::satirDuzenle(int i)
{
    Taraf& t = taraflar_[i];
    if (tasinanKalemBekliyor(i)) // a second line moved back would take the first one's place
        return;
    const int r = seciliSatir(i);
    if (r < 0)
        return;
    // From here the line is out of the recipe and lives only in secili and the entry row.
    // tasinanBekliyor marks this and makes kaydet refuse; Enter in the quantity field puts the
    // line back through satirEkle.
    const ReceteSatiri s = t.satirlar->takeAt(r);
    t.secili = s;
    t.tasinanBekliyor = true;
    t.stokKod->setText(s.stokKod);
    t.stokIsim->setText(s.stokIsim);
    t.birim->setText(s.birim);
    t.miktar->setValue(s.miktar);
    tabloYenile(i);
    core::alanaGir(t.miktar); // selected: a corrected quantity replaces the old one
}

void Trecetefrm::satirSil(int i)
{
    Taraf& t = taraflar_[i];
    const int r = seciliSatir(i);
    if (r < 0)
        return;
    // Only the recipe in memory loses the line; the stored card is not touched before kaydet.
    t.satirlar->removeAt(r);
    tabloYenile(i);
}

void Trecetefrm::listeBul(int i, bool liste)
{
    Taraf& t = taraflar_[i];
    const qint64 id = sec_fiyatlistesi(t.listeId == 0 ? QString() : t.listeKod->text(), !liste, false);
    core::Tdata2& d2 = core::ClientContext::current()->data2;
    // A cancelled choice and a list that cannot be opened end alike: the kept code returns and
    // listeId stays. On success, code and name come from the list just opened in the client's
    // shared data.
    if (id <= 0 || !d2.fiyatlisteAc(id)) {
        listeKoduGeriKoy(i);
        return;
    }
    t.listeId = id;
    t.listeKodu = d2.fiyatliste.text(QStringLiteral("KOD"));
    t.listeKod->setText(t.listeKodu);
    t.listeIsim->setText(d2.fiyatliste.text(QStringLiteral("ISIM")));
}

void Trecetefrm::listeKoduGeriKoy(int i)
{
    Taraf& t = taraflar_[i];
    t.listeKod->setText(t.listeKodu);
}

void Trecetefrm::formdanAl()
{
    recete_.kod = kod_->text();
    recete_.isim = isim_->text();
    recete_.aktif = durum_->currentIndex() == 0;
    recete_.girenKriter = taraflar_[0].kriter->currentIndex();
    recete_.cikanKriter = taraflar_[1].kriter->currentIndex();
    recete_.girenListeId = taraflar_[0].ozelFiyat->isChecked() ? taraflar_[0].listeId : 0;
    recete_.cikanListeId = taraflar_[1].ozelFiyat->isChecked() ? taraflar_[1].listeId : 0;
}

// A negative taraf checks both sides, 0 or 1 that side alone. Only the first waiting line is
// reported and its quantity field entered; one waiting on the other side shows up at the next try.
bool Trecetefrm::tasinanKalemBekliyor(int taraf)
{
    for (int i = 0; i < 2; ++i)
        if ((taraf < 0 || taraf == i) && taraflar_[i].tasinanBekliyor) {
            Taraf& t = taraflar_[i];
            scm_mesaj_kritikdur(QString::fromUtf8(core::kTasinanKalemBekliyor));
            core::alanaGir(t.miktar);
            return true;
        }
    return false;
}

// A card chosen in an entry row with a quantity typed and no Enter yet: a save would drop it.
bool Trecetefrm::girisKalemiBekliyor()
{
    for (Taraf& t : taraflar_)
        if (core::girisKalemiBekliyor(t.secili.stokId, t.miktar))
            return true;
    return false;
}

bool Trecetefrm::kaydet()
{
    if (tasinanKalemBekliyor() || girisKalemiBekliyor())
        return false;
    for (int i = 0; i < 2; ++i) // a code typed but not looked up (F5 in the field) shows the kept list
        listeKoduGeriKoy(i);
    formdanAl();
    // The check runs on the recipe and not on the widgets, so formdanAl has to come before it. The
    // focus then goes to the field behind the gap; a value other than Kod, Isim or Giren leads to
    // the code field of side 1.
    const Recipe::Eksik eksik = recete_.kontrol();
    if (eksik != Recipe::Eksik::Yok) {
        scm_mesaj_kritikdur(Recipe::kontrolMesaji(eksik));
        QWidget* odak = eksik == Recipe::Eksik::Kod    ? static_cast<QWidget*>(kod_)
                        : eksik == Recipe::Eksik::Isim ? static_cast<QWidget*>(isim_)
                        : eksik == Recipe::Eksik::Giren ? static_cast<QWidget*>(taraflar_[0].stokKod)
                                                        : static_cast<QWidget*>(taraflar_[1].stokKod);
        odak->setFocus();
        return false;
    }
    if (!scm_onay(QStringLiteral("Reçete kartı kaydedilecek. Onaylıyor musunuz?")))
        return false;
    // Remembered before the save, which may fill in the id; the message below still has to tell a
    // new card from an updated one.
    const bool yeni = recete_.id == 0;
    if (!recete_.kaydet(connection_)) {
        scm_mesaj_kritikdur(recete_.hata());
        return false;
    }
    scm_mesaj2_tamam(yeni ? QStringLiteral("Reçete Kartı Kaydedildi") : QStringLiteral("Reçete Kartı Güncellendi"), 2, this);
    baslikYaz();
    return true;
}

bool Trecetefrm::sil()
{
    if (recete_.id == 0)
        return false;
    if (!scm_onay(QStringLiteral("Ürün Reçetesini Silmek İstediğinizden Emin misiniz?")))
        return false;
    if (!recete_.sil(connection_)) {
        scm_mesaj_kritikdur(recete_.hata());
        return false;
    }
    // Cleared only after a successful delete, so a declined or failed one leaves the card on
    // screen.
    kartTemizle();
    scm_mesaj2_tamam(QStringLiteral("Reçete Kartı Silindi"), 2, this);
    kod_->setFocus();
    return true;
}

} // namespace stock
