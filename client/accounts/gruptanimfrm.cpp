// The group window: widgets bound to CardGroup, the kind's pickers, the states and the keys.
#include "accounts/gruptanimfrm.h"

#include "accounts/account_map.h"
#include "accounts/group_kinds.h"
#include "accounts/yenigruptanimfrm.h"

#include "grid/column_def.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "record_stamp.h"
#include "db_error.h"
#include "field_binding.h"
#include "formliste.h"
#include "tablo_islemleri.h"
#include "u_genel_bilgi.h"
#include "u_log.h"
#include "u_sec.h"
#include "u_yetki.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace accounts {
namespace {

// Runs the window in which a card group is opened, edited, saved and deleted. The widgets show
// grup_: basligiAl copies field edits into it, while member changes go to grup_ first and
// listeyiGoster then redraws the list. durum_ decides what is visible: 0 means no group is open, 2
// that one is being edited. The open and new buttons and closing first pass kayipOnayi, which asks
// before unsaved changes are dropped. After a group is loaded or created, ozelKodlariDoldur,
// durumAyarla, listeyiGoster and basliklariAyarla run in that order, the last reading the state
// set before it.
const QString kHak = QStringLiteral("GRUPTANIM");

QString s(const char* t) { return QString::fromUtf8(t); }

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

// The case numbers are the kinds of the grupTuru table, so a new kind needs a case here and in
// cokKart. An unknown kind gives 0, which tekKartEkle treats as a cancelled picker.
qint64 tekKart(int tip)
{
    switch (tip) {
    case 0: return sec_cari(0, {}, false, 0);
    case 1: return sec_stokmiktarli({}, false);
    case 2: return sec_depo({}, false, 0);
    case 3: return sec_grup(-1, {}, false, false);
    case 4: return sec_terminal(false, false, 0);
    case 5: return sec_pos({}, false, false, 0);
    default: return 0;
    }
}

// Returns the chosen cards as one text that goes unchanged to CardGroup::kartlarEkle; the empty
// text of an unknown kind makes kartlariEkle stop.
QString cokKart(int tip)
{
    switch (tip) {
    case 0: return sec_caricoklu(0, {}, false);
    case 1: return sec_stokcoklu({}, false);
    case 2: return sec_depocoklu({}, false);
    case 3: return sec_grupcoklu(-1, false);
    case 4: return sec_terminalcoklu({}, 0);
    case 5: return sec_poscoklu({}, false);
    default: return {};
    }
}

QPushButton* dugme(const char* metin, QWidget* ebeveyn)
{
    auto* b = new QPushButton(s(metin), ebeveyn);
    // A click leaves the focus where it was, so after a button is used the keypad's + and - still
    // reach the member list.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

constexpr const char* kKayipSorusu =
    "Üzerinde çalıştığınız gruptaki kaydedilmemiş bilgiler kaybolacak. Devam edilsin mi?";
constexpr const char* kBos = "Giriş Seçilmedi ya da Liste Boş";

// The first of code, name and special code longer than its grup column (PostgreSQL would refuse
// the save with its own error, SQLite store more than the column holds): the message with the
// field's limit, and the field; empty when every text fits.
QString uzunlukHatasi(const CardGroup& g, QWidget* kod, QWidget* isim, QWidget* ozelKod, QWidget*& alan)
{
    const struct {
        const char* etiket;
        const char* kolon;
        const QString& metin;
        QWidget* alan;
    } metinler[] = {{"Grup Kodu", "KOD", g.kod(), kod}, {"Grup İsmi", "ISIM", g.isim(), isim},
                    {"Özel Kod", "OZELKOD", g.ozelKod(), ozelKod}};
    for (const auto& m : metinler)
        if (QString hata = core::metinUzunlukHatasi(QStringLiteral("grup"), QLatin1String(m.kolon), s(m.etiket), m.metin);
            !hata.isEmpty()) {
            // Written only together with a message, so the caller may use alan only when the
            // returned text is not empty.
            alan = m.alan;
            return hata;
        }
    return {};
}

} // namespace

Tgruptanimfrm::Tgruptanimfrm(QWidget* parent) : QWidget(parent, Qt::Window), grup_(firma())
{
    setObjectName(QStringLiteral("gruptanimfrm"));
    // Closing destroys the object, so it must live on the heap and no pointer to it may be used
    // after an accepted close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The handlers call the pickers, the export and the map through these members, so they are set
    // before the buttons are connected.
    tekKartSecici = &tekKart;
    cokKartSecici = &cokKart;
    grupSecici = [] { return sec_grup(-1, {}, false, true); };
    excelegonder = &dbu_transfer_excelegonder;
    haritaCari = &harita_cariac;
    haritaCariler = &harita_carilerac;

    acButon = dugme("Eski Grup Aç [F3]", this);
    yeniButon = dugme("Yeni Grup Oluştur", this);
    kaydetButon = dugme("Kaydet [F5]", this);
    silButon = dugme("Listeyi Sil", this);
    gecmisButon = dugme("Kayıt Geçmişi", this);
    excelButon = dugme("Excel'e Gönder", this);
    digerButon = dugme("Diğer", this);
    kapatButon = dugme("Kapat [F4]", this);
    auto* ust = new QHBoxLayout;
    for (QPushButton* b : {acButon, yeniButon, kaydetButon, silButon, gecmisButon, excelButon, digerButon})
        ust->addWidget(b);
    ust->addStretch(1);
    ust->addWidget(kapatButon);

    baslikLabel = new QLabel(this);
    QFont kalin = baslikLabel->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 3);
    baslikLabel->setFont(kalin);

