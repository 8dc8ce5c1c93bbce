// The designer window: every control is built from the element catalogue and bound through
// the values of LayoutDesign, so loading and saving never name a column here. The file
// buttons work on a layout file opened by themselves for the one operation.
#include "invoices/faturadizaynfrm.h"

#include "invoices/duzen_dosyasi.h"

#include "bind_scm.h"
#include "data.h"
#include "duz_mesaj.h"
#include "formlar.h"
#include "formliste.h"
#include "kapatma_tuslari.h"
#include "layout_table.h"
#include "mesaj2frm.h"
#include "query.h"
#include "sayi_kutusu.h"
#include "yerel_dialog.h"

#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace invoices {
namespace {

// Decodes the literals as UTF-8, which keeps Turkish letters such as ı and ş intact; QLatin1String
// is kept for the plain object names.
QString t(const char* m) { return QString::fromUtf8(m); }

// Check boxes, text edits and spin edits share this one height, so the cells of a grid row line up
// and rows stay equally high on the element and attribute tabs.
constexpr int kSatirYuksekligi = 19;

// The open-file question of the file buttons, through the dialog seam.
QString duzenDosyasiSor(QWidget* sahip)
{
    const QString suzgec = t("Düzen Dosyası (*.sqlite)");
    ui::DialogAnswer cevap;
    // When the seam takes the question, its answer stands in for the file dialog: result 0 counts
    // as cancelled and gives an empty string, other results give the answer's value as the path.
    if (ui::DialogSeam::instance().intercept({QLatin1String(kDuzenDosyasiTuru), QString(),
                                              QStringLiteral("faturatanim.sqlite"), {suzgec}},
                                             &cevap))
        return cevap.result == 0 ? QString() : cevap.value.toString();
    QFileDialog d(sahip, QString(), QStringLiteral("faturatanim.sqlite"), suzgec);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("sqlite"));
    // An empty string means "no file chosen". dosyaIle() tests for it, so a cancelled dialog must
    // not return a default name here.
    return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

// Makes a combo box owned by `ebeveyn`. The order of `ogeler` matters, since degerler() reads
// several of these boxes by index and not by text.
QComboBox* liste(QWidget* ebeveyn, const char* ad, const QStringList& ogeler)
{
    auto* c = new QComboBox(ebeveyn);
    c->setObjectName(QLatin1String(ad));
    c->addItems(ogeler);
    return c;
}

core::SayiKutusu* sayiEdit(QWidget* ebeveyn, const char* ad)
{
    auto* e = new core::SayiKutusu(ebeveyn);
    e->setObjectName(QLatin1String(ad));
    e->setRange(-1e9, 1e9);
    e->setDecimals(2);
    e->setFixedWidth(90);
    return e;
}

QGroupBox* kutu(const char* baslik, QWidget* ebeveyn)
{
    auto* k = new QGroupBox(t(baslik), ebeveyn);
    return k;
}

} // namespace

