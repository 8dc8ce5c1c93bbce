// The TCP run panel Ttcpyonetimfrm: one row per TCP server the service has configured, with
// its state, port and a start or stop button; "TCP Sunucularını Düzenle" runs the editor.
// One window: closing only hides it, and page 6 shows it again with the rows it had.
#pragma once

#include "extension_panel.h"

namespace manager {

class Ttcpyonetimfrm : public ExtensionPanel {
    Q_OBJECT
public:
    explicit Ttcpyonetimfrm(QWidget* parent = nullptr);
    // Shows the panel when it exists, else creates and loads it (freed when that load fails).
    static Ttcpyonetimfrm* ac();
    static Ttcpyonetimfrm* current();

public slots:
    void duzenleClick();
};

} // namespace manager
