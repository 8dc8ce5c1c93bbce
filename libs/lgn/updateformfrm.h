// Tupdateformfrm: the hidden object behind the mail-settings update methods handed to callers;
// created on first use and kept for the life of the library.
#pragma once

#include <QObject>

namespace lgn {

class Tupdateformfrm : public QObject { // never shown: a plain object serves
    Q_OBJECT
public:
    static Tupdateformfrm& instance();

    bool smtpGuncelle(const QString& settings);
    bool popGuncelle(const QString& settings);

private:
    Tupdateformfrm() = default;
};

// Sends "KullaniciSmtpYaz$" or "KullaniciPopYaz$" with the user id and the settings text.
bool storeUserMailSettings(const QString& request, const QString& settings);

} // namespace lgn
