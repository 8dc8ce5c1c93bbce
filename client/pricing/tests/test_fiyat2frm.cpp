// The price-list editor and its dialogs offscreen on the run's engine, answered through the
// dialog seam: a new list with its checks and messages, the failed save that keeps the window,
// the sub-list menu and switch, open and delete, the unsaved-change questions, the new-list
// dialog's sources, the date dialog's rules, the account links, and a screenshot of each.
#include "fiyat_ornekleri.h"
#include "pencere_testi.h"
#include "uretim_test_ortami.h"

#include "pricing/fiyat2frm.h"
#include "pricing/fiyat_satir_modeli.h"
#include "pricing/fiyatcaribaglantifrm.h"
#include "pricing/fiyatlistetarihsecfrm.h"
#include "pricing/register_openers.h"
#include "pricing/yenifiyatlistesifrm.h"

#include "tarih_girisi.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>

using namespace fiyattest;
using pricing::Tfiyat2frm;
using ui::DialogSeam;

namespace {

const char* const kYeniListe = "yerel_yenifiyatlistesi";
const char* const kTarih = "yerel_fiyatlistetarih";

void evet() { DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay")); }
void hayir() { DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }
void form(const char* tur, int sonuc, const QVariantMap& alanlar = {})
{
    DialogSeam::instance().queueResult(sonuc, alanlar, {}, QLatin1String(tur));
}

// The questions, stops and notices shown since the last clear, as "kind:text".
QStringList mesajlar()
{
    QStringList out;
    for (const QString& m : openertest::shownDialogs())
        if (m.startsWith(QLatin1String("onay:")) || m.startsWith(QLatin1String("hata:"))
            || m.startsWith(QLatin1String("bilgi2:")))
            out << m;
    return out;
}

// The grid cell of a stock card's row and a column; a row the filter hides is reached as a
// user reaches it, by unticking "Sadece İşaretli Stok Kartları".
QModelIndex hucreIndex(Tfiyat2frm& w, const QString& stokKod, int sutun)
{
    if (w.model()->viewRow(w.satirOf(stokKod)) < 0)
        w.CheckBox1->setChecked(false);
    return w.model()->index(w.model()->viewRow(w.satirOf(stokKod)), w.model()->modelColumnOf(sutun));
}

void hucre(Tfiyat2frm& w, const QString& stokKod, int sutun, const QString& metin)
{
    QVERIFY(w.satirOf(stokKod) >= 0);
    QVERIFY(w.model()->setData(hucreIndex(w, stokKod, sutun), metin));
}

QString deger(Tfiyat2frm& w, const QString& stokKod, int sutun)
{
    return w.model()->displayText(w.satirOf(stokKod), sutun);
}

// A new list "P1"/"LİSTE" through the dialog, with the given initial-value answers.
void yeniListe(Tfiyat2frm& w, const QVariantMap& ek = {})
{
    QVariantMap m{{QStringLiteral("e1"), QStringLiteral("P1")}, {QStringLiteral("e2"), s("LİSTE")}};
    m.insert(ek);
    form(kYeniListe, core::kTamam, m);
    w.yeniListe();
}

struct Kartlar {
    qint64 a, b, c;
};
Kartlar kartlar(db::Connection& c)
{
    return {stokKarti(c, "A", {{QStringLiteral("FIYAT3"), 30}, {QStringLiteral("ISKONTO1"), 4}}),
            stokKarti(c, "B", {{QStringLiteral("FIYAT3"), 31}}), stokKarti(c, "C", {{QStringLiteral("FIYAT3"), 32}})};
}

// A new list in the editor window `w` over the cards `k` of kartlar().
#define YENI_LISTE(c)                                                                             \
    [[maybe_unused]] const Kartlar k = kartlar(c);                                                \
    Tfiyat2frm w(c);                                                                              \
    w.listeleriAc();                                                                              \
    yeniListe(w)

} // namespace

class TestFiyat2frm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The opener's window in mode 0, a new list in mode 1, its save with question and notice,
    // a refused number, the second save as an update.
    void newListAndSave()
    {
        FIYAT_FIRMASI(f, c);
        const Kartlar k = kartlar(c);
        pricing::registerOpeners(f.c.table());
        QPointer<QWidget> acilan = f.c.table().fiyat2.listeleriAc();
        auto* w = qobject_cast<Tfiyat2frm*>(acilan.data());
        QVERIFY(w);
        QCOMPARE(w->mod(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Fiyat Listeleri"));
        QVERIFY(w->cgrid->isHidden() && w->duzelt_kaydet->isHidden() && w->SpeedButton6->isHidden());
        QVERIFY(w->altlistepanel->isHidden());
        QVERIFY(w->CheckBox1->isHidden() && w->CheckBox2->isHidden()); // no lines to filter yet
        QVERIFY(pencere::ekranGoruntusu(*w, "fiyat2_mod0"));

        yeniListe(*w);
        QCOMPARE(w->mod(), 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Yeni Fiyat Listesi"));
        QVERIFY(!w->CheckBox1->isHidden() && !w->CheckBox2->isHidden());
        QCOMPARE(w->satirlar().size(), 3);
        QCOMPARE(w->Label7->text(), s("Bu Liste için Alt Listeler Kullanılmıyor"));
        QVERIFY(!w->kaydedilmemisVar());
        hucre(*w, "A", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("1.234,56789"));
        hucre(*w, "B", pricing::FiyatSatirModeli::Iskonto2, QStringLiteral("5,555"));
        // Shown as the columns keep them (four decimals for a price, two for a discount).
        QCOMPARE(deger(*w, "A", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("1234,5679"));
        QCOMPARE(deger(*w, "B", pricing::FiyatSatirModeli::Iskonto2), QStringLiteral("5,56"));
        DialogSeam::instance().clear();
        QVERIFY(!w->model()->setData(hucreIndex(*w, QStringLiteral("C"), pricing::FiyatSatirModeli::Fiyat), QStringLiteral("12,5x")));
        QCOMPARE(mesajlar(), QStringList{s("hata:\"12,5x\" geçerli bir sayı değil")});
        QVERIFY(deger(*w, "C", pricing::FiyatSatirModeli::Fiyat).isEmpty());
        QVERIFY(w->kaydedilmemisVar());
        QVERIFY(pencere::ekranGoruntusu(*w, "fiyat2_mod1"));

        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(mesajlar(), (QStringList{s("onay:Ekrandaki Çalışma Kaydedilecek. Onaylıyor musunuz?"),
                                          s("bilgi2:Yeni Fiyat Listesi Kaydedildi")}));
        QCOMPARE(w->mod(), 2);
        QCOMPARE(w->windowTitle(), s("LİSTE [Fiyat Listesi]"));
        QVERIFY(!w->SpeedButton6->isHidden() && !w->SpeedButton3->isHidden() && !w->kullanicibuton->isHidden());
        QVERIFY(!w->kaydedilmemisVar());
        QCOMPARE(satirlar(c, w->listeId()), (QStringList{QStringLiteral("%1:1234.5679/-1/-1/-1").arg(k.a),
                                                         QStringLiteral("%1:-1/-1/5.56/-1").arg(k.b)}));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatliste WHERE KKULLANICI='ahmet' AND AKTIF=1")), 1);

        hucre(*w, "B", pricing::FiyatSatirModeli::Iskonto2, QString());
        DialogSeam::instance().clear();
        evet();
        QTest::keyClick(w, Qt::Key_F5);
        QCOMPARE(mesajlar().last(), s("bilgi2:Fiyat Listesi Güncellendi"));
        QCOMPARE(satirlar(c, w->listeId()).size(), 1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=121 AND KARTID=?"), {w->listeId()}), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT DKULLANICI FROM fiyatliste")).toString(), QStringLiteral("ahmet"));
        delete w;
    }

    // A cell still being typed when F5 or the close comes: the save stores the typed price, and
    // closing asks about it as about any unsaved line.
    void cellBeingTyped()
    {
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto yazarken = [&](const QString& metin) {
            return testsupport::typeIntoCell(w.cgrid, hucreIndex(w, QStringLiteral("A"), pricing::FiyatSatirModeli::Fiyat), metin);
        };
        QWidget* editor = yazarken(QStringLiteral("7"));
        QVERIFY(editor);
        DialogSeam::instance().clear();
        hayir();
        QVERIFY(!w.close());
        QCOMPARE(mesajlar(), QStringList{s("onay:Üzerinde çalıştığınız fiyat listesindeki kaydedilmemiş bilgiler kaybolacak. Devam edilsin mi?")});

        editor = yazarken(QStringLiteral("12,5"));
        QVERIFY(editor);
        DialogSeam::instance().clear();
        evet();
        QTest::keyClick(editor, Qt::Key_F5);
        QCOMPARE(mesajlar().last(), s("bilgi2:Yeni Fiyat Listesi Kaydedildi"));
        QCOMPARE(satirlar(c, w.listeId()), QStringList{QStringLiteral("%1:12.5/-1/-1/-1").arg(k.a)});
    }

    // A price below 0 or a discount outside 0 to 100 typed into a line is refused with its reason
    // and the value before stands: stored, "-1" read back as no price at all, a negative price
    // or discount was never taken by a document, and a mistyped "1.234,50" % discount was
    // (an invoice line of that stock turned negative). The bounds themselves are taken.
    void valueBoundsOfALine_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("kalan");
        const int fiyat = pricing::FiyatSatirModeli::Fiyat, isk1 = pricing::FiyatSatirModeli::Iskonto1,
                  isk3 = pricing::FiyatSatirModeli::Iskonto3;
        const QString iskonto = s("hata:İskonto oranı 0 ile 100 arasında olmalıdır");
        QTest::newRow("price -1") << fiyat << QStringLiteral("-1") << s("hata:\"-1\": fiyat eksi olamaz") << QStringLiteral("9,5");
        QTest::newRow("price -12,5") << fiyat << QStringLiteral("-12,5") << s("hata:\"-12,5\": fiyat eksi olamaz")
                                     << QStringLiteral("9,5");
        QTest::newRow("price 0") << fiyat << QStringLiteral("0") << QString() << QStringLiteral("0");
        QTest::newRow("discount 1.234,50") << isk1 << QStringLiteral("1.234,50") << iskonto << QStringLiteral("7,5");
        QTest::newRow("discount 100,01") << isk1 << QStringLiteral("100,01") << iskonto << QStringLiteral("7,5");
        QTest::newRow("discount -5") << isk3 << QStringLiteral("-5") << iskonto << QStringLiteral("7,5");
        QTest::newRow("discount 100") << isk3 << QStringLiteral("100") << QString() << QStringLiteral("100");
        QTest::newRow("discount 0") << isk1 << QStringLiteral("0") << QString() << QStringLiteral("0");
    }

    void valueBoundsOfALine()
    {
        QFETCH(int, sutun);
        QFETCH(QString, yazilan);
        QFETCH(QString, mesaj);
        QFETCH(QString, kalan);
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString onceki = sutun == pricing::FiyatSatirModeli::Fiyat ? QStringLiteral("9,5") : QStringLiteral("7,5");
        hucre(w, "A", sutun, onceki);
        QLineEdit* editor = testsupport::typeIntoCell(w.cgrid, hucreIndex(w, QStringLiteral("A"), sutun), yazilan);
        QVERIFY(editor);
        DialogSeam::instance().clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate posts an Enter's commit
        QCOMPARE(mesajlar(), mesaj.isEmpty() ? QStringList{} : QStringList{mesaj});
        QCOMPARE(deger(w, "A", sutun), kalan);
        evet();
        QVERIFY(w.kaydet());
        const QString saklanan = QString(kalan).replace(u',', u'.');
        QStringList degerler{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
        degerler[sutun - pricing::FiyatSatirModeli::Fiyat] = saklanan;
        QCOMPARE(satirlar(c, w.listeId()), QStringList{QStringLiteral("%1:").arg(k.a) + degerler.join(u'/')});
    }

    // A refused value in a real box: once the clerk closes it with Enter, the keys typed next go
    // to the grid's cell, not to "Liste Kodu" (the corrected "12,5" was typed onto the list's
    // code and saved there, the line left without it).
    void keysReachTheGridAfterARefusal_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("yanlis");
        QTest::newRow("no number") << int(pricing::FiyatSatirModeli::Fiyat) << QStringLiteral("12,5x");
        QTest::newRow("discount over 100") << int(pricing::FiyatSatirModeli::Iskonto1) << QStringLiteral("1.234,50");
    }

    void keysReachTheGridAfterARefusal()
    {
        QFETCH(int, sutun);
        QFETCH(QString, yanlis);
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.cgrid->setFocus();
        w.cgrid->setCurrentIndex(hucreIndex(w, QStringLiteral("A"), sutun));
        DialogSeam::instance().setScripted(false);
        const auto seamGeri = qScopeGuard([] { DialogSeam::instance().setScripted(true); });
        bool kutuGoruldu = false;
        QTimer kapatici; // the clerk reads the box and closes it with Enter
        connect(&kapatici, &QTimer::timeout, &w, [&kutuGoruldu, &kapatici] {
            if (QWidget* kutu = QApplication::activeModalWidget()) {
                kutuGoruldu = true;
                kapatici.stop();
                QTest::keyClick(kutu, Qt::Key_Return);
            }
        });
        kapatici.start(50);
        const auto klavyeden = [](const QString& metin) { // each key to whatever has the keyboard then
            for (QChar ch : metin)
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        };
        klavyeden(yanlis);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(kutuGoruldu);
        QTest::qWait(100);
        DialogSeam::instance().setScripted(true);
        QWidget* hedef = QApplication::focusWidget();
        QVERIFY2(hedef && (hedef == w.cgrid || w.cgrid->isAncestorOf(hedef)),
                 hedef ? hedef->metaObject()->className() : "no focus");
        klavyeden(QStringLiteral("12,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(w.e1->text(), QStringLiteral("P1"));
        QCOMPARE(deger(w, "A", sutun), QStringLiteral("12,5"));
        evet();
        QVERIFY(w.kaydet());
        QStringList degerler{QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-1")};
        degerler[sutun - pricing::FiyatSatirModeli::Fiyat] = QStringLiteral("12.5");
        QCOMPARE(satirlar(c, w.listeId()), QStringList{QStringLiteral("%1:").arg(k.a) + degerler.join(u'/')});
        QCOMPARE(c.scalar(QStringLiteral("SELECT KOD FROM fiyatliste")).toString(), QStringLiteral("P1"));
    }

    // The checks before anything is written: code, name, the save right, a "no".
    void saveChecks_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("haklar");
        QTest::addColumn<bool>("soruldu");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("baskaMerkez");
        QTest::newRow("no code") << QString() << s("LİSTE") << "111111" << true << s("hata:Fiyat Listesi için kod belirtmelisiniz") << false;
        QTest::newRow("no name") << "P1" << "  " << "111111" << true << s("hata:Fiyat Listesi için isim belirtmelisiniz") << false;
        QTest::newRow("no save right") << "P1" << s("LİSTE") << "100000" << false << QString() << false;
        QTest::newRow("answered no") << "P1" << s("LİSTE") << "111111" << true << QString() << false;
        QTest::newRow("another centre") << "P1" << s("LİSTE") << "111111" << false
                                        << s("hata:Seçili Kart Yetki Sorumluluğunuzda Değil") << true;
    }
    void saveChecks()
    {
        QFETCH(QString, kod);
        QFETCH(QString, isim);
        QFETCH(QString, haklar);
        QFETCH(bool, soruldu);
        QFETCH(QString, mesaj);
        QFETCH(bool, baskaMerkez);
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        f.merkezler(1, 5, {s("5|MERKEZ 5"), s("6|MERKEZ 6")});
        kartlar(f.baglanti());
        Tfiyat2frm w(f.baglanti());
        w.listeleriAc();
        yeniListe(w);
        QVERIFY(!w.smbox->isHidden());
        QCOMPARE(w.smcombo->currentText(), s("[5] MERKEZ 5"));
        if (baskaMerkez)
            w.smcombo->setCurrentIndex(1);
        hucre(w, "A", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("5"));
        w.e1->setText(kod);
        w.e2->setText(isim);
        f.haklar(haklar);
        DialogSeam::instance().clear();
        if (soruldu && mesaj.isEmpty())
            hayir();
        else if (soruldu)
            evet();
        QVERIFY(!w.kaydet());
        QCOMPARE(mesajlar().contains(s("onay:Ekrandaki Çalışma Kaydedilecek. Onaylıyor musunuz?")), soruldu);
        if (!mesaj.isEmpty())
            QCOMPARE(mesajlar().last(), mesaj);
        QCOMPARE(sayi(f.baglanti(), QStringLiteral("SELECT COUNT(*) FROM fiyatliste")), 0);
        QCOMPARE(sayi(f.baglanti(), QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem")), 0);
        QCOMPARE(w.mod(), 1);
        // The same window saves once the entries are right, under the user's centre.
        w.e1->setText(QStringLiteral("P1"));
        w.e2->setText(s("LİSTE"));
        w.smcombo->setCurrentIndex(0);
        f.haklar(QStringLiteral("111111"));
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(f.baglanti(), QStringLiteral("SELECT SM FROM fiyatliste")), 5);
    }

    // A failure on the last line insert: no list, no line, the error shown, the window as it was.
    void failedSaveKeepsWindow()
    {
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        hucre(w, "A", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("5"));
        hucre(w, "C", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("7"));
        satirHatasiZorla(c, k.c);
        DialogSeam::instance().clear();
        evet();
        QVERIFY(!w.kaydet());
        QCOMPARE(mesajlar().size(), 2);
        QVERIFY(mesajlar().last().startsWith(QLatin1String("hata:")));
        QVERIFY(mesajlar().last().contains(QLatin1String("zorlanan hata")));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatliste")), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem")), 0);
        QCOMPARE(w.mod(), 1);
        QCOMPARE(w.e1->text(), QStringLiteral("P1"));
        QCOMPARE(deger(w, "C", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("7"));
        QVERIFY(w.kaydedilmemisVar());
        QVERIFY(w.yeniListeMi());
    }

    // The sub-list menu: turning the list into sub-lists, two more, the captions by count, the
    // switch that saves the changed sub-list first, deleting the middle one, turning them off.
    void subListMenu()
    {
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        hucre(w, "A", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("10"));
        DialogSeam::instance().clear();
        w.altListeYeni();
        QCOMPARE(mesajlar(), QStringList{s("hata:Önce Listeyi Kaydedin")});
        evet();
        QVERIFY(w.kaydet());
        w.altListeMenusuHazirla();
        QCOMPARE(w.altlistemenu_yeniliste->text(), s("Bu Listeyi Alt Liste Haline Getir"));
        QVERIFY(!w.altlistemenu_sil->isEnabled());

        DialogSeam::instance().clear();
        form(kTarih, core::kTamam,
             {{QStringLiteral("RadioButton2"), true}, {QStringLiteral("DateTimePicker1"), QStringLiteral("01.03.2027")},
              {QStringLiteral("RadioButton4"), true}, {QStringLiteral("DateTimePicker2"), QStringLiteral("31.03.2027")}});
        evet();
        w.altListeYeni();
        QCOMPARE(mesajlar(), QStringList{s("onay:Liste Alt Liste Haline Getirilip Kaydedilecek. Onaylıyor musunuz?")});
        const qint64 s1 = w.altListeId();
        QVERIFY(s1 > 0);
        QCOMPARE(w.Label7->text(), s("T: 01.03.2027 - 31.03.2027"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem WHERE ALTLISTEID=? AND ONCELIK=0 AND STOKID=?"),
                      {s1, k.a}),
                 1);
        QCOMPARE(deger(w, "A", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("10"));
        w.altListeMenusuHazirla();
        QCOMPARE(w.altlistemenu_tumunusil->text(), s("Alt Liste Kullanımını Kapat"));

        // A copy of the first from 01.04, then an empty one.
        DialogSeam::instance().clear();
        form(kTarih, core::kTamam,
             {{QStringLiteral("RadioButton2"), true}, {QStringLiteral("DateTimePicker1"), QStringLiteral("01.04.2027")},
              {QStringLiteral("CheckBox1"), true}, {QStringLiteral("ComboBox1"), 0}});
        evet();
        w.altListeYeni();
        QCOMPARE(mesajlar(), QStringList{s("onay:Yeni Alt Liste Oluşturulup \"T: 01.03.2027 - 31.03.2027\" Alt Listesinden "
                                           "Doldurulacak. Onaylıyor musunuz?")});
        const qint64 s2 = w.altListeId();
        QCOMPARE(deger(w, "A", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("10"));
        DialogSeam::instance().clear();
        form(kTarih, core::kTamam);
        evet();
        w.altListeYeni();
        QCOMPARE(mesajlar(), QStringList{s("onay:Yeni Alt Liste Oluşturup Boş Olarak Kaydedilecek. Onaylıyor musunuz?")});
        const qint64 s3 = w.altListeId();
        QVERIFY(s1 < s2 && s2 < s3);
        QVERIFY(deger(w, "A", pricing::FiyatSatirModeli::Fiyat).isEmpty());
        QCOMPARE(w.cgridaltliste->rowCount(), 3);
        w.altListeMenusuHazirla();
        QCOMPARE(w.altlistemenu_tumunusil->text(),
                 s("Diğer Tüm Alt Listeleri (2 Liste) İptal Et (Alt Liste Kullanılmayacak)"));
        QCOMPARE(w.altlistemenu_yeniliste->text(), s("Yeni Alt Liste Oluştur"));

        // A change of values and priority, then a switch: saved under the sub-list left.
        hucre(w, "B", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("44"));
        w.oncelikAyarla(3);
        QCOMPARE(w.Label7->text(), s("T: [İlk Tarih Yok] - [Son Tarih Yok] (Yüksek Önc)"));
        QVERIFY(pencere::ekranGoruntusu(w, "fiyat2_mod2_altlisteler"));
        DialogSeam::instance().clear();
        evet();
        w.cgridaltliste->setCurrentCell(1, 0); // rows by start: s3 (none), s1, s2
        QCOMPARE(mesajlar().first(), s("onay:Değiştirilen Alt Liste Değerleri Kaydedilsin mi?"));
        QCOMPARE(w.altListeId(), s1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT ONCELIK FROM fiyataltliste WHERE ID=?"), {s3}), 3);
        QCOMPARE(satirlar(c, w.listeId(), s3), QStringList{QStringLiteral("%1:44/-1/-1/-1").arg(k.b)});
        QCOMPARE(sayi(c, QStringLiteral("SELECT ONCELIK FROM fiyatlistekalem WHERE ALTLISTEID=?"), {s3}), 3);
        QCOMPARE(deger(w, "A", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("10"));

        // The middle one of three by ID goes; the next higher ID becomes current.
        w.cgridaltliste->setCurrentCell(2, 0);
        QCOMPARE(w.altListeId(), s2);
        DialogSeam::instance().clear();
        evet();
        w.altListeSil();
        QCOMPARE(mesajlar(), (QStringList{s("onay:Alt Liste İptal Edilecek. Onaylıyor musunuz?"),
                                          s("bilgi2:Alt Liste İptal Edildi")}));
        QCOMPARE(w.altListeId(), s3);
        QCOMPARE(w.cgridaltliste->rowCount(), 2);

        // Off with both questions: the current sub-list's lines are the plain list.
        DialogSeam::instance().clear();
        evet();
        evet();
        w.altListeleriKapat();
        QCOMPARE(mesajlar(), (QStringList{s("onay:Seçili listenin 1 alt listesi iptal edilip, sadece üzerinde çalışılan "
                                            "liste temel liste olarak saklanacak. Onaylıyor musunuz?"),
                                          s("onay:Bu işlemin geri dönüşü yoktur. Onaylıyor musunuz?"),
                                          s("bilgi2:Listenin diğer tüm alt listeleri iptal edildi")}));
        QCOMPARE(w.altListeId(), 0);
        QCOMPARE(w.Label7->text(), s("Bu Liste için Alt Listeler Kullanılmıyor"));
        QCOMPARE(satirlar(c, w.listeId()), QStringList{QStringLiteral("%1:44/-1/-1/-1").arg(k.b)});
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyataltliste")), 0);
        DialogSeam::instance().clear();
        w.altListeSil(); // nothing current: nothing happens
        QVERIFY(mesajlar().isEmpty());
    }

    // The sub-list grid's menu edits the current sub-list until the next save: dates, state and
    // priority in its label; a switch whose save right is refused drops them. Ctrl+P and the
    // record history open their dialogs.
    void subListEdits()
    {
        FIYAT_FIRMASI(f, c);
        kartlar(c);
        pricing::PriceListStore st(c);
        pricing::ListeBasligi b{0, QStringLiteral("T"), QStringLiteral("TARİHLİ"), true, 0, {}, {}};
        QList<pricing::ListeSatiri> rows;
        QVERIFY(st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")));
        const qint64 s1 = st.altListeyeCevir(b.id, QDate(2027, 1, 1), {});
        const qint64 s2 = st.yeniAltListe(b.id, 0, QDate(2027, 6, 1), {}, false);
        Tfiyat2frm w(c);
        w.listeleriAc();
        QVERIFY(w.listeAc(b.id));
        QCOMPARE(w.altListeId(), s2); // the latest start
        QCOMPARE(w.windowTitle(), s("TARİHLİ [Fiyat Listesi]"));
        form(kTarih, core::kTamam,
             {{QStringLiteral("RadioButton2"), true}, {QStringLiteral("DateTimePicker1"), QStringLiteral("02.06.2027")},
              {QStringLiteral("RadioButton4"), true}, {QStringLiteral("DateTimePicker2"), QStringLiteral("30.06.2027")}});
        w.tarihAraligiDegistir();
        w.durumAyarla(false);
        w.oncelikAyarla(2);
        QCOMPARE(w.Label7->text(), s("(Pasif) T: 02.06.2027 - 30.06.2027 (Orta Önc)"));
        QCOMPARE(w.cgridaltliste->item(1, 0)->text(), w.Label7->text());
        QVERIFY(w.kaydedilmemisVar());
        f.haklar(QStringLiteral("110000"));
        DialogSeam::instance().clear();
        evet();
        w.cgridaltliste->setCurrentCell(0, 0);
        QCOMPARE(w.altListeId(), s1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyataltliste WHERE ID=? AND AKTIF=1 AND ONCELIK=0"), {s2}), 1);
        QVERIFY(!w.kaydedilmemisVar());

        DialogSeam::instance().clear();
        QTest::keyClick(w.e1, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(pencere::gorulen(QStringLiteral("yerel_fiyatcaribaglanti")).size(), 1);
        static_cast<QPushButton*>(w.kullanicibuton)->click();
        QCOMPARE(pencere::gorulen(QStringLiteral("yerel_kayitgecmisi")).size(), 1);
    }

    // Deleting the only sub-list is refused.
    void lastSubListStays()
    {
        FIYAT_FIRMASI(f, c);
        const Kartlar k = kartlar(c);
        pricing::PriceListStore st(c);
        pricing::ListeBasligi b{0, QStringLiteral("T"), QStringLiteral("TEK"), true, 0, {}, {}};
        QList<pricing::ListeSatiri> rows;
        QVERIFY(st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")));
        QVERIFY(st.altListeyeCevir(b.id, {}, {}) > 0);
        Tfiyat2frm w(c);
        QVERIFY(w.listeAc(b.id));
        QVERIFY(!w.cgridaltliste->isHidden());
        DialogSeam::instance().clear();
        w.altListeSil();
        QCOMPARE(mesajlar(), QStringList{s("hata:Liste sadece bir alt liste içeriyor. Son listeyi silemezsiniz")});
        QCOMPARE(st.altListeSayisi(b.id), 1);
        Q_UNUSED(k)
    }

    // Opening keeps the focused card; a line of a deleted card is not shown and goes at the next
    // save; an unsaved change asks before open, new list and close.
    void openAndUnsavedQuestions()
    {
        FIYAT_FIRMASI(f, c);
        const Kartlar k = kartlar(c);
        pricing::PriceListStore st(c);
        pricing::ListeBasligi b{0, QStringLiteral("E"), QStringLiteral("ESKİ"), true, 0, {}, {}};
        QList<pricing::ListeSatiri> rows = st.stoklar();
        rows[0].deger[0] = 1;
        rows[1].deger[0] = 2;
        QVERIFY(st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")));
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {k.b}));

        uretimtest::SeciciKur secici;
        QPointer<Tfiyat2frm> w = new Tfiyat2frm(c);
        w->listeleriAc();
        yeniListe(*w);
        w->cgrid->setCurrentIndex(hucreIndex(*w, QStringLiteral("A"), pricing::FiyatSatirModeli::Fiyat));
        secici.siradaki({b.id});
        DialogSeam::instance().clear();
        QTest::keyClick(w->e1, Qt::Key_F3);
        QVERIFY(mesajlar().isEmpty()); // nothing changed: no question
        QCOMPARE(w->mod(), 2);
        QCOMPARE(w->satirlar().size(), 2);
        QCOMPARE(w->satirOf(QStringLiteral("B")), -1);
        QCOMPARE(w->odaktakiStok(), k.a); // a card the opened list shows
        QCOMPARE(w->e2->text(), s("ESKİ"));
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(satirlar(c, b.id), QStringList{QStringLiteral("%1:1/-1/-1/-1").arg(k.a)});

        hucre(*w, "C", pricing::FiyatSatirModeli::Iskonto1, QStringLiteral("3"));
        const QString soru = s("onay:Üzerinde çalıştığınız fiyat listesindeki kaydedilmemiş bilgiler kaybolacak. Devam edilsin mi?");
        DialogSeam::instance().clear();
        hayir();
        w->eskiListeAc();
        QCOMPARE(mesajlar(), QStringList{soru});
        QCOMPARE(uretimtest::Secici::o().tanimlar.size(), 1); // the picker was not opened again
        DialogSeam::instance().clear();
        hayir();
        w->yeniListe();
        QCOMPARE(mesajlar(), QStringList{soru});
        QCOMPARE(w->mod(), 2);
        DialogSeam::instance().clear();
        hayir();
        QVERIFY(!w->close());
        QVERIFY(w && w->isVisible());
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->close());
        QCOMPARE(mesajlar(), QStringList{soru});
        QTRY_VERIFY(!w);
    }

    // A list used by two accounts: both questions, the links cleared, the purchase link kept.
    void deleteList()
    {
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        hucre(w, "A", pricing::FiyatSatirModeli::Fiyat, QStringLiteral("5"));
        evet();
        QVERIFY(w.kaydet());
        const qint64 l = w.listeId();
        pricing::PriceListStore(c).altListeyeCevir(l, {}, {});
        const qint64 c1 = cari(c, "C001", "ALFA", l), c2 = cari(c, "C002", "BETA", l), c3 = cari(c, "C003", "GAMA", 0, l);
        DialogSeam::instance().clear();
        evet();
        hayir();
        QVERIFY(!w.listeyiSil());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyatliste")), 1);
        DialogSeam::instance().clear();
        evet();
        evet();
        QVERIFY(w.listeyiSil());
        QCOMPARE(mesajlar(), (QStringList{s("onay:Bu fiyat listesine bağlı cari hesaplar var. Liste silinirse bağlatılar da "
                                            "silinir. Fiyat listesi yine de silinsin mi?"),
                                          s("onay:Fiyat Listesi silinecek. Bu işlemin geri dönüşü yoktur. Devam edilsin mi??"),
                                          s("bilgi2:Fiyat Listesi Silindi")}));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE FIYATLISTEID IS NULL AND ID IN (?,?)"), {c1, c2}), 2);
        QCOMPARE(sayi(c, QStringLiteral("SELECT ALISFIYATLISTEID FROM chtanim WHERE ID=?"), {c3}), l);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM fiyataltliste")), 0);
        QCOMPARE(w.mod(), 0);
        QVERIFY(w.e1->text().isEmpty());
        QVERIFY(!w.kaydedilmemisVar());
    }

    // The new-list dialog: the current code and name again with "Boş Liste"; "Fiyat 3" with
    // only "Fiyat"; the second of two lists of one name gives only its own lines.
    void newListSources()
    {
        FIYAT_FIRMASI(f, c);
        YENI_LISTE(c);
        DialogSeam::instance().clear();
        form(kYeniListe, core::kIptal);
        w.yeniListe();
        pricing::Tyenifiyatlistesifrm& d = pricing::yenifiyatlistesifrm();
        QCOMPARE(d.e1->text(), QStringLiteral("P1"));
        QCOMPARE(d.e2->text(), s("LİSTE"));
        QVERIFY(d.r1->isChecked());
        QVERIFY(d.r21->isHidden());

        yeniListe(w, {{QStringLiteral("r2"), true}, {QStringLiteral("r21"), 2}, {QStringLiteral("r23"), false},
                      {QStringLiteral("r24"), false}, {QStringLiteral("r25"), false}});
        QCOMPARE(deger(w, "A", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("30"));
        QCOMPARE(deger(w, "C", pricing::FiyatSatirModeli::Fiyat), QStringLiteral("32"));
        QVERIFY(deger(w, "A", pricing::FiyatSatirModeli::Iskonto1).isEmpty());
        QVERIFY(w.satirlarDegisti());
        d.r2->setChecked(true);
        QVERIFY(pencere::ekranGoruntusu(d, "yenifiyatlistesifrm"));

        pricing::PriceListStore st(c);
        for (qint64 stok : {k.a, k.b}) {
            pricing::ListeBasligi b{0, QStringLiteral("I"), s("İKİZ"), true, 0, {}, {}};
            QList<pricing::ListeSatiri> rows{pricing::ListeSatiri{}};
            rows[0].stokId = stok;
            rows[0].deger[1] = 9;
            QVERIFY(st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")));
        }
        evet(); // the copied values are unsaved changes
        yeniListe(w, {{QStringLiteral("r2"), true}, {QStringLiteral("r21"), 8}});
        QCOMPARE(d.r21->count(), 9);
        QCOMPARE(d.r21->itemText(6), s("Perakende Satış Fiyatı"));
        QCOMPARE(d.r21->itemText(8), s("İKİZ"));
        QVERIFY(deger(w, "A", pricing::FiyatSatirModeli::Iskonto1).isEmpty());
        QCOMPARE(deger(w, "B", pricing::FiyatSatirModeli::Iskonto1), QStringLiteral("9"));
    }

    // The date dialog: the start drags the end, the end does not drag the start; the day buttons
    // and Ctrl+Left/Right; "Yok" gives none whatever the picker shows.
    void dateDialog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        pricing::Tfiyatlistetarihsecfrm d;
        d.DateTimePicker2->setTarih(QDate(2027, 3, 10));
        d.DateTimePicker1->setTarih(QDate(2027, 3, 20));
        QCOMPARE(d.DateTimePicker2->tarih(), QDate(2027, 3, 20));
        d.DateTimePicker2->setTarih(QDate(2027, 3, 5));
        QCOMPARE(d.DateTimePicker1->tarih(), QDate(2027, 3, 20));
        d.ileri1->click(); // past the end again: the end follows
        QCOMPARE(d.DateTimePicker1->tarih(), QDate(2027, 3, 21));
        QCOMPARE(d.DateTimePicker2->tarih(), QDate(2027, 3, 21));
        d.geri2->click();
        QCOMPARE(d.DateTimePicker2->tarih(), QDate(2027, 3, 20));

        form(kTarih, core::kTamam, {{QStringLiteral("RadioButton1"), true}});
        QVERIFY(d.aralikSor(QDate(2027, 1, 1), QDate(2027, 2, 1)));
        QVERIFY(!d.ilkTarih().isValid());
        QCOMPARE(d.sonTarih(), QDate(2027, 2, 1));
        QVERIFY(d.altpanel->isHidden());
        form(kTarih, core::kIptal);
        QVERIFY(!d.aralikSor({}, {}));
        QVERIFY(d.RadioButton1->isChecked() && d.RadioButton3->isChecked());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.RadioButton2->setChecked(true);
        d.DateTimePicker1->setFocus();
        QTest::keyClick(d.DateTimePicker1, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(d.DateTimePicker1->tarih(), QDate::currentDate().addDays(1));
        QTest::keyClick(d.DateTimePicker2, Qt::Key_Left, Qt::ControlModifier); // dragged to tomorrow, back a day
        QCOMPARE(d.DateTimePicker2->tarih(), QDate::currentDate());
        QVERIFY(pencere::ekranGoruntusu(d, "fiyatlistetarihsecfrm_aralik"));
        d.hide();

        // A new sub-list: the sub-lists by start, the last chosen.
        db::Connection& c = f.baglanti();
        pricing::PriceListStore st(c);
        pricing::ListeBasligi b{0, QStringLiteral("T"), QStringLiteral("TARİH"), true, 0, {}, {}};
        QList<pricing::ListeSatiri> rows;
        QVERIFY(st.kaydet(b, nullptr, rows, QStringLiteral("ahmet")));
        const qint64 mayis = st.altListeyeCevir(b.id, QDate(2027, 5, 1), {});
        const qint64 ocak = st.yeniAltListe(b.id, 0, QDate(2027, 1, 1), QDate(2027, 1, 31), false);
        const qint64 yok = st.yeniAltListe(b.id, 0, {}, {}, false);
        form(kTarih, core::kIptal);
        QCOMPARE(d.yeniAltListeSor(b.id), -1);
        QCOMPARE(d.altListeIdleri(), (QList<qint64>{yok, ocak, mayis}));
        QCOMPARE(d.ComboBox1->itemText(1), s("T: 01.01.2027 - 31.01.2027"));
        QCOMPARE(d.ComboBox1->currentIndex(), 2);
        form(kTarih, core::kTamam);
        QCOMPARE(d.yeniAltListeSor(b.id), 0);
        form(kTarih, core::kTamam, {{QStringLiteral("CheckBox1"), true}, {QStringLiteral("CheckBox2"), true}});
        QCOMPARE(d.yeniAltListeSor(b.id), mayis);
        QVERIFY(d.eskiyiBitir());
        QVERIFY(pencere::ekranGoruntusu(d, "fiyatlistetarihsecfrm_yeni"));
    }

    // A start typed over the old one digit by digit, as a clerk corrects a day and a month:
    // the halfway texts ("15.06.2019" on the way to "15.05.2019") are no change of the start,
    // so the end stays where it was; a start typed past the end drags it once the start is
    // whole and left, and "Tamam" hands back the end it shows.
    void dateDialogTypedStart_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QDate>("ilk");
        QTest::addColumn<QDate>("son");
        QTest::newRow("day then month, before the end") << QStringLiteral("1505") << QDate(2019, 5, 15) << QDate(2019, 6, 10);
        QTest::newRow("day only, still before the end") << QStringLiteral("08") << QDate(2019, 6, 8) << QDate(2019, 6, 10);
        QTest::newRow("whole date past the end") << QStringLiteral("20062019") << QDate(2019, 6, 20) << QDate(2019, 6, 20);
        QTest::newRow("year past the end") << QStringLiteral("05062020") << QDate(2020, 6, 5) << QDate(2020, 6, 5);
    }

    void dateDialogTypedStart()
    {
        QFETCH(QString, yazilan);
        QFETCH(QDate, ilk);
        QFETCH(QDate, son);
        pricing::Tfiyatlistetarihsecfrm d;
        d.RadioButton2->setChecked(true);
        d.RadioButton4->setChecked(true);
        d.DateTimePicker1->setTarih(QDate(2019, 6, 5));
        d.DateTimePicker2->setTarih(QDate(2019, 6, 10));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.DateTimePicker1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(d.DateTimePicker1, Qt::Key_Home);
        QTest::keyClicks(d.DateTimePicker1, yazilan);
        QTest::keyClick(d.DateTimePicker1, Qt::Key_Return); // on to the end's radio button
        QVERIFY(!d.DateTimePicker1->hasFocus());
        QCOMPARE(d.DateTimePicker1->tarih(), ilk);
        QCOMPARE(d.DateTimePicker2->tarih(), son);
        d.Kaydet->click();
        QCOMPARE(d.result(), int(core::kTamam));
        QCOMPARE(d.ilkTarih(), ilk);
        QCOMPARE(d.sonTarih(), son);
    }

    // The account links: a move after the question naming the other list, an account already on
    // the list, the removal, a user without the change right, a missing list.
    void accountLinks()
    {
        FIYAT_FIRMASI(f, c);
        pricing::PriceListStore st(c);
        QList<pricing::ListeSatiri> rows;
        pricing::ListeBasligi elma{0, QStringLiteral("E"), QStringLiteral("ELMA"), true, 0, {}, {}};
        pricing::ListeBasligi armut{0, QStringLiteral("A"), QStringLiteral("ARMUT"), true, 0, {}, {}};
        QVERIFY(st.kaydet(elma, nullptr, rows, QStringLiteral("ahmet")));
        QVERIFY(st.kaydet(armut, nullptr, rows, QStringLiteral("ahmet")));
        const qint64 c1 = cari(c, "C001", s("ALFA TİCARET"), elma.id);
        const qint64 c2 = cari(c, "C002", "BETA", QVariant());
        uretimtest::SeciciKur secici;
        pricing::Tfiyatcaribaglantifrm& d = pricing::fiyatcaribaglantifrm();

        DialogSeam::instance().clear();
        d.baglantilariAc(424242);
        QCOMPARE(mesajlar(), QStringList{s("hata:Fiyat listesi bulunamadı!")});

        d.baglantilariAc(armut.id);
        QCOMPARE(d.windowTitle(), s("Fiyat Listesi Cari Bağlantıları [ARMUT]"));
        secici.siradaki({c1, c2, c2});
        DialogSeam::instance().clear();
        evet();
        d.yeniBaglanti();
        QCOMPARE(mesajlar(), QStringList{s("onay:C001 cari hesabı ELMA fiyat listesine bağlı, bağlantı bu fiyat listesine "
                                           "taşınsın mı?")});
        QCOMPARE(sayi(c, QStringLiteral("SELECT FIYATLISTEID FROM chtanim WHERE ID=?"), {c1}), armut.id);
        d.yeniBaglanti(); // a free account: at once
        QCOMPARE(sayi(c, QStringLiteral("SELECT FIYATLISTEID FROM chtanim WHERE ID=?"), {c2}), armut.id);
        QCOMPARE(d.grid->rowCount(), 2);
        DialogSeam::instance().clear();
        d.yeniBaglanti();
        QCOMPARE(mesajlar(), QStringList{s("hata:Seçilen cari hesap zaten bu fiyat listesine bağlı")});
        QVERIFY(pencere::ekranGoruntusu(d, "fiyatcaribaglantifrm"));

        // Without the change right nothing changes.
        f.haklar(QStringLiteral("110000"));
        d.grid->selectRow(0);
        DialogSeam::instance().clear();
        evet();
        d.baglantiSil();
        QCOMPARE(sayi(c, QStringLiteral("SELECT FIYATLISTEID FROM chtanim WHERE ID=?"), {c1}), armut.id);
        for (const QString& m : mesajlar())
            QVERIFY(!m.startsWith(QLatin1String("onay:")));
        f.haklar(QStringLiteral("111111"));
        DialogSeam::instance().clear();
        evet();
        d.baglantiSil();
        QCOMPARE(mesajlar(), QStringList{s("onay:ALFA TİCARET cari hesabının fiyat listesi bağlantısı silinecek, Onaylıyor musunuz?")});
        QVERIFY(c.scalar(QStringLiteral("SELECT FIYATLISTEID FROM chtanim WHERE ID=?"), {c1}).isNull());
        QCOMPARE(d.grid->rowCount(), 1);
    }
};

QTEST_MAIN(TestFiyat2frm)
#include "test_fiyat2frm.moc"
