// The invoice list window's widgets and commands over InvoiceList: the column table, the paged
// read driven by a zero-time timer, the footer's whole-range sums while rows are still coming,
// the popup's commands with their questions, and the layout file of the column chooser.
#include "invoices/faturalistesi2frm.h"

#include "invoices/evraknoatafrm.h"
#include "invoices/fatura_listesi_duzeni.h"
#include "invoices/fatura_yan_bilgileri.h"

#include "bind_scm.h"
#include "client_context.h"
#include "form_openers.h"
#include "formliste.h"
#include "kayit_dosyasi.h"
#include "liste_araclari.h"
#include "u_sec_grup.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "grid/number_format.h"
#include "ui/date_field.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace invoices {
namespace {

// Lists the invoices and waybills of a date range in a grid that can be grouped, and runs the
// popup's commands on them. InvoiceList owns the rows, the grid model reads them from there, and
// the grouping layer and the view sit on top. listele reads the first page, then the timer okuma
// calls devamOku, which starts the timer again until the range is complete; work that needs every
// row calls okumayiTamamla first. Bulk changes and the code and order edits write through liste_
// and end in topluSonucuGoster, which reloads the list and reports the outcome.
QString s(const char* t) { return QString::fromUtf8(t); }

// The pointer is dereferenced unchecked, so a client context must be current before the window is
// built.
core::ClientContext& baglam() { return *core::ClientContext::current(); }

// Holds the open list window. The window deletes itself on closing, and the QPointer then turns
// null by itself instead of dangling.
QPointer<Tfaturalistesi2frm>& tekil()
{
    static QPointer<Tfaturalistesi2frm> p;
    return p;
}

// The 30 chooser columns in chooser order: field (also the layout file's key), caption, shown
// by default, width, chooser label.
struct Kolon {
    const char* alan;
    const char* baslik;
    bool gorunur;
    int genislik;
    const char* etiket;
};
// The position in this table is also the column's index in the grid model, because arayuzKur adds
// these columns first. The chooser mask, the saving and the loading all count on that, so a column
// for the user belongs in this table and not behind it.
const Kolon kKolonlar[] = {
    {"TARIH", "Tarih", true, 62, "Fatura Tarihi"},
    {"IRSALIYETARIH", "İrs.Tarihi", true, 62, "İrsaliye Tarihi"},
    {"VADETARIH", "Vade Tarihi", false, 70, "Vade Tarihi"},
    {"FATURANO", "Fatura No", true, 73, "Fatura No"},
    {"IRSALIYENO", "İrsaliye No", true, 76, "İrsaliye No"},
    {"ISLEMTIPIA", "İşlem Tipi", true, 55, "İşlem Tipi"},
    {"CHKOD", "Cari Kod", true, 70, "Cari Kod"},
    {"CHUNVAN", "Cari Ünvan", true, 170, "Cari Ünvan"},
    {"ACIKLAMA", "Açıklama", true, 161, "Açıklama"},
    {"MATRAHTOPLAM", "Matrah", true, 72, "Matrah"},
    {"KDVTOPLAM", "KDV", true, 73, "Kdv"},
    {"FATURATOPLAM", "Genel Toplam", true, 73, "Toplam Tutar"},
    {"OZELKOD", "Özel Kod", false, 70, "Fatura Özel Kodu"},
    {"HAROZELKOD", "Har. Özel Kod", false, 70, "Hareket Özel Kodu"},
    {"EVRAKYAZDIRILDI", "Yazdırıldı", false, 56, "Yazdırıldı"},
    {"DEPOISIM", "Depo", false, 100, "Fatura Deposu"},
    {"TERMINALISIM", "Terminal", false, 100, "Terminal"},
    {"OZELKOD1", "Özel Kod1", false, 80, "Cari Özel Kod1"},
    {"OZELKOD2", "Özel Kod2", false, 80, "Cari Özel Kod2"},
    {"OZELKOD3", "Özel Kod3", false, 80, "Cari Özel Kod3"},
    {"OZELKOD4", "Özel Kod4", false, 80, "Cari Özel Kod4"},
    {"OZELKOD5", "Özel Kod5", false, 80, "Cari Özel Kod5"},
    {"YUKLEMEIRSALIYENO", "Yük.İrs.No", false, 80, "Yükleme İrs.No"},
    {"ENTEGRASYONKOD1", "Entegrasyon Kod  1", false, 122, "Entegrasyon Kod 1"},
    {"ENTEGRASYONKOD2", "Entegrasyon Kod 2", false, 122, "Entegrasyon Kod 2"},
    {"ENTEGRASYONKOD3", "Entegrasyon Kod 3", false, 122, "Entegrasyon Kod 3"},
    {"EFATURA", "e-Fatura", false, 68, "e-Fatura"},
    {"FATURASIPARISNO", "Sipariş No", false, 80, "Sipariş No"},
    {"FATURASIPARISTARIH", "Sipariş Tarihi", false, 80, "Sipariş Tarihi"},
    {"EVRAKAKTARILDI", "Aktarıldı", false, 56, "Aktarıldı"},
};
constexpr int kKolonSayisi = int(std::size(kKolonlar));
// altToplamlariGoster pairs these names with its sums by position, so a change of order here needs
// the same change there.
const char* const kToplamAlanlari[] = {"MATRAHTOPLAM", "KDVTOPLAM", "FATURATOPLAM"};

// The 13 kinds of "Yeni Fatura/İrsaliye" in menu order.
const std::pair<const char*, const char*> kYeniTurler[] = {
    {"Alış Faturası", "F1"},         {"Satış Faturası", "F2"},        {"Alış İade Faturası", "F3"},
    {"Satış İade Faturası", "F4"},   {"Alış İrsaliyesi", "I1"},       {"Satış İrsaliyesi", "I2"},
    {"Alış İade İrsaliyesi", "I3"},  {"Satış İade İrsaliyesi", "I4"}, {"Gelir Faturası", "F5"},
    {"Gider Faturası", "F6"},        {"Alış Fiyat Farkı Faturası", "F7"}, {"Satış Fiyat Farkı Faturası", "F8"},
    {"Perakende Satış Faturası", "FB"}};

// The number alongside is the same colour packed as blue, green, red: 197*65536 + 214*256 + 217 =
// 12965593.
const QColor kArkaPlan(217, 214, 197); // 12965593
const QColor kIrsaliyeRengi(192, 220, 192); // clMoneyGreen

QString tarihMetni(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

const char* const kKilitli = "Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş";

} // namespace

// The order of the steps matters: kolonlariYukle works on the model and the view that arayuzKur
// creates, and the window joins the form list only once it is fully built.
Tfaturalistesi2frm::Tfaturalistesi2frm(QWidget* parent)
    : QWidget(parent, Qt::Window), liste_(std::make_unique<InvoiceList>(baglam().data.FirmaConnection))
{
    setObjectName(QStringLiteral("faturalistesi2frm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(s("Fatura Listesi"));
    // The code picker is kept as a function object, and topluDegistir calls it through this
    // member, so another picker can be put in without touching the command.
    ozelKodSecici = [](int l, const QString& ilk, QString& kod) { return sec_ozelkod(l, ilk, kod); };
    arayuzKur();
    menuKur();
    kolonlariYukle();
    core::formliste_ekle(this);
}

Tfaturalistesi2frm::~Tfaturalistesi2frm()
{
    core::formliste_kaldir(this);
    okuma->stop();
    delete cgrid; // the views before the grouping layer, the grouping layer before the rows
    delete gruplar;
    // liste_ is a member and goes before the child objects of the base class, so the model
    // outlives the rows it reads. Letting go of the dataset here keeps it from pointing at freed
    // rows.
    model->setDataset(nullptr);
}

void Tfaturalistesi2frm::arayuzKur()
{
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPixelSize(11);
    yazi.setBold(true);
    setFont(yazi);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kArkaPlan);
    setPalette(p);

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(s("Tarih Aralığı"), this));
    d1 = new ui::DateField(QDate::currentDate(), this);
    d2 = new ui::DateField(QDate::currentDate(), this);
    d1->setObjectName(QStringLiteral("d1"));
    d2->setObjectName(QStringLiteral("d2"));
    for (QDateEdit* e : {d1, d2}) {
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
        ust->addWidget(e);
    }
    RxSpeedButton12 = new QPushButton(QStringLiteral("Getir"), this);
    RxSpeedButton12->setObjectName(QStringLiteral("RxSpeedButton12"));
    ust->addWidget(RxSpeedButton12);
    ust->addStretch(1);
    dikey->addLayout(ust);

    QList<grid::ColumnDef> kolonlar;
    for (const Kolon& k : kKolonlar) {
        grid::ColumnDef d = grid::column(k.alan, k.baslik, k.genislik);
        d.visible = k.gorunur;
        kolonlar << d;
    }
    // The total columns are looked up by name, so the table may be reordered. Each name must exist
    // there, for the position found is used unchecked.
    for (const char* a : kToplamAlanlari) {
        const int i = int(std::find_if(std::begin(kKolonlar), std::end(kKolonlar),
                                       [a](const Kolon& k) { return qstrcmp(k.alan, a) == 0; })
                          - std::begin(kKolonlar));
        kolonlar[i].decimals = 2;
        kolonlar[i].thousands = true;
    }
    // ISLEMTIPI and ID are there for the code, not the user: the row colouring reads the one and
    // the commands the other. Added last they get the indexes 30 and 31, outside the chooser's 0
    // to 29.
    grid::ColumnDef tip = grid::column("ISLEMTIPI", "", 30);
    tip.visible = false;
    grid::ColumnDef id = grid::column("ID", "ID", 30);
    id.visible = false;
    kolonlar << tip << id;
    model = new grid::GridModel(this);
    model->setColumns(kolonlar);
    // The window font set above is bold and child widgets inherit it, so the grid needs a font of
    // its own to stay in normal weight.
    QFont izgaraYazisi(QStringLiteral("Arial"));
    izgaraYazisi.setPixelSize(11);
    model->setBaseFont(izgaraYazisi);
    // Waybill rows (I1..I4) in every column in the waybill style.
    model->setCellStyler([this, izgaraYazisi](int satir, int, grid::GridModel::CellStyle* stil) {
        const qint64 t = db::Dataset::toInteger(model->value(satir, QStringLiteral("ISLEMTIPI")));
        // Both ends belong to the range: types 5 and 8 are coloured, 4 and 9 keep the base style.
        if (t >= 5 && t <= 8) {
            stil->font = izgaraYazisi;
            stil->hasFont = true;
            stil->background = kIrsaliyeRengi;
        }
    });

    gruplar = new grid::GroupModel(model, this);
    // Columns are found by field from here on, which works only after setColumns above.
    const int tarih = model->defColumnOfField(QStringLiteral("TARIH"));
    // The number of documents is shown as a count under the date column.
    gruplar->setSummary(tarih, grid::SummaryPosition::Footer, grid::Summary::Count);
    gruplar->setSummaryFormat(tarih, QStringLiteral(",0"));
    for (const char* a : kToplamAlanlari) {
        const int k = model->defColumnOfField(QLatin1String(a));
        gruplar->setSummary(k, grid::SummaryPosition::Footer, grid::Summary::Sum);
        // The same sums also stand on each group row, not just in the footer.
        gruplar->setSummary(k, grid::SummaryPosition::GroupRow, grid::Summary::Sum);
        gruplar->setSummaryFormat(k, QStringLiteral(",0.00"));
    }
    cgrid = new grid::GroupGrid(this);
    cgrid->setModels(model, gruplar);
    cgrid->setGroupByBoxVisible(true);
    // The group-by box in the window's colour, its hint text too.
    QPalette kutu = cgrid->groupByBox()->palette();
    kutu.setColor(QPalette::Window, kArkaPlan);
    kutu.setColor(QPalette::PlaceholderText, kArkaPlan);
    cgrid->groupByBox()->setPalette(kutu);
    cgrid->groupByBox()->setAutoFillBackground(true);
    cgridview = cgrid->view();
    // popup is still unset at this point, as menuKur runs later. The callback captures this and
    // reads the member when the menu is asked for.
    core::kartListesiGorunumu(
        cgridview, [this](const QPoint& yer) { popup->popup(yer); }, [this] { EvraGster1Click(); }, {});
    cgridview->setObjectName(QStringLiteral("cgridview"));
    cgridview->setLineColour(QColor(192, 192, 192));
    cgridview->setFont(izgaraYazisi);
    core::enterKomutu(cgridview, [this] { EvraGster1Click(); });
    dikey->addWidget(cgrid, 1);

    auto* alt = new QHBoxLayout;
    SpeedButton8 = new QPushButton(QStringLiteral("Excel'e Kaydet"), this);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    alt->addWidget(SpeedButton8);
    alt->addStretch(1);
    alt->addWidget(kapat);
    dikey->addLayout(alt);

    okuma = new QTimer(this);
    // Single shot with no delay: each step runs when the event loop comes round to it, so the
    // window stays usable between pages. A step that does not start the timer again ends the
    // reading.
    okuma->setSingleShot(true);
    okuma->setInterval(0);
    connect(okuma, &QTimer::timeout, this, &Tfaturalistesi2frm::devamOku);
    connect(RxSpeedButton12, &QPushButton::clicked, this, &Tfaturalistesi2frm::listele);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tfaturalistesi2frm::SpeedButton8Click);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    // Grouping and sorting work on every row of the range.
    connect(gruplar, &grid::GroupModel::groupingChanged, this, &Tfaturalistesi2frm::okumayiTamamla);
    connect(cgridview->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &Tfaturalistesi2frm::okumayiTamamla);
    auto* pencereSec = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(pencereSec, &QShortcut::activated, [] { core::formliste_sec(); });
}

