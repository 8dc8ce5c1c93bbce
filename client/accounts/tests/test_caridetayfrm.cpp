// The account detail window offscreen over real rows on the run's engine, its questions answered
// through the dialog seam and every other window reached through recording entries: the empty
// window, captions and bars per kind, the sub-account question, balances, postings from keys
// and popups, letters and statements, notes, row opening and reload, a failing ledger, the
// limited mode's button, and its screenshot.
#include "accounts/caridetay_islemleri.h"
#include "accounts/caridetayfrm.h"
#include "accounts/fixed_reports.h"
#include "accounts/register_openers.h"

#include "liste_testi.h"
#include "opener_recorder.h"
#include "pencere_testi.h"
#include "recording_exports.h"

#include "bind_dbu.h"
#include "bind_msg_table.h"
#include "bind_rpr_table.h"
#include "bind_scm_table.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using accounts::Tcaridetayfrm;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QDateTime gun(int g) { return QDateTime(QDate(2026, 1, 1).addDays(g), QTime(0, 0)); }

const char* const kKartTipleri[] = {"Alıcı", "Kasa", "Banka Hesabı", "Pos Hesabı", "Kredi Kartı"};

// The dialogs the seam saw, the wait window left out.
QStringList gorulen() { return openertest::shownDialogs().filter(QRegularExpression(QStringLiteral("^(?!bekleme:)"))); }

// The recorded calls of one library export, e.g. "VELT_SCM_mesaj2_tamam".
QStringList kayitlar(const QString& ad)
{
    QStringList out;
    for (const QString& c : recording::calls())
        if (c.startsWith(ad + u'('))
            out << c;
    return out;
}

} // namespace

class TestCaridetayfrm : public QObject {
    Q_OBJECT

    listetest::TestFirmasi firma_;
    std::unique_ptr<openertest::Context>& ctx_ = firma_.ctx;
    openertest::Recorder r_;
    QTemporaryDir program_;
    core::bind::ScmExports gercekScm_;
    core::bind::RprExports gercekRpr_;
    core::bind::MsgExports gercekMsg_;
    QString secilecekKod_; // what the transaction-kind chooser answers
    std::function<int(const QString&, qint64)> kasaIslemi_;

    db::Connection& c() { return firma_.c(); }
    qint64 kart(const QString& unvan, int tur, qint64 ana = -1)
    {
        const qint64 id = c().insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "EPOSTA"},
                                     {unvan.toUpper(), unvan, s(kKartTipleri[tur - 1]), QStringLiteral("a@b.c")});
        c().exec(QStringLiteral("UPDATE chtanim SET ANACHID=? WHERE ID=?"), {ana < 0 ? id : ana, id});
        return id;
    }
    qint64 hareket(qint64 ch, int g, double borc, double alacak, const QString& tip = QStringLiteral("N2"))
    {
        return c().insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "TIP", "ACIKLAMA", "EVRAKNO"},
                          {ch, gun(g), borc, alacak, tip, QStringLiteral("Hareket %1").arg(g), QStringLiteral("E-%1").arg(g)});
    }
    // A new window through the accounts area's entry, as the openers make it.
    Tcaridetayfrm* ac(qint64 id, int tur)
    {
        return qobject_cast<Tcaridetayfrm*>(ctx_->table().caridetay.detayAc(id, tur));
    }
    static QStringList gorunenButonlar(const Tcaridetayfrm& f)
    {
        QStringList out;
        for (QPushButton* b : f.islemButonlari)
            if (!b->isHidden())
                out << b->text();
        return out;
    }

