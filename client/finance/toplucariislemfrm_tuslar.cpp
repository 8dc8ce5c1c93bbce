// The bulk movements window's keys: Enter and Esc walk the entry line (the first side, the
// counter side or the debit/credit choice, the document number, the description, the amount that
// adds the line; a field walked into has its text selected, so what is typed replaces it), letters
// and Up/Down choose the kind, F2 and F7 open the account pickers, and the account fields show
// their hint.
#include "finance/toplucariislemfrm.h"

#include "alana_gir.h"
#include "field_binding.h"
#include "form_openers.h"
#include "kisayol.h"
#include "tarih_girisi.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace finance {
namespace {

const char* kCariIpucu = "Enter/Kodu Bul|F2/Listeden Seç|F7/Yeni Cari Kart";

bool enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

void Ttoplucariislemfrm::tarafaGit(int taraf)
{
    static const KartTuru birinci[] = {KartTuru::Cari, KartTuru::Kasa, KartTuru::Pos, KartTuru::KrediKarti,
                                       KartTuru::Banka, KartTuru::GelirGider};
    static const KartTuru karsi[] = {KartTuru::Kasa, KartTuru::Pos, KartTuru::Cari, KartTuru::GelirGider,
                                     KartTuru::KrediKarti, KartTuru::Banka};
    for (KartTuru k : taraf == 1 ? birinci : karsi) {
        Yan* y = yan(taraf, k);
        if (y->panel->isVisibleTo(this)) {
            core::alanaGir(y->odak());
            return;
        }
    }
    if (taraf == 2 && batippanel_->isVisibleTo(this))
        core::alanaGir(batip_);
}

// The letter keys, Up and Down of the kind box.
bool Ttoplucariislemfrm::turTusu(QKeyEvent* k)
{
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        turSec(topluTurAdimi(tur_, k->key() == Qt::Key_Up ? -1 : 1).kod);
        turKutusuYaz(false);
        turListesiGoster(true);
        return true;
    }
    const QString harf = k->text().toUpper();
    if (harf.size() != 1 || !harf.at(0).isLetterOrNumber())
        return false;
    if (const TopluTur* t = harfleBaslayanTur(harf)) {
        turSec(t->kod);
        turKutusuYaz(false);
    }
    return true;
}

// Enter, Esc and the F-keys of the entry fields.
bool Ttoplucariislemfrm::alanTusu(QObject* alan, QKeyEvent* k)
{
    if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
        return false;
    const bool esc = k->key() == Qt::Key_Escape, ent = enter(k);
    if (alan == d1_)
        return ent && (e1_->setFocus(), true);
    if (alan == e1_) {
        if (ent)
            tarafaGit(1);
        else if (esc)
            d1_->setFocus();
        else
            return turTusu(k);
        return true;
    }
    if (alan == turListesi_) {
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
            return false; // the list moves, the panels follow
        e1_->setFocus();
        return true;
    }
    if (Yan* y = yanAlan(alan)) {
        if (esc) {
            if (y->taraf == 1)
                e1_->setFocus();
            else
                tarafaGit(1);
        } else if (y->liste && ent) {
            if (y->taraf == 1)
                tarafaGit(2);
            else
                core::alanaGir(e2_);
        } else if (y->kod && (ent || k->key() == Qt::Key_F2)) {
            kartAra(*y, !ent);
        } else if (y->kart == KartTuru::Cari && k->key() == Qt::Key_F7) {
            if (const int id = core::caritanim_modalac(2); id > 0)
                kartSecildi(y->kod->objectName(), id);
        } else {
            return false;
        }
        return true;
    }
    if (alan == batip_ && (ent || esc)) {
        if (ent)
            core::alanaGir(e2_);
        else
            tarafaGit(1);
        return true;
    }
    const struct {
        QObject* alan;
        QWidget* ileri;
        QWidget* geri;
    } yol[] = {{e2_, e3_, nullptr}, {e3_, f1_, e2_}, {f1_, nullptr, e3_}};
    for (const auto& a : yol) {
        if (a.alan != alan || !(ent || esc))
            continue;
        if (esc && a.geri)
            core::alanaGir(a.geri);
        else if (esc)
            tarafaGit(2);
        else if (a.ileri)
            core::alanaGir(a.ileri);
        else if (!core::sayiCoz(f1_->text()))
            Q_EMIT f1_->editingFinished(); // the number field refuses the text with its message
        else
            satirEkle();
        return true;
    }
    return false;
}

bool Ttoplucariislemfrm::eventFilter(QObject* watched, QEvent* event)
{
    const Yan* y = yanAlan(watched);
    const bool cari = y && y->kart == KartTuru::Cari && y->kod;
    if (cari && event->type() == QEvent::FocusIn)
        core::kisayol_goster(kisayol_, y->kod, this, 0, QString::fromUtf8(kCariIpucu), this);
    else if (cari && (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress))
        core::kisayol_gizle(kisayol_);
    if (watched == e1_ && event->type() == QEvent::FocusIn && hareketler_->satirSayisi() == 0) {
        turListesiGoster(true);
        turKutusuYaz(false);
    } else if ((watched == e1_ || watched == turListesi_) && event->type() == QEvent::FocusOut) {
        QWidget* yeni = QApplication::focusWidget();
        if (yeni != e1_ && yeni != turListesi_) {
            turListesiGoster(false);
            turKutusuYaz(true);
        }
    }
    if (event->type() == QEvent::KeyPress && alanTusu(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return core::RecordWindow::eventFilter(watched, event);
}

} // namespace finance
