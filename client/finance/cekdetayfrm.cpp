// The cheque detail window: the data rows of the card by its state, the movements by one bound
// query over the card's ID, and the reload after a movement was opened.
#include "finance/cekdetayfrm.h"

#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "opener_table.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"
#include "grid/number_width.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace finance {
namespace {

// Shows one cheque's card and its movements in a modal window. doldur keeps the cheque ID, fills
// the upper table from the card and calls hareketleriAc, which queries the movements of that ID.
// hareketAc opens a single movement and then calls hareketleriAc again. The grid model is handed a
// pointer to query1_, so it is detached before that member is replaced.
const QColor kParaYesili(0xc0, 0xdc, 0xc0); // money green

// Decodes the literal as UTF-8, without which the Turkish letters of the captions would come out
// garbled.
QString s(const char* t) { return QString::fromUtf8(t); }

// A column's value as text; NULL (a register number never given) shows empty.
QString metin(const db::Dataset& d, const char* alan)
{
    const QString ad = QString::fromLatin1(alan);
    return d.isNull(ad) ? QString() : d.value(ad).toString();
}

// A date column as the clerk reads a date, day first: SQLite hands back the stored text
// "2026-12-19 00:00:00" and PostgreSQL a timestamp, neither of which the card's rows may show.
QString tarihMetni(const db::Dataset& d, const char* alan)
{
    const QString ad = QString::fromLatin1(alan);
    return d.isNull(ad) ? QString() : grid::formatDateTime(d.dateTime(ad));
}

} // namespace

Tcekdetayfrm::Tcekdetayfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cekdetayfrm"));
    setWindowTitle(s("Çek Kartı Hareket Detayı"));
    auto* dikey = new QVBoxLayout(this);
    bilgi_ = new QTableWidget(0, 2, this);
    bilgi_->setObjectName(QStringLiteral("bilgigrid"));
    bilgi_->horizontalHeader()->hide();
    bilgi_->verticalHeader()->hide();
    // Keep equal to the 19 in doldur, which fixes the table's height from it. With the vertical
    // scroll bar off, taller rows would push the last ones out of sight.
    bilgi_->verticalHeader()->setDefaultSectionSize(19);
    bilgi_->setColumnWidth(0, 126);
    bilgi_->setColumnWidth(1, 627);
    bilgi_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bilgi_->setFocusPolicy(Qt::NoFocus); // the focus goes on to the movements
    bilgi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dikey->addWidget(bilgi_);
    model_ = new grid::GridModel(this);
    model_->setColumns({grid::column("TARIH", "Tarih", 125), grid::column("CHKOD", "Hesap Kod", 70),
                        grid::column("CHUNVAN", "Cari Ünvan/Hesap İsmi", 165), grid::column("ACIKLAMA", "Açıklama", 115),
                        grid::column("TIPA", "İşlem Tipi", 140), grid::column("BORC", "Borç", 70, 2),
                        grid::column("ALACAK", "Alacak", 70, 2)});
    // 5 and 6 are the places of BORC and ALACAK in the list above. A column added or moved there
    // has to be followed here and in hareketleriAc.
    for (int c : {5, 6}) {
        grid::ColumnDef d = model_->columns().at(c);
        d.thousands = true;
        model_->setColumnDef(c, d);
    }
    // Tints credit rows, but not their date cell. BORC 0 with ALACAK 150 turns green; a row with
    // both at 0, or with any BORC, gets the empty colour.
    model_->setRowBackground([this](int, int kaynak, int sutun) {
        if (sutun == 0)
            return QColor();
        const bool alacak = model_->value(kaynak, QStringLiteral("BORC")).toDouble() == 0
                            && model_->value(kaynak, QStringLiteral("ALACAK")).toDouble() != 0;
        return alacak ? kParaYesili : QColor();
    });
    grid_ = new grid::GridView(this);
    grid_->setObjectName(QStringLiteral("hareketgrid"));
    grid_->setGridModel(model_);
    dikey->addWidget(grid_, 1);
    // Takes the grid's current source row instead of the clicked view index, because hareketAc
    // looks the ID up in the model by source row.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { hareketAc(grid_->currentSourceRow()); });
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    alt->addWidget(kapat);
    dikey->addLayout(alt);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    resize(800, 480);
}

Tcekdetayfrm::~Tcekdetayfrm() = default;

