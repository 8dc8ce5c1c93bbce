// Every command result is judged by the channel codes first ("W2" is worded "Service
// Tanınmıyor" here); a failed command leaves the card and its state as they were.
#include "card_window.h"

#include "admin_channel.h"
#include "changed_since_read.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "window_keys.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {
namespace {

// Runs the choose, save and delete exchanges of a card window, while the derived class supplies
// the fields, the caption and the command words. Two members carry the state: cardId_, where 0
// means a new card, and asRead_, the service's text of the stored card. Choosing fills asRead_,
// saving compares against it and then renews both, and deleting or starting anew clears both.
// Replies are tested for channel failures before their content is used.
const QString kUnknown = QStringLiteral("Service Tanınmıyor");

} // namespace

CardWindow::CardWindow(CardWords words, QWidget* parent) : QWidget(parent, Qt::Window), words_(std::move(words)) {}

void CardWindow::addButtonRow(QVBoxLayout* layout)
{
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    kayitbuton = namedButton(QStringLiteral("Kaydet [F5]"), "kayitbuton", row);
    iptalbuton = namedButton(QStringLiteral("Yeni [F8]"), "iptalbuton", row);
    silbuton = namedButton(QStringLiteral("Sil"), "silbuton", row);
    kartsecbuton = namedButton(QStringLiteral("Kart Seç [F3]"), "kartsecbuton", row);
    kapatbuton = namedButton(QStringLiteral("Kapat"), "kapatbuton", row);
    // The slot is virtual, so connecting the base member still runs the derived card's version.
    connect(kayitbuton, &QPushButton::clicked, this, &CardWindow::kayitbutonClick);
    connect(iptalbuton, &QPushButton::clicked, this, &CardWindow::iptalbutonClick);
    connect(silbuton, &QPushButton::clicked, this, &CardWindow::silbutonClick);
    connect(kartsecbuton, &QPushButton::clicked, this, &CardWindow::kartsecbutonClick);
    connect(kapatbuton, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton* b : {kayitbuton, iptalbuton, silbuton, kartsecbuton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(kapatbuton);
    layout->addWidget(row);
    installEnterEscapeMoves(this);
    installKeyButtons(this, {{Qt::Key_F3, kartsecbuton}, {Qt::Key_F5, kayitbuton}, {Qt::Key_F8, iptalbuton}});
}

std::optional<QString> CardWindow::listReply()
{
    const QString list = komut(words_.listWord);
    if (channelFailed(list, kUnknown))
        return std::nullopt;
    return list;
}

// Sets asRead_ but not cardId_: the derived card has to take the ID over, or saveCard would treat
// the card as new.
std::optional<QString> CardWindow::readChosen(const QStringList& lines, const QList<int>& ids)
{
    const int chosen = teklisecim(lines, 0);
    // Covers both a negative answer and a row that has no ID beside it.
    if (chosen < 0 || chosen >= ids.size())
        return std::nullopt;
    const QString card = komut(words_.readWord + u'|' + QString::number(ids.at(chosen)) + u'|');
    if (channelFailed(card, kUnknown))
        return std::nullopt;
    if (card == QStringLiteral("X1")) {
        mesaj_kritikdur(words_.noun + QStringLiteral(" Bilgilerine Ulaşılamıyor"));
        return std::nullopt;
    }
    // Reached only after a good read, so a failed one keeps the text of the card still shown.
    asRead_ = card;
    return card;
}

// Shows no message, unlike readChosen, because it runs after a save that has already succeeded.
// None makes the next save skip the comparison.
std::optional<QString> CardWindow::readCard(int id)
{
    const QString card = komut(words_.readWord + u'|' + QString::number(id) + u'|');
    if (!channelMessage(card).isEmpty() || card == QStringLiteral("X1"))
        return std::nullopt;
    return card;
}

void CardWindow::saveCard(const QString& text, const std::function<bool(int id)>& ownAnswer)
{
    const QString& noun = words_.noun;
    const bool stored = cardId_ != 0;
    if (!onay(stored ? noun + QStringLiteral(" Bilgileri Güncellenecek, Onaylıyor musunuz?")
                     : QStringLiteral("Yeni ") + noun + QStringLiteral(" Kaydedilecek, Onaylıyor musunuz?")))
        return;
    // The comparison uses the same read command that produced asRead_, so equal texts mean an
    // unchanged card. A new card, or one that could not be read back, goes straight to the write.
    if (stored && asRead_
        && !mayOverwrite(words_.readWord + u'|' + QString::number(cardId_) + u'|', *asRead_,
                         cardChangedQuestion(noun)))
        return;
    bekleme_goster();
    const QString reply = komut(words_.writeWord + u'|' + text);
    bekleme_kapat();
    if (channelFailed(reply, kUnknown))
        return;
    // A reply that is no number becomes -1 and is refused like any negative one: "17" keeps ID 17,
    // "" does not. ownAnswer sees the value first.
    const int id = wholeNumber(reply, -1);
    if (ownAnswer && ownAnswer(id))
        return;
    if (id < 0) {
        mesaj_kritikdur(noun + QStringLiteral(" Bilgileri Güncellenemedi!"));
        return;
    }
    // The ID is set before basligiYaz, which shows the delete button by it; stored was taken
    // earlier, so the closing message still tells a new card from an updated one.
    cardId_ = id;
    asRead_ = savedEndsSessions() ? std::nullopt : readCard(id);
    basligiYaz();
    mesaj_tamam(stored ? noun + QStringLiteral(" Kartı Güncellendi")
                       : QStringLiteral("Yeni ") + noun + QStringLiteral(" Kartı Kaydedildi"));
}

void CardWindow::silbutonClick()
{
    const QString& noun = words_.noun;
    // mayDelete comes before the question, so nobody confirms a delete that is then refused.
    if (silbuton->isHidden() || !silbuton->isEnabled() || !mayDelete()
        || !onay(noun + QStringLiteral(" Kartı Silinecek, Onaylıyor musunuz?")))
        return;
    const QString reply = komut(words_.deleteWord + u'|' + QString::number(cardId_));
    if (channelFailed(reply, kUnknown))
        return;
    // Success is the card's own ID sent back: for card 17 only "17" counts, and anything else
    // leaves the window as it was.
    if (wholeNumber(reply, -1) != cardId_) {
        mesaj_tamam(noun + QStringLiteral(" Kartı Silinemedi!"));
        return;
    }
    mesaj_tamam(noun + QStringLiteral(" Kartı Silindi"));
    cardId_ = 0;
    asRead_.reset();
    temizle();
    basligiYaz();
}

// Clears without asking. With the ID back at 0, the next save stores a new card and does not touch
// the one shown before.
void CardWindow::iptalbutonClick()
{
    cardId_ = 0;
    asRead_.reset();
    temizle();
    firstField()->setFocus();
    basligiYaz();
}

} // namespace manager
