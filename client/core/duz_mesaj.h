// The client's plain message box: one text and an OK button, with the program's name as its
// caption. Reported to the dialog seam as kind "mesaj" so that a test reads it.
#pragma once

class QString;

void duz_mesaj(const QString& metin);
