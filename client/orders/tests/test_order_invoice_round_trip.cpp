// An order and its invoice on the run's engine, both windows offscreen: the order, sent to an
// alternative invoice address of its account under its own title and tax data, saved and turned into an invoice with Ctrl+F6, the
// invoice saved with F5 to that address and title; the order then stands delivered with every one of its
// lines invoiced, and another order is left as it was.
#include "orders/order.h"

#include "siparis_ornekleri.h"

#include "invoices/faturafrm.h"
#include "invoices/invoice_store.h"
#include "invoices/register_openers.h"

#include "dbupdate/firm_test_database.h"
#include "field_binding.h"
#include "opener_table.h"
#include "siparis_aktarimi.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace siparistest;

namespace {

qint64 sayi(db::Connection& c, const QString& sql, const QVariantList& p = {}) { return db::Dataset::toInteger(c.scalar(sql, p)); }

// The first document window open, other than `haric`.
invoices::Tfaturafrm* faturaPenceresi(const QWidget* haric = nullptr)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<invoices::Tfaturafrm*>(w); f && f != haric)
            return f;
    return nullptr;
}

// The conversion's openers registered, the document rights granted, and the warehouse "A"
// (MERKEZ) the documents take: its ID.
qint64 donusumHazirla(Ortam& o, std::initializer_list<const char*> haklar = {"HAR_F2"})
{
    invoices::registerOpeners(o.f.c.table());
    for (const char* k : haklar)
        o.f.c.set(QLatin1String(k), QStringLiteral("111111"));
    return ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("A")},
                                      {QStringLiteral("DEPOISIM"), QStringLiteral("MERKEZ")},
                                      {QStringLiteral("AKTIF"), 1}});
}

} // namespace

class TestOrderInvoiceRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    void convertedInvoiceMarksOrder()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        const qint64 baska = o.siparis(2, o.ozelMusteri); // another customer's order, waiting

        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(depo);
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("2"), QStringLiteral("87"), 1)); // two boxes
        w->onayCombo->setCurrentIndex(2); // "Onaylandı"
        w->onayDegisti();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        // F2 in "Fatura Adresi" takes one of the account's alternative invoice addresses.
        const QString adres = s("ŞUBE: ORGANİZE SANAYİ 3. CAD. NO:5");
        const qint64 adresId = ekle(o.db(), "faturaadres", {{QStringLiteral("CHID"), o.musteri}, {QStringLiteral("ADRES"), adres},
                                                            {QStringLiteral("ILI"), s("KOCAELİ")}, {QStringLiteral("ILCESI"), s("GEBZE")}});
        o.f.c.table().carifaturaadressec.sec = [adresId](qint64) { return adresId; };
        QTest::keyClick(w->faturaAdresEdit, Qt::Key_F2);
        QCOMPARE(w->faturaAdresEdit->text(), adres);
        // The order's title and tax data, typed over the card's.
        const QString unvan = s("ÇAYCI ŞÜKRÜ GIDA İTH. İHR. LTD. ŞTİ. (ŞUBE)");
        w->cariUnvanEdit->setText(unvan);
        w->vergiDairesiEdit->setText(s("GEBZE İLÇE"));
        w->vergiNoEdit->setText(QStringLiteral("4410123456"));
        DialogSeam::instance().clear();
        onay(true); // saved first
        onay(true); // turned into an invoice
        QTest::keyClick(w->stok.kod, Qt::Key_F6, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));

        const qint64 siparis = sayi(o.db(), QStringLiteral("SELECT ID FROM siparis WHERE ID<>?"), {baska});
        QVERIFY(siparis > 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {siparis}), 2);
        // Converting wrote nothing on the order yet.
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 2);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE FATURALASTIRILDI=1")), 0);

        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        QCOMPARE(f->siparisId, siparis);
        QCOMPARE(f->store().rx().recordCount(), 2);
        f->f1->setText(QStringLiteral("FF000007"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QVERIFY(f->faturaId > 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura")), 1);
        // The invoice goes to the order's title, tax data and address, not the card's.
        const db::Dataset fatura =
            o.db().query(QStringLiteral("SELECT CH_CHUNVAN,CH_VERGIDAIRESI,CH_VERGINO,CH_ADRES,CH_ILI,CH_ILCESI FROM fatura"));
        QCOMPARE(fatura.text(QStringLiteral("CH_CHUNVAN")), unvan);
        QCOMPARE(fatura.text(QStringLiteral("CH_VERGIDAIRESI")), s("GEBZE İLÇE"));
        QCOMPARE(fatura.text(QStringLiteral("CH_VERGINO")), QStringLiteral("4410123456"));
        QCOMPARE(fatura.text(QStringLiteral("CH_ADRES")), adres);
        QCOMPARE(fatura.text(QStringLiteral("CH_ILI")), s("KOCAELİ"));
        QCOMPARE(fatura.text(QStringLiteral("CH_ILCESI")), s("GEBZE"));

        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 3);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {siparis}), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=? AND FATURALASTIRILDI=1"), {siparis}), 2);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {baska}), 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=? AND FATURALASTIRILDI=1"), {baska}), 0);
        QCOMPARE(f->store().degerler().siparisId, 0);
    }

    // A stored order with a line whose stock card is gone (a database restored or merged outside
    // the program): the conversion into an invoice or a waybill is refused naming the order and
    // the card, before the order's save; nothing is written and no document window opens.
    void orderOfMissingCardRefused_data()
    {
        QTest::addColumn<bool>("fatura");
        QTest::newRow("invoice, Ctrl+F6") << true;
        QTest::newRow("waybill, Ctrl+F5") << false;
    }
    void orderOfMissingCardRefused()
    {
        QFETCH(bool, fatura);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        donusumHazirla(o, {"HAR_F2", "HAR_I2"});
        const qint64 bal = fiyattest::stokKarti(o.db(), QStringLiteral("BAL"), {{QStringLiteral("STOKISIM"), s("Çiçek balı")}});
        const qint64 siparis = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}, {QStringLiteral("SIPARISNO"), s("SİP-7")}});
        ekle(o.db(), "sipariskalem", {{QStringLiteral("SIPARISID"), siparis}, {QStringLiteral("STOK"), 1},
                                      {QStringLiteral("STOKID"), bal}, {QStringLiteral("BIRIM"), QStringLiteral("ADET")},
                                      {QStringLiteral("BIRIM2"), QStringLiteral("ADET")}, {QStringLiteral("MIKTAR"), 3},
                                      {QStringLiteral("MIKTAR2"), 3}, {QStringLiteral("FATURAFIYAT"), 1234.5},
                                      {QStringLiteral("FATURAFIYAT2"), 1234.5}, {QStringLiteral("KDVORAN"), 8}});
        QVERIFY(o.db().exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {bal}));
        const auto kayitli = [&] {
            db::Dataset d = o.db().query(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=? ORDER BY ID"), {siparis});
            QStringList r;
            for (d.first(); !d.eof(); d.next())
                for (int k = 0; k < d.fieldCount(); ++k)
                    r << d.fieldNames().at(k) + u'=' + d.value(k).toString();
            d = o.db().query(QStringLiteral("SELECT * FROM siparis WHERE ID=?"), {siparis});
            for (int k = 0; k < d.fieldCount(); ++k)
                r << d.fieldNames().at(k) + u'=' + d.value(k).toString();
            return r;
        };
        const QStringList once = kayitli();

        QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        QVERIFY(w->siparisAc(siparis, false));
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        QTest::keyClick(w->stok.kod, fatura ? Qt::Key_F6 : Qt::Key_F5, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w);
        QCOMPARE(gorulen(), QStringList{s("hata:SİP-7 numaralı siparişteki bir kalemin stok kartı (ID %1) bulunamadı. "
                                          "İşleme devam edilmeyecek").arg(bal)});
        QVERIFY(!faturaPenceresi());
        QCOMPARE(kayitli(), once);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura")), 0);
        delete w.data();
    }

    // One order delivers its goods once. Opened and converted again before the first invoice
    // was saved, it gives a second invoice window, whose save is refused with the reason once
    // the first one is saved (nothing of it stored); opened a third time, the conversion itself
    // is refused with the reason and opens nothing. The order stays delivered.
    void orderConvertedOnce()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        const qint64 siparis = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}, {QStringLiteral("DEPOID"), depo}});
        const QString mesaj = s("Bu sipariş daha önce faturalaştırılmış veya irsaliyeleştirilmiş (Teslim Edildi), "
                                "ikinci kez aktarılamaz. Evrakı iptal edildiyse önce onay pozisyonunu değiştirin.");
        // The order opened and turned into an invoice with Ctrl+F6 (the two questions answered
        // when `sorulur`; its approval set to `onay` first when not -1); the invoice window, or none.
        const auto donustur = [&](const QWidget* haric, bool sorulur = true, int onayDurumu = -1) -> invoices::Tfaturafrm* {
            QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
            w->setAttribute(Qt::WA_DeleteOnClose, true);
            if (!w->siparisAc(siparis, false))
                return nullptr;
            w->show();
            if (!QTest::qWaitForWindowExposed(w.data()))
                return nullptr;
            if (onayDurumu >= 0) {
                w->onayCombo->setCurrentIndex(onayDurumu);
                w->onayDegisti();
            }
            DialogSeam::instance().clear();
            if (sorulur) {
                onay(true); // saved first
                onay(true); // turned into an invoice
            }
            QTest::keyClick(w->stok.kod, Qt::Key_F6, Qt::ControlModifier);
            if (w)
                w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return faturaPenceresi(haric);
        };
        std::unique_ptr<invoices::Tfaturafrm> f1(donustur(nullptr));
        QVERIFY2(f1, qPrintable(gorulen().join(u'|')));
        std::unique_ptr<invoices::Tfaturafrm> f2(donustur(f1.get()));
        QVERIFY2(f2, qPrintable(gorulen().join(u'|')));
        QCOMPARE(f2->siparisId, siparis);

        f1->f1->setText(QStringLiteral("FF000001"));
        DialogSeam::instance().clear();
        QVERIFY2(f1->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {siparis}), 1);

        f2->f1->setText(QStringLiteral("FF000002"));
        DialogSeam::instance().clear();
        QVERIFY(!f2->duzelt_kaydetClick());
        QVERIFY2(gorulen().join(u'|').contains(mesaj), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura")), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM stokhareket")), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM carihareket")), 1);
        f2->setDegisiklikVar(false);
        f2.reset();

        DialogSeam::instance().clear();
        std::unique_ptr<invoices::Tfaturafrm> f3(donustur(f1.get(), false));
        QVERIFY(!f3);
        QCOMPARE(gorulen(), QStringList{s("hata:") + mesaj});
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 3);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {siparis}), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=? AND FATURALASTIRILDI=1"),
                      {siparis}),
                 1);

        // The first invoice cancelled: the order stays delivered until its approval is set back
        // to "Onaylandı"; then it is converted and invoiced once more.
        DialogSeam::instance().clear();
        onay(true); // "Evrak iptal edilecek. Onaylıyor musunuz?"
        QVERIFY2(f1->SpeedButton6Click(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura")), 0);
        std::unique_ptr<invoices::Tfaturafrm> f4(donustur(f1.get(), true, 2));
        QVERIFY2(f4, qPrintable(gorulen().join(u'|')));
        f4->f1->setText(QStringLiteral("FF000003"));
        DialogSeam::instance().clear();
        QVERIFY2(f4->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura")), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 3);
        f1->setDegisiklikVar(false);
    }

    // An order turned into an invoice or waybill, opened again at "Onaylandı" before that
    // document is saved: converted once the document is saved, the order is saved (keeping the
    // delivered approval) and the conversion is refused with the reason; no second document
    // window opens and the order window stays, showing "Teslim Edildi".
    void orderDeliveredWhileOpen_data()
    {
        QTest::addColumn<bool>("fatura");
        QTest::newRow("invoice") << true;
        QTest::newRow("waybill") << false;
    }
    void orderDeliveredWhileOpen()
    {
        QFETCH(bool, fatura);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o, {"HAR_F2", "HAR_I2"});
        const qint64 siparis = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}, {QStringLiteral("DEPOID"), depo}});
        QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        QVERIFY(w->siparisAc(siparis, false));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QVERIFY2(w->donustur(fatura), qPrintable(gorulen().join(u'|')));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);

        QPointer<Tsiparisfrm> acik = new Tsiparisfrm(o.db());
        acik->setAttribute(Qt::WA_DeleteOnClose, true);
        QVERIFY(acik->siparisAc(siparis, false));
        acik->show();
        QVERIFY(QTest::qWaitForWindowExposed(acik.data()));
        (fatura ? f->f1 : f->f3)->setText(QStringLiteral("EV000001"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 3);

        QCOMPARE(acik->onayCombo->currentIndex(), 2); // as it was opened
        acik->aciklamaEdit->setText(s("İkinci sevkiyat"));
        DialogSeam::instance().clear();
        onay(true); // saved first
        QVERIFY(!acik->donustur(fatura));
        QCOMPARE(gorulen(), (QStringList{fatura ? s("onay:Faturalaştırabilmek için sipariş önce kaydedilecek, onaylıyor musunuz?")
                                                : s("onay:İrsaliyeleştirebilmek için sipariş önce kaydedilecek, onaylıyor musunuz?"),
                                         s("hata:") + core::siparisAktarildiMesaji()}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!faturaPenceresi(f.get()));
        QVERIFY(acik);
        QCOMPARE(acik->onayCombo->currentIndex(), 3);
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT ACIKLAMA FROM siparis WHERE ID=?"), {siparis}).toString(), s("İkinci sevkiyat"));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 3);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {siparis}), 1);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura")), 1);
        delete acik.data();
    }

    // An order turned into an invoice or waybill and cancelled ("Evrak İptal") in another order
    // window before that document is saved: the document's save is refused with the reason and
    // stores nothing (it stored the goods of the cancelled order and marked no row).
    void orderCancelledBeforeDocumentSaved_data()
    {
        QTest::addColumn<bool>("fatura");
        QTest::newRow("invoice") << true;
        QTest::newRow("waybill") << false;
    }
    void orderCancelledBeforeDocumentSaved()
    {
        QFETCH(bool, fatura);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o, {"HAR_F2", "HAR_I2"});
        const qint64 siparis = o.siparis(2, o.musteri, {{QStringLiteral("ONAY"), 2}, {QStringLiteral("DEPOID"), depo}});
        QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        QVERIFY(w->siparisAc(siparis, false));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QVERIFY2(w->donustur(fatura), qPrintable(gorulen().join(u'|')));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);

        std::unique_ptr<Tsiparisfrm> iptal(new Tsiparisfrm(o.db()));
        iptal->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(iptal->siparisAc(siparis, false));
        DialogSeam::instance().clear();
        onay(true); // "Evrak iptal edilecek. Onaylıyor musunuz?"
        QVERIFY(iptal->evrakIptal());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM siparis")), 0);

        (fatura ? f->f1 : f->f3)->setText(QStringLiteral("EV000002"));
        DialogSeam::instance().clear();
        QVERIFY(!f->duzelt_kaydetClick());
        QCOMPARE(gorulen(), QStringList{s("hata:Evrağın aktarıldığı sipariş bu arada iptal edilmiş, evrak kaydedilemez.")});
        for (const char* tablo : {"fatura", "stokhareket", "carihareket"})
            QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)), 0);
        QCOMPARE(f->store().rx().recordCount(), 1); // the window keeps its lines
        f->setDegisiklikVar(false);
    }

    // An order priced with VAT included for an account whose card says excluded: the invoice
    // keeps the order's choice, so its lines mean what they meant on the order and the saved
    // invoice's totals are the order's (10 × 100 less 10 % and 5 % at 18 %: 855,00 with VAT).
    void convertedInvoiceKeepsVatIncluded()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri); // the card: KDVDAHIL 0
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(depo);
        w->iskonto1Edit->setText(QStringLiteral("5"));
        w->kdvDahilCombo->setCurrentIndex(1); // "Evet"
        w->stokGetir(o.cay);
        w->stok.kdv->setText(QStringLiteral("18"));
        w->stok.ki[0]->setText(QStringLiteral("10"));
        w->stok.miktar->setText(QStringLiteral("10"));
        w->stok.fiyat->setText(QStringLiteral("100,00"));
        QVERIFY(w->kalemOnayla(false));
        QCOMPARE(etiket(w, "Genel Toplam"), QStringLiteral("855,00"));
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->stok.kod, Qt::Key_F6, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));

        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        QCOMPARE(f->c1->currentText(), s("Evet"));
        f->f1->setText(QStringLiteral("FF000008"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const db::Dataset siparis = o.db().query(QStringLiteral("SELECT SIPARISTOPLAM,KDVTOPLAM,MATRAHTOPLAM FROM siparis"));
        const db::Dataset fatura = o.db().query(QStringLiteral("SELECT FATURATOPLAM,KDVTOPLAM,MATRAHTOPLAM,KDVDAHIL FROM fatura"));
        QCOMPARE(siparis.number(QStringLiteral("SIPARISTOPLAM")), 855.0);
        QCOMPARE(fatura.number(QStringLiteral("FATURATOPLAM")), 855.0);
        QCOMPARE(fatura.number(QStringLiteral("KDVTOPLAM")), siparis.number(QStringLiteral("KDVTOPLAM")));
        QCOMPARE(fatura.number(QStringLiteral("MATRAHTOPLAM")), 724.58);
        QVERIFY(fatura.boolean(QStringLiteral("KDVDAHIL")));
    }

    // A stored order opened again and converted: a line of two boxes (12 each) at "87,50" with a
    // 10 % line discount under a 5 % account discount. The invoice's stock row keeps the boxes
    // and their base quantity, price and discount, and its totals are the order's.
    void reopenedOrderKeepsUnitsAndDiscounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        {
            std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
            w->depoAta(depo);
            w->iskonto1Edit->setText(QStringLiteral("2,5"));
            w->iskonto2Edit->setText(QStringLiteral("1,25"));
            w->stokGetir(o.cay);
            w->stok.birimListe->setCurrentIndex(1); // KOLI
            w->birimDegisti();
            w->stok.kdv->setText(QStringLiteral("18"));
            w->stok.ki[0]->setText(QStringLiteral("12,5"));
            w->stok.miktar->setText(QStringLiteral("2"));
            w->stok.fiyat->setText(QStringLiteral("87,50"));
            QVERIFY(w->kalemOnayla(false));
            w->onayCombo->setCurrentIndex(2);
            w->onayDegisti();
            DialogSeam::instance().clear();
            QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        }
        const qint64 siparis = sayi(o.db(), QStringLiteral("SELECT ID FROM siparis"));
        QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->siparisAc(siparis, false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->stok.kod, Qt::Key_F6, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        f->f1->setText(QStringLiteral("FF000009"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));

        const db::Dataset k = o.db().query(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=?"), {siparis});
        const db::Dataset h = o.db().query(QStringLiteral("SELECT * FROM stokhareket WHERE FATURAID=?"), {f->faturaId});
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(h.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(h.number(QStringLiteral("MIKTAR")), 24.0);
        for (const char* kolon : {"MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2", "KALEMISKONTO1ORAN", "KDVORAN", "TUTAR"})
            QVERIFY2(qAbs(h.number(QLatin1String(kolon)) - k.number(QLatin1String(kolon))) < 0.005,
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(QLatin1String(kolon)).arg(h.number(QLatin1String(kolon)))
                                    .arg(k.number(QLatin1String(kolon)))));
        const db::Dataset sb = o.db().query(QStringLiteral("SELECT SIPARISTOPLAM,KDVTOPLAM,MATRAHTOPLAM,ISKONTO1ORAN,ISKONTO2ORAN FROM siparis"));
        const db::Dataset fb = o.db().query(QStringLiteral("SELECT FATURATOPLAM,KDVTOPLAM,MATRAHTOPLAM,ISKONTO1ORAN,ISKONTO2ORAN FROM fatura"));
        QCOMPARE(sb.number(QStringLiteral("ISKONTO1ORAN")), 2.5);
        QCOMPARE(fb.number(QStringLiteral("ISKONTO1ORAN")), 2.5);
        QCOMPARE(fb.number(QStringLiteral("ISKONTO2ORAN")), 1.25);
        QCOMPARE(fb.number(QStringLiteral("FATURATOPLAM")), sb.number(QStringLiteral("SIPARISTOPLAM")));
        QCOMPARE(fb.number(QStringLiteral("KDVTOPLAM")), sb.number(QStringLiteral("KDVTOPLAM")));
        QCOMPARE(fb.number(QStringLiteral("MATRAHTOPLAM")), sb.number(QStringLiteral("MATRAHTOPLAM")));
    }

    // A stored order opened again and turned into an invoice, its price finer than three decimals
    // (1.000,07 for 100, 10,0007 a piece; 87,5009 a box of 12): the order saved again and the
    // invoice keep the base price the order stored, and the invoice's quantity times price is the
    // line's amount. The base price came back cut to 10,001, stored so by both, and multiplied out
    // to 1.000,10.
    void reopenedOrderKeepsFinePrice_data()
    {
        QTest::addColumn<bool>("koli");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<double>("tutar");
        QTest::newRow("100 at 10,0007") << false << "100" << "10,0007" << 1000.07;
        QTest::newRow("2 boxes at 87,5009") << true << "2" << "87,5009" << 175.0;
    }
    void reopenedOrderKeepsFinePrice()
    {
        QFETCH(bool, koli);
        QFETCH(QString, miktar);
        QFETCH(QString, fiyat);
        QFETCH(double, tutar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        const QString bazFiyati = QStringLiteral("SELECT CAST(FATURAFIYAT AS float) FROM %1 WHERE %2=?");
        {
            std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
            w->depoAta(depo);
            w->stokGetir(o.cay);
            if (koli) {
                w->stok.birimListe->setCurrentIndex(1); // KOLI
                w->birimDegisti();
            }
            w->stok.miktar->setText(miktar);
            w->stok.fiyat->setText(fiyat);
            QVERIFY(w->kalemOnayla(false));
            w->onayCombo->setCurrentIndex(2);
            w->onayDegisti();
            DialogSeam::instance().clear();
            QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        }
        const qint64 siparis = sayi(o.db(), QStringLiteral("SELECT ID FROM siparis"));
        const double kayitli = o.db().scalar(bazFiyati.arg(QStringLiteral("sipariskalem"), QStringLiteral("SIPARISID")), {siparis}).toDouble();
        QCOMPARE(kayitli, koli ? 7.2917 : 10.0007);
        {
            // Saved again unchanged, the order keeps its base price.
            std::unique_ptr<Tsiparisfrm> w(new Tsiparisfrm(o.db()));
            w->siparisAc(siparis, false);
            DialogSeam::instance().clear();
            QVERIFY2(w->siparisKaydet(), qPrintable(gorulen().join(u'|')));
            QCOMPARE(o.db().scalar(bazFiyati.arg(QStringLiteral("sipariskalem"), QStringLiteral("SIPARISID")), {siparis}).toDouble(),
                     kayitli);
        }
        QPointer<Tsiparisfrm> w = new Tsiparisfrm(o.db());
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->siparisAc(siparis, false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->stok.kod, Qt::Key_F6, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        f->f1->setText(QStringLiteral("FF000011"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const db::Dataset h = o.db().query(QStringLiteral("SELECT CAST(FATURAFIYAT AS float) AS F,CAST(FIYATxMIKTAR AS float) AS "
                                                          "FM,CAST(TUTAR AS float) AS T FROM stokhareket WHERE FATURAID=?"),
                                           {f->faturaId});
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.number(QStringLiteral("F")), kayitli);
        QCOMPARE(h.number(QStringLiteral("FM")), tutar);
        QCOMPARE(h.number(QStringLiteral("T")), tutar);
    }

    // An order opened again with a line whose stock card is gone (a database restored or merged
    // outside the program): the conversion is refused naming the card, as a waybill's is, and
    // opens nothing: the invoice would store a stock row of no card. Saved again, the order
    // still has both lines.
    void lineOfMissingCardNotConverted()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        const qint64 bal = fiyattest::stokKarti(o.db(), QStringLiteral("BAL"), {{QStringLiteral("STOKISIM"), s("Çiçek balı")}});
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->depoAta(depo);
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        QVERIFY(stokSatiri(w, bal, QStringLiteral("3"), QStringLiteral("1.234,50")));
        w->onayCombo->setCurrentIndex(2); // "Onaylandı"
        w->onayDegisti();
        onay(true);
        QVERIFY(w->siparisKaydet());
        const qint64 id = w->evrakId();
        delete w;
        QVERIFY(o.db().exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {bal}));

        std::unique_ptr<Tsiparisfrm> geri(new Tsiparisfrm(o.db()));
        geri->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(geri->siparisAc(id, false));
        QCOMPARE(geri->satirlar().rx().recordCount(), 2);
        geri->show();
        QVERIFY(QTest::qWaitForWindowExposed(geri.get()));
        DialogSeam::instance().clear();
        QVERIFY(!geri->donustur(true));
        QCOMPARE(gorulen(), QStringList{s("hata:Siparişteki bir kalemin stok kartı (ID %1) bulunamadı. İşleme devam edilmeyecek").arg(bal)});
        QVERIFY(!faturaPenceresi());
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM stokhareket")), 0);
        DialogSeam::instance().clear();
        onay(true);
        QVERIFY2(geri->siparisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=?"), {id}), 2);
    }

    // The account card now says VAT included and 5 % off, the order was made excluded at
    // 2,5 %: the invoice opened from the order asks nothing about the card's options (the order's
    // stand whatever the answer) and saves the order's values and total.
    void convertedInvoiceAsksNothingOfTheCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o);
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(depo);
        w->iskonto1Edit->setText(QStringLiteral("2,5"));
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        QVERIFY(o.db().exec(QStringLiteral("UPDATE chtanim SET KDVDAHIL=1,ISKONTO1=5 WHERE ID=?"), {o.musteri}));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->stok.kod, Qt::Key_F6, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));
        QCOMPARE(gorulen(), (QStringList{s("onay:Faturalaştırabilmek için sipariş önce kaydedilecek, onaylıyor musunuz?"),
                                         s("bekleme:Kaydediliyor"),
                                         s("onay:Sipariş kaydedildi, şimdi fatura uygulamasına geçilecek. Onaylıyor musunuz?")}));
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        QCOMPARE(f->c1->currentText(), s("Hayır"));
        QCOMPARE(core::sayiAlaniDegeri(f->i1), 2.5);
        f->f1->setText(QStringLiteral("FF000011"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM fatura WHERE KDVDAHIL=0")), 1);
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT CAST(FATURATOPLAM AS float) FROM fatura")).toDouble(),
                 o.db().scalar(QStringLiteral("SELECT CAST(SIPARISTOPLAM AS float) FROM siparis")).toDouble());
    }

    // An order of a stock line with all three line discounts and an extra note and an income
    // line, under two document discounts, turned into each of its documents (sales and purchase,
    // invoice and waybill) and saved: every stored line holds the order line's unit, quantity,
    // price, VAT, discounts and note, and the document's totals are the order's.
    void convertedLinesAsOrdered_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("fatura");
        QTest::newRow("sales order to invoice") << 2 << true;
        QTest::newRow("sales order to waybill") << 2 << false;
        QTest::newRow("purchase order to invoice") << 1 << true;
        QTest::newRow("purchase order to waybill") << 1 << false;
    }
    void convertedLinesAsOrdered()
    {
        QFETCH(int, tur);
        QFETCH(bool, fatura);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o, {"HAR_F1", "HAR_F2", "HAR_I1", "HAR_I2"});
        QPointer<Tsiparisfrm> w = o.yeni(tur, tur == 2 ? o.musteri : o.tedarikci2);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(depo);
        w->iskonto1Edit->setText(QStringLiteral("2,5"));
        w->iskonto2Edit->setText(QStringLiteral("1,25"));
        w->stokGetir(o.cay);
        w->stok.kdv->setText(QStringLiteral("18"));
        w->stok.ki[0]->setText(QStringLiteral("10"));
        w->stok.ki[1]->setText(QStringLiteral("5"));
        w->stok.ki[2]->setText(QStringLiteral("2,5"));
        w->stok.miktar->setText(QStringLiteral("12,5"));
        w->stok.fiyat->setText(QStringLiteral("1.234,50"));
        QVERIFY(w->kalemOnayla(false));
        db::Dataset& rx = w->satirlar().rx();
        rx.first();
        rx.setValue(QStringLiteral("EKTANIMEKACIKLAMA"), s("Kırık şişe İĞÜ çay"));
        w->hizmetAta(o.nakliye);
        w->hizmet.ki[0]->setText(QStringLiteral("3"));
        w->hizmet.fiyat->setText(QStringLiteral("250"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->stok.kod, fatura ? Qt::Key_F6 : Qt::Key_F5, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        f->f1->setText(QStringLiteral("FF000010"));
        if (!fatura)
            f->f3->setText(QStringLiteral("II000010"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        const qint64 siparis = sayi(o.db(), QStringLiteral("SELECT ID FROM siparis"));
        const db::Dataset k = o.db().query(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=? AND STOK=1"), {siparis});
        const db::Dataset h = o.db().query(QStringLiteral("SELECT * FROM stokhareket WHERE FATURAID=?"), {f->faturaId});
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.text(QStringLiteral("BIRIM2")), k.text(QStringLiteral("BIRIM2")));
        QCOMPARE(h.text(QStringLiteral("EKACIKLAMA")), s("Kırık şişe İĞÜ çay"));
        for (const char* kolon : {"MIKTAR", "MIKTAR2", "FATURAFIYAT2", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN",
                                  "KALEMISKONTO3ORAN", "KDVORAN", "TUTAR"})
            QVERIFY2(qAbs(h.number(QLatin1String(kolon)) - k.number(QLatin1String(kolon))) < 0.005,
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(QLatin1String(kolon)).arg(h.number(QLatin1String(kolon)))
                                    .arg(k.number(QLatin1String(kolon)))));
        const db::Dataset kg = o.db().query(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=? AND STOK=0"), {siparis});
        const db::Dataset g = o.db().query(QStringLiteral("SELECT * FROM gelirgiderkalem WHERE FATURAID=?"), {f->faturaId});
        QCOMPARE(g.recordCount(), 1);
        for (const char* kolon : {"MIKTAR", "FATURAFIYAT", "KALEMISKONTO1ORAN", "KDVORAN", "TUTAR"})
            QVERIFY2(qAbs(g.number(QLatin1String(kolon)) - kg.number(QLatin1String(kolon))) < 0.005,
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(QLatin1String(kolon)).arg(g.number(QLatin1String(kolon)))
                                    .arg(kg.number(QLatin1String(kolon)))));
        QCOMPARE(g.text(QStringLiteral("KALEMISIM")), s("Nakliye"));
        const db::Dataset sb = o.db().query(QStringLiteral("SELECT SIPARISTOPLAM,KDVTOPLAM,MATRAHTOPLAM FROM siparis"));
        const db::Dataset fb = o.db().query(QStringLiteral("SELECT FATURATOPLAM,KDVTOPLAM,MATRAHTOPLAM,ISKONTO1ORAN,ISKONTO2ORAN FROM fatura"));
        QCOMPARE(fb.number(QStringLiteral("ISKONTO1ORAN")), 2.5);
        QCOMPARE(fb.number(QStringLiteral("ISKONTO2ORAN")), 1.25);
        QCOMPARE(fb.number(QStringLiteral("FATURATOPLAM")), sb.number(QStringLiteral("SIPARISTOPLAM")));
        QCOMPARE(fb.number(QStringLiteral("KDVTOPLAM")), sb.number(QStringLiteral("KDVTOPLAM")));
        QCOMPARE(fb.number(QStringLiteral("MATRAHTOPLAM")), sb.number(QStringLiteral("MATRAHTOPLAM")));
    }
    // A waybill made from a sales order is proposed the next number of the stored sales
    // waybills, as a new waybill typed by hand is; a purchase waybill is proposed none (the
    // supplier's number is typed). Saved through the window as proposed and read back.
    void waybillOfOrderNumbered_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("onerilen");
        QTest::newRow("sales order") << 2 << s("İRS000042");
        QTest::newRow("purchase order") << 1 << QString();
    }
    void waybillOfOrderNumbered()
    {
        QFETCH(int, tur);
        QFETCH(QString, onerilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 depo = donusumHazirla(o, {"HAR_I1", "HAR_I2"});
        ekle(o.db(), "fatura", {{QStringLiteral("ISLEMTIPI"), 6}, {QStringLiteral("CHID"), o.musteri},
                                {QStringLiteral("IRSALIYENO"), s("İRS000041")}, {QStringLiteral("DURUM"), 1}});
        QPointer<Tsiparisfrm> w = o.yeni(tur, tur == 2 ? o.musteri : o.tedarikci2);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        w->depoAta(depo);
        QVERIFY(stokSatiri(w, o.cay, QStringLiteral("12,5"), QStringLiteral("7,25")));
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->stok.kod, Qt::Key_F5, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        QCOMPARE(f->evrakTipi, tur == 2 ? s("I2") : s("I1"));
        QCOMPARE(f->f3->text(), onerilen);
        if (onerilen.isEmpty())
            f->f3->setText(s("TED-ÇŞ 77"));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT IRSALIYENO FROM fatura WHERE ID=?"), {f->faturaId}).toString(),
                 onerilen.isEmpty() ? s("TED-ÇŞ 77") : onerilen);
    }

    // An order's income line named up to its 255 characters is saved with the order; the invoice
    // made from it cannot hold more than 150 in its line: its save is refused with the name's
    // limit, no invoice row is written, the order stays waiting and the invoice keeps the line for
    // a shorter name, with which it is saved.
    void longIncomeLineNameRefusedByInvoice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        donusumHazirla(o);
        QPointer<Tsiparisfrm> w = o.yeni(2, o.musteri);
        w->setAttribute(Qt::WA_DeleteOnClose, true);
        const QString uzun = s("İzmir deposundan şantiyeye taşıma, iki sefer; ").repeated(6).left(255);
        w->hizmetAta(o.nakliye);
        w->hizmet.isim->setText(uzun);
        w->hizmet.fiyat->setText(QStringLiteral("1.234,50"));
        QVERIFY(w->hizmetKalemiOnayla());
        w->onayCombo->setCurrentIndex(2);
        w->onayDegisti();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.data()));
        DialogSeam::instance().clear();
        onay(true);
        onay(true);
        QTest::keyClick(w->hizmet.kod, Qt::Key_F6, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!w, qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT KALEMISIM FROM sipariskalem WHERE STOK=0")).toString(), uzun);
        std::unique_ptr<invoices::Tfaturafrm> f(faturaPenceresi());
        QVERIFY(f);
        f->f1->setText(QStringLiteral("FF000011"));
        DialogSeam::instance().clear();
        QVERIFY(!f->duzelt_kaydetClick());
        const QString mesaj = s("Kalem adı \"%1\" en fazla 150 karakter olabilir; girilen metin 255 karakter.").arg(uzun);
        QVERIFY2(gorulen().join(u'|').contains(mesaj), qPrintable(gorulen().join(u'|')));
        for (const char* tablo : {"fatura", "gelirgiderkalem", "carihareket"})
            QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tablo)), 0);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT FATURALASTIRILDI FROM siparis")), 0);
        db::Dataset& rx = f->store().rx();
        QCOMPARE(rx.recordCount(), 1);
        rx.first();
        QCOMPARE(rx.text(QStringLiteral("ISIM")), uzun);
        rx.setValue(QStringLiteral("ISIM"), uzun.left(150));
        DialogSeam::instance().clear();
        QVERIFY2(f->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.db().scalar(QStringLiteral("SELECT KALEMISIM FROM gelirgiderkalem WHERE FATURAID=?"), {f->faturaId}).toString(),
                 uzun.left(150));
    }
};

QTEST_MAIN(TestOrderInvoiceRoundTrip)
#include "test_order_invoice_round_trip.moc"
