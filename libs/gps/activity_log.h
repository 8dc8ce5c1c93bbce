// The library's activity log: time-stamped lines of what the map windows did ("Bağlantı kuruldu",
// ...), shared by all windows. It keeps the latest lines only, so a map left open cannot grow it without end.
#pragma once

#include <QObject>
#include <QStringList>

namespace gps {

class IslemGecmisi : public QObject {
    Q_OBJECT
public:
    static constexpr int kEnFazlaSatir = 10000;

    const QStringList& satirlar() const { return satirlar_; }
    // Adds "[<short date>,<time>] <message>", dropping the oldest line beyond the limit.
    void ekle(const QString& mesaj);

signals:
    void eklendi(const QString& satir);

private:
    QStringList satirlar_;
};

IslemGecmisi& islemGecmisi();
// Adds one message to the activity log.
void gecmis_ekle(const QString& mesaj);

} // namespace gps
