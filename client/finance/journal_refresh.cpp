// The one registered refresh of the financial journal.
#include "finance/journal_refresh.h"

namespace finance {
namespace {
std::function<void()>& kayitli()
{
    static std::function<void()> f;
    return f;
}
} // namespace

void kasaYenileKaydet(std::function<void()> yenile) { kayitli() = std::move(yenile); }

void kasaYenile()
{
    if (kayitli())
        kayitli()();
}

} // namespace finance
