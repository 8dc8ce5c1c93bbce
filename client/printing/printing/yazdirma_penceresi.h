// What the two print forms "Matbu Evrak Yazdır" share: the layout box with its label, the four
// buttons, their keys, the request and layout of the form, its printer and page outputs, and
// the close that closes the data module's work queries of the pages.
#pragma once

#include "printing/duzen_tablosu.h"
#include "printing/sayfa_ciktilari.h"
#include "printing/yazdirma_istegi.h"

#include "yerel_dialog.h"

#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QToolButton;

namespace core { class Tdata; class Tdata2; }

namespace printing {

// Modal results the buttons give a scripted answer: "Yazdır", "Önizleme" and "Yazıcı Seç"
// act and leave the form open; "Kapat" closes it with OK.
inline constexpr int kYazdir = 101;
inline constexpr int kOnizleme = 102;
inline constexpr int kYaziciSec = 103;
inline constexpr int kKapat = 1;

class YazdirmaPenceresi : public core::YerelDialog {
    Q_OBJECT
public:
    YazdirmaPenceresi(const char* ad, const char* tur, QSize istemciAlani, core::Tdata& data, core::Tdata2& data2);
    ~YazdirmaPenceresi() override;

    QLabel* Label1 = nullptr;          // "Rapor Düzeni"
    QComboBox* ComboBox1 = nullptr;    // the layout box
    QToolButton* duzelt_yazdir = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* kapat = nullptr;

    YazdirmaIstegi istek;
    DuzenTablosu duzen;
    QPrinter& yazici() const { return *yazici_; }
    SayfaCiktilari& sayfalar() const { return *sayfalar_; }
    void sayfaCiktilariniAyarla(std::unique_ptr<SayfaCiktilari> sayfalar) { sayfalar_ = std::move(sayfalar); }
    // What this form's pages read; `secilen` is the layout view whose record was chosen and
    // `yazici` the printer chosen with it (the dialog form's, when it hands a job to the Windows
    // form's pages: its "Yazıcı Seç" chooses the printer and copies of every print it starts).
    SayfaOrtami ortam(DuzenTablosu& secilen, QPrinter& yazici) { return SayfaOrtami{istek, secilen, yazici, this}; }
    SayfaOrtami ortam(DuzenTablosu& secilen) { return ortam(secilen, *yazici_); }
    SayfaOrtami ortam() { return ortam(duzen); }

    void done(int sonuc) override; // closing also closes faturavarmiquery and stokkartquery

public slots:
    void duzelt_yazdirClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void kapatClick();
    void ComboBox1Click();

protected:
    // The print and the preview, after each button has set `dogrudanYazdir`.
    virtual void yazdirVeyaOnizle() = 0;
    virtual void dogrudanYazdirAyarla(bool dogrudan) { istek.dogrudanYazdir = dogrudan; }

    // Takes the layout dataset open now and fills the box with its five layouts.
    void duzenAl();
    void kutuyuDoldur();
    // The box's selection without running its click; a position outside 0..4 selects nothing.
    void secimiAyarla(int konum);
    // The group of a `fatura` document, by the ISLEMTIPI of its row (0 without one).
    int evrakGrubuBul(qint64 faturaId);
    void faturaAc(qint64 faturaId);
    int goster(); // the form modally, through the dialog seam
    // The layout checks of a print: the entries want any layout record, a page wants the
    // current one designed. Each says where layouts are designed when it fails.
    bool duzenKayitliMi();
    bool duzenTasarlanmisMi();

    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

    core::Tdata& data_;
    core::Tdata2& data2_;

private:
    const char* tur_;
    std::unique_ptr<QPrinter> yazici_;
    std::unique_ptr<SayfaCiktilari> sayfalar_;
};

} // namespace printing