private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        QVERIFY(firma_.kur(std::move(tdb)));
        ctx_->login->values.insert(QStringLiteral("YETKI"), QStringLiteral("K"));
        ctx_->login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ayse"));
        for (const accounts::IslemButonu& b : accounts::islemButonlari())
            for (const accounts::IslemOgesi& o : b.ogeler)
                ctx_->set(QStringLiteral("HAR_") + o.kod, QStringLiteral("1"));
        for (const char* k : {"CARITANIM", "KASATANIM", "BANKAHESAPTANIM", "POSTANIM", "KREDIKARTITANIM"})
            ctx_->set(QLatin1String(k), QStringLiteral("1"));
        core::OpenerTable& t = ctx_->table();
        openertest::registerAll(t, r_);
        accounts::registerOpeners(t);
        t.kasakisayol.hesapTuruKodSec = [this](QChar harf, int tur) {
            r_.calls << openertest::line(QStringLiteral("kasakisayol.hesapTuruKodSec"), QString(harf), tur);
            return secilecekKod_;
        };
        t.cariislem.yeniIslemAcKasa = [this](const QString& kod, qint64 id, double tutar, const QDate& tarih) {
            r_.calls << openertest::line(QStringLiteral("cariislem.yeniIslemAcKasa"), kod, id, tutar, tarih);
            return kasaIslemi_ ? kasaIslemi_(kod, id) : 0;
        };
        for (auto* m : {&t.carihesap.mutabakatYazdir, &t.carihesap.mutabakat2Yazdir, &t.carihesap.ihtarnameYazdir})
            *m = r_.entry(m->name());
        // The area fills the card entries too; the window's card button is checked against records.
        for (auto* k : {&t.caritanim.kartAc, &t.kasatanim.kartAc, &t.bankahesaptanim.kartAc, &t.postanim.kartAc,
                        &t.kredikartitanim.kartAc})
            *k = r_.entry(k->name());
        gercekScm_ = core::bind::scmExports();
        gercekRpr_ = core::bind::rprExports();
        core::bind::ScmExports& m = core::bind::scmExports();
        VELT_RECORD(m, SCM, mesaj2_tamam)
        core::bind::RprExports& r = core::bind::rprExports();
        VELT_RECORD(r, RPR, ayar_arkaform)
        VELT_RECORD(r, RPR, raporac_dosyadan_parametreli)
        gercekMsg_ = core::bind::msgExports();
        core::bind::MsgExports& g = core::bind::msgExports();
        VELT_RECORD(g, MSG, ayar_SMTP_alici)
        VELT_RECORD(g, MSG, ac_mailgonder)
        QDir(program_.path()).mkpath(QStringLiteral("const"));
        for (const char* isim : {"CariEkstre", "CariKalemEkstre", "KasaEkstre", "BankaEkstre", "PosEkstre", "KrediKartiEkstre",
                                 "CariCekListesi", "CariSenetListesi"}) {
            QFile f(program_.path() + QStringLiteral("/const/") + QLatin1String(isim) + QStringLiteral(".vt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        accounts::sabitRaporProgramKlasoruAyarla(program_.path() + u'/');
        Tcaridetayfrm::programKlasoruAyarla(program_.path());
    }
    void init()
    {
        DialogSeam::instance().clear();
        recording::calls().clear();
        r_.calls.clear();
        secilecekKod_.clear();
        kasaIslemi_ = nullptr;
        QVERIFY(firma_.bosalt({"carihareket", "chtanim", "cektanim", "senettanim", "notlar"}));
    }
    void cleanupTestCase()
    {
        core::bind::scmExports() = gercekScm_;
        core::bind::rprExports() = gercekRpr_;
        core::bind::msgExports() = gercekMsg_;
        firma_.birak();
    }

    // ID 0: the code line only; picking and stepping still work from there.
    void emptyWindow()
    {
        std::unique_ptr<Tcaridetayfrm> f(ac(0, 1));
        QVERIFY(f);
        for (QWidget* w : {f->aracCubugu, f->bakiyeCubugu, f->islemCubugu, static_cast<QWidget*>(f->grid)})
            QVERIFY(w->isHidden());
        QCOMPARE(f->windowTitle(), s("Cari Kart Detayı"));
        QVERIFY(f->unvanEdit->text().isEmpty());
        // No card shown and none in the table: "Kart bulunamadı".
        f->kartAdim(true);
        QCOMPARE(kayitlar("VELT_SCM_mesaj2_tamam"), QStringList{s("VELT_SCM_mesaj2_tamam('Kart bulunamadı', 2, ptr)")});
        // With a card in the table the first one is loaded.
        const qint64 id = kart(QStringLiteral("İlk"), 1);
        f->kartAdim(true);
        QCOMPARE(f->kartId(), id);
        QVERIFY(!f->grid->isHidden());
    }

    // Per kind: the caption, the code label, the ALTHESAP caption, the card button, the
    // statement item, the tool and balance bars, and the posting bar's buttons and items.
    void kinds_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("kodEtiketi");
        QTest::addColumn<QString>("altHesap");
        QTest::addColumn<QStringList>("butonlar");
        QTest::addColumn<QStringList>("kodlar"); // visible item codes of every shown button, "|" between buttons
        const QStringList hepsi{"Nakit [N]", "Banka [B]", "Pos [P]", "Kredi K.[T]", s("Diğer [C]"), "Fatura [F]",
                                s("Firma Çeki [K]"), s("Müş.Çeki [M]"), "Fir.Senet [Q]", s("Müş.Senet [Z]")};
        QTest::newRow("account") << 1 << s("Cari Kart Detayı") << "Cari Kart Kodu" << "Alt Hesap" << hepsi
                                 << QStringList{"N1 N2 N7 N8 N9 NA", "B2 B3", "P1 P4 P5", "T1", "C0 C3 C4 C5",
                                                "F1 F2 F3 F4 F5 F6 F7 F8 FB", "K1 N7", "M1 M3 N8 P4", "Q1", "Z1 Z3 NA P5"};
        QTest::newRow("cash desk") << 2 << s("Kasa Kartı Detayı") << "Kasa Kodu" << s("Karşı Hesap")
                                   << QStringList{"Nakit [N]", "Banka [B]", "Kredi K.[T]"}
                                   << QStringList{"N0 N1 N2 N3 N4 N5 N6 N7 N8 N9 NA NB", "N3 N4", "T3"};
        QTest::newRow("bank account") << 3 << s("Banka Hesap Kartı Detayı") << "Banka Hesap Kodu" << s("Karşı Hesap")
                                      << QStringList{"Nakit [N]", "Banka [B]", "Kredi K.[T]"}
                                      << QStringList{"N3 N4", "B0 B2 B3 N3 N4 B4 B5 B6", "T4"};
        QTest::newRow("pos") << 4 << s("Pos Hesap Detayı") << s("Pos Hesabı Kodu") << s("Karşı Hesap")
                             << QStringList{"Pos [P]"} << QStringList{"P0 P1 P2 P3 P4 P5"};
        QTest::newRow("credit card") << 5 << s("Kredi Kartı Hesap Detayı") << s("Kredi Kartı Kodu") << s("Karşı Hesap")
                                     << QStringList{"Kredi K.[T]"} << QStringList{"T0 T1 T2 T3 T4"};
    }
    void kinds()
    {
        QFETCH(int, tur);
        QFETCH(QString, baslik);
        QFETCH(QString, kodEtiketi);
        QFETCH(QString, altHesap);
        QFETCH(QStringList, butonlar);
        QFETCH(QStringList, kodlar);
        const qint64 ana = kart(QStringLiteral("Kart"), tur);
        kart(QStringLiteral("Alt"), tur, ana); // two rows under it: only an account is asked
        hareket(ana, 1, 10, 0);
        QVERIFY(c().insert("cektanim", {"CHID", "TUTAR", "ODENDIMI"}, {ana, 75.0, 0}) > 0);
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        std::unique_ptr<Tcaridetayfrm> f(ac(ana, tur));
        QCOMPARE(f->windowTitle(), QStringLiteral("Kart [") + baslik + u']');
        QCOMPARE(f->kodEtiketi->text(), kodEtiketi);
        QCOMPARE(f->model->headerData(1, Qt::Horizontal).toString(), altHesap);
        QCOMPARE(gorulen().contains(s("onay:Seçili hesabın alt hesapları da ana hesapta gösterilsin mi?")), tur == 1);
        if (tur != 1)
            DialogSeam::instance().clear();
        QCOMPARE(f->mutabakatButon->isHidden(), tur != 1);
        QCOMPARE(f->digerButon->isHidden(), tur != 1);
        QCOMPARE(f->cekPaneli->isHidden(), tur != 1);
        QVERIFY(f->senetPaneli->isHidden()); // no notes at all
        QCOMPARE(f->ekstreMenu->actions().at(0)->text(), accounts::hesapTuruMetinleri(tur).ilkEkstre);
        QCOMPARE(f->ekstreMenu->actions().at(1)->isVisible(), tur == 1);
        QCOMPARE(gorunenButonlar(*f), butonlar);
        QStringList gorunenKodlar;
        for (int i = 0; i < f->islemButonlari.size(); ++i) {
            if (f->islemButonlari[i]->isHidden())
                continue;
            QStringList k;
            for (QAction* a : f->islemMenuleri[i]->actions())
                if (a->isVisible())
                    k << a->text().section(u'(', -1).chopped(1);
            gorunenKodlar << k.join(u' ');
        }
        QCOMPARE(gorunenKodlar, kodlar);
        // The statement item: kinds 2-5 pass the report kind as the account kind minus one.
        f->ekstreMenu->actions().at(0)->trigger();
        const char* dosyalar[] = {"CariEkstre", "KasaEkstre", "BankaEkstre", "PosEkstre", "KrediKartiEkstre"};
        const QStringList acilan = kayitlar("VELT_RPR_raporac_dosyadan_parametreli");
        QCOMPARE(acilan.size(), 1);
        QVERIFY2(acilan.first().contains(QStringLiteral("/const/") + QLatin1String(dosyalar[tur - 1]) + QStringLiteral(".vt'")),
                 qPrintable(acilan.first()));
        // The card button opens the card of the kind.
        f->kartButon->click();
        const char* kartlar[] = {"caritanim", "kasatanim", "bankahesaptanim", "postanim", "kredikartitanim"};
        QCOMPARE(r_.calls.last(), QLatin1String(kartlar[tur - 1]) + QStringLiteral(".kartAc ") + QString::number(ana));
    }

    // Asked only with two rows under the card; yes shows the sub-account column and their rows.
    void subAccountQuestion_data()
    {
        QTest::addColumn<int>("altSayisi");
        QTest::addColumn<int>("cevap"); // 0 not asked
        QTest::addColumn<bool>("bayrak");
        QTest::newRow("alone") << 0 << 0 << false;
        QTest::newRow("one sub, yes") << 1 << scm::kOnayEvet << true;
        QTest::newRow("one sub, no") << 1 << scm::kOnayHayir << false;
    }
    void subAccountQuestion()
    {
        QFETCH(int, altSayisi);
        QFETCH(int, cevap);
        QFETCH(bool, bayrak);
        const qint64 ana = kart(QStringLiteral("Ana"), 1);
        hareket(ana, 1, 10, 0);
        for (int i = 0; i < altSayisi; ++i)
            hareket(kart(QStringLiteral("Alt"), 1, ana), 2, 5, 0);
        if (cevap)
            DialogSeam::instance().queueResult(cevap, {}, {}, QStringLiteral("onay"));
        std::unique_ptr<Tcaridetayfrm> f(ac(ana, 1));
        QCOMPARE(pencere::gorulenTurler().count(QStringLiteral("onay")), cevap ? 1 : 0);
        QCOMPARE(f->altHesaplar(), bayrak);
        QCOMPARE(f->hareketler().recordCount(), bayrak ? 2 : 1);
        QCOMPARE(f->grid->isColumnHidden(1), !bayrak);
        QCOMPARE(f->bakiyeMetni->text(), bayrak ? s("15,00 (Borç)") : s("10,00 (Borç)"));
    }

    // The balance's side; the cheque and note panels with the count of open papers (unpaid, or
    // endorsed and not yet due) and their amounts; paid ones do not count.
    void balances_data()
    {
        QTest::addColumn<double>("borc");
        QTest::addColumn<double>("alacak");
        QTest::addColumn<QString>("metin");
        QTest::newRow("debit") << 1234.5 << 0.0 << s("1.234,50 (Borç)");
        QTest::newRow("credit") << 0.0 << 20.25 << s("20,25 (Alacak)");
        QTest::newRow("zero") << 20.1 << 20.1 << s("0,00");
    }
    void balances()
    {
        QFETCH(double, borc);
        QFETCH(double, alacak);
        QFETCH(QString, metin);
        const qint64 cari = kart(QStringLiteral("C"), 1);
        hareket(cari, 1, borc, 0);
        hareket(cari, 2, 0, alacak);
        for (const auto& [odendi, durum, vade] : {std::tuple{0, "M1", -5}, std::tuple{1, "M3", 300}, std::tuple{1, "M3", -300},
                                                   std::tuple{1, "M1", 300}}) {
            const QDateTime v = QDateTime::currentDateTime().addDays(vade);
            QVERIFY(c().insert("cektanim", {"CHID", "TUTAR", "ODENDIMI", "DURUM", "VADETARIH"}, {cari, 100.0, odendi, durum, v}) > 0);
            QVERIFY(c().insert("senettanim", {"CHID", "KALAN", "ODENDIMI", "DURUM", "VADETARIH"}, {cari, 40.0, odendi, durum, v}) > 0);
        }
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        QCOMPARE(f->bakiyeMetni->text(), metin);
        QVERIFY(!f->cekPaneli->isHidden());
        QCOMPARE(f->cekSayisi->text(), QStringLiteral("(2)"));
        QCOMPARE(f->cekTutari->text(), QStringLiteral("200,00"));
        QCOMPARE(f->senetSayisi->text(), QStringLiteral("(2)"));
        QCOMPARE(f->senetTutari->text(), QStringLiteral("80,00"));
        // A note the firm gave the account counts with what it still owes: the whole amount while
        // nothing is paid (such a card keeps no remainder), the remainder after a part payment.
        const QDateTime vade = QDateTime::currentDateTime().addDays(30);
        QVERIFY(c().insert("senettanim", {"CHID", "TUTAR", "ODENDIMI", "DURUM", "VADETARIH"}, {cari, 1250.5, 0, "F1", vade}) > 0);
        QVERIFY(c().insert("senettanim", {"CHID", "TUTAR", "KALAN", "ODENDIMI", "DURUM", "VADETARIH"},
                           {cari, 500.0, 200.0, 0, "F1", vade}) > 0);
        f.reset(ac(cari, 1));
        QCOMPARE(f->senetSayisi->text(), QStringLiteral("(4)"));
        QCOMPARE(f->senetTutari->text(), QStringLiteral("1.530,50"));
        // The balance bar's buttons: the lists with the sub-account option -1 (no sub-accounts).
        f->cekButon->click();
        f->senetButon->click();
        const QStringList acilan = kayitlar("VELT_RPR_raporac_dosyadan_parametreli");
        QCOMPARE(acilan.size(), 2);
        QVERIFY(acilan.at(0).contains(QStringLiteral("CariCekListesi.vt")));
        QVERIFY(acilan.at(1).contains(QStringLiteral("CariSenetListesi.vt")));
    }

    // A letter answers from a posting button that has the focus (after a click on it) as from
    // the grid; a letter that begins no code of the kind opens the button that carries it.
    void lettersFromThePostingBar_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("odak"); // index of the focused posting button, -1 the grid
        QTest::addColumn<QString>("harf");
        QTest::addColumn<QString>("beklenen"); // the chooser's call, or "menu:" and the opened button
        QTest::newRow("cash desk, N on a focused button did nothing") << 2 << 1 << "n" << "kasakisayol.hesapTuruKodSec N 2";
        QTest::newRow("cash desk, T on a focused button did nothing") << 2 << 0 << "t" << "kasakisayol.hesapTuruKodSec T 2";
        QTest::newRow("cash desk, B began no code") << 2 << -1 << "b" << "menu:Banka [B]";
        QTest::newRow("cash desk, B on a focused button") << 2 << 0 << "B" << "menu:Banka [B]";
        QTest::newRow("bank account, B has its codes") << 3 << 1 << "b" << "kasakisayol.hesapTuruKodSec B 3";
    }
    void lettersFromThePostingBar()
    {
        QFETCH(int, tur);
        QFETCH(int, odak);
        QFETCH(QString, harf);
        QFETCH(QString, beklenen);
        const qint64 kasa = kart(QStringLiteral("Kart"), tur);
        hareket(kasa, 1, 10, 0);
        std::unique_ptr<Tcaridetayfrm> f(ac(kasa, tur));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QWidget* hedef = f->grid;
        if (odak >= 0) {
            QList<QPushButton*> gorunen;
            for (QPushButton* b : f->islemButonlari)
                if (b->isVisibleTo(f.get()))
                    gorunen << b;
            hedef = gorunen.at(odak);
        }
        hedef->setFocus();
        QTRY_VERIFY(hedef->hasFocus());
        secilecekKod_.clear();
        r_.calls.clear();
        QTest::keyClicks(hedef, harf);
        QString olan = r_.calls.filter(QStringLiteral("kasakisayol")).join(u'|');
        for (int i = 0; i < f->islemMenuleri.size(); ++i)
            if (f->islemMenuleri[i]->isVisible()) {
                olan += QStringLiteral("menu:") + f->islemButonlari[i]->text();
                f->islemMenuleri[i]->hide();
            }
        QCOMPARE(olan, beklenen);
    }

    // "N" on a cash desk: the chooser on N, N2 to the cash desk's entry, the returned ID
    // reloaded and selected; an empty choice opens nothing.
    void letterKeys()
    {
        const qint64 kasa = kart(QStringLiteral("Kasa"), 2);
        for (int g = 1; g <= 3; ++g)
            hareket(kasa, g, 10, 0);
        std::unique_ptr<Tcaridetayfrm> f(ac(kasa, 2));
        f->show();
        f->grid->setCurrentViewRow(0);
        qint64 yeni = 0;
        kasaIslemi_ = [&](const QString& kod, qint64 id) { return int(yeni = hareket(id, 2, 5, 0, kod)); };
        secilecekKod_ = QStringLiteral("N2");
        QTest::keyClick(f->grid, Qt::Key_N, Qt::NoModifier);
        QCOMPARE(r_.calls, (QStringList{"kasakisayol.hesapTuruKodSec N 2",
                                        "cariislem.yeniIslemAcKasa N2 " + QString::number(kasa) + " 0 " +
                                            QDate::currentDate().toString(Qt::ISODate)}));
        QCOMPARE(f->hareketler().recordCount(), 4);
        QCOMPARE(f->seciliId(), yeni);
        // A lower-case letter asks the same; no code chosen opens nothing; a digit asks nothing.
        r_.calls.clear();
        secilecekKod_.clear();
        QTest::keyClicks(f->grid, QStringLiteral("t1"));
        QCOMPARE(r_.calls, QStringList{"kasakisayol.hesapTuruKodSec T 2"});
        // M1 goes to the customer-cheque entry with today twice; K1, Z1, Q1 and F codes likewise.
        r_.calls.clear();
        for (const char* kod : {"M1", "K1", "Z1", "Q1", "F2", "C0"}) {
            secilecekKod_ = QLatin1String(kod);
            f->hareketKisayolu(u'x');  // not a shortcut letter: nothing
            f->hareketKisayolu(QLatin1Char(kod[0]));
        }
        const QString gunu = QDate::currentDate().toString(Qt::ISODate);
        const QString id = QString::number(kasa);
        QStringList beklenen;
        for (const char* k : {"M", "K", "Z", "Q", "F", "C"})
            beklenen << QStringLiteral("kasakisayol.hesapTuruKodSec %1 2").arg(QLatin1String(k));
        QCOMPARE(r_.calls.filter(QStringLiteral("kasakisayol")), beklenen);
        QCOMPARE(r_.calls.filter(QStringLiteral("tanim")),
                 (QStringList{"cektanim2.yeniIslemAcCari " + id + " 0 " + gunu + u' ' + gunu,
                              "cektanim3.yeniIslemAcCari " + id + " 0 " + gunu + u' ' + gunu,
                              "senettanim2.yeniIslemAcCari " + id + " 0 " + gunu + u' ' + gunu,
                              "senettanim3.yeniIslemAcCari " + id + " 0 " + gunu + u' ' + gunu}));
        QVERIFY(r_.calls.contains("fatura.cariYeniEvrakAc F2 false " + id + u' ' + gunu + " yenile"));
        QVERIFY(r_.calls.contains("cariislem.yeniIslemAcKasa C0 " + id + " 0 " + gunu));
    }

    // The bar's items: the note's ticks by code and kind, kind 1 items through the cheque and
    // note entry where the table says so, documents without a note.
    void postingBar()
    {
        const qint64 kasa = kart(QStringLiteral("Kasa"), 2);
        hareket(kasa, 1, 10, 0);
        std::unique_ptr<Tcaridetayfrm> f(ac(kasa, 2));
        kasaIslemi_ = [](const QString&, qint64) { return 7; };
        const auto oge = [](const char* buton, const char* kod) -> const accounts::IslemOgesi& {
            for (const accounts::IslemButonu& b : accounts::islemButonlari())
                if (b.metin == s(buton))
                    for (const accounts::IslemOgesi& o : b.ogeler)
                        if (o.kod == QLatin1String(kod))
                            return o;
            qFatal("no item");
        };
        f->ogeAc(oge("Nakit [N]", "N2"));
        f->ogeAc(oge("Nakit [N]", "N5"));
        kasaIslemi_ = [](const QString&, qint64) { return 0; };
        f->ogeAc(oge("Nakit [N]", "N6")); // nothing saved: no note
        QCOMPARE(kayitlar("VELT_SCM_mesaj2_tamam"),
                 (QStringList{"VELT_SCM_mesaj2_tamam('Yeni Cari Hareket Kaydedildi', 1, ptr)",
                              "VELT_SCM_mesaj2_tamam('Yeni Cari Hareket Kaydedildi', 2, ptr)"}));

        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        std::unique_ptr<Tcaridetayfrm> g(ac(cari, 1));
        recording::calls().clear();
        r_.calls.clear();
        const QString id = QString::number(cari), gunu = QDate::currentDate().toString(Qt::ISODate);
        g->ogeAc(oge("Nakit [N]", "N8"));
        g->ogeAc(oge(s("Müş.Çeki [M]").toUtf8().constData(), "M3"));
        g->ogeAc(oge("Nakit [N]", "N1"));
        g->ogeAc(oge("Fatura [F]", "FB"));
        QCOMPARE(r_.calls, (QStringList{"cariislem.yeniIslemAcCekSenet N8 " + id + " 0 " + gunu,
                                        "cariislem.yeniIslemAcCari M3 " + id + " 0 " + gunu,
                                        "cariislem.yeniIslemAcCari N1 " + id + " 0 " + gunu,
                                        "fatura.cariYeniEvrakAc FB false " + id + u' ' + gunu + " yenile"}));
        QCOMPARE(kayitlar("VELT_SCM_mesaj2_tamam"),
                 (QStringList{"VELT_SCM_mesaj2_tamam('Yeni Cari Hareket Kaydedildi', 2, ptr)",
                              "VELT_SCM_mesaj2_tamam('Yeni Cari Hareket Kaydedildi', 2, ptr)",
                              "VELT_SCM_mesaj2_tamam('Yeni Cari Hareket Kaydedildi', 1, ptr)"}));
    }

    // The three letters ask the date and print with (ID, 0, sub-accounts flag, date); a
    // cancelled date prints nothing.
    void letters()
    {
        const qint64 ana = kart(QStringLiteral("Ana"), 1);
        kart(QStringLiteral("Alt"), 1, ana);
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        std::unique_ptr<Tcaridetayfrm> f(ac(ana, 1));
        QVERIFY(f->altHesaplar());
        const QDate tarih(2026, 6, 30);
        for (int i = 0; i < 3; ++i) {
            DialogSeam::instance().queueResult(scm::kKabul, tarih, {}, QStringLiteral("tarih"));
            f->mutabakatMenu->actions().at(i)->trigger();
            DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("tarih"));
            f->mutabakatMenu->actions().at(i)->trigger();
        }
        const QString sonu = u' ' + QString::number(ana) + QStringLiteral(" 0 1 2026-06-30");
        QCOMPARE(r_.calls, (QStringList{"carihesap.mutabakatYazdir" + sonu, "carihesap.mutabakat2Yazdir" + sonu,
                                        "carihesap.ihtarnameYazdir" + sonu}));
        QCOMPARE(gorulen().count(s("tarih:Mütabakat Tarihi Seçin")), 6);
        // "Diğer": the notes form and the mail to the card's address.
        f->digerMenu->actions().at(0)->trigger();
        QCOMPARE(r_.calls.last(), "notlar.notlariAc Ana 1 " + QString::number(ana));
        recording::calls().clear();
        f->digerMenu->actions().at(1)->trigger();
        QCOMPARE(recording::calls(), (QStringList{"VELT_MSG_ayar_SMTP_alici('a@b.c')", "VELT_MSG_ac_mailgonder()"}));
    }

    // "E-Posta Gönder" whose address cannot be read (the column out of reach) says why and opens
    // no mail window; it opened one with an empty address, as if the card had none.
    void mailWithUnreadableAddress()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE chtanim RENAME COLUMN EPOSTA TO EPOSTA_X")));
        DialogSeam::instance().clear();
        recording::calls().clear();
        f->digerMenu->actions().at(1)->trigger();
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE chtanim RENAME COLUMN EPOSTA_X TO EPOSTA")));
        const QStringList hatalar = gorulen().filter(QStringLiteral("hata:"));
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar.first().contains(QStringLiteral("EPOSTA"), Qt::CaseInsensitive), qPrintable(hatalar.first()));
        QCOMPARE(recording::calls(), QStringList());
        // The column back, the same command mails the card's address.
        f->digerMenu->actions().at(1)->trigger();
        QCOMPARE(recording::calls(), (QStringList{"VELT_MSG_ayar_SMTP_alici('a@b.c')", "VELT_MSG_ac_mailgonder()"}));
    }

    // A save writes one row per line and the stamp, in one go; the page reads them back in order.
    void notes()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        f->sayfalar->setCurrentIndex(1);
        QVERIFY(f->notMemo->toPlainText().isEmpty());
        f->notMemo->setPlainText(s("Birinci satır\nİkinci 'satır'"));
        f->notKaydetButon->click();
        db::Dataset n = c().query(QStringLiteral("SELECT TIP,KARTID,NOTSTR from notlar order by ID"));
        QCOMPARE(n.recordCount(), 3);
        QStringList satirlar;
        for (n.first(); !n.eof(); n.next()) {
            QCOMPARE(n.integer("TIP"), 1);
            QCOMPARE(n.integer("KARTID"), cari);
            satirlar << n.text("NOTSTR");
        }
        QCOMPARE(satirlar.mid(0, 2), (QStringList{s("Birinci satır"), s("İkinci 'satır'")}));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\[Not Kayıt:ayse,\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d\\]$"))
                     .match(satirlar.at(2)).hasMatch(),
                 qPrintable(satirlar.at(2)));
        QCOMPARE(kayitlar("VELT_SCM_mesaj2_tamam"), QStringList{"VELT_SCM_mesaj2_tamam('Cari Kart Notu Kaydedildi', 1, ptr)"});
        // Shown again with nothing typed, the page reads the card's note anew, with the line
        // another workstation added since.
        QVERIFY(c().exec(QStringLiteral("INSERT INTO notlar (TIP,KARTID,NOTSTR) VALUES (1,?,?)"), {cari, s("Öğle çayı")}));
        f->sayfalar->setCurrentIndex(0);
        f->sayfalar->setCurrentIndex(1);
        QCOMPARE(f->notMemo->toPlainText().split(u'\n'), satirlar + QStringList{s("Öğle çayı")});
    }

    // Text typed on the note page and not saved stays when the clerk looks at the ledger and
    // comes back (it was read anew over the typed text, which was gone without a word); the
    // save then stores it.
    void typedNoteKeptAcrossPages()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        c().exec(QStringLiteral("INSERT INTO notlar (TIP,KARTID,NOTSTR) VALUES (1,?,?)"), {cari, s("Eski not")});
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->sayfalar->setCurrentIndex(1);
        QCOMPARE(f->notMemo->toPlainText(), s("Eski not"));
        f->notMemo->setFocus();
        f->notMemo->moveCursor(QTextCursor::End);
        QTest::keyClick(f->notMemo, Qt::Key_Return);
        pencere::harfleriYaz(s("Çay 12,5 kg; 1.234,50 TL İşlendi"));
        f->sayfalar->setCurrentIndex(0);
        f->sayfalar->setCurrentIndex(1);
        QCOMPARE(f->notMemo->toPlainText(), s("Eski not\nÇay 12,5 kg; 1.234,50 TL İşlendi"));
        DialogSeam::instance().clear();
        f->notKaydetButon->click();
        QVERIFY(gorulen().filter(QStringLiteral("onay:")).isEmpty());
        QCOMPARE(notSatirlari(), (QStringList{QString::number(cari) + s(":Eski not"),
                                              QString::number(cari) + s(":Çay 12,5 kg; 1.234,50 TL İşlendi")}));
    }

    // A window that shows no card has no card to write a note for: its save stores nothing and
    // says why, the text stays for when a card is picked, and no card's note changes.
    void noteWithoutCard()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        c().exec(QStringLiteral("INSERT INTO notlar (TIP,KARTID,NOTSTR) VALUES (1,0,'eski'),(1,?,'kendi')"), {cari});
        std::unique_ptr<Tcaridetayfrm> f(ac(0, 1));
        f->sayfalar->setCurrentIndex(1);
        f->notMemo->setPlainText(s("Çay siparişi için ara"));
        f->notKaydetButon->click();
        QCOMPARE(gorulen().filter(QStringLiteral("hata:")), QStringList{s("hata:Hiçbir Cari Kart Seçilmedi")});
        QVERIFY(kayitlar("VELT_SCM_mesaj2_tamam").isEmpty());
        QCOMPARE(f->notMemo->toPlainText(), s("Çay siparişi için ara"));
        QCOMPARE(notSatirlari(), (QStringList{QStringLiteral("0:eski"), QString::number(cari) + QStringLiteral(":kendi")}));
    }

    // The card's note rows "KARTID:NOTSTR" in the order written, the save stamp left out.
    QStringList notSatirlari()
    {
        db::Dataset n = c().query(QStringLiteral("SELECT KARTID,NOTSTR from notlar order by ID"));
        QStringList out;
        for (n.first(); !n.eof(); n.next())
            if (!n.text("NOTSTR").startsWith(QStringLiteral("[Not Kay")))
                out << QString::number(n.integer("KARTID")) + u':' + n.text("NOTSTR");
        return out;
    }

    // Typed and unsaved note text is asked about before another card replaces it, by a step or
    // a pick: "Hayır" keeps the card, the page and the text for its save; "Evet" drops the text
    // and shows the other card. A read or saved note goes without a question.
    void pendingNoteOnStep()
    {
        const qint64 a = kart(QStringLiteral("Birinci"), 1);
        const qint64 b = kart(s("İkinci"), 1);
        const QString soru = s("onay:Değişen bilgiler kaydedilmedi. Yine de çıkılsın mı?");
        std::unique_ptr<Tcaridetayfrm> f(ac(a, 1));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->sayfalar->setCurrentIndex(1);
        f->notMemo->setFocus();
        pencere::harfleriYaz(s("Çay siparişi 12,5 kg; İş Ğüşıöç"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        f->sonrakiButon->click();
        QCOMPARE(gorulen(), QStringList{soru});
        QCOMPARE(f->kartId(), a);
        QCOMPARE(f->sayfalar->currentIndex(), 1);
        QCOMPARE(f->notMemo->toPlainText(), s("Çay siparişi 12,5 kg; İş Ğüşıöç"));
        f->notKaydetButon->click();
        QCOMPARE(notSatirlari(), QStringList{QString::number(a) + s(":Çay siparişi 12,5 kg; İş Ğüşıöç")});

        // Saved: the step asks nothing; reading the other card's note leaves nothing pending.
        DialogSeam::instance().clear();
        f->sonrakiButon->click();
        QCOMPARE(f->kartId(), b);
        QVERIFY(gorulen().filter(QStringLiteral("onay:")).isEmpty());
        f->sayfalar->setCurrentIndex(1);
        QVERIFY(f->notMemo->toPlainText().isEmpty());
        QVERIFY(f->kartYukle(a));
        QVERIFY(gorulen().filter(QStringLiteral("onay:")).isEmpty());

        // "Evet" on a pick: the text is dropped, the other card shown, nothing stored.
        f->sayfalar->setCurrentIndex(1);
        f->notMemo->setFocus();
        f->notMemo->moveCursor(QTextCursor::End);
        pencere::harfleriYaz(s(" yanlış"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(f->kartYukle(b));
        QCOMPARE(gorulen().filter(QStringLiteral("onay:")), QStringList{soru});
        QCOMPARE(f->kartId(), b);
        f->sayfalar->setCurrentIndex(1);
        QVERIFY(f->notMemo->toPlainText().isEmpty());
        QCOMPARE(notSatirlari(), QStringList{QString::number(a) + s(":Çay siparişi 12,5 kg; İş Ğüşıöç")});
    }

    // Closing with unsaved note text asks the same: "Hayır" keeps the window, its card and the
    // text for its save; saved, the window closes without a question; "Evet" drops the text.
    void pendingNoteOnClose()
    {
        const qint64 a = kart(QStringLiteral("Birinci"), 1);
        const QString soru = s("onay:Değişen bilgiler kaydedilmedi. Yine de çıkılsın mı?");
        QPointer<Tcaridetayfrm> f(ac(a, 1));
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.data()));
        f->sayfalar->setCurrentIndex(1);
        f->notMemo->setFocus();
        pencere::harfleriYaz(s("Çay 1.234,50 TL; İş Ğüşıöç"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        f->kapatButon->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f && f->isVisible());
        QCOMPARE(gorulen(), QStringList{soru});
        QCOMPARE(f->kartId(), a);
        QCOMPARE(f->notMemo->toPlainText(), s("Çay 1.234,50 TL; İş Ğüşıöç"));
        f->notKaydetButon->click();
        QCOMPARE(notSatirlari(), QStringList{QString::number(a) + s(":Çay 1.234,50 TL; İş Ğüşıöç")});
        DialogSeam::instance().clear();
        QTest::keyClick(f.data(), Qt::Key_F4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QVERIFY(gorulen().filter(QStringLiteral("onay:")).isEmpty());

        f = ac(a, 1);
        f->sayfalar->setCurrentIndex(1);
        f->notMemo->moveCursor(QTextCursor::End);
        f->notMemo->insertPlainText(s(" yanlış"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QCOMPARE(gorulen().filter(QStringLiteral("onay:")), QStringList{soru});
        QCOMPARE(notSatirlari(), QStringList{QString::number(a) + s(":Çay 1.234,50 TL; İş Ğüşıöç")});
    }

    // A note that cannot be read leaves no other card's text on the page: the page is empty and
    // its save writes nothing, so the card's stored note (unread) stays whole.
    void unreadableNote()
    {
        const qint64 a = kart(QStringLiteral("Birinci"), 1);
        const qint64 b = kart(s("İkinci"), 1);
        c().exec(QStringLiteral("INSERT INTO notlar (TIP,KARTID,NOTSTR) VALUES (1,?,'A notu'),(1,?,'B notu')"), {a, b});
        std::unique_ptr<Tcaridetayfrm> f(ac(a, 1));
        f->sayfalar->setCurrentIndex(1);
        QCOMPARE(f->notMemo->toPlainText(), QStringLiteral("A notu"));
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE notlar RENAME TO notlar_x")));
        QVERIFY(f->kartYukle(b));
        DialogSeam::instance().clear();
        f->sayfalar->setCurrentIndex(1);
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE notlar_x RENAME TO notlar")));
        QCOMPARE(gorulen().filter(QStringLiteral("hata:")).size(), 1);
        QCOMPARE(f->notMemo->toPlainText(), QString());
        QVERIFY(!f->notMemo->isEnabled() && !f->notKaydetButon->isEnabled());
        f->notKaydetButon->click();
        f->notKaydet();
        QVERIFY(kayitlar("VELT_SCM_mesaj2_tamam").isEmpty());
        const QStringList once{QString::number(a) + QStringLiteral(":A notu"), QString::number(b) + QStringLiteral(":B notu")};
        QCOMPARE(notSatirlari(), once);
        // Shown again once the table is back: the card's own note, saved under it.
        f->sayfalar->setCurrentIndex(0);
        f->sayfalar->setCurrentIndex(1);
        QCOMPARE(f->notMemo->toPlainText(), QStringLiteral("B notu"));
        QVERIFY(f->notMemo->isEnabled() && f->notKaydetButon->isEnabled());
        f->notKaydetButon->click();
        QCOMPARE(notSatirlari(), once);
        QCOMPARE(kayitlar("VELT_SCM_mesaj2_tamam").size(), 1);
    }

    // Enter on an empty ledger, a row opened through carihareket_ac, the reload's row, a card
    // that is not there.
    void rowsAndReload()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        f->show();
        QTest::keyClick(f->grid, Qt::Key_Return);
        QCOMPARE(gorulen().last(), s("bilgi:Giriş Seçilmedi ya da Liste Boş"));
        const qint64 h1 = hareket(cari, 1, 10, 0);
        const qint64 h2 = hareket(cari, 2, 10, 0);
        hareket(cari, 3, 10, 0);
        f->detayYenile();
        QCOMPARE(f->seciliId(), f->hareketler().allRows().last().at(1).toLongLong()); // none current: the last
        f->grid->setCurrentViewRow(1);
        QCOMPARE(f->seciliId(), h2);
        f->detayYenile();
        QCOMPARE(f->seciliId(), h2);
        QVERIFY(c().exec(QStringLiteral("DELETE FROM carihareket WHERE ID=?"), {h2}));
        f->detayYenile();
        QCOMPARE(f->hareketler().recordCount(), 2);
        QCOMPARE(f->grid->currentIndex().row(), 1);
        // Enter on a row opens the movement by its kind with the window's refresh.
        f->grid->setCurrentViewRow(0);
        r_.calls.clear();
        QTest::keyClick(f->grid, Qt::Key_Return);
        QCOMPARE(r_.calls, QStringList{"cariislem.islemAc " + QString::number(h1)});
        // A card that is gone: the window keeps what it showed.
        DialogSeam::instance().clear();
        QVERIFY(!f->kartYukle(987654));
        QCOMPARE(gorulen(), QStringList{s("hata:Cari Kart Bulunamadı!")});
        QCOMPARE(f->kartId(), cari);
        QCOMPARE(f->hareketler().recordCount(), 2);
    }

    // A movement that carries a time shows it whole in the bold "Tarih" cell (a ledger of
    // midnight dates keeps the usual width); a big amount, its running balance and the footer
    // sum show whole in their bold cells.
    void columnsFitValues_data()
    {
        QTest::addColumn<QTime>("saat");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("afternoon") << QTime(14, 35, 12) << s("18.09.2026 14:35:12");
        QTest::newRow("midnight") << QTime(0, 0) << s("18.09.2026");
    }
    void columnsFitValues()
    {
        QFETCH(QTime, saat);
        QFETCH(QString, gorunen);
        const qint64 cari = kart(s("Çağlar Şekerci"), 1);
        hareket(cari, 1, 10, 0);
        const qint64 h = hareket(cari, 2, 12345678.9, 0);
        QVERIFY(c().exec(QStringLiteral("UPDATE carihareket SET TARIH=? WHERE ID=?"),
                         {QDateTime(QDate(2026, 9, 18), saat), h}));
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        grid::GridModel* m = f->model;
        int satir = -1;
        for (int r = 0; r < f->hareketler().recordCount(); ++r)
            if (m->value(r, QStringLiteral("ID")).toLongLong() == h)
                satir = r;
        QVERIFY(satir >= 0);
        const auto sigiyor = [&](int sutun, const QString& metin) {
            const QFont yazi = m->index(0, m->modelColumnOf(sutun)).data(Qt::FontRole).value<QFont>();
            QVERIFY(yazi.bold());
            const int gereken = QFontMetrics(yazi).horizontalAdvance(metin);
            const int en = f->grid->columnWidth(m->modelColumnOf(sutun));
            QVERIFY2(en >= gereken + 6,
                     qPrintable(metin + u' ' + QString::number(en) + u'<' + QString::number(gereken)));
        };
        QCOMPARE(m->displayText(satir, 0), gorunen);
        sigiyor(0, gorunen);
        const int en = f->grid->columnWidth(m->modelColumnOf(0));
        QCOMPARE(m->displayText(satir, 6), s("12.345.678,90"));
        QCOMPARE(m->displayText(satir, 8), s("12.345.688,90"));
        sigiyor(6, s("12.345.678,90"));
        sigiyor(8, s("12.345.688,90"));
        QCOMPARE(m->footerText(m->modelColumnOf(6)), s("12.345.688,90"));
        sigiyor(6, m->footerText(m->modelColumnOf(6)));
        if (saat == QTime(0, 0))
            QCOMPARE(en, 85);
        else
            QVERIFY(pencere::ekranGoruntusu(*f, "caridetayfrm_saatli"));
    }

    // A 16-character invoice number shows whole in "Evrak No" (it was cut to "ABC20260000...")
    // and the longest kind text in "İşlem Tipi" ("Kredi Kartı ile Gider Ödem..."); a ledger of
    // short texts keeps the usual widths.
    void longTextsShownWhole_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("evrakNo");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<int>("olagan"); // the usual width, 0: wider
        QTest::newRow("e-invoice number") << "F2" << s("ŞBE2026000004567") << 5 << s("ŞBE2026000004567") << 0;
        QTest::newRow("short number") << "F2" << s("E-12") << 5 << s("E-12") << 90;
        QTest::newRow("longest kind") << "T2" << s("E-12") << 4 << s("Kredi Kartı ile Gider Ödemesi") << 0;
        QTest::newRow("short kind") << "N2" << s("E-12") << 4 << s("Cariden Nakit Tahsilat") << 150;
    }
    void longTextsShownWhole()
    {
        QFETCH(QString, tip);
        QFETCH(QString, evrakNo);
        QFETCH(int, sutun);
        QFETCH(QString, gorunen);
        QFETCH(int, olagan);
        const qint64 cari = kart(s("Çağlar Şekerci"), 1);
        hareket(cari, 1, 10, 0);
        const qint64 h = hareket(cari, 2, 1234.5, 0, tip);
        QVERIFY(c().exec(QStringLiteral("UPDATE carihareket SET EVRAKNO=? WHERE ID=?"), {evrakNo, h}));
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        grid::GridModel* m = f->model;
        QCOMPARE(m->displayText(1, sutun), gorunen);
        const int en = f->grid->columnWidth(m->modelColumnOf(sutun));
        const int gereken = QFontMetrics(f->grid->font()).horizontalAdvance(gorunen);
        QVERIFY2(en >= gereken + 6, qPrintable(QString::number(en) + u'<' + QString::number(gereken)));
        if (olagan > 0)
            QCOMPARE(en, olagan);
    }

    // A failing ledger: "SQL HATA:" and the statements in KARTDETAY_HATA.txt; the grid empty,
    // the balance shown. A folder that cannot be written loses the file and nothing else.
    void failingLedger()
    {
        const qint64 kasa = kart(QStringLiteral("Kasa"), 2);
        hareket(kasa, 1, 10, 0);
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE gelirgidertanim RENAME TO gelirgidertanim_x")));
        const QString dosya = program_.path() + QStringLiteral("/KARTDETAY_HATA.txt");
        QFile::remove(dosya);
        std::unique_ptr<Tcaridetayfrm> f(ac(kasa, 2));
        QStringList g = gorulen();
        QCOMPARE(g.size(), 1);
        QVERIFY2(g.first().startsWith(QStringLiteral("mesaj:SQL HATA:")) && g.first().size() > 15, qPrintable(g.first()));
        QCOMPARE(f->hareketler().recordCount(), 0);
        QCOMPARE(f->model->rowCount(), 0);
        QCOMPARE(f->bakiyeMetni->text(), s("10,00 (Borç)"));
        QFile hata(dosya);
        QVERIFY(hata.open(QIODevice::ReadOnly));
        const QString icerik = QString::fromLatin1(hata.readAll());
        QVERIFY(icerik.startsWith(QStringLiteral("SELECT c.TARIH")));
        QVERIFY(icerik.contains(QStringLiteral("CREATE TEMP TABLE temprapor")));
        QVERIFY(icerik.contains(QStringLiteral("gelirgidertanim")));

        DialogSeam::instance().clear();
        const QString yok = program_.path() + QStringLiteral("/yok/klasor");
        Tcaridetayfrm::programKlasoruAyarla(yok);
        f->detayYenile();
        Tcaridetayfrm::programKlasoruAyarla(program_.path());
        QCOMPARE(gorulen().size(), 1);
        QVERIFY(gorulen().first().startsWith(QStringLiteral("mesaj:SQL HATA:")));
        QVERIFY(!QFile::exists(yok + QStringLiteral("/KARTDETAY_HATA.txt")));
        QVERIFY(c().exec(QStringLiteral("ALTER TABLE gelirgidertanim_x RENAME TO gelirgidertanim")));
    }

    // Over 50 movements the start-date button shows the 50th newest date; a chosen date reloads
    // from that day, the opening row acting as the button; a loaded card starts afresh.
    void limitedButton()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        for (int g = 1; g <= 50; ++g)
            hareket(cari, g, 1, 0);
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        QVERIFY(f->tarihButon->isHidden());
        hareket(cari, 51, 1, 0);
        f->detayYenile();
        QVERIFY(!f->tarihButon->isHidden());
        QCOMPARE(f->tarihButon->text(), s("Tarih Değiştir [") + gun(2).toString("dd.MM.yyyy") + u']');
        QCOMPARE(f->hareketler().recordCount(), 51);
        f->grid->setCurrentViewRow(0);
        DialogSeam::instance().queueResult(scm::kKabul, gun(41).date(), {}, QStringLiteral("tarih"));
        f->satirAc();
        QVERIFY(gorulen().contains(s("tarih:Detay İçin Başlangıç Tarihi Belirtin")));
        QCOMPARE(f->tarihButon->text(), s("Tarih Değiştir [") + gun(41).toString("dd.MM.yyyy") + u']');
        QCOMPARE(f->hareketler().recordCount(), 12);
        f->hareketler();
        QVERIFY(f->kartYukle(cari));
        QCOMPARE(f->baslangic(), gun(2).date());
    }

    // A card that cannot be loaded leaves the shown one as it was: its chosen start date stays
    // for the next reload (it fell back to the 50th newest date) and the note page stays open.
    void missingCardKeepsStartDate()
    {
        const qint64 cari = kart(QStringLiteral("Cari"), 1);
        for (int g = 1; g <= 51; ++g)
            hareket(cari, g, 1, 0);
        std::unique_ptr<Tcaridetayfrm> f(ac(cari, 1));
        DialogSeam::instance().queueResult(scm::kKabul, gun(41).date(), {}, QStringLiteral("tarih"));
        f->tarihButon->click();
        QCOMPARE(f->hareketler().recordCount(), 12);
        f->sayfalar->setCurrentIndex(1);
        DialogSeam::instance().clear();
        QVERIFY(!f->kartYukle(987654));
        QCOMPARE(gorulen(), QStringList{s("hata:Cari Kart Bulunamadı!")});
        QCOMPARE(f->sayfalar->currentIndex(), 1);
        QCOMPARE(f->baslangic(), gun(41).date());
        f->yenileButon->click();
        QCOMPARE(f->tarihButon->text(), s("Tarih Değiştir [") + gun(41).toString("dd.MM.yyyy") + u']');
        QCOMPARE(f->hareketler().recordCount(), 12);
    }

    void screenshot()
    {
        const qint64 ana = kart(s("Yıldız Gıda Ltd."), 1);
        const qint64 alt = kart(s("Yıldız Şube"), 1, ana);
        const char* kodlar[] = {"F2", "N2", "M1", "B2", "C0", "P1", "T1", "F4"};
        for (int g = 1; g <= 8; ++g)
            hareket(g % 2 ? ana : alt, g, g % 3 ? 1250.75 * g : 0, g % 3 ? 0 : 400.0 * g, QLatin1String(kodlar[g - 1]));
        QVERIFY(c().exec(QStringLiteral("UPDATE carihareket SET VADETARIH=? WHERE TIP='M1'"), {gun(60)}));
        QVERIFY(c().insert("cektanim", {"CHID", "TUTAR", "ODENDIMI"}, {ana, 5000.0, 0}) > 0);
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        std::unique_ptr<Tcaridetayfrm> f(ac(ana, 1));
        QVERIFY(pencere::ekranGoruntusu(*f, "caridetayfrm"));
    }
};

QTEST_MAIN(TestCaridetayfrm)
#include "test_caridetayfrm.moc"
