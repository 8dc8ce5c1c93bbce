// Pickers of account cards (chtanim): accounts by kind group, bank accounts, cash desks, POS
// accounts and credit cards. Each returns the chosen ID, or 0 (an empty text for the multiple
// choices) when nothing was chosen; none shows a message of its own.
#pragma once

#include <QString>

namespace core { class SecTanim; }

qint64 sec_cari(int grup, const QString& ilkMetin, bool hizli, qint64 ilkAnahtar);
// Accounts whose special code `kodAlani` (0 to 4: OZELKOD1 to OZELKOD5) is `kodDegeri`, in the
// client's own picker.
qint64 sec_cariozelkodlu(int grup, int kodAlani, const QString& kodDegeri);
// Asks the code field, then its code, then the account; 0 as soon as a step is cancelled.
qint64 sec_cariozelkodagore(int grup);
// Multiple choice: the chosen IDs, each followed by "|".
QString sec_caricoklu(int grup, const QString& onSecim, bool pasiflerDahil);
qint64 sec_cariozelfiyatli();
qint64 sec_bankahesabi(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar);
qint64 sec_kasa(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar);
qint64 sec_pos(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar);
qint64 sec_kredikarti(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar);
QString sec_poscoklu(const QString& onSecim, bool pasiflerDahil);

namespace core {
// The definition of sec_cari; `kodSatiri`, when given, follows "where (ch.ID>0)" (the special-code
// line of sec_cariozelkodlu).
SecTanim cariTanimi(int grup, bool hizli, const QString& kodSatiri = {});
// The definitions of the four finance-account pickers, by the kind they list.
SecTanim finansHesabiTanimi(const QString& tip, bool pasiflerDahil);
SecTanim cariCokluTanimi(int grup, const QString& onSecim, bool pasiflerDahil);
SecTanim posCokluTanimi(const QString& onSecim, bool pasiflerDahil);
SecTanim cariOzelFiyatliTanimi();
// "and ch.OZELKOD<n+1>=" with the quoted code for field n from 0 to 4; empty for any other field.
QString cariOzelKodSatiri(int kodAlani, const QString& kodDegeri);
} // namespace core
