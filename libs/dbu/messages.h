// The library's plain information boxes (through the dialog seam, kind "bilgi"), its message
// list, and the texts of the boxes that show the message list and the error list.
#pragma once

#include <QString>
#include <QStringList>

namespace dbu {

void showInformation(const QString& text);

// The message list: created by reset() or by the first add().
void resetMessages();
void addMessage(const QString& line);
// "<Mesaj Listesi Yaratılmadı>", "<Mesaj Listesi Boş>" or the numbered lines.
QString messageListText();

// One box text per error entry ("[caption] HATANO:n, HATA:entry"), or the one "no message" text.
QStringList errorListTexts(const QStringList& errors, const QString& caption);

// "EVET" for any non-zero byte, "HAYIR" for 0.
QString yesNo(unsigned char flag);

} // namespace dbu
