// The confirmation lays itself out around its text: wide for short texts, moved left and
// narrowed by 200 when the window would be wider than 400.
#include "onayfrm.h"

#include "mesaj_gorunumu.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace core {
namespace {
constexpr int kYukseklik = 120;
constexpr int kButonGenisligi = 75; // the buttons of the original form, which narrow windows still hold
} // namespace

OnayYerlesimi onayYerlesimi(int etiketGenisligi, int butonGenisligi)
{
    OnayYerlesimi y{etiketGenisligi + 320, 175, 125, 0, 0};
    if (y.genislik > 400) {
        y.etiketSol = 75;
        y.resimSol = 25;
        y.genislik -= 200;
    }
    y.evetSol = (y.genislik - butonGenisligi) / 2 - 75;
    y.hayirSol = y.evetSol + 154;
    // A label of about 80-115 px would put the buttons outside the narrowed window: then the
    // window holds both buttons and they are centred in it.
    const int span = 154 + butonGenisligi;
    if (y.evetSol < 4 || y.hayirSol + butonGenisligi > y.genislik - 4) {
        y.genislik = std::max(y.genislik, span + 8);
        y.evetSol = (y.genislik - span) / 2;
        y.hayirSol = y.evetSol + 154;
    }
    return y;
}

Tonayfrm::Tonayfrm(QWidget* parent) : YerelDialog("Tonayfrm", QString(), true, parent)
{
    setStyleSheet(QStringLiteral("#Tonayfrm{border:2px solid #303030;}"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Image1 = mesajResmi(this, QStyle::SP_MessageBoxQuestion, "Image1");
    evetButon = new QPushButton(QStringLiteral("Evet (ENTER)"), this);
    evetButon->setObjectName(QStringLiteral("evetButon"));
    hayirButon = new QPushButton(QStringLiteral("Hayır (ESC)"), this);
    hayirButon->setObjectName(QStringLiteral("hayirButon"));
    altCubuk = new QFrame(this);
    altCubuk->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    ui::setButtonResult(evetButon, kEvet);
    ui::setButtonResult(hayirButon, kHayir);
    connect(evetButon, &QPushButton::clicked, this, [this] { done(kEvet); });
    connect(hayirButon, &QPushButton::clicked, this, [this] { done(kHayir); });
    // The picture "animates": it nods a pixel up and down while the question is open.
    animasyon_ = new QTimer(this);
    animasyon_->setInterval(250);
    connect(animasyon_, &QTimer::timeout, this, [this] { Image1->move(Image1->x(), 30 + (++kare_ % 2)); });
}

void Tonayfrm::hazirla(const QString& mesaj)
{
    Label1->setText(mesaj);
    Label1->adjustSize();
    const OnayYerlesimi y = onayYerlesimi(mesaj.isEmpty() ? 0 : Label1->width(), kButonGenisligi);
    Label1->move(y.etiketSol, 38);
    Image1->move(y.resimSol, 30);
    evetButon->setGeometry(y.evetSol, 82, kButonGenisligi, 26);
    hayirButon->setGeometry(y.hayirSol, 82, kButonGenisligi, 26);
    altCubuk->setGeometry(4, 74, y.genislik - 8, 2);
    setFixedSize(y.genislik, kYukseklik);
    ekranOrtala(this, true, true);
}

bool Tonayfrm::onayIste(const QString& mesaj)
{
    hazirla(mesaj);
    animasyon_->start();
    const int sonuc = calistir(yerel::onay, mesaj);
    animasyon_->stop();
    return sonuc == kEvet;
}

bool Tonayfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (enterMi(olay))
        evetButon->click();
    else if (olay->key() == Qt::Key_Escape)
        hayirButon->click();
    else
        return false;
    return true;
}

} // namespace core
