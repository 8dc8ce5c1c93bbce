// Report definition files of the window tests: lines written in the system code page with CRLF
// line ends, as the report library reads its stored files.
#pragma once

#include <QString>
#include <QStringList>

bool tanimDosyasiYaz(const QString& yol, const QStringList& satirlar);
