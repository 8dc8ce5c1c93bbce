// The window entries of the orders area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace orders {

void registerOpeners(core::OpenerTable& table);

} // namespace orders
