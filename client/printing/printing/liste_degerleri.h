// The values of a list print: the eleven inputs as head elements 1-11 and the caller's line
// dataset, read by row from its first to its last without moving it. A line field the dataset
// lacks throws core::FieldNotFound.
#pragma once

#include "printing/satir_listesi.h"

namespace core { struct ListeYazdirDegerleri; }
namespace db { class Dataset; }

namespace printing {

class ListeDegerleri {
public:
    static SatirListesi topla(const core::ListeYazdirDegerleri& degerler, const db::Dataset* satirlar,
                              const core::LayoutTable& duzen, FaturaYolu yol);
};

} // namespace printing
