// The card change per cheque and note code. A note collected or paid in parts changes its state
// only once nothing remains, so its row names the state of the full payment.
#include "finance/paper_moves.h"

#include "db/connection.h"

#include <QHash>
#include <QList>

namespace finance {
namespace {

// These are card states, not movement codes, though the two share spellings: movement M5 leaves a
// card in state M7, while movement M7 leaves it in state M6.
const QStringList kPortfoyde{QStringLiteral("M1"), QStringLiteral("M6"), QStringLiteral("M7")};

// Expands each row into a cheque entry and, where the row has a note code, a note entry with the
// same source states, resulting state and flags.
QList<KartDegisimi> tablo()
{
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    const auto l = [&](std::initializer_list<const char*> t) {
        QStringList out;
        for (const char* d : t)
            out << s(d);
        return out;
    };
    // An empty `durum` means the movement leaves the state alone, as M8 does. A null `senet` means
    // the row has no note code, as for K2.
    struct Satir {
        const char* cek;
        const char* senet;
        QStringList kaynak;
        const char* durum;
        bool odendi, portfoy;
        KismiOdeme kismiSenet;
    };
    const Satir satirlar[] = {
        {"M2", "Z2", kPortfoyde, "M2", false, true, KismiOdeme::Yok},
        {"M3", "Z3", l({"M1"}), "M3", true, false, KismiOdeme::Yok},
        {"M4", "Z4", l({"M2"}), "M4", true, false, KismiOdeme::Yok},
        {"M5", "Z5", l({"M2"}), "M7", false, true, KismiOdeme::Yok},
        {"M6", "Z6", kPortfoyde, "M8", true, false, KismiOdeme::Yok},
        {"M7", "Z7", l({"M3"}), "M6", false, false, KismiOdeme::Yok},
        {"M8", "Z8", kPortfoyde, "", false, true, KismiOdeme::Yok},
        {"N8", "NA", kPortfoyde, "M5", true, false, KismiOdeme::Musteri},
        {"P4", "P5", kPortfoyde, "M5", true, false, KismiOdeme::Musteri},
        {"N7", "N9", l({"F1"}), "F3", true, false, KismiOdeme::Firma},
        {"K2", nullptr, l({"F1"}), "F2", true, false, KismiOdeme::Yok},
        {"K3", "Q3", l({"F1"}), "F4", true, false, KismiOdeme::Yok},
    };
    QList<KartDegisimi> t;
    for (const Satir& r : satirlar) {
        // The cheque entry takes no partial payment even when its row names one. N8 therefore has
        // a fixed resulting state, M5, while its note twin NA depends on what remains.
        t << KartDegisimi{s(r.cek), false, r.kaynak, s(r.durum), r.odendi, r.portfoy, KismiOdeme::Yok};
        if (r.senet)
            t << KartDegisimi{s(r.senet), true, r.kaynak, s(r.durum), r.odendi, r.portfoy, r.kismiSenet};
    }
    return t;
}

} // namespace

const KartDegisimi* kartDegisimi(const QString& kod)
{
    // `t` must come before `dizin`, which stores pointers to its elements. Both are built once and
    // never changed afterwards, so a returned pointer stays valid between calls.
    static const QList<KartDegisimi> t = tablo();
    static const QHash<QString, const KartDegisimi*> dizin = [] {
        QHash<QString, const KartDegisimi*> d;
        for (const KartDegisimi& k : t)
            d.insert(k.kod, &k);
        return d;
    }();
    return dizin.value(kod, nullptr);
}

BirakilanDurum birakilanDurum(const QString& kod)
{
    if (kod == QLatin1String("M1") || kod == QLatin1String("Z1"))
        return {QStringLiteral("M1"), false};
    if (kod == QLatin1String("K1") || kod == QLatin1String("Q1"))
        return {QStringLiteral("F1"), false};
    const KartDegisimi* d = kartDegisimi(kod);
    // An empty result means the code alone does not tell the state: it is unknown, it changes only
    // the portfolio (M8, Z8), or it may be a partial payment (NA, P5, N9).
    if (!d || d->kismi != KismiOdeme::Yok || d->durum.isEmpty())
        return {};
    return {d->durum, d->odendi};
}

BirakilanDurum ilkBirakilanDurum(const QStringList& tipler)
{
    BirakilanDurum d;
    // Codes without a state of their own are passed over. For M8, M2, M1 the first gives nothing,
    // M2 gives state M2, and M1 is not looked at.
    for (qsizetype i = 0; i < tipler.size() && d.durum.isEmpty(); ++i)
        d = birakilanDurum(tipler.at(i));
    return d;
}

// Reads the first legs of the card's other transactions, newest first, because ilkBirakilanDurum
// takes the first code that sets a state. The result is empty when none does.
BirakilanDurum sonBirakilanDurum(db::Connection& baglanti, bool senet, qint64 kart, qint64 haricIslemId)
{
    db::Dataset kalan = baglanti.query(QStringLiteral("SELECT TIP FROM carihareket WHERE ") +
                                           (senet ? QStringLiteral("SENETID") : QStringLiteral("CEKID")) +
                                           QStringLiteral("=? AND ISLEMID<>? AND SIRA=1 ORDER BY ISLEMID DESC"),
                                       {kart, haricIslemId});
    QStringList tipler;
    for (kalan.first(); !kalan.eof(); kalan.next())
        tipler << kalan.text(QStringLiteral("TIP"));
    return ilkBirakilanDurum(tipler);
}

} // namespace finance
