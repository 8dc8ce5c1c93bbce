// The super report window's commands: menus and keys, criteria change, refresh, help and SQL
// windows, extra buttons and sub-reports, the row's options, the column settings, the summary
// layouts, the chart of the first grouping level and the grid exports.
#include "sqlsuperraporfrm.h"

#include "grafikfrm.h"
#include "hakkindafrm.h"
#include "sqlsuperraporduzenlefrm.h"
#include "sqlsuperraporkolonduzenlefrm.h"
#include "rapor_acici.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "rapor_parametreleri.h"
#include "scm_baglari.h"
#include "secenek_kurallari.h"
#include "sqlraporkodfrm.h"
#include "sqlrapordetayfrm.h"
#include "sqlraporyardimfrm.h"
#include "supergridayarfrm.h"
#include "super_disa_aktarim.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace rpr {
namespace {

QAction* oge(QMenu* menu, const QString& baslik, const char* ad, const QKeySequence& kisayol = {})
{
    return menuOgesi(menu, baslik, ad, kisayol);
}

// Upper bound of the loop in `GrafikOlutur2Click`. It limits the group index, which counts groups
// of deeper levels too, not the number of charted rows.
constexpr int kEnCokGrup = 10000001;

} // namespace

// Builds two menus: `PopupMenu1` with the window's commands, opened by `bicimiyazdir`, and
// `headerpopup`, opened by a right click on the grid. The actions do nothing until
// `komutlariBagla` connects them.
void Tsqlsuperraporfrm::menuleriKur()
{
    PopupMenu1 = new QMenu(this);
    kriterdegistir = oge(PopupMenu1, QStringLiteral("Kriter Değiştir"), "kriterdegistir", Qt::Key_F5);
    // The default action is only drawn with emphasis, as the menu's main command; it is not
    // triggered by opening the menu.
    PopupMenu1->setDefaultAction(kriterdegistir);
    yenile = oge(PopupMenu1, QStringLiteral("Yenile"), "yenile", Qt::Key_F6);
    RaporuKaydet1 = oge(PopupMenu1, QStringLiteral("Rapor Oluştur"), "RaporuKaydet1");
    KolonlarDzenle2 = oge(PopupMenu1, QStringLiteral("Kolonları Düzenle"), "KolonlarDzenle2");
    GrafikOlutur1 = oge(PopupMenu1, QStringLiteral("Grafik Oluştur (İlk Gruba Göre)"), "GrafikOlutur1");
    Kaydet1 = altMenu(PopupMenu1, QStringLiteral("Kaydet"), "Kaydet1");
    Excel1 = oge(Kaydet1, QStringLiteral("Excel"), "Excel1");
    Html1 = oge(Kaydet1, QStringLiteral("Html"), "Html1");
    Xml1 = oge(Kaydet1, QStringLiteral("Xml"), "Xml1");
    yardim = oge(PopupMenu1, QStringLiteral("Rapor Hakkında"), "yardim", Qt::Key_F1);
    RaporlamaHakknda1 = oge(PopupMenu1, QStringLiteral("Raporlama Hakkında"), "RaporlamaHakknda1");
    Kapat1 = oge(PopupMenu1, QStringLiteral("Kapat"), "Kapat1", Qt::Key_F4);
    for (int i = 0; i < 5; ++i) {
        // Five places for the row options, with object names counted from 1: index 0 is
        // "secenek1". They start without a caption and hidden.
        secenek[i] = oge(PopupMenu1, QString(), qPrintable(QStringLiteral("secenek%1").arg(i + 1)));
        secenek[i]->setVisible(false);
    }

    headerpopup = new QMenu(this);
    GrafikOlutur2 = oge(headerpopup, QStringLiteral("Grafik Oluştur"), "GrafikOlutur2");
    SatirOzetModu1 = altMenu(headerpopup, QStringLiteral("Satır Özet Modu"), "SatirOzetModu1");
    Satrda1 = oge(SatirOzetModu1, QStringLiteral("Satırda"), "Satrda1");
    SatrAltnda1 = oge(SatirOzetModu1, QStringLiteral("Satır Altında"), "SatrAltnda1");
    m1 = oge(SatirOzetModu1, QStringLiteral("Satırda ve Satır Altında"), "m1");
    SatrzetYok1 = oge(SatirOzetModu1, QStringLiteral("Satır Özet Yok"), "SatrzetYok1");
    // Adds the grouping entries below those made here, so it has to follow the creation of
    // `headerpopup`.
    gruplamaMenusunuKur();
}

