// Tstoktanimbagliurunfrm: the linked-product dialog, its visibility rules and its result.
#include "stock/stoktanimbagliurunfrm.h"

#include "sayi_kutusu.h"
#include "bind_scm.h"
#include "db_error.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stock {
namespace {

// The captions hold Turkish letters, so the literals are read as UTF-8; a Latin-1 conversion would
// garble them.
QString s(const char* t) { return QString::fromUtf8(t); }

// The number of decimals also limits what comes back: the box rounds on setValue, so 1.23456 put
// into a box of three decimals is read as 1.235.
QDoubleSpinBox* sayiAlani(QWidget* sahip, int ondalik)
{
    auto* d = new core::SayiKutusu(sahip);
    d->setDecimals(ondalik);
    // A QDoubleSpinBox ends at 99.99 unless told otherwise and setValue clamps silently, so
    // without this range a stored 250 would be shown, and returned, as 99.99.
    d->setRange(-1e12, 1e12);
    d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    d->setMaximumWidth(110);
    return d;
}

// Each call appends to `kok`, so the order of the calls in the constructor is the order of the
// groups on screen.
QGroupBox* grup(const char* baslik, QVBoxLayout* kok, QWidget* sahip)
{
    auto* g = new QGroupBox(s(baslik), sahip);
    kok->addWidget(g);
    return g;
}

} // namespace

