// The column editor: two groups on the window's colour, the check list on the left; the
// summary choice goes through `kolonOzetiUygula`, the font style to the grouping layer.
#include "sqlsuperraporkolonduzenlefrm.h"

#include "kolon_ozet_duzeni.h"
#include "rapor_gorunumu.h"
#include "rpr/rapor_diyaloglari.h"
#include "sqlsuperraporfrm.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPair>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

namespace rpr {
namespace {

// Number formats offered by every format list, from no decimals to four. The constructor
// preselects by position, so a change of order here changes the default formats.
const QStringList& bicimler()
{
    static const QStringList b{QStringLiteral(",0"), QStringLiteral(",0.0"), QStringLiteral(",0.00"),
                               QStringLiteral(",0.000"), QStringLiteral(",0.0000")};
    return b;
}

// Names a widget and hands back the same pointer with its own type, so creating, naming and
// storing fit in one expression.
template <typename T>
T* adli(T* w, const QString& ad)
{
    w->setObjectName(ad);
    return w;
}

QToolButton* dugme(QWidget* ust, const char* ad, const QString& metin)
{
    auto* b = adli(new QToolButton(ust), QLatin1String(ad));
    b->setText(metin);
    b->setMinimumWidth(70);
    return b;
}

} // namespace

// Builds the whole form without any report data: the check list and operand lists stay empty until
// `ac` fills them. Widgets are owned through their Qt parents, so nothing is deleted by hand.
Tsqlsuperraporkolonduzenlefrm::Tsqlsuperraporkolonduzenlefrm(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tsqlsuperraporkolonduzenlefrm"));
    setWindowTitle(QStringLiteral("Kolonları Düzenle"));
    raporGorunumu(this);
    setFont(raporYazisi(8, false));
    setFixedSize(672, 495);
    auto* y = new QGridLayout(this);
    clb = adli(isaretListesi(this, {}, {}), QStringLiteral("clb"));
    y->addWidget(clb, 0, 0, 2, 2);
    SpeedButton2 = dugme(this, "SpeedButton2", QStringLiteral("Tümü"));
    SpeedButton4 = dugme(this, "SpeedButton4", QStringLiteral("Hiçbiri"));
    y->addWidget(SpeedButton2, 2, 0);
    y->addWidget(SpeedButton4, 2, 1);

    // The summary radio buttons have this box as parent and the font ones have the other box. Qt
    // makes sibling radio buttons exclusive, so the two choices don't disturb each other.
    auto* ozet = adli(new QGroupBox(QStringLiteral("Kolon Özet Bilgileri"), this), QStringLiteral("GroupBox1"));
    auto* oy = new QGridLayout(ozet);
    oy->addWidget(new QLabel(QStringLiteral("Seçili Kolonlar İçin Şu Özel Bilgileri Hesapla"), ozet), 0, 0, 1, 3);
    static const char* turler[] = {"<Yok>", "Toplam", "Ortalama", "En Büyük", "En Küçük", "Kayıt Sayısı",
                                   "Ağırlıklı Oran", "Ağırlıklı Yüzde", "% Grup Dağılım"};
    // The index ties everything together: `r[i]`, `c[i]` and the value given to `turSecildi`
    // belong to the same kind. Object names and layout rows are one higher, so `r[6]` is named
    // "r7" and sits in row 7.
    for (int i = 0; i < 9; ++i) {
        r[i] = adli(new QRadioButton(QString::fromUtf8(turler[i]), ozet), QStringLiteral("r%1").arg(i + 1));
        c[i] = adli(new QComboBox(ozet), QStringLiteral("c%1").arg(i + 1));
        if (i == 0)
            c[i]->addItem(QStringLiteral("<Serbest>"));
        c[i]->addItems(bicimler());
        // Index 0 of the first list is "<Serbest>"; the other lists lack that entry, so their
        // index 2 is ",0.00".
        c[i]->setCurrentIndex(i == 0 ? 0 : 2);
        oy->addWidget(r[i], i + 1, 0);
        oy->addWidget(c[i], i + 1, 1);
        connect(r[i], &QRadioButton::clicked, this, [this, i] { turSecildi(i); });
    }
    a71 = adli(new QComboBox(ozet), QStringLiteral("a71"));
    a72 = adli(new QComboBox(ozet), QStringLiteral("a72"));
    a81 = adli(new QComboBox(ozet), QStringLiteral("a81"));
    a82 = adli(new QComboBox(ozet), QStringLiteral("a82"));
    a91 = adli(new QComboBox(ozet), QStringLiteral("a91"));
    auto* a7 = new QHBoxLayout;
    a7->addWidget(a71);
    a7->addWidget(a72);
    auto* a8 = new QHBoxLayout;
    a8->addWidget(a81);
    a8->addWidget(a82);
    // Rows 7, 8 and 9 put the operand lists beside `r[6]`, `r[7]` and `r[8]`, the kinds that need
    // them.
    oy->addLayout(a7, 7, 2);
    oy->addLayout(a8, 8, 2);
    oy->addWidget(a91, 9, 2);
    SpeedButton3 = dugme(ozet, "SpeedButton3", QStringLiteral("Değiştir"));
    oy->addWidget(SpeedButton3, 10, 2, Qt::AlignRight);
    y->addWidget(ozet, 0, 2, 1, 2);

    auto* font = adli(new QGroupBox(QStringLiteral("Font Stilleri"), this), QStringLiteral("GroupBox2"));
    auto* fy = new QGridLayout(font);
    fy->addWidget(new QLabel(QStringLiteral("Seçili Kolonların Font Stilini Değiştir"), font), 0, 0, 1, 4);
    static const char* stiller[] = {"Normal", "Italic", "Kalın", "Kalın Italic"};
    for (int i = 0; i < 4; ++i) {
        f[i] = adli(new QRadioButton(QString::fromUtf8(stiller[i]), font), QStringLiteral("f%1").arg(i + 1));
        fy->addWidget(f[i], 1, i);
    }
    // One font style is checked from the start, while no summary kind is; `SpeedButton3Click`
    // therefore has to handle an empty choice.
    f[0]->setChecked(true);
    SpeedButton1 = dugme(font, "SpeedButton1", QStringLiteral("Değiştir"));
    fy->addWidget(SpeedButton1, 2, 3, Qt::AlignRight);
    y->addWidget(font, 1, 2, 1, 2);
    kapat = dugme(this, "kapat", QStringLiteral("Tamam"));
    ui::setButtonResult(kapat, 1);
    y->addWidget(kapat, 2, 3, Qt::AlignRight);
    y->setColumnStretch(0, 1);
    y->setColumnStretch(1, 1);
    y->setColumnStretch(2, 2);

    connect(SpeedButton2, &QToolButton::clicked, this, &Tsqlsuperraporkolonduzenlefrm::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tsqlsuperraporkolonduzenlefrm::SpeedButton4Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tsqlsuperraporkolonduzenlefrm::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tsqlsuperraporkolonduzenlefrm::SpeedButton1Click);
    connect(kapat, &QToolButton::clicked, this, &QDialog::accept);
    turSecildi(-1);
}

// Must run before the change buttons are used, because their handlers dereference `pencere_`
// unchecked. The pointer is only borrowed, so the window has to outlive that use. Radio and format
// choices from an earlier call are kept. An unshown form returns 0.
int Tsqlsuperraporkolonduzenlefrm::ac(Tsqlsuperraporfrm* pencere, bool goster)
{
    pencere_ = pencere;
    kolonHaritasi_.clear();
    QStringList basliklar;
    const QList<grid::ColumnDef>& kolonlar = pencere->satirModeli()->columns();
    for (int i = 0; i < kolonlar.size(); ++i) {
        if (!kolonlar[i].visible)
            continue;
        basliklar << kolonlar[i].caption;
        // Maps a list position to the model's column index. With columns 0, 1, 2 and column 1
        // hidden the map is {0, 2}, so the second list row means column 2.
        kolonHaritasi_ << i;
    }
    isaretListesiniDoldur(clb, basliklar, false);
    // Operand lists take the same captions in the same order as the check list, so one map serves
    // both.
    for (QComboBox* l : {a71, a72, a81, a82, a91}) {
        l->clear();
        l->addItems(basliklar);
        l->setCurrentIndex(basliklar.isEmpty() ? -1 : 0);
    }
    if (!goster)
        return 0;
    return ui::runForm(this, {QLatin1String(tur::kolonduzenle), windowTitle(), QString(), basliklar});
}

void Tsqlsuperraporkolonduzenlefrm::SpeedButton2Click() { isaretleriKoy(clb, QList<bool>(clb->count(), true)); }
void Tsqlsuperraporkolonduzenlefrm::SpeedButton4Click() { isaretleriKoy(clb, {}); }

// Hides every format and operand list first, then shows those of the chosen kind, so nothing of
// the previous kind stays visible.
void Tsqlsuperraporkolonduzenlefrm::turSecildi(int tur)
{
    for (QComboBox* l : c)
        l->hide();
    for (QComboBox* l : {a71, a72, a81, a82, a91})
        l->hide();
    // The constructor passes -1 to get only the hiding.
    if (tur < 0 || tur > 8)
        return;
    // Keeps the button in step when this is called directly. `setChecked` doesn't emit `clicked`,
    // so the call doesn't come back here.
    if (!r[tur]->isChecked())
        r[tur]->setChecked(true);
    c[tur]->show();
    const QList<QList<QComboBox*>> operandlar{{a71, a72}, {a81, a82}, {a91}};
    // Kinds 6 to 8 index the operand table from 0: kind 7 shows `a81` and `a82`, kind 8 only
    // `a91`.
    if (tur >= 6)
        for (QComboBox* l : operandlar[tur - 6])
            l->show();
}

// Returns model column indexes, not list positions, in list order.
QList<int> Tsqlsuperraporkolonduzenlefrm::isaretliKolonlar() const
{
    QList<int> sonuc;
    const QList<bool> isaret = isaretler(clb);
    for (int i = 0; i < isaret.size() && i < kolonHaritasi_.size(); ++i) {
        if (isaret[i])
            sonuc << kolonHaritasi_[i];
    }
    return sonuc;
}

// Looks the field up by position rather than caption, so columns with equal captions stay
// distinct. No selection gives an empty name.
QString Tsqlsuperraporkolonduzenlefrm::operandAlani(const QComboBox* liste) const
{
    const int i = liste->currentIndex();
    if (i < 0 || i >= kolonHaritasi_.size())
        return {};
    return pencere_->satirModeli()->columns().value(kolonHaritasi_[i]).field;
}

void Tsqlsuperraporkolonduzenlefrm::SpeedButton3Click()
{
    int tur = -1;
    for (int i = 0; i < 9; ++i) {
        if (r[i]->isChecked())
            tur = i;
    }
    grid::GroupTableView* izgara = pencere_->dbgrid1;
    // Without a chosen kind only the footer is switched on; ticked columns keep their summaries.
    if (tur < 0) {
        izgara->setFooterVisible(true);
        return;
    }
    KolonOzetSecimi s;
    // The cast relies on `KolonOzetTuru` values following the radio button order.
    s.tur = KolonOzetTuru(tur);
    s.bicim = c[tur]->currentText() == QLatin1String("<Serbest>") ? QString() : c[tur]->currentText();
    // The last kind has a single operand, so `alanB` keeps its default there.
    const QList<QPair<QComboBox*, QComboBox*>> operandlar{{a71, a72}, {a81, a82}, {a91, nullptr}};
    if (tur >= 6) {
        s.alanA = operandAlani(operandlar[tur - 6].first);
        if (operandlar[tur - 6].second)
            s.alanB = operandAlani(operandlar[tur - 6].second);
    }
    // The result for the ticked columns decides whether the footer shows.
    const bool altSatir = kolonOzetiUygula(*pencere_->satirModeli(), *pencere_->grupModeli(),
                                           pencere_->hesapliOzetListeleri(), isaretliKolonlar(), s);
    izgara->setFooterVisible(altSatir);
    izgara->reapplyColumns();
}

void Tsqlsuperraporkolonduzenlefrm::SpeedButton1Click()
{
    // Same order as the `f` buttons; the checked index picks the style.
    static const grid::ContentStyle stiller[] = {grid::ContentStyle::Regular, grid::ContentStyle::Italic,
                                                 grid::ContentStyle::Bold, grid::ContentStyle::BoldItalic};
    int secilen = 0;
    for (int i = 0; i < 4; ++i) {
        if (f[i]->isChecked())
            secilen = i;
    }
    for (int k : isaretliKolonlar())
        pencere_->grupModeli()->setContentStyle(k, stiller[secilen]);
    // The cells are painted on the viewport, so the repaint is requested there.
    pencere_->dbgrid1->viewport()->update();
}

} // namespace rpr
