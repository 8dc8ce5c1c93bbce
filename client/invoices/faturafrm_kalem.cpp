// The line editor of the document window: loading a stock card into the stock area, the code
// field's look-up, the quantity/price/amount coupling, the unit change, the commit of either
// area through LineAdd (with the line price bounds of F2 and I2), and deleting a grid line.
#include "invoices/faturafrm.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/restriction_checks.h"
#include "invoices/waybill_merge.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "u_genel_fiyat.h"
#include "form_openers.h"
#include "formlar.h"
#include "stok_kalem_ekleri.h"
#include "u_genel_bilgi.h"
#include "u_sec_depo.h"
#include "u_sec_fiyat.h"
#include "u_sec_grup.h"
#include "u_sec_cek.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
double deger(const QLineEdit* e) { return core::sayiAlaniDegeri(e); }

} // namespace

bool Tfaturafrm::stokKartiniYukle(qint64 stokId)
{
    db::Dataset d;
    if (!store_->connection().query(s("SELECT STOKKOD,STOKISIM,KDVYUZDE,TEVKIFATVAR,TEVKIFATYUZDE FROM stoktanim WHERE ID=?"),
                                    d, {stokId}) ||
        d.isEmpty())
        return false;
    editor_.stokId = stokId;
    editor_.stokKod = d.text(s("STOKKOD"));
    editor_.stokIsim = d.text(s("STOKISIM"));
    r1->setText(editor_.stokKod);
    r2->setText(editor_.stokIsim);
    r2->setCursorPosition(0);
    LineAdd::birimleriYukle(store_->connection(), stokId, editor_);
    r3->clear();
    r3->addItems(editor_.birimAdlari);
    r3->setCurrentIndex(0);
    double fiyat = 0, isk1 = 0, isk2 = 0, isk3 = 0;
    try {
        const double kdv = core::ver_carikdvyuzde(cariId, stokId);
        core::sayiAlaniYaz(r4, kdv != -1 ? kdv : d.number(s("KDVYUZDE")));
        if (evrakTipi != QLatin1String("FC"))
            core::fiyat_bul(cariId, stokId, alisFiyatiMi(evrakTipi), fiyat, isk1, isk2, isk3, QDateTime(f2->date(), QTime(0, 0)));
    } catch (const std::exception& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    editor_.tevkifat = d.boolean(s("TEVKIFATVAR")) ? d.number(s("TEVKIFATYUZDE")) : 0;
    core::sayiAlaniYaz(r9, fiyat);
    core::sayiAlaniYaz(r5, isk1);
    core::sayiAlaniYaz(r6, isk2);
    core::sayiAlaniYaz(r7, isk3);
    bazFiyat_ = fiyat;
    tutarHesapla(false);
    return true;
}

// Enter or the Ctrl key in r1: in barcode mode a typed code is a barcode, else the card look-up.
void Tfaturafrm::kodCoz()
{
    if (barkodModu && !r1->text().trimmed().isEmpty()) {
        barkodKalemEkle(r1->text().trimmed());
        return;
    }
    if (stokBul())
        kalemAlaniSec(0);
}

bool Tfaturafrm::stokBul()
{
    const QString metin = r1->text().trimmed();
    qint64 id = 0;
    if (!metin.isEmpty())
        id = store_->connection().scalar(s("SELECT ID FROM stoktanim WHERE STOKKOD=?"), {metin}).toLongLong();
    if (id <= 0)
        id = sec_stokdepomiktarli(metin, true, depoId);
    if (id <= 0 || !stokKartiniYukle(id))
        return false; // a cancelled picker changes nothing
    r3->setFocus();
    return true;
}

void Tfaturafrm::fiyatHesapla(bool gelirGider)
{
    QLineEdit* miktar = gelirGider ? g8 : r8;
    if (deger(miktar) != 0)
        core::sayiAlaniYaz(gelirGider ? g9 : r9, deger(gelirGider ? g10 : r10) / deger(miktar));
}

void Tfaturafrm::tutarHesapla(bool gelirGider)
{
    if (gelirGider)
        core::sayiAlaniYaz(g10, yuvarla(deger(g8) * deger(g9), -2));
    else
        core::sayiAlaniYaz(r10, yuvarla(deger(r8) * deger(r9), -2));
}

// A new unit: the price of the base price in that unit.
void Tfaturafrm::birimDegisti()
{
    editor_.birimIndeksi = r3->currentIndex();
    double fiyat = bazFiyat_;
    if (editor_.birimIndeksi > 0) {
        const BirimKaydi* kayit = nullptr;
        for (const BirimKaydi& b : editor_.birimler)
            if (b.ad == r3->currentText())
                kayit = &b;
        if (kayit && kayit->bolen > 0)
            fiyat = bazFiyat_ / kayit->bolen;
        else if (kayit && kayit->carpan > 0)
            fiyat = bazFiyat_ * kayit->carpan;
    }
    core::sayiAlaniYaz(r9, fiyat);
    tutarHesapla(false);
}

void Tfaturafrm::editoruOku()
{
    LineEditorState& e = editor_;
    e.birimIndeksi = qMax(0, r3->currentIndex());
    e.depozitoModu = kalemAlani_ == 2;
    e.tersYon = rdep->currentIndex() == 1;
    e.barkodModu = barkodModu;
    e.gKod = g1->text();
    e.gIsim = g2->text();
    e.gBirim = g3->text();
    // The number fields of both areas: VAT, three discounts, quantity, price, amount.
    const std::pair<double*, const QLineEdit*> sayilar[] = {
        {&e.kdv, r4},  {&e.d1, r5}, {&e.d2, r6}, {&e.d3, r7}, {&e.miktar, r8},  {&e.fiyat, r9},  {&e.tutar, r10},
        {&e.gKdv, g4}, {&e.g5, g5}, {&e.g6, g6}, {&e.g7, g7}, {&e.gMiktar, g8}, {&e.gFiyat, g9}, {&e.gTutar, g10}};
    for (const auto& [hedef, alan] : sayilar)
        *hedef = deger(alan);
}

bool Tfaturafrm::kalemEkle()
{
    editoruOku();
    KisitlamaGirdisi g;
    g.evrakTipi = evrakTipi;
    g.cariId = cariId;
    g.i1 = deger(i1);
    g.i2 = deger(i2);
    const auto fiyatKontrol = [&] {
        return RestrictionChecks(store_->connection(), g).kalemFiyatKontrol({editor_.stokId, editor_.fiyat, editor_.d1,
                                                                              editor_.d2, editor_.d3});
    };
    kalemModeli_->setDataset(nullptr);
    const LineAdd::Sonuc r = LineAdd(store_->rx()).kalemEkle(editor_, gelirGiderAlaniMi(), evrakTipi, fiyatKontrol);
    kalemModeli_->setDataset(&store_->rx());
    if (!r.eklendi) {
        if (auto* alan = findChild<QWidget*>(r.odak); alan && !r.odak.isEmpty())
            alan->setFocus();
        return false;
    }
    const int son = store_->rx().recNo();
    toplamlariYenile();
    degisti();
    kalemAlanlariniTemizle();
    kalemAlaniVarsayilan();
    satiraGit(son);
    (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
    return true;
}

bool Tfaturafrm::stokKalemiVarMi() const
{
    const db::Dataset& rx = store_->rx();
    for (int r = 0; r < rx.recordCount(); ++r)
        if (db::Dataset::toInteger(rx.valueAt(r, rx.fieldIndex(s("KALEMTIP")))) == StokKalemi)
            return true;
    return false;
}

void Tfaturafrm::satirisilClick()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        return;
    }
    if (topluFatura) {
        scm_mesaj_kritikdur(s("İrsaliyelerden Birleştirilen Fatura da kalem silemezsiniz"));
        return;
    }
    const int satir = DBGrid2->currentIndex().row();
    if (store_->rx().isEmpty() || satir < 0 || satir >= store_->rx().recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return;
    }
    if (!scm_onay(s("Evrak kalemi silinecek. Emin misiniz?")))
        return;
    kalemModeli_->setDataset(nullptr);
    store_->rx().moveTo(satir);
    store_->rx().deleteRow();
    kalemModeli_->setDataset(&store_->rx());
    toplamlariYenile();
    degisti();
}

