// The listing helpers: column widths and visibility of a list grid, and the SQL fragments the
// list windows append to their statements. Values typed by the user reach SQL only quoted.
#include "u_dokum.h"

#include "client_context.h"

#include "db/dataset.h"
#include "db/dialect.h"

#include <QHeaderView>
#include <QTableView>

// Serves list windows in two ways: it arranges the columns of a grid, and it appends SQL fragments
// to a statement the caller is building as a string list. Column visibility travels as a mask of
// '0' and '1' characters, read from the grid, offered to the user and applied again. The SQL
// helpers add only pieces, so the caller's statement must already define the aliases ch and f and
// have a place where the pieces fit.
void dokum_ikincisutunugenislet(QTableView* grid)
{
    // The second column takes what the first leaves, less 20: a grid 600 wide with a first column
    // of 100 gives it 480. With fewer than two columns nothing happens.
    if (grid && grid->model() && grid->model()->columnCount() > 1)
        grid->setColumnWidth(1, grid->width() - grid->columnWidth(0) - 20);
}

void dokum_satirekle(db::Dataset& tablo, const QString& a, const QString& b)
{
    // The append must come first, as both values are meant for the row it adds.
    tablo.append();
    tablo.setValue(QStringLiteral("A"), a);
    tablo.setValue(QStringLiteral("B"), b);
}

void dokum_sutungorunurlukuygula(const QString& maske, QTableView* grid)
{
    if (!grid)
        return;
    const QHeaderView* header = grid->horizontalHeader();
    // Painting is held back so the grid does not redraw for each column; both calls must stay
    // paired.
    grid->setUpdatesEnabled(false);
    // Mask positions follow the order on screen, which differs from the model's once columns are
    // moved, hence logicalIndex. A column beyond the end of the mask is hidden: "101" on four
    // columns shows the first and third.
    for (int v = 0; v < header->count(); ++v)
        grid->setColumnHidden(header->logicalIndex(v), v >= maske.size() || maske.at(v) != u'1');
    grid->setUpdatesEnabled(true);
}

void dokum_sutunsec(QTableView* grid)
{
    if (!grid || !grid->model())
        return;
    const QHeaderView* header = grid->horizontalHeader();
    QStringList basliklar;
    QString maske;
    for (int v = 0; v < header->count(); ++v) {
        // Titles and mask are gathered in the same screen order that dokum_sutungorunurlukuygula
        // expects, so the chosen mask fits without translation.
        const int c = header->logicalIndex(v);
        basliklar << grid->model()->headerData(c, Qt::Horizontal).toString();
        maske += grid->isColumnHidden(c) ? u'0' : u'1';
    }
    QString secilen;
    // An empty answer is ignored, because applying it would hide every column.
    if (core::ClientContext::current()->openers.coklusecim.sec(basliklar, maske, secilen, 1) && !secilen.isEmpty())
        dokum_sutungorunurlukuygula(secilen, grid);
}

