// The rights checks over a table of login values, answers given through the dialog seam:
// restriction keys, rights flags with approval, silent reads, the day limit (also against the
// run's database server), levels of the rights text, menu keys and centres.
#include "u_yetki.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "opener_recorder.h"

#include "dbupdate/firm_test_database.h"
#include "ticari_yetkileri.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QHash>
#include <QTest>

#include <functional>

using ui::DialogSeam;

namespace {

// Literals here hold Turkish letters in UTF-8, so they must be decoded as such; QLatin1String
// would turn each two-byte letter into two wrong characters and the comparisons would fail.
QString s(const char* t) { return QString::fromUtf8(t); }

using Rights = openertest::Context;

// Entries read "kind:text" in the order of showing, as the expected lists below spell them, for
// example "hata:" or "onay:" and then the message.
QStringList shown() { return openertest::shownDialogs(); }

// A rights text whose area digits from position 100 are `digits`.
QString rightsText(const QString& digits) { return QString(99, u'x') + digits; }

using Check = std::function<bool(const QString&)>;

} // namespace

// Lets a std::function travel through a data column and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Check)

class TestUYetki : public QObject {
    Q_OBJECT
private slots:
    // From here on the dialogs are answered from the seam's queue, so no row waits for a person.
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // QTest runs init before each data row as well, so unused answers and recorded dialogs of one
    // row cannot reach the next.
    void init() { DialogSeam::instance().clear(); }

