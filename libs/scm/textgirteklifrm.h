// Ttextgirteklifrm: "Metin Gir", one line of text, plain or masked with "*".
// The accepted text goes to the library's text holder; a refusal empties it.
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
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
