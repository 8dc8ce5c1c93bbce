// The waybill merge's list, ticks and kind test, and the reading and summing of waybill lines.
// Everything outside reaches the queries as bound values; the lines of all waybills come in one
// query and are put back into the order of the list.
#include "invoices/waybill_merge.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"

#include "bind_dbu.h"
#include "document_totals.h"

#include "db/connection.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace invoices {
namespace {

// Carries waybills from the database to the lines of one invoice in two stages. The object part
// lists an account's waybills in liste_ and keeps the ticks there; the kind, the IDs and the
// latest date are derived from them. The static part works from IDs alone: ortakBaslik and
// eksikKartDenetle test them, irsaliyeKalemleriniOku reads their lines into brx, and
// birlesikKalemleriKur sums brx into rx, the invoice's lines. Refusals and database errors both
// come back as text for the caller to show.
QString s(const char* t) { return QString::fromUtf8(t); }

// FATURAID holds the waybill's own ID in the fatura table, the one seciliIdler returns; SECILI is
// the tick, set only when it is 1.
const QStringList listeAlanlari{s("TARIH"),      s("FATURANO"), s("IRSALIYENO"), s("OZELKOD"),
                                s("ACIKLAMA"),   s("ISLEMTIPIA"), s("FATURATOPLAM"), s("FATURAID"),
                                s("SECILI"),     s("ISLEMTIPI"), s("CHUNVAN")};

double sayi(const db::Dataset& d, int r, const char* alan)
{
    return db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(QLatin1String(alan))));
}

qint64 tam(const db::Dataset& d, int r, const char* alan)
{
    return db::Dataset::toInteger(d.valueAt(r, d.fieldIndex(QLatin1String(alan))));
}

QString metin(const db::Dataset& d, int r, const char* alan)
{
    return db::Dataset::toText(d.valueAt(r, d.fieldIndex(QLatin1String(alan))));
}

// A deposit row runs against its document when its direction is not the document's: goods go
// out on the debit-side kinds (sales, purchase returns: ISLEMTIPI 2, 3, 6, 7) and come in on
// the others.
bool belgeninTersinde(const db::Dataset& d, int r)
{
    // Folds waybill kinds 5 to 8 onto invoice kinds 1 to 4, so both share one test: 6 gives (6 -
    // 1) % 4 + 1 = 2 and 8 gives 4, while 2 stays 2.
    const int tip = (int(tam(d, r, "BELGETIPI")) - 1) % 4 + 1;
    const bool borcTarafi = tip == 2 || tip == 3;
    // On a sales waybill (6) a deposit row marked "Giriş" is therefore reversed, and
    // irsaliyeKalemleriniOku negates its quantity.
    return metin(d, r, "GC") != (borcTarafi ? s("Çıkış") : s("Giriş"));
}

// A row whose stock card no longer exists would drop out of the invoice, which would then bill
// less than its waybill: the first such row in list order gives the refusal, naming its waybill
// and the card's ID; empty when every card is there.
QString eksikKart(db::Connection& baglanti, const db::Dataset& q, const QHash<qint64, QList<int>>& satirlar,
                  const QList<qint64>& idler, bool yeniEvrak)
{
    // KARTID is the card's ID from a LEFT JOIN, so null means that no card matches the row's
    // STOKID.
    const int kart = q.fieldIndex(s("KARTID"));
    for (qint64 id : idler)
        for (int r : satirlar.value(id)) {
            if (!q.valueAt(r, kart).isNull())
                continue;
            // A stored merged invoice's row names the waybill it came from.
            const qint64 irsaliye = yeniEvrak ? id : tam(q, r, "IRSALIYEID");
            QString no = metin(q, r, "IRSALIYENO");
            // The row's own IRSALIYENO belongs to the document it was read from. For a stored
            // merged invoice that is the invoice, so the number is fetched from the source
            // waybill; a row with no source ID keeps the document's number.
            if (irsaliye > 0 && irsaliye != id)
                no = baglanti.scalar(s("SELECT IRSALIYENO FROM fatura WHERE ID=?"), {irsaliye}).toString();
            return WaybillMerge::eksikKartMetni(no, tam(q, r, "STOKID"));
        }
    return {};
}

} // namespace

QString faturalasanKod(const QString& irsaliyeKodu)
{
    // Waybill kinds lie four above their invoice kinds, so 6 gives 2 and the code F2. The result
    // is used only if the code really is a waybill's.
    const int tip = islemTipiVer(irsaliyeKodu) - 4;
    return irsaliyeMi(irsaliyeKodu) ? WaybillMerge::faturaKodu(tip) : QString();
}

