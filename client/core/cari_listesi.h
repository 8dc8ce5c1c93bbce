// The account list of the small account picker without its window: the quick look-up of a typed
// code or title, the grouped list of main accounts with balance and last movement by kind group
// and search criterion, and the filter of the typed text over the rows read.
#pragma once

#include "grid/grid_model.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace db { class Connection; }

namespace core {

class Query;
class Tdata2;

class CariListesi {
public:
    CariListesi();
    ~CariListesi();

    // The condition of a kind group (1-6; any other kind: none), as an "and (...)" line.
    static QString turKosulu(int tur);
    // Criterion 1-7: its order line and caption.
    static QString siraSatiri(int kriter);
    static QString kriterBasligi(int kriter);
    // The statement of the list for a kind group and criterion.
    static QStringList listeSql(int tur, int kriter);

    // The quick path: the ID of the one account of the kind whose code or title begins with the
    // text (taken literally, bound as a parameter), or 0 when none or several do. Runs on the
    // record writer's chtanim dataset and closes it again.
    static qint64 hizliBul(Tdata2& data2, int tur, const QString& metin);

    // Reads the list afresh (kind group, criterion), keeping the current ID when it is listed.
    // A failing statement throws DbError.
    void ac(db::Connection& baglanti, int tur, int kriter);
    void kapat();
    // The typed text filters the rows read: criterion 1-2 code or title, 3-7 the special code,
    // each containing the text, Turkish case ignored; an empty text shows every row.
    void suz(const QString& metin);

    int kriter() const { return kriter_; }
    grid::GridModel& model() { return model_; }
    qint64 id(int sourceRow) const;
    int satirBul(qint64 id) const; // source row, -1 when not listed
    bool borclu(int sourceRow) const; // the B/A column says "Borç"

private:
    std::unique_ptr<Query> sorgu_;
    grid::GridModel model_;
    int kriter_ = 2;
    QString metin_;
};

} // namespace core
