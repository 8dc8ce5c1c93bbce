// The library-wide settings every caller makes first: the application window that owns the
// library's windows, and the stored connection used by every call without a connection.
#pragma once

class QWidget;
namespace db { class Connection; }

namespace dbu {

struct LibraryState {
    static LibraryState& instance();

    QWidget* ownWindow = nullptr;         // the window the library had before the caller's
    QWidget* applicationWindow = nullptr; // owner of every window the library shows
    db::Connection* connection = nullptr; // the caller's; never opened, closed or freed here
};

} // namespace dbu
