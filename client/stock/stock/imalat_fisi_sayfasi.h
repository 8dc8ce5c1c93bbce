// The built-in A4 portrait page "İmalat Fişi" of a production slip: the firm name, the header
// values, the sections "İmalata Giriş" and "İmalattan Çıkış" with their lines and totals, and
// "Sayfa No" in the footer. Laid out as positioned texts in report units (96 to the inch),
// drawn with QPainter and previewed through the print preview.
#pragma once

#include "sayfa_baskisi.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace stock {

struct ImalatFisiBaskisi {
    QString firma;
    QDate tarih;
    QString evrakNo, aciklama, kaynakDepo, imalatDeposu;
    QDateTime duzenlenme;
    // Per side the lines' texts: code, name, unit, quantity, price, amount; then the totals.
    QList<QStringList> satirlar[2];
    QString miktarToplami[2], tutarToplami[2];
};

// The pages of the slip, each its placed texts in drawing order.
QList<core::Sayfa> imalatFisiSayfalari(const ImalatFisiBaskisi& b);
// The preview window "İmalat Fişi" (maximised, zoomed to fit); told to the dialog seam, which
// a test reads instead of a shown window.
void imalatFisiOnizle(const ImalatFisiBaskisi& b, QWidget* sahip);

} // namespace stock
