// SQL pieces that many picker operations share: the responsibility-centre line, the account-kind
// groups with their active rule, and the balance columns of account pickers.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

class SecTanim;

// The centre line on a table alias, "and ((COALESCE(d.SM,0)=0) or (COALESCE(d.SM,0)=7))", or an
// empty text unless the login works in centre mode 1 with a centre above 0. An empty alias names
// the bare column SM.
QString smKosulu(const QString& alias);
// Appends the centre line to the definition's SQL when there is one.
void smKosuluEkle(SecTanim& tanim, const QString& alias);

// The kinds of account-kind group 0 to 6 in their written order; none for any other group.
QStringList cariTipleri(int grup);
// "and ((ch.CHMUSTERITIP='...') or (ch.CHMUSTERITIP='...'))" for the group, empty without kinds.
QString cariTipKosulu(int grup);
// Whether the pickers of accounts keep to active cards for the group (every group above 0).
bool cariGrupAktif(int grup);
// Appends the group's kind line, then the active line when `aktifKurali` and the group asks for it.
void cariGrupKosuluEkle(SecTanim& tanim, int grup, bool aktifKurali);

// Texts joined in SQL by the firm database's own concatenation.
QString sqlBirlestir(const QStringList& parcalar);
// A date expression as the text dd.mm.yyyy on the firm database's engine.
QString sqlTarihMetni(const QString& ifade);

inline const QString kAktifCari = QStringLiteral("and (ch.AKTIF=1)");

// A balance expression rounded to the money columns' 2 decimals. SQLite sums amounts as binary
// fractions, so 10.10+20.20-30.30 leaves a trace that a sign test would read as a debit or credit;
// rounded, a settled account compares equal to 0 on both engines.
QString kurusBakiye(const QString& fark);

// The balance columns: SQL lines from "MAX(c.TARIH) ..." to "on (ch.ID=c.CHID)", the grouping line
// they need, and their three column lines.
QStringList bakiyeSql();
QString bakiyeGrupSatiri();
QStringList bakiyeKolonlari();

} // namespace core
