// The bulk movements' kinds as data, the line table and its checks, and the posting: per line
// leg 1 (and leg 2) inserted with its card and amount, then each leg updated with its number,
// its links and the posting's stamp, every value bound, all lines in one transaction.
#include "finance/bulk_movements.h"

#include "data2.h"
#include "db_error.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The order is binding: satirEkle appends its values by position and siraNumarala writes NO at
// index 0. Other reads go by name, so a column that moves must move in those two as well.
const QStringList kRxAlanlari{"NO",      "CHID",     "CHKOD",      "CHUNVAN", "TUTAR", "KARSIID", "ACIKLAMA",
                              "KARSIKOD", "KARSIUNVAN", "TIP",      "TIPA",    "EVRAKNO", "BA"};

TopluTur tur(const char* kod, const char* isim, KartTuru birinci, std::optional<KartTuru> karsi, int tip,
             const char* tipA)
{
    return TopluTur{QLatin1String(kod), s(isim), birinci, karsi, BacakTipi{tip, s(tipA)}};
}

// The message and the control letter of a side whose card is missing.
struct EksikKart {
    KartTuru kart;
    const char* mesaj;
    char harf;
};
// eksikKarti uses the search result without testing for the end, so every card kind that
// topluTurler names needs a row here.
const EksikKart kEksikler[] = {
    {KartTuru::Cari, "Cari Hesap Seçmelisiniz", 'c'},
    {KartTuru::Banka, "Banka Hesabı Seçmelisiniz", 'b'},
    {KartTuru::GelirGider, "Gelir/Gider Kartı Seçmelisiniz", 'g'},
    {KartTuru::Kasa, "Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", 'k'},
    {KartTuru::Pos, "Pos Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", 'p'},
    {KartTuru::KrediKarti, "Kredi Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin", 't'},
};

// The entry-line control of a side's card ("k21": the counter side's cash desk).
QString kartKontrolu(const EksikKart& e, int taraf) { return QLatin1Char(e.harf) + QString::number(taraf) + u'1'; }

const EksikKart& eksikKarti(KartTuru kart)
{
    return *std::find_if(std::begin(kEksikler), std::end(kEksikler), [kart](const EksikKart& e) { return e.kart == kart; });
}

// An ID of 0 means no card was chosen. A missing POS card on the counter side, for example, yields
// its message and the control "p21"; a chosen card yields an empty result, which satirKontrol's if
// tests take as no error.
SatirHatasi eksikKart(KartTuru kart, qint64 id, int taraf)
{
    if (id != 0)
        return {};
    const EksikKart& e = eksikKarti(kart);
    return {s(e.mesaj), kartKontrolu(e, taraf)};
}

QString metin(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

} // namespace

