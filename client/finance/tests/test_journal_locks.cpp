// The journal's grid-menu actions on its listed documents, on the run's engine: locking and
// unlocking the day with the rights of the test's login table and their reports, an invoice's
// header, rows that fail; the refused bulk cancel; the extra columns with their layout file.
#include "finance/journal_locks.h"

#include "finans_test_yardim.h"
#include "kasa_firmasi.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_view.h"
#include "scm/dialog_sonuclari.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using finance::JournalLocks;
using ui::DialogSeam;
using namespace kasatest;

namespace {

// "kind:text" of the dialogs since the last call, the wait window left out; forgotten after.
QStringList kutular()
{
    QStringList out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind != QLatin1String(scm::tur::bekleme))
            out << d.kind + u':' + d.text;
    DialogSeam::instance().clear();
    return out;
}

QList<int> kilitler(Firma& f, const QList<qint64>& idler)
{
    QList<int> out;
    for (qint64 id : idler)
        out << f.db.scalar(QStringLiteral("SELECT KILITLI FROM carihareket WHERE ID=?"), {id}).toInt();
    return out;
}

// The walk over the day's list with the question answered; `once` runs between reading the
// list and walking it.
void yurut(Firma& f, const QDate& gun, bool kilitle, bool evet = true, const std::function<void()>& once = {})
{
    JournalQuery q;
    q.gun = gun;
    const QList<finance::KilitSatiri> satirlar = JournalLocks::satirlar(f.liste(q));
    if (once)
        once();
    DialogSeam::instance().clear();
    if (!satirlar.isEmpty()) // an empty list asks nothing
        DialogSeam::instance().queueResult(evet ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay));
    JournalLocks(f.db).tumunuIsle(satirlar, kilitle, {});
}

QString kilitSorusu()
{
    return s("onay:Seçili Gün/Tarih Aralığı İçin Tüm Cari Hareket Evrakları Kilitlenecek. Onaylıyor musunuz?");
}
QString acmaSorusu()
{
    return s("onay:Seçili Gün/Tarih Aralığı İçin Tüm Cari Hareket Evrak Kilitleri Açılacak. Onaylıyor musunuz?");
}

QString dosyaMetni(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<yok>");
}

// The headers of the journal's shown columns after the ten standard ones.
QStringList gorunenEkler(const Tkasafrm& f)
{
    QStringList out;
    for (int d = 10; d < f.model->columns().size(); ++d)
        if (!f.gorunum->isColumnHidden(f.model->modelColumnOf(d)))
            out << f.model->columns().at(d).caption;
    return out;
}

} // namespace

