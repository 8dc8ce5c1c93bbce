// The widgets of the cheque and note entry windows per kind: the heading with the lock picture
// and the cheque detail button, the field grid (no register number, endorsement or debtor for
// the firm's own paper, the bank rows for cheques) and the bottom bar with its commands.
#include "finance/paper_entry_window.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "tarih_girisi.h"

#include "text/turkish_case.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {
namespace {

constexpr int kKagitLogTuru = 151;

// Made on the window itself, so Tab takes the fields in the order they are made, which is
// their order on the form (one the layout reparents later would join the end of the chain).
QLineEdit* kutu(QWidget* ebeveyn, const QString& ad, int genislik, bool saltOkunur = false, bool buyukHarf = false)
{
    QLineEdit* e = alanKutusu(ebeveyn, ad, genislik, saltOkunur);
    if (buyukHarf) // typed upper case, as the paper shows it
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int yer = e->cursorPosition();
            e->setText(text::turkishUpper(t));
            e->setCursorPosition(yer);
        });
    return e;
}

QToolButton* ucNokta(QWidget* ebeveyn, const QString& ad, const QString& ipucu)
{
    auto* b = new QToolButton(ebeveyn);
    b->setObjectName(ad);
    b->setText(QStringLiteral("..."));
    b->setToolTip(ipucu);
    return b;
}

QString kartTablosu(const KagitGirisi& tur)
{
    return tur.tur == KagitTuru::Cek ? QStringLiteral("cektanim") : QStringLiteral("senettanim");
}

core::TarihGirisi* tarihKutusu(QWidget* ebeveyn, const QString& ad)
{
    auto* t = new core::TarihGirisi(ebeveyn);
    t->setObjectName(ad);
    t->setFixedWidth(100);
    return t;
}

} // namespace

PaperEntryWindow::PaperEntryWindow(const KagitGirisi& tur, const QString& baslik, const QString& ustBaslik,
                                   QWidget* parent)
    : EntryWindow(kKagitLogTuru, false, parent), tur_(tur)
{
    yeniKayit_ = false;
    setWindowTitle(baslik);
    kur(ustBaslik.isEmpty() ? baslik : ustBaslik);
}

