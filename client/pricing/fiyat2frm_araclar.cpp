// The price-list editor's line-grid tools: the check-box filter, the context menu with its
// placing, clearing, percentage change and fills over PriceListGridTools, and find. None of them
// writes the database; the editor's save writes what they changed.
#include "pricing/fiyat2frm.h"

#include "pricing/fiyat_satir_modeli.h"
#include "pricing/fiyatkopyala_formu.h"
#include "pricing/price_copy.h"
#include "pricing/price_list_tools.h"

#include "refused_rows.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"

#include "bind_scm.h"
#include "u_genel_arama.h"
#include "u_sec_fiyat.h"

#include "grid/grid_view.h"

#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace pricing {

namespace {
// The five caption tables share one index: 0 is the price, 1 to 3 are the discounts. The same
// number selects deger[sutun] in a row and the model column Fiyat + sutun, so the order must stay
// the same in all of them.
const char* const kYerlestir[4] = {"Seçili Satırlara Fiyat Yerleştir", "Seçili Satırlara İskonto 1 Yerleştir",
                                   "Seçili Satırlara İskonto 2 Yerleştir", "Seçili Satırlara İskonto 3 Yerleştir"};
const char* const kSifirla[4] = {"Seçili Satırlarda Fiyat Sıfırla", "Seçili Satırlarda İskonto 1 Sıfırla",
                                 "Seçili Satırlarda İskonto 2 Sıfırla", "Seçili Satırlarda İskonto 3 Sıfırla"};
const char* const kDegerSorusu[4] = {"Fiyat Belirtin", "İskonto 1 % Belirtin", "İskonto 2 % Belirtin",
                                     "İskonto 3 % Belirtin"};
const char* const kExcelDoldur[4] = {"Fiyat Değerlerini Excel'den Doldur", "İskonto1 Değerlerini Excel'den Doldur",
                                     "İskonto2 Değerlerini Excel'den Doldur", "İskonto3 Değerlerini Excel'den Doldur"};
const char* const kDolduruldu[4] = {" Stok Kartı İçin Fiyat Değeri Dolduruldu", " Stok Kartı İçin İskonto1 Değeri Dolduruldu",
                                    " Stok Kartı İçin İskonto2 Değeri Dolduruldu", " Stok Kartı İçin İskonto3 Değeri Dolduruldu"};
QString u(const char* t) { return QString::fromUtf8(t); }

// The wait window's text for row i of n.
void beklemeAdimi(int i, int n) { scm_bekleme_goster2(QStringLiteral("Bekleyin (%1/%2)").arg(i + 1).arg(n)); }

// The file to read: a scripted answer's value when the seam answers "dosyaac", else the open
// dialog over the files the import reads.
QString acilacakDosya(QWidget* sahip)
{
    // With a scripted answer the real dialog never opens. In both cases an empty result makes
    // exceldenDoldur stop before anything is read.
    ui::DialogAnswer cevap;
    const ui::ShownDialog d{QStringLiteral("dosyaac"), QStringLiteral("Aç"), QStringLiteral("Microsoft Office Excel Dosyası"), {}};
    if (ui::DialogSeam::instance().intercept(d, &cevap))
        return cevap.value.toString();
    return QFileDialog::getOpenFileName(sahip, QStringLiteral("Aç"), QString(),
                                        QStringLiteral("Microsoft Office Excel Dosyası (*.xls *.xlsx *.csv)"));
}
} // namespace