// To be called once, after all widgets and menus are built: the connects need valid pointers, a
// second call would run each command twice, and the event filter at the end reaches only children
// that exist by then.
void Tsqlsuperraporfrm::komutlariBagla()
{
    connect(kriterdegistir, &QAction::triggered, this, &Tsqlsuperraporfrm::kriterdegistirClick);
    for (QAction* a : {yenile})
        connect(a, &QAction::triggered, this, &Tsqlsuperraporfrm::sorguYenile);
    connect(RxSpeedButton1, &QToolButton::clicked, this, &Tsqlsuperraporfrm::sorguYenile);
    connect(RaporuKaydet1, &QAction::triggered, this, [this] { fonk_superraporkaydet(this); });
    connect(TabloOzetVeFontStilleri1, &QAction::triggered, this, &Tsqlsuperraporfrm::TabloOzetVeFontStilleriClick);
    connect(KolonlarDzenle2, &QAction::triggered, this, &Tsqlsuperraporfrm::KolonlarDzenle2Click);
    // The command menu's chart does what the grid menu's does (one chart, no box per row).
    for (QAction* a : {GrafikOlutur1, GrafikOlutur2})
        connect(a, &QAction::triggered, this, &Tsqlsuperraporfrm::GrafikOlutur2Click);
    connect(Excel1, &QAction::triggered, this, &Tsqlsuperraporfrm::Excel1Click);
    connect(Html1, &QAction::triggered, this, &Tsqlsuperraporfrm::Html1Click);
    connect(Xml1, &QAction::triggered, this, &Tsqlsuperraporfrm::Xml1Click);
    connect(yardim, &QAction::triggered, this, &Tsqlsuperraporfrm::yardimClick);
    connect(RaporlamaHakknda1, &QAction::triggered, this, [] { fonk_hakkinda(); });
    for (QAction* a : {Kapat1})
        connect(a, &QAction::triggered, this, &QWidget::close);
    for (QToolButton* b : {RxSpeedButton2})
        connect(b, &QToolButton::clicked, this, &QWidget::close);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    for (int i = 0; i < 5; ++i) {
        // The loop index is captured by value, so each button keeps its own number. `ekButonClick`
        // counts from 1, the option list from 0, hence the + 1 here and the plain `i` below.
        connect(ekbuton[i], &QPushButton::clicked, this, [this, i] { ekButonClick(i + 1); });
        // The detail is built at the moment of the trigger, so it uses the row focused then. A
        // null result means failure, and `hata` carries the reason into the message.
        connect(secenek[i], &QAction::triggered, this, [this, i] {
            QString hata;
            if (auto p = secenekDetayi(this, baglanti_, r_.tanim.secenekler[i], gecerliSatir(), lehce(), &hata))
                p->goster();
            else
                scm_mesaj_kritikdur(QStringLiteral("Alt Listede Sorgu Hatası! (") + hata + QLatin1Char(')'));
        });
    }
    const std::pair<QAction*, SatirOzetModu> modlar[] = {{Satrda1, SatirOzetModu::Satirda},
                                                        {SatrAltnda1, SatirOzetModu::SatirAltinda},
                                                        {m1, SatirOzetModu::SatirdaVeAltinda},
                                                        {SatrzetYok1, SatirOzetModu::Yok}};
    // `m = mod` copies the mode into the lambda, because the array is gone when the menu is used.
    for (const auto& [a, mod] : modlar)
        connect(a, &QAction::triggered, this, [this, m = mod] { satirOzetModunuUygula(m); });
    gruplamaKomutlariniBagla();
    aramaKomutlariniBagla();
    connect(bicimiyazdir, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    // Without this policy Qt does not emit customContextMenuRequested, and the right click would
    // bring up no menu.
    dbgrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal's position is relative to the viewport, not to the outer
    // widget; mapping from the grid itself would shift the menu by the frame and the header.
    connect(dbgrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { headerpopup->popup(dbgrid1->viewport()->mapToGlobal(yer)); });
    connect(dbgrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // A double click on a group row or other non-data row has no record behind it and is
        // ignored here.
        if (gruplar_->rowKind(i.row()) == grid::RowKind::Data)
            detaySec();
    });
    installEventFilter(this);
    // The filter goes on the window and its descendants, because a key press arrives at the
    // focused widget first. Separate windows and menus are left out, so they keep their own key
    // handling, such as Escape closing only the menu.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isWindow() && !qobject_cast<QMenu*>(w))
            w->installEventFilter(this);
    }
}

