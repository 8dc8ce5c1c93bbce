// Exports of the mail-settings update methods and of the responsibility-centre rights,
// each a thin call into the library's rules.
#include "lgn/velt_lgn.h"

#include "lgn_form.h"
#include "library.h"
#include "smsecfrm.h"
#include "updateformfrm.h"

#include <QStringList>

using namespace lgn;

namespace {

// The cast is unchecked, so `object` must be the pointer handOut() put into the record, passed on
// unchanged with the code.
bool smtpCode(void* object, const char* text)
{
    return abi::guarded(false, [&] { return static_cast<Tupdateformfrm*>(object)->smtpGuncelle(abi::fromC(text)); });
}

bool popCode(void* object, const char* text)
{
    return abi::guarded(false, [&] { return static_cast<Tupdateformfrm*>(object)->popGuncelle(abi::fromC(text)); });
}

// The library's own record of a method, filled into the caller's record too.
VELT_LGN_Method* handOut(VELT_LGN_Method& own, bool (*code)(void*, const char*), VELT_LGN_Method* record)
{
    // The library's record is completed first, so the caller's copy gets both code and object. The
    // answer points to the library's record even when a copy was asked for.
    own.code = code;
    own.object = &Tupdateformfrm::instance();
    if (record)
        *record = own;
    return &own;
}

} // namespace

VELT_EXPORT bool VELT_LGN_kullanici_smtp_guncelle(const char* settings)
{
    return abi::guarded(false, [&] { return storeUserMailSettings(QStringLiteral("KullaniciSmtpYaz"), abi::fromC(settings)); });
}

VELT_EXPORT bool VELT_LGN_kullanici_pop_guncelle(const char* settings)
{
    return abi::guarded(false, [&] { return storeUserMailSettings(QStringLiteral("KullaniciPopYaz"), abi::fromC(settings)); });
}

VELT_EXPORT VELT_LGN_Method* VELT_LGN_al_smtp_updatefunction(VELT_LGN_Method* record)
{
    // Static, so the returned pointer outlives the call. The POP export has its own record, and
    // fetching one method leaves the other untouched.
    static VELT_LGN_Method own{};
    return abi::guarded<VELT_LGN_Method*>(nullptr, [&] { return handOut(own, smtpCode, record); });
}

VELT_EXPORT VELT_LGN_Method* VELT_LGN_al_pop_updatefunction(VELT_LGN_Method* record)
{
    static VELT_LGN_Method own{};
    return abi::guarded<VELT_LGN_Method*>(nullptr, [&] { return handOut(own, popCode, record); });
}

VELT_EXPORT int VELT_LGN_smyazma_sor_getir(int proposed)
{
    return abi::guarded(-1, [&] {
        const CentreRights& rights = library().centres;
        // The callback runs inside centreForNewRecord(), and only if there is a choice to make.
        // With no window possible it answers -1, the same as a picker closed without choosing.
        return rights.centreForNewRecord(proposed, [&](int p) { return ui::canShowWindows() ? pickCentre(rights, p) : -1; });
    });
}

VELT_EXPORT bool VELT_LGN_smyazmayetkivarmi(int centre)
{
    return abi::guarded(false, [&] { return library().centres.mayWrite(centre); });
}

// Appends to the caller's list in place and returns that same pointer. A user without restrictions
// adds no lines, and a null list comes back as null.
VELT_EXPORT QStringList* VELT_LGN_smokumayetki_sql_ekle(QStringList* lines, const char* alias, const char* prefix)
{
    return abi::guarded(lines, [&] {
        if (lines)
            lines->append(library().centres.readFilter(abi::fromC(alias), abi::fromC(prefix)));
        return lines;
    });
}