// In a two-card kind the first card is credited and the second debited: "N1" takes cash from the
// desk and debits the account. A kind without a second card posts a single leg, whose side the
// user chooses. The order matters too, since topluTurAdimi steps through it and harfleBaslayanTur
// takes the first match.
const QList<TopluTur>& topluTurler()
{
    using K = KartTuru;
    // Built once and never changed, so the pointers and references the look-ups below hand out
    // stay valid.
    static const QList<TopluTur> turler{
        tur("N0", "Nakit B/A", K::Kasa, std::nullopt, 10, "B.Dekont"),
        tur("N1", "Nakit Ödeme", K::Kasa, K::Cari, 2, "Nakit"),
        tur("N2", "Nakit Tahsilat", K::Cari, K::Kasa, 2, "Nakit"),
        tur("N3", "Bankaya Nakit", K::Kasa, K::Banka, 2, "Nakit"),
        tur("N4", "Bankadan Nakit", K::Banka, K::Kasa, 2, "Nakit"),
        tur("N5", "Gider Ödemesi", K::Kasa, K::GelirGider, 2, "Nakit"),
        tur("N6", "Gelir Tahsilatı", K::GelirGider, K::Kasa, 2, "Nakit"),
        tur("NB", "Nakit Kasa Virmanı", K::Kasa, K::Kasa, 10, "Virman"),
        tur("B0", "Banka B/A", K::Banka, std::nullopt, 10, "B.Dekont"),
        tur("B2", "Gelen Havale", K::Cari, K::Banka, 9, "Havale"),
        tur("B3", "Giden Havale", K::Banka, K::Cari, 9, "Havale"),
        tur("B4", "Banka Gideri", K::Banka, K::GelirGider, 8, "Dekont"),
        tur("B5", "Banka Geliri", K::GelirGider, K::Banka, 8, "Dekont"),
        tur("B6", "Banka Virman", K::Banka, K::Banka, 10, "Virman"),
        tur("P0", "Pos B/A", K::Pos, std::nullopt, 10, "B.Dekont"),
        tur("P1", "Pos Tahsilat", K::Cari, K::Pos, 6, "Pos"),
        tur("P2", "Pos Gelir Tahsilatı", K::GelirGider, K::Pos, 6, "Pos"),
        tur("T0", "Kredi K.B/A", K::KrediKarti, std::nullopt, 10, "B.Dekont"),
        tur("T1", "Kredi K.ile Öd.", K::KrediKarti, K::Cari, 5, "Kredi K."),
        tur("T2", "Kredi K.ile Gider Öd.", K::KrediKarti, K::GelirGider, 5, "Kredi K."),
        tur("C0", "Cari Hes.B/A", K::Cari, std::nullopt, 10, "B.Dekont"),
        tur("C3", "GG Cari Hesaba Virman", K::GelirGider, K::Cari, 8, "Virman"),
        tur("C4", "Cari Hes.GGK. Virman", K::Cari, K::GelirGider, 8, "Virman"),
        tur("C5", "Cari Hesap Virman", K::Cari, K::Cari, 8, "Virman"),
    };
    return turler;
}

const TopluTur* topluTur(const QString& kod)
{
    for (const TopluTur& t : topluTurler())
        if (t.kod == kod)
            return &t;
    return nullptr;
}

// Steps from the given kind and stops at the ends instead of wrapping: -1 from "N0" stays there,
// and so does +1 from "C5". An unknown code leaves i one past the last entry, so a step of -1, 0
// or +1 gives the last kind.
const TopluTur& topluTurAdimi(const QString& kod, int adim)
{
    const QList<TopluTur>& turler = topluTurler();
    int i = 0;
    while (i < turler.size() && turler.at(i).kod != kod)
        ++i;
    return turler.at(qBound(0, i + adim, int(turler.size()) - 1));
}

// The table's order decides between kinds sharing a letter: "B" gives "B0", "T" gives "T0".
const TopluTur* harfleBaslayanTur(const QString& harf)
{
    for (const TopluTur& t : topluTurler())
        if (t.kod.startsWith(harf))
            return &t;
    return nullptr;
}

// The leading blank is there because satirEkle puts the text straight after the code: "N0" debited
// becomes "N0 Nakit Borçlandırma".
QString baMetni(const QString& kod, bool borc)
{
    static const QHash<QString, QString> adlar{{"N0", s("Nakit")}, {"B0", s("Banka")}, {"C0", s("Cari")},
                                               {"T0", s("Kredi K.")}, {"P0", s("Pos")}};
    const QString ad = adlar.value(kod);
    // "Kredi K." runs into the word without a blank.
    const QString ara = ad.endsWith(u'.') ? QString() : QStringLiteral(" ");
    return u' ' + ad + ara + (borc ? s("Borçlandırma") : s("Alacaklandırma"));
}

BulkMovements::BulkMovements(db::Connection& baglanti, QString kullanici)
    : baglanti_(baglanti), kullanici_(std::move(kullanici)), rx_(kRxAlanlari)
{
}

