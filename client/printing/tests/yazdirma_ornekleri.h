// The print tests' fixtures. `FirmaBaglami`: a client context over the run's database with
// VELT_DBU on its connection, rows added and the layout record set, each failure fatal.
// `SayfaBaglami`: the page tests' one on top, with a folder for the program's VELTEntegre.ini
// and the jobs, a printer, layout 1 and one print through a page output. `Baski`: five layouts
// (or fewer), `fatura` rows of given kinds, the two print forms with recording page outputs,
// and their entries in the context's opener table.
#pragma once

#include "printing/duzen_tablosu.h"
#include "printing/sayfa_ciktilari.h"
#include "printing/yazdirma_formlari.h"
#include "printing/yazdirma_istegi.h"

#include "opener_recorder.h"

#include "bind_dbu.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "ui/dialog_seam.h"

#include <QDateTime>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace baski {

inline QString s(const char* t) { return QString::fromUtf8(t); }

// The error messages the dialog seam saw since it was last cleared, in order.
inline QStringList hataMesajlari()
{
    QStringList r;
    for (const ui::ShownDialog& m : ui::DialogSeam::instance().shown())
        if (m.kind == QLatin1String("hata"))
            r << m.text;
    return r;
}

// The pages the dialog seam saw previewed since it was last cleared.
inline int onizlenenSayfalar()
{
    int n = 0;
    for (const ui::ShownDialog& m : ui::DialogSeam::instance().shown())
        n += m.kind == QLatin1String("onizleme");
    return n;
}

// One direct print (or, `dogrudan` false, one preview) of a new one-line invoice (1.234,50) on
// a page fixture `f` after the layout assignment `atama`: the pages the output counted as sent,
// and the error messages shown.
template <class Fixture>
std::pair<int, QStringList> tekSatirBaskisi(Fixture& f, const QString& atama, bool dogrudan = true)
{
    f.duzen(atama);
    const qint64 id = f.fatura({1234.5});
    ui::DialogSeam::instance().clear();
    int gonderilen = -1;
    f.yazdir(id, dogrudan, &gonderilen);
    return {gonderilen, hataMesajlari()};
}

// The preview of the same layout tells what the print refused, the same sentence first, and
// still shows the page; a layout that prints previews without a word.
template <class Fixture>
void onizlemeDeUyarir(Fixture& f, const QString& atama, const QStringList& baskiHatalari)
{
    const auto [gonderilen, uyarilar] = tekSatirBaskisi(f, atama, false);
    QCOMPARE(gonderilen, 0);
    QCOMPARE(onizlenenSayfalar(), 1);
    QCOMPARE(uyarilar.size(), baskiHatalari.size());
    if (uyarilar.isEmpty())
        return;
    const QString cumle = baskiHatalari.first().section(u'\n', 0, 0);
    QVERIFY2(uyarilar.first().startsWith(cumle + u'\n'), qPrintable(uyarilar.first()));
    QVERIFY2(uyarilar.first().contains(s("Önizleme sayfayı bu haliyle gösteriyor; bu düzenle yazdırma durdurulur.")),
             qPrintable(uyarilar.first()));
}

struct FirmaBaglami {
    openertest::Context c;

    explicit FirmaBaglami(const QString& text)
    {
        if (!c.context->data.baglan(text))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&db());
    }
    ~FirmaBaglami() { dbu_ayar_adoconn(nullptr); }
    FirmaBaglami(const FirmaBaglami&) = delete;
    FirmaBaglami& operator=(const FirmaBaglami&) = delete;

    db::Connection& db() const { return c.context->data.FirmaConnection; }
    qint64 ekle(const char* tablo, const QStringList& kolonlar, const QVariantList& degerler)
    {
        const qint64 yeni = db().insert(QLatin1String(tablo), kolonlar, degerler);
        if (yeni < 0)
            qFatal("%s: %s", tablo, qPrintable(db().lastError()));
        return yeni;
    }
    void duzen(const QString& atama)
    {
        if (!db().exec(QStringLiteral("UPDATE faturatanim SET ") + atama))
            qFatal("faturatanim: %s", qPrintable(db().lastError()));
    }
    // What the start-up does after the login: the SQL layout table (no local one here).
    void duzenleriAc()
    {
        c.context->data.faturatanimsql.close();
        c.context->data.faturatanimsql.open();
    }
};

