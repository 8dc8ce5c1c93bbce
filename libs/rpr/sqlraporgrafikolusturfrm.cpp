// The chart wizard and the field lists it gives the chart window.
#include "sqlraporgrafikolusturfrm.h"

#include "rapor_gorunumu.h"
#include "rpr/rapor_diyaloglari.h"

#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace rpr {
namespace {

// Lets the user pick reference and value columns for a chart by caption and turns the picks into
// delimited field lists. grafikSecimiSor asks the dialog seam first and builds the window only
// when the seam does not answer; both ways fill a GrafikSecimi with column indexes.
// referansListesi and degerListesi look those indexes up later, so the field and caption lists
// they get must be in the order of the captions shown.
QList<int> isaretliler(const QListWidget* liste)
{
    QList<int> sonuc;
    const QList<bool> durum = isaretler(liste);
    for (int i = 0; i < durum.size(); ++i) {
        if (durum[i])
            sonuc << i;
    }
    return sonuc;
}

} // namespace

Tsqlraporgrafikolusturfrm::Tsqlraporgrafikolusturfrm(QWidget* sahip, const QStringList& basliklar) : QDialog(sahip)
{
    setObjectName(QStringLiteral("Tsqlraporgrafikolusturfrm"));
    setWindowTitle(QStringLiteral("Grafik Oluştur"));
    raporGorunumu(this);
    // Both lists take the same captions in the same order, so a row number is the same column
    // index in either.
    c1 = isaretListesi(this, basliklar, {});
    c1->setObjectName(QStringLiteral("c1"));
    c2 = isaretListesi(this, basliklar, {});
    c2->setObjectName(QStringLiteral("c2"));
    CheckBox1 = new QCheckBox(QStringLiteral("Referans Alanlarındaki Aynı Değerleri Topla"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    SpeedButton1 = new QPushButton(QStringLiteral("Tamam [Enter]"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    kapat = new QPushButton(QStringLiteral("Kapat [Esc]"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    for (QPushButton* b : {SpeedButton1, kapat})
        b->setFixedSize(100, 25);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* yerlesim = new QGridLayout(this);
    yerlesim->setContentsMargins(8, 8, 8, 8);
    yerlesim->addWidget(new QLabel(QStringLiteral("Referans Alanları"), this), 0, 0);
    yerlesim->addWidget(new QLabel(QStringLiteral("Değer Alanları"), this), 0, 1);
    yerlesim->addWidget(c1, 1, 0);
    yerlesim->addWidget(c2, 1, 1);
    yerlesim->addWidget(CheckBox1, 2, 0, 1, 2);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(SpeedButton1);
    alt->addWidget(kapat);
    yerlesim->addLayout(alt, 3, 0, 1, 2);
    resize(420, 360);
}

void Tsqlraporgrafikolusturfrm::keyPressEvent(QKeyEvent* olay)
{
    // Accepts directly; QDialog's own handling of Enter would click the default button instead.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter)
        accept();
    else
        QDialog::keyPressEvent(olay); // Esc rejects
}

bool grafikSecimiSor(const QStringList& basliklar, GrafikSecimi* secim)
{
    // The seam gets one flat list: every caption with "R:" first, then every caption again with
    // "D:".
    QStringList ayrintilar;
    for (const QString& b : basliklar)
        ayrintilar << QStringLiteral("R:") + b;
    for (const QString& b : basliklar)
        ayrintilar << QStringLiteral("D:") + b;
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::grafikolustur), QStringLiteral("Grafik Oluştur"), {}, ayrintilar},
                                             &cevap)) {
        // Any result but 1 counts as cancelled and leaves *secim as the caller had it.
        if (cevap.result != 1)
            return false;
        *secim = GrafikSecimi{};
        // Undoes the flat numbering: with 4 columns, row 2 is reference column 2 and row 6 is
        // value column 6 - 4 = 2.
        const int n = int(basliklar.size());
        for (int r : cevap.rows)
            (r < n ? secim->referanslar : secim->degerler) << (r < n ? r : r - n);
        secim->topla = cevap.value.toBool();
        return true;
    }
    Tsqlraporgrafikolusturfrm f(nullptr, basliklar);
    if (f.exec() != QDialog::Accepted)
        return false;
    secim->referanslar = isaretliler(f.c1);
    secim->degerler = isaretliler(f.c2);
    secim->topla = f.CheckBox1->isChecked();
    return true;
}

QString referansListesi(const GrafikSecimi& secim, const QStringList& alanlar)
{
    // Every entry ends with a bar, the last one too: fields KOD, AD, TUTAR with references 0 and 2
    // give "KOD|TUTAR|". An index outside the list adds only the bar.
    QString liste;
    for (int i : secim.referanslar)
        liste += alanlar.value(i) + QLatin1Char('|');
    return liste;
}

QString degerListesi(const GrafikSecimi& secim, const QStringList& alanlar, const QStringList& basliklar)
{
    // The same index reads both lists: field TUTAR with the caption Tutar gives "TUTAR@Tutar|". No
    // ticked value gives an empty string.
    QString liste;
    for (int i : secim.degerler)
        liste += alanlar.value(i) + QLatin1Char('@') + basliklar.value(i) + QLatin1Char('|');
    return liste;
}

} // namespace rpr
