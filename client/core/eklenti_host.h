// The application-extension host of the client: the VELT_APPEXT_*.so libraries of Eklentiler/,
// loaded and bound at every start-up with the current login's values and the main window's
// callbacks, run when picked and told to close their windows when the client closes.
// Libraries stay loaded until the program ends; a failure inside a plug-in that C++ can catch
// is logged and ignored.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLibrary;
class QWidget;

namespace db {
class Connection;
}

namespace core {

// What a binding hands every plug-in: the login's values and the host callbacks.
struct EklentiDegerleri {
    QWidget* pencere = nullptr;
    db::Connection* baglanti = nullptr;
    QString firmaIsim, kullanici, parola;
    std::function<void(QWidget*)> formEkle, formKaldir;
    std::function<void()> formGetir;
    std::function<QString(const QString& modul, const QString& anahtar)> modulYetki;
    std::function<void(int tur, const QString& anahtar, const std::function<void()>& yenile)> islemAc;
};

struct Eklenti {
    QLibrary* modul = nullptr;
    QString dosyaAdi; // without folder, the logical name ("VELT_APPEXT_X.dll")
    QString isim, bilgi, hazirlayan, surum;
    int (*calistir)(int) = nullptr;
    void (*kapat)() = nullptr;
};

// The files of `klasor` matching `maske`, folders excluded, full paths in the file system's order.
QStringList eklenti_dosyalistesi(const QString& klasor, const QString& maske);

// The password every plug-in gets: the setting [Eklentiler] Parola of `iniDosyasi`, "JXQ" when unset.
QString eklenti_parolasi(const QString& iniDosyasi);

class EklentiHost {
public:
    EklentiHost();
    ~EklentiHost();
    EklentiHost(const EklentiHost&) = delete;
    EklentiHost& operator=(const EklentiHost&) = delete;

    QString klasor;                           // the plug-ins' folder
    std::function<EklentiDegerleri()> degerler; // asked at every load

    int eklenti_yukle();                      // the number loaded
    bool eklenti_bagla(int indeks, QLibrary* modul); // false only without a module
    int eklenti_calistir(int indeks, int deger);     // 0 without a run entry
    void eklenti_tumunukapat();               // once per program run

    const QList<Eklenti>& eklentiler() const { return eklentiler_; }
    int sayi() const { return int(eklentiler_.size()); }

    // The callbacks' work, reached by the plug-ins through the method records.
    const EklentiDegerleri& gecerliDegerler() const { return degerler_; }

private:
    QList<Eklenti> eklentiler_;
    std::vector<std::unique_ptr<QLibrary>> moduller_; // every library ever loaded, never unloaded
    EklentiDegerleri degerler_;
    bool kapatildi_ = false;
};

} // namespace core
