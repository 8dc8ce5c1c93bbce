// Tgrafikfrm "Grafik": a dataset's rows as a bar chart, one bar series per value field and one
// category per row or per distinct label, with its view controls (zoom and offsets act on the
// chart's picture; rotation and elevation keep their values, a flat chart does not turn). Not
// modal; frees itself when closed.
#pragma once

#include "grafik_verisi.h"

#include <QWidget>

class QAbstractItemModel;
class QChartView;
class QGraphicsSimpleTextItem;
class QLabel;
class QPushButton;
class QScrollBar;
namespace db { class Dataset; }

namespace rpr {

class Tgrafikfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tgrafikfrm(QWidget* sahip);

    // Builds the chart and shows the window; null after the critical box when a label field
    // is missing (wait window closed, no window). The dataset's cursor is not moved.
    static Tgrafikfrm* grafikAc(const QString& baslik, const QString& grafikBasligi, const db::Dataset& veri,
                                QAbstractItemModel* veriKaynagi, const QString& etiketler, const QString& degerler,
                                bool toplanmis);

    void grafigiKur(const QString& grafikBasligi, const GrafikVerisi& veri);

    QLabel* Label6 = nullptr;
    QChartView* Chart1 = nullptr;
    QScrollBar* zoom = nullptr;
    QScrollBar* yataydondur = nullptr;
    QScrollBar* dikeydondur = nullptr;
    QScrollBar* yataykaydir = nullptr;
    QScrollBar* dikeykaydir = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* kapat = nullptr;
    // The chart's title, right-aligned above the plot (the chart platform centres its own).
    QGraphicsSimpleTextItem* baslik = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void gorunumuUygula(); // zoom and the offsets on the chart's picture
    void FormResize();
    void basligiYerlestir();
};

} // namespace rpr
