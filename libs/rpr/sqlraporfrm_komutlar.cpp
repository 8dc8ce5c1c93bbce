// The plain report window's commands: its three menus, the keys of the window, the column
// commands of the title menu, show and hide columns, refresh, help and the SQL text views.
#include "sqlraporfrm.h"
#include "sqlraporduzenlefrm.h"

#include "duz_kayit.h"
#include "kolon_bicimi.h"
#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "scm_baglari.h"
#include "sqlraporalanackapatfrm.h"
#include "sqlraporhatafrm.h"
#include "sqlraporkodfrm.h"
#include "sqlraporyardimfrm.h"
#include "tablo_islemleri.h"
#include "tanim_metni.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace rpr {
namespace {

// Builds the window's menus and carries out their commands on the slot last clicked in a title.
// menuleriKur creates the actions and must run before komutlariBagla, which ties them, the buttons
// and the grids to their slots. Keys take a second path: tuslariIzle puts eventFilter on the
// widgets, and it asks FormKeyDown before the grid and search edit handlers. A title click stores
// its slot in aktifKolon_, which the column commands then read. Changes to rows end in new row
// bands, and changes to column widths or visibility are carried to the footer labels and the lower
// grids.
QAction* oge(QMenu* menu, const QString& baslik, const char* ad, const QKeySequence& kisayol = {})
{
    return menuOgesi(menu, baslik, ad, kisayol);
}

} // namespace

// The actions get no slot here; komutlariBagla dereferences these pointers, so they must all exist
// by then. The menus are children of the window and are deleted with it.
void Tsqlraporfrm::menuleriKur()
{
    PopupMenu1 = new QMenu(this);
    kriterdegistir = oge(PopupMenu1, QStringLiteral("Kriter Değiştir"), "kriterdegistir", Qt::Key_F5);
    PopupMenu1->setDefaultAction(kriterdegistir);
    yenile = oge(PopupMenu1, QStringLiteral("Yenile"), "yenile", Qt::Key_F6);
    raporolusturbuton = oge(PopupMenu1, QStringLiteral("Rapor Oluştur"), "raporolusturbuton");
    menu_gruplualttoplam = oge(PopupMenu1, QStringLiteral("Gruplu Alt Toplam Oluştur"), "menu_gruplualttoplam");
    GrafikOlutur1 = oge(PopupMenu1, QStringLiteral("Grafik Oluştur"), "GrafikOlutur1");
    grafik1 = oge(PopupMenu1, QStringLiteral("Grafik"), "grafik1");
    yazdir = oge(PopupMenu1, QStringLiteral("Yazdır"), "yazdir", Qt::CTRL | Qt::Key_P);
    YazdrTextMod1 = oge(PopupMenu1, QStringLiteral("Yazdır (Text Mod)"), "YazdrTextMod1");
    YazdrTextMod1->setVisible(false);
    MenuItem5 = oge(PopupMenu1, QStringLiteral("Excel e Gönder"), "MenuItem5");
    Gnder1 = altMenu(PopupMenu1, QStringLiteral("Kaydet"), "Gnder1");
    PDFOlarakKaydet1 = oge(Gnder1, QStringLiteral("PDF Olarak Kaydet"), "PDFOlarakKaydet1");
    HTMLOlarakKaydet2 = oge(Gnder1, QStringLiteral("HTML Olarak Kaydet"), "HTMLOlarakKaydet2");
    epostagondermenu = altMenu(PopupMenu1, QStringLiteral("E-Posta Gönder"), "epostagondermenu");
    HTMLOlarakGnder1 = oge(epostagondermenu, QStringLiteral("HTML Olarak Gönder"), "HTMLOlarakGnder1");
    PDFOlarakGnder1 = oge(epostagondermenu, QStringLiteral("PDF Olarak Gönder"), "PDFOlarakGnder1");
    alanackapat = oge(PopupMenu1, QStringLiteral("Alan Aç/Kapat"), "alanackapat");
    yardim = oge(PopupMenu1, QStringLiteral("Rapor Bilgisi ve Yardım"), "yardim", Qt::Key_F1);
    kapat1 = oge(PopupMenu1, QStringLiteral("Kapat"), "kapat1", Qt::Key_F4);

    PopupMenu2 = new QMenu(this);
    // The first name starts with a small letter and the other four with a capital: i = 1 gives
    // "Secenek2". The text from qPrintable lives only until the end of the statement.
    for (int i = 0; i < 5; ++i)
        secenek[i] = oge(PopupMenu2, QString(), i == 0 ? "secenek1" : qPrintable(QStringLiteral("Secenek%1").arg(i + 1)));
    PopupMenu2->setDefaultAction(secenek[0]);
    grafik2 = oge(PopupMenu2, QStringLiteral("Grafik"), "grafik2");
    AlanAKapat2 = oge(PopupMenu2, QStringLiteral("Alan Aç Kapat"), "AlanAKapat2");
    menupopup_gruplualttoplam = oge(PopupMenu2, QStringLiteral("Gruplu Alt Toplam Oluştur"), "menupopup_gruplualttoplam");
    RaporHakknda1 = oge(PopupMenu2, QStringLiteral("Rapor Hakkında"), "RaporHakknda1", Qt::Key_F1);
    baslikMenusunuKur();
}

