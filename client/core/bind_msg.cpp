// Wrappers of VELT_MSG: texts to UTF-8, the login library's update method handed on as the
// messenger's, and its version kept for the program's life.
#include "bind_msg.h"

#include "bind_lgn.h"
#include "bind_msg_table.h"
#include "bind_text.h"

using namespace core::bind;

namespace {
// Hands texts, lists and callbacks to the messenger through its export table. Mail is prepared by
// separate setter calls, and msg_ac_mailgonder takes no arguments, so settings, recipients and
// attachments must be set before it is called.
MsgExports& msg() { return msgExports(); }
} // namespace

void msg_handle(QWidget* window) { msg().handle(window); }

QString msg_ver_surum()
{
    static QString version;
    // Fetched again at each call. The caller gets a QString of its own, which a later call does
    // not change.
    version = copied(msg().ver_surum());
    return version;
}

void msg_ayar_SMTP_tumbilgi(const QString& settings) { msg().ayar_SMTP_tumbilgi(in(settings)); }
void msg_ayar_smtp_guncellemefonksiyon(const VELT_LGN_Method& update)
{
    // The login library's record is repacked field by field into the messenger's own type. The
    // object must live as long as the messenger may call the method.
    msg().ayar_smtp_guncellemefonksiyon(VELT_MSG_TextMethod{update.code, update.object});
}
void msg_ayar_formlisteeklefonksiyon(VELT_MSG_FormMethod method) { msg().ayar_formlisteeklefonksiyon(method); }
void msg_ayar_formlistekaldirfonksiyon(VELT_MSG_FormMethod method) { msg().ayar_formlistekaldirfonksiyon(method); }
void msg_ayar_formlistegetirfonksiyon(VELT_MSG_ListMethod method) { msg().ayar_formlistegetirfonksiyon(method); }
void msg_ayar_SMTP_alici(const QString& address) { msg().ayar_SMTP_alici(in(address)); }
// The address of the caller's own list is passed, not a converted copy.
void msg_ayar_SMTP_alicilist(const QStringList& addresses) { msg().ayar_SMTP_alicilist(&addresses); }
void msg_ayar_SMTP_ekdosyalistesi(const QStringList& files) { msg().ayar_SMTP_ekdosyalistesi(&files); }
void msg_ac_mailgonder() { msg().ac_mailgonder(); }
int msg_ac_SMSgonder(const QString& telephone, const QString& message)
{
    return msg().ac_SMSgonder(in(telephone), in(message));
}
void msg_ac_tcmbdovizkurlari() { msg().ac_tcmbdovizkurlari(); }
void msg_ac_gezgin(const QString& address, const QString& caption, const QString& title, bool flag, int width,
                   int height, bool flag2)
{
    msg().ac_gezgin(in(address), in(caption), in(title), flagByte(flag), width, height, flagByte(flag2));
}
