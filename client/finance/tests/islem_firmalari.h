// The small firms the account-transaction and cheque/note tests run on. FirmaBaglantisi: the firm
// connection open with VELT_DBU bound to it. PencereFirmasi: a window test's firm over it (when
// asked the pickers' VELT_SCM bound too, user AYŞE, every right of the given kinds) with cards
// added by code. KayitFirmasi: a test
// without a window, the writer and the poster stamping AYŞE and the accounts by name. Beside them
// what the window tests share: the seam's dialogs, the answers to its questions, a field by name
// and the save of the paper entries' checks.
#pragma once

#include "finance/paper_entry_window.h"
#include "finance/transaction_poster.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "data2.h"
#include "finans_test_yardim.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "db/dataset.h"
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
inline const QDate kGun(2026, 12, 17); // the day of the tests without a window
inline const QString kKilit = s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");

// The answer of the next question.
inline void evet() { ui::DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay)); }
inline void hayir() { ui::DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay)); }

inline QLineEdit* kutu(QWidget& f, const char* ad) { return f.findChild<QLineEdit*>(s(ad)); }
inline QString odakAdi() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// Every column of every row of `tablolar` by ID, a line a row: to see that nothing moved.
inline QString tumSatirlar(db::Connection& c, std::initializer_list<const char*> tablolar)
{
    QStringList out;
    for (const char* tablo : tablolar) {
        db::Dataset d = c.query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(tablo)));
        for (d.first(); !d.eof(); d.next()) {
            QStringList v;
            for (int i = 0; i < d.fieldCount(); ++i)
                v << d.valueAt(d.recNo(), i).toString();
            out << v.join(u',');
        }
    }
    return out.join(u'\n');
}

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

// The firm connection of the test's client context open and VELT_DBU bound to it.
struct FirmaBaglantisi {
    openertest::Context c;
    db::Connection& db;
    FirmaBaglantisi(db::Connection& baglanti, const QString& metin) : db(baglanti)
    {
        if (!c.context->data.baglan(metin))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
    }
    ~FirmaBaglantisi() { dbu_ayar_adoconn(nullptr); }
    FirmaBaglantisi(const FirmaBaglantisi&) = delete;
    FirmaBaglantisi& operator=(const FirmaBaglantisi&) = delete;
    // Every right of the kinds `kodlar` for the user.
    void haklar(std::initializer_list<const char*> kodlar)
    {
        for (const char* kod : kodlar)
            c.set(QStringLiteral("HAR_") + QLatin1String(kod), QStringLiteral("111111"));
    }
    int say(const char* tablo) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo)).toInt(); }
};

struct PencereFirmasi : FirmaBaglantisi {
    // `kodlar` the kinds whose rights the user has whole; `secicilerFirmadan`: the pickers list
    // from the firm too.
    PencereFirmasi(db::Connection& baglanti, const QString& metin, std::initializer_list<const char*> kodlar,
                   bool secicilerFirmadan = true)
        : FirmaBaglantisi(baglanti, metin), secicilerFirmadan_(secicilerFirmadan)
    {
        if (secicilerFirmadan_)
            scm_ayar_adoconn(&c.context->data.FirmaConnection);
        c.login->values.insert(QStringLiteral("KULLANICI"), s("AYŞE"));
        haklar(kodlar);
    }
    ~PencereFirmasi()
    {
        if (secicilerFirmadan_)
            scm_ayar_adoconn(nullptr);
    }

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

private:
    bool secicilerFirmadan_;
};

using finance::TransactionInput;
using finance::TransactionPoster;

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
    bool reddet(const QString& olay, const QString& kosul) { return finanstest::carihareketReddet(c, kosul, olay); }
    bool kabulEt() { return finanstest::reddiKaldir(c); }
};

} // namespace islemtest