// Called as the last step of menuleriKur. The number format actions are connected where they are
// made; the other commands of this menu wait for komutlariBagla.
void Tsqlraporfrm::baslikMenusunuKur()
{
    titlepopup = new QMenu(this);
    BuAlandaAramaYap1 = oge(titlepopup, QStringLiteral("Bu Alanda Arama Yap"), "BuAlandaAramaYap1");
    BuAlandaSzmeYap1 = oge(titlepopup, QStringLiteral("Bu Alanda Süzme Yap / Süzmeyi İptal Et"), "BuAlandaSzmeYap1");
    BuAlandaSralamaYap1 = oge(titlepopup, QStringLiteral("Bu Alanda Sıralama Yap"), "BuAlandaSralamaYap1");
    BuAlandaTersSralamaYap1 = oge(titlepopup, QStringLiteral("Bu Alanda Ters Sıralama Yap"), "BuAlandaTersSralamaYap1");
    RaporunVarsaylanSralamasnaDn1 = oge(titlepopup, QStringLiteral("Raporun Varsayılan Sıralamasına Dön"),
                                        "RaporunVarsaylanSralamasnaDn1");
    KolonaAltToplamAl1 = oge(titlepopup, QStringLiteral("Kolon Alt Toplamı Al / Alt Toplamı İptal Et"), "KolonaAltToplamAl1");
    AlansminiDeitir1 = oge(titlepopup, QStringLiteral("Alan İsmini Değiştir"), "AlansminiDeitir1");
    AlanRenklendir1 = altMenu(titlepopup, QStringLiteral("Kolon Biçimi"), "AlanRenklendir1");
    Renlendirme1 = oge(AlanRenklendir1, QStringLiteral("Renlendirme"), "Renlendirme1");
    kalinfont = oge(AlanRenklendir1, QStringLiteral("Kalın Font"), "kalinfont");
    kalinfont->setCheckable(true);
    ustmenu_rakambicimle = altMenu(titlepopup, QStringLiteral("Rakam Biçimleme"), "ustmenu_rakambicimle");
    const QStringList bicimler{QStringLiteral("Serbest"), QStringLiteral("Tamsayı Biçimi"), QStringLiteral("#,# Biçimi"),
                               QStringLiteral("#,## Biçimi"), QStringLiteral("#,### Biçimi"), QStringLiteral("#,#### Biçimi")};
    // The position in this list is the only link to the format: rakamBicimle uses i as an index
    // into its own code list, so both must keep the same order. For example, i = 3 is "#,##
    // Biçimi" here and ",0.00" there.
    for (int i = 0; i < 6; ++i) {
        ustmenu_rakambicimleN[i] = oge(ustmenu_rakambicimle, bicimler[i], qPrintable(QStringLiteral("ustmenu_rakambicimle%1").arg(i + 1)));
        connect(ustmenu_rakambicimleN[i], &QAction::triggered, this, [this, i] { rakamBicimle(i); });
    }
}

