// The fixed report launchers: ready reports whose definitions ship under const/ of the program
// folder, opened in the report engine with presets from the asking window, and the in-memory
// report "Fatura İrsaliyeleri" of the waybills merged into an invoice. No state is kept.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace accounts {

// The program folder the launchers look under (with a closing "/"); the program's own by default.
void sabitRaporProgramKlasoruAyarla(const QString& klasor);
// <program folder>const/<name>.vt
QString sabitRaporDosyasi(const QString& isim);

// One preset line: name, value (already in SQL form), display text and, when given, the type,
// joined by ",". A comma in the display text would shift the type field, so it becomes a blank.
QString onAyarSatiri(const QString& ad, const QString& deger, const QString& gorunen, const QString& tip = {});

// Opens the file with a copy of the presets (none when null) through rpr_raporac_dosyadan_parametreli.
void sabitrapor_ac(const QString& dosya, const QStringList* onAyarlar, QWidget* sahip);

void sabitrapor_hatirlatmalar(QWidget* sahip);
// The caller's presets (none when null).
void sabitrapor_kasatarihdagilim(const QStringList* onAyarlar, QWidget* sahip);
void sabitrapor_siparisdokum(const QStringList* onAyarlar, QWidget* sahip);
void sabitrapor_kasahareketdokum(const QStringList* onAyarlar, QWidget* sahip);
void sabitrapor_bankadokumu(const QStringList* onAyarlar, QWidget* sahip);
void sabitrapor_finansmandokumu(const QStringList* onAyarlar, QWidget* sahip);
void sabitrapor_carihareketenvanter(const QStringList* onAyarlar, QWidget* sahip);
void sabitrapor_cariborcalacak(const QStringList* onAyarlar, QWidget* sahip);
// Kind 1 "KasaEkstre", 2 "BankaEkstre", 3 "PosEkstre", 4 "KrediKartiEkstre"; the card as SQL_KasaID.
void sabitrapor_hesapekstre(qint64 kartId, int tur, QWidget* sahip);
// Choices: 1 "Evet", -1 "Hayır", 0 no preset.
void sabitrapor_cariekstre(qint64 chId, bool kalemAyrintili, int subeSecimi, int altHesapSecimi, QWidget* sahip);
void sabitrapor_caricekliste(qint64 chId, int altHesapSecimi, QWidget* sahip);
void sabitrapor_carisenetliste(qint64 chId, int altHesapSecimi, QWidget* sahip);
void sabitrapor_ziyaretdetay(qint64 chId, bool altHesaplar, QWidget* sahip);

// The definition lines of "Fatura İrsaliyeleri": mode 1 lists the given waybills, mode 0 those
// whose IRSFATURAID is the invoice of the SQL_FaturaID preset.
QStringList faturaIrsaliyeleriTanimi(int mod, const QList<qint64>& irsaliyeIdleri);
// Mode 1: presets from the typed number and the account text; mode 0: read from the saved invoice.
void sabitrapor_faturairsaliyeleri(int mod, qint64 faturaId, const QList<qint64>& irsaliyeIdleri,
                                   const QString& cariMetin, const QString& faturaNo);

} // namespace accounts
