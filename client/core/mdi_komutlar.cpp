// The commands and the cool bar. A click on a drop-down button opens its list; only the items
// act.
#include "mdi_komutlar.h"

#include "bind_rpr.h"
#include "bind_scm.h"
#include "client_context.h"
#include "form_openers.h"
#include "formliste.h"
#include "mdiform.h"
#include "u_yetki.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace core {
namespace {

// One item of a drop-down: a caption and its command, "-" a separator; `alt` a sub-menu.
struct Oge {
    QString metin;
    // May stay empty: a separator and the head of a sub-menu have none, and a click on an item
    // without one does nothing.
    Komut komut;
    QList<Oge> alt = {};
    // Makes this item the default action of its menu, which menus usually draw in bold.
    bool varsayilan = false;
};

// ogeleriEkle knows a separator by the text "-" alone, so no real command can have that caption.
Oge ayrac() { return {QStringLiteral("-"), {}}; }

// A caption as an action's text: a menu reads a single "&" as the mark of a shortcut letter and
// hides it, so "Fatura&Matbu Evrak Dizaynı" would show as "FaturaMatbu ..."; doubled, it shows.
QString eylemMetni(const QString& metin)
{
    return QString(metin).replace(u'&', QStringLiteral("&&"));
}

// Fills the menu in list order and calls itself for sub-menus, so the nesting can be of any depth.
// The tests run from separator to sub-menu to plain item: an entry with a filled `alt` becomes a
// sub-menu and its own `komut` is not used.
void ogeleriEkle(QMenu* menu, const QList<Oge>& ogeler)
{
    for (const Oge& o : ogeler) {
        if (o.metin == QLatin1String("-")) {
            menu->addSeparator();
        } else if (!o.alt.isEmpty()) {
            ogeleriEkle(menu->addMenu(eylemMetni(o.metin)), o.alt);
        } else {
            QAction* a = menu->addAction(eylemMetni(o.metin));
            // The command is copied into the connection because the item list is a temporary of
            // the caller and is gone by the time of the click.
            QObject::connect(a, &QAction::triggered, menu, [k = o.komut] {
                // Calling an empty std::function throws std::bad_function_call, hence the test.
                if (k)
                    k();
            });
            if (o.varsayilan)
                menu->setDefaultAction(a);
        }
    }
}

// A plain button. Its caption goes through eylemMetni like those of the menu items, which bul
// relies on when it compares texts.
QAction* dugme(QToolBar* bant, const QString& metin, const Komut& komut)
{
    QAction* a = bant->addAction(eylemMetni(metin));
    QObject::connect(a, &QAction::triggered, bant, [komut] {
        if (komut)
            komut();
    });
    return a;
}

// The list took the mouse while it was open, so the button never heard the mouse leave and
// would keep its raised hover frame; it is told once the list has gone.
void hoverBitir(QToolButton* b)
{
    // With the pointer back over the button the raised frame is right, so nothing is undone.
    if (b->rect().contains(b->mapFromGlobal(QCursor::pos())))
        return;
    QEvent ayrilma(QEvent::Leave);
    QCoreApplication::sendEvent(b, &ayrilma);
    // Styles take the hover look from this attribute, so it has to be off before the repaint asked
    // for below.
    b->setAttribute(Qt::WA_UnderMouse, false);
    b->update();
}

// A drop-down button: its arrow and its own click both open `menu` (the button has no command
// of its own); the arrow stays apart from the caption.
QAction* acilir(QToolBar* bant, const QString& metin, QMenu* menu)
{
    QAction* a = bant->addAction(eylemMetni(metin));
    a->setMenu(menu);
    // The tool bar makes the button for an action by itself; widgetForAction is the way to reach
    // it and set how it opens its menu.
    if (auto* b = qobject_cast<QToolButton*>(bant->widgetForAction(a))) {
        b->setPopupMode(QToolButton::MenuButtonPopup);
        // showMenu does not return until the menu is closed. Queued, it starts after the button
        // has finished handling its click, instead of blocking inside it.
        QObject::connect(b, &QToolButton::clicked, b, &QToolButton::showMenu, Qt::QueuedConnection);
        // aboutToHide comes while the list is still on the screen. The zero timer puts hoverBitir
        // after it in the event loop, and `b` as the context drops the call if the button is
        // destroyed first.
        QObject::connect(menu, &QMenu::aboutToHide, b, [b] { QTimer::singleShot(0, b, [b] { hoverBitir(b); }); });
    }
    return a;
}

// Builds the menu from an item list and hands it to the overload above. The tool bar is the menu's
// parent and deletes it, since a QAction does not own its menu.
QAction* acilir(QToolBar* bant, const QString& metin, const QList<Oge>& ogeler)
{
    auto* menu = new QMenu(bant);
    ogeleriEkle(menu, ogeler);
    return acilir(bant, metin, menu);
}

// Makes one band and appends it to `bantlar`. That list's order is the order in which bantlariDiz
// fills the rows and Tmdiform::komut searches the captions.
QToolBar* bant(Tmdiform& w, const QString& baslik, const char* ad)
{
    auto* b = w.addToolBar(baslik);
    b->setObjectName(QLatin1String(ad));
    b->setMovable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    w.bantlar << b;
    return b;
}

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Returns a command and opens nothing yet. The date is read when the command runs, so a program
// left open over midnight gives the new day to the next invoice.
Komut MdiKomutlari::fatura(const QString& kod)
{
    return [kod] { fatura_yeniac(kod, false, 0, {}, QDate::currentDate()); };
}

Komut MdiKomutlari::depo(int tur)
{
    // Kind 2 goes to the plain form and kind 3 to the priced one; the number is passed on
    // unchanged, so the priced form receives 3 to 5 and not 0 to 2.
    return [tur] {
        if (tur < 3)
            depoarasihareket_yeniac(tur, QDate::currentDate());
        else
            depoarasihareketfiyatli_yeniac(tur, QDate::currentDate());
    };
}

// The button is looked up by its caption at the click and not when the command is built. The text
// must match the button's exactly, key hint included; with no match the command does nothing.
Komut MdiKomutlari::tikla(const QString& dugmeMetni) const
{
    // The command keeps the window's address and not `this`: an MdiKomutlari may be a local
    // object, as in Tmdiform::komutlariKur, and its commands live longer than it does.
    Tmdiform* w = &w_;
    return [w, dugmeMetni] {
        if (QAction* a = w->komut(dugmeMetni))
            a->trigger();
    };
}

Komut MdiKomutlari::standartRaporlama() const
{
    Tmdiform* w = &w_;
    return [w] {
        // The folder is put together at the click; programKlasoru already ends with a slash. A
        // null window means that there is nothing to bring up or to list.
        QWidget* tarayici = w->context().openers.sqlraporbul.goster(w->programKlasoru + QStringLiteral("SQLRep/Hazir"));
        if (!tarayici)
            return;
        // Takes away the minimised bit alone, so a browser that was maximised comes back
        // maximised.
        tarayici->setWindowState(tarayici->windowState() & ~Qt::WindowMinimized);
        // The browser registers itself when made; a second entry would list one window twice.
        if (!w->formListe().acikPencereler().contains(tarayici))
            formliste_ekle(tarayici);
    };
}

Komut MdiKomutlari::raporlamaUygulamasi() const
{
    Tmdiform* w = &w_;
    return [w] { rpr_raporlama_ac(w->programKlasoru + QStringLiteral("SQLRep")); };
}

Komut MdiKomutlari::faturaDizayni() const
{
    Tmdiform* w = &w_;
    return [w] { w->faturaDizayniGoster(); };
}

// For openers without arguments, passed as plain function pointers. repaint() paints at once,
// where update() would wait for the event loop and so come after the opener has begun its work.
Komut MdiKomutlari::yenidenCizVeAc(void (*opener)()) const
{
    Tmdiform* w = &w_;
    return [w, opener] {
        w->repaint();
        opener();
    };
}

// Builds the three bands in the order in which they are laid out. The captions are also the keys
// by which tikla, komut and komutuGoster find a command, so a changed caption must be changed in
// those callers as well.
void aracCubuklariniKur(const MdiKomutlari& k)
{
    Tmdiform& w = k.pencere();
    Tmdiform* pw = &w;
    const auto bugun = [] { return QDate::currentDate(); };
    // Short names for the two static factories. f(s("F2")) and d(0) in the tables below make the
    // commands while the bars are built; the forms open at the click.
    const auto f = &MdiKomutlari::fatura;
    const auto d = &MdiKomutlari::depo;

    QToolBar* genel = bant(w, s("Genel İşlemler"), "genelislemler");
    dugme(genel, s("Finansman"), [] { kasa_ac(); });
    acilir(genel, s("Fatura"),
           {{s("Satış Faturası"), f(s("F2"))}, {s("Alış Faturası"), f(s("F1"))},
            {s("Alış İade Faturası"), f(s("F3"))}, {s("Satış İade Faturası"), f(s("F4"))},
            {s("Gelir Faturası"), f(s("F5"))}, {s("Gider Faturası"), f(s("F6"))},
            {s("Alış (Kesilen) Fiyat Farkı Faturası"), f(s("F7"))},
            {s("Satış (Alınan) Fiyat Farkı Faturası"), f(s("F8"))},
            {s("Fatura Listesi"), [pw] { pw->context().openers.faturalistesi2_ac(); }},
            {s("İrsaliye Birleştirerek Faturalaştırma"), [pw] { pw->context().openers.toplufaturala.irsaliyeSecimiAc(); }}});
    acilir(genel, s("İrsaliye"),
           {{s("Alış İrsaliye"), f(s("I1"))}, {s("Satış İrsaliye"), f(s("I2"))},
            {s("Alış İade İrsaliye"), f(s("I3"))}, {s("Satış İade İrsaliye"), f(s("I4"))}});
    acilir(genel, s("Sipariş"),
           {{s("Alış Siparişi"), [] { siparis_yeniac(1, false); }},
            {s("Satış Siparişi"), [] { siparis_yeniac(2, false); }}, ayrac(),
            {s("Sipariş Listesi"), [pw] { pw->context().openers.sabitrapor_siparisdokum({}, pw); }}});
    acilir(genel, s("Depo Yük."),
           {{s("Depolar Arası Hareket"), d(0)}, {s("Depo Girişi"), d(1)}, {s("Depo Çıkışı"), d(2)}, ayrac(),
            {s("Fiyatlı Depolar Arası Hareket"), d(3)}, {s("Fiyatlı Depo Girişi"), d(4)},
            {s("Fiyatlı Depo Çıkışı"), d(5)}, ayrac(),
            {s("Depo Hareket Fiş Listesi"), [pw] { pw->context().openers.depohareketliste_ac(); }}, ayrac(),
            {s("Depo Sayım / Düzeltme Fişi"), [bugun] { depoduzeltme_ac(bugun()); }}, ayrac(),
            {s("Depo İrsaliyesi"), [] { depoirsaliyeyazdir_ac(); }}});
    dugme(genel, s("İmalat"), [] { imalatgiris_ac(); });
    dugme(genel, s("Fiyat Kontrol"), [] { fiyatliste_ac(); });
    dugme(genel, s("Stok Fiyatlandırma Tablosu"), [] { toplufiyatdegisiklik_ac(); });
    acilir(genel, s("Kart Detay"),
           {{s("Cari Kart Detayı"), [] { caridetay_ac(0); }},
            {s("Kasa Kartı Detayı"), [] { caridetay_kasaac(0); }},
            {s("Banka Hesap Kartı Detayı"), [] { caridetay_bankaac(0); }},
            {s("Pos Detayı"), [] { caridetay_posac(0); }},
            {s("Kredi Kartı Detayı"), [] { caridetay_kredikartiac(0); }}, ayrac(),
            {s("Cari Kod Ünvan Tablosu"), k.yenidenCizVeAc(&carikodunvan_ac)},
            {s("Stok Kod Ünvan Tablosu"), k.yenidenCizVeAc(&stokkodunvan_ac)}});
    // Given to its button while still empty, and kept in a member of the window with a name of its
    // own, so that its items can be put in later without a search for the button.
    w.eklentilerMenusu = new QMenu(&w);
    w.eklentilerMenusu->setObjectName(QStringLiteral("eklentilermenusu"));
    acilir(genel, s("Eklentiler"), w.eklentilerMenusu);
    acilir(genel, s("Raporlama"),
           {{s("Standart Raporlama"), k.standartRaporlama()},
            {s("Raporlama Uygulaması"), k.raporlamaUygulamasi(), {}, true}, ayrac(),
            {s("Cari Kod Ünvan Raporları"), [] { carikodunvanrapor_ac(); }},
            {s("Stok Kartları Listesi"), [] { stokkodunvanrapor_ac(); }}});

    QToolBar* tanimlar = bant(w, s("Tanımlar"), "tanimlar");
    // These nine openers take no arguments, so their addresses convert straight to a Komut. The
    // buttons after the loop need an argument or the context's opener table and get a lambda each.
    const std::pair<const char*, void (*)()> kartlar[] = {
        {"Stok", &stoktanim_ac},           {"Depo", &depotanim_ac},
        {"Cari Kart", &caritanim_ac},      {"Banka H.", &bankahesaptanim_ac},
        {"Kredi K.", &kredikartitanim_ac}, {"Pos", &postanim_ac},
        {"Kasa", &kasatanim_ac},           {"Portföy", &portfoytanim_ac},
        {"Gel/Gid.K.", &gelirgidertanim_ac}};
    for (const auto& [metin, opener] : kartlar)
        dugme(tanimlar, s(metin), opener);
    dugme(tanimlar, s("Banka"), [pw] { pw->context().openers.bankakart.goster(); });
    dugme(tanimlar, s("Fiyat L."), [] { fiyat2_ac(); });
    dugme(tanimlar, s("Grup"), [] { gruptanim_ac(-1); });
    acilir(tanimlar, s("Ayarlar"),
           {{s("Fatura&Matbu Evrak Dizaynı"), k.faturaDizayni()},
            {s("Özel Kod Tanımları"), [pw] { pw->context().openers.ozelkodayar.ayarAc(); }},
            {s("DLL Parametreleri"), {}, {{s("VELT_SCM Kütüphane Parametreleri"), [] { scm_ayar_dllparametre(); }}}}});

    QToolBar* diger = bant(w, s("Diğer"), "diger");
    dugme(diger, s("Hatırlatmalar"), [bugun] { hatirlatma_ac(false, bugun(), bugun()); });
    // The hook is tested at the click because it is still empty now: komutlariKur builds the bars
    // first and calls mdiKancalariniKur at its end.
    dugme(diger, s("Kilitle (Alt+L)"), [pw] {
        if (pw->kancalar.kilitle)
            pw->kancalar.kilitle();
    });
    dugme(diger, s("Kullanıcı Değiştir (Alt+Q)"), [pw] { pw->kullaniciDegistir(); });
    dugme(diger, s("Hakkında"), [] { about_ac(); });
    // Goes through closeEvent, so the user is asked before the program ends.
    dugme(diger, s("Kapat (Alt+X)"), [pw] { pw->close(); });
    // The menu keys show and hide buttons after each login: the rows are laid out again then.
    for (QToolBar* b : std::as_const(w.bantlar))
        for (QAction* a : b->actions())
            QObject::connect(a, &QAction::visibleChanged, pw, [pw] { bantlariDiz(*pw); }, Qt::QueuedConnection);
}

// Fills rows from left to right and starts a new one when the next band does not fit. With bands
// of 500, 400 and 300 pixels in a window of 1000, the first two take 504 + 404 = 908; the third
// would make 1212, so it opens a new row of 304.
void bantlariDiz(Tmdiform& w)
{
    constexpr int kBantAraligi = 4; // the area's gap around a band
    int satir = 0;
    for (QToolBar* b : std::as_const(w.bantlar)) {
        const int genislik = b->sizeHint().width() + kBantAraligi;
        // The test for a filled row keeps a break from being set before the first band, even when
        // that band alone is wider than the window.
        const bool kir = satir > 0 && satir + genislik > w.width();
        satir = kir ? genislik : satir + genislik;
        // The break is already as wanted. This runs at every resize, and leaving the band alone
        // spares the window a needless new layout.
        if (kir == w.toolBarBreak(b))
            continue;
        if (kir)
            w.insertToolBarBreak(b);
        else
            w.removeToolBarBreak(b);
    }
}

// The lock, change of user and exit items trigger the tool buttons instead of having commands of
// their own, so popup and bar do the same thing. Their captions use square brackets, while the
// texts given to tikla are the buttons' own, with round ones.
void masaustuMenusunuKur(const MdiKomutlari& k)
{
    Tmdiform& w = k.pencere();
    Tmdiform* pw = &w;
    w.PopupMenu1 = new QMenu(&w);
    w.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ogeleriEkle(w.PopupMenu1, {{s("Masaüstü Notu"),
                                [pw] {
                                    // Tested at the click, since the hooks are filled after this
                                    // menu is built.
                                    if (pw->kancalar.masaustuNotu)
                                        pw->kancalar.masaustuNotu();
                                }},
                               ayrac(),
                               {s("Kilitle [Alt+L]"), k.tikla(s("Kilitle (Alt+L)"))},
                               {s("Kullanıcı Değiştir [Alt+Q]"), k.tikla(s("Kullanıcı Değiştir (Alt+Q)"))},
                               ayrac(),
                               {s("Çıkış [Alt+X]"), k.tikla(s("Kapat (Alt+X)"))}});
}

} // namespace core

