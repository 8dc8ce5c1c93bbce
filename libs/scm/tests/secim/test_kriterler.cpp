// Tests of the report criteria dialog: loading from definitions or earlier values, editing each
// type through its value dialog (the SQL types through the grid picker on the run's engine),
// reset, hidden criteria, cancel, and the library's settings dialog built on it.
#include "../scm_test_yardim.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "scm/dialog_sonuclari.h"
#include "dll_parametre.h"
#include "kriter_listesi.h"
#include "parametre2_tablosu.h"
#include "parametrefrm.h"
#include "scm_durum.h"
#include "scm_registry.h"
#include "textgirteklifrm.h"
#include "testsupport/test_database.h"
#include "scm/velt_scm.h"
#include "scm/velt_scm_secim.h"

#include <QLineEdit>
#include <QTableWidget>

using namespace scm;
using ui::DialogSeam;

namespace {

// Each test builds criteria from comma-separated definitions, runs them through the dialogs and
// compares the "value,shown text" strings that come back. Answers are queued on the one shared
// DialogSeam beforehand, in the order the dialogs will take them, so a missing or extra entry
// shifts all later ones. Three tests switch the scripting off and press keys in the real window
// instead. The connection, host window and fade flag sit in the shared durum(), so a test that
// changes them affects the ones after it. A definition reads name, label, type, default value,
// shown text; the seventh field may hold "Gosterme".
const QString kKarartma = "PARAM_KARARMAEFEKTI,Ekran Kararma Efektleri (Tümü),EvetHayir,1,Evet";
DialogSeam& s() { return DialogSeam::instance(); }
QString bugun() { return QDate::currentDate().toString("dd.MM.yyyy"); }
// The single quotes belong to the value: 31 January 2024 gives '2024-01-31 00:00:00' with them,
// ready to stand in an SQL text.
QString bugunSql() { return "'" + QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00'"; }

} // namespace

class TestKriterler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { scmtest::ayarKlasoru(); }
    // Runs before each test function, as cleanup runs after it. Both clear the queue, so answers
    // left over from a test that failed halfway cannot reach the next one.
    void init() { scmtest::betikli(true); }
    void cleanup() { scmtest::betikli(false); }

    void ayarSatiriVeHayir()
    {
        s().queueResult(kKabul, {}, {0}); // edit the one row ...
        s().queueResult(kKabul, 1);       // ... to "Hayır"
        const QStringList sonuc = parametre("VELT_SCM.dll", "VELT_SCM.dll Parametreleri", {kKarartma}, {}, {}, 1);
        // The answer 1 was a position in the choice list, not the value: "Evet" stands at 0 with
        // value 1, "Hayır" at 1 with value 0.
        QCOMPARE(sonuc, QStringList{"0,Hayır"});
        QCOMPARE(s().shown().first().kind, QString("parametre"));
        QCOMPARE(s().shown().first().caption, QString("VELT_SCM.dll"));
        QCOMPARE(s().shown().first().text, QString("VELT_SCM.dll Parametreleri"));
        Tparametrefrm f;
        KriterListesi k({kKarartma}, {}, {}, true, QDateTime::currentDateTime());
        // The run is refused without an edit, so the checks below see the window just as it was
        // loaded from the definition.
        s().queueResult(kRed);
        QVERIFY(!f.calistirKriterler("a", "b", k));
        QCOMPARE(f.liste->rowCount(), 1);
        QCOMPARE(f.liste->item(0, 1)->text(), QString("Evet"));
        // Italic marks a value still at its default; gercekPencereTuslari expects bold for a
        // changed one.
        QVERIFY(f.liste->item(0, 1)->font().italic());
        // The height follows the row count: one row of 19 plus 145 for the rest makes 164.
        QCOMPARE(f.height(), 1 * 19 + 145);
        QCOMPARE(f.liste->cellWidget(0, 2)->toolTip(), QString("Değeri değiştir [Enter]"));
        QCOMPARE(f.liste->cellWidget(0, 3)->toolTip(), QString("Kriterin Varsayılan Değerine Dön [Delete]"));
    }

