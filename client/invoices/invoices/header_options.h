// The document-wide options of the header outside the line editor that read the database: the
// stock cards' withholding rates taken into the lines, and the label of the document's terminal.
#pragma once

#include <QString>

namespace db { class Connection; class Dataset; }

namespace invoices {

class HeaderOptions {
public:
    // Every line takes its stock card's withholding rate where the two differ in hundredths; a
    // line without a card gets 0. Answers how many lines changed; a failed read throws core::DbError.
    static int kartTevkifatlariniUygula(db::Connection& c, db::Dataset& rx);
    // "(KOD) ISIM" of terminal `id`; empty when `id` is 0 or the terminal is gone. A failed read
    // throws core::DbError.
    static QString terminalMetni(db::Connection& c, qint64 id);
};

} // namespace invoices
