// The order form "Sipariş Fişi" and its preview on the run's engine: header values with the
// payment days, the warehouse of every line, the totals, the footer text with the order's
// dates (a missing file prints none), the save question of a new order, the names carried into
// a conversion afterwards; the page and a saved, approved order written as PNGs.
#include "siparis_ornekleri.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

using namespace siparistest;

namespace {

QStringList metinler(const QList<core::Sayfa>& sayfalar)
{
    QStringList out;
    for (const core::Sayfa& s : sayfalar)
        for (const core::SayfaMetni& m : s)
            out << m.metin;
    return out;
}

QString altMetinDosyasi() { return QCoreApplication::applicationDirPath() + QStringLiteral("/SabitMetinler/SiparisEvrakAltMetin.vtd"); }

// Words with Turkish letters up to `uzunluk` characters, as a long note is typed.
QString uzunMetin(const QString& kelimeler, int uzunluk)
{
    QString t;
    while (t.size() < uzunluk)
        t += kelimeler + u' ';
    return t.left(uzunluk).trimmed();
}

// The texts whose box does not hold them as they are drawn: wider than one line, or taller than
// the box when they wrap.
QStringList sigmayanlar(const core::Sayfa& sayfa)
{
    QStringList out;
    for (const core::SayfaMetni& m : sayfa) {
        const QFontMetricsF olcu(core::sayfaYazisi(m));
        const bool sigar = m.kaydir ? olcu.boundingRect(QRectF(0, 0, m.genislik, 1e6), Qt::AlignLeft | Qt::TextWordWrap, m.metin).height()
                                          <= m.yukseklik
                                    : olcu.horizontalAdvance(m.metin) <= m.genislik;
        if (!sigar)
            out << m.metin;
    }
    return out;
}

// The pairs of texts printed over each other.
QStringList cakisanlar(const core::Sayfa& sayfa)
{
    QStringList out;
    for (int i = 0; i < sayfa.size(); ++i)
        for (int j = i + 1; j < sayfa.size(); ++j) {
            const core::SayfaMetni &a = sayfa.at(i), &b = sayfa.at(j);
            if (QRect(a.x, a.y, a.genislik, a.yukseklik).intersects(QRect(b.x, b.y, b.genislik, b.yukseklik)))
                out << a.metin + QStringLiteral(" / ") + b.metin;
        }
    return out;
}

void altMetinYaz(const QString& metin)
{
    QDir().mkpath(QFileInfo(altMetinDosyasi()).path());
    QFile f(altMetinDosyasi());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text::toCp1254(metin));
}

} // namespace

class TestOrderPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }
    void cleanup() { QFile::remove(altMetinDosyasi()); }

    void form()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 merkez = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("A")}, {QStringLiteral("DEPOISIM"), QStringLiteral("MERKEZ")}});
        const qint64 sube = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("B")}, {QStringLiteral("DEPOISIM"), s("ŞUBE")}});
        altMetinYaz(s("Teslim: @TESLIMTARIH Termin: @TERMINTARIH\r\nİmza: ____\r\n"));
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setText(QStringLiteral("SP-9"));
        w->teslimTarihEdit->setDate(QDate(2026, 12, 20));
        w->terminTarihEdit->setDate(QDate(2026, 12, 24));
        w->odemeCombo->setCurrentIndex(4);
        w->gunEdit->setValue(30);
        w->depoAta(merkez);
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("87"), 1));
        // A line in its own warehouse (F2 in "Tutar" chooses it; set here directly).
        w->satirlar().rx().moveTo(0);
        w->satirlar().rx().setValue(QStringLiteral("DEPOID"), sube);
        w->hizmetAta(o.nakliye);
        w->hizmet.fiyat->setText(QStringLiteral("250"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->depoIsimleriniDoldur();
        const QStringList t = metinler(w->siparisFisi());
        QVERIFY(t.contains(s("Sipariş Fişi")));
        QVERIFY(t.contains(s("(M1) Çınar Gıda")));
        QVERIFY(t.contains(s("Senet (30 gün)")));
        QVERIFY(t.contains(s("(A) MERKEZ")));
        QVERIFY(t.contains(s("ŞUBE")));
        QVERIFY(t.contains(s("MERKEZ"))); // the income line: the shipping warehouse
        QVERIFY(t.contains(s("Teslim: 20.12.2026 Termin: 24.12.2026")));
        QVERIFY(t.contains(s("İmza: ____")));
        QVERIFY(t.contains(w->toplamEtiketleri.value(s("Genel Toplam"))->text()));
        QVERIFY(t.contains(s("Beklemede")));
        // The page as a picture.
        QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            QPainter p(&resim);
            core::sayfaCiz(p, w->siparisFisi().first());
        }
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + QStringLiteral("/siparis_fisi.png")));
        // Without the file no footer lines.
        QFile::remove(altMetinDosyasi());
        QVERIFY(w->altMetin().isEmpty());
        QVERIFY(!metinler(w->siparisFisi()).contains(s("İmza: ____")));
        // A new order answered no prints unsaved.
        DialogSeam::instance().clear();
        onay(false);
        w->yazdir();
        QCOMPARE(gorulen().first(), s("onay:Sipariş henüz kaydedilmedi. Yazdırılmadan önce kaydedilsin mi?"));
        QCOMPARE(gorulen().last().section(u':', 0, 0), QStringLiteral("onizleme"));
        QCOMPARE(siparisSayisi(o), 0);
    }

    // The number typed (none, Turkish capitals, one longer than the column) is the number stored
    // by the save the print asks for and the number printed.
    void printedNumberIsStored_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("Turkish") << s("SİP-ÇĞŞ/2026-1") << s("SİP-ÇĞŞ/2026-1");
        QTest::newRow("too long") << s("İZMİR-2026-0000012345") << s("İZMİR-2026-000001234");
    }
    void printedNumberIsStored()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->siparisNoEdit->setFocus();
        for (const QChar harf : yazilan) // as the keyboard sends them
            QTest::sendKeyEvent(QTest::Click, w->siparisNoEdit, Qt::Key_unknown, QString(harf), Qt::NoModifier);
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("2"), QStringLiteral("12,5")));
        onay(true);
        onay(true);
        w->yazdir();
        QCOMPARE(siparisSayisi(o), 1);
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT COALESCE(SIPARISNO,'') FROM siparis")).toString(), beklenen);
        const QStringList t = metinler(w->siparisFisi());
        const qsizetype yer = t.indexOf(s("Sipariş No :"));
        QVERIFY(yer >= 0);
        QCOMPARE(t.value(yer + 1), beklenen);
    }

    // The same product entered twice at one price is one line of the summed quantity, printed as
    // the grid shows it: the sum's binary remainder ("3,3000000000000003") is not printed.
    void birlesenMiktar_data()
    {
        QTest::addColumn<QString>("ilk");
        QTest::addColumn<QString>("ikinci");
        QTest::addColumn<QString>("basilan");
        QTest::newRow("1,1 + 2,2") << "1,1" << "2,2" << "3,3";
        QTest::newRow("0,1 + 0,2") << "0,1" << "0,2" << "0,3";
        QTest::newRow("thousands") << "1.234,5" << "0,25" << "1.234,75";
    }
    void birlesenMiktar()
    {
        QFETCH(QString, ilk);
        QFETCH(QString, ikinci);
        QFETCH(QString, basilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        QVERIFY(stokSatiri(w.get(), o.cay, ilk, QStringLiteral("87,5")));
        QVERIFY(stokSatiri(w.get(), o.cay, ikinci, QStringLiteral("87,5")));
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        w->depoIsimleriniDoldur();
        const QStringList t = metinler(w->siparisFisi());
        QVERIFY2(t.contains(basilan), qPrintable(t.join(u'|')));
        QVERIFY2(t.contains(QStringLiteral("87,5")), qPrintable(t.join(u'|')));
    }

    // The note and the description, up to 255 characters, are saved as typed and printed whole,
    // wrapped inside their box; the lines below them move down instead of being printed over.
    void uzunNotlar_data()
    {
        QTest::addColumn<int>("notUzunlugu");
        QTest::addColumn<int>("aciklamaUzunlugu");
        QTest::newRow("short") << 12 << 8;
        QTest::newRow("long note") << 255 << 8;
        QTest::newRow("long description") << 12 << 255;
        QTest::newRow("both long") << 255 << 255;
    }
    void uzunNotlar()
    {
        QFETCH(int, notUzunlugu);
        QFETCH(int, aciklamaUzunlugu);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        altMetinYaz(s("İmza: ____"));
        const QString notu = uzunMetin(s("Şoför ığdırlı, öğleden önce Çarşı kapısına güvenle teslim"), notUzunlugu);
        const QString aciklama = uzunMetin(s("İŞÇİ ÜCRETİ ÖDENDİ, ğıdıklı çörek kutuları"), aciklamaUzunlugu);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        for (const auto& [alan, metin] : {std::pair{w->sevkiyatNotuEdit, notu}, std::pair{w->aciklamaEdit, aciklama}})
            for (const QChar harf : metin) // letter by letter, as the keyboard sends Turkish letters
                QTest::sendKeyEvent(QTest::Click, alan, Qt::Key_unknown, QString(harf), Qt::NoModifier);
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1.234,5"), QStringLiteral("12,5")));
        onay(true);
        QVERIFY(w->siparisKaydet());
        const qint64 id = db::Dataset::toInteger(o.db().scalar(QStringLiteral("SELECT MAX(ID) FROM siparis")));
        const db::Dataset kayit = o.db().query(QStringLiteral("SELECT SEVKIYATNOTU,ACIKLAMA FROM siparis WHERE ID=?"), {id});
        QCOMPARE(kayit.text(QStringLiteral("SEVKIYATNOTU")), notu);
        QCOMPARE(kayit.text(QStringLiteral("ACIKLAMA")), aciklama);

        std::unique_ptr<Tsiparisfrm> w2(new Tsiparisfrm(o.db()));
        w2->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w2->siparisAc(id, false));
        w2->depoIsimleriniDoldur();
        const QList<core::Sayfa> sayfalar = w2->siparisFisi();
        QCOMPARE(int(sayfalar.size()), 1);
        const core::Sayfa& sayfa = sayfalar.first();
        QVERIFY(metinler(sayfalar).contains(notu));
        QVERIFY(metinler(sayfalar).contains(aciklama));
        QVERIFY(metinler(sayfalar).contains(s("İmza: ____")));
        QVERIFY2(sigmayanlar(sayfa).filter(s("Şoför")).isEmpty() && sigmayanlar(sayfa).filter(s("İŞÇİ")).isEmpty(),
                 qPrintable(sigmayanlar(sayfa).join(u'|')));
        QVERIFY2(cakisanlar(sayfa).isEmpty(), qPrintable(cakisanlar(sayfa).join(u'|')));
        if (QTest::currentDataTag() == QLatin1String("both long")) {
            QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
            resim.fill(Qt::white);
            {
                QPainter p(&resim);
                core::sayfaCiz(p, sayfa);
            }
            const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
            QDir().mkpath(klasor);
            QVERIFY(resim.save(klasor + QStringLiteral("/siparis_fisi_uzun_notlar.png")));
        }
    }

    // Printing, then converting, hands the warehouse names in DEPOISIM.
    void printThenConvert()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 merkez = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("A")}, {QStringLiteral("DEPOISIM"), QStringLiteral("MERKEZ")}});
        db::Dataset devir;
        o.f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        o.f.c.table().fatura.kalemliYeniEvrakAc = [&devir](const QString&, bool, const db::Dataset* k, qint64, const core::SiparisDegerleri&,
                                                           const QDate&, core::Yenile) -> QWidget* {
            devir = *k;
            return nullptr;
        };
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(merkez);
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("1"), QStringLiteral("10")));
        onay(true);
        onay(true);
        w->yazdir(); // saved first
        QCOMPARE(siparisSayisi(o), 1);
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        onay(true);
        onay(true);
        QVERIFY(w->donustur(true));
        QCOMPARE(devir.recordCount(), 1);
        devir.first();
        QCOMPARE(devir.text(QStringLiteral("DEPOISIM")), QStringLiteral("MERKEZ"));
    }

    // A saved, approved order with its conversion buttons.
    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 id = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}, {QStringLiteral("SIPARISNO"), QStringLiteral("SP-2026-015")},
                                                  {QStringLiteral("ACIKLAMA"), s("Onaylı sipariş")}});
        std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->siparisAc(id, false));
        QVERIFY(!w->faturaButon->isHidden() && !w->irsaliyeButon->isHidden() && !w->iptalButon->isHidden());
        QVERIFY(pencere::ekranGoruntusu(*w, "siparisfrm_onayli"));
    }

private:
    static qint64 siparisSayisi(Ortam& o) { return db::Dataset::toInteger(o.db().scalar(QStringLiteral("SELECT COUNT(*) FROM siparis"))); }
};

QTEST_MAIN(TestOrderPrint)
#include "test_order_print.moc"
