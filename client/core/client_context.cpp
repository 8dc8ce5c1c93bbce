// The process's client context.
#include "client_context.h"

namespace core {
namespace {
ClientContext* active = nullptr;
} // namespace

ClientContext::ClientContext(std::unique_ptr<LoginValues> login) : login_(std::move(login)), previous_(active)
{
    active = this;
}

ClientContext::~ClientContext()
{
    if (active == this)
        active = previous_;
}

ClientContext* ClientContext::current() { return active; }

} // namespace core
