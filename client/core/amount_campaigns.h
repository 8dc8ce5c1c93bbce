// Amount-band campaigns on a document: the bands of kinds 2 and 3 (campaign lines of TIP 5 and 7)
// that a document's totals reach, and the free-goods lines a chosen kind-3 band adds. Shared by
// the order and the invoice windows; reads the firm database, a failed statement throws core::DbError.
#pragma once

#include "db/dataset.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace db { class Connection; }

namespace core {

// What the rules read of a document: its lines (fields KALEMTIP, STOKID, MIKTAR, FIYAT, TUTAR,
// KI1..KI3, KDVYUZDE, KAMPANYATIP), the two document discount rates, the VAT option, the side,
// the account and the date (the free goods' price lookup).
struct KampanyaBelgesi {
    db::Dataset kalemler;
    double iskonto1 = 0, iskonto2 = 0;
    bool kdvDahil = false;
    bool alis = false;
    qint64 cariId = 0;
    QDateTime tarih;
};

// One band line the document reaches.
struct KampanyaAdayi {
    qint64 kampanyaId = 0;  // kampanyatanim.ID
    qint64 kalemId = 0;     // kampanyatanimkalem.ID of the band line
    int tip = 0;            // 5 or 7
    int uygulamaSekli = 0;  // K4ISKONTOUYGULAMASEKLI
    qint64 stokId = 0;      // the band's product
    double tabanTutar = 0;  // the amount the band was tested with, or its product's own total
};

// One free-goods line of a chosen band, ready to be appended to the document's lines.
struct KampanyaKalemi {
    qint64 stokId = 0;
    QString kod, isim, birim;
    double kdvYuzde = 0;
    double miktar = 0, fiyat = 0, tutar = 0;
    double ki1 = 0, ki2 = 0, ki3 = 0;
    int kampanyaTip = 7;
    qint64 kampanyaId = 0; // the applied kampanyatanimkalem.ID
};

class AmountCampaigns {
public:
    explicit AmountCampaigns(db::Connection& firma) : firma_(firma) {}

    // The bands of active campaigns valid today (both days inclusive) that the document reaches
    // and that would add goods (TIP 7 with an application value 1-6), in band-line order. Lines
    // an earlier run added (KAMPANYATIP 5 or 7) are left out of the totals.
    QList<KampanyaAdayi> adaylar(const KampanyaBelgesi& belge) const;
    // The free-goods lines of one chosen band: at most one; empty when the band adds nothing
    // (no base, no price, a free amount below one unit).
    QList<KampanyaKalemi> kalemler(const KampanyaBelgesi& belge, const KampanyaAdayi& aday) const;

    // Whether row `satir` is a line a run added (KAMPANYATIP 5 or 7). Such a line is no place
    // for a line the user enters: the next run removes it, and the entry with it.
    static bool kampanyaKalemi(const db::Dataset& kalemler, int satir);
    // Removes the lines an earlier run added (KAMPANYATIP 5 or 7); answers how many.
    static int kampanyaKalemleriniSil(db::Dataset& kalemler);
    // A stored document keeps no campaign marks, so the free goods a run added before the save
    // come back as ordinary lines and a new run would add them again. This marks them as a run
    // would have: an unmarked stored stock line (every line when `kayitli` is empty) of the
    // product of a band that adds goods (active, valid today), as free as that band makes it
    // (price 0, or 100 % in each discount the band sets), gets KAMPANYATIP 7 and that band's ID.
    // Answers how many lines it marked.
    int kayitliKampanyaKalemleriniIsaretle(db::Dataset& kalemler,
                                           const std::function<bool(int satir)>& kayitli = {}) const;
    // The marking above for the lines of a stored document as it is loaded, so that a line typed
    // in afterwards is not merged into its free goods either; a failed read only leaves them
    // unmarked. The current row goes back to the first.
    static void yuklenenKalemleriIsaretle(db::Connection& firma, db::Dataset& kalemler);
    // A document total by criterion 0 (goods), 1 (with VAT after all discounts) or 2 (net), over
    // the lines whose stock `stoklar` holds (every line when null); 1 and 2 in kuruş as the
    // document's totals show them (net and VAT each rounded).
    static double toplam(const KampanyaBelgesi& belge, int kriter, const QList<qint64>* stoklar = nullptr);
    // [min, max) with -1 an open bound; any other negative bound never fits.
    static bool bandaUyar(double minTutar, double maxTutar, double tutar);
    // The free amount of base `taban` by application value 1-4 (cascade) or 5-6 (sum of rates).
    static double bedelsizTutar(int uygulamaSekli, double taban, const double iskonto[3], const bool iskontoVar[3]);

private:
    db::Connection& firma_;
    // The condition on campaign k that keeps active campaigns valid today, both days whole.
    QString gecerliKampanya() const;
};

} // namespace core
