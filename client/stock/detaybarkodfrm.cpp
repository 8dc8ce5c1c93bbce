// Tdetaybarkodfrm: the barcode-template card, its record rules and its help page.
#include "stock/detaybarkodfrm.h"

#include "sayi_kutusu.h"
#include "bind_msg.h"
#include "bind_scm.h"
#include "u_sec_fiyat.h"

#include "text/ini_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace stock {
namespace {

// Edits templates that say at which character of a barcode the product, the quantity and the
// optional parts begin and how wide they are. One table of parts in the record class drives the
// rest: the columns registered, the values cleared on load, the whole numbers written on save and
// the groups built in the window. The window shows a panel only while its part is switched on. The
// active state and the kind of quantity are combos without a binding, so kartYuklendi and
// kayitHazirla carry them between record and window.
QString s(const char* t) { return QString::fromUtf8(t); }

// The columns that are saved as whole numbers: five named here and the 14 that parcalar() yields,
// 19 in all. MIKTARSABIT is left out because it has decimals. The list is built once, at the first
// call.
const QStringList& tamsayiKolonlari()
{
    static const QStringList l = [] {
        QStringList k{QStringLiteral("URUNX"), QStringLiteral("URUNW"), QStringLiteral("MIKTARX"), QStringLiteral("MIKTARW"),
                      QStringLiteral("MIKTARC")};
        for (const auto& p : BarkodSablonu::parcalar())
            k << p.second;
        return k;
    }();
    return l;
}

core::KartAyarlari sablonAyarlari()
{
    core::KartAyarlari a;
    a.baslik = s("Barkod Şablonu");
    a.adKolonu = QStringLiteral("ISIM");
    a.adBasta = true;
    a.kayitBilgisi = false; // barkodtanim keeps no saver or time
    a.kaydedildiMetni = s("Barkod Şablon Kartı Kaydedildi");
    a.guncellendiMetni = s("Barkod Şablon Kartı Güncellendi");
    a.silmeSorusu = s("Barkod Şablonu Silinecek. Emin misiniz?");
    a.silindiMetni = s("Barkod Şablonu Silindi");
    return a;
}

} // namespace

// Registers the columns by type. Those of the optional parts come from parcalar(), so a part added
// there is registered, cleared on load and truncated on save without a change here.
BarkodSablonu::BarkodSablonu(db::Connection& connection) : CardRecord(connection, QStringLiteral("barkodtanim"), 0)
{
    alanEkle(QStringLiteral("KOD"), core::AlanTuru::Metin);
    alanEkle(QStringLiteral("ISIM"), core::AlanTuru::Metin);
    alanEkle(QStringLiteral("AKTIF"), core::AlanTuru::Mantik);
    alanEkle(QStringLiteral("MIKTAR"), core::AlanTuru::Mantik);
    alanEkle(QStringLiteral("MIKTARSABIT"), core::AlanTuru::Ondalik);
    for (const auto& p : parcalar())
        alanEkle(p.first, core::AlanTuru::Mantik);
    for (const QString& k : tamsayiKolonlari())
        alanEkle(k, core::AlanTuru::Tamsayi);
}

// Pairs the switch column of each optional part with its number columns. "FIYAT" gives FIYATX and
// FIYATW; "URETIMTARIHI" ends in "TARIHI" and gets URETIMTARIHITIP as a third. The window reads
// the number columns by position and matches its titles to the parts by position, so neither order
// may change alone.
const QList<QPair<QString, QStringList>>& BarkodSablonu::parcalar()
{
    static const QList<QPair<QString, QStringList>> l = [] {
        QList<QPair<QString, QStringList>> p;
        for (const char* k : {"AMBALAJ", "SERINO", "PARTINO", "URETIMTARIHI", "SONKULLANMATARIHI", "FIYAT"}) {
            const QString b = QLatin1String(k);
            QStringList degerler{b + u'X', b + u'W'};
            if (b.endsWith(QLatin1String("TARIHI")))
                degerler << b + QStringLiteral("TIP");
            p.append({b, degerler});
        }
        return p;
    }();
    return l;
}

// Loading: a fixed quantity shows 0 in the three quantity fields, a carried one 0 as the fixed
// quantity; every switched-off part shows 0.
bool BarkodSablonu::detaylariYukle(qint64)
{
    const bool miktarVar = deger(QStringLiteral("MIKTAR")).toBool();
    for (const char* k : {"MIKTARX", "MIKTARW", "MIKTARC"})
        if (!miktarVar)
            setDeger(QLatin1String(k), 0);
    if (miktarVar)
        setDeger(QStringLiteral("MIKTARSABIT"), 0.0);
    // The switch column itself keeps its value; just the numbers behind it are cleared, so
    // leftovers of a part no longer used do not appear when it is switched on again.
    for (const auto& p : parcalar())
        if (!deger(p.first).toBool())
            for (const QString& k : p.second)
                setDeger(k, 0);
    // No detail rows are read, so there is nothing here that could fail.
    return true;
}

