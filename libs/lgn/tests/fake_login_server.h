// A small stand-in for the server's client port, run on a thread of its own: greeting, scrambled
// lines, firm list, LOGIN with scripted refusals, approvals. Records the plain requests it got.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

class QTcpServer;

class FakeLoginServer : public QThread {
    Q_OBJECT
public:
    struct User {
        QString password;
        QString reply = QStringLiteral("T0"); // or a refusal such as "T4$10.0.0.1$"
        QStringList block;                    // the lines after "T0"
        QHash<QString, QString> rights;       // "module|key" → value granted as approver
        QString description;
    };

    FakeLoginServer();
    ~FakeLoginServer() override;

    quint16 start();          // listens on a free loopback port, answers its number
    void setGreeting(const QString& line);
    void setFirmLines(const QStringList& lines);
    void setDropAfterFirmList(bool drop);
    void addUser(const QString& name, const User& user);
    QStringList requests() const;
    void clearRequests();

protected:
    void run() override;

private:
    QString answer(const QString& request, QStringList* extra, bool* drop);

    mutable QMutex mutex_;
    QString greeting_ = QStringLiteral("W0|5|111128|127.0.0.1|");
    QStringList firmLines_;
    QHash<QString, User> users_;
    QStringList requests_;
    bool dropAfterFirmList_ = false;
    quint16 port_ = 0;
    QTcpServer* server_ = nullptr;
};
