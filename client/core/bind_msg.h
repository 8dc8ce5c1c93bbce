// The client's wrappers of the messenger library VELT_MSG.
#pragma once

#include "msg/velt_msg.h"

#include <QString>
#include <QStringList>

struct VELT_LGN_Method;
class QWidget;

void msg_handle(QWidget* window);
QString msg_ver_surum(); // kept by the unit until the program ends
void msg_ayar_SMTP_tumbilgi(const QString& settings);
void msg_ayar_smtp_guncellemefonksiyon(const VELT_LGN_Method& update);
void msg_ayar_formlisteeklefonksiyon(VELT_MSG_FormMethod method);
void msg_ayar_formlistekaldirfonksiyon(VELT_MSG_FormMethod method);
void msg_ayar_formlistegetirfonksiyon(VELT_MSG_ListMethod method);
void msg_ayar_SMTP_alici(const QString& address);
void msg_ayar_SMTP_alicilist(const QStringList& addresses);
void msg_ayar_SMTP_ekdosyalistesi(const QStringList& files);
void msg_ac_mailgonder();
int msg_ac_SMSgonder(const QString& telephone, const QString& message);
void msg_ac_tcmbdovizkurlari();
// The help buttons pass (address, caption, title, false, 1190, 847, true), the feed (…, 700, 600, false).
void msg_ac_gezgin(const QString& address, const QString& caption, const QString& title, bool flag, int width,
                   int height, bool flag2);
