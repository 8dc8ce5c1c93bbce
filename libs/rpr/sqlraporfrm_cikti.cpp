// The plain report window's printing and documents: the page set-up from the window's rows,
// columns and labels, the print preview, PDF and HTML documents and sending them by e-mail.
#include "sqlraporfrm.h"

#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "rpr/rapor_diyaloglari.h"
#include "scm_baglari.h"

#include "grid/column_values.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace rpr {
namespace {

const QString kKayitKlasoru = QStringLiteral("Kaydedilen Dokumanlarim");
const QString kEpostaKlasoru = QStringLiteral("Rapor_Eposta");
const QString kDosyaTuru = QStringLiteral("Adobe Acrobat Taşınabilir Döküman Dosyası|*.pdf");

QString programKlasoru(const QString& ad)
{
    const QString yol = QDir(QCoreApplication::applicationDirPath()).filePath(ad);
    QDir().mkpath(yol);
    return yol;
}

Qt::Alignment hiza(const grid::GridModel* m, int slot)
{
    if (slot >= m->columns().size())
        return Qt::AlignLeft;
    if (m->columns()[slot].alignment)
        return m->columns()[slot].alignment;
    if (m->rowCount() == 0)
        return Qt::AlignLeft;
    return grid::shownAlignment(*m, m->modelColumnOf(slot)); // a NULL first cell has the left of a text
}

bool kalin(const grid::GridModel* m, int slot) { return slot < m->columns().size() && m->columns()[slot].bold; }

// The rows a grid shows, in its order, as slot texts.
QList<QStringList> satirMetinleri(const grid::GridModel* m)
{
    QList<QStringList> satirlar;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList s;
        for (int i = 0; i < kKolonSayisi; ++i)
            s << (i < m->columns().size() && !m->columns()[i].field.isEmpty() ? m->displayText(m->sourceRow(r), i) : QString());
        satirlar << s;
    }
    return satirlar;
}

// The description as a file name: path separators and characters a file name cannot hold become
// "_", so the document stays inside its folder; leading dots (and blanks among them) go, so the
// file is not a hidden one; a name left empty becomes "Rapor".
QString belgeAdi(const QString& aciklama)
{
    static const QString yasak = QStringLiteral("/\\:*?\"<>|");
    QString ad = aciklama.trimmed();
    for (QChar& c : ad) {
        if (yasak.contains(c) || c.unicode() < 32)
            c = u'_';
    }
    qsizetype noktalar = 0;
    while (noktalar < ad.size() && (ad[noktalar] == u'.' || ad[noktalar].isSpace()))
        ++noktalar;
    ad.remove(0, noktalar);
    return ad.isEmpty() ? QStringLiteral("Rapor") : ad;
}

QString turAdi(int tur) { return tur == 0 ? QStringLiteral("PDF") : QStringLiteral("HTML"); }

} // namespace

void Tsqlraporfrm::ciktiKolonlariniYerlestir(CiktiGirdisi& g) const
{
    // A report without an output setting or print widths cannot be printed, yet its PDF and HTML
    // documents still show its rows: they take the grid's widths, as "OTOMATIK" does.
    const bool genislikYok = std::all_of(tanim_.ciktiGenislikleri.begin(), tanim_.ciktiGenislikleri.end(),
                                         [](int w) { return w <= 0; });
    const bool otomatik = tanim_.cikti == QLatin1String("OTOMATIK") || (tanim_.cikti.isEmpty() && genislikYok);
    for (int i = 0; i < kKolonSayisi; ++i) {
        CiktiKolonu& k = g.kolonlar[i];
        const bool var = i < anaModel_->columns().size();
        if (otomatik)
            k.genislik = var && !DBGrid1->isColumnHidden(anaModel_->modelColumnOf(i))
                             ? DBGrid1->columnWidth(anaModel_->modelColumnOf(i)) : 0;
        else
            k.genislik = tanim_.ciktiGenislikleri[i];
        k.baslik = kolonBasligi(i);
        k.hizalama = hiza(anaModel_, i);
        k.kalin = kalin(anaModel_, i);
        k.altHizalama = hiza(altModel_, i);
        k.altKalin = kalin(altModel_, i);
        k.grupHizalama = hiza(grupluModel_, i);
        k.grupKalin = kalin(grupluModel_, i);
        k.toplamli = i < bayraklar_.size() && bayraklar_[i] == QLatin1Char('1');
        k.toplam = l[i]->text();
    }
    if (otomatik)
        g.yatay = otomatikYatay(g.kolonlar);
}

CiktiBelgesi Tsqlraporfrm::ciktiHazirla(bool satirCizgileri) const
{
    CiktiGirdisi g;
    g.yatay = tanim_.cikti == QLatin1String("YATAY");
    g.firma = kutuphane().firmaIsim;
    g.baslik = windowTitle();
    g.aciklama = Label1->text();
    g.kriterVar = !Panel6->isHidden();
    if (g.kriterVar) {
        g.kriterX = DBGrid2->columnWidth(aciklamaModel_->modelColumnOf(0));
        for (int r = 0; r < aciklamaModel_->rowCount(); ++r) {
            const int k = aciklamaModel_->sourceRow(r);
            g.kriterler << qMakePair(aciklamaModel_->text(k, QStringLiteral("A")), aciklamaModel_->text(k, QStringLiteral("B")));
        }
    }
    g.altListeVar = tanim_.altSorguVar;
    g.toplamVar = altToplamVar_;
    g.grupluVar = !DBGrid4->isHidden();
    g.simge = tanim_.ciktidaSimge;
    g.satirCizgileri = satirCizgileri;
    g.zaman = QDateTime::currentDateTime();
    g.satirlar = satirMetinleri(anaModel_);
    if (g.altListeVar)
        g.altSatirlar = satirMetinleri(altModel_);
    if (g.grupluVar)
        g.grupSatirlari = satirMetinleri(grupluModel_);
    ciktiKolonlariniYerlestir(g);
    return ciktiSayfalari(g);
}

