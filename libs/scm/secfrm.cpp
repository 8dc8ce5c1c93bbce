// Grid picker window: layout, keys, menus and the run. The rules (filter, ticks, results) sit
// in SecimListesi; this file only moves focus and text between the widgets and those rules.
#include "secfrm.h"

#include "db/connection.h"
#include "scm/dialog_sonuclari.h"
#include "grid/grid_view.h"
#include "mesajlar.h"
#include "pencere.h"
#include "scm_durum.h"
#include "secim_ayarlari.h"
#include "secim/secim_penceresi.h"
#include "secim/secim_tuslari.h"
#include "sqlhatafrm.h"
#include "text/turkish_case.h"
#include "ui/dialog_seam.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace scm {
namespace {

constexpr int kAramaKutusuEnAz = 80;  // pixels the search box keeps beside its label and buttons

} // namespace

Tsecfrm::Tsecfrm(QWidget* parent) : ScmDialog(true, parent)
{
    setWindowTitle(QStringLiteral("Seçim"));
    secimPenceresiKur(this, *this);
    dbgrid1->installEventFilter(this); // Space is one of the list's own keys below
    dbgrid1->viewport()->installEventFilter(this);
    e1->setMinimumWidth(kAramaKutusuEnAz);

    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(10, 4, 10, 4);
    alt->setSpacing(10);
    alt->addWidget(Label6);
    alt->addWidget(e1, 1);
    alt->addWidget(ac);
    alt->addWidget(kapat);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addWidget(dbgrid1, 1);
    dikey->addLayout(alt);

    titlepopup = new QMenu(this);
    titlepopup->addAction(QStringLiteral("Bu Alanda Süzme Yap / Süzmeyi İptal Et"))->setVisible(false);
    const auto sirala = [this](int kolon, Qt::SortOrder yon) {
        hepsiniOku(); // the order takes in every row
        const int secili = dbgrid1->currentSourceRow();
        liste_->model().sortByDefColumn(kolon, yon);
        dbgrid1->setCurrentSourceRow(secili);
    };
    connect(titlepopup->addAction(QStringLiteral("Bu Alanda Sıralama Yap")), &QAction::triggered, this,
            [this, sirala] { sirala(liste_->model().defColumnOf(baslikKolonu_), Qt::AscendingOrder); });
    connect(titlepopup->addAction(QStringLiteral("Bu Alanda Ters Sıralama Yap")), &QAction::triggered, this,
            [this, sirala] { sirala(liste_->model().defColumnOf(baslikKolonu_), Qt::DescendingOrder); });
    connect(titlepopup->addAction(QStringLiteral("Varsayılan Sıralamaya Dön")), &QAction::triggered, this,
            [sirala] { sirala(-1, Qt::AscendingOrder); });
    title0popup = new QMenu(this);
    // Each of these speaks of every row, so the rows still to come are read first.
    connect(title0popup->addAction(QStringLiteral("Tümünü Seç")), &QAction::triggered, this,
            [this] { hepsiniOku(); liste_->model().setAllTicks(true); });
    connect(title0popup->addAction(QStringLiteral("Tüm Seçimi Kaldır")), &QAction::triggered, this,
            [this] { hepsiniOku(); liste_->model().setAllTicks(false); });
    connect(title0popup->addAction(QStringLiteral("Seçimi Tersine Çevir")), &QAction::triggered, this,
            [this] { hepsiniOku(); liste_->model().invertTicks(); });

    dolum_ = new QTimer(this);
    dolum_->setInterval(0);
    connect(dolum_, &QTimer::timeout, this, &Tsecfrm::doldur);
    dbgrid1->viewport()->installEventFilter(this); // the first paint lets the background read begin

    connect(ac, &QPushButton::clicked, this, &Tsecfrm::acClick);
    connect(kapat, &QPushButton::clicked, this, &Tsecfrm::kapatClick);
    connect(e1, &QLineEdit::textChanged, this, &Tsecfrm::aramaDegisti);
    connect(dbgrid1, &QAbstractItemView::doubleClicked, this, &Tsecfrm::DBGrid1DblClick);
    connect(dbgrid1, &grid::GridView::headerClicked, this, &Tsecfrm::baslikTiklandi);

    // A letter on the list is typed into the search box; Space ticks in multiple choice.
    tuslar_ = new SecimTuslari(this, dbgrid1, e1);
    tuslar_->kabul = [this] { acClick(); };
    tuslar_->kapat = [this] { kapatClick(); };
    tuslar_->harfiAramayaYaz = true;
    tuslar_->listeOzelTusu = [this](QKeyEvent* olay) {
        if (olay->key() != Qt::Key_Space || !liste_->tanim().cokluSecim || liste_->model().rowCount() == 0)
            return false;
        liste_->model().toggleTick(dbgrid1->currentSourceRow());
        return true;
    };
}

