// The list-kind dialog: three choices, each with its explanation, and "Seç [Enter]".
#include "listetipsecfrm.h"

#include "ui/dialog_seam.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fiyatyonetim {
namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// Plain char pointers to literals, turned into text through `u` only when the dialog is built.
struct Secenek {
    const char* baslik;
    const char* aciklama;
};

// The order is the answer: an entry's index is what `secim` and `listetipsec_ac` return. A new or
// moved entry also needs changes to the buttons, to `secim` and to the upper bound of 2 in
// `listetipsec_ac`.
const Secenek kSecenekler[3] = {
    {"Stok Kartlarında Tanımlı Standart Fiyat Listesi",
     "Stok Kartlarında tanımlı fiyat listelerini (Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, Perakende Satış Fiyatı, Alış "
     "Fiyatı, Stok Kartı En Yüksek Satış Fiyatı, Stok Kartı En Düşük Satış Fiyatı) çalışma alanına ekler. Bu listelerde "
     "tarih sınırlaması seçeneği kullanılamaz."},
    {"Tanımlı Fiyat Listesi Ekle",
     "Fiyat Liste Kartlarını (liste standart şekilde çalışıyor ise varsayılan ve tek listeyi, alt listeli çalışılıyor ise "
     "seçilen alt listesini) çalışma alanına ekler. Fiyat liste kartlarında alt liste çalışma şekli kullanılarak, tarihler "
     "arası geçerli veya öncelik derecesi farklı birden fazla liste ile çalışılabilir"},
    {"Cariye Özel Fiyat Listesi Ekle",
     "Tek cari hesaba bağlı özel stok listesini çalışma alanına ekler. Özel listelerde tarih ve öncelik değerleri "
     "kullanılamaz. Cari hesap özel fiyat listeleri diğer listelere göre yüksek önceliğe sahiptir"},
};

} // namespace

Tlistetipsecfrm::Tlistetipsecfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tlistetipsecfrm"));
    setWindowTitle(u("Liste Tipi Seçimi"));
    auto* dikey = new QVBoxLayout(this);
    // Pointers to the three members let one loop build the buttons and still fill r1, r2 and r3.
    QRadioButton** dugmeler[3] = {&r1, &r2, &r3};
    for (int i = 0; i < 3; ++i) {
        // The buttons share this dialog as parent, which makes them exclusive: ticking one unticks
        // the others.
        auto* r = new QRadioButton(u(kSecenekler[i].baslik), this);
        r->setObjectName(QStringLiteral("r%1").arg(i + 1));
        QFont f = r->font();
        f.setBold(true);
        r->setFont(f);
        *dugmeler[i] = r;
        auto* panel = new QLabel(u(kSecenekler[i].aciklama), this);
        panel->setObjectName(QStringLiteral("aciklama%1").arg(i + 1));
        panel->setWordWrap(true);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setContentsMargins(18, 2, 4, 2);
        dikey->addWidget(r);
        dikey->addWidget(panel);
    }
    // One choice is ticked from the start, so Enter has an answer right away.
    r1->setChecked(true);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* sec = new QPushButton(u("Seç [Enter]"), this);
    sec->setObjectName(QStringLiteral("secButon"));
    sec->setDefault(true);
    // The choice is raised by one because QDialog uses 0 for rejected. The second choice has
    // `secim` 1, ends the dialog with 2, and `listetipsec_ac` returns 1 again.
    connect(sec, &QPushButton::clicked, this, [this] { done(secim() + 1); });
    alt->addWidget(sec);
    dikey->addLayout(alt);
    // 516 wide; as high as the wrapped explanations need, 317 at least (the first one was cut).
    setFixedSize(516, std::max(317, dikey->totalHeightForWidth(516)));
}

int Tlistetipsecfrm::secim() const
{
    // Falls back to 0 when neither r3 nor r2 is ticked, so the result stays within 0-2.
    return r3->isChecked() ? 2 : r2->isChecked() ? 1 : 0;
}

// Takes Enter, on the keypad too, as "Seç" with the same result as the button. Esc rejects, which
// `listetipsec_ac` turns into -1. Other keys go on to QDialog.
void Tlistetipsecfrm::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        done(secim() + 1);
        return;
    }
    if (olay->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(olay);
}

int listetipsec_ac(QWidget* sahip)
{
    ui::DialogAnswer cevap;
    // An intercepted call returns from this block without building the dialog.
    if (ui::DialogSeam::instance().intercept({QStringLiteral("listetipsec"), u("Liste Tipi Seçimi"), QString(), {}}, &cevap)) {
        if (cevap.useDefault)
            return 0;
        // Tested before the value is read, so a closed dialog is never taken for a choice.
        if (cevap.result == -1)
            return -1;
        // Keeps the answer within the three kinds: 5 becomes 2, and a value that is not a number
        // becomes 0.
        return qBound(0, cevap.value.toInt(), 2);
    }
    Tlistetipsecfrm f(sahip);
    // The choices end the dialog with 1-3, so the close box and Esc (0, rejected) cancel.
    return f.exec() - 1;
}

} // namespace fiyatyonetim
