// The document save of invoices, waybills and slips on the core's document base. The base
// writes the header (with its creator and server time), the log row of an update and runs the
// transaction; this store writes the account movement before the header of a new document (so
// that the header takes its ID), and after the header the lines, the merged waybills and the
// order marks, all inside the same transaction.
#include "invoices/invoice_store.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_rows.h"
#include "invoices/waybill_merge.h"

#include "record_rows.h"
#include "siparis_aktarimi.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_schema.h"

#include <QDateTime>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

bool calistir(db::Connection& c, const QString& sql, const QVariantList& p, QString& hata)
{
    if (c.exec(sql, p))
        return true;
    hata = c.lastError();
    return false;
}

bool stokKalemiVar(const db::Dataset& rx)
{
    const int alan = rx.fieldIndex(s("KALEMTIP"));
    for (int r = 0; r < rx.recordCount(); ++r)
        if (db::Dataset::toInteger(rx.valueAt(r, alan)) == StokKalemi)
            return true;
    return false;
}

} // namespace

InvoiceStore::InvoiceStore(db::Connection& baglanti)
    : DocumentWriter(baglanti, s("fatura")), rx_(yeniRx()), brx_(yeniBrx())
{
    setLogTuru(151);
    setKayitBilgisi(true);
}

void InvoiceStore::toplamlariYenile()
{
    toplamlar_ = toplamlariHesapla(rx_, degerler_.iskonto1, degerler_.iskonto2, degerler_.kdvDahil,
                                   degerler_.tevkifatUygulandi);
}

void InvoiceStore::yeniEvrak(const QString& evrakTipi)
{
    temizle();
    degerler_ = {};
    degerler_.evrakTipi = evrakTipi;
    degerler_.kdvDahil = kdvDahilVarsayilan(evrakTipi);
    degerler_.kapaliFatura = kapaliFaturaVarsayilan(evrakTipi);
    rx_.clear();
    brx_.clear();
    toplamlar_ = {};
    cariIslemId_ = 0;
    nakitGerekli_ = false;
    kayitliKilitli_ = false;
}

bool InvoiceStore::yeniKaydet(const QString& kullanici)
{
    if (!yeni()) {
        setHata(s("Evrak zaten kayıtlı."));
        return false;
    }
    return kaydet(kullanici);
}

bool InvoiceStore::duzeltKaydet(const QString& kullanici)
{
    if (yeni()) {
        setHata(s("Evrak bulunamadı!"));
        return false;
    }
    return kaydet(kullanici);
}

int InvoiceStore::durumKontrol(qint64 faturaId) { return durumOku(faturaId, false, irsaliyeMi(degerler_.evrakTipi)); }

int faturaDurumu(db::Connection& baglanti, qint64 faturaId, bool kilitle, bool irsaliye)
{
    db::Dataset d;
    const QString kilit = kilitle ? baglanti.dialect().forUpdate() : QString();
    if (!baglanti.query(s("SELECT ID, ISLEMTIPI, DURUM FROM fatura WHERE ID=?") + kilit, d, {faturaId}))
        return -1;
    if (d.isEmpty() || d.integer(s("DURUM")) == -1)
        return 1;
    if (!irsaliye)
        return 0;
    const qint64 islemTipi = d.integer(s("ISLEMTIPI"));
    return (islemTipi >= 1 && islemTipi <= 4) || d.integer(s("DURUM")) == -2 ? 2 : 0;
}

bool faturaDurumuUygun(db::Connection& baglanti, int durum, QString& hata)
{
    switch (durum) {
    case 0: return true;
    case 1:
        hata = s("Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından iptal edilmiş. Kayıt işlemine devam "
                 "edilmeyecek.");
        return false;
    case 2:
        hata = s("Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. Değişiklikleriniz "
                 "kaydedilmeyecek.");
        return false;
    default: hata = baglanti.lastError(); return false;
    }
}