// Order for a key press: the search box's own keys, then the window's shortcuts, then Enter on a
// data row of the grid. Returning true stops the key there; false lets the focused widget have it,
// so ordinary typing still works.
bool Tsqlsuperraporfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(nesne, olay);
    auto* tus = static_cast<QKeyEvent*>(olay);
    bool islendi = false;
    if (nesne == static_cast<QObject*>(edt_arama) && aramaKutusuTusu(tus))
        return true;
    // Writes `islendi` in every case, so its value from before the call does not matter.
    FormKeyDown(tus, &islendi);
    // Only the grid's own Enter opens the detail; on a button or in another field the key keeps
    // its usual meaning. Keypad Enter arrives as Key_Enter and the main key as Key_Return, so both
    // are tested.
    if (!islendi && nesne == dbgrid1 && (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
        && gruplar_->rowKind(dbgrid1->currentRow()) == grid::RowKind::Data) {
        detaySec();
        islendi = true;
    }
    return islendi;
}

// Key preview; a modifier test is an exact match of the whole shift state.
void Tsqlsuperraporfrm::FormKeyDown(QKeyEvent* tus, bool* islendi)
{
    // The mask drops KeypadModifier, so a number pad key counts as unmodified. Ctrl+Shift+F5 gives
    // two bits, matches no branch and is passed on, while plain F5 opens the criteria.
    const Qt::KeyboardModifiers m =
        tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool yalin = m == Qt::NoModifier;
    const int k = tus->key();
    *islendi = true;
    if (m == Qt::ControlModifier && k == Qt::Key_Tab)
        fonk_formlistegetir();
    else if (yalin && k == Qt::Key_F5)
        kriterdegistir->trigger();
    else if (yalin && (k == Qt::Key_F4 || k == Qt::Key_Escape))
        close();
    else if (m == Qt::ShiftModifier && k == Qt::Key_F8)
        fonk_sqlkodgoster(QStringLiteral("Rapor SQL Kodu - ") + r_.tanim.formBaslik, &sorguSatirlari_);
    else if (yalin && k == Qt::Key_F6)
        sorguYenile();
    else if (yalin && k == Qt::Key_F1)
        yardimClick();
    else
        *islendi = false;
}

// Criteria change: the dialog, the filter off (the text stays), the SQL from the stored text
// lines, the columns anew from the stored ALANTANIM lines (hand-made grouping is lost), the open.
// A failing open shows its box and leaves the grid as it was, attached and usable.
void Tsqlsuperraporfrm::kriterdegistirClick()
{
    if (r_.tanimlar.isEmpty()) {
        scm_mesaj_kritikdur(QStringLiteral("Rapor için seçilebilecek kriter yok"));
        return;
    }
    // Cancelling the dialog ends here, before the filter, the columns or the rows are touched.
    if (!kriterSor())
        return;
    scm_bekleme_goster();
    repaint();
    // The filter is tied to the present columns, so it goes before `kolonlariKur` replaces them.
    suzgeciKaldir();
    if (!sqlHazirla())
        return;
    // The columns come first, as visibility, groups and captions are then applied to them; the
    // rows are fetched last, into a finished layout.
    kolonlariKur();
    gorunurlukVeGruplariUygula();
    ozelAlanIsimleriniUygula();
    aciklamalariDoldur();
    QString hata;
    if (!sorguyuAc(&hata))
        sorguHatasiKutusu(hata);
    scm_bekleme_kapat();
    activateWindow();
}

void Tsqlsuperraporfrm::sorguYenile()
{
    // Remembers the position in the source rows, not the record's identity: after the refresh the
    // same number may hold another record.
    const int kayit = dbgrid1->currentSourceRow();
    scm_bekleme_goster();
    suzgeciYenile(); // the new rows pass the panel's filter as the panel stands now
    QString hata;
    if (sorguyuAc(&hata)) {
        // With row 7 remembered and only 5 records returned, the focus is left as the grid set it;
        // -1 means no data row had the focus before.
        if (kayit >= 0 && kayit < veri_.recordCount())
            dbgrid1->setCurrentSourceRow(kayit);
    } else {
        sorguHatasiKutusu(hata);
    }
    scm_bekleme_kapat();
    activateWindow();
}

