// Fixed printed pages: placed texts, the list layout and the print preview.
#include "sayfa_baskisi.h"

#include "cups_kuyrugu.h"
#include "formlar.h"
#include "mesajfrm.h"

#include "grid/number_font.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include "text/ini_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr int kSol = kSayfaSol, kSag = kSayfaSag;
using Dizici = SayfaDizici;

// Column lefts and widths over the printable width, shrunk in proportion when wider.
struct SutunYerleri {
    QList<int> sol, en;
    explicit SutunYerleri(const QList<ListeSutunu>& sutunlar)
    {
        int toplam = 0;
        for (const ListeSutunu& s : sutunlar)
            toplam += qMax(1, s.genislik);
        const double oran = toplam > kSag - kSol ? double(kSag - kSol) / toplam : 1.0;
        int x = kSol;
        for (const ListeSutunu& s : sutunlar) {
            const int w = qMax(1, int(qMax(1, s.genislik) * oran));
            sol << x;
            en << w;
            x += w;
        }
    }
};

// A cell wider than its column, also in the smaller size a number gets, ends with "…" where
// it is cut, so that the reader sees it is cut.
void satirYaz(Dizici& d, const SutunYerleri& yer, const QList<ListeSutunu>& sutunlar, const QStringList& metinler,
              bool kalin)
{
    for (int c = 0; c < sutunlar.size() && c < metinler.size(); ++c) {
        SayfaMetni m{yer.sol.at(c) + 2, d.y, yer.en.at(c) - 4, metinler.at(c), kalin, sutunlar.at(c).sagaYasli};
        m.sigdir = sutunlar.at(c).sigdir;
        m.metin = grid::cellText(sayfaYazisi(m), m.metin, m.genislik);
        d.sayfalar.last().append(m);
    }
    d.satirAtla();
}

QStringList basliklar(const QList<ListeSutunu>& sutunlar)
{
    QStringList out;
    for (const ListeSutunu& s : sutunlar)
        out << s.baslik;
    return out;
}

} // namespace

void SayfaDizici::metin(int x, int genislik, const QString& t, bool kalin, bool sagaYasli)
{
    sayfalar.last().append({x, y, genislik, t, kalin, sagaYasli});
}

int SayfaDizici::sariliMetin(int x, int genislik, const QString& t, bool kalin, bool sagaYasli)
{
    // Measured as it wraps, in its own size: a wrapped text is not drawn smaller.
    SayfaMetni m{x, y, genislik, t, kalin, sagaYasli};
    m.kaydir = true;
    const int satir = kaplananSatir(m);
    m.kaydir = satir > 1;
    if (satir > 1)
        m.yukseklik = satir * kSayfaSatiri;
    sayfalar.last().append(m);
    return satir;
}

bool SayfaDizici::yerAc(int satir)
{
    if (y + satir * kSayfaSatiri <= alt)
        return false;
    sayfalar.append(Sayfa());
    y = kSayfaUst;
    return true;
}

void SayfaDizici::sayfaNolariEkle(const QString& zaman)
{
    for (int i = 0; i < sayfalar.size(); ++i) {
        Sayfa& sayfa = sayfalar[i];
        if (!zaman.isEmpty())
            sayfa.append({kSayfaSol, kSayfaAlt + 20, 200, zaman, false, false});
        sayfa.append({630, kSayfaAlt + 20, 66, QStringLiteral("Sayfa No"), true, false});
        sayfa.append({700, kSayfaAlt + 20, 40, QString::number(i + 1), false, false});
    }
}

