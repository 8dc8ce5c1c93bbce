// The library's one state object and the hand-over of a login's values to the exports'
// lists and texts.
#include "library.h"

#include "db/connection_text.h"

namespace lgn {

const QString Library::kFileName = QStringLiteral("VELT_LGN.dll");
const QString Library::kVersion = QStringLiteral("5.07");

// Since the object is never destroyed, the list pointers given to callers hold even while other
// statics are torn down at exit.
Library& library()
{
    static Library* state = new Library; // lives until the process ends, as the client expects
    return *state;
}

QString Library::connectionText() const
{
    if (!loggedIn)
        return {};
    return db::firmConnectionText(databaseServer(), values.dbDatabase, values.dbUser, values.dbPass);
}

// `accepted` only sets the flag that opens connectionText(); values, lists and rights are replaced
// either way. The texts come last because they are built from the new values.
void Library::takeLogin(const LoginValues& login, bool accepted)
{
    values = login;
    loggedIn = accepted;
    centreList = login.centreLines;
    centreDescriptions = login.centreLines;
    centres.build(login.sm, login.smCalismaSekli, login.centreLines);
    refreshTexts();
}

// Converts everything to UTF-8 ahead of time so that text() can hand out plain pointers. Clearing
// the table ends the life of all texts handed out before, so callers must fetch them again.
void Library::refreshTexts()
{
    const QHash<QByteArray, QString> all{
        {"kullanici", values.kullanici}, {"kullaniciparola", values.parola},
        {"firmaisim", values.firmaIsim}, {"firmaadres", values.firmaAdres},
        {"firmatelefon", values.firmaTelefon}, {"calismayili", values.calismaYili},
        {"yetki", values.yetki}, {"smtp", values.smtp}, {"pop", values.pop},
        {"cserver", databaseServer()}, {"clocalserver", file.host},
        {"cdatabase", values.dbDatabase}, {"cuser", values.dbUser}, {"cpass", values.dbPass},
        {"approver", approverDescription},
    };
    texts.clear();
    for (auto it = all.begin(); it != all.end(); ++it)
        texts.insert(it.key(), it.value().toUtf8());
}

// An unknown name gives an empty text, not null. The static keeps that pointer valid as well.
const char* Library::text(const char* name) const
{
    static const QByteArray empty;
    const auto it = texts.constFind(QByteArray(name));
    return it == texts.constEnd() ? empty.constData() : it->constData();
}

} // namespace lgn
