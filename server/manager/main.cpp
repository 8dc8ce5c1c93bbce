// VELTServerServisYoneticisi: the tray program over the server service. The settings come from
// VELTServerServisYoneticisi.ini beside the program.
#include "mainfrm.h"
#include "manager_pages.h"
#include "manager_settings.h"
#include "srvext_host.h"

#include "ui/date_sections.h"
#include "ui/qt_translations.h"
#include "ui/window_activation.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The name alone, no display name: Qt would append that to every window's caption.
    QApplication::setApplicationName(QStringLiteral("VELTServer, Servis Yöneticisi"));
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    ui::selectDateSectionsOnClick(app);
    ui::keepWindowActiveAfterDialogs(app);
    ui::loadQtTurkish(app);
    QApplication::setQuitOnLastWindowClosed(false); // the tray icon outlives every window
    manager::registerManagerPages();
    manager::Tmainfrm mainfrm(manager::ManagerSettings::load(QApplication::applicationDirPath()));
    mainfrm.setServerApplications(manager::srvextShortcuts);
    mainfrm.show();
    return app.exec();
}
