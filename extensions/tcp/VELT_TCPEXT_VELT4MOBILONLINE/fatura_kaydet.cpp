// Terminal invoices: the record read whole, the terminal's warehouse and special codes, the
// account movement and header of a new document, and the change and delete flows guarded by
// the ownership check.
#include "fatura_kaydet.h"

#include "evrak_varsayilan.h"
#include "fatura_turu.h"
#include "sahiplik.h"
#include "velt_evrakkayit.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/kayit_verisi.h"

#include "dates/yerel_saat.h"
#include "db/connection.h"

#include <QDateTime>

#include <optional>

namespace mobil {

namespace {

const QString kBulunamadi = QStringLiteral("Fatura bulunamadı!!!!!!!!!!!!!!");
const QString kFaturalastirildi = QStringLiteral("İrsaliye faturalaştırılmış, değiştirilemez!");
const QString kCariHareketYok = QStringLiteral("Faturanın cari hareketi bulunamadı, değiştirilemez!");

QString istekAdi(const FaturaTuru& t)
{
    const QString belge = QString::fromUtf8(t.belgeAdi);
    return t.kod == QLatin1String("PS") ? belge : belge + QStringLiteral(" İsteği");
}

QString islemKelimesi(const QString& islem)
{
    if (islem == u'K')
        return QStringLiteral("Yeni Kayıt");
    return islem == u'D' ? QStringLiteral("Kayıt Düzeltme") : QStringLiteral("Kayıt Silme");
}

// Returns first the warehouse of the record code's order whose value is not 0.
qint64 depoSecimi(const FaturaTuru& t, const db::Dataset& terminal)
{
    const QString kod = QString::fromLatin1(t.kod);
    QStringList sira{QStringLiteral("DEPOID")};
    if (kod == QLatin1String("SIF") || kod == QLatin1String("SII"))
        sira = {QStringLiteral("IADEDEPOID"), QStringLiteral("DEPOID")};
    else if (kod == QLatin1String("AIF") || kod == QLatin1String("AII"))
        sira = {QStringLiteral("ALISIADEDEPOID"), QStringLiteral("IADEDEPOID"), QStringLiteral("DEPOID")};
    for (const QString& sutun : sira)
        if (const qint64 id = terminal.integer(sutun))
            return id;
    return 0;
}

FaturaKaydi kaydi_oku(const tcpext::KayitSatiri& satir, const FaturaTuru& tur)
{
    FaturaKaydi k;
    k.tur = &tur;
    k.terminalId = tcpext::tamsayi_oku(satir.alan(2));
    k.musteriId = tcpext::tamsayi_oku(satir.alan(3));
    k.evrakNo = satir.altAlan(4, 1);
    k.kdvDahil = satir.altAlan(4, 2) == u'1';
    k.ziyaretId = tcpext::tamsayi_veya(satir.altAlan(4, 3));
    k.iskonto1 = ondalik_oku(satir.alan(5));
    k.iskonto2 = ondalik_oku(satir.alan(6));
    k.simdi = dates::yerelSaat(); // its dates and "hh:mm:ss"
    return k;
}

void varsayilanlari_al(FaturaKaydi& k, const tcpext::KayitSatiri& satir, const db::Dataset& terminal)
{
    k.depoId = depoSecimi(*k.tur, terminal);
    k.harOzelKod = ozelkod_secimi(terminal.integer(QStringLiteral("HAROZELKODCALISMASEKLI")),
                                  terminal.text(QStringLiteral("HAROZELKOD")), satir.altAlan(4, 4));
    k.ozelKod = ozelkod_secimi(terminal.integer(QStringLiteral("FATURAOZELKODCALISMASEKLI")),
                               terminal.text(QStringLiteral("FATURAOZELKOD")), satir.altAlan(4, 5));
    k.kullanici = terminal.text(QStringLiteral("KOD"));
}

qint64 cariHareketEkle(db::Connection& c, const FaturaKaydi& k, const HazirKalemler& kalemler)
{
    tcpext::KayitVerisi v(c);
    v.EkleAlanN(QStringLiteral("CHID"), k.musteriId);
    v.EkleAlanA(QStringLiteral("ACIKLAMA"), QString::fromUtf8(k.tur->aciklama));
    v.EkleAlanN(QStringLiteral("ISLEMTIPI"), 1);
    v.EkleAlanA(QStringLiteral("ISLEMTIPIA"), QStringLiteral("Fatura"));
    v.EkleAlanA(QStringLiteral("EVRAKNO"), k.evrakNo);
    v.EkleAlanB(QStringLiteral("ODENDIMI"), false);
    v.EkleAlanA(QStringLiteral("ODENDIMIA"), QStringLiteral("Hayır"));
    v.EkleAlanD(QStringLiteral("VADETARIH"), k.simdi);
    v.EkleAlanD(QStringLiteral("TARIH"), k.simdi);
    v.EkleAlanN(QStringLiteral("TERMINALID"), k.terminalId);
    v.EkleAlanN(QStringLiteral("ZIYARETID"), k.ziyaretId);
    v.EkleAlanA(QStringLiteral("HAROZELKOD"), k.harOzelKod);
    v.EkleAlanA(QStringLiteral("TIP"), QString::fromLatin1(k.tur->tip));
    yeni_cari_toplamlari(v, k, kalemler);
    return v.ekle(QStringLiteral("carihareket"));
}

qint64 baslikEkle(db::Connection& c, const FaturaKaydi& k, const Musteri& m, qint64 cariId, const HazirKalemler& kalemler)
{
    tcpext::KayitVerisi v(c);
    v.EkleAlanN(QStringLiteral("CHID"), k.musteriId);
    v.EkleAlanN(QStringLiteral("DEPOID"), k.depoId);
    v.EkleAlanA(QStringLiteral("FATURANO"), k.evrakNo);
    v.EkleAlanA(QStringLiteral("IRSALIYENO"), k.evrakNo);
    v.EkleAlanA(QStringLiteral("ACIKLAMA"), QString::fromUtf8(k.tur->aciklama));
    for (const char* sutun : {"TARIH", "VADETARIH", "IRSALIYETARIH"})
        v.EkleAlanD(QString::fromLatin1(sutun), k.simdi);
    // A text column in the firm schema, written as the client's invoices write it.
    v.EkleAlanA(QStringLiteral("SAAT"), k.simdi.time().toString(QStringLiteral("hh:mm:ss")));
    v.EkleAlanA(QStringLiteral("CH_CHUNVAN"), m.unvan);
    v.EkleAlanA(QStringLiteral("CH_ADRES"), m.adres);
    v.EkleAlanA(QStringLiteral("CH_VERGIDAIRESI"), m.vergiDairesi);
    v.EkleAlanA(QStringLiteral("CH_VERGINO"), m.vergiNo);
    v.EkleAlanA(QStringLiteral("CH_ILI"), m.il);
    v.EkleAlanA(QStringLiteral("CH_ILCESI"), m.ilce);
    v.EkleAlanB(QStringLiteral("KDVDAHIL"), k.kdvDahil);
    v.EkleAlanB(QStringLiteral("KAPALIFATURA"), false);
    v.EkleAlanB(QStringLiteral("YAZDIRILDI"), false);
    v.EkleAlanN(QStringLiteral("CHISLEMID"), cariId);
    v.EkleAlanF(QStringLiteral("ISKONTO1ORAN"), iskonto_orani(k.iskonto1));
    v.EkleAlanF(QStringLiteral("ISKONTO2ORAN"), iskonto_orani(k.iskonto2));
    v.EkleAlanN(QStringLiteral("ISLEMTIPI"), k.tur->islemTipi);
    v.EkleAlanA(QStringLiteral("ISLEMTIPIA"), QString::fromUtf8(k.tur->islemTipiA));
    v.EkleAlanA(QStringLiteral("HAROZELKOD"), k.harOzelKod);
    v.EkleAlanA(QStringLiteral("OZELKOD"), k.ozelKod);
    v.EkleAlanN(QStringLiteral("TERMINALID"), k.terminalId);
    v.EkleAlanN(QStringLiteral("ZIYARETID"), k.ziyaretId);
    v.EkleAlanN(QStringLiteral("DURUM"), 1);
    v.EkleAlanA(QStringLiteral("DURUMA"), QStringLiteral("Faal"));
    yeni_baslik_toplamlari(v, k, kalemler);
    return v.ekle(QStringLiteral("fatura"));
}

bool satirVar(db::Connection& c, const QString& tablo, qint64 id)
{
    const QVariant n = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID=?").arg(tablo), {id});
    if (!n.isValid())
        throw tcpext::KayitHatasi(c.lastError());
    return n.toLongLong() > 0;
}

// The stored document this terminal may change (for "D", `degisiklik`, also of the record's
// customer, and its lines then take the document's warehouse and day into k): its account
// movement ID; -1 when it may not (logged), nullopt when there is none.
std::optional<qint64> sahipOlunan(db::Connection& c, FaturaKaydi& k, qint64 id, bool degisiklik)
{
    const Sahiplik s = sahiplik_kontrol(c, QStringLiteral("fatura"), id, k.terminalId, QStringLiteral("ISLEMTIPI"),
                                        k.tur->islemTipi);
    if (s == Sahiplik::Yok)
        return std::nullopt;
    if (s == Sahiplik::Degil)
        return -1;
    const db::Dataset row =
        c.query(QStringLiteral("SELECT COALESCE(CHISLEMID,0) AS CHISLEMID, COALESCE(DURUM,0) AS DURUM, "
                               "COALESCE(CHID,0) AS CHID, COALESCE(DEPOID,0) AS DEPOID, TARIH FROM fatura WHERE ID=?"),
                {id});
    if (row.isEmpty())
        throw tcpext::KayitHatasi(c.lastError());
    // The header and its movement keep the customer they were written for; new lines of another
    // one would split the document between two accounts.
    if (degisiklik && !cari_ayni(row.integer(QStringLiteral("CHID")), k.musteriId))
        return -1;
    // The goods of the new lines move in the warehouse and on the day the document names, as its
    // first lines did, whatever the terminal's warehouse and the day are by now.
    if (degisiklik) {
        k.depoId = row.integer(QStringLiteral("DEPOID"));
        if (const QDateTime tarih = row.dateTime(QStringLiteral("TARIH")); tarih.isValid())
            k.simdi = tarih;
    }
    // A waybill the office has merged into an invoice: its lines are the invoice's now, and new
    // ones written under it would count its goods twice.
    if (row.integer(QStringLiteral("DURUM")) == -2) {
        tcpext::eklenti_log(kFaturalastirildi);
        return -1;
    }
    const qint64 cariId = row.integer(QStringLiteral("CHISLEMID"));
    // The change rewrites the movement the invoice names: gone, the new total would reach no account.
    if (degisiklik && k.tur->fatura() && cariId != 0 && !satirVar(c, QStringLiteral("carihareket"), cariId)) {
        tcpext::eklenti_log(kCariHareketYok);
        return -1;
    }
    return cariId;
}

} // namespace

namespace {

// A new document: its account movement, header and the lines built before.
qint64 yeniFaturaYaz(db::Connection& c, const FaturaKaydi& k, const Musteri& musteri, HazirKalemler& kalemler)
{
    const qint64 cariId = k.tur->fatura() ? cariHareketEkle(c, k, kalemler) : 0;
    const qint64 faturaId = baslikEkle(c, k, musteri, cariId, kalemler);
    baslikYazildi(QStringLiteral("fatura"));
    hazir_kalemleri_yaz(c, k, kalemler, faturaId, cariId, true);
    return faturaId;
}

// A change ("D") or deletion ("S") of a stored document, when this terminal owns it.
qint64 faturaDegistir(db::Connection& c, FaturaKaydi& k, const QString& islem, qint64 kayitId)
{
    const std::optional<qint64> cariId = sahipOlunan(c, k, kayitId, islem == u'D');
    if (!cariId) {
        tcpext::eklenti_log(kBulunamadi);
        return islem == u'D' ? -1 : -2;
    }
    if (*cariId < 0)
        return -1;
    calistir(c, QStringLiteral("DELETE FROM stokhareket WHERE FATURAID=?"), {kayitId});
    if (islem == u'D') {
        ambalajlari_oku(c, k);
        fatura_kalemleri_yaz(c, k, kayitId, *cariId, false);
        return kayitId;
    }
    // The movement the document names, never one found by its number.
    if (*cariId != 0)
        calistir(c, QStringLiteral("DELETE FROM carihareket WHERE ID=?"), {*cariId});
    calistir(c, QStringLiteral("DELETE FROM fatura WHERE ID=?"), {kayitId});
    return kayitId;
}

} // namespace

const QStringList& faturaTerminalSutunlari()
{
    static const QStringList sutunlar{
        QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("COALESCE(DEPOID,0) AS DEPOID"),
        QStringLiteral("COALESCE(IADEDEPOID,0) AS IADEDEPOID"), QStringLiteral("COALESCE(ALISIADEDEPOID,0) AS ALISIADEDEPOID"),
        QStringLiteral("HAROZELKOD"), QStringLiteral("FATURAOZELKOD"),
        QStringLiteral("COALESCE(HAROZELKODCALISMASEKLI,0) AS HAROZELKODCALISMASEKLI"),
        QStringLiteral("COALESCE(FATURAOZELKODCALISMASEKLI,0) AS FATURAOZELKODCALISMASEKLI")};
    return sutunlar;
}

// What a new document copies (terminal defaults, customer snapshot, packaging) is read here,
// before the transaction, and its lines are built; a change reads its document inside it,
// where the ownership check is.
KayitYazici fatura_hazirla(db::Connection& c, const tcpext::KayitSatiri& satir)
{
    const FaturaTuru* tur = faturaTuru(satir.komutKodu());
    if (!tur)
        return [](db::Connection&) { return qint64(0); };
    const QString islem = satir.islem();
    const qint64 kayitId = satir.kayitId();
    tcpext::eklenti_log(QStringLiteral("İşlem Tipi : ") + istekAdi(*tur));
    FaturaKaydi k = kaydi_oku(satir, *tur);
    if (islem != u'K' && islem != u'D' && islem != u'S')
        return [](db::Connection&) { return qint64(0); };
    const db::Dataset terminal = terminal_oku(c, k.terminalId, faturaTerminalSutunlari());
    varsayilanlari_al(k, satir, terminal);
    const Musteri musteri = musteri_oku(c, k.musteriId);
    const QString logMetni = kayit_log_metni(
        terminal, QStringLiteral(" [") + QString::fromUtf8(tur->belgeAdi) + QStringLiteral(" (") + islemKelimesi(islem)
                      + QStringLiteral(") :"),
        musteri, k.evrakNo);
    k.kalemler = kalemleri_oku(satir, 7);
    const QString satirSayisi = QStringLiteral("Satır Sayısı :") + QString::number(k.kalemler.size());
    HazirKalemler kalemler;
    if (islem == u'K') {
        ambalajlari_oku(c, k);
        kalemler = kalemleri_hazirla(c, k);
    }
    return [k = std::move(k), kalemler = std::move(kalemler), musteri, islem, kayitId, logMetni,
            satirSayisi](db::Connection& c) mutable {
        const qint64 sonuc =
            islem == u'K' ? yeniFaturaYaz(c, k, musteri, kalemler) : faturaDegistir(c, k, islem, kayitId);
        if (sonuc > 0) {
            tcpext::eklenti_log(logMetni);
            if (islem != u'S')
                tcpext::eklenti_log(satirSayisi);
        }
        return sonuc;
    };
}

} // namespace mobil
