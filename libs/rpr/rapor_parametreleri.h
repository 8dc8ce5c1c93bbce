// Parameters of a plain report and the assembly of its SQL: presets, definitions, values and
// nested texts; the marker tests per type; blocks, line conditions and value substitution; the
// criteria summary rows, conditional columns, column visibility and captions.
#pragma once

#include "rapor_tanimi.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

namespace rpr {

// Shared pieces of the plain and the super report's assembly.
QStringList bosaKadar(const QString& metin, QChar ayirici); // pieces up to the first empty one
int tamsayiVeyaSifir(const QString& metin);
// The test of a "Sayi", "Tamsayi" or "SqlSecimTamsayi" value: it is not 0. "Sayi" reads as a
// number ("12.5" as the criteria give it, "12,5" as typed), so a fraction counts; the others read
// as an integer. A value that is no number counts as 0.
bool sayiDegeriVar(const QString& tur, const QString& deger);
bool metinTuru(const QString& tur); // "Metin", "SqlSecimMetin", "SqlSecimTarih"
// "CokluSecim": the number in "[...]" of the line (conversion error if none).
int cokluSecimSirasi(const QString& satir);
// A removed block: the lines after `bas` up to its matching "-/" become empty.
void blokBosalt(SorguSatirlari& s, int bas);
// The "-/" line closing the block opened at `bas` (nested openers counted), -1 when the scan
// reaches the last line first: a block without its end keeps the last line.
int blokSonu(const QStringList& ham, int bas);
// Every line holding "->", "-!" or "-/" becomes empty.
void blokSatirlariniBosalt(SorguSatirlari& s);
// The chosen values of a multiple choice as SQL literals, one per value: the list is split on
// "|" outside quoted texts first (up to its first empty value), then each value is quoted anew;
// an unquoted whole number stays a bare number.
QStringList cokluSecimDegerleri(const QString& liste);

// One parameter as the tests see it: a preset or a definition with its current value.
struct Parametre {
    QString isim, tur, deger, gosterim;
    bool testli = true; // a preset without TYPE is substituted but passes no test
};

class RaporParametreleri {
public:
    // Runs an SQL text and answers the first field of its first row; throws SorguHatasi.
    using IlkDeger = std::function<QString(const QString& sql)>;

    void onAyarlariAl(const QStringList& onAyarlar);
    const QStringList& onAyarlar() const { return onAyarlar_; }
    // PARAMETRELER: definitions and values of the parameters that are not presets, nested texts
    // of every choice type with the presets' values put in.
    void tanimlariOku(const QList<ParametreTanimi>& parametreler);
    const QStringList& tanimlar() const { return tanimlar_; }
    const QStringList& degerler() const { return degerler_; }
    const QStringList& icMetinler() const { return icMetinler_; }
    void degerleriAl(const QStringList& degerler) { degerler_ = degerler; }

    // Presets first, then definitions.
    QList<Parametre> hepsi() const;
    QList<Parametre> tanimParametreleri() const;
    QList<Parametre> onAyarParametreleri() const;

    // Presets into the working copy and the SQL lines, before the dialog.
    void onAyarlariSqleYaz(SorguSatirlari& sorgu) const;
    // Blocks, line conditions and substitution over the main query, the sub-query and the
    // drill-down queries. Throws TanimHatasi for a choice marker without its number.
    void sqlHazirla(RaporTanimi& t) const;

    // Marker tests: whether ">>", "!>", "->" or "-!" + NAME holds on this raw line; no value
    // when the type has no test for that marker.
    std::optional<bool> isaretTutar(const Parametre& p, const QString& satir, const QString& isaret) const;
    bool satirDislansinMi(const QString& satir, const Parametre& p) const;
    bool kosulSagla(const QString& kosul) const;
    bool kosulIfadesiSagla(const QString& ifade) const;

    // Criteria summary rows (caption, shown text) of the ACIKLAMALAR lines that stay.
    QList<QPair<QString, QString>> aciklamalar(const QStringList& hamSatirlar) const;
    void ozelAlanIsimUygula(RaporTanimi& t) const;
    void kolonGorunurlukUygula(RaporTanimi& t) const;
    // The title of a column from its caption text; "[SQL]" captions run through ilkDeger.
    // A missing "{k}" of an ordered choice leaves the caption and sets *hata.
    QString kolonBasligi(const QString& baslik, const IlkDeger& ilkDeger, bool* hata) const;

private:
    void bloklar(SorguSatirlari& s, const QList<Parametre>& parametreler) const;
    void kosullarVeDegerler(SorguSatirlari& s, const QList<Parametre>& parametreler) const;

    QStringList onAyarlar_;
    QStringList tanimlar_, degerler_, icMetinler_;
};

} // namespace rpr
