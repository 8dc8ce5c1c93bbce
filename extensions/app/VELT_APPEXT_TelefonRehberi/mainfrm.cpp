// The window binds the grids to the directory's records: the person list is filtered by name
// in place, the lines live in detaylar_ (kept in TIP order) until a save replaces the person's
// lines in one transaction. Questions and messages go through VELT_SCM (and so the dialog seam).
#include "mainfrm.h"

#include "eklefrm.h"
#include "rehber_tablolari.h"
#include "rehber_turleri.h"
#include "rehber_yetkisi.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "ui/close_key.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rehber {

namespace k = appframe::kutuphaneler;

namespace {

constexpr int kMetinUzunlugu = 255; // ALAN and DEGER are nvarchar(255)
const QString kDegisiklikSorusu = QStringLiteral("Değiştirilen Bilgiler Kaydedilmedi. Şimdi Kaydedilsin mi?");
const QString kKisiSecilmedi = QStringLiteral("Kişi Seçilmedi");
const QString kKisiSilinmis = QStringLiteral("Kişi Başka Bir Kullanıcı Tarafından Silinmiş, Kaydedilemedi");

QTableWidget* grid(QWidget* sahip, const char* ad, const QStringList& basliklar)
{
    auto* g = new QTableWidget(0, int(basliklar.size()), sahip);
    g->setObjectName(QLatin1String(ad));
    g->setHorizontalHeaderLabels(basliklar);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QTableWidgetItem* hucre(const QString& metin, bool duzenlenir)
{
    auto* h = new QTableWidgetItem(metin);
    if (!duzenlenir)
        h->setFlags(h->flags() & ~Qt::ItemIsEditable);
    return h;
}

// The line's texts are as long as their columns hold: the cell editor takes no more, so what
// the clerk sees in the cell is what is stored.
class SinirliHucre : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* kutu = qobject_cast<QLineEdit*>(e))
            kutu->setMaxLength(kMetinUzunlugu);
        return e;
    }
};

} // namespace

Tmainfrm::Tmainfrm(appframe::EklentiAyarlari& ayarlar, QWidget* parent)
    : QWidget(parent, Qt::Window), ayarlar_(ayarlar), kayitlar_(*ayarlar.baglanti())
{
    setObjectName(QStringLiteral("Tmainfrm"));
    setWindowTitle(QStringLiteral("Rehber"));
    setAttribute(Qt::WA_DeleteOnClose);
    saltOkunur_ = erisim(rehber_yetkiSor(ayarlar_, QStringLiteral("YETKITIP"))) == Erisim::Izleme;
    arayuzKur();
    menuleriKur();
    ayarlar_.formEkle(this);
    k::bekleme_goster();
    RehberTablolari::olustur(*ayarlar_.baglanti());
    kisileriYukle();
    k::bekleme_kapat();
}

Tmainfrm::~Tmainfrm() { ayarlar_.formKaldir(this); }

