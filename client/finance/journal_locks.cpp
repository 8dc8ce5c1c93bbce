// The journal's lock walk over its listed rows and the layout file of its extra columns. The lock
// statements of one transaction run once and together, and a failed statement counts as a failed
// row instead of a done one.
#include "finance/journal_locks.h"

#include "bind_scm.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include "finance/journal_query.h"

#include "text/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace finance {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// The texts of the two walks.
struct Metinler {
    const char* soru;
    const char* bekleme;
    const char* tamam;
    const char* yapilan;
    const char* yapilamayan;
    const char* hicbiri;
};

const Metinler& metinler(bool kilitle)
{
    static const Metinler kilit{
        "Seçili Gün/Tarih Aralığı İçin Tüm Cari Hareket Evrakları Kilitlenecek. Onaylıyor musunuz?",
        "Kilitleniyor (", "Tüm Evraklar Kilitlendi", " Evrak Kilitlendi, ", " Evrak Kilitlenemedi",
        "Hiçbir Evrak Kilitlenemedi, Kilit Yetkilerinizi Kontrol Edin"};
    static const Metinler acma{
        "Seçili Gün/Tarih Aralığı İçin Tüm Cari Hareket Evrak Kilitleri Açılacak. Onaylıyor musunuz?",
        "Açılıyor (", "Tüm Evrak Kilitleri Açıldı", " Evrak Kilidi Açıldı, ", " Evrak Kilidi Açılamadı",
        "Hiçbir Evrak Kilidi Açılamadı, Kilit Açma Yetkilerinizi Kontrol Edin"};
    return kilitle ? kilit : acma;
}

bool faturaMi(const QString& tip) { return tip.startsWith(u'F'); }

bool yetkili(const QString& tip, bool kilitle)
{
    return kilitle ? core::yetki_harkilitlemevarmi(tip) : core::yetki_harkilitacmavarmi(tip);
}

} // namespace

JournalLocks::JournalLocks(db::Connection& baglanti) : baglanti_(baglanti) {}

// The legs by ISLEMID and the row itself by ID (a row without a stored ISLEMID is its own
// transaction, and an invoice's row is reached so); an invoice's header too; all or nothing, and
// false when no leg is left to update. An
// invoice's header is taken first, as the invoice's own save takes it before its movement: the
// two wait for each other instead of deadlocking (PostgreSQL), which failed one of them.
bool JournalLocks::calistir(qint64 islemId, bool fatura, bool kilitle)
{
    const int deger = kilitle ? 1 : 0;
    db::Transaction t(baglanti_);
    db::Dataset f;
    bool ok = !fatura || baglanti_.query(QStringLiteral("SELECT ID from fatura where CHISLEMID=?") +
                                             baglanti_.dialect().forUpdate(),
                                         f, {islemId});
    ok = ok && baglanti_.exec(QStringLiteral("UPDATE carihareket SET KILITLI=? where ISLEMID=? or ID=?"),
                              {deger, islemId, islemId});
    // A transaction another user deleted (or an invoice cancelled) after the list was read has no
    // rows left: nothing was locked, so the row is not counted as done.
    if (ok && baglanti_.rowsAffected() == 0)
        return false;
    if (ok && fatura && f.recordCount() > 0)
        ok = baglanti_.exec(QStringLiteral("UPDATE fatura set KILITLI=? where ID=?"), {deger, f.integer(QStringLiteral("ID"))});
    if (ok && t.commit())
        return true;
    if (hata_.isEmpty())
        hata_ = baglanti_.lastError();
    return false;
}

bool JournalLocks::hareketKilitle(qint64 islemId, const QString& tip, bool kilitle)
{
    hata_.clear();
    return !tip.isEmpty() && yetkili(tip, kilitle) && calistir(islemId, faturaMi(tip), kilitle);
}

JournalLocks::Sayim JournalLocks::hepsiniIsle(const QList<KilitSatiri>& satirlar, bool kilitle)
{
    hata_.clear();
    Sayim sayim;
    QHash<QPair<qint64, bool>, bool> yapilanlar; // a transaction's statements, by ISLEMID and invoice
    const QString bekleme = u8(metinler(kilitle).bekleme);
    const QString n = QString::number(satirlar.size());
    for (int i = 0; i < satirlar.size(); ++i) {
        scm_bekleme_goster2(bekleme + QString::number(i + 1) + u'/' + n + u')');
        const KilitSatiri& s = satirlar[i];
        bool tamam = !s.tip.isEmpty() && yetkili(s.tip, kilitle);
        if (tamam) {
            const QPair<qint64, bool> anahtar{s.islemId, faturaMi(s.tip)};
            auto it = yapilanlar.constFind(anahtar);
            if (it == yapilanlar.constEnd())
                it = yapilanlar.insert(anahtar, calistir(s.islemId, anahtar.second, kilitle));
            tamam = it.value();
        }
        ++(tamam ? sayim.yapilan : sayim.yapilamayan);
    }
    return sayim;
}

