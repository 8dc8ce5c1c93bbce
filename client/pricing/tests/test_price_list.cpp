// The price-list store on the run's engine: the save of a list with its audit, log row and
// rounded lines in one transaction, the sub-list operations, the delete with its links, the
// new list's initial values, and the price lookup finding what the store wrote.
#include "fiyat_ornekleri.h"

#include "pricing/price_list.h"

#include "u_genel_fiyat.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

using namespace fiyattest;
using pricing::AltListe;
using pricing::ListeBasligi;
using pricing::ListeSatiri;
using pricing::PriceListStore;

Q_DECLARE_METATYPE(pricing::AltListe)

namespace {

ListeSatiri satir(qint64 stokId, std::optional<double> fiyat, std::optional<double> i1 = {},
                  std::optional<double> i2 = {}, std::optional<double> i3 = {})
{
    ListeSatiri s;
    s.stokId = stokId;
    s.deger = {fiyat, i1, i2, i3};
    return s;
}

// A plain list "L" named `isim` with the rows given, saved through the store.
qint64 liste(PriceListStore& st, const QString& isim, QList<ListeSatiri> rows, bool aktif = true)
{
    ListeBasligi b;
    b.kod = QStringLiteral("L");
    b.isim = isim;
    b.aktif = aktif;
    if (!st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")))
        qFatal("list save: %s", qPrintable(st.hata()));
    return b.id;
}

// Saves the values of sub-list `alt` of the list.
void altKaydet(PriceListStore& st, qint64 listeId, const AltListe& alt, QList<ListeSatiri> rows)
{
    ListeBasligi b;
    if (!st.basligiOku(listeId, b) || !st.kaydet(b, &alt, rows, QStringLiteral("ahmet")))
        qFatal("sub-list save: %s", qPrintable(st.hata()));
}

double satisFiyati(qint64 cariId, qint64 stokId, const QDate& gun)
{
    double fiyat = 0, i1 = 0, i2 = 0, i3 = 0;
    core::fiyat_bul(cariId, stokId, false, fiyat, i1, i2, i3, QDateTime(gun, QTime(14, 30)));
    return fiyat;
}

} // namespace

class TestPriceList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }
    void init() { ui::DialogSeam::instance().clear(); }

    void labels_data()
    {
        QTest::addColumn<AltListe>("alt");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("open end, high") << AltListe{1, QDate(2027, 1, 1), {}, 3, true}
                                        << s("T: 01.01.2027 - [Son Tarih Yok] (Yüksek Önc)");
        QTest::newRow("passive, no dates") << AltListe{1, {}, {}, 0, false} << s("(Pasif) T: [İlk Tarih Yok] - [Son Tarih Yok]");
        QTest::newRow("both dates, low") << AltListe{1, QDate(2027, 3, 1), QDate(2027, 3, 31), 1, true}
                                         << s("T: 01.03.2027 - 31.03.2027 (Düşük Önc)");
        QTest::newRow("no start, middle") << AltListe{1, {}, QDate(2027, 12, 5), 2, true}
                                          << s("T: [İlk Tarih Yok] - 05.12.2027 (Orta Önc)");
    }
    void labels()
    {
        QFETCH(AltListe, alt);
        QFETCH(QString, etiket);
        QCOMPARE(pricing::altListeEtiketi(alt), etiket);
    }

    // A new plain list: the header with its audit, the lines rounded (-1 for unset), an empty row
    // not written; the second save an update with DKULLANICI, one log row, and a cleared row gone.
    void saveRoundsAndAudits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B"), d = stokKarti(c, "D");
        PriceListStore st(c);
        ListeBasligi h;
        h.kod = QStringLiteral("P1");
        h.isim = s("PERAKENDE LİSTESİ");
        h.sm = 3;
        QList<ListeSatiri> rows{satir(a, 12.345678, 10.004), satir(b, {}, {}, 5.555), satir(d, {})};
        QVERIFY2(st.kaydet(h, nullptr, rows, QStringLiteral("ahmet")), qPrintable(st.hata()));
        QVERIFY(h.id > 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatliste")), 1);
        const db::Dataset l = c.query(QStringLiteral("SELECT * FROM fiyatliste WHERE ID=?"), {h.id});
        QCOMPARE(l.integer(QStringLiteral("AKTIF")), 1);
        QCOMPARE(l.integer(QStringLiteral("KILITLI")), 0);
        QCOMPARE(l.integer(QStringLiteral("SM")), 3);
        QCOMPARE(l.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        QVERIFY(l.dateTime(QStringLiteral("KTARIHSAAT")).isValid());
        QVERIFY(l.isNull(QStringLiteral("DKULLANICI")));
        QCOMPARE(satirlar(c, h.id), (QStringList{QStringLiteral("%1:12.3457/10/-1/-1").arg(a),
                                                 QStringLiteral("%1:-1/-1/5.56/-1").arg(b)}));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem WHERE ALTLISTEID IS NOT NULL OR"
                                        " ILKTARIH IS NOT NULL OR ONCELIK IS NOT NULL")),
                 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM log")), 0);
        QVERIFY(rows[0].kayitli == rows[0].deger);

        rows[1].deger = {};
        f.kullanici(QStringLiteral("ayse"));
        QVERIFY2(st.kaydet(h, nullptr, rows, QStringLiteral("ayse")), qPrintable(st.hata()));
        QCOMPARE(satirlar(c, h.id), QStringList{QStringLiteral("%1:12.3457/10/-1/-1").arg(a)});
        const db::Dataset g = c.query(QStringLiteral("SELECT * FROM fiyatliste WHERE ID=?"), {h.id});
        QCOMPARE(g.text(QStringLiteral("DKULLANICI")), QStringLiteral("ayse"));
        QVERIFY(g.dateTime(QStringLiteral("DTARIHSAAT")).isValid());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=121 AND KARTID=?"), {h.id}), 1);
    }

    // A failure on the last line insert: a new list leaves no header and no line; an update
    // leaves the stored lines and header, and the rows' saved copies stay as they were.
    void failedSaveWritesNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        PriceListStore st(c);
        const qint64 eski = liste(st, QStringLiteral("ESKİ"), {satir(a, 5), satir(b, 6)});
        satirHatasiZorla(c, b);
        ListeBasligi h;
        h.kod = QStringLiteral("N");
        h.isim = QStringLiteral("YENİ");
        QList<ListeSatiri> rows{satir(a, 1), satir(b, 2)};
        QVERIFY(!st.kaydet(h, nullptr, rows, QStringLiteral("ahmet")));
        QVERIFY(st.hata().contains(QStringLiteral("zorlanan hata")));
        QCOMPARE(h.id, 0);
        QVERIFY(!rows[0].kayitli[0]);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatliste")), 1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem WHERE FIYATLISTEID<>?"), {eski}), 0);

        ListeBasligi g;
        QVERIFY(st.basligiOku(eski, g));
        g.isim = QStringLiteral("DEĞİŞTİ");
        QVERIFY(!st.kaydet(g, nullptr, rows, QStringLiteral("ahmet")));
        QCOMPARE(satirlar(c, eski), (QStringList{QStringLiteral("%1:5/-1/-1/-1").arg(a), QStringLiteral("%1:6/-1/-1/-1").arg(b)}));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISIM FROM fiyatliste WHERE ID=?"), {eski}).toString(), s("ESKİ"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM log")), 0);
    }

    // Turning a list into sub-lists, new sub-lists empty and copied (with the source's end),
    // deleting one of three, turning them off: the lines always carry their sub-list's values.
    void subLists()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        PriceListStore st(c);
        const qint64 l = liste(st, QStringLiteral("ALT"), {satir(a, 10), satir(b, {}, 7)});
        const qint64 s1 = st.altListeyeCevir(l, QDate(2027, 3, 1), QDate(2027, 3, 31));
        QVERIFY2(s1 > 0, qPrintable(st.hata()));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem WHERE FIYATLISTEID=? AND ALTLISTEID=?"
                                        " AND ONCELIK=0 AND ILKTARIH IS NOT NULL AND SONTARIH IS NOT NULL"),
                      {l, s1}),
                 2);
        QCOMPARE(st.altListeyeCevir(l, {}, {}), 0); // already divided

        // A copy keeps -1; ticking the end without a start keeps the source's end.
        const qint64 s2 = st.yeniAltListe(l, s1, {}, {}, true);
        QVERIFY(s2 > 0);
        QCOMPARE(satirlar(c, l, s2), (QStringList{QStringLiteral("%1:10/-1/-1/-1").arg(a), QStringLiteral("%1:-1/7/-1/-1").arg(b)}));
        AltListe o;
        QVERIFY(st.altListeOku(s1, o));
        QCOMPARE(o.son, QDate(2027, 3, 31));
        const qint64 s3 = st.yeniAltListe(l, 0, QDate(2027, 6, 1), {}, false);
        QVERIFY(s3 > 0);
        QVERIFY(satirlar(c, l, s3).isEmpty());
        QCOMPARE(st.altListeler(l).size(), 3);
        QCOMPARE(st.altListeler(l).first().id, s2); // no start first

        // The middle one of three goes: the next higher ID is current.
        qint64 sonraki = 0;
        QVERIFY(st.altListeSil(l, s2, &sonraki));
        QCOMPARE(sonraki, s3);
        QVERIFY(satirlar(c, l, s2).isEmpty());
        QVERIFY(st.altListeSil(l, s3, &sonraki));
        QCOMPARE(sonraki, s1);
        QVERIFY(!st.altListeSil(l, s1, &sonraki));
        QCOMPARE(st.hata(), s("Liste sadece bir alt liste içeriyor. Son listeyi silemezsiniz"));
        QCOMPARE(st.altListeSayisi(l), 1);

        // Off: the kept sub-list's lines become the plain list.
        const qint64 s4 = st.yeniAltListe(l, s1, QDate(2027, 4, 1), {}, false);
        QVERIFY(st.altListeleriKapat(l, s4));
        QCOMPARE(st.altListeSayisi(l), 0);
        QCOMPARE(satirlar(c, l).size(), 2);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem WHERE ALTLISTEID IS NOT NULL OR"
                                        " ILKTARIH IS NOT NULL OR SONTARIH IS NOT NULL OR ONCELIK<>0")),
                 0);
    }

    // The delete takes the sub-lists and lines along and clears the sales links only.
    void deleteClearsLinks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A");
        PriceListStore st(c);
        const qint64 l = liste(st, QStringLiteral("SİLİNECEK"), {satir(a, 10)});
        const qint64 kalan = liste(st, QStringLiteral("KALAN"), {satir(a, 11)});
        QVERIFY(st.altListeyeCevir(l, {}, {}) > 0);
        const qint64 c1 = cari(c, "C001", "ALFA", l), c2 = cari(c, "C002", "BETA", l), c3 = cari(c, "C003", "GAMA", kalan, l);
        QCOMPARE(st.bagliCariSayisi(l), 2);
        QVERIFY(st.sil(l));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE FIYATLISTEID IS NULL AND ID IN (?,?)"), {c1, c2}), 2);
        QCOMPARE(sayi(c, QStringLiteral("SELECT ALISFIYATLISTEID FROM chtanim WHERE ID=?"), {c3}), l);
        QCOMPARE(sayi(c, QStringLiteral("SELECT FIYATLISTEID FROM chtanim WHERE ID=?"), {c3}), kalan);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyataltliste WHERE FIYATLISTEID=?"), {l}), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem WHERE FIYATLISTEID=?"), {l}), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatliste")), 1);
        ListeBasligi b;
        QVERIFY(!st.basligiOku(l, b));
    }

    // Initial values: a card column with only "Fiyat" ticked; a list chosen among two of one name;
    // a sub-listed source gives its latest sub-list's value.
    void initialValues()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT3"), 33.5}, {QStringLiteral("ISKONTO1"), 4}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT3"), 7}, {QStringLiteral("FIYATALIS"), 2}});
        PriceListStore st(c);
        QList<ListeSatiri> rows = st.stoklar();
        QCOMPARE(rows.size(), 2);
        QVERIFY(st.ilkDegerler(rows, 2, 0, {true, false, false, false}));
        QCOMPARE(rows[0].deger[0].value_or(-9), 33.5);
        QVERIFY(!rows[0].deger[1]);
        QCOMPARE(rows[1].deger[0].value_or(-9), 7.0);
        QVERIFY(!rows[0].kayitli[0]);

        const qint64 ikiz1 = liste(st, QStringLiteral("İKİZ"), {satir(a, 1)});
        const qint64 ikiz2 = liste(st, QStringLiteral("İKİZ"), {satir(b, 2)});
        rows = st.stoklar();
        QVERIFY(st.ilkDegerler(rows, 8, ikiz2, {true, true, true, true}));
        QVERIFY(!rows[0].deger[0]);
        QCOMPARE(rows[1].deger[0].value_or(-9), 2.0);
        Q_UNUSED(ikiz1)

        const qint64 dilimli = liste(st, QStringLiteral("DİLİMLİ"), {satir(a, 100)});
        const qint64 eski = st.altListeyeCevir(dilimli, QDate(2027, 5, 1), {});
        const qint64 yeni = st.yeniAltListe(dilimli, 0, QDate(2027, 7, 1), {}, false);
        const qint64 ilk = st.yeniAltListe(dilimli, 0, QDate(2027, 1, 1), {}, false);
        AltListe y;
        QVERIFY(st.altListeOku(yeni, y));
        altKaydet(st, dilimli, y, {satir(a, 300)});
        QVERIFY(st.altListeOku(ilk, y));
        altKaydet(st, dilimli, y, {satir(a, 50)}); // written last, starting first
        Q_UNUSED(eski)
        rows = st.stoklar();
        QVERIFY(st.ilkDegerler(rows, 7, dilimli, {true, true, true, true}));
        QCOMPARE(rows[0].deger[0].value_or(-9), 300.0);
    }

    // The lookup meets the store: what a sales line of an account on the list is priced at.
    void lookupFindsStoredLines()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), 9}});
        PriceListStore st(c);

        // Plain, then passive: the card price by the criterion.
        const qint64 duz = liste(st, QStringLiteral("DÜZ"), {satir(a, 12.5)});
        const qint64 ch = cari(c, "C1", "ALFA", duz);
        QCOMPARE(satisFiyati(ch, a, QDate(2027, 3, 1)), 12.5);
        ListeBasligi b;
        QVERIFY(st.basligiOku(duz, b));
        b.aktif = false;
        QList<ListeSatiri> rows{satir(a, 12.5)};
        QVERIFY(st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")));
        QCOMPARE(satisFiyati(ch, a, QDate(2027, 3, 1)), 9.0);

        // A sub-list of March; a copy from 15.03 ends it on 14.03.
        const qint64 l = liste(st, QStringLiteral("MART"), {satir(a, 20)});
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET FIYATLISTEID=? WHERE ID=?"), {l, ch}));
        const qint64 mart = st.altListeyeCevir(l, QDate(2027, 3, 1), QDate(2027, 3, 31));
        struct Durum {
            QDate gun;
            double fiyat;
        };
        auto kontrol = [&](const QList<Durum>& durumlar, const char* ne) {
            for (const Durum& d : durumlar)
                if (satisFiyati(ch, a, d.gun) != d.fiyat)
                    QFAIL(qPrintable(QStringLiteral("%1 %2: %3 instead of %4")
                                         .arg(QLatin1String(ne), d.gun.toString(Qt::ISODate))
                                         .arg(satisFiyati(ch, a, d.gun))
                                         .arg(d.fiyat)));
        };
        kontrol({{QDate(2027, 3, 1), 20}, {QDate(2027, 3, 31), 20}, {QDate(2027, 4, 1), 9}, {QDate(2027, 2, 28), 9}},
                "march");
        if (QTest::currentTestFailed())
            return;
        const qint64 yeni = st.yeniAltListe(l, mart, QDate(2027, 3, 15), {}, true);
        AltListe y;
        QVERIFY(st.altListeOku(yeni, y));
        altKaydet(st, l, y, {satir(a, 25)});
        kontrol({{QDate(2027, 3, 14), 20}, {QDate(2027, 3, 15), 25}, {QDate(2028, 1, 1), 25}}, "copied");
        if (QTest::currentTestFailed())
            return;

        // Two valid sub-lists: the higher priority wins, then among equals the later start; a
        // passive sub-list is still found.
        AltListe m;
        QVERIFY(st.altListeOku(mart, m));
        m.son = {};
        m.oncelik = 3;
        altKaydet(st, l, m, {satir(a, 30)});
        kontrol({{QDate(2027, 3, 20), 30}}, "high priority");
        m.oncelik = 0;
        m.aktif = false;
        altKaydet(st, l, m, {satir(a, 30)});
        QVERIFY(pricing::altListeEtiketi(m).startsWith(s("(Pasif) T: ")));
        kontrol({{QDate(2027, 3, 20), 25}, {QDate(2027, 3, 10), 30}}, "equal priorities");
    }
};

QTEST_MAIN(TestPriceList)
#include "test_price_list.moc"
