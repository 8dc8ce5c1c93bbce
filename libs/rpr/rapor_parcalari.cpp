// Shared pieces of the report windows, with the form's component names.
#include "rapor_parcalari.h"

#include "hakkindafrm.h"

#include "rapor_gorunumu.h"
#include "rapor_tanimi.h"
#include "scm_baglari.h"
#include "secenek_kurallari.h"
#include "tanim_metni.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>

namespace rpr {
namespace {

// Only a label given `ad` gets an object name; the fixed captions pass none. `ust` becomes the
// parent and so deletes the label.
QLabel* etiket(QWidget* ust, const QString& metin, const char* ad = nullptr)
{
    auto* e = new QLabel(metin, ust);
    if (ad)
        e->setObjectName(QLatin1String(ad));
    return e;
}

QToolButton* aracDugmesi(QWidget* ust, const char* ad, const QString& metin, const QString& ipucu)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(QLatin1String(ad));
    d->setText(metin);
    d->setToolTip(ipucu);
    return d;
}

} // namespace

// The labels and buttons are children of `ust` from the start, but the grid layout is created
// without a parent. The caller has to install it on `ust` or nest it in a layout there; until then
// nothing positions the widgets and nothing else owns the layout.
SayacPaneli sayacPaneliKur(QWidget* ust)
{
    SayacPaneli s;
    s.yerlesim = new QGridLayout;
    s.yerlesim->setContentsMargins(2, 2, 2, 2);
    s.yerlesim->setVerticalSpacing(1);
    s.kayit = etiket(ust, QStringLiteral("0"), "Label4");
    s.sure = etiket(ust, QStringLiteral("0"), "Label5");
    s.yerlesim->addWidget(etiket(ust, QStringLiteral("Listelenen Kayıt")), 0, 0);
    s.yerlesim->addWidget(s.kayit, 0, 1);
    s.yerlesim->addWidget(etiket(ust, QStringLiteral("Sorgu Süresi (sn)")), 1, 0);
    s.yerlesim->addWidget(s.sure, 1, 1);
    s.yenile = aracDugmesi(ust, "RxSpeedButton1", QStringLiteral("↻"), QStringLiteral("Yenile [F6]"));
    // Its hint names the refresh key, as the first button's does, but the button closes the
    // window; the hint says what it does.
    s.kapat = aracDugmesi(ust, "RxSpeedButton2", QStringLiteral("✕"), QStringLiteral("Kapat"));
    // Both buttons start in row 0 and span two rows, so they stand beside the two counter lines
    // without making either one taller.
    s.yerlesim->addWidget(s.yenile, 0, 2, 2, 1);
    s.yerlesim->addWidget(s.kapat, 0, 3, 2, 1);
    return s;
}

AltPanel altPanelKur(QWidget* ust)
{
    AltPanel a;
    a.panel = new QWidget(ust);
    a.panel->setObjectName(QStringLiteral("Panel2"));
    // With the 3-pixel margins above and below, the fixed height leaves 27 pixels for the buttons
    // and labels.
    a.panel->setFixedHeight(33);
    a.logo = logoEtiketi(a.panel);
    logoyaHakkindaBagla(a.logo);
    a.ozelAciklama = etiket(a.panel, QString(), "ozelaciklamalabel");
    a.secenekler = new QPushButton(QStringLiteral("Rapor Seçenekleri"), a.panel);
    a.secenekler->setObjectName(QStringLiteral("bicimiyazdir"));
    a.tamam = new QPushButton(QStringLiteral("Tamam"), a.panel);
    a.tamam->setObjectName(QStringLiteral("kapat"));
    auto* y = new QHBoxLayout(a.panel);
    y->setContentsMargins(6, 3, 6, 3);
    y->addWidget(a.logo);
    // The description is the one item with a stretch factor, so it takes the spare width, even
    // while its text is empty, and keeps the two buttons at the right edge.
    y->addWidget(a.ozelAciklama, 1);
    y->addWidget(a.secenekler);
    y->addWidget(a.tamam);
    return a;
}

