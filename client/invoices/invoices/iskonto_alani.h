// The percent-discount fields of the document window: the three line discounts of both editor
// areas and the two document discounts "Cari İsk.(%)".
#pragma once

class QLineEdit;
class QString;

namespace invoices {

// The refusal of a discount rate outside 0 to 100.
inline constexpr const char* kIskontoSiniri = "İskonto oranı 0 ile 100 arasında olmalıdır";

// A rate the clerk types outside 0 to 100 would make a line or the document negative: leaving
// the field with one shows kIskontoSiniri and puts back the value shown before the typing. A
// value the program writes there (a price list's, a campaign's) is not checked. Call it before
// any other handler of the field's editingFinished, so those see the value that stands.
void iskontoAlani(QLineEdit* e);

// A value the clerk brings into field `e` another way (the calculator, Ctrl+H): false, with
// kIskontoSiniri shown, when `e` is a discount field and the value lies outside 0 to 100.
bool iskontoYazilabilir(const QLineEdit* e, double deger);

// A typed discount text (a cell of "Daha Fazla İskonto"): the rate when it is a number from 0 to
// 100; otherwise kGecersizSayi or kIskontoSiniri is shown and nothing is returned.
bool iskontoMetniGecerli(const QString& metin, double& oran);

} // namespace invoices
