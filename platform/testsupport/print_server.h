// Test support for print jobs: CUPS_SERVER set for one scope to a print server on loopback that
// can be reached (a listener that takes connections) or one that cannot (nothing listens there),
// so a job's refusal reads the same on a machine with or without a CUPS server of its own.
// Header only.
#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QtGlobal>

namespace testsupport {

class PrintServerScope {
public:
    explicit PrintServerScope(bool reachable)
    {
        quint16 port = 1; // nothing listens on port 1 of loopback
        if (reachable && listener_.listen(QHostAddress::LocalHost))
            port = listener_.serverPort();
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port));
    }
    ~PrintServerScope() { hadOld_ ? qputenv("CUPS_SERVER", old_) : qunsetenv("CUPS_SERVER"); }
    PrintServerScope(const PrintServerScope&) = delete;
    PrintServerScope& operator=(const PrintServerScope&) = delete;

private:
    QTcpServer listener_;
    bool hadOld_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    QByteArray old_ = qgetenv("CUPS_SERVER");
};

} // namespace testsupport
