// The copy wizard's pages, their navigation and the Enter/Esc chain of the options page.
#include "listelerarasikopyalafrm.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace fiyatyonetim {
namespace {

namespace k = appframe::kutuphaneler;
QString u(const char* t) { return QString::fromUtf8(t); }

// Builds one wizard page: bold title, content taking the spare height, buttons at the lower right.
// The layouts reparent the content and the buttons to the page, whatever parent they were created
// with.
QWidget* sayfa(const char* baslik, QWidget* icerik, const QList<QPushButton*>& dugmeler, QWidget* sahip)
{
    auto* s = new QWidget(sahip);
    auto* d = new QVBoxLayout(s);
    auto* l = new QLabel(u(baslik), s);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    d->addWidget(l);
    d->addWidget(icerik, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    for (QPushButton* b : dugmeler)
        bar->addWidget(b);
    d->addLayout(bar);
    return s;
}

} // namespace

// Builds all three pages up front, so `calistir` can fill every field without showing the window.
// `odak` is the position of the list to tick as target, and -1 ticks none.
Tlistelerarasikopyalafrm::Tlistelerarasikopyalafrm(const QStringList& basliklar, int odak, QWidget* parent)
    : QDialog(parent), basliklar_(basliklar)
{
    setObjectName(QStringLiteral("Tlistelerarasikopyalafrm"));
    setWindowTitle(u("Listeler Arası Kopyala"));
    setFixedSize(723, 472);
    auto* dikey = new QVBoxLayout(this);
    sayfalar = new QStackedWidget(this);
    dikey->addWidget(sayfalar, 1);

    kaynakListe = new QListWidget(this);
    kaynakListe->addItems(basliklar);
    // With no captions the current row stays -1, and `kaynakIleri` then refuses to go on.
    if (!basliklar.isEmpty())
        kaynakListe->setCurrentRow(0);
    auto* ileri1 = new QPushButton(u("İleri"), this);
    sayfalar->addWidget(sayfa("Fiyat Kopyalama İçin Kaynak Liste Seçin", kaynakListe, {ileri1}, this));
    connect(ileri1, &QPushButton::clicked, this, [this] { kaynakIleri(); });
    connect(kaynakListe, &QListWidget::itemDoubleClicked, this, [this] { kaynakIleri(); });

    hedefListe = new QListWidget(this);
    for (int i = 0; i < basliklar.size(); ++i) {
        auto* oge = new QListWidgetItem(basliklar[i], hedefListe);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        // An item shows its check box only once it has a check state, so the unticked ones are set
        // as well.
        oge->setCheckState(i == odak ? Qt::Checked : Qt::Unchecked);
    }
    auto* tumu = new QPushButton(u("Tümünü Seç"), this);
    auto* hicbiri = new QPushButton(u("Tümünü İptal Et"), this);
    auto* ters = new QPushButton(u("Tersine Çevir"), this);
    auto* geri2 = new QPushButton(u("Geri"), this);
    auto* ileri2 = new QPushButton(u("İleri"), this);
    sayfalar->addWidget(sayfa("Fiyat Kopyalama İçin Hedef Listeleri Seçin", hedefListe, {tumu, hicbiri, ters, geri2, ileri2}, this));
    // Mode 0 clears, 1 ticks and 2 inverts. The buttons copy this lambda, as it is a local of the
    // constructor and the clicks come after that has returned.
    const auto isaretle = [this](int kip) {
        for (int i = 0; i < hedefListe->count(); ++i) {
            QListWidgetItem* o = hedefListe->item(i);
            const bool v = kip == 2 ? o->checkState() != Qt::Checked : kip == 1;
            o->setCheckState(v ? Qt::Checked : Qt::Unchecked);
        }
    };
    connect(tumu, &QPushButton::clicked, this, [isaretle] { isaretle(1); });
    connect(hicbiri, &QPushButton::clicked, this, [isaretle] { isaretle(0); });
    connect(ters, &QPushButton::clicked, this, [isaretle] { isaretle(2); });
    connect(geri2, &QPushButton::clicked, this, [this] { sayfalar->setCurrentIndex(0); });
    connect(ileri2, &QPushButton::clicked, this, [this] { hedefIleri(); });

    auto* secenekler = new QWidget(this);
    auto* form = new QFormLayout(secenekler);
    yuzde = new QDoubleSpinBox(secenekler);
    // Sets the decimal comma for typing. `kopyala` formats the refused percentage with this same
    // locale, so the message shows it as typed.
    yuzde->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The range goes below zero so that a minus can be typed and `kopyala` can explain why it is
    // refused.
    yuzde->setRange(-1e6, 1e6);
    yuzde->setDecimals(2);
    yuzde->setButtonSymbols(QAbstractSpinBox::NoButtons);
    yuzde->setValue(100);
    form->addRow(u("Yüzde Arttır/Azalt"), yuzde);
    form->addRow(QString(), new QLabel(u("* Değeri aynen kopyalamak için 100 değeri belirtilmelidir."), secenekler));
    ondalik = new QComboBox(secenekler);
    // The caller receives the index and not the number shown, so the order of these items matters:
    // index 0 stands for two decimals.
    ondalik->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    form->addRow(u("Ondalık Sayısı"), ondalik);
    bosKaynakAlma = new QCheckBox(u("Kaynak Listedeki Boş Fiyatları Alma"), secenekler);
    bosHedefeYazma = new QCheckBox(u("Hedef Listedeki Boş Fiyatların Üzerine Yazma"), secenekler);
    bosKaynakAlma->setChecked(true);
    bosHedefeYazma->setChecked(true);
    form->addRow(bosKaynakAlma);
    form->addRow(bosHedefeYazma);
    auto* not_ = new QLabel(u("Not: 0 fiyat ile boş fiyat farklı değerlerdir; iki seçenek yalnızca boş fiyatlar içindir."), secenekler);
    not_->setWordWrap(true);
    form->addRow(not_);
    auto* geri3 = new QPushButton(u("Geri"), this);
    auto* kopyalaButon = new QPushButton(u("Kopyala"), this);
    sayfalar->addWidget(sayfa("Kopyalama Seçenekleri", secenekler, {geri3, kopyalaButon}, this));
    connect(geri3, &QPushButton::clicked, this, [this] { sayfalar->setCurrentIndex(1); });
    connect(kopyalaButon, &QPushButton::clicked, this, [this] { kopyala(); });
    // The same four fields make up the chain in `eventFilter`. A field added to one place must be
    // added to the other.
    for (QWidget* w : {static_cast<QWidget*>(yuzde), static_cast<QWidget*>(ondalik), static_cast<QWidget*>(bosKaynakAlma),
                       static_cast<QWidget*>(bosHedefeYazma)})
        w->installEventFilter(this);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    iptalButon = new QPushButton(u("İptal"), this);
    alt->addWidget(iptalButon);
    dikey->addLayout(alt);
    connect(iptalButon, &QPushButton::clicked, this, &QDialog::reject);
}

int Tlistelerarasikopyalafrm::kaynak() const
{
    // The position in the captions given to the constructor, or -1 when no row is current.
    return kaynakListe->currentRow();
}

QList<int> Tlistelerarasikopyalafrm::hedefler() const
{
    // Positions come out in list order and refer to the same captions as `kaynak`, so the caller
    // can look up its keys with both.
    QList<int> l;
    for (int i = 0; i < hedefListe->count(); ++i)
        if (hedefListe->item(i)->checkState() == Qt::Checked)
            l << i;
    return l;
}

// The only step from the source page to the targets. The button, a double click and `calistir` all
// go through it, so the check holds for each of them.
bool Tlistelerarasikopyalafrm::kaynakIleri()
{
    if (kaynak() < 0) {
        k::mesaj_kritikdur(u("Hiçbir Kaynak Liste Seçilmedi"));
        return false;
    }
    sayfalar->setCurrentIndex(1);
    return true;
}

bool Tlistelerarasikopyalafrm::hedefIleri()
{
    // Stops here while nothing is ticked, so the confirmation in `kopyala` has at least one target
    // to list.
    if (hedefler().isEmpty()) {
        k::mesaj_kritikdur(u("Hiçbir Hedef Liste Seçilmedi"));
        return false;
    }
    sayfalar->setCurrentIndex(2);
    return true;
}

// Checks the percentage, asks, and only then accepts. A false answer leaves the wizard open with
// its fields as they were, so the user can correct them and try again. No price is copied here:
// the caller does that after `calistir` returns true.
bool Tlistelerarasikopyalafrm::kopyala()
{
    // "-5" typed for five per cent off would turn every copied price negative: told as the
    // price dialog tells it, and the wizard stays on the percentage.
    if (yuzde->value() < 0) {
        k::mesaj_kritikdur(Tfiyatkopyalafrm::eksiYuzdeNedeni(
            yuzde->locale().toString(yuzde->value(), 'f', QLocale::FloatingPointShortest)));
        sayfalar->setCurrentIndex(2);
        yuzde->setFocus();
        return false;
    }
    QStringList satirlar;
    // value() gives an empty text for a position out of range, where at() would not allow one.
    for (int i : hedefler())
        satirlar << basliklar_.value(i);
    if (!k::listeonay(basliklar_.value(kaynak()) + u(" listesinden seçili listelere kopyalama işlemi yapılacak. Onaylıyor musunuz?"),
                      satirlar))
        return false;
    accept();
    return true;
}

// Runs the wizard in one of two ways. When the seam does not step in, the window is shown modally.
// Otherwise the fields are filled from the answer and the same three steps are called in order, so
// a scripted run meets the same checks and messages as a clerk.
bool Tlistelerarasikopyalafrm::calistir()
{
    ui::DialogAnswer cevap;
    if (!ui::DialogSeam::instance().intercept({QStringLiteral("listelerarasikopyala"), windowTitle(), QString(), basliklar_}, &cevap))
        return exec() == QDialog::Accepted;
    // Only -1 confirms. A default answer or another result counts as cancelled, and no field is
    // touched.
    if (cevap.useDefault || cevap.result != -1)
        return false;
    const QVariantMap d = cevap.value.toMap();
    // A key missing from the map leaves the field as the constructor set it, for example 100 per
    // cent and both boxes ticked.
    if (d.contains(QStringLiteral("kaynak")))
        kaynakListe->setCurrentRow(d.value(QStringLiteral("kaynak")).toInt());
    const QString maske = d.value(QStringLiteral("hedefler")).toString();
    // A mask shorter than the list changes only the first items. "01" on three lists clears the
    // first, ticks the second and leaves the third, and a missing mask keeps the ticks already
    // there.
    for (int i = 0; i < maske.size() && i < hedefListe->count(); ++i)
        hedefListe->item(i)->setCheckState(maske.at(i) == u'1' ? Qt::Checked : Qt::Unchecked);
    if (d.contains(QStringLiteral("yuzde")))
        yuzde->setValue(d.value(QStringLiteral("yuzde")).toDouble());
    // This is the index as well: 1 chooses three decimals.
    if (d.contains(QStringLiteral("ondalik")))
        ondalik->setCurrentIndex(d.value(QStringLiteral("ondalik")).toInt());
    if (d.contains(QStringLiteral("bosKaynakAlma")))
        bosKaynakAlma->setChecked(d.value(QStringLiteral("bosKaynakAlma")).toBool());
    if (d.contains(QStringLiteral("bosHedefeYazma")))
        bosHedefeYazma->setChecked(d.value(QStringLiteral("bosHedefeYazma")).toBool());
    // The first step that fails ends the run with false, and the later ones are not called.
    return kaynakIleri() && hedefIleri() && kopyala();
}

// Enter: percentage → decimals → first box → second box → "Kopyala"; Esc one field back.
bool Tlistelerarasikopyalafrm::eventFilter(QObject* hedef, QEvent* olay)
{
    // False passes the event on to the field, so all other keys and events work as usual.
    if (olay->type() != QEvent::KeyPress)
        return false;
    const QList<QWidget*> zincir{yuzde, ondalik, bosKaynakAlma, bosHedefeYazma};
    const int i = zincir.indexOf(static_cast<QWidget*>(hedef));
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    if (i < 0)
        return false;
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        // Enter on the last field goes straight to the confirmation.
        if (i + 1 < zincir.size())
            zincir[i + 1]->setFocus();
        else
            kopyala();
        // Swallows the key. Passed on, Enter could reach the dialog and press its default button
        // while the user is only moving between fields.
        return true;
    }
    if (tus == Qt::Key_Escape) {
        // On the percentage there is no field to go back to, but Esc is swallowed there too, since
        // QDialog would otherwise close the wizard.
        if (i > 0)
            zincir[i - 1]->setFocus();
        return true;
    }
    return false;
}

} // namespace fiyatyonetim
