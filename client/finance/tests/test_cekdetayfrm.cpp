// The cheque detail window offscreen on the run's engine: the data rows by the card's state and
// the panel height, the movements of a deposit slip with their kind texts and the green credit
// row, a double-click opening the movement through its entry and the reload, and a screenshot.
#include "finance/cekdetayfrm.h"

#include "islem_firmalari.h"
#include "opener_recorder.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAbstractItemDelegate>
#include <QLocale>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include <utility>

using finance::Tcekdetayfrm;

namespace {

using islemtest::s;

struct Firma : islemtest::FirmaBaglantisi {
    Firma(db::Connection& baglanti, const QString& metin) : FirmaBaglantisi(baglanti, metin) { haklar({"M2"}); }
};

QStringList etiketler(const Tcekdetayfrm& f)
{
    QStringList out;
    for (int i = 0; i < f.bilgi()->rowCount(); ++i)
        out << f.bilgi()->item(i, 0)->text();
    return out;
}

} // namespace

class TestCekdetayfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // M4: no state row but every customer row; F1: nine rows in 175 pixels; M1 with its state
    // row first; empty bank telephones give a dash and a blank.
    void rowsByState()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const QStringList musteri{s("Alınış Tarihi"), "Vade Tarihi", s("Valör"), "Banka", s("Şube"), "Telefon/Yetkili",
                                  s("Borçlusu"), s("Çek No"), "Hesap No", s("Kayıt No"), "Tutar"};
        const struct {
            const char* durum;
            QStringList satirlar;
        } durumlar[] = {{"M4", musteri},
                        {"M1", QStringList{s("Çek Son Durumu")} + musteri},
                        {"F1", {s("Veriliş Tarihi"), "Vade Tarihi", s("Valör"), "Banka", s("Şube"), "Telefon/Yetkili", s("Çek No"),
                                "Hesap No", "Tutar"}},
                        {"", {}}};
        for (const auto& d : durumlar) {
            const qint64 kart = firma.db.insert("cektanim", {"CEKNO", "DURUM", "TUTAR", "TARIH", "VADETARIH"},
                                                {"C-1", d.durum, 1234.5, QDateTime(QDate(2026, 12, 19), QTime(0, 0)),
                                                 QDateTime(QDate(2027, 1, 15), QTime(0, 0))});
            Tcekdetayfrm f;
            f.doldur(kart);
            QCOMPARE(etiketler(f), d.satirlar);
            QCOMPARE(f.bilgi()->height(), int(d.satirlar.size()) * 19 + 4);
            if (d.satirlar.isEmpty())
                continue;
            const int tel = int(d.satirlar.indexOf("Telefon/Yetkili"));
            QCOMPARE(f.bilgi()->item(tel, 1)->text(), QStringLiteral("- "));
            QCOMPARE(f.bilgi()->item(int(d.satirlar.size()) - 1, 1)->text(), QStringLiteral("1.234,50"));
            // The dates day first, as typed; an empty value date stays empty.
            const int tarih = int(d.satirlar.indexOf("Vade Tarihi"));
            QCOMPARE(f.bilgi()->item(tarih - 1, 1)->text(), QStringLiteral("19.12.2026"));
            QCOMPARE(f.bilgi()->item(tarih, 1)->text(), QStringLiteral("15.01.2027"));
            QCOMPARE(f.bilgi()->item(tarih + 1, 1)->text(), QString());
        }
        QCOMPARE(f_bilgiDegeri(firma, "M1", 0), s("Portföydeki Müşteri Çeki"));
    }

    // The telephone row joins both bank telephones with a dash and the contact after a blank,
    // whichever of them are filled.
    void bankTelephones()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const struct {
            const char *tel1, *tel2, *yetkili, *satir;
        } durumlar[] = {{"0212 555 10 20", "", "", "0212 555 10 20- "},
                        {"", "0532 111 22 33", "", "-0532 111 22 33 "},
                        {"0212 555 10 20", "0532 111 22 33", "AYŞE", "0212 555 10 20-0532 111 22 33 AYŞE"}};
        for (const auto& d : durumlar) {
            const qint64 kart = firma.db.insert("cektanim", {"CEKNO", "DURUM", "BANKATEL1", "BANKATEL2", "BANKAYETKILI"},
                                                {"C-2", "M1", s(d.tel1), s(d.tel2), s(d.yetkili)});
            Tcekdetayfrm f;
            f.doldur(kart);
            const int tel = int(etiketler(f).indexOf("Telefon/Yetkili"));
            QCOMPARE(f.bilgi()->item(tel, 1)->text(), s(d.satir));
        }
    }

    // A deposit slip's two legs, both "Tahsile Çıkan Çek", only the credited one green; a
    // double-click opens the movement through its entry and the list is read again.
    void movementsAndDoubleClick()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        openertest::Recorder r;
        openertest::registerAll(firma.c.table(), r);
        const qint64 p1 = firma.db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"});
        const qint64 p2 = firma.db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P2", s("TAHSİL")});
        const qint64 kart = firma.db.insert("cektanim", {"CEKNO", "DURUM", "TUTAR"}, {"C-1", "M2", 500.0});
        const QDateTime gun(QDate(2026, 12, 1), QTime(0, 0));
        const qint64 bir = firma.db.insert("carihareket", {"TIP", "SIRA", "CEKID", "PORTFOYID", "ALACAK", "BORC", "TARIH"},
                                           {"M2", 1, kart, p1, 500.0, 0.0, gun});
        firma.db.insert("carihareket", {"TIP", "SIRA", "CEKID", "PORTFOYID", "ALACAK", "BORC", "TARIH", "ISLEMID"},
                        {"M2", 2, kart, p2, 0.0, 500.0, gun, bir});
        Tcekdetayfrm f;
        f.doldur(kart);
        grid::GridModel* m = f.hareketler()->gridModel();
        QCOMPARE(m->sourceRowCount(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(m->text(i, "TIPA"), s("Tahsile Çıkan Çek"));
        QCOMPARE(m->text(0, "CHKOD"), QStringLiteral("P1"));
        QCOMPARE(m->text(1, "CHUNVAN"), s("TAHSİL"));
        QCOMPARE(m->displayText(0, 0), QStringLiteral("01.12.2026"));
        const auto renk = [m](int satir, int sutun) {
            return m->data(m->index(m->viewRow(satir), m->modelColumnOf(sutun)), Qt::BackgroundRole).value<QColor>();
        };
        QVERIFY(renk(0, 4).isValid() && !renk(1, 4).isValid());
        QVERIFY(!renk(0, 0).isValid()); // the date column keeps the window's colour
        QVERIFY(pencere::ekranGoruntusu(f, "cekdetayfrm"));

        f.hareketler()->setCurrentSourceRow(0);
        firma.db.exec("UPDATE carihareket SET ACIKLAMA='yeni' WHERE ID=?", {bir});
        f.hareketAc(0);
        QCOMPARE(r.calls, QStringList{QStringLiteral("cariislem.islemAc %1").arg(bir)});
        QCOMPARE(f.hareketler()->currentSourceRow(), 0);
        QCOMPARE(f.hareketler()->gridModel()->text(0, "ACIKLAMA"), QStringLiteral("yeni"));
    }

    // The Borç and Alacak cells show a cheque's amount whole in the window's own font (70 px cut
    // 12.345.678,90 to "12.345.6…"); a small amount keeps the usual 70 px.
    void bigAmountsShownWhole_data()
    {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("genis");
        QTest::newRow("12.345.678,90") << 12345678.9 << true;
        QTest::newRow("1.234.567,89") << 1234567.89 << true;
        QTest::newRow("12,50") << 12.5 << false;
    }
    void bigAmountsShownWhole()
    {
        QFETCH(double, tutar);
        QFETCH(bool, genis);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 kart = firma.db.insert("cektanim", {"CEKNO", "DURUM", "TUTAR"}, {"C-9", "M1", tutar});
        const QDateTime gun(QDate(2026, 12, 1), QTime(0, 0));
        const qint64 bir = firma.db.insert("carihareket", {"TIP", "SIRA", "CEKID", "ALACAK", "BORC", "TARIH"},
                                           {"M1", 1, kart, tutar, 0.0, gun});
        firma.db.insert("carihareket", {"TIP", "SIRA", "CEKID", "ALACAK", "BORC", "TARIH", "ISLEMID"},
                        {"M1", 2, kart, 0.0, tutar, gun, bir});
        Tcekdetayfrm f;
        f.doldur(kart);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        grid::GridView* g = f.hareketler();
        QStyleOptionViewItem so;
        so.initFrom(g);
        so.widget = g;
        so.font = g->font();
        so.fontMetrics = QFontMetrics(so.font);
        for (const auto& [satir, sutun] : {std::pair{1, 5}, std::pair{0, 6}}) {
            const QModelIndex i = g->model()->index(g->gridModel()->viewRow(satir), g->gridModel()->modelColumnOf(sutun));
            QCOMPARE(i.data().toString(), QLocale(QLocale::Turkish).toString(tutar, 'f', 2));
            const int gerek = g->itemDelegate()->sizeHint(so, i).width() + 1;
            QVERIFY2(g->columnWidth(i.column()) >= gerek,
                     qPrintable(QStringLiteral("column %1: %2 < %3").arg(sutun).arg(g->columnWidth(i.column())).arg(gerek)));
            if (!genis)
                QCOMPARE(g->columnWidth(i.column()), 70);
        }
        if (genis && tutar > 1e7)
            QVERIFY(pencere::ekranGoruntusu(f, "cekdetayfrm_buyuk_tutar"));
    }

private:
    static QString f_bilgiDegeri(Firma& firma, const char* durum, int satir)
    {
        const qint64 kart = firma.db.insert("cektanim", {"DURUM"}, {durum});
        Tcekdetayfrm f;
        f.doldur(kart);
        return f.bilgi()->item(satir, 1)->text();
    }
};

QTEST_MAIN(TestCekdetayfrm)
#include "test_cekdetayfrm.moc"
