// The bulk movements window and the bulk cash window offscreen on the run's engine: opening from
// the journal's entry, lines typed as a clerk types them with the checks, editing, deleting, the
// footer and grouping, the close question, the posting with its refresh, a refused right and a
// forced failure; the cash window's entry, keys, list colours, totals, delete and take-back, and
// its opener entry, and the question of both before a cash desk or bank account goes below zero.
// One screenshot of each window.
#include "finance/toplucariislemfrm.h"
#include "finance/toplunakithareketfrm.h"

#include "alana_gir.h"
#include "finans_test_yardim.h"
#include "form_openers.h"
#include "pencere_testi.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "scm/dialog_sonuclari.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using finance::Ttoplucariislemfrm;
using finance::Ttoplunakithareketfrm;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QDate kGun(2026, 12, 17);

using finanstest::mesajlar;

struct Firma : finanstest::PencereBaglami {
    db::Connection& db;
    qint64 kasa = 0, cari1 = 0, cari2 = 0, gg = 0;
    int yenilenme = 0;
    Firma(db::Connection& baglanti, const QString& metin) : PencereBaglami(metin), db(baglanti)
    {
        for (const finance::TopluTur& t : finance::topluTurler())
            c.set(QStringLiteral("HAR_") + t.kod, QStringLiteral("111111"));
        kasa = db.scalar("SELECT ID FROM chtanim WHERE CHMUSTERITIP='Kasa'").toLongLong();
        cari1 = db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"}, {"120.001", s("ÇAYCI AHMET"), s("Alıcı"), 1});
        cari2 = db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"},
                          {"320.001", s("TOPTANCI İSMAİL"), s("Satıcı"), 1});
        gg = db.insert("gelirgidertanim", {"KARTKODU", "KARTISMI"}, {"770.01", s("KİRA GİDERİ")});
    }
    // The legs the windows posted (each carries its kind), not the cash put into a desk.
    qint64 bacaklar() { return db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMTIPI IS NOT NULL").toLongLong(); }
    // Cash or money put into a desk or bank account before the test, so that a posting that
    // takes no more than it asks nothing.
    void yatir(qint64 kart, double tutar) { QVERIFY(db.insert("carihareket", {"CHID", "BORC", "ALACAK"}, {kart, tutar, 0.0}) > 0); }
    double bakiye(qint64 kart)
    {
        return db.scalar("SELECT SUM(COALESCE(BORC,0)-COALESCE(ALACAK,0)) FROM carihareket WHERE CHID=?", {kart}).toDouble();
    }
    // A window opened from the journal's entry on kGun, counting its refreshes.
    Ttoplucariislemfrm* ac()
    {
        auto* f = new Ttoplucariislemfrm;
        f->yeniIslemAc([this] { ++yenilenme; }, kGun);
        if (!QTest::qWaitForWindowActive(f))
            qWarning("the window did not become active");
        return f;
    }
};

void onay(bool evet) { DialogSeam::instance().queueResult(evet ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }

template <class T> T* w(const Ttoplucariislemfrm& f, const char* ad) { return qobject_cast<T*>(f.kontrol(QLatin1String(ad))); }
QLineEdit* e(const Ttoplucariislemfrm& f, const char* ad) { return w<QLineEdit>(f, ad); }

// Turkish letters go into the focused edit as a keyboard layout would put them.
void metin(const QString& t) { qobject_cast<QLineEdit*>(QApplication::focusWidget())->insert(t); }

// Types `metin` into the amount and presses Enter there.
void tutarGir(Ttoplucariislemfrm& f, const QString& metin)
{
    e(f, "f1")->setFocus();
    e(f, "f1")->selectAll();
    pencere::yaz(metin);
    pencere::tus(Qt::Key_Return);
}

// Adds one line typed as "N1 250,755": the kind (N0- a credit voucher), the amount, and the card
// fields of the kind picked from `kartlar` by their letter (c account, g income/expense, b bank).
void satirGir(Ttoplucariislemfrm& f, const QString& satir, const QHash<QChar, qint64>& kartlar)
{
    static const QHash<QString, QStringList> alanlar{{"N1", {"c21"}}, {"N2", {"c11"}}, {"N5", {"g21"}},
                                                     {"N3", {"b21"}}, {"N4", {"b11"}}, {"B3", {"b11", "c21"}}};
    const QStringList p = satir.split(u' ');
    const bool alacak = p.at(0).endsWith(u'-');
    const QString kod = p.at(0).left(2);
    f.turSec(kod);
    for (const QString& alan : alanlar.value(kod))
        f.kartSecildi(alan, kartlar.value(alan.at(0)));
    if (alacak)
        w<QComboBox>(f, "batip")->setCurrentIndex(1);
    tutarGir(f, p.at(1));
}

QStringList gorunenPaneller(const Ttoplucariislemfrm& f)
{
    QStringList out;
    for (const char* p : {"chid1panel", "kasaid1panel", "bankaid1panel", "posid1panel", "kkid1panel", "ggid1panel",
                          "chid2panel", "kasaid2panel", "bankaid2panel", "posid2panel", "kkid2panel", "ggid2panel",
                          "batippanel"})
        if (f.kontrol(QLatin1String(p))->isVisibleTo(&f))
            out << QLatin1String(p);
    return out;
}

QString rxDeger(Ttoplucariislemfrm& f, int satir, const char* alan)
{
    const db::Dataset& rx = f.hareketler().rx();
    return rx.valueAt(satir, rx.fieldIndex(QLatin1String(alan))).toString();
}

} // namespace