// The wait notice is closed before the message box, so that it does not stand beside a box waiting
// for an answer.
void Tsqlsuperraporfrm::sorguHatasiKutusu(const QString& hata)
{
    scm_bekleme_kapat();
    scm_mesaj_kritikdur(QStringLiteral("Sorgu Hatası! (") + hata + QLatin1Char(')'));
}

void Tsqlsuperraporfrm::yardimClick() { fonk_yardimgoster(nullptr, raporYardimi(r_.tanim.yardim)); }

const db::Dialect& Tsqlsuperraporfrm::lehce() const { return baglantiLehcesi(baglanti_); }

// The row context for options, sub-reports and `detaySec`, put together afresh on each call. The
// last argument says whether the query returned any record at all.
GecerliSatir Tsqlsuperraporfrm::gecerliSatir() const
{
    return gridSatiri(satirlar_, dbgrid1->currentSourceRow(), veri_.recordCount() > 0);
}

// Several blocks may belong to one button. None does nothing, a single one opens directly, and
// more bring up a list of their ACIKLAMA texts. With blocks {2, 5}, choosing entry 1 opens block
// 5.
void Tsqlsuperraporfrm::ekButonClick(int n)
{
    const QList<int> bloklar = ekSecenekBul(r_.tanim.ekSecenekler, n);
    QStringList aciklamalar;
    for (int i : bloklar)
        aciklamalar << ekSecenekDegeri(r_.tanim.ekSecenekler[i], QStringLiteral("ACIKLAMA"));
    int secilen = bloklar.isEmpty() ? -1 : 0;
    if (bloklar.size() > 1)
        secilen = scm_teklisecim(aciklamalar, -1);
    // Covers both the -1 of an empty list and a cancelled choice.
    if (secilen >= 0 && secilen < bloklar.size())
        altRaporAc(bloklar[secilen]);
}

// A sub-report can take its values from three places: the focused row, this report's criteria with
// their present values, and the presets. They are collected here and handed over together.
void Tsqlsuperraporfrm::altRaporAc(int blok)
{
    QList<Parametre> kriterler;
    for (const SuperParametre& p : superTanimlar(r_.tanimlar, r_.degerler))
        kriterler << Parametre{p.isim, p.tur, p.deger, p.gosterim};
    RaporParametreleri onAyarlar;
    onAyarlar.onAyarlariAl(r_.onAyarlar);
    const AltRaporKaynaklari kaynak{gecerliSatir(), kriterler, onAyarlar.onAyarParametreleri()};
    // value() yields an empty block for an index outside the list instead of reading past its end.
    altRaporuAc(r_.tanim.ekSecenekler.value(blok), kaynak, dosya_, lehce(), this);
}

namespace {

// A plain function, because the operation's callback is passed as a function pointer. The cast
// holds only while the context is a `Tsqlsuperraporfrm`; `detaySec` passes `this`.
void superYenile(QWidget* pencere) { static_cast<Tsqlsuperraporfrm*>(pencere)->sorguYenile(); }

} // namespace

// Double click and Enter on a data row: the options that apply to the row and the
// sub-operations whose rules hold, in one list when there is more than one.
void Tsqlsuperraporfrm::detaySec()
{
    const GecerliSatir satir = gecerliSatir();
    // One number covers two lists: negative is no choice, 0 to 4 are the row options, and from 5
    // on come the extra blocks, so 7 means `ekSecenekler[2]`. The 5 must match the size of
    // `secenek`.
    const int secim = satirSecimi(r_.tanim.secenekler, r_.tanim.ekSecenekler, satir);
    if (secim < 0)
        return;
    if (secim < 5) {
        // Goes through the action, so a double click runs the same code as the menu entry.
        secenek[secim]->trigger();
        return;
    }
    const QStringList& blok = r_.tanim.ekSecenekler[secim - 5];
    // The ISLEMNO key decides the kind of block: without it the block is a sub-report, with it an
    // operation.
    if (!ekSecenekAnahtariVar(blok, QStringLiteral("ISLEMNO"))) {
        altRaporAc(secim - 5);
        return;
    }
    // The operation receives the row's value from the column that DEGERALAN names, and the
    // callback with its context lets it refresh this window through `sorguYenile`.
    fonk_islemac(ekSecenekIslemNo(blok), satir.metin(ekSecenekDegeri(blok, QStringLiteral("DEGERALAN"))), &baglamiYenile,
                 yenilemeBaglami(this, &superYenile));
}