// Builds the controls first and connects them last. The tab builders fill the a, s, x, y and w
// arrays as a side effect, and some connections use widgets those builders make. No layout is read
// here; that waits for FormShow().
Tfaturadizaynfrm::Tfaturadizaynfrm(core::Tdata& data, QWidget* parent) : QWidget(parent, Qt::Window), data_(data)
{
    setObjectName(QStringLiteral("faturadizaynfrm"));
    // The window deletes itself when closed, so it must be created with new, as
    // faturaDizayniGoster() does, and pointers to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(t("Fatura Dizaynı"));
    setFixedSize(857, 607);
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(6, 4, 6, 4);
    kok->setSpacing(3);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(t("Rapor Düzeni"), this));
    QStringList duzenler;
    // Layout n sits at index n - 1 of the combo box, so the code that loads or saves adds 1 to
    // currentIndex(): index 0 is layout 1.
    for (int n = 1; n <= kDuzenSayisi; ++n)
        duzenler << t("Rapor Düzeni ") + QString::number(n);
    ComboBox1 = liste(this, "ComboBox1", duzenler);
    ComboBox1->setFixedWidth(130);
    ust->addWidget(ComboBox1);
    ust->addSpacing(12);
    ust->addWidget(new QLabel(t("Açıklama"), this));
    aciklama = new QLineEdit(this);
    aciklama->setObjectName(QStringLiteral("aciklama"));
    aciklama->setMaxLength(80);
    aciklama->setFixedWidth(300);
    ust->addWidget(aciklama);
    ust->addSpacing(12);
    varsayilan = new QCheckBox(t("Varsayılan Rapor"), this);
    varsayilan->setObjectName(QStringLiteral("varsayilan"));
    varsayilan->setStyleSheet(QStringLiteral("color: red"));
    ust->addWidget(varsayilan);
    ust->addStretch(1);
    kok->addLayout(ust);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // All six tabs must be built before values are read or shown: degerler() and degerleriGoster()
    // use w, fiyataYansit, mGoster, mSayi and the page fields without a null test.
    PageControl1->addTab(ustBilgiler(), t("Evrak Üst Bilgileri"));
    PageControl1->addTab(kalemler(), t("Kalemler"));
    PageControl1->addTab(kalemler2(), t("Kalemler-2"));
    PageControl1->addTab(altToplamlar(), t("Evrak Alt Toplamları"));
    PageControl1->addTab(sayfaAyarlari(), t("Sayfa Ayarları"));
    PageControl1->addTab(birlestirilmis(), t("Birleştirilmiş Faturalar"));
    // Indexes count from 0, so 3 opens the fourth tab, the document totals. Inserting a tab before
    // it shifts this number.
    PageControl1->setCurrentIndex(3);
    kok->addWidget(PageControl1, 1);

    const auto dugme = [this](const char* metin, const char* ad) {
        auto* b = new QPushButton(t(metin), this);
        b->setObjectName(QLatin1String(ad));
        b->setMinimumWidth(200);
        return b;
    };
    kayit = dugme("Rapor Düzenini Kaydet", "kayit");
    SpeedButton1 = dugme("Evraklara Göre Düzen Seçenekleri", "SpeedButton1");
    SpeedButton2 = dugme("DB'den Oku", "SpeedButton2");
    SpeedButton3 = dugme("DB'ye Yaz", "SpeedButton3");
    kapat = dugme("Kapat", "kapat");
    auto* alt1 = new QHBoxLayout;
    alt1->addStretch(1);
    alt1->addWidget(kayit);
    alt1->addWidget(SpeedButton1);
    auto* alt2 = new QHBoxLayout;
    alt2->addStretch(1);
    alt2->addWidget(SpeedButton2);
    alt2->addWidget(SpeedButton3);
    alt2->addWidget(kapat);
    kok->addLayout(alt1);
    kok->addLayout(alt2);

    // activated comes from a choice by the user, not from setCurrentIndex(). FormShow() can
    // therefore select layout 1 without a second load being started from here.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(kayit, &QPushButton::clicked, this, [this] { kayitClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(kapat, &QPushButton::clicked, this, [this] { kapatClick(); });
    core::kapatmaTuslariBagla(this, kapat);
    // clicked is not emitted by setChecked(), so this covers the user's click alone;
    // degerleriGoster() sets the panel's visibility itself when a layout is shown.
    connect(irsaliyeicerik_goster, &QCheckBox::clicked, this, [this] { irsaliyeicerik_gosterClick(); });
    core::YerelDialog::ekranOrtala(this, true, true);
    core::formliste_ekle(this);
}

// Undoes the constructor's formliste_ekle(). As the window deletes itself on close, the destructor
// is the place that covers each way it can go.
Tfaturadizaynfrm::~Tfaturadizaynfrm() { core::formliste_kaldir(this); }

QSpinBox* Tfaturadizaynfrm::sayiKutusu(const QString& ad)
{
    // The window is only the first parent: adding the spin edit to a grid moves it under the
    // widget that owns that grid.
    auto* k = new core::TamSayiKutusu(this);
    k->setObjectName(ad);
    k->setRange(INT_MIN, INT_MAX); // positions have no bounds
    k->setFixedSize(58, kSatirYuksekligi);
    return k;
}

