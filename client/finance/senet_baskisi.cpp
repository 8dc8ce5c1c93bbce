// The note print: the design file read as data, the one query of the note (bound), and the page.
#include "finance/senet_baskisi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "data.h"
#include "field_binding.h"

#include "db/connection.h"
#include "text/cp1254.h"

#include <QCoreApplication>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace finance {
namespace {

constexpr int kBant = 38; // the 10 mm margin in page units
constexpr int kPunto = 10;

} // namespace

// These keys do two jobs: senetDizaynYukle accepts only them from the design file, and
// senetSayfasi lays the fields out in this order. METIN1 to METIN3 are not filled by senetDoldur,
// so they print the text written in the design file.
const QStringList& senetAnahtarlari()
{
    static const QStringList k{"EVRAKTARIH", "VADETARIH", "VADETARIH2", "VADEGUN", "TUTAR", "TUTARYAZIYLA",
                               "CHUNVAN", "ADRES", "SENETNO", "KAYITNO", "TERMINALISIM", "HAROZELKOD",
                               "ACIKLAMA", "EVRAKNO", "METIN1", "METIN2", "METIN3"};
    return k;
}

// The path starts at the program's own folder, so the working directory it was launched from does
// not matter.
QString senetDizaynDosyasi()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DATA/SenetDizayn.velttablo"));
}

// Every key gets a default label first, so a file that cannot be opened returns the same design as
// one that sets no field. Callers therefore see no separate error here.
SenetDizayni senetDizaynYukle(const QString& yol)
{
    SenetDizayni d;
    for (const QString& k : senetAnahtarlari())
        d.insert(k, {});
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return d;
    const QString ayirac = QStringLiteral(","), esit = QStringLiteral("=");
    while (!dosya.atEnd()) {
        const QString satir = text::fromCp1254(dosya.readLine()).trimmed();
        // A line such as "TUTAR=1,120,40,x" splits at the equals sign into the key TUTAR and the
        // value "1,120,40,x", which then gives visible, x 120, y 40 and the text "x".
        const QString anahtar = dbu_strparam(satir, 1, esit).trimmed();
        // Blank lines and unknown keys drop out here, which keeps the design limited to the listed
        // keys.
        if (!d.contains(anahtar))
            continue;
        const QString deger = dbu_strparam(satir, 2, esit);
        SenetEtiketi e;
        if (dbu_strparam(deger, 1, ayirac).trimmed() == QLatin1String("1")) {
            e.gorunur = true;
            e.x = dbu_strparam_int(deger, 2, ayirac);
            e.y = dbu_strparam_int(deger, 3, ayirac);
            e.metin = dbu_strparam(deger, 4, ayirac);
        }
        // A key that appears twice keeps its last line, and a line whose first part is not 1 puts
        // the default label back.
        d.insert(anahtar, e);
    }
    return d;
}

