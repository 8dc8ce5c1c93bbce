// A validator that answers Invalid is how a QLineEdit refuses an edit: the box keeps its text.
#include "refused_characters.h"

#include <QLineEdit>
#include <QValidator>

namespace manager {
namespace {

class RefusingValidator : public QValidator {
public:
    RefusingValidator(QString characters, QObject* parent) : QValidator(parent), characters_(std::move(characters)) {}

    State validate(QString& input, int&) const override
    {
        for (const QChar c : input)
            if (characters_.contains(c))
                return Invalid;
        return Acceptable;
    }

private:
    QString characters_;
};

} // namespace

void refuseCharacters(QLineEdit* edit, const QString& characters)
{
    edit->setValidator(new RefusingValidator(characters, edit));
}

} // namespace manager
