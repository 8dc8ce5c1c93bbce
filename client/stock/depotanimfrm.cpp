// The warehouse card: its fields, defaults and checks over the card window base.
#include "stock/depotanimfrm.h"

#include "bind_scm.h"
#include "card_record.h"
#include "client_context.h"
#include "u_genel_evrakno.h"
#include "u_sec_depo.h"
#include "u_sec_fiyat.h"

#include "db/connection.h"

#include "text/turkish_case.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace stock {

namespace {

// Edits one warehouse row of depotanim on top of the card window base. The code here supplies the
// record with its delete check, the texts, the fields and the steps for checking, loading and
// preparing a card. Most fields are tied to a column by alanBagla, but the active state and the
// price list are carried by hand: kartYuklendi takes them from the record to the widgets and
// kayitHazirla takes them back. The price list is held as an id, and its code and name fields
// merely display it.
QString s(const char* t) { return QString::fromUtf8(t); }

// The warehouse record: deleting is refused while any stokhareket row names the warehouse.
class DepoKaydi : public core::CardRecord {
public:
    explicit DepoKaydi(db::Connection& c) : CardRecord(c, QStringLiteral("depotanim"), 103) {}

protected:
    QString hareketKontrol() override
    {
        // Whether a movement exists is all that matters, so LIMIT 1 spares the engine from
        // collecting the rest.
        const QVariant var = connection().scalar(QStringLiteral("SELECT ID FROM stokhareket WHERE DEPOID=? LIMIT 1"), {id()});
        // A null scalar means that no row was found; the empty text stands for "no objection", any
        // other text is the refusal shown to the user.
        if (var.isNull())
            return {};
        return s("Seçili depo kartı üzerinde stok hareketleri var. Kartı Silemezsiniz. Bu kart ile çalışmak "
                 "istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
    }
};

core::KartAyarlari depoKartAyarlari()
{
    core::KartAyarlari a;
    a.baslik = s("Depo Kartı");
    a.yetkiAnahtari = QStringLiteral("DEPOTANIM");
    a.adimTablosu = QStringLiteral("depotanim");
    a.adKolonu = QStringLiteral("DEPOISIM");
    a.kaydedildiMetni = s("Depo Kartı Kaydedildi");
    a.guncellendiMetni = s("Depo Kartı Tanımı Güncellendi");
    a.silmeSorusu = s("Depo kartı silinecek! Emin misiniz?");
    a.silindiMetni = s("Depo Kartı Silindi");
    a.yeniDugmesi = QStringLiteral("Yeni [F8]");
    return a;
}

// Makes a line edit that turns typed text into upper case. It listens to textEdited, which setText
// does not emit, so the correction does not call itself again and a value loaded from the record
// is shown as stored. With enFazla at 0 the field keeps QLineEdit's own length limit.
QLineEdit* buyukHarfli(QWidget* sahip, int enFazla = 0)
{
    auto* e = new QLineEdit(sahip);
    if (enFazla > 0)
        e->setMaxLength(enFazla);
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString buyuk = text::turkishUpper(t);
        if (buyuk != t) {
            // setText moves the cursor to the end, so its place is kept and put back. Typing "b"
            // between "A" and "C" gives "AbC" with the cursor at 2; without the restore it would
            // jump to 3 and the next letter would land after "C".
            const int imlec = e->cursorPosition();
            e->setText(buyuk);
            e->setCursorPosition(imlec);
        }
    });
    return e;
}

} // namespace

// The order carries meaning: tipCombo ties these entries to a whole-number column and holds no
// data beside the texts. Reordering them or inserting one in the middle would change what stored
// cards show; a new type belongs at the end.
const QStringList& depoTipleri()
{
    static const QStringList l{s("Merkez Depo"),  s("Ek Depo"),     s("Plasiyer/Araç Deposu"), s("İmalat Deposu"),
                               s("Fire Deposu"), s("Reyon Deposu"), s("Diğer Depo")};
    return l;
}

