// Shared look of the report windows and the query-time text.
#include "rapor_gorunumu.h"

#include "tanim_metni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace rpr {

QFont raporYazisi(int punto, bool kalin)
{
    QFont f(QStringLiteral("Arial"));
    // Points are turned into pixels at 96 per inch, so the size does not follow the screen's own
    // resolution: 8 pt is 10.67, rounded to 11, and 12 pt is 16.
    f.setPixelSize(int(std::lround(punto * 96.0 / 72.0)));
    f.setBold(kalin);
    return f;
}

void raporGorunumu(QWidget* pencere)
{
    pencere->setFont(raporYazisi());
    // A child widget paints its palette's window colour only with this on; without it the colour
    // set below would not show there.
    pencere->setAutoFillBackground(true);
    QPalette p = pencere->palette();
    p.setColor(QPalette::Window, renkRengi(kPencereRengi));
    pencere->setPalette(p);
}

QLabel* logoEtiketi(QWidget* ust)
{
    auto* e = new QLabel(QStringLiteral("VELT"), ust);
    e->setObjectName(QStringLiteral("Image1"));
    e->setFont(raporYazisi(12, true));
    return e;
}

MetinPenceresi metinPenceresiKur(QWidget* pencere, const QStringList& satirlar, const QString& dugmeMetni)
{
    raporGorunumu(pencere);
    MetinPenceresi p{new QPlainTextEdit(pencere), logoEtiketi(pencere), new QPushButton(dugmeMetni, pencere)};
    p.memo->setReadOnly(true);
    p.memo->setPlainText(satirlar.join(QLatin1Char('\n')));
    p.dugme->setFixedSize(90, 25);
    auto* alt = new QHBoxLayout;
    alt->addWidget(p.logo);
    alt->addStretch();
    alt->addWidget(p.dugme);
    // Constructing the layout on the window installs it, so the window must not have a layout yet.
    auto* yerlesim = new QVBoxLayout(pencere);
    yerlesim->setContentsMargins(6, 6, 6, 6);
    // Stretch 1 gives the memo all the spare height; the bottom row keeps its own.
    yerlesim->addWidget(p.memo, 1);
    yerlesim->addLayout(alt);
    return p;
}

QListWidget* isaretListesi(QWidget* ust, const QStringList& ogeler, const QList<bool>& isaretli)
{
    auto* liste = new QListWidget(ust);
    // The items are made unticked first, then the given states are laid over them by position.
    isaretListesiniDoldur(liste, ogeler, false);
    isaretleriKoy(liste, isaretli);
    return liste;
}

void isaretListesiniDoldur(QListWidget* liste, const QStringList& ogeler, bool isaretli)
{
    liste->clear();
    for (const QString& oge : ogeler) {
        auto* o = new QListWidgetItem(oge, liste);
        o->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    }
    // A list item shows its check box only once it has a check state, so the states are set even
    // when all are unticked.
    isaretleriKoy(liste, QList<bool>(ogeler.size(), isaretli));
}

void isaretleriKoy(QListWidget* liste, const QList<bool>& isaretli)
{
    // States pair with items by index: items past the end of the list become unticked, and surplus
    // states are ignored.
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(isaretli.value(i, false) ? Qt::Checked : Qt::Unchecked);
}

QList<bool> isaretler(const QListWidget* liste)
{
    QList<bool> sonuc;
    for (int i = 0; i < liste->count(); ++i)
        sonuc << (liste->item(i)->checkState() == Qt::Checked);
    return sonuc;
}

QString sureMetni(double saniye)
{
    QString t = QString::number(std::round(saniye * 1000.0) / 1000.0, 'f', 3);
    // The test for the point stops the trimming once the point itself is gone, so zeros of the
    // whole part stay: 10.000 becomes 10 and not 1, while 1.250 becomes 1.25 and then 1,25.
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace rpr
