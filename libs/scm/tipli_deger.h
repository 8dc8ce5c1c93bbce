// One typed value asked with the library's own dialog, for the report criteria list and the
// typed-parameter table: the type words and their dialogs live here once.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace scm {

struct TipliDeger {
    QVariant deger; // bool, QDate, QTime, double; for "Metin" the text as typed
    QString kod;    // the stored code: "1"/"0", the item number from 1, the flags "0110", the order "3/1/"
    QString metin;  // the text shown for it (both lists' common form)
};

// Asks the value of one entry of type `tur` ("EvetHayir", "Tarih", "Saat", "Metin", "Sayi",
// "Tamsayi", "TekliSecim", "CokluSecim", "SiraliSecim") under `baslik`, starting from the stored
// text `onceki` (a date also as a relative word, `simdi` when none). Nothing when the dialog was
// cancelled or the type has no dialog here (the callers' pickers and date ranges are their own).
std::optional<TipliDeger> tipliDegerSor(const QString& tur, const QString& baslik, const QString& onceki,
                                        const QStringList& secenekler, const QDateTime& simdi);

} // namespace scm
