// Working state of the ordered multiple choice: which items are chosen and in which order,
// and what the two lists show. Result text: 1-based numbers each followed by "/".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace scm {

class SiraliSecim {
public:
    // Item lines "code|text" show the text, or the code when the text is empty.
    explicit SiraliSecim(const QStringList& ogeler);

    // Chooses items by a text in the result format ("3/1/"); stops at the first 0 or non-number.
    void onAyar(const QString& sira);
    void sec(int oge);    // appends to the chosen order
    void birak(int oge);  // removes every entry of the item from the chosen order

    QStringList solListe() const;            // unchosen items, in item order
    QStringList sagListe() const;            // chosen items, in chosen order
    int soldakiOge(int satir) const;         // item number of a row of the left list
    const QList<int>& sira() const { return sira_; }
    QString sonuc() const;                   // "3/1/", or "/" when nothing is chosen

private:
    QStringList gorunen_;
    QList<bool> secili_;
    QList<int> sira_;
};

} // namespace scm
