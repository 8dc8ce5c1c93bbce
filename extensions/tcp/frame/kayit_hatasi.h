// The error a record handler raises (a field that must be a number and is not, a database
// error): the dispatcher catches it, logs "HATA:" + its message and writes no reply.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tcpext {

class KayitHatasi : public std::exception {
public:
    explicit KayitHatasi(QString mesaj) : mesaj_(std::move(mesaj)), utf8_(mesaj_.toUtf8()) {}
    const QString& mesaj() const { return mesaj_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString mesaj_;
    QByteArray utf8_;
};

} // namespace tcpext
