// The Windows-printer form's page outputs: the invoice or waybill, warehouse slip and
// line-list pages on positioned pages (printer, PDF folder or preview). The pages of the last
// print stay readable for tests.
#pragma once

#include "printing/grafik_sayfa_araclari.h"
#include "printing/konumlu_sayfa.h"
#include "printing/sayfa_ciktilari.h"

#include <functional>

namespace core { class Tdata; class Tdata2; }

namespace printing {

class GrafikSayfaCiktilari : public KayitliSayfaCiktilari {
public:
    GrafikSayfaCiktilari(core::Tdata& data, core::Tdata2& data2);
    // Sends each page as it is built; a database error ends the print with its message and
    // the pages already sent are counted. A page that cannot be sent is told and ends the
    // print, which then answers 0: the document did not go out whole.
    int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) override;
    int depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo) override;
    int listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                           const db::Dataset* satirlar) override;

    GrafikSayfaAraclari araclar;
    QList<KonumluSayfa> sonSayfalar;
    QString ayarDosyasi; // VELTEntegre.ini; empty: the program's folder

private:
    int gonder(const SayfaOrtami& ortam, const std::function<int()>& hazirla, const std::function<KonumluSayfa(int)>& sayfa);

    core::Tdata& data_;
    core::Tdata2& data2_;
};

} // namespace printing
