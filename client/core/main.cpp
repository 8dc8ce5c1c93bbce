// VELTEntegre, the client program: the main window, the client context with its data modules,
// the openers of every business area, then the start-up through the login library.
#include "client_context.h"
#include "mdiform.h"
#include "startup.h"
#include "termination.h"

#include "accounts/register_openers.h"
#include "finance/register_openers.h"
#include "invoices/register_openers.h"
#include "pricing/register_openers.h"
#include "printing/register_openers.h"
#include "stock/register_openers.h"

#include <QApplication>
#include <QFont>
#include <QTextStream>
#include <QTimer>

namespace {

// With VELT_SCREENSHOT set (tests), the ready main window is written to that PNG file.
void writeScreenshotWhenAsked(QWidget& window)
{
    const QString path = qEnvironmentVariable("VELT_SCREENSHOT");
    if (!path.isEmpty())
        QTimer::singleShot(300, &window, [&window, path] { window.grab().save(path, "PNG"); });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELTEntegre"));
    QApplication::setApplicationDisplayName(QStringLiteral("VELTEntegre"));
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    core::quitOnTermination();

    core::ClientContext context(std::make_unique<core::LgnLoginValues>());
    accounts::registerOpeners(context.openers);
    stock::registerOpeners(context.openers);
    invoices::registerOpeners(context.openers);
    finance::registerOpeners(context.openers);
    pricing::registerOpeners(context.openers);
    printing::registerOpeners(context.openers);

    core::Tmdiform window;
    window.setWindowTitle(QStringLiteral("VELTEntegre"));
    const core::StartupResult result = core::baslat(context, window);
    if (result != core::StartupResult::Ready)
        return int(result);
    window.showMaximized();
    const core::LoginValues& login = context.login();
    QTextStream(stderr) << "VELTEntegre: hazır (" << login.firmaIsim() << ", " << login.calismaYili() << ", "
                        << login.kullanici() << ")\n";
    writeScreenshotWhenAsked(window);
    return app.exec();
}