QFont sayfaYazisi(const SayfaMetni& m)
{
    // Sized in report units (96 to the inch), so the window's mapping scales it with the page
    // on any device; a point size would be taken at the printer's resolution and scaled again.
    QFont yazi(m.aile.isEmpty() ? QStringLiteral("Arial") : m.aile);
    yazi.setPixelSize(qRound(m.punto * 96.0 / 72.0));
    yazi.setBold(m.kalin);
    yazi.setUnderline(m.altiCizili);
    // A number right-aligned in a box too narrow for it is drawn smaller rather than clipped:
    // its lost digits would read as another value ("1.234.567,89" as "234.567,89").
    const int en = m.kenarli ? m.genislik - 4 : m.genislik;
    return (m.sagaYasli || m.sigdir) && !m.ortali && !m.kaydir ? grid::numberFont(yazi, m.metin, en, kEnKucukSayiYazisi)
                                                                : yazi;
}

int kaplananSatir(const SayfaMetni& m)
{
    const QRectF kutu = QFontMetricsF(sayfaYazisi(m))
                            .boundingRect(QRectF(0, 0, m.genislik, 1e6), Qt::AlignLeft | Qt::TextWordWrap, m.metin);
    return std::max(1, int(std::ceil(kutu.height() / kSayfaSatiri)));
}

void hucreMetni(QPainter& p, const QRect& kutu, int hiza, const QString& metin)
{
    const QFont yazi = p.font();
    if (hiza & Qt::AlignRight)
        p.setFont(grid::numberFont(yazi, metin, kutu.width(), kEnKucukSayiYazisi));
    p.drawText(kutu, hiza, grid::cellText(p.font(), metin, kutu.width()));
    p.setFont(yazi);
}

void sayfaCiz(QPainter& p, const Sayfa& sayfa)
{
    for (const SayfaMetni& m : sayfa) {
        p.setFont(sayfaYazisi(m));
        const QRect kutu(m.x, m.y, m.genislik, m.yukseklik);
        if (!m.resim.isNull()) {
            const QSize boy = m.resim.size().scaled(kutu.size(), Qt::KeepAspectRatio);
            p.drawImage(QRect(kutu.topLeft(), boy), m.resim);
            continue;
        }
        if (m.kenarli) {
            p.drawLine(kutu.topLeft(), kutu.bottomLeft());
            p.drawLine(kutu.topRight(), kutu.bottomRight());
        }
        const int dikey = m.kaydir ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter;
        const QRect metinKutusu = m.kenarli ? kutu.adjusted(2, 0, -2, 0) : kutu;
        // A line wider than its box ends with "…" where the box cuts it, so it reads as cut.
        const QString metin = m.kaydir ? m.metin : grid::cellText(p.font(), m.metin, metinKutusu.width());
        p.drawText(metinKutusu, (m.ortali ? Qt::AlignHCenter : m.sagaYasli ? Qt::AlignRight : Qt::AlignLeft) | dikey, metin);
    }
}

void sayfalariBas(QPrinter& yazici, const QList<Sayfa>& sayfalar, bool yatay, Kagit kagit)
{
    const int en = kagit == Kagit::A5 ? kA5Eni : kSayfaEni, boy = kagit == Kagit::A5 ? kA5Boyu : kSayfaBoyu;
    QPainter p(&yazici);
    const QRect alan = yazici.pageLayout().fullRectPixels(yazici.resolution());
    for (int i = 0; i < sayfalar.size(); ++i) {
        if (i > 0)
            yazici.newPage();
        p.save();
        p.setViewport(alan);
        p.setWindow(0, 0, yatay ? boy : en, yatay ? en : boy);
        sayfaCiz(p, sayfalar.at(i));
        p.restore();
    }
}

namespace {

QPageSize kagitBoyu(Kagit kagit) { return QPageSize(kagit == Kagit::A5 ? QPageSize::A5 : QPageSize::A4); }

QString ayar(const char* anahtar)
{
    const QString ini = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("VELTEntegre.ini"));
    return text::iniText(QSettings(ini, QSettings::IniFormat), QLatin1String(anahtar));
}

// The queue `[Yazdirma] Yazici` names (a site's fixed queue), else the one a print dialog chose,
// else the default printer's; empty when there is none.
QString yaziciKuyrugu(const QString& secilen)
{
    const QString sabit = ayar("Yazdirma/Yazici");
    return !sabit.isEmpty() ? sabit : !secilen.isEmpty() ? secilen : QPrinter().printerName();
}

} // namespace