// One row per element: its check box, its text edit when the designer edits one, X and Y;
// then the width rows, a caption and the W spin edit under X.
QWidget* Tfaturadizaynfrm::ogeSatirlari(QGroupBox* k, const QList<int>& ogeler,
                                       const QList<std::pair<int, const char*>>& genislikler)
{
    // Fills a, s, x, y and w for the given elements and returns the same group box, so the call
    // can be used directly as a column entry. An element that gets no text or X edit leaves that
    // slot alone, and the readers test such slots for null.
    auto* izgara = new QGridLayout(k);
    izgara->setContentsMargins(4, 2, 4, 2);
    izgara->setVerticalSpacing(1);
    izgara->setHorizontalSpacing(4);
    int satir = 0;
    for (int n : ogeler) {
        // The catalogue entry decides which editors an element gets: duzenlenir() is asked for 'S'
        // (text), 'X' (horizontal position) and 'A' (the check box). Y is made without asking.
        const DuzenOgesi& o = duzenOgesi(n);
        a[n] = new QCheckBox(t(o.baslik), k);
        a[n]->setObjectName(QStringLiteral("a%1").arg(n));
        a[n]->setFixedHeight(kSatirYuksekligi);
        a[n]->setMinimumWidth(165); // the boxes of a tab line up
        izgara->addWidget(a[n], satir, 0);
        if (o.duzenlenir('S')) {
            s[n] = new QLineEdit(k);
            s[n]->setObjectName(QStringLiteral("s%1").arg(n));
            // The text is cut off at the width metinGenisligi() gives for this element, so a
            // longer one cannot be typed here.
            s[n]->setMaxLength(metinGenisligi(n));
            s[n]->setFixedSize(110, kSatirYuksekligi);
            izgara->addWidget(s[n], satir, 1);
        }
        if (o.duzenlenir('X')) {
            x[n] = sayiKutusu(QStringLiteral("x%1").arg(n));
            izgara->addWidget(x[n], satir, 2);
        }
        y[n] = sayiKutusu(QStringLiteral("y%1").arg(n));
        izgara->addWidget(y[n], satir, 3);
        // degerleriGoster() skips the check box of these elements too, so loading a layout cannot
        // untick them and degerler() reports them as ticked.
        if (!o.duzenlenir('A')) { // the area markers: always printed
            a[n]->setChecked(true);
            a[n]->setEnabled(false);
        }
        ++satir;
    }
    for (const auto& [no, baslik] : genislikler) {
        // The slot in w is the position of the element in kGenislikOgeleri, not the element
        // number, and genislik in the layout values uses the same order. The number must be in
        // that list: for a missing one std::find gives the end, an index past the last slot.
        const int i = int(std::find(kGenislikOgeleri.begin(), kGenislikOgeleri.end(), no) - kGenislikOgeleri.begin());
        // The caption spans the check box and text columns and is pushed to the right, so it ends
        // beside the spin edit in column 2, the X column.
        izgara->addWidget(new QLabel(t(baslik), k), satir, 0, 1, 2, Qt::AlignRight);
        w[i] = sayiKutusu(QStringLiteral("w%1").arg(no));
        izgara->addWidget(w[i], satir, 2);
        ++satir;
    }
    // Column 4 and the row after the last one hold no widget. They take the spare space, so the
    // editors stay together at the top left.
    izgara->setColumnStretch(4, 1);
    izgara->setRowStretch(satir, 1);
    return k;
}

namespace {
// Both ends are included: aralik(6, 11) gives 6, 7, 8, 9, 10, 11. With `son` below `ilk` the list
// is empty. Callers append single numbers with <<.
QList<int> aralik(int ilk, int son)
{
    QList<int> r;
    for (int n = ilk; n <= son; ++n)
        r << n;
    return r;
}

// The outer list runs from left to right, the inner lists from top to bottom. The stretch under
// each column keeps short boxes at the top instead of spreading them. The page is returned so that
// a builder can end with this call.
QWidget* sutunlar(QWidget* sayfa, const QList<QList<QWidget*>>& kolonlar)
{
    auto* yatay = new QHBoxLayout(sayfa);
    yatay->setContentsMargins(4, 4, 4, 4);
    for (const QList<QWidget*>& kolon : kolonlar) {
        auto* dikey = new QVBoxLayout;
        for (QWidget* w : kolon)
            dikey->addWidget(w);
        dikey->addStretch(1);
        yatay->addLayout(dikey);
    }
    return sayfa;
}
} // namespace

// This tab makes all five width rows: elements 1, 2 and 5 here, 73 and 74 in the main account box.
// They fill the five w slots that degerler() reads without a null test, so a row can't be dropped
// without changing that loop.
QWidget* Tfaturadizaynfrm::ustBilgiler()
{
    auto* sayfa = new QWidget(this);
    QWidget* cari = ogeSatirlari(kutu("Cari Bilgileri", sayfa), {1, 2, 3, 4, 5, 48, 49, 54, 59},
                                 {{1, "Cari Ünvan Genişliği"}, {2, "Adres Genişliği"}, {5, "Açıklama Genişliği"}});
    QWidget* fatura = ogeSatirlari(kutu("Fatura Bilgileri", sayfa), aralik(6, 11) << 58, {});
    QWidget* ozel = ogeSatirlari(kutu("Özel Kodlar ve Ek Bilgiler", sayfa), {60, 61, 62, 79}, {});
    QWidget* tahsilat = ogeSatirlari(kutu("Tahsilat Numarası", sayfa), {71}, {});
    QWidget* anaCari = ogeSatirlari(kutu("Ana Cari Bilgileri", sayfa), aralik(72, 78),
                                    {{73, "Cari Ünvan Genişliği"}, {74, "Adres Genişliği"}});
    return sutunlar(sayfa, {{cari, fatura}, {ozel, tahsilat, anaCari}});
}

