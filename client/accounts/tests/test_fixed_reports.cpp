// The fixed report launchers against a recording report engine (file, presets, owner), the
// in-memory "Fatura İrsaliyeleri", and every shipped definition under const/ opened once in the
// real report engine over a small firm, on both engines.
#include "accounts/detay_bakiyeleri.h"
#include "accounts/fixed_reports.h"
#include "accounts/register_openers.h"

#include "pencere_testi.h"
#include "recording_exports.h"
#include "sqlraporfrm.h"

#include "bind_rpr_table.h"
#include "bind_scm_table.h"
#include "client_context.h"
#include "login_values.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using core::bind::rprExports;
using core::bind::scmExports;

namespace {

// Literals here are UTF-8, so Turkish letters such as "Ü" reach the database and the expected
// strings unchanged.
QString s(const char* t) { return QString::fromUtf8(t); }
// Midnight at the start of day `g` of March 2026. Fixture rows use it as is, and tests that need a
// time of day add seconds to it.
QDateTime gun(int g) { return QDateTime(QDate(2026, 3, g), QTime(0, 0)); }

// The rows a report window's main grid shows for `alan`, in its order.
QStringList satirlar(QWidget* pencere, const QString& alan)
{
    // A report window may hold more than one grid model, so the first one that defines the field
    // is taken. Rows go through sourceRow(), which turns a view row into a data row, so the result
    // follows the order on screen and not the order of loading.
    for (grid::GridModel* m : pencere->findChildren<grid::GridModel*>()) {
        if (m->defColumnOfField(alan) < 0)
            continue;
        QStringList out;
        for (int v = 0; v < m->rowCount(); ++v)
            out << m->text(m->sourceRow(v), alan);
        return out;
    }
    // A missing column gives a marker text and not an empty list. The comparison then names the
    // field, and a report without the column can't pass for one without rows.
    return {QStringLiteral("<no grid with ") + alan + u'>'};
}

} // namespace

// Runs the launchers in two settings that share one small firm database. init() puts recorders in
// the export tables before a test, so launcher tests compare call texts; tests that need a real
// window go through tanimiAc(), which first puts the real tables back. initTestCase() builds the
// firm rows once and the expected figures are worked out from them, so a test that adds rows has
// to delete them again before its first check that could fail on the result.
class TestFixedReports : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // Holds its own connection to the test database, opened from tdb_'s connection text. That is
    // why cleanupTestCase() releases it before tdb_.
    std::unique_ptr<core::ClientContext> ctx_;
    QTemporaryDir program_;
    // Copies of the real export tables, taken in initTestCase() before the first init() overwrites
    // entries in them. cleanup() assigns them back whole.
    core::bind::RprExports gercekRpr_;
    core::bind::ScmExports gercekScm_;
    // IDs of the fixture rows, filled by initTestCase(). They are not known until the inserts
    // return, so expected texts are built with arg() and never hold a fixed ID.
    qint64 cari_ = 0, altCari_ = 0, kasa_ = 0, banka_ = 0, pos_ = 0, kredi_ = 0, fatura_ = 0;

    // Inserts an account card and returns its ID. The title is derived from the code, so "C1"
    // becomes "C1 Ünvan", which the launcher tests expect inside the display text "(C1) C1 Ünvan".
    // An `ana` of 0 leaves the card without a parent for the moment.
    qint64 kart(const QString& kod, const QString& tip, qint64 ana = 0)
    {
        return tdb_->connection().insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "ANACHID"},
                                         {kod, kod + s(" Ünvan"), tip, ana});
    }
    // Adds one account movement whose document number comes from its day: day 2 gives "E2". A
    // failing QVERIFY here returns from this helper only; the test is marked as failed but the
    // caller goes on.
    void hareket(qint64 ch, int g, double borc, double alacak, qint64 faturaId = 0)
    {
        QVERIFY(tdb_->connection().insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "EVRAKNO", "FATURAID"},
                                          {ch, gun(g), borc, alacak, QStringLiteral("E%1").arg(g), faturaId}) > 0);
    }

    // Puts recorders over the entries the launchers are expected to reach. The tables are shared
    // by the whole process, so cleanup() has to undo this before a test can use the real engine.
    void kayitliTablolar()
    {
        core::bind::RprExports& r = rprExports();
        // Only the named entries are replaced. A launcher that starts calling another export needs
        // an entry here too, or that call will not appear in recording::calls().
        VELT_RECORD(r, RPR, ayar_arkaform)
        VELT_RECORD(r, RPR, raporac_dosyadan_parametreli)
        VELT_RECORD(r, RPR, raporac_bellekten_parametreli)
        core::bind::ScmExports& m = scmExports();
        // The message and wait entries are recorded with the report ones in one call list, which
        // lets a test check the order of calls across both tables.
        VELT_RECORD(m, SCM, mesaj_kritikdur)
        VELT_RECORD(m, SCM, bekleme_goster)
        VELT_RECORD(m, SCM, bekleme_kapat)
        VELT_RECORD(m, SCM, ayar_transparanformgoster)
    }
    // The path a launcher is expected to open: the temporary program folder, then "/const/", the
    // name and ".vt". For "KasaEkstre" that ends in "/const/KasaEkstre.vt".
    QString dosya(const char* isim) const { return program_.path() + QStringLiteral("/const/") + QLatin1String(isim) + ".vt"; }
    // Builds the text the recorder writes for an open from a file, with the presets joined by "|"
    // inside brackets. Without presets the brackets stay empty, as in "('...', [])".
    static QString acilis(const QString& dosya, const QStringList& onAyarlar)
    {
        return QStringLiteral("VELT_RPR_raporac_dosyadan_parametreli('") + dosya + QStringLiteral("', [") +
               onAyarlar.join(u'|') + QStringLiteral("])");
    }

    // Opens a staged definition in the real report engine with every preset the definitions ask
    // for, the card of `kart` (0 cash, 1 bank, 2 POS, 3 credit card) as SQL_KasaID, over the
    // dates `ilk` to `son` (the whole year when not given), with or without the sub-accounts.
    QWidget* tanimiAc(const QString& isim, int kart, QWidget* ana, QDate ilk = QDate(2026, 1, 1),
                      QDate son = QDate(2026, 12, 31), bool altHesaplar = true)
    {
        // init() has already installed the recorders for this test, so they must go before the
        // engine is called. QtTest runs cleanup() once more after the test, which does no harm
        // because it only assigns the same saved tables again.
        cleanup(); // the real report engine and dialogs
        // The order must match the meaning of `kart`, which is the index: 0 picks kasa_ and 3
        // picks kredi_. Reports about an account also pass 0, since their card comes from
        // SQL_CariID, here C1 each time.
        const qint64 kartlar[] = {kasa_, banka_, pos_, kredi_};
        // A preset is "name,value,display text,type", split at commas, so none of these texts may
        // contain one. The same full list goes to each definition, which spares the data tables
        // from saying which parameters a report asks for.
        const QStringList onAyarlar{
            s("SQL_CariID,%1,(C1) C1 Ünvan,SqlSecimTamsayi").arg(cari_),
            QStringLiteral("SQL_KasaID,%1,Kart,SqlSecimTamsayi").arg(kartlar[kart]),
            QStringLiteral("SQL_HesapID,0,,SqlSecimTamsayi"),
            altHesaplar ? QStringLiteral("SQL_AltHesaplar,1,Evet,EvetHayir") : s("SQL_AltHesaplar,0,Hayır,EvetHayir"),
            QStringLiteral("SQL_SubeliEkstre,1,Evet,EvetHayir"),
            s("SQL_CariGrup,0,<Tüm Rootlar>,SqlSecimTamsayi"),
            s("SQL_Tamamlananlar,0,Hayır,EvetHayir"),
            s("SQL_BakiyeDurumu,1,Tümü,TekliSecim"),
            s("SQL_SiparisTipi,1,Tümü,TekliSecim"),
            tarihOnAyari("SQL_IlkTarih", ilk), tarihOnAyari("SQL_SonTarih", son)};
        VELT_RPR_handle(ana);
        VELT_RPR_ayar_adoconn(&ctx_->data.FirmaConnection);
        const QString yol = QStringLiteral(VELT_STAGED_CONST) + u'/' + isim + QStringLiteral(".vt");
        // A missing file is only reported here. The open is still tried, and the null window it
        // returns makes the caller's own check fail, with this warning explaining why.
        if (!QFile::exists(yol))
            qWarning() << "missing" << yol;
        // The UTF-8 bytes are a temporary that lives until the end of this statement, long enough
        // for the call. Don't move constData() into a variable of its own, because the pointer
        // would dangle.
        QWidget* pencere = VELT_RPR_raporac_dosyadan_parametreli(yol.toUtf8().constData(), &onAyarlar);
        // Without a window the reason is usually a dialog text, so the collected ones are printed.
        // init() empties the seam before each test, so they belong to the current one.
        if (!pencere)
            for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
                qWarning() << d.kind << d.text;
        return pencere;
    }
    // A date preset as the parameter dialog writes it: the engine's literal of the day.
    QString tarihOnAyari(const char* ad, const QDate& d) const
    {
        // The value must be an SQL date in the syntax of the engine under test, so the dialect
        // writes it, while the display text is the same on both. The three-argument arg() fills
        // the markers in one pass, so a percent sign inside the literal would not be taken for a
        // marker.
        return QStringLiteral("%1,%2,%3,Tarih")
            .arg(QLatin1String(ad), tdb_->connection().dialect().dateLiteral(d), d.toString(QStringLiteral("dd.MM.yyyy")));
    }
    // The caption of `alan`'s column.
    static QString baslik(rpr::Tsqlraporfrm* p, const QString& alan)
    {
        // Looks the caption up from the field name, because the exported sheet is searched by
        // heading and not by field. The first grid with the field wins, and an unknown field gives
        // an empty string.
        for (grid::GridModel* m : p->findChildren<grid::GridModel*>())
            if (const int slot = m->defColumnOfField(alan); slot >= 0)
                return m->columns().at(slot).caption;
        return {};
    }
    // The footer under `alan`'s column: its text when shown, else "<hidden>".
    static QString altToplam(rpr::Tsqlraporfrm* p, const QString& alan)
    {
        // Footers are found by position: the label at index `slot` belongs to the column at
        // `slot`. A second grid may have columns without a footer, so a slot past the end of `l`
        // moves on to the next grid and is not read.
        for (grid::GridModel* m : p->findChildren<grid::GridModel*>()) {
            const int slot = m->defColumnOfField(alan);
            // A hidden footer gives "<hidden>" and not its text, because a label can hold the
            // right sum while the user sees nothing.
            if (slot >= 0 && slot < int(p->l.size()))
                return p->l[slot]->isHidden() ? QStringLiteral("<hidden>") : p->l[slot]->text();
        }
        return QStringLiteral("<no column ") + alan + u'>';
    }

