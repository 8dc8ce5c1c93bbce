// The document window's layout: the top bar with the account field, the tool buttons, the
// header gpanel1 (laid out per kind by basligiDuzenle), "Cari Hesap Bilgileri" gpanel2, the
// place of the linked movements gpanel5, the line grid with the two line editor areas, the
// totals panel and the bottom buttons. The entries and set-up are in faturafrm_acilis.cpp,
// the account in faturafrm_cari.cpp.
#include "invoices/faturafrm.h"

#include "invoices/fatura_toplam_paneli.h"
#include "invoices/invoice_store.h"

#include "field_binding.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/date_field.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoices {
namespace {

// Turns UTF-8 literals into QString, for captions with Turkish letters. Some captions also serve
// as search keys in etiket() and bilgi(), so changing a text can break a lookup.
QString s(const char* t) { return QString::fromUtf8(t); }

// A free function because its result is passed to the DocumentWindow constructor, before any
// member of Tfaturafrm exists.
core::EvrakAyarlari faturaAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = s("Fatura");
    a.logTuru = 0; // the store writes its own log rows (kind 151)
    a.kalemGridi = false;   // the window shows rx in its own grid
    a.toplamSatiri = false; // and its own totals panel
    a.kilitMetni = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
    a.kilitlendiMetni = s("Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak");
    a.kilidiAcildiMetni = s("Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak");
    a.kapatmaSorusu = s("Evrağı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
    a.kaydedildiMetni = s("Evrak kaydedildi");
    return a;
}

// A length of 0 sets no limit of its own, which suits number fields and read-only texts. The
// object name is set here, so callers need not repeat it.
QLineEdit* metinAlani(QWidget* ebeveyn, const char* ad, int uzunluk)
{
    auto* e = new QLineEdit(ebeveyn);
    e->setObjectName(QLatin1String(ad));
    if (uzunluk > 0)
        e->setMaxLength(uzunluk);
    return e;
}

// The seven number fields of an entry area, named <onek>4 .. <onek>10: the VAT rate, the three
// line discounts, the quantity, the price with `fiyatOndalik` decimals and the amount.
void sayiAlanlari(QWidget* alan, const char* onek, int fiyatOndalik, std::initializer_list<QLineEdit**> alanlar)
{
    // Position i belongs to the field with number i + 4: i = 0 is r4 with 2 decimals and 40
    // pixels, i = 4 is r8 with 3 decimals and 70 pixels, i = 5 the price. Both arrays have seven
    // entries, so the list must not hold more than seven fields.
    const int ondalik[] = {2, 2, 2, 2, 3, fiyatOndalik, 2};
    const int genislik[] = {40, 44, 44, 44, 70, 90, 90};
    int i = 0;
    for (QLineEdit** e : alanlar) {
        // Kept in a variable so that the bytes outlive the constData() pointer handed to
        // metinAlani(), which copies them into the object name.
        const QByteArray ad = QByteArray(onek) + QByteArray::number(i + 4);
        *e = metinAlani(alan, ad.constData(), 0);
        core::sayiAlani(*e, ondalik[i]);
        (*e)->setFixedWidth(genislik[i]);
        ++i;
    }
}

QDateEdit* tarihAlani(QWidget* ebeveyn, const char* ad)
{
    auto* e = new ui::DateField(ebeveyn);
    e->setObjectName(QLatin1String(ad));
    e->setDisplayFormat(s("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    return e;
}

// "Evet" is index 0 and "Hayır" index 1, so code that reads the index must take 0 as yes. This is
// the reverse of the yes/no list in the layout designer.
QComboBox* evetHayir(QWidget* ebeveyn, const char* ad)
{
    auto* c = new QComboBox(ebeveyn);
    c->setObjectName(QLatin1String(ad));
    c->addItems({s("Evet"), s("Hayır")});
    return c;
}

} // namespace

Tfaturafrm::Tfaturafrm(db::Connection& baglanti, QWidget* parent)
    : DocumentWindow(faturaAyarlari(), std::make_unique<InvoiceStore>(baglanti), parent),
      store_(static_cast<InvoiceStore*>(&yazici()))
{
    // The set-up order matters: kurCariBilgileri() needs panelfaturaorta from kurBaslik(),
    // kurToplamlar() needs gpanel3 from kurKalemler(), and kurDugmeler() needs gpanel4 and the
    // ekSecenekler button made before it.
    setObjectName(s("faturafrm"));
    kurUstBar();
    kurBaslik();
    kurCariBilgileri();
    kurKalemler();
    kurToplamlar();
    kurDugmeler();
    kurFaturalastirma();
    kurOdemeler();
    kurEkSecenekler();
    yazdirmaKur();
    kurTuslarVeMenuler();
    kurGezinme();
    eylem(core::EvrakEylemi::Kilit)->setVisible(false); // the lock is the tool button kilitbutonpanel
    setMinimumSize(979, 730);
    resize(979, 730);
    evrakTarihi = QDate::currentDate();
    // Comes last because it places the fields made by kurBaslik() in the grid. Until it has run,
    // gpanel1 has an empty layout.
    basligiDuzenle();
}

Tfaturafrm::~Tfaturafrm()
{
    // A discount field that has the focus finishes its editing while the widgets go, after
    // the line table: its totals must not run then.
    for (QLineEdit* e : {i1, i2})
        if (e)
            disconnect(e, nullptr, this, nullptr);
    // The line model is a child of the window and is destroyed after this body has run. Without
    // its dataset it can no longer reach the store's line table while the rest is taken down.
    if (kalemModeli_)
        kalemModeli_->setDataset(nullptr);
    if (hareketModeli_)
        hareketModeli_->setDataset(nullptr);
}

// Finds a label by its exact caption and returns the first match, or null. "Miktar" and "Fiyat"
// stand in both line editor areas, so a search over the window can't tell them apart. Header
// captions are rebuilt by basligiDuzenle(), so a pointer to one must not be kept across that call.
QLabel* Tfaturafrm::etiket(const QString& metin) const
{
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == metin)
            return l;
    return nullptr;
}

// After setText() a line edit keeps its cursor at the end, and a text wider than the field then
// shows its tail. Moving the cursor to 0 brings the beginning of titles and addresses into view.
void Tfaturafrm::baslariGoster()
{
    for (QLineEdit* e : {c1a3, dedit1, dedit2, a2, b1, b2, b3, m1, m2, c5})
        e->setCursorPosition(0);
}

// Looks up the value label by caption in bilgiler_, which kurCariBilgileri() fills, and gives null
// for an unknown one. The five special codes are not in that list; they are kept by position in
// ozelKodDegerleri_.
QLabel* Tfaturafrm::bilgi(const QString& baslik) const
{
    for (const auto& [b, l] : bilgiler_)
        if (b == baslik)
            return l;
    return nullptr;
}

void Tfaturafrm::kurUstBar()
{
    panelfaturaust = new QWidget(this);
    panelfaturaust->setObjectName(s("panelfaturaust"));
    auto* satirlar = new QVBoxLayout(panelfaturaust);
    satirlar->setContentsMargins(0, 0, 0, 0);
    satirlar->setSpacing(2);
    auto* h = new QHBoxLayout;
    satirlar->addLayout(h);
    h->addWidget(new QLabel(s("Cari Kart Kodu"), panelfaturaust));
    a1 = metinAlani(panelfaturaust, "a1", 150); // as long as the card's code column
    a1->setFixedWidth(130);
    a1Buton = new QPushButton(s("..."), panelfaturaust);
    a1Buton->setFixedWidth(24);
    // Without a focus policy the button can be clicked while the cursor stays in the field being
    // edited. The other buttons of this bar are set the same way, so a click does not count as
    // leaving the field.
    a1Buton->setFocusPolicy(Qt::NoFocus);
    c1a3 = metinAlani(panelfaturaust, "c1a3", 0);
    c1a3->setReadOnly(true);
    c1a3->setFocusPolicy(Qt::NoFocus);
    h->addWidget(a1);
    h->addWidget(a1Buton);
    h->addWidget(c1a3, 1);
    ilerigeripanel = new QWidget(panelfaturaust);
    auto* ig = new QHBoxLayout(ilerigeripanel);
    ig->setContentsMargins(0, 0, 0, 0);
    geributon = new QPushButton(QLatin1String("<"), ilerigeripanel);
    ileributon = new QPushButton(QLatin1String(">"), ilerigeripanel);
    for (QPushButton* b : {geributon, ileributon}) {
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
        ig->addWidget(b);
    }
    h->addWidget(ilerigeripanel);
    ekSecenekler = new QPushButton(s("Ek Seçenekler"), panelfaturaust);
    ekSecenekler->setFocusPolicy(Qt::NoFocus);
    h->addWidget(ekSecenekler);
    // Tool buttons: per-document switches, on a row of their own.
    h = new QHBoxLayout;
    satirlar->addLayout(h);
    // The lambda holds `h` by reference and so adds to the row `h` points to when it is called.
    // That is the second row, since `h` was set to the new layout just above.
    const auto arac = [&](const QString& metin, const char* ad) {
        auto* b = new QPushButton(metin, panelfaturaust);
        b->setObjectName(QLatin1String(ad));
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
        return b;
    };
    kilitbutonpanel = arac(s("Kilitsiz"), "kilitbutonpanel");
    kullanicibutonpanel = arac(s("İşl."), "kullanicibutonpanel");
    ozelkodbutonpanel = arac(s("Hareket Özel Kodu"), "ozelkodbutonpanel");
    ozelkodlabel = new QLabel(panelfaturaust);
    ozelkodlabel->setObjectName(s("ozelkodlabel"));
    h->addWidget(ozelkodlabel);
    terminalbutonpanel = arac(s("Terminal / Plasiyer Bağlantısı"), "terminalbutonpanel");
    // The long name goes to the tool tip and the button keeps the short word, so the row doesn't
    // get too wide.
    terminalbutonpanel->setText(s("Terminal"));
    terminalbutonpanel->setToolTip(s("Terminal / Plasiyer Bağlantısı"));
    yazdirildipanel = arac(s("Evrak Yazdırılmadı"), "yazdirildipanel");
    h->addStretch(1);
    connect(kilitbutonpanel, &QPushButton::clicked, this, [this] {
        // The lock look is refreshed only if kilitDegistir() returns true; after a refused change
        // the button keeps its present look.
        if (kilitDegistir()) {
            kilitliGorunum = kilitGorunumu();
            kilitDurumuGoster();
        }
    });
    a1->installEventFilter(this);
    // Makes the account code the first field of the Enter chain, as kurUstBar() runs before the
    // other builders add theirs.
    zincireEkle(a1);
    ipucuBagla(a1, s("Enter/Kodu Bul|F2/Listeden Seç|Ctrl+F2/Özel Koddan Bul|Ctrl+Enter/Özel Koddan Bul|F3/Evrak Ara|"
                     "F6/Başka Tip Yeni Fatura/İrsaliye|F7/Yeni Cari Kart"),
               0);
    govde()->addWidget(panelfaturaust);
}

// Creates the header fields and their connections but gives them no place in the grid.
// basligiDuzenle() does that, and can do it again when the kind of document changes, without
// making the fields anew.
void Tfaturafrm::kurBaslik()
{
    panelfaturaorta = new QWidget(this);
    panelfaturaorta->setObjectName(s("panelfaturaorta"));
    auto* orta = new QHBoxLayout(panelfaturaorta);
    orta->setContentsMargins(0, 0, 0, 0);
    gpanel1 = new QGroupBox(panelfaturaorta);
    gpanel1->setObjectName(s("gpanel1"));
    baslikIzgara_ = new QGridLayout(gpanel1);
    baslikIzgara_->setContentsMargins(6, 4, 6, 4);
    baslikIzgara_->setVerticalSpacing(3);
    f1 = metinAlani(gpanel1, "f1", 20);
    f2 = tarihAlani(gpanel1, "f2");
    f3 = metinAlani(gpanel1, "f3", 100);
    irsaliyebuton = new QPushButton(s("..."), gpanel1);
    irsaliyebuton->setFixedWidth(24);
    // Starts hidden; basligiDuzenle() shows it for a collective invoice that doesn't use the slip
    // layout.
    irsaliyebuton->hide();
    f4 = tarihAlani(gpanel1, "f4");
    f5 = metinAlani(gpanel1, "f5", 20);
    c1 = evetHayir(gpanel1, "c1");
    c2 = evetHayir(gpanel1, "c2");
    c3 = tarihAlani(gpanel1, "c3");
    c5 = metinAlani(gpanel1, "c5", 255);
    c6 = new QComboBox(gpanel1);
    c6->setObjectName(s("c6"));
    c6->setEditable(true);
    // The limit has to be set on the inner line edit, which exists only once the combo box has
    // been made editable.
    if (QLineEdit* e = c6->lineEdit())
        e->setMaxLength(50);
    i1 = metinAlani(gpanel1, "i1", 0);
    i2 = metinAlani(gpanel1, "i2", 0);
    core::sayiAlani(i1, 2);
    core::sayiAlani(i2, 2);
    core::iskontoAlani(i1);
    core::iskontoAlani(i2);
    dedit1 = metinAlani(gpanel1, "dedit1", 20);
    dedit2 = metinAlani(gpanel1, "dedit2", 0);
    dedit1->setReadOnly(true);
    dedit1->setMinimumWidth(56);
    dedit2->setReadOnly(true);
    dedit2->setFocusPolicy(Qt::NoFocus);
    // The account title and invoice address as wide as the card and document columns.
    a2 = metinAlani(gpanel1, "a2", 255);
    b1 = metinAlani(gpanel1, "b1", 255);
    b2 = metinAlani(gpanel1, "b2", 30);
    b3 = metinAlani(gpanel1, "b3", 30);
    m1 = metinAlani(gpanel1, "m1", 30);
    m2 = metinAlani(gpanel1, "m2", 30);
    // The order of this list is the order in which the fields join the chain, whatever their place
    // on the screen. A new header field belongs at its step in the list, not simply at the end.
    for (QWidget* w : std::initializer_list<QWidget*>{f1, f2, f3, f4, f5, c1, c2, c3, c5, c6, i1, i2, dedit1, a2, b1, b2,
                                                      b3, m1, m2})
        zincireEkle(w);
    // textEdited reports typing and not setText(), so filling the fields from a loaded document
    // does not mark it as changed. The cast needs each entry to be a QLineEdit, which is why dates
    // and combo boxes are missing here.
    for (QWidget* w : std::initializer_list<QWidget*>{f1, f3, f5, c5, i1, i2, a2, b1, b2, b3, m1, m2})
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this, &Tfaturafrm::degisti);
    for (QComboBox* c : {c1, c2})
        connect(c, &QComboBox::activated, this, [this] { toplamlariYenile(); });
    // The totals are worked out when editing ends and not at each key, so a half-typed rate such
    // as "1" on the way to "15" is not used. The destructor cuts these connections.
    for (QLineEdit* e : {i1, i2})
        connect(e, &QLineEdit::editingFinished, this, [this] { toplamlariYenile(); });
    orta->addWidget(gpanel1, 1, Qt::AlignTop);
    govde()->addWidget(panelfaturaorta);
}

