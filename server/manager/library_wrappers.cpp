// Each wrapper hands UTF-8 to the export and copies a returned text at once, since the
// library's buffer lasts only until its next call.
#include "library_wrappers.h"

#include "dbu/velt_dbu.h"
#include "scm/velt_scm.h"

namespace manager {
namespace {

// Carries the manager's calls to the VELT_SCM and VELT_DBU exports, turning QString into UTF-8 on
// the way in and returned text into a QString of its own on the way out. A null pointer from an
// export becomes a null QString. Each toUtf8 temporary lives until its full expression ends, so
// the pointer handed over is good for that one call only.
QString copied(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

} // namespace

void scm_handle(QWidget* window) { VELT_SCM_handle(window); }
void scm_transparanformgoster(bool on) { VELT_SCM_ayar_transparanformgoster(on); }

void mesaj_tamam(const QString& text)
{
    // Set before the box opens, since the message export takes no argument for the overlay.
    VELT_SCM_ayar_transparanformgoster(false);
    VELT_SCM_mesaj_tamam(text.toUtf8().constData());
}

void mesaj_kritikdur(const QString& text)
{
    VELT_SCM_ayar_transparanformgoster(true);
    VELT_SCM_mesaj_kritikdur(text.toUtf8().constData());
}

void mesaj2_tamam(const QString& text, int seconds, QWidget* owner)
{
    VELT_SCM_mesaj2_tamam(text.toUtf8().constData(), seconds, owner);
}

bool onay(const QString& text) { return VELT_SCM_onay(text.toUtf8().constData()) != 0; }

bool metinsecim(const QString& caption, const QString& defaultText, QString* entered)
{
    const bool accepted = VELT_SCM_metinsecim(caption.toUtf8().constData(), defaultText.toUtf8().constData()) != 0;
    // The text comes from a second export, read right after the first and only on acceptance. A
    // cancel leaves the caller's string untouched, and a null `entered` just drops the text.
    if (accepted && entered)
        *entered = copied(VELT_SCM_ver_metinsecim_sonuc());
    return accepted;
}

double sayisecim(const QString& caption, int decimals, double defaultValue)
{
    return VELT_SCM_sayisecim(caption.toUtf8().constData(), decimals, defaultValue);
}

// The list crosses as a pointer to the caller's own QStringList, so the library must be built with
// a matching Qt.
int teklisecim(const QStringList& items, int preselected) { return VELT_SCM_teklisecim(&items, preselected); }

void bekleme_goster() { VELT_SCM_bekleme_goster(); }
void bekleme_goster2(const QString& text) { VELT_SCM_bekleme_goster2(text.toUtf8().constData()); }
void bekleme_kapat() { VELT_SCM_bekleme_kapat(); }
QString scm_surum() { return copied(VELT_SCM_ver_surum()); }

void dbu_handle(QWidget* window) { VELT_DBU_handle(window); }
QString bilgisayaradi() { return copied(VELT_DBU_ver_bilgisayaragismi()); }
QString dbu_surum() { return copied(VELT_DBU_ver_surum()); }

QString strparam(const QString& text, int n, const QString& separator)
{
    // strparam("OK|17", 2, "|") gives "17".
    return copied(VELT_DBU_strparam(text.toUtf8().constData(), n, separator.toUtf8().constData()));
}

int strparam_count(const QString& text, const QString& separator)
{
    return VELT_DBU_strparam_count(text.toUtf8().constData(), separator.toUtf8().constData());
}

} // namespace manager