void Tsecfrm::duzenle()
{
    const SecimTanimi& t = liste_->tanim();
    setWindowTitle(t.baslik);
    Label6->setText(t.metinAciklama);
    QFont hucre(QStringLiteral("Arial"), t.gridFont > 0 ? t.gridFont : 8);
    dbgrid1->setFont(hucre);
    dbgrid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(hucre).height() + 4);
    liste_->model().setBaseFont(hucre);
    QPalette hp = dbgrid1->horizontalHeader()->palette();
    hp.setColor(QPalette::Button, kSecimZemini);
    hp.setColor(QPalette::Window, kSecimZemini);
    dbgrid1->horizontalHeader()->setPalette(hp);
    dbgrid1->setGridModel(&liste_->model());
    Label6->setVisible(t.secimKutusu);
    e1->setVisible(t.secimKutusu);
    ac->setVisible(t.secimKutusu);
}

void Tsecfrm::boyutla()
{
    const int yukseklik = liste_->tanim().formEni > 0 ? liste_->tanim().formEni : 400;
    // A list of narrow columns would squeeze the search box to a sliver beside the label and
    // the buttons; the window then widens just enough for the bottom bar.
    resize(qMax(liste_->pencereGenisligi(), minimumSizeHint().width()), yukseklik);
    ekranOrtala(this);
}

bool Tsecfrm::secimYap(const QStringList& tanim, QString& deger, QString& metin, const QString& ilkMetin,
                       const QString& ilkAnahtar, bool otomatik)
{
    db::Connection* baglanti = durum().baglanti;
    if (!baglanti) {
        mesaj_tamam(QStringLiteral("Bağlantı Nesnesi Ayarlanmamış. Veritabanı Yöneticinizle Görüşün"));
        return false;
    }
    if (!baglanti->isOpen()) {
        mesaj_tamam(QStringLiteral("Veritabanı Bağlantı Problemi. Veritabanı Yöneticinizle Görüşün"));
        return false;
    }
    liste_ = std::make_unique<SecimListesi>(secimTanimiOku(tanim));
    tuslar_->tanimla(&liste_->tanim(), &liste_->model());
    const SecimTanimi& t = liste_->tanim();
    const QString tikler = t.cokluSecimDef.isEmpty() ? ilkMetin : t.cokluSecimDef;
    QString hata;
    if (!liste_->ac(*baglanti, &hata, baglananlar)) {
        sqlhata_goster(t.sql, hata);
        return false;
    }
    duzenle();
    boyutla(); // after duzenle: the bottom bar's label and boxes decide its least width
    if (t.cokluSecim)
        liste_->tikle(tikler);
    else
        e1->setText(ilkMetin); // applies the search filter
    liste_->aramaUygula(e1->text());

    if (otomatik) {
        const int tek = liste_->tekSatir();
        if (tek >= 0) {
            deger = liste_->sonucDegeri(tek);
            if (!t.sonucStr.isEmpty())
                metin = liste_->sonucMetni(tek);
            return true;
        }
    }
    acilisSatiri_ = liste_->ilkSatir(ilkAnahtar, ilkMetin);
    dbgrid1->setCurrentSourceRow(acilisSatiri_);
    if (!liste_->hepsiOkundu()) {
        boyandi_ = false;
        dolumSaati_.start();
        dolum_->start();
    }
    if (t.cokluSecim || !t.secimKutusu)
        dbgrid1->setFocus();
    else
        e1->setFocus();

    deger_ = deger;
    metin_ = metin;
    const bool betikli = ui::DialogSeam::instance().scripted();
    for (;;) {
        varsayilanCevap_ = false;
        setResult(0);
        const int r = calistir(QStringLiteral("sec"), t.baslik);
        if (!betikli || result() != 0)
            break; // a person closed the window, or a scripted answer already closed it
        if (r < 1) {
            acClick();
            if (result() == kKabul || varsayilanCevap_)
                break; // a default answer that cannot accept ends as closed
            continue;
        }
        if (r == kRed)
            kapatClick();
        break;
    }
    dolum_->stop();
    deger = deger_;
    metin = metin_;
    return result() == kKabul;
}

