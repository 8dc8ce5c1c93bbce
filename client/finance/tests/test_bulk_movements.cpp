// Bulk account movements on the run's engine, without a window: the legs each kind writes with
// their cards, amounts, kinds, links and stamp; the checks of a line in their order; the lines'
// texts, numbers, edit round trip and sum; a failure on one line that leaves no leg at all; the
// kind box's steps and letters; and the entry line's card lists and look-ups.
#include "finance/bulk_entry_cards.h"
#include "finance/bulk_movements.h"

#include "finans_test_yardim.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

using finance::BulkMovements;
using finance::TopluGiris;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QDate kGun(2026, 12, 17);

// The seeded cash desk and a second one, two accounts, a bank account, a POS account and an income/expense card.
struct Firma {
    db::Connection& c;
    qint64 kasa = 0, kasa2 = 0, cari1 = 0, cari2 = 0, banka = 0, pos = 0, gg = 0;
    explicit Firma(db::Connection& baglanti) : c(baglanti)
    {
        kasa = c.scalar("SELECT ID FROM chtanim WHERE CHMUSTERITIP='Kasa'").toLongLong();
        kasa2 = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"K002", s("ŞUBE KASASI"), "Kasa"});
        cari1 = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"120.001", s("ÇAYCI AHMET"), s("Alıcı")});
        cari2 = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"320.001", s("TOPTANCI İSMAİL"), s("Satıcı")});
        banka = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"102.01", s("ZİRAAT VADESİZ"), s("Banka Hesabı")});
        pos = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"108.01", "POS 1", s("Pos Hesabı")});
        gg = c.insert("gelirgidertanim", {"KARTKODU", "KARTISMI"}, {"770.01", s("KİRA GİDERİ")});
    }
    TopluGiris giris(const char* tur, qint64 birinci, qint64 karsi, double tutar, bool borc = true)
    {
        TopluGiris g;
        g.tur = QLatin1String(tur);
        g.birinci = {birinci, QStringLiteral("K1"), QStringLiteral("BIR")};
        g.karsi = {karsi, QStringLiteral("K2"), QStringLiteral("IKI")};
        g.tutar = tutar;
        g.borc = borc;
        g.evrakNo = QStringLiteral("E-1");
        g.aciklama = s("çay parası");
        return g;
    }
    // "CHID|GELIRGIDERID|BORC|ALACAK|ISLEMTIPI|ISLEMTIPIA|TIP|SIRA" of each leg, oldest first.
    QStringList bacaklar()
    {
        QStringList out;
        db::Dataset d = c.query("SELECT * FROM carihareket ORDER BY ID");
        for (d.first(); !d.eof(); d.next())
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                       .arg(d.integer("CHID"))
                       .arg(d.integer("GELIRGIDERID"))
                       .arg(d.number("BORC"))
                       .arg(d.number("ALACAK"))
                       .arg(d.integer("ISLEMTIPI"))
                       .arg(d.text("ISLEMTIPIA"), d.text("TIP"))
                       .arg(d.integer("SIRA"));
        return out;
    }
    qint64 sayi() { return c.scalar("SELECT COUNT(*) FROM carihareket").toLongLong(); }
};

QString bacak(qint64 ch, qint64 gg, double borc, double alacak, int tip, const char* tipA, const char* kod, int sira)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8").arg(ch).arg(gg).arg(borc).arg(alacak).arg(tip).arg(s(tipA),
                                                                                                   QLatin1String(kod)).arg(sira);
}

} // namespace