void Tmainfrm::arayuzKur()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("İsim / Açıklama"));
    buyukHarfYaz(Edit1);
    Edit1->installEventFilter(this);
    connect(Edit1, &QLineEdit::textChanged, this, &Tmainfrm::filtreUygula);

    kisiGrid = grid(this, "kisiGrid", {QStringLiteral("İsim"), QStringLiteral("Açıklama")});
    kisiGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    kisiGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    kisiGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kisiGrid->setColumnWidth(0, 200);
    kisiGrid->installEventFilter(this);
    connect(kisiGrid, &QTableWidget::currentCellChanged, this, [this](int satir) { kisiSecildi(satir); });
    connect(kisiGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!saltOkunur_)
            duzeltClick();
    });
    kisiEkleButon = new QPushButton(QStringLiteral("Kişi Ekle"), this);
    kisiEkleButon->setObjectName(QStringLiteral("kisiEkleButon"));
    connect(kisiEkleButon, &QPushButton::clicked, this, &Tmainfrm::kisiEkleClick);

    Label3 = new QLabel(QStringLiteral("<Kişi Seçilmedi>"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont kalin = Label3->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 4);
    Label3->setFont(kalin);
    detayGrid = grid(this, "detayGrid", {QStringLiteral("Tip"), QStringLiteral("Bilgi"), QStringLiteral("Değer")});
    detayGrid->setColumnWidth(0, 40);
    detayGrid->setColumnWidth(1, 150);
    detayGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    detayGrid->setItemDelegate(new SinirliHucre(detayGrid));
    connect(detayGrid, &QTableWidget::cellChanged, this, &Tmainfrm::detayDegisti);
    kaydetButon = new QPushButton(QStringLiteral("Kaydet"), this);
    detayEkleButon = new QPushButton(QStringLiteral("Detay Ekle"), this);
    connect(kaydetButon, &QPushButton::clicked, this, &Tmainfrm::kaydetClick);
    connect(detayEkleButon, &QPushButton::clicked, this, [this] { turMenusu_->popup(QCursor::pos()); });
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    kaydetButon->setObjectName(QStringLiteral("kaydetButon"));
    detayEkleButon->setObjectName(QStringLiteral("detayEkleButon"));
    kapatButon->setObjectName(QStringLiteral("kapatButon"));
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);

    auto* sol = new QVBoxLayout;
    sol->addWidget(Edit1);
    sol->addWidget(kisiGrid, 1);
    sol->addWidget(kisiEkleButon);
    auto* sagAlt = new QHBoxLayout;
    sagAlt->addWidget(kaydetButon);
    sagAlt->addWidget(detayEkleButon);
    sagAlt->addStretch();
    auto* sag = new QVBoxLayout;
    sag->addWidget(Label3);
    sag->addWidget(detayGrid, 1);
    sag->addLayout(sagAlt);
    auto* ust = new QHBoxLayout;
    ust->addLayout(sol, 2);
    ust->addLayout(sag, 3);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(kapatButon);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust, 1);
    ana->addLayout(alt);
    resize(800, 500);

    if (saltOkunur_) {
        kisiEkleButon->hide();
        detayEkleButon->hide();
        kaydetButon->hide();
    }
}

void Tmainfrm::menuleriKur()
{
    turMenusu_ = new QMenu(QStringLiteral("Detay Ekle"), this);
    for (const DetayTuru& t : detayTurleri()) {
        if (t.tip == kDigerTip)
            turMenusu_->addSeparator();
        turMenusu_->addAction(t.menu, this, [this, tip = t.tip] { detayEkle(tip); });
    }
    kisiMenusu = new QMenu(this);
    QAction* duzelt = kisiMenusu->addAction(QStringLiteral("Düzelt"), this, &Tmainfrm::duzeltClick);
    kisiMenusu->setDefaultAction(duzelt);
    kisiMenusu->addAction(QStringLiteral("Ekle"), this, &Tmainfrm::kisiEkleClick);
    kisiMenusu->addAction(QStringLiteral("Sil"), this, &Tmainfrm::silClick);
    detayMenusu = new QMenu(this);
    detayMenusu->addMenu(turMenusu_);
    QAction* detaySil = detayMenusu->addAction(QStringLiteral("Detayı Sil"), this, &Tmainfrm::detaySilClick);
    connect(detayMenusu, &QMenu::aboutToShow, this, [this, detaySil] { detaySil->setEnabled(!detaylar_.isEmpty()); });
    if (saltOkunur_)
        return; // no popup at all for a read-only user
    for (auto [g, m] : {std::pair{kisiGrid, kisiMenusu}, std::pair{detayGrid, detayMenusu}}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, m, [g, m](const QPoint& p) { m->popup(g->viewport()->mapToGlobal(p)); });
    }
}

