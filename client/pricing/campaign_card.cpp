// The campaign card's record: the header columns by the scope rules, the lines of the card's
// kind from the page tables, and the load that puts each line by its TIP into its table.
#include "pricing/campaign_card.h"

#include "bind_dbu.h"
#include "field_binding.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QLocale>

#include <algorithm>

namespace pricing {

namespace {

// Row n-1 holds the fields of page table n, so tablo(5) has the fifth list. The order is a
// contract: detaylariYukle appends values by position and listeyeEkle takes column 0 as STOKID, so
// a field moved here must move in those calls too.
const QStringList kAlanlar[7] = {
    {"STOKID", "STOKKOD", "STOKISIM", "BIRIM", "MIKTAR", "KOSULNO"},
    {"STOKID", "STOKKOD", "STOKISIM", "BIRIM", "MIKTAR", "FIYAT", "KI1", "KI2", "KI3"},
    {"STOKID", "STOKKOD", "STOKISIM", "BIRIM", "MIKTAR", "FIYAT", "KI1", "KI2", "KI3"},
    {"STOKID", "STOKKOD", "STOKISIM"},
    {"MINTUTAR", "MAXTUTAR", "CARIISKONTO1", "CARIISKONTO2", "EKISKONTO1", "EKISKONTO2"},
    {"STOKID", "STOKKOD", "STOKISIM"},
    {"STOKID", "STOKKOD", "STOKISIM", "MINTUTAR", "MAXTUTAR", "ISKONTO1", "ISKONTO2", "ISKONTO3", "ISKONTO1EK",
     "ISKONTO2EK", "ISKONTO3EK"},
};
// Pairs by index with kUrunKolonlari: the cell KI1 is stored in ISKONTO1. The two lists must keep
// the same length and order, since rounding and writing both walk them side by side.
const QStringList kUrunDegerleri{"MIKTAR", "FIYAT", "KI1", "KI2", "KI3"};
const QStringList kUrunKolonlari{"MIKTAR", "FIYAT", "ISKONTO1", "ISKONTO2", "ISKONTO3"};
// The number cells of the band tables rx5 and rx7 and the columns that store them.
const QList<std::pair<const char*, const char*>> kBantSayilari[2] = {
    {{"MINTUTAR", "MINTUTAR"}, {"MAXTUTAR", "MAXTUTAR"}, {"CARIISKONTO1", "CHISKONTO1"}, {"CARIISKONTO2", "CHISKONTO2"}},
    {{"MINTUTAR", "MINTUTAR"}, {"MAXTUTAR", "MAXTUTAR"}, {"ISKONTO1", "ISKONTO1"}, {"ISKONTO2", "ISKONTO2"}, {"ISKONTO3", "ISKONTO3"}},
};

QString s(const char* t) { return QString::fromUtf8(t); }

// A stored value of 0 or more, else blank.
QVariant pozitif(const QVariant& v) { return !v.isNull() && db::Dataset::toNumber(v) >= 0 ? v : QVariant(); }
// Only a stored 1 shows as "E"; null, 0 or another number shows as "H". ekDegeri is the way back
// and writes 1 for exactly "E", else 0.
QString ekMetni(const QVariant& v) { return db::Dataset::toInteger(v) == 1 ? QStringLiteral("E") : QStringLiteral("H"); }
int ekDegeri(const QVariant& v) { return v.toString() == QLatin1String("E") ? 1 : 0; }
// The period's days are stored as date and time at midnight; satirOkundu takes only the date part
// back.
QVariant gun(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

CampaignCard::CampaignCard(db::Connection& c) : CardRecord(c, QStringLiteral("kampanyatanim"), 0)
{
    for (int i = 0; i < 7; ++i)
        rx_[i] = db::Dataset(kAlanlar[i]);
    // The same fields as page table 2, so urunleriDuzenle and the product line writer in
    // detaylariYaz serve this table without a case of their own.
    rxStoSonuc_ = db::Dataset(kAlanlar[1]);
    silinecekEkle(QStringLiteral("kampanyatanimkalem"), QStringLiteral("KAMPANYAID"));
}

// Brings back an empty card by assigning default-built header and special code structs, so a field
// added to either struct needs its default there and no line here.
void CampaignCard::sifirla()
{
    baslik = KampanyaBasligi();
    for (db::Dataset& t : rx_)
        t.clear();
    ozelKodKosulu = OzelKodKosulu();
    kosullar.temizle();
    sonuclar.temizle();
    // The conversion rules (rx11) belong to the window, not to a card: a new card keeps them.
    rxStoSonuc_.clear();
}

// Turns a cell into a number, giving bos for null, blank or unreadable content. Callers pick bos
// to suit: 0 for a quantity that must exist, -1 for a blank to be stored, NaN where blank must be
// told from every real number.
double CampaignCard::hucreSayisi(const QVariant& v, double bos)
{
    if (v.isNull())
        return bos;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        if (t.isEmpty())
            return bos;
        bool ok = false;
        // Turkish is tried first, as the dot groups thousands there: "1.000" gives 1000 and "12,5"
        // gives 12.5. "12.5" is no valid Turkish grouping, so it falls through to the C locale and
        // still gives 12.5. Swapping the two would read "1.000" as 1.
        double d = QLocale(QLocale::Turkish).toDouble(t, &ok);
        if (!ok)
            d = QLocale::c().toDouble(t, &ok);
        return ok ? d : bos;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : bos;
}

// The result rows follow the rules of tables 2 and 3: a blank value stays blank and there is no
// KOSULNO to convert.
void CampaignCard::stoSonucDuzenle() { urunleriDuzenle(rxStoSonuc_, false); }

// Tables 4 and 6 hold only a product's ID, code and name, so there is nothing to round and they
// fall through. The comparison serves as the index: 0 picks the columns of table 5, 1 those of
// table 7.
void CampaignCard::satirlariDuzenle(int n)
{
    if (n >= 1 && n <= 3)
        urunleriDuzenle(tablo(n), n == 1);
    else if (n == 5 || n == 7)
        bantlariDuzenle(tablo(n), kBantSayilari[n == 7]);
}

// A typed amount or rate is kept to its column's decimals, so the grid shows what both engines
// store (SQLite kept 1234.567 of a two-decimal column, PostgreSQL rounded it). Blank cells and
// texts that are no number stay as they are.
void CampaignCard::bantlariDuzenle(db::Dataset& t, const QList<std::pair<const char*, const char*>>& sayilar)
{
    // Works on a copy of the rows and puts it back in one go. The row count does not change here,
    // so the current row can be restored as it was.
    QVector<db::Dataset::Row> satirlar = t.allRows();
    for (db::Dataset::Row& r : satirlar)
        for (const auto& [alan, kolon] : sayilar) {
            const int i = t.fieldIndex(QLatin1String(alan));
            // NaN marks blank or unreadable cells, because 0 and negative numbers are real input
            // here and must be rounded like the others.
            const double v = hucreSayisi(r.value(i), qQNaN());
            // The decimals come from the storing column, whose name can differ from the cell's:
            // CARIISKONTO1 is looked up as CHISKONTO1. With two decimals, 1234.567 goes to yuvarla
            // with -2 and becomes 1234.57. A negative answer leaves the cell untouched.
            const int ondalik = core::kolonOndaligi(QStringLiteral("kampanyatanimkalem"), QLatin1String(kolon));
            if (!qIsNaN(v) && ondalik >= 0)
                r[i] = yuvarla(v, -ondalik);
        }
    const int guncel = t.recNo();
    t.setRows(satirlar);
    t.moveTo(qMin(guncel, t.recordCount() - 1));
}

// Drops rows without a product and brings the values of the rest to the form they are stored in.
// kosul marks the condition table, which has a group number and a quantity but no price or
// discounts.
void CampaignCard::urunleriDuzenle(db::Dataset& t, bool kosul)
{
    // A call that arrives while the rows are being replaced returns at once. The flag is cleared
    // only on the last line, so a return added in between must clear it as well, or later calls
    // would do nothing.
    if (duzenleniyor_)
        return;
    duzenleniyor_ = true;
    const int guncel = t.recNo();
    QVector<db::Dataset::Row> satirlar;
    const int stok = t.fieldIndex(QStringLiteral("STOKID"));
    // The row is taken by value, so edits reach the table only through satirlar. The order of the
    // rows that remain is kept.
    for (db::Dataset::Row r : t.allRows()) {
        if (db::Dataset::toInteger(r.value(stok)) <= 0)
            continue;
        if (kosul) {
            const int m = t.fieldIndex(QStringLiteral("MIKTAR"));
            // A condition always ends up with a quantity: blank or unreadable text becomes 0,
            // whereas the result columns below keep a blank as blank.
            r[m] = yuvarla(hucreSayisi(r.value(m), 0), -3);
            // The group number as a number: typed "1.000" was stored as 1.
            const int no = t.fieldIndex(QStringLiteral("KOSULNO"));
            // The cast cuts the fraction off, so "2,9" becomes group 2; blank becomes 0.
            r[no] = qint64(hucreSayisi(r.value(no), 0));
        } else {
            // Three decimals, or fewer where the column keeps fewer (the discounts keep two).
            for (int k = 0; k < kUrunDegerleri.size(); ++k) {
                // k picks the cell and its storing column together, here KI1 with ISKONTO1.
                const int i = t.fieldIndex(kUrunDegerleri[k]);
                const int kolon = core::kolonOndaligi(QStringLiteral("kampanyatanimkalem"), kUrunKolonlari[k]);
                const double v = hucreSayisi(r.value(i), -1);
                // A discount of 12.346 in a two-decimal column is rounded with min(3, 2) = 2 to
                // 12.35; an unknown column (negative kolon) gets three decimals. Blank, unreadable
                // and negative values all become an empty cell, while 0 stays as a real value.
                r[i] = v >= 0 ? QVariant(yuvarla(v, -(kolon >= 0 ? std::min(3, kolon) : 3))) : QVariant();
            }
        }
        satirlar << r;
    }
    t.setRows(satirlar);
    // Rows may have been dropped, so the old position is capped: with position 4 and three rows
    // left, it moves to 2.
    t.moveTo(qMin(guncel, t.recordCount() - 1));
    duzenleniyor_ = false;
}

// A band row the clerk added but never filled: no product or text, every amount and rate blank,
// no "Ek" set. Stored, it would be a band open on both sides that gives nothing.
bool CampaignCard::bosBant(const db::Dataset& t, const db::Dataset::Row& r)
{
    // Fields are sorted by name, so the order of the tests matters: STOKID before the general STOK
    // prefix, and EK before the numbers, as in EKISKONTO1 and ISKONTO1EK. A new band column whose
    // name contains EK would be treated as an "E"/"H" flag.
    const QStringList& alanlar = t.fieldNames();
    for (int i = 0; i < alanlar.size(); ++i) {
        const QString& alan = alanlar[i];
        const QVariant v = r.value(i);
        bool dolu;
        if (alan == QLatin1String("STOKID"))
            dolu = db::Dataset::toInteger(v) > 0;
        else if (alan.startsWith(QLatin1String("STOK")))
            dolu = !v.toString().trimmed().isEmpty();
        else if (alan.contains(QLatin1String("EK")))
            dolu = v.toString() == QLatin1String("E");
        else
            dolu = !qIsNaN(hucreSayisi(v, qQNaN()));
        // One filled field keeps the row. A typed 0 counts as filled, but text that is no number
        // does not, so a row holding nothing else is dropped.
        if (dolu)
            return false;
    }
    return true;
}

// Prepares all tables for writing, whatever the card's kind. Product rows go when they have no
// STOKID; band rows go only when bosBant finds nothing in them, since a band with blank bounds but
// a discount is valid.
void CampaignCard::bosSatirlariAt()
{
    for (int n = 1; n <= 3; ++n)
        satirlariDuzenle(n);
    stoSonucDuzenle();
    for (int n : {5, 7}) {
        db::Dataset& t = tablo(n);
        QVector<db::Dataset::Row> dolu;
        for (const db::Dataset::Row& r : t.allRows())
            if (!bosBant(t, r))
                dolu << r;
        // The rows are replaced only if something was dropped, so otherwise the clerk's current
        // row stays where it is.
        if (dolu.size() != t.allRows().size()) {
            t.setRows(dolu);
            t.first();
        }
    }
}

// Adds a product to a table whose first three fields are STOKID, STOKKOD and STOKISIM. False means
// the product is already in the list and nothing was changed.
bool CampaignCard::listeyeEkle(int n, qint64 stokId, const QString& kod, const QString& isim)
{
    db::Dataset& t = tablo(n);
    for (const db::Dataset::Row& r : t.allRows())
        if (db::Dataset::toInteger(r.value(0)) == stokId)
            return false;
    t.append({stokId, kod, isim});
    return true;
}

// Puts the stored header or lines into one text that can be compared later. A null result means
// the read failed; a read that found no rows gives just the closing 0x1d, so callers can tell the
// two apart.
QString CampaignCard::kayitIzi(qint64 kartId, bool kalemler) const
{
    db::Dataset d;
    const QString sql = kalemler ? QStringLiteral("SELECT * FROM kampanyatanimkalem WHERE KAMPANYAID=? ORDER BY ID")
                                 : QStringLiteral("SELECT * FROM kampanyatanim WHERE ID=?");
    if (!connection().query(sql, d, {kartId}))
        return {};
    // The line IDs are left out of the text because a save deletes and inserts the lines again:
    // the same content gets new IDs and must still compare equal. ID only sets the order.
    const int id = d.fieldIndex(QStringLiteral("ID"));
    QStringList satirlar;
    for (const db::Dataset::Row& r : d.allRows()) {
        // Null is written as \N so that it differs from an empty text. Control characters part the
        // fields and rows, so ("ab", "c") and ("a", "bc") do not give the same text.
        QStringList v;
        for (int i = 0; i < r.size(); ++i)
            if (!kalemler || i != id)
                v << (r[i].isNull() ? QStringLiteral("\\N") : db::Dataset::toText(r[i]));
        satirlar << v.join(QChar(0x1f));
    }
    return satirlar.join(QChar(0x1e)) + QChar(0x1d); // never null once read
}

// Compares the stored card with the traces satirOkundu took. kontrol asks with the header,
// detaylariYaz for the lines alone. False means no change is known, which includes reads that
// failed; hata is filled only with true.
bool CampaignCard::baskasiDegistirdi(bool baslikla, QString& hata) const
{
    // A new card has nothing stored to compare, and without a line trace from the load there is no
    // base for a comparison.
    if (yeni() || kalemIzi_.isNull())
        return false;
    bool degisti = false;
    if (baslikla) {
        // This local text hides the member baslik inside the block.
        const QString baslik = kayitIzi(id(), false);
        // A card deleted meanwhile is the save's own "Kayıt bulunamadı!"; a failed read, its own error.
        if (baslik.isNull() || baslik == QString(QChar(0x1d)))
            return false;
        degisti = baslik != baslikIzi_;
    }
    if (!degisti) {
        // The lines are read only if the header has not already settled it. A card whose lines are
        // all gone still gives a non-null text and so counts as changed.
        const QString kalemler = kayitIzi(id(), true);
        degisti = !kalemler.isNull() && kalemler != kalemIzi_;
    }
    if (degisti)
        hata = s("Üzerinde çalıştığınız kampanya kartı başka bir kullanıcı tarafından değiştirilmiş. "
                 "Değişiklikleriniz kaydedilmedi; kartı yeniden açın.");
    return degisti;
}

// A band whose lower bound reaches its upper one holds for no total: stored, it was never offered.
QString CampaignCard::bantSinirHatasi(const db::Dataset& t)
{
    // A blank bound reads as -1 and leaves that side open, so blank to 500 passes. 100 to 100 is
    // refused just like 200 to 100. The row number in the message starts at 1 and counts the
    // table's rows as they stand, blank ones included.
    const int cMin = t.fieldIndex(QStringLiteral("MINTUTAR")), cMax = t.fieldIndex(QStringLiteral("MAXTUTAR"));
    for (int r = 0; r < t.allRows().size(); ++r) {
        const double alt = hucreSayisi(t.allRows()[r].value(cMin), -1), ust = hucreSayisi(t.allRows()[r].value(cMax), -1);
        if (alt >= 0 && ust >= 0 && alt >= ust)
            return s("Kampanya Değerleri %1. satır: Alt Tutar Üst Tutardan Küçük Olmalıdır").arg(r + 1);
    }
    return {};
}

// The page tables whose rows the save writes for the card's kind.
QList<const db::Dataset*> CampaignCard::yazilanTablolar() const
{
    // The kinds must match the switch in detaylariYaz. The band table 5 of kind 2 is not listed:
    // it has no STOKID, which is what silinmisUrunHatasi looks up in these tables.
    switch (baslik.tip) {
    case 0: return {&rx_[0], &rx_[1]};
    case 1: return {&rx_[2]};
    case 2: return {&rx_[3]};
    case 3: return {&rx_[5], &rx_[6]};
    case 4: return {&rx9_, &rx10_};
    // With discounts instead of free goods, kind 5 writes its lines with STOKID 0, so there is no
    // product to look up.
    case 5: return ozelKodKosulu.malFazlasi ? QList<const db::Dataset*>{&rxStoSonuc_} : QList<const db::Dataset*>{};
    default: return {};
    }
}

bool CampaignCard::kapsamSilinmis(const QString& tablo, qint64 kimlik) const
{
    // 0 means that no group or warehouse is chosen, so nothing can be missing.
    if (kimlik <= 0)
        return false;
    // True needs both a successful read and an empty answer. The table name is put into the SQL
    // text, as a placeholder cannot stand for one, so callers must pass fixed names and not input.
    db::Dataset d;
    // A failed read keeps the ID: it is not known to be gone.
    return connection().query(QStringLiteral("SELECT ID FROM %1 WHERE ID=?").arg(tablo), d, {kimlik}) && d.isEmpty();
}

// The scope's group or warehouse, chosen while this window was open, deleted since: named, so the
// card does not keep an ID that names no card.
QString CampaignCard::silinmisKapsamHatasi() const
{
    const KampanyaBasligi& b = baslik;
    // Only the choice in force is checked. ekDegerler stores 0 for the IDs of the other choices,
    // so a dead one among them never reaches the card.
    if (b.chSecim == 2 && kapsamSilinmis(QStringLiteral("grup"), b.chGrupId))
        return s("Seçili cari grup silinmiş. Cari grubu yeniden seçin.");
    if (b.depoSecim == 1 && kapsamSilinmis(QStringLiteral("depotanim"), b.depoId))
        return s("Seçili depo kartı silinmiş. Depo kartını yeniden seçin.");
    if (b.depoSecim == 2 && kapsamSilinmis(QStringLiteral("grup"), b.depoGrupId))
        return s("Seçili depo grubu silinmiş. Depo grubunu yeniden seçin.");
    return {};
}

// A product whose stock card was deleted after it was picked: its row shows no code or name, the
// save kept the dead ID and documents found no product for it.
QString CampaignCard::silinmisUrunHatasi()
{
    // Collects each product once, because the check below compares counts: rows with 7, 7 and 9
    // give two IDs, and if only one card comes back, one product is gone. Rows without a product
    // are passed over.
    QVariantList idler;
    for (const db::Dataset* t : yazilanTablolar()) {
        const int c = t->fieldIndex(QStringLiteral("STOKID"));
        for (const db::Dataset::Row& r : t->allRows())
            if (const qint64 id = db::Dataset::toInteger(r.value(c)); id > 0 && !idler.contains(id))
                idler << id;
    }
    // Without products the query would end in an empty IN list, which is not valid SQL on every
    // engine.
    if (idler.isEmpty())
        return {};
    db::Dataset var;
    // Unlike the scope check, a failed read here stops the save, with the database's own error as
    // the message.
    if (!connection().query(QStringLiteral("SELECT ID FROM stoktanim WHERE ID IN (%1)").arg(db::placeholders(idler.size())),
                            var, idler))
        return connection().lastError();
    if (var.recordCount() == idler.size())
        return {};
    return s("Kampanya satırlarından birinin stok kartı silinmiş. Boş görünen satırı çıkarın ya da ürününü yeniden seçin.");
}

// Runs the checks in order until one sets hata, those that need no query for the card first. The
// result is read from hata itself, so it must come in empty: text left in it would skip checks and
// give false.
bool CampaignCard::kontrol(QString& hata)
{
    if (baslik.kod.trimmed().isEmpty())
        hata = s("Kampanya Kart Kodu Belirtmelisiniz");
    else if (baslik.isim.trimmed().isEmpty())
        hata = s("Kampanya Kart İsmi Belirtmelisiniz");
    // A period that ends before it starts holds on no day: the card was stored and never offered.
    else if (baslik.tarihSecim == 1 && baslik.son < baslik.ilk)
        hata = s("Bitiş Tarihi Başlangıç Tarihinden Önce Olamaz");
    // Kind 2 keeps its bands in table 5 and kind 3 in table 7; the other kinds have no bounds to
    // compare.
    if (hata.isEmpty() && (baslik.tip == 2 || baslik.tip == 3))
        hata = bantSinirHatasi(tablo(baslik.tip == 2 ? 5 : 7));
    // A special code longer than its column (a list item chosen whole) is named, not cut or
    // refused by the database.
    for (int i = 0; hata.isEmpty() && baslik.chSecim == 1 && i < 5; ++i)
        hata = core::metinUzunlukHatasi(QStringLiteral("kampanyatanim"), QStringLiteral("CHOZELKOD%1").arg(i + 1),
                                        s("Özel Kod%1").arg(i + 1), baslik.ozelKod[i]);
    if (hata.isEmpty() && baslik.tip == 5)
        hata = core::metinUzunlukHatasi(QStringLiteral("kampanyatanimkalem"), QStringLiteral("OZELKOD"),
                                        s("Özel Kod Değeri"), ozelKodKosulu.ozelKod);
    if (hata.isEmpty())
        hata = silinmisKapsamHatasi();
    if (hata.isEmpty())
        hata = silinmisUrunHatasi();
    // The return value is not needed, since a change found puts its message into hata.
    if (hata.isEmpty())
        baskasiDegistirdi(true, hata);
    return hata.isEmpty();
}

// Fills the header columns from baslik. Values of a scope that is not chosen are written as 0 or
// empty text, so the stored row holds one scope only, even if the clerk filled another before
// switching.
void CampaignCard::ekDegerler(QVariantMap& y, bool)
{
    const KampanyaBasligi& b = baslik;
    y.insert(QStringLiteral("KOD"), b.kod);
    y.insert(QStringLiteral("ISIM"), b.isim);
    y.insert(QStringLiteral("ACIKLAMA"), b.aciklama);
    y.insert(QStringLiteral("AKTIF"), b.aktif ? 1 : 0);
    y.insert(QStringLiteral("KAMPANYATIP"), b.tip);
    y.insert(QStringLiteral("TARIHSECIM"), b.tarihSecim);
    y.insert(QStringLiteral("ILKTARIH"), gun(b.ilk));
    y.insert(QStringLiteral("SONTARIH"), gun(b.son));
    y.insert(QStringLiteral("CHOZELKODSECIM"), b.chSecim);
    const bool ozelKodlu = b.chSecim == 1;
    for (int i = 0; i < 5; ++i) {
        // The tick and the text are independent: with the special code scope chosen, a code typed
        // beside an unticked box is stored too and comes back on the next load.
        y.insert(QStringLiteral("CHOZELKOD%1SECILI").arg(i + 1), ozelKodlu && b.ozelKodSecili[i] ? 1 : 0);
        y.insert(QStringLiteral("CHOZELKOD%1").arg(i + 1), ozelKodlu ? b.ozelKod[i] : QString());
    }
    y.insert(QStringLiteral("CHOZELKODVEVEYA"), ozelKodlu ? b.veVeya : 0);
    // With chSecim 2 the group ID is stored and the codes above are empty; with chSecim 1 it is
    // the reverse. The warehouse and its group follow depoSecim in the same way.
    y.insert(QStringLiteral("CHGRUPID"), b.chSecim == 2 ? b.chGrupId : 0);
    y.insert(QStringLiteral("DEPOSECIM"), b.depoSecim);
    y.insert(QStringLiteral("DEPOID"), b.depoSecim == 1 ? b.depoId : 0);
    y.insert(QStringLiteral("DEPOGRUPID"), b.depoSecim == 2 ? b.depoGrupId : 0);
    y.insert(QStringLiteral("K3STOKSECIM"), b.k3StokSecim);
    y.insert(QStringLiteral("K3TOPLAMKRITERI"), b.k3ToplamKriteri);
    y.insert(QStringLiteral("K3STOKGRUPID"), 0);
    y.insert(QStringLiteral("K4STOKSECIM"), b.k4StokSecim);
    y.insert(QStringLiteral("K4TOPLAMKRITERI"), b.k4ToplamKriteri);
    y.insert(QStringLiteral("K4STOKGRUPID"), 0);
    y.insert(QStringLiteral("K4ISKONTOUYGULAMASEKLI"), b.k4IskontoSekli);
    y.insert(QStringLiteral("KDMFKOSULMIKTARTIP"), b.kdmfKosul);
    y.insert(QStringLiteral("KDMFSONUCMIKTARTIP"), b.kdmfSonuc);
    y.insert(QStringLiteral("KDMFPROMOSYONTIP"), b.kdmfPromosyon);
}

// Inserts one line. kolonlar and degerler must have the same length and order, as KAMPANYAID and
// TIP are put in front of both: a lone STOKID gives three columns and three placeholders. Columns
// not named take the table's default.
bool CampaignCard::satirYaz(qint64 kartId, int tip, const QStringList& kolonlar, const QVariantList& degerler,
                            QString& hata)
{
    const QStringList tum = QStringList{QStringLiteral("KAMPANYAID"), QStringLiteral("TIP")} + kolonlar;
    const QString sql = QStringLiteral("INSERT INTO kampanyatanimkalem (%1) VALUES (%2)")
                            .arg(tum.join(u','), QStringList(tum.size(), QStringLiteral("?")).join(u','));
    if (connection().exec(sql, QVariantList{kartId, tip} + degerler))
        return true;
    hata = connection().lastError();
    return false;
}

// Replaces all lines of the card: tidy the tables, check for another user's change, delete, then
// insert the rows of the card's kind. The tidying comes first so that rows without a product and
// unfilled bands are not written.
bool CampaignCard::detaylariYaz(qint64 kartId, QString& hata)
{
    bosSatirlariAt();
    // Checked again inside the transaction: another user's lines are never replaced unseen.
    if (baskasiDegistirdi(false, hata))
        return false;
    // From here on the old lines are gone, so a false from any later step leaves the card
    // incomplete unless the caller rolls the transaction back.
    if (!connection().exec(QStringLiteral("DELETE FROM kampanyatanimkalem WHERE KAMPANYAID=?"), {kartId})) {
        hata = connection().lastError();
        return false;
    }
    // Hands every row of table n to the writer and stops at the first failure; an empty table
    // counts as success.
    auto her = [&](int n, const std::function<bool(const db::Dataset&, int)>& yaz) {
        const db::Dataset& t = tablo(n);
        for (int r = 0; r < t.allRows().size(); ++r)
            if (!yaz(t, r))
                return false;
        return true;
    };
    auto v = [](const db::Dataset& t, int r, const QString& alan) {
        return t.allRows()[r].value(t.fieldIndex(alan));
    };
    // Returns a writer for product lines of the given TIP. tip is captured by value because the
    // returned lambda outlives this call; the rest is captured by reference and lives until
    // detaylariYaz ends.
    auto urun = [&](int tip) {
        return [&, tip](const db::Dataset& t, int r) {
            QVariantList d{db::Dataset::toInteger(v(t, r, QStringLiteral("STOKID")))};
            // A blank value is stored as -1, which pozitif turns back into a blank on loading, so
            // a price of 0 and no price remain different.
            for (const QString& alan : kUrunDegerleri)
                d << hucreSayisi(v(t, r, alan), -1);
            return satirYaz(kartId, tip, QStringList{QStringLiteral("STOKID")} + kUrunKolonlari, d, hata);
        };
    };
    auto liste = [&](int tip) {
        return [&, tip](const db::Dataset& t, int r) {
            return satirYaz(kartId, tip, {QStringLiteral("STOKID")}, {db::Dataset::toInteger(v(t, r, QStringLiteral("STOKID")))},
                            hata);
        };
    };
    // Only the tables of the current kind are written. Lines of another kind went with the delete
    // above, so changing a card's kind and saving drops them from the database.
    switch (baslik.tip) {
    case 0:
        return her(1,
                   [&](const db::Dataset& t, int r) {
                       return satirYaz(kartId, 1, {QStringLiteral("KOSULNO"), QStringLiteral("STOKID"), QStringLiteral("MIKTAR")},
                                       {db::Dataset::toInteger(v(t, r, QStringLiteral("KOSULNO"))),
                                        db::Dataset::toInteger(v(t, r, QStringLiteral("STOKID"))),
                                        hucreSayisi(v(t, r, QStringLiteral("MIKTAR")), 0)},
                                       hata);
                   })
            && her(2, urun(2));
    case 1: return her(3, urun(3));
    case 2:
        // The cells CARIISKONTO and EKISKONTO go into the CHISKONTO columns here. Blank bounds and
        // rates become -1, as in the product lines.
        return her(4, liste(4)) && her(5, [&](const db::Dataset& t, int r) {
                   return satirYaz(kartId, 5,
                                   {QStringLiteral("MINTUTAR"), QStringLiteral("MAXTUTAR"), QStringLiteral("CHISKONTO1"),
                                    QStringLiteral("CHISKONTO2"), QStringLiteral("CHISKONTO1EK"), QStringLiteral("CHISKONTO2EK")},
                                   {hucreSayisi(v(t, r, QStringLiteral("MINTUTAR")), -1),
                                    hucreSayisi(v(t, r, QStringLiteral("MAXTUTAR")), -1),
                                    hucreSayisi(v(t, r, QStringLiteral("CARIISKONTO1")), -1),
                                    hucreSayisi(v(t, r, QStringLiteral("CARIISKONTO2")), -1),
                                    ekDegeri(v(t, r, QStringLiteral("EKISKONTO1"))), ekDegeri(v(t, r, QStringLiteral("EKISKONTO2")))},
                                   hata);
               });
    case 3:
        return her(6, liste(6)) && her(7, [&](const db::Dataset& t, int r) {
                   // The values are collected in the order of the column list given to satirYaz
                   // below: product, bounds, rates, then flags. The product may be 0, since a band
                   // needs none to be kept.
                   QVariantList d{db::Dataset::toInteger(v(t, r, QStringLiteral("STOKID")))};
                   for (const char* alan : {"MINTUTAR", "MAXTUTAR", "ISKONTO1", "ISKONTO2", "ISKONTO3"})
                       d << hucreSayisi(v(t, r, QLatin1String(alan)), -1);
                   for (const char* alan : {"ISKONTO1EK", "ISKONTO2EK", "ISKONTO3EK"})
                       d << ekDegeri(v(t, r, QLatin1String(alan)));
                   return satirYaz(kartId, 7,
                                   {QStringLiteral("STOKID"), QStringLiteral("MINTUTAR"), QStringLiteral("MAXTUTAR"),
                                    QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"), QStringLiteral("ISKONTO3"),
                                    QStringLiteral("ISKONTO1EK"), QStringLiteral("ISKONTO2EK"), QStringLiteral("ISKONTO3EK")},
                                   d, hata);
               });
    case 4: return grupYaz(kartId, 8, rx9_, hata) && grupYaz(kartId, 9, rx10_, hata);
    case 5: {
        const OzelKodKosulu& o = ozelKodKosulu;
        // Kind 5 has one condition line, TIP 10, followed by either the free goods as TIP 11 or a
        // single TIP 12 line with the three discounts.
        if (!satirYaz(kartId, 10, {QStringLiteral("STOKID"), QStringLiteral("STOKOZELKODNO"), QStringLiteral("OZELKOD"), QStringLiteral("MIKTAR")},
                      {0, o.stokOzelKodNo, o.ozelKod, o.miktar}, hata))
            return false;
        if (o.malFazlasi) {
            const auto yaz = urun(11);
            for (int r = 0; r < rxStoSonuc_.allRows().size(); ++r)
                if (!yaz(rxStoSonuc_, r))
                    return false;
            return true;
        }
        // STOKID 0 is more than a filler: detaylariYukle tells discounts from free goods by it.
        return satirYaz(kartId, 12, {QStringLiteral("STOKID"), QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"), QStringLiteral("ISKONTO3")},
                        {0, o.iskonto[0], o.iskonto[1], o.iskonto[2]}, hata);
    }
    default: return true;
    }
}

// Every row of a kind-4 table, group rows and product rows of all groups, the filter lifted.
bool CampaignCard::grupYaz(qint64 kartId, int tip, db::Dataset& rx, QString& hata)
{
    // Lines are inserted in table order and read back by ID, so the rows return in the same
    // sequence.
    for (const db::Dataset::Row& r : rx.allRows()) {
        const auto v = [&rx, &r](const char* a) { return r.value(rx.fieldIndex(QLatin1String(a))); };
        if (!satirYaz(kartId, tip, {QStringLiteral("STOKID"), QStringLiteral("MIKTAR"), QStringLiteral("KOSULNO")},
                      {db::Dataset::toInteger(v("STOKID")), hucreSayisi(v("MIKTAR"), 0), db::Dataset::toInteger(v("KOSULNO"))}, hata))
            return false;
    }
    return true;
}

// A TIP 8 or 9 line into its table, the quantity with its decimals.
void CampaignCard::grupOku(db::Dataset& rx, const db::Dataset& k)
{
    const auto v = [&k](const char* a) { return k.value(QLatin1String(a)); };
    QVector<db::Dataset::Row> rows = rx.allRows();
    // The first and last values are made from the position, as they are not stored: the third line
    // gets 3 and 2. This holds only while lines are appended one at a time in ID order.
    rows.append({int(rows.size()) + 1, v("STOKID"), v("STOKKOD"), v("STOKISIM"), v("BIRIM"), db::Dataset::toNumber(v("MIKTAR")),
                 v("KOSULNO"), int(rows.size())});
    rx.setRows(rows);
}

// Fills baslik from the header row just read and takes the traces that baskasiDegistirdi compares
// against.
void CampaignCard::satirOkundu()
{
    // A load and the read-back after a save: what another user's save is told apart from.
    baslikIzi_ = kayitIzi(id(), false);
    // Both traces come from the database and not from baslik, so IDs set to 0 further down do not
    // look like another user's change. If this read fails the trace is null and the comparison is
    // skipped.
    kalemIzi_ = kayitIzi(id(), true);
    const auto d = [this](const char* k) { return deger(QLatin1String(k)); };
    const auto n = [&](const char* k) { return int(db::Dataset::toInteger(d(k))); };
    KampanyaBasligi& b = baslik;
    b.kod = d("KOD").toString();
    b.isim = d("ISIM").toString();
    b.aciklama = d("ACIKLAMA").toString();
    b.aktif = n("AKTIF") == 1;
    // Values out of range are pulled to the nearest kind, 9 to 5 and -1 to 0, so the switches over
    // tip always meet a kind they know.
    b.tip = qBound(0, n("KAMPANYATIP"), 5);
    // Any other stored value leaves tarihSecim as it was before the load, instead of being pulled
    // into range like the choices around it.
    if (n("TARIHSECIM") == 0 || n("TARIHSECIM") == 1)
        b.tarihSecim = n("TARIHSECIM");
    b.ilk = db::Dataset::toDateTime(d("ILKTARIH")).date();
    b.son = db::Dataset::toDateTime(d("SONTARIH")).date();
    b.chSecim = qBound(0, n("CHOZELKODSECIM"), 2);
    for (int i = 0; i < 5; ++i) {
        b.ozelKodSecili[i] = db::Dataset::toInteger(deger(QStringLiteral("CHOZELKOD%1SECILI").arg(i + 1))) == 1;
        b.ozelKod[i] = deger(QStringLiteral("CHOZELKOD%1").arg(i + 1)).toString();
    }
    b.veVeya = n("CHOZELKODVEVEYA");
    b.chGrupId = db::Dataset::toInteger(d("CHGRUPID"));
    b.depoSecim = qBound(0, n("DEPOSECIM"), 2);
    b.depoId = db::Dataset::toInteger(d("DEPOID"));
    b.depoGrupId = db::Dataset::toInteger(d("DEPOGRUPID"));
    // A group or warehouse deleted since the card was saved shows empty boxes: its ID goes too, so
    // the next save stores none rather than an ID a later card could take over.
    for (qint64* kimlik : {&b.chGrupId, &b.depoId, &b.depoGrupId})
        if (kapsamSilinmis(kimlik == &b.depoId ? QStringLiteral("depotanim") : QStringLiteral("grup"), *kimlik))
            *kimlik = 0;
    b.k3StokSecim = n("K3STOKSECIM");
    b.k3ToplamKriteri = n("K3TOPLAMKRITERI");
    b.k4StokSecim = n("K4STOKSECIM");
    b.k4ToplamKriteri = n("K4TOPLAMKRITERI");
    b.k4IskontoSekli = n("K4ISKONTOUYGULAMASEKLI");
    b.kdmfKosul = db::Dataset::toInteger(d("KDMFKOSULMIKTARTIP"));
    b.kdmfSonuc = db::Dataset::toInteger(d("KDMFSONUCMIKTARTIP"));
    b.kdmfPromosyon = db::Dataset::toInteger(d("KDMFPROMOSYONTIP"));
}

// Rebuilds the page tables from the stored lines. Everything is emptied first, as the rows are
// appended and a second load would otherwise double them.
bool CampaignCard::detaylariYukle(qint64 kartId)
{
    for (db::Dataset& t : rx_)
        t.clear();
    kosullar.temizle();
    sonuclar.temizle();
    rxStoSonuc_.clear();
    db::Dataset k;
    // The outer join keeps lines with no stock card, such as bands, discounts and deleted
    // products; their code, name and unit come back null. ID order is the order in which the save
    // inserted them.
    if (!connection().query(QStringLiteral("SELECT kk.*,st.STOKKOD,st.STOKISIM,st.BIRIM FROM kampanyatanimkalem kk"
                                           " LEFT OUTER JOIN stoktanim st ON kk.STOKID=st.ID WHERE kk.KAMPANYAID=?"
                                           " ORDER BY kk.ID"),
                            k, {kartId})) {
        setHata(connection().lastError());
        return false;
    }
    for (k.first(); !k.eof(); k.next()) {
        const auto v = [&k](const char* alan) { return k.value(QLatin1String(alan)); };
        const QVariant stok = v("STOKID"), kod = v("STOKKOD"), isim = v("STOKISIM"), birim = v("BIRIM");
        switch (k.integer(QStringLiteral("TIP"))) {
        // Quantity and group number are taken as stored, without pozitif, because a condition is
        // written with 0 and not -1 when blank.
        case 1: tablo(1).append({stok, kod, isim, birim, v("MIKTAR"), v("KOSULNO")}); break;
        case 2:
        case 3:
            // For these lines TIP is also the number of the page table.
            tablo(int(k.integer(QStringLiteral("TIP")))).append({stok, kod, isim, birim, pozitif(v("MIKTAR")), pozitif(v("FIYAT")),
                                                                 pozitif(v("ISKONTO1")), pozitif(v("ISKONTO2")),
                                                                 pozitif(v("ISKONTO3"))});
            break;
        case 4: tablo(4).append({stok, kod, isim}); break;
        case 6: tablo(6).append({stok, kod, isim}); break;
        case 5:
            // Values follow the field order of table 5, so both flags come last; pozitif turns the
            // stored -1 of an open bound back into a blank cell.
            tablo(5).append({pozitif(v("MINTUTAR")), pozitif(v("MAXTUTAR")), pozitif(v("CHISKONTO1")),
                             pozitif(v("CHISKONTO2")), ekMetni(v("CHISKONTO1EK")), ekMetni(v("CHISKONTO2EK"))});
            break;
        case 7:
            tablo(7).append({stok, kod, isim, pozitif(v("MINTUTAR")), pozitif(v("MAXTUTAR")), pozitif(v("ISKONTO1")),
                             pozitif(v("ISKONTO2")), pozitif(v("ISKONTO3")), ekMetni(v("ISKONTO1EK")),
                             ekMetni(v("ISKONTO2EK")), ekMetni(v("ISKONTO3EK"))});
            break;
        case 8: grupOku(rx9_, k); break;
        case 9: grupOku(rx10_, k); break;
        case 10:
            ozelKodKosulu.stokOzelKodNo = int(k.integer(QStringLiteral("STOKOZELKODNO")));
            ozelKodKosulu.ozelKod = k.text(QStringLiteral("OZELKOD"));
            ozelKodKosulu.miktar = k.number(QStringLiteral("MIKTAR"));
            break;
        case 11:
        case 12:
            // The product decides here, not the TIP: a line with a STOKID is free goods and sets
            // malFazlasi, one without carries the three discounts.
            if (db::Dataset::toInteger(stok) > 0) {
                rxStoSonuc_.append({stok, kod, isim, birim, pozitif(v("MIKTAR")), pozitif(v("FIYAT")), pozitif(v("ISKONTO1")),
                                    pozitif(v("ISKONTO2")), pozitif(v("ISKONTO3"))});
                ozelKodKosulu.malFazlasi = true;
            } else {
                for (int i = 0; i < 3; ++i)
                    ozelKodKosulu.iskonto[i] = k.number(QStringLiteral("ISKONTO%1").arg(i + 1));
                ozelKodKosulu.malFazlasi = false;
            }
            break;
        // A line with another TIP is passed over without an error, but the next save deletes it
        // together with the rest.
        default: break;
        }
    }
    for (int n = 1; n <= 3; ++n) // the posts of the load normalise too
        satirlariDuzenle(n);
    stoSonucDuzenle();
    // The lists are built only after the loop, when all TIP 8 and 9 lines are in their tables.
    kosullar.listeyiKur();
    sonuclar.listeyiKur();
    for (db::Dataset& t : rx_)
        t.first();
    return true;
}

} // namespace pricing
