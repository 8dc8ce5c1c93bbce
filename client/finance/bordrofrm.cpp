// The slip window: panels per kind, the pickers, the line grid with its colours and pop-up item,
// the summary, and the save, reopen, cancel and print actions over ChequeSlip. The field keys and
// hints are in bordrofrm_tuslar.cpp.
#include "finance/bordrofrm.h"

#include "finance/bordro_baskisi.h"
#include "finance/cheque_slip.h"
#include "finance/journal_refresh.h"

#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "kisayol.h"
#include "opener_table.h"
#include "tarih_girisi.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_sec.h"
#include "u_sec_evrak.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include "text/turkish_case.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace finance {
namespace {

// Lets the user put together, save, reopen, cancel and print a slip of cheques or notes. The
// window keeps no copy of the lines: slip_ holds the data and the rules, the grid and summary read
// its datasets, and the handlers change the slip and then call satirlarYenile to show the result.
// A document is picked first (seciliKart_) and added in a second step, while multiple choices are
// added at once. yeniBordroAc replaces slip_ with one of the wanted kind, and from then on its
// tur() decides on panels, texts and pickers.
QString s(const char* t) { return QString::fromUtf8(t); }

const QColor kParaYesili(0xc0, 0xdc, 0xc0); // money green
const QString kDurumMaskesi = QStringLiteral("01000011000000"); // M1, M6, M7

// The window's constructor goes through here, so a client context has to exist before a slip
// window is made.
core::ClientContext& baglam() { return *core::ClientContext::current(); }

QLineEdit* salt(QLineEdit* e)
{
    // Such a field is filled by code alone: the user can neither type in it nor land on it with
    // Tab.
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

// The slip of kind 1 is a stand-by, so that the handlers set up in kur have an object to work on.
// yeniBordroAc replaces it with the kind asked for.
Tbordrofrm::Tbordrofrm(QWidget* parent)
    : core::RecordWindow(parent), slip_(std::make_unique<ChequeSlip>(baglam().data.FirmaConnection, 1))
{
    setObjectName(QStringLiteral("bordrofrm"));
    kur();
}

// Defined here, where ChequeSlip is a complete type, because the unique_ptr needs that to delete
// it.
Tbordrofrm::~Tbordrofrm() = default;

void Tbordrofrm::kur()
{
    auto* dikey = new QVBoxLayout(this);
    // Heading: the kind, the date and the number.
    auto* ust = new QHBoxLayout;
    baslik_ = new QLabel(this);
    QFont bf = baslik_->font();
    bf.setPointSize(14);
    bf.setBold(true);
    baslik_->setFont(bf);
    ust->addWidget(baslik_, 1);
    ust->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    tarih_ = new core::TarihGirisi(this);
    tarih_->setObjectName(QStringLiteral("tarih"));
    tarih_->setFixedWidth(90);
    ust->addWidget(tarih_);
    ust->addWidget(new QLabel(QStringLiteral("Bordro No"), this));
    no_ = new QLineEdit(this);
    no_->setObjectName(QStringLiteral("no"));
    no_->setFixedWidth(80);
    no_->setAlignment(Qt::AlignRight);
    core::sayiAlani(no_, 0);
    ust->addWidget(no_);
    dikey->addLayout(ust);
    // Runs at each keystroke, so half-typed dates are passed over. The comparison also makes it do
    // nothing when the code fills the field with the date the slip already has.
    connect(tarih_, &QLineEdit::textChanged, this, [this] {
        if (tarih_->tarih().isValid() && tarih_->tarih() != slip_->tarih()) {
            slip_->setTarih(tarih_->tarih());
            ozetGoster();
        }
    });

    // Account panel (endorsement kinds) and portfolio panel (deposit kinds).
    const auto panel = [this](const QString& baslik, QGridLayout*& izgara) {
        // The box is returned and its grid layout handed back through izgara; the box belongs to
        // the window and the layout to the box.
        auto* g = new QGroupBox(baslik, this);
        izgara = new QGridLayout(g);
        izgara->setContentsMargins(6, 4, 6, 4);
        return g;
    };
    QGridLayout* ci = nullptr;
    cariPanel_ = panel(QStringLiteral("Cari Hesap"), ci);
    cariKod_ = new QLineEdit(cariPanel_);
    cariKod_->setObjectName(QStringLiteral("carikod"));
    cariUnvan_ = salt(new QLineEdit(cariPanel_));
    cariUnvan_->setObjectName(QStringLiteral("cariunvan"));
    cariBakiye_ = salt(new QLineEdit(cariPanel_));
    cariBakiye_->setObjectName(QStringLiteral("caribakiye"));
    auto* cariButon = new QToolButton(cariPanel_);
    cariButon->setText(QStringLiteral("..."));
    cariButon->setToolTip(s("Portföy Hareketlerini Göster"));
    cariButon->setFocusPolicy(Qt::NoFocus);
    connect(cariButon, &QToolButton::clicked, this, &Tbordrofrm::cariButonClick);
    ci->addWidget(cariKod_, 0, 0);
    ci->addWidget(cariUnvan_, 0, 1);
    ci->addWidget(cariBakiye_, 0, 2);
    ci->addWidget(cariButon, 0, 3);
    ci->setColumnStretch(1, 1);
    dikey->addWidget(cariPanel_);
    QGridLayout* pi = nullptr;
    portfoyPanel_ = panel(s("Portföy Hesabı"), pi);
    portfoyKod_ = new QLineEdit(portfoyPanel_);
    portfoyKod_->setObjectName(QStringLiteral("portfoykod"));
    portfoyIsim_ = salt(new QLineEdit(portfoyPanel_));
    portfoyIsim_->setObjectName(QStringLiteral("portfoyisim"));
    pi->addWidget(portfoyKod_, 0, 0);
    pi->addWidget(portfoyIsim_, 0, 1);
    pi->setColumnStretch(1, 1);
    dikey->addWidget(portfoyPanel_);

    // Document panel: the card chosen with the single picker.
    QGridLayout* ei = nullptr;
    auto* evrak = panel(QString(), ei);
    evrakBaslik_ = new QLabel(evrak);
    QFont kf = evrakBaslik_->font();
    kf.setBold(true);
    evrakBaslik_->setFont(kf);
    evrakNoEtiket_ = new QLabel(evrak);
    evrakDurumEtiket_ = new QLabel(evrak);
    evrakNo_ = new QLineEdit(evrak);
    evrakNo_->setObjectName(QStringLiteral("evrakno"));
    // textEdited is sent for typing and not for setText, so the handler does not call itself. The
    // cursor is saved because setText would move it to the end, which disturbs typing in the
    // middle.
    connect(evrakNo_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int imlec = evrakNo_->cursorPosition();
        evrakNo_->setText(text::turkishUpper(t));
        evrakNo_->setCursorPosition(imlec);
    });
    evrakUnvan_ = salt(new QLineEdit(evrak));
    evrakDurum_ = salt(new QLineEdit(evrak));
    evrakPortfoy_ = salt(new QLineEdit(evrak));
    evrakTutar_ = new QLineEdit(evrak);
    evrakTutar_->setObjectName(QStringLiteral("tutar"));
    evrakTutar_->setReadOnly(true);
    evrakTutar_->setAlignment(Qt::AlignRight);
    ei->addWidget(evrakBaslik_, 0, 0, 1, 4);
    ei->addWidget(evrakNoEtiket_, 1, 0);
    ei->addWidget(evrakNo_, 1, 1);
    ei->addWidget(evrakUnvan_, 1, 2, 1, 2);
    ei->addWidget(evrakDurumEtiket_, 2, 0);
    ei->addWidget(evrakDurum_, 2, 1);
    ei->addWidget(evrakPortfoy_, 2, 2);
    ei->addWidget(evrakTutar_, 2, 3);
    ei->setColumnStretch(2, 1);
    dikey->addWidget(evrak);

    // The lines.
    model_ = new grid::GridModel(this);
    QList<grid::ColumnDef> sutunlar{grid::column("VADETARIH", "Vade Tarihi", 80), grid::column("CHKOD", "Cari Kod", 80),
                                    grid::column("CHUNVAN", "Cari Ünvan", 200),   grid::column("BANKAISIM", "Banka", 110),
                                    grid::column("BANKASUBE", "Şube", 90),         grid::column("CEKNO", "Çek No", 80),
                                    grid::column("TUTAR", "Tutar", 90, 2)};
    // Index 6 is TUTAR; a column inserted before it shifts this number.
    sutunlar[6].thousands = true;
    model_->setColumns(sutunlar);
    // Grey for lines marked to leave, green for lines already saved, and the normal background for
    // lines added since. slip_ is looked up at each call, so the function keeps working after the
    // slip is replaced.
    model_->setRowBackground([this](int, int kaynak, int) {
        const int m = slip_->mod(kaynak);
        return m == ChequeSlip::Isaretli ? QColor(Qt::lightGray) : m == ChequeSlip::Kayitli ? kParaYesili : QColor();
    });
    grid_ = new grid::GridView(this);
    grid_->setObjectName(QStringLiteral("satirgrid"));
    grid_->setGridModel(model_);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    menu_ = new QMenu(this);
    menusil_ = menu_->addAction(QString());
    connect(menusil_, &QAction::triggered, this, &Tbordrofrm::menusilClick);
    // The item adds back or removes depending on the current row, so its text is worked out just
    // before the menu opens.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        menusil_->setText(menuMetni());
        menu_->popup(grid_->viewport()->mapToGlobal(p));
    });
    dikey->addWidget(grid_, 1);

    // The summary without titles: spacer, caption, value, unit.
    ozet_ = new QTableWidget(4, 4, this);
    ozet_->setObjectName(QStringLiteral("ozetgrid"));
    ozet_->horizontalHeader()->hide();
    ozet_->verticalHeader()->hide();
    ozet_->verticalHeader()->setDefaultSectionSize(19);
    ozet_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ozet_->setFocusPolicy(Qt::NoFocus);
    ozet_->setColumnWidth(0, 420);
    ozet_->setColumnWidth(1, 170);
    ozet_->setColumnWidth(2, 110);
    ozet_->setColumnWidth(3, 40);
    // Four rows of 19 pixels plus 4 for the frame; the scroll bars are off, so the height has to
    // hold all the rows.
    ozet_->setFixedHeight(4 * 19 + 4);
    ozet_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ozet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dikey->addWidget(ozet_);

    // Buttons.
    auto* butonlar = new QHBoxLayout;
    connect(dugmeEkle(QStringLiteral("Kaydet [F5]"), butonlar), &QPushButton::clicked, this, &Tbordrofrm::kaydetClick);
    connect(dugmeEkle(s("Eski Bordro Aç [F3]"), butonlar), &QPushButton::clicked, this, &Tbordrofrm::eskiBordroAcClick);
    connect(dugmeEkle(QStringLiteral("Yazdır [Ctrl-P]"), butonlar), &QPushButton::clicked, this, &Tbordrofrm::butonyazdirClick);
    connect(dugmeEkle(QStringLiteral("Yeni Bordro"), butonlar), &QPushButton::clicked, this, &Tbordrofrm::yeniBordroClick);
    iptal_ = dugmeEkle(s("Bordro İptal"), butonlar);
    iptal_->setObjectName(QStringLiteral("bordroiptal"));
    connect(iptal_, &QPushButton::clicked, this, &Tbordrofrm::silbutonClick);
    butonlar->addStretch();
    dikey->addLayout(butonlar);
    auto* alt = new QHBoxLayout;
    ozelKodPanel_ = new QWidget(this);
    auto* ok = new QHBoxLayout(ozelKodPanel_);
    ok->setContentsMargins(0, 0, 0, 0);
    auto* ozelKodButonu = new QToolButton(ozelKodPanel_);
    ozelKodButonu->setText(QStringLiteral("Ö"));
    ozelKodButonu->setToolTip(s("Hareket Özel Kodu"));
    ozelKodButonu->setFocusPolicy(Qt::NoFocus);
    connect(ozelKodButonu, &QToolButton::clicked, this, &Tbordrofrm::ozelkodbutonClick);
    ozelKodEtiket_ = new QLabel(ozelKodPanel_);
    ok->addWidget(ozelKodButonu);
    ok->addWidget(ozelKodEtiket_);
    alt->addWidget(ozelKodPanel_);
    alt->addStretch();
    connect(dugmeEkle(QStringLiteral("Kapat [F4]"), alt), &QPushButton::clicked, this, &QWidget::close);
    dikey->addLayout(alt);

    for (QWidget* w : std::initializer_list<QWidget*>{tarih_, no_, cariKod_, portfoyKod_, evrakNo_, evrakTutar_})
        w->installEventFilter(this);
    resize(820, 600);
}

