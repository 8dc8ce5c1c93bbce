// The price-list editor: its widgets, view modes, and the open, new, save and delete of a list
// (the sub-list operations are in fiyat2frm_altlisteler.cpp). Every write goes through PriceListStore; the
// window keeps its entries and its changed state when a write fails.
#include "pricing/fiyat2frm.h"

#include "pricing/fiyat_satir_modeli.h"
#include "pricing/fiyatcaribaglantifrm.h"
#include "pricing/fiyatlistetarihsecfrm.h"
#include "pricing/yenifiyatlistesifrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "record_stamp.h"
#include "u_genel_bilgi.h"
#include "u_genel_sm.h"
#include "u_log.h"
#include "u_sec_fiyat.h"
#include "u_yetki.h"

#include "grid/grid_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pricing {

namespace {

// One text for two occasions: degisiklikSor asks it before another list replaces the current one,
// and kapatmaSorusu supplies it for closing.
const QString kKayipSorusu =
    QStringLiteral("Üzerinde çalıştığınız fiyat listesindeki kaydedilmemiş bilgiler kaybolacak. Devam edilsin mi?");
constexpr int kLogTuru = 121;


// The wait window for the scope of a long step.
struct Bekleme {
    // The closing call sits in the destructor, so every way out of the scope, an early return or
    // an exception included, takes the window down again.
    Bekleme() { scm_bekleme_goster(); }
    ~Bekleme() { scm_bekleme_kapat(); }
};

} // namespace

// The store works on the same connection as the window. All widgets are built here, but no list
// state is set until listeleriAc or listeAc runs.
Tfiyat2frm::Tfiyat2frm(db::Connection& connection, QWidget* parent)
    : RecordWindow(parent), connection_(connection), store_(connection)
{
    setObjectName(QStringLiteral("fiyat2frm"));
    kur();
}

Tfiyat2frm::~Tfiyat2frm() = default;

