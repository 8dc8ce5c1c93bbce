// Typed-parameter dialog: a tree list (group rows on top when grouping is on) rebuilt from the
// working table after every change, so what is shown is always the table's state.
#include "parametre2frm.h"

#include "beklemefrm.h"
#include "scm/dialog_sonuclari.h"
#include "mesajlar.h"
#include "pencere.h"
#include "ui/dialog_seam.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace scm {
namespace {

// Runs the typed-parameter dialog over a Parametre2Tablosu that parametreSor creates from the
// shared parameter set. Keys, double clicks, menu commands and scripted answers end in a call on
// that table, followed by listeyiDoldur, which throws the rows away and builds them again. Rows
// and template nodes carry an index in an item data role, and this index is the only link from a
// tree item back to its record or template. The set itself is written at one point, after
// acceptance, so a cancelled run drops the edits together with the table.
const QColor kZemin(217, 214, 197);
const QColor kGumus(192, 192, 192);
constexpr int kKayitRolu = Qt::UserRole + 1;  // table index of a record row
constexpr int kSablonRolu = Qt::UserRole + 2; // template index; -1 the defaults; -2 a group node

} // namespace

// Builds widgets and wiring only. tablo_ stays null until parametreSor creates it, so the handlers
// and methods that use the table depend on that call having come first.
Tparametre2frm::Tparametre2frm(QWidget* parent) : ScmDialog(false, parent)
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette p = palette();
    p.setColor(QPalette::Window, kZemin);
    setPalette(p);
    setAutoFillBackground(true);

    baslikEtiketi = new QLabel(this);
    QFont bf = baslikEtiketi->font();
    bf.setPixelSize(16);
    bf.setBold(true);
    baslikEtiketi->setFont(bf);

    liste = new QTreeWidget(this);
    liste->setColumnCount(2);
    liste->setHeaderLabels({QStringLiteral("Açıklama"), QStringLiteral("Değer")});
    liste->setHeaderHidden(true);
    // Editing inside a cell is off because text typed there would not reach the table and would
    // vanish at the next rebuild.
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setRootIsDecorated(true);
    liste->header()->setStretchLastSection(true);
    liste->setColumnWidth(0, 250);
    // The clicked item is ignored: degerDegistir works on the current item, so a double click on a
    // group row changes no value.
    connect(liste, &QTreeWidget::itemDoubleClicked, this, [this] { degerDegistir(); });

    sablonlar = new QTreeWidget(this);
    sablonlar->setHeaderHidden(true);
    sablonlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(sablonlar, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* d) { sablonDugumu(d); });

    ayirici = new QSplitter(this);
    ayirici->addWidget(sablonlar);
    ayirici->addWidget(liste);
    ayirici->setStretchFactor(1, 1);

    yardimSatiri = new QLabel(this);
    yardimSatiri->setTextFormat(Qt::RichText);
    yardimSatiri->setText(QStringLiteral("<span style='color:red'>[Enter]</span> Değiştir &nbsp; "
                                         "<span style='color:red'>[Delete]</span> Sıfırla &nbsp; "
                                         "<span style='color:red'>[H]</span> Yardım"));
    tamam = new QPushButton(QStringLiteral("Tamam [F5]"), this);
    iptal = new QPushButton(QStringLiteral("İptal [ESC]"), this);
    diger = new QPushButton(QStringLiteral("Diğer"), this);
    digerMenu = new QMenu(this);
    gruplamaKomutu = digerMenu->addAction(QStringLiteral("Gruplamayı Kapat"));
    // seciliKayit() is evaluated before listeyiDoldur clears the tree, so the selected record is
    // found again in the new layout. From a group row it gives -1, which selects the first record.
    connect(gruplamaKomutu, &QAction::triggered, this, [this] {
        gruplama_ = !gruplama_;
        listeyiDoldur(seciliKayit());
    });
    connect(digerMenu->addAction(QStringLiteral("Tüm Grupları Aç")), &QAction::triggered, liste, &QTreeWidget::expandAll);
    connect(digerMenu->addAction(QStringLiteral("Tüm Grupları Kapat")), &QAction::triggered, liste, &QTreeWidget::collapseAll);
    connect(digerMenu->addAction(QStringLiteral("Varsayılan Değerlere Dön")), &QAction::triggered, this, [this] {
        tablo_->varsayilanlaraDon();
        listeyiDoldur(seciliKayit());
    });
    digerMenu->addAction(QStringLiteral("Yardım"));
    connect(diger, &QPushButton::clicked, this, [this] { digerMenu->popup(QCursor::pos()); });
    connect(tamam, &QPushButton::clicked, this, [this] { done(kKabul); });
    connect(iptal, &QPushButton::clicked, this, [this] { done(kRed); });

    auto* butonlar = new QHBoxLayout;
    butonlar->addWidget(yardimSatiri, 1);
    butonlar->addWidget(diger);
    butonlar->addWidget(tamam);
    butonlar->addWidget(iptal);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(baslikEtiketi);
    dikey->addWidget(ayirici, 1);
    dikey->addLayout(butonlar);
}