// The first letter of DURUM chooses the rows: M is a customer cheque, F a company one. M2 gives 12
// rows with its state line, M4 gives 11 without one, and an F state gives 9, lacking the debtor
// and register number too.
QList<QPair<QString, QString>> Tcekdetayfrm::bilgiSatirlari(const db::Dataset& k)
{
    QList<QPair<QString, QString>> r;
    const QString durum = metin(k, "DURUM");
    static const QHash<QString, QString> sonDurum{{QStringLiteral("M1"), s("Portföydeki Müşteri Çeki")},
                                                  {QStringLiteral("M2"), s("Tahsildeki Müşteri Çeki")},
                                                  {QStringLiteral("M3"), s("Ciro Edilmiş Müşteri Çeki")}};
    // A state such as M6 that is not in the table gets no state line, but its other rows still
    // follow.
    if (sonDurum.contains(durum))
        r << qMakePair(s("Çek Son Durumu"), sonDurum.value(durum));
    const bool musteri = durum.startsWith(u'M');
    // The list is still empty at this return, since the states looked up above all begin with M.
    if (!musteri && !durum.startsWith(u'F'))
        return r;
    const QString tel = metin(k, "BANKATEL1") + u'-' + metin(k, "BANKATEL2") + u' ' + metin(k, "BANKAYETKILI");
    r << qMakePair(musteri ? s("Alınış Tarihi") : s("Veriliş Tarihi"), tarihMetni(k, "TARIH"))
      << qMakePair(s("Vade Tarihi"), tarihMetni(k, "VADETARIH")) << qMakePair(s("Valör"), tarihMetni(k, "VALOR"))
      << qMakePair(s("Banka"), metin(k, "BANKAISIM")) << qMakePair(s("Şube"), metin(k, "BANKASUBE"))
      << qMakePair(s("Telefon/Yetkili"), tel);
    if (musteri)
        r << qMakePair(s("Borçlusu"), metin(k, "BORCLUADI"));
    r << qMakePair(s("Çek No"), metin(k, "CEKNO")) << qMakePair(s("Hesap No"), metin(k, "HESAPNO"));
    if (musteri)
        r << qMakePair(s("Kayıt No"), metin(k, "KAYITNO"));
    r << qMakePair(s("Tutar"), core::FieldBindings::tutarMetni(k.value(QStringLiteral("TUTAR")).toDouble()));
    return r;
}

// The account's code and name come from the first of CHID, GELIRGIDERID and PORTFOYID that is
// above 0. The outer joins keep a movement that has none of them. The only bound value is the
// cheque ID.
QString Tcekdetayfrm::hareketSql()
{
    // These pairs are pasted into the statement as quoted literals, so a name containing an
    // apostrophe would break it. A TIP not listed here yields a NULL TIPA, as the CASE has no
    // ELSE.
    static const std::pair<const char*, const char*> tipler[] = {
        {"N7", "Elden Firma Çeki Ödemesi"}, {"N8", "Elden Müşteri Çeki Tahsilatı"}, {"M1", "Müşteri Çeki Girişi"},
        {"M2", "Tahsile Çıkan Çek"},        {"M3", "Çek Ciro"},                     {"M4", "Bankada Tahsil Çek"},
        {"M5", "Tahsilden İade Çek"},       {"M6", "Müşteriye İade Çek"},           {"M7", "Cirodan İade Çek"},
        {"M8", "Çek Portföy Değişimi"},     {"K1", "Firma Çek Çıkışı"},             {"K2", "Firma Çeki Ödemesi"},
        {"K3", "Firma Çeki İadesi"}};
    QStringList sql{QStringLiteral("SELECT"), QStringLiteral("ch.ID,ch.TIP,ch.CHID,ch.GELIRGIDERID,ch.PORTFOYID,ch.TARIH,ch.ACIKLAMA,"),
                    QStringLiteral("ch.ISLEMTIPI,ch.ISLEMTIPIA,ch.EVRAKNO,"),
                    QStringLiteral("ch.ODENDIMI,ch.ODENDIMIA,ch.VADETARIH,ch.BORC,ch.ALACAK,"), QStringLiteral("CASE"),
                    QStringLiteral("when ch.CHID>0 then chtanim.CHKOD"), QStringLiteral("when ch.GELIRGIDERID>0 then gelirgidertanim.KARTKODU"),
                    QStringLiteral("when ch.PORTFOYID>0 then portfoytanim.PORTFOYKOD"), QStringLiteral("END AS CHKOD,"),
                    QStringLiteral("CASE"), QStringLiteral("when ch.CHID>0 then chtanim.CHUNVAN"),
                    QStringLiteral("when ch.GELIRGIDERID>0 then gelirgidertanim.KARTISMI"),
                    QStringLiteral("when ch.PORTFOYID>0 then portfoytanim.PORTFOYISIM"), QStringLiteral("END AS CHUNVAN,"),
                    QStringLiteral("CASE")};
    for (const auto& [kod, ad] : tipler)
        sql << QStringLiteral("WHEN ch.TIP='%1' THEN '%2'").arg(QLatin1String(kod), s(ad));
    // The ID settles the order within one date, so the last row is the latest movement, which
    // hareketleriAc selects by default.
    sql << QStringLiteral("END as TIPA") << QStringLiteral("from carihareket ch")
        << QStringLiteral("LEFT OUTER JOIN chtanim ON (ch.CHID=chtanim.ID)")
        << QStringLiteral("LEFT OUTER JOIN gelirgidertanim ON (ch.GELIRGIDERID=gelirgidertanim.ID)")
        << QStringLiteral("LEFT OUTER JOIN portfoytanim ON (ch.PORTFOYID=portfoytanim.ID)")
        << QStringLiteral("where (ch.CEKID=?)") << QStringLiteral("ORDER BY ch.TARIH ASC,ch.ID ASC");
    return sql.join(u'\n');
}

