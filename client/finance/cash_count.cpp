// The cash-count text: written in the denominations' order, read field by field with the
// library's field splitter, as every stored "/"-separated text of the system is read.
#include "finance/cash_count.h"

#include "bind_dbu.h"

#include <algorithm>

namespace finance {
namespace {
// Turns the counts per denomination into one text and back. A name's place in adlar() is also its
// index in sayilar, so both directions depend on that shared order.
const QString kAyirac = QStringLiteral("/");
} // namespace

const std::array<QString, CashCount::kAdet>& CashCount::adlar()
{
    // One static array must stay behind this reference, because nakitDagilimOku compares and
    // subtracts iterators taken from separate calls.
    static const std::array<QString, kAdet> a{
        QStringLiteral("200TL"), QStringLiteral("100TL"), QStringLiteral("50TL"), QStringLiteral("20TL"),
        QStringLiteral("10TL"),  QStringLiteral("5TL"),   QStringLiteral("100KR"), QStringLiteral("50KR"),
        QStringLiteral("25KR"),  QStringLiteral("10KR"),  QStringLiteral("5KR")};
    return a;
}

QString CashCount::nakitDagilimYaz() const
{
    QString metin;
    // Zero counts are left out: three 200TL and two 5KR give "200TL=3/5KR=2/".
    for (int i = 0; i < kAdet; ++i)
        if (sayilar[i] > 0)
            metin += adlar()[i] + u'=' + QString::number(sayilar[i]) + kAyirac;
    return metin;
}

// Denominations the text does not name keep the count they had; nothing is reset here first.
void CashCount::nakitDagilimOku(const QString& metin)
{
    const int alanlar = dbu_strparam_count(metin, kAyirac);
    for (int f = 1; f <= alanlar; ++f) {
        const QString alan = dbu_strparam(metin, f, kAyirac);
        const qsizetype esit = alan.indexOf(u'=');
        if (esit < 0)
            continue;
        // An unknown name or a count that is not a whole number drops that field alone, and the
        // loop goes on.
        const auto ad = std::find(adlar().begin(), adlar().end(), alan.left(esit));
        bool sayi = false;
        const int deger = alan.mid(esit + 1).toInt(&sayi);
        if (ad != adlar().end() && sayi)
            sayilar[ad - adlar().begin()] = deger;
    }
}

bool CashCount::bos() const
{
    return std::all_of(sayilar.begin(), sayilar.end(), [](int s) { return s == 0; });
}

} // namespace finance