void Tsqlraporfrm::yazdirClick()
{
    if (tanim_.cikti.isEmpty())
        return;
    const CiktiBelgesi belge = ciktiHazirla(tanim_.ciktiSatirAltiCizgileri);
    const ui::ShownDialog gosterilen{QLatin1String(tur::onizleme), windowTitle(),
                                     QString::number(belge.sayfalar.size()), belge.metinler()};
    if (ui::DialogSeam::instance().note(gosterilen) || !ui::canShowWindows())
        return;
    QPrinter yazici(QPrinter::HighResolution);
    QPrintPreviewDialog onizleme(&yazici, this);
    onizleme.setWindowTitle(windowTitle());
    connect(&onizleme, &QPrintPreviewDialog::paintRequested, this,
            [&belge](QPrinter* p) { sayfalariBas(p, belge); });
    onizleme.exec();
}

QString Tsqlraporfrm::belgeDosyasiSor(int tur)
{
    const QString klasor = programKlasoru(kKayitKlasoru);
    const QString baslik = turAdi(tur) + QStringLiteral(" Dökümanı Olarak Kaydet");
    const QString uzanti = tur == 0 ? QStringLiteral("pdf") : QStringLiteral("html");
    const QString onerilen = QDir(klasor).filePath(belgeAdi(Label1->text()) + u'.' + uzanti);
    return kayitDosyasiSor(this, {QLatin1String(tur::belgekaydet), baslik, onerilen, {kDosyaTuru}}, onerilen,
                           QStringLiteral("Adobe Acrobat Taşınabilir Döküman Dosyası (*.pdf)"), uzanti);
}

// Writes the document into a new file beside the target first and puts it in the target's place
// only once it is whole, so an export error or a held target never costs the old file.
bool Tsqlraporfrm::belgeKaydet(int tur, const QString& dosya, bool mesaj, QString* olusan)
{
    const QString hedef = dosya.isEmpty() ? belgeDosyasiSor(tur) : dosya;
    if (hedef.isEmpty())
        return false;
    scm_bekleme_goster();
    const CiktiBelgesi belge = ciktiHazirla(false);
    scm_bekleme_kapat();
    const QString gecici = hedef + QStringLiteral(".yeni");
    QFile::remove(gecici);
    QString hata;
    const bool yazildi = tur == 0 ? pdfYaz(belge, gecici, &hata) : htmlYaz(belge, gecici, &hata);
    if (!yazildi) {
        QFile::remove(gecici);
        scm_mesaj_kritikdur(turAdi(tur) + QStringLiteral(" Dökümanı Oluşturulamadı. HATA:") + hata);
        return false;
    }
    if (QFileInfo::exists(hedef) && !QFile::remove(hedef)) {
        QFile::remove(gecici);
        scm_mesaj_kritikdur(QStringLiteral("Döküman Oluşturulamadı! Üzerine yazılacak dosya başka bir uygulama "
                                           "tarafından kullanılıyor"));
        return false;
    }
    if (!QFile::rename(gecici, hedef)) {
        QFile::remove(gecici);
        scm_mesaj_kritikdur(turAdi(tur) + QStringLiteral(" Dökümanı Oluşturulamadı. HATA:") + hedef);
        return false;
    }
    if (mesaj)
        scm_mesaj_tamam(turAdi(tur) + QStringLiteral(" Dökümanı Oluşturuldu!"));
    if (olusan)
        *olusan = hedef;
    return true;
}

void Tsqlraporfrm::PDFOlarakKaydet1Click() { belgeKaydet(0, QString(), true, nullptr); }
void Tsqlraporfrm::HTMLOlarakKaydet2Click() { belgeKaydet(1, QString(), true, nullptr); }
void Tsqlraporfrm::PDFOlarakGnder1Click() { belgeGonder(0); }
void Tsqlraporfrm::HTMLOlarakGnder1Click() { belgeGonder(1); }

void Tsqlraporfrm::belgeGonder(int tur)
{
    const QDir klasor(programKlasoru(kEpostaKlasoru));
    const QString dosya = klasor.filePath(belgeAdi(Label1->text()) + QLatin1Char('.') + turAdi(tur));
    QString olusan;
    if (!belgeKaydet(tur, dosya, false, &olusan))
        return;
    const QStringList alicilar;
    QStringList ekler{olusan};
    if (tur == 1)
        ekler << klasor.filePath(QStringLiteral("firmalogo.jpg")) << klasor.filePath(QStringLiteral("veltlogo.jpg"));
    fonk_epostagonder(alicilar, ekler);
}

} // namespace rpr
