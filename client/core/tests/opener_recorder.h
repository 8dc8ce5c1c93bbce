// Test support for the rights checks and the openers: a client context over table login
// values, the dialogs the seam saw, and recording entries, each of which writes one line
// "entry arg arg ..." and answers a given result.
#pragma once

#include "client_context.h"
#include "opener_table.h"
#include "u_yetki.h"

#include "db/dataset.h"
#include "ui/dialog_seam.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace openertest {

// These overloads turn each recorded argument into one word of a call line. A string goes in as it
// is, without quotes, so an empty one shows only as two spaces in a row; a list of a and b reads
// [a,b].
inline QString text(const QString& v) { return v; }
inline QString text(const QStringList& v) { return u'[' + v.join(u',') + u']'; }
inline QString text(const QDate& v) { return v.toString(Qt::ISODate); }
inline QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString text(int v) { return QString::number(v); }
inline QString text(qint64 v) { return QString::number(v); }
inline QString text(double v) { return QString::number(v); }
// Pointers and refreshes are reduced to present or absent, since an address would differ from run
// to run and could not be compared with an expected line.
inline QString text(QWidget* v) { return v ? QStringLiteral("pencere") : QStringLiteral("yok"); }
inline QString text(const core::Yenile& v) { return v ? QStringLiteral("yenile") : QStringLiteral("yenilemesiz"); }
inline QString text(const db::Dataset* v) { return v ? QStringLiteral("kalemler") : QStringLiteral("kalemsiz"); }
// Of the order values only chId reaches the line, and of the linked product values below only
// bagliUrunId.
inline QString text(const core::SiparisDegerleri& v) { return QStringLiteral("cari=") + QString::number(v.chId); }
inline QString text(const core::BagliUrunDegerleri& v) { return QStringLiteral("bagli=") + QString::number(v.bagliUrunId); }

// "kind:text" of every dialog the seam saw since it was cleared.
inline QStringList shownDialogs()
{
    QStringList r;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        r << d.kind + u':' + d.text;
    return r;
}

// The text overloads must stay declared above this template: for Qt and built-in argument types a
// later overload in this namespace would not be found when the template is instantiated.
template <typename... A>
QString line(const QString& name, const A&... a)
{
    QStringList parts{name};
    ((parts << text(a)), ...);
    // The fold over the comma runs left to right, so the words keep the argument order: a name x
    // with 5 and true gives "x 5 true", and a name without arguments stands alone.
    return parts.join(u' ');
}

// The entries it hands out hold its address, so a recorder must stay in place and outlive every
// table that still has them. Nothing here empties calls; a test that wants a fresh list clears it
// itself.
struct Recorder {
    QStringList calls;
    core::Yenile lastRefresh;

    // An entry that records its call and answers `result`; a refresh it gets is kept.
    template <typename R = std::nullptr_t>
    auto entry(const QString& name, R result = R())
    {
        // Taking any arguments by const reference lets one lambda fit entries of different
        // signatures. The name and the result are copied in, while the recorder is reached through
        // this. The default result is nullptr, which suits an entry returning a pointer; one
        // returning int or bool needs R named.
        return [this, name, result](const auto&... a) {
            calls << line(name, a...);
            (keepRefresh(a), ...);
            return result;
        };
    }
    // Does nothing for every other argument type. For an exact core::Yenile the non-template
    // overload below wins; an argument merely convertible to it would land here and not be kept.
    template <typename T> void keepRefresh(const T&) {}
    // An empty refresh also replaces the kept one, while a call without a refresh argument leaves
    // the earlier one in place.
    void keepRefresh(const core::Yenile& y) { lastRefresh = y; }
};

