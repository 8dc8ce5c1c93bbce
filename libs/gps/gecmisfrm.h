// Tgecmisfrm: the activity log window "İşlem Geçmişi": every line of the library's log, the last
// one selected, new lines appended while it is open. One for the library; closing destroys it.
#pragma once

#include <QWidget>

class QListWidget;

namespace gps {

class Tgecmisfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tgecmisfrm(QWidget* ebeveyn = nullptr);

    QListWidget* lb_gecmis;

private:
    void satirEkle(const QString& satir);
};

// Opens the log window, or shows the one already open.
Tgecmisfrm* islemGecmisiniGoster();

} // namespace gps
