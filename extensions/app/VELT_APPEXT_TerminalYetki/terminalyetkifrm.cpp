// The window only binds widgets to the kinds table, the password scheme, the log and the
// customer reader; its pickers and messages go through VELT_SCM (and so through the seam).
#include "terminalyetkifrm.h"

#include "cari_bilgisi.h"
#include "yetki_gecmisi.h"
#include "yetki_kaydi.h"
#include "yetki_turleri.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/guvenli_cagri.h"
#include "frame/kutuphane_sarmalayicilari.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace terminalyetki {
namespace {

namespace k = appframe::kutuphaneler;

QString u8(const char* t) { return QString::fromUtf8(t); }
// Lines inside a Basla/Bitir block carry a tab and "@" in front; the settings and the block marks
// themselves do not.
QString blokSatiri(const char* t) { return QStringLiteral("\t@") + u8(t); }

// The order must match the list of combo box pointers in the constructor, which is indexed by the
// position found here.
const QStringList kListeliSecenekler{QStringLiteral("r8"), QStringLiteral("r9"), QStringLiteral("r4"), QStringLiteral("r5"),
                                     QStringLiteral("r7")};
// Esc in the terminal box returns to these options only.
const QStringList kEscSecenekleri{QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4"),
                                  QStringLiteral("r5")};

// A name longer than its box is shown from its start (setText leaves the view at the end, and
// firm titles differ at the start); the whole name is the box's tip.
void adYaz(QLineEdit* kutu, const QString& ad)
{
    kutu->setText(ad);
    kutu->setCursorPosition(0);
    kutu->setToolTip(ad);
}

QLineEdit* kutu(QWidget* ust, const char* ad, bool salt)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(salt);
    return e;
}

// The reason as typed: a completion the box offers inline stands highlighted after the typed
// text (the completer's prefix), the cursor before it, until the clerk takes it (End, an arrow
// key, a pick from the list). A part the clerk selected is no completion and is kept.
QString girilenAciklama(const QComboBox* kutu)
{
    const QLineEdit* e = kutu->lineEdit();
    const QString t = e->text();
    const qsizetype bas = e->selectionStart();
    // With "ac" typed and "acil" offered, the selection runs from 2 to the end, the cursor stands
    // at 2 and the prefix is "ac", so "ac" is returned. Without a selection the start is -1, and
    // the whole text is returned.
    const bool oneri = e->hasSelectedText() && bas > 0 && e->cursorPosition() == bas && e->selectionEnd() == t.size()
        && kutu->completer() && kutu->completer()->completionPrefix() == t.left(bas);
    return oneri ? t.left(bas) : t;
}

} // namespace

// The picker's definition as lines of text. SONUC names the column whose value terminal_sec reads
// back as a number, so ID has to stay in the SELECT although the ALANLAR block does not show it.
QStringList terminalSecimTanimi()
{
    // "ARAMA=11": the code and the name are searched, as "Terminal Kodu / Terminal İsmi" says.
    QStringList t{u8("BASLIK=Terminal Kartı"), QStringLiteral("ARAMA=11"), QStringLiteral("SONUC=ID"),
                  QStringLiteral("ARAMAALAN=KOD"), QStringLiteral("FORMENI=500"), QStringLiteral("GRIDFONT=8"),
                  u8("METINACIKLAMA=Terminal Kodu / Terminal İsmi"), QStringLiteral("Basla SQLKOD")};
    t << blokSatiri("SELECT t.ID,t.KOD,t.ISIM") << blokSatiri("from terminal t") << blokSatiri("ORDER BY ISIM")
      << QStringLiteral("Bitir SQLKOD") << QStringLiteral("Basla ALANLAR") << blokSatiri("KOD,80,Terminal Kodu,Kalin,Acik Yesil")
      << blokSatiri("ISIM,300,Terminal İsmi,Normal,Normal") << QStringLiteral("Bitir ALANLAR")
      << QStringLiteral("Basla RENKLENDIRME") << QStringLiteral("Bitir RENKLENDIRME") << QStringLiteral("Bitir SECIM");
    return t;
}

