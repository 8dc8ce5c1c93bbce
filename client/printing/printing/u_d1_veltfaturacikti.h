// The client's side of the optional invoice-output library: a probe that tells whether the
// library is installed and what it offers, and the print that hands it one document. The
// library is loaded only from the program's own folder, once for the run; every call into it
// is guarded, so an exception inside it is logged and never reaches the client.
#pragma once

#include <QString>

#include <memory>

class QLibrary;
class QWidget;
namespace db { class Connection; }

namespace printing {

class DisFaturaCiktisi {
public:
    static QString dosyaAdi();     // on disk: D1_VELTFaturaCikti.so
    static QString gosterilenAd(); // where shown: D1_VELTFaturaCikti.dll
    // `klasor`: the folder the library is looked for in (the program's folder by default).
    explicit DisFaturaCiktisi(QString klasor = {});
    ~DisFaturaCiktisi();
    DisFaturaCiktisi(const DisFaturaCiktisi&) = delete;
    DisFaturaCiktisi& operator=(const DisFaturaCiktisi&) = delete;

    // Probe results, set anew by every probe.
    bool kutuphaneVar = false;
    bool standartYazdirmaVar = true;
    QString kutuphaneAciklama;

    // The probe: true when the library is loaded and answers both probe exports.
    bool disKutuphaneYokla();
    // Hands document `faturaId` to the library with the application window and the firm
    // connection; true when the three calls were made. Missing exports are told as messages.
    bool disKutuphaneIleYazdir(qint64 faturaId, QWidget* pencere, db::Connection* baglanti);

private:
    QLibrary* kutuphane(); // loaded at the first use; nullptr when it is not there
    QString klasor_;
    std::unique_ptr<QLibrary> kutuphane_;
    bool denendi_ = false;
};

} // namespace printing
