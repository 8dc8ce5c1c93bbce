// The financial journal on the run's engine: the list statement over a small firm (counter cards,
// kind texts, locks, change stamps, the centre condition, range mode), the window offscreen with
// its reloads, new entries, today-only guard, letter keys, search, export and colours, and the
// transaction-kind chooser driven by keys. Openers are answered by recording entries.
#include "finance/journal_locks.h"
#include "finance/journal_query.h"
#include "finance/kasa_menuleri.h"
#include "finance/kasafrm.h"
#include "finance/kasakisayolfrm.h"
#include "finance/register_openers.h"

#include "kasa_firmasi.h"

#include "bind_dbu.h"
#include "opener_recorder.h"
#include "pencere_testi.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/xlsx_readback.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using finance::JournalQuery;
using finance::Tkasafrm;
using finance::Tkasakisayolfrm;
using ui::DialogSeam;
using namespace kasatest;

namespace {

QAction* oge(Tkasafrm& f, const QString& metin)
{
    for (QMenu* m : f.menuler)
        for (QAction* a : m->actions())
            if (a->text() == metin)
                return a;
    qFatal("menu item missing");
    return nullptr;
}

QString hucreMetni(const Tkasafrm& f, int kaynak, const char* alanAdi)
{
    return f.model->displayText(kaynak, f.model->defColumnOfField(QLatin1String(alanAdi)));
}

} // namespace

class TestKasafrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }

    // The toolbar menus as data: their item counts, and items of every action with the code
    // taken from the caption, the separators and the slip modes.
    void menuTable()
    {
        using finance::KasaEylemi;
        const QList<finance::KasaMenusu>& m = finance::kasaMenuleri();
        QList<int> sayilar;
        for (const finance::KasaMenusu& k : m)
            sayilar << int(k.ogeler.size());
        QCOMPARE(sayilar, (QList<int>{12, 8, 4, 13, 3, 13, 6, 5, 8, 4, 9}));
        QCOMPARE(m.at(3).buton, s("Müş.Çeki.H."));
        const struct {
            int menu, oge;
            const char* metin;
            const char* kod;
            KasaEylemi eylem;
            int bordro;
        } tablo[] = {
            {0, 0, "Kasa Borçlandırma/Alacaklandırma (N0)", "N0", KasaEylemi::YeniIslem, 0},
            {0, 10, "Elden Nakit Müşteri Senet Tahsilatı (NA)", "NA", KasaEylemi::YeniIslem, 0},
            {2, 0, "Firma Çeki Çıkışı (K1)", "K1", KasaEylemi::FirmaCeki, 0},
            {2, 1, "Firma Çeki Ödemesi (K2)", "K2", KasaEylemi::YeniIslem, 0},
            {3, 0, "Müşteri Çeki Girişi (M1)", "M1", KasaEylemi::MusteriCeki, 0},
            {3, 4, "İade (Bankadan Portföye) (M5)", "M5", KasaEylemi::YeniIslem, 0},
            {3, 10, "", "", KasaEylemi::Ayrac, 0},
            {3, 11, "Tahsile Çıkan Çek Bordrosu (Tevdi Bordrosu)", "", KasaEylemi::Bordro, 1},
            {3, 12, "Cirolanan Çek Bordrosu", "", KasaEylemi::Bordro, 2},
            {4, 0, "Firma Senet Çıkışı (Q1)", "Q1", KasaEylemi::FirmaSenedi, 0},
            {5, 0, "Müşteri Senet Girişi (Z1)", "Z1", KasaEylemi::MusteriSenedi, 0},
            {5, 11, "Tahsile Çıkan Senet Bordrosu (Tevdi Bordrosu)", "", KasaEylemi::Bordro, 3},
            {5, 12, "Cirolanan Senet Bordrosu", "", KasaEylemi::Bordro, 4},
            {8, 7, "Gelir Gider Hesapları Arası Virman (G1)", "G1", KasaEylemi::YeniIslem, 0},
            {10, 0, "Alış Faturası (F1)", "F1", KasaEylemi::Fatura, 0},
            {10, 8, "Perakende Satış Fişi (FB)", "FB", KasaEylemi::Fatura, 0},
        };
        for (const auto& r : tablo) {
            const finance::KasaMenuOgesi& o = m.at(r.menu).ogeler.at(r.oge);
            QCOMPARE(o.metin, s(r.metin));
            QCOMPARE(o.kod, QLatin1String(r.kod));
            QCOMPARE(o.eylem, r.eylem);
            QCOMPARE(o.bordroTuru, r.bordro);
        }
    }

    // The statement over one fixture: order, counter cards, kind texts, locks and change stamps.
    void listRows()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const auto [n1a, n1b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 1250.5);
        const qint64 gg = firma.bacak("N5", kGun, 0, firma.gider, 0, 300, 0);
        const qint64 bos = firma.bacak("C0", kGun, 0, 0, 0, 10, 0);
        const qint64 c1 = firma.bacak("C1", kGun, firma.cari, 0, 0, 5, 0);
        const qint64 q3 = firma.bacak("Q3", kGun, firma.cari, 0, 0, 0, 7, 0, 1);
        const qint64 m1 = firma.bacak("M1", kGun, firma.cari, 0, 0, 0, 40);
        firma.db.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {m1});
        const qint64 f2 = firma.bacak("F2", kGun, firma.cari, 0, 0, 99, 0);
        const qint64 fatura = firma.db.insert("fatura", {"CHISLEMID", "CHID"}, {f2, firma.cari});
        firma.bacak("N2", kGun.addDays(1), firma.cari, 0, 0, 1, 0);
        // The N1 was changed in the transaction window (152); a foreign 151 carries its number too.
        firma.log(152, n1a, "MEHMET", gece(kGun).addSecs(3600));
        firma.log(151, n1a, "YABANCI", gece(kGun).addSecs(7200));
        firma.log(151, m1, "CEKCI", gece(kGun).addSecs(60));
        firma.log(151, fatura, "FATURACI", gece(kGun).addSecs(120));
        firma.log(151, f2, "YANLIS", gece(kGun).addSecs(180));

        JournalQuery q;
        q.gun = kGun;
        const db::Dataset d = firma.liste(q);
        QCOMPARE(idler(d), (QList<qint64>{n1a, n1b, gg, bos, c1, q3, m1, f2}));
        struct Durum {
            qint64 id;
            const char* alanAdi;
            QVariant beklenen;
        } durumlar[] = {
            {n1a, "CHKOD", "120.001"},          {n1a, "CHUNVAN", s("ÇAYCI AHMET")},
            {n1b, "CHKOD", "P1"},               {n1b, "CHUNVAN", "KASA"},
            {gg, "CHKOD", "GG01"},
            {gg, "CHUNVAN", s("KİRA GİDERİ")},  
            {n1a, "TIPA", s("Cariye Nakit Ödeme")},   {c1, "TIPA", QString()},
            {q3, "TIPA", s("Firma Senedi İadesi")}, {q3, "KILITLI", "Evet"},
            {n1a, "KILITLI", s("Hayır")},       {n1a, "DKULLANICI", "MEHMET"},
            {m1, "DKULLANICI", "CEKCI"},        {f2, "DKULLANICI", "FATURACI"},
            {gg, "DKULLANICI", QString()},      {n1a, "KKULLANICI", s("AYŞE")},
        };
        for (const Durum& c : durumlar)
            QVERIFY2(db::Dataset::toText(alan(d, c.id, c.alanAdi)) == c.beklenen.toString(),
                     qPrintable(QStringLiteral("%1 %2: %3").arg(c.id).arg(QLatin1String(c.alanAdi),
                                                                      alan(d, c.id, c.alanAdi).toString())));
        // The effective ISLEMID: the stored one, else the leg's own ID.
        db::Dataset e = d;
        QList<qint64> etkin;
        for (e.first(); !e.eof(); e.next())
            etkin << finance::etkinIslemId(e);
        QCOMPARE(etkin, (QList<qint64>{n1a, n1a, gg, bos, c1, q3, m1, f2}));
        QCOMPARE(alan(d, gg, "ISLEMID").toLongLong(), 0);
        QVERIFY(alan(d, bos, "CHKOD").toString().isEmpty() && alan(d, bos, "CHUNVAN").toString().isEmpty());
        QCOMPARE(db::Dataset::toDateTime(alan(d, n1a, "DTARIHSAAT")), gece(kGun).addSecs(3600));

        // The centre condition: a leg without a card and one on another centre's card drop out.
        q.merkezCalismaSekli = 1;
        q.merkez = 2;
        const db::Dataset m = firma.liste(q);
        QCOMPARE(idler(m), (QList<qint64>{n1a, n1b, gg, c1, q3, m1, f2}));
        q.merkez = 3;
        QVERIFY(!idler(firma.liste(q)).contains(gg));
        q.merkezCalismaSekli = 0;
        firma.db.exec("UPDATE carihareket SET CHID=? WHERE ID=?", {firma.cariSm3, c1});
        QVERIFY(idler(firma.liste(q)).contains(bos));

        // Range mode lists both ends and nothing beyond them.
        const qint64 once = firma.bacak("N2", kGun.addDays(-1), firma.cari, 0, 0, 1, 0);
        const qint64 ilk = firma.bacak("N2", kGun.addDays(-2), firma.cari, 0, 0, 1, 0);
        JournalQuery a;
        a.aralik = true;
        a.ilk = kGun.addDays(-1);
        a.son = kGun.addDays(1);
        const QList<qint64> araliktakiler = idler(firma.liste(a));
        QCOMPARE(araliktakiler.size(), 10);
        QCOMPARE(araliktakiler.first(), once);
        QVERIFY(!araliktakiler.contains(ilk));

        // A terminal's invoice carries its time of day: it is listed on its day and on the
        // range's last day, and not on the day after.
        const qint64 terminal = firma.bacak("F2", kGun, firma.cari, 0, 0, 12.5, 0);
        const qint64 sonGun = firma.bacak("F2", a.son, firma.cari, 0, 0, 1234.5, 0);
        firma.db.exec("UPDATE carihareket SET TARIH=? WHERE ID=?", {gece(kGun).addSecs(15 * 3600 + 42 * 60), terminal});
        firma.db.exec("UPDATE carihareket SET TARIH=? WHERE ID=?", {gece(a.son).addSecs(23 * 3600 + 59 * 60), sonGun});
        QVERIFY(idler(firma.liste(q)).contains(terminal));
        QVERIFY(idler(firma.liste(a)).contains(terminal));
        QVERIFY(idler(firma.liste(a)).contains(sonGun));
        q.gun = a.son.addDays(1);
        QVERIFY(!idler(firma.liste(q)).contains(sonGun));
    }

    // The window's list: the day's rows with their display, the empty day, the row kept over a
    // reload, the opened row's result located, a delete ending on the last row, a database error.
    void windowReload()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const auto [a, b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 1234.5);
        const auto [c, d] = firma.ikiBacak("N2", kGun, firma.cari, firma.portfoy, 10);
        const qint64 z1 = firma.bacak("Z1", kGun, firma.cari, 0, 0, 0, 5);
        auto f = yeniKasa(kGun);
        QCOMPARE(f->model->sourceRowCount(), 5);
        QCOMPARE(f->seciliId(), z1); // a fresh list ends on the last row
        QCOMPARE(hucreMetni(*f, 0, "BORC"), QStringLiteral("0,00"));
        QCOMPARE(hucreMetni(*f, 0, "ALACAK"), QStringLiteral("1.234,50"));
        QCOMPARE(f->gorunum->emptyText(), s("<Listelenecek Veri Yok>"));
        QCOMPARE(f->gruplar->footerText(f->model->modelColumnOf(8)), QStringLiteral("1244,50"));
        // Colours of the "Kod" cell.
        const auto renk = [&](int kaynak) {
            return f->model->data(f->model->index(f->model->viewRow(kaynak), f->model->modelColumnOf(5)),
                                  Qt::BackgroundRole)
                .template value<QColor>();
        };
        QCOMPARE(renk(0), QColor(0, 149, 52));
        QVERIFY(!renk(4).isValid());

        QVERIFY(f->idyeGit(c));
        f->listeYukle();
        QCOMPARE(f->seciliId(), c);
        // Opening a row: the saved transaction's first leg becomes current; 0 changes nothing.
        QVERIFY(f->idyeGit(d));
        firma.islemSonucu = a;
        QTest::keyClick(f->gorunum, Qt::Key_Return);
        QCOMPARE(firma.cagrilar(), QStringList{QStringLiteral("cariislem.islemAc %1").arg(d)});
        QCOMPARE(f->seciliId(), a);
        firma.islemSonucu = 0;
        QVERIFY(f->idyeGit(b));
        f->satirAc();
        QCOMPARE(f->seciliId(), b);
        // A delete (-1): the row is gone, the last row is current.
        firma.islemde = [&] { firma.db.exec("DELETE FROM carihareket WHERE ISLEMID=?", {c}); };
        firma.islemSonucu = -1;
        QVERIFY(f->idyeGit(c));
        f->satirAc();
        QCOMPARE(f->model->sourceRowCount(), 3);
        QCOMPARE(f->seciliId(), z1);
        mesajlar();

        // A database error is told and leaves the list empty; it comes back once the table does.
        QVERIFY(firma.db.exec("ALTER TABLE carihareket RENAME TO carihareket_eski"));
        f->listeYukle();
        const QStringList hata = mesajlar();
        QCOMPARE(hata.size(), 1);
        QVERIFY2(hata[0].contains(QStringLiteral("carihareket"), Qt::CaseInsensitive), qPrintable(hata[0]));
        QCOMPARE(f->model->sourceRowCount(), 0);
        QVERIFY(firma.db.exec("ALTER TABLE carihareket_eski RENAME TO carihareket"));
        f->listeYukle();
        QCOMPARE(f->model->sourceRowCount(), 3);

        // An empty day, and Enter on it.
        firma.cagrilar();
        f->gunDegistir(1);
        QCOMPARE(f->gunTarihi(), kGun.addDays(1));
        QCOMPARE(f->model->sourceRowCount(), 0);
        QTest::keyClick(f->gorunum, Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Giriş Seçilmedi ya da Liste Boş")});
        QVERIFY(firma.cagrilar().isEmpty());
        QTest::keyClick(f->gorunum, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(f->gunTarihi(), kGun);
    }

    // New entries from the menus: the call with the day date, the reload on a result, the message,
    // the today-only guard on every kind of entry, and range mode keeping the day date.
    void newEntries()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const auto [a, b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 50);
        auto f = yeniKasa(kGun);
        QCOMPARE(f->model->sourceRowCount(), 2);
        mesajlar();
        const auto [yeni, yeni2] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 75);
        Q_UNUSED(yeni2);
        firma.islemSonucu = yeni;
        oge(*f, s("Cariye Ödeme (N1)"))->trigger();
        QCOMPARE(firma.cagrilar(), QStringList{QStringLiteral("cariislem.yeniIslemAc N1 2026-12-10")});
        QCOMPARE(f->model->sourceRowCount(), 4);
        QCOMPARE(f->seciliId(), yeni);
        QCOMPARE(mesajlar(), QStringList{s("Yeni cari hareket kaydedildi")});
        firma.islemSonucu = 0;
        QVERIFY(f->idyeGit(a));
        oge(*f, s("Cariye Ödeme (N1)"))->trigger();
        QVERIFY(mesajlar().isEmpty());
        QCOMPARE(f->seciliId(), a);
        firma.cagrilar();

        struct Durum {
            const char* metin;
            QString cagri;
        } durumlar[] = {
            {"Firma Çeki Çıkışı (K1)", QStringLiteral("cektanim3.yeniIslemAc 2026-12-10")},
            {"Müşteri Çeki Girişi (M1)", QStringLiteral("cektanim2.yeniIslemAc 2026-12-10")},
            {"Firma Senet Çıkışı (Q1)", QStringLiteral("senettanim3.yeniIslemAc 2026-12-10")},
            {"Cirolanan Senet Bordrosu", QStringLiteral("bordro.yeniBordroAc 4 2026-12-10")},
            {"Tahsile Çıkan Çek Bordrosu (Tevdi Bordrosu)", QStringLiteral("bordro.yeniBordroAc 1 2026-12-10")},
            {"Satış Faturası (F2)", QStringLiteral("fatura.yeniEvrakAc F2 false 2026-12-10 0 yenilemesiz")},
            {"Firma Senedi İadesi (Q3)", QString()},
        };
        for (const Durum& d : durumlar) {
            if (d.cagri.isEmpty())
                continue;
            oge(*f, s(d.metin))->trigger();
            QCOMPARE(firma.cagrilar().join(u'|'), d.cagri);
        }
        oge(*f, s("Firma Senet İadesi (Q3)"))->trigger();
        QCOMPARE(firma.cagrilar(), QStringList{QStringLiteral("cariislem.yeniIslemAc Q3 2026-12-10")});

        // Range mode: the entry keeps the day date.
        f->aralikModu(true);
        f->aralikAyarla(QDate(2026, 12, 1), QDate(2026, 12, 18));
        oge(*f, s("Cari Hesaplar Arası Virman (C5)"))->trigger();
        QCOMPARE(firma.cagrilar(), QStringList{QStringLiteral("cariislem.yeniIslemAc C5 2026-12-10")});
        f->aralikModu(false);

        // A user restricted to today whose journal shows yesterday is refused every entry.
        QString yetki = firma.c.login->values.value(QStringLiteral("YETKI"));
        yetki[0] = u'2';
        firma.c.login->values.insert(QStringLiteral("YETKI"), yetki);
        f->gunTarihiAyarla(QDate::currentDate().addDays(-1));
        mesajlar();
        for (const char* m : {"Cariye Ödeme (N1)", "Firma Çeki Çıkışı (K1)", "Cirolanan Senet Bordrosu",
                              "Satış Faturası (F2)"}) {
            oge(*f, s(m))->trigger();
            QCOMPARE(mesajlar(), QStringList{s("Sadece Günün Tarihine İşlem Yapabilirsiniz")});
        }
        f->fisButon->click();
        QCOMPARE(mesajlar(), QStringList{s("Sadece Günün Tarihine İşlem Yapabilirsiniz")});
        QVERIFY(firma.cagrilar().isEmpty());
        f->gunTarihiAyarla(QDate::currentDate());
        oge(*f, s("Cariye Ödeme (N1)"))->trigger();
        QCOMPARE(firma.cagrilar().size(), 1);
    }

    // The bottom bar's ledgers, report browser and bulk window, and the grid menu's ledger item.
    void bottomBar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.c.table().sqlraporbul.goster = firma.r.entry(QStringLiteral("sqlraporbul.goster"));
        auto f = yeniKasa(kGun);
        for (QPushButton* b : {f->cariDetayButon, f->bankaDetayButon, f->kasaDetayButon, f->posDetayButon, f->fisButon,
                               f->raporButon})
            b->click();
        const QStringList c = firma.cagrilar();
        QCOMPARE(c.mid(0, 5), (QStringList{QStringLiteral("caridetay.detayAc 0 1"), QStringLiteral("caridetay.detayAc 0 3"),
                                           QStringLiteral("caridetay.detayAc 0 2"), QStringLiteral("caridetay.detayAc 0 4"),
                                           QStringLiteral("toplucariislem.yeniIslemAc yenile 2026-12-10")}));
        QVERIFY2(c.value(5).startsWith(QStringLiteral("sqlraporbul.goster ")) && c.value(5).endsWith(QStringLiteral("/SQLRep/Hazir")),
                 qPrintable(c.value(5)));
        QVERIFY(firma.r.lastRefresh);
        // "Kapat" closes; so do Esc and F4 wherever the focus is.
        f->kapatButon->click();
        QVERIFY(!f->isVisible());
        for (const Qt::Key tus : {Qt::Key_Escape, Qt::Key_F4}) {
            QVERIFY(pencere::tusKapatir(f.get(), f->gorunum, tus));
            QVERIFY(pencere::tusKapatir(f.get(), f->gunEdit, tus));
        }
    }

    // The chooser: the five account-kind lists, the filter, and the keys a clerk presses.
    void chooser()
    {
        QCOMPARE(finance::kisayolListesi(0).size(), 63);
        const int sayilar[] = {31, 13, 9, 6, 5};
        for (int t = 1; t <= 5; ++t)
            QCOMPARE(finance::kisayolListesi(t).size(), sayilar[t - 1]);
        QCOMPARE(finance::kisayolListesi(2).at(7).isim, s("Elden Firma Çeki Ödemesi"));
        QCOMPARE(finance::kisayolListesi(0).at(7).isim, s("Elden Nakit Firma Çeki Ödemesi"));

        Tkasakisayolfrm& k = finance::kasakisayolfrm();
        // "K" for a bank account has no row: empty without showing.
        DialogSeam::instance().clear();
        QCOMPARE(k.hesapTuruKodSec(QStringLiteral("K"), 3), QString());
        QVERIFY(DialogSeam::instance().shown().isEmpty());

        pencere::Betiksiz gercek;
        struct Durum {
            const char* harf;
            std::function<void()> tuslar;
            QString beklenen;
        } durumlar[] = {
            {"N", [] { pencere::yaz(QStringLiteral("1")); }, QStringLiteral("N1")},
            {"N", [] { pencere::yaz(QStringLiteral("x")); }, QString()},
            {"G", [] { pencere::tus(Qt::Key_Return); }, QStringLiteral("G0")},
            {"N", [] { pencere::tus(Qt::Key_Down); pencere::tus(Qt::Key_Down); pencere::tus(Qt::Key_Return); },
             QStringLiteral("N2")},
            {"B", [] { pencere::tus(Qt::Key_Escape); }, QString()},
            {"Z", [] { pencere::tus(Qt::Key_Backspace); pencere::yaz(QStringLiteral("c4")); }, QStringLiteral("C4")},
            {"T", [] { pencere::tus(Qt::Key_Backspace); pencere::tus(Qt::Key_Return); }, QStringLiteral("T0")},
        };
        int gorunen = -1;
        QString ilkKod;
        for (const Durum& d : durumlar) {
            pencere::modaldaYap([&](QWidget*) {
                if (gorunen < 0) {
                    gorunen = 0;
                    for (int r = 0; r < k.liste->rowCount(); ++r)
                        gorunen += k.liste->isRowHidden(r) ? 0 : 1;
                    ilkKod = k.gecerliKod();
                }
                d.tuslar();
            });
            QCOMPARE(k.kodSec(QLatin1String(d.harf)), d.beklenen);
        }
        QCOMPARE(gorunen, 12);
        QCOMPARE(ilkKod, QStringLiteral("N0"));
        // Backspace to empty lists every row of the list.
        pencere::modaldaYap([&](QWidget*) {
            pencere::tus(Qt::Key_Backspace);
            gorunen = 0;
            for (int r = 0; r < k.liste->rowCount(); ++r)
                gorunen += k.liste->isRowHidden(r) ? 0 : 1;
            pencere::tus(Qt::Key_Escape);
        });
        QCOMPARE(k.hesapTuruKodSec(QStringLiteral("P"), 4), QString());
        QCOMPARE(gorunen, 6);
    }

    // Letter keys in the journal open the chooser and start what the code stands for.
    void letterKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.bacak("N2", kGun, firma.cari, 0, 0, 1, 0);
        auto f = yeniKasa(kGun);
        f->activateWindow();
        pencere::Betiksiz gercek;
        struct Durum {
            Qt::Key harf;
            Qt::KeyboardModifiers tuslar;
            const char* ikinci;
            QString cagri;
        } durumlar[] = {
            {Qt::Key_M, Qt::NoModifier, "1", QStringLiteral("cektanim2.yeniIslemAc 2026-12-10")},
            {Qt::Key_F, Qt::ShiftModifier, "2", QStringLiteral("fatura.yeniEvrakAc F2 false 2026-12-10 0 yenilemesiz")},
            {Qt::Key_Z, Qt::AltModifier, "3", QStringLiteral("cariislem.yeniIslemAc Z3 2026-12-10")},
            {Qt::Key_N, Qt::ControlModifier, "x", QString()},
        };
        for (const Durum& d : durumlar) {
            pencere::modaldaYap([&](QWidget*) { pencere::yaz(QLatin1String(d.ikinci)); });
            QTest::keyClick(f->gorunum, d.harf, d.tuslar);
            QCOMPARE(firma.cagrilar(), d.cagri.isEmpty() ? QStringList() : QStringList{d.cagri});
        }
    }

    // Search by text, next match by F3, the menu captions carrying the text; export name and rows.
    // The detail columns, read when first needed: the search finds a special code only they
    // hold (typed in lower case), shown extra columns carry the creating and changing users, and a
    // leg deleted before they are read stays listed with them empty.
    void detailColumnsWhenNeeded()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QFile::remove(finance::ekAlanDosyasi());
        const auto [a, b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 10);
        const qint64 c = firma.bacak("N2", kGun, firma.cari, 0, 0, 1, 0);
        firma.db.exec("UPDATE carihareket SET HAROZELKOD=? WHERE ID=?", {s("ÖZEL-7"), b});
        firma.log(152, a, "MEHMET", gece(kGun).addSecs(3600));
        auto f = yeniKasa(kGun);
        QCOMPARE(f->seciliId(), c);
        DialogSeam::instance().queueResult(scm::kKabul, s("özel-7"), {}, QStringLiteral("metin"));
        f->ara();
        QCOMPARE(f->seciliId(), b);

        f->listeYukle();
        QVERIFY(firma.db.exec("DELETE FROM carihareket WHERE ID=?", {c}));
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("0001100"), {}, QLatin1String(scm::tur::coklusecim));
        f->ekAlanlariAcKapat();
        QCOMPARE(pencere::gosterilen(*f->model, QStringLiteral("KKULLANICI")), (QStringList{s("AYŞE"), s("AYŞE"), QString()}));
        QCOMPARE(pencere::gosterilen(*f->model, QStringLiteral("DKULLANICI")), (QStringList{"MEHMET", "MEHMET", QString()}));
        QCOMPARE(pencere::gosterilen(*f->model, QStringLiteral("TIP")), (QStringList{"N1", "N1", "N2"}));
        // Shown from the start, they come with the list.
        f->listeYukle();
        QCOMPARE(pencere::gosterilen(*f->model, QStringLiteral("KKULLANICI")), (QStringList{s("AYŞE"), s("AYŞE")}));
        // A failing detail read is told and the list stays.
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("0000000"), {}, QLatin1String(scm::tur::coklusecim));
        f->ekAlanlariAcKapat();
        f->listeYukle();
        QVERIFY(firma.db.exec("ALTER TABLE log RENAME TO log_eski"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("KASA"), {}, QStringLiteral("metin"));
        f->ara();
        const QStringList hata = mesajlar();
        QCOMPARE(hata.size(), 2); // the search text asked, then the error
        QVERIFY2(hata[1].contains(QStringLiteral("log"), Qt::CaseInsensitive), qPrintable(hata[1]));
        QCOMPARE(f->model->sourceRowCount(), 2);
        f.reset();
        QFile::remove(finance::ekAlanDosyasi());
    }

    void searchAndExport()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 a = firma.bacak("N2", kGun, firma.cari, 0, 0, 1, 0);
        const qint64 b = firma.bacak("N1", kGun, 0, 0, firma.portfoy, 0, 2);
        firma.bacak("C0", kGun, firma.cari, 0, 0, 3, 0);
        const qint64 c = firma.bacak("N3", QDate(2026, 12, 18), 0, 0, firma.portfoy, 4, 0);
        auto f = yeniKasa(kGun);
        QVERIFY(f->idyeGit(a));
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("KASA"), {}, QStringLiteral("metin"));
        QTest::keyClick(f->gorunum, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f->aramaMetni(), QStringLiteral("KASA"));
        QCOMPARE(f->seciliId(), b);
        emit f->izgaraMenusu->aboutToShow();
        QCOMPARE(f->sonrakiOge->text(), QStringLiteral("Sonrakini Bul <KASA> [F3]"));
        QVERIFY(f->sonrakiOge->isVisible());
        QVERIFY(f->idyeGit(a));
        QTest::keyClick(f->gorunum, Qt::Key_F3);
        QCOMPARE(f->seciliId(), b);

        f->aralikModu(true);
        f->aralikAyarla(QDate(2026, 12, 1), QDate(2026, 12, 18));
        f->getirButon->click();
        QCOMPARE(f->model->sourceRowCount(), 4);
        // A range that ends before it starts is refused, the list kept as it was.
        mesajlar();
        f->aralikAyarla(QDate(2026, 12, 18), QDate(2026, 12, 1));
        f->getirButon->click();
        QCOMPARE(mesajlar(), QStringList{s("Başlangıç tarihi bitiş tarihinden sonra olamaz")});
        QCOMPARE(f->model->sourceRowCount(), 4);
        f->aralikAyarla(QDate(2026, 12, 1), QDate(2026, 12, 18));
        QCOMPARE(f->exceleOnerilenAd(), s("VELT Finansal Döküm (01.12.2026-18.12.2026)"));
        QTemporaryDir klasor;
        mesajlar();
        DialogSeam::instance().queueResult(1, klasor.filePath("dokum"), {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        QVERIFY(QFile::exists(klasor.filePath("dokum.xlsx")));
        f->aralikModu(false);
        QCOMPARE(f->exceleOnerilenAd(), s("VELT Finansal Döküm (10.12.2026)"));
        if (testsupport::xlsxReaderMissing())
            QSKIP("python3-openpyxl is not installed");
        const QJsonObject sayfa = testsupport::readXlsxBack(klasor.filePath("dokum.xlsx"));
        auto hucre = [&](const char* adres) { return testsupport::xlsxCell(sayfa, adres).value("v").toVariant().toString(); };
        QCOMPARE(hucre("B1"), QStringLiteral("Hesap Kod."));
        QCOMPARE(hucre("B2"), QStringLiteral("120.001"));
        QCOMPARE(hucre("F5"), QStringLiteral("N3"));
        QVERIFY(hucre("F6").isEmpty());
        Q_UNUSED(c);
    }

    // Grouped by "Kod", the export writes what the grid shows: each group's caption and sums, the
    // rows of the opened group with their amounts, and the footer; the sheet had blank lines
    // in place of the groups and none of the movements.
    void groupedExport()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const auto [a, b] = firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 12345678.90);
        const qint64 c = firma.bacak("N2", kGun, firma.cari, 0, 0, 1234.5, 0);
        auto f = yeniKasa(kGun);
        f->gruplar->setGrouping({5});
        QCOMPARE(f->gruplar->groupCount(), 2);
        f->gruplar->setExpanded(0, true); // N1 open, N2 closed
        QCOMPARE(f->gruplar->rowCount(), 4);
        QTemporaryDir klasor;
        mesajlar();
        DialogSeam::instance().queueResult(1, klasor.filePath("gruplu"), {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        QCOMPARE(mesajlar().size(), 1); // the file question, no error
        QVERIFY(QFile::exists(klasor.filePath("gruplu.xlsx")));
        VELT_REQUIRE_XLSX_READER();
        const QJsonObject sayfa = testsupport::readXlsxBack(klasor.filePath("gruplu.xlsx"));
        const auto deger = [&](const QString& adres) {
            return testsupport::xlsxCell(sayfa, qPrintable(adres)).value("v").toVariant();
        };
        QCOMPARE(deger("A1").toString(), QStringLiteral("Tarih"));
        // Per line: the caption or the account code, and the amounts under "Borç" and "Alacak"
        // (the grouped "Kod" column is not shown, as in the grid).
        const QMap<int, QJsonObject> borc = testsupport::xlsxColumn(sayfa, s("Borç"));
        const QMap<int, QJsonObject> alacak = testsupport::xlsxColumn(sayfa, QStringLiteral("Alacak"));
        const auto tutar = [](const QMap<int, QJsonObject>& sutun, int r) {
            return sutun.contains(r) ? QString::number(sutun[r].value("v").toDouble(), 'f', 2) : QString();
        };
        QStringList satirlar;
        for (int r = 2; r <= 10; ++r) {
            const QString ilk = deger(QStringLiteral("A%1").arg(r)).toString();
            const QString kod = deger(QStringLiteral("B%1").arg(r)).toString();
            satirlar << (ilk.startsWith(QStringLiteral("Kod")) ? ilk : kod) + u'|' + tutar(borc, r) + u'|' + tutar(alacak, r);
        }
        QCOMPARE(satirlar, (QStringList{"Kod: N1||", "|12345678.90|12345678.90", // caption, sums
                                        "120.001|0.00|12345678.90", "P1|12345678.90|0.00",
                                        "Kod: N2||", "|1234.50|0.00", // the closed group
                                        "|12346913.40|12345678.90",   // the footer
                                        "||", "||"}));
        Q_UNUSED(a);
        Q_UNUSED(b);
        Q_UNUSED(c);
    }

    // A file that cannot be created (its folder is missing) is reported in the same words whether the
    // list is grouped or not, and nothing is written.
    void exportToUncreatableFile_data()
    {
        QTest::addColumn<bool>("gruplu");
        QTest::newRow("plain list") << false;
        QTest::newRow("grouped list") << true;
    }
    void exportToUncreatableFile()
    {
        QFETCH(bool, gruplu);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.bacak("N1", kGun, firma.cari, 0, 0, 1234.5, 0);
        auto f = yeniKasa(kGun);
        if (gruplu)
            f->gruplar->setGrouping({5});
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(s("yok/Döküm"));
        mesajlar();
        DialogSeam::instance().queueResult(1, dosya, {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        QCOMPARE(mesajlar().value(1), s("Dosya oluşturulamadı: ") + dosya + QStringLiteral(".xlsx"));
        QVERIFY(QDir(klasor.path()).isEmpty());
    }

    // Grouping by "Kod" puts the cursor on the collapsed group of the current movement (no group
    // opened, so an export keeps its layout); ungrouping puts it back on the movement; with its
    // group open it stays on the movement. The cursor fell back to the top row.
    void groupingKeepsCurrentRow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 100);
        const qint64 aranan = firma.bacak("N2", kGun, firma.cari, 0, 0, 1234.5, 0);
        firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 200);
        auto f = yeniKasa(kGun);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        const db::Dataset& d = *f->model->dataset();
        int satir = -1;
        for (int r = 0; r < d.recordCount(); ++r)
            if (d.valueAt(r, d.fieldIndex(QStringLiteral("ID"))).toLongLong() == aranan)
                satir = r;
        QVERIFY(satir > 0);
        QVERIFY(f->gorunum->setCurrentSourceRow(satir));
        grid::GroupModel* g = f->gruplar;
        g->setGrouping({5});
        QCOMPARE(g->rowKind(f->gorunum->currentRow()), grid::RowKind::Group);
        QCOMPARE(g->groupText(g->rowGroup(f->gorunum->currentRow())), QStringLiteral("N2"));
        QCOMPARE(g->rowCount(), 2); // both groups closed
        g->setGrouping({});
        QCOMPARE(f->gorunum->currentSourceRow(), satir);
        g->setGrouping({5});
        QVERIFY(f->gorunum->revealSourceRow(satir));
        g->setGrouping({5, 1});
        QCOMPARE(g->rowKind(f->gorunum->currentRow()), grid::RowKind::Group);
        g->setGrouping({});
        QCOMPARE(f->gorunum->currentSourceRow(), satir);
        // A group row chosen by the user is not traded for the movement left before.
        g->setGrouping({5});
        f->gorunum->setCurrentRow(0);
        g->setGrouping({});
        QVERIFY(f->gorunum->currentSourceRow() != satir);
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.ikiBacak("N1", kGun, firma.cari, firma.portfoy, 1250.5);
        firma.ikiBacak("B2", kGun, firma.cari, firma.portfoy, 18400);
        firma.bacak("M1", kGun, firma.cari, 0, 0, 0, 3200);
        firma.bacak("N5", kGun, 0, firma.gider, 0, 0, 750);
        firma.bacak("F2", kGun, firma.cari, 0, 0, 4321.75, 0);
        firma.bacak("Z1", kGun, firma.cari, 0, 0, 0, 900, 0, 1);
        auto f = yeniKasa(kGun);
        QVERIFY(pencere::ekranGoruntusu(*f, "kasafrm"));
        // Opened inside a 1024-pixel main window, the amounts show without a horizontal scroll.
        f->resize(1024, 700);
        QVERIFY(pencere::ekranGoruntusu(*f, "kasafrm_1024"));
        QCOMPARE(f->gorunum->horizontalScrollBar()->maximum(), 0);

        Tkasakisayolfrm& k = finance::kasakisayolfrm();
        pencere::Betiksiz gercek;
        bool yazildi = false;
        pencere::modaldaYap([&](QWidget* w) {
            yazildi = pencere::ekranGoruntusu(*w, "kasakisayolfrm");
            pencere::tus(Qt::Key_Escape);
        });
        QCOMPARE(k.kodSec(QStringLiteral("N")), QString());
        QVERIFY(yazildi);
    }
};

QTEST_MAIN(TestKasafrm)
#include "test_kasafrm.moc"
