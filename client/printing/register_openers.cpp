// The printing area's entries of the typed opener table: the print dialog and the
// Windows-printer form, made once for the context and reached only through these entries.
#include "printing/register_openers.h"

#include "printing/yazdirma_formlari.h"

#include "client_context.h"

namespace printing {

void registerOpeners(core::OpenerTable& table)
{
    girisleriBagla(table, std::make_shared<YazdirmaFormlari>(*core::ClientContext::current()));
}

} // namespace printing
