// A fresh random salt per hash; comparison of the derived keys takes the same time whatever
// byte differs.
#include "password_hash.h"

#include "text/cp1254.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace server {
namespace {

const QString kScheme = QStringLiteral("PBKDF2-SHA256");
constexpr int kIterations = 4096;
constexpr int kKeyLength = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              text::toCp1254(password), salt, iterations,
                                              kKeyLength);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString hashPassword(const QString& password)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return kScheme + u'$' + QString::number(kIterations) + u'$' + QString::fromLatin1(salt.toHex())
           + u'$' + QString::fromLatin1(derive(password, salt, kIterations).toHex());
}

bool isPasswordHash(const QString& stored)
{
    const QStringList parts = stored.split(u'$');
    return parts.size() == 4 && parts[0] == kScheme;
}

bool passwordMatches(const QString& stored, const QString& password)
{
    if (!isPasswordHash(stored))
        return stored == password;
    const QStringList parts = stored.split(u'$');
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    return sameBytes(derive(password, salt, iterations), expected);
}

} // namespace server
