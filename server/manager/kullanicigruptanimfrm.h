// The user groups Tkullanicigruptanimfrm (kullanicigrup_ac): the service's group list
// ("KULLANICIGRUPLISTESIVER", "KULLANICIGRUPLISTESIYAZ") edited as a whole in a modal window,
// sorted by GRUPNO as a number; a stored list closes the window.
#pragma once

#include "numbered_list_form.h"

namespace manager {

class Tkullanicigruptanimfrm : public NumberedListForm {
    Q_OBJECT
public:
    explicit Tkullanicigruptanimfrm(QWidget* parent = nullptr);
};

// The whole life of one window: load (no window when it fails), run modally, free.
void kullanicigrup_ac();

} // namespace manager
