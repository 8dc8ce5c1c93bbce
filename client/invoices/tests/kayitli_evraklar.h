// Stored documents for the cancel and moving tests, written by the real document save
// (InvoiceStore) on the context's firm connection: a document of a kind with stock and
// income/expense lines, and a merged sales invoice over three sales waybills.
#pragma once

#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"

#include "fatura_ornekleri.h"

#include "ui/dialog_seam.h"

#include <initializer_list>

namespace kayitli {

using faturaornek::s;

struct Kalem {
    int tip = invoices::StokKalemi;
    double miktar = 1, fiyat = 10, kdv = 18;
};

struct Evrak {
    const char* tip = "F2";
    qint64 cari = 0, depo = 0, stok = 0;
    QList<Kalem> kalemler{{}};
    QString no = s("AF000001");
    QDate tarih{2026, 3, 10};
};

// The firm of these tests: one account, warehouse and stock card for the stored documents, and
// the movement rights of the kinds `haklar`.
struct Firma {
    ornek::Firma f;
    db::Connection& c;
    Evrak evrak;
    Firma(db::Connection& baglanti, const QString& metin, std::initializer_list<const char*> haklar = {})
        : f(baglanti, metin), c(f.baglanti())
    {
        for (const char* k : haklar)
            f.c.set(s("HAR_") + QLatin1String(k), s("111111"));
        evrak.cari = faturaornek::cari(c, s("MUSTERI"));
        evrak.depo = faturaornek::depo(c, s("A"));
        evrak.stok = faturaornek::stok(c, s("ÇAY-1KG"));
        ui::DialogSeam::instance().clear();
    }
    qint64 sayi(const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p).toLongLong(); }
};

inline void kalemleriYaz(invoices::InvoiceStore& f, const Evrak& e)
{
    db::Dataset& rx = f.rx();
    for (const Kalem& k : e.kalemler) {
        rx.append();
        rx.last();
        rx.setValue(s("KALEMTIP"), k.tip);
        rx.setValue(s("ID"), rx.recordCount());
        rx.setValue(s("STOKID"), k.tip == invoices::GelirGiderKalemi ? 0 : e.stok);
        rx.setValue(s("DEPOID"), 0);
        rx.setValue(s("KOD"), k.tip == invoices::GelirGiderKalemi ? s("NAKLİYE") : s("ÇAY-1KG"));
        rx.setValue(s("ISIM"), s("Çay"));
        rx.setValue(s("BIRIM"), s("Adet"));
        rx.setValue(s("BIRIM2"), s("Adet"));
        for (const char* m : {"MIKTAR", "MIKTAR2"})
            rx.setValue(QLatin1String(m), k.miktar);
        for (const char* m : {"FIYAT", "FIYAT2"})
            rx.setValue(QLatin1String(m), k.fiyat);
        rx.setValue(s("TUTAR"), k.miktar * k.fiyat);
        rx.setValue(s("KDVYUZDE"), k.kdv);
        for (const char* m : {"KI1", "KI2", "KI3", "TEVKIFAT"})
            rx.setValue(QLatin1String(m), 0);
    }
}

inline void degerler(invoices::InvoiceStore& f, const Evrak& e)
{
    f.yeniEvrak(QLatin1String(e.tip));
    invoices::InvoiceValues& v = f.degerler();
    v.cariId = e.cari;
    v.faturaNo = e.no;
    v.irsaliyeNo = e.no;
    v.tarih = e.tarih;
    v.irsaliyeTarih = e.tarih.addDays(-2);
    v.vadeTarih = e.tarih.addDays(30);
    v.depoId = e.depo;
}

// The totals computed and the new document saved: its ID, 0 with a warning when the save failed.
inline qint64 yeniKaydet(invoices::InvoiceStore& f)
{
    f.toplamlariYenile();
    if (!f.yeniKaydet(s("ahmet"))) {
        qWarning() << f.hata();
        return 0;
    }
    return f.id();
}

inline qint64 kaydet(db::Connection& c, const Evrak& e)
{
    invoices::InvoiceStore f(c);
    degerler(f, e);
    kalemleriYaz(f, e);
    return yeniKaydet(f);
}

// Three sales waybills (5 @ 10, 5 @ 10 and 3 @ 12 of one card) merged into one sales invoice
// of two summed lines; the waybills' IDs in `irsaliyeler`, the invoice's ID returned.
inline qint64 birlesikFatura(db::Connection& c, Evrak e, QList<qint64>& irsaliyeler)
{
    const QList<Kalem> satirlar{{invoices::StokKalemi, 5, 10}, {invoices::StokKalemi, 5, 10}, {invoices::StokKalemi, 3, 12}};
    for (int n = 0; n < 3; ++n) {
        Evrak i = e;
        i.tip = "I2";
        i.no = s("IR-%1").arg(n + 1);
        i.kalemler = {satirlar[n]};
        irsaliyeler << kaydet(c, i);
    }
    invoices::InvoiceStore f(c);
    e.tip = "F2";
    degerler(f, e);
    f.degerler().topluFatura = true;
    f.degerler().depoId = 0;
    db::Dataset kaynak;
    c.query(s("SELECT ID,FATURAID,STOKID,MIKTAR2,FATURAFIYAT2,KDVORAN FROM stokhareket WHERE FATURAID IN (?,?,?) "
              "ORDER BY ID"),
            kaynak, {irsaliyeler[0], irsaliyeler[1], irsaliyeler[2]});
    for (kaynak.first(); !kaynak.eof(); kaynak.next()) {
        f.brx().append({kaynak.value(s("ID")), kaynak.value(s("FATURAID")), kaynak.value(s("STOKID"))});
        f.brx().setValue(s("MIKTAR"), kaynak.number(s("MIKTAR2")));
        f.brx().setValue(s("FIYAT"), kaynak.number(s("FATURAFIYAT2")));
        f.brx().setValue(s("KDV"), kaynak.number(s("KDVORAN")));
        for (const char* m : {"I1", "I2", "I3"})
            f.brx().setValue(QLatin1String(m), 0);
    }
    // The summed lines the window shows: 10 @ 10 and 3 @ 12.
    Evrak toplam = e;
    toplam.kalemler = {{invoices::StokKalemi, 10, 10}, {invoices::StokKalemi, 3, 12}};
    kalemleriYaz(f, toplam);
    return yeniKaydet(f);
}

} // namespace kayitli
