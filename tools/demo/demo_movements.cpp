// The demo's movements and report definitions, written by the savers the client itself uses.
#include "demo_movements.h"

#include "data2.h"
#include "stock/warehouse_slip.h"
#include "finance/transaction_input.h"
#include "finance/transaction_poster.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "text/cp1254.h"
#include "text/save_file.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace demo {
namespace {

// Posts opening balances, a warehouse entry slip, a sales invoice and a cash collection to a
// firm's database, and separately writes two report definition files. writeDemoMovements turns
// codes into row IDs through idOf, fills an input object for each movement and hands it to its
// saver; the first failure ends the run with a message in `error`. Accounts M001 and S001, stock
// cards ST001 to ST003, warehouse D001 and cash desk K001 must be there beforehand, since they are
// looked up and not created. writeDemoReports needs no database and touches only files.
QString u8(const char* t) { return QString::fromUtf8(t); }

// An opening balance through the poster, as the transaction window posts it: one "Açılış" leg,
// C1 on the debit side, C2 on the credit side, that is its own transaction (ISLEMID, SIRA 1), so
// that the ledger and the journal open it.
bool openingBalance(db::Connection& firm, const char* account, double debit, double credit, const QDate& day,
                    QString* error)
{
    // Declared before the poster that is built on it, so it is also destroyed after it.
    core::Tdata2 writer(firm);
    finance::TransactionPoster poster(writer, firm, demoUserDescription());
    finance::TransactionInput input;
    // The code carries the side and the amount stays positive: 12500 and 0 give C1 with 12500,
    // while 0 and 8400 give C2 with 8400. If both were given, the debit would win and the credit
    // would be ignored.
    input.kod = debit > 0 ? QStringLiteral("C1") : QStringLiteral("C2");
    input.tarih = day;
    input.evrakNo = QStringLiteral("ACILIS");
    input.aciklama = u8("Açılış Bakiyesi");
    input.tutar = debit > 0 ? debit : credit;
    input.cari1 = idOf(firm, "chtanim", "CHKOD", account);
    if (poster.yeniKaydet(input) > 0)
        return true;
    *error = poster.hata();
    return false;
}

bool writeReport(const QString& path, const QStringList& lines, QString* error)
{
    // An existing file counts as success and is left untouched, so a report edited by the user
    // survives another run.
    if (QFileInfo::exists(path))
        return true;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a write that
    // breaks off leaves no half file for the test above to take as finished.
    QSaveFile f(path);
    // The last line gets its CRLF as well; the text is converted to code page 1254, the Turkish
    // Windows one, not written as UTF-8.
    if (f.open(QIODevice::WriteOnly)
        && text::saveFileWhole(f, text::toCp1254(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))))
        return true;
    *error = path + QStringLiteral(": ") + f.errorString();
    return false;
}

