// Cash count window: a fixed dialog without a close box; Enter walks forward through the
// counts and accepts from the last, Esc walks back and refuses from the first.
#include "nakitgirisfrm.h"

#include "mesajlar.h"
#include "scm/dialog_sonuclari.h"
#include "sayi_metin.h"
#include "sayiedit.h"
#include "ui/dialog_seam.h"
#include "ui/refused_field.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

namespace scm {
namespace {

SayiEdit* saltOkunur(QWidget* ust, const QString& ad)
{
    auto* e = new SayiEdit(ust);
    e->setObjectName(ad);
    e->setOndalik(2);
    e->setAralik(-1e15, 1e15);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

Tnakitgirisfrm::Tnakitgirisfrm(QWidget* parent)
    : ScmDialog(false, parent)
{
    setObjectName(QStringLiteral("Tnakitgirisfrm"));
    setWindowTitle(QStringLiteral("Nakit Hareketi"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* izgara = new QGridLayout(this);
    for (int i = 0; i < kKupurSayisi; ++i) {
        const Kupur& k = kKupurler[i];
        auto* sayi = new SayiEdit(this);
        sayi->setObjectName(QLatin1String(k.alan));
        sayi->setOndalik(0);
        sayi->setAralik(0, 99999999999.0);
        sayiAlanlari[i] = sayi;
        tutarAlanlari[i] = saltOkunur(this, QStringLiteral("rs") + QLatin1String(k.alan + 1));
        izgara->addWidget(sayi, i, 0);
        izgara->addWidget(new QLabel(QLatin1String(k.etiket), this), i, 1);
        izgara->addWidget(tutarAlanlari[i], i, 2);
        // Every change of the text, also the field putting its earlier count back when it
        // refuses an entry on leaving, so the sums always show what the fields show.
        connect(sayi, &SayiEdit::textChanged, this, [this, i] { degisti(i); });
    }
    banknot = saltOkunur(this, QStringLiteral("banknot"));
    bozuk = saltOkunur(this, QStringLiteral("bozuk"));
    t = saltOkunur(this, QStringLiteral("t"));
    const int alt = kKupurSayisi;
    izgara->addWidget(new QLabel(QStringLiteral("Banknot"), this), alt, 1);
    izgara->addWidget(banknot, alt, 2);
    izgara->addWidget(new QLabel(QStringLiteral("Bozuk"), this), alt + 1, 1);
    izgara->addWidget(bozuk, alt + 1, 2);
    izgara->addWidget(new QLabel(QStringLiteral("Toplam"), this), alt + 2, 1);
    izgara->addWidget(t, alt + 2, 2);
    tamam = new QPushButton(QStringLiteral("Sonucu Kullan"), this);
    tamam->setObjectName(QStringLiteral("tamam"));
    kapat = new QToolButton(this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setToolTip(QStringLiteral("Vazgeç"));
    kapat->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    izgara->addWidget(tamam, alt + 3, 0, 1, 2);
    izgara->addWidget(kapat, alt + 3, 2, Qt::AlignRight);
    connect(tamam, &QPushButton::clicked, this, [this] { done(kKabul); });
    connect(kapat, &QToolButton::clicked, this, [this] { done(kRed); });
    for (int i = 0; i < kKupurSayisi; ++i)
        degisti(i);
}

void Tnakitgirisfrm::degisti(int i)
{
    // Read without reformatting, so typing is not disturbed; the field keeps its text.
    // The total is made of the same whole counts that are stored, so the two always agree.
    sayim_.setSayi(i, tamSayi(i));
    tutarAlanlari[i]->setDeger(sayim_.tutar(i));
    banknot->setDeger(sayim_.banknotToplam());
    bozuk->setDeger(sayim_.bozukToplam());
    t->setDeger(sayim_.toplam());
}

void Tnakitgirisfrm::onAyarla(const QStringList& satirlar)
{
    NakitSayim::onAyarla(satirlar, [this](int i, double sayi) {
        sayiAlanlari[i]->setDeger(sayi);
        degisti(i);
    });
}

int Tnakitgirisfrm::tamSayi(int i) const
{
    const double okunan = sayiOku(sayiAlanlari[i]->text()).value_or(0.0);
    return int(std::clamp(std::trunc(okunan), 0.0, 2147483647.0));
}

std::array<int, kKupurSayisi> Tnakitgirisfrm::tamSayilar()
{
    std::array<int, kKupurSayisi> s{};
    for (int i = 0; i < kKupurSayisi; ++i) {
        // A count still being typed is taken as its field takes it (a fraction refused), so the
        // count stored and the total handed back never hold a cut "2,5".
        sayiAlanlari[i]->oku();
        degisti(i);
        s[i] = tamSayi(i);
    }
    return s;
}

bool Tnakitgirisfrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    const int i = int(std::find(sayiAlanlari.begin(), sayiAlanlari.end(), hedef) - sayiAlanlari.begin());
    if (i >= kKupurSayisi)
        return false;
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        // A count with a fraction ("12,5") stays as typed and is refused with its reason.
        if (sayiAlanlari[i]->kesirli()) {
            ui::refuseAndReturnFocus(sayiAlanlari[i], [] { mesaj_kritikdur(QStringLiteral("Bu alana tam sayı girilmelidir")); });
            return true;
        }
        sayiAlanlari[i]->oku();
        degisti(i);
        if (i == kKupurSayisi - 1)
            tamam->click();
        else
            yuruyusleGec(sayiAlanlari[i + 1]);
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        degisti(i);
        if (i == 0)
            kapat->click();
        else
            yuruyusleGec(sayiAlanlari[i - 1]);
        return true;
    }
    return false;
}

void Tnakitgirisfrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    const QStringList satirlar = cevap.value.metaType().id() == QMetaType::QStringList
                                     ? cevap.value.toStringList()
                                     : cevap.value.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    onAyarla(satirlar);
}

} // namespace scm
