// The price-list editor's grid tools on the run's engine: the filter, placing and clearing
// values with the save's -1, the percentage change, fills from a card column and from another
// list, and the export's header lines.
#include "fiyat_ornekleri.h"

#include "pricing/price_list.h"
#include "pricing/price_list_tools.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

using namespace fiyattest;
using pricing::ListeSatiri;
using pricing::PriceListGridTools;

namespace {

// The rows' values as "KOD:FIYAT/ISK1/ISK2/ISK3", empty values as "-".
QStringList degerler(const QList<ListeSatiri>& satirlar)
{
    QStringList out;
    for (const ListeSatiri& s : satirlar) {
        QStringList v;
        for (const auto& d : s.deger)
            v << (d ? QString::number(*d, 'g', 12) : QStringLiteral("-"));
        out << s.stokKod + u':' + v.join(u'/');
    }
    return out;
}

struct Ortam {
    QList<ListeSatiri> satirlar;
    qint64 a = 0, b = 0, c = 0;
};

// Cards A (active), B (active), C (passive) with FIYAT2 5 / 0 / -1, rows read by the store.
Ortam ortam(db::Connection& c)
{
    Ortam o;
    o.a = stokKarti(c, "A", {{QStringLiteral("FIYAT2"), 5}, {QStringLiteral("FIYATALIS"), 3.5}});
    o.b = stokKarti(c, "B", {{QStringLiteral("FIYAT2"), 0}, {QStringLiteral("FIYATALIS"), 4}});
    o.c = stokKarti(c, "C", {{QStringLiteral("FIYAT2"), -1}, {QStringLiteral("AKTIF"), 0}});
    pricing::PriceListStore st(c);
    o.satirlar = st.stoklar();
    for (ListeSatiri& s : o.satirlar)
        s.deger = {10.555, 1, 2, 3};
    return o;
}

} // namespace

