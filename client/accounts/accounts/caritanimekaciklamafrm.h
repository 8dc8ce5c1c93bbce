// Tcaritanimekaciklamafrm "Ek Açıklama Alanları": the ten extra descriptions of an account card,
// 255 characters each. No database access; made for one call and freed after it.
#pragma once

#include "yerel_dialog.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace accounts {

inline constexpr const char* kEkAciklamaTuru = "yerel_ekaciklama"; // the kind the dialog seam sees

class Tcaritanimekaciklamafrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tcaritanimekaciklamafrm(QWidget* parent = nullptr);
    // Caption: `baslik` + " [Ek Açıklama Alanları]". Accepted (a modal result of 0 or below):
    // `cikti` takes the ten field texts, true. Otherwise `cikti` takes the ten inputs, false.
    bool aciklamaDuzelt(const QString& baslik, const QStringList& girdi, QStringList& cikti);

    QList<QLineEdit*> alanlar; // "Açıklama 1" .. "Açıklama 10", object names aciklama1 ..
    QPushButton* tamamButon;
    QPushButton* kapatButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace accounts