// Commands offered in more than one place share one slot, so both entries behave alike. The loop
// index is captured by value, because the lambdas run long after the loop has ended.
void Tsqlraporfrm::komutlariBagla()
{
    connect(raporolusturbuton, &QAction::triggered, this, [this] { fonk_raporlarimakaydet(this); });
    connect(yenile, &QAction::triggered, this, &Tsqlraporfrm::raporuYenile);
    connect(RxSpeedButton1, &QToolButton::clicked, this, &Tsqlraporfrm::raporuYenile);
    connect(kapat1, &QAction::triggered, this, &Tsqlraporfrm::kapatClick);
    for (QAction* a : {alanackapat, AlanAKapat2})
        connect(a, &QAction::triggered, this, &Tsqlraporfrm::alanackapatClick);
    for (QAction* a : {yardim, RaporHakknda1})
        connect(a, &QAction::triggered, this, &Tsqlraporfrm::yardimClick);
    for (QAction* a : {menu_gruplualttoplam, menupopup_gruplualttoplam})
        connect(a, &QAction::triggered, this, &Tsqlraporfrm::menu_gruplualttoplamClick);
    connect(BuAlandaAramaYap1, &QAction::triggered, this, &Tsqlraporfrm::BuAlandaAramaYap1Click);
    connect(BuAlandaSzmeYap1, &QAction::triggered, this, &Tsqlraporfrm::BuAlandaSzmeYap1Click);
    connect(BuAlandaSralamaYap1, &QAction::triggered, this, &Tsqlraporfrm::BuAlandaSralamaYap1Click);
    connect(BuAlandaTersSralamaYap1, &QAction::triggered, this, &Tsqlraporfrm::BuAlandaTersSralamaYap1Click);
    connect(RaporunVarsaylanSralamasnaDn1, &QAction::triggered, this, &Tsqlraporfrm::RaporunVarsaylanSralamasnaDn1Click);
    connect(KolonaAltToplamAl1, &QAction::triggered, this, &Tsqlraporfrm::KolonaAltToplamAl1Click);
    connect(AlansminiDeitir1, &QAction::triggered, this, &Tsqlraporfrm::AlansminiDeitir1Click);
    connect(Renlendirme1, &QAction::triggered, this, &Tsqlraporfrm::Renlendirme1Click);
    connect(kalinfont, &QAction::triggered, this, &Tsqlraporfrm::kalinfontClick);
    for (int i = 0; i < 5; ++i)
        connect(secenek[i], &QAction::triggered, this, [this, i] { secenekAc(i); });
    for (int i = 0; i < 5; ++i)
        connect(ekbuton[i], &QPushButton::clicked, this, [this, i] { ekButonSecenegi(i); });
    connect(kriterdegistir, &QAction::triggered, this, &Tsqlraporfrm::KriterDeitir1Click);
    connect(yazdir, &QAction::triggered, this, &Tsqlraporfrm::yazdirClick);
    connect(PDFOlarakKaydet1, &QAction::triggered, this, &Tsqlraporfrm::PDFOlarakKaydet1Click);
    connect(HTMLOlarakKaydet2, &QAction::triggered, this, &Tsqlraporfrm::HTMLOlarakKaydet2Click);
    connect(PDFOlarakGnder1, &QAction::triggered, this, &Tsqlraporfrm::PDFOlarakGnder1Click);
    connect(HTMLOlarakGnder1, &QAction::triggered, this, &Tsqlraporfrm::HTMLOlarakGnder1Click);
    connect(MenuItem5, &QAction::triggered, this, &Tsqlraporfrm::ExceleGnder1Click);
    connect(GrafikOlutur1, &QAction::triggered, this, &Tsqlraporfrm::GrafikOlutur1Click);
    for (QAction* a : {grafik1, grafik2})
        connect(a, &QAction::triggered, this, &Tsqlraporfrm::grafik1Click);
    connect(grafikbuton, &QPushButton::clicked, this, &Tsqlraporfrm::grafik1Click);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { detaySec(); });
    // A view gets its selection model together with its model, so DBGrid1 must have its model
    // before this line. Setting another model later would bring a new selection model without this
    // connection.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { xDBGrid1ColEnter(); });
    connect(DBGrid1, &grid::GridView::headerClicked, this, &Tsqlraporfrm::xDBGrid1TitleClick);
    connect(bicimiyazdir, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    for (grid::GridView* g : {DBGrid1, DBGrid3, DBGrid4}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in viewport coordinates, so it is mapped from the viewport; mapping
        // from the grid itself would be off by the title row's height.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& yer) { PopupMenu2->popup(g->viewport()->mapToGlobal(yer)); });
    }
}

