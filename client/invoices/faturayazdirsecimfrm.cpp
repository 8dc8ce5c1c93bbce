// "Kaydet" ends the dialog with -1, "Vazgeç" and the close box with a positive result; only the
// first ends in a write, one UPDATE of the first record.
#include "invoices/faturayazdirsecimfrm.h"

#include "invoices/layout_design.h"

#include "bind_scm.h"
#include "client_context.h"

#include "ui/scripted_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoices {
namespace {
// Lets the user pick a report layout for each document group and stores the choice. The
// constructor makes one combo box per group, and secenekleriDuzenle reads the stored numbers into
// them, runs the dialog and writes them back. The sign of the dialog result decides: a positive
// one leaves before the write.
constexpr int kKaydet = -1;
constexpr int kVazgec = 1;
} // namespace

Tfaturayazdirsecimfrm::Tfaturayazdirsecimfrm(QWidget* parent)
    : YerelDialog("Tfaturayazdirsecimfrm", QStringLiteral("Evrak Seçenekleri"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    auto* izgara = new QGridLayout;
    for (int i = 0; i < kGrupSayisi; ++i) {
        auto* liste = new QComboBox(this);
        liste->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        // Labels count from 1 but the stored value is the index: "Rapor Düzeni 3" is saved as 2.
        for (int n = 1; n <= kDuzenSayisi; ++n)
            liste->addItem(QStringLiteral("Rapor Düzeni %1").arg(n));
        liste->setMinimumWidth(150);
        izgara->addWidget(new QLabel(grupAdi(i), this), i, 0);
        izgara->addWidget(liste, i, 1);
        // The position in listeler is the group number, which the loops below depend on.
        listeler << liste;
    }
    kok->addLayout(izgara);
    kaydetButon = sonucDugmesi(QStringLiteral("Kaydet"), "kaydetButon", kKaydet);
    vazgecButon = sonucDugmesi(QStringLiteral("Vazgeç"), "vazgecButon", kVazgec);
    kok->addLayout(sagdakiDugmeler({kaydetButon, vazgecButon}));
    adjustSize();
    setFixedSize(size());
    ekranOrtala(this, true, true);
}

bool Tfaturayazdirsecimfrm::secenekleriDuzenle()
{
    LayoutDesign tablo = LayoutDesign::acikTablo(core::ClientContext::current()->data);
    return secenekleriDuzenle(tablo);
}

// Returns true only after a successful write; cancelling and failing both give false.
bool Tfaturayazdirsecimfrm::secenekleriDuzenle(LayoutDesign& tablo)
{
    std::array<int, kGrupSayisi> gruplar{};
    QString hata;
    // Stopping here keeps the zeros in gruplar from being saved over settings that could not be
    // read.
    if (!tablo.gruplariOku(gruplar, &hata)) {
        scm_mesaj_kritikdur(hata);
        return false;
    }
    for (int i = 0; i < kGrupSayisi; ++i)
        listeler.at(i)->setCurrentIndex(gruplar[i]);
    if (calistir(kDuzenSecenekleriTuru, windowTitle()) > 0)
        return false;
    // A combo box without a selection reports -1, which is saved as 0, the first layout.
    for (int i = 0; i < kGrupSayisi; ++i)
        gruplar[i] = std::max(0, listeler.at(i)->currentIndex());
    scm_bekleme_goster();
    const bool yazildi = tablo.gruplariYaz(gruplar, &hata);
    // Closed before a possible error message, so the wait window does not stay over it.
    scm_bekleme_kapat();
    if (!yazildi)
        scm_mesaj_kritikdur(hata);
    return yazildi;
}

} // namespace invoices