// The header in three columns of caption and field: numbers, warehouse, special code and
// discounts at the left, dates and options in the middle, the printed account texts at the
// right. A hidden field's row goes and the rows below move up: without the warehouse row the
// header is one row lower; the slip layout puts the date first and hides the waybill fields,
// the due date and the discount caption.
void Tfaturafrm::basligiDuzenle()
{
    // Empties the grid before it is filled again. Deleting a layout item leaves its widget alive,
    // so the fields survive. Captions are told apart as labels without an object name and are
    // deleted, because new ones are made below.
    while (baslikIzgara_->count() > 0) {
        QLayoutItem* it = baslikIzgara_->takeAt(0);
        if (QWidget* w = it->widget(); w && qobject_cast<QLabel*>(w) && w->objectName().isEmpty())
            delete w;
        delete it;
    }
    // Puts two fields into one box so that they share a grid cell, with the stretch factors
    // dividing the width. setParent() hides a widget, so both have to be shown again afterwards.
    const auto ikili = [this](QWidget* a, QWidget* b, int oranA = 1, int oranB = 1) {
        auto* kutu = new QWidget(gpanel1);
        auto* h = new QHBoxLayout(kutu);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        a->setParent(kutu);
        b->setParent(kutu);
        h->addWidget(a, oranA);
        h->addWidget(b, oranB);
        return kutu;
    };
    // Empty on the first call. Later the fields must leave the old boxes before these are deleted,
    // since a box destroys its children and the member pointers would be left dangling.
    if (!ikililer_.isEmpty()) {
        // The pairs of the last layout: their fields back to the header, the boxes away.
        for (QWidget* alan : std::initializer_list<QWidget*>{f3, irsaliyebuton, dedit1, dedit2, i1, i2, b2, b3, m1, m2})
            alan->setParent(gpanel1);
        qDeleteAll(ikililer_);
        ikililer_.clear();
    }
    // Stretch 0 keeps the button at its own width and gives the rest of the cell to the waybill
    // number.
    QWidget* irsaliye = ikili(f3, irsaliyebuton, 1, 0);
    QWidget* depo = ikili(dedit1, dedit2, 1, 2);
    QWidget* iskonto = ikili(i1, i2);
    QWidget* vergi = ikili(b2, b3);
    QWidget* il = ikili(m1, m2);
    ikililer_ = {irsaliye, depo, iskonto, vergi, il};
    // `gorunur` decides whether the row exists at all. `baslikGorunur` false keeps the row and its
    // field but leaves the caption empty, as for the account discount in the slip layout.
    struct Alan {
        QString baslik;
        QWidget* alan;
        bool gorunur;
        bool baslikGorunur;
    };
    // The invoice date f2 is listed twice under opposite conditions: at the top of the left column
    // for the slip layout, at the top of the middle column otherwise. Exactly one of the two
    // entries is visible, so the widget is placed once.
    const QList<QList<Alan>> sutunlar{
        {{s("Fatura Tarihi"), f2, fisDuzeni, true},
         {s("Fat.No (Ctrl-F)"), f1, true, true},
         {s("İrsaliye No"), irsaliye, !fisDuzeni, true},
         {s("Yük.İrs.No"), f5, true, true},
         {s("Depo (Ctrl-D)"), depo, depoSatiri_, true},
         {s("Özel Kod"), c6, true, true},
         {s("Cari İsk.(%)"), iskonto, true, !fisDuzeni}},
        {{s("Fatura Tarihi"), f2, !fisDuzeni, true},
         {s("İrsaliye Tarihi"), f4, !fisDuzeni, true},
         {s("Vadesi"), c3, !fisDuzeni, true},
         {s("KDV Dahil"), c1, true, true},
         {s("Kapalı Fatura"), c2, true, true}},
        {{s("Cari Ünvan"), a2, true, true},
         {s("Fatura Adresi"), b1, true, true},
         {s("Vergi Dairesi"), vergi, true, true},
         {s("İli/İlçesi"), il, true, true},
         {s("Açıklama"), c5, true, true}},
    };
    for (int sutun = 0; sutun < sutunlar.size(); ++sutun) {
        int satir = 0;
        for (const Alan& a : sutunlar.at(sutun)) {
            if (!a.gorunur) {
                // f2 must not be hidden by its unused entry. In the slip layout the left column
                // has already placed and shown it when the loop meets the invisible entry of the
                // middle column, and hiding it there would lose the date.
                if (a.alan != f2)
                    a.alan->hide();
                continue;
            }
            auto* l = new QLabel(a.baslikGorunur ? a.baslik : QString(), gpanel1);
            // Each header column takes two grid columns, caption then field: the third one (sutun
            // = 2) uses 4 and 5. `satir` grows only for visible entries, which closes the gap of a
            // hidden row.
            baslikIzgara_->addWidget(l, satir, sutun * 2);
            baslikIzgara_->addWidget(a.alan, satir, sutun * 2 + 1);
            a.alan->show();
            ++satir;
        }
    }
    // Showing a box does not bring back a child that setParent() hid explicitly, so the paired
    // fields are shown one by one. f3, the warehouse fields and the waybill button follow their
    // own conditions below.
    for (QWidget* w : std::initializer_list<QWidget*>{i1, i2, b2, b3, m1, m2})
        w->show();
    f3->setVisible(!fisDuzeni);
    dedit1->setVisible(depoSatiri_);
    dedit2->setVisible(depoSatiri_);
    irsaliyebuton->setVisible(topluFatura && !fisDuzeni);
    // The odd grid columns hold the fields and share the spare width 3 : 2 : 3, while the captions
    // keep their natural size.
    baslikIzgara_->setColumnStretch(1, 3);
    baslikIzgara_->setColumnStretch(3, 2);
    baslikIzgara_->setColumnStretch(5, 3);
    // At most six rows are in use, since the left column shows either the date or the waybill
    // number. Row 7 is therefore empty and takes the spare height, keeping the fields at the top.
    baslikIzgara_->setRowStretch(7, 1);
    // The difference of 24 pixels is the warehouse row. The outer panel keeps 109 more than the
    // group box: 288 with that row, 264 without it.
    const int yukseklik = depoSatiri_ ? 179 : 155;
    gpanel1->setFixedHeight(yukseklik);
    panelfaturaorta->setFixedHeight(yukseklik + 109);
}

