// Collecting and writing one row: the first value of a column wins, values keep their types,
// a text wider than its column raises before the statement, a fraction takes its column's
// decimals, and a failed statement raises with the database's message.
#include "frame/kayit_verisi.h"

#include "frame/kayit_hatasi.h"
#include "frame/metin_genisligi.h"
#include "frame/sayi_olcegi.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace tcpext {

namespace {
// The day alone: the connection writes a date as that day's midnight, and building a local
// midnight time would consult the time-zone rules for every value of a bulk write.
QDate gunu(const QDateTime& v) { return v.date(); }
QDateTime saniyesi(const QDateTime& v)
{
    const QTime t = v.time();
    return QDateTime(v.date(), QTime(t.hour(), t.minute(), t.second()));
}
} // namespace

KayitVerisi::KayitVerisi(db::Connection& connection) : connection_(connection)
{
    // Room for a document row's columns at once, instead of growing them step by step.
    constexpr qsizetype kSutunlar = 64;
    sutunlar_.reserve(kSutunlar);
    anahtarlar_.reserve(kSutunlar);
    degerler_.reserve(kSutunlar);
}

void KayitVerisi::hazirla()
{
    sutunlar_.clear();
    anahtarlar_.clear();
    degerler_.clear();
    sunucuZamani_.clear();
    atamaSutunlari_.clear();
    atamaDegerleri_.clear();
    kayit_ = db::Dataset();
}

// A column name's folded hash: names that differ in it differ without regard to case. ASCII
// letters fold to lower case, as the engine's folding takes them, without its table.
quint32 KayitVerisi::katla(const QString& sutun)
{
    quint32 h = 2166136261u;
    for (const QChar ch : sutun) {
        const char16_t u = ch.unicode();
        const char16_t f = u < 0x80 ? (u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u) : ch.toCaseFolded().unicode();
        h = (h ^ f) * 16777619u;
    }
    return h;
}

