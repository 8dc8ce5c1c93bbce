// The code table and the handler registry, filled with the built handlers on first use and
// read by every connection thread under one lock.
#include "kayit_kodlari.h"

#include "ceksenet_kaydet.h"
#include "fatura_kaydet.h"
#include "gpskonum.h"
#include "siparis_kaydet.h"
#include "tahsilat_kaydet.h"
#include "ziyaret_kaydet.h"

#include <QHash>
#include <QMutex>

namespace mobil {

namespace {

// Keeps two lookups by record code: a table that is fixed once built, holding each code's guard
// kind and database table, and a changeable map of handlers. Finding or registering a handler
// first requires the code to be in the table, and only the map is used under the mutex. A found
// handler is handed out as a copy, and hazirla then turns it into the step that writes the record.
QMutex registryMutex;

// The caller must hold registryMutex, because the returned reference is to the shared map itself.
QHash<QString, KayitIsleyici>& registry()
{
    // The handlers built so far; every other code answers 0 until its handler joins here.
    static QHash<QString, KayitIsleyici> handlers = [] {
        QHash<QString, KayitIsleyici> h{{QStringLiteral("GPSETK"), gpskonum_kaydet}};
        // Each of these handlers keeps only the pointer to the column list, so that list must live
        // as long as the handlers do.
        for (const char* kod : {"SF", "PS", "AF", "SIF", "AIF", "SI", "AI", "SII", "AII"})
            h.insert(QString::fromLatin1(kod), KayitIsleyici::okuyupYazan(fatura_hazirla, &faturaTerminalSutunlari()));
        for (const char* kod : {"SS", "AS", "SD"})
            h.insert(QString::fromLatin1(kod), siparis_kaydet);
        h.insert(QStringLiteral("N2"), nakit_kaydet);
        h.insert(QStringLiteral("P1"), pos_kaydet);
        h.insert(QStringLiteral("M1"), cek_kaydet);
        h.insert(QStringLiteral("Z1"), senet_kaydet);
        h.insert(QStringLiteral("ZY"), ziyaret_kaydet);
        return h;
    }();
    return handlers;
}

} // namespace

const QList<KayitKodu>& kayitKodlari()
{
    static const QList<KayitKodu> table = [] {
        QList<KayitKodu> t{{QStringLiteral("GPSETK"), Koruma::Yok, QStringLiteral("chtanim")}};
        const auto add = [&t](std::initializer_list<const char*> kodlar, const char* tablo) {
            for (const char* kod : kodlar)
                t.append({QString::fromLatin1(kod), Koruma::YeniKayit, QString::fromLatin1(tablo)});
        };
        add({"SF", "PS", "AF", "SIF", "AIF", "SI", "AI", "SII", "AII"}, "fatura");
        add({"SS", "AS", "SD"}, "siparis");
        add({"N2", "P1", "M1", "Z1"}, "carihareket");
        t.append({QStringLiteral("ZY"), Koruma::Her, QStringLiteral("terminalziyaret")});
        return t;
    }();
    return table;
}

const KayitKodu* kayitKoduBul(const QString& kod)
{
    for (const KayitKodu& k : kayitKodlari())
        if (k.kod == kod)
            return &k;
    return nullptr;
}

bool korunur(const QString& kod, const QString& islem)
{
    const KayitKodu* k = kayitKoduBul(kod);
    if (!k)
        return false;
    return k->koruma == Koruma::Her || (k->koruma == Koruma::YeniKayit && islem == QStringLiteral("K"));
}

// Takes every code of the same table, including the given one: "N2" with "D" gives N2, P1, M1 and
// Z1, while "N2" with "K" gives an empty list.
QStringList degisenKayitKodlari(const QString& kod, const QString& islem)
{
    const KayitKodu* k = kayitKoduBul(kod);
    if (!k || k->koruma != Koruma::YeniKayit || (islem != QStringLiteral("D") && islem != QStringLiteral("S")))
        return {};
    QStringList kodlar;
    for (const KayitKodu& other : kayitKodlari())
        if (other.tablo == k->tablo)
            kodlar << other.kod;
    return kodlar;
}

KayitIsleyici KayitIsleyici::okuyupYazan(Okuyan okuyan, const QStringList* terminalSutunlari)
{
    KayitIsleyici i;
    i.okuyan_ = std::move(okuyan);
    i.terminalSutunlari_ = terminalSutunlari;
    return i;
}

KayitYazici KayitIsleyici::hazirla(db::Connection& connection, const tcpext::KayitSatiri& satir) const
{
    if (okuyan_)
        return okuyan_(connection, satir);
    // The step holds its own copy of the function but only a reference to the line. An empty
    // handler would give a step that throws std::bad_function_call when run, so test the handler
    // first.
    return [isle = tekAdim_, &satir](db::Connection& c) { return isle(c, satir); };
}

KayitIsleyici isleyiciBul(const QString& kod)
{
    if (!kayitKoduBul(kod))
        return {};
    QMutexLocker lock(&registryMutex);
    return registry().value(kod);
}

// The built handlers are filled in before the first insert or removal, so a later lookup does not
// bring a replaced one back.
bool isleyiciKaydet(const QString& kod, KayitIsleyici isleyici)
{
    if (!kayitKoduBul(kod))
        return false;
    QMutexLocker lock(&registryMutex);
    if (isleyici)
        registry().insert(kod, std::move(isleyici));
    else
        registry().remove(kod);
    return true;
}

} // namespace mobil
