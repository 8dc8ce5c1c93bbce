// Every wrapper of the bindings reaches its export with converted arguments (recorders in
// place of the libraries), returned texts outlive the next call, the additions run in their
// order; then the real libraries' versions, the login list and the rounding rule.
#include "bind_dbu.h"
#include "bind_dbu_table.h"
#include "bind_lgn.h"
#include "bind_lgn_table.h"
#include "bind_msg.h"
#include "bind_msg_table.h"
#include "bind_scm.h"
#include "bind_scm_table.h"
#include "recording_exports.h"
#include "startup.h"
#include "bind_rpr.h"
#include "bind_rpr_table.h"
#include "bind_gps.h"
#include "bind_gps_table.h"

#include "db/dataset.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>

using core::bind::dbuExports;
using core::bind::lgnExports;
using core::bind::msgExports;
using core::bind::scmExports;

namespace {

// One wrapper call with the complete list of library calls it should cause, in order.
struct Case {
    // Also serves as the name of the data row, so a single wrapper can be run by name.
    const char* name;
    // Kept as a function so that nothing is called while the table is built; the recorders are in
    // place when the test invokes it.
    std::function<void()> call;
    QStringList expected;
};

// Turns a UTF-8 literal into a text, so that Turkish letters reach the wrappers intact.
QString s(const char* t) { return QString::fromUtf8(t); }

// Appears in the recorded calls as [a|b].
const QStringList kList{QStringLiteral("a"), QStringLiteral("b")};
// The count starts from 30 December 1899 as day 0, so the following day, used for the range case,
// is 45354.
const QDate kDay(2024, 3, 2); // day count 45353

// The table of wrapper calls. Several entries expect more than a plain pass-through: some message
// wrappers first set the transparency, dbu_ekleduzelt inserts for the number 0 and updates for 15,
// dbu_EkleDuzeltAlanF fills both the insert and the update field, and the entry for
// scm_parametre2_paramlist_ekle shows its arguments arriving in a different order. A new wrapper
// needs a row here with its calls in the order they are made.
QList<Case> cases()
{
    // A typed null for the parameters that take a pointer to a list. The lambdas capture it by
    // value, because they run after this function has returned.
    QStringList* c = nullptr;
    // Static because the lambda for dbu_EkleAlanA2 passes its address and runs later, when an
    // ordinary local would be gone. It stays empty, which is why the record shows three times [].
    static QStringList own;
    // In the expected lines texts stand in single quotes with inner quotes unchanged, lists in
    // brackets separated by a bar, flags as b0 or b1, and a null pointer as null. Dates and times
    // are numbers: noon is 0.5, half a day.
    return {
        {"scm_handle", [] { scm_handle(nullptr); }, {"VELT_SCM_handle(null)"}},
        {"scm_ver_surum", [] { scm_ver_surum(); }, {"VELT_SCM_ver_surum()"}},
        {"scm_mesaj_tamam", [] { scm_mesaj_tamam(s("Kaydedildi")); },
         {"VELT_SCM_ayar_transparanformgoster(false)", "VELT_SCM_mesaj_tamam('Kaydedildi')"}},
        {"scm_mesaj_kritikdur", [] { scm_mesaj_kritikdur(s("Bağlantı Kurulamıyor")); },
         {"VELT_SCM_ayar_transparanformgoster(true)", s("VELT_SCM_mesaj_kritikdur('Bağlantı Kurulamıyor')")}},
        {"scm_mesaj2_tamam", [] { scm_mesaj2_tamam(s("Bitti"), 3, nullptr); }, {"VELT_SCM_mesaj2_tamam('Bitti', 3, null)"}},
        {"scm_onay", [] { scm_onay(s("Silinsin mi?")); }, {"VELT_SCM_onay('Silinsin mi?')"}},
        {"scm_listeonay", [] { scm_listeonay(s("Onay"), kList); }, {"VELT_SCM_listeonay('Onay', [a|b])"}},
        {"scm_tarihsecim", [] { scm_tarihsecim(s("Tarih"), kDay); }, {"VELT_SCM_tarihsecim('Tarih', 45353)"}},
        {"scm_tariharaliksecim", [] { scm_tariharaliksecim(s("Aralık"), kDay, kDay.addDays(1)); },
         {"VELT_SCM_tariharaliksecim('Aralık', 45353, 45354)"}},
        {"scm_sayisecim", [] { scm_sayisecim(s("Miktar"), 2, 12.5); }, {"VELT_SCM_sayisecim('Miktar', 2, 12.5)"}},
        {"scm_metinsecim", [] { scm_metinsecim(s("Ad"), s("Müşteri'nin")); }, {s("VELT_SCM_metinsecim('Ad', 'Müşteri'nin')")}},
        {"scm_teklisecim", [] { scm_teklisecim(kList, 1); }, {"VELT_SCM_teklisecim([a|b], 1)"}},
        {"scm_coklusecim", [] { scm_coklusecim(kList, s("10")); }, {"VELT_SCM_coklusecim([a|b], '10')"}},
        {"scm_hesapmakinesi", [] { scm_hesapmakinesi(1, 4.5); },
         {"VELT_SCM_ayar_transparanformgoster(true)", "VELT_SCM_hesapmakinesi(1, 4.5)"}},
        {"scm_nakitgiris_ac", [] { scm_nakitgiris_ac(kList); }, {"VELT_SCM_nakitgiris_ac([a|b])"}},
        {"scm_bekleme_goster2", [] { scm_bekleme_goster2(s("Bekleyin")); }, {"VELT_SCM_bekleme_goster2('Bekleyin')"}},
        {"scm_ayar_sec", [] { scm_ayar_sec(s("1"), s("A"), s("B"), true); }, {"VELT_SCM_ayar_sec('1', 'A', 'B', b1)"}},
        {"scm_ayar_sec2", [] { scm_ayar_sec2(s("1"), s("A"), s("B"), s("K"), false); },
         {"VELT_SCM_ayar_sec2('1', 'A', 'B', 'K', b0)"}},
        {"scm_ayar_sec_baglananlar", [] { scm_ayar_sec_baglananlar({7, 8}); }, {"VELT_SCM_ayar_sec_baglananlar(ptr)"}},
        {"scm_sec", [] { scm_sec(kList); },
         {"VELT_SCM_ayar_transparanformgoster(false)", "VELT_SCM_sec([a|b])", "VELT_SCM_ver_sec_islemsonu()"}},
        {"scm_parametre2_hazirla", [] { scm_parametre2_hazirla(s("R"), s("Rapor"), true); },
         {"VELT_SCM_parametre2_hazirla('R', 'Rapor', b1)"}},
        {"scm_parametre2_paramlist_ekle",
         [] { scm_parametre2_paramlist_ekle(s("TARIH"), s("Tarih"), s("D"), s("yardım"), 2, kList, true, s("02.03.2024"), s("45353")); },
         {s("VELT_SCM_parametre2_paramlist_ekle('TARIH', 'Tarih', 'D', '45353', '02.03.2024', b1, [a|b], 2, 'yardım')")}},
        {"scm_parametre2_ver_degersql", [] { scm_parametre2_ver_degersql(s("TARIH")); },
         {"VELT_SCM_parametre2_ver_degersql('TARIH')"}},

        {"dbu_ver_surum", [] { dbu_ver_surum(); }, {"VELT_DBU_ver_surum()"}},
        {"dbu_strparam", [] { dbu_strparam(s("a|b"), 2, s("|")); }, {"VELT_DBU_strparam('a|b', 2, '|')"}},
        {"dbu_strparam_intdef", [] { QCOMPARE(dbu_strparam_intdef(s("a|b"), 1, s("|"), -1), -1); },
         {"VELT_DBU_strparam('a|b', 1, '|')"}},
        {"dbu_StringToStringlist2", [] { dbu_StringToStringlist2(s("a;b"), s(";")); },
         {"VELT_DBU_StringToStringlist2('a;b', ';')"}},
        {"dbu_sqlkisakodcalistir", [] { dbu_sqlkisakodcalistir(s("DELETE FROM log")); },
         {"VELT_DBU_sqlkisakodcalistir([DELETE FROM log])"}},
        {"dbu_sqlkisakodsorgugetir",
         [] {
             // Starts empty; the wrapper must both report success and leave a dataset in it. A
             // failing check leaves only this lambda, and the test then still compares the
             // recorded calls.
             std::unique_ptr<db::Dataset> q;
             QVERIFY(dbu_sqlkisakodsorgugetir(q, s("SELECT 1")));
             QVERIFY(q);
         },
         {"VELT_DBU_sqlkisakodsorgugetir([SELECT 1], ptr)"}},
        {"dbu_sqlkisakodsorgugetir_combodoldur", [] { dbu_sqlkisakodsorgugetir_combodoldur(s("SELECT 1"), s("X"), nullptr); },
         {"VELT_DBU_sqlkisakodsorgugetir_combodoldur([SELECT 1], 'X', null)"}},
        {"dbu_ekleduzelt insert", [] { QCOMPARE(dbu_ekleduzelt(s("fiyat"), 0), 7); }, {"VELT_DBU_ekle('fiyat')"}},
        {"dbu_ekleduzelt update", [] { QCOMPARE(dbu_ekleduzelt(s("fiyat"), 15), 15); }, {"VELT_DBU_duzelt('fiyat', 15)"}},
        {"dbu_EkleDuzeltAlanF", [] { dbu_EkleDuzeltAlanF(s("TUTAR"), 12.5); },
         {"VELT_DBU_EkleAlanF('TUTAR', 12.5)", "VELT_DBU_DuzeltAlanF('TUTAR', 12.5)"}},
        {"dbu_EkleAlanB", [] { dbu_EkleAlanB(s("AKTIF"), true); }, {"VELT_DBU_EkleAlanB('AKTIF', b1)"}},
        {"dbu_EkleAlanD", [] { dbu_EkleAlanD(s("TARIH"), kDay); }, {"VELT_DBU_EkleAlanD('TARIH', 45353)"}},
        {"dbu_EkleAlanT", [] { dbu_EkleAlanT(s("SAAT"), QTime(12, 0)); }, {"VELT_DBU_EkleAlanT('SAAT', 0.5)"}},
        {"dbu_DuzeltAlan", [] { dbu_DuzeltAlan(s("DTARIHSAAT"), s("GETDATE()")); },
         {"VELT_DBU_DuzeltAlan('DTARIHSAAT', 'GETDATE()')"}},
        {"dbu_EkleAlanA2", [] { dbu_EkleAlanA2(s("ISIM"), s("x"), &own, &own, &own); },
         {"VELT_DBU_EkleAlanA2('ISIM', 'x', [], [], [])"}},
        {"dbu_hazirla2", [c]() mutable { dbu_hazirla2(c, c, c); }, {"VELT_DBU_hazirla2(places, places, places)"}},
        {"dbu_transfer_exceldenal_referansli",
         [] { dbu_transfer_exceldenal_referansli(s("/tmp/f.xlsx"), nullptr, s("KOD"), s("FIYAT"), true, 2); },
         {"VELT_DBU_transfer_exceldenal_referansli('/tmp/f.xlsx', null, 'KOD', 'FIYAT', b1, 2)"}},
        {"dbu_transfer_exceldenal_referansli2",
         [c] { dbu_transfer_exceldenal_referansli2(s("/tmp/f.xlsx"), nullptr, s("KOD"), s("FIYAT"), false, 0, c); },
         {"VELT_DBU_transfer_exceldenal_referansli2('/tmp/f.xlsx', null, 'KOD', 'FIYAT', b0, 0, null)"}},

        {"lgn_ver_connstr", [] { QCOMPARE(lgn_ver_connstr(), s("Provider=QSQLITE;Initial Catalog=VELT_LGN_ver_connstr")); },
         {"VELT_LGN_ver_connstr()"}},
        {"lgn_ver_modulyetki", [] { lgn_ver_modulyetki(s("VELT_APPEXT_VELTTicari.dll"), s("KISITLAMA_A")); },
         {"VELT_LGN_ver_modulyetki('VELT_APPEXT_VELTTicari.dll', 'KISITLAMA_A')"}},
        {"lgn_modulyetki_baskakullanici", [] { lgn_modulyetki_baskakullanici(s("Onay"), s("M"), s("K")); },
         {"VELT_LGN_modulyetki_baskakullanici('Onay', 'M', 'K')"}},
        {"lgn_smyazma_sor_getir", [] { lgn_smyazma_sor_getir(-1); }, {"VELT_LGN_smyazma_sor_getir(-1)"}},
        {"lgn_al_smtp_updatefunction", [] { lgn_al_smtp_updatefunction(); }, {"VELT_LGN_al_smtp_updatefunction(ptr)"}},
        {"lgn_kullaniciparola_dogru", [] { QVERIFY(!lgn_kullaniciparola_dogru(s("yanlış"))); },
         {"VELT_LGN_ver_kullaniciparola()"}},
        {"lgn_logindll", [] { QVERIFY(lgn_logindll(s("VELTEntegre"), s("5.0.0"), false, s("lbaglanti.velt"))); },
         {"VELT_LGN_handle(null)",
          "VELT_LGN_logindll(" + ("[URUN=VELTEntegre|SURUM=5.0.0|DOSYA=" + QCoreApplication::applicationDirPath()
                                  + "/lbaglanti.velt|UZAKBAGLANTIYAPABILIR=Hayir]") + ")"}},

        {"msg_ayar_SMTP_alicilist", [] { msg_ayar_SMTP_alicilist(kList); }, {"VELT_MSG_ayar_SMTP_alicilist([a|b])"}},
        {"msg_ac_SMSgonder", [] { msg_ac_SMSgonder(s("0532"), s("Merhaba")); }, {"VELT_MSG_ac_SMSgonder('0532', 'Merhaba')"}},
        {"msg_ac_gezgin", [] { msg_ac_gezgin(s("https://a.example"), s("Yardım"), s("Yardım"), false, 1190, 847, true); },
         {"VELT_MSG_ac_gezgin('https://a.example', 'Yardım', 'Yardım', b0, 1190, 847, b1)"}},
        {"msg_ayar_smtp_guncellemefonksiyon", [] { msg_ayar_smtp_guncellemefonksiyon(lgn_smtp_updatefunction()); },
         {"VELT_MSG_ayar_smtp_guncellemefonksiyon(method)"}},
        {"rpr_ayar_firmaisim", [] { rpr_ayar_firmaisim(s("Demo Ticaret A.Ş.")); }, {s("VELT_RPR_ayar_firmaisim('Demo Ticaret A.Ş.')")}},
        {"rpr_ayar_srm_aciklama", [] { rpr_ayar_srm_aciklama(s("Şube")); }, {s("VELT_RPR_ayar_srm_aciklama('Şube')")}},
        {"rpr_ayar_srm_liste", [] { static QStringList l{"12|Şube"}; rpr_ayar_srm_liste(&l); }, {s("VELT_RPR_ayar_srm_liste([12|Şube])")}},
        {"rpr_raporlama_ac", [] { rpr_raporlama_ac(s("/x/SQLRep/Raporlarim/")); }, {"VELT_RPR_raporlama_ac('/x/SQLRep/Raporlarim/')"}},
        {"rpr_raporac2_parametrelerden", [] { rpr_raporac2_parametrelerden(s("Sorgu"), QString(), kList, nullptr, 0, 0); },
         {"VELT_RPR_raporac2_parametrelerden('Sorgu', '', [a|b], null, 0, 0)"}},
        {"rpr_raporac_dosyadan_parametreli", [] { rpr_raporac_dosyadan_parametreli(s("r.vrp"), kList, nullptr); },
         {"VELT_RPR_ayar_arkaform(null)", "VELT_RPR_raporac_dosyadan_parametreli('r.vrp', [a|b])"}},
        {"rpr_raporac_bellekten_parametreli", [] { rpr_raporac_bellekten_parametreli(kList, kList, nullptr); },
         {"VELT_RPR_ayar_arkaform(null)", "VELT_RPR_raporac_bellekten_parametreli([a|b], [a|b])"}},
        {"rpr_ayar_islemacfonksiyon", [] { rpr_ayar_islemacfonksiyon(nullptr, nullptr); }, {"VELT_RPR_ayar_islemacfonksiyon(null, null)"}},
        {"rpr_rapor_tumunukapat", [] { rpr_rapor_tumunukapat(); }, {"VELT_RPR_rapor_tumunukapat()"}},
        {"gps_yeniharita", [] { gps_yeniharita(kList); }, {"VELT_GPS_yeniharita([a|b])"}},
    };
}

} // namespace