void BarkodSablonu::ekDegerler(QVariantMap& yazilacak, bool)
{
    // insert replaces a value already in the map, so the truncated number is the one left for
    // saving. trunc cuts towards zero: 12.6 is written as 12, and an empty value converts to 0.
    // The fixed quantity is not in the list and keeps its decimals.
    for (const QString& k : tamsayiKolonlari())
        yazilacak.insert(k, qint64(std::trunc(deger(k).toDouble())));
}

QString barkodSablonuYardimAdresi()
{
    // The ini file is looked for beside the executable, whatever the working directory is, and is
    // opened at each call.
    QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini"), QSettings::IniFormat);
    return text::iniText(ini, QStringLiteral("Yardim/BarkodSablonu"),
                         QStringLiteral("http://localhost/yardim/barkodsablonu.html"));
}

// The position in this list is what a date part stores, so the order is fixed. Entry 0 is also
// where a switched-off date part lands, because loading sets its column to 0.
QStringList Tdetaybarkodfrm::tarihBicimleri()
{
    return {QStringLiteral("ggaayyyy"), QStringLiteral("ggaayy"), QStringLiteral("aaggyyyy"),
            QStringLiteral("aaggyy"), QStringLiteral("yyyyaagg"), QStringLiteral("yyaagg")};
}

// Creates the number box for a column, enters it in alanlar_ and binds it, so a caller has just to
// place it in a layout. The column name decides between a whole number and three decimals.
QDoubleSpinBox* Tdetaybarkodfrm::sayi(const QString& kolon)
{
    auto* d = new core::SayiKutusu(this);
    d->setObjectName(kolon);
    // Positions, widths and the multiplier are whole numbers; only the fixed quantity has decimals.
    const bool miktar = kolon == QLatin1String("MIKTARSABIT");
    d->setDecimals(miktar ? 3 : 0);
    if (!miktar) // a typed fraction keeps its whole part ("12,6" is 12), as the save stores it
        d->setKesir(core::SayiKutusu::Kesir::Atilir);
    // Negative values cannot be entered, and the upper bound still fits a 32-bit integer.
    d->setRange(0, 1e9);
    d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    d->setMaximumWidth(90);
    alanlar_.insert(kolon, d);
    alanBagla(d, kolon, miktar ? core::AlanTuru::Ondalik : core::AlanTuru::Tamsayi);
    return d;
}

