// The order form "Sipariş Fişi" and its preview on the run's engine: header values with the
// payment days, the warehouse of every line, the totals, the footer text with the order's
// dates (a missing file prints none), the save question of a new order, the names carried into
// a conversion afterwards; the page and a saved, approved order written as PNGs.
#include "siparis_ornekleri.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

using namespace siparistest;

namespace {

QStringList metinler(const QList<core::Sayfa>& sayfalar)
{
    QStringList out;
    for (const core::Sayfa& s : sayfalar)
        for (const core::SayfaMetni& m : s)
            out << m.metin;
    return out;
}

QString altMetinDosyasi() { return QCoreApplication::applicationDirPath() + QStringLiteral("/SabitMetinler/SiparisEvrakAltMetin.vtd"); }

void altMetinYaz(const QString& metin)
{
    QDir().mkpath(QFileInfo(altMetinDosyasi()).path());
    QFile f(altMetinDosyasi());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text::toCp1254(metin));
}

} // namespace

class TestOrderPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }
    void cleanup() { QFile::remove(altMetinDosyasi()); }

    void form()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 merkez = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("A")}, {QStringLiteral("DEPOISIM"), QStringLiteral("MERKEZ")}});
        const qint64 sube = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("B")}, {QStringLiteral("DEPOISIM"), s("ŞUBE")}});
        altMetinYaz(s("Teslim: @TESLIMTARIH Termin: @TERMINTARIH\r\nİmza: ____\r\n"));
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setText(QStringLiteral("SP-9"));
        w->teslimTarihEdit->setDate(QDate(2026, 12, 20));
        w->terminTarihEdit->setDate(QDate(2026, 12, 24));
        w->odemeCombo->setCurrentIndex(4);
        w->gunEdit->setValue(30);
        w->depoAta(merkez);
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("87"), 1));
        // A line in its own warehouse (F2 in "Tutar" chooses it; set here directly).
        w->satirlar().rx().moveTo(0);
        w->satirlar().rx().setValue(QStringLiteral("DEPOID"), sube);
        w->hizmetAta(o.nakliye);
        w->hizmet.fiyat->setText(QStringLiteral("250"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->depoIsimleriniDoldur();
        const QStringList t = metinler(w->siparisFisi());
        QVERIFY(t.contains(s("Sipariş Fişi")));
        QVERIFY(t.contains(s("(M1) Çınar Gıda")));
        QVERIFY(t.contains(s("Senet (30 gün)")));
        QVERIFY(t.contains(s("(A) MERKEZ")));
        QVERIFY(t.contains(s("ŞUBE")));
        QVERIFY(t.contains(s("MERKEZ"))); // the income line: the shipping warehouse
        QVERIFY(t.contains(s("Teslim: 20.12.2026 Termin: 24.12.2026")));
        QVERIFY(t.contains(s("İmza: ____")));
        QVERIFY(t.contains(w->toplamEtiketleri.value(s("Genel Toplam"))->text()));
        QVERIFY(t.contains(s("Beklemede")));
        // The page as a picture.
        QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            QPainter p(&resim);
            core::sayfaCiz(p, w->siparisFisi().first());
        }
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + QStringLiteral("/siparis_fisi.png")));
        // Without the file no footer lines.
        QFile::remove(altMetinDosyasi());
        QVERIFY(w->altMetin().isEmpty());
        QVERIFY(!metinler(w->siparisFisi()).contains(s("İmza: ____")));
        // A new order answered no prints unsaved.
        DialogSeam::instance().clear();
        onay(false);
        w->yazdir();
        QCOMPARE(gorulen().first(), s("onay:Sipariş henüz kaydedilmedi. Yazdırılmadan önce kaydedilsin mi?"));
        QCOMPARE(gorulen().last().section(u':', 0, 0), QStringLiteral("onizleme"));
        QCOMPARE(siparisSayisi(o), 0);
    }

    // The same product entered twice at one price is one line of the summed quantity, printed as
    // the grid shows it: the sum's binary remainder ("3,3000000000000003") is not printed.
    void birlesenMiktar_data()
    {
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<QString>("basilan");
        QTest::newRow("1,1 + 2,2") << "1,1" << "2,2" << "3,3";
        QTest::newRow("0,1 + 0,2") << "0,1" << "0,2" << "0,3";
        QTest::newRow("thousands") << "1.234,5" << "0,25" << "1.234,75";
    }
    void birlesenMiktar()
    {
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        QFETCH(QString, basilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(stokSatiri(w.get(), o.cay, ilk, QStringLiteral("87,5")));
        QVERIFY(stokSatiri(w.get(), o.cay, ikinci, QStringLiteral("87,5")));
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        w->depoIsimleriniDoldur();
        const QStringList t = metinler(w->siparisFisi());
        QVERIFY2(t.contains(basilan), qPrintable(t.join(u'|')));
        QVERIFY2(t.contains(QStringLiteral("87,5")), qPrintable(t.join(u'|')));
    }

    // Printing, then converting, hands the warehouse names in DEPOISIM.
    void printThenConvert()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 merkez = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("A")}, {QStringLiteral("DEPOISIM"), QStringLiteral("MERKEZ")}});
        db::Dataset devir;
        o.f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        o.f.c.table().fatura.kalemliYeniEvrakAc = [&devir](const QString&, bool, const db::Dataset* k, qint64, const core::SiparisDegerleri&,
                                                           const QDate&, core::Yenile) -> QWidget* {
            devir = *k;
            return nullptr;
        };
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(merkez);
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("1"), QStringLiteral("10")));
        onay(true);
        onay(true);
        w->yazdir(); // saved first
        QCOMPARE(siparisSayisi(o), 1);
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        onay(true);
        onay(true);
        QVERIFY(w->donustur(true));
        QCOMPARE(devir.recordCount(), 1);
        devir.first();
        QCOMPARE(devir.text(QStringLiteral("DEPOISIM")), QStringLiteral("MERKEZ"));
    }

    // A saved, approved order with its conversion buttons.
    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}, {QStringLiteral("SIPARISNO"), QStringLiteral("SP-2026-015")},
                                                  {QStringLiteral("ACIKLAMA"), s("Onaylı sipariş")}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        QVERIFY(!w->faturaButon->isHidden() && !w->irsaliyeButon->isHidden() && !w->iptalButon->isHidden());
        QVERIFY(pencere::ekranGoruntusu(*w, "siparisfrm_onayli"));
    }

private:
    static qint64 siparisSayisi(Ortam& o) { return db::Dataset::toInteger(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM siparis"))); }
};

QTEST_MAIN(TestOrderPrint)
#include "test_order_print.moc"
