// The keys of the document window's line editor: the grid's Delete, Backspace and Up, Ctrl+Up/
// Down in the price, the code field's look-ups and pickers (F2, F3, F7, Shift+F2, the Ctrl key),
// F6 between the stock and the income/expense area, the F2 helpers of the fields and the commit keys.
#include "invoices/faturafrm.h"

#include "invoices/invoice_store.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"
#include "form_openers.h"
#include "formlar.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
double deger(const QLineEdit* e) { return core::sayiAlaniDegeri(e); }

} // namespace

// A card picked for the editor (0 or less: cancelled) into the stock area, or the deposit area
// going in the document's direction.
void Tfaturafrm::kartiAlanaAl(qint64 id, int alan)
{
    if (id <= 0 || !stokKartiniYukle(id))
        return;
    kalemAlaniSec(alan);
    if (alan == 2)
        rdep->setCurrentIndex(0);
    r3->setFocus();
}

// F6 between the stock and the income/expense area, in the kinds that have both.
void Tfaturafrm::kalemAlaniDegistir(bool gelirGider)
{
    if (evrakTipi != QLatin1String("F1") && evrakTipi != QLatin1String("F2") && evrakTipi != QLatin1String("FB"))
        return;
    kalemAlanlariniBirak();
    kalemAlaniSec(gelirGider ? 1 : 0);
    scm_mesaj2_tamam(gelirGider ? s("Gelir/Gider/Hizmet Kartı Seçiliyor") : s("Stok Kartı Seçiliyor"), 1, this);
    (gelirGider ? g1 : r1)->setFocus();
}

