// The run is synchronous; the window is repainted after each status so the progress shows. A
// run in which single steps failed says so in its row rather than reading as fully done, and
// one that removed account movements says how many.
#include "mainfrm.h"

#include "db/connection.h"
#include "frame/eklenti_baslat.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kutuphaneler.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace dbupdateext {
namespace {

const QString kSecili = QStringLiteral("SECILI");
const QString kAciklama = QStringLiteral("ACIKLAMA");
const QString kHatalar = QStringLiteral("HATALAR"); // the tooltip's text, no column

grid::ColumnDef aciklamaSutunu()
{
    grid::ColumnDef c;
    c.field = kAciklama;
    c.caption = QStringLiteral("Açıklama");
    c.width = 240; // widens to the longest outcome, the window with it
    return c;
}

// A plain message box (no icon), through the dialog seam as kind "mesaj".
void mesaj_goster(const QString& text)
{
    const QString caption = QGuiApplication::applicationDisplayName();
    ui::DialogAnswer answer;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("mesaj"), caption, text, {}}, &answer))
        return;
    if (ui::canShowWindows())
        QMessageBox(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, srvframe::uygulamaPenceresi()).exec();
}

} // namespace

Tmainfrm::Tmainfrm(std::unique_ptr<DbUpdateKutuphanesi> kutuphane, QWidget* owner)
    : Tfirmafrm(QStringLiteral("Veritabanı Güncelleme"), {kSecili, kAciklama, kHatalar}, {aciklamaSutunu()}, owner),
      kutuphane_(std::move(kutuphane))
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    model->setTickColumn(true);
    DBGrid1->viewport()->installEventFilter(this);
    connect(model, &grid::GridModel::ticksChanged, this, &Tmainfrm::seciliYansit);
    lbl_surum = new QLabel(QStringLiteral("VELT_DB_Update.dll Belirtilen Veritabanı Sürümü :") + kutuphane_->dbsurum(), this);
    lbl_surum->setObjectName(QStringLiteral("lbl_surum"));
    layout_->insertWidget(layout_->count() - 1, lbl_surum);
    btn_guncelle = addButton(QStringLiteral("Güncelle"), "btn_guncelle");
    connect(btn_guncelle, &QPushButton::clicked, this, &Tmainfrm::btn_guncelleClick);
    resize(width(), 420);
}

// Closing hands a null window to both libraries and unloads the schema library.
Tmainfrm::~Tmainfrm()
{
    srvframe::scm_handle(nullptr);
    srvframe::dbu_handle(nullptr);
    kutuphane_->bosalt();
}

// The grid's ticks into SECILI, the current row kept.
void Tmainfrm::seciliYansit()
{
    if (calisiyor_)
        return;
    const int current = firmalar.recNo();
    firmalar.first();
    for (int r = 0; !firmalar.eof(); ++r, firmalar.next())
        firmalar.setValue(kSecili, model->isTicked(firmalar.sourceRow(r)));
    firmalar.moveTo(current);
}

void Tmainfrm::durumYaz(const QString& text, const QString& ipucu)
{
    firmalar.setValue(kAciklama, text);
    firmalar.setValue(kHatalar, ipucu);
    const int row = firmalar.recNo();
    tabloyuGoster();
    DBGrid1->setCurrentSourceRow(firmalar.sourceRow(row));
    repaint();
}

void Tmainfrm::firmaGuncelle()
{
    durumYaz(QStringLiteral("Bağlanılıyor..."));
    const auto text = [this](const char* field) { return firmalar.text(QLatin1String(field)); };
    db::Connection baglanti;
    if (!baglanti.open(srvframe::baglantimetniolustur(text("DBSERVER"), text("DBUSER"), text("DBPASS"), text("DBNAME")))) {
        // The row keeps its short text; why the database could not be reached is its tooltip.
        durumYaz(QStringLiteral("Bağlantı Kurulamadı"), baglanti.lastError());
        return;
    }
    durumYaz(QStringLiteral("Güncelleniyor..."));
    const int sonuc = kutuphane_->updatedatabase(&baglanti);
    baglanti.close();
    if (sonuc < 0) {
        durumYaz(QStringLiteral("Güncelleme Hatası (ERR:") + kutuphane_->hata() + u')');
        return;
    }
    QString done = QStringLiteral("Tamamlandı, ") + QString::number(kutuphane_->kontroledilen())
                   + QStringLiteral(" şema kontrol edildi, ") + QString::number(kutuphane_->degistirilen())
                   + QStringLiteral(" düzenleme yapıldı");
    // The library closes a firm database that every role could connect to; one it could not
    // close is among its refused steps.
    if (kutuphane_->erisimkapatildi())
        done += QStringLiteral(", diğer kullanıcılara kapatıldı");
    // Removed movements change the accounts' balances: the row names them and their copies.
    if (const int silinen = kutuphane_->silinen(); silinen > 0)
        done += QStringLiteral(", %1 faturasız cari hareket iptal_carihareket'e taşındı").arg(silinen);
    if (sonuc > 0) {
        done += QStringLiteral(", ") + QString::number(kutuphane_->hatalisayisi()) + QStringLiteral(" adım uygulanamadı");
        durumYaz(done, kutuphane_->hatalar());
        return;
    }
    durumYaz(done);
}

void Tmainfrm::btn_guncelleClick()
{
    seciliYansit();
    calisiyor_ = true;
    DBGrid1->setEnabled(false);
    btn_guncelle->setEnabled(false);
    bool secildi = false;
    const int count = firmalar.recordCount();
    firmalar.first();
    for (int i = 0; i < count; ++i) {
        firmalar.moveTo(i);
        repaint();
        if (firmalar.boolean(kSecili)) {
            secildi = true;
            firmaGuncelle();
        }
    }
    DBGrid1->setEnabled(true);
    btn_guncelle->setEnabled(true);
    calisiyor_ = false;
    if (secildi)
        srvframe::mesaj_tamam(QStringLiteral("Güncelleme Tamamlandı"));
}

QString Tmainfrm::satirIpucu(int row) const
{
    return firmalar.valueAt(row, firmalar.fieldIndex(kHatalar)).toString();
}

bool Tmainfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex at = DBGrid1->indexAt(help->pos());
        const QString tip = at.isValid() ? satirIpucu(at.data(grid::GridModel::SourceRowRole).toInt()) : QString();
        if (tip.isEmpty()) // a row without refused steps: the whole text of a cut cell
            return Tfirmafrm::eventFilter(watched, event);
        QToolTip::showText(help->globalPos(), tip, DBGrid1);
        return true;
    }
    return Tfirmafrm::eventFilter(watched, event);
}

void eklenti_calistir()
{
    auto kutuphane = std::make_unique<DbUpdateKutuphanesi>();
    if (!kutuphane->yukle()) {
        mesaj_goster(QStringLiteral("VELT_DB_Update.dll Kütüphanesi Bulunamadı"));
        return;
    }
    srvframe::dbu_handle(srvframe::uygulamaPenceresi());
    srvframe::eklenti_baslat([&kutuphane](QWidget* owner) { return new Tmainfrm(std::move(kutuphane), owner); });
    if (kutuphane) { // no window was made: the library goes now
        srvframe::dbu_handle(nullptr);
        kutuphane->bosalt();
    }
}

} // namespace dbupdateext
