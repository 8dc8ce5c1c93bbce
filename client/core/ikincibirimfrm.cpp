// Second-unit quantity: Enter in the unit choice moves to the quantity and Esc cancels; in the
// quantity Enter confirms and Esc moves back; "Kapat" cancels. An empty unit reads "<Yok>".
// The quantity is a number field: a text that is no number is refused, never handed back as 0.
#include "ikincibirimfrm.h"

#include "field_binding.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/two_field_keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace core {
namespace {

// Places a label by hand at a fixed height of 16; it makes both the captions and the labels that
// birimSec fills later.
QLabel* baslik(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

} // namespace

// All positions are absolute within the fixed 348 by 154 size, so a wider field or longer caption
// means moving its neighbours too. The two buttons end the dialog with kTamam or kIptal, which
// birimSec tells apart.
Tikincibirimfrm::Tikincibirimfrm(QWidget* parent)
    : YerelDialog("Tikincibirimfrm", QStringLiteral("İkinci Birim Girişi"), false, parent)
{
    baslik(this, QStringLiteral("Stok Kodu"), 12, 10, 80);
    stokkodulabel = baslik(this, QString(), 96, 10, 240);
    stokkodulabel->setObjectName(QStringLiteral("stokkodulabel"));
    baslik(this, QStringLiteral("Stok Adı"), 12, 30, 80);
    stokadilabel = baslik(this, QString(), 96, 30, 240);
    stokadilabel->setObjectName(QStringLiteral("stokadilabel"));
    for (QLabel* l : {stokkodulabel, stokadilabel}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    baslik(this, QStringLiteral("Hareket İkinci Birimi"), 12, 58, 160);
    birimcombo = new QComboBox(this);
    birimcombo->setObjectName(QStringLiteral("birimcombo"));
    birimcombo->setGeometry(12, 76, 160, 22);
    baslik(this, QStringLiteral("Hareket Miktarı (2. Birim)"), 184, 58, 160);
    miktaredit = new QLineEdit(this);
    miktaredit->setObjectName(QStringLiteral("miktaredit"));
    miktaredit->setAlignment(Qt::AlignRight);
    miktaredit->setGeometry(184, 76, 152, 22);
    sayiAlani(miktaredit, 3, 0); // a quantity keeps three decimals, shown where it has them
    tamamButon = sonucDugmesi(QStringLiteral("Tamam"), "tamamButon", kTamam);
    tamamButon->setGeometry(160, 116, 84, 26);
    kapatButon = sonucDugmesi(QStringLiteral("Kapat"), "kapatButon", kIptal);
    kapatButon->setGeometry(252, 116, 84, 26);
    setFixedSize(348, 154);
}

// Fills the fields, runs the dialog and reads the fields back. The outputs are written after a
// cancel too, so a caller must check the return value before using them.
bool Tikincibirimfrm::birimSec(int id, int birimIndeksi, double miktar, const QString& stokKodu, const QString& stokAdi,
                               const QString& birinciBirim, const QString& ikinciBirim, int& birim, double& yeniMiktar)
{
    stokId = id;
    stokkodulabel->setText(stokKodu);
    stokadilabel->setText(stokAdi);
    // Emptied first, so that a second call on the same dialog does not add to the units of the
    // earlier one.
    birimcombo->clear();
    // The first unit is index 0 and the second index 1. The index is what goes back to the caller,
    // since two empty units would both read "<Yok>".
    for (const QString& b : {birinciBirim, ikinciBirim})
        birimcombo->addItem(b.isEmpty() ? QStringLiteral("<Yok>") : b);
    birimcombo->setCurrentIndex(birimIndeksi);
    sayiAlaniYaz(miktaredit, miktar);
    ekranOrtala(this, true, true);
    // The focus starts on the unit, the first step of the Enter chain in onizlemeTus.
    odakla(birimcombo, false);
    const bool onay = calistir(yerel::ikincibirim, stokKodu + QStringLiteral(" ") + stokAdi) == kTamam;
    birim = birimcombo->currentIndex();
    yeniMiktar = sayiAlaniDegeri(miktaredit);
    return onay;
}

// Every target other than the quantity field counts as the first field, so there Enter moves to
// the quantity and Esc cancels.
bool Tikincibirimfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    return ui::twoFieldKey(olay->key(), hedef != miktaredit, hedef == miktaredit,
                           {[this] { odakla(miktaredit, true); }, [this] { odakla(birimcombo, false); },
                            [this] {
                                // The typed text is taken before confirming. When it is refused
                                // the button is not clicked and the dialog stays open.
                                if (sayiAlaniGirisiniAl(miktaredit))
                                    tamamButon->click();
                            },
                            [this] { kapatButon->click(); }});
}

} // namespace core
