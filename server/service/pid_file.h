// The running server's pid file, VELTServerSV.pid in its folder: written once both ports
// listen, so a service manager finds a server however it was started; removed when it ends.
#pragma once

#include <QString>

namespace server {

class PidFile {
public:
    explicit PidFile(QString path) : path_(std::move(path)) {}
    ~PidFile(); // removes the file while it still names this process

    static QString pathIn(const QString& folder);
    bool write(); // this process's id, written whole (new file renamed over the old one)

private:
    QString path_;
    bool written_ = false;
};

} // namespace server
