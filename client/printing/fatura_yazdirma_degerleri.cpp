// Head, totals, balances and open cheques and notes of a printed invoice. Every ID and the
// account's stock-code group reach SQL as bound values; the cheque and note date is today's
// date bound, so both engines compare dates rather than texts.
#include "printing/fatura_yazdirma_degerleri.h"

#include "bind_dbu.h"
#include "data.h"
#include "data2.h"
#include "document_totals.h"
#include "layout_table.h"
#include "query.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"

#include "db/dataset.h"
#include "grid/number_format.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <functional>
#include <iterator>

namespace printing {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString alan(char harf, int n) { return QLatin1Char(harf) + QString::number(n); }

// Elements whose value is an amount padded on the text path.
bool dolgulu(int n)
{
    return (n >= 22 && n <= 38) || n == 52 || n == 53 || n == 56 || n == 57 || n == 63 || (n >= 68 && n <= 70);
}
// Elements whose caption goes in front only when it is set, with one blank.
bool araliBaslik(int n) { return n == 39 || n == 40 || n == 50 || n == 67 || n == 80 || n == 81; }
bool basliklarOkunur(int n) { return (n <= 42) || (n >= 48 && n <= 54); }
bool korunanBaslik(int n) { return (n >= 56 && n <= 63) || (n >= 67 && n <= 70) || (n >= 72 && n <= 81); }

QString gun(const QDateTime& t) { return t.isValid() ? t.date().toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString bakiyeMetni(double bakiye, const char* borc)
{
    const double b = yuvarla(bakiye, -2);
    if (b > 0)
        return tutarMetni(b) + s(borc);
    if (b < 0)
        return tutarMetni(-b) + QStringLiteral(" TL Alacak");
    return QStringLiteral("0,00 TL");
}

} // namespace

QString tutarMetni(double tutar) { return grid::formatNumber(yuvarla(tutar, -2), 2, true); }

QString soldanDoldur(const QString& metin, int genislik) { return metin.rightJustified(genislik - 1, u' '); }

FaturaYazdirmaDegerleri::FaturaYazdirmaDegerleri(core::Tdata& data, core::Tdata2& data2, FaturaYolu yol)
    : data_(data), data2_(data2), yol_(yol)
{
}

QString FaturaYazdirmaDegerleri::katla(const QString& metin) const
{
    return yol_ == FaturaYolu::Metin && turkceKarakterKullanma ? core::metin_turkcekarakterkaldir(metin) : metin;
}

void FaturaYazdirmaDegerleri::topla(qint64 faturaId, const core::LayoutTable& duzen)
{
    metinler_.fill(QString());
    basliklar_.fill(QString());
    goster_.fill(false);
    toplam_.fill(0);
    satirlar.clear();
    birimToplamlari.clear();
    ambalajToplamlari.clear();
    irsaliyeIcerik.clear();
    irsaliyeIcerikGoster = false;
    duzeniOku(duzen);
    basDegerleri(faturaId, duzen);
    toplamlar(faturaId);
    bakiyeler();
    cekSenet();
    satirlariTopla(faturaId);
    metinleriYaz();
}

// Step 1: A1-A54 and their captions must be there; the later ones and the reflect flags are
// read as groups that stop at the first missing column.
void FaturaYazdirmaDegerleri::duzeniOku(const core::LayoutTable& duzen)
{
    const db::Dataset& d = duzen.kayitlar();
    turkceKarakterKullanma = yol_ == FaturaYolu::Metin && duzen.boolAlan(QStringLiteral("TURKCEKARAKTER"));
    for (int n = 1; n <= 54; ++n)
        if (n != 43)
            goster_[n] = ver_alanbool(d, alan('A', n)); // a missing one throws FieldNotFound
    for (int n = 55; n <= kElemanSayisi; ++n) {
        if (n == 71 && yol_ == FaturaYolu::Metin)
            continue;
        if (!duzen.alanVarmi(alan('A', n)))
            break;
        goster_[n] = duzen.boolAlan(alan('A', n));
    }
    for (int n = 1; n <= 54; ++n)
        if (basliklarOkunur(n))
            basliklar_[n] = katla(ver_alanstr(d, alan('S', n)));
    for (int n = 56; n <= 81; ++n) {
        if (!korunanBaslik(n))
            continue;
        if (!duzen.alanVarmi(alan('S', n)))
            break;
        basliklar_[n] = katla(duzen.metinAlan(alan('S', n)));
    }
    const char* const bayraklar[] = {"CI1FIYATAYANSIT", "CI2FIYATAYANSIT", "KI1FIYATAYANSIT", "KI2FIYATAYANSIT",
                                     "KI3FIYATAYANSIT"};
    bool hepsi = true;
    for (const char* b : bayraklar)
        hepsi = hepsi && duzen.alanVarmi(QLatin1String(b));
    yansit = {};
    if (hepsi)
        yansit = {duzen.boolAlan(QLatin1String(bayraklar[0])), duzen.boolAlan(QLatin1String(bayraklar[1])),
                  duzen.boolAlan(QLatin1String(bayraklar[2])), duzen.boolAlan(QLatin1String(bayraklar[3])),
                  duzen.boolAlan(QLatin1String(bayraklar[4]))};
}

void FaturaYazdirmaDegerleri::ayarla(int n, const QString& deger) { metinler_[n] = deger; }

bool hesabiAlacaklandirir(int islemTipi) { return islemTipi == 1 || islemTipi == 4 || islemTipi == 5 || islemTipi == 8; }

// A row moving the other way than the document's goods (a returned line of a sales invoice)
// counts negative, as the invoice window shows it. Income/expense rows keep their own sign.
QString stokYonu(int islemTipi)
{
    return QStringLiteral("(CASE WHEN s.GC=%1 THEN -1 ELSE 1 END)")
        .arg(hesabiAlacaklandirir(islemTipi) ? s("'Çıkış'") : s("'Giriş'"));
}

double birlesikGrupTutari(const core::KayitliSatir& kayitli, bool kdvDahil, double iskonto1, double iskonto2,
                          double miktar, double carpim)
{
    const double m = std::fabs(miktar);
    if (m == 0)
        return carpim;
    return std::copysign(core::kayitliTutar(kayitli, kdvDahil, iskonto1, iskonto2, m, std::fabs(carpim) / m), carpim);
}

// Step 2: the document's head, its waybills and its account.
void FaturaYazdirmaDegerleri::basDegerleri(qint64 faturaId, const core::LayoutTable& duzen)
{
    data2_.faturaAc(faturaId);
    const db::Dataset& f = data2_.fatura;
    const auto metin = [&](const char* a) { return f.eof() ? QString() : f.text(QLatin1String(a)); };
    const auto sayi = [&](const char* a) { return f.eof() ? 0.0 : f.number(QLatin1String(a)); };
    const auto zaman = [&](const char* a) { return f.eof() ? QDateTime() : f.dateTime(QLatin1String(a)); };
    const auto tarihMetni = [&](const char* a) {
        const QDateTime t = zaman(a);
        if (yol_ == FaturaYolu::Metin || !t.isValid() || t.time() == QTime(0, 0))
            return gun(t);
        return gun(t) + u' ' + t.time().toString(QStringLiteral("hh:mm:ss"));
    };
    chId_ = qint64(sayi("CHID"));
    islemTipi_ = int(sayi("ISLEMTIPI"));
    topluFatura_ = !f.eof() && f.boolean(QStringLiteral("TOPLUFATURA"));
    tevkifat_ = !f.eof() && f.boolean(QStringLiteral("TEVKIFAT"));
    kdvDahil_ = !f.eof() && f.boolean(QStringLiteral("KDVDAHIL"));
    const struct { int n; const char* kolon; } katlananlar[] = {
        {1, "CH_CHUNVAN"}, {2, "CH_ADRES"}, {3, "CH_VERGIDAIRESI"}, {4, "CH_VERGINO"}, {5, "ACIKLAMA"},
        {8, "FATURANO"},   {9, "IRSALIYENO"}, {48, "CH_ILI"},    {49, "CH_ILCESI"},
    };
    for (const auto& k : katlananlar)
        ayarla(k.n, katla(metin(k.kolon)));
    ayarla(6, tarihMetni("TARIH"));
    ayarla(7, metin("SAAT"));
    ayarla(10, tarihMetni("IRSALIYETARIH"));
    ayarla(11, metin("IRSALIYESAAT"));
    ayarla(58, gun(zaman("VADETARIH")));
    ayarla(60, metin("OZELKOD"));
    ayarla(61, metin("HAROZELKOD"));
    // The stored total is the payable one: the save has already taken the bottom discount off
    // it (and debited the account so), so it prints as it stands.
    toplam_[37] = toplam_[39] = sayi("FATURATOPLAM");
    toplam_[38] = sayi("FATURAALTIISKONTO");
    toplam_[56] = sayi("TEVKIFATTOPLAM");
    toplam_[57] = sayi("TEVKIFATKDV");
    toplam_[63] = sayi("FATURATOPLAM") + sayi("TEVKIFATTOPLAM");
    faturaToplam_ = sayi("FATURATOPLAM");

    const auto tekSatir = [this](const QString& sql, const QVariantList& p, const std::function<void(const db::Dataset&)>& oku) {
        core::Query q(data_.FirmaConnection);
        q.setSql(sql, p);
        q.open();
        if (!q.eof())
            oku(q);
    };
    const qint64 terminalId = qint64(sayi("TERMINALID")), depoId = qint64(sayi("DEPOID"));
    if (goster_[62] && terminalId > 0)
        tekSatir(QStringLiteral("SELECT ISIM from terminal where ID=?"), {terminalId},
                 [this](const db::Dataset& q) { ayarla(62, q.text(QStringLiteral("ISIM"))); });
    if (goster_[79] && depoId > 0)
        tekSatir(QStringLiteral("SELECT DEPOKOD,DEPOISIM from depotanim where ID=?"), {depoId}, [this](const db::Dataset& q) {
            ayarla(79, u'(' + q.text(QStringLiteral("DEPOKOD")) + QStringLiteral(") ") + q.text(QStringLiteral("DEPOISIM")));
        });
    // The account first: its main account (ANACHID) tells whether there is one to read.
    data2_.chtanimAc(chId_);
    const db::Dataset& c = data2_.chtanim;
    const auto cari = [&](const char* a) { return c.eof() ? QString() : c.text(QLatin1String(a)); };
    ayarla(54, katla(cari("CHKOD")));
    ayarla(59, katla(cari("TAPDKNO")));
    programKod_ = cari("PROGRAMKOD");
    cariTuru_ = cari("CHMUSTERITIP");
    tekCari_ = !c.eof() && c.integer(QStringLiteral("EVRAKALTISONBAKIYE")) != 0;
    anaCariVar_ = !c.eof() && c.integer(QStringLiteral("ANACHID")) > 0;

    bool anaCari = false;
    for (int n = 72; n <= 78; ++n)
        anaCari = anaCari || goster_[n];
    if (anaCari && anaCariVar_)
        tekSatir(QStringLiteral("SELECT CHKOD,CHUNVAN,CHADRESFATURA,ILI,ILCESI,VERGIDAIRESI,VERGINO from chtanim "
                                "where ID=(SELECT ANACHID from chtanim where ID=?)"),
                 {chId_}, [this](const db::Dataset& q) {
                     const char* const kolonlar[] = {"CHKOD", "CHUNVAN", "CHADRESFATURA", "ILI", "ILCESI", "VERGIDAIRESI", "VERGINO"};
                     for (int i = 0; i < 7; ++i)
                         ayarla(72 + i, katla(q.text(QLatin1String(kolonlar[i]))));
                 });

    if (topluFatura_ && duzen.boolAlan(QStringLiteral("IRSALIYEICERIK_GOSTER"))) {
        irsaliyeIcerikGoster = true;
        const bool tarihli = duzen.boolAlan(QStringLiteral("IRSALIYEICERIK_TARIHLERIYAZ"));
        core::Query q(data_.FirmaConnection);
        q.setSql(QStringLiteral("SELECT distinct f.IRSALIYENO as IRSNO,f.IRSALIYETARIH from fatura f where f.IRSFATURAID=? "
                                "ORDER BY f.IRSALIYETARIH,f.IRSALIYENO"),
                 {faturaId});
        q.open();
        QStringList irsaliyeler;
        for (; !q.eof(); q.next())
            irsaliyeler << q.text(QStringLiteral("IRSNO"))
                               + (tarihli ? u'(' + gun(q.dateTime(QStringLiteral("IRSALIYETARIH"))) + u')' : QString());
        irsaliyeIcerik = katla(duzen.metinAlan(QStringLiteral("IRSALIYEICERIK_BASLIK"))) + irsaliyeler.join(QStringLiteral(", "));
        goster_[9] = goster_[10] = goster_[11] = false;
    }
}

// Step 3: one pass over the document's stock and income/expense rows, reading the columns the
// totals take.
void FaturaYazdirmaDegerleri::toplamlar(qint64 faturaId)
{
    const bool metinYolu = yol_ == FaturaYolu::Metin;
    core::Query& q = data_.stokkartquery;
    if (topluFatura_) {
        const QString yon = stokYonu(islemTipi_);
        const QString toplam = QStringLiteral("sum(s.FATURAFIYAT2*s.MIKTAR2*%1)").arg(yon);
        const QString tutar = metinYolu ? QStringLiteral("ROUND(CAST(%1 AS numeric),2) as FIYATxMIKTAR").arg(toplam)
                                        : toplam + QStringLiteral(" as FIYATxMIKTAR");
        // With the rows' quantities and stored amounts summed, which the group's amount is read back from.
        q.setSql(QStringLiteral("SELECT s.STOKID,CAST(s.FATURAFIYAT2 AS double precision) as FATURAFIYAT2,s.KDVORAN,"
                                "s.ISKONTO1ORAN,s.ISKONTO2ORAN,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,"
                                "sum(s.MIKTAR2*%1) as MIKTAR2,sum(s.TUTAR*%1) as TUTAR,sum(s.TOTAL*%1) as TOTAL,")
                         .arg(yon)
                     + tutar
                     + QStringLiteral(" from stokhareket s where (s.FATURAID=?) GROUP BY s.STOKID,s.FATURAFIYAT2,s.KDVORAN,"
                                      "s.ISKONTO1ORAN,s.ISKONTO2ORAN,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN"),
                 {faturaId});
    } else {
        // The entry unit's quantity and price with the saved amounts, from which the document
        // window reads a stored line back (the base price column keeps four decimals only).
        const QString kolonlar = QStringLiteral("%1.KDVORAN,%1.ISKONTO1ORAN,%1.ISKONTO2ORAN,%1.KALEMISKONTO1ORAN,"
                                                "%1.KALEMISKONTO2ORAN,%1.KALEMISKONTO3ORAN,%1.TUTAR,%1.TOTAL,");
        q.setSql(QStringLiteral("SELECT ") + kolonlar.arg(QStringLiteral("s"))
                     + QStringLiteral("s.MIKTAR2 as MIKTAR2,s.FATURAFIYAT2 as FIYAT2,") + stokYonu(islemTipi_)
                     + QStringLiteral(" as YON from stokhareket s where (s.FATURAID=?) UNION ALL SELECT ")
                     + kolonlar.arg(QStringLiteral("g"))
                     + QStringLiteral("g.MIKTAR,g.FATURAFIYAT,CASE WHEN g.MIKTAR<0 THEN -1 ELSE 1 END from gelirgiderkalem g "
                                      "where (g.FATURAID=?)"),
                 {faturaId, faturaId});
    }
    q.open();
    // The columns by name once per query; each row's values in this order.
    // A merged invoice's group has its quantity-price product in place of a price, and its sums carry their sign.
    const char* const adlar[] = {"MIKTAR2", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN",
                                 "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN",
                                 topluFatura_ ? "FIYATxMIKTAR" : "FIYAT2", "TUTAR", "TOTAL", topluFatura_ ? "MIKTAR2" : "YON"};
    std::array<int, std::size(adlar)> yer{};
    for (size_t i = 0; i < yer.size(); ++i)
        yer[i] = q.fieldIndex(QLatin1String(adlar[i]));
    std::array<double, std::size(adlar)> d{};
    const auto oku = [&] {
        for (size_t i = 0; i < yer.size(); ++i) {
            const QVariant v = q.value(yer[i]);
            const bool tutarKolonu = i == 8 || i == 9; // a stored amount may be missing
            d[i] = v.isNull() && tutarKolonu ? std::nan("") : db::Dataset::toNumber(v);
        }
    };
    const double &iskonto1 = d[2], &iskonto2 = d[3], &kalem1 = d[4], &kalem2 = d[5], &kalem3 = d[6];
    for (; !q.eof(); q.next()) {
        oku();
        // To the cent on both paths, as the document window keeps a line amount: a third decimal
        // kept here would print a base and VAT other than those saved with the document. A stored
        // line counts with the amount and the VAT rate the window reads back from it.
        // The amounts as stored (a deposit against the document keeps a negative one).
        const core::KayitliSatir kayitli{kalem1, kalem2, kalem3, d[1], std::fabs(d[8]), std::fabs(d[9])};
        double satir = 0, kdvOrani = d[1];
        if (topluFatura_) {
            satir = yuvarla(birlesikGrupTutari(kayitli, kdvDahil_, iskonto1, iskonto2, d[0], d[7]), -2);
        } else {
            // Signed by the row's direction.
            satir = d[10] * core::kayitliTutar(kayitli, kdvDahil_, iskonto1, iskonto2, std::fabs(d[0]), d[7]);
            kdvOrani = core::kayitliKdvOrani(kayitli);
        }
        core::KalemTutarlari k;
        core::kalem_tutarhesapla(kdvDahil_, satir, kdvOrani, iskonto1, iskonto2, kalem1, kalem2, kalem3, 0, k);
        toplam_[22] += core::iskontolu_fiyathesapla(yansit.cari1, yansit.cari2, satir, iskonto1, iskonto2, kalem1, kalem2,
                                                    kalem3, yansit.kalem1, yansit.kalem2, yansit.kalem3);
        const bool bayrak[5] = {yansit.cari1, yansit.cari2, yansit.kalem1, yansit.kalem2, yansit.kalem3};
        const double iskonto[5] = {k.iskonto1, k.iskonto2, k.kalemIskonto1, k.kalemIskonto2, k.kalemIskonto3};
        const int eleman[5] = {23, 24, 26, 27, 28};
        for (int i = 0; i < 5; ++i)
            if (!bayrak[i])
                toplam_[eleman[i]] += iskonto[i];
        toplam_[31] += k.net;
        toplam_[36] += k.kdv;
        // The rate's rows by its hundredths: a rate of 17,99 belongs to none, as in the window.
        const qint64 kdv = std::llround(kdvOrani * 100);
        const int kdvEleman = kdv == 100 ? 32 : kdv == 800 ? 33 : kdv == 1800 ? 34 : kdv == 2500 ? 35 : 0;
        if (kdvEleman)
            toplam_[kdvEleman] += k.kdv;
        const int matrah = kdv == 100 ? 68 : kdv == 800 ? 69 : kdv == 1800 ? 70 : 0;
        if (matrah)
            toplam_[matrah] += k.net;
    }
    toplam_[25] = toplam_[23] + toplam_[24];
    toplam_[29] = toplam_[26] + toplam_[27] + toplam_[28];
    toplam_[30] = toplam_[25] + toplam_[29];
    cariIskonto1 = cariIskonto2 = 0;
    if (q.recordCount() > 0) {
        q.last();
        oku();
        cariIskonto1 = iskonto1;
        cariIskonto2 = iskonto2;
    }
    toplam_[52] = cariIskonto1;
    toplam_[53] = cariIskonto2;
}

// Step 4: the account's balance now and before this document.
void FaturaYazdirmaDegerleri::bakiyeler()
{
    if (!goster_[50] && !goster_[67])
        return;
    const double bakiye = tekCari_ ? data_.cariBakiyeVer(chId_) : data_.tipliBakiyeVer(chId_, cariTuru_);
    if (goster_[50])
        ayarla(50, katla(bakiyeMetni(bakiye, " TL Borç")));
    if (goster_[67])
        ayarla(67, bakiyeMetni(hesabiAlacaklandirir(islemTipi_) ? bakiye + faturaToplam_ : bakiye - faturaToplam_, " TL Borc"));
}

// Step 5: open customer cheques (80) and notes (81) of the account or of its main account, the
// shown ones summed in one statement.
void FaturaYazdirmaDegerleri::cekSenet()
{
    const struct { int n; const char* tutar; const char* tablo; const char* kisa; } turler[] = {
        {80, "cek.TUTAR", "cektanim cek", "cek"}, {81, "senet.KALAN", "senettanim senet", "senet"}};
    if (!tekCari_ && !anaCariVar_)
        return; // the main account's papers: there is none
    QStringList toplamlar;
    QVariantList p;
    for (const auto& t : turler) {
        if (!goster_[t.n])
            continue;
        const QString k = QLatin1String(t.kisa);
        toplamlar << QStringLiteral("(SELECT sum(%1) from %2,chtanim ch,chtanim ch1 where (ch.ID=%3.CHID) ")
                             .arg(QLatin1String(t.tutar), QLatin1String(t.tablo), k)
                         + (tekCari_ ? QStringLiteral("and ch1.ID=ch.ID ") : QStringLiteral("and ch1.ANACHID=ch.ID "))
                         + QStringLiteral("and ch1.ID=? and ((%1.ODENDIMI=0) or (%1.VADETARIH>=? and (%1.DURUM='M3'))) "
                                          "and (substr(%1.DURUM,1,1)='M')) as BAKIYE%2")
                               .arg(k)
                               .arg(t.n);
        p << chId_ << QDateTime(QDate::currentDate(), QTime(0, 0));
    }
    if (toplamlar.isEmpty())
        return;
    core::Query q(data_.FirmaConnection);
    q.setSql(QStringLiteral("SELECT ") + toplamlar.join(u','), p);
    q.open();
    for (const auto& t : turler) {
        if (!goster_[t.n])
            continue;
        const double bakiye = q.eof() ? 0 : q.number(QStringLiteral("BAKIYE%1").arg(t.n));
        if (yuvarla(bakiye, -2) > 0)
            ayarla(t.n, katla(tutarMetni(bakiye) + QStringLiteral(" TL")));
    }
}

// The element texts: caption and value, the padded amounts of the text path, then the shown rules.
void FaturaYazdirmaDegerleri::metinleriYaz()
{
    const bool metinYolu = yol_ == FaturaYolu::Metin;
    for (int n = 22; n <= 70; ++n) {
        if (!dolgulu(n) && n != 39)
            continue;
        QString v = n == 52 || n == 53 ? grid::formatNumber(toplam_[n], 1, true) : tutarMetni(toplam_[n]);
        if (metinYolu && dolgulu(n))
            v = soldanDoldur(v, 10);
        ayarla(n, v);
    }
    QString yazi;
    core::Tdata::tutarYaziyla(0, yazi, yuvarla(toplam_[39], -2));
    ayarla(40, katla(yazi));
    QStringList miktarlar, birimler, ambalajMiktar, ambalajBirim;
    const auto genel = [](double v) { return QString::number(v, 'g', 15).replace(u'.', u','); };
    // The text path lists the sums above 0; the Windows path prints every row.
    const auto listele = [&](const QList<BirimToplami>& toplamlar, QStringList& miktar, QStringList& birim) {
        for (const BirimToplami& b : toplamlar) {
            if (b.miktar <= 0 && metinYolu)
                continue;
            miktar << genel(b.miktar);
            birim << b.birim;
        }
    };
    listele(birimToplamlari, miktarlar, birimler);
    listele(ambalajToplamlari, ambalajMiktar, ambalajBirim);
    ayarla(44, miktarlar.join(u'\n'));
    ayarla(45, birimler.join(u'\n'));
    ayarla(46, ambalajMiktar.join(u'\n'));
    ayarla(47, ambalajBirim.join(u'\n'));
    double agirlik = 0;
    for (const FaturaSatiri& r : satirlar)
        if (r.M[0] > 0)
            agirlik += r.M[0];
    agirlikToplami = metinYolu ? genel(agirlik) : QString();

    for (int n = 1; n <= kElemanSayisi; ++n) {
        if (n == 51)
            metinler_[n] = basliklar_[51];
        else if (araliBaslik(n))
            metinler_[n] = basliklar_[n].isEmpty() ? metinler_[n] : basliklar_[n] + u' ' + metinler_[n];
        else if (n < 44 || n > 47)
            metinler_[n] = basliklar_[n] + metinler_[n];
    }
    if (!tevkifat_)
        goster_[56] = goster_[57] = goster_[63] = false;
    if (!metinYolu)
        goster_[63] = false;
    for (int n = 1; n <= kElemanSayisi; ++n)
        if (!goster_[n])
            metinler_[n].clear();
}

} // namespace printing
