// The multiple-choice dialog: a check list with rows 14 pixels high, the bulk buttons under it,
// the two glyph buttons at the bottom; Enter confirms and Esc cancels wherever the focus is.
#include "finance/coklusecimfrm.h"

#include "finance/baslangic_pencereleri.h"

#include "opener_table.h"

#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace finance {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// The row height is used twice in sec, for the size hint of a row and for the height of the
// window, so changing it here keeps both in step.
constexpr int kSatirYuksekligi = 14;

} // namespace

Tcoklusecimfrm::Tcoklusecimfrm(QWidget* parent) : core::YerelDialog("coklusecimfrm", u8("Seçim"), false, parent)
{
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    resize(339, 300);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->setSpacing(4);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // The list may measure one row and reuse the result, which holds because sec gives all rows
    // the same height.
    CheckListBox1->setUniformItemSizes(true);
    dikey->addWidget(CheckListBox1, 1);

    Panel2 = new QWidget(this);
    auto* toplu = new QHBoxLayout(Panel2);
    toplu->setContentsMargins(0, 0, 0, 0);
    tumunuButon = new QPushButton(u8("Tümünü İşaretle"), Panel2);
    kaldirButon = new QPushButton(u8("Tüm İşaretleri Kaldır"), Panel2);
    tersButon = new QPushButton(u8("Seçimi Tersine Çevir"), Panel2);
    toplu->setSpacing(2);
    for (QPushButton* b : {tumunuButon, kaldirButon, tersButon}) {
        // The bulk buttons take no focus, so after a click the keyboard still works on the check
        // list.
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(0);
        toplu->addWidget(b);
    }
    dikey->addWidget(Panel2);

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    tamamButon = new QToolButton(this);
    vazgecButon = new QToolButton(this);
    tamamButon->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    vazgecButon->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    tamamButon->setToolTip(QStringLiteral("Tamam"));
    vazgecButon->setToolTip(u8("Vazgeç"));
    for (QToolButton* b : {tamamButon, vazgecButon}) {
        b->setFixedSize(40, 28);
        b->setIconSize(QSize(20, 20));
        alt->addWidget(b);
    }
    dikey->addLayout(alt);
    ui::setButtonResult(tamamButon, core::kTamam);
    ui::setButtonResult(vazgecButon, core::kIptal);

    // The number handed to hepsini is its mode: 1 checks all rows, 0 clears them and 2 inverts
    // them.
    connect(tumunuButon, &QPushButton::clicked, this, [this] { hepsini(1); });
    connect(kaldirButon, &QPushButton::clicked, this, [this] { hepsini(0); });
    connect(tersButon, &QPushButton::clicked, this, [this] { hepsini(2); });
    connect(tamamButon, &QToolButton::clicked, this, [this] { done(core::kTamam); });
    connect(vazgecButon, &QToolButton::clicked, this, [this] { done(core::kIptal); });
}

// Fills the list from ogeler, runs the dialog and returns true when it ended with kTamam. sonuc
// then holds one character per item in the order of ogeler, '1' for checked and '0' for unchecked;
// on any other ending it is emptied.
bool Tcoklusecimfrm::sec(const QStringList& ogeler, const QString& maske, QString& sonuc, int genislikTuru)
{
    static const int genislikler[] = {339, 450, 650};
    // Types 1, 2 and 3 give widths 339, 450 and 650. Any other value keeps the present width,
    // which on a reused dialog is the one fixed by the previous call.
    const int genislik = genislikTuru >= 1 && genislikTuru <= 3 ? genislikler[genislikTuru - 1] : width();
    Panel2->setVisible(ogeler.size() > 10);
    // An empty mask means that everything starts checked, so it is replaced by as many '1'
    // characters as there are items. To start with nothing checked, pass zeros instead.
    const QString isaret = maske.isEmpty() ? QString(ogeler.size(), u'1') : maske;
    // Fifteen items give 15 * 14 + 120 = 330 pixels. From 35 items on, where the sum would be 610,
    // the height stays at 600 and the list has to scroll.
    setFixedSize(genislik, std::min(int(ogeler.size()) * kSatirYuksekligi + 120, 600));
    // Rows of an earlier call must go first, or isaretler would return more characters than there
    // are items.
    CheckListBox1->clear();
    for (int i = 0; i < ogeler.size(); ++i) {
        // Naming the list as parent appends the item and makes the list its owner, so clear()
        // deletes it.
        auto* oge = new QListWidgetItem(ogeler[i], CheckListBox1);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        oge->setSizeHint(QSize(0, kSatirYuksekligi));
        // The length test allows a mask shorter than the list: "101" with five items checks the
        // first and third and leaves the last two unchecked. Surplus characters are ignored.
        oge->setCheckState(i < isaret.size() && isaret.at(i) == u'1' ? Qt::Checked : Qt::Unchecked);
    }
    ekranOrtala(this, true, true);
    if (CheckListBox1->count() > 0)
        CheckListBox1->setCurrentRow(0);
    odakla(CheckListBox1, false);
    const bool tamam = calistir(core::yerel::coklusecim, ogeler.join(u'\n')) == core::kTamam;
    sonuc = tamam ? isaretler() : QString();
    return tamam;
}

