// Every command result is judged by the channel codes first ("W2" is worded "Service
// Tanınmıyor" here); a failed command leaves the card and its state as they were.
#include "firmatanimfrm.h"

#include "admin_channel.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "refused_characters.h"
#include "serverfrm.h"
#include "window_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

namespace manager {
namespace {

// Shows one firm record on four tabs and moves it between the controls and a FirmCard: fill()
// writes the controls, card() reads them back. The shared state is cardId_, where 0 means a card
// not yet stored; basligiYaz() derives the caption, the ID label and the delete button from it.
// Picking a firm runs from the list through readChosen() and readFirmText() to fill(). Saving
// checks the controls first and then hands firmText(card()) to saveCard(). mayDelete() asks the
// service for its TCP servers before a firm may go.
constexpr int kFirmNumberTaken = -2; // the service's answer to a number and year another firm holds

// Neighbouring literals without a comma join into one entry, so a comma decides where a line ends
// in the label. This array has five entries; a missing comma would silently merge two of them.
const char* const kBasitLines[] = {
    "Basit Tip Sorumluluk Merkezi opsiyonunda sorumluluk merkezleri 4 tipten oluşur;",
    "'0' numaralı sorumluluk merkezine sahip kullanıcı her girdiyi görebilir, girdilerin sorumluluk merkezlerini "
    "değiştirebilir, '0' numaralı sorumluluk merkezine ait girdiler tüm kullanıcılar tarafından görülür.",
    "'1' numaralı sorumluluk merkezine sahip kullanıcı her girdiyi görebilir, ancak girdilerin sorumluluk merkezlerini "
    "değiştiremez. '1' numaralı sorumluluk merkezine ait girdiler tüm kullanıcılar tarafından görülür.",
    "'2' numaralı sorumluluk merkezine sahip kullanıcı her girdiyi görebilir, ancak girdilerin sorumluluk merkezlerini "
    "değiştiremez. '2' numaralı sorumluluk merkezine ait girdiler sadece '0','1' ve '2' sorumluluk merkezine sahip "
    "kullanıcılar tarafından görülür.",
    "'3' ve üstü sorumluluk merkezine sahip kullanıcı yetkisizdir sadece kendi sorumluluk merkezine ait girdileri "
    "görebilir.",
};

// Two entries: the first is made of four joined literals, the second of two.
const char* const kAgacLines[] = {
    "Ağaç Tip sorumluluk merkezinde, '0' numara tüm sorumludur, tek basamaklı sorumluluk merkezleri "
    "('0','1','2'....'9') '0' a karşı sorumludur. iki basamaklı sorumluluk merkezleri basamak başlangıcına göre tek "
    "basamaklı sorumluluk merkezine karşı sorumludur. Basamak sayısı arttıkça bir önceki gruba karşı sorumluluk "
    "ihtiva eder.",
    "Kullanıcılar üst derecenin girdilerini görebilir ancak sadece kendi sorumluluk merkezi veya alt sorumluluk "
    "derecesine sahip girdilerin sorumluluk merkezlerini değiştirebilir.",
};

// Taking the array by reference lets the compiler deduce N, so entries can be added to the texts
// without a count to keep in step. The entries are decoded as UTF-8, which their Turkish letters
// need, and the object name as Latin-1, so names must stay plain.
template <size_t N>
QLabel* explanation(const char* const (&lines)[N], const char* name, QWidget* parent)
{
    QStringList text;
    for (const char* l : lines)
        text << QString::fromUtf8(l);
    auto* label = new QLabel(text.join(u'\n'), parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

// The box refuses the field separators unless the caller passes another set, as the firm code and
// name do with kListSeparators. A new box whose text goes into the record should be made here, so
// that it gets the same filter.
QLineEdit* textBox(const char* name, QWidget* parent, const QString& refused = kFieldSeparators)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    refuseCharacters(edit, refused);
    return edit;
}

// A QSpinBox ends at 99 by default, hence the explicit upper limit. setValue() also clamps to this
// range: with the minimum of 1 that se_firmaid has, a 0 would be shown and read back as 1.
QSpinBox* numberBox(const char* name, int minimum, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, std::numeric_limits<int>::max());
    return box;
}

// The order of the entries matters, not their wording: card() and fill() work by index, with 0 for
// active or open access and 1 for passive or blocked. Reordering a list would turn its meaning
// round.
QComboBox* choiceBox(const char* name, const QStringList& entries, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(entries);
    return box;
}

} // namespace

// The words go to the base class in the order list, read, write, delete. The four page methods
// create the controls that the other methods use without a null test, so they have to run here.
Tfirmatanimfrm::Tfirmatanimfrm(QWidget* parent)
    : CardWindow({QStringLiteral("Firma"), QStringLiteral("FIRMALISTESIVER"), QStringLiteral("FIRMAVER"),
                  QStringLiteral("FIRMAYAZ"), QStringLiteral("FIRMASIL")},
                 parent)
{
    QVBoxLayout* layout = setUpWindow(this, "firmatanimfrm", QStringLiteral("Firma Kartı"), QStringLiteral("Firma Kartları"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(firmPage(), QStringLiteral("Firma Bilgileri"));
    PageControl1->addTab(databasePage(), QStringLiteral("Veritabanı Bilgileri"));
    PageControl1->addTab(criteriaPage(), QStringLiteral("Çalışma Kriterleri"));
    PageControl1->addTab(accessPage(), QStringLiteral("Varsayılan Giriş Yetkileri"));
    layout->addWidget(PageControl1, 1);
    addButtonRow(layout);
    setFixedSize(560, 470);
}

QWidget* Tfirmatanimfrm::firstField() const { return se_firmaid; }

// The page is made without a parent; addTab() in the constructor takes it over, and the same holds
// for the other three pages.
QWidget* Tfirmatanimfrm::firmPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* firm = new QGroupBox(QStringLiteral("Firma Bilgileri"), page);
    auto* form = new QFormLayout(firm);
    se_firmaid = numberBox("se_firmaid", 1, firm);
    // Shows the record's own ID beside the firm number. The two are separate values: the number
    // can be edited and goes into FirmCard::number, while the ID comes from cardId_ and has no
    // input control.
    lbl_kartid = new QLabel(firm);
    lbl_kartid->setObjectName(QStringLiteral("lbl_kartid"));
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(se_firmaid);
    numberRow->addStretch(1);
    numberRow->addWidget(lbl_kartid);
    form->addRow(QStringLiteral("Firma ID Numarası"), numberRow);
    auto* codeRow = new QHBoxLayout;
    // Code and name travel in the firm lists too, whose entries split at "$".
    e_firmakodu = textBox("e_firmakodu", firm, kListSeparators);
    cb_aktif = choiceBox("cb_aktif", {QStringLiteral("Aktif"), QStringLiteral("Pasif")}, firm);
    codeRow->addWidget(e_firmakodu, 1);
    codeRow->addWidget(cb_aktif);
    form->addRow(QStringLiteral("Firma Kodu"), codeRow);
    e_firmaisim = textBox("e_firmaisim", firm, kListSeparators);
    form->addRow(QStringLiteral("Firma İsmi"), e_firmaisim);
    e_calismayili = new QLineEdit(firm);
    e_calismayili->setObjectName(QStringLiteral("e_calismayili"));
    // Accepts zero to four digits, so the box can be emptied and typed into step by step. A short
    // year is therefore possible here and is caught by kayitbutonClick().
    e_calismayili->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), e_calismayili));
    e_calismayili->setMaximumWidth(60);
    form->addRow(QStringLiteral("Çalışma Yılı"), e_calismayili);
    layout->addWidget(firm);
    auto* contact = new QGroupBox(QStringLiteral("Ulaşım Bilgileri"), page);
    auto* contactForm = new QFormLayout(contact);
    e_adres = textBox("e_adres", contact);
    e_telefon = textBox("e_telefon", contact);
    contactForm->addRow(QStringLiteral("Firma Adresi"), e_adres);
    contactForm->addRow(QStringLiteral("Firma Telefonları"), e_telefon);
    // The firm record the service keeps has no place for them: typing there would be lost at
    // the save, so they take none and say why.
    for (QLineEdit* unkept : {e_adres, e_telefon}) {
        unkept->setEnabled(false);
        unkept->setToolTip(QStringLiteral("Firma kartı adres ve telefon bilgisini saklamaz; bu alana yazılan kaydedilmez."));
    }
    layout->addWidget(contact);
    layout->addStretch(1);
    return page;
}

