// The receipts of the cash and POS transactions: the receipt row of the first account field,
// its print on the dot-matrix layout as one raw text job, else on the page layout or the
// built-in one in the preview, and the layout editor on the file that would be used.
#include "finance/cariislemfrm.h"

#include "cariislemfrm_kart.h"
#include "finance/makbuzdizaynfrm.h"
#include "finance/receipt_layout.h"
#include "finance/transaction_codes.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "login_values.h"
#include "metin_yazici_cikisi.h"
#include "tarih_girisi.h"

#include "db/connection.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace finance {
namespace {

const QString kYerlesikMakbuz = QStringLiteral("CARI_MAKBUZ");

QString duzenDosyasi(const char* onEk, const QString& kod)
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("PrintLayout/") + QLatin1String(onEk) + kod + QStringLiteral(".fr3"));
}

QString noktaDosyasi(const QString& kod) { return duzenDosyasi("PRINTLAYOUT_DOT_CHAR_", kod); }
QString sayfaDosyasi(const QString& kod) { return duzenDosyasi("PRINTLAYOUT_CHAR_", kod); }

// The balance as the receipt prints it: grouped with 2 decimals and its side, "0.00" at zero.
QString bakiyeMetni(double b)
{
    if (b > 0)
        return core::FieldBindings::tutarMetni(b) + QStringLiteral(" (Borç)");
    if (b < 0)
        return core::FieldBindings::tutarMetni(-b) + QStringLiteral(" (Alacak)");
    return QStringLiteral("0.00");
}

// The dot-matrix layout when its file exists and is ours; a foreign or broken file is not read
// (one log line names it) and the page layout takes over.
std::optional<MakbuzDuzeni> noktaDuzeni(const QString& dosya)
{
    if (!QFile::exists(dosya))
        return std::nullopt;
    QString neden;
    std::optional<MakbuzDuzeni> d = makbuzDuzeniOku(dosya, &neden);
    if (!d)
        qWarning("VELTEntegre: %s okunmadı (%s), sayfa düzeni basılıyor", qPrintable(dosya), qPrintable(neden));
    return d;
}

// The printer queue the user chooses; false when the choice is cancelled.
bool kuyrukSec(QWidget* sahip, QString& kuyruk)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("yazicisec"), QStringLiteral("Yazıcı Seç"), {}, {}},
                                             &cevap)) {
        if (cevap.useDefault)
            return true;
        kuyruk = cevap.value.toString();
        return cevap.result == QDialog::Accepted;
    }
    if (!ui::canShowWindows())
        return true;
    QPrinter yazici;
    QPrintDialog d(&yazici, sahip);
    if (d.exec() != QDialog::Accepted)
        return false;
    kuyruk = yazici.printerName();
    return true;
}

} // namespace

