// Parsers of the definition files (table blocks, index and seed lines, numbered steps) that
// check what they read: column counts, known types, defaults that suit their column.
#include "schema_definition.h"

#include <QRegularExpression>

namespace dbupdate {

namespace {

// Splits at `separator` (any white space when it is a blank) outside quotes and parentheses;
// pieces come back trimmed, empty ones dropped.
QStringList splitOutside(const QString& text, QChar separator)
{
    QStringList out;
    QString current;
    bool inQuote = false; // a doubled quote toggles twice and stays inside
    int depth = 0;
    // Called at each separator and once after the loop, because the last piece has no separator
    // behind it. Dropping blank pieces lets a column line end with a comma.
    auto flush = [&] {
        if (!current.trimmed().isEmpty())
            out << current.trimmed();
        current.clear();
    };
    for (QChar ch : text) {
        if (ch == u'\'')
            inQuote = !inQuote;
        else if (!inQuote && ch == u'(')
            ++depth;
        else if (!inQuote && ch == u')')
            --depth;
        // Quotes and parentheses shield the separator: "PRICE numeric(18,2), NOTE nvarchar(50)"
        // splits at commas into two pieces, not three, since the comma in (18,2) is met at depth
        // 1.
        const bool split = !inQuote && depth == 0 && (separator == u' ' ? ch.isSpace() : ch == separator);
        if (split)
            flush();
        else
            current += ch;
    }
    flush();
    return out;
}

// The length test matters for a lone quote character, which both starts and ends with a quote.
bool isQuoted(const QString& token)
{
    return token.size() >= 2 && token.startsWith(u'\'') && token.endsWith(u'\'');
}

// Expects a token that isQuoted accepted, as it cuts the first and last character unseen: 'a''b'
// gives a'b, and '' gives an empty text.
QString unquote(const QString& token)
{
    return token.mid(1, token.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Accepts -1.50 but not .5, +5 or 1e3. A default that passes is later written into the SQL bare by
// defaultLiteral, so a wider pattern here would widen what reaches the statement.
bool isNumber(const QString& token)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(token).hasMatch();
}

// Table names that pass go into the generated SQL without quoting, so only ASCII letters, digits
// and underscores are let through.
bool isName(const QString& token)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(token).hasMatch();
}

// Checks a default against its column: texts and dates quoted, numbers bare.
bool takeDefault(ColumnDef& column, const QString& token, QString* error)
{
    const TypeKind kind = typeKind(column.type);
    const bool quotedKind = kind == TypeKind::Text || kind == TypeKind::DateTime;
    // This one token may stand as a text column's default without passing the quote test, and it
    // is stored unchanged.
    if (token == QLatin1String(kMobileSyncUrlToken) && kind == TypeKind::Text) {
        column.defaultValue = token;
    } else if (quotedKind && isQuoted(token)) {
        // Stored without its quotes because defaultLiteral quotes it again when the SQL is built.
        column.defaultValue = unquote(token);
    } else if (!quotedKind && isNumber(token)) {
        column.defaultValue = token;
    } else {
        *error = QStringLiteral("default %1 does not suit column %2 %3").arg(token, column.name, column.type);
        return false;
    }
    // A flag of its own, so that a quoted empty text still counts as a default; columnDefinition
    // looks at the flag, not at the value.
    column.hasDefault = true;
    return true;
}

// "<NAME> <type>[ identity][ default <value>]"
bool parseColumn(const QString& text, ColumnDef* out, QString* error)
{
    // A type such as numeric(18, 2) and a quoted default with blanks each stay one word.
    const QStringList words = splitOutside(text, u' ');
    if (words.size() < 2 || !isName(words[0])) {
        *error = QStringLiteral("bad column \"%1\"").arg(text);
        return false;
    }
    // Filled locally and copied out at the end, so a rejected column leaves the caller's record
    // untouched.
    ColumnDef column;
    // Upper case here and for the table's key lets createTableSql compare the two with a plain ==.
    column.name = words[0].toUpper();
    column.type = words[1];
    if (typeKind(column.type) == TypeKind::Other) {
        *error = QStringLiteral("unknown type %1 of column %2").arg(column.type, column.name);
        return false;
    }
    // The options may come in either order. The default's value is consumed with ++i; a "default"
    // that ends the text has no value and falls through to the error.
    for (int i = 2; i < words.size(); ++i) {
        if (words[i] == u"identity") {
            column.identity = true;
        } else if (words[i] == u"default" && i + 1 < words.size()) {
            if (!takeDefault(column, words[++i], error))
                return false;
        } else {
            *error = QStringLiteral("unexpected \"%1\" in column %2").arg(words[i], column.name);
            return false;
        }
    }
    *out = column;
    return true;
}

// "(A, B, C)" -> pieces; false when the parentheses are missing.
bool parseList(const QString& text, QStringList* out)
{
    const QString t = text.trimmed();
    if (!t.startsWith(u'(') || !t.endsWith(u')'))
        return false;
    *out = splitOutside(t.mid(1, t.size() - 2), u',');
    // An empty pair of parentheses counts as a bad list.
    return !out->isEmpty();
}

// A bare word is refused through *ok. Whole numbers become 64-bit integers and those with a point
// doubles: 5 is an integer, 5.0 a double.
QVariant seedValue(const QString& token, bool* ok)
{
    *ok = true;
    if (isQuoted(token))
        return unquote(token);
    if (isNumber(token))
        return token.contains(u'.') ? QVariant(token.toDouble()) : QVariant(token.toLongLong());
    *ok = false;
    return {};
}

// Reads one table file into the definition, a line at a time, and stops at the first error. A
// table stays open from its "table" line until the next unindented statement or the end of the
// text, and only then are its column count and key checked. Whatever was appended before an error
// stays in the definition.
class TableFileParser {
public:
    TableFileParser(SchemaDefinition* into, bool created) : def_(into), created_(created) {}

