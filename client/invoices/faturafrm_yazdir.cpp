// Tfaturafrm: printing the document (layout print, plain A4/A5 pages), sending its lines to a
// spreadsheet, and the popups over its lines (line details, stacked discounts, warehouse spread,
// the lines with their warehouses, scanned-barcode details).
#include "invoices/faturafrm.h"

#include "invoices/fatura_toplam_paneli.h"
#include "invoices/faturakalemdetayfrm.h"
#include "invoices/fazlaiskontofrm.h"
#include "invoices/invoice_store.h"
#include "invoices/line_popups.h"

#include "bind_dbu.h"
#include "bind_lgn.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "layout_table.h"
#include "u_sec_evrak.h"
#include "u_sec_stok.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace invoices {

namespace {

// The plain A4 and A5 prints collect the window's present fields and lines into an
// InvoicePrintPage through dokumHazirla(), add the totals for their paper size and open a preview,
// so unsaved edits appear on them. The layout print instead hands over only faturaId, then reads
// the printed mark back. The spreadsheet and the line popups work on the lines in store_->rx(),
// while the barcode details are queried by document id. yazdirmaKur() ties all of this to menus
// that kurEkSecenekler() must have built before.
QString s(const char* t) { return QString::fromUtf8(t); }

// Dereferenced without a check: a client context must be current before a handler here runs.
core::ClientContext& baglam() { return *core::ClientContext::current(); }

// The answer is turned back into flags by FiyatYansitma::bayraklardan(), so the order of these
// five must stay in step with bayraklar(): the two account discounts, then the three line
// discounts.
const QStringList kYansitmaSecenekleri{s("Cari İskonto 1 Fiyata Yansıt"), s("Cari İskonto 2 Fiyata Yansıt"),
                                       s("Kalem İskonto 1 Fiyata Yansıt"), s("Kalem İskonto 2 Fiyata Yansıt"),
                                       s("Kalem İskonto 3 Fiyata Yansıt")};

} // namespace

void Tfaturafrm::yazdirmaKur()
{
    connect(yazdirEylemi, &QAction::triggered, this, &Tfaturafrm::SpeedButton3Click);

    // Into the menus in their places: before `once`, or at the end.
    const auto ekle = [this](QMenu* menu, QAction* once, const char* metin, auto isi) {
        auto* a = new QAction(s(metin), menu);
        // Qt appends when the action to insert before is null, so entries given nullptr land at
        // the end in the order of the calls. The menu owns the new action.
        menu->insertAction(once, a);
        connect(a, &QAction::triggered, this, isi);
        return a;
    };
    BarkodDetaylar1 = ekle(popup, MerkezBankasDvizKurlar1, "Barkod Detayları", &Tfaturafrm::BarkodDetaylar1Click);
    MatbuYazdr1 = ekle(popup, nullptr, "[Ctrl-P] Yazdır", &Tfaturafrm::MatbuYazdr1Click);
    YazdrBoA41 = ekle(popup, nullptr, "Yazdır (Boş A4)", &Tfaturafrm::YazdrBoA41Click);
    YazdrBoA51 = ekle(popup, nullptr, "Yazdır (Boş A5)", &Tfaturafrm::YazdrBoA51Click);

    // Both entries go in front of the same anchor, so the later call ends up nearer to it: Depo
    // Dağılımı, Kalem Detayları, then the price list entry.
    rninDepoDalm1 = ekle(kalemPopup, FiyatlarFiyatListesindenAl1, "Depo Dağılımı", &Tfaturafrm::rninDepoDalm1Click);
    KalemDetaylar1 = ekle(kalemPopup, FiyatlarFiyatListesindenAl1, "Kalem Detayları", &Tfaturafrm::KalemDetaylar1Click);
    ExceleGnder2 = ekle(kalemPopup, nullptr, "Excel'e Gönder", &Tfaturafrm::ExceleGnder2Click);

    // The button sits inside the warehouse name at its right edge, so the header's layout stays.
    ekdepolarbuton = new QToolButton(dedit2);
    ekdepolarbuton->setObjectName(s("ekdepolarbuton"));
    ekdepolarbuton->setText(s("..."));
    ekdepolarbuton->setToolTip(s("Evrak İçeriği"));
    // A click must not take the focus away from the field being edited.
    ekdepolarbuton->setFocusPolicy(Qt::NoFocus);
    // As a child of a line edit the button would otherwise show the text cursor.
    ekdepolarbuton->setCursor(Qt::ArrowCursor);
    auto* h = new QHBoxLayout(dedit2);
    h->setContentsMargins(0, 0, 1, 0);
    h->addStretch(1);
    h->addWidget(ekdepolarbuton);
    // Stays hidden until ekDepoGoster() finds a line with a warehouse of its own.
    ekdepolarbuton->hide();
    connect(ekdepolarbuton, &QToolButton::clicked, this, &Tfaturafrm::ekdepolarbutonClick);
}

