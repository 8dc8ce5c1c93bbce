// The free-query window: layout in code, the run, the open from parameters, the refresh and the
// column settings. The SQL is the user's own and runs as given; errors stay in the window.
#include "supergridfrm.h"

#include "rapor_gorunumu.h"
#include "rapor_parcalari.h"
#include "rapor_kutuphanesi.h"
#include "scm_baglari.h"
#include "supergridayarfrm.h"
#include "tanim_metni.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rpr {
namespace {

// Status colours: black for ready and running, green for a successful run, red for an error.
const QColor kSiyah(Qt::black), kYesil(0, 128, 0), kKirmizi(255, 0, 0);

QToolButton* dugme(QWidget* ust, const char* ad, const QString& metin, const QString& ipucu)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(QLatin1String(ad));
    d->setText(metin);
    d->setToolTip(ipucu);
    d->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return d;
}

// Surrounding blanks are allowed: " 120 " gives 120. An empty text or one such as "12a" gives the
// default, so a faulty column line still yields a usable number.
int tamsayi(const QString& metin, int varsayilan)
{
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam ? n : varsayilan;
}

} // namespace

Tsupergridfrm::Tsupergridfrm(QWidget* sahip) : QWidget(sahip, Qt::Window)
{
    setObjectName(QStringLiteral("Tsupergridfrm"));
    setWindowTitle(QStringLiteral("VELT Raporlama"));
    // The window deletes itself when closed, so a pointer returned by the openers is valid only
    // until then.
    setAttribute(Qt::WA_DeleteOnClose);
    raporGorunumu(this);
    // Both models must exist before arayuzKur, which hands them to the grid. The group model is
    // built on top of the row model.
    satirlar_ = new grid::GridModel(this);
    satirlar_->setBaseFont(raporYazisi(8, false));
    gruplar_ = new grid::GroupModel(satirlar_, this);
    gruplar_->setBaseFont(raporYazisi(8, false));
    arayuzKur();
    resize(820, 560);
}

void Tsupergridfrm::arayuzKur()
{
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    yerlesim->addWidget(ustPanelKur());

    // The SQL panel lies over the grid in the same cell and covers it while shown.
    auto* orta = new QWidget(this);
    auto* ortaYerlesim = new QGridLayout(orta);
    ortaYerlesim->setContentsMargins(0, 0, 0, 0);
    cgrid = new grid::GroupGrid(orta);
    cgrid->setObjectName(QStringLiteral("cgrid"));
    cgridtable = cgrid->view();
    cgridtable->setObjectName(QStringLiteral("cgridtable"));
    cgridtable->setFont(raporYazisi(8, false));
    cgrid->setModels(satirlar_, gruplar_);
    cgridtable->setEmptyText(QStringLiteral("<Gösterilecek Veri Yok>"));
    cgridtable->setBoldHeaders(true);
    cgridtable->setRowIndicator(true);
    ortaYerlesim->addWidget(cgrid, 0, 0);

    sorgukodpanel = new QWidget(orta);
    sorgukodpanel->setObjectName(QStringLiteral("sorgukodpanel"));
    // A child widget does not paint its own background by default; without this the grid
    // underneath would show through the panel.
    sorgukodpanel->setAutoFillBackground(true);
    sorgu = new QPlainTextEdit(sorgukodpanel);
    sorgu->setObjectName(QStringLiteral("sorgu"));
    sorgu->setLineWrapMode(QPlainTextEdit::NoWrap);
    sorgu->setFont(QFont(QStringLiteral("Courier New"), 10));
    // The editor has the focus while SQL is typed, so its key events pass through eventFilter to
    // catch F5 there.
    sorgu->installEventFilter(this);
    connect(sorgu, &QPlainTextEdit::textChanged, this, &Tsupergridfrm::sorguChange);
    sorgupanel = new QWidget(sorgukodpanel);
    sorgupanel->setObjectName(QStringLiteral("sorgupanel"));
    sorgubutton = new QPushButton(QStringLiteral("Çalıştır [F5]"), sorgupanel);
    sorgubutton->setObjectName(QStringLiteral("sorgubutton"));
    connect(sorgubutton, &QPushButton::clicked, this, &Tsupergridfrm::sorgubuttonClick);
    // sorguChange writes to this label on every text change, so it must exist before any text goes
    // into the editor.
    Label6 = new QLabel(QStringLiteral("Hazır"), sorgupanel);
    Label6->setObjectName(QStringLiteral("Label6"));
    auto* sp = new QHBoxLayout(sorgupanel);
    sp->setContentsMargins(4, 3, 4, 3);
    sp->addWidget(sorgubutton);
    sp->addWidget(Label6, 1);
    auto* sk = new QVBoxLayout(sorgukodpanel);
    sk->setContentsMargins(0, 0, 0, 0);
    sk->setSpacing(0);
    sk->addWidget(sorgu, 1);
    sk->addWidget(sorgupanel);
    ortaYerlesim->addWidget(sorgukodpanel, 0, 0);
    // The panel starts hidden; serbestSorguAc and RxSpeedButton1Click show it and raise it above
    // the grid that shares its cell.
    sorgukodpanel->hide();
    yerlesim->addWidget(orta, 1);

    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("Panel2"));
    kapat = new QPushButton(QStringLiteral("Tamam"), alt);
    kapat->setObjectName(QStringLiteral("kapat"));
    connect(kapat, &QPushButton::clicked, this, &Tsupergridfrm::kapatClick);
    auto* altYerlesim = new QHBoxLayout(alt);
    altYerlesim->setContentsMargins(6, 3, 6, 3);
    altYerlesim->addStretch();
    altYerlesim->addWidget(kapat);
    yerlesim->addWidget(alt);
    durum(QStringLiteral("Hazır"), kSiyah);
}

