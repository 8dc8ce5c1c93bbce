// The service-extension panel Tsvcyonetimfrm: one row per service extension the service has
// configured, each with its state and a start or stop button. One window while it is open.
#pragma once

#include "extension_panel.h"

namespace manager {

class Tsvcyonetimfrm : public ExtensionPanel {
    Q_OBJECT
public:
    explicit Tsvcyonetimfrm(QWidget* parent = nullptr);
    // Shows the open panel, or creates and loads one (freed again when the load fails).
    static Tsvcyonetimfrm* ac();
    static Tsvcyonetimfrm* current();
};

} // namespace manager
