// The base of every document window (invoices, waybills, orders, slips): a DocumentWriter with
// bound header widgets and, unless the window shows its lines otherwise, the lines in a
// grid::GridView over the writer's line dataset with a totals line. The opener sets the kind
// code (and its rights code), close-after-save and the refresh callback, then calls yeniEvrakAc
// or evrakAc. Save F5: the lock refusal, yetki_harkaydetme or yetki_harduzeltme (a window
// without a kind code has no transaction right), yetki_surelikontrol on the document's dates,
// the bound widgets read, the window's checks in order, then the writer's one transaction with
// the log row inside; a failure shows the error and keeps the entries; after the commit the
// window shows the document as read back, the change mark is cleared, the refresh callback runs
// and the window closes when asked. The buttons are named actions (eylem()) whose captions the
// window's settings give and whose work the window's key hooks do; the lock button with its
// rights and texts.
#pragma once

#include "document_totals.h"
#include "document_writer.h"
#include "opener_table.h"
#include "record_window.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QAction;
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
    QString kaydetMetni = QStringLiteral("Kaydet [F5]");    // captions of the base's actions
    QString yeniMetni = QStringLiteral("Yeni Evrak [F8]");
    QString kapatMetni = QStringLiteral("Kapat [F4]");
    bool kalemGridi = true;   // false: the window shows its line tables itself (no base grid)
    bool toplamSatiri = true; // false: the window shows its own totals
};

// The base's actions, each a button of the button row.
enum class EvrakEylemi { Kaydet, YeniEvrak, Kilit, Kapat };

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
    // The grid and its model are null when the settings ask for none.
    db::Dataset& kalemler();
    grid::GridView* kalemGrid() const { return grid_; }
    grid::GridModel* kalemModeli() const { return model_; }
    void setKalemSutunlari(const QList<grid::ColumnDef>& sutunlar);
    void kalemEkle(const QVariantMap& degerler); // appends a line, totals and change mark follow
    void kalemSil(int satir);
    void kalemlerDegisti();                      // totals again, change mark set, grid redrawn

    // Totals of the current lines, as the document's rules compute them (DocumentWriter::toplamlar).
    EvrakToplamlari toplamlar() const { return toplamlar_; }
    void toplamlariHesapla();

    // The actions behind the keys and buttons.
    bool kaydet();
    bool kilitDegistir();              // true when the lock view changed
    bool kilitli() const { return kilitliKayit_ && kilitliGorunum_; }
    bool kilitGorunumu() const { return kilitliGorunum_; }
    void yeniEvrak();                  // F8: an empty new document of the same kind
    // The writer's delete of the stored document (its checks and question are the window's);
    // false with the error shown.
    bool evrakSil();

    // The action behind a base button; a window renames, hides or disables it here.
    QAction* eylem(EvrakEylemi e) const;
    // A button of the button row that follows `eylem` (caption, enabled, visible) and triggers
    // it; placed before the row's stretch.
    QPushButton* eylemDugmesi(QAction* eylem);

    DocumentWriter& yazici() { return *yazici_; }
    const EvrakAyarlari& ayarlar() const { return ayarlar_; }
    qint64 evrakId() const { return yazici_->id(); }
    // The caption; a document with its own caption rules overrides it.
    virtual QString baslikMetni() const;
    // The notice after a save (the settings' kaydedildiMetni); a document whose save did more
    // says so here.
    virtual QString kayitBildirimi() const { return ayarlar_.kaydedildiMetni; }

    QVBoxLayout* govde() const { return govde_; }   // header fields go here, above the grid
    QHBoxLayout* dugmeler() const { return dugmeler_; }
    // Puts a row of the document's own buttons just above the bottom button bar.
    void altSatirEkle(QWidget* satir);
    QLabel* toplamEtiketi() const { return toplamEtiketi_; } // null without a totals line

protected:
    // Loads a stored document into this open window (the writer's yukle, then widgets, lock,
    // lines and caption); false with the error shown, the window as it was.
    bool evrakYukle(qint64 id);

    // The dates the day limit is checked on (yetki_surelikontrol); default: none.
    virtual QList<QDateTime> sureliTarihler() const { return {}; }
    // The day limit's dates of a document dated by one field: a new document's `tarih`; a saved
    // one's stored date first and, when the field moves it, `tarih` too, so that a stored
    // document cannot be moved into a closed period.
    static QList<QDateTime> kayitTarihleri(bool kayitli, const QDate& kayitliTarih, const QDate& tarih);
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
    // The lock action; default kilitDegistir.
    virtual void kilitTusu() { kilitDegistir(); }
    QString kapatmaSorusu() const override { return ayarlar_.kapatmaSorusu; }

    // The title from baslikMetni, on the window and in the open-window bar.
    void baslikAyarla();

private:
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
    QAction* eylemler_[4] = {};
    int dugmeSirasi_ = 0; // where eylemDugmesi places the next button
};

} // namespace core
