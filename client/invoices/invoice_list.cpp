// The invoice list's reads and bulk writes. Pages follow the key (TARIH, ID) of the last row
// read, each one a query of its own with a LIMIT, so the first page costs what the engine needs
// for those rows alone (the index on fatura (TARIH, ID)) and no reader stays open between pages.
#include "invoices/invoice_list.h"

#include "invoices/document_kinds.h"

#include "u_yetki.h"

#include "db/connection.h"

#include <QDateTime>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The conditions shared by the list and its sums: the account join, DURUM 1, the range with its
// last day whole, and the centre line of centre mode 1.
QStringList kosulSatirlari(const ListeKosulu& k, QVariantList* degerler, const QVariant& altSinir = {})
{
    // The upper bound is the start of the next day: a range ending on 31 March asks for dates
    // before 1 April 00:00, so a document of 31 March 23:59 is in. The values are added in the
    // order of their question marks.
    QStringList l{QStringLiteral("where f.CHID=ch.ID"), QStringLiteral("and f.DURUM=1"), QStringLiteral("and f.TARIH>=?"),
                  QStringLiteral("and f.TARIH<?")};
    *degerler << (altSinir.isNull() ? QVariant(QDateTime(k.ilk, QTime(0, 0))) : altSinir)
              << QDateTime(k.son.addDays(1), QTime(0, 0));
    // Accounts without a centre, stored as NULL or 0, stay visible beside those of the chosen
    // centre. Any other mode, or no centre chosen, leaves the filter out.
    if (k.merkezSekli == 1 && k.merkez > 0) {
        l << QStringLiteral("and ((COALESCE(ch.SM,0)=0) or (COALESCE(ch.SM,0)=?))");
        *degerler << k.merkez;
    }
    return l;
}

// The columns that sayfaOku turns into timestamps on every page.
const QStringList kTarihAlanlari{QStringLiteral("TARIH"), QStringLiteral("IRSALIYETARIH"), QStringLiteral("VADETARIH"),
                                 QStringLiteral("FATURASIPARISTARIH")};

} // namespace

// The row limits for the first page and for each further read by hepsiniOku. Both are static, so a
// change reaches all lists.
int InvoiceList::ilkSayfa = 500;
int InvoiceList::parcaBoyu = 5000;

// What belgeYaz hands to the write callback: the document and its account movement, read just
// before the write.
struct InvoiceList::Belge {
    qint64 id = 0;
    qint64 chIslemId = 0;
};

InvoiceList::InvoiceList(db::Connection& baglanti) : baglanti_(baglanti) {}

// Builds one page and fills degerler in the order of the placeholders. Warehouse and terminal are
// outer joined, so a document without them stays in the list with empty names; one without an
// account drops out.
QString InvoiceList::listeSorgusu(const ListeKosulu& k, QVariantList* degerler, int adet, const QVariant& sonTarih,
                                  qint64 sonId)
{
    QStringList l{QStringLiteral("select f.*,"),
                  QStringLiteral("COALESCE(f.YAZDIRILDI,0) as EVRAKYAZDIRILDI,f.CHISLEMID,"),
                  QStringLiteral("ch.CHKOD,ch.CHUNVAN,ch.SM,"),
                  QStringLiteral("COALESCE(f.AKTARILDI,0) as EVRAKAKTARILDI,"),
                  QStringLiteral("ch.OZELKOD1,ch.OZELKOD2,ch.OZELKOD3,ch.OZELKOD4,ch.OZELKOD5,"),
                  QStringLiteral("COALESCE(ch.EFATURA_KULLANIYOR,0) as EFATURA,"),
                  QStringLiteral("COALESCE(d.DEPOISIM,'') as DEPOISIM,COALESCE(t.ISIM,'') as TERMINALISIM from chtanim ch,fatura f"),
                  QStringLiteral("LEFT OUTER JOIN depotanim d on d.ID=f.DEPOID"),
                  QStringLiteral("LEFT OUTER JOIN terminal t on t.ID=f.TERMINALID")};
    // After a row, the range starts at its date (so that the index is entered there) and the
    // rows of that date up to its ID are left out.
    const bool sonrasi = !sonTarih.isNull();
    // From the second page on, the last date read replaces the start of the user's range as lower
    // bound.
    l += kosulSatirlari(k, degerler, sonTarih);
    if (sonrasi) {
        // After a last row of 5 May with ID 12, ID 13 of that moment passes and ID 12 does not,
        // while later dates pass with any ID.
        l << QStringLiteral("and (f.TARIH>? or f.ID>?)");
        *degerler << sonTarih << sonId;
    }
    // The order must match the page key. With another order the last row would not mark the end of
    // what was read, and pages would skip or repeat rows.
    l << QStringLiteral("ORDER BY f.TARIH ASC,f.ID ASC");
    // Zero or a negative count reads the whole range without a limit.
    if (adet > 0)
        l << QStringLiteral("LIMIT %1").arg(adet);
    return l.join(u'\n');
}