void Tfaturalistesi2frm::menuKur()
{
    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("popup"));
    // Returns the new action, which lets the first entry be made the default one in the same
    // statement.
    const auto oge = [this](QMenu* m, const char* metin, const std::function<void()>& f, const QKeySequence& tus = {}) {
        return core::menuOgesi(this, m, s(metin), f, tus);
    };
    popup->setDefaultAction(oge(popup, "Evrağı Göster", [this] { EvraGster1Click(); }));
    popup->addSeparator();
    oge(popup, "Cari Hesap Hareket Detayı", [this] { CariHesapHareketDetay1Click(); });
    popup->addSeparator();
    oge(popup->addMenu(s("Ek İşlemler")), "Toplu Evrak No Atama", [this] { opluEvrakNoAtama1Click(); });
    QMenu* yazdir = popup->addMenu(s("Faturayı Yazdır (Matbu Evrak)"));
    oge(yazdir, "Bu Evrağı Yazdır", [this] { BuEvraYazdr1Click(); });
    oge(yazdir, "Seçili Evrakları Yazdır", [this] { SeiliEvraklarYazdr1Click(); });
    // The two code commands pass no value, since topluDegistir gets it from the picker; the status
    // commands below pass 1 to set the mark and 0 to clear it.
    oge(popup, "Fatura Özel Kodu Değiştir", [this] { topluDegistir(TopluDegisiklik::OzelKod); });
    oge(popup, "Hareket Özel Kodu Değiştir", [this] { topluDegistir(TopluDegisiklik::HareketOzelKod); });
    popup->addSeparator();
    QMenu* aktarildi = popup->addMenu(s("Aktarıldı Durumunu Değiştir"));
    oge(aktarildi, "Seçili Evrakları Aktarıldı Olarak Ayarla", [this] { topluDegistir(TopluDegisiklik::Aktarildi, 1); });
    oge(aktarildi, "Seçili Evrakları Aktarılmadı Olarak Ayarla", [this] { topluDegistir(TopluDegisiklik::Aktarildi, 0); });
    QMenu* yazdirildi = popup->addMenu(s("Yazdırıldı Durumunu Değiştir"));
    oge(yazdirildi, "Seçili Evrakları Yazdırıldı Olarak Ayarla", [this] { topluDegistir(TopluDegisiklik::Yazdirildi, 1); });
    oge(yazdirildi, "Seçili Evrakları Yazdırılmadı Olarak Ayarla",
        [this] { topluDegistir(TopluDegisiklik::Yazdirildi, 0); });
    oge(popup, "Entegrasyon Kodlarını Düzenle", [this] { popup_entegrasyonkodClick(); });
    oge(popup, "Sipariş Bilgilerini Düzenle", [this] { SipariBilgileriniDzenle1Click(); });
    popup->addSeparator();
    QMenu* yeni = popup->addMenu(s("Yeni Fatura/İrsaliye"));
    for (const auto& [metin, kod] : kYeniTurler)
        oge(yeni, metin, [this, kod = QLatin1String(kod)] { yeniEvrak(kod); });
    popup->addSeparator();
    oge(popup, "Ara", [this] { Ara1Click(); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    oge(popup, "Sonrakini Bul", [this] { bul(1); }, QKeySequence(Qt::Key_F3));
    oge(popup, "Öncekini Bul", [this] { bul(2); }, QKeySequence(Qt::CTRL | Qt::Key_F3));
    popup->addSeparator();
    oge(popup, "Kolonları Düzenle", [this] { KolonlarDzenle1Click(); });
}

QWidget* Tfaturalistesi2frm::ac()
{
    // The creating function sets both dates before listele, which takes its range from d1 and d2,
    // and stores the window in tekil() before anything is read.
    return core::tarihAralikliListeAc(tekil(), [](const QDate& ilk, const QDate& son) {
        auto* w = new Tfaturalistesi2frm;
        tekil() = w;
        w->d1->setDate(ilk);
        w->d2->setDate(son);
        w->listele();
        w->showMaximized();
        return w;
    });
}

// Reading

void Tfaturalistesi2frm::listele()
{
    scm_bekleme_goster();
    // A step still waiting from the previous range must not run into the new one.
    okuma->stop();
    // The focused document and its date are read through the model, so they have to be taken
    // before the dataset is detached below.
    const qint64 hatirlanan = odaktakiId();
    const QDate hatirlananTarih = tarihAlani(cgridview->currentSourceRow());
    const core::LoginValues& giris = baglam().login();
    const ListeKosulu k{d1->date(), d2->date(), giris.merkezCalismaSekli(), giris.sorumlulukMerkezi()};
    // The model lets go of the rows while InvoiceList replaces them, and gets them back afterwards
    // even when the read failed, so the view never stays without a dataset.
    model->setDataset(nullptr);
    QString hata;
    bool ok = liste_->listele(k, &hata);
    model->setDataset(&liste_->veri());
    // The remembered document may lie beyond the first page: read on until it is in, but not past
    // its date, so that one deleted meanwhile costs no read of the whole range.
    bool bulundu = hatirlanan > 0 && idyeGit(hatirlanan);
    while (hatirlanan > 0 && !bulundu && ok && !liste_->tamamlandi()
           && tarihAlani(model->sourceRowCount() - 1) <= hatirlananTarih) {
        ok = liste_->devamOku(InvoiceList::parcaBoyu, &hata);
        model->rowsAppended();
        bulundu = idyeGit(hatirlanan);
    }
    altToplamlariGoster();
    // With nothing to return to, the list starts at its first row.
    if (!bulundu)
        cgridview->setCurrentRow(0);
    // The rest of the range comes in through devamOku, after the first rows can already be seen.
    if (!liste_->tamamlandi())
        okuma->start();
    scm_bekleme_kapat();
    if (!ok)
        scm_mesaj_kritikdur(hata);
}

void Tfaturalistesi2frm::devamOku()
{
    // One step of the background reading, run by the timer.
    QString hata;
    // The first step after the first page sums the range for the footer; the others read on.
    const bool ok = liste_->toplamlarOkundu() ? liste_->devamOku(InvoiceList::parcaBoyu, &hata)
                                              : liste_->toplamlariOku(&hata);
    // Called after every step, also after the one that read only the sums and after a failed one,
    // so that the view shows whatever rows have come in.
    model->rowsAppended();
    altToplamlariGoster();
    // A failure leaves the timer stopped, so the message comes once and not again with every
    // further step.
    if (!ok)
        scm_mesaj_kritikdur(hata);
    else if (!liste_->tamamlandi())
        okuma->start();
}

void Tfaturalistesi2frm::okumayiTamamla()
{
    // Once everything is loaded this costs nothing, so callers need no check of their own.
    if (liste_->tamamlandi())
        return;
    // All remaining rows are read here in one go, which leaves nothing for a waiting timer step.
    okuma->stop();
    // The focus is remembered by document ID and not by row position, because the new rows can
    // shift positions in a sorted or grouped view.
    const qint64 odak = odaktakiId();
    QString hata;
    const bool ok = liste_->hepsiniOku(&hata);
    model->rowsAppended();
    if (odak > 0)
        idyeGit(odak);
    altToplamlariGoster();
    if (!ok)
        scm_mesaj_kritikdur(hata);
}

// While rows are still coming the footer shows the whole range's sums and count.
void Tfaturalistesi2frm::altToplamlariGoster()
{
    // Before the sums are read there is nothing to put in, and once all rows are loaded the
    // range's sums are no longer written over the footer.
    if (!liste_->tamamlandi() && liste_->toplamlarOkundu()) {
        const ListeToplamlari& t = liste_->toplamlar();
        // Same order as kToplamAlanlari: the index i picks both the value and its column.
        const double degerler[] = {t.matrah, t.kdv, t.genelToplam};
        for (int i = 0; i < 3; ++i)
            gruplar->setSummaryDisplayText(QLatin1String(kToplamAlanlari[i]), grid::SummaryPosition::Footer, -1,
                                           grid::formatNumber(degerler[i], 2, true));
        // The count goes under TARIH, the column that carries the count summary.
        gruplar->setSummaryDisplayText(QStringLiteral("TARIH"), grid::SummaryPosition::Footer, -1,
                                       grid::formatNumber(t.adet, 0, true));
    }
    cgridview->updateFooter();
}

// Gives 0 when no document row is current, as in an empty list. Callers treat 0 as no document.
qint64 Tfaturalistesi2frm::odaktakiId() const
{
    const int satir = cgridview->currentSourceRow();
    return satir < 0 ? 0 : db::Dataset::toInteger(model->value(satir, QStringLiteral("ID")));
}

// Searches only the rows loaded so far, so false can also mean that the document has not been read
// yet; listele then reads on and tries again. The position in allRows serves as the source row
// number.
bool Tfaturalistesi2frm::idyeGit(qint64 id)
{
    const db::Dataset& d = liste_->veri();
    const int alan = d.fieldIndex(QStringLiteral("ID"));
    for (int r = 0; r < d.allRows().size(); ++r)
        if (db::Dataset::toInteger(d.allRows().at(r).at(alan)) == id)
            return cgridview->revealSourceRow(r);
    return false;
}

// A negative row gives an invalid date, which lets listele ask for the current row without
// checking for one.
QDate Tfaturalistesi2frm::tarihAlani(int satir) const
{
    return satir < 0 ? QDate() : db::Dataset::toDateTime(model->value(satir, QStringLiteral("TARIH"))).date();
}

// Gives the cell's text as the model formats it, or an empty text when no document row is current.
QString Tfaturalistesi2frm::alan(const char* ad) const
{
    const int satir = cgridview->currentSourceRow();
    return satir < 0 ? QString() : model->text(satir, QLatin1String(ad));
}

// Fills seciliIdler_ afresh, documents first. With three documents and two group rows selected it
// holds three IDs and then two zeros, so its size is the number of selected rows, while a document
// is an entry above 0.
void Tfaturalistesi2frm::seciliEvraklar()
{
    seciliIdler_.clear();
    const QModelIndexList secili = cgridview->selectionModel()->selectedRows();
    QList<int> kaynaklar = cgridview->selectedSourceRows();
    for (int k : kaynaklar)
        seciliIdler_ << db::Dataset::toInteger(model->value(k, QStringLiteral("ID")));
    // A selected group row counts, with no document.
    for (qsizetype i = kaynaklar.size(); i < secili.size(); ++i)
        seciliIdler_ << 0;
}

// Guards the commands on a single document: true when one has the focus, otherwise it tells the
// user and the command stops.
bool Tfaturalistesi2frm::listeBosDegil()
{
    if (odaktakiId() != 0)
        return true;
    scm_mesaj2_kritikdur(s("Giriş seçilmedi ya da liste boş"), 2, this);
    return false;
}

// Commands

void Tfaturalistesi2frm::EvraGster1Click()
{
    if (!listeBosDegil())
        return;
    // The document window can outlive the list, so the callback holds a QPointer and reloads only
    // if the list is still there.
    core::fatura_evrakac(odaktakiId(), false, 0, [p = QPointer<Tfaturalistesi2frm>(this)] {
        if (p)
            p->listele();
    });
}

void Tfaturalistesi2frm::CariHesapHareketDetay1Click()
{
    if (listeBosDegil())
        core::caridetay_ac(alan("CHID").toLongLong());
}

void Tfaturalistesi2frm::opluEvrakNoAtama1Click()
{
    seciliEvraklar();
    // The size counts selected group rows too; the zeros they leave are dropped below before the
    // query is built.
    if (seciliIdler_.size() <= 1) {
        scm_mesaj_tamam(s("Toplu evrak numarası atama işlemi için CTRL ile çoklu seçim yapın ya da CTRL+A ile "
                          "tümünü seçin"));
        return;
    }
    QList<qint64> idler;
    for (qint64 id : std::as_const(seciliIdler_))
        if (id > 0)
            idler << id;
    QVariantList degerler;
    // The query and its bound values are made together and must be handed on together.
    const QString sql = InvoiceList::numaraAtamaSorgusu(idler, &degerler);
    Tevraknoatafrm& w = evraknoatafrm();
    w.sorguAta(sql, degerler);
    // The number window opens on the focused document. The reload after it runs whatever its
    // outcome.
    w.numaraAtamaAc(odaktakiId());
    listele();
}

void Tfaturalistesi2frm::BuEvraYazdr1Click()
{
    if (listeBosDegil())
        baglam().openers.faturayazdirdos.evrakYazdirSecimli(odaktakiId());
}

void Tfaturalistesi2frm::SeiliEvraklarYazdr1Click()
{
    seciliEvraklar();
    // The selection is gathered before the question because the question names its size. A refusal
    // prints nothing.
    if (!scm_onay(s("Seçili %1 evrak toplu olarak yazdırılacak, emin misiniz?").arg(seciliIdler_.size())))
        return;
    for (qint64 id : std::as_const(seciliIdler_))
        if (id > 0)
            baglam().openers.faturayazdirdos.evrakYazdirDogrudan(id);
}

// Shared path of the four bulk changes: gather the selection, work out the value and the question,
// ask, write, report. Until the question is accepted nothing is written.
void Tfaturalistesi2frm::topluDegistir(TopluDegisiklik tur, int deger)
{
    seciliEvraklar();
    const QString n = QString::number(seciliIdler_.size());
    // Starts as the 1 or 0 of the status commands; the code commands replace it with the picked
    // text.
    QVariant yeni = deger;
    QString soru;
    switch (tur) {
    case TopluDegisiklik::OzelKod:
    case TopluDegisiklik::HareketOzelKod: {
        const bool fatura = tur == TopluDegisiklik::OzelKod;
        QString kod;
        // The first argument tells the two code kinds apart, 9 for the invoice's code and 10 for
        // the movement's. Leaving the picker without a choice ends the command.
        if (!ozelKodSecici(fatura ? 9 : 10, QString(), kod))
            return;
        yeni = kod;
        soru = s("Seçili ") + n + s(" evrak ") + kod
               + (fatura ? s(" özel koduna taşınacak, emin misiniz?") : s(" hareket özel koduna taşınacak, emin misiniz?"));
        break;
    }
    case TopluDegisiklik::Aktarildi:
    case TopluDegisiklik::Yazdirildi: {
        // The value decides the wording: 1 asks about marking as done, 0 about taking the mark
        // back.
        const char* kelime = tur == TopluDegisiklik::Aktarildi ? (deger ? "Aktarıldı" : "Aktarılmadı")
                                                              : (deger ? "Yazdırıldı" : "Yazdırılmadı");
        soru = s("Seçili ") + n + s(" evrak \"") + s(kelime) + s("\" olarak işaretlenecek, emin misiniz?");
        break;
    }
    }
    if (!scm_onay(soru))
        return;
    // This method does not close the wait message itself; scm_bekleme_kapat is called in the
    // reload that topluSonucuGoster begins with.
    scm_bekleme_goster();
    // InvoiceList reports its progress through this callback, shown for example as (2/5).
    const TopluSonuc sonuc = liste_->topluDegistir(tur, seciliIdler_, yeni, [](int i, int toplam) {
        scm_bekleme_goster2(QStringLiteral("(%1/%2)").arg(i).arg(toplam));
    });
    const bool kod = tur == TopluDegisiklik::OzelKod || tur == TopluDegisiklik::HareketOzelKod;
    topluSonucuGoster(sonuc, kod ? s("Seçili Evrakların Özel Kodları Değiştirildi") : s("Seçili Evraklar Düzenlendi"));
}

// After a bulk command: the reload, the lock refusal once, the first database failure, and the
// success message when a document changed.
void Tfaturalistesi2frm::topluSonucuGoster(const TopluSonuc& sonuc, const QString& basari)
{
    // The reload comes first, so the messages appear over the new state. The three counts are
    // independent: with one document locked, one failed and three changed, all three messages
    // follow one another.
    listele();
    if (sonuc.kilitli > 0)
        scm_mesaj_kritikdur(s(kKilitli));
    if (sonuc.hatali > 0)
        scm_mesaj_kritikdur(sonuc.hata);
    if (sonuc.degisen > 0)
        scm_mesaj2_tamam(basari, 1, this);
}

void Tfaturalistesi2frm::popup_entegrasyonkodClick()
{
    if (!listeBosDegil())
        return;
    // The ID is taken before the dialog opens, so the codes are written to the document they were
    // read from wherever the focus is by then.
    const qint64 id = odaktakiId();
    const EntegrasyonKodlari r =
        faturaentegrasyonkod_ac(alan("ENTEGRASYONKOD1"), alan("ENTEGRASYONKOD2"), alan("ENTEGRASYONKOD3"));
    // A dialog left without acceptance writes nothing and causes no reload.
    if (r.kabul)
        topluSonucuGoster(liste_->entegrasyonKodlariYaz(id, r.kodlar), s("Seçili Evrakların Entegrasyon Kodları Düzenlendi"));
}

void Tfaturalistesi2frm::SipariBilgileriniDzenle1Click()
{
    if (!listeBosDegil())
        return;
    const qint64 id = odaktakiId();
    // The date is taken as a value, since alan would give only its displayed text.
    const QDate tarih = db::Dataset::toDateTime(model->value(cgridview->currentSourceRow(), QStringLiteral("FATURASIPARISTARIH"))).date();
    const SiparisBilgisi r = faturasiparisbilgi_ac(alan("FATURASIPARISNO"), tarih);
    if (r.kabul)
        topluSonucuGoster(liste_->siparisBilgisiYaz(id, r.no, r.tarih), s("Seçili Evrakların Sipariş Bilgileri Düzenlendi"));
}

void Tfaturalistesi2frm::yeniEvrak(const QString& kod)
{
    // A new document reloads the list in the same way as an opened one, and only if the window
    // still exists.
    core::fatura_yeniac(kod, false, 0, [p = QPointer<Tfaturalistesi2frm>(this)] {
        if (p)
            p->listele();
    }, QDate::currentDate());
}

void Tfaturalistesi2frm::Ara1Click()
{
    // Cancelling keeps the earlier search text, so F3 goes on with it. Accepting an empty text
    // clears it, and bul then does nothing.
    if (!scm_metinsecim(s("Arama Metni Girin"), QString()))
        return;
    aramaMetni_ = scm_ver_metinsecim_sonuc();
    if (aramaMetni_.isEmpty())
        return;
    // The search goes through the loaded rows, so the range has to be complete or later matches
    // would be missed.
    okumayiTamamla();
    core::listedeBul(liste_->veri(), cgridview, aramaMetni_, 0, this, {});
}

// Repeats the last search: the menu passes 1 for the next match and 2 for the previous one, while
// Ara1Click starts with 0.
void Tfaturalistesi2frm::bul(int yon)
{
    if (aramaMetni_.isEmpty())
        return;
    okumayiTamamla();
    core::listedeBul(liste_->veri(), cgridview, aramaMetni_, yon, this, {});
}

void Tfaturalistesi2frm::KolonlarDzenle1Click()
{
    QStringList etiketler;
    QString maske;
    // The mask has one character for each chooser column, in table order. With the default columns
    // it begins 11011, the 0 being VADETARIH.
    for (int i = 0; i < kKolonSayisi; ++i) {
        etiketler << s(kKolonlar[i].etiket);
        maske += model->columns().at(i).visible ? u'1' : u'0';
    }
    const QString sonuc = scm_coklusecim(etiketler, maske);
    // An empty answer leaves both the columns and the layout file as they were.
    if (sonuc.isEmpty())
        return;
    // Painting is held back so that the columns change in one go; it has to be switched on again
    // after reapplyColumns.
    cgridview->setUpdatesEnabled(false);
    // Positions beyond the end of a shorter answer count as hidden.
    for (int i = 0; i < kKolonSayisi; ++i)
        model->setColumnVisible(i, i < sonuc.size() && sonuc.at(i) == u'1');
    cgridview->reapplyColumns();
    cgridview->setUpdatesEnabled(true);
    kolonlariKaydet();
}

void Tfaturalistesi2frm::kolonlariKaydet()
{
    QList<KolonDurumu> durumlar;
    for (int i = 0; i < kKolonSayisi; ++i) {
        // The width is stored with the visibility, although kolonlariYukle takes only the
        // visibility back.
        const grid::ColumnDef& d = model->columns().at(i);
        durumlar << KolonDurumu{d.field, d.width, d.visible};
    }
    kolonDurumlariniYaz(faturaListesiDuzenDosyasi(), durumlar); // a failed write keeps the old file
}

// Visibility only: the columns keep the widths of the table.
void Tfaturalistesi2frm::kolonlariYukle()
{
    // Entries are matched by field name, so their order does not matter, and a column the file
    // does not mention keeps its default.
    const QHash<QString, bool> durumlar = kolonDurumlariniOku(faturaListesiDuzenDosyasi());
    for (auto it = durumlar.cbegin(); it != durumlar.cend(); ++it) {
        const int k = model->defColumnOfField(it.key());
        // Drops names the grid does not know, which give a negative index, and keeps ISLEMTIPI and
        // ID at 30 and 31 hidden whatever the file says.
        if (k >= 0 && k < kKolonSayisi)
            model->setColumnVisible(k, it.value());
    }
    cgridview->reapplyColumns();
}

// Completes the range first, so the export does not stop at the rows loaded so far. The title
// carries the dates as they stand in the two fields now, even if they were changed after the last
// read.
bool Tfaturalistesi2frm::SpeedButton8Click()
{
    okumayiTamamla();
    return core::gridExceleKaydet(this, cgridview,
                                  s("VELT Fatura Listesi (") + tarihMetni(d1->date()) + u'-' + tarihMetni(d2->date()) + u')');
}

} // namespace invoices