bool Tfaturafrm::editorTusu(QObject* alan, QKeyEvent* e)
{
    const bool duz = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (alan == DBGrid2) {
        if (!duz)
            return false;
        switch (e->key()) {
        case Qt::Key_Delete: satirisilClick(); return true;
        case Qt::Key_Backspace: kdatClick(); return true;
        case Qt::Key_Up:
            if (DBGrid2->currentIndex().row() > 0)
                return false;
            (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
            return true;
        default: return false;
        }
    }
    // A key in a field with a hint first hides the hint.
    if (alan == r1 || alan == r7 || alan == r8 || alan == r9 || alan == r10 || alan == g1)
        if (QWidget* p = ipucuPaneli())
            p->hide();
    if (alan == r9 && e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        // Exactly Ctrl: the price raised or lowered by the VAT rate.
        const double kat = 1 + deger(r4) / 100;
        core::sayiAlaniYaz(r9, yuvarla(e->key() == Qt::Key_Up ? deger(r9) * kat : deger(r9) / kat, -4));
        tutarHesapla(false);
        return true;
    }
    if (alan == r1 && e->key() == Qt::Key_Control && !topluFatura && !r1->text().trimmed().isEmpty()) {
        // The Ctrl key alone with a typed code: the look-up as with Enter.
        kodCoz();
        return true;
    }
    if (alan == r1 && e->key() == Qt::Key_F2 && e->modifiers() == Qt::ShiftModifier) {
        // Exactly Shift: a package of cards.
        if (topluFatura)
            scm_mesaj2_kritikdur(s("Birleştirilmiş İrsaliye Faturalarında stok kartı ekleme ve değiştirme işlemleri "
                                   "yapamazsınız"),
                                 2, this);
        else
            paketEkle();
        return true;
    }
    if (!duz)
        return false;
    if (alan == r7 && e->key() == Qt::Key_F2) {
        r7FazlaIskonto();
        return true;
    }
    if (alan == r8 && topluFatura && e->text().size() == 1 && e->text().at(0).isDigit()) {
        // The waybills' quantities stay: only price, line discounts and VAT may change.
        scm_mesaj2_tamam(s("Birleştirilmiş İrsaliye Faturalarında Sadece Fiyat, Kalem İskonto ve KDV alanlarında "
                           "düzeltme yapabilirsiniz."),
                         2, this);
        return true;
    }
    if (alan == r8 && e->key() == Qt::Key_F2) {
        if (editor_.stokId > 0)
            sec_stokdepodagilimi(editor_.stokId); // for information
        return true;
    }
    if (alan == r9 && (e->key() == Qt::Key_F2 || e->key() == Qt::Key_F3)) {
        fiyatSec(e->key() == Qt::Key_F2);
        return true;
    }
    if (alan == r1) {
        if (topluFatura) {
            const bool stokTusu = enter || e->key() == Qt::Key_F2 || e->key() == Qt::Key_F3;
            if (e->key() == Qt::Key_F6 || stokTusu) {
                scm_mesaj2_kritikdur(e->key() == Qt::Key_F6
                                         ? s("Birleştirilmiş İrsaliye Faturalarında gelir/gider/hizmet kalemi kullanamazsınız")
                                         : s("Birleştirilmiş İrsaliye Faturalarında stok kartı ekleme ve değiştirme işlemleri "
                                             "yapamazsınız"),
                                     2, this);
                return true;
            }
        }
        switch (e->key()) {
        case Qt::Key_F3: kartiAlanaAl(sec_stok2(r1->text(), false), 2); return true; // the deposit card
        case Qt::Key_F7: kartiAlanaAl(core::stoktanim_modalac(), 0); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: kodCoz(); return true;
        case Qt::Key_F2: kartiAlanaAl(sec_stokdepomiktarli(r1->text(), false, depoId), 0); return true;
        case Qt::Key_Escape: i2->setFocus(); return true;
        case Qt::Key_Down:
            if (!barkodModu)
                DBGrid2->setFocus();
            return true;
        case Qt::Key_F6: kalemAlaniDegistir(true); return true;
        default: return false;
        }
    }
    if (alan == g1)
        return gelirGiderTusu(e);
    if ((alan == r4 || alan == g4) && e->key() == Qt::Key_F6) {
        kdvTutarindanOran(alan == g4);
        return true;
    }
    // A mistyped amount is refused before the commit, which would take the last valid one.
    if (alan == r10 && (enter || e->key() == Qt::Key_F2)) {
        if (core::sayiAlaniGirisiniAl(r10))
            stokKalemiKaydet(e->key() == Qt::Key_F2);
        return true;
    }
    if (alan == g10 && enter) {
        if (core::sayiAlaniGirisiniAl(g10))
            gelirGiderKalemiKaydet();
        return true;
    }
    return false;
}

bool Tfaturafrm::gelirGiderTusu(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F6: kalemAlaniDegistir(false); return true;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter: gelirGiderSec(e->key() != Qt::Key_F2); return true;
    case Qt::Key_F3: {
        // A stock card used without a stock movement.
        const qint64 id = sec_stok(g1->text(), false);
        db::Dataset d;
        if (id <= 0 ||
            !store_->connection().query(s("SELECT STOKKOD,STOKISIM,BIRIM,KDVYUZDE,ISKONTO1,ISKONTO2,ISKONTO3 FROM stoktanim "
                                          "WHERE ID=?"),
                                        d, {id}) ||
            d.isEmpty())
            return true;
        db::Dataset ch;
        store_->connection().query(s("SELECT ISKONTO1VAR,ISKONTO2VAR,ISKONTO3VAR FROM chtanim WHERE ID=?"), ch, {cariId});
        const auto var = [&](const char* k) { return !ch.isEmpty() && ch.boolean(QLatin1String(k)); };
        editor_.gelirGiderId = 0;
        editor_.stokId = id;
        g1->setText(d.text(s("STOKKOD")));
        g2->setText(d.text(s("STOKISIM")));
        g3->setText(d.text(s("BIRIM")));
        core::sayiAlaniYaz(g4, d.number(s("KDVYUZDE")));
        core::sayiAlaniYaz(g9, 0);
        core::sayiAlaniYaz(g5, var("ISKONTO1VAR") ? d.number(s("ISKONTO1")) : 0);
        core::sayiAlaniYaz(g6, var("ISKONTO2VAR") ? d.number(s("ISKONTO2")) : 0);
        core::sayiAlaniYaz(g7, var("ISKONTO3VAR") ? d.number(s("ISKONTO3")) : 0);
        g3->setFocus();
        return true;
    }
    case Qt::Key_Down: DBGrid2->setFocus(); return true;
    case Qt::Key_Escape: i2->setFocus(); return true;
    default: return false;
    }
}

} // namespace invoices
