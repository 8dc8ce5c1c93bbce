// The percent-discount fields of the document window: the three line discounts of both editor
// areas, the two document discounts "Cari İsk.(%)" and the cells of "Daha Fazla İskonto".
#pragma once

#include "field_binding.h"

class QLineEdit;
class QString;

namespace invoices {

using core::kIskontoSiniri;

// Number field `e` takes 0 to 100; a value the program writes there (a price list's, a
// campaign's) is not checked.
using core::iskontoAlani;

// A typed discount text (a cell of "Daha Fazla İskonto"): the rate when it is a number from 0 to
// 100; otherwise kGecersizSayi or kIskontoSiniri is shown and nothing is returned.
bool iskontoMetniGecerli(const QString& metin, double& oran);

} // namespace invoices