QLineEdit* Tbordrofrm::alan(const QString& ad) const
{
    // Finds a field by its key; an unknown key gives a null pointer, which the caller has to
    // expect.
    const QHash<QString, QLineEdit*> alanlar{{"tarih", tarih_},           {"no", no_},
                                             {"carikod", cariKod_},        {"cariunvan", cariUnvan_},
                                             {"caribakiye", cariBakiye_},  {"portfoykod", portfoyKod_},
                                             {"portfoyisim", portfoyIsim_}, {"evrakno", evrakNo_},
                                             {"evrakunvan", evrakUnvan_},  {"evrakdurum", evrakDurum_},
                                             {"evrakportfoy", evrakPortfoy_}, {"tutar", evrakTutar_}};
    return alanlar.value(ad);
}

void Tbordrofrm::yeniBordroAc(int tur, const QDate& tarih)
{
    // A slip's kind is fixed when it is made, so another kind means a new object. The grid model
    // points at the rows of the slip, which is why yeniDurum below has to follow and bind it
    // again.
    slip_ = std::make_unique<ChequeSlip>(baglam().data.FirmaConnection, tur);
    // An invalid date falls back to today. The slip gets the date before the field does, so the
    // field's handler finds nothing to change.
    slip_->setTarih(tarih.isValid() ? tarih : QDate::currentDate());
    const bool senet = slip_->tur().senet;
    evrakBaslik_->setText(senet ? s("Çıkan Senet") : s("Çıkan Çek"));
    evrakNoEtiket_->setText(senet ? QStringLiteral("Senet No") : s("Çek No"));
    evrakDurumEtiket_->setText(senet ? QStringLiteral("Senet Durumu") : s("Çek Durumu"));
    // Deposit kinds show the portfolio panel and the others the account panel; one of the two is
    // visible at a time.
    cariPanel_->setVisible(!slip_->tur().tevdi);
    portfoyPanel_->setVisible(slip_->tur().tevdi);
    tarih_->setTarih(slip_->tarih());
    yeniDurum();
    goster();
    tarih_->setFocus();
}

