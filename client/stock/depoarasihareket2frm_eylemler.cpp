// The warehouse slip window's actions and keys: save (the base's, with the slip's checks),
// delete, stepping between slips, the old-slip picker, printing and the A4 page, and the keys of
// the fields and the grid.
#include "stock/depoarasihareket2frm.h"

#include "depoarasihareket2frm_ortak.h"

#include "stock/log1frm.h"
#include "stock/sayi_metni.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "record_stamp.h"
#include "tasinan_kalem.h"
#include "formlar.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_log.h"
#include "u_sec_depo.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace stock {

using namespace depofisi;

// ---------------------------------------------------------------------------------------------
// Save, delete, stepping, printing

void Tdepoarasihareket2frm::kaydetTusu() { fisKaydet(); }

// Saves through the base's kaydet() and puts the slip in memory back as it was when that fails, so
// the clerk can correct and try again. Returns false with no slip open. yazdir and the barcode
// commands save through here too, so they get the same restore.
bool Tdepoarasihareket2frm::fisKaydet()
{
    if (!acik_)
        return false;
    // A copy of the whole slip, lines and history included: preparing a save overwrites parts of
    // fis_ (yaziciyaAktar replaces the lock, date, document number and note), and after a failure
    // those must not pass for stored values.
    const WarehouseSlip yedek = fis_;
    if (kaydet())
        return true;
    fis_ = yedek;
    return false;
}

// A saved slip is checked for its stored date and, when moved, for the date it is moved to.
QList<QDateTime> Tdepoarasihareket2frm::sureliTarihler() const
{
    return kayitTarihleri(fis_.fisNo > 0, kayitliTarih_, tarihEdit->date());
}

// True while a line taken out of the slip by kalemiDuzeltmeyeTasi is held in the entry fields
// alone. That method sets the flag and girisTemizle clears it. The message and the move to the
// quantity field happen here, so a caller has nothing left to do but stop.
bool Tdepoarasihareket2frm::tasinanKalemBekliyor()
{
    if (!tasinanBekliyor_)
        return false;
    scm_mesaj_kritikdur(QString::fromUtf8(core::kTasinanKalemBekliyor));
    miktarEdit->setFocus();
    return true;
}

// A card chosen and a quantity typed in the entry fields make a line the clerk has not added
// with Enter.
bool Tdepoarasihareket2frm::girisSatiriDolu() const { return stokId_ > 0 && sayiOku(miktarEdit) != 0; }

// The save would store the slip without that line and say it was saved.
bool Tdepoarasihareket2frm::girisSatiriBekliyor()
{
    if (!girisSatiriDolu())
        return false;
    scm_mesaj_kritikdur(s(core::kGirisKalemiEklenmedi));
    miktarEdit->setFocus();
    return true;
}

// Decides whether the slip may be saved; a false leaves it unsaved. The tests run from the entry
// fields to the warehouses, then the lines, and end with the stock check, which works on the store
// and so is reached only by a slip that has its warehouses and at least one line.
bool Tdepoarasihareket2frm::evrakKontrol()
{
    // A line moved back also fills the stock id and the quantity, so both tests would be true for
    // it. With it asked first, the clerk gets the message about the moved line, and one message
    // instead of two.
    if (tasinanKalemBekliyor() || girisSatiriBekliyor())
        return false;
    depoKoduGeriKoy(1); // a code typed but not looked up (F5 in the field) shows the kept warehouse
    depoKoduGeriKoy(2);
    if (!depolarSecili(s("Kaynak depo seçili değil"), depo1Edit))
        return false;
    if (fis_.kalemler.isEmpty()) {
        scm_mesaj_kritikdur(s("Henüz bir giriş yapmadınız, bu şekilde kaydedilemez"));
        return false;
    }
    return eksiStokKontrol(store_, fis_);
}

