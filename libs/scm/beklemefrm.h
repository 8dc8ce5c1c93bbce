// Tbeklemefrm: the wait window put up around long work; the library keeps at most one.
// Shown without waiting; callers close it with bekleme_kapat when their work is done.
#pragma once

#include <QWidget>

class QLabel;

namespace scm {

class Tbeklemefrm : public QWidget {
    Q_OBJECT
public:
    explicit Tbeklemefrm(QWidget* parent = nullptr);
    QLabel* Label1;

protected:
    // The light panel with its dark frame, painted here: a style sheet would be parsed again for
    // every window, and the window is made anew for every wait.
    void paintEvent(QPaintEvent* event) override;
};

// Shows the one wait window with the text, creating it when there is none; returns at once.
void bekleme_goster(const QString& metin = QStringLiteral("Lütfen Bekleyin"));
// Closes and frees the wait window; harmless when there is none.
void bekleme_kapat();
// The wait window now held, or none.
Tbeklemefrm* bekleme_penceresi();

} // namespace scm
