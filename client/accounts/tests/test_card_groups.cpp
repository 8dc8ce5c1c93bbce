// Card groups on the run's engine through their windows offscreen: the new-group dialog, the
// first and later saves (creator, positions, log row, one transaction), the member list's
// operations as one table, rights, delete, the unsaved-changes question (also on closing),
// export and map, the keys, and an account's groups ("Bağlı Gruplar").
#include "grup_test_ortami.h"
#include "pencere_testi.h"

#include "accounts/card_group.h"
#include "accounts/gruptanimfrm.h"
#include "accounts/kartgruplarifrm.h"
#include "accounts/register_openers.h"
#include "accounts/yenigruptanimfrm.h"

#include "form_openers.h"
#include "u_sec.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVariantMap>

using namespace gruptest;
using accounts::Tgruptanimfrm;

namespace {

// The new-group dialog's scripted answer: code, name and (when >= 0) kind, "Liste Oluştur".
void yeniGrupCevabi(const QString& kod, const QString& isim, int tip)
{
    QVariantMap alanlar{{"Edit1", kod}, {"Edit2", isim}};
    if (tip >= 0)
        alanlar.insert("ComboBox1", tip);
    ui::DialogSeam::instance().queueResult(accounts::Tyenigruptanimfrm::kOlustur, alanlar, {}, "yenigrup");
}

struct Kartlar {
    QList<qint64> id; // accounts A, B, C, D
    explicit Kartlar(Ortam& o)
    {
        for (const char* k : {"A", "B", "C", "D"})
            id << o.ekle("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {QString("C%1").arg(k), QString("Cari %1").arg(k), s("Alıcı")});
    }
};

// A group window on a new account group, its one-card picker answering from `secilecek`.
struct Pencere {
    QPointer<Tgruptanimfrm> w = new Tgruptanimfrm;
    QList<qint64> secilecek;
    int secimSayisi = 0;
    QStringList haritaCagrilari;
    Pencere()
    {
        w->tekKartSecici = [this](int) { ++secimSayisi; return secilecek.isEmpty() ? 0 : secilecek.takeFirst(); };
        w->haritaCari = [this](qint64 id) { haritaCagrilari << QString("tek %1").arg(id); };
        w->haritaCariler = [this](const QStringList& idler) { haritaCagrilari << "cok " + idler.join(u','); };
        w->grupAc(-1);
    }
    ~Pencere() { delete w; }
    void yeniCariGrubu(const QString& isim)
    {
        yeniGrupCevabi("G", isim, 0);
        w->yeniButon->click();
    }
    void ekle(const QList<qint64>& idler)
    {
        secilecek = idler;
        for (int i = 0; i < idler.size(); ++i)
            w->tekKartEkle();
    }
    QList<qint64> uyeler() const
    {
        QList<qint64> out;
        for (const accounts::GrupUyesi& u : w->grup().uyeler())
            out << u.id;
        return out;
    }
};

QStringList uyeSatirlari(Ortam& o, qint64 grup)
{
    return o.sutun("SELECT KARTID || ':' || SIRA from grupkalem where GRUPID=? ORDER BY SIRA", {grup});
}

QString satir(qint64 kart, int sira) { return QString("%1:%2").arg(kart).arg(sira); }

} // namespace

class TestCardGroups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // The dialog needs a name and a kind; the first save writes the group with its creator and
    // members 1..n; a second save logs 122; a failure among the member inserts keeps the old
    // members and the old header.
    void yeniGrupVeKayit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        Pencere p;
        QCOMPARE(p.w->windowTitle(), s("Grup Kartı"));
        QCOMPARE(p.w->durum(), 0);
        QVERIFY(p.w->kaydetButon->isHidden() && p.w->uyePaneli->isHidden());
        // No group yet: the heading at the top, the buttons in the bottom bar.
        QVERIFY(pencere::ekranGoruntusu(*p.w, "gruptanimfrm_bos"));
        QVERIFY(p.w->baslikLabel->mapTo(p.w, QPoint(0, 0)).y() < 30);
        QVERIFY(p.w->kapatButon->mapTo(p.w, QPoint(0, 0)).y() > p.w->height() - 50);
        QVERIFY(p.w->acButon->mapTo(p.w, QPoint(0, 0)).y() > p.w->height() - 50);