// Copies the header fields of the window into fis_. The lines need no copying: kalemEkle and
// kalemSil change fis_.kalemler directly, and the grid is a display rebuilt from it.
void Tdepoarasihareket2frm::yaziciyaAktar()
{
    fis_.kilitli = kilitGorunumu();
    fis_.tarih = tarihEdit->date();
    fis_.evrakNo = evrakNoEdit->text();
    fis_.aciklama = aciklamaEdit->text();
}

void Tdepoarasihareket2frm::kaydedildi(bool)
{
    // From here on the time-limit checks of saving and deleting work with the date just stored,
    // not with the one the slip was loaded with.
    kayitliTarih_ = fis_.tarih;
    // Filled in only when empty, so a slip that already carries a user name keeps it through later
    // saves.
    if (fis_.kKullanici.isEmpty())
        fis_.kKullanici = core::kayitKullanicisi();
    kullaniciButon->show();
    kilitGoster();
    baslikYenile();
}

// Deletes the stored slip after its guards: it must have a number, be unlocked, pass the right and
// time-limit checks and be confirmed by the clerk. Any refusal returns false with the slip still
// on screen.
bool Tdepoarasihareket2frm::fisSil()
{
    if (fis_.fisNo <= 0) {
        scm_mesaj_kritikdur(s("Fiş Bulunamadı!"));
        return false;
    }
    if (kilitli()) {
        scm_mesaj_kritikdur(ayarlar().kilitMetni);
        return false;
    }
    // The limit is tested against the stored date, taken at midnight. The date field does not
    // count here, so typing a newer date on an old slip does not open it for deletion.
    if (!core::yetki_harduzeltme(yetkiKodu()) || !core::yetki_surelikontrol(QDateTime(kayitliTarih_, QTime(0, 0))))
        return false;
    if (!scm_onay(s("Fişi silinecek, fiş kalemlerinden kaynaklanan tüm stok hareketleri geri alınacak, emin misiniz?")))
        return false;
    if (!evrakSil())
        return false;
    // The window goes on with a new slip only once the delete has succeeded; before that point
    // fis_ is still needed as it is.
    yeniEvrak();
    evrakNoEdit->setFocus();
    scm_mesaj2_tamam(s("Depo Hareket Fişi Silindi"), 2, this);
    return true;
}

// Shows the next slip (ileri true) or the previous one. Returns false, with the current slip still
// shown, when the clerk declines to drop changes or no neighbour is found.
bool Tdepoarasihareket2frm::adim(bool ileri)
{
    // A line typed but not added is lost with the slip shown, as the unsaved changes are.
    if ((degisiklikVar() || girisSatiriDolu()) && !scm_onay(kapatmaMetni()))
        return false;
    const core::LoginValues& login = core::ClientContext::current()->login();
    // The neighbour is looked up within this slip kind and with the login's centre settings, so
    // the next slip need not have the next number.
    const qint64 no = store_.komsuFis(tur(), fis_.fisNo, ileri, login.merkezCalismaSekli(), login.sorumlulukMerkezi());
    if (no <= 0) {
        // Zero or less means there is no neighbour. If the slip on screen has no number of its
        // own, the message says none was found; otherwise it names the end that was reached.
        scm_mesaj2_kritikdur(fis_.fisNo <= 0 ? s("Fiş bulunamadı")
                             : ileri         ? s("Bu ileriye doğru son evrak")
                                             : s("Bu geriye doğru son evrak"),
                             2, this);
        return false;
    }
    if (!fisYukle(no, 0))
        return false;
    stokKodEdit->setFocus();
    return true;
}

void Tdepoarasihareket2frm::secTusu() { eskiFisYukle(); }

bool Tdepoarasihareket2frm::eskiFisYukle()
{
    // acik_ comes first because a window with no slip open has nothing to lose and must not ask.
    if (acik_ && (degisiklikVar() || girisSatiriDolu()) && !scm_onay(s("Fişi kaydetmediniz. Kaydetmeden çıkılsın mı?")))
        return false;
    const qint64 no = sec_depofisi(tur()); // the stored kind: 4-6 for the priced slip
    if (no <= 0 || !fisYukle(no, 0))
        return false;
    stokKodEdit->setFocus();
    return true;
}