bool faturaKilitsiz(db::Connection& baglanti, qint64 faturaId, QString& hata)
{
    const QVariant kilit = baglanti.scalar(s("SELECT COALESCE(KILITLI,0) FROM fatura WHERE ID=?"), {faturaId});
    if (!kilit.isValid()) {
        hata = baglanti.lastError();
        return false;
    }
    if (kilit.toInt() == 0)
        return true;
    hata = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
    return false;
}

bool InvoiceStore::kontrol(QString& hata)
{
    nakitGerekli_ = false;
    if (!evrakTuru(degerler_.evrakTipi)) {
        hata = s("Evrak türü geçersiz.");
        return false;
    }
    if (!yeni() && !degerler_.topluFatura && degerler_.depoId == 0 && stokluTipMi(degerler_.evrakTipi) &&
        stokKalemiVar(rx_)) {
        hata = s("Hareket depo kartı seçmelisiniz");
        return false;
    }
    return true;
}

bool InvoiceStore::kayitliDurumKontrol(qint64 baslikId, QString& hata)
{
    // Another user's cancel or conversion of the stored row stops the save before anything is
    // written (the header update would overwrite the state it reads). Read inside the save's
    // transaction with the row locked, so a cancel or conversion committed after the window's
    // own check is seen, and one that starts later waits for this save.
    if (!durumUygun(durumOku(baslikId, true, irsaliyeMi(degerler_.evrakTipi)), hata))
        return false;
    // A lock set since the document was loaded (the journal's "Tüm Evrakları Kilitle", another
    // user) holds: the save would have written the window's changes and its unlocked flag.
    return kayitliKilitli_ || faturaKilitsiz(connection(), baslikId, hata);
}

bool InvoiceStore::hareketYazCari(bool yeniKayit, QString& hata)
{
    yeniCariIslemId_ = 0;
    if (irsaliyeMi(degerler_.evrakTipi))
        return true;
    if (!yeniKayit && cariIslemId_ > 0) {
        const QVariantMap d = kolonlariSec(SatirTuru::Hareket, hareketDegerleri(degerler_, toplamlar_, cariIslemId_), false);
        const int n = core::satirGuncelle(connection(), s("carihareket"), s("ID"), cariIslemId_, d, hata);
        if (n == 0)
            hata = s("Evrak bulunamadı!");
        return n > 0;
    }
    const qint64 id = hareketEkle(degerler_, hata);
    if (id <= 0)
        return false;
    yeniCariIslemId_ = id;
    return true;
}

qint64 InvoiceStore::hareketEkle(const InvoiceValues& v, QString& hata)
{
    QVariantMap d = kolonlariSec(SatirTuru::Hareket, hareketDegerleri(v, toplamlar_, 0), true);
    QStringList sunucuZamani;
    core::damgaEkle(core::Damga::Olusturma, kaydeden(), d, sunucuZamani);
    const qint64 id = core::satirEkle(connection(), s("carihareket"), d, hata, s("ID"), sunucuZamani);
    if (id <= 0)
        return 0;
    // The movement names itself at once, so that look-ups by ISLEMID find a new invoice.
    if (!calistir(connection(), s("UPDATE carihareket SET ISLEMID=? WHERE ID=?"), {id, id}, hata))
        return 0;
    return id;
}

bool InvoiceStore::numaraVer(QString& hata) { return hareketYazCari(true, hata); }

void InvoiceStore::baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit)
{
    const qint64 cari = yeniKayit ? yeniCariIslemId_ : cariIslemId_;
    const QString saat = QTime::currentTime().toString(s("hh:mm:ss"));
    yazilacak.insert(kolonlariSec(SatirTuru::Baslik, invoices::baslikDegerleri(degerler_, toplamlar_, cari, saat), yeniKayit));
    // The printed mark is written only when this document changed it: a print from a list
    // while the window was open must not be put back to "not printed".
    if (!yeniKayit && degerler_.yazdirildi == kayitliYazdirildi_)
        yazilacak.remove(s("YAZDIRILDI"));
}