QWidget* Tfirmatanimfrm::databasePage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* server = new QGroupBox(QStringLiteral("Veritabanı Sunucu Bağlantısı"), page);
    auto* form = new QFormLayout(server);
    e_sqlserver = textBox("e_sqlserver", server);
    e_kullanici = textBox("e_kullanici", server);
    e_parola = textBox("e_parola", server);
    // Starts hidden, to agree with the unchecked CheckBox1.
    e_parola->setEchoMode(QLineEdit::Password);
    e_veritabani = textBox("e_veritabani", server);
    CheckBox1 = new QCheckBox(QStringLiteral("Parolayı Göster"), server);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Connected to toggled rather than clicked, so a change made by setChecked() in the code also
    // switches the display of the password.
    connect(CheckBox1, &QCheckBox::toggled, this, &Tfirmatanimfrm::CheckBox1Click);
    // The label stays the system's; the tip says what the field takes on each engine.
    e_sqlserver->setToolTip(QStringLiteral(
        "PostgreSQL: sunucunun adı ya da adresi; 5432 dışında bir portta ad:port (ör. 192.168.1.10:5433).\n"
        "SQLite: sqlite: ve firma dosyalarının klasörü (ör. sqlite:/srv/velt/firmalar); veritabanı o "
        "klasördeki <Veritabanı İsmi>.sqlite dosyasıdır. Klasörü sunucunun ve istemcilerin ulaştığı tam "
        "yol olarak yazın."));
    form->addRow(QStringLiteral("SQLServer İsmi"), e_sqlserver);
    form->addRow(QStringLiteral("SQLServer Kullanıcı Adı"), e_kullanici);
    form->addRow(QStringLiteral("SQLServer Parola"), e_parola);
    form->addRow(QStringLiteral("SQLServer Veritabanı İsmi"), e_veritabani);
    form->addRow(QString(), CheckBox1);
    auto* why = new QLabel(QStringLiteral(
        "Bu kullanıcı ve parola, firmaya giriş yapan her iş istasyonuna gönderilir (istemci veritabanına "
        "kendisi bağlanır). Buraya sunucunun yönetici hesabını değil, yalnız bu firmanın veritabanına "
        "erişen bir kullanıcıyı yazın. Veritabanı Uygulaması yeni veritabanını PostgreSQL'de kendine ait "
        "bir kullanıcıyla oluşturur ve onu bu karta yazar."), server);
    why->setObjectName(QStringLiteral("lbl_parolanotu"));
    why->setWordWrap(true);
    form->addRow(why);
    layout->addWidget(server);
    auto* rights = new QGroupBox(QStringLiteral("Firma Yetki Numarası"), page);
    auto* rightsForm = new QFormLayout(rights);
    // Unlike the firm number, 0 is allowed here.
    se_yetkino = numberBox("se_yetkino", 0, rights);
    rightsForm->addRow(QStringLiteral("Firma Yetki Numarası"), se_yetkino);
    layout->addWidget(rights);
    layout->addStretch(1);
    return page;
}

