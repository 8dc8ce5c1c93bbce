// The library's own settings, kept where the original kept them in the registry: an INI file
// through QSettings (key Software/VELT/DLL/VELT_SCM_dll, value KARARMAEFEKTI).
#pragma once

#include <QString>

namespace scm {

// Reads a value; a missing value or one of an unusable type is replaced by the default, which
// is also written back (a failing write is ignored).
QString registry_oku(const QString& ad, const QString& varsayilan);
// Writes a value as text; failures are ignored.
void registry_yaz(const QString& ad, const QString& deger);
// The dimming-effect flag: true exactly when KARARMAEFEKTI is "1" (default "1").
bool kararma_oku();

} // namespace scm
