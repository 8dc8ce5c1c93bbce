// The older invoice list's statement, summary and totals. Dates and the special code are bound;
// the account filter's lines come quoted from the core's list tools.
#include "invoices/fatura_listesi.h"

#include "invoices/document_kinds.h"

#include "data2.h"
#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <algorithm>
#include <iterator>

namespace invoices {
namespace {

// Builds and runs the invoice list query from the filter in suzgec_, and derives the summary
// lines, totals and titles that go with it. listele has sorguSatirlari produce the statement and
// its values, then keeps the rows in liste_ and an error text in hata_. toplamlariHesapla works on
// a dataset and row numbers given by the caller, so it can total a selection without a new query.
// ozelKodYaz changes stored documents but leaves liste_ as it was, so a caller has to list again
// to see the new code.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

FaturaListesi::FaturaListesi(db::Connection& baglanti) : c_(baglanti) {}

// Fifteen '1' characters stand for an unfiltered type mask. ozetYaz compares whole strings, so a
// mask of another length also counts as a narrowed one.
QString FaturaListesi::tumTipler() { return QString(15, u'1'); }

// The statement uses positional placeholders, so values must be appended in the order their
// question marks appear: the special code if set, then the first and last date. The two dokum_
// helpers receive just the lines and add no values.
void FaturaListesi::sorguSatirlari(QStringList& sql, QVariantList& degerler, bool numaraAtama) const
{
    sql << s("SELECT");
    // The number-assignment form leaves out the discount, tax and base columns. toplamlariHesapla
    // reads MATRAHTOPLAM and KDVMIKTAR, so it needs rows from the longer form.
    if (numaraAtama) {
        sql << s("f.ID,f.TARIH,f.FATURANO,f.IRSALIYENO,f.ACIKLAMA,f.CHID,f.ISLEMTIPI,f.ISLEMTIPIA,f.FATURATOPLAM,"
                 "f.OZELKOD,ch.CHKOD,ch.CHUNVAN,f.SAAT,")
            << s("f.DURUM");
    } else {
        sql << s("f.ID,f.TARIH,f.FATURANO,f.IRSALIYENO,f.ACIKLAMA,f.CHID,f.ISLEMTIPI,f.ISLEMTIPIA,f.FATURATOPLAM,"
                 "f.OZELKOD,ch.CHKOD,ch.CHUNVAN,f.SAAT,")
            << s("f.ISKONTO1ORAN,f.ISKONTO2ORAN,f.KDVDAHIL,")
            << s("ch.OZELKOD1,ch.OZELKOD2,ch.OZELKOD3,ch.OZELKOD4,ch.OZELKOD5,")
            << s("f.KDVTOPLAM as KDVMIKTAR,f.MATRAHTOPLAM,") << s("f.DURUM");
    }
    // This is an inner join: an invoice whose CHID has no row in chtanim does not appear.
    sql << s("from fatura f,chtanim ch") << s("where (f.CHID=ch.ID)");
    if (suzgec_.ozelKodVar) {
        // Any letter case by the Turkish rules, as a special-code rename finds the documents.
        sql << s("and (") + c_.dialect().equalsIgnoreCaseTr(s("f.OZELKOD"), s("?")) + u')';
        degerler << suzgec_.ozelKod;
    }
    sql << s("and (f.DURUM=1)");
    dokum_carisuzgecekle(suzgec_.cari, sql);
    dokum_faturatipisuzgecekle(suzgec_.tipMaskesi, sql);
    sql << s("and (f.TARIH>=?) and (f.TARIH<=?)");
    // Both ends belong to the range. For 04.05.2026 to 04.05.2026 the bounds are 00:00:00 and
    // 23:59:59 of that day, so an invoice stored with a time of day is still found.
    degerler << QDateTime(suzgec_.ilkTarih, QTime(0, 0)) << QDateTime(suzgec_.sonTarih, QTime(23, 59, 59));
    // ID breaks ties between invoices with the same date and time, which keeps their order the
    // same from one run to the next.
    sql << s("ORDER BY f.TARIH ASC,f.SAAT ASC,f.ID ASC");
}

bool FaturaListesi::listele()
{
    QStringList sql;
    QVariantList degerler;
    sorguSatirlari(sql, degerler);
    hata_.clear();
    // Emptied before the query, together with the error text, so that rows from an earlier filter
    // are not carried into this run.
    liste_ = db::Dataset();
    if (!c_.query(sql.join(u'\n'), liste_, degerler)) {
        hata_ = c_.lastError();
        return false;
    }
    // The day as a date on both engines (one gives text, the other a timestamp), so that the
    // grid, its sort and its column filter read "04.05.2026".
    liste_.convertToDateTime({s("TARIH")}, true);
    return true;
}

// The period is written each time, the other lines just when that filter narrows the list.
void FaturaListesi::ozetYaz(db::Dataset& rx) const
{
    rx.clear();
    dokum_satirekle(rx, s("Tarih Aralığı"),
                    suzgec_.ilkTarih.toString(s("dd.MM.yyyy")) + u'-' + suzgec_.sonTarih.toString(s("dd.MM.yyyy")));
    if (suzgec_.cari.mod > 1)
        dokum_satirekle(rx, s("Cari Hesap Süzgeci"), suzgec_.cari.aciklama);
    if (suzgec_.tipMaskesi != tumTipler())
        dokum_satirekle(rx, s("Fatura Tipi Süzgeci"), s("Tüm faturalar gösterilmiyor"));
    if (suzgec_.ozelKodVar)
        dokum_satirekle(rx, s("Fatura Özel Kodu"), suzgec_.ozelKod);
}

// Tells the incoming kinds from the outgoing ones for the totals. A code outside this list, an
// unknown one included, counts as outgoing: 4 gives true, 3 gives false.
bool FaturaListesi::girenTip(int islemTipi)
{
    for (int t : {1, 4, 5, 8, 10, 13, 14})
        if (t == islemTipi)
            return true;
    return false;
}

// sayi is the number of rows passed in, while the sums take in just the rows whose DURUM is 1.
// With three rows of which one has DURUM 0, sayi is 3 and two rows are added up.
FaturaListesiToplamlari FaturaListesi::toplamlariHesapla(const db::Dataset& liste, const QList<int>& satirlar)
{
    FaturaListesiToplamlari t;
    t.sayi = int(satirlar.size());
    const int durum = liste.fieldIndex(s("DURUM")), tip = liste.fieldIndex(s("ISLEMTIPI"));
    const int matrah = liste.fieldIndex(s("MATRAHTOPLAM")), kdv = liste.fieldIndex(s("KDVMIKTAR")),
              toplam = liste.fieldIndex(s("FATURATOPLAM"));
    for (int r : satirlar) {
        if (db::Dataset::toInteger(liste.valueAt(r, durum)) != 1)
            continue;
        const bool giren = girenTip(int(db::Dataset::toInteger(liste.valueAt(r, tip))));
        (giren ? t.girenMatrah : t.cikanMatrah) += db::Dataset::toNumber(liste.valueAt(r, matrah));
        (giren ? t.girenKdv : t.cikanKdv) += db::Dataset::toNumber(liste.valueAt(r, kdv));
        (giren ? t.girenToplam : t.cikanToplam) += db::Dataset::toNumber(liste.valueAt(r, toplam));
    }
    return t;
}

// The two dates are left alone, so the list keeps its period after the filters are dropped.
void FaturaListesi::suzgecleriIptal()
{
    suzgec_.tipMaskesi = tumTipler();
    suzgec_.ozelKodVar = false;
    suzgec_.ozelKod.clear();
    suzgec_.cari = tdokumcarisuzgec();
    suzgec_.cari.aciklama = s("Tüm Cari Hesaplar");
    suzgec_.sutun = -1;
    suzgec_.sutunMetni.clear();
}

QString FaturaListesi::dokumBasligi(int islemTipi)
{
    // The kinds that print under a title, named as the kind table names them (8 the sales-return
    // waybill, 9 the retail slip), so the list and the document window never disagree.
    static const int basliklilar[] = {1, 2, 3, 4, 8, 9};
    // A kind outside the list gets an empty title, and so does a listed one that evrakTuru does
    // not find.
    if (std::find(std::begin(basliklilar), std::end(basliklilar), islemTipi) == std::end(basliklilar))
        return {};
    const EvrakTuru* tur = evrakTuru(faturaKodu(islemTipi));
    return tur ? s(tur->kayitliBaslik) + s(" Dökümü") : QString();
}

// Each document has its own transaction, and the first failure ends the loop. With three ids and
// an error on the second, the first keeps the new code and the third is not tried. An empty list
// returns true.
bool FaturaListesi::ozelKodYaz(core::Tdata2& yazici, const QList<qint64>& idler, const QString& kod)
{
    hata_.clear();
    for (qint64 id : idler) {
        db::Transaction islem(c_);
        try {
            // The same writer serves each document in turn, so it is reset before the field is set
            // again for the next one.
            yazici.listeleriSifirla();
            yazici.duzeltAlanA(s("OZELKOD"), kod);
            yazici.faturaDuzelt(id);
        } catch (const core::DbError& e) {
            hata_ = e.message();
            return false;
        }
        if (!islem.commit()) {
            hata_ = c_.lastError();
            return false;
        }
    }
    return true;
}

} // namespace invoices
