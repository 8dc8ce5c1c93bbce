// The two windows of alternative invoice addresses: rows read by the account's ID, inserted with
// the record writer's lists and deleted by ID; notices are the timed modal notes of one tick.
#include "accounts/carifaturaadresfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formlar.h"
#include "mesaj2frm.h"
#include "onayfrm.h"

#include "db/connection.h"
#include "ui/scripted_form.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QFormLayout>

namespace accounts {
namespace {

// Decodes the narrow literals explicitly as UTF-8, which the Turkish letters in them need.
QString s(const char* t) { return QString::fromUtf8(t); }
core::Tdata2& yazici() { return core::ClientContext::current()->data2; }
const QString kBosListe = s("Giriş seçilmedi ya da liste boş");

void basarisiz(const QString& metin, QWidget* sahip) { core::mesaj2frm().basarisizGosterBekle(metin, 1, sahip); }
void basarili(const QString& metin, QWidget* sahip) { core::mesaj2frm().basariliGosterBekle(metin, 1, sahip); }

// A record writer failure reaches the user as its error; the window stays as it is.
template <typename F>
bool yaz(F&& f)
{
    // Only core::DbError becomes a message and false; an exception of another type passes on to
    // the caller. Callers use the result to decide whether to go on, so f must throw to signal
    // failure, not return a value.
    try {
        f();
        return true;
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
}

// The bold heading that names the account.
QLabel* baslikEtiketiEkle(QWidget* sahip, QVBoxLayout* kok)
{
    auto* l = new QLabel(sahip);
    l->setObjectName(QStringLiteral("baslikEtiketi"));
    QFont kalin = l->font();
    kalin.setBold(true);
    l->setFont(kalin);
    kok->addWidget(l);
    return l;
}

} // namespace

// Both windows build their list here, so they share one column layout: 0 is the hidden ID, 1 to 3
// are the address, province and district. The row filling and the readers of a row address cells
// by these numbers; a moved column has to be moved there too.
QTableWidget* faturaAdresTablosu(QWidget* sahip)
{
    auto* t = new QTableWidget(0, 4, sahip);
    t->setObjectName(QStringLiteral("tablo"));
    t->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Fatura Adresi"), QStringLiteral("İli"), QStringLiteral("İlçesi")});
    // Hidden but still filled: the ID is later read back from this cell's text to delete, edit or
    // pick the row.
    t->setColumnHidden(0, true);
    t->setColumnWidth(1, 260);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

// Fills the heading and the list for one account. Both are emptied first, so a failed read leaves
// nothing of the account shown before. The two reads are independent: an error while opening the
// account is reported, and the address rows are read all the same.
void faturaAdresleriniGoster(qint64 chId, QLabel* baslik, QTableWidget* tablo)
{
    tablo->setRowCount(0);
    baslik->clear();
    db::Connection& c = core::ClientContext::current()->data.FirmaConnection;
    yaz([&] {
        // An account that is not found leaves the heading empty, without a message.
        if (yazici().chtanimAc(chId))
            baslik->setText(yazici().chtanim.text(QStringLiteral("CHUNVAN")));
    });
    db::Dataset satirlar;
    const QString sql = QStringLiteral("SELECT fa.ID,fa.ADRES,fa.ILI,fa.ILCESI from faturaadres fa where fa.CHID=? ORDER BY fa.ID");
    if (!c.query(sql, satirlar, {chId})) {
        scm_mesaj_kritikdur(c.lastError());
        return;
    }
    for (satirlar.first(); !satirlar.eof(); satirlar.next()) {
        const int r = tablo->rowCount();
        tablo->insertRow(r);
        // k counts the table columns while the loop names the fields, so the order of names must
        // match the headings: ID goes to column 0, ILCESI to column 3.
        int k = 0;
        for (const char* alan : {"ID", "ADRES", "ILI", "ILCESI"})
            tablo->setItem(r, k++, new QTableWidgetItem(satirlar.text(QLatin1String(alan))));
    }
    // Column 1, because column 0 is hidden. A list with rows thus starts with its first row as the
    // current one.
    if (tablo->rowCount() > 0)
        tablo->setCurrentCell(0, 1);
}

// ---- Tcarifaturaadresfrm

Tcarifaturaadresfrm::Tcarifaturaadresfrm(QWidget* parent)
    : YerelDialog("Tcarifaturaadresfrm", QStringLiteral("Alternatif Cari Adresleri"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    baslikEtiketi = baslikEtiketiEkle(this, kok);
    auto* form = new QFormLayout;
    adresEdit = new QLineEdit(this);
    adresEdit->setObjectName(QStringLiteral("adresEdit"));
    ilEdit = new QLineEdit(this);
    ilEdit->setObjectName(QStringLiteral("ilEdit"));
    ilceEdit = new QLineEdit(this);
    ilceEdit->setObjectName(QStringLiteral("ilceEdit"));
    form->addRow(QStringLiteral("Cari Fatura Adresi"), adresEdit);
    form->addRow(QStringLiteral("İli"), ilEdit);
    form->addRow(QStringLiteral("İlçesi"), ilceEdit);
    kok->addLayout(form);
    // The field names tie each edit to its column in faturaadres; alanlariTemizle limits the
    // typing through these bindings and kaydet checks the lengths through them.
    baglar_.bagla(adresEdit, QStringLiteral("ADRES"), core::AlanTuru::Metin);
    baglar_.bagla(ilEdit, QStringLiteral("ILI"), core::AlanTuru::Metin);
    baglar_.bagla(ilceEdit, QStringLiteral("ILCESI"), core::AlanTuru::Metin);
    tablo = faturaAdresTablosu(this);
    kok->addWidget(tablo, 1);
    auto* not_ = new QLabel(s("Fatura, irsaliye ve sipariş girişlerinde adres kutusunda iken F2 kısayolunu kullanarak "
                              "Cari kart için belirtilmiş alternatif cari adreslerini seçebilirsiniz"),
                            this);
    not_->setWordWrap(true);
    kok->addWidget(not_);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* kaydetButon = new QPushButton(this); // Enter in the district; pressed by scripted answers
    kaydetButon->setObjectName(QStringLiteral("kaydetButon"));
    kaydetButon->hide();
    ui::setButtonResult(kaydetButon, kKaydet);
    // The click saves but does not call done(), so the window stays open for the next address.
    connect(kaydetButon, &QPushButton::clicked, this, [this] { kaydet(); });
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    kapatButon->setObjectName(QStringLiteral("kapatButon"));
    ui::setButtonResult(kapatButon, kKapat);
    connect(kapatButon, &QPushButton::clicked, this, [this] { done(kKapat); });
    dugmeler->addWidget(kapatButon);
    kok->addLayout(dugmeler);

    menu = new QMenu(this);
    connect(menu->addAction(s("Düzeltme Alanlarına Taşı")), &QAction::triggered, this, [this] { duzeltmeAlanlarinaTasi(); });
    connect(menu->addAction(QStringLiteral("Sil")), &QAction::triggered, this, [this] { sil(); });
    tablo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the coordinates of the table's viewport, not of the table, so it is
    // mapped from the viewport; otherwise the menu would be off by the header's height.
    connect(tablo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu->popup(tablo->viewport()->mapToGlobal(p)); });
    resize(560, 380);
}

// Opens the window for one account. The edit mark is dropped first, since an ID left from an
// earlier account would make the next save delete that row. The list is read before calistir
// because the heading it fills is passed on there.
void Tcarifaturaadresfrm::adresleriAc(qint64 chId)
{
    chId_ = chId;
    duzeltilen_ = 0;
    alanlariTemizle();
    listeyiYenile();
    odakla(adresEdit, false);
    calistir(kFaturaAdresTuru, baslikEtiketi->text());
}

// Empty fields, typing limited to the columns' widths again (a long row moved in widened them).
void Tcarifaturaadresfrm::alanlariTemizle()
{
    adresEdit->clear();
    ilEdit->clear();
    ilceEdit->clear();
    baglar_.uzunluklariSinirla(QStringLiteral("faturaadres"));
}

void Tcarifaturaadresfrm::listeyiYenile() { faturaAdresleriniGoster(chId_, baslikEtiketi, tablo); }

// Gives the ID of the current row, or 0 when there is none; the callers take 0 as "nothing
// selected".
qint64 Tcarifaturaadresfrm::seciliId() const
{
    const int r = tablo->currentRow();
    if (r < 0 || r >= tablo->rowCount())
        return 0;
    return tablo->item(r, 0)->text().toLongLong();
}

// Saves the fields as a new address or as the replacement of the one being edited. An edit is a
// delete followed by an insert, not an update: with duzeltilen_ at 7, row 7 is deleted and the
// fields are inserted as a new record.
bool Tcarifaturaadresfrm::kaydet()
{
    if (adresEdit->text().isEmpty()) {
        basarisiz(s("Adres alanını boş bırakamazsınız"), this);
        odakla(adresEdit, false);
        return false;
    }
    // Checked before the transaction starts, so a text that is too long leaves the database and
    // the typed fields untouched.
    if (!core::uzunluklarUygun(baglar_))
        return false;
    const bool ok = yaz([this] {
        db::Connection& c = core::ClientContext::current()->data.FirmaConnection;
        // Delete and insert share this transaction, so that an edit whose insert fails does not
        // lose the old address. An error in either one leaves the block before commit() is
        // reached.
        db::Transaction islem(c);
        if (!islem.started())
            throw core::DbError(c.lastError(), {});
        core::Tdata2& y = yazici();
        if (duzeltilen_ > 0)
            y.faturaadresSil(duzeltilen_);
        y.listeleriSifirla();
        y.ekleAlanN(QStringLiteral("CHID"), chId_);
        y.ekleAlanA(QStringLiteral("ADRES"), adresEdit->text());
        y.ekleAlanA(QStringLiteral("ILI"), ilEdit->text());
        y.ekleAlanA(QStringLiteral("ILCESI"), ilceEdit->text());
        y.faturaadresEkle();
        // A failed commit is thrown like a failed write, so yaz reports it and the success steps
        // below are skipped.
        if (!islem.commit())
            throw core::DbError(c.lastError(), {});
    });
    if (!ok)
        return false;
    // Reset only after success. After a failure the mark and the fields stay, and saving again
    // still replaces the same row; after a success, keeping it would aim the next save at a row
    // already deleted.
    duzeltilen_ = 0;
    listeyiYenile();
    alanlariTemizle();
    odakla(adresEdit, false);
    basarili(s("Alternatif fatura adresi kaydedildi"), this);
    return true;
}

// Copies the current row into the fields and marks it as edited. Nothing is written here; the old
// row stays in the table until kaydet replaces it.
bool Tcarifaturaadresfrm::duzeltmeAlanlarinaTasi()
{
    const qint64 id = seciliId();
    if (id == 0) {
        basarisiz(kBosListe, this);
        return false;
    }
    // Valid here, because seciliId returns a nonzero ID only for an existing current row.
    const int r = tablo->currentRow();
    // Whole, also a text longer than the column (stored by an engine that kept it): the save names it.
    adresEdit->setText(core::tumunuAl(adresEdit, tablo->item(r, 1)->text()));
    ilEdit->setText(core::tumunuAl(ilEdit, tablo->item(r, 2)->text()));
    ilceEdit->setText(core::tumunuAl(ilceEdit, tablo->item(r, 3)->text()));
    duzeltilen_ = id;
    // The focus goes to the last field, where Enter saves and Escape steps back to the province.
    odakla(ilceEdit, false);
    return true;
}

bool Tcarifaturaadresfrm::sil()
{
    const qint64 id = seciliId();
    if (id == 0) {
        basarisiz(kBosListe, this);
        return false;
    }
    if (!core::onayfrm().onayIste(s("Cari alternatif fatura adresi silinecek, emin misiniz?      ")))
        return false;
    if (!yaz([id] { yazici().faturaadresSil(id); }))
        return false;
    // If the deleted row was also the one being edited, its text stays in the fields and the next
    // save becomes a plain insert.
    if (id == duzeltilen_)
        duzeltilen_ = 0;
    listeyiYenile();
    basarili(s("Alternatif fatura adresi Silindi"), this);
    odakla(adresEdit, false);
    return true;
}

// Enter walks from address to province to district and then saves; Escape walks the same way back
// and closes the window from the address. True means the key is used up.
bool Tcarifaturaadresfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay), esc = olay->key() == Qt::Key_Escape;
    if (!enter && !esc)
        return false;
    if (hedef == adresEdit) {
        if (enter)
            odakla(ilEdit, false);
        else
            kapatButon->click();
    } else if (hedef == ilEdit) {
        odakla(enter ? ilceEdit : adresEdit, false);
    } else if (hedef == ilceEdit) {
        if (enter)
            kaydet();
        else
            odakla(ilEdit, false);
    } else {
        // Elsewhere, for example in the table, Enter and Escape keep their usual handling.
        return false;
    }
    return true;
}

// ---- Tcarifaturaadressecfrm

Tcarifaturaadressecfrm::Tcarifaturaadressecfrm(QWidget* parent)
    : YerelDialog("Tcarifaturaadressecfrm", s("Cari Alternatif Fatura Adresi Seç"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    baslikEtiketi = baslikEtiketiEkle(this, kok);
    tablo = faturaAdresTablosu(this);
    kok->addWidget(tablo, 1);
    auto* secButon = new QPushButton(this); // Enter; pressed by scripted answers
    secButon->setObjectName(QStringLiteral("secButon"));
    secButon->hide();
    ui::setButtonResult(secButon, kSec);
    connect(secButon, &QPushButton::clicked, this, &Tcarifaturaadressecfrm::secimYap);
    connect(tablo, &QTableWidget::cellDoubleClicked, this, &Tcarifaturaadressecfrm::secimYap);
    resize(520, 300);
}

// Runs the window and returns the chosen address ID, or 0 if none was chosen. The ID travels
// negated in the dialog result: row 42 ends with -42 and comes back as 42, while Escape ends with
// 1, which gives 0. Positive results are therefore free for other endings.
qint64 Tcarifaturaadressecfrm::sec(qint64 chId)
{
    faturaAdresleriniGoster(chId, baslikEtiketi, tablo);
    odakla(tablo, false);
    const int sonuc = calistir(kFaturaAdresSecTuru, baslikEtiketi->text());
    tablo->setRowCount(0);
    return sonuc <= 0 ? -qint64(sonuc) : 0;
}

// Shared by Enter, the double click and the hidden button. Without a current row it shows a notice
// and leaves the window open.
void Tcarifaturaadressecfrm::secimYap()
{
    const int r = tablo->currentRow();
    if (r < 0 || r >= tablo->rowCount()) {
        core::mesaj2frm().basarisizGosterBekle(kBosListe, 1, this);
        return;
    }
    done(int(-tablo->item(r, 0)->text().toLongLong()));
}

// The focused widget is ignored: Enter picks and Escape leaves from anywhere in the window.
bool Tcarifaturaadressecfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (enterMi(olay))
        secimYap();
    else if (olay->key() == Qt::Key_Escape)
        done(1);
    else
        return false;
    return true;
}

} // namespace accounts