// ---- layout print

// The layout print prints the stored document: with edits not yet saved it would print other
// values than the window shows (and mark that paper printed), so it asks for the save first.
void Tfaturafrm::SpeedButton3Click()
{
    if (yeniEvrak || faturaId <= 0)
        return;
    if (degisiklikVar()) {
        scm_mesaj_kritikdur(s("Evrakta kaydedilmemiş değişiklikler var, hiçbir şey yazdırılmadı. Yazdırılan evrak "
                              "kayıtlı hâlidir: önce \"Kaydet [F5]\" ile kaydedin, sonra yazdırın."));
        return;
    }
    // Only a warning: the print goes on after it.
    if (eFaturaCari)
        scm_mesaj_tamam(s("Dikkat! Seçili cari hesap E-Fatura kullanıyor olarak işeretli. Matbu fatura kesilmemesi "
                          "gerekir"));
    baglam().openers.faturayazdirdos.evrakYazdirSecimli(faturaId);
    // The print may have changed the mark in the stored row, so it is read only after the print
    // call returns.
    yazdirildiOku();
    activateWindow();
}

// The printed mark as the print left it in the stored row: shown at once, and kept by the
// next save instead of the value read when the document was opened.
void Tfaturafrm::yazdirildiOku()
{
    if (store_->yazdirildiOku())
        yazdirildiGoster();
}

void Tfaturafrm::MatbuYazdr1Click()
{
    // Goes through the same action as Ctrl+P and under the same condition, so a hidden print
    // action does nothing here either.
    if (yazdirEylemi->isVisible())
        yazdirEylemi->trigger();
}

// ---- plain prints

InvoicePrintPage Tfaturafrm::dokumHazirla(const FiyatYansitma& yansitma) const
{
    InvoicePrintPage sayfa;
    FaturaDokumuBasligi& b = sayfa.baslik;
    b.firma = lgn_ver_firmaisim();
    b.cari = a2->text();
    b.faturaNo = f1->text();
    b.irsaliyeNo = f3->text();
    b.aciklama = c5->text();
    b.depo = dedit2->text();
    b.faturaTarihi = f2->date();
    b.irsaliyeTarihi = f4->date();
    b.vadeTarihi = c3->date();
    b.kdvDahil = c1->currentIndex() == 0; // c1 lists "Evet" first
    sayfa.satirlariDoldur(store_->rx(), core::sayiAlaniDegeri(i1), core::sayiAlaniDegeri(i2), yansitma);
    // Without an account there is no balance to query, and the line is built from 0.
    sayfa.alt.bakiye = InvoicePrintPage::bakiyeSatiri(cariId > 0 ? baglam().data.tipliBakiyeVer(cariId) : 0);
    return sayfa;
}

void Tfaturafrm::YazdrBoA41Click()
{
    core::LayoutTable duzen(baglam().data);
    FiyatYansitma yansitma = InvoicePrintPage::yansitmaVarsayilanlari(duzen);
    // The question comes only when the stored defaults have at least one reflection on; with all
    // five off the preview opens directly.
    if (yansitma.herhangi()) {
        const QString cevap = scm_coklusecim(kYansitmaSecenekleri, yansitma.bayraklar());
        // An empty answer ends the print before a page is built.
        if (cevap.isEmpty())
            return;
        yansitma = FiyatYansitma::bayraklardan(cevap);
    }
    InvoicePrintPage sayfa = dokumHazirla(yansitma);
    // Reads the totals as the panel displays them. The name must exist in the panel, because the
    // label is used without a check.
    const auto etiket = [this](const char* ad) { return toplamPaneli->deger(s(ad))->text(); };
    // Takes the same yansitma as the lines did, so the totals match the prices printed above them.
    sayfa.a4Toplamlari(etiket("w6"), etiket("w10"), etiket("w12"), core::sayiAlaniDegeri(i1), core::sayiAlaniDegeri(i2),
                       yansitma);
    sayfa.onizle(core::Kagit::A4, this);
}

