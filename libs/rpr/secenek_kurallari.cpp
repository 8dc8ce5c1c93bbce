// Drill-down rules without a window: applicability tests, key values as SQL and sub-report presets.
#include "secenek_kurallari.h"

#include "rapor_suzgeci.h"
#include "tanim_metni.h"
#include "tarih_degeri.h"

#include "db/dialect.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace rpr {

// Decides whether a drill-down applies to the current row and builds what the sub-report receives.
// Option lines of the form KEY=VALUE are searched for rules, button numbers and operation numbers;
// mapping lines starting with "-->" become presets of name, value, display text and type. Row
// values pass through one conversion that yields SQL text, with quoted text as its fallback. The
// functions keep no state, so they can be called in any order. This method gives an empty text
// when there is no row.
QString GecerliSatir::metin(const QString& alan) const
{
    return var && deger ? alanMetni(deger(alan)) : QString();
}

bool secenekKuraliSaglar(const QString& kural, const GecerliSatir& satir)
{
    if (kural.isEmpty())
        return true;
    if (kural == QLatin1String("KAYITVARSA"))
        return satir.var;
    // "DURUM,ACIK" holds when the row's DURUM reads exactly ACIK, including case. Without a row
    // the left side is empty, so just a rule with an empty value can hold.
    return satir.metin(parcaAl(kural, 1, QLatin1Char(','))) == parcaAl(kural, 2, QLatin1Char(','));
}

namespace {

QString anahtarOf(const QString& satir) { return parcaAl(satir, 1, QLatin1Char('=')); }
// Splits at the first equals sign, so "KURAL=AD,X=Y" gives "AD,X=Y". A line without the sign comes
// back whole, which is why the lookups below test for it first.
QString degerOf(const QString& satir) { return satir.mid(satir.indexOf(QLatin1Char('=')) + 1); }

} // namespace

bool ekSecenekKurallariSaglar(const QStringList& satirlar, const GecerliSatir& satir)
{
    // Lines without a KURAL key do not count, so a block that has no rules applies.
    bool sonuc = true;
    for (const QString& s : satirlar) {
        if (anahtarOf(s) != QLatin1String("KURAL"))
            continue;
        const QString kural = degerOf(s);
        // This rule settles the answer at once by the row's presence; the field rules, in
        // contrast, are combined and must all match.
        if (kural == QLatin1String("KAYITVARSA"))
            return satir.var;
        if (satir.metin(parcaAl(kural, 1, QLatin1Char(','))) != parcaAl(kural, 2, QLatin1Char(',')))
            sonuc = false;
    }
    return sonuc;
}

QString ekSecenekDegeri(const QStringList& satirlar, const QString& anahtar)
{
    // The first line with the key wins. An empty result means either a missing key or an empty
    // value; ekSecenekAnahtariVar tells the two apart.
    for (const QString& s : satirlar) {
        if (s.contains(QLatin1Char('=')) && anahtarOf(s) == anahtar)
            return degerOf(s);
    }
    return {};
}

bool ekSecenekAnahtariVar(const QStringList& satirlar, const QString& anahtar)
{
    for (const QString& s : satirlar) {
        if (s.contains(QLatin1Char('=')) && anahtarOf(s) == anahtar)
            return true;
    }
    return false;
}

QList<int> ekSecenekBul(const QList<QStringList>& bloklar, int n)
{
    QList<int> bulunan;
    for (int i = 0; i < bloklar.size(); ++i) {
        const QString deger = ekSecenekDegeri(bloklar[i], QStringLiteral("EKSECENEKBUTON"));
        // The number is compared as text: for n = 3 a block with "EKSECENEKBUTON=3,Detay" is
        // found, one with "03" is not. Several blocks may share a number, and their positions are
        // returned in block order.
        if (!deger.isEmpty() && parcaAl(deger, 1, QLatin1Char(',')).trimmed() == QString::number(n))
            bulunan << i;
    }
    return bulunan;
}

