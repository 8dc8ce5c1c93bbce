// Receipt layouts: the line format read and written as data, the built-in layouts in the same
// format, the [FIELD] references filled from the row, and the page in the preview.
#include "finance/receipt_layout.h"

#include "bind_scm.h"
#include "field_binding.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace finance {
namespace {

constexpr int kAlanSayisi = 10; // nine settings, then the text
// Lower-case or Turkish letters between the brackets do not match, so such a text is printed as it
// stands, brackets included.
const QRegularExpression kAlanAtfi(QStringLiteral("\\[([A-Z0-9_]+)\\]")); // a [FIELD] in a text

// The cheque payment receipt: the title underlined, the firm, "Sn." and the account, the amount
// as a debit, the date, the account again centred, and the cheque line.
const char kCekTediye[] =
    "VELT-MAKBUZ 1\r\n"
    "38;60;718;14;1;1;C;1;;[ISLEMTIPI]\r\n"
    "38;100;718;11;1;0;C;1;;[FIRMAISIM]\r\n"
    "560;140;196;10;0;0;R;1;;[TARIH]\r\n"
    "60;180;680;10;0;0;L;1;;Sn. [CHUNVAN]\r\n"
    "60;210;680;10;0;0;L;1;%2.2n;[TUTAR] TL Hesabınıza BORÇ olarak İşlenmiştir.\r\n"
    "38;260;718;10;1;0;C;1;;[CHUNVAN]\r\n"
    "60;310;150;10;1;0;L;1;;Çek No\r\n"
    "220;310;170;10;1;0;L;1;;Banka\r\n"
    "400;310;170;10;1;0;L;1;;Şube\r\n"
    "580;310;150;10;1;0;L;1;;Vade Tarihi\r\n"
    "60;330;150;10;0;0;L;1;;[CEKNO]\r\n"
    "220;330;170;10;0;0;L;1;;[BANKA]\r\n"
    "400;330;170;10;0;0;L;1;;[SUBE]\r\n"
    "580;330;150;10;0;0;L;1;;[VADETARIH]\r\n";

// The receipt of a cash or POS transaction: the title, the firm, the date, "Sn." and the
// account, the amount with its side, the account again centred.
const char kCariMakbuz[] =
    "VELT-MAKBUZ 1\r\n"
    "38;60;718;14;1;1;C;1;;[ISLEMTIPI]\r\n"
    "38;100;718;11;0;0;C;1;;[FIRMAISIM]\r\n"
    "560;140;196;10;0;0;R;1;;[TARIH]\r\n"
    "60;180;680;10;1;0;L;1;;Sn. [CHUNVAN]\r\n"
    "60;210;680;10;1;0;L;1;%2.2n;[TUTAR] TL Hesabınıza [BORCALACAK] olarak işlenmiştir.\r\n"
    "38;260;718;10;1;0;C;1;;[CHUNVAN]\r\n";

// The first character of `metin` the file's code page cannot hold (it would be stored as "?"),
// a surrogate pair whole; empty when there is none.
QString yazilamayanKarakter(const QString& metin)
{
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c.isHighSurrogate() && i + 1 < metin.size())
            return metin.mid(i, 2);
        // A question mark typed by the user is legitimate and has the same byte as the
        // replacement, so it is ruled out before the byte is tested.
        if (c != u'?' && text::cp1254Byte(c) == '?')
            return QString(c);
    }
    return {};
}

// Returns false so that a bool function can return the call directly; functions with an optional
// result put std::nullopt after it with a comma. `out` may be null when the caller wants no
// message.
bool hata(QString* out, const QString& mesaj)
{
    if (out)
        *out = mesaj;
    return false;
}