// Builds the filter boxes and the context menu. Both boxes exist before either is connected,
// because filtreUygula checks only CheckBox1 for null but reads CheckBox2 as well.
void Tfiyat2frm::araclariKur(QVBoxLayout* kok)
{
    cgrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* kutular = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Sadece İşaretli Stok Kartları"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Sadece Aktif Stok Kartları"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Set before the toggled signal is connected, so it triggers no filtering by itself; the
    // filtreUygula call at the end applies this starting state.
    CheckBox2->setChecked(true);
    for (QCheckBox* k : {CheckBox1, CheckBox2}) {
        k->setFocusPolicy(Qt::NoFocus);
        kutular->addWidget(k);
        connect(k, &QCheckBox::toggled, this, [this] { filtreUygula(); });
    }
    kutular->addStretch(1);
    SpeedButton5 = new QPushButton(QStringLiteral("Excel'e Gönder"), this);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setFocusPolicy(Qt::NoFocus);
    SpeedButton5->hide();
    kutular->addWidget(SpeedButton5);
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { excelegonder(); });
    kok->addLayout(kutular);

    popup = new QMenu(this);
    QAction* doldur = popup->addAction(QStringLiteral("Listeyi Başka Bir Listeden Doldur"));
    popup->setDefaultAction(doldur);
    connect(doldur, &QAction::triggered, this, [this] { baskaListedenDoldur(); });
    QMenu* excel = popup->addMenu(QStringLiteral("Değerleri Excel'den Doldur"));
    // k is captured by value, so each action keeps its own column after the loop has moved on. A
    // reference would dangle once the loop ends.
    for (int k = 0; k < 4; ++k)
        connect(excel->addAction(u(kExcelDoldur[k])), &QAction::triggered, this, [this, k] { exceldenDoldur(k); });
    popup->addSeparator();
    connect(popup->addAction(QStringLiteral("Seçili Satırlarda Fiyatı Arttır/Azalt")), &QAction::triggered, this,
            [this] { fiyatArttirAzalt(); });
    QMenu* dagit = popup->addMenu(QStringLiteral("Değeri Satırlara Dağıt"));
    for (int k = 0; k < 4; ++k)
        connect(dagit->addAction(u(kYerlestir[k])), &QAction::triggered, this, [this, k] { seciliSatirlaraYaz(k, false); });
    dagit->addSeparator();
    for (int k = 0; k < 4; ++k)
        connect(dagit->addAction(u(kSifirla[k])), &QAction::triggered, this, [this, k] { seciliSatirlaraYaz(k, true); });
    popup->addSeparator();
    connect(popup->addAction(QStringLiteral("Bul [Ctrl-F]")), &QAction::triggered, this, [this] { bul(); });
    connect(popup->addAction(QStringLiteral("Sonrakini Bul [F3]")), &QAction::triggered, this, [this] { sonrakiniBul(true); });
    connect(popup->addAction(QStringLiteral("Öncekini Bul [Ctrl+F3]")), &QAction::triggered, this,
            [this] { sonrakiniBul(false); });
    cgrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the grid, the signal gives the position in viewport coordinates,
    // so it is mapped through the viewport and not through cgrid itself.
    connect(cgrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup->exec(cgrid->viewport()->mapToGlobal(p)); });
    filtreUygula();
}

// The predicate reads the boxes and satirlar_ when it runs, not when it is installed, so
// model_->yenile() can reapply it to changed rows. The range check covers a row number that
// satirlar_ doesn't hold.
void Tfiyat2frm::filtreUygula()
{
    if (!CheckBox1)
        return;
    model_->suzgecAyarla([this](int r) {
        return r >= 0 && r < satirlar_.size()
            && PriceListGridTools::gorunur(satirlar_[r], CheckBox1->isChecked(), CheckBox2->isChecked());
    });
}

// Returns indexes into satirlar_, not view rows, in ascending order. selectedRows lists only rows
// selected across all columns and promises no order, hence the sort. With nothing selected, the
// current row stands in; with no current row either, the list is empty.
QList<int> Tfiyat2frm::seciliSatirlar() const
{
    QList<int> out;
    for (const QModelIndex& i : cgrid->selectionModel()->selectedRows())
        if (const int r = model_->sourceRow(i.row()); r >= 0)
            out << r;
    std::sort(out.begin(), out.end());
    if (out.isEmpty() && cgrid->currentSourceRow() >= 0)
        out << cgrid->currentSourceRow();
    return out;
}

// Common ending of the operations that change rows. The filter runs first because changed values
// can alter which rows are shown; focus is then restored by stock id, which stays valid when view
// positions shift. The change flag is recomputed from kaydedilmemisVar rather than simply set.
void Tfiyat2frm::satirlarDegistirildi(qint64 odak)
{
    model_->yenile(); // re-applies the filter
    stokuOdakla(odak);
    setDegisiklikVar(kaydedilmemisVar());
}