// Builds the window from top to bottom: heading fields, sub-list panel, the splitter with the
// price grid and the sub-list table, tools, popup menu and buttons. The menus and buttons only
// call member functions, so the checks live there and not in the connections.
void Tfiyat2frm::kur()
{
    auto* kok = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setMaxLength(100);
    e1->setFixedWidth(140);
    e2 = new QLineEdit(this);
    e2->setObjectName(QStringLiteral("e2"));
    e2->setMaxLength(100);
    aktifpasif = new QComboBox(this);
    aktifpasif->setObjectName(QStringLiteral("aktifpasif"));
    aktifpasif->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    ust->addWidget(new QLabel(QStringLiteral("Liste Kodu"), this));
    ust->addWidget(e1);
    ust->addWidget(new QLabel(QStringLiteral("Liste İsmi"), this));
    ust->addWidget(e2, 1);
    ust->addWidget(aktifpasif);
    smbox = new QWidget(this);
    auto* smDuzen = new QHBoxLayout(smbox);
    smDuzen->setContentsMargins(0, 0, 0, 0);
    smcombo = new QComboBox(smbox);
    smcombo->setObjectName(QStringLiteral("smcombo"));
    smcombo->setMinimumWidth(160);
    smDuzen->addWidget(new QLabel(QStringLiteral("Sorumluluk Merkezi"), smbox));
    smDuzen->addWidget(smcombo);
    // Hidden at first; listeAc and yeniListe hand it to sm_combodoldur together with the combo.
    smbox->hide();
    ust->addWidget(smbox);
    kok->addLayout(ust);
    zincireEkle(e1);
    zincireEkle(e2);
    zincireEkle(aktifpasif);

    kok->addWidget(altListeAlaniKur());

    splitter_ = new QSplitter(Qt::Horizontal, this);
    // The model is handed satirlar_ once. Code that replaces or changes those rows must call
    // model_->yenile() afterwards, as the loading functions below do.
    model_ = new FiyatSatirModeli(satirlar_, this);
    cgrid = new grid::GridView(splitter_);
    cgrid->setObjectName(QStringLiteral("cgrid"));
    cgrid->setGridModel(model_);
    cgrid->verticalHeader()->setDefaultSectionSize(20);
    cgrid->verticalHeader()->hide();
    cgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    cgrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    // The refused cell's editor closes while the box has the keyboard; the keys typed next belong
    // to the grid, not to "Liste Kodu", the window's first field.
    const auto reddet = [this](const QString& mesaj) {
        scm_mesaj_kritikdur(mesaj);
        cgrid->setFocus(Qt::OtherFocusReason);
    };
    connect(model_, &FiyatSatirModeli::gecersizSayi, this,
            [reddet](const QString& metin) { reddet(QStringLiteral("\"%1\" geçerli bir sayı değil").arg(metin)); });
    connect(model_, &FiyatSatirModeli::sinirDisi, this, reddet);
    // One row for each entry of altListeler_, in the same order; altListeleriYukle fills both
    // together.
    cgridaltliste = new QTableWidget(0, 1, splitter_);
    cgridaltliste->setObjectName(QStringLiteral("cgridaltliste"));
    cgridaltliste->setHorizontalHeaderLabels({QStringLiteral("Alt Listeler")});
    cgridaltliste->horizontalHeader()->setStretchLastSection(true);
    cgridaltliste->verticalHeader()->hide();
    cgridaltliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cgridaltliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    cgridaltliste->setSelectionMode(QAbstractItemView::SingleSelection);
    cgridaltliste->setContextMenuPolicy(Qt::CustomContextMenu);
    cgridaltliste->setWordWrap(false);
    cgridaltliste->setMinimumWidth(220);
    cgridaltliste->verticalHeader()->setDefaultSectionSize(20);
    // The signal also comes when code moves the current cell, not only on a click.
    // altListeleriYukle and altListeAlaniAyarla hold yukleniyor_ true while they change the table.
    connect(cgridaltliste, &QTableWidget::currentCellChanged, this,
            [this](int satir, int, int, int) { altListeOdakDegisti(satir); });
    splitter_->addWidget(cgrid);
    splitter_->addWidget(cgridaltliste);
    splitter_->setStretchFactor(0, 4);
    splitter_->setStretchFactor(1, 1);
    kok->addWidget(splitter_, 1);
    araclariKur(kok);

    altlistepopup = new QMenu(this);
    connect(altlistepopup->addAction(QStringLiteral("Tarih Aralığını Değiştir")), &QAction::triggered, this,
            [this] { tarihAraligiDegistir(); });
    QMenu* oncelik = altlistepopup->addMenu(QStringLiteral("Önceliğini Değiştir"));
    // The position in this array is the priority passed to oncelikAyarla, from 0 for "<Yok>" to 3
    // for "Yüksek Öncelik", so reordering the texts would change what the entries set.
    const char* const oncelikler[] = {"<Yok>", "Düşük Öncelik", "Orta Öncelik", "Yüksek Öncelik"};
    for (int i = 0; i < 4; ++i)
        connect(oncelik->addAction(QString::fromUtf8(oncelikler[i])), &QAction::triggered, this,
                [this, i] { oncelikAyarla(i); });
    QMenu* durum = altlistepopup->addMenu(QStringLiteral("Aktif/Pasif Durumunu Değiştir"));
    connect(durum->addAction(QStringLiteral("Aktif")), &QAction::triggered, this, [this] { durumAyarla(true); });
    connect(durum->addAction(QStringLiteral("Pasif")), &QAction::triggered, this, [this] { durumAyarla(false); });
    altlistepopup->addSeparator();
    connect(altlistepopup->addAction(QStringLiteral("Alt Liste Ekle")), &QAction::triggered, this,
            [this] { altListeYeni(); });
    connect(altlistepopup->addAction(QStringLiteral("Alt Listeyi Sil")), &QAction::triggered, this,
            [this] { altListeSil(); });
    // The point arrives in the coordinates of the table's viewport and must be mapped to the
    // screen before exec can use it.
    connect(cgridaltliste, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { altlistepopup->exec(cgridaltliste->viewport()->mapToGlobal(p)); });

    auto* alt = new QHBoxLayout;
    // The action is a generic parameter so that each button can pass its own lambda. The button is
    // returned because gorunumAyarla later shows and hides most of them.
    auto dugme = [this, alt](const QString& metin, const char* ad, auto eylem) {
        QPushButton* b = dugmeEkle(metin, alt);
        b->setObjectName(QLatin1String(ad));
        connect(b, &QPushButton::clicked, this, eylem);
        return b;
    };
    duzelt_kaydet = dugme(QStringLiteral("Kaydet [F5]"), "duzelt_kaydet", [this] { kaydet(); });
    SpeedButton2 = dugme(QStringLiteral("Eski Liste Aç [F3]"), "SpeedButton2", [this] { eskiListeAc(); });
    duzelt_sil = dugme(QStringLiteral("Yeni Liste Oluştur"), "duzelt_sil", [this] { yeniListe(); });
    SpeedButton6 = dugme(QStringLiteral("Listeyi Sil"), "SpeedButton6", [this] { listeyiSil(); });
    SpeedButton3 = dugme(QStringLiteral("Bağlı Cari Hesaplar"), "SpeedButton3", [this] { bagliCariler(); });
    kullanicibuton = dugme(QStringLiteral("Kayıt Bilgisi"), "kullanicibuton", [this] { kayitGecmisi(); });
    alt->addStretch(1);
    dugme(QStringLiteral("Kapat [F4]"), "kapat", [this] { close(); });
    kok->addLayout(alt);
    resize(1000, 640);
}

