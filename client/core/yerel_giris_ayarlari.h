// The installation's settings of the local login: the maker's login and the password of the
// local user table. Their defaults are built in as salted hashes only, the settings file holds
// hashes too ("SHA256$<salt>$<hex>"), and no password is ever logged.
#pragma once

#include <QString>

namespace core {

class YerelGirisAyarlari {
public:
    // Reads [YerelGiris] of the settings file (empty: VELTEntegre.ini beside the program).
    explicit YerelGirisAyarlari(const QString& ayarDosyasi = {});

    // True for the maker's user name and password.
    bool yapimciGirisiMi(const QString& kullanici, const QString& parola) const;
    // True when `ozet` (the hash a local user table carries) is the installation's table password.
    bool tabloParolasiMi(const QString& ozet) const;

    // A new salted hash of a password, as the settings file and a user table hold it.
    static QString ozetle(const QString& parola);
    static bool ozetUyar(const QString& ozet, const QString& parola);

    QString yapimciKullanici;
    QString yapimciParolaOzeti;
    QString tabloParolaOzeti;
};

} // namespace core
