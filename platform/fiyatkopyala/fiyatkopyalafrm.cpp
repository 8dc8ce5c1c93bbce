// The price copy/change dialog: two column lists in their panel, percentage and decimals, the
// note, "Tamam" and "İptal", and the Enter/Esc chain between the fields.
#include "fiyatkopyalafrm.h"

#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }
} // namespace

Tfiyatkopyalafrm::Tfiyatkopyalafrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tfiyatkopyalafrm"));
    setWindowTitle(u("Fiyat Kopyalama / Değiştirme"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* dikey = new QVBoxLayout(this);
    Panel3 = new QWidget(this);
    auto* p3 = new QFormLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    const QStringList kolonlar{u("Fiyat 1"), u("Fiyat 2"), u("Fiyat 3"), u("Fiyat 4"), u("Fiyat 5"), u("Perakende Fiyat"), u("Alış Fiyatı")};
    liste1 = new QComboBox(Panel3);
    liste2 = new QComboBox(Panel3);
    liste1->addItems(kolonlar);
    liste2->addItems(kolonlar);
    p3->addRow(u("Kaynak Liste"), liste1);
    p3->addRow(u("Hedef Liste"), liste2);
    dikey->addWidget(Panel3);
    auto* p4 = new QFormLayout;
    yuzdeoran = new QDoubleSpinBox(this);
    yuzdeoran->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    yuzdeoran->setRange(-1e6, 1e6);
    yuzdeoran->setDecimals(4);
    yuzdeoran->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ondalik = new QComboBox(this);
    ondalik->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    p4->addRow(u("Yüzde Arttır/Azalt"), yuzdeoran);
    p4->addRow(u("Ondalık Sayısı"), ondalik);
    dikey->addLayout(p4);
    Label5 = new QLabel(u("Aktarım Yüzdesi 100 veya 0 seçilirse kaynak fiyat değerleri hedef fiyat alanlarına aynen aktarılır. "
                          "Örneğin %5 lik bir indirimle hedef fiyat alanına yazılacak ise, aktarım yüzdesi seçeneği %95 "
                          "seçilmelidir"),
                        this);
    Label5->setWordWrap(true);
    dikey->addWidget(Label5, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    Kaydet = new QPushButton(u("Tamam"), this);
    Kapat = new QPushButton(u("İptal"), this);
    bar->addWidget(Kaydet);
    bar->addWidget(Kapat);
    dikey->addLayout(bar);
    connect(Kaydet, &QPushButton::clicked, this, &QDialog::accept);
    connect(Kapat, &QPushButton::clicked, this, &QDialog::reject);
    for (QWidget* w : {static_cast<QWidget*>(liste1), static_cast<QWidget*>(liste2), static_cast<QWidget*>(yuzdeoran),
                       static_cast<QWidget*>(ondalik)})
        w->installEventFilter(this);
}

bool Tfiyatkopyalafrm::secenekSor(int mod)
{
    const bool kopya = mod == 1;
    Panel3->setVisible(kopya);
    setFixedSize(360, kopya ? 261 : 196);
    liste1->setCurrentIndex(0);
    liste2->setCurrentIndex(0);
    yuzdeoran->setValue(100);
    ondalik->setCurrentIndex(0);
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("fiyatkopyala"), windowTitle(), Label5->text(), {}}, &cevap)) {
        if (cevap.useDefault)
            return true;
        const QVariantMap d = cevap.value.toMap();
        if (d.contains(QStringLiteral("liste1")))
            liste1->setCurrentIndex(d.value(QStringLiteral("liste1")).toInt());
        if (d.contains(QStringLiteral("liste2")))
            liste2->setCurrentIndex(d.value(QStringLiteral("liste2")).toInt());
        if (d.contains(QStringLiteral("yuzdeoran")))
            yuzdeoran->setValue(d.value(QStringLiteral("yuzdeoran")).toDouble());
        if (d.contains(QStringLiteral("ondalik")))
            ondalik->setCurrentIndex(d.value(QStringLiteral("ondalik")).toInt());
        return cevap.result == -1;
    }
    (kopya ? static_cast<QWidget*>(liste1) : static_cast<QWidget*>(yuzdeoran))->setFocus();
    return exec() == QDialog::Accepted;
}

// Enter moves on through source, target, percentage and decimals and confirms on the decimals;
// Esc moves back and cancels in the first field.
bool Tfiyatkopyalafrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return false;
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    QList<QWidget*> zincir{yuzdeoran, ondalik};
    if (!Panel3->isHidden())
        zincir = {liste1, liste2, yuzdeoran, ondalik};
    const int i = zincir.indexOf(static_cast<QWidget*>(hedef));
    if (i < 0)
        return false;
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        if (i + 1 < zincir.size())
            zincir[i + 1]->setFocus();
        else
            accept();
        return true;
    }
    if (tus == Qt::Key_Escape) {
        if (i > 0)
            zincir[i - 1]->setFocus();
        else
            reject();
        return true;
    }
    return false;
}
