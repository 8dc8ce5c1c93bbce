// One exchange on the administration port: connect, read the greeting, send one scrambled
// request line, read one scrambled reply line, close. Blocking, without an event loop.
#pragma once

#include <QString>

namespace manager {

struct ExchangeLimits {
    int timeoutMs = 5000;                   // the connect and each line read
    qsizetype maxGreeting = 16384;          // bytes of the plain greeting line
    qsizetype maxRequestLine = 1048576;     // what the service reads on this port
    qsizetype maxReplyLine = 3 * 1048576;   // a plain reply line of up to 1 MiB, scrambled
};

struct ExchangeReply {
    QString result; // "W1", "W2" + greeting, or field 2 of the plain reply by "#" (may be empty)
    QString extra;  // field 3 of the plain reply (the session token of ADMINLOGIN)
};

// `request` is the text after "VELTSERVER#". A transport failure after the greeting (closed
// connection, failed write, over-long or unreadable line) gives an empty result.
ExchangeReply exchangeCommand(const QString& host, quint16 port, const QString& request,
                              const ExchangeLimits& limits = {});

} // namespace manager
