// The main window's desktop notes: the note windows inside the desktop panel, a new one from the
// popup item, all re-created from the notes file at the first start-up (a later start-up after a
// change of user keeps the open ones and reads nothing), and the open ones written at closing.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

namespace core {

class Tnotpencerefrm;

class MasaustuNotListesi : public QObject {
    Q_OBJECT
public:
    // `programKlasoru` gives the program's folder at each call.
    MasaustuNotListesi(QWidget* panel, std::function<QString()> programKlasoru, QObject* parent);

    Tnotpencerefrm* yeniNot(const QRect& alan = {}); // shown; an empty rect: the default place
    void notlariYukle();
    bool notlariKaydet(); // false when the file could not be written (nothing is shown)
    QList<Tnotpencerefrm*> acikNotlar() const;

private:
    QWidget* panel_;
    std::function<QString()> programKlasoru_;
    QList<QPointer<Tnotpencerefrm>> notlar_;
    bool yuklendi_ = false;
};

} // namespace core
