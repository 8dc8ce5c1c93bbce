// The price control table on the run's engine: the rules of PriceControlTable without a window
// (price in force, the copy statement, the post in one transaction, rights) and the window
// offscreen, answered through the dialog seam and the pickers' stand-ins (F5, guards, filters,
// the value fill, the kept sort, the main window's entry and a screenshot).
#include "ozel_fiyat_ornekleri.h"
#include "pencere_testi.h"
#include "uretim_test_ortami.h"

#include "pricing/price_control_table.h"
#include "pricing/register_openers.h"
#include "pricing/toplufiyatdegisiklikfrm.h"

#include "form_openers.h"
#include "u_genel_fiyat.h"
#include "query.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "testsupport/typing.h"
#include "ui/date_field.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

using namespace ozelfiyattest;
using pricing::PriceControlTable;
using pricing::Ttoplufiyatdegisiklikfrm;
using ui::DialogSeam;
using T = PriceControlTable;

namespace {

struct KontrolFirma : OzelFiyatFirma {
    KontrolFirma(db::Connection& c, const QString& text) : OzelFiyatFirma(c, text)
    {
        this->c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        this->c.set(QStringLiteral("M_FIYATKONTROL"), QStringLiteral("1"));
    }
};

// The special-code picker answered with a typed text.
QByteArray gOzelKod;
void ozelKodSec(const QStringList*)
{
    uretimtest::Secici::o().secildi = true;
    uretimtest::Secici::o().sonuc = gOzelKod;
}

void evet() { DialogSeam::instance().queueResult(core::kEvet, {}, {}, QLatin1String(core::yerel::onay)); }

void kopyaCevabi(int kaynak, int hedef, const char* yuzde, int ondalik)
{
    DialogSeam::instance().queueResult(1, QVariantMap{{QStringLiteral("liste1"), kaynak}, {QStringLiteral("liste2"), hedef},
                                                      {QStringLiteral("yuzdeoran"), QString::fromUtf8(yuzde)},
                                                      {QStringLiteral("ondalik"), ondalik}},
                                       {}, QStringLiteral("fiyatkopyala"));
}

// The messages shown since the last call, as "kind:text", the picker's and copy dialog's left out.
QStringList mesajlar()
{
    QStringList out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind.startsWith(QLatin1String("yerel_")))
            out << d.kind.mid(6) + u':' + d.text;
    DialogSeam::instance().clear();
    return out;
}

QString deger(db::Connection& c, const char* alan, qint64 id)
{
    return fiyatMetni(c.scalar(QStringLiteral("SELECT %1 FROM stoktanim WHERE ID=?").arg(QLatin1String(alan)), {id}));
}

QStringList gorunenKodlar(Ttoplufiyatdegisiklikfrm& w)
{
    QStringList out;
    for (int r = 0; r < w.model->rowCount(); ++r)
        out << w.model->index(r, T::StokKod).data().toString();
    return out;
}

void satiraGit(Ttoplufiyatdegisiklikfrm& w, const QString& kod, int kolon)
{
    const int r = gorunenKodlar(w).indexOf(kod);
    QVERIFY2(r >= 0, qPrintable(kod));
    w.grid->setCurrentIndex(w.model->index(r, kolon));
    w.guncelKolon = kolon;
}

// Every UPDATE of stoktanim fails from now on.
void guncellemeHatasiZorla(db::Connection& c)
{
    bool ok;
    if (c.engine() == db::Engine::Sqlite) {
        ok = c.exec(QStringLiteral("CREATE TRIGGER zorla_guncelleme BEFORE UPDATE ON stoktanim"
                                   " BEGIN SELECT RAISE(ABORT,'zorlanan hata'); END"));
    } else {
        ok = c.exec(QStringLiteral("CREATE OR REPLACE FUNCTION zorla_guncelleme() RETURNS trigger AS $$ BEGIN"
                                   " RAISE EXCEPTION 'zorlanan hata'; END $$ LANGUAGE plpgsql"))
            && c.exec(QStringLiteral("CREATE TRIGGER zorla_guncelleme BEFORE UPDATE ON stoktanim FOR EACH ROW"
                                     " EXECUTE FUNCTION zorla_guncelleme()"));
    }
    if (!ok)
        qFatal("trigger: %s", qPrintable(c.lastError()));
}

qint64 kontrolCarisi(db::Connection& c, int kriter)
{
    return ekle(c, "chtanim", {{QStringLiteral("CHKOD"), "C1"}, {QStringLiteral("CHUNVAN"), s("Çınar Gıda Ltd.")},
                               {QStringLiteral("CHMUSTERITIP"), s("Alıcı")}, {QStringLiteral("AKTIF"), 1},
                               {QStringLiteral("FIYATKRITERI"), kriter}});
}

} // namespace

