// The totals panel: rows made once by name, placed 16 pixels apart from the top 25.
#include "invoices/fatura_toplam_paneli.h"

#include "invoices/invoice_totals.h"

#include "field_binding.h"
#include "u_genel_kalem.h"

#include <QLabel>
#include <QListWidget>
#include <QResizeEvent>

#include <algorithm>

namespace invoices {
namespace {

// Shows invoice totals as pairs of caption and value labels, with two small lists below them.
// satir makes a pair once and keeps it in satirlar_ under a name; later layouts hide, move and
// show the same labels. goster first has toplamPaneliDuzenle lay out the rows this invoice needs
// and then writes the amounts. The layout leaves the bottom of the rows in satirlarAlti_, which
// listeleriDoldur and listeleriYerlestir build on, so the lists are filled after the totals.
QString s(const char* t) { return QString::fromUtf8(t); }

// Rows are 15 high on a step of 16, which leaves one pixel between them.
constexpr int ilkUst = 25, aralik = 16, baslikSol = 6, degerSol = 112, degerGenislik = 96, yukseklik = 15;

// The fixed rows: value label name and caption.
const struct {
    const char* ad;
    const char* baslik;
} sabitSatirlar[] = {
    {"w1", "Mal Toplamı"},      {"w111", "Kalem İskonto 1"}, {"w112", "Kalem İskonto 2"},
    {"w113", "Kalem İskonto 3"}, {"w4", "Kalem İsk. Top."},   {"w2", "İskonto 1"},
    {"w3", "İskonto 2"},         {"w5", "İsk. Toplamı"},      {"w6", "Matrah"},
    {"w13", "Matrah (%1)"},      {"w14", "Matrah (%8)"},      {"w15", "Matrah (%18)"},
    {"w10", "KDV Toplam"},       {"w7", "KDV (%1)"},          {"w8", "KDV (%8)"},
    {"w9", "KDV (%18)"},         {"w16", "Beyan KDV"},        {"w17", "Tevkifat"},
    {"w18", "Tkf.Ara Top."},     {"wdep", "Depozito"},        {"w12", "Genel Toplam"},
};

// Six significant digits without trailing zeros, with a decimal comma: 10 gives "10" and 2.5 gives
// "2,5".
QString oranMetni(double oran) { return QString::number(oran, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(',')); }
// arg() replaces just the %1 part and leaves the percent sign before it, so a rate of 10 reads
// "KDV (%10)". The text is both the row's key and its caption, so goster and the layout must build
// it here.
QString oranAdi(bool kdv, double oran) { return s(kdv ? "KDV (%%1)" : "Matrah (%%1)").arg(oranMetni(oran)); }

// yuzdeYuz is the rate times one hundred, so 1, 8 and 18 percent are 100, 800 and 1800. These
// rates already have fixed rows and must not get an extra one.
bool sabitOran(const core::KdvAnahtari& k) { return k.yuzdeYuz == 100 || k.yuzdeYuz == 800 || k.yuzdeYuz == 1800; }

} // namespace

FaturaToplamPaneli::FaturaToplamPaneli(QWidget* parent)
    : QFrame(parent), liste1_(new QListWidget(this)), liste2_(new QListWidget(this))
{
    setFrameShape(QFrame::StyledPanel);
    liste1_->setObjectName(s("ListBox1"));
    liste2_->setObjectName(s("ListBox2"));
    liste1_->hide();
    liste2_->hide();
    // The rows must exist before the first layout, which looks them up by name.
    for (const auto& r : sabitSatirlar)
        satir(QString::fromLatin1(r.ad), s(r.baslik));
    toplamPaneliDuzenle(false);
}

// Finds the row or makes it. The caption counts just at creation; for a known name it is ignored.
// New labels start at the top and get their place and visibility from yerlestir.
FaturaToplamPaneli::Satir& FaturaToplamPaneli::satir(const QString& ad, const QString& baslikMetni)
{
    auto it = satirlar_.find(ad);
    if (it != satirlar_.end())
        return *it;
    auto* b = new QLabel(baslikMetni, this);
    auto* d = new QLabel(core::FieldBindings::tutarMetni(0), this);
    d->setObjectName(ad);
    d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setGeometry(baslikSol, 0, degerSol - baslikSol, yukseklik);
    d->setGeometry(degerSol, 0, degerGenislik, yukseklik);
    return *satirlar_.insert(ad, {b, d});
}

FaturaToplamPaneli::Satir& FaturaToplamPaneli::oranSatiri(bool kdv, double oran)
{
    return satir(oranAdi(kdv, oran), oranAdi(kdv, oran));
}

// Gives null for an unknown name, which degerYaz relies on.
QLabel* FaturaToplamPaneli::deger(const QString& ad) const
{
    const auto it = satirlar_.constFind(ad);
    return it == satirlar_.constEnd() ? nullptr : it->deger;
}

QLabel* FaturaToplamPaneli::baslik(const QString& metin) const
{
    for (const Satir& r : satirlar_)
        if (r.baslik->text() == metin)
            return r.baslik;
    return nullptr;
}

void FaturaToplamPaneli::yerlestir(const QString& ad, int ust)
{
    // The lookup with [] would add an empty entry for an unknown name, so the row must have been
    // made by satir before this is called.
    const Satir& r = satirlar_[ad];
    r.baslik->move(baslikSol, ust);
    r.deger->move(degerSol, ust);
    r.baslik->show();
    r.deger->show();
}

void FaturaToplamPaneli::toplamPaneliDuzenle(bool tevkifat, const QList<double>& ekOranlar, bool depozito)
{
    setUpdatesEnabled(false);
    // Everything is hidden first because rate rows from an earlier invoice stay in satirlar_; the
    // ones still needed are shown again below.
    for (const Satir& r : satirlar_) {
        r.baslik->hide();
        r.deger->hide();
    }
    QStringList sira;
    // The three line-discount rows give way to the three withholding rows added further down, so
    // the panel is equally high in both modes.
    if (!tevkifat)
        sira << s("w111") << s("w112") << s("w113");
    sira << s("w4") << s("w2") << s("w3") << s("w5") << s("w6") << s("w13") << s("w14") << s("w15");
    auto oranlar = [&](bool kdv) {
        for (const double oran : ekOranlar) {
            // Makes the row if this rate has not been seen before; yerlestir needs it to exist.
            oranSatiri(kdv, oran);
            sira << oranAdi(kdv, oran);
        }
    };
    oranlar(false);
    sira << s("w10") << s("w7") << s("w8") << s("w9");
    oranlar(true);
    if (tevkifat)
        sira << s("w16") << s("w17") << s("w18");
    // The goods total stands one step above the rest, at 25 - 16 = 9.
    yerlestir(s("w1"), ilkUst - aralik);
    int ust = ilkUst;
    for (const QString& ad : sira) {
        yerlestir(ad, ust);
        ust += aralik;
    }
    if (depozito) {
        yerlestir(s("wdep"), ust);
        ust += aralik;
    }
    yerlestir(s("w12"), ust);
    // With no extra rate and no deposit there are 15 rows from 25, so the grand total stands at 25
    // + 15 * 16 = 265 and the rows end at 265 + 15 + 8 = 288. An extra rate adds 32 pixels, a
    // deposit 16.
    satirlarAlti_ = ust + yukseklik + 8;
    setMinimumSize(degerSol + degerGenislik + 8, satirlarAlti_);
    setUpdatesEnabled(true);
}

void FaturaToplamPaneli::degerYaz(const QString& ad, double tutar)
{
    if (QLabel* l = deger(ad))
        l->setText(core::FieldBindings::tutarMetni(tutar));
}

void FaturaToplamPaneli::goster(const FaturaToplamlari& t, bool tevkifat, double altIskonto)
{
    QList<double> ekOranlar;
    for (auto it = t.oranlar.cbegin(); it != t.oranlar.cend(); ++it)
        if (!sabitOran(it.key()))
            ekOranlar << it.key().oran();
    // The layout has to run before the amounts are written: it creates the labels of new rates,
    // and degerYaz skips names it can't find.
    toplamPaneliDuzenle(tevkifat, ekOranlar, t.depozitoSayisi > 0);
    // Rows hidden in this mode are written too, so their labels don't keep an earlier invoice's
    // amounts. altIskonto affects just the grand total, w12.
    const QList<QPair<const char*, double>> degerler = {
        {"w1", t.malToplami},          {"w111", t.kalemIskonto1},        {"w112", t.kalemIskonto2},
        {"w113", t.kalemIskonto3},     {"w4", t.kalemIskontoToplami()}, {"w2", t.iskonto1},
        {"w3", t.iskonto2},            {"w5", t.iskontoToplami()},      {"w6", t.matrahToplam},
        {"w10", t.kdvToplam},          {"w16", t.beyanKdv()},           {"w17", t.tevkifatToplam},
        {"w18", t.tevkifatAraToplam()}, {"wdep", t.depozito},            {"w12", t.odenecekToplam(altIskonto)},
    };
    for (const auto& [ad, tutar] : degerler)
        degerYaz(QString::fromLatin1(ad), tutar);
    const struct {
        int yuzdeYuz;
        const char* matrah;
        const char* kdv;
    } sabit[] = {{100, "w13", "w7"}, {800, "w14", "w8"}, {1800, "w15", "w9"}};
    for (const auto& o : sabit) {
        core::KdvAnahtari k;
        k.yuzdeYuz = o.yuzdeYuz;
        // value() gives a default total for a rate this invoice lacks, so the fixed rows are
        // rewritten each time.
        const core::KdvToplami v = t.oranlar.value(k);
        degerYaz(QString::fromLatin1(o.matrah), v.net);
        degerYaz(QString::fromLatin1(o.kdv), v.kdv);
    }
    for (const double oran : ekOranlar) {
        const core::KdvToplami v = t.oranlar.value(core::KdvAnahtari(oran));
        degerYaz(oranAdi(false, oran), v.net);
        degerYaz(oranAdi(true, oran), v.kdv);
    }
}

void FaturaToplamPaneli::listeleriDoldur(const db::Dataset& rx)
{
    core::liste_birim2toplam(rx, liste1_);
    core::liste_ambalajtoplam(rx, liste2_);
    const int enAz = liste1_->fontMetrics().height() + 2 * liste1_->frameWidth() + 4; // one unit's row
    // The layout sets the minimum height back to the rows alone, so this has to follow it.
    // isHidden looks at each list's own state and works even while the panel itself is not on
    // screen.
    setMinimumHeight(liste1_->isHidden() && liste2_->isHidden() ? satirlarAlti_ : satirlarAlti_ + enAz + 8);
    listeleriYerlestir();
}

// ListBox1 sits directly left of ListBox2, under the rows: each refill in the same place (a
// place taken from the grown panel would move them down with every line).
void FaturaToplamPaneli::listeleriYerlestir()
{
    const int ust = satirlarAlti_;
    // The lists take the free height, at least one row and at most 60 pixels. With rows ending at
    // 288, a 400-pixel panel leaves 104 and they get 60; a 320-pixel one leaves 24 and they get
    // 24, if a row needs no more. When both are hidden the lower bound is -8, which the max below
    // turns into 0.
    const int boy = std::clamp(height() - ust - 8, minimumHeight() - ust - 8, 60);
    liste2_->setGeometry(degerSol, ust, degerGenislik, std::max(boy, 0));
    liste1_->setGeometry(baslikSol, ust, degerSol - baslikSol - 4, std::max(boy, 0));
}

void FaturaToplamPaneli::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    listeleriYerlestir();
}

} // namespace invoices
