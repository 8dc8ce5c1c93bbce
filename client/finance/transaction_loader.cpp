// The inverse of the posting: the code's load map says which SIRA holds which card; the legs
// come in one query, and the cash count is read after the amount, as the window sets it.
#include "finance/transaction_loader.h"

#include "finance/transaction_checks.h"
#include "finance/transaction_layout.h"

#include "db/connection.h"

#include <QHash>

namespace finance {
namespace {

// The member of a card field.
qint64* kart(TransactionInput& g, const QString& alan)
{
    // Built once on the first call. Pointers to members, not addresses, let the one table serve
    // whichever TransactionInput is passed in.
    static const QHash<QString, qint64 TransactionInput::*> alanlar{
        {QStringLiteral("c1a2"), &TransactionInput::cari1},       {QStringLiteral("c2a2"), &TransactionInput::cari2},
        {QStringLiteral("n1a2"), &TransactionInput::kasa1},       {QStringLiteral("n2a2"), &TransactionInput::kasa2},
        {QStringLiteral("b1a2"), &TransactionInput::banka1},      {QStringLiteral("b2a2"), &TransactionInput::banka2},
        {QStringLiteral("s1a2"), &TransactionInput::pos},         {QStringLiteral("k1a2"), &TransactionInput::krediKarti},
        {QStringLiteral("g1a2"), &TransactionInput::gelirGider1}, {QStringLiteral("g2a2"), &TransactionInput::gelirGider2},
        {QStringLiteral("p1a2"), &TransactionInput::portfoy},     {QStringLiteral("m1a2"), &TransactionInput::cek},
        {QStringLiteral("z1a2"), &TransactionInput::senet},
    };
    // An unlisted field gives a null member pointer and so a null result, which the caller takes
    // as a field to skip.
    const auto uye = alanlar.value(alan, nullptr);
    return uye ? &(g.*uye) : nullptr;
}

// The column a field's card is stored in.
QString kolonu(const QString& alan)
{
    // Only the first letter decides, so g1a2 and g2a2 both read GELIRGIDERID, and c, n, b, s and k
    // fields fall through to CHID. The name must not be empty.
    switch (alan.at(0).unicode()) {
    case 'g': return QStringLiteral("GELIRGIDERID");
    case 'p': return QStringLiteral("PORTFOYID");
    case 'm': return QStringLiteral("CEKID");
    case 'z': return QStringLiteral("SENETID");
    default: return QStringLiteral("CHID");
    }
}

} // namespace

// The caller can tell two failures apart: a failed query leaves its text in hata_, while a
// transaction without leg 1 returns with hata_ empty. bulundu is set only once everything has been
// read.
YuklenenIslem TransactionLoader::islemYukle(qint64 islemId)
{
    hata_.clear();
    YuklenenIslem y;
    db::Dataset bacaklar;
    if (!baglanti_.query(QStringLiteral("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA, ID"), bacaklar, {islemId})) {
        hata_ = baglanti_.lastError();
        return y;
    }
    // The rows by SIRA; leg 1 is the row whose ID is the ISLEMID.
    QHash<int, int> satir;
    const int idSutunu = bacaklar.fieldIndex(QStringLiteral("ID")), siraSutunu = bacaklar.fieldIndex(QStringLiteral("SIRA"));
    // The row whose ID is islemId becomes leg 1 whatever its SIRA says. For the others the query's
    // order makes the lowest ID win when a SIRA repeats, and a SIRA of 1 or less is dropped.
    for (int r = 0; r < bacaklar.recordCount(); ++r) {
        if (bacaklar.valueAt(r, idSutunu).toLongLong() == islemId)
            satir.insert(1, r);
        else if (const int sira = bacaklar.valueAt(r, siraSutunu).toInt(); sira > 1 && !satir.contains(sira))
            satir.insert(sira, r);
    }
    if (!satir.contains(1))
        return y;
    // A missing leg yields an invalid QVariant, which converts to 0 or an empty text, so an absent
    // leg loads as no card instead of failing.
    const auto deger = [&](int sira, const QString& kolon) {
        return satir.contains(sira) ? bacaklar.valueAt(satir.value(sira), bacaklar.fieldIndex(kolon)) : QVariant();
    };
    const auto metin = [&](const char* kolon) { return deger(1, QString::fromLatin1(kolon)).toString(); };
    TransactionInput& g = y.girdi;
    g.kod = metin("TIP");
    g.terminalId = deger(1, QStringLiteral("TERMINALID")).toLongLong();
    g.harOzelKod = metin("HAROZELKOD");
    g.kilitli = deger(1, QStringLiteral("KILITLI")).toInt() == 1;
    const QString nakit = metin("NAKITDAGILIM");
    // A code without a layout, or with an empty load map, skips cards and amount, but its date,
    // document number, description and cash count are still loaded.
    if (const IslemDuzeni* d = islemDuzeni(g.kod); d && !d->yukleme.isEmpty()) {
        for (const YuklenenKart& k : d->yukleme) {
            if (qint64* hedef = kart(g, k.alan))
                *hedef = deger(k.sira, kolonu(k.alan)).toLongLong();
            if (k.alan == QLatin1String("g1a2"))
                g.kalemOzelKod1 = deger(k.sira, QStringLiteral("KALEMOZELKOD")).toString();
            else if (k.alan == QLatin1String("g2a2"))
                g.kalemOzelKod2 = deger(k.sira, QStringLiteral("KALEMOZELKOD")).toString();
        }
        const double borc = deger(d->tutarSira, QStringLiteral("BORC")).toDouble();
        const double alacak = deger(d->tutarSira, QStringLiteral("ALACAK")).toDouble();
        // The sum serves legs that may be posted on either side: BORC 0 and ALACAK 250 give 250,
        // and since BORC is not above 0 the side becomes Alacaklandirma.
        g.tutar = d->tutarKaynagi == TutarKaynagi::Borc ? borc : d->tutarKaynagi == TutarKaynagi::Alacak ? alacak : borc + alacak;
        if (d->tutarKaynagi == TutarKaynagi::BorcArtiAlacak)
            g.dekontTarafi = borc > 0 ? DekontTarafi::Borclandirma : DekontTarafi::Alacaklandirma;
    }
    g.tarih = db::Dataset::toDateTime(deger(1, QStringLiteral("TARIH"))).date();
    g.evrakNo = metin("EVRAKNO");
    g.aciklama = metin("ACIKLAMA");
    y.yuklenenTarih = g.tarih;
    g.nakit.temizle(); // the amount was set: the count comes after it
    g.nakit.nakitDagilimOku(nakit);
    y.bulundu = true;
    y.islemId = islemId;
    return y;
}

} // namespace finance
