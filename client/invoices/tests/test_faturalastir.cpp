// Converting a waybill in the document window offscreen on the run's engine, answered through
// the dialog seam: a new waybill saved and converted with its questions, a stored one with
// close-after-save and with a failed conversion, the refusals that write nothing, and the kind
// change of the "Ek Seçenekler" popup that is written only by the next save.
#include "invoices/faturafrm.h"
#include "invoices/invoice_store.h"

#include "fatura_ornekleri.h"
#include "irsaliye_ornekleri.h"
#include "pencere_testi.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

using namespace invoices;
using irsaliyeornek::gorulen;
using irsaliyeornek::onayla;
using faturaornek::s;
using irsaliyeornek::seriDosyasi;
using ui::DialogSeam;

namespace {

void numara(const QVariantMap& alanlar)
{
    DialogSeam::instance().queueResult(core::kTamam, alanlar, {}, QStringLiteral("yerel_faturanumarasi"));
}

// Every document right, no private series file, one active warehouse, a customer, a card and a
// stored sales invoice FT000041 that the number series follows.
struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    qint64 cari = 0, stok = 0, depo = 0;
    QList<qint64> yazdirilan;
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        for (const char* k : {"F1", "F2", "F3", "F4", "F5", "FB", "I1", "I2", "I3", "I4"})
            f.c.set(s("HAR_") + QLatin1String(k), s("111111"));
        QFile::remove(seriDosyasi(false));
        QFile::remove(seriDosyasi(true));
        cari = faturaornek::cari(c, s("MUSTERI"));
        stok = faturaornek::stok(c, s("ÇAY-1KG"));
        depo = c.scalar(s("SELECT MIN(ID) FROM depotanim WHERE AKTIF=1")).toLongLong(); // the firm's one warehouse
        faturaornek::Belge b;
        b.cari = cari;
        b.no = s("FT000041");
        faturaornek::belge(c, b);
        f.c.context->openers.faturayazdirdos.evrakYazdirSecimli = [this](qint64 id) { yazdirilan << id; };
        scm_ayar_adoconn(&c);
        DialogSeam::instance().clear();
    }
    ~Ortam()
    {
        scm_ayar_adoconn(nullptr);
        QFile::remove(seriDosyasi(false));
        QFile::remove(seriDosyasi(true));
    }
    QList<qint64> sayilar()
    {
        QList<qint64> r;
        for (const char* t : {"fatura", "carihareket", "stokhareket", "log"})
            r << c.scalar(s("SELECT COUNT(*) FROM ") + QLatin1String(t)).toLongLong();
        r << c.scalar(s("SELECT SUM(ISLEMTIPI) FROM fatura")).toLongLong();
        return r;
    }
    // A new document of `kod` for the customer with `miktar` @ 10 of the card.
    Tfaturafrm* yeni(const QString& kod, double miktar = 2)
    {
        auto* w = new Tfaturafrm(c);
        w->cariYeniEvrakAc(kod, false, cari, QDate(2026, 3, 1));
        if (miktar != 0) {
            faturaornek::rxSatiri(w->store().rx(), stok, miktar, 10);
            w->kalemleriDegisti();
        }
        DialogSeam::instance().clear();
        return w;
    }
    // A stored document of ISLEMTIPI `islemTipi` (its movement TIP `hareket`, none for a
    // waybill) with one line of 2 @ 10, opened in a window.
    Tfaturafrm* kayitli(int islemTipi, const QString& hareket, qint64* id = nullptr)
    {
        faturaornek::Belge b;
        b.cari = cari;
        b.depo = depo;
        b.islemTipi = islemTipi;
        b.hareketTipi = hareket;
        b.no = QString();
        const qint64 belge = faturaornek::belge(c, b);
        faturaornek::satir(c, belge, {stok, depo, s("Çıkış"), 2, 10});
        auto* w = new Tfaturafrm(c);
        if (!w->evrakAc(belge, false, 0))
            qWarning() << "not opened";
        if (id)
            *id = belge;
        DialogSeam::instance().clear();
        return w;
    }
};

} // namespace

