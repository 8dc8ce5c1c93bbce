// The kinds as one table of data, which the issuing window and the history report both read; the
// codes differ where the terminal program and the history number the same kind apart (the
// document cancellations, the GPS visit, closing).
#include "yetki_turleri.h"

namespace terminalyetki {
namespace {

// Holds the permission kinds and their options as constant tables and turns them into Qt lists on
// first use. The option name, such as "r5", links the two tables and is the key for both lookups.
// altSecimler() gives an option's list entries, and yetkiTuru() takes an index into that list back
// to the full kind, so both depend on the row order.
struct Satir {
    const char* secenek;
    const char* altSecim;
    // The two may differ, and one number can mean two kinds: 6 is the collection cancellation in a
    // password but the invoice cancellation in the log.
    int parola, log;
    bool cari;
    // Goes unescaped between single quotes in the report's SQL, so it must not contain an
    // apostrophe.
    const char* gecmis;
};

// Row order within an option is the index order of its list: under r4, index 1 is code 41 and
// index 2 is code 40. Log codes must stay unique, since the report's CASE takes the first match.
constexpr Satir kTurler[] = {
    {"r1", "", 1, 1, true, "Fiyat Değiştirme"},
    {"r8", "En Düşük Fiyat Altına İnme Yetkisi", 19, 19, true, "En Düşük Fiyat Altına İnme"},
    {"r8", "En Yüksek Fiyat Üstüne Çıkma Yetkisi", 20, 20, true, "En Yüksek Fiyat Üstüne Çıkma"},
    {"r2", "", 2, 2, true, "Cari İskonto Değiştirme"},
    {"r3", "", 3, 3, true, "Kalem İskonto Değiştirme"},
    {"r9", "En Yüksek İskonto 1 Üstüne Çıkma Yetkisi", 21, 21, true, "En Yüksek İskonto 1 Üstüne Çıkma"},
    {"r9", "En Yüksek İskonto 2 Üstüne Çıkma Yetkisi", 22, 22, true, "En Yüksek İskonto 2 Üstüne Çıkma"},
    {"r9", "En Yüksek İskonto 3 Üstüne Çıkma Yetkisi", 23, 23, true, "En Yüksek İskonto 3 Üstüne Çıkma"},
    {"r9", "En Düşük İskonto 1 Altına İnme Yetkisi", 24, 24, true, "En Düşük İskonto 1 Altına İnme"},
    {"r9", "En Düşük İskonto 2 Altına İnme Yetkisi", 25, 25, true, "En Düşük İskonto 2 Altına İnme"},
    {"r9", "En Düşük İskonto 3 Altına İnme Yetkisi", 26, 26, true, "En Düşük İskonto 3 Altına İnme"},
    {"r4", "Kredi Limiti Aşma Yetkisi", 4, 4, true, "Kredi Limit Aşımı"},
    {"r4", "Risk Limiti Aşma Yetkisi", 41, 41, true, "Risk Limit Aşımı"},
    {"r4", "Vadesi Geçmiş Borç Limit Aşma Yetkisi", 40, 40, true, "Vadesi Geçmiş Borç Limit Aşımı"},
    {"r4", "Çek/Senet Vade Limiti Aşma Yetkisi", 42, 42, true, "Çek/Senet Vade Limit Aşımı"},
    {"r5", "Fatura İptal Yetkisi", 5, 6, true, "Evrak İptal (Fatura)"},
    {"r5", "Tahsilat İptal Yetkisi", 6, 7, true, "Evrak İptal (Tahsilat)"},
    {"r5", "Sipariş İptal Yetkisi", 7, 8, true, "Evrak İptal (Sipariş)"},
    {"r5", "Fatura Düzeltme Yetkisi", 16, 16, true, "Evrak Düzeltme (Fatura)"},
    {"r5", "Tahsilat Düzeltme Yetkisi", 17, 17, true, "Evrak Düzeltme (Tahsilat)"},
    {"r5", "Sipariş Düzeltme Yetkisi", 18, 18, true, "Evrak Düzeltme (Sipariş)"},
    {"r6", "", 8, 9, true, "GPSsiz Ziyaret Başlatma"},
    {"r7", "Yükleme Fişi Düzeltme", 10, 10, false, "Yükleme Fişi Düzeltme"},
    {"r7", "Yükleme Fişi İptal", 11, 11, false, "Yükleme Fişi İptal"},
    {"r7", "Yeni Yükleme Fişi", 12, 12, false, "Yeni Yükleme Fişi"},
    {"r7", "İade Fişi Düzeltme", 13, 13, false, "İade Fişi Düzeltme"},
    {"r7", "İade Fişi İptal", 14, 14, false, "İade Fişi İptal"},
    {"r7", "Yeni İade Fişi", 15, 15, false, "Yeni İade Fişi"},
    {"r10", "", 31, 31, true, "Miktar Değiştirme"},
    {"r99", "", 99, 5, false, "Program Kapatma"},
};

// Each name must be spelt as in kTurler; an option without a row there gets an empty list and a
// null kind.
constexpr const char* kSecenekler[][2] = {
    {"r1", "Fiyat Değiştirme Yetkisi"},
    {"r8", "Fiyat Limitleri Aşma Yetkisi"},
    {"r2", "Cari İskonto Değiştirme Yetkisi"},
    {"r3", "Kalem İskonto Değiştirme Yetkisi"},
    {"r9", "Kalem İskonto % Sınırlarını Aşma Yetkisi"},
    {"r4", "Kredi / Risk / Vade Limit Aşımı Yetkisi"},
    {"r5", "Evrak İptal/Düzeltme Yetkisi"},
    {"r6", "GPS Koordinatında Olmadan Ziyaret Başlatma"},
    {"r7", "Araç Yükleme / Araç İade"},
    {"r10", "Miktar Değiştirme Yetkisi (Fatura/İrsaliye)"}, // the closing bracket was missing
    {"r99", "Program Kapatma Yetkisi"},
};

} // namespace

const QList<YetkiSecenegi>& yetkiSecenekleri()
{
    static const QList<YetkiSecenegi> l = [] {
        QList<YetkiSecenegi> s;
        for (const auto& r : kSecenekler)
            s.append({QString::fromLatin1(r[0]), QString::fromUtf8(r[1])});
        return s;
    }();
    return l;
}

const QList<YetkiTuru>& yetkiTurleri()
{
    // Built once and never changed afterwards, which keeps the pointers returned by yetkiTuru()
    // valid.
    static const QList<YetkiTuru> l = [] {
        QList<YetkiTuru> t;
        for (const Satir& r : kTurler)
            t.append({QString::fromLatin1(r.secenek), QString::fromUtf8(r.altSecim), r.parola, r.log, r.cari,
                      QString::fromUtf8(r.gecmis)});
        return t;
    }();
    return l;
}

QStringList altSecimler(const QString& secenek)
{
    QStringList l;
    // Skipping empty entries keeps the indexes in step with yetkiTuru() only while an option has
    // either one row with no entry text or text in all its rows.
    for (const YetkiTuru& t : yetkiTurleri())
        if (t.secenek == secenek && !t.altSecim.isEmpty())
            l << t.altSecim;
    return l;
}

const YetkiTuru* yetkiTuru(const QString& secenek, int altIndeks)
{
    int i = 0;
    // The counter moves only on rows of the wanted option, because && stops before i++ on the
    // others. For ("r5", 3) it passes the three cancellations and returns "Fatura Düzeltme
    // Yetkisi", code 16. A negative index or one past the end matches no row and gives null.
    for (const YetkiTuru& t : yetkiTurleri())
        if (t.secenek == secenek && i++ == altIndeks)
            return &t;
    return nullptr;
}

} // namespace terminalyetki
