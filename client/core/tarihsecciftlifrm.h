// Ttarihsecciftlifrm "Tarih Aralığı Seç": two dates. In the first edit Enter moves on and Esc
// cancels; in the second Enter confirms and Esc moves back. Both are completed afterwards.
#pragma once

#include "yerel_dialog.h"

#include <QDate>

class QLabel;
class QPushButton;

namespace core {

class TarihGirisi;

class Ttarihsecciftlifrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Ttarihsecciftlifrm(QWidget* parent = nullptr);
    bool tarihAraligiSor(const QString& prompt, const QDate& ilk, const QDate& son);
    static QDate tarihTamamla(const QString& metin);
    void done(int sonuc) override; // an impossible date keeps the dialog open for correction

    QLabel* promptLabel;
    TarihGirisi* Edit1;
    TarihGirisi* Edit2;
    QPushButton* tamamButon;
    QPushButton* vazgecButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace core
