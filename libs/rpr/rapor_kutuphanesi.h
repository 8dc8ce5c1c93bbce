// The report library's state for the life of the process: the host's settings and callbacks,
// one window list per window class and the one report browser; and the guarded host calls.
#pragma once

#include "rpr/velt_rpr.h"

#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
namespace db { class Connection; }

namespace rpr {

// Windows a class of report windows opened: entries are never reused or removed; an entry is
// marked closed when close-all closed its window or when the window was destroyed otherwise.
class PencereListesi {
public:
    int ekle(QWidget* pencere); // the index of the new entry
    int sayi() const { return int(pencereler_.size()); }
    QWidget* pencere(int i) const { return pencereler_.value(i); }
    bool kapandi(int i) const { return kapandi_.value(i, true); }
    void tumunuKapat(); // closes every live window, errors swallowed
private:
    QVector<QPointer<QWidget>> pencereler_;
    QVector<bool> kapandi_;
};

template <typename F>
struct GeriCagri {
    F fonksiyon = nullptr;
    void* baglam = nullptr;
};

struct Kutuphane {
    QPointer<QWidget> anaPencere;            // VELT_RPR_handle
    db::Connection* baglanti = nullptr;      // the host's, never opened or closed here
    QString varsayilanKayitDizin, altDosyalarDizin, firmaIsim;
    QPointer<QWidget> arkaForm;
    bool cubugaEkle = true;
    QStringList bosSrmListe;
    QStringList* srmListe = &bosSrmListe;    // the host's list once given
    int srmNo = 0;
    int srmCalismaSekli = 0;
    QString srmAciklama;
    const QString dosyaAdi = QStringLiteral("VELT_RPR.dll");
    const QString surum = QStringLiteral("5.21");

    GeriCagri<VELT_RPR_islemac_fonksiyonu> islemAc;
    GeriCagri<VELT_RPR_form_fonksiyonu> formListeEkle, formListeKaldir;
    GeriCagri<VELT_RPR_formlistegetir_fonksiyonu> formListeGetir;
    GeriCagri<VELT_RPR_epostagonder_fonksiyonu> epostaGonder;
    VELT_RPR_form_proseduru ekleProseduru = nullptr, kaldirProseduru = nullptr;

    PencereListesi duzRaporlar, superRaporlar, gridler;
    QPointer<QWidget> tarayici;              // the one report browser
};

Kutuphane& kutuphane();

// Host calls: an unset callback or one that throws is swallowed.
void fonk_islemac(int tur, const QString& anahtar, VELT_RPR_yenile_fonksiyonu yenile, void* yenileBaglam);
void fonk_formlisteekle(QWidget* form);
void fonk_formlistekaldir(QWidget* form);
void fonk_formlistegetir();
// The lists are the caller's and live through the call; the host copies what it keeps.
void fonk_epostagonder(const QStringList& alicilar, const QStringList& ekler);
// A refresh the host calls back after saving a record, bound to a number rather than to the
// window's memory: the number finds the window while it lives and nothing once it is gone.
void* yenilemeBaglami(QWidget* pencere, void (*yenile)(QWidget*));
void baglamiYenile(void* baglam);
// The owner form's update after the criteria dialog (errors ignored).
void arkaFormuGuncelle();
// Close-all: plain, super and grid windows, then the browser.
void fonk_tumunukapat();

} // namespace rpr
