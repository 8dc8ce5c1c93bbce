// The client's one price copy and change dialog, made at start-up and reused by its callers.
#pragma once

class Tfiyatkopyalafrm;

namespace pricing {

Tfiyatkopyalafrm& fiyatkopyalafrm(); // made on first use when start-up has not
void fiyatkopyalafrmOlustur();

} // namespace pricing
