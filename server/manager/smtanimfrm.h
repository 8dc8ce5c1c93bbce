// The responsibility centres Tsmtanimfrm: the service's centre list ("SMLISTESIVER",
// "SMLISTESIYAZ") edited as a whole, sorted by SMNO as text. A new window per opening, not modal.
#pragma once

#include "numbered_list_form.h"

namespace manager {

class Tsmtanimfrm : public NumberedListForm {
    Q_OBJECT
public:
    explicit Tsmtanimfrm(QWidget* parent = nullptr);
    // Loads the list and shows the window; false after a shown failure (the window is not shown).
    bool listeAc();
    // A new window, loaded and shown; nullptr (and freed) when the load failed.
    static Tsmtanimfrm* ac();
};

} // namespace manager
