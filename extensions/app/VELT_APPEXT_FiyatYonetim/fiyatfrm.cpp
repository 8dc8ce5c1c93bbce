// The price work area's window: its widgets, keys and context menu, and the grid's view of the
// work area (columns, widths, the status fields, typed cells). The commands are in
// fiyatfrm_komutlar.cpp, fiyatfrm_toplu.cpp and fiyatfrm_dosyalar.cpp, the layout rules in
// KolonDuzeni.
#include "fiyatfrm.h"

#include "kolon_duzeni.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "grid/column_values.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace fiyatyonetim {
namespace {

namespace k = appframe::kutuphaneler;

QString u(const char* t) { return QString::fromUtf8(t); }

// Windows colour values (blue, green, red from high to low) as Qt colours.
QColor windowsRengi(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

QLabel* durumAlani(const char* baslik, QWidget* sahip, QLayout* yerlesim)
{
    auto* satir = new QHBoxLayout;
    auto* b = new QLabel(u(baslik), sahip);
    b->setMinimumWidth(130);
    auto* d = new QLabel(sahip);
    d->setFrameShape(QFrame::StyledPanel);
    // A long name or description is cut at the field (whole in its tip) rather than widening
    // it over the log.
    d->setSizePolicy(QSizePolicy::Ignored, d->sizePolicy().verticalPolicy());
    satir->addWidget(b);
    satir->addWidget(d, 1);
    static_cast<QBoxLayout*>(yerlesim)->addLayout(satir);
    return d;
}

// A status field's text, whole in its tip as well.
void durumYaz(QLabel* alan, const QString& metin)
{
    alan->setText(metin);
    alan->setToolTip(metin);
}

} // namespace

Tfiyatfrm::Tfiyatfrm(appframe::EklentiAyarlari& ayarlar, QWidget* parent)
    : QWidget(parent, Qt::Window), ayarlar_(ayarlar), alan_(ayarlar.baglanti())
{
    setObjectName(QStringLiteral("Tfiyatfrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u("Fiyat Yönetim Merkezi"));
    setMinimumSize(950, 650);
    setFont(QFont(QStringLiteral("Arial"), 8));

    model = new grid::GridModel(this);
    model->setBaseFont(font());
    cgridview = new grid::GridView(this);
    cgridview->setObjectName(QStringLiteral("cgridview"));
    cgridview->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cgridview->setSelectionBehavior(QAbstractItemView::SelectItems);
    cgridview->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                               | QAbstractItemView::AnyKeyPressed);
    cgridview->setContextMenuPolicy(Qt::CustomContextMenu);
    model->setCellEditor([this](int src, int def, const QString& metin) { return hucreYaz(src, def, metin); });
    model->setCellStyler([this](int src, int def, grid::GridModel::CellStyle* st) {
        if (def < kSabitKolonSayisi)
            return;
        const QString anahtar = kolonAnahtari(def);
        if (KolonDuzeni::saklananMi(def)) {
            st->font = font();
            st->font.setItalic(true);
            st->hasFont = true;
            st->background = windowsRengi(12965593);
        } else if (alan_.hucreDegisti(src, anahtar)) {
            st->font = font();
            st->font.setBold(true);
            st->hasFont = true;
            st->background = windowsRengi(255);
        }
    });
    cgridview->setGridModel(model);
    cgridview->setFixedColumns(kSabitKolonSayisi);
    alan_.logYaz = [this](const QString& t) { logYaz(t); };
    alan_.hataGoster = [](const QString& t) {
        k::bekleme_kapat(); // the wait window stays on top: it would hide the message's text
        k::mesaj_kritikdur(t);
    };
    alan_.beklemeMetni = [](const QString& t) { k::bekleme_goster2(t); };
    alan_.gridBaglantisi = [this](bool bagli) { gridBagla(bagli); };
    gridBagla(true);

    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(cgridview, 1);
    auto* orta = new QHBoxLayout;
    auto* durum = new QVBoxLayout;
    seciliStok = durumAlani("Seçili Stok Kartı", this, durum);
    seciliListe = durumAlani("Seçili Liste", this, durum);
    degistirilmemisFiyat = durumAlani("Değiştirilmemiş Fiyat", this, durum);
    durum->addStretch();
    orta->addLayout(durum, 3);
    log = new QListWidget(this);
    log->setObjectName(QStringLiteral("log"));
    log->setFont(QFont(QStringLiteral("Arial"), 7));
    log->setFixedHeight(84);
    orta->addWidget(log, 2);
    dikey->addLayout(orta);
    auto* bar = new QHBoxLayout;
    kaydetButon = new QPushButton(u("Kaydet [F5]"), this);
    listeEkleButon = new QPushButton(u("Liste Ekle [F6]"), this);
    yeniButon = new QPushButton(u("Yeni Çalışma Alanı [F8]"), this);
    kapatButon = new QPushButton(u("Kapat [F4]"), this);
    for (QPushButton* b : {kaydetButon, listeEkleButon, yeniButon, kapatButon}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(150);
    }
    bar->addWidget(kaydetButon);
    bar->addWidget(listeEkleButon);
    bar->addWidget(yeniButon);
    bar->addStretch();
    bar->addWidget(kapatButon);
    dikey->addLayout(bar);
    connect(kaydetButon, &QPushButton::clicked, this, &Tfiyatfrm::kaydet);
    connect(listeEkleButon, &QPushButton::clicked, this, &Tfiyatfrm::listeEkle);
    connect(yeniButon, &QPushButton::clicked, this, &Tfiyatfrm::yeniCalismaAlani);
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);

    // The window sees keys before its controls, the cell editor's included.
    qApp->installEventFilter(this);
    connect(cgridview->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { durumGoster(); });

    menuHazirla();
    connect(cgridview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { baglamMenusu()->popup(cgridview->viewport()->mapToGlobal(p)); });
    connect(cgridview, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() < kSabitKolonSayisi && fiyatKolonuVar())
            urunuDuzelt();
    });
    ayarlar_.formEkle(this);
}

