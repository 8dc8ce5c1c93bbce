// The slip's rules and its one-transaction saves. Cards are read in batches of bound IDs; each
// line writes its card, two legs and the link of leg 1; the creation time goes over all new legs
// at the end. An undone line gives its card back the state of its latest remaining movement
// (PaperMovementDelete), not a fixed "M1", so a returned cheque stays returned.
#include "finance/cheque_slip.h"
#include "finance/paper_movement_delete.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <algorithm>
#include <cmath>

#include <QHash>
#include <QSet>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

constexpr int kParti = 400; // bound IDs per statement
// Bound IDs per check before a stored slip's save or cancel: a 500-cheque slip's cards in one
// statement, its legs in one.
constexpr int kDenetimPartisi = 1000;

const QStringList kRxAlanlari{"TARIH",  "CHKOD", "CHUNVAN",   "BANKAISIM", "BANKASUBE", "CEKNO",  "VADETARIH",
                              "TUTAR",  "CEKID", "CHISLEMID", "MOD",       "HESAPNO",   "ISLEMID"};


QDateTime gunBasi(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

QVariantList degerler(const QList<qint64>& idler)
{
    QVariantList p;
    for (qint64 id : idler)
        p << id;
    return p;
}

// A note moves with its unpaid part: one collected in part keeps its state, and its full amount
// would take from the portfolio more than the note still holds there.
const QString kNotTutari = QStringLiteral("COALESCE(sen.KALAN,sen.TUTAR)");

struct KartHali {
    QString durum;
    qint64 portfoy = 0;
    double tutar = 0; // what a line of the card moves: a cheque's amount, a note's unpaid part
};

// DURUM, PORTFOYID and the amount a line moves of the cards, read in batches.
// `kilitle` inside a save: the rows stay locked to its end, so that a posting of another user
// that moves a card meanwhile is waited for and its state seen, and no card is moved twice.
QHash<qint64, KartHali> kartlariOku(db::Connection& c, const QString& tablo, const QList<qint64>& idler,
                                    bool kilitle = false)
{
    QHash<qint64, KartHali> out;
    // Locked rows are taken in ID order, so two saves crossing the same cards wait for each
    // other instead of deadlocking.
    QList<qint64> sirali = idler;
    std::sort(sirali.begin(), sirali.end());
    const QString kilit = kilitle ? QStringLiteral(" ORDER BY ID") + c.dialect().forUpdate() : QString();
    for (qsizetype i = 0; i < sirali.size(); i += kParti) {
        const QList<qint64> parca = sirali.mid(i, kParti);
        const QString tutar = tablo == QLatin1String("senettanim") ? QStringLiteral("COALESCE(KALAN,TUTAR)") : QStringLiteral("TUTAR");
        db::Dataset d = c.query(QStringLiteral("SELECT ID, DURUM, PORTFOYID, ") + tutar + QStringLiteral(" AS TUTAR FROM ") +
                                    tablo + QStringLiteral(" WHERE ID IN (") + db::placeholders(int(parca.size())) + u')' + kilit,
                                degerler(parca));
        for (d.first(); !d.eof(); d.next())
            out.insert(d.integer(QStringLiteral("ID")), {d.text(QStringLiteral("DURUM")), d.integer(QStringLiteral("PORTFOYID")),
                                                        d.number(QStringLiteral("TUTAR"))});
    }
    return out;
}

bool uygunDurum(const QString& durum)
{
    return durum == QLatin1String("M1") || durum == QLatin1String("M6") || durum == QLatin1String("M7");
}

// The amount on the line, read when the card was added, is still what the card holds: an entry
// edited or a note collected in part since would otherwise move the old amount.
bool ayniTutar(double satir, double kart) { return std::llround(satir * 100) == std::llround(kart * 100); }

} // namespace

QString BordroTuru::kartTablosu() const { return senet ? QStringLiteral("senettanim") : QStringLiteral("cektanim"); }
QString BordroTuru::kartKolonu() const { return senet ? QStringLiteral("SENETID") : QStringLiteral("CEKID"); }