namespace core {
namespace {

// Searches depth first: an action is compared before the items of its menu, so for "Fatura" the
// drop-down button is found and not something inside it. Of two equal captions the first one wins.
// The wanted text goes through eylemMetni because the actions hold it with "&" doubled.
QAction* bul(const QList<QAction*>& actions, const QString& metin)
{
    for (QAction* a : actions) {
        if (a->text() == eylemMetni(metin) && !a->isSeparator())
            return a;
        if (a->menu())
            if (QAction* found = bul(a->menu()->actions(), metin))
                return found;
    }
    return nullptr;
}

} // namespace

// Looks through the bands in the order they were made; null when no button or menu item has the
// caption.
QAction* Tmdiform::komut(const QString& metin) const
{
    for (QToolBar* b : bantlar)
        if (QAction* a = bul(b->actions(), metin))
            return a;
    return nullptr;
}

// An unknown caption is passed over. Hiding or showing a button itself changes the width of its
// band, and its visibleChanged signal then queues bantlariDiz.
void Tmdiform::komutuGoster(const QString& metin, bool goster)
{
    if (QAction* a = komut(metin))
        a->setVisible(goster);
}

// The menu keys show or hide the commands, then the drop-downs follow their items.
void Tmdiform::menuleriAyarla()
{
    // The rights code names commands by caption, so the captions it passes must be those of
    // aracCubuklariniKur; others have no effect.
    yetki_menuleriayarla([this](const QString& baslik, bool gorunur) {
        komutuGoster(baslik, gorunur);
        // The price control table's command shares the key of "Fiyat Kontrol".
        if (baslik == QStringLiteral("Fiyat Kontrol"))
            komutuGoster(QStringLiteral("Stok Fiyatlandırma Tablosu"), gorunur);
    });
}

void Tmdiform::faturaDizayniGoster()
{
    // The designer made at the first call is brought back from behind or from the minimised state.
    // If goster returned null, the pointer stays empty and the next call tries again.
    if (faturaDizayn_) {
        faturaDizayn_->showNormal();
        faturaDizayn_->raise();
        return;
    }
    faturaDizayn_ = context_.openers.faturadizayn.goster();
}

} // namespace core
