// Adds invoice lines through LineAdd, as the line editor commits them, to a document that already
// holds 100, 10,000 and 50,000 lines of other stock cards, and prints the median cost of one
// added line at each size (200 lines timed per size, medians of 5 rounds) and the ratio of the
// largest to the smallest. The goal is a cost that does not grow with the document: within 2x.
#include "invoices/invoice_lines.h"
#include "invoices/line_add.h"

#include "db/dataset.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kOlculen = 200, kTur = 5;

invoices::LineEditorState giris(qint64 stok)
{
    invoices::LineEditorState e;
    e.stokId = stok;
    e.stokKod = QStringLiteral("S%1").arg(stok);
    e.stokIsim = QStringLiteral("Ürün %1").arg(stok);
    e.birimAdlari = {QStringLiteral("Adet")};
    e.miktar = 2;
    e.fiyat = 12.5;
    e.tutar = 25;
    e.kdv = 18;
    return e;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Microseconds per line for kOlculen lines added after `n` lines.
double satirBasina(int n)
{
    db::Dataset rx = invoices::yeniRx();
    invoices::LineAdd ekle(rx);
    for (int i = 1; i <= n; ++i)
        ekle.kalemEkle(giris(i), false, QStringLiteral("F2"));
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kOlculen; ++i)
        ekle.kalemEkle(giris(n + i), false, QStringLiteral("F2"));
    const double us = t.nsecsElapsed() / 1e3 / kOlculen;
    if (rx.recordCount() != n + kOlculen)
        std::fprintf(stderr, "%d lines expected, %d written\n", n + kOlculen, rx.recordCount());
    return us;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ui::DialogSeam::instance().setScripted(true); // no question is asked: every card is new
    QList<double> sonuc;
    for (int n : {100, 10000, 50000}) {
        QList<double> v;
        for (int tur = 0; tur < kTur; ++tur)
            v << satirBasina(n);
        sonuc << median(v);
        std::printf("one line added to %6d lines: %8.2f us\n", n, sonuc.last());
        std::fflush(stdout);
    }
    std::printf("50,000 against 100: %.2fx (goal within 2x)\n", sonuc.last() / sonuc.first());
    return 0;
}
