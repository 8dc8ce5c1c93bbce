// A page's save checks first that what it edits is still what it read from the service: two
// windows (or two managers) editing the same card or list would otherwise each overwrite the
// other's change without a word, the service keeping no version of its records.
#pragma once

#include <QString>

namespace manager {

// The service's answer to `readCommand` compared with `asRead`, the answer the page was filled
// from. Unchanged, or a record no longer there ("X1"): true. Changed: asks `question` and
// answers whether to save over it. A channel failure is shown and answers false.
bool mayOverwrite(const QString& readCommand, const QString& asRead, const QString& question);

// The questions of a card and of a whole list changed since they were read.
QString cardChangedQuestion(const QString& noun);
QString listChangedQuestion();

} // namespace manager