    // The header fields and the member list each sit in a panel of their own, so durumAyarla can
    // hide or show them as a whole.
    baslikPaneli = new QWidget(this);
    kodEdit = new QLineEdit(baslikPaneli);
    kodEdit->setObjectName(QStringLiteral("Edit1"));
    isimEdit = new QLineEdit(baslikPaneli);
    isimEdit->setObjectName(QStringLiteral("Edit2"));
    aktifCombo = new QComboBox(baslikPaneli);
    // The order is fixed: index 0 is read as active in basligiAl and set for an active group in
    // alanlariGoster.
    aktifCombo->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    ozelKodCombo = new QComboBox(baslikPaneli);
    ozelKodCombo->setEditable(true);
    auto* form = new QFormLayout(baslikPaneli);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Grup Kodu"), kodEdit);
    form->addRow(s("Grup İsmi"), isimEdit);
    form->addRow(QStringLiteral("Durum"), aktifCombo);
    form->addRow(s("Özel Kod"), ozelKodCombo);

    uyePaneli = new QWidget(this);
    model_ = new grid::GridModel(this);
    model_->setColumns({grid::column("SIRA", "#", 40), grid::column("KOD", "Kart Kodu", 120), grid::column("ISIM", "Kart İsmi", 300)});
    grid = new grid::GridView(uyePaneli);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setGridModel(model_);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Has to be set on the grid itself, because eventFilter compares the watched object with it.
    grid->installEventFilter(this);
    ekleButon = dugme("Kart Ekle [+]", uyePaneli);
    cikarButon = dugme("Kart Çıkar [-]", uyePaneli);
    yukariButon = dugme("Yukarı Taşı", uyePaneli);
    asagiButon = dugme("Aşağı Taşı", uyePaneli);
    ekleMenu = new QMenu(this);
    tekKartAction = ekleMenu->addAction(QStringLiteral("Tek Kart Ekle"));
    cokKartAction = ekleMenu->addAction(s("Çok Kart Ekle"));
    gridMenu = new QMenu(this);
    yukariAction = gridMenu->addAction(s("Yukarı Taşı"));
    asagiAction = gridMenu->addAction(s("Aşağı Taşı"));
    siraAction = gridMenu->addAction(s("Sıra Numarasını Elle Gir"));
    baslikMenu = new QMenu(this);
    aramaAction = baslikMenu->addAction(QStringLiteral("Bu Alanda Arama Yap"));
    digerMenu = new QMenu(this);
    seciliNoktaAction = digerMenu->addAction(s("Seçili Noktayı Harita Üzerinde Göster"));
    tumNoktalarAction = digerMenu->addAction(s("Tüm Noktaları Harita Üzerinde Göster"));
    auto* uyeDugmeleri = new QVBoxLayout;
    for (QPushButton* b : {ekleButon, cikarButon, yukariButon, asagiButon})
        uyeDugmeleri->addWidget(b);
    uyeDugmeleri->addStretch(1);
    auto* uyeDuzeni = new QHBoxLayout(uyePaneli);
    uyeDuzeni->setContentsMargins(0, 0, 0, 0);
    uyeDuzeni->addWidget(grid, 1);
    uyeDuzeni->addLayout(uyeDugmeleri);

