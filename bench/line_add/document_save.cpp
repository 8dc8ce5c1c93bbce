// The save of one large document on a fresh firm database: a sales invoice through InvoiceStore
// and a sales order through OrderWriter, each of `lines` stock lines over 2,000 cards.
#include "document_save.h"

#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "orders/order.h"
#include "orders/order_lines.h"

#include "db/connection.h"
#include "dbupdate/firm_schema.h"

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

constexpr int kKartlar = 2000;

// Line k (0-based) of either document: card k % 2000 + 1, k % 7 + 1 pieces at 12,5, VAT 18.
void satirYaz(db::Dataset& rx, int k)
{
    rx.append();
    for (const auto& [alan, deger] : QList<QPair<const char*, QVariant>>{
             {"KALEMTIP", 0}, {"ID", k + 1}, {"STOKID", k % kKartlar + 1}, {"DEPOID", 0}, {"MIKTAR", k % 7 + 1},
             {"MIKTAR2", k % 7 + 1}, {"FIYAT", 12.5}, {"FIYAT2", 12.5}, {"TUTAR", 12.5 * (k % 7 + 1)}, {"KDVYUZDE", 18},
             {"KI1", 5}, {"KI2", 0}, {"KI3", 0}, {"BIRIM", s("Adet")}, {"BIRIM2", s("Adet")},
             {"KOD", s("S%1").arg(k % kKartlar + 1)}, {"ISIM", s("Stok %1").arg(k % kKartlar + 1)}})
        rx.setValue(s(alan), deger);
}

qint64 saklanan(db::Connection& c, const char* sql) { return c.scalar(s(sql)).toLongLong(); }

} // namespace

bool saveFirmDatabase(const QString& text)
{
    QString error;
    db::Connection c;
    if (!db::Connection::createDatabase(text, &error) || !c.open(text) || !dbupdate::createFirmSchema(c, &error)) {
        std::fprintf(stderr, "firm database: %s %s\n", qPrintable(error), qPrintable(c.lastError()));
        return false;
    }
    const QString kartlar = s("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) "
                              "INSERT INTO stoktanim (STOKKOD, STOKISIM, BIRIM) SELECT 'S'||i, 'Stok '||i, 'Adet' FROM n")
                                .arg(kKartlar);
    for (const QString& sql : {kartlar, s("INSERT INTO chtanim (CHKOD, CHUNVAN) VALUES ('C1', 'Cari 1')"),
                               s("INSERT INTO depotanim (DEPOKOD, DEPOISIM) VALUES ('D1', 'Merkez')")})
        if (!c.exec(sql)) {
            std::fprintf(stderr, "fill: %s\n", qPrintable(c.lastError()));
            return false;
        }
    return true;
}

double invoiceSaveSeconds(db::Connection& c, int lines)
{
    invoices::InvoiceStore f(c);
    f.yeniEvrak(s("F2"));
    invoices::InvoiceValues& v = f.degerler();
    v.cariId = 1;
    v.faturaNo = s("BUYUK-1");
    v.tarih = v.irsaliyeTarih = v.vadeTarih = QDate(2026, 5, 1);
    v.depoId = 1;
    for (int k = 0; k < lines; ++k)
        satirYaz(f.rx(), k);
    QElapsedTimer t;
    t.start();
    f.toplamlariYenile();
    if (!f.yeniKaydet(s("bench"))) {
        std::fprintf(stderr, "invoice save: %s\n", qPrintable(f.hata()));
        return -1;
    }
    const double sn = t.nsecsElapsed() / 1e9;
    if (saklanan(c, "SELECT COUNT(*) FROM stokhareket WHERE FATURAID>0") != lines) {
        std::fprintf(stderr, "invoice save: not all %d lines stored\n", lines);
        return -1;
    }
    return sn;
}

double orderSaveSeconds(db::Connection& c, int lines)
{
    orders::OrderWriter w(c);
    QVariantMap& b = w.baslik();
    b.insert(s("CHID"), 1);
    b.insert(s("SIPARISNO"), s("BUYUK-1"));
    for (const char* tarih : {"TARIH", "TERMINTARIH", "TESLIMTARIH"})
        b.insert(QLatin1String(tarih), QDate(2026, 5, 1));
    b.insert(s("DEPOID"), 1);
    b.insert(s("ISLEMTIPI"), 2);
    for (int k = 0; k < lines; ++k)
        satirYaz(w.kalemler(), k);
    QElapsedTimer t;
    t.start();
    if (!w.kaydet(s("bench"))) {
        std::fprintf(stderr, "order save: %s\n", qPrintable(w.hata()));
        return -1;
    }
    const double sn = t.nsecsElapsed() / 1e9;
    if (saklanan(c, "SELECT COUNT(*) FROM sipariskalem") != lines) {
        std::fprintf(stderr, "order save: not all %d lines stored\n", lines);
        return -1;
    }
    return sn;
}
