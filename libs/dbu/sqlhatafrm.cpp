// The SQL error window built in code, with the sizes, colours and fonts of the original form,
// and the error path that fills and shows it.
#include "sqlhatafrm.h"

#include "error_log.h"
#include "library_state.h"

#include "db/connection.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"
#include "ui/error_report_layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace dbu {
namespace {

const QString kCaption = QStringLiteral("VELT-SQL Hata Raporu");
const QString kTitle = QStringLiteral("Sorgu Hatası");

// Sized in pixels, not points, to match the label and button sizes below, which are fixed in
// pixels too.
QFont arial(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

} // namespace

Tsqlhatafrm::Tsqlhatafrm(QWidget* owner, const QString& message, const QStringList& sqlLines)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(kCaption);
    // exec() deletes the dialog when it returns, so it has to be created with new and its pointer
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(arial(11));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197));
    setPalette(p);

    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Label1 = new QLabel(kTitle, this);
    Label1->setFont(arial(16));
    Label2 = new QLabel(QStringLiteral("HATA:") + message, this);
    Label2->setWordWrap(true);
    Label2->setFixedSize(425, 37);
    // Lets the user select the message with the mouse and copy it.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setPlainText(sqlLines.join(u'\n'));
    Memo1->setReadOnly(true);
    Memo1->setMinimumHeight(4);

    kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setFlat(true);
    kapat->setFixedSize(100, 23);
    kapat->setCursor(Qt::PointingHandCursor);
    connect(kapat, &QPushButton::clicked, this, &Tsqlhatafrm::kapatClick);

    ui::layOutErrorReport(this, picture, Label1, Label2, Memo1, kapat, 4);
    resize(504, 116);
}

void Tsqlhatafrm::kapatClick()
{
    // Ends the exec() loop that sqlhata_goster() is waiting in.
    done(QDialog::Accepted);
}

QString noConnectionMessage()
{
    return QStringLiteral("Veritabanı bağlantısı açık değil");
}

bool openOrReport(const db::Connection* connection, const QStringList& sqlLines)
{
    // A null connection is treated like a closed one.
    if (connection && connection->isOpen())
        return true;
    // No failing connection is passed on, so this report never counts as a follow-up failure
    // inside a transaction.
    sqlhata_goster(sqlLines, noConnectionMessage());
    return false;
}

void sqlhata_goster(const QStringList& sqlLines, const QString& message, const db::Connection* failing)
{
    const db::Connection* stored = LibraryState::instance().connection;
    // Must be read before recordSqlFailure() below, which marks the transaction failed. Read
    // afterwards, the first failure in a transaction would look like a follow-up and its window
    // would be left out. As it stands, the first failure finds the mark unset and goes on to the
    // window, and the second finds it set and is only recorded.
    const bool followUp = failing && failing == stored && failing->inTransaction()
        && ErrorLog::instance().transactionFailed();
    // Recorded ahead of every early return, so the error list has the message even when no window
    // appears.
    ErrorLog::instance().recordSqlFailure(message);
    if (followUp)
        return;
    QStringList shown{kTitle, QStringLiteral("HATA:") + message};
    shown += sqlLines;
    ui::DialogAnswer answer;
    // A true answer means the seam has taken the message over, so no window is built. This comes
    // before the GUI check, so the seam gets the message even where windows cannot be shown.
    if (ui::DialogSeam::instance().intercept({QStringLiteral("sqlhata"), kCaption, shown.join(u'\n'), {}}, &answer))
        return;
    if (!ui::canShowWindows())
        return;
    auto* window = new Tsqlhatafrm(LibraryState::instance().applicationWindow, message, sqlLines);
    window->setWindowState(Qt::WindowNoState);
    // Blocks until the user closes the window, so the failed statement's caller gets control back
    // only then.
    window->exec();
}

} // namespace dbu