// Builds the strip above the grids with its own menu, separate from the table's popup menu
// although both lead to some of the same functions.
QWidget* Tfiyat2frm::altListeAlaniKur()
{
    altlistepanel = new QWidget(this);
    altlistepanel->setObjectName(QStringLiteral("altlistepanel"));
    auto* d = new QHBoxLayout(altlistepanel);
    d->setContentsMargins(0, 0, 0, 0);
    auto* baslik = new QLabel(QStringLiteral("Alt Liste"), altlistepanel);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* buton = new QPushButton(QStringLiteral("Alt Liste Seçenekleri"), altlistepanel);
    buton->setObjectName(QStringLiteral("altlistebuton"));
    buton->setFocusPolicy(Qt::NoFocus);
    altListeButonu = buton;
    Label7 = new QLabel(altlistepanel);
    Label7->setObjectName(QStringLiteral("Label7"));
    d->addWidget(baslik);
    d->addWidget(buton);
    d->addWidget(Label7, 1);
    altlistemenu = new QMenu(this);
    altlistemenu_yeniliste = altlistemenu->addAction(QStringLiteral("Yeni Alt Liste Oluştur"));
    altlistemenu_sil = altlistemenu->addAction(QStringLiteral("Bu Alt Listeyi Sil"));
    altlistemenu_tumunusil =
        altlistemenu->addAction(QStringLiteral("Diğer Tüm Alt Listeleri İptal Et (Alt Liste Kullanılmayacak)"));
    connect(altlistemenu_yeniliste, &QAction::triggered, this, [this] { altListeYeni(); });
    connect(altlistemenu_sil, &QAction::triggered, this, [this] { altListeSil(); });
    connect(altlistemenu_tumunusil, &QAction::triggered, this, [this] { altListeleriKapat(); });
    connect(buton, &QPushButton::clicked, this, [this] {
        // The menu is prepared at each opening, as the entries are built only once while the list
        // on screen changes.
        altListeMenusuHazirla();
        altlistemenu->exec(QCursor::pos());
    });
    return altlistepanel;
}

// Starts with no list open. The ids are reset before gorunumAyarla so that nothing of a former
// list is left when the window appears.
void Tfiyat2frm::listeleriAc()
{
    yeniListe_ = true;
    listeId_ = 0;
    altListeId_ = 0;
    altListeDegisti_ = false;
    gorunumAyarla(0);
    goster();
}