// A context with the given login values made current.
struct Context {
    // Not owned: it points into the values handed to the context, so tests can change them after
    // construction.
    core::TableLoginValues* login = nullptr;
    std::unique_ptr<core::ClientContext> context;
    Context()
    {
        auto v = std::make_unique<core::TableLoginValues>();
        // Taken before the move, because v is null afterwards.
        login = v.get();
        context = std::make_unique<core::ClientContext>(std::move(v));
    }
    // Gives a writable table even from a const Context, as constness does not pass through the
    // unique_ptr.
    core::OpenerTable& table() const { return context->openers; }
    // The user's value and an approver's value for a key; a null value leaves the key without
    // one ("X", or E0 for the approval).
    void set(const QString& key, const QString& value) { put(login->moduleRights, key, value); }
    void approve(const QString& key, const QString& value) { put(login->approvals, key, value); }
    static void put(QHash<QString, QString>& h, const QString& key, const QString& value)
    {
        // Both maps use the same prefixed key: DEPOTANIM is stored as
        // VELT_APPEXT_VELTTicari.dll|DEPOTANIM. Only a null value removes it; an empty but
        // non-null string is stored.
        const QString k = QStringLiteral("VELT_APPEXT_VELTTicari.dll|") + key;
        if (value.isNull())
            h.remove(k);
        else
            h.insert(k, value);
    }
    // The rights text with every area at `level`, `area` (when given) at `areaLevel`.
    void levels(char level, const QString& area = {}, char areaLevel = '1')
    {
        // 99 filler characters come first, then one character per area in the order of
        // yetki_alanlari(). With level '2' and the area at index 3 given '1', position 102 holds
        // '1' and the other areas '2'. An area not in the list gives index -1 and changes nothing.
        QString t = QString(99, u'x') + QString(core::yetki_alanlari().size(), QLatin1Char(level));
        if (const int i = core::yetki_alanlari().indexOf(area); i >= 0)
            t[99 + i] = QLatin1Char(areaLevel);
        // Replaces the whole text, so a second call does not add to the first.
        login->values.insert(QStringLiteral("YETKI"), t);
    }
};

