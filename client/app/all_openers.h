// The opener table filled in by every business area, as the client program does at start-up.
#pragma once

namespace core {
class OpenerTable;
}

namespace app {

void registerAllOpeners(core::OpenerTable& openers);

} // namespace app
