// JournalLocks: the financial journal's actions on its listed documents as a whole, callable
// without a window: locking and unlocking every listed row the user has the right for, with the
// counts and the report, and the seven optional extra columns with their layout file.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace db { class Connection; class Dataset; }

namespace finance {

// One listed row: its effective ISLEMID and its TIP.
struct KilitSatiri {
    qint64 islemId = 0;
    QString tip;
};

class JournalLocks {
public:
    explicit JournalLocks(db::Connection& baglanti);

    // Locks (kilitle) or unlocks one row's transaction: its carihareket legs by ISLEMID and, for
    // an invoice row (TIP F..), its own leg by ID and the fatura header whose CHISLEMID it is. False
    // for an empty TIP, without the user's lock (unlock) right of the kind, when no leg of the
    // transaction is left (another user deleted it; hata() stays empty), or when a statement
    // failed; the statements run in one transaction, so a failure leaves nothing changed.
    bool hareketKilitle(qint64 islemId, const QString& tip, bool kilitle);

    struct Sayim {
        int yapilan = 0;
        int yapilamayan = 0;
    };
    // Every row in turn under the wait text "Kilitleniyor (i/n)" / "Açılıyor (i/n)", counted per
    // row; the legs of one transaction share its statements, which run once.
    Sayim hepsiniIsle(const QList<KilitSatiri>& satirlar, bool kilitle);

    // The grid menu's "Tüm Evrakları Kilitle" / "Tüm Evrak Kilitlerini Kaldır": the empty-list
    // message, the question, the walk, then `yenile` (the journal's reload) and the report. A
    // database failure is shown with its message before the report. False when nothing was walked.
    bool tumunuIsle(const QList<KilitSatiri>& satirlar, bool kilitle, const std::function<void()>& yenile);

    // The report of a walk and whether it goes in a critical-stop box (nothing done).
    static QString rapor(const Sayim& sayim, bool kilitle, bool* kritik = nullptr);
    // The rows of the journal's list, in its order.
    static QList<KilitSatiri> satirlar(const db::Dataset& liste);
    // The first database message of the last hareketKilitle or walk; empty when none failed.
    QString hata() const { return hata_; }

private:
    bool calistir(qint64 islemId, bool fatura, bool kilitle);

    db::Connection& baglanti_;
    QString hata_;
};

// The extra columns in their fixed order: list field, header, item text of the choice dialog and
// designed width.
struct EkAlan {
    const char* alan;
    const char* baslik;
    const char* oge;
    int genislik;
};
const std::array<EkAlan, 7>& ekAlanlar();
QStringList ekAlanOgeleri();

// DATA/Finansman.velttablo under the program's folder.
QString ekAlanDosyasi();
// Writes one line "ALAN=<field>,<width>" per shown column (field and width, in position order).
// The file is replaced whole: a failed write keeps the old file, logs one line and answers false.
bool ekAlanlariKaydet(const QString& dosya, const QList<QPair<QString, int>>& gosterilenler);
// The extra columns a layout file shows, as field names in position order: lines "ALAN=<field>,..."
// whose field is an extra column (the width is not read); other lines are skipped. A missing
// file shows none.
QStringList ekAlanlariYukle(const QString& dosya);

} // namespace finance
