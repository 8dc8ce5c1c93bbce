// The rights checks over the current login's values; the menu-key table of the main window.
#include "u_yetki.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"

#include "db/dataset.h"
#include "db/dialect.h"

#include <QSet>

namespace core {
namespace {

// Without a current context the value reads "X". The readers of "X" differ: yetki_kisitlamakontrol
// goes on with it, while the flag checks refuse it without a message.
QString deger(const QString& anahtar)
{
    const ClientContext* c = ClientContext::current();
    return c ? c->login().modulYetki(QLatin1String(kTicariModul), anahtar) : QStringLiteral("X");
}

// Without a context this gives "E0", one of the codes onayKodu matches, so the caller refuses
// without a stop box.
QString onayIste(const QString& metin, const QString& anahtar)
{
    ClientContext* c = ClientContext::current();
    return c ? c->login().baskaKullaniciOnayi(metin, QLatin1String(kTicariModul), anahtar) : QStringLiteral("E0");
}

// These three answers end a check silently. Every other answer is read by the caller as a value of
// the same key, by nearly the same rules as the user's own.
bool onayKodu(const QString& cevap)
{
    return cevap == QLatin1String("E0") || cevap == QLatin1String("E1") || cevap == QLatin1String("E2");
}

// Position `p` (from 1) of a rights flag string, read with "000000" appended: only '1' grants.
bool bayrak(const QString& deger, int p)
{
    // The padding keeps the index valid for p from 1 to 6 even when the string is empty or short:
    // "11" at position 3 reads '0'.
    const QString s = deger + QStringLiteral("000000");
    return s.at(p - 1) == u'1';
}

// Text that is empty, not a whole number or beyond the range of int gives `yoksa`, so each caller
// decides what a missing number means: 0 for the day limit, -1 for yetki_modulyetkisayi.
int tamSayi(const QString& s, int yoksa)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok ? n : yoksa;
}

// Indexed by p - 1, so the order must follow the flag positions: view, save, edit, delete, lock,
// unlock.
const char* const kBayrakMetinleri[] = {
    "Seçili Kayıt Tipi için İzleme Yetkiniz Yok",  "Seçili Kayıt Tipi için Kaydetme Yetkiniz Yok",
    "Seçili Kayıt Tipi için Düzeltme Yetkiniz Yok", "Seçili Kayıt Tipi için Silme Yetkiniz Yok",
    "Seçili Kayıt Tipi için Kilitleme Yetkiniz Yok", "Seçili Kayıt Tipi için Kilit Açma Yetkiniz Yok"};

// The flag check with approval, position p of key K.
bool bayrakKontrol(const QString& anahtar, int p)
{
    const QString v = deger(anahtar);
    // "X" ends here, before another user is asked, so approval can only replace a flag string that
    // lacks this position.
    if (v == QLatin1String("X"))
        return false;
    if (bayrak(v, p))
        return true;
    QString cevap = onayIste(QString::fromUtf8(kBayrakMetinleri[p - 1]), anahtar);
    if (onayKodu(cevap))
        return false;
    if (cevap == QLatin1String("X"))
        cevap = QStringLiteral("000000");
    // The answer is a flag string too, tested at the same position. With p = 3, an own value of
    // "110000" leads to the request, and an answer of "111000" grants while "110000" ends at the
    // stop box.
    if (bayrak(cevap, p))
        return true;
    scm_mesaj_kritikdur(QStringLiteral("Seçili İşlem Tipi için Yetkili Değilsiniz"));
    return false;
}

QString har(const QString& kod) { return QStringLiteral("HAR_") + kod; }

// Areas whose level is 2 instead of 5 under "W" and instead of 7 under "K" in yetki_seviye.
const QStringList kDonusumAnahtarlari{QStringLiteral("YETKIIRSALIYEDENFATURALASTIR"),
                                      QStringLiteral("YETKISIPARISTENIRSALIYELESTIR"),
                                      QStringLiteral("YETKISIPARISTENFATURALASTIR"),
                                      QStringLiteral("YETKISIPARISONAYLAMA")};

QString yetkiMetni()
{
    const ClientContext* c = ClientContext::current();
    return c ? c->login().yetki() : QString();
}

// A rights text that is exactly one of these letters holds no positions to read; it sets the level
// of every area at once.
bool sabitYetki(const QString& t)
{
    return t == QLatin1String("W") || t == QLatin1String("R") || t == QLatin1String("K");
}

} // namespace

