// The stock detail window's widgets and their binding: the reads of stok_detay, the card through
// the record writer, the picker and the stepping of the core; every other window is reached
// through an opener.
#include "stock/stokdetayfrm.h"

#include "stock/stok_detay.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formliste.h"
#include "u_genel_arama.h"
#include "u_genel_bilgi.h"
#include "u_sec_stok.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace stock {
namespace {

// Shows one stock card with its movements and a summary, and changes card by typed code, picker or
// stepping. stokId_ holds the card on screen, 0 meaning none: detayAc, kartSec and kartAdim set
// it, then kartGoster opens the record, fills the header and loads the rows, or falls back to the
// empty state. The two grid models point at hareketler_ and ozet_, so new data is followed by a
// fresh setDataset, and the destructor detaches them.
QString u8(const char* t) { return QString::fromUtf8(t); }

// Dereferenced without a test: a current client context has to exist before the window is used.
core::ClientContext& baglam() { return *core::ClientContext::current(); }
db::Connection& firma() { return baglam().data.FirmaConnection; }

// The thousands flag follows from the decimals: TARIH leaves ondalik at -1 and gets none, while
// the price and total columns pass 2 and get it.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, int ondalik = -1)
{
    grid::ColumnDef c = grid::column(alan, baslik, genislik, ondalik);
    c.thousands = ondalik >= 0;
    return c;
}

// ID is not among the columns, yet seciliId and satiraGit read it by name through the model, so
// the movement read has to deliver it.
QList<grid::ColumnDef> hareketSutunlari()
{
    return {sutun("TARIH", "Tarih", 85),          sutun("TIP", "Kod", 40),
            sutun("EVRAKNO", "Evrak No", 100),    sutun("GIRENMIKTAR", "Giren Miktar", 90),
            sutun("GIRENFIYAT", "Giren Fiyat", 90, 2), sutun("GIRENTOTAL", "Giren Tutar", 95, 2),
            sutun("CIKANMIKTAR", "Çıkan Miktar", 90), sutun("CIKANFIYAT", "Çıkan Fiyat", 90, 2),
            sutun("CIKANTOTAL", "Çıkan Tutar", 95, 2), sutun("CHKOD", "Cari Kod", 100),
            sutun("CHUNVAN", "Cari Ünvan", 220)};
}

QList<grid::ColumnDef> ozetSutunlari()
{
    // The quantity rows keep the three decimals of the movements, the amounts show their two.
    QList<grid::ColumnDef> s{sutun("ACIKLAMA", "Açıklama", 150), sutun("DEGER", "Değer", 110, 3),
                             sutun("BIRIM", "Birim", 60)};
    s[0].bold = true;
    s[1].minDecimals = 2;
    return s;
}

} // namespace

// The order matters: arayuzKur creates the widgets that kisayollariKur and kartGoster work on.
Tstokdetayfrm::Tstokdetayfrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("stokdetayfrm"));
    // close() also deletes the window, so a pointer kept elsewhere has to be a QPointer, as in
    // satirAc.
    setAttribute(Qt::WA_DeleteOnClose);
    stokSecici = [](const QString& metin, bool otomatik) { return sec_stokmiktarli(metin, otomatik); };
    arayuzKur();
    kisayollariKur();
    kartGoster(false);
    core::formliste_ekle(this);
}

Tstokdetayfrm::~Tstokdetayfrm()
{
    core::formliste_kaldir(this);
    // The models are children of the window and are deleted by the QWidget base after the members
    // are gone; detached here, they keep no pointer to a destroyed dataset.
    model->setDataset(nullptr);
    ozetModel->setDataset(nullptr);
}