QString JournalLocks::rapor(const Sayim& sayim, bool kilitle, bool* kritik)
{
    const Metinler& m = metinler(kilitle);
    if (kritik)
        *kritik = sayim.yapilan == 0;
    if (sayim.yapilan == 0)
        return u8(m.hicbiri);
    if (sayim.yapilamayan == 0)
        return u8(m.tamam);
    return QString::number(sayim.yapilan) + u8(m.yapilan) + QString::number(sayim.yapilamayan) + u8(m.yapilamayan);
}

bool JournalLocks::tumunuIsle(const QList<KilitSatiri>& satirlar, bool kilitle, const std::function<void()>& yenile)
{
    if (satirlar.isEmpty()) {
        scm_mesaj_kritikdur(u8("Hiçbir Evrak Bulunamadı"));
        return false;
    }
    if (!scm_onay(u8(metinler(kilitle).soru)))
        return false;
    scm_bekleme_goster();
    const Sayim sayim = hepsiniIsle(satirlar, kilitle);
    scm_bekleme_kapat();
    if (yenile)
        yenile();
    if (!hata_.isEmpty())
        scm_mesaj_kritikdur(hata_);
    bool kritik = false;
    const QString metin = rapor(sayim, kilitle, &kritik);
    if (kritik)
        scm_mesaj_kritikdur(metin);
    else
        scm_mesaj_tamam(metin);
    return true;
}

QList<KilitSatiri> JournalLocks::satirlar(const db::Dataset& liste)
{
    QList<KilitSatiri> out;
    db::Dataset d = liste;
    for (d.first(); !d.eof(); d.next())
        out << KilitSatiri{etkinIslemId(d), d.text(QStringLiteral("TIP")).trimmed()};
    return out;
}

const std::array<EkAlan, 7>& ekAlanlar()
{
    static const std::array<EkAlan, 7> alanlar{{
        {"HAROZELKOD", "Har.Özel Kod", "Cari Hareket Özel Kodu", 90},
        {"TERMINALISIM", "Terminal", "Terminal Bağlantısı", 90},
        {"KILITLI", "Kilitli", "Evrak Kilit Pozisyonu", 50},
        {"KKULLANICI", "Kaydeden Kull.", "Kaydeden Kullanıcı", 90},
        {"DKULLANICI", "Değiştiren Kull.", "Değiştiren Kullanıcı", 90},
        {"KTARIHSAAT", "Kayıt Zamanı", "Kayıt Zamanı", 135},
        {"DTARIHSAAT", "Değiştirme Zamanı", "Değiştirme Zamanı", 135},
    }};
    return alanlar;
}

QStringList ekAlanOgeleri()
{
    QStringList out;
    for (const EkAlan& a : ekAlanlar())
        out << u8(a.oge);
    return out;
}

QString ekAlanDosyasi()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DATA/Finansman.velttablo"));
}

bool ekAlanlariKaydet(const QString& dosya, const QList<QPair<QString, int>>& gosterilenler)
{
    QByteArray metin;
    for (const auto& [alan, genislik] : gosterilenler)
        metin += "ALAN=" + alan.toLatin1() + ',' + QByteArray::number(genislik) + "\r\n";
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    QSaveFile f(dosya);
    if (f.open(QIODevice::WriteOnly) && text::saveFileWhole(f, metin))
        return true;
    qWarning("VELTEntegre: %s yazılamadı (%s)", qPrintable(dosya), qPrintable(f.errorString()));
    return false;
}

QStringList ekAlanlariYukle(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> adlar;
    for (const QByteArray& satirBayt : f.readAll().split('\n')) {
        const QString satir = QString::fromLatin1(satirBayt).trimmed();
        const qsizetype esit = satir.indexOf(u'=');
        if (esit < 0 || satir.left(esit) != QLatin1String("ALAN"))
            continue;
        adlar.insert(satir.mid(esit + 1).section(u',', 0, 0));
    }
    QStringList out;
    for (const EkAlan& a : ekAlanlar())
        if (adlar.contains(QLatin1String(a.alan)))
            out << QLatin1String(a.alan);
    return out;
}

} // namespace finance
