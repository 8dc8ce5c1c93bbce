// Every command result is judged by the channel codes first ("W2" is worded "Service
// Tanınmıyor" here); a failed command leaves the card as it was. The password box starts empty
// and the service answers it empty: a save with it empty keeps the stored password.
#include "kullanicitanimfrm.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "refused_characters.h"
#include "serverfrm.h"
#include "window_keys.h"

#include "ui/shortcut_hint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace manager {
namespace {

const QString kUnknown = QStringLiteral("Service Tanınmıyor");
const QString kNoGroup = QStringLiteral("[0] :<Gruba Bağlı Değil>");
constexpr int kAdministrator = 1;
constexpr int kUserNameTaken = -2; // the service's answer to a login name another user holds
constexpr int kAdministratorKept = -4; // its answer to a rename of the administrator

// No length limit on the box: a stored text shows whole, and a save refuses one too long. "$"
// is refused too: the login line splits name and password at it, and the user list its entries.
QLineEdit* textBox(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    refuseCharacters(edit, kListSeparators);
    return edit;
}

} // namespace

Tkullanicitanimfrm::Tkullanicitanimfrm(QWidget* parent)
    : CardWindow({QStringLiteral("Kullanıcı"), QStringLiteral("KULLANICILISTESIVER"), QStringLiteral("KULLANICIVER"),
                  QStringLiteral("KULLANICIYAZ"), QStringLiteral("KULLANICISIL")},
                 parent)
{
    QVBoxLayout* layout = setUpWindow(this, "kullanicitanimfrm", QStringLiteral("Kullanıcı Kartı"),
                                      QStringLiteral("Kullanıcı Kartları"));
    layout->addWidget(userGroup());
    auto* centre = new QGroupBox(QStringLiteral("Sorumluluk Merkezi"), this);
    auto* centreForm = new QFormLayout(centre);
    smrx = new QLineEdit(centre);
    smrx->setObjectName(QStringLiteral("smrx"));
    smrx->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), smrx));
    smrx->installEventFilter(this);
    centreForm->addRow(QStringLiteral("Sorumluluk Merkez Numarası (0 : Tümü)"), smrx);
    layout->addWidget(centre);
    auto* group = new QGroupBox(QStringLiteral("Kullanıcı Yetki Grubu"), this);
    auto* groupForm = new QFormLayout(group);
    cb_grup = new QComboBox(group);
    cb_grup->setObjectName(QStringLiteral("cb_grup"));
    cb_grup->addItem(kNoGroup);
    groupForm->addRow(QStringLiteral("Yetki Grubu"), cb_grup);
    layout->addWidget(group);
    layout->addStretch(1);
    addButtonRow(layout);
    setFixedSize(460, 400);
}

QWidget* Tkullanicitanimfrm::firstField() const { return e_kullaniciadi; }

// The service ends every session when the password of its user "admin" changes.
bool Tkullanicitanimfrm::savedEndsSessions() const
{
    return e_kullaniciadi->text() == QStringLiteral("admin") && !e_parola->text().isEmpty();
}

QWidget* Tkullanicitanimfrm::userGroup()
{
    auto* box = new QGroupBox(QStringLiteral("Kullanıcı Bilgileri"), this);
    auto* form = new QFormLayout(box);
    e_kullaniciadi = textBox("e_kullaniciadi", box);
    e_parola = textBox("e_parola", box);
    e_parola->setEchoMode(QLineEdit::Password);
    e_aciklama = textBox("e_aciklama", box);
    cb_aktif = new QComboBox(box);
    cb_aktif->setObjectName(QStringLiteral("cb_aktif"));
    cb_aktif->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    form->addRow(QStringLiteral("Kullanıcı Adı"), e_kullaniciadi);
    form->addRow(QStringLiteral("Parola"), e_parola);
    form->addRow(QStringLiteral("Kullanıcı Açıklaması"), e_aciklama);
    form->addRow(QString(), cb_aktif);
    return box;
}

