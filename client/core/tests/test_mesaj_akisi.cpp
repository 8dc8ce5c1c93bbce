// The message feed against a loopback server of the test: the request line, the announcements
// shown in order on the main thread, a dropped connection, an unreachable server, lines without
// "|", addresses other than http(s), the limits, a silent server, and the stop at exit.
#include "recording_exports.h"
#include "veltdirect_thread.h"

#include "bind_msg_table.h"
#include "text/cp1254.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using core::tveltdirect_thread;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Answers every connection: after the request line it writes `satirlar` (UTF-8 here, sent in the
// system's code page, each with CR LF) and
// then closes when `kapat` is set; otherwise it keeps the connection open and says nothing more.
struct Sunucu : QObject {
    QTcpServer tcp;
    QList<QByteArray> satirlar;
    bool kapat = false;
    QByteArray istek;
    QList<QTcpSocket*> baglantilar;
    Sunucu()
    {
        tcp.listen(QHostAddress::LocalHost);
        connect(&tcp, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* b = tcp.nextPendingConnection();
            baglantilar << b;
            connect(b, &QTcpSocket::readyRead, b, [this, b] {
                istek += b->readAll();
                if (!istek.contains('\n'))
                    return;
                for (const QByteArray& l : satirlar)
                    b->write(text::toCp1254(QString::fromUtf8(l)) + "\r\n");
                if (kapat)
                    b->disconnectFromHost();
            });
        });
    }
    quint16 port() const { return tcp.serverPort(); }
};

QStringList gezginCagrilari()
{
    QStringList out;
    for (const QString& c : recording::calls())
        if (c.startsWith(QLatin1String("VELT_MSG_ac_gezgin")))
            out << c;
    return out;
}

QString cagri(const char* adres, const char* baslik)
{
    const QString b = s(baslik);
    return QStringLiteral("VELT_MSG_ac_gezgin(%1, %2, %2, %3, %4, %5, %3)")
        .arg(recording::shown(QByteArray(adres).constData()), recording::shown(b.toUtf8().constData()),
             recording::shown(static_cast<unsigned char>(0)), recording::shown(700), recording::shown(600));
}

// Runs one fetch to the end, the main thread answering meanwhile; the ticks of a main-thread
// timer while it ran.
int calistir(tveltdirect_thread& t)
{
    int tik = 0;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&tik] { ++tik; });
    saat.start(20);
    QSignalSpy bitti(&t, &QThread::finished);
    t.start();
    if (!bitti.wait(10000))
        qFatal("the fetch did not end");
    return tik;
}

} // namespace