// The stock lines take elements 12 to 21 and seven single numbers, the subtotals 43 to 47. Numbers
// must not repeat across tabs, because a second ogeSatirlari() row would overwrite the pointers of
// the first.
QWidget* Tfaturadizaynfrm::kalemler()
{
    auto* sayfa = new QWidget(this);
    QWidget* satirlar = ogeSatirlari(kutu("Fatura Kalemleri", sayfa),
                                     aralik(12, 21) << 41 << 42 << 55 << 64 << 65 << 66 << 82, {});
    QWidget* toplamlar = ogeSatirlari(kutu("Fatura Alt Toplamları", sayfa), aralik(43, 47), {});
    // Element 43 starts ticked and cannot be clicked. This has to follow ogeSatirlari(), which
    // creates a[43].
    a[43]->setChecked(true);
    a[43]->setEnabled(false);
    return sutunlar(sayfa, {{satirlar}, {toplamlar}});
}

// Each attribute row: a check box and two spin edits (X, width) for the attribute, the same for
// its unit; the box of the subtotals holds groups 3 and 4 of the attribute text.
QWidget* Tfaturadizaynfrm::kalemler2()
{
    auto* sayfa = new QWidget(this);
    QList<QWidget*> kutular;
    for (int kutuNo = 0; kutuNo < 2; ++kutuNo) {
        QGroupBox* k = kutu(kutuNo == 0 ? "Ürün Nitelikleri" : "Ürün Nitelikleri (Alt Toplamlar)", sayfa);
        auto* izgara = new QGridLayout(k);
        izgara->setVerticalSpacing(2);
        for (int i = 0; i < kNitelikSayisi; ++i) {
            for (int birim = 0; birim < 2; ++birim) {
                // The group number joins box and unit: box 0 holds groups 0 (attribute) and 1
                // (unit), box 1 holds 2 and 3. The unit row of the subtotals box is 1 * 2 + 1 = 3.
                const int g = kutuNo * 2 + birim;
                auto* c = new QCheckBox(birim ? nitelikBirimAdi(i) : nitelikAdi(i), k);
                // Object names count from 1 while the arrays count from 0: attribute 0 in group 0
                // is named "m1g1", and its spin edits "m1g1x" and "m1g1w".
                c->setObjectName(QStringLiteral("m%1g%2").arg(i + 1).arg(g + 1));
                c->setFixedHeight(kSatirYuksekligi);
                mGoster[i][g] = c;
                // Attribute and unit take neighbouring rows: for i = 2 the attribute is in row 4
                // and its unit in row 5.
                izgara->addWidget(c, i * 2 + birim, 0);
                for (int j = 0; j < 2; ++j) {
                    QSpinBox* sp = sayiKutusu(QStringLiteral("m%1g%2%3").arg(i + 1).arg(g + 1).arg(j ? u'w' : u'x'));
                    sp->installEventFilter(this); // m1xEnter
                    // Two spin edits per group, X at the even index and width at the odd one. The
                    // width of group 3 is 3 * 2 + 1 = 7, the last of the eight of an attribute.
                    // nitelikleriYukle() and nitelikleriYaz() rely on this order.
                    mSayi[i][g * 2 + j] = sp;
                    izgara->addWidget(sp, i * 2 + birim, 1 + j);
                }
            }
        }
        izgara->setColumnStretch(3, 1);
        kutular << k;
    }
    return sutunlar(sayfa, {{kutular.at(0)}, {kutular.at(1)}});
}

QWidget* Tfaturadizaynfrm::altToplamlar()
{
    auto* sayfa = new QWidget(this);
    QWidget* fatura = ogeSatirlari(kutu("Fatura Bilgileri", sayfa),
                                   aralik(22, 31) << aralik(36, 40) << 51 << 52 << 53 << 56 << 57 << 63, {});
    QWidget* kdv = ogeSatirlari(kutu("KDV ve Matrah Detayları", sayfa), {32, 33, 34, 68, 69, 70}, {});
    QWidget* bakiye = ogeSatirlari(kutu("Bakiyeler", sayfa), {50, 67, 80, 81}, {});
    return sutunlar(sayfa, {{fatura}, {kdv, bakiye}});
}