void Tfaturafrm::kurCariBilgileri()
{
    gpanel2 = new QGroupBox(s("Cari Hesap Bilgileri"), panelfaturaorta);
    gpanel2->setObjectName(s("gpanel2"));
    gpanel2->setFixedWidth(340);
    QFont kucuk = gpanel2->font();
    kucuk.setPointSizeF(kucuk.pointSizeF() * 0.85); // the many rows of the account fit beside the header
    gpanel2->setFont(kucuk);
    auto* g = new QGridLayout(gpanel2);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(0);
    // Adds a caption and an empty value label in neighbouring columns and records the pair in
    // bilgiler_, from where bilgi() finds the value label by its caption.
    const auto satir = [&](const QString& baslik, int r, int c) {
        auto* b = new QLabel(baslik, gpanel2);
        auto* d = new QLabel(gpanel2);
        d->setStyleSheet(s("font-weight: normal;"));
        g->addWidget(b, r, c);
        g->addWidget(d, r, c + 1);
        bilgiler_ << qMakePair(baslik, d);
        return d;
    };
    int r = 0;
    for (const char* b : {"İş Adresi", "Ev Adresi"}) {
        satir(s(b), r++, 0);
    }
    const char* ciftler[][2] = {{"Telefon 1", "Telefon 2"}, {"Fax", "GSM"},       {"Web Adresi", "E-Posta"},
                                {"TAPDK No", "Muafiyet"},   {"Risk Limiti", "Kredi Limiti"}};
    // The two addresses used rows 0 and 1; the five pairs follow in rows 2 to 6, left and right.
    // The row number is raised with the right half only, so both halves of a pair share a row.
    for (const auto& c : ciftler) {
        satir(s(c[0]), r, 0);
        satir(s(c[1]), r++, 2);
    }
    for (int n = 0; n < 5; ++n) {
        auto* b = new QLabel(s("Özel Kod%1").arg(n + 1), gpanel2);
        auto* d = new QLabel(gpanel2);
        // Codes 1 to 3 go down the left side in rows 7 to 9, codes 4 and 5 down the right in rows
        // 7 and 8. The free place at the right of row 9 is taken by the two buttons.
        g->addWidget(b, r + n % 3, n < 3 ? 0 : 2);
        g->addWidget(d, r + n % 3, n < 3 ? 1 : 3);
        // Captions and values are appended together, so the same index in both lists belongs to
        // one special code: index 0 is code 1.
        ozelKodBasliklari_ << b;
        ozelKodDegerleri_ << d;
    }
    SpeedButton8 = new QPushButton(s("Cari Hesap Detayı"), gpanel2);
    SpeedButton8->setObjectName(s("SpeedButton8"));
    SpeedButton8->setFocusPolicy(Qt::NoFocus);
    SpeedButton2 = new QPushButton(s("Fatura / İrsaliyeleri"), gpanel2);
    SpeedButton2->setObjectName(s("SpeedButton2"));
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    auto* cariDugmeleri = new QHBoxLayout;
    cariDugmeleri->addWidget(SpeedButton2);
    cariDugmeleri->addWidget(SpeedButton8);
    g->addLayout(cariDugmeleri, r + 2, 2, 1, 2);
    connect(SpeedButton8, &QPushButton::clicked, this, &Tfaturafrm::SpeedButton8Click);
    // Steps over the three rows of the special codes and buttons, so the movement box starts at
    // row 10, across all four columns.
    r += 3;
    auto* hareket = new QGroupBox(s("Hareket Bilgileri"), gpanel2);
    auto* h = new QGridLayout(hareket);
    h->setContentsMargins(4, 0, 4, 0);
    h->setVerticalSpacing(0);
    // Shown in this order; bakiye_gruplugoster fills cash, invoices, cheques, notes, POS, bank,
    // other, total.
    const char* satirlar[] = {"Nakit Hareket", "Fatura Hareket", "Çek Hareket", "Pos/Kredi K. Har.",
                              "Senet Hareket", "Banka Hareket", "Diğer", "Toplam"};
    // Maps the place on the screen to the slot that is filled. The fourth line on the screen, POS,
    // goes to slot 4 and the fifth, the notes, to slot 3; the others keep their number. Changing
    // the order of the captions means changing this array too.
    const int sira[] = {0, 1, 2, 4, 3, 5, 6, 7};
    for (int i = 0; i < 8; ++i) {
        // The first four lines stand at the left in columns 0 to 2, the rest at the right in
        // columns 3 to 5: i = 5 gives row 1, column 3.
        const int yer = i < 4 ? i : i - 4;
        const int sutun = i < 4 ? 0 : 3;
        h->addWidget(new QLabel(s(satirlar[i]), hareket), yer, sutun);
        auto* tutar = new QLabel(hareket);
        auto* taraf = new QLabel(hareket);
        tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->addWidget(tutar, yer, sutun + 1);
        h->addWidget(taraf, yer, sutun + 2);
        bakiyeTutarlari_[sira[i]] = tutar;
        bakiyeTaraflari_[sira[i]] = taraf;
        // Only the amount can be found through bilgi(); the side label next to it is reached
        // through bakiyeTaraflari_.
        bilgiler_ << qMakePair(s(satirlar[i]), tutar);
    }
    g->addWidget(hareket, r, 0, 1, 4);
    static_cast<QHBoxLayout*>(panelfaturaorta->layout())->addWidget(gpanel2);
}

