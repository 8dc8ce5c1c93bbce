// Changing the kind of a stored invoice from the older invoice list, without a window: the eight
// pairs of current kind and target (invoice to invoice, or invoice to waybill with its account
// movement deleted), the questions they ask, and the statements of a pair in one transaction.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace invoices {

class InvoiceKindChange {
public:
    InvoiceKindChange(db::Connection& baglanti, qint64 faturaId);

    // Reads the document's kind and movement; false with hata() when it cannot be read.
    bool oku();
    int islemTipi() const { return islemTipi_; }
    // "Fatura/İrsaliye kendi tipine dönüştürülemez" for the same kind, a refusal for a merged
    // waybills' invoice, else empty.
    QString denetle(int hedef) const;
    // A merged waybills' invoice keeps its kind: its waybills stay invoiced by it (DURUM -2,
    // IRSFATURAID), which a waybill or another kind could not answer for.
    static bool tipiDegisebilir(bool topluFatura) { return !topluFatura; }
    bool tipiDegisebilir() const { return tipiDegisebilir(topluFatura_); }
    // The pair is one of the eight; any other pair is refused silently, writing nothing.
    static bool ciftVar(int mevcut, int hedef);
    // "Fatura tipi değiştirilecek. Emin misiniz?" is asked (current kind 1..4), and the waybill
    // warning for a waybill target (5, 6).
    bool onaySorulur() const { return islemTipi_ >= 1 && islemTipi_ <= 4; }
    static bool irsaliyeyeCevirir(int hedef) { return hedef == 5 || hedef == 6; }
    // The change after the edit right of the current kind and the lock check, in one
    // transaction; false with hata() (empty when a rights check has shown its own refusal or
    // the pair is not listed).
    bool degistir(int hedef);
    const QString& hata() const { return hata_; }

    // The targets the submenu shows for a row of kind `islemTipi` (1..6), none for 5 and above.
    static bool hedefGosterilir(int islemTipi, int hedef);

private:
    bool calistir(const QString& sql, const QVariantList& p);

    db::Connection& c_;
    qint64 faturaId_;
    int islemTipi_ = 0;
    qint64 cariIslemId_ = 0;
    bool kilitli_ = false, topluFatura_ = false;
    QString hata_;
};

} // namespace invoices