// Builds one of two statements. The browsing form joins the movements to show balance, side and
// last date; the direct form, used for a typed code, reads the card alone and shows the five
// special codes instead. The column block has to follow the same choice.
QStringList cariSecimTanimi(bool direkt)
{
    QStringList t{QStringLiteral("BASLIK=Cari Hesap"), QStringLiteral("ARAMA=11"), QStringLiteral("SONUC=ID"),
                  QStringLiteral("ARAMAALAN=CHKOD"), QStringLiteral("FORMENI=600"), QStringLiteral("GRIDFONT=8"),
                  u8("METINACIKLAMA=Cari Kodu / Ünvanı"), QStringLiteral("Basla SQLKOD")};
    // The comma on its own line continues the column list for both branches, so each branch must
    // start with a column.
    t << blokSatiri("SELECT ch.ID,ch.CHKOD,ch.CHUNVAN") << blokSatiri(",");
    if (!direkt)
        // The balance rounded to the cent before its sign is read: SQLite sums the money columns
        // as binary fractions, so a settled account would read a side.
        t << blokSatiri("MAX(c.TARIH) as SONISLEMTARIH,ABS(ROUND(SUM(c.BORC)-sum(c.ALACAK),2)) as BAKIYE,")
          << blokSatiri("CASE") << blokSatiri("WHEN ROUND(sum(c.BORC)-sum(c.ALACAK),2) < 0 then 'Alacak'")
          << blokSatiri("WHEN ROUND(sum(c.BORC)-sum(c.ALACAK),2) > 0 then 'Borç'")
          << blokSatiri("WHEN ROUND(sum(c.BORC)-sum(c.ALACAK),2) = 0 then ''")
          << blokSatiri("WHEN (sum(c.BORC)-sum(c.ALACAK)) IS NULL then ''") << blokSatiri("END as BORCALACAK")
          << blokSatiri("from chtanim ch LEFT OUTER JOIN carihareket c") << blokSatiri("on (ch.ID=c.CHID)")
          << blokSatiri("where (ch.ID>0)");
    else
        t << blokSatiri("ch.OZELKOD1,ch.OZELKOD2,ch.OZELKOD3,ch.OZELKOD4,ch.OZELKOD5")
          << blokSatiri("from chtanim ch where (ch.ID>0)");
    // Both branches end in an open where clause, which is why these shared conditions can begin
    // with "and".
    t << blokSatiri("and (SUBSTRING(ch.CHMUSTERITIP,1,2) IN ('Al','Sa','Ge'))") << blokSatiri("and (ch.AKTIF=1)");
    // Only the browsing form has aggregates, so only it is grouped. Its outer join keeps customers
    // without movements, whose sums are null and whose side is therefore empty.
    if (!direkt)
        t << blokSatiri("GROUP BY ch.ID,ch.CHKOD,ch.CHUNVAN");
    t << blokSatiri("ORDER BY CHKOD") << QStringLiteral("Bitir SQLKOD") << QStringLiteral("Basla ALANLAR")
      << blokSatiri("CHKOD,80,Cari Kodu,Kalin,Acik Sari") << blokSatiri("CHUNVAN,300,Cari Ünvanı,Normal,Normal");
    // The columns named here must be ones the chosen statement returns: BAKIYE, BORCALACAK and
    // SONISLEMTARIH exist only in the browsing form, OZELKOD1 to OZELKOD5 only in the direct one.
    if (!direkt)
        t << blokSatiri("BAKIYE,80,Bakiye,Normal,Normal,$2") << blokSatiri("BORCALACAK,50, ,Normal,Normal")
          << blokSatiri("SONISLEMTARIH,70,Son İşl.T. ,Normal,Normal");
    else
        for (int i = 1; i <= 5; ++i)
            t << QStringLiteral("\t@OZELKOD%1,80,Özel Kod%1,Normal,Normal").arg(i);
    t << QStringLiteral("Bitir ALANLAR") << QStringLiteral("Basla RENKLENDIRME") << QStringLiteral("Bitir RENKLENDIRME")
      << QStringLiteral("Bitir SECIM");
    return t;
}

