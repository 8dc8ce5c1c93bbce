// The permission kinds a terminal asks a password for: option, sub-choice, the code that goes
// into the password (the terminal program's), the code logged as YETKI (the history's), and
// whether the kind names a customer, and the name the history shows for the logged code.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace terminalyetki {

struct YetkiTuru {
    QString secenek;       // the option's name: "r1" ... "r99"
    QString altSecim;      // the entry of the option's list, empty for options without one
    int parolaKodu = 0;
    int logKodu = 0;
    bool cariGerekli = true;
    QString gecmisAdi;     // the kind's name in the history report, for its log code
};

struct YetkiSecenegi {
    QString secenek, baslik;
};

// The options in screen order with their captions.
const QList<YetkiSecenegi>& yetkiSecenekleri();
// Every kind, in the order of the options and their lists.
const QList<YetkiTuru>& yetkiTurleri();
// The entries of an option's list (empty for an option without one).
QStringList altSecimler(const QString& secenek);
// The kind of an option and the index of its list entry (0 for an option without a list);
// null when there is none.
const YetkiTuru* yetkiTuru(const QString& secenek, int altIndeks);

} // namespace terminalyetki