// Recording entries for every entry the openers reach.
inline void registerAll(core::OpenerTable& t, Recorder& r)
{
    // Each entry is recorded under its window and member name, which is how a test's expected line
    // begins. The table keeps pointing at r after this returns.
    t.caridetay.detayAc = r.entry(QStringLiteral("caridetay.detayAc"));
    t.bordro.yeniBordroAc = r.entry(QStringLiteral("bordro.yeniBordroAc"));
    t.cekdetay.cekDetayGoster = r.entry(QStringLiteral("cekdetay.cekDetayGoster"));
    for (auto [p, n] : {std::pair{&t.cektanim2, "cektanim2"}, std::pair{&t.cektanim3, "cektanim3"},
                        std::pair{&t.senettanim2, "senettanim2"}, std::pair{&t.senettanim3, "senettanim3"}}) {
        const QString w = QLatin1String(n);
        // 51, 52 and 53 tell the three entries apart by their answer; the four windows share these
        // numbers, so only the recorded name tells which window was called.
        p->yeniIslemAc = r.entry<int>(w + QStringLiteral(".yeniIslemAc"), 51);
        p->yeniIslemAcCari = r.entry<int>(w + QStringLiteral(".yeniIslemAcCari"), 52);
        p->islemAc = r.entry<int>(w + QStringLiteral(".islemAc"), 53);
    }
    t.siparis.siparisAc = r.entry(QStringLiteral("siparis.siparisAc"));
    t.siparis.yeniSiparisAc = r.entry(QStringLiteral("siparis.yeniSiparisAc"));
    for (auto [p, n] : {std::pair{&t.depoarasihareket2, "depoarasihareket2"},
                        std::pair{&t.depoarasihareketfiyatli2, "depoarasihareketfiyatli2"}}) {
        p->yeniFisAc = r.entry(QLatin1String(n) + QStringLiteral(".yeniFisAc"));
        p->fisAc = r.entry(QLatin1String(n) + QStringLiteral(".fisAc"));
    }
    t.depoduzeltme.yeniFisAc = r.entry(QStringLiteral("depoduzeltme.yeniFisAc"));
    t.imalatgiris.yeniFisAc = r.entry(QStringLiteral("imalatgiris.yeniFisAc"));
    t.recete.yeniKartAc = r.entry(QStringLiteral("recete.yeniKartAc"));
    t.kampanyatanim.yeniKartAc = r.entry(QStringLiteral("kampanyatanim.yeniKartAc"));
    t.detaybarkod.yeniKartAc = r.entry(QStringLiteral("detaybarkod.yeniKartAc"));
    t.fiyatliste.stokFiyatlariAc = r.entry<bool>(QStringLiteral("fiyatliste.stokFiyatlariAc"), true);
    t.kasa.goster = r.entry(QStringLiteral("kasa.goster"));
    t.fiyat2.listeleriAc = r.entry(QStringLiteral("fiyat2.listeleriAc"));
    t.gruptanim.grupAc = r.entry(QStringLiteral("gruptanim.grupAc"));
    // The first pair spells out its type so that the braced ones take it too and each window's
    // address converts to KartPenceresi*.
    for (auto [p, n] : {std::pair<core::KartPenceresi*, const char*>{&t.caritanim, "caritanim"},
                        {&t.stoktanim, "stoktanim"}, {&t.depotanim, "depotanim"},
                        {&t.kredikartitanim, "kredikartitanim"}, {&t.postanim, "postanim"},
                        {&t.bankahesaptanim, "bankahesaptanim"}, {&t.kasatanim, "kasatanim"}}) {
        p->kartAc = r.entry(QLatin1String(n) + QStringLiteral(".kartAc"));
        p->yeniKartAc = r.entry(QLatin1String(n) + QStringLiteral(".yeniKartAc"));
    }
    // The modal entries answer differently, 31 and 32, so a caller's result shows which card was
    // opened.
    t.caritanim.yeniKartModalAc = r.entry<int>(QStringLiteral("caritanim.yeniKartModalAc"), 31);
    t.stoktanim.yeniKartModalAc = r.entry<int>(QStringLiteral("stoktanim.yeniKartModalAc"), 32);
    t.gelirgidertanim.yeniKartAc = r.entry(QStringLiteral("gelirgidertanim.yeniKartAc"));
    t.portfoytanim.yeniKartAc = r.entry(QStringLiteral("portfoytanim.yeniKartAc"));
    t.kartozelfiyatlandirma.cariIcinAc = r.entry(QStringLiteral("kartozelfiyatlandirma.cariIcinAc"));
    t.toplucariislem.yeniIslemAc = r.entry(QStringLiteral("toplucariislem.yeniIslemAc"));
    t.notlar.notlariAc = r.entry(QStringLiteral("notlar.notlariAc"));
    t.caritanimekaciklama.aciklamaDuzelt = r.entry<bool>(QStringLiteral("caritanimekaciklama.aciklamaDuzelt"), true);
    t.stoktanimbagliurun.bagliUrunDuzenle = r.entry<bool>(QStringLiteral("stoktanimbagliurun.bagliUrunDuzenle"), true);
    t.depoirsaliyeyazdir.depoIrsaliyesiAc = r.entry(QStringLiteral("depoirsaliyeyazdir.depoIrsaliyesiAc"));
    t.stokdetay.detayAc = r.entry(QStringLiteral("stokdetay.detayAc"));
    t.hatirlatmatanim.kartAc = r.entry(QStringLiteral("hatirlatmatanim.kartAc"));
    t.hatirlatmatanim.yeniKartAc = r.entry(QStringLiteral("hatirlatmatanim.yeniKartAc"));
    t.about.goster = r.entry<int>(QStringLiteral("about.goster"), 1);
    t.fatura.yeniEvrakAc = r.entry(QStringLiteral("fatura.yeniEvrakAc"));
    t.fatura.cariYeniEvrakAc = r.entry(QStringLiteral("fatura.cariYeniEvrakAc"));
    t.cariislem.yeniIslemAc = r.entry<int>(QStringLiteral("cariislem.yeniIslemAc"), 41);
    t.cariislem.islemAc = r.entry<int>(QStringLiteral("cariislem.islemAc"), 61);
    t.fatura.evrakAc = r.entry(QStringLiteral("fatura.evrakAc"));
    t.hatirlatma.tarihAc = r.entry(QStringLiteral("hatirlatma.tarihAc"));
    // These pairs point at the entries themselves, not at windows, so all six must have one type.
    // They answer 41 like yeniIslemAc, against 61 for islemAc; the recorded name tells the
    // variants apart.
    for (auto [p, n] : {std::pair{&t.cariislem.yeniIslemAcCari, "yeniIslemAcCari"},
                        std::pair{&t.cariislem.yeniIslemAcCekSenet, "yeniIslemAcCekSenet"},
                        std::pair{&t.cariislem.yeniIslemAcBanka, "yeniIslemAcBanka"},
                        std::pair{&t.cariislem.yeniIslemAcKasa, "yeniIslemAcKasa"},
                        std::pair{&t.cariislem.yeniIslemAcPos, "yeniIslemAcPos"},
                        std::pair{&t.cariislem.yeniIslemAcKrediKarti, "yeniIslemAcKrediKarti"}})
        *p = r.entry<int>(QStringLiteral("cariislem.") + QLatin1String(n), 41);
    t.toplufiyatdegisiklik.tabloAc = r.entry(QStringLiteral("toplufiyatdegisiklik.tabloAc"));
}

} // namespace openertest
