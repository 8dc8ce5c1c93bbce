// The account code/title table offscreen over real cards on the run's engine, its questions
// answered through the dialog seam and the other windows reached through recording entries: the
// list and its centre line, footer and grouping, the search box, the column editor and find, the
// popup's single operations (card, web, e-mail, map, keys), the bulk changes through the shared
// walk with its right and centre checks, group changes, letters, the export and a screenshot.
#include "accounts/cari_kod_unvan.h"
#include "accounts/carikodunvanfrm.h"
#include "accounts/register_openers.h"
#include "toplu_kart_islemi.h"

#include "liste_testi.h"
#include "opener_recorder.h"
#include "pencere_testi.h"
#include "recording_exports.h"

#include "bind_dbu.h"
#include "bind_gps_table.h"
#include "bind_msg_table.h"
#include "bind_scm.h"
#include "bind_scm_table.h"
#include "form_openers.h"
#include "query.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

using accounts::Tcarikodunvanfrm;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

using listetest::listeOnay;
using listetest::sunulanMaske;
using listetest::sunulanOgeler;
constexpr char kKod[] = "CHKOD";

void onay(bool evet) { DialogSeam::instance().queueResult(evet ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }
void metin(const QString& t) { DialogSeam::instance().queueResult(scm::kKabul, t, {}, QStringLiteral("metin")); }

using pencere::gorulen;
// The wait window's per-card texts.
QStringList bekleyin(const QString& onEk);
using pencere::metinler;

QStringList bekleyin(const QString& onEk)
{
    return metinler(QStringLiteral("bekleme")).filter(QRegularExpression(u'^' + onEk + QStringLiteral(" \\(")));
}

} // namespace

class TestCarikodunvanfrm : public QObject, listetest::KodluListe<Tcarikodunvanfrm, kKod> {
    Q_OBJECT

    listetest::TestFirmasi firma_;
    std::unique_ptr<openertest::Context>& ctx_ = firma_.ctx;
    openertest::Recorder r_;
    core::bind::MsgExports gercekMsg_;
    core::bind::GpsExports gercekGps_;
    core::bind::ScmExports gercekScm_;
    QList<QUrl> acilan_;
    QPointer<Tcarikodunvanfrm> f_;

