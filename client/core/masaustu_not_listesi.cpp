// The note windows and the notes file.
#include "masaustu_not_listesi.h"

#include "masaustu_notlari.h"
#include "notpencerefrm.h"

namespace core {

MasaustuNotListesi::MasaustuNotListesi(QWidget* panel, std::function<QString()> programKlasoru, QObject* parent)
    : QObject(parent), panel_(panel), programKlasoru_(std::move(programKlasoru))
{
}

// Makes a note window as a child of the desktop panel, at the given rectangle or in a cascade from
// the top left corner.
Tnotpencerefrm* MasaustuNotListesi::yeniNot(const QRect& alan)
{
    auto* n = new Tnotpencerefrm(panel_);
    if (alan.isValid()) {
        n->setGeometry(alan);
    } else {
        // Counted before the new note joins the list: with 3 notes open it goes to 112,112, and
        // with 8 open the cascade starts again at 40,40.
        const int kaydir = 24 * int(acikNotlar().size() % 8); // a new note does not hide the last one
        n->move(40 + kaydir, 40 + kaydir);
    }
    // A destroyed window leaves a null QPointer behind; those entries are dropped here.
    notlar_.removeAll(nullptr);
    notlar_ << n;
    n->show();
    n->raise();
    return n;
}

void MasaustuNotListesi::notlariYukle()
{
    if (yuklendi_)
        return;
    // Set before the file is read, so a missing file counts as loaded too.
    yuklendi_ = true;
    for (const MasaustuNotu& n : notDosyasiOku(notDosyasi(programKlasoru_())))
        yeniNot(n.alan)->satirlariYaz(n.satirlar);
}

QList<Tnotpencerefrm*> MasaustuNotListesi::acikNotlar() const
{
    QList<Tnotpencerefrm*> out;
    // isHidden() is true just for a note hidden itself, so notes still count while the main window
    // is hidden.
    for (const QPointer<Tnotpencerefrm>& n : notlar_)
        if (n && n->acik() && !n->isHidden())
            out << n;
    return out;
}

bool MasaustuNotListesi::notlariKaydet()
{
    QList<MasaustuNotu> notlar;
    for (Tnotpencerefrm* n : acikNotlar())
        notlar.append({n->geometry(), n->satirlar()});
    return notDosyasiYaz(notDosyasi(programKlasoru_()), notlar);
}

} // namespace core
