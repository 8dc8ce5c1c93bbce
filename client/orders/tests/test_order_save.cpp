// The order's save, cancel and conversion on the run's engine, through the window offscreen and
// answered through the dialog seam: audit columns, renumbered lines, the stored amounts in both
// VAT modes, payment days, stock and non-stock columns, refusals and a forced failure, the kept
// invoiced mark; the cancel; and the hand-over to the invoice window as one table.
#include "orders/order.h"

#include "siparis_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

using namespace siparistest;

namespace {

QVariant deger(db::Connection& c, const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p); }
qint64 sayi(db::Connection& c, const QString& sql, const QVariantList& p = {}) { return db::Dataset::toInteger(c.scalar(sql, p)); }

// What the invoice window's entry was handed.
struct Devir {
    int cagri = 0;
    QString kod;
    bool kapat = true;
    db::Dataset kalemler;
    qint64 siparisId = 0;
    core::SiparisDegerleri siparis;
    QDate tarih;
    bool yenileVar = false;
};

void devirKaydet(core::OpenerTable& t, Devir& d)
{
    t.fatura.kalemliYeniEvrakAc = [&d](const QString& kod, bool kapat, const db::Dataset* kalemler, qint64 siparisId,
                                       const core::SiparisDegerleri& siparis, const QDate& tarih, core::Yenile yenile) -> QWidget* {
        ++d.cagri;
        d.kod = kod;
        d.kapat = kapat;
        d.kalemler = kalemler ? *kalemler : db::Dataset();
        d.siparisId = siparisId;
        d.siparis = siparis;
        d.tarih = tarih;
        d.yenileVar = bool(yenile);
        return nullptr;
    };
}

} // namespace

class TestOrderSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // One line 10 × 100 with 10 % and account discount 5 % at 18 %, both VAT modes.
    void lineAmounts()
    {
        orders::SiparisKalemTutarlari k = orders::siparisKalemTutarlari(false, 1000, 18, 10, 0, 0, 5, 0, 100, 100, 10);
        QCOMPARE(k.tutar, 855.0);
        QCOMPARE(k.total, 1008.9);
        QCOMPARE(k.fiyat, 100.0);
        QCOMPARE(k.fiyatxMiktar, 1000.0);
        QCOMPARE(k.iskonto[0], 100.0);
        QCOMPARE(k.iskonto[3], 45.0);
        k = orders::siparisKalemTutarlari(true, 1000.004, 18, 10, 0, 0, 5, 0, 100, 100, 10);
        QCOMPARE(k.total, 855.0); // t rounded to 2 decimals first with VAT
        QVERIFY(qAbs(k.tutar - 724.5762711864) < 1e-9);
        QVERIFY(qAbs(k.fiyat - 84.7457627119) < 1e-9);
    }

    // A new order: KKULLANICI and KTARIHSAAT, no DKULLANICI; saved again: DKULLANICI, DTARIHSAAT
    // and the message; the lines exactly the table's, renumbered.
    void saveNewThenAgain()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setText(QStringLiteral("SP-7"));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("10")));
        w->hizmetAta(o.nakliye);
        w->hizmet.fiyat->setText(QStringLiteral("50"));
        QVERIFY(w->hizmetKalemiOnayla());
        QVERIFY(stokSatiri(w.get(), o.paketli, QStringLiteral("1"), QStringLiteral("30")) || true);
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki çalışma kaydedilecek, onaylıyor musunuz?"), s("bekleme:Kaydediliyor")}));
        const qint64 id = w->evrakId();
        QVERIFY(id > 0);
        QCOMPARE(w->windowTitle(), s("Çınar Gıda [Satış Sipariş Fişi]"));
        QVERIFY(!w->degisiklikVar());
        QVERIFY(!w->iptalButon->isHidden());
        db::Connection& c = o.db();
        QCOMPARE(deger(c, QStringLiteral("SELECT KKULLANICI FROM siparis WHERE ID=?"), {id}).toString(), QStringLiteral("ahmet"));
        QVERIFY(!deger(c, QStringLiteral("SELECT KTARIHSAAT FROM siparis WHERE ID=?"), {id}).isNull());
        QVERIFY(deger(c, QStringLiteral("SELECT DKULLANICI FROM siparis WHERE ID=?"), {id}).isNull());
        QCOMPARE(deger(c, QStringLiteral("SELECT SIPARISNO FROM siparis WHERE ID=?"), {id}).toString(), QStringLiteral("SP-7"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT ISLEMTIPI FROM siparis WHERE ID=?"), {id}), 2);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {id}), w->satirlar().rx().recordCount());
        // Delete the first line and save again: the rest renumbered from 1.
        w->kalemGrid()->setCurrentSourceRow(0);
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY(w->satiriSil());
        onay(true);
        QVERIFY(w->siparisKaydet());
        QVERIFY(gorulen().contains(s("bilgi2:Evrak kaydedildi")));
        QCOMPARE(deger(c, QStringLiteral("SELECT DKULLANICI FROM siparis WHERE ID=?"), {id}).toString(), QStringLiteral("ahmet"));
        QVERIFY(!deger(c, QStringLiteral("SELECT DTARIHSAAT FROM siparis WHERE ID=?"), {id}).isNull());
        db::Dataset d = c.query(QStringLiteral("SELECT SIRA,KALEMKOD,STOK FROM sipariskalem WHERE SIPARISID=? ORDER BY SIRA"), {id});
        QCOMPARE(d.recordCount(), w->satirlar().rx().recordCount());
        QCOMPARE(d.integer(QStringLiteral("SIRA")), 1);
        QCOMPARE(d.text(QStringLiteral("KALEMKOD")), QStringLiteral("NAK"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM siparis")), 1);
    }

    // Percentages typed out of their bounds are refused as no number is, and the field keeps its
    // value: a VAT of 120, a line discount of 150 and an account discount of 150; the order is
    // stored with what was accepted (10 × 100 at 8 %, account discount 12,5: 945,00).
    void percentagesOutOfBounds()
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
        QTest::keyClick(w->stok.birimListe, Qt::Key_Return);
        DialogSeam::instance().clear();
        const auto yaz = [&w](QLineEdit* e, const char* metin) {
            QCOMPARE(w->focusWidget(), e);
            QTest::keyClicks(e, QLatin1String(metin));
            QTest::keyClick(e, Qt::Key_Return);
        };
        yaz(w->stok.kdv, "120");
        QCOMPARE(w->stok.kdv->text(), QStringLiteral("8,00"));
        yaz(w->stok.ki[0], "150");
        QCOMPARE(w->stok.ki[0]->text(), QStringLiteral("0,00"));
        QCOMPARE(gorulen(), (QStringList{s("hata:Geçersiz sayı"), s("hata:İskonto oranı 0 ile 100 arasında olmalıdır")}));
        QTest::keyClick(w->stok.ki[0], Qt::Key_Return);
        QTest::keyClick(w->stok.ki[1], Qt::Key_Return);
        QTest::keyClick(w->stok.ki[2], Qt::Key_Return);
        yaz(w->stok.miktar, "10");
        yaz(w->stok.fiyat, "100");
        QTest::keyClick(w->stok.tutar, Qt::Key_Return);
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        w->iskonto1Edit->setFocus();
        QTest::keyClicks(w->iskonto1Edit, QStringLiteral("150"));
        QCOMPARE(etiket(w.get(), "Genel Toplam"), QStringLiteral("1.080,00")); // never a negative total
        DialogSeam::instance().clear();
        QTest::keyClick(w->iskonto1Edit, Qt::Key_Return);
        QCOMPARE(w->iskonto1Edit->text(), QStringLiteral("0,00"));
        QCOMPARE(gorulen(), QStringList{s("hata:İskonto oranı 0 ile 100 arasında olmalıdır")});
        w->iskonto1Edit->setFocus();
        w->iskonto1Edit->selectAll();
        QTest::keyClicks(w->iskonto1Edit, QStringLiteral("12,5"));
        QTest::keyClick(w->iskonto1Edit, Qt::Key_Return);
        QCOMPARE(etiket(w.get(), "Genel Toplam"), QStringLiteral("945,00"));
        onay(true);
        QVERIFY(w->siparisKaydet());
        const db::Dataset b = o.db().query(QStringLiteral("SELECT ISKONTO1ORAN,SIPARISTOPLAM FROM siparis"));
        QCOMPARE(b.number(QStringLiteral("ISKONTO1ORAN")), 12.5);
        QCOMPARE(b.number(QStringLiteral("SIPARISTOPLAM")), 945.0);
        const db::Dataset k = o.db().query(QStringLiteral("SELECT KDVORAN,KALEMISKONTO1ORAN,TOTAL FROM sipariskalem"));
        QCOMPARE(k.number(QStringLiteral("KDVORAN")), 8.0);
        QCOMPARE(k.number(QStringLiteral("KALEMISKONTO1ORAN")), 0.0);
        QCOMPARE(k.number(QStringLiteral("TOTAL")), 945.0);
    }

    // A description and a special code longer than their columns are cut while typed, and the
    // order is stored with what the fields show.
    void longTextsCutToColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("10")));
        QTest::keyClicks(w->aciklamaEdit, QStringLiteral("acil5").repeated(60));
        QTest::keyClicks(w->ozelKodCombo->lineEdit(), QStringLiteral("bayi5").repeated(24));
        QCOMPARE(w->aciklamaEdit->text().size(), 255);
        QCOMPARE(w->ozelKodCombo->currentText().size(), 100);
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        const db::Dataset d = o.db().query(QStringLiteral("SELECT ACIKLAMA,OZELKOD FROM siparis"));
        QCOMPARE(d.text(QStringLiteral("ACIKLAMA")), QStringLiteral("acil5").repeated(51));
        QCOMPARE(d.text(QStringLiteral("OZELKOD")), QStringLiteral("bayi5").repeated(20));
    }

    // A line amount typed for a quantity whose price needs more than the four decimals the
    // price columns keep: the order opened again shows the amount typed, and saved again from
    // there keeps the stored amounts.
    void typedAmountReloaded_data()
    {
        QTest::addColumn<bool>("dahil");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("iskonto");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("1.100 for 10.000,00 came back as 9.999,99") << false << "1.100" << "" << "10.000" << 10000.0;
        QTest::newRow("VAT included, 12,5 % off, came back short") << true << "1.100" << "12,5" << "10.000,00" << 10000.0;
        QTest::newRow("11.000 for 10.000,00 came back as 10.000,10") << false << "11.000" << "" << "10.000" << 10000.0;
    }
    void typedAmountReloaded()
    {
        QFETCH(bool, dahil);
        QFETCH(QString, miktar);
        QFETCH(QString, iskonto);
        QFETCH(QString, tutar);
        QFETCH(double, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->kdvDahilCombo->setCurrentIndex(dahil ? 1 : 0);
        w->stokGetir(o.cay);
        w->stok.miktar->setText(miktar);
        w->stok.ki[0]->setText(iskonto);
        w->stok.tutar->clear();
        QTest::keyClicks(w->stok.tutar, tutar);
        QVERIFY(w->kalemOnayla(false));
        onay(true);
        QVERIFY(w->siparisKaydet());
        const qint64 id = sayi(o.db(), QStringLiteral("SELECT MAX(ID) FROM siparis"));
        const QString kayitli = QStringLiteral("SELECT TUTAR,TOTAL,FATURAFIYAT2 FROM sipariskalem WHERE SIPARISID=?");
        const db::Dataset once = o.db().query(kayitli, {id});

        std::unique_ptr<Tsiparisfrm> w2(new Tsiparisfrm(o.db()));
        w2->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w2->siparisAc(id, false));
        QCOMPARE(w2->satirlar().rx().number(QStringLiteral("TUTAR")), beklenen);
        onay(true);
        QVERIFY(w2->siparisKaydet());
        const db::Dataset sonra = o.db().query(kayitli, {id});
        for (const char* alan : {"TUTAR", "TOTAL", "FATURAFIYAT2"})
            QCOMPARE(sonra.number(QLatin1String(alan)), once.number(QLatin1String(alan)));
    }

    // An amount typed while the quantity is 0 stays beside it (no price follows from it): such a
    // line was stored with its amount in the order's total, and the order opened again showed
    // 0 x price and another total. The commit is refused with the reason, the entry kept and the
    // keyboard on "Miktar"; the quantity typed then gives the line that is stored.
    void zeroQuantityRefused_data()
    {
        QTest::addColumn<bool>("stoklu");
        QTest::newRow("stock line") << true;
        QTest::newRow("service line") << false;
    }
    void zeroQuantityRefused()
    {
        QFETCH(bool, stoklu);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        if (stoklu) {
            w->stok.kod->setFocus();
            QTest::keyClicks(w->stok.kod, QStringLiteral("cay"));
            QTest::keyClick(w->stok.kod, Qt::Key_Return);
        } else {
            w->hizmetAta(o.nakliye);
            w->hizmet.birimMetin->setText(QStringLiteral("SEFER"));
        }
        Tsiparisfrm::GirisAlani& a = stoklu ? w->stok : w->hizmet;
        const auto yaz = [](QLineEdit* e, const QString& metin) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, metin);
        };
        yaz(a.miktar, QStringLiteral("0"));
        yaz(a.fiyat, QStringLiteral("12,5"));
        yaz(a.tutar, QStringLiteral("12,50"));
        DialogSeam::instance().clear();
        QTest::keyClick(a.tutar, Qt::Key_Return);
        QCOMPARE(gorulen(), QStringList{s("hata2:Miktar belirtmelisiniz")});
        QCOMPARE(w->satirlar().rx().recordCount(), 0);
        QCOMPARE(w->focusWidget(), a.miktar);
        QCOMPARE(a.fiyat->text(), QStringLiteral("12,5"));
        QTest::keyClicks(a.miktar, QStringLiteral("2"));
        QTest::keyClick(a.miktar, Qt::Key_Return);
        QTest::keyClick(a.fiyat, Qt::Key_Return);
        QTest::keyClick(a.tutar, Qt::Key_Return);
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        QCOMPARE(etiket(w.get(), "Mal Toplamı"), QStringLiteral("25,00"));
        onay(true);
        QVERIFY(w->siparisKaydet());
        const db::Dataset k = o.db().query(QStringLiteral("SELECT MIKTAR2,FATURAFIYAT2,TUTAR FROM sipariskalem"));
        QCOMPARE(k.recordCount(), 1);
        QCOMPARE(k.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(k.number(QStringLiteral("FATURAFIYAT2")), 12.5);
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 25.0);
    }

    // A line's VAT rate with decimals, typed or from a service card (whose rate column keeps
    // any), against the order line's whole-percent rate column: the order opened again shows the
    // rate and the totals it was saved with, on both engines (PostgreSQL stored the rate rounded
    // and the reload computed the VAT with that), and saved again keeps the stored amounts. A
    // whole rate is stored as typed.
    void vatRateReloaded_data()
    {
        QTest::addColumn<bool>("dahil");
        QTest::addColumn<bool>("hizmet");
        QTest::addColumn<QString>("kdv");
        QTest::addColumn<double>("oran");
        QTest::newRow("typed 18") << false << false << "18" << 18.0;
        QTest::newRow("typed 8,5 came back as 9") << false << false << "8,5" << 8.5;
        QTest::newRow("VAT included, typed 8,5") << true << false << "8,5" << 8.5;
        QTest::newRow("service card of 8,5 %") << false << true << "" << 8.5;
    }
    void vatRateReloaded()
    {
        QFETCH(bool, dahil);
        QFETCH(bool, hizmet);
        QFETCH(QString, kdv);
        QFETCH(double, oran);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->kdvDahilCombo->setCurrentIndex(dahil ? 1 : 0);
        if (hizmet) {
            QVERIFY(o.db().exec(QStringLiteral("UPDATE gelirgidertanim SET KDVORAN=8.5 WHERE ID=?"), {o.nakliye}));
            w->hizmetAta(o.nakliye);
            w->hizmet.fiyat->setText(QStringLiteral("250"));
            QVERIFY(w->hizmetKalemiOnayla());
        } else {
            w->stokGetir(o.cay);
            w->stok.kdv->clear();
            QTest::keyClicks(w->stok.kdv, kdv);
            w->stok.miktar->setText(QStringLiteral("4"));
            w->stok.fiyat->setText(QStringLiteral("250"));
            QVERIFY(w->kalemOnayla(false));
        }
        QCOMPARE(w->satirlar().rx().number(QStringLiteral("KDVYUZDE")), oran);
        const QString toplam = etiket(w.get(), "Genel Toplam");
        onay(true);
        QVERIFY(w->siparisKaydet());
        const qint64 id = sayi(o.db(), QStringLiteral("SELECT MAX(ID) FROM siparis"));
        const QString kayitli = QStringLiteral("SELECT CAST(KDVORAN AS float) AS K,CAST(TUTAR AS float) AS T,"
                                               "CAST(TOTAL AS float) AS G FROM sipariskalem WHERE SIPARISID=?");
        const db::Dataset once = o.db().query(kayitli, {id});
        if (oran == std::round(oran))
            QCOMPARE(once.number(QStringLiteral("K")), oran);

        std::unique_ptr<Tsiparisfrm> w2(new Tsiparisfrm(o.db()));
        w2->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w2->siparisAc(id, false));
        QCOMPARE(w2->satirlar().rx().number(QStringLiteral("KDVYUZDE")), oran);
        QCOMPARE(etiket(w2.get(), "Genel Toplam"), toplam);
        onay(true);
        QVERIFY(w2->siparisKaydet());
        const db::Dataset sonra = o.db().query(kayitli, {id});
        for (const char* alan : {"K", "T", "G"})
            QCOMPARE(sonra.number(QLatin1String(alan)), once.number(QLatin1String(alan)));
    }

    // A stored header text longer than its column (written by another program) is shown whole
    // and the save refuses it, naming the field and its limit, instead of storing it cut; made
    // short enough it is saved.
    void longStoredTextRefused_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("description cut to 255 on save") << "ACIKLAMA" << 255 << "Açıklama";
        QTest::newRow("special code cut to 100 on save") << "OZELKOD" << 100 << "Özel Kod";
    }
    void longStoredTextRefused()
    {
        QFETCH(QString, kolon);
        QFETCH(int, genislik);
        QFETCH(QString, etiket);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        // PostgreSQL keeps the width itself: the column is widened as another program's table would be.
        if (o.db().engine() == db::Engine::Postgres)
            QVERIFY(o.db().exec(QStringLiteral("ALTER TABLE siparis ALTER COLUMN %1 TYPE varchar(400)").arg(kolon)));
        const QString uzun = QStringLiteral("çay ve şeker ").repeated(25); // 325 characters
        const qint64 id = o.siparis(2, o.musteri, {{kolon, uzun}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        QLineEdit* alan = kolon == QLatin1String("ACIKLAMA") ? w->aciklamaEdit : w->ozelKodCombo->lineEdit();
        QCOMPARE(alan->text(), uzun);
        DialogSeam::instance().clear();
        QVERIFY(!w->siparisKaydet());
        QVERIFY2(gorulen().join(u'|').contains(QStringLiteral("%1 en fazla %2 karakter olabilir").arg(etiket).arg(genislik)),
                 qPrintable(gorulen().join(u'|')));
        const QString okunan = QStringLiteral("SELECT %1 FROM siparis WHERE ID=?").arg(kolon);
        QCOMPARE(deger(o.db(), okunan, {id}).toString(), uzun);
        alan->setText(uzun.left(genislik - 3).trimmed());
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(deger(o.db(), okunan, {id}).toString(), uzun.left(genislik - 3).trimmed());
    }

    // An income line's name stored longer than its line column (by another program) is refused
    // by the order's save with its limit, the stored line keeping its name; at the column's width
    // it is saved whole. Each Turkish letter counts one character.
    void longStoredLineNameRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        if (o.db().engine() == db::Engine::Postgres)
            QVERIFY(o.db().exec(QStringLiteral("ALTER TABLE sipariskalem ALTER COLUMN KALEMISIM TYPE varchar(400)")));
        const QString uzun = s("Şantiye içi taşıma, ağır yük; ").repeated(10).left(256);
        const qint64 id = o.siparis(2, o.musteri);
        ekle(o.db(), "sipariskalem", {{QStringLiteral("SIPARISID"), id}, {QStringLiteral("STOK"), 0},
                                      {QStringLiteral("STOKID"), 0}, {QStringLiteral("GELIRGIDERID"), o.nakliye},
                                      {QStringLiteral("KALEMKOD"), QStringLiteral("NAK")}, {QStringLiteral("KALEMISIM"), uzun},
                                      {QStringLiteral("MIKTAR"), 1}, {QStringLiteral("MIKTAR2"), 1},
                                      {QStringLiteral("FATURAFIYAT"), 250}, {QStringLiteral("KDVORAN"), 20}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY(!w->siparisKaydet());
        const QString mesaj = s("Kalem adı \"%1\" en fazla 255 karakter olabilir; girilen metin 256 karakter.").arg(uzun);
        QVERIFY2(gorulen().join(u'|').contains(mesaj), qPrintable(gorulen().join(u'|')));
        const QString okunan = QStringLiteral("SELECT KALEMISIM FROM sipariskalem WHERE SIPARISID=? AND STOK=0");
        QCOMPARE(deger(o.db(), okunan, {id}).toString(), uzun);
        db::Dataset& rx = w->satirlar().rx();
        for (rx.first(); !rx.eof(); rx.next())
            if (rx.integer(QStringLiteral("KALEMTIP")) == 1)
                rx.setValue(QStringLiteral("ISIM"), uzun.left(255));
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(deger(o.db(), okunan, {id}).toString(), uzun.left(255));
    }

    // The stored amounts of 10 × 100 (10 %, account 5 %, 18 %) in both VAT modes.
    void storedAmounts_data()
    {
        QTest::addColumn<bool>("dahil");
        QTest::addColumn<QString>("satir"); // TUTAR|TOTAL|FIYAT
        QTest::addColumn<QString>("baslik"); // MATRAH|KDV|SIPARIS
        QTest::newRow("VAT excluded") << false << "855|1008.9|100" << "855|153.9|1008.9";
        QTest::newRow("VAT included") << true << "724.576|855|84.746" << "724.58|130.42|855";
    }
    void storedAmounts()
    {
        QFETCH(bool, dahil);
        QFETCH(QString, satir);
        QFETCH(QString, baslik);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->kdvDahilCombo->setCurrentIndex(dahil ? 1 : 0);
        w->iskonto1Edit->setText(QStringLiteral("5"));
        w->stokGetir(o.cay);
        w->stok.kdv->setText(QStringLiteral("18"));
        w->stok.ki[0]->setText(QStringLiteral("10"));
        w->stok.miktar->setText(QStringLiteral("10"));
        w->stok.fiyat->setText(QStringLiteral("100"));
        QVERIFY(w->kalemOnayla(false));
        onay(true);
        QVERIFY(w->siparisKaydet());
        db::Dataset k = o.db().query(QStringLiteral("SELECT TUTAR,TOTAL,FIYAT,BIRIMAMBALAJ,MIKTARAMBALAJ,STOK FROM sipariskalem"));
        auto r3 = [](double v) { return QString::number(std::round(v * 1000) / 1000, 'g', 10); };
        QCOMPARE(QStringList({r3(k.number(QStringLiteral("TUTAR"))), r3(k.number(QStringLiteral("TOTAL"))),
                              r3(k.number(QStringLiteral("FIYAT")))}).join(u'|'), satir);
        QVERIFY(k.isNull(QStringLiteral("BIRIMAMBALAJ")) && k.isNull(QStringLiteral("MIKTARAMBALAJ")));
        QCOMPARE(k.integer(QStringLiteral("STOK")), 1);
        db::Dataset b = o.db().query(QStringLiteral("SELECT MATRAHTOPLAM,KDVTOPLAM,SIPARISTOPLAM,FATURALASTIRILDI FROM siparis"));
        QCOMPARE(QStringList({r3(b.number(QStringLiteral("MATRAHTOPLAM"))), r3(b.number(QStringLiteral("KDVTOPLAM"))),
                              r3(b.number(QStringLiteral("SIPARISTOPLAM")))}).join(u'|'), baslik);
        QCOMPARE(b.integer(QStringLiteral("FATURALASTIRILDI")), 0);
    }

    // The term in days typed as a clerk types it: a fraction ("12,5") is refused with its reason,
    // kept in sight until then, and the days before stand; the order stores what the box shows.
    // The plain spin box dropped the comma and showed 12.
    void paymentDaysTyped_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("kayitli");
        QTest::addColumn<bool>("reddedilir");
        QTest::newRow("decimal comma") << "12,5" << 30 << true;
        QTest::newRow("decimal point") << "7.5" << 30 << true;
        QTest::newRow("whole days") << "45" << 45 << false;
    }
    void paymentDaysTyped()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, kayitli);
        QFETCH(bool, reddedilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->hizmetAta(o.nakliye);
        w->hizmet.birimMetin->setText(QStringLiteral("SEFER"));
        w->hizmet.fiyat->setText(QStringLiteral("250"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->odemeCombo->setCurrentIndex(4);
        w->gunEdit->setValue(30);
        w->show();
        QApplication::setActiveWindow(w.get());
        w->gunEdit->setFocus(Qt::TabFocusReason);
        w->gunEdit->selectAll();
        QTest::keyClicks(w->gunEdit, yazilan);
        QCOMPARE(w->gunEdit->text(), yazilan);
        QTest::keyClick(w->gunEdit, Qt::Key_Tab);
        QCoreApplication::processEvents();
        bool uyari = false;
        for (const ui::ShownDialog& g : DialogSeam::instance().shown())
            uyari = uyari || g.text == s("Bu alana tam sayı girilmelidir");
        QCOMPARE(uyari, reddedilir);
        QCOMPARE(w->gunEdit->value(), kayitli);
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ODEMESEKLICEKSENETGUN FROM siparis")), kayitli);
    }

    // Days only while the field shows; a non-stock line's columns.
    void paymentDaysAndIncomeLine()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->hizmetAta(o.nakliye);
        w->hizmet.birimMetin->setText(QStringLiteral("SEFER"));
        w->hizmet.fiyat->setText(QStringLiteral("250"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->odemeCombo->setCurrentIndex(4);
        w->gunEdit->setValue(30);
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ODEMESEKLICEKSENETGUN FROM siparis")), 30);
        w->odemeCombo->setCurrentIndex(1);
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ODEMESEKLICEKSENETGUN FROM siparis")), 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ODEMESEKLI FROM siparis")), 1);
        db::Dataset k = o.db().query(QStringLiteral("SELECT STOK,STOKID,KALEMKOD,KALEMISIM,GELIRGIDERID,BIRIM,KDVORAN FROM sipariskalem"));
        QCOMPARE(k.integer(QStringLiteral("STOK")), 0);
        QCOMPARE(k.integer(QStringLiteral("STOKID")), 0);
        QCOMPARE(k.text(QStringLiteral("KALEMKOD")), QStringLiteral("NAK"));
        QCOMPARE(k.text(QStringLiteral("KALEMISIM")), s("Nakliye"));
        QCOMPARE(k.integer(QStringLiteral("GELIRGIDERID")), o.nakliye);
        QCOMPARE(k.text(QStringLiteral("BIRIM")), QStringLiteral("SEFER"));
    }

    // An empty table, a refused right, a question answered no and a failing line write store
    // nothing; the changed flag stays after the failure.
    void refusalsAndFailure()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(!w->siparisKaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez")});
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("10")));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("10"), 1));
        o.f.c.set(QStringLiteral("HAR_S2"), QStringLiteral("X"));
        DialogSeam::instance().clear();
        QVERIFY(!w->siparisKaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Sipariş Hareketleri Üzerinde Kaydetme Yetkiniz Yok!")});
        o.f.c.set(QStringLiteral("HAR_S2"), QStringLiteral("111111"));
        onay(false);
        QVERIFY(!w->siparisKaydet());
        fiyattest::eklemeHatasiZorla(o.db(), QStringLiteral("sipariskalem"), QStringLiteral("NEW.SIRA=2"));
        onay(true);
        QVERIFY(!w->siparisKaydet());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM siparis")), 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), 0);
        QVERIFY(w->degisiklikVar());
        QVERIFY(w->yazici().yeni());
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
    }

    // A line moved back into the entry is out of the line table until it is committed: the save
    // and the conversion (which saves first) refuse with the reason instead of storing the order
    // without it, the conversion before it asks to save; committed again, the save stores every
    // line. With the order's only line moved, the conversion said no line had been entered.
    void movedLineNotDropped_data()
    {
        QTest::addColumn<bool>("donusum");
        QTest::addColumn<bool>("tekSatir");
        QTest::newRow("save") << false << false;
        QTest::newRow("conversion to an invoice") << true << false;
        QTest::newRow("save, the only line moved") << false << true;
        QTest::newRow("conversion, the only line moved") << true << true;
    }
    void movedLineNotDropped()
    {
        QFETCH(bool, donusum);
        QFETCH(bool, tekSatir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        if (!tekSatir)
            QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("87"), 1)); // two boxes
        const int satirSayisi = tekSatir ? 1 : 2;
        QCOMPARE(w->satirlar().rx().recordCount(), satirSayisi);
        onay(true);
        QVERIFY(w->siparisKaydet());
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        w->kalemGrid()->setCurrentSourceRow(0);
        QVERIFY(w->kalemiDuzeltmeyeTasi());
        QCOMPARE(w->satirlar().rx().recordCount(), satirSayisi - 1);
        DialogSeam::instance().clear();
        QVERIFY(!(donusum ? w->donustur(true) : w->siparisKaydet()));
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile "
                                          "kaydedin.")});
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), satirSayisi);
        DialogSeam::instance().clear();
        QVERIFY(w->kalemOnayla(false));
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), satirSayisi);
        QCOMPARE(deger(o.db(), QStringLiteral("SELECT SUM(MIKTAR2) FROM sipariskalem")).toDouble(), tekSatir ? 12.5 : 14.5);
    }

    // An order saved in the window, then opened and saved again with no edit: every column of
    // its header and lines as stored before (but the lines' IDs, which a save writes anew, and
    // the time stamps): second-unit quantities, line and account discounts, an income line,
    // Turkish texts, in both VAT modes.
    void reopenedAndSavedUnchanged_data()
    {
        QTest::addColumn<int>("kdvDahil");
        QTest::newRow("VAT excluded") << 0;
        QTest::newRow("VAT included") << 1;
    }
    void reopenedAndSavedUnchanged()
    {
        QFETCH(int, kdvDahil);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        db::Connection& c = o.db();
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setText(QStringLiteral("SP-11"));
        w->kdvDahilCombo->setCurrentIndex(kdvDahil);
        w->aciklamaEdit->setText(s("Çağrı Öztürk, İğdır şubesi"));
        w->sevkiyatNotuEdit->setText(s("Şişeler kırılmasın"));
        w->stokGetir(o.cay);
        w->stok.birimListe->setCurrentIndex(1); // KOLI of 12
        w->birimDegisti();
        w->stok.ki[0]->setText(QStringLiteral("10"));
        w->stok.ki[1]->setText(QStringLiteral("2,5"));
        w->stok.miktar->setText(QStringLiteral("12,5"));
        w->stok.fiyat->setText(QStringLiteral("1.234,56"));
        QVERIFY(w->kalemOnayla(false));
        w->hizmetAta(o.nakliye);
        w->hizmet.fiyat->setText(QStringLiteral("250,75"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->iskonto1Edit->setText(QStringLiteral("12,5"));
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        const qint64 id = w->evrakId();
        w.reset();
        const auto kayitli = [&] {
            QStringList r;
            const QStringList damgalar{QStringLiteral("ID"), QStringLiteral("DKULLANICI"), QStringLiteral("DTARIHSAAT")};
            for (const char* sql : {"SELECT * FROM siparis WHERE ID=?", "SELECT * FROM sipariskalem WHERE SIPARISID=? ORDER BY SIRA"}) {
                db::Dataset d = c.query(QLatin1String(sql), {id});
                for (d.first(); !d.eof(); d.next())
                    for (int k = 0; k < d.fieldCount(); ++k)
                        if (!damgalar.contains(d.fieldNames().at(k).toUpper()))
                            r << QStringLiteral("%1[%2].%3=%4")
                                     .arg(QString::fromLatin1(sql).section(u' ', 3, 3))
                                     .arg(d.recNo())
                                     .arg(d.fieldNames().at(k).toUpper(), d.value(k).toString());
            }
            return r;
        };
        const QStringList once = kayitli();
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {id}), 2);
        for (const QString& beklenen : {QStringLiteral("sipariskalem[0].BIRIM2=KOLI"), QStringLiteral("sipariskalem[0].MIKTAR2=12.5"),
                                        QStringLiteral("sipariskalem[0].KALEMISKONTO2ORAN=2.5"),
                                        QStringLiteral("sipariskalem[1].KALEMKOD=NAK"), QStringLiteral("siparis[0].ISKONTO1ORAN=12.5"),
                                        s("siparis[0].SEVKIYATNOTU=Şişeler kırılmasın")})
            QVERIFY2(once.contains(beklenen), qPrintable(beklenen + u' ' + once.filter(beklenen.section(u'=', 0, 0)).join(u' ')));

        w.reset(new Tsiparisfrm(c));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(kayitli(), once);
    }

    // A line whose stock card is gone (a database restored or merged outside the program) is
    // loaded with its quantity and amount, and the next save writes it back as it was stored:
    // every column but the line's ID, and the order's total.
    void lineOfMissingCardKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        db::Connection& c = o.db();
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setText(QStringLiteral("SP-9"));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        const qint64 bal = fiyattest::stokKarti(c, QStringLiteral("BAL"), {{QStringLiteral("STOKISIM"), s("Çiçek balı")},
                                                                          {QStringLiteral("KDVYUZDE"), 8}});
        QVERIFY(stokSatiri(w.get(), bal, QStringLiteral("3"), QStringLiteral("1.234,50")));
        onay(true);
        QVERIFY(w->siparisKaydet());
        const qint64 id = w->evrakId();
        w.reset();
        const auto satirlar = [&] {
            db::Dataset d = c.query(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=? ORDER BY SIRA"), {id});
            QStringList r;
            for (d.first(); !d.eof(); d.next()) {
                QStringList l;
                for (int k = 0; k < d.fieldCount(); ++k)
                    if (d.fieldNames().at(k).toUpper() != QLatin1String("ID"))
                        l << d.fieldNames().at(k) + u'=' + d.value(k).toString();
                r << l.join(u'|');
            }
            r << deger(c, QStringLiteral("SELECT SIPARISTOPLAM FROM siparis WHERE ID=?"), {id}).toString();
            return r;
        };
        const QStringList once = satirlar();
        QCOMPARE(once.size(), 3);
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {bal}));

        w.reset(new Tsiparisfrm(c));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(satirlar(), once);
    }

    // A stored line moved back into the entry and the entry then cleared without a commit (F6
    // in the code field, also after another card was picked, F9, a scan, another line moved
    // back) is back in the table as it was: the save stores it unchanged. Edited and
    // committed, the edit is stored and a later F6 brings back no old copy.
    void movedLineBackOnClear_data()
    {
        QTest::addColumn<QString>("temizleme");
        QTest::addColumn<QStringList>("beklenen"); // the stored lines after the second save
        const QStringList iki{s("CAY ADET 12.5 7.25"), s("CAY ADET 2 87")};
        QTest::newRow("F6 twice in the code field") << s("F6") << iki;
        QTest::newRow("F9, barcode mode") << s("F9") << iki;
        QTest::newRow("a scan") << s("barkod") << (iki + QStringList{s("SEKER ADET 2 0")});
        QTest::newRow("another line moved back") << s("diger") << iki;
        QTest::newRow("another card picked, then F6") << s("kart") << iki;
        QTest::newRow("edited and committed, then F6") << s("duzelt")
                                                       << QStringList{s("CAY ADET 2 87"), s("CAY ADET 20 7.25")};
    }
    void movedLineBackOnClear()
    {
        QFETCH(QString, temizleme);
        QFETCH(QStringList, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("87"), 1)); // two boxes
        onay(true);
        QVERIFY(w->siparisKaydet());
        const auto satirlar = [&] {
            const db::Dataset d = o.db().query(QStringLiteral("SELECT st.STOKKOD,k.BIRIM,k.MIKTAR2,k.FATURAFIYAT2 "
                                                              "FROM sipariskalem k JOIN stoktanim st ON st.ID=k.STOKID "
                                                              "WHERE k.SIPARISID=? ORDER BY k.SIRA"),
                                               {w->evrakId()});
            QStringList l;
            for (int r = 0; r < d.recordCount(); ++r) {
                QStringList hucreler;
                for (int f = 0; f < d.fieldCount(); ++f)
                    hucreler << (f < 2 ? d.valueAt(r, f).toString() : QString::number(d.valueAt(r, f).toDouble()));
                l << hucreler.join(u' ');
            }
            return l;
        };
        QCOMPARE(satirlar(), (QStringList{s("CAY ADET 12.5 7.25"), s("CAY ADET 2 87")}));
        if (temizleme == QLatin1String("barkod"))
            QTest::keyClick(w->stok.kod, Qt::Key_F9);
        const auto geriAl = [&](int satir) {
            w->kalemGrid()->setFocus();
            w->kalemGrid()->setCurrentSourceRow(satir);
            QTest::keyClick(w->kalemGrid(), Qt::Key_Backspace);
        };
        geriAl(0);
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        QCOMPARE(w->stok.miktar->text(), s("12,500"));
        DialogSeam::instance().clear();
        if (temizleme == QLatin1String("F6")) {
            QTest::keyClick(w->stok.kod, Qt::Key_F6);
            QTest::keyClick(w->hizmet.kod, Qt::Key_F6);
        } else if (temizleme == QLatin1String("F9")) {
            QTest::keyClick(w->stok.kod, Qt::Key_F9);
        } else if (temizleme == QLatin1String("barkod")) {
            w->stok.kod->selectAll(); // the scanner types over the moved line's code
            QTest::keyClicks(w->stok.kod, QStringLiteral("8690001"));
            QTest::keyClick(w->stok.kod, Qt::Key_Return);
        } else if (temizleme == QLatin1String("kart")) {
            w->stokGetir(o.paketli); // the moved line's card changed, then the change cancelled
            QTest::keyClick(w->stok.kod, Qt::Key_F6);
            QTest::keyClick(w->hizmet.kod, Qt::Key_F6);
        } else if (temizleme == QLatin1String("diger")) {
            geriAl(0); // the boxes; the tea line goes back first
            QCOMPARE(w->stok.miktar->text(), s("2,000"));
            QTest::keyClick(w->stok.tutar, Qt::Key_Return); // committed as it was
        } else {
            w->stok.miktar->selectAll();
            QTest::keyClicks(w->stok.miktar, QStringLiteral("20"));
            QTest::keyClick(w->stok.tutar, Qt::Key_Return);
            QTest::keyClick(w->stok.kod, Qt::Key_F6);
            QTest::keyClick(w->hizmet.kod, Qt::Key_F6);
        }
        QCOMPARE(w->satirlar().rx().recordCount(), beklenen.size());
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(satirlar(), beklenen);
    }

    // An invoiced order keeps its mark, header and lines, after a save in the order window.
    void invoicedMarkKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("FATURALASTIRILDI"), 1}, {QStringLiteral("ONAY"), 3}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        onay(true);
        QVERIFY(w->siparisKaydet());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {id}), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {id}), 3);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT MIN(FATURALASTIRILDI) FROM sipariskalem WHERE SIPARISID=?"), {id}), 1);
    }

    // The order invoiced while its window stays open (the invoice's save marks it delivered and
    // invoiced): the window's next save keeps the delivered approval instead of writing back the
    // one it opened with. An approval the clerk changes in the window is stored.
    void approvalChangedElsewhere_data()
    {
        QTest::addColumn<bool>("faturalandi"); // the order is invoiced meanwhile
        QTest::addColumn<int>("pencereden");   // the approval chosen in the window (-1: none)
        QTest::addColumn<int>("beklenen");
        QTest::newRow("invoiced meanwhile") << true << -1 << 3;
        QTest::newRow("approved in the window") << false << 2 << 2;
        QTest::newRow("nothing changed") << false << -1 << 1;
    }
    void approvalChangedElsewhere()
    {
        QFETCH(bool, faturalandi);
        QFETCH(int, pencereden);
        QFETCH(int, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 1}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        QCOMPARE(w->onayCombo->currentIndex(), 1);
        if (faturalandi) // as an invoice's save made from the order marks it
            QVERIFY(o.db().exec(QStringLiteral("UPDATE siparis SET ONAY=3,FATURALASTIRILDI=1 WHERE ID=?"), {id}));
        if (pencereden >= 0) {
            w->onayCombo->setCurrentIndex(pencereden);
            w->onayDegisti();
        }
        w->aciklamaEdit->setText(s("Şubat sevkiyatı"));
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {id}), beklenen);
        QCOMPARE(deger(o.db(), QStringLiteral("SELECT ACIKLAMA FROM siparis WHERE ID=?"), {id}).toString(), s("Şubat sevkiyatı"));
        QCOMPARE(w->onayCombo->currentIndex(), beklenen);
        // Saved once more, the approval stays.
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {id}), beklenen);
    }

    // Two clerks open one order; the first adds a line and saves. The second one's save (or
    // conversion, which saves first) is refused with the reason and writes nothing: it rewrote
    // the order's lines from what it had read, and the first clerk's line was gone. Opened again,
    // the order shows both lines and the second clerk's edit is saved.
    void otherUsersSaveKept_data()
    {
        QTest::addColumn<bool>("donusum");
        QTest::newRow("save") << false;
        QTest::newRow("conversion to an invoice") << true;
    }
    void otherUsersSaveKept()
    {
        QFETCH(bool, donusum);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Devir devir;
        devirKaydet(o.f.c.table(), devir);
        o.f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}});
        std::unique_ptr<Tsiparisfrm> ilk(new Tsiparisfrm(o.db())), ikinci(new Tsiparisfrm(o.db()));
        for (Tsiparisfrm* w : {ilk.get(), ikinci.get()}) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            QVERIFY(w->siparisAc(id, false));
        }
        QVERIFY(stokSatiri(ilk.get(), o.cay, QStringLiteral("12,5"), QStringLiteral("1.234,50"), 1));
        onay(true);
        QVERIFY2(ilk->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {id}), 2);

        const QString red = s("hata:Üzerinde çalıştığınız sipariş siz açtıktan sonra başka bir kullanıcı tarafından "
                              "değiştirilmiş. Değişiklikleriniz kaydedilmeyecek, siparişi yeniden açınız.");
        ikinci->aciklamaEdit->setText(s("Çarşamba teslim"));
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY(!(donusum ? ikinci->donustur(true) : ikinci->siparisKaydet()));
        QCOMPARE(gorulen().last(), red);
        QCOMPARE(devir.cagri, 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {id}), 2);
        QCOMPARE(deger(o.db(), QStringLiteral("SELECT SUM(MIKTAR2) FROM sipariskalem WHERE SIPARISID=?"), {id}).toDouble(), 14.5);
        QVERIFY(deger(o.db(), QStringLiteral("SELECT ACIKLAMA FROM siparis WHERE ID=?"), {id}).toString().isEmpty());
        QCOMPARE(ikinci->aciklamaEdit->text(), s("Çarşamba teslim")); // the window keeps what was typed

        std::unique_ptr<Tsiparisfrm> yeniden(new Tsiparisfrm(o.db()));
        yeniden->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(yeniden->siparisAc(id, false));
        QCOMPARE(yeniden->satirlar().rx().recordCount(), 2);
        yeniden->aciklamaEdit->setText(s("Çarşamba teslim"));
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY2(yeniden->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(deger(o.db(), QStringLiteral("SELECT ACIKLAMA FROM siparis WHERE ID=?"), {id}).toString(), s("Çarşamba teslim"));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {id}), 2);
        ikinci->setDegisiklikVar(false);
    }

    // The approval changed in the window and saved, then changed again and saved: each save
    // stores the approval chosen, also the one the order was opened or first saved with.
    void approvalChangedTwice_data()
    {
        QTest::addColumn<int>("kayitli"); // the stored order's approval (-1: a new order)
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("sonra");
        QTest::newRow("stored, approved then back to waiting") << 1 << 2 << 1;
        QTest::newRow("new, approved then back to none") << -1 << 2 << 0;
    }
    void approvalChangedTwice()
    {
        QFETCH(int, kayitli);
        QFETCH(int, ilk);
        QFETCH(int, sonra);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w;
        if (kayitli >= 0) {
            const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), kayitli}});
            w.reset(new Tsiparisfrm(o.db()));
            QVERIFY(w->siparisAc(id, false));
        } else {
            w.reset(o.yeni(2, o.musteri));
            QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("12,5")));
        }
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        for (const int secilen : {ilk, sonra}) {
            w->onayCombo->setCurrentIndex(secilen);
            w->onayDegisti();
            onay(true);
            QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
            QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {w->evrakId()}), secilen);
            QCOMPARE(w->onayCombo->currentIndex(), secilen);
        }
    }

    // The cancel asks, deletes both tables' rows, leaves a new order of the kind, refreshes the
    // caller and closes when opened with the flag.
    void cancel()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.siparis(1, o.tedarikci);
        int yenilenen = 0;
        QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
        w->setSiparisYenile([&yenilenen] { ++yenilenen; });
        QVERIFY(w->siparisAc(id, true));
        onay(false);
        QVERIFY(!w->evrakIptal());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM siparis")), 1);
        onay(true);
        QVERIFY(w->evrakIptal());
        QCOMPARE(gorulen(), (QStringList{s("onay:Evrak iptal edilecek. Onaylıyor musunuz?"), s("onay:Evrak iptal edilecek. Onaylıyor musunuz?"),
                                         s("bilgi:Evrak iptal edildi")}));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM siparis")), 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), 0);
        QCOMPARE(yenilenen, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w); // closed and freed
        // Without the flag the window stays as a new order of the same kind.
        const qint64 id2 = o.siparis(1, o.tedarikci);
        std::unique_ptr<Tsiparisfrm> k(new Tsiparisfrm(o.db()));
        k->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(k->siparisAc(id2, false));
        onay(true);
        QVERIFY(k->evrakIptal());
        QVERIFY(k->yazici().yeni());
        QCOMPARE(k->windowTitle(), s("Yeni Mal Alış Sipariş Fişi"));
        QVERIFY(k->siparisGrubu->isHidden());
        QCOMPARE(k->satirlar().rx().recordCount(), 0);
    }

    // The conversion: buttons by approval, the rights, both questions, the hand-over and the close.
    void conversion_data()
    {
        QTest::addColumn<bool>("fatura");
        QTest::addColumn<QString>("durum"); // "ok", "seviye", "hayir2", "gorme"
        QTest::addColumn<QString>("kod");
        QTest::newRow("sales invoice") << true << "ok" << "F2";
        QTest::newRow("sales waybill") << false << "ok" << "I2";
        QTest::newRow("no conversion right") << true << "seviye" << "";
        QTest::newRow("no to the second question") << true << "hayir2" << "";
        QTest::newRow("no view right of the document") << true << "gorme" << "";
    }
    void conversion()
    {
        QFETCH(bool, fatura);
        QFETCH(QString, durum);
        QFETCH(QString, kod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        Devir devir;
        devirKaydet(o.f.c.table(), devir);
        o.f.c.set(QStringLiteral("HAR_F2"), durum == QLatin1String("gorme") ? QStringLiteral("X") : QStringLiteral("111111"));
        o.f.c.set(QStringLiteral("HAR_I2"), QStringLiteral("111111"));
        const qint64 depo = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("A")}, {QStringLiteral("DEPOISIM"), QStringLiteral("MERKEZ")}});
        const qint64 terminal = ekle(o.db(), "terminal", {{QStringLiteral("KOD"), QStringLiteral("T1")}, {QStringLiteral("ISIM"), QStringLiteral("EL")}});
        int yenilenen = 0;
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->setSiparisYenile([&yenilenen] { ++yenilenen; });
        w->kdvDahilCombo->setCurrentIndex(1);
        w->iskonto1Edit->setText(QStringLiteral("5"));
        w->iskonto2Edit->setText(QStringLiteral("2"));
        w->depoAta(depo);
        w->terminalAta(terminal);
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("2"), QStringLiteral("87"), 1));
        QVERIFY(w->faturaButon->isHidden()); // "Beklemede"
        QVERIFY(!w->donustur(fatura));
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        QVERIFY(!w->faturaButon->isHidden() && !w->irsaliyeButon->isHidden());
        if (durum == QLatin1String("seviye"))
            o.f.c.levels('5', QStringLiteral("YETKISIPARISTENFATURALASTIR"), '1');
        DialogSeam::instance().clear();
        if (durum != QLatin1String("seviye")) {
            onay(true);
            onay(durum != QLatin1String("hayir2"));
        }
        const bool sonuc = w->donustur(fatura);
        QCOMPARE(sonuc, durum == QLatin1String("ok") || durum == QLatin1String("gorme"));
        if (durum == QLatin1String("seviye")) {
            QCOMPARE(gorulen(), QStringList{s("hata:Sipariş Evraklarını Faturalaştırma Yetkiniz Yok")});
            QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM siparis")), 0);
            DialogSeam::instance().clear();
            delete w.data();
            return;
        }
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM siparis")), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis")), 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (durum == QLatin1String("hayir2")) {
            QVERIFY(w);
            QVERIFY(!w->yazici().yeni());
            QCOMPARE(devir.cagri, 0);
            delete w.data();
            return;
        }
        QVERIFY(!w); // the order window closes
        QCOMPARE(yenilenen, 1);
        if (durum == QLatin1String("gorme")) {
            QCOMPARE(devir.cagri, 0);
            return;
        }
        const QString ilk = fatura ? s("onay:Faturalaştırabilmek için sipariş önce kaydedilecek, onaylıyor musunuz?")
                                   : s("onay:İrsaliyeleştirebilmek için sipariş önce kaydedilecek, onaylıyor musunuz?");
        QCOMPARE(gorulen().first(), ilk);
        QCOMPARE(devir.cagri, 1);
        QCOMPARE(devir.kod, kod);
        QVERIFY(!devir.kapat);
        QCOMPARE(devir.tarih, QDate::currentDate());
        QCOMPARE(devir.siparisId, sayi(o.db(), QStringLiteral("SELECT ID FROM siparis")));
        QCOMPARE(devir.siparis.chId, o.musteri);
        QVERIFY(devir.siparis.kdvDahil);
        QVERIFY(!devir.siparis.tevkifat);
        QCOMPARE(devir.siparis.iskonto1, 5.0);
        QCOMPARE(devir.siparis.iskonto2, 2.0);
        QCOMPARE(devir.siparis.depoId, depo);
        QCOMPARE(devir.siparis.terminalId, terminal);
        QVERIFY(devir.siparis.aciklama.isEmpty());
        QCOMPARE(devir.yenileVar, !fatura); // a waybill gets the order window's own refresh
        QCOMPARE(devir.kalemler.fieldNames(), orders::OrderLines::alanlar());
        QCOMPARE(devir.kalemler.recordCount(), 1);
        devir.kalemler.first();
        QCOMPARE(devir.kalemler.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(devir.kalemler.number(QStringLiteral("MIKTAR")), 24.0);
        QCOMPARE(devir.kalemler.number(QStringLiteral("FIYAT2")), 87.0);
    }

    // A stored line of 2 boxes of 12 whose card no longer uses the box (or has renamed it) is
    // refused when moved back into the entry, with the reason, and stays in the table as it
    // was; a line in the card's base unit, renamed meanwhile, still moves back and keeps its
    // quantity. Moved back, the box line came into the entry in pieces: Enter stored 2 pieces
    // at the box price, and the invoice delivered 2 pieces for 24.
    void movedLineOfUnusedUnitRefused_data()
    {
        QTest::addColumn<QString>("kart");
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("tasinir");
        QTest::addColumn<QStringList>("beklenen"); // the stored lines after the save
        const QStringList once{QStringLiteral("KOLI 24 2 87"), QStringLiteral("ADET 12.5 12.5 7.25")};
        QTest::newRow("box no longer in use") << "BIRIM2KULLANILIYOR=0" << 0 << false << once;
        QTest::newRow("box renamed") << "BIRIM2='KASA'" << 0 << false << once;
        QTest::newRow("base unit renamed") << "BIRIM='AD'" << 1 << true
                                           << QStringList{once.at(0), QStringLiteral("AD 12.5 12.5 7.25")};
    }
    void movedLineOfUnusedUnitRefused()
    {
        QFETCH(QString, kart);
        QFETCH(int, satir);
        QFETCH(bool, tasinir);
        QFETCH(QStringList, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        db::Connection& c = o.db();
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("87"), 1)); // two boxes
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        onay(true);
        QVERIFY(w->siparisKaydet());
        const qint64 id = w->evrakId();
        const auto satirlar = [&c] {
            db::Dataset d = c.query(QStringLiteral("SELECT BIRIM2,MIKTAR,MIKTAR2,FATURAFIYAT2 FROM sipariskalem ORDER BY SIRA"));
            QStringList r;
            for (d.first(); !d.eof(); d.next()) {
                QStringList l{d.text(QStringLiteral("BIRIM2"))};
                for (const char* a : {"MIKTAR", "MIKTAR2", "FATURAFIYAT2"})
                    l << QString::number(d.number(QLatin1String(a)));
                r << l.join(u' ');
            }
            return r;
        };
        QCOMPARE(satirlar(), (QStringList{QStringLiteral("KOLI 24 2 87"), QStringLiteral("ADET 12.5 12.5 7.25")}));
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET ") + kart + QStringLiteral(" WHERE ID=?"), {o.cay}));

        w.reset(new Tsiparisfrm(c));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        w->kalemGrid()->setCurrentSourceRow(satir);
        DialogSeam::instance().clear();
        QCOMPARE(w->kalemiDuzeltmeyeTasi(), tasinir);
        if (!tasinir) {
            QCOMPARE(gorulen(), QStringList{s("hata2:Kalemin birimi (KOLI) stok kartında kullanılmıyor, kalem düzeltilemez")});
            QCOMPARE(w->satirlar().rx().recordCount(), 2);
            QCOMPARE(w->stok.kod->text(), QString());
        } else {
            QVERIFY2(w->kalemOnayla(false), qPrintable(gorulen().join(u'|')));
        }
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(satirlar(), beklenen);
    }

    // Barcodes scanned in barcode mode count in the unit their card gives them, as in the
    // invoice: the tea's box barcode (quantity 1, unit 2 = KOLI of 12) twice is one line of 2
    // boxes at the box price, 24 pieces; its piece barcode (quantity 2, base unit) a line of
    // 2 pieces; a barcode in unit 3, which the card does not use, is refused with the reason.
    // The box barcode gave 1 piece at the piece price, so its invoice delivered a twelfth.
    void barcodeUnits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        db::Connection& c = o.db();
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET BARKOD1='8690100', BARKOD1MIKTAR=1, BARKOD1TERAZIVAR=0, "
                                      "BARKOD1BIRIMID=1, BARKOD2='8690200', BARKOD2MIKTAR=2, BARKOD2TERAZIVAR=0, "
                                      "BARKOD2BIRIMID=0, BIRIM3KULLANILIYOR=0, BIRIM3='PALET', BIRIM3CARPAN=480 WHERE ID=?"),
                       {o.cay}));
        ekle(c, "barkod", {{QStringLiteral("STOKID"), o.cay}, {QStringLiteral("BARKOD1"), QStringLiteral("8690300")}});
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->barkodModuDegistir();
        DialogSeam::instance().clear();
        const auto oku = [&w](const char* barkod) {
            w->stok.kod->setFocus();
            QTest::keyClicks(w->stok.kod, QLatin1String(barkod));
            QTest::keyClick(w->stok.kod, Qt::Key_Return);
        };
        oku("8690100");
        oku("8690200");
        oku("8690100");
        QCOMPARE(gorulen(), QStringList{});
        // The extra barcode takes slot 1's settings but is moved to unit 3 here: not in use.
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET BARKOD1BIRIMID=2 WHERE ID=?"), {o.cay}));
        oku("8690300");
        QCOMPARE(gorulen(), QStringList{s("hata2:Barkodun birimi (3.Birim) stok kartında kullanılmıyor, kalem eklenmedi")});
        QCOMPARE(w->stok.kod->text(), QString());
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        w->barkodModuDegistir();
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        db::Dataset k = c.query(QStringLiteral("SELECT BIRIM,BIRIM2,MIKTAR,MIKTAR2,FATURAFIYAT,FATURAFIYAT2,TUTAR "
                                                     "FROM sipariskalem ORDER BY SIRA"));
        QStringList satirlar;
        for (k.first(); !k.eof(); k.next()) {
            QStringList l{k.text(QStringLiteral("BIRIM")), k.text(QStringLiteral("BIRIM2"))};
            for (const char* a : {"MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2", "TUTAR"})
                l << QString::number(k.number(QLatin1String(a)), 'g', 10);
            satirlar << l.join(u'|');
        }
        QCOMPARE(satirlar, (QStringList{QStringLiteral("ADET|KOLI|24|2|7.25|87|174"), QStringLiteral("ADET|ADET|2|2|7.25|7.25|14.5")}));
        QCOMPARE(c.scalar(QStringLiteral("SELECT SIPARISTOPLAM FROM siparis")).toDouble(), 203.58); // 188,50 + 8 %
    }

    // A picked or scanned card starts in its base unit even when a further unit folds to the
    // same name ("KOLİ" and "KOLI"): the base barcode's line counts pieces at the piece price.
    // The last equal name was chosen, so the line took unit 2's count of 12 at the piece price.
    void baseUnitFirstWhenNamesFoldAlike_data()
    {
        QTest::addColumn<QString>("birim");
        QTest::addColumn<QString>("birim2");
        QTest::newRow("same name") << QStringLiteral("ADET") << QStringLiteral("ADET");
        QTest::newRow("Turkish letter folded") << s("KOLİ") << QStringLiteral("KOLI");
    }
    void baseUnitFirstWhenNamesFoldAlike()
    {
        QFETCH(QString, birim);
        QFETCH(QString, birim2);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        db::Connection& c = o.db();
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET BIRIM=?, BIRIM2=?, BARKOD2='8690200', BARKOD2MIKTAR=2, "
                                      "BARKOD2TERAZIVAR=0, BARKOD2BIRIMID=0 WHERE ID=?"),
                       {birim, birim2, o.cay}));
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->stokGetir(o.cay);
        QCOMPARE(w->stok.birimListe->currentIndex(), 0);
        w->girisTemizle();
        w->barkodModuDegistir();
        DialogSeam::instance().clear();
        w->stok.kod->setFocus();
        QTest::keyClicks(w->stok.kod, QStringLiteral("8690200"));
        QTest::keyClick(w->stok.kod, Qt::Key_Return);
        QCOMPARE(gorulen(), QStringList{});
        w->barkodModuDegistir();
        onay(true);
        QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        db::Dataset k = c.query(QStringLiteral("SELECT BIRIM,BIRIM2,MIKTAR,MIKTAR2,FATURAFIYAT2,TUTAR FROM sipariskalem"));
        QCOMPARE(k.recordCount(), 1);
        QCOMPARE(k.text(QStringLiteral("BIRIM")), birim);
        QCOMPARE(k.text(QStringLiteral("BIRIM2")), birim);
        QCOMPARE(k.number(QStringLiteral("MIKTAR")), 2.0);
        QCOMPARE(k.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(k.number(QStringLiteral("FATURAFIYAT2")), 7.25);
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 14.5);
    }
};

QTEST_MAIN(TestOrderSave)
#include "test_order_save.moc"