// One line's fields: the first nine split at ";", the text the rest of the line.
std::optional<MakbuzOgesi> satirCoz(const QString& satir)
{
    QStringList alan;
    qsizetype bas = 0;
    // Only the first nine semicolons separate fields, so the text may hold semicolons of its own:
    // after the ninth, "a;b" stays one text.
    for (int i = 0; i < kAlanSayisi - 1; ++i) {
        const qsizetype son = satir.indexOf(u';', bas);
        if (son < 0)
            return std::nullopt;
        alan << satir.mid(bas, son - bas);
        bas = son + 1;
    }
    alan << satir.mid(bas);
    MakbuzOgesi o;
    bool tamam = true;
    // Failures gather in `tamam` and are judged once at the end. An empty or non-numeric field
    // clears it, and a later good field cannot set it again.
    const auto sayi = [&](int i) {
        bool ok = false;
        const int v = alan.at(i).toInt(&ok);
        tamam = tamam && ok;
        return v;
    };
    const auto bayrak = [&](int i) {
        tamam = tamam && (alan.at(i) == u"0" || alan.at(i) == u"1");
        return alan.at(i) == u"1";
    };
    o.x = sayi(0), o.y = sayi(1), o.genislik = sayi(2), o.punto = sayi(3);
    o.kalin = bayrak(4), o.altiCizili = bayrak(5);
    // The length test is needed because contains() also accepts an empty string and a run such as
    // "LC".
    tamam = tamam && alan.at(6).size() == 1 && QStringLiteral("LCR").contains(alan.at(6));
    // The fallback only keeps at(0) off an empty string; such a line is already marked bad and is
    // refused below.
    o.hiza = alan.at(6).isEmpty() ? QChar(u'L') : alan.at(6).at(0);
    o.gorunur = bayrak(7);
    o.bicim = alan.at(8);
    o.metin = alan.at(9);
    // A negative position is accepted here, and so is a width of 0. The font size must lie between
    // 1 and 72.
    if (!tamam || o.genislik < 0 || o.punto <= 0 || o.punto > 72)
        return std::nullopt;
    return o;
}

QString degerMetni(const QVariant& v, const QString& bicim)
{
    // Only the digit after the point is used: "%2.2n" gives two decimals and "%.0n" none. The
    // width before the point is ignored.
    static const QRegularExpression sayiBicimi(QStringLiteral("^%\\d*\\.(\\d)n$"));
    const QRegularExpressionMatch m = sayiBicimi.match(bicim);
    const int tip = v.typeId();
    if (tip == QMetaType::Double || tip == QMetaType::Int || tip == QMetaType::LongLong) {
        // A number without a usable format gets two decimals. The format has no effect on dates
        // and texts.
        const int basamak = m.hasMatch() ? m.captured(1).toInt() : 2;
        return basamak == 2 ? core::FieldBindings::tutarMetni(v.toDouble())
                            : QLocale(QLocale::Turkish).toString(v.toDouble(), 'f', basamak);
    }
    if (tip == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (tip == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString();
}

// Whether one of the element's fields holds a number the receipt must print whole: an amount,
// a date, or a text that is an amount already written out (the balance with its side).
bool sayiTasir(const MakbuzOgesi& o, const MakbuzVerisi& veri)
{
    // Anchored at the start only, so "1.234,50 B" counts as an amount with its side, while a plain
    // digit string such as "12345678" does not, having no decimal comma.
    static const QRegularExpression yazilmisTutar(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d"));
    for (auto it = kAlanAtfi.globalMatch(o.metin); it.hasNext();) {
        const QVariant v = veri.value(it.next().captured(1));
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::QDate:
        case QMetaType::QDateTime: return true;
        case QMetaType::QString:
            if (yazilmisTutar.match(v.toString()).hasMatch())
                return true;
            break;
        default: break;
        }
    }
    return false;
}

// Whether cutting `kaybolan` off the element's text loses digits of a number it holds.
bool rakamKaybolur(QStringView kaybolan, const MakbuzOgesi& o, const MakbuzVerisi& veri)
{
    // Both conditions are needed: lost letters or blanks do no harm, and digits matter only in an
    // element that carries a number. The test covers the whole element, so a digit cut from its
    // fixed text counts too if one of its fields is a number.
    return std::any_of(kaybolan.begin(), kaybolan.end(), [](QChar c) { return c.isDigit(); }) && sayiTasir(o, veri);
}

} // namespace

// Reader and writer share this signature, and the reader compares the whole first line with it.
// The built-in layouts spell it out themselves, so a change here must be made there as well or
// they no longer parse.
QByteArray makbuzImzasi() { return QByteArrayLiteral("VELT-MAKBUZ 1"); }

std::optional<MakbuzDuzeni> makbuzDuzeniCoz(const QByteArray& baytlar, QString* hataMetni)
{
    // Splitting at the line feed and dropping a trailing carriage return accepts files with either
    // kind of line ending.
    QList<QByteArray> satirlar = baytlar.split('\n');
    for (QByteArray& s : satirlar)
        if (s.endsWith('\r'))
            s.chop(1);
    if (satirlar.isEmpty() || satirlar.first() != makbuzImzasi())
        return hata(hataMetni, QStringLiteral("makbuz düzeni imzası yok")), std::nullopt;
    MakbuzDuzeni d;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        // The final line break leaves one empty entry at the end of the list. An empty line
        // anywhere else goes to satirCoz and makes the layout invalid.
        if (satirlar.at(i).isEmpty() && i == satirlar.size() - 1)
            break; // the last line's end
        const std::optional<MakbuzOgesi> o = satirCoz(text::fromCp1254(satirlar.at(i)));
        // One bad line refuses the whole layout. Index 0 is the signature, so i + 1 is the line
        // number a text editor shows.
        if (!o)
            return hata(hataMetni, QStringLiteral("makbuz düzeni, satır %1 bozuk").arg(i + 1)), std::nullopt;
        d.ogeler << *o;
    }
    return d;
}