void Tsqlsuperraporfrm::KolonlarDzenle2Click()
{
    Tsupergridayarfrm f(this);
    // The dialog works on a copy of the settings: they are read from the models here and written
    // back by `ayarlariUygula` only after it is confirmed, so cancelling changes nothing.
    ayarlariDoldur(f, *satirlar_, *gruplar_, gruplar_->footerMode() == grid::GroupFooterMode::Always);
    if (!fonk_ayarlarGoster(f))
        return;
    // `ayarlariUygula` changes the models and returns whether the footer is wanted; the view's
    // columns are then applied again to show the new settings.
    dbgrid1->setFooterVisible(ayarlariUygula(f, *satirlar_, *gruplar_));
    dbgrid1->reapplyColumns();
}

void Tsqlsuperraporfrm::TabloOzetVeFontStilleriClick()
{
    Tsqlsuperraporkolonduzenlefrm f(this);
    f.ac(this);
}

void Tsqlsuperraporfrm::satirOzetModunuUygula(SatirOzetModu mod) { satirOzetModu(*gruplar_, mod); }

// The first grouping level into rxgrafik: one row per top-level group with the chosen column's
// group-row summary, then the chart window.
void Tsqlsuperraporfrm::GrafikOlutur2Click()
{
    if (gruplar_->grouping().isEmpty()) {
        scm_mesaj_kritikdur(QStringLiteral("Alan Gruplaması Bulunamadı"));
        return;
    }
    // The two lists run in parallel: the choice is an index into the captions, and `kolonlar`
    // turns it into the model's column number. With columns 1 and 4 on offer, entry 1 means column
    // 4.
    QStringList basliklar;
    QList<int> kolonlar;
    for (int i = 0; i < satirlar_->columns().size(); ++i) {
        const grid::ColumnDef& c = satirlar_->columns()[i];
        // Only visible columns with a summary format are offered; the others have no group-row
        // figure to chart.
        if (c.visible && !ozetBicimi(gruplar_->summaryFormat(i)).isEmpty()) {
            basliklar << c.caption;
            kolonlar << i;
        }
    }
    const int secilen = scm_teklisecim(basliklar, -1);
    // Also ends the command when no column qualified, since no index is below a size of 0.
    if (secilen < 0 || secilen >= kolonlar.size())
        return;
    // Emptied only after a valid choice, so a cancelled one leaves the previous chart rows in
    // place.
    rxgrafik_.clear();
    for (int g = 0; g < gruplar_->groupCount() && g < kEnCokGrup; ++g) {
        // Groups of all levels share one numbering; deeper ones are skipped, as their amounts are
        // already part of their top-level group.
        if (gruplar_->groupLevel(g) != 0)
            continue;
        // The number the group row shows: a computed quotient or share ("25,00", "%12,50") in
        // place of the column's own sum; a text without a number ("HATA") charts 0.
        const QVariant v = gruplar_->summaryCell(kolonlar[secilen], grid::SummaryPosition::GroupRow, g).value;
        bool sayi = false;
        const double deger = v.typeId() == QMetaType::QString ? 0.0 : v.toDouble(&sayi);
        // A group without a usable number still gets its row, so the chart keeps one entry per
        // top-level group; the label is cut to 255 characters.
        rxgrafik_.append({gruplar_->groupText(g).left(255), sayi ? deger : 0.0});
    }
    Tgrafikfrm::grafikAc(QStringLiteral("Grafik:") + windowTitle(), QStringLiteral("Standart Bar Grafiği"), rxgrafik_,
                         nullptr, QStringLiteral("TANIM"), QStringLiteral("DEGER@Değer"), false); // the series' title
}

void Tsqlsuperraporfrm::Excel1Click() { disaAktar(DisaAktarim::Excel); }
void Tsqlsuperraporfrm::Html1Click() { disaAktar(DisaAktarim::Html); }
void Tsqlsuperraporfrm::Xml1Click() { disaAktar(DisaAktarim::Xml); }

// The three export commands meet here and differ only in `tur`. The grid view itself is handed
// over, with the window title as the export's title text.
void Tsqlsuperraporfrm::disaAktar(DisaAktarim tur) { gridiDisaAktar(*dbgrid1, windowTitle(), tur); }

} // namespace rpr