void Tfaturafrm::kurKalemler()
{
    auto* altPanel = new QWidget(this);
    auto* alt = new QHBoxLayout(altPanel);
    alt->setContentsMargins(0, 0, 0, 0);
    gpanel3 = new QWidget(altPanel);
    gpanel3->setObjectName(s("gpanel3"));
    alt->addWidget(gpanel3, 1);
    auto* v = new QVBoxLayout(gpanel3);
    v->setContentsMargins(0, 0, 0, 0);
    kalemModeli_ = new grid::GridModel(this);
    // The grid works directly on the store's line table, not on a copy. The destructor detaches
    // the model again.
    kalemModeli_->setDataset(&store_->rx());
    DBGrid2 = new grid::GridView(gpanel3);
    DBGrid2->setObjectName(s("DBGrid2"));
    DBGrid2->setGridModel(kalemModeli_);
    QList<grid::ColumnDef> sutunlar{grid::column("ID", " ", 18),          grid::column("KOD", "Kodu", 66),
                                    grid::column("ISIM", "Cinsi", 102),   grid::column("BIRIM2", "Birim", 40),
                                    grid::column("KDVYUZDE", "KDV(%)", 44, 0), grid::column("KI1", "Ki1", 36, 2),
                                    grid::column("KI2", "Ki2", 36, 2),    grid::column("KI3", "Ki3", 36, 2),
                                    grid::column("MIKTAR2", "Miktar", 54, 3), grid::column("FIYAT2", "Fiyat", 80, 4),
                                    grid::column("TUTAR", "Tutar", 72, 2),  grid::column("MIKTARAMBALAJ", "Amb", 30, 0),
                                    grid::column("BIRIMAMBALAJ", "Amb.Br", 44),
                                    grid::column("EKTANIMEKACIKLAMA", "Ek Açıklama", 60)};
    for (grid::ColumnDef& c : sutunlar) {
        // Amount, price and quantity are the columns with thousands separators. The comparison is
        // by field name, so the columns can change places without touching this loop.
        if (c.field == QLatin1String("TUTAR") || c.field == QLatin1String("FIYAT2") || c.field == QLatin1String("MIKTAR2"))
            c.thousands = true;
        if (c.field == QLatin1String("KDVYUZDE")) { // a rate set from a VAT amount has two decimals
            c.decimals = 2;
            c.minDecimals = 0;
        }
        if (c.field == QLatin1String("MIKTARAMBALAJ")) { // a package count may be a part of a box
            c.decimals = 3;
            c.minDecimals = 0;
        }
    }
    // The columns must be in the model before applyColumns(), which takes no list of its own.
    kalemModeli_->setColumns(sutunlar);
    DBGrid2->applyColumns();
    // Counts positions in the list above: 0 is ID, 1 KOD, 2 ISIM. A column inserted before ISIM
    // needs a new number here.
    DBGrid2->setFillColumn(2); // the name takes what the other columns leave
    v->addWidget(DBGrid2, 1);

    // The two line editor areas: a caption row over a row of fields each.
    const auto alanKur = [&](const char* ad) {
        auto* w = new QWidget(gpanel3);
        w->setObjectName(QLatin1String(ad));
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(1);
        g->setHorizontalSpacing(2);
        return std::pair{w, g};
    };
    // The pair is unpacked into locals, and the widget is then stored in the member. The grid is
    // needed only while the area is filled, as the widget owns it.
    auto [sa, sg] = alanKur("stokalan");
    stokalan = sa;
    alanS = new QLabel(s("S"), stokalan);
    alanD = new QLabel(s("D"), stokalan);
    for (QLabel* l : {alanS, alanD})
        l->setStyleSheet(s("color: white; background: #2a5caa; padding: 1px 4px;"));
    r1 = metinAlani(stokalan, "r1", 100);
    r2 = metinAlani(stokalan, "r2", 0);
    r2->setMinimumWidth(90); // the name stays readable beside the widened number fields
    r2->setReadOnly(true);
    r2->setFocusPolicy(Qt::NoFocus);
    r3 = new QComboBox(stokalan);
    r3->setObjectName(s("r3"));
    r3->setFixedWidth(70);
    rdep = new QComboBox(stokalan);
    rdep->setObjectName(s("rdep"));
    rdep->addItems({s("Evrak Yönünde"), s("Evrak Ters Yönünde")});
    // The stock area takes prices with 8 decimals, the income and expense area below with 4. The
    // helper assigns r4 to r10, so nothing may use these pointers before this call.
    sayiAlanlari(stokalan, "r", 8, {&r4, &r5, &r6, &r7, &r8, &r9, &r10});
    for (QLineEdit* e : {r5, r6, r7})
        core::iskontoAlani(e);
    core::kdvAlani(r4);
    core::sayiAlani(r9, 8, 0); // ",0.########": the price's decimals only where it has them
    kdvEtiketi = new QLabel(s("KDV%"), stokalan);
    iskontoEtiketi = new QLabel(s("Kalem İskonto"), stokalan);
    // Both marks lie in the same grid cell, one over the other, so the code that shows one has to
    // hide the other.
    sg->addWidget(alanS, 1, 0);
    sg->addWidget(alanD, 1, 0);
    sg->addWidget(new QLabel(s("Stok Kodu"), stokalan), 0, 1);
    sg->addWidget(r1, 1, 1);
    sg->addWidget(r2, 1, 2);
    sg->addWidget(new QLabel(s("Birim"), stokalan), 0, 3);
    sg->addWidget(r3, 1, 3);
    // The direction list shares cell (1, 4) with the VAT rate r4. The two are alternatives:
    // showing one of them goes with hiding the other.
    sg->addWidget(rdep, 1, 4);
    sg->addWidget(kdvEtiketi, 0, 4);
    sg->addWidget(r4, 1, 4);
    // One caption spans columns 5 to 7 above the three discount fields, so the long text does not
    // stretch a single narrow field.
    sg->addWidget(iskontoEtiketi, 0, 5, 1, 3);
    sg->addWidget(r5, 1, 5);
    sg->addWidget(r6, 1, 6);
    sg->addWidget(r7, 1, 7);
    sg->addWidget(new QLabel(s("Miktar"), stokalan), 0, 8);
    sg->addWidget(r8, 1, 8);
    sg->addWidget(new QLabel(s("Fiyat"), stokalan), 0, 9);
    sg->addWidget(r9, 1, 9);
    sg->addWidget(new QLabel(s("Tutar"), stokalan), 0, 10);
    sg->addWidget(r10, 1, 10);
    sg->setColumnStretch(2, 1);
    v->addWidget(stokalan);

    auto [ga, gg] = alanKur("gideralan");
    gideralan = ga;
    g1 = metinAlani(gideralan, "g1", 100);
    g2 = metinAlani(gideralan, "g2", 150);
    g3 = metinAlani(gideralan, "g3", 20);
    g3->setFixedWidth(60);
    sayiAlanlari(gideralan, "g", 4, {&g4, &g5, &g6, &g7, &g8, &g9, &g10});
    for (QLineEdit* e : {g5, g6, g7})
        core::iskontoAlani(e);
    core::kdvAlani(g4);
    // The index in this list is also the grid column. An empty caption marks the second and third
    // discount fields, which stand under the spanning caption of g5.
    const QList<QPair<const char*, QWidget*>> gAlanlari{{"Gelir / Gider Kodu", g1}, {"Açıklama", g2}, {"Birim", g3},
                                                         {"KDV%", g4},           {"Kalem İskonto", g5}, {"", g6},
                                                         {"", g7},               {"Miktar", g8},        {"Fiyat", g9},
                                                         {"Tutar", g10}};
    for (int i = 0; i < gAlanlari.size(); ++i) {
        // "Kalem İskonto" spans its three fields, as in the stock area, so it widens none of them.
        const int yayilim = gAlanlari[i].second == g5 ? 3 : 1;
        // Tests the first character: for "" it is the terminating zero, and no label is made.
        if (*gAlanlari[i].first)
            gg->addWidget(new QLabel(s(gAlanlari[i].first), gideralan), 0, i, 1, yayilim);
        gg->addWidget(gAlanlari[i].second, 1, i);
    }
    gg->setColumnStretch(1, 1);
    v->addWidget(gideralan);
    // The editor's Enter/Esc order; the commit fields end it.
    for (QWidget* w : std::initializer_list<QWidget*>{r1, r3, r4, r5, r6, r7, rdep, r8, r9, r10, g1, g2, g3, g4, g5, g6, g7,
                                                      g8, g9, g10}) {
        // The window sees the keys of these fields before they do. The chain follows the list, so
        // in the stock area the direction comes after the discounts and before the quantity,
        // although on the screen it stands left of the discounts.
        w->installEventFilter(this);
        zincireEkle(w);
    }
    // Quantity or price typed by the user leads to the amount; false stands for the stock area,
    // true for the income and expense area.
    for (QLineEdit* e : {r8, r9})
        connect(e, &QLineEdit::textEdited, this, [this] { tutarHesapla(false); });
    for (QLineEdit* e : {g8, g9})
        connect(e, &QLineEdit::textEdited, this, [this] { tutarHesapla(true); });
    // The other way round: a typed amount leads back to the price. As textEdited is not emitted by
    // setText(), a result written into one field does not start the opposite calculation, and the
    // two cannot chase each other.
    connect(r10, &QLineEdit::textEdited, this, [this] { fiyatHesapla(false); });
    connect(g10, &QLineEdit::textEdited, this, [this] { fiyatHesapla(true); });
    connect(r3, &QComboBox::activated, this, [this] { birimDegisti(); });
    DBGrid2->installEventFilter(this);
    ipucuBagla(r7, s("F2/Daha Fazla İskonto Değeri Hesapla"), 1);
    ipucuBagla(r8, s("F2/Depo Dağılımları"), 1);
    ipucuBagla(r9, s("F2/Stok Kartının Seçili Cariye Hareketleri|F3/Diğer Fiyat Seçenekleri|CTRL+Üst Yön/KDV Oranı Kadar "
                     "Arttır|CTRL+Alt Yön/KDV Oranı Kadar Azalt|"),
               1);
    birlesikModuIpuclari();
    // The window starts with the stock area in view. Both areas stay in the layout, and a hidden
    // one takes no room.
    gideralan->hide();
    govde()->addWidget(altPanel, 1);
    // Gives the first item of the window's layout the spare height. The cast relies on that outer
    // layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->setStretch(0, 1);
}

