// The super report window's grouping commands: the date-time grouping modes, opening and closing
// all groups or one level, the group-by box, best fit, breakdown templates in `kirilimcombo`,
// and the collapse that follows every grouping change 100 ms later.
#include "sqlsuperraporfrm.h"

#include "rapor_parcalari.h"
#include "scm_baglari.h"
#include "super_gruplama.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace rpr {
namespace {

// The button belongs to `ust`. Without an `ipucu` the tool tip is an empty string, as for
// `ara_buton`, whose text says enough.
QToolButton* dugme(QWidget* ust, const char* ad, const QString& metin, const QString& ipucu = {})
{
    auto* b = new QToolButton(ust);
    b->setObjectName(QLatin1String(ad));
    b->setText(metin);
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    return b;
}

// While the grid's controls are off, the grid is not repainted for every single step.
template <typename F>
void kapaliyken(QWidget* izgara, F&& is)
{
    // Turning updates back on schedules one repaint, so the user sees only the end state of
    // whatever `is` did. The work runs synchronously between the two calls.
    izgara->setUpdatesEnabled(false);
    is();
    izgara->setUpdatesEnabled(true);
}

} // namespace

// Only creates the entries; `gruplamaKomutlariniBagla` gives them their actions. `headerpopup`
// must exist already, which is why `menuleriKur` calls this after making that menu.
void Tsqlsuperraporfrm::gruplamaMenusunuKur()
{
    TabloOzetVeFontStilleri1 = menuOgesi(headerpopup, QStringLiteral("Tablo Özet ve Font Stillerini Düzenle"),
                                         "TabloOzetVeFontStilleri1");
    TarihSaatKolonlari1 = altMenu(headerpopup, QStringLiteral("Tarih Saat Kolonları"), "TarihSaatKolonlari1");
    QMenu* gruplama = altMenu(TarihSaatKolonlari1, QStringLiteral("Gruplama"), "Gruplama1");
    ariheGreGrupla1 = menuOgesi(gruplama, QStringLiteral("Tarihe Göre Grupla"), "ariheGreGrupla1");
    arihveSaateGreGrupla1 = menuOgesi(gruplama, QStringLiteral("Tarih ve Saate Göre Grupla"), "arihveSaateGreGrupla1");
    SaateGreGrupla1 = menuOgesi(gruplama, QStringLiteral("Saate Göre Grupla"), "SaateGreGrupla1");
    AyaGreGrupla1 = menuOgesi(gruplama, QStringLiteral("Aya Göre Grupla"), "AyaGreGrupla1");
    YlaGreGrupla1 = menuOgesi(gruplama, QStringLiteral("Yıla Göre Grupla"), "YlaGreGrupla1");
    BugneGreGreceliGrupla1 = menuOgesi(gruplama, QStringLiteral("Bugüne Göre Göreceli Grupla"), "BugneGreGreceliGrupla1");
    UzunTarihBiimiKullan1 = menuOgesi(TarihSaatKolonlari1, QStringLiteral("Uzun Tarih Biçimi Kullan/İptal"),
                                      "UzunTarihBiimiKullan1");
    Krlmlar1 = altMenu(headerpopup, QStringLiteral("Kırılımlar"), "Krlmlar1");
    // This submenu and the top level of the menu both offer closing and opening all groups; each
    // pair is connected to the same call, so the two places behave alike.
    HepsiniKapat1 = menuOgesi(Krlmlar1, QStringLiteral("Hepsini Kapat"), "HepsiniKapat1");
    HepsiniA1 = menuOgesi(Krlmlar1, QStringLiteral("Hepsini Aç"), "HepsiniA1");
    BirAdmleriAl1 = menuOgesi(Krlmlar1, QStringLiteral("Bir Adım İleri Al"), "BirAdmleriAl1");
    BirAdmGeriAl1 = menuOgesi(Krlmlar1, QStringLiteral("Bir Adım Geri Al"), "BirAdmGeriAl1");
    KrlmablonListesineEkle1 = menuOgesi(Krlmlar1, QStringLiteral("Kırılım Şablon Listesine Ekle"),
                                        "KrlmablonListesineEkle1");
    mGruplarKapat1 = menuOgesi(headerpopup, QStringLiteral("Tüm Grupları Kapat"), "mGruplarKapat1");
    mGruplarA1 = menuOgesi(headerpopup, QStringLiteral("Tüm Grupları Aç"), "mGruplarA1");
    mGruplarDat1 = menuOgesi(headerpopup, QStringLiteral("Tüm Grupları Dağıt"), "mGruplarDat1");
    menu_gruplama = menuOgesi(headerpopup, QStringLiteral("Gruplama Modunu Aç / Kapat"), "menu_gruplama");
    KolonGenilikleriniOtomatikAyarla1 = menuOgesi(headerpopup, QStringLiteral("Kolon Genişliklerini Otomatik Ayarla"),
                                                  "KolonGenilikleriniOtomatikAyarla1");
}

