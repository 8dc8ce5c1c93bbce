// Adds invoice lines through LineAdd and order lines through OrderLines, as the line editors
// commit them, to a document that already holds 100, 10,000 and 50,000 lines of other stock
// cards, and prints the median cost of one added line at each size (200 lines timed per size,
// medians of 5 rounds) and the ratio of the largest to the smallest. The goal is a cost that
// does not grow with the document: within 2x. Then saves a 5,000-line and a 50,000-line invoice
// and order (the larger line count is the first argument) on fresh SQLite firm databases, and on
// PostgreSQL when VELT_BENCH_PG names a server, and prints the seconds each save took and the cost
// of a line of the large save against one of the small (goal: near linear, within 2x).
#include "document_save.h"

#include "invoices/invoice_lines.h"
#include "invoices/line_add.h"
#include "orders/order_lines.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "db/dataset.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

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

orders::KalemGirisi siparisGirisi(qint64 stok)
{
    orders::KalemGirisi g;
    g.stokId = stok;
    g.kod = QStringLiteral("S%1").arg(stok);
    g.isim = QStringLiteral("Ürün %1").arg(stok);
    g.birim = g.birimler.birim = QStringLiteral("Adet");
    g.miktar = 2;
    g.fiyat = 12.5;
    g.tutar = 25;
    g.kdv = 18;
    return g;
}

// One line of stock card `stok` added to an invoice's or an order's line table.
struct FaturaKalemi {
    db::Dataset rx = invoices::yeniRx();
    invoices::LineAdd ekle{rx};
    void operator()(qint64 stok) { ekle.kalemEkle(giris(stok), false, QStringLiteral("F2")); }
};
struct SiparisKalemi {
    db::Dataset rx{orders::OrderLines::alanlar()};
    orders::OrderLines satirlar{rx};
    void operator()(qint64 stok) { satirlar.stokKalemiEkle(siparisGirisi(stok), false); }
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// Microseconds per line for kOlculen lines added after `n` lines.
template <class Kalem>
double satirBasina(int n)
{
    Kalem ekle;
    for (int i = 1; i <= n; ++i)
        ekle(i);
    QElapsedTimer t;
    t.start();
    for (int i = 1; i <= kOlculen; ++i)
        ekle(n + i);
    const double us = t.nsecsElapsed() / 1e3 / kOlculen;
    if (ekle.rx.recordCount() != n + kOlculen)
        std::fprintf(stderr, "%d lines expected, %d written\n", n + kOlculen, ekle.rx.recordCount());
    return us;
}

template <class Kalem>
void olc(const char* belge)
{
    QList<double> sonuc;
    for (int n : {100, 10000, 50000}) {
        QList<double> v;
        for (int tur = 0; tur < kTur; ++tur)
            v << satirBasina<Kalem>(n);
        sonuc << median(v);
        std::printf("%s: one line added to %6d lines: %8.2f us\n", belge, n, sonuc.last());
        std::fflush(stdout);
    }
    std::printf("%s: 50,000 against 100: %.2fx (goal within 2x)\n", belge, sonuc.last() / sonuc.first());
}

// Both saves on fresh databases of one engine (each document on a database of its own); the
// seconds of the invoice's and the order's save.
QPair<double, double> kaydetmeler(const QString& motor, const QString& fatura, const QString& siparis, int satir)
{
    db::Connection fc, sc;
    if (!saveFirmDatabase(fatura) || !saveFirmDatabase(siparis) || !fc.open(fatura) || !sc.open(siparis))
        return {-1, -1};
    const double f = invoiceSaveSeconds(fc, satir), o = orderSaveSeconds(sc, satir);
    std::printf("%s: a %d-line invoice saved in %.2f s, a %d-line order in %.2f s\n", qPrintable(motor), satir, f,
                satir, o);
    std::fflush(stdout);
    return {f, o};
}

// The saves at a tenth of the lines and at all of them, on databases named by `ad` (engine,
// document, size), and how the cost of a line grows between the two.
bool dogrusallik(const QString& motor, const std::function<QString(const char*, int)>& ad, int satir)
{
    const int kucuk = std::max(1, satir / 10);
    const auto [fk, ok] = kaydetmeler(motor, ad("fatura", kucuk), ad("siparis", kucuk), kucuk);
    const auto [fb, ob] = kaydetmeler(motor, ad("fatura", satir), ad("siparis", satir), satir);
    if (fk <= 0 || ok <= 0 || fb <= 0 || ob <= 0)
        return false;
    const double k = double(kucuk) / satir;
    std::printf("%s: a line of the %d-line save against one of the %d-line save: invoice %.2fx, order %.2fx "
                "(goal: near linear, within 2x)\n",
                qPrintable(motor), satir, kucuk, fb / fk * k, ob / ok * k);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ui::DialogSeam::instance().setScripted(true); // no question is asked: every card is new
    olc<FaturaKalemi>("invoice");
    olc<SiparisKalemi>("order");

    const int satir = argc > 1 ? std::max(10, atoi(argv[1])) : 50000;
    QTemporaryDir dir;
    bool ok = dogrusallik(QStringLiteral("SQLite"), [&](const char* belge, int n) {
        return QStringLiteral("Provider=QSQLITE;Initial Catalog=%1_%2;Data Source=sqlite:").arg(QLatin1String(belge)).arg(n)
               + dir.path();
    }, satir);
    const QString pg = QString::fromLocal8Bit(qgetenv("VELT_BENCH_PG"));
    if (pg.isEmpty()) {
        std::printf("PostgreSQL skipped: set VELT_BENCH_PG\n");
        return ok ? 0 : 1;
    }
    QStringList adlar;
    ok &= dogrusallik(QStringLiteral("PostgreSQL"), [&](const char* belge, int n) {
        db::ConnectionText text = db::ConnectionText::parse(pg);
        text.setValue(QStringLiteral("Initial Catalog"), QStringLiteral("velt_line_add_%1_%2_%3")
                                                             .arg(QCoreApplication::applicationPid())
                                                             .arg(QLatin1String(belge))
                                                             .arg(n));
        adlar << text.toString();
        return adlar.last();
    }, satir);
    for (const QString& ad : adlar)
        db::Connection::dropDatabase(ad);
    return ok ? 0 : 1;
}
