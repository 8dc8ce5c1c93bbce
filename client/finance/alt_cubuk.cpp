// The shared bottom-bar labels and the lock picture; the look-ups bind their values.
#include "finance/alt_cubuk.h"

#include "bind_scm.h"
#include "u_log.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QDateTime>
#include <QLabel>

namespace finance {

// Supplies the texts and states of the bottom bar shown under a document: code and terminal
// labels, the lock picture, and the record history. The look-up functions turn a stored key into a
// label text, and etiketPaneli shows such a text and sizes its panel to fit, shrinking to 25
// pixels when the text is empty. A lock change is held in the caller's bekleyen flag; the
// functions here flip and display it but write nothing to the database.
void etiketPaneli(QWidget* panel, QLabel* etiket, const QString& metin)
{
    etiket->setText(metin);
    etiket->setVisible(!metin.isEmpty());
    panel->setFixedWidth(metin.isEmpty() ? 25 : etiket->fontMetrics().horizontalAdvance(metin) + 30);
}

QString ozelKodMetni(db::Connection& baglanti, const QString& kod)
{
    if (kod.isEmpty())
        return {};
    db::Dataset q =
        baglanti.query(QStringLiteral("SELECT ACIKLAMA from stokozelkod where OZELKODNO=10 and KISAISIM=?"), {kod});
    q.first();
    // A code without a matching row is shown bare, so the stored value stays visible.
    return q.recordCount() ? u'(' + kod + QStringLiteral(") ") + q.text(QStringLiteral("ACIKLAMA")) : kod;
}

QString terminalMetni(db::Connection& baglanti, qint64& terminalId)
{
    if (terminalId <= 0)
        return {};
    db::Dataset q = baglanti.query(QStringLiteral("SELECT KOD,ISIM from terminal where ID=?"), {terminalId});
    q.first();
    if (!q.recordCount()) {
        // terminalId belongs to the caller: an ID that matches no terminal is reset to 0 there as
        // well.
        terminalId = 0;
        return {};
    }
    const QString metin = u'(' + q.text(QStringLiteral("KOD")) + QStringLiteral(") ") + q.text(QStringLiteral("ISIM"));
    // 15 characters stay whole; 16 become the first 14 plus three dots.
    return metin.size() > 15 ? metin.left(14) + QStringLiteral("...") : metin;
}

void kilitResmiGoster(QWidget* resim, QWidget* pencere, bool bekleyen, bool kayitli)
{
    // With a pending change the picture shows the state to come: a saved lock keeps it shown,
    // otherwise it is toggled. isVisibleTo gives the right answer even while the window itself is
    // hidden.
    if (!bekleyen)
        resim->hide();
    else if (kayitli)
        resim->show();
    else
        resim->setVisible(!resim->isVisibleTo(pencere));
}

bool bekleyenKilitDegistir(const QString& kod, bool kayitli, const QDate& tarih, bool& bekleyen)
{
    // The right asked for depends on the saved state: a saved lock needs the right to open, an
    // unlocked record the right to lock. A refusal here or in the date check leaves bekleyen as it
    // was.
    if (!(kayitli ? core::yetki_harkilitacma(kod) : core::yetki_harkilitleme(kod)))
        return false;
    if (!core::yetki_surelikontrol(QDateTime(tarih, QTime(0, 0))))
        return false;
    bekleyen = !bekleyen;
    return true;
}

void bekleyenKilitMesaji(bool kilitlendi, QWidget* sahip)
{
    scm_mesaj2_tamam(kilitlendi ? QStringLiteral("Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak")
                                : QStringLiteral("Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak"),
                     2, sahip);
}

void islemGecmisiGoster(db::Connection& baglanti, qint64 islemId, int logTuru)
{
    db::Dataset satir;
    baglanti.query(QStringLiteral("SELECT KKULLANICI,KTARIHSAAT from carihareket where ID=?"), satir, {islemId});
    satir.first();
    // A record without a time stamp passes an empty text instead of a formatted null date.
    const QString zaman = satir.isNull(QStringLiteral("KTARIHSAAT"))
                              ? QString()
                              : satir.dateTime(QStringLiteral("KTARIHSAAT")).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    core::log_goster(satir.text(QStringLiteral("KKULLANICI")), zaman, logTuru, islemId);
}

} // namespace finance
