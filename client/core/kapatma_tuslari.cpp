// Watched at the application, before any control of the window: a control that claims Esc for
// itself (a date box does) would otherwise keep the key from the window.
#include "kapatma_tuslari.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace core {
namespace {

class KapatmaTuslari : public QObject {
public:
    KapatmaTuslari(QWidget* pencere, QAbstractButton* kapat) : QObject(pencere), pencere_(pencere), kapat_(kapat)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress || !nesne->isWidgetType() || !pencere_ || !kapat_)
            return false;
        const auto* k = static_cast<QKeyEvent*>(olay);
        if ((k->key() != Qt::Key_Escape && k->key() != Qt::Key_F4) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (static_cast<QWidget*>(nesne)->window() != pencere_)
            return false;
        kapat_->click();
        return true;
    }

private:
    QPointer<QWidget> pencere_;
    QPointer<QAbstractButton> kapat_;
};

} // namespace

void kapatmaTuslariBagla(QWidget* pencere, QAbstractButton* kapat) { new KapatmaTuslari(pencere, kapat); }

} // namespace core