QString Tbordrofrm::kapatmaSorusu() const { return s("Üzerinde çalıştığınız bordro iptal edilecek. Devam edilsin mi?"); }

void Tbordrofrm::yeniDurum()
{
    // The slip is emptied first, because the number, the title and the grid below are all read
    // from it.
    slip_->yeniBordro();
    setDegisiklikVar(false);
    seciliKart_ = 0;
    ozelKodGoster(QString());
    for (QLineEdit* e : {cariKod_, cariUnvan_, cariBakiye_, portfoyKod_, portfoyIsim_})
        e->clear();
    evrakPaneliTemizle();
    // The next number is a suggestion in an editable field; kaydetClick reads the field again when
    // saving.
    noYaz(slip_->sonrakiBordroNo());
    iptal_->hide();
    baslikAyarla();
    satirlarYenile();
}

void Tbordrofrm::noYaz(qint64 no) { core::sayiAlaniYaz(no_, double(no)); }

std::optional<qint64> Tbordrofrm::girilenNo() const
{
    // A text that is not a number gives no value, and a fraction is cut off: 12.7 becomes 12.
    // kaydetClick refuses the missing value, while printing falls back to 0.
    const std::optional<double> d = core::sayiCoz(no_->text());
    if (!d)
        return std::nullopt;
    return qint64(std::trunc(*d));
}