void PaperEntryWindow::kur(const QString& baslik)
{
    const bool cek = tur_.banka, firma = tur_.firma;
    setObjectName((cek ? QStringLiteral("cektanim%1frm") : QStringLiteral("senettanim%1frm")).arg(firma ? 3 : 2));
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(baslikEtiketi(baslik, this));
    ust->addStretch();
    ust->addWidget(kilitResmiKur(this));
    cekdetay_ = ucNokta(this, QStringLiteral("cekdetay"), QStringLiteral("Çek Kartı Hareket Detayı"));
    ust->addWidget(cekdetay_);
    dikey->addLayout(ust);

    auto* izgara = new QGridLayout;
    int satir = 0;
    const auto ekle = [&](const QString& etiket, std::initializer_list<QWidget*> w) {
        izgara->addWidget(new QLabel(etiket, this), satir, 0);
        int sutun = 1;
        for (QWidget* x : w) // a lone free-width field spans the row
            if (w.size() == 1 && x->maximumWidth() == QWIDGETSIZE_MAX)
                izgara->addWidget(x, satir, sutun, 1, 4);
            else
                izgara->addWidget(x, satir, sutun++);
        ++satir;
    };
    d1_ = tarihKutusu(this, QStringLiteral("d1"));
    ekle(QStringLiteral("Tarih"), {d1_});
    c1_ = kutu(this, QStringLiteral("c1"), 100, false, true);
    c2_ = kutu(this, QStringLiteral("c2"), 0, true);
    c3_ = kutu(this, QStringLiteral("c3"), 100, true);
    c3_->setAlignment(Qt::AlignRight);
    QToolButton* cariDetay = ucNokta(this, QStringLiteral("caridetay"), QStringLiteral("Cari Hesap Hareket Detayı"));
    ekle(QStringLiteral("Cari Hesap"), {c1_, c2_, c3_, cariDetay});
    if (!firma) { // the firm's own paper has no register number, endorsement or debtor
        r1_ = kutu(this, QStringLiteral("r1"), 100);
        r1_->setAlignment(Qt::AlignRight);
        ekle(QStringLiteral("Kayıt No"), {r1_});
    }
    p1_ = kutu(this, QStringLiteral("p1"), 100, false, true);
    p2_ = kutu(this, QStringLiteral("p2"), 0, true);
    ekle(firma ? QStringLiteral("Çıkış Portföyü") : QStringLiteral("Giriş Portföyü"), {p1_, p2_});
    if (!firma) {
        cirolu_ = new QComboBox(this);
        cirolu_->setObjectName(QStringLiteral("ComboBox2"));
        cirolu_->addItems({QStringLiteral("Hayır"), QStringLiteral("Evet")});
        cirolu_->setFixedWidth(100);
        ekle(cek ? QStringLiteral("Cirolu Çek") : QStringLiteral("Cirolu Senet"), {cirolu_});
        borclu_ = kutu(this, QStringLiteral("MaskEdit7"), 0, false, true);
        ekle(QStringLiteral("Borçlusu"), {borclu_});
    }
    if (cek) {
        e1_ = kutu(this, QStringLiteral("e1"), 100, false, true);
        e2_ = kutu(this, QStringLiteral("e2"), 0, true);
        ekle(QStringLiteral("Banka"), {e1_, e2_});
        e3_ = kutu(this, QStringLiteral("e3"), 0, false, true);
        ekle(QStringLiteral("Şube"), {e3_});
    }
    s1_ = kutu(this, QStringLiteral("s1"), 160, false, true);
    ekle(cek ? QStringLiteral("Çek No") : QStringLiteral("Senet No"), {s1_});
    if (cek) {
        s2_ = kutu(this, QStringLiteral("s2"), 0, false, true);
        ekle(QStringLiteral("IBAN No"), {s2_});
    }
    s3_ = tarihKutusu(this, QStringLiteral("s3"));
    ekle(QStringLiteral("Vade Tarihi"), {s3_});
    s4_ = tarihKutusu(this, QStringLiteral("s4"));
    ekle(QStringLiteral("Valör"), {s4_});
    a1_ = kutu(this, QStringLiteral("a1"), 0);
    a1_->setMaxLength(255);
    ekle(QStringLiteral("Açıklama"), {a1_});
    d8_ = kutu(this, QStringLiteral("d8"), 140);
    d8_->setAlignment(Qt::AlignRight);
    ekle(QStringLiteral("Tutar"), {d8_});
    izgara->setColumnStretch(2, 1);
    dikey->addLayout(izgara);
    dikey->addStretch();
    altCubukKur(dikey);

    // A code typed over the chosen card no longer names it: the card is dropped with its name, so
    // the save asks for one instead of storing the earlier card under the typed code.
    const auto birakilir = [this](QLineEdit* kod, qint64& id, std::initializer_list<QLineEdit*> adlar) {
        if (!kod)
            return;
        const QList<QLineEdit*> temizlenecek(adlar);
        connect(kod, &QLineEdit::textEdited, this, [&id, temizlenecek] {
            id = 0;
            for (QLineEdit* e : temizlenecek)
                if (e)
                    e->clear();
        });
    };
    birakilir(c1_, cari_, {c2_, c3_});
    birakilir(p1_, portfoy_, {p2_});
    birakilir(e1_, banka_, {e2_});
    connect(cariDetay, &QToolButton::clicked, this, &PaperEntryWindow::cariDetayClick);
    connect(cekdetay_, &QToolButton::clicked, this, &PaperEntryWindow::cekdetayClick);
    for (const QString& ad : kagitYurumesi(tur_))
        alan(ad)->installEventFilter(this);
    metinSinirlari();
    setFixedSize(560, firma ? (cek ? 420 : 320) : cek ? 500 : 420);
}

QList<PaperEntryWindow::MetinAlani> PaperEntryWindow::metinAlanlari() const
{
    const bool cek = tur_.tur == KagitTuru::Cek;
    QList<MetinAlani> out{{s1_, cek ? "CEKNO" : "SENETNO", cek ? "Çek No" : "Senet No"}};
    if (borclu_)
        out.append({borclu_, "BORCLUADI", "Borçlusu"});
    if (e3_)
        out.append({e3_, "BANKASUBE", "Şube"});
    if (s2_)
        out.append({s2_, "HESAPNO", "IBAN No"});
    return out;
}

// Typing stops at the column's width: a longer number or branch was stored whole by SQLite and
// refused with the engine's own error by PostgreSQL.
void PaperEntryWindow::metinSinirlari()
{
    for (const MetinAlani& m : metinAlanlari())
        if (const int genislik = core::kolonGenisligi(kartTablosu(tur_), QLatin1String(m.kolon)); genislik > 0)
            m.alan->setMaxLength(genislik);
}

