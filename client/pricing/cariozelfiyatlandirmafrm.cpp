// The per-stock special-price view: reads and writes go through SpecialPrices, a failed
// statement shows its error and leaves the entry row and the grid as they were.
#include "pricing/cariozelfiyatlandirmafrm.h"

#include "pricing/fiyat_satir_modeli.h"
#include "pricing/kayit_listesi.h"
#include "pricing/special_prices.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formlar.h"
#include "kisayol.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "opener_table.h"
#include "tekil_pencere.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pricing {

namespace {

// The connection is fetched from the current context at each use rather than kept by the window.
db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

// Serves both the labels of the entry row and the grid's headings, so the order must match the
// boxes in the constructor and the cells in yenile.
const char* const kBasliklar[] = {"Cari Kod", "Cari Ünvan", "Alış Fiyatı", "Satış Fiyatı"};

const char* const kKosullar[] = {
    "Satış belgelerinin kalemleri fiyatlanırken önce carinin bu stok kartı için özel satış fiyatı aranır.",
    "Özel satış fiyatı olan cari için bu fiyat, carinin fiyat listesinden ve temel fiyat kriterinden önce gelir.",
    "Özel fiyatı olmayan caride önce satış fiyat listesi, sonra temel fiyat kriterinin gösterdiği kart fiyatı kullanılır.",
    "Alış fiyatı bilgi içindir: alış belgeleri özel fiyatı okumaz."};

QString fiyatMetni(double v) { return FiyatSatirModeli::degerMetni(v); }

// A typed price: empty reads 0; false with the message when the text is no number or below 0
// (a sales line would take a negative special price).
bool fiyatOku(const QLineEdit* e, const char* kolon, double& v)
{
    std::optional<double> d;
    if (!FiyatSatirModeli::degerOku(e->text(), d, QStringLiteral("fiyat"), QLatin1String(kolon))) {
        scm_mesaj_kritikdur(QStringLiteral("\"%1\" geçerli bir sayı değil").arg(e->text()));
        return false;
    }
    if (const QString neden = FiyatSatirModeli::eksiFiyatNedeni(d.value_or(0), e->text()); !neden.isEmpty()) {
        scm_mesaj_kritikdur(neden);
        return false;
    }
    // The output is written only after both checks have passed, so a refused text leaves the
    // caller's value alone.
    v = d.value_or(0);
    return true;
}

} // namespace

Tcariozelfiyatlandirmafrm& cariozelfiyatlandirmafrm() { return core::tekilPencere<Tcariozelfiyatlandirmafrm>(); }

void cariozelfiyatlandirmafrmOlustur() { core::tekilPencere<Tcariozelfiyatlandirmafrm>(); }

