// Every reply of the panel's commands is a line in the log box, never a box; a reply the
// table does not list leaves no line.
#include "yonetimfrm.h"

#include "admin_channel.h"
#include "library_wrappers.h"
#include "manager_form.h"
#include "mainfrm.h"
#include "serverfrm.h"
#include "tray_icons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace manager {
namespace {

// QPointer turns null by itself when the panel is deleted, so no caller meets a dangling pointer.
QPointer<Tyonetimfrm>& openPanel()
{
    static QPointer<Tyonetimfrm> panel;
    return panel;
}


} // namespace

// A closed panel is hidden until its deferred deletion: it counts as gone at once.
Tyonetimfrm* Tyonetimfrm::current() { return openPanel() && !openPanel()->isHidden() ? openPanel().data() : nullptr; }

Tyonetimfrm* Tyonetimfrm::ac()
{
    // A closed panel still awaiting deletion is not reused: the pointer moves to a new panel, and
    // the later deletion of the old one does not clear it.
    if (!current())
        openPanel() = new Tyonetimfrm;
    showInFront(openPanel());
    return openPanel();
}

// The button starts as a child of the panel; adding it to the layout of a group box hands it over
// to that box.
QPushButton* Tyonetimfrm::addButton(const QString& caption, const char* name, const QString& hint)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    return b;
}

// Builds the state row, the command grid and the log box from top to bottom, then fills in the
// state. Qt's parent ownership frees the widgets with the panel.
Tyonetimfrm::Tyonetimfrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    QVBoxLayout* layout = setUpWindow(this, "yonetimfrm", QStringLiteral("VELT Servis Yöneticsi"),
                                      QStringLiteral("Uygulama Sunucusu Yönetimi"));

    auto* stateBox = new QGroupBox(QStringLiteral("Servis Durumu"), this);
    auto* stateRow = new QHBoxLayout(stateBox);
    img_calisiyor = new QLabel(stateBox);
    img_durdu = new QLabel(stateBox);
    img_ulasilamiyor = new QLabel(stateBox);
    img_calisiyor->setPixmap(statePicture(4));
    img_durdu->setPixmap(statePicture(1));
    img_ulasilamiyor->setPixmap(statePicture(-1));
    // The three pictures share one row and start hidden; durumYenile() shows the one that fits the
    // state.
    for (QLabel* picture : {img_calisiyor, img_durdu, img_ulasilamiyor}) {
        picture->hide();
        stateRow->addWidget(picture);
    }
    lbl_servisdurum = fontLabel(QString(), 10, true, stateBox);
    lbl_servisdurum->setObjectName(QStringLiteral("lbl_servisdurum"));
    stateRow->addWidget(lbl_servisdurum, 1);
    btn_baslat = addButton(QStringLiteral("Servisi Başlat"), "btn_baslat", QStringLiteral("Servisi Başlat"));
    btn_durdur = addButton(QStringLiteral("Servisi Durdur"), "btn_durdur", QStringLiteral("Servisi Durdur"));
    btn_yenile = addButton(QStringLiteral("Yenile"), "btn_yenile", QStringLiteral("Servis Durumunu Yenile"));
    for (QPushButton* b : {btn_baslat, btn_durdur, btn_yenile})
        stateRow->addWidget(b);
    connect(btn_baslat, &QPushButton::clicked, this, &Tyonetimfrm::btn_baslatClick);
    connect(btn_durdur, &QPushButton::clicked, this, &Tyonetimfrm::btn_durdurClick);
    connect(btn_yenile, &QPushButton::clicked, this, &Tyonetimfrm::durumYenile);
    layout->addWidget(stateBox);

    auto* controlBox = new QGroupBox(QStringLiteral("Servis Kontrol"), this);
    auto* controls = new QGridLayout(controlBox);
    // Each entry ties a caption, which is also the object name, to its slot, so a further command
    // button needs just one more entry here.
    const struct {
        const char* name;
        void (Tyonetimfrm::*slot)();
    } commands[] = {{"SVCInit", &Tyonetimfrm::SVCInitClick}, {"SVCVer", &Tyonetimfrm::SVCVerClick},
                    {"SVCLog", &Tyonetimfrm::SVCInitClick},  {"LSVPort", &Tyonetimfrm::LSVPortClick},
                    {"LSVStart", &Tyonetimfrm::LSVStartClick}, {"LSVStop", &Tyonetimfrm::LSVStopClick}};
    int at = 0;
    for (const auto& c : commands) {
        QPushButton* b = addButton(QLatin1String(c.name), c.name, QString());
        connect(b, &QPushButton::clicked, this, c.slot);
        // Three buttons to a row: LSVStart has index 4 and lands in row 1, column 1.
        controls->addWidget(b, at / 3, at % 3);
        ++at;
    }
    layout->addWidget(controlBox);
    logbox = new QPlainTextEdit(this);
    logbox->setObjectName(QStringLiteral("logbox"));
    logbox->setReadOnly(true);
    layout->addWidget(logbox, 1);
    auto* close = addButton(QStringLiteral("Kapat"), "Kapat", QString());
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(520, 420);
    // This comes last because it sets the label, the pictures and the start and stop buttons,
    // which must exist by then.
    durumYenile();
}