    bool parse(const QString& text, QString* error)
    {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            lineNo_ = i + 1;
            const QString& line = lines[i];
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                continue;
            // Indentation alone tells column text from a statement. The untrimmed line is tested,
            // and it has a first character because blank lines were skipped above.
            const bool ok = line.front().isSpace() ? columnsLine(trimmed) : statement(trimmed);
            if (!ok)
                return failed(error);
        }
        // The last table has no statement after it to close it.
        if (!finishTable())
            return failed(error);
        return true;
    }

private:
    // Adds the line number to what fail() or parseColumn left in message_, so the line methods
    // need not know where they are.
    bool failed(QString* error)
    {
        *error = QStringLiteral("line %1: %2").arg(lineNo_).arg(message_);
        return false;
    }
    bool fail(const QString& message) { message_ = message; return false; }
    QList<TableDef>& tables() { return created_ ? def_->createdTables : def_->baseTables; }

    bool statement(const QString& line)
    {
        // Closing first means that a wrong column count is reported at the line of the following
        // statement, not at the table's own line.
        if (!finishTable())
            return false;
        const QString word = line.section(u' ', 0, 0);
        if (word == u"table")
            return tableLine(line);
        if (word == u"index")
            return indexLine(line);
        if (word == u"seed")
            return seedLine(line);
        return fail(QStringLiteral("unknown line \"%1\"").arg(line));
    }

    // table <name> <count> key <column>|none
    bool tableLine(const QString& line)
    {
        const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
        bool counted = false;
        // value(2) gives an empty text on a short line, so the conversion fails and the size test
        // below rejects the line before w[1] or w[3] is read.
        const int count = w.value(2).toInt(&counted);
        if (w.size() != 5 || !isName(w[1]) || w[3] != u"key" || !counted)
            return fail(QStringLiteral("bad table line \"%1\"").arg(line));
        // A created table may share its name with a base table: each list holds it once.
        for (const TableDef& existing : tables())
            if (existing.name.compare(w[1], Qt::CaseInsensitive) == 0)
                return fail(QStringLiteral("table %1 defined twice").arg(w[1]));
        TableDef t;
        t.name = w[1];
        t.statedColumnCount = count;
        t.key = w[4] == u"none" ? QString() : w[4].toUpper();
        tables().append(t);
        // From here on tables().last() is the table that column lines fill.
        open_ = true;
        return true;
    }

    bool columnsLine(const QString& line)
    {
        if (!open_)
            return fail(QStringLiteral("column text outside a table"));
        for (const QString& piece : splitOutside(line, u',')) {
            ColumnDef column;
            if (!parseColumn(piece, &column, &message_))
                return false;
            TableDef& t = tables().last();
            // Names are already upper case, so "Id" and "ID" in one table are caught as the same
            // column.
            if (t.column(column.name))
                return fail(QStringLiteral("column %1 twice in %2").arg(column.name, t.name));
            t.columns.append(column);
        }
        return true;
    }

