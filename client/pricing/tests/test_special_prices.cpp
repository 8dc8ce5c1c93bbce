// Special prices on the run's engine: the sales-line lookup against the special price, the
// list and the criterion; the pair's row of the lowest ID; store, delete and the per-account
// save with its kept, removed and new pairs, its rollback and the refused right.
#include "ozel_fiyat_ornekleri.h"
#include "uretim_test_ortami.h"

#include "pricing/special_prices.h"

#include "u_genel_fiyat.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

using namespace ozelfiyattest;
using pricing::KartOzelFiyati;
using pricing::SpecialPrices;

namespace {

double satisFiyati(qint64 chId, qint64 stokId, bool alis = false)
{
    double fiyat = -99, i1 = 0, i2 = 0, i3 = 0;
    core::fiyat_bul(chId, stokId, alis, fiyat, i1, i2, i3, QDateTime(QDate(2027, 3, 10), QTime(10, 0)));
    return fiyat;
}

const QVariant kBos = QVariant(QMetaType::fromType<double>());

} // namespace

class TestSpecialPrices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }
    void init() { ui::DialogSeam::instance().clear(); }

    // One table of lines priced by the lookup: the special price first, NULL as 0, then the
    // sales list, then the criterion's card price; a purchase line never reads fiyat.
    void lookupTakesSpecialPriceFirst()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), 11}, {QStringLiteral("FIYATPERAKENDE"), 15},
                                            {QStringLiteral("FIYATALIS"), 20}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT1"), 12}, {QStringLiteral("FIYATALIS"), 21}});
        const qint64 liste = uretimtest::fiyatListesi(c, QStringLiteral("L1"), {{b, 7.25}});
        const qint64 listeli = cari(c, QStringLiteral("C1"), QStringLiteral("LİSTELİ"), liste);
        const qint64 kriter5 = cari(c, QStringLiteral("C2"), QStringLiteral("PERAKENDE"), 0);
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET FIYATKRITERI=5 WHERE ID=?"), {kriter5}));
        ozelFiyat(c, listeli, a, 99, kBos);   // NULL sale price: a special price of 0
        ozelFiyat(c, kriter5, a, 98, 3.5);    // wins over criterion 5
        struct Durum {
            const char* ad;
            qint64 cari, stok;
            bool alis;
            double beklenen;
        };
        const Durum durumlar[] = {
            {"NULL special price", listeli, a, false, 0},
            {"no row: the sales list", listeli, b, false, 7.25},
            {"no row, no list line: criterion 5", kriter5, b, false, 0}, // B has no FIYATPERAKENDE
            {"criterion 5 with a special price", kriter5, a, false, 3.5},
            {"purchase line: card purchase price", kriter5, a, true, 20},
            {"purchase line with NULL sale row", listeli, a, true, 20},
        };
        for (const Durum& d : durumlar)
            QVERIFY2(qFuzzyCompare(1 + satisFiyati(d.cari, d.stok, d.alis), 1 + d.beklenen),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(d.ad)).arg(satisFiyati(d.cari, d.stok, d.alis))));
        // Without any row the criterion's card price (FIYAT1 for criterion 0).
        const qint64 duz = cari(c, QStringLiteral("C3"), QStringLiteral("DÜZ"), 0);
        QCOMPARE(satisFiyati(duz, a), 11.0);
    }

    // Two rows of one pair: the lookup and every writer use the lowest ID; removing the pair
    // deletes both rows.
    void lowestRowIsThePair()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A");
        const qint64 ch = cari(c, QStringLiteral("C1"), QStringLiteral("CARİ"), 0);
        const qint64 ilk = ozelFiyat(c, ch, a, 1, 4);
        ozelFiyat(c, ch, a, 2, 8);
        SpecialPrices sp(c);
        QCOMPARE(sp.ciftSatiri(ch, a), ilk);
        QCOMPARE(sp.ciftSatiri(ch, a + 100), 0);
        QCOMPARE(satisFiyati(ch, a), 4.0);
        QVERIFY(sp.sakla(ch, a, 1.25, 5.5));
        QCOMPARE(cariSatirlari(c, ch), (QStringList{QString::number(a) + QStringLiteral(":1.25/5.5"),
                                                    QString::number(a) + QStringLiteral(":2/8")}));
        QCOMPARE(satisFiyati(ch, a), 5.5);
        const QList<pricing::CariOzelFiyati> liste = sp.stokFiyatlari(a);
        QCOMPARE(liste.size(), 1); // the pair once, with its own row's prices
        QCOMPARE(liste[0].satis, 5.5);
        QVERIFY(sp.sil(ch, a));
        QVERIFY(cariSatirlari(c, ch).isEmpty());
        QCOMPARE(satisFiyati(ch, a), 0.0); // no FIYAT1 on the card
        // A new pair is inserted with both prices.
        QVERIFY(sp.sakla(ch, a, 0, 2.5));
        QCOMPARE(cariSatirlari(c, ch), QStringList{QString::number(a) + QStringLiteral(":0/2.5")});
    }

    // The per-account list and save: price 0 kept, empty and negative removed, a new card
    // inserted without a purchase price, a kept pair keeping its ALISFIYAT, a passive card
    // listed; account 0 writes nothing.
    void accountSave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B"), k = stokKarti(c, "K"), d = stokKarti(c, "D");
        const qint64 p = stokKarti(c, "P", {{QStringLiteral("AKTIF"), 0}});
        const qint64 ch = cari(c, QStringLiteral("C1"), QStringLiteral("CARİ"), 0);
        const qint64 diger = cari(c, QStringLiteral("C2"), QStringLiteral("DİĞER"), 0);
        ozelFiyat(c, ch, a, 9, 10);
        ozelFiyat(c, ch, b, kBos, 20);
        ozelFiyat(c, ch, k, 3, 30);
        ozelFiyat(c, ch, p, kBos, kBos);
        ozelFiyat(c, diger, a, 1, 1);
        SpecialPrices sp(c);
        QList<KartOzelFiyati> liste = sp.cariFiyatlari(ch);
        QStringList kodlar;
        for (const KartOzelFiyati& x : liste)
            kodlar << x.kod + u'=' + QString::number(x.fiyat.value_or(-99));
        QCOMPARE(kodlar, (QStringList{"A=10", "B=20", "K=30", "P=0"}));
        liste[0].fiyat = 0;
        liste[1].fiyat.reset();
        liste[2].fiyat = -5;
        liste << KartOzelFiyati{d, QStringLiteral("D"), {}, 7.5} << KartOzelFiyati{0, {}, {}, {}};
        QVERIFY2(sp.cariKaydet(ch, liste), qPrintable(sp.hata()));
        QCOMPARE(cariSatirlari(c, ch), (QStringList{QString::number(a) + QStringLiteral(":9/0"),
                                                    QString::number(p) + QStringLiteral(":NULL/0"),
                                                    QString::number(d) + QStringLiteral(":NULL/7.5")}));
        QCOMPARE(cariSatirlari(c, diger).size(), 1);
        // Account 0: an empty list writes nothing and succeeds; prices to write are refused.
        QVERIFY(sp.cariKaydet(0, {}));
        QVERIFY(!sp.cariKaydet(0, liste));
        QCOMPARE(sp.hata(), s("Cari kart seçili değil"));
        QCOMPARE(fiyattest::sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyat WHERE CHID=0")), 0);
    }

    // A failure on the save's last statement leaves every row as it was.
    void failedSaveRollsBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B"), d = stokKarti(c, "D");
        const qint64 ch = cari(c, QStringLiteral("C1"), QStringLiteral("CARİ"), 0);
        ozelFiyat(c, ch, a, 9, 10);
        ozelFiyat(c, ch, b, kBos, 20);
        const QStringList once = cariSatirlari(c, ch);
        eklemeHatasiZorla(c, QStringLiteral("fiyat"), QStringLiteral("NEW.STOKID=%1").arg(d));
        SpecialPrices sp(c);
        const QList<KartOzelFiyati> liste{{a, {}, {}, 11}, {d, {}, {}, 1}};
        QVERIFY(!sp.cariKaydet(ch, liste));
        QVERIFY(sp.hata().contains(QLatin1String("zorlanan hata")));
        QCOMPARE(cariSatirlari(c, ch), once);
    }

    // A card or the account deleted by another user after they were listed: the per-stock store
    // and the per-account save write nothing and say why; they wrote prices under no card and
    // said saved. Removing a deleted card's pair from the list still saves.
    void deletedCardOrAccountWritesNothing()
    {
        const struct {
            const char* ad;
            const char* sil; // ? is the deleted card's or account's ID
            bool cari;
            const char* hata;
        } durumlar[] = {
            {"card", "DELETE FROM stoktanim WHERE ID=?", false, "D stok kartı artık yok, değerleri kaydedilemedi"},
            {"account", "DELETE FROM chtanim WHERE ID=?", true, "Cari kart artık yok, değerleri kaydedilemedi"},
        };
        for (const auto& d : durumlar) {
            VELT_OPEN_FIRM_DATABASE(tdb);
            OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
            db::Connection& c = f.baglanti();
            const qint64 a = stokKarti(c, "A"), kart = stokKarti(c, "D");
            const qint64 ch = cari(c, QStringLiteral("C1"), QStringLiteral("CARİ"), 0);
            ozelFiyat(c, ch, a, 9, 10);
            QVERIFY(c.exec(QLatin1String(d.sil), {d.cari ? ch : kart}));
            const QStringList once = cariSatirlari(c, ch);
            SpecialPrices sp(c);
            QVERIFY2(!sp.cariKaydet(ch, {{a, QStringLiteral("A"), {}, 11}, {kart, QStringLiteral("D"), {}, 1}}), d.ad);
            QCOMPARE(sp.hata(), s(d.hata));
            QVERIFY2(!sp.sakla(ch, kart, 1, 2), d.ad);
            QCOMPARE(sp.hata(), d.cari ? s(d.hata) : s("Stok kartı artık yok, değerleri kaydedilemedi"));
            QCOMPARE(cariSatirlari(c, ch), once);
            QCOMPARE(fiyattest::sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyat WHERE STOKID=%1").arg(kart)), 0);
        }
    }

    // Without the account card's change right nothing is stored, deleted or saved.
    void refusedRightWritesNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        OzelFiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        const qint64 ch = cari(c, QStringLiteral("C1"), QStringLiteral("CARİ"), 0);
        ozelFiyat(c, ch, a, 9, 10);
        f.cariHaklari(QStringLiteral("110000"));
        SpecialPrices sp(c);
        QVERIFY(!sp.sakla(ch, b, 1, 2));
        QVERIFY(!sp.sil(ch, a));
        QVERIFY(!sp.cariKaydet(ch, {}));
        QVERIFY(sp.hata().isEmpty());
        QCOMPARE(cariSatirlari(c, ch), QStringList{QString::number(a) + QStringLiteral(":9/10")});
    }
};

QTEST_MAIN(TestSpecialPrices)
#include "test_special_prices.moc"