const BordroTuru* bordroTuru(int no)
{
    static const BordroTuru turler[] = {
        {1, false, true, "M2", 3, s("Çek"), "M2", false, s("Yeni Çek Tevdi Bordrosu"), s("Çek Tevdi Bordrosu")},
        {2, false, false, "M3", 3, s("Çek"), "M3", true, s("Yeni Çek Ciro Bordrosu"), s("Çek Ciro Bordrosu")},
        {3, true, true, "Z2", 4, s("Senet"), "M2", false, s("Yeni Senet Tevdi Bordrosu"), s("Senet Tevdi Bordrosu")},
        {4, true, false, "Z3", 4, s("Senet"), "M3", true, s("Yeni Senet Ciro Bordrosu"), s("Senet Ciro Bordrosu")}};
    return no >= 1 && no <= 4 ? &turler[no - 1] : nullptr;
}

ChequeSlip::ChequeSlip(db::Connection& baglanti, int tur, QString kullanici)
    : baglanti_(baglanti), tur_(bordroTuru(tur) ? *bordroTuru(tur) : *bordroTuru(1)), kullanici_(std::move(kullanici)),
      rx_(kRxAlanlari), arx_(QStringList{"A", "B", "NO", "C"})
{
    const QString birim = QStringLiteral("Gün");
    const QString basliklar[4] = {tur_.senet ? s("Senet Sayısı") : s("Çek Sayısı"), s("Vade Ortalaması"),
                                  s("Tutarsal Vade Ortalaması"), s("Toplam Tutar")};
    for (int i = 0; i < 4; ++i)
        arx_.append({basliklar[i], 0.0, i + 1, (i == 1 || i == 2) ? birim : QString()});
    tarih_ = QDate::currentDate();
}

bool ChequeSlip::fail(const QString& mesaj)
{
    hata_ = mesaj;
    return false;
}

QString ChequeSlip::uygunsuzMesaji(const QString& cekNo)
{
    return s("Bordrodaki ") + cekNo +
           s(" numaralı müşteri evrağı değiştirilmiş ya da işlem görmüş, bordroya işlenemiyor. Şimdi bordrodan silinsin mi?");
}

void ChequeSlip::yeniBordro(const QDate& tarih)
{
    yeni_ = true;
    bordroNo_ = 0;
    hedef_ = 0;
    harOzelKod_.clear();
    rx_.clear();
    if (tarih.isValid())
        tarih_ = tarih;
    ozetHesapla();
}

void ChequeSlip::setTarih(const QDate& tarih)
{
    tarih_ = tarih;
    ozetHesapla();
}

qint64 ChequeSlip::sonrakiBordroNo() const
{
    return baglanti_.scalar(QStringLiteral("SELECT MAX(FISNO) as FISNO from carihareket where TIP=?"), {tur_.tip}).toLongLong() + 1;
}

bool ChequeSlip::bordroNoKullanilmis(qint64 no, qint64 haric) const
{
    if (no == 0)
        return false;
    const QVariant id = baglanti_.scalar(QStringLiteral("SELECT ID from carihareket where FISNO=? and FISNO<>? and TIP=? LIMIT 1"),
                                         {no, haric, tur_.tip});
    return id.isValid() && !id.isNull();
}

bool ChequeSlip::evrakUygunmu(qint64 kart) const
{
    return uygunDurum(kartlariOku(baglanti_, tur_.kartTablosu(), {kart}).value(kart).durum);
}

// A stored line's card moved after the slip when its newest leg is newer than the line's leg 2:
// the newest leg of every such card read per batch of cards.
bool ChequeSlip::sonradanHareketGormus() const
{
    const int ck = rx_.fieldIndex(QStringLiteral("CEKID")), ik = rx_.fieldIndex(QStringLiteral("CHISLEMID"));
    QList<qint64> kartlar;
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (mod(i) != Eklenen)
            kartlar << rx_.valueAt(i, ck).toLongLong();
    QHash<qint64, qint64> sonBacak;
    for (qsizetype i = 0; i < kartlar.size(); i += kDenetimPartisi) {
        const QList<qint64> parca = kartlar.mid(i, kDenetimPartisi);
        const db::Dataset d = baglanti_.query(QStringLiteral("SELECT ") + tur_.kartKolonu() +
                                                  QStringLiteral(", MAX(ID) FROM carihareket WHERE ") + tur_.kartKolonu() +
                                                  QStringLiteral(" IN (") + db::placeholders(int(parca.size())) +
                                                  QStringLiteral(") GROUP BY ") + tur_.kartKolonu(),
                                              degerler(parca));
        for (const db::Dataset::Row& r : d.allRows()) // the card, its newest leg
            sonBacak.insert(db::Dataset::toInteger(r.value(0)), db::Dataset::toInteger(r.value(1)));
    }
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (mod(i) != Eklenen && sonBacak.value(rx_.valueAt(i, ck).toLongLong()) > rx_.valueAt(i, ik).toLongLong())
            return true;
    return false;
}

