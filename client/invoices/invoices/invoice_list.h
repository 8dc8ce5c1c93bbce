// InvoiceList: the rules of the invoice list "Fatura Listesi" without its window. The active
// documents of a date range (with the user's centre line) are read a page at a time in date
// and ID order, the footer's sums and count come from one aggregate query of the same
// conditions, and the bulk commands write each selected document in a transaction of its own,
// after the change right of its kind and its lock. Failures answer false or are counted.
#pragma once

#include "db/dataset.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace db { class Connection; }

namespace invoices {

// The conditions of one reload: the range (whole days) and the login's centre mode and centre.
struct ListeKosulu {
    QDate ilk, son;
    int merkezSekli = 0;
    int merkez = 0;
};

struct ListeToplamlari {
    int adet = 0;
    double matrah = 0, kdv = 0, genelToplam = 0;
};

// The bulk changes of the selection (Algorithms 3 of the list).
enum class TopluDegisiklik { OzelKod, HareketOzelKod, Aktarildi, Yazdirildi };

// What a bulk command did: documents changed, skipped as locked, refused by the change right,
// failed in the database (with the first reason), and selected group rows (ID 0) passed over.
struct TopluSonuc {
    int degisen = 0, kilitli = 0, yetkisiz = 0, hatali = 0, bos = 0;
    QString hata;
};

class InvoiceList {
public:
    static int ilkSayfa;  // rows of the first page, shown at once
    static int parcaBoyu; // rows of every later portion

    explicit InvoiceList(db::Connection& baglanti);

    // The list query of `k` with its bound values: the columns and joins of the list, DURUM 1,
    // the range and the centre line; `adet` > 0 a LIMIT; a `sonTarih` (as the engine gave it)
    // with `sonId` the rows after that key only.
    static QString listeSorgusu(const ListeKosulu& k, QVariantList* degerler, int adet = 0,
                                const QVariant& sonTarih = {}, qint64 sonId = 0);

    // The footer's one aggregate query over the same conditions (ADET, MATRAH, KDV, TOPLAM).
    static QString toplamSorgusu(const ListeKosulu& k, QVariantList* degerler);

    // Reads the first page of `k`; false with the database's reason. The sums come apart
    // (toplamlariOku), so that the first page shows before the whole range is summed.
    bool listele(const ListeKosulu& k, QString* hata);
    bool toplamlariOku(QString* hata);
    bool toplamlarOkundu() const { return toplamlarOkundu_; }
    // Appends up to `adet` further rows; false on failure (the read then stops).
    bool devamOku(int adet, QString* hata);
    bool hepsiniOku(QString* hata);
    bool tamamlandi() const { return tamam_; }
    db::Dataset& veri() { return veri_; }
    const db::Dataset& veri() const { return veri_; }
    const ListeToplamlari& toplamlar() const { return toplamlar_; }
    const ListeKosulu& kosul() const { return kosul_; }

    // Called before each document of a bulk command with its place (1-based) and the count.
    using Ilerleme = std::function<void(int i, int n)>;
    // The change of every selected document (OzelKod, HareketOzelKod: `deger` the code;
    // Aktarildi, Yazdirildi: 1 or 0). The special codes skip a locked document.
    TopluSonuc topluDegistir(TopluDegisiklik tur, const QList<qint64>& idler, const QVariant& deger,
                             const Ilerleme& ilerleme);
    // One document's three integration codes, or its order number and date (same checks).
    TopluSonuc entegrasyonKodlariYaz(qint64 id, const QStringList& kodlar);
    TopluSonuc siparisBilgisiYaz(qint64 id, const QString& no, const QDate& tarih);

    // The number-assignment window's query over the selected active documents (Algorithms 4),
    // ordered by date, time and ID, the IDs bound.
    static QString numaraAtamaSorgusu(const QList<qint64>& idler, QVariantList* degerler);

private:
    struct Belge;
    bool sayfaOku(int adet, QString* hata);
    // One document under the right of its kind and (when `kilitDenetle`) its lock, its writes
    // in one transaction.
    void belgeYaz(qint64 id, bool kilitDenetle, const std::function<bool(const Belge&)>& yaz, TopluSonuc& sonuc);

    db::Connection& baglanti_;
    ListeKosulu kosul_;
    db::Dataset veri_;
    ListeToplamlari toplamlar_;
    QVariant sonTarih_; // the keyset of the last row read, as the engine gave it
    qint64 sonId_ = 0;
    bool tamam_ = true;
    bool toplamlarOkundu_ = false;
    QHash<QString, bool> yetkiler_; // the change right per kind code, asked once per command
};

} // namespace invoices
