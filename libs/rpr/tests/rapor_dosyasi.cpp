// Writing and opening the tests' definition files.
#include "rapor_dosyasi.h"

#include "rpr/velt_rpr.h"
#include "sqlraporfrm.h"

#include "text/cp1254.h"

#include <QFile>
#include <QtTest>

namespace rapor_dosyasi {

bool yaz(const QString& yol, const QStringList& satirlar)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(text::toCp1254(satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) > 0;
}

rpr::Tsqlraporfrm* ac(const QString& yol, const QStringList& satirlar)
{
    if (!yaz(yol, satirlar))
        return nullptr;
    auto* r = qobject_cast<rpr::Tsqlraporfrm*>(VELT_RPR_raporac_dosyadan(yol.toUtf8().constData()));
    if (r && !QTest::qWaitForWindowExposed(r))
        return nullptr;
    return r;
}

} // namespace rapor_dosyasi
