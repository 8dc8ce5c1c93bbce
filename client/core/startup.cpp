// The start-up sequence of the main window, as far as the client is built: login, library
// set-up, firm connection, labels.
#include "startup.h"

#include "bind_dbu.h"
#include "bind_lgn.h"
#include "bind_msg.h"
#include "bind_scm.h"
#include "client_context.h"
#include "mdiform.h"
#include "u_data.h"

namespace core {

StartupResult baslat(ClientContext& context, Tmdiform& window)
{
    if (!lgn_logindll(QStringLiteral("VELTEntegre"), QString::fromLatin1(kProgramVersion), true,
                      QStringLiteral("lbaglanti.velt"), &window))
        return StartupResult::LoginFailed;
    db::Connection& firm = context.data.FirmaConnection;
    scm_handle(&window);
    scm_ayar_adoconn(&firm);
    dbu_handle(&window);
    dbu_ayar_adoconn(&firm);
    msg_handle(&window);
    msg_ayar_SMTP_tumbilgi(lgn_ver_smtp());
    lgn_al_smtp_updatefunction();
    lgn_al_pop_updatefunction();
    msg_ayar_smtp_guncellemefonksiyon(lgn_smtp_updatefunction());
    data_baglantiayarla(&firm);

    if (!context.data.baglan(lgn_ver_connstr())) {
        qWarning("VELTEntegre: %s", qPrintable(firm.lastError()));
        scm_mesaj_kritikdur(QStringLiteral("Bağlantı Kurulamıyor"));
        return StartupResult::ConnectionFailed;
    }
    const LoginValues& login = context.login();
    window.basliklariYaz(QString::fromLatin1(kProgramVersion), login.firmaIsim(), login.calismaYili(),
                         login.kullanici());
    return StartupResult::Ready;
}

} // namespace core
