// The letters to an account at a date: the reconciliation letter "MUTABAKAT MEKTUBU" in its two
// wordings and the dunning letter "İHTARNAME", as the lines of the page, from the card and its
// balance (over the main-account group when merged).
#pragma once

#include "sayfa_baskisi.h"

#include <QDate>
#include <QStringList>

namespace core { class Tdata; }

namespace finance {

enum class Mektup { Mutabakat, Mutabakat2, Ihtarname };

struct MektupVerisi {
    QString unvan, adres, kod, vergiDairesi, vergiNo, firma;
    QDate tarih;
    double bakiye = 0;
};

// Reads the card and its balance at `tarih`; false when the card is missing or a query fails.
bool mektupVerisiOku(core::Tdata& data, qint64 chId, bool birlestir, const QDate& tarih, const QString& firma,
                     MektupVerisi& v, QString* hata = nullptr);
// The letter's lines; a dunning letter without a debit balance has none.
QStringList mektupSatirlari(Mektup tur, const MektupVerisi& v);
// The letter's pages: the logo at the top right when there is one, then the lines.
QList<core::Sayfa> mektupSayfalari(const QStringList& satirlar, const QImage& logo);
// Reads, checks and prints the letter (`yazdir` 1) or previews it (0); a dunning letter without
// a debit balance is refused with "Seçilen cari kart borç bakiyesi vermemektedir" and nothing
// is shown.
void mektupYazdir(Mektup tur, qint64 chId, int yazdir, int birlestir, const QDate& tarih);

} // namespace finance
