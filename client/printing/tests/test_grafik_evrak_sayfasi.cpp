// The invoice page on a Windows printer, on the run's engine: the pages cut from the lines with
// their carry-forward lines, the totals and unit sub-totals of the last page, the per-page
// price formats, the notes and waybill box, the page to PDF files (rendered with pdftoppm and
// looked at), the previews through the dialog seam and a database error mid-print.
#include "printing/grafik_evrak_sayfasi.h"
#include "printing/grafik_sayfa_ciktilari.h"
#include "printing/metin_sayfa_ciktilari.h"
#include "printing/duzen_tablosu.h"
#include "printing/sayfa_cikisi.h"
#include "printing/sayfa_sayisi.h"
#include "printing/yazdirma_istegi.h"
#include "yazdirma_ornekleri.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "layout_table.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/ipp_queue.h"
#include "testsupport/print_server.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using printing::GrafikEvrakSayfasi;
using printing::KonumluSayfa;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Every shown element n of the layout sits at its own place: header texts down the left,
// totals in two columns low on the page, the line columns 14, 17, 21 and the sub-totals.
QPoint yer(int n)
{
    static const int toplamlar[] = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                    50, 51, 52, 53, 56, 57, 67, 68, 69, 70, 80, 81};
    for (int i = 0; i < int(std::size(toplamlar)); ++i)
        if (toplamlar[i] == n)
            return QPoint(420 + (i % 2) * 200, 700 + (i / 2) * 16);
    return QPoint(20 + (n / 40) * 400, 8 + (n % 40) * 14);
}

struct Sayfa : baski::SayfaBaglami {
    qint64 cari = 0;

    explicit Sayfa(const QString& text) : SayfaBaglami(text)
    {
        cari = cariEkle();
        duzenEkle("D", QStringLiteral("FONTSIZE, PAGEHEIGHT, SATIRBOYU, Y12, Y43, X14, Y14, X17, Y17, X21, Y21, X44, Y44, X45,"
                                      " Y45, X46, Y46, X47, Y47"),
                  QStringLiteral("1, 275, 20.7, 330, 10, 20, 250, 300, 100, 420, 100, 30, 60, 90, 80, 200, 60, 270, 80"));
        QStringList atamalar;
        for (int n = 1; n <= 82; ++n) {
            if (!db().columnExists(QStringLiteral("faturatanim"), QStringLiteral("X%1").arg(n)))
                continue;
            if (n != 12 && n != 43 && !(n >= 13 && n <= 21) && !(n >= 44 && n <= 47))
                atamalar << QStringLiteral("X%1=%2").arg(n).arg(yer(n).x()) << QStringLiteral("Y%1=%2").arg(n).arg(yer(n).y());
        }
        for (int n : {1, 8, 14, 17, 21, 22, 37, 39, 44, 45, 46, 47, 50, 80})
            atamalar << QStringLiteral("A%1=1").arg(n);
        duzen(atamalar.join(u','));
        QSettings ini(ayarDosyasi(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Yazdirma/PdfKlasoru"), pdfKlasoru());
    }

    QString pdfKlasoru() const { return klasor.filePath(QStringLiteral("pdf")); }
    // A sales invoice with one stock line per price (quantity 1, unit ADET unless given).
    qint64 fatura(const QList<double>& fiyatlar, const QStringList& birimler = {}, const QStringList& ambalajlar = {})
    {
        const qint64 id = ekle("fatura", {"ISLEMTIPI", "CHID", "CH_CHUNVAN", "FATURANO", "TARIH", "VADETARIH", "FATURATOPLAM",
                                          "FATURAALTIISKONTO", "KDVDAHIL", "TEVKIFAT", "TOPLUFATURA"},
                               {2, cari, s("Çınar Ltd"), "A-1", QDateTime(QDate(2024, 1, 9), QTime(14, 30)),
                                QDateTime(QDate(2024, 2, 10), QTime(0, 0)), 1234.5, 0, 0, 0, 0});
        const qint64 stok = ekle("stoktanim", {"STOKKOD", "STOKISIM"}, {"K1", s("Çay 1 kg")});
        for (int i = 0; i < fiyatlar.size(); ++i) {
            const QString birim = i < birimler.size() ? birimler[i] : QStringLiteral("ADET");
            const QString ambalaj = i < ambalajlar.size() ? ambalajlar[i] : QString();
            ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2",
                                 "FIYATxMIKTAR", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN",
                                 "KALEMISKONTO3ORAN", "MIKTAR2AMBALAJ", "BIRIM2AMBALAJ"},
                 {id, stok, i + 1, birim, birim, 1, 1, fiyatlar[i], fiyatlar[i], fiyatlar[i], 18, 0, 0, 0, 0, 0,
                  ambalaj.isEmpty() ? 0 : 2, ambalaj.isEmpty() ? QVariant() : QVariant(ambalaj)});
        }
        return id;
    }
    // The pages of one print through the Windows form's page output.
    QList<KonumluSayfa> yazdir(qint64 id, bool dogrudan, int* gonderilen = nullptr)
    {
        printing::YazdirmaIstegi istek;
        istek.evrakModu = true;
        istek.evrakId = id;
        istek.dogrudanYazdir = dogrudan;
        printing::GrafikSayfaCiktilari cikti(c.context->data, c.context->data2);
        cikti.ayarDosyasi = ayarDosyasi();
        const int n = SayfaBaglami::yazdir(istek, [&](const printing::SayfaOrtami& o) { return cikti.evrakSayfasiYazdir(o, id); });
        if (gonderilen)
            *gonderilen = n;
        return cikti.sonSayfalar;
    }
};

