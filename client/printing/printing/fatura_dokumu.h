// The invoice summary ("Fatura Dökümü"): for one `fatura` ID the header pairs, the sums over
// its stock rows (income and expense lines are not part of them), the totals block and the
// lines grouped per product, unit, price, VAT rate and line discounts, laid out on A4 pages
// of the core's page model. A failing query throws the database layer's error.
#pragma once

#include "sayfa_baskisi.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace core { class Tdata; class Tdata2; }

namespace printing {

class FaturaDokumu {
public:
    FaturaDokumu(core::Tdata& data, core::Tdata2& data2) : data_(data), data2_(data2) {}

    void topla(qint64 faturaId);
    // The pages: the title, the print time, the pairs and the column headings on every page,
    // the lines between vertical lines, the totals block after the last line, "Sayfa No".
    QList<core::Sayfa> sayfalar(const QString& baslik, const QDateTime& zaman) const;

    QList<QPair<QString, QString>> basBilgileri; // "Cari Kodu" .. "Hareket Tarihi"
    QList<QPair<QString, QString>> toplamlar;    // "Toplam" .. "Fatura Tutarı"
    QList<QStringList> satirlar;                 // the ten columns of a line

    static const QStringList& sutunBasliklari();

private:
    core::Tdata& data_;
    core::Tdata2& data2_;
};

} // namespace printing
