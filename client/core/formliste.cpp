// The bar is rebuilt whole at every change: a few dozen windows at most, and the captions are
// compared once a second only.
#include "formliste.h"

#include "bind_scm.h"
#include "client_context.h"

#include <QToolButton>
#include <QWidget>

namespace core {

// Keeps a panel with one row of buttons per open window. Two lists carry the state: tum_ gets a
// record at each registration, and acik_ holds the windows that still have a row. Registering a
// window, unregistering it or its destruction changes the lists and then calls ciz, which deletes
// the old buttons and builds new ones. A click finds its way back from the button's vertical
// position to a row, and from the row through acik_ to the window. The panel starts hidden, as no
// window is registered yet.
FormListe::FormListe(QWidget* panel, QObject* parent) : QObject(parent), panel_(panel)
{
    panel_->hide();
}

QString FormListe::kisalt(const QString& metin, int n)
{
    // The limit does not count the dots: with n = 30 a title of 30 characters stays whole, while
    // one of 31 becomes 30 characters plus "...", 33 in all.
    return metin.size() <= n ? metin : metin.left(n) + QStringLiteral("...");
}

// A row's button text: the shortened title, its "&" doubled, since a button takes a single one
// as the mark of a shortcut letter and hides it ("YILMAZ & OĞULLARI" would lose it).
QString FormListe::dugmeMetni(const QString& baslik)
{
    // Shortening comes before doubling, so the added "&" does not use up the limit and the cut
    // cannot split a doubled pair.
    return kisalt(baslik, kBaslikUzunlugu).replace(u'&', QStringLiteral("&&"));
}

QList<QWidget*> FormListe::acikPencereler() const
{
    QList<QWidget*> list;
    for (const QPointer<QWidget>& w : acik_)
        list << w.data();
    return list;
}

void FormListe::sifirla()
{
    butonlariBirak();
    tum_.clear();
    acik_.clear();
    ciz();
}

void FormListe::ekle(QWidget* pencere)
{
    if (!pencere)
        return;
    // The address is stored twice because the QPointer turns null when the window is destroyed,
    // while the plain address can still be compared in kaldirNesne.
    tum_.append({pencere, pencere, false});
    // One connection per window is enough even when it is registered twice, since kaldirNesne
    // closes every record with that address.
    connect(pencere, &QObject::destroyed, this, &FormListe::kaldirNesne, Qt::UniqueConnection);
    acik_.append(pencere);
    ciz();
}

void FormListe::kaldir(QWidget* pencere)
{
    kaldirNesne(pencere);
}

// Serves both kaldir and the destroyed signal. Records are marked closed and stay in tum_, so a
// window that unregisters and is destroyed later passes here twice; the second pass only redraws.
void FormListe::kaldirNesne(const QObject* nesne)
{
    for (Kayit& k : tum_)
        if (k.adres == nesne)
            k.kapali = true;
    acikListeyiKur();
    ciz();
}

void FormListe::acikListeyiKur()
{
    acik_.clear();
    for (const Kayit& k : tum_)
        if (!k.kapali && k.pencere)
            acik_.append(k.pencere);
}

void FormListe::butonlariBirak()
{
    qDeleteAll(baslikButonlari_);
    qDeleteAll(kapatButonlari_);
    baslikButonlari_.clear();
    kapatButonlari_.clear();
}

void FormListe::ciz()
{
    if (acik_.isEmpty()) {
        butonlariBirak();
        panel_->hide();
        return;
    }
    panel_->hide();
    // Three open windows give 3 * 19 + 7 = 64 pixels, with row tops at 4, 23 and 42.
    panel_->setFixedHeight(int(acik_.size()) * kSatirYuksekligi + 7);
    butonlariBirak();
    for (int j = 0; j < acik_.size(); ++j) {
        const int top = j * kSatirYuksekligi + 4;
        auto* baslik = new QToolButton(panel_);
        baslik->setObjectName(QStringLiteral("formlistebuton%1").arg(j));
        baslik->setAutoRaise(true);
        baslik->setGeometry(25, top, 196, 18);
        baslik->setFont(QFont(QStringLiteral("Arial"), 8));
        baslik->setStyleSheet(QStringLiteral("QToolButton{color:white;text-align:left;border:none;}"
                                             "QToolButton:hover{background:#303840;}"));
        baslik->setText(dugmeMetni(acik_.at(j) ? acik_.at(j)->windowTitle() : QString()));
        connect(baslik, &QToolButton::clicked, this, [this, baslik] { goster(satirOf(baslik)); });
        auto* kapatma = new QToolButton(panel_);
        kapatma->setObjectName(QStringLiteral("formlistekapat%1").arg(j));
        kapatma->setAutoRaise(true);
        kapatma->setGeometry(3, top, 20, 18);
        kapatma->setIcon(kapatImge_);
        kapatma->setStyleSheet(QStringLiteral("QToolButton{border:none;}QToolButton:hover{background:#303840;}"));
        connect(kapatma, &QToolButton::clicked, this, [this, kapatma] { kapat(satirOf(kapatma)); });
        baslikButonlari_ << baslik;
        kapatButonlari_ << kapatma;
        baslik->show();
        kapatma->show();
    }
    panel_->show();
}

// The row of a bar button from its top, as the buttons are laid out.
int FormListe::satirOf(QObject* buton) const
{
    // Undoes the layout of ciz: a top of 42 gives (42 - 4) / 19 = row 2. The offset 4 and the row
    // height must stay the same in both places.
    return (static_cast<QWidget*>(buton)->y() - 4) / kSatirYuksekligi;
}

QWidget* FormListe::satirPenceresi(int satir) const
{
    // A row out of range and a window already destroyed both give null, which goster and kapat
    // take as nothing to do.
    return satir >= 0 && satir < acik_.size() ? acik_.at(satir).data() : nullptr;
}

void FormListe::sec()
{
    if (acik_.isEmpty())
        return;
    // A vanished window still adds an empty caption, so the chosen index stays equal to the row in
    // acik_.
    QStringList basliklar;
    for (const QPointer<QWidget>& w : acik_)
        basliklar << (w ? w->windowTitle() : QString());
    const int secilen = scm_teklisecim(basliklar, int(basliklar.size()) - 1);
    if (secilen >= 0)
        goster(secilen);
}

bool FormListe::tumunukapat()
{
    // A window that closes may unregister itself or be destroyed, which rebuilds acik_ in the
    // middle of the loop. The copy stays stable, and its QPointers turn null for windows that went
    // along with an earlier one.
    const QList<QPointer<QWidget>> kopya = acik_;
    bool hepsi = true;
    for (const QPointer<QWidget>& w : kopya) {
        if (!w)
            continue;
        try {
            if (!w->close())
                hepsi = false;
        } catch (...) {
            hepsi = false; // a window that fails to close stays; the next one is tried
        }
    }
    return hepsi;
}

void FormListe::yenile()
{
    for (int j = 0; j < acik_.size() && j < baslikButonlari_.size(); ++j) {
        const QString baslik = acik_.at(j) ? acik_.at(j)->windowTitle() : QString();
        // The comparison uses the finished button text, so neither shortening nor a doubled "&"
        // counts as a change. A title that differs only after its 30th character causes no redraw
        // if it was already cut.
        if (baslikButonlari_.at(j)->text() != dugmeMetni(baslik)) {
            // One redraw refreshes every row and replaces the button list being walked, so the
            // loop ends here.
            ciz();
            return;
        }
    }
}

void FormListe::goster(int satir)
{
    QWidget* w = satirPenceresi(satir);
    if (!w)
        return;
    // raise and activateWindow do not restore a minimised window, so showNormal comes first; it
    // also takes a maximised window back to its normal size.
    w->showNormal();
    w->raise();
    w->activateWindow();
}

bool FormListe::kapat(int satir)
{
    QWidget* w = satirPenceresi(satir);
    // False when there is no such window or it refuses to close. The row is not removed here: it
    // goes when the window unregisters or is destroyed.
    return w && w->close();
}

void formliste_ekle(QWidget* pencere)
{
    if (ClientContext* c = ClientContext::current(); c && c->formListe)
        c->formListe->ekle(pencere);
}

void formliste_kaldir(QWidget* pencere)
{
    if (ClientContext* c = ClientContext::current(); c && c->formListe)
        c->formListe->kaldir(pencere);
}

void formliste_sec()
{
    if (ClientContext* c = ClientContext::current(); c && c->formListe)
        c->formListe->sec();
}

} // namespace core