void Tmainfrm::kisileriYukle(qint64 secilecek)
{
    const QList<RehberKisi> kisiler = kayitlar_.kisiler();
    dolduruluyor_ = true;
    kisiGrid->setRowCount(0);
    kisiGrid->setRowCount(int(kisiler.size()));
    int secilen = kisiler.isEmpty() ? -1 : 0;
    bool bulundu = false;
    for (int i = 0; i < kisiler.size(); ++i) {
        auto* isim = hucre(kisiler[i].isim, false);
        isim->setData(Qt::UserRole, kisiler[i].id);
        kisiGrid->setItem(i, 0, isim);
        kisiGrid->setItem(i, 1, hucre(kisiler[i].aciklama, false));
        if (kisiler[i].id == secilecek) {
            secilen = i;
            bulundu = true;
        }
    }
    filtreUygula(Edit1->text());
    if (bulundu && kisiGrid->isRowHidden(secilen)) {
        // The person just added or edited is moved to even when the filter would hide it: the
        // filter is emptied, else the clerk sees no new person and another one is current.
        const QSignalBlocker sessiz(Edit1);
        Edit1->clear();
        filtreUygula(QString());
    }
    dolduruluyor_ = false;
    if (secilen >= 0 && kisiGrid->isRowHidden(secilen))
        secilen = -1;
    for (int i = 0; secilen < 0 && i < kisiGrid->rowCount(); ++i)
        if (!kisiGrid->isRowHidden(i))
            secilen = i;
    kisiGrid->setCurrentCell(secilen, 0);
    if (secilen < 0)
        kisiSecildi(-1);
}

void Tmainfrm::filtreUygula(const QString& metin)
{
    // The box is "İsim / Açıklama": a person passes on its name or its description.
    const QString aranan = buyukHarf(metin);
    const auto tutar = [&](int satir, int sutun) {
        const QTableWidgetItem* h = kisiGrid->item(satir, sutun);
        return h && buyukHarf(h->text()).contains(aranan);
    };
    for (int i = 0; i < kisiGrid->rowCount(); ++i)
        kisiGrid->setRowHidden(i, !aranan.isEmpty() && !tutar(i, 0) && !tutar(i, 1));
    if (dolduruluyor_ || seciliKisiSatiri() >= 0)
        return;
    for (int i = 0; i < kisiGrid->rowCount(); ++i)
        if (!kisiGrid->isRowHidden(i))
            return kisiGrid->setCurrentCell(i, 0);
}

int Tmainfrm::seciliKisiSatiri() const
{
    const int satir = kisiGrid->currentRow();
    return satir >= 0 && !kisiGrid->isRowHidden(satir) ? satir : -1;
}

void Tmainfrm::kisiSecildi(int satir)
{
    if (dolduruluyor_)
        return;
    if (satir < 0 || satir >= kisiGrid->rowCount())
        return detayYukle(0, QStringLiteral("<Kişi Seçilmedi>"));
    const QTableWidgetItem* isim = kisiGrid->item(satir, 0);
    detayYukle(isim->data(Qt::UserRole).toLongLong(), isim->text());
}

void Tmainfrm::detayYukle(qint64 id, const QString& isim)
{
    if (!saltOkunur_ && degisti_ && k::onay(kDegisiklikSorusu) && !detayKaydet()) {
        kisiyeDon(); // the refused lines stay on screen, still marked changed
        return;
    }
    kisiId_ = id;
    Label3->setText(isim);
    detaylar_ = id ? kayitlar_.detayYukle(id) : QList<RehberDetay>();
    detayGridDoldur();
    degisti_ = false;
}

void Tmainfrm::kisiyeDon()
{
    dolduruluyor_ = true;
    for (int i = 0; i < kisiGrid->rowCount(); ++i)
        if (kisiGrid->item(i, 0)->data(Qt::UserRole).toLongLong() == kisiId_)
            kisiGrid->setCurrentCell(i, 0);
    dolduruluyor_ = false;
}

