// The cash count's rules: eleven Turkish lira denominations, their amounts, the banknote and
// coin subtotals, the preset lines "200TL=3" and the result lines.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace scm {

struct Kupur {
    const char* anahtar;  // key of the preset and result lines
    const char* etiket;   // label in the dialog
    double deger;         // value in lira
    const char* alan;     // name of the count field
    bool banknot;         // banknote (else coin)
};

inline constexpr int kKupurSayisi = 11;
extern const std::array<Kupur, kKupurSayisi> kKupurler;

class NakitSayim {
public:
    // Applies preset lines in order; a known key with a value that is not a number stops the
    // presetting there. Unknown keys are skipped. Calls `degisti` for every count it sets.
    template <typename F> static void onAyarla(const QStringList& satirlar, F&& sayiyiKoy);

    void setSayi(int i, double sayi) { sayilar_[i] = sayi; }
    double sayi(int i) const { return sayilar_[i]; }
    double tutar(int i) const { return sayilar_[i] * kKupurler[i].deger; }
    double banknotToplam() const;
    double bozukToplam() const;
    double toplam() const { return banknotToplam() + bozukToplam(); }

    // "200TL=3", ... "5KR=0": the eleven result lines of the given counts.
    static QStringList sonucSatirlari(const std::array<int, kKupurSayisi>& sayilar);
    // The index of a key, -1 when it is none of the eleven.
    static int anahtarSirasi(const QString& anahtar);
    // A preset value read as a number; false when it is not one.
    static bool degerOku(const QString& metin, double* deger);

private:
    std::array<double, kKupurSayisi> sayilar_{};
};

template <typename F>
void NakitSayim::onAyarla(const QStringList& satirlar, F&& sayiyiKoy)
{
    for (const QString& satir : satirlar) {
        const int esit = satir.indexOf(QLatin1Char('='));
        const QString anahtar = esit < 0 ? satir : satir.left(esit);
        const QString deger = esit < 0 ? QString() : satir.mid(esit + 1).section(QLatin1Char('='), 0, 0);
        const int i = anahtarSirasi(anahtar);
        if (i < 0)
            continue;
        double sayi = 0;
        if (!degerOku(deger, &sayi))
            return;
        sayiyiKoy(i, sayi);
    }
}

} // namespace scm
