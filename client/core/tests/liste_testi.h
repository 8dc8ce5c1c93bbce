// What the tests of the card lists and their detail windows share: the multiple-choice export
// wrapped to keep what a window offered, the answer to a list's confirmation, a list window's
// rows by its code field, and the firm a whole test case runs on (the run's database and a
// client context over it with VELT_DBU on its connection).
#pragma once

#include "opener_recorder.h"
#include "pencere_testi.h"

#include "bind_dbu.h"
#include "bind_scm_table.h"

#include "db/connection.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/test_database.h"

#include <memory>

namespace listetest {

// What the multiple-choice export was last offered: its items and its preset mask.
inline QStringList sunulanOgeler;
inline QString sunulanMaske;
inline const char* (*gercekCoklu)(const QStringList*, const char*) = nullptr;
inline const char* kayitliCoklu(const QStringList* ogeler, const char* onAyar)
{
    sunulanOgeler = ogeler ? *ogeler : QStringList();
    sunulanMaske = QString::fromUtf8(onAyar);
    return gercekCoklu(ogeler, onAyar);
}
// Wraps the export (the real one still answers); the test case puts the exports back itself.
inline void cokluSecimiKaydet()
{
    gercekCoklu = core::bind::scmExports().coklusecim;
    core::bind::scmExports().coklusecim = &kayitliCoklu;
}

inline void listeOnay(bool evet)
{
    ui::DialogSeam::instance().queueResult(evet ? scm::kKabul : scm::kRed, {}, {}, QStringLiteral("listeonay"));
}

// A list window W (its `model`, `gorunum` and `gruplar`) read and selected by the code field
// `KodAlani`; a test class takes these as its own.
template <class W, const char* KodAlani>
struct KodluListe {
    static W* bul() { return pencere::acikPencere<W>(); }
    static QStringList kodlar(const W& f) { return pencere::gosterilen(*f.model, QLatin1String(KodAlani)); }
    static int kaynak(const W& f, const QString& kod) { return pencere::kaynakSatiri(*f.model, QLatin1String(KodAlani), kod); }
    // Selects the rows of the codes, in this order (the first one current).
    static void sec(W& f, const QStringList& kodlar)
    {
        pencere::satirlariSec(f.gorunum, *f.gruplar, *f.model, QLatin1String(KodAlani), kodlar);
    }
};

// The firm of a whole test case: the database the case opened and a client context over it.
struct TestFirmasi {
    std::unique_ptr<testsupport::TestDatabase> tdb;
    std::unique_ptr<openertest::Context> ctx;

    // Takes the database and connects a new context to it; false when that fails.
    bool kur(std::unique_ptr<testsupport::TestDatabase> db)
    {
        tdb = std::move(db);
        ctx = std::make_unique<openertest::Context>();
        if (!ctx->context->data.baglan(tdb->connectionText()))
            return false;
        dbu_ayar_adoconn(&ctx->context->data.FirmaConnection);
        return true;
    }
    void birak()
    {
        dbu_ayar_adoconn(nullptr);
        ctx.reset();
        tdb.reset();
    }
    db::Connection& c() const { return tdb->connection(); }
    // The centre working mode and the user's centre.
    void merkez(int sekil, int sm)
    {
        ctx->login->values.insert(QStringLiteral("SMCALISMA"), QString::number(sekil));
        ctx->login->values.insert(QStringLiteral("SM"), QString::number(sm));
    }
    // Every row of the tables gone, in this order.
    bool bosalt(std::initializer_list<const char*> tablolar)
    {
        for (const char* tablo : tablolar)
            if (!c().exec(QStringLiteral("DELETE FROM ") + QLatin1String(tablo)))
                return false;
        return true;
    }
};

} // namespace listetest
