// The barcode commands: the prefix table, the account and warehouse lookups through the record
// writer with the scanned values bound, and the document openers of the core.
#include "stock/barkodkomutfrm.h"

#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formlar.h"
#include "mdiform.h"
#include "mesaj2frm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace stock {

namespace {

// The literals hold Turkish letters as UTF-8 bytes, so they are decoded as such; read as Latin-1
// they would come out garbled.
QString s(const char* t) { return QString::fromUtf8(t); }

// The pointer turns null by itself once the dialog is deleted, so the functions below can test it
// and never reach a dead window.
QPointer<Tbarkodkomutfrm>& tekil()
{
    static QPointer<Tbarkodkomutfrm> p;
    return p;
}

// Looked up afresh on each call, and null when no main window exists; the message is then shown
// without a parent.
QWidget* anaPencere()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<core::Tmdiform*>(w))
            return w;
    return nullptr;
}

void basarisiz(const QString& metin, int saniye) { core::mesaj2frm().basarisizGosterBekle(metin, saniye, anaPencere()); }

void taninmiyor() { basarisiz(s("Barkod komudu tanınmıyor!"), 2); }

// The match is exact and case-sensitive: "AI" is an account command, "ai" is not.
bool cariKomutu(const QString& onek)
{
    for (const char* k : {"AI", "SF", "AF", "SI", "IS", "IA"})
        if (onek == QLatin1String(k))
            return true;
    return false;
}

} // namespace

// Calling this again while the dialog lives does nothing. The dialog has no parent to delete it,
// so the application's quit signal does.
void barkodkomutfrmOlustur()
{
    if (tekil())
        return;
    tekil() = new Tbarkodkomutfrm;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, tekil(), &QObject::deleteLater);
}

// Creates the dialog on first use, and again if the earlier one has been deleted.
Tbarkodkomutfrm& barkodkomutfrm()
{
    if (!tekil())
        barkodkomutfrmOlustur();
    return *tekil();
}

Tbarkodkomutfrm::Tbarkodkomutfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("barkodkomutfrm"));
    setWindowTitle(s("Barkod Komut Girişi"));
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(new QLabel(QStringLiteral("Barkod Komutu"), this));
    komutEdit = new QLineEdit(this);
    komutEdit->setObjectName(QStringLiteral("Edit1"));
    QFont f = komutEdit->font();
    f.setPointSize(14);
    f.setBold(true);
    komutEdit->setFont(f);
    komutEdit->setMinimumWidth(280);
    dikey->addWidget(komutEdit);
    setFocusProxy(komutEdit);
}

// Drops the two-character prefix: "AI1234" gives "1234", a bare "AI" gives an empty text.
QString Tbarkodkomutfrm::komutDegeri(const QString& komut) { return komut.mid(2); }

// The same dialog serves every scan, so the last command is cleared first. exec() blocks here
// until keyPressEvent calls done().
void Tbarkodkomutfrm::komutGirisiAc()
{
    komutEdit->clear();
    komutEdit->setFocus();
    exec();
}

// The sound needs a client context, the message does not.
void Tbarkodkomutfrm::hata()
{
    if (core::ClientContext* c = core::ClientContext::current())
        c->hataSesiCal();
    basarisiz(s("Barkod komudu hatalı!"), 2);
}

bool Tbarkodkomutfrm::cariVar(const QString& barkod)
{
    try {
        return core::ClientContext::current()->data2.chtanimKosulAc(QStringLiteral("OZELKOD5=?"), {barkod}) > 0;
    } catch (const core::DbError&) {
        return false; // a failed lookup finds no account: the command is refused
    }
}

bool Tbarkodkomutfrm::depoVar(const QString& barkod)
{
    try {
        return core::ClientContext::current()->data2.depotanimKosulAc(QStringLiteral("BARKOD=?"), {barkod}) > 0;
    } catch (const core::DbError&) {
        return false;
    }
}

// The first two characters choose the command and the rest is its value; a text shorter than two
// characters has no prefix to read.
void Tbarkodkomutfrm::komutCalistir(const QString& komut)
{
    const int n = int(komut.size());
    if (n < 2) {
        basarisiz(s("Barkod geçersiz!"), 1);
        return;
    }
    const QString onek = komut.left(2);
    const QDate bugun = QDate::currentDate();
    if (onek == QLatin1String("DC") || onek == QLatin1String("DG")) {
        if (n > 2)
            taninmiyor();
        else
            core::depoarasihareket_yeniac(onek == QLatin1String("DC") ? 2 : 1, bugun);
        return;
    }
    if (cariKomutu(onek)) {
        if (n > 2 && !cariVar(komutDegeri(komut))) {
            hata();
            return;
        }
        // Only "AI" opens a document; it is not handed the account found.
        if (onek == QLatin1String("AI"))
            core::fatura_yeniac(QStringLiteral("F3"), false, 0, {}, bugun);
        return;
    }
    if (onek == QLatin1String("DH") && n > 2) {
        if (n != 8) {
            taninmiyor();
            return;
        }
        // The value is two warehouse barcodes of three characters each: "DH001002" is split into
        // "001" and "002".
        const QString ilk = komut.mid(2, 3), ikinci = komut.mid(5, 3);
        if (ilk == ikinci || !depoVar(ilk) || !depoVar(ikinci))
            hata();
    }
    // Any other prefix is ignored.
}

void Tbarkodkomutfrm::keyPressEvent(QKeyEvent* olay)
{
    switch (olay->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The text is read and the dialog closed before the command runs, so its messages and
        // windows do not come up behind a modal dialog.
        const QString metin = komutEdit->text();
        done(1);
        komutCalistir(metin);
        return;
    }
    case Qt::Key_Escape:
        done(1);
        return;
    default:
        QDialog::keyPressEvent(olay);
    }
}

} // namespace stock
