// The payments of a document on Tfaturafrm: the panel gpanel5 "Faturaya İlişik Cari Hareketleri"
// over the linked movements cq in place of the account panel, its popup with "Yeni Cari İşlem"
// (new transactions offered the open amount and linked to the document), "Yeni Cari Hareket"
// in "Ek Seçenekler" (unlinked ones), and the cash posting of a closed invoice after its first
// save.
#include "invoices/faturafrm.h"

#include "invoices/closed_invoice_cash.h"
#include "invoices/invoice_store.h"
#include "invoices/linked_movements.h"
#include "invoices/payment_entries.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "record_stamp.h"
#include "field_binding.h"
#include "form_openers.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QColor kMoneyGreen(192, 220, 192);
// Beside the header, a little wider than the account panel it replaces; the grid's small font as
// that panel's, so the seven columns fit without scrolling sideways.
constexpr int kPanelGenisligi = 400;
// "Borç" and "Alacak": usual width, wider when an amount needs it.
constexpr int kTutarSutunEni = 48;
constexpr int kTutarSutunlari[] = {5, 6};

} // namespace

void Tfaturafrm::kurOdemeler()
{
    hareketler_ = std::make_shared<LinkedMovements>(store_->connection());
    gpanel5 = new QGroupBox(s("Faturaya İlişik Cari Hareketleri"), panelfaturaorta);
    gpanel5->setObjectName(s("gpanel5"));
    gpanel5->setFixedWidth(kPanelGenisligi);
    gpanel5->setFont(gpanel2->font());
    auto* v = new QVBoxLayout(gpanel5);
    v->setContentsMargins(2, 2, 2, 2);
    DBGrid1 = new grid::GridView(gpanel5);
    DBGrid1->setObjectName(s("DBGrid1"));
    hareketModeli_ = new grid::GridModel(DBGrid1);
    QList<grid::ColumnDef> sutunlar{grid::column("TARIH", "Tarih", 66),        grid::column("CHKOD", "Hes.Kod", 50),
                                    grid::column("CHUNVAN", "Cari Ünvan/Hesap İsmi", 60),
                                    grid::column("ACIKLAMA", "Açıklama", 46),  grid::column("TIPA", "İşlem Tipi", 78),
                                    grid::column("BORC", "Borç", kTutarSutunEni, 2),
                                    grid::column("ALACAK", "Alacak", kTutarSutunEni, 2)};
    for (int i : kTutarSutunlari)
        sutunlar[i].thousands = true;
    hareketModeli_->setColumns(sutunlar);
    // The legs of one transaction share a colour; every column but the first.
    hareketModeli_->setColourRules({{s("MOD"), s("1"), 1, int(sutunlar.size()) - 1, kMoneyGreen}});
    DBGrid1->setGridModel(hareketModeli_);
    // The account's name takes what the other six leave of the grid's width.
    DBGrid1->setFillColumn(2);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(DBGrid1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(new QLabel(s("Toplam Hareket"), gpanel5));
    wcariislemtoplam = new QLabel(core::FieldBindings::tutarMetni(0), gpanel5);
    wcariislemtoplam->setObjectName(s("wcariislemtoplam"));
    wcariislemtoplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wcariislemtoplam->setMinimumWidth(80);
    alt->addWidget(wcariislemtoplam);
    v->addLayout(alt);
    static_cast<QHBoxLayout*>(panelfaturaorta->layout())->addWidget(gpanel5);
    gpanel5->hide();

    PopupMenu2 = new QMenu(DBGrid1);
    HareketAyrntsnGster1 = PopupMenu2->addAction(s("Hareket Ayrıntısını Göster"));
    yeniCariIslemMenusu = PopupMenu2->addMenu(s("Yeni Cari İşlem")); // basligiYaz fills it per side
    connect(HareketAyrntsnGster1, &QAction::triggered, this, [this] { DBGrid1DblClick(); });
    connect(yeniCariIslemMenusu, &QMenu::triggered, this, [this](QAction* a) { yeniCariIslem(a->text()); });
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });

    yeniCariHareketMenusu = popup->addMenu(s("Yeni Cari Hareket"));
    int sayi = 0;
    const OdemeGirisi* girisler = odemeGirisleri(sayi);
    for (int i = 0; i < sayi; ++i)
        yeniCariHareketMenusu->addAction(s(girisler[i].hareketBaslik));
    connect(yeniCariHareketMenusu, &QMenu::triggered, this, [this](QAction* a) { yeniCariHareket(a->text()); });
    connect(f12menuitem, &QAction::triggered, this, &Tfaturafrm::f12Click);
}

