// Grid text search over a dataset, card stepping by ID within kind and centre, re-query.
#include "u_genel_arama.h"

#include "bind_scm.h"
#include "client_context.h"
#include "formlar.h"
#include "query.h"
#include "sorgubeklemefrm.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/number_format.h"
#include "text/turkish_case.h"

#include <optional>

namespace core {
namespace {

// Only a-z fold: Turkish letters keep their case, as the comparison always did.
QString kucukAz(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

// A field's text as the clerk reads and types it: a fraction with the decimal comma ("12,5"), a
// date day first ("25.12.2026"), also when SQLite hands the date back as its stored ISO text.
QString alanMetni(const QVariant& deger)
{
    const int tur = deger.metaType().id();
    if (tur == QMetaType::QDateTime || tur == QMetaType::QDate || db::Dataset::isStoredDateText(deger))
        return grid::formatDateTime(db::Dataset::toDateTime(deger));
    QString metin = db::Dataset::toText(deger);
    if (tur == QMetaType::Double || tur == QMetaType::Float)
        metin.replace(u'.', u',');
    return metin;
}

// A number's text with dots between the thousands ("15.431,25"), as the lists show amounts.
QString gruplu(const QString& sayi)
{
    QString t = sayi;
    const qsizetype virgul = t.indexOf(u',');
    const qsizetype bas = t.startsWith(u'-') ? 1 : 0;
    for (qsizetype i = (virgul < 0 ? t.size() : virgul) - 3; i > bas; i -= 3)
        t.insert(i, u'.');
    return t;
}

// The searched text: as typed, and its number when it reads as one ("12.345.678,90").
struct Aranan {
    QString metin;
    std::optional<double> sayi;
};

Aranan aranan(const QString& metin)
{
    bool ok = false;
    const double d = grid::parseNumber(metin, &ok);
    return {metin, ok ? std::optional<double>(d) : std::nullopt};
}

// A number field holds the search as its text shows it, plain or grouped ("1000", "1.000"), or
// as the number typed with the decimals a list shows ("12,50" for 12.5). Whole numbers count
// too: SQLite hands back a whole amount of a numeric column as an integer.
bool sayiIceriyor(const QVariant& deger, const QString& alan, const Aranan& a)
{
    const int tur = deger.metaType().id();
    if (tur != QMetaType::Double && tur != QMetaType::Float && tur != QMetaType::Int && tur != QMetaType::LongLong)
        return false;
    if (a.sayi && db::Dataset::toNumber(deger) == *a.sayi)
        return true;
    // Only a search with a dot can be in the grouped text and not in the plain one.
    return a.metin.contains(u'.') && !alan.contains(u'e') && arama_iceriyormu(a.metin, gruplu(alan));
}

bool kayitIceriyor(const db::Dataset& veri, const Aranan& a)
{
    for (int i = 0; i < veri.fieldCount(); ++i) {
        const QVariant& deger = veri.value(i);
        const QString alan = alanMetni(deger);
        if (arama_iceriyormu(a.metin, alan) || sayiIceriyor(deger, alan, a))
            return true;
    }
    return false;
}

enum class Yon { Ilk, Ileri, Geri };

// The records the grid lists when it shows this dataset (its search and row filters applied);
// empty when there is no such grid, so every record is searched.
QList<bool> listelenenler(const grid::GridModel* model, const db::Dataset& veri)
{
    QList<bool> l;
    if (!model || model->dataset() != &veri)
        return l;
    l.resize(veri.recordCount(), false);
    for (int v = 0; v < model->rowCount(); ++v)
        if (const int k = model->sourceRow(v); k >= 0 && k < l.size())
            l[k] = true;
    return l;
}

bool ara(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip, Yon yon)
{
    scm_bekleme_goster2(QStringLiteral("Aranıyor"));
    const db::Dataset* bagli = model ? model->dataset() : nullptr;
    // A record the grid's filter hides is not searched: a match there could not be shown.
    const QList<bool> listelenen = listelenenler(model, veri);
    if (model)
        model->setDataset(nullptr); // no repaint while walking
    switch (yon) {
    case Yon::Ilk: veri.first(); break;
    case Yon::Ileri: veri.next(); break;
    case Yon::Geri: veri.prior(); break;
    }
    if (veri.eof() && !veri.isEmpty())
        yon == Yon::Geri ? veri.last() : veri.first();
    if (veri.bof() && yon == Yon::Geri && !veri.isEmpty())
        veri.last();
    const int baslangic = veri.recNo();
    bool bulundu = false;
    const Aranan a = aranan(metin);
    for (int n = 0; n < veri.recordCount() && !bulundu; ++n) {
        if ((listelenen.isEmpty() || listelenen.value(veri.recNo())) && kayitIceriyor(veri, a)) {
            bulundu = true;
            break;
        }
        if (yon == Yon::Geri) {
            veri.prior();
            if (veri.bof())
                veri.last();
        } else {
            veri.next();
            if (veri.eof() && yon == Yon::Ileri)
                veri.first();
        }
    }
    if (!bulundu && !veri.isEmpty())
        veri.moveTo(baslangic);
    if (model)
        model->setDataset(bagli);
    scm_bekleme_kapat();
    if (!bulundu)
        scm_mesaj2_kritikdur(QStringLiteral("Arama Metni Bulunamadı"), 2, sahip);
    return bulundu;
}

qint64 komsuKart(const QString& tablo, bool uc, qint64 mevcutId, bool sonraki)
{
    static const QHash<QString, QString> turler{
        {QStringLiteral("bankahesaptanim"), QStringLiteral("(s.CHMUSTERITIP='Banka Hesabı')")},
        {QStringLiteral("postanim"), QStringLiteral("(s.CHMUSTERITIP='Pos Hesabı')")},
        {QStringLiteral("kredikartitanim"), QStringLiteral("(s.CHMUSTERITIP='Kredi Kartı')")},
        {QStringLiteral("kasatanim"), QStringLiteral("(s.CHMUSTERITIP='Kasa')")},
        {QStringLiteral("chtanim"), QStringLiteral("((s.CHMUSTERITIP='Alıcı') or (s.CHMUSTERITIP='Satıcı') or "
                                                   "(s.CHMUSTERITIP='Alıcı+Satıcı') or (s.CHMUSTERITIP='Genel Cari'))")}};
    const QString ad = tablo.toLower();
    const bool cari = turler.contains(ad);
    QStringList sql{(sonraki ? QStringLiteral("SELECT MIN(s.ID) as ID from ") : QStringLiteral("SELECT MAX(s.ID) as ID from ")) +
                        (cari ? QStringLiteral("chtanim") : ad) + QStringLiteral(" s"),
                    QStringLiteral("where s.ID>0")};
    if (cari)
        sql << QStringLiteral("and") << turler.value(ad);
    QVariantList params;
    if (!uc) {
        sql << (sonraki ? QStringLiteral("and s.ID>?") : QStringLiteral("and s.ID<?"));
        params << mevcutId;
    }
    LoginValues& giris = ClientContext::current()->login();
    if (giris.merkezCalismaSekli() == 1 && giris.sorumlulukMerkezi() > 0) {
        sql << QStringLiteral("and ((COALESCE(s.SM,0)=0) or (COALESCE(s.SM,0)=?))");
        params << giris.sorumlulukMerkezi();
    }
    Query& q = ClientContext::current()->data.genelsql;
    q.SQL = sql;
    q.params = params;
    q.open();
    const qint64 id = q.isEmpty() || q.isNull(QStringLiteral("ID")) ? 0 : q.integer(QStringLiteral("ID"));
    q.close();
    return id;
}

} // namespace

// Case-blind for a-z and for the Turkish letters too: a clerk's "çay" finds "ÇAY", "ismi" finds
// both "İSMİ" and a plain-Latin "ISMI".
bool arama_iceriyormu(const QString& metin, const QString& deger)
{
    return kucukAz(deger).contains(kucukAz(metin))
        || text::turkishLower(deger).contains(text::turkishLower(metin));
}

bool arama_ilk(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip)
{
    return ara(veri, model, metin, sahip, Yon::Ilk);
}
bool arama_sonraki(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip)
{
    return ara(veri, model, metin, sahip, Yon::Ileri);
}
bool arama_onceki(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip)
{
    return ara(veri, model, metin, sahip, Yon::Geri);
}

qint64 kart_onceki(const QString& tablo, bool son, qint64 mevcutId) { return komsuKart(tablo, son, mevcutId, false); }
qint64 kart_sonraki(const QString& tablo, bool ilk, qint64 mevcutId) { return komsuKart(tablo, ilk, mevcutId, true); }

void sorgu_yenile(Query& sorgu, grid::GridModel* model)
{
    sorgubeklemefrm().goster();
    const int satir = sorgu.recNo();
    const db::Dataset* bagli = model ? model->dataset() : nullptr;
    if (model)
        model->setDataset(nullptr);
    sorgu.close();
    sorgu.open();
    sorgubeklemefrm().kapat();
    sorgu.moveTo(satir); // a shorter list stays where the dataset stops
    if (model)
        model->setDataset(bagli);
}

} // namespace core
