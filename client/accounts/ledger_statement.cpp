// The ledger's statements in their order: the fresh work table, the opening row, the movement
// rows, the running balance as one window sum (opening row first, then by date and ID, which
// gives every row what a sum over all earlier rows gives, in one pass), the debit and credit
// balances, and the rows read back. Movement texts and due dates are made here, not in SQL.
#include "accounts/ledger_statement.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace accounts {
namespace {

struct KodMetni {
    const char* kod;
    const char* metin;
};

// The ledger's own texts of the movement codes; M1 and Z1 add the due date.
const KodMetni kHareketTipleri[] = {
    {"N0", "Kasa B/A Dekontu"}, {"N1", "Cariye Nakit Ödeme"}, {"N2", "Cariden Nakit Tahsilat"},
    {"N3", "Bankaya Nakit Yatırma"}, {"N4", "Bankadan Nakit Çekme"}, {"N5", "Kasadan Gider Ödemesi"},
    {"N6", "Kasadan Gelir Tahsilatı"}, {"N7", "Elden Çek Ödemesi"}, {"N8", "Elden Çek Tahsilatı"},
    {"N9", "Elden Senet Ödemesi"}, {"NA", "Elden Senet Tahsilatı"}, {"NB", "Nakit Kasa Virmanı"},
    {"B0", "Banka B/A Dekontu"}, {"B1", "Banka Hesap Açılış"}, {"B2", "Gelen Havale"}, {"B3", "Giden Havale"},
    {"B4", "Banka Gideri"}, {"B5", "Banka Geliri"}, {"B6", "Banka Hesap Virman"},
    {"C0", "Cari Hesap B/A Dekontu"}, {"C3", "GG Kartından Cariye Virman"}, {"C4", "Cariden GG Kartına Virman"},
    {"C5", "Cari Hesap Virman"}, {"G0", "Gelir Gider B/A Dekontu"}, {"G1", "Gelir/Gider Kartları Virman"},
    {"M1", "Çek"}, {"M2", "Tahsile Çıkan Çek"}, {"M3", "Çek Ciro"}, {"M4", "Bankada Tahsil Çek"},
    {"M5", "Tahsilden İade Çek"}, {"M6", "Müşteriye İade Çek"}, {"M7", "Cirodan İade Çek"},
    {"M8", "Çek Portföy Değişimi"}, {"K1", "Firma Çeki Çıkışı"}, {"K2", "Firma Çeki Ödemesi"},
    {"K3", "Firma Çeki İadesi"}, {"F1", "Alış Faturası"}, {"F2", "Satış Faturası"}, {"F3", "Alış İade Faturası"},
    {"F4", "Satış İade Faturası"}, {"F5", "Gelir Faturası"}, {"F6", "Gider Faturası"},
    {"F7", "Alış Fiyat Farkı Faturası"}, {"F8", "Satış Fiyat Farkı Faturası"}, {"F9", "Alış Vade Farkı Faturası"},
    {"FA", "Satış Vade Farkı Faturası"}, {"FB", "Perakende Satış Faturası"}, {"P0", "Pos B/A Dekontu"},
    {"P1", "Pos Tahsilatı"}, {"P2", "Pos Gelir Tahsilatı"}, {"P3", "Hesaba Geçen Slip"},
    {"P4", "Elden Pos Müş.Çeki Tah."}, {"P5", "Elden Pos Müş.Senedi Tah."}, {"T0", "Kredi Kartı B/A Dekontu"},
    {"T1", "Kredi Kartı ile Ödeme"}, {"T2", "Kredi Kartı ile Gider Ödemesi"}, {"T3", "Elden Kredi Kartı Ödemesi"},
    {"T4", "Banka Hes.Kredi Kartı Ödemesi"}, {"Z1", "Senet"}, {"Z2", "Tahsile Çıkan Senet"}, {"Z3", "Senet Ciro"},
    {"Z4", "Bankada Tahsil Senet"}, {"Z5", "Tahsilden İade Senet"}, {"Z6", "Müşteriye İade Senet"},
    {"Z7", "Cirodan İade Senet"}, {"Z8", "Senet Portföy Değişimi"}, {"Q1", "Firma Senet Çıkışı"},
    {"Q2", "Firma Senet İadesi"},
};

const QStringList kSonucAlanlari{"I5",     "ID",     "TIPA",     "TARIH",      "ACIKLAMA",    "TIP",
                                 "EVRAKNO", "BORC",  "ALACAK",   "ALTHESAP",   "BORCBAKIYE",  "ALACAKBAKIYE"};

QVariant sayi(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(db::Dataset::toNumber(v)); }
QVariant pozitifse(const QVariant& v) { return db::Dataset::toNumber(v) > 0 ? sayi(v) : QVariant(); }

} // namespace

