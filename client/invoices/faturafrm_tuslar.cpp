// The document window's own keys, seen before the focused field's: one table of key, exact
// modifiers, condition and action; the widening of the line table (F11), the barcode mode (F9),
// the calculator (Ctrl+H) and the document number entry (Ctrl+F).
#include "invoices/faturafrm.h"

#include "invoices/iskonto_alani.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "formlar.h"
#include "kisayol.h"
#include "textgirteklifrm.h"
#include "u_genel_bilgi.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

bool Tfaturafrm::FormKeyDown(QKeyEvent* e)
{
    // Lambdas of a member share its access, so the table reaches the window's private state.
    using Kosul = bool (*)(Tfaturafrm&);
    using Eylem = void (*)(Tfaturafrm&);
    struct Tus {
        int tus;
        Qt::KeyboardModifiers degistirici;
        Kosul kosul; // null: always
        Eylem eylem;
    };
    static const Kosul acik = [](Tfaturafrm& f) { return !f.gpanel3->isHidden(); }; // a document is open
    static const Tus tuslar[] = {
        {Qt::Key_Tab, Qt::ControlModifier, nullptr, [](Tfaturafrm& f) { f.sec(); }},
        {Qt::Key_H, Qt::ControlModifier, nullptr, [](Tfaturafrm& f) { f.hesapMakinesiAc(); }},
        {Qt::Key_Right, Qt::ControlModifier, nullptr, [](Tfaturafrm& f) { f.adimTusu(true); }},
        {Qt::Key_Left, Qt::ControlModifier, nullptr, [](Tfaturafrm& f) { f.adimTusu(false); }},
        {Qt::Key_F4, Qt::NoModifier, nullptr, [](Tfaturafrm& f) { f.close(); }},
        {Qt::Key_F5, Qt::ControlModifier,
         [](Tfaturafrm& f) { return acik(f) && f.faturalastirEylemi->isVisible(); },
         [](Tfaturafrm& f) { f.faturalastirEylemi->trigger(); }},
        {Qt::Key_F12, Qt::NoModifier, acik, [](Tfaturafrm& f) { f.f12Click(); }},
        {Qt::Key_F11, Qt::NoModifier, acik, [](Tfaturafrm& f) { f.blabel4Click(); }},
        {Qt::Key_F5, Qt::NoModifier, acik, [](Tfaturafrm& f) { f.kaydetTusu(); }},
        {Qt::Key_F8, Qt::NoModifier, acik, [](Tfaturafrm& f) { f.yeniTusu(); }},
        {Qt::Key_P, Qt::ControlModifier, [](Tfaturafrm& f) { return acik(f) && f.yazdirEylemi->isVisible(); },
         [](Tfaturafrm& f) { f.yazdirEylemi->trigger(); }},
        {Qt::Key_F9, Qt::NoModifier, acik, [](Tfaturafrm& f) { f.blabel3Click(); }},
        {Qt::Key_D, Qt::ControlModifier, [](Tfaturafrm& f) { return acik(f) && f.depoSatiri_; },
         [](Tfaturafrm& f) { f.dedit1ButtonClick(); }},
        {Qt::Key_F, Qt::ControlModifier, acik, [](Tfaturafrm& f) { f.evrakNumarasiSor(); }},
    };
    // Exact modifiers: F5 with Ctrl held is not F5. The keypad flag is no modifier of its own.
    const Qt::KeyboardModifiers degistirici = e->modifiers() & ~Qt::KeypadModifier;
    for (const Tus& t : tuslar) {
        if (t.tus != e->key() || t.degistirici != degistirici)
            continue;
        if (t.kosul && !t.kosul(*this))
            return true; // the window's key: with its condition unmet it does nothing
        t.eylem(*this);
        return true;
    }
    return false;
}

void Tfaturafrm::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyDown(event)) {
        event->accept();
        return;
    }
    // Every key of the base is in the table above: past it, a key is the widget's own.
    event->ignore();
    QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void Tfaturafrm::hesapMakinesiAc()
{
    QWidget* odak = QApplication::focusWidget();
    const QList<QLineEdit*> stok{r4, r5, r6, r7, r8, r9, r10};
    const QList<QLineEdit*> gelirGider{g4, g5, g6, g7, g8, g9, g10};
    auto* alan = qobject_cast<QLineEdit*>(odak);
    const bool stokAlani = stok.contains(alan), gelirGiderAlani = gelirGider.contains(alan);
    const bool iskonto = alan == i1 || alan == i2;
    if (!alan || alan->isReadOnly() || !(stokAlani || gelirGiderAlani || iskonto)) {
        core::hesapmakinesi_ac(false, nullptr); // a free calculator
        return;
    }
    // The field's own decimals both ways: a price keeps its four places. A discount out of 0 to
    // 100 is refused as a typed one is.
    const double sonuc = scm_hesapmakinesi(1, core::sayiAlaniDegeri(alan));
    if (!core::sayiAlaniAlir(alan, sonuc))
        return;
    core::sayiAlaniYaz(alan, sonuc);
    alan->selectAll();
    degisti();
    if (iskonto)
        toplamlariYenile();
    else if (alan == r10 || alan == g10)
        fiyatHesapla(gelirGiderAlani);
    else
        tutarHesapla(gelirGiderAlani);
}

bool Tfaturafrm::evrakNumarasiSor()
{
    core::Ttextgirteklifrm& giris = core::textgirteklifrm();
    if (!giris.metinSor(s("Evrak Numarası"), f1->text()))
        return false;
    const QString no = giris.Edit1->text();
    if (no.size() > f1->maxLength()) {
        // Cut to the field it would be another number than the one typed.
        scm_mesaj_kritikdur(core::uzunlukMetni(s("Fat.No"), f1->maxLength(), no.size()));
        return false;
    }
    f1->setText(no);
    degisti();
    return true;
}

void Tfaturafrm::blabel4Click()
{
    if (!panelfaturaorta->isHidden() && !gpanel1->isHidden()) {
        core::kisayol_gizle(baslikIpucu_);
        panelfaturaorta->hide();
        (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
    } else {
        panelfaturaorta->show();
    }
}

void Tfaturafrm::gpanel1Enter() { panelfaturaorta->show(); }

void Tfaturafrm::f12Click()
{
    gpanel1Enter();
    blabel2Click();
}

void Tfaturafrm::blabel3Click()
{
    barkodModu = !barkodModu;
    if (!barkodModu) {
        scm_mesaj2_tamam(s("Barkod Modu Kapalı"), 2, this);
    } else {
        scm_mesaj2_tamam(s("Barkod Modu"), 2, this);
        kalemAlanlariniBirak();
    }
    barkodlabel->setVisible(barkodModu);
}

void Tfaturafrm::Timer1Timer() { barkodlabel->setVisible(barkodModu && barkodlabel->isHidden()); }

void Tfaturafrm::kilittimerTimer()
{
    if (kilitliKayit && kilitliGorunum)
        kilitimage->show();
    else if (kilitliGorunum)
        kilitimage->setHidden(!kilitimage->isHidden()); // a lock the next save will store
    else
        kilitimage->hide();
}

void Tfaturafrm::kilitResmiYenile() { kilitimage->setVisible(kilitliGorunum); }

void Tfaturafrm::kilitDurumuGoster()
{
    kilitbutonpanel->setText(kilitliGorunum ? s("Kilitli") : s("Kilitsiz"));
    kilitResmiYenile();
}

} // namespace invoices
