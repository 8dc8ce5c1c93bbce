// The record handler of terminal invoices, waybills and retail slips ("SF", "PS", "AF", "SIF",
// "AIF", "SI", "AI", "SII", "AII"): a new document with its account movement and stock
// movements, a change of its lines, or its deletion, by the record ID the terminal got back.
#pragma once

#include "evrak_kalemi.h"
#include "kayit_kodlari.h"

#include "frame/kayit_verisi.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <vector>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

struct FaturaTuru;

// A stock card's packaging as the lines copy it.
struct Ambalaj {
    bool var = false;
    QString birim;
};

// One invoice record as read from its line, with the defaults taken from the terminal.
struct FaturaKaydi {
    const FaturaTuru* tur = nullptr;
    qint64 terminalId = 0;
    qint64 musteriId = 0;
    QString evrakNo;
    bool kdvDahil = false;
    qint64 ziyaretId = 0;
    double iskonto1 = 0, iskonto2 = 0; // document discount rates, as read
    QList<EvrakKalemi> kalemler;
    QHash<qint64, Ambalaj> ambalajlar; // of the lines' stock cards, by ID; a card not found is not packaged
    qint64 depoId = 0;
    QString harOzelKod, ozelKod;
    QString kullanici; // the terminal's KOD
    // The server's time, taken once per record: its day for every date column of the document
    // and its lines, its time of day for SAAT. A change's lines take the stored document's day.
    QDateTime simdi;
};

// Reads the record (a field that does not read raises KayitHatasi) and, for a new document, the
// cards it copies; the step it gives writes inside the transaction and answers the document's
// ID (new, changed or deleted), -1 for a change of a missing document or of one this terminal
// may not change, -2 for a deletion of a missing one, 0 for an unknown operation.
KayitYazici fatura_hazirla(db::Connection& connection, const tcpext::KayitSatiri& satir);
// The terminal columns a document copies its defaults from.
const QStringList& faturaTerminalSutunlari();

// The stock movements of a record's lines built before its transaction, with the unrounded
// sums of their totals and net amounts.
struct HazirKalemler {
    std::vector<tcpext::KayitVerisi> satirlar;
    double brut = 0, net = 0;
};

// Reads the packaging of the record's stock cards into kayit.ambalajlar.
void ambalajlari_oku(db::Connection& connection, FaturaKaydi& kayit);
// The stock movements of the record's lines for document faturaId (the packaging read first),
// then, for a change, the totals and stamps on the header and on account movement cariId (none
// when 0); yeni: a new document, whose header and movement took them in their inserts.
void fatura_kalemleri_yaz(db::Connection& connection, const FaturaKaydi& kayit, qint64 faturaId, qint64 cariId,
                          bool yeni);
// A new document's totals and creating user (at the database's own time) for its header's and
// account movement's inserts, from the lines built before, so that no update follows them.
void yeni_baslik_toplamlari(tcpext::KayitVerisi& baslik, const FaturaKaydi& kayit, const HazirKalemler& hazir);
void yeni_cari_toplamlari(tcpext::KayitVerisi& cari, const FaturaKaydi& kayit, const HazirKalemler& hazir);
// The lines' stock movements built (the packaging read first), to be written by
// hazir_kalemleri_yaz as fatura_kalemleri_yaz writes them, on the connection it is given (the
// transaction's, which need not be the one they were built on).
HazirKalemler kalemleri_hazirla(db::Connection& connection, const FaturaKaydi& kayit);
void hazir_kalemleri_yaz(db::Connection& connection, const FaturaKaydi& kayit, HazirKalemler& hazir, qint64 faturaId,
                         qint64 cariId, bool yeni);

} // namespace mobil
