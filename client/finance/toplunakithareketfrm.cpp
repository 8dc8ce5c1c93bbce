// The bulk cash window: the entry line with the account picker and the cash desk, the keys, the
// day's list with its green collection rows and totals, and the delete and take-back of a pair.
#include "finance/toplunakithareketfrm.h"

#include "finance/below_zero.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "data2.h"
#include "field_binding.h"
#include "formlar.h"
#include "mesaj2frm.h"
#include "onayfrm.h"
#include "opener_table.h"
#include "tekil_pencere.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

const QColor kParaYesili(0xc0, 0xdc, 0xc0); // money green
const QColor kGokMavisi(0xa6, 0xca, 0xf0);  // sky blue

} // namespace

Ttoplunakithareketfrm::Ttoplunakithareketfrm(QWidget* parent)
    : core::YerelDialog("toplunakithareketfrm", s("Toplu Nakit Hareketi"), false, parent),
      nakit_(std::make_unique<BulkCash>(baglam().data.FirmaConnection)), tarih_(QDate::currentDate())
{
    kur();
}

Ttoplunakithareketfrm::~Ttoplunakithareketfrm() = default;

void Ttoplunakithareketfrm::kur()
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(s("İşlem Tarihi"), this));
    tarihEtiketi = new QLabel(this);
    tarihEtiketi->setObjectName(QStringLiteral("DateTimePicker1"));
    QFont kalin = tarihEtiketi->font();
    kalin.setBold(true);
    tarihEtiketi->setFont(kalin);
    ust->addWidget(tarihEtiketi);
    ust->addStretch();
    ust->addWidget(new QLabel(s("Kasa Kartı"), this));
    kasa = new QComboBox(this);
    kasa->setObjectName(QStringLiteral("kasa"));
    kasa->setMinimumWidth(240);
    ust->addWidget(kasa);
    dikey->addLayout(ust);

    auto* giris = new QHBoxLayout;
    giris->setSpacing(3);
    const auto alan = [&](const char* ad, const char* baslik, int genislik) {
        auto* kutu = new QVBoxLayout;
        kutu->setSpacing(1);
        kutu->addWidget(new QLabel(s(baslik), this));
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        e->setFixedWidth(genislik);
        kutu->addWidget(e);
        giris->addLayout(kutu);
        return e;
    };
    Edit1 = alan("Edit1", "Cari Kod", 90);
    Edit2 = alan("Edit2", "Cari Ünvan", 250);
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit3 = alan("Edit3", "Açıklama", 230);
    Edit3->setMaxLength(255);
    Edit4 = alan("Edit4", "Evrak No", 90);
    Edit4->setMaxLength(50);
    RxCalcEdit6 = alan("RxCalcEdit6", "Ödeme", 95);
    RxCalcEdit7 = alan("RxCalcEdit7", "Tahsilat", 95);
    for (QLineEdit* e : {RxCalcEdit6, RxCalcEdit7})
        core::sayiAlani(e);
    giris->addStretch();
    dikey->addLayout(giris);

    // The hint below the code box, hidden until the box has the focus.
    kisayol1 = new QWidget(this);
    kisayol1->setObjectName(QStringLiteral("kisayol1"));
    kisayol1->setAutoFillBackground(true);
    QPalette p = kisayol1->palette();
    p.setColor(QPalette::Window, kGokMavisi);
    kisayol1->setPalette(p);
    auto* kl = new QHBoxLayout(kisayol1);
    kl->setContentsMargins(3, 1, 3, 1);
    auto* tus = new QLabel(QStringLiteral("[F2][Enter]"), kisayol1);
    tus->setStyleSheet(QStringLiteral("color: red"));
    kl->addWidget(tus);
    kl->addWidget(new QLabel(s("Listeden Seç"), kisayol1));
    kisayol1->adjustSize();
    kisayol1->hide();

    model = new grid::GridModel(this);
    QList<grid::ColumnDef> sutunlar{grid::column("CHKOD", "Cari Kod", 87),          grid::column("CHUNVAN", "Cari Ünvan", 259),
                                    grid::column("ACIKLAMA", "İşlem Açıklama", 282), grid::column("EVRAKNO", "Evrak No", 80),
                                    grid::column("BORC", "Ödeme", 84, 2),           grid::column("ALACAK", "Tahsilat", 83, 2)};
    sutunlar[4].thousands = sutunlar[5].thousands = true;
    model->setColumns(sutunlar);
    model->setRowBackground([this](int, int kaynak, int) {
        return BulkCash::tahsilatMi(model->value(kaynak, QStringLiteral("BORC")).toDouble(),
                                    model->value(kaynak, QStringLiteral("ALACAK")).toDouble())
                   ? kParaYesili
                   : QColor();
    });
    DBGrid2 = new grid::GridView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setGridModel(model);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont bf = DBGrid2->horizontalHeader()->font();
    bf.setBold(true);
    DBGrid2->horizontalHeader()->setFont(bf);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(s("Hareketi Düzeltme Alanlarına Taşı"), this, &Ttoplunakithareketfrm::GiriiDzeltmeAlanlarnaTa1Click);
    PopupMenu1->addAction(s("Hareketi Sil"), this, &Ttoplunakithareketfrm::HareketiSil1Click);
    DBGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(yer)); });
    dikey->addWidget(DBGrid2, 1);

    auto* toplamlar = new QHBoxLayout;
    toplamlar->addStretch();
    const auto toplam = [&](const char* baslik, const char* ad) {
        toplamlar->addWidget(new QLabel(s(baslik), this));
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(ad));
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(100);
        toplamlar->addWidget(l);
        return l;
    };
    odemeToplami = toplam("Ödeme Toplamı", "odemetoplami");
    toplamlar->addSpacing(20);
    tahsilatToplami = toplam("Tahsilat Toplamı", "tahsilattoplami");
    dikey->addLayout(toplamlar);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setFocusPolicy(Qt::NoFocus);
    connect(kapat, &QPushButton::clicked, this, [this] { done(1); });
    alt->addWidget(kapat);
    dikey->addLayout(alt);
    Edit1->installEventFilter(this);
    // A code typed over the chosen account's no longer names it: the account is dropped, so that
    // the posting asks for one instead of paying the old account under the typed code.
    connect(Edit1, &QLineEdit::textEdited, this, [this] {
        cari_ = 0;
        Edit2->clear();
    });
    setFixedSize(907, 650);
}