    // Heading and fields from the top, the member list taking the free height, the buttons in
    // the bottom bar; with no group open the spacer keeps the heading at the top.
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslikLabel);
    ana->addWidget(baslikPaneli);
    ana->addWidget(uyePaneli, 1);
    ana->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ana->addLayout(ust);
    resize(640, 480);

    connect(acButon, &QPushButton::clicked, this, &Tgruptanimfrm::eskiGrupAc);
    connect(yeniButon, &QPushButton::clicked, this, &Tgruptanimfrm::yeniGrupOlustur);
    connect(kaydetButon, &QPushButton::clicked, this, &Tgruptanimfrm::grupKaydet);
    connect(silButon, &QPushButton::clicked, this, &Tgruptanimfrm::grupSil);
    connect(gecmisButon, &QPushButton::clicked, this, &Tgruptanimfrm::gecmisGoster);
    connect(excelButon, &QPushButton::clicked, this, &Tgruptanimfrm::excelGonder);
    connect(digerButon, &QPushButton::clicked, this,
            [this] { digerMenu->popup(digerButon->mapToGlobal(QPoint(0, digerButon->height()))); });
    // Goes through close() as F4 does, so closeEvent can still ask about unsaved changes and
    // refuse.
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    connect(ekleButon, &QPushButton::clicked, this,
            [this] { ekleMenu->popup(ekleButon->mapToGlobal(QPoint(ekleButon->width(), 0))); });
    connect(cikarButon, &QPushButton::clicked, this, &Tgruptanimfrm::kartCikar);
    connect(yukariButon, &QPushButton::clicked, this, &Tgruptanimfrm::yukariTasi);
    connect(asagiButon, &QPushButton::clicked, this, &Tgruptanimfrm::asagiTasi);
    connect(tekKartAction, &QAction::triggered, this, &Tgruptanimfrm::tekKartEkle);
    connect(cokKartAction, &QAction::triggered, this, &Tgruptanimfrm::cokKartEkle);
    connect(yukariAction, &QAction::triggered, this, &Tgruptanimfrm::yukariTasi);
    connect(asagiAction, &QAction::triggered, this, &Tgruptanimfrm::asagiTasi);
    connect(siraAction, &QAction::triggered, this, &Tgruptanimfrm::siraNumarasiGir);
    connect(seciliNoktaAction, &QAction::triggered, this, &Tgruptanimfrm::seciliNoktayiGoster);
    connect(tumNoktalarAction, &QAction::triggered, this, &Tgruptanimfrm::tumNoktalariGoster);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { gridMenu->popup(grid->viewport()->mapToGlobal(yer)); });
    connect(grid, &grid::GridView::headerClicked, this, [this](int kolon, const QPoint& yer) {
        // popup() returns at once, so the clicked column is kept here until aramaAction is
        // triggered and reads it.
        aramaKolonu_ = kolon;
        baslikMenu->popup(yer);
    });
    connect(aramaAction, &QAction::triggered, this, [this] { core::tablo_sutundaara(grid, aramaKolonu_); });
    // textChanged also fires when the program sets the text, not just on typing; basligiAl
    // therefore has to tell a load from an edit.
    for (QLineEdit* e : {kodEdit, isimEdit})
        connect(e, &QLineEdit::textChanged, this, &Tgruptanimfrm::basligiAl);
    connect(aktifCombo, &QComboBox::currentIndexChanged, this, &Tgruptanimfrm::basligiAl);
    connect(ozelKodCombo, &QComboBox::currentTextChanged, this, &Tgruptanimfrm::basligiAl);

    const auto kisayol = [this](const QKeySequence& k, auto&& f) {
        auto* sc = new QShortcut(k, this);
        // The key works whichever widget of the window has the focus, and also while the matching
        // button is hidden; the handlers must check the state themselves.
        sc->setContext(Qt::WindowShortcut);
        connect(sc, &QShortcut::activated, this, f);
    };
    kisayol(QKeySequence(Qt::Key_F3), [this] { eskiGrupAc(); });
    kisayol(QKeySequence(Qt::Key_F5), [this] { grupKaydet(); });
    kisayol(QKeySequence(Qt::Key_F4), [this] { close(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_Tab), [] { core::formliste_sec(); });
    kisayol(QKeySequence(Qt::CTRL | Qt::Key_H), [] { scm_hesapmakinesi(0, 0); });
    core::formliste_ekle(this);
}

