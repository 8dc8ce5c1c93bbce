// The stock card window offscreen on the run's engine: the save sequence with its notices,
// checks and centre services, the duplicate "no", the delete with its questions and the extra
// barcodes, the unit choosers, the barcode panel, the modal use, stepping, F9, the linked
// product and the "Ayrıntılar" entries through the opener table, and the screenshot.
#include "stok_ornekleri.h"

#include "pencere_testi.h"

#include "stock/recipe.h"
#include "stock/stock_card.h"
#include "stock/stoktanimfrm.h"

#include "bind_scm.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using stock::Tstoktanimfrm;
using stoktest::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }
QLineEdit* metin(Tstoktanimfrm& w, const char* k) { return qobject_cast<QLineEdit*>(w.alan(QLatin1String(k))); }
QComboBox* secim(Tstoktanimfrm& w, const char* k) { return qobject_cast<QComboBox*>(w.alan(QLatin1String(k))); }
QCheckBox* onay(Tstoktanimfrm& w, const char* k) { return qobject_cast<QCheckBox*>(w.alan(QLatin1String(k))); }
QDoubleSpinBox* sayi(Tstoktanimfrm& w, const char* k) { return qobject_cast<QDoubleSpinBox*>(w.alan(QLatin1String(k))); }

void kodIsim(Tstoktanimfrm& w, const QString& kod, const QString& isim)
{
    metin(w, "STOKKOD")->setText(kod);
    metin(w, "STOKISIM")->setText(isim);
    w.degisti();
}

QAction* eylem(Tstoktanimfrm& w, const QString& ad)
{
    for (QAction* a : w.ayrintiMenusu()->actions())
        if (a->text() == ad)
            return a;
    return nullptr;
}

} // namespace

class TestStoktanimfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // First save: the confirmation, "Stok Kartı Kaydedildi", caption and buttons of a saved card;
    // second save: "Stok Kartı Tanımı Güncellendi".
    void saveSequence()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        QCOMPARE(w.windowTitle(), s("Yeni Stok Kartı"));
        QVERIFY(!w.silDugmesi()->isVisibleTo(&w) && !w.ayrintiDugmesi()->isVisibleTo(&w));
        QVERIFY(w.bascaKartDugmesi()->isVisibleTo(&w));
        kodIsim(w, QStringLiteral("S1"), QStringLiteral("ELMA"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"), s("bilgi2:Stok Kartı Kaydedildi")}));
        QCOMPARE(w.windowTitle(), s("Stok Kartı [ELMA]"));
        QVERIFY(w.ayrintiDugmesi()->isVisibleTo(&w) && !w.bascaKartDugmesi()->isVisibleTo(&w));
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("ANASTOKID")).toLongLong(), w.kartId());
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("BAGLIURUNID")).toLongLong(), 0);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(gorulen().last(), s("bilgi2:Stok Kartı Tanımı Güncellendi"));
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("BAGLIURUNID")).toLongLong(), w.kartId());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log WHERE TIP=102"), 1);
    }

    // A new card's code is saved without the blanks typed around it; a stored code with a
    // trailing blank is kept as it stands when its card is saved again.
    void codeBlanksTrimmedOnNewCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 eski = f.kart(QStringLiteral("S8 "), QStringLiteral("ESKİ"));
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("  S7 "), s("ÇAY İNCE BELLİ"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(metin(w, "STOKKOD")->text(), QStringLiteral("S7"));
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("STOKKOD")).toString(), QStringLiteral("S7"));

        Tstoktanimfrm v(f.baglanti());
        QVERIFY(v.kartYukle(eski));
        metin(v, "STOKISIM")->setText(s("ESKİ ÇAY"));
        v.degisti();
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(v.kaydet());
        QCOMPARE(f.deger(eski, QStringLiteral("STOKKOD")).toString(), QStringLiteral("S8 "));
        QCOMPARE(f.deger(eski, QStringLiteral("STOKISIM")).toString(), s("ESKİ ÇAY"));
    }

    // Refusals write nothing: empty code (even with an empty name), empty name, a cancelled
    // centre question (silent), a saved card outside the user's write centre, a "no" to the
    // duplicate question or to the confirmation.
    void refusals_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("no code, no name") << "" << "" << "" << QStringList{s("hata:Stok kodu olmadan işleme devam edemezsiniz")};
        QTest::newRow("no name") << "S5" << "" << "" << QStringList{s("hata:Stok kartı ismi olmadan işleme devam edemezsiniz")};
        QTest::newRow("centre cancelled") << "S5" << "ARMUT" << "merkez" << QStringList{};
        QTest::newRow("outside write centre") << "S5" << "ARMUT" << "yetkisiz"
                                              << QStringList{s("hata:Sorumluluk Merkeziniz Seçili Kartı Değiştirmek İçin Yetkili Değil")};
        QTest::newRow("duplicate: no") << "S1" << "ARMUT" << "hayir"
                                       << QStringList{s("onay:Belirtilen Stok Kodu (S1) ELMA stok kartına kaydedilmiş. Kayıda devam edilsin mi?")};
        QTest::newRow("duplicate typed with blanks: no")
            << " S1  " << "ARMUT" << "hayir"
            << QStringList{s("onay:Belirtilen Stok Kodu (S1) ELMA stok kartına kaydedilmiş. Kayıda devam edilsin mi?")};
        QTest::newRow("blanks only") << "   " << "ARMUT" << "" << QStringList{s("hata:Stok kodu olmadan işleme devam edemezsiniz")};
        QTest::newRow("confirmation: no") << "S5" << "ARMUT" << "hayir"
                                          << QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?")};
    }
    void refusals()
    {
        QFETCH(QString, kod);
        QFETCH(QString, isim);
        QFETCH(QString, durum);
        QFETCH(QStringList, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 elma = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        Tstoktanimfrm w(f.baglanti());
        if (durum == QLatin1String("yetkisiz")) {
            QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET SM=5 WHERE ID=%1").arg(elma)));
            QVERIFY(w.kartYukle(elma));
        }
        if (durum == QLatin1String("merkez"))
            f.merkezler(1, 0, {QStringLiteral("1|Merkez")}); // a new card proposes -1: the user cancels
        kodIsim(w, kod, isim);
        DialogSeam::instance().clear();
        if (durum == QLatin1String("hayir"))
            DialogSeam::instance().queueResult(scm::kOnayHayir);
        w.kaydetTikla();
        QCOMPARE(gorulen(), beklenen);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM stoktanim"), 1);
        QCOMPARE(f.deger(elma, QStringLiteral("STOKISIM")).toString(), QStringLiteral("ELMA"));
        QCOMPARE(w.sayfalar()->currentIndex(), 0);
    }

    // A further unit in use needs a multiplier or a divisor above 0: with both 0 it would move 0
    // base units, so the save names the unit, shows its field and stores nothing; typed as a
    // clerk types ("12", "0,5") the unit saves as shown.
    void unitWithoutFactorRefused_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("carpan");
        QTest::addColumn<QString>("bolen");
        QTest::addColumn<double>("saklanan"); // the multiplier stored; -1: refused
        QTest::newRow("unit 2, both 0") << 2 << "" << "" << -1.0;
        QTest::newRow("unit 4, both typed 0") << 4 << "0" << "0,000" << -1.0;
        QTest::newRow("unit 3, multiplier 12") << 3 << "12" << "" << 12.0;
        QTest::newRow("unit 2, divisor 0,5") << 2 << "" << "0,5" << 0.0;
    }
    void unitWithoutFactorRefused()
    {
        QFETCH(int, n);
        QFETCH(QString, carpan);
        QFETCH(QString, bolen);
        QFETCH(double, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kodIsim(w, QStringLiteral("S7"), s("ÇAY"));
        const QByteArray b = "BIRIM" + QByteArray::number(n);
        onay(w, b + "KULLANILIYOR")->setChecked(true);
        metin(w, b.constData())->setText(s("KOLİ"));
        for (const auto& [kolon, yazilan] : {std::pair{b + "CARPAN", carpan}, std::pair{b + "BOLEN", bolen}}) {
            QDoubleSpinBox* kutu = sayi(w, kolon.constData());
            kutu->setFocus();
            kutu->selectAll();
            QTest::keyClicks(kutu, yazilan);
            QTest::keyClick(kutu, Qt::Key_Tab);
        }
        w.degisti();
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        w.kaydetTikla();
        if (saklanan < 0) {
            QCOMPARE(gorulen(), QStringList{s("hata:%1.Temel Birim kullanılıyor: Birim Çarpanı ya da Birim Böleni sıfırdan büyük olmalı").arg(n)});
            QCOMPARE(f.sayi("SELECT COUNT(*) FROM stoktanim"), 0);
            QCOMPARE(QApplication::focusWidget(), sayi(w, (b + "CARPAN").constData()));
            QVERIFY(sayi(w, (b + "CARPAN").constData())->isVisible());
            return;
        }
        QCOMPARE(gorulen().last(), s("bilgi2:Stok Kartı Kaydedildi"));
        QCOMPARE(f.deger(w.kartId(), QLatin1String(b + "CARPAN")).toDouble(), saklanan);
        QCOMPARE(f.deger(w.kartId(), QLatin1String(b + "BOLEN")).toDouble(), bolen.isEmpty() ? 0.0 : 0.5);
        QCOMPARE(f.deger(w.kartId(), QLatin1String(b)).toString(), s("KOLI"));
    }

    // Delete: in use refused; free after the question, the notice, the extra barcodes gone and
    // the form a new card; outside the write centre the centre message.
    void deleteSequence()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 dolu = f.kart(QStringLiteral("S1"), QStringLiteral("DOLU"));
        const qint64 bos = f.kart(QStringLiteral("S2"), QStringLiteral("BOS"));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO stokhareket (STOKID) VALUES (%1)").arg(dolu)));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO barkod (STOKID, BARKOD1, BARKOD2) VALUES (%1, 'E1', '')").arg(bos)));
        Tstoktanimfrm w(f.baglanti());
        QVERIFY(w.kartYukle(dolu));
        w.silTikla();
        QCOMPARE(gorulen(), QStringList{s("hata:") + stock::StockCard::hareketVarMesaji()});
        QVERIFY(w.kartYukle(bos));
        f.c.login->writableCentres = {7};
        DialogSeam::instance().clear();
        w.silTikla();
        QCOMPARE(gorulen(), QStringList{s("hata:Sorumluluk Merkeziniz Seçili Cari Kartı Silmek İçin Yetkili Değil")});
        f.c.login->writableCentres = {0};
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        w.silTikla();
        QCOMPARE(gorulen(), (QStringList{s("onay:Stok kartı silinecek! Emin misiniz?"), s("bilgi2:Stok Kartı Silindi")}));
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stoktanim WHERE ID=%1").arg(bos)), 0);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(bos)), 0);
        QVERIFY(w.kart().yeni());
        QCOMPARE(w.windowTitle(), s("Yeni Stok Kartı"));
        QCOMPARE(metin(w, "STOKKOD")->text(), QString());
        QCOMPARE(w.kart().merkez(), -1);
    }

    // Texts against their columns: typing stops at the column's width (a ledger code of 30, a
    // special code of 100), and a stored text longer than its box (a PLU or integration code
    // of another program, within its column) opens whole and is saved back unchanged.
    void textWidths_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("beklenen");
        const QString muhasebe = QStringLiteral("153.01.001.0001.");
        QTest::newRow("ledger code typed past 30") << "MUHASEBEALIS" << QString() << muhasebe + s("çay-rize-filiz-ığüş")
                                                   << muhasebe + s("çay-rize-filiz");
        QTest::newRow("special code typed past 100") << "OZELKOD1" << QString() << QString(104, u'ş') << QString(100, u'ş');
        QTest::newRow("stored PLU of 18") << "PLUKOD" << QStringLiteral("869000123456789012") << QString()
                                          << QStringLiteral("869000123456789012");
        QTest::newRow("stored integration code of 40") << "ENTEGRASYONKOD" << s("ERP-ÇAY-") + QString(32, u'9') << QString()
                                                       << s("ERP-ÇAY-") + QString(32, u'9');
        // Unit names travel into the movement rows: typing stops at their narrower columns
        // (units 2-4 at 15, their Turkish letters replaced; package units at 10, upper-cased by
        // Turkish rules); one stored longer by older data opens whole and is kept.
        QTest::newRow("unit 2 typed past 15") << "BIRIM2" << QString() << s("koli 24'lü şişeli") << s("KOLI 24'LU SISE");
        QTest::newRow("unit 4 typed past 15") << "BIRIM4" << QString() << s("paket içi 12 adet") << s("PAKET ICI 12 AD");
        QTest::newRow("package unit 1 typed past 10") << "AMBALAJBIRIM1" << QString() << s("koli 24'lü şişe")
                                                      << s("KOLİ 24'LÜ");
        QTest::newRow("package unit 2 typed past 10") << "AMBALAJBIRIM2" << QString() << s("çuval 50 kg") << s("ÇUVAL 50 K");
        // Upper-cased by Turkish rules, but a letter the Turkish code page holds only in lower
        // case ("µ", "ƒ") stays as typed: its capital would reach the terminals as '?'.
        QTest::newRow("name with a micro sign") << "STOKISIM" << QString() << s("vida 5 µm, ıslak zemin")
                                                << s("VİDA 5 µM, ISLAK ZEMİN");
        QTest::newRow("unit with a micro sign") << "BIRIM" << QString() << s("µg") << s("µG");
        QTest::newRow("stored unit 3 of 20") << "BIRIM3" << s("KOLI (24 ADET) CAYLI") << QString()
                                             << s("KOLI (24 ADET) CAYLI");
        QTest::newRow("stored package unit of 20") << "AMBALAJBIRIM1" << s("KOLİ (24 ADET) ÇAYLI") << QString()
                                                   << s("KOLİ (24 ADET) ÇAYLI");
    }
    void textWidths()
    {
        QFETCH(QString, kolon);
        QFETCH(QString, kayitli);
        QFETCH(QString, yazilan);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        QVERIFY(f.db->exec(QStringLiteral("UPDATE stoktanim SET %1=? WHERE ID=?").arg(kolon), {kayitli, id}));
        Tstoktanimfrm w(f.baglanti());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.kartYukle(id));
        QWidget* alan = w.alan(kolon);
        auto* kutu = qobject_cast<QComboBox*>(alan) ? qobject_cast<QComboBox*>(alan)->lineEdit() : qobject_cast<QLineEdit*>(alan);
        QVERIFY(kutu);
        QCOMPARE(kutu->text(), kayitli);
        if (!yazilan.isEmpty()) {
            w.sayfalar()->setCurrentIndex(0);
            for (int i = 0; i < w.sayfalar()->count(); ++i)
                if (w.sayfalar()->widget(i)->isAncestorOf(kutu))
                    w.sayfalar()->setCurrentIndex(i);
            alan->setFocus();
            kutu->selectAll();
            QVERIFY(QApplication::focusWidget() == alan);
            pencere::harfleriYaz(yazilan);
        }
        w.degisti();
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(id, kolon).toString(), beklenen);
        QCOMPARE(kutu->text(), beklenen);
    }

    // A text stored longer than its column (SQLite keeps it so) opens whole and is not saved
    // cut: the save names the field and its limit, shows its page and focuses it.
    void textPastColumnRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        if (f.db->engine() == db::Engine::Postgres)
            QSKIP("PostgreSQL keeps no text longer than its column");
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        const QString uzun = QStringLiteral("153.01.001.0001.0002.0003.0004.0005"); // 35 characters
        QVERIFY(f.db->exec(QStringLiteral("UPDATE stoktanim SET MUHASEBEALIS=? WHERE ID=?"), {uzun, id}));
        Tstoktanimfrm w(f.baglanti());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.kartYukle(id));
        QCOMPARE(metin(w, "MUHASEBEALIS")->text(), uzun);
        metin(w, "STOKISIM")->setText(QStringLiteral("ARMUT"));
        w.degisti();
        DialogSeam::instance().clear();
        QVERIFY(!w.kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Muhasebe Alış en fazla 30 karakter olabilir; girilen metin 35 karakter. "
                                          "Lütfen kısaltın.")});
        QVERIFY(w.sayfalar()->currentWidget()->isAncestorOf(metin(w, "MUHASEBEALIS")));
        QCOMPARE(QApplication::focusWidget(), metin(w, "MUHASEBEALIS"));
        QCOMPARE(f.deger(id, QStringLiteral("STOKISIM")).toString(), QStringLiteral("ELMA"));
        QCOMPARE(f.deger(id, QStringLiteral("MUHASEBEALIS")).toString(), uzun);
    }

    // A card that a recipe takes in or gives out is in use: deleting it through the form is
    // refused, and the recipe still opens with both its lines (a card gone would drop its line
    // from the recipe, which would then produce or consume without it).
    void deleteRecipeLineRefused_data()
    {
        QTest::addColumn<bool>("cikan");
        QTest::newRow("material taken in") << false;
        QTest::newRow("product given out") << true;
    }
    void deleteRecipeLineRefused()
    {
        QFETCH(bool, cikan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 un = f.kart(QStringLiteral("UN-01"), s("BUĞDAY UNU"));
        const qint64 ekmek = f.kart(QStringLiteral("EK-01"), s("KÖY EKMEĞİ"));
        QVERIFY(f.exec(s("INSERT INTO recete (ID, KOD, ISIM, AKTIF, KILITLI) VALUES (1, 'R1', 'EKMEK REÇETESİ', 1, 0)")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO recetekalem (RECETEID, STOKID, GC, MIKTAR) VALUES (1, %1, 0, 0.5), "
                                      "(1, %2, 1, 1)").arg(un).arg(ekmek)));
        const qint64 silinecek = cikan ? ekmek : un;
        Tstoktanimfrm w(f.baglanti());
        QVERIFY(w.kartYukle(silinecek));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        w.silTikla();
        QCOMPARE(gorulen(), QStringList{s("hata:") + stock::StockCard::hareketVarMesaji()});
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stoktanim WHERE ID=%1").arg(silinecek)), 1);
        QVERIFY(!w.kart().yeni());
        stock::Recipe r;
        QVERIFY(r.yukle(f.baglanti(), 1));
        QCOMPARE(r.girenler.size(), 1);
        QCOMPARE(r.cikanlar.size(), 1);
        QCOMPARE((cikan ? r.cikanlar : r.girenler).first().stokId, silinecek);
    }

    // A sub-card linked to its main card through the form (F2 in "Ana Stok Kartı", the save):
    // deleting the main card is refused naming the sub-card, which keeps its link; once the
    // sub-card is linked to none, the main card goes.
    void deleteMainCardRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 ana = f.kart(QStringLiteral("CAY"), s("ÇAY"));
        const qint64 alt = f.kart(QStringLiteral("CAY-1"), s("ÇAY 1 KG"));
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=ID")));
        scm_ayar_adoconn(&f.baglanti()); // the stock picker reads through it
        const auto birak = qScopeGuard([] { scm_ayar_adoconn(nullptr); });
        Tstoktanimfrm w(f.baglanti());
        QVERIFY(w.kartYukle(alt));
        w.anaStokBagi()->setCurrentIndex(1);
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("CAY"), {}, QStringLiteral("sec"));
        QTest::keyClick(w.anaStokKodu(), Qt::Key_F2);
        QCOMPARE(w.anaStokKodu()->text(), QStringLiteral("CAY"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(alt, QStringLiteral("ANASTOKID")).toLongLong(), ana);
        QVERIFY(w.kartYukle(ana));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        w.silTikla();
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili stok kartı (CAY-1) ÇAY 1 KG stok kartının ana stok kartı. Kartı "
                                          "Silemezsiniz. Bu kart ile çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin")});
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stoktanim WHERE ID=%1").arg(ana)), 1);
        QVERIFY(!w.kart().yeni());
        QVERIFY(w.kartYukle(alt));
        QCOMPARE(w.anaStokKodu()->text(), QStringLiteral("CAY"));
        w.anaStokBagi()->setCurrentIndex(0);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(alt, QStringLiteral("ANASTOKID")).toLongLong(), alt);
        QVERIFY(w.kartYukle(ana));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        w.silTikla();
        QCOMPARE(gorulen(), (QStringList{s("onay:Stok kartı silinecek! Emin misiniz?"), s("bilgi2:Stok Kartı Silindi")}));
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stoktanim WHERE ID=%1").arg(ana)), 0);
    }

    // Unit 3 on without a name: "<3.Birim>" as item 2 of all four choosers; off: "<Kullanılmıyor>"
    // with the selection kept; the base unit names item 0 of the barcode choosers only.
    void unitChoosers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        for (QComboBox* c : w.birimSecicileri())
            c->setCurrentIndex(2);
        onay(w, "BIRIM3KULLANILIYOR")->setChecked(true);
        metin(w, "BIRIM")->setText(QStringLiteral("ADET"));
        for (QComboBox* c : w.birimSecicileri()) {
            QCOMPARE(c->itemText(2), QStringLiteral("<3.Birim>"));
            QCOMPARE(c->currentIndex(), 2);
        }
        QCOMPARE(w.birimSecicileri()[0]->itemText(0), QStringLiteral("ADET"));
        QCOMPARE(w.birimSecicileri()[2]->itemText(0), QStringLiteral("<Temel Birim>"));
        metin(w, "BIRIM3")->setText(s("KOLİ"));
        QCOMPARE(w.birimSecicileri()[1]->itemText(2), QStringLiteral("KOLI"));
        onay(w, "BIRIM3KULLANILIYOR")->setChecked(false);
        for (QComboBox* c : w.birimSecicileri()) {
            QCOMPARE(c->itemText(2), s("<Kullanılmıyor>"));
            QCOMPARE(c->currentIndex(), 2);
        }
        metin(w, "AMBALAJBIRIM2")->setText(QStringLiteral("KASA"));
        QCOMPARE(secim(w, "BARKOD1AMBALAJBIRIM")->itemText(1), QStringLiteral("KASA"));
        QCOMPARE(secim(w, "BARKOD2AMBALAJBIRIM")->itemText(0), s("<Kullanılmıyor>"));
    }

    // An emptied "Barkod Numarası" hides its panel; the values behind it are still written.
    void hiddenBarcodePanelStillSaved()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kodIsim(w, QStringLiteral("S1"), QStringLiteral("ELMA"));
        QWidget* panel = w.alan(QStringLiteral("BARKOD1BIRIMID"))->parentWidget();
        metin(w, "BARKOD1")->setText(QStringLiteral("869"));
        QVERIFY(panel->isVisible());
        sayi(w, "BARKOD1MIKTAR")->setValue(6);
        secim(w, "BARKOD1TERAZIVAR")->setCurrentIndex(1);
        QVERIFY(!sayi(w, "BARKOD1MIKTAR")->isVisible() && sayi(w, "BARKOD1TERAZICARPAN")->isVisible());
        metin(w, "BARKOD1")->clear();
        QVERIFY(!panel->isVisible());
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("BARKOD1MIKTAR")).toDouble(), 6.0);
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("BARKOD1TERAZIVAR")).toInt(), 1);
        w.hide();
    }

    // The modal card answers the saved ID (closing at once, without the notice), 0 on "Kapat [F4]".
    void modal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        {
            Tstoktanimfrm w(f.baglanti());
            pencere::modaldaYap([&w](QWidget*) {
                kodIsim(w, QStringLiteral("M1"), QStringLiteral("MODAL"));
                DialogSeam::instance().queueResult(scm::kOnayEvet);
                QTest::keyClick(w.alan(QStringLiteral("STOKKOD")), Qt::Key_F5);
            });
            const int id = w.yeniKartModalAc();
            QVERIFY(id > 0);
            QCOMPARE(f.deger(id, QStringLiteral("STOKKOD")).toString(), QStringLiteral("M1"));
            QVERIFY(!gorulen().contains(s("bilgi2:Stok Kartı Kaydedildi")));
        }
        {
            Tstoktanimfrm w(f.baglanti());
            pencere::modaldaYap([](QWidget*) { pencere::tus(Qt::Key_F4); });
            QCOMPARE(w.yeniKartModalAc(), 0);
        }
    }

    // F8 clears the card but keeps the chosen "Ürün Tipi", from a new card and from a loaded
    // one alike; the next card saved through the window stores that type.
    void newCardKeepsProductType_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("new card") << false;
        QTest::newRow("loaded card") << true;
    }
    void newCardKeepsProductType()
    {
        QFETCH(bool, loaded);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 elma = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET URUNTIPID=3 WHERE ID=%1").arg(elma)));
        Tstoktanimfrm w(f.baglanti());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (loaded)
            QVERIFY(w.kartYukle(elma));
        else
            secim(w, "URUNTIPID")->setCurrentIndex(2);
        const int tip = loaded ? 3 : 2;
        QCOMPARE(secim(w, "URUNTIPID")->currentIndex(), tip);
        w.setDegisiklikVar(false);
        QTest::keyClick(metin(w, "STOKKOD"), Qt::Key_F8);
        QVERIFY(w.kart().yeni());
        QCOMPARE(metin(w, "STOKKOD")->text(), QString());
        QCOMPARE(secim(w, "URUNTIPID")->currentIndex(), tip);
        kodIsim(w, QStringLiteral("S2"), s("ŞEKER"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("URUNTIPID")).toInt(), tip);
        w.close();
    }

    // The previous arrow on a new card loads the last card; F9 gives the code after the
    // greatest one with the typed prefix, or the notice when there is none to follow.
    void steppingCodeAndTemplate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        f.kart(QStringLiteral("ST008"), QStringLiteral("BIR"));
        const qint64 son = f.kart(QStringLiteral("ST009"), QStringLiteral("IKI"));
        Tstoktanimfrm w(f.baglanti());
        QVERIFY(w.adim(false));
        QCOMPARE(w.kartId(), son);
        QCOMPARE(metin(w, "STOKISIM")->text(), QStringLiteral("IKI"));
        w.yeniKart();
        metin(w, "STOKKOD")->setText(QStringLiteral("ST"));
        w.kartKoduYeni();
        QCOMPARE(metin(w, "STOKKOD")->text(), QStringLiteral("ST010"));
        // Without a prefix the newest active card's code follows; with none active, the notice.
        QVERIFY(f.exec("UPDATE stoktanim SET AKTIF=0"));
        metin(w, "STOKKOD")->clear();
        DialogSeam::instance().clear();
        w.kartKoduYeni();
        QCOMPARE(metin(w, "STOKKOD")->text(), QString());
        QCOMPARE(gorulen(), QStringList{s("hata2:Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor")});
    }

    // Loaded from another card, the form stays new: the save inserts a card under the
    // template's centre and leaves the template as it was; the template's linked product (a
    // box of 12 adds one carton) comes along whole, its linked card too.
    void loadFromAnotherCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 sablon = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"), QStringLiteral("869"));
        const qint64 koli = f.kart(QStringLiteral("K1"), s("KARTON KOLİ"));
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET SM=4, FIYAT1=12.5, BIRIM2='KOLI', BIRIM2KULLANILIYOR=1, BIRIM2CARPAN=12, "
                                      "BAGLIURUNVAR=1, BAGLIURUNTEMELMIKTAR=12, BAGLIURUNBAGLIMIKTAR=1, BAGLIURUNID=%2 "
                                      "WHERE ID=%1").arg(sablon).arg(koli)));
        f.merkezler(1, 0, {QStringLiteral("4|Depo")}); // the centre question answers the offered one
        Tstoktanimfrm w(f.baglanti());
        w.sablondanYukle(sablon);
        QVERIFY(w.kart().yeni());
        QCOMPARE(w.windowTitle(), s("Yeni Stok Kartı"));
        QCOMPARE(sayi(w, "FIYAT1")->value(), 12.5);
        QCOMPARE(w.birimSecicileri()[0]->itemText(1), QStringLiteral("KOLI"));
        metin(w, "STOKKOD")->setText(QStringLiteral("S2"));
        DialogSeam::instance().queueResult(scm::kOnayEvet); // the barcode question
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QVERIFY(w.kartId() != sablon);
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("SM")).toInt(), 4);
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("FIYAT1")).toDouble(), 12.5);
        QCOMPARE(f.deger(sablon, QStringLiteral("STOKKOD")).toString(), QStringLiteral("S1"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM stoktanim"), 3);
        const qint64 yeni = w.kartId();
        const auto bagli = [&](qint64 id) {
            return QStringList{f.deger(id, QStringLiteral("BAGLIURUNVAR")).toString(),
                               f.deger(id, QStringLiteral("BAGLIURUNTEMELMIKTAR")).toString(),
                               f.deger(id, QStringLiteral("BAGLIURUNBAGLIMIKTAR")).toString(),
                               f.deger(id, QStringLiteral("BAGLIURUNID")).toString()};
        };
        QCOMPARE(f.deger(yeni, QStringLiteral("BAGLIURUNID")).toLongLong(), koli);
        QCOMPARE(bagli(yeni), bagli(sablon));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(yeni, QStringLiteral("BAGLIURUNID")).toLongLong(), koli);
    }

    // "Bağlı Ürün" through the opener table: confirmed values are written by the next save;
    // the other "Ayrıntılar" entries reach their openers; the no-action entries are present.
    void detailsMenu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        const qint64 bagli = f.kart(QStringLiteral("S2"), QStringLiteral("ARMUT"));
        openertest::Recorder r;
        core::OpenerTable& t = f.c.table();
        t.stokdetay.detayAc = r.entry(QStringLiteral("stokdetay.detayAc"));
        t.cariozelfiyatlandirma.stokIcinAc = r.entry(QStringLiteral("cariozelfiyatlandirma.stokIcinAc"));
        bool onayla = true;
        t.stoktanimbagliurun.bagliUrunDuzenle = [&](qint64 stokId, core::BagliUrunDegerleri& d) {
            r.calls << QStringLiteral("bagliUrunDuzenle %1 %2").arg(stokId).arg(d.bagliUrunId);
            d.kullan = true;
            d.bagliUrunId = bagli;
            d.bagliMiktar = 2;
            d.iskontoNDegistir[1] = true;
            d.iskontoN[1] = 5;
            return onayla;
        };
        Tstoktanimfrm w(f.baglanti());
        QVERIFY(w.kartYukle(id));
        for (const char* ad : {"Diğer Birim Tanımları", "Yazarkasa Tanımları", "Stok Ek Ayarları"})
            QVERIFY2(eylem(w, s(ad)) && eylem(w, s(ad))->isVisible(), ad);
        for (const char* ad : {"Carilere Göre Hareket Dağılımları", "Depo Bakiye Dağılımları"})
            QVERIFY2(eylem(w, s(ad)) && !eylem(w, s(ad))->isVisible(), ad);
        eylem(w, s("Carilere Özel Fiyatlandırma"))->trigger();
        eylem(w, s("Stok Hareket Detayı"))->trigger();
        onayla = false;
        eylem(w, s("Bağlı Ürün"))->trigger(); // not confirmed: nothing taken
        QCOMPARE(w.kart().deger(QStringLiteral("BAGLIURUNID")).toLongLong(), 0);
        onayla = true;
        eylem(w, s("Bağlı Ürün"))->trigger();
        QCOMPARE(r.calls, (QStringList{QStringLiteral("cariozelfiyatlandirma.stokIcinAc %1").arg(id),
                                       QStringLiteral("stokdetay.detayAc %1").arg(id),
                                       QStringLiteral("bagliUrunDuzenle %1 0").arg(id),
                                       QStringLiteral("bagliUrunDuzenle %1 0").arg(id)}));
        QCOMPARE(f.deger(id, QStringLiteral("BAGLIURUNVAR")).toInt(), 0); // written by the save only
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(id, QStringLiteral("BAGLIURUNVAR")).toInt(), 1);
        QCOMPARE(f.deger(id, QStringLiteral("BAGLIURUNID")).toLongLong(), bagli);
        QCOMPARE(f.deger(id, QStringLiteral("BAGLIURUNISKONTO2DEGISTIR")).toInt(), 1);
        QCOMPARE(f.deger(id, QStringLiteral("BAGLIURUNISKONTO2")).toDouble(), 5.0);
    }

    // Enter and Esc along the runs; the end of a run stays.
    void runs()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        auto* w = new Tstoktanimfrm(f.baglanti());
        w->yeniKartAc();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("STOKKOD")));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("STOKISIM")));
        pencere::tus(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("STOKKOD")));
        w->alan(QStringLiteral("BARKOD1"))->setFocus();
        pencere::tus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("BARKOD2")));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("BARKOD2")));
        // A price reached by Enter is typed over, not joined ("0,000" and "12,5" made "12,50,000").
        w->alan(QStringLiteral("FIYATALIS"))->setFocus();
        pencere::tus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("FIYAT1")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12,5"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(sayi(*w, "FIYAT1")->value(), 12.5);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("FIYAT2")));
        pencere::tus(Qt::Key_Escape);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.234,5"));
        pencere::tus(Qt::Key_Return);
        QCOMPARE(sayi(*w, "FIYAT1")->value(), 1234.5);
        QVERIFY(!gorulen().contains(s("hata:Geçersiz sayı")));
        // The withholding rate lives on another page: Enter passes over it to the ledger codes.
        w->alan(QStringLiteral("FIYATPERAKENDE"))->setFocus();
        pencere::tus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("MUHASEBEALIS")));
        pencere::tus(Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w->alan(QStringLiteral("FIYATPERAKENDE")));
        w->setDegisiklikVar(false);
        w->close();
    }

    // A price typed as a clerk types it: decimal comma, dot grouping or a number pad's point;
    // a text that is not a number is refused with its reason and the old price stays.
    void pricesTypedAsAClerk_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("decimal comma") << "12,5" << 12.5 << false;
        QTest::newRow("two decimals") << "12,50" << 12.5 << false;
        QTest::newRow("number pad point") << "12.5" << 12.5 << false;
        QTest::newRow("grouped") << "1.234,5" << 1234.5 << false;
        QTest::newRow("letters") << "ab12c" << 7.25 << true;
        QTest::newRow("trailing letter") << "12,5x" << 7.25 << true;
    }

    void pricesTypedAsAClerk()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(bool, refused);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("S1"), s("ÇAY"));
        QDoubleSpinBox* fiyat = sayi(w, "FIYAT1");
        fiyat->setValue(7.25);
        QCOMPARE(fiyat->text(), QStringLiteral("7,250")); // the column shows three decimals
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fiyat->setFocus();
        fiyat->selectAll();
        QTest::keyClicks(fiyat, typed);
        QTest::keyClick(fiyat, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(gorulen().contains(s("hata:Geçersiz sayı")), refused);
        QCOMPARE(fiyat->value(), stored);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("FIYAT1")).toDouble(), stored);
        w.close();
    }

    // A price stored with four decimals (the bulk price change writes them) is shown to the
    // three of its box; a save of the card without touching it keeps all four, while a price
    // the clerk types over is stored as typed. Opened again the card shows it the same way.
    void fourDecimalPriceKeptBySave_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("price 1 untouched") << "FIYAT1" << "" << "1,235" << 1.2346;
        QTest::newRow("purchase untouched") << "FIYATALIS" << "" << "0,013" << 0.0126;
        QTest::newRow("retail grouped untouched") << "FIYATPERAKENDE" << "" << "12.345.678,902" << 12345678.9016;
        QTest::newRow("price 3 typed over") << "FIYAT3" << "2,5" << "2,500" << 2.5;
        QTest::newRow("price 5 typed with two decimals") << "FIYAT5" << "1,24" << "1,240" << 1.24;
    }
    void fourDecimalPriceKeptBySave()
    {
        QFETCH(QString, kolon);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), s("ÇAY"));
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=1.2346, FIYATALIS=0.0126, "
                                      "FIYATPERAKENDE=12345678.9016, FIYAT3=1.2346, FIYAT5=1.2346 WHERE ID=%1").arg(id)));
        Tstoktanimfrm w(f.baglanti());
        w.kartAc(id);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QDoubleSpinBox* kutu = sayi(w, kolon.toLatin1().constData());
        if (!typed.isEmpty()) {
            w.sayfalar()->setCurrentIndex(0);
            kutu->setFocus();
            kutu->selectAll();
            QTest::keyClicks(kutu, typed);
            QTest::keyClick(kutu, Qt::Key_Tab);
        }
        metin(w, "STOKISIM")->setText(s("ÇAY 500 GR"));
        w.degisti();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(id, QStringLiteral("STOKISIM")).toString(), s("ÇAY 500 GR"));
        QCOMPARE(f.deger(id, kolon).toDouble(), stored);
        QCOMPARE(f.deger(id, QStringLiteral("FIYAT1")).toDouble(), 1.2346); // an untouched neighbour
        Tstoktanimfrm geri(f.baglanti());
        geri.kartAc(id);
        QCOMPARE(sayi(geri, kolon.toLatin1().constData())->text(), shown);
        w.close();
        geri.close();
    }

    // The VAT rate and the stock levels typed into their whole-number columns: a fraction is
    // refused with its reason (never rounded), thousands are read the Turkish way; the unit
    // divisors typed with more than the three decimals of theirs: the box shows the number it
    // keeps once left, the row stores it and the card opened again shows it, on both engines.
    void wholeNumberColumns_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        // A fraction in a whole-number column is refused with its reason, the box back to 0.
        QTest::newRow("VAT 18,5 refused") << "KDVYUZDE" << "18,5" << 0.0 << "0";
        QTest::newRow("critical stock 12,6 refused") << "KRITIKSTOK" << "12,6" << 0.0 << "0";
        QTest::newRow("maximum stock 1.234,5 refused") << "MAXSTOK" << "1.234,5" << 0.0 << "0";
        QTest::newRow("maximum stock 1.234 is a thousand and more") << "MAXSTOK" << "1.234" << 1234.0 << "1.234";
        QTest::newRow("critical stock 12.345.678") << "KRITIKSTOK" << "12.345.678" << 12345678.0 << "12.345.678";
        QTest::newRow("VAT 20 fits") << "KDVYUZDE" << "20" << 20.0 << "20";
        QTest::newRow("unit 2 divisor 0,123456789") << "BIRIM2BOLEN" << "0,123456789" << 0.123 << "0,123";
        QTest::newRow("unit 3 divisor 1.234,5678") << "BIRIM3BOLEN" << "1.234,5678" << 1234.568 << "1.234,568";
        QTest::newRow("unit 4 divisor 12,5") << "BIRIM4BOLEN" << "12,5" << 12.5 << "12,500";
        // The retail VAT rate ("Evet") keeps a whole number too: 8,5 went in as 8,5 on SQLite
        // and came back as 9 from PostgreSQL.
        QTest::newRow("retail VAT 8,5 refused") << "PERKDVYUZDE" << "8,5" << 0.0 << "0";
        QTest::newRow("retail VAT 8 fits") << "PERKDVYUZDE" << "8" << 8.0 << "8";
        // The listing order keeps the whole part of a typed fraction and shows no decimals.
        QTest::newRow("listing order 3,7 cut to 3") << "STOKSIRA" << "3,7" << 3.0 << "3";
        QTest::newRow("listing order 12") << "STOKSIRA" << "12" << 12.0 << "12";
        QTest::newRow("listing order 1.234") << "STOKSIRA" << "1.234" << 1234.0 << "1.234";
    }
    void wholeNumberColumns()
    {
        QFETCH(QString, kolon);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("S1"), s("ÇAY"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The retail rate has its own box beside "Perakende KDV Kullanımı", shown on its page.
        const auto kutusu = [&kolon](Tstoktanimfrm& p) {
            if (kolon != QLatin1String("PERKDVYUZDE"))
                return sayi(p, kolon.toLatin1().constData());
            p.findChild<QComboBox*>(QStringLiteral("perakendekdv"))->setCurrentIndex(1);
            return p.findChild<QDoubleSpinBox*>(QStringLiteral("perakendekdvorani"));
        };
        QDoubleSpinBox* kutu = kutusu(w);
        QVERIFY(kutu);
        auto* sayfalar = w.findChild<QTabWidget*>();
        for (int i = 0; i < sayfalar->count(); ++i)
            if (sayfalar->widget(i)->isAncestorOf(kutu))
                sayfalar->setCurrentIndex(i);
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClicks(kutu, typed);
        DialogSeam::instance().clear();
        QTest::keyClick(kutu, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(kutu->text(), shown);
        const bool kesirli = typed.contains(u',') && !kolon.contains(QLatin1String("BOLEN"))
                             && kolon != QLatin1String("STOKSIRA");
        QCOMPARE(gorulen(), kesirli ? QStringList{s("hata:Bu alana tam sayı girilmelidir")} : QStringList{});
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(w.kartId(), kolon).toDouble(), stored);
        Tstoktanimfrm geri(f.baglanti());
        geri.kartAc(w.kartId());
        QCOMPARE(kutusu(geri)->text(), shown);
        w.close();
        geri.close();
    }

    // The three discounts take a rate of 0 to 100 as the price windows do: one outside is refused
    // with their reason when the box is left or F5 is pressed in it, and the rate before stays;
    // a rate in bounds, typed the Turkish way, is stored as typed.
    void discountRates_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("f5");
        QTest::addColumn<double>("stored");
        QTest::newRow("discount 1 12,5") << "ISKONTO1" << "12,5" << false << 12.5;
        QTest::newRow("discount 2 100") << "ISKONTO2" << "100" << false << 100.0;
        QTest::newRow("discount 3 0") << "ISKONTO3" << "0" << false << 0.0;
        QTest::newRow("discount 1 150 refused") << "ISKONTO1" << "150" << false << 7.5;
        QTest::newRow("discount 2 100,01 refused") << "ISKONTO2" << "100,01" << false << 7.5;
        QTest::newRow("discount 3 1.234,50 refused") << "ISKONTO3" << "1.234,50" << false << 7.5;
        QTest::newRow("discount 1 -5 refused") << "ISKONTO1" << "-5" << false << 7.5;
        QTest::newRow("discount 3 250 by F5 refused") << "ISKONTO3" << "250" << true << 7.5;
    }
    void discountRates()
    {
        QFETCH(QString, kolon);
        QFETCH(QString, typed);
        QFETCH(bool, f5);
        QFETCH(double, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("S1"), s("ÇAY"));
        QDoubleSpinBox* kutu = sayi(w, kolon.toLatin1().constData());
        QVERIFY(kutu);
        kutu->setValue(7.5);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClicks(kutu, typed);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(kutu, f5 ? Qt::Key_F5 : Qt::Key_Tab);
        QCoreApplication::processEvents();
        const bool refused = stored == 7.5;
        QCOMPARE(gorulen().contains(s("hata:İskonto oranı 0 ile 100 arasında olmalıdır")), refused);
        if (refused)
            QCOMPARE(kutu->value(), 7.5);
        if (!f5)
            QVERIFY(w.kaydet());
        QCOMPARE(f.deger(w.kartId(), kolon).toDouble(), stored);
        w.close();
    }

    // A rate outside 0 to 100 already stored stays as it is when the card is opened, walked
    // through and saved: only a rate the clerk types is refused.
    void storedDiscountOutsideBoundsKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("S1"), s("ÇAY"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QVERIFY(tdb->connection().exec(QStringLiteral("UPDATE stoktanim SET ISKONTO1=150 WHERE ID=?"), {w.kartId()}));
        Tstoktanimfrm geri(f.baglanti());
        geri.kartAc(w.kartId());
        geri.show();
        QVERIFY(QTest::qWaitForWindowExposed(&geri));
        QDoubleSpinBox* kutu = sayi(geri, "ISKONTO1");
        kutu->setFocus();
        DialogSeam::instance().clear();
        QTest::keyClick(kutu, Qt::Key_Tab);
        QCoreApplication::processEvents();
        metin(geri, "STOKISIM")->setText(s("ÇAY 1 KG"));
        geri.degisti();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(geri.kaydet());
        QVERIFY2(!gorulen().join(u'|').contains(QLatin1String("hata:")), qPrintable(gorulen().join(u'|')));
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("ISKONTO1")).toDouble(), 150.0);
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("STOKISIM")).toString(), s("ÇAY 1 KG"));
        w.close();
        geri.close();
    }

    // A card stepped to while a number box holds the focus: an entry the box then refuses brings
    // back that card's value, not the one of the card before, and the save stores it unchanged.
    void steppedCardsValueStandsForARefusedEntry_data()
    {
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<double>("onceki"); // the card the clerk was on
        QTest::addColumn<double>("sonraki"); // the card stepped to
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("neden");
        QTest::newRow("price, not a number") << "FIYAT1" << 12.5 << 1234.5 << "12a" << "Geçersiz sayı";
        QTest::newRow("big price, two commas") << "FIYAT2" << 0.0 << 12345678.9 << "1,2,3" << "Geçersiz sayı";
        QTest::newRow("discount stored outside bounds, 250 typed")
            << "ISKONTO1" << 7.5 << 150.0 << "250" << "İskonto oranı 0 ile 100 arasında olmalıdır";
        QTest::newRow("critical stock, fraction") << "KRITIKSTOK" << 5.0 << 1234.0 << "12,6" << "Bu alana tam sayı girilmelidir";
    }
    void steppedCardsValueStandsForARefusedEntry()
    {
        QFETCH(QString, kolon);
        QFETCH(double, onceki);
        QFETCH(double, sonraki);
        QFETCH(QString, typed);
        QFETCH(QString, neden);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 a = f.kart(QStringLiteral("S1"), s("ÇAY"));
        const qint64 b = f.kart(QStringLiteral("S2"), s("ŞEKER"));
        const QString yaz = QStringLiteral("UPDATE stoktanim SET %1=? WHERE ID=?").arg(kolon);
        QVERIFY(tdb->connection().exec(yaz, {onceki, a}));
        QVERIFY(tdb->connection().exec(yaz, {sonraki, b}));
        Tstoktanimfrm w(f.baglanti());
        w.kartAc(a);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QDoubleSpinBox* kutu = sayi(w, kolon.toLatin1().constData());
        kutu->setFocus();
        QVERIFY(w.adim(true));
        QCOMPARE(w.kartId(), b);
        QVERIFY(kutu->hasFocus());
        QCOMPARE(kutu->value(), sonraki);
        kutu->selectAll();
        QTest::keyClicks(kutu, typed);
        DialogSeam::instance().clear();
        QTest::keyClick(kutu, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(gorulen(), QStringList{s("hata:") + neden});
        QCOMPARE(kutu->value(), sonraki);
        metin(w, "STOKISIM")->setText(s("ŞEKER 1 KG"));
        w.degisti();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(f.deger(b, QStringLiteral("STOKISIM")).toString(), s("ŞEKER 1 KG"));
        QCOMPARE(f.deger(b, kolon).toDouble(), sonraki);
        QCOMPARE(f.deger(a, kolon).toDouble(), onceki);
        w.close();
    }

    // F5 (or the save button, which takes no focus) pressed while the box still holds a refused
    // entry: the card is not written with the value the box had before, the reason is shown, and
    // the stored row keeps its value; the corrected entry then saves.
    void saveWithRefusedEntryInFocus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("button");
        QTest::newRow("fraction, F5") << "12,6" << false;
        QTest::newRow("not a number, button") << "12a" << true;
    }
    void saveWithRefusedEntryInFocus()
    {
        QFETCH(QString, typed);
        QFETCH(bool, button);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("S1"), s("ÇAY"));
        sayi(w, "KRITIKSTOK")->setValue(5);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QDoubleSpinBox* kutu = sayi(w, "KRITIKSTOK");
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClicks(kutu, typed);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        if (button)
            w.kaydetDugmesi()->click();
        else
            QTest::keyClick(kutu, Qt::Key_F5);
        QTRY_VERIFY(!gorulen().isEmpty());
        const QString neden = typed.contains(u',') ? s("hata:Bu alana tam sayı girilmelidir") : s("hata:Geçersiz sayı");
        QCOMPARE(gorulen(), QStringList{neden});
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("KRITIKSTOK")).toDouble(), 5.0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log WHERE TIP=102"), 0);
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClicks(kutu, QStringLiteral("12"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QTest::keyClick(kutu, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi2:Stok Kartı Tanımı Güncellendi"));
        QCOMPARE(f.deger(w.kartId(), QStringLiteral("KRITIKSTOK")).toDouble(), 12.0);
        w.close();
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        Tstoktanimfrm w(f.baglanti());
        kodIsim(w, QStringLiteral("ST001"), s("ÇAY 500 GR"));
        metin(w, "BIRIM")->setText(QStringLiteral("ADET"));
        metin(w, "BARKOD1")->setText(QStringLiteral("8690000000012"));
        sayi(w, "FIYAT1")->setValue(42.5);
        sayi(w, "KDVYUZDE")->setValue(20);
        w.show(); // kept up: every show opens the first page
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(pencere::ekranGoruntusu(w, "stoktanimfrm"));
        w.sayfalar()->setCurrentIndex(1);
        onay(w, "BIRIM2KULLANILIYOR")->setChecked(true);
        metin(w, "BIRIM2")->setText(QStringLiteral("KOLI"));
        w.nitelikSecimi(QStringLiteral("BIRIMGRAMAJ"))->setChecked(true);
        QVERIFY(pencere::ekranGoruntusu(w, "stoktanimfrm_ekbirim"));
        w.sayfalar()->setCurrentIndex(2);
        QVERIFY(pencere::ekranGoruntusu(w, "stoktanimfrm_diger"));
    }
};

QTEST_MAIN(TestStoktanimfrm)
#include "test_stoktanimfrm.moc"
