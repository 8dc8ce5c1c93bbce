// Tsaatsecteklifrm: the time-of-day dialog (its window caption reads "Tarih Seç").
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
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
    void showEvent(QShowEvent* olay) override;
};

} // namespace scm