    db::Connection& c() { return firma_.c(); }
    qint64 kart(const QString& kod, const QString& unvan, const QVariant& tip, const QVariant& sm = 0,
                const QStringList& alanlar = {}, const QVariantList& degerler = {})
    {
        const qint64 id = c().insert("chtanim", QStringList{"CHKOD", "CHUNVAN", "CHMUSTERITIP", "SM"} + alanlar,
                                     QVariantList{kod, unvan, tip, sm} + degerler);
        if (id <= 0)
            qFatal("kart: %s", qPrintable(c().lastError()));
        c().exec(QStringLiteral("UPDATE chtanim SET ANACHID=? WHERE ID=?"), {id, id});
        return id;
    }
    void hareket(qint64 ch, double borc, double alacak)
    {
        c().insert("carihareket", {"CHID", "BORC", "ALACAK", "TIP"}, {ch, borc, alacak, QStringLiteral("N2")});
    }
    QVariant alan(qint64 id, const char* a)
    {
        return c().scalar(QStringLiteral("SELECT %1 from chtanim where ID=?").arg(QLatin1String(a)), {id});
    }
    void merkez(int sekil, int sm) { firma_.merkez(sekil, sm); }
    // The kept window through the core's opener, as the main window opens it.
    Tcarikodunvanfrm* ac()
    {
        core::carikodunvan_ac();
        f_ = bul();
        return f_;
    }
    QString footer(const Tcarikodunvanfrm& f, const char* alan)
    {
        return f.gruplar->footerText(f.model->modelColumnOf(f.model->defColumnOfField(QLatin1String(alan))));
    }

private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        QVERIFY(firma_.kur(std::move(tdb)));
        ctx_->login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ayse"));
        ctx_->levels('7');
        core::OpenerTable& t = ctx_->table();
        openertest::registerAll(t, r_);
        accounts::registerOpeners(t);
        t.caritanim.kartAc = r_.entry(t.caritanim.kartAc.name());
        t.caritanim.yeniKartAc = r_.entry(t.caritanim.yeniKartAc.name());
        for (auto* m : {&t.carihesap.mutabakatYazdir, &t.carihesap.mutabakat2Yazdir, &t.carihesap.ihtarnameYazdir})
            *m = r_.entry(m->name());
        t.kartgruplari.gruplariGoster = r_.entry(t.kartgruplari.gruplariGoster.name());
        t.caridetay.detayAc = r_.entry(t.caridetay.detayAc.name());
        gercekMsg_ = core::bind::msgExports();
        VELT_RECORD(core::bind::msgExports(), MSG, ayar_SMTP_alicilist)
        VELT_RECORD(core::bind::msgExports(), MSG, ac_mailgonder)
        gercekGps_ = core::bind::gpsExports();
        VELT_RECORD(core::bind::gpsExports(), GPS, yeniharita)
        gercekScm_ = core::bind::scmExports();
        listetest::cokluSecimiKaydet();
    }
    void init()
    {
        DialogSeam::instance().clear();
        recording::calls().clear();
        r_.calls.clear();
        acilan_.clear();
        merkez(0, 0);
        for (const char* k : {"CARITANIM", "GRUPTANIM"})
            ctx_->set(QLatin1String(k), QStringLiteral("111111"));
        QVERIFY(firma_.bosalt({"carihareket", "chtanim", "grupkalem", "grup", "fiyatliste"}));
    }
    void cleanup()
    {
        delete f_.data();
    }
    void cleanupTestCase()
    {
        core::bind::msgExports() = gercekMsg_;
        core::bind::gpsExports() = gercekGps_;
        core::bind::scmExports() = gercekScm_;
        firma_.birak();
    }

    // Current-account kinds only; the centre line by mode and centre; balances and AKTIF texts;
    // the footer; the web-service password never loaded.
    void list_data()
    {
        QTest::addColumn<int>("sekil");
        QTest::addColumn<int>("sm");
        QTest::addColumn<QStringList>("beklenenKodlar");
        const QStringList hepsi{"C001", "C002", "C003", "C004", "C005"};
        QTest::newRow("no centres") << 0 << 3 << hepsi;
        QTest::newRow("mode 1, centre 3") << 1 << 3 << QStringList{"C001", "C002", "C003", "C005"};
        QTest::newRow("mode 1, no user centre") << 1 << 0 << hepsi;
        QTest::newRow("centre list mode") << 2 << 3 << hepsi;
    }
    void list()
    {
        QFETCH(int, sekil);
        QFETCH(int, sm);
        QFETCH(QStringList, beklenenKodlar);
        const qint64 alfa = kart("C001", "ALFA", s("Alıcı"), 3, {"VELTWEBPAROLA"}, {"gizli"});
        kart("C002", "BETA", s("Satıcı"), 0);
        kart("C003", "GAMA", s("Alıcı+Satıcı"), QVariant());
        const qint64 delta = kart("C004", "DELTA", QStringLiteral("Genel Cari"), 5);
        const qint64 eps = kart("C005", "EPS", s("Alıcı"), 3);
        kart("K001", "KASA", QStringLiteral("Kasa"), 0);
        kart("B001", "BANKA", s("Banka Hesabı"), 0);
        kart("X001", "TIPSIZ", QVariant(), 0);
        c().exec(QStringLiteral("UPDATE chtanim SET AKTIF=NULL where ID=?"), {eps});
        hareket(alfa, 1500, 250.5);
        hareket(alfa, 0, 100);
        hareket(delta, 10, 0);
        merkez(sekil, sm);
        Tcarikodunvanfrm* f = ac();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), s("Cari Kod Ünvan Tablosu"));
        QCOMPARE(kodlar(*f), beklenenKodlar);
        QCOMPARE(f->sorguMetni().join(u' ').contains(QLatin1String("COALESCE(ch.SM,0)=?")), sekil == 1 && sm > 0);
        QVERIFY(!f->sorguMetni().join(u' ').contains(QLatin1String("VELTWEBPAROLA"), Qt::CaseInsensitive));
        QVERIFY(!f->liste().hasField(QStringLiteral("VELTWEBPAROLA")));
        const int a = kaynak(*f, "C001"), b = kaynak(*f, "C002"), e = kaynak(*f, "C005");
        QCOMPARE(f->model->displayText(a, f->model->defColumnOfField("BAKIYE")), QStringLiteral("1.149,50"));
        QCOMPARE(f->model->displayText(b, f->model->defColumnOfField("BAKIYE")), QString());
        QCOMPARE(f->model->text(e, "AKTIFSTR"), QStringLiteral("Pasif"));
        QCOMPARE(f->model->text(a, "AKTIFSTR"), QStringLiteral("Aktif"));
        QCOMPARE(footer(*f, "CHKOD"), s("Kart Sayısı : %1").arg(beklenenKodlar.size()));
        QCOMPARE(footer(*f, "BAKIYE"), beklenenKodlar.contains("C004") ? QStringLiteral("1.159,50") : QStringLiteral("1.149,50"));
        // The nine columns of a new window, in order, with bold key cells and headers.
        QStringList gorunen;
        for (const grid::ColumnDef& d : f->model->columns())
            if (d.visible)
                gorunen << d.caption;
        QCOMPARE(gorunen, (QStringList{"Cari Kod", s("Cari Ünvan"), "Tip", "Bakiye", s("Özel Kod 1"), s("Özel Kod 2"),
                                       s("Özel Kod 3"), s("Özel Kod 4"), s("Özel Kod 5")}));
        QVERIFY(f->model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!f->model->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(f->gorunum->horizontalHeader()->font().bold());
        QCOMPARE(f->gorunum->horizontalHeader()->font().family(), QStringLiteral("Arial"));
        // The opener keeps the window: a second call lists again in the same one.
        core::carikodunvan_ac();
        QCOMPARE(bul(), f);
    }

    // One group row per kind with its balance sum; a group row is no card.
    void groupingByKind()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"));
        const qint64 b = kart("C002", "BETA", s("Alıcı"));
        const qint64 g = kart("C003", "GAMA", s("Satıcı"));
        hareket(a, 100, 0);
        hareket(b, 0, 40);
        hareket(g, 7.25, 0);
        Tcarikodunvanfrm* f = ac();
        QVERIFY(f->izgara->groupByBoxVisible());
        f->gruplar->setGroupIndex(f->model->defColumnOfField("CHMUSTERITIP"), 0);
        QCOMPARE(f->gruplar->groupCount(), 2);
        const int bakiye = f->model->defColumnOfField("BAKIYE");
        QStringList gruplar;
        for (int i = 0; i < f->gruplar->groupCount(); ++i)
            gruplar << f->gruplar->groupCaption(i) + u'=' + f->gruplar->summaryText(bakiye, grid::SummaryPosition::GroupRow, i);
        QCOMPARE(gruplar, (QStringList{s("Tip: Alıcı=60,00"), s("Tip: Satıcı=7,25")}));
        QVERIFY(f->gorunum->isColumnHidden(f->model->modelColumnOf(f->model->defColumnOfField("CHMUSTERITIP"))));
        f->gorunum->setCurrentRow(0); // the group row
        f->kartTanimi();
        QCOMPARE(metinler("hata"), QStringList{s("Giriş Seçilmedi ya da Liste Boş")});
        QVERIFY(r_.calls.isEmpty());
        // A selected collapsed group row holds no card: a bulk change lists none, as with no
        // selection, and changes none.
        f->gruplar->collapseAll();
        f->gorunum->selectionModel()->select(f->gruplar->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        listeOnay(true);
        f->aktifPasifAyarla(0);
        QCOMPARE(gorulen("listeonay").value(0).details, QStringList());
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim where AKTIF=0")).toInt(), 0);
        f->grubaEkle();
        QCOMPARE(metinler("hata").last(), s("Hiçbir Cari Kart Seçilmedi"));
        // Find reaches a row inside a collapsed group.
        f->gruplar->collapseAll();
        metin(QStringLiteral("GAMA"));
        f->ara();
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C003"));
        QCOMPARE(f->seciliKartlar(), QStringList{QString::number(g) + QStringLiteral("|(C003) GAMA")});
    }

    // The search box: any case the Turkish way, visible columns only, red when nothing passes;
    // the editor makes a column searchable; "Ara" looks at every field.
    void searchBoxAndFind()
    {
        kart("C001", "ABC Ticaret", s("Alıcı"), 0, {"EPOSTA"}, {"gizli@ornek.com"});
        const qint64 diger = kart("C002", "Diğer", s("Alıcı"));
        Tcarikodunvanfrm* f = ac();
        const QColor kirmizi(219, 116, 111);
        f->aramaEdit->setText(QStringLiteral("xyz"));
        QCOMPARE(f->model->rowCount(), 0);
        QCOMPARE(f->aramaEdit->palette().color(QPalette::Base), kirmizi);
        f->aramaEdit->setText(QStringLiteral("abc"));
        QCOMPARE(kodlar(*f), QStringList{"C001"});
        f->aramaEdit->setText(s("DİĞ")); // "Diğer" in upper case, the dotted capital İ
        QCOMPARE(kodlar(*f), QStringList{"C002"});
        f->aramaEdit->setText(s("DIĞ"));
        QCOMPARE(f->model->rowCount(), 0);
        f->aramaEdit->setText(QStringLiteral("ABC"));
        QCOMPARE(kodlar(*f), QStringList{"C001"});
        QCOMPARE(f->aramaEdit->palette().color(QPalette::Base), QColor(Qt::white));
        f->aramaEdit->setText(QStringLiteral("ornek"));
        QCOMPARE(f->model->rowCount(), 0); // EPOSTA is hidden
        // After a search the card the clerk sees is current: the ledger opens for it, and a card
        // that still passes a changed search stays current.
        f->aramaEdit->setText(s("diğ"));
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C002"));
        r_.calls.clear();
        f->hareketDetayi();
        QCOMPARE(r_.calls, QStringList{"caridetay.detayAc " + QString::number(diger) + " 1"});
        f->aramaEdit->setText(QString());
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C002"));
        f->aramaEdit->setText(QStringLiteral("ornek"));
        // "Ara" finds it in the hidden column (the filter cleared first, so the row shows).
        f->aramaEdit->clear();
        f->gorunum->setCurrentRow(f->gruplar->rowOfSource(kaynak(*f, "C002")));
        metin(QStringLiteral("ornek"));
        f->ara();
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C001"));
        // F3 with the same text wraps round to it; an unknown text says so and stays.
        f->sonrakiniBul();
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C001"));
        metin(QStringLiteral("yok böyle"));
        f->ara();
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C001"));
        QVERIFY(metinler("hata2").contains(s("Arama Metni Bulunamadı")));
        // The column editor shows EPOSTA (entry 29): now the box finds it.
        QString maske(50, u'0');
        for (int i = 0; i < 7; ++i)
            maske[i] = u'1';
        maske[28] = u'1';
        DialogSeam::instance().queueResult(scm::kKabul, maske, {}, QStringLiteral("coklusecim"));
        f->kolonlariDuzenle();
        QVERIFY(f->model->columns()[f->model->defColumnOfField("EPOSTA")].visible);
        QVERIFY(!f->gorunum->isColumnHidden(f->model->modelColumnOf(f->model->defColumnOfField("EPOSTA"))));
        f->aramaEdit->setText(QStringLiteral("ornek"));
        QCOMPARE(kodlar(*f), QStringList{"C001"});
    }

    // 50 entries with the visible ones ticked; a cancel keeps the columns; a new window has nine.
    void columnEditor()
    {
        kart("C001", "ALFA", s("Alıcı"));
        Tcarikodunvanfrm* f = ac();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("coklusecim"));
        f->kolonlariDuzenle();
        QCOMPARE(sunulanOgeler.size(), 50);
        QCOMPARE(sunulanOgeler.first(), QStringLiteral("Hesap Tipi"));
        QCOMPARE(sunulanOgeler.at(35), QStringLiteral("Aktif/Pasif"));
        QCOMPARE(sunulanOgeler.last(), QStringLiteral("Barkod"));
        QCOMPARE(sunulanMaske, QStringLiteral("1111111") + QString(43, u'0'));
        QCOMPARE(f->model->columns()[f->model->defColumnOfField("OZELKOD5")].visible, true);
        // Hide everything but the balance, and show the last entry.
        QString maske(50, u'0');
        maske[1] = u'1';
        maske[49] = u'1';
        DialogSeam::instance().queueResult(scm::kKabul, maske, {}, QStringLiteral("coklusecim"));
        f->kolonlariDuzenle();
        QVERIFY(!f->model->columns()[f->model->defColumnOfField("CHMUSTERITIP")].visible);
        QVERIFY(f->model->columns()[f->model->defColumnOfField("BARKOD")].visible);
        QVERIFY(f->model->columns()[f->model->defColumnOfField("CHKOD")].visible);
        f->close(); // frees itself
        QTRY_VERIFY(f_.isNull());
        Tcarikodunvanfrm* yeni = ac();
        QVERIFY(yeni->model->columns()[yeni->model->defColumnOfField("CHMUSTERITIP")].visible);
        QVERIFY(!yeni->model->columns()[yeni->model->defColumnOfField("BARKOD")].visible);
    }

    // The web visit: the messages, the question, and only web addresses handed to the system.
    void webVisit_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("acilan"); // empty: nothing opened
        QTest::newRow("no scheme") << "www.x.com" << "http://www.x.com";
        QTest::newRow("secure") << "https://x.com/a?b=1" << "https://x.com/a?b=1";
        QTest::newRow("plain upper") << "HTTP://x.com" << "http://x.com";
        QTest::newRow("no scheme, a port") << "www.firma.com.tr:8080/siparis" << "http://www.firma.com.tr:8080/siparis";
        QTest::newRow("host and port") << "localhost:8080" << "http://localhost:8080";
        QTest::newRow("file url") << "file:///etc/passwd" << "";
        QTest::newRow("local path") << "/etc/passwd" << "";
        QTest::newRow("windows program") << "C:\\Windows\\notepad.exe" << "";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("mail") << "mailto:a@b.c" << "";
    }
    void webVisit()
    {
        QFETCH(QString, web);
        QFETCH(QString, acilan);
        kart("C001", "ALFA", s("Alıcı"), 0, {"WEB"}, {web});
        kart("C002", "BOS", s("Alıcı"));
        Tcarikodunvanfrm* f = ac();
        f->gezgin = [this](const QUrl& u) {
            acilan_ << u;
            return true;
        };
        sec(*f, {"C002"});
        f->webAdresiniZiyaretEt();
        QCOMPARE(metinler("hata"), QStringList{s("Seçili Kart İçin Web Adresi Belirtilmemiş")});
        sec(*f, {"C001"});
        onay(false);
        f->webAdresiniZiyaretEt();
        QVERIFY(acilan_.isEmpty());
        DialogSeam::instance().clear();
        onay(true);
        f->webAdresiniZiyaretEt();
        QCOMPARE(metinler("onay"), QStringList{u'\'' + web + s("' web bağlantısı ziyaret edilecek. Devam Edilsin mi?")});
        if (acilan.isEmpty()) {
            QVERIFY(acilan_.isEmpty());
            QCOMPARE(metinler("hata"), QStringList{s("Gezgin Nesnesine Erişim Hatası")});
        } else {
            QCOMPARE(acilan_.size(), 1);
            QCOMPARE(acilan_.first().toString(), acilan);
        }
    }

    // E-mail to the selected cards that have an address; the single operations through openers;
    // the map list; the window's keys.
    void popupOperations()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"), 0, {"EPOSTA"}, {"a@x.com"});
        const qint64 b = kart("C002", "BETA", s("Alıcı"), 0, {"EPOSTA"}, {"adres yok"});
        const qint64 g = kart("C003", "GAMA", s("Alıcı"), 0, {"EPOSTA", "GPSENLEM", "GPSBOYLAM"},
                              {"g@x.com", 41000000, 29000000});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C003", "C002", "C001"});
        QCOMPARE(f->seciliKartlar(), (QStringList{QString::number(g) + "|(C003) GAMA",
                                                  QString::number(b) + "|(C002) BETA",
                                                  QString::number(a) + "|(C001) ALFA"}));
        f->epostaGonder();
        QCOMPARE(recording::calls(), (QStringList{"VELT_MSG_ayar_SMTP_alicilist([g@x.com|a@x.com])", "VELT_MSG_ac_mailgonder()"}));
        recording::calls().clear();
        f->haritadaGoster(0);
        QCOMPARE(recording::calls().filter("yeniharita").size(), 1); // only GAMA has a location
        f->smsGonder();
        QCOMPARE(metinler("bilgi"), QStringList{s("SMS Kredisi İçin VELT'den Bilgi Alın")});

        sec(*f, {"C001"});
        f->kartTanimi();
        f->hareketDetayi();
        f->kartGruplari();
        f->ozelFiyatlar();
        f->yeniKart();
        const QString id = QString::number(a);
        QCOMPARE(r_.calls, (QStringList{"caritanim.kartAc " + id, "caridetay.detayAc " + id + " 1",
                                        "kartgruplari.gruplariGoster 0 " + id, "kartozelfiyatlandirma.cariIcinAc " + id,
                                        "caritanim.yeniKartAc"}));
        // Enter in the grid opens the card; F7 a new one; Ctrl+H the map its menu item names, not
        // the calculator.
        r_.calls.clear();
        recording::calls().clear();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->gorunum->setFocus();
        QTest::keyClick(f->gorunum, Qt::Key_Return);
        QTest::keyClick(f->gorunum, Qt::Key_F7);
        QCOMPARE(r_.calls, (QStringList{"caritanim.kartAc " + id, "caritanim.yeniKartAc"}));
        sec(*f, {"C003"}); // the card with a location
        f->gorunum->setFocus();
        QTest::keyClick(f->gorunum, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!pencere::gorulenTurler().contains(QStringLiteral("hesapmakinesi")));
        QVERIFY(!recording::calls().filter("yeniharita").isEmpty());
        // An empty list: the card actions stop.
        f->aramaEdit->setText(QStringLiteral("yok"));
        DialogSeam::instance().clear();
        f->hareketDetayi();
        QCOMPARE(metinler("hata"), QStringList{s("Giriş Seçilmedi ya da Liste Boş")});
    }

    // The walk over cards of centres 3 and 5 by a user of centre 3 (the window made before the
    // login changed, so both are listed); and without the change right nothing happens.
    void bulkActiveWithCentres()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"), 3);
        const qint64 b = kart("C002", "BETA", s("Alıcı"), 5);
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001", "C002"});
        merkez(1, 3);
        listeOnay(true);
        f->aktifPasifAyarla(0);
        const QList<ui::ShownDialog> onaylar = gorulen("listeonay");
        QCOMPARE(onaylar.size(), 1);
        QCOMPARE(onaylar[0].text, s("Seçili Kartlar Pasif Olarak Değiştirilecek. Onaylıyor musunuz?"));
        QCOMPARE(onaylar[0].details, (QStringList{"(C001) ALFA", "(C002) BETA"}));
        QCOMPARE(bekleyin("Bekleyin"), (QStringList{"Bekleyin (1/2)", "Bekleyin (2/2)"}));
        QCOMPARE(alan(a, "AKTIF").toInt(), 0);
        QCOMPARE(alan(b, "AKTIF").toInt(), 1);
        QCOMPARE(metinler("hata"), QStringList{s("1 kart için işlem yapılmadı. Sorumluluk Merkezi Yetkiniz Yok")});
        QCOMPARE(f->gorunum->currentSourceRow(), 0); // the other updates end on the first row

        DialogSeam::instance().clear();
        ctx_->set(QStringLiteral("CARITANIM"), QStringLiteral("110111"));
        merkez(0, 0);
        sec(*f, {"C001", "C002"});
        f->aktifPasifAyarla(1);
        QVERIFY(gorulen("listeonay").isEmpty());
        QCOMPARE(alan(a, "AKTIF").toInt(), 0);
        // Refusing the confirmation changes nothing either.
        ctx_->set(QStringLiteral("CARITANIM"), QStringLiteral("111111"));
        listeOnay(false);
        f->aktifPasifAyarla(1);
        QCOMPARE(alan(a, "AKTIF").toInt(), 0);
    }

    // Each bulk change on two cards: its confirmation, the values written, bound as typed.
    void bulkUpdates_data()
    {
        QTest::addColumn<int>("islem");
        QTest::addColumn<QString>("girdi");   // the text entered, where the change asks one
        QTest::addColumn<QString>("alanAdi");
        QTest::addColumn<QVariant>("beklenen"); // invalid: NULL
        QTest::addColumn<QString>("onayMetni");
        QTest::addColumn<QString>("ilkSatir");
        QTest::newRow("special code with apostrophe") << 0 << "O'NEIL" << "OZELKOD2" << QVariant("O'NEIL")
            << s("Seçili Kartların Özel Kod 2 Alanları O'NEIL Olarak Değiştirilecek. Onaylıyor musunuz?")
            << s("(C001) ALFA hesabı, Özel Kod 2:eski");
        QTest::newRow("line discount 2 used") << 1 << "" << "ISKONTO2VAR" << QVariant(1)
            << s("Seçili Kartlar Kalem İskonto 2 Kullanıyor Olarak Değiştirilecek. Onaylıyor musunuz?") << "(C001) ALFA";
        QTest::newRow("line discount 3 not used") << 2 << "" << "ISKONTO3VAR" << QVariant(0)
            << s("Seçili Kartlar Kalem İskonto 3 Kullanmıyor Olarak Değiştirilecek. Onaylıyor musunuz?") << "(C001) ALFA";
        QTest::newRow("terminal text cleared") << 3 << "" << "ACIKLAMA2" << QVariant("")
            << s("Seçili Kartların Terminal Bilgi Alanları  Olarak Değiştirilecek. Onaylıyor musunuz?")
            << s("(C001) ALFA hesabı, Terminal Bilgi Alanı:terminal");
        QTest::newRow("terminal text apostrophe") << 3 << "a'; DROP TABLE chtanim; --" << "ACIKLAMA2"
            << QVariant("a'; DROP TABLE chtanim; --")
            << s("Seçili Kartların Terminal Bilgi Alanları a'; DROP TABLE chtanim; -- Olarak Değiştirilecek. Onaylıyor musunuz?")
            << s("(C001) ALFA hesabı, Terminal Bilgi Alanı:terminal");
        QTest::newRow("location removed") << 4 << "" << "GPSENLEM" << QVariant()
            << s("Seçili Kartların Lokasyon Etiketleri İptal Edilecek. Onaylıyor musunuz?")
            << "(C001) ALFA Enlem:41000000,Boylam:29000000";
        QTest::newRow("price list linked") << 5 << "" << "FIYATLISTEID" << QVariant(-1) // the list's ID
            << s("Seçili Kartlar (L1) Perakende Fiyat Listesine Bağlanacak. Onaylıyor musunuz?") << "(C001) ALFA";
        QTest::newRow("price list unlinked") << 6 << "" << "FIYATLISTEID" << QVariant(0)
            << s("Seçili Kartların Fiyat Liste Bağlantıları İptal Edilecek. Onaylıyor musunuz?") << "(C001) ALFA";
    }
    void bulkUpdates()
    {
        QFETCH(int, islem);
        QFETCH(QString, girdi);
        QFETCH(QString, alanAdi);
        QFETCH(QVariant, beklenen);
        QFETCH(QString, onayMetni);
        QFETCH(QString, ilkSatir);
        const QStringList alanlar{"OZELKOD2", "ACIKLAMA2", "GPSENLEM", "GPSBOYLAM", "ISKONTO3VAR", "FIYATLISTEID"};
        const QVariantList degerler{"eski", "terminal", 41000000, 29000000, 1, 9};
        const qint64 a = kart("C001", "ALFA", s("Alıcı"), 0, alanlar, degerler);
        const qint64 b = kart("C002", "BETA", s("Alıcı"), 0, alanlar, degerler);
        const qint64 g = kart("C003", "GAMA", s("Alıcı"), 0, alanlar, degerler);
        const qint64 liste = c().insert("fiyatliste", {"KOD", "ISIM", "AKTIF"}, {"L1", "Perakende", 1});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001", "C002"});
        // GAMA is the current row, outside the selection.
        f->gorunum->selectionModel()->setCurrentIndex(f->gruplar->index(f->gruplar->rowOfSource(kaynak(*f, "C003")), 0),
                                                      QItemSelectionModel::NoUpdate);
        QString ozelKodIlk;
        int ozelKodListesi = 0;
        f->ozelKodSecici = [&](int l, const QString& ilk, QString& kod) {
            ozelKodListesi = l;
            ozelKodIlk = ilk;
            kod = girdi;
            return true;
        };
        f->fiyatListesiSecici = [liste] { return liste; };
        const QVariant gamaOnce = alan(g, alanAdi.toLatin1().constData()); // GAMA is not selected
        if (islem == 3)
            metin(girdi);
        listeOnay(true);
        switch (islem) {
        case 0: f->ozelKodDegistir(2); break;
        case 1: f->kalemIskontoAyarla(2, 1); break;
        case 2: f->kalemIskontoAyarla(3, 0); break;
        case 3: f->terminalBilgiDuzelt(); break;
        case 4: f->lokasyonEtiketiKaldir(); break;
        case 5: f->fiyatListesineBagla(); break;
        case 6: f->fiyatListesiBaglantisiniKaldir(); break;
        }
        const QList<ui::ShownDialog> onaylar = gorulen("listeonay");
        QCOMPARE(onaylar.size(), 1);
        QCOMPARE(onaylar[0].text, onayMetni);
        QCOMPARE(onaylar[0].details.value(0), ilkSatir);
        if (islem == 0) {
            QCOMPARE(ozelKodListesi, 5); // account special code 2 is the list 3 + 2
            QCOMPARE(ozelKodIlk, QStringLiteral("eski"));
            QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "C003")); // the row is kept after the reload
        } else {
            QCOMPARE(f->gorunum->currentSourceRow(), 0); // the other changes end on the first row
        }
        if (islem == 3)
            QCOMPARE(metinler("metin"), QStringList{s("Terminal Bilgi Alanı")});
        const QVariant beklenenDeger = beklenen == QVariant(-1) ? QVariant(liste) : beklenen;
        for (qint64 id : {a, b}) {
            const QVariant v = alan(id, alanAdi.toLatin1().constData());
            if (!beklenenDeger.isValid())
                QVERIFY2(v.isNull(), qPrintable(v.toString()));
            else
                QCOMPARE(v.toString(), beklenenDeger.toString());
        }
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim")).toInt(), 3);
        QCOMPARE(alan(g, alanAdi.toLatin1().constData()), gamaOnce);
        if (islem == 4)
            QVERIFY(alan(a, "GPSBOYLAM").isNull());
        QVERIFY(metinler("mesaj").isEmpty());
        QCOMPARE(f->model->text(kaynak(*f, "C001"), alanAdi), beklenenDeger.isValid() ? beklenenDeger.toString() : QString());
    }

    // Ending before any statement: a cancelled picker, a missing price list, no selection.
    void bulkEndsEarly()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"), 0, {"OZELKOD1", "FIYATLISTEID"}, {"K", 4});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001"});
        f->ozelKodSecici = [](int, const QString&, QString&) { return false; };
        f->ozelKodDegistir(1);
        f->fiyatListesiSecici = [] { return qint64(0); };
        f->fiyatListesineBagla();
        f->fiyatListesiSecici = [] { return qint64(987654); };
        f->fiyatListesineBagla();
        QCOMPARE(metinler("hata"), QStringList{s("Liste Bilgilerine Ulaşılamıyor!")});
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("metin"));
        f->terminalBilgiDuzelt();
        QVERIFY(gorulen("listeonay").isEmpty());
        QCOMPARE(alan(a, "OZELKOD1").toString(), QStringLiteral("K"));
        QCOMPARE(alan(a, "FIYATLISTEID").toInt(), 4);
        // No row selected: an empty list to confirm, and nothing changes.
        f->gorunum->clearSelection();
        listeOnay(true);
        f->aktifPasifAyarla(0);
        QCOMPARE(gorulen("listeonay").value(0).details, QStringList());
        QCOMPARE(alan(a, "AKTIF").toInt(), 1);
    }

    // The terminal text fills its column (50 characters, Turkish letters counted as one each) and
    // is written whole to every selected card; one character more is refused before anything is
    // asked, with its limit, and every card keeps its text.
    void terminalTextAtItsWidth_data()
    {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<bool>("yazilir");
        const QString elli = s("ÇAY OCAĞI İÇİN KAPI ŞİFRESİ: ÖĞLEN ÜÇTE GİRİŞ YAP ");
        QTest::newRow("the column's width") << elli.left(50) << true;
        QTest::newRow("one over") << elli.left(50) + u'X' << false;
    }
    void terminalTextAtItsWidth()
    {
        QFETCH(QString, girdi);
        QFETCH(bool, yazilir);
        QCOMPARE(s("ÇAY OCAĞI İÇİN KAPI ŞİFRESİ: ÖĞLEN ÜÇTE GİRİŞ YAP ").left(50).size(), 50);
        const qint64 a = kart("C001", "ALFA", s("Alıcı"), 0, {"ACIKLAMA2"}, {"eski"});
        const qint64 b = kart("C002", "BETA", s("Alıcı"), 0, {"ACIKLAMA2"}, {"eski"});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001", "C002"});
        metin(girdi);
        if (yazilir)
            listeOnay(true);
        f->terminalBilgiDuzelt();
        QCOMPARE(gorulen("listeonay").size(), yazilir ? 1 : 0);
        QCOMPARE(metinler("hata"),
                 yazilir ? QStringList()
                         : QStringList{s("Terminal Bilgi Alanı en fazla 50 karakter olabilir; girilen metin 51 karakter. "
                                         "Lütfen kısaltın.")});
        QVERIFY(metinler("mesaj").isEmpty()); // no "Hata" per card
        for (qint64 id : {a, b})
            QCOMPARE(alan(id, "ACIKLAMA2").toString(), yazilir ? girdi : QStringLiteral("eski"));
    }

    // A special code fills its column (100 characters, Turkish letters one each) on every
    // selected card; one more is refused once with its limit before the confirmation list,
    // and no card changes on either engine (no "Hata" per card).
    void specialCodeAtItsWidth_data()
    {
        QTest::addColumn<int>("fazla");
        QTest::newRow("the column's width") << 0;
        QTest::newRow("one over") << 1;
    }
    void specialCodeAtItsWidth()
    {
        QFETCH(int, fazla);
        const qint64 a = kart("C001", "ALFA", s("Alıcı"), 0, {"OZELKOD4"}, {"eski"});
        const qint64 b = kart("C002", "BETA", s("Alıcı"), 0, {"OZELKOD4"}, {"eski"});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001", "C002"});
        const QString kod = s("ÇAY OCAĞI İÇİN ŞİŞE ÜÇ GÖZLÜ ").repeated(4).left(100) + QString(fazla, u'İ');
        f->ozelKodSecici = [kod](int, const QString&, QString& k) {
            k = kod;
            return true;
        };
        if (!fazla)
            listeOnay(true);
        f->ozelKodDegistir(4);
        QCOMPARE(gorulen("listeonay").size(), fazla ? 0 : 1);
        QCOMPARE(metinler("hata"),
                 fazla ? QStringList{s("Özel Kod 4 en fazla 100 karakter olabilir; girilen metin 101 karakter. Lütfen kısaltın.")}
                       : QStringList());
        QVERIFY(metinler("mesaj").isEmpty());
        for (qint64 id : {a, b})
            QCOMPARE(alan(id, "OZELKOD4").toString(), fazla ? QStringLiteral("eski") : kod);
    }

    // A failing statement shows "Hata" and the walk goes on with the next card.
    void walkGoesOnAfterFailure()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"));
        const qint64 b = kart("C002", "BETA", s("Alıcı"));
        core::TopluIslem islem;
        islem.onayMetni = QStringLiteral("Onay");
        QStringList sira;
        islem.deyim = [&](qint64 id) {
            sira << QString::number(id);
            if (id == a)
                return c().exec(QStringLiteral("UPDATE chtanim SET YOKBOYLE=1 where ID=?"), {id});
            return c().exec(QStringLiteral("UPDATE chtanim SET AKTIF=0 where ID=?"), {id});
        };
        int yenileme = 0;
        islem.yenile = [&] { ++yenileme; };
        listeOnay(true);
        const core::TopluSonuc sonuc =
            core::topluKartIslemi({{a, 0, "(C001) ALFA"}, {b, 0, "(C002) BETA"}}, islem);
        QVERIFY(sonuc.yapildi);
        QCOMPARE(sonuc.hatali, 1);
        QCOMPARE(sonuc.islenen, 1);
        QCOMPARE(sira, (QStringList{QString::number(a), QString::number(b)}));
        QCOMPARE(metinler("mesaj"), QStringList{"Hata"});
        QCOMPARE(alan(b, "AKTIF").toInt(), 0);
        QCOMPARE(yenileme, 1);
    }

    // The "Hata" box of a failed card is a real window here: it opens with the wait window out
    // of its way (that one stays above every window and hid the box the walk waits on), and the
    // wait window is back for the next card.
    void failureBoxNotUnderTheWaitWindow()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"));
        const qint64 b = kart("C002", "BETA", s("Alıcı"));
        const auto beklemeGorunur = [] {
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Tbeklemefrm") && w->isVisible())
                    return true;
            return false;
        };
        QStringList kutular;
        QTimer bekci;
        bekci.setInterval(10);
        connect(&bekci, &QTimer::timeout, this, [&] {
            if (auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                kutular << kutu->text() + (beklemeGorunur() ? QStringLiteral(" (altında)") : QString());
                kutu->done(QMessageBox::Ok);
            }
        });
        bool sonrakindeBekleme = false;
        core::TopluIslem islem;
        islem.onay = [] { return true; };
        islem.deyim = [&](qint64 id) {
            if (id == b)
                sonrakindeBekleme = beklemeGorunur();
            return id != a;
        };
        DialogSeam::instance().setScripted(false);
        bekci.start();
        const core::TopluSonuc sonuc = core::topluKartIslemi({{a, 0, "(C001) ALFA"}, {b, 0, "(C002) BETA"}}, islem);
        bekci.stop();
        DialogSeam::instance().setScripted(true);
        QCOMPARE(sonuc.hatali, 1);
        QCOMPARE(kutular, QStringList{"Hata"});
        QVERIFY(sonrakindeBekleme);
        QVERIFY(!beklemeGorunur());
    }

    // Adding reports both counts and numbers an empty group from 1; removing absent cards; the
    // right and the empty selection.
    void groups()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"));
        const qint64 b = kart("C002", "BETA", s("Alıcı"));
        const qint64 g3 = kart("C003", "GAMA", s("Alıcı"));
        const qint64 dolu = c().insert("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G1", "Bayiler", 0, 1});
        const qint64 bos = c().insert("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G2", "Yeni", 0, 1});
        c().insert("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {dolu, b, 4});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001", "C002", "C003"});
        f->grupSecici = [&] { return dolu; };
        listeOnay(true);
        f->grubaEkle();
        QCOMPARE(gorulen("listeonay").value(0).text, s("Seçili Kartlar Bayiler Grubuna Eklenecek, Onaylıyor musunuz?"));
        QCOMPARE(gorulen("listeonay").value(0).details, (QStringList{"(C001) ALFA", "(C002) BETA", "(C003) GAMA"}));
        QCOMPARE(bekleyin("Ekleniyor"), (QStringList{"Ekleniyor (1/3)", "Ekleniyor (2/3)", "Ekleniyor (3/3)"}));
        QCOMPARE(metinler("bilgi"), QStringList{s("2 Kart Gruba Eklendi. 1 Kart Zaten Gruptaydı. Tamamlandı.")});
        QCOMPARE(c().scalar("SELECT SIRA from grupkalem where GRUPID=? and KARTID=?", {dolu, g3}).toInt(), 6);

        DialogSeam::instance().clear();
        sec(*f, {"C003", "C001"});
        f->grupSecici = [&] { return bos; };
        listeOnay(true);
        f->gruptanSil(); // none of them is in "Yeni"
        QCOMPARE(metinler("bilgi"), QStringList{s("2 Kart Zaten Grupta Değildi. Tamamlandı.")});
        DialogSeam::instance().clear();
        listeOnay(true);
        f->grubaEkle();
        QCOMPARE(c().scalar("SELECT SIRA from grupkalem where GRUPID=? and KARTID=?", {bos, g3}).toInt(), 1);
        QCOMPARE(c().scalar("SELECT SIRA from grupkalem where GRUPID=? and KARTID=?", {bos, a}).toInt(), 2);

        DialogSeam::instance().clear();
        f->grupSecici = [&] { return dolu; };
        listeOnay(true);
        f->gruptanSil();
        QCOMPARE(gorulen("listeonay").value(0).text, s("Seçili Kartlar Bayiler Grubundan Kaldırılacak, Onaylıyor musunuz?"));
        QCOMPARE(bekleyin("Kaldırılıyor"), (QStringList{s("Kaldırılıyor (1/2)"), s("Kaldırılıyor (2/2)")}));
        QCOMPARE(metinler("bilgi"), QStringList{s("2 Kart Gruptan Kaldırıldı. Tamamlandı.")});
        QCOMPARE(c().scalar("SELECT COUNT(*) from grupkalem where GRUPID=?", {dolu}).toInt(), 1);

        // Without the group change right, or with nothing selected, nothing is asked.
        DialogSeam::instance().clear();
        int secildi = 0;
        f->grupSecici = [&] { ++secildi; return dolu; };
        ctx_->set(QStringLiteral("GRUPTANIM"), QStringLiteral("110111"));
        f->grubaEkle();
        QCOMPARE(secildi, 0);
        f->gorunum->clearSelection();
        f->grubaEkle();
        QVERIFY(metinler("hata").contains(s("Hiçbir Cari Kart Seçilmedi")));
        QCOMPARE(secildi, 0);
        QCOMPARE(c().scalar("SELECT COUNT(*) from grupkalem").toInt(), 3);
    }

    // Another user adds a card to the same group at the same time: that addition has locked the
    // group and inserted its member at the next position, not yet committed, when this window
    // adds its card. The window waits for it and puts its card after it: no two members of the
    // group share a position.
    void groupAdditionWhileAnotherUserAdds()
    {
        const qint64 a = kart("C001", "ALFA", s("Alıcı"));
        const qint64 b = kart("C002", "BETA", s("Alıcı"));
        const qint64 grup = c().insert("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G1", s("Çay Bayileri"), 0, 1});
        c().insert("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {grup, kart("C000", "ESKI", s("Alıcı")), 4});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001"});
        f->grupSecici = [&] { return grup; };

        std::promise<QString> basladi;
        std::thread baska([&] {
            db::Connection b2;
            const bool yazdi = b2.open(firma_.tdb->connectionText()) && b2.begin() &&
                               !b2.query("SELECT ID from grup where ID=?" + b2.dialect().forUpdate(), {grup}).isEmpty() &&
                               b2.insert("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {grup, b, 5}) >= 0;
            basladi.set_value(yazdi ? QString() : b2.lastError());
            if (!yazdi)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(500)); // this window's addition runs now
            b2.commit();
        });
        const QString hata = basladi.get_future().get();
        listeOnay(true);
        f->grubaEkle();
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(metinler("bilgi"), QStringList{s("1 Kart Gruba Eklendi. Tamamlandı.")});
        QCOMPARE(c().scalar("SELECT SIRA from grupkalem where GRUPID=? and KARTID=?", {grup, b}).toInt(), 5);
        QCOMPARE(c().scalar("SELECT SIRA from grupkalem where GRUPID=? and KARTID=?", {grup, a}).toInt(), 6);
        QCOMPARE(c().scalar("SELECT COUNT(DISTINCT SIRA) from grupkalem where GRUPID=?", {grup}).toInt(), 3);
    }

    // A group change whose writes fail says so by count, in a stop box without "Tamamlandı.",
    // after the "Hata" of each card; with some cards done their count comes first.
    void groupChangeFailures()
    {
        kart("C001", "ALFA", s("Alıcı"));
        kart("C002", "BETA", s("Alıcı"));
        const qint64 grup = c().insert("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G1", "Bayiler", 0, 1});
        Tcarikodunvanfrm* f = ac();
        f->grupSecici = [&] { return grup; };
        sec(*f, {"C001"});
        listeOnay(true);
        f->grubaEkle();
        QCOMPARE(metinler("bilgi"), QStringList{s("1 Kart Gruba Eklendi. Tamamlandı.")});

        QVERIFY(c().exec(QStringLiteral("ALTER TABLE grupkalem RENAME TO grupkalem_yok")));
        auto geriAl = qScopeGuard([this] { c().exec(QStringLiteral("ALTER TABLE grupkalem_yok RENAME TO grupkalem")); });
        const struct { bool ekle; QString sonuc; } durumlar[] = {
            {true, s("2 Kart Gruba Eklenemedi.")},
            {false, s("2 Kart Gruptan Kaldırılamadı.")},
        };
        for (const auto& d : durumlar) {
            DialogSeam::instance().clear();
            sec(*f, {"C001", "C002"});
            listeOnay(true);
            d.ekle ? f->grubaEkle() : f->gruptanSil();
            QCOMPARE(metinler("mesaj"), (QStringList{"Hata", "Hata"}));
            QVERIFY(metinler("bilgi").isEmpty());
            QCOMPARE(metinler("hata"), QStringList{d.sonuc});
        }
        geriAl.dismiss();
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE grupkalem_yok RENAME TO grupkalem")));
        QCOMPARE(c().scalar("SELECT COUNT(*) from grupkalem where GRUPID=?", {grup}).toInt(), 1);
    }

    // Letters: merging skips sub-accounts and cards without a main card; without it all print.
    void letters_data()
    {
        QTest::addColumn<bool>("birlestir");
        QTest::addColumn<int>("hangisi");
        QTest::newRow("reconciliation merged") << true << 0;
        QTest::newRow("dunning not merged") << false << 2;
    }
    void letters()
    {
        QFETCH(bool, birlestir);
        QFETCH(int, hangisi);
        const qint64 ana = kart("C001", "ANA", s("Alıcı"), 5);
        const qint64 alt = kart("C002", "ALT", s("Alıcı"));
        const qint64 sifir = kart("C003", "SIFIR", s("Alıcı"));
        const qint64 bos = kart("C004", "BOS", s("Alıcı"));
        c().exec("UPDATE chtanim SET ANACHID=? where ID=?", {ana, alt});
        c().exec("UPDATE chtanim SET ANACHID=0 where ID=?", {sifir});
        c().exec("UPDATE chtanim SET ANACHID=NULL where ID=?", {bos});
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C002", "C001", "C003", "C004"});
        DialogSeam::instance().queueResult(scm::kKabul, QDate(2026, 3, 31), {}, QStringLiteral("tarih"));
        onay(birlestir);
        listeOnay(true);
        merkez(1, 3); // letters make no centre check: ANA of centre 5 prints
        f->mektupYazdir(hangisi);
        QCOMPARE(metinler("tarih"), QStringList{s("Mütabakat Tarihi Seçin")});
        QCOMPARE(metinler("onay"), QStringList{s("Mütabakatlar İçin Alt Hesaplar Birleştirilsin mi?")});
        QCOMPARE(gorulen("listeonay").value(0).text,
                 s("Seçili Kartlar İçin 31.03.2026 Tarihli Mütabakat Mektubu Yazdırılacak. Onaylıyor musunuz?"));
        const QString yazici = hangisi == 0 ? "carihesap.mutabakatYazdir " : "carihesap.ihtarnameYazdir ";
        if (birlestir) {
            QCOMPARE(r_.calls, QStringList{yazici + QString::number(ana) + " 1 1 2026-03-31"});
        } else {
            QStringList hepsi;
            for (qint64 id : {alt, ana, sifir, bos})
                hepsi << yazici + QString::number(id) + " 1 0 2026-03-31";
            QCOMPARE(r_.calls, hepsi);
        }
        QCOMPARE(bekleyin("Bekleyin").size(), 4);
        // A cancelled date ends it.
        r_.calls.clear();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("tarih"));
        f->mektupYazdir(1);
        QVERIFY(r_.calls.isEmpty());
    }

    // Merged letters whose main-card check cannot be read print nothing for those cards and say
    // why, one box per card, while the walk goes on.
    void lettersCheckFailing()
    {
        kart("C001", "ANA", s("Alıcı"));
        kart("C002", "IKI", s("Alıcı"));
        Tcarikodunvanfrm* f = ac();
        sec(*f, {"C001", "C002"});
        DialogSeam::instance().queueResult(scm::kKabul, QDate(2026, 3, 31), {}, QStringLiteral("tarih"));
        onay(true);
        listeOnay(true);
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE chtanim RENAME TO chtanim_yok")));
        auto geriAl = qScopeGuard([this] { c().exec(QStringLiteral("ALTER TABLE chtanim_yok RENAME TO chtanim")); });
        f->mektupYazdir(0);
        geriAl.dismiss();
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE chtanim_yok RENAME TO chtanim")));
        QVERIFY(r_.calls.isEmpty());
        QCOMPARE(bekleyin("Bekleyin").size(), 2);
        const QStringList kutular = metinler("mesaj");
        QCOMPARE(kutular.size(), 2);
        QVERIFY2(kutular[0].contains(QLatin1String("chtanim"), Qt::CaseInsensitive), qPrintable(kutular[0]));
    }

    // The export: the save dialog's proposal and the visible columns in the chosen file.
    void exportVisibleColumns()
    {
        kart("C001", "ALFA", s("Alıcı"), 0, {"EPOSTA"}, {"a@x.com"});
        hareket(c().scalar("SELECT ID from chtanim").toLongLong(), 12.5, 0);
        Tcarikodunvanfrm* f = ac();
        QTemporaryDir klasor;
        DialogSeam::instance().queueResult(1, klasor.filePath("tablo"), {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        const QList<ui::ShownDialog> d = gorulen("dosyakaydet");
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].caption, QStringLiteral("Excel'e Kaydet"));
        QCOMPARE(d[0].text, s("VELT Cari Kod Ünvan Tablosu"));
        const QString dosya = klasor.filePath("tablo.xlsx");
        QVERIFY(QFile::exists(dosya));
        QVERIFY(metinler("hata").isEmpty());
        if (testsupport::xlsxReaderMissing())
            QSKIP("python3-openpyxl is not installed");
        const QJsonObject sayfa = testsupport::readXlsxBack(dosya);
        auto hucre = [&](const char* a) { return testsupport::xlsxCell(sayfa, a).value("v").toVariant().toString(); };
        QCOMPARE(hucre("A1"), QStringLiteral("Cari Kod"));
        QCOMPARE(hucre("D1"), QStringLiteral("Bakiye"));
        QCOMPARE(hucre("I1"), s("Özel Kod 5"));
        QVERIFY(hucre("J1").isEmpty()); // EPOSTA is hidden
        QCOMPARE(hucre("A2"), QStringLiteral("C001"));
        QCOMPARE(hucre("C2"), s("Alıcı"));
        // An .xls name is written as a workbook beside it; a cancel writes nothing.
        DialogSeam::instance().queueResult(1, klasor.filePath("eski.xls"), {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        QVERIFY(QFile::exists(klasor.filePath("eski.xlsx")));
        DialogSeam::instance().queueResult(0, {}, {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files).size(), 2);
    }

    void screenshot()
    {
        const qint64 a = kart("C001", s("ALFA GIDA TİC. LTD. ŞTİ."), s("Alıcı"), 0, {"OZELKOD1", "OZELKOD2"}, {"İSTANBUL", "BAYİ"});
        const qint64 b = kart("C002", s("BETA İNŞAAT A.Ş."), s("Satıcı"), 0, {"OZELKOD1"}, {"ANKARA"});
        kart("C003", s("GAMA MARKET"), s("Alıcı"), 0, {"OZELKOD1", "OZELKOD2"}, {"İZMİR", "PERAKENDE"});
        kart("C004", s("DELTA TEKSTİL"), QStringLiteral("Genel Cari"), 0);
        hareket(a, 12500, 3250.75);
        hareket(b, 0, 8400);
        Tcarikodunvanfrm* f = ac();
        f->showNormal();
        f->resize(1100, 420);
        f->gruplar->setGroupIndex(f->model->defColumnOfField("CHMUSTERITIP"), 0);
        f->gruplar->expandAll();
        sec(*f, {"C001"});
        QVERIFY(pencere::ekranGoruntusu(*f, "carikodunvanfrm"));
    }
};

QTEST_MAIN(TestCarikodunvanfrm)
#include "test_carikodunvanfrm.moc"
