// The 23 functions of the common dialogs library that the report engine calls, held in one table
// of function pointers (the real exports by default, a recording table in tests), and the
// wrappers the windows call: texts in and out as QString, the dimming switched per message kind.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
namespace db { class Connection; }

namespace rpr {

struct ScmTablosu {
    void (*handle)(QWidget*);
    void (*ayar_adoconn)(db::Connection*);
    void (*ayar_transparanformgoster)(bool);
    void (*mesaj_tamam)(const char*);
    void (*mesaj_kritikdur)(const char*);
    void (*mesaj2_kritikdur)(const char*, int, QWidget*);
    int (*onay)(const char*);
    int (*metinsecim)(const char*, const char*);
    const char* (*ver_metinsecim_sonuc)();
    int (*teklisecim)(const QStringList*, int);
    const char* (*coklusecim)(const QStringList*, const char*);
    int (*bekleme_goster)();
    void (*bekleme_goster2)(const char*);
    void (*bekleme_kapat)();
    QStringList* (*parametre)(const char*, const char*, const QStringList*, const QStringList*,
                              const QStringList*, unsigned char);
    void (*parametre2_hazirla)(const char*, const char*, unsigned char);
    void (*parametre2_paramlist_ekle2)(const char*, const char*, const char*, const char*, const char*,
                                       const char*, const char*, unsigned char, const QStringList*, int,
                                       const char*);
    void (*parametre2_grupisimlist_ekle)(const char*);
    void (*parametre2_sablon_ekle)(const char*, const QStringList*, const QStringList*, const QStringList*,
                                   const QStringList*);
    int (*parametre2_sec)();
    const char* (*parametre2_ver_deger)(const char*);
    const char* (*parametre2_ver_degerstr)(const char*);
    const char* (*parametre2_ver_degersql)(const char*);
};

// The table bound to the library's real exports.
const ScmTablosu& gercekScmTablosu();
// The table every wrapper calls through; tests install their own and put the real one back.
const ScmTablosu& scmTablosu();
void scmTablosunuKur(const ScmTablosu& tablo);

// Wrappers. Messages of the report windows go through scm_mesaj_kritikdur unless said otherwise.
void scm_handle(QWidget* pencere);
void scm_ayar_adoconn(db::Connection* baglanti);
void scm_mesaj_tamam(const QString& mesaj);     // dimming off first
void scm_mesaj_kritikdur(const QString& mesaj); // dimming on first
void scm_mesaj2_kritikdur(const QString& mesaj, int sayi, QWidget* sahip);
bool scm_onay(const QString& soru);
bool scm_metinsecim(const QString& baslik, const QString& varsayilan);
QString scm_ver_metinsecim_sonuc();
int scm_teklisecim(const QStringList& ogeler, int secili);
QString scm_coklusecim(const QStringList& ogeler, const QString& maske);
void scm_bekleme_goster();
void scm_bekleme_goster2(const QString& metin);
void scm_bekleme_kapat();
// The criteria dialog with dimming on; the list the dialog library returns is freed here.
QStringList scm_parametre(const QString& baslik, const QString& raporIsmi, const QStringList& tanimlar,
                          const QStringList& degerler, const QStringList& icMetinler, int mod);
void scm_parametre2_hazirla(const QString& isim, const QString& baslik, int secenek);
void scm_parametre2_paramlist_ekle2(const QString& isim, const QString& baslik, const QString& tur,
                                    const QString& deger, const QString& degerStr, const QString& varsayilan,
                                    const QString& varsayilanStr, bool aktif, const QStringList& secenekler,
                                    int grupNo, const QString& yardim);
void scm_parametre2_grupisimlist_ekle(const QString& grup);
void scm_parametre2_sablon_ekle(const QString& isim, const QStringList& l1, const QStringList& l2,
                                const QStringList& l3, const QStringList& l4);
bool scm_parametre2_sec();
QString scm_parametre2_ver_deger(const QString& isim);
QString scm_parametre2_ver_degerstr(const QString& isim);
QString scm_parametre2_ver_degersql(const QString& isim);

} // namespace rpr