// Returns the first problem found with the name of the entry control it concerns. The amount is
// asked before the cards, and an unknown kind is answered with the amount's message.
SatirHatasi BulkMovements::satirKontrol(const TopluGiris& g)
{
    const TopluTur* t = topluTur(g.tur);
    if (g.tutar == 0 || !t)
        return {s("Tutar Belirtmelisiniz"), QStringLiteral("f1")};
    if (SatirHatasi h = eksikKart(t->birinci, g.birinci.id, 1))
        return h;
    // Single-card kinds are complete here; the checks below dereference karsi and must not be
    // reached without it.
    if (!t->karsi)
        return {};
    if (SatirHatasi h = eksikKart(*t->karsi, g.karsi.id, 2))
        return h;
    // A transfer to the card it comes from moves nothing and only doubles the card's turnover;
    // the cash kinds offer the same first desk on both sides.
    if (*t->karsi == t->birinci && g.karsi.id == g.birinci.id)
        return {s("Kaynak ve hedef hesaplar aynı"), kartKontrolu(eksikKarti(*t->karsi), 2)};
    return {};
}

// Adds the line without checking amount or cards, so satirKontrol has to be passed first; only an
// unknown kind is dropped silently.
void BulkMovements::satirEkle(const TopluGiris& g)
{
    const TopluTur* t = topluTur(g.tur);
    if (!t)
        return;
    // Just one of the two gets a value and the other stays null: BA for a single-leg line, KARSIID
    // for a two-leg one. satirGirisi relies on the null BA to tell them apart.
    QVariant karsiId, ba;
    if (t->ba())
        ba = g.borc;
    else
        karsiId = g.karsi.id;
    const QString tipa = t->ba() ? t->kod + baMetni(t->kod, g.borc) : t->kutuMetni();
    // The credit side of a single-leg line is kept as a negative amount: 250 credited is stored as
    // -250. toplam, satirGirisi, kasaBankaHareketleri and islemKaydet all count on this sign.
    const double tutar = t->ba() && !g.borc ? -g.tutar : g.tutar;
    // NO starts as 0 and gets its real value from siraNumarala below.
    rx_.append({0, g.birinci.id, g.birinci.kod, g.birinci.unvan, tutar, karsiId, g.aciklama,
                t->ba() ? QString() : g.karsi.kod, t->ba() ? QString() : g.karsi.unvan, t->kod, tipa, g.evrakNo, ba});
    siraNumarala();
}

// The reverse of satirEkle, turning a table line back into the entry it came from.
TopluGiris BulkMovements::satirGirisi(int satir) const
{
    const auto deger = [&](const char* alan) { return rx_.valueAt(satir, rx_.fieldIndex(QLatin1String(alan))); };
    TopluGiris g;
    g.tur = deger("TIP").toString();
    g.birinci = {deger("CHID").toLongLong(), deger("CHKOD").toString(), deger("CHUNVAN").toString()};
    g.karsi = {deger("KARSIID").toLongLong(), deger("KARSIKOD").toString(), deger("KARSIUNVAN").toString()};
    // A two-leg line has a null BA and reads as debit, so its amount keeps its sign. A line with
    // BA false and -250 goes back to 250 below.
    g.borc = deger("BA").isNull() || db::Dataset::toBoolean(deger("BA"));
    g.evrakNo = deger("EVRAKNO").toString();
    g.aciklama = deger("ACIKLAMA").toString();
    g.tutar = deger("TUTAR").toDouble();
    if (!g.borc)
        g.tutar = -g.tutar;
    return g;
}

void BulkMovements::satirSil(int satir)
{
    if (!rx_.moveTo(satir))
        return;
    // Deletes the current row, which is why moveTo has to succeed first.
    rx_.deleteRow();
    siraNumarala();
}

void BulkMovements::siraNumarala()
{
    // The position is noted before the rows are replaced and restored afterwards, held to the last
    // row: with the third of three lines deleted, index 2 becomes 1.
    const int geri = rx_.recNo();
    QVector<db::Dataset::Row> satirlar = rx_.allRows();
    for (int i = 0; i < satirlar.size(); ++i)
        satirlar[i][0] = i + 1;
    rx_.setRows(std::move(satirlar));
    rx_.moveTo(qMin(geri, rx_.recordCount() - 1));
}

// Single-leg credits count as negative, two-leg lines as positive whichever way the money goes:
// 100 on "N1" and 250 credited on "B0" give -150.
double BulkMovements::toplam() const
{
    double t = 0;
    for (int i = 0; i < rx_.recordCount(); ++i)
        t += rx_.valueAt(i, rx_.fieldIndex(QStringLiteral("TUTAR"))).toDouble();
    return t;
}

