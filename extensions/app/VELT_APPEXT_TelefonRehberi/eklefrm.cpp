// The dialog only collects the two texts; the directory's records write them.
#include "eklefrm.h"

#include "frame/kutuphane_sarmalayicilari.h"

#include "ui/dialog_seam.h"
#include "ui/two_field_keys.h"

#include "text/turkish_case.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rehber {

// Asks for a person's name and description in a small modal dialog, turning them to upper case as
// they are typed. kisiSor() is the way in: it fills the fields, lets the dialog seam or the user
// answer, and copies the texts back only after acceptance. The save button, the key handling and a
// scripted answer all end in kaydetClick(), so the check for a blank name holds for each of them.
QString buyukHarf(const QString& metin) { return text::turkishUpper(metin); }

void buyukHarfYaz(QLineEdit* kutu)
{
    // textEdited fires for the user's edits but not for setText(), so the rewrite below does not
    // call this handler again.
    QObject::connect(kutu, &QLineEdit::textEdited, kutu, [kutu](const QString& metin) {
        const QString buyuk = buyukHarf(metin);
        if (buyuk == metin)
            return;
        // setText() moves the cursor to the end. Without putting it back, a letter typed in the
        // middle of a word would send the next one to the end.
        const int imlec = kutu->cursorPosition();
        kutu->setText(buyuk);
        kutu->setCursorPosition(imlec);
    });
}

Teklefrm::Teklefrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Teklefrm"));
    setWindowTitle(QStringLiteral("Kişi Ekle"));
    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    e2 = new QLineEdit(this);
    e2->setObjectName(QStringLiteral("e2"));
    for (QLineEdit* e : {e1, e2}) {
        e->setMaxLength(255);
        e->setMinimumWidth(260);
        buyukHarfYaz(e);
        e->installEventFilter(this);
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ad Soyad"), e1);
    form->addRow(QStringLiteral("Açıklama"), e2);
    kaydetButon = new QPushButton(QStringLiteral("Kaydet"), this);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    // Buttons in a QDialog are auto-default, so Enter could press one of them; here Enter belongs
    // to eventFilter().
    kaydetButon->setAutoDefault(false);
    kapatButon->setAutoDefault(false);
    connect(kaydetButon, &QPushButton::clicked, this, &Teklefrm::kaydetClick);
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::reject);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(kaydetButon);
    dugmeler->addWidget(kapatButon);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
}

void Teklefrm::kaydetClick()
{
    // Trimming serves the test only: a name of spaces is refused, but spaces around a real name
    // are kept.
    if (e1->text().trimmed().isEmpty()) {
        appframe::kutuphaneler::mesaj_kritikdur(QStringLiteral("Girdi İsmi Belirtmelisiniz"));
        e1->setFocus();
        return;
    }
    accept();
}

// The filter sees a key before the line edit and the dialog do, which lets Esc in the description
// go back to the name instead of closing. The event type is tested first because the cast is valid
// only for key events.
bool Teklefrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress
        && ui::twoFieldKey(static_cast<QKeyEvent*>(olay)->key(), hedef == e1, hedef == e2,
                           {[this] { e2->setFocus(); }, [this] { e1->setFocus(); }, [this] { kaydetClick(); },
                            [this] { reject(); }}))
        return true;
    return QDialog::eventFilter(hedef, olay);
}

bool Teklefrm::kisiSor(QWidget* parent, QString& isim, QString& aciklama)
{
    Teklefrm f(parent);
    f.e1->setText(isim);
    f.e2->setText(aciklama);
    ui::DialogAnswer cevap;
    int sonuc = 0;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("kisiekle"), f.windowTitle(), isim, {}}, &cevap)) {
        const QStringList metinler = cevap.value.toStringList();
        // A list of any other length is ignored and the starting texts stay.
        if (metinler.size() == 2) {
            // Converted here because setText() does not trigger the upper-casing attached to
            // typing.
            f.e1->setText(buyukHarf(metinler.at(0)));
            f.e2->setText(buyukHarf(metinler.at(1)));
        }
        if (!cevap.useDefault && cevap.result == QDialog::Accepted)
            f.kaydetClick();
        // Stays at Rejected when the answer was not an acceptance or kaydetClick() refused the
        // name.
        sonuc = f.result();
    } else {
        sonuc = f.exec();
    }
    // On cancel the caller's two strings are left untouched.
    if (sonuc != QDialog::Accepted)
        return false;
    isim = f.e1->text();
    aciklama = f.e2->text();
    return true;
}

} // namespace rehber