bool InvoiceStore::yazildi(qint64 baslikId, bool yeniKayit, QString& hata)
{
    if (!yeniKayit) {
        if (!hareketYazCari(false, hata))
            return false;
        // A stored document without its movement (a converted waybill) gets one now.
        if (yeniCariIslemId_ > 0 &&
            !calistir(connection(), s("UPDATE fatura SET CHISLEMID=? WHERE ID=?"), {yeniCariIslemId_, baslikId}, hata))
            return false;
    }
    if (!kalemleriYaz(baslikId, yeniKayit, hata))
        return false;
    if (yeniKayit && !siparisiIsaretle(hata))
        return false;
    return !faturalastir_ || faturalastirmaYaz(baslikId, hata);
}

bool InvoiceStore::kalemleriYaz(qint64 faturaId, bool yeniKayit, QString& hata)
{
    kayitliSatirlar_.clear();
    yazilanKayitlar_ = QList<qint64>(rx_.recordCount(), 0);
    if (degerler_.topluFatura)
        return (!yeniKayit || irsaliyelerAcik(hata)) && birlesikKalemleriYaz(faturaId, hata) &&
               (!yeniKayit || irsaliyeleriKapat(faturaId, hata));
    // The old lines go inside the transaction, so a failed rewrite loses none of them; what
    // other writers keep on them is read first and carried over to the rewritten lines.
    if (!yeniKayit && !(kayitliSatirlariOku(faturaId, hata) &&
                        calistir(connection(), s("DELETE FROM stokhareket WHERE FATURAID=?"), {faturaId}, hata) &&
                        calistir(connection(), s("DELETE FROM gelirgiderkalem WHERE FATURAID=?"), {faturaId}, hata)))
        return false;
    return stokKalemleriniYaz(faturaId, hata) && gelirGiderKalemleriniYaz(faturaId, hata) &&
           depozitoKalemleriniYaz(faturaId, hata);
}

bool InvoiceStore::kayitliSatirlariOku(qint64 faturaId, QString& hata)
{
    // Only a table some line names a stored row of is read.
    const int alan = rx_.fieldIndex(s("KALEMTIP")), kayit = rx_.fieldIndex(s("KAYITID"));
    bool stoklu = false, gelirGider = false;
    for (int r = 0; r < rx_.recordCount(); ++r)
        if (db::Dataset::toInteger(rx_.valueAt(r, kayit)) > 0)
            (db::Dataset::toInteger(rx_.valueAt(r, alan)) == GelirGiderKalemi ? gelirGider : stoklu) = true;
    const QList<QPair<QString, SatirTuru>> tablolar{{s("stokhareket"), SatirTuru::Stok},
                                                    {s("gelirgiderkalem"), SatirTuru::GelirGider}};
    for (const auto& [tablo, tur] : tablolar) {
        if (!(tur == SatirTuru::Stok ? stoklu : gelirGider))
            continue;
        db::Dataset d;
        if (!connection().query(s("SELECT * FROM ") + tablo + s(" WHERE FATURAID=?"), d, {faturaId})) {
            hata = connection().lastError();
            return false;
        }
        QHash<qint64, KayitliSatir>& satirlar = kayitliSatirlar_[tablo];
        const int id = d.fieldIndex(s("ID")), stok = d.fieldIndex(s("STOKID"));
        for (int r = 0; r < d.recordCount(); ++r)
            satirlar.insert(db::Dataset::toInteger(d.valueAt(r, id)),
                            {db::Dataset::toInteger(d.valueAt(r, stok)), yazilmayanKolonlar(tur, d, r)});
    }
    return true;
}

