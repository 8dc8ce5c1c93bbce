// The main window's side of the extension host: the values and callbacks every plug-in gets,
// the "Eklentiler" menu and the extension manager.
#include "mdiform.h"

#include "client_context.h"
#include "eklenti_host.h"
#include "eklentiyoneticisifrm.h"
#include "formliste.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

namespace core {

// Ties the window to its extension host: a callback gathers the values an extension receives, the
// menu is rebuilt from what the host has loaded, and one manager window is kept. The menu holds no
// extension data itself; a click is turned back into a position for the host, so both must list
// the extensions in the same order.
void Tmdiform::eklentiHostunuKur()
{
    // The values are gathered when this is called, not when it is set, so a call after a change of
    // user reads the login of that moment. The inner callbacks hold `this` and must not outlive
    // the window.
    eklentiHost_->degerler = [this] {
        EklentiDegerleri d;
        d.pencere = this;
        d.baglanti = &context_.data.FirmaConnection;
        d.firmaIsim = context_.login().firmaIsim();
        d.kullanici = context_.login().kullanici();
        d.parola = eklenti_parolasi(programKlasoru + QStringLiteral("VELTEntegre.ini"));
        d.formEkle = [this](QWidget* form) { formListe_->ekle(form); };
        d.formKaldir = [this](QWidget* form) { formListe_->kaldir(form); };
        d.formGetir = [this] { formListe_->sec(); };
        d.modulYetki = [this](const QString& modul, const QString& anahtar) { return modulYetkiVer(modul, anahtar); };
        d.islemAc = [this](int tur, const QString& anahtar, const std::function<void()>& yenile) {
            islemAc(tur, anahtar, yenile);
        };
        return d;
    };
}

QString Tmdiform::modulYetkiVer(const QString& modul, const QString& anahtar) const
{
    return context_.login().modulYetki(modul, anahtar);
}

void Tmdiform::eklentiMenusuOlustur()
{
    eklentilerMenusu->clear();
    eklentiHost_->klasor = programKlasoru + QStringLiteral("Eklentiler");
    eklentiHost_->eklenti_yukle();
    if (eklentiHost_->sayi() == 0) {
        eklentilerMenusu->addAction(QStringLiteral("<Kütüphanede Hiçbir VELTEntegre Eklentisi Bulunamadı>"))->setEnabled(false);
    } else {
        const QIcon resim = style()->standardIcon(QStyle::SP_FileIcon);
        for (const Eklenti& e : eklentiHost_->eklentiler()) {
            QAction* oge = eklentilerMenusu->addAction(resim, e.isim + QStringLiteral(" (") + e.surum + u')');
            connect(oge, &QAction::triggered, this, [this, oge] { eklentiMenuTikla(oge); });
        }
    }
    // Whatever is added here must stay below the extensions: with three loaded they hold positions
    // 0 to 2, the separator 3 and the manager 4.
    eklentilerMenusu->addSeparator();
    QAction* yonetici = eklentilerMenusu->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                                    QStringLiteral("Eklenti Yöneticisi"));
    connect(yonetici, &QAction::triggered, this, &Tmdiform::eklentiYoneticisiAc);
}

// The extension items come first, so an item's place in the menu is its extension's index.
void Tmdiform::eklentiMenuTikla(QAction* oge)
{
    eklentiHost_->eklenti_calistir(int(eklentilerMenusu->actions().indexOf(oge)), 0);
}

void Tmdiform::eklentiYoneticisiAc()
{
    // The QPointer turns null once the manager is destroyed, so a new one is made only then; a
    // minimised one is restored.
    if (eklentiYoneticisi_) {
        eklentiYoneticisi_->showNormal();
        eklentiYoneticisi_->raise();
        return;
    }
    auto* yonetici = new Teklentiyoneticisifrm(*eklentiHost_);
    eklentiYoneticisi_ = yonetici;
    yonetici->goster();
}

} // namespace core
