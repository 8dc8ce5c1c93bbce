// The window entries of the invoices area, registered in the core's opener table at start-up.
#pragma once

namespace core { class OpenerTable; }

namespace invoices {

void registerOpeners(core::OpenerTable& table);

} // namespace invoices