// Without regard to case, since the engines fold column names; a record of fifty columns asks
// this fifty times, so only names of the same folded hash are compared.
bool KayitVerisi::varmi(const QString& sutun, quint32 anahtar) const
{
    for (qsizetype i = 0; i < anahtarlar_.size(); ++i)
        if (anahtarlar_.at(i) == anahtar && sutunlar_.at(i).compare(sutun, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool KayitVerisi::alanvarmi(const QString& sutun) const { return varmi(sutun, katla(sutun)); }

void KayitVerisi::ekleDeger(const QString& sutun, const QVariant& deger)
{
    const quint32 anahtar = katla(sutun);
    if (varmi(sutun, anahtar))
        return;
    sutunlar_ << sutun;
    anahtarlar_ << anahtar;
    degerler_ << deger;
}

void KayitVerisi::atamaEkle(const QString& sutun, const QVariant& deger)
{
    atamaSutunlari_ << sutun;
    atamaDegerleri_ << deger;
}

void KayitVerisi::EkleAlanB(const QString& sutun, bool deger) { ekleDeger(sutun, deger ? 1 : 0); }
void KayitVerisi::EkleAlanA(const QString& sutun, const QString& deger) { ekleDeger(sutun, deger); }
void KayitVerisi::EkleAlanN(const QString& sutun, qint64 deger) { ekleDeger(sutun, deger); }
void KayitVerisi::EkleAlanF(const QString& sutun, double deger) { ekleDeger(sutun, deger); }
void KayitVerisi::EkleAlanD(const QString& sutun, const QDateTime& deger) { ekleDeger(sutun, gunu(deger)); }
void KayitVerisi::EkleAlanDT(const QString& sutun, const QDateTime& deger) { ekleDeger(sutun, saniyesi(deger)); }

void KayitVerisi::EkleAlanSunucuZamani(const QString& sutun)
{
    if (!alanvarmi(sutun) && !sunucuZamani_.contains(sutun, Qt::CaseInsensitive))
        sunucuZamani_ << sutun;
}

bool KayitVerisi::DegistirAlanN(const QString& sutun, qint64 deger)
{
    const quint32 anahtar = katla(sutun);
    for (qsizetype i = 0; i < anahtarlar_.size(); ++i)
        if (anahtarlar_.at(i) == anahtar && sutunlar_.at(i).compare(sutun, Qt::CaseInsensitive) == 0) {
            degerler_[i] = deger;
            return true;
        }
    return false;
}

void KayitVerisi::DuzeltAlanB(const QString& sutun, bool deger) { atamaEkle(sutun, deger ? 1 : 0); }
void KayitVerisi::DuzeltAlanA(const QString& sutun, const QString& deger) { atamaEkle(sutun, deger); }
void KayitVerisi::DuzeltAlanN(const QString& sutun, qint64 deger) { atamaEkle(sutun, deger); }
void KayitVerisi::DuzeltAlanF(const QString& sutun, double deger) { atamaEkle(sutun, deger); }
void KayitVerisi::DuzeltAlanD(const QString& sutun, const QDateTime& deger) { atamaEkle(sutun, gunu(deger)); }

qint64 KayitVerisi::ekle(const QString& tablo) { return ekle(connection_, tablo); }

qint64 KayitVerisi::ekle(db::Connection& connection, const QString& tablo)
{
    sutunlaraUydur(tablo, sutunlar_, degerler_);
    qint64 id = 0;
    if (sunucuZamani_.isEmpty()) {
        id = connection.insert(tablo, sutunlar_, degerler_);
    } else {
        QStringList isaretler(degerler_.size(), QStringLiteral("?"));
        for (qsizetype i = 0; i < sunucuZamani_.size(); ++i)
            isaretler << connection.dialect().now();
        id = connection.insert(tablo, sutunlar_ + sunucuZamani_, degerler_, QStringLiteral("ID"), isaretler.join(u','));
    }
    if (id < 0)
        throw KayitHatasi(connection.lastError());
    bosalt();
    return id;
}

void KayitVerisi::bosalt()
{
    sutunlar_.clear();
    anahtarlar_.clear();
    degerler_.clear();
    sunucuZamani_.clear();
}

void KayitVerisi::ekleHepsi(db::Connection& connection, const QString& tablo, std::vector<KayitVerisi>& satirlar)
{
    for (size_t i = 0; i < satirlar.size();) {
        size_t son = i + 1;
        while (son < satirlar.size() && satirlar[son].ayniSekil(satirlar[i]))
            ++son;
        // A column of the database's time is an expression of the VALUES text: such rows go alone.
        if (son - i == 1 || !satirlar[i].sunucuZamani_.isEmpty()) {
            for (; i < son; ++i)
                satirlar[i].ekle(connection, tablo);
            continue;
        }
        QVariantList degerler;
        degerler.reserve(qsizetype(son - i) * satirlar[i].degerler_.size());
        for (size_t k = i; k < son; ++k) {
            sutunlaraUydur(tablo, satirlar[k].sutunlar_, satirlar[k].degerler_);
            degerler += satirlar[k].degerler_;
        }
        if (!connection.insertRows(tablo, satirlar[i].sutunlar_, degerler))
            throw KayitHatasi(connection.lastError());
        for (; i < son; ++i)
            satirlar[i].bosalt();
    }
}

void KayitVerisi::duzelt(const QString& tablo, qint64 id)
{
    if (atamaSutunlari_.isEmpty())
        throw KayitHatasi(QStringLiteral("Güncellenecek alan yok: ") + tablo);
    sutunlaraUydur(tablo, atamaSutunlari_, atamaDegerleri_);
    QStringList sets;
    for (const QString& c : atamaSutunlari_)
        sets << c + QStringLiteral("=?");
    QVariantList params = atamaDegerleri_;
    params << id;
    if (!connection_.exec(QStringLiteral("UPDATE %1 SET %2 WHERE ID=?").arg(tablo, sets.join(u',')), params))
        throw KayitHatasi(connection_.lastError());
    if (!connection_.query(QStringLiteral("SELECT * FROM %1 WHERE ID=?").arg(tablo), kayit_, {id}))
        throw KayitHatasi(connection_.lastError());
    atamaSutunlari_.clear();
    atamaDegerleri_.clear();
}

} // namespace tcpext
