// The file dialogs of the work area: the seam first, then Qt's dialog in the given folder.
#include "dosya_sorusu.h"

#include "ui/dialog_seam.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace fiyatyonetim {
namespace {

// "Name|*.a;*.b" as Qt writes a filter: "Name (*.a *.b)".
QString qtSuzgeci(const QString& suzgec)
{
    // Only the first bar splits name from patterns: "Tablo|*.xls;*.xlsx" becomes "Tablo (*.xls
    // *.xlsx)". Text without a bar has no patterns and passes unchanged.
    const QString ad = suzgec.section(u'|', 0, 0), desen = suzgec.section(u'|', 1);
    return desen.isEmpty() ? ad : ad + QStringLiteral(" (") + QString(desen).replace(u';', u' ') + u')';
}

} // namespace

QString dosyaSor(QWidget* sahip, bool kaydet, const QString& klasor, const QString& onerilen, const QString& suzgec,
                 const QString& uzanti)
{
    const QString baslik = kaydet ? QStringLiteral("Kaydet") : QStringLiteral("Aç");
    // Only the file name of the proposal is kept, so a path inside it cannot move the dialog out
    // of `klasor`; without a proposal the dialog starts at the folder itself.
    const QString baslangic = onerilen.isEmpty() ? klasor : QDir(klasor).filePath(QFileInfo(onerilen).fileName());
    QString dosya;
    ui::DialogAnswer cevap;
    const ui::ShownDialog istek{kaydet ? QStringLiteral("dosyakaydet") : QStringLiteral("dosyaac"), baslik, baslangic, {suzgec}};
    if (ui::DialogSeam::instance().intercept(istek, &cevap)) {
        if (cevap.result == 0)
            return {};
        dosya = cevap.value.toString();
    } else {
        QFileDialog d(sahip, baslik, baslangic, qtSuzgeci(suzgec));
        d.setAcceptMode(kaydet ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        d.setFileMode(kaydet ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!uzanti.isEmpty())
            d.setDefaultSuffix(uzanti);
        if (d.exec() != QDialog::Accepted)
            return {};
        dosya = d.selectedFiles().value(0);
    }
    // The default suffix above acts only in Qt's dialog, so a scripted answer gets its suffix
    // here: "liste" with "xls" becomes "liste.xls", while "liste.txt" stays as typed. An empty
    // name stays empty and still reads as cancelled.
    if (kaydet && !dosya.isEmpty() && !uzanti.isEmpty() && QFileInfo(dosya).suffix().isEmpty())
        dosya += u'.' + uzanti;
    return dosya;
}

} // namespace fiyatyonetim
