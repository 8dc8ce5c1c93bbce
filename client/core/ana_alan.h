// Windows open inside the main window's area: a window larger than the main window is made
// to fit it and one that would stand outside is moved in, at its first showing only.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace core {

class AnaAlanYerlesimi : public QObject {
public:
    // Watches every window of the application on behalf of `ana`, the main window.
    explicit AnaAlanYerlesimi(QWidget* ana);
    // Fits `pencere` into `ana`'s geometry (as far as its minimum size lets it) and moves it in.
    static void yerlestir(QWidget* pencere, const QWidget* ana);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void alanaAl(QWidget* w) const;
    QPointer<QWidget> ana_;
};

} // namespace core
