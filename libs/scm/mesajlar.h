// The message and confirmation operations behind the exports (and used by other dialogs).
// Results follow each box's own button values (see dialog_sonuclari.h).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace scm {

void mesaj_tamam(const QString& mesaj);
void mesaj_kritikdur(const QString& mesaj);
// The critical-stop box of a window that answers Esc itself (the picker): Esc closes the box as
// Enter does, so the clerk's Esc is not lost on it.
void mesaj_kritikdur_esc(const QString& mesaj);
// Self-closing boxes; they return at once and give the focus back to `arayan`.
void mesaj2_tamam(const QString& mesaj, int saniye, QWidget* arayan);
void mesaj2_kritikdur(const QString& mesaj, int saniye, QWidget* arayan);
bool onay(const QString& mesaj);
int onay_evethayiriptal(const QString& mesaj);  // -1 yes, 1 no, 0 cancel or closed
bool listeonay(const QString& mesaj, const QStringList& satirlar);

} // namespace scm