// Builds the groups from top to bottom, then installs the key filter, hides the password and
// registers the window with the settings. The filter step has to follow the creation of the
// widgets, since it takes those that exist at that moment.
Tterminalyetkifrm::Tterminalyetkifrm(appframe::EklentiAyarlari& ayarlar, const TerminalParolaSemasi& sema, QWidget* parent)
    : QWidget(parent), ayarlar_(ayarlar), sema_(sema)
{
    setObjectName(QStringLiteral("Tterminalyetkifrm"));
    setWindowTitle(QStringLiteral("Terminal Yetki"));
    // Closing deletes the window, so a plain pointer kept to it is dangling after close; the
    // destructor then takes it off the settings' list.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint); // non-modal, over the host
    setFont(QFont(QStringLiteral("Arial"), 8));

    auto* turGrubu = new QGroupBox(QStringLiteral("İstenen Yetki Tipi"), this);
    auto* izgara = new QGridLayout(turGrubu);
    // Addresses of the members, in the order of kListeliSecenekler, so that the loop can store
    // each list it creates in its own member: index 0 is r8 and r8c.
    const QList<QComboBox**> listeler{&r8c, &r9c, &r4c, &r5c, &r7c};
    int satir = 0;
    for (const YetkiSecenegi& s : yetkiSecenekleri()) {
        auto* r = new QRadioButton(s.baslik, turGrubu);
        r->setObjectName(s.secenek);
        izgara->addWidget(r, satir, 0);
        secenekler << r;
        // clicked comes from the user and not from setChecked, so turSec can check the button
        // without calling itself again. The name is copied into the lambda because the loop
        // variable does not outlive the constructor.
        connect(r, &QRadioButton::clicked, this, [this, ad = s.secenek] { turSec(ad, altListe(ad) ? altListe(ad)->currentIndex() : 0); });
        if (const qsizetype i = kListeliSecenekler.indexOf(s.secenek); i >= 0) {
            auto* c = new QComboBox(turGrubu);
            // altListe finds the list by this name, the option's name followed by "c"; changing
            // one means changing the other.
            c->setObjectName(s.secenek + u'c');
            c->addItems(altSecimler(s.secenek));
            c->setMinimumWidth(250);
            c->hide();
            izgara->addWidget(c, satir, 1);
            *listeler[i] = c;
            // activated is sent for a user's pick, also of the entry already shown, but not for
            // setCurrentIndex, so turSec may set the index without a loop.
            connect(c, &QComboBox::activated, this, [this, ad = s.secenek](int n) { turSec(ad, n); });
        }
        ++satir;
    }
    izgara->setColumnStretch(1, 1);
    // This sends no clicked signal, so turSec does not run here and no password is worked out yet.
    // The options table must hold at least one entry for first() to be valid.
    secenekler.first()->setChecked(true);

    auto* terminalGrubu = new QGroupBox(u8("Terminal Kartı"), this);
    auto* tl = new QHBoxLayout(terminalGrubu);
    t1 = kutu(terminalGrubu, "t1", false);
    t2 = kutu(terminalGrubu, "t2", true);
    terminalSecButon = new QPushButton(QStringLiteral("Seç"), terminalGrubu);
    t1->setMaximumWidth(110);
    tl->addWidget(t1);
    tl->addWidget(t2, 1);
    tl->addWidget(terminalSecButon);
    connect(terminalSecButon, &QPushButton::clicked, this, [this] { terminalAra(QString(), false); });
    // textEdited is sent for typing but not for setText, so terminalSecildi can fill the box
    // without dropping the terminal it has just chosen.
    connect(t1, &QLineEdit::textEdited, this, [this] { terminalBirak(); });

    musteriGrubu = new QGroupBox(u8("Müşteri Hesabı"), this);
    auto* ml = new QGridLayout(musteriGrubu);
    t3 = kutu(musteriGrubu, "t3", false);
    t4 = kutu(musteriGrubu, "t4", true);
    cariSecButon = new QPushButton(QStringLiteral("Seç"), musteriGrubu);
    t3->setMaximumWidth(110);
    bakiyelabel = new QLabel(QStringLiteral("0,00"), musteriGrubu);
    bakiyelabel->setObjectName(QStringLiteral("bakiyelabel"));
    kredilimitlabel = new QLabel(QStringLiteral("0,00"), musteriGrubu);
    kredilimitlabel->setObjectName(QStringLiteral("kredilimitlabel"));
    ml->addWidget(t3, 0, 0);
    ml->addWidget(t4, 0, 1, 1, 2);
    ml->addWidget(cariSecButon, 0, 3);
    ml->addWidget(new QLabel(u8("Açık Hesap Bakiyesi"), musteriGrubu), 1, 0);
    ml->addWidget(bakiyelabel, 1, 1);
    ml->addWidget(new QLabel(u8("Cari Kredi Limiti"), musteriGrubu), 2, 0);
    ml->addWidget(kredilimitlabel, 2, 1);
    ml->setColumnStretch(2, 1);
    connect(cariSecButon, &QPushButton::clicked, this, [this] { cariAra(QString(), false); });
    // As with the terminal box, only typing releases the customer; the code written by
    // cariBilgiYukle does not.
    connect(t3, &QLineEdit::textEdited, this, [this] { cariBirak(); });

    auto* aciklamaGrubu = new QGroupBox(u8("Açıklama"), this);
    auto* al = new QHBoxLayout(aciklamaGrubu);
    aciklamacombo = new QComboBox(aciklamaGrubu);
    aciklamacombo->setObjectName(QStringLiteral("aciklamacombo"));
    aciklamacombo->setEditable(true);
    // Enter does not add the typed reason to the list; the entries come from the log through
    // aciklamaListesiYukle.
    aciklamacombo->setInsertPolicy(QComboBox::NoInsert);
    aciklamacombo->lineEdit()->setPlaceholderText(u8("Sebep / Açıklama"));
    // The typed reason is held to the width the log record declares, so the limit is met while
    // typing and not first at the write.
    aciklamacombo->lineEdit()->setMaxLength(YetkiKaydi::aciklamaGenisligi);
    al->addWidget(new QLabel(u8("Sebep / Açıklama"), aciklamaGrubu));
    al->addWidget(aciklamacombo, 1);

    auto* parolaGrubu = new QGroupBox(u8("Yetki Parolası"), this);
    auto* pl = new QVBoxLayout(parolaGrubu);
    pl->addWidget(new QLabel(u8("Terminal Yetki Parolası"), parolaGrubu));
    parolaEtiketi = new QLabel(parolaGrubu);
    parolaEtiketi->setObjectName(QStringLiteral("parolaEtiketi"));
    QFont pf(QStringLiteral("Arial"), 28, QFont::Bold);
    parolaEtiketi->setFont(pf);
    parolaEtiketi->setAlignment(Qt::AlignCenter);
    sifreolusturbuton = new QPushButton(u8("Şifre Oluştur [F5]"), parolaGrubu);
    sifreolusturbuton->setObjectName(QStringLiteral("sifreolusturbuton"));
    gecerlilikBasligi = new QLabel(u8("Belirlenen Yetki Parolasının Geçerliliğini Yitireceği Tarih Saat"), parolaGrubu);
    gecerlilikEtiketi = new QLabel(parolaGrubu);
    gecerlilikEtiketi->setObjectName(QStringLiteral("gecerlilikEtiketi"));
    gecerlilikEtiketi->setAlignment(Qt::AlignCenter);
    QFont gf = gecerlilikEtiketi->font();
    gf.setBold(true);
    gecerlilikEtiketi->setFont(gf);
    pl->addWidget(parolaEtiketi);
    pl->addWidget(sifreolusturbuton);
    pl->addWidget(gecerlilikBasligi);
    pl->addWidget(gecerlilikEtiketi);
    connect(sifreolusturbuton, &QPushButton::clicked, this, [this] { sifreolusturbutonClick(); });

    gecmisButon = new QPushButton(u8("Yetki Geçmişi"), this);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    connect(gecmisButon, &QPushButton::clicked, this, [this] { yetkiGecmisiClick(); });
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    auto* alt = new QHBoxLayout;
    alt->addWidget(gecmisButon);
    alt->addStretch(1);
    alt->addWidget(kapatButon);

    auto* dikey = new QVBoxLayout(this);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* g : {static_cast<QWidget*>(turGrubu), static_cast<QWidget*>(terminalGrubu),
                       static_cast<QWidget*>(musteriGrubu), static_cast<QWidget*>(aciklamaGrubu),
                       static_cast<QWidget*>(parolaGrubu)})
        dikey->addWidget(g);
    dikey->addLayout(alt);

    // Keyboard preview: F5 anywhere, the boxes' own keys in their boxes.
    for (QObject* o : findChildren<QWidget*>())
        o->installEventFilter(this);
    parolayiGizle();
    ayarlar_.formEkle(this);
}

