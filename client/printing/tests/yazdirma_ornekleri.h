// The print tests' fixture: a client context over the run's database with VELT_DBU on its
// connection, five layouts (or fewer) in faturatanim, `fatura` rows of given kinds, the two
// print forms with recording page outputs, and their entries in the context's opener table.
#pragma once

#include "printing/yazdirma_formlari.h"

#include "opener_recorder.h"

#include "bind_dbu.h"
#include "db/connection.h"
#include "db/dialect.h"

#include <QTemporaryDir>

namespace baski {

inline QString s(const char* t) { return QString::fromUtf8(t); }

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

struct Baski {
    openertest::Context c;
    QTemporaryDir kutuphaneKlasoru;
    std::shared_ptr<printing::YazdirmaFormlari> formlar;
    printing::KayitliSayfaCiktilari* metin = nullptr;
    printing::KayitliSayfaCiktilari* grafik = nullptr;

    // `klasor`: where the output library is looked for (an empty folder by default).
    explicit Baski(const QString& text, int duzenSayisi = 5, const QString& klasor = {})
    {
        if (!c.context->data.baglan(text))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&db());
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
    ~Baski() { dbu_ayar_adoconn(nullptr); }

    db::Connection& db() const { return c.context->data.FirmaConnection; }
    core::OpenerTable& t() const { return c.table(); }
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
    // What the start-up does after the login: the SQL layout table (no local one here).
    void duzenleriAc()
    {
        c.context->data.faturatanimsql.close();
        c.context->data.faturatanimsql.open();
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
