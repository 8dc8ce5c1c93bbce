// The special-code settings dialog: widgets bound to SpecialCodes, the Part's keys in the
// dialog's key preview (Enter forward, Esc back along kind list, short name, description).
#include "accounts/ozelkodayarfrm.h"

#include "accounts/special_code_list.h"
#include "accounts/special_codes.h"

#include "grid/column_def.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "yerel_dialog_sonuclari.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace accounts {
namespace {

// Builds the accessor anew on each call from the current client context, so the dialog keeps no
// connection of its own between actions.
SpecialCodes kodlar() { return SpecialCodes(core::ClientContext::current()->data.FirmaConnection); }

// The table whose column widths limit both text fields, in alanlariTemizle while typing and in
// alanlarSigiyor before a save.
const QString kTablo = QStringLiteral("stokozelkod");

} // namespace

// Builds the widgets and wires the signals but reads no codes: the grid's model stays without a
// dataset until hazirla picks a kind.
Tozelkodayarfrm::Tozelkodayarfrm(QWidget* parent)
    : core::YerelDialog("ozelkodayarfrm", QString::fromUtf8("Özel Kod Ayarları"), false, parent)
{
    turListesi = new QListWidget(this);
    turListesi->setObjectName(QStringLiteral("ListBox1"));
    // The list's row is the kind's number less one: turSec and the row handler convert by that
    // offset, so sorting the list or adding a heading row would select the wrong kind.
    for (const OzelKodTuru& t : ozelKodTurleri())
        turListesi->addItem(t.ad);
    turListesi->setFixedWidth(190);

    model_ = new grid::GridModel(this);
    model_->setColumns({grid::column("KISAISIM", "Kısa İsim", 110), grid::column("ACIKLAMA", "Açıklama", 230)});
    grid = new grid::GridView(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setGridModel(model_);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    popup = new QMenu(this);
    duzeltAction = popup->addAction(QStringLiteral("Duzelt"));
    silAction = popup->addAction(QStringLiteral("Sil"));

    kisaAdiEdit = new QLineEdit(this);
    kisaAdiEdit->setObjectName(QStringLiteral("Edit1"));
    aciklamaEdit = new QLineEdit(this);
    aciklamaEdit->setObjectName(QStringLiteral("Edit2"));
    kaydetButon = new QPushButton(QStringLiteral("Kaydet"), this);
    yeniButon = new QPushButton(QStringLiteral("Yeni"), this);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);

    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QString::fromUtf8("Özel Kod"), this));
    sol->addWidget(turListesi, 1);
    auto* alanlar = new QFormLayout;
    alanlar->addRow(QString::fromUtf8("Kısa Adı"), kisaAdiEdit);
    alanlar->addRow(QString::fromUtf8("Açıklama"), aciklamaEdit);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kaydetButon);
    dugmeler->addWidget(yeniButon);
    dugmeler->addStretch(1);
    dugmeler->addWidget(kapatButon);
    auto* sag = new QVBoxLayout;
    sag->addWidget(grid, 1);
    sag->addLayout(alanlar);
    sag->addLayout(dugmeler);
    auto* ana = new QHBoxLayout(this);
    ana->addLayout(sol);
    ana->addLayout(sag, 1);
    resize(620, 420);

    // Row -1 (no current row) is passed over, and so is the row of the kind already shown, which
    // would otherwise clear the fields and read the list again. With tur_ at 3, row 2 does nothing
    // and row 3 loads kind 4.
    connect(turListesi, &QListWidget::currentRowChanged, this, [this](int satir) {
        if (satir >= 0 && satir + 1 != tur_)
            turSec(satir + 1);
    });
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping; the grid itself would be off by its header and frame.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { popup->popup(grid->viewport()->mapToGlobal(yer)); });
    connect(duzeltAction, &QAction::triggered, this, &Tozelkodayarfrm::duzelt);
    connect(silAction, &QAction::triggered, this, &Tozelkodayarfrm::sil);
    connect(kaydetButon, &QPushButton::clicked, this, &Tozelkodayarfrm::ozelKodEkle);
    connect(yeniButon, &QPushButton::clicked, this, &Tozelkodayarfrm::yeni);
    connect(kapatButon, &QPushButton::clicked, this, [this] { done(core::kIptal); });
}

