// "Kayıt Geçmişi": the creator group and the grid of logged changes of one record.
#include "logfrm.h"

#include "client_context.h"
#include "db_error.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

// Shows who created one record and the logged changes made to it. The constructor builds the
// window around an empty kayitlar, which the grid's model reads directly. doldur must run before
// calistir: it queries the log table into a local dataset, then swaps the rows into kayitlar under
// the model. calistir hands the same rows as text to the dialog seam and returns its result.
Tlogfrm::Tlogfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("logfrm"));
    setWindowTitle(QStringLiteral("Kayıt Geçmişi"));
    resize(420, 360);
    auto* kok = new QVBoxLayout(this);
    auto* kayit = new QGroupBox(QStringLiteral("Kayıt"), this);
    auto* kl = new QGridLayout(kayit);
    kaydeden = new QLineEdit(kayit);
    kayitZamani = new QLineEdit(kayit);
    kaydeden->setReadOnly(true);
    kayitZamani->setReadOnly(true);
    kl->addWidget(new QLabel(QStringLiteral("Kaydeden"), kayit), 0, 0);
    kl->addWidget(kaydeden, 0, 1);
    kl->addWidget(new QLabel(QStringLiteral("Tarih/Saat"), kayit), 1, 0);
    kl->addWidget(kayitZamani, 1, 1);
    kok->addWidget(kayit);
    auto* degisim = new QGroupBox(QStringLiteral("Değiştirme"), this);
    auto* dl = new QVBoxLayout(degisim);
    model_ = new grid::GridModel(this);
    grid::ColumnDef k;
    k.field = QStringLiteral("KULLANICI");
    k.caption = QStringLiteral("Kullanıcı");
    k.width = 180;
    grid::ColumnDef t;
    t.field = QStringLiteral("TARIHSAAT");
    t.caption = QStringLiteral("Tarih/Saat");
    t.width = 180;
    model_->setColumns({k, t});
    model_->setDataset(&kayitlar);
    DBGrid1 = new grid::GridView(degisim);
    DBGrid1->setGridModel(model_);
    dl->addWidget(DBGrid1);
    kok->addWidget(degisim, 1);
    kapatButon = new QPushButton(QStringLiteral("Kapat [ESC]"), this);
    // Esc ends the same way, since QDialog's own handling of that key also calls reject().
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::reject);
    ui::setButtonResult(kapatButon, kIptal);
    kok->addWidget(kapatButon, 0, Qt::AlignRight);
}

Tlogfrm::~Tlogfrm() = default;

// A failed query throws before kayitlar is touched, so the grid keeps its earlier rows while the
// two creator fields already show the new texts.
void Tlogfrm::doldur(const QString& olusturan, const QString& olusturmaZamani, int tur, qint64 kartId)
{
    kaydeden->setText(olusturan);
    kayitZamani->setText(olusturmaZamani);
    db::Connection& c = ClientContext::current()->data.FirmaConnection;
    // The history in time order, then by ID, so equal times keep the order of writing.
    const QString sql = QStringLiteral("SELECT KULLANICI,TARIHSAAT FROM log WHERE TIP=? AND KARTID=? ORDER BY TARIHSAAT,ID");
    db::Dataset satirlar;
    if (!c.query(sql, satirlar, {tur, kartId}))
        throw DbError(c.lastError(), {sql});
    satirlar.convertToDateTime({QStringLiteral("TARIHSAAT")}); // shown day first; SQLite gives its stored text
    // The model is detached while the rows are replaced and attached again once the cursor is back
    // on the first row, so it never reads a half-filled dataset.
    model_->setDataset(nullptr);
    kayitlar.clear();
    for (satirlar.first(); !satirlar.eof(); satirlar.next())
        kayitlar.append({satirlar.value(QStringLiteral("KULLANICI")), satirlar.value(QStringLiteral("TARIHSAAT"))});
    kayitlar.first();
    model_->setDataset(&kayitlar);
    DBGrid1->applyColumns();
}

// Each row becomes one line, user and time joined by a bar: values A and B give "A|B". An empty
// history passes an empty list.
int Tlogfrm::calistir()
{
    QStringList satirlar;
    for (int r = 0; r < kayitlar.recordCount(); ++r)
        satirlar << db::Dataset::toText(kayitlar.valueAt(r, 0)) + u'|' + db::Dataset::toText(kayitlar.valueAt(r, 1));
    return ui::runForm(this, ui::ShownDialog{QLatin1String(yerel::kayitgecmisi), windowTitle(), kaydeden->text(), satirlar});
}

} // namespace core
