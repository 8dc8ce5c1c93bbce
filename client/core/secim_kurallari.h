// The client's own grid picker without its window: the definition read with the client's subset
// of keys, the statement's rows in a grid model, the search filter together with the column value
// filter, auto-pick, the initial row by ARAMAALAN and what accepting or cancelling returns.
// Tsecfrm binds its widgets to this class; tests call it directly too.
#pragma once

#include "sutun_suzgeci.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "secim/secim_kabulu.h"
#include "secim/secim_tanimi.h"

#include <QVariantList>

#include <memory>

namespace db { class Connection; }

namespace core {

class Query;

class SecimKurallari {
public:
    // Reads the definition; throws scm::SecimHatasi when it cannot be read.
    explicit SecimKurallari(const QStringList& tanim);
    ~SecimKurallari();

    const scm::SecimTanimi& tanim() const { return tanim_; }
    grid::GridModel& model() { return model_; }
    const grid::GridModel& model() const { return model_; }
    SutunSuzgeci& sutunSuzgeci() { return sutunSuzgeci_; }

    // Runs the statement and reads every row; a failure throws core::DbError with the
    // database's message (it reaches the operation that asked for the picker).
    void ac(db::Connection& baglanti, const QVariantList& baglananlar = {});

    // The search filter (the box's text in a searched column, case-sensitive; every row when the
    // box is empty or free entry is on) with the column value filter on top.
    void suz(const QString& aramaMetni);
    // The one shown row for auto-pick (a source row), or -1.
    int tekSatir() const;
    // The source row whose ARAMAALAN field equals the initial text, else the first shown row; -1
    // when nothing is shown.
    int ilkSatir(const QString& ilkMetin) const;
    // The shown columns' widths plus one each, plus 33.
    int pencereGenisligi() const;

    // Accepting follows the rules both pickers share; free entry's empty box answers BOSDONUSDEGERI
    // as the text.
    using Sonuc = scm::SecimSonucu;
    Sonuc kabulEt(int seciliSatir, const QString& aramaMetni) const;
    Sonuc iptalEt() const { return {}; } // value and text empty, whatever BOSDONUSDEGERI says
    QString sonucDegeri(int satir) const; // SONUC of a source row (empty when not named)
    QString sonucMetni(int satir) const;  // SONUCSTR of a source row (empty when not named)

private:
    int satirBul(const QString& alan, const QString& deger) const;

    scm::SecimTanimi tanim_;
    db::Dataset bos_;               // the rows until the statement has run
    std::unique_ptr<Query> sorgu_;  // the statement's rows, on the firm connection
    grid::GridModel model_;
    SutunSuzgeci sutunSuzgeci_;
};

} // namespace core
