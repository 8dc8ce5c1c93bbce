// Building and laying out the message windows' common parts.
#include "mesaj_gorunumu.h"

#include "yerel_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStyle>

namespace core {

// Builds the parts of a message window once, as its children, and refits them for each text. Both
// pictures exist from the start and yerlestir shows one of them, so a window can be reused for
// either outcome.
QLabel* mesajResmi(QWidget* parent, int standardPixmap, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(QApplication::style()->standardIcon(QStyle::StandardPixmap(standardPixmap)).pixmap(32, 32));
    l->setFixedSize(32, 32);
    return l;
}

MesajGorunumu::MesajGorunumu(QWidget* w) : window(w)
{
    // The object name is read here, so it must be set before this constructor runs; the selector
    // keeps the border off the child widgets.
    window->setStyleSheet(QStringLiteral("#%1{border:2px solid #303030;}").arg(window->objectName()));
    Label1 = new QLabel(window);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Characters such as "<" in a message appear as typed.
    Label1->setTextFormat(Qt::PlainText);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    basarisizImage = mesajResmi(window, QStyle::SP_MessageBoxCritical, "basarisizImage");
    basariliImage = mesajResmi(window, QStyle::SP_MessageBoxInformation, "basariliImage");
    altCubuk = new QFrame(window);
    altCubuk->setObjectName(QStringLiteral("altCubuk"));
    altCubuk->setFrameStyle(QFrame::HLine | QFrame::Sunken);
}

int MesajGorunumu::yerlestir(const QString& metin, bool basarisiz, int yukseklik)
{
    Label1->setText(metin);
    Label1->adjustSize();
    // Measured after adjustSize: a 200 px label gives 320, an empty text 120.
    const int w = (metin.isEmpty() ? 0 : Label1->width()) + 120;
    Label1->move(75, 26);
    basarisizImage->move(35, 18);
    basariliImage->move(35, 18);
    basarisizImage->setVisible(basarisiz);
    basariliImage->setVisible(!basarisiz);
    // At height 112 and width 320 the line lies at y 68 and is 312 wide.
    altCubuk->setGeometry(4, yukseklik - 44, w - 8, 2);
    window->setWindowTitle(basarisiz ? QStringLiteral("Başarısız...") : QStringLiteral("Başarılı"));
    window->setFixedSize(w, yukseklik);
    YerelDialog::ekranOrtala(window, true, true);
    return w;
}

} // namespace core
