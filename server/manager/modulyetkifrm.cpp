// "Düzenle" with "Kullanıcı Bağımlı" and no user to choose stops with "Kullanıcı Seçmelisiniz",
// as the group case does with its own message.
#include "modulyetkifrm.h"

#include "admin_channel.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "serverfrm.h"
#include "user_records.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace manager {

// Lets the rights of one user or one user group be edited per application extension. ac() loads
// both combo boxes, scans the extensions, builds a row for each and shows the window; a row's
// button leads to duzenle, which turns the current choice into a key for the editor. userIds runs
// parallel to the items of c, groups to those of b, and entries to the rows, so each pair must
// keep the same order. The loaders append without clearing, so ac() is meant to run once per
// window.
Tmodulyetkifrm::Tmodulyetkifrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    QVBoxLayout* layout = setUpWindow(this, "modulyetkifrm", QStringLiteral("Modül Yetkileri"), QStringLiteral("Modül Yetkileri"));
    auto* choice = new QHBoxLayout;
    rb_kullanici = new QRadioButton(QStringLiteral("Kullanıcı Bağımlı"), this);
    rb_grup = new QRadioButton(QStringLiteral("Grup Bağımlı"), this);
    rb_kullanici->setObjectName(QStringLiteral("rb_kullanici"));
    rb_grup->setObjectName(QStringLiteral("rb_grup"));
    rb_kullanici->setChecked(true);
    c = new QComboBox(this);
    c->setObjectName(QStringLiteral("c"));
    b = new QComboBox(this);
    b->setObjectName(QStringLiteral("b"));
    choice->addWidget(rb_kullanici);
    choice->addWidget(rb_grup);
    lbl_liste = new QLabel(this);
    choice->addWidget(lbl_liste);
    choice->addWidget(c, 1);
    choice->addWidget(b, 1);
    layout->addLayout(choice);
    lbl_grupnotu = new QLabel(this);
    lbl_grupnotu->setObjectName(QStringLiteral("lbl_grupnotu"));
    lbl_grupnotu->setWordWrap(true);
    lbl_grupnotu->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(lbl_grupnotu);
    // Both radio buttons share this parent and exclude each other, so the toggled signal of one
    // covers a switch in either direction.
    connect(rb_kullanici, &QRadioButton::toggled, this, &Tmodulyetkifrm::listeGoster);
    connect(c, &QComboBox::currentIndexChanged, this, &Tmodulyetkifrm::grupNotuGoster);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    content_ = new QWidget(scroll);
    auto* rows = new QVBoxLayout(content_);
    rows->setContentsMargins(2, 2, 2, 2);
    lbl_bos = new QLabel(QStringLiteral("[ Yetki Ayarları Yapılabilecek Hiçbir Modül Bulunamadı ]"), content_);
    lbl_bos->setObjectName(QStringLiteral("lbl_bos"));
    lbl_bos->setAlignment(Qt::AlignCenter);
    rows->addWidget(lbl_bos);
    rows->addStretch(1);
    scroll->setWidget(content_);
    layout->addWidget(scroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btn_kapat = namedButton(QStringLiteral("Kapat"), "btn_kapat", this);
    connect(btn_kapat, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(btn_kapat);
    layout->addLayout(bottom);
    // Sets the first visibility by hand, since rb_kullanici was checked before its signal was
    // connected. The lists are still empty, so no command is sent here.
    listeGoster();
    resize(520, 380);
}

void Tmodulyetkifrm::listeGoster()
{
    c->setVisible(rb_kullanici->isChecked());
    b->setVisible(rb_grup->isChecked());
    lbl_liste->setText(rb_grup->isChecked() ? QStringLiteral("Kullanıcı Grubu") : QStringLiteral("Kullanıcı"));
    grupNotuGoster();
}

// The service hands a grouped user the group's rights at login and never the user's own, so
// rights edited for such a user would be stored without effect.
int Tmodulyetkifrm::seciliKullaniciGrubu() const
{
    // Besides an empty choice this catches the moment in kullanicilariYukle when the first item is
    // already current in c but its ID is not yet in userIds.
    if (c->currentIndex() < 0 || c->currentIndex() >= userIds.size())
        return 0;
    const QString user = komut(QStringLiteral("KULLANICIVER|%1|").arg(userIds.at(c->currentIndex())));
    // An error reply counts as group 0, so no note appears for it.
    if (!channelMessage(user).isEmpty() || user == QStringLiteral("X1"))
        return 0;
    return readUserText(user).group;
}

QString Tmodulyetkifrm::grupNotu(int group) const
{
    if (group <= 0)
        return {};
    // The bare number stays when no loaded line has this group. With group 3 and a line whose
    // second field is "Depo", the note says "[3] Depo".
    QString name = QString::number(group);
    for (const QString& line : groups)
        if (groupLineNumber(line) == group)
            name = u'[' + name + QStringLiteral("] ") + line.section(u'|', 1, 1);
    return QStringLiteral("Bu kullanıcı %1 grubuna bağlı: girişte grubun yetkileri geçerlidir, kullanıcıya ait "
                          "yetkiler kullanılmaz. Yetkileri \"Grup Bağımlı\" seçip grup için düzenleyin.")
        .arg(name);
}

void Tmodulyetkifrm::grupNotuGoster()
{
    // The user's card is requested only in user mode; in group mode the note is empty and hidden.
    const QString note = rb_kullanici->isChecked() ? grupNotu(seciliKullaniciGrubu()) : QString();
    lbl_grupnotu->setText(note);
    lbl_grupnotu->setVisible(!note.isEmpty());
}

void Tmodulyetkifrm::ac()
{
    // The groups must be loaded before a note can name one, and entries must be filled before
    // satirlariKur, which reads them by position.
    kullanicilariYukle();
    entries = appext_tara();
    satirlariKur();
    showInFront(this);
}

void Tmodulyetkifrm::kullanicilariYukle()
{
    const QString list = komut(QStringLiteral("KULLANICILISTESIVER"));
    // A failed user list leaves c and userIds empty, yet the groups are still loaded below.
    if (!channelFailed(list, QStringLiteral("Service Tanınmıyor"))) {
        const UserChoices users = readUserChoices(list);
        for (int i = 0; i < users.ids.size(); ++i) {
            // Skipping admin leaves out both the item and the ID, so the indexes stay aligned: for
            // logins admin, ali, veli, index 0 is ali in both.
            if (users.logins.at(i) == QStringLiteral("admin"))
                continue;
            c->addItem(users.lines.at(i));
            userIds << users.ids.at(i);
        }
        if (c->count() > 0)
            c->setCurrentIndex(0);
    }
    groups = kullanicigrup_listesi();
    for (const QString& line : groups)
        b->addItem(u'[' + QString::number(groupLineNumber(line)) + QStringLiteral("] ") + line.section(u'|', 1, 1));
    if (b->count() > 0)
        b->setCurrentIndex(0);
    // Needed although c signals its changes: its first item became current before its ID and the
    // groups were stored, and setting index 0 again emits nothing.
    grupNotuGoster();
}

QWidget* Tmodulyetkifrm::satir(int position)
{
    const AppExtensionEntry& e = entries.at(position);
    auto* row = new QFrame(content_);
    row->setFrameShape(QFrame::Panel);
    row->setFrameShadow(QFrame::Raised);
    row->setFixedHeight(57);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 2, 2, 2);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(fontLabel(e.name, 8, true, row));
    // The module as its rights are kept ("VELT_APPEXT_X.dll"), not the file on disk.
    texts->addWidget(fontLabel(moduleName(e.fileName) + QStringLiteral(" [S:") + e.version + u']', 8, false, row));
    texts->addWidget(fontLabel(e.description, 7, false, row));
    layout->addLayout(texts, 1);
    auto* button = namedButton(QStringLiteral("Düzenle"), "btn_duzenle", row);
    button->setFlat(true);
    button->setFixedSize(54, 51);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    // The position is captured by value, so entries must not be reordered once the rows exist.
    connect(button, &QPushButton::clicked, this, [this, position] { duzenle(position); });
    layout->addWidget(button);
    duzenleButonlari << button;
    // An extension without a rights editor still gets a row, only hidden, so satirlar and
    // duzenleButonlari keep the indexes of entries.
    row->setVisible(e.rightsEditor);
    return row;
}

