// The firm logo file of the common data folder.
#include "firma_logosu.h"

#include "loginfrm.h"

#include <QDir>

namespace core {

QImage firmaLogosu(const Tloginfrm& login)
{
    QImage logo;
    logo.load(QDir(login.ortakVeriKlasoru).filePath(QStringLiteral("firmalogo.jpg")));
    return logo;
}

} // namespace core
