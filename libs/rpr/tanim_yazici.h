// Pieces of writing a definition file that both save forms use: a section with its marker
// lines, and the entries of a list whose check item is ticked.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rpr {

// "Basla " + ad, each line with the prefix in front, "Bitir " + ad.
void bolumYaz(QStringList& hedef, const QString& ad, const QStringList& satirlar, const QString& onek = {});

template <typename T>
QList<T> secilenler(const QList<T>& liste, const QList<bool>& isaretler)
{
    QList<T> sonuc;
    for (int i = 0; i < liste.size(); ++i) {
        if (isaretler.value(i, false))
            sonuc << liste[i];
    }
    return sonuc;
}

// The check-list texts of the save forms: an ACIKLAMALAR line's label (after its prefix, up to
// the first "$"), a sub-operation's ACIKLAMA value (a blank when it has none).
QStringList aciklamaEtiketleri(const QStringList& satirlar);
QStringList ekSecenekEtiketleri(const QList<QStringList>& bloklar);

} // namespace rpr