// Writes one value to a column of the selected rows, or clears that column when sifirla is true.
// sutun is 0 for the price and 1 to 3 for the discounts.
void Tfiyat2frm::seciliSatirlaraYaz(int sutun, bool sifirla)
{
    if (sutun < 0 || sutun > 3 || cgrid->isHidden())
        return;
    const int odakSatir = cgrid->currentSourceRow();
    std::optional<double> deger;
    if (!sifirla) {
        const double onceki = odakSatir >= 0 && odakSatir < satirlar_.size()
            ? satirlar_[odakSatir].deger[sutun].value_or(0) : 0;
        const double v = scm_sayisecim(u(kDegerSorusu[sutun]), sutun == 0 ? 4 : 2, onceki);
        // -1 is treated as no answer, so it can't be placed as a value.
        if (v == -1)
            return;
        // The limit check gets the model column, so sutun 2 becomes Fiyat + 2, the second
        // discount. The value also goes in as Turkish-formatted text, with a decimal comma: 12.5
        // is passed as "12,5".
        const QString neden = FiyatSatirModeli::sinirDisiNedeni(
            FiyatSatirModeli::Fiyat + sutun, v, QLocale(QLocale::Turkish).toString(v, 'g', 15));
        if (!neden.isEmpty()) {
            scm_mesaj_kritikdur(neden);
            return;
        }
        deger = v;
    }
    const QList<int> satirlar = seciliSatirlar();
    if (satirlar.isEmpty())
        return;
    PriceListGridTools araclar(satirlar_);
    // A single row is written without asking; more than one must be confirmed from a list of the
    // affected rows. *deger is read only when placing, where it has been set; when clearing it is
    // still empty.
    if (satirlar.size() > 1
        && !scm_listeonay(sifirla ? PriceListGridTools::sifirlamaSorusu() : PriceListGridTools::yerlestirmeSorusu(*deger),
                          araclar.onaySatirlari(satirlar)))
        return;
    // The focused stock is noted before the rows change, since the refresh may give it another
    // view row.
    const qint64 odak = odaktakiStok();
    scm_bekleme_goster();
    // Rows go to the tools one at a time, as one-element lists, so that the wait window can show
    // progress between them, such as 3/10 at i = 2.
    for (int i = 0; i < satirlar.size(); ++i) {
        beklemeAdimi(i, int(satirlar.size()));
        araclar.seciliSatirlaraYaz({satirlar[i]}, sutun, deger);
    }
    satirlarDegistirildi(odak);
    scm_bekleme_kapat();
}

// The percentage and the number of decimals come from the price copy dialog. As in
// seciliSatirlaraYaz, more than one row needs confirmation and the rows are changed one by one for
// the progress text.
void Tfiyat2frm::fiyatArttirAzalt()
{
    if (cgrid->isHidden())
        return;
    Tfiyatkopyalafrm& d = fiyatkopyalafrm();
    if (!d.secenekSor(0))
        return;
    const double p = d.yuzdeOrani();
    const int ondalik = kopyaOndalik(d.ondalik->currentIndex());
    const QList<int> satirlar = seciliSatirlar();
    PriceListGridTools araclar(satirlar_);
    if (satirlar.size() > 1 && !scm_listeonay(PriceListGridTools::degistirmeSorusu(p), araclar.onaySatirlari(satirlar)))
        return;
    const qint64 odak = odaktakiStok();
    scm_bekleme_goster();
    for (int i = 0; i < satirlar.size(); ++i) {
        beklemeAdimi(i, int(satirlar.size()));
        araclar.fiyatDegistir({satirlar[i]}, p, ondalik);
    }
    satirlarDegistirildi(odak);
    scm_bekleme_kapat();
}

