// The campaign card window offscreen on the run's engine, answered through the dialog seam and
// the picker stand-in: save, update and delete with their messages and rights, the failed save
// without a notice, the changed-card questions, stepping, the kind pages' pickers, lists and
// "Ek" cells, and a screenshot of each kind page 0-3 and of "Cari Hesaplar".
#include "fiyat_ornekleri.h"
#include "field_binding.h"
#include "pencere_testi.h"
#include "uretim_test_ortami.h"

#include "pricing/kampanyatanimfrm.h"
#include "pricing/register_openers.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace fiyattest;
using pricing::Tkampanyatanimfrm;
using ui::DialogSeam;

namespace {

// The firm of FIYAT_FIRMASI with the campaign-card rights `haklar` ("111111": every one).
#define KAMPANYA_FIRMASI(haklar)                                                                  \
    FIYAT_FIRMASI(f, c);                                                                          \
    f.c.set(QStringLiteral("KAMPANYATANIM"), QStringLiteral(haklar))

// A new card in the window `w` over stock cards `a` and `b`, the picker stand-in `secici` ready.
#define YENI_KART(c)                                                                              \
    const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");                                    \
    uretimtest::SeciciKur secici;                                                                 \
    Tkampanyatanimfrm w(c);                                                                       \
    w.yeniKartAc()

void evet() { DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay")); }
void hayir() { DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }

QStringList mesajlar()
{
    QStringList out;
    for (const QString& m : openertest::shownDialogs())
        if (m.startsWith(QLatin1String("onay:")) || m.startsWith(QLatin1String("hata")) || m.startsWith(QLatin1String("bilgi2:")))
            out << m;
    return out;
}

QString hucre(Tkampanyatanimfrm& w, int n, int satir, int sutun)
{
    return w.model[n]->data(w.model[n]->index(satir, sutun)).toString();
}

void yaz(Tkampanyatanimfrm& w, int n, int satir, int sutun, const QString& metin)
{
    QVERIFY(w.model[n]->setData(w.model[n]->index(satir, sutun), metin));
}

// The stored lines meeting `kosul` as "STOKID:MIKTAR" in ID order.
QStringList kalemMetinleri(db::Connection& c, const char* kosul)
{
    QStringList out;
    const db::Dataset d =
        c.query(QStringLiteral("SELECT STOKID,MIKTAR FROM kampanyatanimkalem WHERE %1 ORDER BY ID").arg(QLatin1String(kosul)));
    for (const db::Dataset::Row& r : d.allRows())
        out << QStringLiteral("%1:%2").arg(r[0].toLongLong()).arg(sayiMetni(r[1]));
    return out;
}

} // namespace

class TestKampanyatanimfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The opener's window: a new card's checks, save and update with their notices, caption.
    void saveAndUpdate()
    {
        KAMPANYA_FIRMASI("111111");
        pricing::registerOpeners(f.c.table());
        auto* w = qobject_cast<Tkampanyatanimfrm*>(f.c.table().kampanyatanim.yeniKartAc());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), s("Yeni Kampanya Kartı"));
        QVERIFY(w->silDugmesi()->isHidden());
        QCOMPARE(w->e4->count(), 6);
        for (int t = 0; t < 9; ++t)
            QCOMPARE(w->pagecontrol1->isTabVisible(t), t == 0 || t >= 6);
        QVERIFY(!w->kaydet());
        QCOMPARE(mesajlar(), QStringList{s("hata:Kampanya Kart Kodu Belirtmelisiniz")});
        QTest::keyClicks(w->e1, QStringLiteral("K1"));
        DialogSeam::instance().clear();
        QVERIFY(!w->kaydet());
        QCOMPARE(mesajlar(), QStringList{s("hata:Kampanya Kart İsmi Belirtmelisiniz")});
        QTest::keyClicks(w->e2, s("YAZ KAMPANYASI"));
        QVERIFY(w->degisiklikVar());
        DialogSeam::instance().clear();
        QVERIFY(w->kaydet());
        QCOMPARE(mesajlar(), QStringList{s("bilgi2:Kampanya Kartı Kaydedildi")});
        QCOMPARE(w->windowTitle(), s("Kampanya Kartı [YAZ KAMPANYASI]"));
        QVERIFY(!w->silDugmesi()->isHidden());
        QVERIFY(!w->degisiklikVar());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim WHERE KAMPANYATIP=0 AND AKTIF=1")), 1);

        w->e4->setCurrentIndex(1);
        for (int t = 0; t < 6; ++t)
            QCOMPARE(w->pagecontrol1->isTabVisible(t), t == 1);
        DialogSeam::instance().clear();
        QTest::keyClick(w->e1, Qt::Key_F5);
        QCOMPARE(mesajlar(), QStringList{s("bilgi2:Kampanya Kartı Güncellendi")});
        QCOMPARE(sayi(c, QStringLiteral("SELECT KAMPANYATIP FROM kampanyatanim")), 1);
        QCOMPARE(pencere::gorulen(QStringLiteral("bilgi2")).size(), 1);
        delete w;
    }

    // Delete: the question, the notice and the cleared window; without the right nothing goes.
    void deleteCard()
    {
        KAMPANYA_FIRMASI("111000");
        const qint64 a = stokKarti(c, "A");
        pricing::CampaignCard k(c);
        k.baslik.kod = QStringLiteral("K");
        k.baslik.isim = QStringLiteral("SİLİNECEK");
        k.baslik.tip = 1;
        k.tablo(3).append({a, "A", "A", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        Tkampanyatanimfrm w(c);
        QVERIFY(w.kartYukle(k.id()));
        QCOMPARE(w.e4->currentIndex(), 1);
        QCOMPARE(hucre(w, 3, 0, 0), QStringLiteral("A"));
        QVERIFY(!w.sil());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 1);
        f.c.set(QStringLiteral("KAMPANYATANIM"), QStringLiteral("111100"));
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w.sil());
        QCOMPARE(mesajlar(), (QStringList{s("onay:Kampanya kartı silinecek. Emin misiniz?"), s("bilgi2:Kampanya Kartı Silindi")}));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 0);
        QCOMPARE(w.windowTitle(), s("Yeni Kampanya Kartı"));
        QCOMPARE(w.model[3]->rowCount(), 0);
        QCOMPARE(w.e4->currentIndex(), 0);
    }

    // The conversion rules of a kind 4 card are not stored: the page says so, and a save with
    // rules tells the clerk they were not kept besides its notice; without rules it says nothing more.
    void conversionRulesNotKeptTold()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        w.e1->setText(QStringLiteral("K4"));
        w.e2->setText(s("DÖNÜŞÜM"));
        w.e4->setCurrentIndex(4);
        w.icSayfalar->setCurrentIndex(2);
        auto* not_ = w.findChild<QLabel*>(QStringLiteral("donusumNotu"));
        QVERIFY(not_);
        QCOMPARE(not_->text(), s("Ürün dönüşüm kuralları kampanya kartıyla birlikte kaydedilmez; yalnızca bu pencere açıkken tutulur."));
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_donusum"));
        const QString uyari = s("Ürün dönüşüm kuralları kaydedilmedi: kampanya kartı bu kuralları saklamaz.");
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QVERIFY(!openertest::shownDialogs().join(u'|').contains(uyari));
        secici.siradaki({a, b});
        QVERIFY(w.kuralEkle());
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        const QStringList gorulen = openertest::shownDialogs();
        QVERIFY2(gorulen.size() == 2 && gorulen[0].endsWith(uyari) && gorulen[1] == s("bilgi2:Kampanya Kartı Güncellendi"),
                 qPrintable(gorulen.join(u'|')));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 0);
        w.e4->setCurrentIndex(1); // another kind: its save says nothing of the rules
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QCOMPARE(openertest::shownDialogs(), QStringList{s("bilgi2:Kampanya Kartı Güncellendi")});
    }

    // The conversion rules are held by the window, not by a card: "Yeni Kart" keeps them, as
    // loading another card does, and the page shows the rules that are held.
    void conversionRulesSurviveNewCard()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        w.e1->setText(QStringLiteral("K4"));
        w.e2->setText(s("DÖNÜŞÜM"));
        w.e4->setCurrentIndex(4);
        QVERIFY(w.kaydet());
        const qint64 ilk = w.kart().id();
        secici.siradaki({a, b});
        QVERIFY(w.kuralEkle());
        w.yeniKart();
        QCOMPARE(w.kart().rx11().recordCount(), 1);
        QCOMPARE(w.donusumModeli->rowCount(), 1);
        QCOMPARE(w.donusumModeli->index(0, 0).data().toString(), QStringLiteral("A"));
        QVERIFY(w.kartYukle(ilk));
        QCOMPARE(w.kart().rx11().recordCount(), 1);
        QCOMPARE(w.donusumModeli->rowCount(), 1);
    }

    // The card's lines cannot be read (here their table is gone): the clerk sees the database's
    // error, not "Kart bulunamadı!" nor nothing, and the window turns into a new card.
    void linesReadFailureShown()
    {
        KAMPANYA_FIRMASI("111111");
        const qint64 a = stokKarti(c, "A");
        pricing::CampaignCard k(c);
        k.baslik.kod = QStringLiteral("K");
        k.baslik.isim = s("ÇAY KAMPANYASI");
        k.baslik.tip = 1;
        k.tablo(3).append({a, "A", "A", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        QVERIFY(c.exec(QStringLiteral("ALTER TABLE kampanyatanimkalem RENAME TO kampanyatanimkalem_yok")));
        Tkampanyatanimfrm w(c);
        DialogSeam::instance().clear();
        QVERIFY(!w.kartYukle(k.id()));
        const QStringList m = mesajlar();
        QCOMPARE(m.size(), 1);
        QVERIFY2(m[0].startsWith(QLatin1String("hata:")) && m[0].contains(QLatin1String("kampanyatanimkalem")), qPrintable(m[0]));
        QVERIFY(w.kart().yeni());
        QCOMPARE(w.e1->text(), QString());
        QCOMPARE(w.model[3]->rowCount(), 0);
    }

    // The group and warehouse boxes cannot be read (their tables are gone): each failed read
    // tells the database's error instead of leaving the boxes silently empty.
    void groupAndWarehouseReadFailureShown()
    {
        KAMPANYA_FIRMASI("111111");
        QVERIFY(c.exec(QStringLiteral("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (5, 'D5', 'ANA DEPO')")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO grup (ID, KOD, ISIM) VALUES (3, 'G3', 'BAYİLER')")));
        pricing::CampaignCard k(c);
        k.baslik.kod = QStringLiteral("K");
        k.baslik.isim = s("ÇAY KAMPANYASI");
        k.baslik.chSecim = 2;
        k.baslik.chGrupId = 3;
        k.baslik.depoSecim = 1;
        k.baslik.depoId = 5;
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        QVERIFY(c.exec(QStringLiteral("ALTER TABLE grup RENAME TO grup_yok")));
        QVERIFY(c.exec(QStringLiteral("ALTER TABLE depotanim RENAME TO depotanim_yok")));
        Tkampanyatanimfrm w(c);
        DialogSeam::instance().clear();
        w.kartYukle(k.id());
        const QStringList m = mesajlar();
        QVERIFY2(m.size() == 2, qPrintable(m.join(u'|')));
        QVERIFY2(m[0].startsWith(QLatin1String("hata:")) && m[0].contains(QLatin1String("grup")), qPrintable(m[0]));
        QVERIFY2(m[1].startsWith(QLatin1String("hata:")) && m[1].contains(QLatin1String("depotanim")), qPrintable(m[1]));
        QCOMPARE(w.depoKod->text(), QString());
    }

    // A campaign whose warehouse was deleted: the window shows the box empty and its save stores
    // no warehouse, not the dead ID.
    void deletedWarehouseNotKept()
    {
        KAMPANYA_FIRMASI("111111");
        QVERIFY(c.exec(QStringLiteral("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (5, 'D5', 'ANA DEPO')")));
        pricing::CampaignCard k(c);
        k.baslik.kod = QStringLiteral("K");
        k.baslik.isim = s("DEPO KAMPANYASI");
        k.baslik.depoSecim = 1;
        k.baslik.depoId = 5;
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        QVERIFY(c.exec(QStringLiteral("DELETE FROM depotanim WHERE ID=5")));
        Tkampanyatanimfrm w(c);
        QVERIFY(w.kartYukle(k.id()));
        QVERIFY(w.depoSecim[1]->isChecked());
        QCOMPARE(w.depoKod->text(), QString());
        QTest::keyClicks(w.e2, QStringLiteral(" 2"));
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QCOMPARE(mesajlar(), QStringList{s("bilgi2:Kampanya Kartı Güncellendi")});
        QCOMPARE(sayi(c, QStringLiteral("SELECT DEPOID FROM kampanyatanim")), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT DEPOSECIM FROM kampanyatanim")), 1);
    }

    // A saved campaign offers neither "Kayıt Bilgileri" nor "Kayıt Geçmişi": its table keeps no
    // saver or time, and the first failed with the engine's "no such column: KKULLANICI".
    void noRecordHistory()
    {
        KAMPANYA_FIRMASI("111111");
        const qint64 a = stokKarti(c, "A");
        pricing::CampaignCard k(c);
        k.baslik.kod = QStringLiteral("K");
        k.baslik.isim = s("ÇAY KAMPANYASI");
        k.baslik.tip = 1;
        k.tablo(3).append({a, "A", "A", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        Tkampanyatanimfrm w(c);
        QVERIFY(w.kartYukle(k.id()));
        QStringList gorunen;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isVisibleTo(&w) && b->text().startsWith(s("Kayıt ")))
                gorunen << b->text();
        QCOMPARE(gorunen, QStringList());
        DialogSeam::instance().clear();
        w.kartBilgileri();
        w.kartGecmisi();
        QCOMPARE(openertest::shownDialogs(), QStringList());
    }

    // A failure on the last line insert: no notice, the error, nothing stored, the entries kept.
    void failedSave()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        w.e1->setText(QStringLiteral("K"));
        w.e2->setText(QStringLiteral("HATALI"));
        w.e4->setCurrentIndex(1);
        secici.siradaki({a, b});
        w.urunSec(3);
        w.urunSec(3);
        QCOMPARE(w.model[3]->rowCount(), 2);
        eklemeHatasiZorla(c, QStringLiteral("kampanyatanimkalem"), QStringLiteral("NEW.STOKID=%1").arg(b));
        DialogSeam::instance().clear();
        QVERIFY(!w.kaydet());
        QCOMPARE(mesajlar().size(), 1);
        QVERIFY(mesajlar().first().startsWith(QLatin1String("hata:")));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 0);
        QCOMPARE(w.windowTitle(), s("Yeni Kampanya Kartı"));
        QCOMPARE(w.e2->text(), QStringLiteral("HATALI"));
        QCOMPARE(w.model[3]->rowCount(), 2);
        QVERIFY(w.degisiklikVar());
    }

    // Kind 4: groups added and removed through the list, the group total given to a new product,
    // the quantity choice's columns, the empty group's refusal, a conversion rule, the save.
    void detailedPage()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        w.show();
        w.e1->setText(QStringLiteral("K4"));
        w.e2->setText(s("DETAYLI"));
        w.e4->setCurrentIndex(4);
        auto& kosul = w.grupSayfasi[0];
        QVERIFY(!kosul.sag->isVisible());
        w.grupEkle(0);
        w.grupEkle(0);
        w.grupEkle(0);
        QCOMPARE(kosul.liste->count(), 3);
        QCOMPARE(kosul.liste->item(1)->text(), s("Koşul 2"));
        QVERIFY(kosul.sag->isVisible());
        DialogSeam::instance().clear();
        QVERIFY(!w.grupUrunCikar(0));
        QCOMPARE(mesajlar(), QStringList{s("hata2:Giriş Seçilmedi ya da Liste Boş")});
        kosul.liste->setCurrentRow(0);
        kosul.toplamMiktar->setText(QStringLiteral("10"));
        emit kosul.toplamMiktar->textEdited(QStringLiteral("10"));
        secici.siradaki({a});
        QVERIFY(w.grupUrunEkle(0));
        QCOMPARE(kosul.suzgec->rowCount(), 1);
        QCOMPARE(kosul.grid->columnWidth(1), 498);
        QVERIFY(kosul.grid->isColumnHidden(3));
        kosul.ayrik->setChecked(true);
        QCOMPARE(kosul.grid->columnWidth(1), 393);
        QVERIFY(!kosul.grid->isColumnHidden(3));
        kosul.liste->setCurrentRow(1);
        QCOMPARE(kosul.suzgec->rowCount(), 0);
        w.grupCikar(0); // group 2 of three: the former 3 becomes 2
        QCOMPARE(kosul.liste->count(), 2);
        w.grupEkle(1);
        secici.siradaki({b});
        QVERIFY(w.grupUrunEkle(1));
        secici.siradaki({a, b});
        QVERIFY(w.kuralEkle());
        QCOMPARE(w.donusumModeli->rowCount(), 1);
        kosul.liste->setCurrentRow(0);
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_tip4"));
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=8")), 3);
        QCOMPARE(sayi(c, QStringLiteral("SELECT MIKTAR FROM kampanyatanimkalem WHERE TIP=8 AND STOKID=%1").arg(a)), 10);
        QCOMPARE(sayi(c, QStringLiteral("SELECT MAX(KOSULNO) FROM kampanyatanimkalem WHERE TIP=8")), 2);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=9")), 2);
        QCOMPARE(sayi(c, QStringLiteral("SELECT KDMFKOSULMIKTARTIP FROM kampanyatanim")), 1);
    }

    // The group's "Toplam Miktar" takes whole numbers: a fraction is refused with the message and
    // the box keeps its number (it showed "12,5" and the group stored 13); a whole number typed
    // grouped is stored and shown again.
    void groupTotalWholeNumber()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(b);
        w.show();
        w.e1->setText(QStringLiteral("K4"));
        w.e2->setText(s("DETAYLI"));
        w.e4->setCurrentIndex(4);
        auto& kosul = w.grupSayfasi[0];
        w.grupEkle(0);
        kosul.liste->setCurrentRow(0);
        const auto yaz = [&](const QString& metin) {
            kosul.toplamMiktar->setFocus();
            kosul.toplamMiktar->selectAll();
            QTest::keyClicks(kosul.toplamMiktar, metin);
            Q_EMIT kosul.toplamMiktar->editingFinished();
        };
        yaz(QStringLiteral("1.234"));
        DialogSeam::instance().clear();
        yaz(QStringLiteral("12,5"));
        QVERIFY2(openertest::shownDialogs().join(u'|').contains(s("Bu alana tam sayı girilmelidir")),
                 qPrintable(openertest::shownDialogs().join(u'|')));
        QCOMPARE(kosul.toplamMiktar->text(), QStringLiteral("1.234"));
        secici.siradaki({a});
        QVERIFY(w.grupUrunEkle(0));
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT MIKTAR FROM kampanyatanimkalem WHERE TIP=8 AND STOKID=0")), 1234);
        Tkampanyatanimfrm geri(c);
        geri.kartAc(sayi(c, QStringLiteral("SELECT ID FROM kampanyatanim")));
        geri.grupSayfasi[0].liste->setCurrentRow(0);
        QCOMPARE(geri.grupSayfasi[0].toplamMiktar->text(), QStringLiteral("1234")); // a whole number shows ungrouped
    }

    // Kind 5: "Stok Özel Kod 4" offers the texts of list 13 and stores position 3; the special-code
    // row with the products of "Mal Fazlası Uygula", or one discount row.
    void specialCodePage()
    {
        KAMPANYA_FIRMASI("111111");
        const qint64 a = stokKarti(c, "A");
        for (const auto& [no, metin] : QList<QPair<int, QString>>{{1, s("GIDA")}, {13, s("İÇECEK")}, {13, s("SÜT")}})
            QVERIFY(c.exec(QStringLiteral("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (?,?,?)"), {no, metin, metin}));
        uretimtest::SeciciKur secici;
        Tkampanyatanimfrm w(c);
        w.yeniKartAc();
        w.show();
        w.e1->setText(QStringLiteral("K5"));
        w.e2->setText(s("İÇECEK KAMPANYASI"));
        w.e4->setCurrentIndex(5);
        QCOMPARE(w.ozelKodDegeri->count(), 1); // list 1 at first
        w.bagliOzelKod->setCurrentIndex(3);
        w.ozelKodlariDoldur(3);
        QCOMPARE(w.ozelKodDegeri->count(), 2);
        QCOMPARE(w.ozelKodDegeri->itemText(0), s("İÇECEK"));
        w.ozelKodDegeri->setEditText(s("İÇECEK"));
        w.ozelKodMiktar->setText(QStringLiteral("24"));
        w.ozelKodSonuc[1]->setChecked(true);
        QVERIFY(w.stoSonucGrid->isVisible() && !w.ozelKodIskontoPaneli->isVisible());
        secici.siradaki({a});
        QVERIFY(w.stoSonucUrunSec());
        QCOMPARE(w.stoSonucModeli->rowCount(), 1);
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_tip5"));
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT STOKOZELKODNO FROM kampanyatanimkalem WHERE TIP=10")), 3);
        QCOMPARE(sayi(c, QStringLiteral("SELECT MIKTAR FROM kampanyatanimkalem WHERE TIP=10")), 24);
        QCOMPARE(c.scalar(QStringLiteral("SELECT OZELKOD FROM kampanyatanimkalem WHERE TIP=10")).toString(), s("İÇECEK"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT STOKID FROM kampanyatanimkalem WHERE TIP=11")), a);

        w.ozelKodSonuc[0]->setChecked(true);
        w.ozelKodIskonto[0]->setText(QStringLiteral("12,5"));
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=11")), 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISKONTO1 FROM kampanyatanimkalem WHERE TIP=12")).toDouble(), 12.5);

        // "Toplam Miktar" and the discounts take at most 100: a larger entry, typed and left or
        // set and saved at once, counts as 100 and the field shows it; 100 itself stays.
        w.ozelKodIskonto[0]->setFocus();
        w.ozelKodIskonto[0]->selectAll();
        QTest::keyClicks(w.ozelKodIskonto[0], QStringLiteral("150"));
        w.ozelKodIskonto[1]->setFocus();
        QCOMPARE(w.ozelKodIskonto[0]->text(), QStringLiteral("100,00"));
        w.ozelKodIskonto[1]->setText(QStringLiteral("100"));
        w.ozelKodIskonto[2]->setText(QStringLiteral("1.000"));
        w.ozelKodMiktar->setText(QStringLiteral("250"));
        QVERIFY(w.kaydet());
        for (const char* kolon : {"ISKONTO1", "ISKONTO2", "ISKONTO3"})
            QCOMPARE(c.scalar(QStringLiteral("SELECT %1 FROM kampanyatanimkalem WHERE TIP=12").arg(QLatin1String(kolon)))
                         .toDouble(),
                     100.0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT MIKTAR FROM kampanyatanimkalem WHERE TIP=10")), 100);
        QCOMPARE(w.ozelKodMiktar->text(), QStringLiteral("100,00"));
    }

    // Kind 5: "Toplam Miktar" and the three discounts take nothing below 0. A negative the clerk
    // types is refused with its reason, whether he leaves the field or saves with F5 while still
    // in it; the value before stands and is what the card stores once saved.
    void specialCodeNegativeRefused_data()
    {
        QTest::addColumn<int>("alan"); // 0 to 2: "İskonto 1,2,3 (%)", 3: "Toplam Miktar"
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("f5ile"); // saved with F5 from the field instead of leaving it first
        QTest::addColumn<QString>("neden");
        const QString iskonto = s("hata:İskonto oranı 0 ile 100 arasında olmalıdır");
        QTest::newRow("discount 1 -5 left") << 0 << "-5" << false << iskonto;
        QTest::newRow("discount 2 -0,5 by F5") << 1 << "-0,5" << true << iskonto;
        QTest::newRow("discount 3 -1.000 left") << 2 << "-1.000" << false << iskonto;
        QTest::newRow("quantity -24 left") << 3 << "-24" << false << s("hata:Geçersiz sayı");
        QTest::newRow("quantity -3 by F5") << 3 << "-3" << true << s("hata:Geçersiz sayı");
    }
    void specialCodeNegativeRefused()
    {
        QFETCH(int, alan);
        QFETCH(QString, yazilan);
        QFETCH(bool, f5ile);
        QFETCH(QString, neden);
        KAMPANYA_FIRMASI("111111");
        Tkampanyatanimfrm w(c);
        w.yeniKartAc();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.e1->setText(QStringLiteral("K5"));
        w.e2->setText(s("ÇAY İSKONTOSU"));
        w.e4->setCurrentIndex(5);
        w.ozelKodDegeri->setEditText(s("İÇECEK"));
        QLineEdit* const alanlar[] = {w.ozelKodIskonto[0], w.ozelKodIskonto[1], w.ozelKodIskonto[2], w.ozelKodMiktar};
        const auto yaz = [](QLineEdit* e, const QString& metin) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, metin);
        };
        for (QLineEdit* e : alanlar)
            yaz(e, QStringLiteral("12,5"));
        yaz(alanlar[0], QStringLiteral("12,5")); // leaving "Toplam Miktar" takes its entry
        DialogSeam::instance().clear();
        yaz(alanlar[alan], yazilan);
        if (f5ile)
            QTest::keyClick(alanlar[alan], Qt::Key_F5);
        else
            yaz(alanlar[(alan + 1) % 4], QStringLiteral("12,5"));
        QVERIFY2(mesajlar().contains(neden), qPrintable(mesajlar().join(u'|')));
        QCOMPARE(core::sayiAlaniDegeri(alanlar[alan]), 12.5);
        // F5 with the refused entry in the field saves nothing; the value before stands.
        if (f5ile)
            QCOMPARE(c.scalar(s("SELECT COUNT(*) FROM kampanyatanim")).toInt(), 0);
        QVERIFY(w.kaydet());
        const QString kolon = alan == 3 ? s("MIKTAR") : s("ISKONTO%1").arg(alan + 1);
        const int tip = alan == 3 ? 10 : 12;
        QCOMPARE(c.scalar(s("SELECT CAST(%1 AS float) FROM kampanyatanimkalem WHERE TIP=%2").arg(kolon).arg(tip)).toDouble(),
                 12.5);
    }

    // The special-code boxes hold what their 100-character columns take: typing stops at 100
    // (Turkish letters counted as one each), and a list item longer than that, chosen whole, is
    // named at the save, which then writes nothing, instead of an SQL error or a longer text.
    void specialCodesToColumnWidth_data()
    {
        QTest::addColumn<int>("kutu"); // 0 to 4: "Özel Kod1" to "Özel Kod5"; 5: "Özel Kod Değeri"
        QTest::addColumn<bool>("listeden"); // chosen from the box's list instead of typed
        QTest::newRow("code 1 typed") << 0 << false;
        QTest::newRow("code 5 typed") << 4 << false;
        QTest::newRow("code 3 from the list") << 2 << true;
        QTest::newRow("kind 5 value typed") << 5 << false;
        QTest::newRow("kind 5 value from the list") << 5 << true;
    }
    void specialCodesToColumnWidth()
    {
        QFETCH(int, kutu);
        QFETCH(bool, listeden);
        KAMPANYA_FIRMASI("111111");
        const QString uzun = s("ÇAYİŞĞÜÖıç").repeated(15);
        const int liste = kutu == 5 ? 1 : 4 + kutu;
        QVERIFY(c.exec(QStringLiteral("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (?,?,?)"),
                       {liste, QStringLiteral("U"), listeden ? uzun : s("ÇAY")}));
        Tkampanyatanimfrm w(c);
        w.yeniKartAc();
        w.show();
        w.e1->setText(QStringLiteral("K1"));
        w.e2->setText(s("ÖZEL KOD KAMPANYASI"));
        QComboBox* box = kutu == 5 ? w.ozelKodDegeri : w.ozelKod[kutu];
        if (kutu == 5) {
            w.e4->setCurrentIndex(5);
        } else {
            w.chSecim[1]->setChecked(true);
            w.ozelKodKutusu[kutu]->setChecked(true);
        }
        if (listeden) {
            box->setCurrentIndex(box->findText(uzun));
        } else {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            box->setFocus();
            pencere::harfleriYaz(uzun);
        }
        const QString sorgu = kutu == 5 ? QStringLiteral("SELECT OZELKOD FROM kampanyatanimkalem WHERE TIP=10")
                                        : QStringLiteral("SELECT CHOZELKOD%1 FROM kampanyatanim").arg(kutu + 1);
        DialogSeam::instance().clear();
        if (listeden) {
            QCOMPARE(box->currentText(), uzun);
            QVERIFY(!w.kaydet());
            const QString etiket = kutu == 5 ? s("Özel Kod Değeri") : s("Özel Kod%1").arg(kutu + 1);
            QCOMPARE(mesajlar(),
                     QStringList{s("hata:%1 en fazla 100 karakter olabilir; girilen metin 150 karakter. Lütfen kısaltın.").arg(etiket)});
            QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 0);
            box->setEditText(uzun.left(100));
        } else {
            QCOMPARE(box->currentText(), uzun.left(100));
        }
        QVERIFY(w.kaydet());
        QCOMPARE(c.scalar(sorgu).toString(), uzun.left(100));
        Tkampanyatanimfrm geri(c);
        geri.kartAc(w.kartId());
        QComboBox* geriBox = kutu == 5 ? geri.ozelKodDegeri : geri.ozelKod[kutu];
        QCOMPARE(geriBox->currentText(), uzun.left(100));
    }

    // Edits mark the card; closing and "Yeni Kart" then ask their questions.
    void changedCardQuestions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        QPointer<Tkampanyatanimfrm> w = new Tkampanyatanimfrm(f.baglanti());
        w->yeniKartAc();
        QVERIFY(!w->degisiklikVar());
        w->chSecim[2]->setChecked(true);
        QVERIFY(w->degisiklikVar());
        DialogSeam::instance().clear();
        hayir();
        QTest::keyClick(w->e1, Qt::Key_F8);
        QCOMPARE(mesajlar(), QStringList{s("onay:Kaydetmediğiniz bilgiler kaybolacak. Emin misiniz?")});
        QVERIFY(w->chSecim[2]->isChecked());
        DialogSeam::instance().clear();
        hayir();
        QVERIFY(!w->close());
        QCOMPARE(mesajlar(), QStringList{s("onay:Kartı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});
        evet();
        QTest::keyClick(w->e1, Qt::Key_F8);
        QVERIFY(w->chSecim[0]->isChecked());
        QVERIFY(!w->degisiklikVar());
        QVERIFY(w->close());
        QTRY_VERIFY(!w);
    }

    // Stepping over the table: an empty table, then back from the first and forward from the last.
    void stepping()
    {
        FIYAT_FIRMASI(f, c);
        Tkampanyatanimfrm w(c);
        w.yeniKartAc();
        QTest::keyClick(w.e1, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(w.e1, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(mesajlar(), (QStringList{s("bilgi2:Kart bulunamadı"), s("bilgi2:Kart bulunamadı")}));
        for (const char* isim : {"BİR", "İKİ"}) {
            pricing::CampaignCard k(c);
            k.baslik.kod = QStringLiteral("K");
            k.baslik.isim = s(isim);
            QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        }
        DialogSeam::instance().clear();
        QVERIFY(w.adim(false)); // from a new card back: the largest ID
        QCOMPARE(w.e2->text(), s("İKİ"));
        QVERIFY(!w.adim(true));
        QVERIFY(w.adim(false));
        QCOMPARE(w.e2->text(), s("BİR"));
        QVERIFY(!w.adim(false));
        QCOMPARE(mesajlar(), (QStringList{s("bilgi2:Bu ileriye doğru son kart"), s("bilgi2:Bu geriye doğru son kart")}));

        uretimtest::SeciciKur secici;
        w.yeniKart();
        secici.siradaki({sayi(c, QStringLiteral("SELECT MAX(ID) FROM kampanyatanim"))});
        QTest::keyClick(w.e1, Qt::Key_F3);
        QCOMPARE(w.e2->text(), s("İKİ"));
        QVERIFY(!uretimtest::Secici::o().tanimlar.first().join(u'\n').contains(QLatin1String("AKTIF=1")));
    }

    // The kind pages: pickers into grid1/grid2 (a product any number of times), the post that
    // drops a row without a product, the kind 2 list with its duplicate notice and clearing, an
    // "Ek" cell; screenshots of the pages 0-3 and "Cari Hesaplar".
    // An amount or rate typed in a band grid keeps its column's two decimals at once: the cell
    // shows what the save stores, on either engine.
    void bandDecimals_data()
    {
        QTest::addColumn<int>("tip");   // the kind box's index: 2 document bands (rx5), 3 product bands (rx7)
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<double>("kayitli");
        QTest::newRow("lower bound, grouped") << 2 << 0 << "1.234,567" << "1234,57" << "MINTUTAR" << 1234.57;
        QTest::newRow("account discount") << 2 << 2 << "12,3456" << "12,35" << "CHISKONTO1" << 12.35;
        QTest::newRow("two decimals kept") << 2 << 1 << "5000,25" << "5000,25" << "MAXTUTAR" << 5000.25;
        QTest::newRow("upper bound rounds up") << 3 << 3 << "2.500,999" << "2501" << "MAXTUTAR" << 2501.0;
        QTest::newRow("line discount") << 3 << 4 << "33,333" << "33,33" << "ISKONTO1" << 33.33;
    }
    void bandDecimals()
    {
        QFETCH(int, tip);
        QFETCH(int, sutun);
        QFETCH(QString, yazilan);
        QFETCH(QString, gorunen);
        QFETCH(QString, kolon);
        QFETCH(double, kayitli);
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(b);
        w.e1->setText(QStringLiteral("BANT"));
        w.e2->setText(s("TUTAR BANDI"));
        w.e4->setCurrentIndex(tip);
        const int n = tip == 2 ? 5 : 7;
        w.satirEkle(n);
        if (n == 7) {
            secici.siradaki({a});
            w.urunSec(7);
        }
        yaz(w, n, 0, sutun, yazilan);
        QCOMPARE(hucre(w, n, 0, sutun), gorunen);
        QVERIFY(w.kaydet());
        const QVariant v = c.scalar(QStringLiteral("SELECT %1 FROM kampanyatanimkalem WHERE TIP=?").arg(kolon), {n});
        QCOMPARE(v.toDouble(), kayitli);
    }

    // A wrong entry in a number cell is refused: the cell keeps the amount typed before it and
    // the save stores that amount (it was shown as typed and stored blank).
    void bandRefusesTextThatIsNoNumber()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(a);
        Q_UNUSED(b);
        w.e1->setText(QStringLiteral("BANT"));
        w.e2->setText(s("TUTAR BANDI"));
        w.e4->setCurrentIndex(2);
        w.satirEkle(5);
        yaz(w, 5, 0, 0, QStringLiteral("1.500"));
        for (const char* yanlis : {"1.5oo", "on iki", "12,5 TL"})
            QVERIFY2(!w.model[5]->setData(w.model[5]->index(0, 0), QString::fromUtf8(yanlis)), yanlis);
        QCOMPARE(hucre(w, 5, 0, 0), QStringLiteral("1500"));
        QVERIFY(w.kaydet());
        QCOMPARE(c.scalar(QStringLiteral("SELECT MINTUTAR FROM kampanyatanimkalem WHERE TIP=5")).toDouble(), 1500.0);
    }

    // F5 pressed while an amount is still being typed in a band cell saves the typed amount.
    void savesTheCellBeingTyped()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(a);
        Q_UNUSED(b);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.e1->setText(QStringLiteral("BANT"));
        w.e2->setText(s("TUTAR BANDI"));
        w.e4->setCurrentIndex(2);
        w.satirEkle(5);
        QTableView* g = w.grid[5];
        g->setFocus();
        g->edit(w.model[5]->index(0, 0));
        QLineEdit* e = nullptr;
        for (QLineEdit* l : g->findChildren<QLineEdit*>())
            if (l->isVisible())
                e = l;
        QVERIFY(e);
        QTest::keyClicks(e, QStringLiteral("2.500,5"));
        QTest::keyClick(e, Qt::Key_F5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT MINTUTAR FROM kampanyatanimkalem WHERE TIP=5")).toDouble(), 2500.5);
        QCOMPARE(hucre(w, 5, 0, 0), QStringLiteral("2500,5"));
        QVERIFY(!w.degisiklikVar());
    }


    // A row added with the arrow key below the last and never filled is not stored: a blank band
    // was stored open on both sides (a band every document reaches), a blank product row as a
    // line of stock 0. A band row with only its "Ek" set is the clerk's entry and stays.
    void blankRowNotStored_data()
    {
        QTest::addColumn<int>("tip");  // the kind box's index
        QTest::addColumn<int>("n");    // its grid
        QTest::addColumn<QString>("beklenen"); // TIP:STOKID of the stored lines
        QTest::newRow("kind 0 products") << 0 << 2 << "2:A";
        QTest::newRow("kind 1 products") << 1 << 3 << "3:A";
        QTest::newRow("document bands") << 2 << 5 << "5:0";
        QTest::newRow("product bands") << 3 << 7 << "7:A";
    }
    void blankRowNotStored()
    {
        QFETCH(int, tip);
        QFETCH(int, n);
        QFETCH(QString, beklenen);
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(b);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.e1->setText(QStringLiteral("BOS"));
        w.e2->setText(s("BOŞ SATIR"));
        w.e4->setCurrentIndex(tip);
        if (n == 5) {
            w.satirEkle(5);
            yaz(w, 5, 0, 0, QStringLiteral("1.000,00"));
        } else {
            secici.siradaki({a});
            w.urunSec(n);
        }
        QTableView* g = w.grid[n];
        g->setFocus();
        g->setCurrentIndex(w.model[n]->index(0, 0));
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w.model[n]->rowCount(), 2);
        if (n == 5) { // a third row with only its "Ek" answered "Evet"
            QTest::keyClick(g, Qt::Key_Down);
            DialogSeam::instance().queueResult(scm::kKabul, 0, {}, QStringLiteral("evethayir"));
            w.ekSec(5, 2, QStringLiteral("EKISKONTO2"));
            beklenen += QStringLiteral(",5:0");
        }
        QTest::keyClick(w.e1, Qt::Key_F5);
        QStringList kayitli;
        const db::Dataset d = c.query(QStringLiteral("SELECT TIP,STOKID FROM kampanyatanimkalem ORDER BY ID"));
        for (const db::Dataset::Row& r : d.allRows())
            kayitli << QStringLiteral("%1:%2").arg(r[0].toInt()).arg(r[1].toLongLong() == a ? QStringLiteral("A") : QString::number(r[1].toLongLong()));
        QCOMPARE(kayitli.join(u','), beklenen);
        QCOMPARE(w.model[n]->rowCount(), int(kayitli.size()));
        if (n == 5)
            QCOMPARE(c.scalar(QStringLiteral("SELECT CHISKONTO2EK FROM kampanyatanimkalem ORDER BY ID DESC LIMIT 1")).toInt(), 1);
    }


    // Two windows on one card: the band saved in the second is kept when the first saves later;
    // the first is told, keeps its entries, and saves once the card is opened again.
    void secondWindowsBandKept()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(b);
        w.e1->setText(QStringLiteral("BANT"));
        w.e2->setText(s("ÇAY BANDI"));
        w.e4->setCurrentIndex(3);
        secici.siradaki({a});
        w.urunSec(7);
        yaz(w, 7, 0, 2, QStringLiteral("1.000,00"));
        QVERIFY(w.kaydet());
        Tkampanyatanimfrm oteki(c);
        oteki.kartAc(w.kartId());
        oteki.satirEkle(7);
        secici.siradaki({a});
        oteki.urunSec(7);
        yaz(oteki, 7, 1, 2, QStringLiteral("5.000,00"));
        yaz(oteki, 7, 1, 4, QStringLiteral("12,5"));
        QTest::keyClick(oteki.e1, Qt::Key_F5);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=7")), 2);

        w.e2->setText(s("ÇAY BANDI İKİ"));
        Q_EMIT w.e2->textEdited(w.e2->text());
        DialogSeam::instance().clear();
        QTest::keyClick(w.e1, Qt::Key_F5);
        QCOMPARE(mesajlar(), QStringList{s("hata:Üzerinde çalıştığınız kampanya kartı başka bir kullanıcı tarafından "
                                          "değiştirilmiş. Değişiklikleriniz kaydedilmedi; kartı yeniden açın.")});
        QVERIFY(w.degisiklikVar());
        QCOMPARE(w.e2->text(), s("ÇAY BANDI İKİ"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISIM FROM kampanyatanim")).toString(), s("ÇAY BANDI"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISKONTO1 FROM kampanyatanimkalem WHERE MINTUTAR=5000")).toDouble(), 12.5);
        w.kartAc(w.kartId());
        QCOMPARE(w.model[7]->rowCount(), 2);
        w.e2->setText(s("ÇAY BANDI İKİ"));
        QVERIFY(w.kaydet());
        QCOMPARE(c.scalar(QStringLiteral("SELECT ISIM FROM kampanyatanim")).toString(), s("ÇAY BANDI İKİ"));
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=7")), 2);
    }


    // A code typed into a product band's "Kod" cell picks the band's product: the card of that
    // code at once, else the picker with the text ("çay" typed lower-case); a cancelled picker
    // leaves the cell and the product. The typed code was only shown: the band kept its product.
    void bandCodeTypedPicksProduct()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        const qint64 cay = stokKarti(c, s("ÇAY"));
        w.e1->setText(QStringLiteral("BANT"));
        w.e2->setText(s("ÇAY BANDI"));
        w.e4->setCurrentIndex(3);
        secici.siradaki({a});
        w.urunSec(7);
        yaz(w, 7, 0, 0, QStringLiteral("B"));
        QCOMPARE(hucre(w, 7, 0, 1), s("B İSMİ"));
        QVERIFY(uretimtest::Secici::o().tanimlar.size() == 1); // found by its code, no picker
        w.satirEkle(7);
        secici.siradaki({cay});
        yaz(w, 7, 1, 0, s("çay"));
        QCOMPARE(uretimtest::Secici::o().ilkMetin, s("çay"));
        QCOMPARE(hucre(w, 7, 1, 0), s("ÇAY"));
        QVERIFY(!w.model[7]->setData(w.model[7]->index(1, 0), QStringLiteral("YOK"))); // picker cancelled
        QCOMPARE(hucre(w, 7, 1, 0), s("ÇAY"));
        QVERIFY(!(w.model[7]->flags(w.model[7]->index(0, 1)) & Qt::ItemIsEditable)); // the name follows the card
        yaz(w, 7, 1, 2, QStringLiteral("1.000,00"));
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT STOKID FROM kampanyatanimkalem WHERE TIP=7 ORDER BY ID LIMIT 1")), b);
        QCOMPARE(sayi(c, QStringLiteral("SELECT STOKID FROM kampanyatanimkalem WHERE MINTUTAR=1000")), cay);
    }


    // "Koşul No" takes whole numbers as the clerk types them: a fraction is refused and the cell
    // keeps its number (it showed "1,5" and stored 0), a grouped number is the number ("1.000"
    // was stored as 1).
    void conditionNumberWhole_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("alinir");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<int>("kayitli");
        QTest::newRow("plain") << "2" << true << "2" << 2;
        QTest::newRow("fraction refused") << "1,5" << false << "0" << 0;
        QTest::newRow("grouped") << "1.000" << true << "1000" << 1000;
        QTest::newRow("whole with decimals") << "12,0" << true << "12" << 12;
    }
    void conditionNumberWhole()
    {
        QFETCH(QString, yazilan);
        QFETCH(bool, alinir);
        QFETCH(QString, gorunen);
        QFETCH(int, kayitli);
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(b);
        w.e1->setText(QStringLiteral("K0"));
        w.e2->setText(s("ŞEKER KOŞULU"));
        secici.siradaki({a});
        w.popupUrunEkle();
        QCOMPARE(w.model[1]->setData(w.model[1]->index(0, 0), yazilan), alinir);
        QCOMPARE(hucre(w, 1, 0, 0), gorunen);
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT KOSULNO FROM kampanyatanimkalem WHERE TIP=1")), kayitli);
    }


    // A special code typed lower-case names its list text by Turkish case and is stored as the
    // list holds it: "içecek" and "ırmık" were stored as typed while "çay" became "ÇAY"; a text
    // the list lacks ("ICECEK" is not "İÇECEK") stays as typed.
    void specialCodeTurkishCase_data()
    {
        QTest::addColumn<int>("kutu"); // 0-4 the account codes, 5 the kind 5 value
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kayitli");
        QTest::newRow("account code 1, içecek") << 0 << s("içecek") << s("İÇECEK");
        QTest::newRow("account code 1, çay") << 0 << s("çay") << s("ÇAY");
        QTest::newRow("kind 5, ırmık") << 5 << s("ırmık") << s("IRMIK");
        QTest::newRow("kind 5, not on the list") << 5 << s("ICECEK") << s("ICECEK");
    }
    void specialCodeTurkishCase()
    {
        QFETCH(int, kutu);
        QFETCH(QString, yazilan);
        QFETCH(QString, kayitli);
        KAMPANYA_FIRMASI("111111");
        for (int liste : {1, 4})
            for (const char* m : {"ÇAY", "İÇECEK", "IRMIK"})
                QVERIFY(c.exec(QStringLiteral("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (?,?,?)"),
                               {liste, s(m), s(m)}));
        uretimtest::SeciciKur secici;
        Tkampanyatanimfrm w(c);
        w.yeniKartAc();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.e1->setText(QStringLiteral("OK"));
        w.e2->setText(s("ÖZEL KOD"));
        QComboBox* k = kutu == 5 ? w.ozelKodDegeri : w.ozelKod[kutu];
        if (kutu == 5) {
            w.e4->setCurrentIndex(5);
        } else {
            w.pagecontrol1->setCurrentIndex(7);
            w.chSecim[1]->setChecked(true);
            w.ozelKodKutusu[kutu]->setChecked(true);
        }
        QCOMPARE(k->count(), 3);
        k->setFocus();
        k->lineEdit()->clear();
        pencere::harfleriYaz(yazilan);
        QCOMPARE(k->currentText(), yazilan);
        QTest::keyClick(w.e1, Qt::Key_F5); // saved from the box, without leaving it first
        const QString sql = kutu == 5 ? QStringLiteral("SELECT OZELKOD FROM kampanyatanimkalem WHERE TIP=10")
                                      : QStringLiteral("SELECT CHOZELKOD%1 FROM kampanyatanim").arg(kutu + 1);
        QCOMPARE(c.scalar(sql).toString(), kayitli);
        QCOMPARE(k->currentText(), kayitli);
    }


    // A validity period that ends before it starts is refused and nothing is stored (the card
    // was stored and never offered); a one-day period, and dates left reversed under "no time
    // limit", are saved.
    void periodEndBeforeStart_data()
    {
        QTest::addColumn<int>("secim");
        QTest::addColumn<int>("gun"); // the end's days after the start
        QTest::addColumn<bool>("kaydedilir");
        QTest::newRow("ends the day before") << 1 << -1 << false;
        QTest::newRow("one day") << 1 << 0 << true;
        QTest::newRow("no time limit") << 0 << -30 << true;
    }
    void periodEndBeforeStart()
    {
        QFETCH(int, secim);
        QFETCH(int, gun);
        QFETCH(bool, kaydedilir);
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(a);
        Q_UNUSED(b);
        w.e1->setText(QStringLiteral("TARIH"));
        w.e2->setText(s("YILBAŞI"));
        w.tarihSecim[secim]->setChecked(true);
        const QDate ilk(2026, 12, 31);
        w.ilkTarih->setDate(ilk);
        w.sonTarih->setDate(ilk.addDays(gun));
        DialogSeam::instance().clear();
        QTest::keyClick(w.e1, Qt::Key_F5);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), kaydedilir ? 1 : 0);
        if (!kaydedilir) {
            QCOMPARE(mesajlar(), QStringList{s("hata:Bitiş Tarihi Başlangıç Tarihinden Önce Olamaz")});
            return;
        }
        QCOMPARE(db::Dataset::toDateTime(c.scalar(QStringLiteral("SELECT SONTARIH FROM kampanyatanim"))).date(), ilk.addDays(gun));
        QCOMPARE(sayi(c, QStringLiteral("SELECT TARIHSECIM FROM kampanyatanim")), secim);
    }


    // A band whose lower bound reaches its upper one is refused, naming its row, and nothing is
    // stored (it was stored and held for no total); open bounds and a proper band are saved.
    void bandBoundsReversed_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("ust");
        QTest::addColumn<QString>("hata");
        QTest::newRow("document band swapped") << 2 << "5.000" << "1.000,00" << s("Kampanya Değerleri 2. satır: Alt Tutar Üst Tutardan Küçük Olmalıdır");
        QTest::newRow("product band equal") << 3 << "1.000" << "1000" << s("Kampanya Değerleri 2. satır: Alt Tutar Üst Tutardan Küçük Olmalıdır");
        QTest::newRow("upper bound open") << 3 << "5.000" << "" << QString();
        QTest::newRow("proper band") << 2 << "1.000" << "5.000,00" << QString();
    }
    void bandBoundsReversed()
    {
        QFETCH(int, tip);
        QFETCH(QString, alt);
        QFETCH(QString, ust);
        QFETCH(QString, hata);
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        Q_UNUSED(b);
        w.e1->setText(QStringLiteral("BANT"));
        w.e2->setText(s("ÇAY BANDI"));
        w.e4->setCurrentIndex(tip);
        const int n = tip == 2 ? 5 : 7, ilk = tip == 2 ? 0 : 2;
        for (int r = 0; r < 2; ++r) {
            if (n == 7) {
                secici.siradaki({a});
                w.urunSec(7);
                w.satirEkle(7);
            } else {
                w.satirEkle(5);
            }
        }
        yaz(w, n, 0, ilk, QStringLiteral("100"));
        yaz(w, n, 0, ilk + 1, QStringLiteral("500"));
        yaz(w, n, 1, ilk, alt);
        if (!ust.isEmpty())
            yaz(w, n, 1, ilk + 1, ust);
        DialogSeam::instance().clear();
        QTest::keyClick(w.e1, Qt::Key_F5);
        if (!hata.isEmpty()) {
            QCOMPARE(mesajlar(), QStringList{s("hata:") + hata});
            QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 0);
            return;
        }
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=%1").arg(n)), 2);
    }


    // Kind 5's products are entered from the keyboard as in the other product grids: F2 in the
    // empty grid picks the first, the arrow below the last row adds a row that F2 fills. The grid
    // had no key of its own: with no row to double-click no product could be entered.
    void specialCodeProductsByKeyboard()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.e1->setText(QStringLiteral("K5"));
        w.e2->setText(s("ÇAY ÖZEL KODU"));
        w.e4->setCurrentIndex(5);
        w.ozelKodSonuc[1]->setChecked(true);
        QTableView* g = w.stoSonucGrid;
        g->setFocus();
        secici.siradaki({a, b});
        QTest::keyClick(g, Qt::Key_F2);
        QCOMPARE(w.stoSonucModeli->rowCount(), 1);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(w.stoSonucModeli->rowCount(), 2);
        QTest::keyClick(g, Qt::Key_F2);
        QCOMPARE(w.stoSonucModeli->rowCount(), 2);
        QCOMPARE(w.stoSonucModeli->data(w.stoSonucModeli->index(1, 0)).toString(), QStringLiteral("B"));
        QVERIFY(w.stoSonucModeli->setData(w.stoSonucModeli->index(1, 3), QStringLiteral("2,5")));
        QTest::keyClick(w.e1, Qt::Key_F5);
        QCOMPARE(kalemMetinleri(c, "TIP=11"), (QStringList{QStringLiteral("%1:-1").arg(a), QStringLiteral("%1:2.5").arg(b)}));
    }

    void kindPages()
    {
        KAMPANYA_FIRMASI("111111");
        YENI_KART(c);
        w.e1->setText(QStringLiteral("K"));
        w.e2->setText(s("SAYFALAR"));

        secici.siradaki({a, a, b});
        w.popupUrunEkle();
        w.popupUrunEkle();
        QCOMPARE(w.model[1]->rowCount(), 2);
        QCOMPARE(hucre(w, 1, 1, 4), QStringLiteral("1"));
        yaz(w, 1, 0, 4, QStringLiteral("1,23456"));
        QCOMPARE(hucre(w, 1, 0, 4), QStringLiteral("1,235"));
        w.satirEkle(1);
        QCOMPARE(w.model[1]->rowCount(), 3);
        yaz(w, 1, 2, 4, QStringLiteral("5")); // a row without a product: gone at the post
        QCOMPARE(w.model[1]->rowCount(), 2);
        w.urunSec(2);
        QCOMPARE(hucre(w, 2, 0, 0), QStringLiteral("B"));
        yaz(w, 2, 0, 4, QStringLiteral("-5"));
        QVERIFY(hucre(w, 2, 0, 4).isEmpty());
        DialogSeam::instance().clear();
        w.grid[1]->setCurrentIndex({});
        w.popupUrunCikar();
        QCOMPARE(mesajlar(), QStringList{s("hata2:Giriş Seçilmedi ya da Liste Boş")});
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_tip0"));

        w.e4->setCurrentIndex(1);
        secici.siradaki({a});
        w.urunSec(3);
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_tip1"));

        w.e4->setCurrentIndex(2);
        w.stokSecim[0][1]->setChecked(true);
        secici.siradaki({a, a});
        DialogSeam::instance().clear();
        w.listeUrunEkle(4);
        w.listeUrunEkle(4);
        QCOMPARE(mesajlar(), QStringList{s("bilgi2:Ürün Listede Zaten var")});
        QCOMPARE(w.model[4]->rowCount(), 1);
        w.satirEkle(5);
        yaz(w, 5, 0, 2, QStringLiteral("7,5"));
        DialogSeam::instance().queueResult(scm::kKabul, 0, {}, QStringLiteral("evethayir"));
        w.ekSec(5, 0, QStringLiteral("EKISKONTO1"));
        QCOMPARE(hucre(w, 5, 0, 3), QStringLiteral("E"));
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_tip2"));
        w.stokSecim[0][0]->setChecked(true); // hidden list, still written
        DialogSeam::instance().clear();
        QVERIFY(w.kaydet());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP=4")), 1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT CHISKONTO1EK FROM kampanyatanimkalem WHERE TIP=5")), 1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP IN (1,2,3)")), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT K3STOKSECIM FROM kampanyatanim")), 0);
        DialogSeam::instance().clear();
        hayir();
        w.listeTemizle(4);
        QCOMPARE(mesajlar(), QStringList{s("onay:Listedeki Tüm Ürünler Silinecek. Emin misiniz?")});
        QCOMPARE(w.model[4]->rowCount(), 1);
        evet();
        w.listeTemizle(4);
        QCOMPARE(w.model[4]->rowCount(), 0);
        DialogSeam::instance().clear();
        w.listeTemizle(4);
        QVERIFY(mesajlar().isEmpty());

        w.e4->setCurrentIndex(3);
        w.stokSecim[1][1]->setChecked(true);
        secici.siradaki({b, a});
        w.listeUrunEkle(6);
        w.satirEkle(7);
        w.urunSec(7);
        QCOMPARE(hucre(w, 7, 0, 0), QStringLiteral("A"));
        QCOMPARE(w.iskontoSekli->itemText(6), s("Aynı Ürüne Ayrık %100 İskontolu Mal Fazlası Olarak Uygula"));
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_tip3"));

        w.chSecim[1]->setChecked(true);
        w.ozelKodKutusu[0]->setChecked(true);
        w.ozelKodKutusu[2]->setChecked(true);
        w.pagecontrol1->setCurrentIndex(7);
        QVERIFY(pencere::ekranGoruntusu(w, "kampanyatanim_cari"));
    }
};

QTEST_MAIN(TestKampanyatanimfrm)
#include "test_kampanyatanimfrm.moc"