// The strip above the grid: "Ara / Süz", the three grouping buttons and the template list.
QWidget* Tsqlsuperraporfrm::gruplamaPaneliKur()
{
    auto* serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("gruplamaseridi"));
    auto* y = new QHBoxLayout(serit);
    y->setContentsMargins(4, 1, 4, 1);
    ara_buton = dugme(serit, "ara_buton", QStringLiteral("Ara / Süz"));
    ara_buton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    y->addWidget(ara_buton);
    grupackapatpanel = new QWidget(serit);
    grupackapatpanel->setObjectName(QStringLiteral("grupackapatpanel"));
    auto* g = new QHBoxLayout(grupackapatpanel);
    g->setContentsMargins(0, 0, 0, 0);
    ggrup_buton = dugme(grupackapatpanel, "ggrup_buton", QStringLiteral("▤"), QStringLiteral("Gruplama Modunu Aç"));
    grupkapat_buton = dugme(grupackapatpanel, "grupkapat_buton", QStringLiteral("−"),
                            QStringLiteral("Grupları Bir Kademe Kapat"));
    grupac_buton = dugme(grupackapatpanel, "grupac_buton", QStringLiteral("+"), QStringLiteral("Grupları Bir Kademe Aç"));
    for (QToolButton* b : {ggrup_buton, grupkapat_buton, grupac_buton})
        g->addWidget(b);
    // Hidden until there is a grouping; `dbgrid1DataControllerGroupingChanged` shows the three
    // buttons and hides them again when the last grouping column goes.
    grupackapatpanel->hide();
    y->addWidget(grupackapatpanel);
    y->addStretch();
    kirilimpanel = new QWidget(serit);
    kirilimpanel->setObjectName(QStringLiteral("kirilimpanel"));
    auto* k = new QHBoxLayout(kirilimpanel);
    k->setContentsMargins(0, 0, 0, 0);
    k->addWidget(new QLabel(QStringLiteral("Kırılım Şablonları"), kirilimpanel));
    kirilimcombo = new QComboBox(kirilimpanel);
    kirilimcombo->setObjectName(QStringLiteral("kirilimcombo"));
    kirilimcombo->setMinimumWidth(220);
    k->addWidget(kirilimcombo);
    // Shown by `kirilimListesiniDoldur` as soon as there is at least one template.
    kirilimpanel->hide();
    y->addWidget(kirilimpanel);
    grupkapattimer = new QTimer(this);
    grupkapattimer->setObjectName(QStringLiteral("grupkapattimer"));
    grupkapattimer->setInterval(100);
    // Single shot, so one start gives one collapse. Starting it again while it runs begins the 100
    // ms anew.
    grupkapattimer->setSingleShot(true);
    return serit;
}

