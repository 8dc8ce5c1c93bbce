// The core's own entries of the typed opener table: the small special-code and account pickers
// and the account detail window, the long-lived forms of the current client context.
#pragma once

namespace core {

class OpenerTable;

void registerOpeners(OpenerTable& openers);

} // namespace core
