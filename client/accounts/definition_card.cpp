// The two descriptions and the shared card window of income/expense and portfolio cards.
#include "accounts/definition_card.h"

#include "accounts/card_fields.h"
#include "accounts/finance_card.h"

#include "bind_scm.h"
#include "client_context.h"
#include "u_genel_sm.h"
#include "u_sec_cek.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace accounts {
namespace {

// Lets one record class and one window serve two kinds of card, with everything that differs
// between them held in a TanimKartiTanimi. The window passes the description on to its base
// settings and its record, then builds a code box and a name box from it. On a save, kartKontrol
// checks the entries and stores the chosen centre in cevap_, which kayitHazirla writes to the
// record, so the check has to come first. kaydedildi then raises a flag that the next kartYuklendi
// uses up.
QString s(const char* t) { return QString::fromUtf8(t); }

// Translates the description into the settings of the general card window. The table and the name
// column are handed over as well as the texts.
core::KartAyarlari kartAyarlari(const TanimKartiTanimi& t)
{
    core::KartAyarlari a;
    a.baslik = t.baslik;
    a.yetkiAnahtari = t.yetkiAnahtari;
    a.adimTablosu = t.tablo;
    a.adKolonu = t.isimKolonu;
    a.kaydedildiMetni = t.kaydedildi;
    a.guncellendiMetni = t.guncellendi;
    a.silmeSorusu = t.silmeSorusu;
    a.silindiMetni = t.silindi;
    return a;
}

} // namespace

const TanimKartiTanimi& gelirGiderKartTanimi()
{
    // Built once, on the first call, and shared by reference afterwards. The values are matched by
    // position, so two neighbouring texts swapped by mistake would still compile. The usage
    // queries stop at the equals sign; hareketKontrol passes the card's ID along with them.
    static const TanimKartiTanimi t{
        QStringLiteral("gelirgidertanim"), 104, QStringLiteral("GELIRGIDERTANIM"), QStringLiteral("KARTKODU"),
        QStringLiteral("KARTISMI"), QStringLiteral("Kart Kodu"), s("Kart İsmi"), QStringLiteral("Gelir/Gider Kartı"),
        QStringLiteral("Kart Kodu Belirtmelisiniz"), s("Kart ismi belirtmelisiniz"), s("Gelir/Gider Kartı Kaydedildi"),
        s("Gelir/Gider Kartı Tanımı Güncellendi"), s("Gelir/Gider Kartı silinecek! Emin misiniz?"),
        s("Gelir/Gider Kartı Silindi"),
        kullanimdaMetni(s("Seçili Gelir/Gider kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile çalışmak "
                          "istemiyorsanız ")),
        // An order's service line posts to the card once the order becomes an invoice.
        {QStringLiteral("SELECT ID from carihareket where GELIRGIDERID="),
         QStringLiteral("SELECT ID from gelirgiderkalem where GELIRGIDERID="),
         QStringLiteral("SELECT ID from sipariskalem where GELIRGIDERID=")},
        [](qint64 mevcut) { return sec_gelirgider(0, QString(), false, true, mevcut); }};
    return t;
}

const TanimKartiTanimi& portfoyKartTanimi()
{
    // Same positional order as the income/expense description. The picker at the end differs in
    // its arguments: it also takes a text as its first one.
    static const TanimKartiTanimi t{
        QStringLiteral("portfoytanim"), 105, QStringLiteral("PORTFOYTANIM"), QStringLiteral("PORTFOYKOD"),
        QStringLiteral("PORTFOYISIM"), QStringLiteral("Portfoy Kodu"), s("Portfoy İsmi"), s("Portföy Kartı"),
        QStringLiteral("Kart Kodu Belirtmelisiniz"), s("Kart İsmi belirtmelisiniz"), s("Portföy Kartı Kaydedildi"),
        s("Portföy Kartı Tanımı Güncellendi"), s("Portföy silinecek! Emin misiniz?"), s("Portföy Kartı Silindi"),
        kullanimdaMetni(s("Seçili Portföy kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile çalışmak "
                          "istemiyorsanız ")),
        // A terminal's cheques and notes enter its default portfolio.
        {QStringLiteral("SELECT ID from carihareket where PORTFOYID="),
         QStringLiteral("SELECT ID from terminal where PORTFOYID=")},
        [](qint64 mevcut) { return sec_portfoy(QStringLiteral("11"), QString(), false, true, mevcut); }};
    return t;
}

// Decides which centre a card is stored under. With working mode 1 the box in the window wins, in
// other modes the answer to the question: (1, 7, 3) gives 7 and (0, 7, 3) gives 3.
int saklanacakMerkez(int merkezCalismaSekli, int kutudakiMerkez, int sorununCevabi)
{
    return merkezCalismaSekli == 1 ? kutudakiMerkez : sorununCevabi;
}

