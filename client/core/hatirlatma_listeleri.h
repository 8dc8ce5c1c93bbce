// The six lists of the reminders board for one day: the user's reminder notes, the open firm and
// customer cheques and promissory notes falling due, and the five summary rows that total them.
// The day and the user are bound; a failing read throws DbError and leaves the lists as they were.
#pragma once

#include "db/dataset.h"

#include <QDate>
#include <QString>

namespace db { class Connection; }

namespace core {

// The SQL condition that shows a reminder to a user: shared with everyone, or the user's own.
// `kullanici` is the SQL for the user name: "?" to bind it, or a quoted literal.
QString hatirlatmaGorunurlukKosulu(const QString& kullanici);

class HatirlatmaListeleri {
public:
    enum Sayfa { Genel = 0, FirmaCekleri, MusteriCekleri, FirmaSenetleri, MusteriSenetleri, Notlar };

    explicit HatirlatmaListeleri(db::Connection& connection) : connection_(connection) {}

    // Reads every list for the day, as `kullanici` sees it, and rebuilds the summary.
    void doldur(const QDate& gun, const QString& kullanici);

    // Pages 1-5 (FirmaCekleri .. Notlar); the summary is `ozet`: NO, A (text), B and C (amounts,
    // NULL where the row has none).
    const db::Dataset& liste(Sayfa sayfa) const { return listeler_[sayfa]; }
    const db::Dataset& ozet() const { return listeler_[Genel]; }

private:
    db::Connection& connection_;
    db::Dataset listeler_[6];
};

} // namespace core
