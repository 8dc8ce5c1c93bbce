// Rules of a super report that need no window: its design elements, its parameters with their
// values kept apart (value, display text, SQL value, so a comma in one of them survives), and the
// assembly of its query text with the super report's own marker tests and substitution.
#pragma once

#include "rapor_tanimi.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace rpr {

// Design elements: lines beginning with "?" (on by default) or "!" (off by default).
// The default mask, one "1"/"0" per element in line order, and the element texts.
QString tasarimMaskesi(const QStringList& satirlar, QStringList* metinler = nullptr);
// The k-th element becomes its text when mask character k is "1", an empty line otherwise.
void tasarimMaskesiUygula(QStringList& satirlar, const QString& maske);

// One accepted value of a super report parameter.
struct ParametreDegeri {
    QString deger, gosterim, sql;
};

// A preset or a parameter definition as the assembly sees it.
struct SuperParametre {
    QString isim, tur, deger, sql;
    bool onAyar = false;
    QString gosterim; // display text (captions)
};

// The values a multiple choice puts into its copies of a line: a preset's pieces as the
// definition wrote them, a parameter's chosen values each quoted on its own.
QStringList cokluDegerler(const SuperParametre& p);

class SuperSqlHazirlayici {
public:
    // Called with "İşleniyor (k/N)" before each preset and parameter.
    using Bildir = std::function<void(const QString& metin)>;

    // Presets from the opener ("NAME,VALUE,DISPLAY,TYPE"), definitions and their values.
    SuperSqlHazirlayici(const QList<SuperParametre>& onAyarlar, const QList<SuperParametre>& tanimlar);

    // Rewrites s.sql from s.ham: blocks, line conditions and substitution; dropped lines stay
    // empty. Throws TanimHatasi for a "TekliSecim" value or line number that is not a number.
    void hazirla(SorguSatirlari& s, const Bildir& bildir = {}) const;

    // Whether marker ">>", "!>", "->" or "-!" + the name holds on the raw line; no value when the
    // type has no test for it.
    static std::optional<bool> isaretTutar(const SuperParametre& p, const QString& satir, const QString& isaret);

private:
    void bloklar(SorguSatirlari& s) const;
    void kosulVeDeger(SorguSatirlari& s, const SuperParametre& p) const;

    QList<SuperParametre> hepsi_;
};

// Presets of the opener as SuperParametre (the value as the opener wrote it).
QList<SuperParametre> superOnAyarlar(const QStringList& onAyarlar);
// Definitions (text after "@") with their values, same order.
QList<SuperParametre> superTanimlar(const QStringList& tanimlar, const QList<ParametreDegeri>& degerler);
// The values while loading: fields 4 and 5 of each definition, no SQL value yet.
QList<ParametreDegeri> varsayilanDegerler(const QStringList& tanimlar);

} // namespace rpr
