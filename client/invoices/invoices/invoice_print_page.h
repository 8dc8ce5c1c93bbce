// InvoicePrintPage: the plain page "Fatura Dökümü" of a document on blank A4 or A5 paper, built
// from the window's own contents without a window: the printed lines `rxcikti` (prices with the
// chosen discounts worked in), the header, the footer totals and the balance line, laid out as
// placed texts for the core's page printing.
#pragma once

#include "sayfa_baskisi.h"

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>

namespace core { class LayoutTable; }

namespace invoices {

// Which discounts are worked into the printed prices, in the order the choice offers them.
struct FiyatYansitma {
    bool cari1 = false, cari2 = false, kalem1 = false, kalem2 = false, kalem3 = false;
    bool herhangi() const { return cari1 || cari2 || kalem1 || kalem2 || kalem3; }
    // The five flags as the multiple choice's preset ("10100") and back from its answer.
    QString bayraklar() const;
    static FiyatYansitma bayraklardan(const QString& metin);
};

// The header band's values, as the window shows them.
struct FaturaDokumuBasligi {
    QString firma;
    QString cari, faturaNo, irsaliyeNo, aciklama, depo;
    QDate faturaTarihi, irsaliyeTarihi, vadeTarihi;
    bool kdvDahil = false;
};

// The footer band's texts.
struct FaturaDokumuAlti {
    QString malToplam, iskontoToplam, matrah, kdv, toplam, cariIskonto1, cariIskonto2, bakiye;
};

class InvoicePrintPage {
public:
    InvoicePrintPage();

    // The reflection defaults of the sales-invoice layout: the first record's SATISFATURA + 1 as
    // INDEX, its five FIYATAYANSIT flags. No record, no such layout or no flag columns: all off.
    static FiyatYansitma yansitmaVarsayilanlari(core::LayoutTable& duzen);

    // rxcikti from the window's lines in their order: the chosen-unit quantity and unit, the price
    // with the flagged discounts worked in, each reflected line discount shown as 0, the amount
    // rounded to 2. Also sums M (as printed) and N (every discount worked in).
    void satirlariDoldur(const db::Dataset& rx, double cariIsk1, double cariIsk2, const FiyatYansitma& y);
    const db::Dataset& rxcikti() const { return rxcikti_; }
    double malToplami() const { return malToplami_; }
    double iskontoluToplam() const { return iskontoluToplam_; }

    // The A4 footer: "Mal Toplam" M, "İskonto Top." M - N or "<Yok>", the window's base, VAT and
    // total, the account discounts or "<Yok>" where reflected.
    void a4Toplamlari(const QString& matrah, const QString& kdv, const QString& toplam, double cariIsk1,
                      double cariIsk2, const FiyatYansitma& y);
    // The A5 footer: the window's own totals and account discounts.
    void a5Toplamlari(const QString& malToplami, const QString& iskToplami, const QString& matrah, const QString& kdv,
                      const QString& toplam, double cariIsk1, double cariIsk2);
    // "Son Hesap Bakiyesi :" with the balance on its side (debit above 0, credit below).
    static QString bakiyeSatiri(double bakiye);

    FaturaDokumuBasligi baslik;
    FaturaDokumuAlti alt;

    // The pages on the given sheet: the column band repeats on every page, the footer follows the
    // last line.
    QList<core::Sayfa> sayfalar(core::Kagit kagit) const;
    // Shown in the preview "Fatura Dökümü".
    void onizle(core::Kagit kagit, QWidget* sahip) const;

private:
    db::Dataset rxcikti_;
    double malToplami_ = 0, iskontoluToplam_ = 0;
};

} // namespace invoices
