// A small scanner over quotes ('...', "..."), line comments (--) and block comments (/* */).
#include "db/sql_script.h"

namespace db {

// Comments stay in the text of their piece but do not make it a statement: "a; -- x" gives only
// "a".
QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString current;
    bool hasCode = false; // a piece that is only comments is not a statement
    const qsizetype n = script.size();
    auto flush = [&] {
        const QString s = current.trimmed();
        if (hasCode && !s.isEmpty())
            statements << s;
        current.clear();
        hasCode = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        if (c == u'\'' || c == u'"') {
            hasCode = true;
            current += c;
            // A quote that is never closed takes the rest of the script into this piece, any ';'
            // included.
            for (++i; i < n; ++i) {
                current += script.at(i);
                if (script.at(i) == c) {
                    // A doubled quote stands for itself and the text goes on: in 'a'';b' the ';'
                    // does not split.
                    if (i + 1 < n && script.at(i + 1) == c) {
                        current += script.at(++i);
                        continue;
                    }
                    break;
                }
            }
        } else if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const qsizetype end = script.indexOf(u'\n', i);
            current += script.mid(i, end < 0 ? -1 : end - i);
            // Stops just before the line break, so the next pass adds it to the piece; without it
            // the following line's code would join the comment.
            i = end < 0 ? n : end - 1;
        } else if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            current += script.mid(i, end < 0 ? -1 : end + 2 - i);
            i = end < 0 ? n : end + 1;
        } else if (c == u';') {
            flush();
        } else {
            hasCode = hasCode || !c.isSpace();
            current += c;
        }
    }
    // The last statement may end without a ';'.
    flush();
    return statements;
}

QString oneStatementMessage()
{
    return QStringLiteral("Parametreli SQL metni tek ifade olmalı: ilk ifadeden sonra başka ifade var");
}

} // namespace db
