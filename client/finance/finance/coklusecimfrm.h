// Tcoklusecimfrm "Seçim": the client's own dialog for ticking any number of items of a list,
// answered as a mask of one "1"/"0" per item in list order (an empty mask ticks every item).
// One instance is made at start-up and reused by every caller; each call replaces its items.
#pragma once

#include "yerel_dialog.h"

#include <QStringList>

class QListWidget;
class QPushButton;
class QToolButton;

namespace core { class OpenerTable; }

namespace finance {

class Tcoklusecimfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tcoklusecimfrm(QWidget* parent = nullptr);

    // Shows `ogeler` ticked by `maske` modally, width kind 1, 2 or 3 (339, 450 or 650 pixels; any
    // other keeps the width). `sonuc` is the mask after "Tamam", empty after "Vazgeç", Esc or the
    // close box. True when confirmed.
    bool sec(const QStringList& ogeler, const QString& maske, QString& sonuc, int genislikTuru);
    // The fifteen invoice and waybill kinds at width kind 1; cancelled, `sonuc` is `maske`.
    bool faturaTipiSec(const QString& maske, QString& sonuc);
    // The kinds of faturaTipiSec in mask order (position 10 is ISLEMTIPI 11, 11 is 10).
    static const QStringList& faturaTipleri();

    // 0 untick every item, 1 tick every item, 2 invert.
    void hepsini(int kip);
    QString isaretler() const; // one "1"/"0" per item

    QListWidget* CheckListBox1 = nullptr;
    QWidget* Panel2 = nullptr; // the bulk buttons, shown above 10 items
    QPushButton *tumunuButon = nullptr, *kaldirButon = nullptr, *tersButon = nullptr;
    QToolButton *tamamButon = nullptr, *vazgecButon = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

// Fills `coklusecim.sec` and `coklusecim.faturaTipiSec` with the kept dialog: true with the mask
// in `sonuc` when confirmed; false, `sonuc` left as it was, when cancelled.
void coklusecimAcicilariniKaydet(core::OpenerTable& tablo);

} // namespace finance
