// A file replaced whole: its new bytes take the old file's place only once all of them are on disk.
#pragma once

#include <QByteArray>

class QSaveFile;

namespace text {

// Writes `bytes` into `file`, opened for writing, and commits it. The flush is checked first:
// QSaveFile's commit takes the new file in even when its last buffered bytes could not be
// written (the disk full), which left the file cut or empty while the save said done. On
// false the old file stands as it was and `file.errorString()` says why.
bool saveFileWhole(QSaveFile& file, const QByteArray& bytes);

} // namespace text
