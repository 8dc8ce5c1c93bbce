// The program's stay-on-top windows (the slip windows) lowered while a modal form shows: a form
// that belongs to another window would otherwise open behind them, unseen, and hold them.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace core {

// While it lives, the visible stay-on-top windows other than `haric` are ordinary windows; they
// stay on top again when it goes.
class UstteKalanlariIndir {
public:
    explicit UstteKalanlariIndir(const QWidget* haric);
    ~UstteKalanlariIndir();
    UstteKalanlariIndir(const UstteKalanlariIndir&) = delete;
    UstteKalanlariIndir& operator=(const UstteKalanlariIndir&) = delete;

private:
    QList<QPointer<QWidget>> indirilen_;
};

} // namespace core