void Tbordrofrm::baslikAyarla()
{
    const BordroTuru& t = slip_->tur();
    baslik_->setText(t.baslik);
    QString onek;
    // Saved slips of kinds 1 and 2 carry the target's name in brackets. It is read from the panel
    // fields, so hedefGoster has to run before this when a slip is loaded.
    if (!slip_->yeni() && t.no == 1)
        onek = u'[' + portfoyIsim_->text() + QStringLiteral("] ");
    else if (!slip_->yeni() && t.no == 2)
        onek = u'[' + cariUnvan_->text() + QStringLiteral("] ");
    setWindowTitle(slip_->yeni() ? t.yeniBaslik : onek + t.baslik);
}

void Tbordrofrm::hedefGoster()
{
    // The target is an ID in the portfolio or the account cards depending on the kind, and each
    // has its own look-up and fields.
    if (slip_->tur().tevdi)
        core::portfoy_bilgigoster(slip_->hedef(), portfoyKod_, portfoyIsim_);
    else
        cari_bilgigoster(slip_->hedef(), cariKod_, cariUnvan_, cariBakiye_);
}

void Tbordrofrm::satirlarYenile()
{
    // Read before the model is detached, since the current row is gone once it has no rows.
    const int eski = grid_->currentSourceRow();
    // The slip may have changed its rows behind the same pointer, so the dataset is taken off and
    // set again.
    model_->setDataset(nullptr);
    model_->setDataset(&slip_->rx());
    // Keeps the user's place: if row 5 was current and five rows remain, row 4 is chosen; with no
    // earlier row (-1) it is the first. An empty list is left without a current row.
    if (model_->sourceRowCount() > 0)
        grid_->setCurrentSourceRow(qBound(0, eski, model_->sourceRowCount() - 1));
    menusil_->setText(menuMetni());
    ozetGoster();
}

