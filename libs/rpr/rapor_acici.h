// The library's openers: the file type decides the window class before any window exists; a
// plain window is appended to its list, given the connection and loaded with the wait window up.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
namespace db { class Dialect; }

namespace rpr {

enum class DosyaTuru { Duz, Super, Okunamadi };

// The first line of the file: the two plain headings and any unknown line give a plain report.
DosyaTuru fonk_dosyaturu(const QString& dosya, QString* hata);

QWidget* fonk_dosyadanac(const QString& dosya, const QStringList& onAyarlar);
QWidget* fonk_dosyadanactekrarlamali(const QString& dosya, const QStringList& tekrarlar, const QStringList& onAyarlar);
QWidget* fonk_bellektenac(const QStringList& tanim, const QStringList& onAyarlar);
// A sub-operation block's sub-report for the report window `sahip`: the block's rules against the
// current row ("Rapor oluşturulamadı"), its presets, its DOSYAISIM file in the host's sub-files
// folder or beside `tanimDosyasi` ("Alt rapor dosyasına ulaşılamıyor. Dosya : " when missing);
// `sahip` becomes the owner form of the new window.
struct AltRaporKaynaklari;
void altRaporuAc(const QStringList& blok, const AltRaporKaynaklari& kaynak, const QString& tanimDosyasi,
                 const db::Dialect& lehce, QWidget* sahip);
// Windows still to be built: a log line, no window.
QWidget* henuzYok(const char* pencere);

} // namespace rpr