void Tfaturafrm::YazdrBoA51Click()
{
    // A5 asks nothing and reflects no discount into the prices.
    InvoicePrintPage sayfa = dokumHazirla({});
    const auto etiket = [this](const char* ad) { return toplamPaneli->deger(s(ad))->text(); };
    sayfa.a5Toplamlari(etiket("w1"), etiket("w5"), etiket("w6"), etiket("w10"), etiket("w12"), core::sayiAlaniDegeri(i1),
                       core::sayiAlaniDegeri(i2));
    sayfa.onizle(core::Kagit::A5, this);
}

// ---- spreadsheet

bool Tfaturafrm::ExceleGnder2Click()
{
    QStringList alanlar, basliklar;
    const QHeaderView* h = DBGrid2->horizontalHeader();
    const QList<grid::ColumnDef>& sutunlar = kalemModeli_->columns();
    // Walks the columns in screen order, so a column the user dragged is exported where it is
    // seen. If logical column 3 was dragged to the front, v = 0 gives kolon 3, and defColumnOf()
    // then finds its definition.
    for (int v = 0; v < h->count(); ++v) {
        const int kolon = h->logicalIndex(v);
        const int tanim = kalemModeli_->defColumnOf(kolon);
        // Skips columns hidden in the header, those without a definition and those defined as not
        // visible. Field and caption are added together below, so both lists keep the same length
        // and order.
        if (h->isSectionHidden(kolon) || tanim < 0 || tanim >= sutunlar.size() || !sutunlar.at(tanim).visible)
            continue;
        alanlar << sutunlar.at(tanim).field;
        basliklar << sutunlar.at(tanim).caption;
    }
    const bool ok = dbu_transfer_excelegonder2(&store_->rx(), alanlar, basliklar, {}, windowTitle());
    if (!ok)
        scm_mesaj_kritikdur(s("Excel ile haberleşme hatası"));
    return ok;
}

// ---- line popups

void Tfaturafrm::KalemDetaylar1Click() { faturakalemdetay_goster(store_->rx(), this); }

void Tfaturafrm::r7FazlaIskonto()
{
    const double isk3 =
        fazlaiskonto_hesapla(core::sayiAlaniDegeri(r7), core::sayiAlaniDegeri(r6), core::sayiAlaniDegeri(r5), this);
    // r7 is both an input and the target: its old value goes into the calculation and the result
    // overwrites it.
    core::sayiAlaniYaz(r7, isk3);
}

void Tfaturafrm::rninDepoDalm1Click()
{
    const db::Dataset& rx = store_->rx();
    const int satir = DBGrid2->currentSourceRow();
    if (rx.isEmpty() || satir < 0 || satir >= rx.recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return;
    }
    // Read by row and field index, which leaves the current record of the lines where it is.
    const qint64 stok = db::Dataset::toInteger(rx.valueAt(satir, rx.fieldIndex(s("STOKID"))));
    if (stok <= 0) {
        scm_mesaj2_kritikdur(s("Bir Stok Kartı Üzerinde Değilsiniz"), 1, this);
        return;
    }
    sec_stokdepodagilimi(stok);
}

void Tfaturafrm::ekDepoGoster()
{
    const db::Dataset& rx = store_->rx();
    const int depo = rx.fieldIndex(s("DEPOID"));
    bool kalemDeposu = false;
    // Stops at the first line with its own warehouse: for DEPOID 0, 0, 5, 0 the fourth line is not
    // read.
    for (int r = 0; r < rx.recordCount() && !kalemDeposu; ++r)
        kalemDeposu = db::Dataset::toInteger(rx.valueAt(r, depo)) > 0;
    ekdepolarbuton->setVisible(kalemDeposu);
    // Keeps the warehouse name from running under the button; the margin returns to 0 when the
    // button hides.
    dedit2->setTextMargins(0, 0, kalemDeposu ? ekdepolarbuton->sizeHint().width() : 0, 0);
}

void Tfaturafrm::ekdepolarbutonClick()
{
    QStringList satirlar;
    try {
        // The rows are complete before the popup opens, so a database error shows its message and
        // no half-filled list.
        satirlar = evrakIcerigiSatirlari(store_->connection(), store_->rx(), depoId);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    sec_evrakicerigi(satirlar);
}

void Tfaturafrm::BarkodDetaylar1Click()
{
    db::Dataset satirlar;
    try {
        // A new document has no stored id yet and asks with 0.
        satirlar = barkodDetaylari(store_->connection(), yeniEvrak ? 0 : faturaId);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    baglam().openers.log1.gecmisGoster(satirlar);
}

} // namespace invoices
