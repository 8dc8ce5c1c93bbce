// The company cheque and note windows: their kinds and captions, the receipt row, its print with
// our own layout file or the built-in one, and the layout editor.
#include "finance/cektanim3frm.h"

#include "finance/makbuzdizaynfrm.h"

#include "client_context.h"
#include "field_binding.h"
#include "login_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace finance {
namespace {

// Sets up the entry windows of company cheques and notes on PaperEntryWindow and gives the cheque
// window its receipt. Printing and the layout editor complete the dates first, then share the file
// path, the built-in layout name and the receipt row, so the editor shows the data that would be
// printed.
const QString kMakbuzAdi = QStringLiteral("CEK_TEDIYE");

} // namespace

// The result of kagitGirisi is dereferenced at once, so K1 must remain a kind it knows.
Tcektanim3frm::Tcektanim3frm(QWidget* parent)
    : PaperEntryWindow(*kagitGirisi(QStringLiteral("K1")), QStringLiteral("Firma Çeki Girişi"),
                       QStringLiteral("Firma Çeki Çıkışı"), parent)
{
}

Tsenettanim3frm::Tsenettanim3frm(QWidget* parent)
    : PaperEntryWindow(*kagitGirisi(QStringLiteral("Q1")), QStringLiteral("Firma Senet Çıkışı"), {}, parent)
{
}

QString Tcektanim3frm::makbuzDosyasi()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("PrintLayout/PRINTLAYOUT_CHAR_K1.fr3"));
}

MakbuzVerisi Tcektanim3frm::makbuzVerisiHazirla() const
{
    // A field that is absent or is not a QLineEdit yields an empty text, so the receipt is still
    // built.
    const auto metin = [this](const char* ad) {
        const auto* e = qobject_cast<QLineEdit*>(alan(QString::fromLatin1(ad)));
        return e ? e->text() : QString();
    };
    const PaperEntryInput g = girdi();
    // Texts are cut to a fixed length: an account name of 300 characters keeps its first 255.
    return {{QStringLiteral("TARIH"), g.tarih},
            {QStringLiteral("CHKOD"), metin("c1").left(100)},
            {QStringLiteral("CHUNVAN"), metin("c2").left(255)},
            {QStringLiteral("TUTAR"), g.tutar},
            {QStringLiteral("FIRMAISIM"), core::ClientContext::current()->login().firmaIsim().left(100)},
            {QStringLiteral("ISLEMTIPI"), QStringLiteral("Çek Tediye Makbuzu")},
            {QStringLiteral("BANKA"), g.bankaIsim.left(100)},
            {QStringLiteral("SUBE"), g.sube.left(100)},
            {QStringLiteral("CEKNO"), g.no.left(100)},
            {QStringLiteral("VADETARIH"), g.vadeTarih}};
}

void Tcektanim3frm::yazdirbutonClick()
{
    if (!tarihleriTamamla()) // a date typed in part prints completed, not empty
        return;
    // The amount is checked only if d8 exists as a QLineEdit; a refused amount stops before the
    // preview.
    if (auto* tutar = qobject_cast<QLineEdit*>(alan(QStringLiteral("d8"))); tutar && !makbuzTutariGecerli(tutar))
        return;
    makbuzOnizle(QStringLiteral("Çek Tediye Makbuzu"), makbuzDuzeniSec(makbuzDosyasi(), kMakbuzAdi), makbuzVerisiHazirla(),
                 this);
}

void Tcektanim3frm::btn_yazdirdizaynClick()
{
    if (!tarihleriTamamla())
        return;
    const QString dosya = makbuzDosyasi();
    // Creates the layout folder if needed, so that the editor has a place for its file; an
    // existing folder is left as it is.
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    Tmakbuzdizaynfrm editor(dosya, makbuzDuzeniSec(dosya, kMakbuzAdi), makbuzVerisiHazirla(), this);
    editor.exec();
}

} // namespace finance