WaybillMerge::WaybillMerge(db::Connection& baglanti) : baglanti_(baglanti), liste_(listeAlanlari) {}

// Returns 0 for an index outside the four entries, such as the -1 of a combo box with no
// selection.
int WaybillMerge::islemTipi(int tipIndeksi)
{
    static const int tipler[4] = {6, 8, 5, 7};
    return tipIndeksi >= 0 && tipIndeksi < 4 ? tipler[tipIndeksi] : 0;
}

// The list and the error text are emptied first, so a failed read leaves no rows of an earlier
// account behind; the reason is then in hata_.
bool WaybillMerge::irsaliyeleriListele(qint64 cariId, int tipIndeksi, const QDate& ilk, const QDate& son)
{
    liste_.clear();
    hata_.clear();
    db::Dataset kart;
    if (!baglanti_.query(s("SELECT ID,ANACHID FROM chtanim WHERE ID=?"), kart, {cariId})) {
        hata_ = baglanti_.lastError();
        return false;
    }
    // A main account (its own ANACHID) lists its sub-accounts' waybills too.
    const bool anaHesap = !kart.isEmpty() && kart.integer(s("ANACHID")) == cariId;
    // The account test changes with anaHesap but takes the same single bound value either way. The
    // range tests TARIH, while the list shows IRSALIYETARIH. Ordering by ID fixes the order that
    // seciliIdler, and through it the merged lines, follow.
    const QString sql = s("SELECT f.ID,f.IRSALIYETARIH,f.IRSALIYENO,f.OZELKOD,f.ACIKLAMA,f.ISLEMTIPIA,f.FATURATOPLAM,"
                          "f.ISLEMTIPI,ch.CHUNVAN FROM fatura f,chtanim ch WHERE (f.CHID=ch.ID) AND ") +
                        (anaHesap ? s("(ch.ANACHID=?)") : s("(ch.ID=?)")) +
                        s(" AND (f.ISLEMTIPI=?) AND (f.TARIH>=?) AND (f.TARIH<?) AND (f.DURUM=1) ORDER BY f.ID");
    db::Dataset q;
    // The whole last day counts, whatever time a waybill's date carries.
    if (!baglanti_.query(sql, q,
                         {cariId, islemTipi(tipIndeksi), QDateTime(ilk, QTime(0, 0)),
                          QDateTime(son.addDays(1), QTime(0, 0))})) {
        hata_ = baglanti_.lastError();
        return false;
    }
    for (q.first(); !q.eof(); q.next()) {
        liste_.append();
        liste_.last();
        liste_.setValue(s("TARIH"), q.dateTime(s("IRSALIYETARIH")).date());
        liste_.setValue(s("IRSALIYENO"), q.text(s("IRSALIYENO")));
        liste_.setValue(s("OZELKOD"), q.text(s("OZELKOD")));
        liste_.setValue(s("ACIKLAMA"), q.text(s("ACIKLAMA")));
        liste_.setValue(s("ISLEMTIPIA"), q.text(s("ISLEMTIPIA")));
        liste_.setValue(s("FATURATOPLAM"), q.number(s("FATURATOPLAM")));
        liste_.setValue(s("FATURAID"), q.integer(s("ID")));
        // Rows start unticked; the readers of this field compare it with 1, so -1 and 0 mean the
        // same.
        liste_.setValue(s("SECILI"), -1);
        liste_.setValue(s("ISLEMTIPI"), q.integer(s("ISLEMTIPI")));
        liste_.setValue(s("CHUNVAN"), q.text(s("CHUNVAN")));
    }
    liste_.first();
    return true;
}

// Toggles one row: 1 becomes -1, and either unticked value becomes 1. A row that cannot be reached
// changes nothing.
void WaybillMerge::isaretDegistir(int satir)
{
    const int yer = liste_.recNo();
    if (!liste_.moveTo(satir))
        return;
    liste_.setValue(s("SECILI"), tam(liste_, satir, "SECILI") == 1 ? -1 : 1);
    // setValue writes to the current row, so the cursor had to move; it goes back to where it
    // stood.
    liste_.moveTo(yer);
}

void WaybillMerge::tumunuIsaretle() { hepsineYaz(1); }

void WaybillMerge::isaretleriKaldir() { hepsineYaz(0); }