bool Tdepoarasihareket2frm::yazdir()
{
    if (!acik_)
        return false;
    // The print reads the stored slip: a new slip, or a stored one with edits on screen, is
    // saved first so what is printed is what is shown.
    if ((fis_.fisNo <= 0 || degisiklikVar()) && !fisKaydet())
        return false;
    // From here the slip has its number: fisNo is zero or less on a new slip until the save above
    // succeeds, and the print call finds the slip by that number.
    baslikYenile();
    openers().faturayazdirdos.depoFisiYazdirSecimli(fis_.fisNo, 5);
    return true;
}

void Tdepoarasihareket2frm::gecmisGoster()
{
    // The history shown is the one kept in the slip: kalemEkle adds an entry for a line entered
    // and barkodIsle one for a barcode that was not found.
    Tlog1frm pencere(this);
    pencere.doldur(fis_.gecmis);
    pencere.calistir();
}

// Previews the slip as a drawn A4 page. It works from the window and fis_ rather than the stored
// slip, so unlike yazdir it needs no save first.
void Tdepoarasihareket2frm::bosA4Yazdir()
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog onizleme(&yazici, this);
    // The preview asks for the page again whenever its layout changes, so the page is drawn from
    // scratch on each request and a4Ciz, being const, leaves the slip untouched.
    connect(&onizleme, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QPainter boya(p);
        a4Ciz(boya, p->pageLayout().paintRectPixels(p->resolution()));
    });
    // A window that stays on top would cover the preview. Changing a window flag hides a Qt
    // window, which is why show() is needed after the flag is set back.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    onizleme.exec();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
}

// A quantity on the page: the three decimals the lines keep, at least two, grouped ("1.234,125").
namespace {
QString miktarMetni(double v) { return grid::formatNumber(v, 3, true, 2); }
} // namespace

