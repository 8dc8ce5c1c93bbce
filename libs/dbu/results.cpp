// One result buffer per thread: the server's connection threads may split lines at the same
// time as the main thread writes rows.
#include "results.h"

#include "abi/exports.h"

namespace dbu {
namespace {

abi::ReturnBuffer& buffer()
{
    static thread_local abi::ReturnBuffer holder;
    return holder;
}

} // namespace

const char* keepText(const QString& text)
{
    return buffer().keep(text);
}

const char* keepTextOrNull(const QString& text)
{
    return text.isEmpty() ? nullptr : buffer().keep(text);
}

} // namespace dbu