// A sales invoice to M001 of two cards from the first warehouse, through the invoice store.
bool salesInvoice(db::Connection& firm, const QDate& day, QString* error)
{
    invoices::InvoiceStore store(firm);
    // The document is started before its values and lines are filled. `v` and `rx` below are
    // references into the store, so writing to them changes what yeniKaydet saves.
    store.yeniEvrak(QStringLiteral("F2"));
    invoices::InvoiceValues& v = store.degerler();
    v.cariId = idOf(firm, "chtanim", "CHKOD", "M001");
    // The account's title and address on the document, as the window copies them.
    db::Dataset account;
    // When this finds no row, the title and address fields stay as they were and the invoice is
    // still saved.
    if (firm.query(QStringLiteral("SELECT CHUNVAN, CHADRESFATURA, VERGIDAIRESI, VERGINO, ILI, ILCESI FROM chtanim WHERE ID=?"),
                   account, {v.cariId})
        && !account.isEmpty()) {
        account.first();
        v.chUnvan = account.text(QStringLiteral("CHUNVAN"));
        v.chAdres = account.text(QStringLiteral("CHADRESFATURA"));
        v.chVergiDairesi = account.text(QStringLiteral("VERGIDAIRESI"));
        v.chVergiNo = account.text(QStringLiteral("VERGINO"));
        v.chIli = account.text(QStringLiteral("ILI"));
        v.chIlcesi = account.text(QStringLiteral("ILCESI"));
    }
    v.faturaNo = QStringLiteral("SF0001");
    // `day` is 1 January, so all three dates become 15 January.
    v.tarih = v.irsaliyeTarih = v.vadeTarih = day.addDays(14);
    v.aciklama = u8("Ocak satışı");
    v.depoId = idOf(firm, "depotanim", "DEPOKOD", "D001");
    // Less than the entry slip brings into the same warehouse: 120 - 10 leaves 110 of ST001, and
    // 80 - 5 leaves 75 of ST002.
    const struct { const char* code; double quantity; } lines[] = {{"ST001", 10}, {"ST002", 5}};
    db::Dataset& rx = store.rx();
    for (const auto& line : lines) {
        db::Dataset card;
        // A failed query and a missing card end alike, and before yeniKaydet, so no invoice is
        // saved with only part of its lines.
        if (!firm.query(QStringLiteral("SELECT ID, STOKKOD, STOKISIM, BIRIM, FIYAT1, KDVYUZDE FROM stoktanim WHERE STOKKOD=?"),
                        card, {QLatin1String(line.code)})
            || card.isEmpty()) {
            *error = QStringLiteral("stok kartı yok: %1").arg(QLatin1String(line.code));
            return false;
        }
        card.first();
        const double price = card.number(QStringLiteral("FIYAT1"));
        rx.append();
        rx.setValue(QStringLiteral("KALEMTIP"), invoices::StokKalemi);
        // Taken from the row count after the append, which gives the lines running numbers in the
        // order of `lines`.
        rx.setValue(QStringLiteral("ID"), rx.recordCount());
        rx.setValue(QStringLiteral("STOKID"), card.integer(QStringLiteral("ID")));
        rx.setValue(QStringLiteral("DEPOID"), v.depoId);
        rx.setValue(QStringLiteral("KOD"), card.text(QStringLiteral("STOKKOD")));
        rx.setValue(QStringLiteral("ISIM"), card.text(QStringLiteral("STOKISIM")));
        rx.setValue(QStringLiteral("BIRIM"), card.text(QStringLiteral("BIRIM")));
        // The second unit, quantity and price repeat the first, because the lines are entered in
        // the card's own unit.
        rx.setValue(QStringLiteral("BIRIM2"), card.text(QStringLiteral("BIRIM")));
        rx.setValue(QStringLiteral("MIKTAR"), line.quantity);
        rx.setValue(QStringLiteral("MIKTAR2"), line.quantity);
        rx.setValue(QStringLiteral("FIYAT"), price);
        rx.setValue(QStringLiteral("FIYAT2"), price);
        // With the demo prices 10 x 185 gives 1850 and 5 x 210 gives 1050. The VAT rate is stored
        // beside the amount, not added to it.
        rx.setValue(QStringLiteral("TUTAR"), line.quantity * price);
        rx.setValue(QStringLiteral("KDVYUZDE"), card.number(QStringLiteral("KDVYUZDE")));
        // Set to 0 explicitly, so that the line holds numbers in these columns when the totals are
        // computed.
        for (const char* column : {"KI1", "KI2", "KI3", "TEVKIFAT"})
            rx.setValue(QLatin1String(column), 0);
    }
    // Has to follow the last line and precede the save, since the lines were written straight into
    // `rx`.
    store.toplamlariYenile();
    if (!store.yeniKaydet(demoUserDescription())) {
        *error = store.hata();
        return false;
    }
    return true;
}