// Builds the controls from top to bottom, then connects the signals, then installs the key filter.
// No values are loaded here: bagliUrunDuzenle fills the controls through doldur, runs the dialog
// and reads them back through sonuc.
Tstoktanimbagliurunfrm::Tstoktanimbagliurunfrm(db::Connection& connection, QWidget* parent)
    : QDialog(parent), connection_(connection)
{
    setObjectName(QStringLiteral("stoktanimbagliurunfrm"));
    setWindowTitle(s("Bağlı Ürün"));
    auto* kok = new QVBoxLayout(this);
    kullan_ = new QCheckBox(s("Ürün için Bağlılık Seçeneği Kullanılıyor"), this);
    kok->addWidget(kullan_);

    miktarGrup_ = grup("Ürün Miktarı", kok, this);
    auto* f = new QFormLayout(miktarGrup_);
    temelMiktar_ = sayiAlani(this, 3);
    temelBirim_ = new QLabel(this);
    auto* h = new QHBoxLayout;
    h->addWidget(temelMiktar_);
    h->addWidget(temelBirim_, 1);
    f->addRow(s("Minimum Ürün Miktarı"), h);

    urunGrup_ = grup("Bağlı Olan Ürün", kok, this);
    f = new QFormLayout(urunGrup_);
    kendisi_ = new QRadioButton(s("Ürünün Kendisi"), this);
    baska_ = new QRadioButton(s("Başka Ürün"), this);
    h = new QHBoxLayout;
    h->addWidget(kendisi_);
    h->addWidget(baska_);
    f->addRow(h);
    bagliEtiket_ = new QLabel(s("Bağlı Ürün"), this);
    bagliKod_ = new QLineEdit(this);
    bagliKod_->setObjectName(QStringLiteral("bagliurunkodu"));
    bagliIsim_ = new QLineEdit(this);
    // The name is display only, filled by bagliKartGoster. Without a focus policy the Enter and
    // Esc moves pass over it.
    bagliIsim_->setReadOnly(true);
    bagliIsim_->setFocusPolicy(Qt::NoFocus);
    h = new QHBoxLayout;
    h->addWidget(bagliKod_);
    h->addWidget(bagliIsim_, 2);
    f->addRow(bagliEtiket_, h);

    bagliMiktarGrup_ = grup("Bağlı Ürün Miktarı", kok, this);
    f = new QFormLayout(bagliMiktarGrup_);
    bagliMiktar_ = sayiAlani(this, 3);
    bagliBirim_ = new QLabel(this);
    h = new QHBoxLayout;
    h->addWidget(bagliMiktar_);
    h->addWidget(bagliBirim_, 1);
    f->addRow(s("Bağlılıkla Eklenecek Miktar"), h);

    seceneklerGrup_ = grup("Bağlılık Seçenekleri", kok, this);
    auto* sv = new QVBoxLayout(seceneklerGrup_);
    auto* fo = new QFormLayout;
    onay_ = new QComboBox(this);
    // The position in the list is the stored value: doldur selects by index and sonuc returns the
    // index. Reordering the items would change the meaning of cards already saved.
    onay_->addItems({s("Onaysız Ekle"), s("Eklemek için Onay İste")});
    fo->addRow(s("Onaylama Sistemi"), onay_);
    sv->addLayout(fo);
    iskontoDegistir_ = new QCheckBox(s("Bağlı Üründe İskonto Değişikliği Yap"), this);
    sv->addWidget(iskontoDegistir_);
    iskontoGrup_ = new QGroupBox(s("İskonto Değişikliği"), this);
    auto* fi = new QFormLayout(iskontoGrup_);
    for (int i = 0; i < 3; ++i) {
        iskontoN_[i] = new QCheckBox(QStringLiteral("Kalem İskonto %1 Değiştir").arg(i + 1), this);
        iskontoDeger_[i] = sayiAlani(this, 2);
        fi->addRow(iskontoN_[i], iskontoDeger_[i]);
    }
    sv->addWidget(iskontoGrup_);
    fiyatDegistir_ = new QCheckBox(s("Bağlı Üründe Fiyat Değişikliği Yap"), this);
    sv->addWidget(fiyatDegistir_);
    fiyatGrup_ = new QGroupBox(s("Fiyat Değişikliği"), this);
    auto* ff = new QFormLayout(fiyatGrup_);
    fiyat_ = sayiAlani(this, 4);
    ff->addRow(QStringLiteral("Fiyat"), fiyat_);
    sv->addWidget(fiyatGrup_);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* tamamDugmesi = new QPushButton(QStringLiteral("Tamam [F5]"), this);
    auto* kapatDugmesi = new QPushButton(QStringLiteral("Kapat [F4]"), this);
    for (QPushButton* b : {tamamDugmesi, kapatDugmesi}) {
        // The buttons take neither Enter nor the focus. A click on "Tamam" therefore leaves the
        // focus in the number box being typed in, which tamam() relies on to take or refuse that
        // entry.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler->addWidget(b);
    }
    kok->addLayout(dugmeler);
    kok->addStretch(1);
    connect(tamamDugmesi, &QPushButton::clicked, this, [this] { tamam(); });
    connect(kapatDugmesi, &QPushButton::clicked, this, &QDialog::reject);

    // toggled also fires when doldur sets the boxes from code, so the visibility follows a load as
    // well as a click.
    for (QCheckBox* c : {kullan_, iskontoDegistir_, iskontoN_[0], iskontoN_[1], iskontoN_[2], fiyatDegistir_})
        connect(c, &QCheckBox::toggled, this, [this] { gorunurlukleriUygula(); });
    // clicked, unlike toggled, is not emitted by setChecked. bagliKartGoster can therefore select
    // a radio button without running these handlers, which would reset the ID it has just stored.
    connect(kendisi_, &QRadioButton::clicked, this, [this] {
        bagliId_ = 0;
        bagliKartGoster(0);
    });
    // The emptied code links no card until one is picked: what the confirmation returns is
    // what the clerk sees, the card's own unit beside the quantity.
    connect(baska_, &QRadioButton::clicked, this, [this] {
        // clicked comes even when the button is already selected, so a second click drops the card
        // picked before.
        bagliId_ = 0;
        bagliBirim_->setText(temelBirim_->text());
        bagliKod_->clear();
        bagliIsim_->clear();
        gorunurlukleriUygula();
    });
    // Must stay after the last control is created: findChildren returns the widgets existing now,
    // including the line edits inside the number boxes, and one added later would miss the F4, F5,
    // Enter and Esc handling.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(520, 560);
}

