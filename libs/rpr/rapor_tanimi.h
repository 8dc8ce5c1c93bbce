// What a plain report definition holds once read: its keys, the column slots of the main and
// sub-list grids, the query lines with their prefixes, parameters, options and the other sections.
#pragma once

#include "tanim_metni.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace rpr {

inline constexpr int kKolonSayisi = 20;

// One main-grid column slot. A slot without ALANTANIM keeps the window's own empty column.
struct KolonTanimi {
    QString alan;
    QString baslik;
    int genislik = 64;
    bool kalin = true;      // the window's font is bold
    int renk = kBeyaz;
    QString bicim;          // display format after the code table ("" none)
    QString hamSatir;       // the ALANTANIM line as read (empty: no definition line)
    QString gorunurluk;     // token 7: the visibility expression
    bool gorunur = true;
};

struct AltKolonTanimi {
    QString alan;
    int genislik = 64;
    QString bicim;
    bool gorunur = true;
};

// A query's three parallel lists: its own SQL lines, the working copy, the raw prefixed lines.
struct SorguSatirlari {
    QStringList sql;
    QStringList kopya;
    QStringList ham;
    void temizle() { sql.clear(); kopya.clear(); ham.clear(); }
    void ekle(const QString& satir);
};

// A PARAMETRELER line (text after "@") and, for the choice types, its nested lines.
struct ParametreTanimi {
    QString satir;
    bool icli = false;
    QStringList icSatirlar;
};

struct Secenek {
    bool aktif = false;
    QString referans, referansTip, aciklama, kural;
    int dikey = 0;
    QStringList alanTanimlari;
    SorguSatirlari sorgu;
};

// What only a super report definition ("<VELTTicari Tablo Tanımı>") adds.
struct SuperEkleri {
    QStringList kolonSatirlari;          // ALANTANIM lines whole, one grid column each
    QStringList kirilimlar;              // KIRILIMLAR: FIELDS|DESCRIPTION
    QStringList parametreGruplari;       // PARAMETREGRUPLARI: text after "@"
    QList<QStringList> semalar;          // SEMA: name, then the section's lines
    QString tarihSaatGruplama;           // TARIHSAATGRUPLAMA
    bool gruplama = false;               // GRUPLAMA=Evet
    bool uzunTarih = false;              // UZUNTARIHBICIMI=Evet
};

struct RaporTanimi {
    // Keys
    QString raporIsim, formBaslik, raporAciklama, ozelAciklama;
    QString formBoyu;
    int formEni = 0;
    QString altToplamlar;
    bool grupluAltToplamSecenegi = false;
    bool grupluAltToplamVar = false;
    QString grupluAlanlarMetni, toplananAlanlarMetni;
    QString cikti;
    bool ciktiSatirAltiCizgileri = false, ciktidaSimge = false, basliklariExceleGonder = true;
    bool kaydedilebilir = false;
    QString aramaPanel, satirRenklendirme;

    // Sections
    bool alanTanimVar = false;
    std::array<KolonTanimi, kKolonSayisi> kolonlar{};
    bool altAlanTanimVar = false;
    std::array<AltKolonTanimi, kKolonSayisi> altKolonlar{};
    SorguSatirlari anaSorgu, altSorgu;
    bool altSorguVar = false;
    bool kolonlariKopyala = false;
    QStringList aciklamaSatirlari;       // raw ACIKLAMALAR lines
    bool parametrelerVar = false;
    QList<ParametreTanimi> parametreler;
    std::array<int, kKolonSayisi> ciktiGenislikleri{};
    std::array<QString, kKolonSayisi> altToplamIfadeleri{};
    QStringList yardim, renklendirme, grafikler;
    QStringList ozelAlanIsim;            // whole lines
    std::array<Secenek, 5> secenekler{};
    QList<QStringList> ekSecenekler;     // one per SQLSECENEK section
    SuperEkleri super;

    bool tamEkran() const { return formBoyu == QLatin1String("TAMEKRAN"); }
    bool altToplamVar() const { return altToplamlar.contains(QLatin1Char('1')); }
    QStringList grupluAlanlar() const;
    QStringList toplananAlanlar() const;
};

} // namespace rpr
