// The openers that read the record first: an invoice by ID (its kind decides the right), the
// reminders board (only when something is due, when asked so), and account and stock
// movements by ID, each opened in the window of its TIP. Reads go through VELT_DBU's one-line
// query, whose SQL error window shows a failure; nothing opens then.
#include "form_openers.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "formlar.h"
#include "hatirlatma_listeleri.h"
#include "mesajfrm.h"
#include "u_yetki.h"

#include "db/dataset.h"
#include "db/dialect.h"

#include <memory>

namespace core {
namespace {

// Turns a record ID into the right window: a short query reads the record's kind, the kind gives
// the code for the right check, and the opener table of the client context shows the window. Stock
// movements of invoices pass through fatura_evrakac and its check, while account movements check
// their own TIP and go to the invoice window directly. The reminders board is opened by dates
// instead of an ID.
OpenerTable& tablo()
{
    return ClientContext::current()->openers;
}

// The first row of a one-line query, or nullptr when it failed or found none.
std::unique_ptr<db::Dataset> ilkSatir(const QString& sql)
{
    std::unique_ptr<db::Dataset> q;
    // A failed query and an empty result look the same to the callers.
    if (!dbu_sqlkisakodsorgugetir(q, sql) || q->eof())
        return nullptr;
    return q;
}

QString id(qint64 n) { return QString::number(n); }

void faturaAc(qint64 faturaId, bool kaydedinceKapat, qint64 satirId, Yenile yenile)
{
    tablo().fatura.evrakAc(faturaId, kaydedinceKapat, satirId, std::move(yenile));
}

} // namespace

QString faturaKodu(int islemTipi)
{
    // Position is the kind less one, and the codes do not run in order: kind 9 gives FB, 10 gives
    // F6 and 11 gives F5.
    static const char* const kodlar[] = {"F1", "F2", "F3", "F4", "I1", "I2", "I3", "I4",
                                         "FB", "F6", "F5", "F7", "F8", "F9", "FA", "FC"};
    return islemTipi >= 1 && islemTipi <= 16 ? QLatin1String(kodlar[islemTipi - 1]) : QString();
}

void fatura_evrakac(qint64 faturaId, bool kaydedinceKapat, qint64 satirId, Yenile yenile)
{
    const auto q = ilkSatir(QStringLiteral("SELECT ISLEMTIPI from fatura where ID=") + id(faturaId));
    if (!q)
        return;
    // A kind outside 1-16 gives an empty code, and the invoice stays closed without asking for a
    // right.
    const QString kod = faturaKodu(int(ver_alanint(*q, QStringLiteral("ISLEMTIPI"))));
    if (kod.isEmpty() || !yetki_harizleme(kod))
        return;
    faturaAc(faturaId, kaydedinceKapat, satirId, std::move(yenile));
}

void hatirlatma_ac(bool sadeceVarsa, const QDate& ilkTarih, const QDate& ikinciTarih)
{
    if (sadeceVarsa) {
        // Only the second date is tested for due items; the first just goes on to the board.
        const QString gun = ClientContext::current()->data.FirmaConnection.dialect().dateLiteral(ikinciTarih);
        // Each count is named ID so that the loop can read all three in the same way.
        const QString sayimlar[] = {
            QStringLiteral("SELECT COUNT(ID) as ID from hatirlatma where TARIH=") + gun + QStringLiteral(" and ")
                + hatirlatmaGorunurlukKosulu(db::quote(ClientContext::current()->login().kullanici())),
            QStringLiteral("SELECT COUNT(ID) as ID from cektanim where ODENDIMI=0 and VADETARIH=") + gun,
            QStringLiteral("SELECT COUNT(ID) as ID from senettanim where ODENDIMI=0 and VADETARIH=") + gun};
        bool var = false;
        // Stops at the first count above zero, so later queries may not run. A failed one ends the
        // call without opening the board.
        for (const QString& sql : sayimlar) {
            std::unique_ptr<db::Dataset> q;
            if (!dbu_sqlkisakodsorgugetir(q, sql))
                return;
            if (!q->eof() && ver_alanint(*q, QStringLiteral("ID")) > 0) {
                var = true;
                break;
            }
        }
        if (!var)
            return;
    }
    tablo().hatirlatma.tarihAc(sadeceVarsa, ilkTarih, ikinciTarih);
}

int carihareket_ac(qint64 hareketId, Yenile yenile)
{
    const auto q = ilkSatir(QStringLiteral("SELECT ID,TIP,ISLEMTIPI from carihareket where ID=") + id(hareketId));
    // A missing record is reported to the user, while a refused right below just returns 0.
    if (!q) {
        mesajfrm().basarisizGoster(QStringLiteral("Giriş seçilmedi, kayıt bulunamadı ya da liste boş"));
        return 0;
    }
    const QString tip = ver_alanstr(*q, QStringLiteral("TIP"));
    if (!yetki_harizleme(tip))
        return 0;
    OpenerTable& t = tablo();
    // The four exact codes must come before the letter test, which also accepts M, K, Z and Q. M1
    // opens cektanim2, while M2 would fall through to cariislem.
    if (tip == QLatin1String("M1"))
        return t.cektanim2.islemAc(hareketId);
    if (tip == QLatin1String("K1"))
        return t.cektanim3.islemAc(hareketId);
    if (tip == QLatin1String("Z1"))
        return t.senettanim2.islemAc(hareketId);
    if (tip == QLatin1String("Q1"))
        return t.senettanim3.islemAc(hareketId);
    const QChar harf = tip.isEmpty() ? QChar() : tip.at(0);
    if (QStringLiteral("NBGCPTMKZQ").contains(harf) && !harf.isNull())
        return t.cariislem.islemAc(hareketId);
    // The invoice is found through CHISLEMID, the movement's ID stored on it. This branch returns
    // 0 even when the invoice opens, and it alone uses yenile.
    if (harf == u'F') {
        const auto fatura = ilkSatir(QStringLiteral("SELECT ID from fatura where CHISLEMID=") + id(hareketId));
        if (fatura)
            faturaAc(ver_alanint(*fatura, QStringLiteral("ID")), true, 0, std::move(yenile));
        else
            mesajfrm().basarisizGoster(QStringLiteral("Evrak bulunamadı!"));
    }
    return 0;
}

void stokhareket_ac(qint64 hareketId, Yenile yenile)
{
    const auto q = ilkSatir(QStringLiteral("select * from stokhareket where ID=") + id(hareketId));
    if (!q)
        return;
    const QString tip = ver_alanstr(*q, QStringLiteral("TIP"));
    if (tip.startsWith(u'F') || tip.startsWith(u'I'))
        fatura_evrakac(ver_alanint(*q, QStringLiteral("FATURAID")), true, hareketId, std::move(yenile));
    else if (tip == QLatin1String("D0") || tip == QLatin1String("D1") || tip == QLatin1String("D2"))
        depoarasihareket_fisac(ver_alanint(*q, QStringLiteral("DFISNO")), hareketId, std::move(yenile));
}

} // namespace core
