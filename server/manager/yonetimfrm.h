// The service panel Tyonetimfrm: starts, stops and shows the local service, and sends the
// service-level commands (reload, version, the client port) with one log line per reply.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace manager {

class Tyonetimfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tyonetimfrm(QWidget* parent = nullptr);
    // Shows the open panel (restored when minimised) or creates one.
    static Tyonetimfrm* ac();
    static Tyonetimfrm* current();

    QPlainTextEdit* logbox = nullptr;
    QLabel* lbl_servisdurum = nullptr;
    QLabel* img_calisiyor = nullptr;
    QLabel* img_durdu = nullptr;
    QLabel* img_ulasilamiyor = nullptr;
    QPushButton* btn_baslat = nullptr;
    QPushButton* btn_durdur = nullptr;
    QPushButton* btn_yenile = nullptr;

public slots:
    void durumYenile();
    void btn_baslatClick();
    void btn_durdurClick();
    void SVCInitClick();
    void SVCVerClick();
    void LSVPortClick();
    void LSVStartClick();
    void LSVStopClick();

private:
    QPushButton* addButton(const QString& caption, const char* name, const QString& hint);
    // Appends the line of `reply` when it has one: `lines` first, then the channel codes.
    void logReply(const QString& reply, const QList<QPair<QString, QString>>& lines);
};

} // namespace manager
