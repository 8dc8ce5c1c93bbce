// The campaign card's kind 5 page: the stock special code the condition is bound to, its total
// quantity, and either three line discounts or the free-goods products of rx_stosonuc.
#include "pricing/kampanyatanimfrm.h"

#include "bind_dbu.h"
#include "field_binding.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>

namespace pricing {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
// The special-code lists behind positions 0-4 of "Bağlı Stok Özel Kod".
constexpr int kOzelKodListeleri[5] = {1, 2, 3, 13, 14};

// "Toplam Miktar" and the three discounts take 0 to 100: a larger entry counts as 100, and the
// field shows what counts.
double enCok100(QLineEdit* e)
{
    const double v = core::sayiAlaniDegeri(e);
    if (v <= 100)
        return v;
    core::sayiAlaniYaz(e, 100);
    return 100;
}

// A negative the clerk types is refused with `neden`, as a text that is no number is.
void sinirla(QLineEdit* e, const char* neden)
{
    core::sayiAlani(e, 2);
    // Only the lower end is refused here. The upper end is left open because enCok100() brings a
    // larger entry down to 100 instead of rejecting it.
    core::sayiAlaniSiniri(e, 0, std::numeric_limits<double>::max(), neden);
    // The field is its own connection context, so the slot goes away with it and the captured
    // pointer cannot outlive it.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] { enCok100(e); });
}

// The value to store: the entry still being typed (F5 saves without leaving the field) is taken
// or refused first, as leaving the field would.
double kaydedilecek(QLineEdit* e)
{
    core::sayiAlaniGirisiniAl(e);
    return enCok100(e);
}

} // namespace

