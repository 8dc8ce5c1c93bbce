// Row colouring of the plain report: the bands of SATIRRENKLENDIRME ("%TUMU" by row parity, or
// a band field whose equal neighbours share a band) and the RENKLENDIRME rules as grid rules.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace grid { class GridModel; struct CellColourRule; }

namespace rpr {

class SatirRenklendirme {
public:
    // The four tokens of SATIRRENKLENDIRME; an empty text switches banding off.
    void oku(const QString& metin);
    bool acik() const { return acik_; }
    bool tumSatirlar() const { return alan_ == QLatin1String("%TUMU"); }
    const QString& alan() const { return alan_; }

    // Band flags of the band field over the model's view rows, in the current order and filter:
    // the first row is unmarked and the mark flips where the field's text changes.
    void bantlariHesapla(const grid::GridModel& model);
    const QVector<bool>& bantlar() const { return bantlar_; }

    // The band colour of a cell of view row `satir` in a column whose own line colour is
    // `kolonRengi`; invalid when the band leaves the cell alone.
    QColor bantRengi(int satir, int kolonRengi) const;

private:
    bool acik_ = false;
    QString alan_;
    int renk2_ = 0, renk3_ = 0;
    bool tumSatir_ = false;
    QVector<bool> bantlar_;
};

// RENKLENDIRME lines "FIELD,VALUE,first,last,colour" as grid rules in their order (later win);
// a column bound that is not a number is -1.
QList<grid::CellColourRule> renklendirmeKurallari(const QStringList& satirlar);

} // namespace rpr