Tgruptanimfrm::~Tgruptanimfrm()
{
    // Takes back the registration made at the end of the constructor, so the window list does not
    // keep an entry for a destroyed window.
    core::formliste_kaldir(this);
}

void Tgruptanimfrm::grupAc(int tip)
{
    // The kind has to be in grup_ before durumAyarla(0), which empties the group again but passes
    // on grup_.tip().
    grup_.yeniGrup(tip, {}, {});
    ozelKodlariDoldur();
    durumAyarla(0);
    basliklariAyarla();
    show();
    raise();
    activateWindow();
}

void Tgruptanimfrm::ozelKodlariDoldur()
{
    // Refilling the combo changes its text. With a group already open, the signal would run
    // basligiAl while the fields still show the old group, and its code and name would be written
    // over the one just loaded.
    const QSignalBlocker sessiz(ozelKodCombo);
    core::ozelkod_combodoldur(ozelKodCombo, 11);
    // The fill can leave another text in the edit line, so the group's own special code is put
    // back.
    ozelKodCombo->setEditText(grup_.ozelKod());
}

// Sets the state and makes the widgets fit it. Any state other than 2 also empties grup_, so
// unsaved work must have been confirmed or deleted before the call.
void Tgruptanimfrm::durumAyarla(int durum)
{
    durum_ = durum;
    const bool acik = durum != 0;
    baslikPaneli->setVisible(acik);
    uyePaneli->setVisible(acik);
    for (QPushButton* b : {kaydetButon, silButon, gecmisButon})
        b->setVisible(durum == 2);
    excelButon->setVisible(acik);
    if (durum != 2) {
        // Only the kind survives; basliklariAyarla still needs it for the heading after a group is
        // deleted.
        grup_.yeniGrup(grup_.tip(), {}, {});
        listeyiGoster(-1);
    }
    // Runs last, so the fields show the group as it stands after a possible reset.
    alanlariGoster();
}

// Depends on both durum_ and grup_, so it is called again after each change of state, load, save
// or delete.
void Tgruptanimfrm::basliklariAyarla()
{
    setWindowTitle(grupPencereBasligi(grup_.tip(), grup_.yeni(), grup_.isim()));
    baslikLabel->setText(grupTuru(grup_.tip()).baslik);
    // The map actions in this menu pass member ids to account maps, so the button shows only for
    // kind 0 with a group open.
    digerButon->setVisible(durum_ != 0 && grup_.tip() == 0);
}

void Tgruptanimfrm::alanlariGoster()
{
    // Each setter below fires a change signal. Without the flag, setting the code would run
    // basligiAl, which would copy the old name from isimEdit into grup_ before the next line reads
    // the new one.
    alanlarYukleniyor_ = true;
    kodEdit->setText(grup_.kod());
    isimEdit->setText(grup_.isim());
    aktifCombo->setCurrentIndex(grup_.aktif() ? 0 : 1);
    ozelKodCombo->setEditText(grup_.ozelKod());
    alanlarYukleniyor_ = false;
}