void Tkampanyatanimfrm::ozelKodSayfasi(QWidget* sayfa, QVBoxLayout* d)
{
    auto* kosul = new QGroupBox(s("Koşullu Ürün Özel Kodu"), sayfa);
    auto* f = new QFormLayout(kosul);
    bagliOzelKod = new QComboBox(kosul);
    bagliOzelKod->setObjectName(QStringLiteral("bagliOzelKod"));
    for (int i = 1; i <= 5; ++i)
        bagliOzelKod->addItem(s("Stok Özel Kod %1").arg(i));
    ozelKodDegeri = new QComboBox(kosul);
    ozelKodDegeri->setObjectName(QStringLiteral("ozelKodDegeri"));
    ozelKodDegeri->setEditable(true);
    ozelKodDegeri->setMinimumWidth(220);
    ozelKodMiktar = new QLineEdit(kosul);
    ozelKodMiktar->setObjectName(QStringLiteral("ozelKodMiktar"));
    ozelKodMiktar->setMaximumWidth(100);
    sinirla(ozelKodMiktar, core::kGecersizSayi);
    f->addRow(s("Bağlı Stok Özel Kod"), bagliOzelKod);
    f->addRow(s("Özel Kod Değeri"), ozelKodDegeri);
    f->addRow(s("Toplam Miktar"), ozelKodMiktar);
    connect(ozelKodDegeri->lineEdit(), &QLineEdit::editingFinished, ozelKodDegeri, [this] { listeMetniniAl(ozelKodDegeri); });
    // activated fires only on a user's choice. Code that sets the index, such as ozelKodYukle(),
    // has to call ozelKodlariDoldur() itself.
    connect(bagliOzelKod, &QComboBox::activated, this, [this](int i) { ozelKodlariDoldur(i); degisti(); });
    d->addWidget(kosul);

    auto* urunler = new QGroupBox(s("Kampanya Ürünleri"), sayfa);
    auto* ud = new QVBoxLayout(urunler);
    auto* radyolar = new QHBoxLayout;
    ozelKodSonuc[0] = new QRadioButton(s("Koşul Ürünlerine Kalem İskonto Uygula"), urunler);
    ozelKodSonuc[1] = new QRadioButton(s("Mal Fazlası Uygula"), urunler);
    for (QRadioButton* r : ozelKodSonuc) {
        radyolar->addWidget(r);
        // One switch toggles both buttons, so the slot runs twice. ozelKodGorunum() depends only
        // on the checked state, so the repeat changes nothing.
        connect(r, &QRadioButton::toggled, this, [this] { ozelKodGorunum(); degisti(); });
    }
    radyolar->addStretch(1);
    ud->addLayout(radyolar);
    ozelKodIskontoPaneli = new QWidget(urunler);
    auto* id = new QHBoxLayout(ozelKodIskontoPaneli);
    id->setContentsMargins(0, 0, 0, 0);
    id->addWidget(new QLabel(s("İskonto 1,2,3 (%)"), ozelKodIskontoPaneli));
    // A reference to the pointer, so the new field is stored in the member array and not in a loop
    // copy.
    for (QLineEdit*& e : ozelKodIskonto) {
        e = new QLineEdit(ozelKodIskontoPaneli);
        e->setMaximumWidth(70);
        sinirla(e, core::kIskontoSiniri);
        id->addWidget(e);
        connect(e, &QLineEdit::textEdited, this, [this] { degisti(); });
    }
    id->addStretch(1);
    ud->addWidget(ozelKodIskontoPaneli);
    stoSonucModeli = new KampanyaTabloModeli(kart().rxStoSonuc(), kampanyaUrunSutunlari("Miktar"), this);
    // Runs the same card step as stoSonucUrunSec() does after a product is picked.
    stoSonucModeli->postEdildi = [this] { kart().stoSonucDuzenle(); };
    connect(stoSonucModeli, &KampanyaTabloModeli::duzenlendi, this, [this] { degisti(); });
    stoSonucGrid = new QTableView(urunler);
    stoSonucGrid->setObjectName(QStringLiteral("rx_stosonuc"));
    stoSonucGrid->setModel(stoSonucModeli);
    stoSonucGrid->verticalHeader()->hide();
    stoSonucGrid->verticalHeader()->setDefaultSectionSize(20);
    const QList<KampanyaSutunu> sutunlar = kampanyaUrunSutunlari("Miktar");
    for (int i = 0; i < sutunlar.size(); ++i)
        stoSonucGrid->setColumnWidth(i, sutunlar[i].genislik);
    stoSonucGrid->installEventFilter(this);
    connect(stoSonucGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // Compares the field name rather than a column number, so the picker stays on the code
        // column even if the columns are reordered.
        if (stoSonucModeli->sutunlar()[i.column()].alan == QLatin1String("STOKKOD"))
            stoSonucUrunSec();
    });
    ud->addWidget(stoSonucGrid, 1);
    d->addWidget(urunler, 1);
    // Fires toggled and so ozelKodGorunum(), which needs both the discount panel and the grid; it
    // cannot move above their creation.
    ozelKodSonuc[0]->setChecked(true);
    ozelKodlariDoldur(0);
    ozelKodGorunum();
}

void Tkampanyatanimfrm::ozelKodlariDoldur(int konum)
{
    // clear() would lose the entered code, so it is kept aside and put back once the new list and
    // its length limit are in place.
    const QString metin = ozelKodDegeri->currentText();
    // Position and list number differ: position 3 reads list 13. A position outside 0 to 4 is
    // clamped, so -1 reads list 1.
    const int liste = kOzelKodListeleri[qBound(0, konum, 4)];
    ozelKodDegeri->clear();
    // The list number is one of our constants, never outside input.
    dbu_sqlkisakodsorgugetir_combodoldur(QStringLiteral("select ACIKLAMA from stokozelkod where OZELKODNO=%1").arg(liste),
                                         QStringLiteral("ACIKLAMA"), ozelKodDegeri);
    // Typing stops at the column's width, measured again against the new list's items.
    ozelKodDegeri->lineEdit()->setMaxLength(32767);
    core::metinAlaniSiniri(ozelKodDegeri, core::kolonGenisligi(QStringLiteral("kampanyatanimkalem"), QStringLiteral("OZELKOD")));
    ozelKodDegeri->setEditText(core::tumunuAl(ozelKodDegeri->lineEdit(), metin));
}