int ekSecenekIslemNo(const QStringList& satirlar)
{
    if (!ekSecenekAnahtariVar(satirlar, QStringLiteral("ISLEMNO")))
        return -1;
    bool tamam = false;
    const int no = ekSecenekDegeri(satirlar, QStringLiteral("ISLEMNO")).trimmed().toInt(&tamam);
    // -1 stands for a missing key and for a value that is no integer.
    return tamam ? no : -1;
}

QDate tarihOku(const QVariant& deger)
{
    if (deger.typeId() == QMetaType::QDate)
        return deger.toDate();
    if (deger.typeId() == QMetaType::QDateTime)
        return deger.toDateTime().date();
    const QString metin = deger.toString().trimmed();
    for (const char* bicim : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        // Cutting to ten characters drops a time of day: "05.03.2024 10:30" is read as
        // "05.03.2024".
        const QDate t = QDate::fromString(metin.left(10), QLatin1String(bicim));
        if (t.isValid())
            return t;
    }
    // A short date with a time fails above, because ten characters of "5.3.2024 10:30" include the
    // start of the hour. Here the text is cut at the first blank instead.
    const QDate t = QDate::fromString(metin.section(QLatin1Char(' '), 0, 0), QStringLiteral("d.M.yyyy"));
    if (t.isValid())
        return t;
    return QDateTime::fromString(metin, Qt::ISODate).date();
}

namespace {

// A number as the database reads it: '.' decimals, no thousands; empty when not a number.
QString sayiMetni(const QVariant& deger, double* sayi)
{
    bool tamam = false;
    double d = 0;
    switch (deger.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        d = deger.toDouble(&tamam);
        break;
    default: {
        QString metin = deger.toString().trimmed();
        d = metin.toDouble(&tamam);
        // One comma and no point is read as a decimal comma: "12,5" becomes 12.5. "1.234,5" has
        // both and counts as no number.
        if (!tamam && metin.count(QLatin1Char(',')) == 1 && !metin.contains(QLatin1Char('.')))
            d = metin.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    }
    }
    // The texts "inf" and "nan" also convert successfully but are no SQL numbers. The output
    // number is left unset on this path, so callers test the returned text first.
    if (!tamam || !std::isfinite(d))
        return {};
    *sayi = d;
    // Written from the integer itself, since a double loses digits above 2^53.
    if (deger.typeId() == QMetaType::Int || deger.typeId() == QMetaType::LongLong)
        return QString::number(deger.toLongLong());
    // Seventeen significant digits bring back the same double, at the price of texts such as
    // 0.10000000000000001 for 0.1.
    return QString::number(d, 'g', 17);
}

} // namespace

QString sqlDegeri(const QVariant& deger, const QString& tip, const db::Dialect& lehce)
{
    if (tip == QLatin1String("Metin"))
        return db::quote(alanMetni(deger));
    if (tip == QLatin1String("Tarih")) {
        const QDate t = tarihOku(deger);
        // A value that cannot be read as a date is still passed on, as quoted text.
        return t.isValid() ? lehce.dateLiteral(t) : db::quote(alanMetni(deger));
    }
    double sayi = 0;
    const QString sayiYazisi = sayiMetni(deger, &sayi);
    if (sayiYazisi.isEmpty())
        return db::quote(alanMetni(deger));
    // The fraction is cut towards zero: 2.7 gives 2 and -2.7 gives -2. Types other than the three
    // named keep the number's full text.
    if (tip == QLatin1String("Tamsayi"))
        return QString::number(static_cast<long long>(std::trunc(sayi)));
    return sayiYazisi;
}

QStringList referansYaz(const QStringList& satirlar, const QVariant& anahtar, const QString& tip, const db::Dialect& lehce)
{
    // The key is converted once, and the same SQL text then replaces %REFERANS in every line.
    const QString deger = sqlDegeri(anahtar, tip, lehce);
    QStringList sonuc;
    for (const QString& s : satirlar)
        sonuc << degerYerlestir(s, QStringLiteral("%REFERANS"), deger, GunEsitligi::TumGun);
    return sonuc;
}

