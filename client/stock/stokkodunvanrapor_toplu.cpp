// The bulk changes of the stock code/title report: special codes 1-3 and the price copy over
// one, the selected or every listed card, and barcodes 1 and 2 of the current card. Every write
// goes through the record writer inside the core's bulk walk (the change right of "STOKTANIM"
// once, the centre check per card, "Hata" per failed write), and the reload keeps the card.
#include "stock/fiyataktarfrm.h"
#include "stock/stokkodunvanraporfrm.h"

#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "formlar.h"
#include "login_values.h"
#include "textgirteklifrm.h"
#include "liste_araclari.h"
#include "toplu_kart_islemi.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

#include <algorithm>

namespace stock {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

// A write of the record writer; false (and nothing thrown on) when its statement failed.
bool yazildi(const std::function<void()>& yaz)
{
    try {
        yaz();
        return true;
    } catch (const core::DbError&) {
        return false;
    }
}

} // namespace

void Tstokkodunvanraporfrm::topluMenuKur()
{
    QMenu* ozelKod = popup->addMenu(s("Özel Kodunu Değiştir"));
    const char* const kapsamlar[] = {"Bu Kartın", "Seçili Kartların", "Listelenen Tüm Kartların"};
    for (int n = 1; n <= kRaporOzelKodSayisi; ++n) {
        QMenu* m = ozelKod->addMenu(ozelKodListeAdi(n, {}));
        for (int k = 0; k < 3; ++k)
            m->addAction(s(kapsamlar[k]), this, [this, n, k] { ozelKodDegistir(n, Kapsam(k)); });
        ozelKodDegistirMenuleri << m;
    }
    QMenu* barkod = popup->addMenu(s("Barkodu Değiştir"));
    barkod->addAction(s("Barkod1 Değiştir"), this, [this] { barkodDegistir(1); })->setShortcut(Qt::Key_F7);
    barkod->addAction(s("Barkod2 Değiştir"), this, [this] { barkodDegistir(2); })->setShortcut(Qt::Key_F8);
    for (QAction* a : barkod->actions())
        a->setShortcutContext(Qt::WidgetShortcut); // shown only: the window's key filter answers F7/F8
    QMenu* kopya = popup->addMenu(s("Fiyat Değişikliği"))->addMenu(s("Fiyat Alanları Arasında Kopyala"));
    const char* const fiyatKapsamlari[] = {"Bu Kartta", "Seçili Kartlarda", "Listelenen Tüm Kartlarda"};
    for (int k = 0; k < 3; ++k)
        kopya->addAction(s(fiyatKapsamlari[k]), this, [this, k] { fiyatAktar(Kapsam(k)); });
}

// The selected rows in the order they were selected; a row selected twice counts once.
QList<int> Tstokkodunvanraporfrm::seciliKaynaklar() const
{
    QList<int> out;
    QSet<int> gorulen;
    if (!grid->selectionModel())
        return out;
    for (const QItemSelectionRange& aralik : grid->selectionModel()->selection())
        for (int satir = aralik.top(); satir <= aralik.bottom(); ++satir) {
            const int k = model->sourceRow(satir);
            if (k >= 0 && !gorulen.contains(k)) {
                gorulen.insert(k);
                out << k;
            }
        }
    return out;
}

QList<int> Tstokkodunvanraporfrm::kapsamKaynaklari(Kapsam kapsam) const
{
    switch (kapsam) {
    case Kapsam::BuKart: return {grid->currentSourceRow()};
    case Kapsam::Secili: return seciliKaynaklar();
    case Kapsam::Tumu: break;
    }
    QList<int> hepsi;
    for (int k = 0; k < model->sourceRowCount(); ++k)
        hepsi << k;
    return hepsi;
}

bool Tstokkodunvanraporfrm::topluYaz(const QList<int>& kaynaklar, const QString& onay, bool onaySor,
                                     const std::function<bool(qint64)>& yaz)
{
    // The cards as listed now, each with its centre as stored now.
    db::Connection& c = baglam().data.FirmaConnection;
    QList<core::TopluKart> kartlar;
    for (int k : kaynaklar) {
        const qint64 id = db::Dataset::toInteger(model->value(k, QStringLiteral("ID")));
        const int merkez = int(c.scalar(QStringLiteral("SELECT SM FROM stoktanim WHERE ID=?"), {id}).toLongLong());
        kartlar << core::TopluKart{id, merkez,
                                   core::kartSatiri(model->text(k, QStringLiteral("STOKKOD")),
                                                    model->text(k, QStringLiteral("STOKISIM")))};
    }
    core::TopluIslem islem;
    islem.yetkiAnahtari = QStringLiteral("STOKTANIM");
    islem.onayMetni = onay;
    if (!onaySor)
        islem.onay = [] { return true; }; // the one card the user is on: no confirmation list
    islem.merkezKontrol = [](int merkez) { return baglam().login().smYazmaYetkisiVar(merkez); }; // lgn_smyazmayetkivarmi
    islem.deyim = yaz;
    islem.yenile = [this] { listeYenile(); };
    islem.yenidenCiz = [this] { repaint(); };
    // A card whose write failed was told as "Hata", a refused one counted in the stop box: no
    // note then says the change was made.
    return core::topluKartIslemi(kartlar, islem).hepsiIslendi();
}

