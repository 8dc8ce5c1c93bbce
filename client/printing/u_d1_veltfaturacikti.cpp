// Loading by absolute path keeps a library of the same name in the current folder or on the
// library path from being run in the client; the handle is kept, so the library's own state
// lives for the run.
#include "printing/u_d1_veltfaturacikti.h"

#include "printing/dis_fatura_ciktisi.h"

#include "duz_mesaj.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <exception>

namespace printing {
namespace {

template <typename F>
F bul(QLibrary& kutuphane, const char* ad)
{
    return reinterpret_cast<F>(kutuphane.resolve(ad));
}

// Runs one call into the library; an exception it raises is logged and answered false.
template <typename Cagri>
bool korumali(const char* ad, Cagri&& cagri)
{
    try {
        cagri();
        return true;
    } catch (const std::exception& e) {
        qWarning("VELTEntegre: %s içinde hata: %s", ad, e.what());
    } catch (...) {
        qWarning("VELTEntegre: %s içinde hata", ad);
    }
    return false;
}

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

QString DisFaturaCiktisi::dosyaAdi() { return QStringLiteral("D1_VELTFaturaCikti.so"); }

QString DisFaturaCiktisi::gosterilenAd() { return QStringLiteral("D1_VELTFaturaCikti.dll"); }

DisFaturaCiktisi::DisFaturaCiktisi(QString klasor)
    : klasor_(klasor.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(klasor))
{
}

// The library stays loaded to the end of the process: it may hold what it was handed.
DisFaturaCiktisi::~DisFaturaCiktisi() = default;

QLibrary* DisFaturaCiktisi::kutuphane()
{
    if (!denendi_) {
        denendi_ = true;
        const QString yol = QDir(QFileInfo(klasor_).absoluteFilePath()).filePath(dosyaAdi());
        if (QFileInfo(yol).isFile()) {
            auto k = std::make_unique<QLibrary>(yol);
            if (k->load())
                kutuphane_ = std::move(k);
            else
                qWarning("VELTEntegre: %s yüklenemedi: %s", qPrintable(gosterilenAd()), qPrintable(k->errorString()));
        }
    }
    return kutuphane_.get();
}

bool DisFaturaCiktisi::disKutuphaneYokla()
{
    kutuphaneVar = false;
    standartYazdirmaVar = true;
    kutuphaneAciklama.clear();
    QLibrary* k = kutuphane();
    if (!k)
        return false;
    const auto standart = bul<D1_Ver_Standart_Yazdirma_Varmi_t>(*k, "D1_Ver_Standart_Yazdirma_Varmi");
    const auto aciklama = bul<D1_ver_Aciklama_t>(*k, "D1_ver_Aciklama");
    if (!standart || !aciklama)
        return false;
    bool standartVar = true;
    QString metin;
    const bool tamam = korumali("D1_Ver_Standart_Yazdirma_Varmi", [&] { standartVar = standart() != 0; })
                       && korumali("D1_ver_Aciklama", [&] {
                              const char* t = aciklama();
                              metin = t ? QString::fromUtf8(t) : QString();
                          });
    if (!tamam)
        return false; // a probe that fails counts as no library
    kutuphaneVar = true;
    standartYazdirmaVar = standartVar;
    kutuphaneAciklama = metin;
    return true;
}

bool DisFaturaCiktisi::disKutuphaneIleYazdir(qint64 faturaId, QWidget* pencere, db::Connection* baglanti)
{
    QLibrary* k = kutuphane();
    if (!k)
        return false;
    const auto conn = bul<D1_Ayar_Conn_t>(*k, "D1_Ayar_Conn");
    if (!conn) {
        duz_mesaj(s("HATA:DB Bağlantısı Gönderilemedi"));
        return false;
    }
    const auto handle = bul<D1_Ayar_Handle_t>(*k, "D1_Ayar_Handle");
    if (!handle) {
        duz_mesaj(s("HATA:FormHandle Bağlanamadı"));
        return false;
    }
    const auto yazdir = bul<D1_Ac_Yazdirma_t>(*k, "D1_Ac_Yazdirma");
    if (!yazdir) { // the clerk chose the library's print: nothing printing must not pass in silence
        duz_mesaj(s("HATA:Yazdırma Başlatılamadı (kütüphanede D1_Ac_Yazdirma yok), evrak yazdırılmadı"));
        return false;
    }
    if (!korumali("D1_Ayar_Handle", [&] { handle(pencere); }))
        duz_mesaj(s("Handle Bağlama Hatası"));
    if (!korumali("D1_Ayar_Conn", [&] { conn(baglanti); }))
        duz_mesaj(s("Conn Bağlama Hatası"));
    if (!korumali("D1_Ac_Yazdirma", [&] { yazdir(int(faturaId)); }))
        duz_mesaj(s("Başlatma Hatası"));
    return true;
}

} // namespace printing
