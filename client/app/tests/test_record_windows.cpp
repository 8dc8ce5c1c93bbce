// Every record and document window of the opener table, as the program fills it, on a small
// firm: opened through its entry, its first editable field typed as a clerk would, saved with F5
// (questions answered yes through the dialog seam), closed, and the same again once the first
// window is gone; a third one is filled and deleted while shown. Modal windows are driven from a
// timer inside their own loop. Under the
// sanitizer build this is the test that finds a window's open, save or close path touching
// freed memory.
#include "all_openers.h"
#include "record_window.h"
#include "siparis_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

using ui::DialogSeam;

namespace {

const QDate kGun(2026, 12, 10);

// One window of the table: how its entry opens it (a modal entry returns only once the window
// is closed, so it answers nullptr), and the table a save with one field filled writes a row
// into; empty for a window that needs more data before it saves.
struct Pencere {
    const char* ad;
    std::function<QWidget*(core::OpenerTable&, const siparistest::Ortam&)> ac;
    const char* tablo;
    bool modal = false;
};

QList<Pencere> pencereler()
{
    using T = core::OpenerTable;
    using O = siparistest::Ortam;
    const auto modal = [](auto f) {
        return [f](T& t, const O&) -> QWidget* {
            f(t);
            return nullptr;
        };
    };
    return {
        {"caritanim", [](T& t, const O&) { return t.caritanim.yeniKartAc(); }, "chtanim"},
        {"caritanim kartAc", [](T& t, const O& o) { return t.caritanim.kartAc(o.musteri); }, ""},
        {"stoktanim kartAc", [](T& t, const O& o) { return t.stoktanim.kartAc(o.cay); }, ""},
        {"kredikartitanim", [](T& t, const O&) { return t.kredikartitanim.yeniKartAc(); }, ""},
        {"postanim", [](T& t, const O&) { return t.postanim.yeniKartAc(); }, ""},
        {"bankahesaptanim", [](T& t, const O&) { return t.bankahesaptanim.yeniKartAc(); }, ""},
        {"kasatanim", [](T& t, const O&) { return t.kasatanim.yeniKartAc(); }, "chtanim"},
        {"gelirgidertanim", [](T& t, const O&) { return t.gelirgidertanim.yeniKartAc(); }, "gelirgidertanim"},
        {"portfoytanim", [](T& t, const O&) { return t.portfoytanim.yeniKartAc(); }, "portfoytanim"},
        {"stoktanim", [](T& t, const O&) { return t.stoktanim.yeniKartAc(); }, "stoktanim"},
        {"depotanim", [](T& t, const O&) { return t.depotanim.yeniKartAc(); }, "depotanim"},
        {"recete", [](T& t, const O&) { return t.recete.yeniKartAc(); }, ""},
        {"detaybarkod", [](T& t, const O&) { return t.detaybarkod.yeniKartAc(); }, "barkodtanim"},
        {"kampanyatanim", [](T& t, const O&) { return t.kampanyatanim.yeniKartAc(); }, "kampanyatanim"},
        {"hatirlatmatanim", [](T& t, const O&) { return t.hatirlatmatanim.yeniKartAc({}, kGun); }, ""},
        {"fatura F2", [](T& t, const O&) { return t.fatura.yeniEvrakAc(QStringLiteral("F2"), false, kGun, 0, {}); }, ""},
        {"fatura I1", [](T& t, const O&) { return t.fatura.yeniEvrakAc(QStringLiteral("I1"), false, kGun, 0, {}); }, ""},
        {"siparis", [](T& t, const O&) { return t.siparis.yeniSiparisAc(2, false); }, ""},
        {"depoarasihareket2", [](T& t, const O&) { return t.depoarasihareket2.yeniFisAc(0, kGun); }, ""},
        {"depoarasihareketfiyatli2", [](T& t, const O&) { return t.depoarasihareketfiyatli2.yeniFisAc(3, kGun); }, ""},
        {"depoduzeltme", [](T& t, const O&) { return t.depoduzeltme.yeniFisAc(kGun); }, ""},
        {"imalatgiris", [](T& t, const O&) { return t.imalatgiris.yeniFisAc(); }, ""},
        {"bordro", [](T& t, const O&) { return t.bordro.yeniBordroAc(1, kGun); }, ""},
        {"toplucariislem", [](T& t, const O&) { return t.toplucariislem.yeniIslemAc({}, kGun); }, ""},
        {"cariislem", modal([](T& t) { t.cariislem.yeniIslemAc(QStringLiteral("N1"), kGun); }), "", true},
        {"cektanim2", modal([](T& t) { t.cektanim2.yeniIslemAc(kGun); }), "", true},
        {"cektanim3", modal([](T& t) { t.cektanim3.yeniIslemAc(kGun); }), "", true},
        {"senettanim2", modal([](T& t) { t.senettanim2.yeniIslemAc(kGun); }), "", true},
        {"senettanim3", modal([](T& t) { t.senettanim3.yeniIslemAc(kGun); }), "", true},
    };
}

// A field a clerk can type into: a line edit shown, enabled and writable, not a date box nor the
// text part of a number box.
bool yazilir(QWidget* x)
{
    auto* e = qobject_cast<QLineEdit*>(x);
    return e && e->isVisible() && e->isEnabled() && !e->isReadOnly() && !x->inherits("core::TarihGirisi")
        && !qobject_cast<QAbstractSpinBox*>(e->parentWidget());
}

// The first two such fields (the code and the name of a card): along a record window's own
// field chain, else in the window's tab order.
QList<QLineEdit*> ilkAlanlar(QWidget* w)
{
    QList<QLineEdit*> out;
    if (auto* r = qobject_cast<core::RecordWindow*>(w)) {
        for (const QPointer<QWidget>& x : r->alanZinciri())
            if (out.size() < 2 && x && yazilir(x))
                out << static_cast<QLineEdit*>(x.data());
        if (!out.isEmpty())
            return out;
    }
    QWidget* x = w;
    do {
        if (out.size() < 2 && yazilir(x))
            out << static_cast<QLineEdit*>(x);
        x = x->nextInFocusChain();
    } while (x && x != w);
    return out;
}

// Types `metin` key by key; letters beyond ASCII (ç, ı) go as key events carrying their text.
void yaz(QWidget* alan, const QString& metin)
{
    for (const QChar c : metin) {
        if (c.unicode() < 128)
            QTest::keyClick(alan, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, alan, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// What the seam saw, kept across the clears of evetDe.
QStringList gorulenler;

// Every question the window asks answers yes; an answer another kind of dialog meets stays queued.
void evetDe()
{
    gorulenler << openertest::shownDialogs();
    DialogSeam::instance().clear();
    for (int i = 0; i < 4; ++i)
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
}

// Types `kod` into the first field, saves with F5 and closes the window. Answers whether a
// field was found.
bool doldurKaydetKapat(QWidget* w, const QString& kod)
{
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w, 1000))
        qWarning("the window did not become active");
    const QList<QLineEdit*> alanlar = ilkAlanlar(w);
    const QStringList metinler{kod, ornek::s("Çınar Gıda ") + kod};
    for (int i = 0; i < alanlar.size(); ++i) {
        alanlar.at(i)->setFocus();
        yaz(alanlar.at(i), metinler.at(i));
    }
    QWidget* alan = alanlar.isEmpty() ? nullptr : alanlar.first();
    evetDe();
    QTest::keyClick(alan ? alan : w, Qt::Key_F5);
    if (alan && DialogSeam::instance().shown().isEmpty() && w->isVisible())
        QTest::keyClick(w, Qt::Key_F5); // a field that keeps F5 to itself: the window's key
    evetDe();
    if (w->isVisible())
        w->close();
    return alan != nullptr;
}

// The application modal window once it is shown (within five seconds), then driven as above.
void modaliSur(const QString& kod, bool* bulundu, int kalan = 250)
{
    QWidget* m = QApplication::activeModalWidget();
    if (!m && kalan > 0) {
        QTimer::singleShot(20, qApp, [kod, bulundu, kalan] { modaliSur(kod, bulundu, kalan - 1); });
        return;
    }
    if (m)
        *bulundu = doldurKaydetKapat(m, kod);
}

// Every card and document right to the clerk, so each save goes as far as its data allows.
void tumHaklar(openertest::Context& c)
{
    for (const char* k : {"CARITANIM", "BANKAHESAPTANIM", "KREDIKARTITANIM", "POSTANIM", "KASATANIM",
                          "GELIRGIDERTANIM", "PORTFOYTANIM", "STOKTANIM", "DEPOTANIM", "KAMPANYATANIM",
                          "GRUPTANIM", "FIYATLISTETANIM"})
        c.set(QLatin1String(k), QStringLiteral("111111"));
    for (const char* k : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "FA", "FB", "FC", "I1", "I2", "I3",
                          "I4", "S1", "S2", "N1", "N2", "M1", "M2", "K1", "K2", "Z1", "Z2", "Q1", "Q2", "Q3"})
        c.set(QStringLiteral("HAR_") + QLatin1String(k), QStringLiteral("111111"));
}

// Runs posted deletions until `p` is gone or a second has passed.
void silinmesiniBekle(const QPointer<QWidget>& p)
{
    for (int i = 0; i < 100 && p; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
}

} // namespace

class TestRecordWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        DialogSeam::instance().setMismatchHandler([](const QString&) {});
    }
    void init() { DialogSeam::instance().clear(); }

    void openFillSaveClose_data()
    {
        QTest::addColumn<int>("sira");
        const QList<Pencere> p = pencereler();
        for (int i = 0; i < p.size(); ++i)
            QTest::newRow(p.at(i).ad) << i;
    }

    // Twice, the second window opened after the first is gone; a window that saves with one
    // field writes one row per save, under the code typed.
    void openFillSaveClose()
    {
        QFETCH(int, sira);
        const Pencere p = pencereler().at(sira);
        VELT_OPEN_FIRM_DATABASE(tdb);
        siparistest::Ortam o(tdb->connection(), tdb->connectionText());
        tumHaklar(o.f.c);
        core::OpenerTable& t = o.f.c.table();
        app::registerAllOpeners(t);
        const QString tablo = QLatin1String(p.tablo);
        const auto satirlar = [&] {
            return tablo.isEmpty() ? 0 : o.f.sayi(QStringLiteral("SELECT COUNT(*) FROM ") + tablo);
        };
        for (const QString& kod : {QStringLiteral("SAN1"), QStringLiteral("SAN2")}) {
            const qint64 once = satirlar();
            bool bulundu = false;
            gorulenler.clear();
            if (p.modal)
                modaliSur(kod, &bulundu);
            QPointer<QWidget> w = p.ac(t, o);
            if (!p.modal) {
                QVERIFY2(w, "the entry opened no window");
                bulundu = doldurKaydetKapat(w, kod);
                silinmesiniBekle(w);
                QVERIFY2(!w || !w->isVisible(), "the window stayed open");
            }
            QVERIFY2(bulundu, "no field to type into");
            gorulenler << openertest::shownDialogs();
            qInfo().noquote() << p.ad << kod << gorulenler.join(u'|');
            gorulenler.clear();
            if (!tablo.isEmpty())
                QCOMPARE(satirlar(), once + 1);
        }
        // A third one, filled and deleted as it stands (the program's end frees open windows so).
        if (!p.modal) {
            QPointer<QWidget> w = p.ac(t, o);
            QVERIFY(w);
            w->show();
            for (QLineEdit* alan : ilkAlanlar(w))
                yaz(alan, QStringLiteral("SAN3"));
            delete w.data();
        }
        DialogSeam::instance().clear();
    }
};

QTEST_MAIN(TestRecordWindows)
#include "test_record_windows.moc"
