// Ttextgirteklifrm: "Metin Gir", one line of text, plain or masked with "*".
#pragma once

#include "deger_dialog.h"

class QLineEdit;

namespace scm {

class Ttextgirteklifrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Ttextgirteklifrm(QWidget* parent = nullptr);
    void hazirla(const QString& baslik, const QString& metin, bool sifreli);

    QLineEdit* maskedit1;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
    void showEvent(QShowEvent* olay) override;
};

} // namespace scm