void Tgruptanimfrm::basligiAl()
{
    // Outside state 2 the fields belong to no group, and during a load they are half old and half
    // new; in both cases nothing may flow back.
    if (alanlarYukleniyor_ || durum_ != 2)
        return;
    grup_.basligiAyarla(kodEdit->text(), isimEdit->text(), aktifCombo->currentIndex() == 0, ozelKodCombo->currentText());
}

// Rebuilds the list from grup_.uyeler() in the same order, so a source row of the grid is also the
// index of the member. The other methods rely on this when they pass guncelSatir() to grup_.
void Tgruptanimfrm::listeyiGoster(int guncel)
{
    // The model points at liste_, so it is detached before liste_ is replaced and attached again
    // once the rows are in.
    model_->setDataset(nullptr);
    liste_ = db::Dataset(QStringList{QStringLiteral("SIRA"), QStringLiteral("ID"), QStringLiteral("KOD"), QStringLiteral("ISIM")});
    const QList<GrupUyesi>& u = grup_.uyeler();
    QVector<db::Dataset::Row> satirlar;
    for (int i = 0; i < u.size(); ++i)
        satirlar.append(db::Dataset::Row{i + 1, u[i].id, u[i].kod, u[i].isim});
    liste_.setRows(std::move(satirlar));
    model_->setDataset(&liste_);
    // An empty list is left out because clamp needs a lower bound no greater than the upper, and
    // here that would be 0 and -1. Otherwise a row past the end moves to the last: after removing
    // row 4 of five, 4 becomes 3.
    if (!u.isEmpty())
        satiraGit(std::clamp(guncel, 0, int(u.size()) - 1));
}

int Tgruptanimfrm::guncelSatir() const
{
    return grid->currentSourceRow();
}

void Tgruptanimfrm::satiraGit(int satir)
{
    grid->setCurrentSourceRow(satir);
}

// True means the current group may be dropped: either nothing changed or the user agreed. The
// fields are copied first so that the header counts in degisti(), and the question appears only
// when there is something to lose.
bool Tgruptanimfrm::kayipOnayi()
{
    basligiAl();
    return !grup_.degisti() || scm_onay(s(kKayipSorusu));
}

void Tgruptanimfrm::yeniGrupOlustur()
{
    if (!kayipOnayi())
        return;
    int tip = -1;
    // A group not yet saved hands its code and name to the dialog as starting values; a saved one
    // starts it empty, so its code is not offered for the new group.
    QString kod = grup_.yeni() ? grup_.kod() : QString(), isim = grup_.yeni() ? grup_.isim() : QString();
    Tyenigruptanimfrm dialog(this);
    // Cancelling here leaves grup_ and the window as they were; the group is replaced only after
    // the dialog is accepted.
    if (!dialog.grupSor(tip, kod, isim))
        return;
    grup_.yeniGrup(tip, kod, isim);
    ozelKodlariDoldur();
    durumAyarla(2);
    listeyiGoster(-1);
    basliklariAyarla();
    grid->setFocus(); // the numeric pad's + and - then reach the members, not the code field
}

void Tgruptanimfrm::eskiGrupAc()
{
    if (!kayipOnayi())
        return;
    const qint64 id = grupSecici();
    if (id <= 0)
        return;
    scm_bekleme_goster();
    try {
        const bool bulundu = grup_.yukle(id);
        // The wait display is closed on the normal path and again in the catch, in both cases
        // before anything else is shown.
        scm_bekleme_kapat();
        if (!bulundu)
            return;
    } catch (const core::DbError& e) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        return;
    }
    ozelKodlariDoldur();
    // State 2 must come after the load: any other state would empty the group just read.
    durumAyarla(2);
    listeyiGoster(0);
    basliklariAyarla();
    grid->setFocus();
}

