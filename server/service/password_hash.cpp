// A fresh random salt per hash; comparison of the derived keys takes the same time whatever
// byte differs. The key is PBKDF2 with HMAC-SHA256 in its standard stored form. The HMAC's inner
// and outer states after the padded key are computed once per derivation and copied as plain
// structs for each iteration: OpenSSL's own PBKDF2 copies a whole EVP context for every HMAC,
// which made it three times slower than the hash itself on a login's check.
#include "password_hash.h"

#include "text/cp1254.h"

#include <QRandomGenerator>
#include <QStringList>

// The plain SHA-256 context is a copyable struct; OpenSSL 3 marks it deprecated in favour of
// EVP contexts, whose copies are the cost this file avoids.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <array>
#include <initializer_list>
#include <utility>
#include <cstring>

namespace server {
namespace {

const QString kScheme = QStringLiteral("PBKDF2-SHA256");
constexpr int kIterations = 4096;
constexpr int kKeyLength = 32;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

// HMAC-SHA256 under one key: the states after the inner and outer padded key, kept for reuse.
class Hmac {
public:
    explicit Hmac(const QByteArray& key)
    {
        unsigned char block[SHA256_CBLOCK] = {};
        if (key.size() > SHA256_CBLOCK)
            SHA256(reinterpret_cast<const unsigned char*>(key.constData()), size_t(key.size()), block);
        else
            std::memcpy(block, key.constData(), size_t(key.size()));
        unsigned char inner[SHA256_CBLOCK], outer[SHA256_CBLOCK];
        for (int i = 0; i < SHA256_CBLOCK; ++i) {
            inner[i] = block[i] ^ 0x36;
            outer[i] = block[i] ^ 0x5c;
        }
        SHA256_Init(&inner_);
        SHA256_Update(&inner_, inner, sizeof inner);
        SHA256_Init(&outer_);
        SHA256_Update(&outer_, outer, sizeof outer);
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(inner, sizeof inner);
        OPENSSL_cleanse(outer, sizeof outer);
    }
    ~Hmac()
    {
        OPENSSL_cleanse(&inner_, sizeof inner_);
        OPENSSL_cleanse(&outer_, sizeof outer_);
    }
    Hmac(const Hmac&) = delete;
    Hmac& operator=(const Hmac&) = delete;

    // HMAC of the concatenated parts.
    Digest mac(std::initializer_list<std::pair<const void*, size_t>> parts) const
    {
        Digest out;
        SHA256_CTX c = inner_;
        for (const auto& [data, size] : parts)
            SHA256_Update(&c, data, size);
        SHA256_Final(out.data(), &c);
        c = outer_;
        SHA256_Update(&c, out.data(), out.size());
        SHA256_Final(out.data(), &c);
        return out;
    }

private:
    SHA256_CTX inner_, outer_;
};

// PBKDF2 (RFC 8018): block i is U1 ^ ... ^ Uc with U1 = HMAC(salt || i), Un = HMAC(Un-1).
QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const Hmac hmac(text::toCp1254(password));
    QByteArray key(kKeyLength, Qt::Uninitialized);
    for (int block = 1, done = 0; done < kKeyLength; ++block) {
        const unsigned char index[4] = {static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
                                        static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
        Digest u = hmac.mac({{salt.constData(), size_t(salt.size())}, {index, sizeof index}});
        Digest sum = u;
        for (int n = 1; n < iterations; ++n) {
            u = hmac.mac({{u.data(), u.size()}});
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] ^= u[i];
        }
        const int take = qMin(kKeyLength - done, int(sum.size()));
        std::memcpy(key.data() + done, sum.data(), size_t(take));
        done += take;
        OPENSSL_cleanse(u.data(), u.size());
        OPENSSL_cleanse(sum.data(), sum.size());
    }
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
    return sameBytes(derived, expected);
}

} // namespace server
