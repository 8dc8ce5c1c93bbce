// The count and correction slip window: header, warehouse, the editable count grid with its
// search, the extra options and the save with its choice and confirmations.
#include "stock/depoduzeltmefrm.h"

#include "stock/fis_basligi.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "record_stamp.h"
#include "u_sec_depo.h"

#include "refused_rows.h"

#include "db/connection.h"
#include "grid/grid_view.h"
#include "ui/date_field.h"
#include "ui/dialog_seam.h"

#include "text/turkish_case.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace stock {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString devamSorusu() { return s("Devam ederseniz çalışmanız kaydedilmeden kapatılacak. Devam edilsin mi?"); }

// The open-file question of the import, through the dialog seam first (kind "dosyaac", the
// answer's value the file); a person gets Qt's open dialog.
QString acilacakDosya(QWidget* sahip)
{
    const QString suzgec = s("Metin Dosyası (*.txt)");
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("dosyaac"), QString(), QString(), {suzgec}}, &cevap))
        return cevap.result == 0 ? QString() : cevap.value.toString();
    QFileDialog d(sahip, QString(), QString(), suzgec);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("txt"));
    return d.exec() == QDialog::Accepted ? d.selectedFiles().value(0) : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------

Tdepoduzeltmefrm::Tdepoduzeltmefrm(db::Connection& baglanti, QWidget* parent)
    : RecordWindow(parent), store_(baglanti), sayim_(baglanti)
{
    setObjectName(QStringLiteral("depoduzeltmefrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* govde = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    tarihEdit = new ui::DateField(QDate::currentDate(), this);
    tarihEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tarihEdit->setCalendarPopup(true);
    evrakNoEdit = new QLineEdit(this);
    aciklamaEdit = new QLineEdit(this);
    fisBasligiSinirla(evrakNoEdit, aciklamaEdit);
    depoEdit = new QLineEdit(this);
    depoIsim = new QLabel(this);
    ust->addWidget(new QLabel(s("İşlem Tarihi"), this), 0, 0);
    ust->addWidget(tarihEdit, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Evrak No"), this), 0, 2);
    ust->addWidget(evrakNoEdit, 0, 3);
    ust->addWidget(new QLabel(s("Açıklama"), this), 1, 0);
    ust->addWidget(aciklamaEdit, 1, 1, 1, 3);
    ust->addWidget(new QLabel(s("İşlem Deposu"), this), 2, 0);
    ust->addWidget(depoEdit, 2, 1);
    ust->addWidget(depoIsim, 2, 2, 1, 2);
    ust->setColumnStretch(3, 1);
    govde->addLayout(ust);
    for (QWidget* w : {static_cast<QWidget*>(tarihEdit), static_cast<QWidget*>(evrakNoEdit),
                       static_cast<QWidget*>(aciklamaEdit), static_cast<QWidget*>(depoEdit)})
        zincireEkle(w);
    depoEdit->installEventFilter(this);
    ipucuBagla(depoEdit, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç"));
    connect(depoEdit, &QLineEdit::editingFinished, this, [this] { depoKoduGeriKoy(); });
    connect(tarihEdit, &QDateEdit::editingFinished, this, [this] { bakiyeTarihiniEsle(); });

    aramaEdit = new QLineEdit;
    aramaEdit->setPlaceholderText(QStringLiteral("Arama Metni"));
    connect(aramaEdit, &QLineEdit::textEdited, this, [this](const QString& t) { aramaUygula(t); });
    aramaPaneli_ = new QWidget(this);
    auto* aramaSatiri = new QHBoxLayout(aramaPaneli_);
    aramaSatiri->setContentsMargins(0, 0, 0, 0);
    aramaSatiri->addWidget(new QLabel(QStringLiteral("Arama Metni"), aramaPaneli_));
    aramaSatiri->addWidget(aramaEdit, 1);
    govde->addWidget(aramaPaneli_);

    model_ = new SayimModeli(sayim_, this);
    connect(model_, &SayimModeli::farkDegisti, this, [this] { setDegisiklikVar(true); });
    // Told once the editor has closed: a count typed as "1O" kept the cell's old value unseen.
    connect(
        model_, &SayimModeli::gecersizGiris, this,
        [] { scm_mesaj_kritikdur(QString::fromUtf8(core::kGecersizSayi)); }, Qt::QueuedConnection);
    grid = new QTableView(this);
    grid->setModel(model_);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    const QList<int> genislikler{100, 230, 55, 90, 90, 90, 90, 90};
    for (int i = 0; i < genislikler.size(); ++i)
        grid->setColumnWidth(i, genislikler[i]);
    govde->addWidget(grid, 1);
    // While the grid is hidden (no warehouse chosen yet) this takes the free height, so the
    // fields stay at the top and the buttons at the bottom.
    govde->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    butonPaneli = new QWidget(this);
    auto* dugmeler = new QHBoxLayout(butonPaneli);
    dugmeler->setContentsMargins(0, 0, 0, 0);
    connect(dugmeEkle(QStringLiteral("Fişi Kaydet [F5]"), dugmeler), &QPushButton::clicked, this, [this] { fisKaydet(); });
    connect(dugmeEkle(QStringLiteral("İptal / Yeni Fiş [F8]"), dugmeler), &QPushButton::clicked, this, [this] { yeniFis(); });
    QPushButton* ek = dugmeEkle(QStringLiteral("Ek Seçenekler"), dugmeler);
    ekSecenekler = new QMenu(this);
    ekSecenekler->addAction(s("Tümünü Sıfırla"), this, [this] { tumunuSifirla(); });
    ekSecenekler->addAction(s("Tüm Fiyatları Sıfırla"), this, [this] { tumFiyatlariSifirla(); });
    ekSecenekler->addAction(s("Fiyatları Doldur"), this, [this] { fiyatlariDoldur(); });
    ekSecenekler->addAction(s("Dosyadan Oku (Txt)"), this, [this] { dosyadanOku(); });
    connect(ek, &QPushButton::clicked, this, [this] { ekSecenekler->popup(QCursor::pos()); });
    dugmeler->addStretch(1);
    auto* kapatSatiri = new QHBoxLayout;
    kapatSatiri->addWidget(butonPaneli, 1);
    kapatSatiri->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding)); // keeps "Kapat" its size alone
    connect(dugmeEkle(QStringLiteral("Kapat [F4]"), kapatSatiri), &QPushButton::clicked, this, [this] { close(); });
    govde->addLayout(kapatSatiri);
    resize(900, 600);
    kapaliDurum();
}

Tdepoduzeltmefrm::~Tdepoduzeltmefrm() = default;

QString Tdepoduzeltmefrm::kapatmaSorusu() const
{
    return s("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
}

void Tdepoduzeltmefrm::kapaliDurum()
{
    acik_ = false;
    kaydedilebilir_ = false;
    tarihEdit->setDate(QDate::currentDate());
    evrakNoEdit->clear();
    aciklamaEdit->clear();
    depoEdit->clear();
    depoIsim->clear();
    aramaEdit->clear();
    sayim_.depoId = 0;
    sayim_.satirlar.clear();
    model_->setArama(QString());
    model_->setFiyatDuzenlenir(true);
    grid->hide();
    aramaPaneli_->hide();
    butonPaneli->hide();
    setDegisiklikVar(false);
    setWindowTitle(s("Yeni Depo Düzeltme/Sayım Fişi"));
}

void Tdepoduzeltmefrm::acikDurum()
{
    acik_ = true;
    kaydedilebilir_ = true;
    model_->setFiyatDuzenlenir(true);
    model_->setArama(QString());
    aramaEdit->clear();
    grid->show();
    aramaPaneli_->show();
    butonPaneli->show();
    setWindowTitle(depoIsim->text() + QStringLiteral(" [Depo Düzeltme/Sayım Fişi]"));
    grid->setFocus();
}

void Tdepoduzeltmefrm::yeniFisAc(const QDate& tarih)
{
    kapaliDurum();
    tarihEdit->setDate(tarih.isValid() ? tarih : QDate::currentDate());
    goster();
    tarihEdit->setFocus();
}

void Tdepoduzeltmefrm::yeniFis()
{
    if (!acik_)
        return;
    grid::postEdit(*grid); // a count still being typed is an unsaved difference too
    if (degisiklikVar() && !scm_onay(devamSorusu()))
        return;
    const QDate tarih = tarihEdit->date();
    kapaliDurum();
    tarihEdit->setDate(tarih);
    evrakNoEdit->setFocus();
}

void Tdepoduzeltmefrm::yeniTusu() { yeniFis(); }

bool Tdepoduzeltmefrm::depoSec(bool liste)
{
    const qint64 id = sec_depo(depoEdit->text(), !liste, sayim_.depoId);
    if (id > 0 && depoAta(id))
        return true;
    depoKoduGeriKoy();
    return false;
}

// A code that was not looked up, not found or not taken gives way to the warehouse whose count
// is shown, so the field never names another warehouse than the slip's.
void Tdepoduzeltmefrm::depoKoduGeriKoy()
{
    if (sayim_.depoId > 0 && !depoGoster(sayim_.depoId)) {
        depoEdit->clear();
        depoIsim->clear();
    }
}

bool Tdepoduzeltmefrm::depoGoster(qint64 depoId)
{
    const db::Dataset d =
        store_.baglanti().query(QStringLiteral("SELECT DEPOKOD,DEPOISIM FROM depotanim WHERE ID=?"), {depoId});
    if (d.isEmpty())
        return false;
    depoEdit->setText(d.text(QStringLiteral("DEPOKOD")));
    depoIsim->setText(d.text(QStringLiteral("DEPOISIM")));
    return true;
}

bool Tdepoduzeltmefrm::depoAta(qint64 depoId)
{
    if (degisiklikVar() && !scm_onay(devamSorusu()))
        return false;
    if (!depoGoster(depoId))
        return false;
    sayim_.depoId = depoId;
    setDegisiklikVar(false);
    const int kriter = scm_teklisecim({QStringLiteral("Fatura Tarihi"), s("Fiili Sevk Tarihi (İrsaliye Tarihi)")}, 0);
    sayim_.satirlar.clear();
    headerAktar();
    if (kriter >= 0 && !sayim_.yukle(kriter == 1))
        scm_mesaj_kritikdur(sayim_.hata());
    acikDurum();
    return true;
}

// The recorded quantities are those up to the slip date: a date changed after the lines were
// loaded reads them again up to it, keeping the counts typed, so the differences saved under
// that date are the ones of that date. `yeniden` reads them again on the same date too (the
// save: movements others saved meanwhile count).
bool Tdepoduzeltmefrm::bakiyeTarihiniEsle(bool yeniden)
{
    const QDate tarih = tarihEdit->date();
    if (!acik_ || !kaydedilebilir_ || sayim_.satirlar.isEmpty() || (!yeniden && sayim_.bakiyeTarihi() == tarih))
        return true;
    bool farkDegisti = false;
    if (!sayim_.bakiyeleriYenile(tarih, &farkDegisti)) {
        scm_mesaj_kritikdur(sayim_.hata());
        return false;
    }
    if (farkDegisti)
        setDegisiklikVar(true);
    model_->yenile();
    return true;
}

void Tdepoduzeltmefrm::headerAktar()
{
    sayim_.tarih = tarihEdit->date();
    sayim_.evrakNo = evrakNoEdit->text();
    sayim_.aciklama = aciklamaEdit->text();
}

void Tdepoduzeltmefrm::aramaUygula(const QString& metin)
{
    // Turkish rules, as the card stores its names: "i" becomes "İ", not "I".
    const QString buyuk = text::turkishUpper(metin);
    if (aramaEdit->text() != buyuk)
        aramaEdit->setText(buyuk);
    model_->setArama(buyuk);
    // No line found: the field turns light red.
    const bool bos = !buyuk.isEmpty() && model_->gorunenSayisi() == 0;
    aramaEdit->setStyleSheet(bos ? QStringLiteral("background: #db746f;") : QString());
}

bool Tdepoduzeltmefrm::fisKaydet()
{
    if (!acik_ || !kaydedilebilir_)
        return false;
    grid::postEdit(*grid); // a count still being typed is saved too
    depoKoduGeriKoy();      // a warehouse code typed but not looked up shows the counted one
    // The differences are those of the warehouse as it stands now, other users' movements since
    // the lines were loaded included: what the save writes brings it to the counted quantities.
    if (!bakiyeTarihiniEsle(true))
        return false;
    scm_bekleme_goster2(QStringLiteral("Kontrol Ediliyor"));
    aramaUygula(QString());
    if (sayim_.farklariHesapla())
        setDegisiklikVar(true);
    const bool fiyatlar = sayim_.fiyatVar();
    const bool giris = sayim_.girisVar(), cikis = sayim_.cikisVar();
    model_->yenile();
    scm_bekleme_kapat();
    if (!giris && !cikis) {
        scm_mesaj_kritikdur(s("Giriş veya çıkış hareketi yapılamıyor. Fark durumu bulunamadı"));
        return false;
    }
    const int secim = scm_teklisecim({s("Fiyatlı Depo Hareket Fişleri Oluştur"),
                                      fiyatlar ? s("Fiyatsız Depo Hareket Fişleri Oluştur (Fiyat Değerleri Kaybolacak)")
                                               : s("Fiyatsız Depo Hareket Fişleri Oluştur")},
                                     fiyatlar ? 0 : 1);
    if (secim < 0)
        return false;
    const bool fiyatli = secim == 0;
    const QString f = fiyatli ? QStringLiteral("Fiyatlı ") : QString();
    const QString soru =
        giris && cikis ? s("Yaptığınız girişler sisteminizde %1Depo Giriş ve %1Depo Çıkış hareketleri olarak oluşturulacak. "
                           "Onaylıyor musunuz?").arg(f)
        : giris ? s("Yaptığınız düzeltmeler sisteminize %1Depo Girişi olarak girilecek. Onaylıyor musunuz?").arg(f)
                : s("Yaptığınız düzeltmeler sisteminize %1Depo Çıkışı olarak girilecek. Onaylıyor musunuz?").arg(f);
    if (!scm_onay(soru))
        return false;
    headerAktar();
    scm_bekleme_goster();
    const bool tamam = sayim_.kaydet(store_, fiyatli, core::kayitKullanicisi());
    scm_bekleme_kapat();
    if (!tamam) {
        if (!sayim_.hata().isEmpty())
            scm_mesaj_kritikdur(sayim_.hata());
        return false;
    }
    kaydedilebilir_ = false;
    model_->setFiyatDuzenlenir(false);
    setDegisiklikVar(false);
    scm_mesaj_tamam(s("Stok Düzeltmesi için gerekli Giriş ve Çıkış hareketleri yapıldı"));
    return true;
}

// The differences are saved once: counts reset or read in after the save could not be saved,
// and the reset's offer to save them did nothing.
bool Tdepoduzeltmefrm::kaydedildiyseUyar()
{
    if (kaydedilebilir_)
        return false;
    scm_mesaj_kritikdur(s("Bu sayımın farkları kaydedildi. Yeni bir sayım için [F8] ile yeni fiş açın."));
    return true;
}

void Tdepoduzeltmefrm::tumunuSifirla()
{
    if (!acik_ || kaydedildiyseUyar())
        return;
    scm_bekleme_goster();
    aramaUygula(QString());
    if (sayim_.tumunuSifirla())
        setDegisiklikVar(true);
    model_->yenile();
    scm_bekleme_kapat();
    if (scm_onay(s("Depo stoklarını sıfırlama değerleri hazırlandı. Şimdi kaydedilsin mi?")))
        fisKaydet();
}

void Tdepoduzeltmefrm::tumFiyatlariSifirla()
{
    if (!acik_ || !scm_onay(s("Tüm Fiyat Değerleri Sıfırlanacak. Onaylıyor musunuz?")))
        return;
    aramaUygula(QString());
    sayim_.fiyatlariSifirla();
    model_->yenile();
}

void Tdepoduzeltmefrm::fiyatlariDoldur()
{
    if (!acik_)
        return;
    QStringList ogeler;
    for (int i = 1; i <= 5; ++i)
        ogeler << s("Stok Kartı Fiyat %1").arg(i);
    ogeler << s("Stok Kartı Fiyat Perakende") << s("Stok Kartı Fiyat Alış");
    const int secim = scm_teklisecim(ogeler, 0);
    if (secim < 0)
        return;
    aramaUygula(QString());
    if (!sayim_.fiyatlariDoldur(secim))
        scm_mesaj_kritikdur(sayim_.hata());
    model_->yenile();
}

void Tdepoduzeltmefrm::dosyadanOku()
{
    if (!acik_ || kaydedildiyseUyar())
        return;
    const QString dosya = acilacakDosya(this);
    if (dosya.isEmpty())
        return;
    const int onceki = grid->currentIndex().row();
    aramaUygula(QString());
    scm_bekleme_goster();
    int alinan = 0;
    try {
        alinan = sayim_.dosyadanOku(dosya);
    } catch (const core::DbError& e) {
        // A failed card read stops the import; the counts read before it stay, unsaved.
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        model_->yenile();
        return;
    }
    scm_bekleme_kapat();
    if (alinan < 0)
        scm_mesaj_kritikdur(s("Dosya okunamadı: ") + dosya);
    else if (alinan > 0)
        setDegisiklikVar(true);
    if (alinan >= 0) // how many lines the count took, and each one it did not
        scm_mesaj_tamam(QString::number(alinan) + s(" barkod sayıma eklendi")
                        + dbu::refusedRowsSummary(alinan, sayim_.alinmayanlar()));
    model_->yenile();
    grid->setCurrentIndex(model_->index(onceki >= 0 ? onceki : 0, SayimModeli::Gercek));
}

void Tdepoduzeltmefrm::closeEvent(QCloseEvent* event)
{
    grid::postEdit(*grid); // a count still being typed is an unsaved difference too
    RecordWindow::closeEvent(event);
}

bool Tdepoduzeltmefrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == depoEdit && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_F2) {
            depoSec(tus == Qt::Key_F2);
            return true;
        }
        if (tus == Qt::Key_Escape) {
            aciklamaEdit->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && !butonPaneli->isVisible()) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_F5 || tus == Qt::Key_F8)
            return true; // only while a warehouse is chosen
    }
    return RecordWindow::eventFilter(watched, event);
}

} // namespace stock