// Undoes the formEkle of the constructor, so the settings object must still exist when the window
// is destroyed.
Tterminalyetkifrm::~Tterminalyetkifrm() { ayarlar_.formKaldir(this); }

// Looks the button up by object name and gives null for an unknown one, which callers have to
// expect.
QRadioButton* Tterminalyetkifrm::secenek(const QString& ad) const
{
    for (QRadioButton* r : secenekler)
        if (r->objectName() == ad)
            return r;
    return nullptr;
}

// Null means that the option has no list of its own; callers then use index 0. For "r8" the name
// searched is "r8c".
QComboBox* Tterminalyetkifrm::altListe(const QString& secenek) const
{
    for (QComboBox* c : {r8c, r9c, r4c, r5c, r7c})
        if (c && c->objectName() == secenek + u'c')
            return c;
    return nullptr;
}

// The kind is found from the checked button and the row of its list: r4 with the second entry asks
// the table for "r4" and 1. Null when no button is checked.
const YetkiTuru* Tterminalyetkifrm::seciliTur() const
{
    for (QRadioButton* r : secenekler)
        if (r->isChecked()) {
            const QComboBox* c = altListe(r->objectName());
            return yetkiTuru(r->objectName(), c ? c->currentIndex() : 0);
        }
    return nullptr;
}

