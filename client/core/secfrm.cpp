// The client's picker window: layout, keys and the title menu; the rules sit in SecimKurallari,
// the column commands in tablo_islemleri. Messages are the client's own.
#include "secfrm.h"

#include "client_context.h"
#include "formlar.h"
#include "mesajfrm.h"
#include "tablo_islemleri.h"
#include "yerel_dialog_sonuclari.h"

#include "grid/grid_view.h"
#include "secim/secim_penceresi.h"
#include "secim/secim_tuslari.h"
#include "ui/scripted_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace core {

// Builds the widgets, menu and connections once and loads no data: kurallar_ stays null until
// secimYap reads a definition.
Tsecfrm::Tsecfrm(QWidget* parent) : YerelDialog("Tsecfrm", QStringLiteral("Seçim"), false, parent)
{
    // Has to run first, as the names, layout and connections below work on the window's parts.
    scm::secimPenceresiKur(this, *this);
    ac->setObjectName(QStringLiteral("ac"));
    kapat->setObjectName(QStringLiteral("kapat"));
    ui::setButtonResult(ac, kTamam);
    ui::setButtonResult(kapat, kIptal);

    // The search box starts 20 pixels right of its label and ends 20 pixels left of the buttons.
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(8, 4, 8, 4);
    alt->setSpacing(20);
    alt->addWidget(Label6);
    alt->addWidget(e1, 1);
    auto* butonlar = new QHBoxLayout;
    butonlar->setSpacing(4);
    butonlar->addWidget(ac);
    butonlar->addWidget(kapat);
    alt->addLayout(butonlar);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addWidget(dbgrid1, 1);
    dikey->addLayout(alt);

    titlepopup = new QMenu(this);
    connect(titlepopup->addAction(QStringLiteral("Bu Alanda Süzme Yap / Süzmeyi İptal Et")), &QAction::triggered, this,
            [this] {
                // The source row is remembered because filtering shifts the view rows. If the
                // filter hides that row, the first visible one becomes current. The callback
                // reruns the rules' suz with the search text, so the column filter and the search
                // stay in force together.
                const int secili = dbgrid1->currentSourceRow();
                tablo_sutunfiltrele(kurallar_->sutunSuzgeci(), dbgrid1, baslikKolonu_, [this] { kurallar_->suz(e1->text()); });
                if (!dbgrid1->setCurrentSourceRow(secili))
                    dbgrid1->setCurrentViewRow(0);
            });
    connect(titlepopup->addAction(QStringLiteral("Bu Alanda Sıralama Yap")), &QAction::triggered, this,
            [this] { tablo_artansirala(dbgrid1, baslikKolonu_); });
    connect(titlepopup->addAction(QStringLiteral("Bu Alanda Ters Sıralama Yap")), &QAction::triggered, this,
            [this] { tablo_azalansirala(dbgrid1, baslikKolonu_); });
    connect(titlepopup->addAction(QStringLiteral("Varsayılan Sıralamaya Dön")), &QAction::triggered, this,
            [this] { tablo_siralamakaldir(dbgrid1); });

    connect(ac, &QPushButton::clicked, this, &Tsecfrm::acClick);
    connect(kapat, &QPushButton::clicked, this, &Tsecfrm::kapatClick);
    connect(e1, &QLineEdit::textChanged, this, &Tsecfrm::suz);
    connect(dbgrid1, &QAbstractItemView::doubleClicked, this, &Tsecfrm::DBGrid1DblClick);
    connect(dbgrid1, &grid::GridView::headerClicked, this, &Tsecfrm::baslikTiklandi);

    // A letter on the list only moves to the search box: this picker types nothing there.
    tuslar_ = new scm::SecimTuslari(this, dbgrid1, e1);
    // The keys end the window through the same two methods as the buttons, so the result fields
    // are set or emptied the same way.
    tuslar_->kabul = [this] { acClick(); };
    tuslar_->kapat = [this] { kapatClick(); };
}

Tsecfrm::~Tsecfrm() = default;

// Fits the window to the definition just read. It runs before the statement is opened, while the
// model still sits on its empty dataset.
void Tsecfrm::duzenle(const QString& ilkMetin)
{
    const scm::SecimTanimi& t = kurallar_->tanim();
    setWindowTitle(t.baslik);
    Label6->setText(t.metinAciklama);
    QFont hucre(QStringLiteral("Arial"), t.gridFont > 0 ? t.gridFont : 7);
    hucre.setBold(true);
    dbgrid1->setFont(hucre);
    dbgrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(hucre).height() + 4);
    kurallar_->model().setBaseFont(hucre);
    dbgrid1->setGridModel(&kurallar_->model());
    Tdata::gridBaslikRenkle(dbgrid1, 0);
    // Without the blocker, setText would fire textChanged and run suz() before the rows are there;
    // secimYap does the first filtering itself after opening the statement.
    QSignalBlocker sessiz(e1);
    e1->setText(ilkMetin);
    // The width comes from the columns: widths of 80, 50 and 70 give 81+51+71+33 = 236. formEni
    // sets the height, with 400 when it is not above 0.
    resize(kurallar_->pencereGenisligi(), t.formEni > 0 ? t.formEni : 400);
    ekranOrtala(this, true, true);
}

