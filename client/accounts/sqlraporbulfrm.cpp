// The report browser window: folder buttons, folder tree, the hidden file list and the grid
// of groups and names, with the popup menu of run, rename and delete.
#include "accounts/sqlraporbulfrm.h"

#include "accounts/rapor_listesi.h"

#include "bind_rpr.h"
#include "client_context.h"
#include "formlar.h"
#include "formliste.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "textgirteklifrm.h"
#include "u_genel_metin.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace accounts {
namespace {

// Shows the report files of one folder as a grid of groups and names, and runs, renames or deletes
// the selected one. A folder button goes through modSec, which sets the mode and then the folder;
// a click in the tree changes the folder alone. Both meet in klasorAyarla, which reads the files
// into a hidden list and fills the grid from it. The mode decides whether rename and delete are
// offered, and the folder rules check them again before the disk is changed. Closing only hides
// the window, so its folder and list remain for the next showing.
QString u8(const char* t) { return QString::fromUtf8(t); }

QToolButton* klasorButonu(const char* metin, QWidget* ust)
{
    auto* b = new QToolButton(ust);
    b->setText(u8(metin));
    b->setAutoRaise(true);
    b->setCheckable(true);
    // Auto-exclusive works among checkable buttons of the same parent, so the three folder buttons
    // act as one choice without a button group.
    b->setAutoExclusive(true);
    b->setMinimumSize(110, 26);
    return b;
}

} // namespace

Tsqlraporbulfrm::Tsqlraporbulfrm(const QString& programKlasoru, QWidget* parent)
    : QWidget(parent, Qt::Window), programKlasoru_(programKlasoru)
{
    setObjectName(QStringLiteral("sqlraporbulfrm"));
    setWindowTitle(QStringLiteral("Raporlar"));
    resize(620, 460);

    baslikLabel = new QLabel(QStringLiteral("VELTEntegre, Raporlama"), this);
    QFont f(QStringLiteral("Arial"), 12, QFont::Bold);
    baslikLabel->setFont(f);
    baslikLabel->setAutoFillBackground(true);
    baslikLabel->setStyleSheet(QStringLiteral("background:#1f4e79;color:white;padding:6px"));

    RxSpeedButton2 = klasorButonu("Raporlarım", this);
    RxSpeedButton3 = klasorButonu("Genel Raporlar", this);
    RxSpeedButton1 = klasorButonu("Özel Tasarım", this);

    // The tree shows the client's report folders (SQLRep under the program folder) and what lies
    // below them, never the rest of the disk.
    const QString raporlar = QDir(programKlasoru_ + QStringLiteral("SQLRep")).absolutePath();
    DriveComboBox1 = new QComboBox(this);
    // The report root by its name (a whole install path never fits the box); the path itself in
    // the item's data and tip.
    DriveComboBox1->addItem(QDir(raporlar).dirName(), QDir::toNativeSeparators(raporlar));
    DriveComboBox1->setItemData(0, QDir::toNativeSeparators(raporlar), Qt::ToolTipRole);
    klasorModeli_ = new QFileSystemModel(this);
    klasorModeli_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // setRootPath makes the model load and watch this folder, but does not limit what a view
    // shows; the setRootIndex call on the tree does that.
    klasorModeli_->setRootPath(raporlar);
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setModel(klasorModeli_);
    DirectoryListBox1->setRootIndex(klasorModeli_->index(raporlar));
    DirectoryListBox1->setHeaderHidden(true);
    // Column 0 is the folder name; the model's further columns, such as size and date, are hidden.
    for (int c = 1; c < klasorModeli_->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->setMinimumWidth(190);

    // Never shown: it holds the plain file names from which listeDoldur builds the grid rows.
    FileListBox1 = new QListWidget(this);
    FileListBox1->hide();

    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->horizontalHeader()->hide();
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setColumnWidth(0, 100);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the grid's keys before the grid does, which lets Enter run a report instead
    // of being handled by the table.
    DBGrid1->installEventFilter(this);

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    kapat = new QPushButton(QStringLiteral("Kapat"), this);

    PopupMenu1 = new QMenu(this);
    menucalistir = PopupMenu1->addAction(u8("Çalıştır"));
    PopupMenu1->setDefaultAction(menucalistir);
    menuisimdegistir = PopupMenu1->addAction(u8("Rapor İsmini Değiştir"));
    menusil = PopupMenu1->addAction(QStringLiteral("Raporu Sil"));

    auto* butonlar = new QHBoxLayout;
    butonlar->addWidget(RxSpeedButton2);
    butonlar->addWidget(RxSpeedButton3);
    butonlar->addWidget(RxSpeedButton1);
    butonlar->addStretch();
    auto* sol = new QVBoxLayout;
    sol->addWidget(DriveComboBox1);
    sol->addWidget(DirectoryListBox1, 1);
    auto* orta = new QHBoxLayout;
    orta->addLayout(sol);
    orta->addWidget(DBGrid1, 1);
    auto* alt = new QHBoxLayout;
    auto* etiketler = new QVBoxLayout;
    etiketler->addWidget(Label1);
    etiketler->addWidget(Label2);
    alt->addLayout(etiketler, 1);
    alt->addWidget(kapat);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 6);
    ana->addWidget(baslikLabel);
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(6, 0, 6, 0);
    govde->addLayout(butonlar);
    govde->addLayout(orta, 1);
    govde->addLayout(alt);
    ana->addLayout(govde, 1);

    connect(RxSpeedButton1, &QToolButton::clicked, this, &Tsqlraporbulfrm::RxSpeedButton1Click);
    connect(RxSpeedButton2, &QToolButton::clicked, this, &Tsqlraporbulfrm::RxSpeedButton2Click);
    connect(RxSpeedButton3, &QToolButton::clicked, this, &Tsqlraporbulfrm::RxSpeedButton3Click);
    connect(DirectoryListBox1, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { klasorAyarla(klasorModeli_->filePath(i)); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &Tsqlraporbulfrm::DBGrid1DblClick);
    connect(DBGrid1, &QTableWidget::cellClicked, this, &Tsqlraporbulfrm::DBGrid1CellClick);
    // The signal also reports row moves; only a change of column is passed on.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int, int sutun, int, int eskiSutun) {
                if (sutun != eskiSutun)
                    DBGrid1ColEnter();
            });
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    connect(menucalistir, &QAction::triggered, this, &Tsqlraporbulfrm::menucalistirClick);
    connect(menuisimdegistir, &QAction::triggered, this, &Tsqlraporbulfrm::menuisimdegistirClick);
    connect(menusil, &QAction::triggered, this, &Tsqlraporbulfrm::menusilClick);
    connect(kapat, &QPushButton::clicked, this, &Tsqlraporbulfrm::kapatClick);

    // setChecked emits no clicked signal, so modSec does not run here and the folder of mode 2 is
    // set explicitly on the next line.
    RxSpeedButton3->setChecked(true);
    klasorAyarla(raporKlasoru(programKlasoru_, 2));
    DBGrid1ColEnter();
    core::formliste_ekle(this);
}