// The wrappers call the libraries through tables of function pointers, one table for each library.
// These tests swap the tables' content: the originals are saved once, recorders are installed
// before each test, and the originals are put back after it. A test that needs the real libraries
// restores them itself; one that needs a special answer overwrites a single entry. The tables are
// global, so what a test changes would reach the next one without this exchange.
class TestBindings : public QObject {
    Q_OBJECT
    core::bind::ScmExports scm_;
    core::bind::DbuExports dbu_;
    core::bind::LgnExports lgn_;
    core::bind::MsgExports msg_;
    core::bind::RprExports rpr_;
    core::bind::GpsExports gps_;

    // Puts a recorder into the bound entries of all six tables. The names come from the lists that
    // belong to the bindings, so no second list has to be kept in step here.
    void installRecorders()
    {
// Each helper fixes the table and the library's short name and leaves the function name open,
// which gives the list macro something it can apply to one name at a time.
#define R_SCM(name) VELT_RECORD(scmExports(), SCM, name)
#define R_DBU(name) VELT_RECORD(dbuExports(), DBU, name)
#define R_LGN(name) VELT_RECORD(lgnExports(), LGN, name)
#define R_MSG(name) VELT_RECORD(msgExports(), MSG, name)
        VELT_SCM_BOUND(R_SCM)
        VELT_DBU_BOUND(R_DBU)
        VELT_LGN_BOUND(R_LGN)
        VELT_MSG_BOUND(R_MSG)
#define R_RPR(name) VELT_RECORD(core::bind::rprExports(), RPR, name)
        VELT_RPR_BOUND(R_RPR)
#define R_GPS(name) VELT_RECORD(core::bind::gpsExports(), GPS, name)
        VELT_GPS_BOUND(R_GPS)
    }
    // Copies the saved tables back whole, so recorders and single replaced entries disappear
    // together. It may be called twice in a row, as happens when a test calls it and cleanup
    // follows.
    void restoreLibraries()
    {
        scmExports() = scm_;
        dbuExports() = dbu_;
        lgnExports() = lgn_;
        msgExports() = msg_;
        core::bind::rprExports() = rpr_;
        core::bind::gpsExports() = gps_;
    }

private slots:
    // Runs once, before the first init. The order matters: after init the tables hold recorders,
    // and a copy taken then would make the real libraries unreachable for the rest of the run.
    void initTestCase()
    {
        scm_ = scmExports();
        dbu_ = dbuExports();
        lgn_ = lgnExports();
        msg_ = msgExports();
        rpr_ = core::bind::rprExports();
        gps_ = core::bind::gpsExports();
    }
    // Runs before each data row, so a test may replace entries freely without undoing it.
    void init()
    {
        installRecorders();
        // Empties the log last, so that it contains nothing but the calls of the test that
        // follows.
        recording::calls().clear();
    }
    // Qt Test runs this after a failed test as well, so the recorders do not stay behind in the
    // tables.
    void cleanup() { restoreLibraries(); }

