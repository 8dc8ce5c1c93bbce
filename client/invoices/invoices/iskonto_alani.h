// The percent-discount fields of the document window: the three line discounts of both editor
// areas, the two document discounts "Cari İsk.(%)" and the cells of "Daha Fazla İskonto".
#pragma once

#include "field_binding.h"

class QString;

namespace invoices {

// A typed discount text (a cell of "Daha Fazla İskonto"): the rate when it is a number from 0 to
// 100; otherwise kGecersizSayi or kIskontoSiniri is shown and nothing is returned.
bool iskontoMetniGecerli(const QString& metin, double& oran);

} // namespace invoices