void Tkullanicitanimfrm::yeniKartAc()
{
    bekleme_goster();
    groups_ = kullanicigrup_listesi();
    for (const QString& line : groups_)
        cb_grup->addItem(u'[' + QString::number(groupLineNumber(line)) + QStringLiteral("] :") + barField(line, 2));
    cb_grup->setCurrentIndex(0);
    temizle();
    basligiYaz();
    bekleme_kapat();
    showInFront(this);
}

void Tkullanicitanimfrm::temizle()
{
    cardId_ = 0;
    storedGroup_ = 0;
    fill(UserCard{});
    lockAdministrator();
}

void Tkullanicitanimfrm::basligiYaz()
{
    const bool stored = cardId_ != 0;
    setWindowTitle(stored ? QStringLiteral("Kullanıcı Kartı [") + e_aciklama->text() + u']'
                          : QStringLiteral("Yeni Kullanıcı Kartı"));
    silbuton->setVisible(stored);
}

int Tkullanicitanimfrm::grupSirasiBul(int group) const
{
    if (group == 0)
        return -2;
    for (int i = 0; i < groups_.size(); ++i)
        if (groupLineNumber(groups_.at(i)) == group)
            return i;
    return -1;
}

int Tkullanicitanimfrm::seciliGrupNo() const
{
    const int entry = cb_grup->currentIndex();
    if (entry < 0)
        return storedGroup_; // a stored group the list lacks, none chosen since
    return entry == 0 || entry > groups_.size() ? 0 : groupLineNumber(groups_.at(entry - 1));
}

UserCard Tkullanicitanimfrm::card() const
{
    UserCard c;
    c.id = cardId_;
    c.login = e_kullaniciadi->text();
    c.password = e_parola->text();
    c.description = e_aciklama->text();
    c.active = cb_aktif->currentIndex() == 0;
    c.centre = wholeNumber(smrx->text(), 0);
    c.group = seciliGrupNo();
    return c;
}

// Every field but the group, which the caller places by its position in the list.
void Tkullanicitanimfrm::fill(const UserCard& u)
{
    e_kullaniciadi->setText(u.login);
    e_parola->setText(u.password);
    e_aciklama->setText(u.description);
    cb_aktif->setCurrentIndex(u.active ? 0 : 1);
    smrx->setText(QString::number(u.centre));
    if (u.group == 0)
        cb_grup->setCurrentIndex(0);
}

// The service's built-in administrator keeps its login name and description and cannot be deleted.
void Tkullanicitanimfrm::lockAdministrator()
{
    const bool open = cardId_ != kAdministrator;
    e_kullaniciadi->setEnabled(open);
    e_aciklama->setEnabled(open);
    silbuton->setEnabled(open);
}

void Tkullanicitanimfrm::kartsecbutonClick()
{
    const std::optional<QString> list = listReply();
    if (!list)
        return;
    const UserChoices choices = readUserChoices(*list);
    const std::optional<QString> user = readChosen(choices.lines, choices.ids);
    if (!user)
        return;
    const UserCard read = readUserText(*user);
    cardId_ = read.id;
    fill(read);
    basligiYaz();
    // A stored group the list lacks is chosen by none of its entries: left on the entry of the
    // user shown before, a save would give this user that user's group. None chosen, the save
    // keeps the stored number.
    storedGroup_ = read.group;
    const int position = grupSirasiBul(read.group);
    if (position == -1) {
        mesaj_kritikdur(QStringLiteral("Kullanıcının Grup Numarası ") + QString::number(read.group)
                        + QStringLiteral(" Bulunamadı"));
        cb_grup->setCurrentIndex(-1);
    } else if (position >= 0) {
        cb_grup->setCurrentIndex(position + 1);
    }
    lockAdministrator();
}

std::optional<QList<NumberedItem>> Tkullanicitanimfrm::centres()
{
    const QString reply = komut(QStringLiteral("SMLISTESIVER"));
    if (channelFailed(reply, kUnknown))
        return std::nullopt;
    return readNumberedList(reply);
}

