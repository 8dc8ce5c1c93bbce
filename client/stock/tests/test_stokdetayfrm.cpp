// The stock detail window offscreen over real cards and movements on the run's engine, other
// windows reached through recording entries: the movements in order with their accounts and
// prices, the six summary rows (NULL sides as 0), a missing card, stepping and picking, opening
// a movement with its refresh, the opener and a screenshot.
#include "stock/register_openers.h"
#include "stock/stok_detay.h"
#include "stock/stokdetayfrm.h"

#include "pencere_testi.h"
#include "stok_ornekleri.h"

#include "form_openers.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using stock::Tstokdetayfrm;
using stoktest::s;
using ui::DialogSeam;

namespace {

QStringList metinler(const char* tur)
{
    QStringList out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind == QLatin1String(tur))
            out << d.text;
    return out;
}

QDateTime gun(int d) { return QDateTime(QDate(2026, 3, d), QTime(0, 0)); }

} // namespace

class TestStokdetayfrm : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    std::unique_ptr<stoktest::Firma> f_;
    openertest::Recorder r_;
    QPointer<Tstokdetayfrm> w_;

    db::Connection& c() { return f_->baglanti(); }
    // A movement of the card; NULL where a value is invalid.
    qint64 hareket(qint64 stok, const QDateTime& tarih, const QString& tip, const QVariant& giren, const QVariant& cikan,
                   const QVariant& girenTutar, const QVariant& cikanTutar, const QVariant& miktar,
                   const QVariant& chId = {}, const QVariant& fisNo = {})
    {
        const qint64 id = c().insert(
            "stokhareket",
            {"STOKID", "TARIH", "TIP", "EVRAKNO", "GIRENMIKTAR", "CIKANMIKTAR", "GIRENTOTAL", "CIKANTOTAL", "MIKTAR", "CHID", "DFISNO"},
            {stok, tarih, tip, tip + QStringLiteral("-NO"), giren, cikan, girenTutar, cikanTutar, miktar, chId, fisNo});
        if (id <= 0)
            qFatal("hareket: %s", qPrintable(c().lastError()));
        return id;
    }
    Tstokdetayfrm* yeni(qint64 id)
    {
        w_ = new Tstokdetayfrm;
        w_->detayAc(id);
        return w_;
    }
    static QString hucre(const Tstokdetayfrm& w, int satir, const char* alan)
    {
        return w.model->displayText(w.model->sourceRow(satir), w.model->defColumnOfField(QLatin1String(alan)));
    }
    static QStringList ozetSatirlari(const Tstokdetayfrm& w)
    {
        QStringList out;
        for (int r = 0; r < w.ozetModel->rowCount(); ++r)
            out << w.ozetModel->displayText(r, 0) + u'=' + w.ozetModel->displayText(r, 1) + u'|' + w.ozetModel->displayText(r, 2);
        return out;
    }

