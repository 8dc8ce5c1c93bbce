// After a saved edit the panel fetches both lists again; a failure then keeps the window.
#include "tcpyonetimfrm.h"

#include "library_wrappers.h"
#include "serverfrm.h"
#include "tcpayarfrm.h"

#include <QPushButton>

namespace manager {

// Sets up the shared extension panel for TCP servers by handing the base class the list, module,
// start and stop commands together with the wording of each error code. The step added here is the
// edit button, which runs the editor and, once it reports a saved change, fetches the lists again
// and rebuilds the rows. The panel is a single window that outlives its close, so later calls find
// the same object.
Ttcpyonetimfrm::Ttcpyonetimfrm(QWidget* parent)
    : ExtensionPanel({"tcpyonetimfrm", QStringLiteral("TCP Sunucuları"), QStringLiteral("TCPSERVERLISTESIVER"),
                      QStringLiteral("TCPMODULLISTESIVER"), QStringLiteral("TCPSERVERSTART"), QStringLiteral("TCPSERVERSTOP"),
                      QStringLiteral("[ Hiçbir TCP Sunucu Modülü Çalıştırılmıyor ]"),
                      QStringLiteral("Yüklü %1 TCP Sunucu Eklentisi Var. TCP Sunucu eklentileri için VELT ile irtibata geçin"),
                      QStringLiteral("Hiçbir TCP Sunucu Eklentisi bulunamadı. TCP Sunucu Eklentileri için VELT ile irtibata geçin"),
                      QStringLiteral("TCP Sunucularını Düzenle"), 6, 8, 9,
                      {{QStringLiteral("ERR"), QStringLiteral("Bilinmeyen TCP Sunucu Hatası")},
                       {QStringLiteral("DLLERR"), QStringLiteral("TCP Sunucu Modül Kütüphane Hatası")},
                       {QStringLiteral("PORTERR"), QStringLiteral("TCP Sunucu Port Hatası")},
                       {QStringLiteral("DBERR"), QStringLiteral("TCP Sunucu Veritabanı Bağlantı Hatası")}},
                      {{QStringLiteral("ERR"), QStringLiteral("Bilinmeyen TCP Sunucu Hatası")}}, false},
                     parent)
{
    // The object has to survive a close, because ac() shows the existing panel again with the rows
    // it had.
    setAttribute(Qt::WA_DeleteOnClose, false); // closing hides it
    connect(btn_duzenle, &QPushButton::clicked, this, &Ttcpyonetimfrm::duzenleClick);
}

Ttcpyonetimfrm* Ttcpyonetimfrm::current() { return openPanel<Ttcpyonetimfrm>(); }

Ttcpyonetimfrm* Ttcpyonetimfrm::ac() { return showOrLoad(current()); }

void Ttcpyonetimfrm::duzenleClick()
{
    // When the editor returns false the rows stay as they are and nothing is asked of the service.
    if (!tcpayar_ac(this))
        return;
    // The rows are set from an empty list before the fetch and from serverList only after it
    // succeeded, so rows from before the edit are not passed off as the new state.
    satirlariKur(QString());
    setEnabled(false);
    bekleme_goster2(QStringLiteral("Alınıyor"));
    if (!fetch())
        return;
    satirlariKur(serverList);
    showInFront(this);
    bekleme_kapat();
    setEnabled(true);
    mesaj2_tamam(QStringLiteral("TCP Servis listesi Güncellendi"), 2, this);
}

} // namespace manager
