// The recipe card's record: checks, the load through the join with stoktanim, and the save and
// delete through the core's data2_* writer inside one transaction.
#include "stock/recipe.h"

#include "bind_dbu.h"
#include "db_error.h"
#include "u_data2.h"

#include "db/connection.h"

#include <memory>

namespace stock {

// Holds a recipe in memory, checks it, and moves it between the object and the tables recete and
// recetekalem. yukle reads header and lines before it touches the object; kaydet and sil pass
// their statements as a callback to islemIcinde, which turns a DbError into hata_ and a rollback.
// An id of 0 marks a recipe not yet stored, and it changes only after a commit. kontrol is not
// called by kaydet, so a caller that wants the checks runs them first.
QString kriterKolonu(int kriter)
{
    if (kriter >= 1 && kriter <= 5)
        return QStringLiteral("FIYAT%1").arg(kriter);
    if (kriter == 6)
        return QStringLiteral("FIYATALIS");
    if (kriter == 7)
        return QStringLiteral("FIYATPERAKENDE");
    return {};
}

// Adds in whole thousandths so that binary fractions do not pile up: 0.1 and 0.2 become 100 + 200
// = 300, then 0.3.
double receteMiktarTopla(double eski, double eklenen)
{
    return (yuvarla(eski * 1000, 0) + yuvarla(eklenen * 1000, 0)) / 1000;
}

// Keeps one line per stock card on a side: a second line of the same stokId adds its quantity to
// the first, whose other fields stay. Adding 2.5 to a line of 1.25 leaves one line of 3.75.
void receteSatiriEkle(QList<ReceteSatiri>& taraf, const ReceteSatiri& satir)
{
    for (ReceteSatiri& s : taraf)
        if (s.stokId == satir.stokId) {
            s.miktar = receteMiktarTopla(s.miktar, satir.miktar);
            return;
        }
    ReceteSatiri yeni = satir;
    // Adding to 0 puts a first quantity through the same rounding as a merged one.
    yeni.miktar = receteMiktarTopla(0, satir.miktar);
    taraf.append(yeni);
}

// Answers the first gap found in the order code, name, inputs, outputs, so one message is shown at
// a time; a code or name of blanks counts as missing.
Recipe::Eksik Recipe::kontrol() const
{
    if (kod.trimmed().isEmpty())
        return Eksik::Kod;
    if (isim.trimmed().isEmpty())
        return Eksik::Isim;
    if (girenler.isEmpty())
        return Eksik::Giren;
    if (cikanlar.isEmpty())
        return Eksik::Cikan;
    return Eksik::Yok;
}

QString Recipe::kontrolMesaji(Eksik eksik)
{
    switch (eksik) {
    case Eksik::Kod: return QStringLiteral("Reçete Kodu Belirtmelisiniz");
    case Eksik::Isim: return QStringLiteral("Reçete İsmi Belirtmelisiniz");
    case Eksik::Giren: return QStringLiteral("Reçete için hiç bir giren ürün belirtilmemiş");
    case Eksik::Cikan: return QStringLiteral("Reçete için hiç bir çıkan ürün belirtilmemiş");
    case Eksik::Yok: break;
    }
    return {};
}

void Recipe::temizle()
{
    *this = Recipe();
}

// False means a failed query or no such recipe; receteSor takes an empty hata() as the latter. On
// false the recipe's fields stay as they were, as both reads come before temizle.
bool Recipe::yukle(db::Connection& c, qint64 recipeId)
{
    hata_.clear();
    db::Dataset r;
    if (!c.query(QStringLiteral("SELECT * FROM recete WHERE ID=?"), r, {recipeId}) || r.eof()) {
        hata_ = c.lastError();
        return false;
    }
    db::Dataset k;
    // Ordering by line ID returns the lines in the order they were inserted. The inner join leaves
    // out a line whose stock card does not exist.
    if (!c.query(QStringLiteral("SELECT k.STOKID,s.STOKKOD,s.STOKISIM,s.BIRIM,k.MIKTAR,k.GC FROM recetekalem k "
                                "JOIN stoktanim s ON s.ID=k.STOKID WHERE k.RECETEID=? ORDER BY k.ID"),
                 k, {recipeId})) {
        hata_ = c.lastError();
        return false;
    }
    // temizle replaces the whole object, so the lists below start empty and a second load does not
    // append to the first.
    temizle();
    id = recipeId;
    kod = r.text(QStringLiteral("KOD"));
    isim = r.text(QStringLiteral("ISIM"));
    aktif = r.boolean(QStringLiteral("AKTIF"));
    girenKriter = int(r.integer(QStringLiteral("GIRENFIYATKRITER")));
    cikanKriter = int(r.integer(QStringLiteral("CIKANFIYATKRITER")));
    girenListeId = r.integer(QStringLiteral("GIRENFIYATLISTEID"));
    cikanListeId = r.integer(QStringLiteral("CIKANFIYATLISTEID"));
    // GC true puts a line among the outputs, false among the inputs, matching the flag
    // kalemleriYaz writes. Targets are not stored, so each line starts with target 0.
    for (k.first(); !k.eof(); k.next()) {
        const ReceteSatiri s{k.integer(QStringLiteral("STOKID")), k.text(QStringLiteral("STOKKOD")),
                             k.text(QStringLiteral("STOKISIM")), k.text(QStringLiteral("BIRIM")),
                             k.number(QStringLiteral("MIKTAR")), 0};
        (k.boolean(QStringLiteral("GC")) ? cikanlar : girenler).append(s);
    }
    return true;
}

namespace {

// Owns the three lists that data2_hazirla creates and the data2_* calls fill through raw pointers;
// they must outlive the final insert or update call.
struct Listeler {
    std::unique_ptr<QStringList> c, v, a;
    Listeler() { data2_hazirla(c, v, a); }
};

void kalemleriYaz(db::Connection& c, qint64 receteId, const QList<ReceteSatiri>& satirlar, bool cikan)
{
    for (const ReceteSatiri& s : satirlar) {
        // Fresh lists for each row, since the calls below add to them and a shared set would carry
        // over the previous line's fields.
        Listeler l;
        data2_EkleAlanF(QStringLiteral("RECETEID"), double(receteId), l.c.get(), l.v.get(), l.a.get());
        data2_EkleAlanF(QStringLiteral("STOKID"), double(s.stokId), l.c.get(), l.v.get(), l.a.get());
        data2_EkleAlanB(QStringLiteral("GC"), cikan, l.c.get(), l.v.get(), l.a.get());
        data2_EkleAlanF(QStringLiteral("MIKTAR"), s.miktar, l.c.get(), l.v.get(), l.a.get());
        data2_ekle(QStringLiteral("recetekalem"), c, l.c.get(), l.v.get(), l.a.get());
    }
}

// Throws on a failed query instead of answering false, so kaydet does not report a database error
// as a deleted recipe.
bool receteVar(db::Connection& c, qint64 id)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM recete WHERE ID=?");
    db::Dataset d;
    if (!c.query(sql, d, {id}))
        throw core::DbError(c.lastError(), {sql});
    return db::Dataset::toInteger(d.valueAt(0, 0)) > 0;
}

} // namespace