Tdetaybarkodfrm::Tdetaybarkodfrm(db::Connection& connection, QWidget* parent)
    : CardWindow(sablonAyarlari(), std::make_unique<BarkodSablonu>(connection), parent)
{
    setObjectName(QStringLiteral("detaybarkodfrm"));
    auto* izgara = new QGridLayout;
    govde()->addLayout(izgara);
    auto* kimlik = new QGroupBox(s("Şablon Bilgileri"), this);
    auto* f = new QFormLayout(kimlik);
    for (auto [etiket, kolon] : {std::pair{"Şablon Kodu", "KOD"}, std::pair{"Şablon İsmi", "ISIM"}}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(kolon));
        alanlar_.insert(QLatin1String(kolon), e);
        f->addRow(s(etiket), e);
        alanBagla(e, QLatin1String(kolon), core::AlanTuru::Metin);
    }
    aktif_ = new QComboBox(this);
    // The index is the reverse of the stored value, "Aktif" being index 0 and 1 in the column, so
    // the combo is converted by hand and not bound.
    aktif_->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    f->addRow(QStringLiteral("Durum"), aktif_);
    zincireEkle(aktif_);
    izgara->addWidget(kimlik, 0, 0, 1, 2);

    auto* urun = new QGroupBox(s("Ürün Ayracı"), this);
    f = new QFormLayout(urun);
    f->addRow(s("Başlangıç Karakteri"), sayi(QStringLiteral("URUNX")));
    f->addRow(s("Karakter Sayısı"), sayi(QStringLiteral("URUNW")));
    izgara->addWidget(urun, 1, 0);

    auto* miktar = new QGroupBox(s("Ürün Miktarı"), this);
    f = new QFormLayout(miktar);
    miktar_ = new QComboBox(this);
    miktar_->setObjectName(QStringLiteral("MIKTAR"));
    // Index 0, a barcode that carries the quantity, is stored as 1 in MIKTAR, and index 1, the
    // fixed quantity, as 0.
    miktar_->addItems({s("Barkod Miktar İçeriyor"), s("Miktarı Sabit Al")});
    f->addRow(miktar_);
    zincireEkle(miktar_);
    auto* icerir = new QWidget(this);
    auto* fi = new QFormLayout(icerir);
    fi->setContentsMargins(0, 0, 0, 0);
    fi->addRow(s("Baş.Kar."), sayi(QStringLiteral("MIKTARX")));
    fi->addRow(s("Genişlik"), sayi(QStringLiteral("MIKTARW")));
    auto* carpan = new QWidget(this);
    auto* ch = new QHBoxLayout(carpan);
    ch->setContentsMargins(0, 0, 0, 0);
    // The field holds thousandths, as the label beside it says: 1000 stands for 1 and 1 for 0,001.
    ch->addWidget(sayi(QStringLiteral("MIKTARC")));
    ch->addWidget(new QLabel(QStringLiteral("/1000"), this));
    fi->addRow(s("Çarpan"), carpan);
    f->addRow(icerir);
    paneller_.insert(QStringLiteral("MIKTAR"), icerir);
    auto* sabit = new QWidget(this);
    auto* fs = new QFormLayout(sabit);
    fs->setContentsMargins(0, 0, 0, 0);
    fs->addRow(s("Barkod Miktarı"), sayi(QStringLiteral("MIKTARSABIT")));
    f->addRow(sabit);
    paneller_.insert(QStringLiteral("MIKTARSABIT"), sabit);
    // currentIndexChanged also fires when loading sets the index, which keeps the panels in step;
    // activated fires on the user's choice alone, so loading does not mark a change. The
    // connection is made after addItems, whose own index change would otherwise look for panels
    // not yet created.
    connect(miktar_, &QComboBox::currentIndexChanged, this, [this] { gorunurlukleriUygula(); });
    connect(miktar_, &QComboBox::activated, this, [this] { degisti(); });
    izgara->addWidget(miktar, 1, 1);

    // Matched to parcalar() by position, six titles for six parts. A new part needs its title at
    // the same place, or the loop below would read past the end of this array.
    const char* basliklar[] = {"Barkod Ambalaj Miktarı İçeriyor", "Barkod Seri Numarası İçeriyor",
                               "Barkod Parti Numarası İçeriyor", "Barkod Üretim Tarihi İçeriyor",
                               "Barkod Son Kullanma Tarihi İçeriyor", "Barkod Fiyat İçeriyor"};
    int i = 0;
    for (const auto& p : BarkodSablonu::parcalar()) {
        auto* g = new QGroupBox(this);
        auto* fp = new QFormLayout(g);
        auto* secim = new QCheckBox(s(basliklar[i]), this);
        secim->setObjectName(p.first);
        alanlar_.insert(p.first, secim);
        alanBagla(secim, p.first, core::AlanTuru::Mantik);
        fp->addRow(secim);
        auto* deger = new QWidget(this);
        auto* fd = new QFormLayout(deger);
        fd->setContentsMargins(0, 0, 0, 0);
        fd->addRow(s("Baş.Kar."), sayi(p.second[0]));
        fd->addRow(s("Genişlik"), sayi(p.second[1]));
        // Only the date parts have a third column, the layout of the date.
        if (p.second.size() > 2) {
            auto* tip = new QComboBox(this);
            tip->setObjectName(p.second[2]);
            tip->addItems(tarihBicimleri());
            alanlar_.insert(p.second[2], tip);
            alanBagla(tip, p.second[2], core::AlanTuru::Tamsayi);
            fd->addRow(s("Tarih Biçimi"), tip);
        }
        fp->addRow(deger);
        paneller_.insert(p.first, deger);
        connect(secim, &QCheckBox::toggled, this, [this] { gorunurlukleriUygula(); });
        // Two groups to a row, starting below the first two rows of the grid: part 0 goes to row
        // 2, column 0, part 3 to row 3, column 1 and part 5 to row 4, column 1.
        izgara->addWidget(g, 2 + i / 2, i % 2);
        ++i;
    }
    auto* yardimDugmesi = new QPushButton(QStringLiteral("?"), this);
    yardimDugmesi->setObjectName(QStringLiteral("yardim"));
    yardimDugmesi->setFocusPolicy(Qt::NoFocus);
    yardimDugmesi->setFixedWidth(28);
    connect(yardimDugmesi, &QPushButton::clicked, this, [this] { yardim(); });
    dugmeler()->insertWidget(dugmeler()->count() - 1, yardimDugmesi);
    auto ekle = [this](int yer, const QString& metin, auto eylem) {
        auto* b = new QPushButton(metin, this);
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler()->insertWidget(yer, b);
        connect(b, &QPushButton::clicked, this, eylem);
    };
    ekle(2, s("Kart Seç [F3]"), [this] { secTusu(); });
    // The count grows with each insertion, so the same expression puts ">" right after "<", both
    // before "?" and the last item. With 6 items "<" goes to 4; then there are 7 and ">" goes to
    // 5.
    ekle(dugmeler()->count() - 2, QStringLiteral("<"), [this] { adim(false); });
    ekle(dugmeler()->count() - 2, QStringLiteral(">"), [this] { adim(true); });
    // Runs once the panels and ticks exist, because kartYuklendi ends in gorunurlukleriUygula,
    // which uses them without a null check.
    yeniKart();
    resize(560, 560);
}

