// The helpers of card windows: card stepping within kind and centre, the grid text search, the
// centre combo, the card information fields and small helpers, the record information box and
// the record history (both engines where they read the database), the shortcut-hint panel,
// and screenshots of "Kayıt Bilgileri" and "Kayıt Geçmişi".
#include "kart_ornekleri.h"

#include "kayitbilgifrm.h"
#include "kisayol.h"
#include "logfrm.h"
#include "ozelkod_alansec.h"
#include "u_genel_arama.h"
#include "u_genel_bilgi.h"
#include "u_genel_sm.h"
#include "u_log.h"
#include "query.h"
#include "record_window.h"
#include "sayi_kutusu.h"
#include "scm/dialog_sonuclari.h"
#include "db_error.h"
#include "yerel_dialog_sonuclari.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using ornek::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

db::Dataset aramaVerisi(const QList<QStringList>& satirlar)
{
    db::Dataset d(QStringList{QStringLiteral("KOD"), QStringLiteral("UNVAN")});
    for (const QStringList& satir : satirlar)
        d.append({satir.at(0), satir.at(1)});
    d.first();
    return d;
}

const QStringList kMerkezler{QStringLiteral("1|Merkez"), QString::fromUtf8("2|Şube")};

} // namespace

class TestKartYardimcilari : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // kasatanim steps over cash desks only, within the user's centre or none; at the ends 0.
    void stepping_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<bool>("sonraki");
        QTest::addColumn<bool>("uc");
        QTest::addColumn<qint64>("mevcut");
        QTest::addColumn<int>("merkez"); // the user's own centre in mode 1; 0: mode 0
        QTest::addColumn<qint64>("beklenen");
        QTest::newRow("previous cash desk, centre 2") << "kasatanim" << false << false << qint64(10) << 2 << qint64(8);
        QTest::newRow("previous cash desk, no centres") << "kasatanim" << false << false << qint64(10) << 0 << qint64(9);
        QTest::newRow("first cash desk") << "kasatanim" << true << true << qint64(999) << 2 << qint64(3);
        QTest::newRow("last cash desk, centre 2") << "kasatanim" << false << true << qint64(0) << 2 << qint64(12);
        QTest::newRow("before the first") << "kasatanim" << false << false << qint64(3) << 0 << qint64(0);
        QTest::newRow("after the last") << "kasatanim" << true << false << qint64(12) << 0 << qint64(0);
        QTest::newRow("accounts skip cash desks") << "chtanim" << true << false << qint64(3) << 0 << qint64(7);
        QTest::newRow("bank accounts") << "bankahesaptanim" << true << true << qint64(0) << 0 << qint64(20);
        QTest::newRow("plain table") << "depotanim" << true << false << qint64(40) << 0 << qint64(41);
    }
    void stepping()
    {
        QFETCH(QString, tablo);
        QFETCH(bool, sonraki);
        QFETCH(bool, uc);
        QFETCH(qint64, mevcut);
        QFETCH(int, merkez);
        QFETCH(qint64, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM chtanim"));
        QVERIFY(f.exec(s("INSERT INTO chtanim (ID, CHKOD, CHMUSTERITIP, SM) VALUES (3, 'K3', 'Kasa', NULL), (7, 'C7', 'Alıcı', 0), "
                         "(8, 'K8', 'Kasa', 0), (9, 'K9', 'Kasa', 5), (12, 'K12', 'Kasa', 2), (20, 'B20', 'Banka Hesabı', 0)")));
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD) VALUES (40, 'A'), (41, 'B')"));
        f.merkezler(merkez ? 1 : 0, merkez, kMerkezler);
        const qint64 id = sonraki ? core::kart_sonraki(tablo, uc, mevcut) : core::kart_onceki(tablo, uc, mevcut);
        QCOMPARE(id, beklenen);
    }

    // a-z and Turkish letters fold; forward wraps to the first, backward to the last; no
    // match shows the message and leaves the start record; the model is attached again.
    void search()
    {
        openertest::Context c;
        db::Dataset d = aramaVerisi({{"1", "ABCDEF"}, {"2", s("şeker")}, {"3", "XYZ"}});
        grid::GridModel model;
        model.setDataset(&d);
        QVERIFY(core::arama_ilk(d, &model, QStringLiteral("ab"), nullptr));
        QCOMPARE(d.recNo(), 0);
        QVERIFY(core::arama_iceriyormu(QStringLiteral("cde"), QStringLiteral("ABCDEF")));
        for (const char* metin : {"Ş", "ş", "çay", "ismi"})
            QVERIFY2(core::arama_iceriyormu(s(metin), s("ÇAY ŞEKER İSMİ ISMI")), metin);
        QVERIFY(!core::arama_iceriyormu(s("ğ"), s("gazete")));

        DialogSeam::instance().clear();
        QVERIFY(!core::arama_ilk(d, &model, s("Ğ"), nullptr));
        QCOMPARE(d.recNo(), 0);
        QCOMPARE(gorulen().last(), s("hata2:Arama Metni Bulunamadı"));
        QVERIFY(gorulen().contains(s("bekleme:Aranıyor")));
        QCOMPARE(model.dataset(), &d);

        d.moveTo(2);
        QVERIFY(core::arama_sonraki(d, &model, QStringLiteral("abc"), nullptr)); // wraps to the first
        QCOMPARE(d.recNo(), 0);
        QVERIFY(core::arama_onceki(d, &model, QStringLiteral("xy"), nullptr)); // wraps to the last
        QCOMPARE(d.recNo(), 2);
        d.moveTo(1);
        QVERIFY(!core::arama_sonraki(d, nullptr, QStringLiteral("yok"), nullptr));
        QCOMPARE(d.recNo(), 2); // the start record: one further on

        db::Dataset bos(QStringList{QStringLiteral("KOD")});
        DialogSeam::instance().clear();
        QVERIFY(!core::arama_ilk(bos, nullptr, QStringLiteral("a"), nullptr));
        QCOMPARE(gorulen().last(), s("hata2:Arama Metni Bulunamadı"));
    }

    // The search reads a stored number with the decimal comma and a date day first, as the clerk
    // types them and the list shows them, on both engines (SQLite keeps dates as ISO text).
    void searchReadsNumbersAndDatesAsTyped_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("kod"); // the found card's code; empty: not found
        QTest::newRow("a price with the comma") << s("12,5") << "S2";
        QTest::newRow("a large amount") << s("12345678,9") << "S3";
        QTest::newRow("a large amount as the list shows it") << s("12.345.678,9") << "S3";
        QTest::newRow("a whole amount as the list shows it") << s("1.000") << "S1";
        QTest::newRow("an amount with the list's decimals") << s("12.345.678,90") << "S3";
        QTest::newRow("a price with trailing zeros") << s("12,50") << "S2";
        QTest::newRow("a date") << s("25.12.2026") << "S3";
        QTest::newRow("a Turkish name in lower case") << s("şeker") << "S2";
        QTest::newRow("the stored form is not typed") << s("2026-12-25") << "";
    }
    void searchReadsNumbersAndDatesAsTyped()
    {
        QFETCH(QString, metin);
        QFETCH(QString, kod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec(s("INSERT INTO stoktanim (STOKKOD, STOKISIM, FIYAT1, KTARIHSAAT) VALUES "
                         "('S1', 'ÇAY', 1000, '2026-01-02 00:00:00'), ('S2', 'TOZ ŞEKER', 12.5, '2026-01-03 00:00:00'), "
                         "('S3', 'KAHVE', 12345678.9, '2026-12-25 00:00:00')")));
        core::Query q(f.baglanti());
        q.SQL = QStringList{QStringLiteral("SELECT STOKKOD, STOKISIM, FIYAT1, KTARIHSAAT FROM stoktanim ORDER BY STOKKOD")};
        q.open();
        QCOMPARE(q.recordCount(), 3);
        q.first();
        const bool bulundu = core::arama_ilk(q, nullptr, metin, nullptr);
        QCOMPARE(bulundu, !kod.isEmpty());
        if (bulundu)
            QCOMPARE(q.text(QStringLiteral("STOKKOD")), kod);
    }

    // Mode 1 without own centre: every centre, enabled, the card's centre selected; a new card:
    // the user's own, else the first; an existing card of a centre outside the list: none, its
    // centre kept. Mode 0 leaves the combo alone.
    void centres()
    {
        openertest::Context c;
        const auto merkez = [&c](int mod, int kendi) {
            c.login->values.insert(QStringLiteral("SMCALISMA"), QString::number(mod));
            c.login->values.insert(QStringLiteral("SM"), QString::number(kendi));
            c.login->centres = kMerkezler;
        };
        QWidget panel;
        QComboBox combo(&panel);
        panel.hide();
        merkez(1, 0);
        core::sm_combodoldur(&panel, &combo, 2);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(0), QStringLiteral("[1] Merkez"));
        QCOMPARE(combo.itemText(1), s("[2] Şube"));
        QVERIFY(combo.isEnabled());
        QCOMPARE(combo.currentIndex(), 1);
        QVERIFY(!panel.isHidden());
        QCOMPARE(core::sm_secilenid(&combo), 2);
        QVERIFY(core::sm_kartkontrol(&combo));
        QCOMPARE(core::sm_listeindeksi(1), 0);
        QCOMPARE(core::sm_listeindeksi(9), -1);
        core::sm_combodoldur(&panel, &combo, -1); // a new card
        QCOMPARE(combo.currentIndex(), 0);
        core::sm_combodoldur(&panel, &combo, 9); // a card of a centre outside the list keeps it
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(core::sm_secilenid(&combo), 9);
        QVERIFY(core::sm_kartkontrol(&combo));
        core::sm_combodoldur(&panel, &combo, 0);
        QCOMPARE(core::sm_secilenid(&combo), 0);

        merkez(1, 2);
        core::sm_combodoldur(&panel, &combo, -1);
        QCOMPARE(combo.currentIndex(), 1);
        core::sm_combodoldur(&panel, &combo, 9);
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(!combo.isEnabled());
        DialogSeam::instance().clear();
        QVERIFY(!core::sm_kartkontrol(&combo)); // not his centre: he may not write it
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili Kart Yetki Sorumluluğunuzda Değil")});
        core::sm_combodoldur(&panel, &combo, 1);
        DialogSeam::instance().clear();
        QVERIFY(!core::sm_kartkontrol(&combo));
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili Kart Yetki Sorumluluğunuzda Değil")});

        QWidget panel0;
        QComboBox combo0(&panel0);
        combo0.addItem(QStringLiteral("tasarim"));
        panel0.hide();
        merkez(0, 2);
        core::sm_combodoldur(&panel0, &combo0, 1);
        QCOMPARE(combo0.count(), 1);
        QCOMPARE(combo0.itemText(0), QStringLiteral("tasarim"));
        QVERIFY(panel0.isHidden());
        QCOMPARE(core::sm_secilenid(&combo0), 0);
        QVERIFY(core::sm_kartkontrol(&combo0));
    }

    // Income/expense card fields and their special-code combo; a cheque's state text.
    void cardInformation()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO gelirgidertanim (ID, KARTKODU, KARTISMI, KALEMOZELKODVAR) VALUES (1, 'G1', 'KIRA', 0), "
                       "(2, 'G2', 'YAKIT', 1)"));
        QVERIFY(f.exec("INSERT INTO stokozelkod (OZELKODNO, ACIKLAMA, KISAISIM) VALUES (12, 'Benzin', 'B'), (12, 'Dizel', 'A'), "
                       "(3, 'Baska', 'C')"));
        QWidget kap;
        QLineEdit kod(&kap), isim(&kap);
        QComboBox ozel(&kap);
        ozel.setEditable(true);
        ozel.setEditText(QStringLiteral("Dizel"));
        core::gelirgider_bilgigoster(1, &kod, &isim, &ozel);
        QCOMPARE(kod.text(), QStringLiteral("G1"));
        QCOMPARE(isim.text(), QStringLiteral("KIRA"));
        QVERIFY(ozel.isHidden());
        QCOMPARE(ozel.count(), 0);
        QCOMPARE(isim.width(), 341);
        ozel.setEditText(QStringLiteral("Dizel"));
        core::gelirgider_bilgigoster(2, &kod, &isim, &ozel);
        QVERIFY(!ozel.isHidden());
        QCOMPARE(ozel.count(), 2);
        QCOMPARE(ozel.itemText(0), QStringLiteral("Dizel")); // ordered by KISAISIM
        QCOMPARE(ozel.currentText(), QStringLiteral("Dizel"));
        QCOMPARE(isim.width(), 209);

        QComboBox liste;
        core::ozelkod_combodoldur(&liste, 3);
        QCOMPARE(liste.count(), 1);
        QCOMPARE(liste.itemText(0), QStringLiteral("Baska"));

        QVERIFY(f.exec(s("INSERT INTO chtanim (ID, CHKOD, CHUNVAN, CHMUSTERITIP) VALUES (90, 'C90', 'ÖRNEK TİC.', 'Alıcı')")));
        QVERIFY(f.exec(s("INSERT INTO portfoytanim (ID, PORTFOYISIM) VALUES (91, 'MÜŞTERİ PORTFÖYÜ')")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO cektanim (ID, CEKNO, CHID, TUTAR, DURUM, VADETARIH, PORTFOYID) VALUES "
                                      "(5, 'C-5', 90, 1234.5, 'M3', %1, 91)")
                           .arg(f.db->dialect().dateLiteral(QDate(2017, 6, 15)))));
        QLineEdit no, unvan, tutar, durum, portfoy;
        core::cek_bilgigoster(5, &no, &unvan, &tutar, &durum, &portfoy);
        QCOMPARE(no.text(), QStringLiteral("C-5"));
        QCOMPARE(unvan.text(), s("ÖRNEK TİC."));
        QCOMPARE(tutar.text(), QStringLiteral("1.234,50"));
        QCOMPARE(durum.text(), s("15.06.2017 vadeli, Ciro Edilmiş Müşteri Çeki"));
        QCOMPARE(portfoy.text(), s("MÜŞTERİ PORTFÖYÜ"));
    }

    void stateTexts_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("metin");
        QTest::newRow("M1 cheque") << "M1" << false << s(" vadeli, Portföydeki Müşteri Çeki");
        QTest::newRow("M8 note") << "M8" << true << s(" vadeli, Müşteriye İade Müşteri Senedi");
        QTest::newRow("F2 cheque") << "F2" << false << s(" vadeli, Bankaya Ödenmiş Firma Çeki");
        QTest::newRow("F4 note") << "F4" << true << s(" vadeli, İade Firma Senedi");
        QTest::newRow("F5 unknown") << "F5" << false << QString();
        QTest::newRow("M9 unknown") << "M9" << true << QString();
        QTest::newRow("empty") << "" << false << QString();
    }
    void stateTexts()
    {
        QFETCH(QString, durum);
        QFETCH(bool, senet);
        QFETCH(QString, metin);
        QCOMPARE(core::ceksenet_durummetni(durum, senet), metin);
    }

    // The special-code field choice, the report file check, the ledger of a movement.
    void smallHelpers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QCOMPARE(ozelkod_alansec(3), 0);
        QVERIFY(gorulen().isEmpty());
        ozelkod_alansec(1);
        QCOMPARE(DialogSeam::instance().last().details,
                 (QStringList{s("Stok Özel Kod 1"), s("Stok Özel Kod 2"), s("Stok Özel Kod 3")}));

        QTemporaryDir klasor;
        DialogSeam::instance().clear();
        QVERIFY(!core::rapor_dosyakontrol(klasor.filePath(QStringLiteral("yok.vt"))));
        QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:Rapor tanımı bulunamadı!")});
        QFile dosya(klasor.filePath(QStringLiteral("var.vt")));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.close();
        QVERIFY(core::rapor_dosyakontrol(dosya.fileName()));

        openertest::Recorder r;
        openertest::registerAll(f.c.table(), r);
        f.c.levels('7');
        QVERIFY(f.exec(s("INSERT INTO chtanim (ID, CHKOD, CHMUSTERITIP) VALUES (30, 'P30', 'Pos Komisyon Hesabı'), "
                         "(31, 'K31', 'Kasa'), (32, 'A32', 'Alıcı')")));
        QVERIFY(f.exec("INSERT INTO carihareket (ID, CHID) VALUES (1, 30), (2, 31), (3, 32), (4, 0)"));
        DialogSeam::instance().clear();
        core::carihareket_kartdetayac(99);
        QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:Cari hareket bulunamadı")});
        for (qint64 id : {1, 2, 3, 4})
            core::carihareket_kartdetayac(id);
        QCOMPARE(r.calls, (QStringList{"caridetay.detayAc 30 3", "caridetay.detayAc 31 2", "caridetay.detayAc 32 1"}));
    }

    // Null audit columns: "Bilinmiyor" and three empty fields; no row: the message; a row with
    // both: creator and changer; a table without the change columns reads them empty.
    void recordInformation()
    {
        try {
            recordInformationBody();
        } catch (const core::DbError& e) {
            QFAIL(qPrintable(e.message() + u' ' + e.statement().join(u' ')));
        }
    }

