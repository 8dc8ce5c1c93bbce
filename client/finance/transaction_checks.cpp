// The required cards per code as a table, then the same-card, amount and unpaid-note checks, and
// what a transaction moves on its cash desks and bank accounts.
#include "finance/transaction_checks.h"

#include "finance/transaction_input.h"
#include "finance/transaction_legs.h"

#include "bind_dbu.h"
#include "field_binding.h"
#include "u_genel_bakiye.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QHash>
#include <QSet>

namespace finance {
namespace {

struct ZorunluKart {
    const char* alan;
    const char* mesaj;
    const char* kodlar; // space-separated
};

// Checks 2 to 14, in their order. The credit-side opening balance C2 needs its account as C1
// does: a stored one opens with the field empty, and a save without it moved the balance off
// its account.
const ZorunluKart kZorunlu[] = {
    {"n1a2", "Kasa Kartı seçili değil", "N0 N1 N2 N3 N4 N5 N6 N7 N8 N9 NA NB T3"},
    {"n2a2", "Karşı Kasa Kartı seçili değil", "NB"},
    {"c1a2", "Cari hesap seçili değil", "N1 N2 B2 B3 C0 C1 C2 C3 C4 C5 M3 Z3 P1 T1"},
    {"c2a2", "Cari hesap seçili değil", "C5"},
    {"g1a2", "Gelir/Gider kartı seçili değil", "N5 N6 B4 B5 C3 C4 G0 P2 T2"},
    {"b1a2", "Banka hesabı seçili değil", "N3 N4 B0 B2 B3 B4 B5 B6 K2"},
    {"b2a2", "Banka hesabı seçili değil", "B6"},
    {"g2a2", "Gelir/Gider kartı seçili değil", "G1"},
    {"m1a2", "Çek Kartı seçili değil", "M2 M3 M4 M5 M6 M7 M8 N7 N8 P4 K2 K3"},
    {"z1a2", "Senet Kartı seçili değil", "Z2 Z3 Z4 Z5 Z6 Z7 Z8 N9 NA P5 Q2 Q3"},
    {"p1a2", "Portföy hesabı seçili değil", "M2 M5 M8 Z2 Z5 Z8"},
    {"s1a2", "Pos hesabı seçili değil", "P0 P1 P2 P3 P4 P5"},
    {"k1a2", "Kredi Kartı hesabı seçili değil", "T0 T1 T2 T3 T4"},
};

// Check 15: the two fields of one kind that must differ (a cash transfer to its own desk would
// only double the desk's turnover).
const ZorunluKart kAyniKart[] = {
    {"n1a2 n2a2", "", "NB"}, {"c1a2 c2a2", "", "C5"}, {"b1a2 b2a2", "", "B6"}, {"g1a2 g2a2", "", "G1"}};

bool kodda(const char* kodlar, const QString& kod)
{
    return QString::fromLatin1(kodlar).split(u' ').contains(kod);
}

// The window field that chooses a leg's card; null for a card the posting reads itself.
const char* kartinAlani(BacakKarti kart)
{
    switch (kart) {
    case BacakKarti::Cari1: return "c1a2";
    case BacakKarti::Cari2: return "c2a2";
    case BacakKarti::Kasa1: return "n1a2";
    case BacakKarti::Kasa2: return "n2a2";
    case BacakKarti::Banka1: return "b1a2";
    case BacakKarti::Banka2: return "b2a2";
    case BacakKarti::Pos: return "s1a2";
    case BacakKarti::KrediKarti: return "k1a2";
    case BacakKarti::GelirGider1: return "g1a2";
    case BacakKarti::GelirGider2: return "g2a2";
    case BacakKarti::SecilenPortfoy: return "p1a2";
    default: return nullptr;
    }
}

// The window field of a cash-desk or bank leg's card; null for the other cards.
const char* kasaVeyaBankaAlani(BacakKarti kart)
{
    switch (kart) {
    case BacakKarti::Kasa1:
    case BacakKarti::Kasa2:
    case BacakKarti::Banka1:
    case BacakKarti::Banka2: return kartinAlani(kart);
    default: return nullptr;
    }
}

KontrolSonucu hata(const QString& mesaj, const char* alan)
{
    return {mesaj, QString::fromLatin1(alan), std::nullopt};
}

} // namespace

qint64 kartAlani(const TransactionInput& g, const QString& alan)
{
    static const QHash<QString, qint64 TransactionInput::*> alanlar{
        {QStringLiteral("c1a2"), &TransactionInput::cari1},       {QStringLiteral("c2a2"), &TransactionInput::cari2},
        {QStringLiteral("n1a2"), &TransactionInput::kasa1},       {QStringLiteral("n2a2"), &TransactionInput::kasa2},
        {QStringLiteral("b1a2"), &TransactionInput::banka1},      {QStringLiteral("b2a2"), &TransactionInput::banka2},
        {QStringLiteral("s1a2"), &TransactionInput::pos},         {QStringLiteral("k1a2"), &TransactionInput::krediKarti},
        {QStringLiteral("g1a2"), &TransactionInput::gelirGider1}, {QStringLiteral("g2a2"), &TransactionInput::gelirGider2},
        {QStringLiteral("p1a2"), &TransactionInput::portfoy},     {QStringLiteral("m1a2"), &TransactionInput::cek},
        {QStringLiteral("z1a2"), &TransactionInput::senet},
    };
    const auto uye = alanlar.value(alan, nullptr);
    return uye ? g.*uye : 0;
}

KontrolSonucu TransactionChecks::kontrolEt(const TransactionInput& g, bool, qint64 yukluIslemId)
{
    // With a single cash desk the field is preset, so its check passes by itself.
    for (const ZorunluKart& z : kZorunlu)
        if (kodda(z.kodlar, g.kod) && kartAlani(g, QString::fromLatin1(z.alan)) <= 0)
            return hata(QString::fromUtf8(z.mesaj), z.alan);
    for (const ZorunluKart& z : kAyniKart) {
        const QStringList iki = QString::fromLatin1(z.alan).split(u' ');
        if (kodda(z.kodlar, g.kod) && kartAlani(g, iki[0]) == kartAlani(g, iki[1]))
            return {QStringLiteral("Kaynak ve hedef hesaplar aynı"), iki[1], std::nullopt};
    }
    if (!(g.tutar > 0))
        return hata(QStringLiteral("Tutar geçerli değil"), "d8");
    // A customer note collected through POS (P5) is held to its unpaid part as a cash
    // collection is: more than that would leave the note open with a negative remainder.
    if (g.kod == QLatin1String("N9") || g.kod == QLatin1String("NA") || g.kod == QLatin1String("P5")) {
        const double kalan = g.kod == QLatin1String("N9") ? senet_firmakalan(g.senet, yukluIslemId)
                                                          : senet_musterikalan(g.senet, yukluIslemId);
        if (yuvarla(g.tutar, -2) > kalan)
            return {QStringLiteral("Tutar senedin ödenmemiş kısmından fazla. (Senet için kalan tutar : ")
                        + core::FieldBindings::tutarMetni(kalan) + u')',
                    QStringLiteral("d8"), kalan};
    }
    return {};
}

KontrolSonucu TransactionChecks::kartlarDuruyor(db::Connection& c, const TransactionInput& g)
{
    // The code's cards by table, in the checks' order; one read a table.
    struct Kart {
        const ZorunluKart* z;
        qint64 id;
    };
    QHash<QString, QList<Kart>> tablolar;
    QStringList sira;
    for (const ZorunluKart& z : kZorunlu) {
        const QString alan = QString::fromLatin1(z.alan);
        if (!kodda(z.kodlar, g.kod) || alan.startsWith(u'm') || alan.startsWith(u'z'))
            continue; // the cheque or note is locked and checked by the card step of the posting
        const QString tablo = alan.startsWith(u'g')   ? QStringLiteral("gelirgidertanim")
                              : alan.startsWith(u'p') ? QStringLiteral("portfoytanim")
                                                      : QStringLiteral("chtanim");
        if (!tablolar.contains(tablo))
            sira << tablo;
        tablolar[tablo] << Kart{&z, kartAlani(g, alan)};
    }
    for (const QString& tablo : std::as_const(sira)) {
        const QList<Kart>& kartlar = tablolar.value(tablo);
        QVariantList idler;
        for (const Kart& k : kartlar)
            idler << k.id;
        db::Dataset d;
        if (!c.query(QStringLiteral("SELECT ID FROM %1 WHERE ID IN (%2)%3")
                         .arg(tablo, db::placeholders(idler.size()), c.dialect().forKeyShare()),
                     d, idler))
            return {c.lastError(), {}, std::nullopt};
        QSet<qint64> var;
        for (d.first(); !d.eof(); d.next())
            var.insert(d.integer(QStringLiteral("ID")));
        for (const Kart& k : kartlar)
            if (!var.contains(k.id))
                return hata(QString::fromUtf8(k.z->mesaj), k.z->alan);
    }
    return {};
}

QList<KasaBankaHareketi> TransactionChecks::kasaBankaHareketleri(const TransactionInput& g)
{
    QList<KasaBankaHareketi> out;
    const IslemKurali* kural = islemKurali(g.kod);
    if (!kural)
        return out;
    for (const BacakKurali& b : kural->bacaklar) {
        const char* alan = kasaVeyaBankaAlani(b.kart);
        const qint64 kart = alan ? kartAlani(g, QString::fromLatin1(alan)) : 0;
        if (kart > 0)
            out << KasaBankaHareketi{kart, b.kart == BacakKarti::Kasa1 || b.kart == BacakKarti::Kasa2,
                                     alacakli(b, g) ? -g.tutar : g.tutar};
    }
    return out;
}

KontrolSonucu TransactionChecks::duzeltmeKontrolu(const TransactionInput& yuklenen, const TransactionInput& g)
{
    const IslemKurali* kural = islemKurali(g.kod);
    if (!kural)
        return {};
    for (BacakKarti kart : duzeltmedeKalanKartlar(*kural)) {
        const char* alan = kartinAlani(kart);
        if (!alan)
            continue;
        const QString ad = QString::fromLatin1(alan);
        if (kartAlani(yuklenen, ad) > 0 && kartAlani(g, ad) != kartAlani(yuklenen, ad))
            return hata(QString::fromUtf8("Kayıtlı çek ve senet hareketinin hesabını değiştiremezsiniz. Farklı bir hesap ile "
                                          "çalışmak istiyorsanız bu hareketi iptal edin"),
                        alan);
    }
    return {};
}

} // namespace finance
