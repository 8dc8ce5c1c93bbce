// Line entry without a window on the run's engine: equal lines joined or asked about, barcode
// mode, returns kept apart, the 15-digit comparison, the unit conversion with its refusal, the
// deposit sign, and the refusals and questions of a commit, each as a table of cases.
#include "invoices/invoice_lines.h"
#include "invoices/line_add.h"

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;
using faturatest::gorulen;

namespace {

const QString kFiyatSorusu = s("onay:Ürün bu evrakta başka bir fiyat veya iskonto ile girilmiş. Eski fiyat (veya iskonto) "
                               "değiştirilsin mi? (Hayır'ı seçerseniz yeni satır eklenir)");

LineEditorState giris(double miktar, double fiyat, qint64 stok = 5)
{
    LineEditorState e;
    e.stokId = stok;
    e.stokKod = s("ÇAY");
    e.stokIsim = s("Rize Çayı");
    e.birimAdlari = {s("Adet")};
    e.miktar = miktar;
    e.fiyat = fiyat;
    e.tutar = miktar * fiyat;
    e.kdv = 18;
    return e;
}

double alan(const db::Dataset& rx, int r, const char* f) { return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(s(f)))); }
QString metin(const db::Dataset& rx, int r, const char* f) { return rx.valueAt(r, rx.fieldIndex(s(f))).toString(); }

} // namespace

