// The networks whose peers a TCP server answers: a list of "address/prefix" entries written
// with "," between them, or by default the networks of this machine's own interfaces.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

namespace server {

class AllowedNetworks {
public:
    // Loopback and the network of every address of this machine's interfaces that are up.
    static AllowedNetworks machineNetworks();
    // Reads "10.0.0.0/8, 192.168.1.7" (a bare address is that one host); an empty text is the
    // machine's networks. Entries that are no network are left out and named in *bad.
    static AllowedNetworks read(const QString& text, QStringList* bad = nullptr);
    // Whether `text` is a list that read() takes whole (the manager checks an entry with it).
    static bool valid(const QString& text);

    // IPv4-mapped IPv6 peers count as their IPv4 address.
    bool contains(const QHostAddress& peer) const;
    bool contains(const QString& peerIp) const { return contains(QHostAddress(peerIp)); }
    QString text() const; // the entries as read() takes them

private:
    QList<QPair<QHostAddress, int>> subnets_;
};

} // namespace server