    void ayarDiyalogu()
    {
        // The stored setting and the running flag are both given a known start, because accepting
        // "Hayır" has to change the two together.
        registry_yaz("KARARMAEFEKTI", "1");
        durum().kararmaEfekti = true;
        s().queueResult(kRed, {}, {0}); // changed, then cancelled: nothing is written
        // Taken by the value dialog that row 0 opens before the refusal counts, so there really is
        // a change to throw away.
        s().queueResult(kKabul, 1);
        VELT_SCM_ayar_dllparametre();
        QCOMPARE(registry_oku("KARARMAEFEKTI", "1"), QString("1"));
        s().queueResult(kKabul, {}, {0});
        s().queueResult(kKabul, 1);
        VELT_SCM_ayar_dllparametre();
        QCOMPARE(registry_oku("KARARMAEFEKTI", "1"), QString("0"));
        QVERIFY(!durum().kararmaEfekti);
        s().queueResult(kKabul); // the row now starts at "Hayır"
        VELT_SCM_ayar_dllparametre();
        // Nothing was edited in this run. Had the row started from "Evet" again, accepting it
        // would have written "1" back over the stored "0".
        QCOMPARE(registry_oku("KARARMAEFEKTI", "1"), QString("0"));
    }

    // Keys of the real window: Enter edits the current row, Delete resets it, F5 accepts.
    void gercekPencereTuslari()
    {
        // With scripting on, parametre would take a queued answer and show no window, so it is off
        // while the criteria dialog opens. The callback turns it on again, and the value dialogs
        // are then answered from the queue.
        scmtest::betikli(false);
        QStringList yazilar;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tparametrefrm*>(d);
            scmtest::betikli(true);
            s().queueResult(kKabul, 1);
            QTest::keyClick(f->liste, Qt::Key_Return); // row 0 to "Hayır"
            // Texts are collected here and compared after parametre returns. A failing QCOMPARE
            // inside the lambda would leave only the lambda, and the dialog would stay open until
            // the watchdog closes it.
            yazilar << f->liste->item(0, 1)->text() << QString::number(f->liste->item(0, 1)->font().bold());
            QTest::keyClick(f->liste, Qt::Key_Down);
            s().queueResult(kKabul, 1);
            QTest::keyClick(f->liste, Qt::Key_Return); // row 1 to "Hayır"
            // No answer is queued for Delete, since a reset asks nothing.
            QTest::keyClick(f->liste, Qt::Key_Delete); // and back to "Evet"
            yazilar << f->liste->item(1, 1)->text() << QString::number(f->liste->item(1, 1)->font().italic());
            QTest::keyClick(f->liste, Qt::Key_F5);
        });
        const QStringList sonuc = parametre("a", "b", {kKarartma, kKarartma}, {}, {}, 1);
        QCOMPARE(yazilar, QStringList({"Hayır", "1", "Evet", "1"}));
        // Both rows come from the same definition, name included, so this also shows that an edit
        // is kept by row and not by name.
        QCOMPARE(sonuc, QStringList({"0,Hayır", "1,Evet"}));
    }

    // The value dialog of a row belongs to the criteria dialog that opened it, not to the host's
    // window, so the window system shows it above its opener and not behind it; the number typed
    // there comes back.
    void degerPenceresiKriterinUstunde()
    {
        scmtest::betikli(false);
        QWidget ana;
        ana.show();
        const QPointer<QWidget> onceki = durum().uygulamaPenceresi;
        durum().uygulamaPenceresi = &ana;
        bool kriterAcildi = false;
        QString sahibi; // the value dialog's owner, by class
        scmtest::modaldaYap([&](QDialog* d) {
            kriterAcildi = true;
            // Armed before Return is sent, because that key press does not come back until the
            // value dialog has closed; a callback set up after it would be too late.
            scmtest::modaldaYap([&, d](QDialog* deger) {
                QWidget* ust = deger->parentWidget();
                // The owner is noted as text, so a failure names the class that held the dialog,
                // or "yok" when it had no parent.
                sahibi = ust == d ? QStringLiteral("kriter") : ust ? ust->metaObject()->className() : "yok";
                // A dialog may have no focus widget, for example when the platform does not
                // activate the window; the keys then go to the dialog itself.
                QWidget* alan = deger->focusWidget() ? deger->focusWidget() : deger;
                QTest::keyClicks(alan, "2,5");
                QTest::keyClick(alan, Qt::Key_Return);
            });
            auto* f = static_cast<Tparametrefrm*>(d);
            QTest::keyClick(f->liste, Qt::Key_Return);
            QTest::keyClick(f->liste, Qt::Key_F5);
        });
        const QStringList sonuc = parametre("a", "b", {"N,En Az,Sayi,0,0"}, {}, {}, 1);
        // Put back before the checks, because a failing one returns from the test at once and
        // would skip this line.
        durum().uygulamaPenceresi = onceki;
        QVERIFY(kriterAcildi);
        QCOMPARE(sahibi, QString("kriter"));
        // Read up to the first comma: the value is 2.5 with a decimal point, and the rest, "2,5",
        // is the shown text as typed.
        QCOMPARE(sonuc, QStringList{"2.5,2,5"});
    }

    // A text criterion opened through the real window and accepted as it stands keeps its value:
    // the editor starts from the text searched for, not from a shown word standing for none.
    void metinKriteriOldugunGibiKabul_data()
    {
        QTest::addColumn<QString>("tanim");
        QTest::addColumn<QStringList>("oncekiler");
        QTest::addColumn<QString>("ilkMetin");
        QTest::addColumn<QString>("sonuc");
        const QString unvan = "@SQL_Unvan,Ünvan,Metin,'',Hepsi";
        QTest::newRow("Hepsi varsayılan") << unvan << QStringList() << "" << "'',Hepsi";
        QTest::newRow("Hepsi önceki değer") << unvan << QStringList{"'',Hepsi"} << "" << "'',Hepsi";
        // Here the default value is left out altogether, with no quotes, and the result must still
        // be the quoted empty text ''.
        QTest::newRow("tırnaksız boş varsayılan") << "@SQL_D,Depo,Metin,,Hepsi" << QStringList() << "" << "'',Hepsi";
        // The editor shows a lone double quote for the value '[BOS]', the same sign
        // turlerDuzenlenir types to ask for the empty ones.
        QTest::newRow("Boş Olanlar") << unvan << QStringList{"'[BOS]',<Boş Olanlar>"} << "\""
                                     << "'[BOS]',<Boş Olanlar>";
        QTest::newRow("yazılmış metin") << unvan << QStringList{"'Çay Ocağı',Çay Ocağı"} << "Çay Ocağı"
                                        << "'Çay Ocağı',Çay Ocağı";
    }
    void metinKriteriOldugunGibiKabul()
    {
        QFETCH(QString, tanim);
        QFETCH(QStringList, oncekiler);
        QFETCH(QString, ilkMetin);
        QFETCH(QString, sonuc);
        scmtest::betikli(false);
        // Stays in place if the value dialog never opens, and a different kind of dialog leaves
        // its own text, so the last check tells the two failures apart.
        QString gorulen = "(açılmadı)";
        scmtest::modaldaYap([&](QDialog* d) {
            scmtest::modaldaYap([&](QDialog* deger) {
                auto* m = qobject_cast<Ttextgirteklifrm*>(deger);
                gorulen = m ? m->maskedit1->text() : QStringLiteral("(başka pencere)");
                QTest::keyClick(deger->focusWidget() ? deger->focusWidget() : deger, Qt::Key_Return);
            });
            auto* f = static_cast<Tparametrefrm*>(d);
            QTest::keyClick(f->liste, Qt::Key_Return);
            QTest::keyClick(f->liste, Qt::Key_F5);
        });
        // The last argument is 1 for the rows without earlier values and 0 for those with them, so
        // both starting points are run.
        const QStringList donen = parametre("a", "b", {tanim}, oncekiler, {}, oncekiler.isEmpty() ? 1 : 0);
        QCOMPARE(donen, QStringList{sonuc});
        QCOMPARE(gorulen, ilkMetin);
    }

    void gizliKriterlerVeIptal()
    {
        // Field six is empty and "Gosterme" is the seventh. Dropping one of the two commas before
        // it would move the word out of its place.
        const QStringList tanimlar{"A,Tarih,Tarih,x,y,,Gosterme", "B,Saat,Saat,x,y,,Gosterme", "C,Metin,Metin,'v',v,,Gosterme"};
        const QStringList oncekiler{"1,bir", "2,iki", "3,üç"};
        // "1,bir" is no date, yet it comes back unchanged: when every criterion is hidden the
        // earlier values are handed on as they are.
        QCOMPARE(parametre("a", "b", tanimlar, oncekiler, {}, 1), oncekiler); // no window
        QVERIFY(s().shown().isEmpty());
        // With one shown criterion the hidden ones answer their defaults: today and now.
        QStringList ikinci = tanimlar;
        ikinci << "D,Evet,EvetHayir,1,Evet";
        const QStringList sonuc = parametre("a", "b", ikinci, {}, {}, 1);
        QCOMPARE(sonuc.size(), 4);
        QCOMPARE(sonuc[0], bugunSql() + "," + bugun());
        QVERIFY(sonuc[1].startsWith("'") && sonuc[1].contains(","));
        // The time of the run cannot be known here, so the two halves are compared with each
        // other: from '14:30:15' the opening quote is skipped and eight characters taken, which
        // must equal the shown 14:30:15.
        QCOMPARE(sonuc[1].section(',', 0, 0).mid(1, 8), sonuc[1].section(',', 1));
        QCOMPARE(sonuc[2], QString("'v',v"));
        QCOMPARE(sonuc[3], QString("1,Evet"));
        // Cancelling: an empty list; the caller's earlier values stay as they were.
        s().queueResult(kRed);
        QStringList onceki{"0,Hayır"};
        const QStringList tanim{kKarartma};
        auto* donen = VELT_SCM_parametre("a", "b", &tanim, &onceki, nullptr, 0);
        QVERIFY(donen && donen->isEmpty());
        QCOMPARE(onceki, QStringList{"0,Hayır"});
        // The list returned by this entry point belongs to the caller, also after a cancel.
        delete donen;
    }

    // Definitions as a saved report writes them: a quoted value or shown text keeps its commas,
    // the fields after it stay in place ("Gosterme" still hides), defaults come back as typed.
    void virgulluVarsayilanlar()
    {
        const QStringList tanimlar{"U,Ünvan,Metin,'Zeynep, Ltd.','Zeynep, Ltd.',,Gosterme",
                                   "N,En Az,Sayi,1234.5,'1.234,50',,", "M,Şehir,Metin,'İĞDIR',İĞDIR,,"};
        KriterListesi k(tanimlar, {}, {}, true, QDateTime::currentDateTime());
        // The hidden criterion is not counted by kriterler(), so index 0 is "En Az". sonuc() still
        // answers for all three definitions, in their order.
        QCOMPARE(k.kriterler().size(), 2);
        QCOMPARE(k.kriterler()[0].a, QString("En Az"));
        QCOMPARE(k.kriterler()[0].c, QString("1234.5"));
        // The quotes around the shown text only protect its comma and are dropped. Those around a
        // text value such as 'İĞDIR' are part of the value and stay.
        QCOMPARE(k.kriterler()[0].b, QString("1.234,50"));
        QCOMPARE(k.kriterler()[1].b, QString("İĞDIR"));
        QCOMPARE(k.sonuc(), (QStringList{"'Zeynep, Ltd.',Zeynep, Ltd.", "1234.5,1.234,50", "'İĞDIR',İĞDIR"}));
    }

    void oncekiDegerler()
    {
        // The value ends at its closing quote, not at the first comma: the comma after Ali is
        // inside the quotes and '' is one quote character. What follows the separating comma is
        // shown text, its own comma included.
        KriterListesi k({"A,Ad,Metin,'',", "B,Tarih,Tarih,x,y"}, {"'Ali, Veli''nin',Ali, Veli'nin", "'2024-01-31 00:00:00',31.01.2024"},
                        {}, false, QDateTime::currentDateTime());
        QCOMPARE(k.kriterler()[0].c, QString("'Ali, Veli''nin'"));
        QCOMPARE(k.kriterler()[0].b, QString("Ali, Veli'nin"));
        QCOMPARE(k.kriterler()[1].b, QString("31.01.2024"));
        // A value taken over from an earlier run does not count as changed; that mark is for edits
        // made in this list.
        QVERIFY(!k.kriterler()[1].degisti);
        k.sifirla(1); // a date resets to today, not to the definition's default
        QCOMPARE(k.kriterler()[1].b, bugun());
    }

    void turlerDuzenlenir()
    {
        // The choices of a criterion stand between "Basla" and "Bitir" with its name, so the block
        // names must match the first field of the definitions below.
        const QStringList bloklar{"Basla TEK", "Birinci", "İkinci", "Bitir TEK", "Basla COK", "A", "B", "C", "D",
                                  "Bitir COK", "Basla SIRA", "Kod|code", "İsim|name", "Bitir SIRA"};
        KriterListesi k({"TEK,Tek,TekliSecim,1,Birinci", "COK,Çok,CokluSecim,0000,<Hiçbiri>", "SIRA,Sıra,SiraliSecim,,",
                         "M,Metin,Metin,'',", "S,Sayı,Sayi,0,0", "T,Tarih,Tarih,x,y", "Z,Saat,Saat,x,y", "X,Bilinmez,Baska,1,1"},
                        {}, bloklar, true, QDateTime::currentDateTime());
        // Held by reference, so each edit made by duzenle shows up in r without fetching the list
        // again.
        auto& r = k.kriterler();
        s().queueResult(kKabul, {}, {1});
        QVERIFY(k.duzenle(0));
        // The value counts from one: row 1 of the block gives 2.
        QCOMPARE(r[0].c + "," + r[0].b, QString("2,İkinci"));
        QVERIFY(r[0].degisti);
        s().queueResult(kKabul, {}, {0, 1, 2, 3});
        QVERIFY(k.duzenle(1));
        // The value has one digit per choice, in block order: all four ticked give 1111, while
        // rows 0 and 2 below give 1010 and the names A;C.
        QCOMPARE(r[1].c + "," + r[1].b, QString("1111,<Tümü>"));
        s().queueResult(kKabul, {}, {0, 2});
        QVERIFY(k.duzenle(1));
        QCOMPARE(r[1].c + "," + r[1].b, QString("1010,A;C"));
        // The answer may also be the digits themselves instead of a list of rows.
        s().queueResult(kKabul, "0000");
        QVERIFY(k.duzenle(1));
        QCOMPARE(r[1].b, QString("<Hiçbiri>"));
        s().queueResult(kKabul, {}, {1, 0});
        QVERIFY(k.duzenle(2));
        // Numbers count from one and follow the chosen order, each closed by a slash: rows 1 and 0
        // give 2/1/. The names are the parts before the bar, without a closing slash.
        QCOMPARE(r[2].c + "," + r[2].b, QString("2/1/,İsim/Kod"));
        s().queueResult(kKabul, "O'Neil; DROP");
        QVERIFY(k.duzenle(3));
        // The quote inside the text is doubled, so the semicolon and the rest stay within one SQL
        // literal.
        QCOMPARE(r[3].c, QString("'O''Neil; DROP'"));
        s().queueResult(kKabul, "\"");
        QVERIFY(k.duzenle(3));
        QCOMPARE(r[3].c + "," + r[3].b, QString("'[BOS]',<Boş Olanlar>"));
        s().queueResult(kKabul); // opened again and accepted as it stands: still the empty ones
        QVERIFY(k.duzenle(3));
        QCOMPARE(r[3].c + "," + r[3].b, QString("'[BOS]',<Boş Olanlar>"));
        s().queueResult(kKabul, "1234,5");
        QVERIFY(k.duzenle(4));
        // The decimal comma typed by the user becomes a point in the value, as SQL needs it.
        QCOMPARE(r[4].c, QString("1234.5"));
        s().queueResult(kKabul, QDate(2024, 12, 31));
        QVERIFY(k.duzenle(5));
        QCOMPARE(r[5].c + "," + r[5].b, QString("'2024-12-31 00:00:00',31.12.2024"));
        s().queueResult(kKabul, "14:30:15");
        QVERIFY(k.duzenle(6));
        QCOMPARE(r[6].c + "," + r[6].b, QString("'14:30:15',14:30:15"));
        QVERIFY(!k.duzenle(7)); // a type without an editor
        s().queueResult(kRed);
        QVERIFY(!k.duzenle(0));
        // A refused edit leaves the value from the first edit, 2, and not the definition's
        // default, 1.
        QCOMPARE(r[0].c, QString("2"));
        k.sifirla(0);
        QCOMPARE(r[0].c + "," + r[0].b, QString("1,Birinci"));
        QVERIFY(!r[0].degisti);
        // Index 1 is "COK", last set to 0000 above. value() gives an empty string for a list that
        // is too short, so the test would fail here and not crash.
        QCOMPARE(k.sonuc().value(1), QString("0000,<Hiçbiri>"));
    }

    void sqlTurleri()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(c.exec("CREATE TABLE depotanim (ID integer, DEPOKOD varchar(20), DEPOISIM varchar(40), TARIH timestamp)"));
        QVERIFY(c.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM, TARIH) VALUES (3, 'D''3', 'Ana Depo', ?), "
                       "(7, 'D7', 'Şube', ?)", {QDateTime(QDate(2024, 5, 6), QTime()), QDateTime(QDate(2024, 7, 8), QTime())}));
        // The picker has no connection parameter in these calls; it runs its query on the
        // connection set here.
        durum().baglanti = &c;
        // SONUC names the column that becomes the value and SONUCSTR the one that is shown. The
        // spec has "Basla"/"Bitir" pairs of its own, which end up nested in the block of each
        // criterion.
        QStringList spek{"SONUC=ID", "SONUCSTR=DEPOISIM", "ARAMA=11", "Basla SQLKOD",
                         "@SELECT ID, DEPOKOD, DEPOISIM, TARIH FROM depotanim ORDER BY ID", "Bitir SQLKOD",
                         "Basla ALANLAR", "@DEPOKOD,60,Kod,Normal,Normal", "@DEPOISIM,120,İsim,Normal,Normal",
                         "Bitir ALANLAR"};
        QStringList bloklar;
        // Four variants of one spec: the ID as it is, the code as text, the date, and several rows
        // at once. Replacing "SONUC=ID" cannot touch the SONUCSTR line, which does not contain
        // that text.
        for (const char* ad : {"TAM", "MET", "TAR", "COK"}) {
            bloklar << QString("Basla ") + ad;
            QStringList b = spek;
            if (QString(ad) == "MET")
                b.replaceInStrings("SONUC=ID", "SONUC=DEPOKOD");
            if (QString(ad) == "TAR")
                b.replaceInStrings("SONUC=ID", "SONUC=TARIH");
            if (QString(ad) == "COK")
                b.prepend("COKLUSECIM=Evet");
            bloklar << b << QString("Bitir ") + ad;
        }
        KriterListesi k({"TAM,Depo,SqlSecimTamsayi,7,Şube", "MET,Kod,SqlSecimMetin,'D''3',Ana Depo",
                         "TAR,Gün,SqlSecimTarih,0,", "COK,Depolar,SqlCokluSecimTamsayi,3|,Ana Depo|"},
                        {}, bloklar, true, QDateTime::currentDateTime());
        auto& r = k.kriterler();
        s().queueResult(kKabul); // the picker opens on the initial key 7
        QVERIFY(k.duzenle(0));
        QCOMPARE(r[0].c + "," + r[0].b, QString("7,Şube"));
        s().queueResult(kKabul); // initial text and key are the plain text of 'D''3'
        QVERIFY(k.duzenle(1));
        // The picker works with the plain code D'3; on the way back it is quoted again, so an
        // untouched accept returns the value it started from.
        QCOMPARE(r[1].c + "," + r[1].b, QString("'D''3',Ana Depo"));
        s().queueResult(kKabul, {}, {1});
        QVERIFY(k.duzenle(2));
        QCOMPARE(r[2].c, c.dialect().dateLiteral(QDate(2024, 7, 8))); // the engine's own literal
        s().queueResult(kKabul, {}, {1}); // 3 ticked from the value, 7 ticked here
        QVERIFY(k.duzenle(3));
        // Scripted rows switch ticks instead of setting them: only row 1 is named, and key 3 stays
        // ticked. Each key is closed by a bar and each name by a slash.
        QCOMPARE(r[3].c + "," + r[3].b, QString("3|7|,Ana Depo/Şube/"));
        s().queueResult(kRed);
        QVERIFY(!k.duzenle(0));
        QCOMPARE(r[0].c, QString("7"));

        // The typed-parameter dialog's SQL types run the same picker.
        const QStringList coklu = kriterBlogu(bloklar, "COK"), tekli = kriterBlogu(bloklar, "TAM");
        VELT_SCM_parametre2_hazirla("", "", 0);
        VELT_SCM_parametre2_paramlist_ekle("D", "Depolar", "SqlCokluSecim", "3|7|", "Ana Depo/Şube/", 1, &coklu, 0, "");
        VELT_SCM_parametre2_paramlist_ekle("T", "Depo", "SqlSecimTamsayi", "7", "Şube", 1, &tekli, 0, "");
        Parametre2Tablosu t(parametreSeti(), QDateTime::currentDateTime());
        s().queueResult(kKabul, {}, {0, 1}); // untick both
        QVERIFY(t.degerDegistir(0));
        // With nothing ticked the value is empty and the text is "[Hiçbiri]" in square brackets,
        // unlike the "<Hiçbiri>" of the criteria list.
        QCOMPARE(t.kayitlar()[0].deger + "," + t.kayitlar()[0].degerStr, QString(",[Hiçbiri]"));
        s().queueResult(kKabul); // opens on its value's row
        QVERIFY(t.degerDegistir(1));
        QCOMPARE(t.kayitlar()[1].deger + "," + t.kayitlar()[1].degerStr, QString("7,Şube"));
        QStringList bozuk = tekli;
        bozuk.replaceInStrings("@DEPOKOD,60,Kod,Normal,Normal", "@DEPOKOD,altmış,Kod,Normal,Normal");
        VELT_SCM_parametre2_paramlist_ekle("B", "Bozuk", "SqlSecim", "", "", 1, &bozuk, 0, "");
        // A new table is built because "B" joined the set after t was made; as the third entry it
        // is row 2.
        Parametre2Tablosu u(parametreSeti(), QDateTime::currentDateTime());
        QVERIFY(!u.degerDegistir(2));
        // The second field of a column line must be a whole number. "altmış" is not, so the edit
        // returns false and the message is the last text the seam recorded.
        QCOMPARE(s().last().text, QString("TEST:'altmış' geçerli bir tamsayı değeri değil"));
        // The connection belongs to this test's database, which goes away at the end of the
        // function, so the shared pointer must not keep it.
        durum().baglanti = nullptr;
    }
};

QTEST_MAIN(TestKriterler)
#include "test_kriterler.moc"
