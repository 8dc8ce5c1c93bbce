// The bulk waybill window: the kind box, the list with the lime "Tarih" of ticked rows, the
// counter and the four buttons. Failures keep the window and its ticks; only a completed
// hand-over closes it.
#include "invoices/toplufaturalafrm.h"

#include "invoices/faturafrm.h"
#include "invoices/faturalastirevraknofrm.h"

#include "bind_scm.h"
#include "formlar.h"
#include "mesajfrm.h"
#include "sorgubeklemefrm.h"
#include "tarih_girisi.h"
#include "tarihsecciftlifrm.h"
#include "u_sec_cari.h"
#include "u_yetki.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/scripted_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoices {
namespace {

// Turns several ticked waybills of one account into a single invoice. irsaliyeSecimiAc is the way
// in: it asks for the account and the dates, fills the list and then runs the window. The grid
// draws straight from the dataset that birlestirme_ owns, so the model is detached whenever that
// dataset is rebuilt or about to die. The ticks live in the dataset's SECILI field, not in the
// grid. SpeedButton1Click runs the checks and hands the ticked IDs, the account, the number and
// the date to a new Tfaturafrm.
QString s(const char* t) { return QString::fromUtf8(t); }

// TARIH has to stay the first column: the row background set in the constructor finds it by index
// 0.
QList<grid::ColumnDef> sutunlar()
{
    grid::ColumnDef tutar = grid::column("FATURATOPLAM", "Tutar", 90, 2);
    tutar.thousands = true;
    return {grid::column("TARIH", "Tarih", 84),
            grid::column("IRSALIYENO", "İrsaliye No", 90),
            grid::column("OZELKOD", "Özel Kod", 80),
            grid::column("CHUNVAN", "Cari Ünvan / Alt Hesap", 178),
            grid::column("ACIKLAMA", "Açıklama", 150),
            grid::column("ISLEMTIPIA", "Evrak Tipi", 90),
            tutar};
}

} // namespace

Ttoplufaturalafrm::Ttoplufaturalafrm(db::Connection& baglanti, QWidget* parent)
    : YerelDialog("Ttoplufaturalafrm", s("Toplu İrsaliye Faturalaştırma"), false, parent), baglanti_(baglanti),
      birlestirme_(baglanti)
{
    auto* v = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    cmb_tip = new QComboBox(this);
    cmb_tip->setObjectName(s("cmb_tip"));
    // The order is tied to WaybillMerge::islemTipi, which turns the box's index into the stored
    // kind: 0 gives 6, 1 gives 8, 2 gives 5 and 3 gives 7.
    cmb_tip->addItems({s("Satış İrsaliyeleri"), s("Satış İade İrsaliyeleri"), s("Alış İrsaliyeleri"),
                       s("Alış İade İrsaliyeleri")});
    cmb_tip->setMinimumWidth(200);
    ust->addWidget(cmb_tip);
    ust->addStretch(1);
    ust->addWidget(new QLabel(s("Seçili İrsaliye Sayısı"), this));
    seciliSayac = new QLabel(s("0"), this);
    seciliSayac->setObjectName(s("seciliSayac"));
    QFont kalin = seciliSayac->font();
    kalin.setBold(true);
    seciliSayac->setFont(kalin);
    seciliSayac->setMinimumWidth(40);
    ust->addWidget(seciliSayac);
    v->addLayout(ust);

    model_ = new grid::GridModel(this);
    model_->setColumns(sutunlar());
    model_->setDataset(&birlestirme_.liste());
    // The date of a ticked waybill shows lime.
    model_->setRowBackground([this](int, int satir, int sutun) {
        // SECILI takes three values: -1 after loading or a single untick, 0 after clearing all, 1
        // when ticked. Only 1 may colour the cell.
        const db::Dataset& l = birlestirme_.liste();
        return sutun == 0 && db::Dataset::toInteger(l.valueAt(satir, l.fieldIndex(s("SECILI")))) == 1 ? QColor(Qt::green)
                                                                                                     : QColor();
    });
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    DBGrid1->setGridModel(model_);
    v->addWidget(DBGrid1, 1);

    auto* alt = new QHBoxLayout;
    const auto dugme = [this, alt](const char* ad, const char* metin) {
        auto* b = new QPushButton(s(metin), this);
        b->setObjectName(QLatin1String(ad));
        alt->addWidget(b);
        return b;
    };
    SpeedButton3 = dugme("SpeedButton3", "Tümünü İşaretle");
    SpeedButton2 = dugme("SpeedButton2", "Tüm İşaretleri Kaldır");
    alt->addStretch(1);
    SpeedButton1 = dugme("SpeedButton1", "Faturalaştır");
    kapat = dugme("kapat", "İptal");
    v->addLayout(alt);
    ui::setButtonResult(SpeedButton1, core::kTamam);
    ui::setButtonResult(kapat, core::kIptal);

    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Ttoplufaturalafrm::DBGrid1DblClick);
    connect(SpeedButton3, &QPushButton::clicked, this, &Ttoplufaturalafrm::SpeedButton3Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Ttoplufaturalafrm::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Ttoplufaturalafrm::SpeedButton1Click);
    connect(kapat, &QPushButton::clicked, this, &Ttoplufaturalafrm::kapatClick);
    // Connected after the items are in, because filling an empty box moves its index to 0 and
    // would start a listing with no account or dates chosen.
    connect(cmb_tip, &QComboBox::currentIndexChanged, this, &Ttoplufaturalafrm::cmb_tipChange);
    setFixedSize(800, 460);
}

