// Account detail: three blocks of caption and value rows (contacts, special codes, totals),
// rebuilt on every show from the record writer's account and the data module's totals.
#include "carikartdetayfrm.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "yerel_dialog_sonuclari.h"

#include "grid/number_format.h"
#include "ui/scripted_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace core {
namespace {

// Shows one account's details in a modal window whose rows are thrown away and built again on each
// call. detayGoster reads everything first, then empties both blocks, fills them through
// satirlariYaz and runs the dialog. toplamSatirlari turns the eighteen totals into ten rows
// without touching the window. satirlariYaz also records each shown value under its caption, which
// is where gosterilen looks. The captions below stand in the order of the totals array, so their
// order can't change alone.
const char* const kToplamBasliklari[] = {"Devir Rakamı",   "Fatura Toplamı", "Nakit Tahsilat",
                                         "Çek Tahsilat",   "Senet Tahsilat", "Kredi Kartı",
                                         "Slip",           "Banka Havalesi", "Borçlandırma Dek."};

// The side is read from the difference rounded to the cent: totals summed as binary fractions
// (0,10 + 0,20 against 0,30) differ by a trace that is no debit.
DetaySatiri satir(const QString& baslik, double borc, double alacak)
{
    const double fark = yuvarla(borc - alacak, -2);
    // The amount carries no sign, the side tells it: debit 100 against credit 250 gives "150,00"
    // and "Alacak". Equal totals also give "Alacak", with "0,00".
    return {baslik, grid::formatNumber(std::abs(fark), 2, true),
            fark > 0 ? QStringLiteral("Borç") : QStringLiteral("Alacak")};
}

QGridLayout* blok(QBoxLayout* ust, const QString& baslik)
{
    auto* kutu = new QGroupBox(baslik);
    auto* yer = new QGridLayout(kutu);
    yer->setColumnMinimumWidth(0, 110);
    ust->addWidget(kutu);
    return yer;
}

void temizle(QGridLayout* yer)
{
    // takeAt hands over the layout item but not its widget, and deleting the item leaves the label
    // on screen, so both are deleted. The loop ends when takeAt(0) returns null.
    while (QLayoutItem* o = yer->takeAt(0)) {
        delete o->widget();
        delete o;
    }
}

} // namespace

QList<DetaySatiri> toplamSatirlari(const IslemTipiToplamlari& t)
{
    QList<DetaySatiri> out;
    double borc = 0, alacak = 0;
    for (int i = 0; i < 9; ++i) {
        // Debits are at 0-8 and credits at 9-17 in the same order: "Nakit Tahsilat" (i = 2) takes
        // t[2] and t[11].
        out << satir(QString::fromUtf8(kToplamBasliklari[i]), t[i], t[i + 9]);
        borc += t[i];
        alacak += t[i + 9];
    }
    // Summed from the unrounded totals, not from the nine rounded amounts, and rounded once in
    // satir.
    out << satir(QStringLiteral("Toplam"), borc, alacak);
    return out;
}

Tcarikartdetayfrm::Tcarikartdetayfrm(QWidget* parent)
    : YerelDialog("Tcarikartdetayfrm", QStringLiteral("Cari Hesap Detayı"), false, parent)
{
    auto* dikey = new QVBoxLayout(this);
    auto* yatay = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    bilgiler_ = blok(sol, QStringLiteral("İletişim ve Özel Kodlar"));
    sol->addStretch();
    yatay->addLayout(sol, 3);
    auto* sag = new QVBoxLayout;
    toplamlar_ = blok(sag, QStringLiteral("İşlem Toplamları"));
    sag->addStretch();
    yatay->addLayout(sag, 2);
    dikey->addLayout(yatay);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    kapatButon->setObjectName(QStringLiteral("kapatButon"));
    ui::setButtonResult(kapatButon, kIptal);
    connect(kapatButon, &QPushButton::clicked, this, [this] { done(kIptal); });
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(kapatButon);
    dikey->addLayout(alt);
}

