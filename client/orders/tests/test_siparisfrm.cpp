// The order window offscreen on the run's engine, answered through the dialog seam and the
// pickers' scripted answers: openers and captions; the account lists by kind, F7 and the
// questions of an account change; prices of sales and purchase lines and F3; packages and
// barcodes; the grid's move back and delete; the approval right and the payment days;
// navigation by kind; the totals panel with a 20 % line; and the screenshot.
#include "orders/register_openers.h"
#include "orders/siparisfrm.h"

#include "pencere_testi.h"
#include "siparis_ornekleri.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "form_openers.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using orders::Tsiparisfrm;
using ui::DialogSeam;

using namespace siparistest;

class TestSiparisfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The openers make a new window per call; captions by kind and account; a missing order
    // opens nothing; a new order shows only the account field.
    void openersAndCaptions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        orders::registerOpeners(o.f.c.table());
        QPointer<QWidget> a = o.f.c.table().siparis.yeniSiparisAc(1, false);
        QPointer<QWidget> b = o.f.c.table().siparis.yeniSiparisAc(2, false);
        QVERIFY(a && b && a != b);
        auto* alis = qobject_cast<Tsiparisfrm*>(a.data());
        QCOMPARE(alis->windowTitle(), s("Yeni Mal Alış Sipariş Fişi"));
        QCOMPARE(b->windowTitle(), s("Yeni Satış Sipariş Fişi"));
        QVERIFY(alis->minimumWidth() >= 979 && alis->minimumHeight() >= 715);
        QVERIFY(!alis->siparisGrubu->isVisible() && !alis->kalemAlani->isVisible() && alis->a1->isVisible());
        // Before an account: no approval caption without its combo, the totals rows close together.
        QVERIFY(pencere::ekranGoruntusu(*alis, "siparisfrm_bos"));
        QVERIFY(!alis->onayEtiketi->isVisible() && !alis->onayCombo->isVisible());
        const auto ust = [alis](const char* ad) { return alis->toplamEtiketleri.value(s(ad))->mapTo(alis, QPoint()).y(); };
        QVERIFY(ust("Kalem İskonto 1") - ust("Mal Toplamı") < 30);
        alis->cariYukle(o.tedarikci, true);
        QCOMPARE(alis->windowTitle(), s("Doğu Çay A.Ş. [Yeni Mal Alış Sipariş Fişi]"));
        QVERIFY(alis->siparisGrubu->isVisible() && alis->kalemAlani->isVisible());
        QCOMPARE(alis->faturaAdresEdit->text(), s("Atatürk Cad. 5"));
        const qint64 id = o.siparis(2, o.musteri);
        QPointer<QWidget> c = o.f.c.table().siparis.siparisAc(id, true, {});
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), s("Çınar Gıda [Satış Sipariş Fişi]"));
        QVERIFY(!o.f.c.table().siparis.siparisAc(id + 100, false, {}));
        QVERIFY(gorulen().contains(s("hata:Evrak bulunamadı")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QPointer<QWidget> w : {a, b, c})
            delete w.data();
    }

    // A purchase order lists suppliers, a sales order customers; F7 presets the card's kind.
    void accountLists()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        openertest::Recorder r;
        o.f.c.table().caritanim.yeniKartModalAc = r.entry<int>(QStringLiteral("caritanim.yeniKartModalAc"), int(o.tedarikci2));
        for (auto [tur, ilk] : {std::pair{1, o.tedarikci}, std::pair{2, o.musteri}}) {
            std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->yeniSiparisAc(tur, false);
            secim(0);
            QVERIFY(w->cariSec(true));
            QCOMPARE(w->cariId(), ilk);
            secim(1);
            w->cariSec(true);
            // The second row of the list is the other account of the same side.
            QCOMPARE(w->cariId(), tur == 1 ? o.tedarikci2 : o.ozelMusteri);
            QVERIFY(w->yeniCariKarti());
        }
        QCOMPARE(r.calls, (QStringList{"caritanim.yeniKartModalAc 0", "caritanim.yeniKartModalAc 1"}));
    }

    // A stored order shows its stored values and asks nothing; another account with lines asks
    // the VAT and discount questions.
    void accountQuestions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QVERIFY(o.db().exec(QStringLiteral("UPDATE chtanim SET KDVDAHIL=1,ISKONTO1=5 WHERE ID=?"), {o.ozelMusteri}));
        const qint64 id = o.siparis(2, o.ozelMusteri, {{QStringLiteral("KDVDAHIL"), 0}, {QStringLiteral("ISKONTO1ORAN"), 2},
                                                      {QStringLiteral("CH_ADRES"), s("Depo adresi")}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(w->kdvDahilCombo->currentIndex(), 0);
        QCOMPARE(core::sayiAlaniDegeri(w->iskonto1Edit), 2.0);
        QCOMPARE(w->faturaAdresEdit->text(), s("Depo adresi"));
        QVERIFY(!w->degisiklikVar());
        // Another account while lines exist: both questions; yes to VAT, no to discounts.
        onay(true);
        onay(false);
        QVERIFY(o.db().exec(QStringLiteral("UPDATE chtanim SET KDVDAHIL=1,ISKONTO1=7 WHERE ID=?"), {o.musteri}));
        w->cariYukle(o.musteri, true);
        QCOMPARE(gorulen(), (QStringList{s("onay:Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Dahil olarak ayarlanmış. Bu evrak KDV "
                                           "Dahil olarak değiştirilsin mi?"),
                                         s("onay:Seçtiğiniz cari hesabın iskonto değerleri önceden belirtilen iskonto değerlerinden "
                                           "farklı. Cari iskonto değerleri uygulansın mı?")}));
        QCOMPARE(w->kdvDahilCombo->currentIndex(), 1);
        QCOMPARE(core::sayiAlaniDegeri(w->iskonto1Edit), 2.0);
        // Without lines the account's values come silently.
        std::unique_ptr<Tsiparisfrm> bos(o.yeni(2, o.musteri));
        QCOMPARE(bos->kdvDahilCombo->currentIndex(), 1);
        QCOMPARE(core::sayiAlaniDegeri(bos->iskonto1Edit), 7.0);
    }

    // The line prices: special price, the sales list, the purchase list, the purchase price.
    void prices_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("fiyat");
        QTest::newRow("special price") << 2 << "M2" << "8,5";
        QTest::newRow("sales list") << 2 << "M1" << "7,25";
        QTest::newRow("purchase list") << 1 << "T1" << "6,5";
        QTest::newRow("purchase price") << 1 << "T2" << "5";
    }
    void prices()
    {
        QFETCH(int, tur);
        QFETCH(QString, cari);
        QFETCH(QString, fiyat);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.db().scalar(QStringLiteral("SELECT ID FROM chtanim WHERE CHKOD=?"), {cari}).toLongLong();
        std::unique_ptr<Tsiparisfrm> w(o.yeni(tur, id));
        w->stokGetir(o.cay);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), core::sayiCoz(fiyat).value());
        QCOMPARE(core::sayiAlaniDegeri(w->stok.kdv), 8.0);
        QCOMPARE(w->stok.birimListe->count(), 2);
        // The box of 12 at 12 times the base price.
        w->stok.birimListe->setCurrentIndex(1);
        w->birimDegisti();
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), core::sayiCoz(fiyat).value() * 12);
    }

    // F3 "Tanımlı Fiyat Listeleri": the chosen card price goes to "Fiyat" and the focus to
    // "Tutar"; a cancel changes nothing.
    void priceChoice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->stokGetir(o.cay);
        w->stok.fiyat->setFocus();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("e1"), QStringLiteral("11,5")}}, {},
                                           QLatin1String(core::yerel::secim));
        QVERIFY(w->fiyatSec(true));
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 11.5);
        QCOMPARE(w->focusWidget(), w->stok.tutar);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::secim));
        QVERIFY(!w->fiyatSec(true));
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 11.5);
    }

    // The package dialog cancelled adds nothing and clears the package unit; barcode mode adds
    // the barcode's quantity and one package per scan into one line; bad and unknown codes.
    void packagesAndBarcodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        int ses = 0;
        o.f.c.context->hataSesi = [&ses] { ++ses; };
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::ikincibirim));
        QVERIFY(!stokSatiri(w.get(), o.paketli, QStringLiteral("3"), QStringLiteral("30")));
        QCOMPARE(w->satirlar().rx().recordCount(), 0);
        QVERIFY(w->giris().ambalajBirim.isEmpty());
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("birimcombo"), 1}, {QStringLiteral("miktaredit"), QStringLiteral("2")}},
                                           {}, QLatin1String(core::yerel::ikincibirim));
        QVERIFY(stokSatiri(w.get(), o.paketli, QStringLiteral("3"), QStringLiteral("30")));
        w->satirlar().rx().moveTo(0);
        QCOMPARE(w->satirlar().rx().text(QStringLiteral("BIRIMAMBALAJ")), QStringLiteral("KASA"));
        QCOMPARE(w->satirlar().rx().number(QStringLiteral("MIKTARAMBALAJ")), 2.0);
        QVERIFY(w->kalemGrid()->isColumnHidden(w->kalemModeli()->modelColumnOf(11)) == false);
        w->satirlar().rx().clear();
        w->barkodModuDegistir();
        QVERIFY(w->barkodModu());
        DialogSeam::instance().clear();
        for (int i = 0; i < 3; ++i)
            w->barkodOku(QStringLiteral("8690001"));
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        w->satirlar().rx().moveTo(0);
        QCOMPARE(w->satirlar().rx().number(QStringLiteral("MIKTAR2")), 6.0);
        QCOMPARE(w->satirlar().rx().number(QStringLiteral("MIKTARAMBALAJ")), 3.0);
        QCOMPARE(w->satirlar().rx().text(QStringLiteral("BIRIMAMBALAJ")), QStringLiteral("PAKET"));
        QCOMPARE(gorulen(), QStringList{}); // merged without a question
        w->barkodOku(QStringLiteral("AB"));
        QCOMPARE(ses, 0);
        w->barkodOku(QStringLiteral("999999"));
        QCOMPARE(gorulen(), (QStringList{s("hata2:Barkod Hatalı!"), s("hata2:Barkod Bulunamadı!")}));
        QCOMPARE(ses, 1);
        w->barkodModuDegistir();
        QVERIFY(!w->barkodModu());
    }

    // Move back: an empty table refuses; a stock line restores unit, package, prices and
    // description and leaves the table; delete asks.
    void gridActions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(!w->kalemiDuzeltmeyeTasi());
        QCOMPARE(gorulen(), QStringList{s("hata2:Giriş Seçilmedi ya da Liste Boş")});
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("90"), 1));
        QVERIFY(w->kalemiDuzeltmeyeTasi());
        QCOMPARE(w->satirlar().rx().recordCount(), 0);
        QCOMPARE(w->stok.kod->text(), QStringLiteral("CAY"));
        QCOMPARE(w->stok.birimListe->currentText(), QStringLiteral("KOLI"));
        QCOMPARE(core::sayiAlaniDegeri(w->stok.miktar), 2.0);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 90.0);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.tutar), 180.0);
        QCOMPARE(w->focusWidget(), w->stok.tutar);
        QVERIFY(w->kalemOnayla(false));
        DialogSeam::instance().clear();
        onay(false);
        QVERIFY(!w->satiriSil());
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        onay(true);
        QVERIFY(w->satiriSil());
        QCOMPARE(w->satirlar().rx().recordCount(), 0);
        QCOMPARE(gorulen(), (QStringList{s("onay:Evrak kalemi silinecek. Emin misiniz?"), s("onay:Evrak kalemi silinecek. Emin misiniz?")}));
    }

    // "Onaylandı" without the right goes back to the value at opening; with it the conversion
    // buttons show. "Senet" shows the days, "Nakit" hides them.
    void approvalAndPayment()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 1}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        o.f.c.levels('5', QStringLiteral("YETKISIPARISONAYLAMA"), '1');
        w->onayCombo->setCurrentIndex(0);
        w->onayDegisti();
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        QCOMPARE(w->onayCombo->currentIndex(), 1); // the value at opening, not the previous choice
        QCOMPARE(gorulen().last(), s("hata:Sipariş Onay Durumunu Değiştirme Yetkiniz Yok"));
        QVERIFY(w->faturaButon->isHidden());
        o.f.c.levels('5');
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        QCOMPARE(w->onayCombo->currentIndex(), 2);
        QVERIFY(!w->faturaButon->isHidden() && !w->irsaliyeButon->isHidden());
        w->odemeCombo->setCurrentIndex(4);
        QVERIFY(!w->gunEdit->isHidden());
        w->odemeCombo->setCurrentIndex(1);
        QVERIFY(w->gunEdit->isHidden());
    }

    // Previous from a new order opens the newest of the kind; beyond the first the message;
    // an empty table "Evrak bulunamadı"; unsaved lines ask first.
    void navigation()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(1, o.tedarikci));
        // Choosing the account computed the totals, so the question comes first here too.
        const QString soru = s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
        onay(true);
        QVERIFY(!w->adim(false));
        QCOMPARE(gorulen(), (QStringList{soru, s("bilgi2:Evrak bulunamadı")}));
        const qint64 a = o.siparis(1, o.tedarikci), satis = o.siparis(2, o.musteri), b = o.siparis(1, o.tedarikci2);
        QVERIFY(satis > a);
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("5")));
        DialogSeam::instance().clear();
        onay(false);
        QVERIFY(!w->adim(false));
        QCOMPARE(gorulen(), QStringList{soru});
        onay(true);
        QVERIFY(w->adim(false));
        QCOMPARE(w->evrakId(), b);
        QVERIFY(!w->degisiklikVar());
        QVERIFY(w->adim(false));
        QCOMPARE(w->evrakId(), a); // the sales order between is skipped
        DialogSeam::instance().clear();
        QVERIFY(!w->adim(false));
        QCOMPARE(gorulen().last(), s("bilgi2:Bu geriye doğru son evrak"));
        QVERIFY(w->adim(true));
        QCOMPARE(w->evrakId(), b);
        QVERIFY(!w->adim(true));
        QCOMPARE(gorulen().last(), s("bilgi2:Bu ileriye doğru son evrak"));
        QCOMPARE(w->windowTitle(), s("Ege Tedarik [Mal Alış Sipariş Fişi]"));
    }

    // The totals panel: 10 × 100 with 10 % and 5 % at 18 %, then a 20 % income line in its row.
    void totalsPanel()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->iskonto1Edit->setText(QStringLiteral("5"));
        w->stokGetir(o.cay);
        w->stok.kdv->setText(QStringLiteral("18"));
        w->stok.ki[0]->setText(QStringLiteral("10"));
        w->stok.miktar->setText(QStringLiteral("10"));
        w->stok.fiyat->setText(QStringLiteral("100,00"));
        QVERIFY(w->kalemOnayla(false));
        QCOMPARE(etiket(w.get(), "Matrah"), QStringLiteral("855,00"));
        QCOMPARE(etiket(w.get(), "KDV Toplam"), QStringLiteral("153,90"));
        QCOMPARE(etiket(w.get(), "Genel Toplam"), QStringLiteral("1.008,90"));
        QCOMPARE(etiket(w.get(), "İsk. Toplamı"), QStringLiteral("145,00"));
        w->kdvDahilCombo->setCurrentIndex(1);
        w->toplamHesapla();
        QCOMPARE(etiket(w.get(), "Matrah"), QStringLiteral("724,58"));
        QCOMPARE(etiket(w.get(), "Genel Toplam"), QStringLiteral("855,00"));
        w->kdvDahilCombo->setCurrentIndex(0);
        w->iskonto1Edit->setText(QStringLiteral("0"));
        w->hizmetAta(o.nakliye);
        QVERIFY(w->hizmetAlaniMi());
        w->hizmet.fiyat->setText(QStringLiteral("100"));
        QVERIFY(w->hizmetKalemiOnayla());
        QVERIFY(!w->hizmetAlaniMi());
        QCOMPARE(etiket(w.get(), "Matrah"), QStringLiteral("1.000,00"));
        QCOMPARE(etiket(w.get(), "KDV Toplam"), QStringLiteral("182,00"));
        auto* oran = w->oranPaneli->findChild<QLabel*>(QStringLiteral("Matrah (%20)"));
        QVERIFY(oran);
        QCOMPARE(oran->text(), QStringLiteral("100,00"));
        QCOMPARE(w->oranPaneli->findChild<QLabel*>(QStringLiteral("KDV (%20)"))->text(), QStringLiteral("20,00"));
        QVERIFY(w->degisiklikVar());
    }

    // The grid's "Fiyat" and "Miktar" read as "Tutar" does, with the thousands dot, as typed or
    // as worked out from an amount: an amount's price keeps its four places, a quantity its own
    // decimals. The order saved through the window stores the quantity and the price as typed.
    void gridPriceColumnFormat_data()
    {
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("fiyat"); // typed price; empty: worked out from the amount
        QTest::addColumn<QString>("tutarGirilen");
        QTest::addColumn<QString>("miktarHucresi");
        QTest::addColumn<QString>("fiyatHucresi");
        QTest::addColumn<QString>("tutarHucresi");
        QTest::addColumn<double>("kayitliMiktar");
        QTest::addColumn<double>("kayitliFiyat");
        QTest::newRow("big price") << s("1") << s("9.999.999,5") << QString() << s("1") << s("9.999.999,50")
                                   << s("9.999.999,50") << 1.0 << 9999999.5;
        QTest::newRow("decimal comma") << s("12,5") << s("1.234,50") << QString() << s("12,5") << s("1.234,50")
                                       << s("15.431,25") << 12.5 << 1234.5;
        QTest::newRow("whole price") << s("3") << s("7") << QString() << s("3") << s("7,00") << s("21,00") << 3.0 << 7.0;
        QTest::newRow("price of an amount") << s("3") << QString() << s("37037036,70") << s("3") << s("12.345.678,90")
                                            << s("37.037.036,70") << 3.0 << 12345678.9;
        QTest::newRow("grouped quantity") << s("1.234,5") << s("2") << QString() << s("1.234,5") << s("2,00")
                                          << s("2.469,00") << 1234.5 << 2.0;
        QTest::newRow("big quantity") << s("12.345.678,125") << s("2") << QString() << s("12.345.678,125") << s("2,00")
                                      << s("24.691.356,25") << 12345678.125 << 2.0;
    }
    void gridPriceColumnFormat()
    {
        QFETCH(QString, miktar);
        QFETCH(QString, fiyat);
        QFETCH(QString, tutarGirilen);
        QFETCH(QString, miktarHucresi);
        QFETCH(QString, fiyatHucresi);
        QFETCH(QString, tutarHucresi);
        QFETCH(double, kayitliMiktar);
        QFETCH(double, kayitliFiyat);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->stokGetir(o.cay);
        const auto yaz = [](QLineEdit* e, const QString& metin) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, metin);
        };
        yaz(w->stok.miktar, miktar);
        if (!fiyat.isEmpty())
            yaz(w->stok.fiyat, fiyat);
        else
            yaz(w->stok.tutar, tutarGirilen);
        QVERIFY2(w->kalemOnayla(false), qPrintable(gorulen().join(u'|')));
        const auto hucre = [&](const QString& baslik) {
            grid::GridModel* m = w->kalemModeli();
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == baslik)
                    return m->data(m->index(0, c)).toString();
            return QString();
        };
        QCOMPARE(hucre(s("Miktar")), miktarHucresi);
        QVERIFY(w->kalemGrid()->columnWidth(w->kalemModeli()->modelColumnOf(8))
                >= grid::cellWidth(w->kalemGrid(), miktarHucresi));
        QCOMPARE(hucre(s("Fiyat")), fiyatHucresi);
        QCOMPARE(hucre(s("Tutar")), tutarHucresi);
        QVERIFY(w->siparisKaydet(false, false));
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT FATURAFIYAT2 FROM sipariskalem")).toDouble(), kayitliFiyat);
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT MIKTAR2 FROM sipariskalem")).toDouble(), kayitliMiktar);
    }

    // A rate's row rounds its half cent as the totals do: 12,5 × 1.234,50 and 3 × 210 less 5 %,
    // both at 10 %, carry 1.602,975 VAT; the row and "KDV Toplam" both show 1.602,98 and the
    // row's net and VAT add up to "Genel Toplam".
    void rateRowRoundsLikeTotals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 un = fiyattest::stokKarti(o.db(), QStringLiteral("UN"), {{QStringLiteral("KDVYUZDE"), 10}});
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        for (auto [stok, miktar, fiyat, iskonto] : {std::tuple{o.cay, "12,5", "1.234,50", "0"}, std::tuple{un, "3", "210", "5"}}) {
            w->stokGetir(stok);
            w->stok.kdv->setText(QStringLiteral("10"));
            w->stok.ki[0]->setText(QLatin1String(iskonto));
            w->stok.miktar->setText(QLatin1String(miktar));
            w->stok.fiyat->setText(QLatin1String(fiyat));
            QVERIFY(w->kalemOnayla(false));
        }
        const auto oran = [&w](const char* ad) { return w->oranPaneli->findChild<QLabel*>(QLatin1String(ad))->text(); };
        QCOMPARE(etiket(w.get(), "KDV Toplam"), QStringLiteral("1.602,98"));
        QCOMPARE(oran("KDV (%10)"), QStringLiteral("1.602,98"));
        QCOMPARE(oran("Matrah (%10)"), QStringLiteral("16.029,75"));
        QCOMPARE(etiket(w.get(), "Genel Toplam"), QStringLiteral("17.632,73"));
        QCOMPARE(etiket(w.get(), "Kalem İskonto 1"), QStringLiteral("31,50"));
    }

    // F2 in "Tutar" puts the line in a warehouse of its own and shows the line-warehouse button
    // and its list; a card that asks for an extra description takes it, a cancel adds nothing.
    void lineWarehouseAndDescription()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 sube = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("B")}, {QStringLiteral("DEPOISIM"), s("ŞUBE")},
                                                       {QStringLiteral("AKTIF"), 1}});
        const qint64 aciklamali = fiyattest::stokKarti(o.db(), QStringLiteral("KUTU"), {{QStringLiteral("EKTANIMEKACIKLAMA"), 1}});
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(w->depoKalemButon->isHidden());
        w->stokGetir(o.cay);
        w->stok.miktar->setText(QStringLiteral("3"));
        secim(1); // the schema's own warehouse first, then B
        QVERIFY(w->kalemOnayla(true));
        w->satirlar().rx().moveTo(0);
        QCOMPARE(w->satirlar().rx().integer(QStringLiteral("DEPOID")), sube);
        QVERIFY(!w->depoKalemButon->isHidden());
        DialogSeam::instance().clear();
        w->depoKalemleriGoster();
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("sec"));
        QCOMPARE(DialogSeam::instance().last().text, s("Evrak İçeriği"));
        // The extra description: cancelled, then given.
        w->stokGetir(aciklamali);
        w->stok.miktar->setText(QStringLiteral("1"));
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("metin"));
        QVERIFY(!w->kalemOnayla(false));
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        DialogSeam::instance().queueResult(scm::kKabul, s("kırmızı kutu"), {}, QStringLiteral("metin"));
        QVERIFY(w->kalemOnayla(false));
        w->satirlar().rx().moveTo(1);
        QCOMPARE(w->satirlar().rx().text(QStringLiteral("EKTANIMEKACIKLAMA")), s("kırmızı kutu"));
        QCOMPARE(DialogSeam::instance().last().text, s("Stok Hareketi İçin Ek Açıklama Belirtin"));
        QVERIFY(!w->kalemGrid()->isColumnHidden(w->kalemModeli()->modelColumnOf(13)));
    }

    // An extra description longer than its column (255) is refused with its limit and asked again
    // with the long text in the field, so nothing typed is lost; a cancel then adds nothing, a
    // text that fits is the one the save through the window stores.
    void longExtraDescriptionAskedAgain()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 aciklamali = fiyattest::stokKarti(o.db(), QStringLiteral("KUTU"), {{QStringLiteral("EKTANIMEKACIKLAMA"), 1}});
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        const QString uzun = s("kırmızı kutu, üstü çizgili ").repeated(12).left(300);
        const QString sigan = uzun.left(255);
        const QString soru = s("Stok Hareketi İçin Ek Açıklama Belirtin");
        const QString sinir = s("hata:Ek Açıklama en fazla 255 karakter olabilir; girilen metin 300 karakter. Lütfen kısaltın.");
        w->stokGetir(aciklamali);
        w->stok.miktar->setText(QStringLiteral("1"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, uzun, {}, QStringLiteral("metin"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QStringLiteral("hata"));
        // Accepted as it stands, the field still holds the long text: refused once more.
        DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QStringLiteral("metin"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QStringLiteral("hata"));
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("metin"));
        QVERIFY(!w->kalemOnayla(false));
        QCOMPARE(gorulen(), (QStringList{s("metin:") + soru, sinir, s("metin:") + soru, sinir, s("metin:") + soru}));
        QCOMPARE(w->satirlar().rx().recordCount(), 0);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, uzun, {}, QStringLiteral("metin"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QStringLiteral("hata"));
        DialogSeam::instance().queueResult(scm::kKabul, sigan, {}, QStringLiteral("metin"));
        QVERIFY(w->kalemOnayla(false));
        QCOMPARE(gorulen(), (QStringList{s("metin:") + soru, sinir, s("metin:") + soru}));
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT EKACIKLAMA FROM sipariskalem")).toString(), sigan);
    }

    // A clerk at the keyboard: "cay" and Enter finds the card, Enter walks the fields, the
    // quantity typed with a decimal comma, Enter in "Tutar" adds the line; a wrong number is
    // refused and the last valid one kept; F6 switches to the income area.
    void keyboard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        w->stok.kod->setFocus();
        QTest::keyClicks(w->stok.kod, QStringLiteral("cay"));
        QTest::keyClick(w->stok.kod, Qt::Key_Return);
        QCOMPARE(w->giris().stokId, o.cay);
        QCOMPARE(w->focusWidget(), w->stok.birimListe);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->stok.miktar);
        // What is typed into a field reached by Enter replaces the value shown there ("0,000").
        QTest::keyClicks(w->stok.miktar, QStringLiteral("12,5"));
        QTest::keyClick(w->stok.miktar, Qt::Key_Return);
        QCOMPARE(w->stok.miktar->text(), QStringLiteral("12,5"));
        QCOMPARE(w->focusWidget(), w->stok.fiyat);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.tutar), 90.63); // 12,5 × 7,25
        QTest::keyClick(w->stok.fiyat, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 7.83); // + 8 % VAT at 4 decimals
        QTest::keyClick(w->stok.fiyat, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 7.25);
        // Esc back to the quantity and Enter again: the price found is typed over as well.
        QTest::keyClick(w->stok.fiyat, Qt::Key_Escape);
        QCOMPARE(w->focusWidget(), w->stok.miktar);
        QTest::keyClick(w->stok.miktar, Qt::Key_Return);
        QTest::keyClicks(w->stok.fiyat, QStringLiteral("1.234,50"));
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 1234.5);
        QCOMPARE(core::sayiAlaniDegeri(w->stok.tutar), 15431.25); // 12,5 × 1.234,50
        QTest::keyClick(w->stok.fiyat, Qt::Key_Return);
        QCOMPARE(w->focusWidget(), w->stok.tutar);
        QTest::keyClick(w->stok.tutar, Qt::Key_Return);
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        w->satirlar().rx().moveTo(0);
        QCOMPARE(w->satirlar().rx().number(QStringLiteral("MIKTAR2")), 12.5);
        QCOMPARE(w->satirlar().rx().number(QStringLiteral("FIYAT2")), 1234.5);
        QCOMPARE(w->focusWidget(), w->stok.kod);
        // Typing an amount sets the price.
        w->stokGetir(o.cay);
        w->stok.miktar->setText(QStringLiteral("4"));
        w->stok.tutar->setFocus();
        w->stok.tutar->selectAll();
        QTest::keyClicks(w->stok.tutar, QStringLiteral("1.000,00"));
        QCOMPARE(core::sayiAlaniDegeri(w->stok.fiyat), 250.0);
        w->girisTemizle();
        w->stok.kod->setFocus();
        QTest::keyClick(w->stok.kod, Qt::Key_F6);
        QVERIFY(w->hizmetAlaniMi());
        QCOMPARE(w->focusWidget(), w->hizmet.kod);
        DialogSeam::instance().clear();
        QTest::keyClicks(w->hizmet.isim, QStringLiteral("x"));
        QTest::keyClick(w->hizmet.kod, Qt::Key_Return);
        QCOMPARE(gorulen(), (QStringList{s("hata2:Gelir/Gider/Hizmet kartı seçin"), s("hata2:Gelir/Gider/Hizmet Kartı seçili değil")}));
        QTest::keyClick(w->hizmet.kod, Qt::Key_F6);
        QVERIFY(!w->hizmetAlaniMi());
        // F11 hides the header groups and shows them again.
        QTest::keyClick(w->stok.kod, Qt::Key_F11);
        QVERIFY(w->siparisGrubu->isHidden());
        QTest::keyClick(w->stok.kod, Qt::Key_F11);
        QVERIFY(!w->siparisGrubu->isHidden());
        w->setDegisiklikVar(false);
    }

    // A mistyped amount ("35,5x", "1,2,3") in either entry area is refused with "Geçersiz sayı"
    // when Enter would commit the line: no line with the quantity times the price instead, the
    // entry kept; the amount typed again is what the save through the window stores.
    void mistypedAmountRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        const auto yaz = [](QLineEdit* alan, const QString& metin) {
            core::alanaGir(alan);
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
        };
        for (Tsiparisfrm::GirisAlani* a : {&w->stok, &w->hizmet}) {
            if (a == &w->stok)
                w->stokGetir(o.cay);
            else
                w->hizmetAta(o.nakliye);
            yaz(a->miktar, QStringLiteral("3"));
            yaz(a->fiyat, QStringLiteral("10"));
            QCOMPARE(a->tutar->text(), QStringLiteral("30,00"));
            for (const QString& yanlis : {QStringLiteral("35,5x"), QStringLiteral("1,2,3")}) {
                DialogSeam::instance().clear();
                yaz(a->tutar, yanlis);
                QCOMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")});
                QCOMPARE(w->satirlar().rx().recordCount(), a == &w->stok ? 0 : 1);
                QCOMPARE(w->focusWidget(), a->tutar);
            }
            yaz(a->tutar, QStringLiteral("35,5"));
            QCOMPARE(w->satirlar().rx().recordCount(), a == &w->stok ? 1 : 2);
        }
        DialogSeam::instance().clear();
        onay(true);
        QTest::keyClick(w->stok.kod, Qt::Key_F5);
        const db::Dataset d = o.db().query(QStringLiteral("SELECT STOK,TUTAR,FATURAFIYAT2 FROM sipariskalem ORDER BY SIRA"));
        QCOMPARE(d.recordCount(), 2);
        for (const db::Dataset::Row& r : d.allRows()) {
            QCOMPARE(db::Dataset::toNumber(r[1]), 35.5);
            QCOMPARE(db::Dataset::toNumber(r[2]), 11.8333);
        }
    }

    // The name of an income line ("Cinsi", free text once a card is chosen) takes at most its
    // column's width as typed or pasted, so the order saves on every engine with the name shown.
    void incomeLineNameTakesColumnWidth()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->hizmetAta(o.nakliye);
        const QString uzun = s("İzmir deposundan şantiyeye taşıma, iki sefer; ").repeated(8);
        w->hizmet.isim->selectAll();
        w->hizmet.isim->insert(uzun); // as pasted
        QCOMPARE(w->hizmet.isim->text(), uzun.left(255));
        w->hizmet.fiyat->setText(QStringLiteral("150"));
        QVERIFY(w->hizmetKalemiOnayla());
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT KALEMISIM FROM sipariskalem")).toString(), uzun.left(255));
    }

    // Closing with unsaved lines asks and "Hayır" keeps the window; the special-code and
    // terminal labels read with bound values; the order number takes 20 characters.
    void closeLabelsAndWidths()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QVERIFY(o.db().exec(QStringLiteral("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (10,?,?)"),
                            {QStringLiteral("O'K"), s("Özel müşteri")}));
        const qint64 terminal = ekle(o.db(), "terminal", {{QStringLiteral("KOD"), QStringLiteral("T01")}, {QStringLiteral("ISIM"), s("Ayşe")}});
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->harOzelKodYukle(QStringLiteral("O'K"));
        QCOMPARE(w->harOzelKodEtiket->text(), s("(O'K) Özel müşteri"));
        w->harOzelKodYukle(QStringLiteral("X' OR '1'='1"));
        QCOMPARE(w->harOzelKodEtiket->text(), QStringLiteral("X' OR '1'='1"));
        w->terminalAta(terminal);
        QCOMPARE(w->terminalEtiket->text(), s("(T01) Ayşe"));
        w->terminalAta(terminal + 9);
        QCOMPARE(w->terminalId(), 0);
        QCOMPARE(w->siparisNoEdit->maxLength(), 20);
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("5")));
        DialogSeam::instance().clear();
        onay(false);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(gorulen(), QStringList{s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});
        onay(true);
        QVERIFY(w->close());
    }

    // A sales order with stock, income and package lines.
    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setText(QStringLiteral("SP-2026-014"));
        w->aciklamaEdit->setText(s("Aralık sevkiyatı"));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("87"), 1));
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("birimcombo"), 0}, {QStringLiteral("miktaredit"), QStringLiteral("4")}},
                                           {}, QLatin1String(core::yerel::ikincibirim));
        QVERIFY(stokSatiri(w.get(), o.paketli, QStringLiteral("20"), QStringLiteral("32,5")));
        w->hizmetAta(o.nakliye);
        w->hizmet.fiyat->setText(QStringLiteral("250"));
        QVERIFY(w->hizmetKalemiOnayla());
        QVERIFY(pencere::ekranGoruntusu(*w, "siparisfrm"));
    }
};

QTEST_MAIN(TestSiparisfrm)
#include "test_siparisfrm.moc"
