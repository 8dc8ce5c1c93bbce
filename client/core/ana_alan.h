// Windows open inside the main window's work area (below its tool bars, beside its left menu):
// a window larger than the area is made to fit it and one that would stand outside is moved in,
// at its first showing only; a dialog that Qt centres is centred on its owner again when the
// owner's place changes before the dialog was moved. A dialog of the main window that another
// window opened belongs to that window, so a window manager keeps that window above the main one.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace core {

class AnaAlanYerlesimi : public QObject {
public:
    // Watches every window of the application on behalf of `ana`, the main window; windows go
    // into `calismaAlani` (a widget of it), or into the whole main window when none is given.
    explicit AnaAlanYerlesimi(QWidget* ana, QWidget* calismaAlani = nullptr);
    // Fits `pencere` into `alan`, a client rectangle in screen coordinates (as far as its
    // minimum size lets it), and moves it in.
    static void yerlestir(QWidget* pencere, const QRect& alan);
    // The rectangle a window's client area may take: the work area less the frame a window
    // manager puts around a window: the frame of a window of ours seen framed, until one is seen
    // the main window's own (which may differ: a maximised one has no borders); none without one.
    QRect pencereAlani() const;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void alanaAl(QWidget* w) const;
    const QWidget* sahibi(const QWidget* dialog) const;
    QWidget* acan() const;
    void acanaBagla(QWidget* dialog) const;
    void etkinlesti(QWidget* w);
    void ortala(QWidget* dialog) const;
    void ortalananlariYenile() const;
    void cerceveyiOgren(QWidget* w);
    QPointer<QWidget> ana_;
    QPointer<QWidget> calismaAlani_;
    QPointer<QWidget> sonPencere_; // the window last active of those the clerk works in
    QMargins pencereCercevesi_; // the frame of a window of ours as last seen, none until then
};

} // namespace core