QWidget* Tfaturadizaynfrm::sayfaAyarlari()
{
    auto* sayfa = new QWidget(this);
    auto* k = kutu("Sayfa Ayarları", sayfa);
    k->setTitle(QString());
    auto* izgara = new QGridLayout(k);
    dosmod = liste(k, "dosmod", {t("Grafik Mod"), t("Text Mod")});
    turkcekarakter = liste(k, "turkcekarakter", {t("Olduğu Gibi Bırak"), t("Türkçe Karakter Kullanma")});
    textfont = liste(k, "textfont", {t("Normal Text Mod"), t("Dar Text Mod")});
    // The layout keeps the index of this list, not the point size: index 0 stands for 7 and the
    // preset index 1 for 8. Adding a size at the front would change the meaning of stored layouts.
    punto = liste(k, "punto", {"7", "8", "9", "10", "11", "12"});
    punto->setCurrentIndex(1);
    for (QComboBox* c : {dosmod, turkcekarakter, textfont, punto})
        c->setFixedWidth(180);
    sayfaboyu = sayiEdit(k, "sayfaboyu");
    sayfaeni = sayiEdit(k, "sayfaeni");
    kalemgenislik = sayiEdit(k, "kalemgenislik");
    kalemsayisi = sayiEdit(k, "kalemsayisi");
    const QList<std::pair<const char*, QWidget*>> satirlar{
        {"Yazdırma Modu", dosmod},
        {"Türkçe Karakterler (Dos Mod)", turkcekarakter},
        {"Font (Normal/Dar) (Dos Mod)", textfont},
        {"Punto (Grafik Mod)", punto},
        {"Sayfa Boyu Dikey", sayfaboyu},
        {"Sayfa Boyu Yatay (Dos  Mod)", sayfaeni},
        {"Kalem Dikey Genişliği (Grafik Mod)", kalemgenislik},
        {"Bir Evraktaki Kalem Sayısı", kalemsayisi}};
    for (int i = 0; i < satirlar.size(); ++i) {
        izgara->addWidget(new QLabel(t(satirlar.at(i).first), k), i, 0);
        izgara->addWidget(satirlar.at(i).second, i, 1, Qt::AlignLeft);
    }
    auto* iskonto = kutu("İskonto Ayarları", sayfa);
    auto* dikey = new QVBoxLayout(iskonto);
    for (int i = 0; i < 5; ++i) {
        fiyataYansit[i] = new QCheckBox(fiyataYansitAdi(i), iskonto);
        fiyataYansit[i]->setObjectName(fiyataYansitKolonu(i).toLower());
        dikey->addWidget(fiyataYansit[i]);
    }
    return sutunlar(sayfa, {{k}, {iskonto}});
}

QWidget* Tfaturadizaynfrm::birlestirilmis()
{
    auto* sayfa = new QWidget(this);
    auto* k = kutu("İrsaliyelerden Birleştirilmiş Faturalar, İrsaliye İçerikleri", sayfa);
    auto* dikey = new QVBoxLayout(k);
    irsaliyeicerik_goster = new QCheckBox(t("İrsaliye İçeriklerini Göster"), k);
    irsaliyeicerik_goster->setObjectName(QStringLiteral("irsaliyeicerik_goster"));
    dikey->addWidget(irsaliyeicerik_goster);
    // The waybill fields sit in a panel of their own, so one setVisible() shows or hides them
    // together with their captions. The check box stays outside it and remains reachable.
    irsaliyeicerikPaneli = new QWidget(k);
    auto* izgara = new QGridLayout(irsaliyeicerikPaneli);
    irsaliyeicerik_baslik = new QLineEdit(irsaliyeicerikPaneli);
    irsaliyeicerik_baslik->setObjectName(QStringLiteral("irsaliyeicerik_baslik"));
    irsaliyeicerik_baslik->setMaxLength(40);
    irsaliyeicerik_baslik->setFixedWidth(250);
    irsaliyeicerik_x = sayiKutusu(QStringLiteral("irsaliyeicerik_x"));
    irsaliyeicerik_y = sayiKutusu(QStringLiteral("irsaliyeicerik_y"));
    irsaliyeicerik_w = sayiKutusu(QStringLiteral("irsaliyeicerik_w"));
    irsaliyeicerik_h = sayiKutusu(QStringLiteral("irsaliyeicerik_h"));
    irsaliyeicerik_tarihleriyaz = liste(irsaliyeicerikPaneli, "irsaliyeicerik_tarihleriyaz", {t("Hayır"), t("Evet")});
    const QList<std::pair<const char*, QWidget*>> satirlar{
        {"Başlık", irsaliyeicerik_baslik},          {"Yatay Pozisyon", irsaliyeicerik_x},
        {"Dikey Pozisyon", irsaliyeicerik_y},       {"Yatay Genişlik", irsaliyeicerik_w},
        {"Dikey Genişlik", irsaliyeicerik_h},       {"İrsaliye Tarihlerini de Yaz", irsaliyeicerik_tarihleriyaz}};
    for (int i = 0; i < satirlar.size(); ++i) {
        izgara->addWidget(new QLabel(t(satirlar.at(i).first), irsaliyeicerikPaneli), i, 0);
        izgara->addWidget(satirlar.at(i).second, i, 1, Qt::AlignLeft);
    }
    izgara->setColumnStretch(2, 1);
    irsaliyeicerikPaneli->setVisible(false);
    dikey->addWidget(irsaliyeicerikPaneli);
    return sutunlar(sayfa, {{k}});
}