    // The rows carry an index instead of the case itself, since a struct with a function in it
    // would first have to be registered as a meta type to be stored in a column.
    void eachWrapperReachesItsExport_data()
    {
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }
    // Rebuilds the table, runs the one case and compares the whole log, so a missing call, an
    // additional one, a wrong order or a badly converted argument all fail.
    void eachWrapperReachesItsExport()
    {
        QFETCH(int, index);
        // A copy, not a reference: the list is a temporary and is gone at the end of this line.
        const Case c = cases().at(index);
        c.call();
        QCOMPARE(recording::calls(), c.expected);
    }

    // Keeps two returned texts, makes further calls into the same and other libraries, and then
    // looks at the kept texts again. Had a wrapper handed out the library's buffer, a later call
    // could have changed them.
    void returnedTextsAreCopiedAtOnce()
    {
        const QString first = scm_ver_metinsecim_sonuc();
        const QString name = lgn_ver_kullanici();
        scm_ver_sec_sonuc();
        dbu_strparam(QStringLiteral("x"), 1, QStringLiteral("|"));
        QVERIFY(first.startsWith(QStringLiteral("VELT_SCM_ver_metinsecim_sonuc sonucu")));
        QVERIFY(name.startsWith(QStringLiteral("VELT_LGN_ver_kullanici sonucu")));
        // The recorder gives a different text on each call, so this inequality shows that the
        // first result still holds its own answer and not the latest one.
        QVERIFY(first != scm_ver_metinsecim_sonuc());
    }