struct SayfaBaglami : FirmaBaglami {
    QTemporaryDir klasor;
    QPrinter yazici;

    using FirmaBaglami::FirmaBaglami;

    QString ayarDosyasi() const { return klasor.filePath(QStringLiteral("VELTEntegre.ini")); }
    // Layout 1 named `aciklama`, with more columns and their values (SQL) when given.
    void duzenEkle(const char* aciklama, const QString& kolonlar = {}, const QString& degerler = {})
    {
        const QString sql = QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA%2) VALUES (1, '%3'%4)")
                                .arg(db().dialect().identifier(QStringLiteral("INDEX")),
                                     kolonlar.isEmpty() ? QString() : QStringLiteral(", ") + kolonlar, s(aciklama),
                                     degerler.isEmpty() ? QString() : QStringLiteral(", ") + degerler);
        if (!db().exec(sql))
            qFatal("faturatanim: %s", qPrintable(db().lastError()));
    }
    // The account C1 "Çınar Ltd" whose open cheque of 250 falls due in five days.
    qint64 cariEkle()
    {
        const qint64 cari = ekle("chtanim", {"CHKOD", "CHUNVAN", "EVRAKALTISONBAKIYE"}, {"C1", s("Çınar Ltd"), 1});
        ekle("cektanim", {"CHID", "TUTAR", "ODENDIMI", "VADETARIH", "DURUM"},
             {cari, 250, 0, QDateTime(QDate::currentDate().addDays(5), QTime(0, 0)), "M1"});
        return cari;
    }
    // An invoice print after the query behind element `eleman` failed (senettanim dropped): no
    // page and nothing sent, the database's message in the error window. `Sayfa` is the test's
    // fixture with `fatura(prices)` and `yazdir(id, dogrudan, &gonderilen)`.
    template <class Sayfa>
    static void veritabaniHatasiniSina(Sayfa& f, const char* eleman)
    {
        f.duzen(QLatin1String(eleman) + QStringLiteral("=1"));
        const qint64 id = f.fatura({1});
        QVERIFY(f.db().exec(QStringLiteral("DROP TABLE senettanim")));
        int gonderilen = -1;
        QVERIFY(f.yazdir(id, true, &gonderilen).isEmpty());
        QCOMPARE(gonderilen, 0);
        QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("hata"));
        QVERIFY(ui::DialogSeam::instance().last().text.contains(QStringLiteral("senettanim"), Qt::CaseInsensitive));
    }
    // One print as the form starts it: the layouts read again, the first one chosen, and
    // `cagri` given the page's surroundings; answers what the page output answers.
    template <class Cagri>
    int yazdir(const printing::YazdirmaIstegi& istek, Cagri cagri)
    {
        duzenleriAc();
        printing::DuzenTablosu tablo;
        tablo.al(c.context->data);
        tablo.ilkKayit();
        return cagri(printing::SayfaOrtami{istek, tablo, yazici, nullptr});
    }
};

// Layout n: its name, text-printer mode; the first one holds the group defaults
// SATISFATURA 2, SATISIRSALIYE 1, ALISIADEFATURA 3, DEPOCIKIS 0, DEPOARASIHAREKET 4, GELIRFATURA 4.
struct Duzen {
    const char* aciklama;
    QVariant dosmod;
};
inline const Duzen kDuzenler[] = {
    {"Fatura Düzeni", 0}, {"İrsaliye Düzeni", 1}, {"İade Düzeni", 0}, {"Gelir Düzeni", 0}, {"Depo Düzeni", 1},
};

inline QString sayfa(const printing::SayfaCagrisi& c)
{
    return QStringList{c.form, c.tur, c.arguman, QString::number(c.duzenIndex), c.dogrudanYazdir ? "1" : "0"}.join(u' ');
}

struct Baski : FirmaBaglami {
    QTemporaryDir kutuphaneKlasoru;
    std::shared_ptr<printing::YazdirmaFormlari> formlar;
    printing::KayitliSayfaCiktilari* metin = nullptr;
    printing::KayitliSayfaCiktilari* grafik = nullptr;

