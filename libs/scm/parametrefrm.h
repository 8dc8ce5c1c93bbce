// Tparametrefrm: the report criteria dialog ("Rapor Kriterleri"): one row per shown criterion
// with its value, edit and reset buttons beside each row, and the accept and cancel buttons.
#pragma once

#include "kriter_listesi.h"
#include "scm_dialog.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace scm {

class Tparametrefrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tparametrefrm(QWidget* parent = nullptr);

    // Runs the dialog over the lists; the result lines, or nothing when cancelled.
    bool calistirKriterler(const QString& baslik, const QString& ust, KriterListesi& kriterler);

    QLabel* Label1 = nullptr; // the large title line
    QTableWidget* liste = nullptr;
    QPushButton* tamam = nullptr;
    QPushButton* iptal = nullptr;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;

private:
    void doldur();
    void satirYaz(int satir);
    void duzenle(int satir);
    void sifirla(int satir);

    KriterListesi* kriterler_ = nullptr;
};

// The operation behind VELT_SCM_parametre. Accepted: one line "C,B" per definition line.
// Cancelled: an empty list. No criterion to show: the earlier values, unchanged, at once.
QStringList parametre(const QString& baslik, const QString& ust, const QStringList& tanimlar,
                      const QStringList& oncekiler, const QStringList& bloklar, int yeniVarsayilan);

} // namespace scm
