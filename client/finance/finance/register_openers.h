// The window entries of the finance area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace finance {

void registerOpeners(core::OpenerTable& table);

} // namespace finance
