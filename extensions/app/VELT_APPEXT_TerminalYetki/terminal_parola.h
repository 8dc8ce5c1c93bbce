// The permission password the terminal program checks with the same scheme: six digits from
// the kind, the date, the terminal, the customer and the quarter hour, valid to the quarter's end.
#pragma once

#include <QDateTime>
#include <QString>

namespace terminalyetki {

// The four values of the scheme are shared with the terminal program outside the system, so
// they are settings ([Parola] of VELT_APPEXT_TerminalYetki.ini beside the plug-in) with the
// defaults below; a value out of its form falls back to its default.
struct TerminalParolaSemasi {
    int modul = 97;                      // two digits: the modulus of digit sum and product
    int carpan = 739;                    // three digits: multiplies the quarter-hour slot
    QString tohumSirasi = QStringLiteral("KGAYTC"); // the seed's parts: Kod, Gün, Ay, Yıl, Terminal, Cari
    QString dizilis = QStringLiteral("152634");     // password digit i is digit dizilis[i] of the six

    static TerminalParolaSemasi ayarlardan(const QString& iniDosyasi);

    // The seed's decimal digit text; `cariDahil` false leaves the customer out (r7, r99).
    QString tohum(int kod, const QDateTime& an, qint64 terminalId, qint64 chId, bool cariDahil) const;
    // The six-digit password for that moment: the four digits of (sum × product), the two of
    // the slot, interleaved.
    QString parola(int kod, const QDateTime& an, qint64 terminalId, qint64 chId, bool cariDahil) const;
    // "dd.mm.yyyy , h:14|29|44|59": the last minute of the moment's quarter hour.
    static QString gecerlilik(const QDateTime& an);
};

} // namespace terminalyetki