// Asks the main window for the service state and sets text, colour, picture and buttons from that
// one number. The slots that start and stop the service call it after a success, so the panel
// follows the real state and not the pressed button.
void Tyonetimfrm::durumYenile()
{
    // repaint() draws at once instead of queueing, so the window is up to date before the state is
    // asked for.
    repaint();
    bekleme_goster();
    Tmainfrm* main = Tmainfrm::instance();
    // Without a main window the state is -1, which is neither 1 nor 4 and so keeps the "not
    // reachable" values set below.
    const int state = main ? main->durumBekle() : -1;
    // Hiding all three first means that exactly one picture is left after the show() at the end,
    // whichever was there before.
    for (QLabel* picture : {img_calisiyor, img_durdu, img_ulasilamiyor})
        picture->hide();
    bekleme_kapat();
    QString text = QStringLiteral("Servis Yüklü Değil veya Ulaşılamıyor");
    QColor colour(0x80, 0x80, 0x80);
    QLabel* picture = img_ulasilamiyor;
    if (state == 1) {
        text = QStringLiteral("Servis Durduruldu");
        colour = QColor(255, 0, 0);
        picture = img_durdu;
    } else if (state == 4) {
        text = QStringLiteral("Servis Çalışıyor");
        colour = QColor(0, 0x80, 0);
        picture = img_calisiyor;
    }
    lbl_servisdurum->setText(text);
    lbl_servisdurum->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    // Start is open for a stopped service and stop for a running one. In any other state both are
    // disabled and the refresh button remains, for example after the service becomes reachable
    // again.
    btn_baslat->setEnabled(state == 1);
    btn_durdur->setEnabled(state == 4);
    picture->show();
}

// When the start fails, or there is no main window, this slot neither refreshes the panel nor
// reports anything.
void Tyonetimfrm::btn_baslatClick()
{
    repaint();
    Tmainfrm* main = Tmainfrm::instance();
    if (main && main->servisBaslat()) {
        // The panel is refreshed before the message, so it already shows the new state when the
        // message appears. The text depends on whether the service was already running, which is
        // asked after the start call.
        durumYenile();
        mesaj2_tamam(main->servisZatenCalisiyordu() ? QStringLiteral("Servis Zaten Çalışıyor")
                                                    : QStringLiteral("Servis Başlatıldı"),
                     1, this);
    }
}

void Tyonetimfrm::btn_durdurClick()
{
    // The question comes first: a "no" returns before the service is touched.
    if (!onay(QStringLiteral("Servis durdurulursa VELT istemcileri sunucuya erişemez. Devam edilsin mi?")))
        return;
    repaint();
    Tmainfrm* main = Tmainfrm::instance();
    if (main && main->servisDurdur()) {
        durumYenile();
        mesaj2_tamam(QStringLiteral("Servis Durduruldu"), 1, this);
    }
}

// The first entry equal to the whole reply wins, so a command can give its own line even to a
// channel code. "W2" is compared as a prefix because more text may follow it. With a table that
// holds just "OK", the reply "X" logs nothing.
void Tyonetimfrm::logReply(const QString& reply, const QList<QPair<QString, QString>>& lines)
{
    for (const auto& [answer, line] : lines) {
        if (reply == answer) {
            logbox->appendPlainText(line);
            return;
        }
    }
    if (reply == QStringLiteral("W1") || reply.startsWith(QStringLiteral("W2")))
        logbox->appendPlainText(channelMessage(reply));
}

void Tyonetimfrm::SVCInitClick()
{
    logReply(komut(QStringLiteral("SYNC")), {{QStringLiteral("OK"), QStringLiteral("Servis Yenilemesi Başarılı")},
                                            {QStringLiteral("X"), QStringLiteral("Servis Yenilemesi Başarısız")}});
}

void Tyonetimfrm::SVCVerClick()
{
    // The version comes in the second field, so the whole reply cannot be looked up in a table:
    // "OK|7" logs a line ending in "DNo:7". Replies with another first field go through
    // logReply().
    const QString reply = komut(QStringLiteral("SRM"));
    if (strparam(reply, 1, QStringLiteral("|")) == QStringLiteral("OK"))
        logbox->appendPlainText(QStringLiteral("Servis Sürümü, VELTServerSVC DNo:") + strparam(reply, 2, QStringLiteral("|")));
    else
        logReply(reply, {{QStringLiteral("X"), QStringLiteral("Servis Bilgisi Alınamıyor")}});
}

void Tyonetimfrm::LSVPortClick()
{
    const double entered = sayisecim(QStringLiteral("VELTServer için Port Numarası Belirtin"), 0, 5614);
    // The dialog returns a floating-point number; rounding gives a whole one to compare and send,
    // so 5613.7 becomes 5614. The value -1 leaves without sending a command.
    const long long port = std::llround(entered);
    if (port == -1)
        return;
    // The same text goes into the command and into the log line, so the log names the port that
    // was sent.
    const QString number = QString::number(port);
    logReply(komut(QStringLiteral("LSVPORT|") + number),
             {{QStringLiteral("OK"), QStringLiteral("VELTServer Port No:") + number},
              {QStringLiteral("X1"), QStringLiteral("VELTServer Portu Değiştirilemiyor!")}});
}

void Tyonetimfrm::LSVStartClick()
{
    // "X1" is this command's own refusal, that the port could not be taken; the channel codes are
    // left to logReply().
    logReply(komut(QStringLiteral("LSVSTART")),
             {{QStringLiteral("OK"), QStringLiteral("VELTServer Başlatıldı")},
              {QStringLiteral("X1"), QStringLiteral("VELTServer Belirtilen Portu Tahsis Edemiyor")}});
}

void Tyonetimfrm::LSVStopClick()
{
    logReply(komut(QStringLiteral("LSVSTOP")), {{QStringLiteral("OK"), QStringLiteral("VELTServer Durduruldu")}});
}

} // namespace manager