class TestTopluPencereler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // Opening, the kind box and list, typed lines with the checks, the pickers' fill, editing,
    // deleting, the footer, grouping, the close question, the terminal label and the screenshot.
    void entryLines()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"108.01", "POS 1", s("Pos Hesabı")});
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->windowTitle(), QStringLiteral("Toplu Cari Hareket"));
        QCOMPARE(f->size(), QSize(1000, 700));
        QCOMPARE(e(*f, "d1")->text(), QStringLiteral("17.12.2026"));
        QCOMPARE(e(*f, "e1")->text(), QStringLiteral("N0 [Nakit B/A]"));
        QCOMPARE(gorunenPaneller(*f), (QStringList{"kasaid1panel", "batippanel"}));
        for (const char* k : {"k11", "k21", "p11", "p21"})
            QCOMPARE(w<QComboBox>(*f, k)->currentIndex(), 0);
        QCOMPARE(w<QComboBox>(*f, "t11")->currentIndex(), -1); // no credit card defined
        QCOMPARE(f->izgara()->emptyText(), s("<Liste Boş>"));
        QVERIFY(!f->degisiklikVar());
        QVERIFY(f->close()); // right after opening: no question
        QVERIFY(mesajlar().isEmpty());

        f = firma.ac();
        // The kind box: entering it on an empty grid shows the list and the bare code; a letter
        // and Down move the kind, the panels follow; leaving it writes the whole text back.
        e(*f, "d1")->setFocus();
        pencere::tus(Qt::Key_Return);
        QVERIFY(e(*f, "e1")->hasFocus());
        QVERIFY(f->kontrol("islemtipipanel")->isVisible());
        QCOMPARE(e(*f, "e1")->text(), QStringLiteral("N0"));
        pencere::yaz(QStringLiteral("c"));
        QCOMPARE(f->turKodu(), QStringLiteral("C0"));
        pencere::tus(Qt::Key_Down);
        QCOMPARE(e(*f, "e1")->text(), QStringLiteral("C3"));
        QCOMPARE(gorunenPaneller(*f), (QStringList{"ggid1panel", "chid2panel"}));
        pencere::yaz(QStringLiteral("n"));
        pencere::tus(Qt::Key_Down);
        pencere::tus(Qt::Key_Return); // to side 1: the cash desk
        QVERIFY(!f->kontrol("islemtipipanel")->isVisible());
        QCOMPARE(e(*f, "e1")->text(), s("N1 [Nakit Ödeme]"));
        QVERIFY(f->kontrol("k11")->hasFocus());

        // N1 without the account, then with a zero and a wrong amount, then right.
        pencere::tus(Qt::Key_Return);
        QVERIFY(f->kontrol("c21")->hasFocus());
        QVERIFY(f->kisayolPaneli() && f->kisayolPaneli()->isVisible());
        tutarGir(*f, QStringLiteral("0"));
        QCOMPARE(mesajlar(), QStringList{s("Tutar Belirtmelisiniz")});
        tutarGir(*f, QStringLiteral("5o"));
        QCOMPARE(mesajlar(), QStringList{s("Geçersiz sayı")});
        QCOMPARE(f->hareketler().satirSayisi(), 0);
        tutarGir(*f, QStringLiteral("50"));
        QCOMPARE(mesajlar(), QStringList{s("Cari Hesap Seçmelisiniz")});
        QVERIFY(f->kontrol("c21")->hasFocus());
        // A pick from a counter-side field fills code and title and moves on to the number.
        f->kartSecildi(QStringLiteral("c21"), firma.cari2);
        QCOMPARE(e(*f, "c21")->text(), QStringLiteral("320.001"));
        QCOMPARE(e(*f, "c22")->text(), s("TOPTANCI İSMAİL"));
        QVERIFY(e(*f, "e2")->hasFocus());
        QVERIFY(mesajlar().isEmpty());
        pencere::yaz(QStringLiteral("F-1"));
        pencere::tus(Qt::Key_Return);
        metin(s("çay parası"));
        pencere::tus(Qt::Key_Return);
        QVERIFY(e(*f, "f1")->hasFocus());
        pencere::yaz(QStringLiteral("1.234,50")); // typed over the "0,00" that Enter reached
        pencere::tus(Qt::Key_Return);
        QVERIFY(mesajlar().isEmpty());
        QCOMPARE(f->hareketler().satirSayisi(), 1);
        QVERIFY(f->degisiklikVar());
        QVERIFY(e(*f, "e1")->hasFocus());
        QVERIFY(e(*f, "c21")->text().isEmpty() && e(*f, "e2")->text().isEmpty());
        QCOMPARE(rxDeger(*f, 0, "TIPA"), s("N1 [Nakit Ödeme]"));
        QCOMPARE(rxDeger(*f, 0, "KARSIUNVAN"), s("TOPTANCI İSMAİL"));
        QCOMPARE(rxDeger(*f, 0, "CHUNVAN"), s("MERKEZ NAKİT KASASI"));
        QCOMPARE(rxDeger(*f, 0, "ACIKLAMA"), s("çay parası"));

        // Two B/A lines of 100 that net to 0.00, the credit one shown negative.
        f->turSec(QStringLiteral("N0"));
        tutarGir(*f, QStringLiteral("100"));
        w<QComboBox>(*f, "batip")->setCurrentIndex(1);
        tutarGir(*f, QStringLiteral("100"));
        QCOMPARE(rxDeger(*f, 2, "TIPA"), s("N0 Nakit Alacaklandırma"));
        QCOMPARE(f->izgaraModeli()->displayText(2, f->izgaraModeli()->defColumnOfField("TUTAR")), QStringLiteral("-100,00"));
        QCOMPARE(w<QComboBox>(*f, "batip")->currentIndex(), 0); // the line is cleared after adding
        f->turSec(QStringLiteral("N5"));
        f->kartSecildi(QStringLiteral("g21"), firma.gg);
        QCOMPARE(e(*f, "g22")->text(), s("KİRA GİDERİ"));
        tutarGir(*f, QStringLiteral("12,5"));
        QCOMPARE(f->hareketler().satirSayisi(), 4);
        QCOMPARE(f->gruplar()->summaryText(8, grid::SummaryPosition::Footer), QStringLiteral("1247,00"));

        // Grouping by account hides "#" and sums per group; back to none shows it again.
        f->gruplamaSec(2);
        QCOMPARE(w<QComboBox>(*f, "ComboBox1")->currentText(), s("Cari Hesaba Göre Grupla"));
        QVERIFY(f->izgara()->horizontalHeader()->isSectionHidden(0));
        QCOMPARE(f->izgara()->horizontalHeader()->sectionSize(1), 132);
        QCOMPARE(f->gruplar()->groupCount(), 1); // every first side is the one cash desk
        QCOMPARE(f->gruplar()->summaryText(8, grid::SummaryPosition::GroupRow, 0), QStringLiteral("1247,00"));
        QVERIFY(pencere::ekranGoruntusu(*f, "toplucariislemfrm_gruplu"));
        f->gruplamaSec(0);
        QVERIFY(!f->izgara()->horizontalHeader()->isSectionHidden(0));
        QCOMPARE(f->izgara()->horizontalHeader()->sectionSize(1), 127);

        // "Düzelt" on the credit line: the positive amount back with "Alacaklandırma", the line gone.
        f->izgara()->setCurrentSourceRow(2);
        f->popup_duzeltClick();
        QCOMPARE(f->turKodu(), QStringLiteral("N0"));
        QCOMPARE(w<QComboBox>(*f, "batip")->currentIndex(), 1);
        QCOMPARE(e(*f, "f1")->text(), QStringLiteral("100,00"));
        QVERIFY(e(*f, "f1")->hasFocus());
        QCOMPARE(f->hareketler().satirSayisi(), 3);
        QCOMPARE(rxDeger(*f, 2, "NO"), QStringLiteral("3"));
        pencere::tus(Qt::Key_Return); // added again at the end
        QCOMPARE(rxDeger(*f, 3, "TIPA"), s("N0 Nakit Alacaklandırma"));
        QCOMPARE(rxDeger(*f, 3, "NO"), QStringLiteral("4"));

        // "Sil" asks; no keeps the line. The terminal label is cut after 14 characters.
        f->izgara()->setCurrentSourceRow(0);
        onay(false);
        f->popup_silClick();
        QCOMPARE(mesajlar(), QStringList{s("Cari Hareket Kaydı Silinecek, Emin misiniz?")});
        QCOMPARE(f->hareketler().satirSayisi(), 4);
        const qint64 uzun = firma.db.insert("terminal", {"KOD", "ISIM"}, {"T1", s("PLASİYER MEHMET")});
        const qint64 tam = firma.db.insert("terminal", {"KOD", "ISIM"}, {"T2", "ABCDEFGHIJ"});
        f->terminalSecildi(uzun);
        QCOMPARE(w<QLabel>(*f, "terminaletiket")->text(), s("(T1) PLASİYER ..."));
        f->terminalSecildi(tam);
        QCOMPARE(w<QLabel>(*f, "terminaletiket")->text(), QStringLiteral("(T2) ABCDEFGHIJ"));
        f->terminalSecildi(-1);
        QCOMPARE(f->terminal(), 0);
        QVERIFY(w<QLabel>(*f, "terminaletiket")->text().isEmpty());
        QCOMPARE(f->size(), QSize(1000, 700)); // the panels of every kind fit the line
        QVERIFY(pencere::ekranGoruntusu(*f, "toplucariislemfrm_satirlar"));

        // Closing after a change asks; no keeps the window and its lines, yes closes it.
        onay(false);
        QVERIFY(!f->close());
        QCOMPARE(mesajlar(), QStringList{s("Fişi Kaydetmediniz. Çıkarsanız Kaydedilmemiş Verileriniz Kaybolacak. Emin misiniz?")});
        QCOMPARE(f->hareketler().satirSayisi(), 4);
        onay(true);
        QVERIFY(f->close());
        QTRY_VERIFY(!f);
        QCOMPARE(firma.bacaklar(), 0);
    }

    // Empty-grid refusals, a missing desk, a refused kind right, a forced failure that keeps the
    // window and its lines, and the posting that refreshes the journal and closes.
    void posting()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 100);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        f->btn_kaydetClick();
        f->popup_silClick();
        f->popup_duzeltClick();
        QCOMPARE(mesajlar(), (QStringList{s("Hiçbir Giriş Yapılmadı"), s("Giriş Seçilmedi ya da Liste Boş"),
                                          s("Giriş Seçilmedi ya da Liste Boş")}));
        f->turSec(QStringLiteral("N1"));
        f->kartSecildi(QStringLiteral("c21"), firma.cari1);
        tutarGir(*f, QStringLiteral("50"));
        f->turSec(QStringLiteral("C5"));
        f->kartSecildi(QStringLiteral("c11"), firma.cari1);
        QVERIFY(f->kontrol("c21")->hasFocus()); // a first-side pick moves to the counter side
        f->kartSecildi(QStringLiteral("c21"), firma.cari2);
        tutarGir(*f, QStringLiteral("-20"));
        for (int i = 0; i < 3; ++i) {
            f->turSec(QStringLiteral("N0"));
            tutarGir(*f, QString::number(10 + i));
        }
        QCOMPARE(f->hareketler().satirSayisi(), 5);

        // A refused right on one kind writes nothing and keeps the window.
        firma.c.set(QStringLiteral("HAR_C5"), QStringLiteral("101111"));
        f->btn_kaydetClick();
        mesajlar();
        QCOMPARE(firma.bacaklar(), 0);
        QVERIFY(f && f->isVisible());
        firma.c.set(QStringLiteral("HAR_C5"), QStringLiteral("111111"));
        // So does a date beyond the user's rights period.
        firma.c.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("3"));
        f->setTarih(QDate::currentDate().addDays(-30));
        f->btn_kaydetClick();
        mesajlar();
        QCOMPARE(firma.bacaklar(), 0);
        QVERIFY(f && f->isVisible());
        firma.c.set(QStringLiteral("SURELIYETKIGUN"), QString());
        f->setTarih(kGun);

        // A failure on the third line: the database's message, no leg, no refresh, lines kept.
        QVERIFY(finanstest::carihareketReddet(firma.db, QStringLiteral("NEW.BORC = 10")));
        f->btn_kaydetClick();
        const QStringList m = mesajlar();
        QVERIFY2(m.size() == 1 && m.first().contains("reddedildi"), qPrintable(m.join(u'|')));
        QCOMPARE(firma.bacaklar(), 0);
        QCOMPARE(firma.yenilenme, 0);
        QVERIFY(f && f->isVisible() && f->degisiklikVar());
        QCOMPARE(f->hareketler().satirSayisi(), 5);
        QVERIFY(finanstest::reddiKaldir(firma.db));

        // The posting on a date changed after the lines, with the special code: refresh, close.
        f->setTarih(kGun.addDays(-1));
        f->ozelKodSecildi(QStringLiteral("OK1"), QStringLiteral("[OK1] ÖZEL"));
        QCOMPARE(w<QLabel>(*f, "ozelkodetiket")->text(), s("[OK1] ÖZEL"));
        f->btn_kaydetClick();
        QVERIFY(mesajlar().isEmpty());
        QCOMPARE(firma.bacaklar(), 7);
        // Every leg carries the logged-in user and the server time.
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE KKULLANICI=? AND KTARIHSAAT IS NOT NULL",
                                 {s("AYŞE")}).toInt(),
                 7);
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE TARIH=? AND HAROZELKOD='OK1'",
                                 {QDateTime(kGun.addDays(-1), QTime(0, 0))})
                     .toInt(),
                 7);
        QCOMPARE(firma.yenilenme, 1);
        QTRY_VERIFY(!f); // closed and freed without a question

        // A refresh that throws is ignored: the window still closes.
        f = new Ttoplucariislemfrm;
        f->yeniIslemAc([] { throw std::runtime_error("journal gone"); }, kGun);
        QVERIFY(QTest::qWaitForWindowActive(f));
        tutarGir(*f, QStringLiteral("5"));
        f->btn_kaydetClick();
        QTRY_VERIFY(!f);
        QCOMPARE(firma.bacaklar(), 8);

        // No cash desk defined: the cash kinds cannot be added.
        firma.db.exec("UPDATE chtanim SET CHMUSTERITIP='Genel Cari' WHERE CHMUSTERITIP='Kasa'");
        f = firma.ac();
        QCOMPARE(w<QComboBox>(*f, "k11")->count(), 0);
        tutarGir(*f, QStringLiteral("5"));
        QCOMPARE(mesajlar(), QStringList{s("Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin")});
        QVERIFY(f->kontrol("k11")->hasFocus());
        QVERIFY(f->close());
    }

    // Lines edited and deleted while the grid is grouped by account: the line under the cursor
    // goes, never its neighbour, and the group sums and the footer follow at once.
    void groupedLinesEditedAndDeleted()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        const QHash<QChar, qint64> k1{{u'c', firma.cari1}}, k2{{u'c', firma.cari2}};
        satirGir(*f, QStringLiteral("N2 10"), k1);
        satirGir(*f, QStringLiteral("N2 200"), k2);
        satirGir(*f, QStringLiteral("N2 3.000"), k1);
        satirGir(*f, QStringLiteral("N2 40.000"), k2);
        f->gruplamaSec(2);
        QCOMPARE(f->gruplar()->groupCount(), 2);
        f->gruplar()->expandAll();
        QVERIFY(f->izgara()->setCurrentSourceRow(2));
        onay(true);
        f->popup_silClick();
        mesajlar();
        QCOMPARE(f->hareketler().satirSayisi(), 3);
        QStringList kalan;
        for (int i = 0; i < 3; ++i)
            kalan << rxDeger(*f, i, "TUTAR");
        QCOMPARE(kalan, (QStringList{"10", "200", "40000"}));
        QCOMPARE(f->gruplar()->summaryText(8, grid::SummaryPosition::Footer), QStringLiteral("40210,00"));
        QCOMPARE(f->gruplar()->groupCount(), 2);
        f->gruplar()->expandAll();
        QVERIFY(f->izgara()->setCurrentSourceRow(1));
        f->popup_duzeltClick();
        QCOMPARE(e(*f, "f1")->text(), QStringLiteral("200,00"));
        QCOMPARE(e(*f, "c11")->text(), QStringLiteral("320.001"));
        QCOMPARE(f->gruplar()->summaryText(8, grid::SummaryPosition::Footer), QStringLiteral("40010,00"));
        e(*f, "f1")->selectAll();
        pencere::yaz(QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(f->hareketler().satirSayisi(), 3);
        QCOMPARE(f->gruplar()->summaryText(8, grid::SummaryPosition::Footer), QStringLiteral("41244,50"));
        f->btn_kaydetClick();
        QVERIFY(mesajlar().isEmpty());
        QTRY_VERIFY(!f);
        QCOMPARE(firma.bakiye(firma.cari1), -10.0);
        QCOMPARE(firma.bakiye(firma.cari2), -41234.5);
    }

    // A cash transfer left on the counter desk the line offers first, the desk it comes from,
    // would move nothing: the line is refused on that desk; with the other desk it is added and
    // posted from one desk to the other.
    void transferToItsOwnDesk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 sube = firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"},
                                            {"K002", s("ŞUBE KASASI"), "Kasa", 1});
        firma.yatir(firma.kasa, 5000);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        f->turSec(QStringLiteral("NB"));
        auto* karsi = w<QComboBox>(*f, "k21");
        QCOMPARE(karsi->currentData().toLongLong(), w<QComboBox>(*f, "k11")->currentData().toLongLong());
        tutarGir(*f, QStringLiteral("1.250,50"));
        QCOMPARE(mesajlar(), QStringList{s("Kaynak ve hedef hesaplar aynı")});
        QVERIFY(karsi->hasFocus());
        QCOMPARE(f->hareketler().satirSayisi(), 0);
        karsi->setCurrentIndex(karsi->findData(sube));
        tutarGir(*f, QStringLiteral("1.250,50"));
        QCOMPARE(f->hareketler().satirSayisi(), 1);
        f->btn_kaydetClick();
        QVERIFY(mesajlar().isEmpty());
        QTRY_VERIFY(!f);
        QCOMPARE(firma.bakiye(firma.kasa), 3749.5);
        QCOMPARE(firma.bakiye(sube), 1250.5);
    }

    // A line taken back for correction: Esc walks from the amount into its description and its
    // number, and what the clerk types there replaces the line's old text; posted as corrected.
    void correctedLineWalkedBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 100);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        f->turSec(QStringLiteral("N1"));
        f->kartSecildi(QStringLiteral("c21"), firma.cari1);
        e(*f, "e2")->setText(QStringLiteral("EV-1"));
        e(*f, "e3")->setText(s("ÇAY"));
        tutarGir(*f, QStringLiteral("50"));
        QCOMPARE(f->hareketler().satirSayisi(), 1);
        f->izgara()->setCurrentSourceRow(0);
        f->popup_duzeltClick();
        QVERIFY(e(*f, "f1")->hasFocus());
        const struct { const char* alan; const char* eski; const char* yeni; } adimlar[] = {
            {"e3", "ÇAY", "şeker"},
            {"e2", "EV-1", "EV-2"},
        };
        for (const auto& a : adimlar) {
            pencere::tus(Qt::Key_Escape);
            QVERIFY2(e(*f, a.alan)->hasFocus(), a.alan);
            QCOMPARE(e(*f, a.alan)->text(), s(a.eski));
            metin(s(a.yeni));
        }
        for (int i = 0; i < 3; ++i) // on to the amount, which adds the line again
            pencere::tus(Qt::Key_Return);
        QCOMPARE(f->hareketler().satirSayisi(), 1);
        f->btn_kaydetClick();
        QVERIFY(mesajlar().isEmpty());
        db::Dataset d = firma.db.query("SELECT DISTINCT EVRAKNO, ACIKLAMA FROM carihareket WHERE ISLEMTIPI IS NOT NULL");
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.text("EVRAKNO"), QStringLiteral("EV-2"));
        QCOMPARE(d.text("ACIKLAMA"), s("şeker"));
    }

    // A line taken back into the entry line is out of the grid until Enter adds it again: the
    // posting waits for it with the reason (it posted the other lines and closed, the line lost),
    // and taking a second line back first puts the pending one back where it stood (the entry
    // line took the second one over it and the first was gone).
    void lineInTheEntryWaits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 5000);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        satirGir(*f, QStringLiteral("N1 50"), {{u'c', firma.cari1}});
        satirGir(*f, QStringLiteral("N0 10"), {});
        satirGir(*f, QStringLiteral("N0- 20"), {});
        const auto satirlar = [&] {
            QStringList out;
            const db::Dataset& rx = f->hareketler().rx();
            for (int r = 0; r < rx.recordCount(); ++r)
                out << rx.valueAt(r, rx.fieldIndex("NO")).toString() + u':' + rx.valueAt(r, rx.fieldIndex("TIP")).toString()
                           + u':' + QString::number(rx.valueAt(r, rx.fieldIndex("TUTAR")).toDouble());
            return out;
        };
        QCOMPARE(satirlar(), (QStringList{"1:N1:50", "2:N0:10", "3:N0:-20"}));

        f->izgara()->setCurrentSourceRow(0);
        f->popup_duzeltClick();
        e(*f, "f1")->selectAll();
        pencere::yaz(QStringLiteral("1.234,50"));
        f->btn_kaydetClick();
        QCOMPARE(mesajlar(), QStringList{s("Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QCOMPARE(firma.bacaklar(), 0);
        QVERIFY(f && f->isVisible());
        QVERIFY(e(*f, "f1")->hasFocus());

        // Another line taken back: the pending one returns to its place as it was.
        f->izgara()->setCurrentSourceRow(1); // "N0 -20", the first line being out
        f->popup_duzeltClick();
        QCOMPARE(satirlar(), (QStringList{"1:N1:50", "2:N0:10"}));
        QCOMPARE(e(*f, "f1")->text(), QStringLiteral("20,00"));
        e(*f, "f1")->selectAll();
        pencere::yaz(QStringLiteral("12,5"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(satirlar(), (QStringList{"1:N1:50", "2:N0:10", "3:N0:-12.5"}));

        f->btn_kaydetClick();
        QVERIFY(mesajlar().isEmpty());
        QTRY_VERIFY(!f);
        QCOMPARE(firma.bacaklar(), 4);
        QCOMPARE(firma.bakiye(firma.cari1), 50.0);
        QCOMPARE(firma.bakiye(firma.kasa), 5000.0 - 50 + 10 - 12.5);
    }

    // A new line typed up to its amount and not yet added with Enter: F5 stops with the reason
    // instead of posting the other lines and closing without it; once added, all are posted.
    void typedLineNotAdded()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 5000);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        satirGir(*f, QStringLiteral("N0 10"), {});
        f->turSec(QStringLiteral("N2"));
        f->kartSecildi(QStringLiteral("c11"), firma.cari2);
        QVERIFY(f->kontrol("k21")->hasFocus());
        pencere::tus(Qt::Key_Return);
        metin(QStringLiteral("EV-9"));
        pencere::tus(Qt::Key_Return);
        metin(s("İŞÇİ ÖĞLE YEMEĞİ ücreti"));
        pencere::tus(Qt::Key_Return);
        pencere::yaz(QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_F5);
        QCOMPARE(mesajlar(), QStringList{s("Giriş satırındaki hareket listeye eklenmedi. Önce satırı Enter ile ekleyin "
                                           "ya da tutarı sıfırlayın.")});
        QCOMPARE(firma.bacaklar(), 0);
        QVERIFY(f && f->isVisible());
        QVERIFY(e(*f, "f1")->hasFocus());
        QCOMPARE(e(*f, "f1")->text(), QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(f->hareketler().satirSayisi(), 2);
        pencere::tus(Qt::Key_F5);
        QVERIFY(mesajlar().isEmpty());
        QTRY_VERIFY(!f);
        QCOMPARE(firma.bacaklar(), 3);
        QCOMPARE(firma.bakiye(firma.cari2), -1234.5);
        QCOMPARE(firma.db.scalar("SELECT ACIKLAMA FROM carihareket WHERE CHID=? AND EVRAKNO='EV-9'", {firma.cari2}).toString(),
                 s("İŞÇİ ÖĞLE YEMEĞİ ücreti"));
    }

    // A line's amount is stored as its two-decimal column keeps it, whatever the clerk typed.
    void typedAmounts_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("saklanan");
        QTest::newRow("three decimals stored unrounded") << s("250,755") << 250.76;
        QTest::newRow("one decimal") << s("12,5") << 12.5;
        QTest::newRow("grouped thousands") << s("1.234,50") << 1234.5;
    }
    void typedAmounts()
    {
        QFETCH(QString, yazilan);
        QFETCH(double, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        tutarGir(*f, yazilan);
        f->btn_kaydetClick();
        QTRY_VERIFY(!f);
        QCOMPARE(firma.db.scalar("SELECT COALESCE(BORC,0)+COALESCE(ALACAK,0) FROM carihareket WHERE CHID=?", {firma.kasa}).toDouble(),
                 saklanan);
    }

    // A posting that would leave a cash desk or bank account below zero asks first, over the sum
    // of all its lines on that card; "Hayır" stores nothing and keeps the window with its lines.
    void belowZero_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("cevap"); // 1 yes, 0 no, -1 no question expected
        QTest::addColumn<QString>("soru");
        QTest::addColumn<double>("kasaSonra");  // the desk's balance read back, 100 before
        QTest::addColumn<double>("bankaSonra"); // the bank account's, 0 before
        const auto kasa = [](const char* b) { return s("Kasa bakiyesi eksiye düşecek (Bakiye : %1). Yine de kaydedilsin mi?").arg(s(b)); };
        const auto banka = [](const char* b) {
            return s("Banka hesabı bakiyesi eksiye düşecek (Bakiye : %1). Yine de kaydedilsin mi?").arg(s(b));
        };
        QTest::newRow("cash payment past the balance, no") << QStringList{s("N1 250,755")} << 0 << kasa("-150,76") << 100.0 << 0.0;
        QTest::newRow("cash payment past the balance, yes") << QStringList{s("N1 250,755")} << 1 << kasa("-150,76") << -150.76 << 0.0;
        QTest::newRow("two payments past the balance together") << QStringList{s("N1 60"), s("N5 60")} << 0 << kasa("-20,00") << 100.0
                                                                << 0.0;
        QTest::newRow("a collection in the slip covers the payment") << QStringList{s("N1 150"), s("N2 50")} << -1 << QString()
                                                                     << 0.0 << 0.0;
        QTest::newRow("cash credit voucher") << QStringList{s("N0- 1.234,50")} << 0 << kasa("-1.134,50") << 100.0 << 0.0;
        QTest::newRow("cash paid into the bank") << QStringList{s("N3 1.234,50")} << 1 << kasa("-1.134,50") << -1134.5 << 1234.5;
        QTest::newRow("bank transfer past the balance") << QStringList{s("B3 12,5")} << 0 << banka("-12,50") << 100.0 << 0.0;
        QTest::newRow("cash drawn from the bank") << QStringList{s("N4 12,5")} << 1 << banka("-12,50") << 112.5 << -12.5;
    }
    void belowZero()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(int, cevap);
        QFETCH(QString, soru);
        QFETCH(double, kasaSonra);
        QFETCH(double, bankaSonra);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 banka = firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"},
                                             {"102.01", s("ZİRAAT VADESİZ"), s("Banka Hesabı"), 1});
        firma.yatir(firma.kasa, 100);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        for (const QString& satir : satirlar)
            satirGir(*f, satir, {{u'c', firma.cari1}, {u'g', firma.gg}, {u'b', banka}});
        QCOMPARE(f->hareketler().satirSayisi(), satirlar.size());
        QVERIFY(mesajlar().isEmpty());
        if (cevap >= 0)
            onay(cevap == 1);
        f->btn_kaydetClick();
        QCOMPARE(mesajlar(), soru.isEmpty() ? QStringList{} : QStringList{soru});
        QCOMPARE(firma.bakiye(firma.kasa), kasaSonra);
        QCOMPARE(firma.bakiye(banka), bankaSonra);
        if (cevap != 0) {
            QCOMPARE(firma.yenilenme, 1);
            QTRY_VERIFY(!f);
            return;
        }
        QCOMPARE(firma.bacaklar(), 0);
        QCOMPARE(firma.yenilenme, 0);
        QVERIFY(f && f->isVisible() && f->degisiklikVar());
        QCOMPARE(f->hareketler().satirSayisi(), satirlar.size());
        QVERIFY(f->izgara()->hasFocus());
        onay(true);
        QVERIFY(f->close());
    }

    // A code typed over the chosen account without looking it up drops the account: the line is
    // refused rather than shown under the typed code and posted to the old card.
    void typedCodeDropsChosenCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 2000);
        QPointer<Ttoplucariislemfrm> f = firma.ac();
        f->turSec(QStringLiteral("N1"));
        f->kartSecildi(QStringLiteral("c21"), firma.cari1);
        e(*f, "c21")->setFocus();
        e(*f, "c21")->selectAll();
        pencere::yaz(QStringLiteral("320.001"));
        QVERIFY(e(*f, "c22")->text().isEmpty());
        tutarGir(*f, QStringLiteral("1.234,50"));
        QCOMPARE(mesajlar(), QStringList{s("Cari Hesap Seçmelisiniz")});
        QVERIFY(f->kontrol("c21")->hasFocus());
        QCOMPARE(f->hareketler().satirSayisi(), 0);

        f->kartSecildi(QStringLiteral("c21"), firma.cari2); // the look-up's answer
        tutarGir(*f, QStringLiteral("1.234,50"));
        QCOMPARE(rxDeger(*f, 0, "KARSIKOD"), QStringLiteral("320.001"));
        f->btn_kaydetClick();
        QVERIFY(mesajlar().isEmpty());
        QTRY_VERIFY(!f);
        db::Dataset d = firma.db.query("SELECT CHID,BORC FROM carihareket WHERE SIRA=2");
        QCOMPARE(d.recordCount(), 1);
        d.first();
        QCOMPARE(d.integer("CHID"), firma.cari2);
        QCOMPARE(d.number("BORC"), 1234.5);
    }

    // The journal's entry opens a new window on its date, one per call.
    void openerEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::topluCariIslemAcicisiniKaydet(firma.c.table());
        QPointer<QWidget> a = firma.c.table().toplucariislem.yeniIslemAc([] {}, kGun);
        QPointer<QWidget> b = firma.c.table().toplucariislem.yeniIslemAc([] {}, kGun.addDays(2));
        QVERIFY(a && b && a != b);
        QCOMPARE(qobject_cast<Ttoplucariislemfrm*>(b.data())->tarih(), kGun.addDays(2));
        a->close();
        b->close();
        QTRY_VERIFY(!a && !b);
    }

    // The bulk cash window: the date, the desk, the refusals, a payment and a collection posted by
    // keys, the green row and totals, the delete with its question, the take-back, the rights.
    // A row taken back for correction stays stored until the corrected entry is posted in its
    // place: a second take-back or closing the window loses neither movement, and the posting
    // replaces the pair in one go ("1.234,50" typed, stored as typed), asking nothing of a desk
    // whose cash the replaced payment had taken.
    void cashTakenBackKeptUntilPosted()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 1100);
        firma.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return firma.cari1; };
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto gir = [&](const char* aciklama, const char* no, const char* odeme) {
            f.Edit1->setFocus();
            pencere::yaz(QStringLiteral("120"));
            pencere::tus(Qt::Key_Return);
            metin(s(aciklama));
            pencere::tus(Qt::Key_Return);
            pencere::yaz(QString::fromUtf8(no));
            pencere::tus(Qt::Key_Return);
            pencere::yaz(QString::fromUtf8(odeme));
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
        };
        gir("çay ocağı", "M-1", "1000");
        gir("şeker", "M-2", "12,5");
        QCOMPARE(mesajlar(), (QStringList{s("Nakit hareket makbuzu kaydı tamamlandı"), s("Nakit hareket makbuzu kaydı tamamlandı")}));
        const auto satirlar = [&firma] {
            QStringList out;
            db::Dataset d = firma.db.query("SELECT CHID,BORC,ALACAK,EVRAKNO,ACIKLAMA FROM carihareket "
                                           "WHERE ISLEMTIPI IS NOT NULL ORDER BY ID");
            for (d.first(); !d.eof(); d.next())
                out << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(d.integer("CHID"))
                           .arg(d.number("BORC"))
                           .arg(d.number("ALACAK"))
                           .arg(d.text("EVRAKNO"), d.text("ACIKLAMA"));
            return out;
        };
        const QStringList kayitli = satirlar();
        QCOMPARE(kayitli.size(), 4);

        // Two take-backs in a row, then the window closed and shown again: both pairs as stored.
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        QCOMPARE(f.model->sourceRowCount(), 1); // out of the list and its totals meanwhile
        QCOMPARE(f.odemeToplami->text(), QStringLiteral("12,50"));
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        QCOMPARE(f.Edit4->text(), QStringLiteral("M-2"));
        QCOMPARE(f.model->sourceRowCount(), 1); // the first one listed again
        QCOMPARE(satirlar(), kayitli);
        f.done(1);
        f.hazirla(kGun);
        QCOMPARE(f.model->sourceRowCount(), 2);
        QCOMPARE(f.odemeToplami->text(), QStringLiteral("1.012,50"));
        QCOMPARE(satirlar(), kayitli);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        // The desk's whole cash taken back and paid again corrected: no below-zero question, the
        // pair replaced, the other one untouched.
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        QVERIFY(f.RxCalcEdit6->hasFocus());
        pencere::yaz(QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_Return);
        onay(false);
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Kasa bakiyesi eksiye düşecek (Bakiye : -147,00). Yine de kaydedilsin mi?")});
        QCOMPARE(satirlar(), kayitli); // "Hayır": nothing changed
        f.RxCalcEdit6->setFocus();
        pencere::yaz(QStringLiteral("987,65"));
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        QCOMPARE(satirlar(), (QStringList{kayitli.at(2), kayitli.at(3),
                                          QStringLiteral("%1|987.65|0|M-1|çay ocağı").arg(firma.cari1),
                                          QStringLiteral("%1|0|987.65|M-1|çay ocağı").arg(firma.kasa)}));
        QCOMPARE(f.model->sourceRowCount(), 2);
        QCOMPARE(f.odemeToplami->text(), QStringLiteral("1.000,15"));
        QCOMPARE(firma.bakiye(firma.kasa), 1100 - 12.5 - 987.65);
    }

    // An entry taken back for correction: Esc walks from the payment into its number and its
    // description, and what the clerk types there replaces the old text; posted again as typed.
    void cashTakenBackWalkedBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 1000);
        firma.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return firma.cari1; };
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Edit1->setFocus();
        pencere::yaz(QStringLiteral("120"));
        pencere::tus(Qt::Key_Return);
        metin(s("çay ocağı"));
        pencere::tus(Qt::Key_Return);
        pencere::yaz(QStringLiteral("M-1"));
        pencere::tus(Qt::Key_Return);
        pencere::yaz(QStringLiteral("100"));
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        QVERIFY(f.RxCalcEdit6->hasFocus());
        const struct { QLineEdit* alan; const char* eski; const char* yeni; } adimlar[] = {
            {f.Edit4, "M-1", "M-2"},
            {f.Edit3, "çay ocağı", "şeker"},
        };
        for (const auto& a : adimlar) {
            pencere::tus(Qt::Key_Escape);
            QVERIFY(a.alan->hasFocus());
            QCOMPARE(a.alan->text(), s(a.eski));
            metin(s(a.yeni));
        }
        for (int i = 0; i < 4; ++i) // on through the number and the payment; Enter in the collection posts
            pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        db::Dataset d = firma.db.query("SELECT DISTINCT EVRAKNO, ACIKLAMA FROM carihareket WHERE ISLEMTIPI IS NOT NULL");
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.text("EVRAKNO"), QStringLiteral("M-2"));
        QCOMPARE(d.text("ACIKLAMA"), s("şeker"));
    }

    // An entry taken back whose pair another user deleted meanwhile: the corrected entry is
    // refused with the message and nothing stored, the list shows the day as it stands, and a
    // second Enter posts the entry as typed, once.
    void cashTakenBackGoneMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 2000);
        firma.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return firma.cari1; };
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Edit1->setFocus();
        pencere::yaz(QStringLiteral("120"));
        pencere::tus(Qt::Key_Return);
        metin(s("çay ocağı"));
        for (const char* alan : {"", "M-1", "100", ""}) {
            pencere::yaz(QString::fromUtf8(alan));
            pencere::tus(Qt::Key_Return);
        }
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        const qint64 cift = firma.db.scalar("SELECT ID FROM carihareket WHERE ISLEMTIPI=11").toLongLong();
        QVERIFY(firma.db.exec("DELETE FROM carihareket WHERE ID=? OR CHISLEMID=?", {cift, cift}));
        pencere::yaz(QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Düzeltilen hareket başka bir kullanıcı tarafından silinmiş ya da değiştirilmiş; "
                                           "giriş kaydedilmedi")});
        QCOMPARE(firma.bacaklar(), 0);
        QCOMPARE(f.model->sourceRowCount(), 0);
        QCOMPARE(f.RxCalcEdit6->text(), QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        QCOMPARE(firma.bacaklar(), 2);
        QCOMPARE(firma.db.scalar("SELECT BORC FROM carihareket WHERE ISLEMTIPI=11 AND CHID=?", {firma.cari1}).toDouble(), 1234.5);
        QCOMPARE(f.model->sourceRowCount(), 1);
    }

    // "Hareketi Sil" on a pair another user deleted meanwhile: nothing is deleted, the message says
    // so instead of the success box, the list shows the day as it stands; the other pair deletes.
    void cashDeleteGoneMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 2000);
        firma.c.table().chseckucuk.cariSec = [&](int, int, int, const QString&, bool) -> qint64 { return firma.cari1; };
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        for (const char* tutar : {"100", "1.234,50"}) {
            f.Edit1->setFocus();
            pencere::yaz(QStringLiteral("120"));
            pencere::tus(Qt::Key_Return);
            metin(s("çay ocağı"));
            for (const char* alan : {"", "M-1", tutar, ""}) {
                pencere::yaz(QString::fromUtf8(alan));
                pencere::tus(Qt::Key_Return);
            }
        }
        mesajlar();
        QCOMPARE(f.model->sourceRowCount(), 2);
        const qint64 ilk = firma.db.scalar("SELECT MIN(ID) FROM carihareket WHERE ISLEMTIPI=11").toLongLong();
        QVERIFY(firma.db.exec("DELETE FROM carihareket WHERE ID=? OR CHISLEMID=?", {ilk, ilk}));
        f.DBGrid2->setCurrentSourceRow(0);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f.HareketiSil1Click();
        QCOMPARE(mesajlar(), (QStringList{s("Hareket silinecek, onaylıyor musunuz?       "),
                                          s("Hareket başka bir kullanıcı tarafından silinmiş; hiçbir kayıt silinmedi, "
                                            "liste yenilendi")}));
        QCOMPARE(firma.bacaklar(), 2);
        QCOMPARE(f.model->sourceRowCount(), 1);
        QCOMPARE(f.odemeToplami->text(), QStringLiteral("1.234,50"));
        f.DBGrid2->setCurrentSourceRow(0);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f.HareketiSil1Click();
        QCOMPARE(mesajlar().last(), s("Nakit hareketi silindi"));
        QCOMPARE(firma.bacaklar(), 0);
        QCOMPARE(f.model->sourceRowCount(), 0);
    }

    void bulkCash()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 1000);
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Edit1->setFocus();
        QCOMPARE(f.windowTitle(), QStringLiteral("Toplu Nakit Hareketi"));
        QCOMPARE(f.size(), QSize(907, 650));
        QCOMPARE(f.tarihEtiketi->text(), QLocale(QLocale::Turkish).toString(kGun, QLocale::LongFormat));
        QCOMPARE(f.kasa->count(), 1);
        QCOMPARE(f.kasa->currentData().toLongLong(), firma.kasa); // the only desk preset
        QVERIFY(f.Edit1->hasFocus());
        QVERIFY(f.kisayol1->isVisible());

        f.RxCalcEdit6->setFocus();
        pencere::yaz(QStringLiteral("100"));
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Return); // Enter in the collection posts
        QCOMPARE(mesajlar(), QStringList{s("Cari hesap seçilmemiş")});
        QVERIFY(f.Edit1->hasFocus());
        // Enter in the code looks the typed text up through the small picker's entry (F2 lists).
        QStringList secimler;
        firma.c.table().chseckucuk.cariSec = [&](int ust, int sol, int tur, const QString& m, bool hizli) -> qint64 {
            secimler << QStringLiteral("%1 %2 %3 %4 %5").arg(ust).arg(sol).arg(tur).arg(m).arg(hizli);
            return hizli ? firma.cari1 : 0;
        };
        f.Edit1->setFocus();
        pencere::yaz(QStringLiteral("120"));
        pencere::tus(Qt::Key_F2);
        QVERIFY(f.Edit1->hasFocus() && f.Edit2->text().isEmpty()); // cancelled: nothing changes
        pencere::tus(Qt::Key_Return);
        QCOMPARE(secimler, (QStringList{"0 0 0 120 0", "0 0 0 120 1"}));
        QCOMPARE(f.Edit2->text(), s("ÇAYCI AHMET"));
        QVERIFY(f.Edit3->hasFocus());
        metin(s("çay ocağı"));
        pencere::tus(Qt::Key_Return);
        pencere::yaz(QStringLiteral("M-1"));
        pencere::tus(Qt::Key_Return);
        f.RxCalcEdit6->selectAll();
        pencere::yaz(QStringLiteral("100"));
        pencere::tus(Qt::Key_Return);
        f.RxCalcEdit7->selectAll();
        pencere::yaz(QStringLiteral("100"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Tutar geçerli değil")});
        QVERIFY(f.RxCalcEdit6->hasFocus());
        pencere::tus(Qt::Key_Return);
        f.RxCalcEdit7->selectAll();
        pencere::yaz(QStringLiteral("0"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        QVERIFY(f.Edit3->text().isEmpty() && f.Edit4->text().isEmpty());
        QCOMPARE(f.RxCalcEdit6->text(), QStringLiteral("0,00"));
        QVERIFY(f.Edit1->hasFocus());
        // The account stays chosen and shown: a collection of 40 posts at once.
        QCOMPARE(f.Edit1->text(), QStringLiteral("120.001"));
        QCOMPARE(f.Edit2->text(), s("ÇAYCI AHMET"));
        f.RxCalcEdit7->setFocus();
        f.RxCalcEdit7->selectAll();
        pencere::yaz(QStringLiteral("40"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(f.model->sourceRowCount(), 2);
        QCOMPARE(f.odemeToplami->text(), QStringLiteral("100,00"));
        QCOMPARE(f.tahsilatToplami->text(), QStringLiteral("40,00"));
        const auto renk = [&f](int satir) {
            return f.model->data(f.model->index(f.model->viewRow(satir), 0), Qt::BackgroundRole).value<QColor>();
        };
        QVERIFY(!renk(0).isValid());
        QCOMPARE(renk(1), QColor(0xc0, 0xdc, 0xc0));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE CHID=? AND ISLEMTIPI=2", {firma.kasa}).toInt(), 2);
        mesajlar();
        QVERIFY(pencere::ekranGoruntusu(f, "toplunakithareketfrm"));

        // Delete: the question with its trailing blanks; no keeps, yes removes the pair.
        f.DBGrid2->setCurrentSourceRow(1);
        DialogSeam::instance().queueResult(core::kHayir, {}, {}, core::yerel::onay);
        f.HareketiSil1Click();
        QCOMPARE(mesajlar(), QStringList{s("Hareket silinecek, onaylıyor musunuz?       ")});
        QCOMPARE(firma.bacaklar(), 4);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f.HareketiSil1Click();
        QCOMPARE(mesajlar().last(), s("Nakit hareketi silindi"));
        QCOMPARE(firma.bacaklar(), 2);
        QCOMPARE(f.tahsilatToplami->text(), QStringLiteral("0,00"));

        // Take-back: the amounts and texts return, the pair goes, the focus is on the payment.
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        QCOMPARE(f.RxCalcEdit6->text(), QStringLiteral("100,00"));
        QCOMPARE(f.RxCalcEdit7->text(), QStringLiteral("0,00"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("120.001"));
        QCOMPARE(f.Edit3->text(), s("çay ocağı"));
        QVERIFY(f.RxCalcEdit6->hasFocus());
        QCOMPARE(firma.bacaklar(), 2); // stored until the entry is posted in its place
        QCOMPARE(f.model->sourceRowCount(), 0);
        f.HareketiSil1Click();
        f.GiriiDzeltmeAlanlarnaTa1Click();
        QCOMPARE(mesajlar(), (QStringList{s("Giriş seçilmedi ya da liste boş"), s("Giriş seçilmedi ya da liste boş")}));

        // Below level 3 posting is refused, below 5 deleting.
        firma.c.levels('5', QStringLiteral("YETKICARIHAREKET"), '2');
        f.islemKaydet();
        QCOMPARE(mesajlar(), QStringList{s("Yeni Cari Hareket Kaydetme Yetkiniz Yok")});
        QCOMPARE(firma.bacaklar(), 2); // the pair taken back stays as it was
        firma.c.levels('5', QStringLiteral("YETKICARIHAREKET"), '4');
        f.islemKaydet();
        mesajlar();
        f.DBGrid2->setCurrentSourceRow(0);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f.HareketiSil1Click();
        QCOMPARE(mesajlar().last(), s("Cari Hareketleri Silme Yetkiniz Yok"));
        QCOMPARE(firma.bacaklar(), 2);

        // Two desks and none chosen: the desk is asked for.
        firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"K002", s("ŞUBE KASASI"), "Kasa"});
        f.hazirla(kGun);
        QCOMPARE(f.kasa->count(), 2);
        QCOMPARE(f.kasa->currentData().toLongLong(), firma.kasa); // the chosen desk is kept
        f.kasa->setCurrentIndex(-1);
        f.hazirla(kGun);
        QCOMPARE(f.kasa->currentIndex(), -1); // two desks: none preset
        core::sayiAlaniYaz(f.RxCalcEdit6, 5.0);
        f.islemKaydet();
        QCOMPARE(mesajlar(), QStringList{s("Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin")});
    }

    // An entry that would leave the chosen cash desk below zero asks first; "Hayır" stores nothing
    // and keeps the entry on the payment. A collection, or a payment the desk covers, asks nothing.
    void cashBelowZero_data()
    {
        QTest::addColumn<QString>("odeme");
        QTest::addColumn<QString>("tahsilat");
        QTest::addColumn<bool>("subeKasasi"); // the second desk, which holds no cash, is chosen
        QTest::addColumn<int>("cevap");       // 1 yes, 0 no, -1 no question expected
        QTest::addColumn<QString>("soru");
        QTest::addColumn<double>("kalan"); // the chosen desk's balance read back
        const auto kasa = [](const char* b) { return s("Kasa bakiyesi eksiye düşecek (Bakiye : %1). Yine de kaydedilsin mi?").arg(s(b)); };
        QTest::newRow("payment past the balance, no") << s("250,755") << s("0") << false << 0 << kasa("-150,76") << 100.0;
        QTest::newRow("payment past the balance, yes") << s("250,755") << s("0") << false << 1 << kasa("-150,76") << -150.76;
        QTest::newRow("payment less a collection, to zero") << s("130") << s("30") << false << -1 << QString() << 0.0;
        QTest::newRow("collection") << s("0") << s("1.234,50") << false << -1 << QString() << 1334.5;
        QTest::newRow("payment from the empty desk") << s("12,5") << s("0") << true << 0 << kasa("-12,50") << 0.0;
    }
    void cashBelowZero()
    {
        QFETCH(QString, odeme);
        QFETCH(QString, tahsilat);
        QFETCH(bool, subeKasasi);
        QFETCH(int, cevap);
        QFETCH(QString, soru);
        QFETCH(double, kalan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 100);
        const qint64 sube = firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"},
                                            {"K002", s("ŞUBE KASASI"), "Kasa", 1});
        const qint64 kasa = subeKasasi ? sube : firma.kasa;
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.kasa->setCurrentIndex(f.kasa->findData(kasa));
        f.cariSecildi(firma.cari1);
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Return);
        QVERIFY(f.RxCalcEdit6->hasFocus());
        f.RxCalcEdit6->selectAll();
        pencere::yaz(odeme);
        pencere::tus(Qt::Key_Return);
        f.RxCalcEdit7->selectAll();
        pencere::yaz(tahsilat);
        QVERIFY(mesajlar().isEmpty());
        if (cevap >= 0)
            onay(cevap == 1);
        pencere::tus(Qt::Key_Return); // Enter in the collection posts
        QStringList beklenen = soru.isEmpty() ? QStringList{} : QStringList{soru};
        if (cevap != 0)
            beklenen << s("Nakit hareket makbuzu kaydı tamamlandı");
        QCOMPARE(mesajlar(), beklenen);
        QCOMPARE(firma.bakiye(kasa), kalan);
        QCOMPARE(firma.bacaklar(), cevap == 0 ? 0 : 2);
        if (cevap == 0) {
            QVERIFY(f.RxCalcEdit6->hasFocus());
            QCOMPARE(core::sayiAlaniDegeri(f.RxCalcEdit6), *core::sayiCoz(odeme, 2)); // the entry line keeps it
            QCOMPARE(f.model->sourceRowCount(), 0);
        }
    }

    // A code typed over the chosen account's and left without Enter names no account: the posting
    // asks for one instead of paying the account picked before under the typed code; Enter then
    // picks the typed one and the payment ("1.234,50") goes to it.
    void cashTypedCodeDropsChosenAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 5000);
        firma.c.table().chseckucuk.cariSec = [&](int, int, int, const QString& m, bool) -> qint64 {
            return m == QLatin1String("120") ? firma.cari1 : m == QLatin1String("320") ? firma.cari2 : 0;
        };
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Edit1->setFocus();
        pencere::yaz(QStringLiteral("120"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(f.Edit2->text(), s("ÇAYCI AHMET"));
        QTest::mouseClick(f.Edit1, Qt::LeftButton);
        f.Edit1->selectAll();
        pencere::yaz(QStringLiteral("320"));
        QTest::mouseClick(f.Edit3, Qt::LeftButton); // left by the mouse, not by Enter
        QVERIFY(f.Edit3->hasFocus());
        metin(s("toptan şeker"));
        const auto ode = [] {
            pencere::tus(Qt::Key_Return);
            pencere::yaz(QStringLiteral("F-7"));
            pencere::tus(Qt::Key_Return);
            pencere::yaz(QStringLiteral("1.234,50"));
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
        };
        ode();
        QCOMPARE(mesajlar(), QStringList{s("Cari hesap seçilmemiş")});
        QCOMPARE(firma.bacaklar(), 0);
        QVERIFY(f.Edit1->hasFocus());
        QVERIFY(f.Edit2->text().isEmpty()); // the old title went with its card

        pencere::tus(Qt::Key_Return); // the typed code looked up
        QCOMPARE(f.Edit2->text(), s("TOPTANCI İSMAİL"));
        QVERIFY(f.Edit3->hasFocus());
        QCOMPARE(f.Edit3->text(), s("toptan şeker"));
        ode();
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        db::Dataset d = firma.db.query("SELECT CHID,BORC,ALACAK,EVRAKNO FROM carihareket WHERE ISLEMTIPI=11");
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.integer("CHID"), firma.cari2);
        QCOMPARE(d.number("BORC"), 1234.5);
        QCOMPARE(d.text("EVRAKNO"), QStringLiteral("F-7"));
        QCOMPARE(firma.bakiye(firma.cari1), 0.0);
    }

    // After a posting the entry line keeps showing the account it keeps chosen, so an entry of
    // only an amount pays the account on the screen; the kept code is selected, so a code typed
    // replaces it; a new showing shows the kept account, or none once its card is gone.
    void cashNextEntryPaysShownAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.yatir(firma.kasa, 20000000);
        firma.c.table().chseckucuk.cariSec = [&](int, int, int, const QString& m, bool) -> qint64 {
            return m == QLatin1String("120") ? firma.cari1 : m == QLatin1String("320") ? firma.cari2 : 0;
        };
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto gosterilen = [&f] { return f.Edit1->text() + u'|' + f.Edit2->text(); };
        const auto ode = [](const char* tutar) {
            QWidget* odeme = QApplication::activeWindow()->findChild<QWidget*>(QStringLiteral("RxCalcEdit6"));
            core::alanaGir(odeme);
            pencere::yaz(QString::fromUtf8(tutar));
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
        };
        f.Edit1->setFocus();
        pencere::yaz(QStringLiteral("120"));
        pencere::tus(Qt::Key_Return);
        metin(s("çay ocağı"));
        ode("12.345.678,90");
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        QCOMPARE(gosterilen(), s("120.001|ÇAYCI AHMET"));
        QVERIFY(f.Edit1->hasFocus() && f.Edit1->selectedText() == f.Edit1->text());
        QVERIFY(f.Edit3->text().isEmpty());

        ode("12,5"); // only an amount: to the account shown
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        f.Edit1->setFocus();
        f.Edit1->selectAll();
        pencere::yaz(QStringLiteral("320")); // typed over the kept code, then picked
        pencere::tus(Qt::Key_Return);
        QCOMPARE(gosterilen(), s("320.001|TOPTANCI İSMAİL"));
        ode("1.234,50");
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        const auto hesaplar = [&firma] {
            QStringList out;
            db::Dataset d = firma.db.query("SELECT CHID,BORC,ACIKLAMA FROM carihareket WHERE ISLEMTIPI=11 ORDER BY ID");
            for (d.first(); !d.eof(); d.next())
                out << QStringLiteral("%1|%2|%3").arg(d.integer("CHID")).arg(d.number("BORC"), 0, 'f', 2).arg(d.text("ACIKLAMA"));
            return out;
        };
        QCOMPARE(hesaplar(), (QStringList{QStringLiteral("%1|12345678.90|çay ocağı").arg(firma.cari1),
                                          QStringLiteral("%1|12.50|").arg(firma.cari1),
                                          QStringLiteral("%1|1234.50|").arg(firma.cari2)}));
        QCOMPARE(firma.bakiye(firma.kasa), 20000000 - 12345678.9 - 12.5 - 1234.5);

        f.done(1);
        f.hazirla(kGun);
        QCOMPARE(gosterilen(), s("320.001|TOPTANCI İSMAİL"));
        // Its card gone before the next showing: no account shown and none posted to.
        QVERIFY(firma.db.exec("DELETE FROM chtanim WHERE ID=?", {firma.cari2}));
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(gosterilen(), QStringLiteral("|"));
        ode("5");
        QCOMPARE(mesajlar(), QStringList{s("Cari hesap seçilmemiş")});
        QCOMPARE(hesaplar().size(), 3);
    }

    // A pair taken back whose cash desk the list no longer offers (made passive since) leaves the
    // desk unchosen: the posting asks for one instead of moving the cash to the desk shown, and
    // the pair stays on its desk until the clerk picks one.
    void cashTakenBackFromPassiveDesk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 sube = firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"},
                                            {"K002", s("ŞUBE KASASI"), "Kasa", 1});
        firma.yatir(sube, 500);
        firma.yatir(firma.kasa, 500);
        Ttoplunakithareketfrm f;
        f.hazirla(kGun);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.kasa->setCurrentIndex(f.kasa->findData(sube));
        f.cariSecildi(firma.cari1);
        core::sayiAlaniYaz(f.RxCalcEdit6, 123.45);
        f.islemKaydet();
        QCOMPARE(mesajlar(), QStringList{s("Nakit hareket makbuzu kaydı tamamlandı")});
        QCOMPARE(firma.bakiye(sube), 500 - 123.45);

        firma.db.exec("UPDATE chtanim SET AKTIF=0 WHERE ID=?", {sube});
        f.hazirla(kGun);
        QCOMPARE(f.kasa->count(), 1); // the main desk alone, chosen
        f.DBGrid2->setCurrentSourceRow(0);
        f.GiriiDzeltmeAlanlarnaTa1Click();
        f.RxCalcEdit6->setFocus();
        f.RxCalcEdit6->selectAll();
        pencere::yaz(QStringLiteral("1.234,50"));
        pencere::tus(Qt::Key_Return);
        pencere::tus(Qt::Key_Return);
        QCOMPARE(mesajlar(), QStringList{s("Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin")});
        QCOMPARE(firma.bakiye(sube), 500 - 123.45);
        QCOMPARE(firma.bakiye(firma.kasa), 500.0);
        QCOMPARE(f.kasa->currentIndex(), -1);

        f.kasa->setCurrentIndex(f.kasa->findData(firma.kasa)); // the clerk's choice
        onay(true); // the main desk goes below zero
        f.islemKaydet();
        QCOMPARE(mesajlar().last(), s("Nakit hareket makbuzu kaydı tamamlandı"));
        QCOMPARE(firma.bakiye(sube), 500.0);
        QCOMPARE(firma.bakiye(firma.kasa), 500 - 1234.5);
        QCOMPARE(firma.bakiye(firma.cari1), 1234.5);
    }

    // The new entry shows the kept window on the caller's date and answers its result.
    void cashOpenerEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::topluNakitHareketAcicisiniKaydet(firma.c.table());
        DialogSeam::instance().queueResult(1, {}, {}, QStringLiteral("toplunakithareket"));
        QCOMPARE(firma.c.table().toplunakithareket.goster(kGun.addDays(-3)), 1);
        QCOMPARE(finance::toplunakithareketfrm().tarih(), kGun.addDays(-3));
        QCOMPARE(&finance::toplunakithareketfrm(), &finance::toplunakithareketfrm());
    }
};

QTEST_MAIN(TestTopluPencereler)
#include "test_toplu_pencereler.moc"
