// The rule dialog Terisimyetkikuralfrm ("Kural"): one access rule's firm, user, action, state,
// IPv4 pattern and MAC address, with the firm and user pickers; modal, one per add or change.
#pragma once

#include "manager_form.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace manager {

class Terisimyetkikuralfrm : public ManagerForm {
    Q_OBJECT
public:
    explicit Terisimyetkikuralfrm(QWidget* parent = nullptr);

    // Fills the dialog (IPv4 and MAC "-1" for all), runs it modally; true only when "Tamam" closed it.
    bool kuralSor(int firmId, int userId, const QString& ip, const QString& mac, bool allow, bool active);
    // The fill of `kuralSor` without running the dialog.
    void hazirla(int firmId, int userId, const QString& ip, const QString& mac, bool allow, bool active);
    // Sets the ID and shows the firm ("name (year)") or the user's description in the read-only box.
    void firmaGoster(int firmId);
    void kullaniciGoster(int userId);

    int firmId() const { return firmId_; }
    int userId() const { return userId_; }
    // The four boxes joined by ".", "-1" without the address choice; the MAC box, "-1" without its choice.
    QString ipText() const;
    QString macText() const;

    QLineEdit* e_firma = nullptr;
    QPushButton* btn_firmasec = nullptr;
    QRadioButton* rb_tumkullanici = nullptr;
    QRadioButton* rb_kullanici = nullptr;
    QWidget* pnl_kullanici = nullptr;
    QLineEdit* e_kullanici = nullptr;
    QPushButton* btn_kullanicisec = nullptr;
    QComboBox* cb_islem = nullptr;   // "İzin Ver" / "Engelle"
    QComboBox* cb_aktif = nullptr;   // "Aktif" / "Pasif"
    QRadioButton* rb_tumip = nullptr;
    QRadioButton* rb_ip = nullptr;
    QWidget* pnl_ip = nullptr;
    QSpinBox* se_ip[4] = {};
    QRadioButton* rb_tummac = nullptr;
    QRadioButton* rb_mac = nullptr;
    QWidget* pnl_mac = nullptr;
    QLineEdit* e_mac = nullptr;
    QPushButton* btn_tamam = nullptr;
    QPushButton* btn_vazgec = nullptr;

public slots:
    void btn_firmasecClick();
    void btn_kullanicisecClick();
    void btn_tamamClick();
    void panelleriGoster();

private:
    QWidget* firmGroup();
    QWidget* userGroup();
    QWidget* ipGroup();
    QWidget* macGroup();
    bool widenedIpConfirmed();

    int firmId_ = -1;
    int userId_ = -1;
    // A stored IPv4 pattern that matches no address (not four octets of 0 to 255 as the service
    // writes them), and the boxes' text it loaded as; both empty for any other pattern.
    QString unmatchedIp_;
    QString loadedIp_;
};

} // namespace manager
