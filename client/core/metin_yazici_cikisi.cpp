// The text printers' raw jobs. Code page 857 is kept as a table of our own so that the default
// never depends on the platform's converters, 1254 goes through the system's own codec; other
// pages go through Qt's converter, one character at a time, a character that does not come
// back the same becoming "?".
#include "metin_yazici_cikisi.h"

#include "text/cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace core {
namespace {

// Bytes 0x80..0xFF of code page 857; 0 where the page has no character (D5, E7, F2).
constexpr char16_t kIbm857[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x0131, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x0130, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x015E, 0x015F,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x011E, 0x011F, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00BA, 0x00AA, 0x00CA, 0x00CB, 0x00C8, 0x0000, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x0000, 0x00D7, 0x00DA, 0x00DB, 0x00D9, 0x00EC, 0x00FF, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x0000, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char ibm857Bayti(QChar c)
{
    if (c.unicode() < 0x80)
        return char(c.unicode());
    for (int i = 0; i < 128; ++i)
        if (kIbm857[i] == c.unicode())
            return char(0x80 + i);
    return '?';
}

// Qt's converter of another page: IBM<n> for the DOS pages, windows-<n> for 125x.
QByteArray digerSayfa(const QString& metin, int kodSayfasi, bool* tamam)
{
    const QString ad = kodSayfasi >= 1250 && kodSayfasi <= 1258 ? QStringLiteral("windows-%1").arg(kodSayfasi)
                                                                 : QStringLiteral("IBM%1").arg(kodSayfasi);
    QStringEncoder kodlayici(ad.toLatin1().constData());
    QStringDecoder cozucu(ad.toLatin1().constData());
    *tamam = kodlayici.isValid() && cozucu.isValid();
    if (!*tamam)
        return {};
    QByteArray r;
    r.reserve(metin.size());
    for (QChar c : metin) {
        const QByteArray b = kodlayici.encode(QStringView(&c, 1));
        const QString geri = cozucu.decode(b);
        r += b.size() == 1 && geri == QString(c) ? b : QByteArray("?");
    }
    return r;
}

QString programAyari() { return QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini"); }

} // namespace

MetinYaziciCikisi::MetinYaziciCikisi(const QString& ayarDosyasi)
{
    const QSettings ayar(ayarDosyasi.isEmpty() ? programAyari() : ayarDosyasi, QSettings::IniFormat);
    bool sayi = false;
    const int kod = ayar.value(QStringLiteral("Yazdirma/MetinKodSayfasi")).toInt(&sayi);
    kodSayfasi_ = sayi && kod > 0 ? kod : kVarsayilanKodSayfasi;
    klasor_ = ayar.value(QStringLiteral("Yazdirma/MetinKlasoru")).toString();
    kuyruk_ = ayar.value(QStringLiteral("Yazdirma/Yazici")).toString();
}

QByteArray MetinYaziciCikisi::kodla(const QString& metin, int kodSayfasi, bool* tamam)
{
    bool t = true;
    QByteArray r;
    if (kodSayfasi == kVarsayilanKodSayfasi) {
        r.reserve(metin.size());
        for (QChar c : metin)
            r += ibm857Bayti(c);
    } else if (kodSayfasi == 1254) {
        r = text::toCp1254(metin);
    } else {
        r = digerSayfa(metin, kodSayfasi, &t);
    }
    if (tamam)
        *tamam = t;
    return r;
}

QByteArray MetinYaziciCikisi::isBaytlari(const QStringList& satirlar, int sayfaBoyu, bool sikistirilmis, int kodSayfasi)
{
    static const QRegularExpression sondakiBosluklar(QStringLiteral("\\s+$"));
    QByteArray is("\x1B@\x1B" "C");
    is += char(std::clamp(sayfaBoyu, 0, 255));
    is += sikistirilmis ? '\x0F' : '\x12';
    for (const QString& satir : satirlar) {
        bool tamam = true;
        is += kodla(QString(satir).remove(sondakiBosluklar), kodSayfasi, &tamam);
        if (!tamam)
            return {};
        is += "\r\n";
    }
    is += '\x0C';
    return is;
}

bool MetinYaziciCikisi::sayfaGonder(const QString& kuyruk, const QStringList& satirlar, int sayfaBoyu, bool sikistirilmis,
                                    QString* hata)
{
    const QByteArray is = isBaytlari(satirlar, sayfaBoyu, sikistirilmis, kodSayfasi_);
    if (is.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Kod sayfası tanınmıyor: %1").arg(kodSayfasi_);
        return false;
    }
    return klasor_.isEmpty() ? lpIleGonder(kuyruk_.isEmpty() ? kuyruk : kuyruk_, is, hata) : dosyayaYaz(is, hata);
}

// The next Evrak-<n>.prn after the highest one already there, written whole or not at all.
bool MetinYaziciCikisi::dosyayaYaz(const QByteArray& is, QString* hata) const
{
    const QDir klasor(klasor_);
    if (!QDir().mkpath(klasor_)) {
        if (hata)
            *hata = QStringLiteral("Klasör açılamadı: ") + klasor_;
        return false;
    }
    static const QRegularExpression ad(QStringLiteral("^Evrak-(\\d+)\\.prn$"));
    int enBuyuk = 0;
    for (const QString& dosya : klasor.entryList({QStringLiteral("Evrak-*.prn")}, QDir::Files)) {
        const QRegularExpressionMatch m = ad.match(dosya);
        if (m.hasMatch())
            enBuyuk = std::max(enBuyuk, m.captured(1).toInt());
    }
    QSaveFile dosya(klasor.filePath(QStringLiteral("Evrak-%1.prn").arg(enBuyuk + 1)));
    if (dosya.open(QIODevice::WriteOnly) && dosya.write(is) == is.size() && dosya.commit())
        return true;
    if (hata)
        *hata = dosya.errorString();
    return false;
}

// `lp -d <queue> -o raw` with the job on its standard input; an empty queue is the default one.
bool MetinYaziciCikisi::lpIleGonder(const QString& kuyruk, const QByteArray& is, QString* hata)
{
    QStringList argumanlar;
    if (!kuyruk.isEmpty())
        argumanlar << QStringLiteral("-d") << kuyruk;
    argumanlar << QStringLiteral("-o") << QStringLiteral("raw");
    QProcess lp;
    lp.start(QStringLiteral("lp"), argumanlar);
    if (!lp.waitForStarted(10000)) {
        if (hata)
            *hata = lp.errorString();
        return false;
    }
    lp.write(is);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        if (hata) {
            const QString neden = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
            *hata = neden.isEmpty() ? lp.errorString() : neden;
        }
        if (lp.state() != QProcess::NotRunning)
            lp.kill();
        return false;
    }
    return true;
}

} // namespace core