// Needs the menu entries, the strip and the timer to exist, so it comes after
// `gruplamaMenusunuKur` and `gruplamaPaneliKur`.
void Tsqlsuperraporfrm::gruplamaKomutlariniBagla()
{
    // Pairs each menu entry with its mode, so a new mode needs only a menu entry and a pair here.
    // The array is local, so every lambda below takes its own copy of the mode as `k`, which
    // outlives this method.
    const std::pair<QAction*, grid::DateGrouping> kipler[] = {
        {ariheGreGrupla1, grid::DateGrouping::Date},       {arihveSaateGreGrupla1, grid::DateGrouping::DateTime},
        {SaateGreGrupla1, grid::DateGrouping::Hour},       {AyaGreGrupla1, grid::DateGrouping::Month},
        {YlaGreGrupla1, grid::DateGrouping::Year},         {BugneGreGreceliGrupla1, grid::DateGrouping::RelativeToToday}};
    for (const auto& [a, kip] : kipler)
        connect(a, &QAction::triggered, this, [this, k = kip] { gruplar_->setDateGrouping(k); });
    connect(UzunTarihBiimiKullan1, &QAction::triggered, this, [this] { gruplar_->setLongDates(!gruplar_->longDates()); });
    for (QAction* a : {HepsiniKapat1, mGruplarKapat1})
        connect(a, &QAction::triggered, this, [this] { gruplar_->collapseAll(); });
    for (QAction* a : {HepsiniA1, mGruplarA1})
        connect(a, &QAction::triggered, this, [this] { gruplar_->expandAll(); });
    // The menu entries and the strip's buttons share their handlers: "İleri" opens one level,
    // "Geri" closes one level.
    connect(BirAdmleriAl1, &QAction::triggered, this, &Tsqlsuperraporfrm::grupac_butonClick);
    connect(grupac_buton, &QToolButton::clicked, this, &Tsqlsuperraporfrm::grupac_butonClick);
    connect(BirAdmGeriAl1, &QAction::triggered, this, &Tsqlsuperraporfrm::grupkapat_butonClick);
    connect(grupkapat_buton, &QToolButton::clicked, this, &Tsqlsuperraporfrm::grupkapat_butonClick);
    connect(KrlmablonListesineEkle1, &QAction::triggered, this, &Tsqlsuperraporfrm::KrlmablonListesineEkle1Click);
    // An empty column list removes the grouping altogether, unlike the collapse commands, which
    // keep the groups and only close them.
    connect(mGruplarDat1, &QAction::triggered, this, [this] { gruplar_->setGrouping({}); });
    // Reads the state of the box at each click and turns it round, so the menu entry and the
    // button cannot get out of step.
    auto gruplamaModu = [this] { cgrid->setGroupByBoxVisible(!cgrid->groupByBoxVisible()); };
    connect(menu_gruplama, &QAction::triggered, this, gruplamaModu);
    connect(ggrup_buton, &QToolButton::clicked, this, gruplamaModu);
    connect(KolonGenilikleriniOtomatikAyarla1, &QAction::triggered, this, [this] { dbgrid1->bestFit(); });
    // Every choice applies, also that of the template already shown after a regrouping by hand.
    connect(kirilimcombo, &QComboBox::activated, this, &Tsqlsuperraporfrm::kirilimSablonuUygula);
    // Connected to the model rather than to single commands, so a grouping made by a template, by
    // the menu or by hand takes the same path: buttons shown or hidden, then the delayed collapse.
    connect(gruplar_, &grid::GroupModel::groupingChanged, this, &Tsqlsuperraporfrm::dbgrid1DataControllerGroupingChanged);
    connect(grupkapattimer, &QTimer::timeout, this, &Tsqlsuperraporfrm::grupkapattimerTimer);
}

void Tsqlsuperraporfrm::grupac_butonClick()
{
    scm_bekleme_goster2(QStringLiteral("Açılıyor"));
    // `birAdimAc` works on the group model; painting is held back meanwhile, so the levels do not
    // flicker open group by group.
    kapaliyken(dbgrid1, [this] { birAdimAc(*gruplar_); });
    scm_bekleme_kapat();
}