// Starts over: the rows, sums and page key of the previous search are dropped before the first
// page is read. The conditions are kept, because later pages and the sums use them again.
bool InvoiceList::listele(const ListeKosulu& k, QString* hata)
{
    kosul_ = k;
    veri_ = db::Dataset();
    toplamlar_ = {};
    sonTarih_ = {};
    sonId_ = 0;
    tamam_ = false;
    toplamlarOkundu_ = false;
    if (!sayfaOku(ilkSayfa, hata)) {
        // A failed read ends the list. devamOku then returns true without a query until listele
        // runs again.
        tamam_ = true;
        return false;
    }
    return true;
}

bool InvoiceList::devamOku(int adet, QString* hata)
{
    if (tamam_)
        return true;
    if (!sayfaOku(adet, hata)) {
        tamam_ = true;
        return false;
    }
    return true;
}

// The loop ends because each round reads further, meets a short page that sets tamam_, or fails.
bool InvoiceList::hepsiniOku(QString* hata)
{
    while (!tamam_)
        if (!devamOku(parcaBoyu, hata))
            return false;
    return true;
}

// Appends one page to veri_ and moves the key forward. On failure the rows and the key stay as
// they were.
bool InvoiceList::sayfaOku(int adet, QString* hata)
{
    QVariantList degerler;
    const QString sql = listeSorgusu(kosul_, &degerler, adet, sonTarih_, sonId_);
    db::Dataset sayfa;
    if (!baglanti_.query(sql, sayfa, degerler)) {
        if (hata)
            *hata = baglanti_.lastError();
        return false;
    }
    const int n = sayfa.recordCount();
    // A short page is the last one. If exactly 500 of 500 rows arrive, more may follow, so the end
    // shows only with the next read, which may be empty.
    tamam_ = n < adet;
    // An empty page has no last row to take a key from, so the earlier key stays.
    if (n > 0) {
        // The key as the engine gave it, before the dates become timestamps: bound back, it
        // compares exactly with the stored value.
        const int tarih = sayfa.fieldIndex(QStringLiteral("TARIH"));
        const int id = sayfa.fieldIndex(QStringLiteral("ID"));
        sonTarih_ = sayfa.allRows().last().at(tarih);
        sonId_ = db::Dataset::toInteger(sayfa.allRows().last().at(id));
    }
    sayfa.convertToDateTime(kTarihAlanlari, true);
    // The first page brings the columns along, even when it has no rows; later pages only add
    // rows.
    if (veri_.fieldCount() == 0)
        veri_ = std::move(sayfa);
    else
        veri_.appendRows(sayfa.allRows());
    return true;
}

// Uses the same conditions as the list but never the page key, so the sums cover the whole range,
// however few pages have been read.
QString InvoiceList::toplamSorgusu(const ListeKosulu& k, QVariantList* degerler)
{
    QStringList l{QStringLiteral("select COUNT(*) as ADET,COALESCE(SUM(f.MATRAHTOPLAM),0) as MATRAH,"
                                 "COALESCE(SUM(f.KDVTOPLAM),0) as KDV,COALESCE(SUM(f.FATURATOPLAM),0) as TOPLAM"),
                  QStringLiteral("from chtanim ch,fatura f")};
    l += kosulSatirlari(k, degerler);
    return l.join(u'\n');
}

