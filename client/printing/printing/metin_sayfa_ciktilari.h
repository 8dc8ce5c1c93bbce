// The text-printer form's page outputs: the invoice or waybill page as raw jobs (one a page,
// each sent only after the previous one was handed over) or as previews; the slip and list
// pages still record their calls. The rows of the last print's pages stay readable for tests.
#pragma once

#include "printing/metin_sayfa_araclari.h"
#include "printing/sayfa_ciktilari.h"

namespace core { class Tdata; class Tdata2; }

namespace printing {

class MetinSayfaCiktilari : public KayitliSayfaCiktilari {
public:
    MetinSayfaCiktilari(core::Tdata& data, core::Tdata2& data2);
    // A database error ends the print with its message before any page; a job that cannot be
    // handed to the queue is shown once and ends the print, the pages already sent counted.
    int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) override;

    MetinSayfaAraclari araclar;
    QList<QStringList> sonSayfalar;
    QString ayarDosyasi; // VELTEntegre.ini; empty: the program's folder

private:
    core::Tdata& data_;
    core::Tdata2& data2_;
};

} // namespace printing
