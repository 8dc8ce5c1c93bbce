// The header options of the document window: withholding on or off and per line, the terminal
// and its label, the movement special code, the warehouse by its button and keys, the account
// button, the printed flag and the exchange-rate window; and the entries of "Ek Seçenekler" and
// of the line grid's popup that reach them and the document tools.
#include "invoices/faturafrm.h"

#include "invoices/header_options.h"
#include "invoices/invoice_store.h"

#include "bind_scm.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "u_sec_cari.h"
#include "u_sec_depo.h"
#include "u_sec_grup.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QComboBox>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace invoices {
namespace {

// Header buttons and menu entries both end in the handlers here, several buttons by way of the
// menu's own action. A handler changes a member of the window, the lines in store_->rx() or the
// flag in store_->degerler(), then refreshes the text that shows the value and marks the document
// changed. Dialogs run before the change, so a cancel leaves the document as it was. The
// withholding, terminal and special code handlers first ask kilitliIseUyar() and stop on a locked
// document.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Needs popup, tevkifatmenuitem, DBGrid2 and the header panel with its buttons to exist already.
// It must run before yazdirmaKur(), which inserts its entries in front of MerkezBankasDvizKurlar1
// and FiyatlarFiyatListesindenAl1 and adds to kalemPopup.
void Tfaturafrm::kurEkSecenekler()
{
    // The caption for no terminal; terminalGoster() rewrites it and uses the same wording.
    terminalidmenuitem = popup->addAction(s("Terminal / Plasiyer Bağlantısı [Yok]"));
    MerkezBankasDvizKurlar1 = popup->addAction(s("Merkez Bankası Döviz Kurları"));
    utarKampanyalarnUygula1 = popup->addAction(s("Tutar Kampanyalarını (3.ve 4.Tip Kampanyalar) Uygula"));
    iskontoYansitmalari = popup->addMenu(s("İskonto Yansıtmaları"));
    skontolarFiyataYanst1 = iskontoYansitmalari->addAction(s("İskontoları Fiyata Yansıt"));
    CariskontoyuKalemskontoyaTa1 = iskontoYansitmalari->addAction(s("Cari İskontoyu Kalem İskontoya Taşı"));
    connect(tevkifatmenuitem, &QAction::triggered, this, &Tfaturafrm::tevkifatmenuitemClick);
    connect(terminalidmenuitem, &QAction::triggered, this, &Tfaturafrm::terminalidmenuitemClick);
    connect(MerkezBankasDvizKurlar1, &QAction::triggered, this, [] { core::dovizkurlari_ac(); });
    connect(utarKampanyalarnUygula1, &QAction::triggered, this, &Tfaturafrm::tutarKampanyalariUygula);
    connect(skontolarFiyataYanst1, &QAction::triggered, this, &Tfaturafrm::skontolarFiyataYanst1Click);
    connect(CariskontoyuKalemskontoyaTa1, &QAction::triggered, this, &Tfaturafrm::cariIskontoyuKalemeTasi);

    kalemPopup = new QMenu(DBGrid2);
    evkifatOrannBelirle1 = kalemPopup->addAction(s("Tevkifat Oranını Değiştir"));
    FiyatlarFiyatListesindenAl1 = kalemPopup->addAction(s("Fiyatları Fiyat Listesinden Al"));
    connect(evkifatOrannBelirle1, &QAction::triggered, this, &Tfaturafrm::evkifatOrannBelirle1Click);
    connect(FiyatlarFiyatListesindenAl1, &QAction::triggered, this, &Tfaturafrm::FiyatlarFiyatListesindenAl1Click);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, so the viewport maps it; mapped from the grid
    // itself the menu would be off by the header's height.
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { kalemPopup->popup(DBGrid2->viewport()->mapToGlobal(p)); });

