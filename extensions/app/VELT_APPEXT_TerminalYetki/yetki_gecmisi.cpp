// Lines inside a block carry a tab and the report engine's marker "@"; a conditional line is its
// condition, a tab, the marker and the text; embedded picker lines are prefixed by ">>>".
#include "yetki_gecmisi.h"
#include "yetki_turleri.h"

#include "frame/kutuphane_sarmalayicilari.h"

#include "db/dialect.h"

namespace terminalyetki {
namespace {

// Builds the report on logged permissions as one list of text lines and passes it to the report
// engine. Four helpers append to the same list in turn: headings, select, columns and parameters.
// Names inside the text tie the sections together: the select's aliases return as column names,
// and the SQL_ parameters declared last are used in the descriptions and the filters. The kind
// names come from yetkiTurleri(), while the filter's choices are a separate list that is tied to
// the log codes by position.
QString u8(const char* t) { return QString::fromUtf8(t); }
QString satir(const QString& t) { return QStringLiteral("\t@") + t; }
QString satir(const char* t) { return satir(u8(t)); }
// The parameter hides the function's own name here. The condition stands before the tab, so
// ">>SQL_CariID" gives ">>SQL_CariID", a tab, "@" and the text.
QString kosul(const QString& kosul, const QString& t) { return kosul + QStringLiteral("\t@") + t; }
QString icSatir(const char* t) { return QStringLiteral("\t>>>") + u8(t); }

// Position decides the meaning: entry n, counted from 1, belongs to SQL_YetkiTip[n]. The first 26
// follow the log codes, not the password codes, so invoice cancellation stands sixth (log 6,
// password 5).
constexpr const char* kFiltreAdlari[] = {
    "Fiyat Değiştirme Yetkisi için Parola", "Cari İskonto Değiştirme Yetkisi için Parola",
    "Kalem İskonto Değiştirme Yetkisi için Parola", "Kredi Limit Aşımı Yetkisi için Parola",
    "Program Kapatma Yetkisi için Parola", "Evrak İptal (Fatura) için Parola", "Evrak İptal (Tahsilat) için Parola",
    "Evrak İptal (Sipariş) için Parola", "GPSsiz Ziyaret Başlatma için Parola", "Yükleme Fişi Düzeltme için Parola",
    "Yükleme Fişi İptali için Parola", "Yeni Yükleme Fişi için Parola", "İade Fişi Düzeltme için Parola",
    "İade Fişi İptali için Parola", "Yeni İade Fişi için Parola", "Evrak Düzeltme (Fatura) için Parola",
    "Evrak Düzeltme (Tahsilat) için Parola", "Evrak Düzeltme (Sipariş) için Parola",
    "En Düşük Fiyat Altına İnmek için Parola", "En Yüksek Fiyat Üstüne Çıkmak için Parola",
    "En Yüksek İskonto 1 Üstüne Çıkmak için Parola", "En Yüksek İskonto 2 Üstüne Çıkmak için Parola",
    "En Yüksek İskonto 3 Üstüne Çıkmak için Parola", "En Düşük İskonto 1 Altına İnmek için Parola",
    "En Düşük İskonto 2 Altına İnmek için Parola", "En Düşük İskonto 3 Altına İnmek için Parola",
    "Miktar Değiştirmek için Parola", // was misspelt "Paroal"; only the choice's text, the filter keeps its position
};

void basliklar(QStringList& t)
{
    t << u8("<VELTTicari Rapor Tanımı>") << u8("RAPORISIM=Terminal Yetki Geçmişi")
      << u8("FORMBASLIK=Terminal Yetki Geçmişi") << QStringLiteral("FORMBOYU=OTOMATIK") << QStringLiteral("FORMENI=700")
      << QStringLiteral("ALTTOPLAMLAR=00000") << QStringLiteral("CIKTI=OTOMATIK")
      << u8("RAPORACIKLAMA=Terminal Yetki Geçmişi") << QStringLiteral(";KAYDEDILEBILIR=Evet")
      << u8(";ARAMAPANEL=Cari Kodu/Cari Ünvanı :$CHKOD+CHUNVAN$Cari Kod+Cari Ünvan$SERBEST$GOSTER$ARAMA+SUZME")
      << QStringLiteral("SATIRRENKLENDIRME=%TUMU,AcikGri,Normal,TUMSATIR");
    // The terminal and customer lines hang on the same conditions as their filters in sorgu().
    t << QStringLiteral("Basla ACIKLAMALAR") << satir("Başlangıç Tarihi$SQL_Tarih1") << satir("Bitiş Tarihi$SQL_Tarih2")
      << kosul(QStringLiteral(">>SQL_TerminalID"), u8("Terminal Kartı$SQL_TerminalID"))
      << kosul(QStringLiteral(">>SQL_CariID"), u8("Cari Hesap$SQL_CariID")) << QStringLiteral("Bitir ACIKLAMALAR");
}

// The kind filter's line of flag n. Flag 4, the credit option's, also lists the other limits
// its option issues (40 overdue, 41 risk, 42 cheque), which have no flag of their own; flag 27
// is the quantity change, logged as 31.
QString turKosulu(int n)
{
    if (n == 4)
        return QStringLiteral("or (lty.YETKI IN (4,40,41,42))");
    // Flags 1 to 26 equal their log code, so flag 6 gives "or (lty.YETKI=6)"; flag 27 gives "or
    // (lty.YETKI=31)".
    return QStringLiteral("or (lty.YETKI=%1)").arg(n == 27 ? 31 : n);
}

void sorgu(QStringList& t, const db::Dialect& d)
{
    // The aliases must match the column names in alanlar(). Only the time of day goes through the
    // dialect.
    t << QStringLiteral("Basla SQLKOD") << satir("SELECT lty.ID,lty.TARIH,")
      << satir(d.timeText(QStringLiteral("lty.SAAT")) + QStringLiteral(" as SAAT,")) << satir("lty.ACIKLAMA,")
      << satir("CASE lty.YETKI");
    // The names come from the issuing table, so the history names the kind that was issued.
    for (const YetkiTuru& y : yetkiTurleri())
        t << satir(QStringLiteral("WHEN %1 THEN '%2'").arg(y.logKodu).arg(y.gecmisAdi));
    // The CASE has no ELSE, so a logged code missing from the kinds table yields a null name. The
    // outer join keeps log rows whose CHID matches no customer, while a row without its terminal
    // drops out. The last line opens a bracket with a first term, so that each flag's line can
    // begin with "or".
    t << satir("END as YETKI,") << satir("t.ISIM as TERMINALISIM,ch.CHKOD,ch.CHUNVAN as CHUNVAN") << QString()
      << satir("from terminal t,logterminalyetki lty LEFT OUTER JOIN chtanim ch on (lty.CHID=ch.ID)")
      << satir("where lty.TERMINALID=t.ID") << QString()
      << kosul(QStringLiteral(">>SQL_TerminalID"), QStringLiteral("and lty.TERMINALID=SQL_TerminalID"))
      << kosul(QStringLiteral(">>SQL_CariID"), QStringLiteral("and lty.CHID=SQL_CariID")) << QString()
      << satir("and ((lty.ID=0)");
    // The bound 27 must agree with the number of entries in kFiltreAdlari and with the string of
    // ones in parametreler().
    for (int n = 1; n <= 27; ++n)
        t << kosul(QStringLiteral(">>SQL_YetkiTip[%1]").arg(n), turKosulu(n));
    // Closes the bracket opened before the flags; without it the "or" terms would escape the date
    // limits. Both dates are inclusive. The order uses lty.SAAT, the stored column, not the text
    // that shares its alias.
    t << satir(")") << QString() << satir("and (lty.TARIH>=SQL_Tarih1)") << satir("and (lty.TARIH<=SQL_Tarih2)")
      << QString() << satir("ORDER BY lty.TARIH,lty.SAAT") << QStringLiteral("Bitir SQLKOD");
}

void alanlar(QStringList& t)
{
    t << QStringLiteral("Basla ALANTANIM")
      << QStringLiteral("\t") + u8(";Alanismi, alan genişliği, başlık, font, renk, haneleme, göster/gösterme")
      << satir("TARIH,70,Tarih,Kalin,Normal") << satir("SAAT,70,Saat,Kalin,Normal")
      << satir("TERMINALISIM,150,Terminal,Normal,Normal") << satir("YETKI,125,Yetki Tipi,Normal,Normal")
      << satir("CHKOD,80,Cari Kod,Normal,Normal") << satir("CHUNVAN,250,Cari Ünvan,Normal,Normal")
      << satir("ACIKLAMA,200,Açıklama,Normal,Normal") << QStringLiteral("Bitir ALANTANIM");
}

void parametreler(QStringList& t)
{
    // Both dates default to today ("Bugün"), so the untouched range is a single day.
    t << QStringLiteral("Basla PARAMETRELER")
      << QStringLiteral("\t") +
             u8(";Parametre ismi,parametre açıklaması,tip,default deger,default gorunen deger,zorunlu,kaydedilebilir")
      << satir("SQL_Tarih1,Başlangıç Tarihi,Tarih,Bugün,Bugün") << satir("SQL_Tarih2,Bitiş Tarihi,Tarih,Bugün,Bugün")
      << satir("SQL_TerminalID,Terminal / Plasiyer,SqlSecimTamsayi,0,<Terminal Seçin>");
    // These lines belong to the terminal parameter just above and must follow it directly. The
    // block has its own SQLKOD section, which the ">>>" prefix sets apart from the report's own.
    for (const char* s : {"BASLIK=Terminal", "ARAMA=11", "SONUC=ID", "SONUCSTR=ISIM", "FORMENI=500", "GRIDFONT=8",
                          "SERBESTSECIM=Hayır", "BOSDONUSDEGERI=<Terminal Seçin>", "METINACIKLAMA=Terminal Kodu / İsmi",
                          "Basla SQLKOD", "SELECT t.ID,t.KOD,t.ISIM from terminal t", "where t.ID>0", "ORDER BY t.ISIM",
                          "Bitir SQLKOD", "Basla ALANLAR", "KOD,70,Term.Kodu,Kalin,AcikKirmizi",
                          "ISIM,300,Terminal İsmi,Normal,Normal", "Bitir ALANLAR", "Basla RENKLENDIRME",
                          "Bitir RENKLENDIRME", "Bitir SECIM", "//"})
        t << icSatir(s);
    t << satir("SQL_CariID,Cari Kartı,SqlSecimTamsayi,,<Tüm Kartlar>");
    // FULUNVAN is put together in the select: code "C1" and title "Deniz" give "(C1) Deniz". Only
    // customers with AKTIF=1 and one of the four listed types are selected.
    for (const char* s : {"BASLIK=Cari Hesap Kartı", "ARAMA=11", "SONUC=ID", "SONUCSTR=FULUNVAN", "FORMENI=600", "GRIDFONT=8",
                          "SERBESTSECIM=Hayır", "BOSDONUSDEGERI=<Tüm Kartlar>", "METINACIKLAMA=Cari Kodu / Cari Ünvanı",
                          "Basla SQLKOD", "SELECT ch.ID,ch.CHKOD,ch.CHUNVAN,'(' || ch.CHKOD || ') ' || ch.CHUNVAN as FULUNVAN",
                          "from chtanim ch where ch.AKTIF=1",
                          "and ch.CHMUSTERITIP IN ('Alıcı','Satıcı','Alıcı+Satıcı','Genel Cari')", "ORDER BY ch.CHKOD",
                          "Bitir SQLKOD", "Basla ALANLAR", "CHKOD,60,Kod,Kalin,AcikMavi", "CHUNVAN,350,Cari Ünvan,Normal,Normal",
                          "Bitir ALANLAR", "Basla RENKLENDIRME", "Bitir RENKLENDIRME", "Bitir SECIM", "//"})
        t << icSatir(s);
    // One "1" for each of the 27 kinds as the default value, matching the caption "<Tümü>".
    t << satir(QStringLiteral("SQL_YetkiTip,Yetki Tipi,CokluSecim,") + QString(27, u'1') + u8(",<Tümü>"));
    for (const char* s : kFiltreAdlari)
        t << icSatir(s);
    // The "//" ends the embedded list, as it does for both pickers above; "Bitir Rapor" must stay
    // the definition's last line.
    t << icSatir("//") << QStringLiteral("Bitir PARAMETRELER") << QStringLiteral("Bitir Rapor");
}

} // namespace

QStringList yetkigecmisi_tanimi(const db::Dialect& dialect)
{
    QStringList t;
    // The order is fixed at both ends: basliklar() writes the opening tag and parametreler() the
    // closing line.
    basliklar(t);
    sorgu(t, dialect);
    alanlar(t);
    parametreler(t);
    return t;
}

QWidget* yetkigecmisi_raporac(QWidget* sahip, const db::Dialect& dialect)
{
    // The owner has to be set first, because the opening call below does not receive it.
    appframe::kutuphaneler::rpr_ayar_arkaform(sahip);
    return appframe::kutuphaneler::rpr_raporac_bellekten_parametreli(yetkigecmisi_tanimi(dialect), {});
}

} // namespace terminalyetki
