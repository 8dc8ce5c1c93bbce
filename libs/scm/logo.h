// The library logo of the dialogs' bottom strip; a click on it opens the about box.
// Drawn in code; no picture files are needed.
#pragma once

#include <QLabel>

namespace scm {

class Logo : public QLabel {
    Q_OBJECT
public:
    explicit Logo(QWidget* parent = nullptr);
protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;
};

} // namespace scm
