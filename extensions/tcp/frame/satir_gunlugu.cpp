// One throttle per plug-in (the frame is linked into each): five refused lines a minute per
// peer address reach its log.
#include "frame/satir_gunlugu.h"

#include "frame/eklenti_tanimi.h"

#include "logthrottle/log_throttle.h"

namespace tcpext {
namespace {

logthrottle::LogThrottle& refusedLines()
{
    static logthrottle::LogThrottle throttle;
    return throttle;
}

QString leftOutLine(const QString& address, qint64 leftOut)
{
    return QStringLiteral("Reddedilen satırlar: bu adresten [%1] %2 satır günlüğe yazılmadı").arg(address).arg(leftOut);
}

} // namespace

SatirPeer::SatirPeer(Peer& host) : host_(host)
{
    held_.emplace();
}

SatirPeer::~SatirPeer()
{
    try {
        release();
    } catch (...) {
    }
}

bool SatirPeer::writeLine(const char* bytes)
{
    release();
    return host_.writeLine(bytes);
}

void SatirPeer::disconnect()
{
    release();
    host_.disconnect();
}

void SatirPeer::lineRefused()
{
    refused_ = true;
    host_.lineRefused();
}

void SatirPeer::release()
{
    if (!held_)
        return;
    if (refused_) {
        const QString address = QString::fromLatin1(host_.address() ? host_.address() : "");
        qint64 leftOut = 0;
        if (!refusedLines().admit(address, &leftOut))
            held_->birak();
        else if (leftOut > 0)
            held_->basaEkle(leftOutLine(address, leftOut));
    }
    held_.reset(); // the outermost bundle of the line writes what it holds
}

void baglantiBitti(const char* address) noexcept
{
    try {
        const QString key = QString::fromLatin1(address ? address : "");
        qint64 leftOut = 0;
        if (refusedLines().takeLeftOut(key, &leftOut))
            eklenti_log(leftOutLine(key, leftOut));
    } catch (...) {
    }
}

} // namespace tcpext