// Switches the window between three states: 0 no list open, 1 a new list not yet stored, 2 a
// stored list. Deletion, linked accounts and record information need a stored id and so appear in
// state 2 only. State 0 also empties the entries and the lines, while state 1 keeps what yeniListe
// has just filled in.
void Tfiyat2frm::gorunumAyarla(int mod)
{
    mod_ = mod;
    cgrid->setVisible(mod > 0);
    SpeedButton5->setVisible(mod == 2);
    duzelt_kaydet->setVisible(mod > 0);
    SpeedButton2->setVisible(true);
    duzelt_sil->setVisible(true);
    SpeedButton6->setVisible(mod == 2);
    SpeedButton3->setVisible(mod == 2);
    kullanicibuton->setVisible(mod == 2);
    for (QCheckBox* k : {CheckBox1, CheckBox2})
        k->setVisible(mod > 0); // the filters have no lines to act on before a list is open
    if (mod == 0) {
        setWindowTitle(QStringLiteral("Fiyat Listeleri"));
        e1->clear();
        e2->clear();
        aktifpasif->setCurrentIndex(0);
        altListeAlaniAyarla(-1);
        satirlar_.clear();
        model_->yenile();
    } else if (mod == 1) {
        setWindowTitle(QStringLiteral("Yeni Fiyat Listesi"));
        aktifpasif->setCurrentIndex(0);
        altListeAlaniAyarla(0);
    } else {
        // The title is taken from the name box, so e2 must hold the list's name before the switch
        // to this state.
        setWindowTitle(e2->text() + QStringLiteral(" [Fiyat Listesi]"));
    }
}

// A negative value hides the whole strip, 0 shows it with the note that no sub-lists are used, and
// a positive value shows the table and the label of the current sub-list. Zero and below also
// reset altListeId_ and alt_, so a caller that still needs the id must keep its own copy.
void Tfiyat2frm::altListeAlaniAyarla(int mod)
{
    altlistepanel->setVisible(mod >= 0);
    cgridaltliste->setVisible(mod > 0);
    if (mod <= 0) {
        altListeId_ = 0;
        alt_ = AltListe();
        Label7->setText(mod == 0 ? QStringLiteral("Bu Liste için Alt Listeler Kullanılmıyor") : QString());
        if (mod == 0) {
            // Removing rows can move the current cell, hence the flag around the clearing.
            yukleniyor_ = true;
            cgridaltliste->setRowCount(0);
            altListeler_.clear();
            yukleniyor_ = false;
        }
    } else {
        // The label is made from alt_, which must have been read before; satirlariYukle does so
        // with altListeOku.
        Label7->setText(altListeEtiketi(alt_));
    }
}

// Passes the result through unchanged, so a call to the store can be wrapped in a condition and
// show its error in the same step.
bool Tfiyat2frm::hataGoster(bool ok)
{
    if (!ok && !store_.hata().isEmpty())
        scm_mesaj_kritikdur(store_.hata());
    return ok;
}

// Reads the heading first, so a list that can't be read leaves the one on screen untouched. After
// that come the stock cards, their prices and the sub-list table, in that order, because the
// prices are laid onto the cards and the table needs the sub-list id that satirlariYukle has
// settled.
bool Tfiyat2frm::listeAc(qint64 listeId)
{
    ListeBasligi b;
    if (!store_.basligiOku(listeId, b)) {
        // An empty error text means that the query itself reported nothing wrong but gave no
        // record, so a message of its own is used.
        scm_mesaj_kritikdur(store_.hata().isEmpty() ? QStringLiteral("Fiyat listesi kaydına ulaşılamadı") : store_.hata());
        return false;
    }
    Bekleme bekle;
    const QList<AltListe> altlar = store_.altListeler(listeId);
    // Remembered as a stock id before stoklariYukle replaces the rows; a row number could point to
    // another card afterwards.
    const qint64 odak = odaktakiStok();
    listeId_ = listeId;
    // A list with sub-lists opens on the last one returned; without any, 0 stands for the prices
    // of the list itself.
    altListeId_ = altlar.isEmpty() ? 0 : altlar.last().id;
    e1->setText(b.kod);
    e2->setText(b.isim);
    aktifpasif->setCurrentIndex(b.aktif ? 0 : 1);
    core::sm_combodoldur(smbox, smcombo, b.sm);
    stoklariYukle();
    satirlariYukle();
    altListeleriYukle(altListeId_);
    stokuOdakla(odak);
    yeniListe_ = false;
    altListeDegisti_ = false;
    gorunumAyarla(2);
    return true;
}

// Replaces all rows, so row numbers taken before this call no longer hold. Prices are added
// separately by satirlariYukle.
void Tfiyat2frm::stoklariYukle()
{
    satirlar_ = store_.stoklar();
    model_->yenile();
}