// Draws the slip with sizes taken from the page rectangle: heights as parts of a row, widths as
// fractions of the page width. The same code therefore fits the screen preview and a printer of
// another resolution. y is the running position, and a block moves it on after drawing.
void Tdepoarasihareket2frm::a4Ciz(QPainter& p, const QRectF& sayfa) const
{
    static const QStringList basliklar{s("Depo Tesellüm Fişi"), s("Depo Giriş Fişi"), s("Depo Çıkış Fişi")};
    const double en = sayfa.width();
    // Sixty rows to the page. A page 6000 pixels high gives rows of 100, body text of 60 and a
    // heading of 110 pixels, the heading having its own taller box of 160.
    const double satir = sayfa.height() / 60.0;
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPixelSize(int(satir * 0.6));
    QFont kalin = yazi;
    kalin.setBold(true);
    kalin.setPixelSize(int(satir * 1.1));
    double y = sayfa.top();
    // Writes one cell on the current row. x and genislik are fractions of the page width, from 0
    // to 1. y is captured by reference, so the cell lands on the row reached at the time of the
    // call, and the caller has to advance it.
    const auto yaz = [&](double x, double genislik, const QString& metin, int hiza = Qt::AlignLeft) {
        p.drawText(QRectF(sayfa.left() + x * en, y, genislik * en, satir), hiza | Qt::AlignVCenter, metin);
    };
    p.setFont(kalin);
    // value() gives an empty heading for an index outside 0 to 2 instead of stopping the program.
    p.drawText(QRectF(sayfa.left(), y, en, satir * 1.6), Qt::AlignCenter, basliklar.value(duzTur()));
    y += satir * 1.8;
    p.setFont(yazi);
    // Read from the fields on screen, because fis_ takes over the date, document number and note
    // only in yaziciyaAktar; edits not yet saved therefore appear on the page.
    const QList<QPair<QString, QString>> ust{
        {s("Rapor Düzenlenme Tarih ve Saati"), QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))},
        {QStringLiteral("Fiş No"), QString()},
        {s("Fiş Tarihi"), tarihEdit->date().toString(QStringLiteral("dd.MM.yyyy"))},
        {QStringLiteral("Evrak No"), evrakNoEdit->text()},
        {s("Açıklama"), aciklamaEdit->text()},
        {QStringLiteral("Kaynak Depo"), depo1Isim->text()},
        {QStringLiteral("Hedef Depo"), depo2Isim->text()}};
    for (const auto& [etiket, deger] : ust) {
        yaz(0, 0.3, etiket);
        yaz(0.3, 0.7, QStringLiteral(": ") + deger);
        y += satir;
    }
    y += satir * 0.5;
    // Left edges of the six columns. A column ends where the next begins and the last one at 1.0:
    // the third runs from 0.58 to 0.70 and is 0.12 wide, the sixth is 0.08 wide. Adding a column
    // means adding an edge here as well as a heading and a value.
    const QList<double> x{0, 0.18, 0.58, 0.70, 0.80, 0.92};
    const QStringList kolonlar{QStringLiteral("Stok Kodu"), s("Stok İsmi"), QStringLiteral("Miktar"), QStringLiteral("Birim"),
                               QStringLiteral("Miktar"), QStringLiteral("Birim")};
    for (int i = 0; i < kolonlar.size(); ++i)
        yaz(x[i], (i + 1 < x.size() ? x[i + 1] : 1.0) - x[i], kolonlar[i]);
    y += satir;
    p.drawLine(QPointF(sayfa.left(), y), QPointF(sayfa.right(), y));
    for (const DepoFisKalemi& k : fis_.kalemler) {
        // The first pair is the quantity in the main unit, the second the package quantity. The
        // quantity as entered (miktar2) is not in these columns and shows up in the totals below.
        const QStringList h{k.stokKod, k.stokIsim, miktarMetni(k.miktar), k.birim, miktarMetni(k.miktarAmbalaj),
                            k.birimAmbalaj};
        for (int i = 0; i < h.size(); ++i)
            yaz(x[i], (i + 1 < x.size() ? x[i + 1] : 1.0) - x[i], h[i]);
        y += satir;
    }
    y += satir * 0.5;
    // The totals of the lines printed above, per entered unit and per package unit: a new slip
    // not yet saved and a stored one edited on screen have no stored rows that match them.
    for (const bool ambalaj : {false, true}) {
        // Two lists in step: the total at index i belongs to the unit at index i, in order of
        // first appearance. Lines of 2 KG, 3 AD and 1,5 KG give "3,50 KG   3,00 AD". Quantities of
        // different units are not added together.
        QStringList birimler;
        QList<double> toplamlar;
        for (const DepoFisKalemi& k : fis_.kalemler) {
            const QString birim = ambalaj ? k.birimAmbalaj : k.birim2;
            // A line without a package has an empty unit here and would otherwise add a nameless
            // zero to the package totals.
            if (ambalaj && birim.isEmpty())
                continue;
            qsizetype i = birimler.indexOf(birim);
            if (i < 0) {
                i = birimler.size();
                birimler << birim;
                toplamlar << 0.0;
            }
            toplamlar[i] += ambalaj ? k.miktarAmbalaj : k.miktar2;
        }
        QStringList parcalar;
        for (qsizetype i = 0; i < birimler.size(); ++i)
            parcalar << miktarMetni(toplamlar[i]) + u' ' + birimler[i];
        yaz(0, 1, parcalar.join(QStringLiteral("   ")));
        y += satir;
    }
    y += satir;
    yaz(0, 0.5, s("Listelenen Hareket Sayısı: ") + QString::number(fis_.kalemler.size()));
    y += satir * 2;
    yaz(0.05, 0.4, QStringLiteral("Teslim Eden"));
    yaz(0.6, 0.4, QStringLiteral("Teslim Alan"));
    // The page number sits on the last row of the page, however far down the lines reached.
    y = sayfa.bottom() - satir;
    yaz(0, 1, QStringLiteral("Sayfa No: 1"), Qt::AlignRight);
}


