// The shared behaviour of card and document windows: keys seen before the focused control,
// the field chain, the change mark, the bar, the close question and the modal run.
#include "record_window.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "sayi_kutusu.h"
#include "formliste.h"
#include "kisayol.h"
#include "u_genel_bilgi.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace core {

RecordWindow::RecordWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), baglar_([this] { degisti(); })
{
    setAttribute(Qt::WA_DeleteOnClose);
    formliste_ekle(this);
}

RecordWindow::~RecordWindow()
{
    if (modalDongu_)
        modalDongu_->quit();
    formliste_kaldir(this);
}

void RecordWindow::alanBagla(QWidget* widget, const QString& kolon, AlanTuru tur)
{
    baglar_.bagla(widget, kolon.toUpper(), tur);
    zincireEkle(widget);
}

void RecordWindow::zincireEkle(QWidget* widget)
{
    zincir_.append(widget);
    widget->installEventFilter(this);
}

void RecordWindow::ipucuBagla(QWidget* alan, const QString& kisayollar, int yerlesim)
{
    if (alan->hasFocus())
        kisayol_gizle(ipucu_); // the old text goes; the new one shows when the field takes the focus
    if (kisayollar.isEmpty()) {
        ipuclari_.remove(alan);
        return;
    }
    ipuclari_.insert(alan, {kisayollar, yerlesim});
    alan->installEventFilter(this);
}

void RecordWindow::setDegisiklikVar(bool var)
{
    if (degisiklik_ == var)
        return;
    degisiklik_ = var;
    Q_EMIT degisiklikDegisti(var);
}

void RecordWindow::degisti() { setDegisiklikVar(true); }
void RecordWindow::sec() { formliste_sec(); }

bool RecordWindow::degisiklikOnayi()
{
    const QString soru = kapatmaSorusu();
    return !degisiklik_ || soru.isEmpty() || scm_onay(soru);
}

void RecordWindow::goster()
{
    show();
    raise();
    activateWindow();
}

int RecordWindow::modalCalistir()
{
    QEventLoop dongu;
    const bool sil = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowModality(Qt::ApplicationModal);
    modalSonuc_ = 1;
    modalDongu_ = &dongu;
    show();
    raise();
    activateWindow();
    dongu.exec();
    modalDongu_ = nullptr;
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose, sil);
    return modalSonuc_;
}

void RecordWindow::done(int sonuc)
{
    modalSonuc_ = sonuc;
    const bool degisiklik = degisiklik_;
    degisiklik_ = false; // a confirmed end asks nothing more
    if (!close())
        degisiklik_ = degisiklik;
}

void RecordWindow::closeEvent(QCloseEvent* event)
{
    if (!degisiklikOnayi()) {
        event->ignore();
        return;
    }
    kisayol_gizle(ipucu_);
    event->accept();
    if (modalDongu_)
        modalDongu_->quit();
}

void RecordWindow::showEvent(QShowEvent* event)
{
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    QWidget::showEvent(event);
}

void RecordWindow::zincirdeIlerle(bool ileri)
{
    QWidget* odak = QApplication::focusWidget();
    int i = -1;
    for (int k = 0; k < zincir_.size(); ++k)
        if (zincir_.at(k) && (zincir_.at(k) == odak || zincir_.at(k)->isAncestorOf(odak)))
            i = k;
    if (i < 0)
        return;
    for (int k = i + (ileri ? 1 : -1); k >= 0 && k < zincir_.size(); k += ileri ? 1 : -1) {
        QWidget* w = zincir_.at(k);
        if (w && w->isVisible() && w->isEnabled()) {
            alanaGir(w);
            return;
        }
    }
    if (ileri && zincirSonu_)
        zincirSonu_();
}

QPushButton* RecordWindow::dugmeEkle(const QString& metin, QHBoxLayout* satir)
{
    auto* b = new QPushButton(metin, this);
    b->setFocusPolicy(Qt::NoFocus);
    satir->addWidget(b);
    return b;
}

void RecordWindow::hesapMakinesi()
{
    QWidget* odak = QApplication::focusWidget();
    bool sayi = qobject_cast<QAbstractSpinBox*>(odak) != nullptr;
    for (const BagliAlan& b : baglar_.baglar())
        if (b.widget == odak && (b.alan.tur == AlanTuru::Ondalik || b.alan.tur == AlanTuru::Tamsayi))
            sayi = true;
    if (!sayi)
        return;
    hesapmakinesi_ac(true, odak);
    degisti();
}

bool RecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && event->type() == QEvent::FocusIn && ipuclari_.contains(w)) {
        const Ipucu& i = ipuclari_.value(w);
        kisayol_goster(ipucu_, w, this, i.yerlesim, i.metin, this);
    } else if (w && event->type() == QEvent::FocusOut && ipuclari_.contains(w)) {
        kisayol_gizle(ipucu_);
    } else if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool zincirde = std::any_of(zincir_.begin(), zincir_.end(), [w](const QPointer<QWidget>& z) { return z == w; });
        if (zincirde && k->modifiers() == Qt::NoModifier && (enter || k->key() == Qt::Key_Escape)) {
            // A number the field refuses keeps the focus there, so the corrected entry goes into
            // that field and not into the next one.
            if (odaktakiSayiGirisiniAl())
                zincirdeIlerle(enter);
            return true;
        }
        // The window's own keys first; a key it leaves goes on to the field as it came, since a
        // Tab left marked as ignored would move the focus once more at every parent on its way.
        const bool kabul = k->isAccepted();
        keyPressEvent(k);
        if (k->isAccepted())
            return true;
        k->setAccepted(kabul);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void RecordWindow::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    event->accept();
    if (!ctrl && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F3: secTusu(); return;
        case Qt::Key_F4: close(); return;
        case Qt::Key_F5:
            // An entry the field refuses is not saved as the value it had before.
            if (odaktakiSayiGirisiniAl())
                kaydetTusu();
            return;
        case Qt::Key_F8: yeniTusu(); return;
        default: break;
        }
    } else if (ctrl) {
        switch (event->key()) {
        case Qt::Key_Left: adimTusu(false); return;
        case Qt::Key_Right: adimTusu(true); return;
        case Qt::Key_Tab: sec(); return;
        case Qt::Key_H: hesapMakinesi(); return;
        default: break;
        }
    }
    event->ignore();
    QWidget::keyPressEvent(event);
}

} // namespace core
