// The shared card-window pieces of the accounts area.
#include "accounts/card_fields.h"

#include "text/turkish_case.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace accounts {

QLineEdit* buyukHarfKutusu(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& metin) {
        const QString ust = text::turkishUpper(metin);
        if (ust != metin) {
            const int imlec = e->cursorPosition();
            e->setText(ust);
            e->setCursorPosition(imlec);
        }
    });
    return e;
}

namespace {

// Eats the letters and digits a combo box would search its items with, so a name typed on
// in passing ("PİYASA") does not turn a card passive; arrows, space and shortcuts still work.
class HarfYutucu : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return QObject::eventFilter(nesne, olay);
        const auto* tus = static_cast<QKeyEvent*>(olay);
        const QString metin = tus->text();
        return !metin.isEmpty() && metin.at(0).isLetterOrNumber()
               && !(tus->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }
};

} // namespace

QComboBox* aktifKutusu(QWidget* parent)
{
    auto* k = new QComboBox(parent);
    k->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    k->installEventFilter(new HarfYutucu(k));
    return k;
}

void aktifGoster(QComboBox* kutu, const QVariant& aktif)
{
    kutu->setCurrentIndex(aktif.isNull() || aktif.toInt() != 0 ? 0 : 1);
}

int aktifDegeri(const QComboBox* kutu) { return kutu->currentIndex() == 1 ? 0 : 1; }

QWidget* kodSatiri(QWidget* parent, QLineEdit*& kod, QComboBox*& aktif)
{
    auto* satir = new QWidget(parent);
    auto* yatay = new QHBoxLayout(satir);
    yatay->setContentsMargins(0, 0, 0, 0);
    kod = buyukHarfKutusu(satir);
    aktif = aktifKutusu(satir);
    yatay->addWidget(kod, 1);
    yatay->addWidget(aktif);
    return satir;
}

void kodIsimSirasi(QLineEdit* kod, QLineEdit* isim) { QWidget::setTabOrder(kod, isim); }

void yeniDugmesiAdi(QWidget* pencere)
{
    for (QPushButton* b : pencere->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Yeni Kart [F8]"))
            b->setText(QStringLiteral("Yeni [F8]"));
}

} // namespace accounts
