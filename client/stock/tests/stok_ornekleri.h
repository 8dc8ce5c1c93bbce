// The stock tests' shared set-up: a context over the run's database with every stock card
// right, centres off and centre 0 writable, and small helpers to read one value of a card; the
// firm a list or detail window's test case runs on, and its entries made recording ones.
#pragma once

#include "kart_ornekleri.h"

#include "stock/register_openers.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "testsupport/test_database.h"

#include <memory>

namespace stoktest {

using ornek::s;

struct Firma : ornek::Firma {
    Firma(db::Connection& c, const QString& text) : ornek::Firma(c, text)
    {
        this->c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        this->c.login->writableCentres = {0};
    }
    QVariant deger(qint64 id, const QString& kolon)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM stoktanim WHERE ID=?").arg(kolon), {id});
    }
    // A card with code and name (and optional barcodes) written directly; its ID.
    qint64 kart(const QString& kod, const QString& isim, const QString& b1 = {}, const QString& b2 = {})
    {
        return db->insert(QStringLiteral("stoktanim"),
                          {QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("BARKOD1"),
                           QStringLiteral("BARKOD2"), QStringLiteral("AKTIF"), QStringLiteral("BIRIM")},
                          {kod, isim, b1, b2, 1, QStringLiteral("ADET")});
    }
};

// The firm of a window's whole test case: level 7 and the stock area's openers registered.
inline std::unique_ptr<Firma> pencereFirmasi(testsupport::TestDatabase& tdb)
{
    auto f = std::make_unique<Firma>(tdb.connection(), tdb.connectionText());
    f->c.levels('7');
    stock::registerOpeners(f->c.table());
    return f;
}

// Each entry replaced by a recording one of `r` (no window as its answer).
template <class... Giris>
void kaydedilsin(openertest::Recorder& r, Giris&... girisler)
{
    ((girisler = r.entry(girisler.name(), static_cast<QWidget*>(nullptr))), ...);
}

} // namespace stoktest
