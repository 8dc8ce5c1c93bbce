// The error a record handler raises (a field that must be a number and is not, a database
// error): the dispatcher catches it, logs "HATA:" + its message and writes no reply.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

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

// A record whose value its column cannot take as it stands (a number with more digits before the
// point than the column holds): the same on every engine, so the record is refused rather than
// resent. A dispatcher that answers refusals catches it first; elsewhere it is a KayitHatasi.
class KayitReddi : public KayitHatasi {
public:
    using KayitHatasi::KayitHatasi;
};

// Runs one line's work; an error of any kind is logged as "HATA:" + its message through `log`
// and no reply is written, so the peer resends. One rule for every extension's line handler.
template <class Log, class Work>
void hataGunlukle(Log&& log, Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (const KayitHatasi& e) {
        log(QStringLiteral("HATA:") + e.mesaj());
    } catch (const std::exception& e) {
        log(QStringLiteral("HATA:") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        log(QStringLiteral("HATA:Bilinmeyen hata"));
    }
}

} // namespace tcpext
