// Helpers of the picker tests: a firm database with the client's context (login values with a
// centre mode) and VELT_SCM bound to it, and a person at the real picker window offscreen who
// reads what the list shows and then chooses, ticks, types or cancels.
#pragma once

#include "client_context.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class QDialog;
namespace db { class Connection; }
namespace testsupport { class TestDatabase; }

namespace sectest {

// The context of one picker test over the database: VELT_SCM on its connection, the client's firm
// connection open on it, centre mode and centre as the login gives them.
class Ortam {
public:
    explicit Ortam(testsupport::TestDatabase& veritabani, int merkezSekli = 0, int merkez = 0);
    ~Ortam();
    void merkezAyarla(int merkezSekli, int merkez);

private:
    core::TableLoginValues* login_ = nullptr;
    std::unique_ptr<core::ClientContext> ctx_;
};

// What the open picker window showed.
struct Gorunum {
    bool acildi = false;
    QString baslik;
    QStringList kolonlar;          // column titles, the tick column's (empty) included
    QList<QStringList> satirlar;   // the shown rows' texts, column by column
    QString arama;                 // the search box's text
    bool aramaGorunur = false;
    int guncelSatir = -1;          // the current row among the shown ones
    int yukseklik = 0;             // the window's height

    int satirBul(int kolon, const QString& metin) const; // -1 when no shown row has it
    QStringList kolonDegerleri(int kolon) const;
};

// What the person does once the window is up.
using Eylem = std::function<void(QDialog* pencere, const Gorunum& gorunum)>;
Eylem iptal();                                           // Esc where the focus is
Eylem tabloSatiri(int satir);                            // a plain dialog's table row, then Enter
Eylem sec(int kolon, const QString& metin);              // the row with that text, then Enter
Eylem ilkSatiriSec();                                    // Enter on the current row
Eylem tikle(int kolon, const QStringList& metinler);     // Space on each such row, then Enter
Eylem yaz(const QString& metin);                         // types into the search box, then Enter
// Types into the search box, keeps the view that shows (in `sonra`), then Esc.
Eylem yazipBak(const QString& metin, Gorunum* sonra);
// Writes the window as client_screenshots/<ad>.png beside the test program, then does `eylem`.
Eylem resimle(const QString& ad, const Eylem& eylem);

// Runs `islem` (a picker operation) with the person answering its window by `eylem`; the view
// of the window (acildi false when none was shown) goes to `gorunum`.
void pencereyle(const std::function<void()>& islem, const Eylem& eylem, Gorunum* gorunum = nullptr);
// The same for an operation that shows several windows one after another: action i answers the
// i-th window; the views of the windows shown go to `gorunumler`.
void pencerelerle(const std::function<void()>& islem, const QList<Eylem>& eylemler, QList<Gorunum>* gorunumler);

// A number shown in the list ("" reads as NaN, so an empty cell never passes for 0).
double sayi(const QString& metin);

// A fixture row: its new ID, or 0 with the database's message as a warning.
qint64 kaydet(db::Connection& c, const char* tablo, const QStringList& alanlar, const QVariantList& degerler);

} // namespace sectest
