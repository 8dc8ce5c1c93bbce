// The dialog "TCP Sunucusu" (Ttcptanimfrm, tcptanim_ac): one TCP server's module, firm, port,
// auto start and allowed networks, answered as a result text of seven fields, each followed by
// "|" (empty: cancelled).
#pragma once

#include "manager_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace manager {

class Ttcptanimfrm : public ManagerForm {
    Q_OBJECT
public:
    // `modules`: the reply of "TCPMODULLISTESIVER"; the firm ID -1 for no firm.
    Ttcptanimfrm(const QString& modules, const QString& dll, bool isNew, bool autoStart, int port, int firmId,
                 const QString& networks = QString(), QWidget* parent = nullptr);

    // Library, name, firm ID, firm text, port, auto start, allowed networks; empty unless confirmed.
    QString sonuc() const { return sonuc_; }
    int firmId() const { return firmId_; }

    QRadioButton* rb_firmayok = nullptr;
    QRadioButton* rb_firmavar = nullptr;
    QWidget* pnl_firma = nullptr;
    QLineEdit* e_firma = nullptr;
    QPushButton* btn_sec = nullptr;
    QComboBox* cb_modul = nullptr;
    QLabel* lbl_kutuphane = nullptr;
    QLabel* lbl_modulismi = nullptr;
    QLabel* lbl_aciklama = nullptr;
    QLabel* lbl_surum = nullptr;
    QLabel* lbl_hazirlayan = nullptr;
    QLabel* lbl_varsayilanport = nullptr;
    QSpinBox* se_port = nullptr;
    QComboBox* cb_otobaslat = nullptr;
    QLineEdit* e_izinliaglar = nullptr; // empty: the server machine's own networks
    QPushButton* btn_tamam = nullptr;
    QPushButton* btn_vazgec = nullptr;

public slots:
    void modulDegisti();
    void btn_secClick();
    void btn_tamamClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFirm(int firmId);
    void showFirmArea();

    QStringList modules_; // the "$"-items of the module reply
    int firmId_ = -1;
    QString sonuc_;
};

// The refusal of a port no TCP server can listen on (none, 0 or above 65535), empty for a
// usable one: the dialog and the editor's save say it alike.
QString portRangeFault(int port);

QString tcptanim_ac(const QString& modules, const QString& dll, bool isNew, bool autoStart, int port, int firmId,
                    const QString& networks = QString(), QWidget* parent = nullptr);

} // namespace manager