// Lays the stored prices of the current list or sub-list over the cards already in satirlar_. It
// can run again for another sub-list without reading the cards anew.
void Tfiyat2frm::satirlariYukle()
{
    const qint64 odak = odaktakiStok();
    const qint64 alt = altListeId_;
    // If the sub-list can't be read, the other branch resets altListeId_ to 0, and the query below
    // then reads the prices of the list itself.
    if (alt > 0 && store_.altListeOku(alt, alt_)) {
        altListeId_ = alt;
        altListeAlaniAyarla(1);
    } else {
        altListeAlaniAyarla(0);
    }
    const QHash<qint64, Degerler> satirlar = store_.satirlar(listeId_, altListeId_);
    for (ListeSatiri& s : satirlar_) {
        const auto it = satirlar.constFind(s.stokId);
        // A card without a stored line gets empty values, which also wipes the prices of the
        // sub-list shown before. The copy in kayitli is the baseline that satirlarDegisti compares
        // with, so right after loading nothing counts as changed.
        s.deger = it == satirlar.constEnd() ? Degerler() : *it;
        s.kayitli = s.deger;
    }
    model_->yenile();
    CheckBox1->setChecked(true); // every load of lines shows the marked cards first
    filtreUygula();
    // Comes after the filter, because the view row of a card depends on which cards are visible.
    stokuOdakla(odak);
    altListeDegisti_ = false;
}

// Rebuilds the table and its backing list and makes the row with the given id current. If no entry
// has that id, no row is selected.
void Tfiyat2frm::altListeleriYukle(qint64 odak)
{
    yukleniyor_ = true;
    cgrid->setEnabled(false);
    // A new list has id 0 and no stored sub-lists, so the store is not asked.
    altListeler_ = listeId_ > 0 ? store_.altListeler(listeId_) : QList<AltListe>();
    cgridaltliste->setRowCount(0);
    int odakSatir = -1;
    for (const AltListe& a : altListeler_) {
        const int r = cgridaltliste->rowCount();
        cgridaltliste->insertRow(r);
        cgridaltliste->setItem(r, 0, new QTableWidgetItem(altListeEtiketi(a)));
        if (a.id == odak)
            odakSatir = r;
    }
    // Done while yukleniyor_ is still true, so this selection can be told from one made by the
    // user.
    if (odakSatir >= 0)
        cgridaltliste->setCurrentCell(odakSatir, 0);
    cgrid->setEnabled(true);
    yukleniyor_ = false;
}

// Compares the four values of each line as the text shown to the user, not as numbers. Two values
// that print alike count as equal, so rounding noise doesn't raise the question about unsaved
// changes.
bool Tfiyat2frm::satirlarDegisti() const
{
    for (const ListeSatiri& s : satirlar_)
        for (int i = 0; i < 4; ++i)
            if (FiyatSatirModeli::degerMetni(s.deger[i]) != FiyatSatirModeli::degerMetni(s.kayitli[i]))
                return true;
    return false;
}

// The match is exact, upper and lower case included. The result is an index into satirlar_, not a
// row of the filtered view; -1 means not found.
int Tfiyat2frm::satirOf(const QString& stokKod) const
{
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].stokKod == stokKod)
            return i;
    return -1;
}

// Gives 0 when no row is current or when the row lies beyond satirlar_.
qint64 Tfiyat2frm::odaktakiStok() const
{
    const int r = cgrid->currentSourceRow();
    return r >= 0 && r < satirlar_.size() ? satirlar_[r].stokId : 0;
}

// Goes from the stock id to the source row and from there to the view row. If either step gives a
// negative number, or the id is 0, the current cell stays where it is.
void Tfiyat2frm::stokuOdakla(qint64 stokId)
{
    const int r = stokId ? model_->satirOf(stokId) : -1;
    const int v = r >= 0 ? model_->viewRow(r) : -1;
    if (v >= 0)
        cgrid->setCurrentIndex(model_->index(v, model_->modelColumnOf(FiyatSatirModeli::Fiyat)));
}

// True means that the caller may discard what is on screen: either nothing is unsaved or the user
// agreed.
bool Tfiyat2frm::degisiklikSor()
{
    grid::postEdit(*cgrid); // a cell still being typed is an unsaved change too
    return !kaydedilmemisVar() || scm_onay(kKayipSorusu);
}

// A new list needs the right to save records, a stored one the right to correct them.
bool Tfiyat2frm::yazabilir() const
{
    return yeniListe_ ? core::yetki_kartkaydetme(kYetki) : core::yetki_kartduzeltme(kYetki);
}

