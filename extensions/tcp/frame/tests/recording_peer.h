// A peer for the tests that call the line handler directly: keeps every line written to it
// and whether it was disconnected.
#pragma once

#include "tcp/tcp_extension.h"

#include <QByteArrayList>

struct RecordingPeer final : tcpext::Peer {
    QByteArrayList lines;
    bool closed = false;
    long long length = -1; // set for a line that holds a NUL byte
    QByteArray from{"127.0.0.1"}; // the peer's address

    bool writeLine(const char* bytes) override
    {
        lines << QByteArray(bytes);
        return !closed;
    }
    void disconnect() override { closed = true; }
    const char* address() const override { return from.constData(); }
    bool isClosed() const override { return closed; }
    long long lineLength() const override { return length; }
    QByteArrayList take() { return std::exchange(lines, {}); }
};
