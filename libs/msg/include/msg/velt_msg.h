// The exported C interface of VELT_MSG, the messenger library the client hands its window, mail
// settings and window-bar callbacks to. Texts are UTF-8; lists stay the caller's.
#pragma once

#include "abi/exports.h"

#include <QStringList>
class QWidget;

// Callbacks the host hands over: a function and the object it is called on.
struct VELT_MSG_TextMethod {     // the SMTP-settings update: true when the server took it
    bool (*code)(void* object, const char* text);
    void* object;
};
struct VELT_MSG_FormMethod {     // add a window to / remove it from the open-window bar
    void (*code)(void* object, QWidget* form);
    void* object;
};
struct VELT_MSG_ListMethod {     // list the open windows
    void (*code)(void* object);
    void* object;
};

VELT_EXPORT void VELT_MSG_handle(QWidget* window);
VELT_EXPORT const char* VELT_MSG_ver_surum();
VELT_EXPORT void VELT_MSG_ayar_SMTP_tumbilgi(const char* settings);
VELT_EXPORT void VELT_MSG_ayar_smtp_guncellemefonksiyon(VELT_MSG_TextMethod method);
VELT_EXPORT void VELT_MSG_ayar_formlisteeklefonksiyon(VELT_MSG_FormMethod method);
VELT_EXPORT void VELT_MSG_ayar_formlistekaldirfonksiyon(VELT_MSG_FormMethod method);
VELT_EXPORT void VELT_MSG_ayar_formlistegetirfonksiyon(VELT_MSG_ListMethod method);
VELT_EXPORT void VELT_MSG_ayar_SMTP_alici(const char* address);
VELT_EXPORT void VELT_MSG_ayar_SMTP_alicilist(const QStringList* addresses);
VELT_EXPORT void VELT_MSG_ayar_SMTP_ekdosyalistesi(const QStringList* files);
// The windows of the messenger. No mail or SMS leaves this installation: each says so.
VELT_EXPORT int VELT_MSG_ac_mailgonder();
VELT_EXPORT int VELT_MSG_ac_SMSgonder(const char* telephone, const char* message);
VELT_EXPORT void VELT_MSG_ac_tcmbdovizkurlari();
// Opens an http or https page in the desktop's browser; any other address is refused (0).
VELT_EXPORT int VELT_MSG_ac_gezgin(const char* address, const char* caption, const char* title, unsigned char flag,
                                   int width, int height, unsigned char flag2);
