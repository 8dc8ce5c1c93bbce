// The bulk entry line's card lists and look-ups, each one bound query.
#include "finance/bulk_entry_cards.h"

#include "db/connection.h"
#include "db/dataset.h"

namespace finance {

// Gives the CHMUSTERITIP value to filter by. A kind that yields nullptr has no list here, and
// liste answers it with an empty list without asking the database.
const char* BulkEntryCards::listeTuru(KartTuru kart)
{
    switch (kart) {
    case KartTuru::Kasa: return "Kasa";
    case KartTuru::Pos: return "Pos Hesabı";
    case KartTuru::KrediKarti: return "Kredi Kartı";
    default: return nullptr;
    }
}

QList<KartBilgisi> BulkEntryCards::liste(KartTuru kart) const
{
    QList<KartBilgisi> kartlar;
    const char* tur = listeTuru(kart);
    if (!tur)
        return kartlar;
    db::Dataset d = baglanti_.query(
        QStringLiteral("SELECT ID,CHKOD,CHUNVAN from chtanim where CHMUSTERITIP=? ORDER BY CHKOD"), {QString::fromUtf8(tur)});
    for (d.first(); !d.eof(); d.next())
        kartlar.append({d.integer(QStringLiteral("ID")), d.text(QStringLiteral("CHKOD")), d.text(QStringLiteral("CHUNVAN"))});
    return kartlar;
}

// Income and expense cards live in their own table with their own column names, hence the two
// variants. For the other kinds the ID alone decides: the row's CHMUSTERITIP is not compared with
// the kind asked for. An ID without a row gives nullopt.
std::optional<KartBilgisi> BulkEntryCards::kart(KartTuru kart, qint64 id) const
{
    const bool gg = kart == KartTuru::GelirGider;
    db::Dataset d = baglanti_.query(gg ? QStringLiteral("SELECT KARTKODU,KARTISMI from gelirgidertanim where ID=?")
                                       : QStringLiteral("SELECT CHKOD,CHUNVAN from chtanim where ID=?"),
                                    {id});
    d.first();
    if (d.eof())
        return std::nullopt;
    return KartBilgisi{id, d.text(gg ? QStringLiteral("KARTKODU") : QStringLiteral("CHKOD")),
                       d.text(gg ? QStringLiteral("KARTISMI") : QStringLiteral("CHUNVAN"))};
}

} // namespace finance