int Tparametre2frm::seciliKayit() const
{
    const QTreeWidgetItem* oge = liste->currentItem();
    // The isValid test separates group rows from record 0: a group row has no data in this role,
    // and toInt alone would turn that into 0.
    return oge && oge->data(0, kKayitRolu).isValid() ? oge->data(0, kKayitRolu).toInt() : -1;
}

void Tparametre2frm::satirYaz(QTreeWidgetItem* oge, const Parametre2Kaydi& k)
{
    oge->setText(0, k.aciklama);
    oge->setText(1, k.degerStr);
    oge->setBackground(0, kZemin);
    QFont f = liste->font();
    // A value equal to its default is grey and italic, a changed one bold in the normal text
    // colour. Value and display text must both match to count as default.
    if (k.varsayilanda()) {
        f.setItalic(true);
        oge->setForeground(1, kGumus);
    } else {
        f.setBold(true);
        oge->setForeground(1, palette().color(QPalette::Text));
    }
    oge->setFont(1, f);
}

// secili is a table index, not a row position; a negative value selects the first record shown.
// Items from before the call are deleted by clear(), so pointers to them must not be kept across
// it.
void Tparametre2frm::listeyiDoldur(int secili)
{
    // Groups keep their open or closed state across a rebuild; new groups open closed.
    QSet<QString> acikGruplar;
    // Open groups are remembered by their caption. In the flat layout the top level holds
    // childless record rows, so switching grouping off and on again forgets which groups were
    // open.
    for (int g = 0; g < liste->topLevelItemCount(); ++g)
        if (liste->topLevelItem(g)->isExpanded())
            acikGruplar.insert(liste->topLevelItem(g)->text(0));
    liste->clear();
    QList<int> sira; // records sorted by group number, stable
    for (int i = 0; i < tablo_->kayitlar().size(); ++i)
        if (tablo_->kayitlar()[i].aktif)
            sira << i;
    // The sort moves indices and leaves the table alone, because the indices stored in the rows
    // must keep pointing at the same records. Group numbers 2, 1, 2 give the order 1, 0, 2, with
    // equal numbers staying in table order.
    std::stable_sort(sira.begin(), sira.end(), [this](int a, int b) {
        return tablo_->kayitlar()[a].grupNo < tablo_->kayitlar()[b].grupNo;
    });
    QHash<QString, QTreeWidgetItem*> gruplar;
    QTreeWidgetItem* seciliOge = nullptr;
    for (int i : sira) {
        const Parametre2Kaydi& k = tablo_->kayitlar()[i];
        QTreeWidgetItem* ust = nullptr;
        if (gruplama_) {
            // Nodes are keyed by group name and made when their first record arrives, so a group
            // without active records gets no node, and two group numbers with the same name share
            // one.
            ust = gruplar.value(k.grupIsim);
            if (!ust) {
                ust = new QTreeWidgetItem(liste, {k.grupIsim});
                QFont gf = liste->font();
                gf.setBold(true);
                ust->setFont(0, gf);
                ust->setFirstColumnSpanned(true);
                ust->setExpanded(acikGruplar.contains(k.grupIsim));
                gruplar.insert(k.grupIsim, ust);
            }
        }
        auto* oge = ust ? new QTreeWidgetItem(ust) : new QTreeWidgetItem(liste);
        oge->setData(0, kKayitRolu, i);
        satirYaz(oge, k);
        if (i == secili || (!seciliOge && secili < 0))
            seciliOge = oge;
    }
    liste->setRootIsDecorated(gruplama_);
    // seciliOge stays null when no record is active or the requested one is inactive; the list
    // then has no current row and the edit, reset and help commands do nothing. Only an explicitly
    // requested record opens its group here.
    if (seciliOge) {
        if (seciliOge->parent() && secili >= 0)
            seciliOge->parent()->setExpanded(true);
        liste->setCurrentItem(seciliOge);
    }
}