Tcariozelfiyatlandirmafrm::Tcariozelfiyatlandirmafrm(QWidget* parent)
    : YerelDialog("cariozelfiyatlandirmafrm", QStringLiteral("Cari Özel Fiyatlandırma Tablosu"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    baslik = new QLabel(this);
    baslik->setObjectName(QStringLiteral("baslik"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSize(10);
    baslik->setFont(kalin);
    // The window keeps its fixed size: a stock name longer than its width wraps onto more lines
    // rather than being cut at the edge.
    baslik->setWordWrap(true);
    kok->addWidget(baslik);

    auto* giris = new QGridLayout;
    const auto kutu = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        return e;
    };
    carikod = kutu("carikod");
    carikod->setMaxLength(50);
    cariunvan = kutu("cariunvan");
    // The name is only ever filled from the account record, never typed, so it takes no part in
    // the focus order.
    cariunvan->setReadOnly(true);
    cariunvan->setFocusPolicy(Qt::NoFocus);
    alisfiyat = kutu("alisfiyat");
    satisfiyat = kutu("satisfiyat");
    for (QLineEdit* e : {alisfiyat, satisfiyat}) {
        e->setAlignment(Qt::AlignRight);
        e->setText(QStringLiteral("0"));
    }
    // Same order as kBasliklar: the index picks both the label and the box beneath it.
    QWidget* kutular[] = {carikod, cariunvan, alisfiyat, satisfiyat};
    for (int i = 0; i < 4; ++i) {
        giris->addWidget(new QLabel(QString::fromUtf8(kBasliklar[i]), this), 0, i);
        giris->addWidget(kutular[i], 1, i);
    }
    giris->setColumnStretch(1, 1);
    kok->addLayout(giris);
    // Lets eventFilter see the focus changes of this box, which show and hide the F2 hint.
    carikod->installEventFilter(this);
    // A code typed over the chosen account's is not that account: the entry forgets it, so a
    // store never writes the pair of an account other than the one the box shows.
    connect(carikod, &QLineEdit::textEdited, this, [this] {
        // textEdited is not emitted by setText or clear, so cariyiYukle can fill the box without
        // losing the id it has just stored.
        if (cariId_ == 0)
            return;
        cariId_ = 0;
        cariunvan->clear();
    });

    popup = new QMenu(this);
    connect(popup->addAction(QStringLiteral("Düzeltme Alanlarına Taşı")), &QAction::triggered, this,
            [this] { duzeltmeyeTasi(); });
    connect(popup->addAction(QStringLiteral("Sil")), &QAction::triggered, this, [this] { sil(); });
    grid = kayitListesi(this, QStringLiteral("grid"), kBasliklar, popup);
    grid->setColumnWidth(0, 100);
    grid->setColumnWidth(1, 260);
    grid->setColumnWidth(2, 100);
    grid->horizontalHeader()->setStretchLastSection(true);
    kok->addWidget(grid, 1);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { duzeltmeyeTasi(); });

    auto* kosullar = new QGroupBox(QStringLiteral("Fiyatlandırma Koşulları"), this);
    auto* notlar = new QVBoxLayout(kosullar);
    for (const char* n : kKosullar) {
        auto* l = new QLabel(QStringLiteral("• ") + QString::fromUtf8(n), kosullar);
        l->setWordWrap(true);
        notlar->addWidget(l);
    }
    kok->addWidget(kosullar);

    auto* dugmeler = new QHBoxLayout;
    kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setFocusPolicy(Qt::NoFocus);
    dugmeler->addStretch(1);
    dugmeler->addWidget(kapat);
    kok->addLayout(dugmeler);
    connect(kapat, &QPushButton::clicked, this, [this] { done(core::kIptal); });
    setFixedSize(640, 520);
}

// Sets the stock id first because yenile and the later writes use it. A database error on the card
// stops the window from opening; a card that is not found only leaves the title empty. An id of 0
// can get this far, and girisiSakla is what refuses to store a price for it.
void Tcariozelfiyatlandirmafrm::stokIcinAc(qint64 stokId)
{
    stokId_ = stokId;
    try {
        core::Tdata2& d2 = core::ClientContext::current()->data2;
        baslik->setText(d2.stoktanimAc(stokId) ? d2.stoktanim.text(QStringLiteral("STOKISIM")) : QString());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    yenile();
    odakla(carikod, false);
    calistir("yerel_cariozelfiyatlandirma", baslik->text());
    // The code box has the focus at the start, so its hint may still be up when calistir returns.
    core::kisayol_gizle(ipucu_);
}

// Reads the prices before touching the grid, so a failed read shows its error and the old rows
// stay. The return value tells the two outcomes apart.
bool Tcariozelfiyatlandirmafrm::yenile()
{
    SpecialPrices sp(firma());
    const QList<CariOzelFiyati> satirlar = sp.stokFiyatlari(stokId_);
    if (!sp.hata().isEmpty()) {
        scm_mesaj_kritikdur(sp.hata());
        return false;
    }
    grid->setRowCount(0);
    for (const CariOzelFiyati& s : satirlar) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        // Column order follows kBasliklar: code, name, purchase price, sale price.
        const QString metinler[] = {s.chKod, s.chUnvan, fiyatMetni(s.alis), fiyatMetni(s.satis)};
        for (int k = 0; k < 4; ++k) {
            auto* h = new QTableWidgetItem(metinler[k]);
            if (k >= 2)
                h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The cells carry raw values beside their text: column 0 the account id for
            // satirCarisi, columns 2 and 3 the unformatted prices for duzeltmeyeTasi. Column 1
            // also receives the sale price, which is not read here.
            h->setData(Qt::UserRole, k == 0 ? QVariant(s.chId) : QVariant(k == 2 ? s.alis : s.satis));
            grid->setItem(r, k, h);
        }
    }
    // Gives satirCarisi a row to work with straight after a reload, without a click.
    if (grid->rowCount() > 0)
        grid->selectRow(0);
    return true;
}

// Stores the id together with the code and name, so the three always belong to one account. An
// account that is not found leaves the entry as it was. DbError is not caught here; cariSec and
// duzeltmeyeTasi both handle it.
void Tcariozelfiyatlandirmafrm::cariyiYukle(qint64 chId)
{
    core::Tdata2& d2 = core::ClientContext::current()->data2;
    if (!d2.chtanimAc(chId))
        return;
    cariId_ = chId;
    carikod->setText(d2.chtanim.text(QStringLiteral("CHKOD")));
    cariunvan->setText(d2.chtanim.text(QStringLiteral("CHUNVAN")));
}

// Hands the text typed so far to the selection window. An id of zero or less means nothing was
// chosen, and the entry and the focus stay as they are.
void Tcariozelfiyatlandirmafrm::cariSec()
{
    core::kisayol_gizle(ipucu_);
    try {
        const qint64 id = core::ClientContext::current()->openers.chseckucuk.cariSec(0, 0, 0, carikod->text(), false);
        if (id <= 0)
            return;
        cariyiYukle(id);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    alisfiyat->setFocus(Qt::OtherFocusReason);
    alisfiyat->selectAll();
}

// Checks run from cheap to costly: card, account, both prices, then the lookup of an existing row,
// the question and the write. Every early return leaves the entry row filled so that the user can
// correct it and press Enter again.
void Tcariozelfiyatlandirmafrm::girisiSakla()
{
    if (stokId_ <= 0) { // opened from a stock card not saved yet: the price would belong to no card
        core::mesajfrm().basarisizGoster(QStringLiteral("Stok kartı seçili değil"));
        return;
    }
    if (cariId_ <= 0) {
        core::mesajfrm().basarisizGoster(QStringLiteral("Cari kart seçili değil"));
        carikod->setFocus(Qt::OtherFocusReason);
        return;
    }
    double alis = 0, satis = 0;
    // The first refused price ends the test, so two bad prices give one message at a time.
    if (!fiyatOku(alisfiyat, "ALISFIYAT", alis) || !fiyatOku(satisfiyat, "SATISFIYAT", satis))
        return;
    SpecialPrices sp(firma());
    // The result has three meanings: negative is a failed query, 0 is no price for this pair yet,
    // and a positive value is an existing row that needs the user's consent to be replaced.
    const qint64 satir = sp.ciftSatiri(cariId_, stokId_);
    if (satir < 0) {
        scm_mesaj_kritikdur(sp.hata());
        return;
    }
    if (satir > 0
        && !core::onayfrm().onayIste(
            QStringLiteral("Seçili stok kartının seçili cari için özel fiyatı var, değiştirilsin mi?")))
        return;
    // A refusal can come without an error text; then nothing is shown and the entry simply stays.
    if (!sp.sakla(cariId_, stokId_, alis, satis)) {
        if (!sp.hata().isEmpty())
            scm_mesaj_kritikdur(sp.hata());
        return;
    }
    yenile();
    // The id is reset by hand because clear() does not trigger the textEdited handler. A leftover
    // id would let the next store write to the previous account while the box is empty.
    cariId_ = 0;
    carikod->clear();
    cariunvan->clear();
    alisfiyat->setText(QStringLiteral("0"));
    satisfiyat->setText(QStringLiteral("0"));
    carikod->setFocus(Qt::OtherFocusReason);
}

// Gives the account id kept in column 0 of the current row, or 0 when the grid has no current row;
// callers treat 0 as nothing selected.
qint64 Tcariozelfiyatlandirmafrm::satirCarisi() const
{
    const int r = grid->currentRow();
    if (r < 0 || !grid->item(r, 0))
        return 0;
    return grid->item(r, 0)->data(Qt::UserRole).toLongLong();
}

// Puts the selected row back into the entry boxes. Storing it again finds the existing pair, so
// girisiSakla asks before it replaces the price.
void Tcariozelfiyatlandirmafrm::duzeltmeyeTasi()
{
    const qint64 chId = satirCarisi();
    if (chId <= 0)
        return;
    const int r = grid->currentRow();
    try {
        cariyiYukle(chId);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    // The prices come from the raw values kept in the cells, not from parsing the displayed text.
    alisfiyat->setText(fiyatMetni(grid->item(r, 2)->data(Qt::UserRole).toDouble()));
    satisfiyat->setText(fiyatMetni(grid->item(r, 3)->data(Qt::UserRole).toDouble()));
    satisfiyat->setFocus(Qt::OtherFocusReason);
    satisfiyat->selectAll();
}

// The price is identified by the pair of account and stock card, so no row id is needed. The grid
// is reloaded only after the delete has succeeded.
void Tcariozelfiyatlandirmafrm::sil()
{
    const qint64 chId = satirCarisi();
    if (chId <= 0) {
        scm_mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    if (!core::onayfrm().onayIste(QStringLiteral("Özel fiyat değeri silinecek, onaylıyor musunuz?")))
        return;
    SpecialPrices sp(firma());
    if (!sp.sil(chId, stokId_)) {
        if (!sp.hata().isEmpty())
            scm_mesaj_kritikdur(sp.hata());
        return;
    }
    yenile();
}

// Returning true consumes the key; false leaves it to the normal handling. Enter walks from the
// purchase price to the sale price and then stores, while Escape walks back towards the code box.
bool Tcariozelfiyatlandirmafrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    // Enter on the numeric pad arrives with KeypadModifier, so that one modifier is let through;
    // combinations with Ctrl, Alt or Shift are left alone.
    if (olay->modifiers() != Qt::NoModifier && olay->modifiers() != Qt::KeypadModifier)
        return false;
    const bool enter = enterMi(olay);
    const bool esc = olay->key() == Qt::Key_Escape;
    if (hedef == carikod) {
        // Any plain key in the code box takes the hint away, not just F2.
        core::kisayol_gizle(ipucu_);
        if (olay->key() == Qt::Key_F2) {
            cariSec();
            return true;
        }
        return enter; // Enter in the code box looks nothing up
    }
    if (hedef == alisfiyat && (enter || esc)) {
        // Escape in the purchase price goes back to the code box; a further Escape there is not
        // consumed here.
        QLineEdit* hedefKutu = enter ? satisfiyat : carikod;
        hedefKutu->setFocus(Qt::OtherFocusReason);
        hedefKutu->selectAll();
        return true;
    }
    if (hedef == satisfiyat && (enter || esc)) {
        if (enter) {
            girisiSakla();
        } else {
            alisfiyat->setFocus(Qt::OtherFocusReason);
            alisfiyat->selectAll();
        }
        return true;
    }
    return false;
}

// Only watches the focus of the code box and then passes every event on to the base class, so
// nothing is swallowed here.
bool Tcariozelfiyatlandirmafrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (hedef == carikod && olay->type() == QEvent::FocusIn)
        core::kisayol_goster(ipucu_, carikod, this, 0, QStringLiteral("F2/Listeden Seç"), this);
    else if (hedef == carikod && olay->type() == QEvent::FocusOut)
        core::kisayol_gizle(ipucu_);
    return YerelDialog::eventFilter(hedef, olay);
}

} // namespace pricing