// Reached from the button and from secTusu, so it checks the button's state itself. The question
// about unsaved work comes before the selection, and leaving the selection without a choice keeps
// the current list.
void Tfiyat2frm::eskiListeAc()
{
    if (SpeedButton2->isHidden() || !degisiklikSor())
        return;
    const qint64 id = sec_fiyatlistesi(QString(), false, true);
    if (id <= 0)
        return;
    if (listeAc(id))
        cgrid->setFocus();
}

// Asks for the heading in a separate dialog and changes nothing on screen until that is confirmed.
void Tfiyat2frm::yeniListe()
{
    if (!degisiklikSor())
        return;
    Tyenifiyatlistesifrm& d = yenifiyatlistesifrm();
    // The dialog is prefilled only when the list on screen is itself unsaved; the code and name of
    // a stored list are not offered for a second one.
    if (!d.listeSor(yeniListe_ ? e1->text() : QString(), yeniListe_ ? e2->text() : QString()))
        return;
    e1->setText(d.kod());
    e2->setText(d.isim());
    yeniListe_ = true;
    altListeDegisti_ = false;
    listeId_ = 0;
    altListeId_ = 0;
    core::sm_combodoldur(smbox, smcombo, -1);
    satirlar_ = store_.stoklar();
    // The starting prices are filled into the fresh cards. If the copy fails, the error is shown
    // and the new list still opens.
    if (d.kopyala() && !store_.ilkDegerler(satirlar_, d.kaynak(), d.kaynakListeId(), d.alanlar()))
        scm_mesaj_kritikdur(store_.hata());
    model_->yenile();
    // State 1 leaves the code and name boxes alone, so the texts from the dialog survive.
    gorunumAyarla(1);
    cgrid->setFocus();
}

// Wraps the write with the user's part: finishing the open cell, permissions and the confirmation.
// The visibility check matters because kaydetTusu also leads here when no list is open.
bool Tfiyat2frm::kaydet()
{
    if (duzelt_kaydet->isHidden())
        return false;
    grid::postEdit(*cgrid); // F5 while a cell is typed saves the typed value
    // The conditions are tested from left to right, so the confirmation is asked only when the
    // rights and the responsibility centre have passed.
    if (!yazabilir() || !core::sm_kartkontrol(smcombo)
        || !scm_onay(QStringLiteral("Ekrandaki Çalışma Kaydedilecek. Onaylıyor musunuz?")))
        return false;
    return listeyiKaydet();
}

// Writes without asking for rights or consent; kaydet does that beforehand. The window's state
// changes only after the store reports success, so a failed write can be tried again with
// everything still in place.
bool Tfiyat2frm::listeyiKaydet()
{
    // Trimming serves only the test for emptiness; the code is stored as typed, outer spaces
    // included. The name is handled the same way.
    if (e1->text().trimmed().isEmpty()) {
        scm_mesaj_kritikdur(QStringLiteral("Fiyat Listesi için kod belirtmelisiniz"));
        e1->setFocus();
        return false;
    }
    if (e2->text().trimmed().isEmpty()) {
        scm_mesaj_kritikdur(QStringLiteral("Fiyat Listesi için isim belirtmelisiniz"));
        e2->setFocus();
        return false;
    }
    ListeBasligi b;
    // Id 0 marks a list to be created; otherwise the existing record is updated.
    b.id = yeniListe_ ? 0 : listeId_;
    b.kod = e1->text();
    b.isim = e2->text();
    b.aktif = aktifpasif->currentIndex() == 0;
    b.sm = core::sm_secilenid(smcombo);
    // Noted before the write, since b.id is read back below as the id of the stored list and would
    // no longer tell new from old.
    const bool yeni = b.id == 0;
    bool ok = false;
    {
        // The braces end the wait window before any error message is shown.
        Bekleme bekle;
        // Without a current sub-list a null pointer is passed, and the lines belong to the list
        // itself.
        ok = store_.kaydet(b, altListeId_ > 0 ? &alt_ : nullptr, satirlar_, core::kayitKullanicisi());
    }
    if (!ok) {
        scm_mesaj_kritikdur(store_.hata());
        return false;
    }
    // From here on the list counts as stored, so a second save updates it instead of creating
    // another.
    listeId_ = b.id;
    yeniListe_ = false;
    altListeDegisti_ = false;
    gorunumAyarla(2);
    // Refreshes the labels in the table and keeps the sub-list just saved as the current one.
    if (altListeId_ > 0)
        altListeleriYukle(altListeId_);
    model_->yenile();
    scm_mesaj2_tamam(yeni ? QStringLiteral("Yeni Fiyat Listesi Kaydedildi") : QStringLiteral("Fiyat Listesi Güncellendi"),
                     2, this);
    return true;
}