// Only hides widgets: the discounts keep their values while free goods are chosen, and
// ozelKodHazirla() stores them in either case.
void Tkampanyatanimfrm::ozelKodGorunum()
{
    const bool malFazlasi = ozelKodSonuc[1]->isChecked();
    ozelKodIskontoPaneli->setVisible(!malFazlasi);
    stoSonucGrid->setVisible(malFazlasi);
}

// Puts the picked product into the current grid row, or into a new row if none is current. It
// returns false and changes nothing when no product is picked or its record is not found.
bool Tkampanyatanimfrm::stoSonucUrunSec()
{
    const qint64 id = sec_stokmiktarli(QString(), false);
    if (id <= 0)
        return false;
    const db::Dataset st = connection_.query(QStringLiteral("SELECT STOKKOD,STOKISIM,BIRIM from stoktanim where ID=?"), {id});
    if (st.isEmpty())
        return false;
    db::Dataset& t = kart().rxStoSonuc();
    const int satir = stoSonucGrid->currentIndex().row();
    if (satir < 0 || satir >= t.recordCount()) {
        t.append({id});
    } else {
        t.moveTo(satir);
        t.setValue(QStringLiteral("STOKID"), id);
    }
    // Writes to the dataset's current row, which is the row moved to or the one just appended. The
    // quantity is not among the fields written here.
    for (const char* alan : {"STOKKOD", "STOKISIM", "BIRIM"})
        t.setValue(QLatin1String(alan), st.text(QLatin1String(alan)));
    kart().stoSonucDuzenle();
    stoSonucModeli->yenile();
    // recNo() is read after the card step and the model refresh, so the selection follows the
    // dataset's position and not the row number taken earlier.
    stoSonucGrid->setCurrentIndex(stoSonucModeli->index(t.recNo(), 0)); // back to the code column
    degisti();
    return true;
}

void Tkampanyatanimfrm::ozelKodYukle()
{
    const OzelKodKosulu& o = kart().ozelKodKosulu;
    bagliOzelKod->setCurrentIndex(qBound(0, o.stokOzelKodNo, 4));
    // Filling puts the previous text back into the box, which may still be that of another card.
    // The card's own code must therefore be set after this call, and the position before it.
    ozelKodlariDoldur(bagliOzelKod->currentIndex());
    ozelKodDegeri->setEditText(core::tumunuAl(ozelKodDegeri->lineEdit(), o.ozelKod));
    core::sayiAlaniYaz(ozelKodMiktar, o.miktar);
    ozelKodSonuc[o.malFazlasi ? 1 : 0]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        core::sayiAlaniYaz(ozelKodIskonto[i], o.iskonto[i]);
    stoSonucModeli->yenile();
    // Checking a button that is already checked emits no signal, so the view is set explicitly.
    ozelKodGorunum();
}

// Copies the widgets into the card. The free-goods rows are left out because the grid edits
// rxStoSonuc directly. An amount of 150 is stored as 100, and the field shows 100 as well.
void Tkampanyatanimfrm::ozelKodHazirla()
{
    OzelKodKosulu& o = kart().ozelKodKosulu;
    // Stores the position 0 to 4, not the number of the special-code list behind it.
    o.stokOzelKodNo = bagliOzelKod->currentIndex();
    // Does what leaving the field would do, before the text is read, because a save may come while
    // the cursor is still in the box.
    listeMetniniAl(ozelKodDegeri);
    o.ozelKod = ozelKodDegeri->currentText();
    o.miktar = kaydedilecek(ozelKodMiktar);
    o.malFazlasi = ozelKodSonuc[1]->isChecked();
    for (int i = 0; i < 3; ++i)
        o.iskonto[i] = kaydedilecek(ozelKodIskonto[i]);
}

} // namespace pricing