QByteArray makbuzDuzeniBaytlari(const MakbuzDuzeni& d)
{
    QByteArray out = makbuzImzasi() + "\r\n";
    for (const MakbuzOgesi& o : d.ogeler) {
        // The format is filled in last and the text is appended outside the pattern, because arg()
        // would take a "%2" inside them for a placeholder. A format such as "%2.2n" put in earlier
        // would be overwritten by the next value. A semicolon is removed from the format, where it
        // would shift the fields, but kept in the text.
        const QString satir = QStringLiteral("%1;%2;%3;%4;%5;%6;%7;%8;%9;")
                                  .arg(o.x)
                                  .arg(o.y)
                                  .arg(o.genislik)
                                  .arg(o.punto)
                                  .arg(o.kalin ? 1 : 0)
                                  .arg(o.altiCizili ? 1 : 0)
                                  .arg(o.hiza)
                                  .arg(o.gorunur ? 1 : 0)
                                  .arg(QString(o.bicim).remove(u';').remove(u'\n').remove(u'\r'));
        out += text::toCp1254(satir + QString(o.metin).remove(u'\n').remove(u'\r')) + "\r\n";
    }
    return out;
}

std::optional<MakbuzDuzeni> makbuzDuzeniOku(const QString& dosya, QString* hataMetni)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return hata(hataMetni, QStringLiteral("%1 okunamadı").arg(dosya)), std::nullopt;
    return makbuzDuzeniCoz(f.readAll(), hataMetni);
}

bool makbuzDuzeniYaz(const QString& dosya, const MakbuzDuzeni& d, QString* hataMetni)
{
    for (qsizetype i = 0; i < d.ogeler.size(); ++i)
        if (const QString k = yazilamayanKarakter(d.ogeler.at(i).metin + d.ogeler.at(i).bicim); !k.isEmpty())
            return hata(hataMetni, QStringLiteral("%1. satırın metnindeki \"%2\" karakteri makbuz düzeni dosyasına "
                                                  "yazılamaz; düzen kaydedilmedi")
                                       .arg(i + 1)
                                       .arg(k));
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || !text::saveFileWhole(f, makbuzDuzeniBaytlari(d)))
        return hata(hataMetni, QStringLiteral("%1 yazılamadı: %2").arg(dosya, f.errorString()));
    return true;
}

MakbuzDuzeni yerlesikMakbuzDuzeni(const QString& ad)
{
    const char* metin = ad == QLatin1String("CEK_TEDIYE")   ? kCekTediye
                        : ad == QLatin1String("CARI_MAKBUZ") ? kCariMakbuz
                                                              : nullptr;
    // An unknown name gives an empty layout, which prints nothing.
    if (!metin)
        return {};
    // The built-in text is converted to the file's code page first, so it passes through the same
    // parser as a layout read from disk.
    return makbuzDuzeniCoz(text::toCp1254(QString::fromUtf8(metin))).value_or(MakbuzDuzeni{}); // source is UTF-8
}