void Ttoplunakithareketfrm::kasalariDoldur()
{
    const qint64 onceki = kasa->currentData().toLongLong();
    kasa->clear();
    for (const NakitKasasi& k : nakit_->kasalar())
        kasa->addItem(k.metin, k.id);
    const int i = kasa->findData(onceki);
    kasa->setCurrentIndex(i >= 0 ? i : kasa->count() == 1 ? 0 : -1);
}

void Ttoplunakithareketfrm::hazirla(const QDate& tarih)
{
    // The kept window works on the firm connection of the showing's context.
    model->setDataset(nullptr);
    nakit_ = std::make_unique<BulkCash>(baglam().data.FirmaConnection);
    tarih_ = tarih.isValid() ? tarih : QDate::currentDate();
    tarihEtiketi->setText(QLocale(QLocale::Turkish).toString(tarih_, QLocale::LongFormat));
    tasinan_ = 0; // a row taken back and not posted again stays as it was stored
    kasalariDoldur();
    girisTemizle();
    listeYukle();
    Edit1->setFocus();
}

int Ttoplunakithareketfrm::goster(const QDate& tarih)
{
    hazirla(tarih);
    ekranOrtala(this, true, true);
    odakla(Edit1, false);
    const int sonuc = calistir("toplunakithareket", windowTitle());
    model->setDataset(nullptr);
    return sonuc;
}

// Empties the entry line. The chosen account stays chosen for the next entry, so its code and
// title stay shown: what the next posting pays is what the line shows.
void Ttoplunakithareketfrm::girisTemizle()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    core::sayiAlaniYaz(RxCalcEdit6, 0.0);
    core::sayiAlaniYaz(RxCalcEdit7, 0.0);
    if (cari_ > 0 && !cariGoster(cari_))
        cari_ = 0; // its card is gone: no account rather than one the line cannot show
}