private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
        f_ = stoktest::pencereFirmasi(*tdb_);
        core::OpenerTable& t = f_->c.table();
        stoktest::kaydedilsin(r_, t.stoktanim.kartAc, t.depoarasihareket2.fisAc, t.fatura.evrakAc);
    }
    void init()
    {
        DialogSeam::instance().clear();
        r_.calls.clear();
        r_.lastRefresh = {};
        for (const char* tablo : {"stokhareket", "stoktanim", "chtanim"})
            QVERIFY(c().exec(QStringLiteral("DELETE FROM ") + QLatin1String(tablo)));
    }
    void cleanup() { delete w_.data(); }
    void cleanupTestCase()
    {
        f_.reset();
        tdb_.reset();
    }

    // Ordered by date and ID with the account's code and title; prices divide the totals by
    // MIKTAR as decimals and stay empty when it is 0; the window stands on the last movement.
    void movements()
    {
        const qint64 a = f_->kart("A100", "Elma");
        const qint64 ch = c().insert("chtanim", {"CHKOD", "CHUNVAN"}, {"C01", "Manav Ltd"});
        const qint64 h3 = hareket(a, gun(5), "F2", {}, 3, {}, 100, 3, ch);
        const qint64 h1 = hareket(a, gun(2), "D1", 10, {}, 250, {}, 10);
        const qint64 h2 = hareket(a, gun(5), "F1", 0, {}, 40, {}, 0, ch);
        Tstokdetayfrm* w = yeni(a);
        QCOMPARE(w->windowTitle(), s("Elma [Stok Kartı Detayı]"));
        QCOMPARE(w->kodEdit->text(), QStringLiteral("A100"));
        QCOMPARE(w->isimEdit->text(), QStringLiteral("Elma"));
        QCOMPARE(pencere::gosterilen(*w->model, "ID"), (QStringList{QString::number(h1), QString::number(h3), QString::number(h2)}));
        QCOMPARE(pencere::gosterilen(*w->model, "CHKOD"), (QStringList{"", "C01", "C01"}));
        QCOMPARE(pencere::gosterilen(*w->model, "CHUNVAN"), (QStringList{"", "Manav Ltd", "Manav Ltd"}));
        QCOMPARE(hucre(*w, 0, "TARIH"), QStringLiteral("02.03.2026"));
        QCOMPARE(hucre(*w, 0, "GIRENFIYAT"), QStringLiteral("25,00"));
        QCOMPARE(hucre(*w, 0, "GIRENTOTAL"), QStringLiteral("250,00"));
        QCOMPARE(hucre(*w, 1, "CIKANFIYAT"), QStringLiteral("33,33"));
        QCOMPARE(hucre(*w, 2, "GIRENFIYAT"), QString()); // MIKTAR 0
        QCOMPARE(hucre(*w, 2, "CIKANFIYAT"), QString());
        QCOMPARE(w->model->columns().at(4).caption, QStringLiteral("Giren Fiyat"));
        QCOMPARE(w->seciliId(), h2);
        QVERIFY(!w->grid->isHidden() && !w->ozetPaneli->isHidden() && !w->altPanel->isHidden());
    }

    // The six rows in order with the base unit on the quantities; a side left NULL counts as 0,
    // and a card without movements shows zeros.
    void summary_data()
    {
        QTest::addColumn<QVariantList>("hareketler"); // giren, cikan, girenTutar, cikanTutar per movement
        QTest::addColumn<QStringList>("degerler");
        const QVariant n;
        QTest::newRow("no movements") << QVariantList{} << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"};
        QTest::newRow("one side NULL") << QVariantList{10, n, 200, n, n, 4, n, 90}
                                       << QStringList{"10,00", "4,00", "6,00", "200,00", "90,00", "110,00"};
        QTest::newRow("both sides") << QVariantList{5, 7, 50.5, 80.25}
                                    << QStringList{"5,00", "7,00", "-2,00", "50,50", "80,25", "-29,75"};
    }
    void summary()
    {
        QFETCH(QVariantList, hareketler);
        QFETCH(QStringList, degerler);
        const qint64 a = f_->kart("A100", "Elma");
        for (int i = 0; i + 3 < hareketler.size(); i += 4)
            hareket(a, gun(1 + i), "D1", hareketler[i], hareketler[i + 1], hareketler[i + 2], hareketler[i + 3], 1);
        Tstokdetayfrm* w = yeni(a);
        const QStringList adlar{"Giren Miktar Toplam", s("Çıkan Miktar Toplam"), "Miktar Bakiye", "Giren Tutar Toplam",
                                s("Çıkan Tutar Toplam"), "Tutar Bakiye"};
        QStringList beklenen;
        for (int i = 0; i < 6; ++i)
            beklenen << adlar[i] + u'=' + degerler[i] + u'|' + (i < 3 ? QStringLiteral("ADET") : QString());
        QCOMPARE(ozetSatirlari(*w), beklenen);
        QCOMPARE(w->model->rowCount(), int(hareketler.size() / 4));
    }

    // Quantities of three decimals (a weighed cheese) and big amounts: the summary's quantity
    // rows keep the three decimals the movements have (its two-decimal value column showed
    // 1.234,13 for 1.234,125), the amounts their two.
    void threeDecimalQuantities()
    {
        const qint64 a = f_->kart("A100", s("Beyaz Peynir"));
        hareket(a, gun(1), "D1", 1234.125, {}, 12345678.90, {}, 1234.125);
        hareket(a, gun(2), "F2", {}, 0.5, {}, 125.5, 0.5);
        Tstokdetayfrm* w = yeni(a);
        QCOMPARE(hucre(*w, 0, "GIRENMIKTAR"), QStringLiteral("1234,125"));
        QCOMPARE(hucre(*w, 0, "GIRENTOTAL"), QStringLiteral("12.345.678,90"));
        const QStringList ozet = ozetSatirlari(*w);
        QCOMPARE(ozet.value(0), QStringLiteral("Giren Miktar Toplam=1.234,125|ADET"));
        QCOMPARE(ozet.value(1), s("Çıkan Miktar Toplam=0,50|ADET"));
        QCOMPARE(ozet.value(2), QStringLiteral("Miktar Bakiye=1.233,625|ADET"));
        QCOMPARE(ozet.value(3), QStringLiteral("Giren Tutar Toplam=12.345.678,90|"));
        QCOMPARE(ozet.value(5), QStringLiteral("Tutar Bakiye=12.345.553,40|"));
    }

    // A card that is gone: the stop box and the empty window; the empty window of ID 0.
    void missingCard()
    {
        Tstokdetayfrm* w = yeni(987654);
        QCOMPARE(metinler(scm::tur::hata), QStringList{s("Stok Kartı Bulunamadı!")});
        QCOMPARE(w->windowTitle(), s("Stok Kartı Detayı"));
        QCOMPARE(w->stokId(), qint64(0));
        QVERIFY(w->grid->isHidden() && w->ozetPaneli->isHidden() && w->altPanel->isHidden());
        QVERIFY(w->isVisible());
        delete w_.data();
        DialogSeam::instance().clear();
        w = yeni(0);
        QVERIFY(metinler(scm::tur::hata).isEmpty());
        QVERIFY(w->grid->isHidden());
    }

    // Stepping over stoktanim: from the empty window the first or last card, past the ends the
    // timed notes; the picker with the typed text (F2 shows the list, Enter takes a single match).
    void steppingAndPicking()
    {
        const qint64 a = f_->kart("A100", "Elma");
        const qint64 b = f_->kart("B200", "Armut");
        Tstokdetayfrm* w = yeni(0);
        w->kartAdim(true);
        QCOMPARE(w->stokId(), a);
        w->kartAdim(false);
        QCOMPARE(w->stokId(), a);
        w->kartAdim(true);
        QCOMPARE(w->stokId(), b);
        w->kartAdim(true);
        QCOMPARE(w->stokId(), b);
        QCOMPARE(metinler(scm::tur::bilgi2), (QStringList{s("Bu geriye doğru son kart"), s("Bu ileriye doğru son kart")}));
        QCOMPARE(w->windowTitle(), s("Armut [Stok Kartı Detayı]"));
        delete w_.data();
        w = yeni(0);
        DialogSeam::instance().clear();
        w->kartAdim(false);
        QCOMPARE(w->stokId(), b);

        QStringList istenen;
        qint64 cevap = a;
        w->stokSecici = [&](const QString& metin, bool otomatik) {
            istenen << metin + (otomatik ? QStringLiteral("/tek") : QStringLiteral("/liste"));
            return cevap;
        };
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->kodEdit->setFocus();
        w->kodEdit->setText(QStringLiteral("A1"));
        QTest::keyClick(w->kodEdit, Qt::Key_F2);
        QCOMPARE(w->stokId(), a);
        w->kodEdit->setText(QStringLiteral("B"));
        cevap = b;
        QTest::keyClick(w->kodEdit, Qt::Key_Return);
        QCOMPARE(w->stokId(), b);
        cevap = 0; // nothing chosen: the card stays
        w->secButon->click();
        QCOMPARE(w->stokId(), b);
        QCOMPARE(istenen, (QStringList{"A1/liste", "B/tek", "/liste"}));
        QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w->stokId(), a);
    }

    // A D1 row opens its slip through stokhareket_ac with the refresh; the refresh reloads onto
    // the same row; other kinds open nothing; an empty list says so; the card button.
    void openMovement()
    {
        const qint64 a = f_->kart("A100", "Elma");
        const qint64 h1 = hareket(a, gun(1), "D1", 5, {}, 10, {}, 5, {}, 77);
        const qint64 h2 = hareket(a, gun(2), "X9", 1, {}, 1, {}, 1);
        Tstokdetayfrm* w = yeni(a);
        w->grid->setCurrentSourceRow(0);
        w->satirAc();
        QCOMPARE(r_.calls, QStringList{"depoarasihareket2.fisAc 77 " + QString::number(h1) + " yenile"});
        // The slip changed: a new, later movement; the refresh stays on the opened row.
        hareket(a, gun(9), "D1", 2, {}, 4, {}, 2, {}, 77);
        QVERIFY(r_.lastRefresh);
        r_.lastRefresh();
        QCOMPARE(w->model->rowCount(), 3);
        QCOMPARE(w->seciliId(), h1);
        QCOMPARE(w->ozetModel->displayText(0, 1), QStringLiteral("8,00"));
        r_.calls.clear();
        w->grid->setCurrentSourceRow(1);
        QCOMPARE(w->seciliId(), h2);
        w->satirAc();
        QVERIFY(r_.calls.isEmpty());
        w->kartButon->click();
        QCOMPARE(r_.calls, QStringList{"stoktanim.kartAc " + QString::number(a)});
        // A refresh after the window closed does nothing.
        core::Yenile yenile = r_.lastRefresh;
        delete w_.data();
        yenile();

        const qint64 b = f_->kart("B200", "Armut");
        w = yeni(b);
        DialogSeam::instance().clear();
        w->satirAc();
        QCOMPARE(metinler(scm::tur::hata), QStringList{s("Giriş Seçilmedi ya da Liste Boş")});
    }

    // The core's opener makes one window per call.
    void opener()
    {
        const qint64 a = f_->kart("A100", "Elma");
        core::stokdetay_ac(a);
        core::stokdetay_ac(a);
        QList<Tstokdetayfrm*> acik;
        for (QWidget* p : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Tstokdetayfrm*>(p); d && d->isVisible())
                acik << d;
        QCOMPARE(acik.size(), 2);
        QCOMPARE(acik[0]->stokId(), a);
        for (Tstokdetayfrm* d : acik)
            d->close();
        const auto hicKalmadi = [] {
            const QWidgetList hepsi = QApplication::topLevelWidgets();
            return std::none_of(hepsi.begin(), hepsi.end(), [](QWidget* p) { return qobject_cast<Tstokdetayfrm*>(p) != nullptr; });
        };
        QTRY_VERIFY(hicKalmadi());
    }

    void screenshot()
    {
        const qint64 a = f_->kart("A100", "Elma Starking");
        const qint64 ch = c().insert("chtanim", {"CHKOD", "CHUNVAN"}, {"C01", s("Manav Gıda Ticaret Ltd. Şti.")});
        hareket(a, gun(1), "D1", 120, {}, 1500, {}, 120);
        hareket(a, gun(3), "F2", {}, 20, {}, 410, 20, ch);
        hareket(a, gun(4), "F4", 2, {}, 41, {}, 2, ch);
        Tstokdetayfrm* w = yeni(a);
        w->resize(1150, 560);
        QVERIFY(pencere::ekranGoruntusu(*w, "stokdetayfrm"));
    }
};

QTEST_MAIN(TestStokdetayfrm)
#include "test_stokdetayfrm.moc"