QString pdfDosyaAdi(const QString& baslik)
{
    // Separators and the characters other systems refuse go; Turkish letters and blanks stay.
    static const QRegularExpression yasak(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    QString ad = baslik;
    ad.replace(yasak, QStringLiteral("_"));
    ad = ad.trimmed();
    return ad.isEmpty() || ad == QLatin1String(".") || ad == QLatin1String("..") ? QStringLiteral("_") : ad;
}

namespace {

// The pages `boya` paints, straight to the printer as sayfalariYazdir says.
bool boyananiYazdir(const QString& baslik, const QString& ozet, const SayfaBoyaci& boya, QString* hata,
                    const YaziciSecimi& secim);

// What paints `sayfalar` on a printer, on the sheet they are laid out for.
SayfaBoyaci sayfaBoyacisi(const QList<Sayfa>& sayfalar, bool yatay, Kagit kagit)
{
    return [sayfalar, yatay, kagit](QPrinter& yazici) {
        yazici.setPageSize(kagitBoyu(kagit));
        yazici.setPageOrientation(yatay ? QPageLayout::Landscape : QPageLayout::Portrait);
        sayfalariBas(yazici, sayfalar, yatay, kagit);
    };
}

// The pages `boya` paints as the PDF file `yol`; false when it cannot be written.
bool pdfDosyasiYaz(const QString& yol, const SayfaBoyaci& boya)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(yol);
    if (!yazici.isValid())
        return false;
    boya(yazici);
    return QFile::exists(yol) && yazici.printerState() != QPrinter::Error;
}

// The pages as the next free "<baslik>-<n>.pdf" of `klasor`: its path, or empty when the
// folder cannot be made or the file cannot be written.
QString pdfYaz(const QString& klasor, const QString& baslik, const SayfaBoyaci& boya)
{
    if (klasor.isEmpty() || !QDir().mkpath(klasor))
        return {};
    const QString ad = pdfDosyaAdi(baslik);
    QString yol;
    for (int n = 1; yol.isEmpty() || QFile::exists(yol); ++n)
        yol = QDir(klasor).filePath(QStringLiteral("%1-%2.pdf").arg(ad).arg(n));
    return pdfDosyasiYaz(yol, boya) ? yol : QString();
}

QString pdfYaz(const QString& klasor, const QString& baslik, const QList<Sayfa>& sayfalar, bool yatay,
               Kagit kagit = Kagit::A4)
{
    return pdfYaz(klasor, baslik, sayfaBoyacisi(sayfalar, yatay, kagit));
}

// The printer the clerk chooses for a print from the preview: Qt's print dialog on `yazici`,
// or the dialog seam's answer (kind "yazicisec", its value a map of "Yazici", "Dosya" and
// "Kopya"). False when the choice is cancelled.
bool yaziciSec(QWidget* sahip, QPrinter& yazici, YaziciSecimi& secim)
{
    ui::DialogAnswer cevap;
    const ui::ShownDialog soru{QStringLiteral("yazicisec"), QStringLiteral("Yazıcı Seç"), yazici.printerName(), {}};
    if (ui::DialogSeam::instance().intercept(soru, &cevap)) {
        if (cevap.useDefault)
            return true;
        const QVariantMap m = cevap.value.toMap();
        secim.kuyruk = m.value(QStringLiteral("Yazici")).toString();
        secim.dosya = m.value(QStringLiteral("Dosya")).toString();
        secim.kopya = qMax(1, m.value(QStringLiteral("Kopya"), 1).toInt());
        return cevap.result == QDialog::Accepted;
    }
    if (!ui::canShowWindows())
        return false;
    QPrintDialog d(&yazici, sahip);
    if (d.exec() != QDialog::Accepted)
        return false;
    // Qt's "Print to File" leaves a PDF printer with the file's name.
    const bool dosyaya = yazici.outputFormat() == QPrinter::PdfFormat;
    secim.kuyruk = dosyaya ? QString() : yazici.printerName();
    secim.dosya = dosyaya ? yazici.outputFileName() : QString();
    secim.kopya = qMax(1, yazici.copyCount());
    return true;
}

// The preview's print button: the pages go out as a print does, to the printer and copies
// chosen; the preview closes once they went, and stays open with the reason when they did not.
void onizlemedenYazdir(QPrintPreviewDialog& pencere, const QString& baslik, const QString& ozet, const SayfaBoyaci& boya)
{
    YaziciSecimi secim;
    if (!yaziciSec(&pencere, *pencere.printer(), secim))
        return;
    QString hata;
    if (!boyananiYazdir(baslik, ozet, boya, &hata, secim)) {
        mesajfrm().basarisizGoster(hata);
        return;
    }
    pencere.accept();
}

} // namespace