// Returns the card's unit, with its code and name through the pointers that are not null. A failed
// query throws core::DbError, while a missing card is no error and is reported through `bulundu`
// alone.
QString Tstoktanimbagliurunfrm::birimOku(qint64 id, QString* kod, QString* isim, bool* bulundu) const
{
    db::Dataset d;
    const QString sql = QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BIRIM FROM stoktanim WHERE ID=?");
    if (!connection_.query(sql, d, {id}))
        throw core::DbError(connection_.lastError(), {sql});
    d.first();
    if (bulundu)
        *bulundu = !d.eof();
    if (kod)
        *kod = d.text(QStringLiteral("STOKKOD"));
    if (isim)
        *isim = d.text(QStringLiteral("STOKISIM"));
    return d.text(QStringLiteral("BIRIM"));
}

// A linked card (ID above 0) selects "Başka Ürün" with its code, name and unit; none selects
// "Ürünün Kendisi" with the card's own unit. A linked card deleted since selects "Başka Ürün"
// with no card picked, as the click on it does, so that F5 asks for one rather than keeping
// the dead ID.
void Tstoktanimbagliurunfrm::bagliKartGoster(qint64 id)
{
    QString kod, isim;
    const bool baska = id > 0;
    bool bulundu = true;
    // The query runs before any member or control changes, so when it throws, the link shown until
    // then stays in place.
    QString birim = birimOku(baska ? id : stokId_, &kod, &isim, &bulundu);
    bagliId_ = bulundu ? id : 0;
    // This fallback needs temelBirim_ to be filled already, which doldur does before it calls
    // here.
    if (!bulundu)
        birim = temelBirim_->text();
    (baska ? baska_ : kendisi_)->setChecked(true);
    bagliKod_->setText(baska ? kod : QString());
    bagliIsim_->setText(baska ? isim : QString());
    bagliBirim_->setText(birim);
    // The radio buttons are not connected to toggled, so the change of choice has to be applied
    // here.
    gorunurlukleriUygula();
}

// Sets stokId_ first, because bagliKartGoster(0) reads the unit of that card. A core::DbError from
// the reads passes through to bagliUrunDuzenle.
void Tstoktanimbagliurunfrm::doldur(qint64 stokId, const core::BagliUrunDegerleri& d)
{
    stokId_ = stokId;
    kullan_->setChecked(d.kullan);
    temelMiktar_->setValue(d.temelMiktar);
    bagliMiktar_->setValue(d.bagliMiktar);
    // A stored value outside the list is brought to the nearest item, 5 to 1 and -2 to 0;
    // unbounded it would leave the box with no selection and sonuc would return -1.
    onay_->setCurrentIndex(qBound(0, d.onaylama, 1));
    iskontoDegistir_->setChecked(d.iskontoDegistir);
    for (int i = 0; i < 3; ++i) {
        iskontoN_[i]->setChecked(d.iskontoNDegistir[i]);
        iskontoDeger_[i]->setValue(d.iskontoN[i]);
    }
    fiyatDegistir_->setChecked(d.fiyatDegistir);
    fiyat_->setValue(d.fiyat);
    // Comes before bagliKartGoster, which copies this text as the unit when the linked card no
    // longer exists.
    temelBirim_->setText(birimOku(stokId));
    // The card saved before stores its own ID for "none".
    bagliKartGoster(d.bagliUrunId == stokId ? 0 : d.bagliUrunId);
}

// Works from the check states alone, not from what is visible, so it can be called in any order
// and before the dialog is shown. The discount and price groups lie inside seceneklerGrup_ and
// disappear with it whatever their own state.
void Tstoktanimbagliurunfrm::gorunurlukleriUygula()
{
    const bool acik = kullan_->isChecked();
    for (QGroupBox* g : {miktarGrup_, urunGrup_, bagliMiktarGrup_, seceneklerGrup_})
        g->setVisible(acik);
    const bool baska = baska_->isChecked();
    bagliEtiket_->setVisible(baska);
    bagliKod_->setVisible(baska);
    bagliIsim_->setVisible(baska);
    iskontoGrup_->setVisible(iskontoDegistir_->isChecked());
    for (int i = 0; i < 3; ++i)
        iskontoDeger_[i]->setVisible(iskontoN_[i]->isChecked());
    fiyatGrup_->setVisible(fiyatDegistir_->isChecked());
}

