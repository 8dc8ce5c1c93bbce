// Tfiyatlistetarihsecfrm "Tarih Aralığı": the optional start and end day of a sub-list and, for
// a new sub-list, whether to copy another sub-list's lines and end that one the day before the
// new start. Made for each use; it only collects the answers.
#pragma once

#include "pricing/price_list.h"

#include "yerel_dialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace core { class TarihGirisi; }

namespace pricing {

class Tfiyatlistetarihsecfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfiyatlistetarihsecfrm(QWidget* parent = nullptr);

    // An existing sub-list's dates (null: none); true on "Tamam".
    bool aralikSor(const QDate& ilk, const QDate& son);
    // A new sub-list of the list: -1 cancelled, 0 an empty one, else the sub-list to copy.
    qint64 yeniAltListeSor(qint64 listeId);

    // After "Tamam": the dates, null where "Yok" was ticked.
    QDate ilkTarih() const { return ilk_; }
    QDate sonTarih() const { return son_; }
    QString kaynakEtiketi() const; // the chosen combo entry
    bool eskiyiBitir() const;      // "Eski listeyi yeni listenin başlangıç tarihinden bir gün önce bitir"
    const QList<qint64>& altListeIdleri() const { return idler_; }

    QRadioButton* RadioButton1 = nullptr; // "Başlangıç Tarihi Yok"
    QRadioButton* RadioButton2 = nullptr; // "Başlangıç Tarihi"
    QRadioButton* RadioButton3 = nullptr; // "Bitiş Tarihi Yok"
    QRadioButton* RadioButton4 = nullptr; // "Bitiş Tarihi"
    core::TarihGirisi* DateTimePicker1 = nullptr;
    core::TarihGirisi* DateTimePicker2 = nullptr;
    QPushButton* geri1 = nullptr;
    QPushButton* ileri1 = nullptr;
    QPushButton* geri2 = nullptr;
    QPushButton* ileri2 = nullptr;
    QWidget* altpanel = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Kaydet = nullptr;
    QPushButton* Kapat = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void hazirla(const QDate& ilk, const QDate& son, bool yeni);
    void gunKaydir(core::TarihGirisi* secici, int gun);
    void baslangicDegisti();
    void gorunurlukler();
    void tamam();
    int calistirSor();

    QDate ilk_, son_;
    QList<qint64> idler_;
    QWidget* ilkSatir_ = nullptr;
    QWidget* sonSatir_ = nullptr;
};

} // namespace pricing