        yeniGrupCevabi("G1", "Bayiler", -1); // no kind
        kapat(scm::tur::hata);
        yeniGrupCevabi("G1", {}, 0); // no name
        kapat(scm::tur::hata);
        yeniGrupCevabi("G1", "Bayiler", 0);
        p.w->yeniButon->click();
        QCOMPARE(gorulen(), (QStringList{"yenigrup:Yeni Grup", s("hata:Grup Tipi Belirtmelisiniz"), "yenigrup:Yeni Grup",
                                         s("hata:Grup İsmi Belirtmelisiniz"), "yenigrup:Yeni Grup"}));
        QCOMPARE(p.w->durum(), 2);
        QCOMPARE(p.w->windowTitle(), s("Yeni Cari Kart Grubu"));
        QCOMPARE(p.w->baslikLabel->text(), s("Cari Kart Grubu"));
        QVERIFY(!p.w->digerButon->isHidden());
        p.ekle({k.id[2], k.id[0], k.id[1]});
        QCOMPARE(p.uyeler(), (QList<qint64>{k.id[2], k.id[0], k.id[1]}));

        ui::DialogSeam::instance().clear();
        QVERIFY(p.w->grupKaydet());
        QCOMPARE(gorulen(), (QStringList{s("bekleme:Lütfen Bekleyin"), "bilgi:Yeni Grup Kaydedildi"}));
        const qint64 id = p.w->grup().id();
        QVERIFY(id > 0);
        QCOMPARE(p.w->windowTitle(), s("Cari Kart Grubu [Bayiler]"));
        const db::Dataset g = o.db.query("SELECT KOD,ISIM,GRUPTIP,AKTIF,KKULLANICI,KTARIHSAAT from grup where ID=?", {id});
        QCOMPARE(g.text("KOD"), QString("G1"));
        QCOMPARE(g.integer("GRUPTIP"), 0);
        QCOMPARE(g.integer("AKTIF"), 1);
        QCOMPARE(g.text("KKULLANICI"), QString("ali"));
        QVERIFY(g.dateTime("KTARIHSAAT").isValid());
        QCOMPARE(uyeSatirlari(o, id), (QStringList{satir(k.id[2], 1), satir(k.id[0], 2), satir(k.id[1], 3)}));
        QCOMPARE(o.sutun("SELECT COUNT(*) from log"), QStringList{"0"});
        QVERIFY(!p.w->grup().degisti());

        p.w->satiraGit(2);
        p.w->yukariTasi();
        p.w->isimEdit->setText("Bayiler 2");
        ui::DialogSeam::instance().clear();
        p.w->kaydetButon->click();
        QCOMPARE(gorulen().last(), s("bilgi:Grup Kartı Güncellendi"));
        QCOMPARE(uyeSatirlari(o, id), (QStringList{satir(k.id[2], 1), satir(k.id[1], 2), satir(k.id[0], 3)}));
        QCOMPARE(o.sutun("SELECT TIP || ':' || KARTID || ':' || KULLANICI from log"), QStringList{QString("122:%1:ali").arg(id)});
        QCOMPARE(o.sutun("SELECT ISIM from grup"), QStringList{"Bayiler 2"});
        ui::DialogSeam::instance().clear();
        p.w->gecmisButon->click();
        const ui::ShownDialog gecmis = ui::DialogSeam::instance().last();
        QCOMPARE(gecmis.kind, QString(core::yerel::kayitgecmisi));
        QVERIFY2(gecmis.text.contains("ali"), qPrintable(gecmis.text));
        QCOMPARE(gecmis.details.size(), 1);
        QVERIFY(gecmis.details[0].startsWith("ali|"));

