// Date edit on a masked line edit (a date edit widget cannot hold a partial date), with a
// drop-down calendar on Alt+Down or F4.
#include "tarihedit.h"

#include "dates/tarih_tamamla.h"
#include "mesajlar.h"
#include "ui/refused_field.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>

namespace scm {
using dates::tarih_tamamla;

TarihEdit::TarihEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99.99.9999; "));
}

void TarihEdit::setTarih(const QDate& tarih)
{
    setText(tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

void TarihEdit::setMetin(const QString& metin)
{
    setText(metin);
}

QString TarihEdit::metin() const
{
    return displayText();
}

QDate TarihEdit::tarih() const
{
    return QDate::fromString(displayText(), QStringLiteral("dd.MM.yyyy"));
}

void TarihEdit::tamamla()
{
    setTarih(tarih_tamamla(metin()));
}

bool TarihEdit::tamamlaVeyaReddet()
{
    const QString yazilan = metin();
    if (dates::tarih_gecersiz(yazilan)) {
        ui::refuseAndReturnFocus(this, [yazilan] { mesaj_kritikdur(dates::gecersizTarihMesaji(yazilan)); });
        return false;
    }
    tamamla();
    return true;
}

void TarihEdit::focusOutEvent(QFocusEvent* olay)
{
    // A menu or another window taking the focus for a while leaves an impossible date waiting.
    if (!ui::focusLeftForAWhile(olay) || !dates::tarih_gecersiz(metin()))
        tamamlaVeyaReddet();
    QLineEdit::focusOutEvent(olay);
}

void TarihEdit::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_F4 || (olay->key() == Qt::Key_Down && (olay->modifiers() & Qt::AltModifier))) {
        takvimAc();
        return;
    }
    QLineEdit::keyPressEvent(olay);
}

void TarihEdit::takvimAc()
{
    QMenu menu(this);
    auto* takvim = new QCalendarWidget(&menu);
    const QDate d = tarih_tamamla(metin());
    takvim->setSelectedDate(d);
    auto* eylem = new QWidgetAction(&menu);
    eylem->setDefaultWidget(takvim);
    menu.addAction(eylem);
    connect(takvim, &QCalendarWidget::activated, &menu, [&](const QDate& secilen) {
        setTarih(secilen);
        menu.close();
    });
    menu.exec(mapToGlobal(QPoint(0, height())));
}

} // namespace scm
