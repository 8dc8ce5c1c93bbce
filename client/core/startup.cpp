// The start-up sequence of the main window, step by step as the system runs it; the steps that
// later areas own (extensions, left menu, menu rights, notes) are the window's hooks.
#include "startup.h"

#include "acilisfrm.h"
#include "bind_dbu.h"
#include "bind_lgn.h"
#include "bind_msg.h"
#include "bind_rpr.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formlar.h"
#include "formliste.h"
#include "mdiform.h"
#include "mesajfrm.h"
#include "sorgubeklemefrm.h"
#include "u_data.h"

#include "db/connection_failure.h"
#include "dbupdate/firm_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace core {
namespace {

void kanca(const std::function<void()>& step)
{
    // A hook may be left unset; calling an empty std::function would throw.
    if (step)
        step();
}

// Steps 5-8: the report engine's window, folders, firm connection, firm name and centres.
void bindReportEngine(Tmdiform& window, db::Connection& firm, const LoginValues& login)
{
    static QStringList centres; // the library keeps the list by reference
    // Ends with a slash, so the subfolder names can be appended directly.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
    scm_handle(&window);
    rpr_handle(&window);
    rpr_ayar_varsayilankayitdizin(folder + QStringLiteral("SQLRep/Raporlarim/"));
    rpr_ayar_altdosyalardizin(folder + QStringLiteral("SQLRep/Hazir/"));
    rpr_ayar_adoconn(&firm);
    rpr_ayar_firmaisim(login.firmaIsim());
    // Filled before its address is handed over and before the description is looked up in it. A
    // later login overwrites this same list, so the address stays valid.
    centres = login.merkezListesi();
    rpr_ayar_srm_liste(&centres);
    rpr_ayar_srm_no(login.sorumlulukMerkezi());
    rpr_ayar_srm_calismasekli(login.merkezCalismaSekli());
    rpr_ayar_srm_aciklama(merkezAciklamasi(login.merkezCalismaSekli(), login.sorumlulukMerkezi(), centres));
}

// Steps 9-10: the other libraries' window and connection, and the mail settings.
void bindOtherLibraries(Tmdiform& window, db::Connection& firm, const LoginValues& login)
{
    scm_ayar_adoconn(&firm);
    dbu_handle(&window);
    dbu_ayar_adoconn(&firm);
    msg_handle(&window);
    msg_ayar_SMTP_tumbilgi(login.smtp());
    lgn_al_smtp_updatefunction();
    lgn_al_pop_updatefunction();
    // Connects two libraries: the mail library gets the SMTP update function that the login
    // library supplies.
    msg_ayar_smtp_guncellemefonksiyon(lgn_smtp_updatefunction());
}

// Shows the message and hands the result back unchanged, so a failing step can do both in its
// return statement.
StartupResult fail(StartupResult result, const QString& message)
{
    mesajfrm().basarisizGoster(message);
    return result;
}

} // namespace

QString eskiSemaMesaji()
{
    return QStringLiteral("Firma veritabanı bu programın sürümüne göre eski. Sistem yöneticiniz Sunucu Servis Yöneticisinde "
                          "\"Veritabanı Güncelleme\" uygulamasıyla bu firmanın veritabanını güncellemeli; sonra yeniden "
                          "giriş yapın.");
}

// Looks for the first line whose first field is the centre's number and returns its second field.
// With mode and centre above zero, centre 3 and the line "3|Merkez" give "Merkez"; without a match
// the text is empty.
QString merkezAciklamasi(int mode, int centre, const QStringList& centres)
{
    if (mode <= 0 || centre <= 0)
        return {};
    for (const QString& line : centres)
        if (dbu_strparam(line, 1, QStringLiteral("|")) == QString::number(centre))
            return dbu_strparam(line, 2, QStringLiteral("|"));
    return {};
}

// The order matters: login fills the values the libraries are bound with, the connection must be
// open before the schema check, and the layout is read after that check. Failures after login show
// a message here; a failed login just returns.
StartupResult baslat(ClientContext& context, Tmdiform& window)
{
    // Done before the login, so the reset holds even when the login then fails.
    window.formListe().sifirla();
    if (window.acilisfrm)
        window.acilisfrm->hide();
    lgn_handle(&window);
    if (!lgn_logindll(QStringLiteral("VELTEntegre"), QString::fromLatin1(kProgramVersion), true,
                      QStringLiteral("lbaglanti.velt"), &window))
        return StartupResult::LoginFailed;

    const LoginValues& login = context.login();
    // The libraries receive the address of this object before it is connected, so the connection
    // has to be reopened in place and not replaced by another object.
    db::Connection& firm = context.data.FirmaConnection;
    bindReportEngine(window, firm, login);
    bindOtherLibraries(window, firm, login);
    window.kutuphaneGeriCagirmalariniVer();
    kanca(window.kancalar.eklentiMenusuOlustur);
    data_baglantiayarla(&firm);
    // The left menu is built before the firm database is connected, so this hook cannot count on
    // an open connection. The two hooks near the end run after it is opened.
    kanca(window.kancalar.solMenuOlustur);

    Tsorgubeklemefrm& bekleme = sorgubeklemefrm();
    bekleme.goster();
    // Ends the session of an earlier login before the new connection text is used.
    firm.close();
    const QString connectionText = lgn_ver_connstr();
    // These three are set before the connection is tried, so the window carries the new login's
    // values even if it fails.
    window.kullanici = login.kullanici();
    window.firmaIsim = login.firmaIsim();
    window.calismaYili = login.calismaYili();
    QString error;
    if (!context.data.baglan(connectionText, &error)) {
        qWarning("VELTEntegre: %s", qPrintable(error));
        // Closed before the message, as on the other failing paths below, so the wait form does
        // not keep its stay-on-top flag while the message is shown.
        bekleme.kapat();
        const QString detail = db::failureDetail(db::firmConnectionFailure(connectionText, error));
        return fail(StartupResult::ConnectionFailed, db::withDetail(QStringLiteral("Bağlantı Kurulamıyor"), detail));
    }
    // A database the schema update has not reached would fail at the first save with the
    // engine's raw text; the administrator's remedy is named instead.
    QString missing;
    if (dbupdate::firmSchemaOutdated(context.data.FirmaConnection, &missing)) {
        qWarning("VELTEntegre: the firm database lacks %s", qPrintable(missing));
        // The connection did open here, unlike in the failure above, so it is closed explicitly
        // and the outdated database is not left connected.
        context.data.FirmaConnection.close();
        bekleme.kapat();
        return fail(StartupResult::SchemaOutdated, eskiSemaMesaji());
    }
    // The splash form is optional; without it the built-in version constant is used.
    window.programSurumu = window.acilisfrm ? window.acilisfrm->programSurumu() : QString::fromLatin1(kProgramVersion);
    window.logoYukle();
    // One handler covers both calls. The database's own message goes to the log, while the user
    // gets the fixed text.
    try {
        window.faturaTanimAc();
        window.basliklariYaz();
    } catch (const DbError& e) {
        qWarning("VELTEntegre: %s", qPrintable(e.message()));
        bekleme.kapat();
        return fail(StartupResult::LayoutFailed, QStringLiteral("BDE Konfigürasyon Hatası. Paylaşılan Bellek Dolu"));
    }
    window.masaustuYerlestir(true);
    kanca(window.kancalar.menuleriAyarla);
    kanca(window.kancalar.notlariYukle);
    bekleme.kapat();
    // Reached only when the steps above have succeeded, so a failed start does not start the timer
    // here.
    window.Timer3->start();
    return StartupResult::Ready;
}

} // namespace core