    // The libraries return a date as a number of days. The fraction is dropped, so 2.5 is day 2
    // counted from 30 December 1899, which is 1 January 1900; the number 0 becomes a null date,
    // not the day the count starts from.
    void dayCountsComeBackAsDates()
    {
        QCOMPARE(scm_tarihsecim(QString(), kDay), QDate(1900, 1, 1)); // the recorder answers 2.5
        // Replaces this one entry for the rest of the test. A lambda without captures converts to
        // the plain function pointer the table holds, and cleanup puts the original back.
        scmExports().tarihsecim = [](const char*, double) { return 0.0; };
        QVERIFY(scm_tarihsecim(QString(), kDay).isNull());
    }

    // The recorders installed by init are removed first, so the answers come from the libraries
    // themselves. The expected texts are fixed here and have to be changed together with a
    // library's version.
    void realLibrariesAnswerTheirVersions()
    {
        restoreLibraries();
        QCOMPARE(scm_ver_surum(), QStringLiteral("5.11"));
        QCOMPARE(dbu_ver_surum(), QStringLiteral("5.08"));
        QCOMPARE(lgn_ver_surum(), QStringLiteral("5.07"));
        QCOMPARE(msg_ver_surum(), QStringLiteral("5.00"));
        QCOMPARE(rpr_ver_surum(), QStringLiteral("5.21"));
        QCOMPARE(gps_ver_surum(), QStringLiteral("5.00"));
    }

