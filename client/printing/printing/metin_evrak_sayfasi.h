// The invoice or waybill page on a text printer: the values of one document placed in
// character cells by the chosen layout record, its lines cut into pages with the carry row
// " **Nakli Yekün** " in front of every page after the first, the running page total on the
// pages before the last and the totals on the last. `hazirla` reads everything once (a
// database or layout-field error throws, as the values do); `sayfa` then fills the page's
// labels and `rx` for pages 1.. in order and renders it.
#pragma once

#include "printing/duzen_konumlari.h"
#include "printing/fatura_yazdirma_degerleri.h"
#include "printing/metin_sayfa_araclari.h"

namespace printing {

class MetinEvrakSayfasi {
public:
    static inline const QString kNakliYekun = QStringLiteral(" **Nakli Yekün** ");

    MetinEvrakSayfasi(core::Tdata& data, core::Tdata2& data2, MetinSayfaAraclari& araclar);

    void hazirla(qint64 faturaId, const core::LayoutTable& duzen);
    int sayfaSayisi() const { return sayfaSayisi_; }
    QStringList sayfa(int k); // k = 1 .. sayfaSayisi(), in order

    int sayfaBoyu() const { return araclar_.zrp.sayfaBoyu; }
    bool sikistirilmis() const { return araclar_.zrp.sikistirilmis; }
    const FaturaYazdirmaDegerleri& degerler() const { return degerler_; }
    // The page total of a page before the last, by the caption S22.
    static QString sayfaToplami(const QString& baslik, double toplam);

private:
    void sayfaAyarlari(const core::LayoutTable& duzen);
    void basYerlesimi(const core::LayoutTable& duzen);
    void satirBandi();
    void altYerlesimi();
    KarakterKaydi kayit(const FaturaSatiri& r) const;

    MetinSayfaAraclari& araclar_;
    FaturaYazdirmaDegerleri degerler_;
    DuzenKonumlari k_;
    double sayfaBoyu_ = MetinSayfaAraclari::kVarsayilanBoy;
    int kalemSayisi_ = 0, sayfaSayisi_ = 0, siradaki_ = 0;
    double yuruyenToplam_ = 0;
};

} // namespace printing