// Gives one entry for each leg on a cash desk or bank, positive for money coming in. "N3" with 500
// yields -500 for the desk and +500 for the bank; "N1" with 100 yields only -100 for the desk, and
// "C5" yields nothing.
QList<KasaBankaHareketi> BulkMovements::kasaBankaHareketleri() const
{
    const auto kasaBanka = [](KartTuru k) { return k == KartTuru::Kasa || k == KartTuru::Banka; };
    QList<KasaBankaHareketi> out;
    for (int i = 0; i < rx_.recordCount(); ++i) {
        const auto deger = [&](const char* alan) { return rx_.valueAt(i, rx_.fieldIndex(QLatin1String(alan))); };
        const TopluTur* t = topluTur(deger("TIP").toString());
        if (!t)
            continue;
        // A B/A line's amount carries its side; a two-leg line credits the first card.
        const double tutar = deger("TUTAR").toDouble();
        if (kasaBanka(t->birinci))
            out << KasaBankaHareketi{deger("CHID").toLongLong(), t->birinci == KartTuru::Kasa, t->ba() ? tutar : -tutar};
        if (t->karsi && kasaBanka(*t->karsi))
            out << KasaBankaHareketi{deger("KARSIID").toLongLong(), *t->karsi == KartTuru::Kasa, tutar};
    }
    return out;
}

bool BulkMovements::yetkiVar(const QDate& tarih) const
{
    // Each kind's permission is asked once, however many lines use it.
    QSet<QString> sorulan;
    for (int i = 0; i < rx_.recordCount(); ++i) {
        const QString kod = rx_.valueAt(i, rx_.fieldIndex(QStringLiteral("TIP"))).toString();
        if (sorulan.contains(kod))
            continue;
        sorulan.insert(kod);
        if (!core::yetki_harkaydetme(kod))
            return false;
    }
    // The date check comes after the kinds and applies to an empty table too.
    return core::yetki_surelikontrol(QDateTime(tarih, QTime(0, 0)));
}

// Writes the whole table or nothing. An empty table still commits and returns true, with no
// numbers in islemler_.
bool BulkMovements::kaydet(const QDate& tarih, qint64 terminal, const QString& harOzelKod)
{
    hata_.clear();
    islemler_.clear();
    db::Transaction t(baglanti_);
    if (!t.started()) {
        hata_ = baglanti_.lastError();
        return false;
    }
    // The numbers are gathered apart and handed to islemler_ only after the commit, so a failed
    // posting never shows numbers of rows that were rolled back.
    QList<qint64> yazilan;
    try {
        for (int i = 0; i < rx_.recordCount(); ++i)
            yazilan << islemKaydet(i, tarih, terminal, harOzelKod);
    } catch (const core::DbError& e) {
        hata_ = e.message();
        return false; // the guard rolls every line back
    }
    if (!t.commit()) {
        hata_ = baglanti_.lastError();
        return false;
    }
    islemler_ = yazilan;
    return true;
}

