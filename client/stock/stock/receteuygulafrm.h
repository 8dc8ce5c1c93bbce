// Treceteuygulafrm "Reçete Uygula": the recipe's inputs and outputs with their template
// quantities and editable targets; "Girişe Göre Çıkış Belirle" and "Çıkışa Göre Giriş Belirle"
// scale one side's targets from the other's. One window for the program (treceteuygulafrm()).
#pragma once

#include "stock/recipe.h"

#include "yerel_dialog.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace stock {

class Treceteuygulafrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Treceteuygulafrm(QWidget* parent = nullptr);

    // Loads recipe `receteId` (its lines through the join with stoktanim, targets 0) and shows
    // the dialog modally: true for "Tamam [Enter]", false for "Vazgeç [ESC]" or the close box.
    bool receteSor(qint64 receteId);

    // The loaded lines with the targets as the grids hold them (pending edits taken).
    QList<ReceteSatiri> girenler() const { return tarafOku(0); }
    QList<ReceteSatiri> cikanlar() const { return tarafOku(1); }
    const Recipe& recete() const { return recete_; }

    // The scaling buttons: the other side's targets from the driving side's.
    void girisegoreCikisBelirle() { olcekle(0); }
    void cikisagoreGirisBelirle() { olcekle(1); }
    void hedefAyarla(int taraf, int satir, double hedef);

    QTableWidget* tablo(int taraf) const { return tablolar_[taraf]; }
    QPushButton* tamamDugmesi() const { return tamam_; }
    QPushButton* vazgecDugmesi() const { return vazgec_; }

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    QList<ReceteSatiri> tarafOku(int taraf) const;
    void tarafYaz(int taraf, const QList<ReceteSatiri>& satirlar);
    void olcekle(int surucu);

    Recipe recete_;
    QLineEdit* kod_ = nullptr;
    QLineEdit* isim_ = nullptr;
    QTableWidget* tablolar_[2] = {};
    QPushButton* tamam_ = nullptr;
    QPushButton* vazgec_ = nullptr;
};

// The program's one dialog, made on first use.
Treceteuygulafrm& treceteuygulafrm();

} // namespace stock
