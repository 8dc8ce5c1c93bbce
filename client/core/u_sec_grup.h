// Pickers of card groups (grup), special codes (stokozelkod) and terminals (terminal).
#pragma once

#include <QString>

namespace core { class SecTanim; }

// Group kind -1 (every kind) or 0 to 5.
qint64 sec_grup(int grupTipi, const QString& ilkMetin, bool otomatik, bool pasiflerDahil);
QString sec_grupcoklu(int grupTipi, bool pasiflerDahil);
// Free entry on code list `liste`: true with the chosen or typed code (ACIKLAMA) in `kod`; an
// accept with an empty search box gives true and an empty code.
bool sec_ozelkod(int liste, const QString& ilkMetin, QString& kod);
// An account-movement special code (list 10) in the client's own picker, free entry: true with
// the short code in `kod` and "(code) text" in `tamMetin`.
bool sec_harozelkod(const QString& ilkMetin, QString& kod, QString& tamMetin);
// -1 for the row "<Terminal Bağlantısı Yok>", which only `bosSatirli` lists.
qint64 sec_terminal(bool otomatik, bool bosSatirli, qint64 ilkAnahtar);
QString sec_terminalcoklu(const QString& onSecim, qint64 ilkAnahtar);

namespace core {
SecTanim grupTanimi(int grupTipi, bool pasiflerDahil, bool coklu);
// The special-code list `liste` for sec_ozelkod (free entry, result ACIKLAMA).
SecTanim ozelKodTanimi(int liste);
SecTanim harOzelKodTanimi();
// With `onSecim` the multiple choice of sec_terminalcoklu, ticking those IDs.
SecTanim terminalTanimi(bool bosSatirli, const QString* onSecim);
} // namespace core
