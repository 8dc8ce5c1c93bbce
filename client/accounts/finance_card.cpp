// The finance kinds' table and the finance card record.
#include "accounts/finance_card.h"

#include "accounts/account_kinds.h"

#include "u_sec_cari.h"

#include "db/connection.h"

namespace accounts {
namespace {

using core::AlanTuru;
using core::KartAlani;

QString s(const char* t) { return QString::fromUtf8(t); }

// The kind text and the right key of the account kinds' table.
QString tip(HesapTuru tur) { return hesapTipiMetni(tur); }
QString anahtar(HesapTuru tur) { return QLatin1String(kHesapTipleri[int(tur)].yetkiAnahtari); }

QList<KartAlani> ortakKolonlar()
{
    return {{QStringLiteral("CHKOD"), AlanTuru::Metin},          {QStringLiteral("CHUNVAN"), AlanTuru::Metin},
            {QStringLiteral("AKTIF"), AlanTuru::Mantik},         {QStringLiteral("CHADRESFATURA"), AlanTuru::Metin},
            {QStringLiteral("MUSTERIMUHKODU"), AlanTuru::Metin}, {QStringLiteral("SATICIMUHKODU"), AlanTuru::Metin}};
}

// The columns of a kind with a bank: bank, account number, contact person and telephone.
QList<KartAlani> bankaliKolonlar(QList<KartAlani> ek)
{
    QList<KartAlani> k = ortakKolonlar();
    k << KartAlani{QStringLiteral("BANKAID"), AlanTuru::Tamsayi} << KartAlani{QStringLiteral("CHADRESIS"), AlanTuru::Metin}
      << KartAlani{QStringLiteral("CHADRESEV"), AlanTuru::Metin} << KartAlani{QStringLiteral("WEB"), AlanTuru::Metin};
    return k + ek;
}

FinansKontrolu kontrol(const char* kolon, const char* mesaj, UyariBicimi b, bool komisyonlu = false)
{
    return {QLatin1String(kolon), s(mesaj), b, komisyonlu};
}

// "SELECT ID from " + the table and column + "=", with the in-use message naming the card.
QPair<QString, QString> baglanti(const char* tabloKolon, const char* yer)
{
    return {QStringLiteral("SELECT ID from ") + QLatin1String(tabloKolon) + u'=', baglantidaMetni(s(yer))};
}

QList<FinansKartTanimi> tanimlar()
{
    const auto sureli = UyariBicimi::Sureli;
    const auto kritik = UyariBicimi::Kritik;
    FinansKartTanimi banka{FinansTuru::BankaHesabi, s("Banka Hesaplarım"), tip(HesapTuru::BankaHesabi),
                           anahtar(HesapTuru::BankaHesabi), &sec_bankahesabi, QStringLiteral("bankahesaptanim"),
                           bankaliKolonlar({{QStringLiteral("IBAN"), AlanTuru::Metin}}),
                           {kontrol("BANKAID", "Banka seçmelisiniz", sureli),
                            kontrol("CHKOD", "Hesap kodu belirtmelisiniz", sureli),
                            kontrol("CHUNVAN", "Hesap ismi belirtmelisiniz", sureli)},
                           true, s("Yeni Banka Hesap Kartı"), s("Banka Hesap Kartı"), s("Banka Hesap Kartı Kaydedildi"),
                           s("Banka Hesap Kartı Tanımı Güncellendi"), s("Banka Hesap Kartı silinecek! Emin misiniz?"),
                           s("Banka Hesap Kartı Silindi"),
                           kullanimdaMetni(s("Seçili banka hesap kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile "
                                             "çalışmak istemiyorsanız ")),
                           s("Hesap Kodu"), s("Hesap İsmi"), s("Şube"), s("Enter/Kodu Bul|F2/Listeden Seç")};
    FinansKartTanimi kredi{FinansTuru::KrediKarti, s("Kredi Kartı Hesaplarım"), tip(HesapTuru::KrediKarti),
                           anahtar(HesapTuru::KrediKarti), &sec_kredikarti, QStringLiteral("kredikartitanim"),
                           bankaliKolonlar({{QStringLiteral("KREDIKARTILIMIT"), AlanTuru::Ondalik},
                                            {QStringLiteral("HESAPKESIM"), AlanTuru::Tamsayi},
                                            {QStringLiteral("SONODEME"), AlanTuru::Tamsayi}}),
                           {kontrol("CHKOD", "Hesap kodu belirtmelisiniz", kritik),
                            kontrol("CHUNVAN", "Hesap ismi belirtmelisiniz", kritik),
                            kontrol("BANKAID", "Kredi kartının bağlı olduğu bankayı seçmelisiniz", kritik)},
                           false, s("Yeni Kredi Kartı"), s("Kredi Kartı"), s("Kredi Kartı Hesabı Kaydedildi"),
                           s("Kredi Kartı Tanımı Güncellendi"), s("Kredi Kartı Hesabı silinecek! Emin misiniz?"),
                           s("Kredi Kartı Hesabı Silindi"),
                           kullanimdaMetni(s("Seçili Kredi Kartı Hesabı hareket görmüş. Kartı Silemezsiniz. Bu kart ile "
                                             "çalışmak istemiyorsanız ")),
                           s("Hesap Kodu"), s("Kredi Kartı Açıklaması"), s("Şube"), s("Enter/Kodu Bul|F2/Kart Seç")};
    FinansKartTanimi pos{FinansTuru::Pos, s("Pos Banka Hesapları"), tip(HesapTuru::PosHesabi), anahtar(HesapTuru::PosHesabi), &sec_pos,
                         QStringLiteral("postanim"),
                         bankaliKolonlar({{QStringLiteral("POSTIPI"), AlanTuru::Metin},
                                          {QStringLiteral("POSKOMISYONVADE"), AlanTuru::Ondalik},
                                          {QStringLiteral("POSAKTIFHESAPID"), AlanTuru::Tamsayi},
                                          {QStringLiteral("POSKOMISYONHESAPID"), AlanTuru::Tamsayi}}),
                         {kontrol("CHKOD", "Hesap Kodu Belirtmelisiniz", kritik),
                          kontrol("CHUNVAN", "Hesap İsmi Belirtmelisiniz", kritik),
                          kontrol("BANKAID", "Pos cihazı için bağlı olduğu bankayı seçmelisiniz", kritik),
                          kontrol("POSAKTIFHESAPID", "Pos cihazı için aktif hesap seçmelisiniz", kritik),
                          kontrol("POSKOMISYONHESAPID", "Komisyonlu çalışan hesap için pos komisyon hesabı seçmelisiniz",
                                  kritik, true)},
                         true, s("Yeni Pos Hesap Kartı"), s("Pos Hesap Kartı"), s("Pos Hesap Kartı Kaydedildi"),
                         s("Pos Hesap Kartı Tanımı Güncellendi"), s("Pos Hesap Kartı silinecek! Emin misiniz?"),
                         s("Pos Hesap Kartı Silindi"),
                         kullanimdaMetni(s("Seçili pos hesap kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile "
                                           "çalışmak istemiyorsanız ")),
                         s("Hesap Kodu"), s("Pos Hesap Açıklaması"), s("Şube"), s("Enter/Kodu Bul|F2/Kart Seç")};
    // The cash desk's existing caption begins with "Yeni" as well: the system's own text.
    FinansKartTanimi kasa{FinansTuru::Kasa, s("Banka Hesaplarım"), tip(HesapTuru::Kasa), anahtar(HesapTuru::Kasa), &sec_kasa,
                          QStringLiteral("kasatanim"), ortakKolonlar(),
                          {kontrol("CHKOD", "Kasa kodu belirtmelisiniz", sureli),
                           kontrol("CHUNVAN", "Kasa ismi belirtmelisiniz", sureli)},
                          true, s("Yeni Nakit Kasa Kartı"), s("Yeni Nakit Kasa Kartı"), s("Nakit Kasa Kartı Kaydedildi"),
                          s("Nakit Kasa Kartı Tanımı Güncellendi"), s("Nakit Kasa Kartı silinecek! Emin misiniz?"),
                          s("Kasa Kartı Silindi"),
                          kullanimdaMetni(s("Seçili nakit kasa kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile "
                                            "çalışmak istemiyorsanız ")),
                          s("Kasa Kodu"), s("Kasa İsmi"), s("Açıklama"), QString()};
    banka.baglantilar = {baglanti("chtanim where POSAKTIFHESAPID", "bir pos hesap kartında"),
                         baglanti("chtanim where POSKOMISYONHESAPID", "bir pos hesap kartında"),
                         baglanti("portfoytanim where BANKAHESAPID", "bir portföy kartında")};
    pos.baglantilar = {baglanti("terminal where POSID", "bir terminal kartında"),
                       baglanti("perakendeprofilpos where POSID", "bir perakende profilinde")};
    kasa.baglantilar = {baglanti("terminal where NAKITKASAID", "bir terminal kartında"),
                        baglanti("perakendeprofil where KASAID", "bir perakende profilinde")};
    return {banka, kredi, pos, kasa};
}

bool dolu(const QVariant& v)
{
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::QString)
        return !v.toString().trimmed().isEmpty();
    return v.toLongLong() > 0;
}

} // namespace

