// u_genel's numbers and codes: the next invoice, waybill and account-transaction number of a
// series (a workstation's private series file, else the newest stored number), the number after
// the newest one, the increment of a number, the next card code and the duplicate checks.
// Reads the firm database of the current client context; a failed statement throws
// core::DbError, a private series file that exists but cannot be opened std::runtime_error.
#pragma once

#include <QString>

namespace core {

// Private series files of this workstation under the program's folder.
QString evrakno_dosyasi(bool irsaliye);          // DATA/faturano.velt or DATA/irsaliyeno.velt
QString evrakno_caridosyasi(const QString& tip); // DATA/CHAR<TIP>.velt

// The next number of the series: the private file's number (the prefix then dropped), else the
// newest sales-side number that starts with the prefix (invoices of e-invoice accounts left out
// of the invoice series); without one the prefix itself. The letter part is kept whole, zeros
// pad the result to the previous number's length, 999999 wraps to 1.
QString evrakno_faturayeni(bool irsaliye, const QString& onEk);
// The prefix and the next 6-digit number of the TIP's series (private file, else the newest
// number starting with the prefix); without a number "Bu seriden düzenlenmiş bir evrak
// numarası bulunamadı" and the prefix.
QString evrakno_cariyeni(const QString& tip, const QString& onEk);
// The number after the newest one with a digit among its first eight characters; "" without.
QString evrakno_faturasonraki(bool irsaliye);
QString evrakno_carisonraki(const QString& tip);
// Letters before and after the digits kept, the digits one up at their width at least: A99 A100.
QString evrakno_artir(const QString& numara);

// The next code of `tablo`.`kolon` after the greatest one starting with the prefix ("1" when
// none does), or after the newest active card's code when the prefix is empty ("" without one).
// `kolon`, `tablo` and `ekKosul` (an "and ..." line) are the caller's own SQL; the prefix is bound.
QString kartkodu_yeni(const QString& kolon, const QString& tablo, const QString& ekKosul, const QString& onEk);

// Another fatura row holds this FATURANO (false for an empty number).
bool fatura_numaravarmi(const QString& numara, qint64 kendiId);
// Another main row (SIRA 1) of this TIP holds this EVRAKNO (false for an empty number).
bool carihareket_numaravarmi(const QString& tip, const QString& numara, qint64 kendiId);

} // namespace core
