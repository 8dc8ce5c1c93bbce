// The client side of the server's login port: plain greeting, then scrambled Windows-1254 lines
// under the network key, each read bounded by the time-out and the line limits.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QTcpSocket;

namespace lgn {

class LoginClient {
public:
    static constexpr int kReadTimeoutMs = 5000;
    static constexpr int kMaxLineBytes = 1 << 20;   // longest line accepted from the server
    static constexpr int kMaxBlockLines = 100000;   // longest list accepted before its end line

    LoginClient();
    ~LoginClient();

    void setReadTimeout(int ms) { timeoutMs_ = ms; }
    bool connectTo(const QString& host, int port);
    // Why the last connect failed, in the network's own words (empty after a success).
    QString connectError() const { return connectError_; }
    bool isConnected() const;
    void disconnect();

    // The greeting line in plain text; false on time-out or a closed connection.
    bool readGreeting(QString* line);
    bool send(const QString& plain);
    // One scrambled line, unscrambled; false on time-out, a closed connection or bad digits.
    bool readLine(QString* plain);
    bool request(const QString& plain, QString* reply) { return send(plain) && readLine(reply); }
    // Lines up to (without) `endLine`.
    bool readBlock(const QString& endLine, QStringList* lines);

private:
    bool readRawLine(QByteArray* line);

    std::unique_ptr<QTcpSocket> socket_;
    QByteArray buffer_;
    int timeoutMs_ = kReadTimeoutMs;
    QString connectError_;
};

} // namespace lgn
