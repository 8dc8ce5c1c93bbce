// Tsorgubeklemefrm, the wait form long operations bracket: one label, "Lütfen Bekleyin..." at
// first. Its operations change its text and style but, as the system always did, do not make
// it visible; each call is recorded by the dialog seam.
#pragma once

#include <QWidget>

class QLabel;

namespace core {

class Tsorgubeklemefrm : public QWidget {
    Q_OBJECT
public:
    explicit Tsorgubeklemefrm(QWidget* parent = nullptr);
    void metinleGoster(const QString& metin);
    void goster();
    void kapat();
    bool usttenMi() const; // stays on top between goster and kapat

    QLabel* Label1;
};

} // namespace core
