// The restriction checks of a document, callable without a window: the sales ban of the
// account, the terminal link, zero prices, the overdue, credit and risk limits of the main
// account, negative stock and the price bounds of the stock cards. Each answers true (go on) or
// false (stop); a broken rule ends in core::yetki_kisitlamakontrol of its KISITLAMA_* key, whose
// value comes from the login values ("X" when undefined). The checks only read: they never
// change the document. A failed read counts as a stop with the database's error shown.
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace db { class Connection; class Dataset; }

namespace invoices {

// What the checks read of the document.
struct KisitlamaGirdisi {
    QString evrakTipi;
    qint64 cariId = 0;
    qint64 faturaId = 0;
    bool yeniEvrak = true;
    qint64 terminalId = 0;
    qint64 depoId = 0;
    double genelToplam = 0;
    double i1 = 0, i2 = 0;            // "Cari İsk.(%)"
    const db::Dataset* rx = nullptr;  // the lines (never moved)
    const db::Dataset* brx = nullptr; // a merged invoice's waybill stock rows (SID), else null
};

// The line in the editor for the price check while a line is entered.
struct KalemFiyati {
    qint64 stokId = 0;
    double fiyat = 0;                 // r9
    double d1 = 0, d2 = 0, d3 = 0;    // r5, r6, r7
};

class RestrictionChecks {
public:
    RestrictionChecks(db::Connection& baglanti, const KisitlamaGirdisi& girdi);

    bool satisYapmaKontrol();
    bool terminalKontrol();
    bool sifirFiyatKontrol();
    bool vadeLimitKontrol();
    bool krediLimitKontrol();
    bool riskLimitKontrol();
    bool eksiStokKontrol();
    bool evrakFiyatKontrol();
    bool kalemFiyatKontrol(const KalemFiyati& kalem);

    // A key's value from the login values; "X" or "1" let the rule off.
    static QString anahtarDegeri(const QString& anahtar);
    static bool gecer(const QString& anahtar);
    // Price x the three line and the two document discounts.
    static double netFiyat(double fiyat, double d1, double d2, double d3, double e1, double e2);

private:
    // The quantity each stock and warehouse needs, in the order they first appear.
    struct StokIhtiyaci {
        using Anahtar = QPair<qint64, qint64>; // STOKID, DEPOID
        QList<Anahtar> sira;
        QHash<Anahtar, double> miktarlar;
        QList<qint64> stoklar;
        void ekle(qint64 stok, qint64 depo, double miktar);
    };
    void rxIhtiyaci(StokIhtiyaci& ihtiyac) const;
    // The stored stock rows `satirlar` of merged waybills, each in its own warehouse.
    bool birlesikIhtiyac(const QList<qint64>& satirlar, StokIhtiyaci& ihtiyac) const;
    bool fiyatOnTesti() const;
    bool fiyatKarsilastir(double net, double enAz, double enCok);
    // A column of the main account (ANACHID) of the document's account; false on error.
    bool anaCariDegeri(const QString& kolon, double& deger);
    // The movements booked on the main account, less the document's own movement.
    bool anaCariBakiyesi(double& bakiye);
    bool okumaHatasi();

    db::Connection& c_;
    KisitlamaGirdisi g_;
};

} // namespace invoices