void WaybillMerge::hepsineYaz(int secili)
{
    const int yer = liste_.recNo();
    for (int r = 0; r < liste_.recordCount(); ++r)
        if (liste_.moveTo(r))
            liste_.setValue(s("SECILI"), secili);
    liste_.moveTo(yer);
}

int WaybillMerge::seciliSayisi() const
{
    int n = 0;
    for (int r = 0; r < liste_.recordCount(); ++r)
        n += tam(liste_, r, "SECILI") == 1 ? 1 : 0;
    return n;
}

// Gives the invoice kind shared by the ticked rows, 0 when none is ticked and -1 when they differ.
// It counts changes of kind from row to row: 6, 6 gives one change and the result 2, while 6, 6, 5
// gives two changes and -1.
int WaybillMerge::faturaTipiBul() const
{
    int onceki = 0, degisim = 0;
    for (int r = 0; r < liste_.recordCount(); ++r) {
        if (tam(liste_, r, "SECILI") != 1)
            continue;
        // Stored kinds 5 to 8 become 1 to 4, which leaves 0 free as the starting value, so the
        // first ticked row counts as a change.
        const int tip = int(tam(liste_, r, "ISLEMTIPI")) - 4;
        if (tip != onceki) {
            ++degisim;
            onceki = tip;
        }
    }
    return degisim >= 2 ? -1 : degisim == 1 ? onceki : 0;
}

// The IDs come in list order, which decides the order of the lines on the invoice.
QList<qint64> WaybillMerge::seciliIdler() const
{
    QList<qint64> r;
    for (int i = 0; i < liste_.recordCount(); ++i)
        if (tam(liste_, i, "SECILI") == 1)
            r << tam(liste_, i, "FATURAID");
    return r;
}

QDate WaybillMerge::sonIrsaliyeTarihi() const
{
    QDate son;
    const int alan = liste_.fieldIndex(s("TARIH"));
    for (int r = 0; r < liste_.recordCount(); ++r) {
        const QDate t = db::Dataset::toDateTime(liste_.valueAt(r, alan)).date();
        // Rows without a valid date are passed over; the result stays an invalid date when no
        // ticked row has one.
        if (tam(liste_, r, "SECILI") == 1 && t.isValid() && (!son.isValid() || t > son))
            son = t;
    }
    return son;
}

QString WaybillMerge::eksikKartMetni(const QString& irsaliyeNo, qint64 stokId)
{
    return irsaliyeNo + s(" numaralı irsaliyedeki bir kalemin stok kartı (ID ") + QString::number(stokId) +
           s(") bulunamadı. İşleme devam edilmeyecek");
}

// Returns an empty text when every line of the waybill has its card. A failed query also returns
// text, so the caller refuses in that case too.
QString WaybillMerge::eksikKartDenetle(db::Connection& baglanti, qint64 irsaliyeId)
{
    db::Dataset d;
    // The LEFT JOIN with the IS NULL test keeps just the lines without a card; the first by line
    // ID is the one named.
    if (!baglanti.query(s("SELECT s.STOKID,f.IRSALIYENO FROM stokhareket s JOIN fatura f ON f.ID=s.FATURAID "
                          "LEFT JOIN stoktanim st ON st.ID=s.STOKID WHERE s.FATURAID=? AND st.ID IS NULL ORDER BY s.ID"),
                        d, {irsaliyeId}))
        return baglanti.lastError();
    return d.isEmpty() ? QString() : eksikKartMetni(d.text(s("IRSALIYENO")), d.integer(s("STOKID")));
}

// Kinds outside 1 to 4 give an empty code instead of a made-up one.
QString WaybillMerge::faturaKodu(int faturaTipi)
{
    return faturaTipi >= 1 && faturaTipi <= 4 ? s("F") + QString::number(faturaTipi) : QString();
}

