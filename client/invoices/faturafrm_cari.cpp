// The account of a document: the takeover of the account card into the header (texts, VAT
// option, discounts, due date, limits, information, special codes, balances, e-invoice notice),
// and the keys of the account field a1 (pickers, document search, kind switch, new card).
#include "invoices/faturafrm.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_store.h"

#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "u_genel_bakiye.h"
#include "u_sec_cari.h"
#include "u_sec_evrak.h"

#include "db/connection.h"
#include "grid/grid_model.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace invoices {
namespace {

// Carries a chosen account card into the document header and routes the window's key presses.
// cariAta stores the id, then cariSecildi opens that card through the shared ClientContext, so
// cariId must be set before it runs. kdvSecenegi and iskontolar settle the values that may clash
// with those already on the document. Keys enter at eventFilter, which gives those of a1 to a1Tusu
// and offers the others to the header, discount and editor handlers in turn. evrakTipiDegistir
// leaves the present document and starts an empty one of the chosen kind.
QString s(const char* t) { return QString::fromUtf8(t); }

// The twelve entries of the kind chooser in their order.
const char* const kSecilebilirTurler[][2] = {
    {"F1", "Alış Faturası"},       {"I1", "Alış İrsaliyesi"},
    {"F2", "Satış Faturası"},      {"I2", "Satış İrsaliyesi"},
    {"F3", "Alış İade Faturası"},  {"I3", "Alış İade İrsaliyesi"},
    {"F4", "Satış İade Faturası"}, {"I4", "Satış İade İrsaliyesi"},
    {"F6", "Gider Faturası"},      {"F5", "Gelir Faturası"},
    {"F7", "Alış Fiyat Farkı Faturası (Kesilen)"}, {"F8", "Satış Fiyat Farkı Faturası (Alınan)"},
};

} // namespace

// The group number handed to the account pickers: 2 for supplier kinds, 1 for customer kinds, 3
// for a kind that cariSecimGrubu puts on neither side.
int Tfaturafrm::cariGrubu() const
{
    switch (cariSecimGrubu(evrakTipi)) {
    case CariSecimGrubu::Tedarikci: return 2;
    case CariSecimGrubu::Musteri: return 1;
    default: return 3;
    }
}

// The kind's caption, behind the account's title once there is an account; a saved new
// document reads as stored from then on.
void Tfaturafrm::basligiYenile()
{
    // The bare caption has to be written anew first: the account is put in front of whatever
    // baslik_ holds, so a second call would otherwise nest the earlier title inside the brackets.
    basligiYaz();
    if (cariId > 0 && !c1a3->text().isEmpty())
        baslik_ = c1a3->text() + s(" [") + baslik_ + u']';
    baslikAyarla();
}

