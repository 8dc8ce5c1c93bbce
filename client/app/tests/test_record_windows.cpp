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
#include "stock/depoarasihareket2frm.h"
#include "stock/stock_card.h"

#include "dbupdate/firm_schema.h"
#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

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

// The decimals a column of the firm schema keeps: 0 for a whole-number column, the scale of a
// numeric one; -1 for a column that keeps any (float) or is no number.
int kolonOndaligi(const QString& tablo, const QString& kolon) { return core::kolonOndaligi(tablo, kolon); }

// What a bound number field keeps of "0,123456789" typed and left: -1 when it refuses the
// fraction, else the decimals of the value it reads (a number box: its decimals; a box without
// decimals shows the whole number it keeps, as a box of whole numbers does). -2 for a widget
// that is no number field.
int alanOndaligi(QWidget* w)
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        return d->decimals() > 0 ? d->decimals() : -1;
    if (qobject_cast<QSpinBox*>(w))
        return -1;
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e)
        return -2;
    e->setText(QStringLiteral("0,123456789"));
    Q_EMIT e->editingFinished();
    if (e->text() != QLatin1String("0,123456789"))
        return -1;
    const double v = core::sayiAlaniDegeri(e);
    int k = 0;
    while (k < 12 && std::fabs(v * std::pow(10.0, k) - std::round(v * std::pow(10.0, k))) > 1e-6)
        ++k;
    return k;
}

// A number field of a document's line editor that no binding names, with the column its value is
// written to; `neden` tells why a field keeps more decimals than its column (empty: it must not).
struct SatirAlani {
    const char* pencere;
    std::function<QList<QLineEdit*>(QWidget*)> alanlar;
    const char* tablo;
    const char* kolon;
    const char* neden = "";
};

QList<SatirAlani> satirAlanlari()
{
    const auto adli = [](const char* ad) {
        return [ad](QWidget* w) { return w->findChildren<QLineEdit*>(QLatin1String(ad)); };
    };
    const auto fis = [](QLineEdit* stock::Tdepoarasihareket2frm::*alan) {
        return [alan](QWidget* w) { return QList<QLineEdit*>{static_cast<stock::Tdepoarasihareket2frm*>(w)->*alan}; };
    };
    const char* kdvTutarindan =
        "F6 sets the rate from a VAT amount, to two decimals; the reload takes it back from the stored amounts";
    QList<SatirAlani> l{
        {"fatura F2", adli("r4"), "stokhareket", "KDVORAN", kdvTutarindan},
        {"fatura F2", adli("r5"), "stokhareket", "KALEMISKONTO1ORAN"},
        {"fatura F2", adli("r6"), "stokhareket", "KALEMISKONTO2ORAN"},
        {"fatura F2", adli("r7"), "stokhareket", "KALEMISKONTO3ORAN"},
        {"fatura F2", adli("r8"), "stokhareket", "MIKTAR2"},
        {"fatura F2", adli("r9"), "stokhareket", "FATURAFIYAT2",
         "an amount typed sets the price; the reload takes the stored amount back"},
        {"fatura F2", adli("r10"), "stokhareket", "TUTAR"},
        {"fatura F2", adli("g4"), "gelirgiderkalem", "KDVORAN", kdvTutarindan},
        {"fatura F2", adli("g5"), "gelirgiderkalem", "KALEMISKONTO1ORAN"},
        {"fatura F2", adli("g8"), "gelirgiderkalem", "MIKTAR"},
        {"fatura F2", adli("g9"), "gelirgiderkalem", "FATURAFIYAT"},
        {"fatura F2", adli("g10"), "gelirgiderkalem", "TUTAR"},
        {"fatura F2", adli("i1"), "fatura", "ISKONTO1ORAN"},
        {"fatura F2", adli("i2"), "fatura", "ISKONTO2ORAN"},
        {"siparis", adli("kdv"), "sipariskalem", "KDVORAN",
         "a service card's rate (a float column) comes into the line with its fraction; the reload takes it back "
         "from the stored amounts"},
        {"siparis", adli("ki"), "sipariskalem", "KALEMISKONTO1ORAN"},
        {"siparis", adli("miktar"), "sipariskalem", "MIKTAR2"},
        {"siparis", adli("fiyat"), "sipariskalem", "FATURAFIYAT2"},
        {"siparis", adli("tutar"), "sipariskalem", "TUTAR"},
        {"depoarasihareket2", fis(&stock::Tdepoarasihareket2frm::miktarEdit), "stokhareket", "MIKTAR2"},
        {"depoarasihareketfiyatli2", fis(&stock::Tdepoarasihareket2frm::miktarEdit), "stokhareket", "MIKTAR2"},
        {"depoarasihareketfiyatli2", fis(&stock::Tdepoarasihareket2frm::fiyatEdit), "stokhareket", "FIYAT2"},
        {"depoarasihareketfiyatli2", fis(&stock::Tdepoarasihareket2frm::tutarEdit), "stokhareket", "TUTAR"},
    };
    return l;
}

