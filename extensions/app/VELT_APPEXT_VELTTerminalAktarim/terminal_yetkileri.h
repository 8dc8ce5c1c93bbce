// The module-rights page of the terminal transfer module: five menu switches and the terminal
// card's rights flags, stored under this plug-in's module file name.
#pragma once

namespace appframe {
class ModulYetkiSayfasi;
}

namespace terminalaktarim {

appframe::ModulYetkiSayfasi yetkiSayfasi();

} // namespace terminalaktarim
