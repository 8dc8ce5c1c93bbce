// The sub-list date dialog: a start moved past the end drags the end along; "Tamam" turns a
// date whose "Yok" is ticked into none, whatever its hidden picker shows.
#include "pricing/fiyatlistetarihsecfrm.h"

#include "client_context.h"
#include "tarih_girisi.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pricing {

namespace {

// Asks for a start and an end date, either of which may be none, and on request for another
// sub-list to copy values from. Callers enter through aralikSor or yeniAltListeSor; both set the
// widgets with hazirla and then run the dialog through calistirSor, which first clears ilk_ and
// son_. Those two are filled in tamam, after the pickers in use have passed their check. The same
// dialog object can be run repeatedly, so leftovers of the previous run must be reset before each
// one.
QPushButton* gunDugmesi(const char* ad, const QString& metin, QWidget* ebeveyn)
{
    auto* b = new QPushButton(metin, ebeveyn);
    b->setObjectName(QLatin1String(ad));
    b->setFixedWidth(28);
    // Without focus of its own, a click on the arrow leaves the cursor in the date field, so the
    // click does not end the edit there.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

Tfiyatlistetarihsecfrm::Tfiyatlistetarihsecfrm(QWidget* parent)
    : YerelDialog("fiyatlistetarihsecfrm", QStringLiteral("Tarih Aralığı"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    // Fills the member pointers passed by reference and returns just the row with the picker and
    // its arrows, the part gorunurlukler hides. Both radio buttons are children of g, which makes
    // Qt treat them as one exclusive pair; the start and end pairs stay independent because each
    // call creates its own group box.
    auto grup = [this, kok](const QString& baslik, QRadioButton*& yok, const char* yokAd, const QString& yokMetin,
                            QRadioButton*& var, const char* varAd, const QString& varMetin, core::TarihGirisi*& secici,
                            const char* seciciAd, QPushButton*& geri, const char* geriAd, QPushButton*& ileri,
                            const char* ileriAd) -> QWidget* {
        auto* g = new QGroupBox(baslik, this);
        auto* d = new QHBoxLayout(g);
        yok = new QRadioButton(yokMetin, g);
        yok->setObjectName(QLatin1String(yokAd));
        var = new QRadioButton(varMetin, g);
        var->setObjectName(QLatin1String(varAd));
        auto* satir = new QWidget(g);
        auto* sd = new QHBoxLayout(satir);
        sd->setContentsMargins(0, 0, 0, 0);
        geri = gunDugmesi(geriAd, QStringLiteral("<"), satir);
        secici = new core::TarihGirisi(satir);
        secici->setObjectName(QLatin1String(seciciAd));
        secici->setFixedWidth(90);
        ileri = gunDugmesi(ileriAd, QStringLiteral(">"), satir);
        sd->addWidget(geri);
        sd->addWidget(secici);
        sd->addWidget(ileri);
        d->addWidget(yok);
        d->addWidget(var);
        d->addWidget(satir);
        d->addStretch(1);
        kok->addWidget(g);
        // Listening to yok is enough: a tick on var unticks yok and so toggles it too. No radio
        // button may be ticked while the constructor is still running, as the handler uses rows
        // and boxes created further down.
        connect(yok, &QRadioButton::toggled, this, [this] { gorunurlukler(); });
        return satir;
    };
    ilkSatir_ = grup(QStringLiteral("Başlangıç Tarihi"), RadioButton1, "RadioButton1", QStringLiteral("Başlangıç Tarihi Yok"),
                     RadioButton2, "RadioButton2", QStringLiteral("Başlangıç Tarihi"), DateTimePicker1, "DateTimePicker1",
                     geri1, "geri1", ileri1, "ileri1");
    sonSatir_ = grup(QStringLiteral("Bitiş Tarihi"), RadioButton3, "RadioButton3", QStringLiteral("Bitiş Tarihi Yok"),
                     RadioButton4, "RadioButton4", QStringLiteral("Bitiş Tarihi"), DateTimePicker2, "DateTimePicker2",
                     geri2, "geri2", ileri2, "ileri2");
    connect(geri1, &QPushButton::clicked, this, [this] { gunKaydir(DateTimePicker1, -1); });
    connect(ileri1, &QPushButton::clicked, this, [this] { gunKaydir(DateTimePicker1, 1); });
    connect(geri2, &QPushButton::clicked, this, [this] { gunKaydir(DateTimePicker2, -1); });
    connect(ileri2, &QPushButton::clicked, this, [this] { gunKaydir(DateTimePicker2, 1); });
    // The start changes when the program sets it (the day buttons, Ctrl+Left/Right, the
    // completion on leaving) or when the clerk's typing is finished: a text halfway through
    // being typed over ("15.06.2019" on the way to "15.05.2019") is no start yet.
    connect(DateTimePicker1, &QLineEdit::textChanged, this, [this] {
        if (!DateTimePicker1->isModified())
            baslangicDegisti();
    });
    connect(DateTimePicker1, &QLineEdit::editingFinished, this, [this] { baslangicDegisti(); });

    altpanel = new QWidget(this);
    auto* ad = new QVBoxLayout(altpanel);
    ad->setContentsMargins(0, 0, 0, 0);
    CheckBox1 = new QCheckBox(QStringLiteral("Değerleri Başka Bir Alt Listeden Kopyala"), altpanel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    ComboBox1 = new QComboBox(altpanel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Eski listeyi yeni listenin başlangıç tarihinden bir gün önce bitir"), altpanel);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    ad->addWidget(CheckBox1);
    ad->addWidget(ComboBox1);
    ad->addWidget(CheckBox2);
    kok->addWidget(altpanel);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { gorunurlukler(); });

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    Kaydet = new QPushButton(QStringLiteral("Tamam"), this);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Kapat = new QPushButton(QStringLiteral("İptal"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    dugmeler->addWidget(Kaydet);
    dugmeler->addWidget(Kapat);
    kok->addLayout(dugmeler);
    ui::setButtonResult(Kaydet, core::kTamam);
    ui::setButtonResult(Kapat, core::kIptal);
    // Goes through tamam instead of straight to done, because tamam can refuse the dates and leave
    // the dialog open.
    connect(Kaydet, &QPushButton::clicked, this, [this] { tamam(); });
    connect(Kapat, &QPushButton::clicked, this, [this] { done(core::kIptal); });
    setFixedWidth(470);
}

// Resets dates, radio buttons and ticks for a new run. A date that is none puts today into its
// picker, so that switching to the other radio button starts from a valid date. With yeni the copy
// options appear and the height grows from 160 to 240 to hold them.
void Tfiyatlistetarihsecfrm::hazirla(const QDate& ilk, const QDate& son, bool yeni)
{
    const QDate bugun = QDate::currentDate();
    // The end is set first because a change of the start runs baslangicDegisti, which must compare
    // with this run's end. With a start of 01.06, no end and today being 10.05, the end picker
    // gets 10.05 and is then dragged to 01.06.
    DateTimePicker2->setTarih(son.isValid() ? son : bugun);
    DateTimePicker1->setTarih(ilk.isValid() ? ilk : bugun);
    (ilk.isValid() ? RadioButton2 : RadioButton1)->setChecked(true);
    (son.isValid() ? RadioButton4 : RadioButton3)->setChecked(true);
    altpanel->setVisible(yeni);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    // Needed although the buttons call it too: setChecked emits no toggled when the state stays
    // the same. On the first run CheckBox1 is already unticked, and without this call ComboBox1
    // would stay visible.
    gorunurlukler();
    setFixedHeight(yeni ? 240 : 160);
    ekranOrtala(this, true, true);
    odakla(RadioButton1->isChecked() ? RadioButton1 : RadioButton2, false);
}

// Clears the result before the dialog runs, so a cancelled run leaves both dates null instead of
// those of an earlier run.
int Tfiyatlistetarihsecfrm::calistirSor()
{
    ilk_ = son_ = QDate();
    return calistir("yerel_fiyatlistetarih", QString(), {});
}

bool Tfiyatlistetarihsecfrm::aralikSor(const QDate& ilk, const QDate& son)
{
    hazirla(ilk, son, false);
    return calistirSor() == core::kTamam;
}

// Returns -1 when the dialog is not confirmed, 0 for a new sub-list without copied values, and
// otherwise the id of the sub-list to copy from. Callers must keep -1 and 0 apart, since only -1
// means that nothing is to be created.
qint64 Tfiyatlistetarihsecfrm::yeniAltListeSor(qint64 listeId)
{
    ComboBox1->clear();
    // idler_ runs parallel to the rows of ComboBox1: the id at position i belongs to the label at
    // position i, so both are cleared and filled together.
    idler_.clear();
    if (core::ClientContext* c = core::ClientContext::current()) {
        PriceListStore store(c->data.FirmaConnection);
        for (const AltListe& a : store.altListeler(listeId)) {
            ComboBox1->addItem(altListeEtiketi(a));
            idler_ << a.id;
        }
    }
    // Preselects the last sub-list: with three entries index 2. With none it becomes -1, which
    // means no selection.
    ComboBox1->setCurrentIndex(int(idler_.size()) - 1);
    hazirla({}, {}, true);
    if (calistirSor() != core::kTamam)
        return -1;
    if (!CheckBox1->isChecked())
        return 0;
    // An index of -1 from an empty list falls outside idler_ and gives the default 0, the same
    // answer as no copying.
    return idler_.value(ComboBox1->currentIndex(), 0);
}

QString Tfiyatlistetarihsecfrm::kaynakEtiketi() const { return ComboBox1->currentText(); }
// Both ticks are asked for because unticking CheckBox1 merely hides CheckBox2; a tick left on the
// hidden box must not count.
bool Tfiyatlistetarihsecfrm::eskiyiBitir() const { return CheckBox1->isChecked() && CheckBox2->isChecked(); }

// Steps a valid date by gun days and leaves an empty or incomplete one alone. Stepping the start
// from 31.05 with the end also on 31.05 moves both to 01.06, as the new text triggers
// baslangicDegisti.
void Tfiyatlistetarihsecfrm::gunKaydir(core::TarihGirisi* secici, int gun)
{
    const QDate d = secici->tarih();
    if (d.isValid())
        secici->setTarih(d.addDays(gun));
}

void Tfiyatlistetarihsecfrm::baslangicDegisti()
{
    const QDate ilk = DateTimePicker1->tarih();
    if (ilk.isValid() && DateTimePicker2->tarih().isValid() && ilk > DateTimePicker2->tarih())
        DateTimePicker2->setTarih(ilk);
}

void Tfiyatlistetarihsecfrm::gorunurlukler()
{
    ilkSatir_->setVisible(!RadioButton1->isChecked());
    sonSatir_->setVisible(!RadioButton3->isChecked());
    ComboBox1->setVisible(CheckBox1->isChecked());
    CheckBox2->setVisible(CheckBox1->isChecked());
}

// Checks the start first and asks the end only if the start passed. ilk_ and son_ are written
// after both checks, so a refused attempt leaves them null.
void Tfiyatlistetarihsecfrm::tamam()
{
    // Only a date the choice uses is read; an impossible one keeps the dialog open.
    if (!(RadioButton1->isChecked() || DateTimePicker1->tamamlaVeyaReddet())
        || !(RadioButton3->isChecked() || DateTimePicker2->tamamlaVeyaReddet()))
        return;
    DateTimePicker1->tamamla();
    DateTimePicker2->tamamla();
    // Must come after the completion and before the dates are read: the end may have been typed
    // earlier than the start, and this check puts the pair in order.
    baslangicDegisti();
    ilk_ = RadioButton1->isChecked() ? QDate() : DateTimePicker1->tarih();
    son_ = RadioButton3->isChecked() ? QDate() : DateTimePicker2->tarih();
    done(core::kTamam);
}

// Makes Enter walk forward and Escape walk back through the fields, skipping hidden ones. With a
// start date, no end and the copy options shown, Enter goes RadioButton2, DateTimePicker1,
// RadioButton3, CheckBox1 and then confirms. Returning true marks the key as handled.
bool Tfiyatlistetarihsecfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    if (ctrl && (olay->key() == Qt::Key_Left || olay->key() == Qt::Key_Right)
        && (hedef == DateTimePicker1 || hedef == DateTimePicker2)) {
        gunKaydir(static_cast<core::TarihGirisi*>(hedef), olay->key() == Qt::Key_Left ? -1 : 1);
        return true;
    }
    const bool enter = enterMi(olay);
    if (!enter && olay->key() != Qt::Key_Escape)
        return false;
    auto git = [](QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        return true;
    };
    // Reports the key as handled even when tamam refuses a date and the dialog stays open.
    auto bitir = [this] {
        tamam();
        return true;
    };
    // Entry and exit points of the two date groups depend on the ticked radio button, because the
    // picker of a date that is none is hidden and cannot take the focus.
    QWidget* ilkGeri = RadioButton1->isChecked() ? static_cast<QWidget*>(RadioButton1) : DateTimePicker1;
    QWidget* sonRadyo = RadioButton3->isChecked() ? static_cast<QWidget*>(RadioButton3) : RadioButton4;
    QWidget* sonGeri = RadioButton3->isChecked() ? static_cast<QWidget*>(RadioButton3) : DateTimePicker2;
    auto sonIleri = [&] { return altpanel->isVisible() ? git(CheckBox1) : bitir(); };
    // done returns nothing, so the comma expression supplies the true that the other branch gets
    // from git.
    if (hedef == RadioButton1)
        return enter ? git(sonRadyo) : (done(core::kIptal), true);
    if (hedef == RadioButton2)
        return enter ? git(DateTimePicker1) : (done(core::kIptal), true);
    if (hedef == DateTimePicker1)
        return git(enter ? sonRadyo : RadioButton2);
    if (hedef == RadioButton3)
        return enter ? sonIleri() : git(ilkGeri);
    if (hedef == RadioButton4)
        return enter ? git(DateTimePicker2) : git(ilkGeri);
    if (hedef == DateTimePicker2)
        return enter ? sonIleri() : git(RadioButton4);
    if (hedef == CheckBox1)
        return enter ? (ComboBox1->isVisible() ? git(ComboBox1) : bitir()) : git(sonGeri);
    // CheckBox2 and ComboBox1 are shown and hidden together by CheckBox1, so neither step here can
    // land on a hidden field.
    if (hedef == ComboBox1)
        return git(enter ? static_cast<QWidget*>(CheckBox2) : CheckBox1);
    if (hedef == CheckBox2)
        return enter ? bitir() : git(ComboBox1);
    return false;
}

} // namespace pricing
