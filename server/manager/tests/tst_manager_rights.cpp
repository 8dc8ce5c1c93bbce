// The module-rights page against the real VELTServerSV with the test application extensions in
// a PLG/ folder: the user and group lists, the rights handed to the editor and written back,
// the editor's cancelled and malformed results, hidden rows and a library gone before "Düzenle".
#include "manager_fixture.h"

#include "admin_channel.h"
#include "app_extensions.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "manager_pages.h"
#include "modulyetkifrm.h"
#include "serverfrm.h"

#include <QApplication>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace manager;
using namespace fixture;

namespace {
const QString kModule = QStringLiteral("VELT_APPEXT_TestYetki.dll");

bool loaded(const QString& fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(fileName.toUtf8());
}
} // namespace

class TstManagerRights : public QObject {
    Q_OBJECT
    ServerProcess server_;
    std::unique_ptr<Tmainfrm> main_;
    QTemporaryDir plg_;
    QList<QPointer<Tmodulyetkifrm>> windows_;

    QString send(const QString& command) { return main_->komutGonder(command); }
    QString log() const { return plg_.filePath(QStringLiteral("editor.log")); }
    void install(const char* name)
    {
        const QString file = QLatin1String(name) + QStringLiteral(".so");
        QFile::remove(plg_.filePath(file));
        QVERIFY(QFile::copy(QStringLiteral(VELT_TEST_PLUGIN_DIR "/") + file, plg_.filePath(file)));
    }
    Tmodulyetkifrm* open()
    {
        Tmodulyetkifrm* w = modulyetki_ac();
        windows_ << w;
        return w;
    }
    int position(Tmodulyetkifrm* w, const QString& fileName)
    {
        for (int i = 0; i < w->entries.size(); ++i)
            if (w->entries.at(i).fileName == fileName)
                return i;
        return -1;
    }
    QString stored(int key) { return send(QStringLiteral("MODULYETKILISTESIVER$%1$").arg(key) + kModule + u'$'); }

private slots:
    void initTestCase()
    {
        main_ = adminTray(server_);
        QVERIFY(main_);
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QString());
        setAppExtensionFolder(plg_.path());
        qputenv("VELT_TEST_APPEXT_LOG", log().toUtf8());
    }
    void init()
    {
        reset();
        QFile::remove(log());
        for (const QString& f : QDir(plg_.path()).entryList({QStringLiteral("*.so")}))
            QFile::remove(plg_.filePath(f));
    }
    void cleanup()
    {
        for (const QPointer<Tmodulyetkifrm>& w : windows_)
            delete w.data();
        windows_.clear();
        // A test that stopped the service and failed before starting it again leaves it running.
        if (send(QStringLiteral("KONTROL")) != QStringLiteral("OK"))
            QVERIFY(server_.start());
        reset();
        answer(kAccept, kAdminLogin);
        send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|"));
    }

    void groupRightsEditedAndWritten_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<bool>("unwritable");
        const QString before = QStringLiteral("MODULYETKI$A=1$B=0$");
        QTest::newRow("changed") << "A=0|C=1|//" << "MODULYETKI$A=0$C=1$"
                                 << QStringList{QStringLiteral("Modül Yetkileri Güncellendi")} << QStringList() << false;
        QTest::newRow("cancelled") << "X//" << before << QStringList() << QStringList() << false;
        QTest::newRow("no closing //") << "A=0|" << before << QStringList()
                                       << QStringList{QStringLiteral("Modul Sonucunda Yapı Hatası, Değişiklikler Geri Alınacak!")}
                                       << false;
        // A value holding "=" or "$" was stored cut ("12" of "12=5", "1" of "1$2") and the
        // window said "Güncellendi": it is refused whole, the stored rights kept.
        const QStringList cut{QStringLiteral("Modül Yetkileri Güncellenemedi! Yetki değerleri \"=\", \"|\" ve \"$\" "
                                             "karakterlerini içeremez; değişiklikler kaydedilmedi.")};
        QTest::newRow("value holding =") << "A=0|İSKONTO=12=5|//" << before << QStringList() << cut << false;
        QTest::newRow("value holding $") << "A=0|NOT=Çay$Şeker|//" << before << QStringList() << cut << false;
        QTest::newRow("key holding $") << "A=0|K$Ü=1|//" << before << QStringList() << cut << false;
        // The service splits the pairs at "|" and stops at an empty one: a value holding "|" was
        // stored cut with its tail as a right of its own ("Şeker" with no value), and the pairs
        // after an empty one were dropped, while the window said "Güncellendi".
        QTest::newRow("value holding |") << "A=0|NOT=Çay|Şeker|//" << before << QStringList() << cut << false;
        QTest::newRow("empty pair before others") << "A=0||C=1|//" << before << QStringList() << cut << false;
        QTest::newRow("no rights at all") << "//" << "MODULYETKI$" << QStringList{QStringLiteral("Modül Yetkileri Güncellendi")}
                                          << QStringList() << false;
        QTest::newRow("Turkish letters and a comma kept") << "A=0|NOT=Çay, şeker; 1.234,50|//"
                                                          << "MODULYETKI$A=0$NOT=Çay, şeker; 1.234,50$"
                                                          << QStringList{QStringLiteral("Modül Yetkileri Güncellendi")}
                                                          << QStringList() << false;
        // The service could not write its rights file and answered an empty line: the window
        // said "Güncellendi" although nothing was stored (the service reads back no right at all).
        QTest::newRow("rights file unwritable") << "A=0|C=1|//" << "MODULYETKI$" << QStringList()
                                                << QStringList{QStringLiteral("Modül Yetkileri Güncellenemedi!")} << true;
    }
    void groupRightsEditedAndWritten()
    {
        install("VELT_APPEXT_TestYetki");
        send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|5$Satış|"));
        send(QStringLiteral("MODULYETKILISTESIYAZ$-5|") + kModule + QStringLiteral("$A=1|B=0|"));
        QFETCH(QString, result);
        qputenv("VELT_TEST_APPEXT_ANSWER", result.toUtf8());
        Tmodulyetkifrm* w = open();
        QVERIFY(w->lbl_bos->isHidden());
        w->rb_grup->click();
        QVERIFY(!w->b->isHidden() && w->c->isHidden());
        QCOMPARE(w->lbl_liste->text(), QStringLiteral("Kullanıcı Grubu"));
        QCOMPARE(w->b->currentText(), QStringLiteral("[5] Satış"));
        QFETCH(bool, unwritable);
        const QString file = QDir(server_.folder()).filePath(QStringLiteral("ModulYetki.VELTSYS"));
        if (unwritable) // a folder in the file's place
            QVERIFY(QFile::remove(file) && QDir().mkpath(file + QStringLiteral("/engel")));
        // The row names the module as the rights are kept and the other lists show it.
        const int row = position(w, QStringLiteral("VELT_APPEXT_TestYetki.so"));
        QStringList rowTexts;
        for (const QLabel* label : w->satirlar.at(row)->findChildren<QLabel*>())
            rowTexts << label->text();
        QVERIFY2(rowTexts.contains(kModule + QStringLiteral(" [S:1.2]")), qPrintable(rowTexts.join(u'/')));
        reset();
        w->duzenle(row);
        if (unwritable)
            QVERIFY(QDir(file).removeRecursively());
        QFile f(log());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("[5] Satış Kullanıcı Grubu\nA=1|B=0|\n"));
        QFETCH(QString, storedAfter);
        QCOMPARE(stored(-5), storedAfter);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, stops);
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), notes);
        QCOMPARE(shownTexts(QStringLiteral("hata")), stops);
        QVERIFY(!loaded(QStringLiteral("VELT_APPEXT_TestYetki.so")));
    }

    // The editor's result replaces every stored right of the key: opened over rights that could
    // not be read (service stopped, login cancelled) it started empty, and once the service
    // answered the write it erased them all. A failed read shows its stop and opens no editor.
    void failedReadOpensNoEditor_data()
    {
        QTest::addColumn<bool>("serviceStopped");
        QTest::addColumn<QString>("stop");
        QTest::newRow("service stopped") << true << QStringLiteral("Servise Ulaşılamıyor");
        QTest::newRow("login cancelled, given at the write") << false << QStringLiteral("Servis Bilgisi Alınamıyor");
    }
    void failedReadOpensNoEditor()
    {
        install("VELT_APPEXT_TestYetki");
        send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|5$Satış|"));
        const QString before = QStringLiteral("MODULYETKI$A=1$İSKONTO=12,5$");
        send(QStringLiteral("MODULYETKILISTESIYAZ$-5|") + kModule + QStringLiteral("$A=1|İSKONTO=12,5|"));
        QCOMPARE(stored(-5), before);
        qputenv("VELT_TEST_APPEXT_ANSWER", "A=0|//");
        Tmodulyetkifrm* w = open();
        w->rb_grup->click();
        const int row = position(w, QStringLiteral("VELT_APPEXT_TestYetki.so"));
        QFETCH(bool, serviceStopped);
        reset();
        if (serviceStopped) {
            server_.stop();
        } else {
            // The read's login is cancelled; the stop is acknowledged; the next login is given.
            main_->channel().forgetToken();
            answer(0);
            answer(0);
            answer(kAccept, kAdminLogin);
        }
        w->duzenle(row);
        QFETCH(QString, stop);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{stop});
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList());
        QVERIFY(!QFile::exists(log()));
        QVERIFY(!loaded(QStringLiteral("VELT_APPEXT_TestYetki.so")));
        if (serviceStopped) {
            QVERIFY(server_.start());
            answer(kAccept, kAdminLogin);
        }
        QCOMPARE(stored(-5), before);
        send(QStringLiteral("MODULYETKILISTESIYAZ$-5|") + kModule + u'$');
    }

    void usersWithoutAdminAndTheUserKey()
    {
        install("VELT_APPEXT_TestYetki");
        const int id = send(QStringLiteral("KULLANICIYAZ|-1|veli|p|Veli Can|1|0|0|")).toInt();
        QVERIFY(id > 1);
        qputenv("VELT_TEST_APPEXT_ANSWER", "K=1|//");
        Tmodulyetkifrm* w = open();
        QVERIFY(w->rb_kullanici->isChecked() && !w->c->isHidden() && w->b->isHidden());
        for (int i = 0; i < w->c->count(); ++i)
            QVERIFY(!w->c->itemText(i).startsWith(QStringLiteral("[1] ")));
        QVERIFY(w->userIds.contains(id) && !w->userIds.contains(1));
        w->c->setCurrentIndex(int(w->userIds.indexOf(id)));
        screenshot(w, QStringLiteral("modulyetkifrm"));
        w->duzenle(0);
        QCOMPARE(stored(id), QStringLiteral("MODULYETKI$K=1$"));
        QFile f(log());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("[%1] Veli Can\n\n").arg(id));
        send(QStringLiteral("KULLANICISIL|%1").arg(id));
    }

    // A user in a group logs in with the group's rights only: the window says so while that
    // user is chosen, and "Düzenle" refuses with the same words, opens no editor and stores
    // nothing under the user's key. A user without a group is edited as before.
    void groupedUserRightsAreNotStored_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("user of group 5")
            << 5
            << QStringLiteral("Bu kullanıcı [5] Satış grubuna bağlı: girişte grubun yetkileri geçerlidir, kullanıcıya ait "
                              "yetkiler kullanılmaz. Yetkileri \"Grup Bağımlı\" seçip grup için düzenleyin.")
            << QStringLiteral("MODULYETKI$");
        QTest::newRow("user without group") << 0 << QString() << QStringLiteral("MODULYETKI$K=1$");
    }
    void groupedUserRightsAreNotStored()
    {
        install("VELT_APPEXT_TestYetki");
        send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|5$Satış|"));
        QFETCH(int, group);
        const int id = send(QStringLiteral("KULLANICIYAZ|-1|ayse|p|Ayşe Kaya|1|0|%1|").arg(group)).toInt();
        QVERIFY(id > 1);
        qputenv("VELT_TEST_APPEXT_ANSWER", "K=1|//");
        Tmodulyetkifrm* w = open();
        w->c->setCurrentIndex(int(w->userIds.indexOf(id)));
        QFETCH(QString, note);
        QCOMPARE(w->lbl_grupnotu->text(), note);
        QCOMPARE(w->lbl_grupnotu->isHidden(), note.isEmpty());
        if (!note.isEmpty())
            screenshot(w, QStringLiteral("modulyetkifrm_gruplu"));
        reset();
        w->duzenle(position(w, QStringLiteral("VELT_APPEXT_TestYetki.so")));
        QCOMPARE(shownTexts(QStringLiteral("hata")), note.isEmpty() ? QStringList() : QStringList{note});
        QCOMPARE(QFile::exists(log()), note.isEmpty());
        QFETCH(QString, storedAfter);
        QCOMPARE(stored(id), storedAfter);
        w->rb_grup->click();
        QVERIFY(w->lbl_grupnotu->isHidden());
        send(QStringLiteral("MODULYETKILISTESIYAZ$%1|").arg(id) + kModule + u'$');
        send(QStringLiteral("KULLANICISIL|%1").arg(id));
    }

    void rowsAndRefusals()
    {
        install("VELT_APPEXT_TestAyar");
        install("VELT_APPEXT_TestBos");
        QFile junk(plg_.filePath(QStringLiteral("VELT_APPEXT_Bozuk.so")));
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("no library") > 0);
        junk.close();
        // A file that is no library is left out without a message; the log names it and why.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("uygulama eklentisi atlandı: .*/VELT_APPEXT_Bozuk\\.so \\(.+\\)")));
        Tmodulyetkifrm* w = open();
        QVERIFY(junk.remove());
        QCOMPARE(w->entries.size(), 1);
        QVERIFY(w->entries.first().settingsEditor && !w->entries.first().rightsEditor);
        QVERIFY(w->satirlar.first()->isHidden());
        QVERIFY(!w->lbl_bos->isHidden());
        screenshot(w, QStringLiteral("modulyetkifrm_bos"));

        install("VELT_APPEXT_TestYetki");
        Tmodulyetkifrm* rights = open();
        const int row = position(rights, QStringLiteral("VELT_APPEXT_TestYetki.so"));
        QVERIFY(row >= 0);
        QCOMPARE(rights->c->count(), 0); // the service knows no user but "admin"
        reset();
        rights->duzenle(row);
        rights->rb_grup->click();
        rights->duzenle(row);
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{QStringLiteral("Kullanıcı Seçmelisiniz"), QStringLiteral("Grup Kartı Seçmelisiniz")}));
        send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|3$Üç|"));
        Tmodulyetkifrm* gone = open();
        gone->rb_grup->click();
        QFile::remove(plg_.filePath(QStringLiteral("VELT_APPEXT_TestYetki.so")));
        reset();
        gone->duzenle(position(gone, QStringLiteral("VELT_APPEXT_TestYetki.so")));
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Modül Yetki Prosedürü Yüklenemedi!")});
        QVERIFY(!QFile::exists(log()));
    }

    // Pages 2, 3 and 7 open a new window per opening.
    void administrationPagesOpenTheirWindows()
    {
        registerManagerPages();
        for (int page : {2, 2, 3, 3, 7, 7})
            openPage(page);
        QCOMPARE(visibleWindows("kullanicitanimfrm"), 2);
        QCOMPARE(visibleWindows("erisimyetkifrm"), 2);
        QCOMPARE(visibleWindows("modulyetkifrm"), 2);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main_.get())
                w->close();
    }

    void moduleNameAsTheClientAsks() { QCOMPARE(moduleName(QStringLiteral("VELT_APPEXT_VELTTicari.so")), QStringLiteral("VELT_APPEXT_VELTTicari.dll")); }
};

QTEST_MAIN(TstManagerRights)
#include "tst_manager_rights.moc"