// A stored text longer than its column is loaded whole (core::tumunuAl); the save names it and
// its limit instead of storing it cut.
bool PaperEntryWindow::metinlerSigiyor()
{
    for (const MetinAlani& m : metinAlanlari()) {
        const int genislik = core::kolonGenisligi(kartTablosu(tur_), QLatin1String(m.kolon));
        if (genislik <= 0 || m.alan->text().size() <= genislik)
            continue;
        scm_mesaj_kritikdur(core::uzunlukMetni(QString::fromUtf8(m.etiket), genislik, m.alan->text().size()));
        m.alan->setFocus();
        return false;
    }
    return true;
}

// The tool buttons (lock, history, special code and terminal with their labels), then save,
// the company cheque's receipt and its layout, delete, the customer note's print and close.
void PaperEntryWindow::altCubukKur(QBoxLayout* dikey)
{
    const bool cek = tur_.banka, firma = tur_.firma;
    auto* alt = new QHBoxLayout;
    const auto arac = [this, alt](const char* ad, const char* ipucu, const char* metin) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(ad));
        b->setToolTip(QString::fromUtf8(ipucu));
        b->setText(QString::fromUtf8(metin));
        b->setFixedSize(22, 22);
        alt->addWidget(b);
        return b;
    };
    const auto etiketli = [this, alt, &arac](const char* ad, const char* ipucu, const char* metin, QLabel*& etiket) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(ad) + QStringLiteral("panel"));
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        QToolButton* b = arac(ad, ipucu, metin);
        alt->removeWidget(b);
        b->setParent(panel);
        l->addWidget(b);
        etiket = new QLabel(panel);
        etiket->setObjectName(QString::fromLatin1(ad) + QStringLiteral("label"));
        l->addWidget(etiket);
        alt->addWidget(panel);
        return std::pair{panel, b};
    };
    QToolButton* kilitbuton = arac("kilitbuton", "Evrak Kilidi", "K");
    kullanicibuton_ = arac("kullanicibuton", "Hareket Geçmişi", "G");
    auto [ozelPanel, ozelkodbuton] = etiketli("ozelkod", "Hareket Özel Kodu", "Ö", ozelkodlabel_);
    auto [terminalPanel, terminalbuton] = etiketli("terminal", "Terminal / Plasiyer Bağlantısı", "T", terminallabel_);
    ozelkodpanel_ = ozelPanel;
    terminalpanel_ = terminalPanel;
    alt->addStretch();
    kayitbuton_ = new QPushButton(QStringLiteral("Kaydet [F5]"), this);
    kayitbuton_->setObjectName(QStringLiteral("kayitbuton"));
    silbuton_ = new QPushButton(cek || firma ? QStringLiteral("Sil [F8]") : QStringLiteral("Sil"), this);
    silbuton_->setObjectName(QStringLiteral("silbuton"));
    kapat_ = new QPushButton(cek || firma ? QStringLiteral("Vazgeç") : QStringLiteral("Kapat"), this);
    kapat_->setObjectName(QStringLiteral("kapat"));
    const auto dugme = [this, alt](QPushButton* b, void (PaperEntryWindow::*tiklama)()) {
        b->setAutoDefault(false);
        alt->addWidget(b);
        if (tiklama)
            connect(b, &QPushButton::clicked, this, [this, tiklama] { (this->*tiklama)(); });
    };
    dugme(kayitbuton_, nullptr);
    if (cek && firma) { // the payment receipt and its layout
        auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), this);
        yazdir->setObjectName(QStringLiteral("yazdirbuton"));
        dugme(yazdir, &PaperEntryWindow::yazdirbutonClick);
        auto* dizayn = new QPushButton(this);
        dizayn->setObjectName(QStringLiteral("btn_yazdirdizayn"));
        dizayn->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        dizayn->setToolTip(QStringLiteral("Makbuz Dizaynı"));
        dizayn->setFixedWidth(30);
        dugme(dizayn, &PaperEntryWindow::btn_yazdirdizaynClick);
    }
    dugme(silbuton_, nullptr);
    if (!cek && !firma) { // "Yazdır" prints the saved note
        auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), this);
        yazdir->setObjectName(QStringLiteral("SpeedButton1"));
        dugme(yazdir, &PaperEntryWindow::yazdirbutonClick);
    }
    dugme(kapat_, nullptr);
    dikey->addLayout(alt);
    komutlariBagla();
    altCubuguBagla(kilitbuton, kullanicibuton_, ozelkodbuton, terminalbuton);
}

} // namespace finance
