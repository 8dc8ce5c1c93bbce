// The field walk shared by the text and byte forms: a cursor into text + separator that steps
// one character past each separator found, as the system's field routine does.
#include "delimited/delimited.h"

namespace delimited {
namespace {

template <typename Text>
class FieldWalk {
public:
    FieldWalk(const Text& text, const Text& separator)
        : line_(text + separator), separator_(separator) {}

    // The field under the cursor: the text before the next separator, or the rest.
    Text current() const
    {
        const qsizetype p = find();
        return p >= 0 ? line_.mid(pos_, p - pos_) : line_.mid(pos_);
    }

    // Moves one character past the start of the next separator; without one the rest is empty.
    void step()
    {
        const qsizetype p = find();
        pos_ = p >= 0 ? p + 1 : line_.size();
    }

    bool atEnd() const { return pos_ >= line_.size(); }

private:
    qsizetype find() const { return separator_.isEmpty() ? -1 : line_.indexOf(separator_, pos_); }

    Text line_;
    Text separator_;
    qsizetype pos_ = 0;
};

template <typename Text>
Text fieldOf(const Text& text, int n, const Text& separator)
{
    FieldWalk<Text> walk(text, separator);
    for (int i = 1; i < n && !walk.atEnd(); ++i)
        walk.step();
    return walk.current();
}

template <typename Text, typename List>
List leadingFields(const Text& text, const Text& separator)
{
    List out;
    FieldWalk<Text> walk(text, separator);
    for (;;) {
        Text f = walk.current();
        if (f.isEmpty())
            return out;
        out.append(f);
        walk.step();
    }
}

} // namespace

QString field(const QString& text, int n, const QString& separator)
{
    return fieldOf(text, n, separator);
}

int fieldCount(const QString& text, const QString& separator)
{
    return int(fields(text, separator).size());
}

QStringList fields(const QString& text, const QString& separator)
{
    return leadingFields<QString, QStringList>(text, separator);
}

QByteArray field(const QByteArray& text, int n, const QByteArray& separator)
{
    return fieldOf(text, n, separator);
}

int fieldCount(const QByteArray& text, const QByteArray& separator)
{
    return int(fields(text, separator).size());
}

QList<QByteArray> fields(const QByteArray& text, const QByteArray& separator)
{
    return leadingFields<QByteArray, QList<QByteArray>>(text, separator);
}

} // namespace delimited
