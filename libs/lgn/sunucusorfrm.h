// Tsunucusorfrm ("VELTTicari Bağlantı Seçimi"): before connecting under connection kind 1 or 2,
// the choice between the defined server and another one (a known server or a typed host).
#pragma once

#include "lgn_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace lgn {

class ConnectionFile;

struct ServerChoice {
    enum Answer { Cancelled, DefinedServer, OtherServer };
    Answer answer = Cancelled;
    QString host;
    int port = 0;
    QString numbers;
};

class Tsunucusorfrm : public LgnForm {
    Q_OBJECT
public:
    Tsunucusorfrm(ConnectionFile& file, const QString& filePath);
    ServerChoice choice() const { return choice_; }

public slots:
    void btn_tamamClick();
    void btn_listeClick();

protected:
    QString seamText() const override;

private:
    void fillServers();
    void updateNumbers();
    void updateFields();

    ConnectionFile& file_;
    QString filePath_;
    ServerChoice choice_;
    QRadioButton* defined_ = nullptr;
    QRadioButton* other_ = nullptr;
    QLabel* heading_;
    QWidget* fields_;
    QComboBox* server_;
    QLineEdit* port_;
    QLineEdit* numbers_;
};

// Runs the choice for the file's connection kind (1 or 2).
ServerChoice chooseServer(ConnectionFile& file, const QString& filePath);

} // namespace lgn
