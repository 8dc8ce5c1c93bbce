// A document's totals from its line table rx, without a window: every stock and income/expense
// line through kalem_tutarhesapla (amount, VAT and withholding rates to 2 decimals, discount
// rates to 6), the sums rounded where the document's rules round them, deposit lines added
// after the rounding, the per-rate rows of every VAT rate the lines carry; and the two
// document-discount keys that turn a wanted total or discount amount into a rate.
#pragma once

#include "document_totals.h"

#include <QString>

namespace db { class Dataset; }

namespace invoices {

struct FaturaToplamlari {
    double genelToplam = 0, kdvToplam = 0, matrahToplam = 0, tevkifatToplam = 0;
    double iskonto1Tutari = 0, iskonto2Tutari = 0; // rounded
    // The panel's values.
    double malToplami = 0;
    double kalemIskonto1 = 0, kalemIskonto2 = 0, kalemIskonto3 = 0;
    double iskonto1 = 0, iskonto2 = 0; // unrounded sums
    double depozito = 0;
    int depozitoSayisi = 0;
    QMap<core::KdvAnahtari, core::KdvToplami> oranlar; // net and VAT per rate
    bool kalemDeposuVar = false;  // some line has its own warehouse
    bool ambalajVar = false;      // some line has a package quantity

    double kalemIskontoToplami() const { return kalemIskonto1 + kalemIskonto2 + kalemIskonto3; }
    double iskontoToplami() const { return kalemIskontoToplami() + iskonto1 + iskonto2; }
    double beyanKdv() const { return kdvToplam - tevkifatToplam; }
    double tevkifatAraToplam() const { return genelToplam + tevkifatToplam; }
    // The payable total the save stores and debits: the document total less the bottom
    // discount `altIskonto`, to the cent.
    double odenecekToplam(double altIskonto) const;
};

FaturaToplamlari toplamlariHesapla(const db::Dataset& rx, double i1, double i2, bool kdvDahil, bool tevkifatUygulandi);

// F6: the rate that brings the document to the wanted total `istenen`, added to `oran`. False
// with "Tutar İskonto Oranı Belirlemek İçin Geçersiz" when the wanted total is not below it.
bool tutardanIskontoOrani(double genelToplam, double istenen, double& oran, QString& hata);
// F7: the rate that gives the wanted discount amount `istenen` (at most 100).
double iskontoTutarindanOran(double oran, double mevcutTutar, double matrahToplam, double istenen);

// F6 (wanted document total) and F7 (wanted discount amount) on the document discount field
// `hangi` (1 or 2): the number dialog's caption and default, then the field's new rate for the
// dialog's answer. -1 (cancelled) answers false with no message; a refused total answers false
// with `hata`.
struct IskontoSorusu {
    QString baslik;
    double varsayilan = 0;
};
IskontoSorusu iskontoSorusu(bool iskontoTutari, const FaturaToplamlari& t, int hangi);
bool iskontoTusuOrani(bool iskontoTutari, const FaturaToplamlari& t, int hangi, double oran, double istenen,
                      double& yeni, QString& hata);

} // namespace invoices