void Tmainfrm::detayGridDoldur()
{
    const int satir = detayGrid->currentRow();
    dolduruluyor_ = true;
    detayGrid->setRowCount(int(detaylar_.size()));
    for (int i = 0; i < detaylar_.size(); ++i) {
        detayGrid->setItem(i, 0, hucre(turEtiketi(detaylar_[i].tip), false));
        detayGrid->setItem(i, 1, hucre(detaylar_[i].alan, true));
        detayGrid->setItem(i, 2, hucre(detaylar_[i].deger, true));
    }
    dolduruluyor_ = false;
    if (satir >= 0 && satir < detayGrid->rowCount())
        detayGrid->setCurrentCell(satir, detayGrid->currentColumn());
}

void Tmainfrm::detayDegisti(int satir, int kolon)
{
    if (dolduruluyor_ || satir < 0 || satir >= detaylar_.size())
        return;
    const QString metin = detayGrid->item(satir, kolon)->text().left(kMetinUzunlugu);
    (kolon == 1 ? detaylar_[satir].alan : detaylar_[satir].deger) = metin;
    degisti_ = true;
}

// Lines or a name saved under a deleted person would reach no one, though the save said it
// stored them.
bool Tmainfrm::silinmisKisi(qint64 id)
{
    if (kayitlar_.kisiVar(id))
        return false;
    k::mesaj_kritikdur(kKisiSilinmis);
    degisti_ = false; // the lines have no person left to go to
    return true;
}

// Moving on or closing after a person another user deleted goes ahead: its lines cannot be kept.
bool Tmainfrm::detayKaydet() { return detaylariYaz() != Kayit::Reddedildi; }

Tmainfrm::Kayit Tmainfrm::detaylariYaz()
{
    if (saltOkunur_)
        return Kayit::Tamam;
    if (kisiId_ == 0) {
        degisti_ = false;
        return Kayit::Tamam;
    }
    if (silinmisKisi(kisiId_))
        return Kayit::KisiYok;
    k::bekleme_goster();
    const bool tamam = kayitlar_.detayKaydet(kisiId_, detaylar_);
    k::bekleme_kapat();
    if (!tamam)
        return Kayit::Reddedildi; // a refused save keeps the lines marked changed
    degisti_ = false;
    return Kayit::Tamam;
}

void Tmainfrm::kaydetClick()
{
    if (saltOkunur_)
        return;
    if (kisiId_ == 0) // nothing to store the lines under: no "saved" for a save that did nothing
        return k::mesaj_kritikdur(kKisiSecilmedi);
    switch (detaylariYaz()) {
    case Kayit::Tamam: return k::mesaj_tamam(QStringLiteral("Kişi Bilgileri Kaydedildi"));
    case Kayit::KisiYok: return kisileriYukle();
    case Kayit::Reddedildi: return;
    }
}

void Tmainfrm::kisiEkleClick()
{
    if (saltOkunur_)
        return;
    QString isim, aciklama;
    if (!Teklefrm::kisiSor(this, isim, aciklama))
        return;
    const qint64 id = kayitlar_.kisiEkle(isim, aciklama);
    if (id <= 0)
        return;
    k::bekleme_goster();
    kisileriYukle(id);
    k::bekleme_kapat();
}

void Tmainfrm::duzeltClick()
{
    const int satir = seciliKisiSatiri();
    if (saltOkunur_ || satir < 0)
        return;
    const qint64 id = kisiGrid->item(satir, 0)->data(Qt::UserRole).toLongLong();
    QString isim = kisiGrid->item(satir, 0)->text(), aciklama = kisiGrid->item(satir, 1)->text();
    if (!Teklefrm::kisiSor(this, isim, aciklama))
        return;
    if (silinmisKisi(id))
        return kisileriYukle();
    if (!kayitlar_.kisiDuzelt(id, isim, aciklama))
        return;
    k::bekleme_goster();
    kisileriYukle(id);
    k::bekleme_kapat();
}

void Tmainfrm::silClick()
{
    const int satir = seciliKisiSatiri();
    if (saltOkunur_ || satir < 0 || !k::onay(QStringLiteral("Kişi Silinecek, Onaylıyor musunuz?")))
        return;
    if (!kayitlar_.kisiSil(kisiGrid->item(satir, 0)->data(Qt::UserRole).toLongLong()))
        return;
    degisti_ = false; // the person's lines went with it
    kisileriYukle();
}

