// The recording table: plain functions that log their call and answer like a user who accepts.
#include "kayitli_scm.h"

#include "scm_baglari.h"

namespace kayitli_scm {
namespace {

void olay(const QString& s) { kayit().olaylar << s; }
QString m(const char* c) { return QString::fromUtf8(c ? c : ""); }

rpr::ScmTablosu tablo()
{
    rpr::ScmTablosu t = rpr::gercekScmTablosu();
    t.handle = [](QWidget*) { olay(QStringLiteral("handle")); };
    t.ayar_adoconn = [](db::Connection*) { olay(QStringLiteral("adoconn")); };
    t.ayar_transparanformgoster = [](bool a) { olay(QStringLiteral("transparan:%1").arg(int(a))); };
    t.mesaj_tamam = [](const char* s) { olay(QStringLiteral("tamam:") + m(s)); };
    t.mesaj_kritikdur = [](const char* s) { olay(QStringLiteral("kritik:") + m(s)); };
    t.mesaj2_kritikdur = [](const char* s, int, QWidget*) { olay(QStringLiteral("kritik2:") + m(s)); };
    t.metinsecim = [](const char* baslik, const char* varsayilan) {
        Kayit& k = kayit();
        olay(QStringLiteral("metinsecim:%1|%2").arg(m(baslik), m(varsayilan)));
        if (k.metinCevaplari.isEmpty())
            return 0;
        k.metinSonucu = k.metinCevaplari.takeFirst();
        return 1;
    };
    t.ver_metinsecim_sonuc = [] {
        static QByteArray tampon;
        tampon = kayit().metinSonucu.toUtf8();
        return tampon.constData();
    };
    t.teklisecim = [](const QStringList* ogeler, int secili) {
        Kayit& k = kayit();
        olay(QStringLiteral("teklisecim:%1@%2").arg(ogeler->join(QLatin1Char('|'))).arg(secili));
        return k.tekliCevaplari.isEmpty() ? -1 : k.tekliCevaplari.takeFirst();
    };
    t.bekleme_goster = [] { olay(QStringLiteral("bekleme")); return 0; };
    t.bekleme_goster2 = [](const char* s) { olay(QStringLiteral("bekleme:") + m(s)); };
    t.bekleme_kapat = [] { olay(QStringLiteral("bekleme_kapat")); };
    t.parametre = [](const char* baslik, const char* ust, const QStringList* tanimlar, const QStringList* degerler,
                     const QStringList* ic, unsigned char mod) {
        Kayit& k = kayit();
        olay(QStringLiteral("parametre:%1|%2|%3").arg(m(baslik), m(ust)).arg(mod));
        ++k.parametreSayisi;
        k.parametreTanimlar = *tanimlar;
        k.parametreDegerler = *degerler;
        k.parametreIcMetinler = *ic;
        return new QStringList(k.parametreCevabi);
    };
    return t;
}

} // namespace

Kayit& kayit()
{
    static Kayit k;
    return k;
}

void kur()
{
    kayit() = Kayit{};
    rpr::scmTablosunuKur(tablo());
}

void kaldir() { rpr::scmTablosunuKur(rpr::gercekScmTablosu()); }

} // namespace kayitli_scm
