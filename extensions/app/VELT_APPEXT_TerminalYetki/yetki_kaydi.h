// The log of issued permissions, logterminalyetki: one row per issue and the reasons typed
// before, which the window offers again.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace terminalyetki {

class YetkiKaydi {
public:
    static constexpr int aciklamaGenisligi = 255; // logterminalyetki.ACIKLAMA
    // One row through VELT_DBU's field list on its stored connection (values bound): TARIH the
    // day of `an`, SAAT its time; false after the library showed the database's error. A reason
    // wider than its column is refused with a message before anything is written.
    static bool yaz(qint64 terminalId, qint64 chId, int yetki, const QString& aciklama, const QDateTime& an);
    // The distinct reasons logged so far in Turkish alphabetical order, without empty ones; none
    // when the read fails.
    static std::optional<QStringList> aciklamalar(db::Connection& baglanti);
};

} // namespace terminalyetki
