// One instance per loaded library, like every other item of its state.
#include "library_state.h"

namespace dbu {

LibraryState& LibraryState::instance()
{
    static LibraryState state;
    return state;
}

} // namespace dbu
