// The print request of one print form: what to print and how. Each form keeps its own copy,
// which stays as the last request left it until the next entry overwrites it.
#pragma once

#include "opener_table.h"

namespace db { class Dataset; }

namespace printing {

// Layout groups: which default of the first layout record a document takes.
enum DuzenGrubu {
    grupYok = 0,              // the first layout
    grupSatisFatura = 1,      // SATISFATURA
    grupSatisIrsaliye = 2,    // SATISIRSALIYE
    grupAlisIadeFatura = 3,   // ALISIADEFATURA
    grupDepoCikis = 4,        // DEPOCIKIS
    grupDepoArasiHareket = 5, // DEPOARASIHAREKET: warehouse slips and line lists
    grupGelirFatura = 6,      // GELIRFATURA
};

struct YazdirmaIstegi {
    qint64 evrakId = 0;           // the `fatura` row
    qint64 fisNo = 0;             // the warehouse slip's FISNO
    bool evrakModu = false;       // a `fatura` document; else a slip or a line list
    int evrakGrubu = grupYok;
    bool dogrudanYazdir = false;  // print at once; false: the preview
    bool listeModu = false;       // without evrakModu: a line list, else a warehouse slip
    core::ListeYazdirDegerleri listeDegerleri;
    // The caller's lines of a list print; the caller's own, valid only during its entry.
    const db::Dataset* satirlar = nullptr;
};

} // namespace printing
