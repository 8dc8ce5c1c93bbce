// The dialog's own lookups ("FIRMAVER|id|", "KULLANICIVER|id|") word "W2" as "Service Tanınmıyor".
#include "erisimyetkikuralfrm.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "refused_characters.h"
#include "user_records.h"
#include "window_keys.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace manager {
namespace {

// Asks for one access rule in a modal dialog and keeps the result in its controls, firmId_ and
// userId_ for the caller to read. kuralSor fills the controls through hazirla and runs the dialog;
// btn_tamamClick closes it as accepted only when every check passes. User, IP and MAC each have a
// pair of radio buttons, "all" or one value, with a panel shown for the second. At the edges of
// the dialog "-1" stands for "all", both in what hazirla takes and in what ipText and macText
// answer.
const QString kUnknown = QStringLiteral("Service Tanınmıyor");
constexpr int kMacWidth = 17; // "00:00:00:00:00:00"
const QString kMacForm = QStringLiteral("MAC Adresi 00:00:00:00:00:00 biçiminde belirtilmelidir");

// The login library sends its address as six pairs of capital hexadecimal digits joined by ":",
// and the service compares a rule's address exactly. One typed as system tools print it (small
// letters, "-" between the pairs) is written in that form; empty when the text is no address.
QString loginAddressForm(const QString& typed)
{
    static const QRegularExpression six(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$"));
    // " 00-1a-2b-3c-4d-5e " becomes "00:1A:2B:3C:4D:5E" and matches; "00:1A:2B" has only three
    // pairs and gives an empty text. The pattern can ask for capitals alone because toUpper has
    // run before it.
    const QString mac = typed.trimmed().toUpper().replace(u'-', u':');
    return six.match(mac).hasMatch() ? mac : QString();
}

QRadioButton* choice(const QString& caption, const char* name, QWidget* parent)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

QLineEdit* readOnlyBox(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

QComboBox* listBox(const char* name, const QStringList& entries, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(entries);
    return c;
}

// A lookup answer judged by the channel codes and "X1"; empty after a shown failure.
QString lookup(const QString& command, const QString& unknownRecord, bool* ok)
{
    // `ok` turns true only on the last path. Callers go by it and not by an empty text, since both
    // failures return the same empty string.
    const QString reply = komut(command);
    *ok = false;
    if (channelFailed(reply, kUnknown))
        return {};
    if (reply == QStringLiteral("X1")) {
        mesaj_kritikdur(unknownRecord);
        return {};
    }
    *ok = true;
    return reply;
}

} // namespace

Terisimyetkikuralfrm::Terisimyetkikuralfrm(QWidget* parent) : ManagerForm(parent, QStringLiteral("Kural"))
{
    setObjectName(QStringLiteral("erisimyetkikuralfrm"));
    auto* layout = new QVBoxLayout(this);
    // The group functions create the radio buttons, so they must run before the loop below that
    // connects them.
    layout->addWidget(firmGroup());
    layout->addWidget(userGroup());
    auto* action = new QGroupBox(QStringLiteral("Firma"), this);
    auto* actionRow = new QHBoxLayout(action);
    // The entries are read by position: 0 allows, 1 refuses. hazirla and the rule list rely on
    // this order, as they do on 0 for active and 1 for passive in cb_aktif.
    cb_islem = listBox("cb_islem", {QStringLiteral("İzin Ver"), QStringLiteral("Engelle")}, action);
    actionRow->addWidget(new QLabel(QStringLiteral("İşlem"), action));
    actionRow->addWidget(cb_islem, 1);
    layout->addWidget(action);
    auto* state = new QGroupBox(QStringLiteral("Durumu"), this);
    auto* stateRow = new QHBoxLayout(state);
    cb_aktif = listBox("cb_aktif", {QStringLiteral("Aktif"), QStringLiteral("Pasif")}, state);
    stateRow->addWidget(new QLabel(QStringLiteral("Aktif / Pasif"), state));
    stateRow->addWidget(cb_aktif, 1);
    layout->addWidget(state);
    layout->addWidget(ipGroup());
    layout->addWidget(macGroup());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btn_tamam = namedButton(QStringLiteral("Tamam"), "btn_tamam", this);
    btn_vazgec = namedButton(QStringLiteral("Vazgeç"), "btn_vazgec", this);
    buttons->addWidget(btn_tamam);
    buttons->addWidget(btn_vazgec);
    layout->addLayout(buttons);
    setButtonResult(btn_tamam, kAccept);
    setButtonResult(btn_vazgec, kRefuse);
    connect(btn_tamam, &QPushButton::clicked, this, &Terisimyetkikuralfrm::btn_tamamClick);
    connect(btn_vazgec, &QPushButton::clicked, this, [this] { done(kRefuse); });
    // A change in a pair toggles both buttons and so calls panelleriGoster twice, which does no
    // harm as it only reads the current state.
    for (QRadioButton* r : {rb_tumkullanici, rb_kullanici, rb_tumip, rb_ip, rb_tummac, rb_mac})
        connect(r, &QRadioButton::toggled, this, &Terisimyetkikuralfrm::panelleriGoster);
    installEnterEscapeMoves(this);
    setFixedWidth(440);
}

QWidget* Terisimyetkikuralfrm::firmGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Firma"), this);
    auto* row = new QHBoxLayout(box);
    // Read-only, so the text changes only together with firmId_ and cannot name a firm that was
    // not chosen.
    e_firma = readOnlyBox("e_firma", box);
    btn_firmasec = namedButton(QStringLiteral("Seç"), "btn_firmasec", box);
    connect(btn_firmasec, &QPushButton::clicked, this, &Terisimyetkikuralfrm::btn_firmasecClick);
    row->addWidget(new QLabel(QStringLiteral("Firma / Çalışma Yılı"), box));
    row->addWidget(e_firma, 1);
    row->addWidget(btn_firmasec);
    return box;
}

QWidget* Terisimyetkikuralfrm::userGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Kullanıcı Kuralı"), this);
    auto* layout = new QVBoxLayout(box);
    // Qt makes radio buttons with the same parent exclusive; a group box per pair keeps the
    // choices of user, IP and MAC independent of each other.
    rb_tumkullanici = choice(QStringLiteral("Tüm Kullanıcılara Uygula"), "rb_tumkullanici", box);
    rb_kullanici = choice(QStringLiteral("Şu Kullanıcıya Uygula"), "rb_kullanici", box);
    pnl_kullanici = new QWidget(box);
    auto* row = new QHBoxLayout(pnl_kullanici);
    row->setContentsMargins(0, 0, 0, 0);
    e_kullanici = readOnlyBox("e_kullanici", pnl_kullanici);
    btn_kullanicisec = namedButton(QStringLiteral("Seç"), "btn_kullanicisec", pnl_kullanici);
    connect(btn_kullanicisec, &QPushButton::clicked, this, &Terisimyetkikuralfrm::btn_kullanicisecClick);
    row->addWidget(new QLabel(QStringLiteral("Kullanıcı"), pnl_kullanici));
    row->addWidget(e_kullanici, 1);
    row->addWidget(btn_kullanicisec);
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(rb_tumkullanici), static_cast<QWidget*>(rb_kullanici), pnl_kullanici})
        layout->addWidget(w);
    return box;
}