private:
    void recordInformationBody()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO fatura (ID) VALUES (1)"));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO fatura (ID, KKULLANICI, KTARIHSAAT, DKULLANICI, DTARIHSAAT) VALUES "
                                      "(2, 'ahmet', %1, 'mehmet', %2)")
                           .arg(f.db->dialect().dateLiteral(QDateTime(QDate(2026, 3, 4), QTime(9, 30))),
                                f.db->dialect().dateLiteral(QDateTime(QDate(2026, 3, 5), QTime(14, 0))))));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO depotanim (ID, KKULLANICI, KTARIHSAAT) VALUES (80, 'ayse', %1)")
                           .arg(f.db->dialect().dateLiteral(QDate(2026, 2, 1)))));
        core::Tkayitbilgifrm& k = core::kayitbilgifrm();
        QVERIFY(k.doldur(QStringLiteral("fatura"), 1));
        QCOMPARE((QStringList{k.kaydeden->text(), k.kayitZamani->text(), k.degistiren->text(), k.degisimZamani->text()}),
                 (QStringList{"Bilinmiyor", "", "", ""}));
        QVERIFY(!k.kayitBilgiGoster(QStringLiteral("fatura"), 404));
        QCOMPARE(gorulen(), QStringList{s("yerel_basarisiz:Kayıt bilgilerine ulaşılamıyor")});
        QVERIFY(k.kayitBilgiGoster(QStringLiteral("depotanim"), 80));
        QCOMPARE(k.kaydeden->text(), QStringLiteral("ayse"));
        QCOMPARE(k.degistiren->text(), QString());
        QVERIFY(k.doldur(QStringLiteral("fatura"), 2));
        QCOMPARE((QStringList{k.kaydeden->text(), k.kayitZamani->text(), k.degistiren->text(), k.degisimZamani->text()}),
                 (QStringList{"ahmet", "04.03.2026 09:30:00", "mehmet", "05.03.2026 14:00:00"}));
        QVERIFY(pencere::ekranGoruntusu(k, "kayit_bilgileri"));
    }

