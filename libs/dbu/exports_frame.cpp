// C exports of the library frame: the caller's application window and the stored connection.
#include "library_state.h"

#include "abi/exports.h"

class QWidget;
namespace db { class Connection; }

VELT_EXPORT void VELT_DBU_handle(QWidget* window)
{
    dbu::LibraryState& s = dbu::LibraryState::instance();
    s.ownWindow = s.applicationWindow;
    s.applicationWindow = window;
}

VELT_EXPORT void VELT_DBU_ayar_adoconn(db::Connection* connection)
{
    dbu::LibraryState::instance().connection = connection;
}