// toplamlarOkundu_ is set only after a successful read, and listele clears it, so sums of an
// earlier search do not pass for current ones.
bool InvoiceList::toplamlariOku(QString* hata)
{
    QVariantList degerler;
    const QString sql = toplamSorgusu(kosul_, &degerler);
    db::Dataset d;
    if (!baglanti_.query(sql, d, degerler) || d.isEmpty()) {
        if (hata)
            *hata = baglanti_.lastError();
        return false;
    }
    toplamlar_.adet = int(d.integer(QStringLiteral("ADET")));
    toplamlar_.matrah = d.number(QStringLiteral("MATRAH"));
    toplamlar_.kdv = d.number(QStringLiteral("KDV"));
    toplamlar_.genelToplam = d.number(QStringLiteral("TOPLAM"));
    toplamlarOkundu_ = true;
    return true;
}

// Takes one document through its checks to the write and raises exactly one counter of sonuc on
// each way out. sonuc.hata keeps the first error only, so later failures are counted but do not
// replace its text.
void InvoiceList::belgeYaz(qint64 id, bool kilitDenetle, const std::function<bool(const Belge&)>& yaz,
                           TopluSonuc& sonuc)
{
    if (id <= 0) {
        ++sonuc.bos;
        return;
    }
    const db::Dataset d =
        baglanti_.query(QStringLiteral("SELECT ISLEMTIPI,KILITLI,CHISLEMID FROM fatura WHERE ID=?"), {id});
    // An empty result can mean a failed query or a missing document; the connection's error text
    // tells them apart.
    if (d.isEmpty()) {
        ++sonuc.hatali;
        if (sonuc.hata.isEmpty())
            sonuc.hata = baglanti_.lastError().isEmpty() ? s("Evrak bulunamadı") : baglanti_.lastError();
        return;
    }
    if (kilitDenetle && d.integer(QStringLiteral("KILITLI")) != 0) {
        ++sonuc.kilitli;
        return;
    }
    // The change right of the document's kind, asked once per kind in a command (the right may
    // ask an approver).
    const QString kod = faturaKodu(int(d.integer(QStringLiteral("ISLEMTIPI"))));
    // Refusals are remembered as well as grants, so ten documents of one kind lead to one
    // question. Each public command clears this memory first.
    auto hak = yetkiler_.constFind(kod);
    if (hak == yetkiler_.cend())
        hak = yetkiler_.insert(kod, core::yetki_harduzeltme(kod));
    if (!*hak) {
        ++sonuc.yetkisiz;
        return;
    }
    // Each document has a transaction of its own, so a failure here does not undo the documents
    // already written.
    db::Transaction islem(baglanti_);
    const Belge belge{id, d.integer(QStringLiteral("CHISLEMID"))};
    // The commit is tried only when all statements of the callback succeeded, and a failed commit
    // counts as an error too.
    if (yaz(belge) && islem.commit()) {
        ++sonuc.degisen;
        return;
    }
    ++sonuc.hatali;
    if (sonuc.hata.isEmpty())
        sonuc.hata = baglanti_.lastError();
}

