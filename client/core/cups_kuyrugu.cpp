// libcups' answer to a job: the job number (0 when the queue or the server refused it at once)
// and, for a number, the job's state as the queue reports it right after.
#include "cups_kuyrugu.h"

#include <QFile>

#include <cups/cups.h>

namespace core {
namespace {

// The state of job `no` on `kuyruk`, IPP_JSTATE_PENDING when the queue no longer lists it.
ipp_jstate_t isDurumu(const QByteArray& kuyruk, int no)
{
    cups_job_t* isler = nullptr;
    const int adet = cupsGetJobs(&isler, kuyruk.constData(), 0, CUPS_WHICHJOBS_ALL);
    ipp_jstate_t durum = IPP_JSTATE_PENDING;
    for (int i = 0; i < adet; ++i)
        if (isler[i].id == no)
            durum = isler[i].state;
    cupsFreeJobs(adet, isler);
    return durum;
}

// The queue's or server's answer to the last request: what it means in Turkish first, then
// libcups' own words.
QString sonHata()
{
    const QString metin = QString::fromUtf8(cupsLastErrorString());
    const char* neden = nullptr;
    switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_FOUND: neden = "Böyle bir yazıcı kuyruğu yok"; break;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: neden = "Yazıcı kuyruğu iş kabul etmiyor"; break;
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL: // libcups' own failure to reach a server (its text is the system error)
        neden = "Yazdırma servisine (CUPS) ulaşılamıyor";
        break;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED: neden = "Bu kullanıcı bu yazıcıya yazdıramıyor"; break;
    default: break;
    }
    return neden ? QString::fromUtf8(neden) + QStringLiteral(": ") + metin : metin;
}

} // namespace

bool cupsKuyrugunaGonder(const QString& kuyruk, const QString& dosya, const QString& baslik, QString* hata, int kopya)
{
    const auto reddet = [hata](const QString& neden) {
        if (hata)
            *hata = neden;
        return false;
    };
    cupsSetServer(nullptr); // the print server of the setting now, as lp reads it on each job
    const QByteArray ad = kuyruk.toUtf8();
    cups_option_t* secenekler = nullptr;
    int secenekSayisi = 0;
    if (kopya > 1) // one copy is the queue's own default
        secenekSayisi = cupsAddOption("copies", QByteArray::number(kopya).constData(), secenekSayisi, &secenekler);
    const int no = cupsPrintFile(ad.constData(), QFile::encodeName(dosya).constData(), baslik.toUtf8().constData(),
                                 secenekSayisi, secenekler);
    cupsFreeOptions(secenekSayisi, secenekler);
    if (no <= 0)
        return reddet(QStringLiteral("Yazıcı kuyruğu işi almadı: %1 (%2)").arg(QString::fromUtf8(ad), sonHata()));
    if (cupsIsiReddedildi(kuyruk, no))
        return reddet(QStringLiteral("Yazıcı kuyruğu işi reddetti: %1 (iş %2)").arg(QString::fromUtf8(ad)).arg(no));
    return true;
}

bool cupsSunucusunaUlasilir(QString* sunucu)
{
    cupsSetServer(nullptr); // read the setting afresh, as lp does on each run
    const char* ad = cupsServer();
    if (sunucu) // a local socket has no port
        *sunucu = ad[0] == '/' ? QString::fromUtf8(ad) : QStringLiteral("%1:%2").arg(QString::fromUtf8(ad)).arg(ippPort());
    http_t* baglanti = httpConnect2(ad, ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
    if (!baglanti)
        return false;
    httpClose(baglanti);
    return true;
}

bool cupsIsiReddedildi(const QString& kuyruk, int no)
{
    const ipp_jstate_t durum = isDurumu(kuyruk.toUtf8(), no);
    return durum == IPP_JSTATE_CANCELED || durum == IPP_JSTATE_ABORTED;
}

} // namespace core
