// The fourteen exports of VELT_MSG: setters keep what the client hands over; the windows say
// that this installation sends no mail or SMS; the browser window opens web pages only.
#include "messenger.h"

#include "ui/dialog_seam.h"

#include <QDesktopServices>
#include <QUrl>

using msg::messenger;

namespace {

// The exports work on one shared Messenger: the setters store texts, lists and callbacks in it,
// each call replacing the earlier value, and the window functions read it later. The host
// therefore sets recipients and attachments before it opens the mail window. Window functions with
// a result answer 1 only when a page was opened or recorded, otherwise 0.
const QString kCaption = QStringLiteral("VELT Mesaj");

// A null list counts as empty. Returning a copy lets the host change or free its own list after
// the setter returns.
QStringList copyOf(const QStringList* list)
{
    return list ? *list : QStringList();
}

} // namespace

VELT_EXPORT void VELT_MSG_handle(QWidget* window)
{
    abi::guardedVoid([&] { messenger().window = window; });
}

VELT_EXPORT const char* VELT_MSG_ver_surum()
{
    // A string literal with static lifetime: the caller must not free it.
    return "5.00";
}

VELT_EXPORT void VELT_MSG_ayar_SMTP_tumbilgi(const char* settings)
{
    abi::guardedVoid([&] { messenger().smtpSettings = abi::fromC(settings); });
}

VELT_EXPORT void VELT_MSG_ayar_smtp_guncellemefonksiyon(VELT_MSG_TextMethod method)
{
    // The function and object pointers are copied, but the object stays the host's and must
    // outlive any call through them.
    messenger().smtpUpdate = method;
}

VELT_EXPORT void VELT_MSG_ayar_formlisteeklefonksiyon(VELT_MSG_FormMethod method)
{
    messenger().formAdd = method;
}

VELT_EXPORT void VELT_MSG_ayar_formlistekaldirfonksiyon(VELT_MSG_FormMethod method)
{
    messenger().formRemove = method;
}

VELT_EXPORT void VELT_MSG_ayar_formlistegetirfonksiyon(VELT_MSG_ListMethod method)
{
    messenger().formList = method;
}

VELT_EXPORT void VELT_MSG_ayar_SMTP_alici(const char* address)
{
    // Replaces the whole list: setting one address and then a list of two leaves two recipients.
    abi::guardedVoid([&] { messenger().recipients = QStringList{abi::fromC(address)}; });
}

VELT_EXPORT void VELT_MSG_ayar_SMTP_alicilist(const QStringList* addresses)
{
    abi::guardedVoid([&] { messenger().recipients = copyOf(addresses); });
}

VELT_EXPORT void VELT_MSG_ayar_SMTP_ekdosyalistesi(const QStringList* files)
{
    abi::guardedVoid([&] { messenger().attachments = copyOf(files); });
}

VELT_EXPORT int VELT_MSG_ac_mailgonder()
{
    return abi::guarded(0, [&] {
        QStringList details = messenger().recipients;
        // Appended to a local copy, so the stored recipients stay unchanged and a second call
        // shows the same details.
        details += messenger().attachments;
        msg::notice(kCaption, QStringLiteral("Bu kurulumda e-posta gönderilmez."), details);
        return 0;
    });
}

VELT_EXPORT int VELT_MSG_ac_SMSgonder(const char* telephone, const char* message)
{
    return abi::guarded(0, [&] {
        msg::notice(kCaption, QStringLiteral("Bu kurulumda SMS gönderilmez."), {abi::fromC(telephone)});
        return 0;
    });
}

VELT_EXPORT void VELT_MSG_ac_tcmbdovizkurlari()
{
    abi::guardedVoid([&] { msg::notice(kCaption, QStringLiteral("Döviz kurları bu kurulumda alınamıyor.")); });
}

VELT_EXPORT int VELT_MSG_ac_gezgin(const char* address, const char* caption, const char* title, unsigned char flag,
                                   int width, int height, unsigned char flag2)
{
    return abi::guarded(0, [&] {
        const QString page = abi::fromC(address).trimmed();
        // Checked before the seam is told, so a refused address leaves no record there.
        if (!msg::browsable(page)) {
            qWarning("VELT_MSG: only http and https pages are opened, not \"%s\"", qPrintable(page));
            return 0;
        }
        // Recorded like a dialog; a scripted run (a test) opens no browser.
        if (ui::DialogSeam::instance().note({QStringLiteral("gezgin"), abi::fromC(caption), page, {}}))
            return 1;
        return QDesktopServices::openUrl(QUrl(page)) ? 1 : 0;
    });
}
