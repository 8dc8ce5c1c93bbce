// Qt's own texts in Turkish: the file dialogs ("Konum:", "Dosya adı:"), the standard buttons
// ("İptal", "Evet") and the context menus of edit fields, from Debian's Qt translations.
#pragma once

class QCoreApplication;

namespace ui {

// Installs Qt's Turkish translations on the application (once, after it is made); the
// programs' own texts are Turkish already. False when the translation files are not found
// (Qt's texts then stay English).
bool loadQtTurkish(QCoreApplication& app);

} // namespace ui