    // The terminal's label beside its button, shown while the document has a terminal.
    terminallabel = new QLabel(panelfaturaust);
    terminallabel->setObjectName(s("terminallabel"));
    terminallabel->hide();
    // The second item of the header's layout must be the row with terminalbutonpanel. If the
    // button were not in that row, indexOf would give -1 and the label would go to position 0.
    if (auto* satir = qobject_cast<QBoxLayout*>(panelfaturaust->layout()->itemAt(1)->layout()))
        satir->insertWidget(satir->indexOf(terminalbutonpanel) + 1, terminallabel);
    // The button triggers the menu action, so both take one route through
    // terminalidmenuitemClick().
    connect(terminalbutonpanel, &QPushButton::clicked, terminalidmenuitem, &QAction::trigger);
    connect(ozelkodbutonpanel, &QPushButton::clicked, this, &Tfaturafrm::ozelkodbutonClick);
    connect(yazdirildipanel, &QPushButton::clicked, this, &Tfaturafrm::yazdirildibutonClick);
    connect(a1Buton, &QPushButton::clicked, this, &Tfaturafrm::a1ButtonClick);
    dedit1Buton = dedit1->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    dedit1Buton->setToolTip(s("Depo (Ctrl-D)"));
    dedit1->setMinimumWidth(dedit1->minimumWidth() + 24); // the code keeps its room beside the button
    connect(dedit1Buton, &QAction::triggered, this, &Tfaturafrm::dedit1ButtonClick);
}