// Reads the user's own value first and asks another user only when it is neither "X", "1" nor "2".
// The answer then passes through the same three values, so an approving user whose value is "2"
// still brings up the question.
bool yetki_kisitlamakontrol(const QString& anahtar)
{
    const QString v = deger(anahtar);
    if (v == QLatin1String("X") || v == QLatin1String("1"))
        return true;
    const QString soru = QStringLiteral("Yetki Kodu:") + anahtar + QStringLiteral(" için yetkilisiniz. Devam edilsin mi?");
    // Declining the question refuses the action; no approval is requested afterwards.
    if (v == QLatin1String("2"))
        return scm_onay(soru);
    const QString yetkisiz = QStringLiteral("Yetki Kodu:") + anahtar + QStringLiteral(" İçin Yetkili Değilsiniz");
    const QString cevap = onayIste(yetkisiz, anahtar);
    if (onayKodu(cevap))
        return false;
    if (cevap == QLatin1String("X") || cevap == QLatin1String("1"))
        return true;
    if (cevap == QLatin1String("2"))
        return scm_onay(soru);
    scm_mesaj_kritikdur(yetkisiz);
    return false;
}

bool yetki_kartizleme(const QString& k) { return bayrakKontrol(k, 1); }
bool yetki_kartkaydetme(const QString& k) { return bayrakKontrol(k, 2); }
bool yetki_kartduzeltme(const QString& k) { return bayrakKontrol(k, 3); }
bool yetki_kartsilme(const QString& k) { return bayrakKontrol(k, 4); }
bool yetki_harizleme(const QString& kod) { return bayrakKontrol(har(kod), 1); }
bool yetki_harkaydetme(const QString& kod) { return bayrakKontrol(har(kod), 2); }
bool yetki_harduzeltme(const QString& kod) { return bayrakKontrol(har(kod), 3); }
bool yetki_harsilme(const QString& kod) { return bayrakKontrol(har(kod), 4); }
bool yetki_harkilitleme(const QString& kod) { return bayrakKontrol(har(kod), 5); }
bool yetki_harkilitacma(const QString& kod) { return bayrakKontrol(har(kod), 6); }
// Goes through yetki_bayrakvarmi instead of bayrakKontrol, so asking about a lock right opens no
// window.
bool yetki_harkilitlemevarmi(const QString& kod) { return yetki_bayrakvarmi(har(kod), 5); }
bool yetki_harkilitacmavarmi(const QString& kod) { return yetki_bayrakvarmi(har(kod), 6); }

bool yetki_bayrakvarmi(const QString& anahtar, int konum)
{
    const QString v = deger(anahtar);
    // The range test must come before bayrak, which indexes the string with konum - 1 and has no
    // check of its own.
    return konum >= 1 && konum <= 6 && v != QLatin1String("X") && bayrak(v, konum);
}

bool yetki_surelikontrol(const QDateTime& hareketTarihi, const QDateTime& sunucuZamani)
{
    const int gun = tamSayi(deger(QStringLiteral("SURELIYETKIGUN")), 0);
    // Zero means no limit, and a missing or non-numeric value, "X" included, counts as zero.
    if (gun == 0)
        return true;
    // The age keeps its fraction: a movement 36 hours old is 1.5 days, inside a limit of 2 but
    // outside a limit of 1. A movement later than the server's time has a negative age and passes
    // any positive limit.
    const double yas = hareketTarihi.msecsTo(sunucuZamani) / 86400000.0;
    if (yas <= gun)
        return true;
    const QString metin = QStringLiteral("İzin Yetki Süreniz Seçili Hareket İçin Yeterli Değil");
    const QString cevap = onayIste(metin, QStringLiteral("SURELIYETKIGUN"));
    if (onayKodu(cevap))
        return false;
    // The answer is a number of days, read like the user's own limit: zero or no number lifts the
    // limit, otherwise the age must fit the approved days.
    const int onaylanan = tamSayi(cevap, 0);
    if (onaylanan == 0 || yas <= onaylanan)
        return true;
    scm_mesaj_kritikdur(metin);
    return false;
}