void Tparametre2frm::boyutla()
{
    const ParametreSeti& set = parametreSeti();
    QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    // 768 stands in for the screen height when Qt reports no screen, which caps the dialog at 518.
    const int ekranYuksekligi = ekran ? ekran->geometry().height() : 768;
    const int yukseklik = parametre2Yuksekligi(int(set.gruplar.size()), tablo_->aktifSayisi(), ekranYuksekligi);
    // The extra 200 pixels make room for the template tree, which is hidden when the set has no
    // templates.
    const int genislik = set.sablonlar.isEmpty() ? 595 : 795;
    resize(genislik, yukseklik);
    ekranOrtala(this);
}

// The order matters: the table must exist before listeyiDoldur, boyutla and calistir, since each
// of them, or a scripted answer during the run, reads it. The wait display is closed before the
// dialog starts to run.
bool Tparametre2frm::parametreSor()
{
    bekleme_goster();
    ParametreSeti& set = parametreSeti();
    setWindowTitle(set.baslik);
    baslikEtiketi->setText(set.ust);
    gruplama_ = set.gruplama;
    // The table keeps a reference to the set, so the set must not be replaced by another one while
    // this table is in use.
    tablo_ = std::make_unique<Parametre2Tablosu>(set, QDateTime::currentDateTime());
    listeyiDoldur(-1);
    if (set.sablonlar.isEmpty())
        sablonlar->hide();
    else
        sablonAgaci();
    boyutla();
    bekleme_kapat();
    liste->setFocus();
    // Results below 1 count as accepted. On any other result geriYaz is skipped and the rows in
    // the set keep their earlier values.
    const bool kabul = calistir(QStringLiteral("parametre2"), set.ust) < 1;
    if (kabul)
        tablo_->geriYaz(set);
    return kabul;
}

// Splits each template name at its first bar: "Satış|Aylık" becomes node "Aylık" under group
// "Satış", and "A|B|C" becomes "B|C" under "A". A name without a bar hangs directly under the
// root.
void Tparametre2frm::sablonAgaci()
{
    sablonlar->clear();
    auto* kok = new QTreeWidgetItem(sablonlar, {QStringLiteral("Şablonlar")});
    kok->setData(0, kSablonRolu, -2);
    auto* varsayilan = new QTreeWidgetItem(kok, {QStringLiteral("Varsayılan Değerler")});
    varsayilan->setData(0, kSablonRolu, -1);
    QHash<QString, QTreeWidgetItem*> gruplar;
    // This local hides the member liste, the record tree, for the rest of the method.
    const auto& liste = parametreSeti().sablonlar;
    for (int i = 0; i < liste.size(); ++i) {
        const QString& ad = liste[i].ad;
        const qsizetype bar = ad.indexOf(QLatin1Char('|'));
        QTreeWidgetItem* ust = kok;
        if (bar >= 0) {
            const QString grup = ad.left(bar);
            ust = gruplar.value(grup);
            if (!ust) {
                ust = new QTreeWidgetItem(kok, {grup});
                ust->setData(0, kSablonRolu, -2);
                gruplar.insert(grup, ust);
            }
        }
        auto* d = new QTreeWidgetItem(ust, {bar >= 0 ? ad.mid(bar + 1) : ad});
        d->setData(0, kSablonRolu, i);
    }
    sablonlar->expandAll();
}

void Tparametre2frm::sablonDugumu(QTreeWidgetItem* dugum)
{
    // A null node is treated like a group node. The test below relies on -1 being the defaults and
    // -2 a node that loads nothing.
    const int index = dugum ? dugum->data(0, kSablonRolu).toInt() : -2;
    if (index < -1)
        return; // the root and group nodes do nothing
    tablo_->sablonUygula(index);
    listeyiDoldur(-1);
    mesaj2_tamam(QLatin1Char('"') + dugum->text(0) + QStringLiteral("\" şablonu yüklendi"), 2, this);
}