// The three radio buttons share the group box as parent, which is what makes them exclude one
// another; moving one to another parent would let two modes be chosen together.
QWidget* Tfirmatanimfrm::criteriaPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Sorumluluk Merkezi"), page);
    auto* inner = new QVBoxLayout(group);
    rsrm1 = new QRadioButton(QStringLiteral("Sorumluluk Merkezi Kullanılmıyor"), group);
    rsrm2 = new QRadioButton(QStringLiteral("Basit Tip Sorumluluk Merkezi Kullanılıyor"), group);
    rsrm3 = new QRadioButton(QStringLiteral("Ağaç Tip Sorumluluk Merkezi Kullanılıyor"), group);
    rsrm1->setObjectName(QStringLiteral("rsrm1"));
    rsrm2->setObjectName(QStringLiteral("rsrm2"));
    rsrm3->setObjectName(QStringLiteral("rsrm3"));
    // Disabling stops the user's click but not setChecked(). A stored firm in mode 2 is therefore
    // still shown as such by setMode(), and card() gives 2 back unless another mode is picked.
    rsrm3->setEnabled(false);
    pnl_basit = explanation(kBasitLines, "pnl_basit", group);
    pnl_agac = explanation(kAgacLines, "pnl_agac", group);
    for (QRadioButton* r : {rsrm1, rsrm2, rsrm3}) {
        inner->addWidget(r);
        // A switch from one mode to another emits toggled twice, for the button going off and the
        // one going on. modeChosen() only reads the current states, so the second call settles the
        // display.
        connect(r, &QRadioButton::toggled, this, &Tfirmatanimfrm::modeChosen);
    }
    inner->addWidget(pnl_basit);
    inner->addWidget(pnl_agac);
    inner->addStretch(1);
    layout->addWidget(group);
    return page;
}

