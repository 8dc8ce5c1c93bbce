// The messenger's state, the address check of the browser window and its notices.
#include "messenger.h"

#include "ui/dialog_seam.h"

#include <QMessageBox>
#include <QUrl>

namespace msg {

// One Messenger, built on first use, serves all callers and supplies the owner window for notices.
// A notice goes to the dialog seam first, and a modal box opens only when the seam does not take
// it.
Messenger& messenger()
{
    static Messenger m;
    return m;
}

bool browsable(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void notice(const QString& caption, const QString& text, const QStringList& details)
{
    ui::DialogAnswer answer;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("bilgi"), caption, text, details}, &answer))
        return;
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, messenger().window);
    if (!details.isEmpty())
        box.setDetailedText(details.join(u'\n'));
    box.exec();
}

} // namespace msg
