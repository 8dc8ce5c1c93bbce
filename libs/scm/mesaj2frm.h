// Tmesaj2frm: the self-closing message box that reports a small event without stopping the
// caller; it closes itself after its count of seconds.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace scm {

class Tmesaj2frm : public QWidget {
    Q_OBJECT
public:
    explicit Tmesaj2frm(QWidget* parent = nullptr);
    void hazirla(const QString& mesaj, int saniye, bool kritik);

    QLabel* Label1;
    QLabel* Image1;
    QLabel* Image2;
    QTimer* Timer1;
    int kalan = 0;  // ticks left before the box closes

private:
    void Timer1Timer();
};

} // namespace scm