class TestBulkMovements : public QObject {
    Q_OBJECT
private slots:
    // The 24 kinds in list order with the ones whose leg kind differs from the single window's.
    void kindTable()
    {
        const QList<finance::TopluTur>& t = finance::topluTurler();
        QCOMPARE(t.size(), 24);
        QCOMPARE(t.first().kutuMetni(), QStringLiteral("N0 [Nakit B/A]"));
        QCOMPARE(t.last().kod, QStringLiteral("C5"));
        QVERIFY(!finance::topluTur("G1"));
        QCOMPARE(finance::topluTur("C5")->tip.islemTipi, 8);
        QCOMPARE(finance::topluTur("NB")->tip.islemTipiA, QStringLiteral("Virman"));
        QCOMPARE(finance::baMetni("T0", false), s(" Kredi K.Alacaklandırma"));
        QCOMPARE(finance::baMetni("N0", true), s(" Nakit Borçlandırma"));
    }

    // Up and Down held at both ends, an unknown code stepping from past the end; the first kind
    // of a letter, none for a letter no kind starts with.
    void kindSteps()
    {
        const struct {
            const char* kod;
            int adim;
            const char* sonuc;
        } adimlar[] = {{"N0", -1, "N0"}, {"N0", 1, "N1"}, {"NB", 1, "B0"}, {"B0", -1, "NB"},
                       {"C4", 1, "C5"},  {"C5", 1, "C5"}, {"G1", -1, "C5"}, {"G1", 1, "C5"}};
        for (const auto& a : adimlar)
            QCOMPARE(finance::topluTurAdimi(QLatin1String(a.kod), a.adim).kod, QLatin1String(a.sonuc));
        const struct {
            const char* harf;
            const char* kod;
        } harfler[] = {{"N", "N0"}, {"B", "B0"}, {"P", "P0"}, {"T", "T0"}, {"C", "C0"}, {"G", nullptr}, {"Z", nullptr}};
        for (const auto& h : harfler) {
            const finance::TopluTur* tur = finance::harfleBaslayanTur(QLatin1String(h.harf));
            QCOMPARE(tur ? tur->kod : QString(), h.kod ? QLatin1String(h.kod) : QString());
        }
    }

