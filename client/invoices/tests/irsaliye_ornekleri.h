// Stored waybills for the tests of merging and converting (the header of a waybill kind with
// its stock rows, as a waybill save writes them) and the seam's answers and records they use.
#pragma once

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"

#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QDateTime>
#include <QList>

namespace irsaliyeornek {

using faturaornek::ekle;
using faturaornek::s;

inline QDateTime gun(int ay, int g) { return QDateTime(QDate(2026, ay, g), QTime(0, 0)); }

// A stock row: quantity, price, warehouse; its unit; a deposit row, with or against (`ters`)
// the waybill's direction.
struct Satir {
    double miktar, fiyat;
    qint64 depo;
    const char* birim = "Adet";
    bool depozito = false, ters = false;
};

// A waybill of ISLEMTIPI `tip` (5..8) of `cari` dated `tarih` (both dates), its rows of `stok`.
inline qint64 irsaliye(db::Connection& c, int tip, qint64 cari, qint64 stok, const QDateTime& tarih,
                       const QList<Satir>& satirlar, int durum = 1)
{
    static const char* const adlar[4] = {"Alış İrs.", "Satış İrs.", "Alış İade İrs.", "Satış İade İrs."};
    static const char* const kodlar[4] = {"I1", "I2", "I3", "I4"};
    const bool cikis = tip == 6 || tip == 7;
    double toplam = 0;
    for (const Satir& r : satirlar)
        toplam += r.miktar * r.fiyat;
    const qint64 id = ekle(c, "fatura", {{s("CHID"), cari},       {s("CHISLEMID"), 0},
                                         {s("ISLEMTIPI"), tip},   {s("ISLEMTIPIA"), s(adlar[tip - 5])},
                                         {s("IRSALIYENO"), s("İ-%1").arg(tarih.date().day())},
                                         {s("TARIH"), tarih},     {s("IRSALIYETARIH"), tarih},
                                         {s("VADETARIH"), tarih}, {s("DURUM"), durum},
                                         {s("FATURATOPLAM"), toplam},  {s("KILITLI"), 0},
                                         {s("TOPLUFATURA"), 0},   {s("DEPOID"), satirlar.isEmpty() ? 0 : satirlar.first().depo}});
    for (const Satir& r : satirlar) {
        const bool cikan = cikis != r.ters;
        ekle(c, "stokhareket", {{s("FATURAID"), id},
                                {s("STOKID"), stok},
                                {s("DEPOID"), r.depo},
                                {s("GC"), cikan ? s("Çıkış") : s("Giriş")},
                                {s("MIKTAR"), r.miktar},
                                {s("MIKTAR2"), r.miktar},
                                {cikan ? s("CIKANMIKTAR") : s("GIRENMIKTAR"), r.miktar},
                                {s("BIRIM"), s("Adet")},
                                {s("BIRIM2"), s(r.birim)},
                                {s("DEPOZITO"), r.depozito ? 1 : 0},
                                {s("TUTAR"), r.miktar * r.fiyat},
                                {s("FATURAFIYAT"), r.fiyat},
                                {s("FATURAFIYAT2"), r.fiyat},
                                {s("KDVORAN"), r.depozito ? 0 : 18},
                                {s("KALEMISKONTO1ORAN"), 0},
                                {s("KALEMISKONTO2ORAN"), 0},
                                {s("KALEMISKONTO3ORAN"), 0},
                                {s("ISLEMTIPI"), 4},
                                {s("ISLEMTIPIA"), s("İrsaliye")},
                                {s("TIP"), s(kodlar[tip - 5])},
                                {s("SIRA"), 1}});
    }
    return id;
}

// The dialogs the seam recorded, each as kind:text; the next yes/no question answered.
using faturatest::gorulen;
using faturatest::onayla;

// A private number series file of the test programs' folder.
inline QString seriDosyasi(bool irsaliye)
{
    return QCoreApplication::applicationDirPath() + (irsaliye ? s("/DATA/irsaliyeno.velt") : s("/DATA/faturano.velt"));
}

} // namespace irsaliyeornek
