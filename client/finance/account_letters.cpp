// The reconciliation and dunning letters: fixed texts as they are sent, the balance sentence
// with the amount in words.
#include "finance/account_letters.h"

#include "client_context.h"
#include "data.h"
#include "db_error.h"
#include "field_binding.h"
#include "firma_logosu.h"
#include "formlar.h"
#include "login_values.h"
#include "mesajfrm.h"
#include "sayfa_baskisi.h"

#include "db/connection.h"

#include <QApplication>

#include <cmath>

namespace finance {

namespace {

// The narrow literals hold Turkish letters as UTF-8, and this conversion keeps them whole.
QString s(const char* t) { return QString::fromUtf8(t); }

// Gives the figures, " TL" and the words in brackets; tutarYaziyla() returns the words through its
// second argument. Callers pass no negative amount: one takes the absolute value, the other has
// already turned away balances of zero or less.
QString tutarVeYazi(double tutar)
{
    QString yazi;
    core::Tdata::tutarYaziyla(0, yazi, tutar);
    return core::FieldBindings::tutarMetni(tutar) + QStringLiteral(" TL (") + yazi + u')';
}

QStringList mutabakat(Mektup tur, const MektupVerisi& v, const QString& gun)
{
    // The sheet has two parts: the firm's statement above the dashed line and, below it, the reply
    // the account holder fills in and signs. The sign of the balance moves from the figure to the
    // wording: -250 is written as 250 with ALACAK, while 250 and also 0 are written with BORÇ.
    QStringList r{s("MUTABAKAT MEKTUBU"), s("Tarih : ") + gun, s("Sayın"), v.unvan, v.adres,
                  s("Cari Hesap Kodu : ") + v.kod, s("Vergi Dairesi : ") + v.vergiDairesi, s("Vergi No : ") + v.vergiNo,
                  s("Şirketimizdeki Cari Hesabınız ") + gun + s(" tarihi itibarı ile"),
                  tutarVeYazi(std::fabs(v.bakiye)) + (v.bakiye < 0 ? s(" ALACAK bakiyesi vermektedir.")
                                                                   : s(" BORÇ bakiyesi vermektedir.")),
                  s("Mutabık olup olmadığınızı bildirmenizi rica ederiz."), s("Saygılarımızla"), v.firma, s("Notlar"),
                  s("1) Hata ve unutma müstesnadır."),
                  s("2) Mutabakat veya itirazınızı bir ay içinde bildirmediğiniz taktirde T.T.K 92. Maddesi gereğince "
                    "bakiyede mutabık sayılacığımızı hatırlatırız."),
                  s("3) Bakiyede mutabık olmadığınız taktirde bir hesap ekstrenizin gönderilmesini rica ederiz."),
                  QString(90, u'-'), v.firma};
    // Both branches add five lines, the second one filling up with two empty ones, so the
    // signature block falls on the same place in the list for either letter. Every kind other than
    // Mutabakat that gets here takes the second branch.
    if (tur == Mektup::Mutabakat)
        r << s("Kayıtlarımızda ") + gun + s(" tarihi itibariyle .................................................. TL")
          << s("BORCUMUZ / ALACAĞIMIZ bulunmaktadır.") << s("MUTABIK Olduğumuzu / Olmadığımızı bildiririz.")
          << s("....../....../20.......") << s("MUTABAKATSIZLIK NEDENLERİ  :");
    else
        r << s("Ticari defter, belge ve kayıtlarımızda ") + gun + s(" tarihi itibariyle şirketinize ....................... TL")
          << s("(..................................................................................) cari hesap borcumuz "
               "bulunmaktadır.")
          << s("Cari hesap borcumuzda mütabık olduğumuzu belirtir, ...../...../20..... tarihinde ödemeyi kabul ve "
               "taahhüt ederiz.")
          << QString() << QString();
    r << s("Saygılarımızla") << v.unvan << s("İmza / Kaşe");
    return r;
}

} // namespace

// Collects the account card, the firm name, the date and the balance for one letter. Use v only
// after true: if the balance fails, the card's fields are already filled in but v.bakiye has not
// been set by this call. hata may be null, in which case the reason is dropped.
bool mektupVerisiOku(core::Tdata& data, qint64 chId, bool birlestir, const QDate& tarih, const QString& firma,
                     MektupVerisi& v, QString* hata)
{
    db::Dataset k;
    if (!data.FirmaConnection.query(
            QStringLiteral("SELECT CHKOD,CHUNVAN,CHADRESFATURA,VERGIDAIRESI,VERGINO FROM chtanim WHERE ID=?"), k, {chId})
        || k.isEmpty()) {
        if (hata)
            *hata = k.isEmpty() ? s("Cari kart bulunamadı") : data.FirmaConnection.lastError();
        return false;
    }
    v.kod = k.text(QStringLiteral("CHKOD"));
    v.unvan = k.text(QStringLiteral("CHUNVAN"));
    v.adres = k.text(QStringLiteral("CHADRESFATURA"));
    v.vergiDairesi = k.text(QStringLiteral("VERGIDAIRESI"));
    v.vergiNo = k.text(QStringLiteral("VERGINO"));
    v.firma = firma;
    v.tarih = tarih;
    try {
        // The balance comes last, once the card is known to exist. It reports failure by an
        // exception, which is turned here into the same false and message as the card's query.
        v.bakiye = data.bakiyeVer(chId, tarih, birlestir);
    } catch (const core::DbError& e) { // the balance's query failed: no letter, the reason told
        if (hata)
            *hata = e.message();
        return false;
    }
    return true;
}

QStringList mektupSatirlari(Mektup tur, const MektupVerisi& v)
{
    // One date text for the whole letter, with leading zeros: 5 March 2024 becomes "05.03.2024".
    const QString gun = v.tarih.toString(QStringLiteral("dd.MM.yyyy"));
    if (tur != Mektup::Ihtarname)
        return mutabakat(tur, v, gun);
    // A dunning letter needs a debt. For 0 or a credit such as -10 the list comes back empty, and
    // mektupYazdir() takes that as its sign to refuse.
    if (v.bakiye <= 0)
        return {};
    return {s("İHTARNAME"), s("Tarih : ") + gun, s("Karşı Taraf"), v.unvan, v.adres, s("İhtar Eden"), v.firma,
            s("Konu : Cari hesap borcunun ödenmesi hakkında"), s("Olaylar"),
            s("    Şirketimizden satın aldığınız ürünler için düzenlenen muhtelif faturalardan dolayı;"),
            gun + s(" tarihi itibariyle ") + tutarVeYazi(v.bakiye) + s(" cari hesap borcunuz bulunmaktadır."),
            s("    Faturalar ve konu ürünler tarafınıza teslim edilmiş ve ödeme tarihi geçmiş olmasına rağmen, borcunuzu "
              "bugüne kadar ödememiş bulunmaktasınız."),
            s("    İşbu ihtarnamenin tarafınıza tebliğinden itibaren 8 gün içinde, yukarıda belirtilen cari hesap borcunuzu "
              "şirketimize ödemenizi, ödemediğiniz takdirde yasal yollara müracaat edeceğimizi, bu takdirde faiz, yargı "
              "harç ve masraflarıyla birlikte avukatlık ücreti ödemek zorunda kalacağınızı ihtaren bildiririz."),
            v.firma};
}

// Lays the lines out from top to bottom, each with a free line after it. The first line is the
// title; the layout object keeps the pages and the current height, and a page is already there
// when it is created.
QList<core::Sayfa> mektupSayfalari(const QStringList& satirlar, const QImage& logo)
{
    core::SayfaDizici d;
    if (!logo.isNull()) {
        core::SayfaMetni resim;
        // The picture's box is 160 wide and ends at the right margin. It goes on the page
        // directly, without moving the current height, so the text starts beside it and not below,
        // and only the first page has it.
        resim.x = core::kSayfaSag - 160;
        resim.y = core::kSayfaUst;
        resim.genislik = 160;
        resim.yukseklik = 80;
        resim.resim = logo;
        d.sayfalar.last() << resim;
    }
    for (const QString& satir : satirlar) {
        // The last value marks the title; it is found by comparing texts, not positions. The
        // height stays 0 here because it is known only after the room has been asked for.
        core::SayfaMetni m{core::kSayfaSol, 0, core::kSayfaSag - core::kSayfaSol, satir, satir == satirlar.first()};
        // A long paragraph or invoice address is printed whole rather than cut at the margin.
        const int satirSayisi = core::kaplananSatir(m);
        if (satirSayisi > 1) {
            m.kaydir = true;
            m.yukseklik = satirSayisi * core::kSayfaSatiri;
        }
        // The order matters: y and the last page are read only after yerAc() has been called for
        // the needed lines, and satirAtla() then moves on by the same number. A paragraph covering
        // 3 lines asks for 4 and skips 4; a single line uses 2.
        d.yerAc(satirSayisi + 1);
        m.y = d.y;
        d.sayfalar.last() << m;
        d.satirAtla(satirSayisi + 1);
    }
    return d.sayfalar;
}

// Runs one letter from the data to the paper: read the card and balance, make the lines, lay out
// the pages, then preview or print. Each failure is shown in the message window and ends the run.
// The two int switches count as on only at exactly 1. A current ClientContext must exist, as it is
// used without a check.
void mektupYazdir(Mektup tur, qint64 chId, int yazdir, int birlestir, const QDate& tarih)
{
    core::ClientContext* c = core::ClientContext::current();
    MektupVerisi v;
    QString hata;
    if (!mektupVerisiOku(c->data, chId, birlestir == 1, tarih, c->login().firmaIsim(), v, &hata)) {
        core::mesajfrm().basarisizGoster(hata);
        return;
    }
    const QStringList satirlar = mektupSatirlari(tur, v);
    // Only the dunning letter can come back empty, so this message is about a missing debt and
    // nothing else. The check also guards the first() calls below, which need at least one line.
    if (satirlar.isEmpty()) {
        core::mesajfrm().basarisizGoster(s("Seçilen cari kart borç bakiyesi vermemektedir"));
        return;
    }
    const QList<core::Sayfa> sayfalar = mektupSayfalari(satirlar, core::firmaLogosu(c->loginfrm));
    // Preview and printing get the same title, account name and pages, so what is previewed is
    // what would be printed.
    if (yazdir != 1) {
        core::sayfalariOnizle(satirlar.first(), v.unvan, sayfalar, QApplication::activeWindow());
        return;
    }
    if (!core::sayfalariYazdir(satirlar.first(), v.unvan, sayfalar, false, &hata))
        core::mesajfrm().basarisizGoster(hata);
}

} // namespace finance
