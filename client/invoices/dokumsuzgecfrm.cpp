// The account filter dialog: three radio panels, the account of mode 2 picked with F2 or Enter
// in its code edit, the five special-code combos of mode 3 filled from the special-code table.
#include "invoices/dokumsuzgecfrm.h"

#include "client_context.h"
#include "form_openers.h"
#include "formlar.h"
#include "mesajfrm.h"
#include "tekil_pencere.h"
#include "u_genel_bakiye.h"
#include "u_sec_cari.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "ui/scripted_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace invoices {
namespace {

// The literals hold Turkish letters in UTF-8, which a Latin-1 conversion would garble.
QString s(const char* t) { return QString::fromUtf8(t); }

// The sign matters: suzgecSor takes a result of 0 or less as acceptance, so the cancel code has to
// stay positive.
constexpr int kKabul = -1, kVazgec = 1;

QWidget* panel(QWidget* ust, const char* ad, const QRect& yer)
{
    auto* p = new QWidget(ust);
    p->setObjectName(QLatin1String(ad));
    p->setGeometry(yer);
    return p;
}

QLineEdit* kutu(QWidget* ust, const char* ad, const QRect& yer, bool saltOkunur)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    e->setGeometry(yer);
    e->setReadOnly(saltOkunur);
    return e;
}

} // namespace

// Builds the widgets and their connections only. The combo entries, the account and the chosen
// mode are put in by suzgecSor through hazirla and secimGoster, so the dialog can be shown again
// with another filter.
Tdokumsuzgecfrm::Tdokumsuzgecfrm(QWidget* parent) : YerelDialog("Tdokumsuzgecfrm", s("Süzgeç"), false, parent)
{
    setStyleSheet(s("Tdokumsuzgecfrm { background-color: #d9d7c5; }"));
    QWidget* cp1 = panel(this, "cp1", {8, 8, 424, 28});
    c1 = new QRadioButton(s("Tüm Cari Hesaplar"), cp1);
    c1->setObjectName(s("c1"));
    c1->setGeometry(8, 4, 300, 20);

    QWidget* cp2 = panel(this, "cp2", {8, 40, 424, 112});
    c2 = new QRadioButton(s("Tek Cari Hesap"), cp2);
    c2->setObjectName(s("c2"));
    c2->setGeometry(8, 4, 300, 20);
    cp21 = panel(cp2, "cp21", {8, 26, 412, 84});
    (new QLabel(s("Cari Hesap"), cp21))->setGeometry(4, 4, 80, 20);
    cp21a1 = kutu(cp21, "cp21a1", {88, 2, 120, 22}, false);
    cp21a1->setStyleSheet(s("background-color: white; font-weight: bold;"));
    SpeedButton2 = new QPushButton(s("..."), cp21);
    SpeedButton2->setObjectName(s("SpeedButton2"));
    SpeedButton2->setToolTip(s("Cari Hesap Ayrıntısı"));
    SpeedButton2->setGeometry(212, 2, 26, 22);
    cp21a2 = kutu(cp21, "cp21a2", {88, 28, 316, 22}, true);
    cp21a3 = kutu(cp21, "cp21a3", {244, 2, 160, 22}, true);
    cp21a4 = new QCheckBox(s("Alt Hesaplarıyla Birlikte"), cp21);
    cp21a4->setObjectName(s("cp21a4"));
    cp21a4->setGeometry(88, 56, 300, 20);

    QWidget* cp3 = panel(this, "cp3", {8, 156, 424, 168});
    c3 = new QRadioButton(s("Cari Özel Kodu"), cp3);
    c3->setObjectName(s("c3"));
    c3->setGeometry(8, 4, 300, 20);
    cp31 = panel(cp3, "cp31", {8, 26, 412, 140});
    // Rows are 27 pixels apart: the fifth combo starts at 110 and ends at 132, inside the panel's
    // height of 140. Labels and object names count from 1, the arrays from 0.
    for (int k = 0; k < 5; ++k) {
        cpl[k] = new QLabel(s("Özel Kod%1").arg(k + 1), cp31);
        cpl[k]->setObjectName(s("cp31l%1").arg(k + 1));
        cpl[k]->setGeometry(4, 4 + 27 * k, 80, 22);
        cb[k] = new QComboBox(cp31);
        cb[k]->setObjectName(s("cb%1").arg(k + 1));
        // Editable, so that hazirla can show a saved code that is no longer in the table. NoInsert
        // keeps typed text from becoming an item, since secimleriKaydet tells listed from typed
        // values by their position in the list.
        cb[k]->setEditable(true);
        cb[k]->setInsertPolicy(QComboBox::NoInsert);
        cb[k]->setGeometry(88, 2 + 27 * k, 316, 22);
    }

    SpeedButton1 = new QPushButton(s("Tamam (ENTER)"), this);
    SpeedButton1->setObjectName(s("SpeedButton1"));
    SpeedButton1->setGeometry(212, 332, 106, 28);
    kapat = new QPushButton(s("İptal (ESC)"), this);
    kapat->setObjectName(s("kapat"));
    kapat->setGeometry(326, 332, 106, 28);
    ui::setButtonResult(SpeedButton1, kKabul);
    ui::setButtonResult(kapat, kVazgec);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tdokumsuzgecfrm::SpeedButton1Click);
    connect(kapat, &QPushButton::clicked, this, &Tdokumsuzgecfrm::kapatClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tdokumsuzgecfrm::SpeedButton2Click);
    const std::array<QRadioButton*, 3> radyolar{c1, c2, c3};
    // Switching modes emits toggled for a radio going off as well as for the one going on, and
    // only the latter sets the mode. Index 0 to 2 becomes mode 1 to 3.
    for (int m = 0; m < 3; ++m)
        connect(radyolar[m], &QRadioButton::toggled, this, [this, m](bool acik) {
            if (!acik)
                return;
            suzgec_.mod = m + 1;
            secimGoster();
        });
    cp21a1->installEventFilter(this);
    setFixedSize(440, 368);
}

