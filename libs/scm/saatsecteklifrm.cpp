// Time dialog: Enter accepts and Esc refuses in the time picker.
// A scripted answer is a QTime or a text "hh:mm" / "hh:mm:ss".
#include "saatsecteklifrm.h"

#include "ui/dialog_seam.h"
#include "ui/section_keys.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimeEdit>
#include <QToolButton>

namespace scm {

// Puts a QTimeEdit into the layout that DegerDialog supplies and gives it a caption and a start
// time through hazirla. A scripted answer goes through cevapUygula into the same control, so that
// control holds the time however it was entered.
Tsaatsecteklifrm::Tsaatsecteklifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Tarih Seç"), parent)
{
    setObjectName(QStringLiteral("Tsaatsecteklifrm"));
    DateTimePicker1 = new QTimeEdit(this);
    girisKontrolu(DateTimePicker1, false);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    ui::takeSectionKeys(DateTimePicker1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Saat"), DateTimePicker1);
    govde->addLayout(form);
}

void Tsaatsecteklifrm::hazirla(const QString& baslik, const QTime& saat)
{
    Label1->setText(baslik);
    DateTimePicker1->setTime(saat);
}



void Tsaatsecteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    // The forms are tried in turn until one gives a valid time: "9:05" fails as H:mm:ss and is
    // then read by H:mm as 09:05:00. If none fits, the editor keeps the time it had.
    QTime t = cevap.value.toTime();
    if (!t.isValid())
        t = QTime::fromString(cevap.value.toString(), QStringLiteral("H:mm:ss"));
    if (!t.isValid())
        t = QTime::fromString(cevap.value.toString(), QStringLiteral("H:mm"));
    if (t.isValid())
        DateTimePicker1->setTime(t);
}

} // namespace scm