// Takes the state from the widgets and not from the record, so it is right while the user is still
// editing. Each part must have a tick and a panel under its switch name; a missing one would be a
// null pointer here.
void Tdetaybarkodfrm::gorunurlukleriUygula()
{
    const bool icerir = miktar_->currentIndex() == 0;
    paneller_.value(QStringLiteral("MIKTAR"))->setVisible(icerir);
    paneller_.value(QStringLiteral("MIKTARSABIT"))->setVisible(!icerir);
    for (const auto& p : BarkodSablonu::parcalar())
        paneller_.value(p.first)->setVisible(qobject_cast<QCheckBox*>(alan(p.first))->isChecked());
}

void Tdetaybarkodfrm::kartYuklendi()
{
    // Applies to a card without any values; a new card that already holds some keeps them.
    if (kayit().yeni() && kayit().degerler().isEmpty()) {
        // A cleared template: "Aktif", the quantity carried, every number 0, layouts "ggaayyyy".
        kayit().setDeger(QStringLiteral("AKTIF"), 1);
        kayit().setDeger(QStringLiteral("MIKTAR"), 1);
        baglar().doldur(kayit().degerler());
        // alanlar_ also holds line edits, ticks and date combos; the cast picks out the number
        // boxes.
        for (QWidget* w : alanlar_)
            if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
                d->setValue(0);
    }
    // A missing value converts to false and would show "Pasif" and the fixed quantity, which is
    // why the blank card gets both values set above.
    aktif_->setCurrentIndex(kayit().deger(QStringLiteral("AKTIF")).toBool() ? 0 : 1);
    miktar_->setCurrentIndex(kayit().deger(QStringLiteral("MIKTAR")).toBool() ? 0 : 1);
    // Called explicitly because the signals stay silent when an index or tick keeps its value, as
    // between two cards of the same kind.
    gorunurlukleriUygula();
}

// The reverse of the two conversions in kartYuklendi. The columns were registered by the record's
// constructor, so they need no alanEkle here.
void Tdetaybarkodfrm::kayitHazirla()
{
    kayit().setDeger(QStringLiteral("AKTIF"), aktif_->currentIndex() == 0 ? 1 : 0);
    kayit().setDeger(QStringLiteral("MIKTAR"), miktar_->currentIndex() == 0 ? 1 : 0);
}

// Stops at the first missing field, code before name, and puts the cursor there; the confirmation
// is asked once both are filled.
bool Tdetaybarkodfrm::kartKontrol()
{
    for (auto [kolon, mesaj] : {std::pair{"KOD", "Şablon Kodu Belirtin"}, std::pair{"ISIM", "Şablon İsmi Belirtin"}}) {
        auto* e = qobject_cast<QLineEdit*>(alan(QLatin1String(kolon)));
        if (e->text().isEmpty()) {
            scm_mesaj_kritikdur(s(mesaj));
            e->setFocus();
            return false;
        }
    }
    return scm_onay(s("Barkod Şablon Kartı Kaydedilecek, Onaylıyor musunuz?"));
}

qint64 Tdetaybarkodfrm::kartSecici() { return sec_barkodsablon(QString(), true, kartId(), false); }

void Tdetaybarkodfrm::yardim()
{
    const QString baslik = s("VELTTicari WEB Görsel Yardım");
    msg_ac_gezgin(barkodSablonuYardimAdresi(), baslik, baslik, false, 1190, 847, true);
}

void Tdetaybarkodfrm::showEvent(QShowEvent* event)
{
    CardWindow::showEvent(event);
    // Set after the base has handled the event, so typing starts in the code field each time the
    // window is shown.
    alan(QStringLiteral("KOD"))->setFocus();
}

} // namespace stock
