// The print of a saved customer promissory note on its pre-printed form: seventeen labels whose
// place, visibility and fixed texts come from DATA/SenetDizayn.velttablo, filled from the note
// card, its entry transaction and the customer's account, on an A4 landscape page in the preview.
#pragma once

#include "sayfa_baskisi.h"

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;
namespace db { class Connection; }

namespace finance {

struct SenetEtiketi {
    bool gorunur = false;
    int x = -1000, y = 0; // on the band, in the page's units
    QString metin;
};
using SenetDizayni = QHash<QString, SenetEtiketi>;

// The seventeen keys: the data labels first, then the fixed texts EVRAKNO, METIN1..METIN3.
const QStringList& senetAnahtarlari();

// The design file of the program's folder.
QString senetDizaynDosyasi();
// Every label hidden and empty, then the file's lines "KEY=flag,left,top,caption" applied
// (read as data, Windows-1254; a later line wins, other keys are ignored). No file: all hidden.
SenetDizayni senetDizaynYukle(const QString& dosya);
// Fills the data labels of note `senetId`; false (the labels untouched) when the note or its
// account is not found, which the print refuses.
bool senetDoldur(db::Connection& baglanti, qint64 senetId, SenetDizayni& dizayn);
// The visible labels on the landscape page, the band beginning 38 units from the top and left.
core::Sayfa senetSayfasi(const SenetDizayni& dizayn);
// "Yazdır" of the note window: an unsaved note, or one no longer found with its account, gives
// "Senet Kaydedilmedi ya da Bulunamıyor"; a missing design file, or one that shows no label,
// previews nothing and says so.
void senetYazdir(qint64 senetId, QWidget* sahip);

} // namespace finance
