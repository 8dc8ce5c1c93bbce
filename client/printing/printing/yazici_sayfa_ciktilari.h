// The page outputs of one printer kind, written once for the text and the Windows printer: the
// invoice or waybill, warehouse slip and line-list pages built by the kind's page classes, then
// page after page sent or previewed through the kind's output. The pages of the last print that
// reached the output stay readable for tests. `Tur` names the kind's parts:
//   Araclar, Sayfa (one built page), EvrakSayfasi, ListeSayfasi, yol (its FaturaYolu);
//   evrakHazirlaniyor() (what the form shows while an invoice's values are gathered);
//   Cikis, one print's output made from (ortam, ayarDosyasi, araclar): onizle(sayfa, k), true
//   when the clerk pressed the preview's print button, yazdir(sayfa, k, mesaj), true when the
//   page went out, else false with the whole message, and
//   kesikSayi(sayfa), read right after the page is built: what says that a number of the page
//   would lose digits at its column or the paper's edge, empty when none would.
// A kind's header declares `extern template` and its source instantiates the template once.
#pragma once

#include "printing/depo_fisi_degerleri.h"
#include "printing/duzen_tablosu.h"
#include "printing/liste_degerleri.h"
#include "printing/sayfa_ciktilari.h"
#include "printing/yazdirma_istegi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "db_error.h"

#include <functional>

namespace core { class Tdata; class Tdata2; }

namespace printing {

// The sentence that names a number `metin` the layout would cut at its column or at `kenar`
// (the page's or paper's width, with its size); and what follows it in the print's refusal and
// in the preview's warning.
QString kesikSayiCumlesi(const QString& metin, const QString& kenar);
// The sentence that names a text `metin` the page has no place for, `yer` saying where it falls.
QString yerlesmeyenSayiCumlesi(const QString& metin, const QString& yer);
QString kesikYazdirmaSonu();
// Whether the `fatura` row is there (another user may have deleted it since it was listed); a
// missing one is told: its pre-printed form would go out blank.
bool evrakVar(core::Tdata2& data2, qint64 faturaId);
QString kesikOnizlemeSonu();

template <class Tur>
class YaziciSayfaCiktilari : public KayitliSayfaCiktilari {
public:
    using Sayfa = typename Tur::Sayfa;

    YaziciSayfaCiktilari(QString form, core::Tdata& data, core::Tdata2& data2);
    // A database or layout-field error ends the print with its message, the pages already
    // sent counted. A page that cannot be sent is told and ends the print, which then answers
    // 0: the document did not go out whole. A number cut on any page stops the print before its
    // first page goes out; the preview tells the same and still shows the pages. A page printed
    // from its preview goes out as a print's page (a cut number refuses it); the preview
    // answers the pages sent when every page was printed from it, else 0.
    int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) override;
    int depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo) override;
    int listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                           const db::Dataset* satirlar) override;

    typename Tur::Araclar araclar;
    QList<Sayfa> sonSayfalar; // the last print's pages handed to the output: previewed, sent, or refused on sending
    QString ayarDosyasi; // VELTEntegre.ini; empty: the program's folder

private:
    // `hazirla` gathers and answers the page count (an error throws); `sayfa` builds page k.
    int gonder(const SayfaOrtami& ortam, const std::function<int()>& hazirla, const std::function<Sayfa(int)>& sayfa);

    core::Tdata& data_;
    core::Tdata2& data2_;
};

template <class Tur>
YaziciSayfaCiktilari<Tur>::YaziciSayfaCiktilari(QString form, core::Tdata& data, core::Tdata2& data2)
    : KayitliSayfaCiktilari(std::move(form)), data_(data), data2_(data2)
{
}

template <class Tur>
int YaziciSayfaCiktilari<Tur>::gonder(const SayfaOrtami& ortam, const std::function<int()>& hazirla,
                                      const std::function<Sayfa(int)>& sayfa)
{
    sonSayfalar.clear();
    if (!ortam.duzen.var())
        return 0;
    typename Tur::Cikis cikis(ortam, ayarDosyasi, araclar);
    int gonderilen = 0;
    try {
        const int sayfaSayisi = hazirla();
        QList<Sayfa> sayfalar;
        QString kesik;
        for (int k = 1; k <= sayfaSayisi; ++k) {
            sayfalar << sayfa(k);
            if (kesik.isEmpty())
                kesik = cikis.kesikSayi(sayfalar.last());
        }
        if (!ortam.istek.dogrudanYazdir) {
            if (!kesik.isEmpty())
                scm_mesaj_kritikdur(kesik + kesikOnizlemeSonu());
            bool hepsi = true;
            for (int k = 1; k <= sayfalar.size(); ++k) {
                const Sayfa& s = (sonSayfalar << sayfalar.at(k - 1)).last();
                if (!cikis.onizle(s, k)) {
                    hepsi = false;
                    continue;
                }
                QString mesaj;
                if (!kesik.isEmpty())
                    scm_mesaj_kritikdur(kesik + kesikYazdirmaSonu());
                else if (cikis.yazdir(s, k, mesaj))
                    ++gonderilen;
                else
                    scm_mesaj_kritikdur(mesaj);
            }
            return hepsi && gonderilen == sayfalar.size() ? gonderilen : 0;
        }
        if (!kesik.isEmpty()) {
            scm_mesaj_kritikdur(kesik + kesikYazdirmaSonu());
            return 0;
        }
        for (int k = 1; k <= sayfalar.size(); ++k) {
            QString mesaj;
            if (!cikis.yazdir((sonSayfalar << sayfalar.at(k - 1)).last(), k, mesaj)) {
                scm_mesaj_kritikdur(mesaj);
                return 0; // the document did not go out whole: nothing counts as printed
            }
            ++gonderilen;
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    } catch (const core::FieldNotFound& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    return gonderilen;
}

template <class Tur>
int YaziciSayfaCiktilari<Tur>::evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId)
{
    typename Tur::EvrakSayfasi evrak(data_, data2_, araclar);
    return gonder(
        ortam,
        [&] {
            Tur::evrakHazirlaniyor();
            if (!evrakVar(data2_, faturaId))
                return 0;
            evrak.hazirla(faturaId, ortam.duzen.tablo());
            return evrak.sayfaSayisi();
        },
        [&](int k) { return evrak.sayfa(k); });
}

template <class Tur>
int YaziciSayfaCiktilari<Tur>::depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo)
{
    typename Tur::ListeSayfasi fis(araclar);
    return gonder(
        ortam,
        [&] {
            fis.ayarla(ortam.duzen.tablo());
            fis.hazirla(DepoFisiDegerleri(data_, data2_, Tur::yol).topla(fisNo, ortam.duzen.tablo()), ortam.duzen.tablo());
            return fis.sayfaSayisi();
        },
        [&](int k) { return fis.sayfa(k); });
}

template <class Tur>
int YaziciSayfaCiktilari<Tur>::listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                                                  const db::Dataset* satirlar)
{
    typename Tur::ListeSayfasi liste(araclar);
    return gonder(
        ortam,
        [&] {
            liste.ayarla(ortam.duzen.tablo());
            liste.hazirla(ListeDegerleri::topla(degerler, satirlar, ortam.duzen.tablo(), Tur::yol), ortam.duzen.tablo());
            return liste.sayfaSayisi();
        },
        [&](int k) { return liste.sayfa(k); });
}

} // namespace printing
