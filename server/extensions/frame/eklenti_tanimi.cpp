// The callback's reply lives only until its next call, so it is copied before anything else.
#include "eklenti_tanimi.h"

#include <QPointer>
#include <QWidget>

namespace srvframe {
namespace {
VELT_SRVEXT_KomutFunc callback_ = nullptr;
QPointer<QWidget> window_;
} // namespace

const char* hazirlayan() { return VELT_SRVEXT_AUTHOR_TEXT; }

void ayarKomutFunc(VELT_SRVEXT_KomutFunc callback) { callback_ = callback; }
void ayarHandle(QWidget* window) { window_ = window; }
QWidget* uygulamaPenceresi() { return window_.data(); }

QString komut(const QString& command)
{
    if (!callback_)
        return QStringLiteral("W1");
    const char* reply = callback_(command.toUtf8().constData());
    return reply ? QString::fromUtf8(reply) : QString();
}

} // namespace srvframe
