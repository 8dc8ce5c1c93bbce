// The receipt layout editor: the rows of the layout in a table, saved as data to its file.
#include "finance/makbuzdizaynfrm.h"

#include "bind_scm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace finance {
namespace {

enum Sutun { kMetin, kSol, kUst, kGenislik, kKalin, kGorunur, kSutunSayisi };

QTableWidgetItem* isaret(bool acik)
{
    auto* i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    i->setCheckState(acik ? Qt::Checked : Qt::Unchecked);
    return i;
}

QTableWidgetItem* sayi(int v)
{
    auto* i = new QTableWidgetItem(QString::number(v));
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

Tmakbuzdizaynfrm::Tmakbuzdizaynfrm(const QString& dosya, const MakbuzDuzeni& duzen, const MakbuzVerisi& veri,
                                   QWidget* parent)
    : QDialog(parent), dosya_(dosya), duzen_(duzen), veri_(veri)
{
    setObjectName(QStringLiteral("makbuzdizaynfrm"));
    setWindowTitle(QStringLiteral("Makbuz Dizaynı"));
    auto* dikey = new QVBoxLayout(this);
    tablo_ = new QTableWidget(int(duzen.ogeler.size()), kSutunSayisi, this);
    tablo_->setObjectName(QStringLiteral("tablo"));
    tablo_->setHorizontalHeaderLabels({QStringLiteral("Metin"), QStringLiteral("Sol"), QStringLiteral("Üst"),
                                       QStringLiteral("Genişlik"), QStringLiteral("Kalın"), QStringLiteral("Görünür")});
    for (int r = 0; r < duzen.ogeler.size(); ++r) {
        const MakbuzOgesi& o = duzen.ogeler.at(r);
        tablo_->setItem(r, kMetin, new QTableWidgetItem(o.metin));
        tablo_->setItem(r, kSol, sayi(o.x));
        tablo_->setItem(r, kUst, sayi(o.y));
        tablo_->setItem(r, kGenislik, sayi(o.genislik));
        tablo_->setItem(r, kKalin, isaret(o.kalin));
        tablo_->setItem(r, kGorunur, isaret(o.gorunur));
    }
    tablo_->horizontalHeader()->setSectionResizeMode(kMetin, QHeaderView::Stretch);
    for (int c = kSol; c < kSutunSayisi; ++c)
        tablo_->setColumnWidth(c, 62);
    tablo_->verticalHeader()->setDefaultSectionSize(20);
    dikey->addWidget(tablo_);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    const auto dugme = [this, alt](const char* ad, const QString& metin) {
        auto* b = new QPushButton(metin, this);
        b->setObjectName(QString::fromLatin1(ad));
        b->setAutoDefault(false);
        alt->addWidget(b);
        return b;
    };
    connect(dugme("onizle", QStringLiteral("Önizle")), &QPushButton::clicked, this, &Tmakbuzdizaynfrm::onizleClick);
    connect(dugme("kaydet", QStringLiteral("Kaydet")), &QPushButton::clicked, this, &Tmakbuzdizaynfrm::kaydetClick);
    connect(dugme("vazgec", QStringLiteral("Vazgeç")), &QPushButton::clicked, this, &QDialog::reject);
    dikey->addLayout(alt);
    resize(640, 420);
}

std::optional<MakbuzDuzeni> Tmakbuzdizaynfrm::duzen(QString* hata) const
{
    MakbuzDuzeni d = duzen_;
    for (int r = 0; r < d.ogeler.size(); ++r) {
        MakbuzOgesi& o = d.ogeler[r];
        int* alanlar[] = {&o.x, &o.y, &o.genislik};
        for (int c = kSol; c <= kGenislik; ++c) {
            bool ok = false;
            const int v = tablo_->item(r, c)->text().trimmed().toInt(&ok);
            if (!ok || (c == kGenislik && v < 0)) {
                if (hata)
                    *hata = QStringLiteral("%1. satırın %2 değeri geçersiz")
                                .arg(r + 1)
                                .arg(tablo_->horizontalHeaderItem(c)->text());
                return std::nullopt;
            }
            *alanlar[c - kSol] = v;
        }
        o.metin = tablo_->item(r, kMetin)->text();
        o.kalin = tablo_->item(r, kKalin)->checkState() == Qt::Checked;
        o.gorunur = tablo_->item(r, kGorunur)->checkState() == Qt::Checked;
    }
    return d;
}

void Tmakbuzdizaynfrm::kaydetClick()
{
    QString hata;
    const std::optional<MakbuzDuzeni> d = duzen(&hata);
    if (!d || !makbuzDuzeniYaz(dosya_, *d, &hata)) {
        scm_mesaj_kritikdur(hata);
        return;
    }
    done(1);
}

void Tmakbuzdizaynfrm::onizleClick()
{
    QString hata;
    if (const std::optional<MakbuzDuzeni> d = duzen(&hata))
        makbuzOnizle(windowTitle(), *d, veri_, this);
    else
        scm_mesaj_kritikdur(hata);
}

} // namespace finance