class TestJournalLocks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void init() { QFile::remove(finance::ekAlanDosyasi()); }
    void cleanupTestCase() { QFile::remove(finance::ekAlanDosyasi()); }

    // The walks of whole days, one day per case: the rights of the login table decide per row,
    // the report counts listed rows, the question's "Hayır" and an empty day change nothing.
    void walks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        // Lock and unlock rights are flags 5 and 6 of HAR_<code>.
        firma.c.set(QStringLiteral("HAR_N1"), QStringLiteral("111111"));
        firma.c.set(QStringLiteral("HAR_N2"), QStringLiteral("111110"));
        firma.c.set(QStringLiteral("HAR_B2"), QStringLiteral("111101"));
        firma.c.set(QStringLiteral("HAR_N3"), QStringLiteral("11110"));
        firma.c.set(QStringLiteral("HAR_N4"), QStringLiteral("X"));
        struct Durum {
            const char* ad;
            std::function<QList<qint64>(const QDate&)> gun; // writes the day's rows, in list order
            bool kilitle, evet;
            QStringList kutular;
            QList<int> sonra;
        };
        const auto ikiIslem = [&](const QDate& g, int kilit) {
            const auto [a, b] = firma.ikiBacak("N1", g, firma.cari, firma.portfoy, 10);
            const auto [c, d] = firma.ikiBacak("N1", g, firma.cari, firma.portfoy, 20);
            firma.db.exec("UPDATE carihareket SET KILITLI=? WHERE TARIH=?", {kilit, gece(g)});
            return QList<qint64>{a, b, c, d};
        };
        const auto karisik = [&](const QDate& g, int kilit) {
            QList<qint64> out;
            for (const char* tip : {"N2", "B2", "N2", "B2", "N2"})
                out << firma.bacak(QLatin1String(tip), g, firma.cari, 0, 0, 1, 0, 0, kilit);
            return out;
        };
        const Durum durumlar[] = {
            {"two two-leg transactions", [&](const QDate& g) { return ikiIslem(g, 0); }, true, true,
             {kilitSorusu(), s("bilgi:Tüm Evraklar Kilitlendi")}, {1, 1, 1, 1}},
            {"unlocked again", [&](const QDate& g) { return ikiIslem(g, 1); }, false, true,
             {acmaSorusu(), s("bilgi:Tüm Evrak Kilitleri Açıldı")}, {0, 0, 0, 0}},
            {"N may be locked, B not", [&](const QDate& g) { return karisik(g, 0); }, true, true,
             {kilitSorusu(), s("bilgi:3 Evrak Kilitlendi, 2 Evrak Kilitlenemedi")}, {1, 0, 1, 0, 1}},
            {"B may be unlocked, N not", [&](const QDate& g) { return karisik(g, 1); }, false, true,
             {acmaSorusu(), s("bilgi:2 Evrak Kilidi Açıldı, 3 Evrak Kilidi Açılamadı")}, {1, 0, 1, 0, 1}},
            {"no lock right", [&](const QDate& g) {
                 return QList<qint64>{firma.bacak("N3", g, firma.cari, 0, 0, 1, 0), firma.bacak("N4", g, firma.cari, 0, 0, 1, 0)};
             }, true, true, {kilitSorusu(), s("hata:Hiçbir Evrak Kilitlenemedi, Kilit Yetkilerinizi Kontrol Edin")}, {0, 0}},
            {"no unlock right", [&](const QDate& g) {
                 return QList<qint64>{firma.bacak("N3", g, firma.cari, 0, 0, 1, 0, 0, 1)};
             }, false, true, {acmaSorusu(), s("hata:Hiçbir Evrak Kilidi Açılamadı, Kilit Açma Yetkilerinizi Kontrol Edin")}, {1}},
            {"answered Hayır", [&](const QDate& g) { return ikiIslem(g, 0); }, true, false, {kilitSorusu()}, {0, 0, 0, 0}},
            {"empty day", [&](const QDate&) { return QList<qint64>{}; }, true, true, {s("hata:Hiçbir Evrak Bulunamadı")}, {}},
            {"empty day, unlocking", [&](const QDate&) { return QList<qint64>{}; }, false, true,
             {s("hata:Hiçbir Evrak Bulunamadı")}, {}},
        };
        QDate gun = kGun;
        for (const Durum& d : durumlar) {
            gun = gun.addDays(1);
            const QList<qint64> idler = d.gun(gun);
            yurut(firma, gun, d.kilitle, d.evet);
            QVERIFY2(kutular() == d.kutular, d.ad);
            QVERIFY2(kilitler(firma, idler) == d.sonra, d.ad);
        }
        // The wait text counts the rows.
        gun = gun.addDays(1);
        ikiIslem(gun, 0);
        yurut(firma, gun, true);
        QCOMPARE(pencere::metinler(QLatin1String(scm::tur::bekleme)).filter(QStringLiteral("(")),
                 (QStringList{"Kilitleniyor (1/4)", "Kilitleniyor (2/4)", "Kilitleniyor (3/4)", "Kilitleniyor (4/4)"}));
        yurut(firma, gun, false);
        QCOMPARE(pencere::metinler(QLatin1String(scm::tur::bekleme)).filter(QStringLiteral("(")).value(0),
                 s("Açılıyor (1/4)"));
    }

    // An invoice row locks its own leg and its header; a row without TIP and a row whose
    // statement fails count as failed, and the failed one keeps nothing of its statements.
    void invoiceAndFailures()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        for (const char* k : {"HAR_F2", "HAR_N1", "HAR_C0"})
            firma.c.set(QLatin1String(k), QStringLiteral("111111"));
        const qint64 f2 = firma.bacak("F2", kGun, firma.cari, 0, 0, 118, 0);
        const qint64 fatura = firma.db.insert("fatura", {"CHISLEMID", "CHID", "KILITLI"}, {f2, firma.cari, 0});
        const qint64 baska = firma.db.insert("fatura", {"CHISLEMID", "CHID", "KILITLI"}, {f2 + 1000, firma.cari, 0});
        const auto faturaKilidi = [&](qint64 id) {
            return firma.db.scalar(QStringLiteral("SELECT KILITLI FROM fatura WHERE ID=?"), {id}).toInt();
        };
        JournalLocks kilit(firma.db);
        QVERIFY(kilit.hareketKilitle(f2, QStringLiteral("F2"), true));
        QCOMPARE(kilitler(firma, {f2}), QList<int>{1});
        QCOMPARE(faturaKilidi(fatura), 1);
        QCOMPARE(faturaKilidi(baska), 0);
        QVERIFY(kilit.hareketKilitle(f2, QStringLiteral("F2"), false));
        QCOMPARE(kilitler(firma, {f2}), QList<int>{0});
        QCOMPARE(faturaKilidi(fatura), 0);
        // An empty TIP, a kind without the right.
        QVERIFY(!kilit.hareketKilitle(f2, QString(), true));
        QVERIFY(!kilit.hareketKilitle(f2, QStringLiteral("N2"), true));
        QCOMPARE(kilitler(firma, {f2}), QList<int>{0});

        // A day with an invoice, a two-leg N1 and a leg without TIP, walked while the invoice
        // header table cannot be read: the invoice's leg stays unlocked and the message is shown.
        const auto [a, b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 10);
        const qint64 tipsiz = firma.bacak(QString(), kGun, firma.cari, 0, 0, 1, 0);
        yurut(firma, kGun, true, true, [&] { QVERIFY(firma.db.exec("ALTER TABLE fatura RENAME TO fatura_eski")); });
        const QStringList k = kutular();
        QCOMPARE(k.size(), 3);
        QCOMPARE(k.first(), kilitSorusu());
        QVERIFY2(k.at(1).startsWith(QStringLiteral("hata:")) && k.at(1).contains(QStringLiteral("fatura")), qPrintable(k.at(1)));
        QCOMPARE(k.last(), s("bilgi:2 Evrak Kilitlendi, 2 Evrak Kilitlenemedi"));
        QCOMPARE(kilitler(firma, {f2, a, b, tipsiz}), (QList<int>{0, 1, 1, 0}));
        QVERIFY(firma.db.exec("ALTER TABLE fatura_eski RENAME TO fatura"));
        yurut(firma, kGun, true);
        QCOMPARE(kutular().last(), s("bilgi:3 Evrak Kilitlendi, 1 Evrak Kilitlenemedi"));
        QCOMPARE(faturaKilidi(fatura), 1);
    }

    // Rows another user removed after the list was read: an invoice cancelled (header and leg)
    // and a two-leg transaction deleted. Nothing of them is left to lock, so they count as not
    // locked and the report names only the transaction that was.
    void rowsGoneBeforeTheWalk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        for (const char* k : {"HAR_F2", "HAR_N1"})
            firma.c.set(QLatin1String(k), QStringLiteral("111111"));
        const qint64 f2 = firma.bacak("F2", kGun, firma.cari, 0, 0, 118, 0);
        firma.db.insert("fatura", {"CHISLEMID", "CHID", "KILITLI"}, {f2, firma.cari, 0});
        const auto [a, b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 10);
        const auto [c, d] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 20);
        yurut(firma, kGun, true, true, [&] {
            QVERIFY(firma.db.exec("DELETE FROM fatura WHERE CHISLEMID=?", {f2}));
            QVERIFY(firma.db.exec("DELETE FROM carihareket WHERE ID IN (?,?,?)", {f2, a, b}));
        });
        QCOMPARE(kutular(), (QStringList{kilitSorusu(), s("bilgi:2 Evrak Kilitlendi, 3 Evrak Kilitlenemedi")}));
        QCOMPARE(kilitler(firma, {c, d}), (QList<int>{1, 1}));
        JournalLocks kilit(firma.db);
        for (qint64 id : {f2, a}) {
            QVERIFY(!kilit.hareketKilitle(id, id == f2 ? QStringLiteral("F2") : QStringLiteral("N1"), false));
            QVERIFY2(kilit.hata().isEmpty(), qPrintable(kilit.hata()));
        }
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ID IN (?,?,?)", {f2, a, b}).toInt(), 0);
    }

    // An invoice row locked while another user saves that invoice: the save has written its
    // header and writes its account movement after a pause. The lock waits for the save and then
    // locks both; it took the movement first and the header after, so the two deadlocked and one
    // of them failed (PostgreSQL).
    void invoiceLockedWhileItIsSaved()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        const qint64 f2 = firma.bacak("F2", kGun, firma.cari, 0, 0, 118, 0);
        const qint64 fatura = firma.db.insert("fatura", {"CHISLEMID", "CHID", "KILITLI"}, {f2, firma.cari, 0});
        JournalLocks kilit(firma.db);
        bool kilitlendi = false;
        const QString kayitHatasi = finanstest::baskaKullaniciIken(
            tdb->connectionText(), [&](db::Connection& b) { return b.exec("UPDATE fatura SET KILITLI=0 WHERE ID=?", {fatura}); },
            [&] { kilitlendi = kilit.hareketKilitle(f2, QStringLiteral("F2"), true); },
            [&](db::Connection& b) { return b.exec("UPDATE carihareket SET ACIKLAMA=? WHERE ID=?", {s("çay ocağı"), f2}); });
        QVERIFY2(kayitHatasi.isEmpty(), qPrintable(kayitHatasi));
        QVERIFY2(kilitlendi, qPrintable(kilit.hata()));
        QCOMPARE(kilitler(firma, {f2}), QList<int>{1});
        QCOMPARE(firma.db.scalar("SELECT KILITLI FROM fatura WHERE ID=?", {fatura}).toInt(), 1);
        QCOMPARE(firma.db.scalar("SELECT ACIKLAMA FROM carihareket WHERE ID=?", {f2}).toString(), s("çay ocağı"));
    }

    // Through the window: the menu's lock reloads the list, which then shows "Evet"; the bulk
    // cancel lists the selected documents and always refuses.
    void windowActions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.c.set(QStringLiteral("HAR_N1"), QStringLiteral("111111"));
        firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 10);
        const qint64 c5 = firma.bacak("C0", kGun, firma.cari, 0, 0, 7, 0);
        auto f = yeniKasa(kGun);
        QStringList menu;
        for (QAction* a : f->izgaraMenusu->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(menu.mid(6), (QStringList{"-", s("Tüm Evrakları Kilitle"), s("Tüm Evrak Kilitlerini Kaldır"), "-",
                                           s("Ek Alanları Aç/Kapat"), "-", s("Seçili Evrakları Sil")}));
        QVERIFY(f->idyeGit(c5));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay));
        f->izgaraMenusu->actions().at(7)->trigger();
        QCOMPARE(kutular(), (QStringList{kilitSorusu(), s("bilgi:2 Evrak Kilitlendi, 1 Evrak Kilitlenemedi")}));
        QCOMPARE(pencere::gosterilen(*f->model, QStringLiteral("KILITLI")), (QStringList{"Evet", "Evet", s("Hayır")}));
        QCOMPARE(f->seciliId(), c5);

        // Two selected rows give two lines; "Evet" is refused and nothing goes.
        pencere::satirlariSec(f->gorunum, *f->gruplar, *f->model, QStringLiteral("TIP"), {"C0"});
        f->gorunum->selectionModel()->select(f->gruplar->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QLatin1String(scm::tur::listeonay));
        f->seciliEvraklariSil();
        const QList<ui::ShownDialog> liste = pencere::gorulen(QLatin1String(scm::tur::listeonay));
        QCOMPARE(liste.size(), 1);
        QCOMPARE(liste[0].text, s("Seçili Evraklar İptal Edilecek. Onaylıyor musunuz?"));
        QCOMPARE(liste[0].details, (QStringList{s("120.001 hesabının, E-C0 numaralı Cari Hesap B/A Dekontu evrağı"),
                                                s("120.001 hesabının, E-N1 numaralı Cariye Nakit Ödeme evrağı")}));
        QCOMPARE(kutular().last(), s("hata:Toplu Evrak İptali Desteklenmiyor"));
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::listeonay));
        f->seciliEvraklariSil();
        QCOMPARE(pencere::gorulenTurler(), QStringList{QLatin1String(scm::tur::listeonay)});
        QCOMPARE(firma.db.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket")).toInt(), 3);
    }

    // The extra columns: the choice shows exactly the chosen ones and writes the file; a new
    // journal applies the file at designed widths, skipping other lines; a cancel changes nothing.
    void extraColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 1250.5);
        const qint64 z1 = firma.bacak("Z1", kGun, firma.cari, 0, 0, 0, 900, 0, 1);
        firma.db.exec("UPDATE carihareket SET KTARIHSAAT=?", {gece(kGun).addSecs(9 * 3600 + 125)});
        firma.db.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {z1});
        firma.log(151, z1, "MEHMET", gece(kGun).addSecs(14 * 3600));
        const QString dosya = finance::ekAlanDosyasi();
        auto f = yeniKasa(kGun);
        f->resize(1500, 500);
        QVERIFY(gorunenEkler(*f).isEmpty());
        QCOMPARE(f->ekAlanMaskesi(), QStringLiteral("0000000"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("0000011"), {}, QLatin1String(scm::tur::coklusecim));
        f->ekAlanlariAcKapat();
        const ui::ShownDialog secim = DialogSeam::instance().last();
        QCOMPARE(secim.text.split(u'\n'), finance::ekAlanOgeleri());
        QCOMPARE(finance::ekAlanOgeleri().value(2), s("Evrak Kilit Pozisyonu"));
        QCOMPARE(gorunenEkler(*f), (QStringList{s("Kayıt Zamanı"), s("Değiştirme Zamanı")}));
        QCOMPARE(dosyaMetni(dosya), QStringLiteral("ALAN=KTARIHSAAT,135\r\nALAN=DTARIHSAAT,135\r\n"));
        QVERIFY(pencere::ekranGoruntusu(*f, "kasafrm_ekalanlar"));
        // A resized column keeps its width in the file.
        f->gorunum->horizontalHeader()->resizeSection(f->model->modelColumnOf(15), 150);
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("0010011"), {}, QLatin1String(scm::tur::coklusecim));
        f->ekAlanlariAcKapat();
        QCOMPARE(dosyaMetni(dosya), QStringLiteral("ALAN=KILITLI,50\r\nALAN=KTARIHSAAT,150\r\nALAN=DTARIHSAAT,135\r\n"));
        // Cancelled: columns and file stay.
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QLatin1String(scm::tur::coklusecim));
        f->ekAlanlariAcKapat();
        QCOMPARE(f->ekAlanMaskesi(), QStringLiteral("0010011"));
        QCOMPARE(dosyaMetni(dosya).count(u'\n'), 3);
        f.reset();

        // A file written by hand: another key, an unknown field and a width are not applied.
        {
            QFile yaz(dosya);
            QVERIFY(yaz.open(QIODevice::WriteOnly));
            yaz.write("ALAN=KILITLI,90\nSUTUN=KTARIHSAAT,80\nALAN=YOKALAN,40\nALAN=TERMINALISIM\n");
        }
        auto g = yeniKasa(kGun);
        QCOMPARE(gorunenEkler(*g), (QStringList{"Terminal", "Kilitli"}));
        QCOMPARE(g->gorunum->columnWidth(g->model->modelColumnOf(12)), 50);
        QCOMPARE(pencere::gosterilen(*g->model, QStringLiteral("KILITLI")), (QStringList{s("Hayır"), s("Hayır"), "Evet"}));
        g.reset();
        QFile::remove(dosya);
        QVERIFY(gorunenEkler(*yeniKasa(kGun)).isEmpty());
    }

    // A layout file that cannot be written: false, one log line, the old file kept.
    void layoutFileWrite()
    {
        QTemporaryDir klasor;
        const QString yol = klasor.filePath("DATA/Finansman.velttablo");
        QVERIFY(finance::ekAlanlariKaydet(yol, {{QStringLiteral("KILITLI"), 50}}));
        QCOMPARE(finance::ekAlanlariYukle(yol), QStringList{"KILITLI"});
        QVERIFY(finance::ekAlanlariKaydet(yol, {}));
        QCOMPARE(dosyaMetni(yol), QString());
        QFile engel(klasor.filePath("dosya"));
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^VELTEntegre: .*dosya/Finansman.velttablo")));
        QVERIFY(!finance::ekAlanlariKaydet(klasor.filePath("dosya/Finansman.velttablo"), {{QStringLiteral("KILITLI"), 50}}));
        QCOMPARE(finance::ekAlanlariYukle(klasor.filePath("yok.velttablo")), QStringList());
    }
};

QTEST_MAIN(TestJournalLocks)
#include "test_journal_locks.moc"