class TestMesajAkisi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { VELT_RECORD(core::bind::msgExports(), MSG, ac_gezgin); }
    void init() { recording::calls().clear(); }

    void akis_data()
    {
        QTest::addColumn<QList<QByteArray>>("satirlar");
        QTest::addColumn<bool>("kapat");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList ucu{cagri("http://ornek.com/1", "Yeni sürüm"), cagri("https://ornek.com/2", "Bakım"),
                              cagri("", "Adressiz duyuru")};
        QTest::newRow("üç satır ve //") << QList<QByteArray>{"Yeni sürüm|http://ornek.com/1",
                                                            "Bakım|https://ornek.com/2", "Adressiz duyuru", "//",
                                                            "sonraki|http://ornek.com/3"}
                                        << false << ucu;
        QTest::newRow("iki satırdan sonra kapandı") << QList<QByteArray>{"A|http://a", "B|http://b"} << true
                                                    << QStringList{cagri("http://a", "A"), cagri("http://b", "B")};
        QTest::newRow("dosya adresi gösterilmez")
            << QList<QByteArray>{"Gizli|file:///etc/passwd", "Komut|javascript:alert(1)", "Açık|HTTPS://x", "//"} << false
            << QStringList{cagri("HTTPS://x", "Açık")};
        QTest::newRow("4096 bayttan uzun satır okumayı bitirir")
            << QList<QByteArray>{"Önce|http://a", "Uzun|http://" + QByteArray(4100, 'x'), "Sonra|http://b", "//"} << false
            << QStringList{cagri("http://a", "Önce")};
        QTest::newRow("boş liste") << QList<QByteArray>{"//"} << false << QStringList{};
    }
    void akis()
    {
        QFETCH(QList<QByteArray>, satirlar);
        QFETCH(bool, kapat);
        QFETCH(QStringList, beklenen);
        Sunucu sunucu;
        sunucu.satirlar = satirlar;
        sunucu.kapat = kapat;
        QObject gosterici;
        tveltdirect_thread t(QStringLiteral("127.0.0.1"), sunucu.port(), &gosterici);
        t.satirBekleme = 3000;
        calistir(t);
        QCOMPARE(sunucu.istek, QByteArray("VELTEntegre|5.0.0\r\n"));
        QCOMPARE(gezginCagrilari(), beklenen);
    }

    // At most 100 announcements are read and shown.
    void yuzDuyuru()
    {
        Sunucu sunucu;
        for (int i = 1; i <= 150; ++i)
            sunucu.satirlar << "D" + QByteArray::number(i) + "|http://ornek.com/" + QByteArray::number(i);
        sunucu.satirlar << "//";
        QObject gosterici;
        tveltdirect_thread t(QStringLiteral("127.0.0.1"), sunucu.port(), &gosterici);
        calistir(t);
        QCOMPARE(gezginCagrilari().size(), 100);
        QCOMPARE(gezginCagrilari().last(), cagri("http://ornek.com/100", "D100"));
    }

    // Nobody listens: no window, no message.
    void ulasilamayanSunucu()
    {
        quint16 bos;
        {
            QTcpServer gecici;
            gecici.listen(QHostAddress::LocalHost);
            bos = gecici.serverPort();
        }
        QObject gosterici;
        tveltdirect_thread t(QStringLiteral("127.0.0.1"), bos, &gosterici);
        calistir(t);
        QCOMPARE(recording::calls(), QStringList{});
    }

    // A server that says nothing ends the fetch after its time-out; the main thread keeps
    // answering all the while.
    void sessizSunucu()
    {
        Sunucu sunucu;
        sunucu.satirlar = {"Tek|http://a"};
        QObject gosterici;
        tveltdirect_thread t(QStringLiteral("127.0.0.1"), sunucu.port(), &gosterici);
        t.satirBekleme = 400;
        QVERIFY(calistir(t) > 5);
        QCOMPARE(gezginCagrilari(), QStringList{cagri("http://a", "Tek")});
    }

    // The settings decide: no address, no thread; at exit running threads stop without a display.
    void ayarlarVeCikis()
    {
        QTemporaryDir d;
        const QString ini = d.filePath(QStringLiteral("VELTEntegre.ini"));
        QObject sahip;
        core::MesajAkisi akis([ini] { return ini; }, &sahip);
        QVERIFY(!akis.baslat());
        Sunucu sunucu;
        sunucu.satirlar = {"Bekleyen|http://a"};
        {
            QSettings ayar(ini, QSettings::IniFormat);
            ayar.setValue(QStringLiteral("MesajSunucusu/Adres"), QStringLiteral("127.0.0.1"));
        }
        QCOMPARE(core::MesajAkisi::sunucuAdresi(ini), QStringLiteral("127.0.0.1"));
        akis.port = sunucu.port();
        QVERIFY(akis.baslat());
        QVERIFY(akis.baslat()); // a second login, a second thread
        QTRY_COMPARE(sunucu.baglantilar.size(), 2);
        QTest::qWait(100);
        QCOMPARE(akis.calisanSayisi(), 2);
        akis.hepsiniDurdur();
        QCOMPARE(akis.calisanSayisi(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(gezginCagrilari(), QStringList{});
    }

    void duyuruAyirma()
    {
        const QList<core::Duyuru> d = core::duyurular({QStringLiteral("Başlık|http://a|fazla"), QStringLiteral("|http://b"),
                                                       QStringLiteral("Yalnız başlık"), QStringLiteral("x|ftp://c")});
        QCOMPARE(d.size(), 3);
        QCOMPARE(d[0].baslik, s("Başlık"));
        QCOMPARE(d[0].adres, QStringLiteral("http://a"));
        QCOMPARE(d[1].baslik, QString());
        QCOMPARE(d[2].adres, QString());
    }
};

QTEST_MAIN(TestMesajAkisi)
#include "test_mesaj_akisi.moc"