DefinitionCard::DefinitionCard(db::Connection& connection, const TanimKartiTanimi& tanim)
    : CardRecord(connection, tanim.tablo, tanim.logTuru), tanim_(tanim)
{
    setLogIslemIcinde(true); // an update and its log row are one transaction
    // The status box is not bound through alanBagla, so its column is added here; the window reads
    // and writes it by name.
    alanEkle(QStringLiteral("AKTIF"), core::AlanTuru::Mantik);
}

QString DefinitionCard::hareketKontrol()
{
    return kullanimVarsa(connection(), tanim_.hareketSorgulari, id(), tanim_.kullanimda);
}

// The base class is built from the parameter, not from tanim_, because members are initialised
// only after the base.
DefinitionCardWindow::DefinitionCardWindow(db::Connection& connection, const TanimKartiTanimi& tanim, QWidget* parent)
    : CardWindow(kartAyarlari(tanim), std::make_unique<DefinitionCard>(connection, tanim), parent), tanim_(tanim)
{
    // The question is held as a function, so it can be replaced. It receives the suggested centre
    // and returns the chosen one, or -1 when cancelled.
    merkezSorusu = [](int oneri) { return core::ClientContext::current()->login().smYazmaSorGetir(oneri); };
    setObjectName(tanim.tablo + QStringLiteral("frm"));
    form_ = new QFormLayout;
    form_->addRow(tanim.kodEtiketi, kodSatiri(this, kodEdit, aktifKutu));
    isimEdit = buyukHarfKutusu(this);
    form_->addRow(tanim.isimEtiketi, isimEdit);
    kodIsimSirasi(kodEdit, isimEdit);
    alanBagla(kodEdit, tanim.kodKolonu, core::AlanTuru::Metin);
    alanBagla(isimEdit, tanim.isimKolonu, core::AlanTuru::Metin);
    govde()->addLayout(form_);
    // Enter on the last box of the chain, the name, saves the card.
    setZincirSonu([this] { kaydet(); });
    yeniDugmesiAdi(this);
    setWindowTitle(QStringLiteral("Gelir Gider Kartları"));
}

void DefinitionCardWindow::kartYuklendi()
{
    aktifGoster(aktifKutu, kayit().deger(QStringLiteral("AKTIF")));
    // The load right after a save keeps the centre just answered as the next suggestion. Any other
    // load starts from 0 for a new card or from the stored SM of an existing one.
    if (!yeniKaydedildi_)
        sonMerkez_ = kayit().yeni() ? 0 : kayit().deger(QStringLiteral("SM")).toInt();
    // Cleared at once, so the exception holds for a single load.
    yeniKaydedildi_ = false;
    ekYukle();
}

// Runs from the cheapest check to the last confirmation, and the first failure ends it. Empty
// entries, blanks included, put the focus on the box concerned.
bool DefinitionCardWindow::kartKontrol()
{
    if (kodEdit->text().trimmed().isEmpty()) {
        scm_mesaj2_kritikdur(tanim_.kodMesaji, 2, this);
        kodEdit->setFocus();
        return false;
    }
    if (isimEdit->text().trimmed().isEmpty()) {
        scm_mesaj2_kritikdur(tanim_.isimMesaji, 2, this);
        isimEdit->setFocus();
        return false;
    }
    if (!ekKontrol())
        return false;
    const int cevap = merkezSorusu(sonMerkez_);
    if (cevap == -1)
        return false; // a cancelled centre question stops silently
    if (!scm_onay(kayitOnayMetni()))
        return false;
    // Set only after the confirmation, so a refused save leaves the earlier suggestion as it was.
    sonMerkez_ = cevap;
    cevap_ = cevap;
    return true;
}

void DefinitionCardWindow::kaydedildi(bool) { yeniKaydedildi_ = true; }

void DefinitionCardWindow::kayitHazirla()
{
    kayit().setDeger(QStringLiteral("AKTIF"), aktifDegeri(aktifKutu));
    // An empty centre list counts as 0 and is not asked for a selection.
    const int kutu = smCombo()->count() > 0 ? core::sm_secilenid(smCombo()) : 0;
    kayit().alanEkle(QStringLiteral("SM"), core::AlanTuru::Tamsayi);
    kayit().setDeger(QStringLiteral("SM"),
                     saklanacakMerkez(core::ClientContext::current()->login().merkezCalismaSekli(), kutu, cevap_));
    ekHazirla();
}

} // namespace accounts
