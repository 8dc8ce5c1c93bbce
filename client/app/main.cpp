// VELTEntegre, the client program: the splash, the application, the main window first and then
// the long-lived dialogs and data modules, the openers of every business area, and the event
// loop, whose first show of the main window logs the user in (startup.h).
#include "acilisfrm.h"
#include "all_openers.h"
#include "client_context.h"
#include "formlar.h"
#include "mdiform.h"
#include "bind_scm.h"
#include "termination.h"

#include "ui/date_field.h"
#include "ui/date_sections.h"
#include "ui/qt_translations.h"
#include "ui/window_activation.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>

namespace {

// With VELT_SCREENSHOT set (tests), the ready main window is written to that PNG file and the
// commands its tool bars show are logged, so a test sees what the user's rights let through.
void writeScreenshotWhenAsked(QWidget& window)
{
    const QString path = qEnvironmentVariable("VELT_SCREENSHOT");
    if (path.isEmpty())
        return;
    QStringList shown;
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        for (const QAction* a : bar->actions())
            if (a->isVisible() && !a->text().isEmpty())
                shown << a->text();
    QTextStream(stderr) << "VELTEntegre: komutlar: " << shown.join(u'|') << '\n';
    QTimer::singleShot(300, &window, [&window, path] { window.grab().save(path, "PNG"); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    ui::selectDateSectionsOnClick(app);
    ui::DateField::setRefusalTeller(scm_mesaj_kritikdur);
    ui::keepWindowActiveAfterDialogs(app);
    ui::loadQtTurkish(app);
    core::Tacilisfrm splash;
    splash.adimGoster(0, QString());
    splash.show();
    splash.repaint();
    // The name alone, no display name: Qt would append that to every window's caption.
    QApplication::setApplicationName(QStringLiteral("VELTEntegre"));
    splash.adimGoster(1, QStringLiteral("login"));

    // The context holds the data modules; neither touches the database before the login.
    core::ClientContext context(std::make_unique<core::LgnLoginValues>());
    splash.adimGoster(5, QStringLiteral("mdiform"));
    core::Tmdiform window(context);
    window.acilisfrm = &splash;
    core::quitOnTermination([&window] { window.kapanisIslemleri(); });
    int position = 5;
    context.formlar([&splash, &position](const QString& form) { splash.adimGoster(position += 8, form); });
    splash.adimGoster(90, QStringLiteral("data"));
    app::registerAllOpeners(context.openers);
    splash.adimGoster(95, QStringLiteral("başlatılıyor"));

    QObject::connect(&window, &core::Tmdiform::baslangicBitti, &window, [&window, &context](bool ready) {
        if (!ready)
            return;
        const core::LoginValues& login = context.login();
        QTextStream(stderr) << "VELTEntegre: hazır (" << login.firmaIsim() << ", " << login.calismaYili() << ", "
                            << login.kullanici() << ")\n";
        writeScreenshotWhenAsked(window);
    });
    window.showMaximized();
    if (core::terminationRequested())
        return core::terminationCode();
    const int code = app.exec();
    return core::terminationRequested() ? core::terminationCode() : code;
}