class TestLineAdd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Entries one after another into one document, as a table: lines, quantities, amounts.
    void equalLines()
    {
        struct Durum {
            const char* ad;
            QList<LineEditorState> girisler;
            QList<int> cevaplar; // answers to the price question, in order
            QStringList sorular;
            QList<QPair<double, double>> satirlar; // MIKTAR2, TUTAR per line
        };
        LineEditorState barkod = giris(3, 12);
        barkod.barkodModu = true;
        LineEditorState baskaDepo = giris(3, 10);
        baskaDepo.kalemDepo = 9;
        LineEditorState paketli = giris(3, 10);
        paketli.ambalajBirim = s("KOLİ");
        const QList<Durum> durumlar{
            {"5 @ 10 and 3 @ 10 join", {giris(5, 10), giris(3, 10)}, {}, {}, {{8, 80}}},
            {"3 @ 12 asks, yes", {giris(5, 10), giris(3, 12)}, {scm::kOnayEvet}, {kFiyatSorusu}, {{8, 96}}},
            {"3 @ 12 asks, no", {giris(5, 10), giris(3, 12)}, {scm::kOnayHayir}, {kFiyatSorusu}, {{5, 50}, {3, 36}}},
            {"barcode mode joins without asking", {giris(5, 10), barkod}, {}, {}, {{8, 96}}},
            {"a return never joins", {giris(5, 10), giris(-2, 10)}, {}, {}, {{5, 50}, {-2, -20}}},
            {"0.1 + 0.2 equals 0.3", {giris(1, 0.3), giris(1, 0.1 + 0.2)}, {}, {}, {{2, 0.6}}},
            {"another warehouse is another line", {giris(5, 10), baskaDepo}, {}, {}, {{5, 50}, {3, 30}}},
            {"another package unit is another line", {giris(5, 10), paketli}, {}, {}, {{5, 50}, {3, 30}}},
        };
        for (const Durum& d : durumlar) {
            DialogSeam::instance().clear();
            for (int c : d.cevaplar)
                DialogSeam::instance().queueResult(c, {}, {}, QLatin1String(scm::tur::onay));
            db::Dataset rx = yeniRx();
            LineAdd ekle(rx);
            for (const LineEditorState& e : d.girisler)
                QVERIFY2(ekle.kalemEkle(e, false, s("F2")).eklendi, d.ad);
            QVERIFY2(gorulen() == d.sorular, qPrintable(QLatin1String(d.ad) + u' ' + gorulen().join(u'|')));
            QVERIFY2(rx.recordCount() == d.satirlar.size(), d.ad);
            for (int r = 0; r < rx.recordCount(); ++r) {
                QVERIFY2(alan(rx, r, "MIKTAR2") == d.satirlar[r].first, d.ad);
                QVERIFY2(qAbs(alan(rx, r, "TUTAR") - d.satirlar[r].second) < 1e-9, d.ad);
                QCOMPARE(alan(rx, r, "ID"), double(r + 1));
                QCOMPARE(alan(rx, r, "MIKTAR"), alan(rx, r, "MIKTAR2"));
            }
        }
    }

    // Lines changed or removed outside the line entry (the grid, a delete) are seen by the next
    // entry: it joins the line that now has the card, and numbers after the highest left.
    void linesChangedElsewhere()
    {
        db::Dataset rx = yeniRx();
        LineAdd ekle(rx);
        QVERIFY(ekle.kalemEkle(giris(5, 10, 5), false, s("F2")).eklendi);
        QVERIFY(ekle.kalemEkle(giris(2, 10, 6), false, s("F2")).eklendi);
        QVERIFY(ekle.kalemEkle(giris(1, 10, 7), false, s("F2")).eklendi);
        rx.moveTo(0);
        rx.setValue(s("STOKID"), 6); // line 1 now holds card 6 as well: the first such line joins
        QVERIFY(LineAdd(rx).kalemEkle(giris(4, 10, 6), false, s("F2")).eklendi);
        QCOMPARE(rx.recordCount(), 3);
        QCOMPARE(alan(rx, 0, "MIKTAR2"), 9.0);
        QCOMPARE(alan(rx, 1, "MIKTAR2"), 2.0);
        rx.moveTo(2);
        rx.deleteRow(); // the highest line number goes: the next line takes 3 again
        rx.moveTo(0);
        rx.deleteRow();
        QVERIFY(ekle.kalemEkle(giris(3, 10, 6), false, s("F2")).eklendi);
        QCOMPARE(rx.recordCount(), 1);
        QCOMPARE(alan(rx, 0, "MIKTAR2"), 5.0);
        QVERIFY(ekle.kalemEkle(giris(1, 10, 8), false, s("F2")).eklendi);
        QCOMPARE(alan(rx, 1, "ID"), 3.0);
        const db::Dataset kopya = rx; // a copy shares the index until either changes
        QVERIFY(ekle.kalemEkle(giris(1, 10, 8), false, s("F2")).eklendi);
        QCOMPARE(alan(rx, 1, "MIKTAR2"), 2.0);
        QCOMPARE(alan(kopya, 1, "MIKTAR2"), 1.0);
    }

    // The units of a card and the conversion of an entry in them; the deposit sign.
    void unitsAndDeposits()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 st = stok(c, s("ÇAY"));
        c.exec(s("UPDATE stoktanim SET BIRIM2KULLANILIYOR=1, BIRIM2='KOLİ', BIRIM2CARPAN=12, BIRIM2BOLEN=0, "
                 "BIRIM3KULLANILIYOR=1, BIRIM3='PAKET', BIRIM3CARPAN=6, BIRIM3BOLEN=4, "
                 "BIRIM4KULLANILIYOR=1, BIRIM4='KASA', BIRIM4CARPAN=0, BIRIM4BOLEN=0 WHERE ID=?"),
               {st});
        LineEditorState e = giris(2, 120, st);
        QVERIFY(LineAdd::birimleriYukle(c, st, e));
        QCOMPARE(e.birimAdlari, (QStringList{s("Adet"), s("KOLİ"), s("PAKET"), s("KASA")}));
        QVERIFY(!LineAdd::birimleriYukle(c, 99999, e) && e.birimAdlari.isEmpty());
        LineAdd::birimleriYukle(c, st, e);

        struct {
            int birim;
            double miktar, fiyat; // MIKTAR, FIYAT in the base unit
        } const durumlar[] = {{1, 24, 10}, {2, 0.5, 480}, {0, 2, 120}};
        for (const auto& d : durumlar) {
            db::Dataset rx = yeniRx();
            e.birimIndeksi = d.birim;
            QVERIFY(LineAdd(rx).kalemEkle(e, false, s("F2")).eklendi);
            QCOMPARE(alan(rx, 0, "MIKTAR2"), 2.0);
            QCOMPARE(alan(rx, 0, "FIYAT2"), 120.0);
            QCOMPARE(alan(rx, 0, "MIKTAR"), d.miktar);
            QCOMPARE(alan(rx, 0, "FIYAT"), d.fiyat);
            QCOMPARE(metin(rx, 0, "BIRIM"), s("Adet"));
            QCOMPARE(metin(rx, 0, "BIRIM2"), e.birimAdlari.at(d.birim));
        }
        // A unit with neither a divisor nor a multiplier adds nothing.
        db::Dataset rx = yeniRx();
        e.birimIndeksi = 3;
        QVERIFY(!LineAdd(rx).kalemEkle(e, false, s("F2")).eklendi);
        QCOMPARE(rx.recordCount(), 0);
        QCOMPARE(gorulen().last(), s("hata2:Belirtilen miktar geçersiz"));

        // A deposit against the document's direction in the second unit.
        e.birimIndeksi = 1;
        e.depozitoModu = true;
        e.tersYon = true;
        QVERIFY(LineAdd(rx).kalemEkle(e, false, s("F2")).eklendi);
        QCOMPARE(int(alan(rx, 0, "KALEMTIP")), int(DepozitoKalemi));
        QCOMPARE(alan(rx, 0, "MIKTAR2"), -2.0);
        QCOMPARE(alan(rx, 0, "MIKTAR"), -24.0);
        QCOMPARE(alan(rx, 0, "TUTAR"), -240.0);
        QCOMPARE(alan(rx, 0, "KDVYUZDE"), 0.0);
        // Deposit lines never join.
        QVERIFY(LineAdd(rx).kalemEkle(e, false, s("F2")).eklendi);
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(LineAdd::enBuyukKalemNo(rx), 2);
    }

    // The purchase flag of the earlier-price picker: F2 in the price keeps the returns on their
    // own side, F3's list takes the plain account side.
    void earlierPriceSide()
    {
        const struct {
            const char* kod;
            bool f2, f3;
        } durumlar[] = {{"F1", true, true}, {"F2", false, false}, {"F3", true, false}, {"F4", false, true},
                        {"I1", true, true}, {"I3", true, false},  {"I4", false, true}, {"FA", false, false}};
        for (const auto& d : durumlar) {
            QCOMPARE(LineAdd::oncekiFiyatAlisMi(QLatin1String(d.kod), true), d.f2);
            QCOMPARE(LineAdd::oncekiFiyatAlisMi(QLatin1String(d.kod), false), d.f3);
        }
    }

    // The refusals and questions of a commit, as one table.
    void refusals()
    {
        struct Durum {
            const char* ad;
            LineEditorState e;
            bool gelirGider;
            const char* tip;
            int cevap;
            bool fiyatUygun;
            bool eklendi;
            const char* odak;
            QStringList gosterilen;
        };
        LineEditorState gg;
        gg.gelirGiderId = 3;
        gg.gKod = s("NAKLİYE");
        gg.gMiktar = 1;
        LineEditorState ggKartsiz;
        const QString fiyatsiz = s("onay:Fiyatsız kalem kaydediyorsunuz. Devam edilsin mi?");
        const QString fiyatsizGg = s("onay:Fiyatsız kalem kaydediyorsunuz. Devam Edilsin mi?");
        const QList<Durum> durumlar{
            {"no card", giris(1, 10, 0), false, "F2", 0, true, false, "r1", {s("hata2:Stok kartı seçili değil")}},
            {"quantity 0", giris(0, 10), false, "F2", 0, true, false, "r8", {s("hata2:Miktar belirtmelisiniz")}},
            {"no income/expense card", ggKartsiz, true, "F6", 0, true, false, "g1",
             {s("hata2:Gelir/Gider/Hizmet Kartı/Stok Kartı seçili değil")}},
            {"price 0, no", giris(1, 0), false, "F2", scm::kOnayHayir, true, false, "r9", {fiyatsiz}},
            {"price 0, yes", giris(1, 0), false, "F2", scm::kOnayEvet, true, true, "", {fiyatsiz}},
            {"income line at 0, no", gg, true, "F6", scm::kOnayHayir, true, false, "g9", {fiyatsizGg}},
            {"income line at 0, yes", gg, true, "F6", scm::kOnayEvet, true, true, "", {fiyatsizGg}},
            {"a waybill line at 0", giris(1, 0), false, "I2", 0, true, true, "", {}},
            {"price bounds refuse on F2", giris(1, 500), false, "F2", 0, false, false, "", {}},
            {"price bounds are not asked on F1", giris(1, 500), false, "F1", 0, false, true, "", {}},
        };
        for (const Durum& d : durumlar) {
            DialogSeam::instance().clear();
            if (d.cevap != 0)
                DialogSeam::instance().queueResult(d.cevap, {}, {}, QLatin1String(scm::tur::onay));
            db::Dataset rx = yeniRx();
            const LineAdd::Sonuc r =
                LineAdd(rx).kalemEkle(d.e, d.gelirGider, QLatin1String(d.tip), [&] { return d.fiyatUygun; });
            QVERIFY2(r.eklendi == d.eklendi, d.ad);
            QVERIFY2(r.odak == QLatin1String(d.odak), qPrintable(QLatin1String(d.ad) + u' ' + r.odak));
            QVERIFY2(rx.recordCount() == (d.eklendi ? 1 : 0), d.ad);
            QVERIFY2(gorulen() == d.gosterilen, qPrintable(QLatin1String(d.ad) + u' ' + gorulen().join(u'|')));
        }
        // An income/expense line carries the area's fields and never joins.
        db::Dataset rx = yeniRx();
        gg.gFiyat = 25;
        gg.gTutar = 25;
        LineAdd ekle(rx);
        QVERIFY(ekle.kalemEkle(gg, true, s("F6")).eklendi);
        QVERIFY(ekle.kalemEkle(gg, true, s("F6")).eklendi);
        QCOMPARE(rx.recordCount(), 2);
        QCOMPARE(int(alan(rx, 1, "KALEMTIP")), int(GelirGiderKalemi));
        QCOMPARE(metin(rx, 1, "KOD"), s("NAKLİYE"));
        QCOMPARE(alan(rx, 1, "GELIRGIDERID"), 3.0);
        QVERIFY(!LineAdd::ekAciklamaSutunu(rx));
        LineEditorState aciklamali = giris(1, 5);
        aciklamali.ekAciklama = s("cam şişe");
        QVERIFY(ekle.kalemEkle(aciklamali, false, s("F2")).eklendi);
        QVERIFY(LineAdd::ekAciklamaSutunu(rx));
    }
};

QTEST_MAIN(TestLineAdd)
#include "test_line_add.moc"