QWidget* Tsupergridfrm::ustPanelKur()
{
    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("Panel1"));
    ust->setFixedHeight(41);
    Label1 = new QLabel(QStringLiteral("Serbest Sorgu"), ust);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(raporYazisi(12, true));
    // The SQL entry button has a panel of its own so that parametrelerdenAc can hide it.
    Panel9 = new QWidget(ust);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    RxSpeedButton1 = dugme(Panel9, "RxSpeedButton1", QStringLiteral("Sorgu Kod Girişi"), QStringLiteral("Sorgu Kod Girişi"));
    connect(RxSpeedButton1, &QToolButton::clicked, this, &Tsupergridfrm::RxSpeedButton1Click);
    auto* p9 = new QHBoxLayout(Panel9);
    p9->setContentsMargins(0, 0, 0, 0);
    p9->addWidget(RxSpeedButton1);
    RxSpeedButton3 = dugme(ust, "RxSpeedButton3", QStringLiteral("⚙"), QStringLiteral("Raporlama Ayarları"));
    RxSpeedButton4 = dugme(ust, "RxSpeedButton4", QStringLiteral("↻"), QStringLiteral("Yenile"));
    RxSpeedButton5 = dugme(ust, "RxSpeedButton5", QStringLiteral("✕"), QStringLiteral("Kapat"));
    connect(RxSpeedButton3, &QToolButton::clicked, this, &Tsupergridfrm::RxSpeedButton3Click);
    connect(RxSpeedButton4, &QToolButton::clicked, this, &Tsupergridfrm::RxSpeedButton4Click);
    connect(RxSpeedButton5, &QToolButton::clicked, this, &Tsupergridfrm::kapatClick);
    auto* sayac = new QGridLayout;
    sayac->setVerticalSpacing(1);
    // sorguAc fills Label4 with the record count and Label5 with the duration; sorgubuttonClick
    // builds its success message from these texts.
    Label4 = new QLabel(QStringLiteral("0"), ust);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(QStringLiteral("0"), ust);
    Label5->setObjectName(QStringLiteral("Label5"));
    sayac->addWidget(new QLabel(QStringLiteral("Listelenen Kayıt"), ust), 0, 0);
    sayac->addWidget(Label4, 0, 1);
    sayac->addWidget(new QLabel(QStringLiteral("Sorgu Süresi (sn)"), ust), 1, 0);
    sayac->addWidget(Label5, 1, 1);
    auto* y = new QHBoxLayout(ust);
    y->setContentsMargins(6, 2, 4, 2);
    y->addWidget(Label1, 1);
    y->addWidget(Panel9);
    y->addWidget(RxSpeedButton3);
    y->addLayout(sayac);
    y->addWidget(RxSpeedButton4);
    y->addWidget(RxSpeedButton5);
    return ust;
}

void Tsupergridfrm::durum(const QString& metin, const QColor& renk)
{
    Label6->setText(metin);
    QPalette p = Label6->palette();
    p.setColor(QPalette::WindowText, renk);
    Label6->setPalette(p);
}

QString Tsupergridfrm::parcaVer(const QString& metin, int n, QChar ayirac)
{
    return parcaAl(metin, n, ayirac);
}