namespace {

// A display text inside a preset: the preset's parts are separated by commas, so a number is
// written with a decimal point and a comma of a text becomes a blank (else it would move the type).
QString gosterimMetni(const QVariant& deger)
{
    double sayi = 0;
    // Strings skip the number test, so a code such as "007" keeps its zeros. A text "12,5" becomes
    // "12 5", while the number 12.5 is written "12.5".
    if (deger.typeId() != QMetaType::QString && !sayiMetni(deger, &sayi).isEmpty())
        return sayiMetni(deger, &sayi);
    return alanMetni(deger).replace(QLatin1Char(','), QLatin1Char(' '));
}

// "-->NAME,TYPE,SOURCE[,DISPLAY]": the preset, or nothing for a line that is no mapping.
QString eslemeOnAyari(const QString& satir, const AltRaporKaynaklari& k, const db::Dialect& lehce)
{
    const QString metin = satir.mid(satir.indexOf(QLatin1Char('>')) + 1);
    const QString isim = parcaAl(metin, 1, QLatin1Char(','));
    const QString tip = parcaAl(metin, 2, QLatin1Char(','));
    const QString kaynak = parcaAl(metin, 3, QLatin1Char(','));
    QString gosterim = parcaAl(metin, 4, QLatin1Char(','));
    // Without a fourth part the source also serves as the display text.
    if (gosterim.isEmpty())
        gosterim = kaynak;
    const QChar v = QLatin1Char(',');
    // A dollar sign marks a constant: "-->TIP,Metin,$A" gives "TIP,A,A,Metin".
    if (kaynak.startsWith(QLatin1Char('$')))
        return isim + v + kaynak.mid(1) + v + (gosterim.startsWith(QLatin1Char('$')) ? gosterim.mid(1) : gosterim) + v + tip;
    if (kaynak.startsWith(QLatin1Char('%'))) {
        const QString ad = kaynak.mid(1);
        // A percent sign names a value of the calling report. Its criteria are searched before its
        // presets, so a criterion wins when both have the name, and it brings its own type instead
        // of the one in the line.
        for (const Parametre& p : k.kriterler) {
            if (p.isim == ad)
                return isim + v + p.deger + v + p.gosterim + v + p.tur;
        }
        for (const Parametre& p : k.onAyarlar) {
            if (p.isim == ad)
                return isim + v + p.deger + v + p.gosterim + v + tip;
        }
        // An unknown name still yields four parts, with value and display text empty, so the type
        // keeps its place.
        return isim + v + v + v + tip;
    }
    static const QStringList turler{QStringLiteral("Tamsayi"), QStringLiteral("Metin"), QStringLiteral("Tarih"),
                                    QStringLiteral("Serbest")};
    if (!turler.contains(tip))
        return isim;
    // Otherwise the source and display parts are field names. With CARI_NO 42 and CARI_ADI
    // "Depo,Ankara", the line "-->CARI,Tamsayi,CARI_NO,CARI_ADI" gives "CARI,42,Depo
    // Ankara,Tamsayi". Without a row both values are empty.
    const QString gosterilen = gosterimMetni(k.satir.var ? k.satir.deger(gosterim) : QVariant());
    return isim + v + sqlDegeri(k.satir.var ? k.satir.deger(kaynak) : QVariant(), tip, lehce) + v + gosterilen + v + tip;
}

} // namespace

QStringList altRaporOnAyarlari(const QStringList& satirlar, const AltRaporKaynaklari& kaynak, const db::Dialect& lehce)
{
    QStringList sonuc;
    for (const QString& s : satirlar) {
        // What stands before the first ">" must be "--" apart from outer blanks, so KEY=VALUE
        // lines in the same block are passed over.
        if (s.contains(QLatin1Char('>')) && s.left(s.indexOf(QLatin1Char('>'))).trimmed() == QLatin1String("--"))
            sonuc << eslemeOnAyari(s, kaynak, lehce);
    }
    return sonuc;
}

} // namespace rpr
