// The grid picker's rules without its window: the statement's rows in a grid model, the search
// filter, preselected ticks, auto-pick, the initial row and what accepting or cancelling returns.
// The window (Tsecfrm) only binds its widgets to this class; tests drive it directly too.
#pragma once

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "secim/secim_kabulu.h"
#include "secim/secim_tanimi.h"

#include <QVariantList>

#include <chrono>
#include <memory>

namespace db { class Connection; class RowReader; }

namespace scm {

class SecimListesi {
public:
    explicit SecimListesi(SecimTanimi tanim);
    ~SecimListesi();

    // The statement's command time-out, whatever its connection's own.
    static constexpr std::chrono::seconds kZamanAsimi{60};
    // Rows read before the window first paints, and per later portion (tests make them small).
    static int ilkParca;
    static int parcaBoyu;

    const SecimTanimi& tanim() const { return tanim_; }
    grid::GridModel& model() { return model_; }
    const db::Dataset& veri() const { return veri_; }

    // Runs the statement and reads its first rows (ilkParca); false with the engine's message when
    // it fails. The rest is read by devamOku; rules that need every row read the rest first. On
    // SQLite the first rows come from the statement bounded to them, so that a sort over every
    // row does not hold up the first paint; the first devamOku checks them against the whole.
    // The statement runs with kZamanAsimi; the connection keeps its own time-out.
    // Values in `baglananlar` are bound to the statement's '?' marks, and its rows read whole.
    bool ac(db::Connection& baglanti, QString* hata, const QVariantList& baglananlar = {});
    // Rows for tests and in-memory lists, all at once.
    void veriAta(db::Dataset veri);
    // Reads up to `adet` further rows into the list: they join the grid unticked unless a tick
    // asked for earlier names them, shown when they pass the search. False with the engine's
    // message when reading fails; the rows read so far stay and reading ends.
    bool devamOku(int adet, QString* hata = nullptr);
    bool hepsiOkundu() const { return !okuyucu_; }
    bool hepsiniOku(QString* hata = nullptr);

    // Ticks the rows whose SONUC value is one of the "|"-separated items (up to the first empty one);
    // an item whose row is not read yet ticks it when it arrives.
    void tikle(const QString& degerler);
    // The search filter: every row when the text is empty or free entry is on.
    void aramaUygula(const QString& metin);
    // The one shown row for auto-pick, or -1 (source rows throughout); reads on while it cannot
    // yet tell one shown row from more.
    int tekSatir();
    // The row the list opens on: by initial key on SONUC, else by initial text on ARAMAALAN, else
    // the first. A key or text is read on for until found; the empty text is looked for among the
    // rows read, and a later portion that holds it answers it once from gelenIlkSatir().
    int ilkSatir(const QString& ilkAnahtar, const QString& ilkMetin);
    int gelenIlkSatir();
    // The first shown row, reading on while none is shown and rows are still to come; -1 when none.
    int ilkGosterilenSatir();
    // Exact match from source row `bas` on among the rows read, -1 when none.
    int satirBul(const QString& alan, const QString& deger, int bas = 0) const;

    // Window width: the shown columns' widths plus one each, plus 41.
    int pencereGenisligi() const;

    // Multiple choice: every ticked row's value and text, each followed by "|". A single choice
    // follows the rules both pickers share; free entry's empty box answers BOSSECIMDEGERI and
    // BOSSECIMDEGERISTR.
    using Sonuc = SecimSonucu;
    Sonuc kabulEt(int seciliSatir, const QString& aramaMetni);
    Sonuc iptalEt() const;
    QString sonucDegeri(int satir) const;    // the SONUC field of a source row
    QString sonucMetni(int satir) const;     // the SONUCSTR field (empty when not named)

private:
    void kur();
    bool sinirliIlkSayfa(db::Connection& baglanti, const QString& sql, QVector<db::Dataset::Row>& satirlar);
    bool ilkSayfayiDogrula(QString* hata);
    void tikleGelenler(int bas);
    void tarihleriCevir(QVector<db::Dataset::Row>& satirlar) const;
    int okuyarakBul(const QString& alan, const QString& deger);

    SecimTanimi tanim_;
    db::Dataset veri_;
    grid::GridModel model_;
    std::unique_ptr<db::RowReader> okuyucu_; // null once every row is read
    QList<int> tarihSutunlari_;              // fields read as stored date texts, shown as dates
    QStringList bekleyenTikler_;             // items of tikle() whose row has not arrived
    QString bekleyenIlkAlan_, bekleyenIlkDeger_; // the empty initial text's search, while open
    bool ilkBekleniyor_ = false;
    int ilkBulunan_ = -1;
    int ilkSayfa_ = 0;                       // rows shown from the bounded statement, still to check
    QString arama_;                          // the search text last applied
};

} // namespace scm
