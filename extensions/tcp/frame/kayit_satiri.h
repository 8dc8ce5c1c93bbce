// A record line as the peer sent it: fields by "|", the parts of field 1 by ";", sub-fields
// by the byte 0xE6, split on bytes first and then decoded from Windows-1254.
#pragma once

#include <QByteArray>
#include <QString>

namespace tcpext {

class KayitSatiri {
public:
    explicit KayitSatiri(QByteArray bytes) : bytes_(std::move(bytes)) {}

    const QByteArray& bytes() const { return bytes_; }
    QString metin() const;                // the whole line decoded
    QString alan(int n) const;            // field n (from 1); past the last: empty
    QString altAlan(int n, int m) const;  // sub-field m of field n
    int altAlanSayisi(int n) const;       // sub-fields of field n before the first empty one
    QString kodParcasi(int m) const;      // part m of field 1

    QString komutKodu() const { return kodParcasi(1); }  // the record code
    QString islem() const { return kodParcasi(2); }      // "K", "D" or "S"
    qint64 kayitId() const;                              // part 3; not an integer: 0

private:
    QByteArray alanBytes(int n) const;
    QByteArray bytes_;
};

// Field 1 of the line by "|", then part 1 of that by ";".
QString komut_kodu(const QByteArray& line);

// An integer field: an optional sign and digits (blanks around allowed), 64-bit.
bool tamsayiMi(const QString& text, qint64* value = nullptr);
// Not an integer: `yoksa`.
qint64 tamsayi_veya(const QString& text, qint64 yoksa = 0);
// Not an integer: raises KayitHatasi.
qint64 tamsayi_oku(const QString& text);

} // namespace tcpext
