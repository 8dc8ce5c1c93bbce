// The element positions of a layout record, read alike by the text and the Windows pages:
// X1..X54 and Y1..Y54 must be there (a missing one throws the database layer's FieldNotFound);
// X55.. and Y55.. are read each as one group that stops at its first missing column, which
// leaves it and the ones after it 0.
#pragma once

#include <array>

namespace core { class LayoutTable; }

namespace printing {

struct DuzenKonumlari {
    static constexpr int kElemanSayisi = 82;
    std::array<int, kElemanSayisi + 1> x{}, y{}; // by element number, [0] unused

    void oku(const core::LayoutTable& duzen);
};

} // namespace printing