void Tstokkodunvanraporfrm::ozelKodDegistir(int n, Kapsam kapsam)
{
    if (n < 1 || n > kRaporOzelKodSayisi || !listeDolu())
        return;
    QString kod;
    if (!ozelKodSor(n, kod))
        return;
    const QString alan = QStringLiteral("OZELKOD%1").arg(n);
    if (!core::metinSigiyor(QStringLiteral("stoktanim"), alan, ozelKodAdlari_[n - 1], kod))
        return;
    const auto yaz = [alan, kod](qint64 id) {
        return yazildi([&] { stokAlaniYaz(baglam().data2, id, alan, kod); });
    };
    const QString onay[] = {{}, s("Seçili kartlar toplu olarak ") + kod + s(" grubuna taşınacak, onaylıyor musunuz?"),
                            s("Listelenen tüm kartlar toplu olarak ") + kod + s(" grubuna taşınacak, onaylıyor musunuz?")};
    const QString bitti[] = {s("Seçili kart ") + kod + s(" grubuna taşındı"), s("Seçili kartlar ") + kod + s(" grubuna taşındı"),
                             s("Listelenen tüm kartlar ") + kod + s(" grubuna taşındı")};
    if (topluYaz(kapsamKaynaklari(kapsam), onay[int(kapsam)], kapsam != Kapsam::BuKart, yaz))
        basarili(bitti[int(kapsam)]);
}

void Tstokkodunvanraporfrm::barkodDegistir(int n)
{
    if ((n != 1 && n != 2) || !listeDolu())
        return;
    const int k = grid->currentSourceRow();
    const QString alan = QStringLiteral("BARKOD%1").arg(n);
    core::Ttextgirteklifrm& giris = core::textgirteklifrm();
    // The shared entry takes at most the column's width here (a stored longer barcode whole).
    const QString simdiki = model->text(k, alan);
    const int eskiSinir = giris.Edit1->maxLength();
    if (const int genislik = core::kolonGenisligi(QStringLiteral("stoktanim"), alan); genislik > 0)
        giris.Edit1->setMaxLength(std::max(genislik, int(simdiki.size())));
    const bool girildi = giris.metinSor(
        model->text(k, QStringLiteral("STOKISIM")) + QStringLiteral(" için yeni barkod%1 belirtin").arg(n), simdiki);
    const QString barkod = giris.Edit1->text();
    giris.Edit1->setMaxLength(eskiSinir);
    if (!girildi)
        return;
    if (topluYaz({k}, {}, false,
                 [alan, barkod](qint64 id) { return yazildi([&] { stokAlaniYaz(baglam().data2, id, alan, barkod); }); }))
        basarili(s("Stok kartı bilgileri güncellendi"));
}

void Tstokkodunvanraporfrm::fiyatAktar(Kapsam kapsam)
{
    if (!listeDolu())
        return;
    Tfiyataktarfrm& d = fiyataktarfrm();
    if (!d.aktarimSor())
        return;
    const int kaynak = d.kaynak(), hedef = d.hedef();
    const double yuzde = d.yuzde();
    const auto yaz = [kaynak, hedef, yuzde](qint64 id) {
        bool bulundu = false;
        return yazildi([&] { bulundu = fiyatKopyala(baglam().data2, id, kaynak, yuzde, hedef); }) && bulundu;
    };
    const QString onay[] = {{}, s("Seçili kartlar toplu olarak fiyat güncellemesi yapılacak, onaylıyor musunuz?"),
                            s("Listelenen tüm kartlarda toplu olarak fiyat güncellenecek, onaylıyor musunuz?")};
    const QString bitti[] = {s("Seçili kart fiyat bilgileri güncellendi"), s("Seçili kartlar için fiyat bilgileri güncellendi"),
                             s("Listelenen tüm kartlarda fiyat güncellemesi yapıldı")};
    if (topluYaz(kapsamKaynaklari(kapsam), onay[int(kapsam)], kapsam != Kapsam::BuKart, yaz))
        basarili(bitti[int(kapsam)]);
}

} // namespace stock