Tfiyatfrm::~Tfiyatfrm()
{
    ayarlar_.formKaldir(this);
}

bool Tfiyatfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress || !hedef->isWidgetType() || static_cast<QWidget*>(hedef)->window() != this)
        return false;
    auto* t = static_cast<QKeyEvent*>(olay);
    const Qt::KeyboardModifiers m = t->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (t->key()) {
    case Qt::Key_Tab:
        if (m != Qt::ControlModifier)
            return false;
        ayarlar_.formGetir();
        return true;
    case Qt::Key_F:
        if (m != Qt::ControlModifier)
            return false;
        bul();
        return true;
    case Qt::Key_F3: // Ctrl+F3, as the menu names it, or Shift+F3 the previous match, else the next
        m == Qt::ControlModifier || m == Qt::ShiftModifier ? oncekiniBul() : sonrakiniBul();
        return true;
    case Qt::Key_F8: yeniCalismaAlani(); return true;
    case Qt::Key_F6: listeEkle(); return true;
    case Qt::Key_F5: kaydet(); return true;
    case Qt::Key_F4: close(); return true;
    case Qt::Key_Escape: // closes as F4 does; an open cell editor takes it first to undo the typing
        if (m != Qt::NoModifier || cgridview->viewport()->isAncestorOf(static_cast<QWidget*>(hedef)))
            return false;
        close();
        return true;
    default: return false;
    }
}

void Tfiyatfrm::menuHazirla()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("menu"));
    const auto ogeAc = [this](const char* metin, bool kolonla, auto yap) {
        QAction* a = menu_->addAction(u(metin), this, yap);
        if (kolonla)
            kolonGerektiren_ << a;
        return a;
    };
    const auto ayirac = [this](bool kolonla) {
        QAction* a = menu_->addSeparator();
        if (kolonla)
            kolonGerektiren_ << a;
    };
    menu_->setDefaultAction(ogeAc("Fiyat Listesi Ekle", false, [this] { listeEkle(); }));
    ogeAc("Listeyi Kaldır", true, [this] { listeyiKaldir(); });
    ayirac(true);
    ogeAc("Seçili Listeleri Kaydet", true, [this] { seciliListeleriKaydet(); });
    ayirac(true);
    ogeAc("Kayıtlı Şablon Aç", false, [this] { sablonAc(); });
    ogeAc("Bu Şablonu Kaydet", false, [this] { sablonKaydet(); });
    ogeAc("Yeni Şablon", false, [this] { yeniCalismaAlani(); });
    ayirac(true);
    ogeAc("Stok Kartını Tek Başına Düzelt", true, [this] { urunuDuzelt(); });
    ogeAc("Seçili Satırlarda Fiyatı Arttır/Azalt", true, [this] { fiyatArttirAzalt(); });
    ogeAc("Listeler Arasında Kopyala", true, [this] { listelerArasindaKopyala(); });
    QMenu* alt = menu_->addMenu(u("Seçili Satırlara Fiyat Yaz"));
    alt->addAction(u("Seçili Satırlara Fiyat Yaz"), this, [this] { fiyatYaz(); });
    alt->addAction(u("Seçili Satırlarda Fiyat Sıfırla"), this, [this] { fiyatSifirla(); });
    ayirac(true);
    ogeAc("Excel'e Gönder", true, [this] { exceleGonder(); });
    ogeAc("Excel'den Doldur", true, [this] { exceldenDoldur(); });
    ayirac(false);
    ogeAc("Bul [Ctrl-F]", false, [this] { bul(); });
    ogeAc("Sonrakini Bul [F3]", false, [this] { sonrakiniBul(); });
    ogeAc("Öncekini Bul [Ctrl+F3]", false, [this] { oncekiniBul(); });
}