QWidget* Tfirmatanimfrm::accessPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    cb_kullanici = choiceBox("cb_kullanici", {QStringLiteral("Tüm Kullanıcılar Erişebilir"), QStringLiteral("Hiçbir Kullanıcı Erişemez")}, page);
    cb_ip = choiceBox("cb_ip", {QStringLiteral("Tüm IP Adreslerinden Erişilebilir"), QStringLiteral("Hiçbir IP Adresinden Erişilemez")}, page);
    cb_mac = choiceBox("cb_mac", {QStringLiteral("Tüm MAC Adreslerinden Erişilebilir"), QStringLiteral("Hiçbir MAC Adresinden Erişilemez")}, page);
    form->addRow(QStringLiteral("Varsayılan Kullanıcı Erişimi"), cb_kullanici);
    form->addRow(QStringLiteral("Varsayılan IP V4 Erişimi"), cb_ip);
    form->addRow(QStringLiteral("Varsayılan MAC Erişimi"), cb_mac);
    auto* note = new QLabel(QStringLiteral("* Tüm Kullanıcı/MAC/IP erişimleri açıldığında, erişemeyecek kaynaklar için kural "
                                           "tanımlanmalıdır. Aynı şekilde Tüm Kullanıcı/MAC/IP erişimleri engellendiğinde, "
                                           "erişebilecek kaynaklar için kural tanımlanmalıdır"),
                            page);
    note->setWordWrap(true);
    form->addRow(note);
    return page;
}

// The ID is reset before basligiYaz(), which would otherwise write the caption of a stored card
// and show the delete button.
void Tfirmatanimfrm::yeniKartAc()
{
    cardId_ = 0;
    temizle();
    basligiYaz();
    showInFront(this);
}

// Fills the controls from a default FirmCard, with this computer's name as the proposed database
// server. fill() does not reach the address, the telephone or CheckBox1, so they are reset
// separately. cardId_ is not touched; yeniKartAc() sets it to 0 itself before calling this.
void Tfirmatanimfrm::temizle()
{
    PageControl1->setCurrentIndex(0);
    FirmCard empty;
    empty.sqlServer = bilgisayaradi();
    empty.number = nextFreeNumber();
    fill(empty);
    e_adres->clear();
    e_telefon->clear();
    CheckBox1->setChecked(false);
    // setChecked(false) emits nothing when the box was already unchecked, so the echo mode is set
    // directly as well.
    CheckBox1Click();
}

// A second firm with a number and year that another holds is refused by the service: the card
// proposes one above the highest number in use. It asks only over a live session (clearing a
// card never asks for the administrator's login); without the list it stays at 1.
int Tfirmatanimfrm::nextFreeNumber() const
{
    Tmainfrm* main = Tmainfrm::instance();
    if (!main || !main->channel().hasToken())
        return 1;
    const QString list = main->komutGonder(QStringLiteral("FIRMALISTESIVER"));
    // These replies are channel codes and must not be read as a firm list. "W2" is matched by its
    // beginning, so text after it does not matter. The answer is then 1, with no message, because
    // the number is only a proposal.
    if (list == QStringLiteral("W1") || list.startsWith(QStringLiteral("W2")) || list == QStringLiteral("X")
        || list == QStringLiteral("X1"))
        return 1;
    return readFirmChoices(list).nextFreeNumber();
}

