// The library is bound by export name only; a library lacking one of the four is not kept.
#include "db_update_kutuphanesi.h"

#include <QCoreApplication>
#include <QDir>

namespace dbupdateext {
namespace {

// One string for the whole process: setYol writes through this reference what yol reads, whichever
// object loads.
QString& yolAyari()
{
    static QString path;
    return path;
}

template <typename F>
F bagla(QLibrary& library, const char* name)
{
    // A missing export resolves to null, which yukle tests; the cast checks no signature, so F
    // must match the export's real type.
    return reinterpret_cast<F>(library.resolve(name));
}

} // namespace

QString DbUpdateKutuphanesi::yol()
{
    return yolAyari().isEmpty() ? QDir(QCoreApplication::applicationDirPath())
                                      .filePath(QStringLiteral("PLG/VELT_SRVEXT_DBUpdate/VELT_DB_Update.so"))
                                : yolAyari();
}

// Takes effect at the next yukle; a library already loaded stays bound.
void DbUpdateKutuphanesi::setYol(const QString& path) { yolAyari() = path; }

bool DbUpdateKutuphanesi::yukle()
{
    // Must precede setFileName, so that the unload still applies to the earlier file and a failed
    // reload leaves yuklu() false.
    bosalt();
    library_.setFileName(yol());
    if (!library_.load())
        return false;
    // Set before the exports are checked, because bosalt unloads only when this is true.
    yuklendi_ = true;
    updatedatabase_ = bagla<VELTDBUpdate_updatedatabase_t>(library_, "VELTDBUpdate_updatedatabase");
    kontroledilen_ = bagla<VELTDBUpdate_ver_sayi_t>(library_, "VELTDBUpdate_ver_kontroledilen");
    degistirilen_ = bagla<VELTDBUpdate_ver_sayi_t>(library_, "VELTDBUpdate_ver_degistirilen");
    dbsurum_ = bagla<VELTDBUpdate_ver_metin_t>(library_, "VELTDBUpdate_ver_dbsurum");
    if (!updatedatabase_ || !kontroledilen_ || !degistirilen_ || !dbsurum_) {
        bosalt();
        return false;
    }
    // These may stay null: the getters then give an empty text, 0 or false.
    hata_ = bagla<VELTDBUpdate_ver_metin_t>(library_, "VELTDBUpdate_ver_hata");
    hatalisayisi_ = bagla<VELTDBUpdate_ver_sayi_t>(library_, "VELTDBUpdate_ver_hatalisayisi");
    hatalar_ = bagla<VELTDBUpdate_ver_metin_t>(library_, "VELTDBUpdate_ver_hatalar");
    erisimkapatildi_ = bagla<VELTDBUpdate_ver_sayi_t>(library_, "VELTDBUpdate_ver_erisimkapatildi");
    silinen_ = bagla<VELTDBUpdate_ver_sayi_t>(library_, "VELTDBUpdate_ver_silinen");
    return true;
}

// Can be called repeatedly: the second call finds yuklendi_ false and unloads nothing. The
// pointers lead into the library's code, so none may outlive the unload.
void DbUpdateKutuphanesi::bosalt()
{
    updatedatabase_ = nullptr;
    kontroledilen_ = degistirilen_ = hatalisayisi_ = erisimkapatildi_ = silinen_ = nullptr;
    dbsurum_ = hata_ = hatalar_ = nullptr;
    // Only this object's own load: QLibrary shares the handle of one file between objects.
    if (yuklendi_)
        library_.unload();
    yuklendi_ = false;
}

} // namespace dbupdateext
