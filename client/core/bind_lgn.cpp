// Wrappers of VELT_LGN: texts copied at once (the connection text from UTF-16), the two update
// method records, and the login with its input list.
#include "bind_lgn.h"

#include "bind_lgn_table.h"
#include "bind_text.h"

#include <QCoreApplication>
#include <QDir>

#include <string>

using namespace core::bind;

namespace {
// Passes login questions to the library and returns its answers as Qt values, except the list of
// centres, which stays the library's. lgn_logindll gives the window, then the input list, and
// reduces the outcome to a bool. The two update methods are fetched into records kept here, which
// the accessors return by reference; fetch before reading them.
LgnExports& lgn() { return lgnExports(); }
// Both pointers are null until lgn_al_smtp_updatefunction has run. A later fetch into the same
// record is seen by whoever holds the reference from lgn_smtp_updatefunction.
VELT_LGN_Method smtpUpdate{nullptr, nullptr};
VELT_LGN_Method popUpdate{nullptr, nullptr};
} // namespace

void lgn_handle(QWidget* window) { lgn().handle(window); }
QString lgn_ver_surum() { return copied(lgn().ver_surum()); }
bool lgn_kapatonay() { return lgn().kapatonay(); }
int lgn_smyazma_sor_getir(int proposedCentre) { return lgn().smyazma_sor_getir(proposedCentre); }
bool lgn_smyazmayetkivarmi(int centre) { return lgn().smyazmayetkivarmi(centre); }

QString lgn_ver_connstr()
{
    const char16_t* text = lgn().ver_connstr();
    // Read up to the terminating zero; a null pointer becomes a null QString.
    return text ? QString::fromUtf16(text) : QString();
}

QString lgn_ver_kullanici() { return copied(lgn().ver_kullanici()); }

bool lgn_kullaniciparola_dogru(const QString& typed)
{
    // Compared byte by byte in the library's own buffer, in time independent of where they differ.
    const char* stored = lgn().ver_kullaniciparola();
    const QByteArray given = typed.toUtf8();
    const size_t length = stored ? std::char_traits<char>::length(stored) : 0;
    // Unequal lengths already decide the result, yet the loop still runs over every typed byte,
    // taking 0 for those past the stored end. With "abc" stored and "abcd" typed, difference
    // starts at 1 and the answer is false.
    unsigned char difference = length == size_t(given.size()) ? 0 : 1;
    for (size_t i = 0; i < size_t(given.size()); ++i)
        difference |= (unsigned char)(given[qsizetype(i)]) ^ (unsigned char)(i < length ? stored[i] : 0);
    // With no stored text the length counts as 0, so an empty typed text would leave difference at
    // 0; the test of the pointer makes that case false.
    return stored && difference == 0;
}

int lgn_ver_sorumlulukmerkezi() { return lgn().ver_sorumlulukmerkezi(); }
int lgn_ver_sorumlulukmerkezicalismasekli() { return lgn().ver_sorumlulukmerkezicalismasekli(); }
const QStringList* lgn_ver_sorumlulukmerkezilistesi() { return lgn().ver_sorumlulukmerkezilistesi(); }
QString lgn_ver_yetki() { return copied(lgn().ver_yetki()); }
QString lgn_ver_firmaisim() { return copied(lgn().ver_firmaisim()); }
QString lgn_ver_calismayili() { return copied(lgn().ver_calismayili()); }
QString lgn_ver_smtp() { return copied(lgn().ver_smtp()); }

QString lgn_ver_modulyetki(const QString& module, const QString& key)
{
    return copied(lgn().ver_modulyetki(in(module), in(key)));
}

QString lgn_modulyetki_baskakullanici(const QString& text, const QString& module, const QString& key)
{
    return copied(lgn().modulyetki_baskakullanici(in(text), in(module), in(key)));
}

void lgn_al_smtp_updatefunction() { lgn().al_smtp_updatefunction(&smtpUpdate); }
void lgn_al_pop_updatefunction() { lgn().al_pop_updatefunction(&popUpdate); }
const VELT_LGN_Method& lgn_smtp_updatefunction() { return smtpUpdate; }
const VELT_LGN_Method& lgn_pop_updatefunction() { return popUpdate; }

QStringList lgn_loginlistesi(const QString& product, const QString& version, bool remoteAllowed,
                             const QString& fileName)
{
    // absolutePath ends without a slash for an ordinary folder, so one is added: C:/App and a.exe
    // give C:/App/a.exe. The application object must exist before this is called.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    return {QStringLiteral("URUN=") + product, QStringLiteral("SURUM=") + version,
            QStringLiteral("DOSYA=") + folder + fileName,
            QStringLiteral("UZAKBAGLANTIYAPABILIR=") + (remoteAllowed ? QStringLiteral("Evet") : QStringLiteral("Hayir"))};
}

bool lgn_logindll(const QString& product, const QString& version, bool remoteAllowed, const QString& fileName,
                  QWidget* window)
{
    lgn_handle(window);
    // A local list that the library receives by address; changes it makes there are dropped on
    // return.
    QStringList input = lgn_loginlistesi(product, version, remoteAllowed, fileName);
    try {
        return lgn().logindll(&input);
    } catch (...) {
        // The exception is dropped, so the caller cannot tell a failure inside the library from a
        // login that answered false.
        return false;
    }
}
