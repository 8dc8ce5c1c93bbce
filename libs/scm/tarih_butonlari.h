// The four quick buttons beside a date edit: first and last day of this year and month.
// They use the computer's current date.
#pragma once

class QHBoxLayout;
class QWidget;

namespace scm {

class TarihEdit;

QHBoxLayout* tarihButonlari(TarihEdit* edit, QWidget* ust);

} // namespace scm