// Tied to FIYATKRITER by position in the same way, so the order has to stay. The first entry is
// also what kartYuklendi falls back to when a card selects none.
const QStringList& fiyatKriterleri()
{
    static const QStringList l{s("[Hiçbiri]"), s("Fiyat 1"), s("Fiyat 2"),       s("Fiyat 3"),
                               s("Fiyat 4"),   s("Fiyat 5"), s("Alış Fiyatı"), s("Perakende Satış Fiyatı")};
    return l;
}

Tdepotanimfrm::Tdepotanimfrm(db::Connection& baglanti, QWidget* parent)
    : CardWindow(depoKartAyarlari(), std::make_unique<DepoKaydi>(baglanti), parent)
{
    setObjectName(QStringLiteral("depotanimfrm"));
    auto* form = new QFormLayout;
    kodEdit = buyukHarfli(this);
    kodEdit->setObjectName(QStringLiteral("e1"));
    aktifCombo = new QComboBox(this);
    // Index 0 is "Aktif" while the column stores 1 for it, the reverse of the position. That is
    // why this combo is not bound with alanBagla but converted in kartYuklendi and kayitHazirla.
    aktifCombo->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    auto* kodSatiri = new QHBoxLayout;
    kodSatiri->addWidget(kodEdit, 1);
    kodSatiri->addWidget(aktifCombo);
    form->addRow(QStringLiteral("Depo Kodu"), kodSatiri);
    isimEdit = buyukHarfli(this);
    form->addRow(s("Depo Açıklaması"), isimEdit);
    tipCombo = new QComboBox(this);
    tipCombo->addItems(depoTipleri());
    form->addRow(QStringLiteral("Depo Tipi"), tipCombo);
    alanBagla(kodEdit, QStringLiteral("DEPOKOD"), core::AlanTuru::Metin);
    alanBagla(isimEdit, QStringLiteral("DEPOISIM"), core::AlanTuru::Metin);
    alanBagla(tipCombo, QStringLiteral("DEPOTIP"), core::AlanTuru::Tamsayi);
    // Label and column of the plain text fields; a further one needs just a new pair here. The
    // labels are UTF-8 and go through s(), the column names are plain ASCII.
    const QList<QPair<const char*, const char*>> metinler{
        {"Ek Açıklama", "DEPOACIKLAMA"},         {"Depo Telefonu", "DEPOTEL"},
        {"Depo Adresi", "DEPOADRES"},            {"Depo Yetkilisi", "DEPOYETKILI"},
        {"Yetkili Telefonu 1", "DEPOYETKILITEL1"}, {"Yetkili Telefonu 2", "DEPOYETKILITEL2"},
        {"Depo Vergi Dairesi", "DEPOVERGIDAIRESI"}, {"Depo Vergi Numarası", "DEPOVERGINO"}};
    for (const auto& [etiket, kolon] : metinler) {
        QLineEdit* e = buyukHarfli(this);
        form->addRow(s(etiket), e);
        alanBagla(e, QLatin1String(kolon), core::AlanTuru::Metin);
    }
    govde()->addLayout(form);

    auto* barkodGrubu = new QGroupBox(s("Barkod Komut Numarası"), this);
    auto* barkodFormu = new QFormLayout(barkodGrubu);
    barkodEdit = buyukHarfli(barkodGrubu, 3);
    barkodEdit->setFixedWidth(60);
    barkodFormu->addRow(QStringLiteral("Barkod"), barkodEdit);
    alanBagla(barkodEdit, QStringLiteral("BARKOD"), core::AlanTuru::Metin);
    govde()->addWidget(barkodGrubu);

    auto* fiyatGrubu = new QGroupBox(s("Depo Hareket Fiyatlandırması"), this);
    auto* fiyatDuzeni = new QVBoxLayout(fiyatGrubu);
    auto* fiyatFormu = new QFormLayout;
    kriterCombo = new QComboBox(fiyatGrubu);
    kriterCombo->addItems(fiyatKriterleri());
    fiyatFormu->addRow(QStringLiteral("Temel Fiyat Listesi"), kriterCombo);
    alanBagla(kriterCombo, QStringLiteral("FIYATKRITER"), core::AlanTuru::Tamsayi);
    ozelFiyatKutu = new QCheckBox(s("Özel Fiyat Grubu"), fiyatGrubu);
    fiyatListeKodEdit = new QLineEdit(fiyatGrubu);
    fiyatListeKodEdit->setObjectName(QStringLiteral("c21"));
    fiyatListeIsimEdit = new QLineEdit(fiyatGrubu);
    fiyatListeIsimEdit->setReadOnly(true);
    auto* listeSatiri = new QHBoxLayout;
    listeSatiri->addWidget(ozelFiyatKutu);
    listeSatiri->addWidget(fiyatListeKodEdit);
    listeSatiri->addWidget(fiyatListeIsimEdit, 1);
    fiyatFormu->addRow(listeSatiri);
    fiyatDuzeni->addLayout(fiyatFormu);
    auto* not_ = new QLabel(s("* Ürün fiyatları, \"Fiyatlı Depolar Arası Hareket\" işlemlerinde kaynak depo, depo çıkış "
                              "ve depo giriş işlemlerinde işlem deposunun fiyat kriteri üzerinden işlem görür."),
                            fiyatGrubu);
    not_->setWordWrap(true);
    fiyatDuzeni->addWidget(not_);
    govde()->addWidget(fiyatGrubu);
    // These two have no bound column, so they are added to the chain explicitly; what they stand
    // for is saved as FIYATLISTEID by kayitHazirla.
    zincireEkle(ozelFiyatKutu);
    zincireEkle(fiyatListeKodEdit);

    // toggled also fires when code changes the tick, so loading a card can pass through here and
    // mark it as changed; kartYuklendi takes that mark back at its end.
    connect(ozelFiyatKutu, &QCheckBox::toggled, this, [this](bool acik) {
        fiyatListeKodEdit->setVisible(acik);
        fiyatListeIsimEdit->setVisible(acik);
        degisti();
    });
    // activated comes from the user's choice alone, so setting the index while loading does not
    // mark the card as changed.
    connect(aktifCombo, &QComboBox::activated, this, [this] { degisti(); });
    ipucuBagla(fiyatListeKodEdit, s("Enter/Kodu Bul|F2/Kart Seç"));
    kodEdit->installEventFilter(this);
    fiyatListeKodEdit->installEventFilter(this);
    // "Kart Seç [F3]" after "Yeni [F8]", the arrows after "Sil": the buttons of the keys.
    const auto dugme = [this](const QString& metin, int yer, const std::function<void()>& eylem) {
        auto* b = new QPushButton(metin, this);
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler()->insertWidget(yer, b);
        connect(b, &QPushButton::clicked, this, eylem);
    };
    dugme(s("Kart Seç [F3]"), 2, [this] { secTusu(); });
    dugme(QStringLiteral("<"), 4, [this] { adim(false); });
    dugme(QStringLiteral(">"), 5, [this] { adim(true); });
    resize(560, 640);
    // Comes after the widgets are built: kartYuklendi sets the combos, the tick and the price list
    // fields, and would reach unset pointers on a card started earlier.
    yeniKart();
}

