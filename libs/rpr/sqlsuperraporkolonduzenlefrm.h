// Tsqlsuperraporkolonduzenlefrm: "Kolonları Düzenle", the column editor of a super report window.
// For the ticked visible columns it sets the summary kind and format of footer and group rows, a
// computed summary, or the cells' font style, straight into the live grid.
#pragma once

#include <QDialog>
#include <QList>

#include <array>

class QComboBox;
class QListWidget;
class QRadioButton;
class QToolButton;

namespace rpr {

class Tsqlsuperraporfrm;

class Tsqlsuperraporkolonduzenlefrm : public QDialog {
    Q_OBJECT
public:
    explicit Tsqlsuperraporkolonduzenlefrm(QWidget* sahip = nullptr);

    // Fills the editor from the window; `goster` false leaves it unshown (the caller drives it).
    int ac(Tsqlsuperraporfrm* pencere, bool goster = true);
    void SpeedButton2Click(); // "Tümü"
    void SpeedButton4Click(); // "Hiçbiri"
    void SpeedButton3Click(); // summary "Değiştir"
    void SpeedButton1Click(); // font "Değiştir"
    void turSecildi(int tur); // r1Click ... r9Click, 0 based

    QListWidget* clb = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    std::array<QRadioButton*, 9> r{};
    std::array<QComboBox*, 9> c{};
    QComboBox* a71 = nullptr;
    QComboBox* a72 = nullptr;
    QComboBox* a81 = nullptr;
    QComboBox* a82 = nullptr;
    QComboBox* a91 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    std::array<QRadioButton*, 4> f{};
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* kapat = nullptr; // "Tamam"

private:
    QList<int> isaretliKolonlar() const;
    QString operandAlani(const QComboBox* liste) const;

    Tsqlsuperraporfrm* pencere_ = nullptr;
    QList<int> kolonHaritasi_;
};

} // namespace rpr
