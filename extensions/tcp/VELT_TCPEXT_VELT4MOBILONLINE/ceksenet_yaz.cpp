// The card and its legs in the order the paper is entered; every value bound. A failed insert
// is answered 0 instead of being deleted afterwards: the record's transaction undoes it.
#include "ceksenet_yaz.h"

#include "cari_bacaklari.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"

#include "db/connection.h"

namespace mobil {

namespace {

bool cekMi(CekSenetTuru t) { return t == CekSenetTuru::MusteriCeki || t == CekSenetTuru::FirmaCeki; }
bool musteriMi(CekSenetTuru t) { return t == CekSenetTuru::MusteriCeki || t == CekSenetTuru::MusteriSenedi; }

// The TIP of the legs, which tells all four kinds apart, while the card's DURUM tells only
// customer from company. The empty text after the switch is reached only by a value outside the
// enumeration.
QString hareketTipi(CekSenetTuru t)
{
    switch (t) {
    case CekSenetTuru::MusteriCeki: return QStringLiteral("M1");
    case CekSenetTuru::FirmaCeki: return QStringLiteral("K1");
    case CekSenetTuru::MusteriSenedi: return QStringLiteral("Z1");
    case CekSenetTuru::FirmaSenedi: return QStringLiteral("Q1");
    }
    return {};
}

// A bank ID without a row gives an empty name and the cheque is still entered; only a failed query
// raises.
QString bankaIsmi(db::Connection& c, qint64 bankaId)
{
    db::Dataset row;
    if (!c.query(QStringLiteral("SELECT BANKAISIM FROM bankatanim WHERE ID=?"), row, {bankaId}))
        throw tcpext::KayitHatasi(c.lastError());
    if (row.isEmpty())
        return {};
    row.first();
    return row.text(QStringLiteral("BANKAISIM"));
}

Sutunlar kartSutunlari(db::Connection& c, const CekSenet& e)
{
    Sutunlar s{{QStringLiteral("CHID"), e.musteriId},
               {QStringLiteral("TUTAR"), e.tutar},
               {QStringLiteral("VADETARIH"), gun_degeri(e.vadeTarih)},
               {QStringLiteral("VALOR"), gun_degeri(e.valor)},
               {QStringLiteral("TARIH"), gun_degeri(e.tarih)},
               {QStringLiteral("CIROLU"), e.cirosuz ? 0 : 1},
               {QStringLiteral("BORCLUADI"), e.borcluAdi},
               {QStringLiteral("ODENDIMI"), 0},
               {QStringLiteral("KAYITNO"), e.kayitNo},
               {QStringLiteral("PORTFOYID"), e.portfoyId},
               {QStringLiteral("DURUM"), musteriMi(e.tur) ? QStringLiteral("M1") : QStringLiteral("F1")}};
    // A cheque card carries its bank data and number. A note card instead starts with its whole
    // amount open: a note of 500 gets TUTAR 500 and KALAN 500. The note's number is not on its
    // card, only in EVRAKNO of the legs.
    if (cekMi(e.tur))
        s << Sutunlar{{QStringLiteral("BANKAID"), e.bankaId},
                      {QStringLiteral("BANKAISIM"), bankaIsmi(c, e.bankaId)},
                      {QStringLiteral("BANKASUBE"), e.bankaSube},
                      {QStringLiteral("CEKNO"), e.numara},
                      {QStringLiteral("HESAPNO"), e.hesapNo}};
    else
        s << std::pair{QStringLiteral("KALAN"), QVariant(e.tutar)};
    return s;
}

// Needs the card's ID, so it can be built only after the card is inserted. The ID goes into CEKID
// or SENETID, never both, and ISLEMTIPI and its text follow the same choice.
Sutunlar ortakSutunlar(const CekSenet& e, qint64 kartId)
{
    const bool cek = cekMi(e.tur);
    return {{QStringLiteral("TARIH"), gun_degeri(e.tarih)},
            {QStringLiteral("ISLEMTIPI"), cek ? 3 : 4},
            {QStringLiteral("ISLEMTIPIA"), cek ? QStringLiteral("Çek") : QStringLiteral("Senet")},
            {QStringLiteral("TIP"), hareketTipi(e.tur)},
            {cek ? QStringLiteral("CEKID") : QStringLiteral("SENETID"), kartId},
            {QStringLiteral("ACIKLAMA"), e.aciklama},
            {QStringLiteral("EVRAKNO"), e.numara},
            {QStringLiteral("ODENDIMI"), 0},
            {QStringLiteral("ODENDIMIA"), QStringLiteral("Hayır")},
            {QStringLiteral("VADETARIH"), gun_degeri(e.vadeTarih)},
            {QStringLiteral("TERMINALID"), e.terminalId},
            {QStringLiteral("ZIYARETID"), e.ziyaretId},
            {QStringLiteral("FATURAID"), e.faturaId},
            {QStringLiteral("HAROZELKOD"), e.harOzelKod}};
}

// One insert of the writer: its ID, or 0 after logging `hata` and the database's message.
template <class Insert>
qint64 dene(const char* hata, Insert&& insert)
{
    // Zero can stand for failure because sutunlari_ekle raises instead of returning an ID of zero
    // or below. Only KayitHatasi is caught; another exception passes through to the caller.
    try {
        return insert();
    } catch (const tcpext::KayitHatasi& e) {
        tcpext::eklenti_log(QString::fromLatin1(hata) + e.mesaj());
        return 0;
    }
}

} // namespace

// Each step needs the ID of the one before: the card's for both legs, leg 1's for leg 2, and both
// legs' for the link.
qint64 ceksenet_yaz(db::Connection& c, const CekSenet& e)
{
    const bool cek = cekMi(e.tur);
    // Built outside dene, so a failed bank lookup raises to the caller instead of being answered
    // with 0.
    const Sutunlar kart = kartSutunlari(c, e);
    const qint64 kartId = dene(cek ? "HATA1:" : "HATA2:", [&] {
        return sutunlari_ekle(c, cek ? QStringLiteral("cektanim") : QStringLiteral("senettanim"), kart);
    });
    if (!kartId)
        return 0;
    const Sutunlar ortak = ortakSutunlar(e, kartId);
    // Leg 1 credits the customer: a paper of 500 is entered with ALACAK 500 and BORC 0.
    const qint64 bir = dene("HATA3:", [&] {
        return bacak_ekle(c,
                          {{QStringLiteral("CHID"), e.musteriId},
                           {QStringLiteral("ALACAK"), e.tutar},
                           {QStringLiteral("BORC"), 0.0},
                           {QStringLiteral("SIRA"), 1}},
                          ortak);
    });
    if (!bir)
        return 0;
    // Leg 2 debits the portfolio with the same amount, so the two legs balance: for 500 it holds
    // BORC 500 and ALACAK 0. It belongs to no customer, hence CHID 0, and it is linked to leg 1
    // from its insert on.
    const qint64 iki = dene("HATA4:", [&] {
        return bacak_ekle(c,
                          Sutunlar{{QStringLiteral("CHID"), 0},
                                   {QStringLiteral("PORTFOYID"), e.portfoyId},
                                   {QStringLiteral("ALACAK"), 0.0},
                                   {QStringLiteral("BORC"), e.tutar}}
                              + ikinci_bacak_baglari(bir),
                          ortak);
    });
    if (!iki)
        return 0;
    // The link comes before the stamp, because the stamp selects by ISLEMID and would otherwise
    // miss leg 1. Neither call goes through dene, so an error in them raises.
    bacaklari_bagla(c, bir, iki);
    tcpext::eklenti_log(QStringLiteral("E0"));
    bacaklari_damgala(c, bir, e.kullanici);
    tcpext::eklenti_log(QStringLiteral("E1"));
    tcpext::eklenti_log(QStringLiteral("E3"));
    return bir;
}

} // namespace mobil
