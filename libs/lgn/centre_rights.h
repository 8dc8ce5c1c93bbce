// Responsibility-centre rights of the logged-in user: the write and read lists and the three
// answers drawn from them (centre of a new record, write right, SQL read filter).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lgn {

class CentreRights {
public:
    // Rebuilds both lists; called at the end of every login.
    void build(int userCentre, int mode, const QStringList& centreLines);

    int userCentre() const { return u_; }
    int mode() const { return mode_; }
    const QStringList& writeList() const { return write_; }
    const QStringList& readList() const { return read_; }

    // Centre for a new record, proposed P (-1 for none). `pick` shows the centre picker and
    // answers its choice (-1 when closed); it is called only when the user has a choice.
    int centreForNewRecord(int proposed, const std::function<int(int)>& pick) const;
    bool mayWrite(int centre) const;
    // The lines that restrict a query to the readable centres, to follow the caller's WHERE.
    QStringList readFilter(const QString& alias, const QString& prefix) const;

    // Field 1 of a centre line, and its description.
    static QString numberOf(const QString& line);
    static QString descriptionOf(const QString& line);

private:
    bool known() const; // a mode and centre these rules are defined for
    int u_ = 0;
    int mode_ = 0;
    QStringList write_;
    QStringList read_;
};

} // namespace lgn
