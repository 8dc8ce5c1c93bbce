// A layout file chosen by the user ("DB'den Oku", "DB'ye Yaz"): a local SQLite file holding a
// `faturatanim` table, opened over a connection of its own and closed with this object, so
// the data module's layout tables are never re-pointed.
#pragma once

#include <QString>

#include <memory>

namespace core { class Query; }
namespace db { class Connection; }

namespace invoices {

class DuzenDosyasi {
public:
    DuzenDosyasi();
    ~DuzenDosyasi();
    DuzenDosyasi(const DuzenDosyasi&) = delete;
    DuzenDosyasi& operator=(const DuzenDosyasi&) = delete;

    // Opens `dosya` (a .sqlite file) and reads its layout table; false with the database's
    // error when the file or its table cannot be read.
    bool ac(const QString& dosya, QString* hata);
    core::Query& kayitlar() const { return *kayitlar_; }

private:
    std::unique_ptr<db::Connection> baglanti_;
    std::unique_ptr<core::Query> kayitlar_;
};

} // namespace invoices