        p.ekle({k.id[3]});
        p.w->isimEdit->setText("Bozuk");
        QVERIFY(o.db.exec("ALTER TABLE grupkalem RENAME COLUMN SIRA TO SIRAX"));
        ui::DialogSeam::instance().clear();
        QVERIFY(!p.w->grupKaydet());
        QVERIFY(o.db.exec("ALTER TABLE grupkalem RENAME COLUMN SIRAX TO SIRA"));
        QCOMPARE(pencere::gorulenTurler(), (QStringList{"bekleme", "hata"}));
        QCOMPARE(uyeSatirlari(o, id), (QStringList{satir(k.id[2], 1), satir(k.id[1], 2), satir(k.id[0], 3)}));
        QCOMPARE(o.sutun("SELECT ISIM from grup"), QStringList{"Bayiler 2"});
        QCOMPARE(o.sutun("SELECT COUNT(*) from log"), QStringList{"1"});
        QVERIFY(p.w->grup().degisti()); // the window keeps what it could not save
        QVERIFY(pencere::ekranGoruntusu(*p.w, "gruptanimfrm"));
    }

    // Code, name and special code up to their columns (255, 255, 30; Turkish letters count one
    // each) are saved whole on both engines; one character more stops the save with the field's
    // limit, the field focused, and writes nothing, members included.
    void metinGenislikleri_data()
    {
        QTest::addColumn<int>("alan"); // 0 code, 1 name, 2 special code
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hata");
        const QString uzun = QString(250, u'Ç') + s("İĞÜŞÖ");
        QTest::newRow("code at 255") << 0 << uzun << QString();
        QTest::newRow("code at 256") << 0 << uzun + u'X' << s("Grup Kodu en fazla 255 karakter olabilir; girilen metin 256 karakter. Lütfen kısaltın.");
        QTest::newRow("name at 256") << 1 << uzun + u'ı' << s("Grup İsmi en fazla 255 karakter olabilir; girilen metin 256 karakter. Lütfen kısaltın.");
        QTest::newRow("special code at 30") << 2 << uzun.right(30) << QString();
        QTest::newRow("special code at 31") << 2 << uzun.right(31) << s("Özel Kod en fazla 30 karakter olabilir; girilen metin 31 karakter. Lütfen kısaltın.");
    }
    void metinGenislikleri()
    {
        QFETCH(int, alan);
        QFETCH(QString, metin);
        QFETCH(QString, hata);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        Pencere p;
        p.yeniCariGrubu(s("Çay Müşterileri"));
        p.ekle({k.id[0], k.id[1]});
        p.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(p.w));
        QWidget* alanlar[] = {p.w->kodEdit, p.w->isimEdit, p.w->ozelKodCombo};
        if (alan == 2)
            p.w->ozelKodCombo->setEditText(metin);
        else
            static_cast<QLineEdit*>(alanlar[alan])->setText(metin);
        ui::DialogSeam::instance().clear();
        QCOMPARE(p.w->grupKaydet(), hata.isEmpty());
        const char* kolonlar[] = {"KOD", "ISIM", "OZELKOD"};
        if (hata.isEmpty()) {
            QCOMPARE(o.sutun(QStringLiteral("SELECT %1 from grup").arg(QLatin1String(kolonlar[alan]))), QStringList{metin});
            QCOMPARE(uyeSatirlari(o, p.w->grup().id()), (QStringList{satir(k.id[0], 1), satir(k.id[1], 2)}));
            return;
        }
        QCOMPARE(gorulen(), QStringList{s("hata:") + hata});
        QCOMPARE(o.sutun("SELECT COUNT(*) from grup"), QStringList{"0"});
        QCOMPARE(o.sutun("SELECT COUNT(*) from grupkalem"), QStringList{"0"});
        QVERIFY(p.w->grup().yeni());
        QVERIFY(alanlar[alan]->hasFocus() || alanlar[alan]->isAncestorOf(QApplication::focusWidget()));
    }

    // The member list's operations on A B C D (row numbers from 0), each with what it shows.
    void uyeIslemleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const qint64 A = k.id[0], B = k.id[1], C = k.id[2], D = k.id[3];
        struct Durum {
            const char* ad;
            std::function<void(Pencere&)> islem;
            QList<qint64> beklenen;
            int guncel;            // the current row after it
            QStringList mesajlar;  // what the seam saw
        };
        const auto sira = [](int satir, double numara) {
            return [satir, numara](Pencere& p) {
                p.w->satiraGit(satir);
                ui::DialogSeam::instance().queueResult(scm::kKabul, numara, {}, scm::tur::sayi);
                p.w->siraAction->trigger();
            };
        };
        const QString sayiSorusu = s("sayi:Sıra Numarası Girin");
        const QList<Durum> durumlar{
            {"iki kez eklenen sona", [B](Pencere& p) { p.ekle({B}); }, {A, C, D, B}, 3, {}},
            {"ilk satır yukarı", [](Pencere& p) { p.w->satiraGit(0); p.w->yukariTasi(); }, {A, B, C, D}, 0, {}},
            {"son satır aşağı", [](Pencere& p) { p.w->satiraGit(3); p.w->asagiTasi(); }, {A, B, C, D}, 3, {}},
            {"aşağı", [](Pencere& p) { p.w->satiraGit(1); p.w->asagiButon->click(); }, {A, C, B, D}, 2, {}},
            {"son satıra 1", sira(3, 1), {D, A, B, C}, 0, {sayiSorusu}},
            {"ilk satıra 3", sira(0, 3), {B, A, C, D}, 1, {sayiSorusu}},
            {"sonun ötesi", sira(1, 9), {A, C, D, B}, 3, {sayiSorusu}},
            {"sıfır", sira(2, 0), {A, B, C, D}, 2, {sayiSorusu, s("hata2:Sıra Numarası 0'dan büyük olmalıdır")}},
            {"vazgeçilen sıra",
             [](Pencere& p) {
                 p.w->satiraGit(2);
                 ui::DialogSeam::instance().queueResult(scm::kRed, {}, {}, scm::tur::sayi);
                 p.w->siraAction->trigger();
             },
             {A, B, C, D}, 2, {sayiSorusu}},
            {"çıkar", [](Pencere& p) { p.w->satiraGit(1); p.w->kartCikar(); }, {A, C, D}, 1, {}},
            {"son satırı çıkar", [](Pencere& p) { p.w->satiraGit(3); p.w->cikarButon->click(); }, {A, B, C}, 2, {}},
            {"çok kart 5|7|x|9",
             [C, D](Pencere& p) {
                 p.w->cokKartSecici = [C, D](int) { return QString("%1|%2|x|%1").arg(D).arg(C) ; };
                 p.w->cokKartAction->trigger();
             },
             {A, B, D, C}, 3, {}},
            {"olmayan kart", [](Pencere& p) { p.ekle({999999}); }, {A, B, C, D}, 3, {}},
        };
        for (const Durum& d : durumlar) {
            Pencere p;
            p.yeniCariGrubu("Liste");
            p.ekle({A, B, C, D});
            ui::DialogSeam::instance().clear();
            d.islem(p);
            QVERIFY2(p.uyeler() == d.beklenen, d.ad);
            QVERIFY2(p.w->guncelSatir() == d.guncel, d.ad);
            QVERIFY2(gorulen() == d.mesajlar, qPrintable(QString::fromUtf8(d.ad) + ": " + gorulen().join(" / ")));
            QStringList sira;
            for (int i = 0; i < d.beklenen.size(); ++i)
                sira << QString::number(i + 1);
            QVERIFY2(pencere::gosterilen(*p.w->grid->gridModel(), "SIRA") == sira, d.ad);
        }
    }

    // A refused right (the user's flag 0, no approval) writes nothing; delete asks, removes members and group (not the group's
    // own membership in a group of groups) and returns to state 0.
    void haklarVeSilme()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb, "100000");
        Kartlar k(o);
        Pencere p;
        p.yeniCariGrubu("Hak");
        p.ekle({k.id[0]});
        ui::DialogSeam::instance().clear();
        QVERIFY(!p.w->grupKaydet());
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(o.sutun("SELECT COUNT(*) from grup"), QStringList{"0"});

        o.c.set("GRUPTANIM", "111111");
        QVERIFY(p.w->grupKaydet());
        const qint64 id = p.w->grup().id();
        const qint64 ust = o.ekle("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"U", "Gruplar", 3, 1});
        o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {ust, id, 1});

        o.c.set("GRUPTANIM", "110111");
        p.ekle({k.id[1]});
        ui::DialogSeam::instance().clear();
        QVERIFY(!p.w->grupKaydet());
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(uyeSatirlari(o, id), QStringList{satir(k.id[0], 1)});
        o.c.set("GRUPTANIM", "111011");
        ui::DialogSeam::instance().clear();
        p.w->silButon->click();
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(o.sutun("SELECT COUNT(*) from grup"), QStringList{"2"});

        o.c.set("GRUPTANIM", "111111");
        ui::DialogSeam::instance().clear();
        onayla(false);
        p.w->silButon->click();
        QCOMPARE(o.sutun("SELECT COUNT(*) from grup"), QStringList{"2"});
        onayla(true);
        p.w->silButon->click();
        QCOMPARE(gorulen(), (QStringList{s("onay:Grup kartı silinecek. Onaylıyor musunuz?"),
                                         s("onay:Grup kartı silinecek. Onaylıyor musunuz?"), s("bilgi:Grup Kartı Silindi")}));
        QCOMPARE(o.sutun("SELECT ID from grup"), QStringList{QString::number(ust)});
        QCOMPARE(uyeSatirlari(o, id), QStringList{});
        QCOMPARE(uyeSatirlari(o, ust), QStringList{satir(id, 1)});
        QCOMPARE(p.w->durum(), 0);
        QCOMPARE(p.w->windowTitle(), s("Grup Kartı"));
        QVERIFY(p.w->uyePaneli->isHidden());
    }

    // Unsaved changes make "Eski Grup Aç [F3]" and "Yeni Grup Oluştur" ask; "no" keeps the list.
    // The real group picker opens a passive group of any kind, its members in SIRA order.
    void kaydedilmemisDegisiklik()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const qint64 stok = o.ekle("stoktanim", {"STOKKOD", "STOKISIM", "AKTIF"}, {"S1", "Vida", 1});
        const qint64 stok2 = o.ekle("stoktanim", {"STOKKOD", "STOKISIM", "AKTIF"}, {"S2", "Somun", 1});
        const qint64 eski = o.ekle("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF", "OZELKOD"}, {"P1", "Eski Stoklar", 1, 0, "OK"});
        o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {eski, stok, 2});
        o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {eski, stok2, 1});
        for (const char* kod : {"BAYI", "OK"})
            o.ekle("stokozelkod", {"OZELKODNO", "KISAISIM", "ACIKLAMA"}, {11, kod, kod}, {});
        const QString soru = s("onay:Üzerinde çalıştığınız gruptaki kaydedilmemiş bilgiler kaybolacak. Devam edilsin mi?");
        Pencere p;
        p.yeniCariGrubu("Cariler");
        p.ekle({k.id[0], k.id[1]});
        int secici = 0;
        p.w->grupSecici = [&] { ++secici; return eski; };
        ui::DialogSeam::instance().clear();
        onayla(false);
        p.w->acButon->click();
        onayla(false);
        p.w->yeniButon->click();
        QCOMPARE(gorulen(), (QStringList{soru, soru}));
        QCOMPARE(secici, 0);
        QCOMPARE(p.uyeler(), (QList<qint64>{k.id[0], k.id[1]}));

        p.w->grupSecici = [] { return sec_grup(-1, {}, false, true); };
        ui::DialogSeam::instance().clear();
        onayla(true);
        ui::DialogSeam::instance().queueResult(scm::kKabul, "P1", {}, "sec");
        p.w->acButon->click();
        QCOMPARE(pencere::gorulenTurler(), (QStringList{"onay", "sec", "bekleme"}));
        QCOMPARE(p.w->grup().id(), eski);
        QCOMPARE(p.uyeler(), (QList<qint64>{stok2, stok}));
        QCOMPARE(p.w->windowTitle(), s("Stok Kartı Grubu [Eski Stoklar]"));
        QCOMPARE(p.w->aktifCombo->currentText(), QString("Pasif"));
        QCOMPARE(p.w->ozelKodCombo->currentText(), QString("OK"));
        QCOMPARE(p.w->ozelKodCombo->count(), 2); // the values of list 11 "Grup Özel Kodu"
        QVERIFY(p.w->digerButon->isHidden());
        QVERIFY(!p.w->grup().degisti());
        ui::DialogSeam::instance().clear();
        yeniGrupCevabi("", "Yeni", 2); // nothing changed since the open: no question
        p.w->yeniButon->click();
        QCOMPARE(pencere::gorulenTurler(), QStringList{"yenigrup"});
        QCOMPARE(p.w->windowTitle(), s("Yeni Depo Kartı Grubu"));
        QVERIFY(p.uyeler().isEmpty());
    }

    // Closing asks the window's own question while members or header are unsaved, by the button,
    // by F4 and by the title bar alike: "no" keeps the window and its list, "yes" closes it and
    // stores nothing more. A saved group closes without a question.
    void kapatirkenSorar_data()
    {
        QTest::addColumn<int>("yol");
        QTest::newRow("Kapat [F4] button") << 0;
        QTest::newRow("F4 key") << 1;
        QTest::newRow("title bar") << 2;
    }
    void kapatirkenSorar()
    {
        QFETCH(int, yol);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const QString soru = s("onay:Üzerinde çalıştığınız gruptaki kaydedilmemiş bilgiler kaybolacak. Devam edilsin mi?");
        Pencere p;
        p.w->show();
        QVERIFY(QTest::qWaitForWindowActive(p.w));
        const auto kapat = [&] {
            if (yol == 0)
                p.w->kapatButon->click();
            else if (yol == 1)
                QTest::keyClick(p.w->grid, Qt::Key_F4);
            else
                p.w->close();
        };
        p.yeniCariGrubu(s("Çay Bayileri"));
        p.ekle({k.id[0], k.id[1]});
        ui::DialogSeam::instance().clear();
        onayla(false);
        kapat();
        QCOMPARE(gorulen(), QStringList{soru});
        QVERIFY(p.w && p.w->isVisible());
        QCOMPARE(p.uyeler(), (QList<qint64>{k.id[0], k.id[1]}));
        QCOMPARE(o.sutun("SELECT COUNT(*) from grup"), QStringList{"0"});

        QTest::keyClick(p.w->grid, Qt::Key_F5);
        const qint64 id = p.w->grup().id();
        QCOMPARE(o.sutun("SELECT ISIM from grup"), QStringList{s("Çay Bayileri")});
        QCOMPARE(uyeSatirlari(o, id), (QStringList{satir(k.id[0], 1), satir(k.id[1], 2)}));

        p.ekle({k.id[2]}); // unsaved again: "yes" closes and leaves the stored group as it was
        ui::DialogSeam::instance().clear();
        onayla(true);
        kapat();
        QCOMPARE(gorulen(), QStringList{soru});
        QTRY_VERIFY(!p.w);
        QCOMPARE(uyeSatirlari(o, id), (QStringList{satir(k.id[0], 1), satir(k.id[1], 2)}));
    }

    // Export failure, the map items on an empty and a full list, the numeric pad's keys.
    void digerVeTuslar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        Pencere p;
        p.yeniCariGrubu("Harita");
        ui::DialogSeam::instance().clear();
        p.w->excelegonder = [](QTableView*, const QString&) { return false; };
        p.w->excelButon->click();
        p.w->seciliNoktaAction->trigger();
        p.w->tumNoktalarAction->trigger();
        const QString bos = s("hata:Giriş Seçilmedi ya da Liste Boş");
        QCOMPARE(gorulen(), (QStringList{s("hata:Excel ile haberleşme hatası"), bos, bos}));
        QVERIFY(p.haritaCagrilari.isEmpty());

        p.w->show();
        QVERIFY(QTest::qWaitForWindowActive(p.w));
        p.secilecek = {k.id[3], k.id[1], k.id[2]};
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(p.w->grid, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(p.uyeler(), (QList<qint64>{k.id[3], k.id[1], k.id[2]}));
        p.w->satiraGit(0);
        QTest::keyClick(p.w->grid, Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(p.uyeler(), (QList<qint64>{k.id[1], k.id[2]}));
        QTest::keyClick(p.w->grid, Qt::Key_Plus); // the main keyboard's + adds nothing
        QCOMPARE(p.secimSayisi, 3);
        p.w->seciliNoktaAction->trigger();
        p.w->tumNoktalarAction->trigger();
        QCOMPARE(p.haritaCagrilari, (QStringList{QString("tek %1").arg(k.id[1]), QString("cok %1,%2").arg(k.id[1]).arg(k.id[2])}));
        ui::DialogSeam::instance().clear();
        QTest::keyClick(p.w->grid, Qt::Key_F5);
        QCOMPARE(gorulen().last(), QString("bilgi:Yeni Grup Kaydedildi"));
        int secici = 0;
        p.w->grupSecici = [&] { ++secici; return 0; };
        QTest::keyClick(p.w->grid, Qt::Key_F3);
        QCOMPARE(secici, 1);
        // "Bu Alanda Arama Yap" on the title "Kart İsmi" finds the row in that column.
        emit p.w->grid->headerClicked(2, QPoint());
        ui::DialogSeam::instance().queueResult(scm::kKabul, "Cari C", {}, scm::tur::metin);
        QVERIFY(p.w->baslikMenu->isVisible());
        p.w->aramaAction->trigger();
        p.w->baslikMenu->hide(); // as a click on the item closes it
        QCOMPARE(p.w->guncelSatir(), 1);
        bool disaAktarildi = false;
        p.w->excelegonder = [&](QTableView* g, const QString&) { disaAktarildi = g == p.w->grid; return true; };
        ui::DialogSeam::instance().clear();
        p.w->excelButon->click();
        QVERIFY(disaAktarildi);
        QCOMPARE(gorulen(), QStringList{});
        QTest::keyClick(p.w->grid, Qt::Key_F4);
        QTRY_VERIFY(!p.w);
    }

    // A group just made or opened takes members from the numeric pad at once: the member list
    // has the focus, also when the window is active again after the picker, so the pad's + does
    // not land in the group's code as a typed character.
    void padKeysAfterOpening()
    {
        const auto pickerClosed = [](QWidget* w) {
            QWidget secici;
            secici.show();
            secici.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&secici));
            secici.hide();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        };
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        Pencere p;
        p.w->show();
        QVERIFY(QTest::qWaitForWindowActive(p.w));
        p.yeniCariGrubu(s("çay müşterileri"));
        pickerClosed(p.w);
        p.secilecek = {k.id[1]};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(p.uyeler(), QList<qint64>{k.id[1]});
        ui::DialogSeam::instance().clear();
        QVERIFY(p.w->grupKaydet());
        const qint64 grup = p.w->grup().id();

        Pencere acilan;
        acilan.w->show();
        QVERIFY(QTest::qWaitForWindowActive(acilan.w));
        acilan.w->grupSecici = [grup] { return grup; };
        acilan.w->acButon->click();
        pickerClosed(acilan.w);
        acilan.secilecek = {k.id[2]};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(acilan.uyeler(), (QList<qint64>{k.id[1], k.id[2]}));
        QCOMPARE(acilan.w->kodEdit->text(), QString("G"));
    }

    // The opener's entries: the group window through gruptanim_ac and its right, the new-group
    // dialog's screenshot.
    void acicilar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        accounts::registerOpeners(o.c.table());
        core::gruptanim_ac(-1);
        QPointer<QWidget> w;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<Tgruptanimfrm*>(t) && t->isVisible())
                w = t;
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), s("Grup Kartı"));
        delete w;
        o.c.set("GRUPTANIM", "XXXXXX");
        core::gruptanim_ac(-1);
        for (QWidget* t : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<Tgruptanimfrm*>(t) && t->isVisible()));

        accounts::Tyenigruptanimfrm d;
        d.kodEdit->setText("G7");
        d.isimEdit->setText(s("Bölge Bayileri"));
        d.tipCombo->setCurrentIndex(0);
        QVERIFY(pencere::ekranGoruntusu(d, "yenigruptanimfrm"));
    }

    // A group window open while "Bağlı Gruplar" adds an account to the same group keeps that
    // member at its next save, after its own list; what the window removed stays removed and a
    // member it removed and took again goes where the window put it.
    void baskaPencereninEkledigiUyeKalir()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const qint64 A = k.id[0], B = k.id[1], C = k.id[2], D = k.id[3];
        const qint64 g = o.ekle("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G", s("Çay Bayileri"), 0, 1});
        for (int i = 0; i < 2; ++i)
            o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {g, k.id[i], i + 1});
        Pencere p;
        p.w->grupSecici = [g] { return g; };
        p.w->eskiGrupAc();
        QCOMPARE(p.uyeler(), (QList<qint64>{A, B}));

        const auto bagla = [&](qint64 cari) {
            accounts::Tkartgruplarifrm w;
            w.grupSecici = [g] { return g; };
            w.hazirla(0, cari);
            w.ekleAction->trigger();
        };
        bagla(C);
        bagla(D);
        QCOMPARE(uyeSatirlari(o, g), (QStringList{satir(A, 1), satir(B, 2), satir(C, 3), satir(D, 4)}));

        p.w->satiraGit(0);
        p.w->kartCikar(); // A out in this window
        p.w->satiraGit(0);
        p.w->kartCikar(); // B out too
        p.ekle({B});      // and takes B again, at its end
        ui::DialogSeam::instance().clear();
        QVERIFY(p.w->grupKaydet());
        QCOMPARE(uyeSatirlari(o, g), (QStringList{satir(B, 1), satir(C, 2), satir(D, 3)}));
        QCOMPARE(p.uyeler(), (QList<qint64>{B, C, D}));
        QCOMPARE(pencere::gosterilen(*p.w->grid->gridModel(), "SIRA"), (QStringList{"1", "2", "3"}));

        // Saved again with nothing changed, the list stays as it is.
        QVERIFY(p.w->grupKaydet());
        QCOMPARE(uyeSatirlari(o, g), (QStringList{satir(B, 1), satir(C, 2), satir(D, 3)}));
    }

    // A group another user deleted while the window had it open: the save says so and writes
    // nothing, no members under the missing group and no history row.
    void silinmisGrubunKaydi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const qint64 g = o.ekle("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G", s("Şube Cari"), 0, 1});
        o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {g, k.id[0], 1});
        Pencere p;
        p.w->grupSecici = [g] { return g; };
        p.w->eskiGrupAc();
        p.ekle({k.id[1]});
        QVERIFY(o.db.exec("DELETE from grupkalem where GRUPID=?", {g}));
        QVERIFY(o.db.exec("DELETE from grup where ID=?", {g}));
        ui::DialogSeam::instance().clear();
        QVERIFY(!p.w->grupKaydet());
        QCOMPARE(gorulen(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("hata:Kayıt bulunamadı!")}));
        QCOMPARE(o.sutun("SELECT COUNT(*) from grupkalem"), QStringList{"0"});
        QCOMPARE(o.sutun("SELECT COUNT(*) from log"), QStringList{"0"});
        QCOMPARE(p.uyeler(), (QList<qint64>{k.id[0], k.id[1]})); // the window keeps its list
    }

    // A group window open while "Bağlı Gruplar" takes accounts out of the same group does not
    // write them back at its next save; a member the window itself took again after that, and
    // one it newly took, stay in, where the window put them.
    void baskaPencereninCikardigiUyeGeriGelmez()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const qint64 A = k.id[0], B = k.id[1], C = k.id[2], D = k.id[3];
        const qint64 g = o.ekle("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G", s("Şişli Bayileri"), 0, 1});
        for (int i = 0; i < 3; ++i)
            o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {g, k.id[i], i + 1});
        Pencere p;
        p.w->grupSecici = [g] { return g; };
        p.w->eskiGrupAc();
        QCOMPARE(p.uyeler(), (QList<qint64>{A, B, C}));

        const auto cikar = [&](qint64 cari) {
            accounts::Tkartgruplarifrm w;
            w.hazirla(0, cari);
            w.grid->setCurrentSourceRow(0);
            onayla(true);
            w.cikarAction->trigger();
        };
        cikar(B);
        cikar(C);
        QCOMPARE(uyeSatirlari(o, g), (QStringList{satir(A, 1)}));

        p.w->satiraGit(2);
        p.w->kartCikar(); // C out in this window too
        p.ekle({D, C});   // D newly taken, C taken again
        ui::DialogSeam::instance().clear();
        QVERIFY(p.w->grupKaydet());
        QCOMPARE(uyeSatirlari(o, g), (QStringList{satir(A, 1), satir(D, 2), satir(C, 3)}));
        QCOMPARE(p.uyeler(), (QList<qint64>{A, D, C}));
        QCOMPARE(pencere::gosterilen(*p.w->grid->gridModel(), "SIRA"), (QStringList{"1", "2", "3"}));

        // After that save, a removal elsewhere of what the window took stays a removal too.
        cikar(D);
        QVERIFY(p.w->grupKaydet());
        QCOMPARE(uyeSatirlari(o, g), (QStringList{satir(A, 1), satir(C, 2)}));
        QCOMPARE(p.uyeler(), (QList<qint64>{A, C}));
    }

    // An account's groups: an existing membership refused, adds at the end (1 in an empty group),
    // a removal leaves a gap that the group window's next save closes, no right writes nothing.
    void bagliGruplar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        Kartlar k(o);
        const qint64 cari = k.id[1];
        const auto grup = [&](const char* kod, int tip) {
            return o.ekle("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {kod, QString("Grup %1").arg(kod), tip, 1});
        };
        const qint64 g1 = grup("G1", 0), g2 = grup("G2", 0), g3 = grup("G3", 0), pos = grup("P", 5);
        for (int i = 0; i < 3; ++i)
            o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {g1, k.id[i], i + 1});
        o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {g3, k.id[0], 4});
        o.ekle("grupkalem", {"GRUPID", "KARTID", "SIRA"}, {pos, cari, 1}); // not an account group

        accounts::Tkartgruplarifrm w;
        QList<qint64> secilecek{g1, g2, g3};
        w.grupSecici = [&] { return secilecek.takeFirst(); };
        w.hazirla(0, cari);
        QCOMPARE(w.kartLabel->text(), QString("[CB] Cari B"));
        QCOMPARE(pencere::gosterilen(*w.grid->gridModel(), "KOD"), QStringList{"G1"});
        QVERIFY(w.bosLabel->isHidden());

        w.ekleAction->trigger();
        QCOMPARE(gorulen(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("hata:Cari Kart Zaten Seçilen Grupta")}));
        ui::DialogSeam::instance().clear();
        w.ekleAction->trigger();
        w.ekleAction->trigger();
        QCOMPARE(gorulen(), (QStringList{s("bekleme:Lütfen Bekleyin"), "bilgi2:Cari Kart Gruba Eklendi",
                                         s("bekleme:Lütfen Bekleyin"), "bilgi2:Cari Kart Gruba Eklendi"}));
        QCOMPARE(uyeSatirlari(o, g2), QStringList{satir(cari, 1)});
        QCOMPARE(uyeSatirlari(o, g3), (QStringList{satir(k.id[0], 4), satir(cari, 5)}));
        QCOMPARE(pencere::gosterilen(*w.grid->gridModel(), "KOD"), (QStringList{"G1", "G2", "G3"}));
        QVERIFY(pencere::ekranGoruntusu(w, "kartgruplarifrm"));

        // A group another user deleted while the picker was open takes no member row.
        const qint64 silinen = grup("G4", 0);
        QVERIFY(o.db.exec("DELETE FROM grup WHERE ID=?", {silinen}));
        ui::DialogSeam::instance().clear();
        secilecek = {silinen};
        w.ekleAction->trigger();
        QCOMPARE(gorulen(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("hata:Kayıt bulunamadı!")}));
        QCOMPARE(uyeSatirlari(o, silinen), QStringList{});

        o.c.set("GRUPTANIM", "110111");
        ui::DialogSeam::instance().clear();
        secilecek = {g1};
        w.grid->setCurrentSourceRow(0);
        w.ekleAction->trigger();
        w.cikarAction->trigger();
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(secilecek.size(), 1);
        QCOMPARE(uyeSatirlari(o, g1).size(), 3);

        o.c.set("GRUPTANIM", "111111");
        ui::DialogSeam::instance().clear();
        w.grid->setCurrentSourceRow(0);
        onayla(true);
        w.cikarAction->trigger();
        QCOMPARE(gorulen(), (QStringList{s("onay:Cari Kart Gruptan Kaldırılacak, Onaylıyor musunuz?"),
                                         s("bilgi2:Cari Kart Gruptan Silindi")}));
        QCOMPARE(uyeSatirlari(o, g1), (QStringList{satir(k.id[0], 1), satir(k.id[2], 3)}));

        Pencere p;
        p.w->grupSecici = [g1] { return g1; };
        p.w->eskiGrupAc();
        QVERIFY(p.w->grupKaydet());
        QCOMPARE(uyeSatirlari(o, g1), (QStringList{satir(k.id[0], 1), satir(k.id[2], 2)}));

        accounts::Tkartgruplarifrm bos;
        bos.hazirla(0, k.id[3]);
        QVERIFY(!bos.bosLabel->isHidden());
        ui::DialogSeam::instance().clear();
        bos.cikarAction->trigger();
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş Seçilmedi ya da Liste Boş")});

        // The entry shows the window modally; unanswered it closes as Esc does.
        accounts::registerOpeners(o.c.table());
        ui::DialogSeam::instance().clear();
        core::kartgruplari_ac(0, cari);
        QCOMPARE(pencere::gorulenTurler(), QStringList{"kartgruplari"});
    }
};

QTEST_MAIN(TestCardGroups)
#include "test_card_groups.moc"