void Tstokdetayfrm::arayuzKur()
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    kodEtiketi = new QLabel(u8("Stok Kartı"), this);
    kodEdit = new QLineEdit(this);
    kodEdit->setObjectName(QStringLiteral("kodEdit"));
    kodEdit->setMaximumWidth(160);
    isimEdit = new QLineEdit(this);
    isimEdit->setReadOnly(true);
    oncekiButon = new QPushButton(QStringLiteral("<"), this);
    sonrakiButon = new QPushButton(QStringLiteral(">"), this);
    secButon = new QPushButton(QStringLiteral("..."), this);
    for (QPushButton* b : {oncekiButon, sonrakiButon, secButon})
        b->setFixedWidth(30);
    ust->addWidget(kodEtiketi);
    ust->addWidget(kodEdit);
    ust->addWidget(isimEdit, 1);
    ust->addWidget(secButon);
    ust->addWidget(oncekiButon);
    ust->addWidget(sonrakiButon);
    dikey->addLayout(ust);

    model = new grid::GridModel(this);
    model->setColumns(hareketSutunlari());
    model->setDataset(&hareketler_);
    grid = new grid::GridView(this);
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setGridModel(model);
    // Key presses go to the view itself and mouse events to its viewport, so Enter and the
    // double-click need a filter each.
    grid->installEventFilter(this);
    // An empty list answers a double-click too, so the click is taken from the viewport.
    grid->viewport()->installEventFilter(this);
    dikey->addWidget(grid, 1);

    // The bottom panel's buttons on the left, the summary on the right, "Kapat [F4]" below.
    auto* altSatir = new QHBoxLayout;
    altPanel = new QWidget(this);
    auto* alt = new QHBoxLayout(altPanel);
    alt->setContentsMargins(0, 0, 0, 0);
    kartButon = new QPushButton(u8("Stok Kart Tanımı"), altPanel);
    kartButon->setMinimumWidth(kartButon->sizeHint().width() + 16);
    yenileButon = new QPushButton(QStringLiteral("Yenile"), altPanel);
    alt->addWidget(kartButon);
    alt->addWidget(yenileButon);
    altSatir->addWidget(altPanel, 0, Qt::AlignTop);
    altSatir->addStretch(1);
    ozetPaneli = new QWidget(this);
    auto* ozetYeri = new QHBoxLayout(ozetPaneli);
    ozetYeri->setContentsMargins(0, 0, 0, 0);
    ozetModel = new grid::GridModel(this);
    ozetModel->setColumns(ozetSutunlari());
    ozetModel->setDataset(&ozet_);
    ozetGrid = new grid::GridView(ozetPaneli);
    ozetGrid->setObjectName(QStringLiteral("ozetGrid"));
    ozetGrid->setGridModel(ozetModel);
    ozetGrid->setFocusPolicy(Qt::NoFocus);
    ozetGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ozetGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scroll bars are off, so the size has to fit the content: 150 + 110 + 60 = 320 for the
    // columns plus the frame, and six rows plus header and frame. A new column is counted by the
    // loop; a seventh row needs the 6 changed.
    const int cerceve = 2 * ozetGrid->frameWidth();
    int genislik = cerceve;
    for (const grid::ColumnDef& d : ozetModel->columns())
        genislik += d.width;
    ozetGrid->setFixedSize(genislik, ozetGrid->verticalHeader()->defaultSectionSize() * 6
                                         + ozetGrid->horizontalHeader()->sizeHint().height() + cerceve);
    ozetYeri->addWidget(ozetGrid);
    altSatir->addWidget(ozetPaneli);
    dikey->addLayout(altSatir);
    auto* kapatSatiri = new QHBoxLayout;
    kapatSatiri->addStretch(1);
    kapatButon = new QPushButton(QStringLiteral("Kapat [F4]"), this);
    kapatSatiri->addWidget(kapatButon);
    dikey->addLayout(kapatSatiri);

    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    connect(secButon, &QPushButton::clicked, this, [this] { kartSec(QString(), false); });
    connect(kodEdit, &QLineEdit::returnPressed, this, [this] { kartSec(kodEdit->text(), true); });
    connect(oncekiButon, &QPushButton::clicked, this, [this] { kartAdim(false); });
    connect(sonrakiButon, &QPushButton::clicked, this, [this] { kartAdim(true); });
    connect(kartButon, &QPushButton::clicked, this, &Tstokdetayfrm::kartTanimi);
    connect(yenileButon, &QPushButton::clicked, this, &Tstokdetayfrm::hareketleriYukle);
    resize(1050, 620);
}