// Handles the keys of the watched fields and the grid. Returning true consumes the key; what is
// not handled falls through to the base at the end. The window-wide keys are tested before the
// fields so that they work from wherever the focus is.
bool Tdepoarasihareket2frm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DocumentWindow::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const int tus = k->key();
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    // Keys of the numeric keypad carry KeypadModifier, so it counts as no modifier.
    const bool yalniz = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier;
    const bool ctrlYalniz = tus == Qt::Key_Control;
    if (tus == Qt::Key_F9 && yalniz) {
        barkodModuDegistir();
        return true;
    }
    if (tus == Qt::Key_P && (k->modifiers() & Qt::ControlModifier)) {
        yazdir();
        return true;
    }
    // With no slip open these two keys stop here, so the base class does not get to act on them.
    if ((tus == Qt::Key_F5 || tus == Qt::Key_F8) && !acik_)
        return true;
    if (watched == depo1Edit || watched == depo2Edit) {
        const int hangi = watched == depo1Edit ? 1 : 2;
        if (enter || tus == Qt::Key_F2) {
            depoSec(hangi, tus == Qt::Key_F2);
            return true;
        }
        if (tus == Qt::Key_Escape) {
            (hangi == 1 ? static_cast<QWidget*>(aciklamaEdit) : depo1Edit)->setFocus();
            return true;
        }
    } else if (watched == stokKodEdit) {
        // The Ctrl key alone looks a typed code up; in an empty field it is the start of a
        // shortcut (Ctrl+P) and passes on.
        if (enter || (ctrlYalniz && !stokKodEdit->text().trimmed().isEmpty())) {
            // In barcode mode Enter on an empty field does nothing, yet the key is still consumed,
            // so a stray Enter opens no stock picker.
            if (barkodModu_ && !stokKodEdit->text().trimmed().isEmpty())
                barkodIsle(stokKodEdit->text());
            else if (!barkodModu_)
                stokBul(StokArama::Bul);
            return true;
        }
        if (tus == Qt::Key_F2 || tus == Qt::Key_F7) {
            stokBul(tus == Qt::Key_F2 ? StokArama::Miktarli : StokArama::YeniKart);
            return true;
        }
        if (tus == Qt::Key_Down && !barkodModu_) {
            kalemGrid()->setFocus();
            return true;
        }
        if (tus == Qt::Key_Escape) {
            (fis_.tur().cift() ? depo2Edit : depo1Edit)->setFocus();
            return true;
        }
    } else if (watched == birimCombo && (enter || tus == Qt::Key_Escape)) {
        (enter ? static_cast<QWidget*>(miktarEdit) : stokKodEdit)->setFocus();
        return true;
    } else if (watched == miktarEdit && (enter || tus == Qt::Key_Escape)) {
        // Enter walks the entry fields in order. The priced slip goes from quantity to price to
        // amount and confirms there; the plain slip has no price fields and confirms from the
        // quantity. Escape walks the same way back.
        if (enter && fiyatli_)
            fiyatEdit->setFocus();
        else if (enter)
            kalemOnayla();
        else
            birimCombo->setFocus();
        return true;
    } else if (watched == fiyatEdit && (enter || tus == Qt::Key_Escape)) {
        (enter ? tutarEdit : miktarEdit)->setFocus();
        return true;
    } else if (watched == tutarEdit && (enter || tus == Qt::Key_Escape)) {
        if (enter)
            kalemOnayla();
        else
            fiyatEdit->setFocus();
        return true;
    } else if (watched == kalemGrid()) {
        // The row is -1 when nothing is selected. The two methods called below refuse such a row
        // themselves.
        const int satir = kalemGrid()->currentIndex().row();
        if (tus == Qt::Key_Backspace) {
            kalemiDuzeltmeyeTasi(satir);
            return true;
        }
        if (tus == Qt::Key_Delete) {
            kalemiSil(satir);
            return true;
        }
        // On the first row, or with no row selected, Up leaves the grid for the stock field. On
        // lower rows the key passes on and moves the selection.
        if (tus == Qt::Key_Up && satir <= 0) {
            stokKodEdit->setFocus();
            return true;
        }
    }
    return DocumentWindow::eventFilter(watched, event);
}

} // namespace stock