QMenu* Tfiyatfrm::baglamMenusu()
{
    const bool var = model->columnCount() > kSabitKolonSayisi;
    for (QAction* a : kolonGerektiren_)
        a->setVisible(var);
    return menu_;
}

void Tfiyatfrm::logYaz(const QString& metin)
{
    log->addItem(metin);
    log->setCurrentRow(log->count() - 1);
    log->scrollToBottom();
    log->repaint();
}

void Tfiyatfrm::gridBagla(bool bagli)
{
    if (!bagli) {
        model->setDataset(nullptr);
        return;
    }
    model->setDataset(&alan_.rx);
    kolonlariKur();
    if (alan_.rx.recordCount() > 0)
        cgridview->setCurrentSourceRow(alan_.rx.sourceRow(qMin(alan_.rx.recNo(), alan_.rx.recordCount() - 1)));
}

void Tfiyatfrm::kolonlariKur()
{
    for (const grid::ColumnDef& d : model->columns())
        genislikler_.insert(d.field, d.width);
    model->setColumns(KolonDuzeni::kolonlar(alan_, genislikler_, band1Gorunur_));
    cgridview->applyColumns();
    cgridview->setFixedColumns(kSabitKolonSayisi);
}

void Tfiyatfrm::band1Goster(bool goster)
{
    band1Gorunur_ = goster;
    kolonlariKur();
}

// The fit takes the caption in as well as the prices; a long list or account name may widen
// its column up to 250 pixels, so "Anadolu Gıda Ltd. Şti." is not cut to 100.
void Tfiyatfrm::kolonlariSigdir()
{
    for (int d = kSabitKolonSayisi; d < model->columns().size(); d += 2) {
        const int m = model->modelColumnOf(d);
        cgridview->fitColumn(m, 250);
        model->setColumnWidth(d, cgridview->columnWidth(m));
        genislikler_.insert(model->columns()[d].field, cgridview->columnWidth(m));
    }
}

QString Tfiyatfrm::kolonAnahtari(int pozisyon) const
{
    return KolonDuzeni::anahtar(alan_.kolonlar(), pozisyon);
}

void Tfiyatfrm::odakKolonuSec(int pozisyon)
{
    odakKolonu_ = pozisyon;
    const QModelIndex i = cgridview->currentIndex();
    if (i.isValid())
        cgridview->setCurrentIndex(model->index(i.row(), model->modelColumnOf(pozisyon)));
    durumGoster();
}

void Tfiyatfrm::durumGoster()
{
    const QModelIndex i = cgridview->currentIndex();
    const int src = i.isValid() ? model->sourceRow(i.row()) : -1;
    if (i.isValid())
        odakKolonu_ = model->defColumnOf(i.column());
    if (src >= 0) {
        alan_.rx.moveTo(src);
        durumYaz(seciliStok, alan_.rx.text(QStringLiteral("STOKKOD")) + u(" ") + alan_.rx.text(QStringLiteral("STOKISIM")));
    } else {
        durumYaz(seciliStok, QString());
    }
    const QString anahtar = kolonAnahtari(odakKolonu_);
    if (anahtar.isEmpty() || src < 0) {
        durumYaz(seciliListe, QString());
        durumYaz(degistirilmemisFiyat, QString());
        return;
    }
    durumYaz(seciliListe, alan_.kolon(anahtar).aciklama);
    const QVariant e = alan_.rx.value(FiyatCalismaAlani::saklananAlan(anahtar));
    durumYaz(degistirilmemisFiyat, e.isNull() ? u("Belirtilmemiş") : grid::valueText(e));
}

bool Tfiyatfrm::hucreYaz(int kaynakSatir, int kolon, const QString& metin)
{
    const QString anahtar = kolonAnahtari(kolon);
    if (anahtar.isEmpty())
        return false;
    QVariant deger;
    QString hata;
    if (!KolonDuzeni::hucreDegeri(metin, &deger, &hata)) {
        k::mesaj_kritikdur(hata);
        return false;
    }
    alan_.hucreYaz(kaynakSatir, anahtar, deger);
    return true;
}

void Tfiyatfrm::closeEvent(QCloseEvent* olay)
{
    grid::postEdit(*cgridview); // a cell still being typed counts as an unsaved change
    const int n = alan_.degisenSayisi();
    if (n > 0 && !k::onay(QString::number(n) + u(" Kaydedilmemiş Değer Var. Kapatırsanız Bu Değişiklikler Kaybolacak. Emin misiniz?"))) {
        olay->ignore();
        return;
    }
    olay->accept();
}

} // namespace fiyatyonetim
