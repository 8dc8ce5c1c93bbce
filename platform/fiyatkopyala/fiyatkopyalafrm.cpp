// The price copy and change dialog: two layouts by mode, the Enter/Esc chain along its fields,
// and a modal run through the dialog seam so that tests answer it.
#include "fiyatkopyala/fiyatkopyalafrm.h"

#include "ui/date_field.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Asks for price columns, a percentage and a decimals choice, and reports whether the user
// confirmed. secenekSor() resets the fields, arranges them for the mode and runs the dialog; the
// answers stay in the fields for the caller to read afterwards. Enter and Esc pass through
// eventFilter(), which walks the list that zincir() builds from the current layout. The button and
// the last Enter both end in tamam(), so a typed percentage meets the same checks either way. The
// two result codes separate a confirmed run from a cancelled one.
constexpr int kTamam = 1;
constexpr int kIptal = 2;

// Reads the trimmed text by Turkish rules, where the comma is the decimal sign and the point
// groups thousands: "12,5" gives 12.5 and "1.234,50" gives 1234.5, but "12.5" fails. On failure
// deger is left untouched, so callers set their own starting value.
bool sayiOku(const QString& metin, double* deger)
{
    bool ok = false;
    const double v = QLocale(QLocale::Turkish).toDouble(metin.trimmed(), &ok);
    if (ok && deger)
        *deger = v;
    return ok;
}

} // namespace

