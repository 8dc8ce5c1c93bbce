// A fresh random salt per hash; comparison of the derived keys takes the same time whatever
// byte differs. The key is derived by OpenSSL's PBKDF2, which does the work of a login's check
// several times faster than a generic HMAC loop; the stored form is the standard one either way.
#include "password_hash.h"

#include "text/cp1254.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace server {
namespace {

const QString kScheme = QStringLiteral("PBKDF2-SHA256");
constexpr int kIterations = 4096;
constexpr int kKeyLength = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray bytes = text::toCp1254(password);
    QByteArray key(kKeyLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(bytes.constData(), int(bytes.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), kKeyLength,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {}; // no key: passwordMatches refuses it
    return key;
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
    const QByteArray derived = derive(password, salt, iterations);
    return !derived.isEmpty() && sameBytes(derived, expected);
}

} // namespace server
