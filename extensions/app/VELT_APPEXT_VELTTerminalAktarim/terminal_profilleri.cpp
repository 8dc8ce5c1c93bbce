// The tables of models and installers as data; bilesenGoster() holds the rules of applying one.
#include "terminal_profilleri.h"

namespace terminalaktarim {

namespace {

// Turns a profile's two short digit strings into what the window shows, and a button with its list
// entry into a file name. The window takes a profile from bul() or gelismis() and passes its
// strings to bilesenGoster(), which reads them by position through the two helpers here. Nothing
// is changed after the tables are first built, so calls may come in any order.
bool bir(const QString& metin, int konum) { return konum < metin.size() && metin.at(konum) == u'1'; }

// Platform character → the list's entry and whether the user may change it.
void platformUygula(const QString& platform, int konum, int& indeks, bool& acik)
{
    // A missing position counts as '0', giving entry 0 and a locked list.
    const QChar c = konum < platform.size() ? platform.at(konum) : u'0';
    // '1' picks entry 1; '0', '9' and any other character pick entry 0. Just '9' also unlocks the
    // list, so "99" starts both lists on entry 0 and lets the user change them.
    indeks = c == u'1' ? 1 : 0;
    acik = c == u'9';
}

} // namespace

const QList<TerminalProfili>& TerminalProfilleri::modeller()
{
    // Built on the first call and kept for the whole run, which is why bul() may return pointers
    // into it. The strings are positional: "01101" with "00" means no .NET, then the sales
    // application, SQL Server CE and the library GPS module, both lists on Windows Mobile.
    static const QList<TerminalProfili> m{
        {QStringLiteral("Casio IT600"), QStringLiteral("11100"), QStringLiteral("11")},
        {QStringLiteral("Casio DT-X11"), QStringLiteral("11100"), QStringLiteral("11")},
        {QStringLiteral("Casio IT500"), QStringLiteral("00100"), QStringLiteral("11")},
        {QStringLiteral("Asus P526"), QStringLiteral("01101"), QStringLiteral("00")},
        {QStringLiteral("Asus P527"), QStringLiteral("01110"), QStringLiteral("00")},
        {QStringLiteral("Asus P535"), QStringLiteral("01110"), QStringLiteral("00")},
        {QStringLiteral("Asus MyPal"), QStringLiteral("11100"), QStringLiteral("00")},
        {QStringLiteral("HP 214"), QStringLiteral("11100"), QStringLiteral("00")},
        {QStringLiteral("HP 614"), QStringLiteral("11100"), QStringLiteral("00")},
        {QStringLiteral("Pdion BlueBird WM"), QStringLiteral("11100"), QStringLiteral("00")},
        {QStringLiteral("Pdion BlueBird WinCe"), QStringLiteral("11100"), QStringLiteral("11")},
        {QStringLiteral("Opticon SC600"), QStringLiteral("00100"), QStringLiteral("11")},
        {QStringLiteral("Bita IT7000"), QStringLiteral("00100"), QStringLiteral("11")},
        {QStringLiteral("Unitech PA600"), QStringLiteral("01100"), QStringLiteral("00")},
    };
    return m;
}

const TerminalProfili& TerminalProfilleri::gelismis()
{
    static const TerminalProfili g{QStringLiteral("Yüklenecek Dosyaları Seç (Gelişmiş)"), QStringLiteral("11111"),
                                   QStringLiteral("99")};
    return g;
}

const TerminalProfili* TerminalProfilleri::bul(const QString& model)
{
    // The match is exact, including case and spaces, and the first hit wins.
    for (const TerminalProfili& p : modeller())
        if (p.model == model)
            return &p;
    return nullptr;
}

BilesenGorunumu TerminalProfilleri::bilesenGoster(const QString& bilesenler, const QString& platform)
{
    BilesenGorunumu g;
    // Two positions feed one GPS box: position 3 is the standard module, position 4 the library
    // one.
    const bool standart = bir(bilesenler, 3), kutuphane = bir(bilesenler, 4);
    g.netcf = bir(bilesenler, 0);
    g.veltticari = bir(bilesenler, 1);
    g.sqlce = bir(bilesenler, 2);
    g.veltgps = standart || kutuphane;
    if (g.veltgps) {
        // The library module first, then the standard one: with both the standard one wins.
        if (kutuphane)
            g.gpsIndeks = 1;
        if (standart)
            g.gpsIndeks = 0;
        // There is a choice to make just when both modules are offered; with one, the list is
        // locked on it. Without GPS the defaults stay, entry 0 and locked.
        g.gpsAcik = standart && kutuphane;
    }
    platformUygula(platform, 0, g.netcfIndeks, g.netcfAcik);
    platformUygula(platform, 1, g.veltticariIndeks, g.veltticariAcik);
    return g;
}

QString TerminalProfilleri::kurulumDosyasi(Kurulum kurulum, int listeIndeks)
{
    // Anything but 1, including the -1 of an empty list, falls back to the first file.
    const bool ikinci = listeIndeks == 1;
    switch (kurulum) {
    case Kurulum::NetCF: return ikinci ? QStringLiteral("Install/NETCF20WCEARMV4I.exe") : QStringLiteral("Install/NETCF20WMARMV4I.exe");
    case Kurulum::VeltTicari:
        return ikinci ? QStringLiteral("Install/KurVELTTicariMobil_WinCE.exe") : QStringLiteral("Install/KurVELTTicariMobil_WM.exe");
    case Kurulum::SqlCe1: return QStringLiteral("Install/SQLCE20_1.exe");
    case Kurulum::SqlCe2: return QStringLiteral("Install/SQLCE20_2.exe");
    case Kurulum::SqlCe3: return QStringLiteral("Install/SQLCE20_3.exe");
    case Kurulum::Gps: return ikinci ? QStringLiteral("Install/KurZUDIZURIvuruSP.exe") : QStringLiteral("Install/KurZUDIZURIvuru.exe");
    }
    // Reached for a value outside the enumeration; the empty name follows.
    return {};
}

} // namespace terminalaktarim
