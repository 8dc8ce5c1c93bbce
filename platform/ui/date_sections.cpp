/*
 * An event filter on the whole application sees a left-button release before the date field's
 * inner line edit does, and selects the section holding the cursor, which the press has already
 * placed.
 */
#include "ui/date_sections.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace ui {
namespace {

class DateSectionSelector : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        auto* line = qobject_cast<QLineEdit*>(watched);
        auto* edit = line ? qobject_cast<QDateTimeEdit*>(line->parentWidget()) : nullptr;
        if (edit && !edit->isReadOnly() && !line->hasSelectedText())
            edit->setSelectedSection(edit->currentSection());
        // False passes the release on, so the line edit still handles it as usual.
        return false;
    }
};

} // namespace

void selectDateSectionsOnClick(QCoreApplication& app)
{
    app.installEventFilter(new DateSectionSelector(&app));
}

} // namespace ui
