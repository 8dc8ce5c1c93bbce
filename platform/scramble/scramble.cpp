// Two passes over the bytes, forward then backward, each XOR-ing with the running key's high
// byte and feeding the key with the byte the pass produced; the restore undoes them in reverse.
#include "scramble/scramble.h"

namespace scramble {
namespace {

inline quint8 highByte(quint16 k) { return quint8(k >> 8); }
// Both directions must step the key through this same function, with the sum cut to 16 bits before
// the product.
inline quint16 feed(quint16 k, quint8 b, quint16 m) { return quint16(quint16(k + b) * m); }

} // namespace

QByteArray scramble(const QByteArray& plain, quint16 key, quint16 multiplier)
{
    const qsizetype n = plain.size();
    QByteArray q(n, Qt::Uninitialized);
    quint16 k = key;
    for (qsizetype i = 0; i < n; ++i) {
        q[i] = char(quint8(plain[i]) ^ highByte(k));
        // The key takes in the byte just produced, not the plain one, because restore has that
        // byte at hand before it knows the plain one.
        k = feed(k, quint8(q[i]), multiplier);
    }
    QByteArray r(n, Qt::Uninitialized);
    // The second pass starts from the given key again, not from where the first one ended.
    k = key;
    for (qsizetype i = n - 1; i >= 0; --i) {
        r[i] = char(quint8(q[i]) ^ highByte(k));
        k = feed(k, quint8(r[i]), multiplier);
    }
    QByteArray out(3 * n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 b = quint8(r[i]);
        // Leading zeros are kept so that groups need no separator: 7 gives "007" and 203 gives
        // "203".
        out[3 * i] = char('0' + b / 100);
        out[3 * i + 1] = char('0' + b / 10 % 10);
        out[3 * i + 2] = char('0' + b % 10);
    }
    return out;
}

QByteArray restore(const QByteArray& digits, quint16 key, bool* ok, quint16 multiplier)
{
    // Whole division drops one or two leftover characters.
    const qsizetype m = digits.size() / 3;
    QByteArray r(m, Qt::Uninitialized);
    for (qsizetype j = 0; j < m; ++j) {
        int v = 0;
        for (int d = 0; d < 3; ++d) {
            const char c = digits[3 * j + d];
            if (c < '0' || c > '9') {
                if (ok)
                    *ok = false;
                return {};
            }
            v = v * 10 + (c - '0');
        }
        // A group such as "999" becomes 231.
        r[j] = char(quint8(v % 256));
    }
    QByteArray q(m, Qt::Uninitialized);
    quint16 k = key;
    // The backward pass was applied last, so it is undone first, again from the end.
    for (qsizetype i = m - 1; i >= 0; --i) {
        q[i] = char(quint8(r[i]) ^ highByte(k));
        k = feed(k, quint8(r[i]), multiplier);
    }
    QByteArray p(m, Qt::Uninitialized);
    k = key;
    for (qsizetype i = 0; i < m; ++i) {
        p[i] = char(quint8(q[i]) ^ highByte(k));
        // Fed with q[i], the byte the forward pass produced, so the key runs through the same
        // values as in scramble.
        k = feed(k, quint8(q[i]), multiplier);
    }
    if (ok)
        *ok = true;
    return p;
}

} // namespace scramble
