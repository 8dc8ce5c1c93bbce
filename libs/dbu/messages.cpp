// Information boxes owned by the application window, and the message and error list texts.
#include "messages.h"

#include "library_state.h"
#include "sqlhatafrm.h"

#include "ui/dialog_seam.h"
#include "ui/can_show_windows.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <memory>

namespace dbu {
namespace {

// A null pointer means the list was never created, which messageListText reports differently from
// a list that is merely empty.
std::unique_ptr<QStringList>& messageList()
{
    static std::unique_ptr<QStringList> list;
    return list;
}

} // namespace

namespace {

void showBox(const QString& kind, QMessageBox::Icon icon, const QString& text)
{
    const QString caption = QGuiApplication::applicationDisplayName();
    ui::DialogAnswer answer;
    // The seam is asked before any window is considered; when it takes the dialog, no box appears.
    if (ui::DialogSeam::instance().intercept({kind, caption, text, {}}, &answer))
        return;
    // exec() holds the caller until the box is closed. Where windows cannot be shown, the function
    // returns without a box.
    if (ui::canShowWindows())
        QMessageBox(icon, caption, text, QMessageBox::Ok, LibraryState::instance().applicationWindow).exec();
}

} // namespace

void showInformation(const QString& text)
{
    showBox(QStringLiteral("bilgi"), QMessageBox::Information, text);
}

void showError(const QString& text)
{
    showBox(QStringLiteral("hata"), QMessageBox::Critical, text);
}

void resetMessages()
{
    // Assigning a new list frees the old one together with its lines.
    messageList() = std::make_unique<QStringList>();
}

void addMessage(const QString& line)
{
    if (!messageList())
        resetMessages();
    messageList()->append(line);
}

QString messageListText()
{
    if (!messageList())
        return QStringLiteral("<Mesaj Listesi Yaratılmadı>");
    QString text;
    // Numbering starts at 0 here, so the first line reads 0 -->"text", whereas errorListTexts
    // counts from 1.
    for (int i = 0; i < messageList()->size(); ++i)
        text += QString::number(i) + QStringLiteral(" -->\"") + messageList()->at(i) + QStringLiteral("\"\n\r");
    // Each entry adds at least its number and quotes, so the text is empty only when the list has
    // no entries.
    return text.isEmpty() ? QStringLiteral("<Mesaj Listesi Boş>") : text;
}

QStringList errorListTexts(const QStringList& errors, const QString& caption)
{
    const QString prefix = caption.isEmpty() ? QString() : u'[' + caption + QStringLiteral("] ");
    // An empty error list still yields one text, so the result is never an empty list.
    if (errors.isEmpty())
        return {prefix + QStringLiteral("<VELT_DBU.dll> BELİRLENMİŞ HATA MESAJI YOK")};
    QStringList texts;
    // With the caption Stok, a first entry x becomes "[Stok] HATANO:1, HATA:x"; without a caption
    // the bracketed prefix is left out.
    for (int i = 0; i < errors.size(); ++i)
        texts << prefix + QStringLiteral("HATANO:") + QString::number(i + 1) + QStringLiteral(", HATA:") + errors.at(i);
    return texts;
}

QString yesNo(unsigned char flag)
{
    return flag ? QStringLiteral("EVET") : QStringLiteral("HAYIR");
}

} // namespace dbu