    // The drop-down kinds and their lists in code order, the code and title of a picked account,
    // bank account and income/expense card, and a card that is gone.
    void entryCards()
    {
        using finance::KartTuru;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection());
        const qint64 pos0 = firma.c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"108.00", s("POS ÖNDE"), s("Pos Hesabı")});
        const finance::BulkEntryCards kartlar(firma.c);
        QCOMPARE(QString::fromUtf8(finance::BulkEntryCards::listeTuru(KartTuru::Kasa)), QStringLiteral("Kasa"));
        QCOMPARE(QString::fromUtf8(finance::BulkEntryCards::listeTuru(KartTuru::Pos)), s("Pos Hesabı"));
        QCOMPARE(QString::fromUtf8(finance::BulkEntryCards::listeTuru(KartTuru::KrediKarti)), s("Kredi Kartı"));
        for (KartTuru k : {KartTuru::Cari, KartTuru::Banka, KartTuru::GelirGider}) {
            QVERIFY(!finance::BulkEntryCards::listeTuru(k));
            QVERIFY(kartlar.liste(k).isEmpty());
        }
        const QList<finance::KartBilgisi> pos = kartlar.liste(KartTuru::Pos);
        QCOMPARE(pos.size(), 2);
        QCOMPARE(pos.at(0).id, pos0);
        QCOMPARE(pos.at(0).unvan, s("POS ÖNDE"));
        QCOMPARE(pos.at(1).id, firma.pos);
        QCOMPARE(pos.at(1).kod, QStringLiteral("108.01"));
        QVERIFY(kartlar.liste(KartTuru::KrediKarti).isEmpty());
        QCOMPARE(kartlar.liste(KartTuru::Kasa).first().id, firma.kasa);

        const auto kart = [&](KartTuru k, qint64 id) {
            const std::optional<finance::KartBilgisi> b = kartlar.kart(k, id);
            return b ? QString::number(b->id) + u'|' + b->kod + u'|' + b->unvan : QStringLiteral("yok");
        };
        QCOMPARE(kart(KartTuru::Cari, firma.cari1), QString::number(firma.cari1) + s("|120.001|ÇAYCI AHMET"));
        QCOMPARE(kart(KartTuru::Banka, firma.banka), QString::number(firma.banka) + s("|102.01|ZİRAAT VADESİZ"));
        QCOMPARE(kart(KartTuru::GelirGider, firma.gg), QString::number(firma.gg) + s("|770.01|KİRA GİDERİ"));
        QCOMPARE(kart(KartTuru::Cari, 987654), QStringLiteral("yok"));
        QCOMPARE(kart(KartTuru::GelirGider, 987654), QStringLiteral("yok"));
    }

    // One table over kinds: the legs each line writes.
    void legsPerKind()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        struct Durum {
            const char* ad;
            TopluGiris giris;
            QStringList bacaklar;
        };
        const QList<Durum> durumlar{
            {"N1 pays the account from the desk", f.giris("N1", f.kasa, f.cari1, 50),
             {bacak(f.kasa, 0, 0, 50, 2, "Nakit", "N1", 1), bacak(f.cari1, 0, 50, 0, 2, "Nakit", "N1", 2)}},
            {"N5 expense on leg 2", f.giris("N5", f.kasa, f.gg, 30),
             {bacak(f.kasa, 0, 0, 30, 2, "Nakit", "N5", 1), bacak(0, f.gg, 30, 0, 2, "Nakit", "N5", 2)}},
            {"N6 income on leg 1", f.giris("N6", f.gg, f.kasa, 20),
             {bacak(0, f.gg, 0, 20, 2, "Nakit", "N6", 1), bacak(f.kasa, 0, 20, 0, 2, "Nakit", "N6", 2)}},
            {"C5 is a Virman of 8", f.giris("C5", f.cari1, f.cari2, 10),
             {bacak(f.cari1, 0, 0, 10, 8, "Virman", "C5", 1), bacak(f.cari2, 0, 10, 0, 8, "Virman", "C5", 2)}},
            {"B4 is a Dekont of 8", f.giris("B4", f.banka, f.gg, 5),
             {bacak(f.banka, 0, 0, 5, 8, "Dekont", "B4", 1), bacak(0, f.gg, 5, 0, 8, "Dekont", "B4", 2)}},
            {"NB is a Virman of 10", f.giris("NB", f.kasa, f.kasa2, 7),
             {bacak(f.kasa, 0, 0, 7, 10, "Virman", "NB", 1), bacak(f.kasa2, 0, 7, 0, 10, "Virman", "NB", 2)}},
            {"P1 from the account to the POS", f.giris("P1", f.cari1, f.pos, 12.5),
             {bacak(f.cari1, 0, 0, 12.5, 6, "Pos", "P1", 1), bacak(f.pos, 0, 12.5, 0, 6, "Pos", "P1", 2)}},
            {"N0 credit writes one leg", f.giris("N0", f.kasa, 0, 100, false), {bacak(f.kasa, 0, 0, 100, 10, "B.Dekont", "N0", 1)}},
            {"C0 debit writes one leg", f.giris("C0", f.cari1, 0, 40, true), {bacak(f.cari1, 0, 40, 0, 10, "B.Dekont", "C0", 1)}},
            {"a negative amount goes as entered", f.giris("N1", f.kasa, f.cari1, -15),
             {bacak(f.kasa, 0, 0, -15, 2, "Nakit", "N1", 1), bacak(f.cari1, 0, -15, 0, 2, "Nakit", "N1", 2)}},
        };
        for (const Durum& d : durumlar) {
            tdb->connection().exec("DELETE FROM carihareket");
            BulkMovements b(tdb->connection(), s("AYŞE"));
            QVERIFY(!BulkMovements::satirKontrol(d.giris));
            b.satirEkle(d.giris);
            QVERIFY2(b.kaydet(kGun, 0, QString()), qPrintable(b.hata()));
            QVERIFY2(f.bacaklar() == d.bacaklar, qPrintable(QString::fromLatin1(d.ad) + u':' + f.bacaklar().join(u' ')));
        }
    }

    // Links, dates of the posting moment, the stamp and the columns left alone, over two lines.
    void linksAndStamp()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        BulkMovements b(tdb->connection(), s("AYŞE"));
        b.satirEkle(f.giris("N1", f.kasa, f.cari1, 50));
        b.satirEkle(f.giris("B0", f.banka, 0, 25, false));
        const QDate sonra = kGun.addDays(3); // the date box changed after the lines were added
        QVERIFY2(b.kaydet(sonra, 7, QStringLiteral("OK1")), qPrintable(b.hata()));
        QCOMPARE(b.islemler().size(), 2);
        db::Dataset d = tdb->connection().query("SELECT * FROM carihareket ORDER BY ID");
        QCOMPARE(d.recordCount(), 3);
        d.first();
        const qint64 l1 = d.integer("ID");
        QCOMPARE(b.islemler().first(), l1);
        QStringList bag;
        for (; !d.eof(); d.next()) {
            bag << QStringLiteral("%1/%2/%3").arg(d.integer("ISLEMID") - l1).arg(d.integer("KARSIID") ? d.integer("KARSIID") - l1 : -1)
                       .arg(d.integer("SIRA"));
            QCOMPARE(d.dateTime("TARIH").date(), sonra);
            QCOMPARE(d.dateTime("VADETARIH").date(), sonra);
            QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
            QVERIFY(d.dateTime("KTARIHSAAT").isValid());
            QCOMPARE(d.text("HAROZELKOD"), QStringLiteral("OK1"));
            QCOMPARE(d.integer("TERMINALID"), 7);
            QCOMPARE(d.text("EVRAKNO"), QStringLiteral("E-1"));
            QCOMPARE(d.text("ACIKLAMA"), s("çay parası"));
            QCOMPARE(d.integer("ODENDIMI"), 1);
            QCOMPARE(d.text("ODENDIMIA"), QStringLiteral("Evet"));
            QCOMPARE(d.integer("KILITLI"), 0);
            QCOMPARE(d.integer("CHISLEMID"), 0);
            QVERIFY(d.text("NAKITDAGILIM").isEmpty());
        }
        // Leg 1 names leg 2 and back; the one-leg B0 names nothing (KARSIID 0 shows as -1 here).
        QCOMPARE(bag, (QStringList{"0/1/1", "0/0/2", "2/-1/1"}));
        // Without a terminal and special code: 0 and an empty text.
        tdb->connection().exec("DELETE FROM carihareket");
        QVERIFY(b.kaydet(kGun, 0, QString()));
        QCOMPARE(tdb->connection().scalar("SELECT COUNT(*) FROM carihareket WHERE TERMINALID=0 AND HAROZELKOD=''").toInt(), 3);
    }

    // The checks in order, one table: what is missing and the control to fix.
    void lineChecks()
    {
        struct Durum {
            const char* tur;
            qint64 birinci, karsi;
            double tutar;
            const char* mesaj;
            const char* alan;
        };
        const Durum durumlar[] = {
            {"N1", 0, 0, 0, "Tutar Belirtmelisiniz", "f1"},
            {"N1", 0, 5, 10, "Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", "k11"},
            {"N1", 1, 0, 10, "Cari Hesap Seçmelisiniz", "c21"},
            {"N2", 0, 1, -3, "Cari Hesap Seçmelisiniz", "c11"},
            {"N3", 1, 0, 10, "Banka Hesabı Seçmelisiniz", "b21"},
            {"N6", 0, 1, 10, "Gelir/Gider Kartı Seçmelisiniz", "g11"},
            {"P1", 1, 0, 10, "Pos Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", "p21"},
            {"T1", 0, 1, 10, "Kredi Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", "t11"},
            {"N2", 1, 0, 10, "Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", "k21"},
            {"P0", 0, 0, 10, "Pos Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", "p11"},
            {"N0", 1, 0, 10, "", ""}, // the debit/credit choice always has a value
            {"C5", 1, 2, -1, "", ""},
            // A transfer to the card it comes from, refused on the counter side's card.
            {"NB", 4, 4, 10, "Kaynak ve hedef hesaplar aynı", "k21"},
            {"B6", 3, 3, 10, "Kaynak ve hedef hesaplar aynı", "b21"},
            {"C5", 2, 2, 10, "Kaynak ve hedef hesaplar aynı", "c21"},
            {"NB", 4, 5, 10, "", ""},
        };
        for (const Durum& d : durumlar) {
            TopluGiris g;
            g.tur = QLatin1String(d.tur);
            g.birinci.id = d.birinci;
            g.karsi.id = d.karsi;
            g.tutar = d.tutar;
            const finance::SatirHatasi h = BulkMovements::satirKontrol(g);
            QCOMPARE(h.mesaj, s(d.mesaj));
            QCOMPARE(h.alan, QLatin1String(d.alan));
        }
    }

    // Texts, numbers, the sum, deleting and taking a credit B/A line back.
    void linesTable()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        BulkMovements b(tdb->connection(), s("AYŞE"));
        b.satirEkle(f.giris("N0", f.kasa, 0, 100, true));
        b.satirEkle(f.giris("N0", f.kasa, 0, 100, false));
        b.satirEkle(f.giris("N1", f.kasa, f.cari1, 1234.5));
        const db::Dataset& rx = b.rx();
        const auto deger = [&rx](int i, const char* a) { return rx.valueAt(i, rx.fieldIndex(QLatin1String(a))); };
        QCOMPARE(deger(1, "TIPA").toString(), s("N0 Nakit Alacaklandırma"));
        QCOMPARE(deger(1, "TUTAR").toDouble(), -100.0);
        QCOMPARE(deger(2, "TIPA").toString(), s("N1 [Nakit Ödeme]"));
        QVERIFY(deger(2, "BA").isNull());
        QVERIFY(deger(0, "KARSIID").isNull());
        QCOMPARE(b.toplam(), 1234.5);
        const TopluGiris geri = b.satirGirisi(1);
        QCOMPARE(geri.tutar, 100.0);
        QVERIFY(!geri.borc);
        b.satirSil(1);
        QCOMPARE(deger(0, "NO").toInt(), 1);
        QCOMPARE(deger(1, "NO").toInt(), 2);
        QCOMPARE(deger(1, "TIP").toString(), QStringLiteral("N1"));
        b.satirEkle(geri); // back at the end with a new number
        QCOMPARE(deger(2, "NO").toInt(), 3);
        QCOMPARE(deger(2, "TUTAR").toDouble(), -100.0);
    }

    // A failure forced on the third of five lines: no leg stays, the lines stay, the message is
    // the database's; once the fault is gone the same lines post.
    void failureLeavesNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Firma f(c);
        QVERIFY(finanstest::carihareketReddet(c, QStringLiteral("NEW.TIP = 'C5'")));
        BulkMovements b(c, s("AYŞE"));
        b.satirEkle(f.giris("N1", f.kasa, f.cari1, 10));
        b.satirEkle(f.giris("N2", f.cari2, f.kasa, 20));
        b.satirEkle(f.giris("C5", f.cari1, f.cari2, 30));
        b.satirEkle(f.giris("B0", f.banka, 0, 40));
        b.satirEkle(f.giris("N5", f.kasa, f.gg, 50));
        QVERIFY(!b.kaydet(kGun, 0, QString()));
        QVERIFY2(b.hata().contains("reddedildi"), qPrintable(b.hata()));
        QCOMPARE(f.sayi(), 0);
        QCOMPARE(b.satirSayisi(), 5);
        QVERIFY(b.islemler().isEmpty());
        QVERIFY(finanstest::reddiKaldir(c));
        QVERIFY(b.kaydet(kGun, 0, QString()));
        QCOMPARE(f.sayi(), 9);
    }
};

QTEST_MAIN(TestBulkMovements)
#include "test_bulk_movements.moc"
