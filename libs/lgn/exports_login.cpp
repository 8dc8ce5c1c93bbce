// Exports of the login and its values: thin readers of the library state, and the supervisor
// approval that asks the server through the login's connection.
#include "lgn/velt_lgn.h"

#include "beklemefrm.h"
#include "library.h"
#include "login_flow.h"
#include "login_protocol.h"
#include "mesajkutusufrm.h"
#include "yetkiligirisfrm.h"

#include <QObject>
#include <QStringList>

using namespace lgn;

namespace {

// The module-right texts share one buffer; the connection text has its own.
abi::ReturnBuffer& rightBuffer()
{
    // One buffer per thread: a right's text is overwritten by the same thread's next call of
    // either export, not by another thread.
    static thread_local abi::ReturnBuffer buffer;
    return buffer;
}

// Unlike the right texts, this is one text for the whole process, so a call on any thread replaces
// it.
QString& connectionBuffer()
{
    static QString text;
    return text;
}

const char* loginText(const char* name)
{
    return abi::guarded<const char*>("", [&] { return library().text(name); });
}

// Asks a supervisor for a right and answers the server's code, or E0 when no window can be shown
// or the form is given up. The approver's description is stored only when the answer carries no
// message.
QString approve(const QString& text, const QString& module, const QString& key)
{
    Library& lib = library();
    if (!ui::canShowWindows())
        return QStringLiteral("E0");
    Tyetkiligirisfrm form(text);
    if (form.runModal() != QDialog::Accepted || !form.approving())
        return QStringLiteral("E0");
    // Reads the form at each call, so the second attempt sends the same user and password without
    // asking again.
    const auto ask = [&] {
        return protocol::approve(lib.client, form.user(), form.password(), lib.networkAddress, module, key);
    };
    // The wait window covers connecting and both attempts. It has closed before the message below
    // is shown.
    const protocol::ApprovalResult result = whileWaiting(QStringLiteral("Sunucu Doğrulanıyor"), [&] {
        const bool wasOpen = lib.client.isConnected();
        // The outcome is not checked here: the request runs in either case and its own result
        // reports the failure.
        if (!wasOpen)
            reopenConnection(lib);
        const protocol::ApprovalResult first = ask();
        // Only E1 on a connection that was already open is worth a second try; one just opened, or
        // any other code, is final. That limits an approval to two requests.
        if (first.code != QLatin1String("E1") || !wasOpen)
            return first;
        // A connection the server closed unnoticed fails at its first request: once more anew.
        lib.client.disconnect();
        // If the new connection fails too, the first E1 is what the caller gets.
        return reopenConnection(lib) ? ask() : first;
    });
    if (!result.message.isEmpty()) {
        showMessage(result.message);
        return result.code;
    }
    // Kept in both places: the field lets refreshTexts() rebuild the entry, and the text makes it
    // readable at once. Replacing this single entry leaves pointers to the other login texts
    // valid.
    lib.approverDescription = result.description;
    lib.texts.insert("approver", result.description.toUtf8());
    return result.code;
}

} // namespace

// Without windows the login is not started at all and the answer is false. A null `input` counts
// as an empty list.
VELT_EXPORT bool VELT_LGN_logindll(QStringList* input)
{
    return abi::guarded(false, [&] {
        return ui::canShowWindows() && runLogin(library(), input ? *input : QStringList{});
    });
}

VELT_EXPORT const char* VELT_LGN_ver_kullanici() { return loginText("kullanici"); }
VELT_EXPORT const char* VELT_LGN_ver_kullaniciparola() { return loginText("kullaniciparola"); }
VELT_EXPORT int VELT_LGN_ver_kullaniciid() { return library().values.userId; }
VELT_EXPORT const char* VELT_LGN_ver_firmaisim() { return loginText("firmaisim"); }
VELT_EXPORT const char* VELT_LGN_ver_firmaadres() { return loginText("firmaadres"); }
VELT_EXPORT const char* VELT_LGN_ver_firmatelefon() { return loginText("firmatelefon"); }
VELT_EXPORT const char* VELT_LGN_ver_calismayili() { return loginText("calismayili"); }
VELT_EXPORT const char* VELT_LGN_ver_yetki() { return loginText("yetki"); }
VELT_EXPORT int VELT_LGN_ver_sorumlulukmerkezi() { return library().values.sm; }
VELT_EXPORT int VELT_LGN_ver_sorumlulukmerkezicalismasekli() { return library().values.smCalismaSekli; }
VELT_EXPORT int VELT_LGN_ver_maxsorumlulukmerkezi() { return library().values.maxSm; }
VELT_EXPORT const char* VELT_LGN_ver_smtp() { return loginText("smtp"); }
VELT_EXPORT const char* VELT_LGN_ver_pop() { return loginText("pop"); }
VELT_EXPORT const char* VELT_LGN_ver_cserver() { return loginText("cserver"); }
VELT_EXPORT const char* VELT_LGN_ver_clocalserver() { return loginText("clocalserver"); }
VELT_EXPORT const char* VELT_LGN_ver_cdatabase() { return loginText("cdatabase"); }
VELT_EXPORT const char* VELT_LGN_ver_cuser() { return loginText("cuser"); }
VELT_EXPORT const char* VELT_LGN_ver_cpass() { return loginText("cpass"); }
VELT_EXPORT const char* VELT_LGN_ver_modulyetki_baskakullanici_aciklama() { return loginText("approver"); }

VELT_EXPORT const char16_t* VELT_LGN_ver_connstr()
{
    return abi::guarded<const char16_t*>(u"", [] {
        // The text has to be stored before its pointer is taken, because utf16() points into the
        // QString and a temporary would be gone on return. Before an accepted login the text is
        // empty.
        connectionBuffer() = library().connectionText();
        return reinterpret_cast<const char16_t*>(connectionBuffer().utf16());
    });
}

// These are the library's own lists, not copies: the caller must not delete them, and the same
// pointer shows the new centres after the next login.
VELT_EXPORT QStringList* VELT_LGN_ver_sorumlulukmerkezilistesi() { return &library().centreList; }
VELT_EXPORT QStringList* VELT_LGN_ver_sorumlulukmerkeziaciklamalari() { return &library().centreDescriptions; }

VELT_EXPORT const char* VELT_LGN_ver_modulyetki(const char* module, const char* key)
{
    return abi::guarded<const char*>("X", [&] {
        return rightBuffer().keep(moduleRight(library().values.moduleRights, abi::fromC(module), abi::fromC(key)));
    });
}

// Error codes come back as text in the same buffer as a granted value, so the caller has to
// compare the contents, and copy them before asking for another right.
VELT_EXPORT const char* VELT_LGN_modulyetki_baskakullanici(const char* text, const char* module, const char* key)
{
    return abi::guarded<const char*>("E1", [&] {
        return rightBuffer().keep(approve(abi::fromC(text), abi::fromC(module), abi::fromC(key)));
    });
}
