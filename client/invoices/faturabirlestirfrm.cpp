// The merge dialog: the number field first, Enter walks to the date and merges there, Esc
// leaves from the number and walks back from the date. A failed merge keeps the dialog open.
#include "invoices/faturabirlestirfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "login_values.h"
#include "tarih_girisi.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/scripted_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace invoices {
namespace {

// Lets the user merge the invoices held by birlestirme_ into one, under a new number and date.
// birlestirAc prepares the fields, labels and grid, runs the dialog and returns sonuc_, which is 0
// unless a merge succeeded. SpeedButton1Click checks the date, picks the current row and calls
// birlestir; the keys in onizlemeTus lead to the same click methods as the buttons. The grid model
// reads the dataset inside birlestirme_ directly, so the two must be kept in step.
QString s(const char* t) { return QString::fromUtf8(t); }

QLabel* etiket(QWidget* ust, const char* metin, const QRect& yer)
{
    auto* l = new QLabel(s(metin), ust);
    l->setGeometry(yer);
    return l;
}

} // namespace

// birlestirme_ holds the rows for the dialog's whole life; the model below just gets a pointer to
// its dataset.
Tfaturabirlestirfrm::Tfaturabirlestirfrm(db::Connection& baglanti, QWidget* parent)
    : YerelDialog("Tfaturabirlestirfrm", s("Faturaları Birleştir"), false, parent), birlestirme_(baglanti)
{
    setStyleSheet(s("Tfaturabirlestirfrm { background-color: #d9d7c5; }"));
    etiket(this, "Fatura Numarası", {12, 12, 110, 20});
    f1 = new QLineEdit(this);
    f1->setObjectName(s("f1"));
    f1->setMaxLength(20);
    f1->setGeometry(126, 10, 150, 22);
    etiket(this, "Fatura Tarihi", {12, 40, 110, 20});
    f2 = new core::TarihGirisi(this);
    f2->setObjectName(s("f2"));
    f2->setGeometry(126, 38, 110, 22);
    etiket(this, "Cari Kod", {300, 12, 80, 20});
    chkodlabel = etiket(this, "", {384, 12, 300, 20});
    chkodlabel->setObjectName(s("chkodlabel"));
    etiket(this, "Cari Ünvan", {300, 40, 80, 20});
    chunvanlabel = etiket(this, "", {384, 40, 300, 20});
    chunvanlabel->setObjectName(s("chunvanlabel"));
    etiket(this, "Fatura Toplamı :", {440, 70, 110, 20});
    ftoplam = etiket(this, "0,00", {552, 70, 130, 20});
    ftoplam->setObjectName(s("ftoplam"));
    ftoplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ftoplam->setStyleSheet(s("color: red; font-weight: bold;"));

    model_ = new grid::GridModel(this);
    QList<grid::ColumnDef> sutunlar{grid::column("TARIH", "Tarih", 70),          grid::column("FATURANO", "Fatura No", 90),
                                    grid::column("IRSALIYENO", "İrsaliye No", 90), grid::column("OZELKOD", "Özel Kod", 80),
                                    grid::column("ACIKLAMA", "Açıklama", 120),    grid::column("ISLEMTIPIA", "Fatura Tipi", 90),
                                    grid::column("FATURATOPLAM", "Fatura Toplamı", 100, 2)};
    // Applies to the last column, so FATURATOPLAM has to remain at the end of the list.
    sutunlar.last().thousands = true;
    model_->setColumns(sutunlar);
    model_->setDataset(&birlestirme_.kume());
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    DBGrid1->setGridModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be marked, but the merge uses just the current one to position the set; the
    // marks don't narrow what is merged here.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setGeometry(12, 96, 670, 240);

    SpeedButton1 = new QPushButton(s("Birleştir"), this);
    SpeedButton1->setObjectName(s("SpeedButton1"));
    SpeedButton1->setGeometry(496, 346, 90, 28);
    kapat = new QPushButton(s("İptal"), this);
    kapat->setObjectName(s("kapat"));
    kapat->setGeometry(592, 346, 90, 28);
    ui::setButtonResult(SpeedButton1, core::kTamam);
    ui::setButtonResult(kapat, core::kIptal);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tfaturabirlestirfrm::SpeedButton1Click);
    connect(kapat, &QPushButton::clicked, this, &Tfaturabirlestirfrm::kapatClick);
    setFixedSize(694, 386);
}

