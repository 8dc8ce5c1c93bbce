// The question goes through the seam first so tests answer it; a person gets Qt's save dialog.
#include "kayit_dosyasi.h"

#include "bind_scm.h"
#include "client_context.h"
#include "grid_sheet.h"
#include "xlsx_writer.h"

#include "grid/grid_export.h"
#include "grid/group_view.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>

namespace core {

QString kayitDosyasiSor(QWidget* sahip, const QString& baslik, const QString& onerilen, const QString& suzgec,
                        const QString& uzanti)
{
    QString dosya;
    ui::DialogAnswer cevap;
    const ui::ShownDialog istek{QLatin1String(kDosyaKaydetTuru), baslik, onerilen, {suzgec}};
    if (ui::DialogSeam::instance().intercept(istek, &cevap)) {
        if (cevap.result == 0)
            return {};
        dosya = cevap.value.toString();
    } else {
        QFileDialog d(sahip, baslik, onerilen, suzgec);
        d.setAcceptMode(QFileDialog::AcceptSave);
        if (!uzanti.isEmpty())
            d.setDefaultSuffix(uzanti);
        if (d.exec() != QDialog::Accepted)
            return {};
        dosya = d.selectedFiles().value(0);
    }
    if (dosya.isEmpty() || uzanti.isEmpty())
        return dosya;
    // Whatever follows a name's last dot is not taken for an extension: a proposed name that
    // ends in a date ("(01.05.2026-31.05.2026)") or a typed "Liste 26.12" still gets its own.
    const QString sonEk = QFileInfo(dosya).suffix();
    if (sonEk.compare(uzanti, Qt::CaseInsensitive) == 0)
        return dosya;
    // A workbook is written as .xlsx: an .xls name would make spreadsheet programs warn.
    if (uzanti.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0
        && sonEk.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return dosya + u'x';
    return dosya + u'.' + uzanti;
}

bool gridExcelKaydet(QTableView* grid, const QString& dosya, QString* hata)
{
    // A grouped list is written as it shows: each group's caption and sums, the rows of the
    // opened groups, the footer. Walked row by row, its group lines came out blank and the
    // movements under them were missing.
    if (const auto* gruplu = qobject_cast<const grid::GroupTableView*>(grid);
        gruplu && gruplu->groupModel() && !gruplu->groupModel()->grouping().isEmpty())
        return dbu::writeShownTableFile(grid::shownTable(*gruplu), dosya, hata);
    dbu::XlsxWriter w(dosya);
    if (!w.ok()) {
        if (hata)
            *hata = dbu::fileNotCreated(dosya);
        return false;
    }
    return dbu::writeGridSheet(w, grid, 0, hata) && w.close(hata);
}

bool gridExceleKaydet(QWidget* sahip, QTableView* grid, const QString& onerilenAd)
{
    QString klasor;
    if (ClientContext* c = ClientContext::current())
        klasor = c->loginfrm.aktarimKlasoru;
    const QString onerilen = klasor.isEmpty() ? onerilenAd : QDir(klasor).filePath(onerilenAd);
    const QString dosya = kayitDosyasiSor(sahip, QStringLiteral("Excel'e Kaydet"), onerilen,
                                          QString::fromUtf8("Excel Dökümanı (*.xlsx)"), QStringLiteral("xlsx"));
    if (dosya.isEmpty())
        return false;
    QString hata;
    if (!gridExcelKaydet(grid, dosya, &hata)) {
        scm_mesaj_kritikdur(hata);
        return false;
    }
    return true;
}

} // namespace core
