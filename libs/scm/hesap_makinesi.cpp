// Calculator rules, free of widgets so the tape and the display can be checked directly.
// Display texts use "," as decimal separator; reading them is tolerant of "." as well.
#include "hesap_makinesi.h"

#include "sayi_metin.h"

#include <QLocale>

namespace scm {

HesapMakinesi::HesapMakinesi(double baslangic)
    : ekran_(genelMetin(baslangic))
{
}

void HesapMakinesi::basla()
{
    bekleyen_ = Yok;
    akumulator_ = 0;
    yeniSayi_ = true;
    ondalikBekliyor_ = false;
}

std::optional<double> HesapMakinesi::ekranDegeri() const
{
    if (auto v = sayiOku(ekran_))
        return v;
    QString s = ekran_;
    if (!s.contains(QLatin1Char('.'))) {
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = QLocale::c().toDouble(s, &ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return sayiOku(s);
}

bool HesapMakinesi::oku(double* deger)
{
    const auto v = ekranDegeri();
    if (!v) {
        if (hataBildir)
            hataBildir(QStringLiteral("'%1' geçerli bir sayı değil").arg(ekran_));
        return false;
    }
    *deger = *v;
    return true;
}

std::optional<double> HesapMakinesi::sonucDegeri()
{
    double v;
    return oku(&v) ? std::optional<double>(v) : std::nullopt;
}

void HesapMakinesi::rakam(int d)
{
    const QString r = QString::number(d);
    if (yeniSayi_) {
        ekran_ = r;
        yeniSayi_ = false;
        return;
    }
    if (ondalikBekliyor_) {
        ekran_ += QLatin1Char(',') + r;
        ondalikBekliyor_ = false;
        return;
    }
    double v;
    if (!oku(&v))
        return;
    // A display worth 0 is replaced (no leading zeros), but once it has its decimal comma every
    // digit counts, so "0,05" stays 0,05 and does not become 5.
    if (v != 0 || ekran_.contains(QLatin1Char(',')))
        ekran_ += r;
    else if (d != 0)
        ekran_ = r;
}

void HesapMakinesi::nokta()
{
    if (yeniSayi_) {
        ekran_ = QStringLiteral("0");
        yeniSayi_ = false;
    }
    ondalikBekliyor_ = true;
}

void HesapMakinesi::islem(int o)
{
    double x;
    if (yeniSayi_) {
        // With nothing pending, a display that is not the accumulator is a number the clerk
        // did not type: the starting value of a field (or a tape row taken back). An operation
        // takes it as its first number, as if typed, so "x 1,1 =" on a price does not give 0.
        const auto ekrandaki = ekranDegeri();
        if (bekleyen_ != Yok || o == Esit || !ekrandaki || *ekrandaki == akumulator_) {
            bekleyen_ = o;
            return;
        }
        x = *ekrandaki;
    } else if (!oku(&x)) {
        return;
    }
    if (bekleyen_ == Bol && x == 0) {
        if (hataBildir)
            hataBildir(QStringLiteral("Sifira bolme hatasi"));
        yeniSayi_ = true;
        ondalikBekliyor_ = false;
        return;
    }
    QString gecmis;
    if (bekleyen_ != Yok) {
        const double a = akumulator_;
        static const char* isaret[] = {" + ", " - ", " x ", " / "};
        const double sonuc = bekleyen_ == Topla ? a + x : bekleyen_ == Cikar ? a - x : bekleyen_ == Carp ? x * a : a / x;
        gecmis = genelMetin(a) + QLatin1String(isaret[bekleyen_]) + genelMetin(x) + QStringLiteral(" = ")
                 + genelMetin(sonuc);
        ekran_ = genelMetin(sonuc);
    }
    double deger = x;
    if (!oku(&deger))
        return;
    serit_.append({gecmis.left(20), deger});
    bekleyen_ = o;
    akumulator_ = deger;
    yeniSayi_ = true;
    ondalikBekliyor_ = false;
}

void HesapMakinesi::temizle()
{
    ekran_ = QStringLiteral("0");
    basla();
}

void HesapMakinesi::geriSil()
{
    if (ondalikBekliyor_) {
        ondalikBekliyor_ = false;
        return;
    }
    if (ekran_.size() <= 1)
        ekran_ = QStringLiteral("0");
    else
        ekran_.chop(1);
}

void HesapMakinesi::mArti()
{
    double v;
    if (oku(&v))
        hafiza_ = v;
}

void HesapMakinesi::mTemizle()
{
    hafiza_ = 0;
}

void HesapMakinesi::mGeriCagir()
{
    ekran_ = genelMetin(hafiza_);
    if (yeniSayi_)
        yeniSayi_ = false;
    else
        ondalikBekliyor_ = false;
}

void HesapMakinesi::seritSatiri(int satir)
{
    if (satir < 0 || satir >= serit_.size())
        return;
    const double b = serit_.at(satir).B;
    ekran_ = genelMetin(b);
    bekleyen_ = Yok;
    akumulator_ = 0;
    serit_.append({QString(), b});
}

int HesapMakinesi::tusla(const QString& tuslar, int konum)
{
    const QChar c = tuslar.at(konum);
    if (c.isDigit()) {
        rakam(c.digitValue());
        return 1;
    }
    switch (c.unicode()) {
    case '.':
    case ',': nokta(); return 1;
    case '+': islem(Topla); return 1;
    case '-': islem(Cikar); return 1;
    case 'x':
    case '*': islem(Carp); return 1;
    case '/': islem(Bol); return 1;
    case '=': islem(Esit); return 1;
    case 'C': temizle(); return 1;
    case '<': geriSil(); return 1;
    case ' ': return 1;
    case 'M': {
        const QChar n = konum + 1 < tuslar.size() ? tuslar.at(konum + 1) : QChar();
        if (n == QLatin1Char('+'))
            mArti();
        else if (n == QLatin1Char('C'))
            mTemizle();
        else if (n == QLatin1Char('R'))
            mGeriCagir();
        else
            return 0;
        return 2;
    }
    default: return 0;
    }
}

} // namespace scm
