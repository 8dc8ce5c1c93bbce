// The keys both grid picker windows share (VELT_SCM's and the client's own): Enter accepts, Esc
// closes, the arrow and page keys move in the list, any other key on the list goes to the search
// box, and free entry copies the current row's value into the box. Each window keeps its
// buttons' actions, its messages and its own extra keys.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace grid { class GridModel; class GridView; }

namespace scm {

struct SecimTanimi;

// A child of the picker window; it watches the list itself for the free-entry copy.
class SecimTuslari : public QObject {
public:
    // `pencere` is the picker window, `liste` its grid and `arama` its search box, whose letters
    // become capitals under Turkish rules as they are typed.
    SecimTuslari(QWidget* pencere, grid::GridView* liste, QLineEdit* arama);

    // What Enter and Esc do (the window's "Seç" and "Kapat").
    std::function<void()> kabul;
    std::function<void()> kapat;
    // Keys of the list that come before the shared ones (VELT_SCM's tick on Space); true when taken.
    std::function<bool(QKeyEvent*)> listeOzelTusu;
    // A printable letter typed on the list is added to the search box (VELT_SCM); the client's
    // picker only moves to the box.
    bool harfiAramayaYaz = false;

    // The run's definition and rows; keys do nothing until they are set.
    void tanimla(const SecimTanimi* tanim, const grid::GridModel* model);

    // A key pressed on one of the window's widgets; true when it was handled.
    bool tus(QObject* hedef, QKeyEvent* olay);
    // Free entry: the current row's value into the search box (nothing otherwise).
    void serbestSatirdanAl();

protected:
    // The free-entry copy: the list getting focus or a released key on it.
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    bool listeTusu(QKeyEvent* olay);
    bool aramaTusu(QKeyEvent* olay);
    void aramayaGit();

    QWidget* pencere_;
    grid::GridView* liste_;
    QLineEdit* arama_;
    const SecimTanimi* tanim_ = nullptr;
    const grid::GridModel* model_ = nullptr;
};

} // namespace scm
