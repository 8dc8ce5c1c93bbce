// Picker test helpers: the context, the real window answered with real keys, and its view.
#include "sec_test_yardim.h"

#include "bind_scm.h"

#include "db/connection.h"

#include "testsupport/screenshot_dir.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>

namespace sectest {

namespace {
// The picker's remembered dialog settings go to a folder of the test run, not the user's.
void ayarKlasoru()
{
    // A static local lives until the program ends, so each Ortam shares this one folder and it is
    // removed only at exit.
    static QTemporaryDir klasor;
    // The static initialiser runs once, on the first call. setPath does not reach QSettings
    // objects that already exist, so this has to come before a picker opens its settings.
    static const bool kuruldu = [] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
        return true;
    }();
    Q_UNUSED(kuruldu);
}
} // namespace

Ortam::Ortam(testsupport::TestDatabase& veritabani, int merkezSekli, int merkez)
{
    ayarKlasoru();
    auto login = std::make_unique<core::TableLoginValues>();
    // The plain pointer is taken before the move empties `login`. The context owns the object from
    // then on, and merkezAyarla writes through the pointer.
    login_ = login.get();
    ctx_ = std::make_unique<core::ClientContext>(std::move(login));
    QString hata;
    if (!ctx_->data.baglan(veritabani.connectionText(), &hata))
        qFatal("firm connection: %s", qPrintable(hata));
    merkezAyarla(merkezSekli, merkez);
    // Hands over the address of the database's own connection. The destructor puts null there, so
    // declare the TestDatabase before the Ortam to have it destroyed after.
    scm_ayar_adoconn(&veritabani.connection());
    ui::DialogSeam::instance().clear();
    // The helpers below answer real modal windows, so the seam must not be left answering from an
    // earlier test's script.
    ui::DialogSeam::instance().setScripted(false);
}

Ortam::~Ortam() { scm_ayar_adoconn(nullptr); }

// Both values are stored as text in the existing login, so a test can change the centre midway
// without reconnecting.
void Ortam::merkezAyarla(int merkezSekli, int merkez)
{
    login_->values[QStringLiteral("SMCALISMA")] = QString::number(merkezSekli);
    login_->values[QStringLiteral("SM")] = QString::number(merkez);
}

// Compares the whole text and returns the first match among duplicates. A column out of range
// reads as an empty text, so searching it for "" finds row 0.
int Gorunum::satirBul(int kolon, const QString& metin) const
{
    for (int r = 0; r < satirlar.size(); ++r)
        if (satirlar[r].value(kolon) == metin)
            return r;
    return -1;
}

QStringList Gorunum::kolonDegerleri(int kolon) const
{
    QStringList out;
    for (const QStringList& satir : satirlar)
        out << satir.value(kolon);
    return out;
}

namespace {

// Found by object name; null means the dialog is not a picker, which oku relies on to fall back to
// a plain table.
QAbstractItemView* liste(QDialog* pencere) { return pencere->findChild<QAbstractItemView*>(QStringLiteral("dbgrid1")); }
QLineEdit* aramaKutusu(QDialog* pencere) { return pencere->findChild<QLineEdit*>(QStringLiteral("e1")); }

// Copies everything to text, so the view can still be checked after the window has closed and been
// deleted.
Gorunum oku(QDialog* pencere)
{
    Gorunum g;
    g.acildi = true;
    g.baslik = pencere->windowTitle();
    g.yukseklik = pencere->height();
    QAbstractItemView* v = liste(pencere);
    if (!v) // a plain dialog: its table, when it has one
        v = pencere->findChild<QAbstractItemView*>();
    // A dialog without a table still counts as opened; its columns and rows stay empty and the
    // current row stays -1.
    if (!v)
        return g;
    const QAbstractItemModel* m = v->model();
    for (int c = 0; c < m->columnCount(); ++c)
        g.kolonlar << m->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList satir;
        for (int c = 0; c < m->columnCount(); ++c)
            satir << m->index(r, c).data(Qt::DisplayRole).toString();
        g.satirlar << satir;
    }
    g.guncelSatir = v->currentIndex().isValid() ? v->currentIndex().row() : -1;
    if (QLineEdit* e = aramaKutusu(pencere)) {
        g.arama = e->text();
        // isVisibleTo ignores whether the window itself is on screen and tells only whether the
        // box is hidden inside it.
        g.aramaGorunur = e->isVisibleTo(pencere);
    }
    return g;
}

