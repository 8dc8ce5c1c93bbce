// Waybills into invoices on the document window: the merged invoice entry (birlesikFaturaAc),
// "Faturalaştır [Ctrl-F5]" of a waybill with its checks, prompt and one-transaction conversion,
// the kind change "Fatura Tipini Değiştir" (ftd1..ftd9, written with the next save) and the
// merged waybills' report button.
#include "invoices/faturafrm.h"

#include "invoices/document_kinds.h"
#include "invoices/faturalastirevraknofrm.h"
#include "invoices/invoice_kind_change.h"
#include "invoices/invoice_store.h"
#include "invoices/number_series.h"
#include "invoices/restriction_checks.h"
#include "invoices/waybill_merge.h"

#include "bind_scm.h"
#include "client_context.h"
#include "u_genel_evrakno.h"
#include "u_yetki.h"

#include "grid/grid_model.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct TurDegisimi {
    const char* baslik;
    const char* kod;
    const char* mesaj;
};

// ftd1..ftd9 in order.
const TurDegisimi turDegisimleri[9] = {
    {"Alış Faturasına Çevir", "F1", "Evrak Tipi Alış Faturası Olarak Değiştirildi"},
    {"Satış Faturasına Çevir", "F2", "Evrak Tipi Satış Faturası Olarak Değiştirildi"},
    {"Alış İade Faturasına Çevir", "F3", "Evrak Tipi Alış İade Faturası Olarak Değiştirildi"},
    {"Satış İade Faturasına Çevir", "F4", "Evrak Tipi Satış İade Faturası Olarak Değiştirildi"},
    {"Alış İrsaliyesine Çevir", "I1", "Evrak Tipi Alış İrsaliyesi Olarak Değiştirildi"},
    {"Satış İrsaliyesine Çevir", "I2", "Evrak Tipi Satış İrsaliyesi Olarak Değiştirildi"},
    {"Alış İade İrsaliyesine Çevir", "I3", "Evrak Tipi Alış İade İrsaliyesi Olarak Değiştirildi"},
    {"Satış İade İrsaliyesine Çevir", "I4", "Evrak Tipi Satış İade İrsaliyesi Olarak Değiştirildi"},
    {"Perakende Satış Fişine Çevir", "FB", "Evrak Tipi Perakende Satış Fişi Olarak Değiştirildi"},
};

bool faturaMi(const QString& kod)
{
    return kod == QLatin1String("F1") || kod == QLatin1String("F2") || kod == QLatin1String("F3") ||
           kod == QLatin1String("F4");
}

} // namespace

