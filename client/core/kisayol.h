// The client's shortcut-hint panel: a form keeps one panel reference, shows the hint of the
// focused control in a container of its own and hides it again; kisayol_parca is the client's
// delimited-field routine.
#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace core {

// Frees the panel in `panel`, builds one for `kisayollar` on `kap` beside `kontrol` (placement
// 0 below, 1 above, 2 beside it preferred; never over the control, the next field or a button
// where a free place exists), shows it, keeps it.
void kisayol_goster(QPointer<QWidget>& panel, QWidget* kontrol, QWidget* kap, int yerlesim, const QString& kisayollar,
                    QWidget* form);
void kisayol_gizle(QPointer<QWidget>& panel);
// Field n (from 1) of `metin` split at `ayirac`.
QString kisayol_parca(const QString& metin, int n, const QString& ayirac);

} // namespace core
