// u_dokum: what the client's list windows share: grid column helpers (widen the second column,
// show columns by a mask, let the user choose them), one row append for in-memory tables, and
// the SQL fragments of the account-movement kind texts, the account filter and the invoice-kind
// filter, each appended line by line to the statement the caller is building.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

class QTableView;
namespace db { class Dataset; }

// The account filter of the list windows, filled by the invoice list's filter dialog.
struct tdokumcarisuzgec {
    int mod = 1;                    // 1 all accounts, 2 one account, 3 accounts by special codes
    qint64 chid = 0;                // the account of mode 2
    std::array<bool, 5> ozelkodvar{};    // special code k takes part in mode 3
    std::array<QString, 5> ozelkod;      // the value required for OZELKOD1 .. OZELKOD5
    bool altcarilerle = false;      // mode 2 also takes the accounts of the same main account
    bool suzgecvar = false;         // false for mode 1
    QString aciklama;               // the filter in words, as the dialog shows it
};

// The second column as wide as the grid minus the first column minus 20 pixels.
void dokum_ikincisutunugenislet(QTableView* grid);
// Appends a row with A = a and B = b.
void dokum_satirekle(db::Dataset& tablo, const QString& a, const QString& b);
// Column i (in the order the user sees) shown when character i of the mask is "1"; columns
// beyond the mask stay hidden, characters beyond the last column are ignored.
void dokum_sutungorunurlukuygula(const QString& maske, QTableView* grid);
// Offers the column titles with the current visibility in the multiple-choice dialog
// (Tcoklusecimfrm.sec of the opener table, width kind 1) and applies the chosen mask; a
// cancelled choice changes nothing.
void dokum_sutunsec(QTableView* grid);

// The 69 kinds of account movements that have a text (C1 and C2 have none), in the order the
// lines are written.
struct HareketTipiMetni {
    const char* kod;
    const char* metin;
};
const std::array<HareketTipiMetni, 69>& dokum_tipmetinleri();

// "WHEN ch.TIP='<code>' THEN '<text>'" per kind; the caller writes CASE before and END after.
void dokum_tipmetinleriekle(QStringList& sql);
// The account filter over the caller's `ch` (chtanim); special-code values as quoted literals.
void dokum_carisuzgecekle(const tdokumcarisuzgec& suzgec, QStringList& sql);
// "and (" / "(f.ISLEMTIPI=0)" / "or (f.ISLEMTIPI=<k>)" per ticked position / ")".
void dokum_faturatipisuzgecekle(const QString& maske, QStringList& sql);
// The ISLEMTIPI a position of the 15-character kind mask stands for (from 1).
int dokum_faturatipi(int pozisyon);