// Both a click on an option and a pick from its list end here. An unknown or disabled option is
// ignored, so the current choice stays as it was.
void Tterminalyetkifrm::turSec(const QString& ad, int altIndeks)
{
    QRadioButton* r = secenek(ad);
    if (!r || !r->isEnabled())
        return;
    r->setChecked(true);
    // Only the chosen option's list is shown. For an option without a list altListe gives null,
    // which matches none of them, and all are hidden.
    for (QComboBox* c : {r8c, r9c, r4c, r5c, r7c})
        c->setVisible(c == altListe(ad));
    // An index outside the list leaves its current row unchanged.
    if (QComboBox* c = altListe(ad); c && altIndeks >= 0 && altIndeks < c->count())
        c->setCurrentIndex(altIndeks);
    secimDegisti();
}

// Hiding the customer group does not clear the customer: chId_ stays set and counts again when a
// kind that needs it is chosen. Until then the password and the log leave it out through
// cariGerekli.
void Tterminalyetkifrm::secimDegisti()
{
    parolaHesapla();
    const YetkiTuru* t = seciliTur();
    musteriGrubu->setVisible(!t || t->cariGerekli);
}

// Only the visibility changes. The labels keep the text already worked out, and the button to
// issue comes back.
void Tterminalyetkifrm::parolayiGizle()
{
    parolaEtiketi->hide();
    gecerlilikBasligi->hide();
    gecerlilikEtiketi->hide();
    sifreolusturbuton->show();
}

// For a change of choice the current time is taken; the issue passes its own moment to the other
// overload.
void Tterminalyetkifrm::parolaHesapla() { parolaHesapla(saat()); }

// Works the password out from the present choice and hides it again. Because each change of kind,
// terminal or customer passes through here, a password already shown is withdrawn as soon as it no
// longer fits the choice.
void Tterminalyetkifrm::parolaHesapla(const QDateTime& an)
{
    const YetkiTuru* t = seciliTur();
    if (!t)
        return;
    parola_ = sema_.parola(t->parolaKodu, an, terminalId_, chId_, t->cariGerekli);
    gecerlilik_ = TerminalParolaSemasi::gecerlilik(an);
    parolaEtiketi->setText(parola_);
    gecerlilikEtiketi->setText(gecerlilik_);
    parolayiGizle();
}

// Only the enabled state changes; a checked r4 stays checked. turSec refuses the option while it
// is disabled, and the issue tests it once more.
void Tterminalyetkifrm::krediLimitKisitla(bool kisitli)
{
    if (QRadioButton* r = secenek(QStringLiteral("r4")))
        r->setEnabled(!kisitli);
}

// The search text and mode must be set before sec opens the picker. The result is 0 when nothing
// was chosen or the answer is no number, so callers test for an ID above 0.
qint64 Tterminalyetkifrm::terminal_sec(const QString& arama, bool direkt)
{
    k::ayar_sec(QString(), arama, direkt);
    return k::sec(terminalSecimTanimi()) ? k::sec_sonuc().toLongLong() : 0;
}

