// Card notes on the run's engine (rows in order with their stamp, one transaction per save, the
// closing question) and the desktop notes file (restart, skipped lines, zero sizes, a character
// outside the code page, the folder under the program folder, an unwritable folder, a change of
// user), with their screenshots.
#include "core_openers.h"
#include "kart_notlari.h"
#include "masaustu_not_listesi.h"
#include "masaustu_notlari.h"
#include "mdiform.h"
#include "notlarfrm.h"
#include "notpencerefrm.h"
#include "opener_recorder.h"
#include "pencere_testi.h"

#include "bind_dbu.h"
#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using openertest::Context;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QStringList shown() { return openertest::shownDialogs(); }
void evet(bool e) { DialogSeam::instance().queueResult(e ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay)); }
const QDateTime kSaat(QDate(2024, 3, 15), QTime(10, 42));

struct Firma {
    Context c;
    db::Connection* db;
    Firma(db::Connection& connection, const QString& text) : db(&connection)
    {
        if (!c.context->data.baglan(text))
            qFatal("no firm connection");
        c.login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ali"));
        core::registerOpeners(c.table());
    }
    QStringList satirlar(qint64 kart) const
    {
        QStringList out;
        // The dataset is kept in a local: rows of a temporary would be gone before the loop reads them.
        const db::Dataset notlar =
            db->query(QStringLiteral("SELECT NOTSTR FROM notlar WHERE TIP=1 AND KARTID=? ORDER BY ID"), {kart});
        for (const db::Dataset::Row& r : notlar.allRows())
            out << r.value(0).toString();
        return out;
    }
    core::Tnotlarfrm* ac(qint64 kart, const QString& baglanti = QStringLiteral("C1 Deniz Ticaret")) const
    {
        auto* w = qobject_cast<core::Tnotlarfrm*>(c.table().notlar.notlariAc(baglanti, 1, kart));
        w->saat = [] { return kSaat; };
        return w;
    }
};

QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString& yol, const QByteArray& veri)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

} // namespace

