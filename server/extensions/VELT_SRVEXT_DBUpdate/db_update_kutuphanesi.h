// The schema-update library VELT_DB_Update as this extension loads it for one run: the four
// exports it cannot work without, and the error reports when the library has them.
#pragma once

#include "dbupdate/velt_db_update.h"

#include <QLibrary>
#include <QString>

namespace dbupdateext {

class DbUpdateKutuphanesi {
public:
    // PLG/VELT_SRVEXT_DBUpdate/VELT_DB_Update.so beside the program unless a path was set.
    static QString yol();
    static void setYol(const QString& path); // empty: back to the default

    // Loads the library and binds its exports; false, and nothing kept, when it cannot be loaded
    // or lacks one of the four.
    bool yukle();
    // Unloads it (errors ignored); the bound exports are forgotten.
    void bosalt();
    bool yuklu() const { return updatedatabase_ != nullptr; }

    int updatedatabase(db::Connection* connection) const { return updatedatabase_(connection); }
    int kontroledilen() const { return kontroledilen_(); }
    int degistirilen() const { return degistirilen_(); }
    QString dbsurum() const { return metin(dbsurum_); }
    // Empty or 0 when the library does not report them.
    QString hata() const { return metin(hata_); }
    int hatalisayisi() const { return hatalisayisi_ ? hatalisayisi_() : 0; }
    QString hatalar() const { return metin(hatalar_); }
    bool erisimkapatildi() const { return erisimkapatildi_ && erisimkapatildi_() == 1; }
    int silinen() const { return silinen_ ? silinen_() : 0; }

private:
    static QString metin(VELTDBUpdate_ver_metin_t get) { return get ? QString::fromUtf8(get()) : QString(); }

    QLibrary library_;
    bool yuklendi_ = false;
    VELTDBUpdate_updatedatabase_t updatedatabase_ = nullptr;
    VELTDBUpdate_ver_sayi_t kontroledilen_ = nullptr;
    VELTDBUpdate_ver_sayi_t degistirilen_ = nullptr;
    VELTDBUpdate_ver_metin_t dbsurum_ = nullptr;
    VELTDBUpdate_ver_metin_t hata_ = nullptr;
    VELTDBUpdate_ver_sayi_t hatalisayisi_ = nullptr;
    VELTDBUpdate_ver_metin_t hatalar_ = nullptr;
    VELTDBUpdate_ver_sayi_t erisimkapatildi_ = nullptr;
    VELTDBUpdate_ver_sayi_t silinen_ = nullptr;
};

} // namespace dbupdateext
