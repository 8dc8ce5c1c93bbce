// Tsqlraporfrm drill-down: option applicability and menu items, the row action, the option
// detail window, extra buttons, sub-reports, the host's record window and criteria change.
#include "sqlraporfrm.h"

#include "rapor_acici.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "scm_baglari.h"
#include "secenek_kurallari.h"
#include "sqlrapordetayfrm.h"
#include "tablo_islemleri.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace rpr {

// Turns the grid's current row into actions: which options apply to it, which window a choice
// opens, and how the report runs again with new criteria. gecerliSatir supplies the row to the
// rule checks, the option windows, the sub-reports and the host's record window. Choices share one
// numbering, 0 to 4 for the fixed options and 5 upwards for the extra ones. A criteria change
// first takes the definition texts back from okunanTanim_, then writes the new values into them
// and reopens the queries.
const db::Dialect& Tsqlraporfrm::lehce() const { return baglantiLehcesi(baglanti_); }

// Built afresh from the grid's current source row at each call, so a result kept across a row
// change no longer describes the cursor.
GecerliSatir Tsqlraporfrm::gecerliSatir() const
{
    return gridSatiri(anaModel_, DBGrid1->currentSourceRow(), anaVeri_.recordCount() > 0);
}

bool Tsqlraporfrm::secenekGecerliMi(int n) const
{
    // There is no range check here: n must be a fixed option number, 0 to 4, as in the loop of
    // xDBGrid1ColEnter.
    const Secenek& s = tanim_.secenekler[n];
    return s.aktif && secenekKuraliSaglar(s.kural, gecerliSatir());
}

bool Tsqlraporfrm::ekSecenekGecerliMi(int i) const
{
    // value() gives an empty entry for an index outside the list, where operator[] would need a
    // valid one.
    return ekSecenekKurallariSaglar(tanim_.ekSecenekler.value(i), gecerliSatir());
}

QString Tsqlraporfrm::ekSecenekAciklamasi(int i) const
{
    return ekSecenekDegeri(tanim_.ekSecenekler.value(i), QStringLiteral("ACIKLAMA"));
}

int Tsqlraporfrm::ekSecenekIslemNo(int i) const { return rpr::ekSecenekIslemNo(tanim_.ekSecenekler.value(i)); }

// Only the applicable option items show; the first visible one is the default item.
void Tsqlraporfrm::xDBGrid1ColEnter()
{
    // Cleared first, so a row to which no option applies is left without the default of the
    // previous row.
    PopupMenu2->setDefaultAction(nullptr);
    for (int n = 0; n < 5; ++n)
        secenek[n]->setVisible(secenekGecerliMi(n));
    for (QAction* a : secenek) {
        if (a->isVisible()) {
            PopupMenu2->setDefaultAction(a);
            break;
        }
    }
}

void Tsqlraporfrm::detaySec()
{
    // One number covers both lists: negative means nothing to open, 0 to 4 a fixed option, and 7
    // means ekSecenekler[2]. An extra option with an ISLEMNO key opens a record; without it, a
    // sub-report.
    const int secim = satirSecimi(tanim_.secenekler, tanim_.ekSecenekler, gecerliSatir());
    if (secim < 0)
        return;
    if (secim < 5)
        secenekAc(secim);
    else if (ekSecenekAnahtariVar(tanim_.ekSecenekler[secim - 5], QStringLiteral("ISLEMNO")))
        kayitAc(secim - 5);
    else
        altRaporAc(secim - 5);
}

std::unique_ptr<Tsqlrapordetayfrm> Tsqlraporfrm::secenekPenceresi(int n, QString* hata)
{
    return secenekDetayi(this, baglanti_, tanim_.secenekler[n], gecerliSatir(), lehce(), hata);
}

void Tsqlraporfrm::secenekAc(int n)
{
    if (anaVeri_.recordCount() == 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"), 2, this);
        return;
    }
    QString hata;
    std::unique_ptr<Tsqlrapordetayfrm> pencere = secenekPenceresi(n, &hata);
    // A null window means failure, and hata then carries the text for the message. Otherwise the
    // window belongs to this call and is destroyed when it returns.
    if (!pencere) {
        scm_mesaj_kritikdur(QStringLiteral("Alt Listede Sorgu Hatası! (") + hata + QLatin1Char(')'));
        return;
    }
    pencere->goster();
    activateWindow();
    DBGrid1->setFocus();
}

void Tsqlraporfrm::ekButonSecenegi(int n)
{
    // Buttons count from 0 and the lookup from 1, so button 0 asks for the options linked to 1.
    const QList<int> bagli = ekSecenekBul(tanim_.ekSecenekler, n + 1);
    QStringList basliklar;
    for (int i : bagli)
        basliklar << ekSecenekAciklamasi(i);
    // No linked option leaves -1 and opens nothing; a single one is opened without asking; with
    // several the user picks, and an answer outside the list opens nothing.
    int secilen = bagli.isEmpty() ? -1 : 0;
    if (bagli.size() > 1)
        secilen = scm_teklisecim(basliklar, 0);
    if (secilen >= 0 && secilen < bagli.size())
        altRaporAc(bagli[secilen]);
}