void yazdirDugmesiniBagla(QPrintPreviewDialog& pencere, const QString& baslik, const QString& ozet, const SayfaBoyaci& boya)
{
    // Printed by Qt's own engine, the pages would go past the queue's answer: a queue that
    // dropped the job would read as printed.
    const QString yazdir = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* a : pencere.findChildren<QAction*>())
        if (a->text() == yazdir) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, &pencere,
                             [&pencere, baslik, ozet, boya] { onizlemedenYazdir(pencere, baslik, ozet, boya); });
        }
}

QPrintPreviewDialog* onizlemePenceresi(const QString& baslik, const QString& ozet, const QList<Sayfa>& sayfalar,
                                       QWidget* sahip, bool yatay, Kagit kagit)
{
    auto* pencere = new QPrintPreviewDialog(sahip);
    pencere->setWindowTitle(baslik);
    pencere->printer()->setPageSize(kagitBoyu(kagit));
    pencere->printer()->setPageOrientation(yatay ? QPageLayout::Landscape : QPageLayout::Portrait);
    QObject::connect(pencere, &QPrintPreviewDialog::paintRequested, pencere,
                     [sayfalar, yatay, kagit](QPrinter* yazici) { sayfalariBas(*yazici, sayfalar, yatay, kagit); });
    yazdirDugmesiniBagla(*pencere, baslik, ozet, sayfaBoyacisi(sayfalar, yatay, kagit));
    if (auto* w = pencere->findChild<QPrintPreviewWidget*>())
        w->fitInView();
    return pencere;
}

void sayfalariOnizle(const QString& baslik, const QString& ozet, const QList<Sayfa>& sayfalar, QWidget* sahip, bool yatay,
                     Kagit kagit)
{
    // The PDF copy of a preview when the setting names a folder.
    const QString pdf = pdfYaz(ayar("Yazdirma/OnizlemePdfKlasoru"), baslik, sayfalar, yatay, kagit);
    if (ui::DialogSeam::instance().note({QStringLiteral("onizleme"), baslik, ozet, pdf.isEmpty() ? QStringList() : QStringList{pdf}})
        || !ui::canShowWindows())
        return;
    // On the heap: the owner may be closed and freed while the preview runs, and takes the
    // preview with it then; a preview on the stack would be freed a second time.
    const QPointer<QPrintPreviewDialog> pencere = onizlemePenceresi(baslik, ozet, sayfalar, sahip, yatay, kagit);
    pencere->showMaximized();
    pencere->activateWindow(); // the keys go to the preview, not to the window behind it
    pencere->exec();
    delete pencere.data();
}

bool sayfalariYazdir(const QString& baslik, const QString& ozet, const QList<Sayfa>& sayfalar, bool yatay, QString* hata,
                     Kagit kagit, const YaziciSecimi& secim)
{
    return boyananiYazdir(baslik, ozet, sayfaBoyacisi(sayfalar, yatay, kagit), hata, secim);
}