QVariantList ChequeSlip::kayitliBacaklar() const
{
    QVariantList p;
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (mod(i) != Eklenen)
            p << rx_.valueAt(i, rx_.fieldIndex(QStringLiteral("CHISLEMID"))) << rx_.valueAt(i, rx_.fieldIndex(QStringLiteral("ISLEMID")));
    return p;
}

// How many of the stored lines' legs are there and hold `kosul` (empty, or a test followed by AND).
qint64 ChequeSlip::bacakSay(const QVariantList& bacaklar, const QString& kosul) const
{
    qint64 n = 0;
    for (qsizetype i = 0; i < bacaklar.size(); i += kDenetimPartisi) {
        const QVariantList parca = bacaklar.mid(i, kDenetimPartisi);
        n += baglanti_.scalar(QStringLiteral("SELECT COUNT(ID) FROM carihareket WHERE ") + kosul + QStringLiteral(" ID IN (") +
                                  db::placeholders(int(parca.size())) + u')',
                              parca)
                 .toLongLong();
    }
    return n;
}

// A stored slip's cards locked in ID order before its save's or cancel's checks (the new lines'
// too with `eklenenlerle`): another user's posting that moves one of them meanwhile is waited
// for and seen by the checks, not overwritten by the rewrite or the undo that follows.
void ChequeSlip::kartlariKilitle(bool eklenenlerle) const
{
    const int ck = rx_.fieldIndex(QStringLiteral("CEKID"));
    QList<qint64> kartlar;
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (eklenenlerle || mod(i) != Eklenen)
            kartlar << rx_.valueAt(i, ck).toLongLong();
    kagitKartlariniKilitle(baglanti_, tur_.kartTablosu(), kartlar);
}

// The legs read holding them (after the cards, inside a save or the cancel): another user's
// journal lock set meanwhile is waited for and seen, never rewritten or deleted with the line.
bool ChequeSlip::kilitliSatirVar() const
{
    const QVariantList bacaklar = kayitliBacaklar();
    for (qsizetype i = 0; i < bacaklar.size(); i += kDenetimPartisi) {
        const QVariantList parca = bacaklar.mid(i, kDenetimPartisi);
        const db::Dataset d = baglanti_.query(QStringLiteral("SELECT KILITLI FROM carihareket WHERE ID IN (") +
                                                  db::placeholders(int(parca.size())) + u')' + baglanti_.dialect().forUpdate(),
                                              parca);
        for (const db::Dataset::Row& r : d.allRows())
            if (db::Dataset::toInteger(r.value(0)) != 0)
                return true;
    }
    return false;
}

bool ChequeSlip::eksikBacakVar() const
{
    const QVariantList bacaklar = kayitliBacaklar();
    return bacakSay(bacaklar, QString()) < bacaklar.size();
}

int ChequeSlip::mod(int satir) const { return int(rx_.valueAt(satir, rx_.fieldIndex(QStringLiteral("MOD"))).toLongLong()); }

QString ChequeSlip::cekNo(int satir) const { return rx_.valueAt(satir, rx_.fieldIndex(QStringLiteral("CEKNO"))).toString(); }

bool ChequeSlip::bordrodaVar(qint64 kart) const
{
    const int kolon = rx_.fieldIndex(QStringLiteral("CEKID"));
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (rx_.valueAt(i, kolon).toLongLong() == kart && mod(i) != Isaretli)
            return true;
    return false;
}

QString ChequeSlip::kartSorgusu(int adet) const
{
    const QString kosul = QStringLiteral(" IN (") + db::placeholders(adet) + u')';
    if (tur_.senet)
        return QStringLiteral("SELECT sen.ID as CEKID,ch.CHKOD,ch.CHUNVAN,'' as BANKAISIM,'' as BANKASUBE,sen.SENETNO as CEKNO,"
                              "sen.VADETARIH,'' as HESAPNO,") +
               kNotTutari + QStringLiteral(" as TUTAR from senettanim sen,chtanim ch where sen.ID") +
               kosul + QStringLiteral(" and sen.CHID=ch.ID");
    return QStringLiteral("SELECT cek.ID as CEKID,ch.CHKOD,ch.CHUNVAN,cek.BANKAISIM,cek.BANKASUBE,cek.CEKNO,cek.VADETARIH,"
                          "cek.HESAPNO,cek.TUTAR from cektanim cek,chtanim ch where cek.ID") +
           kosul + QStringLiteral(" and cek.CHID=ch.ID");
}