void Tbordrofrm::ozetGoster()
{
    const db::Dataset& a = slip_->arx();
    // The summary has four fixed rows. The first three are counts and print as whole numbers; the
    // last is a sum and prints as an amount.
    for (int i = 0; i < 4; ++i) {
        const double b = a.valueAt(i, a.fieldIndex(QStringLiteral("B"))).toDouble();
        const QString deger = i == 3 ? core::FieldBindings::tutarMetni(b) : QString::number(qint64(b));
        const QString metinler[4] = {QString(), a.valueAt(i, a.fieldIndex(QStringLiteral("A"))).toString(), deger,
                                     a.valueAt(i, a.fieldIndex(QStringLiteral("C"))).toString()};
        for (int c = 0; c < 4; ++c) {
            auto* o = new QTableWidgetItem(metinler[c]);
            if (c == 2)
                o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes over the new item and deletes the one it held in that cell, so
            // refreshing leaks nothing.
            ozet_->setItem(i, c, o);
        }
    }
}

void Tbordrofrm::evrakPaneliTemizle()
{
    for (QLineEdit* e : {evrakNo_, evrakUnvan_, evrakDurum_, evrakPortfoy_, evrakTutar_})
        e->clear();
}

void Tbordrofrm::ozelKodGoster(const QString& metin)
{
    ozelKodEtiket_->setText(metin);
    // The label is resized first, because the panel width below is computed from it. An empty text
    // leaves 25 pixels, enough for the button.
    ozelKodEtiket_->adjustSize();
    ozelKodPanel_->setFixedWidth(metin.isEmpty() ? 25 : ozelKodEtiket_->width() + 30);
}

QString Tbordrofrm::menuMetni() const
{
    const int satir = grid_->currentSourceRow();
    // Without a current row the text is the one for removing; menusilClick then refuses the
    // command with a message.
    const bool ekle = satir >= 0 && slip_->mod(satir) == ChequeSlip::Isaretli;
    if (slip_->tur().senet)
        return ekle ? QStringLiteral("Senedi Bordroya Ekle") : QStringLiteral("Senedi Bordrodan Sil");
    return ekle ? s("Çeki Bordroya Ekle") : s("Çeki Bordrodan Sil");
}

void Tbordrofrm::hedefAra(bool listeden)
{
    qint64 id = 0;
    // listeden asks for the full list; otherwise the picker is called with the opposite flag and,
    // for accounts, with the text typed so far.
    if (slip_->tur().tevdi)
        id = sec_portfoy(QStringLiteral("01"), QString(), !listeden, false, 0);
    else
        id = sec_cari(3, listeden ? QString() : cariKod_->text(), !listeden, 0);
    // An ID of 0 or less means nothing was chosen, and the present target stays.
    if (id > 0)
        hedefSecildi(id);
}