// Returns true only when the group was written; a wrong state, a missing right, a failed check or
// a database error gives false and leaves the group open.
bool Tgruptanimfrm::grupKaydet()
{
    // Needed although the button is hidden in other states, since F5 calls this at any time.
    if (durum_ != 2)
        return false;
    basligiAl();
    // A first save and a change of an existing group are separate rights, chosen by whether the
    // group is new.
    if (!(grup_.yeni() ? core::yetki_kartkaydetme(kHak) : core::yetki_kartduzeltme(kHak)))
        return false;
    if (grup_.isim().isEmpty()) {
        scm_mesaj_kritikdur(s("Grup İsmi Belirtmelisiniz"));
        isimEdit->setFocus();
        return false;
    }
    // Set by uzunlukHatasi to the field at fault, which then gets the focus.
    QWidget* uzun = nullptr;
    if (const QString hata = uzunlukHatasi(grup_, kodEdit, isimEdit, ozelKodCombo, uzun); !hata.isEmpty()) {
        scm_mesaj_kritikdur(hata);
        uzun->setFocus();
        return false;
    }
    // Both are read before the save: the closing message must tell a first save from an update,
    // and the list is rebuilt afterwards and needs its current row back.
    const bool yeniydi = grup_.yeni();
    const int guncel = guncelSatir();
    scm_bekleme_goster();
    try {
        grup_.kaydet(core::kayitKullanicisi());
    } catch (const core::DbError& e) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    scm_bekleme_kapat();
    listeyiGoster(guncel);
    basliklariAyarla();
    scm_mesaj_tamam(yeniydi ? QStringLiteral("Yeni Grup Kaydedildi") : s("Grup Kartı Güncellendi"));
    return true;
}

