// Named shared-memory blocks through the exports: creation codes, the written and read text,
// the counters of the block record, and a block that another process holds busy.
#include "shared_memory.h"
#include "dbu/velt_dbu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// A name no other run of this test uses.
QByteArray blockName(const char* what)
{
    // The process id keeps runs that are alive at the same time apart, and the word passed in
    // keeps the tests of one run apart: "twice" in process 4711 gives velt-test-twice-4711.
    return QByteArray("velt-test-") + what + '-' + QByteArray::number(QCoreApplication::applicationPid());
}

// The helper process: creates the block, holds its busy byte, and ends when told on stdin.
int holdBusyBlock(const QByteArray& name)
{
    // Only a newly created block will do, for which the create call returns 0. On any other code
    // the helper ends with 1 before it prints ready, and the parent's wait for output fails.
    if (VELT_DBU_mem_paylasilanbellekyarat(name.constData()) != 0 || !dbu::setSharedBlockBusy(QString::fromUtf8(name), true))
        return 1;
    // std::endl also flushes. Without that the word could stay in the pipe's buffer while the
    // helper blocks in getline, and the parent would wait out its ten seconds.
    std::cout << "ready" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

} // namespace

class TestSharedMemory : public QObject {
    Q_OBJECT
private slots:
    void createTwice();
    void missingBlock();
    void textCutAt255();
    void countersAndEmptyRead();
    void blockHeldBusyByAnotherProcess();
};

void TestSharedMemory::createTwice()
{
    const QByteArray name = blockName("twice");
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyarat(name.constData()), 0);
    // The second call finds the name in use and reports 1. The fields read afterwards must still
    // be those of a fresh block: no write time, no reads, not busy.
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyarat(name.constData()), 1);
    dbu::SharedBlockFields f;
    QVERIFY(dbu::readSharedBlockFields(QString::fromUtf8(name), &f));
    QVERIFY(f.created > 40000); // a day count of this century
    QCOMPARE(f.lastWrite, 0.0);
    QCOMPARE(f.reads, 0);
    QVERIFY(!f.busy);
}

void TestSharedMemory::missingBlock()
{
    // The kept block is written and read first so that the result text holds a known value. The -1
    // calls on the missing name must then leave that value alone; with an empty result beforehand,
    // a cleared text would go unnoticed.
    const QByteArray name = blockName("kept");
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyarat(name.constData()), 0);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), "önceki"), 0);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(name.constData()), 0);
    const QByteArray never = blockName("never");
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(never.constData(), "x"), -1);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(never.constData()), -1);
    QCOMPARE(QString::fromUtf8(VELT_DBU_mem_ver_sonuc()), QStringLiteral("önceki"));
}

void TestSharedMemory::textCutAt255()
{
    const QByteArray name = blockName("long");
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyarat(name.constData()), 0);
    QString text;
    // Every second character takes two bytes in UTF-8, so the 300 characters are 450 bytes. The
    // limit of 255 counts characters: a cut at 255 bytes would keep only 170 of them.
    for (int i = 0; i < 300; ++i)
        text += i % 2 ? u'ş' : QChar(u'a' + i % 26);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), text.toUtf8().constData()), 0);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(name.constData()), 0);
    QCOMPARE(QString::fromUtf8(VELT_DBU_mem_ver_sonuc()), text.left(255));
}

void TestSharedMemory::countersAndEmptyRead()
{
    const QByteArray name = blockName("counts");
    const QString key = QString::fromUtf8(name);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyarat(name.constData()), 0);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(name.constData()), 0);
    QCOMPARE(QString::fromUtf8(VELT_DBU_mem_ver_sonuc()), QString());
    dbu::SharedBlockFields f;
    QVERIFY(dbu::readSharedBlockFields(key, &f));
    QCOMPARE(f.reads, 1);

    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), "bir"), 0);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), "iki"), 0);
    // Looking at the fields is not a read: the counter goes from 1 to 2 over this test's two read
    // calls, whatever is looked up between them.
    QVERIFY(dbu::readSharedBlockFields(key, &f));
    QCOMPARE(f.writesSinceRead, 2);
    QVERIFY(f.lastWrite >= f.created);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(name.constData()), 0);
    QCOMPARE(QString::fromUtf8(VELT_DBU_mem_ver_sonuc()), QStringLiteral("iki"));
    QVERIFY(dbu::readSharedBlockFields(key, &f));
    QCOMPARE(f.writesSinceRead, 0);
    QCOMPARE(f.reads, 2);
    QVERIFY(f.lastRead >= f.lastWrite);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), "üç"), 0);
    QVERIFY(dbu::readSharedBlockFields(key, &f));
    QCOMPARE(f.writesSinceRead, 1);
    QCOMPARE(f.text, QStringLiteral("üç"));
}

void TestSharedMemory::blockHeldBusyByAnotherProcess()
{
    const QByteArray name = blockName("busy");
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The same executable is started again, and this variable makes its main take the helper's
    // role.
    env.insert(QStringLiteral("VELT_SHM_HOLD"), QString::fromUtf8(name));
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("ready"));

    QCOMPARE(VELT_DBU_mem_paylasilanbellekyarat(name.constData()), 1);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), "x"), 1);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(name.constData()), 1);
    // The busy byte belongs to the block, not to the process that set it, so it can be cleared
    // from here while the helper still lives.
    dbu::setSharedBlockBusy(QString::fromUtf8(name), false);
    QCOMPARE(VELT_DBU_mem_paylasilanbellekyaz(name.constData(), "serbest"), 0);

    holder.write("bitti\n");
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
    // The creator has gone, and the block with it.
    QCOMPARE(VELT_DBU_mem_paylasilanbellekoku(name.constData()), -1);
}

int main(int argc, char** argv)
{
    // This must be asked before the tests run. Otherwise the started copy would run them all
    // itself and start further copies.
    if (qEnvironmentVariableIsSet("VELT_SHM_HOLD")) {
        QCoreApplication app(argc, argv);
        return holdBusyBlock(qgetenv("VELT_SHM_HOLD"));
    }
    QCoreApplication app(argc, argv);
    TestSharedMemory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shared_memory.moc"
