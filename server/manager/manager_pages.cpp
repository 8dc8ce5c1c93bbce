// Card and list windows are made per opening; the TCP run panel is one window.
#include "manager_pages.h"

#include "eklentifrm.h"
#include "erisimyetkifrm.h"
#include "firmatanimfrm.h"
#include "kullanicigruptanimfrm.h"
#include "kullanicitanimfrm.h"
#include "modulyetkifrm.h"
#include "serverfrm.h"
#include "smtanimfrm.h"
#include "tcpyonetimfrm.h"

namespace manager {

void registerManagerPages()
{
    registerPage(1, [] { (new Tfirmatanimfrm)->yeniKartAc(); });
    registerPage(2, [] { (new Tkullanicitanimfrm)->yeniKartAc(); });
    registerPage(3, [] { (new Terisimyetkifrm)->listeAc(); });
    registerPage(5, [] { Tsmtanimfrm::ac(); });
    registerPage(6, [] { Ttcpyonetimfrm::ac(); });
    registerPage(7, [] { modulyetki_ac(); });
    registerPage(8, [] { kullanicigrup_ac(); });
    registerPage(9, [] { eklenti_ac(); });
}

} // namespace manager
