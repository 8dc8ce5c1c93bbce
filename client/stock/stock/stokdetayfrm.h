// Tstokdetayfrm "Stok Detay": one stock card's movements in date order with the account of each
// and a summary of what went in and out; from it the previous or next card, another card from
// the picker, the stock card itself and the document behind a movement. Every opener call makes
// a new window; it is not modal, sits in the open-window bar and frees itself when closed.
#pragma once

#include "db/dataset.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid { class GridModel; class GridView; }

namespace stock {

class Tstokdetayfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tstokdetayfrm(QWidget* parent = nullptr);
    ~Tstokdetayfrm() override;

    // With an ID above 0 shows that card, with 0 the empty window; then shows the window.
    void detayAc(qint64 stokId);
    // Set: opens the window's card and shows it ("Stok Kartı Bulunamadı!" when it is gone, and
    // the empty window); clear: the empty window.
    void kartGoster(bool goster);
    // Code and name of the opened card, then its movements.
    void kartBilgisiYukle();
    // Reloads movements and summary, back on the same movement (else the last one).
    void hareketleriYukle();
    void ozetHesapla();

    // The header's commands and the grid's.
    void kartSec(const QString& aramaMetni, bool otomatik);
    void kartAdim(bool ileri);
    void satirAc();
    void kartTanimi();

    qint64 stokId() const { return stokId_; }
    qint64 seciliId() const; // ID of the current movement, 0 when none
    const db::Dataset& hareketler() const { return hareketler_; }
    const db::Dataset& ozet() const { return ozet_; }

    // The stock picker with quantities (sec_stokmiktarli), replaced by tests.
    std::function<qint64(const QString& aramaMetni, bool otomatik)> stokSecici;

    QLabel* kodEtiketi = nullptr;
    QLineEdit *kodEdit = nullptr, *isimEdit = nullptr;
    QPushButton *oncekiButon = nullptr, *sonrakiButon = nullptr, *secButon = nullptr;
    grid::GridView* grid = nullptr;
    grid::GridModel* model = nullptr;
    grid::GridView* ozetGrid = nullptr;
    grid::GridModel* ozetModel = nullptr;
    QWidget *ozetPaneli = nullptr, *altPanel = nullptr;
    QPushButton *kartButon = nullptr, *yenileButon = nullptr, *kapatButon = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void kisayollariKur();
    void satiraGit(qint64 id);
    void gorunurluk(bool kartVar);

    qint64 stokId_ = 0;
    db::Dataset hareketler_;
    db::Dataset ozet_;
};

} // namespace stock