bool yetki_surelikontrol(const QDateTime& hareketTarihi)
{
    // Users without a limit return here, which spares them the query for the server's time.
    if (tamSayi(deger(QStringLiteral("SURELIYETKIGUN")), 0) == 0)
        return true;
    const ClientContext* c = ClientContext::current();
    if (!c)
        return false;
    // A failed read is shown by the SQL error window of VELT_DBU and grants nothing.
    std::unique_ptr<db::Dataset> q;
    // The time comes from the database through the dialect's own expression, so the clock of the
    // client's computer plays no part in the age.
    if (!dbu_sqlkisakodsorgugetir(q, QStringLiteral("SELECT ") + c->data.FirmaConnection.dialect().now() +
                                         QStringLiteral(" as TARIH")) || q->eof())
        return false;
    const QDateTime sunucu = ver_alantarihsaat(*q, QStringLiteral("TARIH"));
    // Releases the dataset before the check below, which may wait on an approval or a stop box.
    q.reset();
    // An invalid time must be refused here: msecsTo gives 0 for it, which would pass as an age of
    // zero days.
    return sunucu.isValid() && yetki_surelikontrol(hareketTarihi, sunucu);
}

bool yetki_modulyetkivarmi(const QString& anahtar) { return deger(anahtar) == QLatin1String("1"); }

int yetki_modulyetkisayi(const QString& anahtar) { return tamSayi(deger(anahtar), -1); }

bool yetki_smkontrol(int merkez)
{
    const ClientContext* c = ClientContext::current();
    if (!c)
        return false;
    const LoginValues& l = c->login();
    // A zero on either login value lifts the restriction. Otherwise only the login's own centre
    // passes: with centre 3, a record of centre 3 is accepted and one of centre 0 or 5 refused.
    return l.merkezCalismaSekli() == 0 || l.sorumlulukMerkezi() == 0 || merkez == l.sorumlulukMerkezi();
}

// The index of a key fixes its position in the rights text, so inserting or moving an entry shifts
// the level read for every area after it.
const QStringList& yetki_alanlari()
{
    static const QStringList alanlar{
        QStringLiteral("YETKISTOKTANIM"), QStringLiteral("YETKIDEPOTANIM"), QStringLiteral("YETKICARITANIM"),
        QStringLiteral("YETKIBANKAHESAPTANIM"), QStringLiteral("YETKIKASATANIM"), QStringLiteral("YETKIPOSTANIM"),
        QStringLiteral("YETKIKREDIKARTITANIM"), QStringLiteral("YETKIPORTFOYTANIM"),
        QStringLiteral("YETKIGELIRGIDERTANIM"), QStringLiteral("YETKIFIYATLISTETANIM"),
        QStringLiteral("YETKICARIHAREKET"), QStringLiteral("YETKIFATURA"), QStringLiteral("YETKIIRSALIYE"),
        QStringLiteral("YETKIIRSALIYEDENFATURALASTIR"), QStringLiteral("YETKISIPARIS"),
        QStringLiteral("YETKISIPARISTENIRSALIYELESTIR"), QStringLiteral("YETKISIPARISTENFATURALASTIR"),
        QStringLiteral("YETKIDEPOHAREKET"), QStringLiteral("YETKIGRUPTANIM"), QStringLiteral("YETKISIPARISONAYLAMA"),
        QStringLiteral("YETKIRECETETANIM"), QStringLiteral("YETKIKAMPANYATANIM")};
    return alanlar;
}

