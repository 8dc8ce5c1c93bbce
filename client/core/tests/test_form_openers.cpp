// The form openers over recording entries: each family's right check (levels, view flags, the
// recipe and campaign view flag, menu keys) refusing with its message and reaching its entry
// with the caller's arguments once granted; kept windows; modal results; an unfilled entry.
#include "form_openers.h"

#include "opener_recorder.h"

#include "ui/dialog_seam.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using openertest::Context;
using openertest::Recorder;
using openertest::registerAll;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QStringList shown() { return openertest::shownDialogs(); }

const QDate kGun(2026, 5, 14);

using Call = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Call)

class TestFormOpeners : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    void levelChecks_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Call>("open");
        QTest::addColumn<QString>("expected");
        const QString cari = QStringLiteral("YETKICARIHAREKET"), siparis = QStringLiteral("YETKISIPARIS"),
                      depo = QStringLiteral("YETKIDEPOHAREKET");
        const QString cariYok = s("Cari Hareketler Üzerinde Yetkiniz Yok!");
        const QString siparisYok = s("Sipariş Hareketleri Üzerinde Yetkiniz Yok!");
        const QString depoYok = s("Depo Hareketleri Üzerinde Yetkiniz Yok!");
        const auto row = [](const QString& area, const QString& message, const char* name, Call call, const char* expected) {
            QTest::newRow(name) << area << message << call << QString::fromUtf8(expected);
        };
        row(cari, cariYok, "caridetay_ac", [] { core::caridetay_ac(3); }, "caridetay.detayAc 3 1");
        row(cari, cariYok, "caridetay_kasaac", [] { core::caridetay_kasaac(3); }, "caridetay.detayAc 3 2");
        row(cari, cariYok, "caridetay_bankaac", [] { core::caridetay_bankaac(3); }, "caridetay.detayAc 3 3");
        row(cari, cariYok, "caridetay_posac", [] { core::caridetay_posac(3); }, "caridetay.detayAc 3 4");
        row(cari, cariYok, "caridetay_kredikartiac", [] { core::caridetay_kredikartiac(3); }, "caridetay.detayAc 3 5");
        row(cari, cariYok, "bordro_ac", [] { core::bordro_ac(2, kGun); }, "bordro.yeniBordroAc 2 2026-05-14");
        row(cari, cariYok, "cekdetay_ac", [] { core::cekdetay_ac(4); }, "cekdetay.cekDetayGoster 4");
        row(cari, cariYok, "cektanim3_ac", [] { core::cektanim3_ac(kGun); }, "cektanim3.yeniIslemAc 2026-05-14");
        row(cari, cariYok, "cektanim3_cariac", [] { core::cektanim3_cariac(1, 10.5, kGun.addDays(30), kGun); },
            "cektanim3.yeniIslemAcCari 1 10.5 2026-06-13 2026-05-14");
        row(cari, cariYok, "senettanim3_ac", [] { core::senettanim3_ac(kGun); }, "senettanim3.yeniIslemAc 2026-05-14");
        row(cari, cariYok, "senettanim3_cariac", [] { core::senettanim3_cariac(1, -5, kGun, kGun); },
            "senettanim3.yeniIslemAcCari 1 0 2026-05-14 2026-05-14");
        row(cari, cariYok, "cektanim2_ac", [] { core::cektanim2_ac(kGun); }, "cektanim2.yeniIslemAc 2026-05-14");
        row(cari, cariYok, "cektanim2_cariac", [] { core::cektanim2_cariac(2, 7, kGun, kGun); },
            "cektanim2.yeniIslemAcCari 2 7 2026-05-14 2026-05-14");
        row(cari, cariYok, "senettanim2_ac", [] { core::senettanim2_ac(kGun); }, "senettanim2.yeniIslemAc 2026-05-14");
        row(cari, cariYok, "senettanim2_cariac", [] { core::senettanim2_cariac(2, 0, kGun, kGun); },
            "senettanim2.yeniIslemAcCari 2 0 2026-05-14 2026-05-14");
        row(siparis, siparisYok, "siparis_evrakac", [] { core::siparis_evrakac(5, true, [] {}); },
            "siparis.siparisAc 5 true yenile");
        row(siparis, siparisYok, "siparis_yeniac", [] { core::siparis_yeniac(2, false); }, "siparis.yeniSiparisAc 2 false");
        row(depo, depoYok, "depoarasihareket_yeniac", [] { core::depoarasihareket_yeniac(1, kGun); },
            "depoarasihareket2.yeniFisAc 1 2026-05-14");
        row(depo, depoYok, "depoarasihareketfiyatli_yeniac", [] { core::depoarasihareketfiyatli_yeniac(4, kGun); },
            "depoarasihareketfiyatli2.yeniFisAc 4 2026-05-14");
        row(depo, depoYok, "depoduzeltme_ac", [] { core::depoduzeltme_ac(kGun); }, "depoduzeltme.yeniFisAc 2026-05-14");
        row(depo, depoYok, "depoarasihareket_fisac", [] { core::depoarasihareket_fisac(9, 3, [] {}); },
            "depoarasihareket2.fisAc 9 3 yenile");
        row(depo, depoYok, "depoarasihareketfiyatli_fisac", [] { core::depoarasihareketfiyatli_fisac(9, 3, {}); },
            "depoarasihareketfiyatli2.fisAc 9 3 yenilemesiz");
    }
    // Level 1 of the area refuses with the stop box and reaches no entry; level 2 opens.
    void levelChecks()
    {
        QFETCH(QString, area);
        QFETCH(QString, message);
        QFETCH(Call, open);
        QFETCH(QString, expected);
        Context c;
        Recorder r;
        registerAll(c.table(), r);
        c.levels('5', area, '1');
        open();
        QCOMPARE(shown(), QStringList{QStringLiteral("hata:") + message});
        QCOMPARE(r.calls, QStringList{});
        DialogSeam::instance().clear();
        c.levels('5', area, '2');
        open();
        QCOMPARE(shown(), QStringList{});
        QCOMPARE(r.calls, QStringList{expected});
    }

    // The recipe and campaign keys: flag 1 of the six-flag text decides.
    void recipeAndCampaign_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("opens");
        QTest::newRow("000001") << "000001" << false;
        QTest::newRow("010000") << "010000" << false;
        QTest::newRow("100000") << "100000" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("X") << "X" << false;
        QTest::newRow("2") << "2" << false;
    }
    void recipeAndCampaign()
    {
        QFETCH(QString, value);
        QFETCH(bool, opens);
        Context c;
        Recorder r;
        registerAll(c.table(), r);
        c.set(QStringLiteral("RECETETANIM"), value);
        c.set(QStringLiteral("KAMPANYATANIM"), value);
        core::recete_ac();
        core::kampanyatanim_ac();
        if (opens) {
            QCOMPARE(r.calls, (QStringList{"recete.yeniKartAc", "kampanyatanim.yeniKartAc"}));
            QCOMPARE(shown(), QStringList{});
        } else {
            QCOMPARE(r.calls, QStringList{});
            QCOMPARE(shown(), (QStringList{s("hata:Reçete Kartları Üzerinde Yetkiniz Yok!"),
                                           s("hata:Kampanya Kartları Üzerinde Yetkiniz Yok!")}));
        }
    }

    void cardViewChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Call>("open");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* key, const char* name, Call call, const char* expected) {
            QTest::newRow(name) << QString::fromLatin1(key) << call << QString::fromLatin1(expected);
        };
        row("CARITANIM", "caritanim_kartac", [] { core::caritanim_kartac(8); }, "caritanim.kartAc 8");
        row("CARITANIM", "caritanim_ac", [] { core::caritanim_ac(); }, "caritanim.yeniKartAc");
        row("CARITANIM", "caritanim_modalac", [] { core::caritanim_modalac(1); }, "caritanim.yeniKartModalAc 1");
        row("STOKTANIM", "stoktanim_kartac", [] { core::stoktanim_kartac(8); }, "stoktanim.kartAc 8");
        row("STOKTANIM", "stoktanim_ac", [] { core::stoktanim_ac(); }, "stoktanim.yeniKartAc");
        row("STOKTANIM", "stoktanim_modalac", [] { core::stoktanim_modalac(); }, "stoktanim.yeniKartModalAc");
        row("DEPOTANIM", "depotanim_kartac", [] { core::depotanim_kartac(8); }, "depotanim.kartAc 8");
        row("DEPOTANIM", "depotanim_ac", [] { core::depotanim_ac(); }, "depotanim.yeniKartAc");
        row("KREDIKARTITANIM", "kredikartitanim_kartac", [] { core::kredikartitanim_kartac(8); }, "kredikartitanim.kartAc 8");
        row("KREDIKARTITANIM", "kredikartitanim_ac", [] { core::kredikartitanim_ac(); }, "kredikartitanim.yeniKartAc");
        row("POSTANIM", "postanim_kartac", [] { core::postanim_kartac(8); }, "postanim.kartAc 8");
        row("POSTANIM", "postanim_ac", [] { core::postanim_ac(); }, "postanim.yeniKartAc");
        row("BANKAHESAPTANIM", "bankahesaptanim_kartac", [] { core::bankahesaptanim_kartac(8); }, "bankahesaptanim.kartAc 8");
        row("BANKAHESAPTANIM", "bankahesaptanim_ac", [] { core::bankahesaptanim_ac(); }, "bankahesaptanim.yeniKartAc");
        row("KASATANIM", "kasatanim_kartac", [] { core::kasatanim_kartac(8); }, "kasatanim.kartAc 8");
        row("KASATANIM", "kasatanim_ac", [] { core::kasatanim_ac(); }, "kasatanim.yeniKartAc");
        row("GELIRGIDERTANIM", "gelirgidertanim_ac", [] { core::gelirgidertanim_ac(); }, "gelirgidertanim.yeniKartAc");
        row("PORTFOYTANIM", "portfoytanim_ac", [] { core::portfoytanim_ac(); }, "portfoytanim.yeniKartAc");
        row("FIYATLISTETANIM", "fiyat2_ac", [] { core::fiyat2_ac(); }, "fiyat2.listeleriAc");
        row("GRUPTANIM", "gruptanim_ac", [] { core::gruptanim_ac(3); }, "gruptanim.grupAc 3");
    }
    // V(key): no value refuses silently; a view flag opens.
    void cardViewChecks()
    {
        QFETCH(QString, key);
        QFETCH(Call, open);
        QFETCH(QString, expected);
        Context c;
        Recorder r;
        registerAll(c.table(), r);
        open();
        QCOMPARE(r.calls, QStringList{});
        QCOMPARE(shown(), QStringList{});
        c.set(key, QStringLiteral("1"));
        open();
        QCOMPARE(r.calls, QStringList{expected});
    }

    // Openers without a check of their own ask the menu key that hides their command, silently.
    void menuKeyChecks()
    {
        Context c;
        Recorder r;
        registerAll(c.table(), r);
        QVERIFY(!core::fiyatliste_ac());
        core::imalatgiris_ac();
        core::detaybarkod_ac();
        core::kasa_ac();
        core::toplufiyatdegisiklik_ac();
        QCOMPARE(r.calls, QStringList{});
        QCOMPARE(shown(), QStringList{});
        for (const char* k : {"M_FIYATKONTROL", "M_BASITIMALAT", "M_BARKODSABLONTANIM", "M_FINANSMAN"})
            c.set(QLatin1String(k), QStringLiteral("1"));
        QVERIFY(core::fiyatliste_ac());
        core::imalatgiris_ac();
        core::detaybarkod_ac();
        core::kasa_ac();
        core::toplufiyatdegisiklik_ac();
        QCOMPARE(r.calls, (QStringList{"fiyatliste.stokFiyatlariAc", "imalatgiris.yeniFisAc", "detaybarkod.yeniKartAc",
                                       "kasa.goster", "toplufiyatdegisiklik.tabloAc"}));
    }

    // Openers without a check pass their arguments straight on.
    void uncheckedOpeners()
    {
        Context c;
        Recorder r;
        registerAll(c.table(), r);
        core::kartozelfiyatlandirma_ac(6);
        core::toplucariislem_ac([] {}, kGun);
        core::notlar_ac(6, QStringLiteral("C001 Acme"));
        QStringList yeni{QStringLiteral("eski")};
        QVERIFY(core::caritanimekaciklama_ac(QStringLiteral("Acme"), QStringLiteral("Ek"), {QStringLiteral("a")}, yeni));
        QCOMPARE(yeni, QStringList(10)); // the ten places are emptied first
        core::BagliUrunDegerleri degerler;
        degerler.bagliUrunId = 12;
        QVERIFY(core::stoktanimbagliurun_ac(4, degerler));
        core::depoirsaliyeyazdir_ac();
        core::stokdetay_ac(0);
        core::hatirlatmatanim_kartac(9, [] {});
        core::hatirlatmatanim_ac([] {}, kGun);
        core::about_ac();
        QCOMPARE(r.calls, (QStringList{"kartozelfiyatlandirma.cariIcinAc 6", "toplucariislem.yeniIslemAc yenile 2026-05-14",
                                       "notlar.notlariAc C001 Acme 1 6", "caritanimekaciklama.aciklamaDuzelt Acme Ek [a] [,,,,,,,,,]",
                                       "stoktanimbagliurun.bagliUrunDuzenle 4 bagli=12", "depoirsaliyeyazdir.depoIrsaliyesiAc",
                                       "stokdetay.detayAc 0", "hatirlatmatanim.kartAc 9 yenile",
                                       "hatirlatmatanim.yeniKartAc yenile 2026-05-14", "about.goster"}));
    }

    // Document openers check the view flag of their code; a modal transaction opener answers
    // its entry's result, 0 when refused, and passes an amount not above 0 as 0.
    void documentsAndTransactions()
    {
        Context c;
        Recorder r;
        registerAll(c.table(), r);
        QCOMPARE(core::fatura_yeniac(QStringLiteral("F2"), true, 0, {}, kGun), 0);
        QCOMPARE(core::cariislem_cariac(QStringLiteral("N1"), 5, 100, kGun), 0);
        QCOMPARE(r.calls, QStringList{});
        c.set(QStringLiteral("HAR_F2"), QStringLiteral("1"));
        c.set(QStringLiteral("HAR_N1"), QStringLiteral("100000"));
        QCOMPARE(core::fatura_yeniac(QStringLiteral("F2"), true, 0, {}, kGun), 0);
        QCOMPARE(core::fatura_cariac(QStringLiteral("F2"), false, 5, [] {}, kGun), 0);
        QCOMPARE(core::cariislem_ac(QStringLiteral("N1"), kGun), 41);
        QCOMPARE(core::cariislem_cariac(QStringLiteral("N1"), 5, -50, kGun), 41);
        QCOMPARE(core::cariislem_ceksenetac(QStringLiteral("N1"), 5, 12.5, kGun), 41);
        QCOMPARE(core::cariislem_bankaac(QStringLiteral("N1"), 6, 0, kGun), 41);
        QCOMPARE(core::cariislem_kasaac(QStringLiteral("N1"), 7, 1, kGun), 41);
        QCOMPARE(core::cariislem_posac(QStringLiteral("N1"), 8, 2, kGun), 41);
        QCOMPARE(core::cariislem_kredikartiac(QStringLiteral("N1"), 9, 3, kGun), 41);
        QCOMPARE(core::caritanim_modalac(2), 0);
        QCOMPARE(core::stoktanim_modalac(), 0);
        c.set(QStringLiteral("CARITANIM"), QStringLiteral("1"));
        c.set(QStringLiteral("STOKTANIM"), QStringLiteral("1"));
        QCOMPARE(core::caritanim_modalac(2), 31);
        QCOMPARE(core::stoktanim_modalac(), 32);
        QCOMPARE(r.calls, (QStringList{"fatura.yeniEvrakAc F2 true 2026-05-14 0 yenilemesiz",
                                       "fatura.cariYeniEvrakAc F2 false 5 2026-05-14 yenile",
                                       "cariislem.yeniIslemAc N1 2026-05-14", "cariislem.yeniIslemAcCari N1 5 0 2026-05-14",
                                       "cariislem.yeniIslemAcCekSenet N1 5 12.5 2026-05-14",
                                       "cariislem.yeniIslemAcBanka N1 6 0 2026-05-14", "cariislem.yeniIslemAcKasa N1 7 1 2026-05-14",
                                       "cariislem.yeniIslemAcPos N1 8 2 2026-05-14",
                                       "cariislem.yeniIslemAcKrediKarti N1 9 3 2026-05-14",
                                       "caritanim.yeniKartModalAc 2", "stoktanim.yeniKartModalAc"}));
    }

    // A modal entry shows its own window and frees it: the opener answers the entry's result
    // and no window stays behind.
    void modalEntryFreesItsWindow()
    {
        Context c;
        c.set(QStringLiteral("HAR_M1"), QStringLiteral("1"));
        c.table().cariislem.yeniIslemAcCekSenet = [](const QString&, qint64, double tutar, const QDate&) {
            QDialog window;
            QTimer::singleShot(0, &window, [&window] { window.done(88); });
            return window.exec() == 88 && tutar == 0 ? 9001 : -1;
        };
        const int windows = QApplication::topLevelWidgets().size();
        QCOMPARE(core::cariislem_ceksenetac(QStringLiteral("M1"), 3, -1, kGun), 9001);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(core::cariislem_ceksenetac(QStringLiteral("M2"), 3, 5, kGun), 0); // refused
    }

    // The journal is kept: a second call shows the same window; after it closed (and freed
    // itself) the next call makes a new one.
    void keptJournal()
    {
        Context c;
        c.set(QStringLiteral("M_FINANSMAN"), QStringLiteral("1"));
        QList<QPointer<QWidget>> made;
        c.table().kasa.goster = [&made]() -> QWidget* {
            auto* w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            made << w;
            return w;
        };
        core::kasa_ac();
        QCOMPARE(made.size(), 1);
        made[0]->hide();
        core::kasa_ac();
        QCOMPARE(made.size(), 1);
        QVERIFY(made[0]->isVisible());
        made[0]->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(made[0].isNull());
        core::kasa_ac();
        QCOMPARE(made.size(), 2);
        made[1]->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The code/title tables get their kept window back; the document made from an order is
    // shown again by fatura_goster while it lives.
    void keptListsAndOrderDocument()
    {
        Context c;
        c.set(QStringLiteral("HAR_F2"), QStringLiteral("1"));
        QList<QWidget*> given;
        QList<QWidget*> made;
        c.table().carikodunvan.listeAc = [&given, &made](QWidget* kept) {
            given << kept;
            if (!kept)
                made << (kept = new QWidget);
            return kept;
        };
        core::carikodunvan_ac();
        core::carikodunvan_ac();
        QCOMPARE(given, (QList<QWidget*>{nullptr, made.at(0)}));
        delete made.at(0);
        core::carikodunvan_ac();
        QCOMPARE(given.last(), nullptr);
        QCOMPARE(made.size(), 2);
        delete made.at(1);
        // The account code/title report asks no right of its own.
        int raporlar = 0;
        c.table().carikodunvanrapor.raporAc = [&raporlar]() -> QWidget* { ++raporlar; return nullptr; };
        c.set(QStringLiteral("CARITANIM"), QStringLiteral("000000"));
        core::carikodunvanrapor_ac();
        QCOMPARE(raporlar, 1);
        QVERIFY(DialogSeam::instance().shown().isEmpty());

        core::fatura_goster(); // nothing kept yet
        auto* document = new QWidget;
        Recorder r;
        c.table().fatura.kalemliYeniEvrakAc = [&r, document](const QString& kod, bool kapat, const db::Dataset* lines,
                                                            qint64 order, const core::SiparisDegerleri& values,
                                                            const QDate& date, core::Yenile y) -> QWidget* {
            r.calls << openertest::line(QStringLiteral("fatura.kalemliYeniEvrakAc"), kod, kapat, lines, order, values, date, y);
            return document;
        };
        core::SiparisDegerleri values;
        values.depoId = 3;
        QCOMPARE(core::fatura_kalemliac(QStringLiteral("F2"), true, 14, [] {}, nullptr, 77, values, kGun), 0);
        QCOMPARE(r.calls, QStringList{"fatura.kalemliYeniEvrakAc F2 true kalemsiz 77 cari=14 2026-05-14 yenile"});
        QVERIFY(!document->isVisible());
        core::fatura_goster();
        QVERIFY(document->isVisible());
        // A later conversion the user may not open (no right for I2) is refused, and one whose
        // window did not open opens nothing: the document the first conversion left open stays
        // hidden in both.
        document->hide();
        core::fatura_kalemliac(QStringLiteral("I2"), true, 14, [] {}, nullptr, 78, values, kGun);
        core::fatura_goster();
        QVERIFY(!document->isVisible());
        QCOMPARE(r.calls.size(), 1); // refused before the entry
        c.table().fatura.kalemliYeniEvrakAc = [](const QString&, bool, const db::Dataset*, qint64,
                                                 const core::SiparisDegerleri&, const QDate&, core::Yenile) -> QWidget* {
            return nullptr;
        };
        core::fatura_kalemliac(QStringLiteral("F2"), true, 14, [] {}, nullptr, 79, values, kGun);
        core::fatura_goster();
        QVERIFY(!document->isVisible());
        delete document;
        core::fatura_goster(); // gone: nothing happens
    }

    // An entry no folder filled leaves one log line and no window.
    void unfilledEntry()
    {
        Context c;
        c.set(QStringLiteral("CARITANIM"), QStringLiteral("1"));
        const int windows = QApplication::topLevelWidgets().size();
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"caritanim.yeniKartAc\" penceresi bu sürümde yok");
        core::caritanim_ac();
        QTest::ignoreMessage(QtWarningMsg, "VELTEntegre: \"caritanim.yeniKartModalAc\" penceresi bu sürümde yok");
        QCOMPARE(core::caritanim_modalac(0), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

};

QTEST_MAIN(TestFormOpeners)
#include "test_form_openers.moc"
