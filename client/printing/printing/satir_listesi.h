// What the warehouse slip and line-list pages print: the head element texts (caption in front,
// emptied when the element is off), the lines as line records, the unit and package totals in
// the order they first appear (exact comparison of the unit texts) and the grand total. The
// text path folds what its Parts fold; `FaturaYolu` says which path gathers.
#pragma once

#include "printing/fatura_yazdirma_degerleri.h"

#include <array>

namespace core { class LayoutTable; }

namespace printing {

struct SatirListesi {
    static constexpr int kElemanSayisi = FaturaYazdirmaDegerleri::kElemanSayisi;
    bool depoFisi = false;                      // a slip; else a list
    bool katla = false;                         // TURKCEKARAKTER on the text path
    std::array<QString, kElemanSayisi + 1> bas{}; // head texts 1..11 and 79
    std::array<bool, kElemanSayisi + 1> goster{}; // A flags read
    QString baslik22;                           // S22 (folded on the text path)
    QList<FaturaSatiri> satirlar;
    QList<BirimToplami> birimler, ambalajlar;
    double genelToplam = 0;

    QString katlanmis(const QString& metin) const; // the Turkish letters folded when `katla`
    // Reads the A flags the pages use (A1-A54 required, the later ones as guarded groups),
    // S22 and TURKCEKARAKTER on the text path.
    void duzeniOku(const core::LayoutTable& duzen, FaturaYolu yol);
    // Element n: its caption followed by the value, empty when the element is off.
    void basMetni(const core::LayoutTable& duzen, int n, const QString& deger);
    // One line: its amount, the grand total and the unit and package totals (the package
    // unit `ambalajAnahtari` when given, else the line's).
    void satirEkle(FaturaSatiri satir, const QString* ambalajAnahtari = nullptr);
};

} // namespace printing
