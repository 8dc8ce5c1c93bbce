// The two pages of the account card: groups, fields and their bindings, in the order of the
// first page's Enter chain. Text fields keep the case their column is stored in.
#include "accounts/caritanimfrm.h"

#include "accounts/account_kinds.h"
#include "accounts/card_fields.h"
#include "ui/date_field.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

namespace accounts {
namespace {

using core::AlanTuru;

// Builds the controls of the account card and ties them to their columns. sayfalariKur is the
// entry point: it has temelSayfa and digerSayfa each return a finished page and puts both into the
// tab widget. The small helpers create each box with its parent, object name and letter case, and
// the page methods then lay the boxes out in groups. Values reach the record by several routes:
// alanBagla and zincireEkle build the Enter chain, baglar() and digerAlanlar_ hold plain bindings,
// and bayraklar_ collects the two-choice boxes. The pages append to member lists, so they must be
// built once per window.
QString s(const char* t) { return QString::fromUtf8(t); }

// Buyuk: Turkish upper case. Adres: the lower case of web and e-mail addresses.
enum class Harf { Serbest, Buyuk, Adres };

// A web or e-mail address in lower case: its I and İ become i, since a dotless ı makes an
// address no server knows; the other Turkish letters keep their own small forms.
QString adresKucukHarf(QString t)
{
    // The replacement runs before toLower, so both capitals are already a plain i by then:
    // "İLETIM.COM" becomes "iletim.com". Each swap is one character for one, which keeps the caret
    // position taken by harfAyarla meaningful.
    for (QChar& c : t)
        if (c == u'I' || c == u'\u0130')
            c = u'i';
    return t.toLower();
}

// Keeps an entry in its case as the user types (Turkish letters: i becomes İ).
void harfAyarla(QLineEdit* e, Harf harf)
{
    // A free entry gets no connection at all, so amounts, coordinates and ledger codes stay
    // exactly as typed.
    if (harf == Harf::Serbest)
        return;
    // textEdited fires for the user's edits but not for setText. The setText below therefore
    // cannot call this handler again, and a value put in by code keeps its stored case. Passing e
    // as the context ends the connection together with the box.
    QObject::connect(e, &QLineEdit::textEdited, e, [e, harf](const QString& t) {
        static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
        const QString yeni = harf == Harf::Buyuk ? tr.toUpper(t) : adresKucukHarf(t);
        // Without a change the text is left alone, because setText would drop the selection and
        // the undo history at every key.
        if (yeni == t)
            return;
        // setText moves the caret to the end, so its place is taken first and put back after.
        // Otherwise a letter typed in the middle of a word would send the next one to the end.
        const int imlec = e->cursorPosition();
        e->setText(yeni);
        e->setCursorPosition(imlec);
    });
}

// Upper case is the default, so a box that must keep its case or hold an address has to say so. A
// length of 0 leaves Qt's own limit in place; a positive one stops longer entries in the box
// itself.
QLineEdit* giris(QWidget* sahip, const char* ad, Harf harf = Harf::Buyuk, int uzunluk = 0)
{
    auto* e = new QLineEdit(sahip);
    e->setObjectName(QLatin1String(ad));
    if (uzunluk > 0)
        e->setMaxLength(uzunluk);
    harfAyarla(e, harf);
    return e;
}

// A filled list starts on its first item, since Qt selects it when items enter an empty box. An
// empty list with duzenlenir set starts blank and takes free text, as the city, district and
// special code boxes do.
QComboBox* kutu(QWidget* sahip, const char* ad, const QStringList& ogeler, bool duzenlenir = false)
{
    auto* c = new QComboBox(sahip);
    c->setObjectName(QLatin1String(ad));
    c->addItems(ogeler);
    c->setEditable(duzenlenir);
    return c;
}

// Hands back the group and, through the reference, the form inside it. The page methods pass the
// same pointer each time, so every call moves it to the new group: the rows of a group must be
// added before the next one is made.
QGroupBox* grup(const QString& baslik, QWidget* sahip, QFormLayout*& form)
{
    auto* g = new QGroupBox(baslik, sahip);
    form = new QFormLayout(g);
    form->setContentsMargins(6, 4, 6, 4);
    form->setVerticalSpacing(2);
    return g;
}

// Puts several boxes into one form row, left to right in list order. The layout gives them the new
// widget as parent in place of the group they were created under; object names are not affected.
QWidget* yanYana(QWidget* sahip, std::initializer_list<QWidget*> ogeler)
{
    auto* w = new QWidget(sahip);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* o : ogeler)
        l->addWidget(o);
    return w;
}

QLabel* notEtiketi(const char* metin, QWidget* sahip)
{
    auto* l = new QLabel(s(metin), sahip);
    // Wrapping lets a long note break over several lines; without it the note's full length would
    // set the width of its column.
    l->setWordWrap(true);
    return l;
}

} // namespace