// A cash collection of 1.000,00 from M001 into the central cash desk, through the poster, dated
// today: the cash book opens on today, so its first look shows the collection.
bool cashCollection(db::Connection& firm, const QDate& day, QString* error)
{
    core::Tdata2 writer(firm);
    finance::TransactionPoster poster(writer, firm, demoUserDescription());
    finance::TransactionInput input;
    input.kod = QStringLiteral("N2");
    input.tarih = day;
    input.evrakNo = QStringLiteral("TM0001");
    input.aciklama = u8("Fatura tahsilatı");
    input.tutar = 1000.0;
    input.cari1 = idOf(firm, "chtanim", "CHKOD", "M001");
    // The cash desk is a row of chtanim like the customer, so the same lookup serves both; only
    // the input field tells them apart.
    input.kasa1 = idOf(firm, "chtanim", "CHKOD", "K001");
    if (poster.yeniKaydet(input) > 0)
        return true;
    *error = poster.hata();
    return false;
}

} // namespace

qint64 idOf(db::Connection& c, const char* table, const char* codeColumn, const char* code)
{
    // SQL placeholders cannot stand for table or column names, so these two are put into the text
    // and must be fixed names from the code, never user input. The code itself is bound:
    // "chtanim", "CHKOD", "M001" runs SELECT ID FROM chtanim WHERE CHKOD=? with M001.
    return db::Dataset::toInteger(
        c.scalar(QStringLiteral("SELECT ID FROM %1 WHERE %2=?").arg(QLatin1String(table), QLatin1String(codeColumn)),
                 {QLatin1String(code)}, 0));
}

// Expects a database without these movements: nothing checks for SF0001 or DG0001 first, so a
// second run would try to save them again. The setup program calls it only while filling a new
// database.
bool writeDemoMovements(db::Connection& firm, QString* error)
{
    const QDate day(QDate::currentDate().year(), 1, 1);
    // Each balance is saved on its own, and S001 is not tried when M001 fails.
    if (!openingBalance(firm, "M001", 12500.0, 0, day, error) || !openingBalance(firm, "S001", 0, 8400.0, day, error))
        return false;
    stock::WarehouseSlip slip(stock::DepoGiris);
    slip.tarih = day;
    slip.evrakNo = QStringLiteral("DG0001");
    slip.aciklama = u8("Açılış Stoku");
    slip.birinciDepo = idOf(firm, "depotanim", "DEPOKOD", "D001");
    const struct { const char* code; double quantity; } lines[] = {{"ST001", 120}, {"ST002", 80}, {"ST003", 45}};
    for (const auto& line : lines) {
        db::Dataset card;
        if (!firm.query(QStringLiteral("SELECT ID, STOKKOD, STOKISIM, BIRIM FROM stoktanim WHERE STOKKOD=?"), card,
                        {QLatin1String(line.code)})
            || card.isEmpty()) {
            *error = QStringLiteral("stok kartı yok: %1").arg(QLatin1String(line.code));
            return false;
        }
        card.first();
        stock::DepoFisKalemi k;
        k.stokId = card.integer(QStringLiteral("ID"));
        k.stokKod = card.text(QStringLiteral("STOKKOD"));
        k.stokIsim = card.text(QStringLiteral("STOKISIM"));
        k.birim = k.birim2 = card.text(QStringLiteral("BIRIM"));
        k.miktar = k.miktar2 = line.quantity;
        slip.kalemEkle(k);
        // The history entry is filled by position: ID, code, name, quantity, then unit, with the
        // quantity ahead of the unit.
        slip.gecmiseEkle({k.stokId, k.stokKod, k.stokIsim, k.miktar, k.birim});
    }
    stock::WarehouseSlipStore store(firm);
    // Saved once after the loop, so a missing stock card leaves no partial slip behind.
    if (!store.kaydet(slip, demoUserDescription())) {
        *error = store.hata();
        return false;
    }
    // The entry slip is already saved when the invoice sells from its warehouse. The collection
    // takes today's date instead of `day`.
    return salesInvoice(firm, day, error) && cashCollection(firm, QDate::currentDate(), error);
}