// The entry is removed here too, for a window that is destroyed without passing through
// closeEvent.
Tsqlraporbulfrm::~Tsqlraporbulfrm() { core::formliste_kaldir(this); }

// Changes the folder but not mod_. After a click on a subfolder the mode is therefore still that
// of the last button, and raporYenidenAdlandir and raporSil refuse because the two folders differ.
void Tsqlraporbulfrm::klasorAyarla(const QString& klasor)
{
    klasor_ = QDir(klasor).absolutePath();
    const QModelIndex i = klasorModeli_->index(klasor_);
    // A folder the model does not know leaves the tree's selection as it was; the file list is
    // read in either case.
    if (i.isValid()) {
        DirectoryListBox1->setCurrentIndex(i);
        DirectoryListBox1->scrollTo(i);
    }
    dosyaListesiOku();
}

void Tsqlraporbulfrm::dosyaListesiOku()
{
    FileListBox1->clear();
    FileListBox1->addItems(raporDosyalari(klasor_));
    // Called by hand, since no signal of the hidden list is connected.
    FileListBox1Change();
}

void Tsqlraporbulfrm::FileListBox1Change() { listeDoldur(); }

void Tsqlraporbulfrm::listeDoldur()
{
    DBGrid1->setRowCount(0);
    for (int i = 0; i < FileListBox1->count(); ++i) {
        const RaporSatiri s = raporSatiri(FileListBox1->item(i)->text());
        const int r = DBGrid1->rowCount();
        DBGrid1->insertRow(r);
        auto* a = new QTableWidgetItem(s.grup);
        // The real file name is kept on the group cell, because the shown texts have lost the
        // extension and, for names without a comma, show a fixed group. seciliDosya reads it back
        // from column 0.
        a->setData(Qt::UserRole, s.dosya);
        DBGrid1->setItem(r, 0, a);
        DBGrid1->setItem(r, 1, new QTableWidgetItem(s.isim));
    }
    // The first row is made current so that Enter or the menu has a report to act on at once.
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
    Label2->clear();
}

QString Tsqlraporbulfrm::seciliDosya() const
{
    const int r = DBGrid1->currentRow();
    // With an empty grid the current row is -1; the empty result tells the callers that there is
    // nothing to act on.
    if (r < 0 || !DBGrid1->item(r, 0))
        return {};
    return DBGrid1->item(r, 0)->data(Qt::UserRole).toString();
}

QString Tsqlraporbulfrm::metinParca(const QString& metin, int n, const QString& ayirac)
{
    return core::metin_parca(metin, n, ayirac);
}

void Tsqlraporbulfrm::raporCalistir()
{
    const QString dosya = seciliDosya();
    if (dosya.isEmpty())
        return;
    core::ClientContext* c = core::ClientContext::current();
    // Without a client context the preset has the same form srmOnAyari gives for centre 0: number
    // 0 and an empty name.
    const QString onAyar = c ? srmOnAyari(c->login()) : QStringLiteral("SQL_SRM,0,,SqlSecimTamsayi");
    rpr_raporac_dosyadan_parametreli(QDir(klasor_).filePath(dosya), {onAyar}, this);
}

