// The eleven toolbar menus of the financial journal as data: each item's caption, its code and
// the action that starts it.
#pragma once

#include <QList>
#include <QString>

namespace finance {

enum class KasaEylemi { YeniIslem, MusteriCeki, FirmaCeki, MusteriSenedi, FirmaSenedi, Fatura, Bordro, Ayrac };

struct KasaMenuOgesi {
    QString metin;
    QString kod;      // the transaction code; empty for a slip and a separator
    KasaEylemi eylem;
    int bordroTuru;   // the slip window's mode 1..4
};

struct KasaMenusu {
    QString buton;
    QList<KasaMenuOgesi> ogeler;
};

const QList<KasaMenusu>& kasaMenuleri();
// What a code chosen by a letter key starts: M1, K1, Z1, Q1 their cheque or note entry, F... an
// invoice, everything else a new transaction.
KasaEylemi kodunEylemi(const QString& kod);

} // namespace finance
