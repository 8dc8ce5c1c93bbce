// The invoices area's entries of the typed opener table: the layout designer, whose group
// button runs the one group-default dialog of the run (made on first use).
#include "invoices/register_openers.h"

#include "invoices/faturadizaynfrm.h"
#include "invoices/faturayazdirsecimfrm.h"

#include "client_context.h"
#include "opener_table.h"

#include <memory>

namespace invoices {

void registerOpeners(core::OpenerTable& t)
{
    auto secim = std::make_shared<std::unique_ptr<Tfaturayazdirsecimfrm>>();
    t.faturadizayn.goster = [secim]() -> QWidget* {
        return faturaDizayniGoster(core::ClientContext::current()->data, [secim] {
            if (!*secim)
                *secim = std::make_unique<Tfaturayazdirsecimfrm>();
            return (*secim)->secenekleriDuzenle();
        });
    };
}

} // namespace invoices