QWidget* Terisimyetkikuralfrm::ipGroup()
{
    auto* box = new QGroupBox(QStringLiteral("IP V4 Kuralı"), this);
    auto* layout = new QVBoxLayout(box);
    rb_tumip = choice(QStringLiteral("Tüm IP Adreslerine Uygula"), "rb_tumip", box);
    rb_ip = choice(QStringLiteral("Şu IP Adresine (Adres Aralığına) Uygula"), "rb_ip", box);
    pnl_ip = new QWidget(box);
    auto* inner = new QVBoxLayout(pnl_ip);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("IP Adresi"), pnl_ip));
    for (int i = 0; i < 4; ++i) {
        se_ip[i] = new QSpinBox(pnl_ip);
        se_ip[i]->setObjectName(QStringLiteral("se_ip%1").arg(i + 1));
        // The limits keep each octet valid, so ipText needs no check of its own.
        se_ip[i]->setRange(0, 255);
        row->addWidget(se_ip[i]);
    }
    inner->addLayout(row);
    inner->addWidget(new QLabel(QStringLiteral("* 0 değeri, aralıktaki tüm IP adresleri anlamına gelir"), pnl_ip));
    for (QWidget* w : {static_cast<QWidget*>(rb_tumip), static_cast<QWidget*>(rb_ip), pnl_ip})
        layout->addWidget(w);
    return box;
}

