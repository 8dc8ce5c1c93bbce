// Small helpers shared by the dialogs: the window settings applied to a new dialog, one field
// of a delimited text, and the width of a text in the lists' font.
#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace scm {

// Translucency (levels 1..254) and, unless the taskbar flag is set, stay-on-top.
void pencere_hazirla(QWidget* pencere);
// Field n (from 1) of text split at sep; past the last field the last one, n <= 1 the first.
QString alan_al(const QString& metin, int n, QChar ayirici);
// Width in pixels of the text drawn on one line in Arial 8 pt bold.
int metin_genislik(const QString& metin);
// Centres a window of the given size on its screen (the top may be negative for tall ones).
void ekranOrtala(QWidget* pencere);

} // namespace scm
