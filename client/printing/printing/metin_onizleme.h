// The text printer's preview: one modal window per page showing the page's rows in a
// monospace font, character for character as the printer gets them. It is told to the dialog
// seam first (kind "onizleme", the page number as its text, the rows as its details).
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace printing {

class MetinOnizleme : public QDialog {
    Q_OBJECT
public:
    MetinOnizleme(const QStringList& satirlar, int sayfaNo, int sayfaGenisligi, QWidget* sahip = nullptr);

    QPlainTextEdit* metin = nullptr;

    // Shows page `sayfaNo` and returns when it is closed (at once when scripted).
    static void onizle(const QStringList& satirlar, int sayfaNo, int sayfaGenisligi, QWidget* sahip);
};

} // namespace printing