void Tbordrofrm::hedefSecildi(qint64 id)
{
    // The slip comes first, as hedefGoster shows whatever target the slip holds.
    slip_->setHedef(id);
    hedefGoster();
    evrakNo_->setFocus();
}

void Tbordrofrm::cariButonClick()
{
    if (slip_->hedef() <= 0) {
        scm_mesaj_kritikdur(s("Cari Hesap Seçili Değil"));
        cariKod_->setFocus();
        return;
    }
    core::caridetay_ac(slip_->hedef());
}

void Tbordrofrm::tekEvrakSec()
{
    const qint64 id = slip_->tur().senet ? sec_senet(kDurumMaskesi, QString(), false, 0, 0)
                                         : sec_cek(kDurumMaskesi, QString(), false, 0, 0);
    if (id > 0)
        evrakSecildi(id);
}

void Tbordrofrm::evrakSecildi(qint64 id)
{
    // Choosing a document just remembers and displays it; seciliEvrakEkle puts it on the slip
    // later.
    seciliKart_ = id;
    if (slip_->tur().senet) {
        core::senet_bilgigoster(id, evrakNo_, evrakUnvan_, evrakTutar_, evrakDurum_, evrakPortfoy_);
        // Has to follow the look-up above, which also fills the amount field.
        evrakTutar_->setText(core::FieldBindings::tutarMetni(slip_->satirTutari(id))); // what the line will move
    } else
        core::cek_bilgigoster(id, evrakNo_, evrakUnvan_, evrakTutar_, evrakDurum_, evrakPortfoy_);
    evrakTutar_->setFocus();
}

void Tbordrofrm::cokluEvrakSec()
{
    const QString secim = slip_->tur().senet ? sec_senetcoklu(kDurumMaskesi, 0, 0) : sec_cekcoklu(kDurumMaskesi, 0, 0);
    if (!secim.isEmpty())
        cokluEvrakEkle(secim);
}

void Tbordrofrm::seciliEvrakEkle()
{
    QString mesaj;
    // Both refusals, a card already on the slip and one the slip does not take, end in the same
    // message. The presence check runs first, so evrakEkle is not called for a card already there.
    if (seciliKart_ <= 0)
        mesaj = s("Evrak Seçili Değil");
    else if (slip_->bordrodaVar(seciliKart_) || !slip_->evrakEkle(seciliKart_))
        mesaj = s("Seçili evrak bordroya işlenmiş");
    if (!mesaj.isEmpty()) {
        scm_mesaj_kritikdur(mesaj);
        evrakNo_->setFocus();
        return;
    }
    eklendi();
}

void Tbordrofrm::cokluEvrakEkle(const QString& secim)
{
    const QList<qint64> idler = ChequeSlip::secimIdleri(secim);
    scm_bekleme_goster();
    // arg replaces both marks at once: 12 documents show as "12/12".
    scm_bekleme_goster2(QStringLiteral("%1/%1").arg(idler.size()));
    const int eklenen = slip_->evraklariEkle(idler);
    scm_bekleme_kapat();
    // With nothing added, the grid, the document panel and the change flag are left alone.
    if (eklenen == 0) {
        scm_mesaj2_kritikdur(s("Hiçbir Evrak Bordroya Eklenmedi"), 1, this);
        return;
    }
    scm_mesaj2_tamam(QString::number(eklenen) + QStringLiteral(" Evrak Bordroya Eklendi"), 1, this);
    eklendi();
}

void Tbordrofrm::eklendi()
{
    // The refresh restores the earlier row, so the move to the last one, where new lines are
    // expected, has to come after it.
    satirlarYenile();
    if (model_->sourceRowCount() > 0)
        grid_->setCurrentSourceRow(model_->sourceRowCount() - 1);
    evrakPaneliTemizle();
    // Forgetting the card means a second confirmation reports that no document is chosen instead
    // of trying the same card again.
    seciliKart_ = 0;
    evrakNo_->setFocus();
    setDegisiklikVar(true);
}

