// The window entries of the pricing area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace pricing {

void registerOpeners(core::OpenerTable& table);

} // namespace pricing
