// Special codes on the run's engine through the settings dialog offscreen: adding, the rename
// with its question and its one transaction (a "no" or a failure changes nothing), values that
// share a short name, and every kind's record columns as one table.
#include "grup_test_ortami.h"
#include "pencere_testi.h"

#include "accounts/ozelkodayarfrm.h"
#include "accounts/register_openers.h"
#include "accounts/special_code_list.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace gruptest;

namespace {

// "KISAISIM=ACIKLAMA" of the kind's values in the table's order by short name, then description.
QStringList degerler(Ortam& o, int tur)
{
    return o.sutun(QStringLiteral("SELECT KISAISIM || '=' || ACIKLAMA from stokozelkod where OZELKODNO=? "
                                  "ORDER BY KISAISIM,ACIKLAMA"),
                   {tur});
}

void satirSec(accounts::Tozelkodayarfrm& d, const QString& kisa, const QString& aciklama)
{
    const db::Dataset& v = d.degerler();
    for (int i = 0; i < v.allRows().size(); ++i)
        if (db::Dataset::toText(v.allRows()[i].value(1)) == kisa && db::Dataset::toText(v.allRows()[i].value(2)) == aciklama) {
            QVERIFY(d.grid->setCurrentSourceRow(i));
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no row ") + kisa));
}

void gir(accounts::Tozelkodayarfrm& d, const QString& kisa, const QString& aciklama)
{
    d.kisaAdiEdit->setText(kisa);
    d.aciklamaEdit->setText(aciklama);
}

// The record columns one rename may touch, each seeded with "ESKI".
const QStringList kGozlenen = {
    "stoktanim.OZELKOD1", "stoktanim.OZELKOD2", "stoktanim.OZELKOD3", "stoktanim.OZELKOD4", "stoktanim.OZELKOD5",
    "chtanim.OZELKOD1", "chtanim.OZELKOD2", "chtanim.OZELKOD3", "chtanim.OZELKOD4", "chtanim.OZELKOD5",
    "fatura.OZELKOD", "fatura.HAROZELKOD", "carihareket.HAROZELKOD",
    "terminal.STOKOZELKOD1", "terminal.STOKOZELKOD2", "terminal.STOKOZELKOD3", "terminal.OZELKOD1",
    "terminal.OZELKOD2", "terminal.OZELKOD3", "terminal.OZELKOD4", "terminal.OZELKOD5", "terminal.HAROZELKOD"};

void tohumla(Ortam& o, bool hareketli)
{
    const QString e = QStringLiteral("ESKI");
    o.ekle("stoktanim", {"STOKKOD", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5"}, {"S1", e, e, e, e, e});
    o.ekle("chtanim", {"CHKOD", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5"}, {"C1", e, e, e, e, e});
    o.ekle("fatura", {"OZELKOD", "HAROZELKOD"}, {e, e});
    for (int i = 0; hareketli && i < 2; ++i)
        o.ekle("carihareket", {"HAROZELKOD"}, {e});
    o.ekle("terminal", {"KOD", "STOKOZELKOD1", "STOKOZELKOD2", "STOKOZELKOD3", "OZELKOD1", "OZELKOD2", "OZELKOD3",
                        "OZELKOD4", "OZELKOD5", "HAROZELKOD"},
           {"T1", e, e, e, e, e, e, e, e, e});
}

// The observed columns where "ESKI" became "YENI" (the schema's seed rows carry neither).
QStringList yenilenen(Ortam& o)
{
    QStringList out;
    for (const QString& ad : kGozlenen) {
        const QStringList p = ad.split(u'.');
        const QStringList v = o.sutun(QStringLiteral("SELECT %2 from %1").arg(p[0], p[1]));
        if (v.contains(QStringLiteral("YENI")) && !v.contains(QStringLiteral("ESKI")))
            out << ad;
    }
    return out;
}

} // namespace

class TestSpecialCodes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // An empty short name writes nothing; a value is added with its note; a repeated short name
    // is a second value; another kind lists its own; "Sil" removes every value of that short name.
    void ekleme()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        accounts::Tozelkodayarfrm d;
        d.hazirla();
        d.show(); // the dialog's keys are watched while it is up
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), s("Özel Kod Ayarları"));
        QCOMPARE(d.tur(), 1);
        QCOMPARE(d.turListesi->count(), 15);
        QCOMPARE(d.turListesi->currentItem()->text(), s("Stok Özel Kodu 1"));
        // Enter moves on along kind list, short name and description, Esc goes back.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.turListesi->setFocus();
        for (auto [tus, hedef] : {std::pair{Qt::Key_Return, static_cast<QWidget*>(d.kisaAdiEdit)}, {Qt::Key_Return, d.aciklamaEdit},
                                  {Qt::Key_Escape, d.kisaAdiEdit}, {Qt::Key_Escape, d.turListesi}}) {
            pencere::tus(tus);
            QTRY_COMPARE(QApplication::focusWidget(), hedef);
        }

        gir(d, {}, s("Açıklamasız değil"));
        d.kaydetButon->click();
        QCOMPARE(gorulen(), QStringList{s("hata2:Özel kod için kısa isim girmelisiniz")});
        QCOMPARE(degerler(o, 1), QStringList{});

        ui::DialogSeam::instance().clear();
        gir(d, QStringLiteral("A1"), s("Birinci'nin"));
        d.kaydetButon->click();
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Özel kod kaydı tamamlandı")});
        QCOMPARE(d.kisaAdiEdit->text(), QString());
        QCOMPARE(d.aciklamaEdit->text(), QString());
        gir(d, QStringLiteral("A1"), s("İkinci"));
        QTest::keyClick(d.aciklamaEdit, Qt::Key_Return); // Enter in the description saves
        gir(d, QStringLiteral("B1"), QString());
        d.kaydetButon->click();
        QCOMPARE(degerler(o, 1), (QStringList{s("A1=Birinci'nin"), s("A1=İkinci"), s("B1=")}));
        QCOMPARE(d.degerler().recordCount(), 3);
        QVERIFY(pencere::ekranGoruntusu(d, "ozelkodayarfrm"));

        d.turListesi->setCurrentRow(3);
        QCOMPARE(d.tur(), 4);
        QCOMPARE(d.degerler().recordCount(), 0);
        d.turSec(1);
        satirSec(d, QStringLiteral("A1"), s("İkinci"));
        d.silAction->trigger();
        QCOMPARE(degerler(o, 1), QStringList{s("B1=")});

        // The opener shows the dialog modally; unanswered, it closes as Esc does.
        ui::DialogSeam::instance().clear();
        accounts::registerOpeners(o.c.table());
        o.c.table().ozelkodayar.ayarAc();
        QCOMPARE(pencere::gorulenTurler(), QStringList{QStringLiteral("ozelkodayar")});
    }

    // A stock code 1 that 3 cards and 2 terminals carry: "no" and a failure at the terminals'
    // update change nothing; "yes" moves cards and terminals and renames the value only (its
    // namesake keeps its text); a value no record carries is renamed without a question.
    void yenidenAdlandirma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        accounts::SpecialCodes kodlar(o.db);
        kodlar.ekle(1, QStringLiteral("K1"), QStringLiteral("OLD"));
        kodlar.ekle(1, QStringLiteral("K1"), QStringLiteral("OTHER"));
        kodlar.ekle(1, QStringLiteral("BOS"), QStringLiteral("UNUSED"));
        for (const char* k : {"OLD", "OLD", "OLD", "OTHER"})
            o.ekle("stoktanim", {"STOKKOD", "OZELKOD1"}, {"S", k});
        for (const char* k : {"OLD", "OLD", "OTHER"})
            o.ekle("terminal", {"KOD", "STOKOZELKOD1"}, {"T", k});
        const auto kartlar = [&] { return o.sutun("SELECT OZELKOD1 from stoktanim ORDER BY ID"); };
        const auto terminaller = [&] { return o.sutun("SELECT STOKOZELKOD1 from terminal ORDER BY ID"); };
        const QStringList eskiDegerler{"BOS=UNUSED", "K1=OLD", "K1=OTHER"};

        accounts::Tozelkodayarfrm d;
        d.hazirla();
        satirSec(d, "K1", "OLD");
        d.duzeltAction->trigger();
        QCOMPARE(d.kisaAdiEdit->text(), QString("K1"));
        QCOMPARE(d.aciklamaEdit->text(), QString("OLD"));
        gir(d, {}, "NEW");
        d.kaydetButon->click();
        QCOMPARE(gorulen(), QStringList{s("hata2:Özel kod için kısa isim girmelisiniz")});

        ui::DialogSeam::instance().clear();
        gir(d, "K2", "NEW");
        onayla(false);
        d.kaydetButon->click();
        QCOMPARE(gorulen(), QStringList{s("onay:Bu işlemle OLD grubundaki 3 stok kartı, NEW grubuna taşınacak. Onaylıyor musunuz?")});
        QCOMPARE(degerler(o, 1), eskiDegerler);
        QCOMPARE(kartlar(), (QStringList{"OLD", "OLD", "OLD", "OTHER"}));

        QVERIFY(o.db.exec("ALTER TABLE terminal RENAME COLUMN STOKOZELKOD1 TO STOKOZELKODX"));
        ui::DialogSeam::instance().clear();
        onayla(true);
        d.kaydetButon->click();
        QCOMPARE(pencere::gorulenTurler(), (QStringList{"onay", "hata"}));
        QVERIFY(o.db.exec("ALTER TABLE terminal RENAME COLUMN STOKOZELKODX TO STOKOZELKOD1"));
        QCOMPARE(degerler(o, 1), eskiDegerler);
        QCOMPARE(kartlar(), (QStringList{"OLD", "OLD", "OLD", "OTHER"}));

        ui::DialogSeam::instance().clear();
        onayla(true);
        d.kaydetButon->click();
        QCOMPARE(gorulen().last(), s("bilgi2:Özel kod kaydı güncellendi"));
        QCOMPARE(degerler(o, 1), (QStringList{"BOS=UNUSED", "K1=OTHER", "K2=NEW"}));
        QCOMPARE(kartlar(), (QStringList{"NEW", "NEW", "NEW", "OTHER"}));
        QCOMPARE(terminaller(), (QStringList{"NEW", "NEW", "OTHER"}));
        QCOMPARE(d.eskiKisaIsim(), QString());
        QCOMPARE(d.kisaAdiEdit->text(), QString());

        ui::DialogSeam::instance().clear();
        satirSec(d, "BOS", "UNUSED");
        d.duzeltAction->trigger();
        d.aciklamaEdit->setText("NEW");
        d.kaydetButon->click();
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Özel kod kaydı güncellendi")});
        QCOMPARE(degerler(o, 1), (QStringList{"BOS=NEW", "K1=OTHER", "K2=NEW"}));
    }

