// The financial journal's refresh as the finance windows reach it: the journal registers how it
// re-reads its visible movement list keeping its row; until one is registered a call does nothing.
#pragma once

#include <functional>

namespace finance {

void kasaYenileKaydet(std::function<void()> yenile); // an empty function unregisters
void kasaYenile();

} // namespace finance