// Takes the name from e_firmaisim at the moment of the call, so it has to run after the controls
// are filled; later typing does not change the caption.
void Tfirmatanimfrm::basligiYaz()
{
    const bool stored = cardId_ != 0;
    setWindowTitle(stored ? QStringLiteral("Firma Kartı [") + e_firmaisim->text() + u']' : QStringLiteral("Yeni Firma Kartı"));
    silbuton->setVisible(stored);
    lbl_kartid->setText(stored ? QStringLiteral("Kart ID: %1").arg(cardId_) : QStringLiteral("Kart ID: (yeni)"));
}

// Everything except the ID is read from the controls, so the result includes edits not yet saved.
// Address and telephone are left out, as the record has no place for them.
FirmCard Tfirmatanimfrm::card() const
{
    FirmCard c;
    c.id = cardId_;
    c.number = se_firmaid->value();
    c.sqlServer = e_sqlserver->text();
    c.database = e_veritabani->text();
    c.user = e_kullanici->text();
    c.password = e_parola->text();
    c.active = cb_aktif->currentIndex() == 0;
    c.code = e_firmakodu->text();
    c.name = e_firmaisim->text();
    c.year = e_calismayili->text();
    c.authorisation = se_yetkino->value();
    // Index 1 is the "Hiçbir ..." entry: choosing "Hiçbir Kullanıcı Erişemez" gives noUser = true,
    // and the IP and MAC boxes work the same way.
    c.noUser = cb_kullanici->currentIndex() == 1;
    c.noIp = cb_ip->currentIndex() == 1;
    c.noMac = cb_mac->currentIndex() == 1;
    c.centreMode = mode();
    return c;
}

// Fields 2 to 13 into their controls; a mode outside 0..2 leaves the mode as it was.
void Tfirmatanimfrm::fill(const FirmCard& f)
{
    se_firmaid->setValue(f.number);
    e_sqlserver->setText(f.sqlServer);
    e_veritabani->setText(f.database);
    e_kullanici->setText(f.user);
    e_parola->setText(f.password);
    cb_aktif->setCurrentIndex(f.active ? 0 : 1);
    e_firmakodu->setText(f.code);
    e_firmaisim->setText(f.name);
    e_calismayili->setText(f.year);
    se_yetkino->setValue(f.authorisation);
    cb_kullanici->setCurrentIndex(f.noUser ? 1 : 0);
    cb_ip->setCurrentIndex(f.noIp ? 1 : 0);
    cb_mac->setCurrentIndex(f.noMac ? 1 : 0);
    // A negative mode is skipped, so the radio buttons keep the choice they had.
    if (f.centreMode >= 0)
        setMode(f.centreMode);
}

// Answers 0 also when no button is checked, so rsrm1 need not be tested.
int Tfirmatanimfrm::mode() const { return rsrm3->isChecked() ? 2 : rsrm2->isChecked() ? 1 : 0; }

void Tfirmatanimfrm::setMode(int mode)
{
    (mode == 2 ? rsrm3 : mode == 1 ? rsrm2 : rsrm1)->setChecked(true);
    // setChecked() emits toggled only on a change; the direct call makes the explanations fit even
    // when the mode was already chosen.
    modeChosen();
}

// At most one explanation is visible, and in mode 0 neither is. It reads the buttons themselves
// instead of the signal's argument, so setMode() can call it too.
void Tfirmatanimfrm::modeChosen()
{
    pnl_basit->setVisible(rsrm2->isChecked());
    pnl_agac->setVisible(rsrm3->isChecked());
}