// Compares each waybill's header with the first one's. An empty result means they agree and b
// holds the shared values; after a refusal b may still hold those of the first waybill, so the
// text has to be tested before b is used. An empty ID list gives no objection and a default b.
QString WaybillMerge::ortakBaslik(db::Connection& baglanti, const QList<qint64>& idler, Baslik& b)
{
    b = Baslik();
    for (int i = 0; i < idler.size(); ++i) {
        db::Dataset d;
        if (!baglanti.query(s("SELECT ISKONTO1ORAN,ISKONTO2ORAN,KDVDAHIL FROM fatura WHERE ID=?"), d, {idler[i]}))
            return baglanti.lastError();
        if (d.isEmpty())
            return s("Evrak bulunamadı!");
        // Both rates are rounded to two decimals before the exact comparison, so 10 and 10.0000001
        // count as the same discount.
        const Baslik bu{yuvarla(d.number(s("ISKONTO1ORAN")), -2), yuvarla(d.number(s("ISKONTO2ORAN")), -2),
                        d.integer(s("KDVDAHIL")) != 0};
        if (i == 0)
            b = bu;
        else if (bu.iskonto1 != b.iskonto1 || bu.iskonto2 != b.iskonto2)
            return s("Farklı iskonto oranlı irsaliyeler aynı faturaya toplanamaz");
        else if (bu.kdvDahil != b.kdvDahil)
            return s("KDV dahil ve hariç irsaliyeler aynı faturaya toplanamaz");
    }
    return {};
}

// With yeniEvrak the IDs are waybills about to be merged; without it they are stored documents
// whose rows name their source in IRSALIYEID. brx is filled only after all checks pass, so a
// failure leaves it empty with the reason in hata.
bool WaybillMerge::irsaliyeKalemleriniOku(db::Connection& baglanti, const QList<qint64>& idler, bool yeniEvrak,
                                          db::Dataset& brx, qint64& tekDepo, QString& hata)
{
    brx.clear();
    tekDepo = 0;
    // No IDs is a success with no lines; going on would build an empty IN () list, which is not
    // valid in standard SQL.
    if (idler.isEmpty())
        return true;
    // One placeholder and one bound value per ID, in the same order: three IDs give "?,?,?".
    QStringList yerler;
    QVariantList degerler;
    for (qint64 id : idler) {
        yerler << s("?");
        degerler << id;
    }
    db::Dataset q;
    // stoktanim is LEFT JOINed so that a line without a card still arrives and eksikKart can
    // refuse it; an inner join would drop it silently.
    if (!baglanti.query(s("SELECT s.ID,s.FATURAID,s.IRSALIYEID,s.STOKID,st.STOKKOD,st.STOKISIM,s.DEPOID,s.BIRIM2,"
                          "s.BIRIMAMBALAJ,s.MIKTARAMBALAJ,s.FATURAFIYAT2,s.MIKTAR2,s.KALEMISKONTO1ORAN,"
                          "s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,s.KDVORAN,CAST(s.TUTAR AS float) AS TUTAR,"
                          "CAST(s.TOTAL AS float) AS TOTAL,COALESCE(s.DEPOZITO,0) AS DEPOZITO,s.GC,"
                          "f.ISLEMTIPI AS BELGETIPI,st.ID AS KARTID,f.IRSALIYENO,f.ISKONTO1ORAN,f.ISKONTO2ORAN,"
                          "f.KDVDAHIL "
                          "FROM stokhareket s JOIN fatura f ON f.ID=s.FATURAID LEFT JOIN stoktanim st ON st.ID=s.STOKID "
                          "WHERE s.FATURAID IN (") +
                            yerler.join(u',') + s(") ORDER BY s.ID"),
                        q, degerler)) {
        hata = baglanti.lastError();
        return false;
    }
    // The rows of each waybill, in the order of the list.
    QHash<qint64, QList<int>> satirlar;
    // The query sorts by line ID across all waybills, so adding row numbers in turn keeps each
    // waybill's own line order.
    for (int r = 0; r < q.recordCount(); ++r)
        satirlar[tam(q, r, "FATURAID")] << r;
    const QString eksik = eksikKart(baglanti, q, satirlar, idler, yeniEvrak);
    if (!eksik.isEmpty()) {
        hata = eksik;
        return false;
    }
    qint64 onceki = 0;
    int degisim = 0;
    QSet<qint64> okunan;
    for (qint64 id : idler) {
        // An ID given twice is read once; otherwise its quantities would be billed twice.
        if (okunan.contains(id))
            continue;
        okunan.insert(id);
        const QList<int> rows = satirlar.value(id);
        if (!rows.isEmpty()) {
            // A waybill is represented by the depot of its first line. Counting changes from 0,
            // depots 3 and 3 give one change and tekDepo 3, while 3 and 5 give two changes and
            // tekDepo 0.
            const qint64 depo = tam(q, rows.first(), "DEPOID");
            if (depo != onceki) {
                ++degisim;
                onceki = depo;
            }
        }
        for (int r : rows) {
            brx.append();
            brx.last();
            brx.setValue(s("SID"), tam(q, r, "ID"));
            // For waybills the document's own ID is the source; a stored invoice's row already
            // carries it. irsaliyeIdleri collects these later.
            brx.setValue(s("IRSALIYEID"), yeniEvrak ? tam(q, r, "FATURAID") : tam(q, r, "IRSALIYEID"));
            brx.setValue(s("STOKID"), tam(q, r, "STOKID"));
            brx.setValue(s("STOKKOD"), metin(q, r, "STOKKOD"));
            brx.setValue(s("STOKISIM"), metin(q, r, "STOKISIM"));
            brx.setValue(s("BIRIM"), metin(q, r, "BIRIM2"));
            brx.setValue(s("BIRIMAMBALAJ"), metin(q, r, "BIRIMAMBALAJ"));
            const bool depozito = tam(q, r, "DEPOZITO") != 0;
            const bool ters = depozito && belgeninTersinde(q, r);
            brx.setValue(s("DEPOZITO"), depozito ? 1 : 0);
            // Only a deposit row can turn negative: 4 crates returned on a sales waybill become -4
            // and lower the invoice.
            brx.setValue(s("MIKTAR"), ters ? -sayi(q, r, "MIKTAR2") : sayi(q, r, "MIKTAR2"));
            brx.setValue(s("MIKTARAMBALAJ"), sayi(q, r, "MIKTARAMBALAJ")); // part boxes as stored
            brx.setValue(s("FIYAT"), sayi(q, r, "FATURAFIYAT2"));
            // The rate as the waybill's line had it: one with decimals is read back from its amounts.
            q.moveTo(r);
            // kayitliKdvOrani gets no row number and works on the current row, so the moveTo above
            // must stay ahead of it and of kayitliTutar below.
            brx.setValue(s("KDV"), core::kayitliKdvOrani(q));
            brx.setValue(s("I1"), sayi(q, r, "KALEMISKONTO1ORAN"));
            brx.setValue(s("I2"), sayi(q, r, "KALEMISKONTO2ORAN"));
            brx.setValue(s("I3"), sayi(q, r, "KALEMISKONTO3ORAN"));
            brx.setValue(s("DUZELT"), 0);
            // The amount the row was typed for, which its four-decimal price no longer gives.
            brx.setValue(s("TUTAR"), depozito ? sayi(q, r, "MIKTAR2") * sayi(q, r, "FATURAFIYAT2")
                                              : core::kayitliTutar(q, tam(q, r, "KDVDAHIL") != 0,
                                                                   sayi(q, r, "ISKONTO1ORAN"), sayi(q, r, "ISKONTO2ORAN"),
                                                                   sayi(q, r, "MIKTAR2"), sayi(q, r, "FATURAFIYAT2")));
        }
    }
    brx.first();
    // 0 tells the caller that there is no single depot, either because the waybills differ or
    // because none of them named one.
    tekDepo = degisim == 1 ? onceki : 0;
    return true;
}

