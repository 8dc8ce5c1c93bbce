// The map window's own commands: pan, zoom, map type and their keys. Each needs the loaded page;
// before that a button shows "Haritanın yüklenmesini bekleyin" and a key does nothing.
#include "haritafrm.h"

#include "activity_log.h"
#include "map_page.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "script_statements.h"

#include <QComboBox>
#include <QKeyEvent>

namespace gps {

// Gate in front of the button commands: it returns sayfaYuklendi_, which sayfaBaglan sets, and
// shows the message itself when that is false. The caller just has to return.
bool Tharitafrm::yuklendiMi()
{
    if (!sayfaYuklendi_)
        mesaj_goster(QStringLiteral("Haritanın yüklenmesini bekleyin"));
    return sayfaYuklendi_;
}

// A refused script ends here as a log line, so the button slots built on this need no try block.
// The focus moves to the browser even when the script was refused, because that step comes after
// the catch.
void Tharitafrm::komut(const QString& betik, bool odakla)
{
    if (!yuklendiMi())
        return;
    try {
        betikCalistir(betik);
    } catch (const BetikHatasi& h) {
        gecmis_ekle(QString::fromUtf8(h.what()));
    }
    if (odakla)
        tarayiciOdakla();
}

void Tharitafrm::tarayiciOdakla()
{
    wb->setFocus();
}

// The two arguments are direction signs for x and y: up is (0, 1) and left is (1, 0), so moving
// right takes a negative x.
void Tharitafrm::btn_yukariClick() { komut(betik::kaydir(0, 1), false); }
void Tharitafrm::btn_solaClick() { komut(betik::kaydir(1, 0), true); }
void Tharitafrm::btn_asagiClick() { komut(betik::kaydir(0, -1), false); }
void Tharitafrm::btn_sagaClick() { komut(betik::kaydir(-1, 0), false); }
void Tharitafrm::btn_yaklasClick() { komut(betik::yaklas(), true); }
void Tharitafrm::btn_uzaklasClick() { komut(betik::uzaklas(), true); }

void Tharitafrm::btn_takipgitClick()
{
    if (!yuklendiMi() || takipNokta_ < 0)
        return;
    try {
        noktayaGit(takipNokta_);
    } catch (const BetikHatasi& h) {
        gecmis_ekle(QString::fromUtf8(h.what()));
    }
}

void Tharitafrm::zoomAyarla(int seviye)
{
    if (!yuklendiMi())
        return;
    // The gate is passed before this message, so a zoom level is not announced while komut would
    // still refuse the script.
    mesaj2_goster(QStringLiteral("Zoom Seviyesi : %1").arg(seviye), 1, this);
    komut(betik::zoom(seviye), true);
}

void Tharitafrm::haritaTipiSec(int tip, bool takipCubugundan)
{
    // This runs before the load check. A type chosen too early therefore stays in the selector,
    // and sayfaBaglan reads it from there when the page connects.
    if (takipCubugundan)
        cb_haritatipi->setCurrentIndex(tip);
    const QString b = betik::haritaTipi(tip);
    if (!b.isEmpty())
        komut(b, true);
}

bool Tharitafrm::tusla(int tus, Qt::KeyboardModifiers degistirici)
{
    if (!sayfaYuklendi_)
        return false;
    // Plus and minus count only from the number pad. From the main keys the result is false, and
    // eventFilter then lets the key go on to its widget.
    const bool tusTakimi = degistirici.testFlag(Qt::KeypadModifier);
    switch (tus) {
    case Qt::Key_Left: btn_solaClick(); return true;
    case Qt::Key_Right: btn_sagaClick(); return true;
    case Qt::Key_Up: btn_yukariClick(); return true;
    case Qt::Key_Down: btn_asagiClick(); return true;
    case Qt::Key_Plus:
        if (tusTakimi)
            btn_yaklasClick();
        return tusTakimi;
    case Qt::Key_Minus:
        if (tusTakimi)
            btn_uzaklasClick();
        return tusTakimi;
    default: return false;
    }
}

} // namespace gps
