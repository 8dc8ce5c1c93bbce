// The rules of the account code/title table: its list query (built once per window, the centre
// line only in centre mode 1 with a user centre, the web-service password left out), its grid
// columns and the 50 entries of the column editor, the web address a card may open, the e-mail
// addresses of the selected cards, and the one-statement bulk changes of a card (bound values).
#pragma once

#include "grid/column_def.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace db { class Connection; }

namespace accounts {

struct CariKodUnvanSorgusu {
    QStringList satirlar;
    QVariantList degerler;
};
// `kartAlanlari`: the columns of chtanim; VELTWEBPAROLA is never selected.
CariKodUnvanSorgusu cariKodUnvanSorgusu(const QStringList& kartAlanlari, int merkezSekli, int merkez);
// The columns of chtanim as the firm database has them.
QStringList chtanimAlanlari(db::Connection& baglanti);

// An entry of the column editor: its text, the column it shows and that column's title.
struct KolonOgesi {
    const char* oge;
    const char* alan;
    const char* baslik;
};
const QList<KolonOgesi>& kolonOgeleri(); // the 50, in the editor's order
// CHKOD and CHUNVAN, then the editor's 50 columns in its order; the nine of a new window visible.
QList<grid::ColumnDef> cariKodUnvanSutunlari();
inline constexpr int kIlkOgeSutunu = 2; // grid column of the editor's first entry

// The address a card's WEB value may open: plain or secure hypertext transfer, or no scheme
// (taken as plain; "host:8080" is a host with its port); anything else, or no host, gives an
// invalid QUrl.
QUrl webAdresi(const QString& metin);
// The texts that hold "@", in their order.
QStringList epostaAdresleri(const QStringList& degerler);

// One card's bulk changes; false when the statement fails.
bool ozelKodYaz(db::Connection& c, qint64 id, int kodNo, const QString& kod); // OZELKOD1..5
bool aktifYaz(db::Connection& c, qint64 id, int aktif);
bool kalemIskontoYaz(db::Connection& c, qint64 id, int iskontoNo, int kullan); // ISKONTO1VAR..3
bool terminalBilgiYaz(db::Connection& c, qint64 id, const QString& metin);      // ACIKLAMA2
// Why a terminal text cannot be written to every card: longer than ACIKLAMA2 holds (one engine
// would refuse each card, the other store more than the card shows); empty when it fits.
QString terminalBilgiHatasi(const QString& metin);
bool lokasyonKaldir(db::Connection& c, qint64 id);                              // GPSENLEM, GPSBOYLAM
bool fiyatListesiYaz(db::Connection& c, qint64 id, qint64 listeId);             // FIYATLISTEID

} // namespace accounts
