// The invoice or waybill page on a Windows printer: the values of one document placed by the
// chosen layout record, its lines cut into pages with a carry-forward line in front of every
// page after the first, the totals and unit sub-totals on the last page; lines that the paper's
// length cannot hold go to the next page. `hazirla` reads
// everything once (a database or layout-field error throws, as the values do); `sayfa` then
// builds the pages one by one in order, so each is built only when the previous one is out.
#pragma once

#include "printing/fatura_yazdirma_degerleri.h"
#include "printing/grafik_sayfa_araclari.h"
#include "printing/konumlu_sayfa.h"

#include <array>

namespace printing {

class GrafikEvrakSayfasi {
public:
    static constexpr int kElemanSayisi = FaturaYazdirmaDegerleri::kElemanSayisi;
    static inline const QString kNakliYekun = QStringLiteral(" **Nakli Yekün**");

    GrafikEvrakSayfasi(core::Tdata& data, core::Tdata2& data2, GrafikSayfaAraclari& araclar);

    void hazirla(qint64 faturaId, const core::LayoutTable& duzen);
    int sayfaSayisi() const { return sayfaSayisi_; }
    KonumluSayfa sayfa(int k); // k = 1 .. sayfaSayisi(), in order

    const FaturaYazdirmaDegerleri& degerler() const { return degerler_; }

private:
    struct AltToplam {
        QString birim, birimAmbalaj;
        QString miktar, miktarAmbalaj;
    };
    void konumlariOku(const core::LayoutTable& duzen);
    void notlar(qint64 faturaId, const core::LayoutTable& duzen);
    void toplamMetinleri();
    void altToplamlar();
    int satirYerlestir(KonumluSayfa& s, const FaturaSatiri* r, int ust, int fiyatBasamak) const;
    QString metin(int n) const;

    core::Tdata& data_;
    GrafikSayfaAraclari& araclar_;
    FaturaYazdirmaDegerleri degerler_;
    std::array<int, kElemanSayisi + 1> x_{}, y_{};
    int kalemSayisi_ = 0, sayfaSayisi_ = 0, siradaki_ = 0;
    SayfaPlani plan_;
    double yuruyenToplam_ = 0;
    std::array<QString, kElemanSayisi + 1> toplamlar_{}; // the 29 last-page texts
    QString not71_;
    QList<AltToplam> altToplamlar_;
};

} // namespace printing
