// The account-link dialog: every write asks the change right of price lists first and goes
// through the price-list store, with the account and list IDs bound.
#include "pricing/fiyatcaribaglantifrm.h"

#include "pricing/kayit_listesi.h"
#include "pricing/price_list.h"

#include "bind_scm.h"
#include "client_context.h"
#include "tekil_pencere.h"
#include "u_sec_cari.h"
#include "u_yetki.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "ui/scripted_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pricing {

namespace {

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

const char* const kKolonlar[] = {"CHKOD", "CHUNVAN", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5"};
// The captions are in the order of the grid's columns, and yenile() fills column k from result
// column k + 1. A new column therefore needs its caption here, its field in that query and a
// larger loop bound of 7, all in the same place.
const char* const kBasliklar[] = {"Cari Kod", "Cari Ünvan", "Özel Kod 1", "Özel Kod 2", "Özel Kod 3", "Özel Kod 4",
                                  "Özel Kod 5"};

bool degistirebilir() { return core::yetki_kartduzeltme(QStringLiteral("FIYATLISTETANIM")); }

} // namespace

Tfiyatcaribaglantifrm& fiyatcaribaglantifrm() { return core::tekilPencere<Tfiyatcaribaglantifrm>(); }

void fiyatcaribaglantifrmOlustur() { core::tekilPencere<Tfiyatcaribaglantifrm>(); }

Tfiyatcaribaglantifrm::Tfiyatcaribaglantifrm(QWidget* parent)
    : YerelDialog("fiyatcaribaglantifrm", QStringLiteral("Fiyat Listesi Cari Bağlantıları"), false, parent)
{
    // CustomizeWindowHint drops the default title bar buttons, so just the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* kok = new QVBoxLayout(this);
    menu_ = new QMenu(this);
    connect(menu_->addAction(QStringLiteral("Yeni Cari Hesap Bağlantısı")), &QAction::triggered, this,
            [this] { yeniBaglanti(); });
    connect(menu_->addAction(QStringLiteral("Cari Bağlantısını Sil")), &QAction::triggered, this,
            [this] { baglantiSil(); });
    // The list takes the context menu as an argument, so menu_ has to exist before this call. The
    // menu entries and the buttons below lead to the same two methods.
    grid = kayitListesi(this, QStringLiteral("grid"), kBasliklar, menu_);
    grid->setColumnWidth(0, 90);
    grid->setColumnWidth(1, 220);
    for (int i = 2; i < 7; ++i)
        grid->setColumnWidth(i, 86);
    kok->addWidget(grid, 1);

    auto* dugmeler = new QHBoxLayout;
    SpeedButton2 = new QPushButton(QStringLiteral("Yeni Cari Hesap Bağlantısı"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    duzelt_kaydet = new QPushButton(QStringLiteral("Cari Bağlantısını Sil"), this);
    duzelt_kaydet->setObjectName(QStringLiteral("duzelt_kaydet"));
    kapat = new QPushButton(QStringLiteral("Kapat [F4]"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    // Without focus the buttons cannot take the keyboard from the grid, neither by a click nor by
    // Tab.
    for (QPushButton* b : {SpeedButton2, duzelt_kaydet, kapat})
        b->setFocusPolicy(Qt::NoFocus);
    dugmeler->addWidget(SpeedButton2);
    dugmeler->addWidget(duzelt_kaydet);
    dugmeler->addStretch(1);
    dugmeler->addWidget(kapat);
    kok->addLayout(dugmeler);
    ui::setButtonResult(kapat, core::kIptal);
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { yeniBaglanti(); });
    connect(duzelt_kaydet, &QPushButton::clicked, this, [this] { baglantiSil(); });
    connect(kapat, &QPushButton::clicked, this, [this] { done(core::kIptal); });
    setFixedSize(760, 420);
}

// Reads the list's header first: if the list is not found, listeId_, the title and the rows stay
// as they were and the window is not shown. The rows are loaded before calistir() and emptied
// again after it returns.
void Tfiyatcaribaglantifrm::baglantilariAc(qint64 listeId)
{
    ListeBasligi b;
    PriceListStore store(firma());
    if (!store.basligiOku(listeId, b)) {
        scm_mesaj_kritikdur(QStringLiteral("Fiyat listesi bulunamadı!"));
        return;
    }
    // Has to be set before yenile(), which binds it in its query; yeniBaglanti() later links
    // accounts to this same ID.
    listeId_ = listeId;
    setWindowTitle(QStringLiteral("Fiyat Listesi Cari Bağlantıları [") + b.isim + u']');
    yenile();
    ekranOrtala(this, true, true);
    calistir("yerel_fiyatcaribaglanti", windowTitle());
    grid->setRowCount(0);
}

// Rebuilds the rows from the database and selects the account odakCari. With rows for the IDs 5, 9
// and 12 and odakCari 9, odak becomes 1; an ID that is not among the rows leaves it at -1 and the
// first row is selected.
void Tfiyatcaribaglantifrm::yenile(qint64 odakCari)
{
    const db::Dataset d = firma().query(QStringLiteral("SELECT ID,CHKOD,CHUNVAN,OZELKOD1,OZELKOD2,OZELKOD3,OZELKOD4,"
                                                       "OZELKOD5 FROM chtanim WHERE FIYATLISTEID=? ORDER BY CHKOD"),
                                        {listeId_});
    grid->setRowCount(0);
    int odak = -1;
    for (const db::Dataset::Row& r : d.allRows()) {
        const int satir = grid->rowCount();
        grid->insertRow(satir);
        for (int k = 0; k < 7; ++k) {
            // r[0] is the account's ID and is not shown, so the shown fields start at r[1].
            auto* hucre = new QTableWidgetItem(db::Dataset::toText(r[k + 1]));
            // The ID travels with the first cell of the row alone; seciliCari() reads it back from
            // there.
            if (k == 0)
                hucre->setData(Qt::UserRole, db::Dataset::toInteger(r[0]));
            grid->setItem(satir, k, hucre);
        }
        if (db::Dataset::toInteger(r[0]) == odakCari)
            odak = satir;
    }
    if (grid->rowCount() > 0)
        grid->selectRow(odak >= 0 ? odak : 0);
}

// Answers 0 when there is no current row, which baglantiSil() takes as nothing selected.
qint64 Tfiyatcaribaglantifrm::seciliCari() const
{
    const int r = grid->currentRow();
    if (r < 0 || !grid->item(r, 0))
        return 0;
    return grid->item(r, 0)->data(Qt::UserRole).toLongLong();
}

// The steps run from right to choice, state, question and write; each can end the method before
// anything is stored. The window is reloaded after a successful write only.
void Tfiyatcaribaglantifrm::yeniBaglanti()
{
    if (!degistirebilir())
        return;
    const qint64 cari = sec_cari(3, QString(), false, 0);
    if (cari <= 0)
        return;
    PriceListStore store(firma());
    QString diger;
    // BuListe is told and ends here, BaskaListe needs a confirmation because the link moves away
    // from the list named in diger, and Yok ends without a message.
    const BaglantiDurumu durum = store.baglantiDurumu(cari, listeId_, &diger);
    if (durum == BaglantiDurumu::Yok)
        return;
    if (durum == BaglantiDurumu::BuListe) {
        scm_mesaj_kritikdur(QStringLiteral("Seçilen cari hesap zaten bu fiyat listesine bağlı"));
        return;
    }
    if (durum == BaglantiDurumu::BaskaListe) {
        // The code is read just for the question, so the clerk sees which account would be moved.
        const QString kod =
            firma().scalar(QStringLiteral("SELECT CHKOD FROM chtanim WHERE ID=?"), {cari}).toString();
        if (!scm_onay(kod + QStringLiteral(" cari hesabı ") + diger
                      + QStringLiteral(" fiyat listesine bağlı, bağlantı bu fiyat listesine taşınsın mı?")))
            return;
    }
    if (!store.bagla(cari, listeId_)) {
        scm_mesaj_kritikdur(store.hata());
        return;
    }
    // Passing the account puts the selection on the row just linked, wherever the order by CHKOD
    // places it.
    yenile(cari);
}

// The selection is tested before the right, so an empty list is told even to a user who may not
// change links.
void Tfiyatcaribaglantifrm::baglantiSil()
{
    const qint64 cari = seciliCari();
    if (cari == 0) {
        scm_mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    if (!degistirebilir())
        return;
    // A current row exists here, since seciliCari() returned an ID; column 1 holds the account's
    // title.
    const QString unvan = grid->item(grid->currentRow(), 1)->text();
    if (!scm_onay(unvan + QStringLiteral(" cari hesabının fiyat listesi bağlantısı silinecek, Onaylıyor musunuz?")))
        return;
    PriceListStore store(firma());
    if (!store.baglantiKaldir(cari)) {
        scm_mesaj_kritikdur(store.hata());
        return;
    }
    yenile();
}

bool Tfiyatcaribaglantifrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    // The modifiers must be exactly none, so Alt+F4 is not taken here.
    if (olay->key() == Qt::Key_F4 && olay->modifiers() == Qt::NoModifier) {
        done(core::kIptal);
        return true;
    }
    return false;
}

} // namespace pricing
