// A command word is found anywhere and in any case; the fields before its password are kept
// (fields end at "|" or "$") and everything from the password on is cut, since what follows a
// damaged request cannot be trusted to be harmless either.
#include "log_masking.h"

#include <QRegularExpression>

namespace server {
namespace {

struct SecretWord {
    QString word;
    int keptFields; // fields after the word that are kept, the password follows them
};

const SecretWord kSecretWords[] = {
    {QStringLiteral("ADMINLOGIN"), 0},   // |user|password|
    {QStringLiteral("KULLANICIYAZ"), 2}, // |id|name|password|...
    {QStringLiteral("FIRMAYAZ"), 5},     // |id|number|server|database|user|password|...
    {QStringLiteral("BKMODULYETKI"), 2}, // |0|user|password|...
    {QStringLiteral("LOGIN"), 2},        // $firm$user$password$...
};

const QString kMask = QStringLiteral("***");

bool isSeparator(QChar c)
{
    return c == u'|' || c == u'$';
}

// Where the password of the word found at `end` (just after the word) begins, or -1 when the
// text holds fewer fields than the word keeps.
qsizetype passwordStart(const QString& text, qsizetype end, int keptFields)
{
    if (keptFields == 0)
        return end;
    int separators = 0;
    for (qsizetype i = end; i < text.size(); ++i)
        if (isSeparator(text.at(i)) && ++separators == keptFields + 1)
            return i + 1;
    return -1;
}

QString maskWords(const QString& text)
{
    qsizetype from = 0;
    for (;;) {
        qsizetype best = -1;
        const SecretWord* found = nullptr;
        for (const SecretWord& w : kSecretWords) {
            const qsizetype at = text.indexOf(w.word, from, Qt::CaseInsensitive);
            if (at >= 0 && (best < 0 || at < best)) {
                best = at;
                found = &w;
            }
        }
        if (!found)
            return text;
        const qsizetype cut = passwordStart(text, best + found->word.size(), found->keptFields);
        if (cut >= 0 && cut < text.size())
            return text.left(cut) + kMask;
        from = best + found->word.size();
    }
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Whether the text holds a run of kTokenDigits hexadecimal digits: one pass, so that the
// expression runs only for the rare line that holds one.
constexpr qsizetype kTokenDigits = 32;
bool holdsToken(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text)
        if (!isHexDigit(c))
            run = 0;
        else if (++run == kTokenDigits)
            return true;
    return false;
}

} // namespace

QString maskSecrets(const QString& text)
{
    QString masked = maskWords(text);
    if (holdsToken(masked)) {
        static const QRegularExpression token(QStringLiteral("[0-9A-Fa-f]{%1,}").arg(kTokenDigits));
        masked.replace(token, kMask);
    }
    return masked;
}

} // namespace server