void Tbordrofrm::menusilClick()
{
    const int satir = grid_->currentSourceRow();
    if (satir < 0 || satir >= slip_->satirSayisi()) {
        scm_mesaj_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    // Read before anything is removed, because the row index no longer points at this line
    // afterwards.
    const QString no = slip_->cekNo(satir);
    const int mod = slip_->mod(satir);
    // On a saved slip a marked line is simply unmarked, without a question. In the other cases the
    // user confirms first.
    if (!slip_->yeni() && mod == ChequeSlip::Isaretli) {
        slip_->satirIsaretle(satir, false);
    } else {
        if (!scm_onay(no + s(" numaralı evrak bordrodan silinecek. Emin misiniz?")))
            return;
        // A line not yet stored with the slip is dropped at once. A stored one is just marked and
        // goes when the slip is saved, so the choice can be taken back until then.
        if (slip_->yeni() || mod == ChequeSlip::Eklenen) {
            slip_->satirKaldir(satir);
        } else {
            slip_->satirIsaretle(satir, true);
            scm_mesaj_tamam(no + s(" numaralı evrak bordroda iptal olarak işaretlendi. Bordro kaydedildiği zaman silinecek."));
        }
    }
    satirlarYenile();
    setDegisiklikVar(true);
}

// Goes through the checks from cheap to binding: date, right, completeness, number, changes, and a
// last question before a slip is emptied. Each refusal returns with the slip unsaved and, where
// one field is to blame, the focus on it.
void Tbordrofrm::kaydetClick()
{
    if (!tarih_->tamamlaVeyaReddet()) // a date typed in part is the slip's date once completed, as on leaving the field
        return;
    const int seviye = core::yetki_seviye(QStringLiteral("YETKICARIHAREKET"));
    // A new slip needs level 3 and a change to a saved one level 4; cancelling in silbutonClick
    // needs 5.
    if (slip_->yeni() ? seviye < 3 : seviye < 4) {
        scm_mesaj_kritikdur(slip_->yeni() ? s("Yeni Cari Hareket Kaydetme Yetkiniz Yok") : s("Cari Hareketleri Değiştirme Yetkiniz Yok"));
        return;
    }
    if (const QString eksik = slip_->eksikKontrol(); !eksik.isEmpty()) {
        scm_mesaj_kritikdur(eksik);
        if (slip_->hedef() <= 0)
            (slip_->tur().tevdi ? portfoyKod_ : cariKod_)->setFocus();
        return;
    }
    // A number that is not one is refused: read as 0 it would store the slip under no number.
    const std::optional<qint64> girilen = girilenNo();
    if (!girilen) {
        scm_mesaj_kritikdur(QString::fromUtf8(core::kGecersizSayi));
        no_->setFocus();
        return;
    }
    const qint64 no = *girilen;
    if (const QString mesaj = slip_->degisiklikKontrol(no); !mesaj.isEmpty()) {
        scm_mesaj_kritikdur(mesaj);
        // The message itself tells whether the number is at fault, so the focus moves to it just
        // in that case.
        if (ChequeSlip::numaraHatasi(mesaj))
            no_->setFocus();
        return;
    }
    // Saving with every line marked deletes the slip too, hence the extra question.
    if (!slip_->yeni() && slip_->tumuIsaretli() &&
        !scm_onay(s("Bordrodaki tüm evraklar hareketleri silinecek olarak işaretlenmiş. Devam ederseniz bordro da silinecek. "
                    "Devam edilsin mi?")))
        return;
    switch (slip_->kaydet(no)) {
    case ChequeSlip::Sonuc::UygunsuzEvrak:
        // On a yes the unsuitable line is taken off, but the save is not repeated: the user sees
        // the changed list and has to save again.
        if (scm_onay(slip_->hata()))
            slip_->satirKaldir(slip_->uygunsuzSatir());
        satirlarYenile();
        return;
    case ChequeSlip::Sonuc::Hata:
        scm_mesaj_kritikdur(slip_->hata());
        satirlarYenile();
        return;
    case ChequeSlip::Sonuc::Tamam: break;
    }
    setDegisiklikVar(false);
    // The number is written back from the slip, which holds the one it was saved under.
    noYaz(slip_->bordroNo());
    // Runs after the save, because yeni() now picks the title of a saved slip.
    baslikAyarla();
    satirlarYenile();
    kasaYenile();
    scm_mesaj_tamam(QStringLiteral("Bordro Kaydedildi"));
    iptal_->show();
}

void Tbordrofrm::eskiBordroAcClick()
{
    const qint64 no = sec_cekbordrosu(slip_->tur().no);
    if (no != 0)
        eskiBordroYukle(no);
}

void Tbordrofrm::eskiBordroYukle(qint64 no)
{
    // Asked before loading, as eskiBordroAc replaces the lines held by the slip.
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return;
    // If the slip cannot be opened, the window's fields and change flag stay untouched.
    if (!slip_->eskiBordroAc(no))
        return;
    setDegisiklikVar(false);
    seciliKart_ = 0;
    noYaz(no);
    tarih_->setTarih(slip_->tarih());
    // Fills the name fields that baslikAyarla puts into the window title, so it has to come before
    // that call.
    hedefGoster();
    ozelKodGoster(QString());
    baslikAyarla();
    evrakPaneliTemizle();
    satirlarYenile();
    iptal_->show();
}

void Tbordrofrm::yeniBordroClick()
{
    if (degisiklikVar() && !scm_onay(s("Üzerinde çalıştığınız bordro kaydedilmeden kapatılacak. Devam edilsin mi?")))
        return;
    // Stays with the present kind: the same slip object is emptied, and the date field is not
    // touched.
    yeniDurum();
    no_->setFocus();
}

void Tbordrofrm::silbutonClick()
{
    if (core::yetki_seviye(QStringLiteral("YETKICARIHAREKET")) < 5) {
        scm_mesaj_kritikdur(s("Cari Hareketleri Silme Yetkiniz Yok"));
        return;
    }
    if (!scm_onay(s("Bordro ile birlikte bordrodaki tüm evrak hareketleri iptal edilecek. Emin misiniz?")))
        return;
    // A failed cancellation keeps the window open with the slip still in it.
    if (!slip_->iptal()) {
        scm_mesaj_kritikdur(slip_->hata());
        return;
    }
    kasaYenile();
    // Cleared before close(), since a cancelled slip has no unsaved work left to ask about.
    setDegisiklikVar(false);
    scm_mesaj_kritikdur(s("Bordro İptal Edildi"));
    close();
}

BordroBaskisi Tbordrofrm::baski() const
{
    // The target's name and the number come from the screen fields, so the print shows what the
    // user sees, saved or not. A number that cannot be read prints as 0.
    return bordroBaskisi(*slip_, baglam().login().firmaIsim(), slip_->tur().tevdi ? portfoyIsim_->text() : cariUnvan_->text(),
                         girilenNo().value_or(0));
}

void Tbordrofrm::butonyazdirClick()
{
    // A partly typed date is completed or refused first; otherwise the print would carry the
    // slip's earlier date.
    if (!tarih_->tamamlaVeyaReddet())
        return;
    bordroOnizle(baski(), this);
}

void Tbordrofrm::ozelkodbutonClick()
{
    QString kod, tam;
    // false leaves the present code alone. An accepted empty code clears it: kod is stored on the
    // slip, while tam is just the text shown.
    if (!sec_harozelkod(slip_->harOzelKod(), kod, tam))
        return;
    slip_->setHarOzelKod(kod);
    ozelKodGoster(kod.isEmpty() ? QString() : tam);
}

void bordroAcicisiniKaydet(core::OpenerTable& tablo)
{
    tablo.bordro.yeniBordroAc = [](int tur, const QDate& tarih) -> QWidget* {
        // An unknown kind is turned away before a window is made, and the caller gets a null
        // pointer.
        if (!bordroTuru(tur))
            return nullptr;
        auto* f = new Tbordrofrm;
        // The window has no parent to delete it, so its release is tied to the application
        // quitting.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, &QObject::deleteLater);
        f->yeniBordroAc(tur, tarih);
        return f;
    };
}

} // namespace finance