// birlestirme_ is a member and is destroyed before the child model, which the base class deletes
// later; without this the model would be left pointing at a dead list.
Ttoplufaturalafrm::~Ttoplufaturalafrm() { model_->setDataset(nullptr); }

// Ends without opening the window when the right is missing, no account is picked, or the dates
// are cancelled or invalid.
void Ttoplufaturalafrm::irsaliyeSecimiAc()
{
    if (core::yetki_seviye(s("YETKIIRSALIYEDENFATURALASTIR")) == 1) {
        scm_mesaj_kritikdur(s("İrsaliyeden Faturalaştırma Yetkiniz Yok"));
        return;
    }
    const qint64 cari = sec_cari(3, QString(), false, 0);
    if (cari <= 0)
        return;
    core::Ttarihsecciftlifrm aralik(this);
    const QDate bugun = QDate::currentDate();
    if (!aralik.tarihAraligiSor(s("İrsaliye seçmek için tarih aralığı belirtin"), bugun, bugun) ||
        !aralik.Edit1->tarih().isValid() || !aralik.Edit2->tarih().isValid())
        return;
    // Stored only once every question is answered: cmb_tipChange lists again from these three, and
    // cariId also goes on to the invoice.
    cariId = cari;
    ilkTarih = aralik.Edit1->tarih();
    sonTarih = aralik.Edit2->tarih();
    core::sorgubeklemefrm().metinleGoster(s("İrsaliyeler Yükleniyor, Lütfen Bekleyin"));
    irsaliyeleriListele();
    core::sorgubeklemefrm().kapat();
    ekranOrtala(this, true, true);
    calistir("yerel_toplufaturala", windowTitle());
}

void Ttoplufaturalafrm::irsaliyeleriListele()
{
    // The next call clears and rebuilds the rows, so the model lets go first. It is attached again
    // after a failed read too, when the list is empty. Ticks do not survive a new listing, so
    // changing the kind drops them.
    model_->setDataset(nullptr);
    const bool okundu = birlestirme_.irsaliyeleriListele(cariId, cmb_tip->currentIndex(), ilkTarih, sonTarih);
    model_->setDataset(&birlestirme_.liste());
    if (!okundu)
        scm_mesaj_kritikdur(birlestirme_.hata());
    DBGrid1->setCurrentViewRow(0);
    sayaciGoster();
}

