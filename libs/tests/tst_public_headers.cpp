// The libraries' public headers together in one program, as the client includes them: none of
// their private headers is reachable, and one call into each library runs.
#include "dbu/sheet_blocks.h"
#include "dbu/velt_dbu.h"
#include "dbupdate/velt_db_update.h"
#include "lgn/velt_lgn.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "scm/dialog_sonuclari.h"
#include "scm/velt_scm.h"
#include "scm/velt_scm_secim.h"

#include "ui/dialog_seam.h"

#include <QApplication>
#include <QTest>

// Names that more than one library or the server holds privately, and a few private headers of
// each: with one include folder per library on the path, none of them resolves.
#if __has_include("beklemefrm.h")
#error "a private header is on the include path: beklemefrm.h"
#endif
#if __has_include("sqlhatafrm.h")
#error "a private header is on the include path: sqlhatafrm.h"
#endif
#if __has_include("login_protocol.h")
#error "a private header is on the include path: login_protocol.h"
#endif
#if __has_include("row_writer.h")
#error "a private header is on the include path: row_writer.h"
#endif
#if __has_include("secfrm.h")
#error "a private header is on the include path: secfrm.h"
#endif
#if __has_include("library.h")
#error "a private header is on the include path: library.h"
#endif
#if __has_include("schema_update.h")
#error "a private header is on the include path: schema_update.h"
#endif
#if __has_include("sqlraporfrm.h")
#error "a private header is on the include path: sqlraporfrm.h"
#endif
#if __has_include("velt_dbu.h")
#error "a private header is on the include path: velt_dbu.h"
#endif

class TestPublicHeaders : public QObject {
    Q_OBJECT
private slots:
    void oneCallIntoEachLibrary();
};

void TestPublicHeaders::oneCallIntoEachLibrary()
{
    QVERIFY(QByteArray(VELT_DBU_ver_surum()).size() > 0);
    QVERIFY(QByteArray(VELT_LGN_ver_surum()).size() > 0);
    QVERIFY(QByteArray(VELT_SCM_ver_surum()).size() > 0);
    QCOMPARE(QByteArray(VELT_RPR_ver_surum()), QByteArray("5.21"));
    QCOMPARE(QByteArray(rpr::tur::sqlhata), QByteArray("rapor_sqlhata"));
    QCOMPARE(QByteArray(VELTDBUpdate_ver_dbsurum()), QByteArray("171231"));

    auto& seam = ui::DialogSeam::instance();
    seam.clear();
    seam.setScripted(true);
    seam.queueResult(scm::kOnayEvet);
    QCOMPARE(VELT_SCM_onay("Devam edilsin mi?"), 1);
    QCOMPARE(seam.last().kind, QString::fromLatin1(scm::tur::onay));
    seam.setScripted(false);
}

QTEST_MAIN(TestPublicHeaders)
#include "tst_public_headers.moc"