Tfiyatkopyalafrm::Tfiyatkopyalafrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fiyatkopyalafrm"));
    setWindowTitle(QStringLiteral("Fiyat Kopyalama / Değiştirme"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const QStringList kolonlar{QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2"), QStringLiteral("Fiyat 3"),
                               QStringLiteral("Fiyat 4"), QStringLiteral("Fiyat 5"), QStringLiteral("Perakende Fiyat"),
                               QStringLiteral("Alış Fiyatı")};
    // Each combo gets the event filter here; a field without it would handle Enter and Esc itself
    // and drop out of the chain.
    const auto combo = [this](const char* ad, const QStringList& ogeler) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(ad));
        c->addItems(ogeler);
        c->installEventFilter(this);
        return c;
    };
    auto* kok = new QVBoxLayout(this);
    kok->setSpacing(2);
    // The column combos share one panel, so hiding it removes them from the layout, and zincir()
    // tests the same panel to leave them out of the key chain.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* p3 = new QGridLayout(Panel3);
    p3->setContentsMargins(4, 4, 4, 4);
    liste1 = combo("liste1", kolonlar);
    liste2 = combo("liste2", kolonlar);
    p3->addWidget(new QLabel(QStringLiteral("Kaynak Liste"), Panel3), 0, 0);
    p3->addWidget(liste1, 0, 1);
    p3->addWidget(new QLabel(QStringLiteral("Hedef Liste"), Panel3), 1, 0);
    p3->addWidget(liste2, 1, 1);
    p3->setColumnMinimumWidth(0, 110);
    p3->setColumnStretch(1, 1);
    kok->addWidget(Panel3);

    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* p4 = new QGridLayout(Panel4);
    p4->setContentsMargins(4, 4, 4, 4);
    yuzdeoran = new QLineEdit(Panel4);
    yuzdeoran->setObjectName(QStringLiteral("yuzdeoran"));
    yuzdeoran->setAlignment(Qt::AlignRight);
    yuzdeoran->installEventFilter(this);
    // Callers read the index, not the number: index 0 stands for 2 decimals and index 2 for 4.
    ondalik = combo("ondalik", {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    p4->addWidget(new QLabel(QStringLiteral("Yüzde Arttır/Azalt"), Panel4), 0, 0);
    p4->addWidget(yuzdeoran, 0, 1);
    p4->addWidget(new QLabel(QStringLiteral("Ondalık Sayısı"), Panel4), 1, 0);
    p4->addWidget(ondalik, 1, 1);
    p4->setColumnMinimumWidth(0, 110);
    p4->setColumnStretch(1, 1);
    kok->addWidget(Panel4);

    Label5 = new QLabel(QStringLiteral("Aktarım Yüzdesi 100 veya 0 seçilirse kaynak fiyat değerleri hedef fiyat alanlarına "
                                       "aynen aktarılır. Örneğin %5 lik bir indirimle hedef fiyat alanına yazılacak ise, "
                                       "aktarım yüzdesi seçeneği %95 seçilmelidir"),
                        this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    kok->addWidget(Label5, 1);

    auto* dugmeler = new QHBoxLayout;
    Kaydet = new QPushButton(QStringLiteral("Tamam"), this);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Kapat = new QPushButton(QStringLiteral("İptal"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    // An auto-default button in a QDialog would react to Enter by itself, and a focusable one
    // would take the focus out of the field chain.
    for (QPushButton* b : {Kaydet, Kapat}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    dugmeler->addStretch(1);
    dugmeler->addWidget(Kaydet);
    dugmeler->addWidget(Kapat);
    kok->addLayout(dugmeler);
    ui::setButtonResult(Kaydet, kTamam);
    ui::setButtonResult(Kapat, kIptal);
    // Confirming goes through the checks in tamam(), while cancelling closes at once whatever the
    // percentage field holds.
    connect(Kaydet, &QPushButton::clicked, this, &Tfiyatkopyalafrm::tamam);
    connect(Kapat, &QPushButton::clicked, this, [this] { done(kIptal); });
    setFixedSize(330, kKopyaYuksekligi);
}

double Tfiyatkopyalafrm::yuzdeOrani() const
{
    double v = 0;
    return sayiOku(yuzdeoran->text(), &v) ? v : 0;
}

// The text is joined with + and not filled in by arg(), so the "%5" in the message stays as it is
// written.
QString Tfiyatkopyalafrm::eksiYuzdeNedeni(const QString& metin)
{
    return u'"' + metin + QStringLiteral("\": yüzde eksi olamaz (örneğin %5 indirim için 95 yazın)");
}

void Tfiyatkopyalafrm::tamam()
{
    // A percentage that is no number, or a negative one (every price it reached would turn
    // negative: "-5" typed for five per cent off), is told, and the dialog stays open on the
    // field as typed.
    double v = 0;
    const QString metin = yuzdeoran->text();
    QString neden;
    // The parse is tested first because v stays 0 when it fails, and 0 alone would pass as a valid
    // percentage. "9x" gets the first message, "-5" the second, and "0" is accepted.
    if (!sayiOku(metin, &v))
        neden = QStringLiteral("\"%1\" geçerli bir sayı değil").arg(metin);
    else if (v < 0)
        neden = eksiYuzdeNedeni(metin);
    // Returning without done() keeps the modal run going, so secenekSor() does not return yet; the
    // selected text can be typed over directly.
    if (!neden.isEmpty()) {
        ui::DateField::tellRefusal(neden);
        yuzdeoran->setFocus(Qt::OtherFocusReason);
        yuzdeoran->selectAll();
        return;
    }
    done(kTamam);
}

bool Tfiyatkopyalafrm::secenekSor(int mod)
{
    const bool kopya = mod == 1;
    Panel3->setVisible(kopya);
    // The size is fixed, so hiding the panel would not shrink the window; the height has to be set
    // for the mode on each call.
    setFixedSize(width(), kopya ? kKopyaYuksekligi : kDegistirmeYuksekligi);
    // The reset comes before the run, so the last call's answers never show up again and values
    // filled in by a scripted answer are not overwritten.
    liste1->setCurrentIndex(0);
    liste2->setCurrentIndex(0);
    yuzdeoran->setText(QStringLiteral("100"));
    ondalik->setCurrentIndex(0);
    // The cast gives both branches one type, since the two field pointers do not convert to each
    // other.
    QWidget* ilk = kopya ? static_cast<QWidget*>(liste1) : yuzdeoran;
    ilk->setFocus(Qt::OtherFocusReason);
    const int sonuc = ui::runForm(this, ui::ShownDialog{QStringLiteral("fiyatkopyala"), windowTitle(),
                                                        kopya ? QStringLiteral("kopya") : QStringLiteral("degistir"), {}});
    // Any other result counts as cancelled, including the one the close box gives.
    return sonuc == kTamam;
}

QList<QWidget*> Tfiyatkopyalafrm::zincir() const
{
    QList<QWidget*> z;
    // isVisibleTo() asks whether the panel is hidden within the dialog, so the answer does not
    // depend on the dialog itself being on screen. In change mode the chain starts at the
    // percentage, which makes Esc there cancel.
    if (Panel3->isVisibleTo(this))
        z << liste1 << liste2;
    z << yuzdeoran << ondalik;
    return z;
}

bool Tfiyatkopyalafrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress && olay->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(hedef, olay);
    const auto* k = static_cast<QKeyEvent*>(olay);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool esc = k->key() == Qt::Key_Escape;
    const QList<QWidget*> z = zincir();
    const int i = int(z.indexOf(static_cast<QWidget*>(hedef)));
    // The keypad's Enter carries KeypadModifier, so that one is allowed; with Shift, Ctrl or Alt
    // held the key gets its ordinary handling.
    if (i < 0 || !(enter || esc) || (k->modifiers() & ~Qt::KeypadModifier))
        return QDialog::eventFilter(hedef, olay);
    // One key press can arrive as ShortcutOverride and then as KeyPress. Only the second acts, or
    // a single Enter would move two fields.
    if (olay->type() == QEvent::ShortcutOverride) {
        olay->accept(); // Enter and Esc belong to the chain, not to a shortcut
        return true;
    }
    // In copy mode the chain has four fields: Enter at index 3 confirms and Esc at index 0
    // cancels, so the step of +1 or -1 below stays inside the list. Returning true also keeps Esc
    // from reaching QDialog, which would close the dialog from any field.
    if (enter && i == z.size() - 1)
        tamam();
    else if (esc && i == 0)
        done(kIptal);
    else
        z[i + (enter ? 1 : -1)]->setFocus(Qt::OtherFocusReason);
    return true;
}