// ---------------------------------------------------------------------------------------------

DuzenDegerleri Tfaturadizaynfrm::degerler() const
{
    // Takes a full snapshot of the controls; degerleriGoster() is its counterpart, and a new
    // control has to be added to both. Element slots start at 1, and one without a widget yields
    // false, an empty text or 0.
    DuzenDegerleri d;
    for (int n = 1; n <= kOgeSayisi; ++n) {
        OgeDegeri& o = d.oge[n];
        o.a = a[n] && a[n]->isChecked();
        o.s = s[n] ? s[n]->text() : QString();
        o.x = x[n] ? x[n]->value() : 0;
        o.y = y[n] ? y[n]->value() : 0;
    }
    for (int i = 0; i < 5; ++i) {
        d.genislik[i] = w[i]->value();
        d.fiyataYansit[i] = fiyataYansit[i]->isChecked();
    }
    d.nitelik = nitelikleriYaz();
    // Can be -1, when degerleriGoster() found no matching entry and cleared the selection. The
    // value is passed on as it is.
    d.punto = punto->currentIndex();
    d.sayfaBoyu = sayfaboyu->value();
    d.sayfaEni = sayfaeni->value();
    d.satirBoyu = kalemgenislik->value();
    d.kalemSayisi = kalemsayisi->value();
    d.textFont = textfont->currentIndex();
    // The two-entry lists are turned into flags by position: the second entry, index 1, is true.
    // The same holds for the Turkish letters and the waybill dates.
    d.dosMod = dosmod->currentIndex() == 1;
    d.turkceKarakter = turkcekarakter->currentIndex() == 1;
    d.irsaliyeGoster = irsaliyeicerik_goster->isChecked();
    d.irsaliyeBaslik = irsaliyeicerik_baslik->text();
    d.irsaliyeX = irsaliyeicerik_x->value();
    d.irsaliyeY = irsaliyeicerik_y->value();
    d.irsaliyeW = irsaliyeicerik_w->value();
    d.irsaliyeH = irsaliyeicerik_h->value();
    d.irsaliyeTarihleri = irsaliyeicerik_tarihleriyaz->currentIndex() == 1;
    d.aciklama = aciklama->text();
    d.varsayilan = varsayilan->isChecked();
    return d;
}

