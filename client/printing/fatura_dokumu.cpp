// The invoice summary's sums, lines and pages. The ID reaches SQL as a bound value; the lines
// keep the server's order of the groups.
#include "printing/fatura_dokumu.h"

#include "printing/fatura_yazdirma_degerleri.h"

#include "data.h"
#include "data2.h"
#include "query.h"

#include "db/dataset.h"
#include "grid/number_format.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString genelSayi(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// The ten columns: left edge and width in report units across the printable width, right-aligned.
// "KDV%" in its bold heading needs 50.
struct Sutun {
    int sol, genislik;
    bool sag;
};
const Sutun kSutunlar[] = {{38, 80, false}, {118, 186, false}, {304, 56, true}, {360, 40, false}, {400, 50, true},
                           {450, 72, true}, {522, 36, true}, {558, 36, true}, {594, 36, true}, {630, 126, true}};

constexpr int kSatir = 18;

// A header value at the line, wrapped at word breaks and line breaks inside its box when one
// line does not hold it; the lines it takes.
int sariliDeger(core::SayfaDizici& d, int x, int en, const QString& t)
{
    core::SayfaMetni m{x, d.y, en, t, false, false};
    m.punto = 10;
    m.yukseklik = kSatir;
    m.kaydir = true;
    const int satir = core::kaplananSatir(m);
    m.kaydir = satir > 1;
    m.yukseklik = satir * kSatir;
    d.sayfalar.last() << m;
    return satir;
}

} // namespace

const QStringList& FaturaDokumu::sutunBasliklari()
{
    static const QStringList r{s("Stok Kodu"), s("Stok İsmi"), s("Miktar"), s("Birim"), s("KDV%"),
                               s("Fiyat"),     s("Ki1"),       s("Ki2"),    s("Ki3"),   s("Tutar")};
    return r;
}

void FaturaDokumu::topla(qint64 faturaId)
{
    data2_.faturaAc(faturaId);
    const db::Dataset& f = data2_.fatura;
    const auto metin = [&f](const char* a) { return f.eof() ? QString() : f.text(QLatin1String(a)); };
    const auto sayi = [&f](const char* a) { return f.eof() ? 0.0 : f.number(QLatin1String(a)); };
    // Stock rows are stored without a sign: a returned line counts against the document.
    const QString yon = stokYonu(int(sayi("ISLEMTIPI")));

    core::Query q(data_.FirmaConnection);
    q.setSql(QStringLiteral("SELECT s.STOKID,s.KALEMISKONTO1MIKTAR,s.KALEMISKONTO2MIKTAR,s.KALEMISKONTO3MIKTAR,"
                            "s.ISKONTO1MIKTAR,s.ISKONTO2MIKTAR,s.KDVMIKTAR,s.KDVORAN,s.FIYATxMIKTAR,s.TUTAR,")
                 + yon + QStringLiteral(" as YON from stokhareket s where (s.FATURAID=?)"),
             {faturaId});
    q.open();
    double brut = 0, net = 0, kdv = 0, oranli[4] = {}, kalem[3] = {}, cari[2] = {};
    for (; !q.eof(); q.next()) {
        const double isaret = q.number(QStringLiteral("YON"));
        const auto tutar = [&](const QString& a) { return isaret * std::fabs(q.number(a)); };
        brut += tutar(QStringLiteral("FIYATxMIKTAR"));
        net += tutar(QStringLiteral("TUTAR"));
        const double k = tutar(QStringLiteral("KDVMIKTAR"));
        kdv += k;
        // The rate by its hundredths: a rate of 18,5 is none of the four (cut to 18 it was).
        const qint64 oran = std::llround(q.number(QStringLiteral("KDVORAN")) * 100);
        const int yer = oran == 100 ? 0 : oran == 800 ? 1 : oran == 1800 ? 2 : oran == 2500 ? 3 : -1;
        if (yer >= 0)
            oranli[yer] += k;
        for (int i = 0; i < 3; ++i)
            kalem[i] += tutar(QStringLiteral("KALEMISKONTO%1MIKTAR").arg(i + 1));
        for (int i = 0; i < 2; ++i)
            cari[i] += tutar(QStringLiteral("ISKONTO%1MIKTAR").arg(i + 1));
    }
    q.close();

    data2_.chtanimAc(qint64(sayi("CHID")));
    const QDateTime tarih = f.eof() ? QDateTime() : f.dateTime(QStringLiteral("TARIH"));
    basBilgileri = {
        {s("Cari Kodu"), data2_.chtanim.eof() ? QString() : data2_.chtanim.text(QStringLiteral("CHKOD"))},
        {s("Cari Ünvan"), metin("CH_CHUNVAN")},
        {s("Adres"), metin("CH_ADRES")},
        {s("Fatura No"), metin("FATURANO")},
        {s("İrsaliye No"), metin("IRSALIYENO")},
        {s("İskonto 1%"), f.eof() ? QString() : genelSayi(sayi("ISKONTO1ORAN"))},
        {s("İskonto 2%"), f.eof() ? QString() : genelSayi(sayi("ISKONTO2ORAN"))},
        {s("Hareket Tarihi"), tarih.isValid() ? tarih.date().toString(QStringLiteral("dd.MM.yyyy")) : QString()},
    };
    const double altIskonto = sayi("FATURAALTIISKONTO");
    const double kalemToplam = kalem[0] + kalem[1] + kalem[2], cariToplam = cari[0] + cari[1];
    const std::pair<const char*, double> tutarlar[] = {
        {"Toplam", brut}, {"Kalem İskonto 1", kalem[0]}, {"Kalem İskonto 2", kalem[1]}, {"Kalem İskonto 3", kalem[2]},
        {"Kalem İskonto Toplam", kalemToplam}, {"Cari İskonto 1", cari[0]}, {"Cari İskonto 2", cari[1]},
        {"Cari İskonto Toplamı", cariToplam}, {"İskontolar Toplamı", kalemToplam + cariToplam}, {"Matrah", net},
        {"KDV%1", oranli[0]}, {"KDV%8", oranli[1]}, {"KDV%18", oranli[2]}, {"KDV%25", oranli[3]}, {"KDV Toplam", kdv},
        {"Yuvarlama İskontosu", altIskonto}, {"Fatura Tutarı", net + kdv - altIskonto},
    };
    toplamlar.clear();
    for (const auto& [baslik, tutar] : tutarlar)
        toplamlar << qMakePair(s(baslik), tutarMetni(tutar));

    q.setSql(QStringLiteral("SELECT s.STOKID,stok.STOKKOD,stok.STOKISIM,s.BIRIM2,s.FIYAT2,s.KDVORAN,s.KALEMISKONTO1ORAN,"
                            "s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,sum(s.MIKTAR2*%1) as MIKTAR2,"
                            "sum(abs(s.FIYATxMIKTAR)*%1) as FIYATxMIKTAR "
                            "from stokhareket s,stoktanim stok where (s.STOKID=stok.ID) and (s.FATURAID=?) GROUP BY "
                            "s.STOKID,stok.STOKKOD,stok.STOKISIM,s.BIRIM2,s.FIYAT2,s.KDVORAN,s.KALEMISKONTO1ORAN,"
                            "s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN")
                 .arg(yon),
             {faturaId});
    q.open();
    // Prices and amounts print as money (thousands separators; amounts with 2 decimals, the
    // prices with as many as the summary's prices need, 2 to 6); rates and quantities as numbers.
    QList<FaturaSatiri> fiyatlar;
    for (; !q.eof(); q.next()) {
        FaturaSatiri r;
        r.FIYAT = q.number(QStringLiteral("FIYAT2"));
        fiyatlar << r;
    }
    const int basamak = std::clamp(ondalikBasamakBul(fiyatlar), 2, 6);
    satirlar.clear();
    for (q.first(); !q.eof(); q.next()) {
        const auto n = [&q](const char* a) { return genelSayi(q.number(QLatin1String(a))); };
        satirlar << QStringList{q.text(QStringLiteral("STOKKOD")), q.text(QStringLiteral("STOKISIM")), n("MIKTAR2"),
                                q.text(QStringLiteral("BIRIM2")), n("KDVORAN"),
                                grid::formatNumber(q.number(QStringLiteral("FIYAT2")), basamak, true), n("KALEMISKONTO1ORAN"),
                                n("KALEMISKONTO2ORAN"), n("KALEMISKONTO3ORAN"), tutarMetni(q.number(QStringLiteral("FIYATxMIKTAR")))};
    }
}