QString hareketTipiMetni(const QString& tip, const QDateTime& vade)
{
    for (const KodMetni& k : kHareketTipleri) {
        if (tip != QLatin1String(k.kod))
            continue;
        const QString metin = QString::fromUtf8(k.metin);
        if (tip == QLatin1String("M1") || tip == QLatin1String("Z1"))
            return metin + QStringLiteral(" (Vade:") + vade.date().toString(QStringLiteral("dd.MM.yyyy")) + u')';
        return metin;
    }
    return {};
}

void LedgerStatement::kaydet(const QString& sql, const QVariantList& degerler)
{
    komutlar_ << sql;
    if (degerler.isEmpty())
        return;
    QStringList metinler;
    for (const QVariant& v : degerler)
        metinler << db::Dataset::toText(v);
    komutlar_ << QStringLiteral("-- ? = ") + metinler.join(QStringLiteral(", "));
}

bool LedgerStatement::calistir(const QString& sql, const QVariantList& degerler)
{
    kaydet(sql, degerler);
    if (connection_.exec(sql, degerler))
        return true;
    hata_ = connection_.lastError();
    return false;
}

bool LedgerStatement::sorgula(const QString& sql, db::Dataset& out, const QVariantList& degerler)
{
    kaydet(sql, degerler);
    if (connection_.query(sql, out, degerler))
        return true;
    hata_ = connection_.lastError();
    return false;
}

QString LedgerStatement::hareketKosulu() const
{
    const QString id = QString::number(kartId);
    if (hesapTuru == 1 && altHesaplar)
        return QStringLiteral(" from carihareket c, chtanim ch where c.CHID=ch.ID and ch.ANACHID=") + id;
    return QStringLiteral(" from carihareket c where c.CHID=") + id;
}

QVariantList LedgerStatement::sinirDegeri() const { return {QDateTime(baslangic, QTime(0, 0))}; }

bool LedgerStatement::hareketSayisiKontrol()
{
    db::Dataset q;
    if (!sorgula(QStringLiteral("SELECT COUNT(c.ID) as CID") + hareketKosulu(), q))
        return false;
    sinirli_ = q.integer(QStringLiteral("CID")) > kSinir;
    return true;
}

bool LedgerStatement::baslangicTarihiBul()
{
    if (baslangic.isValid())
        return true;
    db::Dataset q;
    if (!sorgula(QStringLiteral("SELECT c.TARIH") + hareketKosulu() + QStringLiteral(" ORDER BY c.TARIH DESC") +
                     connection_.dialect().limit(kSinir),
                 q))
        return false;
    q.last();
    baslangic = q.dateTime(QStringLiteral("TARIH")).date();
    return true;
}

bool LedgerStatement::isTablosu()
{
    const db::Dialect& d = connection_.dialect();
    QStringList sutunlar;
    const auto ekle = [&](const char* ad, int ilk, int son, const char* tip) {
        for (int i = ilk; i <= son; ++i)
            sutunlar << QLatin1String(ad) + QString::number(i) + u' ' + d.columnType(QLatin1String(tip));
    };
    ekle("I", 1, 5, "bigint");
    ekle("A", 1, 5, "nvarchar(255)");
    ekle("B", 1, 5, "bit");
    ekle("F", 1, 19, "numeric(18,3)");
    ekle("T", 1, 2, "datetime");
    return calistir(QStringLiteral("DROP TABLE IF EXISTS ") + d.tempSchema() + QStringLiteral(".temprapor")) &&
           calistir(QStringLiteral("CREATE TEMP TABLE temprapor (") + sutunlar.join(QStringLiteral(", ")) + u')') &&
           calistir(QStringLiteral("CREATE INDEX temprapor_I1 ON temprapor (I1)"));
}

bool LedgerStatement::acilisSatiri()
{
    const bool ok = sinirli_
        ? calistir(QStringLiteral("INSERT INTO temprapor (I5,I1,F3) SELECT -1,0,COALESCE(SUM(COALESCE(c.BORC,0)-"
                                  "COALESCE(c.ALACAK,0)),0)") +
                       hareketKosulu() + QStringLiteral(" and c.TARIH<?"),
                   sinirDegeri())
        : calistir(QStringLiteral("INSERT INTO temprapor (I5,I1,F3) VALUES (-1,0,0)"));
    return ok && calistir(QStringLiteral("UPDATE temprapor SET F4=F3"));
}

bool LedgerStatement::hareketSatirlari()
{
    const QString hesap = hesapTuru == 1 && altHesaplar ? QStringLiteral("ch.ANACHID") : QStringLiteral("c.CHID");
    return calistir(QStringLiteral("INSERT INTO temprapor (I5,I1,I2,F4,T1) SELECT 0,c.ID,") + hesap +
                        QStringLiteral(",COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0),c.TARIH") + hareketKosulu() +
                        (sinirli_ ? QStringLiteral(" and c.TARIH>=?") : QString()),
                    sinirli_ ? sinirDegeri() : QVariantList());
}

