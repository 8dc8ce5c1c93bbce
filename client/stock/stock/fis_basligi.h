// The document number and description fields of the slip windows, written into the header row
// of depolararasihareket.
#pragma once

#include "field_binding.h"

#include <QLineEdit>

namespace stock {

// Typing stops at the header columns' widths: a longer text would fail the save on a server
// engine, or be stored other than shown.
inline void fisBasligiSinirla(QLineEdit* evrakNo, QLineEdit* aciklama)
{
    for (const auto& [alan, kolon] : {std::pair{evrakNo, "EVRAKNO"}, std::pair{aciklama, "ACIKLAMA"}})
        if (const int genislik = core::kolonGenisligi(QStringLiteral("depolararasihareket"), QLatin1String(kolon)); genislik > 0)
            alan->setMaxLength(genislik);
}

} // namespace stock