class TestFaturalastir : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // A new waybill with an empty number is inserted and converted: one movement of the total
    // with its own ISLEMID, the header an invoice with its movement, the stock rows 'Fatura'.
    // A sales waybill takes the series' next number and asks the print question; a sales return
    // asks none. "Evet" to the last question gives an empty new waybill; "Hayır" keeps the
    // invoice, which a later save rewrites over the same movement.
    void newWaybillConverted_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("fatura");
        QTest::addColumn<QString>("beklenenNo");
        QTest::addColumn<bool>("yeniIrsaliye");
        QTest::newRow("sales waybill, printed, a new one") << s("I2") << s("F2") << s("FT000042") << true;
        QTest::newRow("sales return waybill, kept") << s("I4") << s("F4") << QString() << false;
    }
    void newWaybillConverted()
    {
        QFETCH(QString, kod);
        QFETCH(QString, fatura);
        QFETCH(QString, beklenenNo);
        QFETCH(bool, yeniIrsaliye);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w(o.yeni(kod));
        int yenilendi = 0;
        w->setYenilemeBildirimi([&] { ++yenilendi; });
        QVERIFY(w->f1->text().isEmpty());
        const bool borc = kod == s("I2");
        numara(QVariantMap{{s("f2"), s("15.03.2026")}});
        onayla(scm::kOnayEvet);
        if (borc)
            onayla(scm::kOnayEvet); // print
        onayla(yeniIrsaliye ? scm::kOnayEvet : scm::kOnayHayir);
        const QList<qint64> once = o.sayilar();
        if (borc) {
            QVERIFY(w->SpeedButton1Click());
        } else {
            w->goster(); // Ctrl+F5 where the focus is
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->r1->setFocus();
            QTest::keyClick(w->r1, Qt::Key_F5, Qt::ControlModifier);
        }
        const QStringList g = gorulen();
        QVERIFY2(g.contains(s("onay:Ekrandaki evrak kaydedilecek ve faturalaştırılacak, onaylıyor musunuz?")),
                 qPrintable(g.join(u'|')));
        QCOMPARE(g.contains(s("onay:Evrak Şimdi Yazdırılsın mı?")), borc);
        QVERIFY(g.contains(s("onay:İrsaliye kaydedildi ve faturalaştırıldı. Yeni irsaliye açılsın mı?")));
        QCOMPARE(o.sayilar()[0], once[0] + 1);
        QCOMPARE(o.sayilar()[1], once[1] + 1);

        const db::Dataset h = o.c.query(s("SELECT ID,CHISLEMID,ISLEMTIPI,FATURANO,TARIH,IRSALIYETARIH,KKULLANICI,DKULLANICI "
                                          "FROM fatura ORDER BY ID DESC LIMIT 1"));
        const qint64 id = h.integer(s("ID"));
        QCOMPARE(h.integer(s("ISLEMTIPI")), fatura == s("F2") ? 2 : 4);
        QCOMPARE(h.text(s("FATURANO")), beklenenNo);
        QCOMPARE(h.dateTime(s("TARIH")).date(), QDate(2026, 3, 15));
        QCOMPARE(h.dateTime(s("IRSALIYETARIH")).date(), QDate(2026, 3, 1));
        // The waybill's creator on the header, the converting user as its change and on the movement.
        QCOMPARE(h.text(s("KKULLANICI")), s("ahmet"));
        QCOMPARE(h.text(s("DKULLANICI")), s("ahmet"));
        const db::Dataset ch = o.c.query(s("SELECT ID,ISLEMID,BORC,ALACAK,TIP,KKULLANICI,KTARIHSAAT FROM carihareket WHERE ID=?"),
                                         {h.integer(s("CHISLEMID"))});
        QCOMPARE(ch.recordCount(), 1);
        QCOMPARE(ch.text(s("KKULLANICI")), s("ahmet"));
        QVERIFY(!ch.value(s("KTARIHSAAT")).isNull());
        QCOMPARE(ch.integer(s("ISLEMID")), ch.integer(s("ID")));
        QCOMPARE(ch.number(borc ? s("BORC") : s("ALACAK")), 23.6);
        QCOMPARE(ch.number(borc ? s("ALACAK") : s("BORC")), 0.0);
        QCOMPARE(ch.text(s("TIP")), fatura);
        const db::Dataset sh = o.c.query(s("SELECT ISLEMTIPI,ISLEMTIPIA,TIP FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(sh.recordCount(), 1);
        QCOMPARE(sh.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(sh.text(s("ISLEMTIPIA")), s("Fatura"));
        QCOMPARE(sh.text(s("TIP")), fatura);
        QCOMPARE(yenilendi, 1);
        QCOMPARE(o.yazdirilan, borc ? QList<qint64>{id} : QList<qint64>{});

        if (yeniIrsaliye) {
            QCOMPARE(w->evrakTipi, kod);
            QVERIFY(w->yeniEvrak);
            QCOMPARE(w->faturaId, 0);
            QCOMPARE(w->cariIslemId, 0);
            QVERIFY(w->store().rx().isEmpty());
            return;
        }
        QCOMPARE(w->evrakTipi, fatura);
        QCOMPARE(w->faturaId, id);
        QCOMPARE(w->cariIslemId, ch.integer(s("ID")));
        QVERIFY(!w->faturalastirEylemi->isVisible());
        QVERIFY(!w->degisiklikVar());
        w->c5->setText(s("iade faturası"));
        QVERIFY(w->duzelt_kaydetClick());
        QCOMPARE(o.sayilar()[1], once[1] + 1);
        QCOMPARE(o.c.scalar(s("SELECT ACIKLAMA FROM carihareket WHERE ID=?"), {w->cariIslemId}).toString(),
                 s("iade faturası"));
    }

    // The print after the conversion marks the stored invoice (as the print dialog's "Yazdır"
    // does) or, answered no or closed without printing, leaves it unmarked: the window kept on
    // the invoice shows the stored mark, and its next save keeps it.
    void printedMarkAfterConversion_data()
    {
        QTest::addColumn<int>("yazdirCevabi");
        QTest::addColumn<bool>("isaretler");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("printed") << scm::kOnayEvet << true << 1;
        QTest::newRow("dialog closed") << scm::kOnayEvet << false << 0;
        QTest::newRow("not printed") << scm::kOnayHayir << true << 0;
    }
    void printedMarkAfterConversion()
    {
        QFETCH(int, yazdirCevabi);
        QFETCH(bool, isaretler);
        QFETCH(int, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        o.f.c.context->openers.faturayazdirdos.evrakYazdirSecimli = [&o, isaretler](qint64 id) {
            if (isaretler)
                o.c.exec(s("UPDATE fatura SET YAZDIRILDI=1 WHERE ID=?"), {id});
        };
        std::unique_ptr<Tfaturafrm> w(o.yeni(s("I2")));
        numara(QVariantMap{{s("f2"), s("15.03.2026")}});
        onayla(scm::kOnayEvet);
        onayla(yazdirCevabi);
        onayla(scm::kOnayHayir); // no new waybill: the window keeps the invoice
        QVERIFY(w->SpeedButton1Click());
        QCOMPARE(w->evrakTipi, s("F2"));
        const qint64 id = w->faturaId;
        QCOMPARE(o.c.scalar(s("SELECT COALESCE(YAZDIRILDI,0) FROM fatura WHERE ID=?"), {id}).toInt(), beklenen);
        QCOMPARE(w->yazdirildipanel->text(), beklenen ? s("Evrak Yazdırıldı") : s("Evrak Yazdırılmadı"));
        w->c5->setText(s("Şubat teslimatı, İzmir"));
        QVERIFY(w->duzelt_kaydetClick());
        const db::Dataset h = o.c.query(s("SELECT COALESCE(YAZDIRILDI,0) AS Y,ACIKLAMA FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(s("Y")), qint64(beklenen));
        QCOMPARE(h.text(s("ACIKLAMA")), s("Şubat teslimatı, İzmir"));
    }

    // A stored waybill opened to close after its save: the self-closing notice, no question, the
    // window holds the invoice. A conversion whose movement cannot be written shows the error,
    // leaves the stored waybill as it was and keeps the window and its entries.
    void storedWaybill()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        qint64 id = 0;
        std::unique_ptr<Tfaturafrm> w(o.kayitli(6, QString(), &id));
        QCOMPARE(w->evrakTipi, s("I2"));
        w->f1->setText(s("FT-500"));
        const QList<qint64> once = o.sayilar();
        QVERIFY(o.c.exec(s("ALTER TABLE carihareket RENAME TO carihareket_yok")));
        numara(QVariantMap{{s("f2"), s("12.03.2026")}});
        onayla(scm::kOnayEvet);
        const bool yazildi = w->SpeedButton1Click();
        QVERIFY(o.c.exec(s("ALTER TABLE carihareket_yok RENAME TO carihareket")));
        QVERIFY(!yazildi);
        QVERIFY(DialogSeam::instance().last().kind == QLatin1String(scm::tur::hata));
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}).toInt(), 6);
        QCOMPARE(o.c.scalar(s("SELECT COALESCE(FATURANO,'') FROM fatura WHERE ID=?"), {id}).toString(), QString());
        QCOMPARE(w->evrakTipi, s("I2"));
        QCOMPARE(w->f1->text(), s("FT-500"));
        QCOMPARE(w->f2->date(), QDate(2026, 3, 1));

        w->kaydedinceKapat = true;
        DialogSeam::instance().clear();
        numara(QVariantMap{{s("f2"), s("12.03.2026")}});
        onayla(scm::kOnayEvet);
        QVERIFY(w->SpeedButton1Click());
        const QStringList g = gorulen();
        QVERIFY2(g.contains(s("bilgi2:İrsaliye kaydedildi ve faturalaştırıldı")), qPrintable(g.join(u'|')));
        QVERIFY(!g.contains(s("onay:Evrak Şimdi Yazdırılsın mı?")));
        QCOMPARE(w->evrakTipi, s("F2"));
        QVERIFY(w->cariIslemId > 0);
        const db::Dataset h = o.c.query(s("SELECT ISLEMTIPI,FATURANO,CHISLEMID FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(h.text(s("FATURANO")), s("FT-500"));
        QCOMPARE(h.integer(s("CHISLEMID")), w->cariIslemId);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM log WHERE TIP=151 AND KARTID=?"), {id}).toLongLong(), 1);
    }

    // With this workstation's own invoice series on (its file at FF000007), a sales waybill's
    // conversion proposes the series' next number, not the shared one after FT000041, and moves
    // the series on as an invoice saved here does: the next conversion proposes FF000009.
    void privateSeriesConversion()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const auto yaz = [](bool irsaliye, const char* satir) {
            QFile f(seriDosyasi(irsaliye));
            return QDir().mkpath(QFileInfo(f).absolutePath()) && f.open(QIODevice::WriteOnly) && f.write(QByteArray(satir) + "\r\n") > 0;
        };
        const auto ilkSatir = [](bool irsaliye) {
            QFile f(seriDosyasi(irsaliye));
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readLine()).trimmed() : s("<yok>");
        };
        QVERIFY(yaz(false, "FF000007") && yaz(true, "FF000003"));
        for (const char* beklenen : {"FF000008", "FF000009"}) {
            qint64 id = 0;
            std::unique_ptr<Tfaturafrm> w(o.kayitli(6, QString(), &id));
            QVERIFY(w->f1->text().isEmpty());
            w->kaydedinceKapat = true;
            numara(QVariantMap{{s("f2"), s("12.03.2026")}});
            onayla(scm::kOnayEvet);
            QVERIFY(w->SpeedButton1Click());
            QVERIFY2(!gorulen().join(u'|').contains(s("daha önce")), qPrintable(gorulen().join(u'|')));
            QCOMPARE(o.c.scalar(s("SELECT FATURANO FROM fatura WHERE ID=?"), {id}).toString(), s(beklenen));
            QCOMPARE(ilkSatir(false), s(beklenen));
            DialogSeam::instance().clear();
        }
    }

    // A stored waybill with a row whose stock card was deleted: the window shows that row too,
    // but the conversion would make it an invoice line of no card, so it is refused naming the
    // waybill and the card, and the stored waybill keeps both its rows.
    void storedWaybillMissingCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        qint64 id = 0;
        Tfaturafrm* acilan = o.kayitli(6, QString(), &id);
        delete acilan;
        const qint64 kart = faturaornek::stok(o.c, s("ŞEKER-5KG"));
        faturaornek::satir(o.c, id, {kart, o.depo, s("Çıkış"), 3, 12.5});
        QVERIFY(o.c.exec(s("UPDATE fatura SET IRSALIYENO='İRS-7' WHERE ID=?"), {id}));
        QVERIFY(o.c.exec(s("DELETE FROM stoktanim WHERE ID=?"), {kart}));
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        QCOMPARE(w->store().rx().recordCount(), 2);
        w->f1->setText(s("FT-501"));
        const QList<qint64> once = o.sayilar();
        DialogSeam::instance().clear();
        numara(QVariantMap{{s("f2"), s("12.03.2026")}});
        onayla(scm::kOnayEvet);
        QVERIFY(!w->SpeedButton1Click());
        const QStringList g = gorulen();
        const QString ret = s("hata:İRS-7 numaralı irsaliyedeki bir kalemin stok kartı (ID %1) bulunamadı. İşleme devam "
                              "edilmeyecek").arg(kart);
        QVERIFY2(g.contains(ret), qPrintable(g.join(u'|')));
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(o.c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}).toLongLong(), 2);
        QCOMPARE(o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}).toInt(), 6);
        QCOMPARE(w->evrakTipi, s("I2"));
        w->setDegisiklikVar(false);
    }

    // Each refusal shows its message and writes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("locked") << s("kilitli") << s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("stored, waybill level 3")
            << s("duzeltme") << s("hata:İrsaliye Evrakları Üzerinde Düzeltme Yetkiniz Yok");
        QTest::newRow("new, waybill level 2")
            << s("yeni") << s("hata:İrsaliye Evrakları Üzerinde Yeni Kaydetme Yetkiniz Yok");
        QTest::newRow("no conversion right") << s("donusum") << s("hata:İrsaliyeden Faturalaştırma Yetkiniz Yok");
        QTest::newRow("invoiced meanwhile")
            << s("faturalasti")
            << s("hata:Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. Değişiklikleriniz "
                 "kaydedilmeyecek.");
        QTest::newRow("merged meanwhile")
            << s("birlesti")
            << s("hata:Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. Değişiklikleriniz "
                 "kaydedilmeyecek.");
        QTest::newRow("no lines") << s("bos") << s("hata:Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez");
        QTest::newRow("no F2 save right") << s("f2hakki") << QString();
        QTest::newRow("number used, not saved")
            << s("numara")
            << s("onay:Belirttiğiniz fatura numarası daha önce başka bir fatura evrağı için kullanılmış. Yine de "
                 "kaydedilsin mi?");
        QTest::newRow("not confirmed") << s("onaysiz") << s("onay:Ekrandaki evrak kaydedilecek ve faturalaştırılacak, "
                                                            "onaylıyor musunuz?");
    }
    void refusals()
    {
        QFETCH(QString, durum);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const bool kayitli = durum == s("kilitli") || durum == s("duzeltme") || durum == s("faturalasti") ||
                             durum == s("birlesti");
        qint64 id = 0;
        std::unique_ptr<Tfaturafrm> w(kayitli ? o.kayitli(6, QString(), &id) : o.yeni(s("I2"), durum == s("bos") ? 0 : 2));
        if (durum == s("kilitli")) {
            o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id});
            w.reset(new Tfaturafrm(o.c));
            QVERIFY(w->evrakAc(id, false, 0));
        }
        if (durum == s("duzeltme"))
            o.f.c.levels('7', s("YETKIIRSALIYE"), '3');
        if (durum == s("yeni"))
            o.f.c.levels('7', s("YETKIIRSALIYE"), '2');
        if (durum == s("donusum"))
            o.f.c.levels('7', s("YETKIIRSALIYEDENFATURALASTIR"), '1');
        if (durum == s("faturalasti"))
            o.c.exec(s("UPDATE fatura SET ISLEMTIPI=2 WHERE ID=?"), {id});
        if (durum == s("birlesti"))
            o.c.exec(s("UPDATE fatura SET DURUM=-2 WHERE ID=?"), {id});
        if (durum == s("f2hakki"))
            o.f.c.set(s("HAR_F2"), s("000000"));
        if (durum == s("numara"))
            w->f1->setText(s("FT000041"));
        DialogSeam::instance().clear();
        if (durum == s("numara") || durum == s("onaysiz")) {
            numara({});
            onayla(scm::kOnayHayir);
        }
        const QList<qint64> once = o.sayilar();
        QVERIFY(!w->SpeedButton1Click());
        const QStringList g = gorulen();
        if (!mesaj.isEmpty())
            QVERIFY2(g.contains(mesaj), qPrintable(g.join(u'|')));
        QCOMPARE(g.contains(s("yerel_faturanumarasi:Fatura Numarası")), durum == s("numara") || durum == s("onaysiz"));
        QCOMPARE(o.sayilar(), once);
        QCOMPARE(w->evrakTipi, s("I2"));
    }

    // "Fatura Tipini Değiştir": the items offered per kind; F2 to F4 and closing unsaved leaves
    // the stored F2; the change saved stores an F4 with the amount as ALACAK; FB takes the slip
    // layout; a locked document refuses.
    void kindChange()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const auto sunulan = [](Tfaturafrm& w) {
            w.ftdMenusu();
            QStringList r;
            if (!w.ftd->menuAction()->isVisible())
                return r;
            for (QAction* a : w.ftdOgeleri)
                if (a->isVisible())
                    r << a->objectName();
            return r;
        };
        qint64 id = 0;
        std::unique_ptr<Tfaturafrm> w(o.kayitli(2, s("F2"), &id));
        QCOMPARE(sunulan(*w), (QStringList{s("ftd1"), s("ftd3"), s("ftd4"), s("ftd9")}));
        std::unique_ptr<Tfaturafrm> gelir(o.yeni(s("F5"), 0));
        QCOMPARE(sunulan(*gelir), QStringList{});
        std::unique_ptr<Tfaturafrm> fis(o.yeni(s("FB"), 0));
        QCOMPARE(sunulan(*fis), QStringList{});
        std::unique_ptr<Tfaturafrm> irs(o.yeni(s("I2"), 0));
        QCOMPARE(sunulan(*irs), (QStringList{s("ftd5"), s("ftd7"), s("ftd8")}));

        QVERIFY(w->ftdClick(4));
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Evrak Tipi Satış İade Faturası Olarak Değiştirildi")});
        QCOMPARE(w->evrakTipi, s("F4"));
        QCOMPARE(w->windowTitle(), s("MUSTERI Ticaret [Satış İade Faturası]"));
        QCOMPARE(sunulan(*w), (QStringList{s("ftd1"), s("ftd2"), s("ftd3"), s("ftd9")}));
        // The change waits for the save: closing asks first, "Hayır" keeps the window.
        QVERIFY(w->degisiklikVar());
        w->goster();
        DialogSeam::instance().clear();
        onayla(scm::kOnayHayir);
        QVERIFY(!w->close());
        QCOMPARE(gorulen(), QStringList{s("onay:Evrağı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi "
                                          "kapatılsın mı?")});
        QCOMPARE(w->evrakTipi, s("F4"));
        w.reset();
        QCOMPARE(o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}).toInt(), 2);

        w.reset(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        w->ftdOgeleri[3]->trigger();
        QVERIFY(w->duzelt_kaydetClick());
        const db::Dataset h = o.c.query(s("SELECT ISLEMTIPI,ISLEMTIPIA,CHISLEMID FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(s("ISLEMTIPI")), 4);
        QCOMPARE(h.text(s("ISLEMTIPIA")), s("Satış İade"));
        const db::Dataset ch = o.c.query(s("SELECT TIP,BORC,ALACAK FROM carihareket WHERE ID=?"), {h.integer(s("CHISLEMID"))});
        QCOMPARE(ch.text(s("TIP")), s("F4"));
        QCOMPARE(ch.number(s("BORC")), 0.0);
        QCOMPARE(ch.number(s("ALACAK")), 23.6);
        QCOMPARE(o.c.scalar(s("SELECT GC FROM stokhareket WHERE FATURAID=?"), {id}).toString(), s("Giriş"));

        std::unique_ptr<Tfaturafrm> yeni(o.yeni(s("F2")));
        QVERIFY(!yeni->fisDuzeni);
        QVERIFY(yeni->ftdClick(9));
        QCOMPARE(yeni->evrakTipi, s("FB"));
        QVERIFY(yeni->fisDuzeni);

        o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id});
        w.reset(new Tfaturafrm(o.c));
        QVERIFY(w->evrakAc(id, false, 0));
        DialogSeam::instance().clear();
        QVERIFY(!w->ftdClick(2));
        QCOMPARE(gorulen(), QStringList{s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş")});
        QCOMPARE(w->evrakTipi, s("F4"));
    }
};

QTEST_MAIN(TestFaturalastir)
#include "test_faturalastir.moc"
