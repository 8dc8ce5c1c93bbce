// u_genel, balances: an account's overdue part of its balance, its balance by kind of movement,
// the account's code, title and balance fields, and a promissory note's open amount. Amounts
// show with two decimals in Turkish number format. Database errors throw core::DbError.
#pragma once

#include <QString>

#include <array>

class QLabel;
class QWidget;
namespace db { class Connection; }

// The balance most recently shown by cari_bilgigoster (the account-transaction window reads it).
extern double cari_sonbakiye;

// An amount as the balance fields show it: "1.250,50".
QString bakiye_metni(double tutar);

// The part of `bakiye` that falls on the account's sales documents (F2, FB) dated more than
// `gun` days before today: the balance laid on the documents from the newest back (a later
// date, or the same date and a greater ID, is newer). 0 when gun is 0.
double ver_vadesigecmisbakiye(qint64 chid, int gun, double bakiye);

// Captions in the order cash, invoices, cheques, notes, POS and credit card, bank, account,
// total: the amounts and the sides ("Borç", "Alacak", "..." where the group has no movement).
using BakiyeEtiketleri = std::array<QLabel*, 8>;
void bakiye_gruplugoster(qint64 chid, const BakiyeEtiketleri& tutarlar, const BakiyeEtiketleri& taraflar);

// The account's CHKOD and CHUNVAN, and its balance by kind with " B." or " A." (none at 0); the
// fields are labels or line edits. Sets cari_sonbakiye.
void cari_bilgigoster(qint64 chid, QWidget* kodalan, QWidget* unvanalan, QWidget* bakiyealan);

// Open part of a customer note (face amount minus the "NA"/"P5" main-leg payments) and of a note
// the firm issued (minus the "N9" payments), leaving out the transaction being edited.
double senet_musterikalan(qint64 senetid, qint64 islemid);
double senet_firmakalan(qint64 senetid, qint64 islemid);
// The same over a given connection (a posting that reads inside its own transaction).
double senet_musterikalan(db::Connection& baglanti, qint64 senetid, qint64 islemid);
double senet_firmakalan(db::Connection& baglanti, qint64 senetid, qint64 islemid);

// The card moved after its entry (which writes two legs): more than two movements.
bool cek_hareketgormusmu(qint64 cekid);
bool senet_hareketgormusmu(qint64 senetid);