db::Dataset::Row ChequeSlip::satir(const db::Dataset& k) const
{
    return db::Dataset::Row{gunBasi(tarih_), k.text(QStringLiteral("CHKOD")), k.text(QStringLiteral("CHUNVAN")),
                k.text(QStringLiteral("BANKAISIM")), k.text(QStringLiteral("BANKASUBE")), k.text(QStringLiteral("CEKNO")),
                k.dateTime(QStringLiteral("VADETARIH")), k.number(QStringLiteral("TUTAR")), k.integer(QStringLiteral("CEKID")),
                0, int(Eklenen), k.text(QStringLiteral("HESAPNO")), 0};
}

bool ChequeSlip::evrakEkle(qint64 kart) { return evraklariEkle({kart}) == 1; }

double ChequeSlip::satirTutari(qint64 kart) const
{
    return baglanti_.scalar(QStringLiteral("SELECT ") + (tur_.senet ? kNotTutari : QStringLiteral("cek.TUTAR")) +
                                QStringLiteral(" FROM ") + tur_.kartTablosu() + (tur_.senet ? QStringLiteral(" sen") : QStringLiteral(" cek")) +
                                QStringLiteral(" WHERE ID=?"),
                            {kart})
        .toDouble();
}

int ChequeSlip::evraklariEkle(const QList<qint64>& kartlar)
{
    QSet<qint64> bordroda; // the cards on the slip, then those asked for too
    const int kolon = rx_.fieldIndex(QStringLiteral("CEKID")), mk = rx_.fieldIndex(QStringLiteral("MOD"));
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (rx_.valueAt(i, mk).toInt() != Isaretli)
            bordroda.insert(rx_.valueAt(i, kolon).toLongLong());
    QList<qint64> istenen;
    for (qint64 id : kartlar)
        if (id > 0 && !bordroda.contains(id)) {
            bordroda.insert(id);
            istenen << id;
        }
    QList<db::Dataset> okunan; // the reads, each row found by its card
    QHash<qint64, QPair<int, int>> yer;
    for (qsizetype i = 0; i < istenen.size(); i += kParti) {
        const QList<qint64> parca = istenen.mid(i, kParti);
        okunan << baglanti_.query(kartSorgusu(int(parca.size())), degerler(parca));
        db::Dataset& d = okunan.last();
        for (d.first(); !d.eof(); d.next())
            yer.insert(d.integer(QStringLiteral("CEKID")), {int(okunan.size()) - 1, d.recNo()});
    }
    QVector<db::Dataset::Row> satirlar; // appended at once: one append per line would rebuild the view each time
    for (qint64 id : istenen)
        if (const auto it = yer.constFind(id); it != yer.constEnd()) {
            db::Dataset& d = okunan[it->first];
            d.moveTo(it->second);
            satirlar << satir(d);
        }
    const int eklenen = int(satirlar.size());
    rx_.appendRows(std::move(satirlar));
    if (eklenen)
        ozetHesapla();
    return eklenen;
}

QList<qint64> ChequeSlip::secimIdleri(const QString& secim)
{
    QList<qint64> out;
    for (const QString& p : secim.split(u'|', Qt::SkipEmptyParts))
        if (const qint64 id = p.trimmed().toLongLong(); id > 0)
            out << id;
    return out;
}

void ChequeSlip::satirKaldir(int satir)
{
    if (!rx_.moveTo(satir))
        return;
    rx_.deleteRow();
    ozetHesapla();
}

void ChequeSlip::satirIsaretle(int satir, bool isaretli)
{
    if (!rx_.moveTo(satir) || mod(satir) == Eklenen)
        return;
    rx_.setValue(QStringLiteral("MOD"), int(isaretli ? Isaretli : Kayitli));
    ozetHesapla();
}

bool ChequeSlip::tumuIsaretli() const
{
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (mod(i) != Isaretli)
            return false;
    return rx_.recordCount() > 0;
}

