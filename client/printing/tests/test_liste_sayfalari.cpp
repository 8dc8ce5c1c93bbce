// Warehouse slips and line lists on both printer kinds, on the run's engine: the print
// warehouse by slip kind, the head elements, paging with carry lines, element 22 on the text
// and Windows pages, the unit and package totals, the price formats, the warehouse waybill's
// list and the print dialog's road to a text job and a PDF.
#include "printing/depo_fisi_degerleri.h"
#include "printing/duzen_tablosu.h"
#include "printing/grafik_liste_sayfasi.h"
#include "printing/grafik_sayfa_ciktilari.h"
#include "printing/metin_sayfa_ciktilari.h"
#include "printing/yazdirma_istegi.h"
#include "yazdirma_ornekleri.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/number_format.h"
#include "ui/dialog_seam.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <algorithm>
#include <type_traits>

using printing::KonumluSayfa;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// One stock row of a slip.
struct Satir {
    const char* kod;
    qint64 depo;
    const char* birim;
    double miktar, fiyat;
    double ambalajMiktar = 0;
    const char* ambalaj = nullptr;
    double tutar = std::nan(""); // the stored amount; quantity by price when not given
};

// The layout: 30 rows of 60 characters (Windows: the same numbers as units, line rows 20
// high), lines from row 6: code 0/6, name 7/20, quantity 28/5, price 34/10, amount 45/12; head
// 1-4 at column 0 rows 0-3, 9 at 40/0, 79 at 30/2; 22 at 30/25 with S22 "Toplam:"; the unit
// totals at 0, 6, 20, 26 on the footer's first row.
struct Fis : baski::SayfaBaglami {
    qint64 hedef = 0, kaynak = 0;
    std::unique_ptr<printing::MetinSayfaCiktilari> metin;
    std::unique_ptr<printing::GrafikSayfaCiktilari> grafik;

    explicit Fis(const QString& text) : SayfaBaglami(text)
    {
        hedef = ekle("depotanim", {"DEPOKOD", "DEPOISIM", "DEPOACIKLAMA", "DEPOADRES", "DEPOVERGIDAIRESI", "DEPOVERGINO"},
                     {"D1", s("Merkez Depo"), s("Merkez Ambarı"), s("Sanayi Cad. 4"), s("Kadıköy"), "123"});
        kaynak = ekle("depotanim", {"DEPOKOD", "DEPOISIM", "DEPOACIKLAMA"}, {"D2", s("Şube Depo"), s("Şube")});
        for (const char* kod : {"K1", "K2", "K3"})
            ekle("stoktanim", {"STOKKOD", "STOKISIM"}, {kod, s("Çay ") + kod});
        duzenEkle("Fiş", QStringLiteral("DOSMOD"), QStringLiteral("1"));
        duzen(s("PAGEHEIGHT=30, SAYFAENI=60, KALEMSAYISI=10, Y12=6, Y43=0, SATIRBOYU=20, W1=1, W2=1, W5=1,"
                " A1=1, X1=0, Y1=0, A2=1, X2=0, Y2=1, A3=1, X3=0, Y3=2, A4=1, X4=0, Y4=3, A9=1, X9=40, Y9=0, S9='No ',"
                " A79=1, X79=30, Y79=2, A13=1, X13=0, Y13=6, A14=1, X14=7, Y14=20, A15=1, X15=28, Y15=5,"
                " A17=1, X17=34, Y17=10, A21=1, X21=45, Y21=12, A22=1, X22=30, Y22=25, S22='Toplam:',"
                " A44=1, X44=0, Y44=5, A45=1, X45=6, Y45=6, A46=1, X46=20, Y46=5, A47=1, X47=26, Y47=6"));
        QSettings ini(ayarDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Yazdirma/MetinKlasoru"), klasor.filePath(QStringLiteral("is")));
        ini.setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.filePath(QStringLiteral("pdf")));
        metin = std::make_unique<printing::MetinSayfaCiktilari>(c.context->data, c.context->data2);
        grafik = std::make_unique<printing::GrafikSayfaCiktilari>(c.context->data, c.context->data2);
        metin->ayarDosyasi = grafik->ayarDosyasi = ayarDosyasi();
    }