    // The rows cover a match and three ways to get an empty description: mode 0 although the
    // centre is listed, centre 0, and a number that is not in the list.
    void centreDescriptionForReports_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("centre");
        QTest::addColumn<QString>("description");
        QTest::newRow("first matching line") << 2 << 12 << s("Şube");
        QTest::newRow("mode 0") << 0 << 12 << "";
        QTest::newRow("no centre") << 1 << 0 << "";
        QTest::newRow("not listed") << 2 << 99 << "";
    }
    // Each line of the list is a number, a bar and a description; the test looks up the
    // description for one number.
    void centreDescriptionForReports()
    {
        restoreLibraries();
        QFETCH(int, mode);
        QFETCH(int, centre);
        // The order is deliberate. 120 stands before 12 and begins with the same digits, so
        // comparing beginnings would return Depo; 12 occurs twice, so the expected text also shows
        // that the first of the two wins.
        const QStringList centres{"1|Bölge", "120|Depo", s("12|Şube"), "12|İkinci"};
        QTEST(core::merkezAciklamasi(mode, centre, centres), "description");
    }

    // The flag for remote connections appears in the list as a Turkish yes or no, always as the
    // last entry.
    void loginList_data()
    {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<QString>("last");
        QTest::newRow("remote allowed") << true << "UZAKBAGLANTIYAPABILIR=Evet";
        QTest::newRow("remote refused") << false << "UZAKBAGLANTIYAPABILIR=Hayir";
    }
    // Compares the complete list, so the order of the entries counts as well. The bare file name
    // must come back as a path in the folder of the program, independent of the current directory.
    void loginList()
    {
        QFETCH(bool, remote);
        QFETCH(QString, last);
        const QStringList list = lgn_loginlistesi(QStringLiteral("VELTEntegre"), QStringLiteral("5.0.0"), remote,
                                                  QStringLiteral("lbaglanti.velt"));
        QCOMPARE(list, (QStringList{"URUN=VELTEntegre", "SURUM=5.0.0",
                                    "DOSYA=" + QCoreApplication::applicationDirPath() + "/lbaglanti.velt", last}));
    }

    // The entry is replaced by one that throws. The wrapper has to catch the exception and answer
    // false, so that the caller sees a refused login; an exception that got through would end the
    // test as a failure.
    void loginThatThrowsIsRefused()
    {
        lgnExports().logindll = [](QStringList*) -> bool { throw std::runtime_error("kapandı"); };
        QVERIFY(!lgn_logindll(QStringLiteral("VELTEntegre"), QStringLiteral("5.0.0"), true, QStringLiteral("x")));
    }

    // Rounding to two decimals with halves going away from zero. The values lie close to a half,
    // where binary fractions and negative amounts are easily rounded the wrong way.
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // The nearest double to 2.675 is slightly smaller, so multiplying by 100 and rounding
        // plainly gives 267 and thus 2.67. The expected 2.68 follows the decimal number as it was
        // typed.
        QTest::newRow("stored below the half") << 2.675 << 2.68;
        // The counterpart: 100.49999 cents are really below the half, so any correction for the
        // case above must be too small to lift this one to 1.01.
        QTest::newRow("under the threshold") << 1.0049999 << 1.00;
        QTest::newRow("a return of 2.675") << -2.675 << -2.68;
        // Minus 125.6 cents must become minus 126. Adding a half and cutting off the fraction,
        // which works for positive amounts, would give minus 125.
        QTest::newRow("a return of 1.256") << -1.256 << -1.26;
        QTest::newRow("negative under the threshold") << -1.0049999 << -1.00;
        QTest::newRow("zero") << 0.0 << 0.0;
        // An eighth is exact in binary, so this is a true half: 12345678912.5 cents go up to
        // 12345678913.
        QTest::newRow("large") << 123456789.125 << 123456789.13;
        // Past the 64-bit whole part of its cents: kept as it is, never turned negative.
        QTest::newRow("a limit typed with digits too many") << 1e18 << 1e18;
        // In cents this would be 1e20 in size, beyond the roughly 9.2e18 that a signed 64-bit
        // integer can hold, so the value has to pass through unrounded on the negative side too.
        QTest::newRow("its return") << -1e18 << -1e18;
        // From 2 to the power of 53 on, neighbouring doubles are 2 apart, so the number has no
        // cents; both literals are stored as the same double and the result must equal it.
        QTest::newRow("no fraction left to round") << 9007199254740993.0 << 9007199254740993.0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        // The -2 is the power of ten to round to, that is hundredths. Comparing doubles with
        // QCOMPARE allows a tiny relative difference, far smaller than a cent even for the large
        // amount above.
        QCOMPARE(yuvarla(value, -2), rounded);
    }

    // Reads one row through the typed field readers, including a number kept as text, a text that
    // is no number, and a field that does not exist.
    void fieldReaders()
    {
        db::Dataset d(QStringList{"ID", "AD", "TUTAR", "TARIH"});
        d.append({5, QStringLiteral("12,5"), 3.25, QStringLiteral("2024-03-02 09:05:07")});
        // The field is called ID in the dataset; asking for it in small letters must find it too.
        QCOMPARE(ver_alanint(d, "id"), 5);
        QCOMPARE(ver_alanfloat(d, "TUTAR"), 3.25);
        // The text uses a decimal comma and is still read as a number, so the default of -1 is not
        // used.
        QCOMPARE(ver_alanfloatdef(d, "AD", -1), 12.5);
        // A date is not a number, and here the default comes back in its place.
        QCOMPARE(ver_alanfloatdef(d, "TARIH", -1), -1.0);
        QCOMPARE(ver_alantarih(d, "TARIH"), QDate(2024, 3, 2));
        // The same text served as a date one line earlier; each reader takes its own part of it.
        QCOMPARE(ver_alansaat(d, "TARIH"), QTime(9, 5, 7));
        // A misspelt field name must be reported by an exception, not pass silently as an empty
        // text.
        QVERIFY_THROWS_EXCEPTION(core::FieldNotFound, ver_alanstr(d, "YOK"));
    }
};

// Creates the application object first, which the login cases need because they ask for the folder
// of the program.
QTEST_MAIN(TestBindings)
#include "test_bindings.moc"
