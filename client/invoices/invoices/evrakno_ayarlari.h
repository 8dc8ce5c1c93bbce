// The automatic document-number settings without a window: nine series (prefix, automatic flag,
// counter) and nine counters (position, kept on this workstation or the central one), stored in
// the one-record table `evrakno` of two SQLite copies: DATA/evrakno.sqlite of this workstation
// and DATA/ORTAK/evrakno.sqlite, the central one. Each copy is made with its record when missing.
#pragma once

#include <QString>

#include <array>

namespace invoices {

struct EvraknoSerisi {
    QString baslangic;   // EnSTR
    bool otomatik = false; // EnOT
    int indis = 0;       // EnINDIS: the counter number minus 1
};

struct EvraknoAyarDegerleri {
    std::array<EvraknoSerisi, 9> seriler{};
    std::array<bool, 9> merkez{};     // EkMERKEZ: counter k kept in the central copy
    std::array<double, 9> pozisyon{}; // INDISk from the copy that keeps counter k
};

class EvraknoAyarlari {
public:
    // The two folders holding evrakno.sqlite: this workstation's and the central one.
    EvraknoAyarlari(const QString& yerelKlasor, const QString& merkezKlasor);
    // The program folder's DATA and DATA/ORTAK.
    static EvraknoAyarlari programKlasorunde(const QString& programKlasoru);

    // False with hata() when a copy cannot be opened, made or read.
    bool oku(EvraknoAyarDegerleri& d);
    // This workstation's copy first (series, places, its own counters), then the central one's
    // counters; the central copy is not touched when the first write fails.
    bool yaz(const EvraknoAyarDegerleri& d);
    const QString& hata() const { return hata_; }

private:
    QString yerel_, merkez_, hata_;
};

} // namespace invoices