class TestNotlar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Three lines save four rows ending with the stamp; reopening shows them in order; a second
    // save adds a second stamp; an empty text saves the stamp only.
    void kartNotlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        QPointer<core::Tnotlarfrm> w = f.ac(7);
        QCOMPARE(w->windowTitle(), s("Not [C1 Deniz Ticaret]"));
        QCOMPARE(w->baglantiEdit->text(), s("C1 Deniz Ticaret"));
        w->metin->setPlainText(s("Aranacak\nVade 30 gün\nİskonto %5"));
        QVERIFY(w->degisti());
        QVERIFY(pencere::ekranGoruntusu(*w, "notlarfrm"));
        QTest::keyClick(w->metin, Qt::Key_F5);
        const QString damga = s("[Not Kayıt:ali,15.03.2024 10:42]");
        QCOMPARE(f.satirlar(7), (QStringList{s("Aranacak"), s("Vade 30 gün"), s("İskonto %5"), damga}));
        QCOMPARE(shown(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("bilgi:Cari Kart Notu Kaydedildi")}));
        QTRY_VERIFY(!w);

        w = f.ac(7);
        QCOMPARE(w->metin->toPlainText(), s("Aranacak\nVade 30 gün\nİskonto %5\n") + damga);
        QVERIFY(!w->degisti());
        w->kaydetButon->click();
        QCOMPARE(f.satirlar(7).size(), 5);
        QCOMPARE(f.satirlar(7).mid(3), (QStringList{damga, damga}));

        w = f.ac(8, QString());
        QCOMPARE(w->windowTitle(), QStringLiteral("Not"));
        QVERIFY(w->kaydet());
        QCOMPARE(f.satirlar(8), QStringList{damga});
        QCOMPARE(f.satirlar(7).size(), 5); // another card's note is untouched
    }

    // The clerk opens the note and types at once: the keys go into the text, not into the
    // read-only link field above it, and F5 saves what was typed.
    void acilinceYazilir()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        QPointer<core::Tnotlarfrm> w = f.ac(9);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), s("Çay 12,5 kg"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(f.satirlar(9), (QStringList{s("Çay 12,5 kg"), s("[Not Kayıt:ali,15.03.2024 10:42]")}));
        QTRY_VERIFY(!w);
    }

    // A card whose ID is past 32 bits keeps its note: the saved rows name that ID.
    void genisKartKimligi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = 3000000123LL;
        core::KartNotlari notlar(f.c.context->data.FirmaConnection);
        notlar.kaydet(1, id, {s("Vade 30 gün")}, QStringLiteral("ali"), kSaat);
        QCOMPARE(notlar.oku(1, id).value(0), s("Vade 30 gün"));
    }

    // A failing insert rolls the delete back: the earlier note stays whole, the window open.
    void basarisizKayit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        core::KartNotlari notlar(f.c.context->data.FirmaConnection);
        notlar.kaydet(1, 7, {QStringLiteral("eski")}, QStringLiteral("ali"), kSaat);
        QPointer<core::Tnotlarfrm> w = f.ac(7);
        w->metin->setPlainText(QStringLiteral("yeni"));
        QVERIFY(f.db->exec(QStringLiteral("ALTER TABLE notlar RENAME COLUMN NOTSTR TO NOTMETNI")));
        DialogSeam::instance().clear();
        QVERIFY(!w->kaydet());
        QVERIFY(f.db->exec(QStringLiteral("ALTER TABLE notlar RENAME COLUMN NOTMETNI TO NOTSTR")));
        QCOMPARE(f.satirlar(7), (QStringList{QStringLiteral("eski"), s("[Not Kayıt:ali,15.03.2024 10:42]")}));
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hata"));
        QVERIFY(w && w->isVisible() && w->degisti());
        evet(true);
        w->close();
    }

    // Notes that cannot be read are not offered as an empty text: the error shows and no window
    // stays whose save would write over the stored note.
    void okunamayanNotlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        core::KartNotlari notlar(f.c.context->data.FirmaConnection);
        notlar.kaydet(1, 7, {s("Ödeme günü salı")}, QStringLiteral("ali"), kSaat);
        QVERIFY(f.db->exec(QStringLiteral("ALTER TABLE notlar RENAME COLUMN NOTSTR TO NOTMETNI")));
        DialogSeam::instance().clear();
        QPointer<core::Tnotlarfrm> w = f.ac(7);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hata"));
        QVERIFY(!w || !w->isVisible());
        QTRY_VERIFY(!w);
        QVERIFY(f.db->exec(QStringLiteral("ALTER TABLE notlar RENAME COLUMN NOTMETNI TO NOTSTR")));
        QCOMPARE(f.satirlar(7), (QStringList{s("Ödeme günü salı"), s("[Not Kayıt:ali,15.03.2024 10:42]")}));
    }

    // Closing with changes asks; no keeps the window, yes frees it; F4 and Esc close too.
    void kapatma()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        QPointer<core::Tnotlarfrm> w = f.ac(3);
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->metin->setPlainText(QStringLiteral("değişti"));
        evet(false);
        QTest::keyClick(w->metin, Qt::Key_F4);
        QCOMPARE(shown(), QStringList{s("onay:Değişen bilgiler kaydedilmedi. Yine de çıkılsın mı?")});
        QVERIFY(w->isVisible());
        evet(true);
        QTest::keyClick(w->metin, Qt::Key_Escape);
        QTRY_VERIFY(!w);
        QCOMPARE(f.satirlar(3), QStringList{});
        DialogSeam::instance().clear();
        w = f.ac(3);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->metin, Qt::Key_F4);
        QTRY_VERIFY(!w);
        QCOMPARE(shown(), QStringList{});
    }

    // The file's reading: lines before the first note skipped, zero sizes make no note, the
    // code page kept.
    void dosyaOkuma()
    {
        QTemporaryDir d;
        const QString yol = core::notDosyasi(d.path());
        QCOMPARE(yol, d.filePath(QStringLiteral("Notlar/Notlar.vtn")));
        QVERIFY(core::notDosyasiOku(yol).isEmpty());
        yaz(yol, "kimsesiz satir\r\n@PAR=10,20,200,150\r\nbir\r\n" + text::toCp1254(s("çığ")) + "\r\n"
                     "@PAR=5,5,0,100\r\nsahipsiz\r\n@PAR=30,40,120,90\r\nson\r\n");
        const QList<core::MasaustuNotu> n = core::notDosyasiOku(yol);
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0].alan, QRect(10, 20, 200, 150));
        QCOMPARE(n[0].satirlar, (QStringList{QStringLiteral("bir"), s("çığ")}));
        QCOMPARE(n[1].alan, QRect(30, 40, 120, 90));
        QCOMPARE(n[1].satirlar, QStringList{QStringLiteral("son")});
    }

    // Two notes survive a restart with text, position and size; a closed one is not written;
    // the folder is made under the program folder whatever the working folder is.
    void yenidenBaslatma()
    {
        QTemporaryDir program, calisma;
        const QString eski = QDir::currentPath();
        QDir::setCurrent(calisma.path());
        QWidget panel;
        panel.resize(800, 600);
        {
            core::MasaustuNotListesi liste(&panel, [&] { return program.path() + u'/'; }, nullptr);
            liste.notlariYukle();
            QVERIFY(liste.acikNotlar().isEmpty());
            core::Tnotpencerefrm* a = liste.yeniNot(QRect(10, 20, 220, 160));
            a->satirlariYaz({QStringLiteral("Bankaya git"), s("Çek tahsil")});
            core::Tnotpencerefrm* b = liste.yeniNot(QRect(300, 50, 180, 140));
            b->satirlariYaz({QStringLiteral("Toplantı 14:00")});
            QPointer<core::Tnotpencerefrm> c = liste.yeniNot();
            c->satirlariYaz({QStringLiteral("kapanacak")});
            panel.show();
            QVERIFY(pencere::ekranGoruntusu(panel, "notpencerefrm"));
            c->kapatButon->click();
            QTRY_VERIFY(!c);
            QVERIFY(liste.notlariKaydet());
        }
        QVERIFY(!QFileInfo::exists(calisma.filePath(QStringLiteral("Notlar"))));
        QCOMPARE(dosyaIcerigi(core::notDosyasi(program.path())),
                 "@PAR=10,20,220,160\r\nBankaya git\r\n" + text::toCp1254(s("Çek tahsil")) + "\r\n"
                 "@PAR=300,50,180,140\r\n" + text::toCp1254(s("Toplantı 14:00")) + "\r\n");
        QDir::setCurrent(eski);

        QWidget panel2;
        core::MasaustuNotListesi liste(&panel2, [&] { return program.path(); }, nullptr);
        liste.notlariYukle();
        const QList<core::Tnotpencerefrm*> n = liste.acikNotlar();
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0]->geometry(), QRect(10, 20, 220, 160));
        QCOMPARE(n[0]->satirlar(), (QStringList{QStringLiteral("Bankaya git"), s("Çek tahsil")}));
        QCOMPARE(n[1]->geometry(), QRect(300, 50, 180, 140));
        QCOMPARE(n[0]->windowTitle(), s("Masaüstü Notu"));
        QCOMPARE(n[0]->parentWidget(), &panel2);
        // A second start-up (a change of user) keeps the open notes and reads nothing again.
        liste.notlariYukle();
        QCOMPARE(liste.acikNotlar().size(), 2);
    }

    // A note with a character the code page lacks comes back as typed: that file is UTF-8 behind
    // its mark; a file of code-page text stays in the code page, byte for byte.
    void kodSayfasiDisiKarakter()
    {
        QTemporaryDir program;
        const QString yol = core::notDosyasi(program.path());
        const QList<core::MasaustuNotu> notlar{{QRect(10, 20, 200, 150), {s("Kira 12.500 ₺"), s("çığ 🙂")}},
                                              {QRect(30, 40, 120, 90), {s("İade")}}};
        QVERIFY(core::notDosyasiYaz(yol, notlar));
        QVERIFY(dosyaIcerigi(yol).startsWith("\xEF\xBB\xBF@PAR=10,20,200,150\r\n"));
        const QList<core::MasaustuNotu> n = core::notDosyasiOku(yol);
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0].satirlar, (QStringList{s("Kira 12.500 ₺"), s("çığ 🙂")}));
        QCOMPARE(n[1].alan, QRect(30, 40, 120, 90));
        QCOMPARE(n[1].satirlar, QStringList{s("İade")});
        QVERIFY(core::notDosyasiYaz(yol, {{QRect(1, 2, 30, 40), {s("çığ")}}}));
        QCOMPARE(dosyaIcerigi(yol), "@PAR=1,2,30,40\r\n" + text::toCp1254(s("çığ")) + "\r\n");
    }

    // An unwritable folder fails silently.
    void yazilamayanKlasor()
    {
        QTemporaryDir program;
        yaz(program.filePath(QStringLiteral("Notlar")), "bir dosya, klasör değil");
        QWidget panel;
        core::MasaustuNotListesi liste(&panel, [&] { return program.path(); }, nullptr);
        liste.yeniNot(QRect(1, 1, 100, 100));
        QVERIFY(!liste.notlariKaydet());
        QCOMPARE(DialogSeam::instance().shown().size(), 0);
    }

    // The main window's hooks: the popup's new note, the start-up's reading, the closing's writing.
    void anaPencereKancalari()
    {
        QTemporaryDir program;
        yaz(core::notDosyasi(program.path()), "@PAR=15,25,150,120\r\n" + text::toCp1254(s("hazır")) + "\r\n");
        Context c;
        core::Tmdiform w(*c.context);
        w.programKlasoru = program.path() + u'/';
        w.kancalar.notlariYukle();
        w.kancalar.notlariYukle();
        w.kancalar.masaustuNotu();
        QCOMPARE(w.Panel5->findChildren<core::Tnotpencerefrm*>().size(), 2);
        w.kancalar.notlariKaydet();
        const QList<core::MasaustuNotu> n = core::notDosyasiOku(core::notDosyasi(program.path()));
        QCOMPARE(n.size(), 2);
        QCOMPARE(n[0].satirlar, QStringList{s("hazır")});
    }

    // A note made from the popup takes the keys: what the clerk types at once is its text, and
    // the closing writes it.
    void yeniNotaYazilir()
    {
        QTemporaryDir program;
        Context c;
        core::Tmdiform w(*c.context);
        w.programKlasoru = program.path() + u'/';
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.kancalar.masaustuNotu();
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), s("Çay 12,5 kg"));
        w.kancalar.notlariKaydet();
        const QList<core::MasaustuNotu> n = core::notDosyasiOku(core::notDosyasi(program.path()));
        QCOMPARE(n.size(), 1);
        QCOMPARE(n[0].satirlar, QStringList{s("Çay 12,5 kg")});
    }
};

QTEST_MAIN(TestNotlar)
#include "test_notlar.moc"