class TestToplufiyatdegisiklik : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The load, the price in force by criterion, special prices and the post, without a window.
    void rulesWithoutWindow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("STOKSIRA"), 2}, {QStringLiteral("FIYAT2"), 5}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("STOKSIRA"), 1}});
        stokKarti(c, "P", {{QStringLiteral("AKTIF"), 0}});
        const qint64 ch = kontrolCarisi(c, 2);
        ozelFiyat(c, ch, b, 1, 7.5);

        PriceControlTable t(c);
        QVERIFY(t.yukle());
        QCOMPARE(t.sorgu().recordCount(), 2); // the passive card is not listed
        QCOMPARE(t.satirId(0), b);            // STOKSIRA first
        QCOMPARE(t.satisBasligi(), s("<cari seçili değil>"));
        QCOMPARE(t.gecerliKolon(0), -1);
        QVERIFY(t.sorgu().valueAt(0, t.sorgu().fieldIndex(QStringLiteral("SATISFIYAT"))).isNull());

        // Criterion 2: Fiyat3 where no special price, the special price where there is one.
        QVERIFY(t.cariAyarla(ch));
        QCOMPARE(t.satisBasligi(), s("Çınar Gıda Ltd."));
        QVERIFY(t.yukle());
        QCOMPARE(t.gecerliKolon(t.satirBul(a)), int(T::Fiyat3));
        QCOMPARE(t.gecerliKolon(t.satirBul(b)), int(T::SatisFiyat));
        for (auto [kriter, kolon] : {std::pair{0, T::Fiyat1}, std::pair{4, T::Fiyat5}, std::pair{5, T::FiyatPerakende},
                                     std::pair{6, T::FiyatAlis}}) {
            QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET FIYATKRITERI=? WHERE ID=?"), {kriter, ch}));
            QVERIFY(t.cariAyarla(ch));
            QCOMPARE(t.gecerliKolon(t.satirBul(a)), int(kolon));
        }

        // Open, post, refused post on a closed pair, cancel.
        QVERIFY(t.ozelFiyatAc(a));
        QCOMPARE(stokSatirlari(c, a), QStringList{QStringLiteral("%1:0/0").arg(ch)});
        QVERIFY(!t.ozelFiyatAc(a)); // already open: no second row
        QVERIFY(t.satirKaydet(a, {{QStringLiteral("FIYAT2"), 6.25}}, QVariant(4.5)));
        QCOMPARE(deger(c, "FIYAT2", a), QStringLiteral("6.25"));
        QCOMPARE(stokSatirlari(c, a), QStringList{QStringLiteral("%1:0/4.5").arg(ch)});
        QVERIFY(t.ozelFiyatIptal(a));
        QCOMPARE(stokSatirlari(c, a), QStringList{});
        QVERIFY(!t.satirKaydet(a, {{QStringLiteral("FIYAT2"), 9}}, QVariant(3)));
        QVERIFY(t.hata().isEmpty());
        QCOMPARE(deger(c, "FIYAT2", a), QStringLiteral("6.25"));
        QVERIFY(!t.satirKaydet(a, {{QStringLiteral("STOKKOD"), "X"}}, std::nullopt)); // no value column
        QCOMPARE(c.scalar(QStringLiteral("SELECT STOKKOD FROM stoktanim WHERE ID=?"), {a}).toString(), QStringLiteral("A"));

        // A card another user deleted after the load (its special price row left behind): the
        // post is refused with the card named, and nothing is written.
        const qint64 d = stokKarti(c, "D");
        ozelFiyat(c, ch, d, 1, 2);
        QVERIFY(t.yukle());
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {d}));
        for (const auto& [kart, fiyat] : {std::pair{QVariantMap{{QStringLiteral("FIYAT1"), 3}}, std::optional<QVariant>()},
                                          std::pair{QVariantMap{}, std::optional<QVariant>(QVariant(8))}}) {
            QVERIFY(!t.satirKaydet(d, kart, fiyat));
            QCOMPARE(t.hata(), s("D stok kartı artık yok, değerleri kaydedilemedi"));
        }
        QCOMPARE(stokSatirlari(c, d), QStringList{QStringLiteral("%1:1/2").arg(ch)});

        // A failure in the card's update keeps the special price written before it.
        guncellemeHatasiZorla(c);
        QVERIFY(!t.satirKaydet(b, {{QStringLiteral("FIYAT1"), 3}}, QVariant(99)));
        QVERIFY(t.hata().contains(QStringLiteral("zorlanan hata")));
        QCOMPARE(stokSatirlari(c, b), QStringList{QStringLiteral("%1:1/7.5").arg(ch)});
        QCOMPARE(deger(c, "FIYAT1", b), QStringLiteral("NULL"));

        // The account deleted by another user after it was chosen: no special price is opened
        // or typed under it.
        QVERIFY(c.exec(QStringLiteral("DELETE FROM chtanim WHERE ID=?"), {ch}));
        QVERIFY(!t.ozelFiyatAc(a));
        QCOMPARE(t.hata(), s("Çınar Gıda Ltd. cari kartı artık yok, değerleri kaydedilemedi"));
        QVERIFY(!t.satirKaydet(b, {}, QVariant(5)));
        QCOMPARE(t.hata(), s("Çınar Gıda Ltd. cari kartı artık yok, değerleri kaydedilemedi"));
        QCOMPARE(stokSatirlari(c, a), QStringList{});
        QCOMPARE(stokSatirlari(c, b), QStringList{QStringLiteral("%1:1/7.5").arg(ch)});
    }

    // A special-code filter compares the Turkish way without regard to case, as the original
    // database did: a code typed "çay" lists the "ÇAY" cards, and the value fill reaches them.
    void specialCodeFilterIgnoresCase()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("OZELKOD2"), s("ÇAY")}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("OZELKOD2"), s("ŞEKER")}});
        PriceControlTable t(c);
        for (const auto& [kod, kartlar] : {std::pair{"çay", QList<qint64>{a}}, std::pair{"ÇAY", QList<qint64>{a}},
                                           std::pair{"şeker", QList<qint64>{b}}, std::pair{"cay", QList<qint64>{}}}) {
            t.suzgecler[1] = {true, s(kod)};
            QVERIFY(t.yukle());
            QList<qint64> listelenen;
            for (int r = 0; r < t.sorgu().recordCount(); ++r)
                listelenen << t.satirId(r);
            QCOMPARE(listelenen, kartlar);
        }
        t.suzgecler[1] = {true, s("çay")};
        QVERIFY(t.degerYaz(T::Fiyat1, 4.5));
        QCOMPARE((QStringList{deger(c, "FIYAT1", a), deger(c, "FIYAT1", b)}), (QStringList{"4.5", "NULL"}));
    }

    void copyStatement_data()
    {
        QTest::addColumn<double>("yuzde");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QVariant>("kaynak");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("0 sets 0") << 0.0 << 0 << QVariant(12.34) << "0";
        QTest::newRow("100 rounds to 2") << 100.0 << 0 << QVariant(12.3456) << "12.35";
        QTest::newRow("95 with 2") << 95.0 << 0 << QVariant(12.34) << "11.72";
        QTest::newRow("95 with 4") << 95.0 << 2 << QVariant(12.34) << "11.723";
        QTest::newRow("12,5 with 3") << 12.5 << 1 << QVariant(10.0) << "1.25";
        QTest::newRow("NULL source") << 50.0 << 0 << QVariant(QMetaType::fromType<double>()) << "NULL";
    }
    // FIYAT1 copied into FIYAT4 for one card; another card stays.
    void copyStatement()
    {
        QFETCH(double, yuzde);
        QFETCH(int, ondalik);
        QFETCH(QVariant, kaynak);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), kaynak}, {QStringLiteral("FIYAT4"), 1}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT1"), 8}, {QStringLiteral("FIYAT4"), 1}});
        PriceControlTable t(c);
        const T::KopyaSecimi k{0, 3, ondalik, yuzde};
        QVERIFY(T::kopyaDeyimi(k).endsWith(QStringLiteral(",%1)").arg(ondalik + 2)));
        QVERIFY2(t.fiyatKopyala({a}, k), qPrintable(t.hata()));
        QCOMPARE(deger(c, "FIYAT4", a), beklenen);
        QCOMPARE(deger(c, "FIYAT4", b), QStringLiteral("1"));
    }

    // A user without the stock card's change right changes no card price.
    void noCardRight()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        f.c.set(QStringLiteral("STOKTANIM"), QStringLiteral("X"));
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), 10}});
        PriceControlTable t(c);
        QVERIFY(t.yukle());
        QVERIFY(!t.satirKaydet(a, {{QStringLiteral("FIYAT1"), 3}}, std::nullopt));
        QVERIFY(!t.fiyatKopyala({a}, {0, 1, 0, 100}));
        QVERIFY(!t.fiyatKopyalaListelenen({0, 1, 0, 100}));
        QVERIFY(!t.degerYaz(T::Fiyat1, 7));
        QCOMPARE(deger(c, "FIYAT1", a), QStringLiteral("10"));
        QCOMPARE(deger(c, "FIYAT2", a), QStringLiteral("NULL"));
    }

    // The window: no account, F5 open and cancel, the guards, the posted cell, the filters with
    // an apostrophe, copy and value fill on the filtered list, the sort kept, a screenshot.
    void window()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        uretimtest::SeciciKur secici;
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), 12.34}, {QStringLiteral("OZELKOD1"), s("Ahmet'in")}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT1"), 20}, {QStringLiteral("OZELKOD1"), s("Ahmet'in")}});
        const qint64 d = stokKarti(c, "D", {{QStringLiteral("FIYAT1"), 30}, {QStringLiteral("OZELKOD1"), s("Diğer")}});
        const qint64 ch = kontrolCarisi(c, 2);
        pricing::registerOpeners(f.c.table());

        QPointer<Ttoplufiyatdegisiklikfrm> w = new Ttoplufiyatdegisiklikfrm(c);
        w->tabloAc();
        QCOMPARE(gorunenKodlar(*w), (QStringList{"A", "B", "D"}));
        QCOMPARE(w->model->headerData(T::SatisFiyat, Qt::Horizontal).toString(), s("<cari seçili değil>"));
        QVERIFY(!(w->model->flags(w->model->index(0, T::SatisFiyat)) & Qt::ItemIsEditable));
        satiraGit(*w, QStringLiteral("A"), T::Fiyat1);
        QTest::keyClick(w->grid, Qt::Key_F5);
        QCOMPARE(mesajlar(), QStringList{s("basarisiz2:Cari hesap seçili değil")});

        // The account by the title click: its title, F5 opens, F5 again asks and cancels.
        secici.siradaki({ch});
        w->baslikTiklandi(T::SatisFiyat, {});
        QCOMPARE(w->model->headerData(T::SatisFiyat, Qt::Horizontal).toString(), s("Çınar Gıda Ltd."));
        satiraGit(*w, QStringLiteral("A"), T::SatisFiyat);
        QTest::keyClick(w->grid, Qt::Key_5); // typing starts the edit: refused
        QVERIFY(!w->grid->indexWidget(w->grid->currentIndex()) && !w->grid->findChild<QLineEdit*>());
        QCOMPARE(mesajlar(), QStringList{s("basarisiz:Özel fiyat alanı kapalı, ilk önce F5 kısayolu ile özel fiyat alanı açın")});
        w->ozelFiyatAcKapat();
        QCOMPARE(mesajlar(), QStringList{s("basarili2:Özel fiyat değeri açıldı")});
        QCOMPARE(stokSatirlari(c, a), QStringList{QStringLiteral("%1:0/0").arg(ch)});
        QCOMPARE(w->guncelKart(), a);
        QCOMPARE(w->tablo().gecerliKolon(w->grid->currentSourceRow()), int(T::SatisFiyat));
        QVERIFY(w->model->setData(w->grid->currentIndex(), QStringLiteral("12,5")));
        QCOMPARE(stokSatirlari(c, a), QStringList{QStringLiteral("%1:0/12.5").arg(ch)});
        evet();
        w->ozelFiyatAcKapat();
        QCOMPARE(mesajlar(), (QStringList{s("onay:Özel fiyat değeri iptal edilecek, emin misiniz?"),
                                          s("basarili2:Özel fiyat değeri iptal edildi")}));
        QCOMPARE(stokSatirlari(c, a), QStringList{});
        QCOMPARE(w->tablo().gecerliKolon(w->grid->currentSourceRow()), int(T::Fiyat3));

        // A card cell posted as typed; a wrong entry is refused and stores nothing.
        satiraGit(*w, QStringLiteral("B"), T::Fiyat2);
        QVERIFY(w->model->setData(w->grid->currentIndex(), QStringLiteral("1.234,50")));
        QCOMPARE(deger(c, "FIYAT2", b), QStringLiteral("1234.5"));
        QVERIFY(!w->model->setData(w->grid->currentIndex(), QStringLiteral("12,5x")));
        QCOMPARE(deger(c, "FIYAT2", b), QStringLiteral("1234.5"));
        QCOMPARE(mesajlar(), QStringList{s("basarisiz:Geçersiz sayı")});
        // Prices read as amounts, kept to their four places; a cell written back from what it
        // shows stores the same price.
        QCOMPARE(w->grid->currentIndex().data().toString(), QStringLiteral("1.234,50"));
        QVERIFY(w->model->setData(w->grid->currentIndex(), QStringLiteral("1234,5679")));
        const QString gorunen = w->grid->currentIndex().data().toString();
        QCOMPARE(gorunen, QStringLiteral("1.234,5679"));
        QVERIFY(w->model->setData(w->grid->currentIndex(), gorunen));
        QCOMPARE(deger(c, "FIYAT2", b), QStringLiteral("1234.5679"));
        // More decimals than the column keeps: stored and shown with its four, on both engines.
        QVERIFY(w->model->setData(w->grid->currentIndex(), QStringLiteral("0,123456789")));
        QCOMPARE(deger(c, "FIYAT2", b), QStringLiteral("0.1235"));
        QCOMPARE(w->grid->currentIndex().data().toString(), QStringLiteral("0,1235"));
        QVERIFY(w->model->setData(w->grid->currentIndex(), QStringLiteral("1.234,50")));
        satiraGit(*w, QStringLiteral("D"), T::Fiyat1);
        QCOMPARE(w->grid->currentIndex().data().toString(), QStringLiteral("30,00"));

        // A descending sort on Fiyat1 stays through F5, filters and a copy.
        w->guncelKolon = T::Fiyat1;
        w->sirala(-1);
        QCOMPARE(gorunenKodlar(*w), (QStringList{"D", "B", "A"}));
        satiraGit(*w, QStringLiteral("B"), T::Fiyat1);
        w->ozelFiyatAcKapat();
        QCOMPARE(gorunenKodlar(*w), (QStringList{"D", "B", "A"}));
        QCOMPARE(w->guncelKart(), b);
        mesajlar();

        // Special code 1 "Ahmet'in": only its cards; the value fill and the copy stay within them.
        gOzelKod = QByteArray("Ahmet'in");
        core::bind::scmExports().sec = &ozelKodSec;
        w->ozelKodSuzgeci(1);
        QCOMPARE(mesajlar(), QStringList{s("basarili2:Stok Özel Kod 1 Süzgeci Açıldı, Stok Özel Kod 1 : Ahmet'in")});
        QCOMPARE(gorunenKodlar(*w), (QStringList{"B", "A"}));
        QCOMPARE(w->suzgecPaneli->rowCount(), 1);
        QCOMPARE(w->suzgecPaneli->height(), 23);
        QCOMPARE(w->suzgecPaneli->item(0, 1)->text(), s("Ahmet'in"));

        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=15 WHERE ID=?"), {b}));
        w->tabloYukle();
        satiraGit(*w, QStringLiteral("B"), T::Fiyat1);
        evet();
        w->degeriTumSatirlaraYaz();
        QCOMPARE(mesajlar(), (QStringList{s("onay:15 değeri listelenen tüm stok kartlarının Fiyat 1 alanına kopyalanacak. "
                                            "Bu işlemin geri dönüşü yoktur. Onaylıyor musunuz?"),
                                          s("basarili:Değer listelenen tüm stok kartlarına kopyalandı")}));
        QCOMPARE((QStringList{deger(c, "FIYAT1", a), deger(c, "FIYAT1", b), deger(c, "FIYAT1", d)}),
                 (QStringList{"15", "15", "30"}));
        w->guncelKolon = T::StokKod;
        w->degeriTumSatirlaraYaz();
        QCOMPARE(mesajlar(), QStringList{s("basarili:Önce bir değere tıklayın")});

        kopyaCevabi(0, 4, "95", 0); // Fiyat1 x 95 % into Fiyat5
        evet();
        w->kopyala(2);
        QCOMPARE(mesajlar(), (QStringList{s("onay:Listelenen tüm kartlarda toplu olarak fiyat güncellenecek, onaylıyor musunuz?"),
                                          s("basarili:Listelenen tüm kartlarda fiyat güncellemesi yapıldı")}));
        QCOMPARE((QStringList{deger(c, "FIYAT5", a), deger(c, "FIYAT5", b), deger(c, "FIYAT5", d)}),
                 (QStringList{"14.25", "14.25", "NULL"}));
        QCOMPARE(gorunenKodlar(*w), (QStringList{"A", "B"})); // equal Fiyat1 now: the query's order

        // A clerk's "-5" for five per cent off would write negative prices into every listed
        // card: the dialog refuses it with its reason, nothing is asked and no price changes.
        QStringList anlatilan;
        ui::DateField::setRefusalTeller([&anlatilan](const QString& m) { anlatilan << m; });
        kopyaCevabi(0, 4, "-5", 0); // then no answer: the dialog left open is cancelled
        w->kopyala(2);
        ui::DateField::setRefusalTeller({});
        QCOMPARE(anlatilan, QStringList{s("\"-5\": yüzde eksi olamaz (örneğin %5 indirim için 95 yazın)")});
        QCOMPARE(mesajlar(), QStringList{});
        QCOMPARE((QStringList{deger(c, "FIYAT5", a), deger(c, "FIYAT5", b), deger(c, "FIYAT5", d)}),
                 (QStringList{"14.25", "14.25", "NULL"}));

        // The selected cards: only A, with its message.
        satiraGit(*w, QStringLiteral("A"), T::Fiyat1);
        kopyaCevabi(4, 1, "100", 0);
        evet();
        w->kopyala(1);
        QCOMPARE(mesajlar().last(), s("basarili2:Seçili kartlar için fiyat bilgileri güncellendi"));
        QCOMPARE((QStringList{deger(c, "FIYAT2", a), deger(c, "FIYAT2", b)}), (QStringList{"14.25", "1234.5"}));

        QVERIFY(pencere::ekranGoruntusu(*w, "toplufiyatdegisiklikfrm"));

        w->ozelKodSuzgeci(1);
        QCOMPARE(mesajlar(), QStringList{s("basarili2:Stok Özel Kod 1 Süzgeci Kapatıldı")});
        QCOMPARE(gorunenKodlar(*w), (QStringList{"D", "A", "B"}));
        QCOMPARE(w->suzgecPaneli->height(), 4);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w); // "Kapat" frees the window
    }

    // The largest prices a clerk types show whole in their columns, also in the account's special
    // price (a right-aligned price cut at its end, "12.345.6…", reads as nothing or as another
    // amount), and are stored as typed; the discount columns (percentages) keep their width.
    void bigPricesShowWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        uretimtest::SeciciKur secici;
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), 10}});
        const qint64 ch = kontrolCarisi(c, 0);
        auto* w = new Ttoplufiyatdegisiklikfrm(c);
        const auto kapat = qScopeGuard([w] {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        w->tabloAc();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        secici.siradaki({ch});
        w->baslikTiklandi(T::SatisFiyat, {});
        satiraGit(*w, QStringLiteral("A"), T::SatisFiyat);
        w->ozelFiyatAcKapat();
        mesajlar();
        struct Durum {
            int kolon;
            const char* yazilan;
            const char* saklanan;
        };
        const Durum durumlar[] = {{T::FiyatAlis, "12.345.678,90", "12345678.9"},
                                  {T::FiyatPerakende, "99.999.999,9999", "99999999.9999"},
                                  {T::Fiyat1, "12.345.678,1234", "12345678.1234"},
                                  {T::Fiyat3, "88888888,8888", "88888888.8888"},
                                  {T::Fiyat5, "1.234.567,5", "1234567.5"},
                                  {T::SatisFiyat, "99.999.999,9999", "99999999.9999"}};
        const int kenar = 2 * (w->grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w->grid) + 1);
        for (const Durum& d : durumlar) {
            satiraGit(*w, QStringLiteral("A"), d.kolon);
            QLineEdit* e = testsupport::typeIntoCell(w->grid, w->grid->currentIndex(), s(d.yazilan));
            QVERIFY(e);
            QTest::keyClick(e, Qt::Key_Return);
            QApplication::processEvents(); // the delegate posts an Enter's commit
            const QString saklanan = d.kolon == T::SatisFiyat
                ? fiyatMetni(c.scalar(QStringLiteral("SELECT SATISFIYAT FROM fiyat WHERE STOKID=? AND CHID=?"), {a, ch}))
                : deger(c, qPrintable(T::alan(d.kolon)), a);
            QCOMPARE(saklanan, QLatin1String(d.saklanan));
            const QModelIndex i = w->model->index(w->grid->currentIndex().row(), w->model->modelColumnOf(d.kolon));
            const QString gorunen = i.data().toString();
            QVERIFY2(w->grid->fontMetrics().horizontalAdvance(gorunen) + kenar <= w->grid->columnWidth(i.column()),
                     qPrintable(gorunen + QStringLiteral(" in %1 px").arg(w->grid->columnWidth(i.column()))));
        }
        const QModelIndex iskonto = w->model->index(0, w->model->modelColumnOf(T::Iskonto1));
        QCOMPARE(w->grid->columnWidth(iskonto.column()), 50);
        QVERIFY(pencere::ekranGoruntusu(*w, "toplufiyatdegisiklikfrm_buyuk_fiyatlar"));
    }

    // A card discount outside 0 to 100 posted in the table is refused with its reason and the
    // card keeps its discount (written at once, a mistyped "1.234,50" % was taken by the invoice
    // lines of that stock, which turned negative); the bounds themselves are written.
    void cardDiscountBounds()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("ISKONTO1"), 5}, {QStringLiteral("ISKONTO2"), 5},
                                            {QStringLiteral("ISKONTO3"), 5}});
        Ttoplufiyatdegisiklikfrm w(c);
        w.tabloAc();
        struct Durum {
            int kolon;
            const char* yazilan;
            const char* saklanan;
        };
        const Durum durumlar[] = {{T::Iskonto1, "1.234,50", "5"}, {T::Iskonto2, "100,01", "5"}, {T::Iskonto3, "-5", "5"},
                                  {T::Iskonto1, "100", "100"},    {T::Iskonto2, "12,5", "12.5"}, {T::Iskonto3, "0", "0"}};
        for (const Durum& d : durumlar) {
            satiraGit(w, QStringLiteral("A"), d.kolon);
            const bool alinir = QLatin1String(d.saklanan) != QLatin1String("5");
            QCOMPARE(w.model->setData(w.grid->currentIndex(), s(d.yazilan)), alinir);
            QCOMPARE(deger(c, qPrintable(T::alan(d.kolon)), a), QLatin1String(d.saklanan));
            QCOMPARE(mesajlar(), alinir ? QStringList() : QStringList{s("basarisiz:İskonto oranı 0 ile 100 arasında olmalıdır")});
        }
    }

    // An open special price holding no value is the price 0 that an invoice line takes: the
    // table shows it open and in force (green, 0, editable), not closed with the criterion's
    // card price green; and the clerk cannot empty an open special price into that state: the
    // entry is refused, the price stays, and F5 is named as the way to cancel it.
    void openSpecialPriceWithoutValue()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT3"), 30}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT3"), 40}});
        const qint64 ch = kontrolCarisi(c, 2);
        ozelFiyat(c, ch, a, 0, QVariant(QMetaType::fromType<double>())); // left so by another writer
        ozelFiyat(c, ch, b, 0, 12.5);
        double fiyat = -1, i1 = 0, i2 = 0, i3 = 0;
        core::fiyat_bul(ch, a, false, fiyat, i1, i2, i3, QDateTime::currentDateTime());
        QCOMPARE(fiyat, 0.0);

        uretimtest::SeciciKur secici;
        Ttoplufiyatdegisiklikfrm w(c);
        w.tabloAc();
        secici.siradaki({ch});
        w.baslikTiklandi(T::SatisFiyat, {});
        satiraGit(w, QStringLiteral("A"), T::SatisFiyat);
        QCOMPARE(w.tablo().gecerliKolon(w.grid->currentSourceRow()), int(T::SatisFiyat));
        QCOMPARE(w.grid->currentIndex().data().toString(), QStringLiteral("0,00"));
        QVERIFY(w.duzenlemeBaslar(w.grid->currentSourceRow(), T::SatisFiyat));
        QVERIFY(w.model->setData(w.grid->currentIndex(), QStringLiteral("7,25")));
        QCOMPARE(stokSatirlari(c, a), QStringList{QStringLiteral("%1:0/7.25").arg(ch)});
        mesajlar();

        satiraGit(w, QStringLiteral("B"), T::SatisFiyat);
        QVERIFY(!w.model->setData(w.grid->currentIndex(), QString()));
        QCOMPARE(mesajlar(), QStringList{s("basarisiz:Özel fiyat boş bırakılamaz, özel fiyatı iptal etmek için F5 kısayolunu kullanın")});
        QCOMPARE(stokSatirlari(c, b), QStringList{QStringLiteral("%1:0/12.5").arg(ch)});
        QCOMPARE(w.grid->currentIndex().data().toString(), QStringLiteral("12,50"));
        QCOMPARE(w.tablo().gecerliKolon(w.grid->currentSourceRow()), int(T::SatisFiyat));
        // An emptied card price still stores no price, as before.
        satiraGit(w, QStringLiteral("B"), T::Fiyat3);
        QVERIFY(w.model->setData(w.grid->currentIndex(), QString()));
        QCOMPARE(deger(c, "FIYAT3", b), QStringLiteral("NULL"));
    }

    // A price below 0 posted in the table is refused with its reason and the stored price stands:
    // written at once, a sales line took the negative card price or special price. 0 is taken.
    void negativePricesRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYATALIS"), 4}, {QStringLiteral("FIYAT3"), 30},
                                            {QStringLiteral("FIYATPERAKENDE"), 40}});
        const qint64 ch = kontrolCarisi(c, 2);
        ozelFiyat(c, ch, a, 0, 12.5);
        uretimtest::SeciciKur secici;
        Ttoplufiyatdegisiklikfrm w(c);
        w.tabloAc();
        secici.siradaki({ch});
        w.baslikTiklandi(T::SatisFiyat, {});
        mesajlar();
        struct Durum {
            int kolon;
            const char* yazilan;
            const char* saklanan;
        };
        const Durum durumlar[] = {{T::FiyatAlis, "-4", "4"},        {T::Fiyat3, "-0,01", "30"},
                                  {T::FiyatPerakende, "-1.234,50", "40"}, {T::SatisFiyat, "-5", "12.5"},
                                  {T::Fiyat3, "0", "0"},            {T::SatisFiyat, "0", "0"}};
        for (const Durum& d : durumlar) {
            satiraGit(w, QStringLiteral("A"), d.kolon);
            const bool alinir = QLatin1String(d.saklanan) == QLatin1String("0");
            QCOMPARE(w.model->setData(w.grid->currentIndex(), s(d.yazilan)), alinir);
            const QString saklanan = d.kolon == T::SatisFiyat
                ? fiyatMetni(c.scalar(QStringLiteral("SELECT SATISFIYAT FROM fiyat WHERE STOKID=? AND CHID=?"), {a, ch}))
                : deger(c, qPrintable(T::alan(d.kolon)), a);
            QCOMPARE(saklanan, QLatin1String(d.saklanan));
            QCOMPARE(mesajlar(), alinir ? QStringList() : QStringList{s("basarisiz:\"") + s(d.yazilan) + s("\": fiyat eksi olamaz")});
        }
    }

    // A price still being typed when the window closes is posted, as Enter would post it.
    void cellBeingTypedAtClose()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 d = stokKarti(c, "D", {{QStringLiteral("FIYAT1"), 30}});
        auto* w = new Ttoplufiyatdegisiklikfrm(c);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->tabloAc();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(testsupport::typeIntoCell(w->grid, w->model->index(0, T::Fiyat1), QStringLiteral("45,5")));
        QVERIFY(w->close());
        QCOMPARE(deger(c, "FIYAT1", d), QStringLiteral("45.5"));
        QCOMPARE(mesajlar(), QStringList{});
    }

    // F5, an account chosen or a command pressed while a price is still being typed: the typed
    // price is posted to its own card (and account) first, as Enter would post it, rather than
    // lost with the reload or written for the account chosen next.
    void reloadPostsTheCellBeingTyped()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT1"), 30}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT1"), 40}});
        const qint64 ch = kontrolCarisi(c, 0);
        uretimtest::SeciciKur secici;
        Ttoplufiyatdegisiklikfrm w(c);
        w.tabloAc();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        secici.siradaki({ch});
        w.baslikTiklandi(T::SatisFiyat, {});
        w.guncelKolon = T::Fiyat1;
        w.sirala(-1);
        QCOMPARE(gorunenKodlar(w), (QStringList{"B", "A"}));
        mesajlar();
        QLineEdit* e = testsupport::typeIntoCell(w.grid, w.model->index(1, T::Fiyat1), QStringLiteral("45,5"));
        QVERIFY(e);
        QTest::keyClick(e, Qt::Key_F5);
        QCOMPARE(mesajlar(), QStringList{s("basarili2:Özel fiyat değeri açıldı")});
        QCOMPARE(stokSatirlari(c, a), QStringList{QStringLiteral("%1:0/0").arg(ch)});
        QCOMPARE((QStringList{deger(c, "FIYAT1", a), deger(c, "FIYAT1", b)}), (QStringList{"45.5", "40"}));
        QCOMPARE(gorunenKodlar(w), (QStringList{"A", "B"}));
        QCOMPARE(w.model->index(0, T::Fiyat1).data().toString(), QStringLiteral("45,50"));
        // A special price being typed when another account is chosen is the first account's.
        const qint64 ikinci = ekle(c, "chtanim", {{QStringLiteral("CHKOD"), "C2"}, {QStringLiteral("CHUNVAN"), s("İkinci")},
                                                 {QStringLiteral("AKTIF"), 1}});
        ozelFiyat(c, ikinci, a, 0, 1);
        e = testsupport::typeIntoCell(w.grid, w.model->index(0, T::SatisFiyat), QStringLiteral("12,5"));
        QVERIFY(e);
        secici.siradaki({ikinci});
        w.baslikTiklandi(T::SatisFiyat, {});
        QCOMPARE(stokSatirlari(c, a), (QStringList{QStringLiteral("%1:0/12.5").arg(ch), QStringLiteral("%1:0/1").arg(ikinci)}));
        QCOMPARE(w.tablo().cariId(), ikinci);
        // The value written to every card is the one the clerk left in the cell.
        w.guncelKolon = T::Fiyat1;
        e = testsupport::typeIntoCell(w.grid, w.grid->currentIndex(), QStringLiteral("50"));
        QVERIFY(e);
        evet();
        w.degeriTumSatirlaraYaz();
        QCOMPARE(mesajlar().first(), s("onay:50 değeri listelenen tüm stok kartlarının Fiyat 1 alanına kopyalanacak. "
                                       "Bu işlemin geri dönüşü yoktur. Onaylıyor musunuz?"));
        QCOMPARE((QStringList{deger(c, "FIYAT1", a), deger(c, "FIYAT1", b)}), (QStringList{"50", "50"}));
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=45.5 WHERE ID=?"), {a}));
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=40 WHERE ID=?"), {b}));
        w.tabloYukle();
        QCOMPARE(gorunenKodlar(w), (QStringList{"A", "B"}));
        // A wrong entry at a reload: refused, and nothing else changes.
        e = testsupport::typeIntoCell(w.grid, w.model->index(1, T::Fiyat1), QStringLiteral("4o"));
        QVERIFY(e);
        w.tabloYukle();
        QCOMPARE(mesajlar(), QStringList{s("basarisiz:Geçersiz sayı")});
        QCOMPARE((QStringList{deger(c, "FIYAT1", a), deger(c, "FIYAT1", b)}), (QStringList{"45.5", "40"}));
    }

    // The main window's opener: a new window on no account, or a log line without the entry.
    void opener()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        KontrolFirma f(tdb->connection(), tdb->connectionText());
        const int pencereler = QApplication::topLevelWidgets().size();
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"toplufiyatdegisiklik.tabloAc\" penceresi bu sürümde yok");
        core::toplufiyatdegisiklik_ac();
        QCOMPARE(QApplication::topLevelWidgets().size(), pencereler);
        pricing::registerOpeners(f.c.table());
        core::toplufiyatdegisiklik_ac();
        auto* w = qobject_cast<Ttoplufiyatdegisiklikfrm*>(QApplication::activeWindow());
        Ttoplufiyatdegisiklikfrm* bulunan = nullptr;
        for (QWidget* x : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<Ttoplufiyatdegisiklikfrm*>(x))
                bulunan = t;
        QVERIFY(bulunan);
        Q_UNUSED(w);
        QCOMPARE(bulunan->tablo().cariId(), 0);
        QVERIFY(!bulunan->tablo().suzgecler[0].acik);
        QVERIFY(bulunan->isVisible());
        delete bulunan;
    }
};

QTEST_MAIN(TestToplufiyatdegisiklik)
#include "test_toplufiyatdegisiklik.moc"
