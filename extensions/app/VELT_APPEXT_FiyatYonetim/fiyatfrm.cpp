// The price work area's window: grid, status, log, bar, keys, menu and the commands of adding,
// removing, saving and searching over FiyatCalismaAlani.
#include "fiyatfrm.h"

#include "dosya_sorusu.h"
#include "fiyat_kaydedici.h"
#include "sablon_dosyasi.h"
#include "listelerarasikopyalafrm.h"
#include "listetipsecfrm.h"
#include "u_sec.h"
#include "urunduzeltfrm.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"
#include "frame/eklenti_ayarlari.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "db/connection.h"
#include "grid/column_values.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace fiyatyonetim {
namespace {

namespace k = appframe::kutuphaneler;

QString u(const char* t) { return QString::fromUtf8(t); }

// Windows colour values (blue, green, red from high to low) as Qt colours.
QColor windowsRengi(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

// The wait window around one command.
struct Bekleme {
    Bekleme() { k::bekleme_goster(); }
    ~Bekleme() { k::bekleme_kapat(); }
};

QLabel* durumAlani(const char* baslik, QWidget* sahip, QLayout* yerlesim)
{
    auto* satir = new QHBoxLayout;
    auto* b = new QLabel(u(baslik), sahip);
    b->setMinimumWidth(130);
    auto* d = new QLabel(sahip);
    d->setFrameShape(QFrame::StyledPanel);
    satir->addWidget(b);
    satir->addWidget(d, 1);
    static_cast<QBoxLayout*>(yerlesim)->addLayout(satir);
    return d;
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
        if ((def - kSabitKolonSayisi) % 2 == 1) {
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
    case Qt::Key_F3: // Shift alone finds the previous match, any other combination the next
        m == Qt::ShiftModifier ? oncekiniBul() : sonrakiniBul();
        return true;
    case Qt::Key_F8: yeniCalismaAlani(); return true;
    case Qt::Key_F6: listeEkle(); return true;
    case Qt::Key_F5: kaydet(); return true;
    case Qt::Key_F4: close(); return true;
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
    QList<grid::ColumnDef> kolonlar;
    const auto sabit = [&](const char* alan, const char* baslik, int genislik, bool gorunur) {
        grid::ColumnDef d = grid::column(alan, baslik, genislik);
        d.visible = gorunur;
        d.band = QStringLiteral("0");
        kolonlar << d;
    };
    sabit("ID", "ID", 40, false);
    sabit("STOKID", "STOKID", 40, false);
    sabit("STOKKOD", "Stok Kod", 85, true);
    sabit("STOKISIM", "Stok İsim", 268, true);
    sabit("OZELKOD1", "Özel Kod 1", 76, true);
    sabit("OZELKOD2", "Özel Kod 2", 74, true);
    sabit("OZELKOD3", "Özel Kod 3", 79, true);
    sabit("AKTIF", "AKTIF", 40, false);
    for (const QString& anahtar : alan_.kolonlar()) {
        const FiyatKolonu k = alan_.kolon(anahtar);
        for (const QString& alan : {anahtar, FiyatCalismaAlani::saklananAlan(anahtar)}) {
            grid::ColumnDef d;
            d.field = alan;
            d.caption = k.baslik;
            d.width = genislikler_.value(alan, 80);
            d.band = QStringLiteral("1");
            d.editable = alan == anahtar;
            d.visible = d.editable && band1Gorunur_;
            kolonlar << d;
        }
    }
    model->setColumns(kolonlar);
    cgridview->applyColumns();
    cgridview->setFixedColumns(kSabitKolonSayisi);
}

void Tfiyatfrm::band1Goster(bool goster)
{
    band1Gorunur_ = goster;
    kolonlariKur();
}

void Tfiyatfrm::kolonlariSigdir()
{
    for (int d = kSabitKolonSayisi; d < model->columns().size(); d += 2) {
        const int m = model->modelColumnOf(d);
        cgridview->fitColumn(m, 100);
        model->setColumnWidth(d, cgridview->columnWidth(m));
        genislikler_.insert(model->columns()[d].field, cgridview->columnWidth(m));
    }
}

QString Tfiyatfrm::kolonAnahtari(int pozisyon) const
{
    const QStringList k = alan_.kolonlar();
    const int i = (pozisyon - kSabitKolonSayisi) / 2;
    return pozisyon >= kSabitKolonSayisi && i < k.size() ? k.at(i) : QString();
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
        seciliStok->setText(alan_.rx.text(QStringLiteral("STOKKOD")) + u(" ") + alan_.rx.text(QStringLiteral("STOKISIM")));
    } else {
        seciliStok->clear();
    }
    const QString anahtar = kolonAnahtari(odakKolonu_);
    if (anahtar.isEmpty() || src < 0) {
        seciliListe->clear();
        degistirilmemisFiyat->clear();
        return;
    }
    seciliListe->setText(alan_.kolon(anahtar).aciklama);
    const QVariant e = alan_.rx.value(FiyatCalismaAlani::saklananAlan(anahtar));
    degistirilmemisFiyat->setText(e.isNull() ? u("Belirtilmemiş") : grid::valueText(e));
}

bool Tfiyatfrm::hucreYaz(int kaynakSatir, int kolon, const QString& metin)
{
    const QString anahtar = kolonAnahtari(kolon);
    if (anahtar.isEmpty())
        return false;
    QVariant deger;
    if (!metin.trimmed().isEmpty()) {
        bool tamam = false;
        const double d = grid::parseNumber(metin, &tamam);
        if (!tamam) {
            k::mesaj_kritikdur(u("\"") + metin + u("\" geçerli bir sayı değil"));
            return false;
        }
        deger = d;
    }
    alan_.hucreYaz(kaynakSatir, anahtar, deger);
    return true;
}

void Tfiyatfrm::calismaAlaniAc()
{
    log->clear();
    logYaz(u("Eklenti Başlatılıyor"));
    sablonDosyasi_.clear();
    {
        Bekleme b;
        alan_.stokKartlariYukle();
    }
    showMaximized();
    logYaz(u("Tamamlandı"));
}

void Tfiyatfrm::listeEkle()
{
    const int tip = listetipsec_ac(this);
    repaint();
    if (tip < 0)
        return;
    if (tip == 0) {
        const QStringList secenekler{u("Fiyat 1"), u("Fiyat 2"), u("Fiyat 3"), u("Fiyat 4"), u("Fiyat 5"),
                                     u("Perakende Satış Fiyatı"), u("Alış Fiyatı"), u("En Yüksek Satış Fiyatı"),
                                     u("En Düşük Satış Fiyatı")};
        const QString maske = k::coklusecim(secenekler, QStringLiteral("000000000"));
        if (maske.isEmpty())
            return;
        Bekleme b;
        Yuruyus y(alan_);
        for (int i = 0; i < maske.size() && i < 9; ++i)
            if (maske.at(i) == u'1')
                alan_.kolonAlaniEkle(0, i + 1, 0);
        alan_.tabloYenidenKur();
        for (int i = 0; i < maske.size() && i < 9; ++i)
            if (maske.at(i) == u'1')
                alan_.kolonYukle(0, i + 1, 0);
    } else if (tip == 2) {
        const QString cevap = fiyatsec_cari(0, QString(), false);
        if (cevap.isEmpty())
            return;
        Bekleme b;
        Yuruyus y(alan_);
        QList<qint64> hesaplar;
        for (const QString& p : cevap.split(u'|', Qt::SkipEmptyParts))
            hesaplar << p.toLongLong();
        const QString n = QString::number(hesaplar.size());
        for (int i = 0; i < hesaplar.size(); ++i) {
            alan_.kolonAlaniEkle(2, hesaplar[i], 0);
            k::bekleme_goster2(u("Hazırlanıyor (") + QString::number(i + 1) + u'/' + n + u')');
        }
        k::bekleme_goster2(u("Hazırlanıyor"));
        alan_.tabloYenidenKur();
        for (int i = 0; i < hesaplar.size(); ++i) {
            k::bekleme_goster2(u("Ekleniyor (") + QString::number(i + 1) + u'/' + n + u')');
            alan_.kolonYukle(2, hesaplar[i], 0);
        }
    } else {
        const qint64 liste = fiyatsec_liste(QString(), 0, false);
        if (liste == 0)
            return;
        qint64 altListe = 0;
        db::Dataset d = alan_.baglanti()->query(QStringLiteral("SELECT ID FROM fiyataltliste WHERE FIYATLISTEID=?"), {liste});
        if (!d.isEmpty()) {
            altListe = fiyatsec_altliste(QString(), 0, false, liste);
            if (altListe == 0)
                return;
        }
        Bekleme b;
        Yuruyus y(alan_);
        alan_.kolonAlaniEkle(1, liste, altListe);
        alan_.tabloYenidenKur();
        alan_.kolonYukle(1, liste, altListe);
    }
    logYaz(u("Tamamlandı"));
    band1Goster(true);
    kolonlariSigdir();
}

void Tfiyatfrm::yeniCalismaAlani()
{
    const int n = alan_.degisenSayisi();
    if (n > 0) {
        if (!k::onay(QString::number(n) + u(" Kaydedilmemiş Değer Var. Devam Ederseniz Bu Değişiklikler Kaybolacak. Emin misiniz?")))
            return;
        repaint();
    }
    Bekleme b;
    {
        Yuruyus y(alan_);
        logYaz(u("Yeni Çalışma Alanı Oluşturuluyor"));
        band1Gorunur_ = false;
        alan_.calismaAlaniTemizle();
        logYaz(u("Tamamlandı"));
    }
    sablonDosyasi_.clear();
}

QStringList Tfiyatfrm::kolonBasliklari(QString* onAyar, QStringList* anahtarlar) const
{
    QStringList basliklar;
    onAyar->clear();
    const QString odak = kolonAnahtari(odakKolonu_);
    for (const QString& a : alan_.kolonlar()) {
        basliklar << alan_.kolon(a).baslik;
        *anahtarlar << a;
        *onAyar += a == odak ? u'1' : u'0';
    }
    return basliklar;
}

bool Tfiyatfrm::kaydetVeGoster(const QStringList& anahtarlar)
{
    Bekleme b;
    FiyatKaydedici kaydedici(alan_);
    const bool tamam = kaydedici.kaydet(anahtarlar);
    model->repaintRows();
    if (!tamam)
        k::mesaj_kritikdur(kaydedici.hata());
    return tamam;
}

void Tfiyatfrm::listeyiKaldir()
{
    QString onAyar;
    QStringList anahtarlar;
    const QStringList basliklar = kolonBasliklari(&onAyar, &anahtarlar);
    const QString maske = k::coklusecim(basliklar, onAyar);
    repaint();
    if (maske.isEmpty())
        return;
    QStringList secilen;
    for (int i = 0; i < maske.size() && i < anahtarlar.size(); ++i)
        if (maske.at(i) == u'1')
            secilen << anahtarlar.at(i);
    int n = 0;
    for (const QString& a : secilen)
        n += alan_.degisenSayisi(a);
    if (n > 0) {
        const int cevap = k::onay_evethayiriptal(u("Kapatılan Listede/Listelerde ") + QString::number(n)
                                                 + u(" değişen değer var. Kapatılan listeler kaydedilsin mi?"));
        if (cevap == 0)
            return;
        if (cevap == -1 && !kaydetVeGoster(secilen))
            return; // a failed save removes nothing
    }
    Bekleme b;
    Yuruyus y(alan_);
    alan_.kolonlariKaldir(secilen);
    if (alan_.kolonlar().isEmpty())
        band1Gorunur_ = false;
}

void Tfiyatfrm::kaydet()
{
    if (!band1Gorunur_ || !fiyatKolonuVar()) {
        k::mesaj_kritikdur(u("Çalışma Alanında Kaydedilecek Liste Yok"));
        return;
    }
    if (!k::onay(u("Çalışma Alanındaki Fiyat/İskonto Değerleri İlgili Listelere Kaydedilecek, Onaylıyor musunuz?")))
        return;
    if (!kaydetVeGoster(alan_.kolonlar()))
        return;
    logYaz(u("Tamamlandı"));
    k::mesaj2_tamam(u("Seçili Fiyat Listeleri Güncellendi"), 2, this);
}

void Tfiyatfrm::seciliListeleriKaydet()
{
    QString onAyar;
    QStringList anahtarlar;
    const QStringList basliklar = kolonBasliklari(&onAyar, &anahtarlar);
    const QString maske = k::coklusecim(basliklar, onAyar);
    repaint();
    QStringList secilen;
    for (int i = 0; i < maske.size() && i < anahtarlar.size(); ++i)
        if (maske.at(i) == u'1')
            secilen << anahtarlar.at(i);
    if (secilen.isEmpty())
        return;
    if (!k::onay(u("Seçili ") + QString::number(secilen.size()) + u(" liste kaydedilecek, Onaylıyor musunuz?")))
        return;
    repaint();
    if (!kaydetVeGoster(secilen))
        return;
    logYaz(u("Tamamlandı"));
    k::mesaj2_tamam(u("Seçilen Listeler Güncellendi"), 2, this);
}

void Tfiyatfrm::bul()
{
    if (!k::metinsecim(u("Arama Metni Girin"), QString()))
        return;
    aramaMetni_ = k::metinsecim_sonuc();
    if (!aramaMetni_.isEmpty())
        aramaYap(0);
}

void Tfiyatfrm::sonrakiniBul()
{
    if (!aramaMetni_.isEmpty())
        aramaYap(1);
}

void Tfiyatfrm::oncekiniBul()
{
    if (!aramaMetni_.isEmpty())
        aramaYap(-1);
}

void Tfiyatfrm::aramaYap(int yon)
{
    bool bulundu = false;
    {
        Bekleme b;
        bulundu = alan_.ara(aramaMetni_, yon);
    }
    if (!bulundu)
        k::mesaj2_kritikdur(u("Arama Metni Bulunamadı"), 1, this);
}

void Tfiyatfrm::closeEvent(QCloseEvent* olay)
{
    const int n = alan_.degisenSayisi();
    if (n > 0 && !k::onay(QString::number(n) + u(" Kaydedilmemiş Değer Var. Kapatırsanız Bu Değişiklikler Kaybolacak. Emin misiniz?"))) {
        olay->ignore();
        return;
    }
    olay->accept();
}

bool Tfiyatfrm::kolonSecimi(QStringList* secilen)
{
    QString onAyar;
    QStringList anahtarlar;
    const QStringList basliklar = kolonBasliklari(&onAyar, &anahtarlar);
    const QString maske = k::coklusecim(basliklar, onAyar);
    repaint();
    secilen->clear();
    for (int i = 0; i < maske.size() && i < anahtarlar.size(); ++i)
        if (maske.at(i) == u'1')
            *secilen << anahtarlar.at(i);
    return !maske.isEmpty();
}

QList<qint64> Tfiyatfrm::seciliSatirlar(QStringList* satirlar) const
{
    QList<qint64> idler;
    const QModelIndexList secili = cgridview->selectionModel()->selectedRows();
    QList<int> kaynaklar;
    for (const QModelIndex& i : secili)
        kaynaklar << model->sourceRow(i.row());
    if (kaynaklar.isEmpty()) { // cells selected rather than whole rows: their rows
        for (const QModelIndex& i : cgridview->selectionModel()->selectedIndexes())
            if (!kaynaklar.contains(model->sourceRow(i.row())))
                kaynaklar << model->sourceRow(i.row());
    }
    std::sort(kaynaklar.begin(), kaynaklar.end());
    const db::Dataset& rx = alan_.rx;
    for (int s : kaynaklar) {
        idler << db::Dataset::toInteger(rx.valueAt(s, rx.fieldIndex(QStringLiteral("ID"))));
        *satirlar << u'(' + rx.valueAt(s, rx.fieldIndex(QStringLiteral("STOKKOD"))).toString() + QStringLiteral(") ")
                         + rx.valueAt(s, rx.fieldIndex(QStringLiteral("STOKISIM"))).toString();
    }
    return idler;
}

void Tfiyatfrm::topluUygula(const QStringList& kolonlar, const QList<qint64>& idler, const QString& logSonu,
                            const std::function<void(const QString&)>& uygula)
{
    {
        Bekleme b;
        Yuruyus y(alan_);
        alan_.seciliSatirlariIsaretle(idler);
        for (const QString& a : kolonlar) {
            logYaz(alan_.kolon(a).baslik + logSonu);
            uygula(a);
        }
    }
    repaint();
    logYaz(u("Tamamlandı"));
}

void Tfiyatfrm::fiyatArttirAzalt()
{
    QStringList kolonlar;
    if (!kolonSecimi(&kolonlar))
        return;
    Tfiyatkopyalafrm f(this);
    if (!f.secenekSor(0))
        return;
    const double p = f.yuzdeOrani();
    const int ondalik = f.ondalik->currentIndex();
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    const QString yuzde = QString::number(p);
    const bool evet = idler.size() < 2
        ? k::onay(u("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri %") + yuzde + u(" Oranında Değiştirilecek, Onaylıyor musunuz?"))
        : k::listeonay(u("Seçili Listelerde, Seçili Ürünlerin Fiyat Değerleri %") + yuzde
                           + u(" Oranında Değiştirilecek, Onaylıyor musunuz?"),
                       satirlar);
    if (!evet)
        return;
    topluUygula(kolonlar, idler, u(" Kolonunda fiyat %") + yuzde + u(" oranında değiştiriliyor"),
                [&](const QString& a) { alan_.yuzdeUygula(a, ondalik, p); });
}

void Tfiyatfrm::fiyatYaz()
{
    QStringList kolonlar;
    if (!kolonSecimi(&kolonlar))
        return;
    const double v = k::sayisecim(u("Fiyat Değeri Belirtin"), 4, 0);
    if (v == -1)
        return;
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    const QString deger = QString::number(v);
    if (idler.size() < 2
        && !k::onay(u("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri ") + deger + u(" Olarak Ayarlanacak, Onaylıyor musunuz?")))
        return;
    topluUygula(kolonlar, idler, u(" Kolonunda fiyat ") + deger + u(" olarak ayarlanıyor"),
                [&](const QString& a) { alan_.degerYaz(a, v); });
}

void Tfiyatfrm::fiyatSifirla()
{
    QStringList kolonlar;
    if (!kolonSecimi(&kolonlar))
        return;
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    if (idler.size() < 2 && !k::onay(u("Seçili Listelerde Tüm Ürünlerin Fiyat Değerleri Sıfırlanacak, Onaylıyor musunuz?")))
        return;
    topluUygula(kolonlar, idler, u(" Kolonunda fiyat sıfırlanıyor"), [&](const QString& a) { alan_.degerSil(a); });
}

void Tfiyatfrm::urunuDuzelt()
{
    const int src = cgridview->currentSourceRow();
    if (src >= 0)
        alan_.rx.moveTo(src);
    Turunduzeltfrm f(alan_, this);
    if (!f.duzenle())
        return;
    repaint();
    model->sourceRowChanged(src);
    durumGoster();
}

void Tfiyatfrm::listelerArasindaKopyala()
{
    QStringList satirlar;
    const QList<qint64> idler = seciliSatirlar(&satirlar);
    alan_.seciliSatirlariIsaretle(idler);
    const QStringList anahtarlar = alan_.kolonlar();
    QStringList basliklar;
    for (const QString& a : anahtarlar)
        basliklar << alan_.kolon(a).baslik;
    Tlistelerarasikopyalafrm f(basliklar, anahtarlar.indexOf(kolonAnahtari(odakKolonu_)), this);
    const bool tamam = f.calistir();
    repaint();
    if (!tamam || f.kaynak() < 0)
        return;
    static const char* const kYuvarlama[] = {"0.00", "0.000", "0.0000"};
    const QString kaynak = anahtarlar.at(f.kaynak());
    logYaz(u("Kaynak Liste : ") + basliklar.at(f.kaynak()));
    logYaz(u("Kopyalama Oranı : ") + QString::number(f.yuzde->value()));
    logYaz(u("Kopyalama Yuvarlaması : ") + QLatin1String(kYuvarlama[qBound(0, f.ondalik->currentIndex(), 2)]));
    logYaz(u("Fiyat Kopyalama Başlıyor"));
    QStringList hedefler;
    for (int i : f.hedefler())
        hedefler << anahtarlar.at(i);
    {
        Bekleme b;
        alan_.listelerArasiKopyala(kaynak, hedefler, f.yuzde->value(), f.ondalik->currentIndex(), f.bosKaynakAlma->isChecked(),
                                   f.bosHedefeYazma->isChecked());
    }
    logYaz(u("Tamamlandı"));
}

namespace {
const QString& sablonSuzgeci()
{
    static const QString s = u("Fiyat Kontrol Şablon Dosyası|*.000");
    return s;
}
} // namespace

QString eklentiKlasoru()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Eklentiler/VELT_APPEXT_FiyatYonetim");
}

// The value columns with their widths in grid order; the stored-value columns stay out.
void Tfiyatfrm::sablonKaydet()
{
    QList<QPair<QString, int>> kolonlar;
    const QList<grid::ColumnDef>& tanimlar = model->columns();
    for (int d = kSabitKolonSayisi; d < tanimlar.size(); ++d)
        if (tanimlar[d].editable)
            kolonlar << qMakePair(tanimlar[d].field, band1Gorunur_ ? cgridview->columnWidth(model->modelColumnOf(d))
                                                                    : tanimlar[d].width);
    const QString dosya = dosyaSor(this, true, eklentiKlasoru(), sablonDosyasi_, sablonSuzgeci(), QStringLiteral("000"));
    if (dosya.isEmpty())
        return;
    logYaz(dosya + u(" şablon dosyası kaydediliyor"));
    sablonDosyasi_ = dosya;
    if (!SablonDosyasi::kaydet(dosya, SablonDosyasi::satirlar(kolonlar))) {
        k::mesaj_kritikdur(dosya + u(" şablon dosyası kaydedilemedi"));
        return;
    }
    logYaz(u("Tamamlandı"));
}

void Tfiyatfrm::sablonAc()
{
    const int n = alan_.degisenSayisi();
    if (n > 0 &&
        !k::onay(QString::number(n) + u(" Kaydedilmemiş Değer Var. Devam Ederseniz Bu Değişiklikler Kaybolacak. Emin misiniz?")))
        return;
    const QString dosya = dosyaSor(this, false, eklentiKlasoru(), QString(), sablonSuzgeci());
    if (dosya.isEmpty())
        return;
    repaint();
    QStringList satirlar;
    if (!SablonDosyasi::satirlariOku(dosya, &satirlar)) {
        k::mesaj_kritikdur(dosya + u(" şablon dosyası okunamadı"));
        return;
    }
    sablonDosyasi_ = dosya;
    {
        Bekleme b;
        Yuruyus y(alan_);
        logYaz(dosya + u(" şablonu yükleniyor"));
        SablonDosyasi::ac(alan_, satirlar);
    }
    logYaz(u("Tamamlandı"));
    band1Goster(true);
    kolonlariSigdir();
}

// The visible columns in grid order: the shown fixed ones and the value columns.
void Tfiyatfrm::exceleGonder()
{
    QStringList alanlar, basliklar;
    for (const grid::ColumnDef& d : model->columns())
        if (d.visible) {
            alanlar << d.field;
            basliklar << d.caption;
        }
    bool tamam = false;
    {
        Yuruyus y(alan_); // the export walks the work table
        tamam = excelegonder ? excelegonder(&alan_.rx, alanlar, basliklar, u("Fiyat Liste Şablonu"))
                             : k::transfer_excelegonder2(&alan_.rx, alanlar, basliklar, u("Fiyat Liste Şablonu"));
    }
    if (!tamam)
        k::mesaj_kritikdur(u("Excel ile haberleşme hatası"));
}

void Tfiyatfrm::exceldenDoldur()
{
    QString onAyar;
    QStringList anahtarlar;
    const QStringList basliklar = kolonBasliklari(&onAyar, &anahtarlar);
    const int kolon = k::teklisecim(basliklar, int(onAyar.indexOf(u'1')));
    repaint();
    if (kolon < 0 || kolon >= anahtarlar.size())
        return;
    const QString dosya = dosyaSor(this, false, QString(), QString(), u("Microsoft Office Excel Dosyası|*.xlsx;*.xls"));
    if (dosya.isEmpty())
        return;
    repaint();
    const int yuvarlama = k::teklisecim({u(",0.00 Yuvarlama"), u(",0.000 Yuvarlama"), u(",0.0000 Yuvarlama")}, 0);
    repaint();
    if (yuvarlama < 0)
        return;
    int n = 0;
    {
        Bekleme b;
        Yuruyus y(alan_);
        const QString& anahtar = anahtarlar.at(kolon);
        n = exceldenal ? exceldenal(dosya, &alan_.rx, QStringLiteral("STOKKOD"), anahtar, yuvarlama + 2)
                       : k::transfer_exceldenal_referansli(dosya, &alan_.rx, QStringLiteral("STOKKOD"), anahtar, true,
                                                           yuvarlama + 2);
    }
    if (n < 0) { // the file could not be read: nothing was filled
        k::mesaj_kritikdur(dosya + u(" dosyası okunamadı"));
        return;
    }
    logYaz(QString::number(n) + u(" Stok Kartı için Değerler Excel'den Dolduruldu"));
    logYaz(u("Tamamlandı"));
    durumGoster();
    k::mesaj_tamam(QString::number(n) + u(" Stok Kartı için Değerler Dolduruldu"));
}

} // namespace fiyatyonetim
