// The messenger's state: the owner window, the callbacks and the recipients of the next mail.
// The SMTP settings text holds a password: it is kept in memory only and never written out.
#pragma once

#include "msg/velt_msg.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace msg {

struct Messenger {
    QPointer<QWidget> window;
    QString smtpSettings;
    VELT_MSG_TextMethod smtpUpdate{nullptr, nullptr};
    VELT_MSG_FormMethod formAdd{nullptr, nullptr};
    VELT_MSG_FormMethod formRemove{nullptr, nullptr};
    VELT_MSG_ListMethod formList{nullptr, nullptr};
    QStringList recipients;
    QStringList attachments;
};

Messenger& messenger();

// Whether the browser may be asked to open the address: http and https pages only, so that a
// feed line cannot start a program or open a local file.
bool browsable(const QString& address);

// A notice of the messenger through the dialog seam (not shown while the seam is scripted).
void notice(const QString& caption, const QString& text, const QStringList& details = {});

} // namespace msg
