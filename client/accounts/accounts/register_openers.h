// The window entries of the accounts area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace accounts {

void registerOpeners(core::OpenerTable& table);

} // namespace accounts
