// Each wrapper hands UTF-8 to the export and copies a returned text at once, since the
// library's buffer lasts only until its next call.
#include "kutuphaneler.h"

#include "dbu/velt_dbu.h"
#include "scm/velt_scm.h"

namespace srvframe {
namespace {
// Lets the frame call the C text interfaces of VELT_SCM and VELT_DBU with QString. Returned texts
// pass through this function, which makes an empty string of a null pointer.
QString copied(const char* text) { return text ? QString::fromUtf8(text) : QString(); }
// Used inside a call's argument list, the returned array lasts until that whole call has finished,
// so the pointer from constData() stays valid for the library.
QByteArray utf8(const QString& text) { return text.toUtf8(); }
} // namespace

void scm_handle(QWidget* window) { VELT_SCM_handle(window); }
void mesaj_tamam(const QString& text)
{
    VELT_SCM_ayar_transparanformgoster(false);
    VELT_SCM_mesaj_tamam(utf8(text).constData());
}
void mesaj_kritikdur(const QString& text)
{
    // Set before each message, true here and false in mesaj_tamam, so neither depends on the value
    // the other left behind.
    VELT_SCM_ayar_transparanformgoster(true);
    VELT_SCM_mesaj_kritikdur(utf8(text).constData());
}
void bekleme_goster2(const QString& text) { VELT_SCM_bekleme_goster2(utf8(text).constData()); }
void bekleme_kapat() { VELT_SCM_bekleme_kapat(); }

void dbu_handle(QWidget* window) { VELT_DBU_handle(window); }
QString strparam(const QString& text, int n, const QString& separator)
{
    // Calls may be nested, as in firmalariDoldur: the inner result is already a string of its own
    // when the outer call reuses the buffer.
    return copied(VELT_DBU_strparam(utf8(text).constData(), n, utf8(separator).constData()));
}
int strparam_count(const QString& text, const QString& separator)
{
    return VELT_DBU_strparam_count(utf8(text).constData(), utf8(separator).constData());
}
QString baglantimetniolustur(const QString& server, const QString& user, const QString& password, const QString& database)
{
    return copied(VELT_DBU_baglantimetniolustur(utf8(server).constData(), utf8(user).constData(),
                                                utf8(password).constData(), utf8(database).constData()));
}

} // namespace srvframe
