// The peer as a plug-in's line handler sees it: the host's peer, with the plug-in log lines of
// the line held until its first reply (or its end). A stranger's line (one the handler refuses
// as naming no one of the firm) has its lines written only a few a minute per peer address, the
// first of them, or the end of the peer's connection, telling how many were left out; the lines
// of every other line are written as they always were.
#pragma once

#include "frame/eklenti_log.h"
#include "tcp/tcp_extension.h"

#include <optional>

namespace tcpext {

class SatirPeer final : public Peer {
public:
    explicit SatirPeer(Peer& host);
    ~SatirPeer();
    SatirPeer(const SatirPeer&) = delete;
    SatirPeer& operator=(const SatirPeer&) = delete;

    bool writeLine(const char* bytes) override;
    void disconnect() override;
    const char* address() const override { return host_.address(); }
    bool isClosed() const override { return host_.isClosed(); }
    long long lineLength() const override { return host_.lineLength(); }
    void lineRefused() override;
    bool wasRefused() const override { return refused_; }

private:
    void release(); // writes or drops the held lines, once

    Peer& host_;
    std::optional<EklentiLogDemeti> held_;
    bool refused_ = false;
};

} // namespace tcpext