    // `klasor`: where the output library is looked for (an empty folder by default).
    explicit Baski(const QString& text, int duzenSayisi = 5, const QString& klasor = {}) : FirmaBaglami(text)
    {
        for (int i = 0; i < duzenSayisi; ++i)
            duzenEkle(i + 1, kDuzenler[i].aciklama, kDuzenler[i].dosmod);
        if (duzenSayisi > 0)
            varsayilanlar(2, 1, 3, 0, 4, 4);
        duzenleriAc();
        formlar = std::make_shared<printing::YazdirmaFormlari>(*c.context,
                                                               klasor.isEmpty() ? kutuphaneKlasoru.path() : klasor);
        auto m = std::make_unique<printing::KayitliSayfaCiktilari>(QStringLiteral("Tfaturayazdirdosfrm"));
        auto g = std::make_unique<printing::KayitliSayfaCiktilari>(QStringLiteral("Tfaturayazdirfrm"));
        metin = m.get();
        grafik = g.get();
        dos().sayfaCiktilariniAyarla(std::move(m));
        win().sayfaCiktilariniAyarla(std::move(g));
        printing::girisleriBagla(c.table(), formlar);
    }
    core::OpenerTable& t() const { return c.table(); }
    // The form prints through real page outputs of kind `Cikti` that read `ayarDosyasi`.
    template <class Cikti>
    void sayfaCiktilari(printing::YazdirmaPenceresi& form, const QString& ayarDosyasi)
    {
        auto sayfalar = std::make_unique<Cikti>(c.context->data, c.context->data2);
        sayfalar->ayarDosyasi = ayarDosyasi;
        form.sayfaCiktilariniAyarla(std::move(sayfalar));
    }
    printing::Tfaturayazdirdosfrm& dos() const { return formlar->faturayazdirdosfrm; }
    printing::Tfaturayazdirfrm& win() const { return formlar->faturayazdirfrm; }

    void duzenEkle(int index, const char* aciklama, const QVariant& dosmod)
    {
        // A1 ticked: a layout with no element placed prints nothing.
        const QString sql = QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA, DOSMOD, A1) VALUES (?, ?, ?, 1)")
                                .arg(db().dialect().identifier(QStringLiteral("INDEX")));
        if (!db().exec(sql, {index, s(aciklama), dosmod}))
            qFatal("faturatanim: %s", qPrintable(db().lastError()));
    }
    void varsayilanlar(int satisFatura, int satisIrsaliye, int alisIade, int depoCikis, int depoArasi, int gelir)
    {
        db().exec(QStringLiteral("UPDATE faturatanim SET SATISFATURA=?, SATISIRSALIYE=?, ALISIADEFATURA=?, DEPOCIKIS=?,"
                                 " DEPOARASIHAREKET=?, GELIRFATURA=? WHERE %1=1")
                      .arg(db().dialect().identifier(QStringLiteral("INDEX"))),
                  {satisFatura, satisIrsaliye, alisIade, depoCikis, depoArasi, gelir});
        duzenleriAc();
    }
    qint64 fatura(int islemTipi)
    {
        return db().insert(QStringLiteral("fatura"), {QStringLiteral("ISLEMTIPI"), QStringLiteral("YAZDIRILDI")},
                           {islemTipi, 0});
    }
    int yazdirildi(qint64 id) const
    {
        return db().scalar(QStringLiteral("SELECT COALESCE(YAZDIRILDI,0) FROM fatura WHERE ID=?"), {id}).toInt();
    }
    int yazdirilanSayisi() const
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM fatura WHERE YAZDIRILDI=1")).toInt();
    }

    // The page calls since the last look, the text form's first.
    QStringList sayfalar()
    {
        QStringList r;
        for (printing::KayitliSayfaCiktilari* k : {metin, grafik}) {
            for (const printing::SayfaCagrisi& cagri : k->cagrilar)
                r << sayfa(cagri);
            k->cagrilar.clear();
        }
        return r;
    }
};

} // namespace baski
