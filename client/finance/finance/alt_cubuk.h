// The bottom bar that the account-transaction and cheque/note entry windows share: the label of
// the movement special code and of the terminal link beside their buttons, and the lock picture
// that follows the stored and the requested lock.
#pragma once

#include <QString>

class QDate;

class QLabel;
class QWidget;
namespace db { class Connection; }

namespace finance {

// The label beside its tool button; the panel is the label's width + 30, or 25 when it is empty.
void etiketPaneli(QWidget* panel, QLabel* etiket, const QString& metin);

// "(code) description" of a special code of list 10, the code alone when it is not listed.
QString ozelKodMetni(db::Connection& baglanti, const QString& kod);

// "(KOD) ISIM" of a terminal, cut to 14 characters and "..." when longer than 15; a terminal
// that is no longer there is cleared to 0 (and gives an empty text).
QString terminalMetni(db::Connection& baglanti, qint64& terminalId);

// Hidden without a requested lock, steady while the stored lock agrees, inverted on each call
// (so blinking on a timer) while the requested lock waits for the save.
void kilitResmiGoster(QWidget* resim, QWidget* pencere, bool bekleyen, bool kayitli);

// The lock button: after the lock or unlock right of the kind and the day limit on the
// transaction's date, turns the requested lock over (nothing is written until the next save).
// False when a check refused.
bool bekleyenKilitDegistir(const QString& kod, bool kayitli, const QDate& tarih, bool& bekleyen);

// The history button: the creating user and time of leg `islemId` with the log rows of `logTuru`.
void islemGecmisiGoster(db::Connection& baglanti, qint64 islemId, int logTuru);

// The self-closing message after the requested lock turned over.
void bekleyenKilitMesaji(bool kilitlendi, QWidget* sahip);

} // namespace finance
