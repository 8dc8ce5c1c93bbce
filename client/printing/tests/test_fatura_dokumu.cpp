// The invoice summary on the run's engine: the totals block over the stock rows (VAT 20 only
// in "Matrah" and "KDV Toplam", income lines left out), lines grouped per product, unit, price,
// VAT rate and discounts, the rate rows for exact rates only, a header value of several lines,
// an ID without lines, the title through the entry, a database error, headings that print
// whole and a look at a page.
#include "printing/fatura_dokumu.h"
#include "printing/fatura_yazdirma_degerleri.h"
#include "yazdirma_ornekleri.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/number_font.h"
#include "ui/dialog_seam.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString deger(const QList<QPair<QString, QString>>& ciftler, const char* baslik)
{
    for (const auto& c : ciftler)
        if (c.first == s(baslik))
            return c.second;
    return QStringLiteral("?");
}

struct Dokum : baski::Baski {
    qint64 cari = 0, k1 = 0, k2 = 0;
    explicit Dokum(const QString& text) : Baski(text)
    {
        cari = db().insert("chtanim", {"CHKOD", "CHUNVAN"}, {"120.01", s("Çınar Ltd")});
        k1 = db().insert("stoktanim", {"STOKKOD", "STOKISIM"}, {"K1", s("Çay 1 kg")});
        k2 = db().insert("stoktanim", {"STOKKOD", "STOKISIM"}, {"K2", s("Şeker")});
    }
    qint64 belge()
    {
        return db().insert("fatura", {"ISLEMTIPI", "CHID", "CH_CHUNVAN", "CH_ADRES", "FATURANO", "IRSALIYENO", "ISKONTO1ORAN",
                                      "ISKONTO2ORAN", "TARIH", "FATURAALTIISKONTO"},
                           {2, cari, s("Çınar Ltd"), s("Ulus Mah. 5"), "A-12", "I-3", 5, 2.5,
                            QDateTime(QDate(2024, 4, 2), QTime(11, 0)), 0.37});
    }
    // One stock row: quantity, price, VAT rate and its amounts.
    void satir(qint64 id, qint64 stok, double miktar, double fiyat, int kdv, double kalem1 = 0, double cari1 = 0,
               const QString& gc = s("Çıkış"))
    {
        const double brut = miktar * fiyat, net = brut - kalem1 - cari1;
        if (db().insert("stokhareket", {"FATURAID", "STOKID", "BIRIM2", "MIKTAR2", "FIYAT2", "KDVORAN", "FIYATxMIKTAR", "TUTAR",
                                        "KDVMIKTAR", "KALEMISKONTO1MIKTAR", "ISKONTO1MIKTAR", "KALEMISKONTO1ORAN", "GC"},
                        {id, stok, "ADET", miktar, fiyat, kdv, brut, net, net * kdv / 100, kalem1, cari1, 0, gc}) < 0)
            qFatal("stokhareket: %s", qPrintable(db().lastError()));
    }
};

} // namespace