void Tfaturadizaynfrm::degerleriGoster(const DuzenDegerleri& d)
{
    for (int n = 1; n <= kOgeSayisi; ++n) {
        const OgeDegeri& o = d.oge[n];
        // Area markers are left out so that a stored 0 cannot untick a box the user is unable to
        // tick again.
        if (a[n] && duzenOgesi(n).duzenlenir('A'))
            a[n]->setChecked(o.a);
        if (s[n])
            s[n]->setText(o.s);
        if (x[n])
            x[n]->setValue(o.x);
        if (y[n])
            y[n]->setValue(o.y);
    }
    for (int i = 0; i < 5; ++i) {
        w[i]->setValue(d.genislik[i]);
        fiyataYansit[i]->setChecked(d.fiyataYansit[i]);
    }
    nitelikleriYukle(d.nitelik);
    // An index outside the list empties the selection instead of picking a size: with six sizes, 0
    // to 5 are accepted and 6 gives -1. The text font below falls back to its first entry instead.
    punto->setCurrentIndex(d.punto >= 0 && d.punto < punto->count() ? d.punto : -1);
    sayfaboyu->setValue(d.sayfaBoyu);
    sayfaeni->setValue(d.sayfaEni);
    kalemgenislik->setValue(d.satirBoyu);
    kalemsayisi->setValue(d.kalemSayisi);
    textfont->setCurrentIndex(d.textFont >= 0 && d.textFont < textfont->count() ? d.textFont : 0);
    dosmod->setCurrentIndex(d.dosMod ? 1 : 0);
    turkcekarakter->setCurrentIndex(d.turkceKarakter ? 1 : 0);
    irsaliyeicerik_goster->setChecked(d.irsaliyeGoster);
    // Needed beside setChecked(), which does not emit the clicked signal that
    // irsaliyeicerik_gosterClick() listens to.
    irsaliyeicerikPaneli->setVisible(d.irsaliyeGoster);
    irsaliyeicerik_baslik->setText(d.irsaliyeBaslik);
    irsaliyeicerik_x->setValue(d.irsaliyeX);
    irsaliyeicerik_y->setValue(d.irsaliyeY);
    irsaliyeicerik_w->setValue(d.irsaliyeW);
    irsaliyeicerik_h->setValue(d.irsaliyeH);
    irsaliyeicerik_tarihleriyaz->setCurrentIndex(d.irsaliyeTarihleri ? 1 : 0);
    aciklama->setText(d.aciklama);
    varsayilan->setChecked(d.varsayilan);
}

// Fields 1, 4, 7 and 10 of an attribute tick its four check boxes; the others are the spin
// edits, X and width of each group.
void Tfaturadizaynfrm::nitelikleriYukle(const std::array<QVector<int>, kNitelikSayisi>& m)
{
    for (int i = 0; i < kNitelikSayisi; ++i) {
        for (int g = 0; g < 4; ++g) {
            // QVector::value() gives 0 past the end, so an attribute with fewer than twelve
            // numbers loads with the missing groups unticked and at 0. Group 2 reads positions 6,
            // 7 and 8.
            mGoster[i][g]->setChecked(m[i].value(g * 3) != 0);
            mSayi[i][g * 2]->setValue(m[i].value(g * 3 + 1));
            mSayi[i][g * 2 + 1]->setValue(m[i].value(g * 3 + 2));
        }
    }
}

// Writes twelve numbers per attribute, three for each of the four groups: ticked as 1 or 0, X,
// width. The order must match nitelikleriYukle(), or a saved layout comes back with its values
// shifted.
std::array<QVector<int>, kNitelikSayisi> Tfaturadizaynfrm::nitelikleriYaz() const
{
    std::array<QVector<int>, kNitelikSayisi> m;
    for (int i = 0; i < kNitelikSayisi; ++i) {
        for (int g = 0; g < 4; ++g)
            m[i] << (mGoster[i][g]->isChecked() ? 1 : 0) << mSayi[i][g * 2]->value() << mSayi[i][g * 2 + 1]->value();
    }
    return m;
}

// ---------------------------------------------------------------------------------------------

// The attribute spin edits select their whole text when entered (m1xEnter).
bool Tfaturadizaynfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() == QEvent::FocusIn) {
        // The selection waits for the next turn of the event loop, because the mouse press that
        // gave the focus would otherwise place the cursor and clear it. With the spin edit as
        // context, the call is dropped if it has been destroyed by then.
        if (auto* sp = qobject_cast<QSpinBox*>(hedef))
            QTimer::singleShot(0, sp, [sp] { sp->selectAll(); });
    }
    // The event is passed on, so the spin edit still handles its focus as usual.
    return QWidget::eventFilter(hedef, olay);
}

void Tfaturadizaynfrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again then would replace unsaved edits with the stored layout.
    if (!e->spontaneous())
        FormShow();
}

void Tfaturadizaynfrm::FormShow()
{
    // Binds the working layout to the table obtained from data_. Until this has run calisma_ is
    // empty, and duzeniYukle() and kayitClick() return at once.
    calisma_.emplace(LayoutDesign::acikTablo(data_));
    QString hata;
    if (!calisma_->bosTabloyuDoldur(&hata)) {
        hataGoster(hata);
        return;
    }
    // Setting the index does not emit activated, so layout 1 is loaded by the explicit call below.
    ComboBox1->setCurrentIndex(0);
    duzeniYukle(1);
}