// The dialog edits its own copy in suzgec_, so cancelling (result 1) can hand back mevcut
// unchanged, whatever was picked meanwhile. The copy must be set first, because hazirla and
// secimGoster read it to fill the widgets.
tdokumcarisuzgec Tdokumsuzgecfrm::suzgecSor(const tdokumcarisuzgec& mevcut)
{
    suzgec_ = mevcut;
    hazirla();
    secimGoster();
    ekranOrtala(this, true, true);
    sonuc_ = calistir("yerel_dokumsuzgec", windowTitle());
    return sonuc_ <= 0 ? suzgec_ : mevcut;
}

void Tdokumsuzgecfrm::hazirla()
{
    for (QComboBox* c : cb) {
        c->clear();
        // "Tümü" has to be the first item: position 0 means "no filter on this code" both here and
        // in secimleriKaydet.
        c->addItem(s("Tümü"));
    }
    db::Connection& baglanti = core::ClientContext::current()->data.FirmaConnection;
    db::Dataset kodlar;
    if (baglanti.query(s("SELECT * from stokozelkod\nwhere (OZELKODNO>3) and (OZELKODNO<9)"), kodlar))
        for (kodlar.first(); !kodlar.eof(); kodlar.next()) {
            // Numbers 4 to 8 map to combos 0 to 4, so 6 fills cb[2]. The range test below keeps
            // the array index valid even if the query's limits are changed.
            const int k = int(kodlar.integer(s("OZELKODNO"))) - 4;
            if (k >= 0 && k < 5)
                cb[k]->addItem(kodlar.text(s("ACIKLAMA")));
        }
    for (int k = 0; k < 5; ++k) {
        if (suzgec_.ozelkodvar[k]) {
            const int i = cb[k]->findText(suzgec_.ozelkod[k]);
            // Only a position above 0 is a real code. A saved value that is not found gives -1 and
            // is shown as typed text, so it is not lost when the dialog is accepted again.
            if (i > 0)
                cb[k]->setCurrentIndex(i);
            else
                cb[k]->setEditText(suzgec_.ozelkod[k]);
        } else {
            cb[k]->setCurrentIndex(0);
        }
    }
    cari_bilgigoster(suzgec_.chid, cp21a1, cp21a2, cp21a3);
    // Without an account the three edits are emptied, so none of them keeps the account of an
    // earlier showing.
    if (suzgec_.chid <= 0)
        for (QLineEdit* e : {cp21a1, cp21a2, cp21a3})
            e->clear();
    cp21a4->setChecked(suzgec_.altcarilerle);
}

// Brings radios and panels in line with suzgec_.mod. Each radio sits in a panel of its own, so Qt
// does not link them as siblings and the other two must be unchecked here. In mode 1 both detail
// panels are hidden.
void Tdokumsuzgecfrm::secimGoster()
{
    const std::array<QRadioButton*, 3> radyolar{c1, c2, c3};
    for (int m = 0; m < 3; ++m) {
        // Without the blocker, checking a radio would emit toggled, whose handler calls this
        // method again.
        const QSignalBlocker b(radyolar[m]);
        radyolar[m]->setAutoExclusive(false);
        radyolar[m]->setChecked(suzgec_.mod == m + 1);
        radyolar[m]->setAutoExclusive(true);
    }
    cp21->setVisible(suzgec_.mod == 2);
    cp31->setVisible(suzgec_.mod == 3);
}

