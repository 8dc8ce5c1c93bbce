// The new-list dialog: the source combo keeps each list entry's ID, so a copy reads the chosen
// list and no other list of the same name.
#include "pricing/yenifiyatlistesifrm.h"

#include "client_context.h"
#include "tekil_pencere.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "ui/scripted_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pricing {

namespace {

// Asks for the code and name of a new price list and whether it starts empty or copies a source.
// listeSor resets the widgets, refills the source combo and runs the dialog; afterwards the caller
// reads the choice through the const getters, which look straight at the widgets, so the answers
// hold only until the next listeSor. Buttons and keys both finish through done with kTamam or
// kIptal. The combo starts with the seven card prices below, and their places in this array are
// the indexes that kaynak returns.
const char* const kKartKaynaklari[] = {"Fiyat 1", "Fiyat 2", "Fiyat 3", "Fiyat 4", "Fiyat 5", "Alış Fiyatı",
                                       "Perakende Satış Fiyatı"};

} // namespace

Tyenifiyatlistesifrm& yenifiyatlistesifrm() { return core::tekilPencere<Tyenifiyatlistesifrm>(); }

void yenifiyatlistesifrmOlustur() { core::tekilPencere<Tyenifiyatlistesifrm>(); }

Tyenifiyatlistesifrm::Tyenifiyatlistesifrm(QWidget* parent)
    : YerelDialog("yenifiyatlistesifrm", QStringLiteral("Yeni Fiyat Listesi"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setMaxLength(100);
    e2 = new QLineEdit(this);
    e2->setObjectName(QStringLiteral("e2"));
    e2->setMaxLength(100);
    form->addRow(QStringLiteral("Liste Kodu"), e1);
    form->addRow(QStringLiteral("Liste İsmi"), e2);
    kok->addLayout(form);

    auto* ilk = new QGroupBox(QStringLiteral("Liste İlk Değerleri"), this);
    auto* ilkDuzen = new QVBoxLayout(ilk);
    r1 = new QRadioButton(QStringLiteral("Boş Liste"), ilk);
    r1->setObjectName(QStringLiteral("r1"));
    r2 = new QRadioButton(QStringLiteral("Başka bir fiyat listesinden kopyala"), ilk);
    r2->setObjectName(QStringLiteral("r2"));
    r21 = new QComboBox(ilk);
    r21->setObjectName(QStringLiteral("r21"));
    ilkDuzen->addWidget(r1);
    ilkDuzen->addWidget(r2);
    ilkDuzen->addWidget(r21);
    alanKutusu = new QGroupBox(QStringLiteral("Kopyalanacak Alanlar"), ilk);
    auto* alanDuzen = new QGridLayout(alanKutusu);
    // Each pair is object name and label, in the same order as the pointers in kutular and the
    // results of alanlar. The grid takes two per row: i = 2 puts r24 at row 1, column 0.
    const char* const alanAdlari[4][2] = {{"r22", "Fiyat"}, {"r23", "Kalem İskonto 1"}, {"r24", "Kalem İskonto 2"},
                                          {"r25", "Kalem İskonto 3"}};
    QCheckBox** kutular[4] = {&r22, &r23, &r24, &r25};
    for (int i = 0; i < 4; ++i) {
        *kutular[i] = new QCheckBox(QString::fromUtf8(alanAdlari[i][1]), alanKutusu);
        (*kutular[i])->setObjectName(QLatin1String(alanAdlari[i][0]));
        alanDuzen->addWidget(*kutular[i], i / 2, i % 2);
    }
    ilkDuzen->addWidget(alanKutusu);
    kok->addWidget(ilk);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    SpeedButton2 = new QPushButton(QStringLiteral("Liste Oluştur"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton1 = new QPushButton(QStringLiteral("Vazgeç"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    dugmeler->addWidget(SpeedButton2);
    dugmeler->addWidget(SpeedButton1);
    kok->addLayout(dugmeler);
    ui::setButtonResult(SpeedButton2, core::kTamam);
    ui::setButtonResult(SpeedButton1, core::kIptal);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { done(core::kTamam); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { done(core::kIptal); });
    // r1 and r2 share a parent and so exclude each other; choosing r1 toggles r2 off, which makes
    // this one connection enough to hide the source part again.
    connect(r2, &QRadioButton::toggled, this, [this](bool on) { kaynakGoster(on); });
    setMinimumWidth(460);
}

void Tyenifiyatlistesifrm::kaynakGoster(bool goster)
{
    r21->setVisible(goster);
    alanKutusu->setVisible(goster);
    adjustSize();
}

void Tyenifiyatlistesifrm::kaynaklariDoldur()
{
    r21->clear();
    // Card prices carry ID 0, so for them kaynakListeId gives 0 and only kaynak tells which one
    // was chosen.
    for (const char* k : kKartKaynaklari)
        r21->addItem(QString::fromUtf8(k), qint64(0));
    // Without a client context the combo holds just the card prices.
    if (core::ClientContext* c = core::ClientContext::current()) {
        const db::Dataset d = c->data.FirmaConnection.query(
            QStringLiteral("SELECT ID,ISIM FROM fiyatliste WHERE AKTIF=1 ORDER BY ISIM,ID"));
        // Row values come in SELECT order, 0 for ID and 1 for ISIM; the first list lands at index
        // 7.
        for (const db::Dataset::Row& r : d.allRows())
            r21->addItem(db::Dataset::toText(r[1]), db::Dataset::toInteger(r[0]));
    }
    r21->setCurrentIndex(0);
}

bool Tyenifiyatlistesifrm::listeSor(const QString& kod, const QString& isim)
{
    e1->setText(kod);
    e2->setText(isim);
    r1->setChecked(true);
    for (QCheckBox* k : {r22, r23, r24, r25})
        k->setChecked(true);
    kaynaklariDoldur();
    // On the first run r2 was never on, so checking r1 sends no toggled signal from r2 and the
    // source part would stay visible. It is hidden here, before ekranOrtala, so that the dialog
    // already has its smaller size.
    kaynakGoster(false);
    ekranOrtala(this, true, true);
    odakla(e1, false);
    return calistir("yerel_yenifiyatlistesi", QString()) == core::kTamam;
}

QString Tyenifiyatlistesifrm::kod() const { return e1->text(); }
QString Tyenifiyatlistesifrm::isim() const { return e2->text(); }
bool Tyenifiyatlistesifrm::kopyala() const { return r2->isChecked(); }
int Tyenifiyatlistesifrm::kaynak() const { return r21->currentIndex(); }
qint64 Tyenifiyatlistesifrm::kaynakListeId() const { return r21->currentData().toLongLong(); }

std::array<bool, 4> Tyenifiyatlistesifrm::alanlar() const
{
    // Price first, then line discounts 1 to 3; the boxes are read even when kopyala is false.
    return {r22->isChecked(), r23->isChecked(), r24->isChecked(), r25->isChecked()};
}

// Enter walks forward and Escape back: e1, e2, the checked radio button, then for a copy r21 and
// r22 to r25. Enter on r1 or r25 accepts, Escape on e1 cancels. True means the key was used here;
// other keys return false.
bool Tyenifiyatlistesifrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay);
    const bool esc = olay->key() == Qt::Key_Escape;
    if (!enter && !esc)
        return false;
    QWidget* radyo = r2->isChecked() ? static_cast<QWidget*>(r2) : static_cast<QWidget*>(r1);
    auto git = [](QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        return true;
    };
    auto olustur = [this] {
        done(core::kTamam);
        return true;
    };
    if (hedef == e1)
        return enter ? git(e2) : (done(core::kIptal), true);
    if (hedef == e2)
        return git(enter ? radyo : e1);
    if (hedef == r1)
        return enter ? olustur() : git(e2);
    if (hedef == r2)
        return git(enter ? static_cast<QWidget*>(r21) : e2);
    if (hedef == r21)
        return git(enter ? static_cast<QWidget*>(r22) : r2);
    if (hedef == r22)
        return git(enter ? static_cast<QWidget*>(r23) : r21);
    if (hedef == r23)
        return git(enter ? r24 : r22);
    if (hedef == r24)
        return git(enter ? r25 : r23);
    if (hedef == r25)
        return enter ? olustur() : git(r24);
    // Focus elsewhere, such as on the two buttons, leaves Enter and Escape to the caller.
    return false;
}

} // namespace pricing