void Tfaturadizaynfrm::hataGoster(const QString& hata) { scm_mesaj_kritikdur(hata); }

void Tfaturadizaynfrm::duzeniYukle(int index)
{
    if (!calisma_)
        return;
    // The load starts from what is on the screen, so a value that yukle() leaves untouched keeps
    // its present state instead of falling to a default.
    DuzenDegerleri d = degerler();
    QString hata;
    const bool tamam = calisma_->yukle(index, d, &hata);
    // Runs after a failed load as well, so the controls show what `d` holds before the error is
    // reported.
    degerleriGoster(d);
    if (!tamam) {
        hataGoster(hata);
        return;
    }
    core::mesaj2frm().basariliGoster(ComboBox1->currentText() + t(" yüklendi"), 2, this);
}

void Tfaturadizaynfrm::kayitClick()
{
    if (!calisma_)
        return;
    QString hata;
    // Saves the controls as they stand under the number of the selected layout. Choosing another
    // layout in the combo box loads it at once, so unsaved edits are replaced by then.
    if (!calisma_->kaydet(ComboBox1->currentIndex() + 1, degerler(), &hata)) {
        hataGoster(hata);
        return;
    }
    core::mesaj2frm().basariliGoster(ComboBox1->currentText() + t(" kaydedildi"), 2, this);
}

void Tfaturadizaynfrm::ComboBox1Click() { duzeniYukle(ComboBox1->currentIndex() + 1); }

void Tfaturadizaynfrm::SpeedButton1Click()
{
    // The callback is set by the opener and may be empty, in which case the button does nothing.
    // The message appears only if it returns true.
    if (duzenSecenekleri && duzenSecenekleri())
        scm_mesaj2_tamam(t("Evraklara Göre Düzen Seçenekleri Güncellendi"), 2, this);
}

// Runs `islem` with a chosen layout file as the working dataset, then goes back to the table
// the window was shown with; the file is closed in every path.
bool Tfaturadizaynfrm::dosyaIle(const std::function<void()>& islem)
{
    const QString dosya = duzenDosyasiSor(this);
    if (dosya.isEmpty())
        return false;
    // `dd` lives on the stack, so every return from here on destroys it. The working layout bound
    // to its records must therefore be replaced before the function ends.
    DuzenDosyasi dd;
    QString hata;
    if (!dd.ac(dosya, &hata)) {
        hataGoster(hata);
        return false;
    }
    // Shows the ACIKLAMA text of the opened file before the operation runs, so the user sees which
    // layout file was chosen.
    duz_mesaj(core::LayoutTable(dd.kayitlar()).metinAlan(QStringLiteral("ACIKLAMA")));
    // A copy of the whole optional: if the window had no working layout, the assignment after
    // `islem` makes calisma_ empty again.
    std::optional<LayoutDesign> onceki = calisma_;
    calisma_.emplace(dd.kayitlar(), true);
    islem();
    calisma_ = onceki;
    // True means that the file was opened and `islem` ran. Errors inside the operation are shown
    // by the operation itself and do not change the result.
    return true;
}

void Tfaturadizaynfrm::SpeedButton2Click()
{
    // Loads the selected layout number from the file into the controls. Afterwards calisma_ is the
    // window's own table again while the file's values stay on the screen, so a following save
    // stores them in the table.
    dosyaIle([this] { duzeniYukle(ComboBox1->currentIndex() + 1); });
}

void Tfaturadizaynfrm::SpeedButton3Click()
{
    // The reverse way: the values on the screen, edited or not, go into the chosen file under the
    // selected layout number, and the window's own table is not written.
    dosyaIle([this] { kayitClick(); });
}

void Tfaturadizaynfrm::irsaliyeicerik_gosterClick() { irsaliyeicerikPaneli->setVisible(irsaliyeicerik_goster->isChecked()); }

void Tfaturadizaynfrm::kapatClick() { close(); }

// Opens the designer without a parent widget. The caller gets the pointer but must not delete it
// after closing, since the window does that itself. show() already leads to FormShow(), so the
// first layout is loaded during this call.
QWidget* faturaDizayniGoster(core::Tdata& data, std::function<bool()> duzenSecenekleri)
{
    auto* f = new Tfaturadizaynfrm(data);
    f->duzenSecenekleri = std::move(duzenSecenekleri);
    f->show();
    return f;
}

} // namespace invoices
