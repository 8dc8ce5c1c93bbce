// The ledger's texts of the movement codes (TIPA). Found by the code's two characters in a table
// of every pair of ASCII characters, since a ledger of a million rows asks for one per row.
#include "accounts/ledger_statement.h"

#include <array>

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

class HareketTipleri {
public:
    HareketTipleri()
    {
        yer_.fill(-1);
        for (const KodMetni& k : kHareketTipleri) {
            yer_[anahtar(k.kod[0], k.kod[1])] = qint8(tipler_.size());
            const bool vadeli = qstrcmp(k.kod, "M1") == 0 || qstrcmp(k.kod, "Z1") == 0;
            tipler_.append({QString::fromUtf8(k.metin), vadeli});
        }
    }
    struct Tip {
        QString metin;
        bool vadeli; // M1 and Z1 add the due date
    };
    // The code's entry, or null for a code outside the list.
    const Tip* bul(const QString& kod) const
    {
        if (kod.size() != 2 || kod.at(0).unicode() >= 128 || kod.at(1).unicode() >= 128)
            return nullptr;
        const int i = yer_[anahtar(kod.at(0).unicode(), kod.at(1).unicode())];
        return i < 0 ? nullptr : &tipler_.at(i);
    }

private:
    static int anahtar(char16_t a, char16_t b) { return a * 128 + b; }
    std::array<qint8, 128 * 128> yer_;
    QList<Tip> tipler_;
};

const HareketTipleri& hareketTipleri()
{
    static const HareketTipleri tablo;
    return tablo;
}

// `vade` as dd.MM.yyyy after `metin`: the text QDate::toString gives, written digit by digit for
// a year of four digits (parsing the format for every row cost more than reading the row).
void vadeEkle(QString& metin, const QDate& vade)
{
    int yil = 0, ay = 0, gun = 0;
    vade.getDate(&yil, &ay, &gun);
    if (!vade.isValid() || yil < 1000 || yil > 9999) {
        metin += vade.toString(QStringLiteral("dd.MM.yyyy"));
        return;
    }
    const auto rakam = [](int n) { return QChar(u'0' + n % 10); };
    const QChar yazi[10] = {rakam(gun / 10), rakam(gun), u'.', rakam(ay / 10), rakam(ay), u'.',
                            rakam(yil / 1000), rakam(yil / 100), rakam(yil / 10), rakam(yil)};
    metin.append(yazi, 10);
}

} // namespace

QString hareketTipiMetni(const QString& tip, const QDate& vade)
{
    const HareketTipleri::Tip* t = hareketTipleri().bul(tip);
    if (!t)
        return {};
    if (!t->vadeli)
        return t->metin;
    QString s;
    s.reserve(t->metin.size() + 18);
    s += t->metin;
    s += QLatin1String(" (Vade:");
    vadeEkle(s, vade);
    s += u')';
    return s;
}

} // namespace accounts