const std::array<HareketTipiMetni, 69>& dokum_tipmetinleri()
{
    // Built once, on first use. The size is part of the type, so adding a row means changing 69
    // here, in the signature and in the header; with too few rows the array would end in an empty
    // entry.
    static const std::array<HareketTipiMetni, 69> tipler{{
        {"N0", "Kasa B/A Dekontu"}, {"N1", "Cariye Nakit Ödeme"}, {"N2", "Cariden Nakit Tahsilat"},
        {"N3", "Bankaya Nakit Yatırma"}, {"N4", "Bankadan Nakit Çekme"}, {"N5", "Kasadan Gider Ödemesi"},
        {"N6", "Kasadan Gelir Tahsilatı"}, {"N7", "Elden Firma Çeki Ödemesi"},
        {"N8", "Elden Müşteri Çeki Tahsilatı"}, {"N9", "Elden Firma Senedi Ödemesi"},
        {"NA", "Elden Müşteri Senedi Tahsilatı"}, {"NB", "Nakit Kasa Virman"},
        {"B0", "Banka Hesap B/A Dekontu"}, {"B2", "Gelen Havale"}, {"B3", "Giden Havale"},
        {"B4", "Banka Gideri"}, {"B5", "Banka Geliri"}, {"B6", "Banka Hesap Virman"},
        {"C0", "Cari Hesap B/A Dekontu"}, {"C3", "G.G Kartından Cariye Virman"},
        {"C4", "Cariden G.G Kartına Virman"}, {"C5", "Cari Hesap Virman"},
        {"G0", "Gelir/Gider B/A Dekontu"}, {"G1", "Gelir/Gider Kartları Virman"},
        {"M1", "Müşteri Çeki Girişi"}, {"M2", "Tahsile Çıkan Çek"}, {"M3", "Çek Ciro"},
        {"M4", "Bankada Tahsil Çek"}, {"M5", "Tahsilden İade Çek"}, {"M6", "Müşteriye İade Çek"},
        {"M7", "Cirodan İade Çek"}, {"M8", "Çek Portföy Değişimi"},
        {"K1", "Firma Çeki Çıkışı"}, {"K2", "Firma Çeki Ödemesi"}, {"K3", "Firma Çeki İadesi"},
        {"F1", "Alış Faturası"}, {"F2", "Satış Faturası"}, {"F3", "Alış İade Faturası"},
        {"F4", "Satış İade Faturası"}, {"F5", "Gelir Faturası"}, {"F6", "Gider Faturası"},
        {"F7", "Alış Fiyat Farkı Faturası"}, {"F8", "Satış Fiyat Farkı Faturası"},
        {"F9", "Alış Vade Farkı Faturası"}, {"FA", "Satış Vade Farkı Faturası"},
        {"FB", "Perakende Satış Faturası"}, {"FC", "Gider Fişi"},
        {"P0", "Pos Hesabı B/A Dekontu"}, {"P1", "Pos Tahsilatı"}, {"P2", "Pos Gelir Tahsilatı"},
        {"P3", "Hesaba Geçen Slip"}, {"P4", "Elden Pos Müşteri Çeki Tahsilatı"},
        {"P5", "Elden Pos Müşteri Senedi Tahsilatı"},
        {"T0", "Kredi Kartı B/A Dekontu"}, {"T1", "Kredi Kartı ile Ödeme"},
        {"T2", "Kredi Kartı ile Gider Ödemesi"}, {"T3", "Elden Kredi Kartı Ödemesi"},
        {"T4", "Banka Hes.Kredi Kartı Ödemesi"},
        {"Q1", "Firma Senedi Çıkışı"}, {"Q2", "Firma Senet Ödemesi"}, {"Q3", "Firma Senedi İadesi"},
        {"Z1", "Müşteri Senet Girişi"}, {"Z2", "Tahsile Çıkan Senet"}, {"Z3", "Senet Ciro"},
        {"Z4", "Bankada Tahsil Senet"}, {"Z5", "Tahsilden İade Senet"}, {"Z6", "Müşteriye İade Senet"},
        {"Z7", "Cirodan İade Senet"}, {"Z8", "Senet Portföy Değişimi"},
    }};
    return tipler;
}

void dokum_tipmetinleriekle(QStringList& sql)
{
    // Adds only the WHEN ... THEN branches, one per type; the caller writes the CASE before them
    // and the END after.
    for (const HareketTipiMetni& t : dokum_tipmetinleri())
        sql << QStringLiteral("WHEN ch.TIP=") + db::quote(QString::fromUtf8(t.kod)) + QStringLiteral(" THEN ")
                   + db::quote(QString::fromUtf8(t.metin));
}

void dokum_carisuzgecekle(const tdokumcarisuzgec& suzgec, QStringList& sql)
{
    // Mode 2 narrows to one account by number, through ANACHID or ID; mode 3 uses the special
    // codes. Any other mode adds nothing. Each piece begins with " and", so a condition must
    // already stand before it.
    if (suzgec.mod == 2) {
        sql << (suzgec.altcarilerle ? QStringLiteral(" and (ch.ANACHID=") : QStringLiteral(" and (ch.ID="))
                   + QString::number(suzgec.chid) + u')';
    } else if (suzgec.mod == 3) {
        // Only codes flagged as present count, and they must all match. Index 0 belongs to
        // OZELKOD1, hence k + 1.
        for (int k = 0; k < 5; ++k) {
            if (suzgec.ozelkodvar[k])
                sql << QStringLiteral(" and (ch.OZELKOD%1=").arg(k + 1) + db::quote(suzgec.ozelkod[k]) + u')';
        }
    }
}

int dokum_faturatipi(int pozisyon)
{
    // The chooser lists the income invoice (11) before the expense invoice (10).
    if (pozisyon == 10)
        return 11;
    // The swap is its own inverse, so the same function also turns a type back into its position.
    if (pozisyon == 11)
        return 10;
    return pozisyon;
}

void dokum_faturatipisuzgecekle(const QString& maske, QStringList& sql)
{
    // Type 0 always passes. It also gives the later "or" pieces something to follow, so a mask
    // without any '1' still makes a valid condition.
    sql << QStringLiteral("and (") << QStringLiteral("(f.ISLEMTIPI=0)");
    // Positions count from 1 and the mask from 0. In "0100000001" positions 2 and 10 are set,
    // which adds types 2 and 11. Characters after the fifteenth are ignored, and a shorter mask
    // simply ends the walk.
    for (int p = 1; p <= 15 && p <= maske.size(); ++p) {
        if (maske.at(p - 1) == u'1')
            sql << QStringLiteral("or (f.ISLEMTIPI=%1)").arg(dokum_faturatipi(p));
    }
    // Closes the bracket opened by the first piece. The pieces carry no blanks at their ends, so
    // the list must be joined with white space.
    sql << QStringLiteral(")");
}
