// The pickers of the price work area: the definitions (lines for VELT_SCM_sec) for accounts,
// price lists and sub-lists, and their runs through the frame's picker wrapper.
#pragma once

#include <QString>
#include <QStringList>

namespace fiyatyonetim {

// The account-kind condition line for a group (0 and 3: every trading kind); empty for others.
QString cariTipSatiri(int grup);

QStringList fiyatsecCariTanimi(int grup, const QString& onSecili, bool tumu);
QStringList fiyatsecListeTanimi(const QString& ek, bool tumu);
QStringList fiyatsecAltlisteTanimi(const QString& ek, bool tumu, qint64 listeId);

// The runs: the chosen accounts' IDs each followed by "|" (empty when cancelled); the chosen
// list or sub-list ID (0 when cancelled).
QString fiyatsec_cari(int grup, const QString& onSecili, bool tumu);
qint64 fiyatsec_liste(const QString& ek, int secenek, bool tumu);
qint64 fiyatsec_altliste(const QString& ek, int secenek, bool tumu, qint64 listeId);

} // namespace fiyatyonetim
