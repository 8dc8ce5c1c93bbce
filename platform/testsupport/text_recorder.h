// Print tests read what a page says through this paint device.
#pragma once

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>
#include <QTransform>

// A paint device that keeps every drawn text with its left edge in report units.
class TextRecorder : public QPaintDevice {
public:
    // `at` is the text's baseline origin after the painter's transform, so texts drawn under
    // different translations can be compared directly.
    struct Text {
        QString text;
        QPointF at;
    };
    // Kept in drawing order and only ever appended to, so several pages painted on one recorder
    // add up.
    QList<Text> texts;

    QPaintEngine* paintEngine() const override { return &engine_; }
    bool has(const QString& t) const { return find(t) >= 0; }
    // Matches the whole text of one drawn item, case included: "Total" does not find "Total:".
    // With duplicates the first drawn wins.
    int find(const QString& t) const
    {
        for (int i = 0; i < texts.size(); ++i) {
            if (texts.at(i).text == t)
                return i;
        }
        return -1;
    }

protected:
    // Font sizes in points follow from the 96 dpi given here: 12 points become 16 units.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 1123;
        case PdmHeight: return 1123;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this by the same scale to get the ratio, so it comes out as 1.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    // Claims all features so that QPainter passes text and transforms on instead of emulating
    // them. The drawing overrides with empty bodies discard their shapes.
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder* owner) : QPaintEngine(AllFeatures), owner_(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // The state's transform is meant to be read only when flagged as changed, so the last
            // one is kept for the texts that follow.
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // Under a translation by (100, 50), a text drawn at (10, 20) is recorded at (110, 70).
            owner_->texts.append({item.text(), transform_.map(p)});
        }
        Type type() const override { return User; }

    private:
        TextRecorder* owner_;
        QTransform transform_;
    };
    // Mutable because paintEngine() is const but must hand out a non-const pointer.
    mutable Engine engine_{this};
};