// One line: the legs' inserts (card and amount by the kind's sides), then their updates.
qint64 BulkMovements::islemKaydet(int satir, const QDate& tarih, qint64 terminal, const QString& harOzelKod)
{
    const auto deger = [&](const char* alan) { return rx_.valueAt(satir, rx_.fieldIndex(QLatin1String(alan))); };
    const TopluTur* t = topluTur(deger("TIP").toString());
    // Thrown rather than returned, because kaydet appends any returned value as a posted number;
    // the exception is what makes it abandon the other lines.
    if (!t)
        throw core::DbError(s("Bilinmeyen işlem tipi: ") + deger("TIP").toString(), {});
    const double tutar = deger("TUTAR").toDouble();
    core::Tdata2 y(baglanti_);
    // An income or expense card is not an account: its leg gets CHID 0 and the card's ID in
    // GELIRGIDERID. The lists are emptied on each call because one writer serves all the inserts
    // and updates of the line.
    const auto ekle = [&](KartTuru kart, qint64 id, double borc, double alacak) {
        y.listeleriSifirla();
        const bool gg = kart == KartTuru::GelirGider;
        y.ekleAlanN(QStringLiteral("CHID"), gg ? 0 : id);
        if (gg)
            y.ekleAlanN(QStringLiteral("GELIRGIDERID"), id);
        y.ekleAlanN(QStringLiteral("ISLEMTIPI"), t->tip.islemTipi);
        y.ekleAlanA(QStringLiteral("ISLEMTIPIA"), t->tip.islemTipiA);
        y.ekleAlanB(QStringLiteral("ODENDIMI"), true);
        y.ekleAlanA(QStringLiteral("ODENDIMIA"), QStringLiteral("Evet"));
        y.ekleAlanD(QStringLiteral("VADETARIH"), tarih);
        y.ekleAlanF(QStringLiteral("BORC"), borc);
        y.ekleAlanF(QStringLiteral("ALACAK"), alacak);
        y.ekleAlanA(QStringLiteral("TIP"), t->kod);
        y.ekleAlanD(QStringLiteral("TARIH"), tarih);
        const qint64 id2 = y.carihareketEkle();
        // An insert that reports failure by its return value is turned into the same exception, so
        // it too undoes the whole posting.
        if (id2 <= 0)
            throw core::DbError(s("Hareket kaydedilemedi: ") + baglanti_.lastError(), {});
        return id2;
    };
    // A separate step after the inserts, because ISLEMID and KARSIID hold row IDs that exist only
    // once the legs are stored.
    const auto damgala = [&](qint64 id, int sira, qint64 islemId, qint64 karsiId) {
        y.listeleriSifirla();
        y.duzeltAlanD(QStringLiteral("TARIH"), tarih);
        y.duzeltAlanA(QStringLiteral("ACIKLAMA"), metin(deger("ACIKLAMA").toString()));
        y.duzeltAlanA(QStringLiteral("EVRAKNO"), metin(deger("EVRAKNO").toString()));
        y.duzeltAlanN(QStringLiteral("SIRA"), sira);
        y.duzeltAlanN(QStringLiteral("ISLEMID"), islemId);
        y.duzeltAlanN(QStringLiteral("KARSIID"), karsiId);
        y.duzeltAlanA(core::damgaKullaniciKolonu(core::Damga::Olusturma), metin(kullanici_));
        y.duzeltAlan(core::damgaZamanKolonu(core::Damga::Olusturma), baglanti_.dialect().now());
        y.duzeltAlanA(QStringLiteral("HAROZELKOD"), metin(harOzelKod));
        y.duzeltAlanN(QStringLiteral("TERMINALID"), terminal);
        y.carihareketDuzelt(id);
    };
    const qint64 chId = deger("CHID").toLongLong();
    if (t->ba()) {
        const bool borc = db::Dataset::toBoolean(deger("BA"));
        // The stored sign is undone here, so neither column goes negative: -250 with BA false
        // becomes BORC 0 and ALACAK 250, while 100 with BA true becomes BORC 100 and ALACAK 0.
        const qint64 bacak = ekle(t->birinci, chId, borc ? tutar : 0, borc ? 0 : -tutar);
        // A single leg carries its own ID as the number and has no counter row, hence 0.
        damgala(bacak, 1, bacak, 0);
        return bacak;
    }
    // The same amount goes on opposite sides, so the line balances: 80 on "N1" is ALACAK 80 for
    // the desk and BORC 80 for the account.
    const qint64 bacak1 = ekle(t->birinci, chId, 0, tutar);
    const qint64 bacak2 = ekle(*t->karsi, deger("KARSIID").toLongLong(), tutar, 0);
    // Both legs share leg 1's ID as their number and point at each other. With rows 41 and 42, row
    // 41 gets ISLEMID 41 and KARSIID 42, row 42 gets ISLEMID 41 and KARSIID 41. In the stored rows
    // KARSIID is thus a movement's ID, whereas in the line table it is a card's.
    damgala(bacak1, 1, bacak1, bacak2);
    damgala(bacak2, 2, bacak1, bacak1);
    return bacak1;
}

} // namespace finance