void Tgruptanimfrm::grupSil()
{
    // The checks run left to right, so the user is asked to confirm only when a group is open and
    // the right to delete is there.
    if (durum_ != 2 || !core::yetki_kartsilme(kHak) || !scm_onay(s("Grup kartı silinecek. Onaylıyor musunuz?")))
        return;
    try {
        grup_.sil();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    // Reached only after the delete succeeded; on an error the group stays open and editable.
    // State 0 then clears the group and hides the panels.
    durumAyarla(0);
    basliklariAyarla();
    scm_mesaj_tamam(s("Grup Kartı Silindi"));
}

// Adds what the picker chose (a cancelled picker adds nothing), the last row current.
void Tgruptanimfrm::kartlariEkle(const std::function<QString()>& secici)
{
    if (durum_ == 0)
        return;
    const QString idler = secici();
    if (idler.isEmpty())
        return;
    try {
        grup_.kartlarEkle(idler);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    // Also runs after an error, so the list again matches what grup_ holds. With no members the
    // argument is -1 and no row is selected.
    listeyiGoster(int(grup_.uyeler().size()) - 1);
    grid->setFocus();
}

void Tgruptanimfrm::tekKartEkle()
{
    // Turns the single id into text so that one card and many cards take the same path; an id of 0
    // or less becomes the empty text of a cancelled picker.
    kartlariEkle([this] {
        const qint64 id = tekKartSecici(grup_.tip());
        return id > 0 ? QString::number(id) : QString();
    });
}

void Tgruptanimfrm::cokKartEkle()
{
    kartlariEkle([this] { return cokKartSecici(grup_.tip()); });
}

void Tgruptanimfrm::kartCikar()
{
    const int satir = guncelSatir();
    if (durum_ == 0 || satir < 0)
        return;
    grup_.cikar(satir);
    // The same row number now belongs to the member that followed; if the last one was removed,
    // listeyiGoster falls back to the new last row.
    listeyiGoster(satir);
}

void Tgruptanimfrm::yukariTasi()
{
    // The list is redrawn only when yukari reports a move, and the selection follows the card:
    // from row 3 it goes to row 2.
    const int satir = guncelSatir();
    if (grup_.yukari(satir))
        listeyiGoster(satir - 1);
}

void Tgruptanimfrm::asagiTasi()
{
    const int satir = guncelSatir();
    if (grup_.asagi(satir))
        listeyiGoster(satir + 1);
}

void Tgruptanimfrm::siraNumarasiGir()
{
    const int satir = guncelSatir();
    if (satir < 0)
        return;
    // Rows count from 0 but the user sees numbers from 1, so row 4 offers 5 as the starting value.
    const double sira = scm_sayisecim(s("Sıra Numarası Girin"), 0, satir + 1);
    // -1 ends the entry without a message; any other value of 0 or below is answered with the
    // error.
    if (sira == -1)
        return;
    if (sira <= 0) {
        scm_mesaj2_kritikdur(s("Sıra Numarası 0'dan büyük olmalıdır"), 2, this);
        return;
    }
    // The cap keeps the conversion in range, as a double too large for int has no defined result.
    // siraDegistir returns the row to select afterwards.
    listeyiGoster(grup_.siraDegistir(satir, int(qMin(sira, 1e9))));
}

void Tgruptanimfrm::gecmisGoster()
{
    // A new group has no stored row to read the user and time from.
    if (grup_.yeni())
        return;
    db::Dataset satir;
    firma().query(QStringLiteral("SELECT KKULLANICI,KTARIHSAAT FROM grup WHERE ID=?"), satir, {grup_.id()});
    // A missing time stamp is shown as empty text.
    const QString zaman = satir.isNull(QStringLiteral("KTARIHSAAT"))
                              ? QString()
                              : satir.dateTime(QStringLiteral("KTARIHSAAT")).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    core::log_goster(satir.text(QStringLiteral("KKULLANICI")), zaman, 122, grup_.id());
}

void Tgruptanimfrm::excelGonder()
{
    if (!excelegonder(grid, windowTitle()))
        scm_mesaj_kritikdur(QStringLiteral("Excel ile haberleşme hatası"));
}

void Tgruptanimfrm::seciliNoktayiGoster()
{
    const int satir = guncelSatir();
    if (satir < 0) {
        scm_mesaj_kritikdur(s(kBos));
        return;
    }
    // The row can index uyeler() directly because listeyiGoster fills the grid in member order.
    haritaCari(grup_.uyeler()[satir].id);
}

void Tgruptanimfrm::tumNoktalariGoster()
{
    if (grup_.uyeler().isEmpty()) {
        scm_mesaj_kritikdur(s(kBos));
        return;
    }
    QStringList idler;
    for (const GrupUyesi& u : grup_.uyeler())
        idler << QString::number(u.id);
    haritaCariler(idler);
}

// Handles + and - from the numeric pad only; the same signs on the main keys are left to the
// focused widget. The result says whether the key was used, and both callers pass an unused key
// on.
bool Tgruptanimfrm::tusPadi(const QKeyEvent* olay)
{
    if (!(olay->modifiers() & Qt::KeypadModifier))
        return false;
    if (olay->key() == Qt::Key_Plus)
        tekKartEkle();
    else if (olay->key() == Qt::Key_Minus)
        kartCikar();
    else
        return false;
    return true;
}

// Gets the keys the focused child did not take, so a + typed in a text field stays in the field.
void Tgruptanimfrm::keyPressEvent(QKeyEvent* olay)
{
    if (!tusPadi(olay))
        QWidget::keyPressEvent(olay);
}

// Closing by the button, F4 or the title bar loses unsaved members and header as opening
// another group would: the same question, and "no" keeps the window.
void Tgruptanimfrm::closeEvent(QCloseEvent* olay)
{
    if (!kayipOnayi()) {
        olay->ignore();
        return;
    }
    QWidget::closeEvent(olay);
}

// The grid would take + and - for its keyboard search; the window's keys come first.
bool Tgruptanimfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (hedef == grid && olay->type() == QEvent::KeyPress && tusPadi(static_cast<QKeyEvent*>(olay)))
        return true;
    return QWidget::eventFilter(hedef, olay);
}

} // namespace accounts
