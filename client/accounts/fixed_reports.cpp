// The fixed report launchers over the files under const/: each forms its file name, checks it,
// builds its presets from the card (code and title read through the record writer) and opens it.
#include "accounts/fixed_reports.h"

#include "bind_dbu.h"
#include "bind_rpr.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "rapor_dosyakontrol.h"

#include <QCoreApplication>
#include <QDir>

namespace accounts {
namespace {

QString& programKlasoru()
{
    static QString klasor;
    return klasor;
}

// Checks the file of `isim` and opens it with the presets; nothing opens when it is missing.
void dosyadanAc(const QString& isim, const QStringList* onAyarlar, QWidget* sahip)
{
    const QString dosya = sabitRaporDosyasi(isim);
    if (rapor_dosyakontrol(dosya))
        sabitrapor_ac(dosya, onAyarlar, sahip);
}

// "(<code>) <title>" of the card, empty when it cannot be read.
QString kartMetni(qint64 id)
{
    core::ClientContext* c = core::ClientContext::current();
    if (!c)
        return {};
    try {
        if (!c->data2.chtanimAc(id))
            return {};
        return u'(' + ver_alanstr(c->data2.chtanim, QStringLiteral("CHKOD")) + QStringLiteral(") ") +
               ver_alanstr(c->data2.chtanim, QStringLiteral("CHUNVAN"));
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return {};
    }
}

// The card or account preset, left out for an ID of 0 or less (the report then asks for it).
void kartOnAyari(QStringList& onAyarlar, const QString& ad, qint64 id)
{
    if (id > 0)
        onAyarlar << onAyarSatiri(ad, QString::number(id), kartMetni(id), QStringLiteral("SqlSecimTamsayi"));
}

// A yes/no preset of a choice: 1 "Evet", -1 "Hayır", anything else none.
void secimOnAyari(QStringList& onAyarlar, const QString& ad, int secim)
{
    if (secim == 1)
        onAyarlar << onAyarSatiri(ad, QStringLiteral("1"), QStringLiteral("Evet"), QStringLiteral("EvetHayir"));
    else if (secim == -1)
        onAyarlar << onAyarSatiri(ad, QStringLiteral("0"), QString::fromUtf8("Hayır"), QStringLiteral("EvetHayir"));
}

void cariListesi(const char* isim, qint64 chId, int altHesapSecimi, QWidget* sahip)
{
    QStringList onAyarlar;
    kartOnAyari(onAyarlar, QStringLiteral("SQL_CariID"), chId);
    secimOnAyari(onAyarlar, QStringLiteral("SQL_AltHesaplar"), altHesapSecimi);
    dosyadanAc(QLatin1String(isim), &onAyarlar, sahip);
}

} // namespace

void sabitRaporProgramKlasoruAyarla(const QString& klasor) { programKlasoru() = klasor; }

QString sabitRaporDosyasi(const QString& isim)
{
    QString klasor = programKlasoru();
    if (klasor.isEmpty())
        klasor = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    return klasor + QStringLiteral("const/") + isim + QStringLiteral(".vt");
}

QString onAyarSatiri(const QString& ad, const QString& deger, const QString& gorunen, const QString& tip)
{
    QStringList alanlar{ad, deger, QString(gorunen).replace(u',', u' ')};
    if (!tip.isEmpty())
        alanlar << tip;
    return alanlar.join(u',');
}

void sabitrapor_ac(const QString& dosya, const QStringList* onAyarlar, QWidget* sahip)
{
    const QStringList kopya = onAyarlar ? *onAyarlar : QStringList();
    rpr_raporac_dosyadan_parametreli(dosya, kopya, sahip);
}

void sabitrapor_hatirlatmalar(QWidget* sahip) { dosyadanAc(QStringLiteral("Hatirlatmalar"), nullptr, sahip); }

void sabitrapor_kasatarihdagilim(const QStringList* o, QWidget* s) { dosyadanAc(QStringLiteral("KasaTarihDagilim"), o, s); }
void sabitrapor_siparisdokum(const QStringList* o, QWidget* s) { dosyadanAc(QStringLiteral("SiparisDokum"), o, s); }
void sabitrapor_kasahareketdokum(const QStringList* o, QWidget* s) { dosyadanAc(QStringLiteral("KasaHareketDokum"), o, s); }
void sabitrapor_bankadokumu(const QStringList* o, QWidget* s) { dosyadanAc(QStringLiteral("BankaDokumu"), o, s); }
void sabitrapor_finansmandokumu(const QStringList* o, QWidget* s) { dosyadanAc(QStringLiteral("FinansmanDokumu"), o, s); }
void sabitrapor_carihareketenvanter(const QStringList* o, QWidget* s)
{
    dosyadanAc(QStringLiteral("CariHareketEnvanter"), o, s);
}
void sabitrapor_cariborcalacak(const QStringList* o, QWidget* s) { dosyadanAc(QStringLiteral("CariBorcAlacak"), o, s); }

void sabitrapor_hesapekstre(qint64 kartId, int tur, QWidget* sahip)
{
    static const char* const isimler[] = {"KasaEkstre", "BankaEkstre", "PosEkstre", "KrediKartiEkstre"};
    if (tur < 1 || tur > 4)
        return;
    QStringList onAyarlar;
    kartOnAyari(onAyarlar, QStringLiteral("SQL_KasaID"), kartId);
    dosyadanAc(QLatin1String(isimler[tur - 1]), &onAyarlar, sahip);
}

void sabitrapor_cariekstre(qint64 chId, bool kalemAyrintili, int subeSecimi, int altHesapSecimi, QWidget* sahip)
{
    QStringList onAyarlar;
    kartOnAyari(onAyarlar, QStringLiteral("SQL_CariID"), chId);
    secimOnAyari(onAyarlar, QStringLiteral("SQL_SubeliEkstre"), subeSecimi);
    secimOnAyari(onAyarlar, QStringLiteral("SQL_AltHesaplar"), altHesapSecimi);
    dosyadanAc(kalemAyrintili ? QStringLiteral("CariKalemEkstre") : QStringLiteral("CariEkstre"), &onAyarlar, sahip);
}

void sabitrapor_caricekliste(qint64 chId, int altHesapSecimi, QWidget* sahip)
{
    cariListesi("CariCekListesi", chId, altHesapSecimi, sahip);
}

void sabitrapor_carisenetliste(qint64 chId, int altHesapSecimi, QWidget* sahip)
{
    cariListesi("CariSenetListesi", chId, altHesapSecimi, sahip);
}

void sabitrapor_ziyaretdetay(qint64 chId, bool altHesaplar, QWidget* sahip)
{
    QStringList onAyarlar;
    kartOnAyari(onAyarlar, QStringLiteral("SQL_CariID"), chId);
    secimOnAyari(onAyarlar, QStringLiteral("SQL_AltHesaplar"), altHesaplar ? 1 : -1);
    onAyarlar << onAyarSatiri(QStringLiteral("SQL_CariGrup"), QStringLiteral("0"), QString::fromUtf8("<Tüm Rootlar>"),
                              QStringLiteral("SqlSecimTamsayi"));
    dosyadanAc(QStringLiteral("ZiyaretDetay"), &onAyarlar, sahip);
}

} // namespace accounts
