// The work area's file dialogs, asked through the dialog seam so a test answers them: kind
// "dosyakaydet" or "dosyaac", the caption, the proposed file as text and the filter as detail; a
// scripted answer gives the file in its value (result 0: cancelled).
#pragma once

#include <QString>

class QWidget;

namespace fiyatyonetim {

// `suzgec` in the system's form "Name|*.a;*.b". The save dialog adds `uzanti` when no suffix was
// typed. Empty when cancelled.
QString dosyaSor(QWidget* sahip, bool kaydet, const QString& klasor, const QString& onerilen, const QString& suzgec,
                 const QString& uzanti = {});

} // namespace fiyatyonetim
