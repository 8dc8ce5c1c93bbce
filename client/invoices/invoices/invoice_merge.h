// Merging several invoices of one account and one kind into one new document that carries their
// sum, without a window: the checks of the selected list rows against the focused row, the merge
// set, and the writes of "Birleştir" (new movement and header, the old lines moved to it, the old
// documents archived and deleted), all in one transaction.
#pragma once

#include "record_stamp.h"

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>

namespace db { class Connection; }

namespace invoices {

// One list row as the merge reads it.
struct BirlestirilecekFatura {
    qint64 id = 0;
    qint64 chid = 0;
    int islemTipi = 0;
    QString islemTipiA;
    double iskonto1Oran = 0, iskonto2Oran = 0;
    bool kdvDahil = false;
    QDate tarih;
    QString faturaNo, irsaliyeNo, ozelKod, aciklama;
    double faturaToplam = 0;
};

class InvoiceMerge {
public:
    explicit InvoiceMerge(db::Connection& baglanti);

    // A discount rate as the check compares it and the new header stores it: to the 2 decimals
    // its column keeps. Documents of other rates are not merged, since the header's rate is the
    // one the merged invoice is computed with when it is opened again.
    static double iskontoOrani(double oran);
    // The failure text for the selected rows (in selection order) against the focused row, or
    // empty when they may be merged. The first row that differs ends the comparison.
    static QString denetle(const BirlestirilecekFatura& odak, const QList<BirlestirilecekFatura>& secili);

    // The merge set (RxMemoryData1) filled from the selected rows, the reference values taken
    // from the focused row, the current row the last one; the merge total summed.
    void hazirla(const BirlestirilecekFatura& odak, const QList<BirlestirilecekFatura>& secili);
    db::Dataset& kume() { return kume_; }
    double toplam() const { return toplam_; }
    qint64 cariId() const { return odak_.chid; }

    // "Birleştir": the new document numbered `no` on `tarih`, the movement on the side of the
    // merge set's current row's movement. Every old document needs the delete right of its kind
    // and must not be locked. Answers the new `fatura` ID, or 0 with hata() (empty when a
    // rights check has shown its own refusal); on failure nothing is written.
    qint64 birlestir(const QString& no, const QDate& tarih, const QString& kullanici = core::kayitKullanicisi());
    const QString& hata() const { return hata_; }

private:
    bool eskileriDenetle();
    bool eskileriKilitle();
    qint64 hareketEkle(const QString& tip, bool borc, const QString& no, const QDate& tarih, const QString& kullanici);
    qint64 baslikEkle(const QString& no, const QDate& tarih, qint64 hareketId, const QString& kullanici);
    bool eskiyiTasi(qint64 eski, qint64 yeni, const QDate& tarih, const QString& no);
    bool calistir(const QString& sql, const QVariantList& p);

    db::Connection& c_;
    BirlestirilecekFatura odak_;
    db::Dataset kume_;
    double toplam_ = 0;
    bool tevkifat_ = false; // the withholding of the set, read in the transaction
    QString hata_;
};

} // namespace invoices
