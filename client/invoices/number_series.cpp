// The private series files of this workstation and the write-back of a saved number.
#include "invoices/number_series.h"

#include "invoices/document_kinds.h"

#include "u_genel_evrakno.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace invoices {
namespace {

// One line in the code page the series reader decodes.
bool satirYaz(const QString& yol, const QString& metin, QString& hata)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || !text::saveFileWhole(f, text::toCp1254(metin) + "\r\n")) {
        hata = QStringLiteral("%1: %2").arg(yol, f.errorString());
        return false;
    }
    return true;
}

bool sil(const QString& yol, QString& hata)
{
    if (!QFileInfo::exists(yol) || QFile::remove(yol))
        return true;
    hata = QStringLiteral("%1 silinemedi").arg(yol);
    return false;
}

} // namespace

bool NumberSeries::ozelSeri() { return QFileInfo::exists(core::evrakno_dosyasi(false)); }

QString NumberSeries::sonraki(bool irsaliye, const QString& onEk) { return core::evrakno_faturayeni(irsaliye, onEk); }

bool NumberSeries::degistir(bool& ozel, QString& hata)
{
    const QString fatura = core::evrakno_dosyasi(false), irsaliye = core::evrakno_dosyasi(true);
    if (ozelSeri()) {
        ozel = false;
        return sil(fatura, hata) && sil(irsaliye, hata);
    }
    ozel = true;
    static const QString ilk = QStringLiteral("FF000001");
    return satirYaz(fatura, ilk, hata) && satirYaz(irsaliye, ilk, hata);
}

bool NumberSeries::geriYaz(const QString& evrakTipi, bool yeniEvrak, bool faturaNoSeriden, bool irsaliyeNoSeriden,
                           const QString& faturaNo, const QString& irsaliyeNo, QString& hata)
{
    const bool irsaliye = irsaliyeMi(evrakTipi);
    if (!yeniEvrak && !(irsaliye ? irsaliyeNoSeriden : faturaNoSeriden))
        return true;
    const QString numara = irsaliye ? irsaliyeNo : faturaNo;
    const QString yol = core::evrakno_dosyasi(irsaliye);
    // A document saved without a number leaves the series where it was: an empty line would
    // restart it at "2".
    if (numara.trimmed().isEmpty() || !QFileInfo::exists(yol))
        return true;
    return satirYaz(yol, numara, hata);
}

} // namespace invoices
