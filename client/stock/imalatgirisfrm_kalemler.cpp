// The production slip window's line entry: units, stock pickers, the package dialog, merging into
// a side, barcode mode, moving a line back or deleting it, costing and applying a recipe.
#include "stock/imalatgirisfrm.h"

#include "imalatgirisfrm_ortak.h"

#include "stock/package_count.h"
#include "stock/recipe_application.h"
#include "stock/receteuygulafrm.h"
#include "stock/warehouse_slip.h"

#include "alana_gir.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "formlar.h"
#include "stok_kalem_ekleri.h"
#include "u_genel_barkod.h"
#include "u_sec_stok.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/grid_view.h"

#include <cmath>
#include <tuple>

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>

namespace stock {

using namespace imalatfisi;

namespace {
// A value computed from the other two fields (the amount from quantity × price, the price from
// amount / quantity) past its field's limit leaves the field at that limit: the line would record
// another amount or price than the ones entered.
bool sinirdaKesildi(const QDoubleSpinBox& alan, double hesaplanan)
{
    const double ust = alan.maximum();
    return std::abs(alan.value()) >= ust && std::abs(hesaplanan) > ust;
}
} // namespace

void Timalatgirisfrm::birimleriYukle(int taraf, int seciliIndeks)
{
    Bolum& b = bolumler_[taraf];
    b.birim->clear();
    b.birimIndeksleri.clear();
    b.birim->addItem(b.birimler.birim);
    b.birimIndeksleri << 0;
    for (int n = 1; n <= 3; ++n)
        if (b.birimler.ek[n - 1].kullaniliyor) {
            b.birim->addItem(b.birimler.seciciMetni(n)); // "<n.Birim>" for a unit without a name
            b.birimIndeksleri << n;
        }
    b.birim->setCurrentIndex(std::max(0, int(b.birimIndeksleri.indexOf(seciliIndeks))));
}

void Timalatgirisfrm::stokBul(int taraf, bool liste)
{
    const QString metin = bolumler_[taraf].stokKod->text();
    const qint64 id = sec_stokdepomiktarli(metin, !liste || taraf == ImalatCikis, 0);
    if (id > 0)
        stokSecildi(taraf, id);
    else
        stokKoduGeriKoy(taraf);
}

// A code typed over the entry row's card and not looked up (or not found) gives way to that
// card's code, so the field never shows one card while the line is added with another.
void Timalatgirisfrm::stokKoduGeriKoy(int taraf)
{
    Bolum& b = bolumler_[taraf];
    if (b.stokId > 0)
        b.stokKod->setText(b.stokKodu);
}

void Timalatgirisfrm::stokSecildi(int taraf, qint64 stokId)
{
    Bolum& b = bolumler_[taraf];
    const db::Dataset s = connection_.query(QStringLiteral("SELECT * FROM stoktanim WHERE ID=?"), {stokId});
    if (s.eof())
        return;
    // A package chosen for another card (a line refused or moved back) is not this card's: a
    // card without packages asks nothing and would be stored with it.
    if (b.stokId != stokId) {
        b.ambalajSayisi = 0;
        b.ambalajBirimi.clear();
    }
    b.stokId = stokId;
    b.stokKodu = s.text(QStringLiteral("STOKKOD"));
    b.stokAdi = s.text(QStringLiteral("STOKISIM"));
    b.stokKod->setText(b.stokKodu);
    b.stokIsim->setText(b.stokAdi);
    b.birimler = StokBirimleri::oku(s);
    birimleriYukle(taraf, 0);
    b.birim->setFocus();
}

void Timalatgirisfrm::tutarEnter(int taraf)
{
    Bolum& b = bolumler_[taraf];
    // A cancelled package question clears the package; the line is added either way.
    core::ambalajiSor(core::stokKartEkleri(connection_, b.stokId), b.stokId, b.stokKodu, b.stokAdi, b.ambalajBirimi,
                      b.ambalajSayisi);
    kalemEkle(taraf);
}

bool Timalatgirisfrm::kalemEkle(int taraf)
{
    Bolum& b = bolumler_[taraf];
    if (b.stokId == 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Stok kartı seçili değil"), 2, this);
        b.stokKod->setFocus();
        return false;
    }
    if (b.miktar->value() == 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Miktar kayıt için geçersiz"), 2, this);
        core::alanaGir(b.miktar);
        return false;
    }
    const double q = b.miktar->value();
    for (const auto& [alan, hesaplanan, ad] : {std::tuple{b.tutar, q * b.fiyat->value(), "Tutar"},
                                               std::tuple{b.fiyat, b.tutar->value() / q, "Fiyat"}})
        if (sinirdaKesildi(*alan, hesaplanan)) {
            const QString sinir = alan->textFromValue(alan->maximum());
            scm_mesaj2_kritikdur(QStringLiteral("%1 en fazla %2 olabilir").arg(QLatin1String(ad), sinir), 2, this);
            core::alanaGir(b.miktar);
            return false;
        }
    ImalatKalemi k = girisKalemi(b.birimler, b.birimIndeksleri.value(b.birim->currentIndex(), 0), b.miktar->value(),
                                 b.tasinanFiyat.value_or(b.fiyat->value()), b.tutar->value());
    k.stokId = b.stokId;
    k.stokKod = b.stokKodu;
    k.stokIsim = b.stokAdi;
    k.miktarAmbalaj = b.ambalajSayisi;
    k.birimAmbalaj = b.ambalajBirimi;
    const int i = fis_.kalemEkle(taraf, k);
    bolumuYenile(taraf, i);
    girisTemizle(taraf);
    toplamlariYaz();
    b.stokKod->setFocus();
    degisti();
    return true;
}

void Timalatgirisfrm::barkodModuDegistir()
{
    if (tasinanKalemBekliyor())
        return;
    girisTemizle(ImalatGiris);
    girisTemizle(ImalatCikis);
    barkodModu_ = !barkodModu_;
    barkodEylemi_->setText(barkodModu_ ? QStringLiteral("Barkod Modunu Kapat") : QStringLiteral("[F9] Barkod Modu"));
    if (barkodModu_) {
        barkodZamanlayici_->start();
    } else {
        barkodZamanlayici_->stop();
        barkodEtiketi_->hide();
    }
    scm_mesaj2_tamam(barkodModu_ ? QStringLiteral("Barkod Modu") : QStringLiteral("Barkod Modu Kapalı"), 2, this);
}

void Timalatgirisfrm::barkodIsle(int taraf, const QString& barkod)
{
    Bolum& b = bolumler_[taraf];
    if (barkod.size() < 3) {
        scm_mesaj2_kritikdur(QStringLiteral("Barkod Hatalı!"), 2, this);
    } else {
        unsigned char slot = 1;
        double miktar = 0;
        qint64 birimNo = 0;
        qint64 stokId = 0;
        try {
            stokId = core::barkod_coz(barkod, slot, miktar, birimNo); // plays the error sound on no match
        } catch (const core::DbError& e) {
            // A failed look-up is shown; out of the event loop it would end the program, slip and all.
            scm_mesaj_kritikdur(e.message());
            girisTemizle(taraf);
            b.stokKod->setFocus();
            return;
        }
        if (stokId == 0) {
            scm_mesaj2_kritikdur(QStringLiteral("Barkod Bulunamadı!"), 2, this);
        } else {
            stokSecildi(taraf, stokId);
            // The barcode counts in its own unit (a box's barcode a box): taken as the base unit
            // the line would count a box as one piece.
            const int birim = int(birimNo >= 0 && birimNo <= 3 ? birimNo : 0);
            if (birim > 0 && !b.birimler.ek[birim - 1].kullaniliyor) {
                scm_mesaj2_kritikdur(barkodBirimiKullanilmiyorMetni(birim + 1), 2, this);
                girisTemizle(taraf);
                b.stokKod->setFocus();
                return;
            }
            b.birim->setCurrentIndex(std::max(0, int(b.birimIndeksleri.indexOf(birim))));
            const db::Dataset kart = connection_.query(QStringLiteral("SELECT * FROM stoktanim WHERE ID=?"), {stokId});
            QVariantMap degerler;
            for (const QString& alan : kart.fieldNames())
                degerler.insert(alan, kart.value(alan));
            const Ambalaj a = imalatBarkodAmbalaji(degerler, slot == 1, miktar);
            b.ambalajBirimi = a.birim;
            b.ambalajSayisi = a.sayi;
            b.miktar->setValue(miktar);
            kalemEkle(taraf);
        }
    }
    girisTemizle(taraf);
    b.stokKod->setFocus();
}

void Timalatgirisfrm::kalemiTasi(int taraf)
{
    Bolum& b = bolumler_[taraf];
    if (tasinanKalemBekliyor(taraf)) // a second line moved back would take the waiting one's place
        return;
    const int r = b.grid->currentSourceRow();
    if (fis_.kalemler[taraf].isEmpty() || r < 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"), 2, this);
        return;
    }
    const ImalatKalemi k = fis_.kalemler[taraf].at(r);
    stokSecildi(taraf, k.stokId);
    int birimYeri = b.birim->findText(k.birim);
    // A line stored in the base unit (its entered unit is the base unit it was stored with)
    // comes back in the base unit under the card's present name: a base quantity counts the same
    // under any name.
    if (birimYeri < 0 && k.birim == k.temelBirim)
        birimYeri = 0;
    // A line stored with an empty unit name (before unnamed units were stored as "<n.Birim>")
    // comes back in the first unnamed unit in use, as the empty entry of the list took it.
    for (int i = 1; birimYeri < 0 && k.birim.isEmpty() && i < b.birimIndeksleri.size(); ++i)
        if (b.birimler.ek[b.birimIndeksleri[i] - 1].ad.isEmpty())
            birimYeri = i;
    if (birimYeri < 0) {
        // A unit the card no longer uses: taken back as the base unit the quantity would count
        // with other factors.
        girisTemizle(taraf);
        scm_mesaj2_kritikdur(birimKullanilmiyorMetni(k.birim), 2, this);
        b.stokKod->setFocus();
        return;
    }
    b.ambalajSayisi = k.miktarAmbalaj;
    b.ambalajBirimi = k.birimAmbalaj;
    b.birim->setCurrentIndex(birimYeri);
    sessizAyarla(b.miktar, k.miktar);
    sessizAyarla(b.fiyat, k.fiyat);
    sessizAyarla(b.tutar, k.tutar);
    b.tasinanFiyat = k.fiyat;
    b.tasinanBekliyor = true;
    fis_.kalemSil(taraf, r);
    bolumuYenile(taraf);
    toplamlariYaz();
    degisti();
    core::alanaGir(b.tutar);
}

void Timalatgirisfrm::kalemiSil(int taraf)
{
    Bolum& b = bolumler_[taraf];
    const int r = b.grid->currentSourceRow();
    if (r < 0 || !scm_onay(QStringLiteral("Kalem silmek istediğinizden emin misiniz?       ")))
        return;
    fis_.kalemSil(taraf, r);
    bolumuYenile(taraf, std::min(r, int(fis_.kalemler[taraf].size()) - 1));
    toplamlariYaz();
    degisti();
    b.stokKod->setFocus();
}

void Timalatgirisfrm::seciliSatirlariHatirla(int (&satirlar)[2]) const
{
    for (int t = 0; t < 2; ++t)
        satirlar[t] = bolumler_[t].grid->currentSourceRow();
}

void Timalatgirisfrm::fisMaliyetlendir()
{
    const int secim = scm_teklisecim({QStringLiteral("Stok Kartı Alış Fiyatına Göre Maaliyetlendir"),
                                      QStringLiteral("Her Stok Kartının Son Alış Fiyatına Göre Maaliyetlendir")},
                                     0);
    scm_bekleme_goster();
    int satirlar[2];
    seciliSatirlariHatirla(satirlar);
    if (secim == 0) {
        QHash<qint64, double> fiyatlar;
        if (store_.alisFiyatlari(fis_, fiyatlar))
            fis_.maliyetlendir(fiyatlar);
        else
            scm_mesaj_kritikdur(store_.hata());
    }
    for (int t = 0; t < 2; ++t)
        bolumuYenile(t, satirlar[t]);
    toplamlariYaz();
    degisti();
    scm_bekleme_kapat();
}

void Timalatgirisfrm::receteUygula()
{
    if (mod_ == Bos || tasinanKalemBekliyor())
        return;
    const qint64 receteId = sec_recete(QString(), false, false);
    if (receteId <= 0)
        return;
    Treceteuygulafrm& d = treceteuygulafrm();
    if (!d.receteSor(receteId))
        return;
    scm_bekleme_goster();
    const Recipe& r = d.recete();
    const QList<ReceteSatiri> taraflar[2] = {d.girenler(), d.cikanlar()};
    // Every price is read before any line is added: a failed read leaves the slip as it was.
    QList<ImalatKalemi> kalemler[2];
    QString hata;
    for (int t = 0; t < 2 && hata.isEmpty(); ++t)
        for (const ReceteSatiri& s : taraflar[t]) {
            ImalatKalemi k;
            k.stokId = s.stokId;
            k.stokKod = s.stokKod;
            k.stokIsim = s.stokIsim;
            k.birim = s.birim;
            k.miktar = s.hedefMiktar;
            k.fiyat = receteFiyatiBul(connection_, r.girenKriter, r.girenListeId, t, s.stokId, r.cikanListeId, r.cikanKriter,
                                      &hata);
            if (!hata.isEmpty())
                break;
            kalemler[t] << k;
        }
    if (!hata.isEmpty()) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(hata);
        return;
    }
    int son[2] = {-1, -1};
    for (int t = 0; t < 2; ++t)
        for (const ImalatKalemi& k : kalemler[t])
            son[t] = fis_.receteKalemiEkle(t, k);
    for (int t = 0; t < 2; ++t) {
        girisTemizle(t);
        bolumuYenile(t, son[t]);
    }
    toplamlariYaz();
    scm_bekleme_kapat();
    degisti();
}

} // namespace stock
