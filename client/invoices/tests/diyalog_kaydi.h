// The invoice tests' view of the dialog seam: the dialogs shown so far as "kind:text", and the
// answer to the next yes/no question queued.
#pragma once

#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QStringList>

namespace faturatest {

inline QStringList gorulen()
{
    QStringList r;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        r << d.kind + u':' + d.text;
    return r;
}

inline void onayla(int cevap)
{
    ui::DialogSeam::instance().queueResult(cevap, {}, {}, QLatin1String(scm::tur::onay));
}

} // namespace faturatest
