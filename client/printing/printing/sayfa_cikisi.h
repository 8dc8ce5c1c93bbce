// One positioned page as one job: on the form's printer (job title "Evrak", the copies its
// printer dialog set; a printer queue gets the page as a PDF through libcups, and the job
// counts only when the queue took it), on the
// queue `[Yazdirma] Yazici` of VELTEntegre.ini names instead (a site's fixed queue; tests), as a
// PDF file when `[Yazdirma] PdfKlasoru` names a folder (the next free Evrak-<n>.pdf there, n from
// the page number up, for sites without a printer and for tests), or in a modal preview told to
// the dialog seam as "onizleme" with the page number. Each call returns after the job was sent or
// the preview closed.
#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace printing {

class KonumluSayfa;

class SayfaCikisi {
public:
    // `ayarDosyasi`: VELTEntegre.ini; empty: the one in the program's folder.
    SayfaCikisi(QPrinter& yazici, QWidget* sahip, const QString& ayarDosyasi = {});

    // Sends page `sayfaNo` (1-based); true when a job went out (a preview sends none). False
    // with `hata` when the PDF file cannot be written, no printer is there, the queue refuses the
    // job or the job cannot be started or finished.
    bool yazdir(const KonumluSayfa& sayfa, int sayfaNo, QString* hata = nullptr);
    // The preview of page `sayfaNo`; true when the clerk pressed the preview's print button,
    // which closes it so that the page goes out through yazdir() as a print's page does (a
    // scripted answer of the dialog seam: its result QDialog::Accepted).
    bool onizle(const KonumluSayfa& sayfa, int sayfaNo);
    int gonderilen() const { return gonderilen_; }

    QString pdfKlasoru() const { return pdfKlasoru_; }
    // The preview window of one page, maximised, zoomed to the whole page; its print button
    // accepts the window instead of printing through Qt's own print engine.
    static std::unique_ptr<QPrintPreviewDialog> onizlemePenceresi(QPrinter& yazici, const KonumluSayfa& sayfa,
                                                                 QWidget* sahip);

private:
    static bool pdfYaz(const KonumluSayfa& sayfa, const QString& dosya, QString* hata);

    QPrinter& yazici_;
    QWidget* sahip_;
    QString pdfKlasoru_;
    QString kuyruk_;
    int gonderilen_ = 0;
};

} // namespace printing
