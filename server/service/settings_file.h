// One settings file *.VELTSYS: every record line scrambled under the settings key, closed by a
// scrambled checksum line, so that a damaged or hand-edited file is refused as a whole.
#pragma once

#include "line_scramble.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace server {

struct SettingsFileContent {
    enum Status { Missing, Accepted, Refused };
    Status status = Missing;
    QStringList records; // plain record texts in file order; empty unless Accepted
};

class SettingsFileFormat {
public:
    explicit SettingsFileFormat(LineScramble scramble) : scramble_(scramble) {}

    SettingsFileContent read(const QString& path) const;

    // Writes a new file beside the old one and renames it over, so a crash never leaves a
    // half-written table. Returns false when the file could not be written.
    bool write(const QString& path, const QStringList& records) const;

private:
    LineScramble scramble_;
};

} // namespace server
