// The 0 to 100 bound of what the clerk types into a discount field.
#include "invoices/iskonto_alani.h"

#include "bind_scm.h"
#include "field_binding.h"

#include <QEvent>
#include <QLineEdit>

namespace invoices {
namespace {

constexpr const char* kOnceki = "veltIskontoOnceki";
constexpr const char* kIskontoAlani = "veltIskontoAlani";

bool sinirda(double oran) { return oran >= 0 && oran <= 100; }

// Keeps the field's text from before the clerk's typing: a key reaching an unmodified field (the
// program's writes clear the flag) or the field taking the focus.
class OncekiDeger : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* e = static_cast<QLineEdit*>(nesne);
        if (olay->type() == QEvent::FocusIn || (olay->type() == QEvent::KeyPress && !e->isModified()))
            e->setProperty(kOnceki, e->text());
        return false;
    }
};

} // namespace

void iskontoAlani(QLineEdit* e)
{
    e->setProperty(kIskontoAlani, true);
    e->installEventFilter(new OncekiDeger(e));
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        if (!e->isModified())
            return; // not typed: the program's value stands
        e->setModified(false);
        if (sinirda(core::sayiAlaniDegeri(e))) {
            e->setProperty(kOnceki, e->text());
            return;
        }
        core::sayiAlaniYaz(e, core::sayiCoz(e->property(kOnceki).toString()).value_or(0));
        scm_mesaj_kritikdur(QString::fromUtf8(kIskontoSiniri));
    });
}

bool iskontoYazilabilir(const QLineEdit* e, double deger)
{
    if (!e->property(kIskontoAlani).toBool() || sinirda(deger))
        return true;
    scm_mesaj_kritikdur(QString::fromUtf8(kIskontoSiniri));
    return false;
}

bool iskontoMetniGecerli(const QString& metin, double& oran)
{
    const std::optional<double> d = core::sayiCoz(metin);
    if (!d || !sinirda(*d)) {
        scm_mesaj_kritikdur(QString::fromUtf8(d ? kIskontoSiniri : core::kGecersizSayi));
        return false;
    }
    oran = *d;
    return true;
}

} // namespace invoices