void ChequeSlip::ozetHesapla()
{
    const int vade = rx_.fieldIndex(QStringLiteral("VADETARIH")), tutar = rx_.fieldIndex(QStringLiteral("TUTAR"));
    // Whole days in UTC terms: the local-time arithmetic would only add the zone's lookups.
    const QDateTime d(tarih_, QTime(0, 0), Qt::UTC);
    qint64 n = 0, gunToplami = 0;
    double t = 0, w = 0;
    for (int i = 0; i < rx_.recordCount(); ++i) {
        if (mod(i) == Isaretli)
            continue;
        const QDateTime v = db::Dataset::toDateTime(rx_.valueAt(i, vade));
        const qint64 gun = d.secsTo(QDateTime(v.date(), v.time(), Qt::UTC)) / 86400; // cut toward zero
        const double tl = rx_.valueAt(i, tutar).toDouble();
        ++n;
        gunToplami += gun;
        t += tl;
        w += gun * tl;
    }
    const double degerler[4] = {double(n), n < 1 ? 0.0 : double(gunToplami / n),
                                n < 1 || t <= 0 ? 0.0 : double(qint64(w / t)), t};
    const int eski = rx_.recNo();
    for (int i = 0; i < 4; ++i) {
        arx_.moveTo(i);
        arx_.setValue(QStringLiteral("B"), degerler[i]);
    }
    rx_.moveTo(eski);
}

bool ChequeSlip::eskiBordroAc(qint64 no)
{
    const QString sql =
        tur_.senet
            ? QStringLiteral("SELECT c.PORTFOYID,c.CHID,c.TARIH,ch.CHKOD,ch.CHUNVAN,'' as BANKAISIM,'' as BANKASUBE,"
                             "sen.SENETNO as CEKNO,sen.VADETARIH,c.BORC as TUTAR,c.SENETID as CEKID,c.ID as CHISLEMID,'' as HESAPNO,"
                             "c.ISLEMID from carihareket c,senettanim sen,chtanim ch where c.SENETID=sen.ID and ch.ID=sen.CHID ")
            : QStringLiteral("SELECT c.PORTFOYID,c.CHID,c.TARIH,ch.CHKOD,ch.CHUNVAN,cek.BANKAISIM,cek.BANKASUBE,"
                             "cek.CEKNO,cek.VADETARIH,cek.TUTAR,c.CEKID,c.ID as CHISLEMID,cek.HESAPNO,"
                             "c.ISLEMID from carihareket c,cektanim cek,chtanim ch where c.CEKID=cek.ID and ch.ID=cek.CHID ");
    db::Dataset d = baglanti_.query(sql + QStringLiteral("and c.FISNO=? and c.SIRA=2 and (c.TIP=?) ORDER BY c.ID"), {no, tur_.tip});
    if (d.recordCount() == 0)
        return fail(baglanti_.lastError());
    d.first();
    yeni_ = false;
    bordroNo_ = no;
    tarih_ = d.dateTime(QStringLiteral("TARIH")).date();
    hedef_ = d.integer(tur_.tevdi ? QStringLiteral("PORTFOYID") : QStringLiteral("CHID"));
    harOzelKod_.clear();
    constexpr int kMod = -2;
    QList<int> kolonlar; // the read's column of each line field (-1: none, a null)
    for (const QString& alan : kRxAlanlari)
        kolonlar << (alan == QLatin1String("MOD") ? kMod : d.fieldIndex(alan));
    const int tk = d.fieldIndex(QStringLiteral("TARIH")), vk = d.fieldIndex(QStringLiteral("VADETARIH"));
    QVector<db::Dataset::Row> satirlar; // set at once: one append per line would rebuild the view each time
    satirlar.reserve(d.recordCount());
    for (const db::Dataset::Row& r : d.allRows()) {
        db::Dataset::Row satir;
        satir.reserve(kolonlar.size());
        for (int k : kolonlar) {
            if (k == kMod)
                satir << int(Kayitli);
            else if (k == tk || k == vk)
                satir << db::Dataset::toDateTime(r.value(k)); // a date as a date: SQLite hands back its text
            else
                satir << r.value(k);
        }
        satirlar << std::move(satir);
    }
    rx_.setRows(std::move(satirlar));
    ozetHesapla();
    return true;
}

