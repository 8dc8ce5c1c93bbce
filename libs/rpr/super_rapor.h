// The window-free part of loading a super report: the definition read in super mode with the
// design-element question, the parameters asked through the typed-parameter dialog of the dialogs
// library, and the query text assembled from the parameter values. The super report window holds
// one SuperRapor for its life; criteria change asks and assembles again.
#pragma once

#include "rapor_tanimi.h"
#include "super_sql.h"

#include <QStringList>

namespace rpr {

struct SuperRapor {
    RaporTanimi tanim;
    QStringList onAyarlar;              // "NAME,VALUE,DISPLAY,TYPE" from the opener
    QStringList tanimlar;               // PARAMETRELER lines that are not presets
    QStringList icMetinler;             // "Basla NAME", picker spec lines, "Bitir NAME"
    QList<ParametreDegeri> degerler;    // one per definition

    bool parametreVar() const { return !tanimlar.isEmpty(); }
    // The picker spec lines of a parameter, without its "Basla"/"Bitir" lines.
    QStringList secimListesi(const QString& isim) const;
};

// Design elements of the lines through the dialogs library: the question, then the multiple
// choice with the default mask; "Hayır" or an empty answer keeps the default mask.
void tasarimSor(QStringList& satirlar);

// Reads the file's lines (the first must be "<VELTTicari Tablo Tanımı>") into *r, puts the
// presets' values into the SQL text. False after the critical box ("Dosya içeriği tanınmıyor!!"
// or the reader's error); the wait window is closed then.
bool superTanimYukle(const QStringList& dosyaSatirlari, const QStringList& onAyarlar, SuperRapor* r);

// The typed-parameter dialog; accepted: the values are taken anew and true.
bool kriterSor(SuperRapor& r);

// The query lines from the SQL text lines and the values; false with *hata (naming the line)
// when a "TekliSecim" number is not a number.
bool sqlHazirla(SuperRapor& r, QString* hata);

} // namespace rpr