// Takes the special keys of two fields and leaves the rest to the base. Returning true ends the
// key there, so Enter in the price list field opens the search and is not handled a second time by
// the base.
bool Tdepotanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (watched == kodEdit && tus == Qt::Key_F9) {
            sonrakiKod();
            return true;
        }
        if (watched == fiyatListeKodEdit && (tus == Qt::Key_F2 || tus == Qt::Key_Return || tus == Qt::Key_Enter)) {
            fiyatListesiSec(tus != Qt::Key_F2);
            return true;
        }
    }
    return CardWindow::eventFilter(watched, event);
}

void Tdepotanimfrm::sonrakiKod()
{
    // A saved card keeps its code; F9 proposes one for a new card only.
    if (!kayit().yeni())
        return;
    const QString kod = core::kartkodu_yeni(QStringLiteral("DEPOKOD"), QStringLiteral("depotanim"), QString(), kodEdit->text());
    if (kod.isEmpty()) {
        scm_mesaj2_kritikdur(s("Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor"), 2, this);
        return;
    }
    // setText emits no textEdited, so the change is reported by hand below. The proposal is left
    // selected, and typing replaces it at once.
    kodEdit->setText(kod);
    kodEdit->selectAll();
    degisti();
}

void Tdepotanimfrm::fiyatListesiSec(bool otomatik)
{
    const qint64 id = sec_fiyatlistesi(fiyatListeId_ > 0 ? fiyatListeKodEdit->text() : QString(), otomatik, false);
    // Without a choice the present list, its texts and the change mark stay as they are.
    if (id <= 0)
        return;
    fiyatListesiGoster(id);
    degisti();
}

