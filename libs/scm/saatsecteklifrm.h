// Tsaatsecteklifrm: the time-of-day dialog (its window caption reads "Tarih Seç").
// The result is the time as a fraction of a day, without a date part.
#pragma once

#include "deger_dialog.h"

class QTimeEdit;

namespace scm {

class Tsaatsecteklifrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Tsaatsecteklifrm(QWidget* parent = nullptr);
    void hazirla(const QString& baslik, const QTime& saat);

    QTimeEdit* DateTimePicker1;

protected:
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
