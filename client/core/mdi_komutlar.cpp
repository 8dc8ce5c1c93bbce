// The commands and the cool bar. A drop-down button's own click does nothing: only its items
// (and its arrow, which opens them) act.
#include "mdi_komutlar.h"

#include "bind_rpr.h"
#include "bind_scm.h"
#include "client_context.h"
#include "mdiform.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace core {
namespace {

// One item of a drop-down: a caption and its command, "-" a separator; `alt` a sub-menu.
struct Oge {
    QString metin;
    Komut komut;
    QList<Oge> alt = {};
    bool varsayilan = false;
};

Oge ayrac() { return {QStringLiteral("-"), {}}; }

void ogeleriEkle(QMenu* menu, const QList<Oge>& ogeler)
{
    for (const Oge& o : ogeler) {
        if (o.metin == QLatin1String("-")) {
            menu->addSeparator();
        } else if (!o.alt.isEmpty()) {
            ogeleriEkle(menu->addMenu(o.metin), o.alt);
        } else {
            QAction* a = menu->addAction(o.metin);
            QObject::connect(a, &QAction::triggered, menu, [k = o.komut] {
                if (k)
                    k();
            });
            if (o.varsayilan)
                menu->setDefaultAction(a);
        }
    }
}

QAction* dugme(QToolBar* bant, const QString& metin, const Komut& komut)
{
    QAction* a = bant->addAction(metin);
    QObject::connect(a, &QAction::triggered, bant, [komut] {
        if (komut)
            komut();
    });
    return a;
}

// A drop-down button: the arrow opens `menu`, the button itself does nothing.
QAction* acilir(QToolBar* bant, const QString& metin, QMenu* menu)
{
    QAction* a = bant->addAction(metin);
    a->setMenu(menu);
    if (auto* b = qobject_cast<QToolButton*>(bant->widgetForAction(a)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    return a;
}

QAction* acilir(QToolBar* bant, const QString& metin, const QList<Oge>& ogeler)
{
    auto* menu = new QMenu(bant);
    ogeleriEkle(menu, ogeler);
    return acilir(bant, metin, menu);
}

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

Komut MdiKomutlari::ac(const QString& giris, const QVariantList& argumanlar) const
{
    Tmdiform* w = &w_;
    return [w, giris, argumanlar] { w->context().openers.open(giris, argumanlar); };
}

Komut MdiKomutlari::bugunle(const QString& giris, const QVariantList& onceki) const
{
    Tmdiform* w = &w_;
    return [w, giris, onceki] { w->context().openers.open(giris, QVariantList(onceki) << QDate::currentDate()); };
}

Komut MdiKomutlari::fatura(const QString& kod) const
{
    return bugunle(QStringLiteral("fatura_yeniac"), {kod, false, 0});
}

Komut MdiKomutlari::tikla(const QString& dugmeMetni) const
{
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
        w->context().openers.open(QStringLiteral("Tsqlraporbulfrm.klasorGoster"),
                                  {w->programKlasoru + QStringLiteral("SQLRep/Hazir")});
    };
}

Komut MdiKomutlari::raporlamaUygulamasi() const
{
    Tmdiform* w = &w_;
    return [w] { rpr_raporlama_ac(w->programKlasoru + QStringLiteral("SQLRep")); };
}

Komut MdiKomutlari::yenidenCizVeAc(const QString& giris) const
{
    Tmdiform* w = &w_;
    const Komut acKomutu = ac(giris);
    return [w, acKomutu] {
        w->repaint();
        acKomutu();
    };
}

void aracCubuklariniKur(const MdiKomutlari& k)
{
    Tmdiform& w = k.pencere();
    QToolBar* genel = bant(w, s("Genel İşlemler"), "genelislemler");
    dugme(genel, s("Finansman"), k.ac(s("kasa_ac")));
    acilir(genel, s("Fatura"),
           {{s("Satış Faturası"), k.fatura(s("F2"))}, {s("Alış Faturası"), k.fatura(s("F1"))},
            {s("Alış İade Faturası"), k.fatura(s("F3"))}, {s("Satış İade Faturası"), k.fatura(s("F4"))},
            {s("Gelir Faturası"), k.fatura(s("F5"))}, {s("Gider Faturası"), k.fatura(s("F6"))},
            {s("Alış (Kesilen) Fiyat Farkı Faturası"), k.fatura(s("F7"))},
            {s("Satış (Alınan) Fiyat Farkı Faturası"), k.fatura(s("F8"))},
            {s("Fatura Listesi"), k.ac(s("faturalistesi2_ac"))},
            {s("İrsaliye Birleştirerek Faturalaştırma"), k.ac(s("Ttoplufaturalafrm.irsaliyeSecimiAc"))}});
    acilir(genel, s("İrsaliye"),
           {{s("Alış İrsaliye"), k.fatura(s("I1"))}, {s("Satış İrsaliye"), k.fatura(s("I2"))},
            {s("Alış İade İrsaliye"), k.fatura(s("I3"))}, {s("Satış İade İrsaliye"), k.fatura(s("I4"))}});
    acilir(genel, s("Sipariş"),
           {{s("Alış Siparişi"), k.ac(s("siparis_yeniac"), {1, false})},
            {s("Satış Siparişi"), k.ac(s("siparis_yeniac"), {2, false})}, ayrac(),
            {s("Sipariş Listesi"),
             k.ac(s("sabitrapor_siparisdokum"), {QVariant(), QVariant::fromValue(static_cast<QObject*>(&w))})}});
    const QString depo = s("depoarasihareket_yeniac"), fiyatli = s("depoarasihareketfiyatli_yeniac");
    acilir(genel, s("Depo Yük."),
           {{s("Depolar Arası Hareket"), k.bugunle(depo, {0})}, {s("Depo Girişi"), k.bugunle(depo, {1})},
            {s("Depo Çıkışı"), k.bugunle(depo, {2})}, ayrac(),
            {s("Fiyatlı Depolar Arası Hareket"), k.bugunle(fiyatli, {3})},
            {s("Fiyatlı Depo Girişi"), k.bugunle(fiyatli, {4})}, {s("Fiyatlı Depo Çıkışı"), k.bugunle(fiyatli, {5})},
            ayrac(), {s("Depo Hareket Fiş Listesi"), k.ac(s("depohareketliste_ac"))}, ayrac(),
            {s("Depo Sayım / Düzeltme Fişi"), k.bugunle(s("depoduzeltme_ac"), {})}, ayrac(),
            {s("Depo İrsaliyesi"), k.ac(s("depoirsaliyeyazdir_ac"))}});
    dugme(genel, s("İmalat"), k.ac(s("imalatgiris_ac")));
    dugme(genel, s("Fiyat Kontrol"), k.ac(s("fiyatliste_ac")));
    acilir(genel, s("Kart Detay"),
           {{s("Cari Kart Detayı"), k.ac(s("caridetay_ac"), {0})},
            {s("Kasa Kartı Detayı"), k.ac(s("caridetay_kasaac"), {0})},
            {s("Banka Hesap Kartı Detayı"), k.ac(s("caridetay_bankaac"), {0})},
            {s("Pos Detayı"), k.ac(s("caridetay_posac"), {0})},
            {s("Kredi Kartı Detayı"), k.ac(s("caridetay_kredikartiac"), {0})}, ayrac(),
            {s("Cari Kod Ünvan Tablosu"), k.yenidenCizVeAc(s("carikodunvan_ac"))},
            {s("Stok Kod Ünvan Tablosu"), k.yenidenCizVeAc(s("stokkodunvan_ac"))}});
    w.eklentilerMenusu = new QMenu(&w);
    w.eklentilerMenusu->setObjectName(QStringLiteral("eklentilermenusu"));
    acilir(genel, s("Eklentiler"), w.eklentilerMenusu);
    acilir(genel, s("Raporlama"),
           {{s("Standart Raporlama"), k.standartRaporlama()},
            {s("Raporlama Uygulaması"), k.raporlamaUygulamasi(), {}, true}});

    QToolBar* tanimlar = bant(w, s("Tanımlar"), "tanimlar");
    const std::pair<const char*, const char*> kartlar[] = {
        {"Stok", "stoktanim_ac"},       {"Depo", "depotanim_ac"},          {"Cari Kart", "caritanim_ac"},
        {"Banka H.", "bankahesaptanim_ac"}, {"Kredi K.", "kredikartitanim_ac"}, {"Pos", "postanim_ac"},
        {"Kasa", "kasatanim_ac"},       {"Portföy", "portfoytanim_ac"},    {"Gel/Gid.K.", "gelirgidertanim_ac"},
        {"Banka", "Tbankakartfrm.listeGoster"}, {"Fiyat L.", "fiyat2_ac"}};
    for (const auto& [metin, giris] : kartlar)
        dugme(tanimlar, s(metin), k.ac(s(giris)));
    dugme(tanimlar, s("Grup"), k.ac(s("gruptanim_ac"), {-1}));
    acilir(tanimlar, s("Ayarlar"),
           {{s("Fatura&Matbu Evrak Dizaynı"), k.ac(s("Tfaturadizaynfrm.goster"))},
            {s("Özel Kod Tanımları"), k.ac(s("Tozelkodayarfrm.ayarAc"))},
            {s("DLL Parametreleri"), {}, {{s("VELT_SCM Kütüphane Parametreleri"), [] { scm_ayar_dllparametre(); }}}}});

    QToolBar* diger = bant(w, s("Diğer"), "diger");
    Tmdiform* pw = &w;
    dugme(diger, s("Hatırlatmalar"), [pw] {
        const QDate bugun = QDate::currentDate();
        pw->context().openers.open(QStringLiteral("hatirlatma_ac"), {false, bugun, bugun});
    });
    dugme(diger, s("Kilitle (Alt+L)"), [pw] {
        if (pw->kancalar.kilitle)
            pw->kancalar.kilitle();
    });
    dugme(diger, s("Kullanıcı Değiştir (Alt+Q)"), [pw] { pw->kullaniciDegistir(); });
    dugme(diger, s("Hakkında"), k.ac(s("about_ac")));
    dugme(diger, s("Kapat (Alt+X)"), [pw] { pw->close(); });
}

void masaustuMenusunuKur(const MdiKomutlari& k)
{
    Tmdiform& w = k.pencere();
    Tmdiform* pw = &w;
    w.PopupMenu1 = new QMenu(&w);
    w.PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ogeleriEkle(w.PopupMenu1, {{s("Masaüstü Notu"),
                                [pw] {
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

QAction* bul(const QList<QAction*>& actions, const QString& metin)
{
    for (QAction* a : actions) {
        if (a->text() == metin && !a->isSeparator())
            return a;
        if (a->menu())
            if (QAction* found = bul(a->menu()->actions(), metin))
                return found;
    }
    return nullptr;
}

bool ogesiGorunur(const QMenu* menu)
{
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            return true;
    return false;
}

} // namespace

QAction* Tmdiform::komut(const QString& metin) const
{
    for (QToolBar* b : bantlar)
        if (QAction* a = bul(b->actions(), metin))
            return a;
    return nullptr;
}

void Tmdiform::komutuGoster(const QString& metin, bool goster)
{
    if (QAction* a = komut(metin))
        a->setVisible(goster);
}

// The drop-downs without a menu key of their own follow their items.
void Tmdiform::acilirButonlariAyarla()
{
    for (const char* metin : {"Kart Detay", "Fatura", "İrsaliye", "Depo Yük.", "Sipariş"})
        if (QAction* a = komut(QString::fromUtf8(metin)); a && a->menu())
            a->setVisible(ogesiGorunur(a->menu()));
}

} // namespace core
