// Each wrapper hands UTF-8 to the export and copies a returned text at once, since a library's
// buffer lasts only until its next call; lists the libraries return are the caller's to free.
#include "frame/kutuphane_sarmalayicilari.h"

#include "dbu/velt_dbu.h"
#include "rpr/velt_rpr.h"
#include "scm/velt_scm.h"
#include "scm/velt_scm_secim.h"

#include <QDate>
#include <QTime>

#include <memory>

namespace appframe::kutuphaneler {
namespace {
// Gives plug-ins Qt-typed functions over the C exports of the SCM, DBU and RPR libraries, turning
// flags into 1 or 0 and most yes/no answers into bool. The wrappers keep no state between calls,
// so whatever one call prepares for another, as ayar_sec does for sec and sec_sonuc, is held by
// the library. Window and connection go in first, through baglan or pencereVer. Null texts and
// lists from a library come back as empty Qt values.
QString kopya(const char* t) { return t ? QString::fromUtf8(t) : QString(); }
// The result is a temporary: `u8(x).constData()` is valid inside the call it is written in, but a
// pointer stored from it would dangle on the next statement.
QByteArray u8(const QString& t) { return t.toUtf8(); }
} // namespace

void pencereVer(QWidget* pencere)
{
    // RPR is left out here; it gets its window only from baglan with `rapor` true.
    VELT_SCM_handle(pencere);
    VELT_DBU_handle(pencere);
}

void baglan(QWidget* pencere, db::Connection* baglanti, bool rapor)
{
    pencereVer(pencere);
    VELT_SCM_ayar_adoconn(baglanti);
    VELT_DBU_ayar_adoconn(baglanti);
    // A plug-in that uses the rpr_ functions passes true, since nothing else in these wrappers
    // gives RPR a connection.
    if (rapor) {
        VELT_RPR_handle(pencere);
        VELT_RPR_ayar_adoconn(baglanti);
    }
}

void mesaj_kritikdur(const QString& metin)
{
    // Set before each message, so that its look does not depend on the value an earlier wrapper
    // passed: true for the critical messages, false for the plain ones and for sec.
    VELT_SCM_ayar_transparanformgoster(true);
    VELT_SCM_mesaj_kritikdur(u8(metin).constData());
}

void mesaj_tamam(const QString& metin)
{
    VELT_SCM_ayar_transparanformgoster(false);
    VELT_SCM_mesaj_tamam(u8(metin).constData());
}

bool onay(const QString& metin) { return VELT_SCM_onay(u8(metin).constData()) != 0; }

void ayar_sec(const QString& oncekiSonuc, const QString& arama, bool otomatik)
{
    // The second argument is fixed to an empty text; callers of this wrapper cannot set it.
    VELT_SCM_ayar_sec(u8(oncekiSonuc).constData(), "", u8(arama).constData(), otomatik ? 1 : 0);
}

bool sec(const QStringList& tanim)
{
    VELT_SCM_ayar_transparanformgoster(false);
    VELT_SCM_sec(&tanim);
    // The outcome comes from a separate export, so it has to be read after the selection has run.
    // The chosen text is then fetched with sec_sonuc.
    return VELT_SCM_ver_sec_islemsonu() != 0;
}

QString sec_sonuc() { return kopya(VELT_SCM_ver_sec_sonuc()); }

QString coklusecim(const QStringList& ogeler, const QString& onAyar)
{
    return kopya(VELT_SCM_coklusecim(&ogeler, u8(onAyar).constData()));
}
bool metinsecim(const QString& baslik, const QString& metin)
{
    // Answers only whether the export returned non-zero; the text itself is fetched afterwards
    // with metinsecim_sonuc.
    return VELT_SCM_metinsecim(u8(baslik).constData(), u8(metin).constData()) != 0;
}
QString metinsecim_sonuc() { return kopya(VELT_SCM_ver_metinsecim_sonuc()); }
// The library's number is passed on unchanged, not reduced to a bool as in onay, so a caller can
// tell more than two answers apart.
int onay_evethayiriptal(const QString& metin) { return VELT_SCM_onay_evethayiriptal(u8(metin).constData()); }
void mesaj2_tamam(const QString& metin, int saniye, QWidget* arayan)
{
    VELT_SCM_ayar_transparanformgoster(false);
    VELT_SCM_mesaj2_tamam(u8(metin).constData(), saniye, arayan);
}
void mesaj2_kritikdur(const QString& metin, int saniye, QWidget* arayan)
{
    VELT_SCM_ayar_transparanformgoster(true);
    VELT_SCM_mesaj2_kritikdur(u8(metin).constData(), saniye, arayan);
}
void bekleme_goster2(const QString& metin) { VELT_SCM_bekleme_goster2(u8(metin).constData()); }
int teklisecim(const QStringList& ogeler, int secili) { return VELT_SCM_teklisecim(&ogeler, secili); }

double sayisecim(const QString& baslik, int ondalik, double deger)
{
    return VELT_SCM_sayisecim(u8(baslik).constData(), ondalik, deger);
}
bool listeonay(const QString& metin, const QStringList& satirlar)
{
    return VELT_SCM_listeonay(u8(metin).constData(), &satirlar) != 0;
}

void parametre2_hazirla(const QString& baslik, const QString& ust, bool gruplama)
{
    VELT_SCM_parametre2_hazirla(u8(baslik).constData(), u8(ust).constData(), gruplama ? 1 : 0);
}

void parametre2_grupisimlist_ekle(const QString& grup) { VELT_SCM_parametre2_grupisimlist_ekle(u8(grup).constData()); }

void parametre2_paramlist_ekle(const QString& anahtar, const QString& baslik, const QString& tur, int grupNo,
                               const QStringList* secenekler, bool aktif, const QString& gosterilen,
                               const QString& deger)
{
    // The argument order differs from this function's: `deger` comes last above but fourth here,
    // just before `gosterilen`. Both are texts, so the compiler would not notice a swap.
    // `secenekler` is passed on as the caller's own pointer.
    VELT_SCM_parametre2_paramlist_ekle(u8(anahtar).constData(), u8(baslik).constData(), u8(tur).constData(),
                                       u8(deger).constData(), u8(gosterilen).constData(), aktif ? 1 : 0, secenekler,
                                       grupNo, "");
}

void parametre2_sablon_ekle(const QString& ad, const QStringList& anahtarlar, const QStringList& degerler,
                            const QStringList& aktifler, const QStringList& gosterilenler)
{
    // The last two lists go in the reverse of this function's own order, and as both have the same
    // type a mix-up would still compile.
    VELT_SCM_parametre2_sablon_ekle(u8(ad).constData(), &anahtarlar, &degerler, &gosterilenler, &aktifler);
}

bool parametre2_sec() { return VELT_SCM_parametre2_sec() != 0; }
QString parametre2_ver_tumdegerler() { return kopya(VELT_SCM_parametre2_ver_tumdegerler()); }

QString strparam(const QString& metin, int n, const QString& ayirac)
{
    return kopya(VELT_DBU_strparam(u8(metin).constData(), n, u8(ayirac).constData()));
}

int strparam_count(const QString& metin, const QString& ayirac)
{
    return VELT_DBU_strparam_count(u8(metin).constData(), u8(ayirac).constData());
}

QStringList StringToStringlist2(const QString& metin, const QString& ayirac)
{
    // The returned list belongs to the caller, so the unique_ptr deletes it on return, after its
    // content has been copied out.
    const std::unique_ptr<QStringList> liste(VELT_DBU_StringToStringlist2(u8(metin).constData(), u8(ayirac).constData()));
    return liste ? *liste : QStringList();
}

// The libraries take dates as day counts since 30 December 1899, the time as the fraction.
namespace {
const QDate kOleBaslangic(1899, 12, 30);
}

bool StringListesiniDosyayaYaz(const QStringList& satirlar, const QString& dosya)
{
    // The export takes a non-const list, so it works on a copy and the caller's list stays as it
    // was. Inside this function the local name hides the kopya() helper.
    QStringList kopya = satirlar;
    return VELT_DBU_StringListesiniDosyayaYaz(&kopya, u8(dosya).constData());
}

bool transfer_excelegonder2(db::Dataset* veri, const QStringList& alanlar, const QStringList& basliklar,
                            const QString& baslik)
{
    // Copies again for non-const parameters; `ek` goes in empty, and anything the export puts into
    // it is dropped.
    QStringList a = alanlar, b = basliklar, ek;
    return VELT_DBU_transfer_excelegonder2(veri, &a, &b, &ek, u8(baslik).constData());
}

int transfer_exceldenal_referansli(const QString& dosya, db::Dataset* veri, const QString& anahtar,
                                   const QString& alan, bool sayisal, int ondalik, QStringList* reddedilenler)
{
    // `reddedilenler` is not copied: the export gets the caller's own list, which stays the
    // caller's.
    return VELT_DBU_transfer_exceldenal_referansli2(u8(dosya).constData(), veri, u8(anahtar).constData(),
                                                    u8(alan).constData(), sayisal ? 1 : 0, ondalik, reddedilenler);
}

void dbu_hazirla() { VELT_DBU_hazirla(); }
void EkleAlanN(const QString& alan, int deger) { VELT_DBU_EkleAlanN(u8(alan).constData(), deger); }
void EkleAlanA(const QString& alan, const QString& deger) { VELT_DBU_EkleAlanA(u8(alan).constData(), u8(deger).constData()); }
void EkleAlanD(const QString& alan, const QDate& gun)
{
    // Whole days only: 1 January 1900 gives 2.0 and 1 January 2000 gives 36526.0. QDate::daysTo
    // answers 0 for an invalid date, the same number as the base date.
    VELT_DBU_EkleAlanD(u8(alan).constData(), double(kOleBaslangic.daysTo(gun)));
}
void EkleAlanT(const QString& alan, const QTime& saat)
{
    // 06:00 is 21600 seconds, giving 0.25. The divisor has to be a double, as integer division
    // would make every time of day 0. Milliseconds are not counted.
    VELT_DBU_EkleAlanT(u8(alan).constData(), QTime(0, 0).secsTo(saat) / 86400.0);
}
// Takes no connection, unlike ekle3, whose caller names the one to use.
int ekle(const QString& tablo) { return VELT_DBU_ekle(u8(tablo).constData()); }

void bekleme_goster() { VELT_SCM_bekleme_goster(); }
void bekleme_kapat() { VELT_SCM_bekleme_kapat(); }

bool sqlkisakodcalistir2(const QStringList& satirlar, db::Connection* baglanti)
{
    QStringList kopyasi = satirlar; // the export takes a non-const list
    return VELT_DBU_sqlkisakodcalistir2(&kopyasi, baglanti);
}

int ekle3(const QString& tablo, db::Connection* baglanti) { return VELT_DBU_ekle3(u8(tablo).constData(), baglanti); }
void DuzeltAlanA(const QString& alan, const QString& deger) { VELT_DBU_DuzeltAlanA(u8(alan).constData(), u8(deger).constData()); }
bool duzelt3(const QString& tablo, qint64 anahtar, db::Connection* baglanti)
{
    return VELT_DBU_duzelt3(u8(tablo).constData(), int(anahtar), baglanti);
}

void rpr_ayar_arkaform(QWidget* form) { VELT_RPR_ayar_arkaform(form); }

QWidget* rpr_raporac_bellekten_parametreli(const QStringList& tanim, const QStringList& degerler)
{
    // Both lists are passed by address without a copy, and the window pointer is returned as the
    // library gives it, with no owner attached here.
    return VELT_RPR_raporac_bellekten_parametreli(&tanim, &degerler);
}

void rpr_rapor_tumunukapat() { VELT_RPR_rapor_tumunukapat(); }

} // namespace appframe::kutuphaneler
