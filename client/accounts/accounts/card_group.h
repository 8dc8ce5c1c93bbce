// CardGroup: one card group being edited: its header (kind, code, name, active, special code),
// its members in order (position = index + 1), the list operations of the group window, and
// the save and delete, each one transaction (members, header and the log row of kind 122 of a
// save; members and group of a delete). Failures throw core::DbError and leave the database as
// it was. The changed flag is set by every header and member change and cleared on load and save.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace db { class Connection; }

namespace accounts {

struct GrupUyesi {
    qint64 id = 0;
    QString kod, isim;
};

class CardGroup {
public:
    explicit CardGroup(db::Connection& baglanti) : baglanti_(baglanti) {}

    // A new group of that kind (kind -1: none yet), no members, unchanged.
    void yeniGrup(int tip, const QString& kod, const QString& isim);
    // Header and members of a saved group; false when it does not exist.
    bool yukle(qint64 grupId);

    int tip() const { return tip_; }
    qint64 id() const { return id_; }
    bool yeni() const { return id_ == 0; }
    const QString& kod() const { return kod_; }
    const QString& isim() const { return isim_; }
    const QString& ozelKod() const { return ozelKod_; }
    bool aktif() const { return aktif_; }
    const QList<GrupUyesi>& uyeler() const { return uyeler_; }
    bool degisti() const { return degisti_; }

    void basligiAyarla(const QString& kod, const QString& isim, bool aktif, const QString& ozelKod);

    // Reads the card from the kind's table and appends it, an earlier row of it removed first;
    // false (nothing changed) when the kind's table has no such card.
    bool kartEkle(qint64 kartId);
    // IDs joined by "|", added in order up to the first part that is empty or not a number.
    int kartlarEkle(const QString& idler);
    void cikar(int satir);
    // Swap with the row above / below; false (nothing moved) at the edge.
    bool yukari(int satir);
    bool asagi(int satir);
    // The row lands just before the row that held position `sira` (>= 1), or last when `sira`
    // is past the end; answers its new index.
    int siraDegistir(int satir, int sira);

    // Writes the group as it stands (new: insert with creator and server time; saved: update
    // and a log row) and its members with SIRA 1..n. Members another window added to the saved
    // group since the load (stored now, never removed here) stay, after the list, and join it;
    // loaded members another window removed meanwhile (not taken again here) stay out.
    void kaydet(const QString& kullanici);
    // Removes members and group; the group becomes a new group of kind -1.
    void sil();

private:
    void degisiklik() { degisti_ = true; }
    // The stored members of a group of that kind, in their order.
    QList<GrupUyesi> kayitliUyeler(int tip, qint64 grupId) const;
    // The list the save writes: this window's members that are still stored or that it took
    // itself, then the stored ones it neither holds nor removed.
    QList<GrupUyesi> yazilacakUyeler(const QList<GrupUyesi>& kayitli) const;
    // Deletes the group's rows of the members given and of cards no longer stored, so a member
    // another window commits after the save's read is kept.
    void eskiSatirlariSil(qint64 grupId, const QList<GrupUyesi>& bilinen);
    db::Connection& baglanti_;
    int tip_ = -1;
    qint64 id_ = 0;
    QString kod_, isim_, ozelKod_;
    bool aktif_ = true;
    QList<GrupUyesi> uyeler_;
    QSet<qint64> cikarilanlar_; // IDs removed from the list since the load or the last save
    QSet<qint64> eklenenler_;   // IDs taken into the list since the load or the last save
    bool degisti_ = false;
};

} // namespace accounts