// Openers

void Tsupergridfrm::serbestSorguAc(const QString& baslik, const QStringList& sql)
{
    Label1->setText(baslik);
    // With the dataset detached the grid shows no rows until the user runs the query.
    satirlar_->setDataset(nullptr);
    sorgu->clear();
    for (const QString& satir : sql)
        sorgu->appendPlainText(satir);
    durum(QStringLiteral("Hazır"), kSiyah);
    sorgukodpanel->show();
    sorgukodpanel->raise();
    show();
}

bool Tsupergridfrm::parametrelerdenAc(const QString& baslik, const QString&, const QStringList& sql,
                                      const QStringList* kolonlar, int, int)
{
    // Set before the query runs, because hataGoster uses it to choose where an error is reported.
    parametreli_ = true;
    Panel9->hide();
    scm_bekleme_goster();
    Label1->setText(baslik);
    // Hidden in its own right, not just through its parent, which makes FormKeyDown ignore F5 in
    // this kind of window.
    sorgupanel->hide();
    sorgukodpanel->hide();
    sorgu->setPlainText(sql.join(QLatin1Char('\n')));
    db::Dataset sonuc;
    QString hata;
    const bool tamam = sorguAc(sql, &sonuc, &hata);
    // The model holds a pointer to veri_, so it is detached before veri_ is replaced. On failure
    // it stays detached and the window opens without rows.
    satirlar_->setDataset(nullptr);
    if (tamam) {
        veri_ = std::move(sonuc);
        sorguSatirlari_ = sql;
        // Runs after veri_ has been filled, since it takes the field names from there when no
        // column list is given, and before the dataset is attached again.
        kolonlariOlustur(kolonlar);
        satirlar_->setDataset(&veri_);
    } else {
        // Closed ahead of the error report, which in this window goes through scm_mesaj_kritikdur,
        // so the message does not come up during the wait.
        scm_bekleme_kapat();
        hataGoster(hata);
    }
    cgrid->show();
    show();
    cgridtable->bestFit();
    scm_bekleme_kapat();
    return tamam;
}

// Columns

void Tsupergridfrm::kolonlariOlustur(const QStringList* kolonlar)
{
    // Summaries and grouping refer to columns by index, so they are cleared together with the
    // columns; leftovers would attach themselves to the new ones.
    satirlar_->setColumns({});
    gruplar_->clearSummaries();
    gruplar_->setGrouping({});
    grupSiralari_.clear();
    // Without a list each field of the result becomes a visible column captioned with its own
    // name, 100 wide, with no summary and no grouping.
    if (!kolonlar) {
        for (const QString& alan : veri_.fieldNames())
            kolonEkle(alan, alan, true, QStringLiteral("<Yok>"), QStringLiteral("<Yok>"), QStringLiteral("<Yok>"),
                      QString(), 100, QStringLiteral("Normal"), -1);
    } else {
        for (const QString& k : *kolonlar) {
            // Pieces count from 1. In "TUTAR|Tutar|1|Toplam|<Yok>|<Yok>|$2|90|Kalin|0" the column
            // TUTAR is shown, has a footer sum in format ",0.00", is 90 wide and bold, and is
            // grouped at index 0. Only "0" as the third piece hides a column. An unreadable width
            // becomes 1, and an unreadable group index becomes -1, which means no grouping.
            const auto p = [&](int n) { return parcaVer(k, n, QLatin1Char('|')); };
            kolonEkle(p(1), p(2), p(3) != QLatin1String("0"), p(4), p(5), p(6), p(7), tamsayi(p(8), 1), p(9),
                      tamsayi(p(10), -1));
        }
    }
    // Done once all columns are in, because it looks at the summary kinds of the whole set. The
    // false argument shows group footers only for expanded groups.
    altBilgi_ = ozetGorunumunuAyarla(*gruplar_, false);
    cgridtable->setFooterVisible(altBilgi_);
}

