// The super report's save form: controls in code, filled from the window, the save through the
// shared save steps with the lines built by `superRaporSatirlari`.
#include "sqlsuperraporduzenlefrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kaydetme.h"
#include "secenek_kurallari.h"
#include "sqlsuperraporfrm.h"
#include "super_kayit.h"
#include "tanim_metni.h"
#include "tanim_yazici.h"
#include "rpr/rapor_diyaloglari.h"

#include "grid/grid_model.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace rpr {
namespace {

// Lays out the save form of a super report window and gathers the user's choices for the saved
// definition. kaydetAc has to come first: it stores the window and fills the check lists from its
// report and its grid columns. satirlar then reads the check marks as they stand at the call and
// combines them with the window's report, models, computed summaries and breakdown templates. The
// text fields and the lists c1 to c3 come from the base form; only c4, the column list, is created
// here.
QToolButton* dugme(QWidget* ust, const char* ad, const QString& metin, int sonuc)
{
    auto* b = new QToolButton(ust);
    b->setObjectName(QLatin1String(ad));
    b->setText(metin);
    b->setFixedSize(100, 27);
    ui::setButtonResult(b, sonuc);
    return b;
}

} // namespace

Tsqlsuperraporduzenlefrm::Tsqlsuperraporduzenlefrm(QWidget* sahip)
    : KayitFormu("Tsqlsuperraporduzenlefrm", QStringLiteral("VELT Rapor Kaydet"), sahip)
{
    auto* y = new QGridLayout(this);
    c4 = isaretListesi(this, {}, {});
    c4->setObjectName(QStringLiteral("c4"));
    const std::pair<const char*, QWidget*> satirlar[] = {{"Dosya İsmi", e1}, {"Rapor İsmi", e2}, {"Alt Bilgi", e3}};
    int r = 0;
    for (const auto& [baslik, w] : satirlar) {
        y->addWidget(new QLabel(QString::fromUtf8(baslik), this), r, 0);
        // The row advances only here, so a label and its field share one row; the field takes the
        // three columns to the right of the label.
        y->addWidget(w, r++, 1, 1, 3);
    }
    y->addWidget(new QLabel(QStringLiteral("Yardım Metni"), this), r++, 0);
    y->addWidget(m1, r++, 0, 1, 4);
    const std::pair<const char*, QListWidget*> listeler[] = {
        {"Rapor Şu Parametreleri Sorsun", c1}, {"Rapor Başlığında Şu Bilgiler Gösterilsin", c2},
        {"Alt İşlemlerden Şunlar Çalıştırılabilsin", c3}, {"Kolonlardan Şunlar Gösterilsin", c4}};
    for (int i = 0; i < 4; ++i) {
        // Two lists stand side by side, each a label row above a list row. After the fields and
        // the help text r is 5, so the last list (i = 3) has its label at row 7, column 2, and its
        // box at row 8.
        y->addWidget(new QLabel(QString::fromUtf8(listeler[i].first), this), r + (i / 2) * 2, (i % 2) * 2, 1, 2);
        y->addWidget(listeler[i].second, r + (i / 2) * 2 + 1, (i % 2) * 2, 1, 2);
    }
    // Skips the two label rows and two list rows, which puts the buttons on row 9.
    r += 4;
    SpeedButton1 = dugme(this, "SpeedButton1", QStringLiteral("Kaydet"), 1);
    kapat = dugme(this, "kapat", QStringLiteral("Vazgeç"), 0);
    y->addWidget(SpeedButton1, r, 2, Qt::AlignRight);
    y->addWidget(kapat, r, 3, Qt::AlignRight);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tsqlsuperraporduzenlefrm::SpeedButton1Click);
    connect(kapat, &QToolButton::clicked, this, &QDialog::reject);
    resize(620, 560);
}

int Tsqlsuperraporduzenlefrm::kaydetAc(Tsqlsuperraporfrm* pencere, bool goster)
{
    // satirlar follows this pointer unchecked, so it is set even when the form is not shown, and
    // the window must outlive the form's use.
    pencere_ = pencere;
    const SuperRapor& r = pencere->rapor();
    QStringList parametreler, kolonlar;
    // A parameter reads as its name with the display value, such as "Depo (Merkez)". value(i)
    // gives a default entry when there are fewer values than definitions, so a short value list
    // does not go out of range.
    for (int i = 0; i < r.tanimlar.size(); ++i)
        parametreler << tanimAlani(r.tanimlar[i], 2) + QStringLiteral(" (") + r.degerler.value(i).gosterim
                            + QLatin1Char(')');
    for (const grid::ColumnDef& c : pencere->satirModeli()->columns()) {
        // Columns hidden in the grid at this moment are not offered, so c4's rows do not line up
        // with the model's column numbers.
        if (c.visible)
            kolonlar << c.caption;
    }
    ortakAlanlariDoldur(parametreler, r.tanim);
    isaretListesiniDoldur(c4, kolonlar, true);
    if (!goster)
        return 0;
    return ui::runForm(this, {QLatin1String(tur::raporkaydet), windowTitle(), QString(), {}});
}

void Tsqlsuperraporduzenlefrm::SpeedButton1Click() { dosyayaKaydet(); }

QStringList Tsqlsuperraporduzenlefrm::satirlar() const
{
    SuperKayitSecimi s;
    ortakSecimiYaz(s);
    s.altIslemler = isaretler(c3);
    s.gosterilenler = isaretler(c4);
    return superRaporSatirlari(pencere_->rapor(), *pencere_->satirModeli(), *pencere_->grupModeli(),
                               pencere_->hesapliOzetler(), pencere_->kirilimSablonlari(), s);
}

void fonk_superraporkaydet(Tsqlsuperraporfrm* pencere)
{
    // The form lives on the stack and is gone when the modal run ends; whether the user saved or
    // cancelled is not reported to the caller.
    Tsqlsuperraporduzenlefrm f(pencere);
    f.kaydetAc(pencere);
}

} // namespace rpr