const QStringList& Tcoklusecimfrm::faturaTipleri()
{
    // The position of a name is its position in the mask, so reordering or inserting entries
    // changes the meaning of masks that callers already hold.
    static const QStringList tipler{
        u8("Alış Faturası"),        u8("Satış Faturası"),           u8("Alış İade Faturası"),
        u8("Satış İade Faturası"),  u8("Alış İrsaliyesi"),          u8("Satış İrsaliyesi"),
        u8("Alış İade İrsaliyesi"), u8("Satış İade İrsaliyesi"),    u8("Perakende Satış Faturası"),
        u8("Gelir Faturası"),       u8("Gider Faturası"),           u8("Alış Fiyat Farkı Faturası"),
        u8("Satış Fiyat Farkı Faturası"), u8("Alış Vade Farkı Faturası"), u8("Satış Vade Farkı Faturası")};
    return tipler;
}

// Cancelling hands the given mask back instead of the empty text sec leaves. maske and sonuc must
// be different strings, because sec empties sonuc before the mask is copied.
bool Tcoklusecimfrm::faturaTipiSec(const QString& maske, QString& sonuc)
{
    if (sec(faturaTipleri(), maske, sonuc, 1))
        return true;
    sonuc = maske;
    return false;
}

void Tcoklusecimfrm::hepsini(int kip)
{
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* oge = CheckListBox1->item(i);
        // Mode 2 looks at the row's own state; for the other modes the state is the same for all
        // rows, checked for 1 and unchecked otherwise.
        const bool isaretli = kip == 2 ? oge->checkState() != Qt::Checked : kip == 1;
        oge->setCheckState(isaretli ? Qt::Checked : Qt::Unchecked);
    }
}

// Builds the same format that sec accepts as a mask, so a result can be passed in again to restore
// the choice. With no row checked it gives zeros, not an empty text.
QString Tcoklusecimfrm::isaretler() const
{
    QString s;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        s += CheckListBox1->item(i)->checkState() == Qt::Checked ? u'1' : u'0';
    return s;
}

// True reports the key as handled; other keys return false and stay available to the list.
bool Tcoklusecimfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (enterMi(olay)) {
        done(core::kTamam);
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        done(core::kIptal);
        return true;
    }
    return false;
}

void coklusecimAcicilariniKaydet(core::OpenerTable& tablo)
{
    // The entries leave the caller's text alone unless the user confirmed.
    const auto sonucla = [](bool tamam, const QString& secilen, QString& sonuc) {
        if (tamam)
            sonuc = secilen;
        return tamam;
    };
    // The helper is captured by value because it is a local of this function, while the stored
    // entries are called after it has returned.
    tablo.coklusecim.sec = [sonucla](const QStringList& ogeler, const QString& onSecim, QString& sonuc, int tur) {
        QString secilen;
        // secilen is passed by reference, so the helper reads it after sec has filled it, whatever
        // order the arguments are evaluated in.
        return sonucla(coklusecimfrm().sec(ogeler, onSecim, secilen, tur), secilen, sonuc);
    };
    tablo.coklusecim.faturaTipiSec = [sonucla](const QString& maske, QString& sonuc) {
        QString secilen;
        return sonucla(coklusecimfrm().faturaTipiSec(maske, secilen), secilen, sonuc);
    };
}

} // namespace finance
