// Tvarsayilanfirmafrm ("Varsayılan Firma Seçimi"): this computer's default firm, written into
// lbaglanti.velt.
#pragma once

#include "firm_list.h"
#include "lgn_form.h"

class QRadioButton;
class QTableWidget;

namespace lgn {

class Tvarsayilanfirmafrm : public LgnForm {
    Q_OBJECT
public:
    Tvarsayilanfirmafrm(const FirmList& firms, int current, const QString& filePath);
    int chosenFirm() const { return chosen_; }
    static const QString kNote;

public slots:
    void btn_kaydetClick();

protected:
    QString seamText() const override { return kNote; }

private:
    QList<FirmList::Firm> firms_;
    QString filePath_;
    int chosen_;
    QRadioButton* server_;
    QRadioButton* selected_;
    QTableWidget* grid_;
};

// Runs the dialog; answers the new default firm, or `current` when it was cancelled.
int chooseDefaultFirm(const FirmList& firms, int current, const QString& filePath);

} // namespace lgn
