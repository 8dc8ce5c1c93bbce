// The integration-code and order dialogs: edits of 50 characters (or their column's width, when
// narrower) in Turkish capitals, the keys of their Enter/Esc tables, the save that refuses a
// text longer than its column, and the procedures that run them.
#include "invoices/fatura_yan_bilgileri.h"

#include "bind_scm.h"
#include "field_binding.h"

#include "ui/date_field.h"
#include "ui/scripted_form.h"

#include "text/turkish_case.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace invoices {
namespace {

// Runs two small modal dialogs that edit side details of an invoice and hand the result back as a
// value. faturaentegrasyonkod_ac and faturasiparisbilgi_ac fill a dialog, run it and copy the
// fields out if it was accepted. Buttons and keys both end in the dialog's done, where a save is
// held back while a text is too long for its column. Neither procedure writes to the database;
// that is left to the caller.
QString s(const char* t) { return QString::fromUtf8(t); }

// The sign matters: the two procedures at the end accept a result of 0 or less, which kKaydet
// meets and kKapat does not.
constexpr int kKaydet = -1;
constexpr int kKapat = 1;

// The invoice header column an edit writes, and its width.
int kolonGenisligi(const QString& kolon) { return core::kolonGenisligi(QStringLiteral("fatura"), kolon); }

// An edit of at most 50 characters, or of its column's width when that is less, whose letters
// become Turkish capitals as they are typed.
QLineEdit* buyukHarfliEdit(QWidget* sahip, const char* ad, const QString& kolon)
{
    auto* e = new QLineEdit(sahip);
    e->setObjectName(QLatin1String(ad));
    const int genislik = kolonGenisligi(kolon);
    // A column 30 wide gives a limit of 30, one 80 wide gives 50, and an unknown width (0 or less)
    // also gives 50.
    e->setMaxLength(genislik > 0 ? std::min(50, genislik) : 50);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    e->setStyleSheet(QStringLiteral("background: white"));
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
        const QString ust = text::turkishUpper(t);
        if (ust != t) {
            // setText moves the cursor to the end, so its place is kept and restored; otherwise
            // typing in the middle of a text would jump. setText also raises textChanged again,
            // but the text is then already in capitals and the second pass does nothing.
            const int yer = e->cursorPosition();
            // The limit is read at the moment of the change, so a limit set after the edit was
            // made is followed too.
            e->setText(ust.left(e->maxLength()));
            e->setCursorPosition(yer);
        }
    });
    return e;
}

// Whether the edit's text fits its column: a stored text shown whole may be longer, and is then
// named with its label and the column's width, and the edit gets the focus.
bool kolonaSigiyor(QLineEdit* e, const QString& etiket, const QString& kolon)
{
    const int genislik = kolonGenisligi(kolon);
    // Without a known width there is nothing to check against, so the text passes.
    if (genislik <= 0 || e->text().size() <= genislik)
        return true;
    scm_mesaj_kritikdur(core::uzunlukMetni(etiket, genislik, e->text().size()));
    e->setFocus();
    return false;
}

// Counts from 0 while the column names count from 1: i = 0 gives ENTEGRASYONKOD1. The label
// function below is numbered the same way, so a message names the right field.
QString entegrasyonKolonu(int i) { return QStringLiteral("ENTEGRASYONKOD%1").arg(i + 1); }
QString entegrasyonEtiketi(int i) { return s("Entegrasyon Kodu %1").arg(i + 1); }

// "Kaydet" (-1) and "Kapat" (1) under the fields.
void dugmeler(core::YerelDialog* d, QVBoxLayout* dikey, QPushButton*& kaydet, QPushButton*& kapat)
{
    kaydet = new QPushButton(QStringLiteral("Kaydet"), d);
    kaydet->setObjectName(QStringLiteral("SpeedButton1"));
    kapat = new QPushButton(QStringLiteral("Kapat"), d);
    kapat->setObjectName(QStringLiteral("kapat"));
    // done is virtual, so the click reaches the dialog's own override and its length check before
    // anything closes.
    QObject::connect(kaydet, &QPushButton::clicked, d, [d] { d->done(kKaydet); });
    QObject::connect(kapat, &QPushButton::clicked, d, [d] { d->done(kKapat); });
    ui::setButtonResult(kaydet, kKaydet);
    ui::setButtonResult(kapat, kKapat);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(kaydet);
    alt->addWidget(kapat);
    dikey->addLayout(alt);
}

