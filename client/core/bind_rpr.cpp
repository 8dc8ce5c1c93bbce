// Wrappers of VELT_RPR: texts to UTF-8, the version copied at once, the owner form set before
// a report opens.
#include "bind_rpr.h"

#include "bind_rpr_table.h"
#include "bind_text.h"

using namespace core::bind;

namespace {
// Forwards report settings and callbacks to the engine through its export table, and opens reports
// whose windows come back as QWidget pointers. Connection, centre, folders and company name are
// set by separate calls that the opening functions do not repeat, so they belong before the first
// report.
RprExports& rpr() { return rprExports(); }
} // namespace

void rpr_handle(QWidget* window) { rpr().handle(window); }
QString rpr_ver_surum() { return copied(rpr().ver_surum()); }
void rpr_ayar_adoconn(db::Connection* connection) { rpr().ayar_adoconn(connection); }
// The library keeps this pointer, so the list must outlive its use there, and later changes to the
// list are visible to it.
void rpr_ayar_srm_liste(QStringList* centres) { rpr().ayar_srm_liste(centres); }
void rpr_ayar_srm_no(int centre) { rpr().ayar_srm_no(centre); }
void rpr_ayar_srm_aciklama(const QString& description) { rpr().ayar_srm_aciklama(in(description)); }
void rpr_ayar_srm_calismasekli(int mode) { rpr().ayar_srm_calismasekli(mode); }
void rpr_ayar_varsayilankayitdizin(const QString& folder) { rpr().ayar_varsayilankayitdizin(in(folder)); }
void rpr_ayar_altdosyalardizin(const QString& folder) { rpr().ayar_altdosyalardizin(in(folder)); }
void rpr_ayar_firmaisim(const QString& name) { rpr().ayar_firmaisim(in(name)); }
void rpr_rapor_tumunukapat() { rpr().rapor_tumunukapat(); }

QWidget* rpr_raporlama_ac(const QString& folder)
{
    const QByteArray copy = in(folder); // a fresh copy of the folder text, alive during the call
    return rpr().raporlama_ac(copy.constData());
}

QWidget* rpr_raporac2_parametrelerden(const QString& caption, const QString& second, const QStringList& sql,
                                      const QStringList* columnSettings, int n1, int n2)
{
    // The texts are temporaries that end with this statement. columnSettings is forwarded as it
    // comes, null included.
    return rpr().raporac2_parametrelerden(in(caption), in(second), &sql, columnSettings, n1, n2);
}

QWidget* rpr_raporac_dosyadan_parametreli(const QString& file, const QStringList& presets, QWidget* owner)
{
    // The opening call has no owner parameter, so the owner is set just before it. This happens at
    // every opening, with null too, so that the report does not take the owner set for an earlier
    // one.
    rpr().ayar_arkaform(owner);
    return rpr().raporac_dosyadan_parametreli(in(file), &presets);
}

QWidget* rpr_raporac_bellekten_parametreli(const QStringList& definition, const QStringList& presets, QWidget* owner)
{
    // As for reports from a file, the owner is set first; here the definition goes as a list in
    // memory, by address.
    rpr().ayar_arkaform(owner);
    return rpr().raporac_bellekten_parametreli(&definition, &presets);
}

// The function and its object belong together and are passed on unchecked. The object must stay
// alive for as long as the engine may make the call; the same holds for the setters below.
void rpr_ayar_islemacfonksiyon(VELT_RPR_islemac_fonksiyonu code, void* object) { rpr().ayar_islemacfonksiyon(code, object); }
void rpr_ayar_formlisteeklefonksiyon(VELT_RPR_form_fonksiyonu code, void* object)
{
    rpr().ayar_formlisteeklefonksiyon(code, object);
}
void rpr_ayar_formlistekaldirfonksiyon(VELT_RPR_form_fonksiyonu code, void* object)
{
    rpr().ayar_formlistekaldirfonksiyon(code, object);
}
void rpr_ayar_formlistegetirfonksiyon(VELT_RPR_formlistegetir_fonksiyonu code, void* object)
{
    rpr().ayar_formlistegetirfonksiyon(code, object);
}
void rpr_ayar_epostagonderfonksiyon(VELT_RPR_epostagonder_fonksiyonu code, void* object)
{
    rpr().ayar_epostagonderfonksiyon(code, object);
}
