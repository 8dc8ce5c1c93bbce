// The invoice page on a text printer, on the run's engine: the character page's labels, the
// pages cut from the lines with their carry rows and page totals, the layout's reads (width,
// wraps, head elements below the lines), the per-page price decimals, the waybill box, the
// bytes of a job written to the folder setting, previews through the dialog seam, a refused
// or impossible `lp`, a database error, the print dialog's road and the preview's screenshot.
#include "printing/karakter_sayfasi.h"
#include "printing/metin_evrak_sayfasi.h"
#include "printing/metin_onizleme.h"
#include "printing/metin_sayfa_ciktilari.h"
#include "printing/duzen_tablosu.h"
#include "printing/yazdirma_istegi.h"
#include "yazdirma_ornekleri.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/print_server.h"
#include "ui/dialog_seam.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using printing::Bant;
using printing::Buyume;
using printing::KarakterEtiketi;
using printing::KarakterSayfasi;
using printing::MetinEvrakSayfasi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The layout: 30 rows of 60 characters, the lines from row 6; code, name, quantity, price and
// amount columns; the title at 0,0 and the number at 40,0; 22 and 80 on page row 25, 37 on
// 26, 39 on 27; the unit sub-totals on the footer's first row.
constexpr int kIsim = 7, kMiktar = 28, kFiyat = 34, kTutar = 45;

// A stand-in `lp` in `klasor`: a shell script with `betik` as its body.
void sahteLp(const QTemporaryDir& klasor, const QByteArray& betik)
{
    QFile lp(klasor.filePath(QStringLiteral("lp")));
    QVERIFY(lp.open(QIODevice::WriteOnly));
    lp.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + betik + "\n");
    lp.close();
    lp.setPermissions(lp.permissions() | QFileDevice::ExeOwner);
}

struct Sayfa : baski::SayfaBaglami {
    qint64 cari = 0;

    explicit Sayfa(const QString& text) : SayfaBaglami(text)
    {
        cari = cariEkle();
        duzenEkle("Nokta", QStringLiteral("DOSMOD"), QStringLiteral("1"));
        duzen(QStringLiteral("PAGEHEIGHT=30, SAYFAENI=60, TEXTFONT=2, KALEMSAYISI=5, Y12=6, Y43=0,"
                             " A1=1, X1=0, Y1=0, A8=1, X8=40, Y8=0,"
                             " A13=1, X13=0, Y13=6, A14=1, X14=7, Y14=20, A15=1, X15=28, Y15=5, A17=1, X17=34, Y17=10,"
                             " A21=1, X21=45, Y21=12, A22=1, X22=30, Y22=25, S22='', A80=1, X80=0, Y80=25,"
                             " A37=1, X37=30, Y37=26, S37='Genel:', A39=1, X39=0, Y39=27, S39='Yekun',"
                             " A44=1, X44=0, Y44=5, A45=1, X45=6, Y45=6"));
        QSettings ini(ayarDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Yazdirma/MetinKlasoru"), isKlasoru());
    }

    QString isKlasoru() const { return klasor.filePath(QStringLiteral("is")); }
    // A sales invoice with one stock line per price (quantity 1, unit ADET).
    qint64 fatura(const QList<double>& fiyatlar, const QString& unvan = s("Çınar Ltd"))
    {
        const qint64 id = ekle("fatura", {"ISLEMTIPI", "CHID", "CH_CHUNVAN", "FATURANO", "TARIH", "FATURATOPLAM",
                                          "FATURAALTIISKONTO", "KDVDAHIL", "TEVKIFAT", "TOPLUFATURA"},
                               {2, cari, unvan, "A-1", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 1234.5, 0, 0, 0, 0});
        const qint64 stok = ekle("stoktanim", {"STOKKOD", "STOKISIM"}, {"K1", s("Çay 1 kg")});
        for (int i = 0; i < fiyatlar.size(); ++i)
            ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT",
                                 "FATURAFIYAT2", "FIYATxMIKTAR", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN",
                                 "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
                 {id, stok, i + 1, "ADET", "ADET", 1, 1, fiyatlar[i], fiyatlar[i], fiyatlar[i], 18, 0, 0, 0, 0, 0});
        return id;
    }
    // The pages of one print through the text form's page output, kept across prints as the
    // form keeps it.
    std::unique_ptr<printing::MetinSayfaCiktilari> cikti;
    QList<QStringList> yazdir(qint64 id, bool dogrudan, int* gonderilen = nullptr)
    {
        printing::YazdirmaIstegi istek;
        istek.evrakModu = true;
        istek.evrakId = id;
        istek.dogrudanYazdir = dogrudan;
        if (!cikti)
            cikti = std::make_unique<printing::MetinSayfaCiktilari>(c.context->data, c.context->data2);
        cikti->ayarDosyasi = ayarDosyasi();
        const int n = SayfaBaglami::yazdir(istek, [&](const printing::SayfaOrtami& o) { return cikti->evrakSayfasiYazdir(o, id); });
        if (gonderilen)
            *gonderilen = n;
        return cikti->sonSayfalar;
    }
    QStringList isler() const { return QDir(isKlasoru()).entryList({"*.prn"}, QDir::Files, QDir::Name); }
};

