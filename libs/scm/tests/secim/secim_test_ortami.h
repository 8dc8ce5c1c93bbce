// What the picker window tests share: one run's outcome on a window the test keeps, and the
// database of the run's engine, filled for the case, that the library works on while it runs.
#pragma once

#include "../scm_test_yardim.h"

#include "db/connection.h"
#include "scm_durum.h"
#include "secfrm.h"
#include "testsupport/test_database.h"

#include <memory>

namespace scmtest {

struct Calisma {
    bool secildi = false;
    QString deger, metin;
};

// One run on a window the test keeps, so its state can be looked at afterwards.
inline Calisma calistir(scm::Tsecfrm& f, const QStringList& tanim, const QString& ilkMetin = {},
                        const QString& ilkAnahtar = {}, bool otomatik = false)
{
    Calisma c;
    c.secildi = f.secimYap(tanim, c.deger, c.metin, ilkMetin, ilkAnahtar, otomatik);
    return c;
}

// The case's database (init: ac, cleanup: kapat), with the dialog seam scripted meanwhile.
class SecimVeritabani {
public:
    void ac(void (*hazirla)(db::Connection&))
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        hazirla(tdb->connection());
        tdb_ = std::move(tdb);
        scm::durum().baglanti = &tdb_->connection();
        betikli(true);
    }
    void kapat()
    {
        scm::durum().baglanti = nullptr;
        tdb_.reset();
        betikli(false);
    }
    db::Connection& baglanti() { return tdb_->connection(); }

private:
    std::unique_ptr<testsupport::TestDatabase> tdb_;
};

} // namespace scmtest