const QStringList& yetki_kartanahtarlari()
{
    static const QStringList anahtarlar{
        QStringLiteral("STOKTANIM"), QStringLiteral("DEPOTANIM"), QStringLiteral("CARITANIM"),
        QStringLiteral("KASATANIM"), QStringLiteral("BANKAHESAPTANIM"), QStringLiteral("POSTANIM"),
        QStringLiteral("KREDIKARTITANIM"), QStringLiteral("GELIRGIDERTANIM"), QStringLiteral("PORTFOYTANIM"),
        QStringLiteral("FIYATLISTETANIM"), QStringLiteral("GRUPTANIM"), QStringLiteral("RECETETANIM"),
        QStringLiteral("KAMPANYATANIM"), QStringLiteral("BARKODSABLONTANIM")};
    return anahtarlar;
}

// The single-letter texts are decided first, without looking the area up; any other text is read
// one digit per area. Whatever cannot be read falls to level 1, the same as "R".
int yetki_seviye(const QString& alan)
{
    const QString t = yetkiMetni();
    const bool donusum = kDonusumAnahtarlari.contains(alan);
    if (t == QLatin1String("W"))
        return donusum ? 2 : 5;
    if (t == QLatin1String("R"))
        return 1;
    if (t == QLatin1String("K"))
        return donusum ? 2 : 7;
    const int i = yetki_alanlari().indexOf(alan);
    // For YETKICARITANIM i is 2, so konum is 101, the 102nd character.
    const int konum = 99 + i; // position 100 + i, counted from 1
    // These tests run in order: an unknown key or a text too short for the area must be caught
    // before at() is reached.
    if (i < 0 || konum >= t.size() || !t.at(konum).isDigit())
        return 1;
    const int seviye = t.at(konum).digitValue();
    // The digits 0, 8 and 9 lie outside the levels and count as 1.
    return seviye < 1 || seviye > 7 ? 1 : seviye;
}

bool yetki_sadecebugun()
{
    const QString t = yetkiMetni();
    return !sabitYetki(t) && t.startsWith(u'2');
}

// Built once, on the first call. The row order matters: yetki_acilirdugmeler picks its items by
// row number, so a row added or removed here needs the ranges there adjusted.
const QList<MenuKomutu>& yetki_menukomutlari()
{
    static const QList<MenuKomutu> tablo = [] {
        QList<MenuKomutu> t;
        // Pairs the two lists by position, so each call must pass at least as many captions as
        // keys.
        const auto ekle = [&t](const char* anahtarlar, const char* basliklar) {
            const QStringList a = QString::fromUtf8(anahtarlar).split(u'|');
            const QStringList b = QString::fromUtf8(basliklar).split(u'|');
            for (int i = 0; i < a.size(); ++i)
                t.append({a.at(i), b.at(i)});
        };
        ekle("M_FINANSMAN", "Finansman");
        ekle("M_KARTDETAY_CARI|M_KARTDETAY_KASA|M_KARTDETAY_BANKA|M_KARTDETAY_POS|M_KARTDETAY_KREDIKARTI",
             "Cari Kart Detayı|Kasa Kartı Detayı|Banka Hesap Kartı Detayı|Pos Detayı|Kredi Kartı Detayı");
        ekle("M_CARIKODUNVAN|M_STOKKODUNVAN", "Cari Kod Ünvan Tablosu|Stok Kod Ünvan Tablosu");
        ekle("M_FATURA_SATIS|M_FATURA_ALIS|M_FATURA_ALISIADE|M_FATURA_SATISIADE|M_FATURA_GELIR|M_FATURA_GIDER|"
             "M_FATURA_ALISFIYATFARKI|M_FATURA_SATISFIYATFARKI",
             "Satış Faturası|Alış Faturası|Alış İade Faturası|Satış İade Faturası|Gelir Faturası|Gider Faturası|"
             "Alış (Kesilen) Fiyat Farkı Faturası|Satış (Alınan) Fiyat Farkı Faturası");
        ekle("M_FATURALISTESI|M_TOPLUIRSALIYEFATURALASTIRMA", "Fatura Listesi|İrsaliye Birleştirerek Faturalaştırma");
        ekle("M_IRSALIYE_ALIS|M_IRSALIYE_SATIS|M_IRSALIYE_ALISIADE|M_IRSALIYE_SATISIADE",
             "Alış İrsaliye|Satış İrsaliye|Alış İade İrsaliye|Satış İade İrsaliye");
        ekle("M_DH_DEPOHAREKET|M_DH_DEPOGIRIS|M_DH_DEPOCIKIS|M_DH_FIYATLIDEPOHAREKET|M_DH_FIYATLIDEPOGIRIS|"
             "M_DH_FIYATLIDEPOCIKIS|M_DH_DEPODUZELTMEFISI|M_DH_DEPOIRSALIYEYAZDIR|M_DH_DEPOHAREKETLISTE",
             "Depolar Arası Hareket|Depo Girişi|Depo Çıkışı|Fiyatlı Depolar Arası Hareket|Fiyatlı Depo Girişi|"
             "Fiyatlı Depo Çıkışı|Depo Sayım / Düzeltme Fişi|Depo İrsaliyesi|Depo Hareket Fiş Listesi");
        ekle("M_SIPARIS_ALIS|M_SIPARIS_SATIS|M_SIPARISLISTESI", "Alış Siparişi|Satış Siparişi|Sipariş Listesi");
        ekle("M_BASITIMALAT|M_FIYATKONTROL|M_EKLENTILER|M_RAPORLAMA|M_HATIRLATMALAR",
             "İmalat|Fiyat Kontrol|Eklentiler|Raporlama|Hatırlatmalar");
        ekle("M_STOKTANIM|M_DEPOTANIM|M_CARITANIM|M_BANKAHESAPTANIM|M_KREDIKARTITANIM|M_POSTANIM|M_KASATANIM|"
             "M_PORTFOYTANIM|M_GELIRGIDERTANIM|M_BANKATANIM|M_FIYATLISTETANIM|M_AYARLAR|M_GRUPTANIM",
             "Stok|Depo|Cari Kart|Banka H.|Kredi K.|Pos|Kasa|Portföy|Gel/Gid.K.|Banka|Fiyat L.|Ayarlar|Grup");
        return t;
    }();
    return tablo;
}