const FinansKartTanimi& finansKartTanimi(FinansTuru tur)
{
    static const QList<FinansKartTanimi> t = tanimlar();
    return t[int(tur)];
}

bool kolonVar(const FinansKartTanimi& t, const QString& kolon)
{
    for (const KartAlani& a : t.kolonlar)
        if (a.kolon == kolon)
            return true;
    return false;
}

QString kayitOnayMetni() { return s("Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"); }

QString kullanimdaMetni(const QString& basi) { return basi + QStringLiteral("\"Pasif\"") + s(" seçeneğini işaretleyin"); }

QString baglantidaMetni(const QString& yer)
{
    return kullanimdaMetni(s("Seçili kart ") + yer + s(" kullanılıyor. Kartı Silemezsiniz. Bu kart ile çalışmak istemiyorsanız "));
}

int gunSirasi(const QVariant& deger)
{
    const int gun = deger.isNull() ? 0 : deger.toInt();
    return gun >= 1 && gun <= 31 ? gun - 1 : -1;
}

int gunDegeri(int sira) { return sira >= 0 && sira <= 30 ? sira + 1 : 0; }

QString posTipi(int calismaSekli) { return calismaSekli == 1 ? QStringLiteral("Vadeli") : QStringLiteral("Komisyonlu"); }

