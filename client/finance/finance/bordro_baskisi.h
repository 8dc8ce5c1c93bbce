// The printed deposit or endorsement slip: an A4 portrait banded page in report units (the core's
// printed-page size): a framed title with the firm and the kind's title, the target, the number
// and date, ruled columns of the lines and the closing text. Drawn for the preview or to a PDF.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QWidget;

namespace finance {

struct BordroBaskisi {
    QString firma, baslik, hedef; // hedef: the portfolio name or the account title
    qint64 no = 0;
    QDate tarih;
    bool senet = false;
    QList<QStringList> satirlar; // per line the column texts of the kind
    int adet = 0;
    double toplam = 0;
};

class ChequeSlip;

// The print of the slip's lines as they stand: the lines marked for removal left out (they leave
// the slip when it is saved), per line the columns of the kind with the due date as dd.MM.yyyy,
// their count and sum; `hedef` the portfolio name or the account title, `no` the slip number.
BordroBaskisi bordroBaskisi(const ChequeSlip& slip, const QString& firma, const QString& hedef, qint64 no);

// The column titles of the kind (cheques six, notes five).
QStringList bordroSutunlari(bool senet);
// "Yukarıda muhteviyatı yazılı n adet ... karşılığında" and the line with the sum.
QStringList bordroKapanisi(const BordroBaskisi& b);
// The number of pages the lines take.
int bordroSayfaSayisi(const BordroBaskisi& b);
// Page `sayfa` (from 0) in report units; the painter's window must map the page to them.
void bordroSayfasiCiz(QPainter& p, const BordroBaskisi& b, int sayfa);
// Writes every page to a PDF file; false with nothing written when it cannot be opened.
bool bordroPdfYaz(const BordroBaskisi& b, const QString& yol);
// The maximised preview, told to the dialog seam first (kind "onizleme", the title, "n satır").
void bordroOnizle(const BordroBaskisi& b, QWidget* sahip);

} // namespace finance