class TestFaturaDokumu : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::DialogSeam::instance().setScripted(true); ui::DialogSeam::instance().clear(); }

    void toplamlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Dokum b(tdb->connectionText());
        const qint64 id = b.belge();
        b.satir(id, b.k1, 2, 50, 18, 10, 4.5); // net 85.5, VAT 15.39
        b.satir(id, b.k1, 1, 50, 18);          // same group: 50, VAT 9
        b.satir(id, b.k1, 1, 40, 8);           // another price: net 40, VAT 3.2
        b.satir(id, b.k2, 3, 10, 20);          // VAT 20: net 30, VAT 6
        b.satir(id, b.k2, 1, 100, 25);         // net 100, VAT 25
        b.db().insert("gelirgiderkalem", {"FATURAID", "FIYATxMIKTAR", "TUTAR", "KDVORAN"}, {id, 999, 999, 18});
        printing::FaturaDokumu d(b.c.context->data, b.c.context->data2);
        d.topla(id);
        const struct { const char* baslik; const char* metin; } beklenen[] = {
            {"Toplam", "320,00"}, {"Kalem İskonto 1", "10,00"}, {"Kalem İskonto 2", "0,00"}, {"Kalem İskonto Toplam", "10,00"},
            {"Cari İskonto 1", "4,50"}, {"Cari İskonto Toplamı", "4,50"}, {"İskontolar Toplamı", "14,50"},
            {"Matrah", "305,50"}, {"KDV%1", "0,00"}, {"KDV%8", "3,20"}, {"KDV%18", "24,39"}, {"KDV%25", "25,00"},
            {"KDV Toplam", "58,59"}, {"Yuvarlama İskontosu", "0,37"}, {"Fatura Tutarı", "363,72"},
        };
        for (const auto& e : beklenen)
            QVERIFY2(deger(d.toplamlar, e.baslik) == s(e.metin), qPrintable(s(e.baslik) + u' ' + deger(d.toplamlar, e.baslik)));
        QCOMPARE(d.toplamlar.first().first, s("Toplam"));
        QCOMPARE(d.toplamlar.last().first, s("Fatura Tutarı"));
        QCOMPARE(d.toplamlar.size(), 17);
        const struct { const char* baslik; const char* metin; } bas[] = {
            {"Cari Kodu", "120.01"}, {"Cari Ünvan", "Çınar Ltd"}, {"Adres", "Ulus Mah. 5"}, {"Fatura No", "A-12"},
            {"İrsaliye No", "I-3"}, {"İskonto 1%", "5"}, {"İskonto 2%", "2,5"}, {"Hareket Tarihi", "02.04.2024"},
        };
        for (const auto& e : bas)
            QCOMPARE(deger(d.basBilgileri, e.baslik), s(e.metin));

        // Grouped: K1 at 50 once with 3 and 150, K1 at 40, K2 twice.
        QStringList satirlar;
        for (const QStringList& r : d.satirlar)
            satirlar << QStringList{r[0], r[2], r[5], r[9]}.join(u'/');
        std::sort(satirlar.begin(), satirlar.end());
        QCOMPARE(satirlar, (QStringList{"K1/1/40,00/40,00", "K1/3/50,00/150,00", "K2/1/100,00/100,00", "K2/3/10,00/30,00"}));

        // Prices and amounts as money, the prices with the decimals the summary's prices need;
        // a quantity as the number it is.
        const qint64 buyuk = b.belge();
        b.satir(buyuk, b.k1, 2.5, 1234.5, 18);
        b.satir(buyuk, b.k2, 1000, 0.125, 18);
        d.topla(buyuk);
        satirlar.clear();
        for (const QStringList& r : d.satirlar)
            satirlar << QStringList{r[0], r[2], r[5], r[9]}.join(u'/');
        std::sort(satirlar.begin(), satirlar.end());
        QCOMPARE(satirlar, (QStringList{"K1/2,5/1.234,500/3.086,25", "K2/1000/0,125/125,00"}));

        // The pages: headings and pairs on every page, the totals after the last line, the
        // last total bold; a long document runs over several pages.
        for (int i = 0; i < 60; ++i)
            b.satir(id, b.k2, 1, 1 + i, 18);
        d.topla(id);
        const QList<core::Sayfa> sayfalar = d.sayfalar(s("Satış Faturası Dökümü"), QDateTime(QDate(2024, 4, 3), QTime(9, 0)));
        QVERIFY(sayfalar.size() >= 2);
        for (int i = 0; i < sayfalar.size(); ++i) {
            const auto var = [&](const QString& t) {
                return std::any_of(sayfalar[i].begin(), sayfalar[i].end(), [&](const core::SayfaMetni& m) { return m.metin == t; });
            };
            QVERIFY(var(s("Satış Faturası Dökümü")) && var(s("Stok İsmi")) && var(s("Cari Ünvan")) && var(s("Sayfa No")));
            QVERIFY(var(QString::number(i + 1)));
            QCOMPARE(var(s("Fatura Tutarı")), i + 1 == sayfalar.size());
        }
        const core::Sayfa& son = sayfalar.last();
        const auto tutar = std::find_if(son.begin(), son.end(), [](const core::SayfaMetni& m) { return m.metin == s("Fatura Tutarı"); });
        QVERIFY(tutar->kalin);

        QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        core::sayfaCiz(p, sayfalar.first());
        p.end();
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + QStringLiteral("/fatura_dokumu.png")));
    }

    // Every column heading prints whole in its bold box ("KDV%" was cut to "KD…"), the ten boxes
    // side by side from the left margin to the right one; the page is drawn for a look.
    void basliklarSigiyor()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Dokum b(tdb->connectionText());
        const qint64 id = b.belge();
        b.satir(id, b.k1, 12.5, 1234.5, 18, 10);
        printing::FaturaDokumu d(b.c.context->data, b.c.context->data2);
        d.topla(id);
        const core::Sayfa sayfa = d.sayfalar(s("Satış Faturası Dökümü"), QDateTime(QDate(2024, 4, 3), QTime(9, 0))).first();
        const QStringList& basliklar = printing::FaturaDokumu::sutunBasliklari();
        int sag = core::kSayfaSol;
        for (const QString& baslik : basliklar) {
            const auto m = std::find_if(sayfa.begin(), sayfa.end(), [&](const core::SayfaMetni& t) { return t.metin == baslik; });
            QVERIFY2(m != sayfa.end(), qPrintable(baslik));
            QVERIFY2(m->kalin && m->kenarli, qPrintable(baslik));
            QCOMPARE(m->x, sag);
            sag = m->x + m->genislik;
            const QString basilan = grid::cellText(core::sayfaYazisi(*m), m->metin, m->genislik - 4);
            QVERIFY2(basilan == baslik, qPrintable(baslik + QStringLiteral(" -> ") + basilan));
        }
        QCOMPARE(sag, core::kSayfaSag);
        QImage resim(core::kSayfaEni, core::kSayfaBoyu / 3, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter p(&resim);
        core::sayfaCiz(p, sayfa);
        p.end();
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + QStringLiteral("/fatura_dokumu_basliklar.png")));
    }

    // A returned line of a sales invoice (stored without a sign, GC "Giriş") counts against the
    // document: the printed amount is the document's, and its line shows the quantity returned.
    void returnedLine()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Dokum b(tdb->connectionText());
        const qint64 id = b.belge();
        b.satir(id, b.k1, 10, 100, 20);                 // sold: net 1.000, VAT 200
        b.satir(id, b.k2, 2, 100, 20, 0, 0, s("Giriş")); // returned: net 200, VAT 40
        printing::FaturaDokumu d(b.c.context->data, b.c.context->data2);
        d.topla(id);
        QCOMPARE(deger(d.toplamlar, "Toplam"), s("800,00"));
        QCOMPARE(deger(d.toplamlar, "Matrah"), s("800,00"));
        QCOMPARE(deger(d.toplamlar, "KDV Toplam"), s("160,00"));
        QCOMPARE(deger(d.toplamlar, "Fatura Tutarı"), s("959,63"));
        QStringList satirlar;
        for (const QStringList& r : d.satirlar)
            satirlar << QStringList{r[0], r[2], r[9]}.join(u'/');
        std::sort(satirlar.begin(), satirlar.end());
        QCOMPARE(satirlar, (QStringList{"K1/10/1.000,00", "K2/-2/-200,00"}));
    }

    // The four rate rows take the lines whose stored rate is that rate exactly: a fractional
    // rate (1,5, 8,9, 18,5, 25,4 where the engine keeps it) belongs to none of them, yet counts
    // in "KDV Toplam"; an engine that keeps whole rates stores the rounded one.
    void kesirliOranlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Dokum b(tdb->connectionText());
        printing::FaturaDokumu d(b.c.context->data, b.c.context->data2);
        const struct { double oran; int satir; const char* baslik; } durumlar[] = {
            {1, 1, "KDV%1"},     {1.5, 1, "KDV%1"},   {8, 8, "KDV%8"},     {8.9, 8, "KDV%8"},
            {18, 18, "KDV%18"}, {18.5, 18, "KDV%18"}, {25, 25, "KDV%25"}, {25.4, 25, "KDV%25"},
        };
        for (const auto& c : durumlar) {
            const qint64 id = b.belge();
            const qint64 satir = b.db().insert("stokhareket", {"FATURAID", "STOKID", "BIRIM2", "MIKTAR2", "FIYAT2", "KDVORAN",
                                                               "FIYATxMIKTAR", "TUTAR", "KDVMIKTAR", "GC"},
                                               {id, b.k1, "ADET", 1, 100, c.oran, 100, 100, c.oran, s("Çıkış")});
            const double kayitli = b.db().scalar(QStringLiteral("SELECT KDVORAN from stokhareket where ID=?"), {satir}).toDouble();
            d.topla(id);
            const QString beklenen = printing::tutarMetni(kayitli == c.satir ? c.oran : 0);
            const QString durum = QString::number(c.oran) + QStringLiteral(" kayıtlı ") + QString::number(kayitli);
            QVERIFY2(deger(d.toplamlar, c.baslik) == beklenen, qPrintable(durum + u' ' + deger(d.toplamlar, c.baslik)));
            QVERIFY2(deger(d.toplamlar, "KDV Toplam") == printing::tutarMetni(c.oran), qPrintable(durum));
        }
    }

    // A header value longer than one line (the address as typed on two lines, a long title)
    // wraps inside its box, the box as tall as its lines and the next pairs below it, on every
    // page; drawn on one row it was cut through the middle of both lines.
    void uzunBasBilgisi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Dokum b(tdb->connectionText());
        const struct { const char* adres; int satir; } durumlar[] = {
            {"Ulus Mah. 5", 1},
            {"Alsancak Mah. Kıbrıs Şehitleri Cad.\nNo: 40 Konak", 2},
            {"Atatürk Organize Sanayi Bölgesi 10001 Sokak No: 12 Çiğli İzmir Türkiye", 2},
        };
        for (const auto& c : durumlar) {
            const qint64 id = b.belge();
            QVERIFY(b.db().exec(QStringLiteral("UPDATE fatura set CH_ADRES=? where ID=?"), {s(c.adres), id}));
            for (int i = 0; i < 60; ++i)
                b.satir(id, b.k1, 1, 1 + i, 18);
            printing::FaturaDokumu d(b.c.context->data, b.c.context->data2);
            d.topla(id);
            const QList<core::Sayfa> sayfalar = d.sayfalar(s("Satış Faturası Dökümü"), QDateTime(QDate(2024, 4, 3), QTime(9, 0)));
            QVERIFY(sayfalar.size() >= 2);
            for (const core::Sayfa& sayfa : sayfalar) {
                const auto bul = [&](const QString& t) {
                    return std::find_if(sayfa.begin(), sayfa.end(), [&](const core::SayfaMetni& m) { return m.metin == t; });
                };
                const auto adres = bul(s(c.adres));
                QVERIFY2(adres != sayfa.end(), c.adres);
                QCOMPARE(core::kaplananSatir(*adres), c.satir);
                QVERIFY2(adres->kaydir == (c.satir > 1), c.adres);
                QVERIFY2(adres->yukseklik >= c.satir * core::kSayfaSatiri, c.adres);
                // The next pairs and the headings start below the address's box.
                for (const char* sonraki : {"İrsaliye No", "Stok Kodu"}) {
                    const auto m = bul(s(sonraki));
                    QVERIFY2(m != sayfa.end() && m->y >= adres->y + adres->yukseklik, sonraki);
                }
            }
            if (c.satir > 1) { // a look at the first page's header
                QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
                resim.fill(Qt::white);
                QPainter p(&resim);
                core::sayfaCiz(p, sayfalar.first());
                p.end();
                const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
                QDir().mkpath(klasor);
                QVERIFY(resim.save(klasor + QStringLiteral("/fatura_dokumu_adres_%1.png").arg(int(&c - durumlar))));
            }
            // Every line once over the pages.
            int satirlar = 0;
            for (const core::Sayfa& sayfa : sayfalar)
                satirlar += int(std::count_if(sayfa.begin(), sayfa.end(), [](const core::SayfaMetni& m) { return m.metin == s("K1"); }));
            QCOMPARE(satirlar, 60);
        }
    }

    // Through the entry: the preview under the given title or an empty one; an ID without
    // stock lines every sum 0,00; a database error shows its message and previews nothing.
    void giris()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Dokum b(tdb->connectionText());
        const qint64 id = b.belge();
        for (const char* baslik : {"Satış Faturası Dökümü", ""}) {
            ui::DialogSeam::instance().clear();
            b.t().faturayazdir.faturaDokumuYazdir(id, s(baslik));
            QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("onizleme"));
            QCOMPARE(ui::DialogSeam::instance().last().caption, s(baslik));
        }
        printing::FaturaDokumu d(b.c.context->data, b.c.context->data2);
        d.topla(987654);
        for (const auto& t : d.toplamlar)
            QCOMPARE(t.second, QStringLiteral("0,00"));
        QCOMPARE(deger(d.basBilgileri, "Fatura No"), QString());
        QVERIFY(d.satirlar.isEmpty());

        QVERIFY(b.db().exec(QStringLiteral("DROP TABLE stoktanim")));
        ui::DialogSeam::instance().clear();
        b.t().faturayazdir.faturaDokumuYazdir(id, s("Satış Faturası Dökümü"));
        QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("hata"));
        for (const ui::ShownDialog& g : ui::DialogSeam::instance().shown())
            QVERIFY(g.kind != QLatin1String("onizleme"));
    }
};

QTEST_MAIN(TestFaturaDokumu)
#include "test_fatura_dokumu.moc"
