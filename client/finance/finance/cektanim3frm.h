// The firm's own cheque and note given to an account: Tcektanim3frm ("Firma Çeki Girişi") with the
// cheque payment receipt and its layout, Tsenettanim3frm ("Firma Senet Çıkışı"). Both are
// PaperEntryWindow over the kinds K1 and Q1.
#pragma once

#include "finance/paper_entry_window.h"
#include "finance/receipt_layout.h"

namespace finance {

class Tcektanim3frm : public PaperEntryWindow {
    Q_OBJECT
public:
    explicit Tcektanim3frm(QWidget* parent = nullptr);

    // The receipt's one row from the fields as they stand, saved or not.
    MakbuzVerisi makbuzVerisiHazirla() const;
    // PrintLayout/PRINTLAYOUT_CHAR_K1.fr3 of the program's folder.
    static QString makbuzDosyasi();

    void yazdirbutonClick() override;       // the receipt in the preview
    void btn_yazdirdizaynClick() override; // the layout editor on the same file
};

class Tsenettanim3frm : public PaperEntryWindow {
    Q_OBJECT
public:
    explicit Tsenettanim3frm(QWidget* parent = nullptr);
};

} // namespace finance
