// The slip window offscreen on the run's engine: a new cheque deposit built and saved with its
// messages, captions and journal refresh; the rights levels; a stored note endorsement reopened,
// marked, closed with the question and cancelled; the print with a marked line, as a PDF and a
// picture; and the opener's entry. Screenshots of a new cheque deposit and a stored endorsement.
#include "finance/bordro_baskisi.h"
#include "finance/bordrofrm.h"
#include "finance/cheque_slip.h"
#include "finance/journal_refresh.h"

#include "sayfa_baskisi.h"

#include "finans_test_yardim.h"
#include "form_openers.h"
#include "pencere_testi.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/text_recorder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

using finance::ChequeSlip;
using finance::Tbordrofrm;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QDate kGun(2026, 12, 17);

struct Firma : finanstest::PencereBaglami {
    db::Connection& db;
    qint64 cari1 = 0, cari2 = 0, p1 = 0, p2 = 0;
    int yenilenme = 0;
    Firma(db::Connection& baglanti, const QString& metin) : PencereBaglami(metin), db(baglanti)
    {
        c.login->values.insert("FIRMA", s("ÇAY EVİ GIDA LTD."));
        cari1 = db.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"120.001", s("ÇAYCI AHMET")});
        cari2 = db.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"320.001", s("TOPTANCI İSMAİL")});
        p1 = db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"});
        p2 = db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "BANKAHESAPID"}, {"P2", s("TAHSİL BANKASI"), cari2});
        finance::kasaYenileKaydet([this] { ++yenilenme; });
        DialogSeam::instance().clear();
    }
    ~Firma() { finance::kasaYenileKaydet({}); }
    qint64 kart(bool senet, const QString& no, double tutar, int gun)
    {
        const QDateTime vade(kGun.addDays(gun), QTime(0, 0));
        if (senet)
            return db.insert("senettanim", {"SENETNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI"},
                             {no, "M1", cari1, p1, tutar, vade, 0});
        return db.insert("cektanim", {"CEKNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI", "BANKAISIM",
                                      "BANKASUBE", "HESAPNO"},
                         {no, "M1", cari1, p1, tutar, vade, 0, s("ZİRAAT BANKASI"), s("KADIKÖY"), "1234-5"});
    }
    qint64 bacaklar() { return db.scalar("SELECT COUNT(*) FROM carihareket").toLongLong(); }
};

using finanstest::mesajlar;

void evet() { DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay")); }
void hayir() { DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }

QString ozetDegeri(const Tbordrofrm& f, int satir) { return f.ozet()->item(satir, 2)->text(); }

// A cell as the grid shows it.
QString hucre(const Tbordrofrm& f, int satir, const char* alan)
{
    grid::GridModel* m = f.satirlar()->gridModel();
    return m->data(m->index(m->viewRow(satir), m->modelColumnOf(m->defColumnOfField(QLatin1String(alan)))), Qt::DisplayRole)
        .toString();
}

QColor satirRengi(const Tbordrofrm& f, int satir)
{
    grid::GridModel* m = f.satirlar()->gridModel();
    return m->data(m->index(m->viewRow(satir), m->modelColumnOf(2)), Qt::BackgroundRole).value<QColor>();
}

} // namespace

class TestBordrofrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // A new cheque deposit: the kind's panels and caption, adding singly and by the multiple
    // choice with its counts, the summary, the checks, a card moved meanwhile removed on "Evet",
    // and the save with its message, the stored caption, the green rows and the journal refresh.
    void newChequeDeposit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 a = firma.kart(false, "A-100", 100, 10), b = firma.kart(false, "B-200", 300, 20),
                     c = firma.kart(false, "123", 200, 30);
        Tbordrofrm f;
        f.yeniBordroAc(1, kGun);
        QCOMPARE(f.windowTitle(), s("Yeni Çek Tevdi Bordrosu"));
        QCOMPARE(f.baslik()->text(), s("Çek Tevdi Bordrosu"));
        QVERIFY(f.portfoyPaneli()->isVisible() && !f.cariPaneli()->isVisible() && !f.iptalButonu()->isVisible());
        QCOMPARE(f.alan("no")->text(), QStringLiteral("1"));
        QCOMPARE(f.alan("tarih")->text(), QStringLiteral("17.12.2026"));

        f.kaydetClick();
        f.seciliEvrakEkle();
        QCOMPARE(mesajlar(), (QStringList{s("Portföy Hesabı seçili değil"), s("Evrak Seçili Değil")}));
        f.hedefSecildi(firma.p2);
        QCOMPARE(f.alan("portfoyisim")->text(), s("TAHSİL BANKASI"));
        f.kaydetClick();
        f.evrakSecildi(a);
        QCOMPARE(f.alan("evrakno")->text(), QStringLiteral("A-100"));
        f.seciliEvrakEkle();
        QVERIFY(f.degisiklikVar());
        QVERIFY(f.alan("evrakno")->text().isEmpty());
        f.evrakSecildi(a);
        f.seciliEvrakEkle();
        f.cokluEvrakEkle(QStringLiteral("%1|%2|%3|").arg(b).arg(a).arg(c));
        f.cokluEvrakEkle(QStringLiteral("%1|%2|").arg(a).arg(b));
        QCOMPARE(mesajlar(), (QStringList{s("Bordroda hiç hareket yok. Bu şekilde kaydedilemez"), s("Seçili evrak bordroya işlenmiş"),
                                          s("2 Evrak Bordroya Eklendi"), s("Hiçbir Evrak Bordroya Eklenmedi")}));
        QCOMPARE(f.satirlar()->gridModel()->sourceRowCount(), 3);
        QCOMPARE(f.satirlar()->gridModel()->text(1, "CEKNO"), QStringLiteral("B-200"));
        QCOMPARE(hucre(f, 1, "TUTAR"), QStringLiteral("300,00"));
        QCOMPARE((QStringList{ozetDegeri(f, 0), ozetDegeri(f, 1), ozetDegeri(f, 2), ozetDegeri(f, 3)}),
                 (QStringList{"3", "20", "21", "600,00"}));
        QCOMPARE(f.ozet()->item(0, 1)->text(), s("Çek Sayısı"));
        QVERIFY(!satirRengi(f, 0).isValid());
        QCOMPARE(f.menuMetni(), s("Çeki Bordrodan Sil"));
        QVERIFY(pencere::ekranGoruntusu(f, "bordrofrm_cek_tevdi_yeni"));

        firma.db.exec("UPDATE cektanim SET DURUM='M3' WHERE ID=?", {c});
        hayir();
        f.kaydetClick();
        QCOMPARE(f.satirlar()->gridModel()->sourceRowCount(), 3);
        evet();
        f.kaydetClick();
        const QString soru = s("Bordrodaki 123 numaralı müşteri evrağı değiştirilmiş ya da işlem görmüş, bordroya işlenemiyor. "
                               "Şimdi bordrodan silinsin mi?");
        QCOMPARE(mesajlar(), (QStringList{soru, soru}));
        QCOMPARE(f.satirlar()->gridModel()->sourceRowCount(), 2);
        QCOMPARE(firma.bacaklar(), 0);

        f.kaydetClick();
        QCOMPARE(mesajlar(), QStringList{"Bordro Kaydedildi"});
        QCOMPARE(firma.bacaklar(), 4);
        // Every leg carries the logged-in user and the server time.
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE KKULLANICI=? AND KTARIHSAAT IS NOT NULL",
                                 {s("AYŞE")}).toInt(),
                 4);
        QCOMPARE(firma.yenilenme, 1);
        QVERIFY(!f.degisiklikVar());
        QCOMPARE(f.windowTitle(), s("[TAHSİL BANKASI] Çek Tevdi Bordrosu"));
        QVERIFY(f.iptalButonu()->isVisible());
        QCOMPARE(satirRengi(f, 0), QColor(0xc0, 0xdc, 0xc0));
        QCOMPARE(firma.db.scalar("SELECT DURUM FROM cektanim WHERE ID=?", {b}).toString(), QStringLiteral("M2"));
    }

    // Below level 3 a new slip, below 4 a change and below 5 a cancel are refused, storing and
    // undoing nothing.
    void rights()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tbordrofrm f;
        f.yeniBordroAc(2, kGun);
        f.hedefSecildi(firma.cari2);
        f.cokluEvrakEkle(QStringLiteral("%1|").arg(firma.kart(false, "C1", 50, 5)));
        mesajlar();
        firma.c.levels('2');
        f.kaydetClick();
        firma.c.levels('3');
        f.kaydetClick();
        QCOMPARE(firma.bacaklar(), 2);
        f.kaydetClick();
        firma.c.levels('4');
        f.silbutonClick();
        QCOMPARE(mesajlar(), (QStringList{s("Yeni Cari Hareket Kaydetme Yetkiniz Yok"), s("Bordro Kaydedildi"),
                                          s("Cari Hareketleri Değiştirme Yetkiniz Yok"), s("Cari Hareketleri Silme Yetkiniz Yok")}));
        QCOMPARE(firma.bacaklar(), 2);
        QVERIFY(f.isVisible());
    }

    // A stored note endorsement: reopened with its account and lines, one line marked through the
    // pop-up item with its texts, the close question kept, then the cancel undoing every line
    // and closing the window.
    void storedNoteEndorsement()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 a = firma.kart(true, "S-1", 1250.5, 15), b = firma.kart(true, "S-2", 800, 45);
        {
            ChequeSlip slip(firma.db, 4, s("AYŞE"));
            slip.yeniBordro(kGun.addDays(-3));
            slip.setHedef(firma.cari2);
            slip.evraklariEkle({a, b});
            QVERIFY(slip.kaydet(12) == ChequeSlip::Sonuc::Tamam);
        }
        QPointer<Tbordrofrm> f = new Tbordrofrm;
        f->yeniBordroAc(4, kGun);
        QVERIFY(f->cariPaneli()->isVisible() && !f->portfoyPaneli()->isVisible());
        f->eskiBordroYukle(12);
        QCOMPARE(f->windowTitle(), s("Senet Ciro Bordrosu"));
        QCOMPARE(f->alan("carikod")->text(), QStringLiteral("320.001"));
        QCOMPARE(f->alan("cariunvan")->text(), s("TOPTANCI İSMAİL"));
        QCOMPARE(f->alan("no")->text(), QStringLiteral("12"));
        QCOMPARE(f->alan("tarih")->text(), QStringLiteral("14.12.2026"));
        QCOMPARE(f->satirlar()->gridModel()->text(0, "CHKOD"), QStringLiteral("120.001"));
        QCOMPARE(hucre(*f, 0, "TUTAR"), QStringLiteral("1.250,50"));
        QCOMPARE(hucre(*f, 0, "VADETARIH"), QStringLiteral("01.01.2027"));
        QVERIFY(f->iptalButonu()->isVisible());
        QCOMPARE(f->menuMetni(), QStringLiteral("Senedi Bordrodan Sil"));
        f->satirlar()->setCurrentSourceRow(1);
        evet();
        f->menusilClick();
        QCOMPARE(mesajlar(), (QStringList{s("S-2 numaralı evrak bordrodan silinecek. Emin misiniz?"),
                                          s("S-2 numaralı evrak bordroda iptal olarak işaretlendi. Bordro kaydedildiği zaman silinecek.")}));
        QCOMPARE(f->menuMetni(), QStringLiteral("Senedi Bordroya Ekle"));
        QCOMPARE(satirRengi(*f, 1), QColor(Qt::lightGray));
        QCOMPARE(ozetDegeri(*f, 0), QStringLiteral("1"));
        QVERIFY(pencere::ekranGoruntusu(*f, "bordrofrm_senet_ciro_kayitli"));
        f->menusilClick(); // back without a question
        QCOMPARE(f->menuMetni(), QStringLiteral("Senedi Bordrodan Sil"));
        QVERIFY(mesajlar().isEmpty());

        hayir();
        f->close();
        QVERIFY(f && f->isVisible());
        hayir();
        f->silbutonClick();
        QCOMPARE(firma.bacaklar(), 4);
        evet();
        f->silbutonClick();
        QCOMPARE(mesajlar(), (QStringList{s("Üzerinde çalıştığınız bordro iptal edilecek. Devam edilsin mi?"),
                                          s("Bordro ile birlikte bordrodaki tüm evrak hareketleri iptal edilecek. Emin misiniz?"),
                                          s("Bordro ile birlikte bordrodaki tüm evrak hareketleri iptal edilecek. Emin misiniz?"),
                                          s("Bordro İptal Edildi")}));
        QCOMPARE(firma.bacaklar(), 0);
        QCOMPARE(firma.yenilenme, 1);
        QTRY_VERIFY(f.isNull());
        QCOMPARE(firma.db.scalar("SELECT DURUM FROM senettanim WHERE ID=?", {b}).toString(), QStringLiteral("M1"));
    }

    // The print leaves out the marked line: the preview's count, the closing text with the sum,
    // a PDF file and a picture of the page to look at.
    void print()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tbordrofrm f;
        f.yeniBordroAc(1, kGun);
        f.hedefSecildi(firma.p2);
        f.cokluEvrakEkle(QStringLiteral("%1|%2|").arg(firma.kart(false, "C-1", 1500, 10)).arg(firma.kart(false, "C-2", 250.75, 40)));
        f.kaydetClick();
        f.satirlar()->setCurrentSourceRow(0);
        evet();
        f.menusilClick();
        mesajlar();
        f.butonyazdirClick();
        const ui::ShownDialog onizleme = DialogSeam::instance().last();
        QCOMPARE(onizleme.kind, QStringLiteral("onizleme"));
        QCOMPARE(onizleme.text, s("1 satır, 1 sayfa"));
        const finance::BordroBaskisi b = f.baski();
        QCOMPARE(b.satirlar, (QList<QStringList>{{"C-2", s("ZİRAAT BANKASI"), s("KADIKÖY"), "1234-5", "26.01.2027", "250,75"}}));
        QCOMPARE(finance::bordroKapanisi(b),
                 (QStringList{s("Yukarıda muhteviyatı yazılı 1 adet çek müessesenize ciro edilmiş olup karşılığında"),
                              s("hesabımıza 250,75 TL ALACAK kaydedilmesi rica olunur"), s("Saygılarımızla,")}));
        QCOMPARE(b.hedef, s("TAHSİL BANKASI"));
        QCOMPARE(b.firma, s("ÇAY EVİ GIDA LTD."));
        QCOMPARE(b.no, 1);

        // Every line marked: the question, then no leg keeps the number.
        f.satirlar()->setCurrentSourceRow(1);
        evet();
        f.menusilClick();
        mesajlar();
        hayir();
        f.kaydetClick();
        QCOMPARE(firma.bacaklar(), 4);
        evet();
        f.kaydetClick();
        const QString tumu = s("Bordrodaki tüm evraklar hareketleri silinecek olarak işaretlenmiş. Devam ederseniz bordro da "
                               "silinecek. Devam edilsin mi?");
        QCOMPARE(mesajlar(), (QStringList{tumu, tumu, "Bordro Kaydedildi"}));
        QCOMPARE(firma.bacaklar(), 0);

        // The engine's own screenshot folder: the other engine's run writes a PDF of the same name.
        const QString resimler = testsupport::screenshotDir(QStringLiteral("client_screenshots"));
        const QString pdf = resimler + QStringLiteral("/bordro_baskisi.pdf"); // kept to look at
        QVERIFY(finance::bordroPdfYaz(b, pdf));
        QFile dosya(pdf);
        QVERIFY(dosya.open(QIODevice::ReadOnly) && dosya.read(5) == "%PDF-");
        QImage sayfa(794, 1123, QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        QPainter p(&sayfa);
        finance::bordroSayfasiCiz(p, b, 0);
        p.end();
        finance::BordroBaskisi uzun = b; // 40 rows a page: 85 lines take three
        for (const int n : {40, 41, 85}) {
            uzun.satirlar = QList<QStringList>(n, b.satirlar.first());
            QCOMPARE(finance::bordroSayfaSayisi(uzun), n == 40 ? 1 : n == 41 ? 2 : 3);
        }
        QVERIFY(sayfa.save(resimler + QStringLiteral("/bordro_baskisi.png")));
    }

    // A bank's long name and a big amount as the slip prints them, saved through the window
    // first: the name cut at its column ends with "…" and the amount prints whole inside its
    // column, so neither reads as another value.
    void printLongTexts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const QString banka = s("TÜRKİYE CUMHURİYETİ ZİRAAT BANKASI A.Ş.");
        const qint64 kart = firma.db.insert(
            "cektanim", {"CEKNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI", "BANKAISIM", "BANKASUBE", "HESAPNO"},
            {"C-9", "M1", firma.cari1, firma.p1, 12345678.9, QDateTime(kGun.addDays(30), QTime(0, 0)), 0, banka,
             s("İSTANBUL ŞİŞLİ MECİDİYEKÖY"), "1234-5"});
        Tbordrofrm f;
        f.yeniBordroAc(1, kGun);
        f.hedefSecildi(firma.p2);
        f.cokluEvrakEkle(QStringLiteral("%1|").arg(kart));
        f.kaydetClick();
        mesajlar();
        QCOMPARE(firma.db.scalar("SELECT BANKAISIM FROM cektanim WHERE ID=?", {kart}).toString(), banka);
        const QString unvan = s("ÇAĞLAYAN İNŞAAT TAAHHÜT GIDA SANAYİ VE DIŞ TİCARET LİMİTED ŞİRKETİ");
        firma.c.login->values.insert("FIRMA", unvan);
        const finance::BordroBaskisi b = f.baski();
        QCOMPARE(b.satirlar.value(0).value(1), banka);
        QCOMPARE(b.firma, unvan);
        TextRecorder kayit;
        QPainter p(&kayit);
        finance::bordroSayfasiCiz(p, b, 0);
        p.end();
        for (const QString& uzun : {banka, s("İSTANBUL ŞİŞLİ MECİDİYEKÖY"), unvan}) {
            QVERIFY2(!kayit.has(uzun), qPrintable(uzun));
            QVERIFY2(std::any_of(kayit.texts.begin(), kayit.texts.end(), [&](const TextRecorder::Text& t) {
                return t.text.endsWith(QChar(0x2026)) && uzun.startsWith(t.text.chopped(1));
            }), qPrintable(uzun));
        }
        const int tutar = kayit.find(QStringLiteral("12.345.678,90"));
        QVERIFY(tutar >= 0);
        QVERIFY(kayit.texts.at(tutar).at.x() >= core::kSayfaSag - 120);
        QVERIFY(kayit.has(s("hesabımıza 12.345.678,90 TL ALACAK kaydedilmesi rica olunur")));
    }

    // Esc in the date, the slip's first field, closes the window as F4 does (the other entry
    // windows and the cards leave by Esc in their first field); a changed slip asks first and
    // "no" keeps it with its line.
    void escInTheDateCloses_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<bool>("degisti");
        QTest::addColumn<bool>("kapanir");
        QTest::newRow("Esc in the date only walked") << int(Qt::Key_Escape) << false << true;
        QTest::newRow("F4") << int(Qt::Key_F4) << false << true;
        QTest::newRow("Esc on a changed slip, no") << int(Qt::Key_Escape) << true << false;
    }
    void escInTheDateCloses()
    {
        QFETCH(int, tus);
        QFETCH(bool, degisti);
        QFETCH(bool, kapanir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QPointer<Tbordrofrm> f = new Tbordrofrm;
        f->yeniBordroAc(2, kGun);
        QTRY_VERIFY(QApplication::focusWidget() == f->alan("tarih"));
        if (degisti) {
            f->hedefSecildi(firma.cari2);
            f->cokluEvrakEkle(QStringLiteral("%1|").arg(firma.kart(false, "K-9", 75, 3)));
            mesajlar();
            f->alan("tarih")->setFocus();
            hayir();
        }
        pencere::tus(Qt::Key(tus));
        QTRY_COMPARE(f.isNull() || !f->isVisible(), kapanir);
        if (!kapanir) {
            QCOMPARE(mesajlar(), QStringList{s("Üzerinde çalıştığınız bordro iptal edilecek. Devam edilsin mi?")});
            QCOMPARE(f->satirlar()->gridModel()->rowCount(), 1);
            delete f;
        }
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 0);
    }

    // The field keys walk the heading, the target and the document fields; the hints come and go;
    // F5 saves and Ctrl+P prints from any field; the account button needs an account.
    void keysAndHints()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        openertest::Recorder r;
        openertest::registerAll(firma.c.table(), r);
        Tbordrofrm f;
        f.yeniBordroAc(2, kGun);
        QTRY_VERIFY(QApplication::focusWidget() == f.alan("tarih"));
        const auto odak = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        const struct {
            Qt::Key tus;
            const char* sonra;
        } yurume[] = {{Qt::Key_Return, "no"},      {Qt::Key_Escape, "tarih"}, {Qt::Key_Return, "no"},
                      {Qt::Key_Return, "carikod"}, {Qt::Key_Escape, "no"},    {Qt::Key_Return, "carikod"}};
        for (const auto& y : yurume) {
            pencere::tus(y.tus);
            QCOMPARE(odak(), QString::fromLatin1(y.sonra));
        }
        f.cariButonClick();
        QCOMPARE(mesajlar(), QStringList{s("Cari Hesap Seçili Değil")});
        f.hedefSecildi(firma.cari2);
        QCOMPARE(odak(), QStringLiteral("evrakno"));
        const auto ipucuVar = [&f] { return f.kisayolPaneli() && f.kisayolPaneli()->isVisible(); };
        QVERIFY(ipucuVar());
        pencere::tus(Qt::Key_Escape);
        QCOMPARE(odak(), QStringLiteral("carikod"));
        QVERIFY(!ipucuVar());
        f.cariButonClick();
        QCOMPARE(r.calls, QStringList{QStringLiteral("caridetay.detayAc %1 1").arg(firma.cari2)});
        f.alan("no")->setFocus();
        QVERIFY(ipucuVar());
        f.cokluEvrakEkle(QStringLiteral("%1|").arg(firma.kart(false, "K-9", 75, 3)));
        pencere::tus(Qt::Key_F5);
        pencere::tus(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(mesajlar(), (QStringList{"1 Evrak Bordroya Eklendi", "Bordro Kaydedildi", s("1 satır, 1 sayfa")}));
        pencere::tus(Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hesapmakinesi"));
        QCOMPARE(f.windowTitle(), s("[TOPTANCI İSMAİL] Çek Ciro Bordrosu"));
        f.alan("tarih")->setFocus();
        f.alan("no")->setFocus();
        QVERIFY(!ipucuVar()); // a stored slip offers no next number
    }

    // A note collected in part moves with what it still holds, on either slip of notes: the line,
    // the panel, the summary, both legs, the reopened slip and the print say 600,00 of 1.000,00
    // (the full amount took 400,00 more from the portfolio than the note left in it).
    void partlyPaidNote_data()
    {
        QTest::addColumn<int>("tur");
        QTest::newRow("deposit") << 3;
        QTest::newRow("endorsement") << 4;
    }
    void partlyPaidNote()
    {
        QFETCH(int, tur);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 not1 = firma.kart(true, "S-1", 1000, 10);
        firma.db.exec("UPDATE senettanim SET KALAN=? WHERE ID=?", {600.0, not1});
        Tbordrofrm f;
        f.yeniBordroAc(tur, kGun);
        f.hedefSecildi(tur == 3 ? firma.p2 : firma.cari2);
        f.evrakSecildi(not1);
        QCOMPARE(f.alan("tutar")->text(), QStringLiteral("600,00"));
        f.seciliEvrakEkle();
        QCOMPARE(hucre(f, 0, "TUTAR"), QStringLiteral("600,00"));
        QCOMPARE(ozetDegeri(f, 3), QStringLiteral("600,00"));
        f.kaydetClick();
        QCOMPARE(mesajlar(), QStringList{"Bordro Kaydedildi"});
        db::Dataset d = firma.db.query("SELECT SIRA, BORC, ALACAK FROM carihareket ORDER BY SIRA");
        QCOMPARE(d.recordCount(), 2);
        for (d.first(); !d.eof(); d.next())
            QCOMPARE(d.number("BORC") + d.number("ALACAK"), 600.0);
        Tbordrofrm yeniden;
        yeniden.yeniBordroAc(tur, kGun);
        yeniden.eskiBordroYukle(1);
        QCOMPARE(hucre(yeniden, 0, "TUTAR"), QStringLiteral("600,00"));
        QCOMPARE(ozetDegeri(yeniden, 3), QStringLiteral("600,00"));
        QCOMPARE(yeniden.baski().toplam, 600.0);
    }

    // A date typed in part and saved (or printed) straight from its field is completed first, as
    // leaving the field does: the legs took the date the slip had before the typing.
    void partlyTypedDate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tbordrofrm f;
        f.yeniBordroAc(1, kGun);
        f.hedefSecildi(firma.p2);
        f.cokluEvrakEkle(QStringLiteral("%1|").arg(firma.kart(false, "C-1", 100, 40)));
        mesajlar();
        const QDate bugun = QDate::currentDate();
        const QDate beklenen(bugun.year(), bugun.month(), 25);
        f.alan("tarih")->clear();
        QTest::keyClicks(f.alan("tarih"), "25");
        f.butonyazdirClick();
        QCOMPARE(f.baski().tarih, beklenen);
        QCOMPARE(mesajlar(), QStringList{s("1 satır, 1 sayfa")});
        f.alan("tarih")->clear();
        QTest::keyClicks(f.alan("tarih"), "25");
        f.kaydetClick();
        QCOMPARE(mesajlar(), QStringList{"Bordro Kaydedildi"});
        QCOMPARE(f.alan("tarih")->text(), beklenen.toString("dd.MM.yyyy"));
        db::Dataset d = firma.db.query("SELECT TARIH FROM carihareket");
        QCOMPARE(d.recordCount(), 2);
        for (d.first(); !d.eof(); d.next())
            QCOMPARE(d.dateTime("TARIH").date(), beklenen);
    }

    // A slip number with a letter in it is refused before anything is written, on a new slip
    // and on a stored one; read as 0 it stored the slip under a number no picker can open.
    void numberNotANumber()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tbordrofrm f;
        f.yeniBordroAc(2, kGun);
        f.hedefSecildi(firma.cari2);
        f.cokluEvrakEkle(QStringLiteral("%1|").arg(firma.kart(false, "C-1", 1500, 10)));
        mesajlar();
        const auto numaralar = [&] {
            QStringList out;
            db::Dataset d = firma.db.query("SELECT FISNO FROM carihareket WHERE TIP='M3' ORDER BY ID");
            for (d.first(); !d.eof(); d.next())
                out << d.text("FISNO");
            return out;
        };
        for (const char* yanlis : {"2x", "1,2,3"}) {
            f.alan("no")->setText(QString::fromLatin1(yanlis));
            f.kaydetClick();
            QCOMPARE(mesajlar().value(0), s("Geçersiz sayı"));
            QCOMPARE(firma.bacaklar(), 0);
            QVERIFY(f.slip().yeni());
        }
        f.alan("no")->setText("2");
        f.kaydetClick();
        QCOMPARE(mesajlar(), QStringList{"Bordro Kaydedildi"});
        QCOMPARE(numaralar(), (QStringList{"2", "2"}));
        f.alan("no")->setText("3a");
        f.kaydetClick();
        QCOMPARE(mesajlar().value(0), s("Geçersiz sayı"));
        QCOMPARE(numaralar(), (QStringList{"2", "2"}));
        QCOMPARE(f.slip().bordroNo(), 2);
    }

    // An empty number or 0 (also "0,4" cut to 0) is refused on a new slip and on a stored one:
    // the stored-slip picker gives 0 for "nothing chosen", so a slip under 0 could never be opened
    // or cancelled again, and every such slip would share the number. The typed number then saves.
    void numberZeroOrEmpty()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tbordrofrm f;
        f.yeniBordroAc(2, kGun);
        f.hedefSecildi(firma.cari2);
        f.cokluEvrakEkle(QStringLiteral("%1|").arg(firma.kart(false, "C-1", 1500, 10)));
        mesajlar();
        const QString red = s("Bordro numarası boş ya da 0 olamaz");
        for (const char* yanlis : {"0", "", "  ", "0,4"}) {
            f.alan("no")->setText(QString::fromLatin1(yanlis));
            f.kaydetClick();
            QCOMPARE(mesajlar(), QStringList{red});
            QCOMPARE(firma.bacaklar(), 0);
            QVERIFY(f.slip().yeni());
        }
        f.alan("no")->setText("12");
        f.kaydetClick();
        QCOMPARE(mesajlar(), QStringList{"Bordro Kaydedildi"});
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE TIP='M3' AND FISNO=12").toInt(), 2);
        f.alan("no")->setText("0");
        f.kaydetClick();
        QCOMPARE(mesajlar(), QStringList{red});
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE TIP='M3' AND FISNO=12").toInt(), 2);
        QCOMPARE(f.slip().bordroNo(), 12);
        // The stored slip opens again under its number.
        Tbordrofrm yeniden;
        yeniden.yeniBordroAc(2, kGun);
        yeniden.eskiBordroYukle(12);
        QCOMPARE(yeniden.satirlar()->gridModel()->sourceRowCount(), 1);
        QCOMPARE(yeniden.alan("no")->text(), QStringLiteral("12"));
    }

    // The opener's entry makes a window per call with the kind's caption; F9 in the number of a
    // new slip puts the next number back.
    void openerEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::bordroAcicisiniKaydet(firma.c.table());
        QPointer<QWidget> w = firma.c.table().bordro.yeniBordroAc(3, kGun);
        QPointer<QWidget> w2 = firma.c.table().bordro.yeniBordroAc(2, kGun);
        QVERIFY(w && w2 && w != w2);
        QCOMPARE(w->windowTitle(), s("Yeni Senet Tevdi Bordrosu"));
        QCOMPARE(w2->windowTitle(), s("Yeni Çek Ciro Bordrosu"));
        QVERIFY(!firma.c.table().bordro.yeniBordroAc(5, kGun));
        auto* f = static_cast<Tbordrofrm*>(w.data());
        f->alan("no")->setText("77");
        QTest::keyClick(f->alan("no"), Qt::Key_F9);
        QCOMPARE(f->alan("no")->text(), QStringLiteral("1"));
        QCOMPARE(f->girilenNo(), std::optional<qint64>(1));
        f->alan("no")->setText("12,7");
        QCOMPARE(f->girilenNo(), std::optional<qint64>(12));
        w->close();
        w2->close();
        QTRY_VERIFY(w.isNull() && w2.isNull());
    }
};

QTEST_MAIN(TestBordrofrm)
#include "test_bordrofrm.moc"