private slots:
    // Two saves by two users: two lines in time order (not the order of IDs); kinds apart.
    void history()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (5, 'D5', 'ILK')"));
        core::CardRecord kayit(f.baglanti(), QStringLiteral("depotanim"), 102);
        kayit.alanEkle(QStringLiteral("DEPOISIM"), core::AlanTuru::Metin);
        QVERIFY(kayit.yukle(5));
        kayit.setDeger(QStringLiteral("DEPOISIM"), QStringLiteral("IKINCI"));
        QVERIFY(kayit.kaydet(QStringLiteral("ali")));
        kayit.setDeger(QStringLiteral("DEPOISIM"), QStringLiteral("UCUNCU"));
        QVERIFY(kayit.kaydet(QStringLiteral("veli")));
        core::log_yaz(f.baglanti(), 101, 5, QStringLiteral("baska"));
        const QString dun = f.db->dialect().dateLiteral(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO log (TIP, KARTID, KULLANICI, TARIHSAAT) VALUES (102, 5, 'eski', %1)").arg(dun)));
        core::Tlogfrm w;
        w.doldur(QStringLiteral("ayse"), QStringLiteral("01.01.2026 07:00:00"), 102, 5);
        QStringList kullanicilar;
        for (int r = 0; r < w.kayitlar.recordCount(); ++r)
            kullanicilar << w.kayitlar.valueAt(r, 0).toString();
        QCOMPARE(kullanicilar, (QStringList{"eski", "ali", "veli"}));
        // The change time day first, as the creation time beside it (it showed the stored text).
        QCOMPARE(w.DBGrid1->gridModel()->displayText(0, 1), QStringLiteral("01.01.2026 08:00:00"));
        w.doldur(QString(), QString(), 101, 5);
        QCOMPARE(w.kayitlar.recordCount(), 1);
        w.doldur(QStringLiteral("ayse"), QStringLiteral("01.01.2026 07:00:00"), 102, 5);
        QVERIFY(pencere::ekranGoruntusu(w, "kayit_gecmisi"));
        DialogSeam::instance().clear();
        core::log_goster(QStringLiteral("ayse"), QString(), 102, 5);
        QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::kayitgecmisi));
        QCOMPARE(DialogSeam::instance().last().details.size(), 3);
    }

    // Amounts show in the Turkish format; the calculator on a field takes its value and puts
    // the result back; Ctrl+H on a bound amount of a window does the same.
    void amountsAndCalculator()
    {
        QCOMPARE(core::FieldBindings::tutarMetni(1234.5), QStringLiteral("1.234,50"));
        QCOMPARE(core::FieldBindings::tutarMetni(-0.004), QStringLiteral("0,00"));
        QCOMPARE(core::FieldBindings::tutarDegeri(QStringLiteral("1.234,50")), 1234.5);
        QCOMPARE(core::FieldBindings::tutarDegeri(QStringLiteral("7")), 7.0);
        QLineEdit alan;
        alan.setText(QStringLiteral("10,00"));
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("C15="));
        core::hesapmakinesi_ac(true, &alan);
        QCOMPARE(alan.text(), QStringLiteral("15,00"));
        DialogSeam::instance().queueResult(scm::kRed, QStringLiteral("C99="));
        core::hesapmakinesi_ac(true, &alan); // refused: the field keeps its value
        QCOMPARE(alan.text(), QStringLiteral("15,00"));
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hesapmakinesi"));

        openertest::Context c;
        core::RecordWindow w;
        auto* tutar = new QLineEdit(&w);
        auto* metin = new QLineEdit(&w);
        w.alanBagla(tutar, QStringLiteral("TUTAR"), core::AlanTuru::Ondalik);
        w.alanBagla(metin, QStringLiteral("ACIKLAMA"), core::AlanTuru::Metin);
        w.baglar().doldur({{QStringLiteral("TUTAR"), 2.5}, {QStringLiteral("ACIKLAMA"), QStringLiteral("x")}});
        QCOMPARE(tutar->text(), QStringLiteral("2,50"));
        QVERIFY(!w.degisiklikVar());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        metin->setFocus();
        DialogSeam::instance().clear();
        QTest::keyClick(metin, Qt::Key_H, Qt::ControlModifier); // not a number: no calculator
        QVERIFY(DialogSeam::instance().shown().isEmpty());
        tutar->setFocus();
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("C10="));
        QTest::keyClick(tutar, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(tutar->text(), QStringLiteral("10,00"));
        QVERIFY(w.degisiklikVar());
        QVariantMap okunan;
        w.baglar().oku(okunan);
        QCOMPARE(okunan.value(QStringLiteral("TUTAR")).toDouble(), 10.0);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
    }

    // The forms a clerk types a number in: the Turkish comma with dots grouping thousands, a
    // number pad's decimal point where the dot cannot group thousands.
    void typedNumberForms_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("sayi");
        QTest::addColumn<double>("deger");
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("grouped with comma") << "1.234,50" << true << 1234.5;
        QTest::newRow("a dot grouping thousands") << "1.250" << true << 1250.0;
        QTest::newRow("a number pad's point") << "12.5" << true << 12.5;
        QTest::newRow("a point after 0") << "0.125" << true << 0.125;
        QTest::newRow("a point after -0") << "-0.125" << true << -0.125;
        QTest::newRow("a point first") << ".125" << true << 0.125;
        QTest::newRow("two groups") << "1.234.567" << true << 1234567.0;
        QTest::newRow("a group after 0 with comma") << "0.125,5" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("a letter") << "12,5x" << false << 0.0;
        QTest::newRow("empty") << "" << true << 0.0;
    }
    void typedNumberForms()
    {
        QFETCH(QString, yazilan);
        QFETCH(bool, sayi);
        QFETCH(double, deger);
        const std::optional<double> v = core::sayiCoz(yazilan);
        QCOMPARE(v.has_value(), sayi);
        if (sayi)
            QCOMPARE(*v, deger);
    }

    // The calculator's result goes into a number field with the field's own decimals: a
    // quantity of three decimals keeps its third, a whole number shows none.
    void calculatorKeepsTheFieldsDecimals_data()
    {
        QTest::addColumn<int>("ondalik");   // -1: a whole-number field
        QTest::addColumn<int>("enAz");      // the fewest decimals shown, -1 all of them
        QTest::addColumn<QString>("tuslar");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<double>("deger");
        QTest::newRow("quantity of three decimals") << 3 << -1 << "C17/8=" << "2,125" << 2.125;
        QTest::newRow("price of four, at least two shown") << 4 << 2 << "C1234,5678=" << "1.234,5678" << 1234.5678;
        QTest::newRow("price of four, fewer digits") << 4 << 2 << "C12,5=" << "12,50" << 12.5;
        QTest::newRow("whole number") << -1 << -1 << "C3*4=" << "12" << 12.0;
    }
    void calculatorKeepsTheFieldsDecimals()
    {
        QFETCH(int, ondalik);
        QFETCH(int, enAz);
        QFETCH(QString, tuslar);
        QFETCH(QString, gorunen);
        QFETCH(double, deger);
        QLineEdit alan;
        if (ondalik < 0)
            core::tamSayiAlani(&alan);
        else
            core::sayiAlani(&alan, ondalik, enAz);
        core::sayiAlaniYaz(&alan, 1.0);
        DialogSeam::instance().queueResult(scm::kKabul, tuslar);
        core::hesapmakinesi_ac(true, &alan);
        QCOMPARE(alan.text(), gorunen);
        QCOMPARE(core::sayiAlaniDegeri(&alan), deger);
    }

    // A bounded number field (a discount of 0 to 100): what the clerk types outside the bounds is
    // refused with the field's reason and the value before stands, read before he leaves the
    // field too; a value the program wrote is neither refused nor zeroed, even outside them.
    void boundedFieldTakesTypedEntries_data()
    {
        QTest::addColumn<double>("yazilmis"); // the value the program wrote
        QTest::addColumn<QString>("yazilan"); // typed over it; empty: the clerk only passes by
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("mesaj");
        const QString sinir = s("hata:") + s(core::kIskontoSiniri);
        QTest::newRow("12,5 taken") << 10.0 << "12,5" << 12.5 << QString();
        QTest::newRow("100 taken") << 10.0 << "100" << 100.0 << QString();
        QTest::newRow("0 taken") << 10.0 << "0" << 0.0 << QString();
        QTest::newRow("-5 refused") << 10.0 << "-5" << 10.0 << sinir;
        QTest::newRow("1.000 refused") << 10.0 << "1.000" << 10.0 << sinir;
        QTest::newRow("100,01 refused") << 10.0 << "100,01" << 10.0 << sinir;
        QTest::newRow("no number") << 10.0 << "12,5x" << 10.0 << s("hata:Geçersiz sayı");
        QTest::newRow("program's 150 kept") << 150.0 << "" << 150.0 << QString();
        QTest::newRow("program's -1 kept") << -1.0 << "" << -1.0 << QString();
        QTest::newRow("program's 150, typed 1000") << 150.0 << "1000" << 150.0 << sinir;
    }
    void boundedFieldTakesTypedEntries()
    {
        QFETCH(double, yazilmis);
        QFETCH(QString, yazilan);
        QFETCH(double, deger);
        QFETCH(QString, mesaj);
        QLineEdit alan;
        core::sayiAlani(&alan, 2);
        core::sayiAlaniSiniri(&alan, 0, 100, core::kIskontoSiniri);
        core::sayiAlaniYaz(&alan, yazilmis);
        alan.selectAll();
        QTest::keyClicks(&alan, yazilan);
        QCOMPARE(core::sayiAlaniDegeri(&alan), deger); // still in the field
        QTest::keyClick(&alan, Qt::Key_Return);
        QCOMPARE(core::sayiAlaniDegeri(&alan), deger);
        QCOMPARE(gorulen(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        DialogSeam::instance().clear();
        QVERIFY(core::sayiAlaniAlir(&alan, 100));
        QVERIFY(!core::sayiAlaniAlir(&alan, -0.5)); // from the calculator
        QCOMPARE(gorulen(), QStringList{s("hata:") + s(core::kIskontoSiniri)});
    }

    // A spin box of whole numbers (a term in days, a number's index position) shows a typed
    // separator and refuses a fraction with its reason, the value before standing; the plain
    // spin box read "12,5" as 125 where the range reaches a thousand, and as 12 below it.
    void wholeNumberBoxRefusesAFraction_data()
    {
        QTest::addColumn<int>("enCok");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("deger");
        QTest::addColumn<QString>("mesaj");
        const QString tam = s("hata:") + s(core::kTamSayiOlmali);
        const int buyuk = std::numeric_limits<int>::max();
        QTest::newRow("12,5 with a wide range") << buyuk << "12,5" << 30 << tam;
        QTest::newRow("12,5 days of 0 to 100") << 100 << "12,5" << 30 << tam;
        QTest::newRow("decimal point") << buyuk << "12.5" << 30 << tam;
        QTest::newRow("negative fraction") << buyuk << "-2,5" << 30 << tam;
        QTest::newRow("grouped thousands taken") << buyuk << "1.234" << 1234 << QString();
        QTest::newRow("whole with a zero fraction") << 100 << "12,0" << 12 << QString();
        QTest::newRow("digits taken") << buyuk << "125" << 125 << QString();
        QTest::newRow("two commas") << buyuk << "1,2,3" << 30 << s("hata:Geçersiz sayı");
    }
    void wholeNumberBoxRefusesAFraction()
    {
        QFETCH(int, enCok);
        QFETCH(QString, yazilan);
        QFETCH(int, deger);
        QFETCH(QString, mesaj);
        core::TamSayiKutusu kutu;
        kutu.setRange(-5, enCok);
        kutu.setValue(30);
        kutu.show();
        QApplication::setActiveWindow(&kutu);
        kutu.setFocus(Qt::TabFocusReason);
        QVERIFY(kutu.hasFocus());
        kutu.selectAll();
        QTest::keyClicks(&kutu, yazilan);
        QCOMPARE(kutu.text(), yazilan); // nothing dropped as typed
        QTest::keyClick(&kutu, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(kutu.value(), deger);
        QCOMPARE(kutu.text(), QString::number(deger));
        QCOMPARE(gorulen(), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
    }

    // A value the program sets while the box holds the focus (the next card loaded into it) is
    // the one a refused entry brings back, also after the clerk had typed a number there; a
    // typed number stays an entry that a refusal undoes.
    void refusedEntryBringsBackTheValueSetInFocus_data()
    {
        QTest::addColumn<bool>("tamSayi");
        QTest::addColumn<QString>("onceYazilan"); // typed before the program sets its value
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("konan");        // set by the program while in focus; -1 none
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("mesaj");
        const QString gecersiz = s("hata:Geçersiz sayı");
        const QString tam = s("hata:") + s(core::kTamSayiOlmali);
        QTest::newRow("number box, card loaded") << false << "" << "12a" << 1234.5 << 1234.5 << gecersiz;
        QTest::newRow("number box, typed then loaded") << false << "99" << "1,2,3" << 12345678.9 << 12345678.9 << gecersiz;
        QTest::newRow("number box, typed only") << false << "99" << "12a" << -1.0 << 30.0 << gecersiz;
        QTest::newRow("number box, formatted text typed") << false << "1.234,50" << "x" << -1.0 << 30.0 << gecersiz;
        QTest::newRow("whole box, card loaded") << true << "" << "12,5" << 45.0 << 45.0 << tam;
        QTest::newRow("whole box, typed then loaded") << true << "7" << "7,5" << 8.0 << 8.0 << tam;
        QTest::newRow("whole box, typed only") << true << "12" << "12,5" << -1.0 << 30.0 << tam;
    }
    void refusedEntryBringsBackTheValueSetInFocus()
    {
        QFETCH(bool, tamSayi);
        QFETCH(QString, onceYazilan);
        QFETCH(QString, yazilan);
        QFETCH(double, konan);
        QFETCH(double, deger);
        QFETCH(QString, mesaj);
        core::SayiKutusu sayi;
        sayi.setDecimals(2);
        sayi.setRange(-1e9, 1e9);
        core::TamSayiKutusu tamKutu;
        tamKutu.setRange(-5, 1000);
        QAbstractSpinBox* kutu = tamSayi ? static_cast<QAbstractSpinBox*>(&tamKutu) : &sayi;
        const auto koy = [&](double v) { tamSayi ? tamKutu.setValue(int(v)) : sayi.setValue(v); };
        const auto oku = [&] { return tamSayi ? double(tamKutu.value()) : sayi.value(); };
        koy(30);
        kutu->show();
        QApplication::setActiveWindow(kutu);
        kutu->setFocus(Qt::TabFocusReason);
        QVERIFY(kutu->hasFocus());
        kutu->selectAll();
        QTest::keyClicks(kutu, onceYazilan);
        if (konan >= 0)
            koy(konan);
        kutu->selectAll();
        QTest::keyClicks(kutu, yazilan);
        QTest::keyClick(kutu, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(oku(), deger);
        QCOMPARE(gorulen(), QStringList{mesaj});
    }

    // Re-query keeps the row number; a shorter list stays where the dataset stops.
    void requery()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.exec("DELETE FROM depotanim"));
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD) VALUES (1, 'A'), (2, 'B'), (3, 'C')"));
        core::Query q(f.baglanti());
        q.setSql(QStringLiteral("SELECT ID,DEPOKOD FROM depotanim ORDER BY ID"));
        q.open();
        grid::GridModel model;
        model.setDataset(&q);
        q.moveTo(1);
        QVERIFY(f.exec("INSERT INTO depotanim (ID, DEPOKOD) VALUES (0, '0')"));
        core::sorgu_yenile(q, &model);
        QCOMPARE(q.recordCount(), 4);
        QCOMPARE(q.recNo(), 1);
        QCOMPARE(model.dataset(), &q);
        q.moveTo(3);
        QVERIFY(f.exec("DELETE FROM depotanim WHERE ID>1"));
        core::sorgu_yenile(q, &model);
        QCOMPARE(q.recordCount(), 2);
        QVERIFY(q.recNo() < 2 || q.eof());
    }

    // Two entries: keys in red bold brackets, height 36; empty text: height 6, shown; a second
    // call leaves one panel. The panel lies beside its field inside the window and never over
    // the field, the next field of the tab order or a button: below when that is free, else
    // beside; at the top or the right edge it stays inside.
    void hints()
    {
        QWidget form;
        form.resize(400, 300);
        auto* kap = new QWidget(&form);
        kap->setGeometry(0, 0, 400, 300);
        auto* alan = new QLineEdit(kap);
        alan->setGeometry(20, 40, 100, 20);
        auto* ust = new QLineEdit(kap);
        ust->setGeometry(20, 0, 100, 20);
        auto* sagda = new QLineEdit(kap);
        sagda->setGeometry(330, 200, 60, 20);
        form.show();
        QPointer<QWidget> panel;
        const auto serbest = [&](QWidget* kontrol, const QList<QWidget*>& digerleri) {
            QVERIFY(kap->rect().contains(panel->geometry()));
            QVERIFY(!panel->geometry().intersects(kontrol->geometry()));
            for (QWidget* w : digerleri)
                QVERIFY2(!panel->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
        };
        core::kisayol_goster(panel, alan, kap, 0, s("Enter/Kodu Bul|F2/Listeden Seç"), &form);
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->height(), 36);
        QCOMPARE(panel->pos(), QPoint(20, 40 + 20 + 2)); // below, nothing there
        serbest(alan, {ust});
        auto* dugme = new QPushButton(QStringLiteral("Kaydet"), kap);
        dugme->setGeometry(20, 64, 80, 24);
        dugme->show();
        core::kisayol_goster(panel, alan, kap, 0, s("Enter/Kodu Bul|F2/Listeden Seç"), &form);
        QCOMPARE(panel->pos(), QPoint(20 + 100 + 4, 40)); // the button below: beside the field
        serbest(alan, {ust, dugme});
        QStringList anahtarlar;
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->font().bold()) {
                anahtarlar << l->text();
                QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::red));
            }
        QCOMPARE(anahtarlar, (QStringList{"[Enter]", "[F2]"}));
        QVERIFY(pencere::ekranGoruntusu(form, "kisayol_paneli"));

        core::kisayol_goster(panel, alan, kap, 0, QString(), &form);
        QCOMPARE(panel->height(), 6);
        QVERIFY(panel->isVisible());
        QCOMPARE(kap->findChildren<QWidget*>(QStringLiteral("kisayolpanel")).size(), 1);
        core::kisayol_goster(panel, ust, kap, 1, QStringLiteral("F3/Kart Seç"), &form);
        serbest(ust, {alan, dugme}); // no room above the top field: beside it
        core::kisayol_goster(panel, sagda, kap, 0, s("Enter/Kodu Bul|F2/Listeden Seç|F7/Yeni Kart Seç"), &form);
        serbest(sagda, {alan, ust, dugme});
        core::kisayol_gizle(panel);
        QVERIFY(!panel->isVisible());
        QPointer<QWidget> bos;
        core::kisayol_gizle(bos);

        QCOMPARE(core::kisayol_parca(QStringLiteral("a|b||c"), 4, QStringLiteral("|")), QStringLiteral("c"));
        QCOMPARE(core::kisayol_parca(QStringLiteral("a|b"), 0, QStringLiteral("|")), QStringLiteral("a"));
        QCOMPARE(core::kisayol_parca(QStringLiteral("a|b"), 3, QStringLiteral("|")), QString());
    }
};

QTEST_MAIN(TestKartYardimcilari)
#include "test_kart_yardimcilari.moc"