// The callback has to signal failure by throwing core::DbError; a normal return leads to the
// commit. Other exceptions are not caught here and pass to the caller.
bool Recipe::islemIcinde(db::Connection& c, const std::function<void()>& yaz)
{
    hata_.clear();
    db::Transaction t(c);
    if (!t.started()) {
        hata_ = c.lastError();
        return false;
    }
    try {
        yaz();
    } catch (const core::DbError& e) {
        hata_ = e.message();
        return false; // the guard rolls back
    }
    if (!t.commit()) {
        hata_ = c.lastError();
        return false;
    }
    return true;
}

bool Recipe::kaydet(db::Connection& c)
{
    // The new ID waits in a local until the commit succeeds. After a failed first save id is still
    // 0, so a retry inserts again rather than updating a row that was rolled back.
    qint64 yeniId = id;
    const bool ok = islemIcinde(c, [&] {
        Listeler l;
        const bool yeni = id == 0;
        // Insert and update use different helpers with the same signature, so the field list below
        // is written once for both.
        const auto metin = yeni ? &data2_EkleAlanA : &data2_DuzeltAlanA;
        const auto bayrak = yeni ? &data2_EkleAlanB : &data2_DuzeltAlanB;
        const auto tam = yeni ? &data2_EkleAlanN : &data2_DuzeltAlanN;
        metin(QStringLiteral("KOD"), kod, l.c.get(), l.v.get(), l.a.get());
        metin(QStringLiteral("ISIM"), isim, l.c.get(), l.v.get(), l.a.get());
        bayrak(QStringLiteral("AKTIF"), aktif, l.c.get(), l.v.get(), l.a.get());
        bayrak(QStringLiteral("KILITLI"), false, l.c.get(), l.v.get(), l.a.get());
        tam(QStringLiteral("GIRENFIYATKRITER"), girenKriter, l.c.get(), l.v.get(), l.a.get());
        tam(QStringLiteral("CIKANFIYATKRITER"), cikanKriter, l.c.get(), l.v.get(), l.a.get());
        tam(QStringLiteral("GIRENFIYATLISTEID"), girenListeId, l.c.get(), l.v.get(), l.a.get());
        tam(QStringLiteral("CIKANFIYATLISTEID"), cikanListeId, l.c.get(), l.v.get(), l.a.get());
        if (yeni)
            yeniId = data2_ekle(QStringLiteral("recete"), c, l.c.get(), l.v.get(), l.a.get());
        else if (!receteVar(c, id)) // another user deleted it: its lines would have no recipe
            throw core::DbError(QStringLiteral("Reçete Kartı Bulunamadı!"), {});
        else
            data2_duzelt(QStringLiteral("recete"), id, c, l.c.get(), l.v.get(), l.a.get());
        // Lines are replaced as a whole, not compared, so they get new rows at each save. The
        // header comes first because a new recipe's lines need its yeniId.
        data2_calistir(QStringLiteral("DELETE FROM recetekalem WHERE RECETEID=%1").arg(yeniId), c);
        kalemleriYaz(c, yeniId, girenler, false);
        kalemleriYaz(c, yeniId, cikanlar, true);
    });
    if (ok)
        id = yeniId;
    return ok;
}

// Lines go before their header, in one transaction. The object is cleared only after the commit,
// so a failed delete leaves the recipe in place for another try.
bool Recipe::sil(db::Connection& c)
{
    const bool ok = islemIcinde(c, [&] {
        data2_calistir(QStringLiteral("DELETE FROM recetekalem WHERE RECETEID=%1").arg(id), c);
        data2_calistir(QStringLiteral("DELETE FROM recete WHERE ID=%1").arg(id), c);
    });
    if (ok)
        temizle();
    return ok;
}

} // namespace stock
