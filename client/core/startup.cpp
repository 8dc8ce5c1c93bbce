// The start-up sequence of the main window, as far as the client is built: login, library
// set-up, firm connection, labels.
#include "startup.h"

#include "bind_dbu.h"
#include "bind_lgn.h"
#include "bind_msg.h"
#include "bind_rpr.h"
#include "bind_scm.h"
#include "client_context.h"
#include "mdiform.h"
#include "u_data.h"

#include <QCoreApplication>
#include <QDir>

namespace core {
namespace {

// The report engine's folders, firm connection, firm name and the user's centres.
void bindReportEngine(Tmdiform& window, db::Connection& firm)
{
    static QStringList centres; // the library keeps the list by reference
    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    rpr_handle(&window);
    rpr_ayar_varsayilankayitdizin(folder + QStringLiteral("SQLRep/Raporlarim/"));
    rpr_ayar_altdosyalardizin(folder + QStringLiteral("SQLRep/Hazir/"));
    rpr_ayar_adoconn(&firm);
    rpr_ayar_firmaisim(lgn_ver_firmaisim());
    const QStringList* list = lgn_ver_sorumlulukmerkezilistesi();
    centres = list ? *list : QStringList();
    rpr_ayar_srm_liste(&centres);
    rpr_ayar_srm_no(lgn_ver_sorumlulukmerkezi());
    rpr_ayar_srm_calismasekli(lgn_ver_sorumlulukmerkezicalismasekli());
    rpr_ayar_srm_aciklama(merkezAciklamasi(lgn_ver_sorumlulukmerkezicalismasekli(), lgn_ver_sorumlulukmerkezi(), centres));
}

} // namespace

QString merkezAciklamasi(int mode, int centre, const QStringList& centres)
{
    if (mode <= 0 || centre <= 0)
        return {};
    for (const QString& line : centres)
        if (dbu_strparam(line, 1, QStringLiteral("|")) == QString::number(centre))
            return dbu_strparam(line, 2, QStringLiteral("|"));
    return {};
}

StartupResult baslat(ClientContext& context, Tmdiform& window)
{
    if (!lgn_logindll(QStringLiteral("VELTEntegre"), QString::fromLatin1(kProgramVersion), true,
                      QStringLiteral("lbaglanti.velt"), &window))
        return StartupResult::LoginFailed;
    db::Connection& firm = context.data.FirmaConnection;
    scm_handle(&window);
    bindReportEngine(window, firm);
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