void Tsqlraporfrm::altRaporAc(int i)
{
    // The braces fill the members by position: the row, the definition's parameters, then the
    // preset parameters.
    AltRaporKaynaklari kaynak{gecerliSatir(), parametreler_.tanimParametreleri(), parametreler_.onAyarParametreleri()};
    altRaporuAc(tanim_.ekSecenekler.value(i), kaynak, dosya_, lehce(), this);
}

namespace {

// The refresh the host calls after saving is bound to a number, not to the window's memory:
// the number finds the window while it lives and nothing once it is gone.
QHash<quintptr, QPointer<Tsqlraporfrm>>& yenilenecekler()
{
    static QHash<quintptr, QPointer<Tsqlraporfrm>> pencereler;
    return pencereler;
}

void pencereyiYenile(void* baglam)
{
    // An unknown number yields a null QPointer, the same as a destroyed window, so a late call
    // ends quietly.
    const QPointer<Tsqlraporfrm> pencere = yenilenecekler().value(reinterpret_cast<quintptr>(baglam));
    if (pencere)
        pencere->raporuYenile();
}

void* yenilemeBaglami(Tsqlraporfrm* pencere)
{
    // Numbers only count up from 1, so an old number does not come to mean a newer window. A
    // window already registered gets its number back; entries of destroyed windows met on the way
    // are erased, and erase() itself supplies the next iterator.
    static quintptr sonNo = 0;
    for (auto it = yenilenecekler().begin(); it != yenilenecekler().end();) {
        if (!it.value())
            it = yenilenecekler().erase(it);
        else if (it.value() == pencere)
            return reinterpret_cast<void*>(it.key());
        else
            ++it;
    }
    yenilenecekler().insert(++sonNo, pencere);
    return reinterpret_cast<void*>(sonNo);
}

} // namespace

void Tsqlraporfrm::kayitAc(int i)
{
    if (!ekSecenekGecerliMi(i)) {
        scm_mesaj_kritikdur(QStringLiteral("Seçim Geçersiz"));
        return;
    }
    // DEGERALAN names the column whose text in this row goes to the host: if it names KOD and the
    // row holds 120 there, "120" is passed.
    const QString alan = ekSecenekDegeri(tanim_.ekSecenekler[i], QStringLiteral("DEGERALAN"));
    fonk_islemac(ekSecenekIslemNo(i), gecerliSatir().metin(alan), &pencereyiYenile, yenilemeBaglami(this));
}

void Tsqlraporfrm::KriterDeitir1Click()
{
    if (!tanim_.parametrelerVar || parametreler_.tanimlar().isEmpty()) {
        scm_mesaj_kritikdur(QStringLiteral("Rapor için seçilebilecek kriter yok"));
        return;
    }
    // Mode 0: the dialog starts from the values of the current run, not from the defaults.
    const QStringList sonuc = scm_parametre(QStringLiteral("Rapor Kriterleri"), tanim_.raporIsim, parametreler_.tanimlar(),
                                            QStringList(parametreler_.degerler()), parametreler_.icMetinler(), 0);
    activateWindow();
    // Cancelling leaves before anything is changed, so the current rows, filter and parameters
    // stay.
    if (sonuc.isEmpty())
        return;
    scm_bekleme_goster();
    parametreler_.degerleriAl(sonuc);
    // Reset ahead of the queries, so suzgeciUygula below works without the old value filter.
    suzgec_.degerKolonu = 0;
    suzgec_.degerMetni.clear();
    suzgec_.acik = false; // the new rows show in full; the edit keeps its text until the next typing
    // The steps below write into tanim_, so each run has to start from the texts as read;
    // otherwise the values of the previous run would still stand in the SQL.
    tanim_.anaSorgu = okunanTanim_.anaSorgu;
    tanim_.altSorgu = okunanTanim_.altSorgu;
    tanim_.secenekler = okunanTanim_.secenekler;
    tanim_.kolonlar = okunanTanim_.kolonlar;
    try {
        // Order matters: the presets go into the query texts before sqlHazirla prepares the
        // definition, and sorgulariAc comes last because it runs the result.
        parametreler_.onAyarlariSqleYaz(tanim_.anaSorgu);
        if (tanim_.altSorguVar)
            parametreler_.onAyarlariSqleYaz(tanim_.altSorgu);
        parametreler_.sqlHazirla(tanim_);
        parametreler_.ozelAlanIsimUygula(tanim_);
        parametreler_.kolonGorunurlukUygula(tanim_);
        aciklamalariDoldur();
        sorgulariAc();
    } catch (const TanimHatasi& h) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(h.mesaj);
        return;
    } catch (const SorguHatasi& h) {
        sorguHatasi(h, true);
        return;
    }
    suzgeciUygula();
    aramaRengi(true); // every row shows, so no red edit over them
    tablo_basliklarirenklendir(0, DBGrid1); // the dropped value filter's red title goes too
    altPanelleriYerlestir();
    scm_bekleme_kapat();
    activateWindow();
    DBGrid1->setFocus();
}

} // namespace rpr
