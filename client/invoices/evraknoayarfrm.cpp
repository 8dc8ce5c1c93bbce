// The number settings window: a first row of three series boxes, then three rows of two beside
// the "İndisler" box that fills the right column; "Düzeni Kaydet" and "Kapat" below.
#include "invoices/evraknoayarfrm.h"

#include "bind_scm.h"
#include "formlar.h"
#include "mesaj2frm.h"
#include "sayi_kutusu.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <limits>

namespace invoices {
namespace {

// Edits nine document series and nine counters in one fixed-size window, with nine-element control
// arrays that share one index. The constructor builds the controls and ties the two buttons to
// kayitClick and kapatClick. ayarlariGoster reads the settings through ayarlar_ into the controls
// and then shows the window. kayitClick goes the other way: it gathers the controls into an
// EvraknoAyarDegerleri and writes it. Until ayarlariGoster has run, the controls hold just their
// initial values, so it has to come before a save.
QString s(const char* t) { return QString::fromUtf8(t); }

// The position is the link to the data: caption n stands over estr[n], eot[n] and eindis[n], which
// carry d.seriler[n]. Reordering the captions alone would show settings under the wrong series.
const char* const kSeriler[] = {"Depolar Arası Hareket", "Depo Girişi",         "Depo Çıkışı",
                                "Satış Faturası",        "Alış Faturası",       "Alış İade Faturası",
                                "Satış İade Faturası",   "Satış İrsaliyesi",    "Alış İrsaliyesi"};

// Three boxes with 4-pixel gaps give the window its width: 4 + 3 * (282 + 4) + 4 = 866. The
// buttons and setFixedSize use 866 as a literal, so a new box width needs those changed too.
constexpr int kKutuEni = 282, kKutuBoyu = 96;

QComboBox* liste(QWidget* ust, const QStringList& ogeler, const QString& ad, const QRect& yer)
{
    auto* c = new QComboBox(ust);
    c->setObjectName(ad);
    c->addItems(ogeler);
    c->setGeometry(yer);
    return c;
}

} // namespace

// Qt::Window makes this a separate top-level window even when it has a parent; the parent then
// still deletes it.
Tevraknoayarfrm::Tevraknoayarfrm(EvraknoAyarlari ayarlar, QWidget* parent)
    : QWidget(parent, Qt::Window), ayarlar_(std::move(ayarlar))
{
    setObjectName(s("Tevraknoayarfrm"));
    setWindowTitle(s("Otomatik Evrak Numarası"));
    setFont(QFont(s("Arial"), 8));
    QStringList indisler;
    for (int k = 1; k <= 9; ++k)
        indisler << s("Otomatik İndis %1").arg(k);
    for (int n = 0; n < 9; ++n) {
        // Row 0: series 1..3 across; rows 1..3: two series each on the left.
        const int x = n < 3 ? 4 + n * (kKutuEni + 4) : 4 + ((n - 3) % 2) * (kKutuEni + 4);
        // For n = 5 the column is (5 - 3) % 2 = 0 and the row 1 + (5 - 3) / 2 = 2, so the box
        // stands at x = 4, y = 4 + 2 * 100 = 204.
        const int y = n < 3 ? 4 : 4 + (1 + (n - 3) / 2) * (kKutuBoyu + 4);
        auto* g = new QGroupBox(s(kSeriler[n]), this);
        g->setGeometry(x, y, kKutuEni, kKutuBoyu);
        (new QLabel(s("Başlangıç Karakterleri"), g))->setGeometry(6, 20, 140, 20);
        estr[n] = new QLineEdit(g);
        estr[n]->setObjectName(s("e%1str").arg(n + 1));
        estr[n]->setMaxLength(20);
        estr[n]->setGeometry(146, 20, 130, 20);
        (new QLabel(s("Otomatik Evrak Numarası"), g))->setGeometry(6, 44, 140, 20);
        // "Evet" must stay first: loading and saving both take index 0 as true.
        eot[n] = liste(g, {s("Evet"), s("Hayır")}, s("e%1ot").arg(n + 1), {146, 44, 130, 20});
        (new QLabel(s("Artış İndisi"), g))->setGeometry(6, 68, 140, 20);
        eindis[n] = liste(g, indisler, s("e%1indis").arg(n + 1), {146, 68, 130, 20});
    }
    auto* indisKutusu = new QGroupBox(s("İndisler"), this);
    // The height spans three box rows and the two gaps between them, 3 * 96 + 8 = 296, so its
    // bottom edge at 400 meets that of the last series row.
    indisKutusu->setGeometry(4 + 2 * (kKutuEni + 4), 4 + kKutuBoyu + 4, kKutuEni, 3 * kKutuBoyu + 8);
    (new QLabel(s("İndis No"), indisKutusu))->setGeometry(6, 18, 50, 18);
    (new QLabel(s("İndis Pozisyonu"), indisKutusu))->setGeometry(56, 18, 96, 18);
    (new QLabel(s("İndis Çalışma Yeri"), indisKutusu))->setGeometry(150, 18, 128, 18);
    for (int k = 0; k < 9; ++k) {
        const int y = 38 + k * 26;
        (new QLabel(s("İndis%1").arg(k + 1), indisKutusu))->setGeometry(6, y, 50, 22);
        pozisyon[k] = new core::TamSayiKutusu(indisKutusu);
        pozisyon[k]->setObjectName(s("indis%1").arg(k + 1));
        pozisyon[k]->setRange(0, std::numeric_limits<int>::max());
        pozisyon[k]->setGeometry(56, y, 88, 22);
        // Index 0, "Merkez Terminal", stands for merkez being true, so the order of these two
        // items is part of the stored meaning.
        yer[k] = liste(indisKutusu, {s("Merkez Terminal"), s("Bu Terminal")}, s("yer%1").arg(k + 1), {148, y, 128, 22});
    }
    kayit = new QPushButton(s("Düzeni Kaydet"), this);
    kayit->setObjectName(s("kayit"));
    kayit->setGeometry(866 - 4 - 2 * 110 - 6, 453 - 36, 110, 30);
    kapat = new QPushButton(s("Kapat"), this);
    kapat->setObjectName(s("kapat"));
    kapat->setGeometry(866 - 4 - 110, 453 - 36, 110, 30);
    connect(kayit, &QPushButton::clicked, this, &Tevraknoayarfrm::kayitClick);
    connect(kapat, &QPushButton::clicked, this, &Tevraknoayarfrm::kapatClick);
    setFixedSize(866, 453);
}

void Tevraknoayarfrm::ayarlariGoster()
{
    EvraknoAyarDegerleri d;
    // A failed read shows the error and leaves before the controls are touched or the window is
    // shown, so default values can't be taken for stored ones.
    if (!ayarlar_.oku(d)) {
        scm_mesaj_kritikdur(ayarlar_.hata());
        return;
    }
    for (int n = 0; n < 9; ++n) {
        estr[n]->setText(d.seriler[n].baslangic);
        eot[n]->setCurrentIndex(d.seriler[n].otomatik ? 0 : 1);
        // indis is zero-based: 0 selects "Otomatik İndis 1" and 8 selects "Otomatik İndis 9".
        eindis[n]->setCurrentIndex(d.seriler[n].indis);
        yer[n]->setCurrentIndex(d.merkez[n] ? 0 : 1);
        pozisyon[n]->setValue(int(d.pozisyon[n]));
    }
    // The size is fixed in the constructor, so rect() is already right before the first show and
    // the window can be centred without a visible jump.
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    raise();
    estr[0]->setFocus();
}

void Tevraknoayarfrm::kayitClick()
{
    EvraknoAyarDegerleri d;
    for (int n = 0; n < 9; ++n) {
        // The braces follow the member order baslangic, otomatik, indis; a member added between
        // them would shift the values.
        d.seriler[n] = {estr[n]->text(), eot[n]->currentIndex() == 0, eindis[n]->currentIndex()};
        d.merkez[n] = yer[n]->currentIndex() == 0;
        d.pozisyon[n] = pozisyon[n]->value();
    }
    // On failure the window keeps the entries as typed, so the user can try again.
    if (!ayarlar_.yaz(d)) {
        scm_mesaj_kritikdur(ayarlar_.hata());
        return;
    }
    core::mesaj2frm().basariliGoster(s("Otomatik evrak numarası ayarları güncellendi"), 2, this);
}

// Hiding writes nothing. The object stays alive, and the next successful ayarlariGoster replaces
// unsaved entries with the stored values.
void Tevraknoayarfrm::kapatClick() { hide(); }

} // namespace invoices