const QList<AcilirDugme>& yetki_acilirdugmeler()
{
    static const QList<AcilirDugme> dugmeler = [] {
        const QList<MenuKomutu>& k = yetki_menukomutlari();
        // Copies the captions of `adet` rows starting at row `ilk`, counted from 0: (31, 3) takes
        // rows 31 to 33.
        const auto basliklar = [&k](int ilk, int adet) {
            QStringList s;
            for (int i = ilk; i < ilk + adet; ++i)
                s << k.at(i).baslik;
            return s;
        };
        // Rows of the command table: 1-7 card details and code/title tables, 8-17 the invoice
        // items, 18-21 the waybills, 22-30 the warehouse items, 31-33 the orders.
        return QList<AcilirDugme>{{QStringLiteral("Kart Detay"), basliklar(1, 7)},
                                  {QStringLiteral("Fatura"), basliklar(8, 10)},
                                  {QStringLiteral("İrsaliye"), basliklar(18, 4)},
                                  {QStringLiteral("Depo Yük."), basliklar(22, 9)},
                                  {QStringLiteral("Sipariş"), basliklar(31, 3)}};
    }();
    return dugmeler;
}

// The commands go first because the buttons depend on their result: `gorunen` must hold every
// visible caption before a button is decided. If M_SIPARISLISTESI is the only order key with value
// "1", the Sipariş button still shows.
void yetki_menuleriayarla(const MenuUygula& uygula)
{
    QSet<QString> gorunen;
    for (const MenuKomutu& k : yetki_menukomutlari()) {
        const bool g = yetki_modulyetkivarmi(k.anahtar);
        if (g)
            gorunen.insert(k.baslik);
        uygula(k.baslik, g);
    }
    for (const AcilirDugme& d : yetki_acilirdugmeler()) {
        bool g = false;
        for (const QString& o : d.ogeler)
            g = g || gorunen.contains(o);
        uygula(d.baslik, g);
    }
}

} // namespace core