private slots:
    void initTestCase()
    {
        // Must come before anything that can raise a dialog: the tests read dialogs from the seam,
        // and nobody is there to answer a real one.
        ui::DialogSeam::instance().setScripted(true);
        // The macro leaves a local `tdb`, which is moved into the member at once so that the
        // database outlives this function.
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
        auto login = std::make_unique<core::TableLoginValues>();
        ctx_ = std::make_unique<core::ClientContext>(std::move(login));
        QVERIFY(ctx_->data.baglan(tdb_->connectionText()));
        // Has to happen before the first init(). Taken later, the copies would hold recorders, and
        // tanimiAc() would never reach the real engine.
        gercekRpr_ = rprExports();
        gercekScm_ = scmExports();

        // C1 is inserted first because C1.1 needs its ID as parent. C2 gets no movements, so it
        // must not turn up in the reports that list accounts with movements.
        cari_ = kart(QStringLiteral("C1"), s("Alıcı"));
        altCari_ = kart(QStringLiteral("C1.1"), s("Alıcı"), cari_);
        kart(QStringLiteral("C2"), s("Satıcı"));
        db::Connection& c = tdb_->connection();
        // Makes each top account its own root, so "ANACHID = C1" finds both C1 and C1.1, the
        // condition statementFooters_data() uses. It must run after these three inserts; the cash,
        // bank, POS and credit cards come later and keep 0.
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET ANACHID=ID WHERE ANACHID=0")));
        // The doubled apostrophe is SQL's way of writing one, so the stored title is "O'Brien,
        // Ltd.", with both an apostrophe and a comma in it.
        QVERIFY(c.exec(QStringLiteral("UPDATE chtanim SET CHUNVAN='O''Brien, Ltd.' WHERE CHKOD='C2'")));
        kasa_ = kart(QStringLiteral("K1"), QStringLiteral("Kasa"));
        banka_ = kart(QStringLiteral("B1"), s("Banka Hesabı"));
        pos_ = kart(QStringLiteral("P1"), s("Pos Hesabı"));
        kredi_ = kart(QStringLiteral("KK1"), s("Kredi Kartı"));
        const qint64 depo = c.insert("depotanim", {"DEPOKOD", "DEPOISIM"}, {QStringLiteral("D1"), QStringLiteral("Merkez")});
        // The number A'1 holds an apostrophe on purpose: as an SQL value it must become 'A''1',
        // while the display text keeps it single. waybillsOfInvoice() checks both forms.
        fatura_ = c.insert("fatura", {"CHID", "FATURANO", "TARIH", "DEPOID", "IRSALIYENO", "IRSALIYETARIH", "FATURATOPLAM"},
                           {cari_, QStringLiteral("A'1"), gun(1), depo, QStringLiteral("I1"), gun(1), 100.0});
        const qint64 stok = c.insert("stoktanim", {"STOKKOD", "STOKISIM", "BIRIM"}, {QStringLiteral("S1"), s("Çay"), QStringLiteral("KG")});
        // Two lines at a price of 20: 2 gives 40 and 3 gives 60, together the invoice total of
        // 100. A statement that joins lines to movements without care would count that 100 twice.
        for (double miktar : {2.0, 3.0})
            QVERIFY(c.insert("stokhareket", {"STOKID", "DEPOID", "FATURAID", "MIKTAR", "BIRIM", "FIYAT", "TUTAR"},
                             {stok, depo, fatura_, miktar, QStringLiteral("KG"), 20.0, miktar * 20}) > 0);
        // The invoice as a save stores it: its account movement named by the invoice's
        // CHISLEMID; the collection of it carries the invoice in FATURAID.
        hareket(cari_, 1, 100, 0);
        // MAX(ID) picks the movement inserted just above, so no other hareket() call may come
        // between the two.
        QVERIFY(c.exec(QStringLiteral("UPDATE fatura SET CHISLEMID=(SELECT MAX(ID) FROM carihareket) WHERE ID=?"), {fatura_}));
        // C1 now stands at 100 - 30 = 70. With the 50 of C1.1 on the next line the running
        // balances are 100, 70 and 120, the figures the statement tests expect.
        hareket(cari_, 2, 0, 30, fatura_);
        hareket(altCari_, 3, 50, 0);
        // Cash goes 200, then 150 after the 50 paid out. Bank ends at 300, POS at 40 and the
        // credit card at -70, a credit balance that checks the sign.
        hareket(kasa_, 1, 200, 0);
        hareket(kasa_, 2, 0, 50);
        hareket(banka_, 4, 300, 0);
        hareket(pos_, 5, 40, 0);
        hareket(kredi_, 6, 0, 70);
        // Each kind of record exists once open and once completed, so a report that ignores the
        // flag lists one row too many. Orders differ by ISLEMTIPI instead, 1 and 2, and both are
        // to be listed; their amounts of 1234.5 and 12345678.9 test large totals.
        for (int odendi : {0, 1}) {
            QVERIFY(c.insert("cektanim", {"CHID", "CEKNO", "TUTAR", "VADETARIH", "ODENDIMI"}, {cari_, "C-" + QString::number(odendi), 75.0, gun(20), odendi}) > 0);
            QVERIFY(c.insert("senettanim", {"CHID", "SENETNO", "TUTAR", "VADETARIH", "ODENDIMI"}, {cari_, "S-" + QString::number(odendi), 60.0, gun(21), odendi}) > 0);
            QVERIFY(c.insert("hatirlatma", {"TARIH", "ACIKLAMA", "TAMAMLANDI"}, {gun(7), s("Ara"), odendi}) > 0);
            QVERIFY(c.insert("siparis", {"CHID", "SIPARISNO", "TARIH", "ISLEMTIPI", "SIPARISTOPLAM"},
                             {cari_, "SP" + QString::number(odendi), gun(8), odendi + 1, odendi ? 12345678.9 : 1234.5}) > 0);
        }
        // Endorsed papers: one not yet due (still open: the balance bar counts it), one past due.
        const QDateTime ileride(QDate::currentDate().addDays(60), QTime(0, 0));
        // Both papers have ODENDIMI set to 1, so the paid flag alone would hide them. The lists
        // are expected to show number 9 and leave out number 8.
        for (const auto& [no, vade] : {std::pair{"9", ileride}, std::pair{"8", gun(22)}}) {
            QVERIFY(c.insert("cektanim", {"CHID", "CEKNO", "TUTAR", "VADETARIH", "ODENDIMI", "DURUM"},
                             {cari_, QStringLiteral("C-") + no, 80.0, vade, 1, "M3"}) > 0);
            QVERIFY(c.insert("senettanim", {"CHID", "SENETNO", "TUTAR", "KALAN", "VADETARIH", "ODENDIMI", "DURUM"},
                             {cari_, QStringLiteral("S-") + no, 65.0, 65.0, vade, 1, "M3"}) > 0);
        }
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM"}, {QStringLiteral("T1"), s("Plasiyer")});
        // The visit lasts half an hour from midnight on day 9. Its result text is what the visit
        // report tests look for.
        QVERIFY(c.insert("terminalziyaret", {"CHID", "TERMINALID", "BASLANGICZAMAN", "BITISZAMAN", "SONUCSTR"},
                         {cari_, terminal, gun(9), gun(9).addSecs(1800), s("Sipariş alındı")}) > 0);

        QDir(program_.path()).mkpath(QStringLiteral("const"));
        // These names get a file in the temporary folder. The launchers called by
        // missingDefinition() depend on theirs being absent, so adding a name here can break that
        // test.
        for (const char* isim : {"Hatirlatmalar", "SiparisDokum", "KasaEkstre", "KrediKartiEkstre", "CariKalemEkstre",
                                 "CariEkstre", "ZiyaretDetay", "CariCekListesi", "KasaTarihDagilim"}) {
            // Empty files are enough, because the recorder takes the place of the engine and
            // nothing reads them. The real definitions are opened from the staged folder by
            // tanimiAc().
            QFile f(dosya(isim));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The folder is passed with its closing slash, and dosya() builds the same path with the
        // slash written out.
        accounts::sabitRaporProgramKlasoruAyarla(program_.path() + u'/');
    }

    void init()
    {
        // Recorders go in before each test function and each data row. The call list and the
        // dialogs are emptied after that, so nothing from an earlier test is compared.
        kayitliTablolar();
        recording::calls().clear();
        ui::DialogSeam::instance().clear();
    }
    void cleanup()
    {
        // Assigning the whole table also restores entries that were replaced one by one, so a new
        // recorder needs no matching line here.
        rprExports() = gercekRpr_;
        scmExports() = gercekScm_;
    }
    void cleanupTestCase()
    {
        // The program folder is a setting outside this class, so it is cleared before the
        // temporary directory disappears.
        accounts::sabitRaporProgramKlasoruAyarla({});
        ctx_.reset();
        tdb_.reset();
    }

    // Each launcher: the file it opens and the presets it hands over, owner set first.
    void launchers()
    {
        QWidget sahip;
        const QString kasa = QStringLiteral("SQL_KasaID,%1,(K1) K1 Ünvan,SqlSecimTamsayi").arg(kasa_);
        const QString kredi = QStringLiteral("SQL_KasaID,%1,(KK1) KK1 Ünvan,SqlSecimTamsayi").arg(kredi_);
        const QString cari = s("SQL_CariID,%1,(C1) C1 Ünvan,SqlSecimTamsayi").arg(cari_);
        const QString evetSube = QStringLiteral("SQL_SubeliEkstre,1,Evet,EvetHayir");
        const QString evetAlt = QStringLiteral("SQL_AltHesaplar,1,Evet,EvetHayir");
        const QString hayirAlt = s("SQL_AltHesaplar,0,Hayır,EvetHayir");
        const QString grup = s("SQL_CariGrup,0,<Tüm Rootlar>,SqlSecimTamsayi");
        // A list no launcher would build by itself. Finding it in the recorded call shows that the
        // caller's presets were passed on.
        const QStringList verilen{QStringLiteral("SQL_X,1,Bir")};
        // The call is kept as a function so that it runs inside the loop, after the recorder has
        // been emptied. The lambdas capture by reference, which is fine because they run while
        // these locals still exist.
        struct Durum {
            const char* ad;
            std::function<void()> cagri;
            QString dosya;
            QStringList onAyarlar;
        };
        // The pairs show how arguments become presets. Type 1 opens KasaEkstre and 4
        // KrediKartiEkstre; an ID of 0 drops the card preset. For sub-accounts a statement takes
        // three choices: 1 writes "Evet", -1 writes "Hayır" and 0 writes no preset, leaving the
        // question open. The visit report takes a bool, so its preset is there in both cases.
        const QList<Durum> durumlar{
            {"hatirlatmalar", [&] { accounts::sabitrapor_hatirlatmalar(&sahip); }, dosya("Hatirlatmalar"), {}},
            {"siparis dokumu, caller's list", [&] { accounts::sabitrapor_siparisdokum(&verilen, &sahip); }, dosya("SiparisDokum"), verilen},
            {"kasa tarih dagilim, none", [&] { accounts::sabitrapor_kasatarihdagilim(nullptr, &sahip); }, dosya("KasaTarihDagilim"), {}},
            {"cash-desk statement", [&] { accounts::sabitrapor_hesapekstre(kasa_, 1, &sahip); }, dosya("KasaEkstre"), {kasa}},
            {"credit card statement", [&] { accounts::sabitrapor_hesapekstre(kredi_, 4, &sahip); }, dosya("KrediKartiEkstre"), {kredi}},
            {"card ID 0", [&] { accounts::sabitrapor_hesapekstre(0, 1, &sahip); }, dosya("KasaEkstre"), {}},
            {"item-detail statement", [&] { accounts::sabitrapor_cariekstre(cari_, true, 1, 1, &sahip); }, dosya("CariKalemEkstre"), {cari, evetSube, evetAlt}},
            {"statement, choice -1", [&] { accounts::sabitrapor_cariekstre(cari_, false, 0, -1, &sahip); }, dosya("CariEkstre"), {cari, hayirAlt}},
            {"statement, choice 0", [&] { accounts::sabitrapor_cariekstre(cari_, false, 0, 0, &sahip); }, dosya("CariEkstre"), {cari}},
            {"cheque list", [&] { accounts::sabitrapor_caricekliste(cari_, 1, &sahip); }, dosya("CariCekListesi"), {cari, evetAlt}},
            {"visit report", [&] { accounts::sabitrapor_ziyaretdetay(cari_, false, &sahip); }, dosya("ZiyaretDetay"), {cari, hayirAlt, grup}},
            {"visit report, account 0", [&] { accounts::sabitrapor_ziyaretdetay(0, true, &sahip); }, dosya("ZiyaretDetay"), {evetAlt, grup}},
        };
        for (const Durum& d : durumlar) {
            // init() runs once for the whole function, so the list must be emptied for each case
            // here.
            recording::calls().clear();
            d.cagri();
            // The complete list is compared, so an extra message, a second open or an owner set
            // after the open fails as well.
            QCOMPARE(recording::calls(), (QStringList{QStringLiteral("VELT_RPR_ayar_arkaform(ptr)"), acilis(d.dosya, d.onAyarlar)}));
        }
    }

    // The number only selects the launcher to call. QtTest runs init() again for each row, so the
    // recorded calls don't add up.
    void missingDefinition_data()
    {
        QTest::addColumn<int>("durum");
        QTest::newRow("senet listesi") << 0;
        QTest::newRow("banka ekstre") << 1;
        QTest::newRow("cari borc alacak") << 2;
    }
    void missingDefinition()
    {
        QFETCH(int, durum);
        if (durum == 0)
            accounts::sabitrapor_carisenetliste(cari_, 1, nullptr);
        else if (durum == 1)
            accounts::sabitrapor_hesapekstre(banka_, 2, nullptr);
        else
            accounts::sabitrapor_cariborcalacak(nullptr, nullptr);
        // Exactly one message is expected. filter() keeps the other recorded calls out of the
        // comparison, and the next check makes sure that no report was opened after it.
        QCOMPARE(recording::calls().filter(QStringLiteral("kritikdur")), QStringList{s("VELT_SCM_mesaj_kritikdur('Rapor tanımı bulunamadı!')")});
        QVERIFY(recording::calls().filter(QStringLiteral("raporac")).isEmpty());
    }

    // A comma in a display text would shift the type field: it becomes a blank.
    void presetLine()
    {
        // The comma becomes a blank and the blank after it stays, hence two blanks in "O'Brien
        // Ltd.". The text keeps its length.
        QCOMPARE(accounts::onAyarSatiri(QStringLiteral("SQL_CariID"), QStringLiteral("5"), QStringLiteral("(C2) O'Brien, Ltd."),
                                        QStringLiteral("SqlSecimTamsayi")),
                 QStringLiteral("SQL_CariID,5,(C2) O'Brien  Ltd.,SqlSecimTamsayi"));
        // Without a type the line ends after the display text, with no trailing comma. The value
        // is already an SQL literal and is taken over with its doubled apostrophe.
        QCOMPARE(accounts::onAyarSatiri(QStringLiteral("SQL_FaturaNo"), QStringLiteral("'A''1'"), QStringLiteral("A'1")),
                 QStringLiteral("SQL_FaturaNo,'A''1',A'1"));
    }

    void waybillsOfInvoice()
    {
        // The first argument is 1 for an invoice not saved yet: there is no row to read, so the
        // waybill IDs, the account text and the number all come from the caller.
        accounts::sabitrapor_faturairsaliyeleri(1, 0, {4, 9}, s("C1 - C1 Ünvan"), QStringLiteral("A'1"));
        const QStringList c = recording::calls();
        QCOMPARE(c.first(), QStringLiteral("VELT_SCM_bekleme_goster()"));
        QVERIFY(c.contains(QStringLiteral("VELT_RPR_ayar_arkaform(null)")));
        // This local hides the class's acilis() for the rest of the function. value(0) gives an
        // empty string when nothing was recorded, so the check below fails with a message where an
        // index would stop the program.
        const QString acilis = c.filter(QStringLiteral("raporac_bellekten")).value(0);
        QVERIFY2(acilis.endsWith(s("[SQL_FaturaNo,'A''1',A'1 <Yeni Fatura>|SQL_CariHesap,'C1 - C1 Ünvan',C1 - C1 Ünvan])")),
                 qPrintable(acilis));
        QVERIFY(c.indexOf(QStringLiteral("VELT_SCM_bekleme_kapat()")) < c.indexOf(QRegularExpression(".*raporac_bellekten.*")));

        const QStringList yeni = accounts::faturaIrsaliyeleriTanimi(1, {4, 9});
        // The ID filter takes five lines: the opening, the term f.ID=0, one "or" per waybill and
        // the closing bracket. Starting with f.ID=0 lets each waybill be added in the same form
        // and keeps the SQL valid for an empty list, which the last check of this block covers.
        const QStringList arada = yeni.mid(yeni.indexOf(QStringLiteral("  @and (")), 5);
        QCOMPARE(arada, (QStringList{"  @and (", "  @(f.ID=0)", "  @or (f.ID=4)", "  @or (f.ID=9)", ")"}));
        QVERIFY(!yeni.contains(QStringLiteral("ALTTOPLAMPANELGENISLIK=24")));
        QVERIFY(yeni.contains(QStringLiteral("\t\t@where (s.FATURAID=%REFERANS)")));
        QCOMPARE(accounts::faturaIrsaliyeleriTanimi(1, {}).filter(QStringLiteral("f.ID=")),
                 (QStringList{"  @(f.ID=0)"}));

        // With 0 as first argument the filter goes by the invoice's ID, so the waybill ID 4 passed
        // here must leave no trace. The detail query changes too, from s.FATURAID to s.IRSALIYEID.
        const QStringList kayitli = accounts::faturaIrsaliyeleriTanimi(0, {4});
        QVERIFY(kayitli.contains(QStringLiteral("\t@and (f.IRSFATURAID=SQL_FaturaID)")));
        // The position matters here as well as the presence: the extra setting must come directly
        // after the CIKTI line in the header.
        QCOMPARE(kayitli.indexOf(QStringLiteral("ALTTOPLAMPANELGENISLIK=24")), kayitli.indexOf(QStringLiteral("CIKTI=OTOMATIK")) + 1);
        QVERIFY(kayitli.filter(QStringLiteral("f.ID=")).isEmpty());
        QVERIFY(kayitli.contains(QStringLiteral("\t\t@where (s.IRSALIYEID=%REFERANS)")));

        // The saved invoice's presets come from its row.
        recording::calls().clear();
        // The texts are left empty on purpose, so the number and the account in the presets can
        // only have been read from the invoice row.
        accounts::sabitrapor_faturairsaliyeleri(0, fatura_, {}, {}, {});
        const QString kayitliAcilis = recording::calls().filter(QStringLiteral("raporac_bellekten")).value(0);
        // arg() replaces each %1 in the text, so one argument fills both the value and the display
        // text of SQL_FaturaID.
        QVERIFY2(kayitliAcilis.endsWith(s("[SQL_FaturaID,%1,%1|SQL_FaturaNo,'A''1',A'1|SQL_CariHesap,'C1 - C1 Ünvan',C1 - C1 Ünvan])").arg(fatura_)),
                 qPrintable(kayitliAcilis));
    }

    void wholeDefinition()
    {
        // The expected definition in full, for one waybill with ID 7. Tabs, blanks and the empty
        // line between the PARAMETRELER marks are part of the comparison, so a change of layout in
        // the builder has to be repeated here.
        const QStringList beklenen{
            s("<VELTTicari Rapor Tanımı>"), s("RAPORISIM=Fatura İrsaliyeleri"), s("FORMBASLIK=Fatura İrsaliyeleri"),
            "FORMBOYU=OTOMATIK", "FORMENI=400", "ALTTOPLAMLAR=00000", "CIKTI=OTOMATIK", s("RAPORACIKLAMA=Fatura İrsaliyeleri"),
            "Basla ACIKLAMALAR", "\t@Cari Hesap$SQL_CariHesap", "\t@Fatura No$SQL_FaturaNo", "Bitir ACIKLAMALAR",
            "Basla SQLKOD", "\t@SELECT f.ID,f.IRSALIYETARIH as TARIH,ch.CHKOD,ch.CHUNVAN,d.DEPOISIM as DEPO,",
            "\t@f.IRSALIYENO,f.FATURATOPLAM as TUTAR from fatura f,chtanim ch,depotanim d",
            "\t@where d.ID=f.DEPOID and ch.ID=f.CHID", "  @and (", "  @(f.ID=0)", "  @or (f.ID=7)", ")",
            "\t@ORDER BY f.TARIH ASC,f.IRSALIYENO ASC", "Bitir SQLKOD",
            "Basla ALANTANIM", s("\t;Alanismi, alan genişliği, başlık, font, renk, haneleme, göster/gösterme"),
            "\t@TARIH,65,Tarih,Kalin,Normal", "\t@CHKOD,80,Cari Kod,Kalin,Normal", s("\t@CHUNVAN,250,Cari Ünvan,Normal,Normal"),
            "\t@DEPO,120,Hareket Deposu,Normal,Normal", s("\t@IRSALIYENO,80,İrs.No,Kalin,Normal"), "\t@TUTAR,80,Tutar,Kalin,Normal",
            "Bitir ALANTANIM", "Basla PARAMETRELER", "", "Bitir PARAMETRELER",
            "Basla SECENEK", "Basla SECENEK1", "\t\t@REFERANS=ID", "\t\t@REFERANSTIP=Tamsayi", s("\t\t@ACIKLAMA=İrsaliye İçeriği"),
            "\t\t@DIKEY=300", "Basla SECENEK_SQLKOD", "\t\t@SELECT", "\t\t@st.STOKKOD as KOD,st.STOKISIM as ISIM,",
            "\t\t@s.MIKTAR,st.BIRIM,s.MIKTARAMBALAJ,s.BIRIMAMBALAJ", "\t\t@from stokhareket s,stoktanim st",
            "\t\t@where (s.FATURAID=%REFERANS)", "\t\t@and (s.STOKID=st.ID)", "Bitir SECENEK_SQLKOD",
            "Basla SECENEK_ALANTANIM", "\t\t@KOD,60,Stok Kodu,Kalin,Normal", s("\t\t@ISIM,250,Stok İsmi,Normal,Normal"),
            "\t\t@BIRIM,50,Birim,Normal,Normal", "\t\t@MIKTAR,80,Miktar,Normal,Normal,$3",
            "\t\t@MIKTARAMBALAJ,50,Amb.,Normal,Normal,$0", "\t\t@BIRIMAMBALAJ,50,Amb.Br.,Normal,Normal",
            "Bitir SECENEK_ALANTANIM", "Bitir SECENEK1", "Bitir SECENEK", "Bitir Rapor"};
        const QStringList t = accounts::faturaIrsaliyeleriTanimi(1, {7});
        for (int i = 0; i < std::max(t.size(), beklenen.size()); ++i)
            QCOMPARE(t.value(i, QStringLiteral("<none>")), beklenen.value(i, QStringLiteral("<none>")));
    }

    // The entries the main window, the reminder board and the invoice form call.
    void openerEntries()
    {
        // The table is filled the way the client does it and then called through its entries,
        // which catches a launcher that was never registered or was put in the wrong place.
        core::OpenerTable t;
        accounts::registerOpeners(t);
        QWidget sahip;
        t.sabitrapor_hatirlatmalar(&sahip);
        t.sabitrapor_siparisdokum({}, &sahip);
        t.sabitrapor_faturairsaliyeleri(1, 0, {3}, QStringLiteral("C - X"), QStringLiteral("N1"));
        // The filter leaves only the opens, dropping the owner and wait calls. What remains is in
        // the order of the three calls above.
        const QStringList acilislar = recording::calls().filter(QStringLiteral("raporac_"));
        QCOMPARE(acilislar.size(), 3);
        QCOMPARE(acilislar[0], acilis(dosya("Hatirlatmalar"), {}));
        QCOMPARE(acilislar[1], acilis(dosya("SiparisDokum"), {}));
        QVERIFY(acilislar[2].contains(QStringLiteral("@or (f.ID=3)")));
    }

    // Every shipped definition, staged into the client tree in its code page, opens in the real
    // report engine with its parameters preset and lists the rows its name says.
    void shippedDefinitions_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<int>("kart");   // 0 cash, 1 bank, 2 POS, 3 credit card
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QStringList>("beklenen");
        // The definition's name is also the row's tag, so a failure names the report. Each
        // definition can therefore appear once.
        const auto row = [](const char* isim, int kart, const char* alan, const QStringList& beklenen) {
            QTest::newRow(isim) << QString::fromLatin1(isim) << kart << QString::fromLatin1(alan) << beklenen;
        };
        row("KasaEkstre", 0, "BAKIYE", {"200", "150"});
        row("BankaEkstre", 1, "BAKIYE", {"300"});
        row("PosEkstre", 2, "BAKIYE", {"40"});
        row("KrediKartiEkstre", 3, "BAKIYE", {"-70"});
        // Running balances with the sub-account included: 100, then 100 - 30 = 70, then 70 + 50 =
        // 120.
        row("CariEkstre", 0, "BAKIYE", {"100", "70", "120"});
        // The invoice shows its two lines, 2 and 3. The collection and the sub-account's movement
        // have no stock lines, so their quantity is empty but the rows must still be there.
        row("CariKalemEkstre", 0, "MIKTAR", {"2", "3", "", ""});
        // Of the four cheques, C-1 is paid and C-8 is the past due endorsed one, so neither is
        // listed. The notes below follow the same pattern.
        row("CariCekListesi", 0, "CEKNO", {"C-0", "C-9"});
        row("CariSenetListesi", 0, "SENETNO", {"S-0", "S-9"});
        row("ZiyaretDetay", 0, "SONUCSTR", {s("Sipariş alındı")});
        row("Hatirlatmalar", 0, "ACIKLAMA", {"Ara"});
        row("KasaHareketDokum", 0, "EVRAKNO", {"E1", "E2"});
        row("BankaDokumu", 0, "EVRAKNO", {"E4"});
        // One row per day with debit less credit, and not a running balance: 200 on day 1 and -50
        // on day 2.
        row("KasaTarihDagilim", 0, "FARK", {"200", "-50"});
        row("FinansmanDokumu", 0, "CHKOD", {"B1", "K001", "K1", "KK1", "P1"}); // K001: the seeded cash desk
        row("CariHareketEnvanter", 0, "CHKOD", {"C1", "C1.1"});
        row("CariBorcAlacak", 0, "BAKIYE", {"70", "50"});
        row("SiparisDokum", 0, "SIPARISNO", {"SP0", "SP1"});
    }
    void shippedDefinitions()
    {
        QFETCH(QString, isim);
        QFETCH(int, kart);
        QFETCH(QString, alan);
        QFETCH(QStringList, beklenen);
        QWidget ana;
        QWidget* pencere = tanimiAc(isim, kart, &ana);
        QVERIFY(pencere);
        QCOMPARE(satirlar(pencere, alan), beklenen);
        VELT_RPR_rapor_tumunukapat();
        // Deferred deletions wait for an event loop that this function doesn't run. Sending them
        // now destroys the closed windows while their owner `ana` still exists, and keeps them out
        // of the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The order list's footer is the total of the orders it lists, big amounts to the cent.
    void orderListTotal()
    {
        QWidget ana;
        // The cast is needed to reach the footer labels. It gives null both for a failed open and
        // for a window of another class, so one check covers both.
        auto* pencere = qobject_cast<rpr::Tsqlraporfrm*>(tanimiAc(QStringLiteral("SiparisDokum"), 0, &ana));
        QVERIFY(pencere);
        QCOMPARE(satirlar(pencere, QStringLiteral("SIPARISTOPLAM")).size(), 2);
        // 1.234,50 + 12.345.678,90 = 12.346.913,40. An amount of this size would show lost cents
        // or a switch to exponent notation.
        QCOMPARE(altToplam(pencere, QStringLiteral("SIPARISTOPLAM")), QStringLiteral("12.346.913,40"));
        VELT_RPR_rapor_tumunukapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The account's cheque and note lists show the papers the ledger's balance bar counts: the
    // unpaid ones and the endorsed ones not yet due (these were counted but not listed).
    void paperListsMatchTheBalanceBar()
    {
        // The counts come from the code behind the balance bar and the lists from the report
        // definitions. The two hold the same rule separately, so a change to one must be made in
        // the other.
        const accounts::DetayBakiyeleri b = accounts::detayBakiyeleriOku(tdb_->connection(), 1, cari_, false);
        const struct {
            const char *isim, *alan;
            qint64 sayi;
        } listeler[] = {{"CariCekListesi", "CEKNO", b.cekSayisi}, {"CariSenetListesi", "SENETNO", b.senetSayisi}};
        for (const auto& l : listeler) {
            QWidget ana;
            QWidget* pencere = tanimiAc(QLatin1String(l.isim), 0, &ana, QDate(2026, 1, 1), QDate(2026, 12, 31), false);
            QVERIFY(pencere);
            QCOMPARE(satirlar(pencere, QLatin1String(l.alan)).size(), l.sayi);
            // Pins the number itself. Otherwise the test would also pass if bar and list were
            // wrong in the same way, for example both empty.
            QCOMPARE(l.sayi, 2);
            VELT_RPR_rapor_tumunukapat();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A statement's footer: the Borç and Alacak totals and, under Bakiye, the final balance (the
    // last running balance), each as the firm database sums it; never a sum of running balances.
    void statementFooters_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<int>("kart");
        QTest::addColumn<QString>("hareketler"); // which carihareket rows the statement lists
        // The condition is plain SQL text with the ID filled in. That works because initTestCase()
        // has run before QtTest asks for the data rows.
        const QString kartin = QStringLiteral("CHID=%1");
        const QString cariVeAlti = QStringLiteral("CHID IN (SELECT ID FROM chtanim WHERE ANACHID=%1)").arg(cari_);
        QTest::newRow("cash desk: Borç missing, Bakiye a sum of balances") << "KasaEkstre" << 0 << kartin.arg(kasa_);
        QTest::newRow("bank account: the same shifted flags") << "BankaEkstre" << 1 << kartin.arg(banka_);
        QTest::newRow("POS account: the same shifted flags") << "PosEkstre" << 2 << kartin.arg(pos_);
        QTest::newRow("credit card: the same shifted flags") << "KrediKartiEkstre" << 3 << kartin.arg(kredi_);
        QTest::newRow("account with its sub-account") << "CariEkstre" << 0 << cariVeAlti;
        QTest::newRow("item detail: an invoice counted once per line") << "CariKalemEkstre" << 0 << cariVeAlti;
    }
    void statementFooters()
    {
        QFETCH(QString, isim);
        QFETCH(int, kart);
        QFETCH(QString, hareketler);
        // The expected totals are summed by the database and not typed in. For the account with
        // its sub-account that is 150 debit and 30 credit, so the balance must read 120,00.
        const db::Dataset toplam = tdb_->connection().query(
            QStringLiteral("SELECT SUM(BORC) as B,SUM(ALACAK) as A FROM carihareket WHERE ") + hareketler);
        const double borc = toplam.number(QStringLiteral("B")), alacak = toplam.number(QStringLiteral("A"));
        QWidget ana;
        auto* pencere = qobject_cast<rpr::Tsqlraporfrm*>(tanimiAc(isim, kart, &ana));
        QVERIFY(pencere);
        // The balance is debit less credit. Adding up the running balances would give 100 + 70 +
        // 120 = 290 for the account.
        const QList<QPair<const char*, double>> beklenen{{"BORC", borc}, {"ALACAK", alacak}, {"BAKIYE", borc - alacak}};
        for (const auto& [alan, tutar] : beklenen)
            QCOMPARE(altToplam(pencere, QLatin1String(alan)), QLocale(QLocale::Turkish).toString(tutar, 'f', 2));
        // The local variable `pencere` doesn't hide the namespace of that name, because a name
        // before "::" is looked up among namespaces and types only.
        QVERIFY(pencere::ekranGoruntusu(*pencere, qPrintable(isim)));
        // The spreadsheet's totals row carries the same figures (under Bakiye it wrote the sum of
        // the running balances).
        VELT_REQUIRE_XLSX_READER();
        // Triggers the window's own menu action, so the export runs as it does for a user. The
        // seam then holds an "excel" entry whose text is the path of the written file.
        pencere->MenuItem5->trigger();
        QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("excel"));
        const QString dosya = ui::DialogSeam::instance().last().text;
        const QJsonObject sayfa = testsupport::readXlsxBack(dosya);
        // Removed as soon as it has been read, because a failing check further down returns at
        // once and would leave the file behind.
        QFile::remove(dosya);
        for (const auto& [alan, tutar] : beklenen) {
            // The map is ordered by its integer key, so last() is the lowest filled cell of the
            // column, which is the totals row.
            const QMap<int, QJsonObject> sutun = testsupport::xlsxColumn(sayfa, baslik(pencere, QLatin1String(alan)));
            QVERIFY2(!sutun.isEmpty(), alan);
            // Half a cent of tolerance allows for binary rounding in the sheet, yet still catches
            // a difference of one cent.
            QVERIFY2(qAbs(sutun.last().value("v").toDouble() - tutar) < 0.005,
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(QLatin1String(alan)).arg(sutun.last().value("v").toDouble()).arg(tutar)));
        }
        VELT_RPR_rapor_tumunukapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A statement from a later start date opens with "Önceki Tarihten Devreden", the balance of
    // everything before it, so every running balance is the card's balance after its row (as the
    // ledger window shows it) and the footer's Bakiye is the last of them.
    void statementOpeningBalance_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<int>("kart");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("son");
        QTest::addColumn<bool>("devreden");
        QTest::addColumn<QStringList>("bakiyeler");
        QTest::addColumn<bool>("altHesaplar");
        // `ilk` and `son` are days of March 2026. Sub-accounts are included unless a row says
        // otherwise, which only the "account alone" case does.
        const auto row = [](const char* ad, const char* isim, int kart, int ilk, int son, bool devreden,
                            const QStringList& bakiyeler, bool altHesaplar = true) {
            QTest::newRow(ad) << QString::fromLatin1(isim) << kart << ilk << son << devreden << bakiyeler << altHesaplar;
        };
        // Starting on day 2, the invoice of day 1 becomes the opening row of 100. The collection
        // then gives 70 and the sub-account's movement 120.
        row("account from its second movement's day", "CariEkstre", 0, 2, 31, true, {"100", "70", "120"});
        row("account from its last movement's day", "CariEkstre", 0, 3, 31, true, {"70", "120"});
        // Nothing lies before day 1, so no opening row may appear, not even one of zero. The end
        // on day 2 cuts off the movement of day 3.
        row("account up to its second movement's day", "CariEkstre", 0, 1, 2, false, {"100", "70"});
        // Both movements of C1 lie before day 3 and C1.1 is left out, so the opening row is the
        // only one and its 70 must also be the footer.
        row("account alone after its own movements", "CariEkstre", 0, 3, 31, true, {"70"}, false);
        // The invoice lies before the start, so it is part of the opening 100 and its two lines
        // are not listed.
        row("item detail from the second day", "CariKalemEkstre", 0, 2, 31, true, {"100", "70", "120"});
        row("cash desk from its second movement's day", "KasaEkstre", 0, 2, 31, true, {"200", "150"});
        row("bank account after its only movement", "BankaEkstre", 1, 5, 31, true, {"300"});
        // The movement is on the start day itself and belongs to the period, so it is listed as a
        // movement and not carried over.
        row("POS account from its movement's day", "PosEkstre", 2, 5, 31, false, {"40"});
        row("credit card after its only movement: a credit", "KrediKartiEkstre", 3, 7, 31, true, {"-70"});
    }
    void statementOpeningBalance()
    {
        QFETCH(QString, isim);
        QFETCH(int, kart);
        QFETCH(int, ilk);
        QFETCH(int, son);
        QFETCH(bool, devreden);
        QFETCH(QStringList, bakiyeler);
        QWidget ana;
        QFETCH(bool, altHesaplar);
        auto* pencere = qobject_cast<rpr::Tsqlraporfrm*>(
            tanimiAc(isim, kart, &ana, QDate(2026, 3, ilk), QDate(2026, 3, son), altHesaplar));
        QVERIFY(pencere);
        QCOMPARE(satirlar(pencere, QStringLiteral("BAKIYE")), bakiyeler);
        // Comparing the two truth values checks both directions: the opening row must be first
        // when expected and must not be first otherwise. value(0) keeps an empty list from
        // stopping the program.
        QCOMPARE(satirlar(pencere, QStringLiteral("ACIKLAMA")).value(0) == s("Önceki Tarihten Devreden"), devreden);
        QCOMPARE(altToplam(pencere, QStringLiteral("BAKIYE")),
                 QLocale(QLocale::Turkish).toString(bakiyeler.last().toDouble(), 'f', 2));
        VELT_RPR_rapor_tumunukapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The item-detailed statement shows a line's price to the four places it is kept, as the
    // invoice's lines show it: 1,2345 read 1,23.
    void itemStatementPriceAsKept()
    {
        db::Connection& c = tdb_->connection();
        // Reuses the item already on the invoice, so no new stock card is needed that other tests
        // would see.
        const qint64 stok = c.scalar(QStringLiteral("SELECT MIN(STOKID) FROM stokhareket WHERE FATURAID=?"), {fatura_}).toLongLong();
        // A third line with a four-place price. Its amount is 4 x 1,2345 = 4,938, stored as 4,94.
        const qint64 satir = c.insert("stokhareket", {"STOKID", "FATURAID", "MIKTAR", "BIRIM", "FIYAT", "TUTAR"},
                                      {stok, fatura_, 4.0, QStringLiteral("KG"), 1.2345, 4.94});
        QVERIFY(satir > 0);
        QWidget ana;
        QWidget* pencere = tanimiAc(QStringLiteral("CariKalemEkstre"), 0, &ana);
        QStringList fiyatlar;
        // A null window gives an empty list here and no early return, because the added line still
        // has to be deleted below.
        for (grid::GridModel* m : pencere ? pencere->findChildren<grid::GridModel*>() : QList<grid::GridModel*>()) {
            const int sutun = m->defColumnOfField(QStringLiteral("FIYAT"));
            for (int v = 0; sutun >= 0 && v < m->rowCount(); ++v)
                if (!m->text(m->sourceRow(v), QStringLiteral("STOKKOD")).isEmpty())
                    fiyatlar << m->displayText(m->sourceRow(v), sutun);
        }
        VELT_RPR_rapor_tumunukapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleted before the comparison, since a failing QCOMPARE returns at once and the extra
        // line would then upset the other item statements.
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stokhareket WHERE ID=%1").arg(satir)));
        QCOMPARE(fiyatlar, (QStringList{"20,0000", "20,0000", "1,2345"}));
    }

    // The end date counts whole: a movement or visit made in its afternoon (a mobile terminal's
    // records carry the time) is listed and summed.
    void lastDayCountsWhole_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<int>("son");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QStringList>("beklenen");
        const auto row = [](const char* isim, int son, const char* alan, const QStringList& beklenen) {
            QTest::newRow(isim) << QString::fromLatin1(isim) << son << QString::fromLatin1(alan) << beklenen;
        };
        // The afternoon movement adds 5 to the 70 of day 2. The sub-account's movement of day 3
        // lies after the end date, so 120 must not appear.
        row("CariEkstre", 2, "BAKIYE", {"100", "70", "75"});
        // The invoice's balance stands on its first line only and its second line is blank, so
        // that the 100 isn't shown twice.
        row("CariKalemEkstre", 2, "BAKIYE", {"100", "", "70", "75"});
        row("KasaEkstre", 2, "BAKIYE", {"200", "150", "162.5"});
        row("KasaHareketDokum", 2, "EVRAKNO", {"E1", "E2", "E2-16:45"});
        // Day 2 is -50 + 12,50 = -37,50. Grouping by the full time stamp would give the afternoon
        // a row of its own.
        row("KasaTarihDagilim", 2, "FARK", {"200", "-37.5"}); // the afternoon's cash in its day's row
        // C1 has 100 + 5 on the debit side. C1.1 has no movement up to day 2 and so is not listed.
        row("CariHareketEnvanter", 2, "BORC", {"105"});
        row("CariBorcAlacak", 2, "BAKIYE", {"75"});
        // One value per card in the order B1, K001, K1, KK1, P1. Bank, credit card and POS move
        // after day 2 and stand at 0, while cash reaches 150 + 12,50.
        row("FinansmanDokumu", 2, "BAKIYE", {"0", "0", "162.5", "0", "0"});
        row("ZiyaretDetay", 10, "SONUCSTR", {s("Sipariş alındı"), s("Çay siparişi")});
    }
    void lastDayCountsWhole()
    {
        QFETCH(QString, isim);
        QFETCH(int, son);
        QFETCH(QString, alan);
        QFETCH(QStringList, beklenen);
        db::Connection& c = tdb_->connection();
        // A quarter to five in the afternoon of day 2. A query that compares with the end date's
        // midnight would miss this row.
        const QDateTime ogleden = gun(2).addSecs(16 * 3600 + 45 * 60);
        // The extra rows are added for each data row, whichever report it opens, and their IDs are
        // kept so that exactly these rows can be deleted again.
        const qint64 cariHareket = c.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "EVRAKNO"},
                                            {cari_, ogleden, 5.0, 0.0, QStringLiteral("E2-16:45")});
        const qint64 kasaHareket = c.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "EVRAKNO"},
                                            {kasa_, ogleden, 12.5, 0.0, QStringLiteral("E2-16:45")});
        const qint64 ziyaret = c.insert("terminalziyaret", {"CHID", "BASLANGICZAMAN", "BITISZAMAN", "SONUCSTR"},
                                        {cari_, gun(10).addSecs(10 * 3600), gun(10).addSecs(11 * 3600), s("Çay siparişi")});
        QVERIFY(cariHareket > 0 && kasaHareket > 0 && ziyaret > 0);
        QWidget ana;
        QWidget* pencere = tanimiAc(isim, 0, &ana, QDate(2026, 1, 1), QDate(2026, 3, son));
        // A failed open is turned into a marker text and not checked at once, so the clean-up
        // below runs in any case.
        const QStringList gorulen = pencere ? satirlar(pencere, alan) : QStringList{QStringLiteral("<no window>")};
        VELT_RPR_rapor_tumunukapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes before the comparison for the same reason: the cash and account balances of the
        // other tests would be off if these rows stayed.
        QVERIFY(c.exec(QStringLiteral("DELETE FROM carihareket WHERE ID IN (%1,%2)").arg(cariHareket).arg(kasaHareket)));
        QVERIFY(c.exec(QStringLiteral("DELETE FROM terminalziyaret WHERE ID=%1").arg(ziyaret)));
        QCOMPARE(gorulen, beklenen);
    }

    // The cheque and note lists total their amount column.
    void listFooters_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("toplam"); // the open papers: unpaid, and C-9/S-9 endorsed, not yet due
        // The expected sum is 75 + 80 = 155 for cheques and 60 + 65 = 125 for notes. The queries
        // name no account, which holds only as long as all papers in the fixture belong to C1.
        QTest::newRow("cheque list: flag beyond the last column") << "CariCekListesi" << "TUTAR"
                                                                   << "SELECT SUM(TUTAR) FROM cektanim WHERE ODENDIMI=0 OR CEKNO='C-9'";
        QTest::newRow("note list: Tutar not totalled") << "CariSenetListesi" << "TUTAR"
                                                       << "SELECT SUM(TUTAR) FROM senettanim WHERE ODENDIMI=0 OR SENETNO='S-9'";
    }
    void listFooters()
    {
        QFETCH(QString, isim);
        QFETCH(QString, alan);
        QFETCH(QString, toplam);
        QWidget ana;
        auto* pencere = qobject_cast<rpr::Tsqlraporfrm*>(tanimiAc(isim, 0, &ana));
        QVERIFY(pencere);
        const double tutar = db::Dataset::toNumber(tdb_->connection().scalar(toplam));
        // The footer is compared as text in Turkish format, for example "155,00", so a hidden or
        // unformatted total fails too.
        QCOMPARE(altToplam(pencere, alan), QLocale(QLocale::Turkish).toString(tutar, 'f', 2));
        VELT_RPR_rapor_tumunukapat();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFixedReports)
#include "test_fixed_reports.moc"
