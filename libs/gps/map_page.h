// The map page a map window drives: it loads an address, tells whether it accepts statements
// yet, and runs script statements one at a time in the order given.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QUrl;
class QWidget;

namespace gps {

class MapPage {
public:
    virtual ~MapPage();
    // The browser control, placed by the window inside its map area.
    virtual QWidget* widget() = 0;
    virtual void yukle(const QUrl& adres) = 0;
    // True once the page has loaded and offers its map functions.
    virtual bool hazir() = 0;
    // Queues one statement after the ones before it; false when the page refuses it (not ready).
    virtual bool calistir(const QString& betik) = 0;
};

using MapPageFactory = std::function<std::unique_ptr<MapPage>(QWidget* ebeveyn)>;

// The page every new map window gets: WebEngine, unless a test installed another factory
// (an empty one restores WebEngine).
std::unique_ptr<MapPage> yeniHaritaSayfasi(QWidget* ebeveyn);
void haritaSayfasiUreticisi(MapPageFactory uretici);

} // namespace gps
