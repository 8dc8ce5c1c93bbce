// Ttarihsecteklifrm "Tarih Seç": one date in the masked edit, completed when the edit loses
// the focus and when the dialog closes.
#pragma once

#include "deger_girisi.h"

namespace core {

class TarihGirisi;

class Ttarihsecteklifrm : public DegerGirisi {
    Q_OBJECT
public:
    explicit Ttarihsecteklifrm(QWidget* parent = nullptr);
    bool tarihSor(const QString& prompt, const QDate& varsayilan);
    static QDate tarihTamamla(const QString& metin);
    TarihGirisi* tarihEdit() const;
    void done(int sonuc) override; // an impossible date keeps the dialog open for correction
};

} // namespace core
