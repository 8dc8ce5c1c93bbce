// The small firms the account-transaction and cheque/note tests run on. PencereFirmasi: a window
// test's firm (the firm connection open, VELT_DBU and, when asked, the pickers' VELT_SCM bound to
// it, user AYŞE, every right of the given kinds) with cards added by code. KayitFirmasi: a test
// without a window, the writer and the poster stamping AYŞE and the accounts by name. Beside them
// what the window tests share: the seam's dialogs, the answers to its questions, a field by name
// and the save of the paper entries' checks.
#pragma once

#include "finance/paper_entry_window.h"
#include "finance/transaction_poster.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "data2.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QtTest>

#include <initializer_list>

namespace islemtest {

inline QString s(const char* t) { return QString::fromUtf8(t); }
inline QStringList shown() { return openertest::shownDialogs(); }
inline const QDate kBugun = QDate::currentDate();
inline const QString kKilit = s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");

// The answer of the next question.
inline void evet() { ui::DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay)); }
inline void hayir() { ui::DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay)); }

inline QLineEdit* kutu(QWidget& f, const char* ad) { return f.findChild<QLineEdit*>(s(ad)); }
inline QString odakAdi() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Shown and exposed, for QVERIFY.
[[nodiscard]] inline bool goster(QWidget& f)
{
    f.show();
    return QTest::qWaitForWindowExposed(&f);
}

// The save of a paper entry's checks: a new entry in `f` shown, the account, portfolio and
// (cheques) bank of `firma` picked but the field `bos` names, the number `no` and the amount
// `tutar` typed, then saved through the window. False when the window did not show.
template <class Firma>
[[nodiscard]] bool kontrolKaydi(finance::PaperEntryWindow& f, const Firma& firma, const QString& bos, const QString& no,
                                const QString& tutar)
{
    f.yeniHazirla(kBugun);
    if (!goster(f))
        return false;
    f.kartSec("c1", bos == "c1" ? 0 : firma.cari);
    f.kartSec("p1", bos == "p1" ? 0 : firma.portfoy);
    if (f.alan("e1"))
        f.kartSec("e1", bos == "e1" ? 0 : firma.banka);
    kutu(f, "s1")->setText(no);
    kutu(f, "d8")->setText(tutar);
    f.kayitbutonClick();
    return true;
}

struct PencereFirmasi {
    openertest::Context c;
    db::Connection& db;
    // `kodlar` the kinds whose rights the user has whole; `secicilerFirmadan`: the pickers list
    // from the firm too.
    PencereFirmasi(db::Connection& baglanti, const QString& metin, std::initializer_list<const char*> kodlar,
                   bool secicilerFirmadan = true)
        : db(baglanti), secicilerFirmadan_(secicilerFirmadan)
    {
        if (!c.context->data.baglan(metin))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
        if (secicilerFirmadan_)
            scm_ayar_adoconn(&c.context->data.FirmaConnection);
        c.login->values.insert(QStringLiteral("KULLANICI"), s("AYŞE"));
        for (const char* kod : kodlar)
            c.set(QStringLiteral("HAR_") + QLatin1String(kod), QStringLiteral("111111"));
    }
    ~PencereFirmasi()
    {
        if (secicilerFirmadan_)
            scm_ayar_adoconn(nullptr);
        dbu_ayar_adoconn(nullptr);
    }
    PencereFirmasi(const PencereFirmasi&) = delete;
    PencereFirmasi& operator=(const PencereFirmasi&) = delete;

    qint64 cariEkle(const char* kod, const char* unvan, const char* tip = "Alıcı", int aktif = 1)
    {
        return db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"}, {kod, s(unvan), s(tip), aktif});
    }
    qint64 portfoyEkle(const char* kod, const char* isim)
    {
        return db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "AKTIF"}, {kod, s(isim), 1});
    }
    qint64 bankaEkle(const char* kod, const char* isim)
    {
        return db.insert("bankatanim", {"BANKAKOD", "BANKAISIM"}, {kod, s(isim)});
    }
    int say(const char* tablo) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo)).toInt(); }

private:
    bool secicilerFirmadan_;
};

struct KayitFirmasi {
    db::Connection& c;
    core::Tdata2 yazici;
    finance::TransactionPoster poster;
    QHash<QString, qint64> kart;
    // One account card a name in `cariler`, its code the name in capitals.
    KayitFirmasi(db::Connection& baglanti, std::initializer_list<const char*> cariler)
        : c(baglanti), yazici(baglanti), poster(yazici, baglanti, s("AYŞE"))
    {
        for (const char* ad : cariler)
            kart.insert(s(ad), c.insert("chtanim", {"CHKOD"}, {s(ad).toUpper()}));
    }
    bool postgres() const { return c.engine() == db::Engine::Postgres; }
    // A new transaction through the poster: its ISLEMID, or 0 with the poster's message logged.
    qint64 kaydet(const finance::TransactionInput& g)
    {
        const qint64 islem = poster.yeniKaydet(g);
        if (islem <= 0)
            qWarning("%s", qPrintable(poster.hata()));
        return islem;
    }
    // The database refuses `olay` ("INSERT", "UPDATE") on carihareket where `kosul` holds, with
    // "reddedildi"; kabulEt lifts it.
    bool reddet(const QString& olay, const QString& kosul)
    {
        if (!postgres())
            return c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE %1 ON carihareket WHEN %2 "
                                         "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END")
                              .arg(olay, kosul));
        return c.exec("CREATE OR REPLACE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'reddedildi'; END $$ "
                      "LANGUAGE plpgsql")
               && c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE %1 ON carihareket FOR EACH ROW WHEN (%2) "
                                        "EXECUTE FUNCTION reddet()")
                             .arg(olay, kosul));
    }
    bool kabulEt() { return c.exec(postgres() ? "DROP TRIGGER reddet ON carihareket" : "DROP TRIGGER reddet"); }
};

} // namespace islemtest
