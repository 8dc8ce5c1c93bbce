// The message is modal; Enter or its button closes it (Esc too where the caller asks for it). While a failure is shown the program's
// stay-on-top windows lose that flag, and get it back afterwards.
#include "mesajfrm.h"

#include "ustte_kalanlar.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace core {
namespace {
constexpr int kYukseklik = 112;
constexpr int kButonGenisligi = 128;
} // namespace

Tmesajfrm::Tmesajfrm(QWidget* parent) : YerelDialog("Tmesajfrm", QString(), true, parent), gorunum(this)
{
    tamamButon = new QPushButton(QStringLiteral("Tamam (ENTER)"), this);
    tamamButon->setObjectName(QStringLiteral("tamamButon"));
    ui::setButtonResult(tamamButon, kTamam);
    connect(tamamButon, &QPushButton::clicked, this, [this] { done(kTamam); });
}

void Tmesajfrm::hazirla(const QString& mesaj, bool basarisiz)
{
    const int w = gorunum.yerlestir(mesaj, basarisiz, kYukseklik);
    tamamButon->setGeometry((w - kButonGenisligi) / 2 - 2, 76, kButonGenisligi, 26);
}

void Tmesajfrm::goster(const QString& mesaj, bool basarisiz, bool escKapatir)
{
    hazirla(mesaj, basarisiz);
    escKapatir_ = escKapatir;
    std::optional<UstteKalanlariIndir> indir;
    if (basarisiz)
        indir.emplace(this);
    calistir(basarisiz ? yerel::basarisiz : yerel::basarili, mesaj);
}

void Tmesajfrm::basarisizGoster(const QString& mesaj, bool escKapatir) { goster(mesaj, true, escKapatir); }
void Tmesajfrm::basariliGoster(const QString& mesaj) { goster(mesaj, false, false); }

bool Tmesajfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (!enterMi(olay) && !(escKapatir_ && olay->key() == Qt::Key_Escape))
        return olay->key() == Qt::Key_Escape; // Esc does not close the message, unless the caller lets it
    tamamButon->click();
    return true;
}

} // namespace core