bool Ttoplunakithareketfrm::cariGoster(qint64 id)
{
    core::Tdata2& y = baglam().data2;
    if (!y.chtanimAc(id))
        return false;
    Edit1->setText(y.chtanim.text(QStringLiteral("CHKOD")));
    Edit2->setText(y.chtanim.text(QStringLiteral("CHUNVAN")));
    return true;
}

void Ttoplunakithareketfrm::listeYukle()
{
    model->setDataset(nullptr);
    if (!nakit_->listeYukle(tarih_, tasinan_))
        scm_mesaj_kritikdur(nakit_->hata());
    model->setDataset(&nakit_->liste());
    if (model->sourceRowCount() > 0)
        DBGrid2->setCurrentSourceRow(model->sourceRowCount() - 1);
    toplamlariGoster();
}

void Ttoplunakithareketfrm::toplamlariGoster()
{
    odemeToplami->setText(core::FieldBindings::tutarMetni(nakit_->odemeToplami()));
    tahsilatToplami->setText(core::FieldBindings::tutarMetni(nakit_->tahsilatToplami()));
}

void Ttoplunakithareketfrm::basarisiz(const QString& mesaj, QWidget* odak)
{
    core::mesaj2frm().basarisizGosterBekle(mesaj, 2, this);
    if (odak)
        odak->setFocus();
}

void Ttoplunakithareketfrm::islemKaydet()
{
    NakitGirisi g;
    g.chId = cari_;
    g.kasaId = kasa->currentIndex() < 0 ? 0 : kasa->currentData().toLongLong();
    g.aciklama = Edit3->text();
    g.evrakNo = Edit4->text();
    g.odeme = core::sayiAlaniDegeri(RxCalcEdit6);
    g.tahsilat = core::sayiAlaniDegeri(RxCalcEdit7);
    switch (BulkCash::eksik(g)) {
    case BulkCash::Eksik::Cari: return basarisiz(BulkCash::eksikMesaji(BulkCash::Eksik::Cari), Edit1);
    case BulkCash::Eksik::Tutar: return basarisiz(BulkCash::eksikMesaji(BulkCash::Eksik::Tutar), RxCalcEdit6);
    case BulkCash::Eksik::Kasa: return basarisiz(BulkCash::eksikMesaji(BulkCash::Eksik::Kasa), kasa);
    case BulkCash::Eksik::Yok: break;
    }
    QList<KasaBankaHareketi> kasaya{BulkCash::kasaHareketi(g)};
    if (tasinan_ > 0)
        kasaya << BulkCash::geriAlinanKasaHareketi(tasinanGiris_); // the replaced pair goes with it
    if (!eksiBakiyeOnayi(baglam().data.FirmaConnection, kasaya)) {
        RxCalcEdit6->setFocus(); // the entry line keeps its values
        return;
    }
    if (nakit_->islemKaydet(g, tarih_, tasinan_) <= 0) {
        scm_mesaj_kritikdur(nakit_->hata());
        if (nakit_->baskasiSilmis()) {
            // Nothing left to replace: the list shows what the other user left, and the entry
            // line, kept as typed, posts as a new pair only when the clerk presses Enter again.
            tasinan_ = 0;
            listeYukle();
        }
        return;
    }
    tasinan_ = 0;
    girisTemizle();
    listeYukle();
    core::mesaj2frm().basariliGosterBekle(s("Nakit hareket makbuzu kaydı tamamlandı"), 1, this);
    core::alanaGir(Edit1); // the kept code selected: a code typed replaces it
}

void Ttoplunakithareketfrm::cariSec(bool listeden)
{
    cariSecildi(baglam().openers.chseckucuk.cariSec(0, 0, 0, Edit1->text(), !listeden));
}

void Ttoplunakithareketfrm::cariSecildi(qint64 id)
{
    if (id == 0 || !cariGoster(id))
        return;
    cari_ = id;
    Edit3->setFocus();
}

qint64 Ttoplunakithareketfrm::seciliSatir() const
{
    const int satir = DBGrid2->currentSourceRow();
    if (satir < 0 || satir >= nakit_->liste().recordCount())
        return 0;
    return model->value(satir, QStringLiteral("ID")).toLongLong();
}

