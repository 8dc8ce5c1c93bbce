// The local login's rules over the local tables of the common data folder (SQLite files of the
// same names): the firm list `firma`, the working years `calismayili`, the users `kullanici`;
// which login a user name and password are, and the firm connection string of a working year.
// No window: Tloginfrm's shown form and the tests call it.
#pragma once

#include "data.h"
#include "yerel_giris_ayarlari.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace core {

class Tloginfrm;

// tcalismayililistesi: one working year of a firm.
struct tcalismayililistesi {
    QString CALISMAYILI;       // the year's caption
    QString CALISMAYOLU;       // its sub-folder of the working data folder
    QStringList CONNSTRING;    // CONNSTRING1..CONNSTRING4
    QString baglantiMetni() const { return CONNSTRING.join(QString()); }
};

// The local parameter table `parametre` of the process's current folder: the desktop picture
// and the folders that replace the program, working and common data folders (empty: kept).
struct YerelParametreler {
    QString FON, KLASOR, DATAKLASOR, ORTAKDATAKLASOR;
    // Reads the first row; true with nothing read when there is no such table in `klasor`,
    // false with the reason when it is there and cannot be read.
    static bool oku(const QString& klasor, YerelParametreler& sonuc, QString* hata);
    // The folders of `login` that the table names.
    void klasorleriUygula(Tloginfrm& login) const;
};

struct YerelFirma {
    QVariant ID;
    QString FIRMAISIM;
};

class YerelGiris {
public:
    enum class Tur {
        Yapimci,   // the maker's login: rights level 5, shown as "VELT Yazılım"
        Yenile,    // the administrator: the firm list is reloaded, nothing logged in
        Kullanici, // a user of the user table
        Gecersiz,  // "Kullanıcı adı ya da şifresi geçersiz"
    };
    struct Sonuc {
        Tur tur = Tur::Gecersiz;
        int yetki = 0;
        QString gorunenAd;
    };

    YerelGiris(const Tloginfrm& login, YerelGirisAyarlari ayarlar);

    // Opens the three tables in the common data folder and reads the firm list; false with
    // the reason when one cannot be opened (or the user table carries no password, or not
    // this installation's).
    bool yukle(QString* hata);

    const QList<YerelFirma>& firmalar() const { return firmalar_; }
    // The working years of the firm at `firma` (FIRMAID = its ID), in CALISMAYILI order.
    QList<tcalismayililistesi> calismaYillari(int firma) const;

    // A password still stored as typed becomes its hash when it matched.
    Sonuc dene(const QString& kullanici, const QString& parola);
    // User name "admin" with the admin row's password.
    bool adminMi(const QString& kullanici, const QString& parola);

    static QString yapimciAdi() { return QStringLiteral("VELT Yazılım"); }

private:
    int kullaniciSatiri(const QString& kullanici) const; // -1 when no row has that USER
    bool parolaUyar(int satir, const QString& parola);
    bool tabloParolasiUyar(QString* hata) const;

    const Tloginfrm& login_;
    YerelGirisAyarlari ayarlar_;
    LocalTable firmatanim_{QStringLiteral("firma")};
    LocalTable calismayili_{QStringLiteral("calismayili")};
    LocalTable kullanici_{QStringLiteral("kullanici")};
    QList<YerelFirma> firmalar_;
};

} // namespace core