// Values behind an unticked option are not returned, even though their boxes still hold them.
core::BagliUrunDegerleri Tstoktanimbagliurunfrm::sonuc() const
{
    core::BagliUrunDegerleri d;
    // With the option off, a default-constructed result replaces all the former settings, the
    // linked card included.
    if (!kullan_->isChecked())
        return d;
    d.kullan = true;
    d.temelMiktar = temelMiktar_->value();
    // The item itself is returned as 0, not as its own ID; doldur accepts both forms.
    d.bagliUrunId = baska_->isChecked() ? bagliId_ : 0;
    d.bagliMiktar = bagliMiktar_->value();
    d.iskontoDegistir = iskontoDegistir_->isChecked();
    // With the discount change off, the loop does not run and the three lines keep their defaults.
    // With it on, a ticked line holding 10 gives 10 and an unticked one holding 5 gives 0.
    for (int i = 0; i < 3 && d.iskontoDegistir; ++i) {
        d.iskontoNDegistir[i] = iskontoN_[i]->isChecked();
        d.iskontoN[i] = d.iskontoNDegistir[i] ? iskontoDeger_[i]->value() : 0;
    }
    d.fiyatDegistir = fiyatDegistir_->isChecked();
    d.fiyat = d.fiyatDegistir ? fiyat_->value() : 0;
    d.onaylama = onay_->currentIndex();
    return d;
}

// A number still being typed is taken as leaving its box takes it: a wrong text ("12,5x") is
// refused with its message and the dialog stays, rather than closing with the value the box had.
// "Başka Ürün" without a card picked is refused too: it would come back as the item itself.
void Tstoktanimbagliurunfrm::tamam()
{
    if (!core::odaktakiSayiGirisiniAl())
        return;
    // With the option off the missing card does not matter, since sonuc then ignores the choice.
    if (kullan_->isChecked() && baska_->isChecked() && bagliId_ <= 0) {
        scm_mesaj_kritikdur(s("Başka Ürün için bağlı ürün kartı seçilmedi. Kartı seçin ya da \"Ürünün Kendisi\" "
                              "seçeneğini işaretleyin."));
        bagliKod_->setFocus();
        return;
    }
    // -1 differs from QDialog's Rejected (0) and Accepted (1), so bagliUrunDuzenle can tell this
    // confirmation from any other way of closing.
    done(-1);
}

// `degerler` is both input and output. It is overwritten only after a confirmation; on a failed
// read or a cancel it keeps the caller's values and the result is false.
bool Tstoktanimbagliurunfrm::bagliUrunDuzenle(qint64 stokId, core::BagliUrunDegerleri& degerler)
{
    try {
        doldur(stokId, degerler);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    if (exec() != -1)
        return false;
    degerler = sonuc();
    return true;
}

void Tstoktanimbagliurunfrm::bagliUrunSec()
{
    const qint64 id = sec_stokmiktarli(QString(), false);
    // Leaving the picker without a choice keeps the card linked so far.
    if (id <= 0)
        return;
    try {
        bagliKartGoster(id);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
}

// The dialog sees the keys first: F5 confirms, F4 leaves, Enter and Esc move the focus; any
// other key in the linked card's code opens the picker.
bool Tstoktanimbagliurunfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
    // Returning true consumes the key. Otherwise QDialog would also act on it, and Esc would close
    // the dialog instead of moving back a field.
    case Qt::Key_F5: tamam(); return true;
    case Qt::Key_F4: reject(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextChild(); return true;
    case Qt::Key_Escape: focusPreviousChild(); return true;
    default: break;
    }
    // Tab and Backtab pass through so the field can be left. Other keys are swallowed, so the
    // typed character does not reach the code, whose text comes from the picked card.
    if (watched == bagliKod_ && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        bagliUrunSec();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace stock
