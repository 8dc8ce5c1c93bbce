// The directory's tables reh_isim, reh_detay and reh_grup, created on the host's connection when
// missing (the firm schema normally has them); an existing table is left as it is.
#pragma once

namespace db {
class Connection;
}

namespace rehber {

class RehberTablolari {
public:
    // True when all three exist afterwards; a failed CREATE shows the library's SQL error window.
    static bool olustur(db::Connection& baglanti);
};

} // namespace rehber