void Tfaturafrm::cqAc(qint64 konum)
{
    hareketModeli_->setDataset(nullptr);
    if (!hareketler_->ac(yeniEvrak ? 0 : faturaId, borcTarafiMi()))
        scm_mesaj_kritikdur(hareketler_->hata());
    hareketModeli_->setDataset(&hareketler_->cq());
    // An amount of 12.345.678,90 was cut to "12.345..." in the usual width.
    for (int c : kTutarSutunlari)
        hareketModeli_->setColumnWidth(c, qMax(kTutarSutunEni, grid::numberColumnWidth(DBGrid1, *hareketModeli_, c)));
    DBGrid1->applyColumns();
    wcariislemtoplam->setText(core::FieldBindings::tutarMetni(hareketler_->odenen()));
    db::Dataset& cq = hareketler_->cq();
    if (konum > 0 && cq.locate(s("ID"), konum))
        DBGrid1->setCurrentSourceRow(cq.recNo());
    else if (!cq.isEmpty())
        DBGrid1->setCurrentSourceRow(0);
}

void Tfaturafrm::odemePaneliGoster(bool goster)
{
    goster = goster && !yeniEvrak && faturaId > 0;
    if (goster)
        cqAc();
    gpanel2->setVisible(!goster);
    gpanel5->setVisible(goster);
    if (!goster) {
        hareketModeli_->setDataset(nullptr);
        hareketler_->kapat();
        hareketModeli_->setDataset(&hareketler_->cq());
    }
}

void Tfaturafrm::blabel2Click() { odemePaneliGoster(gpanel5->isHidden()); }

void Tfaturafrm::DBGrid1DblClick()
{
    const int satir = DBGrid1->currentSourceRow();
    if (hareketler_->cq().isEmpty() || satir < 0)
        return;
    core::carihareket_ac(hareketModeli_->value(satir, s("ID")).toLongLong(), {});
    cqAc();
}

double Tfaturafrm::odenecekTutar() const { return yuvarla(genelToplam() - core::sayiAlaniDegeri(fai), -2); }

double Tfaturafrm::acikTutar() const
{
    if (yeniEvrak || faturaId <= 0)
        return odenecekTutar();
    // Read afresh: the panel's cq may be closed or older than the last entry.
    LinkedMovements l(store_->connection());
    if (!l.ac(faturaId, borcTarafiMi())) {
        scm_mesaj_kritikdur(l.hata());
        return 0;
    }
    return l.acikTutar(odenecekTutar());
}

qint64 Tfaturafrm::yeniCariIslem(const QString& baslik)
{
    const OdemeGirisi* g = odemeGirisi(baslik);
    if (!g || yeniEvrak || faturaId <= 0)
        return 0;
    const qint64 id = odemeGirisiAc(*g, cariId, acikTutar(), f2->date(), c3->date());
    if (id > 0) {
        if (!hareketler_->bagla(faturaId, id))
            scm_mesaj_kritikdur(hareketler_->hata());
        scm_bekleme_goster();
        cqAc(id);
        scm_bekleme_kapat();
    }
    activateWindow();
    return id;
}

qint64 Tfaturafrm::yeniCariHareket(const QString& baslik)
{
    const OdemeGirisi* g = odemeGirisi(baslik);
    if (!g)
        return 0;
    const qint64 id = odemeGirisiAc(*g, cariId, 0, f2->date(), c3->date());
    if (id > 0)
        scm_mesaj2_tamam(s(g->kaydedildi), 2, this);
    activateWindow();
    return id;
}

bool Tfaturafrm::kapaliFaturaNakitIsle()
{
    odemePaneliGoster(true);
    KapaliFatura f;
    f.faturaId = faturaId;
    f.cariId = cariId;
    f.tahsilat = borcTarafiMi();
    f.odenecek = odenecekTutar();
    f.tarih = f2->date();
    f.aciklama = c5->text();
    f.evrakNo = f1->text();
    f.harOzelKod = harOzelKod;
    f.kullanici = core::kayitKullanicisi();
    ClosedInvoiceCash nakit(store_->connection(), this);
    const qint64 ilkBacak = nakit.kapaliFaturaNakitIsle(f, hareketler_->odenen());
    if (ilkBacak <= 0)
        return false;
    cqAc(ilkBacak);
    return true;
}

QString Tfaturafrm::kayitBildirimi() const
{
    return nakitIslendi_ ? s("Evrak kaydedildi, karşılık nakit hareket işlendi") : DocumentWindow::kayitBildirimi();
}

} // namespace invoices
