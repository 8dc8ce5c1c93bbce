// Taking over the login reply block (values kept whole), the module-right lookup and the
// firm database's connection text.
#include "login_values.h"

#include "delimited/delimited.h"
#include "loginfile/text_file.h"

#include "db/connection_text.h"

namespace lgn {

namespace {

// Turns the reply block of a login into typed values, one line at a time, and looks up single
// module rights in the collected lines. Numeric fields pass through this helper, so a missing
// digit, stray text such as "12a" or a number too large for int becomes 0 and does not stop the
// login.
int numberOrZero(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// Keys match exactly, including case. A repeated plain key overwrites the earlier value, whereas
// SMACIKLAMA and MODULYETKI may occur many times and are appended in the order received.
void LoginValues::take(const QString& line)
{
    QString key, value;
    if (!splitKeyValue(line, &key, &value))
        return;
    if (key == QLatin1String("DBSERVER")) dbServer = value;
    else if (key == QLatin1String("DBDATABASE")) dbDatabase = value;
    else if (key == QLatin1String("DBUSER")) dbUser = value;
    else if (key == QLatin1String("DBPASS")) dbPass = value;
    else if (key == QLatin1String("KULLANICI")) kullanici = value;
    else if (key == QLatin1String("FIRMAISIM")) firmaIsim = value;
    else if (key == QLatin1String("CALISMAYILI")) calismaYili = value;
    else if (key == QLatin1String("YETKI")) yetki = value;
    else if (key == QLatin1String("SM")) sm = numberOrZero(value);
    else if (key == QLatin1String("SMCALISMASEKLI")) smCalismaSekli = numberOrZero(value);
    else if (key == QLatin1String("MAXSM")) maxSm = numberOrZero(value);
    else if (key == QLatin1String("FIRMAADRES")) firmaAdres = value;
    else if (key == QLatin1String("FIRMATELEFON")) firmaTelefon = value;
    else if (key == QLatin1String("USERID")) userId = numberOrZero(value);
    else if (key == QLatin1String("SMTP")) smtp = value;
    else if (key == QLatin1String("POP")) pop = value;
    else if (key == QLatin1String("SMACIKLAMA")) centreLines.append(value);
    else if (key == QLatin1String("MODULYETKI")) moduleRights.append(value);
}

// With the line "STOK|SIL|1|", asking for STOK and SIL returns "1". The order of the lines
// matters, because a later duplicate is never reached.
QString moduleRight(const QStringList& rights, const QString& module, const QString& key)
{
    const QString bar = QStringLiteral("|");
    for (const QString& line : rights)
        if (delimited::field(line, 1, bar) == module && delimited::field(line, 2, bar) == key)
            return delimited::field(line, 3, bar);
    return QStringLiteral("X");
}

} // namespace lgn
