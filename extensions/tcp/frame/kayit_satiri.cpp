// Record-line fields with the delimited-field rule on bytes, and strict and lenient integers.
#include "frame/kayit_satiri.h"

#include "frame/kayit_hatasi.h"

#include "delimited/delimited.h"
#include "text/cp1254.h"

namespace tcpext {

namespace {
const QByteArray kAlan("|");
const QByteArray kParca(";");
const QByteArray kAltAlan("\xE6");
} // namespace

QString KayitSatiri::metin() const { return text::fromCp1254(bytes_); }

QByteArray KayitSatiri::alanBytes(int n) const { return delimited::field(bytes_, n, kAlan); }

QString KayitSatiri::alan(int n) const { return text::fromCp1254(alanBytes(n)); }

QString KayitSatiri::altAlan(int n, int m) const
{
    // Cuts by "|" first and by 0xE6 second, so m counts only inside field n: in "A|x\xE6y|z",
    // altAlan(2, 2) gives "y".
    return text::fromCp1254(delimited::field(alanBytes(n), m, kAltAlan));
}

int KayitSatiri::altAlanSayisi(int n) const { return delimited::fieldCount(alanBytes(n), kAltAlan); }

QString KayitSatiri::kodParcasi(int m) const
{
    // Only field 1 is cut by ";", so a semicolon in a later field stays part of its text.
    return text::fromCp1254(delimited::field(alanBytes(1), m, kParca));
}

// A sent "0" and an unreadable part both give 0, so callers cannot tell them apart.
qint64 KayitSatiri::kayitId() const { return tamsayi_veya(kodParcasi(3)); }

QString komut_kodu(const QByteArray& line) { return KayitSatiri(line).komutKodu(); }

bool tamsayiMi(const QString& text, qint64* value)
{
    const QString t = text.trimmed();
    bool ok = false;
    // Base 10 is fixed, so "010" reads as 10 and "0x10" fails, as do empty text and numbers beyond
    // 64 bits.
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok)
        return false;
    // On failure the caller's variable keeps its old value.
    if (value)
        *value = v;
    return true;
}

qint64 tamsayi_veya(const QString& text, qint64 yoksa)
{
    qint64 v = 0;
    return tamsayiMi(text, &v) ? v : yoksa;
}

qint64 tamsayi_oku(const QString& text)
{
    qint64 v = 0;
    if (!tamsayiMi(text, &v))
        throw KayitHatasi(QStringLiteral("'%1' geçerli bir tamsayı değil").arg(text));
    return v;
}

} // namespace tcpext