// Without a client context, or when the card cannot be opened, this returns before the first field
// is written and the header keeps its texts.
void Tfaturafrm::cariSecildi()
{
    core::ClientContext* ctx = core::ClientContext::current();
    if (!ctx)
        return;
    core::Tdata2& d2 = ctx->data2;
    try {
        if (!d2.chtanimAc(cariId))
            return;
    } catch (const std::exception& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
        return;
    }
    const core::TableQuery& ch = d2.chtanim;
    const auto t = [&ch](const char* k) { return ch.text(QLatin1String(k)); };
    // Filled before basligiYenile, which takes the account's title from this label.
    c1a3->setText(t("CHUNVAN"));
    basligiYenile();
    a1->setText(t("CHKOD"));
    a2->setText(t("CHUNVAN"));
    b1->setText(t("CHADRESFATURA"));
    b2->setText(t("VERGIDAIRESI"));
    b3->setText(t("VERGINO"));
    m1->setText(t("ILI"));
    m2->setText(t("ILCESI"));
    baslariGoster();

    // The user is asked only when lines already exist, the panel is not hidden and no load is
    // running; otherwise the card's values go in silently. isHidden looks at the panel's own
    // state, while isVisible would also be false under a parent that is not shown.
    const bool soruIle = !gpanel1->isHidden() && !yukleniyor_ && store_->rx().recordCount() > 0;
    kdvSecenegi(ch.boolean(s("KDVDAHIL")), soruIle);
    if (cariIskontolariAlinir(evrakTipi))
        iskontolar(ch.number(s("ISKONTO1")), ch.number(s("ISKONTO2")), soruIle);

    const int muafiyet = int(ch.integer(s("MUAFIYET")));
    // The due date counts from the invoice date: 30 days on a document of 1 March give 31 March,
    // and 0 days give the invoice date itself. A due date entered earlier is overwritten.
    c3->setDate(f2->date().addDays(muafiyet));
    bilgi(s("Kredi Limiti"))->setText(core::FieldBindings::tutarMetni(ch.number(s("KREDILIMIT"))));
    bilgi(s("Risk Limiti"))->setText(core::FieldBindings::tutarMetni(ch.number(s("RISKLIMIT"))));
    bilgi(s("Muafiyet"))->setText(QString::number(muafiyet) + s(" Gün"));
    const char* const bilgiler[][2] = {{"İş Adresi", "CHADRESIS"}, {"Ev Adresi", "CHADRESEV"}, {"Telefon 1", "CHTEL1"},
                                       {"Telefon 2", "CHTEL2"},    {"Fax", "CHTEL3"},          {"GSM", "CHTEL4"},
                                       {"Web Adresi", "WEB"},      {"E-Posta", "EPOSTA"},      {"TAPDK No", "TAPDKNO"}};
    for (const auto& b : bilgiler)
        bilgi(s(b[0]))->setText(t(b[1]));

    // The firm's captions of the account special codes, "Özel Kod1".."Özel Kod5" where empty.
    core::TableQuery& basliklar = ctx->data.stokozelkodaciklama;
    try {
        // The caption table lives in the shared context, so it is opened only if nothing has
        // opened it yet.
        if (!basliklar.active())
            basliklar.open();
    } catch (const std::exception&) {
        // No caption row: the fallbacks below.
    }
    for (int n = 0; n < 5; ++n) {
        const QString b = basliklar.active() && !basliklar.isEmpty() ? basliklar.text(s("CHOZELKOD%1").arg(n + 1)) : QString();
        ozelKodBasliklari_[n]->setText(b.isEmpty() ? s("Özel Kod%1").arg(n + 1) : b);
        // The temporary byte array lives until the end of the whole expression, so the pointer is
        // still valid while t reads the field.
        ozelKodDegerleri_[n]->setText(t(QStringLiteral("OZELKOD%1").arg(n + 1).toLatin1().constData()));
    }
    bakiyeleriGoster();

    // Reset first, so that the mark of a previous account does not stay on when the new one does
    // not use e-invoices.
    eFaturaCari = false;
    if (eFaturaUyarisi(evrakTipi) && ch.boolean(s("EFATURA_KULLANIYOR"))) {
        eFaturaCari = true;
        // A printed-form number suggested before the account was known is taken back.
        if (yeniEvrak && !onerilenNo_.isEmpty() && f1->text() == onerilenNo_) {
            // Only an untouched suggestion goes. If the user has typed another number over it in
            // f1, the condition above fails and both fields stay.
            f1->clear();
            if (f3->text() == onerilenNo_)
                f3->clear();
            onerilenNo_.clear();
        }
        scm_mesaj_tamam(s("Dikkat! Cari Hesap E-Fatura Kullanıyor Olarak İşaretli. Matbu Fatura Yazdırılmaması Gerekiyor."));
    }
}

// Index 0 of c1 means VAT included, index 1 excluded. With soruIle a question comes up only if the
// card differs from the document, and a refusal keeps the present option.
void Tfaturafrm::kdvSecenegi(bool kdvDahil, bool soruIle)
{
    const bool simdi = c1->currentIndex() == 0;
    if (!soruIle) {
        c1->setCurrentIndex(kdvDahil ? 0 : 1);
    } else if (kdvDahil && !simdi) {
        if (scm_onay(s("Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Dahil olarak ayarlanmış. Bu evrak KDV Dahil olarak "
                       "değiştirilsin mi?")))
            c1->setCurrentIndex(0);
    } else if (!kdvDahil && simdi) {
        if (scm_onay(s("Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Hariç olarak ayarlanmış. Bu evrak KDV Hariç olarak "
                       "değiştirilsin mi?")))
            c1->setCurrentIndex(1);
    }
    toplamlariYenile();
}

void Tfaturafrm::iskontolar(double isk1, double isk2, bool soruIle)
{
    if (!soruIle) {
        core::sayiAlaniYaz(i1, isk1);
        core::sayiAlaniYaz(i2, isk2);
        return;
    }
    // One question covers both rates: 5 and 0 on the document against 5 and 3 on the card asks
    // once, and the answer writes both or neither. Equal pairs ask nothing.
    if (core::sayiAlaniDegeri(i1) == isk1 && core::sayiAlaniDegeri(i2) == isk2)
        return;
    if (!scm_onay(s("Seçtiğiniz cari hesabın iskonto değerleri önceden belirtilen iskonto değerlerinden farklı. Cari "
                    "iskonto değerleri uygulansın mı?")))
        return;
    core::sayiAlaniYaz(i1, isk1);
    core::sayiAlaniYaz(i2, isk2);
    toplamlariYenile();
}

