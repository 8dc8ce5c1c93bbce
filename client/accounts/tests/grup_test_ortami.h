// The set-up shared by the special-code and card-group tests: a client context over a firm
// database of the run's engine (user "ali", the group right as given), VELT_SCM on the same
// connection, the scripted seam cleared, and small helpers to seed and read rows.
#pragma once

#include "opener_recorder.h"

#include "bind_scm.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include "db/connection.h"

#include <QTest>

namespace gruptest {

inline QString s(const char* t) { return QString::fromUtf8(t); }

struct Ortam {
    openertest::Context c;
    db::Connection& db;
    explicit Ortam(testsupport::TestDatabase& tdb, const QString& grupHakki = QStringLiteral("111111"))
        : db(tdb.connection())
    {
        if (!c.context->data.baglan(tdb.connectionText()))
            qFatal("no firm connection");
        c.login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ali"));
        c.set(QStringLiteral("GRUPTANIM"), grupHakki);
        scm_ayar_adoconn(&db);
        ui::DialogSeam::instance().setScripted(true);
        ui::DialogSeam::instance().clear();
    }
    ~Ortam() { scm_ayar_adoconn(nullptr); }

    // The new ID; a table without a key (`anahtar` empty) answers 0.
    qint64 ekle(const char* tablo, const QStringList& alanlar, const QVariantList& degerler,
                const QString& anahtar = QStringLiteral("ID"))
    {
        const qint64 id = db.insert(QLatin1String(tablo), alanlar, degerler, anahtar);
        if (id < 0 || (id == 0 && !anahtar.isEmpty()))
            qFatal("seed %s: %s", tablo, qPrintable(db.lastError()));
        return id;
    }
    // The first column of every row, as texts.
    QStringList sutun(const QString& sql, const QVariantList& p = {}) const
    {
        QStringList out;
        const db::Dataset d = db.query(sql, p);
        for (const db::Dataset::Row& r : d.allRows())
            out << db::Dataset::toText(r.value(0));
        return out;
    }
};

// The answer of a message box that comes before a queued answer of another dialog.
inline void kapat(const char* tur) { ui::DialogSeam::instance().queue(ui::DialogAnswer{}, QLatin1String(tur)); }

inline QStringList gorulen() { return openertest::shownDialogs(); }
inline void onayla(bool evet)
{
    ui::DialogSeam::instance().queueResult(evet ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay));
}

} // namespace gruptest
