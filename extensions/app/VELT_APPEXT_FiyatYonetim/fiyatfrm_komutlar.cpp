// The price window's work-area commands: opening, adding and removing lists, a new work area,
// saving all or the chosen lists, and the search.
#include "fiyatfrm.h"

#include "bekleme.h"
#include "fiyat_kaydedici.h"
#include "kolon_duzeni.h"
#include "listetipsecfrm.h"
#include "u_sec.h"

#include "frame/kutuphane_sarmalayicilari.h"
#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QListWidget>

namespace fiyatyonetim {
namespace {

namespace k = appframe::kutuphaneler;

QString u(const char* t) { return QString::fromUtf8(t); }

} // namespace

void Tfiyatfrm::calismaAlaniAc()
{
    log->clear();
    logYaz(u("Eklenti Başlatılıyor"));
    sablonDosyasi_.clear();
    {
        Bekleme b;
        alan_.stokKartlariYukle();
    }
    showMaximized();
    logYaz(u("Tamamlandı"));
}

void Tfiyatfrm::listeEkle()
{
    grid::postEdit(*cgridview); // F6 while a cell is typed: the rebuilt grid keeps the typed value
    const int tip = listetipsec_ac(this);
    repaint();
    QList<qint64> numaralar;
    qint64 alt = 0;
    if (tip < 0 || !listeSor(tip, &numaralar, &alt))
        return;
    {
        Bekleme b;
        Yuruyus y(alan_);
        alan_.kolonlarEkle(tip, numaralar, alt, tip == 2); // accounts come by the dozen: count them
    }
    logYaz(u("Tamamlandı"));
    band1Goster(true);
    kolonlariSigdir();
}

bool Tfiyatfrm::listeSor(int tip, QList<qint64>* numaralar, qint64* alt)
{
    if (tip == 0) {
        const QStringList secenekler{u("Fiyat 1"), u("Fiyat 2"), u("Fiyat 3"), u("Fiyat 4"), u("Fiyat 5"),
                                     u("Perakende Satış Fiyatı"), u("Alış Fiyatı"), u("En Yüksek Satış Fiyatı"),
                                     u("En Düşük Satış Fiyatı")};
        const QString maske = k::coklusecim(secenekler, QStringLiteral("000000000"));
        for (int i : KolonDuzeni::isaretliler(maske, 9))
            *numaralar << i + 1;
        return !maske.isEmpty();
    }
    if (tip == 2) {
        const QString cevap = fiyatsec_cari(0, QString(), false);
        *numaralar = KolonDuzeni::hesaplar(cevap);
        return !cevap.isEmpty();
    }
    const qint64 liste = fiyatsec_liste(QString(), 0, false);
    if (liste == 0)
        return false;
    db::Dataset d;
    if (!alan_.baglanti()->query(QStringLiteral("SELECT ID FROM fiyataltliste WHERE FIYATLISTEID=?"), d, {liste})) {
        k::mesaj_kritikdur(alan_.baglanti()->lastError()); // unread sub-lists must not add the list whole
        return false;
    }
    if (!d.isEmpty()) {
        *alt = fiyatsec_altliste(QString(), 0, false, liste);
        if (*alt == 0)
            return false;
    }
    *numaralar << liste;
    return true;
}

void Tfiyatfrm::yeniCalismaAlani()
{
    grid::postEdit(*cgridview); // a cell still being typed counts as changed
    const int n = alan_.degisenSayisi();
    if (n > 0) {
        if (!k::onay(QString::number(n) + u(" Kaydedilmemiş Değer Var. Devam Ederseniz Bu Değişiklikler Kaybolacak. Emin misiniz?")))
            return;
        repaint();
    }
    Bekleme b;
    {
        Yuruyus y(alan_);
        logYaz(u("Yeni Çalışma Alanı Oluşturuluyor"));
        band1Gorunur_ = false;
        alan_.calismaAlaniTemizle();
        logYaz(u("Tamamlandı"));
    }
    sablonDosyasi_.clear();
}

QStringList Tfiyatfrm::kolonBasliklari(QString* onAyar, QStringList* anahtarlar) const
{
    return KolonDuzeni::basliklar(alan_, kolonAnahtari(odakKolonu_), onAyar, anahtarlar);
}

bool Tfiyatfrm::kaydetVeGoster(const QStringList& anahtarlar)
{
    FiyatKaydedici kaydedici(alan_);
    bool tamam = false;
    {
        Bekleme b;
        tamam = kaydedici.kaydet(anahtarlar);
        model->repaintRows();
    }
    if (!tamam) // after the wait window, which stays on top and would cover it
        k::mesaj_kritikdur(kaydedici.hata());
    return tamam;
}

void Tfiyatfrm::listeyiKaldir()
{
    QStringList secilen;
    if (!kolonSecimi(&secilen))
        return;
    int n = 0;
    for (const QString& a : secilen)
        n += alan_.degisenSayisi(a);
    if (n > 0) {
        const int cevap = k::onay_evethayiriptal(u("Kapatılan Listede/Listelerde ") + QString::number(n)
                                                 + u(" değişen değer var. Kapatılan listeler kaydedilsin mi?"));
        if (cevap == 0)
            return;
        if (cevap == -1 && !kaydetVeGoster(secilen))
            return; // a failed save removes nothing
    }
    Bekleme b;
    Yuruyus y(alan_);
    alan_.kolonlariKaldir(secilen);
    if (alan_.kolonlar().isEmpty())
        band1Gorunur_ = false;
}

void Tfiyatfrm::kaydet()
{
    grid::postEdit(*cgridview); // F5 while a cell is typed saves the typed value
    if (!band1Gorunur_ || !fiyatKolonuVar()) {
        k::mesaj_kritikdur(u("Çalışma Alanında Kaydedilecek Liste Yok"));
        return;
    }
    if (!k::onay(u("Çalışma Alanındaki Fiyat/İskonto Değerleri İlgili Listelere Kaydedilecek, Onaylıyor musunuz?")))
        return;
    if (!kaydetVeGoster(alan_.kolonlar()))
        return;
    logYaz(u("Tamamlandı"));
    k::mesaj2_tamam(u("Seçili Fiyat Listeleri Güncellendi"), 2, this);
}

void Tfiyatfrm::seciliListeleriKaydet()
{
    grid::postEdit(*cgridview);
    QStringList secilen;
    kolonSecimi(&secilen);
    if (secilen.isEmpty())
        return;
    if (!k::onay(u("Seçili ") + QString::number(secilen.size()) + u(" liste kaydedilecek, Onaylıyor musunuz?")))
        return;
    repaint();
    if (!kaydetVeGoster(secilen))
        return;
    logYaz(u("Tamamlandı"));
    k::mesaj2_tamam(u("Seçilen Listeler Güncellendi"), 2, this);
}

void Tfiyatfrm::bul()
{
    if (!k::metinsecim(u("Arama Metni Girin"), QString()))
        return;
    aramaMetni_ = k::metinsecim_sonuc();
    if (!aramaMetni_.isEmpty())
        aramaYap(0);
}

void Tfiyatfrm::sonrakiniBul()
{
    if (!aramaMetni_.isEmpty())
        aramaYap(1);
}

void Tfiyatfrm::oncekiniBul()
{
    if (!aramaMetni_.isEmpty())
        aramaYap(-1);
}

void Tfiyatfrm::aramaYap(int yon)
{
    bool bulundu = false;
    {
        Bekleme b;
        bulundu = alan_.ara(aramaMetni_, yon);
    }
    if (!bulundu)
        k::mesaj2_kritikdur(u("Arama Metni Bulunamadı"), 1, this);
}

} // namespace fiyatyonetim