namespace {

// Unit names compared with the Turkish letters folded.
QString harfsiz(QString t)
{
    static const QString tr = s("ÇçĞğİıÖöŞşÜü"), en = s("CcGgIiOoSsUu");
    for (int i = 0; i < tr.size(); ++i)
        t.replace(tr.at(i), en.at(i));
    return t;
}

} // namespace

bool Tfaturafrm::kdatClick()
{
    db::Dataset& rx = store_->rx();
    int satir = DBGrid2->currentIndex().isValid() ? DBGrid2->currentIndex().row() : rx.recNo();
    if (rx.isEmpty() || satir < 0 || satir >= rx.recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return false;
    }
    if (kilitli()) {
        scm_mesaj_kritikdur(s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        return false;
    }
    const auto v = [&](const char* f) { return rx.valueAt(satir, rx.fieldIndex(QLatin1String(f))); };
    const auto n = [&](const char* f) { return db::Dataset::toNumber(v(f)); };
    const auto t = [&](const char* f) { return db::Dataset::toText(v(f)); };
    if (tasinanKalem_.bekliyor() && !topluFatura) {
        // The line moved before goes back first; the chosen one moves down past it.
        if (const int geri = kalemAlanlariniBirak(); geri >= 0 && satir >= geri)
            ++satir;
    }
    const int tip = int(n("KALEMTIP"));
    kalemAlanlariniTemizle();
    editor_.kayitId = qint64(n("KAYITID"));
    const auto birimSec = [&] {
        LineAdd::birimleriYukle(store_->connection(), editor_.stokId, editor_);
        r3->addItems(editor_.birimAdlari);
        for (int i = 0; i < r3->count(); ++i)
            if (harfsiz(r3->itemText(i)) == harfsiz(t("BIRIM2")))
                r3->setCurrentIndex(i);
        editor_.birimIndeksi = qMax(0, r3->currentIndex());
    };
    if (tip == GelirGiderKalemi) {
        editor_.stokId = qint64(n("STOKID"));
        editor_.gelirGiderId = qint64(n("GELIRGIDERID"));
        editor_.kalemOzelKod = t("KALEMOZELKOD");
        g1->setText(t("KOD"));
        g2->setText(t("ISIM"));
        g3->setText(t("BIRIM"));
        const QList<QPair<QLineEdit*, const char*>> alanlar{{g4, "KDVYUZDE"}, {g5, "KI1"},     {g6, "KI2"},  {g7, "KI3"},
                                                            {g8, "MIKTAR2"},  {g9, "FIYAT2"}, {g10, "TUTAR"}};
        for (const auto& [e, f] : alanlar)
            core::sayiAlaniYaz(e, n(f));
        kalemAlaniSec(1);
    } else {
        editor_.stokId = qint64(n("STOKID"));
        editor_.stokKod = t("KOD");
        editor_.stokIsim = t("ISIM");
        r1->setText(editor_.stokKod);
        r2->setText(editor_.stokIsim);
        birimSec();
        bazFiyat_ = n("FIYAT");
        core::sayiAlaniYaz(r9, n("FIYAT2"));
        if (tip == DepozitoKalemi) {
            const bool ileri = n("MIKTAR") > 0;
            core::sayiAlaniYaz(r8, ileri ? n("MIKTAR2") : -n("MIKTAR2"));
            core::sayiAlaniYaz(r10, ileri ? n("TUTAR") : -n("TUTAR"));
            editor_.sonKullanma = QDate::currentDate();
            kalemAlaniSec(2);
            rdep->setCurrentIndex(ileri ? 0 : 1);
        } else {
            editor_.ambalajBirim = t("BIRIMAMBALAJ");
            editor_.ambalajMiktar = n("MIKTARAMBALAJ");
            editor_.tevkifat = n("TEVKIFAT");
            editor_.seriNo = t("EKTANIMSERINO");
            editor_.sonKullanma = db::Dataset::toDateTime(v("EKTANIMSONKULLANMA")).date();
            editor_.ekAciklama = t("EKTANIMEKACIKLAMA");
            editor_.renk = t("EKTANIMRENK");
            editor_.beden = t("EKTANIMBEDEN");
            editor_.desen = t("EKTANIMDESEN");
            editor_.kampanya = core::KampanyaIsareti::oku(rx, satir);
            const QList<QPair<QLineEdit*, const char*>> alanlar{{r4, "KDVYUZDE"}, {r5, "KI1"},     {r6, "KI2"},
                                                                {r7, "KI3"},      {r8, "MIKTAR2"}, {r10, "TUTAR"}};
            for (const auto& [e, f] : alanlar)
                core::sayiAlaniYaz(e, n(f));
            kalemAlaniSec(0);
        }
    }
    if (topluFatura) {
        // The line stays; its waybill rows (those summed into it, of its unit) are marked for
        // the update of the commit. The marks of a line moved before and not committed go, or
        // the commit would give that line this one's price and discounts too.
        db::Dataset& brx = store_->brx();
        for (int r = 0; r < brx.recordCount(); ++r) {
            brx.moveTo(r);
            brx.setValue(s("DUZELT"), WaybillMerge::ayniKalem(brx, r, rx, satir) ? 1 : 0);
        }
    } else {
        kalemModeli_->setDataset(nullptr);
        tasinanKalem_.al(rx, satir); // a save now would drop it
        rx.moveTo(satir);
        rx.deleteRow();
        kalemModeli_->setDataset(&rx);
        toplamlariYenile();
    }
    (gelirGiderAlaniMi() ? g10 : r10)->setFocus();
    return true;
}

// F2 in the price: this account's earlier lines of the card, purchases for the credit-side kinds
// with F4/I4 always sales and F3/I3 always purchases. F3: a list of the three price sources, where
// purchase is simply the credit side.
void Tfaturafrm::fiyatSec(bool oncekiHareketler)
{
    if (editor_.stokId <= 0)
        return;
    double fiyat = -1;
    if (oncekiHareketler) {
        fiyat = sec_oncekifiyat(cariId, editor_.stokId, LineAdd::oncekiFiyatAlisMi(evrakTipi, true));
    } else {
        switch (scm_teklisecim({s("Ürünün Seçili Cari için Satış/Alış Hareketleri"), s("Tanımlı Fiyat Listeleri"),
                                s("Ürünün Tüm Cariler için Satış/Alış Hareketleri")},
                               0)) {
        case 0: fiyat = sec_oncekifiyat(cariId, editor_.stokId, LineAdd::oncekiFiyatAlisMi(evrakTipi, false)); break;
        case 1: fiyat = sec_stokfiyati(cariId, editor_.stokId); break;
        case 2: fiyat = sec_oncekifiyattum(editor_.stokId); break;
        default: return; // the list cancelled
        }
    }
    if (fiyat < 0)
        return; // nothing picked
    core::sayiAlaniYaz(r9, fiyat);
    tutarHesapla(false);
    r10->setFocus();
    r10->selectAll();
}

// Shift+F2: a package card, its quantity, then one line per package row (the row's quantity times
// the package quantity, priced as a card loaded by hand).
void Tfaturafrm::paketEkle()
{
    const qint64 paket = sec_stokpaket(QString(), false, 0, 1);
    if (paket <= 0)
        return;
    const double miktar = scm_sayisecim(s("Paket Miktarı Belirtin"), 3, 1);
    if (miktar <= 0)
        return;
    if (tasinanKalem_.bekliyor())
        kalemAlanlariniBirak(); // the package's lines are lines of their own
    db::Dataset d;
    store_->connection().query(s("SELECT STOKID,MIKTAR FROM stokpaketdetay WHERE STOKPAKETID=? ORDER BY ID"), d, {paket});
    const int stokAlani = d.fieldIndex(s("STOKID")), miktarAlani = d.fieldIndex(s("MIKTAR"));
    for (int r = 0; r < d.recordCount(); ++r) {
        kalemAlaniSec(0);
        if (!stokKartiniYukle(db::Dataset::toInteger(d.valueAt(r, stokAlani))))
            continue;
        editor_.ambalajBirim.clear();
        editor_.ambalajMiktar = 0;
        core::sayiAlaniYaz(r8, miktar * db::Dataset::toNumber(d.valueAt(r, miktarAlani)));
        tutarHesapla(false);
        kalemEkle();
        kalemAlanlariniTemizle();
    }
    r1->setFocus();
}

bool Tfaturafrm::stokKalemiKaydet(bool farkliDepo)
{
    if (topluFatura) {
        birlesikKalemGuncelle();
        return true;
    }
    qint64 depo = 0;
    if (farkliDepo) {
        depo = sec_depo(QString(), false, editor_.kalemDepo);
        if (depo <= 0)
            return false; // "Farklı Depoya Kaydet" cancelled
    }
    if (kalemAlani_ != 2 && editor_.stokId > 0) {
        // The card again: its extra definitions, its package units, its extra note.
        const core::StokKartEkleri kart = core::stokKartEkleri(store_->connection(), editor_.stokId);
        if (kart.bulundu) {
            if (!kart.seriNo)
                editor_.seriNo.clear();
            if (!kart.sonKullanma)
                editor_.sonKullanma = {};
            if (!kart.renk)
                editor_.renk.clear();
            if (!kart.beden)
                editor_.beden.clear();
            if (!kart.desen)
                editor_.desen.clear();
            if (!core::kalemEkleriniSor(kart, editor_.stokId, editor_.stokKod, editor_.stokIsim, editor_.ambalajBirim,
                                        editor_.ambalajMiktar, editor_.ekAciklama))
                return false;
        }
    }
    editor_.kalemDepo = depo;
    return kalemEkle();
}

bool Tfaturafrm::gelirGiderKalemiKaydet()
{
    if (editor_.gelirGiderId > 0 &&
        db::Dataset::toBoolean(store_->connection().scalar(s("SELECT KALEMOZELKODVAR FROM gelirgidertanim WHERE ID=?"),
                                                           {editor_.gelirGiderId}))) {
        QString kod;
        if (!sec_ozelkod(12, editor_.kalemOzelKod, kod))
            return false;
        editor_.kalemOzelKod = kod;
    } else {
        editor_.kalemOzelKod.clear();
    }
    return kalemEkle();
}

// The editor's price, discounts and VAT into the marked waybill rows of a merged invoice; the
// summed lines are built again and the cursor goes to the changed one.
void Tfaturafrm::birlesikKalemGuncelle()
{
    editoruOku();
    db::Dataset& brx = store_->brx();
    const int duzelt = brx.fieldIndex(s("DUZELT"));
    for (int r = 0; r < brx.recordCount(); ++r) {
        if (db::Dataset::toInteger(brx.valueAt(r, duzelt)) != 1)
            continue;
        brx.moveTo(r);
        // A new price makes the quantity times it the row's amount; the stored one was the old price's.
        if (brx.number(s("FIYAT")) != editor_.fiyat)
            brx.setValue(s("TUTAR"), QVariant());
        brx.setValue(s("FIYAT"), editor_.fiyat);
        brx.setValue(s("I1"), editor_.d1);
        brx.setValue(s("I2"), editor_.d2);
        brx.setValue(s("I3"), editor_.d3);
        brx.setValue(s("KDV"), editor_.kdv);
        brx.setValue(s("DUZELT"), 0);
    }
    db::Dataset& rx = store_->rx();
    const int satir = DBGrid2->currentIndex().row();
    const qint64 stok = satir >= 0 && satir < rx.recordCount()
                            ? db::Dataset::toInteger(rx.valueAt(satir, rx.fieldIndex(s("STOKID"))))
                            : editor_.stokId;
    kalemModeli_->setDataset(nullptr);
    WaybillMerge::birlesikKalemleriKur(brx, rx);
    kalemModeli_->setDataset(&rx);
    toplamlariYenile();
    const auto n = [&](int r, const char* f) { return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(QLatin1String(f)))); };
    for (int r = 0; r < rx.recordCount(); ++r)
        if (qint64(n(r, "STOKID")) == stok && n(r, "FIYAT") == editor_.fiyat && n(r, "KDVYUZDE") == editor_.kdv &&
            n(r, "KI1") == editor_.d1 && n(r, "KI2") == editor_.d2 && n(r, "KI3") == editor_.d3) {
            satiraGit(r);
            break;
        }
    kalemAlanlariniTemizle();
    degisti();
    scm_mesaj2_tamam(s("Birleştirilmiş fatura kalemi güncellendi"), 1, this);
    r1->setFocus();
}