void Tmainfrm::detayEkle(int tip)
{
    if (saltOkunur_)
        return;
    if (kisiId_ == 0) // a line typed for nobody could never be stored
        return k::mesaj_kritikdur(kKisiSecilmedi);
    QString alan;
    for (const DetayTuru& t : detayTurleri())
        if (t.tip == tip)
            alan = t.varsayilanAlan;
    // After the last line of a kind not above it: the table stays in TIP order.
    qsizetype yer = 0;
    while (yer < detaylar_.size() && detaylar_[yer].tip <= tip)
        ++yer;
    detaylar_.insert(yer, RehberDetay{alan, {}, tip});
    detayGridDoldur();
    detayGrid->setCurrentCell(int(yer), 2);
    detayGrid->setFocus(); // what the clerk types next goes into the new line's value, not the button
    degisti_ = true;
}

void Tmainfrm::detaySilClick()
{
    const int satir = detayGrid->currentRow();
    if (detaylar_.isEmpty() || satir < 0 || satir >= detaylar_.size()) {
        k::mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    if (!k::onay(QStringLiteral("Kişi Detayı Silinecek, Onaylıyor musunuz?")))
        return;
    detaylar_.removeAt(satir);
    detayGridDoldur();
    degisti_ = true;
}

void Tmainfrm::kisiyeGit(int adim)
{
    int satir = kisiGrid->currentRow();
    for (int i = satir + adim; i >= 0 && i < kisiGrid->rowCount(); i += adim)
        if (!kisiGrid->isRowHidden(i)) {
            satir = i;
            break;
        }
    if (satir < 0) // nothing current yet: the first visible person
        for (int i = 0; satir < 0 && i < kisiGrid->rowCount(); ++i)
            if (!kisiGrid->isRowHidden(i))
                satir = i;
    if (satir >= 0)
        kisiGrid->setCurrentCell(satir, 0);
    kisiGrid->setFocus();
}

bool Tmainfrm::filtreTusu(int tus)
{
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
        kisiyeGit(1);
        return true;
    }
    if (tus == Qt::Key_Up) {
        kisiyeGit(-1);
        return true;
    }
    return false;
}

bool Tmainfrm::listeTusu(QKeyEvent* olay)
{
    const int tus = olay->key();
    if (tus == Qt::Key_Up || tus == Qt::Key_Down)
        return false;
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        detayGrid->setFocus();
        return true;
    }
    if (olay->text().isEmpty() || !olay->text().at(0).isPrint())
        return false; // Tab, modifiers and the like keep their work
    Edit1->setFocus();
    Edit1->clear(); // entering the box empties it; the typed letter starts the new search
    Edit1->insert(buyukHarf(olay->text()));
    return true;
}

bool Tmainfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (hedef == Edit1 && olay->type() == QEvent::FocusIn)
        Edit1->clear();
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (hedef == Edit1 && filtreTusu(tus->key()))
            return true;
        if (hedef == kisiGrid && listeTusu(tus))
            return true;
    }
    return QWidget::eventFilter(hedef, olay);
}

// Reached by the keys no control took (a cell editor keeps its Esc): Esc and F4 press "Kapat".
void Tmainfrm::keyPressEvent(QKeyEvent* olay)
{
    if (!ui::isCloseKey(*olay))
        return QWidget::keyPressEvent(olay);
    kapatButon->click();
}

void Tmainfrm::acikHucreyiAl()
{
    for (QLineEdit* kutu : detayGrid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        emit detayGrid->itemDelegate()->commitData(kutu);
}

void Tmainfrm::closeEvent(QCloseEvent* olay)
{
    acikHucreyiAl(); // closing by a key or the title bar does not take the focus from the cell
    if (degisti_ && k::onay(kDegisiklikSorusu) && !detayKaydet()) {
        olay->ignore(); // refused by the database: the lines stay open to try again
        return;
    }
    olay->accept();
}

} // namespace rehber
