// u_genel's responsibility-centre choice on cards: the combo of the user's centres ("[id] name"),
// the position of a centre in the user's list, the check that a card may be saved under the
// chosen centre, and the chosen centre's ID. Centre values come from the login values.
#pragma once

class QComboBox;
class QWidget;

namespace core {

// Mode 1 only: the combo gets the user's centres, enabled when the user has no own centre,
// the card's centre selected, and the panel is shown. A new card (-1) gets the user's own centre,
// else the first entry; an existing card of a centre outside the list gets no entry and keeps
// its centre (sm_secilenid answers it). Any other mode leaves both untouched.
void sm_combodoldur(QWidget* panel, QComboBox* combo, int kartMerkezi);
// The position (from 0) of the centre in the user's list, -1 when it is not there.
int sm_listeindeksi(int merkez);
// True when the card may be saved under the chosen centre; a refusal shows
// "Seçili Kart Yetki Sorumluluğunuzda Değil".
bool sm_kartkontrol(const QComboBox* combo);
// The chosen centre's ID (with no entry chosen, the card's own); 0 when centres are not used or
// the combo is empty.
int sm_secilenid(const QComboBox* combo);

} // namespace core
