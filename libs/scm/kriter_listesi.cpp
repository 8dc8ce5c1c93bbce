// Criteria records and their edits. Values that reach SQL are written only through the
// platform quoting and dialect: a typed text is quoted with its quotes doubled, numbers are
// formatted from the number itself, picker values are kept only when they are numbers.
#include "kriter_listesi.h"

#include "db/dialect.h"
#include "degergiris.h"
#include "delimited/quoted_fields.h"
#include "delimited/quoted_value.h"
#include "mesajlar.h"
#include "parametre_degerleri.h"
#include "pencere.h"
#include "scm_durum.h"
#include "sayi_metin.h"
#include "secfrm.h"
#include "secim_ayarlari.h"
#include "secimler.h"
#include "tarih_ole.h"
#include "tipli_deger.h"

#include <algorithm>

namespace scm {
namespace {

// Field n of a definition line; a quoted value keeps its commas, and past the last field the
// last one answers, as the plain field rule does.
QString alan(const QString& satir, int n)
{
    const QStringList alanlar = delimited::quotedFields(satir);
    return alanlar.value(std::clamp(n, 1, int(alanlar.size())) - 1);
}

// A quoted SQL text back to its plain text ('O''Neil' -> O'Neil); other texts unchanged.
QString tirnaksiz(const QString& c)
{
    if (c.size() < 2 || !c.startsWith(QLatin1Char('\'')) || !c.endsWith(QLatin1Char('\'')))
        return c;
    return c.mid(1, c.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Where a text criterion's editor starts: from the text it searches for. A shown word stands
// for none: the empty ones ("<Boş Olanlar>") start from their double quote and an empty value
// (shown as "Hepsi", say) from nothing, so accepting either unchanged keeps it; from their shown
// word they became the text searched for and the report listed nothing.
QString metinBaslangici(const Kriter& k)
{
    if (k.c == db::quote(QStringLiteral("[BOS]")))
        return QStringLiteral("\"");
    return tirnaksiz(k.c).isEmpty() ? QString() : k.b;
}

QString cokluMetin(const QStringList& secenekler, const QString& bayraklar)
{
    QStringList secili;
    for (int i = 0; i < secenekler.size(); ++i)
        if (i < bayraklar.size() && bayraklar[i] == QLatin1Char('1'))
            secili << secenekler[i];
    if (secili.size() == secenekler.size() && !secenekler.isEmpty())
        return QStringLiteral("<Tümü>");
    if (secili.isEmpty())
        return QStringLiteral("<Hiçbiri>");
    return secili.join(QLatin1Char(';'));
}

} // namespace

QStringList kriterBlogu(const QStringList& bloklar, const QString& isim)
{
    const int bas = int(bloklar.indexOf(QStringLiteral("Basla ") + isim));
    if (bas < 0)
        return {};
    const int son = int(bloklar.indexOf(QStringLiteral("Bitir ") + isim, bas + 1));
    return bloklar.mid(bas + 1, son < 0 ? -1 : son - bas - 1);
}

void kriterDegeriAyir(const QString& satir, QString* c, QString* b)
{
    delimited::splitQuotedValue(satir, c, b, delimited::RestWithoutComma::WholeLine);
}

KriterListesi::KriterListesi(const QStringList& tanimlar, const QStringList& oncekiler, const QStringList& bloklar,
                             bool yeniVarsayilan, const QDateTime& simdi)
    : tanimlar_(tanimlar), simdi_(simdi)
{
    for (int i = 0; i < tanimlar.size(); ++i) {
        const QString& t = tanimlar[i];
        if (alan(t, 7) == QLatin1String("Gosterme"))
            continue;
        Kriter k;
        k.id = i;
        k.a = alan(t, 2);
        k.tur = alan(t, 3);
        k.secenekler = kriterBlogu(bloklar, alan(t, 1));
        if (yeniVarsayilan)
            varsayilanAl(k, t);
        else
            kriterDegeriAyir(oncekiler.value(i), &k.c, &k.b);
        kriterler_ << k;
    }
}

void KriterListesi::varsayilanAl(Kriter& k, const QString& tanim) const
{
    if (k.tur == QLatin1String("Tarih")) {
        k.c = sqlTarih(simdi_.date());
        k.b = tarihMetni(simdi_.date());
    } else if (k.tur == QLatin1String("Saat")) {
        k.c = sqlSaat(simdi_.time());
        k.b = saatMetni(simdi_.time());
    } else {
        k.c = alan(tanim, 4);
        k.b = delimited::fieldText(alan(tanim, 5));
    }
}

void KriterListesi::sifirla(int i)
{
    if (i < 0 || i >= kriterler_.size())
        return;
    varsayilanAl(kriterler_[i], tanimlar_.value(kriterler_[i].id));
    kriterler_[i].degisti = false;
}

bool KriterListesi::sqlSecimle(Kriter& k, const QString& ilkMetin, const QString& ilkAnahtar, bool coklu, QString* deger)
{
    if (!parametreSecimi(k.secenekler, ilkMetin, &ilkAnahtar))
        return false;
    const SecimAyarlari& a = secimAyarlari();
    *deger = a.sonucDeger;
    k.b = coklu ? QString(a.sonucMetin).replace(QLatin1Char('|'), QLatin1Char('/')) : a.sonucMetin;
    return true;
}

bool KriterListesi::duzenle(int i)
{
    if (i < 0 || i >= kriterler_.size())
        return false;
    Kriter& k = kriterler_[i];
    const QString& tur = k.tur;
    if (!tur.startsWith(QLatin1String("Sql"))) {
        // Dates, times and numbers start from the shown text, the choices from their code.
        const bool gorunenden =
            tur == QLatin1String("Tarih") || tur == QLatin1String("Saat") || tur == QLatin1String("Sayi");
        const bool metin = tur == QLatin1String("Metin");
        const bool bosDeger = tirnaksiz(k.c).isEmpty();
        const QString baslangic = metin ? metinBaslangici(k) : gorunenden ? k.b : k.c;
        const auto v = tipliDegerSor(tur, k.a, baslangic, k.secenekler, simdi_);
        if (!v || (tur == QLatin1String("Sayi") && v->deger.toDouble() < 0)) // a negative number cancels
            return false;
        const QString oncekiMetin = k.b;
        k.c = v->kod;
        k.b = v->metin;
        switch (v->deger.typeId()) {
        case QMetaType::QDate: k.c = sqlTarih(v->deger.toDate()); break;
        case QMetaType::QTime: k.c = sqlSaat(v->deger.toTime()); break;
        case QMetaType::Double: k.c = sqlSayi(v->deger.toDouble()); break;
        default: break;
        }
        if (metin) {
            const bool bosOlanlar = v->metin == QLatin1String("\"");
            const bool bosKaldi = bosDeger && v->metin.isEmpty(); // still none: keeps its shown word
            k.b = bosOlanlar ? QStringLiteral("<Boş Olanlar>") : bosKaldi ? oncekiMetin : v->metin;
            k.c = db::quote(bosOlanlar ? QStringLiteral("[BOS]") : v->metin);
        } else if (tur == QLatin1String("CokluSecim")) {
            k.b = cokluMetin(k.secenekler, k.c);
        }
    } else if (tur == QLatin1String("SqlSecimTamsayi")) {
        QString d;
        if (!sqlSecimle(k, QString(), k.c, false, &d))
            return false;
        k.c = sqlGuvenli(d);
    } else if (tur == QLatin1String("SqlSecimMetin")) {
        QString d;
        const QString onceki = tirnaksiz(k.c); // the picker searches the plain text, not its SQL form
        if (!sqlSecimle(k, onceki, onceki, false, &d))
            return false;
        k.c = db::quote(d);
    } else if (tur == QLatin1String("SqlSecimTarih")) {
        QString d;
        if (!sqlSecimle(k, QString(), k.c, false, &d))
            return false;
        k.c = sqlTarih(tarihOku(d).value_or(simdi_.date()));
    } else if (tur == QLatin1String("SqlCokluSecimTamsayi")) {
        QString d;
        if (!sqlSecimle(k, k.c, QString(), true, &d))
            return false;
        k.c = sqlGuvenli(d);
    } else {
        return false;
    }
    k.degisti = true;
    return true;
}

QStringList KriterListesi::sonuc() const
{
    QStringList out;
    int sonraki = 0;
    for (int i = 0; i < tanimlar_.size(); ++i) {
        if (sonraki < kriterler_.size() && kriterler_[sonraki].id == i) {
            out << kriterler_[sonraki].c + QLatin1Char(',') + kriterler_[sonraki].b;
            ++sonraki;
            continue;
        }
        Kriter gizli;
        gizli.tur = alan(tanimlar_[i], 3);
        varsayilanAl(gizli, tanimlar_[i]);
        out << gizli.c + QLatin1Char(',') + gizli.b;
    }
    return out;
}

} // namespace scm