int posCalismaSekli(const QString& tip) { return tip == QLatin1String("Vadeli") ? 1 : 0; }

QString oranEtiketi(int calismaSekli) { return calismaSekli == 1 ? s("Vade(gün)") : QStringLiteral("Komisyon(%)"); }

FinanceCard::FinanceCard(db::Connection& connection, FinansTuru tur)
    : CardRecord(connection, QStringLiteral("chtanim"), 101), tanim_(finansKartTanimi(tur))
{
    setLogIslemIcinde(true); // an update and its log row are one transaction
    for (const KartAlani& a : tanim_.kolonlar)
        alanEkle(a.kolon, a.tur);
    alanEkle(QStringLiteral("CHMUSTERITIP"), AlanTuru::Metin);
}

const FinansKontrolu* FinanceCard::eksik(const QVariantMap& degerler) const
{
    const bool komisyonlu = posCalismaSekli(degerler.value(QStringLiteral("POSTIPI")).toString()) == 0;
    for (const FinansKontrolu& k : tanim_.kontroller) {
        if (k.yalnizKomisyonlu && !komisyonlu)
            continue;
        if (!dolu(degerler.value(k.kolon)))
            return &k;
    }
    return nullptr;
}

// The kind text always, one accounting code in both columns, and for the POS card the stored
// working mode with no commission account in mode "Vadeli".
void FinanceCard::ekDegerler(QVariantMap& yazilacak, bool)
{
    yazilacak.insert(QStringLiteral("CHMUSTERITIP"), tanim_.cariTip);
    yazilacak.insert(QStringLiteral("SATICIMUHKODU"), yazilacak.value(QStringLiteral("MUSTERIMUHKODU")));
    if (tanim_.tur == FinansTuru::Pos) {
        const int sekil = posCalismaSekli(yazilacak.value(QStringLiteral("POSTIPI")).toString());
        yazilacak.insert(QStringLiteral("POSTIPI"), posTipi(sekil));
        if (sekil == 1)
            yazilacak.insert(QStringLiteral("POSKOMISYONHESAPID"), 0);
    }
}

QString kullanimVarsa(db::Connection& c, const QStringList& sorgular, qint64 id, const QString& mesaj)
{
    for (const QString& sql : sorgular) {
        db::Dataset d;
        if (!c.query(sql + QStringLiteral("? LIMIT 1"), d, {id}))
            return c.lastError();
        if (!d.isEmpty())
            return mesaj;
    }
    return {};
}

QString FinanceCard::hareketKontrol()
{
    QString kullanim = kullanimVarsa(connection(), {QStringLiteral("SELECT ID from carihareket where CHID=")}, id(),
                                     tanim_.kullanimda);
    for (const auto& [sorgu, mesaj] : tanim_.baglantilar)
        if (kullanim.isEmpty())
            kullanim = kullanimVarsa(connection(), {sorgu}, id(), mesaj);
    return kullanim;
}

} // namespace accounts