bool LedgerStatement::bakiyeler()
{
    return calistir(QStringLiteral(
               "UPDATE temprapor SET F3=w.BAKIYE FROM (SELECT I1, SUM(F4) OVER (ORDER BY I5, T1, I1 ROWS UNBOUNDED "
               "PRECEDING) AS BAKIYE FROM temprapor) w WHERE temprapor.I1=w.I1 and temprapor.I5=0")) &&
           calistir(QStringLiteral("UPDATE temprapor SET F1=0")) &&
           calistir(QStringLiteral("UPDATE temprapor SET F1=F3 where F3>0")) &&
           calistir(QStringLiteral("UPDATE temprapor SET F2=F3*-1 where F3<0")) &&
           calistir(QStringLiteral("UPDATE temprapor SET F1 = NULL where F1=0")) &&
           calistir(QStringLiteral("UPDATE temprapor SET F2 = NULL where F2=0"));
}

bool LedgerStatement::sonucuOku(db::Dataset& sonuc)
{
    db::Dataset acilis, hareketler;
    if (sinirli_ && !sorgula(QStringLiteral("SELECT F1,F2 from temprapor where I1=0 and I5=-1"), acilis))
        return false;
    const bool kartSutunu = hesapTuru == 1;
    const QString althesap = kartSutunu
        ? (altHesaplar ? QStringLiteral("ch1.CHUNVAN") : QStringLiteral("NULL"))
        : QStringLiteral("CASE WHEN c2.PORTFOYID>0 THEN p.PORTFOYISIM WHEN c2.GELIRGIDERID>0 THEN g.KARTISMI "
                         "WHEN c2.CHID>0 THEN ch2.CHUNVAN END");
    const QString kaynak = kartSutunu
        ? QStringLiteral(" from temprapor r join carihareket c1 on r.I1=c1.ID join chtanim ch1 on c1.CHID=ch1.ID")
        : QStringLiteral(" from temprapor r join carihareket c1 on r.I1=c1.ID"
                         " left outer join carihareket c2 on c2.ID=c1.KARSIID"
                         " left outer join portfoytanim p on p.ID=c2.PORTFOYID"
                         " left outer join gelirgidertanim g on g.ID=c2.GELIRGIDERID"
                         " left outer join chtanim ch2 on ch2.ID=c2.CHID");
    if (!sorgula(QStringLiteral("SELECT r.I5,c1.ID,c1.TARIH,c1.ACIKLAMA,c1.TIP,c1.EVRAKNO,c1.BORC,c1.ALACAK,") +
                     althesap + QStringLiteral(" as ALTHESAP,r.F1 as BORCBAKIYE,r.F2 as ALACAKBAKIYE,c1.VADETARIH") +
                     kaynak + QStringLiteral(" where r.I1>0 ORDER BY r.I5,c1.TARIH ASC,c1.ID ASC"),
                 hareketler))
        return false;

    QVector<db::Dataset::Row> satirlar;
    satirlar.reserve(hareketler.recordCount() + 1);
    if (sinirli_ && !acilis.isEmpty()) {
        const QVariant f1 = acilis.value(QStringLiteral("F1")), f2 = acilis.value(QStringLiteral("F2"));
        satirlar.append(db::Dataset::Row{-1, 0, QString(), QDateTime(baslangic, QTime(0, 0)),
                         QStringLiteral("Önceki Tarihten Devreden"), QString(), QVariant(), pozitifse(f1),
                         pozitifse(f2), QVariant(), sayi(f1), sayi(f2)});
    }
    for (const db::Dataset::Row& h : hareketler.allRows()) {
        // Columns of the query: I5 ID TARIH ACIKLAMA TIP EVRAKNO BORC ALACAK ALTHESAP F1 F2 VADETARIH.
        const QString tip = db::Dataset::toText(h[4]);
        const QVariant tarih = h[2].isNull() ? QVariant() : QVariant(db::Dataset::toDateTime(h[2]));
        satirlar.append(db::Dataset::Row{db::Dataset::toInteger(h[0]), db::Dataset::toInteger(h[1]),
                         hareketTipiMetni(tip, db::Dataset::toDateTime(h[11])), tarih, h[3], h[4], h[5], sayi(h[6]),
                         sayi(h[7]), h[8], sayi(h[9]), sayi(h[10])});
    }
    sonuc.setRows(std::move(satirlar));
    return true;
}

bool LedgerStatement::yukle(db::Dataset& sonuc)
{
    sonuc = db::Dataset(kSonucAlanlari);
    komutlar_.clear();
    hata_.clear();
    if (hesapTuru != 1)
        altHesaplar = false;
    db::Dataset okunan(kSonucAlanlari);
    const bool ok = hareketSayisiKontrol() && (!sinirli_ || baslangicTarihiBul()) && isTablosu() && acilisSatiri() &&
                    hareketSatirlari() && bakiyeler() && sonucuOku(okunan);
    if (ok)
        sonuc = std::move(okunan);
    return ok;
}

} // namespace accounts