void Tsqlsuperraporfrm::grupkapat_butonClick()
{
    scm_bekleme_goster2(QStringLiteral("Kapatılıyor"));
    kapaliyken(dbgrid1, [this] { birAdimKapat(*gruplar_); });
    scm_bekleme_kapat();
}

void Tsqlsuperraporfrm::KrlmablonListesineEkle1Click()
{
    // The current grouping supplies both the field list and a suggested description. The user may
    // change the description only; cancelling the box stores nothing.
    const KirilimOnerisi o = kirilimOner(*gruplar_, satirlar_->columns());
    if (!scm_metinsecim(QStringLiteral("Şablon Açıklaması"), o.aciklama))
        return;
    kirilimSablonuEkle(o.alanlar, scm_ver_metinsecim_sonuc());
}

void Tsqlsuperraporfrm::kirilimSablonuEkle(const QString& alanlar, const QString& aciklama)
{
    // The + binds tighter than <<, so this appends one string: fields "X" and description "Aylık"
    // are stored as "X|Aylık". `kirilimListesiniDoldur` and `kirilimSablonuUygula` take the two
    // halves apart again.
    kirilimlar_ << alanlar + QLatin1Char('|') + aciklama;
    kirilimListesiniDoldur();
}

// Rebuilds the whole list, one entry per template in the order of `kirilimlar_`.
// `kirilimSablonuUygula` uses the combo index directly as index into `kirilimlar_`, so the entries
// must not be sorted or skipped.
void Tsqlsuperraporfrm::kirilimListesiniDoldur()
{
    // Keeps the index changes of clearing and filling from reaching listeners; the blocker lifts
    // itself at the end of the method.
    const QSignalBlocker b(kirilimcombo);
    kirilimcombo->clear();
    for (const QString& s : std::as_const(kirilimlar_))
        kirilimcombo->addItem(kirilimAciklamasi(s));
    // The first item added becomes the current one by itself; -1 takes that back, so no template
    // looks chosen before the user picks one.
    kirilimcombo->setCurrentIndex(-1);
    kirilimpanel->setVisible(!kirilimlar_.isEmpty());
}

void Tsqlsuperraporfrm::kirilimSablonuUygula()
{
    const int i = kirilimcombo->currentIndex();
    // The index is -1 when nothing is chosen; the upper bound keeps the access below inside
    // `kirilimlar_`.
    if (i < 0 || i >= kirilimlar_.size())
        return;
    scm_bekleme_goster2(QStringLiteral("Hazırlanıyor"));
    // Paints the window at once, since the regrouping below keeps the event loop waiting.
    repaint();
    // The template holds field names while the model groups by column numbers, so the names are
    // looked up in the present columns each time and a template survives a change of column order.
    const QList<int> gruplama = kirilimGruplamasi(kirilimAlanlari(kirilimlar_[i]), satirlar_->columns());
    kapaliyken(dbgrid1, [&] {
        gruplar_->setGrouping(gruplama);
        // The columns are applied after the grouping and inside the same paused block, so the
        // intermediate layout is not painted.
        dbgrid1->reapplyColumns();
    });
    scm_bekleme_kapat();
}

void Tsqlsuperraporfrm::dbgrid1DataControllerGroupingChanged()
{
    grupackapatpanel->setVisible(!gruplar_->grouping().isEmpty());
    // A restart swallows quick successions: changes at 0 ms and 60 ms give a single collapse at
    // 160 ms, not one for each change.
    grupkapattimer->start();
}

// Runs once after the last grouping change and closes the groups of all levels, so a new grouping
// comes up collapsed.
void Tsqlsuperraporfrm::grupkapattimerTimer()
{
    grupkapattimer->stop();
    gruplar_->collapseAll();
}

} // namespace rpr
