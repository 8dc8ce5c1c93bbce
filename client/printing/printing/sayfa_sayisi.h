// How many pages n printed lines take at K lines a page (KALEMSAYISI; 0: all on one page):
// the first page holds K lines, every later page a carry-forward line and K - 1 lines, so no
// page gets more rows than it has room for; with K = 1 each page holds one line and no carry
// line. No lines: no page with K 0 or 1, one page (header and totals) with K 2 or more.
#pragma once

namespace printing {

// Tells the clerk that a print without lines made no page (nothing printed, nothing marked).
void kalemYokSayfaYok();

inline int sayfaSayisiBul(int satir, int kalemSayisi)
{
    if (kalemSayisi <= 0)
        return satir > 0 ? 1 : 0;
    if (kalemSayisi == 1 || satir <= kalemSayisi)
        return kalemSayisi == 1 ? satir : 1;
    const int sayfaBasi = kalemSayisi - 1;
    return 1 + (satir - kalemSayisi + sayfaBasi - 1) / sayfaBasi;
}

// Whether page k (1-based) starts with the carry-forward line, and how many of the `kalan`
// lines still to print it takes: all of them on the last page, else K on the first page and
// K - 1 after the carry line on the others (with K 0 all lines are on one page).
inline bool nakliSatirli(int k, int kalemSayisi) { return k > 1 && kalemSayisi != 1; }
inline int sayfaSatirSayisi(int k, int sayfaSayisi, int kalan, int kalemSayisi)
{
    if (k >= sayfaSayisi || kalemSayisi <= 0)
        return kalan;
    const int yer = kalemSayisi - (nakliSatirli(k, kalemSayisi) ? 1 : 0);
    return kalan < yer ? kalan : (yer < 1 ? 1 : yer);
}

} // namespace printing