// The cells of a row from a column on, `genislik` wide.
QString hucre(const QStringList& sayfa, int satir, int kolon, int genislik)
{
    return satir < sayfa.size() ? sayfa[satir].mid(kolon, genislik) : QString();
}
// "5|N4|N1": the line rows of each page, N where the carry row leads.
QString duzeni(const QList<QStringList>& sayfalar)
{
    QStringList r;
    for (const QStringList& p : sayfalar) {
        int satir = 0;
        bool nakli = false;
        for (int i = 6; i < 25; ++i) {
            if (hucre(p, i, kIsim, 20).trimmed().startsWith(QStringLiteral("**Nakli Yek")))
                nakli = true;
            else if (hucre(p, i, 0, 6).trimmed() == QStringLiteral("K1"))
                ++satir;
        }
        r << (nakli ? QStringLiteral("N") : QString()) + QString::number(satir);
    }
    return r.join(u'|');
}

QString cikti()
{
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
    QDir().mkpath(klasor);
    return klasor;
}

QByteArray dosya(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestMetinEvrakSayfasi : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::DialogSeam::instance().setScripted(true); ui::DialogSeam::instance().clear(); }

    // Labels in their bands: right alignment, growth, word wrap, cut at the page width, a row
    // outside the band not placed, detail rows per record, the "." on the footer's last row.
    void karakterSayfasi()
    {
        KarakterSayfasi p;
        p.sayfaBoyu = 8;
        p.sayfaGenisligi = 20;
        p.baslikYuksekligi = 3;
        p.altYuksekligi = 2;
        const auto etiket = [&p](const char* ad, Bant bant, int sol, int ust, const QString& metin) -> KarakterEtiketi& {
            KarakterEtiketi& e = p.etiket(QLatin1String(ad));
            e.bant = bant;
            e.sol = sol;
            e.ust = ust;
            e.metin = metin;
            return e;
        };
        etiket("uzun", Bant::Baslik, 5, 0, s("ŞEKERCİ ÇAĞLAR ÖĞÜŞ GIDA"));   // grows, cut at 20
        KarakterEtiketi& sarmali = etiket("sar", Bant::Baslik, 0, 1, s("Ulus Mah. Çınar Sok. No 5"));
        sarmali.sarmali = true;
        sarmali.genislik = 10;
        sarmali.buyume = Buyume::Yukseklik;
        KarakterEtiketi& sag = etiket("sag", Bant::Baslik, 12, 1, QStringLiteral("12,5"));
        sag.genislik = 8;
        sag.sagaYasli = true;
        sag.buyume = Buyume::Yok;
        etiket("disarida", Bant::Baslik, 0, 3, QStringLiteral("YOK"));      // row 3 of a 3-row band
        etiket("eksi", Bant::Alt, 0, -1, QStringLiteral("YOK"));
        KarakterEtiketi& nokta = etiket("nokta", Bant::Alt, 0, 0, QStringLiteral("."));
        nokta.altSatirda = true;
        etiket("toplam", Bant::Alt, 10, 0, QStringLiteral("Toplam 9"));
        KarakterEtiketi& isim = etiket("isim", Bant::Detay, 0, 0, {});
        isim.alan = QStringLiteral("ISIM");
        isim.genislik = 6;
        isim.buyume = Buyume::Yok;
        p.rx = {{{"ISIM", s("Çay 1 kg")}}, {{"ISIM", "Su"}}, {{"ISIM", "Fazla"}}, {{"ISIM", "Hiç"}}};
        const QStringList beklenen{
            s("     ŞEKERCİ ÇAĞLAR"),
            s("Ulus Mah.       12,5"),
            s("Çınar Sok."),       // the third wrapped row lies outside the band
            s("Çay 1"),
            QStringLiteral("Su"),
            QStringLiteral("Fazla"), // the fourth record would reach the footer
            QStringLiteral("          Toplam 9"),
            QStringLiteral("."),
        };
        QCOMPARE(p.ciz(), beklenen);
        QCOMPARE(KarakterSayfasi::sar(QStringLiteral("ABCDEFGHIJKL MN"), 5), (QStringList{"ABCDE", "FGHIJ", "KL MN"}));
    }

    // Lines N at KALEMSAYISI K: each page's rows, the page total in element 22 before the last
    // page, 80 on every page, the totals and sub-totals on the last only.
    void sayfalama()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const struct { int kalem, satir; const char* duzen; const char* q22; } durumlar[] = {
            {5, 10, "5|N4|N1", "50,00|90,00|   100,00"},
            {5, 9, "5|N4", "50,00|    90,00"},
            {0, 3, "3", "    30,00"},
            {0, 0, "", ""},
            {1, 0, "", ""},
            {2, 0, "0", "     0,00"},
            {1, 3, "1|1|1", "10,00|20,00|    30,00"},         // one line a page, no carry row
            {2, 6, "2|N1|N1|N1|N1", "20,00|30,00|40,00|50,00|    60,00"}, // K(K+1) lines
        };
        for (const auto& d : durumlar) {
            f.duzen(QStringLiteral("KALEMSAYISI=%1").arg(d.kalem));
            const QList<QStringList> sayfalar = f.yazdir(f.fatura(QList<double>(d.satir, 10.0)), true);
            const QString durum = QStringLiteral("K %1, N %2").arg(d.kalem).arg(d.satir);
            QVERIFY2(duzeni(sayfalar) == s(d.duzen), qPrintable(durum + u' ' + duzeni(sayfalar)));
            QStringList q22;
            for (int k = 0; k < sayfalar.size(); ++k) {
                const QStringList& p = sayfalar[k];
                const bool son = k == sayfalar.size() - 1;
                QCOMPARE(p.size(), 30);
                QCOMPARE(p.last(), QStringLiteral("."));
                q22 << hucre(p, 25, 30, 30);
                QVERIFY2(hucre(p, 25, 0, 9) == s("250,00 TL"), qPrintable(durum));
                QVERIFY2(hucre(p, 26, 30, 6) == (son ? s("Genel:") : QString()), qPrintable(durum));
                const int altUst = 6 + (d.kalem > 0 ? d.kalem : d.satir + 1); // the footer's first row
                const QString altToplam = hucre(p, altUst, 0, 12);
                const QString birim = QString::number(d.satir).rightJustified(5) + QStringLiteral(" ADET");
                QVERIFY2(altToplam == (son && d.satir > 0 ? birim : QString()),
                         qPrintable(durum + u' ' + altToplam));
                if (duzeni({p}).startsWith(u'N')) // the carry row's amount: the total so far
                    QCOMPARE(hucre(p, 6, kTutar, 12).trimmed(), q22[k - 1]);
            }
            QVERIFY2(q22.join(u'|') == s(d.q22), qPrintable(durum + u' ' + q22.join(u'|')));
            QVERIFY2(f.isler().size() == sayfalar.size(), qPrintable(durum));
            QDir(f.isKlasoru()).removeRecursively();
        }
        // All on one page: the bottom elements' rows shifted by Y12 + n + 1 into the footer,
        // which is PAGEHEIGHT - Y12 - (n + 1) rows high, so each prints on its page row.
        f.duzen(QStringLiteral("KALEMSAYISI=0"));
        f.yazdir(f.fatura({1, 2, 3}), true);
        QCOMPARE(f.cikti->araclar.qz(22).ust, 25 - (6 + 3 + 1));
        QCOMPARE(f.cikti->araclar.zrp.altYuksekligi, 30 - 6 - 4);
    }

    // The carry row: its name (folded with TURKCEKARAKTER), a zero quantity, a zero price in
    // the page's price format and the total so far.
    void nakliYekun()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        const qint64 id = f.fatura({10, 12.5, 1.235});
        for (const auto& [katla, isim] : {std::pair{0, s(" **Nakli Yekün** ")}, {1, s(" **Nakli Yekun** ")}}) {
            f.duzen(QStringLiteral("TURKCEKARAKTER=%1").arg(katla));
            const QList<QStringList> sayfalar = f.yazdir(id, true);
            QCOMPARE(sayfalar.size(), 2);
            const QStringList& p = sayfalar[1];
            QCOMPARE(hucre(p, 6, kIsim, 20), isim + QString(3, u' '));
            QCOMPARE(hucre(p, 6, kMiktar, 5), QStringLiteral("    0"));
            QCOMPARE(hucre(p, 6, kFiyat, 10), QStringLiteral("     0,000"));
            QCOMPARE(hucre(p, 6, kTutar, 12), QStringLiteral("       22,50"));
            QCOMPARE(hucre(p, 7, kFiyat, 10), QStringLiteral("     1,235"));
            QCOMPARE(hucre(sayfalar[0], 7, kFiyat, 10), QStringLiteral("     12,50"));
            QCOMPARE(hucre(p, 0, 0, 9), katla ? QStringLiteral("Cinar Ltd") : s("Çınar Ltd"));
        }
    }

    // The page total by the caption's length (not folded); shown before the last page even
    // with A22 off, and on the last page element 22 follows A22.
    void sayfaToplamlari()
    {
        const struct { const char* baslik; const char* metin; } durumlar[] = {
            {"Mal Toplamı    : ", "Sayfa Toplamı   : 1.234,50"},
            {"Toplam  : ", "          1.234,50"},
            {"", "1.234,50"},
            {"Mal Toplamı  : ", "Sayfa Toplamı : 1.234,50"},
        };
        for (const auto& d : durumlar)
            QCOMPARE(MetinEvrakSayfasi::sayfaToplami(s(d.baslik), 1234.5), s(d.metin));
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(s("KALEMSAYISI=2, TURKCEKARAKTER=1, S22='Mal Toplamı    : '"));
        const qint64 id = f.fatura({10, 20, 30});
        QList<QStringList> sayfalar = f.yazdir(id, true);
        QCOMPARE(hucre(sayfalar[0], 25, 30, 30), s("Sayfa Toplamı   : 30,00"));
        QCOMPARE(hucre(sayfalar[1], 25, 30, 30), s("Mal Toplami    :     60,00"));
        f.duzen(QStringLiteral("A22=0"));
        sayfalar = f.yazdir(id, true);
        QCOMPARE(hucre(sayfalar[0], 25, 30, 30), s("Sayfa Toplamı   : 30,00"));
        QCOMPARE(hucre(sayfalar[1], 25, 30, 30), QString());
    }

    // SAYFAENI 0 gives 78 columns; W1 30 wraps the title at 30, W1 0 keeps it on one row; a
    // head element below the lines prints on its page row on every page, and the next print
    // with the element in the head prints it there.
    void duzenOkumalari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const QString unvan = s("ŞEKERCİ ÇAĞLAR ÖĞÜŞ GIDA PAZARLAMA SANAYİ VE TİCARET LİMİTED ŞİRKETİ İSTANBUL MERKEZ");
        f.duzen(QStringLiteral("SAYFAENI=0, W1=0, A8=0"));
        const qint64 id = f.fatura({1}, unvan);
        QStringList p = f.yazdir(id, true).first();
        QCOMPARE(p[0], unvan.left(78).trimmed());
        QCOMPARE(p[1], QString());
        f.duzen(QStringLiteral("SAYFAENI=-3, W1=30"));
        p = f.yazdir(id, true).first();
        QCOMPARE(p.mid(0, 5), (QStringList{s("ŞEKERCİ ÇAĞLAR ÖĞÜŞ GIDA"), s("PAZARLAMA SANAYİ VE TİCARET"),
                                           s("LİMİTED ŞİRKETİ İSTANBUL"), s("MERKEZ"), QString()}));

        // A layout without a page length prints 66 rows (an 11-inch form), never an empty page.
        f.duzen(QStringLiteral("PAGEHEIGHT=0"));
        QCOMPARE(f.yazdir(id, true).first().size(), 66);
        f.duzen(QStringLiteral("PAGEHEIGHT=30"));

        f.duzen(QStringLiteral("SAYFAENI=60, W1=0, KALEMSAYISI=2, A8=1, X8=40, Y8=20"));
        const qint64 dort = f.fatura({1, 2, 3, 4});
        const QList<QStringList> sayfalar = f.yazdir(dort, true);
        QCOMPARE(sayfalar.size(), 3);
        for (const QStringList& sayfa : sayfalar) {
            QCOMPARE(hucre(sayfa, 20, 40, 3), QStringLiteral("A-1"));
            QCOMPARE(hucre(sayfa, 0, 40, 3), QString());
        }
        f.duzen(QStringLiteral("Y8=1"));
        p = f.yazdir(dort, true).first();
        QCOMPARE(hucre(p, 1, 40, 3), QStringLiteral("A-1"));
        QCOMPARE(hucre(p, 20, 40, 3), QString());
    }

    // A page's prices take the decimals of its longest price (2 to 6); the padded totals are
    // nine characters, element 37 padded and 39 not.
    void fiyatBasamaklari()
    {
        const struct { QList<double> degerler; int basamak; } durumlar[] = {
            {{}, -1}, {{10.0}, 0}, {{10.0, 1.235}, 3}, {{1.1234567}, -1}, {{1.1234567, 2.5}, 1}, {{0.123456}, 6},
        };
        for (const auto& d : durumlar)
            QCOMPARE(printing::MetinSayfaAraclari::ondalikBasamakBul(d.degerler), d.basamak);
        QCOMPARE(printing::MetinSayfaAraclari::soldanDoldur(10, QStringLiteral("5,00")), QStringLiteral("     5,00"));
        QCOMPARE(printing::MetinSayfaAraclari::soldanDoldur(10, QStringLiteral("12.345,00")), QStringLiteral("12.345,00"));
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=3, S39=''"));
        const qint64 id = f.fatura({10.0, 1.235, 7.5, 0.1234}); // prices keep 4 decimals in the table
        f.db().exec(QStringLiteral("UPDATE fatura SET FATURATOPLAM=5 WHERE ID=?"), {id});
        const QList<QStringList> sayfalar = f.yazdir(id, true);
        QCOMPARE(sayfalar.size(), 2);
        QCOMPARE(hucre(sayfalar[0], 6, kFiyat, 10), QStringLiteral("    10,000"));
        QCOMPARE(hucre(sayfalar[0], 7, kFiyat, 10), QStringLiteral("     1,235"));
        QCOMPARE(hucre(sayfalar[0], 8, kFiyat, 10), QStringLiteral("     7,500"));
        QCOMPARE(hucre(sayfalar[1], 7, kFiyat, 10), QStringLiteral("    0,1234"));
        QCOMPARE(hucre(sayfalar[1], 26, 30, 15), s("Genel:     5,00"));
        QCOMPARE(hucre(sayfalar[1], 27, 0, 20), s("5,00"));
    }

    // A merged invoice printed with the box after a print without it shows the box, wrapped
    // at its width on its page row; 9, 10 and 11 are off then.
    void irsaliyeIcerigi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(s("A9=1, X9=20, Y9=2, IRSALIYEICERIK_BASLIK='İrs: ', IRSALIYEICERIK_X=30, IRSALIYEICERIK_Y=27,"
                  " IRSALIYEICERIK_W=15, IRSALIYEICERIK_H=2, IRSALIYEICERIK_GOSTER=0"));
        const qint64 id = f.fatura({10.0});
        f.db().exec(QStringLiteral("UPDATE fatura SET TOPLUFATURA=1, IRSALIYENO='X-9' WHERE ID=?"), {id});
        for (const char* no : {"IRS-1", "IRS-2", "IRS-3"})
            f.ekle("fatura", {"ISLEMTIPI", "IRSFATURAID", "IRSALIYENO"}, {9, id, no});
        QStringList p = f.yazdir(id, true).first();
        QCOMPARE(hucre(p, 2, 20, 3), QStringLiteral("X-9"));
        QCOMPARE(hucre(p, 27, 30, 20), QString());
        f.duzen(QStringLiteral("IRSALIYEICERIK_GOSTER=1"));
        p = f.yazdir(id, true).first();
        QCOMPARE(hucre(p, 2, 20, 3), QString());
        QCOMPARE(hucre(p, 27, 30, 20), s("İrs: IRS-1,"));
        QCOMPARE(hucre(p, 28, 30, 20), s("IRS-2, IRS-3"));
    }

    // The bytes of one small page written to the folder setting, compared whole: reset, page
    // length, SI for TEXTFONT 1 or DC2 for 2, the title in code page 857 or folded to ASCII.
    // The page length against the header band (Y12 = 6) and the rows of a page: three lines
    // with 0 lines per page take four rows. A page of 11 rows holds them and the unit total row
    // below them, and the job goes out; a page of 9 rows would cut the last line off, so
    // nothing is sent and the message says why.
    void sayfaBoyuYetmezse()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const qint64 id = f.fatura({1, 2, 3});
        for (const int boy : {11, 9}) {
            QDir(f.isKlasoru()).removeRecursively();
            f.duzen(QStringLiteral("KALEMSAYISI=0, PAGEHEIGHT=%1, Y22=0, Y80=0, Y37=0, Y39=0").arg(boy));
            ui::DialogSeam::instance().clear();
            int gonderilen = 0;
            f.yazdir(id, true, &gonderilen);
            QCOMPARE(gonderilen, boy == 11 ? 1 : 0);
            QCOMPARE(f.isler().size(), gonderilen);
            if (gonderilen)
                continue;
            QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("hata"));
            QVERIFY2(ui::DialogSeam::instance().last().text.contains(s("hiçbir şey yazdırılmadı")),
                     qPrintable(ui::DialogSeam::instance().last().text));
        }
    }

    void isBaytlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("PAGEHEIGHT=5, Y12=2, KALEMSAYISI=2, A8=0, A22=0, A37=0, A39=0, A80=0, A44=0, A45=0"));
        const qint64 id = f.fatura({}, s("ŞEKERCİ ÇAĞLAR ÖĞÜŞ"));
        const struct { int font, katla; QByteArray kod, unvan; } durumlar[] = {
            {1, 0, "\x0F", QByteArray::fromHex("9E454B45524398208041A64C41522099A69A9E")},
            {2, 1, "\x12", "SEKERCI CAGLAR OGUS"},
        };
        for (const auto& d : durumlar) {
            QDir(f.isKlasoru()).removeRecursively();
            f.duzen(QStringLiteral("TEXTFONT=%1, TURKCEKARAKTER=%2").arg(d.font).arg(d.katla));
            int gonderilen = 0;
            f.yazdir(id, true, &gonderilen);
            QCOMPARE(gonderilen, 1);
            QCOMPARE(f.isler(), QStringList{"Evrak-1.prn"});
            const QByteArray beklenen = QByteArray("\x1B@\x1B" "C\x05") + d.kod + d.unvan + "\r\n\r\n\r\n\r\n.\r\n\x0C";
            QCOMPARE(dosya(f.isKlasoru() + QStringLiteral("/Evrak-1.prn")), beklenen);
        }
    }

    // The preview: one "onizleme" per page with its rows, nothing written or counted.
    void onizleme()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        int gonderilen = -1;
        const QList<QStringList> sayfalar = f.yazdir(f.fatura({1, 2, 3}), false, &gonderilen);
        QCOMPARE(sayfalar.size(), 2);
        QCOMPARE(gonderilen, 0);
        QStringList onizlemeler;
        for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
            if (d.kind == QLatin1String("onizleme")) {
                onizlemeler << d.text;
                QCOMPARE(d.details, sayfalar[onizlemeler.size() - 1]);
            }
        QCOMPARE(onizlemeler, (QStringList{"1", "2"}));
        QVERIFY(!QDir(f.isKlasoru()).exists());
        QCOMPARE(ui::DialogSeam::instance().shown().first().text, s("Hazırlanıyor..."));
    }

    // Without the folder setting the jobs go to `lp` (here to the default queue, as no CUPS
    // queue exists): a refused second page is shown once and ends the print, which counts no
    // page (the document did not go out whole); a missing `lp` sends nothing.
    void yaziciHatasi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        QSettings(f.ayarDosyasi(), QSettings::IniFormat).remove(QStringLiteral("Yazdirma/MetinKlasoru"));
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        const qint64 id = f.fatura({1, 2, 3, 4, 5});
        QTemporaryDir bin;
        sahteLp(bin, "d=$(dirname \"$0\")\n"
                     "if [ -e \"$d/is\" ]; then echo 'lp: refused' >&2; exit 1; fi\ncat > \"$d/is\"\n"
                     "echo 'request id is Epson-7 (0 file(s))'");
        const QByteArray yol = qgetenv("PATH");
        const struct { QString klasor; int kesilen; const char* neden; } durumlar[] = {
            {bin.path(), 1, "lp: refused"}, {f.isKlasoru(), 0, ""}};
        for (const auto& d : durumlar) {
            ui::DialogSeam::instance().clear();
            qputenv("PATH", QFile::encodeName(d.klasor));
            int gonderilen = -1;
            const QList<QStringList> sayfalar = f.yazdir(id, true, &gonderilen);
            qputenv("PATH", yol);
            QCOMPARE(gonderilen, 0);
            QCOMPARE(sayfalar.size(), d.kesilen + 1); // the print stopped at the refused page
            int hatalar = 0;
            for (const ui::ShownDialog& m : ui::DialogSeam::instance().shown())
                if (m.kind == QLatin1String("hata")) {
                    ++hatalar;
                    QVERIFY2(m.text.startsWith(s("Yazıcıya gönderilemedi: \n")), qPrintable(m.text));
                    QVERIFY2(m.text.contains(QLatin1String(d.neden)), qPrintable(m.text));
                }
            QCOMPARE(hatalar, 1);
        }
        QVERIFY(dosya(bin.filePath(QStringLiteral("is"))).startsWith("\x1B@\x1B" "C\x1E\x12"));
    }

    // A number that the layout cuts (an amount wider than its right-aligned column, a total
    // whose digits fall past the page's width) stops the print with a message naming the text,
    // and no job is written; a name cut at its column's width prints as the layout says. The
    // preview warns the same and shows the page.
    void kesilenSayilar_data()
    {
        QTest::addColumn<QString>("atama");
        QTest::addColumn<QString>("kesilen"); // empty: the page goes out
        QTest::newRow("sığıyor") << QStringLiteral("X21=45") << QString();
        QTest::newRow("tutar sütunu dar") << QStringLiteral("Y21=6") << s("1.234,50");
        QTest::newRow("fiyat sütunu dar") << QStringLiteral("Y17=7") << s("1.234,50");
        QTest::newRow("toplam sayfa kenarında") << QStringLiteral("X37=50") << s("Genel: 1.234,50");
        QTest::newRow("tutar sayfa kenarında") << QStringLiteral("X21=50") << s("1.234,50");
        QTest::newRow("isim sütunu dar") << QStringLiteral("Y14=4") << QString();
        // The amount in words past the page's edge would name another amount, digits or not.
        const QString yalniz = s("A40=1, Y40=28, S40='Yalnız:', X40=");
        QTest::newRow("yazıyla sığıyor") << yalniz + QStringLiteral("0") << QString();
        QTest::newRow("yazıyla sayfa kenarında") << yalniz + QStringLiteral("40") << s("Yalnız: BinİkiYüzOtuzDört TL Elli Kr");
    }
    void kesilenSayilar()
    {
        QFETCH(QString, atama);
        QFETCH(QString, kesilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const auto [gonderilen, hatalar] = baski::tekSatirBaskisi(f, atama);
        QCOMPARE(gonderilen, kesilen.isEmpty() ? 1 : 0);
        QCOMPARE(f.isler().size(), gonderilen);
        QCOMPARE(hatalar.size(), kesilen.isEmpty() ? 0 : 1);
        if (!kesilen.isEmpty()) {
            QVERIFY2(hatalar.first().startsWith(s("Rapor düzeninde \"") + kesilen + u'"'), qPrintable(hatalar.first()));
            QVERIFY2(hatalar.first().contains(s("(60 karakter)")), qPrintable(hatalar.first()));
        }
        baski::onizlemeDeUyarir(f, atama, hatalar);
    }

    // A total or unit total that finds no row of the footer (its row in the line area or past the
    // page's end, the unit totals below the page's last row) would print nowhere: the print
    // stops with a message naming it, and no job is written. The preview warns the same.
    void yerlesmeyenToplamlar_data()
    {
        QTest::addColumn<QString>("atama");
        QTest::addColumn<QString>("yerlesmeyen"); // empty: the page goes out
        QTest::newRow("sığıyor") << QStringLiteral("Y43=18") << QString();
        QTest::newRow("alt toplam sayfanın altında") << QStringLiteral("Y43=19") << QStringLiteral("1");
        QTest::newRow("toplam kalem alanında") << QStringLiteral("Y37=8") << s("Genel: 1.234,50");
        QTest::newRow("toplam sayfanın dışında") << QStringLiteral("Y37=31") << s("Genel: 1.234,50");
    }
    void yerlesmeyenToplamlar()
    {
        QFETCH(QString, atama);
        QFETCH(QString, yerlesmeyen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const auto [gonderilen, hatalar] = baski::tekSatirBaskisi(f, atama);
        QCOMPARE(gonderilen, yerlesmeyen.isEmpty() ? 1 : 0);
        QCOMPARE(f.isler().size(), gonderilen);
        QCOMPARE(hatalar.size(), yerlesmeyen.isEmpty() ? 0 : 1);
        if (!yerlesmeyen.isEmpty())
            QVERIFY2(hatalar.first().startsWith(s("Rapor düzeninde \"") + yerlesmeyen
                                                + s("\" bulunduğu bölümün satırlarına sığmıyor")),
                     qPrintable(hatalar.first()));
        baski::onizlemeDeUyarir(f, atama, hatalar);
    }

    // Three units stack one row each from Y43 down: the last page's footer (19 rows) holds them
    // from row 16 on; from row 17 the last unit's row falls off the page and the print stops.
    void altToplamSatirlariTasarsa()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const qint64 id = f.fatura({10, 20, 30});
        f.db().exec(QStringLiteral("UPDATE stokhareket SET BIRIM2='KOLI', MIKTAR2=3 WHERE FATURAID=? AND SIRA=2"), {id});
        f.db().exec(QStringLiteral("UPDATE stokhareket SET BIRIM2='KG', MIKTAR2=12.5 WHERE FATURAID=? AND SIRA=3"), {id});
        f.duzen(QStringLiteral("Y43=16, X39=40")); // "Yekun" off the unit totals' columns
        ui::DialogSeam::instance().clear();
        int gonderilen = -1;
        const QList<QStringList> sayfalar = f.yazdir(id, true, &gonderilen);
        QCOMPARE(gonderilen, 1);
        QCOMPARE(hucre(sayfalar[0], 27, 0, 10), QStringLiteral("    1 ADET"));
        QCOMPARE(hucre(sayfalar[0], 28, 0, 10), QStringLiteral("    3 KOLI"));
        QCOMPARE(hucre(sayfalar[0], 29, 0, 10), QStringLiteral(".12,5 KG")); // the fixed "." on the bottom row
        f.duzen(QStringLiteral("Y43=17"));
        f.yazdir(id, true, &gonderilen);
        QCOMPARE(gonderilen, 0);
        QCOMPARE(f.isler().size(), 1); // the first print's job alone
        const QStringList hatalar = baski::hataMesajlari();
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar.first().startsWith(s("Rapor düzeninde \"12,5\" bulunduğu bölümün satırlarına sığmıyor")),
                 qPrintable(hatalar.first()));
    }

    // A total cut on the last page only stops the print before its first page goes out: no
    // page of the document is written, and the message names the total.
    void sonSayfadaKesikToplam()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("X37=50"));
        const qint64 id = f.fatura(QList<double>(7, 1234.5));
        ui::DialogSeam::instance().clear();
        int gonderilen = -1;
        QCOMPARE(f.yazdir(id, true, &gonderilen), QList<QStringList>()); // no page reached the printer
        QCOMPARE(gonderilen, 0);
        QCOMPARE(f.isler(), QStringList());
        const QStringList hatalar = baski::hataMesajlari();
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar.first().startsWith(s("Rapor düzeninde \"Genel: 1.234,50\"")), qPrintable(hatalar.first()));
        // The same layout with the total back on the page prints both pages.
        f.duzen(QStringLiteral("X37=30"));
        QCOMPARE(f.yazdir(id, true, &gonderilen).size(), 2);
        QCOMPARE(gonderilen, 2);
        QCOMPARE(f.isler().size(), 2);
    }

    // A failing query ends the print with the database's message and sends nothing.
    void veritabaniHatasi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        Sayfa::veritabaniHatasiniSina(f, "A81");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f.isler().isEmpty());
    }

    // Through the print dialog: a text layout's print writes the job and marks the invoice;
    // the form's own page outputs are the text pages.
    void diyalogdanYazdirma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        const QString is = klasor.filePath(QStringLiteral("is"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/MetinKlasoru"), is);
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, KALEMSAYISI=2, Y12=2"));
        b.duzenleriAc();
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        const qint64 irsaliye = b.fatura(9);
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 1}}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        QCOMPARE(b.yazdirildi(irsaliye), 1);
        QCOMPARE(QDir(is).entryList({"*.prn"}, QDir::Files), QStringList{"Evrak-1.prn"});
        QVERIFY(dosya(is + QStringLiteral("/Evrak-1.prn")).startsWith("\x1B@\x1B" "C\x0C"));
    }

    // The print dialog's "Yazdır" and the bulk print with the text printer's jobs going to
    // `lp` (a stand-in on PATH, as no CUPS runs here): the invoice is marked printed only when
    // lp named the job it queued; a silent exit 0, a refusal, a crash and no lp at all each
    // show one message that says why and leave YAZDIRILDI 0, read back from the firm database.
    void lpCevabinaGoreIsaret_data()
    {
        QTest::addColumn<QByteArray>("betik"); // empty: no lp on PATH
        QTest::addColumn<int>("isaret");
        QTest::addColumn<QString>("neden");
        QTest::newRow("kuyruğa aldı") << QByteArray("cat > \"$(dirname \"$0\")/is\"; echo 'request id is Epson-3 (0 file(s))'")
                                      << 1 << QString();
        QTest::newRow("sessizce 0") << QByteArray("cat > \"$(dirname \"$0\")/is\"") << 0 << s("iş numarası yok");
        QTest::newRow("kuyruk yok") << QByteArray("echo 'lp: The printer or class does not exist.' >&2; exit 1") << 0
                                    << s("Böyle bir yazıcı kuyruğu yok");
        QTest::newRow("çöktü") << QByteArray("kill -9 $$") << 0 << s("yarıda kesildi");
        QTest::newRow("lp yok") << QByteArray() << 0 << s("CUPS istemcisi");
    }
    void lpCevabinaGoreIsaret()
    {
        QFETCH(QByteArray, betik);
        QFETCH(int, isaret);
        QFETCH(QString, neden);
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/Yazici"), QStringLiteral("Epson"));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, KALEMSAYISI=2, Y12=2"));
        b.varsayilanlar(1, 1, 0, 0, 0, 0); // both documents' groups on the text layout 2
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        if (!betik.isEmpty())
            sahteLp(klasor, betik);
        const QByteArray yol = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(klasor.path()));
        const testsupport::PrintServerScope sunucu(true); // the queue's own answer, not a missing server
        const qint64 ids[] = {b.fatura(9), b.fatura(1)};
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 1}}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(ids[0]);
        b.t().faturayazdirdos.evrakYazdirDogrudan(ids[1]);
        qputenv("PATH", yol);
        const QStringList hatalar = baski::hataMesajlari();
        QCOMPARE(hatalar.size(), isaret ? 0 : 2);
        for (const QString& h : hatalar) {
            QVERIFY2(h.startsWith(s("Yazıcıya gönderilemedi: Epson\n")), qPrintable(h));
            QVERIFY2(h.contains(neden), qPrintable(h));
        }
        for (qint64 id : ids)
            QCOMPARE(b.yazdirildi(id), isaret);
        if (isaret)
            QVERIFY(dosya(klasor.filePath(QStringLiteral("is"))).startsWith("\x1B@\x1B" "C\x0C"));
    }

    // The copies the clerk set in the printer dialog ("Yazıcı Seç") go with every page's job:
    // lp gets them as -n, one copy as lp's own default.
    void kopyaSayisi_data()
    {
        QTest::addColumn<int>("kopya");
        QTest::addColumn<QByteArray>("argumanlar");
        QTest::newRow("bir kopya") << 1 << QByteArray("-d\nEpson\n-o\nraw\n");
        QTest::newRow("üç kopya") << 3 << QByteArray("-d\nEpson\n-n\n3\n-o\nraw\n");
    }
    void kopyaSayisi()
    {
        QFETCH(int, kopya);
        QFETCH(QByteArray, argumanlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/Yazici"), QStringLiteral("Epson"));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, KALEMSAYISI=2, Y12=2"));
        b.duzenleriAc();
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        sahteLp(klasor, "d=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/arg\"\ncat > \"$d/is\"\n"
                        "echo 'request id is Epson-7 (0 file(s))'");
        const QByteArray yol = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(klasor.path()));
        const testsupport::PrintServerScope sunucu(true);
        b.dos().yazici().setCopyCount(kopya); // as the printer dialog leaves it
        const qint64 irsaliye = b.fatura(9);
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 1}}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        qputenv("PATH", yol);
        const QStringList hatalar = baski::hataMesajlari();
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(u'\n')));
        QCOMPARE(dosya(klasor.filePath(QStringLiteral("arg"))), argumanlar);
        QCOMPARE(b.yazdirildi(irsaliye), 1);
    }

    // One page in the preview window, offscreen.
    void ekranGoruntusu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("A16=1, X16=22, Y16=5, A2=1, X2=0, Y2=1, W2=30"));
        const qint64 id = f.fatura({10, 12.5, 1.235, 4, 5, 6, 7});
        f.db().exec(s("UPDATE fatura SET CH_ADRES='Atatürk Cad. No 12 Kadıköy İstanbul' WHERE ID=?"), {id});
        const QList<QStringList> sayfalar = f.yazdir(id, true);
        printing::MetinOnizleme d(sayfalar[1], 2, 60);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.metin->toPlainText().split(u'\n'), sayfalar[1]);
        QVERIFY(d.grab().save(cikti() + QStringLiteral("/metin_evrak_onizleme.png")));
    }
};

QTEST_MAIN(TestMetinEvrakSayfasi)
#include "test_metin_evrak_sayfasi.moc"
