// The text-printer form's page outputs: the invoice or waybill, warehouse slip and line-list
// pages as raw jobs (one a page, each sent only after the previous one was handed over) or as
// previews. The rows of the last print's pages stay readable for tests.
#pragma once

#include "printing/metin_sayfa_araclari.h"
#include "printing/sayfa_ciktilari.h"

#include <functional>

namespace core { class Tdata; class Tdata2; }

namespace printing {

class MetinSayfaCiktilari : public KayitliSayfaCiktilari {
public:
    MetinSayfaCiktilari(core::Tdata& data, core::Tdata2& data2);
    // A database error ends the print with its message before any page; a job that cannot be
    // handed to the queue is shown once and ends the print, which then answers 0.
    int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) override;
    int depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo) override;
    int listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                           const db::Dataset* satirlar) override;

    MetinSayfaAraclari araclar;
    QList<QStringList> sonSayfalar;
    QString ayarDosyasi; // VELTEntegre.ini; empty: the program's folder

private:
    // `hazirla` gathers and answers the page count (a database error throws); `sayfa` builds page k.
    int gonder(const SayfaOrtami& ortam, const std::function<int()>& hazirla, const std::function<QStringList(int)>& sayfa);

    core::Tdata& data_;
    core::Tdata2& data2_;
};

} // namespace printing