MakbuzVerisi Tcariislemfrm::makbuzVerisiHazirla(bool noktaVuruslu, QString* hata) const
{
    core::ClientContext* c = core::ClientContext::current();
    const TransactionInput g = girdi();
    const Kart* cari = kartlar_.value(QStringLiteral("c1a2"));
    db::Dataset k;
    QString neden; // the account's address or balance that could not be read
    if (g.cari1 > 0
        && !c->data.FirmaConnection.query(
            QStringLiteral("SELECT CHADRESFATURA AS ADRES,VERGIDAIRESI,VERGINO,ILI,ILCESI FROM chtanim WHERE ID=?"), k,
            {g.cari1}))
        neden = c->data.FirmaConnection.lastError();
    double bakiye = 0;
    if (g.cari1 > 0 && neden.isEmpty()) {
        try {
            bakiye = yuvarla(c->data.tipliBakiyeVer(g.cari1));
        } catch (const core::DbError& e) {
            neden = e.message();
        }
    }
    if (!neden.isEmpty()) {
        if (hata)
            *hata = QStringLiteral("Makbuz yazdırılmadı, cari bilgileri okunamadı:\n") + neden;
        else
            qWarning("VELTEntegre: makbuz için cari bilgileri okunamadı: %s", qPrintable(neden));
    }
    const auto adres = [&k](const char* alan, int en) { return k.isEmpty() ? QString() : k.text(QLatin1String(alan)).left(en); };
    const QString baslik = makbuzBaslikVer(tip_);
    const auto harf = [noktaVuruslu](const QString& t) { return noktaVuruslu ? turkceKarakterDuzelt(t) : t; };
    return {{QStringLiteral("TARIH"), g.tarih},
            {QStringLiteral("CHKOD"), harf(cari && cari->kod ? cari->kod->text().left(100) : QString())},
            {QStringLiteral("CHUNVAN"), harf(cari && cari->isim ? cari->isim->text().left(255) : QString())},
            {QStringLiteral("TUTAR"), g.tutar},
            {QStringLiteral("FIRMAISIM"), harf(c->login().firmaIsim().left(100))},
            {QStringLiteral("ISLEMTIPI"), harf(baslik.left(50))},
            {QStringLiteral("BORCALACAK"), harf(baslik.contains(QStringLiteral("Tahsilat")) ? QStringLiteral("ALACAK")
                                                                                             : QStringLiteral("BORÇ"))},
            {QStringLiteral("EVRAKNO"), g.evrakNo.left(100)},
            {QStringLiteral("ADRES"), adres("ADRES", 255)},
            {QStringLiteral("VERGIDAIRESI"), adres("VERGIDAIRESI", 100)},
            {QStringLiteral("VERGINO"), adres("VERGINO", 100)},
            {QStringLiteral("SONBAKIYE"), bakiyeMetni(bakiye)},
            {QStringLiteral("ILI"), adres("ILI", 100)},
            {QStringLiteral("ILCESI"), adres("ILCESI", 100)}};
}

void Tcariislemfrm::yazdirbutonClick()
{
    if (!makbuzTutariGecerli(d8_))
        return;
    // A receipt whose account fields could not be read would print without the address or with
    // a balance of 0.
    const std::optional<MakbuzDuzeni> nokta = noktaDuzeni(noktaDosyasi(tip_));
    QString okumaHatasi;
    const MakbuzVerisi veri = makbuzVerisiHazirla(nokta.has_value(), &okumaHatasi);
    if (!okumaHatasi.isEmpty()) {
        scm_mesaj_kritikdur(okumaHatasi);
        return;
    }
    if (nokta) {
        QStringList kesilenler;
        const QStringList satirlar = makbuzMetinSatirlari(*nokta, veri, &kesilenler);
        if (!kesilenler.isEmpty()) { // an amount or date cut at its width would print another value
            scm_mesaj_kritikdur(makbuzKesikSayiMesaji(kesilenler.first()));
            return;
        }
        QString kuyruk, hata;
        if (!kuyrukSec(this, kuyruk))
            return;
        if (!core::MetinYaziciCikisi().sayfaGonder(kuyruk, satirlar, std::max(1, int(satirlar.size())), false, &hata))
            scm_mesaj_kritikdur(QStringLiteral("Yazıcıya gönderilemedi: ") + kuyruk + u'\n' + hata);
        return;
    }
    makbuzOnizle(makbuzBaslikVer(tip_), makbuzDuzeniSec(sayfaDosyasi(tip_), kYerlesikMakbuz), veri, this);
}

void Tcariislemfrm::btn_yazdirdizaynClick()
{
    // The layout "Yazdır" prints: our dot-matrix file, else the page file or the built-in one. A
    // dot-matrix file that is not ours is not printed, so it is neither edited nor written over.
    const std::optional<MakbuzDuzeni> nokta = noktaDuzeni(noktaDosyasi(tip_));
    const QString dosya = nokta ? noktaDosyasi(tip_) : sayfaDosyasi(tip_);
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    Tmakbuzdizaynfrm editor(dosya, nokta ? *nokta : makbuzDuzeniSec(dosya, kYerlesikMakbuz),
                            makbuzVerisiHazirla(nokta.has_value()), this);
    editor.exec();
}

} // namespace finance