bool InvoiceStore::satirlariEkle(const QString& tablo, int kalemTipi, qint64 faturaId, QString& hata)
{
    const int alan = rx_.fieldIndex(s("KALEMTIP"));
    const int kayit = rx_.fieldIndex(s("KAYITID"));
    QHash<qint64, KayitliSatir>& kayitli = kayitliSatirlar_[tablo];
    for (int r = 0; r < rx_.recordCount(); ++r) {
        if (db::Dataset::toInteger(rx_.valueAt(r, alan)) != kalemTipi)
            continue;
        const int sira = r + 1;
        const SatirTuru tur = kalemTipi == StokKalemi ? SatirTuru::Stok
                              : kalemTipi == DepozitoKalemi ? SatirTuru::Depozito
                                                            : SatirTuru::GelirGider;
        const QVariantMap hepsi = tur == SatirTuru::Stok       ? stokSatiri(degerler_, rx_, r, sira, faturaId)
                                  : tur == SatirTuru::Depozito ? depozitoSatiri(degerler_, rx_, r, sira, faturaId)
                                                               : gelirGiderSatiri(degerler_, rx_, r, sira, faturaId);
        QVariantMap yazilacak = kolonlariSec(tur, hepsi, true);
        // A stored line keeps the columns the window does not write while it names the same
        // stock card; each stored row goes to one line only.
        const auto eski = kayitli.find(db::Dataset::toInteger(rx_.valueAt(r, kayit)));
        if (eski != kayitli.end() && eski->stokId == db::Dataset::toInteger(hepsi.value(s("STOKID")))) {
            for (auto k = eski->kolonlar.cbegin(); k != eski->kolonlar.cend(); ++k)
                yazilacak.insert(k.key(), k.value());
            kayitli.erase(eski);
        }
        const qint64 id = core::satirEkle(connection(), tablo, yazilacak, hata);
        if (id <= 0)
            return false;
        yazilanKayitlar_[r] = id;
    }
    return true;
}

bool InvoiceStore::stokKalemleriniYaz(qint64 faturaId, QString& hata)
{
    return satirlariEkle(s("stokhareket"), StokKalemi, faturaId, hata);
}

bool InvoiceStore::gelirGiderKalemleriniYaz(qint64 faturaId, QString& hata)
{
    return satirlariEkle(s("gelirgiderkalem"), GelirGiderKalemi, faturaId, hata);
}

bool InvoiceStore::depozitoKalemleriniYaz(qint64 faturaId, QString& hata)
{
    return satirlariEkle(s("stokhareket"), DepozitoKalemi, faturaId, hata);
}

bool InvoiceStore::birlesikKalemleriYaz(qint64 faturaId, QString& hata)
{
    const int sid = brx_.fieldIndex(s("SID"));
    for (int r = 0; r < brx_.recordCount(); ++r) {
        const qint64 id = db::Dataset::toInteger(brx_.valueAt(r, sid));
        const QVariantMap d = kolonlariSec(SatirTuru::Birlesik, birlesikSatir(degerler_, brx_, r, faturaId), false);
        const int n = core::satirGuncelle(connection(), s("stokhareket"), s("ID"), id, d, hata);
        if (n <= 0) {
            if (n == 0)
                hata = s("İrsaliye kalemi bulunamadı!");
            return false;
        }
    }
    // The rows above carry the entry-unit price; a row entered in a second unit keeps its
    // base-unit price beside its base quantity, as every other stock row does, rounded to the
    // price columns' decimals as PostgreSQL stores it (SQLite would keep the whole quotient).
    const int ondalik = dbupdate::currentFirmColumnScale(s("stokhareket"), s("FIYAT"));
    return calistir(connection(),
                    s("UPDATE stokhareket SET FIYAT=ROUND(FIYAT2*MIKTAR2/MIKTAR,%1),"
                      "FATURAFIYAT=ROUND(FATURAFIYAT2*MIKTAR2/MIKTAR,%1) WHERE FATURAID=? AND MIKTAR<>0 AND MIKTAR<>MIKTAR2")
                        .arg(ondalik),
                    {faturaId}, hata);
}

QList<qint64> InvoiceStore::birlesikIrsaliyeler() const
{
    const int alan = brx_.fieldIndex(s("IRSALIYEID"));
    QList<qint64> idler;
    for (int r = 0; r < brx_.recordCount(); ++r) {
        const qint64 irsaliye = db::Dataset::toInteger(brx_.valueAt(r, alan));
        if (!idler.contains(irsaliye))
            idler << irsaliye;
    }
    return idler;
}

