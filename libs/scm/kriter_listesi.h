// The report criteria: definition lines, earlier values and choice blocks read into one record
// per shown criterion, edited with each type's dialog, reset, and turned into result lines of
// an SQL-ready value and its display text. The dialog Tparametrefrm only shows these records.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace scm {

struct Kriter {
    int id = 0;      // the definition line's index
    QString a;       // caption
    QString b;       // display text
    QString c;       // value in SQL form
    QString tur;     // type word
    bool degisti = false;
    QStringList secenekler; // the criterion's choice block
};

// The lines between "Basla <isim>" and "Bitir <isim>" (empty when there is no such block).
QStringList kriterBlogu(const QStringList& bloklar, const QString& isim);
// Splits a result line "C,B": a quoted C runs to its closing quote, so commas inside it stay.
void kriterDegeriAyir(const QString& satir, QString* c, QString* b);

class KriterListesi {
public:
    KriterListesi(const QStringList& tanimlar, const QStringList& oncekiler, const QStringList& bloklar,
                  bool yeniVarsayilan, const QDateTime& simdi);

    QList<Kriter>& kriterler() { return kriterler_; }
    bool duzenle(int i); // false when the type's dialog was cancelled or the type has none
    void sifirla(int i);
    QStringList sonuc() const; // one line per definition line, shown or not

private:
    void varsayilanAl(Kriter& k, const QString& tanim) const;
    bool sqlSecimle(Kriter& k, const QString& ilkMetin, const QString& ilkAnahtar, bool coklu, QString* deger);

    QStringList tanimlar_;
    QDateTime simdi_;
    QList<Kriter> kriterler_;
};

} // namespace scm