// The text placed at element n's place; empty when nothing is.
QString eleman(const KonumluSayfa& p, int n)
{
    for (const printing::YerlesikMetin& m : p.metinler())
        if (m.alan.topLeft() == yer(n))
            return m.metin;
    return {};
}
// The texts of one line column, top to bottom.
QStringList kolon(const KonumluSayfa& p, int x)
{
    QStringList r;
    for (const printing::YerlesikMetin& m : p.metinler())
        if (m.alan.x() == x && m.alan.y() >= 330 && m.alan.y() < 700)
            r << m.metin;
    return r;
}
// "10|N9|N1": the rows of each page, N where a carry-forward line leads.
QString duzeni(const QList<KonumluSayfa>& sayfalar)
{
    QStringList r;
    for (const KonumluSayfa& p : sayfalar) {
        QStringList isimler = kolon(p, 20);
        const bool nakli = !isimler.isEmpty() && isimler.first() == GrafikEvrakSayfasi::kNakliYekun;
        r << (nakli ? QStringLiteral("N") : QString()) + QString::number(isimler.size() - (nakli ? 1 : 0));
    }
    return r.join(u'|');
}

QString cikti()
{
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
    QDir().mkpath(klasor);
    return klasor;
}

QString dokuz(const char* t) { return QString::fromUtf8(t).rightJustified(9, u' '); }

} // namespace

