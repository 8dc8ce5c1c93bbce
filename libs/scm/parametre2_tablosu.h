// The typed-parameter dialog's working table: one record per parameter row with values
// normalised for display (relative dates resolved), editing through each type's dialog, reset,
// defaults, templates and writing back. The window only shows it; tests drive it directly too.
#pragma once

#include "parametre_seti.h"

#include <QDateTime>

namespace scm {

struct Parametre2Kaydi {
    int no = 0; // the row's position in the set
    QString isim, aciklama, tip, deger, degerStr;
    bool aktif = true;
    QString varsayilan, varsayilanStr, grupIsim, yardim;
    int grupNo = 0;
    QStringList secenekler;

    bool varsayilanda() const { return deger == varsayilan && degerStr == varsayilanStr; }
};

class Parametre2Tablosu {
public:
    Parametre2Tablosu(const ParametreSeti& set, const QDateTime& simdi);

    QList<Parametre2Kaydi>& kayitlar() { return kayitlar_; }
    const QList<Parametre2Kaydi>& kayitlar() const { return kayitlar_; }
    int aktifSayisi() const;

    // Edits record i with the dialog of its type; false when cancelled or the type has none.
    bool degerDegistir(int i);
    void sifirla(int i);
    void varsayilanlaraDon();
    // Template `index` of the set, or the defaults for -1.
    void sablonUygula(int index);
    // Stores every record's value and text into the rows it stands for.
    void geriYaz(ParametreSeti& set) const;

private:
    void normallestir(Parametre2Kaydi& k) const;
    bool sqlSecimle(Parametre2Kaydi& k, const QString& ilkMetin, const QString* ilkAnahtar, bool coklu);

    const ParametreSeti& set_;
    QDateTime simdi_;
    QList<Parametre2Kaydi> kayitlar_;
};

} // namespace scm