void gorunum(QWidget* d)
{
    // Without this a child widget would not paint its own palette background.
    d->setAutoFillBackground(true);
    QPalette p = d->palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197)); // 12965593
    d->setPalette(p);
}

// Enter moves to `ileri` (or saves when null), Esc to `geri` (or closes when null).
bool alanTusu(core::YerelDialog* d, QKeyEvent* olay, QWidget* ileri, QWidget* geri, bool enter)
{
    // Saving by Enter goes through done just as the button does, so a text that is too long keeps
    // the dialog open here too. A true result tells the caller that the key was used; other keys
    // give false.
    if (enter) {
        if (ileri)
            ileri->setFocus();
        else
            d->done(kKaydet);
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        if (geri)
            geri->setFocus();
        else
            d->done(kKapat);
        return true;
    }
    return false;
}

} // namespace

Tfrm_faturaentegrasyonkod::Tfrm_faturaentegrasyonkod(QWidget* parent)
    : core::YerelDialog("frm_faturaentegrasyonkod", s("Fatura/İrsaliye Entegrasyon Kodları"), false, parent)
{
    gorunum(this);
    auto* dikey = new QVBoxLayout(this);
    auto* alanlar = new QGridLayout;
    entegrasyonkod1 = buyukHarfliEdit(this, "entegrasyonkod1", entegrasyonKolonu(0));
    entegrasyonkod2 = buyukHarfliEdit(this, "entegrasyonkod2", entegrasyonKolonu(1));
    entegrasyonkod3 = buyukHarfliEdit(this, "entegrasyonkod3", entegrasyonKolonu(2));
    int satir = 0;
    // satir serves as the grid row and as the number in the label, so the order of this list has
    // to match the column numbers given to the edits above.
    for (QLineEdit* e : {entegrasyonkod1, entegrasyonkod2, entegrasyonkod3}) {
        alanlar->addWidget(new QLabel(entegrasyonEtiketi(satir), this), satir, 0);
        alanlar->addWidget(e, satir, 1);
        ++satir;
    }
    dikey->addLayout(alanlar);
    auto* not_ = new QLabel(s("* Entegrasyon Kodu Ek Sistemler için entegrasyonda, karşı sistemdeki karşılık benzer "
                              "bilgi olarak kullanılır"),
                            this);
    not_->setWordWrap(true);
    dikey->addWidget(not_);
    dugmeler(this, dikey, SpeedButton1, kapat);
    setFixedSize(460, 190);
}

int Tfrm_faturaentegrasyonkod::calistir()
{
    // Position and first focus are set before the base class runs the dialog, since that call
    // returns just when the dialog has ended.
    ekranOrtala(this, true, true);
    odakla(entegrasyonkod1, true);
    return YerelDialog::calistir("entegrasyonkod", windowTitle());
}

void Tfrm_faturaentegrasyonkod::done(int sonuc)
{
    const QList<QLineEdit*> kodlar{entegrasyonkod1, entegrasyonkod2, entegrasyonkod3};
    // Just a save is checked. The first text that is too long gets the message and the focus, and
    // returning without the base call leaves the dialog open. Closing without saving is possible
    // whatever the fields hold.
    for (int i = 0; sonuc == kKaydet && i < kodlar.size(); ++i)
        if (!kolonaSigiyor(kodlar[i], entegrasyonEtiketi(i), entegrasyonKolonu(i)))
            return;
    YerelDialog::done(sonuc);
}

bool Tfrm_faturaentegrasyonkod::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    // The three edits form a chain: Enter goes 1, 2, 3 and then saves, Esc goes back and closes
    // from the first.
    const bool enter = enterMi(olay);
    if (hedef == entegrasyonkod1)
        return alanTusu(this, olay, entegrasyonkod2, nullptr, enter);
    if (hedef == entegrasyonkod2)
        return alanTusu(this, olay, entegrasyonkod3, entegrasyonkod1, enter);
    if (hedef == entegrasyonkod3)
        return alanTusu(this, olay, nullptr, entegrasyonkod2, enter);
    return false;
}