QList<core::Sayfa> FaturaDokumu::sayfalar(const QString& baslik, const QDateTime& zaman) const
{
    core::SayfaDizici d;
    const auto metin = [&d](int x, int en, const QString& t, bool kalin, bool sag, int punto, const QString& aile = {},
                            bool kenarli = false, int boy = kSatir) {
        core::SayfaMetni m{x, d.y, en, t, kalin, sag};
        m.punto = punto;
        m.aile = aile;
        m.kenarli = kenarli;
        m.yukseklik = boy;
        d.sayfalar.last() << m;
    };
    const QString tahoma = QStringLiteral("Tahoma");
    const auto ust = [&] { // the page header and its two child bands, on every page
        metin(core::kSayfaSol, 500, baslik, false, false, 14, tahoma, false, 26);
        d.y += 30;
        metin(core::kSayfaSol, 200, s("Rapor Düzenlenme Tarih ve Saati"), false, false, 10);
        metin(core::kSayfaSol + 200, 200, zaman.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), true, false, 10);
        d.y += kSatir + 6;
        // Two pairs a row; a value of several lines (an address typed on two) wraps in its box
        // and the row is as tall as its taller value.
        int satir = 1;
        for (int i = 0; i < basBilgileri.size(); ++i) {
            const int x = core::kSayfaSol + (i % 2) * 360;
            metin(x, 90, basBilgileri[i].first, true, false, 8, tahoma);
            satir = std::max(satir, sariliDeger(d, x + 90, 270, basBilgileri[i].second));
            if (i % 2 == 1 || i + 1 == basBilgileri.size()) {
                d.y += satir * kSatir;
                satir = 1;
            }
        }
        d.y += 6;
        for (int c = 0; c < 10; ++c)
            metin(kSutunlar[c].sol, kSutunlar[c].genislik, sutunBasliklari()[c], true, kSutunlar[c].sag, 8, tahoma, true);
        d.y += kSatir;
    };
    const auto yer = [&](int satir) {
        if (d.y + satir * kSatir <= core::kSayfaAlt)
            return;
        d.sayfalar.append(core::Sayfa());
        d.y = core::kSayfaUst;
        ust();
    };
    ust();
    for (const QStringList& r : satirlar) {
        yer(1);
        for (int c = 0; c < 10; ++c)
            metin(kSutunlar[c].sol, kSutunlar[c].genislik, r.value(c), c == 9, kSutunlar[c].sag, 10, {}, true);
        d.y += kSatir;
    }
    d.y += 8;
    for (int i = 0; i < toplamlar.size(); ++i) {
        yer(1);
        const bool son = i + 1 == toplamlar.size();
        metin(450, 180, toplamlar[i].first, son, false, 10);
        metin(630, 126, toplamlar[i].second, son, true, 10);
        d.y += kSatir;
    }
    d.sayfaNolariEkle();
    return d.sayfalar;
}

} // namespace printing