    qint64 stok(const char* kod) const
    {
        return db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD=?"), {QString::fromLatin1(kod)}).toLongLong();
    }
    // What a slip of each kind stores: transfers both warehouses, entries the target, exits the source.
    static bool girisli(int tip) { return tip == 0 || tip == 1 || tip == 4 || tip == 5; }
    static bool cikisli(int tip) { return tip == 0 || tip == 2 || tip == 4 || tip == 6; }
    qint64 fis(int islemTipi, const QList<Satir>& satirlar)
    {
        static qint64 no = 500;
        ++no;
        if (!db().exec(QStringLiteral("INSERT INTO depolararasihareket (FISNO, ISLEMTIPI, KAYNAKDEPOID, HEDEFDEPOID, TARIH,"
                                      " EVRAKNO, ACIKLAMA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {no, islemTipi, cikisli(islemTipi) ? QVariant(kaynak) : QVariant(),
                        girisli(islemTipi) ? QVariant(hedef) : QVariant(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "DF-1", s("Şube sevki")}))
            qFatal("slip: %s", qPrintable(db().lastError()));
        for (const Satir& r : satirlar)
            ekle("stokhareket", {"DFISNO", "DEPOID", "STOKID", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FIYAT", "FIYAT2",
                                 "FIYATxMIKTAR", "TUTAR", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN",
                                 "MIKTAR2AMBALAJ", "BIRIM2AMBALAJ"},
                 {no, r.depo, stok(r.kod), r.birim, r.birim, r.miktar, r.miktar, r.fiyat, r.fiyat, r.fiyat * r.miktar,
                  std::isnan(r.tutar) ? r.fiyat * r.miktar : r.tutar, 0, 0, 0, r.ambalajMiktar,
                  r.ambalaj ? QVariant(s(r.ambalaj)) : QVariant()});
        return no;
    }
    // One print of a slip (or of `liste` when given) on the text (true) or Windows page. The
    // layout's PAGEHEIGHT counts the text page's rows; read as millimetres it would give the
    // Windows page a strip of five line rows, so the Windows prints go on an A4 length and both
    // pages are paged by KALEMSAYISI alone. Likewise the number columns' widths count
    // characters; read as 1/96 inch they would clip every price, amount and unit total, which a
    // Windows print refuses, so those prints get columns as wide in units.
    static inline const QString kGrafikSayiKolonlari = QStringLiteral(", Y15=60, Y17=80, Y21=90, Y44=40, Y46=40");
    template <class Cikti>
    int yazdir(Cikti& cikti, qint64 fisNo, const db::Dataset* liste = nullptr, bool dogrudan = true)
    {
        if constexpr (std::is_same_v<Cikti, printing::GrafikSayfaCiktilari>) {
            const QStringList alanlar{"PAGEHEIGHT", "Y15", "Y17", "Y21", "Y44", "Y46"};
            const db::Dataset eski = db().query(QStringLiteral("SELECT %1 FROM faturatanim").arg(alanlar.join(u',')));
            duzen(QStringLiteral("PAGEHEIGHT=297") + kGrafikSayiKolonlari);
            const int n = yazdirAsil(cikti, fisNo, liste, dogrudan);
            QStringList geri;
            for (const QString& a : alanlar)
                geri << a + QStringLiteral("=") + (eski.value(a).isNull() ? QStringLiteral("NULL") : eski.value(a).toString());
            duzen(geri.join(u','));
            return n;
        } else {
            return yazdirAsil(cikti, fisNo, liste, dogrudan);
        }
    }
    template <class Cikti>
    int yazdirAsil(Cikti& cikti, qint64 fisNo, const db::Dataset* liste, bool dogrudan)
    {
        printing::YazdirmaIstegi istek;
        istek.fisNo = fisNo;
        istek.dogrudanYazdir = dogrudan;
        return SayfaBaglami::yazdir(istek, [&](const printing::SayfaOrtami& ortam) {
            if (!liste)
                return cikti.depoFisiSayfasiYazdir(ortam, fisNo);
            core::ListeYazdirDegerleri v{"D1", s("Merkez Ambarı"), s("Sanayi Cad. 4"), s("Kadıköy"), "123", s("Depo İrsaliyesi"),
                                         QDate::currentDate(), QDate::currentDate(), QTime(14, 5, 9), {}};
            return cikti.listeSayfasiYazdir(ortam, v, liste);
        });
    }
};

QString hucre(const QStringList& p, int satir, int kolon, int genislik)
{
    return satir < p.size() ? p[satir].mid(kolon, genislik).trimmed() : QString();
}
// The codes of a text page's line rows, "N" for the carry row.
QStringList kodlar(const QStringList& p)
{
    QStringList r;
    for (int i = 6; i < 24 && i < p.size(); ++i)
        if (hucre(p, i, 7, 20).startsWith(QStringLiteral("**Nakli")))
            r << QStringLiteral("N");
        else if (hucre(p, i, 0, 6).startsWith(u'K') || hucre(p, i, 0, 6).startsWith(u'L')) // not the unit totals
            r << hucre(p, i, 0, 6);
    return r;
}
QString duzeni(const QList<QStringList>& sayfalar)
{
    QStringList r;
    for (const QStringList& p : sayfalar) {
        const QStringList k = kodlar(p);
        r << (k.value(0) == QLatin1String("N") ? QStringLiteral("N%1").arg(k.size() - 1) : QString::number(k.size()));
    }
    return r.join(u'|');
}
// A Windows page's texts at column x below the header, top to bottom.
QStringList kolon(const KonumluSayfa& p, int x)
{
    QList<printing::YerlesikMetin> m;
    for (const printing::YerlesikMetin& t : p.metinler())
        if (t.alan.x() == x && t.alan.y() >= 6 && t.alan.width() > 0)
            m << t;
    std::stable_sort(m.begin(), m.end(), [](const auto& a, const auto& b) { return a.alan.y() < b.alan.y(); });
    QStringList r;
    for (const auto& t : m)
        r << t.metin;
    return r;
}
QString gduzeni(const QList<KonumluSayfa>& sayfalar)
{
    QStringList r;
    for (const KonumluSayfa& p : sayfalar) {
        const QStringList isim = kolon(p, 7);
        const bool nakli = isim.value(0) == printing::GrafikListeSayfasi::kNakliYekun;
        r << (nakli ? QStringLiteral("N%1").arg(isim.size() - 1) : QString::number(isim.size()));
    }
    return r.join(u'|');
}

// A caller's line list of n lines (price `fiyat`, unit ADET).
db::Dataset liste(int n, double fiyat = 0, const char* birim = "ADET")
{
    db::Dataset d({"STOKID", "STOKKOD", "STOKISIM", "BIRIM2", "MIKTAR2", "FIYAT2", "BIRIM2AMBALAJ", "MIKTAR2AMBALAJ"});
    for (int i = 0; i < n; ++i)
        d.append({i + 1, QStringLiteral("L%1").arg(i + 1), s("Ürün"), s(birim), 2, fiyat, QString(), 0});
    return d;
}

} // namespace

