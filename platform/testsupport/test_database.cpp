// Fresh test databases: SQLite files in a temporary folder, or new databases on the test
// PostgreSQL server named by VELT_TEST_PG, dropped when the test ends.
#include "testsupport/test_database.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

namespace testsupport {

db::Engine TestDatabase::engineOfRun()
{
    const QByteArray e = qgetenv("VELT_TEST_ENGINE").trimmed().toLower();
    return e == "postgres" || e == "postgresql" || e == "pg" ? db::Engine::Postgres : db::Engine::Sqlite;
}

QString TestDatabase::connectionTextFor(const QString& databaseName) const
{
    db::ConnectionText t = db::ConnectionText::parse(text_);
    t.setValue(QStringLiteral("Initial Catalog"), databaseName);
    return t.toString();
}

std::unique_ptr<TestDatabase> TestDatabase::create(db::Engine engine, QString* reason, bool* skip)
{
    static QAtomicInteger<int> counter;
    auto fail = [&](const QString& why, bool skipIt) -> std::unique_ptr<TestDatabase> {
        if (reason)
            *reason = why;
        if (skip)
            *skip = skipIt;
        return nullptr;
    };
    std::unique_ptr<TestDatabase> t(new TestDatabase);
    t->engine_ = engine;
    const QString name = QStringLiteral("velt_test_%1_%2_%3")
                             .arg(QCoreApplication::applicationPid())
                             .arg(counter.fetchAndAddRelaxed(1))
                             .arg(QRandomGenerator::global()->bounded(100000));
    if (engine == db::Engine::Postgres) {
        const QString base = QString::fromLocal8Bit(qgetenv("VELT_TEST_PG"));
        if (base.isEmpty()) {
            const bool required = qgetenv("VELT_TEST_REQUIRE_PG") == "1";
            return fail(QStringLiteral("VELT_TEST_PG is not set: no PostgreSQL server for this run"), !required);
        }
        db::ConnectionText text = db::ConnectionText::parse(base);
        text.setValue(QStringLiteral("Initial Catalog"), name);
        t->text_ = text.toString();
    } else {
        t->folder_ = std::make_unique<QTemporaryDir>();
        if (!t->folder_->isValid())
            return fail(QStringLiteral("cannot create a temporary folder"), false);
        db::ConnectionText text;
        text.setValue(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
        text.setValue(QStringLiteral("Initial Catalog"), name);
        text.setValue(QStringLiteral("Data Source"), QStringLiteral("sqlite:") + t->folder_->path());
        t->text_ = text.toString();
    }
    QString error;
    if (!db::Connection::createDatabase(t->text_, &error))
        return fail(QStringLiteral("cannot create test database: ") + error, false);
    t->connection_ = std::make_unique<db::Connection>();
    if (!t->connection_->open(t->text_))
        return fail(QStringLiteral("cannot open test database: ") + t->connection_->lastError(), false);
    return t;
}

TestDatabase::~TestDatabase()
{
    if (connection_)
        connection_->close();
    if (!text_.isEmpty())
        db::Connection::dropDatabase(text_);
}

} // namespace testsupport