void Tcarikartdetayfrm::satirlariYaz(QGridLayout* yer, const QList<QPair<QString, QString>>& satirlar, int sutun)
{
    for (int i = 0; i < satirlar.size(); ++i) {
        auto* b = new QLabel(satirlar[i].first + QLatin1Char(':'));
        QFont kalin = b->font();
        kalin.setBold(true);
        b->setFont(kalin);
        auto* d = new QLabel(satirlar[i].second);
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // sutun picks the alignment, not a grid column: above 0 the values are amounts and go to
        // the right.
        if (sutun > 0)
            d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // rowCount() names a new row below the last one; once the caption is in it the count has
        // grown, hence the -1 for its value. QGridLayout doesn't shrink its count when items are
        // taken out, so a later show continues below the emptied rows.
        yer->addWidget(b, yer->rowCount(), 0);
        yer->addWidget(d, yer->rowCount() - 1, 1);
        // With two equal captions both rows are shown, but the later value is the one kept here.
        gosterilen_[satirlar[i].first] = satirlar[i].second;
    }
}

void Tcarikartdetayfrm::detayGoster(qint64 hesap)
{
    ClientContext& c = *ClientContext::current();
    c.data2.chtanimAc(hesap);
    const Query& h = c.data2.chtanim;
    // Opened on first need and left open, so later calls use the captions already read.
    if (!c.data.stokozelkodaciklama.active())
        c.data.stokozelkodaciklama.open();
    // Zeroed first, so an entry the call doesn't fill counts as 0.
    IslemTipiToplamlari t{};
    c.data.islemTipiToplamlariVer(hesap, t);

    // The old rows go only after the account and totals have been read; a read that throws before
    // this leaves the previous content whole.
    temizle(bilgiler_);
    temizle(toplamlar_);
    gosterilen_.clear();
    QList<QPair<QString, QString>> bilgi;
    const QList<QPair<const char*, const char*>> alanlar = {
        {"İş Adresi", "CHADRESIS"}, {"Ev Adresi", "CHADRESEV"}, {"Telefon 1", "CHTEL1"}, {"Telefon 2", "CHTEL2"},
        {"Fax", "CHTEL3"},          {"GSM", "CHTEL4"},          {"Web Adresi", "WEB"},  {"E-Posta", "EPOSTA"}};
    for (const auto& [baslik, alan] : alanlar)
        bilgi.append({QString::fromUtf8(baslik), h.text(QLatin1String(alan))});
    for (int i = 1; i <= 5; ++i) {
        // An account's special code is shown under the caption defined for it; if CHOZELKOD3 is
        // empty, the row is called "Özel Kod3".
        const QString ad = c.data.stokozelkodaciklama.text(QStringLiteral("CHOZELKOD%1").arg(i));
        bilgi.append({ad.isEmpty() ? QStringLiteral("Özel Kod%1").arg(i) : ad, h.text(QStringLiteral("OZELKOD%1").arg(i))});
    }
    satirlariYaz(bilgiler_, bilgi, 0);
    QList<QPair<QString, QString>> toplam;
    for (const DetaySatiri& s : toplamSatirlari(t))
        toplam.append({s.baslik, s.tutar + QLatin1Char(' ') + s.yon});
    satirlariYaz(toplamlar_, toplam, 1);
    // The size depends on the rows just written, so it is settled before the window is centred.
    adjustSize();
    ekranOrtala(this, true, true);
    calistir(yerel::caridetay, h.text(QStringLiteral("CHUNVAN")));
}

QString Tcarikartdetayfrm::gosterilen(const QString& baslik) const
{
    return gosterilen_.value(baslik);
}

bool Tcarikartdetayfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    // Enter and Escape both go through the button, so they end the dialog as a click does. Other
    // keys return false and go on to their widget.
    if (olay->key() != Qt::Key_Escape && !enterMi(olay))
        return false;
    kapatButon->click();
    return true;
}

} // namespace core