void Tsupergridfrm::kolonEkle(const QString& alan, const QString& baslik, bool goster, const QString& altOzet,
                              const QString& grupOzet, const QString& grupAltOzet, const QString& bicim, int genislik,
                              const QString& stil, int grupIndex)
{
    grid::ColumnDef c;
    c.field = alan;
    c.caption = baslik;
    c.visible = goster;
    c.width = genislik;
    // The column list is copied, extended and set again. The new column's index is the new size
    // less one, so the third column added gets 2; the summary, style and format calls below use
    // that index.
    QList<grid::ColumnDef> kolonlar = satirlar_->columns();
    kolonlar << c;
    satirlar_->setColumns(kolonlar);
    const int no = int(kolonlar.size()) - 1;
    const std::pair<const QString*, grid::SummaryPosition> ozetler[] = {
        {&grupAltOzet, grid::SummaryPosition::GroupFooter}, {&grupOzet, grid::SummaryPosition::GroupRow},
        {&altOzet, grid::SummaryPosition::Footer}};
    for (const auto& [kelime, yer] : ozetler) {
        grid::Summary tur;
        // An unknown word sets nothing, and the position stays as clearSummaries left it. The
        // variable is read only after a true answer, since ozetTuru fills it in no other case.
        if (ozetTuru(*kelime, &tur))
            gruplar_->setSummary(no, yer, tur);
    }
    gruplar_->setContentStyle(no, icerikStili(stil));
    gruplar_->setSummaryFormat(no, ozetBicimi(bicim));
    if (grupIndex >= 0) {
        // Keeps the wanted group index with the column's number. The grouping is rebuilt for each
        // such column, because a later column may belong before an earlier one.
        grupSiralari_ << qMakePair(grupIndex, no);
        gruplamayiKur();
    }
}

