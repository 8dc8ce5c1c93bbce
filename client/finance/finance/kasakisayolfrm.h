// Tkasakisayolfrm "Cari Hareket Kısayol": the borderless pop-up in which a pressed letter becomes
// the two-character code of the transaction to enter, from the full list of kinds (the journal) or
// the list of one account kind (the ledger window). One instance is made at start-up and kept.
#pragma once

#include "yerel_dialog.h"

#include <QList>
#include <QString>

class QLineEdit;
class QTableWidget;

namespace finance {

struct KisayolSatiri {
    QString kod, isim;
};

// The 63 kinds in order (tur 0), or the rows of account kind 1..5 with their names in that list.
QList<KisayolSatiri> kisayolListesi(int tur);
// Whether a code passes the typed filter: empty all, one character a prefix, two exactly.
bool kisayolSuzgeci(const QString& suzgec, const QString& kod);

class Tkasakisayolfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tkasakisayolfrm(QWidget* parent = nullptr);

    // The chosen code, empty when cancelled or when no row begins with the text (then nothing shows).
    QString kodSec(const QString& metin);
    // The same over the list of account kind 1..5; any other kind keeps the previous call's rows.
    QString hesapTuruKodSec(const QString& metin, int hesapTuru);

    QLineEdit* kodEdit = nullptr;
    QTableWidget* liste = nullptr;
    QString gecerliKod() const; // KOD of the current filtered row, empty when none

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    QString sec(const QString& metin);
    void suz();
    void satirAdim(int adim);

    QList<KisayolSatiri> satirlar_;
};

// The kept chooser (made on first use when start-up did not make it).
Tkasakisayolfrm& kasakisayolfrm();

} // namespace finance
