// Pickers of cheque cards (cektanim) and promissory-note cards (senettanim) in the states of a
// 14-character mask, portfolios (portfoytanim) by a 2-character kind mask, banks (bankatanim) and
// income/expense cards (gelirgidertanim). An account or portfolio ID of 0 or below means any.
// Not chosen: 0, or an empty text for the multiple choices.
#pragma once

#include <QString>

namespace core { class SecTanim; }

// The mask's character n (from 1) is "1" for the state M0 ... M8, F0 ... F4 at position n.
qint64 sec_cek(const QString& durumMaskesi, const QString& ilkMetin, bool otomatik, qint64 cariId, qint64 portfoyId);
QString sec_cekcoklu(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId);
qint64 sec_senet(const QString& durumMaskesi, const QString& ilkMetin, bool otomatik, qint64 cariId, qint64 portfoyId);
QString sec_senetcoklu(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId);
// Kind mask: "1" at position 1 lists cash portfolios, at position 2 bank portfolios.
qint64 sec_portfoy(const QString& tipMaskesi, const QString& ilkMetin, bool otomatik, bool pasiflerDahil,
                   qint64 ilkAnahtar);
qint64 sec_banka(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar);
// Kind 0 every card, 1 income (with kind 0), 2 expense (with kind 0); another kind chooses nothing.
qint64 sec_gelirgider(int kartTipi, const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar);

namespace core {
SecTanim cekTanimi(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId, bool coklu);
SecTanim senetTanimi(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId, bool coklu);
SecTanim portfoyTanimi(const QString& tipMaskesi, bool pasiflerDahil);
SecTanim bankaTanimi();
SecTanim gelirGiderTanimi(int kartTipi, bool pasiflerDahil); // kinds 0 to 2
} // namespace core