class TestGrafikEvrakSayfasi : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::DialogSeam::instance().setScripted(true); ui::DialogSeam::instance().clear(); }

    void sayfaSayisi()
    {
        const struct { int satir, kalem, sayfa; } durumlar[] = {
            {3, 0, 1}, {0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {3, 1, 3}, {10, 10, 1}, {11, 10, 2}, {20, 10, 3},
            {6, 2, 5}, {110, 10, 13}, {2, 2, 1}, {3, 2, 2},
        };
        for (const auto& d : durumlar)
            QVERIFY2(printing::sayfaSayisiBul(d.satir, d.kalem) == d.sayfa,
                     qPrintable(QStringLiteral("%1 lines, %2 a page").arg(d.satir).arg(d.kalem)));
    }

    // Lines N at KALEMSAYISI F: the rows of each page, the running total in q22 before the
    // last page (caption-less) and the goods total on it; 80 on every page, 50 on the last.
    void sayfalama()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("S22='Toplam:', S50='Bakiye'"));
        const struct { int kalem, satir; const char* duzen; const char* q22; } durumlar[] = {
            {0, 3, "3", "Toplam:    30,00"},
            {10, 11, "10|N1", "100,00|Toplam:   110,00"},
            {10, 20, "10|N9|N1", "100,00|190,00|Toplam:   200,00"},
            {2, 6, "2|N1|N1|N1|N1", "20,00|30,00|40,00|50,00|Toplam:    60,00"},
            {1, 3, "1|1|1", "10,00|20,00|Toplam:    30,00"},
            {0, 0, "", ""},
            {1, 0, "", ""},
            {2, 0, "0", "Toplam:     0,00"},
        };
        for (const auto& d : durumlar) {
            f.duzen(QStringLiteral("KALEMSAYISI=%1").arg(d.kalem));
            const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura(QList<double>(d.satir, 10.0)), true);
            const QString durum = QStringLiteral("F %1, N %2").arg(d.kalem).arg(d.satir);
            QVERIFY2(duzeni(sayfalar) == s(d.duzen), qPrintable(durum + u' ' + duzeni(sayfalar)));
            QStringList q22;
            for (int k = 0; k < sayfalar.size(); ++k) {
                const bool son = k == sayfalar.size() - 1;
                q22 << eleman(sayfalar[k], 22);
                QVERIFY2(eleman(sayfalar[k], 80) == s("250,00 TL"), qPrintable(durum));
                QVERIFY2(eleman(sayfalar[k], 50).isEmpty() != son, qPrintable(durum));
                QVERIFY2(eleman(sayfalar[k], 37).isEmpty() != son, qPrintable(durum));
                QVERIFY2(kolon(sayfalar[k], 90).isEmpty() != (son && d.satir > 0), qPrintable(durum)); // unit sub-totals
                if (duzeni({sayfalar[k]}).startsWith(u'N')) // the carry line's amount: the total so far
                    QCOMPARE(kolon(sayfalar[k], 420).first(), q22[k - 1]);
            }
            QVERIFY2(q22.join(u'|') == s(d.q22), qPrintable(durum + u' ' + q22.join(u'|')));
        }
        // Element 22 off: the running total still shows before the last page, not on it.
        f.duzen(QStringLiteral("KALEMSAYISI=10, A22=0"));
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura(QList<double>(11, 10.0)), true);
        QCOMPARE(eleman(sayfalar[0], 22), QStringLiteral("100,00"));
        QCOMPARE(eleman(sayfalar[1], 22), QString());
    }

    // The paper (275 mm: 1039 units, lines from 330 every 20) holds 35 line rows, 29 with the
    // unit totals under them: rows that would reach past its length go to the next page after
    // the carry-forward line, and every text of every page stays on the paper. A paper shorter
    // than the header band prints nothing and says why.
    void kagidaSigmayanSatirlar_data()
    {
        QTest::addColumn<int>("kalem");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("boy");
        QTest::addColumn<QString>("duzen"); // rows of each page, N where the carry line leads; empty: nothing printed
        QTest::newRow("all on one page, longer than the paper") << 0 << 60 << 275 << "35|N25";
        QTest::newRow("lines per page above what the paper holds") << 50 << 40 << 275 << "35|N5";
        QTest::newRow("unit totals pushed past the last line") << 0 << 33 << 275 << "33|N0";
        QTest::newRow("a page that holds them stays as it was") << 10 << 20 << 275 << "10|N9|N1";
        QTest::newRow("paper shorter than the header band") << 0 << 3 << 80 << "";
    }
    void kagidaSigmayanSatirlar()
    {
        QFETCH(int, kalem);
        QFETCH(int, satir);
        QFETCH(int, boy);
        QFETCH(QString, duzen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=%1, PAGEHEIGHT=%2").arg(kalem).arg(boy));
        int gonderilen = -1;
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura(QList<double>(satir, 10.0)), true, &gonderilen);
        QCOMPARE(gonderilen, int(sayfalar.size()));
        if (duzen.isEmpty()) {
            QCOMPARE(gonderilen, 0);
            QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("hata"));
            QVERIFY2(ui::DialogSeam::instance().last().text.contains(s("hiçbir şey yazdırılmadı")),
                     qPrintable(ui::DialogSeam::instance().last().text));
            QVERIFY(QDir(f.pdfKlasoru()).entryList({"*.pdf"}, QDir::Files).isEmpty());
            return;
        }
        QStringList sayfaDuzeni;
        int basilan = 0;
        for (const KonumluSayfa& p : sayfalar) {
            const int kagit = p.birimBoyutu().height();
            int satirlar = 0;
            bool nakli = false;
            for (const printing::YerlesikMetin& m : p.metinler()) {
                QVERIFY2(m.alan.y() + m.alan.height() <= kagit,
                         qPrintable(QStringLiteral("%1 at %2 on a paper of %3").arg(m.metin).arg(m.alan.y()).arg(kagit)));
                if (m.alan.x() == 20 && m.alan.y() >= 330) {
                    nakli = nakli || m.metin == GrafikEvrakSayfasi::kNakliYekun;
                    satirlar += m.metin == GrafikEvrakSayfasi::kNakliYekun ? 0 : 1;
                }
            }
            sayfaDuzeni << (nakli ? QStringLiteral("N") : QString()) + QString::number(satirlar);
            basilan += satirlar;
        }
        QCOMPARE(sayfaDuzeni.join(u'|'), duzen);
        QCOMPARE(basilan, satir);
        QStringList birimler; // the unit totals, on the last page
        for (const printing::YerlesikMetin& m : sayfalar.last().metinler())
            if (m.alan.x() == 90)
                birimler << m.metin;
        QCOMPARE(birimler, QStringList{QStringLiteral("ADET")});
        QCOMPARE(QDir(f.pdfKlasoru()).entryList({"*.pdf"}, QDir::Files).size(), sayfalar.size());
    }

    // Rule A right-aligned in nine characters behind the caption, rule B with one blank, 51
    // its caption alone, 62 without terminal its caption alone, dates in their forms.
    void elemanMetinleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("S37='Genel:', S39='Yekun', S51='Kaşe', S62='Terminal:', S6='Tarih ', A6=1, A51=1, A62=1,"
                               " A58=1, A52=1, S58='Vade '"));
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura({10.0}), true);
        QCOMPARE(sayfalar.size(), 1);
        const struct { int n; QString metin; } beklenen[] = {
            {37, s("Genel:") + dokuz("1.234,50")}, {39, s("Yekun 1.234,50")}, {51, s("Kaşe")}, {62, s("Terminal:")},
            {6, s("Tarih 09.01.2024 14:30:00")}, {58, s("Vade 10.02.2024")}, {52, dokuz("0,0")}, {1, s("Çınar Ltd")},
            {40, QString()}, // off
        };
        for (const auto& b : beklenen)
            QVERIFY2(eleman(sayfalar[0], b.n) == b.metin, qPrintable(QStringLiteral("%1: '%2'").arg(b.n).arg(eleman(sayfalar[0], b.n))));
        const struct { const char* metin; QString yasli; } yaslama[] = {
            {"1.234,50", dokuz("1.234,50")}, {"12.234,50", s("12.234,50")}, {"123.234,50", s("123.234,50")}, {"", dokuz("")}};
        for (const auto& y : yaslama)
            QCOMPARE(printing::GrafikSayfaAraclari::sagaYasla(10, s(y.metin)), y.yasli);
    }

    // A page's prices take the decimals of its longest price; the next page keeps its own.
    void fiyatBasamaklari()
    {
        const struct { QList<double> degerler; int basamak; } durumlar[] = {
            {{}, -1}, {{10.0}, 0}, {{10.0, 1.235}, 3}, {{1.123456789}, -1}, {{1.123456789, 2.5}, 1}, {{0.12345678}, 8},
        };
        for (const auto& d : durumlar)
            QCOMPARE(printing::GrafikSayfaAraclari::ondalikBasamakBul(d.degerler), d.basamak);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura({10.0, 1.235, 7.5}), true);
        QCOMPARE(sayfalar.size(), 2);
        QCOMPARE(kolon(sayfalar[0], 300), (QStringList{"10,000", "1,235"}));
        QCOMPARE(kolon(sayfalar[1], 300), (QStringList{"7,50"}));
        QCOMPARE(kolon(sayfalar[0], 420), (QStringList{"10,00", "1,24"}));
    }

    // Unit rows descending without regard to case, then the package rows; 101 below each band row.
    void birimAltToplamlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const QList<KonumluSayfa> sayfalar =
            f.yazdir(f.fatura({1, 2, 3, 4, 5}, {"ADET", "koli", "Bidon", "koli", "ADET"}, {"", "PAKET", "", "kasa", "PAKET"}), true);
        QCOMPARE(sayfalar.size(), 1);
        QCOMPARE(kolon(sayfalar[0], 90), (QStringList{"koli", "Bidon", "ADET"}));
        QCOMPARE(kolon(sayfalar[0], 30), (QStringList{"2", "1", "2"}));
        QCOMPARE(kolon(sayfalar[0], 270), (QStringList{"PAKET", "kasa"}));
        QCOMPARE(kolon(sayfalar[0], 200), (QStringList{"4", "2"}));
        const int ilk = sayfalar[0].bul(QStringLiteral("koli")).alan.y();
        QCOMPARE(ilk, 330 + 5 * 20 + 10 + 101); // after five rows of 20 (SATIRBOYU truncated) and the footer
        QCOMPARE(sayfalar[0].bul(QStringLiteral("Bidon")).alan.y(), ilk + 13);
    }

    // Element 71: the notes of the invoice, in KAYITNO order; empty without notes.
    void gelenSenetler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("A71=1, S71='Senetler: '"));
        const qint64 id = f.fatura({10.0});
        QCOMPARE(eleman(f.yazdir(id, true)[0], 71), QString());
        const struct { int no; QDate vade; int sira; const char* tip; } senetler[] = {
            {12, QDate(2024, 3, 1), 1, "Z1"}, {9, QDate(2024, 2, 1), 1, "Z1"}, {13, QDate(2024, 4, 1), 2, "Z1"},
            {14, QDate(2024, 5, 1), 1, "Z2"}};
        for (const auto& n : senetler) {
            const qint64 senet = f.ekle("senettanim", {"KAYITNO", "VADETARIH", "CHID"}, {n.no, QDateTime(n.vade, QTime(0, 0)), f.cari});
            f.ekle("carihareket", {"CHID", "SENETID", "FATURAID", "SIRA", "TIP"}, {f.cari, senet, id, n.sira, n.tip});
        }
        QCOMPARE(eleman(f.yazdir(id, true)[0], 71), s("Senetler: 9(01.02.2024) 12(01.03.2024) "));
    }

    // A merged invoice with the box on: 9, 10, 11 empty, the box at its place with its size.
    void irsaliyeIcerigi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("A9=1, A10=1, A11=1, IRSALIYEICERIK_GOSTER=1, IRSALIYEICERIK_BASLIK='İrs: ', IRSALIYEICERIK_X=30,"
                               " IRSALIYEICERIK_Y=600, IRSALIYEICERIK_W=120, IRSALIYEICERIK_H=40"));
        const qint64 id = f.fatura({10.0});
        f.db().exec(QStringLiteral("UPDATE fatura SET TOPLUFATURA=1, IRSALIYENO='X', IRSALIYESAAT='10:00' WHERE ID=?"), {id});
        for (const char* no : {"IRS-1", "IRS-2"})
            f.ekle("fatura", {"ISLEMTIPI", "IRSFATURAID", "IRSALIYENO"}, {1, id, no});
        const KonumluSayfa p = f.yazdir(id, true)[0];
        for (int n : {9, 10, 11})
            QCOMPARE(eleman(p, n), QString());
        const printing::YerlesikMetin kutu = p.bul(s("İrs: IRS-1, IRS-2"));
        QCOMPARE(kutu.alan, QRect(30, 600, 120, 40));
        QVERIFY(kutu.sarmali);
    }

    // Measure columns from M1..M7: shown, left, width of value and unit; bad fields 0.
    void olcuKolonlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("M1='1,100,40,1,150,20', M2='1,5', M3='x,5,5,1,abc,30', M4='0,1,1,0,1,1'"));
        core::Tdata& d = f.c.context->data;
        d.faturatanimsql.close();
        d.faturatanimsql.open();
        const core::LayoutTable duzen(d);
        printing::GrafikSayfaAraclari a;
        a.olcuKolonlariniAyarla(true, &duzen);
        const auto kolonMetni = [](const printing::Kolon& k) { return QStringLiteral("%1/%2").arg(k.sol).arg(k.genislik); };
        QStringList olculer;
        for (int i = 0; i < 4; ++i)
            olculer << kolonMetni(a.olcu[size_t(i)]) + u' ' + kolonMetni(a.olcuBirim[size_t(i)]);
        QCOMPARE(olculer, (QStringList{"100/40 150/20", "5/0 0/0", "0/0 0/30", "0/0 0/0"}));
        a.olcuKolonlariniAyarla(false, &duzen);
        QCOMPARE(kolonMetni(a.olcu[0]), QStringLiteral("0/0"));
    }

    // The printer dialog's "print to file": every page of a two-page invoice is kept, the
    // second beside the chosen file, where it overwrote the first; the printer keeps the name.
    void dosyayaYazdirma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        QSettings(f.ayarDosyasi(), QSettings::IniFormat).remove(QStringLiteral("Yazdirma/PdfKlasoru"));
        f.duzen(QStringLiteral("KALEMSAYISI=3"));
        const QString dosya = f.klasor.filePath(QStringLiteral("Çıktı.pdf"));
        f.yazici.setOutputFileName(dosya);
        int gonderilen = 0;
        f.yazdir(f.fatura({10, 20, 30, 40, 50}), true, &gonderilen);
        QCOMPARE(gonderilen, 2);
        const auto metni = [](const QString& pdf) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()).simplified() : QString();
        };
        const QString ilk = metni(dosya), ikinci = metni(f.klasor.filePath(s("Çıktı-2.pdf")));
        QVERIFY2(ilk.contains(QStringLiteral("30,00")) && !ilk.contains(QStringLiteral("40,00")), qPrintable(ilk));
        QVERIFY2(ikinci.contains(QStringLiteral("40,00")) && ikinci.contains(QStringLiteral("Nakli")), qPrintable(ikinci));
        QCOMPARE(f.yazici.outputFileName(), dosya);
    }

    // A bulk print to the file the printer dialog named: every document starts at page 1 again,
    // and each one's first page went over the same file, so only the last invoice was kept while
    // every one counted as printed. A later document's pages go to the next free names beside it.
    void topluDosyayaYazdirma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        QSettings(f.ayarDosyasi(), QSettings::IniFormat).remove(QStringLiteral("Yazdirma/PdfKlasoru"));
        f.duzen(QStringLiteral("KALEMSAYISI=3"));
        const QString dosya = f.klasor.filePath(QStringLiteral("Toplu.pdf"));
        f.yazici.setOutputFileName(dosya);
        int ilkGiden = 0, ikinciGiden = 0;
        f.yazdir(f.fatura({10, 20, 30, 40, 50}), true, &ilkGiden);
        f.yazdir(f.fatura({61.25}), true, &ikinciGiden);
        QCOMPARE(ilkGiden, 2);
        QCOMPARE(ikinciGiden, 1);
        const auto metni = [&f](const QString& ad) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {f.klasor.filePath(ad), QStringLiteral("-")});
            return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()).simplified() : QString();
        };
        const QString ilk = metni(QStringLiteral("Toplu.pdf")), ikinci = metni(QStringLiteral("Toplu-2.pdf")),
                      son = metni(QStringLiteral("Toplu-3.pdf"));
        QVERIFY2(ilk.contains(QStringLiteral("30,00")) && !ilk.contains(QStringLiteral("61,25")), qPrintable(ilk));
        QVERIFY2(ikinci.contains(QStringLiteral("40,00")), qPrintable(ikinci));
        QVERIFY2(son.contains(QStringLiteral("61,25")), qPrintable(son));
        QCOMPARE(f.yazici.outputFileName(), dosya);
    }

    // Printing writes one PDF a page at 215 mm by PAGEHEIGHT; pdftoppm at 96 dpi shows a
    // label set at X 96, Y 192 one inch right and two down; the font follows FONTSIZE.
    void pdfSayfalari()
    {
        const struct { int kod, punto; } puntolar[] = {{0, 7}, {1, 8}, {5, 12}, {6, 8}, {-1, 8}};
        for (const auto& p : puntolar)
            QCOMPARE(KonumluSayfa::puntoBul(p.kod), p.punto);
        printing::GrafikSayfaAraclari araclar;
        for (const auto& [boy, beklenen] : {std::pair{148.0, 148.0}, {0.0, 275.0}, {-5.0, 275.0}}) {
            araclar.sayfaBoyuAyarla(boy);
            QCOMPARE(araclar.sayfaBoyuMm, beklenen);
        }
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        // The totals moved up onto the shorter paper (559 units), which a print refuses to lose.
        f.duzen(QStringLiteral("KALEMSAYISI=3, PAGEHEIGHT=148, FONTSIZE=5, X8=96, Y8=192,"
                               " Y22=480, Y37=480, Y39=500, Y50=520, Y80=535"));
        int gonderilen = 0;
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura({10, 20, 30, 40, 50}), true, &gonderilen);
        QCOMPARE(gonderilen, 2);
        QCOMPARE(sayfalar[0].punto(), 12);
        const QDir pdf(f.pdfKlasoru());
        QCOMPARE(pdf.entryList({"*.pdf"}, QDir::Files, QDir::Name), (QStringList{"Evrak-1.pdf", "Evrak-2.pdf"}));
        const QString png = cikti() + QStringLiteral("/grafik_evrak_sayfa");
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf.filePath("Evrak-1.pdf"), png});
        QVERIFY2(p.waitForFinished(30000) && p.exitCode() == 0, "pdftoppm (poppler-utils) must be installed");
        const QImage resim(png + QStringLiteral(".png"));
        QVERIFY2(qAbs(resim.width() - 215 / 25.4 * 96) < 1, qPrintable(QString::number(resim.width())));
        QVERIFY2(qAbs(resim.height() - 148 / 25.4 * 96) < 1, qPrintable(QString::number(resim.height())));
        // The first dark pixel of the "A-1" label, searched near its place.
        QRect koyu;
        for (int y = 180; y < 230; ++y)
            for (int x = 80; x < 160; ++x)
                if (qGray(resim.pixel(x, y)) < 128)
                    koyu |= QRect(x, y, 1, 1);
        QVERIFY2(koyu.left() >= 96 && koyu.left() <= 100, qPrintable(QString::number(koyu.left())));
        QVERIFY2(koyu.top() >= 192 && koyu.top() <= 200, qPrintable(QString::number(koyu.top())));
        QVERIFY2(koyu.height() >= 8 && koyu.height() <= 14, qPrintable(QString::number(koyu.height()))); // 12 pt capitals
    }

    // The preview: one "onizleme" per page, in page order, nothing counted as sent.
    void onizleme()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("KALEMSAYISI=2"));
        int gonderilen = -1;
        QCOMPARE(f.yazdir(f.fatura({1, 2, 3}), false, &gonderilen).size(), 2);
        QCOMPARE(gonderilen, 0);
        QStringList onizlemeler;
        for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
            if (d.kind == QLatin1String("onizleme"))
                onizlemeler << d.text;
        QCOMPARE(onizlemeler, (QStringList{"1", "2"}));
        QVERIFY(!QDir(f.pdfKlasoru()).exists());
    }

    // A failing query ends the print with the database's message and sends nothing.
    void veritabaniHatasi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        Sayfa::veritabaniHatasiniSina(f, "A71");
    }

    // Through the print dialog: a job handed to the Windows form's page writes its PDF and
    // marks the invoice; a print that sent no page marks nothing.
    void diyalogdanYazdirma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.filePath(QStringLiteral("pdf")));
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        const struct { int kalemSayisi; int isaret; int pdf; } durumlar[] = {{2, 1, 1}, {0, 0, 0}};
        for (const auto& d : durumlar) {
            b.db().exec(QStringLiteral("UPDATE faturatanim SET KALEMSAYISI=?"), {d.kalemSayisi});
            b.duzenleriAc();
            QDir(klasor.filePath(QStringLiteral("pdf"))).removeRecursively();
            const qint64 irsaliye = b.fatura(9);
            ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 2}}, {}, false});
            b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
            QCOMPARE(b.yazdirildi(irsaliye), d.isaret);
            QCOMPARE(QDir(klasor.filePath(QStringLiteral("pdf"))).entryList({"*.pdf"}, QDir::Files).size(), d.pdf);
        }
    }

    // A queue that refuses the job (here one that does not exist, as no CUPS server runs): the
    // print stops with the queue's answer naming it, and the invoice is not marked printed, on
    // the Windows printer (libcups) and on the text printer (lp) alike.
    void kuyrukReddederse_data()
    {
        QTest::addColumn<bool>("metinYazici");
        QTest::addColumn<int>("duzen");
        QTest::newRow("Windows printer queue") << false << 2;
        QTest::newRow("text printer queue") << true << 1;
    }
    void kuyrukReddederse()
    {
        QFETCH(bool, metinYazici);
        QFETCH(int, duzen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/Yazici"), QStringLiteral("YOK_BOYLE_KUYRUK"));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, KALEMSAYISI=2, Y12=2"));
        b.duzenleriAc();
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        const qint64 irsaliye = b.fatura(9);
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", duzen}}, {}, false});
        // No print server where the queue is looked for (nothing listens on port 1), whether or
        // not the machine runs one.
        {
            const testsupport::PrintServerScope sunucu(false);
            b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        }
        QCOMPARE(b.yazdirildi(irsaliye), 0);
        const QStringList hatalar = baski::hataMesajlari();
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar.first().contains(QLatin1String("YOK_BOYLE_KUYRUK")), qPrintable(hatalar.first()));
        if (!metinYazici)
            QVERIFY2(hatalar.first().contains(s("Yazıcı kuyruğu işi almadı")), qPrintable(hatalar.first()));
        // lp, finding no server, knows no queue at all: the message names the missing server.
        QVERIFY2(hatalar.first().contains(s("Yazdırma servisine (CUPS) ulaşılamıyor")), qPrintable(hatalar.first()));
    }

    // The copies the clerk set in "Yazıcı Seç" of the print dialog go with the Windows page's job
    // (the queue here a stand-in print server that keeps what the job asked for); one copy is
    // the queue's default and is not sent.
    void kopyaSayisi_data()
    {
        QTest::addColumn<int>("kopya");
        QTest::addColumn<int>("giden"); // the job's "copies"; -1: none sent
        QTest::newRow("bir kopya") << 1 << -1;
        QTest::newRow("üç kopya") << 3 << 3;
    }
    void kopyaSayisi()
    {
        QFETCH(int, kopya);
        QFETCH(int, giden);
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/Yazici"), QStringLiteral("Lazer"));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, KALEMSAYISI=2, Y12=2"));
        b.duzenleriAc();
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        b.dos().yazici().setCopyCount(kopya); // as the printer dialog leaves it
        const qint64 irsaliye = b.fatura(9);
        const testsupport::IppQueueScope kuyruk;
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 2}}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        const QStringList hatalar = baski::hataMesajlari();
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(u'\n')));
        QCOMPARE(kuyruk.integer("copies"), giden);
        QCOMPARE(b.yazdirildi(irsaliye), 1);
    }

    // Digits beyond the paper's edge (215 mm, 813 units) or clipped by a column narrower than
    // the amount stop the print with a message naming the text and write no file; a name
    // running off the paper or cut by its column prints as placed. The preview warns the same
    // and shows the page.
    void kagittanTasanSayilar_data()
    {
        QTest::addColumn<QString>("atama");
        QTest::addColumn<QString>("tasan"); // empty: the page goes out
        QTest::newRow("sığıyor") << QStringLiteral("X37=620") << QString();
        QTest::newRow("toplam sağ kenarda") << QStringLiteral("X37=770") << s("1.234,50");
        QTest::newRow("tutar sütunu kağıt dışında") << QStringLiteral("X21=790") << s("1.234,50");
        QTest::newRow("tutar sütunu dar") << QStringLiteral("Y21=30") << s("1.234,50");
        QTest::newRow("ünvan sağ kenarda") << QStringLiteral("X1=790") << QString();
        QTest::newRow("isim sütunu dar") << QStringLiteral("Y14=20") << QString();
        // The amount in words past the paper's edge would name another amount, digits or not.
        QTest::newRow("yazıyla sığıyor") << QStringLiteral("A40=1, X40=20") << QString();
        QTest::newRow("yazıyla sağ kenarda") << QStringLiteral("A40=1, X40=700") << s("BinİkiYüzOtuzDört TL Elli Kr");
    }
    void kagittanTasanSayilar()
    {
        QFETCH(QString, atama);
        QFETCH(QString, tasan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const auto [gonderilen, hatalar] = baski::tekSatirBaskisi(f, atama);
        QCOMPARE(gonderilen, tasan.isEmpty() ? 1 : 0);
        QCOMPARE(QDir(f.pdfKlasoru()).entryList({"*.pdf"}, QDir::Files).size(), gonderilen);
        QCOMPARE(hatalar.size(), tasan.isEmpty() ? 0 : 1);
        if (!tasan.isEmpty())
            QVERIFY2(hatalar.first().contains(s("Rapor düzeninde \"") + tasan
                                              + s("\" sütun genişliğine ya da kağıdın genişliğine (215 mm) sığmıyor")),
                     qPrintable(hatalar.first()));
        baski::onizlemeDeUyarir(f, atama, hatalar);
    }

    // A total placed below the paper's bottom edge (275 mm, 1039 units) would print nowhere, or
    // its lower half: the print stops with a message naming it and writes no file; a name
    // placed there prints as placed. The preview warns the same and shows the page.
    void kagidinAltindakiSayilar_data()
    {
        QTest::addColumn<QString>("atama");
        QTest::addColumn<QString>("tasan"); // empty: the page goes out
        QTest::newRow("sığıyor") << QStringLiteral("Y37=1000") << QString();
        QTest::newRow("alt kenarda") << QStringLiteral("Y37=1035") << s("1.234,50");
        QTest::newRow("kağıdın dışında") << QStringLiteral("Y37=1200") << s("1.234,50");
        QTest::newRow("ünvan kağıdın dışında") << QStringLiteral("Y1=1200") << QString();
    }
    void kagidinAltindakiSayilar()
    {
        QFETCH(QString, atama);
        QFETCH(QString, tasan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const auto [gonderilen, hatalar] = baski::tekSatirBaskisi(f, atama);
        QCOMPARE(gonderilen, tasan.isEmpty() ? 1 : 0);
        QCOMPARE(QDir(f.pdfKlasoru()).entryList({"*.pdf"}, QDir::Files).size(), gonderilen);
        QCOMPARE(hatalar.size(), tasan.isEmpty() ? 0 : 1);
        if (!tasan.isEmpty())
            QVERIFY2(hatalar.first().startsWith(s("Rapor düzeninde \"") + tasan
                                                + s("\" kağıdın boyuna (275 mm) sığmıyor, yazdırılmazdı.")),
                     qPrintable(hatalar.first()));
        baski::onizlemeDeUyarir(f, atama, hatalar);
    }

    // Rows the page plan fills down to the paper's bottom edge print there in the largest font
    // too (12 pt, whose line is taller than a row's 17 units): their digits stand above the
    // edge. The bottom check counted the font's whole height below the digits and refused
    // every print whose full page ended at the edge ("... kağıdın boyuna (192.35 mm) sığmıyor").
    void satirlarKagidinAltKenarina()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        // 727 units: the header band (330) and 20 rows of 20, the last from 710 to the edge; the
        // totals moved up onto the shorter paper.
        f.duzen(QStringLiteral("KALEMSAYISI=0, PAGEHEIGHT=192.35, FONTSIZE=5, Y22=200, Y37=216, Y39=232, Y50=248, Y80=264"));
        QList<double> fiyatlar;
        for (int i = 0; i < 30; ++i)
            fiyatlar << 100 + i;
        const qint64 id = f.fatura(fiyatlar);
        ui::DialogSeam::instance().clear();
        int gonderilen = 0;
        const QList<KonumluSayfa> sayfalar = f.yazdir(id, true, &gonderilen);
        const QStringList hatalar = baski::hataMesajlari();
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(u'\n')));
        QCOMPARE(gonderilen, 2);
        QCOMPARE(QDir(f.pdfKlasoru()).entryList({"*.pdf"}, QDir::Files).size(), 2);
        QCOMPARE(sayfalar[0].birimBoyutu().height(), 727);
        int enAlt = 0;
        for (const printing::YerlesikMetin& m : sayfalar[0].metinler())
            enAlt = std::max(enAlt, m.alan.y());
        QCOMPARE(enAlt, 710); // the first page's last row, its 17 units ending at the edge
    }

    // A document without lines on a layout of one line a page, or of all lines on one page,
    // makes no page: the print and the preview say so once and mark nothing, on both printer
    // kinds; with two lines a page it still prints its header and totals page.
    void kalemsizEvrak_data()
    {
        QTest::addColumn<int>("duzen");
        QTest::addColumn<int>("kalemSayisi");
        QTest::addColumn<int>("dugme");
        QTest::newRow("metin, K 0") << 1 << 0 << int(printing::kYazdir);
        QTest::newRow("metin, K 1, önizleme") << 1 << 1 << int(printing::kOnizleme);
        QTest::newRow("Windows, K 0") << 2 << 0 << int(printing::kYazdir);
        QTest::newRow("Windows, K 1, önizleme") << 2 << 1 << int(printing::kOnizleme);
        QTest::newRow("metin, K 2") << 1 << 2 << int(printing::kYazdir);
        QTest::newRow("Windows, K 2") << 2 << 2 << int(printing::kYazdir);
    }
    void kalemsizEvrak()
    {
        QFETCH(int, duzen);
        QFETCH(int, kalemSayisi);
        QFETCH(int, dugme);
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        {
            QSettings ayar(ini, QSettings::IniFormat);
            ayar.setValue(QStringLiteral("Yazdirma/MetinKlasoru"), klasor.filePath(QStringLiteral("is")));
            ayar.setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.filePath(QStringLiteral("pdf")));
        }
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, Y12=2, KALEMSAYISI=?"), {kalemSayisi});
        b.duzenleriAc();
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        const qint64 irsaliye = b.fatura(9); // no lines
        ui::DialogSeam::instance().queue(ui::DialogAnswer{dugme, QVariantMap{{"ComboBox1", duzen}}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        const QStringList hatalar = baski::hataMesajlari();
        const bool sayfaVar = kalemSayisi >= 2;
        QCOMPARE(hatalar, sayfaVar ? QStringList() : QStringList{s("Evrakta yazdırılacak kalem yok, hiçbir sayfa çıkmadı; evrak yazdırılmış sayılmadı.")});
        QCOMPARE(b.yazdirildi(irsaliye), sayfaVar ? 1 : 0);
        const QString cikti = klasor.filePath(duzen == 1 ? QStringLiteral("is") : QStringLiteral("pdf"));
        QCOMPARE(QDir(cikti).entryList(QDir::Files).size(), sayfaVar ? 1 : 0);
    }

    // "Önizleme" and then the preview window's print button: the page goes out as a print's
    // page (its PDF written) and the invoice counts as printed; a preview closed without
    // printing marks nothing, and a layout whose print is refused (a total's digits past the
    // paper's edge) is refused from the preview as well.
    void onizlemedenYazdirma_data()
    {
        QTest::addColumn<bool>("yazdirDugmesi"); // the preview's print button pressed
        QTest::addColumn<QString>("atama");
        QTest::addColumn<int>("pdf");
        QTest::addColumn<int>("hata");
        QTest::newRow("önizleme kapandı") << false << QString() << 0 << 0;
        QTest::newRow("önizlemeden yazdırıldı") << true << QString() << 1 << 0;
        QTest::newRow("kesik toplam") << true << QStringLiteral(", A37=1, X37=790") << 0 << 2; // warned, then refused
    }
    void onizlemedenYazdirma()
    {
        QFETCH(bool, yazdirDugmesi);
        QFETCH(QString, atama);
        QFETCH(int, pdf);
        QFETCH(int, hata);
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.filePath(QStringLiteral("pdf")));
        b.db().exec(QStringLiteral("UPDATE faturatanim SET KALEMSAYISI=2") + atama);
        b.duzenleriAc();
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        const qint64 irsaliye = b.fatura(9);
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kOnizleme, QVariantMap{{"ComboBox1", 2}}, {}, false});
        if (hata)
            ui::DialogSeam::instance().queue(ui::DialogAnswer{}); // the preview's warning, told before it shows
        ui::DialogSeam::instance().queue(
            ui::DialogAnswer{yazdirDugmesi ? int(QDialog::Accepted) : int(QDialog::Rejected), {}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(irsaliye);
        QCOMPARE(baski::onizlenenSayfalar(), 1);
        QCOMPARE(baski::hataMesajlari().size(), hata);
        QCOMPARE(QDir(klasor.filePath(QStringLiteral("pdf"))).entryList({"*.pdf"}, QDir::Files).size(), pdf);
        QCOMPARE(b.yazdirildi(irsaliye), pdf);
    }

    // A document another user deleted after it was listed: the bulk print ("Seçili Evrakları
    // Yazdır") and the dialog's print say so and send no page, on the text layout (a waybill's
    // default) and the Windows one (a sales invoice's), where a blank pre-printed form went out
    // with header and totals empty; the documents still there print.
    void silinmisEvrak()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        baski::Baski b(tdb->connectionText());
        QTemporaryDir klasor;
        const QString ini = klasor.filePath(QStringLiteral("VELTEntegre.ini"));
        {
            QSettings ayar(ini, QSettings::IniFormat);
            ayar.setValue(QStringLiteral("Yazdirma/MetinKlasoru"), klasor.filePath(QStringLiteral("is")));
            ayar.setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.filePath(QStringLiteral("pdf")));
        }
        b.db().exec(QStringLiteral("UPDATE faturatanim SET PAGEHEIGHT=12, Y12=2, KALEMSAYISI=2"));
        b.duzenleriAc();
        b.sayfaCiktilari<printing::MetinSayfaCiktilari>(b.dos(), ini);
        b.sayfaCiktilari<printing::GrafikSayfaCiktilari>(b.win(), ini);
        const qint64 irsaliye = b.fatura(9), fatura = b.fatura(1), kalan = b.fatura(9);
        QVERIFY(b.db().exec(QStringLiteral("DELETE FROM fatura WHERE ID IN (?, ?)"), {irsaliye, fatura}));
        const auto isler = [&](const char* alt) { return QDir(klasor.filePath(QLatin1String(alt))).entryList(QDir::Files).size(); };
        for (qint64 id : {irsaliye, fatura, kalan})
            b.t().faturayazdirdos.evrakYazdirDogrudan(id);
        ui::DialogSeam::instance().queue(ui::DialogAnswer{printing::kYazdir, QVariantMap{{"ComboBox1", 2}}, {}, false});
        b.t().faturayazdirdos.evrakYazdirSecimli(fatura);
        const QString yok = s("Yazdırılacak evrak bulunamadı (başka bir kullanıcı silmiş olabilir), hiçbir şey yazdırılmadı; "
                              "evrak yazdırılmış sayılmadı.");
        QCOMPARE(baski::hataMesajlari(), (QStringList{yok, yok, yok}));
        QCOMPARE(isler("is"), 1); // the waybill still there
        QCOMPARE(isler("pdf"), 0);
        QCOMPARE(b.yazdirildi(kalan), 1);
        QCOMPARE(b.yazdirilanSayisi(), 1);
    }

    // The real preview window's print button closes it accepted (the page then goes out as a
    // print's page), without printing through Qt's own engine: the printer gets no file.
    void onizlemeYazdirDugmesi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura({10}), true);
        const QString dosya = f.klasor.filePath(QStringLiteral("qt.pdf"));
        f.yazici.setOutputFileName(dosya);
        auto d = printing::SayfaCikisi::onizlemePenceresi(f.yazici, sayfalar[0], nullptr);
        QAction* yazdir = nullptr;
        for (QAction* a : d->findChildren<QAction*>())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                yazdir = a;
        QVERIFY(yazdir);
        QTimer::singleShot(0, yazdir, &QAction::trigger);
        // Should Qt's own print dialog open instead, it is closed so that the test fails, not hangs.
        QTimer::singleShot(5000, d.get(), [&d] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != d.get())
                m->close();
            d->reject();
        });
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(dosya));
    }

    // One page in the preview window, offscreen.
    void ekranGoruntusu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayfa f(tdb->connectionText());
        f.duzen(QStringLiteral("A2=1, A13=1, X13=280, Y13=60"));
        const QList<KonumluSayfa> sayfalar = f.yazdir(f.fatura({10, 12.5, 1.235}, {"ADET", "KOLI", "ADET"}), true);
        auto d = printing::SayfaCikisi::onizlemePenceresi(f.yazici, sayfalar[0], nullptr);
        d->resize(900, 1000);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QTest::qWait(200);
        QVERIFY(d->grab().save(cikti() + QStringLiteral("/grafik_evrak_onizleme.png")));
    }
};

QTEST_MAIN(TestGrafikEvrakSayfasi)
#include "test_grafik_evrak_sayfasi.moc"
