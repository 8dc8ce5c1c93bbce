// The cash count of a transaction: how many notes and coins of each of the eleven
// denominations made up the amount, and its stored text (carihareket.NAKITDAGILIM).
#pragma once

#include <QString>

#include <array>

namespace finance {

class CashCount {
public:
    static constexpr int kAdet = 11;
    // The denominations in their fixed order: 200TL, 100TL, 50TL, 20TL, 10TL, 5TL, 100KR,
    // 50KR, 25KR, 10KR, 5KR.
    static const std::array<QString, kAdet>& adlar();

    std::array<int, kAdet> sayilar{};

    // "name=count/" for every count above 0, in the fixed order; empty when none is.
    QString nakitDagilimYaz() const;
    // Sets the counts the text names (exactly, case-sensitive); the others keep their value. A
    // field of another name, an empty field or a value that is no whole number is skipped.
    void nakitDagilimOku(const QString& metin);
    // All counts back to 0 (the amount changed).
    void temizle() { sayilar.fill(0); }
    bool bos() const;

    bool operator==(const CashCount&) const = default;
};

} // namespace finance
