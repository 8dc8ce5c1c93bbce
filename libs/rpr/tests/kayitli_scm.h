// A recording dialogs-library table for the report engine's tests: every call is logged as one
// line ("kritik:<text>", "transparan:1", "parametre:<caption>|<name>|<mode>" ...), and the
// criteria dialog answers with the queued values (cancel when the queued list is empty); the
// text-entry dialog ("metinsecim:<caption>|<default>") takes the queued texts. The typed-parameter
// dialog logs "p2_hazirla:", "p2_grup:", "p2_sablon:", "p2_param:" (fields joined by "|", the
// choice list by ";"), "p2_sec" and answers from parametre2Degerleri.
#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

namespace db {
class Connection;
}

namespace kayitli_scm {

struct Kayit {
    QStringList olaylar;
    QStringList parametreTanimlar, parametreDegerler, parametreIcMetinler;
    QStringList parametreCevabi;
    // Answers of the text-entry dialog in order; none left: the user cancels.
    QStringList metinCevaplari;
    QString metinSonucu;
    // Answers of the single-choice dialog ("teklisecim:<a|b>@<preselected>"); none left: cancel (-1).
    QList<int> tekliCevaplari;
    int parametreSayisi = 0;
    // The yes/no question, the multiple choice (the mask it returns; empty: cancelled).
    bool onayCevabi = true;
    QString coklusecimCevabi;
    // The typed-parameter dialog: accepted or not, and per name the value, display, SQL value.
    bool parametre2Kabul = true;
    QHash<QString, QStringList> parametre2Degerleri;
};

Kayit& kayit();
void kur();   // installs the recording table and empties the log
void kaldir(); // puts the real table back
// Before each window test: the recording table, scripted and emptied dialogs, and the engine on
// the test's firm connection.
void pencereTestiKur(db::Connection& baglanti);

} // namespace kayitli_scm