void Tfiyat2frm::baskaListedenDoldur()
{
    if (cgrid->isHidden())
        return;
    // The position in this list is the source code itself: 0 to 6 are passed unchanged to
    // karttanDoldur, and 7 leads to the choice of another list. Inserting or reordering entries
    // would change what is filled.
    const int kaynak = scm_teklisecim({QStringLiteral("Alış Fiyat Listesi"), QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2"),
                                       QStringLiteral("Fiyat 3"), QStringLiteral("Fiyat 4"), QStringLiteral("Fiyat 5"),
                                       QStringLiteral("Perakende Satış Fiyatı"), QStringLiteral("Başka Fiyat Listesi")},
                                      7);
    if (kaynak < 0 || kaynak > 7)
        return;
    PriceListGridTools araclar(satirlar_);
    const qint64 odak = odaktakiStok();
    bool ok = false;
    if (kaynak < 7) {
        const int kapsam = scm_teklisecim({QStringLiteral("Seçili Ürünler İçin Fiyat Doldur"),
                                           QStringLiteral("Tüm Ürünler İçin Fiyat Doldur")},
                                          0);
        if (kapsam < 0)
            return;
        // An empty optional means all products. For the selected ones it is engaged before the
        // loop, so a selection without rows stays an empty list and doesn't turn into all
        // products.
        std::optional<QList<qint64>> stoklar;
        if (kapsam == 0) {
            stoklar.emplace();
            for (int r : seciliSatirlar())
                stoklar->append(satirlar_[r].stokId);
        }
        scm_bekleme_goster();
        ok = araclar.karttanDoldur(connection_, kaynak, stoklar);
    } else {
        const qint64 liste = sec_fiyatlistesi(QString(), false, false);
        if (liste <= 0)
            return;
        // alt stays 0 for a list without sub-lists, and no question is asked. If it has some, one
        // must be chosen, otherwise the fill is given up.
        qint64 alt = 0;
        if (store_.altListeSayisi(liste) > 0 && (alt = sec_fiyataltliste(QString(), false, true, liste)) <= 0)
            return;
        const QString maske = scm_coklusecim({QStringLiteral("Fiyat"), QStringLiteral("İskonto 1"), QStringLiteral("İskonto 2"),
                                              QStringLiteral("İskonto 3")},
                                             QStringLiteral("1000"));
        // The length test protects the four index reads below, and "0000" would leave nothing to
        // fill. A mask of "1010" fills the price and the second discount.
        if (maske.size() != 4 || maske == QLatin1String("0000"))
            return;
        const AlanMaskesi alanlar{maske[0] == u'1', maske[1] == u'1', maske[2] == u'1', maske[3] == u'1'};
        scm_bekleme_goster();
        ok = araclar.listedenDoldur(connection_, liste, alt, alanlar);
    }
    // Runs after a failed fill too, so the grid and the change flag follow whatever satirlar_ now
    // holds. The error is shown only once the wait window has closed.
    satirlarDegistirildi(odak);
    scm_bekleme_kapat();
    if (!ok && !araclar.hata().isEmpty())
        scm_mesaj_kritikdur(araclar.hata());
}

// Starts a new search and stores its text for sonrakiniBul, which does nothing until a search has
// been made here. Cancelling or entering an empty text keeps the previous search.
void Tfiyat2frm::bul()
{
    if (cgrid->isHidden() || !cgrid->isEnabled())
        return;
    if (!scm_metinsecim(QStringLiteral("Arama Metni Girin"), QString()))
        return;
    const QString metin = scm_ver_metinsecim_sonuc();
    if (metin.isEmpty())
        return;
    aramaMetni_ = metin;
    aramaYapildi_ = true;
    if (core::arama_ilk(model_->rx(), nullptr, aramaMetni_, this))
        aramaSonucunuGoster();
}

void Tfiyat2frm::sonrakiniBul(bool ileri)
{
    if (!aramaYapildi_ || aramaMetni_.isEmpty())
        return;
    // The walk starts from the grid's current row, found among the rows rx shows.
    db::Dataset& rx = model_->rx();
    const int odak = cgrid->currentSourceRow();
    // sourceRow(i) translates the position in rx to the satirlar_ index that the grid reports. If
    // the current row isn't among those shown, rx stays where the last search left it.
    for (int i = 0; i < rx.recordCount(); ++i)
        if (rx.sourceRow(i) == odak)
            rx.moveTo(i);
    if (ileri ? core::arama_sonraki(rx, nullptr, aramaMetni_, this) : core::arama_onceki(rx, nullptr, aramaMetni_, this))
        aramaSonucunuGoster();
}