void Ttoplunakithareketfrm::HareketiSil1Click()
{
    const qint64 id = seciliSatir();
    if (id <= 0)
        return basarisiz(s("Giriş seçilmedi ya da liste boş"), nullptr);
    if (!core::onayfrm().onayIste(s("Hareket silinecek, onaylıyor musunuz?       ")))
        return;
    if (!nakit_->sil(id)) {
        const QString hata = nakit_->hata(); // the reload starts a fresh one
        if (nakit_->baskasiSilmis())
            listeYukle(); // the list behind the message shows what the other user left
        scm_mesaj_kritikdur(hata);
        return;
    }
    listeYukle();
    core::mesaj2frm().basariliGosterBekle(s("Nakit hareketi silindi"), 1, this);
}

void Ttoplunakithareketfrm::GiriiDzeltmeAlanlarnaTa1Click()
{
    const qint64 id = seciliSatir();
    if (id <= 0)
        return basarisiz(s("Giriş seçilmedi ya da liste boş"), nullptr);
    NakitGirisi g;
    if (!nakit_->geriAl(id, g)) {
        scm_mesaj_kritikdur(nakit_->hata());
        return;
    }
    tasinan_ = id; // an earlier one not posted again is listed again, as stored
    tasinanGiris_ = g;
    cari_ = g.chId;
    Edit3->setText(g.aciklama);
    Edit4->setText(g.evrakNo);
    core::sayiAlaniYaz(RxCalcEdit6, g.odeme);
    core::sayiAlaniYaz(RxCalcEdit7, g.tahsilat);
    // The pair's own desk, or none when the list no longer offers it (made passive since): the
    // posting then asks for a desk rather than move the cash to the one shown.
    kasa->setCurrentIndex(kasa->findData(g.kasaId));
    cariGoster(cari_);
    listeYukle();
    RxCalcEdit6->setFocus();
}

// The hint of the code box: shown while it has the focus, gone on any key in it.
bool Ttoplunakithareketfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (hedef == Edit1 && olay->type() == QEvent::FocusIn) {
        kisayol1->move(Edit1->mapTo(this, QPoint(0, Edit1->height() + 1)));
        kisayol1->raise();
        kisayol1->show();
    } else if (hedef == Edit1 && (olay->type() == QEvent::FocusOut || olay->type() == QEvent::KeyPress)) {
        kisayol1->hide();
    }
    return core::YerelDialog::eventFilter(hedef, olay);
}

bool Ttoplunakithareketfrm::onizlemeTus(QWidget* hedef, QKeyEvent* k)
{
    if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
        return false;
    const bool ent = enterMi(k), esc = k->key() == Qt::Key_Escape;
    QWidget* odak = focusWidget();
    Q_UNUSED(hedef)
    if (odak == Edit1 && (ent || k->key() == Qt::Key_F2)) {
        cariSec(!ent);
        return true;
    }
    const struct {
        QWidget* alan;
        QWidget* ileri;
        QWidget* geri;
    } yol[] = {{Edit3, Edit4, Edit1}, {Edit4, RxCalcEdit6, Edit3}, {RxCalcEdit6, RxCalcEdit7, Edit4},
               {RxCalcEdit7, nullptr, RxCalcEdit6}};
    for (const auto& a : yol) {
        if (a.alan != odak || !(ent || esc))
            continue;
        auto* sayi = qobject_cast<QLineEdit*>(odak);
        if (ent && (odak == RxCalcEdit6 || odak == RxCalcEdit7) && !core::sayiCoz(sayi->text())) {
            Q_EMIT sayi->editingFinished(); // the number field refuses the text with its message
            return true;
        }
        if (esc)
            core::alanaGir(a.geri); // its text selected: what is typed replaces it
        else if (a.ileri)
            core::alanaGir(a.ileri);
        else
            islemKaydet();
        return true;
    }
    return esc; // Esc does not close the window: "Kapat" does
}

Ttoplunakithareketfrm& toplunakithareketfrm() { return core::tekilPencere<Ttoplunakithareketfrm>(); }

void topluNakitHareketAcicisiniKaydet(core::OpenerTable& tablo)
{
    toplunakithareketfrm();
    tablo.toplunakithareket.goster = [](const QDate& tarih) { return toplunakithareketfrm().goster(tarih); };
}

} // namespace finance