// The members are destroyed before the child objects, so model_ outlives the dataset inside
// birlestirme_. Detaching it here keeps the model from holding a dangling pointer.
Tfaturabirlestirfrm::~Tfaturabirlestirfrm() { model_->setDataset(nullptr); }

qint64 Tfaturabirlestirfrm::birlestirAc()
{
    // Reset first, because the dialog object can be run again and closing it without a merge has
    // to return 0, not the id from the run before.
    sonuc_ = 0;
    // Handed over again on each run, as the rows may have changed since the constructor or the
    // last run.
    model_->setDataset(&birlestirme_.kume());
    f1->clear();
    f2->setTarih(QDate::currentDate());
    db::Dataset cari;
    // The set and the grid both start on the last row: with five rows the set stands on the fifth
    // and the grid gets row 4. The account's id is asked for after this move.
    birlestirme_.kume().last();
    if (core::ClientContext::current()->data.FirmaConnection.query(s("SELECT CHKOD,CHUNVAN FROM chtanim WHERE ID=?"),
                                                                     cari, {birlestirme_.cariId()})) {
        chkodlabel->setText(cari.text(s("CHKOD")));
        chunvanlabel->setText(cari.text(s("CHUNVAN")));
    }
    // Written with Turkish separators whatever the system language: 1234.5 becomes "1.234,50".
    ftoplam->setText(QLocale(QLocale::Turkish, QLocale::Turkey).toString(birlestirme_.toplam(), 'f', 2));
    DBGrid1->setCurrentSourceRow(birlestirme_.kume().recordCount() - 1);
    ekranOrtala(this, true, true);
    odakla(f1, true);
    // The dialog's own result is not used. Whether a merge took place is told by sonuc_ alone,
    // which the click methods set before they close.
    calistir("yerel_faturabirlestir", windowTitle());
    return sonuc_;
}

void Tfaturabirlestirfrm::SpeedButton1Click()
{
    // A date entry that can't be completed stops the merge before anything is read from the grid.
    if (!f2->tamamlaVeyaReddet())
        return;
    // An empty date is not merged straight away. Today's date is filled in and focused, and a
    // second Enter or click is needed, so the user sees the date first.
    if (!f2->tarih().isValid()) {
        f2->setTarih(QDate::currentDate());
        odakla(f2, true);
        return;
    }
    // The movement takes the side of the row the user stands on.
    const int satir = DBGrid1->currentSourceRow();
    // Without a current row in the grid, the last record is used, the same row birlestirAc starts
    // on. The set must be moved before birlestir is called.
    birlestirme_.kume().moveTo(satir >= 0 ? satir : birlestirme_.kume().recordCount() - 1);
    const qint64 id = birlestirme_.birlestir(f1->text(), f2->tarih());
    // An id of 0 or less means nothing was merged. A message appears just if there is an error
    // text, and the fields stay as they are for another try.
    if (id <= 0) {
        if (!birlestirme_.hata().isEmpty())
            scm_mesaj_kritikdur(birlestirme_.hata());
        return;
    }
    // Stored before done, since birlestirAc returns this value once the dialog has ended.
    sonuc_ = id;
    done(core::kTamam);
}

void Tfaturabirlestirfrm::kapatClick()
{
    sonuc_ = 0;
    done(core::kIptal);
}

bool Tfaturabirlestirfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay), esc = olay->key() == Qt::Key_Escape;
    // Just Enter and Esc in the two fields are handled. False for the rest leaves the keys to the
    // grid and the buttons, so Enter on a grid row does not start a merge from here.
    if ((!enter && !esc) || (hedef != f1 && hedef != f2))
        return false;
    if (hedef == f1) {
        if (enter)
            odakla(f2, true);
        else
            kapatClick();
    } else if (enter) {
        SpeedButton1Click();
    } else {
        odakla(f1, true);
    }
    return true;
}

} // namespace invoices
