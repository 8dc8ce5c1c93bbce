// The list query, the columns and the bulk statements of the account code/title table.
#include "accounts/cari_kod_unvan.h"

#include "field_binding.h"

#include "db/connection.h"

#include <QRegularExpression>

namespace accounts {
namespace {

// Builds the query and the grid columns of the account code/title table and holds the small
// updates made from it. chtanimAlanlari() supplies the real column names, from which
// cariKodUnvanSorgusu() composes SQL lines and the values for their placeholders. kolonOgeleri()
// is the single table of optional columns, and cariKodUnvanSutunlari() turns it into grid
// definitions. Two helpers filter web and e-mail values taken from the cards. The update functions
// each change one card by ID and report failure as false.
QString u8(const char* t) { return QString::fromUtf8(t); }

// Columns whose values are amounts or rates: right-aligned with two decimals.
bool tutarAlani(const QString& alan)
{
    static const QStringList tutarlar{QStringLiteral("BAKIYE"), QStringLiteral("KREDILIMIT"),
                                      QStringLiteral("RISKLIMIT"), QStringLiteral("ISKONTO1"),
                                      QStringLiteral("ISKONTO2")};
    return tutarlar.contains(alan);
}

int genislik(const QString& alan)
{
    if (alan == QLatin1String("CHUNVAN") || alan == QLatin1String("CHADRESFATURA"))
        return 260;
    if (alan.startsWith(QLatin1String("EKACIKLAMA")))
        return 140;
    return 95;
}

// Returns only whether the statement ran; the number of changed rows is not looked at.
bool calistir(db::Connection& c, const QString& sql, const QVariantList& degerler)
{
    return c.exec(sql, degerler);
}

} // namespace

QStringList chtanimAlanlari(db::Connection& baglanti)
{
    db::Dataset bos;
    // The condition is never true, so the result has column names but no rows. The query's result
    // is not checked here; an empty name list is dealt with in cariKodUnvanSorgusu().
    baglanti.query(QStringLiteral("SELECT * from chtanim where 1=0"), bos);
    return bos.fieldNames();
}

CariKodUnvanSorgusu cariKodUnvanSorgusu(const QStringList& kartAlanlari, int merkezSekli, int merkez)
{
    QStringList secilen;
    // VELTWEBPAROLA is left out of the named columns in whatever letter case the database reports
    // it.
    for (const QString& a : kartAlanlari)
        if (a.compare(QLatin1String("VELTWEBPAROLA"), Qt::CaseInsensitive) != 0)
            secilen << QStringLiteral("ch.") + a;
    if (secilen.isEmpty()) // the columns could not be read: the query's own error will tell why
        secilen << QStringLiteral("ch.*");
    CariKodUnvanSorgusu s;
    // BAKIYE is debit minus credit, summed per account. COALESCE works on each movement, so a BORC
    // of 100 with a NULL ALACAK counts as 100; an account without movements gets NULL, because SUM
    // over no rows is NULL.
    s.satirlar << QStringLiteral("SELECT ") + secilen.join(u',') + u',' << QStringLiteral("(")
               << QStringLiteral("SELECT SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0))")
               << QStringLiteral("from carihareket c where c.CHID=ch.ID") << QStringLiteral(") as BAKIYE,")
               << QStringLiteral("CASE") << QStringLiteral("WHEN COALESCE(ch.EFATURA_KULLANIYOR,0)=1 THEN 'Evet'")
               << u8("ELSE 'Hayır'") << QStringLiteral("END as EFATURA_KULLANIYOR_STR,") << QStringLiteral("CASE")
               << QStringLiteral("WHEN COALESCE(ch.AKTIF,0)=1 then 'Aktif'")
               << QStringLiteral("WHEN COALESCE(ch.AKTIF,0)=0 then 'Pasif'") << QStringLiteral("END as AKTIFSTR")
               << QStringLiteral("from chtanim ch") << QStringLiteral("where ch.ID>0");
    // Cards without a centre stay visible to every centre: with merkez 3, an SM of NULL, 0 or 3 is
    // listed and 5 is not. The placeholder and its value are added together so that satirlar and
    // degerler stay in step.
    if (merkezSekli == 1 && merkez > 0) {
        s.satirlar << QStringLiteral("and ((COALESCE(ch.SM,0)=0) or (COALESCE(ch.SM,0)=?))");
        s.degerler << merkez;
    }
    // The outer parentheses keep the OR terms together; without them, a card matching a later type
    // would get past the ID and centre conditions.
    s.satirlar << QStringLiteral("and (") << u8("(ch.CHMUSTERITIP='Alıcı')") << u8("or (ch.CHMUSTERITIP='Satıcı')")
               << u8("or (ch.CHMUSTERITIP='Alıcı+Satıcı')") << QStringLiteral("or (ch.CHMUSTERITIP='Genel Cari')")
               << QStringLiteral(")") << QStringLiteral("ORDER BY ch.CHKOD");
    return s;
}

const QList<KolonOgesi>& kolonOgeleri()
{
    // The order carries meaning: cariKodUnvanSutunlari() shows the first seven entries and hides
    // the rest, so a new entry placed among them changes the default view.
    static const QList<KolonOgesi> ogeler{
        {"Hesap Tipi", "CHMUSTERITIP", "Tip"},
        {"Bakiye (Borç)", "BAKIYE", "Bakiye"},
        {"Özel Kod 1", "OZELKOD1", "Özel Kod 1"},
        {"Özel Kod 2", "OZELKOD2", "Özel Kod 2"},
        {"Özel Kod 3", "OZELKOD3", "Özel Kod 3"},
        {"Özel Kod 4", "OZELKOD4", "Özel Kod 4"},
        {"Özel Kod 5", "OZELKOD5", "Özel Kod 5"},
        {"İli", "ILI", "İli"},
        {"İlçesi", "ILCESI", "İlçesi"},
        {"Fatura Adresi", "CHADRESFATURA", "Fatura Adresi"},
        {"Vergi Dairesi", "VERGIDAIRESI", "Vergi Dairesi"},
        {"Vergi Numarası", "VERGINO", "Vergi No"},
        {"Ek Bilgi Alanı 1", "EKACIKLAMA1", "Ek Açıklama 1"},
        {"Ek Bilgi Alanı 2", "EKACIKLAMA2", "Ek Açıklama 2"},
        {"Ek Bilgi Alanı 3", "EKACIKLAMA3", "Ek Açıklama 3"},
        {"Ek Bilgi Alanı 4", "EKACIKLAMA4", "Ek Açıklama 4"},
        {"Ek Bilgi Alanı 5", "EKACIKLAMA5", "Ek Açıklama 5"},
        {"Ek Bilgi Alanı 6", "EKACIKLAMA6", "Ek Açıklama 6"},
        {"Ek Bilgi Alanı 7", "EKACIKLAMA7", "Ek Açıklama 7"},
        {"Ek Bilgi Alanı 8", "EKACIKLAMA8", "Ek Açıklama 8"},
        {"Ek Bilgi Alanı 9", "EKACIKLAMA9", "Ek Açıklama 9"},
        {"Ek Bilgi Alanı 10", "EKACIKLAMA10", "Ek Açıklama 10"},
        {"Telefon 1", "CHTEL1", "Telefon 1"},
        {"Telefon 2", "CHTEL2", "Telefon 2"},
        {"Fax", "CHTEL3", "Fax"},
        {"GSM", "CHTEL4", "GSM"},
        {"Yetkilisi", "CHYETKILI", "Yetkilisi"},
        {"Web Adresi", "WEB", "Web"},
        {"E-Posta Adresi", "EPOSTA", "E-Posta"},
        {"TAPDK Numarası", "TAPDKNO", "Tapdk No"},
        {"Kayıt Tarihi", "KAYITTARIH", "Kayıt Tarihi"},
        {"Muafiyet", "MUAFIYET", "Muafiyet"},
        {"Kredi Limiti", "KREDILIMIT", "Kredi Limiti"},
        {"Risk Limiti", "RISKLIMIT", "Risk Limiti"},
        {"Terminal Bilgi Alanı", "ACIKLAMA2", "Terminal Bilgi Alanı"},
        {"Aktif/Pasif", "AKTIFSTR", "Aktif"},
        {"İskonto 1", "ISKONTO1", "ISKONTO1"},
        {"İskonto 2", "ISKONTO2", "ISKONTO2"},
        {"GPS Enlem", "GPSENLEM", "Gps Enlem"},
        {"GPS Boylam", "GPSBOYLAM", "Gps Boylam"},
        {"Sorumluluk Merkezi", "SM", "Sorumluluk Merkezi"},
        {"Kalem İskonto 1 Kullanımı", "ISKONTO1VAR", "Kal.İsk1 Var"},
        {"Kalem İskonto 2 Kullanımı", "ISKONTO2VAR", "Kal.İsk2 Var"},
        {"Kalem İskonto 3 Kullanımı", "ISKONTO3VAR", "Kal.İsk3 Var"},
        {"KDV Kriteri", "KDVKRITERI", "KDV Kriteri"},
        {"Entegrasyon Kod 1", "ENTEGRASYONKOD", "Entegrasyon Kodu"},
        {"Entegrasyon Kod 2", "ENTEGRASYONKOD2", "Entegrasyon Kodu 2"},
        {"Entegrasyon Kod 3", "ENTEGRASYONKOD3", "Entegrasyon Kod 3"},
        {"E-Fatura Kullanımı", "EFATURA_KULLANIYOR_STR", "E-Fatura Kullanımı"},
        {"Barkod", "BARKOD", "Barkod"}};
    return ogeler;
}

QList<grid::ColumnDef> cariKodUnvanSutunlari()
{
    // These two columns are not in kolonOgeleri(), so entry i of that table becomes grid column i
    // + 2.
    QList<grid::ColumnDef> s{grid::column("CHKOD", "Cari Kod", 110), grid::column("CHUNVAN", "Cari Ünvan", 260)};
    s[0].bold = true;
    const QList<KolonOgesi>& ogeler = kolonOgeleri();
    for (int i = 0; i < ogeler.size(); ++i) {
        grid::ColumnDef c = grid::column(ogeler[i].alan, ogeler[i].baslik, genislik(QLatin1String(ogeler[i].alan)));
        c.visible = i < 7; // Tip, Bakiye and the five special codes
        if (tutarAlani(c.field)) {
            c.decimals = 2;
            c.thousands = true;
        }
        // This replaces the default width of 95 that genislik() gave the balance.
        if (c.field == QLatin1String("BAKIYE")) {
            c.bold = true;
            c.width = 120;
        }
        s << c;
    }
    return s;
}

QUrl webAdresi(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return {};
    QUrl u(t, QUrl::StrictMode);
    if (!u.isValid())
        return {};
    // "www.firma.com.tr:8080" names a host and its port, not a scheme "www.firma.com.tr".
    static const QRegularExpression hostVePort(QStringLiteral("^[^/:?#]+:\\d+([/?#].*)?$"));
    if (u.scheme().isEmpty() || hostVePort.match(t).hasMatch())
        u = QUrl(QStringLiteral("http://") + t, QUrl::StrictMode);
    const QString sema = u.scheme().toLower();
    if (!u.isValid() || (sema != QLatin1String("http") && sema != QLatin1String("https")) || u.host().isEmpty())
        return {};
    return u;
}

// Only the presence of "@" is tested; values keep their order, their spaces and any repeats.
QStringList epostaAdresleri(const QStringList& degerler)
{
    QStringList out;
    for (const QString& d : degerler)
        if (d.contains(u'@'))
            out << d;
    return out;
}

bool ozelKodYaz(db::Connection& c, qint64 id, int kodNo, const QString& kod)
{
    // The number becomes part of a column name, which cannot be bound, so only 1 to 5 may reach
    // the SQL text.
    if (kodNo < 1 || kodNo > 5)
        return false;
    return calistir(c, QStringLiteral("UPDATE chtanim SET OZELKOD%1=? where ID=?").arg(kodNo), {kod, id});
}

bool aktifYaz(db::Connection& c, qint64 id, int aktif)
{
    // Any non-zero value is stored as 1, because the list query labels only 1 and 0: a stored 5
    // would match neither branch of AKTIFSTR.
    return calistir(c, QStringLiteral("UPDATE chtanim SET AKTIF=? where ID=?"), {aktif ? 1 : 0, id});
}

bool kalemIskontoYaz(db::Connection& c, qint64 id, int iskontoNo, int kullan)
{
    // As with the special codes, the range check guards the column name: 2 gives ISKONTO2VAR, and
    // 4 returns false without running a statement.
    if (iskontoNo < 1 || iskontoNo > 3)
        return false;
    return calistir(c, QStringLiteral("UPDATE chtanim SET ISKONTO%1VAR=? where ID=?").arg(iskontoNo),
                    {kullan ? 1 : 0, id});
}

// The text is written as given; its length is checked separately by terminalBilgiHatasi().
bool terminalBilgiYaz(db::Connection& c, qint64 id, const QString& metin)
{
    return calistir(c, QStringLiteral("UPDATE chtanim SET ACIKLAMA2=? where ID=?"), {metin, id});
}

QString terminalBilgiHatasi(const QString& metin)
{
    return core::metinUzunlukHatasi(QStringLiteral("chtanim"), QStringLiteral("ACIKLAMA2"), u8("Terminal Bilgi Alanı"),
                                    metin);
}

bool lokasyonKaldir(db::Connection& c, qint64 id)
{
    // Both coordinates become NULL rather than 0, since 0,0 is a real point on the map.
    return calistir(c, QStringLiteral("UPDATE chtanim SET GPSENLEM=NULL,GPSBOYLAM=NULL where ID=?"), {id});
}

bool fiyatListesiYaz(db::Connection& c, qint64 id, qint64 listeId)
{
    return calistir(c, QStringLiteral("UPDATE chtanim SET FIYATLISTEID=? where ID=?"), {listeId, id});
}

} // namespace accounts
