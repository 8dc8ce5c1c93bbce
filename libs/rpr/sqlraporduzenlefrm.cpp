// The plain report's save form: controls in code, the window's state gathered into the builder.
#include "sqlraporduzenlefrm.h"

#include "duz_kayit.h"
#include "rapor_gorunumu.h"
#include "rapor_kaydetme.h"
#include "rpr/rapor_diyaloglari.h"
#include "secenek_kurallari.h"
#include "sqlraporfrm.h"
#include "tanim_metni.h"
#include "tanim_yazici.h"

#include "grid/grid_model.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace rpr {
// Gathers the choices for saving the open report as a report of the user's own. The constructor
// lays out the fields inherited from KayitFormu and adds two check boxes and two buttons. ac ties
// the form to a report window and fills the lists; it has to run before satirlar, which reads that
// window through pencere_. satirlar joins the window's present columns, subtotals and groups with
// the form's ticks and passes them to duzRaporSatirlari, which gives the definition lines.
Tsqlraporduzenlefrm::Tsqlraporduzenlefrm(QWidget* sahip)
    : KayitFormu("Tsqlraporduzenlefrm", QStringLiteral("Raporlarıma Kaydet"), sahip)
{
    auto* y = new QGridLayout(this);
    auto* sablon = new QLabel(QStringLiteral("Şablon Bilgileri"), this);
    y->addWidget(sablon, 0, 0, 1, 2);
    int r = 1;
    // r is the running grid row; the rows below go on from it, so a new control must advance it as
    // well.
    for (auto [baslik, e] : {std::pair{"Dosya İsmi", e1}, std::pair{"Rapor İsmi", e2}, std::pair{"Alt Bilgi", e3}}) {
        y->addWidget(new QLabel(QString::fromUtf8(baslik), this), r, 0);
        y->addWidget(e, r++, 1);
    }
    y->addWidget(new QLabel(QStringLiteral("Yardım Metni"), this), r++, 0, 1, 2);
    y->addWidget(m1, r++, 0, 1, 2);
    for (auto [baslik, l] : {std::pair{"Rapor Şu Parametreleri Sorsun", c1},
                             std::pair{"Rapor Başlığında Şu Bilgiler Gösterilsin", c2},
                             std::pair{"Alt İşlemlerden/Raporlardan Şunlar Çalıştırılabilsin", c3}}) {
        y->addWidget(new QLabel(QString::fromUtf8(baslik), this), r++, 0, 1, 2);
        y->addWidget(l, r++, 0, 1, 2);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Raporun Arama ve Süzme Panelini de (Varsa) Ekle"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(
        QStringLiteral("Rapora Kontrast Renklendirme (bir satır beyaz bir satır gri şeklinde) Ekle"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    y->addWidget(CheckBox1, r++, 0, 1, 2);
    y->addWidget(CheckBox2, r++, 0, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    kaydet = new QToolButton(this);
    kaydet->setObjectName(QStringLiteral("kaydet"));
    kaydet->setText(QStringLiteral("Kaydet"));
    vazgec = new QToolButton(this);
    vazgec->setObjectName(QStringLiteral("vazgec"));
    vazgec->setText(QStringLiteral("Vazgeç"));
    for (QToolButton* b : {kaydet, vazgec}) {
        b->setFixedSize(100, 27);
        dugmeler->addWidget(b);
    }
    y->addLayout(dugmeler, r, 0, 1, 2);
    ui::setButtonResult(kaydet, 1);
    ui::setButtonResult(vazgec, 0);
    // textEdited fires for typing but not for setText, so filling e1 from code leaves e2 alone.
    // Typing in e1 replaces whatever e2 holds; e2 can still be changed afterwards.
    connect(e1, &QLineEdit::textEdited, e2, &QLineEdit::setText);
    connect(kaydet, &QToolButton::clicked, this, &Tsqlraporduzenlefrm::KaydetClick);
    connect(vazgec, &QToolButton::clicked, this, &QDialog::reject);
    resize(560, 640);
}

int Tsqlraporduzenlefrm::ac(Tsqlraporfrm* pencere, bool goster)
{
    // Borrowed, not owned: the report window has to outlive the use of this form, since satirlar
    // dereferences it.
    pencere_ = pencere;
    const RaporParametreleri& p = pencere->parametreler();
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    QStringList parametreler;
    for (int i = 0; i < p.tanimlar().size(); ++i) {
        QString deger, kalan;
        // The stored value is split in two, and only the second part is shown. A parameter whose
        // second field is Tarih, with the rest 01.01.2020, is listed as "Tarih (01.01.2020)".
        degerAyir(p.degerler().value(i), &deger, &kalan);
        parametreler << tanimAlani(p.tanimlar()[i], 2) + QStringLiteral(" (") + kalan + QLatin1Char(')');
    }
    ortakAlanlariDoldur(parametreler, pencere->tanim());
    e1->setFocus();
    // With goster false the controls are already filled, so satirlar can be called without the
    // form having been shown.
    if (!goster)
        return 0;
    return ui::runForm(this, {QLatin1String(tur::raporkaydet), windowTitle(), QString(), parametreler});
}

void Tsqlraporduzenlefrm::KaydetClick() { dosyayaKaydet(); }

QStringList Tsqlraporduzenlefrm::satirlar() const
{
    // The source holds pointers into the report window rather than copies; it is used up by
    // duzRaporSatirlari before this method returns.
    DuzKayitKaynagi k;
    k.tanim = &pencere_->tanim();
    k.parametreler = &pencere_->parametreler();
    const QList<grid::ColumnDef>& kolonlar = pencere_->anaModel()->columns();
    const QString& bayraklar = pencere_->altToplamBayraklari();
    for (int i = 0; i < kolonlar.size(); ++i) {
        const grid::ColumnDef& c = kolonlar[i];
        // Columns hidden at this moment are left out of the saved report, whatever the definition
        // it was opened from says.
        if (!c.visible)
            continue;
        // The subtotal flag is looked up by the column's own index i, not by its place among the
        // kept ones. With flags "101" and the middle column hidden, both kept columns get true. A
        // flag text shorter than the column list counts as no subtotal.
        k.kolonlar << DuzKolon{c.field, c.caption, pencere_->gorunumBicimi(i), c.width, c.bold,
                               renkDegeri(c.background), i < bayraklar.size() && bayraklar[i] == QLatin1Char('1')};
    }
    k.grupluAcik = pencere_->grupluAltToplamAcik();
    k.grupAlanlari = pencere_->grupAlanlari();
    k.toplananAlanlar = pencere_->toplananAlanlar();
    DuzKayitSecimi s;
    ortakSecimiYaz(s);
    s.ekSecenekler = isaretler(c3);
    s.aramaPaneli = CheckBox1->isChecked();
    s.kontrast = CheckBox2->isChecked();
    return duzRaporSatirlari(k, s);
}

void fonk_raporlarimakaydet(Tsqlraporfrm* pencere)
{
    // The form lives on the stack and is modal, so it is gone before the report window that is its
    // parent.
    Tsqlraporduzenlefrm f(pencere);
    f.ac(pencere);
}

} // namespace rpr