void Tfaturafrm::kurFaturalastirma()
{
    connect(faturalastirEylemi, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(irsaliyebuton, &QPushButton::clicked, this, &Tfaturafrm::irsaliyebutonClick);
    ftd = popup->addMenu(s("Fatura Tipini Değiştir"));
    ftd->setObjectName(s("ftd"));
    for (int i = 0; i < 9; ++i) {
        QAction* a = ftd->addAction(s(turDegisimleri[i].baslik));
        a->setObjectName(s("ftd") + QString::number(i + 1));
        connect(a, &QAction::triggered, this, [this, i] { ftdClick(i + 1); });
        ftdOgeleri << a;
    }
    connect(popup, &QMenu::aboutToShow, this, &Tfaturafrm::ftdMenusu);
}

// ---- the merged invoice

// A merged invoice takes its quantities from the waybills: the quantity field is read-only
// there, so the window never shows an amount the save would not store.
void Tfaturafrm::birlesikModu(bool toplu)
{
    topluFatura = toplu;
    irsaliyebuton->setVisible(topluFatura && !fisDuzeni);
    r8->setReadOnly(topluFatura);
    birlesikModuIpuclari();
}

// The code fields offer nothing to pick in a merged invoice, and its amount only updates the
// waybills' lines, so their hints say so (an empty text: no hint).
void Tfaturafrm::birlesikModuIpuclari()
{
    ipucuBagla(r1, topluFatura ? QString()
                               : s("Enter/Kodu Bul|F2/Kart Seç|F3/Depozito Kartı Seç|F6/Gelir Gider Hizmet Kartı Seç|F7/"
                                   "Yeni Stok Kartı|F9/Barkod Modu Aç Kapat|Shift+F2/Paket Seç"),
               1);
    ipucuBagla(r10, topluFatura ? s("Enter/Kaydet") : s("Enter/Kaydet|F2/Farklı Depoya Kaydet"), 1);
    ipucuBagla(g1, topluFatura ? QString() : s("Enter/Kodu Bul|F2/Kart Seç|F3/Hareketsiz Stok Seç|F6/Stok Kartı Seç"), 1);
}

void Tfaturafrm::birlesikFaturaAc(const QString& kod, const QString& faturaNo, const QList<qint64>& irsaliyeler,
                                  qint64 cari, bool kapat, const QDate& tarih)
{
    ortakBaslangic(kod, kapat, tarih);
    f1->setText(faturaNo);
    birlesikModu(true);
    basligiDuzenle();
    basligiYaz();
    if (irsaliyeler.size() > 10)
        scm_mesaj_tamam(QString::number(irsaliyeler.size()) +
                        s(" irsaliyeyi tek faturaya topluyorsunuz. İrsaliye sayısına bağlı olarak bu işlem biraz uzun "
                          "sürebilir"));
    kalemModeli_->setDataset(nullptr);
    qint64 tekDepo = 0;
    QString hata;
    if (!WaybillMerge::irsaliyeKalemleriniOku(store_->connection(), irsaliyeler, true, store_->brx(), tekDepo, hata))
        scm_mesaj_kritikdur(hata);
    WaybillMerge::birlesikKalemleriKur(store_->brx(), store_->rx());
    kalemModeli_->setDataset(&store_->rx());
    cariId = cari;
    cariSecildi();
    // The waybills' document discounts and VAT mode, not the account card's: the invoice adds
    // up to the waybills it is made of.
    WaybillMerge::Baslik baslik;
    if (WaybillMerge::ortakBaslik(store_->connection(), irsaliyeler, baslik).isEmpty()) {
        kdvSecenegi(baslik.kdvDahil, false);
        iskontolar(baslik.iskonto1, baslik.iskonto2, false);
    }
    basligiHazirla(true);
    // The waybills' warehouse when their first lines share one, else "several" (the single
    // active warehouse the header preparation picks does not stand for them).
    if (tekDepo > 0) {
        depoGoster(tekDepo);
    } else {
        depoId = 0;
        dedit1->clear();
        dedit2->setText(s("<Birden Fazla Depo>"));
    }
    toplamlariYenile();
    kalemAlanlariniTemizle();
    setDegisiklikVar(false);
    goster();
    r1->setFocus();
}

void Tfaturafrm::irsaliyebutonClick()
{
    core::OpenerTable& o = core::ClientContext::current()->openers;
    if (yeniEvrak)
        o.sabitrapor_faturairsaliyeleri(1, 0, WaybillMerge::irsaliyeIdleri(store_->brx()),
                                        a1->text() + s(" - ") + c1a3->text(), f1->text());
    else
        o.sabitrapor_faturairsaliyeleri(0, faturaId, {}, QString(), QString());
}

// ---- "Faturalaştır [Ctrl-F5]"

bool Tfaturafrm::faturalastirmaKontrolleri()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(ayarlar().kilitMetni);
        return false;
    }
    const int seviye = core::yetki_seviye(s("YETKIIRSALIYE"));
    if (yeniEvrak ? seviye < 3 : seviye <= 3) {
        scm_mesaj_kritikdur(yeniEvrak ? s("İrsaliye Evrakları Üzerinde Yeni Kaydetme Yetkiniz Yok")
                                      : s("İrsaliye Evrakları Üzerinde Düzeltme Yetkiniz Yok"));
        return false;
    }
    if (core::yetki_seviye(s("YETKIIRSALIYEDENFATURALASTIR")) == 1) {
        scm_mesaj_kritikdur(s("İrsaliyeden Faturalaştırma Yetkiniz Yok"));
        return false;
    }
    // The invoice it becomes is saved as much as the waybill: its own save right.
    if (!core::yetki_harkaydetme(faturalasanKod(evrakTipi)))
        return false;
    if (!yeniEvrak && !durumKontrol())
        return false;
    if (store_->rx().isEmpty()) {
        scm_mesaj_kritikdur(s("Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez"));
        return false;
    }
    if (!topluFatura && depoId == 0 && stokluTipMi() && stokKalemiVarMi()) {
        scm_mesaj_kritikdur(s("Hareket depo kartı seçmelisiniz"));
        dedit1->setFocus();
        return false;
    }
    store_->toplamlariYenile();
    RestrictionChecks k(store_->connection(), kisitlamaGirdisi());
    const bool borc = evrakTipi == QLatin1String("I2") || evrakTipi == QLatin1String("I3");
    return k.satisYapmaKontrol() && k.sifirFiyatKontrol() && k.terminalKontrol() &&
           (!borc || (k.krediLimitKontrol() && k.riskLimitKontrol() && k.vadeLimitKontrol()));
}