// Takes the hit from the rx position to its satirlar_ index and from there to a view row; a
// negative view row means that it isn't shown, and the focus stays put. The price cell gets the
// focus whichever field matched.
void Tfiyat2frm::aramaSonucunuGoster()
{
    const db::Dataset& rx = model_->rx();
    const int v = model_->viewRow(rx.sourceRow(rx.recNo()));
    if (v < 0)
        return;
    const QModelIndex i = model_->index(v, model_->modelColumnOf(FiyatSatirModeli::Fiyat));
    cgrid->setCurrentIndex(i);
    cgrid->scrollTo(i);
}

// Gives the rows that pass the filter as satirlar_ indexes, in the order of satirlar_ rather than
// of the view. Both the Excel fill and the export work on this set, so hidden rows are left out.
QList<int> Tfiyat2frm::gorunenSatirlar() const
{
    QList<int> out;
    for (int r = 0; r < satirlar_.size(); ++r)
        if (model_->viewRow(r) >= 0)
            out << r;
    return out;
}

void Tfiyat2frm::exceldenDoldur(int sutun)
{
    if (sutun < 0 || sutun > 3 || cgrid->isHidden())
        return;
    const QString dosya = acilacakDosya(this);
    if (dosya.isEmpty())
        return;
    // Discounts use 2 decimals without a question. For the price, choices 0, 1 and 2 become 2, 3
    // and 4 decimals, so choice 1 rounds to 3.
    int ondalik = 2;
    if (sutun == 0) {
        const int secim = scm_teklisecim({QStringLiteral(",0.00 Yuvarlama"), QStringLiteral(",0.000 Yuvarlama"),
                                          QStringLiteral(",0.0000 Yuvarlama")},
                                         0);
        if (secim < 0 || secim > 2)
            return;
        ondalik = secim + 2;
    }
    const qint64 odak = odaktakiStok();
    PriceListGridTools araclar(satirlar_);
    scm_bekleme_goster();
    // A negative result means that the file couldn't be read; 0 or more is the number of filled
    // rows, and rows not taken are added to the message from alinmayanlar.
    const int sayi = araclar.exceldenDoldur(dosya, sutun, ondalik, gorunenSatirlar());
    satirlarDegistirildi(odak);
    scm_bekleme_kapat();
    if (sayi < 0) // the file could not be read: nothing was filled
        scm_mesaj_kritikdur(dosya + u(" dosyası okunamadı"));
    else
        scm_mesaj_tamam(QString::number(sayi) + u(kDolduruldu[sutun]) + dbu::refusedRowsSummary(sayi, araclar.alinmayanlar()));
}

void Tfiyat2frm::excelegonder()
{
    // The visible columns in view order, with their captions.
    QStringList kolonlar, basliklar;
    QHeaderView* baslik = cgrid->horizontalHeader();
    for (int g = 0; g < baslik->count(); ++g) {
        // g is the position on screen and k the column behind it, which differ once columns have
        // been moved. Model columns with no entry in columns() are skipped along with hidden ones,
        // and the two lists grow together so that each field keeps its caption.
        const int k = baslik->logicalIndex(g);
        const int d = model_->defColumnOf(k);
        if (d < 0 || d >= model_->columns().size() || baslik->isSectionHidden(k))
            continue;
        kolonlar << model_->columns().at(d).field;
        basliklar << model_->columns().at(d).caption;
    }
    PriceListGridTools araclar(satirlar_);
    // The sub-list's details go into the heading lines only when one is in use; otherwise a null
    // pointer is passed.
    const QStringList ust =
        PriceListGridTools::disaAktarmaBasliklari(e1->text(), e2->text(), altListeId_ > 0 ? &alt_ : nullptr);
    if (!araclar.excelegonder(gorunenSatirlar(), kolonlar, basliklar, ust))
        scm_mesaj_kritikdur(QStringLiteral("Excel ile haberleşme hatası"));
}

} // namespace pricing
