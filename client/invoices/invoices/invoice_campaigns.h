// The document's side of the amount campaigns: the document as the campaign rules read it, and
// the free-goods line of a chosen band appended to the lines with the unit, package unit and
// withholding the line editor took from the card.
#pragma once

#include "amount_campaigns.h"

namespace invoices {

struct InvoiceValues;
struct LineEditorState;

class InvoiceCampaigns {
public:
    // The lines, the two document discounts, the VAT option, the price side of the kind, the
    // account and the document date.
    static core::KampanyaBelgesi kampanyaBelgesi(const db::Dataset& rx, const InvoiceValues& v);
    // Appends `k` as a stock line numbered after the highest line, marked KAMPANYATIP 7 and
    // KAMPANYAID; `e` holds the card as the line editor loaded it.
    static void mfKalemiEkle(db::Dataset& rx, const LineEditorState& e, const core::KampanyaKalemi& k);
};

} // namespace invoices
