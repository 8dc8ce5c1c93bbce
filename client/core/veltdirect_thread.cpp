// The feed's fetch on its thread (its own socket, lines split on bytes then decoded from the
// system's code page) and the display queued to the main thread.
#include "veltdirect_thread.h"

#include "bind_dbu.h"
#include "bind_msg.h"
#include "startup.h"

#include "text/cp1254.h"
#include "text/ini_text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTcpSocket>
#include <QUrl>

namespace core {

QList<Duyuru> duyurular(const QStringList& satirlar)
{
    QList<Duyuru> out;
    for (const QString& satir : satirlar) {
        const QString adres = dbu_strparam(satir, 2, QStringLiteral("|"));
        const QString sema = QUrl(adres).scheme().toLower();
        if (!adres.isEmpty() && sema != QLatin1String("http") && sema != QLatin1String("https"))
            continue;
        out.append({dbu_strparam(satir, 1, QStringLiteral("|")), adres});
        if (out.size() == tveltdirect_thread::kDuyuruSiniri)
            break;
    }
    return out;
}

tveltdirect_thread::tveltdirect_thread(const QString& sunucu, quint16 port, QObject* gosterici)
    : sunucu_(sunucu), port_(port), gosterici_(gosterici)
{
}

void tveltdirect_thread::durdur()
{
    durduruldu_ = true;
    requestInterruption();
}

void tveltdirect_thread::run()
{
    oku();
    QObject* g = gosterici_.data();
    if (durduruldu_ || !g)
        return;
    // Blocking: the main thread shows the list before the thread ends. At exit the main thread
    // runs the queued call itself (durdur first), so the two never wait on each other.
    QMetaObject::invokeMethod(g, [this] { mesajlariGoster(); }, Qt::BlockingQueuedConnection);
}

void tveltdirect_thread::oku()
{
    QTcpSocket soket;
    soket.connectToHost(sunucu_, port_);
    if (!soket.waitForConnected(kBaglanmaSuresi))
        return;
    soket.write(QByteArray("VELTEntegre|") + kProgramVersion + "\r\n");
    QByteArray tampon;
    QDeadlineTimer sonSatir(satirBekleme);
    while (!durduruldu_ && satirlar_.size() < kDuyuruSiniri) {
        const qsizetype son = tampon.indexOf('\n');
        if (son < 0) {
            if (tampon.size() > kSatirSiniri || sonSatir.hasExpired())
                return;
            const bool geldi = soket.waitForReadyRead(100);
            tampon += soket.readAll();
            if (!geldi && soket.state() != QAbstractSocket::ConnectedState && !tampon.contains('\n'))
                return; // closed or dropped: the lines read so far stay
            continue;
        }
        QByteArray satir = tampon.left(son);
        tampon.remove(0, son + 1);
        if (satir.endsWith('\r'))
            satir.chop(1);
        if (satir.size() > kSatirSiniri)
            return;
        if (satir == "//")
            return;
        satirlar_ << text::fromCp1254(satir);
        sonSatir.setRemainingTime(satirBekleme);
    }
}

void tveltdirect_thread::mesajlariGoster()
{
    if (durduruldu_)
        return;
    for (const Duyuru& d : duyurular(satirlar_))
        msg_ac_gezgin(d.adres, d.baslik, d.baslik, false, 700, 600, false);
}

MesajAkisi::MesajAkisi(std::function<QString()> ayarDosyasi, QObject* parent)
    : QObject(parent), ayarDosyasi_(std::move(ayarDosyasi))
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MesajAkisi::hepsiniDurdur);
}

MesajAkisi::~MesajAkisi()
{
    hepsiniDurdur();
}

QString MesajAkisi::sunucuAdresi(const QString& ayarDosyasi)
{
    return text::iniText(QSettings(ayarDosyasi, QSettings::IniFormat), QStringLiteral("MesajSunucusu/Adres")).trimmed();
}

tveltdirect_thread* MesajAkisi::baslat()
{
    const QString sunucu = sunucuAdresi(ayarDosyasi_());
    if (sunucu.isEmpty())
        return nullptr;
    auto* t = new tveltdirect_thread(sunucu, port, this);
    t->satirBekleme = satirBekleme;
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    threadler_.removeAll(nullptr);
    threadler_ << t;
    t->start();
    return t;
}

void MesajAkisi::hepsiniDurdur()
{
    for (const QPointer<tveltdirect_thread>& t : std::as_const(threadler_))
        if (t)
            t->durdur();
    for (const QPointer<tveltdirect_thread>& t : std::as_const(threadler_)) {
        // A thread waiting for its display is let go by running the queued call here.
        while (t && !t->wait(20))
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    threadler_.clear();
}

int MesajAkisi::calisanSayisi() const
{
    int n = 0;
    for (const QPointer<tveltdirect_thread>& t : threadler_)
        n += t && t->isRunning();
    return n;
}

} // namespace core