// Only the texts of the design change; position and visibility stay as loaded. When no row is
// found, the design is left untouched.
bool senetDoldur(db::Connection& c, qint64 senetId, SenetDizayni& d)
{
    // This fragment goes into both %1 places below, since one arg() call replaces every
    // occurrence. As scalar subqueries, these lookups give NULL when the movement is missing and
    // the note still prints, whereas a missing account card removes the whole row.
    const QString ilkBacak = QStringLiteral("from carihareket c where c.SENETID=s.ID and c.TIP='Z1' and c.SIRA=1");
    db::Dataset q = c.query(
        QStringLiteral("SELECT s.TARIH,s.VADETARIH,s.TUTAR,s.SENETNO,s.KAYITNO,"
                       "(SELECT t.ISIM from terminal t,carihareket c where c.SENETID=s.ID and c.TERMINALID=t.ID "
                       "and c.TIP='Z1' and c.SIRA=1 LIMIT 1) as TERMINALISIM,"
                       "(SELECT c.HAROZELKOD %1 LIMIT 1) as HAROZELKOD,(SELECT c.ACIKLAMA %1 LIMIT 1) as ACIKLAMA,"
                       "ch.CHUNVAN,ch.CHADRESFATURA,ch.ILI,ch.ILCESI,ch.CHTEL1 from chtanim ch,senettanim s "
                       "where ch.ID=s.CHID and s.ID=?")
            .arg(ilkBacak),
        {senetId});
    q.first();
    if (q.recordCount() == 0)
        return false; // the note or its account card is gone
    const QDate tarih = q.dateTime(QStringLiteral("TARIH")).date();
    const QDate vade = q.dateTime(QStringLiteral("VADETARIH")).date();
    const double tutar = q.number(QStringLiteral("TUTAR"));
    QString yaziyla;
    core::Tdata::tutarYaziyla(0, yaziyla, tutar);
    const auto t = [&q](const char* k) { return q.text(QString::fromLatin1(k)); };
    // VADEGUN counts the days from issue to due date: 01.03.2026 to 31.03.2026 gives 30, a due
    // date before the issue date gives a negative number, and a missing date gives 0.
    const QHash<QString, QString> degerler{
        {"EVRAKTARIH", tarih.toString(QStringLiteral("dd.MM.yyyy"))},
        {"VADETARIH", vade.toString(QStringLiteral("dd.MM.yyyy"))},
        {"VADETARIH2", vade.toString(QStringLiteral("dd.MM.yyyy"))},
        {"VADEGUN", QString::number(tarih.isValid() && vade.isValid() ? tarih.daysTo(vade) : 0)},
        {"TUTAR", core::FieldBindings::tutarMetni(tutar)},
        {"TUTARYAZIYLA", yaziyla},
        {"CHUNVAN", t("CHUNVAN")},
        {"ADRES", t("CHADRESFATURA") + u' ' + t("ILI") + u'/' + t("ILCESI") + QStringLiteral(" TEL:") + t("CHTEL1")},
        {"SENETNO", t("SENETNO")},
        {"KAYITNO", t("KAYITNO")},
        {"TERMINALISIM", t("TERMINALISIM")},
        {"HAROZELKOD", t("HAROZELKOD")},
        {"ACIKLAMA", t("ACIKLAMA")}};
    // Any text the design file gave these keys is replaced, even by an empty value.
    for (auto i = degerler.cbegin(); i != degerler.cend(); ++i)
        d[i.key()].metin = i.value();
    return true;
}

// Visibility alone decides what goes on the page, so a visible field with empty text still counts.
// That lets senetYazdir test a design for emptiness before any note data is read.
core::Sayfa senetSayfasi(const SenetDizayni& d)
{
    core::Sayfa sayfa;
    for (const QString& k : senetAnahtarlari()) {
        const SenetEtiketi& e = d.value(k);
        if (!e.gorunur)
            continue;
        // 10 pt, wrapped at the band's right edge and growing down to its bottom.
        core::SayfaMetni m{kBant + e.x, kBant + e.y, std::max(0, core::kSayfaBoyu - 2 * kBant - e.x), e.metin};
        m.punto = kPunto;
        m.kaydir = true;
        // The page lies on its side: kSayfaBoyu runs across and kSayfaEni down. With y 100 the
        // height is kSayfaEni - 176, ending at the lower margin; a field placed below that still
        // gets one row.
        m.yukseklik = std::max(core::kSayfaSatiri, core::kSayfaEni - 2 * kBant - e.y);
        sayfa << m;
    }
    return sayfa;
}

void senetYazdir(qint64 senetId, QWidget* sahip)
{
    const QString bulunamadi = QStringLiteral("Senet Kaydedilmedi ya da Bulunamıyor");
    if (senetId <= 0) {
        scm_mesaj_kritikdur(bulunamadi);
        return;
    }
    const QString dosya = senetDizaynDosyasi();
    SenetDizayni d = senetDizaynYukle(dosya);
    if (!QFileInfo::exists(dosya) || senetSayfasi(d).isEmpty()) {
        // Without a design the page would be blank: nothing is previewed, and the clerk is told why.
        scm_mesaj_kritikdur(QStringLiteral("Senet dizaynı yok ya da yazdırılacak alanı yok, hiçbir şey yazdırılmadı. "
                                           "Alanları %1 dosyasında tanımlayın.")
                                .arg(QDir::toNativeSeparators(dosya)));
        return;
    }
    // A note deleted meanwhile, or one without its account, would print a form of empty fields.
    if (!senetDoldur(core::ClientContext::current()->data.FirmaConnection, senetId, d)) {
        scm_mesaj_kritikdur(bulunamadi);
        return;
    }
    // The page has to be built again, because the one tested above was made before senetDoldur put
    // in the note's values.
    const core::Sayfa sayfa = senetSayfasi(d);
    core::sayfalariOnizle(QStringLiteral("Senet"), QString::number(sayfa.size()) + QStringLiteral(" alan"), {sayfa}, sahip,
                          true);
}

} // namespace finance