void Tsqlraporbulfrm::sutunGenislikAyarla()
{
    // The name column takes what the group column leaves, less 22 pixels: a 420 wide grid with a
    // 100 wide first column gives 298. The lower bound of 40 keeps it visible in a very narrow
    // window.
    DBGrid1->setColumnWidth(1, std::max(40, DBGrid1->width() - DBGrid1->columnWidth(0) - 22));
}

void Tsqlraporbulfrm::aciklamaTemizle() { Label2->clear(); }

void Tsqlraporbulfrm::modSec(int mod)
{
    // Set before DBGrid1ColEnter, which reads it to show or hide the menu entries.
    mod_ = mod;
    klasorAyarla(raporKlasoru(programKlasoru_, mod));
    Label1->clear();
    Label2->clear();
    DBGrid1ColEnter();
}

void Tsqlraporbulfrm::RxSpeedButton1Click() { modSec(3); }
void Tsqlraporbulfrm::RxSpeedButton2Click() { modSec(1); }
void Tsqlraporbulfrm::RxSpeedButton3Click() { modSec(2); }
void Tsqlraporbulfrm::DBGrid1DblClick() { raporCalistir(); }
void Tsqlraporbulfrm::DBGrid1CellClick() { aciklamaTemizle(); }

// Mode 2 hides rename and delete, modes 1 and 3 show them. It must run after every change of mod_,
// or the menu keeps the entries of the former mode.
void Tsqlraporbulfrm::DBGrid1ColEnter()
{
    menuisimdegistir->setVisible(duzenlenebilir(mod_));
    menusil->setVisible(duzenlenebilir(mod_));
}

void Tsqlraporbulfrm::menucalistirClick() { raporCalistir(); }

void Tsqlraporbulfrm::menuisimdegistirClick()
{
    const QString dosya = seciliDosya();
    // The mode is tested here as well, so the action does not depend on the menu entry being
    // hidden in time.
    if (dosya.isEmpty() || !duzenlenebilir(mod_))
        return;
    core::Ttextgirteklifrm& giris = core::textgirteklifrm();
    // completeBaseName drops only the last suffix: "Kasa,Gunluk.velt" is offered as "Kasa,Gunluk".
    // The group part can thus be edited too, and the extension is added again by
    // raporYenidenAdlandir.
    if (!giris.metinSor(u8("Rapor İsmi :"), QFileInfo(dosya).completeBaseName()))
        return;
    const QString yeni = giris.Edit1->text();
    if (core::onayfrm().onayIste(u8("Rapor ismi \"") + yeni + u8("\" olarak değiştirilecek. Onaylıyor musunuz?"))) {
        // The mode's own folder is worked out anew and passed beside the shown one, so a report
        // opened from another folder of the tree ends in the failure message.
        if (!raporYenidenAdlandir(klasor_, raporKlasoru(programKlasoru_, mod_), dosya, yeni))
            core::mesajfrm().basarisizGoster(u8("Rapor İsmi Düzeltilemedi!"));
    }
    // Read again even after a refusal or a failure, so the grid follows what is on the disk.
    dosyaListesiOku();
}

void Tsqlraporbulfrm::menusilClick()
{
    const QString dosya = seciliDosya();
    if (dosya.isEmpty() || !duzenlenebilir(mod_))
        return;
    if (core::onayfrm().onayIste(u8("Rapor dosyası silinecek. Onaylıyor musunuz?"))) {
        // raporSil applies the same folder comparison as the rename and also requires a plain file
        // name; any refusal shows as the one failure message.
        if (!raporSil(klasor_, raporKlasoru(programKlasoru_, mod_), dosya))
            core::mesajfrm().basarisizGoster(u8("Rapor Silinemedi!"));
    }
    dosyaListesiOku();
}

void Tsqlraporbulfrm::kapatClick() { close(); }

void Tsqlraporbulfrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Each showing starts in mode 2, with rename and delete hidden until another folder button is
    // clicked. The folder itself is not touched, so one set by klasorAyarla before show stays
    // listed.
    mod_ = 2;
    RxSpeedButton3->setChecked(true);
    DBGrid1ColEnter();
    sutunGenislikAyarla();
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
}

// Ignoring the event after hiding keeps the window object alive. The close button and Escape
// arrive here as well, through close().
void Tsqlraporbulfrm::closeEvent(QCloseEvent* e)
{
    core::formliste_kaldir(this);
    hide();
    e->ignore();
}

void Tsqlraporbulfrm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    sutunGenislikAyarla();
}

bool Tsqlraporbulfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == DBGrid1 && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            raporCalistir();
            // Returning true ends the event here, so the table does not handle the same key again.
            return true;
        }
        if (tus == Qt::Key_Escape) {
            close();
            return true;
        }
    } else if (nesne == DBGrid1 && olay->type() == QEvent::KeyRelease) {
        // Moving through the rows by keyboard clears the description just as a click on a cell
        // does.
        aciklamaTemizle();
    } else if (nesne == DBGrid1 && olay->type() == QEvent::Resize) {
        sutunGenislikAyarla(); // the grid takes its size from the layout after the form's own resize
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace accounts
