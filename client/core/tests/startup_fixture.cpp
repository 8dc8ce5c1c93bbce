// The login stand-in and the fixture of the start-up tests.
#include "startup_fixture.h"

#include "bind_dbu_table.h"
#include "bind_lgn_table.h"
#include "bind_msg_table.h"
#include "bind_rpr_table.h"
#include "bind_scm_table.h"
#include "recording_exports.h"

#include <QTest>

namespace startuptest {
namespace {

bool login(QStringList* input)
{
    // A null list is written as an empty argument, but a list that is given must hold at least one
    // entry.
    recording::calls() << QStringLiteral("VELT_LGN_logindll(%1)").arg(input ? input->first() : QString());
    // Counted before the hook runs and answered after it, so duringLogin sees its own login in the
    // count and can still change loginAnswer.
    ++script().logins;
    if (script().duringLogin)
        script().duringLogin();
    return script().loginAnswer;
}

const char16_t* connectionText()
{
    recording::calls() << QStringLiteral("VELT_LGN_ver_connstr()");
    // Points into the script's own string, so the text is valid only until connectionText is
    // changed or the script is reset.
    return reinterpret_cast<const char16_t*>(script().connectionText.utf16());
}

bool closeQuestion()
{
    recording::calls() << QStringLiteral("VELT_LGN_kapatonay()");
    return script().closeAnswer;
}

} // namespace

LoginScript& script()
{
    static LoginScript s;
    return s;
}

void installStandIns()
{
    auto& lgn = core::bind::lgnExports();
    VELT_RECORD(lgn, LGN, handle)
    VELT_RECORD(lgn, LGN, al_smtp_updatefunction)
    VELT_RECORD(lgn, LGN, al_pop_updatefunction)
    lgn.logindll = &login;
    lgn.ver_connstr = &connectionText;
    lgn.kapatonay = &closeQuestion;
    auto& rpr = core::bind::rprExports();
#define RECORD_RPR(name) VELT_RECORD(rpr, RPR, name)
    // The whole list is recorded first; ver_surum is assigned after it, or a recorder for that
    // entry would replace the real function.
    VELT_RPR_BOUND(RECORD_RPR)
#undef RECORD_RPR
    rpr.ver_surum = &::VELT_RPR_ver_surum; // the splash shows the real versions
    auto& msg = core::bind::msgExports();
#define RECORD_MSG(name) VELT_RECORD(msg, MSG, name)
    VELT_MSG_BOUND(RECORD_MSG)
#undef RECORD_MSG
    msg.ver_surum = &::VELT_MSG_ver_surum;
    auto& scm = core::bind::scmExports();
    VELT_RECORD(scm, SCM, handle)
    VELT_RECORD(scm, SCM, ayar_adoconn)
    auto& dbu = core::bind::dbuExports();
    VELT_RECORD(dbu, DBU, handle)
    VELT_RECORD(dbu, DBU, ayar_adoconn)
}

Fixture::Fixture(const QString& text)
{
    // Clears what an earlier test scripted, so a test has to set its own answers after building
    // the fixture.
    script() = LoginScript{};
    script().connectionText = text;
    recording::calls().clear();
    auto values = std::make_unique<core::TableLoginValues>();
    login = values.get();
    login->values = {{QStringLiteral("KULLANICI"), QStringLiteral("ali")},
                     {QStringLiteral("FIRMA"), QStringLiteral("ACME")},
                     {QStringLiteral("YIL"), QStringLiteral("2024")},
                     {QStringLiteral("SM"), QStringLiteral("2")},
                     {QStringLiteral("SMCALISMA"), QStringLiteral("1")}};
    login->centres = {QStringLiteral("1|Merkez"), QStringLiteral("2|Şube")};
    context = std::make_unique<core::ClientContext>(std::move(values));
    context->loginfrm.ortakVeriKlasoru = common.path();
    window = std::make_unique<core::Tmdiform>(*context);
    // The callbacks hold `this` and append to the fixture's lists, which must therefore outlive
    // the window.
    window->sonlandir = [this](int code) { terminations << code; };
    window->kancalar.hatirlatmaKontrol = [this] { hooks << QStringLiteral("hatirlatma"); };
    window->kancalar.mesajAkisiBaslat = [this] { hooks << QStringLiteral("mesajakisi"); };
    window->kancalar.eklentiTumunuKapat = [this] { hooks << QStringLiteral("eklentikapat"); };
    window->kancalar.notlariKaydet = [this] { hooks << QStringLiteral("notkaydet"); };
    window->resize(1000, 700);
}

Fixture::~Fixture()
{
    // Members are destroyed in reverse order of declaration, so the lists and the folder would go
    // before the window. Ending the window here keeps them alive for its callbacks, and it goes
    // before the context it was built on.
    window.reset();
    context.reset();
}

bool Fixture::showAndWait()
{
    // wait counts only a signal that arrives while it runs, so the start-up must end after show
    // has returned. False means either not ready or no end within 10 s.
    QSignalSpy done(window.get(), &core::Tmdiform::baslangicBitti);
    window->show();
    if (!done.wait(10000))
        return false;
    return done.first().first().toBool();
}

} // namespace startuptest