    // The value decides the path: X and 1 pass at once, 2 puts a yes/no question, and the other
    // values tried (0, 3, "evet") ask for an approver. The approver's own value is then judged in
    // much the same way, except that 0 and 3 end in an error message instead of a further
    // approval.
    void restriction_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("approver"); // null: no approval given (E0)
        QTest::addColumn<int>("answer");       // the confirmation's answer, 0 when none is asked
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("dialogs");
        const QString q = s("onay:Yetki Kodu:KISITLAMA_EKSISTOK için yetkilisiniz. Devam edilsin mi?");
        // The stop text carries the same words as the approval request, but it is a dialog of kind
        // hata, while the request is recorded by the login in approvalTexts.
        const QString stop = s("hata:Yetki Kodu:KISITLAMA_EKSISTOK İçin Yetkili Değilsiniz");
        const int yes = scm::kOnayEvet, no = scm::kOnayHayir;
        QTest::newRow("X goes on") << "X" << QString() << 0 << true << false << QStringList{};
        QTest::newRow("1 goes on") << "1" << QString() << 0 << true << false << QStringList{};
        // A value of 2 needs no approver: the user's own yes or no is the result, and
        // approvalTexts stays empty.
        QTest::newRow("2, yes") << "2" << QString() << yes << true << false << QStringList{q};
        QTest::newRow("2, no") << "2" << QString() << no << false << false << QStringList{q};
        QTest::newRow("3, approver 1") << "3" << "1" << 0 << true << true << QStringList{};
        QTest::newRow("0, approver 1") << "0" << "1" << 0 << true << true << QStringList{};
        QTest::newRow("3, approver X") << "3" << "X" << 0 << true << true << QStringList{};
        // Both steps in a row: 3 asks for approval, the approver's 2 leads to the question, and
        // the answer to that question decides.
        QTest::newRow("3, approver 2, yes") << "3" << "2" << yes << true << true << QStringList{q};
        QTest::newRow("3, approver 2, no") << "3" << "2" << no << false << true << QStringList{q};
        QTest::newRow("3, approver 0") << "3" << "0" << 0 << false << true << QStringList{stop};
        QTest::newRow("3, approver 3") << "3" << "3" << 0 << false << true << QStringList{stop};
        // E0, E1 and E2 stand in the approver column in place of a rights value. All three refuse,
        // and the check adds no dialog of its own, unlike an approver with 0 or 3.
        QTest::newRow("3, left (E0)") << "3" << QString() << 0 << false << true << QStringList{};
        QTest::newRow("3, unreachable (E1)") << "3" << "E1" << 0 << false << true << QStringList{};
        QTest::newRow("3, refused (E2)") << "3" << "E2" << 0 << false << true << QStringList{};
        // A text that is no known code is treated like 3, not like a free pass: it goes to the
        // approver, whose 1 lets it through.
        QTest::newRow("any other value") << "evet" << "1" << 0 << true << true << QStringList{};
    }
    void restriction()
    {
        QFETCH(QString, value);
        QFETCH(QString, approver);
        QFETCH(int, answer);
        QFETCH(bool, expected);
        QFETCH(bool, asked);
        QFETCH(QStringList, dialogs);
        Rights r;
        r.set(QStringLiteral("KISITLAMA_EKSISTOK"), value);
        r.approve(QStringLiteral("KISITLAMA_EKSISTOK"), approver);
        // An answer is queued just for the rows that expect a question, and for the kind onay. A
        // question in a row with 0 would still be recorded and break the comparison of the
        // dialogs.
        if (answer)
            DialogSeam::instance().queueResult(answer, {}, {}, QLatin1String(scm::tur::onay));
        QCOMPARE(core::yetki_kisitlamakontrol(QStringLiteral("KISITLAMA_EKSISTOK")), expected);
        // The request for approval and the dialogs are recorded in two places, so both are
        // compared: a right result reached by a wrong question still fails the row.
        QCOMPARE(r.login->approvalTexts,
                 asked ? QStringList{s("Yetki Kodu:KISITLAMA_EKSISTOK İçin Yetkili Değilsiniz")} : QStringList{});
        QCOMPARE(shown(), dialogs);
    }

    // Each check reads one digit of the value: view the first, save the second, edit the third,
    // delete the fourth, lock the fifth, unlock the sixth. A 1 there grants the right, and a value
    // too short to have that digit does not. The rows place the 1 so that a check reading a
    // neighbouring digit would give another result.
    void flags_data()
    {
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("approver");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("dialogs");
        // A null string, not an empty one: flags() tells "nothing asked" by isNull().
        const QString none;
        const QStringList quiet;
        const QStringList stop{s("hata:Seçili İşlem Tipi için Yetkili Değilsiniz")};
        // A data column takes exactly its declared type, so the plain function pointer has to be
        // wrapped in a Check before it is streamed.
        const auto c = [](bool (*f)(const QString&)) { return Check(f); };
        QTest::newRow("card view of 1") << c(core::yetki_kartizleme) << "CARITANIM" << "1" << none << true << none << quiet;
        QTest::newRow("card save of 1 asks")
            << c(core::yetki_kartkaydetme) << "CARITANIM" << "1" << none << false
            << s("Seçili Kayıt Tipi için Kaydetme Yetkiniz Yok") << quiet;
        // The approver is judged by the same digit as the user: "1" has no second digit, "11" has
        // a 1 there, so the save is approved.
        QTest::newRow("card save, approver 11")
            << c(core::yetki_kartkaydetme) << "CARITANIM" << "1" << "11" << true
            << s("Seçili Kayıt Tipi için Kaydetme Yetkiniz Yok") << quiet;
        // X opens a restriction key, but here it is just a character that is not 1, so an approver
        // with X is turned away with the stop message.
        QTest::newRow("card view, approver X")
            << c(core::yetki_kartizleme) << "CARITANIM" << "0" << "X" << false
            << s("Seçili Kayıt Tipi için İzleme Yetkiniz Yok") << stop;
        // Third digit on both sides: "110000" has 0 there, and so has the approver's "110". The
        // approval is asked for and then stopped.
        QTest::newRow("card edit, approver 110")
            << c(core::yetki_kartduzeltme) << "STOKTANIM" << "110000" << "110" << false
            << s("Seçili Kayıt Tipi için Düzeltme Yetkiniz Yok") << stop;
        QTest::newRow("card delete of 0001") << c(core::yetki_kartsilme) << "STOKTANIM" << "0001" << none << true << none << quiet;
        // Without a value the card check refuses at once. The approver "1111" would have granted
        // the delete, so the empty list of requests shows that nobody was asked.
        QTest::newRow("card key without value") << c(core::yetki_kartsilme) << "DEPOTANIM" << none << "1111" << false << none << quiet;
        // An X in a transaction's view digit is refused without a request, although the approver's
        // "1" would have been enough.
        QTest::newRow("HAR_F2 X") << c(core::yetki_harizleme) << "F2" << "X" << "1" << false << none << quiet;
        QTest::newRow("HAR_F2 1") << c(core::yetki_harizleme) << "F2" << "1" << none << true << none << quiet;
        QTest::newRow("transaction save of 01") << c(core::yetki_harkaydetme) << "M1" << "01" << none << true << none << quiet;
        QTest::newRow("transaction edit, left")
            << c(core::yetki_harduzeltme) << "M1" << "110000" << "E0" << false
            << s("Seçili Kayıt Tipi için Düzeltme Yetkiniz Yok") << quiet;
        QTest::newRow("transaction delete, unreachable")
            << c(core::yetki_harsilme) << "M1" << "111000" << "E1" << false
            << s("Seçili Kayıt Tipi için Silme Yetkiniz Yok") << quiet;
        // Lock and unlock are separate digits: "000010" has its 1 in the fifth place and grants
        // the lock even though the four before it are 0.
        QTest::newRow("lock of 000010") << c(core::yetki_harkilitleme) << "D0" << "000010" << none << true << none << quiet;
        QTest::newRow("lock, approver 0")
            << c(core::yetki_harkilitleme) << "D0" << "111101" << "0" << false
            << s("Seçili Kayıt Tipi için Kilitleme Yetkiniz Yok") << stop;
        // "111110" lacks the sixth digit alone, and the approver's "000001" has that one alone, so
        // the approver needs no other right to unlock.
        QTest::newRow("unlock, approver 000001")
            << c(core::yetki_harkilitacma) << "D0" << "111110" << "000001" << true
            << s("Seçili Kayıt Tipi için Kilit Açma Yetkiniz Yok") << quiet;
        QTest::newRow("unlock, refused (E2)")
            << c(core::yetki_harkilitacma) << "D0" << "1" << "E2" << false
            << s("Seçili Kayıt Tipi için Kilit Açma Yetkiniz Yok") << quiet;
        // The varmi checks read the user's own digit and do not turn to an approver. The next row
        // proves it: "1" has no fifth digit, and the approver's "111111" is not used.
        QTest::newRow("own lock read") << c(core::yetki_harkilitlemevarmi) << "D0" << "000010" << "0" << true << none << quiet;
        QTest::newRow("own lock read refuses silently") << c(core::yetki_harkilitlemevarmi) << "D0" << "1" << "111111" << false << none << quiet;
        // Seven characters: the sixth is 1 and counts, and the extra seventh does no harm.
        QTest::newRow("own unlock read") << c(core::yetki_harkilitacmavarmi) << "D0" << "0000011" << none << true << none << quiet;
        QTest::newRow("own unlock read of X") << c(core::yetki_harkilitacmavarmi) << "D0" << "X" << "111111" << false << none << quiet;
    }
    void flags()
    {
        QFETCH(Check, check);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, approver);
        QFETCH(bool, expected);
        QFETCH(QString, asked);
        QFETCH(QStringList, dialogs);
        Rights r;
        // Card keys are stored under their own name, while transaction keys get the prefix HAR_.
        // The check itself receives the short key in both cases, so "F2" must lead it to the value
        // under HAR_F2.
        const bool card = key.endsWith(QLatin1String("TANIM"));
        const QString k = card ? key : QStringLiteral("HAR_") + key;
        r.set(k, value);
        r.approve(k, approver);
        QCOMPARE(check(key), expected);
        QCOMPARE(r.login->approvalTexts, asked.isNull() ? QStringList{} : QStringList{asked});
        QCOMPARE(shown(), dialogs);
    }

    // The movement in timeLimit() is the same for each row, so the limit alone decides. 0 and
    // texts that are no number mean no limit, for the user as well as for the approver. An
    // approver whose limit is also too short gets the stop message, and a refused approval ends
    // without one.
    void timeLimit_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("approver");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("0: no limit") << "0" << QString() << true << false << false;
        QTest::newRow("X: no limit") << "X" << QString() << true << false << false;
        QTest::newRow("a: no limit") << "a" << QString() << true << false << false;
        QTest::newRow("2 days allowed") << "2" << QString() << true << false << false;
        QTest::newRow("1 day: left") << "1" << QString() << false << true << false;
        // The approver's own limit is measured against the same movement: 1.42 days are more than
        // the user's 1 but within the approver's 2.
        QTest::newRow("1 day: approver 2") << "1" << "2" << true << true << false;
        QTest::newRow("1 day: approver 0") << "1" << "0" << true << true << false;
        QTest::newRow("1 day: approver x") << "1" << "x" << true << true << false;
        // The approver's 1 day is too short as well, so the request is followed by an error
        // dialog, which is what the stopped column stands for.
        QTest::newRow("1 day: approver 1") << "1" << "1" << false << true << true;
        QTest::newRow("1 day: refused") << "1" << "E2" << false << true << false;
    }
    // A movement dated yesterday at midnight against a server time of 10:00 is 1.42 days old.
    void timeLimit()
    {
        QFETCH(QString, days);
        QFETCH(QString, approver);
        QFETCH(bool, expected);
        QFETCH(bool, asked);
        QFETCH(bool, stopped);
        Rights r;
        r.set(QStringLiteral("SURELIYETKIGUN"), days);
        r.approve(QStringLiteral("SURELIYETKIGUN"), approver);
        // Both times are fixed and handed in, so the result does not depend on the day or hour of
        // the run: 34 hours / 24 = 1.42 days.
        const QDate today(2026, 5, 14);
        QCOMPARE(core::yetki_surelikontrol(QDateTime(today.addDays(-1), QTime(0, 0)), QDateTime(today, QTime(10, 0))),
                 expected);
        // Request and stop message share one text; the dialog differs by its prefix "hata:".
        const QString text = s("İzin Yetki Süreniz Seçili Hareket İçin Yeterli Değil");
        QCOMPARE(r.login->approvalTexts, asked ? QStringList{text} : QStringList{});
        QCOMPARE(shown(), stopped ? QStringList{QStringLiteral("hata:") + text} : QStringList{});
    }

    // The same rule against the run's database server time, read through VELT_DBU.
    void timeLimitOnServer()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Rights r;
        QVERIFY(r.context->data.baglan(tdb->connectionText()));
        // The one-argument check below takes its time from the connection set here, so this has to
        // come after baglan and before the first check.
        dbu_ayar_adoconn(&r.context->data.FirmaConnection);
        r.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("1"));
        // This is the clock of the test's machine, while the check uses the server's. One hour
        // against a limit of one day leaves 23 hours of room, and three days leave two, so a
        // modest difference between the clocks changes nothing.
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(core::yetki_surelikontrol(now.addSecs(-3600)));
        QVERIFY(r.login->approvalTexts.isEmpty());
        // No approver is set, so the request is made and the check fails. Together with the empty
        // list above, the size of 1 shows that the refused movement alone asked.
        QVERIFY(!core::yetki_surelikontrol(now.addDays(-3)));
        QCOMPARE(r.login->approvalTexts.size(), 1);
        // The pointer set above leads into r.context, so it is taken back before r goes out of
        // scope; later users of the module would otherwise hold a dead connection.
        dbu_ayar_adoconn(nullptr);
    }

    // A rights text is either a single letter with fixed levels or a long text with one digit per
    // area, counted from 1. Whatever cannot be read as a digit from 1 to 7 gives level 1, the
    // lowest.
    void levels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("expected");
        // 22 digits for the positions 100 to 121. Position 110 is the eleventh digit, 6, and
        // position 121 the last, 3. Neighbouring digits differ, so an offset by one shows up in
        // the result.
        const QString digits = QStringLiteral("3456712345671234567123");
        QTest::newRow("W") << "W" << "YETKISTOKTANIM" << 5;
        // Approval and conversion keys have a level of their own under the letters: 2 with W
        // instead of 5, and 2 with K instead of 7.
        QTest::newRow("W, approval key") << "W" << "YETKISIPARISONAYLAMA" << 2;
        QTest::newRow("W, conversion key") << "W" << "YETKIIRSALIYEDENFATURALASTIR" << 2;
        QTest::newRow("R") << "R" << "YETKICARIHAREKET" << 1;
        QTest::newRow("K") << "K" << "YETKIKAMPANYATANIM" << 7;
        QTest::newRow("K, conversion key") << "K" << "YETKISIPARISTENFATURALASTIR" << 2;
        QTest::newRow("first area at 100") << rightsText(digits) << "YETKISTOKTANIM" << 3;
        QTest::newRow("area at 110") << rightsText(digits) << "YETKICARIHAREKET" << 6;
        QTest::newRow("last area at 121") << rightsText(digits) << "YETKIKAMPANYATANIM" << 3;
        QTest::newRow("conversion key by its digit") << rightsText(digits) << "YETKIIRSALIYEDENFATURALASTIR" << 2;
        QTest::newRow("0") << rightsText(QStringLiteral("0")) << "YETKISTOKTANIM" << 1;
        QTest::newRow("8 is above 7") << rightsText(QStringLiteral("8")) << "YETKISTOKTANIM" << 1;
        QTest::newRow("a letter") << rightsText(QStringLiteral("a")) << "YETKISTOKTANIM" << 1;
        // The filler is 5 here, so reading any character of the text by mistake would give 5, not
        // 1.
        QTest::newRow("shorter than 100") << QString(99, u'5') << "YETKISTOKTANIM" << 1;
        // Two digits cover positions 100 and 101. The area at 121 lies past the end and falls back
        // to 1 instead of being read out of range.
        QTest::newRow("area past the text") << rightsText(QStringLiteral("55")) << "YETKIKAMPANYATANIM" << 1;
        QTest::newRow("unknown area") << rightsText(digits) << "YETKIYOK" << 1;
        QTest::newRow("empty") << "" << "YETKISTOKTANIM" << 1;
    }
    void levels()
    {
        QFETCH(QString, text);
        QFETCH(QString, area);
        QFETCH(int, expected);
        Rights r;
        r.login->values.insert(QStringLiteral("YETKI"), text);
        QCOMPARE(core::yetki_seviye(area), expected);
    }

    void currentDayOnly()
    {
        Rights r;
        // The first character alone decides: a long text beginning with 2 counts as much as "2"
        // itself, while "1222" does not, although it contains 2s.
        const QHash<QString, bool> cases{{QStringLiteral("2"), true},   {rightsText(QStringLiteral("5")).replace(0, 1, u'2'), true},
                                         {QStringLiteral("W"), false},  {QStringLiteral("K"), false},
                                         {QStringLiteral(""), false},   {QStringLiteral("1222"), false}};
        for (auto it = cases.cbegin(); it != cases.cend(); ++it) {
            r.login->values.insert(QStringLiteral("YETKI"), it.key());
            // The text is cut to five characters because one case is 100 characters long; the
            // start is enough to tell the cases apart.
            QVERIFY2(core::yetki_sadecebugun() == it.value(), qPrintable(it.key().left(5)));
        }
    }

    // Each check reads the login anew: a changed value counts at the next call.
    void menuKeysNumbersAndNewLogin()
    {
        Rights r;
        // Nothing is set yet: a missing menu key means no right, and a missing number is -1, which
        // keeps it apart from a stored 0.
        QVERIFY(!core::yetki_modulyetkivarmi(QStringLiteral("M_FINANSMAN")));
        QCOMPARE(core::yetki_modulyetkisayi(QStringLiteral("RECETETANIM")), -1);
        r.set(QStringLiteral("M_FINANSMAN"), QStringLiteral("1"));
        r.set(QStringLiteral("RECETETANIM"), QStringLiteral("12"));
        QVERIFY(core::yetki_modulyetkivarmi(QStringLiteral("M_FINANSMAN")));
        QCOMPARE(core::yetki_modulyetkisayi(QStringLiteral("RECETETANIM")), 12);
        // The whole value has to be 1, so "11" gives no right, unlike the flag values where the
        // first digit would count by itself.
        r.set(QStringLiteral("M_FINANSMAN"), QStringLiteral("11"));
        // A number with a letter behind it is not cut to its leading digits: "100000a" gives -1,
        // not 100000.
        r.set(QStringLiteral("RECETETANIM"), QStringLiteral("100000a"));
        QVERIFY(!core::yetki_modulyetkivarmi(QStringLiteral("M_FINANSMAN")));
        QCOMPARE(core::yetki_modulyetkisayi(QStringLiteral("RECETETANIM")), -1);
        r.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("K"));
        QCOMPARE(core::yetki_seviye(QStringLiteral("YETKIFATURA")), 7);
        r.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("R"));
        QCOMPARE(core::yetki_seviye(QStringLiteral("YETKIFATURA")), 1);
    }

    // SMCALISMA is the mode and SM the user's own centre. Mode 0 lets any centre pass, and so does
    // an own centre of 0 in mode 1. With an own centre of 2, mode 1 accepts 2 and refuses the
    // others tried.
    void centres()
    {
        Rights r;
        const auto set = [&r](int mode, int centre) {
            r.login->values.insert(QStringLiteral("SMCALISMA"), QString::number(mode));
            r.login->values.insert(QStringLiteral("SM"), QString::number(centre));
        };
        set(0, 2);
        QVERIFY(core::yetki_smkontrol(7));
        set(1, 0);
        QVERIFY(core::yetki_smkontrol(7));
        set(1, 2);
        QVERIFY(core::yetki_smkontrol(2));
        QVERIFY(!core::yetki_smkontrol(7));
        // The 0 is a wildcard on the user's side alone: a requested centre 0 is refused when the
        // user belongs to centre 2.
        QVERIFY(!core::yetki_smkontrol(0));
        set(2, 2);
        QVERIFY(!core::yetki_smkontrol(3));
    }

    void menuTable()
    {
        const QList<core::MenuKomutu>& table = core::yetki_menukomutlari();
        QCOMPARE(table.size(), 52);
        // Sets drop duplicates, so 52 entries left in each prove that keys and captions are
        // unique. Captions must be, because yetki_menuleriayarla reports each command by its
        // caption and not by its key.
        QSet<QString> keys, captions;
        for (const core::MenuKomutu& k : table) {
            keys.insert(k.anahtar);
            captions.insert(k.baslik);
        }
        QCOMPARE(keys.size(), 52);
        QCOMPARE(captions.size(), 52);
        // The entries are compared by position, so a new or moved drop-down button or item has to
        // be followed here.
        const QList<core::AcilirDugme>& drops = core::yetki_acilirdugmeler();
        QCOMPARE(drops.size(), 5);
        QCOMPARE(drops.at(0).ogeler.first(), s("Cari Kart Detayı"));
        QCOMPARE(drops.at(0).ogeler.last(), s("Stok Kod Ünvan Tablosu"));
        QCOMPARE(drops.at(1).ogeler.last(), s("İrsaliye Birleştirerek Faturalaştırma"));
        QCOMPARE(drops.at(2).ogeler, (QStringList{s("Alış İrsaliye"), s("Satış İrsaliye"), s("Alış İade İrsaliye"), s("Satış İade İrsaliye")}));
        QCOMPARE(drops.at(3).ogeler.size(), 9);
        QCOMPARE(drops.at(3).ogeler.last(), s("Depo Hareket Fiş Listesi"));
        QCOMPARE(drops.at(4).ogeler, (QStringList{s("Alış Siparişi"), s("Satış Siparişi"), s("Sipariş Listesi")}));
    }

    void menuRights()
    {
        Rights r;
        r.set(QStringLiteral("M_DH_DEPOHAREKETLISTE"), QStringLiteral("1"));
        r.set(QStringLiteral("M_DH_DEPOIRSALIYEYAZDIR"), QStringLiteral("0"));
        // All four entries of the delivery note drop-down are switched off, which must take the
        // button itself away too.
        for (const char* k : {"M_IRSALIYE_ALIS", "M_IRSALIYE_SATIS", "M_IRSALIYE_ALISIADE", "M_IRSALIYE_SATISIADE"})
            r.set(QLatin1String(k), QStringLiteral("0"));
        r.set(QStringLiteral("M_SIPARISLISTESI"), QStringLiteral("1"));
        r.set(QStringLiteral("M_FINANSMAN"), QStringLiteral("1"));
        QHash<QString, bool> visible;
        int calls = 0;
        core::yetki_menuleriayarla([&](const QString& caption, bool shown) {
            visible.insert(caption, shown);
            ++calls;
        });
        // One report for each of the 52 commands and one for each of the 5 drop-down buttons.
        QCOMPARE(calls, 52 + 5);
        QCOMPARE(visible.value(s("Depo Hareket Fiş Listesi")), true);
        QCOMPARE(visible.value(s("Depo İrsaliyesi")), false);
        // One visible entry is enough for the button: the list right is 1, although the delivery
        // note entry beside it is 0.
        QCOMPARE(visible.value(s("Depo Yük.")), true);
        QCOMPARE(visible.value(s("İrsaliye")), false);
        QCOMPARE(visible.value(s("Sipariş")), true);
        QCOMPARE(visible.value(s("Fatura")), false);
        QCOMPARE(visible.value(s("Kart Detay")), false);
        QCOMPARE(visible.value(QStringLiteral("Finansman")), true);
        QCOMPARE(visible.value(QStringLiteral("Stok")), false); // no value: hidden
    }

    // The module's key table (its rights page's) names every key the main window reads; a
    // manager's rights from it show every command and pass every card and transaction check
    // without a question.
    void managerRightsShowEverything()
    {
        // Checked in one direction: each key the main window reads must be in the module's table,
        // while the table may hold more. A key missing there could not be granted on the rights
        // page.
        QSet<QString> moduleKeys;
        for (const ticari::YetkiTanimi& a : ticari::menuYetkileri())
            moduleKeys.insert(a.anahtar);
        for (const core::MenuKomutu& k : core::yetki_menukomutlari())
            QVERIFY2(moduleKeys.contains(k.anahtar), qPrintable(k.anahtar));

        Rights r;
        for (const ticari::YetkiTanimi& a : ticari::menuYetkileri())
            r.set(a.anahtar, QStringLiteral("1"));
        // Six 1s cover view, save, edit, delete, lock and unlock; the card checks make do with the
        // first four.
        for (const auto* flags : {&ticari::kartYetkileri(), &ticari::hareketYetkileri()})
            for (const ticari::YetkiTanimi& a : *flags)
                r.set(a.anahtar, QStringLiteral("111111"));
        int hidden = 0;
        core::yetki_menuleriayarla([&](const QString&, bool shown) { hidden += shown ? 0 : 1; });
        QCOMPARE(hidden, 0);
        for (const char* card : {"CARITANIM", "STOKTANIM", "DEPOTANIM", "BARKODSABLONTANIM"})
            QVERIFY(core::yetki_kartsilme(QLatin1String(card)));
        // Unlock reads the sixth and last digit, so a flags value that is too short would be
        // noticed here first.
        for (const char* code : {"F2", "D0", "N2", "S2"})
            QVERIFY(core::yetki_harkilitacma(QLatin1String(code)));
        QVERIFY(shown().isEmpty());
    }
};

// The test class is declared in this source file, so its moc output has to be included after it;
// without that the meta-object would be missing at link time.
QTEST_MAIN(TestUYetki)
#include "test_u_yetki.moc"
