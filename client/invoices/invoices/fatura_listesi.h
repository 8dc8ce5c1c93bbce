// The rules of the older invoice list without a window: its filter state, the query lines it
// builds from it, the summary rows of the filter, the incoming and outgoing totals, the reset of
// every filter, the summary title of a kind and the invoice special code of several documents.
#pragma once

#include "u_dokum.h"

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db { class Connection; }
namespace core { class Tdata2; }

namespace invoices {

struct FaturaListesiSuzgeci {
    QDate ilkTarih, sonTarih;
    QString tipMaskesi;           // 15 characters, "1" lists the kind at that position
    bool ozelKodVar = false;      // the invoice special-code filter
    QString ozelKod;
    tdokumcarisuzgec cari;        // the account filter of the "Süzgeç" dialog
    int sutun = -1;               // the column value filter: a grid column, -1 none
    QString sutunMetni;
};

struct FaturaListesiToplamlari {
    double girenMatrah = 0, girenKdv = 0, girenToplam = 0;
    double cikanMatrah = 0, cikanKdv = 0, cikanToplam = 0;
    int sayi = 0;
};

class FaturaListesi {
public:
    explicit FaturaListesi(db::Connection& baglanti);

    static QString tumTipler(); // fifteen "1"
    FaturaListesiSuzgeci& suzgec() { return suzgec_; }
    const FaturaListesiSuzgeci& suzgec() const { return suzgec_; }

    // The list's statement with its bound values. `numaraAtama` gives the select list the bulk
    // number window reads (ending in "f.SAAT," and "f.DURUM").
    void sorguSatirlari(QStringList& sql, QVariantList& degerler, bool numaraAtama = false) const;
    // Runs the statement into liste(); false with hata() (the list is empty then).
    bool listele();
    db::Dataset& liste() { return liste_; }
    const db::Dataset& liste() const { return liste_; }
    const QString& hata() const { return hata_; }

    // The filter summary rows (A, B) into `rx`, emptied first.
    void ozetYaz(db::Dataset& rx) const;
    // The credit-side kinds whose documents count as incoming ("Giren Yekün").
    static bool girenTip(int islemTipi);
    // Over the active rows among `satirlar` (rows of `liste`, the ones the grid shows).
    static FaturaListesiToplamlari toplamlariHesapla(const db::Dataset& liste, const QList<int>& satirlar);
    // "Tüm Süzgeçler İptal": every kind ticked, no special-code, account or column filter; the
    // dates stay.
    void suzgecleriIptal();
    // The title of the invoice summary print for a kind, empty for the kinds without one.
    static QString dokumBasligi(int islemTipi);
    // The invoice special code `kod` on each document through the record writer, one
    // transaction per document; false with hata() at the first failure (the earlier stay).
    bool ozelKodYaz(core::Tdata2& yazici, const QList<qint64>& idler, const QString& kod);

private:
    db::Connection& c_;
    FaturaListesiSuzgeci suzgec_;
    db::Dataset liste_;
    QString hata_;
};

} // namespace invoices
