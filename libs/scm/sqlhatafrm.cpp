// SQL error report: an ordinary window with a title bar, the error and the query's text.
// Called by the grid picker when its query fails; returns when the window is closed.
#include "sqlhatafrm.h"

#include "scm/dialog_sonuclari.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scm {

Tsqlhatafrm::Tsqlhatafrm(QWidget* parent)
    : ScmDialog(false, parent)
{
    setObjectName(QStringLiteral("Tsqlhatafrm"));
    setWindowTitle(QStringLiteral("VELT-SQL Hata Raporu"));
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Sorgu Hatası"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::PlainText);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    lay->addWidget(Label1);
    lay->addWidget(Label2);
    lay->addWidget(Memo1);
    lay->addWidget(kapat, 0, Qt::AlignRight);
    resize(560, 380);
    connect(kapat, &QPushButton::clicked, this, [this] { done(kRed); });
}

void Tsqlhatafrm::hazirla(const QStringList& sorgu, const QString& hata)
{
    Label2->setText(QStringLiteral("HATA:") + hata);
    Memo1->setPlainText(sorgu.join(QLatin1Char('\n')));
}

void sqlhata_goster(const QStringList& sorgu, const QString& hata)
{
    Tsqlhatafrm f;
    f.hazirla(sorgu, hata);
    f.setWindowState(Qt::WindowNoState);
    f.calistir(QLatin1String(tur::sqlhata), f.Label2->text());
}

} // namespace scm