// The mode is used twice, for the picker's setting and for the shape of the definition, and the
// two must agree.
qint64 Tterminalyetkifrm::cari_sec(const QString& arama, bool direkt)
{
    k::ayar_sec(QString(), arama, direkt);
    return k::sec(cariSecimTanimi(direkt)) ? k::sec_sonuc().toLongLong() : 0;
}

void Tterminalyetkifrm::terminalAra(const QString& arama, bool direkt)
{
    // Without a result nothing is called, so an ID chosen earlier remains.
    if (const qint64 id = terminal_sec(arama, direkt); id > 0)
        terminalSecildi(id);
}

void Tterminalyetkifrm::cariAra(const QString& arama, bool direkt)
{
    if (const qint64 id = cari_sec(arama, direkt); id > 0)
        cariBilgiYukle(id);
}

// The card is read again by its ID, and the members and boxes change only after the read
// succeeded. A missing connection, a failed query or a vanished card leaves the former choice
// complete.
void Tterminalyetkifrm::terminalSecildi(qint64 id)
{
    db::Connection* c = ayarlar_.baglanti();
    db::Dataset r;
    if (!c || !c->query(QStringLiteral("SELECT KOD,ISIM from terminal where ID=?"), r, {id}) || r.eof())
        return;
    terminalId_ = id;
    t1->setText(r.text(QStringLiteral("KOD")));
    adYaz(t2, r.text(QStringLiteral("ISIM")));
    parolaHesapla();
    t3->setFocus();
}

// Follows the same rule as terminalSecildi: the customer is read first, and the ID, names and
// amounts are replaced together or not at all.
void Tterminalyetkifrm::cariBilgiYukle(qint64 id)
{
    db::Connection* c = ayarlar_.baglanti();
    const std::optional<CariBilgisi> b = c ? CariBilgisi::oku(*c, id) : std::nullopt;
    if (!b)
        return;
    chId_ = id;
    t3->setText(b->kod);
    adYaz(t4, b->unvan);
    bakiyelabel->setText(b->bakiyeMetni());
    kredilimitlabel->setText(b->krediLimitMetni());
    parolaHesapla();
}

// A code typed over the chosen one is not yet a choice: the chosen terminal or customer is let
// go, so the password is never issued for a card other than the one the code box shows.
void Tterminalyetkifrm::terminalBirak()
{
    // Only the first keystroke after a choice has something to release; the later ones return
    // here.
    if (terminalId_ == 0)
        return;
    terminalId_ = 0;
    adYaz(t2, QString());
    // The calculation also hides a password issued for the terminal just released. With the ID at
    // 0 the issue button asks for a terminal first.
    parolaHesapla();
}

void Tterminalyetkifrm::cariBirak()
{
    // Nothing to release when no customer is chosen, so the amounts already stand at "0,00".
    if (chId_ == 0)
        return;
    chId_ = 0;
    adYaz(t4, QString());
    bakiyelabel->setText(QStringLiteral("0,00"));
    kredilimitlabel->setText(QStringLiteral("0,00"));
    parolaHesapla();
}

