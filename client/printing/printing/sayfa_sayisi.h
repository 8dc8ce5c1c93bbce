// How many pages n printed lines take at K lines a page (KALEMSAYISI; 0: all on one page):
// the first page holds K lines, every later page a carry-forward line and K - 1 lines, so no
// page gets more rows than it has room for; with K = 1 each page holds one line and no carry
// line. No lines: no page with K 0 or 1, one page (header and totals) with K 2 or more.
#pragma once

namespace printing {

inline int sayfaSayisiBul(int satir, int kalemSayisi)
{
    if (kalemSayisi <= 0)
        return satir > 0 ? 1 : 0;
    if (kalemSayisi == 1 || satir <= kalemSayisi)
        return kalemSayisi == 1 ? satir : 1;
    const int sayfaBasi = kalemSayisi - 1;
    return 1 + (satir - kalemSayisi + sayfaBasi - 1) / sayfaBasi;
}

} // namespace printing