MakbuzDuzeni makbuzDuzeniSec(const QString& dosya, const QString& yerlesik)
{
    // A missing file is the normal case and falls back silently; a file that exists but cannot be
    // read or parsed is logged before the same fallback.
    if (!QFile::exists(dosya))
        return yerlesikMakbuzDuzeni(yerlesik);
    QString neden;
    if (const std::optional<MakbuzDuzeni> d = makbuzDuzeniOku(dosya, &neden))
        return *d;
    qWarning("VELTEntegre: %s okunmadı (%s), yerleşik makbuz düzeni basılıyor", qPrintable(dosya), qPrintable(neden));
    return yerlesikMakbuzDuzeni(yerlesik);
}

QString makbuzMetni(const MakbuzOgesi& o, const MakbuzVerisi& veri)
{
    QString out;
    // `son` is the end of the last reference handled. Inserted values are not searched again, so a
    // value that itself contains "[TARIH]" is printed literally. A field absent from the row
    // leaves nothing in its place.
    qsizetype son = 0;
    for (auto it = kAlanAtfi.globalMatch(o.metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += o.metin.mid(son, m.capturedStart() - son);
        out += degerMetni(veri.value(m.captured(1)), o.bicim);
        son = m.capturedEnd();
    }
    return out + o.metin.mid(son);
}

namespace {

core::SayfaMetni sayfaMetni(const MakbuzOgesi& o, const MakbuzVerisi& veri)
{
    core::SayfaMetni m{o.x, o.y, o.genislik, makbuzMetni(o, veri), o.kalin, o.hiza == u'R'};
    m.punto = o.punto;
    // The box grows with the font: a size of 14 needs a height of at least 28, and small fonts
    // keep the page's normal line height.
    m.yukseklik = std::max(core::kSayfaSatiri, o.punto * 2);
    m.altiCizili = o.altiCizili;
    m.ortali = o.hiza == u'C';
    return m;
}

// The characters of `m` that fall outside its box, as the page aligns and clips it.
QString kutuDisindakiler(const core::SayfaMetni& m)
{
    const QFontMetricsF fm(core::sayfaYazisi(m));
    const qreal en = fm.horizontalAdvance(m.metin);
    if (en <= m.genislik)
        return {};
    // Text wider than its box starts left of it unless left-aligned. With a box of 100 and a text
    // of 140, centred text starts at -20 and loses 20 on both sides, right-aligned text starts at
    // -40, and left-aligned text loses 40 at the right.
    const qreal sol = m.ortali ? (m.genislik - en) / 2 : m.sagaYasli ? m.genislik - en : 0;
    QString r;
    for (qsizetype i = 0; i < m.metin.size(); ++i) {
        // Positions come from the widths of whole prefixes, since the widths of single characters
        // need not add up to that of the text. A partly cut character counts as lost; the half
        // unit allows for rounding.
        const qreal x0 = sol + fm.horizontalAdvance(m.metin.left(i)), x1 = sol + fm.horizontalAdvance(m.metin.left(i + 1));
        if (x0 < -0.5 || x1 > m.genislik + 0.5)
            r += m.metin.at(i);
    }
    return r;
}

} // namespace

core::Sayfa makbuzSayfasi(const MakbuzDuzeni& d, const MakbuzVerisi& veri)
{
    core::Sayfa sayfa;
    for (const MakbuzOgesi& o : d.ogeler)
        if (o.gorunur)
            sayfa << sayfaMetni(o, veri);
    return sayfa;
}

QStringList makbuzSayfaKesikleri(const MakbuzDuzeni& d, const MakbuzVerisi& veri)
{
    QStringList r;
    for (const MakbuzOgesi& o : d.ogeler) {
        if (!o.gorunur)
            continue;
        // Built by the same function as the page itself, so the text measured here is the text
        // that is drawn.
        const core::SayfaMetni m = sayfaMetni(o, veri);
        if (rakamKaybolur(kutuDisindakiler(m), o, veri))
            r << m.metin.simplified();
    }
    return r;
}

void makbuzOnizle(const QString& baslik, const MakbuzDuzeni& d, const MakbuzVerisi& veri, QWidget* sahip)
{
    // The warning names only the first cut element and does not stop the preview, which opens
    // afterwards with the layout as it is.
    if (const QStringList kesik = makbuzSayfaKesikleri(d, veri); !kesik.isEmpty())
        scm_mesaj_kritikdur(makbuzKesikSayiMesaji(kesik.first(), true));
    const core::Sayfa sayfa = makbuzSayfasi(d, veri);
    core::sayfalariOnizle(baslik, QStringLiteral("%1 alan").arg(sayfa.size()), {sayfa}, sahip);
}

bool makbuzTutariGecerli(QLineEdit* tutar)
{
    // An empty amount passes, so a caller that requires one must check for it separately.
    if (tutar->text().trimmed().isEmpty() || core::sayiCoz(tutar->text(), 2))
        return true;
    scm_mesaj_kritikdur(QStringLiteral("Tutar geçerli değil"));
    tutar->setFocus();
    return false;
}

QString makbuzKesikSayiMesaji(const QString& metin, bool onizleme)
{
    // Both values go into one arg() call, so a "%2" inside the element's text is not taken for the
    // second placeholder.
    return QStringLiteral("Makbuz düzeninde \"%1\" alanın genişliğine sığmıyor, rakamları kesilirdi.\n%2 "
                          "Makbuz düzenini \"Makbuz Dizaynı\" düğmesiyle düzeltin.")
        .arg(metin.simplified(), onizleme ? QStringLiteral("Önizleme makbuzu bu haliyle gösteriyor; bu düzenle yazdırmayın.")
                                          : QStringLiteral("Makbuz yazdırılmadı."));
}

QStringList makbuzMetinSatirlari(const MakbuzDuzeni& d, const MakbuzVerisi& veri, QStringList* kesilenler)
{
    QStringList satirlar;
    for (const MakbuzOgesi& o : d.ogeler) {
        if (!o.gorunur)
            continue;
        // Page units become a row and a column by integer division, so elements whose heights
        // differ by less than one row unit can share a row. Positions above or left of the text
        // area are moved to 0, and a width is at least one character.
        const int satir = std::max(0, o.y / kMakbuzSatirBirimi);
        const int sutun = std::max(0, (o.x - core::kSayfaSol) / kMakbuzKarakterBirimi);
        const int en = std::max(1, o.genislik / kMakbuzKarakterBirimi);
        const QString tamMetin = makbuzMetni(o, veri);
        // The text output cuts at the right end whatever the alignment, unlike the page, so the
        // lost part is everything from `en` on. The start is limited to the text's length for
        // texts that fit.
        if (kesilenler && rakamKaybolur(QStringView(tamMetin).mid(std::min<qsizetype>(en, tamMetin.size())), o, veri))
            *kesilenler << tamMetin.simplified();
        const QString metin = tamMetin.left(en);
        // Never negative, because the text was just cut to `en`. With a width of 20 and 14
        // characters, 6 are free: right-aligned text moves by 6, centred text by 3 and
        // left-aligned text by 0.
        const int bosluk = en - int(metin.size());
        const int bas = sutun + (o.hiza == u'R' ? bosluk : o.hiza == u'C' ? bosluk / 2 : 0);
        // Elements may come in any vertical order, so the list grows only when a row lies beyond
        // its end; skipped rows stay as empty lines.
        while (satirlar.size() <= satir)
            satirlar << QString();
        // The reference is taken after the list has grown, since appending may move its strings.
        QString& s = satirlar[satir];
        // The row is padded to the end of the new text so that replace() overwrites exactly that
        // many characters and the columns to the right stay in place. Where two elements overlap,
        // the later one in the layout wins.
        if (s.size() < bas + metin.size())
            s = s.leftJustified(bas + int(metin.size()));
        s.replace(bas, metin.size(), metin);
    }
    return satirlar;
}

} // namespace finance
