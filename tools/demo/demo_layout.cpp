// Layout 1 in the positioned page's units (1/96 inch on a 215 mm wide sheet, A4 long): the
// head from the top, the line band below it, the totals and the amount in words at the foot.
#include "demo_layout.h"

#include "invoices/layout_design.h"

#include "query.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace demo {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

struct Eleman {
    int no;
    const char* baslik; // the text printed before the value
    int x, y;           // a line column: its left edge and width
};

// The head and the foot, each at its place on the page.
constexpr Eleman kSayfaElemanlari[] = {
    {51, "", 40, 36},                      // the firm line (the text alone)
    {54, "Cari Kod      : ", 40, 110},
    {1, "Sayın         : ", 40, 128},
    {2, "", 40, 146},                      // the address, a box of three lines
    {48, "", 40, 200},
    {49, "", 160, 200},
    {3, "Vergi Dairesi : ", 40, 218},
    {4, "Vergi No      : ", 280, 218},
    {8, "Fatura No     : ", 520, 110},
    {6, "Fatura Tarihi : ", 520, 128},
    {9, "İrsaliye No   : ", 520, 146},
    {10, "Sevk Tarihi   : ", 520, 164},
    {58, "Vade Tarihi   : ", 520, 182},
    {5, "Açıklama      : ", 40, 240},
    {22, "Mal Toplamı      ", 540, 910},
    {30, "İskonto Toplamı  ", 540, 928},
    {31, "Matrah           ", 540, 946},
    {36, "KDV Toplamı      ", 540, 964},
    {37, "Genel Toplam     ", 540, 982},
    {40, "Yalnız: ", 40, 1010},
};

// The line columns: code, name, quantity, unit, price, VAT rate, amount.
constexpr Eleman kSatirKolonlari[] = {
    {13, "", 40, 80}, {14, "", 124, 250}, {15, "", 378, 60}, {16, "", 444, 50},
    {17, "", 498, 90}, {55, "", 592, 36}, {21, "", 632, 140},
};

invoices::DuzenDegerleri birinciDuzen(const QString& firmName)
{
    invoices::DuzenDegerleri d;
    for (const Eleman& e : kSayfaElemanlari)
        d.oge[e.no] = {true, u8(e.baslik), e.x, e.y};
    for (const Eleman& e : kSatirKolonlari)
        d.oge[e.no] = {true, {}, e.x, e.y};
    d.oge[51].s = firmName + u8(" - Satış Faturası / İrsaliyesi");
    d.oge[12].y = 280;  // the lines start below the head
    d.oge[43].y = 10;   // the band's foot
    d.genislik = {0, 0, 0, 0, 0};
    d.punto = 2;        // 9 points
    d.sayfaBoyu = 297;  // A4 long
    d.satirBoyu = 20;
    d.kalemSayisi = 30; // rows 280..880, the totals below them
    d.aciklama = u8("A4 Satış Faturası / İrsaliyesi");
    d.varsayilan = true;
    return d;
}

} // namespace

bool writeDemoLayout(db::Connection& firm, const QString& firmName, QString* error)
{
    core::Query layouts(firm);
    layouts.setSql(QStringLiteral("select * from faturatanim ORDER BY ") + firm.dialect().identifier(QStringLiteral("INDEX")));
    layouts.open();
    if (!layouts.isEmpty())
        return true;
    invoices::LayoutDesign design(layouts, false);
    return design.bosTabloyuDoldur(error) && design.kaydet(1, birinciDuzen(firmName), error);
}

} // namespace demo
