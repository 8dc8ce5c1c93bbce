// The bulk cash pair: the account row (ISLEMTIPI 11 "Ödeme", its side by the sign of payment
// minus collection) and the cash row on the chosen desk (2 "Nakit", CHISLEMID the account row),
// written, deleted and read back through the record writer, each in one transaction; a pair
// taken back is deleted by the posting that replaces it.
#include "finance/bulk_cash.h"

#include "data2.h"
#include "db_error.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QDateTime>

#include <cmath>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The list query compares TARIH for equality, so the day is bound as its midnight; a row stored
// with a later time of that day would not match.
QDateTime gece(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The join leaves out a movement whose CHID has no card in chtanim. The second parameter hides one
// movement by ID; 0 hides none of the rows posted here, since islemKaydet takes an ID of 0 or less
// as a failed insert.
const char* kListe = "SELECT c.ID,c.CHID,c.ACIKLAMA,c.EVRAKNO,c.ALACAK,c.BORC,ch.CHKOD,ch.CHUNVAN "
                     "from carihareket c,chtanim ch where (c.CHID=ch.ID) and (c.ISLEMTIPI=11) and (c.TARIH=?) "
                     "and (c.ID<>?) ORDER BY c.ID";

QString metin(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

BulkCash::BulkCash(db::Connection& baglanti) : baglanti_(baglanti) {}

// Only active desks are offered, in code order; a desk with code K01 and title Merkez gets the
// label "[K01] Merkez".
QList<NakitKasasi> BulkCash::kasalar() const
{
    QList<NakitKasasi> out;
    db::Dataset d = baglanti_.query(
        QStringLiteral("SELECT ID,CHKOD,CHUNVAN from chtanim where CHMUSTERITIP='Kasa' and (AKTIF=1) ORDER BY CHKOD"));
    for (d.first(); !d.eof(); d.next())
        out << NakitKasasi{d.integer(QStringLiteral("ID")),
                           u'[' + d.text(QStringLiteral("CHKOD")) + QStringLiteral("] ") + d.text(QStringLiteral("CHUNVAN"))};
    return out;
}

bool BulkCash::listeYukle(const QDate& tarih, qint64 haric)
{
    hata_.clear();
    liste_ = db::Dataset();
    if (baglanti_.query(QString::fromUtf8(kListe), liste_, {gece(tarih), haric}))
        return true;
    // A failed load leaves an empty list, so toplam gives 0 instead of a sum over rows of another
    // day.
    liste_ = db::Dataset();
    return basarisiz(baglanti_.lastError());
}

// Sums over the loaded list only, without a query, so it follows the last listeYukle. A column the
// list lacks gives 0, because the loop's k >= 0 test stops it at once.
double BulkCash::toplam(const QString& alan) const
{
    double t = 0;
    const int k = liste_.fieldIndex(alan);
    for (int i = 0; k >= 0 && i < liste_.recordCount(); ++i)
        t += liste_.valueAt(i, k).toDouble();
    return t;
}

// The first gap found wins: with neither account nor desk chosen, the account is reported.
BulkCash::Eksik BulkCash::eksik(const NakitGirisi& g)
{
    if (g.chId <= 0)
        return Eksik::Cari;
    // The net amount counts, not the two fields alone: 100 paid and 100 collected leave nothing to
    // post and are refused like an empty amount.
    if (g.odeme - g.tahsilat == 0)
        return Eksik::Tutar;
    if (g.kasaId <= 0)
        return Eksik::Kasa;
    return Eksik::Yok;
}

QString BulkCash::eksikMesaji(Eksik e)
{
    switch (e) {
    case Eksik::Cari: return s("Cari hesap seçilmemiş");
    case Eksik::Tutar: return s("Tutar geçerli değil");
    case Eksik::Kasa: return s("Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin");
    case Eksik::Yok: break;
    }
    return {};
}

// The constant false lets a caller store the message and leave in one statement; in islemKaydet it
// converts to 0, the ID that means nothing was posted.
bool BulkCash::basarisiz(const QString& mesaj)
{
    hata_ = mesaj;
    return false;
}

bool BulkCash::yetki(int seviye, const char* mesaj)
{
    if (core::yetki_seviye(QStringLiteral("YETKICARIHAREKET")) >= seviye)
        return true;
    return basarisiz(s(mesaj));
}

// Returns the account row's ID, or 0 with the reason in hata_. A positive yerine names the account
// row of a pair to replace: its deletion and the new inserts share one transaction, so a failed
// insert keeps the old pair.
qint64 BulkCash::islemKaydet(const NakitGirisi& g, const QDate& tarih, qint64 yerine)
{
    hata_.clear();
    baskasiSilmis_ = false;
    if (const Eksik e = eksik(g); e != Eksik::Yok)
        return basarisiz(eksikMesaji(e));
    if (!yetki(3, "Yeni Cari Hareket Kaydetme Yetkiniz Yok"))
        return 0;
    const double fark = g.odeme - g.tahsilat;
    // Exactly one side is filled: 150 paid and 50 collected give BORC 100 and ALACAK 0; 80
    // collected alone gives BORC 0 and ALACAK 80.
    const double borc = fark > 0 ? fark : 0, alacak = fark > 0 ? 0 : std::fabs(fark);
    db::Transaction t(baglanti_);
    if (!t.started())
        return basarisiz(baglanti_.lastError());
    core::Tdata2 y(baglanti_);
    // One writer serves both rows, so its field lists are emptied first; otherwise the account
    // row's fields would still be there for the cash row. CHISLEMID is set only when there is a
    // row to tie to.
    const auto satir = [&](qint64 chId, int tip, const char* tipA, qint64 bagli, double b, double a) {
        y.listeleriSifirla();
        y.ekleAlanN(QStringLiteral("CHID"), chId);
        y.ekleAlanA(QStringLiteral("ACIKLAMA"), metin(g.aciklama));
        y.ekleAlanN(QStringLiteral("ISLEMTIPI"), tip);
        y.ekleAlanA(QStringLiteral("ISLEMTIPIA"), s(tipA));
        if (bagli > 0)
            y.ekleAlanN(QStringLiteral("CHISLEMID"), bagli);
        y.ekleAlanF(QStringLiteral("BORC"), b);
        y.ekleAlanF(QStringLiteral("ALACAK"), a);
        y.ekleAlanA(QStringLiteral("EVRAKNO"), metin(g.evrakNo));
        y.ekleAlanB(QStringLiteral("ODENDIMI"), true);
        y.ekleAlanA(QStringLiteral("ODENDIMIA"), QStringLiteral("Evet"));
        y.ekleAlanD(QStringLiteral("TARIH"), tarih);
        y.ekleAlanD(QStringLiteral("VADETARIH"), tarih);
        return y.carihareketEkle();
    };
    if (yerine > 0
        && !ciftiSil(yerine, "Düzeltilen hareket başka bir kullanıcı tarafından silinmiş ya da değiştirilmiş; "
                             "giriş kaydedilmedi"))
        return 0;
    qint64 hesap = 0;
    try {
        // The account row goes first because the cash row needs its ID for CHISLEMID. The desk
        // gets the sides swapped: a payment of 100 is BORC 100 on the account and ALACAK 100 on
        // the desk.
        hesap = satir(g.chId, 11, "Ödeme", 0, borc, alacak);
        if (hesap <= 0 || satir(g.kasaId, 2, "Nakit", hesap, alacak, borc) <= 0)
            return basarisiz(baglanti_.lastError());
    } catch (const core::DbError& e) {
        return basarisiz(e.message());
    }
    if (!t.commit())
        return basarisiz(baglanti_.lastError());
    return hesap;
}

// The account row, its cash row (when there is one) and the income/expense lines tied to it.
// The delete itself tells whether the account row was still stored: a check read before it
// would pass for two users replacing the same pair at once.
bool BulkCash::ciftiSil(qint64 id, const char* yoksa)
{
    core::Tdata2 y(baglanti_);
    try {
        // The cash row's ID is picked up before anything is deleted; an account row without one is
        // accepted and deleted alone.
        const bool kasaVar = y.carihareketIslemAc(id);
        const qint64 kasa = kasaVar ? y.carihareket.integer(QStringLiteral("ID")) : 0;
        y.carihareketSil(id);
        // The count belongs to the last statement on the connection, so it has to be read before
        // the cash row is deleted. Returning false makes both callers leave without a commit.
        if (baglanti_.rowsAffected() == 0) {
            baskasiSilmis_ = true;
            return basarisiz(s(yoksa));
        }
        if (kasa > 0)
            y.carihareketSil(kasa);
    } catch (const core::DbError& e) {
        return basarisiz(e.message());
    }
    // No matching lines is a normal case here; only a failed statement counts as an error.
    if (!baglanti_.exec(QStringLiteral("DELETE from gelirgiderkalem where CHISLEMID=?"), {id}))
        return basarisiz(baglanti_.lastError());
    return true;
}

bool BulkCash::sil(qint64 id)
{
    hata_.clear();
    baskasiSilmis_ = false;
    if (!yetki(5, "Cari Hareketleri Silme Yetkiniz Yok"))
        return false;
    db::Transaction t(baglanti_);
    if (!t.started())
        return basarisiz(baglanti_.lastError());
    if (!ciftiSil(id, "Hareket başka bir kullanıcı tarafından silinmiş; hiçbir kayıt silinmedi, liste yenilendi"))
        return false;
    return t.commit() || basarisiz(baglanti_.lastError());
}

// Reads a stored pair back into the entry line and deletes nothing; its ID is meant to go to
// islemKaydet as yerine, which removes the pair.
bool BulkCash::geriAl(qint64 id, NakitGirisi& g)
{
    hata_.clear();
    if (!yetki(5, "Cari Hareketleri Silme Yetkiniz Yok"))
        return false;
    NakitGirisi okunan;
    try {
        core::Tdata2 y(baglanti_);
        if (!y.carihareketAc(id))
            return basarisiz(s("Hareket bulunamadı"));
        okunan.chId = y.carihareket.integer(QStringLiteral("CHID"));
        okunan.aciklama = y.carihareket.text(QStringLiteral("ACIKLAMA"));
        okunan.evrakNo = y.carihareket.text(QStringLiteral("EVRAKNO"));
        // Only the net amount was stored, so an entry of 150 paid and 50 collected comes back as
        // 100 paid and 0 collected.
        okunan.odeme = y.carihareket.number(QStringLiteral("BORC"));
        okunan.tahsilat = y.carihareket.number(QStringLiteral("ALACAK"));
        if (y.carihareketIslemAc(id))
            okunan.kasaId = y.carihareket.integer(QStringLiteral("CHID"));
    } catch (const core::DbError& e) {
        return basarisiz(e.message());
    }
    // The caller's entry is overwritten only after every read has succeeded; any earlier return
    // leaves it as it was.
    g = okunan;
    return true;
}

} // namespace finance
