// Tparametre2frm: the typed-parameter dialog. It shows the working table of the parameter set
// grouped by group name, with the template tree on the left, and writes back only when accepted.
#pragma once

#include "parametre2_tablosu.h"
#include "scm_dialog.h"

#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace scm {

class Tparametre2frm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tparametre2frm(QWidget* parent = nullptr);

    // Shows the dialog for the library's parameter set; true when accepted.
    bool parametreSor();
    void degerDegistir();
    void sablonUygula(int index);
    void sablonAgaci();

    Parametre2Tablosu* tablo() { return tablo_.get(); }
    int seciliKayit() const; // index into the table, -1 on a group row

    QLabel* baslikEtiketi = nullptr;
    QTreeWidget* liste = nullptr;
    QTreeWidget* sablonlar = nullptr;
    QSplitter* ayirici = nullptr;
    QLabel* yardimSatiri = nullptr;
    QPushButton* tamam = nullptr;
    QPushButton* iptal = nullptr;
    QPushButton* diger = nullptr;
    QMenu* digerMenu = nullptr;
    QAction* gruplamaKomutu = nullptr;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;

private:
    void listeyiDoldur(int seciliKayit);
    void satirYaz(QTreeWidgetItem* oge, const Parametre2Kaydi& k);
    void sifirla();
    void yardim();
    void sablonDugumu(QTreeWidgetItem* dugum);
    void boyutla();

    std::unique_ptr<Parametre2Tablosu> tablo_;
    bool gruplama_ = false;
};

// Height of the dialog: (group names + active rows) x 19 + 140, at most the screen height - 250.
int parametre2Yuksekligi(int grupSayisi, int aktifSatir, int ekranYuksekligi);

// VELT_SCM_parametre2_sec: adds the group "Standart Parametreler" when none was added, runs the
// dialog; 1 when accepted (values written back), 0 when cancelled.
int parametre2_sec();

} // namespace scm
