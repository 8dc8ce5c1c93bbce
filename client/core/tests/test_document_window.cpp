// The document window base over the example sales invoice on the run's engine: three lines
// save 1 + 3 + 1 rows, an update rewrites them, a failing third line leaves nothing and keeps
// the lines, a locked document writes nothing, the lock button's rights, the close question,
// the refresh callback and close-after-save, the checks reading the typed header, the named
// actions behind the buttons, the totals of two lines and the screenshot.
#include "kart_ornekleri.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using ornek::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

QVariantMap kalem(int stok, double miktar, double fiyat, double kdv, double iskonto = 0)
{
    return {{QStringLiteral("STOKID"), stok},
            {QStringLiteral("MIKTAR"), miktar},
            {QStringLiteral("FIYAT"), fiyat},
            {QStringLiteral("KDVORAN"), kdv},
            {QStringLiteral("KALEMISKONTO1ORAN"), iskonto}};
}

struct Sayim {
    qint64 fatura, kalem, hareket;
    bool operator==(const Sayim&) const = default;
};
Sayim say(ornek::Firma& f)
{
    return {f.sayi("SELECT COUNT(*) FROM fatura"), f.sayi("SELECT COUNT(*) FROM stokhareket"),
            f.sayi("SELECT COUNT(*) FROM carihareket")};
}
char* toString(const Sayim& x) { return qstrdup(QStringLiteral("%1+%2+%3").arg(x.fatura).arg(x.kalem).arg(x.hareket).toUtf8()); }

// The example invoice whose check reads the header as the save will write it.
class DenetlenenFatura : public ornek::FaturaPenceresi {
public:
    using FaturaPenceresi::FaturaPenceresi;
    QString denetlenenNo;

protected:
    bool evrakKontrol() override
    {
        denetlenenNo = yazici().baslik().value(QStringLiteral("FATURANO")).toString();
        return !denetlenenNo.isEmpty();
    }
};

QPushButton* dugmesi(QWidget& w, const QString& metin)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == metin)
            return b;
    return nullptr;
}

} // namespace

class TestDocumentWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    void saveThreeLinesThenUpdate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        int yenilenen = 0;
        auto* w = new ornek::FaturaPenceresi(f.baglanti());
        w->setYenile([&yenilenen] { ++yenilenen; });
        w->yeniEvrakAc();
        QCOMPARE(w->windowTitle(), s("Yeni Satış Faturası"));
        w->no->setText(QStringLiteral("A-1"));
        w->kalemEkle(kalem(1, 2, 10, 20));
        w->kalemEkle(kalem(2, 1, 5, 10));
        w->kalemEkle(kalem(3, 3, 1, 0));
        QVERIFY(w->degisiklikVar());
        QVERIFY(w->kaydet());
        QCOMPARE(say(f), (Sayim{1, 3, 1}));
        const qint64 id = w->evrakId();
        QVERIFY(id > 0);
        QVERIFY(!w->degisiklikVar());
        QCOMPARE(w->windowTitle(), s("Satış Faturası [A-1]"));
        QCOMPARE(yenilenen, 1);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=%1").arg(id)), 3);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE FATURAID=%1").arg(id)), 1);
        // 2x10 +20% = 24, 5 +10% = 5.5, 3 +0% = 3
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {id}).toDouble(), 32.5);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BORC FROM carihareket WHERE FATURAID=?"), {id}).toDouble(), 32.5);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 0);

        // An existing document: its lines and movement rewritten, one log row.
        w->kalemSil(0);
        QVERIFY(w->kaydet());
        QCOMPARE(say(f), (Sayim{1, 2, 1}));
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BORC FROM carihareket WHERE FATURAID=?"), {id}).toDouble(), 8.5);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log WHERE TIP=151"), 1);
        QCOMPARE(yenilenen, 2);

        // Opened again by its ID it shows its lines and totals.
        auto* ikinci = new ornek::FaturaPenceresi(f.baglanti());
        QVERIFY(ikinci->evrakAc(id));
        QCOMPARE(ikinci->kalemler().recordCount(), 2);
        QCOMPARE(ikinci->no->text(), QStringLiteral("A-1"));
        QCOMPARE(ikinci->toplamlar().toplam, 8.5);
        QVERIFY(!ikinci->degisiklikVar());
        delete ikinci;
        delete w;
    }

    // The third line fails: nothing stays, the error is shown, the window keeps its lines and
    // stays a new document that a later save writes whole.
    void failingThirdLine()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new ornek::FaturaPenceresi(f.baglanti());
        w->yeniEvrakAc();
        for (int i = 1; i <= 3; ++i)
            w->kalemEkle(kalem(i, 1, 10, 0));
        w->fatura->hataliSatir = 2;
        const Sayim once = say(f);
        QVERIFY(!w->kaydet());
        QCOMPARE(say(f), once);
        QVERIFY(gorulen().last().startsWith(QStringLiteral("hata:")));
        QCOMPARE(w->kalemler().recordCount(), 3);
        QVERIFY(w->degisiklikVar());
        QCOMPARE(w->evrakId(), 0);
        w->fatura->hataliSatir = -1;
        QVERIFY(w->kaydet());
        QCOMPARE(say(f), (Sayim{once.fatura + 1, once.kalem + 3, once.hareket + 1}));
        delete w;
    }

    // Locked: nothing written; the lock button needs its rights; the unlock takes effect with
    // the next save.
    void lock()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new ornek::FaturaPenceresi(f.baglanti());
        w->yeniEvrakAc();
        w->kalemEkle(kalem(1, 1, 10, 0));
        QVERIFY(w->kilitDegistir());
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak"));
        QVERIFY(w->kaydet()); // the lock is stored with this save
        const qint64 id = w->evrakId();
        QCOMPARE(f.sayi(QStringLiteral("SELECT KILITLI FROM fatura WHERE ID=%1").arg(id)), 1);
        QVERIFY(w->kilitli());
        w->kalemEkle(kalem(2, 1, 10, 0));
        DialogSeam::instance().clear();
        const Sayim once = say(f);
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş")});
        QCOMPARE(say(f), once);
        // No unlock right: nothing changes.
        f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("X"));
        QVERIFY(!w->kilitDegistir());
        QVERIFY(w->kilitli());
        f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        QVERIFY(w->kilitDegistir());
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak"));
        QVERIFY(w->kaydet());
        QCOMPARE(f.sayi(QStringLiteral("SELECT KILITLI FROM fatura WHERE ID=%1").arg(id)), 0);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=%1").arg(id)), 2);
        delete w;
    }

    // Refused rights and the day limit write nothing.
    void rightsAndDayLimit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new ornek::FaturaPenceresi(f.baglanti());
        w->yeniEvrakAc();
        w->kalemEkle(kalem(1, 1, 10, 0));
        f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("X"));
        QVERIFY(!w->kaydet());
        f.c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        f.c.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("3"));
        w->tarih->setDate(QDate::currentDate().addDays(-30));
        QVERIFY(!w->kaydet());
        QCOMPARE(say(f), (Sayim{0, 0, 0}));
        w->tarih->setDate(QDate::currentDate());
        QVERIFY(w->kaydet());
        QCOMPARE(say(f), (Sayim{1, 1, 1}));
        delete w;
    }

    // Closing with changes asks; "no" keeps the window; after a save with close-after-save it goes.
    void closeQuestionAndCloseAfterSave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QPointer<ornek::FaturaPenceresi> w = new ornek::FaturaPenceresi(f.baglanti());
        w->setKaydedinceKapat(true);
        w->yeniEvrakAc();
        QCOMPARE(f.bar.acikSayisi(), 1);
        w->kalemEkle(kalem(1, 1, 10, 0));
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->close());
        QCOMPARE(gorulen(), QStringList{s("onay:Evrağı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});
        QVERIFY(w->isVisible());
        QVERIFY(w->kaydet());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(f.bar.acikSayisi(), 0);
    }

    // The checks see the number just typed; the buttons are the base's named actions: a renamed
    // action renames its button, a disabled one disables it, and its trigger saves.
    void checksSeeTypedValuesAndActionsDriveButtons()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new DenetlenenFatura(f.baglanti());
        w->yeniEvrakAc();
        w->kalemEkle(kalem(1, 1, 10, 0));
        QVERIFY(!w->kaydet()); // no number yet: refused by the check, nothing written
        QCOMPARE(say(f), (Sayim{0, 0, 0}));
        w->no->setText(QStringLiteral("A-7"));
        QAction* kaydet = w->eylem(core::EvrakEylemi::Kaydet);
        kaydet->setText(s("Faturayı Kaydet [F5]"));
        QPushButton* b = dugmesi(*w, s("Faturayı Kaydet [F5]"));
        QVERIFY(b);
        kaydet->setEnabled(false);
        QVERIFY(!b->isEnabled());
        kaydet->setEnabled(true);
        b->click();
        QCOMPARE(w->denetlenenNo, QStringLiteral("A-7"));
        QCOMPARE(say(f), (Sayim{1, 1, 1}));
        QVERIFY(!dugmesi(*w, QStringLiteral("Kaydet [F5]")));
        delete w;
    }

    // Two lines with discounts and two VAT rates: the cascade per line, sums overall and per rate.
    void totalsOfTwoLines()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new ornek::FaturaPenceresi(f.baglanti());
        w->yeniEvrakAc();
        w->kalemEkle(kalem(1, 4, 25, 20, 10)); // 100, -10 -> 90, VAT 18
        w->kalemEkle(kalem(2, 2, 50, 10));     // 100, VAT 10
        const core::EvrakToplamlari t = w->toplamlar();
        QCOMPARE(t.brut, 200.0);
        QCOMPARE(t.kalemIskonto, 10.0);
        QCOMPARE(t.net, 190.0);
        QCOMPARE(t.kdv, 28.0);
        QCOMPARE(t.toplam, 218.0);
        QCOMPARE(t.kdvOranlari.size(), 2);
        QCOMPARE(t.kdvOranlari.value(20).kdv, 18.0);
        QCOMPARE(t.kdvOranlari.value(10).net, 100.0);
        QVERIFY(w->toplamEtiketi()->text().contains(s("218,00")));
        QVERIFY(pencere::ekranGoruntusu(*w, "satis_faturasi"));
        delete w;
    }
};

QTEST_MAIN(TestDocumentWindow)
#include "test_document_window.moc"
