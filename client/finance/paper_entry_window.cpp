// The customer cheque and note entry windows: widgets per kind, the walk and pickers, the
// entries, the save, delete and lock commands over PaperEntry, and the opener entries.
#include "finance/paper_entry_window.h"

#include "finance/alt_cubuk.h"
#include "finance/cektanim3frm.h"
#include "finance/senet_baskisi.h"
#include "finance/transaction_lock.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "kisayol.h"
#include "opener_table.h"
#include "tarih_girisi.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"
#include "u_log.h"
#include "u_sec_cari.h"
#include "u_sec_cek.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {
namespace {

constexpr int kKagitLogTuru = 151;

core::ClientContext& baglam() { return *core::ClientContext::current(); }
QDateTime gunBasi(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
bool enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

QLineEdit* kutu(const QString& ad, int genislik, bool saltOkunur = false, bool buyukHarf = false)
{
    auto* e = new QLineEdit;
    e->setObjectName(ad);
    if (genislik > 0)
        e->setFixedWidth(genislik);
    e->setReadOnly(saltOkunur);
    if (saltOkunur)
        e->setFocusPolicy(Qt::NoFocus);
    if (buyukHarf) // typed upper case, as the paper shows it
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int yer = e->cursorPosition();
            e->setText(QLocale(QLocale::Turkish).toUpper(t));
            e->setCursorPosition(yer);
        });
    return e;
}

} // namespace

PaperEntryWindow::PaperEntryWindow(const KagitGirisi& tur, const QString& baslik, const QString& ustBaslik,
                                   QWidget* parent)
    : QDialog(parent), tur_(tur)
{
    setWindowTitle(baslik);
    setModal(true);
    kur(ustBaslik.isEmpty() ? baslik : ustBaslik);
}

PaperEntryWindow::~PaperEntryWindow() { core::kisayol_gizle(kisayol_); }