void Tcaritanimfrm::sayfalariKur()
{
    // The tab widget must exist before the pages are added, and addTab takes over each page as it
    // arrives. The order of the two calls is the order of the tabs.
    sayfalar = new QTabWidget(this);
    sayfalar->addTab(temelSayfa(), QStringLiteral("Temel Bilgiler"));
    sayfalar->addTab(digerSayfa(), s("Diğer Tanımlar"));
    govde()->addWidget(sayfalar);
}

// Works in two passes: first every group is built and placed in a grid of three columns, then the
// bindings are made in one run at the end. Layout order and Enter order are thus independent, and
// moving a group on the screen does not change the chain.
QWidget* Tcaritanimfrm::temelSayfa()
{
    auto* sayfa = new QWidget(this);
    auto* izgara = new QGridLayout(sayfa);
    izgara->setContentsMargins(4, 4, 4, 4);
    QFormLayout* f = nullptr;

    // Kart Bilgileri
    QGroupBox* kartGrup = grup(QStringLiteral("Kart Bilgileri"), sayfa, f);
    kodEdit = giris(kartGrup, "kodEdit");
    aktifCombo = aktifKutusu(kartGrup);
    // The status box comes from a shared helper that is given no name here, so its object name is
    // set separately, in the pattern kutu uses.
    aktifCombo->setObjectName(QStringLiteral("aktifCombo"));
    unvanEdit = giris(kartGrup, "unvanEdit");
    kodIsimSirasi(kodEdit, unvanEdit);
    tipCombo = kutu(kartGrup, "tipCombo", cariTipMetinleri());
    anaBagCombo = kutu(kartGrup, "anaBagCombo", {s("Hayır"), QStringLiteral("Evet")});
    anaKodEdit = giris(kartGrup, "anaKodEdit");
    anaUnvanEdit = giris(kartGrup, "anaUnvanEdit");
    // Shows the name that belongs to the main account's code and cannot be typed into. It is also
    // left out of the Enter chain below.
    anaUnvanEdit->setReadOnly(true);
    anaUnvanEdit->setMinimumWidth(170);
    anaKodEdit->setMinimumWidth(80);
    f->addRow(QStringLiteral("Cari Kart Kodu"), yanYana(kartGrup, {kodEdit, aktifCombo}));
    f->addRow(s("Cari Ünvan"), unvanEdit);
    f->addRow(s("Müşteri Cinsi"), tipCombo);
    f->addRow(QStringLiteral("Ana Cari Bağ."), yanYana(kartGrup, {anaBagCombo, anaKodEdit, anaUnvanEdit}));
    izgara->addWidget(kartGrup, 0, 0);

    // Fatura Bilgileri
    QGroupBox* faturaGrup = grup(QStringLiteral("Fatura Bilgileri"), sayfa, f);
    faturaAdresEdit = giris(faturaGrup, "faturaAdresEdit");
    // City and district start without items and are editable, so a name that is not in the list
    // can still be entered.
    ilCombo = kutu(faturaGrup, "ilCombo", {}, true);
    ilceCombo = kutu(faturaGrup, "ilceCombo", {}, true);
    vergiDairesiEdit = giris(faturaGrup, "vergiDairesiEdit");
    vergiNoEdit = giris(faturaGrup, "vergiNoEdit");
    tapdkEdit = giris(faturaGrup, "tapdkEdit", Harf::Buyuk, 30);
    f->addRow(QStringLiteral("Fatura Adresi"), faturaAdresEdit);
    f->addRow(s("İli / İlçesi"), yanYana(faturaGrup, {ilCombo, ilceCombo}));
    f->addRow(QStringLiteral("Vergi Dairesi"), vergiDairesiEdit);
    f->addRow(QStringLiteral("Vergi Numarası"), vergiNoEdit);
    f->addRow(QStringLiteral("TAPDK No"), tapdkEdit);
    izgara->addWidget(faturaGrup, 1, 0);

    // İrtibat Bilgileri
    QGroupBox* irtibatGrup = grup(s("İrtibat Bilgileri"), sayfa, f);
    // The contact boxes are local variables: they are needed again only for the bindings further
    // down, and their parent widgets own them.
    QLineEdit* yetkili = giris(irtibatGrup, "yetkiliEdit");
    QLineEdit* isAdresi = giris(irtibatGrup, "isAdresiEdit");
    QLineEdit* tel1 = giris(irtibatGrup, "tel1Edit");
    QLineEdit* tel2 = giris(irtibatGrup, "tel2Edit");
    QLineEdit* fax = giris(irtibatGrup, "faxEdit");
    QLineEdit* gsm = giris(irtibatGrup, "gsmEdit");
    // The web and e-mail boxes are the two on this page that use the address rule; Turkish upper
    // case would put İ into them.
    QLineEdit* web = giris(irtibatGrup, "webEdit", Harf::Adres);
    QLineEdit* eposta = giris(irtibatGrup, "epostaEdit", Harf::Adres);
    f->addRow(QStringLiteral("Yetkilisi"), yetkili);
    f->addRow(s("İş Adresi"), isAdresi);
    f->addRow(QStringLiteral("Telefon 1"), tel1);
    f->addRow(QStringLiteral("Telefon 2"), tel2);
    f->addRow(QStringLiteral("Fax / GSM"), yanYana(irtibatGrup, {fax, gsm}));
    f->addRow(QStringLiteral("Web Adresi"), web);
    f->addRow(QStringLiteral("E-Posta"), eposta);
    izgara->addWidget(irtibatGrup, 2, 0);

    // Ticari Değerler
    QGroupBox* ticariGrup = grup(s("Ticari Değerler"), sayfa, f);
    // The order of this list matters twice: the rows below pick their box by index, and the
    // binding loop later pairs the same indexes with column names. Index 2, for example, is the
    // grace in days and goes to MUAFIYET. A new amount must be added at the same position in all
    // three places.
    QList<QLineEdit*> tutarlar;
    for (const char* ad : {"iskonto1Edit", "iskonto2Edit", "muafiyetEdit", "krediLimitEdit", "riskLimitEdit"}) {
        QLineEdit* e = giris(ticariGrup, ad, Harf::Serbest);
        e->setAlignment(Qt::AlignRight);
        tutarlar << e;
    }
    fiyatKriteriCombo = kutu(ticariGrup, "fiyatKriteriCombo", fiyatKriteriBasliklari());
    ozelFiyatCombo = kutu(ticariGrup, "ozelFiyatCombo", {QStringLiteral("Yok"), QStringLiteral("Var")});
    fiyatListeKodEdit = giris(ticariGrup, "fiyatListeKodEdit");
    fiyatListeIsimEdit = giris(ticariGrup, "fiyatListeIsimEdit");
    fiyatListeIsimEdit->setReadOnly(true);
    fiyatListeIsimEdit->setMinimumWidth(130);
    f->addRow(s("İskonto1(%)"), tutarlar[0]);
    f->addRow(s("İskonto2(%)"), tutarlar[1]);
    f->addRow(s("Muafiyet(Gün)"), tutarlar[2]);
    f->addRow(QStringLiteral("Kredi Limiti"), tutarlar[3]);
    f->addRow(QStringLiteral("Risk Limiti"), tutarlar[4]);
    f->addRow(QStringLiteral("Temel Fiyat Kriteri"), fiyatKriteriCombo);
    f->addRow(s("Özel Fiyat Grubu"), yanYana(ticariGrup, {ozelFiyatCombo, fiyatListeKodEdit, fiyatListeIsimEdit}));
    izgara->addWidget(ticariGrup, 0, 1);

    // Alış/Satış Ayarları and the purchase price list
    QGroupBox* ayarGrup = grup(s("Alış/Satış Ayarları"), sayfa, f);
    for (int i = 1; i <= 3; ++i) {
        // The name is built in a temporary that lives until the end of this statement. That is
        // long enough, as kutu copies it into the object name and keeps no pointer.
        QComboBox* c = kutu(ayarGrup, QStringLiteral("stokIskonto%1Combo").arg(i).toLatin1().constData(),
                            {QStringLiteral("Kullanılıyor"), QStringLiteral("Kullanılmıyor")});
        f->addRow(s("Stok İskonto %1").arg(i), c);
        // Kept in order of the number, so index 0 is discount 1. The flag loop at the end depends
        // on this when it forms ISKONTO1VAR to ISKONTO3VAR.
        stokIskontolari << c;
    }
    kdvCombo = kutu(ayarGrup, "kdvCombo", {QStringLiteral("KDV Hariç"), QStringLiteral("KDV Dahil")});
    f->addRow(QStringLiteral("Fatura KDV Opsiyonu"), kdvCombo);
    izgara->addWidget(ayarGrup, 1, 1);

    QGroupBox* alisGrup = grup(s("Mal Alış Fiyatlandırması"), sayfa, f);
    alisListeKodEdit = giris(alisGrup, "alisListeKodEdit");
    alisListeIsimEdit = giris(alisGrup, "alisListeIsimEdit");
    alisListeIsimEdit->setReadOnly(true);
    // A row without a label takes the full width of the form; the group's title serves as the
    // caption.
    f->addRow(yanYana(alisGrup, {alisListeKodEdit, alisListeIsimEdit}));
    QGroupBox* tarihGrup = grup(s("Kayıt Tarihi"), sayfa, f);
    kayitTarihiEdit = new ui::DateField(tarihGrup);
    kayitTarihiEdit->setObjectName(QStringLiteral("kayitTarihiEdit"));
    kayitTarihiEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    kayitTarihiEdit->setCalendarPopup(true);
    f->addRow(kayitTarihiEdit);
    QGroupBox* muhasebeGrup = grup(QStringLiteral("Muhasebe Kodu"), sayfa, f);
    QLineEdit* musMuh = giris(muhasebeGrup, "musteriMuhEdit", Harf::Serbest);
    QLineEdit* satMuh = giris(muhasebeGrup, "saticiMuhEdit", Harf::Serbest);
    f->addRow(s("Müş.Muh.Kodu"), musMuh);
    f->addRow(QStringLiteral("Satıcı Muh.Kod"), satMuh);
    // Three small groups share one grid cell, stacked in a column of their own, so that their
    // heights do not add further rows to the grid.
    auto* sagAlt = new QVBoxLayout;
    sagAlt->addWidget(alisGrup);
    sagAlt->addWidget(tarihGrup);
    sagAlt->addWidget(muhasebeGrup);
    izgara->addLayout(sagAlt, 2, 1);

    // Özel Kodlar
    QGroupBox* ozelGrup = grup(s("Özel Kodlar"), sayfa, f);
    for (int i = 1; i <= 5; ++i) {
        QComboBox* c = kutu(ozelGrup, QStringLiteral("ozelKod%1Combo").arg(i).toLatin1().constData(), {}, true);
        c->setMinimumWidth(110);
        // The label is created by hand, not by addRow, so that it can be kept in
        // ozelKodEtiketleri. Label and box have the same index in their two lists.
        auto* etiket = new QLabel(s("Özel Kod %1").arg(i), ozelGrup);
        f->addRow(etiket, c);
        ozelKodlar << c;
        ozelKodEtiketleri << etiket;
    }
    // Spans all three rows of the third column, beside the groups of the other two.
    izgara->addWidget(ozelGrup, 0, 2, 3, 1);

    // The Enter chain in the card's field order; the boxes without a column join it unbound.
    alanBagla(kodEdit, QStringLiteral("CHKOD"), AlanTuru::Metin);
    alanBagla(unvanEdit, QStringLiteral("CHUNVAN"), AlanTuru::Metin);
    // These three have no column in this binding run and take part only as stops between the name
    // and the invoice address.
    zincireEkle(tipCombo);
    zincireEkle(anaBagCombo);
    zincireEkle(anaKodEdit);
    alanBagla(faturaAdresEdit, QStringLiteral("CHADRESFATURA"), AlanTuru::Metin);
    alanBagla(ilCombo, QStringLiteral("ILI"), AlanTuru::Metin);
    alanBagla(ilceCombo, QStringLiteral("ILCESI"), AlanTuru::Metin);
    alanBagla(vergiDairesiEdit, QStringLiteral("VERGIDAIRESI"), AlanTuru::Metin);
    alanBagla(vergiNoEdit, QStringLiteral("VERGINO"), AlanTuru::Metin);
    alanBagla(tapdkEdit, QStringLiteral("TAPDKNO"), AlanTuru::Metin);
    alanBagla(yetkili, QStringLiteral("CHYETKILI"), AlanTuru::Metin);
    alanBagla(isAdresi, QStringLiteral("CHADRESIS"), AlanTuru::Metin);
    alanBagla(tel1, QStringLiteral("CHTEL1"), AlanTuru::Metin);
    alanBagla(tel2, QStringLiteral("CHTEL2"), AlanTuru::Metin);
    // Fax and GSM have no columns named after them: they use CHTEL3 and CHTEL4, following the two
    // telephones.
    alanBagla(fax, QStringLiteral("CHTEL3"), AlanTuru::Metin);
    alanBagla(gsm, QStringLiteral("CHTEL4"), AlanTuru::Metin);
    alanBagla(web, QStringLiteral("WEB"), AlanTuru::Metin);
    alanBagla(eposta, QStringLiteral("EPOSTA"), AlanTuru::Metin);
    // Walks the columns in step with tutarlar, so ISKONTO1 meets iskonto1Edit and RISKLIMIT, the
    // fifth, meets riskLimitEdit.
    int i = 0;
    for (const char* kolon : {"ISKONTO1", "ISKONTO2", "MUAFIYET", "KREDILIMIT", "RISKLIMIT"})
        alanBagla(tutarlar[i++], QLatin1String(kolon), AlanTuru::Ondalik);
    // The discounts are the account's rates for its documents: outside 0-100 refused, as there.
    core::iskontoAlani(tutarlar[0]);
    core::iskontoAlani(tutarlar[1]);
    // The grace is a whole count of days (an int column): a fraction is refused, never cut.
    core::tamSayiAlani(tutarlar[2]);
    alanBagla(fiyatKriteriCombo, QStringLiteral("FIYATKRITERI"), AlanTuru::Tamsayi);
    zincireEkle(ozelFiyatCombo);
    zincireEkle(fiyatListeKodEdit);
    zincireEkle(alisListeKodEdit);
    // The list counts from 0 and the columns from 1: index 0 is bound to OZELKOD1 and index 4 to
    // OZELKOD5.
    for (int n = 0; n < 5; ++n)
        alanBagla(ozelKodlar[n], QStringLiteral("OZELKOD%1").arg(n + 1), AlanTuru::Metin);
    alanBagla(musMuh, QStringLiteral("MUSTERIMUHKODU"), AlanTuru::Metin);
    alanBagla(satMuh, QStringLiteral("SATICIMUHKODU"), AlanTuru::Metin);
    for (int n = 0; n < 3; ++n) {
        zincireEkle(stokIskontolari[n]);
        // The third value goes with the order of the items. It is true here, where the first item
        // is the "in use" one, and false for KDVDAHIL, whose first item is "Hariç". Turning a list
        // round means turning this value too.
        bayraklar_.append({stokIskontolari[n], QStringLiteral("ISKONTO%1VAR").arg(n + 1), true, true});
    }
    zincireEkle(kdvCombo);
    bayraklar_.append({kdvCombo, QStringLiteral("KDVDAHIL"), false, true});
    bayraklar_.append({aktifCombo, QStringLiteral("AKTIF"), true, true});
    baglar().bagla(kayitTarihiEdit, QStringLiteral("KAYITTARIH"), AlanTuru::Tarih); // marks changes, not in the chain
    return sayfa;
}

