// Ttarihsecteklifrm: "Tarih Seç", one date with quick buttons and partial-date completion.
// The result is the completed date of the edit, or none when refused.
#pragma once

#include "deger_dialog.h"

namespace scm {

class TarihEdit;

class Ttarihsecteklifrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Ttarihsecteklifrm(QWidget* parent = nullptr);
    void hazirla(const QString& baslik, const QDate& tarih);

    TarihEdit* datetimepicker1;
    void done(int sonuc) override; // an impossible date keeps the dialog open for correction

protected:
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

// A scripted date: a QDate, or a text as typed into the edit.
void tarihCevabi(TarihEdit* edit, const QVariant& deger);

} // namespace scm
