// Accounts on the map: the MAX check, the reads of the accounts, the parameter lines.
#include "accounts/account_map.h"

#include "bind_gps.h"
#include "bind_scm.h"
#include "db_error.h"
#include "u_genel_ortak.h"

#include <QLocale>

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// Locations are stored as whole millionths of a degree: 41015137 becomes 41.015137.
double derece(qint64 milyonda) { return double(milyonda) / 1000000.0; }

// False (after its message) when no account of the firm has a location.
bool lokasyonVar()
{
    // MAX gives one row even when the table is empty, with M then NULL, so the NULL test is needed
    // beside eof.
    const db::Dataset r = core::genel::oku(QStringLiteral("SELECT MAX(GPSENLEM) as M from chtanim"), {});
    if (!r.eof() && !r.isNull(QStringLiteral("M")) && r.integer(QStringLiteral("M")) != 0)
        return true;
    scm_mesaj_kritikdur(u8("Sisteminizde hiçbir lokasyon değeri bulunamadı. VELTGPS ile ilgili ayrıntılı bilgi için "
                           "VELT ile temasa geçin"));
    return false;
}

// The caption column and the location of one account; empty when it has none.
db::Dataset hesapOku(const QString& baslikAlani, qint64 id)
{
    // A column name cannot be a bound parameter, so baslikAlani is joined into the text. Callers
    // must pass a fixed column name, here CHUNVAN or OZELKOD1 to OZELKOD5; only the ID is bound.
    return core::genel::oku(QStringLiteral("SELECT ") + baslikAlani +
                                QStringLiteral(" as BASLIK,GPSENLEM,GPSBOYLAM from chtanim where ID=?"),
                            {id});
}

// A 0 in either coordinate counts as no location, so both must be set before nokta is used.
bool yerlesik(const db::Dataset& r)
{
    return r.integer(QStringLiteral("GPSENLEM")) != 0 && r.integer(QStringLiteral("GPSBOYLAM")) != 0;
}

HaritaNoktasi nokta(const db::Dataset& r)
{
    return {derece(r.integer(QStringLiteral("GPSENLEM"))), derece(r.integer(QStringLiteral("GPSBOYLAM"))),
            r.text(QStringLiteral("BASLIK"))};
}

// Gathers the points while the wait notice is up and opens one map for them all. Every way out,
// the DbError one included, has to close the notice.
void cokluAc(const QStringList& idler, const QString& baslikAlani)
{
    scm_bekleme_goster();
    QList<HaritaNoktasi> noktalar;
    try {
        if (!lokasyonVar()) {
            scm_bekleme_kapat();
            return;
        }
        // An ID that is not a number, has no card or has no location is passed over without a
        // message; the user is told only when no point is left at all.
        for (const QString& metin : idler) {
            bool sayi = false;
            const qint64 id = metin.trimmed().toLongLong(&sayi);
            if (!sayi)
                continue;
            const db::Dataset r = hesapOku(baslikAlani, id);
            if (!r.eof() && yerlesik(r))
                noktalar << nokta(r);
        }
    } catch (const core::DbError& e) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        return;
    }
    // The notice is closed before the message or the map is opened, so neither comes up while it
    // still shows.
    scm_bekleme_kapat();
    if (noktalar.isEmpty()) {
        scm_mesaj_kritikdur(u8("Hesapların hiçbirinin lokasyon bilgileri kayıtlı değil"));
        return;
    }
    gps_yeniharita(haritaParametreleri(noktalar, false));
}

} // namespace

