// The base of every document window (invoices, waybills, orders, slips): a DocumentWriter with
// bound header widgets and the lines in a grid::GridView over the writer's line dataset. The
// opener sets the kind code (and its rights code), close-after-save and the refresh callback,
// then calls yeniEvrakAc or evrakAc. Save F5: the lock refusal, yetki_harkaydetme or
// yetki_harduzeltme, yetki_surelikontrol on the document's dates, its checks in order, then one
// transaction; a failure shows the error and keeps the entries; after the commit the change
// mark is cleared, a new document becomes existing, the change is logged, the refresh
// callback runs and the window closes when asked. The lock button with its rights and texts.
#pragma once

#include "document_totals.h"
#include "document_writer.h"
#include "opener_table.h"
#include "record_window.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace grid { class GridModel; class GridView; struct ColumnDef; }

namespace core {

struct EvrakAyarlari {
    QString baslik;           // caption: "Yeni " + baslik for a new document, baslik + " [" + number + "]"
    QString noKolonu;         // header column shown in the caption's brackets (empty: the ID)
    int logTuru = 0;          // kind of the change log rows; 0: none
    QString kilitMetni;       // refusal while locked
    QString kilitlendiMetni;  // notice of the lock button
    QString kilidiAcildiMetni;
    QString kapatmaSorusu;    // asked on close when changed
    QString kaydedildiMetni;  // notice after a save; empty: none
    QString kilitKolonu = QStringLiteral("KILITLI"); // header column of the lock; empty: no lock
};

class DocumentWindow : public RecordWindow {
    Q_OBJECT
public:
    DocumentWindow(const EvrakAyarlari& ayarlar, std::unique_ptr<DocumentWriter> yazici, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // Set by the opener before the entry.
    void setEvrakKodu(const QString& kod, const QString& yetkiKodu = {}); // rights code: the kind's by default
    const QString& evrakKodu() const { return kod_; }
    const QString& yetkiKodu() const { return yetkiKodu_; }
    void setKaydedinceKapat(bool kapat) { kaydedinceKapat_ = kapat; }
    void setYenile(Yenile yenile) { yenile_ = std::move(yenile); }

    // Opener-facing entries: an empty new document, or a stored one by header ID (false and no
    // window shown when it is missing). Both show the window.
    void yeniEvrakAc();
    bool evrakAc(qint64 id);

    // Lines: the writer's dataset shown in the grid; a window changing lines calls kalemlerDegisti.
    db::Dataset& kalemler();
    grid::GridView* kalemGrid() const { return grid_; }
    grid::GridModel* kalemModeli() const { return model_; }
    void setKalemSutunlari(const QList<grid::ColumnDef>& sutunlar);
    void kalemEkle(const QVariantMap& degerler); // appends a line, totals and change mark follow
    void kalemSil(int satir);
    void kalemlerDegisti();                      // totals again, change mark set, grid redrawn

    // Totals of the current lines.
    EvrakToplamlari toplamlar() const { return toplamlar_; }
    void toplamlariHesapla();

    // The actions behind the keys and buttons.
    bool kaydet();
    bool kilitDegistir();              // true when the lock view changed
    bool kilitli() const { return kilitliKayit_ && kilitliGorunum_; }
    bool kilitGorunumu() const { return kilitliGorunum_; }
    void yeniEvrak();                  // F8: an empty new document of the same kind

    DocumentWriter& yazici() { return *yazici_; }
    const EvrakAyarlari& ayarlar() const { return ayarlar_; }
    qint64 evrakId() const { return yazici_->id(); }
    // The caption; a document with its own caption rules overrides it.
    virtual QString baslikMetni() const;

    QVBoxLayout* govde() const { return govde_; }   // header fields go here, above the grid
    QHBoxLayout* dugmeler() const { return dugmeler_; }
    QLabel* toplamEtiketi() const { return toplamEtiketi_; }

protected:
    // Loads a stored document into this open window (the writer's yukle, then widgets, lock,
    // lines and caption); false with the error shown, the window kept as it was cleared.
    bool evrakYukle(qint64 id);

    // The cascade inputs of line `satir` of kalemler(); default: the stokhareket fields TUTAR (or
    // MIKTAR x FIYAT), KDVORAN, KALEMISKONTO1ORAN..3 and TEVKIFATORAN (missing fields count 0).
    virtual KalemGirdisi kalemGirdisi(int satir) const;
    // The document's discounts and VAT mode; default: none, VAT excluded.
    virtual EvrakIskontolari evrakIskontolari() const { return {}; }
    // The dates the day limit is checked on (yetki_surelikontrol); default: none.
    virtual QList<QDateTime> sureliTarihler() const { return {}; }
    // The document's own checks in their order, each with its message; false stops the save.
    virtual bool evrakKontrol() { return true; }
    // Before the write: header values the bindings do not hold, totals, movement rows.
    virtual void yaziciyaAktar() {}
    // After a load or clear, and after every totals change.
    virtual void evrakYuklendi() {}
    virtual void toplamlarDegisti() {}
    virtual void kaydedildi(bool yeniKayit) { Q_UNUSED(yeniKayit) }

    void kaydetTusu() override { kaydet(); }
    void yeniTusu() override;
    QString kapatmaSorusu() const override { return ayarlar_.kapatmaSorusu; }

private:
    void baslikAyarla();
    void yaziciyiDoldur();
    void kilitGoster();

    EvrakAyarlari ayarlar_;
    std::unique_ptr<DocumentWriter> yazici_;
    QString kod_, yetkiKodu_;
    bool kaydedinceKapat_ = false;
    Yenile yenile_;
    bool kilitliKayit_ = false, kilitliGorunum_ = false;
    EvrakToplamlari toplamlar_;
    QVBoxLayout* govde_ = nullptr;
    QHBoxLayout* dugmeler_ = nullptr;
    grid::GridView* grid_ = nullptr;
    grid::GridModel* model_ = nullptr;
    QLabel* toplamEtiketi_ = nullptr;
    QPushButton* kilitButon_ = nullptr;
};

} // namespace core