QWidget* Terisimyetkikuralfrm::macGroup()
{
    auto* box = new QGroupBox(QStringLiteral("MAC Kuralı"), this);
    auto* layout = new QVBoxLayout(box);
    rb_tummac = choice(QStringLiteral("Tüm MAC Adreslerine Uygula"), "rb_tummac", box);
    rb_mac = choice(QStringLiteral("Şu MAC Adresine Uygula"), "rb_mac", box);
    pnl_mac = new QWidget(box);
    auto* inner = new QVBoxLayout(pnl_mac);
    inner->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    e_mac = new QLineEdit(pnl_mac);
    e_mac->setObjectName(QStringLiteral("e_mac"));
    refuseCharacters(e_mac, kListSeparators); // "$" separates the rules of the list
    row->addWidget(new QLabel(QStringLiteral("MAC ID"), pnl_mac));
    row->addWidget(e_mac, 1);
    inner->addLayout(row);
    inner->addWidget(new QLabel(QStringLiteral("* ") + kMacForm, pnl_mac));
    for (QWidget* w : {static_cast<QWidget*>(rb_tummac), static_cast<QWidget*>(rb_mac), pnl_mac})
        layout->addWidget(w);
    return box;
}

// Sets each panel from its button's present state, so it may be called at any time and in any
// order. adjustSize lets the height follow the visible panels; the width is fixed.
void Terisimyetkikuralfrm::panelleriGoster()
{
    pnl_kullanici->setVisible(rb_kullanici->isChecked());
    pnl_ip->setVisible(rb_ip->isChecked());
    pnl_mac->setVisible(rb_mac->isChecked());
    adjustSize();
}

// Puts every control back to "all" or empty first and then applies the given values, so nothing of
// an earlier rule remains. The lookups for firm and user may show a message before the dialog
// itself appears.
void Terisimyetkikuralfrm::hazirla(int firmId, int userId, const QString& ip, const QString& mac, bool allow, bool active)
{
    firmId_ = firmId;
    userId_ = -1;
    e_firma->clear();
    e_kullanici->clear();
    rb_tumkullanici->setChecked(true);
    rb_tumip->setChecked(true);
    rb_tummac->setChecked(true);
    for (QSpinBox* b : se_ip)
        b->setValue(0);
    e_mac->clear();
    unmatchedIp_.clear();
    loadedIp_.clear();
    cb_islem->setCurrentIndex(allow ? 0 : 1);
    cb_aktif->setCurrentIndex(active ? 0 : 1);
    // A new rule passes -1 and makes no request; firmId_ then stays -1 and "Tamam" asks for a
    // firm.
    if (firmId > 0)
        firmaGoster(firmId);
    if (userId != -1) {
        kullaniciGoster(userId);
        // Checked even when the lookup failed: userId_ is then -1 and "Tamam" asks for a user,
        // where falling back to "all users" would silently widen the rule.
        rb_kullanici->setChecked(true);
    }
    if (ip != QStringLiteral("-1")) {
        const QStringList parts = ip.split(u'.');
        // Missing or unreadable octets become 0 and larger ones are cut to 255: "192.168" loads as
        // 192, 168, 0, 0.
        for (int i = 0; i < 4; ++i)
            se_ip[i]->setValue(qBound(0, wholeNumber(parts.value(i), 0), 255));
        rb_ip->setChecked(true);
        if (ipText() != ip) {
            unmatchedIp_ = ip;
            loadedIp_ = ipText();
        }
    }
    if (mac != QStringLiteral("-1")) {
        // Shown as stored, whatever its form; the form is checked on "Tamam".
        e_mac->setText(mac);
        rb_mac->setChecked(true);
    }
    // Needed although the buttons are connected: setChecked on a button already in that state
    // sends no signal, so the panels might never have been set.
    panelleriGoster();
}

bool Terisimyetkikuralfrm::kuralSor(int firmId, int userId, const QString& ip, const QString& mac, bool allow, bool active)
{
    // Filled before the dialog runs. Anything but kAccept answers false, and the caller then
    // ignores the controls.
    hazirla(firmId, userId, ip, mac, allow, active);
    return runModal() == kAccept;
}

// An ID stays chosen only when the service shows its record: a firm or user deleted since the
// rule was stored leaves none chosen, so "Tamam" asks for one instead of storing a rule for a
// record that is gone (and for the next one the service gives that ID).
void Terisimyetkikuralfrm::firmaGoster(int firmId)
{
    bool ok = false;
    const QString firm = lookup(QStringLiteral("FIRMAVER|") + QString::number(firmId) + u'|',
                                QStringLiteral("Firma Bilgilerine Ulaşılamıyor"), &ok);
    // ID and text are set from the same outcome, so a failed lookup clears both and also drops a
    // firm chosen earlier.
    firmId_ = ok ? firmId : -1;
    e_firma->setText(ok ? barField(firm, 9) + QStringLiteral(" (") + barField(firm, 10) + u')' : QString());
}

