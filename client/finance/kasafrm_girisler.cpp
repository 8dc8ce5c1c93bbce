// The journal window's new entries and keys: the today-only guard, a toolbar menu item or a
// letter key starting its transaction, cheque, note, slip or invoice through the core's openers,
// and the window's own keys (search, calculator, day steps, the window list, the day field's F2
// and F5, Enter on a row).
#include "finance/kasafrm.h"

#include "finance/kasa_menuleri.h"
#include "finance/kasakisayolfrm.h"

#include "bind_scm.h"
#include "form_openers.h"
#include "formliste.h"
#include "kisayol.h"
#include "tarih_cevir.h"
#include "u_genel_bilgi.h"
#include "u_yetki.h"

#include "grid/group_view.h"

#include <QDateEdit>
#include <QKeyEvent>

namespace finance {

// Every new entry is dated with the day date: a user restricted to today may start one only
// when that is the server's today.
bool Tkasafrm::bugunMu()
{
    if (core::yetki_sadecebugun() && gun_ != core::ver_sunucutarihi()) {
        scm_mesaj_kritikdur(QString::fromUtf8("Sadece Günün Tarihine İşlem Yapabilirsiniz"));
        return false;
    }
    return true;
}

void Tkasafrm::yeniIslem(const QString& kod)
{
    if (!bugunMu())
        return;
    const int sonuc = core::cariislem_ac(kod, gun_);
    if (sonuc == 0)
        return;
    sonrasindaGit(sonuc);
    if (sonuc > 0)
        scm_mesaj2_tamam(QStringLiteral("Yeni cari hareket kaydedildi"), 1, this);
}

void Tkasafrm::menuOgesiAc(const KasaMenuOgesi& oge)
{
    if (oge.eylem == KasaEylemi::YeniIslem) {
        yeniIslem(oge.kod);
        return;
    }
    if (!bugunMu())
        return;
    int sonuc = 0;
    switch (oge.eylem) {
    case KasaEylemi::MusteriCeki: sonuc = core::cektanim2_ac(gun_); break;
    case KasaEylemi::FirmaCeki: sonuc = core::cektanim3_ac(gun_); break;
    case KasaEylemi::MusteriSenedi: sonuc = core::senettanim2_ac(gun_); break;
    case KasaEylemi::FirmaSenedi: sonuc = core::senettanim3_ac(gun_); break;
    case KasaEylemi::Fatura: core::fatura_yeniac(oge.kod, false, 0, {}, gun_); return;
    case KasaEylemi::Bordro: core::bordro_ac(oge.bordroTuru, gun_); return;
    default: return;
    }
    if (sonuc > 0)
        sonrasindaGit(sonuc);
}

void Tkasafrm::harfTusu(QChar harf)
{
    const QString kod = kasakisayolfrm().kodSec(QString(harf.toUpper()));
    if (kod.isEmpty())
        return;
    const KasaEylemi eylem = kodunEylemi(kod);
    if (eylem == KasaEylemi::YeniIslem) {
        yeniIslem(kod);
        listeYukle();
        return;
    }
    menuOgesiAc(KasaMenuOgesi{QString(), kod, eylem, 0});
    if (eylem != KasaEylemi::Fatura)
        listeYukle();
}

// The window sees its keys before its controls: the letter keys open the chooser, the rest are
// the window's own keys.
bool Tkasafrm::tusIsle(QKeyEvent* k)
{
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    const int t = k->key();
    if (m == Qt::ControlModifier && t == Qt::Key_F) {
        ara();
        return true;
    }
    if (t == Qt::Key_F3) {
        sonrakiBul(m != Qt::ShiftModifier);
        return true;
    }
    if (m == Qt::ControlModifier) {
        switch (t) {
        case Qt::Key_Tab: core::formliste_sec(); return true;
        case Qt::Key_H: core::hesapmakinesi_ac(false, nullptr); return true;
        case Qt::Key_Right: gunDegistir(1); return true;
        case Qt::Key_Left: gunDegistir(-1); return true;
        default: break;
        }
    }
    static const QString harfler = QStringLiteral("BCFGKMNPQTZ");
    if (t >= Qt::Key_A && t <= Qt::Key_Z && harfler.contains(QChar(t))) {
        harfTusu(QChar(t));
        return true;
    }
    return false;
}

bool Tkasafrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == gunEdit) {
        if (olay->type() == QEvent::FocusIn)
            core::kisayol_goster(ipucu_, gunEdit, this, 0, QStringLiteral("F2/Tarih Seç|F5/Yenile"), this);
        else if (olay->type() == QEvent::FocusOut)
            core::kisayol_gizle(ipucu_);
        else if (olay->type() == QEvent::KeyPress) {
            core::kisayol_gizle(ipucu_);
            const int t = static_cast<QKeyEvent*>(olay)->key();
            if (t == Qt::Key_F2) {
                tarihSec();
                return true;
            }
            if (t == Qt::Key_F5) {
                listeYukle();
                return true;
            }
        }
    }
    if (olay->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(nesne);
        if (w && w->window() == this) {
            auto* k = static_cast<QKeyEvent*>(olay);
            if (w == gorunum && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                satirAc();
                return true;
            }
            if (tusIsle(k))
                return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace finance