namespace {

bool boyananiYazdir(const QString& baslik, const QString& ozet, const SayfaBoyaci& boya, QString* hata,
                    const YaziciSecimi& secim)
{
    const QString klasor = ayar("Yazdirma/PdfKlasoru");
    QString pdf, neden;
    bool tamam = true;
    if (!klasor.isEmpty()) {
        pdf = pdfYaz(klasor, baslik, boya);
        tamam = !pdf.isEmpty();
    } else if (!secim.dosya.isEmpty()) {
        tamam = pdfDosyasiYaz(secim.dosya, boya);
        pdf = tamam ? secim.dosya : QString();
        if (!tamam)
            neden = QStringLiteral("Dosya yazılamadı: ") + secim.dosya;
    } else if (const QString kuyruk = yaziciKuyrugu(secim.kuyruk); kuyruk.isEmpty()) {
        tamam = false;
    } else {
        // The pages go as one PDF through libcups, whose answer tells whether the queue took the
        // job: a job handed over by Qt's own print engine reports nothing back.
        QTemporaryDir gecici;
        const QString dosya = gecici.isValid() ? pdfYaz(gecici.path(), baslik, boya) : QString();
        tamam = !dosya.isEmpty() && cupsKuyrugunaGonder(kuyruk, dosya, baslik, &neden, secim.kopya);
        if (dosya.isEmpty())
            neden = QStringLiteral("Geçici dosya yazılamadı");
    }
    if (!tamam && hata)
        *hata = QStringLiteral("Yazıcıya gönderilemedi: ") + (!neden.isEmpty() ? neden : klasor.isEmpty() ? baslik : klasor);
    ui::DialogSeam::instance().note({QStringLiteral("yazdir"), baslik, ozet, pdf.isEmpty() ? QStringList() : QStringList{pdf}});
    return tamam;
}

} // namespace

QList<Sayfa> listeSayfalari(const ListeBaskisi& b)
{
    Dizici d;
    const SutunYerleri yer(b.sutunlar);
    const QStringList sutunBasliklari = basliklar(b.sutunlar);
    d.metin(kSol, (kSag - kSol) / 2, b.baslik, true);
    // A long firm name wraps at the right, and the lines below follow it.
    d.satirAtla(d.sariliMetin(kSol + (kSag - kSol) / 2, (kSag - kSol) / 2, b.firma, true, true) + 1);
    for (const QString& bilgi : b.bilgiSatirlari) // a long title wraps onto the lines it needs
        d.satirAtla(d.sariliMetin(kSol, kSag - kSol, bilgi));
    if (!b.bilgiSatirlari.isEmpty())
        d.satirAtla();
    satirYaz(d, yer, b.sutunlar, sutunBasliklari, true);
    for (const QStringList& satir : b.satirlar) {
        if (d.yerAc(1))
            satirYaz(d, yer, b.sutunlar, sutunBasliklari, true);
        satirYaz(d, yer, b.sutunlar, satir, false);
    }
    if (!b.ozetSatirlari.isEmpty()) {
        d.satirAtla();
        d.yerAc(int(b.ozetSatirlari.size()));
        for (const QStringList& ozet : b.ozetSatirlari)
            satirYaz(d, yer, b.sutunlar, ozet, true);
    }
    d.sayfaNolariEkle(b.duzenlenme.isValid() ? b.duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString());
    return d.sayfalar;
}

namespace {
QString listeOzeti(const ListeBaskisi& b, const QList<Sayfa>& sayfalar)
{
    return QStringLiteral("%1 satır, %2 sayfa").arg(b.satirlar.size()).arg(sayfalar.size());
}
} // namespace

bool listeYazdir(const ListeBaskisi& b, QString* hata)
{
    const QList<Sayfa> sayfalar = listeSayfalari(b);
    return sayfalariYazdir(b.baslik, listeOzeti(b, sayfalar), sayfalar, false, hata);
}

void listeOnizle(const ListeBaskisi& b, QWidget* sahip)
{
    const QList<Sayfa> sayfalar = listeSayfalari(b);
    sayfalariOnizle(b.baslik, listeOzeti(b, sayfalar), sayfalar, sahip);
}

} // namespace core
