// Tfaturalastirevraknofrm "Fatura Numarası": the invoice number and date of a waybill turned
// into an invoice, alone or merged with others. The date may not lie before the smallest date
// the caller gives (its waybills' date); an earlier one is refused in the prompt itself.
#pragma once

#include "yerel_dialog.h"

#include <QDate>

class QLineEdit;
class QPushButton;

namespace core { class TarihGirisi; }

namespace invoices {

class Tfaturalastirevraknofrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfaturalastirevraknofrm(QWidget* parent = nullptr);

    // "Fatura No" := `numara` when given, else the next invoice number when `oner` (of the
    // workstation's own series while it is on), else empty;
    // "Fatura Tarihi" := today. True when confirmed; the number is f1's text, the date f2's.
    bool numaraSor(bool oner, const QString& numara, const QDate& enKucukTarih);
    QDate tarih() const;

    QLineEdit* f1;
    core::TarihGirisi* f2;
    QPushButton* tamam;
    QPushButton* kapat;

public slots:
    void tamamClick();
    void kapatClick();

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    QDate enKucukTarih_;
};

// The prompt made once per run.
Tfaturalastirevraknofrm& faturalastirevraknofrm();

} // namespace invoices