// Centre 0 stands for all centres; any other number must be one the service defines, or the
// user would be stored bound to a centre that does not exist.
bool Tkullanicitanimfrm::centreKnown()
{
    const int value = wholeNumber(smrx->text(), 0);
    if (value == 0)
        return true;
    const std::optional<QList<NumberedItem>> list = centres();
    if (!list)
        return false;
    for (const NumberedItem& centre : *list)
        if (centre.number == value)
            return true;
    mesaj_kritikdur(QStringLiteral("Sorumluluk Merkez Numarası ") + QString::number(value) + QStringLiteral(" Bulunamadı"));
    smrx->setFocus();
    return false;
}

void Tkullanicitanimfrm::smrxKeyDown()
{
    const std::optional<QList<NumberedItem>> found = centres();
    if (!found)
        return;
    const QList<NumberedItem>& list = *found;
    if (list.isEmpty()) {
        mesaj_kritikdur(QStringLiteral("Sorumluluk Merkezi Tanımı Bulunamadı"));
        return;
    }
    QStringList lines;
    int preselected = 0;
    const int value = wholeNumber(smrx->text(), 0);
    for (int i = 0; i < list.size(); ++i) {
        lines << u'[' + QString::number(list.at(i).number) + QStringLiteral("] ") + list.at(i).description;
        if (list.at(i).number == value)
            preselected = i;
    }
    const int chosen = teklisecim(lines, preselected);
    if (chosen >= 0 && chosen < list.size())
        smrx->setText(QString::number(list.at(chosen).number));
}

bool Tkullanicitanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == smrx) {
        if (event->type() == QEvent::FocusIn)
            ui::kisayol_goster(hint_, smrx, this, ui::HintPlacement::InsideLowerRight, QStringLiteral("F2/SM Seç|"));
        else if (event->type() == QEvent::FocusOut)
            ui::kisayol_gizle(hint_);
        else if (event->type() == QEvent::KeyPress) {
            ui::kisayol_gizle(hint_);
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
                smrxKeyDown();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tkullanicitanimfrm::kayitbutonClick()
{
    if (e_aciklama->text().isEmpty()) {
        mesaj_kritikdur(QStringLiteral("Kullanıcı Açıklaması Belirtmelisiniz"));
        e_aciklama->setFocus();
        return;
    }
    // A text wider than it may be stored is refused here, the box kept for correction.
    const struct {
        QLineEdit* edit;
        const char* caption;
        int width;
    } texts[] = {{e_kullaniciadi, "Kullanıcı Adı", kUserTextWidth},
                 {e_parola, "Parola", kUserTextWidth},
                 {e_aciklama, "Kullanıcı Açıklaması", kUserDescriptionWidth}};
    for (const auto& [edit, caption, width] : texts)
        if (edit->text().size() > width) {
            mesaj_kritikdur(tooLongMessage(QString::fromUtf8(caption), width));
            edit->setFocus();
            return;
        }
    if (!centreKnown())
        return;
    // The login takes the first user whose name and password match: a second user of the same
    // name is refused by the service, and said so here with the name box focused.
    saveCard(userText(card()), [this](int id) {
        if (id == kAdministratorKept) {
            mesaj_kritikdur(QStringLiteral("Kullanıcı Bilgileri Güncellenemedi! Yönetici kullanıcısının (admin) "
                                           "adı değiştirilemez."));
            e_kullaniciadi->setFocus();
            return true;
        }
        if (id != kUserNameTaken)
            return false;
        mesaj_kritikdur(QStringLiteral("Kullanıcı Bilgileri Güncellenemedi! Bu Kullanıcı Adı başka bir kullanıcı "
                                       "kartında kayıtlı; başka bir kullanıcı adı seçin."));
        e_kullaniciadi->setFocus();
        return true;
    });
}

} // namespace manager