// The checks come first, then the calculation, the log entry and last the display. A customer is
// not required even when the kind uses one: with the box empty the password is formed with
// customer 0, and 0 is logged.
void Tterminalyetkifrm::sifreolusturbutonClick()
{
    if (terminalId_ <= 0) {
        k::mesaj_kritikdur(QStringLiteral("Terminal Seçmelisiniz"));
        return;
    }
    const YetkiTuru* t = seciliTur();
    if (!t)
        return;
    // The credit restriction may arrive with its option already checked: greyed out, the
    // option is no longer the user's to issue.
    if (!secenek(QStringLiteral("r4"))->isEnabled() && secenek(QStringLiteral("r4"))->isChecked()) {
        k::mesaj_kritikdur(QStringLiteral("Yetki Kodu:KISITLAMA_KREDILIMITASIMI İçin Yetkili Değilsiniz"));
        return;
    }
    // A customer code typed but not taken with Enter names no customer: issuing then would give
    // a password for no customer while the box shows one.
    if (t->cariGerekli && chId_ == 0 && !t3->text().trimmed().isEmpty()) {
        k::mesaj_kritikdur(u8("Cari Hesap Seçilmedi: Yazılan Kodu Enter ile Seçin ya da Kutuyu Boşaltın"));
        return;
    }
    // Worked out again at the issue: a password of a quarter hour already past, shown when
    // the choice was made before it ended, would be refused by the terminal.
    const QDateTime an = saat();
    // The same moment goes to the password and to the log entry, so the two cannot fall into
    // different quarter hours.
    parolaHesapla(an);
    // A permission that was not logged would be unrecorded: the password stays hidden then.
    if (!YetkiKaydi::yaz(terminalId_, t->cariGerekli ? chId_ : 0, t->logKodu, girilenAciklama(aciklamacombo), an))
        return;
    // Reached only after the log entry was written. This undoes the hiding that parolaHesapla has
    // just done.
    sifreolusturbuton->hide();
    parolaEtiketi->show();
    gecerlilikBasligi->show();
    gecerlilikEtiketi->show();
    // Must come after the write, so that the list is read with the new entry in place, and because
    // it empties the box from which the logged reason was taken.
    aciklamaListesiYukle();
}

void Tterminalyetkifrm::aciklamaListesiYukle()
{
    appframe::guvenli("aciklamaListesiYukle", [this] {
        db::Connection* c = ayarlar_.baglanti();
        const std::optional<QStringList> l = c ? YetkiKaydi::aciklamalar(*c) : std::nullopt;
        // Without a connection or a readable log the old entries and the typed text are kept.
        if (!l)
            return;
        aciklamacombo->clear();
        aciklamacombo->addItems(*l);
        // Adding entries to an empty combo box selects the first one. Without these two steps an
        // old reason would stand in the box and be logged with the next permission.
        aciklamacombo->setCurrentIndex(-1);
        aciklamacombo->clearEditText();
    });
}

void Tterminalyetkifrm::yetkiGecmisiClick()
{
    const db::Connection* c = ayarlar_.baglanti();
    // The report needs a dialect even when there is no connection; the SQLite one is used then.
    yetkigecmisi_raporac(this, c ? c->dialect() : db::Dialect::forEngine(db::Engine::Sqlite));
}

void Tterminalyetkifrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // Filled on show and not in the constructor, so a window shown again has the current reasons.
    aciklamaListesiYukle();
}

// True tells the event filter that the key is used up and must not reach the box; other keys
// return false and are typed as usual.
bool Tterminalyetkifrm::terminalKutusuTusu(int tus)
{
    switch (tus) {
    case Qt::Key_F2: terminalAra(QString(), false); return true;
    // Enter searches for the typed code in direct mode, while F2 opens the picker with an empty
    // search.
    case Qt::Key_Return: case Qt::Key_Enter: terminalAra(t1->text(), true); return true;
    case Qt::Key_Escape:
        // Focus goes back to the checked option if it is among r1 to r5. For another option it
        // stays in the box, and the key is used up all the same.
        for (QRadioButton* r : secenekler)
            if (r->isChecked() && kEscSecenekleri.contains(r->objectName()))
                r->setFocus();
        return true;
    default: return false;
    }
}

// Works as for the terminal box, except that Esc steps back to the terminal code, the reverse of
// the move made after a terminal is chosen.
bool Tterminalyetkifrm::cariKutusuTusu(int tus)
{
    switch (tus) {
    case Qt::Key_F2: cariAra(QString(), false); return true;
    case Qt::Key_Return: case Qt::Key_Enter: cariAra(t3->text(), true); return true;
    case Qt::Key_Escape: t1->setFocus(); return true;
    default: return false;
    }
}

// Sees the keys of the child widgets before they do. F5 is tested ahead of the boxes, so it issues
// from any of them, and a key that is not handled goes on to its widget.
bool Tterminalyetkifrm::eventFilter(QObject* hedef, QEvent* olay)
{
    // Only presses are handled; acting on the release as well would run each command twice.
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(hedef, olay);
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (tus == Qt::Key_F5) {
        sifreolusturbutonClick();
        return true;
    }
    if (hedef == t1)
        return terminalKutusuTusu(tus);
    if (hedef == t3)
        return cariKutusuTusu(tus);
    return QWidget::eventFilter(hedef, olay);
}

} // namespace terminalyetki