// One slice of the background read: portions until about a frame's time has passed, so that
// typing and scrolling stay smooth while the rows arrive.
void Tsecfrm::doldur()
{
    // The first screen paints before the rest is read, which may first wait for a sort over
    // every row; a window that has not painted after a moment (hidden) reads on all the same.
    if (!boyandi_ && dolumSaati_.elapsed() < 100)
        return;
    QElapsedTimer saat;
    saat.start();
    QString hata;
    bool ok = true;
    while (ok && !liste_->hepsiOkundu() && saat.elapsed() < 15)
        ok = liste_->devamOku(SecimListesi::parcaBoyu, &hata);
    // The empty initial text's row came later: the list moves to it unless the user moved first.
    if (const int r = liste_->gelenIlkSatir(); r >= 0 && dbgrid1->currentSourceRow() == acilisSatiri_)
        dbgrid1->setCurrentSourceRow(r);
    // A search that showed no row gets its first row as current once one arrives, as typing does.
    if (dbgrid1->currentSourceRow() < 0 && liste_->model().rowCount() > 0)
        dbgrid1->setCurrentViewRow(0);
    if (liste_->hepsiOkundu())
        dolum_->stop();
    if (!ok)
        sqlhata_goster(liste_->tanim().sql, hata);
}

bool Tsecfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::Paint && nesne == dbgrid1->viewport())
        boyandi_ = true;
    return ScmDialog::eventFilter(nesne, olay);
}

void Tsecfrm::hepsiniOku()
{
    QString hata;
    if (!liste_->hepsiniOku(&hata))
        sqlhata_goster(liste_->tanim().sql, hata);
    dolum_->stop();
}

void Tsecfrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (cevap.value.isValid())
        e1->setText(text::turkishUpper(cevap.value.toString()));
    for (int satir : cevap.rows) {
        const int kaynak = liste_->model().sourceRow(satir);
        if (kaynak < 0)
            continue;
        if (liste_->tanim().cokluSecim) {
            liste_->model().toggleTick(kaynak);
        } else {
            dbgrid1->setCurrentSourceRow(kaynak);
            tuslar_->serbestSatirdanAl();
        }
    }
}

int Tsecfrm::varsayilanSonuc()
{
    varsayilanCevap_ = true;
    return kKabul;
}

void Tsecfrm::acClick()
{
    // No current row yet (a search typed before its rows arrived): the first shown row is the one
    // that would be current had every row been there.
    if (dbgrid1->currentSourceRow() < 0 && !liste_->hepsiOkundu() && !liste_->tanim().cokluSecim)
        dbgrid1->setCurrentSourceRow(liste_->ilkGosterilenSatir());
    const SecimListesi::Sonuc s = liste_->kabulEt(dbgrid1->currentSourceRow(), e1->text());
    if (s.bosListe) {
        mesaj_kritikdur_esc(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    bitir(s);
}

void Tsecfrm::kapatClick()
{
    bitir(liste_->iptalEt());
}

void Tsecfrm::bitir(const SecimListesi::Sonuc& s)
{
    deger_ = s.deger;
    metin_ = s.metin;
    done(s.kabul ? kKabul : kRed);
}

void Tsecfrm::aramaDegisti(const QString& metin)
{
    if (!liste_ || liste_->tanim().serbestSecim)
        return;
    const int secili = dbgrid1->currentSourceRow();
    liste_->aramaUygula(metin);
    if (!dbgrid1->setCurrentSourceRow(secili))
        dbgrid1->setCurrentViewRow(0);
}

bool Tsecfrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    return tuslar_ && tuslar_->tus(hedef, olay);
}

void Tsecfrm::DBGrid1DblClick()
{
    if (liste_->tanim().cokluSecim) {
        liste_->model().toggleTick(dbgrid1->currentSourceRow());
        return;
    }
    tuslar_->serbestSatirdanAl();
    acClick();
}

void Tsecfrm::baslikTiklandi(int kolon, const QPoint& yer)
{
    if (liste_->tanim().cokluSecim) {
        if (kolon == 0)
            title0popup->popup(yer);
        return;
    }
    baslikKolonu_ = kolon;
    titlepopup->popup(yer);
}

void sec(const QStringList& tanim)
{
    SecimAyarlari& a = secimAyarlari();
    a.sonucDeger.clear();
    a.sonucMetin.clear();
    Tsecfrm f;
    f.baglananlar = std::exchange(a.baglananlar, {});
    a.islemSonu = f.secimYap(tanim, a.sonucDeger, a.sonucMetin, a.ilkMetin, a.ilkAnahtar, a.otomatikSecim);
}

bool parametreSecimi(const QStringList& secenekler, const QString& ilkMetin, const QString* ilkAnahtar)
{
    SecimAyarlari& a = secimAyarlari();
    a.otomatikSecim = false;
    a.ilkMetin = ilkMetin;
    if (ilkAnahtar)
        a.ilkAnahtar = *ilkAnahtar;
    try {
        sec(QStringList(secenekler) << QStringLiteral("Bitir SECIM"));
    } catch (const SecimHatasi& h) {
        mesaj_tamam(QStringLiteral("TEST:") + h.metin());
        return false;
    }
    return a.islemSonu;
}

} // namespace scm