// Each call makes new rules, then hands them to the key handler and the grid, opens the statement
// and filters, in that order. The caller's texts and the window's own are emptied first, so a
// throw or a cancel leaves nothing of an earlier run. A ClientContext must be current.
bool Tsecfrm::secimYap(const QStringList& tanim, QString& deger, QString& metin, const QString& ilkMetin,
                       quint8 otomatik, const QVariantList& baglananlar)
{
    deger.clear();
    metin.clear();
    deger_.clear();
    metin_.clear();
    kurallar_ = std::make_unique<SecimKurallari>(tanim);
    tuslar_->tanimla(&kurallar_->tanim(), &kurallar_->model());
    const scm::SecimTanimi& t = kurallar_->tanim();
    duzenle(ilkMetin);
    kurallar_->ac(ClientContext::current()->data.FirmaConnection, baglananlar);
    kurallar_->suz(e1->text());
    if (otomatik) {
        // Counts the rows left after the filter, not those the statement returned: 40 rows of
        // which the initial text matches one are picked without showing the window.
        const int tek = kurallar_->tekSatir();
        if (tek >= 0) {
            deger = kurallar_->sonucDegeri(tek);
            metin = kurallar_->sonucMetni(tek);
            return true;
        }
    }
    // Starts on the visible row whose search field equals the initial text exactly, otherwise on
    // the first visible row.
    dbgrid1->setCurrentSourceRow(kurallar_->ilkSatir(ilkMetin));
    // Without a selection box the list is for reading only: the search and the accept button go,
    // the close button stays and the list takes the focus.
    Label6->setVisible(t.secimKutusu);
    e1->setVisible(t.secimKutusu);
    ac->setVisible(t.secimKutusu);
    odakla(t.secimKutusu ? static_cast<QWidget*>(e1) : dbgrid1, false);
    const bool kabul = calistir(yerel::secim, t.baslik) == kTamam;
    if (kabul) {
        deger = deger_;
        metin = metin_;
    }
    return kabul;
}

// Runs on each change of the search text. The current row is kept by its source index, as in the
// menu's column filter, and the first visible row takes over when the search hides it.
void Tsecfrm::suz()
{
    if (!kurallar_)
        return;
    const int secili = dbgrid1->currentSourceRow();
    kurallar_->suz(e1->text());
    if (!dbgrid1->setCurrentSourceRow(secili))
        dbgrid1->setCurrentViewRow(0);
}

// An empty-list answer shows the message and leaves the window open. Otherwise the result fields
// must be filled before done(), because secimYap copies them once calistir returns.
void Tsecfrm::acClick()
{
    const SecimKurallari::Sonuc s = kurallar_->kabulEt(dbgrid1->currentSourceRow(), e1->text());
    if (s.bosListe) {
        mesajfrm().basarisizGoster(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"), true);
        return;
    }
    deger_ = s.deger;
    metin_ = s.metin;
    done(kTamam);
}

void Tsecfrm::kapatClick()
{
    deger_.clear();
    metin_.clear();
    done(kIptal);
}

// Sends the dialog's own way of cancelling through kapatClick, so the result fields are emptied
// there too. kapatClick calls done(), not reject(), so this does not loop.
void Tsecfrm::reject()
{
    kapatClick();
}

bool Tsecfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    // tuslar_ is made at the end of the constructor, so a key event that comes earlier is answered
    // with false.
    return tuslar_ && tuslar_->tus(hedef, olay);
}

void Tsecfrm::DBGrid1DblClick()
{
    // Comes before acClick, which reads the current row and the search text as they stand at that
    // moment.
    tuslar_->serbestSatirdanAl();
    acClick();
}

void Tsecfrm::baslikTiklandi(int kolon, const QPoint& yer)
{
    // Stored before the menu opens: popup() returns at once, and the menu entries read the column
    // only when one is chosen.
    baslikKolonu_ = kolon;
    titlepopup->popup(yer);
}

void Tsecfrm::sutundaAra(int kolon)
{
    tablo_sutundaara(dbgrid1, kolon);
}

} // namespace core