void Terisimyetkikuralfrm::kullaniciGoster(int userId)
{
    bool ok = false;
    const QString user = lookup(QStringLiteral("KULLANICIVER|") + QString::number(userId) + u'|',
                                QStringLiteral("Kullanıcı Bilgilerine Ulaşılamıyor"), &ok);
    userId_ = ok ? userId : -1;
    e_kullanici->setText(ok ? barField(user, 4) : QString());
}

void Terisimyetkikuralfrm::btn_firmasecClick()
{
    const QString list = komut(QStringLiteral("FIRMALISTESIVER"));
    if (channelFailed(list, kUnknown))
        return;
    const FirmChoices choices = readFirmChoices(list);
    // The answer is an index into the lines and, at the same position, into the IDs. One outside
    // the list leaves the present firm as it was; a valid one goes through firmaGoster, which asks
    // for the record itself.
    const int chosen = teklisecim(choices.lines, 0);
    if (chosen >= 0 && chosen < choices.ids.size())
        firmaGoster(choices.ids.at(chosen));
}

void Terisimyetkikuralfrm::btn_kullanicisecClick()
{
    const QString list = komut(QStringLiteral("KULLANICILISTESIVER"));
    if (channelFailed(list, kUnknown))
        return;
    const UserChoices choices = readUserChoices(list);
    const int chosen = teklisecim(choices.lines, 0);
    // As with the firm, an index outside the list changes nothing.
    if (chosen >= 0 && chosen < choices.ids.size())
        kullaniciGoster(choices.ids.at(chosen));
}

// The service matches a pattern only as four octets written plainly ("192.168.0.0"); one such as
// "192.168" matches no address, and the boxes it loads into would widen it to a range. Kept in
// the boxes as loaded, it is stored only when the administrator confirms the new reach.
bool Terisimyetkikuralfrm::widenedIpConfirmed()
{
    if (unmatchedIp_.isEmpty() || !rb_ip->isChecked() || ipText() != loadedIp_)
        return true;
    if (onay(QStringLiteral("Kayıtlı IP kuralı (%1) hiçbir IP adresine uymuyor; %2 olarak kaydedilirse bu "
                            "aralıktaki adreslere uygulanacak. Onaylıyor musunuz?")
                 .arg(unmatchedIp_, loadedIp_)))
        return true;
    // The dialog stays open after a refusal, with the first octet ready to be changed.
    se_ip[0]->setFocus();
    return false;
}

// The checks run from top to bottom and the first failure shows its message and returns, leaving
// the dialog open with its entries. User and MAC are checked only when their specific choice is
// selected, so text left in a hidden panel blocks nothing.
void Terisimyetkikuralfrm::btn_tamamClick()
{
    if (firmId_ <= 0) {
        mesaj_kritikdur(QStringLiteral("Firma Seçmelisiniz"));
        return;
    }
    if (rb_kullanici->isChecked() && userId_ == -1) {
        mesaj_kritikdur(QStringLiteral("Kullanıcı Seçmelisiniz"));
        return;
    }
    // Catches only a box with nothing in it; one holding just spaces gets past here and is refused
    // by the form check below.
    if (rb_mac->isChecked() && e_mac->text().isEmpty()) {
        mesaj_kritikdur(QStringLiteral("MAC Adresi Belirtmelisiniz"));
        return;
    }
    // The box takes a stored address whole; one longer than an address is refused, not cut.
    if (rb_mac->isChecked() && e_mac->text().size() > kMacWidth) {
        mesaj_kritikdur(tooLongMessage(QStringLiteral("MAC ID"), kMacWidth));
        e_mac->setFocus();
        return;
    }
    if (rb_mac->isChecked()) {
        const QString mac = loginAddressForm(e_mac->text());
        if (mac.isEmpty()) {
            mesaj_kritikdur(kMacForm);
            e_mac->setFocus();
            return;
        }
        // Written back into the box because macText reads it from there, so the caller gets the
        // service's form and not the typed one.
        e_mac->setText(mac);
    }
    // Comes last, so the administrator is asked to confirm only a rule that is otherwise complete.
    if (!widenedIpConfirmed())
        return;
    done(kAccept);
}

QString Terisimyetkikuralfrm::ipText() const
{
    if (!rb_ip->isChecked())
        return QStringLiteral("-1");
    QStringList parts;
    for (const QSpinBox* b : se_ip)
        parts << QString::number(b->value());
    return parts.join(u'.');
}

// Holds the checked form only after "Tamam" was accepted; before that it is the text as typed or
// loaded.
QString Terisimyetkikuralfrm::macText() const { return rb_mac->isChecked() ? e_mac->text() : QStringLiteral("-1"); }

} // namespace manager
