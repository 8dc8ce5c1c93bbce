// The server's firm list lines: firm headers and working-year lines, and the login form's firm
// and year lists and the firm id of a login drawn from them.
#pragma once

#include <QString>
#include <QStringList>

namespace lgn {

class FirmList {
public:
    FirmList() = default;
    explicit FirmList(const QStringList& lines) : lines_(lines) {}

    const QStringList& lines() const { return lines_; }

    struct Firm { int group = 0; QString name; };
    QList<Firm> firms() const;
    // Index of the firm whose group number is `defaultFirm`; 0 otherwise (-1 with no firms).
    int defaultIndex(int defaultFirm) const;
    // Working years of the firm at position firmIndex (from 0); the last one is preselected.
    QStringList years(int firmIndex) const;
    // The firm id of the chosen firm and year (positions from 0).
    QString firmId(int firmIndex, int yearIndex) const;

private:
    QStringList lines_;
};

} // namespace lgn
