// The document kinds against their table and the core's number-to-code direction, and the
// document totals and discount keys over small line tables.
#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_totals.h"

#include "form_openers.h"

#include "db/dataset.h"

#include <QTest>

using namespace invoices;

namespace {

// Reads literals as UTF-8, since expected names such as "Alış İade İrs." hold non-ASCII letters
// that a Latin-1 reading would split into two characters each, so no comparison would match.
QString s(const char* t) { return QString::fromUtf8(t); }

// The tests fill this by position, so the member order is part of every data row: in {StokKalemi,
// 100, 18, 0, 0, 50} the 50 is TEVKIFAT. A member added in the middle would silently shift the
// figures after it.
struct Kalem {
    int tip = StokKalemi;
    double tutar = 0, kdv = 0, ki1 = 0, ki2 = 0, tevkifat = 0;
    qint64 depo = 0;
    double ambalaj = 0;
};

// Turns the short literals into the line table that toplamlariHesapla takes. Each append makes the
// new row current, and the setValue calls after it write into that row; columns not named here
// keep what yeniRx and append give them.
db::Dataset rxOf(const QList<Kalem>& kalemler)
{
    db::Dataset rx = yeniRx();
    for (const Kalem& k : kalemler) {
        rx.append();
        rx.setValue(s("KALEMTIP"), k.tip);
        rx.setValue(s("TUTAR"), k.tutar);
        rx.setValue(s("KDVYUZDE"), k.kdv);
        rx.setValue(s("KI1"), k.ki1);
        rx.setValue(s("KI2"), k.ki2);
        rx.setValue(s("TEVKIFAT"), k.tevkifat);
        rx.setValue(s("DEPOID"), k.depo);
        rx.setValue(s("MIKTARAMBALAJ"), k.ambalaj);
    }
    return rx;
}

} // namespace

// Lets QList<Kalem> travel through a QTest column and QFETCH. The macro has to stand at global
// scope, after the type is complete and before its first use as a column.
Q_DECLARE_METATYPE(Kalem)

class TestInvoiceKindsTotals : public QObject {
    Q_OBJECT
private slots:
    void kinds()
    {
        // ZZ stands for a code outside the table: it gives number 0 and an empty name.
        const struct {
            const char* kod;
            int islemTipi;
            const char* ad;
        } durumlar[] = {{"F5", 11, "Gelir"}, {"F6", 10, "Gider"}, {"FB", 9, "Perakende Satış"},
                        {"I3", 7, "Alış İade İrs."}, {"FC", 16, "Gider Fişi"}, {"ZZ", 0, ""}};
        for (const auto& d : durumlar) {
            QCOMPARE(islemTipiVer(s(d.kod)), d.islemTipi);
            QCOMPARE(islemTipiAdiVer(s(d.kod)), s(d.ad));
        }
        int sayi = 0;
        const EvrakTuru* turler = evrakTurleri(sayi);
        QCOMPARE(sayi, 16);
        QStringList borc, kalemTipli;
        for (int i = 0; i < sayi; ++i) {
            const QString kod = QString::fromLatin1(turler[i].kod);
            // Both directions of the number and the code agree.
            QCOMPARE(core::faturaKodu(turler[i].islemTipi), kod);
            if (borcTarafiMi(kod))
                borc << kod;
            if (!kalemTipKoduVer(kod).isEmpty())
                kalemTipli << kalemTipKoduVer(kod);
        }
        // Sorted so that the check depends on which codes qualify and not on the order of the
        // table.
        borc.sort();
        QCOMPARE(borc.join(' '), s("F2 F3 F5 F7 FA FB I2 I3"));
        kalemTipli.sort();
        QCOMPARE(kalemTipli.join(' '), s("F1 F2 F3 F4 FB I1 I2 I3 I4"));
        // F7 is on the debit side above and still has no line code, so the two lists can't be
        // derived from each other.
        QCOMPARE(kalemTipKoduVer(s("F7")), QString());
        // FC: credit side, no stock, income/expense area, slip layout.
        QVERIFY(!borcTarafiMi(s("FC")) && !stokluTipMi(s("FC")) && gelirGiderAlaniVarsayilan(s("FC")) && fisDuzeniMi(s("FC")));
        QVERIFY(faturaNumarasiOnerilir(s("F2"), false) && !faturaNumarasiOnerilir(s("F2"), true));
        // An unknown code counts as taking no account discounts, the same answer as F8.
        QVERIFY(!cariIskontolariAlinir(s("F8")) && cariIskontolariAlinir(s("F1")) && !cariIskontolariAlinir(s("ZZ")));
        QCOMPARE(cariSecimGrubu(s("I3")), CariSecimGrubu::Tedarikci);
        QCOMPARE(cariSecimGrubu(s("FB")), CariSecimGrubu::Musteri);
        QCOMPARE(evrakBasligi(s("F7"), true), s("Yeni Alış Fiyat Farkı Faturası"));
        // The two counts pin the column sets; adding or dropping a column means changing the
        // number here as well.
        QCOMPARE(rxAlanlari().size(), 35); // with the stored row a loaded line came from
        QCOMPARE(brxAlanlari().size(), 19); // with the deposit mark and the stored amount of a merged waybill row
    }

