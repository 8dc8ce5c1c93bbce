// How the bindings reach a library: a table of the library's export addresses, filled by the
// linker with the real exports (a static import); a wrapper test may swap the table's entries.
#pragma once

// Declares member `name` of a table, holding the address of export VELT_<lib>_<name>.
#define VELT_BIND_ENTRY(lib, name) decltype(&::VELT_##lib##_##name) name = &::VELT_##lib##_##name;
