// Merging several waybills into one invoice, without a window: the list of an account's active
// waybills of one kind in a date range with their ticks, the invoice kind the ticked ones give,
// and the reading of waybill stock rows into brx and their summing into rx, which the document
// window uses for a new merged invoice, for a stored one and after a summed line changed.
#pragma once

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>

namespace db { class Connection; }

namespace invoices {

// The invoice a waybill becomes: I1 F1, I2 F2, I3 F3, I4 F4; empty for any other code.
QString faturalasanKod(const QString& irsaliyeKodu);

class WaybillMerge {
public:
    explicit WaybillMerge(db::Connection& baglanti);

    // The list (rx of the bulk window): one row per active waybill of `cariId` (a main account
    // covers its sub-accounts) of the kind at `tipIndeksi` of cmb_tip ("Satış İrsaliyeleri",
    // "Satış İade İrsaliyeleri", "Alış İrsaliyeleri", "Alış İade İrsaliyeleri") dated from
    // `ilk` to `son`, none ticked. False with hata() on a read error, the list then empty.
    bool irsaliyeleriListele(qint64 cariId, int tipIndeksi, const QDate& ilk, const QDate& son);
    db::Dataset& liste() { return liste_; }
    const db::Dataset& liste() const { return liste_; }
    QString hata() const { return hata_; }
    static int islemTipi(int tipIndeksi); // ISLEMTIPI of the waybills of a cmb_tip index

    // Ticks (SECILI): a double click flips 1 and -1; all ticked; all cleared to 0.
    void isaretDegistir(int satir);
    void tumunuIsaretle();
    void isaretleriKaldir();
    int seciliSayisi() const;
    // 1..4 (the invoice kind number), 0 when nothing is ticked, -1 for mixed kinds.
    int faturaTipiBul() const;
    QList<qint64> seciliIdler() const; // FATURAID of the ticked rows in list order
    QDate sonIrsaliyeTarihi() const;   // the latest waybill date among the ticked rows

    // The refusal for a waybill numbered `irsaliyeNo` with a row of the deleted stock card
    // `stokId`: such a row would drop out of the invoice made of it.
    static QString eksikKartMetni(const QString& irsaliyeNo, qint64 stokId);
    // That refusal for the first row of the stored `fatura` row `irsaliyeId` whose stock card no
    // longer exists, the read error, or empty when every card is there.
    static QString eksikKartDenetle(db::Connection& baglanti, qint64 irsaliyeId);

    // F1..F4 for invoice kind 1..4, empty otherwise.
    static QString faturaKodu(int faturaTipi);

    // The header values a waybill's total is computed with: its two document discount rates
    // (to the 2 decimals their column keeps) and its VAT-included flag.
    struct Baslik {
        double iskonto1 = 0, iskonto2 = 0;
        bool kdvDahil = false;
    };
    // The header values the `fatura` rows `idler` share, so the invoice made of them adds up to
    // their totals. Empty when they agree (the values in `b`), else the refusal: "Farklı
    // iskonto oranlı irsaliyeler aynı faturaya toplanamaz", "KDV dahil ve hariç irsaliyeler aynı
    // faturaya toplanamaz", or the read error.
    static QString ortakBaslik(db::Connection& baglanti, const QList<qint64>& idler, Baslik& b);

    // brx from the stock and deposit rows of the `fatura` rows `idler`, in that order (each
    // one's rows by ID); a deposit row against its document's direction gets a negative MIKTAR. IRSALIYEID is the row's FATURAID for a new invoice (the waybill itself) and its
    // IRSALIYEID for a stored merged invoice. `tekDepo` is the warehouse of the first lines when
    // it changes exactly once along the list (starting from none), else 0. A row whose stock card
    // no longer exists refuses the whole read, brx then empty and `hata` naming its waybill.
    static bool irsaliyeKalemleriniOku(db::Connection& baglanti, const QList<qint64>& idler, bool yeniEvrak,
                                       db::Dataset& brx, qint64& tekDepo, QString& hata);
    // The amount of brx row `b` before discounts: the amount its waybill stored (TUTAR, read
    // back through core::kayitliTutar) while it still belongs to the row's quantity times price,
    // else that product to the cent; a deposit row's product unrounded. The summing and the
    // rewrite of the row under the invoice both take it, so the invoice bills what was typed.
    static double satirTutari(const db::Dataset& brx, int b);
    // rx emptied and filled from brx: stock rows of the same stock, unit, price, VAT and three
    // discounts summed into one line, in the order of first appearance. A summed line's amount
    // is the sum of its rows' amounts (satirTutari), so the invoice adds up to its waybills. A
    // deposit row is a deposit line of its own with its sign (negative against the document's
    // direction).
    static void birlesikKalemleriKur(const db::Dataset& brx, db::Dataset& rx);
    // The brx row `b` is one of the rows summed into the rx line `r`.
    static bool ayniKalem(const db::Dataset& brx, int b, const db::Dataset& rx, int r);
    // The distinct IRSALIYEID values of brx in the order of first appearance.
    static QList<qint64> irsaliyeIdleri(const db::Dataset& brx);

private:
    void hepsineYaz(int secili); // every row's SECILI, the cursor kept

    db::Connection& baglanti_;
    db::Dataset liste_;
    QString hata_;
};

} // namespace invoices