void Tcekdetayfrm::doldur(qint64 cekId)
{
    cekId_ = cekId;
    db::Connection& c = core::ClientContext::current()->data.FirmaConnection;
    db::Dataset kart = c.query(QStringLiteral("SELECT * FROM cektanim WHERE ID=?"), {cekId});
    kart.first();
    // When no card is found the list is empty: the upper table shrinks to 4 px and the movements
    // are still queried.
    const auto satirlar = kart.recordCount() ? bilgiSatirlari(kart) : QList<QPair<QString, QString>>{};
    bilgi_->setRowCount(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        // setItem passes ownership to the table, which deletes the item it replaces, so a repeated
        // call does not leak.
        bilgi_->setItem(i, 0, new QTableWidgetItem(satirlar.at(i).first));
        auto* deger = new QTableWidgetItem(satirlar.at(i).second);
        deger->setBackground(Qt::white);
        bilgi_->setItem(i, 1, deger);
    }
    // 12 rows make 12 * 19 + 4 = 232 px, and the movement grid takes the rest of the window.
    bilgi_->setFixedHeight(int(satirlar.size()) * 19 + 4);
    hareketleriAc();
}

// Runs the query again and returns to the same movement by its ID, because its row number may
// differ after the reload.
void Tcekdetayfrm::hareketleriAc()
{
    // The selected ID has to be read before the model loses its dataset.
    const int eski = grid_->currentSourceRow();
    const QVariant eskiId = eski >= 0 ? model_->value(eski, QStringLiteral("ID")) : QVariant();
    model_->setDataset(nullptr);
    query1_ = core::ClientContext::current()->data.FirmaConnection.query(hareketSql(), {cekId_});
    // Converted before the model receives the dataset, so the grid is given dates even where the
    // database returned text.
    query1_.convertToDateTime({QStringLiteral("TARIH"), QStringLiteral("VADETARIH")}, true);
    model_->setDataset(&query1_);
    // Borç and Alacak as wide as their widest amount: 12.345.678,90 showed cut in 70 px.
    for (int c : {5, 6})
        model_->setColumnWidth(c, qMax(model_->columns().at(c).width, grid::numberColumnWidth(grid_, *model_, c)));
    grid_->applyColumns();
    // The last row is the fallback for a first load or a movement that has vanished; with no rows
    // this is -1 and nothing is selected.
    int hedef = model_->sourceRowCount() - 1;
    for (int i = 0; eskiId.isValid() && i < model_->sourceRowCount(); ++i)
        if (model_->value(i, QStringLiteral("ID")) == eskiId)
            hedef = i;
    if (hedef >= 0)
        grid_->setCurrentSourceRow(hedef);
}

void Tcekdetayfrm::hareketAc(int sourceRow)
{
    // A negative row means there is no current movement to open.
    if (sourceRow < 0)
        return;
    core::carihareket_ac(model_->value(sourceRow, QStringLiteral("ID")).toLongLong(), {});
    hareketleriAc(); // the movement may have changed or gone
}

// exec blocks until the window closes, so the data and the focus must be set before it.
void Tcekdetayfrm::cekDetayGoster(qint64 cekId)
{
    doldur(cekId);
    grid_->setFocus();
    exec();
}

void cekDetayAcicisiniKaydet(core::OpenerTable& tablo)
{
    // The lambda captures nothing and may outlive this call. Each window lives on its stack and is
    // destroyed once closed.
    tablo.cekdetay.cekDetayGoster = [](qint64 cekId) {
        Tcekdetayfrm f(QApplication::activeWindow());
        f.cekDetayGoster(cekId);
    };
}

} // namespace finance
