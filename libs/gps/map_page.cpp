// The factory that gives each new map window its page.
#include "map_page.h"

#include "webengine_map_page.h"

namespace gps {

MapPage::~MapPage() = default;

namespace {
MapPageFactory& uretici()
{
    static MapPageFactory u;
    return u;
}
} // namespace

std::unique_ptr<MapPage> yeniHaritaSayfasi(QWidget* ebeveyn)
{
    if (uretici())
        return uretici()(ebeveyn);
    return std::make_unique<WebEngineMapPage>(ebeveyn);
}

void haritaSayfasiUreticisi(MapPageFactory u)
{
    uretici() = std::move(u);
}

} // namespace gps
