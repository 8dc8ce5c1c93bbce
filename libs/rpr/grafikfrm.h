// Tgrafikfrm "Grafik": a dataset's rows as a bar chart, one bar series per value field and one
// category per row or per distinct label, with its five view controls. Drawn in 3-D where an
// OpenGL context can be had (the bars drive the camera and its target); elsewhere a flat chart
// where zoom and the offsets act on the picture and rotation and elevation only keep their
// values. Not modal; frees itself when closed.
#pragma once

#include "grafik_gorunumu.h"
#include "grafik_verisi.h"

#include <QWidget>

class Q3DBars;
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
    // is missing (wait window closed, no window). The dataset's cursor is not moved. When the
    // data source is a grid model over the dataset, the chart reads the rows that grid shows,
    // in its order (under its search, value filter and sort), as the caller's table holds them.
    static Tgrafikfrm* grafikAc(const QString& baslik, const QString& grafikBasligi, const db::Dataset& veri,
                                QAbstractItemModel* veriKaynagi, const QString& etiketler, const QString& degerler,
                                bool toplanmis);

    void grafigiKur(const QString& grafikBasligi, const GrafikVerisi& veri);

    // The view values the bars set last (the plain model of the chart's view).
    const GrafikGorunumu& gorunum() const { return gorunum_; }
    QString grafikBasligi() const; // the chart's title, flat or in 3-D

    QLabel* Label6 = nullptr;
    QWidget* grafikAlani = nullptr; // holds the chart and the view controls over it
    QChartView* Chart1 = nullptr;   // the flat chart; null when drawn in 3-D
    Q3DBars* Chart3B = nullptr;     // the 3-D chart; null when flat
    QScrollBar* zoom = nullptr;
    QScrollBar* yataydondur = nullptr;
    QScrollBar* dikeydondur = nullptr;
    QScrollBar* yataykaydir = nullptr;
    QScrollBar* dikeykaydir = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* kapat = nullptr;
    // The chart's title, right-aligned above the plot (the chart platform centres its own).
    QGraphicsSimpleTextItem* baslik = nullptr; // flat chart
    QLabel* baslik3B = nullptr;                // 3-D chart
    QLabel* efsane = nullptr;                  // 3-D chart: the series' legend on the left

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override; // Esc in the 3-D graph's own window
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void duzGrafikKur(QWidget* ust);
    bool ucBoyutluKur(QWidget* ust);
    void ikiBoyutluSeriler(const GrafikVerisi& veri);
    void ucBoyutluSerilerKur(const GrafikVerisi& veri);
    void gorunumuUygula(); // the bars' positions into the view
    GrafikGorunumu gorunum_;
    void FormResize();
    void basligiYerlestir();
};

} // namespace rpr