// Key preview: every key of the window's widgets passes FormKeyDown first; the menus are
// windows of their own and keep their keys.
void Tsqlraporfrm::tuslariIzle(QWidget* kok)
{
    kok->installEventFilter(this);
    // Only the widgets that exist now are found, at any depth, including the viewports that
    // eventFilter compares with. A widget created later needs its own filter.
    for (QWidget* w : kok->findChildren<QWidget*>()) {
        if (!w->isWindow() && !qobject_cast<QMenu*>(w))
            w->installEventFilter(this);
    }
}

// Returning true stops the event before its target sees it; false lets the widget handle it as
// usual, which is how the arrow keys still move the grid's row.
bool Tsqlraporfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        bool islendi = false;
        FormKeyDown(tus, &islendi);
        // A letter typed in the grid can pass this filter twice: xDBGrid1KeyDown sends a copy to
        // arama_edit, and that copy arrives here with the edit as its target. FormKeyDown has
        // already declined the key by then.
        if (!islendi && nesne == DBGrid1)
            islendi = xDBGrid1KeyDown(tus);
        if (!islendi && nesne == arama_edit)
            islendi = arama_editKeyDown(tus);
        return islendi;
    }
    if (olay->type() == QEvent::FocusIn && nesne == DBGrid2) // DBGrid2Enter
        DBGrid1->setFocus();
    // Dragging a title edge changes widths without any command, so a release over the rows or the
    // titles is the moment to copy the widths to the other grids. It also runs after plain clicks,
    // where it repeats the present state.
    if (olay->type() == QEvent::MouseButtonRelease
        && (nesne == DBGrid1->viewport() || nesne == DBGrid1->horizontalHeader()->viewport()))
        xDBGrid1MouseUp();
    return QWidget::eventFilter(nesne, olay);
}

// The key is taken as handled first and only the last branch takes that back, so a matching key
// goes no further even if its command does nothing. Plain Escape closes the window like F4, before
// the grid or the search edit sees it.
void Tsqlraporfrm::FormKeyDown(QKeyEvent* tus, bool* islendi)
{
    // The mask drops the keypad flag, so a keypad key still counts as plain. The comparisons are
    // exact: Ctrl+Shift+F8 is neither shift nor ctrl and matches no branch.
    const Qt::KeyboardModifiers tuslar = tus->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool yalin = tuslar == Qt::NoModifier, shift = tuslar == Qt::ShiftModifier, ctrl = tuslar == Qt::ControlModifier;
    *islendi = true;
    const int k = tus->key();
    if (ctrl && (k == Qt::Key_Tab || k == Qt::Key_Backtab))
        fonk_formlistegetir();
    else if (yalin && k == Qt::Key_F5)
        kriterdegistir->trigger();
    else if (yalin && (k == Qt::Key_F4 || k == Qt::Key_Escape))
        kapatClick();
    else if (ctrl && k == Qt::Key_P) {
        // With printing hidden or disabled, Ctrl+P is still swallowed and nothing is printed.
        if (yazdir->isVisible() && yazdir->isEnabled())
            yazdir->trigger();
    } else if (shift && k == Qt::Key_F8)
        sqlKoduGoster(QStringLiteral("Rapor SQL Kodu - "), anaSorguSatirlari_);
    else if (shift && k == Qt::Key_F9)
        sqlKoduGoster(QStringLiteral("Rapor Alt SQL Kodu - "), doluSatirlar(tanim_.altSorgu.sql));
    else if (shift && k == Qt::Key_F11)
        sqlKoduGoster(QStringLiteral("Rapor Alan Düzeni Kodu - "), alanDuzeniSatirlari());
    else if (yalin && k == Qt::Key_F6)
        raporuYenile();
    else if (yalin && k == Qt::Key_F1)
        yardimClick();
    else
        *islendi = false;
}

