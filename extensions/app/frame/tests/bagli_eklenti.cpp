// The host is the client's own; only the values it hands the plug-in are the test's.
#include "bagli_eklenti.h"

#include <QFile>

BagliEklenti::BagliEklenti(db::Connection& c, Yetki yetki) : BagliEklenti(&c, std::move(yetki)) {}

BagliEklenti::BagliEklenti() : BagliEklenti(nullptr, [](const QString&, const QString&) { return QString(); }) {}

// The lambdas keep `this` and the raw connection pointer, so the connection must outlive every
// call the host makes through them.
BagliEklenti::BagliEklenti(db::Connection* c, Yetki yetki)
{
    host.klasor = klasor.path();
    // Set before yukle() runs, because the host takes what it hands a plug-in from here.
    host.degerler = [this, c, yetki] {
        core::EklentiDegerleri d;
        d.pencere = &ana;
        d.baglanti = c;
        d.modulYetki = [this, yetki](const QString& m, const QString& k) {
            sorulan << m + u'/' + k;
            return yetki(m, k);
        };
        d.formEkle = [this](QWidget* f) { pencereler << QStringLiteral("ekle:") + f->objectName(); };
        d.formKaldir = [this](QWidget* f) { pencereler << QStringLiteral("kaldir:") + f->objectName(); };
        return d;
    };
}

int BagliEklenti::yukle(const QString& dosya, const QString& ad)
{
    // QFile::copy does not overwrite, so a second call with the same `ad` also answers -1.
    if (!QFile::copy(dosya, klasor.filePath(ad)))
        return -1;
    return host.eklenti_yukle();
}

QString BagliEklenti::isimVeSurum() const
{
    // Needs a successful yukle() first, since first() must not be called on an empty list.
    const core::Eklenti& e = host.eklentiler().first();
    return e.isim + QStringLiteral(" (") + e.surum + u')';
}
