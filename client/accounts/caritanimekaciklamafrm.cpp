// The extra description dialog: F5 accepts (-1), F4 closes (1); Enter moves on and accepts in
// field 10, Esc moves back and closes in field 1.
#include "accounts/caritanimekaciklamafrm.h"

#include "ui/scripted_form.h"

#include <QFormLayout>

#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace accounts {
namespace {
// aciklamaDuzelt counts a result of 0 or below as accepted, so accepting must stay negative and
// closing positive.
constexpr int kKabul = -1;
constexpr int kKapat = 1;
} // namespace

Tcaritanimekaciklamafrm::Tcaritanimekaciklamafrm(QWidget* parent)
    : YerelDialog("Tcaritanimekaciklamafrm", QStringLiteral("Ek Açıklama Alanları"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int i = 1; i <= 10; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("aciklama%1").arg(i));
        e->setMaxLength(255);
        e->setMinimumWidth(420);
        form->addRow(QStringLiteral("Açıklama %1").arg(i), e);
        alanlar << e;
    }
    kok->addLayout(form);
    tamamButon = sonucDugmesi(QStringLiteral("Tamam [F5]"), "tamamButon", kKabul);
    kapatButon = sonucDugmesi(QStringLiteral("Kapat [F4]"), "kapatButon", kKapat);
    kok->addLayout(sagdakiDugmeler({tamamButon, kapatButon}));
}

bool Tcaritanimekaciklamafrm::aciklamaDuzelt(const QString& baslik, const QStringList& girdi, QStringList& cikti)
{
    setWindowTitle(baslik + QStringLiteral(" [Ek Açıklama Alanları]"));
    // A stored text longer than 255 characters is shown whole, so accepting keeps it uncut.
    for (int i = 0; i < alanlar.size(); ++i) {
        // The input may hold fewer than ten texts; value(i) gives an empty one past its end. The
        // limit is set before the text because QLineEdit cuts what exceeds it: a 300-character
        // text raises it to 300, and the next short text brings it back to 255.
        alanlar.at(i)->setMaxLength(std::max(255, int(girdi.value(i).size())));
        alanlar.at(i)->setText(girdi.value(i));
    }
    odakla(alanlar.first(), true);
    const bool kabul = calistir(kEkAciklamaTuru, windowTitle(), girdi) <= 0;
    // The input and output must be different lists, because the input is read again below when the
    // dialog was closed.
    cikti.clear();
    // The caller gets one entry per field in either case: the edited texts, or the input filled up
    // with empty ones.
    for (int i = 0; i < alanlar.size(); ++i)
        cikti << (kabul ? alanlar.at(i)->text() : girdi.value(i));
    return kabul;
}

bool Tcaritanimekaciklamafrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_F5 && olay->modifiers() == Qt::NoModifier) {
        tamamButon->click();
        return true;
    }
    if (olay->key() == Qt::Key_F4 && olay->modifiers() == Qt::NoModifier) {
        kapatButon->click();
        return true;
    }
    // A focused widget that is not one of the fields gives -1, so Enter and Esc on a button are
    // left unhandled here.
    const int i = int(alanlar.indexOf(qobject_cast<QLineEdit*>(hedef)));
    if (i < 0 || (!enterMi(olay) && olay->key() != Qt::Key_Escape))
        return false;
    if (enterMi(olay)) {
        // Enter in the first field (index 0) goes to index 1; at index 9 nothing follows, so it
        // accepts.
        if (i + 1 < alanlar.size())
            odakla(alanlar.at(i + 1), true);
        else
            tamamButon->click();
    } else if (i > 0) {
        odakla(alanlar.at(i - 1), true);
    } else {
        kapatButon->click();
    }
    return true;
}

} // namespace accounts