// Works through the IDs one after another. A locked, refused or failed document is counted and the
// rest still run, so the caller has to read the counters for the outcome.
TopluSonuc InvoiceList::topluDegistir(TopluDegisiklik tur, const QList<qint64>& idler, const QVariant& deger,
                                      const Ilerleme& ilerleme)
{
    yetkiler_.clear();
    TopluSonuc sonuc;
    db::Connection& c = baglanti_;
    const auto yaz = [&](const Belge& b) {
        switch (tur) {
        case TopluDegisiklik::OzelKod:
            return c.exec(QStringLiteral("UPDATE fatura SET OZELKOD=? WHERE ID=?"), {deger, b.id});
        // The movement code is stored in three tables. The && chain stops at the first failure,
        // and the shared transaction keeps them from differing.
        case TopluDegisiklik::HareketOzelKod:
            return c.exec(QStringLiteral("UPDATE fatura SET HAROZELKOD=? WHERE ID=?"), {deger, b.id})
                && c.exec(QStringLiteral("UPDATE carihareket SET HAROZELKOD=? WHERE ID=?"), {deger, b.chIslemId})
                && c.exec(QStringLiteral("UPDATE stokhareket SET HAROZELKOD=? WHERE FATURAID=?"), {deger, b.id});
        case TopluDegisiklik::Aktarildi:
            return c.exec(QStringLiteral("UPDATE fatura SET AKTARILDI=? WHERE ID=?"), {deger.toInt(), b.id});
        case TopluDegisiklik::Yazdirildi:
            return c.exec(QStringLiteral("UPDATE fatura SET YAZDIRILDI=? WHERE ID=?"), {deger.toInt(), b.id});
        }
        return false;
    };
    // Only the two code changes respect the document lock; the transferred and printed marks can
    // be set on a locked document as well.
    const bool kilit = tur == TopluDegisiklik::OzelKod || tur == TopluDegisiklik::HareketOzelKod;
    for (int i = 0; i < idler.size(); ++i) {
        // The callback is optional and is told before the write, counting from 1: the first of
        // three documents reports 1 and 3.
        if (ilerleme)
            ilerleme(i + 1, int(idler.size()));
        belgeYaz(idler.at(i), kilit, yaz, sonuc);
    }
    return sonuc;
}

// All three codes are overwritten. With a list of two, value(2) gives a default string, so an
// earlier third code is not kept.
TopluSonuc InvoiceList::entegrasyonKodlariYaz(qint64 id, const QStringList& kodlar)
{
    yetkiler_.clear();
    TopluSonuc sonuc;
    belgeYaz(id, true, [&](const Belge& b) {
        return baglanti_.exec(
            QStringLiteral("UPDATE fatura SET ENTEGRASYONKOD1=?,ENTEGRASYONKOD2=?,ENTEGRASYONKOD3=? WHERE ID=?"),
            {kodlar.value(0), kodlar.value(1), kodlar.value(2), b.id});
    }, sonuc);
    return sonuc;
}

// The lock and the change right apply as in the bulk code changes. The order date is stored with
// midnight as its time.
TopluSonuc InvoiceList::siparisBilgisiYaz(qint64 id, const QString& no, const QDate& tarih)
{
    yetkiler_.clear();
    TopluSonuc sonuc;
    belgeYaz(id, true, [&](const Belge& b) {
        return baglanti_.exec(QStringLiteral("UPDATE fatura SET FATURASIPARISNO=?,FATURASIPARISTARIH=? WHERE ID=?"),
                              {no, QDateTime(tarih, QTime(0, 0)), b.id});
    }, sonuc);
    return sonuc;
}

// Binds one placeholder per ID, in the order given. idler needs at least one ID, as the condition
// would otherwise read IN ().
QString InvoiceList::numaraAtamaSorgusu(const QList<qint64>& idler, QVariantList* degerler)
{
    QStringList yer;
    for (qint64 id : idler) {
        yer << QStringLiteral("?");
        *degerler << id;
    }
    // The rows come by date, time and then ID, not in the order of idler, and the ID settles equal
    // times. Documents whose DURUM is not 1 are left out, so there can be fewer rows than IDs.
    return QStringList{QStringLiteral("SELECT"),
                       QStringLiteral("f.ID,f.TARIH,f.FATURANO,f.IRSALIYENO,f.ACIKLAMA,f.CHID,f.ISLEMTIPI,f.ISLEMTIPIA,"
                                      "f.FATURATOPLAM,f.OZELKOD,ch.CHKOD,ch.CHUNVAN,f.SAAT,"),
                       QStringLiteral("f.DURUM,f.KILITLI"),
                       QStringLiteral("from fatura f,chtanim ch"),
                       QStringLiteral("where(f.CHID=ch.ID)"),
                       QStringLiteral("and (f.DURUM=1)"),
                       QStringLiteral("and f.ID IN (") + yer.join(u',') + u')',
                       QStringLiteral("ORDER BY f.TARIH ASC,f.SAAT ASC,f.ID ASC")}
        .join(u'\n');
}

} // namespace invoices
