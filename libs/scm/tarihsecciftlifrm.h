// Ttarihsecciftlifrm: "Tarih Aralığı Seç", two dates each with its quick buttons.
// The accepted dates go to the library's range holders, not compared with each other.
#pragma once

#include "deger_dialog.h"

namespace scm {

class TarihEdit;

class Ttarihsecciftlifrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Ttarihsecciftlifrm(QWidget* parent = nullptr);
    void hazirla(const QString& baslik, const QDate& ilk, const QDate& son);

    TarihEdit* datetimepicker1;
    TarihEdit* datetimepicker2;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
