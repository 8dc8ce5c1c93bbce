// The recording table: plain functions that log their call and answer like a user who accepts.
#include "kayitli_scm.h"

#include "scm_baglari.h"
#include "rpr/velt_rpr.h"
#include "ui/dialog_seam.h"

namespace kayitli_scm {
namespace {

// Replaces the dialog functions of the report engine with ones that write a line to a shared log
// and answer from values a test has set beforehand. The functions capture nothing, so the log, the
// queued answers and the last arguments all live in the one object kayit() returns. A test
// installs the table first, then sets its answers, runs the engine and reads the log, and finally
// puts the real table back.
void olay(const QString& s) { kayit().olaylar << s; }
QString m(const char* c) { return QString::fromUtf8(c ? c : ""); }

// Field n (value, display, SQL value) of the answer for a name, alive until the next call for n.
const char* parametre2Degeri(const char* isim, int n)
{
    // One buffer for each n lets a caller hold the value, display and SQL texts of a name
    // together. An unknown name or a short list gives an empty text, not a null pointer.
    static QByteArray tampon[3];
    tampon[n] = kayit().parametre2Degerleri.value(m(isim)).value(n).toUtf8();
    return tampon[n].constData();
}

rpr::ScmTablosu tablo()
{
    // Starting from the real table, an entry not replaced below keeps its real function.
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
        // On a cancel metinSonucu keeps its earlier text, so the result is meaningful only after a
        // return of 1.
        if (k.metinCevaplari.isEmpty())
            return 0;
        k.metinSonucu = k.metinCevaplari.takeFirst();
        return 1;
    };
    t.ver_metinsecim_sonuc = [] {
        // The static buffer keeps the returned pointer valid after the call, until the next one
        // overwrites it.
        static QByteArray tampon;
        tampon = kayit().metinSonucu.toUtf8();
        return tampon.constData();
    };
    t.teklisecim = [](const QStringList* ogeler, int secili) {
        Kayit& k = kayit();
        olay(QStringLiteral("teklisecim:%1@%2").arg(ogeler->join(QLatin1Char('|'))).arg(secili));
        // The answer is taken off the queue, so successive dialogs get successive answers.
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
        // The lists are copied, so a test can still inspect them after the engine has released its
        // own; a further call overwrites them.
        k.parametreTanimlar = *tanimlar;
        k.parametreDegerler = *degerler;
        k.parametreIcMetinler = *ic;
        // Each call hands out a new list and keeps no pointer to it, so freeing it is up to the
        // receiver.
        return new QStringList(k.parametreCevabi);
    };
    t.onay = [](const char* s) {
        olay(QStringLiteral("onay:") + m(s));
        return int(kayit().onayCevabi);
    };
    t.coklusecim = [](const QStringList* ogeler, const char* maske) {
        static QByteArray tampon;
        olay(QStringLiteral("coklusecim:%1|%2").arg(ogeler->join(QLatin1Char(';')), m(maske)));
        tampon = kayit().coklusecimCevabi.toUtf8();
        return tampon.constData();
    };
    t.parametre2_hazirla = [](const char* isim, const char* baslik, unsigned char secenek) {
        olay(QStringLiteral("p2_hazirla:%1|%2|%3").arg(m(isim), m(baslik)).arg(secenek));
    };
    t.parametre2_grupisimlist_ekle = [](const char* g) { olay(QStringLiteral("p2_grup:") + m(g)); };
    t.parametre2_sablon_ekle = [](const char* isim, const QStringList* a, const QStringList* b, const QStringList* c,
                                  const QStringList* d) {
        // Only the sizes of the four lists are logged, run together: lists of 2, 2, 1 and 0
        // entries under the name X give "p2_sablon:X|2210".
        olay(QStringLiteral("p2_sablon:%1|%2%3%4%5")
                 .arg(m(isim)).arg(a->size()).arg(b->size()).arg(c->size()).arg(d->size()));
    };
    t.parametre2_paramlist_ekle2 = [](const char* isim, const char* baslik, const char* tur, const char* deger,
                                      const char* degerStr, const char* vars, const char* varsStr, unsigned char aktif,
                                      const QStringList* secimler, int grup, const char* yardim) {
        // The first seven texts go in with a single arg call, so a "%8" inside one of them is not
        // taken for a later place of the pattern at that step.
        olay(QStringLiteral("p2_param:%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                 .arg(m(isim), m(baslik), m(tur), m(deger), m(degerStr), m(vars), m(varsStr))
                 .arg(aktif)
                 .arg(secimler->join(QLatin1Char(';')))
                 .arg(grup)
                 .arg(m(yardim)));
    };
    t.parametre2_sec = [] {
        olay(QStringLiteral("p2_sec"));
        return int(kayit().parametre2Kabul);
    };
    // The index picks the entry of the name's list in parametre2Degerleri: 0 value, 1 display, 2
    // SQL value.
    t.parametre2_ver_deger = [](const char* isim) { return parametre2Degeri(isim, 0); };
    t.parametre2_ver_degerstr = [](const char* isim) { return parametre2Degeri(isim, 1); };
    t.parametre2_ver_degersql = [](const char* isim) { return parametre2Degeri(isim, 2); };
    return t;
}

} // namespace

Kayit& kayit()
{
    // Created on first use and then kept, so references to it stay valid across kur().
    static Kayit k;
    return k;
}

void kur()
{
    // This also resets the queued answers to their defaults, so a test must set its own after this
    // call.
    kayit() = Kayit{};
    rpr::scmTablosunuKur(tablo());
}

// The log is left as it is and can still be read afterwards.
void kaldir() { rpr::scmTablosunuKur(rpr::gercekScmTablosu()); }

void pencereTestiKur(db::Connection& baglanti)
{
    // Comes first because it empties the log: whatever the later steps record is kept for the
    // test.
    kur();
    ui::DialogSeam::instance().setScripted(true);
    ui::DialogSeam::instance().clear();
    // Only the address is passed, so the connection must stay alive while the engine uses it.
    VELT_RPR_ayar_adoconn(&baglanti);
}

} // namespace kayitli_scm