void Tsqlraporfrm::sqlKoduGoster(const QString& onEk, const QStringList& satirlar)
{
    // The viewer gets a pointer to the caller's list. The list of Shift+F11 is a temporary, so the
    // pointer holds only until this call returns.
    fonk_sqlkodgoster(onEk + tanim_.formBaslik, &satirlar);
}

// "   @FIELD,width,caption,Kalin|Normal,$colour,format," per visible column, between the section lines.
QStringList Tsqlraporfrm::alanDuzeniSatirlari() const
{
    QStringList satirlar{QStringLiteral("Basla ALANTANIM")};
    for (int i = 0; i < anaModel_->columns().size() && i < kKolonSayisi; ++i) {
        // Slot i and the model's column number are two different counts: columns() is indexed by
        // slot, while the grid is asked by model column.
        const int m = anaModel_->modelColumnOf(i);
        if (DBGrid1->isColumnHidden(m))
            continue;
        // Caption, width, bold and colour are the present ones, so changes made in the window show
        // in the text. The format comes from the sixth part of the definition's raw line, so one
        // picked through rakamBicimle does not appear.
        const grid::ColumnDef& c = anaModel_->columns()[i];
        // The format as the definition's line wrote it (a code stays a code).
        const QString bicim = bicimKodu(parcaAl(icerik(tanim_.kolonlar[i].hamSatir), 6, QLatin1Char(',')));
        satirlar << kolonSatiri(DuzKolon{c.field, c.caption, bicim, DBGrid1->columnWidth(m), c.bold, renkDegeri(c.background)});
    }
    satirlar << QStringLiteral("Bitir ALANTANIM");
    return satirlar;
}

void Tsqlraporfrm::xDBGrid1TitleClick(int modelKolonu, const QPoint& konum)
{
    // The slot stays stored after the menu opens, since the commands run later and have no column
    // argument of their own. A click that maps to no slot opens no menu.
    aktifKolon_ = anaModel_->defColumnOf(modelKolonu);
    if (aktifKolon_ < 0 || aktifKolon_ >= anaModel_->columns().size())
        return;
    // setChecked does not emit triggered, so bringing the tick in line with the column does not
    // run kalinfontClick.
    kalinfont->setChecked(anaModel_->columns()[aktifKolon_].bold);
    titlepopup->popup(konum);
}

void Tsqlraporfrm::xDBGrid1MouseUp() { sutunGorunurlukleriDegisti(); }

void Tsqlraporfrm::BuAlandaAramaYap1Click() { tablo_sutundaara(DBGrid1, aktifKolon_); }

void Tsqlraporfrm::BuAlandaSzmeYap1Click()
{
    // The helper gets the filter's text and column by pointer and lays the filter through the
    // callback. suzgeciUygula reads degerKolonu as slot plus one: 3 means slot 2, and 0 means no
    // value filter. On false the totals and bands are left as they are.
    if (!tablo_sutunfiltrele(&suzgec_.degerMetni, &suzgec_.degerKolonu, DBGrid1, aktifKolon_, [this] {
            suzgec_.acik = true;
            suzgeciUygula();
        }))
        return;
    // Totals and bands are computed from the rows left, so both must come after the filter.
    altToplamlariHesapla();
    satirBantlariniHesapla();
}

void Tsqlraporfrm::BuAlandaSralamaYap1Click()
{
    tablo_artansirala(DBGrid1, aktifKolon_);
    // Sorting moves rows but removes none, so the bands are computed again and the totals are not.
    satirBantlariniHesapla();
}

void Tsqlraporfrm::BuAlandaTersSralamaYap1Click()
{
    tablo_azalansirala(DBGrid1, aktifKolon_);
    satirBantlariniHesapla();
}