    void totals_data()
    {
        QTest::addColumn<QList<Kalem>>("kalemler");
        QTest::addColumn<double>("i1");
        QTest::addColumn<bool>("kdvDahil");
        QTest::addColumn<bool>("tevkifat");
        // matrah, kdv, genel, tevkifat, iskonto1, deposit
        QTest::addColumn<QList<double>>("beklenen");
        QTest::newRow("VAT excluded") << QList<Kalem>{{StokKalemi, 100, 18}} << 0.0 << false << false
                                      << QList<double>{100, 18, 118, 0, 0, 0};
        // The net is taken out of the price: 100 / 1.18 = 84.75 rounded, and the VAT is the rest,
        // 15.25, so both add up to 100 again.
        QTest::newRow("VAT included") << QList<Kalem>{{StokKalemi, 100, 18}} << 0.0 << true << false
                                      << QList<double>{84.75, 15.25, 100, 0, 0, 0};
        // Discounts apply one after the other, not added up: 100 less 10% is 90, less 10% is 81,
        // less the header's 10% is 72.9. The header discount is therefore 8.1, VAT is 13.122
        // rounded to 13.12, and the total is 86.02.
        QTest::newRow("discount cascade") << QList<Kalem>{{StokKalemi, 100, 18, 10, 10}} << 10.0 << false << false
                                          << QList<double>{72.9, 13.12, 86.02, 0, 8.1, 0};
        // Half of the VAT of 18 is withheld: the VAT total stays 18 and only the grand total drops
        // by 9, from 118 to 109.
        QTest::newRow("withholding") << QList<Kalem>{{StokKalemi, 100, 18, 0, 0, 50}} << 0.0 << false << true
                                     << QList<double>{100, 18, 109, 9, 0, 0};
        // A deposit line enters neither the net nor the VAT; it is added to the grand total alone,
        // 118 + 10 = 128.
        QTest::newRow("deposit") << QList<Kalem>{{StokKalemi, 100, 18}, {DepozitoKalemi, 10}} << 0.0 << false << false
                                 << QList<double>{100, 18, 128, 0, 0, 10};
        QTest::newRow("deposit against") << QList<Kalem>{{StokKalemi, 100, 18}, {DepozitoKalemi, -10}} << 0.0 << false
                                         << false << QList<double>{100, 18, 108, 0, 0, -10};
        // VAT is worked out per rate, 100 at 18% and 50 at 20%, giving 18 + 10 = 28.
        QTest::newRow("VAT 20") << QList<Kalem>{{StokKalemi, 100, 18}, {GelirGiderKalemi, 50, 20}} << 0.0 << false
                                << false << QList<double>{150, 28, 178, 0, 0, 0};
    }
    void totals()
    {
        QFETCH(QList<Kalem>, kalemler);
        QFETCH(double, i1);
        QFETCH(bool, kdvDahil);
        QFETCH(bool, tevkifat);
        QFETCH(QList<double>, beklenen);
        const FaturaToplamlari t = toplamlariHesapla(rxOf(kalemler), i1, 0, kdvDahil, tevkifat);
        const QList<double> sonuc = {t.matrahToplam, t.kdvToplam, t.genelToplam, t.tevkifatToplam, t.iskonto1Tutari,
                                     t.depozito};
        // Compared with a tolerance because sums such as 72.9 have no exact binary form; 1e-9
        // still catches a wrong rounding to two decimals.
        for (int i = 0; i < sonuc.size(); ++i)
            QVERIFY2(qAbs(sonuc[i] - beklenen[i]) < 1e-9, qPrintable(QString::number(i) + ": " + QString::number(sonuc[i])));
    }