void PaperEntryWindow::kur(const QString& baslik)
{
    const bool cek = tur_.banka, firma = tur_.firma;
    setObjectName((cek ? QStringLiteral("cektanim%1frm") : QStringLiteral("senettanim%1frm")).arg(firma ? 3 : 2));
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* htip = new QLabel(baslik, this);
    htip->setObjectName(QStringLiteral("htip"));
    QFont f = htip->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    htip->setFont(f);
    ust->addWidget(htip);
    ust->addStretch();
    kilitimage_ = new QLabel(QStringLiteral("KİLİTLİ"), this);
    kilitimage_->setObjectName(QStringLiteral("kilitimage"));
    kilitimage_->setStyleSheet(QStringLiteral("color: white; background: #b00000; padding: 2px 8px; font-weight: bold;"));
    kilitimage_->hide();
    ust->addWidget(kilitimage_);
    cekdetay_ = new QToolButton(this);
    cekdetay_->setObjectName(QStringLiteral("cekdetay"));
    cekdetay_->setText(QStringLiteral("..."));
    cekdetay_->setToolTip(QStringLiteral("Çek Kartı Hareket Detayı"));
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
    d1_ = new core::TarihGirisi(this);
    d1_->setObjectName(QStringLiteral("d1"));
    d1_->setFixedWidth(100);
    ekle(QStringLiteral("Tarih"), {d1_});
    c1_ = kutu(QStringLiteral("c1"), 100, false, true);
    c2_ = kutu(QStringLiteral("c2"), 0, true);
    c3_ = kutu(QStringLiteral("c3"), 100, true);
    c3_->setAlignment(Qt::AlignRight);
    auto* cariDetay = new QToolButton(this);
    cariDetay->setObjectName(QStringLiteral("caridetay"));
    cariDetay->setText(QStringLiteral("..."));
    cariDetay->setToolTip(QStringLiteral("Cari Hesap Hareket Detayı"));
    ekle(QStringLiteral("Cari Hesap"), {c1_, c2_, c3_, cariDetay});
    if (!firma) { // the firm's own paper has no register number, endorsement or debtor
        r1_ = kutu(QStringLiteral("r1"), 100);
        r1_->setAlignment(Qt::AlignRight);
        ekle(QStringLiteral("Kayıt No"), {r1_});
    }
    p1_ = kutu(QStringLiteral("p1"), 100, false, true);
    p2_ = kutu(QStringLiteral("p2"), 0, true);
    ekle(firma ? QStringLiteral("Çıkış Portföyü") : QStringLiteral("Giriş Portföyü"), {p1_, p2_});
    if (!firma) {
        cirolu_ = new QComboBox(this);
        cirolu_->setObjectName(QStringLiteral("ComboBox2"));
        cirolu_->addItems({QStringLiteral("Hayır"), QStringLiteral("Evet")});
        cirolu_->setFixedWidth(100);
        ekle(cek ? QStringLiteral("Cirolu Çek") : QStringLiteral("Cirolu Senet"), {cirolu_});
        borclu_ = kutu(QStringLiteral("MaskEdit7"), 0, false, true);
        ekle(QStringLiteral("Borçlusu"), {borclu_});
    }
    if (cek) {
        e1_ = kutu(QStringLiteral("e1"), 100, false, true);
        e2_ = kutu(QStringLiteral("e2"), 0, true);
        ekle(QStringLiteral("Banka"), {e1_, e2_});
        e3_ = kutu(QStringLiteral("e3"), 0, false, true);
        ekle(QStringLiteral("Şube"), {e3_});
    }
    s1_ = kutu(QStringLiteral("s1"), 160, false, true);
    ekle(cek ? QStringLiteral("Çek No") : QStringLiteral("Senet No"), {s1_});
    if (cek) {
        s2_ = kutu(QStringLiteral("s2"), 0, false, true);
        ekle(QStringLiteral("IBAN No"), {s2_});
    }
    s3_ = new core::TarihGirisi(this);
    s3_->setObjectName(QStringLiteral("s3"));
    s3_->setFixedWidth(100);
    ekle(QStringLiteral("Vade Tarihi"), {s3_});
    s4_ = new core::TarihGirisi(this);
    s4_->setObjectName(QStringLiteral("s4"));
    s4_->setFixedWidth(100);
    ekle(QStringLiteral("Valör"), {s4_});
    a1_ = kutu(QStringLiteral("a1"), 0);
    a1_->setMaxLength(255);
    ekle(QStringLiteral("Açıklama"), {a1_});
    d8_ = kutu(QStringLiteral("d8"), 140);
    d8_->setAlignment(Qt::AlignRight);
    ekle(QStringLiteral("Tutar"), {d8_});
    izgara->setColumnStretch(2, 1);
    dikey->addLayout(izgara);
    dikey->addStretch();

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
    const auto dugme = [this, alt](QPushButton* b) {
        b->setAutoDefault(false);
        alt->addWidget(b);
    };
    dugme(kayitbuton_);
    if (cek && firma) { // the payment receipt and its layout
        auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), this);
        yazdir->setObjectName(QStringLiteral("yazdirbuton"));
        dugme(yazdir);
        connect(yazdir, &QPushButton::clicked, this, [this] { yazdirbutonClick(); });
        auto* dizayn = new QPushButton(this);
        dizayn->setObjectName(QStringLiteral("btn_yazdirdizayn"));
        dizayn->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        dizayn->setToolTip(QStringLiteral("Makbuz Dizaynı"));
        dizayn->setFixedWidth(30);
        dugme(dizayn);
        connect(dizayn, &QPushButton::clicked, this, [this] { btn_yazdirdizaynClick(); });
    }
    dugme(silbuton_);
    if (!cek && !firma) { // "Yazdır" prints the saved note
        auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), this);
        yazdir->setObjectName(QStringLiteral("SpeedButton1"));
        dugme(yazdir);
        connect(yazdir, &QPushButton::clicked, this, [this] { yazdirbutonClick(); });
    }
    kapat_->setAutoDefault(false);
    alt->addWidget(kapat_);
    dikey->addLayout(alt);

    connect(kilitbuton, &QToolButton::clicked, this, &PaperEntryWindow::kilitbutonClick);
    connect(kullanicibuton_, &QToolButton::clicked, this, &PaperEntryWindow::kullanicibutonClick);
    connect(ozelkodbuton, &QToolButton::clicked, this, &PaperEntryWindow::ozelkodbutonClick);
    connect(terminalbuton, &QToolButton::clicked, this, &PaperEntryWindow::terminalbutonClick);
    connect(cariDetay, &QToolButton::clicked, this, &PaperEntryWindow::cariDetayClick);
    connect(cekdetay_, &QToolButton::clicked, this, &PaperEntryWindow::cekdetayClick);
    connect(kayitbuton_, &QPushButton::clicked, this, &PaperEntryWindow::kayitbutonClick);
    connect(silbuton_, &QPushButton::clicked, this, &PaperEntryWindow::silbutonClick);
    connect(kapat_, &QPushButton::clicked, this, &PaperEntryWindow::kapatClick);
    kilittimer_ = new QTimer(this);
    kilittimer_->setObjectName(QStringLiteral("kilittimer"));
    kilittimer_->setInterval(500);
    connect(kilittimer_, &QTimer::timeout, this, &PaperEntryWindow::kilitGoster);
    kilittimer_->start();
    for (const QString& ad : yurume())
        alan(ad)->installEventFilter(this);
    setFixedSize(560, firma ? (cek ? 420 : 320) : cek ? 500 : 420);
}

