// The directory's own module right YETKITIP ("VELT_APPEXT_TelefonRehberi.dll"): what the client
// answers for the user, and the page on which the server manager edits it.
#pragma once

#include <QString>

namespace appframe {
class EklentiAyarlari;
class ModulYetkiSayfasi;
} // namespace appframe

namespace rehber {

inline constexpr const char* kModulDosyasi = "VELT_APPEXT_TelefonRehberi.dll";

enum class Erisim { Tam, Izleme, Yok };

// The host's value of `anahtar`; "X" (not defined) when no function was given, "3" when the
// call itself fails, so a broken host never opens the directory to everybody.
QString rehber_yetkiSor(const appframe::EklentiAyarlari& ayarlar, const QString& anahtar);
Erisim erisim(const QString& yetkiTipi); // "3" none, "2" read-only, anything else full

// One ungrouped "TekliSecim" row YETKITIP, 1 by default.
appframe::ModulYetkiSayfasi yetkiSayfasi();

} // namespace rehber