void Tmodulyetkifrm::satirlariKur()
{
    auto* rows = static_cast<QVBoxLayout*>(content_->layout());
    bool any = false;
    for (int i = 0; i < entries.size(); ++i) {
        QWidget* row = satir(i);
        // The last layout item is the stretch, so each row goes just before it: with label and
        // stretch the count is 2 and the first row lands at 1, the next at 2.
        rows->insertWidget(rows->count() - 1, row);
        satirlar << row;
        any = any || entries.at(i).rightsEditor;
    }
    // The placeholder depends on visible rows, so it also appears when extensions were found but
    // none has a rights editor.
    lbl_bos->setVisible(!any);
}

void Tmodulyetkifrm::duzenle(int position)
{
    if (position < 0 || position >= entries.size())
        return;
    const bool byGroup = rb_grup->isChecked();
    if (byGroup && groups.isEmpty()) {
        mesaj_kritikdur(QStringLiteral("Grup Kartı Seçmelisiniz"));
        return;
    }
    if (!byGroup && userIds.isEmpty()) {
        mesaj_kritikdur(QStringLiteral("Kullanıcı Seçmelisiniz"));
        return;
    }
    if (!byGroup) {
        // Asks the service for the user's group again at the click, so a change made since the
        // note was last drawn counts.
        if (const QString note = grupNotu(seciliKullaniciGrubu()); !note.isEmpty()) {
            mesaj_kritikdur(note);
            return;
        }
    }
    // The sign tells the two kinds of key apart: group 4 gives -4, user ID 17 gives 17. An index
    // of -1 is raised to 0 and so means the first entry, which exists because empty lists were
    // turned away above.
    const int key = byGroup ? -groupLineNumber(groups.value(qMax(0, b->currentIndex())))
                            : userIds.value(qMax(0, c->currentIndex()));
    const QString display = byGroup ? b->currentText() + QStringLiteral(" Kullanıcı Grubu") : c->currentText();
    if (appext_yetkiDuzenle(key, display, entries.at(position)))
        mesaj2_tamam(QStringLiteral("Modül Yetkileri Güncellendi"), 1, this);
}

Tmodulyetkifrm* modulyetki_ac()
{
    // No parent owns the window; it deletes itself on closing, so the returned pointer is valid
    // only until then.
    auto* window = new Tmodulyetkifrm;
    window->ac();
    return window;
}

} // namespace manager