// These shortcuts work whichever child has the focus. F2 is not among them because it belongs to
// kodEdit alone and is handled in eventFilter.
void Tstokdetayfrm::kisayollariKur()
{
    const auto tus = [this](QKeySequence k, std::function<void()> f) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    tus(QKeySequence(Qt::Key_F4), [this] { close(); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { kartAdim(true); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { kartAdim(false); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_Tab), [] { core::formliste_sec(); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_H), [] { core::hesapmakinesi_ac(false, nullptr); });
    kodEdit->installEventFilter(this);
}

// An id of 0 or less opens the window without a card; the code field, the picker and the stepping
// buttons stay usable.
void Tstokdetayfrm::detayAc(qint64 stokId)
{
    if (stokId > 0) {
        stokId_ = stokId;
        kartGoster(true);
    } else {
        kartGoster(false);
    }
    show();
}

void Tstokdetayfrm::gorunurluk(bool kartVar)
{
    // The cast gives the braced list a single element type; a GridView pointer beside QWidget
    // pointers would not deduce.
    for (QWidget* w : {static_cast<QWidget*>(grid), ozetPaneli, altPanel})
        w->setVisible(kartVar);
}

// With goster true the caller must have set stokId_. When the card cannot be opened the code falls
// through to the empty state, which resets stokId_ to 0, so the previous card does not come back.
void Tstokdetayfrm::kartGoster(bool goster)
{
    if (goster) {
        bool bulundu = false;
        try {
            bulundu = baglam().data2.stoktanimAc(stokId_);
        } catch (const core::DbError& e) {
            scm_mesaj_kritikdur(e.message());
        }
        if (bulundu) {
            kartBilgisiYukle();
            setWindowTitle(isimEdit->text() + u8(" [Stok Kartı Detayı]"));
            gorunurluk(true);
            // A newly shown card starts on its last movement, whatever row hareketleriYukle
            // restored. With no rows this passes -1.
            grid->setCurrentViewRow(model->rowCount() - 1);
            grid->setFocus();
            return;
        }
        scm_mesaj_kritikdur(u8("Stok Kartı Bulunamadı!"));
    }
    gorunurluk(false);
    stokId_ = 0;
    setWindowTitle(u8("Stok Kartı Detayı"));
    isimEdit->clear();
    // The old rows are dropped, not just hidden, so satirAc finds an empty list.
    hareketler_ = db::Dataset();
    model->setDataset(&hareketler_);
}

// Reads the record that stoktanimAc has just opened in the shared client context, so it must run
// right after a successful open.
void Tstokdetayfrm::kartBilgisiYukle()
{
    const db::Dataset& kart = baglam().data2.stoktanim;
    kodEdit->setText(kart.text(QStringLiteral("STOKKOD")));
    isimEdit->setText(kart.text(QStringLiteral("STOKISIM")));
    hareketleriYukle();
}

// Gives 0 when no row is current, which satiraGit in turn takes as nothing to look for.
qint64 Tstokdetayfrm::seciliId() const
{
    const int satir = grid->currentSourceRow();
    return satir < 0 ? 0 : db::Dataset::toInteger(model->value(satir, QStringLiteral("ID")));
}

void Tstokdetayfrm::hareketleriYukle()
{
    if (stokId_ == 0)
        return;
    // Taken before the rows are replaced, because the ID can be found again in the new list while
    // a row number may have moved.
    const qint64 hatirlanan = seciliId();
    scm_bekleme_goster();
    db::Dataset okunan;
    QString hata;
    // A failed read is reported but does not leave the method, so the wait notice is still closed
    // at the end.
    if (!stokHareketleriOku(firma(), stokId_, okunan, &hata))
        scm_mesaj_kritikdur(hata);
    hareketler_ = std::move(okunan);
    model->setDataset(&hareketler_);
    ozetHesapla();
    satiraGit(hatirlanan);
    scm_bekleme_kapat();
}

// The figures come from a read of their own, not from adding up the grid's rows.
void Tstokdetayfrm::ozetHesapla()
{
    StokOzeti o;
    QString hata;
    if (!stokOzetiOku(firma(), stokId_, o, &hata))
        scm_mesaj_kritikdur(hata);
    ozet_ = ozetTablosu(o);
    ozetModel->setDataset(&ozet_);
}

// Falls back to the last row when id is 0, the movement is gone or the grid does not take the row.
// If the remembered movement was deleted and 12 rows remain, view row 11 becomes current.
void Tstokdetayfrm::satiraGit(qint64 id)
{
    for (int i = 0; id != 0 && i < model->sourceRowCount(); ++i)
        if (db::Dataset::toInteger(model->value(i, QStringLiteral("ID"))) == id && grid->setCurrentSourceRow(i))
            return;
    grid->setCurrentViewRow(model->rowCount() - 1);
}

// A result of 0 leaves the window and its card as they are.
void Tstokdetayfrm::kartSec(const QString& aramaMetni, bool otomatik)
{
    const qint64 id = stokSecici(aramaMetni, otomatik);
    if (id == 0)
        return;
    stokId_ = id;
    kartGoster(true);
}

// bos tells the core that there is no card to step from. A result of 0 keeps the present card and
// only shows a message.
void Tstokdetayfrm::kartAdim(bool ileri)
{
    const bool bos = stokId_ == 0;
    const QString tablo = QStringLiteral("stoktanim");
    const qint64 id = ileri ? core::kart_sonraki(tablo, bos, stokId_) : core::kart_onceki(tablo, bos, stokId_);
    if (id != 0) {
        stokId_ = id;
        kartGoster(true);
        return;
    }
    const QString metin = bos ? u8("Kart bulunamadı")
                              : ileri ? u8("Bu ileriye doğru son kart") : u8("Bu geriye doğru son kart");
    scm_mesaj2_tamam(metin, 2, this);
}

void Tstokdetayfrm::satirAc()
{
    const qint64 id = seciliId();
    // An empty list or a missing current row is told to the user; a row without a positive ID is
    // passed over silently.
    if (hareketler_.isEmpty() || grid->currentSourceRow() < 0) {
        scm_mesaj_kritikdur(u8("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    if (id <= 0)
        return;
    // This window may be closed, and so deleted, before the callback runs; the QPointer is then
    // null and the reload is skipped.
    QPointer<Tstokdetayfrm> ben(this);
    core::stokhareket_ac(id, [ben] {
        if (ben)
            ben->hareketleriYukle();
    });
}

void Tstokdetayfrm::kartTanimi()
{
    if (stokId_ != 0)
        core::stoktanim_kartac(stokId_);
}

// Returning true ends the event here, so the grid does not handle the same Enter or double-click
// again. Enter in kodEdit is not taken and goes on to returnPressed.
bool Tstokdetayfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == grid->viewport() && olay->type() == QEvent::MouseButtonDblClick) {
        satirAc();
        return true;
    }
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(nesne, olay);
    const auto* k = static_cast<QKeyEvent*>(olay);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (nesne == grid && enter) {
        satirAc();
        return true;
    }
    if (nesne == kodEdit && k->key() == Qt::Key_F2) {
        kartSec(kodEdit->text(), false);
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace stock