void Tozelkodayarfrm::ayarAc()
{
    hazirla();
    calistir("ozelkodayar", windowTitle());
    // The model points at degerler_, so it lets go before the dataset is replaced.
    model_->setDataset(nullptr);
    degerler_ = db::Dataset();
}

void Tozelkodayarfrm::hazirla()
{
    // No kind is current until turSec accepts one. It does not compare with the earlier kind, so
    // each opening reads the list afresh.
    tur_ = 0;
    turSec(1);
    odakla(turListesi, false);
}

// Makes a kind current and shows its codes. An unknown number changes nothing; otherwise tur_ is
// set first, because the listing that yeni starts reads it.
void Tozelkodayarfrm::turSec(int tur)
{
    if (!ozelKodTuru(tur))
        return;
    tur_ = tur;
    {
        // Moving the row would emit currentRowChanged; it is kept silent because the load is
        // started below, once, whether the user or the code chose the kind.
        const QSignalBlocker sessiz(turListesi);
        turListesi->setCurrentRow(tur - 1);
    }
    yeni();
}

// Reads the current kind's codes again. The model is detached while degerler_ is replaced, and a
// failed read leaves an empty grid, not the rows of another kind.
void Tozelkodayarfrm::listele()
{
    model_->setDataset(nullptr);
    try {
        degerler_ = kodlar().liste(tur_);
    } catch (const core::DbError& e) {
        degerler_ = db::Dataset();
        scm_mesaj_kritikdur(e.message());
    }
    model_->setDataset(&degerler_);
    if (model_->rowCount() > 0)
        grid->setCurrentViewRow(0);
}

// Empty fields, typing limited to the columns' widths again (a long value moved in widened them).
void Tozelkodayarfrm::alanlariTemizle()
{
    // An empty eskiKisa_ is what marks a new entry: ozelKodEkle adds while it is empty and updates
    // once duzelt has filled it.
    eskiKisa_.clear();
    eskiAciklama_.clear();
    kisaAdiEdit->clear();
    aciklamaEdit->clear();
    core::metinAlaniSiniri(kisaAdiEdit, core::kolonGenisligi(kTablo, QStringLiteral("KISAISIM")));
    core::metinAlaniSiniri(aciklamaEdit, core::kolonGenisligi(kTablo, QStringLiteral("ACIKLAMA")));
}

// Both texts within their columns, else the limit is named and the field focused.
bool Tozelkodayarfrm::alanlarSigiyor()
{
    // The short name is checked first and the loop stops at the first text that does not fit, so
    // with both too long only the short name is reported.
    for (auto [alan, kolon, etiket] : {std::tuple{kisaAdiEdit, "KISAISIM", "Kısa Adı"}, {aciklamaEdit, "ACIKLAMA", "Açıklama"}})
        if (!core::metinSigiyor(kTablo, QLatin1String(kolon), QString::fromUtf8(etiket), alan->text())) {
            odakla(alan, false);
            return false;
        }
    return true;
}

void Tozelkodayarfrm::yeni()
{
    alanlariTemizle();
    listele();
}

// Moves the selected code into the fields and remembers its stored texts. The old short name
// switches the next save to an update; the old description is what the records using the code are
// counted by.
void Tozelkodayarfrm::duzelt()
{
    const int satir = grid->currentSourceRow();
    if (satir < 0)
        return;
    eskiKisa_ = model_->text(satir, QStringLiteral("KISAISIM"));
    eskiAciklama_ = model_->text(satir, QStringLiteral("ACIKLAMA"));
    // Whole, also a text longer than the column (stored by an engine that kept it): the save names it.
    kisaAdiEdit->setText(core::tumunuAl(kisaAdiEdit, eskiKisa_));
    aciklamaEdit->setText(core::tumunuAl(aciklamaEdit, eskiAciklama_));
    odakla(kisaAdiEdit, true);
}

