// The layout designer and the group-default dialog offscreen on the run's engine: the first
// showing over an empty table, values typed into the controls surviving save and load, the
// page-setting lists, the attribute controls, the group dialog answered through the dialog
// seam, the two file buttons over chosen layout files, the local layout file, the open-window
// bar and one screenshot per tab.
#include "invoices/faturadizaynfrm.h"
#include "invoices/faturayazdirsecimfrm.h"
#include "invoices/register_openers.h"

#include "opener_recorder.h"
#include "diyalog_kaydi.h"
#include "pencere_testi.h"

#include "client_context.h"
#include "formliste.h"
#include "query.h"
#include "sayi_kutusu.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using invoices::Tfaturadizaynfrm;
using ui::DialogSeam;
using faturatest::gorulen;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A layout file beside the test with the firm table's columns and three records.
QString dosyaYap(db::Connection& firma, const QString& klasor, const QString& ad, bool tablolu)
{
    const QString metin = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=%2").arg(klasor, ad);
    if (!db::Connection::createDatabase(metin))
        return {};
    db::Connection c;
    if (!c.open(metin))
        return {};
    if (tablolu) {
        QStringList kolonlar;
        const db::Dataset tam = firma.query(QStringLiteral("SELECT * FROM faturatanim WHERE 1=0"));
        for (const QString& k : tam.fieldNames())
            kolonlar << (k.toUpper() == QLatin1String("INDEX") ? QStringLiteral("\"INDEX\" float") : k.toUpper());
        c.exec(QStringLiteral("CREATE TABLE faturatanim (%1)").arg(kolonlar.join(u',')));
        for (int n = 1; n <= 3; ++n)
            c.exec(QStringLiteral("INSERT INTO faturatanim (\"INDEX\", ACIKLAMA, X6, S6, FONTSIZE) VALUES (?, ?, ?, ?, ?)"),
                   {n, s("Matbu %1").arg(n), 100 + n, s("Tarih %1:").arg(n), n});
    }
    return klasor + u'/' + ad + QStringLiteral(".sqlite");
}

} // namespace

class TestFaturadizaynfrm : public QObject {
    Q_OBJECT

    std::unique_ptr<openertest::Context> ctx_;
    std::unique_ptr<testsupport::TestDatabase> tdb_;