    // The panel's figures beside the header totals: line discounts, withholding rows, per-rate
    // rows of every rate, and the two notes.
    void panelFigures()
    {
        // Same cascade as in totals(): the line discounts take 10 of 100 and then 9 of 90, the
        // header takes 8.1 of 81, together 27.1. malToplami stays at 100, the amount before any
        // discount.
        FaturaToplamlari t = toplamlariHesapla(rxOf({{StokKalemi, 100, 18, 10, 10}}), 10, 0, false, false);
        QCOMPARE(t.kalemIskonto1, 10.0);
        QCOMPARE(t.kalemIskonto2, 9.0);
        QVERIFY(qAbs(t.iskontoToplami() - 27.1) < 1e-9);
        QCOMPARE(t.malToplami, 100.0);
        t = toplamlariHesapla(rxOf({{StokKalemi, 100, 18, 0, 0, 50}}), 0, 0, false, true);
        // Of the VAT of 18, 9 is withheld and 9 is left to declare; the subtotal of 118 is the
        // figure before the withholding comes off.
        QCOMPARE(t.beyanKdv(), 9.0);
        QCOMPARE(t.tevkifatAraToplam(), 118.0);
        // The first line carries a DEPOID of 3 and the second a MIKTARAMBALAJ of 2, so a single
        // line is enough to raise each note.
        t = toplamlariHesapla(rxOf({{StokKalemi, 100, 18, 0, 0, 0, 3}, {StokKalemi, 50, 20, 0, 0, 0, 0, 2}}), 0, 0,
                              false, false);
        QCOMPARE(t.oranlar.size(), 2);
        QCOMPARE(t.oranlar.value(core::KdvAnahtari(20)).net, 50.0);
        QCOMPARE(t.oranlar.value(core::KdvAnahtari(20)).kdv, 10.0);
        QVERIFY(t.kalemDeposuVar && t.ambalajVar);
        t = toplamlariHesapla(rxOf({{StokKalemi, 100, 18}}), 0, 0, false, false);
        QVERIFY(!t.kalemDeposuVar && !t.ambalajVar && t.depozitoSayisi == 0);
    }

    void discountKeys()
    {
        // Starts at 5 so that the refused call can be seen to leave the rate alone.
        double oran = 5;
        QString hata;
        QVERIFY(!tutardanIskontoOrani(118, 118, oran, hata));
        QCOMPARE(hata, s("Tutar İskonto Oranı Belirlemek İçin Geçersiz"));
        QCOMPARE(oran, 5.0);
        // The new rate is added to the one already there: going from 200 to 150 is 25%, and 5 + 25
        // = 30.
        QVERIFY(tutardanIskontoOrani(200, 150, oran, hata));
        QCOMPARE(oran, 30.0);
        // With a total of 0 the call still succeeds and resets the rate from 7 to 0.
        oran = 7;
        QVERIFY(tutardanIskontoOrani(0, -1, oran, hata));
        QCOMPARE(oran, 0.0);
        // With a known rate and amount the rate is scaled: 10% gave 12.34, so 24.68 is 20%. The
        // base of 100 is not used for this; it would give 24.68.
        QCOMPARE(iskontoTutarindanOran(10, 12.34, 100, 24.68), 20.0);
        // Without an earlier amount to scale from, the rate comes from the base: 30 of 200 is 15%.
        QCOMPARE(iskontoTutarindanOran(0, 0, 200, 30), 15.0);
        // Scaling would give 60 * 20 / 10 = 120, which is capped at 100.
        QCOMPARE(iskontoTutarindanOran(60, 10, 100, 20), 100.0);
        // A base of 0 gives 0 even though scaling alone would give 40.
        QCOMPARE(iskontoTutarindanOran(10, 5, 0, 20), 0.0);
    }
};

// Runs without an application object, so a test added here can't rely on an event loop or on
// widgets.
QTEST_APPLESS_MAIN(TestInvoiceKindsTotals)
#include "test_invoice_kinds_totals.moc"
