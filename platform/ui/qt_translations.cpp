// Qt's Turkish translations from Qt's translation folder (Debian's qt6-translations-l10n), each
// kept by the application for its lifetime.
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool loadQtTurkish(QCoreApplication& app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    // qtbase holds the widgets' texts; the file dialog and the buttons are among them.
    if (!translator->load(QStringLiteral("qtbase_tr"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace ui