// For picker windows only, as `dbgrid1` must exist. The current cell becomes the last column of
// the row.
void satiraGit(QDialog* pencere, int satir)
{
    QAbstractItemView* v = liste(pencere);
    v->setFocus();
    v->setCurrentIndex(v->model()->index(satir, v->model()->columnCount() - 1));
}

} // namespace

Eylem iptal()
{
    // Esc goes to the focused widget only if it lies inside this dialog; with no focus, or focus
    // elsewhere, the dialog itself gets the key.
    return [](QDialog* p, const Gorunum&) {
        QWidget* odak = QApplication::focusWidget();
        QTest::keyClick(odak && p->isAncestorOf(odak) ? odak : static_cast<QWidget*>(p), Qt::Key_Escape);
    };
}

Eylem tabloSatiri(int satir)
{
    return [satir](QDialog* p, const Gorunum&) {
        auto* v = p->findChild<QAbstractItemView*>();
        // A failed QVERIFY leaves only this lambda, not the test function. The window then stays
        // open until kapatici closes it.
        QVERIFY(v);
        v->setFocus();
        v->setCurrentIndex(v->model()->index(satir, v->model()->columnCount() - 1));
        QTest::keyClick(v, Qt::Key_Return);
    };
}

Eylem ilkSatiriSec()
{
    // Moves to no row, so Enter takes whatever row the window made current, the one reported as
    // guncelSatir.
    return [](QDialog* p, const Gorunum&) { QTest::keyClick(liste(p), Qt::Key_Return); };
}

Eylem sec(int kolon, const QString& metin)
{
    return [kolon, metin](QDialog* p, const Gorunum& g) {
        // The row number comes from the view read before the action and is used on the live model,
        // so the rows must not have changed in between.
        const int satir = g.satirBul(kolon, metin);
        QVERIFY2(satir >= 0, qPrintable(QStringLiteral("no shown row holds ") + metin));
        satiraGit(p, satir);
        QTest::keyClick(liste(p), Qt::Key_Return);
    };
}

Eylem tikle(int kolon, const QStringList& metinler)
{
    return [kolon, metinler](QDialog* p, const Gorunum& g) {
        for (const QString& metin : metinler) {
            // Each search uses the same view, read before the first tick, so ticking must not
            // reorder the rows. A missing text stops here with the earlier rows ticked and no
            // Enter sent.
            const int satir = g.satirBul(kolon, metin);
            QVERIFY2(satir >= 0, qPrintable(QStringLiteral("no shown row holds ") + metin));
            satiraGit(p, satir);
            QTest::keyClick(liste(p), Qt::Key_Space);
        }
        QTest::keyClick(liste(p), Qt::Key_Return);
    };
}

Eylem yaz(const QString& metin)
{
    return [metin](QDialog* p, const Gorunum&) {
        QLineEdit* e = aramaKutusu(p);
        e->setFocus();
        // Clears a text already in the box by keys, so the box reports edits as it would for a
        // person.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, metin);
        QTest::keyClick(e, Qt::Key_Return);
    };
}

Eylem yazipBak(const QString& metin, Gorunum* sonra)
{
    return [metin, sonra](QDialog* p, const Gorunum&) {
        QLineEdit* e = aramaKutusu(p);
        // Unlike yaz, nothing is cleared first: the typed text joins what the box already holds.
        // `sonra` must outlive the window.
        e->setFocus();
        QTest::keyClicks(e, metin);
        QCoreApplication::processEvents();
        *sonra = oku(p);
        QTest::keyClick(e, Qt::Key_Escape);
    };
}

