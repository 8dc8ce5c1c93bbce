// tveltdirect_thread: the message feed. After each login it connects to the message server
// (2000 ms at most), sends one request line "VELTEntegre|5.0.0" and reads announcement lines
// "caption|address" up to a line "//", then shows each on the main thread through
// msg_ac_gezgin(address, caption, caption, false, 700, 600, false), waiting for the display.
// Limits: the fetch ends after `satirBekleme` ms without a line, at a line over 4,096 bytes or
// after 100 announcements; only http and https addresses (or none) are shown. Failures are
// silent. MesajAkisi starts one thread per login and stops the running ones at exit.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>

namespace core {

inline constexpr quint16 kMesajSunucusuPortu = 5608;

// The announcements of the lines as (caption, address) pairs that may be shown, in order.
struct Duyuru {
    QString baslik;
    QString adres;
};
QList<Duyuru> duyurular(const QStringList& satirlar);

class tveltdirect_thread : public QThread {
    Q_OBJECT
public:
    static constexpr int kBaglanmaSuresi = 2000;  // ms
    static constexpr int kSatirSiniri = 4096;     // bytes
    static constexpr int kDuyuruSiniri = 100;

    // `gosterici` lives on the main thread: the display runs in its thread.
    tveltdirect_thread(const QString& sunucu, quint16 port, QObject* gosterici);

    int satirBekleme = 30000; // ms without a line before the fetch ends
    const QStringList& satirlar() const { return satirlar_; }

    // Asks the fetch to end; a display not yet begun is skipped.
    void durdur();

protected:
    void run() override;

private:
    void oku();
    void mesajlariGoster(); // main thread

    QString sunucu_;
    quint16 port_;
    QPointer<QObject> gosterici_;
    QStringList satirlar_;
    std::atomic<bool> durduruldu_{false};
};

// The threads of the logins: a new one per call, when the client's settings name a server.
class MesajAkisi : public QObject {
    Q_OBJECT
public:
    // `ayarDosyasi` gives the path of VELTEntegre.ini at each start.
    MesajAkisi(std::function<QString()> ayarDosyasi, QObject* parent);
    ~MesajAkisi() override;
    static QString sunucuAdresi(const QString& ayarDosyasi); // [MesajSunucusu] Adres, empty: no feed
    tveltdirect_thread* baslat();                             // nullptr without a server
    void hepsiniDurdur();                                     // ends and waits for every thread
    int calisanSayisi() const;

    quint16 port = kMesajSunucusuPortu;
    int satirBekleme = 30000;

private:
    std::function<QString()> ayarDosyasi_;
    QList<QPointer<tveltdirect_thread>> threadler_;
};

} // namespace core