// Changes only how the password is drawn: text() returns the real value in both modes, so card()
// does not depend on this box.
void Tfirmatanimfrm::CheckBox1Click()
{
    e_parola->setEchoMode(CheckBox1->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

// TCP servers that name the firm would keep its ID after the delete and open a firm that is
// gone: while there are any, the firm stays and the message names their ports. A list that
// cannot be read deletes nothing either.
bool Tfirmatanimfrm::mayDelete()
{
    // The servers are asked for anew at each delete, so the decision rests on the service's
    // current list and not on one read earlier.
    const QString servers = komut(QStringLiteral("TCPSERVERLISTESIVER"));
    if (channelFailed(servers, QStringLiteral("Service Tanınmıyor")))
        return false;
    QStringList ports;
    // Field 7 is compared with the card ID, not with the number in se_firmaid. For card 4, two
    // entries with 4 in field 7 and the ports 8080 and 8081 in field 6 give "Port: 8080, 8081" in
    // the message.
    for (const QString& item : dollarItems(servers))
        if (wholeNumber(barField(item, 7), -1) == cardId_)
            ports << barField(item, 6);
    if (ports.isEmpty())
        return true;
    mesaj_kritikdur(QStringLiteral("Firma Kartı Silinemedi! Bu firmaya bağlı TCP sunucuları var (Port: %1). Önce "
                                   "TCP Sunucuları sayfasında onları kaldırın ya da başka bir firmaya bağlayın.")
                        .arg(ports.join(QStringLiteral(", "))));
    return false;
}

// Each step that yields nothing returns before the card is touched, so a failed or abandoned
// choice leaves the shown firm and cardId_ together as they were.
void Tfirmatanimfrm::kartsecbutonClick()
{
    const std::optional<QString> list = listReply();
    if (!list)
        return;
    const FirmChoices choices = readFirmChoices(*list);
    // The lines to choose from and the firm IDs are handed over as two lists, so both must stay in
    // the same order.
    const std::optional<QString> firm = readChosen(choices.lines, choices.ids);
    if (!firm)
        return;
    const FirmCard read = readFirmText(*firm);
    // The ID is taken from the record just read. It and the filled name box must both be in place
    // before basligiYaz(), which uses them for the caption.
    cardId_ = read.id;
    fill(read);
    basligiYaz();
}

// The checks run one after another and the first that fails ends the save with its own message, so
// nothing is sent until all have passed. The controls keep what was typed.
void Tfirmatanimfrm::kayitbutonClick()
{
    if (e_firmaisim->text().isEmpty()) {
        mesaj_kritikdur(QStringLiteral("Firma İsmi Belirtmelisiniz"));
        // The tab is changed before the focus is set, so the cursor lands in a box that can be
        // seen. The indexes follow the addTab() order: 0 is the firm page, 1 the database page.
        PageControl1->setCurrentIndex(0);
        e_firmaisim->setFocus();
        return;
    }
    // A value the service would have to cut is refused here, before anything is sent.
    if (const QString tooLong = firmCardTooLong(card()); !tooLong.isEmpty()) {
        mesaj_kritikdur(tooLong);
        return;
    }
    if (const QString folder = firmCardFolderError(card()); !folder.isEmpty()) {
        mesaj_kritikdur(folder);
        PageControl1->setCurrentIndex(1);
        e_sqlserver->setFocus();
        return;
    }
    // The working year names the firm's database and every login's year: four digits, as its
    // edit mask asks, never left empty or short.
    if (e_calismayili->text().size() < 4) {
        // An empty box is told to give a year, while "202" is told that four digits are needed.
        // The validator keeps typed text to digits, so the length is what remains to be checked.
        mesaj_kritikdur(e_calismayili->text().isEmpty() ? QStringLiteral("Çalışma Yılı Belirtmelisiniz")
                                                        : QStringLiteral("Çalışma Yılı 4 Haneli Olmalıdır"));
        PageControl1->setCurrentIndex(0);
        e_calismayili->setFocus();
        return;
    }
    // The function passed along gets the ID the service answered. It deals only with
    // kFirmNumberTaken, showing its own message and returning true; for any other ID it returns
    // false and leaves the result to saveCard().
    saveCard(firmText(card()), [this](int id) {
        if (id != kFirmNumberTaken)
            return false;
        mesaj_kritikdur(QStringLiteral("Firma Bilgileri Güncellenemedi! Bu Firma ID Numarası ve Çalışma Yılı başka bir "
                                       "firma kartında kayıtlı; başka bir numara veya yıl seçin."));
        // Points at the number as the value to change; the year would do as well, since the
        // service refuses only the pair.
        se_firmaid->setFocus();
        return true;
    });
}

} // namespace manager