    // Does nothing when no table is open, so it can run before every statement and again at the
    // end.
    bool finishTable()
    {
        if (!open_)
            return true;
        open_ = false;
        const TableDef& t = tables().last();
        if (t.columns.size() != t.statedColumnCount)
            return fail(QStringLiteral("table %1 has %2 columns, %3 stated")
                            .arg(t.name).arg(t.columns.size()).arg(t.statedColumnCount));
        // Can only be checked now, since the key is named on the table line, before any column has
        // been read.
        if (!t.key.isEmpty() && !t.column(t.key))
            return fail(QStringLiteral("key %1 is no column of %2").arg(t.key, t.name));
        return true;
    }

    // index <name> on <table> (<COLUMN>, ...)
    bool indexLine(const QString& line)
    {
        const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
        IndexDef index;
        // section() counts empty fields while the split above skips them, so an extra blank before
        // the table name shifts the list and the line is rejected. In "index i on t (A, B)" field
        // 4 onwards is "(A, B)".
        if (w.size() < 5 || w[2] != u"on" || !parseList(line.section(u' ', 4), &index.columns))
            return fail(QStringLiteral("bad index line \"%1\"").arg(line));
        index.name = w[1];
        index.table = w[3];
        // Looks only at what has been read so far, so an index line must come after its table.
        const TableDef* t = def_->anyTable(index.table);
        if (!t)
            return fail(QStringLiteral("index on unknown table %1").arg(index.table));
        for (const QString& c : index.columns)
            if (!t->column(c))
                return fail(QStringLiteral("index column %1 is not in %2").arg(c, index.table));
        def_->indexes.append(index);
        return true;
    }

    // seed <table> (<COLUMN>, ...) values (<value>, ...)
    bool seedLine(const QString& line)
    {
        static const QRegularExpression form(QStringLiteral("^seed (\\w+) (\\(.*\\)) values (\\(.*\\))$"));
        const auto m = form.match(line);
        SeedRow row;
        QStringList values;
        // Equal counts are required here so that the loop below can use one index for both lists.
        if (!m.hasMatch() || !parseList(m.captured(2), &row.columns) || !parseList(m.captured(3), &values)
            || values.size() != row.columns.size())
            return fail(QStringLiteral("bad seed line \"%1\"").arg(line));
        row.table = m.captured(1);
        const TableDef* t = def_->anyTable(row.table);
        if (!t)
            return fail(QStringLiteral("seed row for unknown table %1").arg(row.table));
        for (int i = 0; i < values.size(); ++i) {
            bool ok = false;
            row.values << seedValue(values[i], &ok);
            if (!ok || !t->column(row.columns[i]))
                return fail(QStringLiteral("bad seed value or column in \"%1\"").arg(line));
        }
        def_->seeds.append(row);
        return true;
    }

    // Not owned; it must outlive the parser.
    SchemaDefinition* def_;
    bool created_;
    bool open_ = false;
    int lineNo_ = 0;
    // The reason for the latest failure, without its line number.
    QString message_;
};

} // namespace

// Appends to *into, so several files can build up one definition, and a later file's index and
// seed lines can name tables of an earlier one.
bool parseTableFile(const QString& text, SchemaDefinition* into, bool created, QString* error)
{
    TableFileParser parser(into, created);
    return parser.parse(text, error);
}

// "<step> <table> <COLUMN> <type>[ default <value>]", step numbers rising.
bool parseStepFile(const QString& text, QList<AddColumnStep>* into, QString* error)
{
    const QStringList lines = text.split(u'\n');
    // Makes 1 the lowest step number. Gaps are allowed: 5 may follow 3, but a second 3 may not.
    int last = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList w = splitOutside(line, u' ');
        AddColumnStep step;
        bool ok = false;
        step.number = w.value(0).toInt(&ok);
        QString message;
        if (!ok || w.size() < 4 || !isName(w[1])) {
            message = QStringLiteral("bad step \"%1\"").arg(line);
        } else if (step.number <= last) {
            message = QStringLiteral("step %1 does not follow step %2").arg(step.number).arg(last);
        } else {
            step.table = w[1];
            // Rejoining with blanks is harmless to a quoted default, which is a single word here.
            // parseColumn fills message whenever it fails, so the test below catches that too.
            ok = parseColumn(QStringList(w.mid(2)).join(u' '), &step.column, &message);
        }
        if (!message.isEmpty()) {
            *error = QStringLiteral("line %1: %2").arg(i + 1).arg(message);
            return false;
        }
        last = step.number;
        // Steps accepted before a faulty line stay in *into.
        into->append(step);
    }
    return true;
}

} // namespace dbupdate
