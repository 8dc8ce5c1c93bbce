// Who created or last changed a document's or a transaction's rows, and when: KKULLANICI and
// KTARIHSAAT when a row is created, DKULLANICI and DTARIHSAAT when it is changed. The user is
// the login values' user (what the login server sends as the user: the user's description, not
// the name typed at login); the time is the database's local time, never the workstation's.
// Every writer stamps through these, so the rule lives here once.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace db { class Dialect; }

namespace core {

enum class Damga { Olusturma, Degisiklik }; // the K pair on insert, the D pair on a change

// The user the writers stamp: the current client context's login user; empty without one.
QString kayitKullanicisi();

QString damgaKullaniciKolonu(Damga tur); // KKULLANICI or DKULLANICI
QString damgaZamanKolonu(Damga tur);     // KTARIHSAAT or DTARIHSAAT

// The stamp into the values of a row that satirEkle or satirGuncelle writes: the user into
// `degerler`, the time column into `sunucuZamani`.
void damgaEkle(Damga tur, const QString& kullanici, QVariantMap& degerler, QStringList& sunucuZamani);

// "KKULLANICI=?,KTARIHSAAT=<server time>" (or the D pair) for the SET list of an UPDATE; the
// caller binds the user for its one mark.
QString damgaAtamasi(Damga tur, const db::Dialect& dialect);

} // namespace core