void Tsqlraporfrm::RaporunVarsaylanSralamasnaDn1Click()
{
    tablo_siralamakaldir(DBGrid1);
    satirBantlariniHesapla();
}

void Tsqlraporfrm::AlansminiDeitir1Click() { tablo_sutunadidegistir(DBGrid1, aktifKolon_); }

void Tsqlraporfrm::Renlendirme1Click()
{
    // The definition is changed in a copy and handed back through setColumnDef; editing the copy
    // alone would leave the grid as it was.
    grid::ColumnDef c = anaModel_->columns().value(aktifKolon_);
    // A column without a colour of its own starts the choice from white. If the choice is given
    // up, nothing is written back.
    QColor renk = c.background.isValid() ? c.background : QColor(Qt::white);
    if (!tablo_renksec(&renk))
        return;
    c.background = renk;
    anaModel_->setColumnDef(aktifKolon_, c);
}

void Tsqlraporfrm::kalinfontClick()
{
    grid::ColumnDef c = anaModel_->columns().value(aktifKolon_);
    // The new state is taken from the column and not from the action's tick; the two agree because
    // xDBGrid1TitleClick set the tick from the same flag.
    c.bold = !c.bold;
    anaModel_->setColumnDef(aktifKolon_, c);
}

void Tsqlraporfrm::rakamBicimle(int secim)
{
    static const QStringList kodlar{QString(), QStringLiteral(",0"), QStringLiteral(",0.0"), QStringLiteral(",0.00"),
                                    QStringLiteral(",0.000"), QStringLiteral(",0.0000")};
    if (aktifKolon_ < 0 || aktifKolon_ >= anaModel_->columns().size() || secim < 0 || secim >= kodlar.size())
        return;
    grid::ColumnDef c = anaModel_->columns()[aktifKolon_];
    const QString& bicim = kodlar[secim];
    // A format other than "Serbest" needs a numeric field of the report query, otherwise the
    // message appears and nothing changes. The empty code of choice 0 skips this test, so a column
    // can always go back to free format.
    if (!bicim.isEmpty() && (!anaVeri_.hasField(c.field) || !sayisalAlan(anaVeri_, c.field))) {
        scm_mesaj_kritikdur(QStringLiteral("Alanda İstenen Biçimleme Yapılamıyor"));
        return;
    }
    bicimUygula(bicim, c);
    anaModel_->setColumnDef(aktifKolon_, c);
    // bicimler_ holds the format for the totals, which excelAktar also reads, so it must change
    // along with the column and before the footer labels are written again.
    bicimler_[aktifKolon_] = bicim;
    altToplamEtiketleriniYaz();
    // The grouped list takes the format only where the same field is among the summed ones,
    // compared without regard to case; its other columns keep theirs.
    if (DBGrid4->isVisible() && aktifKolon_ < grupluModel_->columns().size()
        && toplananAlanlar_.contains(c.field, Qt::CaseInsensitive)) {
        grid::ColumnDef g = grupluModel_->columns()[aktifKolon_];
        bicimUygula(bicim, g);
        grupluModel_->setColumnDef(aktifKolon_, g);
    }
}

void Tsqlraporfrm::alanackapatClick()
{
    QStringList basliklar;
    QList<bool> gorunur;
    // Stopping at the first slot without a field keeps list position and slot number equal, which
    // the loop below relies on when it writes the answers back.
    for (int i = 0; i < anaModel_->columns().size() && !anaModel_->columns()[i].field.isEmpty(); ++i) {
        basliklar << kolonBasligi(i);
        gorunur << !DBGrid1->isColumnHidden(anaModel_->modelColumnOf(i));
    }
    alanAcKapatSor(basliklar, &gorunur);
    for (int i = 0; i < gorunur.size(); ++i) {
        // Visibility is kept in both the model's definition and the grid, so both are set. Entries
        // left unchanged in the dialog are simply written again.
        anaModel_->setColumnVisible(i, gorunur[i]);
        DBGrid1->setColumnHidden(anaModel_->modelColumnOf(i), !gorunur[i]);
        // A hidden column reports width 0, so this test is useful only after the column is shown.
        // If it is still 0, the column would stay invisible, and it gets the width of its
        // definition.
        if (gorunur[i] && DBGrid1->columnWidth(anaModel_->modelColumnOf(i)) == 0)
            DBGrid1->setColumnWidth(anaModel_->modelColumnOf(i), anaModel_->columns()[i].width);
    }
    sutunGorunurlukleriDegisti();
}

