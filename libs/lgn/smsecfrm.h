// Tsmsecfrm ("Sorumluluk Merkezi Bağlantısı"): the centre picker for a new record, over the
// user's write list.
#pragma once

#include "lgn_form.h"

#include <QStringList>

class QLabel;
class QTableWidget;

namespace lgn {

class CentreRights;

class Tsmsecfrm : public LgnForm {
    Q_OBJECT
public:
    Tsmsecfrm(const CentreRights& rights, int proposed);
    int choice() const { return choice_; }
    static const QString kNote;

    // The grid's rows: the write list sorted by number compared as text.
    static QStringList sortedLines(const QStringList& writeList);
    // The heading line: U " : " description, or U " <Açıklama Belirtilmemiş>".
    static QString userCentreText(const CentreRights& rights);

public slots:
    void btn_secClick();
    void btn_kendiClick();

protected:
    QString seamText() const override;

private:
    int userCentre_;
    int choice_ = -1;
    QStringList lines_;
    QLabel* own_;
    QTableWidget* grid_;
};

// Runs the picker; the chosen centre, or -1 when it was closed.
int pickCentre(const CentreRights& rights, int proposed);

} // namespace lgn