// Builds the second page, mostly bound through digerAlanlar_ instead of the card's main bindings.
// Nothing here calls alanBagla or zincireEkle, so the Enter chain stays with the first page.
QWidget* Tcaritanimfrm::digerSayfa()
{
    auto* sayfa = new QWidget(this);
    auto* izgara = new QGridLayout(sayfa);
    QFormLayout* f = nullptr;

    QGroupBox* entegrasyon = grup(QStringLiteral("Entegrasyon Kodu"), sayfa, f);
    for (int i = 1; i <= 3; ++i) {
        QLineEdit* e = giris(entegrasyon, QStringLiteral("entegrasyon%1Edit").arg(i).toLatin1().constData(), Harf::Buyuk, 50);
        f->addRow(QStringLiteral("Entegrasyon Kodu %1").arg(i), e);
        // The first column carries no number: the loop gives ENTEGRASYONKOD, ENTEGRASYONKOD2 and
        // ENTEGRASYONKOD3.
        digerAlanlar_.bagla(e, i == 1 ? QStringLiteral("ENTEGRASYONKOD") : QStringLiteral("ENTEGRASYONKOD%1").arg(i),
                            AlanTuru::Metin);
    }
    f->addRow(notEtiketi("* Entegrasyon Kodu Ek Sistemler için entegrasyonda, karşı sistemdeki karşılık benzer bilgi "
                         "olarak kullanılır",
                         entegrasyon));
    izgara->addWidget(entegrasyon, 0, 0);

    QGroupBox* udf = grup(QStringLiteral("UDF Alanlar"), sayfa, f);
    QLineEdit* deger1 = giris(udf, "deger1Edit", Harf::Serbest);
    deger1->setAlignment(Qt::AlignRight);
    f->addRow(QStringLiteral("UDF Değer 1"), deger1);
    // Unlike its neighbours on this page, this amount goes through baglar(), the same bindings
    // that hold the registration date.
    baglar().bagla(deger1, QStringLiteral("DEGER1"), AlanTuru::Ondalik);
    izgara->addWidget(udf, 1, 0);

    QGroupBox* kdv = grup(QStringLiteral("KDV Kriteri"), sayfa, f);
    QComboBox* kdvKriteri = kutu(kdv, "kdvKriteriCombo",
                                 {s("Stok Kartı Standart KDV Oranı"), s("Stok Kartı KDV 1 Oranı"),
                                  s("Stok Kartı KDV 2 Oranı"), s("KDV Çalıştırma")});
    f->addRow(kdvKriteri);
    digerAlanlar_.bagla(kdvKriteri, QStringLiteral("KDVKRITERI"), AlanTuru::Tamsayi);
    izgara->addWidget(kdv, 2, 0);

    QGroupBox* barkod = grup(QStringLiteral("Barkod"), sayfa, f);
    QLineEdit* barkodEdit = giris(barkod, "barkodEdit", Harf::Buyuk, 50);
    f->addRow(s("Seçim Barkodu"), barkodEdit);
    digerAlanlar_.bagla(barkodEdit, QStringLiteral("BARKOD"), AlanTuru::Metin);
    izgara->addWidget(barkod, 3, 0);

    QGroupBox* efatura = grup(QStringLiteral("E-Fatura Kullanımı"), sayfa, f);
    QComboBox* efaturaCombo = kutu(efatura, "efaturaCombo", {s("Hayır"), QStringLiteral("Evet")});
    f->addRow(QStringLiteral("E-Fatura Kullanıyor"), efaturaCombo);
    // Both flags of this page pass false as the last value, while those of the first page pass
    // true.
    bayraklar_.append({efaturaCombo, QStringLiteral("EFATURA_KULLANIYOR"), false, false});
    izgara->addWidget(efatura, 0, 1);

    QGroupBox* bakiye = grup(s("Fatura Altı Bakiye Gösterimi"), sayfa, f);
    QComboBox* bakiyeCombo = kutu(bakiye, "bakiyeCombo", {s("Ana Hesap Bakiyesini Göster"), s("Kendi Bakiyesini Göster")});
    f->addRow(bakiyeCombo);
    digerAlanlar_.bagla(bakiyeCombo, QStringLiteral("EVRAKALTISONBAKIYE"), AlanTuru::Tamsayi);
    izgara->addWidget(bakiye, 1, 1);

    QGroupBox* satis = grup(s("Satış Yapma"), sayfa, f);
    satisYapmaCombo = kutu(satis, "satisYapmaCombo", {QStringLiteral("Serbest"), s("Satışa İzin Verme")});
    satisAciklamaEdit = giris(satis, "satisAciklamaEdit", Harf::Buyuk, 50);
    f->addRow(satisYapmaCombo);
    f->addRow(s("Satış Kısıt Açıklaması"), satisAciklamaEdit);
    f->addRow(notEtiketi("* Satış kısıtı ilgili cari hesaba Satış Faturası veya Satış İrsaliyesi evraklarını "
                         "düzenlemeyi engeller",
                         satis));
    // "Serbest" is the first item and the restriction the second, hence false as in the other
    // lists that begin with the negative or neutral choice.
    bayraklar_.append({satisYapmaCombo, QStringLiteral("SATISYAPMA"), false, false});
    digerAlanlar_.bagla(satisAciklamaEdit, QStringLiteral("SATISYAPMAACIKLAMA"), AlanTuru::Metin);
    izgara->addWidget(satis, 2, 1);

    QGroupBox* konum = grup(QStringLiteral("Konum Bilgisi"), sayfa, f);
    // The coordinates are kept in members and get no column binding on this page. Case conversion
    // is off because they are numbers.
    enlemEdit = giris(konum, "enlemEdit", Harf::Serbest);
    boylamEdit = giris(konum, "boylamEdit", Harf::Serbest);
    f->addRow(QStringLiteral("Enlem"), enlemEdit);
    f->addRow(QStringLiteral("Boylam"), boylamEdit);
    f->addRow(notEtiketi("* Enlem Boylam bilgisi el terminalinden konum ile müşteri seçimi ve haritalama işlemlerinde "
                         "kullanılır",
                         konum));
    izgara->addWidget(konum, 3, 1);

    QGroupBox* terminal = grup(QStringLiteral("Terminal Bilgi Alanı"), sayfa, f);
    QLineEdit* terminalEdit = giris(terminal, "terminalBilgiEdit", Harf::Buyuk, 50);
    f->addRow(terminalEdit);
    f->addRow(notEtiketi("* Cari Kart için terminal bilgi alanına girilen bilgi el terminalinde talimat alanında "
                         "gösterilir.",
                         terminal));
    digerAlanlar_.bagla(terminalEdit, QStringLiteral("ACIKLAMA2"), AlanTuru::Metin);
    izgara->addWidget(terminal, 4, 0, 1, 2);
    // Row 5 holds nothing and takes all spare height, which keeps the groups together at the top
    // when the window grows.
    izgara->setRowStretch(5, 1);
    return sayfa;
}

} // namespace accounts
