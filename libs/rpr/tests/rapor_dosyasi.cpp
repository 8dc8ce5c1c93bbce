// Writing and opening the tests' definition files.
#include "rapor_dosyasi.h"

#include "rpr/velt_rpr.h"
#include "sqlraporfrm.h"

#include "testsupport/screenshot_dir.h"
#include "text/cp1254.h"

#include <QFile>
#include <QtTest>

namespace rapor_dosyasi {

bool yaz(const QString& yol, const QStringList& satirlar)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The CR LF after the join ends the last line too, which oku() checks for. write() gives -1 on
    // failure, so the comparison turns that into false.
    return f.write(text::toCp1254(satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) > 0;
}

QStringList oku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    if (!b.endsWith("\r\n"))
        return {QStringLiteral("<CR LF ile bitmiyor>")};
    QStringList satirlar = text::fromCp1254(b).split(QStringLiteral("\r\n"));
    // The closing CR LF leaves an empty piece at the end of the split.
    satirlar.removeLast();
    return satirlar;
}

QString resimKlasoru()
{
    return testsupport::screenshotDir(QStringLiteral("rpr_ekran_goruntuleri"));
}

rpr::Tsqlraporfrm* ac(const QString& yol, const QStringList& satirlar)
{
    if (!yaz(yol, satirlar))
        return nullptr;
    // The cast gives null for an opened window of another class, so a caller sees that like a
    // failed opening.
    auto* r = qobject_cast<rpr::Tsqlraporfrm*>(VELT_RPR_raporac_dosyadan(yol.toUtf8().constData()));
    if (r && !QTest::qWaitForWindowExposed(r))
        return nullptr;
    return r;
}

} // namespace rapor_dosyasi