Tfrm_faturasiparisbilgi::Tfrm_faturasiparisbilgi(QWidget* parent)
    : core::YerelDialog("frm_faturasiparisbilgi", s("Evrak Sipariş Bilgileri"), false, parent)
{
    gorunum(this);
    auto* dikey = new QVBoxLayout(this);
    auto* alanlar = new QGridLayout;
    // done checks the same column name again; the two must agree, or the typing limit and the save
    // check would follow different columns.
    siparisno = buyukHarfliEdit(this, "siparisno", QStringLiteral("FATURASIPARISNO"));
    siparistarih = new ui::DateField(this);
    siparistarih->setObjectName(QStringLiteral("siparistarih"));
    siparistarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    siparistarih->setCalendarPopup(true);
    alanlar->addWidget(new QLabel(s("Sipariş No"), this), 0, 0);
    alanlar->addWidget(siparisno, 0, 1);
    alanlar->addWidget(new QLabel(s("Sipariş Tarihi"), this), 1, 0);
    alanlar->addWidget(siparistarih, 1, 1);
    dikey->addLayout(alanlar);
    dugmeler(this, dikey, SpeedButton1, kapat);
    setFixedSize(340, 130);
}

int Tfrm_faturasiparisbilgi::calistir()
{
    ekranOrtala(this, true, true);
    odakla(siparisno, true);
    return YerelDialog::calistir("siparisbilgi", windowTitle());
}

void Tfrm_faturasiparisbilgi::done(int sonuc)
{
    // The length check runs just for a save, because the left side of the || already settles the
    // other results.
    if (sonuc != kKaydet || kolonaSigiyor(siparisno, s("Sipariş No"), QStringLiteral("FATURASIPARISNO")))
        YerelDialog::done(sonuc);
}

bool Tfrm_faturasiparisbilgi::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay);
    if (hedef == siparisno)
        return alanTusu(this, olay, siparistarih, nullptr, enter);
    // The date field's inner edit is a child widget and can be the one that receives the key, so
    // the parent is compared as well.
    if (hedef == siparistarih || hedef->parent() == siparistarih)
        return alanTusu(this, olay, nullptr, siparisno, enter);
    return false;
}

// The dialog lives on the stack for one call. After a save kodlar holds three texts in field
// order, empty ones included; otherwise it stays empty and kabul is not set.
EntegrasyonKodlari faturaentegrasyonkod_ac(const QString& kod1, const QString& kod2, const QString& kod3)
{
    Tfrm_faturaentegrasyonkod d;
    // tumunuAl works on the edit before setText does, so that a stored text longer than the typing
    // limit is shown whole.
    d.entegrasyonkod1->setText(core::tumunuAl(d.entegrasyonkod1, kod1));
    d.entegrasyonkod2->setText(core::tumunuAl(d.entegrasyonkod2, kod2));
    d.entegrasyonkod3->setText(core::tumunuAl(d.entegrasyonkod3, kod3));
    EntegrasyonKodlari r;
    if (d.calistir() <= 0) {
        r.kabul = true;
        for (QLineEdit* e : {d.entegrasyonkod1, d.entegrasyonkod2, d.entegrasyonkod3})
            r.kodlar << e->text();
    }
    return r;
}

SiparisBilgisi faturasiparisbilgi_ac(const QString& no, const QDate& tarih)
{
    Tfrm_faturasiparisbilgi d;
    // An invalid date or one in the year 1899 counts as no date, and today is offered instead. If
    // the user then saves without touching the field, today's date is what comes back.
    d.siparistarih->setDate(!tarih.isValid() || tarih.year() == 1899 ? QDate::currentDate() : tarih);
    d.siparisno->setText(core::tumunuAl(d.siparisno, no));
    SiparisBilgisi r;
    if (d.calistir() <= 0) {
        r.kabul = true;
        r.no = d.siparisno->text();
        r.tarih = d.siparistarih->date();
    }
    return r;
}

} // namespace invoices
