// The three grid exports. The spreadsheet is the shared writer's workbook, so it is offered and
// written as ".xlsx": a workbook under an ".xls" name makes spreadsheet programs warn. Group
// subtotals and totals go out as numbers with the grid's number formats.
#include "super_disa_aktarim.h"

#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "rpr/rapor_diyaloglari.h"
#include "scm_baglari.h"

#include "grid/grid_export.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "ui/dialog_seam.h"


#include <dlfcn.h>

namespace rpr {
namespace {

struct Bicim {
    const char* baslik;
    const char* suzgec;
    const char* uzanti;
};

const Bicim& bicim(DisaAktarim tur)
{
    static const Bicim bicimler[] = {{"Excel'e Kaydet", "Excel Dökümanı (*.xlsx)", "xlsx"},
                                     {"Html'e Kaydet", "Html Dökümanı (*.html)", "html"},
                                     {"Xml Kaydet", "Xml Dökümanı (*.xml)", "xml"}};
    return bicimler[int(tur)];
}

using TabloKaydet = bool (*)(const grid::ShownTable*, const char*);

constexpr const char* kKapaliGrupSorusu = "Kapalı gruplar var. Kapalı grupların satırları da aktarılsın mı? "
                                          "(Hayır: yalnız ekranda görünen satırlar aktarılır)";

// The database utilities library's workbook writer, when the process has it loaded.
bool calismaKitabiYaz(const grid::ShownTable& tablo, const QString& dosya, QString* hata)
{
    auto yaz = reinterpret_cast<TabloKaydet>(dlsym(RTLD_DEFAULT, "VELT_DBU_transfer_tablokaydet"));
    if (!yaz) {
        *hata = QStringLiteral("VELT_DBU.dll yüklü değil");
        return false;
    }
    if (!yaz(&tablo, dosya.toUtf8().constData())) {
        *hata = dosya;
        return false;
    }
    return true;
}

// Collapsed groups would leave every row of theirs out without a word: the user chooses. "Evet"
// opens them for the export and closes them again, "Hayır" writes the rows as shown.
grid::ShownTable aktarilacakTablo(const grid::GroupTableView& gorunum)
{
    grid::GroupModel* gruplar = gorunum.groupModel();
    QList<int> kapali;
    for (int i = 0; gruplar && i < gruplar->groupCount(); ++i) {
        if (!gruplar->isExpanded(i))
            kapali << i;
    }
    if (kapali.isEmpty() || !scm_onay(QString::fromUtf8(kKapaliGrupSorusu)))
        return grid::shownTable(gorunum);
    gruplar->setExpanded(kapali, true);
    const grid::ShownTable tablo = grid::shownTable(gorunum);
    gruplar->setExpanded(kapali, false);
    return tablo;
}

} // namespace

bool gridiDisaAktar(const grid::GroupTableView& gorunum, const QString& baslik, DisaAktarim tur)
{
    const Bicim& b = bicim(tur);
    const QString soru = QString::fromUtf8(b.baslik), suzgec = QString::fromUtf8(b.suzgec), uzanti = QLatin1String(b.uzanti);
    const QString dosya = kayitDosyasiSor(kutuphane().anaPencere, {QLatin1String(tur::dosyakaydet), soru, suzgec, {uzanti}},
                                          QString(), suzgec, uzanti);
    if (dosya.isEmpty())
        return false;
    const grid::ShownTable tablo = aktarilacakTablo(gorunum);
    QString hata;
    bool tamam = false;
    switch (tur) {
    case DisaAktarim::Excel: tamam = calismaKitabiYaz(tablo, dosya, &hata); break;
    case DisaAktarim::Html: tamam = grid::writeHtml(tablo, baslik, dosya, &hata); break;
    case DisaAktarim::Xml: tamam = grid::writeXml(tablo, baslik, dosya, &hata); break;
    }
    if (!tamam)
        scm_mesaj_kritikdur(QStringLiteral("Dosya kaydedilemedi (") + hata + QLatin1Char(')'));
    return tamam;
}

} // namespace rpr
