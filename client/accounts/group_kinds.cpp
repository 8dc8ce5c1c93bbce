// The table of the group kinds.
#include "accounts/group_kinds.h"

#include <QList>

namespace accounts {
namespace {

// Maps a group kind number to its headings and to the table and columns its cards are read from,
// and builds the group window's title from that entry.
QString s(const char* t) { return QString::fromUtf8(t); }

QList<GrupTuru> turleriYap()
{
    const QString ch = QStringLiteral("chtanim"), chKod = QStringLiteral("CHKOD"), chUnvan = QStringLiteral("CHUNVAN");
    const QString kod = QStringLiteral("KOD"), isim = QStringLiteral("ISIM");
    // Row order matters: grupTuru finds a kind by position, so kind -1 must stay first and the
    // rest follow without gaps.
    return {
        {-1, {}, s("Grup Kartı"), {}, {}, {}},
        {0, s("Cari Hesap Grubu"), s("Cari Kart Grubu"), ch, chKod, chUnvan},
        {1, s("Stok Kartı Grubu"), s("Stok Kartı Grubu"), QStringLiteral("stoktanim"), QStringLiteral("STOKKOD"),
         QStringLiteral("STOKISIM")},
        {2, s("Depo Kartı Grubu"), s("Depo Kartı Grubu"), QStringLiteral("depotanim"), QStringLiteral("DEPOKOD"),
         QStringLiteral("DEPOISIM")},
        {3, s("Grup Kartı Grubu"), s("Grup Kartı Grubu"), QStringLiteral("grup"), kod, isim},
        {4, s("Terminal Kartı Grubu"), s("Terminal Kartı Grubu"), QStringLiteral("terminal"), kod, isim},
        {5, s("Pos Kartı Grubu"), s("Pos Kartı Grubu"), ch, chKod, chUnvan},
    };
}

} // namespace

const GrupTuru& grupTuru(int tip)
{
    static const QList<GrupTuru> turler = turleriYap();
    // Kind 1 reads index 2, as the -1 row takes index 0; a number outside 0..5 gets that row.
    return tip >= 0 && tip <= 5 ? turler[tip + 1] : turler[0];
}

// With kind 1, a new group gives "Yeni Stok Kartı Grubu", a saved one "Stok Kartı Grubu [isim]".
QString grupPencereBasligi(int tip, bool yeni, const QString& isim)
{
    const GrupTuru& t = grupTuru(tip);
    if (!yeni)
        return t.baslik + QStringLiteral(" [") + isim + u']';
    return t.tip < 0 ? t.baslik : QStringLiteral("Yeni ") + t.baslik;
}

} // namespace accounts