void PaperEntryWindow::yazdirbutonClick() { senetYazdir(kartId_, this); }

QWidget* PaperEntryWindow::alan(const QString& ad) const { return findChild<QWidget*>(ad); }

QStringList PaperEntryWindow::yurume() const
{
    if (tur_.firma && tur_.banka)
        return {"d1", "c1", "p1", "e1", "e3", "s1", "s2", "s3", "s4", "a1", "d8"};
    if (tur_.firma)
        return {"d1", "c1", "p1", "s1", "s3", "s4", "a1", "d8"};
    if (tur_.banka)
        return {"d1", "c1", "r1", "p1", "ComboBox2", "MaskEdit7", "e1", "e3", "s1", "s2", "s3", "s4", "a1", "d8"};
    return {"d1", "c1", "r1", "p1", "ComboBox2", "MaskEdit7", "s1", "s3", "s4", "a1", "d8"};
}

void PaperEntryWindow::sonrakiAlan(const QString& ad)
{
    if (ad == QLatin1String("d8")) {
        kayitbutonClick();
        return;
    }
    const QStringList y = yurume();
    const qsizetype i = y.indexOf(ad);
    if (i >= 0 && i + 1 < y.size())
        core::alanaGir(alan(y.at(i + 1)));
}

void PaperEntryWindow::oncekiAlan(const QString& ad)
{
    if (ad == QLatin1String("d1")) {
        kapatClick();
        return;
    }
    const QStringList y = yurume();
    const qsizetype i = y.indexOf(ad);
    if (i > 0)
        core::alanaGir(alan(y.at(i - 1)));
}

