// The step of a window's Enter/Esc walk into a field: the field takes the focus with its text
// selected, so what the clerk types replaces it (the amount's "0,00", a code walked back into);
// a number box (a price of the stock card) likewise, a date keeps its own section choice.
#pragma once

class QWidget;

namespace core {

void alanaGir(QWidget* alan);

} // namespace core