void Tfaturafrm::bakiyeleriGoster()
{
    // A failed balance query is reported here and goes no further, so the rest of the account's
    // takeover still runs.
    try {
        bakiye_gruplugoster(cariId, bakiyeTutarlari_, bakiyeTaraflari_);
    } catch (const std::exception& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
}

void Tfaturafrm::cariAta(qint64 cari)
{
    if (cari <= 0)
        return; // a cancelled picker changes nothing
    cariId = cari;
    cariSecildi();
    basligiHazirla(true);
    (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
}

// Returns the code of the chosen kind, or an empty string when the dialog is cancelled. The texts
// are added in table order because the chosen index leads back into the same table: "F2" is the
// third entry, so index 2 is preselected.
QString Tfaturafrm::evrakTipiSec(const QString& kod)
{
    QStringList metinler;
    int secili = -1; // FB, FC, F9 and FA are not offered: nothing preselected for them
    for (const auto& t : kSecilebilirTurler) {
        if (kod == QLatin1String(t[0]))
            secili = int(metinler.size());
        metinler << s(t[1]);
    }
    const int r = scm_teklisecim(metinler, secili);
    return r >= 0 && r < int(metinler.size()) ? QLatin1String(kSecilebilirTurler[r][0]) : QString();
}

// Both ways out, no kind chosen or the loss of unsaved changes refused, come before the first
// change, so the open document stays whole.
bool Tfaturafrm::evrakTipiDegistir()
{
    const QString kod = evrakTipiSec(evrakTipi);
    if (kod.isEmpty())
        return false;
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return false;
    evrakTipi = kod;
    setEvrakKodu(kod);
    yeniEvrak = true;
    faturaId = 0;
    cariIslemId = 0;
    // The grid model lets go of rx while the store starts the new document, and gets it back once
    // the rows are settled.
    kalemModeli_->setDataset(nullptr);
    // The qualified name reaches the base class's method; plain yeniEvrak is the flag set above.
    DocumentWindow::yeniEvrak();
    store_->yeniEvrak(kod);
    kalemModeli_->setDataset(&store_->rx());
    if (depoId == 0) {
        dedit1->clear();
        dedit2->clear();
    }
    birlesikModu(false);
    yeniGorunum(true);
    f2->setDate(evrakTarihi);
    f4->setDate(evrakTarihi);
    basligiHazirla(false);
    basligiYaz();
    // The new kind's line area and slip layout (an expense invoice never keeps the stock area).
    kalemAlaniVarsayilan();
    fisDuzeniAyarla();
    kalemleriBosalt();
    toplamlariYenile();
    kalemAlanlariniTemizle();
    // Comes after the fields are reset, so a change mark set by those steps does not count as
    // unsaved input.
    setDegisiklikVar(false);
    a1->setFocus();
    return true;
}

bool Tfaturafrm::evrakAra()
{
    const qint64 id = sec_fatura();
    return id > 0 && baskaEvrakAc(id);
}

bool Tfaturafrm::a1Tusu(QKeyEvent* e)
{
    if (QWidget* p = ipucuPaneli())
        p->hide();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Tested before the modifier check below, which would turn the Ctrl keys away.
    if (ctrl && (e->key() == Qt::Key_F2 || enter)) {
        cariAta(sec_cariozelkodagore(cariGrubu()));
        return true;
    }
    // The keypad modifier is let through so that Enter on the numeric pad works like Return.
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_F3: evrakAra(); return true;
    case Qt::Key_F6: evrakTipiDegistir(); return true;
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_F2: cariAta(sec_cari(cariGrubu(), a1->text(), false, 0)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: cariAta(sec_cari(cariGrubu(), a1->text(), true, 0)); return true;
    case Qt::Key_F7: cariAta(core::caritanim_modalac(borcTarafiMi() ? 1 : 0)); return true;
    default: return false;
    }
}

bool Tfaturafrm::eventFilter(QObject* watched, QEvent* event)
{
    baslikOlayi(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(k))
            return true;
        if (watched == dedit1 && depoTusu(k))
            return true;
        // Keys that a1Tusu declines are not offered to the other handlers. For the other fields
        // the first handler to return true ends the chain, and the field itself never sees the
        // key.
        if (watched == a1 ? a1Tusu(k) : (baslikTusu(watched, k) || iskontoTusu(watched, k) || editorTusu(watched, k)))
            return true;
    }
    return DocumentWindow::eventFilter(watched, event);
}

} // namespace invoices