QString ChequeSlip::eksikKontrol() const
{
    if (hedef_ <= 0)
        return tur_.tevdi ? s("Portföy Hesabı seçili değil") : s("Cirolanacak cari hesap seçili değil");
    if (rx_.recordCount() == 0)
        return s("Bordroda hiç hareket yok. Bu şekilde kaydedilemez");
    return {};
}

// The checks that the transaction runs again: for a stored slip no stored line's card moved since,
// none of their legs was deleted meanwhile (the rewrite would set its card to the slip's state
// with no movement behind it) and none is locked; the number is free for the kind.
bool ChequeSlip::kontrolIcinde(qint64 no, QString& mesaj) const
{
    if (!yeni_ && (sonradanHareketGormus() || eksikBacakVar()))
        mesaj = s("Bordrodaki evraklardan biri veya birkaçı bordronun önceki kaydedilişinden sonra hareket görmüş. "
                  "Bu bordroyu değiştiremezsiniz");
    else if (!yeni_ && kilitliSatirVar())
        mesaj = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
    else if (no == 0)
        mesaj = bosNoMesaji();
    else if (bordroNoKullanilmis(no, bordroNo_))
        mesaj = kullanilmisNoMesaji();
    return mesaj.isEmpty();
}

// 0 is the stored-slip picker's "nothing chosen": a slip stored under it could never be opened or
// cancelled again, and any number of such slips would share it.
QString ChequeSlip::bosNoMesaji() { return s("Bordro numarası boş ya da 0 olamaz"); }

QString ChequeSlip::kullanilmisNoMesaji() { return s("Belirtilen bordro numarası başka bir bordro için kullanılmış"); }

bool ChequeSlip::numaraHatasi(const QString& mesaj) { return mesaj == bosNoMesaji() || mesaj == kullanilmisNoMesaji(); }

QString ChequeSlip::degisiklikKontrol(qint64 no) const
{
    QString mesaj;
    kontrolIcinde(no, mesaj);
    return mesaj;
}

ChequeSlip::Sonuc ChequeSlip::kaydet(qint64 no)
{
    hata_.clear();
    uygunsuzSatir_ = -1;
    if (const QString eksik = eksikKontrol(); !eksik.isEmpty()) {
        fail(eksik);
        return Sonuc::Hata;
    }
    db::Transaction t(baglanti_);
    if (!t.started()) {
        fail(baglanti_.lastError());
        return Sonuc::Hata;
    }
    if (!yeni_)
        kartlariKilitle(true);
    QString mesaj;
    if (!kontrolIcinde(no, mesaj)) {
        fail(mesaj);
        return Sonuc::Hata;
    }
    const QVector<db::Dataset::Row> yedek = rx_.allRows(); // the window keeps its lines when nothing stays
    if (!satirlariYaz(no, yeni_) || !t.commit()) {
        if (hata_.isEmpty())
            fail(baglanti_.lastError());
        rx_.setRows(yedek);
        ozetHesapla();
        return uygunsuzSatir_ >= 0 ? Sonuc::UygunsuzEvrak : Sonuc::Hata;
    }
    // Committed: the window's lines follow what is stored.
    const int mk = rx_.fieldIndex(QStringLiteral("MOD"));
    for (int i = rx_.recordCount() - 1; i >= 0; --i) {
        rx_.moveTo(i);
        if (rx_.value(mk).toInt() == Isaretli)
            rx_.deleteRow();
        else
            rx_.setValue(mk, int(Kayitli));
    }
    yeni_ = false;
    bordroNo_ = no;
    rx_.first();
    ozetHesapla();
    return Sonuc::Tamam;
}

