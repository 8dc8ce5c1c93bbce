// The rows one save writes, each as column values from the header values and one line: the
// account movement, the header, a stock row, a deposit row, an income/expense row and the
// rewrite of a merged waybill's stock row. Which columns an insert and an update write is the
// column map of each row kind (satirKolonlari); the amounts follow the five-discount cascade
// with the rates as they stand and nothing rounded after it.
#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace db { class Dataset; }

namespace invoices {

struct InvoiceValues;
struct FaturaToplamlari;

enum class SatirTuru { Hareket, Baslik, Stok, Depozito, GelirGider, Birlesik };

struct KolonKurali {
    const char* kolon;
    bool ekle;
    bool duzelt;
};

const QList<KolonKurali>& satirKolonlari(SatirTuru tur);
// The values of `tur`'s columns written by an insert (`yeni`) or an update.
QVariantMap kolonlariSec(SatirTuru tur, const QVariantMap& hepsi, bool yeni);
// The stored values of row `satir` of `kayitli` (a line table read whole) in the columns an
// insert of `tur` does not write, its ID and nulls left out: what other writers keep on a line
// (a terminal's description, lot and serial columns, link and creation columns), carried over
// when the save rewrites the line.
QVariantMap yazilmayanKolonlar(SatirTuru tur, const db::Dataset& kayitli, int satir);

// The five-discount cascade of one line amount.
struct KalemHesabi {
    double d1 = 0, d2 = 0, d3 = 0, e1 = 0, e2 = 0;
    double net = 0, kdv = 0, brut = 0;
    double iskontoToplami() const { return d1 + d2 + d3 + e1 + e2; }
};
KalemHesabi kalemHesapla(double a, double ki1, double ki2, double ki3, double i1, double i2, double kdvYuzde,
                         bool kdvDahil);

QVariantMap hareketDegerleri(const InvoiceValues& v, const FaturaToplamlari& t, qint64 kendiId);
QVariantMap baslikDegerleri(const InvoiceValues& v, const FaturaToplamlari& t, qint64 cariIslemId,
                            const QString& saat);
// Row `satir` of rx (visible index); `sira` its position among all lines.
QVariantMap stokSatiri(const InvoiceValues& v, const db::Dataset& rx, int satir, int sira, qint64 faturaId);
QVariantMap depozitoSatiri(const InvoiceValues& v, const db::Dataset& rx, int satir, int sira, qint64 faturaId);
QVariantMap gelirGiderSatiri(const InvoiceValues& v, const db::Dataset& rx, int satir, int sira, qint64 faturaId);
QVariantMap birlesikSatir(const InvoiceValues& v, const db::Dataset& brx, int satir, qint64 faturaId);

} // namespace invoices