bool PaperEntryWindow::eventFilter(QObject* nesne, QEvent* olay)
{
    const QString ad = nesne->objectName();
    if (olay->type() == QEvent::FocusIn) {
        static const QHash<QString, QString> ipuclari{{"c1", "Enter/Kodu Bul|F2/Listeden Seç"},
                                                     {"e1", "Enter/Kodu Bul|F2/Listeden Seç"},
                                                     {"p1", "Enter/Kodu Bul|F2/Listeden Seç"},
                                                     {"r1", "F9/Takip Eden Kayıt Numarasını Getir"}};
        core::kisayol_gizle(kisayol_);
        if (ipuclari.contains(ad) && isVisible())
            core::kisayol_goster(kisayol_, alan(ad), this, 0, ipuclari.value(ad), this);
    } else if (olay->type() == QEvent::FocusOut) {
        core::kisayol_gizle(kisayol_);
    }
    if (olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    auto* e = static_cast<QKeyEvent*>(olay);
    core::kisayol_gizle(kisayol_);
    if (e->key() == Qt::Key_F4 || e->key() == Qt::Key_F5 || e->key() == Qt::Key_F8) {
        keyPressEvent(e);
        return true;
    }
    if (kartTusu(ad, e))
        return true;
    if (ad == QLatin1String("r1") && e->key() == Qt::Key_F9) {
        r1_->setText(QString::number(giris().kayitNoOner()));
        return true;
    }
    if (enter(e)) {
        sonrakiAlan(ad);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        oncekiAlan(ad);
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

// The pickers of the card fields: F2 lists, Enter looks the typed code up.
bool PaperEntryWindow::kartTusu(const QString& ad, QKeyEvent* e)
{
    const bool liste = e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier;
    if (!liste && !enter(e))
        return false;
    qint64 id = 0;
    if (ad == QLatin1String("c1"))
        id = sec_cari(3, liste ? QString() : c1_->text(), !liste, 0);
    else if (ad == QLatin1String("p1"))
        id = sec_portfoy(QStringLiteral("10"), liste ? QString() : p1_->text(), !liste, false, 0);
    else if (ad == QLatin1String("e1"))
        id = sec_banka(liste ? QString() : e1_->text(), !liste, 0);
    else
        return false;
    if (id > 0)
        kartSec(ad, id);
    return true;
}

void PaperEntryWindow::kartSec(const QString& ad, qint64 id)
{
    if (id <= 0)
        return;
    if (ad == QLatin1String("c1")) {
        cari_ = id;
        cari_bilgigoster(id, c1_, c2_, c3_);
        if (yeniKayit_ && tur_.banka && !tur_.firma) { // the customer's last cheque proposes its bank
            const BankaOnerisi o = giris().sonCekBankasi(id);
            if (o.var) {
                banka_ = o.banka;
                e1_->setText(o.kod);
                e2_->setText(o.isim);
                e3_->setText(o.sube);
                s2_->setText(o.hesapNo);
            }
        }
        (tur_.firma ? p1_ : r1_)->setFocus();
    } else if (ad == QLatin1String("p1")) {
        portfoy_ = id;
        core::portfoy_bilgigoster(id, p1_, p2_);
        (tur_.firma ? static_cast<QWidget*>(tur_.banka ? e1_ : s1_) : cirolu_)->setFocus();
    } else if (ad == QLatin1String("e1") && e1_) {
        banka_ = id;
        core::banka_bilgigoster(id, e1_, e2_);
        e3_->setFocus();
    }
}

void PaperEntryWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4)
        kapatClick();
    else if (e->key() == Qt::Key_F5)
        kayitbutonClick();
    else if (e->key() == Qt::Key_F8 && silbuton_->isVisibleTo(this) && silbuton_->isEnabled())
        silbutonClick();
    else if (e->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(e);
}

PaperEntry PaperEntryWindow::giris() const
{
    core::ClientContext& c = baglam();
    return PaperEntry(c.data2, c.data.FirmaConnection, tur_);
}

PaperEntryInput PaperEntryWindow::girdi() const
{
    PaperEntryInput g;
    g.tarih = d1_->tarih();
    g.vadeTarih = s3_->tarih();
    g.valor = s4_->tarih();
    g.cari = cari_, g.portfoy = portfoy_, g.banka = tur_.banka ? banka_ : 0;
    if (tur_.banka) {
        g.bankaIsim = e2_->text();
        g.sube = e3_->text();
        g.hesapNo = s2_->text();
    }
    g.no = s1_->text();
    g.borclu = borclu_ ? borclu_->text() : QString();
    g.aciklama = a1_->text();
    g.cirolu = cirolu_ && cirolu_->currentIndex() == 1;
    g.kayitNo = r1_ ? core::sayiCoz(r1_->text()).value_or(0) : 0;
    g.tutar = core::sayiCoz(d8_->text()).value_or(0); // not a number: refused as an invalid amount
    g.harOzelKod = harOzelKod_;
    g.terminalId = terminalId_;
    g.kilitli = kilitli_;
    return g;
}

void PaperEntryWindow::yeniHazirla(const QDate& tarih)
{
    yeniKayit_ = true;
    islemId_ = kartId_ = sonuc_ = 0;
    cari_ = portfoy_ = banka_ = terminalId_ = 0;
    harOzelKod_.clear();
    kilitli_ = kilitliKayit_ = false;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    d1_->setTarih(tarih);
    s3_->setTarih(tarih);
    s4_->setTarih(tarih);
    if (cirolu_)
        cirolu_->setCurrentIndex(0);
    if (r1_)
        r1_->setText(QString::number(giris().kayitNoOner()));
    if (!tur_.banka)
        s1_->setText(core::evrakno_carisonraki(tur_.kod));
    kullanicibuton_->hide();
    cekdetay_->hide();
    silbuton_->setVisible(tur_.firma && tur_.banka); // the company cheque's stays, disabled
    silbuton_->setEnabled(false);
    if (tur_.firma)
        firmaOnerisi();
    ozelKodGoster();
    terminalGoster();
    kilitGoster();
}

bool PaperEntryWindow::yukle(qint64 hareketId)
{
    const YuklenenKagit y = giris().yukle(hareketId);
    if (!y.bulundu)
        return false;
    yeniKayit_ = false;
    islemId_ = y.islemId;
    kartId_ = y.kartId;
    sonuc_ = 0;
    yuklenen_ = y.girdi;
    const PaperEntryInput& g = y.girdi;
    harOzelKod_ = g.harOzelKod;
    kilitli_ = kilitliKayit_ = g.kilitli;
    terminalId_ = g.terminalId;
    d1_->setTarih(g.tarih);
    yuklenenTarih_ = g.tarih;
    a1_->setText(g.aciklama);
    d8_->setText(core::FieldBindings::tutarMetni(g.tutar));
    cari_ = g.cari;
    cari_bilgigoster(g.cari, c1_, c2_, c3_);
    if (tur_.banka && g.banka > 0) {
        banka_ = g.banka;
        core::banka_bilgigoster(g.banka, e1_, e2_);
        e3_->setText(g.sube);
        s2_->setText(g.hesapNo);
    }
    portfoy_ = g.portfoy;
    core::portfoy_bilgigoster(g.portfoy, p1_, p2_);
    if (r1_)
        r1_->setText(QString::number(g.kayitNo));
    if (cirolu_)
        cirolu_->setCurrentIndex(g.cirolu ? 1 : 0);
    if (borclu_)
        borclu_->setText(g.borclu);
    s1_->setText(g.no);
    s3_->setTarih(g.vadeTarih);
    s4_->setTarih(g.valor);
    kullanicibuton_->show();
    cekdetay_->setVisible(tur_.banka); // a note has no detail view
    silbuton_->show();
    silbuton_->setEnabled(true);
    ozelKodGoster();
    terminalGoster();
    kilitGoster();
    return true;
}

int PaperEntryWindow::goster()
{
    d1_->setFocus();
    const int r = exec();
    return r < 1 ? int(sonuc_) : 0;
}

int PaperEntryWindow::yeniIslemAc(const QDate& tarih)
{
    if (tarih != QDate::currentDate()
        && !scm_onay(QStringLiteral("Dikkat: Bugünün kasa hareketlerinde değilsiniz, dolayısıyla yapacağınız işlem seçili "
                                    "tarihin kasasına yansıyacaktır. Devam edilsin mi?")))
        return 0;
    yeniHazirla(tarih);
    return goster();
}

int PaperEntryWindow::yeniIslemAcCari(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih)
{
    if (tarih != QDate::currentDate()
        && !scm_onay(QStringLiteral("Dikkat: Bugünün kasa hareketlerinde değilsiniz, dolayısıyla yapacağınız işlem seçili "
                                    "tarihin kasasına yansıyacaktır. Devam edilsin mi?")))
        return 0;
    yeniHazirla(tarih);
    s3_->setTarih(vadeTarih);
    s4_->setTarih(vadeTarih);
    d8_->setText(core::FieldBindings::tutarMetni(tutar < 0 ? 0 : tutar));
    if (chId > 0) {
        cari_ = chId;
        cari_bilgigoster(chId, c1_, c2_, c3_);
    }
    return goster();
}

int PaperEntryWindow::islemAc(qint64 hareketId) { return yukle(hareketId) ? goster() : 0; }

bool PaperEntryWindow::kayitYetkisi()
{
    if (!(yeniKayit_ ? core::yetki_harkaydetme(tur_.kod) : core::yetki_harduzeltme(tur_.kod)))
        return false;
    if (!core::yetki_surelikontrol(gunBasi(d1_->tarih())))
        return false;
    return yeniKayit_ || core::yetki_surelikontrol(gunBasi(yuklenenTarih_));
}

// A card that moved after its entry keeps its account, portfolio and amount: the message once,
// the stored values back in their fields and those fields closed, so nothing typed is dropped
// unseen.
void PaperEntryWindow::hareketliKisit()
{
    if (hareketUyarisi_ || !giris().hareketGormus(kartId_))
        return;
    hareketUyarisi_ = true;
    scm_mesaj_tamam(tur_.hareketMesaji);
    cari_ = yuklenen_.cari;
    cari_bilgigoster(cari_, c1_, c2_, c3_);
    portfoy_ = yuklenen_.portfoy;
    core::portfoy_bilgigoster(portfoy_, p1_, p2_);
    d8_->setText(core::FieldBindings::tutarMetni(yuklenen_.tutar));
    for (QLineEdit* e : {c1_, p1_, d8_})
        e->setReadOnly(true);
}

void PaperEntryWindow::kayitbutonClick()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    for (core::TarihGirisi* t : {d1_, s3_, s4_})
        t->tamamla();
    try {
        if (!kayitYetkisi() || !numaraSorusu())
            return;
        PaperEntry p = giris();
        const auto [mesaj, alanAdi] = p.kontrolEt(girdi());
        if (!mesaj.isEmpty()) {
            scm_mesaj_kritikdur(mesaj);
            if (QWidget* w = alan(alanAdi))
                w->setFocus();
            return;
        }
        if (!yeniKayit_)
            hareketliKisit();
        const PaperEntryInput g = girdi();
        const qint64 islem = yeniKayit_ ? p.yeniKaydet(g) : (p.duzeltKaydet(islemId_, g, kilitliKayit_) ? islemId_ : 0);
        if (islem <= 0) {
            scm_mesaj_kritikdur(p.hata());
            return;
        }
        kilitliKayit_ = kilitli_;
        kilitGoster();
        sonuc_ = islem;
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    done(-1);
}

// The firm's last issued paper of the kind proposes its portfolio and, for a cheque, its bank.
void PaperEntryWindow::firmaOnerisi()
{
    const BankaOnerisi o = giris().sonFirmaKagidi();
    if (!o.var)
        return;
    portfoy_ = o.portfoy;
    p1_->setText(o.portfoyKod);
    p2_->setText(o.portfoyIsim);
    if (!tur_.banka)
        return;
    banka_ = o.banka;
    e1_->setText(o.kod);
    e2_->setText(o.isim);
    e3_->setText(o.sube);
    s2_->setText(o.hesapNo);
}

// A company cheque numbered like another one's main row asks before it is saved; "Hayır" goes
// back to the number.
bool PaperEntryWindow::numaraSorusu()
{
    if (!tur_.firma || !tur_.banka || s1_->text().trimmed().isEmpty()
        || !core::carihareket_numaravarmi(tur_.kod, s1_->text(), yeniKayit_ ? 0 : islemId_))
        return true;
    if (scm_onay(yeniKayit_ ? QStringLiteral("Belirttiğiniz evrak numarası daha önce bu türden başka bir evrak için "
                                             "kullanılmış. Yine de kaydedilsin mi?")
                            : QStringLiteral("Belirttiğiniz evrak numarası bu türden başka bir evrak için kullanılmış. "
                                             "Yine de kaydedilsin mi?")))
        return true;
    s1_->setFocus();
    return false;
}

void PaperEntryWindow::silbutonClick()
{
    if (yeniKayit_)
        return;
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    const bool cek = tur_.tur == KagitTuru::Cek;
    if (!core::yetki_harsilme(tur_.kod) || !core::yetki_surelikontrol(gunBasi(yuklenenTarih_))
        || !scm_onay(cek ? QStringLiteral("Çek kartı ve hareketleri silinecek, onaylıyor musunuz?")
                         : QStringLiteral("Senet kartı ve hareketleri silinecek, onaylıyor musunuz?")))
        return;
    PaperEntry p = giris();
    if (p.hareketGormus(kartId_)
        && !scm_onay(cek ? QStringLiteral("Çek kartı girişinden sonra başka hareketler de görmüş. Devam ederseniz bu "
                                          "hareketler de silinecek. Onaylıyor musunuz?")
                         : QStringLiteral("Senet kartı girişinden sonra başka hareketler de görmüş. Devam ederseniz bu "
                                          "hareketler de silinecek. Onaylıyor musunuz?")))
        return;
    if (!p.sil(kartId_)) {
        if (!p.hata().isEmpty()) // a refused right showed its own message
            scm_mesaj_kritikdur(p.hata());
        return;
    }
    sonuc_ = -1;
    done(-1);
}

void PaperEntryWindow::kapatClick()
{
    sonuc_ = 0;
    done(1);
}

void PaperEntryWindow::kilitbutonClick()
{
    if (!bekleyenKilitDegistir(tur_.kod, kilitliKayit_, yeniKayit_ ? d1_->tarih() : yuklenenTarih_, kilitli_))
        return;
    kilitGoster();
    bekleyenKilitMesaji(kilitli_, this);
}

void PaperEntryWindow::kilitGoster() { kilitResmiGoster(kilitimage_, this, kilitli_, kilitliKayit_); }

void PaperEntryWindow::ozelkodbutonClick()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    QString kod, tamMetin;
    if (!sec_harozelkod(harOzelKod_, kod, tamMetin))
        return;
    harOzelKod_ = kod;
    etiketPaneli(ozelkodpanel_, ozelkodlabel_, kod.isEmpty() ? QString() : tamMetin);
}

void PaperEntryWindow::terminalbutonClick()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    const qint64 secilen = sec_terminal(false, true, terminalId_);
    if (secilen > 0)
        terminalId_ = secilen;
    else if (secilen < 0) // "<Terminal Bağlantısı Yok>"
        terminalId_ = 0;
    terminalGoster();
}

