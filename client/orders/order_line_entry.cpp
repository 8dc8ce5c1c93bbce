// The entry of an order line from its card: the priced stock card, the income/expense card, a
// barcode's package, the card's package unit and extra description, the lines' warehouses.
#include "orders/order_line_entry.h"

#include "bind_scm.h"
#include "db_error.h"
#include "formlar.h"
#include "stok_kalem_ekleri.h"
#include "u_genel_fiyat.h"
#include "u_genel_metin.h"
#include "u_sec_evrak.h"

#include "stock/stock_units.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QDateTime>

namespace orders {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Only the line warehouse is carried over. Unit, price, discounts and package start from the
// struct's defaults, so nothing of the previous card leaks into the next line.
KalemGirisi OrderLineEntry::bos(const KalemGirisi& g)
{
    KalemGirisi b;
    b.depoId = g.depoId;
    return b;
}

// Converts a quantity of 1 just to get at the price. With a divisor of 12 and a price of 5 the
// answer is 60 per base unit. When the unit has neither divisor nor multiplier, the typed price is
// answered unchanged.
double OrderLineEntry::temelFiyat(const KalemGirisi& g)
{
    double miktar = 0, fiyat = 0;
    return g.birimler.temeleCevir(g.birim, 1, g.fiyat, miktar, fiyat) ? fiyat : g.fiyat;
}

// The entry is built in a local copy and assigned at the end, so a missing card answers false and
// leaves g as it was. A failed price lookup only shows its message: the card is still taken and
// the answer is true.
bool OrderLineEntry::stokKarti(qint64 stokId, const Fiyatlama& f, KalemGirisi& g) const
{
    const db::Dataset kart = c_.query(s("SELECT STOKKOD,STOKISIM,KDVYUZDE FROM stoktanim WHERE ID=?"), {stokId});
    if (kart.isEmpty())
        return false;
    KalemGirisi y = bos(g);
    y.stokId = stokId;
    y.kod = kart.text(s("STOKKOD"));
    y.isim = kart.text(s("STOKISIM"));
    y.birimler = BirimTablosu::yukle(c_, stokId);
    y.birim = y.birimler.birim;
    // -1 stands for "no rate found" and falls back to the card's KDVYUZDE below. A customer rate
    // of 0 is a real rate and is kept. If only fiyat_bul throws, the rate read before it survives.
    double kdv = -1;
    try {
        kdv = core::ver_carikdvyuzde(f.cariId, stokId);
        core::fiyat_bul(f.cariId, stokId, f.alis, y.fiyat, y.ki1, y.ki2, y.ki3, QDateTime(f.tarih, QTime(0, 0)));
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    y.kdv = kdv < 0 ? kart.number(s("KDVYUZDE")) : kdv;
    g = y;
    return true;
}

// Writes into g directly, unlike stokKarti: price, discounts and unit stay as the entry had them.
// Clearing stokId also makes kartEkleri skip the line.
bool OrderLineEntry::hizmetKarti(qint64 kartId, KalemGirisi& g) const
{
    const db::Dataset d = c_.query(s("SELECT KARTKODU,KARTISMI,KDVORAN FROM gelirgidertanim WHERE ID=?"), {kartId});
    if (d.isEmpty())
        return false;
    g.stokId = 0;
    g.depoId = 0;
    g.gelirGiderId = kartId;
    g.kod = d.text(s("KARTKODU"));
    g.isim = d.text(s("KARTISMI"));
    g.kdv = d.number(s("KDVORAN"));
    g.miktar = 1;
    return true;
}

// Slot 1 takes the first package unit, any other value the second. A card that is missing or not
// flagged as packaged leaves the entry's package as it was.
void OrderLineEntry::barkodAmbalaji(qint64 stokId, unsigned char slot, KalemGirisi& g) const
{
    const db::Dataset kart =
        c_.query(s("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2 FROM stoktanim WHERE ID=?"), {stokId});
    if (kart.isEmpty() || !kart.boolean(s("AMBALAJLIBIRIM")))
        return;
    g.ambalajBirim = kart.text(slot == 1 ? s("AMBALAJBIRIM1") : s("AMBALAJBIRIM2"));
    g.ambalajSayi = 1;
}

// True means the entry may go on, also when there was nothing to ask. False can come only from
// kalemEkleriniSor.
bool OrderLineEntry::kartEkleri(KalemGirisi& g) const
{
    if (g.stokId <= 0)
        return true;
    const core::StokKartEkleri kart = core::stokKartEkleri(c_, g.stokId);
    return !kart.bulundu ||
           core::kalemEkleriniSor(kart, g.stokId, kart.kod, kart.isim, g.ambalajBirim, g.ambalajSayi, g.ekAciklama);
}

// Each line becomes eleven fields in a fixed order, each closed by '|', the last one included. A
// line without a warehouse of its own shows the document's.
QStringList OrderLineEntry::depoKalemleri(const db::Dataset& rx, qint64 evrakDepoId) const
{
    // An unknown warehouse still gives two empty strings, which keeps the field count of the row.
    auto depo = [this](qint64 id) {
        const db::Dataset d = c_.query(s("SELECT DEPOKOD,DEPOISIM from depotanim where ID=?"), {id});
        return d.isEmpty() ? QStringList{QString(), QString()} : QStringList{d.text(s("DEPOKOD")), d.text(s("DEPOISIM"))};
    };
    QStringList satirlar;
    auto v = [&rx](int r, const char* a) { return rx.valueAt(r, rx.fieldIndex(QLatin1String(a))); };
    for (int r = 0; r < rx.recordCount(); ++r) {
        const qint64 kendi = db::Dataset::toInteger(v(r, "DEPOID"));
        const QStringList d = depo(kendi != 0 && kendi != evrakDepoId ? kendi : evrakDepoId);
        QString satir;
        for (const char* a : {"KOD", "ISIM", "BIRIM"})
            satir += evrakIcerigiAlani(db::Dataset::toText(v(r, a))) + u'|';
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3.
        for (const char* a : {"KI1", "KI2", "KI3", "MIKTAR", "FIYAT", "TUTAR"})
            satir += QString::number(db::Dataset::toNumber(v(r, a)), 'g', 15) + u'|';
        satir += evrakIcerigiAlani(d.value(0)) + u'|' + evrakIcerigiAlani(d.value(1)) + u'|';
        satirlar << satir;
    }
    return satirlar;
}

// An empty answer means the line can be moved back. Only stock lines are checked, and a line in
// its own base unit is passed without a query.
QString OrderLineEntry::birimKullanilmiyor(const db::Dataset& rx, int satir) const
{
    if (satir < 0 || satir >= rx.recordCount())
        return {};
    auto v = [&rx, satir](const char* a) { return rx.valueAt(satir, rx.fieldIndex(QLatin1String(a))); };
    if (db::Dataset::toInteger(v("KALEMTIP")) != 0)
        return {};
    // Compared as the move back selects the unit: with the Turkish letters folded.
    const QString birim2 = db::Dataset::toText(v("BIRIM2"));
    const QString aranan = core::metin_turkcekarakterkaldir(birim2);
    if (aranan == core::metin_turkcekarakterkaldir(db::Dataset::toText(v("BIRIM"))))
        return {};
    for (const QString& ad : BirimTablosu::yukle(c_, db::Dataset::toInteger(v("STOKID"))).liste())
        if (core::metin_turkcekarakterkaldir(ad) == aranan)
            return {};
    return stock::birimKullanilmiyorMetni(birim2);
}

} // namespace orders
