// Fresh test databases: SQLite files in a temporary folder, or new databases on the test
// PostgreSQL server named by VELT_TEST_PG, dropped when the test ends.
#include "testsupport/test_database.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QRandomGenerator>

#include <map>

namespace testsupport {

// Surrounding blanks and letter case do not matter, so " PG " selects PostgreSQL. An unset
// variable or an unknown word falls through to SQLite.
db::Engine TestDatabase::engineOfRun()
{
    const QByteArray e = qgetenv("VELT_TEST_ENGINE").trimmed().toLower();
    return e == "postgres" || e == "postgresql" || e == "pg" ? db::Engine::Postgres : db::Engine::Sqlite;
}

// Only the catalog entry of the parsed copy changes, so the server or the SQLite folder stays that
// of this database. `text_` keeps its own name, and the destructor drops that one alone.
QString TestDatabase::connectionTextFor(const QString& databaseName) const
{
    db::ConnectionText t = db::ConnectionText::parse(text_);
    t.setValue(QStringLiteral("Initial Catalog"), databaseName);
    return t.toString();
}

namespace {

// Gives every failing step one return statement that reports and answers null. Both pointers may
// be null, as `skip` is by default in the public calls.
std::unique_ptr<TestDatabase> failed(QString* reason, bool* skip, const QString& why, bool skipIt)
{
    if (reason)
        *reason = why;
    // Written on hard failures too, so a true left by an earlier call cannot turn a failure into a
    // skip.
    if (skip)
        *skip = skipIt;
    return nullptr;
}

// The prepared templates of this process by engine and key, dropped with the application object;
// a key whose preparation failed keeps its error, so that every test needing it fails alike.
struct Templates {
    // Guards both maps. createPrepared holds it while a template is being prepared, so a second
    // thread asking for the same key waits and then finds it made.
    QMutex mutex;
    std::map<std::pair<int, QString>, std::unique_ptr<TestDatabase>> made;
    std::map<std::pair<int, QString>, QString> errors;
};

// The object is built on first use and never deleted, so it still exists when the post routine
// runs as the application object is destroyed. Clearing `made` destroys each TestDatabase, and
// that drops its database.
Templates& templates()
{
    static Templates* all = [] {
        qAddPostRoutine([] { templates().made.clear(); });
        return new Templates;
    }();
    return *all;
}

} // namespace

// Fills in only the name, the connection text and, for SQLite, the folder. Both early failures
// return while `text_` is still empty, so the destructor has nothing to drop.
std::unique_ptr<TestDatabase> TestDatabase::named(db::Engine engine, QString* reason, bool* skip)
{
    // Relaxed order is enough: the calls need only distinct numbers, and no other data depends on
    // them.
    static QAtomicInteger<int> counter;
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    t->engine_ = engine;
    // The process id separates test programs running at once and the counter separates calls
    // within one. The random part helps when a process id comes round again. Process 4711 on its
    // third call might get velt_test_4711_2_50817.
    const QString name = QStringLiteral("velt_test_%1_%2_%3")
                             .arg(QCoreApplication::applicationPid())
                             .arg(counter.fetchAndAddRelaxed(1))
                             .arg(QRandomGenerator::global()->bounded(100000));
    if (engine == db::Engine::Postgres) {
        const QString base = QString::fromLocal8Bit(qgetenv("VELT_TEST_PG"));
        if (base.isEmpty()) {
            // Only the exact value "1" turns the missing server from a skip into a failure.
            const bool required = qgetenv("VELT_TEST_REQUIRE_PG") == "1";
            return failed(reason, skip, QStringLiteral("VELT_TEST_PG is not set: no PostgreSQL server for this run"), !required);
        }
        db::ConnectionText text = db::ConnectionText::parse(base);
        text.setValue(QStringLiteral("Initial Catalog"), name);
        t->text_ = text.toString();
    } else {
        t->folder_ = std::make_unique<QTemporaryDir>();
        if (!t->folder_->isValid())
            return failed(reason, skip, QStringLiteral("cannot create a temporary folder"), false);
        db::ConnectionText text;
        text.setValue(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
        text.setValue(QStringLiteral("Initial Catalog"), name);
        text.setValue(QStringLiteral("Data Source"), QStringLiteral("sqlite:") + t->folder_->path());
        t->text_ = text.toString();
    }
    return t;
}

// The shared path of empty and copied databases: name it, let `make` create it, then open it. On a
// failure after naming, `t` is destroyed on return, and its destructor passes the text to
// dropDatabase even if `make` did not succeed.
std::unique_ptr<TestDatabase> TestDatabase::made(db::Engine engine, const QString& failure, const Making& make,
                                                 QString* reason, bool* skip)
{
    std::unique_ptr<TestDatabase> t = named(engine, reason, skip);
    // named has already set the reason and the skip flag.
    if (!t)
        return nullptr;
    QString error;
    if (!make(t->text_, &error))
        return failed(reason, skip, failure + error, false);
    t->connection_ = std::make_unique<db::Connection>();
    if (!t->connection_->open(t->text_))
        return failed(reason, skip, QStringLiteral("cannot open test database: ") + t->connection_->lastError(), false);
    return t;
}

std::unique_ptr<TestDatabase> TestDatabase::create(db::Engine engine, QString* reason, bool* skip)
{
    return made(engine, QStringLiteral("cannot create test database: "),
                [](const QString& text, QString* error) { return db::Connection::createDatabase(text, error); }, reason, skip);
}

// The caller must hold the mutex of templates(). The answer stays owned by the map, so callers
// must not delete it.
TestDatabase* TestDatabase::preparedTemplate(db::Engine engine, const QString& key, const Preparation& prepare,
                                             QString* reason, bool* skip)
{
    Templates& all = templates();
    const std::pair<int, QString> id(static_cast<int>(engine), key);
    if (const auto made = all.made.find(id); made != all.made.end())
        return made->second.get();
    if (const auto error = all.errors.find(id); error != all.errors.end()) {
        failed(reason, skip, error->second, false);
        return nullptr;
    }
    std::unique_ptr<TestDatabase> t = create(engine, reason, skip);
    if (!t)
        return nullptr; // the engine is not set up: nothing to remember
    QString error;
    if (!prepare(*t->connection_, &error)) {
        // Stored with the key in front, so each later test that asks for this template reports
        // which preparation failed without running it again.
        all.errors[id] = key + QStringLiteral(": ") + error;
        failed(reason, skip, all.errors[id], false);
        return nullptr;
    }
    // A copy takes the main file or the database as it stands: the journal goes into it first,
    // and no connection may stay open on a template.
    if (engine == db::Engine::Sqlite)
        t->connection_->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // From here on only `text_` of a template may be used: connection() would dereference a null
    // pointer.
    t->connection_.reset();
    // Map nodes do not move, so this pointer outlasts the insertion of further templates.
    return (all.made[id] = std::move(t)).get();
}

std::unique_ptr<TestDatabase> TestDatabase::createPrepared(db::Engine engine, const QString& key,
                                                           const Preparation& prepare, QString* reason, bool* skip)
{
    QString templateText;
    {
        // The lock ends once the template's text is copied out. The slower database copy runs
        // outside it, so threads can copy at the same time.
        QMutexLocker lock(&templates().mutex);
        TestDatabase* source = preparedTemplate(engine, key, prepare, reason, skip);
        if (!source)
            return nullptr;
        templateText = source->text_;
    }
    return made(engine, QStringLiteral("cannot copy test database: "),
                [&templateText](const QString& text, QString* error) { return db::Connection::copyDatabase(templateText, text, error); },
                reason, skip);
}

// The connection closes first because PostgreSQL refuses to drop a database that is in use. It is
// null for templates and for databases that were never opened. The temporary folder is a member,
// so it goes only after this body has run.
TestDatabase::~TestDatabase()
{
    if (connection_)
        connection_->close();
    if (!text_.isEmpty())
        db::Connection::dropDatabase(text_);
}

} // namespace testsupport
