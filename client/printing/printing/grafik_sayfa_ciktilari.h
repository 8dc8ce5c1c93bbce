// The Windows-printer form's page outputs: the invoice or waybill page on positioned pages
// (printer, PDF folder or preview); the slip and list pages still record their calls. The
// pages of the last print stay readable for tests.
#pragma once

#include "printing/grafik_sayfa_araclari.h"
#include "printing/konumlu_sayfa.h"
#include "printing/sayfa_ciktilari.h"

namespace core { class Tdata; class Tdata2; }

namespace printing {

class GrafikSayfaCiktilari : public KayitliSayfaCiktilari {
public:
    GrafikSayfaCiktilari(core::Tdata& data, core::Tdata2& data2);
    // Sends each page as it is built; a database error ends the print with its message and
    // the pages already sent are counted.
    int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) override;

    GrafikSayfaAraclari araclar;
    QList<KonumluSayfa> sonSayfalar;
    QString ayarDosyasi; // VELTEntegre.ini; empty: the program's folder

private:
    core::Tdata& data_;
    core::Tdata2& data2_;
};

} // namespace printing