// The grid gets its model and dataset here but no columns: aciklamaKolonlariniKur sets those,
// since their widths depend on the rows. The model's parent is `ust`, not the panel, so it lives
// on if the panel alone is deleted.
AciklamaPaneli aciklamaPaneliKur(QWidget* ust, const char* panelAdi, const char* gridAdi, const db::Dataset* rx)
{
    AciklamaPaneli a;
    a.panel = new QWidget(ust);
    a.panel->setObjectName(QLatin1String(panelAdi));
    a.gorunum = new grid::GridView(a.panel);
    a.gorunum->setObjectName(QLatin1String(gridAdi));
    a.gorunum->horizontalHeader()->hide();
    a.gorunum->verticalHeader()->setDefaultSectionSize(19);
    a.gorunum->setFrameShape(QFrame::NoFrame);
    a.model = new grid::GridModel(ust);
    // This must stay the font aciklamaKolonlariniKur measures with, or the caption column's width
    // no longer fits its texts.
    a.model->setBaseFont(raporYazisi());
    a.model->setDataset(rx);
    a.gorunum->setGridModel(a.model);
    auto* y = new QVBoxLayout(a.panel);
    y->setContentsMargins(0, 0, 0, 0);
    y->addWidget(a.gorunum);
    a.panel->hide();
    return a;
}

// Call this once `rx` is filled and the view has its size, and again after either changes, as both
// widths are computed only here. With a widest caption of 120 pixels and a viewport of 500, the
// columns get 170 and 310. Without rows the caption column is 50 wide.
void aciklamaKolonlariniKur(grid::GridModel& model, grid::GridView& gorunum, const db::Dataset& rx)
{
    int genis = 0;
    const QFontMetrics olcu(raporYazisi());
    for (const auto& satir : rx.allRows())
        genis = std::max(genis, olcu.horizontalAdvance(satir.value(0).toString()));
    QList<grid::ColumnDef> kolonlar(2);
    kolonlar[0].field = QStringLiteral("A");
    kolonlar[0].width = genis + 50;
    kolonlar[1].field = QStringLiteral("B");
    // A wide caption can use up the viewport: 170 in a viewport of 150 would leave -40, so the
    // value column keeps at least 40.
    kolonlar[1].width = std::max(40, gorunum.viewport()->width() - kolonlar[0].width - 20);
    model.setColumns(kolonlar);
    gorunum.applyColumns();
}

// Every button is hidden first, so a repeated call with other blocks leaves none of the earlier
// ones showing. When two lines name the same number, the later one's caption stays.
bool ekSecenekButonlariniKur(const QList<QStringList>& bloklar, const std::array<QPushButton*, 5>& butonlar)
{
    bool gorunen = false;
    for (QPushButton* b : butonlar)
        b->hide();
    for (const QStringList& blok : bloklar) {
        for (const QString& satir : blok) {
            if (parcaAl(satir, 1, QLatin1Char('=')) != QLatin1String("EKSECENEKBUTON"))
                continue;
            // The value is everything after the first "=", so a caption may itself contain that
            // sign.
            const QString deger = satir.mid(satir.indexOf(QLatin1Char('=')) + 1);
            bool tamam = false;
            // "EKSECENEKBUTON=3,Detay" gives number 3 and shows butonlar[2] with "Detay". A number
            // that does not parse or lies outside 1 to 5 is skipped without a message, which also
            // keeps the array index in range.
            const int no = parcaAl(deger, 1, QLatin1Char(',')).trimmed().toInt(&tamam);
            if (tamam && no >= 1 && no <= 5) {
                butonlar[no - 1]->setText(parcaAl(deger, 2, QLatin1Char(',')));
                butonlar[no - 1]->show();
                gorunen = true;
            }
        }
    }
    return gorunen;
}