bool Tfaturafrm::SpeedButton1Click()
{
    if (!irsaliyeMi() || !faturalastirmaKontrolleri())
        return false;
    Tfaturalastirevraknofrm& numara = faturalastirevraknofrm();
    const bool oner = evrakTipi == QLatin1String("I2") || evrakTipi == QLatin1String("I3");
    if (!numara.numaraSor(oner, f1->text(), f4->date()))
        return false;
    const QString no = numara.f1->text();
    const QDate tarih = numara.tarih();
    // The date right and the number as the invoice's own save asks them.
    const QDate ilk = f4->date().isValid() && f4->date() < tarih ? f4->date() : tarih;
    if (!core::yetki_surelikontrol(QDateTime(ilk, QTime(0, 0))) ||
        (!yeniEvrak && kayitliIlkTarih.isValid() && !core::yetki_surelikontrol(QDateTime(kayitliIlkTarih, QTime(0, 0)))))
        return false;
    if (core::fatura_numaravarmi(no.trimmed(), yeniEvrak ? 0 : faturaId) &&
        !scm_onay(s("Belirttiğiniz fatura numarası daha önce başka bir fatura evrağı için kullanılmış. Yine de "
                    "kaydedilsin mi?")))
        return false;
    if (!scm_onay(s("Ekrandaki evrak kaydedilecek ve faturalaştırılacak, onaylıyor musunuz?")))
        return false;
    const QString eskiNo = f1->text();
    const QDate eskiTarih = f2->date();
    f1->setText(no);
    f2->setDate(tarih);
    degerleriAktar();
    store_->toplamlariYenile();
    const bool yeniKayit = yeniEvrak;
    kalemModeli_->setDataset(nullptr);
    const bool yazildi = store_->irsaliyeyiFaturalastir();
    kalemModeli_->setDataset(&store_->rx());
    if (!yazildi) {
        // Nothing was written: the window as it was, the error shown.
        f1->setText(eskiNo);
        f2->setDate(eskiTarih);
        scm_mesaj_kritikdur(store_->hata());
        return false;
    }
    const QString irsaliyeKodu = evrakTipi;
    kaydedildi(yeniKayit); // the waybill's series, the saved view, balances and the refresh
    // The invoice it became follows the workstation's own invoice series as a new invoice does.
    QString hata;
    if (!NumberSeries::geriYaz(faturalasanKod(irsaliyeKodu), true, false, false, no, QString(), hata))
        scm_mesaj_kritikdur(s("HATA:") + hata);
    if (kaydedinceKapat) {
        scm_mesaj2_tamam(s("İrsaliye kaydedildi ve faturalaştırıldı"), 1, this);
        faturaGorunumu();
        return true;
    }
    // The print marks the stored invoice; the window, kept on it, shows and saves that mark.
    if (invoices::borcTarafiMi(faturalasanKod(irsaliyeKodu)) && scm_onay(s("Evrak Şimdi Yazdırılsın mı?"))) {
        core::ClientContext::current()->openers.faturayazdirdos.evrakYazdirSecimli(faturaId);
        yazdirildiOku();
    }
    if (scm_onay(s("İrsaliye kaydedildi ve faturalaştırıldı. Yeni irsaliye açılsın mı?"))) {
        harOzelKod.clear();
        harOzelKodGoster();
        yeniEvrakAc(irsaliyeKodu, kaydedinceKapat, evrakTarihi);
    } else {
        faturaGorunumu();
    }
    return true;
}

// The window holds the invoice the waybill became: its kind, movement, editor area, caption
// and buttons. The movement special code stays, so a later save keeps it.
void Tfaturafrm::faturaGorunumu()
{
    evrakTipi = store_->degerler().evrakTipi;
    setEvrakKodu(evrakTipi);
    cariIslemId = store_->cariIslemId();
    kalemAlaniVarsayilan();
    basligiYaz();
    yeniGorunum(false);
    setDegisiklikVar(false);
}

// ---- "Fatura Tipini Değiştir"

// A merged invoice's lines are its waybills' stock rows, which keep their own direction: a
// change to a kind of the other direction would store them half one kind and half the other.
void Tfaturafrm::ftdMenusu()
{
    const bool fatura = faturaMi(evrakTipi), irsaliye = irsaliyeMi();
    ftd->menuAction()->setVisible((fatura || irsaliye) && InvoiceKindChange::tipiDegisebilir(topluFatura));
    for (int i = 0; i < 9; ++i) {
        const QString kod = QLatin1String(turDegisimleri[i].kod);
        const bool ayniGrup = i == 8 ? fatura : (i < 4 ? fatura : irsaliye);
        ftdOgeleri[i]->setVisible(ayniGrup && kod != evrakTipi);
    }
}

bool Tfaturafrm::ftdClick(int oge)
{
    if (oge < 1 || oge > 9 || !InvoiceKindChange::tipiDegisebilir(topluFatura))
        return false;
    if (kilitli()) {
        scm_mesaj_kritikdur(ayarlar().kilitMetni);
        return false;
    }
    const TurDegisimi& t = turDegisimleri[oge - 1];
    evrakTipi = QLatin1String(t.kod);
    setEvrakKodu(evrakTipi);
    basligiYaz();
    baslik_ = c1a3->text() + s(" [") + evrakBasligi(evrakTipi, yeniEvrak) + u']';
    setWindowTitle(baslik_);
    if (evrakTipi == QLatin1String("FB"))
        fisDuzeniAyarla();
    toplamlariYenile();
    degisti(); // written by the next save: leaving the window asks first, as for any edit
    scm_mesaj2_tamam(s(t.mesaj), 1, this);
    return true;
}

} // namespace invoices
