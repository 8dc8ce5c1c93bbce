// The text printers' raw jobs. Code page 857 is kept as a table of our own so that the default
// never depends on the platform's converters, 1254 goes through the system's own codec; other
// pages go through Qt's converter, one character at a time: a Turkish letter such a page lacks
// becomes its plain Latin twin, any other character that does not come back the same "?".
#include "metin_yazici_cikisi.h"

#include "cups_kuyrugu.h"

#include "text/cp1254.h"
#include "text/ini_text.h"
#include "text/save_file.h"
#include "text/turkish_case.h"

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
    const auto bayt = [&](QChar c) {
        const QByteArray b = kodlayici.encode(QStringView(&c, 1));
        return b.size() == 1 && cozucu.decode(b) == QString(c) ? b : QByteArray();
    };
    QByteArray r;
    r.reserve(metin.size());
    for (QChar c : metin) {
        QByteArray b = bayt(c);
        // A Turkish letter the page lacks prints as its plain Latin twin ("Ş" as "S"), not as "?".
        if (b.isEmpty()) {
            const QString ikiz = text::foldTurkishLetters(QString(c));
            if (ikiz != QString(c) && ikiz.size() == 1)
                b = bayt(ikiz.front());
        }
        r += b.isEmpty() ? QByteArray("?") : b;
    }
    return r;
}

// What lp's complaint means, in the words the clerk reads first; lp's own line follows it.
QString lpNedeni(const QString& lpMetni, int cikisKodu)
{
    static const struct { const char* parca; const char* neden; } nedenler[] = {
        {"does not exist", "Böyle bir yazıcı kuyruğu yok"},
        {"not accepting jobs", "Yazıcı kuyruğu iş kabul etmiyor"},
        {"No default destination", "Varsayılan yazıcı tanımlı değil"},
        {"Unable to connect", "Yazdırma servisine (CUPS) ulaşılamıyor"},
        {"scheduler not responding", "Yazdırma servisine (CUPS) ulaşılamıyor"},
        {"Forbidden", "Bu kullanıcı bu yazıcıya yazdıramıyor"},
    };
    QString neden = QStringLiteral("Yazıcı kuyruğu işi almadı");
    for (const auto& n : nedenler)
        if (lpMetni.contains(QLatin1String(n.parca), Qt::CaseInsensitive)) {
            neden = QString::fromUtf8(n.neden);
            break;
        }
    return lpMetni.isEmpty() ? neden + QStringLiteral(" (lp çıkış kodu %1)").arg(cikisKodu)
                             : neden + QStringLiteral(" (") + lpMetni + u')';
}

QString programAyari() { return QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini"); }

} // namespace

MetinYaziciCikisi::MetinYaziciCikisi(const QString& ayarDosyasi)
{
    const QSettings ayar(ayarDosyasi.isEmpty() ? programAyari() : ayarDosyasi, QSettings::IniFormat);
    bool sayi = false;
    const int kod = ayar.value(QStringLiteral("Yazdirma/MetinKodSayfasi")).toInt(&sayi);
    kodSayfasi_ = sayi && kod > 0 ? kod : kVarsayilanKodSayfasi;
    klasor_ = text::iniText(ayar, QStringLiteral("Yazdirma/MetinKlasoru"));
    kuyruk_ = text::iniText(ayar, QStringLiteral("Yazdirma/Yazici"));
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
                                    QString* hata, int kopya)
{
    const QByteArray is = isBaytlari(satirlar, sayfaBoyu, sikistirilmis, kodSayfasi_);
    if (is.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Kod sayfası tanınmıyor: %1").arg(kodSayfasi_);
        return false;
    }
    return klasor_.isEmpty() ? lpIleGonder(kuyruk_.isEmpty() ? kuyruk : kuyruk_, is, kopya, hata) : dosyayaYaz(is, hata);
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
    if (dosya.open(QIODevice::WriteOnly) && text::saveFileWhole(dosya, is))
        return true;
    if (hata)
        *hata = dosya.errorString();
    return false;
}

// `lp -d <queue> -n <copies> -o raw` with the job on its standard input; an empty queue is the
// default one, one copy needs no -n.
// lp runs in the C locale so that its answers read the same everywhere. The job counts only when
// lp names the request it queued ("request id is <queue>-<n>") and the queue has not cancelled
// or aborted it since: an exit code of 0 alone does not say that a job exists.
bool MetinYaziciCikisi::lpIleGonder(const QString& kuyruk, const QByteArray& is, int kopya, QString* hata)
{
    const auto reddet = [hata](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    QStringList argumanlar;
    if (!kuyruk.isEmpty())
        argumanlar << QStringLiteral("-d") << kuyruk;
    if (kopya > 1)
        argumanlar << QStringLiteral("-n") << QString::number(kopya);
    argumanlar << QStringLiteral("-o") << QStringLiteral("raw");
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    ortam.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    QProcess lp;
    lp.setProcessEnvironment(ortam);
    lp.start(QStringLiteral("lp"), argumanlar);
    if (!lp.waitForStarted(10000))
        return reddet(QStringLiteral("Yazdırma programı \"lp\" çalıştırılamadı: bu bilgisayarda yazdırma sistemi "
                                     "(CUPS istemcisi, cups-client) kurulu değil ya da lp açılamıyor."));
    lp.write(is);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(30000)) {
        lp.kill();
        lp.waitForFinished(1000);
        return reddet(QStringLiteral("Yazdırma programı \"lp\" 30 saniyede yanıt vermedi; iş yazdırılmış sayılmadı."));
    }
    if (lp.exitStatus() != QProcess::NormalExit)
        return reddet(QStringLiteral("Yazdırma programı \"lp\" yarıda kesildi; iş yazdırılmış sayılmadı."));
    const QString lpHatasi = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    if (lp.exitCode() != 0) {
        QString sunucu;
        if (!cupsSunucusunaUlasilir(&sunucu)) // lp then names a missing queue or default, whatever the queue
            return reddet(QStringLiteral("Yazdırma servisine (CUPS) ulaşılamıyor: %1 yanıt vermiyor (%2)")
                              .arg(sunucu, lpHatasi.isEmpty() ? QStringLiteral("lp çıkış kodu %1").arg(lp.exitCode()) : lpHatasi));
        return reddet(lpNedeni(lpHatasi, lp.exitCode()));
    }
    static const QRegularExpression istek(QStringLiteral("request id is (\\S+)-(\\d+)"));
    const QRegularExpressionMatch m = istek.match(QString::fromLocal8Bit(lp.readAllStandardOutput()));
    if (!m.hasMatch())
        return reddet(QStringLiteral("Yazdırma programı \"lp\" işi kuyruğa aldığını bildirmedi (iş numarası yok); "
                                     "iş yazdırılmış sayılmadı.")
                      + (lpHatasi.isEmpty() ? QString() : QStringLiteral(" (") + lpHatasi + u')'));
    if (cupsIsiReddedildi(m.captured(1), m.captured(2).toInt()))
        return reddet(QStringLiteral("Yazıcı kuyruğu işi reddetti: %1 (iş %2)").arg(m.captured(1), m.captured(2)));
    return true;
}

} // namespace core