bool Tfaturafrm::gelirGiderSec(bool tamKod)
{
    // Income cards for a debit-side kind, expense cards otherwise.
    const qint64 id = sec_gelirgider(borcTarafiMi() ? 1 : 2, g1->text(), tamKod, false, editor_.gelirGiderId);
    if (id <= 0)
        return false;
    db::Dataset d;
    store_->connection().query(s("SELECT KARTKODU,KARTISMI,KDVORAN FROM gelirgidertanim WHERE ID=?"), d, {id});
    if (d.isEmpty())
        return false;
    editor_.gelirGiderId = id;
    editor_.stokId = 0;
    g1->setText(d.text(s("KARTKODU")));
    g2->setText(d.text(s("KARTISMI")));
    core::sayiAlaniYaz(g4, d.number(s("KDVORAN")));
    core::sayiAlaniYaz(g8, 1);
    g2->setFocus();
    return true;
}

// F6 in the VAT rate: the rate that gives the typed VAT amount on the discounted amount. An
// amount of 0 after the discounts leaves the rate as it is.
void Tfaturafrm::kdvTutarindanOran(bool gelirGider)
{
    const double v = scm_sayisecim(s("KDV Tutarı"), 2, 0);
    if (v == -1)
        return;
    QLineEdit* const alanlar[] = {gelirGider ? g10 : r10, gelirGider ? g5 : r5, gelirGider ? g6 : r6,
                                  gelirGider ? g7 : r7};
    double a = deger(alanlar[0]);
    for (int i = 1; i < 4; ++i)
        a = yuvarla(a * (1 - deger(alanlar[i]) / 100), -2);
    if (a == 0)
        return;
    core::sayiAlaniYaz(gelirGider ? g4 : r4, yuvarla(v / a * 100, -2));
}

} // namespace invoices