// True means locked and the user already told, so a caller only has to return.
bool Tfaturafrm::kilitliIseUyar()
{
    if (!kilitli())
        return false;
    scm_mesaj_kritikdur(s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
    return true;
}

// Switching withholding on may take the cards' rates into the lines; switching it off keeps them.
void Tfaturafrm::tevkifatmenuitemClick()
{
    if (kilitliIseUyar())
        return;
    tevkifatUygulandi = !tevkifatUygulandi;
    db::Dataset& rx = store_->rx();
    // Asked only when switching on and with lines present. Answering no still leaves withholding
    // on, with the rates the lines already have.
    if (tevkifatUygulandi && !rx.isEmpty() && scm_onay(s("Stok Kartlarındaki Tevkifat Oranları Aynen Uygulansın mı?"))) {
        const int satir = DBGrid2->currentIndex().row();
        // The grid model lets go of the lines while their rates are rewritten. It gets them back
        // after the catch, so a database error does not leave the grid empty.
        kalemModeli_->setDataset(nullptr);
        try {
            HeaderOptions::kartTevkifatlariniUygula(store_->connection(), rx);
        } catch (const core::DbError& e) {
            scm_mesaj_kritikdur(e.message());
        }
        kalemModeli_->setDataset(&rx);
        satiraGit(satir);
    }
    // Runs for both directions and after a failed read too, because the flag has changed in each
    // case.
    toplamlariYenile();
    tevkifatMenusu();
    degisti();
}

void Tfaturafrm::evkifatOrannBelirle1Click()
{
    if (kilitliIseUyar())
        return;
    db::Dataset& rx = store_->rx();
    const int satir = DBGrid2->currentIndex().row();
    // Without a selection the row is -1; with three lines only 0 to 2 pass.
    if (rx.isEmpty() || satir < 0 || satir >= rx.recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return;
    }
    // The reads and the setValue below work on the current record, so the selected row has to
    // become it first.
    rx.moveTo(satir);
    if (rx.integer(s("STOKID")) <= 0) {
        scm_mesaj2_kritikdur(s("Bir Stok Kartı Üzerinde Değilsiniz"), 1, this);
        return;
    }
    const double oran = scm_sayisecim(s("Tevkifat Oranı (%)"), 2, rx.number(s("TEVKIFAT")));
    // Only a negative answer is a cancel; 0 is a valid rate and is written to the line.
    if (oran < 0)
        return; // cancelled
    rx.setValue(s("TEVKIFAT"), oran);
    kalemleriDegisti();
    satiraGit(satir);
}

void Tfaturafrm::terminalidmenuitemClick()
{
    if (kilitliIseUyar())
        return;
    const qint64 secilen = sec_terminal(false, true, terminalId);
    if (secilen == 0)
        return; // cancelled
    // A positive answer is the chosen terminal's id, a negative one unlinks: 7 stores 7, -1 stores
    // 0.
    terminalId = secilen > 0 ? secilen : 0;
    terminalGoster();
    degisti();
}

// A terminal deleted meanwhile is dropped from the document here; a failed read keeps it.
void Tfaturafrm::terminalGoster()
{
    QString metin;
    try {
        metin = HeaderOptions::terminalMetni(store_->connection(), terminalId);
        if (metin.isEmpty())
            terminalId = 0;
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    // After a failed read metin is still empty, so the no-terminal caption shows although
    // terminalId is kept.
    terminalidmenuitem->setText(metin.isEmpty() ? s("Terminal / Plasiyer Bağlantısı [Yok]")
                                                : metin + s(" [Terminal / Plasiyer Bağlantısı]"));
    terminallabel->setText(metin);
    terminallabel->setVisible(!metin.isEmpty());
}

void Tfaturafrm::ozelkodbutonClick()
{
    if (kilitliIseUyar())
        return;
    QString kod, metin;
    if (!sec_harozelkod(harOzelKod, kod, metin))
        return;
    harOzelKod = kod;
    harOzelKodGoster();
    degisti();
}

// The result tells depoTusu() whether the focus may move on: false only when a merged invoice
// refuses the change, true after a choice and after a cancel.
bool Tfaturafrm::depoSec(const QString& metin, bool tamKod)
{
    if (topluFatura) {
        scm_mesaj_kritikdur(s("Birleştirilmiş irsaliye faturalarında depo değiştiremezsiniz. İrsaliyelerin hareket "
                              "depoları geçerli olacaktır"));
        return false;
    }
    const qint64 depo = sec_depo(metin, tamKod, depoId);
    if (depo <= 0)
        return true; // cancelled: nothing changes
    depoGoster(depo);
    degisti();
    return true;
}

void Tfaturafrm::dedit1ButtonClick()
{
    // Ctrl+D arrives here as well as the button, so a field that is not on screen opens no dialog.
    if (dedit1->isVisible())
        depoSec(QString(), false);
}

bool Tfaturafrm::depoTusu(QKeyEvent* e)
{
    // Enter on the number pad carries KeypadModifier and must count as plain; other combinations
    // are left to the window's keys.
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter passes tamKod as true, F2 as false. On a refusal the focus stays in the field, but
        // the key still counts as handled.
        if (depoSec(dedit1->text(), e->key() != Qt::Key_F2))
            c6->setFocus();
        return true;
    case Qt::Key_Escape:
        c5->setFocus();
        return true;
    default:
        return false;
    }
}

void Tfaturafrm::a1ButtonClick() { cariAta(sec_cari(cariGrubu(), QString(), false, cariId)); }

void Tfaturafrm::yazdirildibutonClick()
{
    // A reference into the store's values, so the flip below changes what the store holds and not
    // a copy.
    bool& yazdirildi = store_->degerler().yazdirildi;
    if (!scm_onay(yazdirildi ? s("Evrak Yazdırıldı olarak işaretli, bu pozisyonu değiştirmek istiyor musunuz?")
                             : s("Evrak Yazdırılmadı olarak işaretli, bu pozisyonu değiştirmek istiyor musunuz?")))
        return;
    yazdirildi = !yazdirildi;
    yazdirildiGoster();
    degisti();
}

void Tfaturafrm::yazdirildiGoster()
{
    yazdirildipanel->setText(store_->degerler().yazdirildi ? s("Evrak Yazdırıldı") : s("Evrak Yazdırılmadı"));
}

} // namespace invoices