// `basliklar` and `secimler` grow in step: the position picked in the caption list is looked up in
// `secimler` for the answer. If option 2 and sub-operation 1 apply, `secimler` holds 2 and 6, and
// picking the second caption answers 6.
int satirSecimi(const std::array<Secenek, 5>& secenekler, const QList<QStringList>& bloklar, const GecerliSatir& satir)
{
    QStringList basliklar;
    QList<int> secimler;
    for (int n = 0; n < 5; ++n) {
        if (secenekler[n].aktif && secenekKuraliSaglar(secenekler[n].kural, satir)) {
            basliklar << secenekler[n].aciklama;
            secimler << n;
        }
    }
    for (int i = 0; i < bloklar.size(); ++i) {
        if (ekSecenekKurallariSaglar(bloklar[i], satir)) {
            basliklar << ekSecenekDegeri(bloklar[i], QStringLiteral("ACIKLAMA"));
            secimler << 5 + i;
        }
    }
    // A single candidate keeps index 0 and no list opens; only two or more ask the user.
    int secilen = secimler.isEmpty() ? -1 : 0;
    if (secimler.size() > 1)
        secilen = scm_teklisecim(basliklar, 0);
    return secilen < 0 || secilen >= secimler.size() ? -1 : secimler[secilen];
}

// The default empty `kisayol` leaves the item without a shortcut. The menu owns the action.
QAction* menuOgesi(QMenu* menu, const QString& baslik, const char* ad, const QKeySequence& kisayol)
{
    QAction* a = menu->addAction(baslik);
    a->setObjectName(QLatin1String(ad));
    a->setShortcut(kisayol);
    return a;
}

QMenu* altMenu(QMenu* menu, const QString& baslik, const char* ad)
{
    QMenu* m = menu->addMenu(baslik);
    m->setObjectName(QLatin1String(ad));
    return m;
}

// `deger` is set even when `var` is false, so readers must test `var` before asking for a field.
// The function keeps the model's pointer and the row number, not the values: use the result only
// while the model lives and its rows stay as they are.
GecerliSatir gridSatiri(const grid::GridModel* model, int kaynakSatir, bool veriVar)
{
    GecerliSatir s;
    s.var = kaynakSatir >= 0 && veriVar;
    s.deger = [model, kaynakSatir](const QString& alan) { return model->value(kaynakSatir, alan); };
    return s;
}

const db::Dialect& baglantiLehcesi(const db::Connection* baglanti)
{
    return baglanti ? baglanti->dialect() : db::Dialect::forEngine(db::Engine::Sqlite);
}

bool raporSorgusu(db::Connection& baglanti, const QString& sql, db::Dataset& sonuc)
{
    // This has to be a named local: it lives until the return, so the query runs inside it,
    // whereas an unnamed temporary would end before the query starts.
    const db::CommandTimeoutScope zamanAsimi(baglanti, kRaporSorguZamanAsimi);
    return baglanti.query(sql, sonuc);
}

// A cancelled choice stays empty on both paths, since the suffix is added only to a non-empty
// name. With "xlsx" as `uzanti`, "rapor" and "rapor." both become "rapor.xlsx", while "rapor.v2"
// already counts as having a suffix and is kept.
QString kayitDosyasiSor(QWidget* sahip, const ui::ShownDialog& istek, const QString& onerilen, const QString& suzgec,
                        const QString& uzanti)
{
    ui::DialogAnswer cevap;
    QString dosya;
    // A scripted answer replaces the dialog completely; its result 0 stands for cancel, whatever
    // value comes with it.
    if (ui::DialogSeam::instance().intercept(istek, &cevap)) {
        dosya = cevap.result == 0 ? QString() : cevap.value.toString();
    } else {
        QFileDialog d(sahip, istek.caption, onerilen, suzgec);
        d.setAcceptMode(QFileDialog::AcceptSave);
        if (!uzanti.isEmpty())
            d.setDefaultSuffix(uzanti);
        dosya = d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
    }
    // A name typed without a suffix gets the default one; a dot in a folder's name is no suffix.
    if (!dosya.isEmpty() && !uzanti.isEmpty() && QFileInfo(dosya).suffix().isEmpty())
        dosya += (dosya.endsWith(u'.') ? QString() : QStringLiteral(".")) + uzanti;
    return dosya;
}

} // namespace rpr