// Grouping columns by their group index (on a tie, the column added first).
void Tsupergridfrm::gruplamayiKur()
{
    // Sorts a copy, so the member keeps the order of adding that decides ties. The pairs (1,0),
    // (0,3), (1,2) sort to (0,3), (1,0), (1,2) and give the grouping 3, 0, 2.
    auto sirali = grupSiralari_;
    std::stable_sort(sirali.begin(), sirali.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> kolonlar;
    for (const auto& s : sirali)
        kolonlar << s.second;
    gruplar_->setGrouping(kolonlar);
}

// Running

bool Tsupergridfrm::sorguAc(const QStringList& sql, db::Dataset* sonuc, QString* hata)
{
    // The result goes into the caller's dataset, not into veri_, so a failed run cannot disturb
    // the rows on screen. *hata is written only on failure, the two counter labels only on
    // success.
    if (!baglanti_ || !baglanti_->isOpen()) {
        *hata = QStringLiteral("Veritabanı bağlantısı yok");
        return false;
    }
    QElapsedTimer sure;
    // The measured time covers both the query and the conversion of date texts after it.
    sure.start();
    if (!raporSorgusu(*baglanti_, sql.join(QLatin1Char('\n')), *sonuc)) {
        *hata = baglanti_->lastError();
        return false;
    }
    sonuc->convertStoredDateTextColumns();
    // Nanoseconds to seconds: 1500000000 becomes 1.5.
    const double saniye = double(sure.nsecsElapsed()) / 1e9;
    Label4->setText(QString::number(sonuc->recordCount()));
    Label5->setText(sureMetni(saniye));
    return true;
}

void Tsupergridfrm::sorgubuttonClick()
{
    scm_bekleme_goster();
    durum(QStringLiteral("Sorgu Uygulanıyor..."), kSiyah);
    // The query runs on this same thread and holds up normal painting, so the label is painted at
    // once; otherwise the running message would not appear before the end.
    Label6->repaint();
    const QStringList sql = sorgu->toPlainText().split(QLatin1Char('\n'));
    db::Dataset sonuc;
    QString hata;
    if (sorguAc(sql, &sonuc, &hata)) {
        // Detached first because the model points at veri_, which the next line replaces; it is
        // attached again once the columns fit the new fields.
        satirlar_->setDataset(nullptr);
        veri_ = std::move(sonuc);
        // Stored only after success, so a refresh repeats the last query that worked and not the
        // text now in the editor.
        sorguSatirlari_ = sql;
        kolonlariOlustur(nullptr);
        satirlar_->setDataset(&veri_);
        cgridtable->bestFit();
        // Uncovers the grid. After an error the panel stays open with the SQL and the message.
        // Label6 lies inside this panel, so the success message is seen when the panel is opened
        // again.
        sorgukodpanel->hide();
        durum(QStringLiteral("Sorgu Başarılı, ") + Label4->text() + QStringLiteral(" sonuca ") + Label5->text()
                  + QStringLiteral(" sn.de ulaşıldı"),
              kYesil);
    } else {
        durum(QStringLiteral("HATA! ") + hata, kKirmizi);
    }
    scm_bekleme_kapat();
}

void Tsupergridfrm::hataGoster(const QString& hata)
{
    // A window opened from parameters has its run panel hidden, and Label6 with it, so the error
    // needs a message of its own there.
    if (parametreli_)
        scm_mesaj_kritikdur(QStringLiteral("HATA! (") + hata + QLatin1Char(')'));
    else
        durum(QStringLiteral("HATA! ") + hata, kKirmizi);
}

// Refresh: the same SQL again, back to the same row. A failure keeps the rows shown and reports
// the error the way a run does, so the window stays usable.
void Tsupergridfrm::RxSpeedButton4Click()
{
    // Empty until a query has succeeded, so there is nothing to repeat.
    if (sorguSatirlari_.isEmpty())
        return;
    // Read before the dataset is detached, while the view still has its current row.
    const int satir = cgridtable->currentRow();
    db::Dataset sonuc;
    QString hata;
    if (!sorguAc(sorguSatirlari_, &sonuc, &hata)) {
        hataGoster(hata);
        return;
    }
    satirlar_->setDataset(nullptr);
    veri_ = std::move(sonuc);
    // The columns are not rebuilt here, so widths, captions, summaries and grouping outlive a
    // refresh.
    satirlar_->setDataset(&veri_);
    // The result may have become shorter: with row 10 current and 4 rows left, row 3 is chosen.
    // With no rows the value is -1.
    cgridtable->setCurrentRow(std::min(satir, gruplar_->rowCount() - 1));
}

void Tsupergridfrm::RxSpeedButton3Click()
{
    Tsupergridayarfrm f(this);
    // The state of the box is not stored separately but read back from the footer mode. If no
    // column has a group-footer kind the mode is Hidden, and the box opens unticked.
    ayarlariDoldur(f, *satirlar_, *gruplar_, gruplar_->footerMode() == grid::GroupFooterMode::Always);
    if (!fonk_ayarlarGoster(f))
        return;
    // The models change only here, after acceptance; cancelling leaves the grid as it was.
    altBilgi_ = ayarlariUygula(f, *satirlar_, *gruplar_);
    cgridtable->setFooterVisible(altBilgi_);
    cgridtable->reapplyColumns();
}

// Editing the text replaces the message of the last run, which no longer describes the SQL shown.
void Tsupergridfrm::sorguChange() { durum(QStringLiteral("Hazır"), kSiyah); }

void Tsupergridfrm::RxSpeedButton1Click()
{
    sorgukodpanel->show();
    sorgukodpanel->raise();
    sorgu->setFocus();
}

void Tsupergridfrm::kapatClick() { close(); }

// F5 runs while the run panel is not hidden in its own right (the SQL panel around it may be).
void Tsupergridfrm::FormKeyDown(int tus)
{
    if (tus == Qt::Key_F5 && !sorgupanel->isHidden())
        sorgubuttonClick();
}

void Tsupergridfrm::keyPressEvent(QKeyEvent* olay)
{
    // F5 is accepted even when FormKeyDown decides not to run, so it does not travel on to a
    // parent.
    if (olay->key() == Qt::Key_F5) {
        FormKeyDown(olay->key());
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

bool Tsupergridfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == sorgu && olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_F5) {
        FormKeyDown(Qt::Key_F5);
        // Answering true ends the event here: the editor does not see the key, and it does not
        // reach keyPressEvent, which would run the query a second time.
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

// Openers

namespace {

Tsupergridfrm* yeniPencere()
{
    Kutuphane& k = kutuphane();
    auto* pencere = new Tsupergridfrm(k.anaPencere);
    k.gridler.ekle(pencere);
    // The connection must be set before the window is handed out, because parametrelerdenAc runs
    // its query at once and sorguAc refuses to work without an open one.
    pencere->baglantiAyarla(k.baglanti);
    scm_ayar_adoconn(k.baglanti);
    return pencere;
}

} // namespace

QWidget* fonk_serbestsorguac(const QString& baslik, const QStringList& sql)
{
    Tsupergridfrm* pencere = yeniPencere();
    pencere->serbestSorguAc(baslik, sql);
    return pencere;
}

QWidget* fonk_parametrelerdenac(const QString& baslik, const QString& ikinci, const QStringList& sql,
                                const QStringList* kolonlar, int sayi1, int sayi2)
{
    Tsupergridfrm* pencere = yeniPencere();
    // The answer is not passed on: the caller gets the window even when the query failed, and the
    // error has been reported by then.
    pencere->parametrelerdenAc(baslik, ikinci, sql, kolonlar, sayi1, sayi2);
    scm_bekleme_kapat();
    return pencere;
}

} // namespace rpr