void PaperEntryWindow::ozelKodGoster()
{
    etiketPaneli(ozelkodpanel_, ozelkodlabel_, ozelKodMetni(baglam().data.FirmaConnection, harOzelKod_));
}

void PaperEntryWindow::terminalGoster()
{
    etiketPaneli(terminalpanel_, terminallabel_, terminalMetni(baglam().data.FirmaConnection, terminalId_));
}

void PaperEntryWindow::kullanicibutonClick()
{
    if (yeniKayit_)
        return;
    islemGecmisiGoster(baglam().data.FirmaConnection, islemId_, kKagitLogTuru);
}

void PaperEntryWindow::cariDetayClick()
{
    if (cari_ <= 0) {
        scm_mesaj_kritikdur(QStringLiteral("Cari Hesap Seçili Değil"));
        c1_->setFocus();
        return;
    }
    core::caridetay_ac(cari_);
}

// The cheque detail view of a stored cheque; a note has no detail view, so its button does nothing.
void PaperEntryWindow::cekdetayClick()
{
    if (tur_.tur == KagitTuru::Cek && kartId_ > 0)
        core::cekdetay_ac(kartId_);
}

Tcektanim2frm::Tcektanim2frm(QWidget* parent)
    : PaperEntryWindow(*kagitGirisi(QStringLiteral("M1")), QStringLiteral("Müşteri Çeki Girişi"), {}, parent)
{
}

