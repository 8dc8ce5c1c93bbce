// The stock price grid window offscreen on the run's engine, answered through the dialog seam:
// the account slots and their titles, the save's questions and messages, a filter hiding an
// edit, copy and write-all, the sheet fill's messages, the column chooser and the screenshot.
#include "ozel_fiyat_ornekleri.h"
#include "pencere_testi.h"
#include "sec_test_yardim.h"

#include "pricing/fiyatlistefrm.h"
#include "pricing/register_openers.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "bind_scm.h"
#include "opener_table.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ozelfiyattest;
using pricing::Tfiyatlistefrm;
using ui::DialogSeam;

namespace {

void cevap(const char* tur, int sonuc, const QVariant& deger = {}, const QList<int>& satirlar = {})
{
    DialogSeam::instance().queueResult(sonuc, deger, satirlar, QLatin1String(tur));
}

QStringList goruldu(const char* tur)
{
    QStringList out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind == QLatin1String(tur))
            out << d.text;
    return out;
}

// Each key to whatever has the keyboard then, as a person's keys go: the first one may open a
// cell editor that takes the rest.
void klavyedenYaz(const QString& metin)
{
    for (QChar c : metin)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

struct Pencere {
    OzelFiyatFirma f;
    db::Connection& c;
    qint64 a = 0, b = 0, alfa = 0, beta = 0;
    QPointer<Tfiyatlistefrm> w;
    Pencere(db::Connection& conn, const QString& text) : f(conn, text), c(f.baglanti())
    {
        f.c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        a = stokKarti(c, "A001", {{QStringLiteral("FIYAT1"), 10}, {QStringLiteral("OZELKOD1"), s("ÇAY")}});
        b = stokKarti(c, "B002", {{QStringLiteral("FIYAT1"), 10.005}, {QStringLiteral("OZELKOD1"), s("ŞEKER")}});
        stokKarti(c, "C003", {{QStringLiteral("FIYAT1"), 3}, {QStringLiteral("OZELKOD1"), s("ÇAY")}});
        alfa = cari(c, QStringLiteral("C1"), s("ALFA TİCARET"), 0);
        beta = cari(c, QStringLiteral("C2"), s("BETA GIDA"), 0);
        ozelFiyat(c, alfa, a, 1, 5);
        w = new Tfiyatlistefrm(c);
        w->stokFiyatlariAc();
    }
    ~Pencere() { delete w.data(); }
    // Types into a cell as the clerk does, through the grid's editor hook.
    bool yaz(int satir, int kolon, const QString& metin)
    {
        grid::GridModel* m = w->model();
        return m->setData(m->index(m->viewRow(satir), m->modelColumnOf(kolon)), metin, Qt::EditRole);
    }
    QString baslik(int kolon) const { return w->model()->columns().at(kolon).caption; }
    double kart(qint64 id, const char* alan)
    {
        return c.scalar(QStringLiteral("SELECT %1 FROM stoktanim WHERE ID=?").arg(QLatin1String(alan)), {id}).toDouble();
    }
};

} // namespace

class TestFiyatlistefrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Opened from the toolbar entry; account slots, titles, buttons, the same account twice,
    // a changed row in red, the screenshot with two accounts.
    void accountsAndScreenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Fiyat Listeleri"));
        QCOMPARE(p.baslik(Tfiyatlistefrm::Cari1), s("<Cari 1 Seçili Değil>"));
        QVERIFY(!p.w->model()->columns().at(Tfiyatlistefrm::Cari1).editable);
        QCOMPARE(w.cari1sec->width(), 249);
        QVERIFY(!p.w->model()->columns().at(2).visible && !p.w->model()->columns().at(Tfiyatlistefrm::OzelKod1).visible);
        // Account 1 through its button, account 2 through a click on its column title.
        sectest::Gorunum g;
        scm_ayar_adoconn(&p.c);
        DialogSeam::instance().setScripted(false); // the person at the real picker
        sectest::pencereyle([&] { w.cariSec(1); }, sectest::sec(0, QStringLiteral("C1")), &g);
        QVERIFY(g.acildi);
        sectest::pencereyle([&] { Q_EMIT w.cgrid->headerClicked(w.model()->modelColumnOf(Tfiyatlistefrm::Cari2), {}); },
                            sectest::sec(0, QStringLiteral("C2")));
        DialogSeam::instance().setScripted(true);
        scm_ayar_adoconn(nullptr);
        QCOMPARE(w.izgara().cariId(1), p.alfa);
        QCOMPARE(w.izgara().cariId(2), p.beta);
        QCOMPARE(p.baslik(Tfiyatlistefrm::Cari1), s("ALFA TİCARET"));
        QCOMPARE(p.baslik(Tfiyatlistefrm::Cari2Eski), s("BETA GIDA"));
        QCOMPARE(w.cari1sec->width(), 219);
        QVERIFY(!w.cari1iptal->isHidden());
        w.cariAta(1, p.beta);
        w.cariAta(2, p.alfa);
        QCOMPARE(goruldu(scm::tur::hata), QStringList({s("2. Cari Özel Fiyat Listesinde de aynı cari kart seçilmiş"),
                                                       s("1. Cari Özel Fiyat Listesinde de aynı cari kart seçilmiş")}));
        QVERIFY(p.yaz(0, 15, QStringLiteral("12,5"))); // FIYAT3
        QVERIFY(p.yaz(1, Tfiyatlistefrm::Cari2, QStringLiteral("1.234,50")));
        QVERIFY(!p.yaz(2, 11, QStringLiteral("12,5x")));
        // A decimal point typed as a number pad types it is read as the core reads numbers.
        QVERIFY(p.yaz(2, 13, QStringLiteral("12.5"))); // FIYAT2
        QCOMPARE(w.izgara().deger(2, QStringLiteral("FIYAT2")).toDouble(), 12.5);
        QVERIFY(p.yaz(2, 13, QStringLiteral("0"))); // back to the loaded value
        QCOMPARE(w.izgara().deger(1, QStringLiteral("C2FIYAT")).toDouble(), 1234.5);
        // More decimals than the price columns keep: the cell keeps, and the save writes, their four.
        QVERIFY(p.yaz(0, 13, QStringLiteral("0,123456789"))); // FIYAT2
        QVERIFY(p.yaz(0, Tfiyatlistefrm::Cari2, QStringLiteral("1.234,56789")));
        QCOMPARE(w.izgara().deger(0, QStringLiteral("FIYAT2")).toDouble(), 0.1235);
        QCOMPARE(w.izgara().deger(0, QStringLiteral("C2FIYAT")).toDouble(), 1234.5679);
        QCOMPARE(w.model()->data(w.model()->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
        QVERIFY(w.model()->data(w.model()->index(2, 0), Qt::BackgroundRole).value<QColor>() != QColor(255, 0, 0));
        QVERIFY(pencere::ekranGoruntusu(w, "fiyatlistefrm"));
        w.eskiFiyatlariGoster(true);
        QVERIFY(w.model()->columns().at(Tfiyatlistefrm::Cari1Eski).visible && w.eskifiyat->isChecked());

        // Dropping account 1 with an edit asks; "No" keeps it, "Yes" drops it.
        QVERIFY(p.yaz(2, Tfiyatlistefrm::Cari1, QStringLiteral("0")));
        DialogSeam::instance().clear();
        cevap(scm::tur::onay, scm::kOnayHayir);
        w.cariKapat(1);
        QCOMPARE(goruldu(scm::tur::onay), QStringList(s("ALFA TİCARET özel fiyat listesindeki değişiklikler kaydedilmedi. Liste kapatılsın mı?")));
        QCOMPARE(w.izgara().cariId(1), p.alfa);
        cevap(scm::tur::onay, scm::kOnayEvet);
        w.cariKapat(1);
        QCOMPARE(p.baslik(Tfiyatlistefrm::Cari1), s("<Cari 1 Seçili Değil>"));
        QCOMPARE(w.cari1sec->width(), 249);
        QVERIFY(w.cari1iptal->isHidden());
        QCOMPARE(w.izgara().deger(1, QStringLiteral("C2FIYAT")).toDouble(), 1234.5);
    }

    // Choosing an account again for a slot whose special prices were typed and not saved (the
    // picker opens from a click on the column's title) asks before it drops them, as dropping
    // the account does; "No" keeps the account and the typed prices, "Yes" loads the new one.
    // A price still in its cell editor counts as typed, there and for "Değeri Tüm Satırlara Yaz".
    void choosingAnotherAccountAsksForUnsavedPrices()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.cariAta(1, p.alfa);
        QVERIFY(p.yaz(1, Tfiyatlistefrm::Cari1, QStringLiteral("7,5")));
        DialogSeam::instance().clear();
        cevap(scm::tur::onay, scm::kOnayHayir);
        w.cariAta(1, p.beta);
        QCOMPARE(goruldu(scm::tur::onay),
                 QStringList(s("ALFA TİCARET özel fiyat listesindeki değişiklikler kaydedilmedi. Liste kapatılsın mı?")));
        QCOMPARE(w.izgara().cariId(1), p.alfa);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("C1FIYAT")).toDouble(), 7.5);
        // The same account chosen again would reload it over the typed prices: asked too.
        DialogSeam::instance().clear();
        cevap(scm::tur::onay, scm::kOnayHayir);
        w.cariAta(1, p.alfa);
        QCOMPARE(goruldu(scm::tur::onay).size(), 1);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("C1FIYAT")).toDouble(), 7.5);
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(cariSatirlari(p.c, p.alfa), (QStringList{QStringLiteral("%1:1/5").arg(p.a), QStringLiteral("%1:NULL/7.5").arg(p.b)}));
        // Nothing unsaved: no question.
        DialogSeam::instance().clear();
        w.cariAta(1, p.beta);
        QCOMPARE(goruldu(scm::tur::onay), QStringList());
        QCOMPARE(w.izgara().cariId(1), p.beta);
        QVERIFY(p.yaz(0, Tfiyatlistefrm::Cari1, QStringLiteral("3")));
        cevap(scm::tur::onay, scm::kOnayEvet);
        w.cariAta(1, p.alfa);
        QCOMPARE(w.izgara().cariId(1), p.alfa);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("C1FIYAT")).toDouble(), 7.5);
        QVERIFY(!w.degisiklikVarmi());

        // A special price still being typed counts as typed: asked about, kept on "No".
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        grid::GridModel* m = w.model();
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(0), m->modelColumnOf(Tfiyatlistefrm::Cari1)),
                                          QStringLiteral("2,25")));
        DialogSeam::instance().clear();
        cevap(scm::tur::onay, scm::kOnayHayir);
        w.cariAta(1, p.beta);
        QCOMPARE(goruldu(scm::tur::onay).size(), 1);
        QCOMPARE(w.izgara().deger(0, QStringLiteral("C1FIYAT")).toDouble(), 2.25);
        // "Değeri Tüm Satırlara Yaz" takes the value the clerk left in the cell.
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(0), m->modelColumnOf(11)), QStringLiteral("8,5")));
        w.setMevcutKolon(11); // FIYAT1
        DialogSeam::instance().clear();
        cevap(scm::tur::onay, scm::kOnayEvet);
        w.degeriTumSatirlaraYaz();
        QCOMPARE(goruldu(scm::tur::onay).value(0).left(5), QStringLiteral("8,5 d"));
        QCOMPARE(w.izgara().deger(2, QStringLiteral("FIYAT1")).toDouble(), 8.5);
    }

    // A failed read of the chosen account's special prices is shown, not passed over as an
    // account without special prices.
    void accountPricesReadFailureShown()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        QVERIFY(p.c.exec(QStringLiteral("ALTER TABLE fiyat RENAME COLUMN SATISFIYAT TO SATISFIYAT_YOK")));
        DialogSeam::instance().clear();
        w.cariAta(1, p.alfa);
        QCOMPARE(goruldu(scm::tur::hata).size(), 1);
        QVERIFY(goruldu(scm::tur::hata).value(0).contains(QLatin1String("SATISFIYAT"), Qt::CaseInsensitive));
        QVERIFY(p.c.exec(QStringLiteral("ALTER TABLE fiyat RENAME COLUMN SATISFIYAT_YOK TO SATISFIYAT")));
    }

    // The save's questions and messages; an edit hidden by a filter is asked about and saved;
    // no change closes the window.
    void savesEveryRow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.show();
        // Prices read as amounts to their four places; one written back from its cell keeps them.
        const auto gorunen = [&p](int satir, int kolon) {
            grid::GridModel* m = p.w->model();
            return m->index(m->viewRow(satir), m->modelColumnOf(kolon)).data().toString();
        };
        QCOMPARE(gorunen(0, 11), QStringLiteral("10,00"));  // FIYAT1 of A001
        QCOMPARE(gorunen(1, 11), QStringLiteral("10,005")); // FIYAT1 of B002
        QVERIFY(p.yaz(1, 13, QStringLiteral("1.234,5")));
        QCOMPARE(gorunen(1, 13), QStringLiteral("1.234,50"));
        QVERIFY(p.yaz(1, 13, QStringLiteral("21"))); // FIYAT2 of B002
        // A price still being typed when a filter is set is posted, not dropped by the refresh.
        QVERIFY(testsupport::typeIntoCell(w.cgrid, p.w->model()->index(p.w->model()->viewRow(2), p.w->model()->modelColumnOf(13)),
                                          QStringLiteral("6,5")));
        w.ozelKodSuzgeci(1, s("çay")); // typed in lower case, compared the Turkish way
        QCOMPARE(w.listelenenler(), QList<int>({0, 2}));
        QCOMPARE(w.izgara().deger(2, QStringLiteral("FIYAT2")).toDouble(), 6.5);
        cevap(scm::tur::onay, scm::kOnayHayir);
        w.close();
        QVERIFY(p.w && w.isVisible());
        QCOMPARE(goruldu(scm::tur::onay), QStringList(s("Bazı Ürünlerdeki Fiyat/İskonto Değişimleri Kaydedilmedi. Yine de Çıkılsın mı?")));
        DialogSeam::instance().clear();
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(goruldu(scm::tur::onay), QStringList(s("Fiyat/İskonto Değişiklikleri Kaydedilecek. Devam Edilsin mi?")));
        QCOMPARE(goruldu(scm::tur::bilgi2), QStringList(s("Fiyat/İskonto Bilgileri Kaydedildi")));
        QCOMPARE(p.kart(p.b, "FIYAT2"), 21.0);
        QCOMPARE(p.kart(p.c.scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='C003'")).toLongLong(), "FIYAT2"), 6.5);
        QVERIFY(!w.degisiklikVarmi());

        // A failed save: the error, no success message, the row still changed.
        DialogSeam::instance().clear();
        w.ozelKodSuzgeci(1, QString());
        w.cariAta(1, p.alfa);
        eklemeHatasiZorla(p.c, QStringLiteral("fiyat"), QStringLiteral("NEW.STOKID=%1").arg(p.b));
        QVERIFY(p.yaz(1, Tfiyatlistefrm::Cari1, QStringLiteral("4")));
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(!w.kaydet());
        QCOMPARE(goruldu(scm::tur::bilgi2), QStringList());
        QCOMPARE(goruldu(scm::tur::hata).size(), 1);
        QVERIFY(w.degisiklikVarmi());
        QVERIFY(p.yaz(1, Tfiyatlistefrm::Cari1, QString()));

        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QCOMPARE(goruldu(scm::tur::bilgi), QStringList(s("Fiyat/İskonto Bilgileri Değiştirilen Ürün Yok")));
        QTRY_VERIFY(!p.w);
    }

    // F5 and "Kaydet [F5]" pressed while a cell is still being typed in: the typed price is the
    // clerk's last change, so the save writes it rather than saying nothing was changed.
    void savesTheCellBeingTyped()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The open cell editor; a closed one lingers hidden until it is deleted.
        const auto duzenleyici = [&w]() -> QLineEdit* {
            for (QLineEdit* e : w.cgrid->findChildren<QLineEdit*>())
                if (e->isVisible())
                    return e;
            return nullptr;
        };
        const auto yazarken = [&](int satir, const QString& metin) {
            grid::GridModel* m = w.model();
            const QModelIndex i = m->index(m->viewRow(satir), m->modelColumnOf(13)); // FIYAT2
            w.cgrid->setFocus();
            w.cgrid->setCurrentIndex(i);
            w.cgrid->edit(i);
            QLineEdit* e = duzenleyici();
            QVERIFY(e);
            e->selectAll();
            QTest::keyClicks(e, metin);
        };
        yazarken(1, QStringLiteral("1.234,5"));
        cevap(scm::tur::onay, scm::kOnayEvet);
        QTest::keyClick(duzenleyici(), Qt::Key_F5);
        QCOMPARE(goruldu(scm::tur::bilgi2), QStringList(s("Fiyat/İskonto Bilgileri Kaydedildi")));
        QCOMPARE(p.kart(p.b, "FIYAT2"), 1234.5);
        QVERIFY(p.w && !w.degisiklikVarmi());

        // A wrong entry still in the cell: the refusal alone, the window open, nothing written.
        DialogSeam::instance().clear();
        yazarken(0, QStringLiteral("12,5x"));
        QTest::keyClick(duzenleyici(), Qt::Key_F5);
        QCOMPARE(goruldu(scm::tur::hata), QStringList(s("\"12,5x\" geçerli bir sayı değil")));
        QCOMPARE(goruldu(scm::tur::bilgi), QStringList());
        QVERIFY(p.w && w.isVisible());
        QCOMPARE(p.kart(p.a, "FIYAT2"), 0.0);
    }

    // The close box or F4 pressed while a price is still being typed: the typed price is an
    // unsaved change, so the close asks; "No" keeps the window with the price, "Yes" drops it. A
    // wrong entry is refused and keeps the window open.
    void closeAsksForTheCellBeingTyped()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        grid::GridModel* m = w.model();
        QLineEdit* e = testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(1), m->modelColumnOf(13)), // FIYAT2
                                                 QStringLiteral("1.234,5"));
        QVERIFY(e);
        cevap(scm::tur::onay, scm::kOnayHayir);
        QTest::keyClick(e, Qt::Key_F4);
        QCOMPARE(goruldu(scm::tur::onay),
                 QStringList(s("Bazı Ürünlerdeki Fiyat/İskonto Değişimleri Kaydedilmedi. Yine de Çıkılsın mı?")));
        QVERIFY(p.w && w.isVisible());
        QCOMPARE(w.izgara().deger(1, QStringLiteral("FIYAT2")).toDouble(), 1234.5);
        // A wrong entry still in the cell: the refusal alone, and the window stays.
        DialogSeam::instance().clear();
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(0), m->modelColumnOf(13)), QStringLiteral("12,5x")));
        QVERIFY(!w.close());
        QCOMPARE(goruldu(scm::tur::hata), QStringList(s("\"12,5x\" geçerli bir sayı değil")));
        QCOMPARE(goruldu(scm::tur::onay), QStringList());
        QVERIFY(p.w && w.isVisible());
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(0), m->modelColumnOf(13)), QStringLiteral("7")));
        QVERIFY(w.close());
        QCOMPARE(p.kart(p.b, "FIYAT2"), 0.0);
    }

    // A wrong price refused in a real box: once the clerk closes it, the keys typed next go to
    // the grid's cell without a click, and the corrected price is saved and stored.
    void keysReachTheGridAfterARefusal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        grid::GridModel* m = w.model();
        const QModelIndex i = m->index(m->viewRow(0), m->modelColumnOf(13)); // FIYAT2
        w.cgrid->setFocus();
        w.cgrid->setCurrentIndex(i);
        DialogSeam::instance().setScripted(false);
        const auto seamGeri = qScopeGuard([] { DialogSeam::instance().setScripted(true); });
        // The clerk reads the box and closes it with Enter.
        bool kutuGoruldu = false;
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, &w, [&kutuGoruldu, &kapatici] {
            if (QWidget* kutu = QApplication::activeModalWidget()) {
                kutuGoruldu = true;
                kapatici.stop();
                QTest::keyClick(kutu, Qt::Key_Return);
            }
        });
        kapatici.start(50);
        klavyedenYaz(QStringLiteral("12,5x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(kutuGoruldu);
        QTest::qWait(100);
        DialogSeam::instance().setScripted(true);
        // The keys go where the keyboard is, as a person's do.
        const auto tus = [&w](const QString& metin, Qt::Key son) {
            QWidget* hedef = QApplication::focusWidget();
            const QString nerede = hedef ? QLatin1String(hedef->metaObject()->className()) + u' '
                                               + hedef->property("text").toString()
                                         : QStringLiteral("no focus");
            QVERIFY2(hedef && (hedef == w.cgrid || w.cgrid->isAncestorOf(hedef)), qPrintable(nerede));
            klavyedenYaz(metin);
            QTest::keyClick(QApplication::focusWidget(), son);
        };
        tus({}, Qt::Key_Escape);
        QVERIFY(!QTest::currentTestFailed());
        tus(QStringLiteral("12,5"), Qt::Key_Return);
        QVERIFY(!QTest::currentTestFailed());
        QTRY_VERIFY2(i.data().toString().startsWith(QStringLiteral("12,5")), qPrintable(i.data().toString()));
        cevap(scm::tur::onay, scm::kOnayEvet);
        QTest::keyClick(w.cgrid, Qt::Key_F5);
        QCOMPARE(p.kart(p.a, "FIYAT2"), 12.5);
    }

    // A card discount outside 0 to 100 is refused with its reason and the value before stands (a
    // mistyped "1.234,50" % was saved into the card and taken by the invoice lines of that stock,
    // which turned negative); the bounds themselves are taken and saved through "Kaydet [F5]".
    void cardDiscountBounds()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        struct Durum {
            int kolon;
            const char* yazilan;
            bool alinir;
        };
        // İsk.1, İsk.2, İsk.3 of the first row (card A001).
        const Durum durumlar[] = {{3, "1.234,50", false}, {5, "100,01", false}, {7, "-5", false},
                                  {3, "100", true},       {5, "12,5", true},    {7, "0", true}};
        for (const Durum& d : durumlar) {
            DialogSeam::instance().clear();
            QCOMPARE(p.yaz(0, d.kolon, s(d.yazilan)), d.alinir);
            QCOMPARE(goruldu(scm::tur::hata),
                     d.alinir ? QStringList() : QStringList(s("İskonto oranı 0 ile 100 arasında olmalıdır")));
        }
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(p.kart(p.a, "ISKONTO1"), 100.0);
        QCOMPARE(p.kart(p.a, "ISKONTO2"), 12.5);
        QCOMPARE(p.kart(p.a, "ISKONTO3"), 0.0);
    }

    // A price below 0 typed into a card price or an account's special price is refused with its
    // reason and the value before stands: stored, a sales line of the stock (by the account's
    // criterion or its special price) took the negative price. 0 is a price and is taken.
    void negativePricesRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.cariAta(1, p.alfa);
        struct Durum {
            int kolon;
            const char* yazilan;
            bool alinir;
        };
        // Alış Fiyatı, Fiyat1, Per.Fiyat and account 1 of the first row (card A001).
        const Durum durumlar[] = {{9, "-5", false},  {11, "-0,01", false}, {21, "-1.234,50", false},
                                  {Tfiyatlistefrm::Cari1, "-5", false},
                                  {9, "0", true},    {11, "12,5", true},   {21, "0", true},
                                  {Tfiyatlistefrm::Cari1, "0", true}};
        for (const Durum& d : durumlar) {
            DialogSeam::instance().clear();
            QCOMPARE(p.yaz(0, d.kolon, s(d.yazilan)), d.alinir);
            QCOMPARE(goruldu(scm::tur::hata),
                     d.alinir ? QStringList() : QStringList(u'"' + s(d.yazilan) + s("\": fiyat eksi olamaz")));
        }
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(p.kart(p.a, "FIYATALIS"), 0.0);
        QCOMPARE(p.kart(p.a, "FIYAT1"), 12.5);
        QCOMPARE(p.kart(p.a, "FIYATPERAKENDE"), 0.0);
        QCOMPARE(cariSatirlari(p.c, p.alfa), QStringList(QStringLiteral("%1:1/0").arg(p.a)));
    }

    // The largest prices a clerk types show whole in their columns (a right-aligned price cut at
    // its end reads as another amount) and are stored as typed through "Kaydet [F5]".
    void bigPricesShowWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        struct Durum {
            int kolon;
            const char* yazilan;
            double saklanan;
        };
        // Alış Fiyatı, Fiyat1, Fiyat2, Per.Fiyat.
        const Durum durumlar[] = {{9, "12.345.678,9000", 12345678.9},
                                  {11, "12.345.678,90", 12345678.9},
                                  {13, "12345678,1234", 12345678.1234},
                                  {21, "99.999.999,9999", 99999999.9999}};
        grid::GridModel* m = w.model();
        const int kenar = 2 * (w.cgrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w.cgrid) + 1);
        for (const Durum& d : durumlar) {
            QVERIFY(p.yaz(0, d.kolon, s(d.yazilan)));
            const QModelIndex i = m->index(m->viewRow(0), m->modelColumnOf(d.kolon));
            const QString gorunen = i.data().toString();
            QVERIFY2(w.cgrid->fontMetrics().horizontalAdvance(gorunen) + kenar <= w.cgrid->columnWidth(i.column()),
                     qPrintable(gorunen + QStringLiteral(" in %1 px").arg(w.cgrid->columnWidth(i.column()))));
        }
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(w.grab().save(klasor + QStringLiteral("/fiyatlistefrm_buyuk_fiyatlar.png")));
        cevap(scm::tur::onay, scm::kOnayEvet);
        QTest::keyClick(w.cgrid, Qt::Key_F5);
        for (const Durum& d : durumlar)
            QCOMPARE(p.kart(p.a, qPrintable(m->columns().at(d.kolon).field)), d.saklanan);
    }

    // Copy "Bu Kart" and write-all on the listed rows, with their refusals.
    void copiesAndWritesAll()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        w.cgrid->setCurrentIndex({});
        w.kopyala(0);
        QCOMPARE(goruldu(scm::tur::hata), QStringList(s("Giriş Seçilmedi ya da Liste Boş")));
        w.cgrid->setCurrentSourceRow(1);
        cevap("fiyatkopyala", 1, QVariantMap{{QStringLiteral("liste1"), 0}, {QStringLiteral("liste2"), 6},
                                             {QStringLiteral("yuzdeoran"), QStringLiteral("110")}, {QStringLiteral("ondalik"), 0}});
        w.kopyala(0);
        QCOMPARE(goruldu(scm::tur::hata2), QStringList(s("Seçili Üründe Fiyat Kopyalama Tamamlandı")));
        QCOMPARE(w.izgara().deger(1, QStringLiteral("FIYATALIS")).toDouble(), 11.01);

        DialogSeam::instance().clear();
        for (int k : {0, 2, 10, int(Tfiyatlistefrm::Cari1)}) {
            w.setMevcutKolon(k);
            w.degeriTumSatirlaraYaz();
        }
        QCOMPARE(goruldu(scm::tur::hata), QStringList(4, s("Önce bir değere tıklayın")));
        DialogSeam::instance().clear();
        w.ozelKodSuzgeci(1, s("ÇAY"));
        w.cgrid->setCurrentSourceRow(0);
        w.setMevcutKolon(11); // FIYAT1
        cevap(scm::tur::onay, scm::kOnayEvet);
        w.degeriTumSatirlaraYaz();
        QCOMPARE(goruldu(scm::tur::onay), QStringList(s("10 değeri listelenen tüm stok kartlarının Fiyat 1 alanına kopyalanacak. Onaylıyor musunuz?")));
        QCOMPARE(w.izgara().deger(2, QStringLiteral("FIYAT1")).toDouble(), 10.0);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("FIYAT1")).toDouble(), 10.005);

        // "Tüm Kartlar" on the listed rows only: FIYAT1 at 50 % into FIYAT5.
        DialogSeam::instance().clear();
        cevap("fiyatkopyala", 1, QVariantMap{{QStringLiteral("liste1"), 0}, {QStringLiteral("liste2"), 4},
                                             {QStringLiteral("yuzdeoran"), QStringLiteral("50")}});
        cevap(scm::tur::onay, scm::kOnayEvet);
        w.kopyala(2);
        QCOMPARE(goruldu(scm::tur::onay), QStringList(s("Listelenen tüm kartlarda toplu olarak fiyat güncellenecek, onaylıyor musunuz?")));
        QCOMPARE(goruldu(scm::tur::bilgi2), QStringList(s("Listelenen tüm kartlarda fiyat güncellemesi yapıldı")));
        QCOMPARE(w.izgara().deger(0, QStringLiteral("FIYAT5")).toDouble(), 5.0);
        QCOMPARE(w.izgara().deger(2, QStringLiteral("FIYAT5")).toDouble(), 5.0);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("FIYAT5")).toDouble(), 0.0);

        // "Bu Kart" with a price still being typed: the copy takes the typed price, and the
        // cell's editor does not write over the copied one afterwards. A wrong entry stops it.
        w.ozelKodSuzgeci(1, QString());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        grid::GridModel* m = w.model();
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(1), m->modelColumnOf(11)), QStringLiteral("8,5")));
        DialogSeam::instance().clear();
        cevap("fiyatkopyala", 1, QVariantMap{{QStringLiteral("liste1"), 0}, {QStringLiteral("liste2"), 6},
                                             {QStringLiteral("yuzdeoran"), QStringLiteral("100")}});
        w.kopyala(0);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("FIYATALIS")).toDouble(), 8.5);
        QCOMPARE(w.izgara().deger(1, QStringLiteral("FIYAT1")).toDouble(), 8.5);
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(1), m->modelColumnOf(11)), QStringLiteral("8,5x")));
        DialogSeam::instance().clear();
        w.kopyala(0);
        QCOMPARE(goruldu(scm::tur::hata), QStringList(s("\"8,5x\" geçerli bir sayı değil")));
        QCOMPARE(goruldu("fiyatkopyala"), QStringList());

        // Find: the clerk's lower-case text; the menu's find items carry it.
        w.ozelKodSuzgeci(1, QString());
        w.popupHazirla();
        QVERIFY(!w.sonrakiniBulMenu->isVisible());
        cevap(scm::tur::metin, scm::kKabul, QStringLiteral("c003"));
        w.ara();
        QCOMPARE(w.cgrid->currentSourceRow(), 2);
        w.popupHazirla();
        QCOMPARE(w.sonrakiniBulMenu->text(), s("Sonrakini Bul <c003> [F3]"));
        QCOMPARE(w.oncekiniBulMenu->text(), s("Öncekini Bul <c003> [Shift+F3]"));
    }

    // "Excel'e Gönder" after typed prices were saved and the window opened anew: the prices are
    // numbers in the sheet, also those of a thousand or more ("1.234,50" went out as a text).
    void exportsSavedPricesAsNumbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        QVERIFY(p.yaz(0, 13, QStringLiteral("12.345.678,9"))); // FIYAT2 of A001
        QVERIFY(p.yaz(1, 13, QStringLiteral("1.234,5")));      // FIYAT2 of B002
        cevap(scm::tur::onay, scm::kOnayEvet);
        QVERIFY(p.w->kaydet());
        QCOMPARE(p.kart(p.b, "FIYAT2"), 1234.5);
        Tfiyatlistefrm yeni(p.c);
        yeni.stokFiyatlariAc();
        DialogSeam::instance().clear();
        yeni.excelegonder();
        const ui::ShownDialog kayit = DialogSeam::instance().last();
        QCOMPARE(kayit.kind, QStringLiteral("excel"));
        const auto sil = qScopeGuard([&] { QFile::remove(kayit.text); });
        VELT_REQUIRE_XLSX_READER();
        const QJsonObject sayfa = testsupport::readXlsxBack(kayit.text);
        const QMap<int, QJsonObject> kodlar = testsupport::xlsxColumn(sayfa, p.baslik(0));
        const QMap<int, QJsonObject> fiyatlar = testsupport::xlsxColumn(sayfa, p.baslik(13));
        const std::pair<const char*, double> beklenen[] = {{"A001", 12345678.9}, {"B002", 1234.5}};
        for (const auto& [kod, fiyat] : beklenen) {
            int bulunan = -1;
            for (auto i = kodlar.cbegin(); i != kodlar.cend(); ++i)
                if (i->value("v").toString() == QLatin1String(kod))
                    bulunan = i.key();
            QVERIFY2(bulunan > 0, kod);
            QVERIFY2(testsupport::isXlsxNumber(fiyatlar.value(bulunan)), kod);
            QCOMPARE(fiyatlar.value(bulunan).value("v").toDouble(), fiyat);
        }
    }

    // The sheet fill's three choices and messages; the column chooser's items and answers.
    void fillsAndChoosesColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Pencere p(tdb->connection(), tdb->connectionText());
        Tfiyatlistefrm& w = *p.w;
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("f.csv"));
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("A001;1,5\nB002;2\nC003;3 TL\nX;4\n");
        f.close();
        // A price still being typed (FIYAT2 of A001) is posted before the fill, which kept it
        // from reaching the card: the grid's refresh after the fill closed its editor unposted.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        grid::GridModel* m = w.model();
        QVERIFY(testsupport::typeIntoCell(w.cgrid, m->index(m->viewRow(0), m->modelColumnOf(13)), QStringLiteral("9")));
        const std::pair<int, const char*> durumlar[] = {
            {3, "3 Stok Kartında Fiyat Güncellemesi Yapıldı\n\n4 satırdan 1 satır alınmadı:\nSatır 4: X kodu bulunamadı"},
            {0, "Hiçbir Stok Kartında Fiyat Güncellemesi Yapılmadı\n\n2 satırdan 2 satır alınmadı:\n"
                "Satır 1: Stok Kodu kodu bulunamadı\nSatır 2: A001 için 'abc' sayı olarak okunamadı"}};
        for (const auto& [sayi, mesaj] : durumlar) {
            DialogSeam::instance().clear();
            if (sayi == 0) {
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("Stok Kodu;Fiyat\nA001;abc\n");
                f.close();
            }
            cevap(scm::tur::teklisecim, scm::kKabul, {}, {2});
            cevap("dosyaac", scm::kKabul, dosya);
            cevap(scm::tur::teklisecim, scm::kKabul, {}, {0});
            w.exceldenDoldur();
            QCOMPARE(goruldu(sayi ? scm::tur::bilgi : scm::tur::hata), QStringList(s(mesaj)));
        }
        QCOMPARE(w.izgara().deger(2, QStringLiteral("FIYAT3")).toDouble(), 3.0);
        grid::postEdit(*w.cgrid);
        QCOMPARE(w.izgara().deger(0, QStringLiteral("FIYAT2")).toDouble(), 9.0);
        QCOMPARE(w.izgara().deger(0, QStringLiteral("FIYAT3")).toDouble(), 1.5);
        QCOMPARE(p.kart(p.a, "FIYAT3"), 0.0);

        DialogSeam::instance().clear();
        cevap(scm::tur::coklusecim, scm::kRed);
        w.alanAcKapat();
        const QList<ui::ShownDialog> d = DialogSeam::instance().shown();
        QCOMPARE(d.value(0).text.split(u'\n').size(), 27);
        QVERIFY(w.model()->columns().at(3).visible);
        cevap(scm::tur::coklusecim, scm::kKabul, QStringLiteral("011111111111100000000000001"));
        w.alanAcKapat();
        QVERIFY(!w.model()->columns().at(3).visible);
        QVERIFY(w.model()->columns().at(2).visible);
        QVERIFY(w.model()->columns().at(Tfiyatlistefrm::OzelKod1 + 2).visible);
    }
};

QTEST_MAIN(TestFiyatlistefrm)
#include "test_fiyatlistefrm.moc"
