// The process's client context.
#include "client_context.h"

#include "formlar.h"
#include "mdiform.h"

namespace core {
namespace {
// Contexts nest through this pointer: each constructor becomes current and remembers the one
// before, which its destructor puts back. They must therefore end in reverse order of making.
ClientContext* active = nullptr;
} // namespace

ClientContext::ClientContext(std::unique_ptr<LoginValues> login) : login_(std::move(login)), previous_(active)
{
    active = this;
}

ClientContext::~ClientContext()
{
    // The dialogs go while current() still returns this context.
    formlar_.reset();
    if (active == this)
        active = previous_;
}

ClientContext* ClientContext::current() { return active; }

void ClientContext::hataSesiCal() const
{
    if (hataSesi)
        hataSesi();
    else
        Tmdiform::hataSesiCal();
}

Formlar& ClientContext::formlar(const std::function<void(const QString&)>& adim)
{
    // `adim` matters only on the call that makes the dialogs.
    if (!formlar_)
        formlar_ = std::make_unique<Formlar>(adim);
    return *formlar_;
}

} // namespace core