// Whether a field keeping `alan` decimals (-1: refusing a fraction) differs from a column
// keeping `kolon`: more decimals, or any fraction taken into a whole-number column.
bool uymaz(int alan, int kolon) { return alan > kolon || (kolon == 0 && alan == 0); }

// The table a window's bound fields are written to, for the windows whose bindings name one.
QString kayitTablosu(const QString& pencere)
{
    static const QHash<QString, QString> tablolar{
        {"caritanim", "chtanim"},         {"caritanim kartAc", "chtanim"}, {"kredikartitanim", "chtanim"},
        {"postanim", "chtanim"},          {"bankahesaptanim", "chtanim"},  {"kasatanim", "chtanim"},
        {"gelirgidertanim", "gelirgidertanim"}, {"portfoytanim", "portfoytanim"},
        {"stoktanim", "stoktanim"},       {"stoktanim kartAc", "stoktanim"}, {"depotanim", "depotanim"},
        {"detaybarkod", "barkodtanim"},   {"kampanyatanim", "kampanyatanim"}, {"hatirlatmatanim", "hatirlatma"},
        {"fatura F2", "fatura"},          {"fatura I1", "fatura"},         {"siparis", "siparis"}};
    return tablolar.value(pencere);
}

// The small firm with every right and every window's opener registered.
struct Masa {
    siparistest::Ortam o;
    core::OpenerTable& t;
    Masa(db::Connection& c, const QString& metin) : o(c, metin), t(o.f.c.table())
    {
        tumHaklar(o.f.c);
        app::registerAllOpeners(t);
    }
};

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

    // Every number field bound to a column keeps no more decimals than the column does, and a
    // field of a whole-number column refuses a fraction: otherwise the window shows and computes
    // with one value and PostgreSQL stores it rounded to the column.
    void numberFieldsKeepColumnDecimals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Masa m(tdb->connection(), tdb->connectionText());
        siparistest::Ortam& o = m.o;
        core::OpenerTable& t = m.t;
        QStringList uymayanlar;
        int bakilan = 0;
        for (const Pencere& p : pencereler()) {
            const QString tablo = kayitTablosu(QLatin1String(p.ad));
            if (p.modal || tablo.isEmpty())
                continue;
            QPointer<QWidget> w = p.ac(t, o);
            QVERIFY2(w, p.ad);
            auto* r = qobject_cast<core::RecordWindow*>(w.data());
            for (const core::BagliAlan& b : r ? r->baglar().baglar() : QList<core::BagliAlan>{}) {
                const int kolon = kolonOndaligi(tablo, b.alan.kolon);
                if (kolon < 0 || (b.alan.tur != core::AlanTuru::Ondalik && b.alan.tur != core::AlanTuru::Tamsayi))
                    continue;
                const int alan = alanOndaligi(b.widget);
                if (alan == -2)
                    continue;
                ++bakilan;
                if (uymaz(alan, kolon))
                    uymayanlar << QStringLiteral("%1 %2.%3 %4 keeps %5").arg(QLatin1String(p.ad), tablo, b.alan.kolon,
                                                                            dbupdate::currentFirmColumnType(tablo, b.alan.kolon))
                                      .arg(alan);
            }
            DialogSeam::instance().clear();
            delete w.data();
        }
        qInfo() << bakilan << "number fields checked";
        QVERIFY(bakilan > 10);
        QVERIFY2(uymayanlar.isEmpty(), qPrintable(uymayanlar.join(u'\n')));
    }

    // The number fields of the line editors, which no binding names, against the columns their
    // values are written to: each keeps no more decimals than its column, but for the ones whose
    // window needs the decimals (and says why).
    void lineFieldsKeepColumnDecimals_data()
    {
        QTest::addColumn<int>("sira");
        const QList<SatirAlani> l = satirAlanlari();
        for (int i = 0; i < l.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2.%3").arg(QLatin1String(l.at(i).pencere),
                                                                      QLatin1String(l.at(i).tablo), QLatin1String(l.at(i).kolon))))
                << i;
    }
    void lineFieldsKeepColumnDecimals()
    {
        QFETCH(int, sira);
        const SatirAlani a = satirAlanlari().at(sira);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Masa m(tdb->connection(), tdb->connectionText());
        siparistest::Ortam& o = m.o;
        core::OpenerTable& t = m.t;
        const QList<Pencere> p = pencereler();
        const auto bulunan = std::find_if(p.begin(), p.end(), [&](const Pencere& x) { return qstrcmp(x.ad, a.pencere) == 0; });
        QVERIFY(bulunan != p.end());
        std::unique_ptr<QWidget> w(bulunan->ac(t, o));
        QVERIFY(w);
        const int kolon = kolonOndaligi(QLatin1String(a.tablo), QLatin1String(a.kolon));
        QVERIFY2(kolon >= 0, "the column keeps no fixed decimals");
        const QList<QLineEdit*> alanlar = a.alanlar(w.get());
        QVERIFY(!alanlar.isEmpty());
        for (QLineEdit* e : alanlar) {
            const int alan = alanOndaligi(e);
            QVERIFY2(alan != -2, "no number field");
            QVERIFY2(uymaz(alan, kolon) == (*a.neden != 0),
                     qPrintable(QStringLiteral("the field keeps %1 decimals, its column %2 %3").arg(alan).arg(
                         dbupdate::currentFirmColumnType(QLatin1String(a.tablo), QLatin1String(a.kolon)), QLatin1String(a.neden))));
        }
        DialogSeam::instance().clear();
    }

    // The stock card's number boxes, made from its column list, against the columns of stoktanim;
    // the listing order among them, a whole number shown as one.
    void stockCardFieldsKeepColumnDecimals()
    {
        QStringList uymayanlar;
        for (const stock::StokKolonu& k : stock::stokKolonlari()) {
            const int kolon = kolonOndaligi(QStringLiteral("stoktanim"), k.kolon);
            if (k.kontrol != stock::StokKontrol::Sayi || kolon < 0)
                continue;
            if (uymaz(k.ondalik > 0 ? k.ondalik : -1, kolon))
                uymayanlar << QStringLiteral("%1 %2 shows %3").arg(k.kolon, dbupdate::currentFirmColumnType(QStringLiteral("stoktanim"), k.kolon)).arg(k.ondalik);
        }
        QVERIFY2(uymayanlar.isEmpty(), qPrintable(uymayanlar.join(u'\n')));
    }

    // Twice, the second window opened after the first is gone; a window that saves with one
    // field writes one row per save, under the code typed.
    void openFillSaveClose()
    {
        QFETCH(int, sira);
        const Pencere p = pencereler().at(sira);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Masa m(tdb->connection(), tdb->connectionText());
        siparistest::Ortam& o = m.o;
        core::OpenerTable& t = m.t;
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
