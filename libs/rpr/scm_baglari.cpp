// The dialogs-library table and its wrappers. The real table points at VELT_SCM's exports; each
// wrapper converts texts at the call and copies text results before the next call reuses them.
#include "scm_baglari.h"

#include "scm/velt_scm.h"
#include "scm/velt_scm_secim.h"

namespace rpr {
namespace {

// Routes each call to the common dialogs through one replaceable table of function pointers. A
// wrapper fetches the installed table, turns its texts into UTF-8, calls the entry and brings the
// answer back as a Qt value. The entries here go by position, in the member order of ScmTablosu:
// swapping two neighbours of equal signature, such as the two message functions, would compile and
// call the wrong dialog.
const ScmTablosu kGercek{
    VELT_SCM_handle, VELT_SCM_ayar_adoconn, VELT_SCM_ayar_transparanformgoster, VELT_SCM_mesaj_tamam,
    VELT_SCM_mesaj_kritikdur, VELT_SCM_mesaj2_kritikdur, VELT_SCM_onay, VELT_SCM_metinsecim,
    VELT_SCM_ver_metinsecim_sonuc, VELT_SCM_teklisecim, VELT_SCM_coklusecim, VELT_SCM_bekleme_goster,
    VELT_SCM_bekleme_goster2, VELT_SCM_bekleme_kapat, VELT_SCM_parametre, VELT_SCM_parametre2_hazirla,
    VELT_SCM_parametre2_paramlist_ekle2, VELT_SCM_parametre2_grupisimlist_ekle, VELT_SCM_parametre2_sablon_ekle,
    VELT_SCM_parametre2_sec, VELT_SCM_parametre2_ver_deger, VELT_SCM_parametre2_ver_degerstr,
    VELT_SCM_parametre2_ver_degersql,
};

ScmTablosu& kurulu()
{
    // A copy made on first use. Installing another table overwrites this copy and leaves kGercek
    // intact, so the real table can be put back at any time.
    static ScmTablosu tablo = kGercek;
    return tablo;
}

// Looked up anew by every wrapper, so a newly installed table takes effect with the next call.
const ScmTablosu& t() { return kurulu(); }

// Makes an owned copy of the text; a null pointer gives an empty string.
QString metin(const char* c) { return c ? QString::fromUtf8(c) : QString(); }

} // namespace

const ScmTablosu& gercekScmTablosu() { return kGercek; }
const ScmTablosu& scmTablosu() { return kurulu(); }
// The whole table is copied, so the caller's may go out of scope afterwards. Every entry a wrapper
// will use must be filled in, since the wrappers call without testing for null.
void scmTablosunuKur(const ScmTablosu& tablo) { kurulu() = tablo; }

void scm_handle(QWidget* pencere) { t().handle(pencere); }
void scm_ayar_adoconn(db::Connection* baglanti) { t().ayar_adoconn(baglanti); }

void scm_mesaj_tamam(const QString& mesaj)
{
    // Dimming is a setting that stays in the dialogs library until changed, so it is set before
    // each message instead of relying on what the last dialog left.
    t().ayar_transparanformgoster(false);
    t().mesaj_tamam(mesaj.toUtf8().constData());
}

void scm_mesaj_kritikdur(const QString& mesaj)
{
    t().ayar_transparanformgoster(true);
    t().mesaj_kritikdur(mesaj.toUtf8().constData());
}

void scm_mesaj2_kritikdur(const QString& mesaj, int sayi, QWidget* sahip)
{
    // Does not touch the dimming, so the last setting remains in force.
    t().mesaj2_kritikdur(mesaj.toUtf8().constData(), sayi, sahip);
}

bool scm_onay(const QString& soru) { return t().onay(soru.toUtf8().constData()) != 0; }

bool scm_metinsecim(const QString& baslik, const QString& varsayilan)
{
    // The UTF-8 temporaries live until the end of this statement. The pointers are therefore good
    // for the duration of the call, and a table entry that needs a text later has to copy it.
    return t().metinsecim(baslik.toUtf8().constData(), varsayilan.toUtf8().constData()) != 0;
}

QString scm_ver_metinsecim_sonuc() { return metin(t().ver_metinsecim_sonuc()); }
int scm_teklisecim(const QStringList& ogeler, int secili) { return t().teklisecim(&ogeler, secili); }

QString scm_coklusecim(const QStringList& ogeler, const QString& maske)
{
    // The items are passed by address and the answer is copied at once, before another call can
    // reuse its buffer.
    return metin(t().coklusecim(&ogeler, maske.toUtf8().constData()));
}

void scm_bekleme_goster() { t().bekleme_goster(); }
void scm_bekleme_goster2(const QString& m) { t().bekleme_goster2(m.toUtf8().constData()); }
void scm_bekleme_kapat() { t().bekleme_kapat(); }

QStringList scm_parametre(const QString& baslik, const QString& raporIsmi, const QStringList& tanimlar,
                          const QStringList& degerler, const QStringList& icMetinler, int mod)
{
    t().ayar_transparanformgoster(true);
    // The returned list belongs to this wrapper. It is copied and then deleted; null gives an
    // empty list, and deleting null does nothing. The mode is narrowed to one byte, so values
    // outside 0 to 255 would wrap: 256 arrives as 0.
    QStringList* sonuc = t().parametre(baslik.toUtf8().constData(), raporIsmi.toUtf8().constData(), &tanimlar,
                                       &degerler, &icMetinler, static_cast<unsigned char>(mod));
    QStringList kopya = sonuc ? *sonuc : QStringList();
    delete sonuc;
    return kopya;
}

void scm_parametre2_hazirla(const QString& isim, const QString& baslik, int secenek)
{
    // The option is narrowed to one byte here as well.
    t().parametre2_hazirla(isim.toUtf8().constData(), baslik.toUtf8().constData(),
                           static_cast<unsigned char>(secenek));
}

void scm_parametre2_paramlist_ekle2(const QString& isim, const QString& baslik, const QString& tur,
                                    const QString& deger, const QString& degerStr, const QString& varsayilan,
                                    const QString& varsayilanStr, bool aktif, const QStringList& secenekler,
                                    int grupNo, const QString& yardim)
{
    // Eight texts, a flag, a list and a group number go over in the exact order of the table's
    // signature. Seven of the texts are neighbours of the same type, so the compiler would not
    // notice two of them exchanged.
    t().parametre2_paramlist_ekle2(isim.toUtf8().constData(), baslik.toUtf8().constData(), tur.toUtf8().constData(),
                                   deger.toUtf8().constData(), degerStr.toUtf8().constData(),
                                   varsayilan.toUtf8().constData(), varsayilanStr.toUtf8().constData(),
                                   aktif ? 1 : 0, &secenekler, grupNo, yardim.toUtf8().constData());
}

void scm_parametre2_grupisimlist_ekle(const QString& grup) { t().parametre2_grupisimlist_ekle(grup.toUtf8().constData()); }

void scm_parametre2_sablon_ekle(const QString& isim, const QStringList& l1, const QStringList& l2,
                                const QStringList& l3, const QStringList& l4)
{
    // The four lists are passed by address and belong to the caller; they need to exist just for
    // this call.
    t().parametre2_sablon_ekle(isim.toUtf8().constData(), &l1, &l2, &l3, &l4);
}

bool scm_parametre2_sec() { return t().parametre2_sec() != 0; }
// Since each of these three getters returns its own copy, a caller can hold the value, its display
// text and its SQL text side by side.
QString scm_parametre2_ver_deger(const QString& i) { return metin(t().parametre2_ver_deger(i.toUtf8().constData())); }
QString scm_parametre2_ver_degerstr(const QString& i) { return metin(t().parametre2_ver_degerstr(i.toUtf8().constData())); }
QString scm_parametre2_ver_degersql(const QString& i) { return metin(t().parametre2_ver_degersql(i.toUtf8().constData())); }

} // namespace rpr