class TestListeSayfalari : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::DialogSeam::instance().setScripted(true); ui::DialogSeam::instance().clear(); }

    // By slip kind: the print warehouse's rows, the target warehouse's card in 1-4 and the
    // source's name in 79 (text page); a FISNO without a slip prints a slip without lines.
    void fisTurleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        const QList<Satir> satirlar{{"K1", f.hedef, "ADET", 3, 10}, {"K2", f.kaynak, "ADET", 5, 20}};
        const struct { int tip; const char* kod; bool hedefKarti; } durumlar[] = {
            {2, "K2", false}, {6, "K2", false}, {1, "K1", true}, {5, "K1", true}, {0, "K1", true}, {4, "K1", true}};
        for (const auto& d : durumlar) {
            const QString durum = QStringLiteral("kind %1").arg(d.tip);
            const qint64 no = f.fis(d.tip, satirlar);
            f.yazdir(*f.metin, no);
            const QStringList p = f.metin->sonSayfalar.value(0);
            QVERIFY2(kodlar(p) == QStringList{QLatin1String(d.kod)}, qPrintable(durum + u' ' + kodlar(p).join(u',')));
            QVERIFY2(hucre(p, 0, 0, 20) == (d.hedefKarti ? s("Merkez Ambarı") : QString()), qPrintable(durum));
            QVERIFY2(hucre(p, 3, 0, 20) == (d.hedefKarti ? QStringLiteral("123") : QString()), qPrintable(durum));
            QVERIFY2(hucre(p, 2, 30, 20) == (Fis::cikisli(d.tip) ? s("Şube Depo") : QString()), qPrintable(durum));
            QCOMPARE(hucre(p, 0, 40, 10), QStringLiteral("No DF-1"));
            f.yazdir(*f.grafik, no);
            QVERIFY2(kolon(f.grafik->sonSayfalar.value(0), 7) == QStringList{s("Çay ") + QLatin1String(d.kod)}, qPrintable(durum));
        }
        // A transfer with both warehouses' rows of one product prints it once, from the target.
        const qint64 transfer = f.fis(0, {{"K3", f.kaynak, "ADET", 4, 1}, {"K3", f.hedef, "ADET", 4, 1}});
        f.yazdir(*f.metin, transfer);
        QCOMPARE(kodlar(f.metin->sonSayfalar.value(0)), QStringList{"K3"});
        QCOMPARE(f.yazdir(*f.metin, 99999), 1); // no slip: one page, no lines (K 2)
        QCOMPARE(kodlar(f.metin->sonSayfalar.value(0)), QStringList());
        QCOMPARE(hucre(f.metin->sonSayfalar.value(0), 0, 0, 20), QString());
    }

    // A priced slip line whose amount was typed, 300 ADET for 10.000,00, keeps the price
    // 33,3333 (four decimals); both pages print the stored amount in the line and the total
    // (the quantity by that price printed 9.999,99). A stored amount the price does not explain
    // (written elsewhere) leaves the line at its quantity by its price.
    void yazilanTutar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        const struct { double tutar; const char* metin; } durumlar[] = {{10000, "10.000,00"}, {10500, "9.999,99"}};
        for (const auto& d : durumlar) {
            Satir r{"K1", f.hedef, "ADET", 300, 33.3333};
            r.tutar = d.tutar;
            const qint64 no = f.fis(5, {r});
            f.yazdir(*f.metin, no);
            const QStringList p = f.metin->sonSayfalar.value(0);
            QCOMPARE(hucre(p, 6, 45, 12).trimmed(), s(d.metin));
            QCOMPARE(hucre(p, 25, 30, 30), s("Toplam:") + s(d.metin));
            f.yazdir(*f.grafik, no);
            const KonumluSayfa& g = f.grafik->sonSayfalar.value(0);
            QCOMPARE(kolon(g, 45), QStringList{s(d.metin)});
            QVERIFY(!g.bul(s("Toplam:") + s(d.metin)).metin.isEmpty());
        }
    }

    // Paging on both pages: 25 lines at K 10 give 10 | carry + 9 | carry + 6; K 0 one page;
    // an empty list nothing at K 0 or 1 and one page at K 2.
    void sayfalama()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        const struct { int kalem, satir; const char* duzen; } durumlar[] = {
            {10, 25, "10|N9|N6"}, {10, 19, "10|N9"}, {10, 20, "10|N9|N1"}, {0, 12, "12"}, {0, 0, ""}, {1, 0, ""},
            {2, 0, "0"}, {1, 3, "1|1|1"},
        };
        for (const auto& d : durumlar) {
            f.duzen(QStringLiteral("KALEMSAYISI=%1, PAGEHEIGHT=%2").arg(d.kalem).arg(d.kalem == 0 ? 40 : 30));
            const db::Dataset l = liste(d.satir, 1.5);
            const QString durum = QStringLiteral("K %1, N %2").arg(d.kalem).arg(d.satir);
            f.yazdir(*f.metin, 0, &l);
            QVERIFY2(duzeni(f.metin->sonSayfalar) == s(d.duzen), qPrintable(durum + u' ' + duzeni(f.metin->sonSayfalar)));
            f.yazdir(*f.grafik, 0, &l);
            QVERIFY2(gduzeni(f.grafik->sonSayfalar) == s(d.duzen), qPrintable(durum + u' ' + gduzeni(f.grafik->sonSayfalar)));
        }
    }

    // A list longer than its Windows paper (60 mm: 227 units, lines from 6 every 20, so eleven
    // rows, fewer with the unit totals under them): the rows that do not fit go to the next
    // page after the carry line, every line once, and no text of any page past the paper.
    void kagidaSigmayanSatirlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=0, PAGEHEIGHT=60") + Fis::kGrafikSayiKolonlari);
        const db::Dataset l = liste(12, 1.5);
        QCOMPARE(f.yazdirAsil(*f.grafik, 0, &l, true), 2);
        QCOMPARE(gduzeni(f.grafik->sonSayfalar), QStringLiteral("11|N1"));
        for (const KonumluSayfa& p : f.grafik->sonSayfalar)
            for (const printing::YerlesikMetin& m : p.metinler())
                QVERIFY2(m.alan.y() + m.alan.height() <= p.birimBoyutu().height(),
                         qPrintable(QStringLiteral("%1 at %2").arg(m.metin).arg(m.alan.y())));
    }

    // Element 22 over three pages of a slip: the text page shows the running totals of pages
    // 1 and 1-2 and S22 with the grand total on the last; the Windows page S22 with the grand
    // total on all three. A list shows no total on its last text page and none on the Windows page.
    void toplamlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        QList<Satir> satirlar;
        for (int i = 0; i < 5; ++i)
            satirlar << Satir{i % 2 ? "K1" : "K2", f.hedef, "ADET", 1, 10.0 + i}; // groups of one product and price
        const qint64 no = f.fis(1, satirlar);
        f.yazdir(*f.metin, no);
        QCOMPARE(f.metin->sonSayfalar.size(), 4);
        double yuruyen = 0; // the lines' order is the server's: sum the amounts each page shows
        for (int k = 0; k < 4; ++k) {
            const QStringList& p = f.metin->sonSayfalar[k];
            for (int i = 6; i < 8; ++i)
                if (hucre(p, i, 0, 6).startsWith(u'K'))
                    yuruyen += grid::parseNumber(hucre(p, i, 45, 12), nullptr);
            const QString beklenen = k < 3 ? grid::formatNumber(yuruyen, 2, true) : s("Toplam:60,00");
            QVERIFY2(hucre(p, 25, 30, 30) == beklenen, qPrintable(QStringLiteral("page %1: ").arg(k + 1) + hucre(p, 25, 30, 30)));
        }
        f.yazdir(*f.grafik, no);
        QCOMPARE(f.grafik->sonSayfalar.size(), 4);
        for (const KonumluSayfa& p : f.grafik->sonSayfalar)
            QCOMPARE(p.bul(s("Toplam:60,00")).alan.topLeft(), QPoint(30, 25));

        const db::Dataset l = liste(3, 2.5);
        f.yazdir(*f.metin, 0, &l);
        QCOMPARE(f.metin->sonSayfalar.size(), 2);
        QCOMPARE(hucre(f.metin->sonSayfalar.last(), 25, 30, 30), QString());
        f.yazdir(*f.grafik, 0, &l);
        QCOMPARE(f.grafik->sonSayfalar.last().bul(s("Toplam:15,00")).metin, QString());
    }

    // Units differing in case make two rows; a package quantity of 0 adds nothing; the text
    // page stacks them in order of appearance, the Windows band sorts them descending.
    void birimToplamlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        db::Dataset l({"STOKKOD", "STOKISIM", "BIRIM2", "MIKTAR2", "FIYAT2", "BIRIM2AMBALAJ", "MIKTAR2AMBALAJ"});
        l.append({"L1", "A", "Adet", 2, 1, "KOLI", 1});
        l.append({"L2", "B", "ADET", 3, 1, "KOLI", 0});
        l.append({"L3", "C", "Adet", 4, 1, "PAKET", 2});
        l.append({"L4", "D", "KG", 1.5, 1, "", 0});
        f.yazdir(*f.metin, 0, &l);
        const QStringList p = f.metin->sonSayfalar.value(0);
        const int alt = 6 + 10; // the footer's first row at K 10
        const QStringList beklenen[] = {{"6 Adet", "3 ADET", "1,5 KG"}, {"1 KOLI", "2 PAKET"}};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(hucre(p, alt + i, 0, 5) + u' ' + hucre(p, alt + i, 6, 6), beklenen[0][i]);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(hucre(p, alt + i, 20, 5) + u' ' + hucre(p, alt + i, 26, 6), beklenen[1][i]);
        QCOMPARE(hucre(p, alt + 2, 20, 12), QString());
        f.yazdir(*f.grafik, 0, &l);
        const KonumluSayfa g = f.grafik->sonSayfalar.value(0);
        QCOMPARE(kolon(g, 6), (QStringList{"KG", "Adet", "ADET"})); // then the package rows
        QCOMPARE(kolon(g, 26), (QStringList{"PAKET", "KOLI"}));
        QVERIFY(g.bul(QStringLiteral("KOLI")).alan.y() > g.bul(QStringLiteral("ADET")).alan.y());
    }

    // Prices: one decimal prints two on both pages; four decimals four on the text page and the
    // general form on the Windows page; 1,23456 prints "1,23456" on the text page.
    void fiyatBicimleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        const struct { double fiyat; const char* metin; const char* grafik; } durumlar[] = {
            {2.5, "2,50", "2,50"}, {1.2345, "1,2345", "1,2345"}, {1.23456, "1,23456", "1,23456"}, {1234.5, "1.234,50", "1.234,50"},
            {0.125, "0,125", "0,125"},
        };
        for (const auto& d : durumlar) {
            const db::Dataset l = liste(1, d.fiyat);
            f.yazdir(*f.metin, 0, &l);
            QCOMPARE(hucre(f.metin->sonSayfalar.value(0), 6, 34, 10), s(d.metin));
            f.yazdir(*f.grafik, 0, &l);
            QCOMPARE(kolon(f.grafik->sonSayfalar.value(0), 34), QStringList{s(d.grafik)});
        }
    }

    // A slip's text page rounds a price to 4 decimals (ties to even) before it prints it with the
    // decimals the page's prices need, so a fifth or sixth decimal prints as 0; the line list
    // above keeps them.
    void fisFiyatiDortBasamak()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        // `kayitli`: what the page prints where the engine stores the price at 4 decimals.
        const struct { double fiyat; const char* metin, *kayitli; } durumlar[] = {
            {1.23456, "1,23460", "1,2346"}, {0.123456, "0,123500", "0,1235"}, {1234.5, "1.234,50", "1.234,50"},
            {1.2345, "1,2345", "1,2345"},
        };
        for (const auto& d : durumlar) {
            const qint64 no = f.fis(5, {{"K1", f.hedef, "ADET", 2, d.fiyat}});
            const double kayitli = f.db().scalar(QStringLiteral("SELECT FIYAT2 FROM stokhareket WHERE DFISNO=?"), {no}).toDouble();
            const QString beklenen = s(kayitli == d.fiyat ? d.metin : d.kayitli);
            f.yazdir(*f.metin, no);
            const QString basilan = hucre(f.metin->sonSayfalar.value(0), 6, 34, 10);
            QVERIFY2(basilan == beklenen, qPrintable(QString::number(d.fiyat, 'g', 10) + QStringLiteral(" -> ") + basilan));
        }
    }

    // The warehouse waybill's list: the warehouse in 1-4, the heading in 5, today in 7 and 10,
    // the time in 11, 6 its caption alone; every amount and carry sum 0.
    void depoIrsaliyesi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2, A5=1, X5=0, Y5=28, A6=1, X6=30, Y6=3, S6='Tarih:', A7=1, X7=30, Y7=4,"
                               " A10=1, X10=45, Y10=3, A11=1, X11=45, Y11=4"));
        const db::Dataset l = liste(3);
        QCOMPARE(f.yazdir(*f.metin, 0, &l), 2);
        const QStringList& p = f.metin->sonSayfalar[1];
        const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        const struct { int satir, kolon; QString metin; int genislik = 15; } beklenen[] = {
            {0, 0, s("Merkez Ambarı")}, {1, 0, s("Sanayi Cad. 4")}, {2, 0, s("Kadıköy")}, {3, 0, "123"},
            {28, 0, s("Depo İrsaliyesi")}, {3, 30, "Tarih:"}, {4, 30, bugun}, {3, 45, bugun}, {4, 45, "14:05:09"},
            {6, 45, "0,00", 12}, {7, 45, "0,00", 12}, {6, 34, "0,00", 10}, {6, 28, "0", 5},
        };
        for (const auto& b : beklenen)
            QVERIFY2(hucre(p, b.satir, b.kolon, b.genislik) == b.metin, qPrintable(QStringLiteral("%1,%2: %3").arg(b.satir).arg(b.kolon).arg(hucre(p, b.satir, b.kolon, 15))));
        QCOMPARE(hucre(f.metin->sonSayfalar[0], 25, 0, 60), QString()); // a list's running total stays off the page
    }

    // W1, W2 and W5 at 0 (what a new layout holds): the labels wrap at a width they do not
    // have yet, so the warehouse's texts and the title (a slip: its description) print on
    // their rows in full, on a list and on a warehouse slip alike.
    void wSifirkenBasMetinleri_data()
    {
        QTest::addColumn<bool>("fisMi");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("depo irsaliyesi") << false << s("Depo İrsaliyesi");
        QTest::newRow("depo fişi") << true << s("Şube sevki");
    }
    void wSifirkenBasMetinleri()
    {
        QFETCH(bool, fisMi);
        QFETCH(QString, baslik);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("W1=0, W2=0, W5=0, A5=1, X5=0, Y5=28, S1='Depo: '"));
        const db::Dataset l = liste(1);
        const qint64 fisNo = fisMi ? f.fis(1, {{"K1", f.hedef, "ADET", 2, 0}}) : 0;
        QCOMPARE(f.yazdir(*f.metin, fisNo, fisMi ? nullptr : &l), 1);
        const QStringList& p = f.metin->sonSayfalar[0];
        QCOMPARE(hucre(p, 0, 0, 30), s("Depo: Merkez Ambarı"));
        QCOMPARE(hucre(p, 1, 0, 30), s("Sanayi Cad. 4"));
        QCOMPARE(hucre(p, 28, 0, 30), baslik);
    }

    // "Açıklama" (element 5) placed on a row of the header (row 1, the header is 6 rows) prints
    // what the document holds there, on every page: a list its title, a slip its description.
    void aciklamaBaslikAlaninda_data()
    {
        QTest::addColumn<bool>("fisMi");
        QTest::addColumn<QString>("aciklama");
        QTest::newRow("depo irsaliyesi") << false << s("Depo İrsaliyesi");
        QTest::newRow("depo fişi") << true << s("Şube sevki");
    }
    void aciklamaBaslikAlaninda()
    {
        QFETCH(bool, fisMi);
        QFETCH(QString, aciklama);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2, A5=1, X5=30, Y5=1, A79=0"));
        const db::Dataset l = liste(3);
        const qint64 fisNo = fisMi ? f.fis(1, {{"K1", f.hedef, "ADET", 2, 0}, {"K2", f.hedef, "ADET", 1, 0},
                                                 {"K3", f.hedef, "ADET", 4, 0}})
                                   : 0;
        QCOMPARE(f.yazdir(*f.metin, fisNo, fisMi ? nullptr : &l), 2);
        for (const QStringList& p : f.metin->sonSayfalar)
            QCOMPARE(hucre(p, 1, 30, 20), aciklama);
    }

    // The page length against the header band (Y12 = 6) and the rows of a page: three lines
    // with 0 lines per page (all on one page) take four rows. A page of 11 rows holds them all
    // and the unit total row below them, and the job goes out; a page of 9 rows would cut the
    // last line off, so nothing is sent and the message says why. The same for a slip and for 4
    // lines per page.
    void sayfaBoyuYetmezse_data()
    {
        QTest::addColumn<bool>("fisMi");
        QTest::addColumn<int>("kalemSayisi");
        QTest::addColumn<int>("sayfaBoyu");
        QTest::addColumn<int>("sayfalar");
        QTest::newRow("liste, sığıyor") << false << 0 << 11 << 1;
        QTest::newRow("liste, bir satır eksik") << false << 0 << 9 << 0;
        QTest::newRow("fiş, bir satır eksik") << true << 0 << 9 << 0;
        QTest::newRow("liste, sayfada 4 kalem") << false << 4 << 9 << 0;
    }
    void sayfaBoyuYetmezse()
    {
        QFETCH(bool, fisMi);
        QFETCH(int, kalemSayisi);
        QFETCH(int, sayfaBoyu);
        QFETCH(int, sayfalar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fis f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=%1, PAGEHEIGHT=%2").arg(kalemSayisi).arg(sayfaBoyu));
        const db::Dataset l = liste(3);
        const qint64 fisNo = fisMi ? f.fis(1, {{"K1", f.hedef, "ADET", 1, 0}, {"K2", f.hedef, "ADET", 2, 0}, {"K3", f.hedef, "ADET", 3, 0}}) : 0;
        ui::DialogSeam::instance().clear();
        QCOMPARE(f.yazdir(*f.metin, fisNo, fisMi ? nullptr : &l), sayfalar);
        const QStringList isler = QDir(f.klasor.filePath(QStringLiteral("is"))).entryList({"*.prn"}, QDir::Files);
        QCOMPARE(isler.size(), sayfalar);
        if (sayfalar) {
            QCOMPARE(kodlar(f.metin->sonSayfalar.value(0)).size(), 3);
            QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
            return;
        }
        QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("hata"));
        QVERIFY2(ui::DialogSeam::instance().last().text.contains(s("hiçbir şey yazdırılmadı")),
                 qPrintable(ui::DialogSeam::instance().last().text));
    }

    // Through the dialog and the entries: a slip with a text layout writes its job, with a
    // Windows layout its PDF (looked at through pdftoppm); the direct list entry prints one job
    // without a dialog.
    void diyalogdanYazdirma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/MetinKlasoru"), klasor.filePath("is"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.filePath("pdf"));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=40, KALEMSAYISI=5, Y12=3, A14=1, X14=2, Y14=20,"
                                   " A1=1, X1=20, Y1=40"));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=100, Y12=80, SATIRBOYU=20, X14=20, Y14=200, A15=1, X15=230,"
                                   " Y15=40, A16=1, X16=280, Y16=50, A9=1, X9=400, Y9=40, S9='No: ' WHERE %1=1")
                        .arg(b.db().dialect().identifier(QStringLiteral("INDEX"))));
        b.duzenleriAc();
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        const qint64 depo = b.db().insert("depotanim", {"DEPOKOD", "DEPOACIKLAMA"}, {"D9", s("Ana Ambar")});
        b.db().exec(QStringLiteral("INSERT INTO depolararasihareket (FISNO, ISLEMTIPI, HEDEFDEPOID, EVRAKNO) VALUES (77, 1, ?, 'DF-77')"),
                    {depo});
        const qint64 stok = b.db().insert("stoktanim", {"STOKKOD", "STOKISIM"}, {"S1", s("Şeker 5 kg")});
        b.db().insert("stokhareket", {"DFISNO", "DEPOID", "STOKID", "BIRIM2", "MIKTAR2", "FIYAT2"}, {77, depo, stok, "ADET", 3, 4});
        // Layout 5 (text) is the group's default; layout 1 prints on a Windows printer.
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 4}}, {}, false});
        b.t().faturayazdirdos.depoFisiYazdirSecimli(77, printing::grupDepoArasiHareket);
        QCOMPARE(QDir(klasor.filePath("is")).entryList({"*.prn"}, QDir::Files), QStringList{"Evrak-1.prn"});
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 0}}, {}, false});
        b.t().faturayazdirdos.depoFisiYazdirSecimli(77, printing::grupDepoArasiHareket);
        QCOMPARE(QDir(klasor.filePath("pdf")).entryList({"*.pdf"}, QDir::Files), QStringList{"Evrak-1.pdf"});
        const QString png = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots/depo_fisi_sayfasi");
        QDir().mkpath(QFileInfo(png).path());
        QProcess pdf;
        pdf.start(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", klasor.filePath("pdf/Evrak-1.pdf"), png});
        QVERIFY(pdf.waitForFinished(30000) && pdf.exitCode() == 0);

        ui::DialogSeam::instance().clear();
        const db::Dataset l = liste(2);
        core::ListeYazdirDegerleri v;
        v.aciklama = s("Ana Ambar");
        b.t().faturayazdirdos.listeYazdirDogrudan(v, l, printing::grupDepoArasiHareket, true);
        QCOMPARE(QDir(klasor.filePath("is")).entryList({"*.prn"}, QDir::Files).size(), 2);
        for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
            QVERIFY2(d.kind != QLatin1String("Tfaturayazdirdosfrm") && d.kind != QLatin1String("faturayazdirdos"), qPrintable(d.kind));
    }
};

QTEST_MAIN(TestListeSayfalari)
#include "test_liste_sayfalari.moc"
