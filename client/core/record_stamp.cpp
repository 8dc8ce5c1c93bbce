// The creation and change stamp of the writers.
#include "record_stamp.h"

#include "client_context.h"

#include "db/dialect.h"

namespace core {

QString kayitKullanicisi()
{
    const ClientContext* c = ClientContext::current();
    // Without a context this is a null string, not an error.
    return c ? c->login().kullanici() : QString();
}

QString damgaKullaniciKolonu(Damga tur)
{
    return tur == Damga::Olusturma ? QStringLiteral("KKULLANICI") : QStringLiteral("DKULLANICI");
}

QString damgaZamanKolonu(Damga tur)
{
    return tur == Damga::Olusturma ? QStringLiteral("KTARIHSAAT") : QStringLiteral("DTARIHSAAT");
}

void damgaEkle(Damga tur, const QString& kullanici, QVariantMap& degerler, QStringList& sunucuZamani)
{
    degerler.insert(damgaKullaniciKolonu(tur), kullanici);
    // Only the column's name is passed, since satirEkle and satirGuncelle write the dialect's
    // now() for it; a second call on the same list would name it twice.
    sunucuZamani << damgaZamanKolonu(tur);
}

QString damgaAtamasi(Damga tur, const db::Dialect& dialect)
{
    // The time is SQL text and takes no parameter; the caller adds the comma before further
    // assignments.
    return damgaKullaniciKolonu(tur) + QStringLiteral("=?,") + damgaZamanKolonu(tur) + u'=' + dialect.now();
}

} // namespace core
