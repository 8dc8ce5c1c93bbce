// The window entries of the stock area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace stock {

void registerOpeners(core::OpenerTable& table);

} // namespace stock