// Decides whether a waybill line may be added to an invoice line: same card, unit, price, VAT rate
// and three line discounts, compared exactly. Deposits never match, so each keeps its own line.
// Packaging is not compared.
bool WaybillMerge::ayniKalem(const db::Dataset& brx, int b, const db::Dataset& rx, int r)
{
    return tam(brx, b, "DEPOZITO") == 0 && tam(rx, r, "KALEMTIP") == 0 && tam(rx, r, "STOKID") == tam(brx, b, "STOKID") &&
           metin(rx, r, "BIRIM2") == metin(brx, b, "BIRIM") && sayi(rx, r, "FIYAT") == sayi(brx, b, "FIYAT") &&
           sayi(rx, r, "KDVYUZDE") == sayi(brx, b, "KDV") && sayi(rx, r, "KI1") == sayi(brx, b, "I1") &&
           sayi(rx, r, "KI2") == sayi(brx, b, "I2") && sayi(rx, r, "KI3") == sayi(brx, b, "I3");
}

double WaybillMerge::satirTutari(const db::Dataset& brx, int b)
{
    // The signed quantity is used here, so a reversed deposit gets a negative amount; the TUTAR
    // stored for deposit rows has no sign and is not read.
    const double miktar = sayi(brx, b, "MIKTAR"), fiyat = sayi(brx, b, "FIYAT");
    // Deposit lines carry their amount unrounded, as a deposit line of the document does.
    if (tam(brx, b, "DEPOZITO") != 0)
        return miktar * fiyat;
    // Price times quantity can miss the typed amount: 1,000.00 for 3,000 pieces stores a price of
    // 0.3333, which multiplies back to 999.90. So the stored amount is handed along, and the plain
    // product serves only when there is none.
    const QVariant tutar = brx.valueAt(b, brx.fieldIndex(s("TUTAR")));
    return yuvarla(tutar.isNull() ? miktar * fiyat : fiyatKereMiktar(miktar, fiyat, db::Dataset::toNumber(tutar)), -2);
}

