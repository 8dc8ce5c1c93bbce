// The report's SQL error window, built in code in the report windows' colour and font.
#include "sqlraporhatafrm.h"

#include "rpr/rapor_diyaloglari.h"
#include "rapor_kutuphanesi.h"
#include "rapor_gorunumu.h"

#include "ui/dialog_seam.h"
#include "ui/error_report_layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace rpr {

// Shows a report's SQL error in a modal window of fixed size, with the message above the SQL text.
// fonk_sqlhatagoster offers the content to the dialog seam first and builds the window only when
// the seam does not take it. The constructor creates the widgets and leaves their placement to
// ui::layOutErrorReport.
Tsqlraporhatafrm::Tsqlraporhatafrm(QWidget* sahip, const QString& mesaj, const QStringList& sqlSatirlari)
    : QDialog(sahip, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tsqlraporhatafrm"));
    setWindowTitle(QStringLiteral("VELT-SQL Hata Raporu"));
    raporGorunumu(this);
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    Label1 = new QLabel(QStringLiteral("Rapor Hatası"), this);
    Label1->setFont(raporYazisi(12, true));
    Label2 = new QLabel(mesaj, this);
    Label2->setWordWrap(true);
    // Lets the user mark the message with the mouse and copy it.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(sqlSatirlari.join(QLatin1Char('\n')));
    kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setFixedSize(100, 25);
    connect(kapat, &QPushButton::clicked, this, &Tsqlraporhatafrm::kapatClick);

    // Needs all five widgets, so it comes after the last of them is created.
    ui::layOutErrorReport(this, Image1, Label1, Label2, Memo1, kapat, 6);
    setFixedSize(520, 340);
}

void Tsqlraporhatafrm::kapatClick() { accept(); }

void fonk_sqlhatagoster(const QString& mesaj, const QStringList& sqlSatirlari)
{
    ui::DialogAnswer cevap;
    const ui::ShownDialog gosterilen{QLatin1String(tur::sqlhata), QStringLiteral("VELT-SQL Hata Raporu"), mesaj,
                                     sqlSatirlari};
    // The answer is not read: the window only informs, so an intercepted call is finished here.
    if (ui::DialogSeam::instance().intercept(gosterilen, &cevap))
        return;
    // Lives on the stack; exec() returns once it is closed, and the window goes with the function.
    Tsqlraporhatafrm f(kutuphane().anaPencere, mesaj, sqlSatirlari);
    f.setWindowState(Qt::WindowNoState);
    f.exec();
}

} // namespace rpr