void Tdokumsuzgecfrm::cariSec()
{
    // The current account is passed along to the picker; a result of 0 or less leaves the filter
    // and the edits as they were.
    const qint64 id = sec_cari(0, QString(), false, suzgec_.chid);
    if (id <= 0)
        return;
    suzgec_.chid = id;
    cari_bilgigoster(id, cp21a1, cp21a2, cp21a3);
}

void Tdokumsuzgecfrm::SpeedButton2Click()
{
    if (suzgec_.chid > 0) {
        core::caridetay_ac(suzgec_.chid);
        return;
    }
    core::mesajfrm().basarisizGoster(s("Cari Hesap Seçili Değil"));
    odakla(cp21a1, true);
}

// A code typed into cp21a1 and never looked up (Tamam clicked instead of Enter) names the
// account to filter on: the filter and its summary follow it, or the dialog stays open when no
// account has that code. Without this the summary named the typed code while the list was
// filtered on the account chosen before (or on none).
bool Tdokumsuzgecfrm::yazilanCariyiAl()
{
    const QString kod = cp21a1->text().trimmed();
    if (kod.isEmpty())
        return true;
    db::Connection& baglanti = core::ClientContext::current()->data.FirmaConnection;
    db::Dataset d;
    // The typed code is bound as a value, not put into the SQL text. A failed query and a code
    // without an account both give 0 and end in the same message.
    const qint64 id = baglanti.query(s("SELECT ID FROM chtanim WHERE CHKOD=?"), d, {kod}) && !d.isEmpty()
                          ? d.integer(s("ID"))
                          : 0;
    if (id <= 0) {
        core::mesajfrm().basarisizGoster(s("Cari Hesap Seçili Değil"));
        odakla(cp21a1, true);
        return false;
    }
    suzgec_.chid = id;
    // The edits are refilled from the account found, because secimleriKaydet builds the summary
    // from their text.
    cari_bilgigoster(id, cp21a1, cp21a2, cp21a3);
    return true;
}

// The choices of the mode shown, as the list reads them.
void Tdokumsuzgecfrm::secimleriKaydet()
{
    switch (suzgec_.mod) {
    case 1:
        suzgec_.suzgecvar = false;
        suzgec_.aciklama = s("Tüm Cari Hesaplar");
        break;
    case 2:
        suzgec_.altcarilerle = cp21a4->isChecked();
        suzgec_.suzgecvar = true;
        // With code 120, name ABC and the box unchecked this gives "(120) ABC <alt hesapları
        // hariç>".
        suzgec_.aciklama = u'(' + cp21a1->text() + s(") ") + cp21a2->text() +
                           (suzgec_.altcarilerle ? s(" <alt hesaplarıyla birlikte>") : s(" <alt hesapları hariç>"));
        break;
    case 3:
        suzgec_.suzgecvar = true;
        suzgec_.aciklama = s("Cari Özel Kod");
        for (int k = 0; k < 5; ++k) {
            const QString metin = cb[k]->currentText();
            const int listede = cb[k]->findText(metin);
            // Position 0 is "Tümü" and turns this code off. A listed value has a position above 0
            // and a typed one that is not listed gives -1; both turn it on.
            suzgec_.ozelkodvar[k] = listede != 0;
            suzgec_.ozelkod[k] = suzgec_.ozelkodvar[k] ? metin : QString();
            if (listede > 0)
                suzgec_.aciklama += s(", ") + cpl[k]->text() + u':' + metin;
        }
        break;
    default: break;
    }
}

void Tdokumsuzgecfrm::SpeedButton1Click()
{
    // The typed code is resolved before the choices are stored, since the lookup may change the
    // account and the edits the summary is made of. When it fails, the dialog stays open.
    if (suzgec_.mod == 2 && !yazilanCariyiAl())
        return;
    secimleriKaydet();
    done(kKabul);
}

void Tdokumsuzgecfrm::kapatClick() { done(kVazgec); }

bool Tdokumsuzgecfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay);
    // This test must come before the general Enter below, or Enter in the code edit would accept
    // the dialog instead of opening the account picker.
    if (hedef == cp21a1 && (enter || olay->key() == Qt::Key_F2)) {
        cariSec();
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        kapatClick();
        return true;
    }
    if (enter) {
        SpeedButton1Click();
        return true;
    }
    return false;
}

Tdokumsuzgecfrm& dokumsuzgecfrm() { return core::tekilPencere<Tdokumsuzgecfrm>(); }

} // namespace invoices
