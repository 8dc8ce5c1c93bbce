// Tsqlraporduzenlefrm: "Raporlarıma Kaydet", the plain report window's save as a report of the
// user's own: names, the parameters to ask again, header lines, extra options, the search panel
// and the contrast bands; the lines of `duzRaporSatirlari` through the shared save steps.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

namespace rpr {

class Tsqlraporfrm;

class Tsqlraporduzenlefrm : public QDialog {
    Q_OBJECT
public:
    explicit Tsqlraporduzenlefrm(QWidget* sahip = nullptr);

    // Prepares the controls from the window; `goster` false leaves it unshown.
    int ac(Tsqlraporfrm* pencere, bool goster = true);
    void KaydetClick();
    QStringList satirlar() const;

    QLineEdit* e1 = nullptr;        // "Dosya İsmi"
    QLineEdit* e2 = nullptr;        // "Rapor İsmi"
    QLineEdit* e3 = nullptr;        // "Alt Bilgi"
    QPlainTextEdit* m1 = nullptr;   // "Yardım Metni"
    QListWidget* c1 = nullptr;
    QListWidget* c2 = nullptr;
    QListWidget* c3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QToolButton* kaydet = nullptr;  // "Kaydet"
    QToolButton* vazgec = nullptr;  // "Vazgeç"

private:
    Tsqlraporfrm* pencere_ = nullptr;
};

// The plain report window's "Rapor Oluştur".
void fonk_raporlarimakaydet(Tsqlraporfrm* pencere);

} // namespace rpr
