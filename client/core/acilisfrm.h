// Tacilisfrm, the splash: product and edition, the six libraries' versions, and the name of
// the current start-up step. The progress 0..95 is kept on a bar that is never shown.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace core {

class Tacilisfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tacilisfrm(QWidget* parent = nullptr);

    // Names the step, keeps the position and repaints at once (no event loop runs yet).
    void adimGoster(int pozisyon, const QString& adim);
    int pozisyon() const;
    QString programSurumu() const { return surum_; }

    QLabel* urunLabel = nullptr;
    QLabel* surumAciklamaLabel = nullptr;
    QLabel* label_SCM = nullptr;
    QLabel* label_RPR = nullptr;
    QLabel* label_GPS = nullptr;
    QLabel* label_LGN = nullptr;
    QLabel* label_DBU = nullptr;
    QLabel* label_MSG = nullptr;
    QLabel* label4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString surum_;
};

} // namespace core