bool InvoiceStore::irsaliyelerAcik(QString& hata)
{
    // A waybill merged or invoiced by another window since this one read it would lose its
    // lines to this invoice and be invoiced twice; it is read locked inside the save.
    for (qint64 irsaliye : birlesikIrsaliyeler())
        if (!durumUygun(durumOku(irsaliye, true, true), hata))
            return false;
    return true;
}

bool InvoiceStore::irsaliyeleriKapat(qint64 faturaId, QString& hata)
{
    for (qint64 irsaliye : birlesikIrsaliyeler()) {
        if (!calistir(connection(), s("UPDATE fatura SET DURUM=-2,DURUMA='İrs.',IRSFATURAID=? WHERE ID=?"),
                      {faturaId, irsaliye}, hata))
            return false;
    }
    return true;
}

bool InvoiceStore::siparisiIsaretle(QString& hata)
{
    const qint64 siparis = degerler_.siparisId;
    if (siparis <= 0)
        return true;
    // Two documents opened from one order (the order opened and converted again before the
    // first was saved) would deliver its goods twice: the second save is refused. Read locked,
    // so a save that starts later waits for this one and sees its mark.
    switch (core::siparisAktarildi(connection(), siparis, true)) {
    case 0: break;
    case 1: hata = core::siparisAktarildiMesaji(); return false;
    default: hata = connection().lastError(); return false;
    }
    if (!calistir(connection(), s("UPDATE siparis SET ONAY=3,FATURALASTIRILDI=1 WHERE ID=?"), {siparis}, hata))
        return false;
    // The order cancelled meanwhile: the document would deliver goods no order asks for, and
    // mark nothing.
    if (connection().rowsAffected() == 0) {
        hata = core::siparisIptalEdildiMesaji();
        return false;
    }
    return calistir(connection(), s("UPDATE sipariskalem SET FATURALASTIRILDI=1 WHERE SIPARISID=?"), {siparis}, hata);
}

bool InvoiceStore::yazdirildiOku()
{
    const QVariant v = connection().scalar(s("SELECT COALESCE(YAZDIRILDI,0) FROM fatura WHERE ID=?"), {id()});
    if (!v.isValid())
        return false;
    degerler_.yazdirildi = kayitliYazdirildi_ = v.toInt() != 0;
    return true;
}

void InvoiceStore::yenidenOku()
{
    // The values and lines just saved are what is stored; only the keys change.
    if (yeniCariIslemId_ > 0)
        cariIslemId_ = yeniCariIslemId_;
    yeniCariIslemId_ = 0;
    degerler_.siparisId = 0;
    // The lines now name the rows just written (a merged invoice keeps its waybills' rows).
    const int kayit = rx_.fieldIndex(s("KAYITID"));
    int satir = 0;
    if (!yazilanKayitlar_.isEmpty())
        rx_.setColumn(kayit, [&](const db::Dataset::Row& r) {
            const qint64 id = yazilanKayitlar_.value(satir++, 0);
            return id > 0 ? QVariant(id) : r.at(kayit);
        });
    yazilanKayitlar_.clear();
    kayitliSatirlar_.clear();
    // The printed mark as it stands now: a save that left it alone kept another's change.
    if (!yazdirildiOku())
        kayitliYazdirildi_ = degerler_.yazdirildi;
    kayitliKilitli_ = degerler_.kilitli;
    nakitGerekli_ = !irsaliyeMi(degerler_.evrakTipi) && degerler_.kapaliFatura;
    if (faturalastir_) {
        // The waybill is its invoice now; the conversion posts no cash payment.
        degerler_.evrakTipi = faturalasanKod(degerler_.evrakTipi);
        cariIslemId_ = faturalastirmaHareketi_;
        nakitGerekli_ = false;
    }
}

} // namespace invoices