void Ttoplufaturalafrm::sayaciGoster()
{
    seciliSayac->setText(QString::number(seciliSayisi()));
    model_->repaintRows();
}

void Ttoplufaturalafrm::DBGrid1DblClick()
{
    // The tick is written by dataset row, hence the source row; a negative one means there is no
    // row to toggle.
    const int satir = DBGrid1->currentSourceRow();
    if (birlestirme_.liste().isEmpty() || satir < 0)
        return;
    birlestirme_.isaretDegistir(satir);
    model_->sourceRowChanged(satir);
    sayaciGoster();
}

void Ttoplufaturalafrm::SpeedButton3Click()
{
    birlestirme_.tumunuIsaretle();
    sayaciGoster();
}

void Ttoplufaturalafrm::SpeedButton2Click()
{
    birlestirme_.isaretleriKaldir();
    sayaciGoster();
}

// Returns true only after the invoice window was opened. Each refusal returns before the list is
// touched, so the user can correct the ticks and press again.
bool Ttoplufaturalafrm::SpeedButton1Click()
{
    // 0 stands for no ticked row and -1 for mixed kinds; otherwise it is the invoice kind, such as
    // 2 for sales waybills stored with ISLEMTIPI 6.
    const int tip = faturaTipiBul();
    if (tip == 0 || tip == -1) {
        core::mesajfrm().basarisizGoster(tip == 0 ? s("Giriş Seçilmedi ya da Liste Boş")
                                                  : s("Farklı tip irsaliyeler aynı faturaya toplanamaz"));
        return false;
    }
    // One invoice carries one pair of document discounts and one VAT mode: waybills that
    // differ in them would not add up to it.
    WaybillMerge::Baslik baslik;
    const QString farkli = WaybillMerge::ortakBaslik(baglanti_, birlestirme_.seciliIdler(), baslik);
    if (!farkli.isEmpty()) {
        core::mesajfrm().basarisizGoster(farkli);
        return false;
    }
    // A line whose stock card is gone would drop out of the invoice while its waybill is marked
    // invoiced: the merge is refused naming the waybill, before anything is asked or opened.
    for (qint64 id : birlestirme_.seciliIdler()) {
        const QString eksik = WaybillMerge::eksikKartDenetle(baglanti_, id);
        if (!eksik.isEmpty()) {
            core::mesajfrm().basarisizGoster(eksik);
            return false;
        }
    }
    // The invoice may not predate the latest of its waybills.
    Tfaturalastirevraknofrm& numara = faturalastirevraknofrm();
    // The first argument is true for sales (2) and purchase returns (3), the debit-side kinds.
    if (!numara.numaraSor(tip == 2 || tip == 3, QString(), birlestirme_.sonIrsaliyeTarihi()))
        return false;
    // Taken before the list is cleared below, because the selection exists only as ticks in it.
    const QList<qint64> idler = birlestirme_.seciliIdler();
    if (idler.size() == 1) {
        core::mesajfrm().basarisizGoster(s("Tek irsaliyeyi normal irsaliye faturalaştırma işlemi ile "
                                           "faturalaştırabilirsiniz. Bu alanda birden fazla irsaliye seçmelisiniz"));
        return false;
    }
    model_->setDataset(nullptr);
    birlestirme_.liste().clear();
    model_->setDataset(&birlestirme_.liste());
    sayaciGoster();
    done(core::kTamam);
    // This dialog is not passed as a parent, so the invoice window does not go away with it.
    auto* w = new Tfaturafrm(baglanti_);
    w->birlesikFaturaAc(WaybillMerge::faturaKodu(tip), numara.f1->text(), idler, cariId, false, numara.tarih());
    acilanFatura = w;
    return true;
}

void Ttoplufaturalafrm::kapatClick() { done(core::kIptal); }

void Ttoplufaturalafrm::cmb_tipChange() { irsaliyeleriListele(); }

} // namespace invoices
