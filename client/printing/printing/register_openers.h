// The window entries of the printing area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace printing {

void registerOpeners(core::OpenerTable& table);

} // namespace printing