// Writes every line in grid order; a marked line is undone before a later line may take its card
// again. The line's CHISLEMID and ISLEMID are set as written; on failure the caller drops the
// transaction and puts the window's copy back.
bool ChequeSlip::satirlariYaz(qint64 no, bool yeniSlip)
{
    const int ck = rx_.fieldIndex(QStringLiteral("CEKID"));
    // The new lines' cards are locked first in one read; a new slip takes their states from it,
    // a stored one reads each again at its line, after any marked line before it was undone.
    QList<qint64> idler;
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (mod(i) == Eklenen)
            idler << rx_.valueAt(i, ck).toLongLong();
    const QHash<qint64, KartHali> kartlar = kartlariOku(baglanti_, tur_.kartTablosu(), idler, true);
    QList<qint64> yeniBacaklar;
    for (int i = 0; i < rx_.recordCount(); ++i) {
        rx_.moveTo(i);
        const qint64 kart = rx_.value(ck).toLongLong();
        bool ok = true;
        switch (mod(i)) {
        case Eklenen: {
            const KartHali h =
                yeniSlip ? kartlar.value(kart) : kartlariOku(baglanti_, tur_.kartTablosu(), {kart}, true).value(kart);
            if (!uygunDurum(h.durum) || !ayniTutar(rx_.value(QStringLiteral("TUTAR")).toDouble(), h.tutar)) {
                uygunsuzSatir_ = i;
                fail(uygunsuzMesaji(cekNo(i)));
                return false;
            }
            ok = satirYaz(no, h.portfoy, yeniBacaklar);
            break;
        }
        case Isaretli: ok = satirGeriAl(); break;
        default: ok = satirDuzelt(no); break;
        }
        if (!ok)
            return false;
    }
    return baglariYaz(yeniBacaklar);
}

// Leg 1 of each new line takes its own ID and its counter leg, and every new leg the creation
// stamp, in one statement per batch of lines instead of one update per line.
bool ChequeSlip::baglariYaz(const QList<qint64>& bacaklar)
{
    const QString damga = core::damgaAtamasi(core::Damga::Olusturma, baglanti_.dialect());
    for (qsizetype i = 0; i < bacaklar.size(); i += 2 * kParti) {
        const QList<qint64> parca = bacaklar.mid(i, 2 * kParti);
        QVariantList karsi, ilkler, hepsi;
        QString durumlar;
        for (qsizetype k = 0; k + 1 < parca.size(); k += 2) {
            karsi << parca.at(k) << parca.at(k + 1);
            ilkler << parca.at(k);
            durumlar += QStringLiteral(" WHEN ? THEN CAST(? AS bigint)");
        }
        hepsi << kullanici_;
        for (qint64 id : parca)
            hepsi << id;
        const int n = int(ilkler.size());
        if (!baglanti_.exec(QStringLiteral("UPDATE carihareket SET ISLEMID=ID, KARSIID=CASE ID") + durumlar +
                                QStringLiteral(" END WHERE ID IN (") + db::placeholders(n) + u')',
                            karsi + ilkler) ||
            !baglanti_.exec(QStringLiteral("UPDATE carihareket SET ") + damga + QStringLiteral(" WHERE ID IN (") +
                                db::placeholders(int(parca.size())) + u')',
                            hepsi))
            return fail(baglanti_.lastError());
    }
    return true;
}

bool ChequeSlip::kartDegistir(qint64 kart)
{
    QString sql = QStringLiteral("UPDATE ") + tur_.kartTablosu() + QStringLiteral(" SET DURUM=?, ODENDIMI=?");
    QVariantList p{tur_.kartDurumu, tur_.kartOdendi ? 1 : 0};
    if (tur_.tevdi)
        sql += QStringLiteral(", PORTFOYID=?"), p << hedef_;
    p << kart;
    if (!baglanti_.exec(sql + QStringLiteral(" WHERE ID=?"), p))
        return fail(baglanti_.lastError());
    return true;
}

// The current row (MOD 0): the card, leg 1 from the card's old portfolio, leg 2 to the target.
bool ChequeSlip::satirYaz(qint64 no, qint64 eskiPortfoy, QList<qint64>& bacaklar)
{
    const qint64 kart = rx_.value(QStringLiteral("CEKID")).toLongLong();
    const double tutar = rx_.value(QStringLiteral("TUTAR")).toDouble();
    if (!kartDegistir(kart))
        return false;
    const QStringList ortak{"TIP", "TARIH", "VADETARIH", "EVRAKNO", "ISLEMTIPI", "ISLEMTIPIA", "ODENDIMI", "ODENDIMIA",
                            "FISNO", tur_.kartKolonu(), "HAROZELKOD", "SIRA", "BORC", "ALACAK",
                            "PORTFOYID", "CHID"};
    const QVariantList degerler{tur_.tip, gunBasi(tarih_), rx_.value(QStringLiteral("VADETARIH")),
                                rx_.value(QStringLiteral("CEKNO")).toString(), tur_.islemTipi, tur_.islemTipiA, 1,
                                QStringLiteral("Evet"), no, kart, harOzelKod_.isNull() ? QStringLiteral("") : harOzelKod_};
    const qint64 bir = baglanti_.insert(QStringLiteral("carihareket"), ortak,
                                        degerler + QVariantList{1, 0.0, tutar, eskiPortfoy, 0});
    if (bir <= 0)
        return fail(baglanti_.lastError());
    const qint64 iki = baglanti_.insert(QStringLiteral("carihareket"), ortak + QStringList{"ISLEMID", "KARSIID"},
                                        degerler + QVariantList{2, tutar, 0.0, tur_.tevdi ? hedef_ : 0,
                                                                tur_.tevdi ? 0 : hedef_, bir, bir});
    if (iki <= 0)
        return fail(baglanti_.lastError());
    bacaklar << bir << iki; // linked with the others after the last line
    rx_.setValue(QStringLiteral("CHISLEMID"), iki);
    rx_.setValue(QStringLiteral("ISLEMID"), bir);
    return true;
}

