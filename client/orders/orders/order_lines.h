// The order's line table and its rules without a window: the 30 fields of a line, a stock
// card's unit table with the price of a unit, the merge of an entry into an equal line, income
// and expense lines, moving a line back into its entry, deleting, the cross calculation of
// quantity, price and amount, and the totals with their discount cascade and VAT breakdown.
// Refusals and questions go through the common dialogs (scm_*), so the dialog seam answers them.
#pragma once

#include "document_totals.h"
#include "field_binding.h"
#include "kampanya_isareti.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QString>
#include <QStringList>

namespace db { class Connection; class Dataset; }
namespace core { struct KampanyaKalemi; }

namespace orders {

// Units 2-4 of a stock card: in-use flag, name, multiplier (base units in one) and divisor
// (units in one base unit, used instead when above 0).
struct EkBirim {
    bool kullaniliyor = false;
    QString ad;
    double carpan = 0, bolen = 0;
};

struct BirimTablosu {
    QString birim; // BIRIM, the base unit
    EkBirim ek[3]; // BIRIM2..BIRIM4

    // From the current row of a stoktanim query holding the 13 unit columns.
    static BirimTablosu oku(const db::Dataset& satir);
    // The stock card's unit table (empty when the card is missing).
    static BirimTablosu yukle(db::Connection& c, qint64 stokId);
    // The unit list: the base unit, then the named units in use.
    QStringList liste() const;
    // The last in-use unit 2-4 whose name is `ad`; null for the base unit or no such unit.
    const EkBirim* bul(const QString& ad) const;
    // The price of unit `ad` from the base price: a multiplier above 0 gives base × multiplier,
    // a divisor above 0 base / divisor instead (the divisor wins); neither keeps the base price.
    double birimFiyati(double temelFiyat, const QString& ad) const;
    // q units of `ad` at p in the base unit (divisor: q / divisor, p × divisor; else q ×
    // multiplier, p / multiplier). False for a unit whose multiplier and divisor are both not
    // above 0: it has no base price.
    bool temeleCevir(const QString& ad, double q, double p, double& temelMiktar, double& temelFiyat) const;
};

// What the clerk has in the entry area when a line is committed.
struct KalemGirisi {
    qint64 stokId = 0;       // stock area
    qint64 gelirGiderId = 0; // income/expense area
    qint64 depoId = 0;       // the line's own warehouse (0: the order's)
    QString kod, isim;
    QString birim;           // chosen (stock) or typed (income/expense) unit text
    BirimTablosu birimler;
    double kdv = 0, ki1 = 0, ki2 = 0, ki3 = 0;
    double miktar = 0, fiyat = 0, tutar = 0;
    QString ambalajBirim;
    double ambalajSayi = 0;
    QString ekAciklama;
    // A campaign's free-goods line taken back: committed for the same card it stays the campaign's.
    core::KampanyaIsareti kampanya;
};

// The order's totals as toplamHesapla shows them.
struct SiparisToplamlari {
    double malToplami = 0;
    double kalemIskonto[3] = {0, 0, 0};
    double iskonto[2] = {0, 0};
    double kalemIskontoToplami() const { return kalemIskonto[0] + kalemIskonto[1] + kalemIskonto[2]; }
    double iskontoToplami() const { return kalemIskontoToplami() + iskonto[0] + iskonto[1]; }
    double matrah = 0;      // net total, 2 decimals
    double kdv = 0;         // VAT total, 2 decimals
    double genelToplam = 0; // matrah + kdv
    QMap<core::KdvAnahtari, core::KdvToplami> oranlar; // every rate the lines carry
};

class OrderLines {
public:
    // The line table's fields in their order (KALEMTIP ... DEPOISIM) and as writer fields.
    static QStringList alanlar();
    static QList<core::KartAlani> kartAlanlari();

    // Field values of a line by field name, as the row writers take them.
    using Deger = QPair<const char*, QVariant>;
    using Degerler = QList<Deger>;
    // (field, stored column) pairs of a line read from sipariskalem.
    using Eslesme = std::initializer_list<std::pair<const char*, const char*>>;
    // The values into the current row of `rx`.
    static void satiraYaz(db::Dataset& rx, const Degerler& degerler);
    // The stored columns of `kayit`'s current row into the current row of `rx`, each read as its
    // field's type (whole number, text, else decimal).
    static void kolonlariYaz(db::Dataset& rx, const db::Dataset& kayit, const Eslesme& eslesme);

    explicit OrderLines(db::Dataset& rx) : rx_(rx) {}
    db::Dataset& rx() { return rx_; }
    const db::Dataset& rx() const { return rx_; }

    // Adds the stock entry as a line or merges it into an equal one (the exact match; else the
    // same stock, unit, package unit and warehouse after the question, without it in barcode
    // mode). Refused with its message: no stock, no quantity, a unit without a base price.
    // Answers the row.
    int stokKalemiEkle(const KalemGirisi& g, bool barkodModu);
    // An income, expense or service line, never merged; refuses one without quantity and asks
    // before one without price.
    int hizmetKalemiEkle(const KalemGirisi& g);
    // The line's values back as an entry (stock lines keep their unit table to be re-read by
    // the caller; the line warehouse is not restored) and the line removed; false with the
    // message on an empty table.
    bool kalemiGeriAl(int satir, KalemGirisi& g, bool& stokKalemi);
    // After "Evrak kalemi silinecek. Emin misiniz?".
    bool kalemSil(int satir);
    int sonrakiId() const;
    // A campaign's free-goods line appended as it stands (never merged); answers the row.
    int kampanyaKalemiEkle(const core::KampanyaKalemi& k);

    // The cross calculation, Ctrl+Up/Down by the VAT rate.
    static double tutarHesapla(double miktar, double fiyat) { return miktar * fiyat; }
    static double fiyatHesapla(double tutar, double miktar) { return miktar == 0 ? 0 : tutar / miktar; }
    static double kdvEkle(double fiyat, double kdv);
    static double kdvCikar(double fiyat, double kdv);

    // Tsiparisfrm.toplamHesapla over the table, in table order.
    SiparisToplamlari toplamHesapla(double iskonto1, double iskonto2, bool kdvDahil) const;
    // A line with a warehouse of its own, a line with packages, a line with an extra description.
    bool depoluKalemVar() const;
    bool ambalajliKalemVar() const;
    bool ekAciklamaVar() const;

private:
    int bul(const KalemGirisi& g, bool tam) const;
    int satirEkle(const Degerler& degerler);
    static Degerler girisDegerleri(const KalemGirisi& g);
    static bool miktarVar(const KalemGirisi& g); // refuses a quantity of 0 with its message
    db::Dataset& rx_;
};

} // namespace orders
