// The customer cheque and note entry: the kind table, the checks, the new and the edit save in
// one transaction each (card, account leg credited, portfolio leg debited, links, stamp), the
// load of a stored entry and the proposals.
#include "finance/paper_entry.h"
#include "finance/paper_movement_delete.h"

#include "finance/transaction_lock.h"

#include "data2.h"
#include "db_error.h"
#include "u_log.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace finance {
namespace {

constexpr int kKagitLogTuru = 151;

const QString kCekHareketi = QStringLiteral("Uyarı: Çek Kartı ilk kayıdından sonra işlem görmüş. Portföy Bağlantısı, "
                                            "Cari bağlantısı ve Tutarı değiştirilemeyecek");
const QString kSenetHareketi = QStringLiteral("Uyarı: Senet Kartı ilk kayıdından sonra işlem görmüş. Portföy Bağlantısı, "
                                              "Cari bağlantısı ve Tutarı değiştirilemeyecek");

const KagitGirisi kTurler[] = {
    {QStringLiteral("M1"), QStringLiteral("M1"), false, KagitTuru::Cek, 3, QStringLiteral("Çek"), true,
     QStringLiteral("Cari hesap seçili değil"), QStringLiteral("Portföy seçmelisiniz"), QStringLiteral("Banka seçmelisiniz"),
     QStringLiteral("Çek no girmelisiniz"), QStringLiteral("Tutar kayıt için geçersiz"), kCekHareketi},
    {QStringLiteral("Z1"), QStringLiteral("M1"), false, KagitTuru::Senet, 4, QStringLiteral("Senet"), false,
     QStringLiteral("Cari hesap seçili değil "), QStringLiteral("Portföy seçmelisiniz "), QString(),
     QStringLiteral("Senet no girmelisiniz "), QStringLiteral("Tutar kayıt için geçersiz"), kSenetHareketi},
    {QStringLiteral("K1"), QStringLiteral("F1"), true, KagitTuru::Cek, 3, QStringLiteral("Çek"), true,
     QStringLiteral("Cari hesap seçili değil"), QStringLiteral("Portfoy Kartı Seçili Değil"),
     QStringLiteral("Banka seçmelisiniz"), QStringLiteral("Çek no girmelisiniz"), QStringLiteral("Tutar kayıt için geçersiz"),
     kCekHareketi},
    {QStringLiteral("Q1"), QStringLiteral("F1"), true, KagitTuru::Senet, 4, QStringLiteral("Senet"), false,
     QStringLiteral("Cari hesap seçili değil"), QStringLiteral("Portfoy Kartı Seçili Değil"), QString(),
     QStringLiteral("Senet no girmelisiniz"), QStringLiteral("Tutar kayıt için geçersiz"), kSenetHareketi},
};

// An empty text is stored as '', never as NULL.
QString metin(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

const KagitGirisi* kagitGirisi(const QString& kod)
{
    for (const KagitGirisi& t : kTurler)
        if (t.kod == kod)
            return &t;
    return nullptr;
}

QStringList kagitYurumesi(const KagitGirisi& tur)
{
    if (tur.firma && tur.banka)
        return {"d1", "c1", "p1", "e1", "e3", "s1", "s2", "s3", "s4", "a1", "d8"};
    if (tur.firma)
        return {"d1", "c1", "p1", "s1", "s3", "s4", "a1", "d8"};
    if (tur.banka)
        return {"d1", "c1", "r1", "p1", "ComboBox2", "MaskEdit7", "e1", "e3", "s1", "s2", "s3", "s4", "a1", "d8"};
    return {"d1", "c1", "r1", "p1", "ComboBox2", "MaskEdit7", "s1", "s3", "s4", "a1", "d8"};
}

PaperEntry::PaperEntry(core::Tdata2& yazici, db::Connection& baglanti, const KagitGirisi& tur, QString kullanici)
    : yazici_(yazici), baglanti_(baglanti), kullanici_(std::move(kullanici)), tur_(tur)
{
}

QString PaperEntry::tablo() const { return tur_.tur == KagitTuru::Cek ? QStringLiteral("cektanim") : QStringLiteral("senettanim"); }
QString PaperEntry::kartKolonu() const { return tur_.tur == KagitTuru::Cek ? QStringLiteral("CEKID") : QStringLiteral("SENETID"); }

bool PaperEntry::fail(const QString& mesaj, const QString& alan)
{
    hata_ = mesaj;
    hataAlani_ = alan;
    return false;
}

std::pair<QString, QString> PaperEntry::kontrolEt(const PaperEntryInput& g) const
{
    if (g.cari <= 0)
        return {tur_.cariMesaji, QStringLiteral("c1")};
    if (g.portfoy <= 0)
        return {tur_.portfoyMesaji, QStringLiteral("p1")};
    if (tur_.banka && g.banka <= 0)
        return {tur_.bankaMesaji, QStringLiteral("e1")};
    if (g.no.trimmed().isEmpty())
        return {tur_.noMesaji, QStringLiteral("s1")};
    if (!(g.tutar > 0))
        return {tur_.tutarMesaji, QStringLiteral("d8")};
    return {};
}

qint64 PaperEntry::yeniKaydet(const PaperEntryInput& g)
{
    hata_.clear();
    hataAlani_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError()), 0;
    qint64 islemId = 0;
    try {
        yazici_.listeleriSifirla();
        kartYaz(g, true, false);
        const qint64 kart = tur_.tur == KagitTuru::Cek ? yazici_.cektanimEkle() : yazici_.senettanimEkle();
        yazici_.listeleriSifirla();
        bacakYaz(g, 1, kart, true, false);
        islemId = yazici_.carihareketEkle();
        yazici_.listeleriSifirla();
        yazici_.ekleAlanN(QStringLiteral("ISLEMID"), islemId);
        yazici_.ekleAlanN(QStringLiteral("KARSIID"), islemId);
        bacakYaz(g, 2, kart, true, false);
        const qint64 iki = yazici_.carihareketEkle();
        yazici_.listeleriSifirla();
        yazici_.duzeltAlanN(QStringLiteral("ISLEMID"), islemId);
        yazici_.duzeltAlanN(QStringLiteral("KARSIID"), iki);
        yazici_.carihareketDuzelt(islemId);
        damgala(islemId, g, true);
    } catch (const core::DbError& e) {
        yazici_.listeleriSifirla();
        return fail(e.message()), 0;
    }
    if (!t.commit())
        return fail(baglanti_.lastError()), 0;
    return islemId;
}

bool PaperEntry::duzeltKaydet(qint64 islemId, const PaperEntryInput& g, bool yuklenenKilitli)
{
    hata_.clear();
    hataAlani_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    try {
        if (!yazici_.carihareketAc(islemId))
            return fail(QStringLiteral("Evrak bulunamadı, kayıt yapılmadı"));
        const qint64 iki = yazici_.carihareket.integer(QStringLiteral("KARSIID"));
        const qint64 kart = yazici_.carihareket.integer(kartKolonu());
        // The card locked before the moved test: another user's posting that moves it meanwhile
        // is waited for and seen, so the edit keeps the amount and links that movement carried.
        // Cards before legs, as every writer of both takes them.
        kagitKartlariniKilitle(baglanti_, tablo(), {kart});
        if (!yuklenenKilitli && islemKilitli(baglanti_, islemId))
            return fail(kilitMesaji());
        const bool hareketli = hareketGormus(kart);
        yazici_.listeleriSifirla();
        kartYaz(g, false, hareketli);
        tur_.tur == KagitTuru::Cek ? yazici_.cektanimDuzelt(kart) : yazici_.senettanimDuzelt(kart);
        for (const auto& [sira, id] : {std::pair{1, islemId}, std::pair{2, iki}}) {
            if (id <= 0)
                continue;
            yazici_.listeleriSifirla();
            bacakYaz(g, sira, kart, false, hareketli);
            yazici_.carihareketDuzelt(id);
        }
        damgala(islemId, g, false);
        core::log_yaz(baglanti_, kKagitLogTuru, islemId, kullanici_);
    } catch (const core::DbError& e) {
        yazici_.listeleriSifirla();
        return fail(e.message());
    }
    if (!t.commit())
        return fail(baglanti_.lastError());
    return true;
}

// The card's columns in the order of the entry; an edit never writes the state or the paid flag,
// and on a moved card not the amount, remainder, portfolio or account.
void PaperEntry::kartYaz(const PaperEntryInput& g, bool yeni, bool hareketli)
{
    core::Tdata2& y = yazici_;
    const bool cek = tur_.tur == KagitTuru::Cek;
    const auto a = [&](const char* k, const QString& v) { yeni ? y.ekleAlanA(k, metin(v)) : y.duzeltAlanA(k, metin(v)); };
    const auto n = [&](const char* k, qint64 v) { yeni ? y.ekleAlanN(k, v) : y.duzeltAlanN(k, v); };
    const auto f = [&](const char* k, double v) { yeni ? y.ekleAlanF(k, v) : y.duzeltAlanF(k, v); };
    const auto d = [&](const char* k, const QDate& v) { yeni ? y.ekleAlanD(k, v) : y.duzeltAlanD(k, v); };
    const auto b = [&](const char* k, bool v) { yeni ? y.ekleAlanB(k, v) : y.duzeltAlanB(k, v); };
    const bool tutarli = yeni || !hareketli;
    if (cek) {
        n("BANKAID", g.banka);
        a("BANKAISIM", g.bankaIsim);
        a("BANKASUBE", g.sube);
        a("CEKNO", g.no);
        a("HESAPNO", g.hesapNo);
    } else {
        a("SENETNO", g.no);
    }
    const bool musteri = !tur_.firma; // the firm's own paper has no remainder, endorsement, debtor or number
    if (tutarli && !cek && musteri)
        f("KALAN", g.tutar);
    d("VADETARIH", g.vadeTarih);
    d("VALOR", g.valor);
    d("TARIH", g.tarih);
    if (musteri)
        b("CIROLU", g.cirolu);
    if (tutarli) {
        f("TUTAR", g.tutar);
        n("PORTFOYID", g.portfoy);
        n("CHID", g.cari);
    }
    if (musteri) {
        a("BORCLUADI", g.borclu);
        n("KAYITNO", g.kayitNo);
    }
    if (yeni) {
        b("ODENDIMI", false);
        a("DURUM", tur_.durum);
    }
}

// Leg 1 is credited and leg 2 debited. A received paper credits the account and debits the
// portfolio; the firm's own paper credits the portfolio and debits the account. A moved card's
// legs keep their card and amount.
void PaperEntry::bacakYaz(const PaperEntryInput& g, int sira, qint64 kart, bool yeni, bool hareketli)
{
    core::Tdata2& y = yazici_;
    const auto a = [&](const char* k, const QString& v) { yeni ? y.ekleAlanA(k, metin(v)) : y.duzeltAlanA(k, metin(v)); };
    const auto n = [&](const char* k, qint64 v) { yeni ? y.ekleAlanN(k, v) : y.duzeltAlanN(k, v); };
    const auto f = [&](const char* k, double v) { yeni ? y.ekleAlanF(k, v) : y.duzeltAlanF(k, v); };
    const auto d = [&](const char* k, const QDate& v) { yeni ? y.ekleAlanD(k, v) : y.duzeltAlanD(k, v); };
    const bool portfoyBacagi = (sira == 1) == tur_.firma;
    d("TARIH", g.tarih);
    a("ACIKLAMA", g.aciklama);
    a("EVRAKNO", g.no);
    d("VADETARIH", g.vadeTarih);
    if (yeni || !hareketli) {
        if (portfoyBacagi)
            n("PORTFOYID", g.portfoy);
        else
            n("CHID", g.cari);
        f(sira == 1 ? "ALACAK" : "BORC", g.tutar);
        f(sira == 1 ? "BORC" : "ALACAK", 0);
    }
    if (!yeni)
        return;
    if (portfoyBacagi && !tur_.firma) // the issued paper's portfolio leg keeps the column's default
        n("CHID", 0);
    n("ISLEMTIPI", tur_.islemTipi);
    a("ISLEMTIPIA", tur_.islemTipiA);
    y.ekleAlanB(QStringLiteral("ODENDIMI"), false);
    a("ODENDIMIA", QStringLiteral("Hayır"));
    n(tur_.tur == KagitTuru::Cek ? "CEKID" : "SENETID", kart);
    a("TIP", tur_.kod);
    n("SIRA", sira);
}

// The stamp over both legs in one statement: the creation or the change user and time, the
// special code, terminal and requested lock.
void PaperEntry::damgala(qint64 islemId, const PaperEntryInput& g, bool yeni)
{
    const QString sql = QStringLiteral("UPDATE carihareket SET %1, HAROZELKOD=?, TERMINALID=?, KILITLI=? WHERE ISLEMID=?")
                            .arg(core::damgaAtamasi(yeni ? core::Damga::Olusturma : core::Damga::Degisiklik,
                                                    baglanti_.dialect()));
    if (!baglanti_.exec(sql, {kullanici_, metin(g.harOzelKod), g.terminalId, g.kilitli ? 1 : 0, islemId}))
        throw core::DbError(baglanti_.lastError(), {sql});
}

bool PaperEntry::sil(qint64 kartId, bool hareketlerOnayli)
{
    hata_.clear();
    hataAlani_.clear();
    PaperCards kartlar(baglanti_, tur_.tur);
    if (kartlar.kartSil(kartId, hareketlerOnayli))
        return true;
    return fail(kartlar.hata());
}

YuklenenKagit PaperEntry::yukle(qint64 hareketId)
{
    YuklenenKagit y;
    y.islemId = baglanti_.scalar(QStringLiteral("SELECT ISLEMID FROM carihareket WHERE ID=?"), {hareketId}).toLongLong();
    db::Dataset ana = baglanti_.query(QStringLiteral("SELECT * FROM carihareket WHERE ID=?"), {y.islemId});
    ana.first();
    if (ana.recordCount() == 0)
        return y;
    PaperEntryInput& g = y.girdi;
    g.harOzelKod = ana.text(QStringLiteral("HAROZELKOD"));
    g.kilitli = ana.integer(QStringLiteral("KILITLI")) == 1;
    g.terminalId = ana.integer(QStringLiteral("TERMINALID"));
    y.kartId = ana.integer(kartKolonu());
    g.tarih = ana.dateTime(QStringLiteral("TARIH")).date();
    g.aciklama = ana.text(QStringLiteral("ACIKLAMA"));
    g.tutar = ana.number(QStringLiteral("ALACAK"));
    db::Dataset k = baglanti_.query(QStringLiteral("SELECT * FROM ") + tablo() + QStringLiteral(" WHERE ID=?"), {y.kartId});
    k.first();
    y.bulundu = k.recordCount() > 0;
    const bool cek = tur_.tur == KagitTuru::Cek;
    g.cari = k.integer(QStringLiteral("CHID"));
    g.portfoy = k.integer(QStringLiteral("PORTFOYID"));
    g.kayitNo = k.integer(QStringLiteral("KAYITNO"));
    g.cirolu = k.integer(QStringLiteral("CIROLU")) == 1;
    g.borclu = k.text(QStringLiteral("BORCLUADI"));
    g.no = k.text(cek ? QStringLiteral("CEKNO") : QStringLiteral("SENETNO"));
    g.vadeTarih = k.dateTime(QStringLiteral("VADETARIH")).date();
    g.valor = k.dateTime(QStringLiteral("VALOR")).date();
    if (cek) {
        g.banka = k.integer(QStringLiteral("BANKAID"));
        g.bankaIsim = k.text(QStringLiteral("BANKAISIM"));
        g.sube = k.text(QStringLiteral("BANKASUBE"));
        g.hesapNo = k.text(QStringLiteral("HESAPNO"));
    }
    return y;
}

bool PaperEntry::hareketGormus(qint64 kartId) const { return PaperCards(baglanti_, tur_.tur).hareketGormus(kartId); }

qint64 PaperEntry::kayitNoOner() const { return PaperCards(baglanti_, tur_.tur).sonrakiKayitNo(); }

BankaOnerisi PaperEntry::sonCekBankasi(qint64 cari) const
{
    BankaOnerisi o;
    const qint64 son = baglanti_
                           .scalar(QStringLiteral("SELECT MAX(ID) as ID from carihareket where CHID=? and TIP='M1'"), {cari})
                           .toLongLong();
    if (son <= 0)
        return o;
    db::Dataset d = baglanti_.query(QStringLiteral("SELECT ck.BANKAID,bk.BANKAKOD,bk.BANKAISIM,ck.BANKASUBE,ck.HESAPNO "
                                                   "from cektanim ck,carihareket c,bankatanim bk "
                                                   "where ck.ID=c.CEKID and c.ID=? and bk.ID=ck.BANKAID"),
                                    {son});
    d.first();
    o.var = true; // an empty result clears the fields
    if (d.recordCount() == 0)
        return o;
    o.banka = d.integer(QStringLiteral("BANKAID"));
    o.kod = d.text(QStringLiteral("BANKAKOD"));
    o.isim = d.text(QStringLiteral("BANKAISIM"));
    o.sube = d.text(QStringLiteral("BANKASUBE"));
    o.hesapNo = d.text(QStringLiteral("HESAPNO"));
    return o;
}

BankaOnerisi PaperEntry::sonFirmaKagidi() const
{
    BankaOnerisi o;
    const qint64 son =
        baglanti_.scalar(QStringLiteral("SELECT MAX(ID) as ID from carihareket where CHID=? and TIP=?"), {0, tur_.kod}).toLongLong();
    if (son <= 0)
        return o;
    const bool cek = tur_.tur == KagitTuru::Cek;
    db::Dataset d = baglanti_.query(
        cek ? QStringLiteral("SELECT ck.BANKAID,bk.BANKAKOD,bk.BANKAISIM,ck.BANKASUBE,ck.HESAPNO,ck.PORTFOYID,p.PORTFOYKOD,"
                             "p.PORTFOYISIM from cektanim ck,carihareket c,bankatanim bk,portfoytanim p "
                             "where ck.ID=c.CEKID and c.ID=? and bk.ID=ck.BANKAID and p.ID=ck.PORTFOYID")
            : QStringLiteral("SELECT ck.PORTFOYID,p.PORTFOYKOD,p.PORTFOYISIM from senettanim ck,carihareket c,portfoytanim p "
                             "where ck.ID=c.SENETID and c.ID=? and p.ID=ck.PORTFOYID"),
        {son});
    d.first();
    if (d.recordCount() == 0)
        return o;
    o.var = true;
    o.portfoy = d.integer(QStringLiteral("PORTFOYID"));
    o.portfoyKod = d.text(QStringLiteral("PORTFOYKOD"));
    o.portfoyIsim = d.text(QStringLiteral("PORTFOYISIM"));
    if (cek) {
        o.banka = d.integer(QStringLiteral("BANKAID"));
        o.kod = d.text(QStringLiteral("BANKAKOD"));
        o.isim = d.text(QStringLiteral("BANKAISIM"));
        o.sube = d.text(QStringLiteral("BANKASUBE"));
        o.hesapNo = d.text(QStringLiteral("HESAPNO"));
    }
    return o;
}

} // namespace finance
