// The page outputs a print form hands its jobs to: the invoice or waybill page, the warehouse
// slip page and the line-list page, each of the form's printer kind (text printer on the
// dialog form, Windows printer on the other). A page reads the request and the current layout
// record, prints at once or previews as `dogrudanYazdir` says, and answers how many pages it
// sent to the printer (0 when nothing was sent; a preview: its pages when every one of them
// was printed from its preview window, else 0).
#pragma once

#include "opener_table.h"

#include <QList>
#include <QString>

#include <utility>

class QPrinter;
class QWidget;
namespace db { class Dataset; }

namespace printing {

class DuzenTablosu;
struct YazdirmaIstegi;

// What a page reads of its form.
struct SayfaOrtami {
    const YazdirmaIstegi& istek;
    DuzenTablosu& duzen;
    QPrinter& yazici; // the form's printer (the text pages send their raw jobs to its queue)
    QWidget* sahip;   // the owner of a preview
};

class SayfaCiktilari {
public:
    virtual ~SayfaCiktilari() = default;
    virtual int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) = 0;
    virtual int depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo) = 0;
    virtual int listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                                   const db::Dataset* satirlar) = 0;
};

// One call of a page output, as the recording outputs keep it.
struct SayfaCagrisi {
    QString tur;       // "evrak", "depoFisi", "liste"
    QString form;      // the form's name
    QString arguman;   // the ID, the FISNO, or the eleven list inputs and the line count, "|" between
    int duzenIndex = 0;
    bool dogrudanYazdir = false;
};

// The outputs of a form whose pages are not built yet: each call is logged and kept, and a
// print counts `gonderilenSayfa` pages sent (a preview none).
class KayitliSayfaCiktilari : public SayfaCiktilari {
public:
    explicit KayitliSayfaCiktilari(QString form) : form_(std::move(form)) {}
    int evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId) override;
    int depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo) override;
    int listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                           const db::Dataset* satirlar) override;

    QList<SayfaCagrisi> cagrilar;
    int gonderilenSayfa = 1;

private:
    int kaydet(const char* tur, const SayfaOrtami& ortam, const QString& arguman);
    QString form_;
};

} // namespace printing