void Tfaturafrm::kurToplamlar()
{
    // Beside the lines, right.
    gpanel4 = new QWidget(gpanel3->parentWidget());
    gpanel4->setObjectName(s("gpanel4"));
    auto* v = new QVBoxLayout(gpanel4);
    v->setContentsMargins(0, 0, 0, 0);
    toplamPaneli = new FaturaToplamPaneli(gpanel4);
    toplamPaneli->setObjectName(s("FaturaToplamPaneli"));
    toplamPaneli->toplamPaneliDuzenle(false);
    v->addWidget(toplamPaneli, 1);
    static_cast<QHBoxLayout*>(gpanel3->parentWidget()->layout())->addWidget(gpanel4);
}

void Tfaturafrm::kurDugmeler()
{
    // The action belongs to the window, and eylemDugmesi() is given it for its button. What
    // happens when it is triggered is not connected in this method.
    const auto eylemKur = [this](const QString& metin) {
        auto* a = new QAction(metin, this);
        eylemDugmesi(a);
        return a;
    };
    // The bottom discount only carries a loaded document's stored amount into its saves: the
    // totals never apply it, so a clerk must not type one (it would lower the account movement
    // and a closed invoice's cash below the "Genel Toplam" shown). It stays hidden.
    fai = metinAlani(gpanel4, "fai", 0);
    core::sayiAlani(fai, 2);
    fai->setAccessibleName(s("Fatura Altı İskonto"));
    fai->hide();
    yazdirEylemi = eylemKur(s("Yazdır [Ctrl-P]"));
    iptalEylemi = eylemKur(s("Evrak İptal"));
    faturalastirEylemi = eylemKur(s("Faturalaştır [Ctrl-F5]"));
    popup = new QMenu(this);
    f12menuitem = popup->addAction(s("[F12] Cari Hesap Bilgileri / Kayıt Geçmişi"));
    // The F12, F9 and F11 entries are kept in popupEntries in menu order, so the F12 entry can be
    // reached as a member and also by index 0. The withholding entry is kept apart in
    // tevkifatmenuitem and is not part of that list.
    popupEntries << f12menuitem << popup->addAction(s("[F9] Barkod Modu / Barkod Modu Kapalı"))
                 << popup->addAction(s("[F11] Kalem Tablosunu Genişlet / Daralt"));
    tevkifatmenuitem = popup->addAction(s("Tevkifat Uygula"));
    // The button itself comes from kurUstBar(), so this connection needs that method to have run
    // first.
    connect(ekSecenekler, &QPushButton::clicked, this, &Tfaturafrm::eksecenekbutonClick);
}

} // namespace invoices
