// The interface between VELTServerSV and its TCP extensions VELT_TCPEXT_*.so: the exports the
// server binds by name, the peer handle and the database handle it passes for every line.
#pragma once

namespace db {
class Connection;
}

namespace tcpext {

// The peer that sent a line, owned by the server and valid only during the call of
// VELT_TCPEXT_TCPKomut it is passed to. Its operations run on the peer's own thread.
class Peer {
public:
    // Writes the bytes followed by CR LF to the peer (the bytes go out as they are: the peer's
    // code page, Windows-1254). The lines of one call leave together when it returns, or when
    // isClosed() is asked. False when the peer is gone.
    virtual bool writeLine(const char* bytes) = 0;
    // Closes the connection after what was written; the server's thread for the peer then ends.
    virtual void disconnect() = 0;
    // The peer's address as dotted IPv4 (or IPv6) text, valid during the call.
    virtual const char* address() const = 0;
    virtual bool isClosed() const = 0;
    // The received line's length in bytes, which is more than the zero-terminated text shows
    // when the line holds a NUL byte; -1: the text's own length.
    virtual long long lineLength() const { return -1; }
    // Tells the server that the line is a stranger's: it names no terminal or unit of the firm,
    // or cannot be read at all (nothing of it stored). Such lines reach the logs only a few a
    // minute per peer address, with a count of those left out; the lines of a known terminal's
    // record are logged whatever became of it. Call it before the line's reply is written.
    virtual void lineRefused() {}
    // Whether lineRefused() was called for this line.
    virtual bool wasRefused() const { return false; }

protected:
    ~Peer() = default; // never deleted by a plug-in
};

} // namespace tcpext

// Exports of a TCP extension, bound by name; a missing one is skipped (text empty, port 0), and a
// library without VELT_TCPEXT_TCPKomut is not taken as a module. No export lets an exception out.
//
// The four text exports return UTF-8 texts in the plug-in's own storage, valid while the library
// is loaded; the server copies at most 255 characters of each.
//
// VELT_TCPEXT_TCPKomut(line, connection, peer) handles one non-empty line:
// - line: the bytes the peer sent, without CR LF, zero-terminated (Windows-1254, not UTF-8);
// - connection: this peer thread's own connection to the TCP server's firm database, owned by
//   the server and used only on this thread; null when the TCP server names no firm. It may be
//   closed when the database cannot be reached right now: check isOpen() (the server tries to
//   open it again before every line). The plug-in never closes or deletes it;
// - peer: see tcpext::Peer. A peer that has gone, or a server that is stopping, shows as
//   isClosed(): a handler that streams many lines stops then.
// The result is bytes in the same code page, written back as one more line when not empty;
// null means empty. It must stay valid until the next call into the library on the same thread
// (a thread_local buffer of the plug-in serves).
//
// VELT_TCPEXT_BirakilanSatirlar() answers 1 when the whole lines a peer sent before it closed
// are still to be handled (a unit that reports and goes, a record whose answer is lost); without
// it, or with 0, what a peer left waiting is dropped when it goes.
//
// VELT_TCPEXT_BaglantiBitti(address) is called once a peer's connection has ended, after its
// last line, with the peer's address (dotted text); the plug-in then logs what it still owes
// for that address (the count of refused lines left out of its log). Optional.
extern "C" {
using VELT_TCPEXT_TextFunction = const char* (*)();
using VELT_TCPEXT_PortFunction = int (*)();
using VELT_TCPEXT_FlagFunction = int (*)();
using VELT_TCPEXT_CommandFunction = const char* (*)(const char* line, db::Connection* connection,
                                                     tcpext::Peer* peer);
using VELT_TCPEXT_EndFunction = void (*)(const char* address);
}

namespace tcpext {

inline constexpr const char* kNameExport = "VELT_TCPEXT_Ver_EklentiIsim";
inline constexpr const char* kDescriptionExport = "VELT_TCPEXT_Ver_EklentiBilgi";
inline constexpr const char* kAuthorExport = "VELT_TCPEXT_Ver_EklentiHazirlayan";
inline constexpr const char* kVersionExport = "VELT_TCPEXT_Ver_EklentiSurum";
inline constexpr const char* kDefaultPortExport = "VELT_TCPEXT_Ver_VarsayilanPort";
inline constexpr const char* kCommandExport = "VELT_TCPEXT_TCPKomut";
inline constexpr const char* kLeftLinesExport = "VELT_TCPEXT_BirakilanSatirlar";
inline constexpr const char* kConnectionEndExport = "VELT_TCPEXT_BaglantiBitti";

} // namespace tcpext