// Only a stored list can be deleted. Rights come first, then an extra question when accounts are
// linked, then the final one; refusing any of them leaves the list alone.
bool Tfiyat2frm::listeyiSil()
{
    if (mod_ != 2 || listeId_ == 0)
        return false;
    if (!core::yetki_kartsilme(kYetki) || !core::sm_kartkontrol(smcombo))
        return false;
    if (store_.bagliCariSayisi(listeId_) > 0
        && !scm_onay(QStringLiteral("Bu fiyat listesine bağlı cari hesaplar var. Liste silinirse bağlatılar da silinir. "
                                    "Fiyat listesi yine de silinsin mi?")))
        return false;
    if (!scm_onay(QStringLiteral("Fiyat Listesi silinecek. Bu işlemin geri dönüşü yoktur. Devam edilsin mi??")))
        return false;
    if (!hataGoster(store_.sil(listeId_)))
        return false;
    // The same starting state as in listeleriAc, set before the view is cleared so that the
    // deleted id is not used again.
    yeniListe_ = true;
    listeId_ = 0;
    altListeId_ = 0;
    altListeDegisti_ = false;
    gorunumAyarla(0);
    scm_mesaj2_tamam(QStringLiteral("Fiyat Listesi Silindi"), 2, this);
    return true;
}

// Ctrl+P calls this even while the button is hidden, so the state is checked here as well.
void Tfiyat2frm::bagliCariler()
{
    if (mod_ == 2 && listeId_ > 0)
        fiyatcaribaglantifrm().baglantilariAc(listeId_);
}

// Reads the heading again, so the user and time shown are those stored now, not those from when
// the list was opened. If the read fails, nothing opens.
void Tfiyat2frm::kayitGecmisi()
{
    ListeBasligi b;
    if (listeId_ > 0 && store_.basligiOku(listeId_, b))
        core::log_goster(b.kullanici, b.zaman.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), kLogTuru, listeId_);
}

// These two forward the window's select and save keys to the same functions as the buttons, so
// both routes pass the same checks.
void Tfiyat2frm::secTusu() { eskiListeAc(); }
void Tfiyat2frm::kaydetTusu() { kaydet(); }

QString Tfiyat2frm::kapatmaSorusu() const { return kKayipSorusu; }

// The modifiers must be exactly Ctrl: Ctrl+Shift+F, for example, goes on to the base class like
// any other key.
void Tfiyat2frm::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_F) {
        bul();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_P) {
        event->accept();
        bagliCariler();
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_H) {
        event->accept();
        core::hesapmakinesi_ac(false, nullptr);
        return;
    }
    RecordWindow::keyPressEvent(event);
}

// The open cell is finished first, then the changed state is worked out, and only then does the
// base class handle the closing. In another order a price still being typed would be missing from
// that state.
void Tfiyat2frm::closeEvent(QCloseEvent* event)
{
    grid::postEdit(*cgrid);
    setDegisiklikVar(kaydedilmemisVar());
    RecordWindow::closeEvent(event);
}

// Sizes the window on its first showing only, so a size chosen by the user survives hiding and
// showing again. On a free area of 1920 by 1040 it asks for 1825 by 920, and the move centres it
// by the size it really got.
void Tfiyat2frm::showEvent(QShowEvent* event)
{
    if (!boyutlandi_) {
        boyutlandi_ = true;
        if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
            const QRect r = ekran->availableGeometry();
            resize(r.width() - 95, r.height() - 120);
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
        }
        // Set after the resize because it uses the new width: at 1825 the price grid is given 1585
        // and the sub-lists 240.
        splitter_->setSizes({width() - 240, 240});
    }
    RecordWindow::showEvent(event);
}

} // namespace pricing
