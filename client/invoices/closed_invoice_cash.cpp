// Closed-invoice cash posting: the question and the desk through the dialog seam, then both legs
// in one transaction. The creator and the server time go into the inserts themselves, so no
// later statement can leave legs without them.
#include "invoices/closed_invoice_cash.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"
#include "record_rows.h"
#include "record_stamp.h"
#include "u_sec_cari.h"

#include "db/connection.h"

#include <QDateTime>
#include <QVariantMap>

namespace invoices {
namespace {

// The literals hold Turkish letters in UTF-8, which a Latin-1 conversion would garble.
QString s(const char* t) { return QString::fromUtf8(t); }

QString soru(bool tahsilat, double odenen, double kalan)
{
    // With nothing paid the question covers the whole invoice and names no amount; after a part
    // payment it states the remainder that would be posted.
    if (odenen == 0)
        return tahsilat ? s("Kapalı fatura için nakit tahsilat işlensin mi?")
                        : s("Kapalı fatura için nakit ödeme işlensin mi?");
    return (tahsilat ? s("Kapalı faturanın tahsilatı eksik yapılmış. Kalan ")
                     : s("Kapalı faturanın ödemesi eksik yapılmış. Kalan ")) +
           core::FieldBindings::tutarMetni(kalan) +
           (tahsilat ? s(" TL lik kısmı nakit tahsilat olarak işlensin mı?")
                     : s(" TL lik kısmı nakit ödeme olarak işlensin mı?"));
}

// The wait window while the desk is chosen and the legs are written; closed on every way out.
struct Bekleme {
    // Tied to scope so that a return or an exception cannot leave the window up. The failure paths
    // below also close it themselves, because their message has to come after it is gone.
    Bekleme() { scm_bekleme_goster(); }
    ~Bekleme() { scm_bekleme_kapat(); }
};

} // namespace

ClosedInvoiceCash::ClosedInvoiceCash(db::Connection& baglanti, QWidget* sahip) : c_(baglanti), sahip_(sahip) {}

// Returns the ID of leg 1, or 0 when nothing was posted: nothing left to pay, the question
// declined, no desk, or a failed write.
qint64 ClosedInvoiceCash::kapaliFaturaNakitIsle(const KapaliFatura& f, double odenen)
{
    // Rounded to cents before the test, so a binary remainder does not raise a question: 100.00
    // less 99.998 leaves 0.002, which becomes 0 and ends here.
    const double kalan = yuvarla(f.odenecek - odenen, -2);
    if (kalan <= 0)
        return 0;
    if (!scm_onay(soru(f.tahsilat, odenen, kalan)))
        return 0;
    Bekleme bekleme;
    const qint64 kasa = fatura_kasabul();
    if (kasa <= 0) {
        scm_bekleme_kapat();
        scm_mesaj2_kritikdur(s("Nakit Tahsilat Yapılmadı"), 3, sahip_);
        return 0;
    }
    const qint64 id = bacaklariYaz(f, kasa, kalan);
    if (id <= 0) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(hata_);
    }
    return id;
}

qint64 ClosedInvoiceCash::fatura_kasabul()
{
    db::Dataset q;
    // An aggregate without GROUP BY returns one row even when no desk matches, so that case
    // arrives as a count of 0. With exactly one active desk, MAX(ID) is that desk's ID and no
    // selection is needed.
    if (!c_.query(s("SELECT MAX(ch.ID) AS ID,COUNT(ch.ID) AS KASACOUNT FROM chtanim ch "
                    "WHERE ch.CHMUSTERITIP='Kasa' AND (ch.AKTIF=1)"),
                  q) ||
        q.isEmpty()) {
        hata_ = c_.lastError();
        return 0;
    }
    const qint64 sayi = q.integer(s("KASACOUNT"));
    if (sayi == 1)
        return q.integer(s("ID"));
    return sayi > 1 ? sec_kasa(QString(), false, false, 0) : 0;
}

qint64 ClosedInvoiceCash::bacaklariYaz(const KapaliFatura& f, qint64 kasa, double tutar)
{
    hata_.clear();
    const QDateTime tarih(f.tarih, QTime(0, 0));
    // Leg 1 takes the amount off the side the document put it on; leg 2 is its counterpart.
    const qint64 ilkHesap = f.tahsilat ? f.cariId : kasa;
    // Leg 1 is always the ALACAK side and leg 2 the BORC side; only the accounts swap. Collecting
    // 50 credits the customer and debits the desk, while paying 50 credits the desk and debits the
    // customer.
    const qint64 ikinciHesap = f.tahsilat ? kasa : f.cariId;
    QStringList zaman;
    const auto bacak = [&](qint64 hesap, int sira, bool borc) {
        QVariantMap d{{s("TIP"), f.tahsilat ? s("N2") : s("N1")},
                      {s("CHID"), hesap},
                      {s("BORC"), borc ? tutar : 0.0},
                      {s("ALACAK"), borc ? 0.0 : tutar},
                      {s("TARIH"), tarih},
                      {s("VADETARIH"), tarih},
                      {s("ISLEMTIPI"), 2},
                      {s("ISLEMTIPIA"), s("Nakit")},
                      {s("ACIKLAMA"), f.aciklama},
                      {s("EVRAKNO"), f.evrakNo},
                      {s("ODENDIMI"), 1},
                      {s("ODENDIMIA"), s("Evet")},
                      {s("HAROZELKOD"), f.harOzelKod},
                      {s("FATURAID"), f.faturaId},
                      {s("SIRA"), sira}};
        // Both legs share this list, so it is emptied for each one. A leg has to be inserted
        // before bacak is called again.
        zaman.clear();
        core::damgaEkle(core::Damga::Olusturma, f.kullanici, d, zaman);
        return d;
    };
    // Opened only after the question and the desk choice, so no transaction waits on the user. The
    // early returns below leave without a commit, and the guard then undoes whatever was inserted.
    db::Transaction islem(c_);
    if (!islem.started()) {
        hata_ = c_.lastError();
        return 0;
    }
    const qint64 ilk = core::satirEkle(c_, s("carihareket"), bacak(ilkHesap, 1, false), hata_, s("ID"), zaman);
    if (ilk <= 0)
        return 0;
    QVariantMap ikinciDegerler = bacak(ikinciHesap, 2, true);
    // Leg 2 can carry both links at once because leg 1 already has its ID.
    ikinciDegerler.insert(s("ISLEMID"), ilk);
    ikinciDegerler.insert(s("KARSIID"), ilk);
    const qint64 ikinci = core::satirEkle(c_, s("carihareket"), ikinciDegerler, hata_, s("ID"), zaman);
    if (ikinci <= 0)
        return 0;
    // Leg 1 could not know its own ID or its partner's when inserted. With IDs 500 and 501 it gets
    // ISLEMID 500 and KARSIID 501, while leg 2 holds 500 in both. The commit is tried only if this
    // update succeeds.
    if (!c_.exec(s("UPDATE carihareket SET ISLEMID=?,KARSIID=? WHERE ID=?"), {ilk, ikinci, ilk}) || !islem.commit()) {
        hata_ = c_.lastError();
        return 0;
    }
    return ilk;
}

} // namespace invoices
