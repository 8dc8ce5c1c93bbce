// Cancelling a stored invoice, waybill or slip without a window. The full delete writes the
// archive copy (iptal_* tables) and deletes the document's header, lines and own account
// movement; an invoice whose goods stay delivered instead gives its merged waybills back or
// turns back into the waybill it was. Each branch runs in one transaction together with the
// archive copy, so a failure leaves every row in place. Payments linked by FATURAID are never
// deleted; they keep their link.
#pragma once

#include <QList>
#include <QString>

namespace db { class Connection; }

namespace invoices {

class InvoiceCancel {
public:
    enum class Yol {
        TumunuSil,          // archive copy, then header, lines and own movement deleted
        IrsaliyeleriAyir,   // a merged invoice: its waybills active again with their lines
        IrsaliyeyeDonustur, // the invoice becomes the waybill of its kind (F2 to I2, ...)
    };

    // `baglanti` is the context's firm connection: the archive copy joins its transaction there.
    InvoiceCancel(db::Connection& baglanti, qint64 faturaId);

    // Reads the stored document; false with hata() when it cannot be read.
    bool oku();
    // The lock as the caller's window loaded the document: unlocked there, a lock set since
    // (the journal's lock of the day) refuses iptalEt. Not given, the lock is not read.
    void yuklenenKilit(bool kilitli) { yuklenenKilitli_ = kilitli; }
    const QString& evrakTipi() const { return evrakTipi_; }
    qint64 cariIslemId() const { return cariIslemId_; }
    bool topluFatura() const { return topluFatura_; }
    bool stokKalemiVar() const { return stokKalemiVar_; }
    // "Evrağa bağlı irsaliyeler de iptal edilsin mi?" is asked: an F1..F4 with stock lines.
    bool irsaliyeSorusu() const;
    // The branch of the answer ("Evet", or no question, deletes everything; but a merged
    // invoice without stock rows frees its waybills).
    Yol yol(bool irsaliyelerDeIptal) const;
    // Some payment or collection carries this document's ID (false on a read error too).
    bool bagliHareketVar() const;
    // The branch in one transaction; false with hata(), which is empty when the archive copy
    // has already shown its own error. The document is read again inside it: one cancelled,
    // invoiced or changed by another user since oku() is refused and nothing is written.
    bool iptalEt(Yol yol);
    // The kind the window holds afterwards: the waybill kind after IrsaliyeyeDonustur.
    QString sonrakiTip(Yol yol) const;
    const QString& hata() const { return hata_; }

private:
    bool okunaniDenetle();
    bool arsivle();
    bool tumunuSil();
    bool birlesikIrsaliyeleriAyir();
    bool irsaliyeyeDonustur();
    bool irsaliyeToplamlari(qint64 irsaliyeId);
    bool calistir(const QString& sql, const QVariantList& parametreler);

    db::Connection& c_;
    qint64 faturaId_;
    QString evrakTipi_;
    qint64 cariIslemId_ = 0;
    bool topluFatura_ = false, stokKalemiVar_ = false;
    bool yuklenenKilitli_ = true;
    QString hata_;
};

} // namespace invoices
