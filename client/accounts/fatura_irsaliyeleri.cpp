// "Fatura İrsaliyeleri": the report of the waybills merged into an invoice, built in memory in
// the report definition format and opened with the invoice's presets.
#include "accounts/fixed_reports.h"

#include "bind_rpr.h"
#include "bind_scm.h"
#include "db_error.h"
#include "u_genel_ortak.h"

#include "db/dialect.h"

namespace accounts {
namespace {

// Composes a report definition as a list of text lines and opens it with preset values. The entry
// function picks the presets by mod, has faturaIrsaliyeleriTanimi build the lines for the same
// mod, and hands both to the report engine. Mod 1 is an invoice not yet saved, whose waybills come
// as a list of IDs; otherwise the invoice's own ID selects them. The names that start with SQL_
// link the two halves: they stand in the definition and get their values from the presets.
QString u8(const char* t) { return QString::fromUtf8(t); }

// The report engine reads the text behind the at sign; the markers only indent.
QString bir(const char* t) { return QStringLiteral("\t@") + u8(t); }
QString iki(const char* t) { return QStringLiteral("\t\t@") + u8(t); }
// Takes a QString, unlike the two above, because its lines carry IDs put together at run time.
QString sifir(const QString& t) { return QStringLiteral("  @") + t; }

// The account text and number of a saved invoice; empty when it cannot be read.
QStringList kayitliFaturaOnAyarlari(qint64 faturaId)
{
    // Both texts stay empty when the invoice is not found or the read fails. A failure is shown to
    // the user, and the presets are still returned, so the report opens with its ID filter intact.
    QString cari, no;
    try {
        const db::Dataset r = core::genel::oku(
            QStringLiteral("SELECT ch.CHKOD,ch.CHUNVAN,f.FATURANO from fatura f,chtanim ch where ch.ID=f.CHID and f.ID=?"),
            {faturaId});
        if (!r.eof()) {
            cari = r.text(QStringLiteral("CHKOD")) + QStringLiteral(" - ") + r.text(QStringLiteral("CHUNVAN"));
            no = r.text(QStringLiteral("FATURANO"));
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    const QString id = QString::number(faturaId);
    // Each preset carries a value for the query and a text to display. The number and the account
    // are quoted for the first and plain in the second; the ID is a number and needs no quotes.
    return {onAyarSatiri(QStringLiteral("SQL_FaturaID"), id, id), onAyarSatiri(QStringLiteral("SQL_FaturaNo"), db::quote(no), no),
            onAyarSatiri(QStringLiteral("SQL_CariHesap"), db::quote(cari), cari)};
}

} // namespace

// Sections open with "Basla" and close with "Bitir", so a line added to one has to stay between
// its pair. The two modes differ in the row filter, in the detail query and in one width setting.
QStringList faturaIrsaliyeleriTanimi(int mod, const QList<qint64>& irsaliyeIdleri)
{
    const bool yeni = mod == 1;
    QStringList t{u8("<VELTTicari Rapor Tanımı>"),
                  u8("RAPORISIM=Fatura İrsaliyeleri"),
                  u8("FORMBASLIK=Fatura İrsaliyeleri"),
                  QStringLiteral("FORMBOYU=OTOMATIK"),
                  QStringLiteral("FORMENI=400"),
                  QStringLiteral("ALTTOPLAMLAR=00000"),
                  QStringLiteral("CIKTI=OTOMATIK")};
    if (!yeni)
        t << QStringLiteral("ALTTOPLAMPANELGENISLIK=24");
    t << u8("RAPORACIKLAMA=Fatura İrsaliyeleri");
    t << QStringLiteral("Basla ACIKLAMALAR") << bir("Cari Hesap$SQL_CariHesap") << bir("Fatura No$SQL_FaturaNo")
      << QStringLiteral("Bitir ACIKLAMALAR");
    t << QStringLiteral("Basla SQLKOD") << bir("SELECT f.ID,f.IRSALIYETARIH as TARIH,ch.CHKOD,ch.CHUNVAN,d.DEPOISIM as DEPO,")
      << bir("f.IRSALIYENO,f.FATURATOPLAM as TUTAR from fatura f,chtanim ch,depotanim d")
      << bir("where d.ID=f.DEPOID and ch.ID=f.CHID");
    if (yeni) {
        // The f.ID=0 term gives every ID something to follow with "or": 12 and 15 make (f.ID=0) or
        // (f.ID=12) or (f.ID=15). With an empty list the bracket still holds a complete condition.
        t << sifir(QStringLiteral("and (")) << sifir(QStringLiteral("(f.ID=0)"));
        for (qint64 id : irsaliyeIdleri)
            t << sifir(QStringLiteral("or (f.ID=") + QString::number(id) + u')');
        t << QStringLiteral(")");
    } else {
        // SQL_FaturaID is filled from the preset that only the saved-invoice branch supplies.
        t << bir("and (f.IRSFATURAID=SQL_FaturaID)");
    }
    t << bir("ORDER BY f.TARIH ASC,f.IRSALIYENO ASC") << QStringLiteral("Bitir SQLKOD");
    // The first word of each line is a column name or alias of the query above, such as DEPO for
    // d.DEPOISIM. Renaming one means renaming the other.
    t << QStringLiteral("Basla ALANTANIM")
      << QStringLiteral("\t") + u8(";Alanismi, alan genişliği, başlık, font, renk, haneleme, göster/gösterme")
      << bir("TARIH,65,Tarih,Kalin,Normal") << bir("CHKOD,80,Cari Kod,Kalin,Normal")
      << bir("CHUNVAN,250,Cari Ünvan,Normal,Normal") << bir("DEPO,120,Hareket Deposu,Normal,Normal")
      << bir("IRSALIYENO,80,İrs.No,Kalin,Normal") << bir("TUTAR,80,Tutar,Kalin,Normal") << QStringLiteral("Bitir ALANTANIM");
    t << QStringLiteral("Basla PARAMETRELER") << QString() << QStringLiteral("Bitir PARAMETRELER");
    // Defines the detail view of a waybill: REFERANS names the ID column of the main row, and
    // %REFERANS in the query below stands for its value.
    t << QStringLiteral("Basla SECENEK") << QStringLiteral("Basla SECENEK1") << iki("REFERANS=ID")
      << iki("REFERANSTIP=Tamsayi") << iki("ACIKLAMA=İrsaliye İçeriği") << iki("DIKEY=300");
    // The detail query finds the stock lines by FATURAID for a new invoice and by IRSALIYEID for a
    // saved one.
    t << QStringLiteral("Basla SECENEK_SQLKOD") << iki("SELECT") << iki("st.STOKKOD as KOD,st.STOKISIM as ISIM,")
      << iki("s.MIKTAR,st.BIRIM,s.MIKTARAMBALAJ,s.BIRIMAMBALAJ") << iki("from stokhareket s,stoktanim st")
      << (yeni ? iki("where (s.FATURAID=%REFERANS)") : iki("where (s.IRSALIYEID=%REFERANS)"))
      << iki("and (s.STOKID=st.ID)") << QStringLiteral("Bitir SECENEK_SQLKOD");
    t << QStringLiteral("Basla SECENEK_ALANTANIM") << iki("KOD,60,Stok Kodu,Kalin,Normal")
      << iki("ISIM,250,Stok İsmi,Normal,Normal") << iki("BIRIM,50,Birim,Normal,Normal")
      << iki("MIKTAR,80,Miktar,Normal,Normal,$3") << iki("MIKTARAMBALAJ,50,Amb.,Normal,Normal,$0")
      << iki("BIRIMAMBALAJ,50,Amb.Br.,Normal,Normal") << QStringLiteral("Bitir SECENEK_ALANTANIM");
    t << QStringLiteral("Bitir SECENEK1") << QStringLiteral("Bitir SECENEK") << QStringLiteral("Bitir Rapor");
    return t;
}

void sabitrapor_faturairsaliyeleri(int mod, qint64 faturaId, const QList<qint64>& irsaliyeIdleri,
                                   const QString& cariMetin, const QString& faturaNo)
{
    // The wait display covers the reading and composing, and is closed before the report itself
    // opens.
    scm_bekleme_goster();
    QStringList onAyarlar;
    // No SQL_FaturaID is passed here, since the definition for mod 1 does not use it and faturaId
    // is not read. The marker for a new invoice goes into the displayed text only, not into the
    // quoted value.
    if (mod == 1)
        onAyarlar << onAyarSatiri(QStringLiteral("SQL_FaturaNo"), db::quote(faturaNo), faturaNo + u8(" <Yeni Fatura>"))
                  << onAyarSatiri(QStringLiteral("SQL_CariHesap"), db::quote(cariMetin), cariMetin);
    else
        onAyarlar = kayitliFaturaOnAyarlari(faturaId);
    const QStringList tanim = faturaIrsaliyeleriTanimi(mod, irsaliyeIdleri);
    scm_bekleme_kapat();
    rpr_raporac_bellekten_parametreli(tanim, onAyarlar, nullptr);
}

} // namespace accounts