// Looks for the node that carries this index and loads it as a double click would, message
// included. The fallback below works without a node and shows no message.
void Tparametre2frm::sablonUygula(int index)
{
    QTreeWidgetItemIterator it(sablonlar);
    for (; *it; ++it)
        if ((*it)->data(0, kSablonRolu).toInt() == index) {
            sablonDugumu(*it);
            return;
        }
    if (index >= -1) { // no tree (no templates): only the defaults can be asked for
        tablo_->sablonUygula(index);
        listeyiDoldur(-1);
    }
}

void Tparametre2frm::degerDegistir()
{
    const int i = seciliKayit();
    // A cancelled edit returns false and leaves the list untouched; after a change, passing i
    // keeps the same record selected in the rebuilt list.
    if (i >= 0 && tablo_->degerDegistir(i))
        listeyiDoldur(i);
}

void Tparametre2frm::sifirla()
{
    const int i = seciliKayit();
    if (i < 0)
        return;
    tablo_->sifirla(i);
    listeyiDoldur(i);
}

void Tparametre2frm::yardim()
{
    const int i = seciliKayit();
    if (i < 0)
        return;
    const QString y = tablo_->kayitlar()[i].yardim;
    mesaj_tamam(y.isEmpty() ? QStringLiteral("Yardım Bilgisi Belirtilmemiş") : y);
}

bool Tparametre2frm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    // These two keys close the dialog whichever widget has the focus, so they are tested before
    // the focus check.
    switch (olay->key()) {
    case Qt::Key_F5: done(kKabul); return true;
    case Qt::Key_Escape: done(kRed); return true;
    default: break;
    }
    // The list's viewport is accepted as well as the list itself. Without this check Delete or H
    // pressed in the template tree would act on a record there.
    if (hedef != liste && hedef != liste->viewport())
        return false;
    switch (olay->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: degerDegistir(); return true;
    case Qt::Key_Delete: sifirla(); return true;
    case Qt::Key_H: yardim(); return true;
    default: return false;
    }
}

// A scripted answer: value names a template node to load first ("Varsayılan Değerler" or the
// template's full name); rows are record numbers (NO) to edit, each with its own value dialog.
void Tparametre2frm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (cevap.value.isValid()) {
        const QString ad = cevap.value.toString();
        const auto& s = parametreSeti().sablonlar;
        // -2 means "no such template" and also keeps the search loop running; an unknown name
        // leaves it at -2 and nothing is loaded. Loading comes before the row edits, so those
        // start from the template's values.
        int index = ad == QStringLiteral("Varsayılan Değerler") ? -1 : -2;
        for (int i = 0; i < s.size() && index == -2; ++i)
            if (s[i].ad == ad)
                index = i;
        if (index >= -1)
            sablonUygula(index);
    }
    for (int no : cevap.rows) {
        // The answer gives record numbers, which are matched against no and not used as indices.
        // Rebuilding with i first makes that record current, which degerDegistir needs; inactive
        // records have no row and are passed over.
        for (int i = 0; i < tablo_->kayitlar().size(); ++i)
            if (tablo_->kayitlar()[i].no == no && tablo_->kayitlar()[i].aktif)
                listeyiDoldur(i), degerDegistir();
    }
}

int parametre2Yuksekligi(int grupSayisi, int aktifSatir, int ekranYuksekligi)
{
    // Two groups and ten active rows give 12 * 19 + 140 = 368; on a screen 1080 high the limit is
    // 830, reached with 37 lines.
    return std::min((grupSayisi + aktifSatir) * 19 + 140, ekranYuksekligi - 250);
}

int parametre2_sec()
{
    ParametreSeti& set = parametreSeti();
    // Runs before the dialog is built, so the added name counts in its height. The name stays in
    // the shared set after the dialog closes.
    if (set.gruplar.isEmpty())
        parametre2_grupisimlist_ekle(QStringLiteral("Standart Parametreler"));
    Tparametre2frm f;
    return f.parametreSor() ? 1 : 0;
}

} // namespace scm
