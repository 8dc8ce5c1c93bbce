// Building a saved super report. The SQL is resolved on a working copy of the raw lines, with
// markers looked up in the lines as read; blanked lines are left out of the file.
#include "super_kayit.h"

#include "rapor_parametreleri.h"
#include "supergridayarfrm.h"
#include "tanim_metni.h"
#include "tanim_yazici.h"
#include "tarih_degeri.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"

namespace rpr {
namespace {

const QString kBos = QStringLiteral("[BOS]");
const QLatin1Char kV(',');

bool cokluTur(const QString& tur)
{
    return tur == QLatin1String("SqlCokluSecimTamsayi") || tur == QLatin1String("SqlCokluSecim");
}

void bloklariCoz(QStringList& is, const QStringList& ham, const SuperParametre& p)
{
    for (int i = 0; i < ham.size(); ++i) {
        for (const char* isaret : {"->", "-!"}) {
            const QString m = QLatin1String(isaret);
            if (!ham[i].contains(m + p.isim))
                continue;
            const int son = blokSonu(ham, i);
            if (SuperSqlHazirlayici::isaretTutar(p, ham[i], m) == false) {
                const int bitis = son < 0 ? int(ham.size()) - 2 : son;
                for (int j = i; j <= bitis; ++j)
                    is[j].clear();
            } else if (!p.onAyar) {
                is[i].clear();
                if (son >= 0)
                    is[son].clear();
            }
        }
    }
}

void satirlariCoz(QStringList& is, const QStringList& ham, const SuperParametre& p)
{
    for (int i = 0; i < ham.size(); ++i) {
        for (const char* isaret : {">>", "!>"}) {
            const QString m = QLatin1String(isaret);
            if (ham[i].contains(m + p.isim) && SuperSqlHazirlayici::isaretTutar(p, ham[i], m) == false)
                is[i].clear();
        }
    }
}

// The name replaced in the text after the line's prefix: presets by their value unchanged (as
// the run does), parameters by their SQL value and then re-prefixed as a plain line; a date
// value goes in as the run puts it (an end takes its whole day, tarih_degeri.h).
void degerleriYaz(QStringList& is, const SuperParametre& p)
{
    for (QString& satir : is) {
        if (satir.isEmpty() || !satir.contains(p.isim))
            continue;
        const qsizetype at = satir.indexOf(QLatin1Char('@'));
        const QString onek = at < 0 ? QString() : satir.left(at);
        QString metin = at < 0 ? satir : satir.mid(at + 1);
        if (cokluTur(p.tur)) {
            QString kopyalar;
            for (const QString& oge : cokluDegerler(p))
                kopyalar += QString(metin).replace(p.isim, oge) + QLatin1Char(' ');
            metin = kopyalar;
        } else if (p.onAyar) {
            metin = degerYerlestir(metin, p.isim, p.deger);
        } else {
            const bool bos = p.deger == QLatin1Char('\'') + kBos + QLatin1Char('\'');
            metin = degerYerlestir(metin, p.isim, bos ? QStringLiteral("''") : p.sql);
        }
        satir = (p.onAyar ? onek : QStringLiteral("        ")) + QLatin1Char('@') + metin;
    }
}

QString tarihSaatGruplamaMetni(grid::DateGrouping kip)
{
    switch (kip) {
    case grid::DateGrouping::Date: return QStringLiteral("Tarih");
    case grid::DateGrouping::DateTime: return QStringLiteral("TarihSaat");
    case grid::DateGrouping::Hour: return QStringLiteral("Saat");
    case grid::DateGrouping::Month: return QStringLiteral("Ay");
    case grid::DateGrouping::Year: return QStringLiteral("Yil");
    case grid::DateGrouping::RelativeToToday: return QStringLiteral("BugunGoreceli");
    case grid::DateGrouping::Default: break;
    }
    return {};
}

const HesapliOzet* hedefOzeti(const QList<HesapliOzet>& liste, const QString& alan)
{
    for (const HesapliOzet& h : liste) {
        if (h.hedef == alan)
            return &h;
    }
    return nullptr;
}

// The computed token of a position; empty when there is none to write (a "Dagilim" in the footer).
QString hesapliMetin(const HesapliOzet* h, bool dagilimYazilir)
{
    static const char* turler[] = {"Bolum/", "Yuzde/", "Dagilim/"};
    if (!h || h->tur < 0 || h->tur > 2 || (h->tur == 2 && !dagilimYazilir))
        return {};
    return QLatin1String(turler[h->tur]) + h->alanA + QLatin1Char('/') + h->alanB;
}

// Field 9 or 10 of a position: its computed token, else the grid's kind there. The grid's kind
// under a token goes to `altindaki` (fields 12 and 13): a share of a column over its own sums
// reads them, so without it the reopened column showed %0,00 and an empty footer.
QString ozetAlani(const QString& hesapli, grid::Summary tur, QString* altindaki)
{
    if (hesapli.isEmpty())
        return ozetKelimesi(tur);
    if (tur != grid::Summary::None)
        *altindaki = ozetKelimesi(tur);
    return hesapli;
}

QString kolonSatiri(const grid::GridModel& satirlar, const grid::GroupModel& gruplar, const HesapliOzetListeleri& h,
                    int kolon, bool gosterilir)
{
    const grid::ColumnDef& c = satirlar.columns()[kolon];
    const HesapliOzet* alt = hedefOzeti(h.alt, c.field);
    const HesapliOzet* grup = hedefOzeti(h.grup, c.field);
    QString bicim;
    if (alt || grup) {
        const int d = (alt ? alt : grup)->ondalik;
        bicim = d < 0 ? QString() : QLatin1Char('$') + QString::number(d);
    } else {
        bicim = bicimKoduYaz(gruplar.summaryFormat(kolon));
    }
    // The grid's kinds are kept beside the computed tokens (fields 12 and 13, only when needed).
    QString altTuru, grupTuru;
    const QString f9 = ozetAlani(hesapliMetin(alt, false), gruplar.summary(kolon, grid::SummaryPosition::Footer),
                                 &altTuru);
    const QString f10 = ozetAlani(hesapliMetin(grup, true), gruplar.summary(kolon, grid::SummaryPosition::GroupRow),
                                  &grupTuru);
    const QString f11 = ozetKelimesi(gruplar.summary(kolon, grid::SummaryPosition::GroupFooter));
    const int sira = gruplar.groupIndex(kolon);
    // The font style as the grid shows it, so a style set in the column editor comes back.
    QStringList alanlar{c.field, QString::number(c.width), baslikYaz(c.caption),
                        stilKelimesi(gruplar.contentStyle(kolon)), QStringLiteral("Normal"), bicim,
                        gosterilir ? QString() : QStringLiteral("Gosterme"),
                        sira < 0 ? QString() : QString::number(sira), f9, f10, f11};
    if (!altTuru.isEmpty() || !grupTuru.isEmpty())
        alanlar << altTuru << grupTuru;
    return QStringLiteral("   @") + alanlar.join(kV) + kV;
}

QString parametreSatiri(const QString& tanim, const ParametreDegeri& d)
{
    auto t = [&](int n) { return tanimAlani(tanim, n); };
    const bool tarih = t(3) == QLatin1String("Tarih");
    const QStringList alanlar{t(1), t(2), t(3), tarih ? t(4) : alanMetniYaz(d.deger), tarih ? t(5) : alanMetniYaz(d.gosterim),
                              t(6), QString(), t(8)};
    return QStringLiteral("    @") + alanlar.join(kV);
}

} // namespace

QStringList superSqlCoz(const SuperRapor& r, const QList<bool>& sorulanlar)
{
    const QStringList& ham = r.tanim.anaSorgu.ham;
    QStringList is = ham;
    QList<SuperParametre> sabitler = superOnAyarlar(r.onAyarlar);
    const QList<SuperParametre> tanimlar = superTanimlar(r.tanimlar, r.degerler);
    for (int i = 0; i < tanimlar.size(); ++i) {
        if (!sorulanlar.value(i, false))
            sabitler << tanimlar[i];
    }
    for (const SuperParametre& p : std::as_const(sabitler)) {
        if (!p.isim.isEmpty())
            bloklariCoz(is, ham, p);
    }
    for (const SuperParametre& p : std::as_const(sabitler)) {
        if (p.isim.isEmpty())
            continue;
        satirlariCoz(is, ham, p);
        degerleriYaz(is, p);
    }
    QStringList dolu;
    for (const QString& satir : std::as_const(is)) {
        if (!satir.isEmpty())
            dolu << satir;
    }
    return dolu;
}

QStringList superRaporSatirlari(const SuperRapor& r, const grid::GridModel& satirlar, const grid::GroupModel& gruplar,
                                const HesapliOzetListeleri& hesapli, const QStringList& kirilimlar,
                                const SuperKayitSecimi& secim)
{
    QStringList s{QStringLiteral("<VELTTicari Tablo Tanımı>"),
                  QStringLiteral("RAPORISIM=") + secim.raporIsmi,
                  QStringLiteral("FORMBASLIK=") + secim.raporIsmi,
                  QStringLiteral("FORMBOYU=TAMEKRAN"),
                  QStringLiteral("CIKTI=OTOMATIK"),
                  QStringLiteral("OZELACIKLAMA=") + secim.altBilgi,
                  QStringLiteral("RAPORACIKLAMA=") + secim.raporIsmi};
    const QString tarih = tarihSaatGruplamaMetni(gruplar.dateGrouping());
    if (!tarih.isEmpty())
        s << QStringLiteral("TARIHSAATGRUPLAMA=") + tarih;
    if (gruplar.longDates())
        s << QStringLiteral("UZUNTARIHBICIMI=Evet");
    if (!r.tanim.super.parametreGruplari.isEmpty())
        bolumYaz(s, QStringLiteral("PARAMETREGRUPLARI"), r.tanim.super.parametreGruplari, QStringLiteral("        @"));
    bolumYaz(s, QStringLiteral("ACIKLAMALAR"), secilenler(r.tanim.aciklamaSatirlari, secim.aciklamalar), QString());
    if (!kirilimlar.isEmpty())
        bolumYaz(s, QStringLiteral("KIRILIMLAR"), kirilimlar, QStringLiteral("   @"));
    bolumYaz(s, QStringLiteral("SQLKOD"), superSqlCoz(r, secim.sorulanlar), QString());
    QStringList kolonlar;
    int gorunen = 0;
    for (int i = 0; i < satirlar.columns().size(); ++i) {
        if (satirlar.columns()[i].visible)
            kolonlar << kolonSatiri(satirlar, gruplar, hesapli, i, secim.gosterilenler.value(gorunen++, true));
    }
    bolumYaz(s, QStringLiteral("ALANTANIM"), kolonlar, QString());
    QStringList parametreler;
    for (int i = 0; i < r.tanimlar.size(); ++i) {
        if (!secim.sorulanlar.value(i, false))
            continue;
        parametreler << parametreSatiri(r.tanimlar[i], r.degerler.value(i));
        // A nested type keeps its end line even with no spec lines: the reader requires it.
        const QString isim = tanimAlani(r.tanimlar[i], 1);
        if (!r.icMetinler.contains(QStringLiteral("Basla ") + isim))
            continue;
        for (const QString& satir : r.secimListesi(isim))
            parametreler << QStringLiteral("        >>>") + satir;
        parametreler << QStringLiteral("        >>>//");
    }
    bolumYaz(s, QStringLiteral("PARAMETRELER"), parametreler, QString());
    for (const QStringList& blok : secilenler(r.tanim.ekSecenekler, secim.altIslemler))
        bolumYaz(s, QStringLiteral("SQLSECENEK"), blok, QStringLiteral("         @"));
    if (!secim.yardim.join(QString()).trimmed().isEmpty())
        bolumYaz(s, QStringLiteral("YARDIM"), secim.yardim, QStringLiteral("@"));
    s << QStringLiteral("Bitir Rapor");
    return s;
}

} // namespace rpr