    core::Tdata& data() const { return ctx_->context->data; }
    db::Connection& c() const { return data().FirmaConnection; }
    QString idx() const { return c().dialect().identifier(QStringLiteral("INDEX")); }
    QVariant deger(int index, const char* kolon) const
    {
        return c().scalar(QStringLiteral("SELECT %1 FROM faturatanim WHERE %2=?").arg(QLatin1String(kolon), idx()), {index});
    }

private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8)); // as the program sets it
        DialogSeam::instance().setScripted(true);
    }
    void init()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
        ctx_ = std::make_unique<openertest::Context>();
        QVERIFY(data().baglan(tdb_->connectionText()));
        data().faturatanimsql.open(); // the login's layout table: the SQL one here
        DialogSeam::instance().clear();
    }
    void cleanup()
    {
        ctx_.reset();
        tdb_.reset();
    }

    void firstShowingSeedsAndShowsEveryTab()
    {
        QWidget panel;
        core::FormListe bar(&panel);
        ctx_->context->formListe = &bar;
        invoices::registerOpeners(ctx_->table());
        QPointer<QWidget> w = ctx_->table().faturadizayn.goster();
        auto* f = qobject_cast<Tfaturadizaynfrm*>(w.data());
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->size(), QSize(857, 607));
        QCOMPARE(f->windowTitle(), s("Fatura Dizaynı"));
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim")).toInt(), 5);
        QCOMPARE(deger(3, "ACIKLAMA").toString(), s("Rapor Düzeni 3"));
        QCOMPARE(c().scalar(QStringLiteral("SELECT %1 FROM faturatanim WHERE VARSAYILAN=1").arg(idx())).toInt(), 1);
        QCOMPARE(f->ComboBox1->currentText(), s("Rapor Düzeni 1"));
        QCOMPARE(f->aciklama->text(), s("Rapor Düzeni 1"));
        QVERIFY(f->varsayilan->isChecked());
        QVERIFY(gorulen().contains(s("yerel_basarili2:Rapor Düzeni 1 yüklendi")));
        QCOMPARE(f->PageControl1->tabText(f->PageControl1->currentIndex()), s("Evrak Alt Toplamları"));
        QCOMPARE(bar.acikPencereler(), QList<QWidget*>{f});

        // Every column the designer edits has its control on one of the tabs.
        for (int n = 1; n <= invoices::kOgeSayisi; ++n) {
            const invoices::DuzenOgesi& o = invoices::duzenOgesi(n);
            QVERIFY2(bool(f->a[n]) == o.duzenlenir('Y') && bool(f->s[n]) == o.duzenlenir('S')
                         && bool(f->x[n]) == o.duzenlenir('X') && bool(f->y[n]) == o.duzenlenir('Y'),
                     qPrintable(QString::number(n)));
        }
        // Marker rows: ticked, disabled, no X; the merged-waybill panel only while ticked.
        QVERIFY(!f->a[12]->isEnabled() && f->a[12]->isChecked() && !f->x[12] && f->y[12]);
        QVERIFY(!f->a[43]->isEnabled() && !f->x[43] && !f->s[13] && f->s[22]);
        QVERIFY(!f->irsaliyeicerikPaneli->isVisible());
        const char* adlar[] = {"dizayn_ust_bilgiler", "dizayn_kalemler", "dizayn_kalemler2",
                               "dizayn_alt_toplamlar", "dizayn_sayfa_ayarlari", "dizayn_birlestirilmis"};
        for (int i = 0; i < f->PageControl1->count(); ++i) {
            f->PageControl1->setCurrentIndex(i);
            if (i == 5)
                QTest::mouseClick(f->irsaliyeicerik_goster, Qt::LeftButton, {}, QPoint(5, f->irsaliyeicerik_goster->height() / 2));
            QVERIFY(pencere::ekranGoruntusu(*f, adlar[i]));
        }
        QVERIFY(f->irsaliyeicerikPaneli->isVisible());

        f->kapat->click();
        QTRY_VERIFY(w.isNull()); // freed on close and gone from the open-window bar
        QCOMPARE(bar.acikSayisi(), 0);
        ctx_->context->formListe = nullptr;
    }

    // Esc and F4 close the designer as "Kapat" does, from a text field too.
    void keysClose()
    {
        invoices::registerOpeners(ctx_->table());
        for (const Qt::Key tus : {Qt::Key_Escape, Qt::Key_F4}) {
            QPointer<QWidget> w = ctx_->table().faturadizayn.goster();
            auto* f = qobject_cast<Tfaturadizaynfrm*>(w.data());
            QVERIFY(f);
            QVERIFY(pencere::tusKapatir(f, f->aciklama, tus));
            QTRY_VERIFY(w.isNull());
        }
    }

    void typedValuesSurviveSaveAndLoad()
    {
        Tfaturadizaynfrm f(data());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ComboBox1->setCurrentIndex(1);
        f.ComboBox1Click();
        QCOMPARE(f.aciklama->text(), s("Rapor Düzeni 2"));

        f.aciklama->setText(s("Şube İrsaliyesi"));
        f.a[1]->setChecked(true);
        f.s[1]->setText(s("Sayın:"));
        f.x[1]->setValue(40);
        f.y[1]->setValue(120);
        f.w[0]->setValue(30);
        f.a[82]->setChecked(true);
        f.x[82]->setValue(300);
        f.y[82]->setValue(25);
        f.y[12]->setValue(260);
        f.s[81]->setText(s("Senet bakiyesi çok uzun bir metin"));
        // Weight at 40, width 8, typed: an attribute spin edit selects its text when entered.
        f.PageControl1->setCurrentIndex(2);
        f.mGoster[0][0]->setChecked(true);
        for (auto [kutu, metin] : {std::pair{f.mSayi[0][0], "40"}, std::pair{f.mSayi[0][1], "8"}}) {
            kutu->setValue(7);
            kutu->setFocus();
            QTRY_COMPARE(kutu->findChild<QLineEdit*>()->selectedText(), QStringLiteral("7"));
            QTest::keyClicks(kutu, QLatin1String(metin));
        }
        f.aciklama->setFocus();
        QCOMPARE(f.mSayi[0][0]->value(), 40);
        QCOMPARE(f.mSayi[0][1]->value(), 8);
        f.dosmod->setCurrentIndex(1);
        f.punto->setCurrentIndex(5);
        f.fiyataYansit[2]->setChecked(true);
        f.irsaliyeicerik_goster->setChecked(true);
        f.irsaliyeicerik_baslik->setText(s("İrsaliyeler"));
        f.irsaliyeicerik_tarihleriyaz->setCurrentIndex(1);
        // A clerk types the page length with a decimal comma, and a wrong width first.
        f.sayfaboyu->setFocus();
        f.sayfaboyu->selectAll();
        QTest::keyClicks(f.sayfaboyu, QStringLiteral("148,5"));
        f.kalemgenislik->setFocus();
        QCOMPARE(f.sayfaboyu->value(), 148.5);
        f.kalemsayisi->selectAll();
        QTest::keyClicks(f.kalemsayisi, QStringLiteral("on iki"));
        f.aciklama->setFocus();
        QCOMPARE(f.kalemsayisi->value(), 0.0); // refused, the box keeps what it had
        f.kalemsayisi->setValue(12);

        const invoices::DuzenDegerleri girilen = f.degerler();
        f.kayit->click();
        QVERIFY(gorulen().contains(s("yerel_basarili2:Rapor Düzeni 2 kaydedildi")));
        QCOMPARE(deger(2, "M1").toString(), QStringLiteral("1,40,8,0,0,0,0,0,0,0,0,0,"));
        QCOMPARE(deger(2, "M2").toString(), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,"));
        QCOMPARE(deger(2, "S81").toString(), s("Senet bakiyesi çok u")); // the column's 20 characters
        QCOMPARE(deger(2, "PAGEHEIGHT").toDouble(), 148.5);
        QCOMPARE(deger(2, "FONTSIZE").toInt(), 5);
        QVERIFY(db::Dataset::toBoolean(deger(2, "DOSMOD")));
        QCOMPARE(deger(2, "Y12").toDouble(), 260.0);

        // Layout 1 shows its own values, then layout 2 comes back as typed.
        f.ComboBox1->setCurrentIndex(0);
        f.ComboBox1Click();
        QCOMPARE(f.aciklama->text(), s("Rapor Düzeni 1"));
        QVERIFY(!f.a[1]->isChecked());
        QCOMPARE(f.punto->currentText(), QStringLiteral("7")); // FONTSIZE empty: 0
        QCOMPARE(f.dosmod->currentText(), s("Grafik Mod"));
        f.ComboBox1->setCurrentIndex(1);
        f.ComboBox1Click();
        QVERIFY(f.degerler() == girilen);
        QCOMPARE(f.punto->currentText(), QStringLiteral("12"));
        QCOMPARE(f.dosmod->currentText(), s("Text Mod"));
        QVERIFY(!f.irsaliyeicerikPaneli->isHidden());

        // "Grafik Mod" stores false; an unticked default leaves the stored mark alone.
        f.dosmod->setCurrentIndex(0);
        f.kayit->click();
        QVERIFY(!db::Dataset::toBoolean(deger(2, "DOSMOD")));
        QVERIFY(db::Dataset::toBoolean(deger(1, "VARSAYILAN")));
    }

    void groupDialog()
    {
        Tfaturadizaynfrm f(data());
        invoices::Tfaturayazdirsecimfrm secim;
        f.duzenSecenekleri = [&secim] { return secim.secenekleriDuzenle(); };
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(pencere::ekranGoruntusu(secim, "evrak_secenekleri"));

        // "Vazgeç" after changing every list: nothing written, no message.
        QVariantMap hepsi;
        for (int i = 1; i <= 6; ++i)
            hepsi.insert(QStringLiteral("ComboBox%1").arg(i), 4);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(1, hepsi);
        f.SpeedButton1->click();
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim WHERE GELIRFATURA IS NOT NULL")).toInt(), 0);
        QVERIFY(!gorulen().join(u'|').contains(s("Güncellendi")));

        // Empty columns show "Rapor Düzeni 1"; "Rapor Düzeni 4" for "Gelir Faturası" stores 3.
        DialogSeam::instance().queueResult(-1, QVariantMap{{QStringLiteral("ComboBox6"), 3}, {QStringLiteral("ComboBox2"), 1}});
        f.SpeedButton1->click();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(secim.listeler.at(i)->currentIndex(), i == 1 ? 1 : 0);
        QCOMPARE(deger(1, "GELIRFATURA").toInt(), 3);
        QCOMPARE(deger(1, "SATISIRSALIYE").toInt(), 1);
        QCOMPARE(deger(1, "SATISFATURA").toInt(), 0);
        QVERIFY(deger(2, "GELIRFATURA").isNull());
        // Written under the wait window, then the self-closing report.
        QCOMPARE(gorulen().mid(1), (QStringList{s("yerel_duzensecenekleri:Evrak Seçenekleri"), s("bekleme:Lütfen Bekleyin"),
                                                 s("bilgi2:Evraklara Göre Düzen Seçenekleri Güncellendi")}));
        // The next call shows what is stored.
        DialogSeam::instance().queueResult(1);
        QVERIFY(!secim.secenekleriDuzenle());
        QCOMPARE(secim.listeler.at(5)->currentText(), s("Rapor Düzeni 4"));
    }

    void fileButtons()
    {
        QTemporaryDir klasor;
        const QString dosya = dosyaYap(c(), klasor.path(), QStringLiteral("faturatanim"), true);
        const QString tablosuz = dosyaYap(c(), klasor.path(), QStringLiteral("bos"), false);
        QVERIFY(!dosya.isEmpty() && !tablosuz.isEmpty());
        Tfaturadizaynfrm f(data());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.ComboBox1->setCurrentIndex(1);
        f.ComboBox1Click();

        // "DB'den Oku": the file's first description, its layout 2 in the controls, the SQL
        // table the working dataset again; saving then copies the layout into the SQL table.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(1, dosya, {}, QLatin1String(invoices::kDuzenDosyasiTuru));
        f.SpeedButton2->click();
        QVERIFY2(gorulen().contains(s("mesaj:Matbu 1")), qPrintable(gorulen().join(u'|')));
        QCOMPARE(f.aciklama->text(), s("Matbu 2"));
        QCOMPARE(f.x[6]->value(), 102);
        QCOMPARE(f.punto->currentIndex(), 2);
        QCOMPARE(&f.calismaTablosu()->kayitlar(), static_cast<core::Query*>(&data().faturatanimsql));
        f.kayit->click();
        QCOMPARE(deger(2, "S6").toString(), s("Tarih 2:"));

        // "DB'ye Yaz" writes into the file's record only.
        f.s[6]->setText(s("Düzenleme:"));
        DialogSeam::instance().queueResult(1, dosya, {}, QLatin1String(invoices::kDuzenDosyasiTuru));
        f.SpeedButton3->click();
        {
            db::Connection d;
            QVERIFY(d.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=faturatanim").arg(klasor.path())));
            QCOMPARE(d.scalar(QStringLiteral("SELECT S6 FROM faturatanim WHERE \"INDEX\"=2")).toString(), s("Düzenleme:"));
            QCOMPARE(d.scalar(QStringLiteral("SELECT S6 FROM faturatanim WHERE \"INDEX\"=1")).toString(), s("Tarih 1:"));
        }
        QCOMPARE(deger(2, "S6").toString(), s("Tarih 2:"));

        // A file without the table: the database error, nothing changed; a cancelled choice: nothing.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(1, tablosuz, {}, QLatin1String(invoices::kDuzenDosyasiTuru));
        f.SpeedButton2->click();
        QVERIFY2(gorulen().join(u'|').contains(QStringLiteral("faturatanim")), qPrintable(gorulen().join(u'|')));
        QCOMPARE(f.aciklama->text(), s("Matbu 2"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(0, {}, {}, QLatin1String(invoices::kDuzenDosyasiTuru));
        f.SpeedButton3->click();
        QCOMPARE(gorulen().size(), 1);
        QCOMPARE(&f.calismaTablosu()->kayitlar(), static_cast<core::Query*>(&data().faturatanimsql));
    }

    // With the local layout file open at login the designer writes it, a second connection
    // sees the change at once, and the file buttons still work.
    void localTable()
    {
        QTemporaryDir ortak, disari;
        const QString yerel = dosyaYap(c(), ortak.path(), QStringLiteral("faturatanim"), true);
        const QString dosya = dosyaYap(c(), disari.path(), QStringLiteral("faturatanim"), true);
        QVERIFY(!yerel.isEmpty() && !dosya.isEmpty());
        QVERIFY(data().faturatanim.open(ortak.path()));
        Tfaturadizaynfrm f(data());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim")).toInt(), 0); // no seeding
        QCOMPARE(f.aciklama->text(), s("Matbu 1"));
        f.aciklama->setText(s("Yerel Düzen"));
        f.varsayilan->setChecked(true);
        f.kayit->click();
        db::Connection ikinci;
        QVERIFY(ikinci.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=faturatanim").arg(ortak.path())));
        QCOMPARE(ikinci.scalar(QStringLiteral("SELECT ACIKLAMA FROM faturatanim WHERE \"INDEX\"=1")).toString(), s("Yerel Düzen"));
        QCOMPARE(ikinci.scalar(QStringLiteral("SELECT COUNT(*) FROM faturatanim WHERE VARSAYILAN=1")).toInt(), 1);

        DialogSeam::instance().queueResult(1, dosya, {}, QLatin1String(invoices::kDuzenDosyasiTuru));
        f.SpeedButton2->click();
        QCOMPARE(f.aciklama->text(), s("Matbu 1"));
        QCOMPARE(&f.calismaTablosu()->kayitlar(), data().faturatanim.rows());
        QVERIFY(data().faturatanim.active());
        f.kayit->click();
        QCOMPARE(ikinci.scalar(QStringLiteral("SELECT ACIKLAMA FROM faturatanim WHERE \"INDEX\"=1")).toString(), s("Matbu 1"));
        data().faturatanim.close();
    }
};

QTEST_MAIN(TestFaturadizaynfrm)
#include "test_faturadizaynfrm.moc"