void Tozelkodayarfrm::sil()
{
    const int satir = grid->currentSourceRow();
    if (satir < 0)
        return;
    try {
        kodlar().sil(tur_, model_->text(satir, QStringLiteral("KISAISIM")));
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    // The list alone is read again, so text in the fields stays. Clearing the old values makes the
    // next save an addition, as the code being edited may be the one just deleted.
    listele();
    eskiKisa_.clear();
    eskiAciklama_.clear();
}

// After a save: the kind listed again, the fields and old values cleared, the note, the short name.
void Tozelkodayarfrm::kaydedildi(const QString& bildiri)
{
    yeni();
    scm_mesaj2_tamam(bildiri, 2, this);
    odakla(kisaAdiEdit, false);
}

void Tozelkodayarfrm::kisaIsimIste()
{
    scm_mesaj2_kritikdur(QString::fromUtf8("Özel kod için kısa isim girmelisiniz"), 2, this);
    odakla(kisaAdiEdit, false);
}

// The save for both the button and Enter in the description. Each refusal or failed write returns
// before kaydedildi, so the typed texts stay for another try.
void Tozelkodayarfrm::ozelKodEkle()
{
    if (!eskiKisa_.isEmpty()) {
        ozelKodDuzelt();
        return;
    }
    if (kisaAdiEdit->text().isEmpty()) {
        kisaIsimIste();
        return;
    }
    if (!alanlarSigiyor())
        return;
    try {
        kodlar().ekle(tur_, kisaAdiEdit->text(), aciklamaEdit->text());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    kaydedildi(QString::fromUtf8("Özel kod kaydı tamamlandı"));
}

// A "no" to the question, like a failed write, leaves the value and every record as they were.
void Tozelkodayarfrm::ozelKodDuzelt()
{
    if (kisaAdiEdit->text().isEmpty()) {
        kisaIsimIste();
        return;
    }
    if (!alanlarSigiyor())
        return;
    const QString yeniAciklama = aciklamaEdit->text();
    try {
        SpecialCodes k = kodlar();
        const QList<qint64> sayilar = k.say(tur_, eskiAciklama_);
        // An empty question means no records need renaming: the width check and the confirmation
        // are both skipped, and yenidenAdlandir gets false as its last argument. With a question,
        // that argument is true, and is reached only after a yes.
        const QString soru = SpecialCodes::soru(tur_, eskiAciklama_, yeniAciklama, sayilar);
        // The records' columns may be narrower than the list's: refused before the question.
        if (const QString sigmayan = soru.isEmpty() ? QString() : k.sigmayanKayit(tur_, eskiAciklama_, yeniAciklama);
            !sigmayan.isEmpty()) {
            scm_mesaj_kritikdur(sigmayan);
            odakla(aciklamaEdit, false);
            return;
        }
        if (!soru.isEmpty() && !scm_onay(soru))
            return;
        k.yenidenAdlandir(tur_, eskiKisa_, eskiAciklama_, kisaAdiEdit->text(), yeniAciklama, !soru.isEmpty());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    kaydedildi(QString::fromUtf8("Özel kod kaydı güncellendi"));
}

// Returns true only for a key it has acted on. Enter goes from kind list to short name to
// description and then saves; Esc goes the other way and closes the dialog from the list.
bool Tozelkodayarfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay), esc = olay->key() == Qt::Key_Escape;
    if (!enter && !esc)
        return false;
    if (hedef == turListesi) {
        if (enter)
            odakla(kisaAdiEdit, false);
        else
            done(core::kIptal);
    } else if (hedef == kisaAdiEdit) {
        // The cast gives both branches one pointer type; a line edit and a list widget have no
        // common one the conditional could pick.
        odakla(enter ? static_cast<QWidget*>(aciklamaEdit) : turListesi, false);
    } else if (hedef == aciklamaEdit) {
        if (enter)
            ozelKodEkle();
        else
            odakla(kisaAdiEdit, false);
    } else {
        // On other widgets, such as the grid or the buttons, Enter and Esc are left unhandled
        // here.
        return false;
    }
    return true;
}

} // namespace accounts