void Tdepotanimfrm::fiyatListesiGoster(qint64 id)
{
    const db::Dataset d = kayit().connection().query(QStringLiteral("SELECT KOD,ISIM FROM fiyatliste WHERE ID=?"), {id});
    // The id is kept even when the list row is not found: the two texts go blank, but a save with
    // the tick on still writes the same id.
    fiyatListeId_ = id;
    fiyatListeKodEdit->setText(d.isEmpty() ? QString() : d.text(QStringLiteral("KOD")));
    fiyatListeIsimEdit->setText(d.isEmpty() ? QString() : d.text(QStringLiteral("ISIM")));
}

qint64 Tdepotanimfrm::kartSecici() { return sec_depotumu(kartId()); }

// Refuses a card whose code or name is empty or just blanks, and puts the cursor in the first such
// field. The confirmation comes last, so the user is not asked about a card that would be refused
// anyway.
bool Tdepotanimfrm::kartKontrol()
{
    if (kodEdit->text().trimmed().isEmpty()) {
        scm_mesaj_kritikdur(s("Depo Kart kodu olmadan işleme devam edemezsiniz"));
        kodEdit->setFocus();
        return false;
    }
    if (isimEdit->text().trimmed().isEmpty()) {
        scm_mesaj_kritikdur(s("Depo İsmi olmadan işleme devam edemezsiniz"));
        isimEdit->setFocus();
        return false;
    }
    return scm_onay(s("Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"));
}

void Tdepotanimfrm::kartYuklendi()
{
    const QVariant aktif = kayit().deger(QStringLiteral("AKTIF"));
    // A card without a stored state counts as active: null and 1 give index 0, 0 gives index 1.
    aktifCombo->setCurrentIndex(aktif.isNull() || db::Dataset::toBoolean(aktif) ? 0 : 1);
    if (tipCombo->currentIndex() < 0)
        tipCombo->setCurrentIndex(0);
    if (kriterCombo->currentIndex() < 0)
        kriterCombo->setCurrentIndex(0);
    const qint64 liste = db::Dataset::toInteger(kayit().deger(QStringLiteral("FIYATLISTEID")));
    // Emptied before the new list is shown; a card without a list would otherwise keep the id and
    // texts of the card before it.
    fiyatListeId_ = 0;
    fiyatListeKodEdit->clear();
    fiyatListeIsimEdit->clear();
    if (liste != 0)
        fiyatListesiGoster(liste);
    ozelFiyatKutu->setChecked(liste != 0);
    // Set here as well as in the toggled handler, because setChecked emits nothing when the tick
    // does not change. On a first card without a list the tick stays off, and the two fields would
    // remain visible.
    fiyatListeKodEdit->setVisible(liste != 0);
    fiyatListeIsimEdit->setVisible(liste != 0);
    // Has to be last, since the tick above may have marked the card as changed although the user
    // touched nothing.
    setDegisiklikVar(false);
}

void Tdepotanimfrm::kayitHazirla()
{
    kayit().alanEkle(QStringLiteral("AKTIF"), core::AlanTuru::Mantik);
    kayit().setDeger(QStringLiteral("AKTIF"), aktifCombo->currentIndex() == 0 ? 1 : 0);
    kayit().alanEkle(QStringLiteral("FIYATLISTEID"), core::AlanTuru::Tamsayi);
    // Without the tick 0 is written, whatever id is still in memory. With list 7 chosen and the
    // tick removed, 0 is saved and the next load shows the tick off; setting it again before that
    // brings 7 back.
    kayit().setDeger(QStringLiteral("FIYATLISTEID"), ozelFiyatKutu->isChecked() ? fiyatListeId_ : 0);
}

} // namespace stock