QString koordinatMetni(double derece)
{
    // Six decimals match the stored millionths, and the C locale keeps the point as separator
    // whatever the user's locale. The point is always there, so the loop cannot eat zeros of the
    // whole part: 100 goes "100.000000", "100.", "100".
    QString t = QLocale::c().toString(derece, 'f', 6);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    // A tiny negative value that rounds to zero can leave "-0" after the trimming.
    return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

// Builds the lines that gps_yeniharita takes. tekNokta changes the zoom, the TAKIPARACPENCERE line
// and the caption, not the number of points written. An empty list gives no lines, as there is no
// point to centre on.
QStringList haritaParametreleri(const QList<HaritaNoktasi>& noktalar, bool tekNokta)
{
    if (noktalar.isEmpty())
        return {};
    // The map is centred on the first point, not on the middle of them all, so the order of the
    // list matters.
    const HaritaNoktasi& orta = noktalar.first();
    QStringList p{QStringLiteral("ORTANOKTA_X=") + koordinatMetni(orta.enlem),
                  QStringLiteral("ORTANOKTA_Y=") + koordinatMetni(orta.boylam),
                  tekNokta ? QStringLiteral("ZOOM=14") : QStringLiteral("ZOOM=12"),
                  QStringLiteral("ALTFRAME=Evet"),
                  QStringLiteral("USTFRAME=Hayir"),
                  QStringLiteral("NAVIGASYONTUSLARI=Hayir"),
                  u8("TAMEKRAN=Hayır"),
                  QStringLiteral("TEKNOKTAHARITASI=Evet"),
                  QStringLiteral("FORMGENISLIK=800"),
                  QStringLiteral("FORMYUKSEKLIK=600"),
                  QStringLiteral("FORMSAG=-1"),
                  QStringLiteral("FORMUST=-1"),
                  QStringLiteral("SADECETAKIPNO=0"),
                  tekNokta ? QStringLiteral("TAKIPARACPENCERE=Hayir") : QStringLiteral("TAKIPARACPENCERE=Evet"),
                  QStringLiteral("HARITATIPI=0"),
                  QStringLiteral("HARITATIPISECIMI=Hayir"),
                  u8("TAKIPSECIMI=Hayır"),
                  QStringLiteral("SADECETAKIP=Hayir"),
                  tekNokta ? QStringLiteral("FORMBASLIK=") + orta.baslik + QStringLiteral(" Lokasyonu")
                           : u8("FORMBASLIK=Çok Nokta Lokasyonu"),
                  QStringLiteral("NOKTALARVERILDI=Evet"),
                  QStringLiteral("Basla NOKTALAR")};
    // A point line has the longitude first, while the centre lines above give the latitude first.
    // The fields are split by '|', so one inside a caption becomes a space; replace works in
    // place, hence the copy.
    for (const HaritaNoktasi& n : noktalar)
        p << koordinatMetni(n.boylam) + u'|' + koordinatMetni(n.enlem) + QStringLiteral("|2|2|5|0|") +
                 QString(n.baslik).replace(u'|', u' ') + QStringLiteral("||||1");
    p << QStringLiteral("Bitir NOKTALAR") << QStringLiteral("Bitir PARAMETRELER");
    return p;
}

void harita_teknoktaac(const QString& baslik, double enlem, double boylam)
{
    gps_yeniharita(haritaParametreleri({{enlem, boylam, baslik}}, true));
}

void harita_coknoktaac(const QList<double>& enlemler, const QList<double>& boylamlar, const QStringList& basliklar)
{
    QList<HaritaNoktasi> noktalar;
    // Lists of unequal length are cut to the shortest: 3 latitudes, 3 longitudes and 2 captions
    // give 2 points. With no point left nothing is opened and no message shown.
    const qsizetype n = std::min({enlemler.size(), boylamlar.size(), basliklar.size()});
    for (qsizetype i = 0; i < n; ++i)
        noktalar << HaritaNoktasi{enlemler[i], boylamlar[i], basliklar[i]};
    if (!noktalar.isEmpty())
        gps_yeniharita(haritaParametreleri(noktalar, false));
}

// Checks from the general to the particular, each with its own message: any location at all, then
// the card, then the card's own location. eof must be tested before yerlesik reads the row.
void harita_cariac(qint64 chId)
{
    try {
        if (!lokasyonVar())
            return;
        const db::Dataset r = hesapOku(QStringLiteral("CHUNVAN"), chId);
        if (r.eof()) {
            scm_mesaj_kritikdur(u8("Cari Hesap Bulunamadı!"));
            return;
        }
        if (!yerlesik(r)) {
            scm_mesaj_kritikdur(u8("Cari Hesap lokasyon değerleri bulunamadı. Hesap henüz etiketlenmemiş"));
            return;
        }
        const HaritaNoktasi n = nokta(r);
        harita_teknoktaac(n.baslik, n.enlem, n.boylam);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
}

void harita_carilerac(const QStringList& idler) { cokluAc(idler, QStringLiteral("CHUNVAN")); }

void harita_carilerozelkodluac(const QStringList& idler, int kodNo)
{
    // The number becomes part of a column name, 3 giving OZELKOD3, so anything outside 1 to 5
    // stops here before a query is built.
    if (kodNo < 1 || kodNo > 5)
        return;
    cokluAc(idler, QStringLiteral("OZELKOD") + QString::number(kodNo));
}

} // namespace accounts