// The current row (MOD 2): the card's state again, both legs on the slip's date and number, leg 2
// on the target, and the change stamp.
bool ChequeSlip::satirDuzelt(qint64 no)
{
    const qint64 bir = rx_.value(QStringLiteral("ISLEMID")).toLongLong();
    const qint64 iki = rx_.value(QStringLiteral("CHISLEMID")).toLongLong();
    if (!kartDegistir(rx_.value(QStringLiteral("CEKID")).toLongLong()))
        return false;
    const QString hedefKolonu = tur_.tevdi ? QStringLiteral("PORTFOYID") : QStringLiteral("CHID");
    const QString damga = QStringLiteral("UPDATE carihareket SET ") +
                          core::damgaAtamasi(core::Damga::Degisiklik, baglanti_.dialect()) +
                          QStringLiteral(", HAROZELKOD=? WHERE ID IN (?,?)");
    if (!baglanti_.exec(QStringLiteral("UPDATE carihareket SET TARIH=?, FISNO=? WHERE ID=?"), {gunBasi(tarih_), no, bir}) ||
        !baglanti_.exec(QStringLiteral("UPDATE carihareket SET ") + hedefKolonu + QStringLiteral("=?, TARIH=?, FISNO=? WHERE ID=?"),
                        {hedef_, gunBasi(tarih_), no, iki}) ||
        !baglanti_.exec(damga, {kullanici_, harOzelKod_.isNull() ? QStringLiteral("") : harOzelKod_, bir, iki}))
        return fail(baglanti_.lastError());
    return true;
}

// The current row (MOD 1): both legs go and the card takes the state of its latest remaining
// movement, the portfolio of leg 1 in the deposit kinds.
bool ChequeSlip::satirGeriAl()
{
    PaperMovementDelete sil(baglanti_);
    const qint64 bir = rx_.value(QStringLiteral("ISLEMID")).toLongLong();
    // Both callers checked every stored line's legs for a lock in this same transaction
    // (kilitliSatirVar), so the delete does not ask again for each line.
    constexpr bool kilitDenetlendi = true;
    if (!(tur_.senet ? sil.senetHareketiSil(bir, kilitDenetlendi) : sil.cekHareketiSil(bir, kilitDenetlendi)))
        return fail(sil.hata());
    return true;
}

bool ChequeSlip::iptal()
{
    hata_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    kartlariKilitle(false);
    if (sonradanHareketGormus())
        return fail(s("Bordrodaki evraklardan biri veya birkaçı bordronun önceki kaydedilişinden sonra hareket görmüş. "
                      "Bu bordroyu değiştiremezsiniz"));
    if (kilitliSatirVar())
        return fail(s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
    // The legs' locks were read in this same transaction (kilitliSatirVar): the delete does not
    // ask again. Every stored line's transaction goes in one delete.
    QList<qint64> islemler;
    const int ik = rx_.fieldIndex(QStringLiteral("ISLEMID"));
    for (int i = 0; i < rx_.recordCount(); ++i)
        if (mod(i) != Eklenen)
            islemler << rx_.valueAt(i, ik).toLongLong();
    PaperMovementDelete sil(baglanti_);
    if (!sil.hareketleriSil(tur_.senet, islemler))
        return fail(sil.hata());
    if (!t.commit())
        return fail(baglanti_.lastError());
    rx_.clear();
    ozetHesapla();
    return true;
}

} // namespace finance
