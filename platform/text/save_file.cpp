// The whole-file save every replaced file goes through.
#include "save_file.h"

#include <QSaveFile>

namespace text {

bool saveFileWhole(QSaveFile& file, const QByteArray& bytes)
{
    // Left uncommitted, the new file is removed when `file` goes, and its error stays readable.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

} // namespace text