Eylem resimle(const QString& ad, const Eylem& eylem)
{
    return [ad, eylem](QDialog* p, const Gorunum& g) {
        const QString klasor = testsupport::screenshotDir(QStringLiteral("client_screenshots"));
        // A window that is not exposed or a picture that cannot be saved ends the lambda before
        // `eylem` runs.
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QVERIFY(p->grab().save(klasor + u'/' + ad + QStringLiteral(".png")));
        eylem(p, g);
    };
}

// A window that an action left open (a failed step) is closed 3 s later, together with any message
// that the step opened over it, so the test goes on and shows the wrong result.
void kapatici(QPointer<QDialog> izlenen)
{
    // One dialog is closed per round: with a message over the window, the message goes after 3 s
    // and the window, if still open, after 6 s. The QPointer turns null when the window is
    // deleted, which ends the chain.
    QTimer::singleShot(3000, [izlenen] {
        if (!izlenen || !izlenen->isVisible())
            return;
        auto* ustteki = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        (ustteki ? ustteki : izlenen.data())->done(99);
        kapatici(izlenen);
    });
}

// `islem` blocks in the window's own event loop, so the answers come from a timer that keeps
// firing inside that loop.
void pencerelerle(const std::function<void()>& islem, const QList<Eylem>& eylemler, QList<Gorunum>* gorunumler)
{
    QList<Gorunum> gorulen;
    QPointer<QDialog> onceki;
    QTimer bekci;
    bekci.setInterval(5);
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        // onceki turns null once its window is deleted, so a new dialog at the same address still
        // counts as new.
        auto* p = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!p || !p->isVisible() || (p == onceki && gorulen.size() > 0))
            return; // none up yet, or still the window the last action answered
        QCoreApplication::processEvents(); // the rows after the first portion, the focus
        onceki = p;
        gorulen << oku(p);
        // The i-th window takes action i; the fallback Esc serves an empty list.
        const Eylem eylem = eylemler.value(gorulen.size() - 1, iptal());
        // Polling ends with the last action, before it runs, so a message that action opens is not
        // taken for another window. Give one action for each window expected.
        if (gorulen.size() >= eylemler.size())
            bekci.stop();
        // The action may close and delete the window, so it is watched through a QPointer made
        // beforehand.
        QPointer<QDialog> izlenen(p);
        eylem(p, gorulen.last());
        kapatici(izlenen);
    });
    bekci.start();
    islem();
    bekci.stop();
    if (gorunumler)
        *gorunumler = gorulen;
}

void pencereyle(const std::function<void()>& islem, const Eylem& eylem, Gorunum* gorunum)
{
    QList<Gorunum> gorulen;
    pencerelerle(islem, {eylem}, &gorulen);
    if (gorunum)
        *gorunum = gorulen.value(0);
}

qint64 kaydet(db::Connection& c, const char* tablo, const QStringList& alanlar, const QVariantList& degerler)
{
    const qint64 id = c.insert(QString::fromLatin1(tablo), alanlar, degerler);
    // A failure only warns and gives 0; the caller has to check the ID.
    if (id <= 0)
        qWarning("%s: %s", tablo, qPrintable(c.lastError()));
    return id > 0 ? id : 0;
}

double sayi(const QString& metin)
{
    if (metin.trimmed().isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    QString t = metin.trimmed();
    bool ok = false;
    // The plain form is tried first, since removing dots would turn "12.5" into 125. "1.234,50"
    // fails here, becomes "1234.50" below and reads as 1234.5.
    double d = t.toDouble(&ok);
    if (!ok) // shown in Turkish form: "1.234,50"
        d = t.remove(u'.').replace(u',', u'.').toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

} // namespace sectest