    // The cards carry a value whatever the case of its letters, by the Turkish rules: "çay ocağı"
    // and "ÇAY OCAĞI" are counted and moved with "Çay Ocağı"; "ÇAY OCAĞİ" (dotted İ) and "CAY
    // OCAGI" are other texts and keep theirs.
    void buyukKucukHarf()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        accounts::SpecialCodes(o.db).ekle(4, QStringLiteral("CO"), s("Çay Ocağı"));
        for (const char* k : {"Çay Ocağı", "ÇAY OCAĞI", "çay ocağı", "ÇAY OCAĞİ", "CAY OCAGI"})
            o.ekle("chtanim", {"CHKOD", "OZELKOD1"}, {"C", s(k)});
        accounts::Tozelkodayarfrm d;
        d.hazirla();
        d.turSec(4);
        satirSec(d, "CO", s("Çay Ocağı"));
        d.duzeltAction->trigger();
        d.aciklamaEdit->setText(s("Kahve Ocağı"));
        onayla(true);
        d.kaydetButon->click();
        QCOMPARE(gorulen(), (QStringList{s("onay:Bu işlemle Çay Ocağı grubundaki 3 cari kartı, Kahve Ocağı grubuna taşınacak. "
                                           "Onaylıyor musunuz?"),
                                         s("bilgi2:Özel kod kaydı güncellendi")}));
        QCOMPARE(o.sutun("SELECT OZELKOD1 from chtanim where CHKOD='C' ORDER BY ID"),
                 (QStringList{s("Kahve Ocağı"), s("Kahve Ocağı"), s("Kahve Ocağı"), s("ÇAY OCAĞİ"), "CAY OCAGI"}));
        QCOMPARE(degerler(o, 4), QStringList{s("CO=Kahve Ocağı")});
    }

    // Typing stops at the list's columns (short name 100, description 255), so what is saved is
    // what the fields show; a rename whose new description would be written into records of a
    // narrower column (an account's code 100, a terminal's 50) is refused before the question,
    // changing nothing; where no record of that column carries the value, it goes through.
    void uzunluklar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        accounts::Tozelkodayarfrm d;
        d.hazirla();
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(d.kisaAdiEdit, QString(110, u'K'));
        QTest::keyClicks(d.aciklamaEdit, QString(260, u'c'));
        QCOMPARE(d.kisaAdiEdit->text().size(), 100);
        QCOMPARE(d.aciklamaEdit->text().size(), 255);
        d.kaydetButon->click();
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Özel kod kaydı tamamlandı")});
        QCOMPARE(o.sutun("SELECT LENGTH(KISAISIM) || '/' || LENGTH(ACIKLAMA) from stokozelkod where OZELKODNO=1"),
                 QStringList{"100/255"});

        accounts::SpecialCodes kodlar(o.db);
        kodlar.ekle(4, QStringLiteral("C"), QStringLiteral("ESKI"));
        kodlar.ekle(2, QStringLiteral("S"), QStringLiteral("ESKI"));
        kodlar.ekle(3, QStringLiteral("S"), QStringLiteral("ESKI"));
        o.ekle("chtanim", {"CHKOD", "OZELKOD1"}, {"C1", "ESKI"});
        o.ekle("stoktanim", {"STOKKOD", "OZELKOD2", "OZELKOD3"}, {"S1", "ESKI", "ESKI"});
        o.ekle("terminal", {"KOD", "STOKOZELKOD2"}, {"T1", "ESKI"});
        const struct {
            int tur;
            int uzunluk;
            const char* hata; // empty: renamed
        } durumlar[] = {{4, 150, "Cari Hesap Özel Kod 1 en fazla 100 karakter olabilir; girilen metin 150 karakter. Lütfen kısaltın."},
                        {2, 80, "Stok Özel Kodu 2 en fazla 50 karakter olabilir; girilen metin 80 karakter. Lütfen kısaltın."},
                        {3, 80, ""}}; // no terminal carries stock code 3
        for (const auto& durum : durumlar) {
            const QString yeni(durum.uzunluk, u'\u015f');
            d.turSec(durum.tur);
            satirSec(d, durum.tur == 4 ? "C" : "S", "ESKI");
            d.duzeltAction->trigger();
            d.aciklamaEdit->setText(yeni);
            const QString hata = s(durum.hata);
            ui::DialogSeam::instance().clear();
            if (hata.isEmpty())
                onayla(true);
            d.kaydetButon->click();
            if (!hata.isEmpty()) {
                QCOMPARE(gorulen(), QStringList{QStringLiteral("hata:") + hata});
                QTRY_COMPARE(QApplication::focusWidget(), d.aciklamaEdit);
            } else {
                QCOMPARE(gorulen().last(), s("bilgi2:Özel kod kaydı güncellendi"));
            }
            QCOMPARE(degerler(o, durum.tur), QStringList{(durum.tur == 4 ? "C=" : "S=") + (hata.isEmpty() ? yeni : "ESKI")});
        }
        QCOMPARE(o.sutun("SELECT OZELKOD1 from chtanim where CHKOD='C1'"), QStringList{"ESKI"});
        QCOMPARE(o.sutun("SELECT OZELKOD2 || '/' || LENGTH(OZELKOD3) from stoktanim where STOKKOD='S1'"), QStringList{"ESKI/80"});
        QCOMPARE(o.sutun("SELECT STOKOZELKOD2 from terminal where KOD='T1'"), QStringList{"ESKI"});
        ui::DialogSeam::instance().clear();
    }

    void turler_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("hareketli"); // two account movements carry the value too
        QTest::addColumn<QString>("sayim");   // the counts of the question, empty for none
        QTest::addColumn<QStringList>("yazilan");
        const QString stok = s("1 stok kartı, "), cari = s("1 cari kartı, ");
        for (int n = 1; n <= 3; ++n)
            QTest::addRow("%d stok", n) << n << true << stok
                                       << QStringList{QString("stoktanim.OZELKOD%1").arg(n), QString("terminal.STOKOZELKOD%1").arg(n)};
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("%d cari", n + 3) << n + 3 << true << cari
                                           << QStringList{QString("chtanim.OZELKOD%1").arg(n), QString("terminal.OZELKOD%1").arg(n)};
        QTest::newRow("9 fatura") << 9 << true << s("1 fatura/irsaliye evrağı, ") << QStringList{"fatura.OZELKOD"};
        QTest::newRow("10 hareket") << 10 << true << s("2 cari hareket girişi ve 1 fatura/irsaliye evrağı, ")
                                    << QStringList{"fatura.HAROZELKOD", "carihareket.HAROZELKOD", "terminal.HAROZELKOD"};
        QTest::newRow("10 yalniz evrak") << 10 << false << s("0 cari hareket girişi ve 1 fatura/irsaliye evrağı, ")
                                         << QStringList{"fatura.HAROZELKOD", "terminal.HAROZELKOD"};
        QTest::newRow("11 grup") << 11 << true << QString() << QStringList{};
        QTest::newRow("12 kalem") << 12 << true << QString() << QStringList{};
        QTest::newRow("13 stok ek 4") << 13 << true << stok << QStringList{"stoktanim.OZELKOD4"};
        QTest::newRow("14 stok ek 5") << 14 << true << stok << QStringList{"stoktanim.OZELKOD5"};
        QTest::newRow("15 gelir gider") << 15 << true << QString() << QStringList{};
    }

    // Each kind counts and rewrites its own columns only; 11, 12 and 15 ask nothing, touch nothing.
    void turler()
    {
        QFETCH(int, tur);
        QFETCH(bool, hareketli);
        QFETCH(QString, sayim);
        QFETCH(QStringList, yazilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        tohumla(o, hareketli);
        accounts::Tozelkodayarfrm d;
        d.hazirla();
        d.turListesi->setCurrentRow(tur - 1);
        gir(d, "E", "ESKI");
        d.kaydetButon->click();
        satirSec(d, "E", "ESKI");
        d.duzeltAction->trigger();
        gir(d, "Y", "YENI");
        ui::DialogSeam::instance().clear();
        if (!sayim.isEmpty())
            onayla(true);
        d.kaydetButon->click();
        QStringList beklenen;
        if (!sayim.isEmpty())
            beklenen << s("onay:Bu işlemle ESKI grubundaki ") + sayim + s("YENI grubuna taşınacak. Onaylıyor musunuz?");
        beklenen << s("bilgi2:Özel kod kaydı güncellendi");
        QCOMPARE(gorulen(), beklenen);
        QCOMPARE(degerler(o, tur), QStringList{"Y=YENI"});
        yazilan.sort();
        QStringList gercek = yenilenen(o);
        gercek.sort();
        QCOMPARE(gercek, yazilan);
    }
};

QTEST_MAIN(TestSpecialCodes)
#include "test_special_codes.moc"
