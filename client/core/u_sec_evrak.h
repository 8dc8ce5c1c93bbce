// Pickers of documents (fatura), orders (siparis), cheque and note deposit slips and cash days
// (both over account movements), and the information list of the lines of a document being
// entered. Each returns the chosen ID or slip number, or 0 (no date) when nothing was chosen.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace core { class SecTanim; }
namespace db { class Dialect; }

qint64 sec_fatura();
// Documents of the accounts whose main account (ANACHID) is `anaCariId`.
qint64 sec_faturacari(qint64 anaCariId);
qint64 sec_siparis();
// Slip kind 0 (all four kinds), 1 "M2", 2 "M3", 3 "Z2", 4 "Z3": the chosen slip's number FISNO.
qint64 sec_cekbordrosu(int bordroTipi);
// The chosen day of account movements in the client's own picker; an invalid date when none.
QDate sec_kasatarihi();
// The document's lines (17 fields split at "|" each) as an information list; none shows nothing.
void sec_evrakicerigi(const QStringList& satirlar);
// A field of such a line: a "|" inside a name or note would shift every column after it, so it
// is shown as the broken bar.
QString evrakIcerigiAlani(const QString& metin);

namespace core {
SecTanim faturaTanimi();
SecTanim faturaCariTanimi(qint64 anaCariId);
SecTanim siparisTanimi();
SecTanim cekBordrosuTanimi(int bordroTipi); // kinds 0 to 4
SecTanim kasaTarihiTanimi(const db::Dialect& dialect); // the firm's engine: its days whole
SecTanim evrakIcerigiTanimi(const QStringList& satirlar); // at least one line
// The list's height for n lines: 30 n + 40, at least 200 and at most 800.
int evrakIcerigiYuksekligi(qsizetype satirSayisi);
} // namespace core
