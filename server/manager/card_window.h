// The base of the manager's card windows (firm and user cards): the button row "Kaydet [F5]",
// "Yeni [F8]", "Sil", "Kart Seç [F3]" and "Kapat", the stored card's ID, and the choose, save and
// delete exchanges with the service, which both cards run alike but for their words.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace manager {

// The words of one kind of card: its noun in the messages and the service's four commands.
struct CardWords {
    QString noun; // "Firma", "Kullanıcı"
    QString listWord, readWord, writeWord, deleteWord;
};

class CardWindow : public QWidget {
    Q_OBJECT
public:
    int cardId() const { return cardId_; }
    // Clears the controls for a new card and writes the caption with the delete button shown
    // only for a stored card.
    virtual void temizle() = 0;
    virtual void basligiYaz() = 0;

    QPushButton* kayitbuton = nullptr;
    QPushButton* iptalbuton = nullptr;
    QPushButton* silbuton = nullptr;
    QPushButton* kartsecbuton = nullptr;
    QPushButton* kapatbuton = nullptr;

public slots:
    virtual void kartsecbutonClick() = 0;
    virtual void kayitbutonClick() = 0;
    // Asks, deletes the stored card and clears the window; a hidden or disabled button does nothing.
    void silbutonClick();
    // A new card: cleared, the first field focused.
    void iptalbutonClick();

protected:
    CardWindow(CardWords words, QWidget* parent);
    // Adds the button row at the bottom of `layout`; Enter and Esc move between the fields and
    // F3, F5 and F8 press their buttons.
    void addButtonRow(QVBoxLayout* layout);
    virtual QWidget* firstField() const = 0;
    // Whether the stored card may go: asked before the delete's confirmation; a card that may not
    // has said why.
    virtual bool mayDelete() { return true; }
    // Whether the save just answered ended the administrator's sessions (a new administrator
    // password): the card is then not read back, which would ask for the login at once.
    virtual bool savedEndsSessions() const { return false; }
    // The reply of the list command; none after its failure was shown.
    std::optional<QString> listReply();
    // Lets one of `lines` be chosen and reads the card of its ID with the read command: the
    // card's text; none when nothing was chosen or after the shown failure.
    std::optional<QString> readChosen(const QStringList& lines, const QList<int>& ids);
    // Asks to save, sends `text` with the write command and keeps the ID the service answers. A
    // stored card changed at the service since it was read is saved over only when confirmed.
    // `ownAnswer` may handle an answer the card words itself (true: handled, nothing kept).
    void saveCard(const QString& text, const std::function<bool(int id)>& ownAnswer = {});

    int cardId_ = 0;

private:
    // The service's text of the stored card as last read or saved; none for a new card or
    // when it could not be read back.
    std::optional<QString> readCard(int id);

    CardWords words_;
    std::optional<QString> asRead_;
};

} // namespace manager