// Brings everything that mirrors DBGrid1's columns back in line with it. The sub-list follows only
// when the definition asks for copied columns, the grouped list only while it is shown.
void Tsqlraporfrm::sutunGorunurlukleriDegisti()
{
    altToplamEtiketleriniYaz();
    if (tanim_.altSorguVar && tanim_.kolonlariKopyala)
        altListeKolonlariniEsitle();
    if (DBGrid4->isVisible())
        grupluListeKolonlariniEsitle();
}

void Tsqlraporfrm::altListeKolonlariniEsitle()
{
    for (int i = 0; i < kKolonSayisi && i < altModel_->columns().size(); ++i) {
        const int m = anaModel_->modelColumnOf(i);
        grid::ColumnDef c = altModel_->columns()[i];
        // The field is copied as well as the look, so each sub-list slot shows the field of the
        // same name as the main slot above it.
        c.field = anaModel_->columns()[i].field;
        c.visible = !DBGrid1->isColumnHidden(m);
        c.width = DBGrid1->columnWidth(m);
        altModel_->setColumnDef(i, c);
        DBGrid3->setColumnHidden(altModel_->modelColumnOf(i), !c.visible);
        // For a hidden column c.width is 0, so it is not passed on to the grid.
        if (c.visible)
            DBGrid3->setColumnWidth(altModel_->modelColumnOf(i), c.width);
    }
}

// Refresh: the same SQL run again; the order, the filters and the current row stay.
void Tsqlraporfrm::raporuYenile()
{
    // This is a position in the view, not a record: if the new data has other rows, the same
    // position may show another record. Without a current row it is 0.
    const int satir = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    // Read before the dataset is replaced. A negative value means no sorted column, and
    // veriyiBagla then leaves the query's own order.
    const int sira = anaModel_->sortDefColumn();
    const Qt::SortOrder yon = anaModel_->sortOrder();
    scm_bekleme_goster();
    // The queries fill local datasets, so if one fails the window keeps its old rows and totals.
    db::Dataset ana, alt;
    double saniye = 0;
    try {
        sorgulariCalistir(&ana, &alt, &saniye);
    } catch (const SorguHatasi& h) {
        // The wait display is closed before the error is shown, since this path returns early.
        scm_bekleme_kapat();
        fonk_sqlhatagoster(h.mesaj, h.sql);
        return;
    }
    // The model works on a pointer to anaVeri_, so it is detached before the contents are replaced
    // and attached again by veriyiBagla.
    anaModel_->setDataset(nullptr);
    anaVeri_ = std::move(ana);
    veriyiBagla(sira, yon);
    if (tanim_.altSorguVar) {
        altModel_->setDataset(nullptr);
        altVeri_ = std::move(alt);
        altModel_->setDataset(&altVeri_);
        altListeYuksekligi();
    }
    Label4->setText(QString::number(anaVeri_.recordCount()));
    Label5->setText(sureMetni(saniye));
    // The totals follow the filtered rows, so they wait until veriyiBagla has laid the filter
    // again.
    if (altToplamVar_ || grupluVar_)
        altToplamlariHesapla();
    // Comes after sorting and filtering, because the saved position counts the rows as shown.
    DBGrid1->setCurrentViewRow(satir);
    scm_bekleme_kapat();
    activateWindow();
    DBGrid1->setFocus();
}

void Tsqlraporfrm::yardimClick()
{
    const QStringList satirlar = raporYardimi(tanim_.yardim);
    // The list is a local, so the pointer is good only for the length of this call.
    fonk_yardimgoster(&satirlar);
}

} // namespace rpr