bool writeDemoReports(const QString& hazirFolder, QString* error)
{
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    if (!QDir().mkpath(hazirFolder)) {
        *error = hazirFolder + QStringLiteral(": klasör oluşturulamadı");
        return false;
    }
    const QDir dir(hazirFolder);
    // Each field line starts with a column or alias of the SELECT further down, so the two must be
    // changed together. The LEFT JOIN with COALESCE keeps accounts without movements in the list,
    // with zeros; a debit of 0 and a credit of 8400 give a BAKIYE of -8400.
    const QStringList accounts{
        u8("<VELTTicari Rapor Tanımı>"), u8("RAPORISIM=Cari Hesap Bakiye Listesi"),
        u8("FORMBASLIK=Cari Hesap Bakiye Listesi"), u8("RAPORACIKLAMA=Cari hesaplar, borç, alacak ve bakiyeleri"),
        QStringLiteral("FORMENI=640"), QStringLiteral("Basla ALANTANIM"), QStringLiteral("@CHKOD,80,Kod,Kalin"),
        u8("@CHUNVAN,220,Ünvan,Normal"), u8("@BORC,90,Borç,Normal,Beyaz,$2"), QStringLiteral("@ALACAK,90,Alacak,Normal,Beyaz,$2"),
        QStringLiteral("@BAKIYE,90,Bakiye,Kalin,Beyaz,$2"), QStringLiteral("Bitir"), QStringLiteral("Basla SQLKOD"),
        QStringLiteral("@SELECT chtanim.CHKOD, chtanim.CHUNVAN, COALESCE(SUM(carihareket.BORC),0) AS BORC,"),
        QStringLiteral("@COALESCE(SUM(carihareket.ALACAK),0) AS ALACAK,"),
        QStringLiteral("@COALESCE(SUM(carihareket.BORC),0)-COALESCE(SUM(carihareket.ALACAK),0) AS BAKIYE"),
        QStringLiteral("@FROM chtanim LEFT JOIN carihareket ON carihareket.CHID=chtanim.ID"),
        QStringLiteral("@GROUP BY chtanim.CHKOD, chtanim.CHUNVAN"), QStringLiteral("@ORDER BY chtanim.CHKOD"),
        QStringLiteral("Bitir"), QStringLiteral("Bitir Rapor")};
    // The five field names again match the selected columns, here read straight from the stock
    // cards without a join.
    const QStringList stocks{
        u8("<VELTTicari Rapor Tanımı>"), u8("RAPORISIM=Stok Fiyat Listesi"), u8("FORMBASLIK=Stok Fiyat Listesi"),
        u8("RAPORACIKLAMA=Stok kartları, birimleri ve fiyatları"), QStringLiteral("FORMENI=600"),
        QStringLiteral("Basla ALANTANIM"), QStringLiteral("@STOKKOD,80,Kod,Kalin"), u8("@STOKISIM,220,Stok İsmi,Normal"),
        QStringLiteral("@BIRIM,60,Birim,Normal"), u8("@FIYAT1,90,Satış Fiyatı,Normal,Beyaz,$2"),
        u8("@FIYATALIS,90,Alış Fiyatı,Normal,Beyaz,$2"), QStringLiteral("Bitir"), QStringLiteral("Basla SQLKOD"),
        QStringLiteral("@SELECT STOKKOD, STOKISIM, BIRIM, FIYAT1, FIYATALIS FROM stoktanim"),
        QStringLiteral("@ORDER BY STOKKOD"), QStringLiteral("Bitir"), QStringLiteral("Bitir Rapor")};
    // The second report is tried only when the first was written or already there.
    return writeReport(dir.filePath(u8("Cari,Cari Hesap Bakiye Listesi.velt")), accounts, error)
        && writeReport(dir.filePath(u8("Stok,Stok Fiyat Listesi.velt")), stocks, error);
}

} // namespace demo
