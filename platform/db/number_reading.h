// Reading a stored value as a number, checked: the conversion Dataset::toNumber makes, but a
// text that is not a number answers false with the data layer's error instead of a silent 0.
#pragma once

#include <QString>
#include <QVariant>

namespace db {

// NULL reads 0; false with `error` ("'abc' sayı değil") and `out` 0 for a text that is not a
// number.
bool readNumber(const QVariant& v, double& out, QString* error = nullptr);

} // namespace db
