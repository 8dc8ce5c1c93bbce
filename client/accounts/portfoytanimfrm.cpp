// The portfolio card's own fields and its bank-portfolio check.
#include "accounts/portfoytanimfrm.h"

#include "accounts/card_fields.h"
#include "accounts/linked_card_field.h"

#include "bind_scm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace accounts {
namespace {
// Extends the generic card window with the fields of a portfolio card: a description, a type, a
// bank account link and an accounting code. The two texts are bound to record columns in the
// constructor and need no further code here. The type has no column of its own: ekYukle derives it
// from BANKAHESAPID, where any non-zero value means a bank portfolio, and ekHazirla writes the
// link back from the type. Between the two, tipSecildi follows the user's choice and ekKontrol
// refuses a bank type without an account.
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

Tportfoytanimfrm::Tportfoytanimfrm(db::Connection& connection, QWidget* parent)
    : DefinitionCardWindow(connection, portfoyKartTanimi(), parent)
{
    aciklamaEdit = buyukHarfKutusu(this);
    form()->addRow(s("Portfoy Açıklaması"), aciklamaEdit);
    alanBagla(aciklamaEdit, QStringLiteral("PORTFOYACIKLAMA"), core::AlanTuru::Metin);
    tipKutu = new QComboBox(this);
    tipKutu->addItems({s("Kasa Portfoyü"), s("Banka Portföyü")});
    form()->addRow(s("Portföy Tipi"), tipKutu);
    zincireEkle(tipKutu);
    connect(tipKutu, &QComboBox::activated, this, &Tportfoytanimfrm::tipSecildi);

    bankaGrubu = new QGroupBox(s("Banka Hesap Bağlantısı"), this);
    auto* grup = new QVBoxLayout(bankaGrubu);
    bankaHesabi = bankaHesabiAlani(bankaGrubu);
    grup->addWidget(bankaHesabi);
    zincireEkle(bankaHesabi);
    auto* not_ = new QLabel(s("* Banka portföyünde tahsil gören çek ve senet kartlarının meblaları seçilen banka "
                              "hesabına otomatik olarak düşer"),
                            bankaGrubu);
    not_->setWordWrap(true);
    grup->addWidget(not_);
    form()->addRow(bankaGrubu);
    ipucuBagla(bankaHesabi->kodKutusu(), QStringLiteral("Enter/Kodu Bul|F2/Kart Seç"));

    muhKoduEdit = buyukHarfKutusu(this);
    form()->addRow(QStringLiteral("Muh. Kodu"), muhKoduEdit);
    alanBagla(muhKoduEdit, QStringLiteral("MUHASEBEKODU"), core::AlanTuru::Metin);
    bankaHesabi->setSonraki(muhKoduEdit);
    // Registered without a widget, unlike the bound texts: ekYukle and ekHazirla move this value
    // by hand.
    kayit().alanEkle(QStringLiteral("BANKAHESAPID"), core::AlanTuru::Tamsayi);
    bankaGrubu->hide();
    resize(520, 330);
}

void Tportfoytanimfrm::tipSecildi(int tip)
{
    // The activated signal comes from user choices only, so the setCurrentIndex in ekYukle does
    // not reach this slot and its degisti call.
    tipKutu->setCurrentIndex(tip);
    bankaGrubu->setVisible(tip == 1);
    degisti();
}

bool Tportfoytanimfrm::ekKontrol()
{
    if (tipKutu->currentIndex() == 1 && bankaHesabi->id() <= 0) {
        scm_mesaj_kritikdur(s("Banka Portföyü Tanımlayabilmek İçin Banka Hesabı Seçmelisiniz"));
        bankaHesabi->kodKutusu()->setFocus();
        return false;
    }
    return true;
}

void Tportfoytanimfrm::ekYukle()
{
    // Loading and paging start from an empty link.
    bankaHesabi->temizle();
    const qint64 hesap = kayit().deger(QStringLiteral("BANKAHESAPID")).toLongLong();
    if (hesap != 0)
        bankaHesabi->setId(hesap);
    tipKutu->setCurrentIndex(hesap != 0 ? 1 : 0);
    bankaGrubu->setVisible(hesap != 0);
}

void Tportfoytanimfrm::ekHazirla()
{
    // A cash portfolio stores 0 even if the hidden group still holds an account; otherwise the
    // next load would show the card as a bank portfolio.
    kayit().setDeger(QStringLiteral("BANKAHESAPID"), tipKutu->currentIndex() == 1 ? bankaHesabi->id() : 0);
}

} // namespace accounts