Tsenettanim2frm::Tsenettanim2frm(QWidget* parent)
    : PaperEntryWindow(*kagitGirisi(QStringLiteral("Z1")), QStringLiteral("Müşteri Senet Girişi"), {}, parent)
{
}

namespace {

template <typename W>
void kaydet(core::CekSenetPenceresi& p)
{
    p.yeniIslemAc = [](const QDate& tarih) {
        W w(QApplication::activeWindow());
        return w.yeniIslemAc(tarih);
    };
    p.yeniIslemAcCari = [](qint64 chId, double tutar, const QDate& vade, const QDate& tarih) {
        W w(QApplication::activeWindow());
        return w.yeniIslemAcCari(chId, tutar, vade, tarih);
    };
    p.islemAc = [](qint64 hareketId) {
        W w(QApplication::activeWindow());
        return w.islemAc(hareketId);
    };
}

} // namespace

void kagitGirisAcicilariniKaydet(core::OpenerTable& tablo)
{
    kaydet<Tcektanim2frm>(tablo.cektanim2);
    kaydet<Tsenettanim2frm>(tablo.senettanim2);
    kaydet<Tcektanim3frm>(tablo.cektanim3);
    kaydet<Tsenettanim3frm>(tablo.senettanim3);
}

} // namespace finance