// Rebuilds rx from scratch. Each brx line is added to the first invoice line it matches or else
// appended, so lines keep the order in which they first appear.
void WaybillMerge::birlesikKalemleriKur(const db::Dataset& brx, db::Dataset& rx)
{
    rx.clear();
    for (int b = 0; b < brx.recordCount(); ++b) {
        const double fiyat = sayi(brx, b, "FIYAT");
        const double miktar = sayi(brx, b, "MIKTAR"), ambalaj = sayi(brx, b, "MIKTARAMBALAJ");
        const bool depozito = tam(brx, b, "DEPOZITO") != 0;
        const double tutar = satirTutari(brx, b);
        int bulunan = -1;
        for (int r = 0; r < rx.recordCount() && bulunan < 0; ++r)
            if (ayniKalem(brx, b, rx, r))
                bulunan = r;
        if (bulunan >= 0) {
            rx.moveTo(bulunan);
            // 5 pieces for 50.00 followed by 3 for 30.00 at the same price become one line of 8
            // for 80.00. The amounts are added up rather than recomputed from the price, so the
            // line equals the sum of its waybill lines.
            rx.setValue(s("MIKTAR"), sayi(rx, bulunan, "MIKTAR") + miktar);
            rx.setValue(s("MIKTAR2"), sayi(rx, bulunan, "MIKTAR2") + miktar);
            rx.setValue(s("TUTAR"), yuvarla(sayi(rx, bulunan, "TUTAR") + tutar, -2));
            rx.setValue(s("MIKTARAMBALAJ"), sayi(rx, bulunan, "MIKTARAMBALAJ") + ambalaj);
            continue;
        }
        rx.append();
        rx.last();
        // 2 marks a deposit and 0 a stock line; ayniKalem accepts only 0, which keeps later lines
        // from being added to a deposit.
        rx.setValue(s("KALEMTIP"), depozito ? 2 : 0);
        rx.setValue(s("ID"), 0);
        rx.setValue(s("STOKID"), tam(brx, b, "STOKID"));
        // Lines leave here without a depot; irsaliyeKalemleriniOku reports the common one
        // separately in tekDepo.
        rx.setValue(s("DEPOID"), 0);
        rx.setValue(s("KOD"), metin(brx, b, "STOKKOD"));
        rx.setValue(s("ISIM"), metin(brx, b, "STOKISIM"));
        rx.setValue(s("BIRIM"), metin(brx, b, "BIRIM"));
        rx.setValue(s("BIRIM2"), metin(brx, b, "BIRIM"));
        rx.setValue(s("KDVYUZDE"), sayi(brx, b, "KDV"));
        rx.setValue(s("KI1"), sayi(brx, b, "I1"));
        rx.setValue(s("KI2"), sayi(brx, b, "I2"));
        rx.setValue(s("KI3"), sayi(brx, b, "I3"));
        rx.setValue(s("MIKTAR"), miktar);
        // Both quantities start equal and the matching branch raises both, because brx holds a
        // single quantity, in the unit of BIRIM2.
        rx.setValue(s("MIKTAR2"), miktar);
        rx.setValue(s("FIYAT"), fiyat);
        rx.setValue(s("FIYAT2"), fiyat);
        rx.setValue(s("TUTAR"), tutar);
        rx.setValue(s("BIRIMAMBALAJ"), metin(brx, b, "BIRIMAMBALAJ"));
        rx.setValue(s("MIKTARAMBALAJ"), ambalaj);
        rx.setValue(s("TEVKIFAT"), sayi(brx, b, "TEVKIFAT"));
    }
    rx.first();
}

// Lists each source waybill once, in order of first appearance, however many lines it has.
QList<qint64> WaybillMerge::irsaliyeIdleri(const db::Dataset& brx)
{
    QList<qint64> r;
    for (int b = 0; b < brx.recordCount(); ++b) {
        const qint64 id = tam(brx, b, "IRSALIYEID");
        if (!r.contains(id))
            r << id;
    }
    return r;
}

} // namespace invoices