class TestPriceListTools : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    void filterAndMarks()
    {
        ListeSatiri dolu, bos, pasif;
        dolu.deger[2] = 0;
        pasif.aktif = false;
        pasif.deger[0] = 1;
        struct Durum {
            const ListeSatiri* s;
            bool isaretli, aktif, gorunur;
        };
        const Durum durumlar[] = {{&dolu, true, true, true},   {&bos, true, true, false},   {&bos, false, true, true},
                                  {&pasif, true, true, false}, {&pasif, true, false, true}, {&bos, false, false, true}};
        for (const Durum& d : durumlar)
            QCOMPARE(PriceListGridTools::gorunur(*d.s, d.isaretli, d.aktif), d.gorunur);
        QVERIFY(PriceListGridTools::isaretli(dolu, 2) && !PriceListGridTools::isaretli(dolu, 0));
    }

    // Placing on two rows with its question, clearing one value and all four of a row, and the
    // save: cleared values are -1 and the row whose four were cleared is gone.
    void placeClearAndSave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        Ortam o = ortam(c);
        PriceListGridTools t(o.satirlar);
        QCOMPARE(PriceListGridTools::yerlestirmeSorusu(12), s("12 Değeri Seçili Kartlara Kopyalanacak, Onaylıyor musunuz?"));
        QCOMPARE(t.onaySatirlari({0, 1}), (QStringList{s("(A) A İSMİ"), s("(B) B İSMİ")}));
        t.seciliSatirlaraYaz({0, 1, 9}, 0, 12);
        t.seciliSatirlaraYaz({0}, 1, std::nullopt);
        for (int k = 0; k < 4; ++k)
            t.seciliSatirlaraYaz({2}, k, std::nullopt);
        QCOMPARE(degerler(o.satirlar), (QStringList{"A:12/-/2/3", "B:12/1/2/3", "C:-/-/-/-"}));
        pricing::PriceListStore st(c);
        pricing::ListeBasligi b;
        b.kod = QStringLiteral("L1");
        b.isim = QStringLiteral("Perakende");
        QVERIFY2(st.kaydet(b, nullptr, o.satirlar, QStringLiteral("ahmet")), qPrintable(st.hata()));
        QCOMPARE(satirlar(c, b.id), (QStringList{QStringLiteral("%1:12/-1/2/3").arg(o.a), QStringLiteral("%1:12/1/2/3").arg(o.b)}));
    }

    // 95 % with 2 decimals on two rows: prices 5 % lower, an empty price and the discounts stay.
    void percentageChange()
    {
        QList<ListeSatiri> satirlar(3);
        satirlar[0].deger = {10.555, 4, std::nullopt, 1};
        satirlar[1].deger = {std::nullopt, 5, 5, 5};
        satirlar[2].deger = {100, 0, 0, 0};
        PriceListGridTools t(satirlar);
        QCOMPARE(PriceListGridTools::degistirmeSorusu(95), s("Seçili Ürünlerde %95 Oranında Değiştirilecek, Onaylıyor musunuz?"));
        t.fiyatDegistir({0, 1}, 95, 2);
        for (int i = 0; i < 3; ++i)
            satirlar[i].stokKod = QString(QChar(u'A' + i));
        QCOMPARE(degerler(satirlar), (QStringList{"A:10.03/4/-/1", "B:-/5/5/5", "C:100/0/0/0"}));
    }

    // From "Fiyat 2" for all products and from the purchase price for one: a value of 0 or
    // below empties the price, discounts stay; the selected cards come from one statement.
    void fillFromCardColumn()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        Ortam o = ortam(c);
        PriceListGridTools t(o.satirlar);
        QVERIFY(t.karttanDoldur(c, 2, std::nullopt));
        QCOMPARE(degerler(o.satirlar), (QStringList{"A:5/1/2/3", "B:-/1/2/3", "C:-/1/2/3"}));
        QVERIFY(t.karttanDoldur(c, 0, QList<qint64>{o.b}));
        QCOMPARE(degerler(o.satirlar), (QStringList{"A:5/1/2/3", "B:4/1/2/3", "C:-/1/2/3"}));
    }

    // From another list with only "Fiyat": every discount emptied, a stock without a line all
    // empty, -1 empty; from a sub-list only its lines.
    void fillFromList()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        Ortam o = ortam(c);
        const qint64 l = ekle(c, "fiyatliste", {{QStringLiteral("KOD"), "K"}, {QStringLiteral("ISIM"), "KAYNAK"}, {QStringLiteral("AKTIF"), 1}});
        const qint64 alt = ekle(c, "fiyataltliste", {{QStringLiteral("FIYATLISTEID"), l}, {QStringLiteral("ONCELIK"), 0}, {QStringLiteral("AKTIF"), 1}});
        const auto satir = [&](qint64 stok, const QVariant& fiyat, double isk1, qint64 altId) {
            ekle(c, "fiyatlistekalem", {{QStringLiteral("FIYATLISTEID"), l}, {QStringLiteral("STOKID"), stok},
                                        {QStringLiteral("FIYAT"), fiyat}, {QStringLiteral("ISKONTO1"), isk1},
                                        {QStringLiteral("ISKONTO2"), -1}, {QStringLiteral("ISKONTO3"), -1},
                                        {QStringLiteral("ALTLISTEID"), altId}});
        };
        satir(o.a, 7.5, 3, 0);
        satir(o.b, -1, 4, 0);
        PriceListGridTools t(o.satirlar);
        QVERIFY(t.listedenDoldur(c, l, 0, {true, false, false, false}));
        QCOMPARE(degerler(o.satirlar), (QStringList{"A:7.5/-/-/-", "B:-/-/-/-", "C:-/-/-/-"}));
        satir(o.b, 9, -1, alt);
        satir(o.c, QVariant(QMetaType::fromType<double>()), 2, alt);
        QVERIFY(t.listedenDoldur(c, l, alt, {true, true, true, false}));
        QCOMPARE(degerler(o.satirlar), (QStringList{"A:-/-/-/-", "B:9/-/-/-", "C:0/2/-/-"}));
    }

    void exportHeader()
    {
        QCOMPARE(PriceListGridTools::disaAktarmaBasliklari(QStringLiteral("L1"), QStringLiteral("Perakende"), nullptr),
                 QStringList{s("Liste Kodu / Adı : L1 - Perakende")});
        pricing::AltListe a;
        a.ilk = QDate(2027, 3, 1);
        a.oncelik = 2;
        QCOMPARE(PriceListGridTools::disaAktarmaBasliklari(QStringLiteral("L1"), QStringLiteral("Perakende"), &a),
                 (QStringList{s("Liste Kodu / Adı : L1 - Perakende"),
                              s("Alt Liste Geçerlilik Tarih Aralığı :01.03.2027-[Son Tarih Yok]"),
                              s("Alt Liste Önceliği : Orta Öncelik")}));
    }
};

QTEST_MAIN(TestPriceListTools)
#include "test_price_list_tools.moc"
