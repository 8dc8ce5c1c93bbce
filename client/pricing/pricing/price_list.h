// Price lists (fiyatliste), their dated, prioritised sub-lists (fiyataltliste) and their lines
// (fiyatlistekalem): the client's one writer of the three tables, and the account links of a
// list (chtanim.FIYATLISTEID). Every write is one transaction; a failure leaves what was stored
// and hata() tells why. Lines always carry their sub-list's dates (the day at 00:00) and
// priority, which is all the price lookup reads.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace db { class Connection; }

namespace pricing {

// A sub-list: null dates are open ("Yok").
struct AltListe {
    qint64 id = 0;
    QDate ilk, son;
    int oncelik = 0; // 0 "<Yok>", 1 low, 2 middle, 3 high
    bool aktif = true;
};

// "(Pasif) T: 01.03.2027 - [Son Tarih Yok] (Yüksek Önc)"
QString altListeEtiketi(const AltListe& a);

struct ListeBasligi {
    qint64 id = 0; // 0: not stored yet
    QString kod, isim;
    bool aktif = true;
    int sm = 0;
    QString kullanici;   // KKULLANICI
    QDateTime zaman;     // KTARIHSAAT
};

// The four values of a line: price, discounts 1-3; empty is "not set" (-1 in the table).
using Degerler = std::array<std::optional<double>, 4>;

// One row of the editor's line table: a stock card with its edited values and saved copies.
struct ListeSatiri {
    qint64 stokId = 0;
    QString stokKod, stokIsim, ozelKod1, ozelKod2, ozelKod3;
    bool aktif = true; // the card's
    Degerler deger, kayitli;
    bool bos() const { return !deger[0] && !deger[1] && !deger[2] && !deger[3]; }
};

// The sources of a new list's initial values, in the new-list dialog's combo order: 0-4 card
// prices 1-5, 5 the purchase price, 6 the retail price; a list source is given by its ID.
inline constexpr int kKartKaynagiSayisi = 7;

// Whether an account may be linked to a list.
enum class BaglantiDurumu { Yok, Bos, BuListe, BaskaListe };

class PriceListStore {
public:
    explicit PriceListStore(db::Connection& c) : c_(c) {}

    QString hata() const { return hata_; }

    // Reads; false / empty with hata() on a failed statement.
    bool basligiOku(qint64 listeId, ListeBasligi& baslik);
    // By start date (none first), then ID.
    QList<AltListe> altListeler(qint64 listeId);
    bool altListeOku(qint64 altListeId, AltListe& alt);
    int altListeSayisi(qint64 listeId);
    // Every stock card by STOKKOD, passive ones too, with empty values.
    QList<ListeSatiri> stoklar();
    // The lines of the plain list (altListeId 0) or of one sub-list, by stock.
    QHash<qint64, Degerler> satirlar(qint64 listeId, qint64 altListeId);
    // Fills the rows from a card column (kaynak 0-6) or from list `kaynakListeId` (kaynak 7 and
    // above), only the ticked fields (alanlar: price, discount 1-3); saved copies stay empty.
    bool ilkDegerler(QList<ListeSatiri>& satirlar, int kaynak, qint64 kaynakListeId, const std::array<bool, 4>& alanlar);

    // Writes, one transaction each.
    // Inserts (id 0) or updates the header and rewrites the lines of the plain list or of `alt`
    // (whose row is updated too); the log row of kind 121 on update. The rows' saved copies take
    // their values only when the save commits.
    bool kaydet(ListeBasligi& baslik, const AltListe* alt, QList<ListeSatiri>& satirlar, const QString& kullanici);
    // The list, its sub-lists and lines; the accounts' FIYATLISTEID becomes NULL.
    bool sil(qint64 listeId);
    // A plain list becomes one sub-list with these dates: the new sub-list's ID, 0 on failure.
    qint64 altListeyeCevir(qint64 listeId, const QDate& ilk, const QDate& son);
    // A new sub-list, empty (kaynak 0) or with the lines of sub-list `kaynak`; with `eskiyiBitir`
    // and a start date the source ends the day before. The new ID, 0 on failure.
    qint64 yeniAltListe(qint64 listeId, qint64 kaynak, const QDate& ilk, const QDate& son, bool eskiyiBitir);
    // Deletes a sub-list with its lines (never the last: false with an empty hata()); gives in
    // *sonraki the next current one: the smallest ID above it, else the largest below.
    bool altListeSil(qint64 listeId, qint64 altListeId, qint64* sonraki);
    // Keeps only the lines of `kalan` as the plain list.
    bool altListeleriKapat(qint64 listeId, qint64 kalan);

    // Account links.
    int bagliCariSayisi(qint64 listeId);
    BaglantiDurumu baglantiDurumu(qint64 cariId, qint64 listeId, QString* digerListeIsmi);
    bool bagla(qint64 cariId, qint64 listeId);
    bool baglantiKaldir(qint64 cariId);

private:
    bool islemIcinde(const std::function<bool()>& yaz);
    bool satirYaz(qint64 listeId, const AltListe* alt, qint64 stokId, const std::array<double, 4>& d);
    qint64 altListeEkle(qint64 listeId, const QDate& ilk, const QDate& son);
    bool basarisiz();

    db::Connection& c_;
    QString hata_;
};

// A day as the tables store it: its midnight, NULL when there is none.
QVariant gunDegeri(const QDate& gun);

} // namespace pricing
