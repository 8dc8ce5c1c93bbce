// The document window's entries and set-up per kind: the common start of the new-document
// entries, the load of a stored document, the header preparation with its defaults and
// suggested numbers, the caption, the warehouse row, the slip layout, the line editor areas,
// the movement special code and the refresh callback.
#include "invoices/faturafrm.h"

#include "invoices/document_kinds.h"
#include "invoices/fatura_toplam_paneli.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/line_add.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <exception>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

void evetHayirYaz(QComboBox* c, bool evet) { c->setCurrentIndex(evet ? 0 : 1); }

// A read of the core's helpers that may throw: its error shown, the window kept.
template <typename F> void guvenli(F&& is)
{
    try {
        is();
    } catch (const std::exception& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
}

} // namespace

double Tfaturafrm::genelToplam() const { return store_->toplamlar().genelToplam; }

bool Tfaturafrm::irsaliyeMi() const { return invoices::irsaliyeMi(evrakTipi); }
bool Tfaturafrm::stokluTipMi() const { return invoices::stokluTipMi(evrakTipi); }
bool Tfaturafrm::borcTarafiMi() const { return invoices::borcTarafiMi(evrakTipi); }

// ---- entries

void Tfaturafrm::ortakBaslangic(const QString& kod, bool kapat, const QDate& tarih)
{
    siparisId = 0;
    terminalId = 0;
    terminalGoster();
    kilitliKayit = kilitliGorunum = false;
    kilitDurumuGoster();
    guvenli([this] { core::ozelkod_combodoldur(c6, 9); });
    evrakTarihi = tarih.isValid() ? tarih : QDate::currentDate();
    kaydedinceKapat = kapat;
    setKaydedinceKapat(kapat);
    evrakTipi = kod;
    setEvrakKodu(kod);
    faturaId = 0;
    cariIslemId = 0;
    kalemModeli_->setDataset(nullptr);
    DocumentWindow::yeniEvrak(); // the base's key and lock flags of a new document
    store_->yeniEvrak(kod);
    yazdirildiGoster();
    kalemModeli_->setDataset(&store_->rx());
    kalemAlaniVarsayilan();
    yeniEvrak = true;
    yeniGorunum(true);
    tevkifatUygulandi = false;
    tevkifatMenusu();
    f2->setDate(evrakTarihi);
    f4->setDate(evrakTarihi);
    basligiHazirla(false);
    birlesikModu(false);
    basligiYaz();
    fisDuzeniAyarla();
    kalemleriBosalt();
}

void Tfaturafrm::yeniEvrakAc(const QString& kod, bool kapat, const QDate& tarih)
{
    ortakBaslangic(kod, kapat, tarih);
    toplamlariYenile();
    kalemAlanlariniTemizle();
    setDegisiklikVar(false);
    goster();
    a1->setFocus();
}

void Tfaturafrm::cariYeniEvrakAc(const QString& kod, bool kapat, qint64 cari, const QDate& tarih)
{
    ortakBaslangic(kod, kapat, tarih);
    toplamlariYenile();
    kalemAlanlariniTemizle();
    cariId = cari;
    cariSecildi();
    basligiHazirla(true);
    setDegisiklikVar(false);
    goster();
    (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
}

void Tfaturafrm::kalemliYeniEvrakAc(const QString& kod, bool kapat, const db::Dataset* kalemler, qint64 siparis,
                                    const core::SiparisDegerleri& d, const QDate& tarih)
{
    ortakBaslangic(kod, kapat, tarih);
    siparisId = siparis;
    terminalId = d.terminalId;
    terminalGoster();
    harOzelKod = d.harOzelKod;
    harOzelKodGoster();
    // Every row into rx, field by field of the same name.
    kalemModeli_->setDataset(nullptr);
    db::Dataset& rx = store_->rx();
    if (kalemler) {
        for (int r = 0; r < kalemler->recordCount(); ++r) {
            rx.append();
            rx.last();
            for (int f = 0; f < kalemler->fieldCount(); ++f)
                if (rx.hasField(kalemler->fieldNames().at(f)))
                    rx.setValue(kalemler->fieldNames().at(f), kalemler->valueAt(r, f));
        }
    }
    rx.first();
    kalemModeli_->setDataset(&rx);
    tevkifatUygulandi = d.tevkifat;
    tevkifatMenusu();
    cariId = d.chId;
    cariSecildi();
    if (d.adresVar) { // the title, tax data and address the order goes to, not the card's
        a2->setText(core::tumunuAl(a2, d.unvan));
        b2->setText(core::tumunuAl(b2, d.vergiDairesi));
        b3->setText(core::tumunuAl(b3, d.vergiNo));
        b1->setText(core::tumunuAl(b1, d.adres));
        m1->setText(core::tumunuAl(m1, d.ili));
        m2->setText(core::tumunuAl(m2, d.ilcesi));
    }
    // The order's VAT option stands over the account card's: its lines' prices were entered under it.
    evetHayirYaz(c1, d.kdvDahil);
    core::sayiAlaniYaz(i1, d.iskonto1);
    core::sayiAlaniYaz(i2, d.iskonto2);
    toplamlariYenile();
    kalemAlanlariniTemizle();
    depoGoster(d.depoId);
    basligiHazirla(true);
    (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
    c5->setText(d.aciklama);
    setDegisiklikVar(false);
    goster();
}

bool Tfaturafrm::evrakAc(qint64 id, bool kapat, qint64 kalemId)
{
    panelfaturaust->hide();
    imlecKalemId = kalemId;
    guvenli([this] { core::ozelkod_combodoldur(c6, 9); });
    evrakTarihi = QDate::currentDate();
    kaydedinceKapat = kapat;
    setKaydedinceKapat(kapat);
    store_->setImlecKalemId(kalemId);
    kalemModeli_->setDataset(nullptr);
    const bool okundu = evrakYukle(id); // the store reads header and lines; the base its lock
    kalemModeli_->setDataset(&store_->rx());
    if (!okundu) {
        panelfaturaust->show();
        return false;
    }
    faturaId = id;
    const InvoiceValues& v = store_->degerler();
    harOzelKod = v.harOzelKod;
    harOzelKodGoster();
    terminalId = v.terminalId;
    kilitliKayit = kilitliGorunum = v.kilitli;
    kilitDurumuGoster();
    cariIslemId = store_->cariIslemId();
    evrakTipi = v.evrakTipi;
    setEvrakKodu(evrakTipi);
    kalemAlaniVarsayilan();
    yeniEvrak = false;
    yeniGorunum(false);
    basligiHazirla(true);
    basligiYaz();
    fisDuzeniAyarla();
    evrakiOku();
    kalemAlanlariniTemizle();
    setDegisiklikVar(false);
    panelfaturaust->show();
    goster();
    (gelirGiderAlaniMi() ? g1 : r1)->setFocus();
    if (store_->birdenFazlaDepo())
        scm_mesaj2_tamam(s("Bilgi : Evrakta birden fazla depo kullanılmıştır"), 2, this);
    else
        satiraGit(store_->imlecSatiri());
    return true;
}

// The view of a new or a stored document: history, cancel and print only for a stored one,
// "Faturalaştır [Ctrl-F5]" only for waybills.
void Tfaturafrm::yeniGorunum(bool yeni)
{
    kullanicibutonpanel->setVisible(!yeni);
    iptalEylemi->setVisible(!yeni);
    yazdirEylemi->setVisible(!yeni);
    f12menuitem->setText(yeni ? s("[F12] Cari Hesap Bilgileri / Kayıt Geçmişi")
                              : s("[F12] Cari Hesap Bilgileri / Kayıt Geçmişi / Fatura Cari Hareketleri"));
    faturalastirEylemi->setVisible(irsaliyeMi());
}

// ---- the stored document into the widgets

bool Tfaturafrm::evrakiOku()
{
    if (faturaId == 0)
        return false;
    if (store_->id() != faturaId) {
        kalemModeli_->setDataset(nullptr);
        const bool okundu = store_->yukle(faturaId);
        kalemModeli_->setDataset(&store_->rx());
        if (!okundu) {
            scm_mesaj_kritikdur(store_->hata());
            return false;
        }
    }
    degerleriGoster(store_->degerler());
    toplamlariYenile();
    return true;
}

void Tfaturafrm::degerleriGoster(InvoiceValues v)
{
    cariId = v.cariId;
    yukleniyor_ = true; // the lines are already read: the takeover asks nothing
    cariSecildi();
    yukleniyor_ = false;
    f1->setText(v.faturaNo);
    f2->setDate(v.tarih);
    f3->setText(v.irsaliyeNo);
    f4->setDate(v.irsaliyeTarih);
    f5->setText(v.yuklemeIrsaliyeNo);
    kayitliIlkTarih = v.irsaliyeTarih.isValid() && v.irsaliyeTarih < v.tarih ? v.irsaliyeTarih : v.tarih;
    evetHayirYaz(c1, v.kdvDahil);
    evetHayirYaz(c2, v.kapaliFatura);
    tevkifatUygulandi = v.tevkifatUygulandi;
    tevkifatMenusu();
    c3->setDate(v.vadeTarih);
    c5->setText(v.aciklama);
    c6->setCurrentText(v.ozelKod);
    core::sayiAlaniYaz(i1, v.iskonto1);
    core::sayiAlaniYaz(i2, v.iskonto2);
    terminalId = v.terminalId;
    terminalGoster();
    yazdirildipanel->setText(v.yazdirildi ? s("Evrak Yazdırıldı") : s("Evrak Yazdırılmadı"));
    birlesikModu(v.topluFatura);
    core::sayiAlaniYaz(fai, v.faturaAltiIskonto);
    if (topluFatura) {
        depoId = 0;
        dedit1->clear();
        dedit2->setText(s("<Birden Fazla Depo>"));
    } else if (stokluTipMi()) {
        depoGoster(v.depoId);
    } else {
        depoId = 0;
    }
    a2->setText(v.chUnvan);
    b1->setText(v.chAdres);
    b2->setText(v.chVergiDairesi);
    b3->setText(v.chVergiNo);
    m1->setText(v.chIli);
    m2->setText(v.chIlcesi);
    baslariGoster();
    kalemleriGoster();
}

void Tfaturafrm::depoGoster(qint64 depo)
{
    depoId = depo;
    if (depo <= 0) {
        dedit1->clear();
        dedit2->clear();
        return;
    }
    db::Dataset d;
    store_->connection().query(s("SELECT DEPOKOD,DEPOISIM FROM depotanim WHERE ID=?"), d, {depo});
    dedit1->setText(d.isEmpty() ? QString() : d.text(s("DEPOKOD")));
    dedit2->setText(d.isEmpty() ? QString() : d.text(s("DEPOISIM")));
    baslariGoster();
}

void Tfaturafrm::satiraGit(int satir)
{
    if (satir < 0 || satir >= store_->rx().recordCount())
        return;
    store_->rx().moveTo(satir);
    DBGrid2->setCurrentIndex(kalemModeli_->index(satir, 0));
}

// ---- set-up

void Tfaturafrm::basligiHazirla(bool goster)
{
    if (goster) {
        panelfaturaorta->show();
        barkodModu = false;
        barkodlabel->hide();
        faturaNoSeridenAlindi = irsaliyeNoSeridenAlindi = false;
        evrakiGoster(true);
        for (QWidget* w : std::initializer_list<QWidget*>{kilitbutonpanel, yazdirildipanel, ozelkodbutonpanel,
                                                          terminalbutonpanel, ozelkodlabel})
            w->show();
        if (stokluTipMi()) {
            db::Dataset d;
            if (store_->connection().query(s("SELECT ID,DEPOKOD,DEPOISIM FROM depotanim WHERE AKTIF=1"), d) &&
                d.recordCount() == 1) {
                depoId = d.integer(s("ID"));
                dedit1->setText(d.text(s("DEPOKOD")));
                dedit2->setText(d.text(s("DEPOISIM")));
                baslariGoster();
            }
        }
        return;
    }
    birlesikModu(false);
    evrakiGoster(false);
    for (QLineEdit* e : {f1, f3, f5, c5})
        e->clear();
    c6->setCurrentText(QString());
    for (QDateEdit* e : {f2, f4, c3})
        e->setDate(evrakTarihi);
    evetHayirYaz(c1, kdvDahilVarsayilan(evrakTipi));
    evetHayirYaz(c2, kapaliFaturaVarsayilan(evrakTipi));
    core::sayiAlaniYaz(i1, 0);
    core::sayiAlaniYaz(i2, 0);
    core::sayiAlaniYaz(fai, 0); // a loaded document's bottom discount is its own
    numaralariOner();
    for (QWidget* w : std::initializer_list<QWidget*>{kilitbutonpanel, yazdirildipanel, ozelkodbutonpanel,
                                                      terminalbutonpanel, kullanicibutonpanel})
        w->hide();
}

// The document panels with the popup entries and "Ek Seçenekler"; the linked movements stay
// hidden until the payments show them.
void Tfaturafrm::evrakiGoster(bool goster)
{
    panelfaturaorta->setVisible(goster);
    for (QWidget* w : std::initializer_list<QWidget*>{gpanel1, gpanel2, gpanel3, gpanel4})
        w->setVisible(goster);
    gpanel5->hide();
    for (QAction* a : popupEntries)
        a->setVisible(goster);
    ekSecenekler->setVisible(goster);
}

// The next stored number of the invoice or waybill series (no private series file: the
// newest stored one); none for an e-invoice account. The empty prefix is an empty text, not a
// null one (bound as NULL it would match no stored number on PostgreSQL).
void Tfaturafrm::numaralariOner()
{
    const QString onEk = QStringLiteral("");
    if (faturaNumarasiOnerilir(evrakTipi, eFaturaCari)) {
        guvenli([&] {
            const QString no = core::evrakno_faturayeni(false, onEk);
            f1->setText(no);
            f3->setText(no);
        });
    } else if (irsaliyeNumarasiOnerilir(evrakTipi)) {
        guvenli([&] { f3->setText(core::evrakno_faturayeni(true, onEk)); });
    }
    onerilenNo_ = f1->text();
}

void Tfaturafrm::basligiYaz()
{
    baslik_ = evrakBasligi(evrakTipi, yeniEvrak);
    setWindowTitle(baslik_);
    yeniCariIslemMenusu->clear();
    const QStringList girisler = borcTarafiMi()
                                     ? QStringList{s("Cariden Nakit Tahsilat"), s("Gelen Havale"),
                                                   s("Müşteri Çeki Girişi"), s("Pos Tahsilat")}
                                     : QStringList{s("Cariye Nakit Ödeme"), s("Giden Havale"), s("Firma Çeki Çıkışı"),
                                                   s("Kredi Kartı Ödeme")};
    for (const QString& g : girisler)
        yeniCariIslemMenusu->addAction(g);
    yeniCariIslemMenusu->addAction(s("Müşteri Senet Girişi"));
    depoAlaniGoster(stokluTipMi());
}

void Tfaturafrm::fisDuzeniAyarla()
{
    fisDuzeni = fisDuzeniMi(evrakTipi);
    basligiDuzenle();
}

void Tfaturafrm::depoAlaniGoster(bool goster)
{
    depoSatiri_ = goster;
    basligiDuzenle();
}

void Tfaturafrm::tevkifatMenusu()
{
    tevkifatmenuitem->setText(tevkifatUygulandi ? s("Uygulanan Tevkifatı İptal Et") : s("Tevkifat Uygula"));
}

void Tfaturafrm::kalemAlaniSec(int alan)
{
    kalemAlani_ = alan;
    stokalan->setVisible(alan != 1);
    gideralan->setVisible(alan == 1);
    alanS->setVisible(alan != 2);
    alanD->setVisible(alan == 2);
    rdep->setVisible(alan == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{r4, r5, r6, r7, kdvEtiketi, iskontoEtiketi})
        w->setVisible(alan != 2);
}

void Tfaturafrm::kalemAlaniVarsayilan()
{
    if (evrakTipi != QLatin1String("FC")) // FC keeps the area it has
        kalemAlaniSec(gelirGiderAlaniVarsayilan(evrakTipi) ? 1 : 0);
}

void Tfaturafrm::kalemAlanlariniTemizle()
{
    for (QLineEdit* e : {r1, r2, g1, g2, g3})
        e->clear();
    for (QLineEdit* e : {r4, r5, r6, r7, r8, r9, r10, g4, g5, g6, g7, g8, g9, g10})
        core::sayiAlaniYaz(e, 0);
    r3->clear();
    rdep->setCurrentIndex(0);
    editor_ = {};
    bazFiyat_ = 0;
    tasinanKalem_.birak();
}

int Tfaturafrm::kalemAlanlariniBirak()
{
    kalemModeli_->setDataset(nullptr);
    const int satir = tasinanKalem_.geriKoy(store_->rx());
    kalemModeli_->setDataset(&store_->rx());
    kalemAlanlariniTemizle();
    if (satir >= 0) {
        toplamlariYenile();
        satiraGit(satir);
    }
    return satir;
}

bool Tfaturafrm::gelirGiderAlaniMi() const
{
    if (!gpanel3->isHidden())
        return !gideralan->isHidden();
    return gelirGiderAlaniVarsayilan(evrakTipi);
}

void Tfaturafrm::harOzelKodGoster()
{
    db::Dataset d;
    if (!harOzelKod.isEmpty())
        store_->connection().query(s("SELECT ACIKLAMA FROM stokozelkod WHERE OZELKODNO=10 AND KISAISIM=?"), d,
                                   {harOzelKod});
    harOzelKodMetni = d.isEmpty() ? harOzelKod : s("(") + harOzelKod + s(") ") + d.text(s("ACIKLAMA"));
    ozelkodlabel->setText(harOzelKodMetni);
    ozelkodlabel->adjustSize();
    ozelkodbutonpanel->setFixedWidth(harOzelKod.isEmpty() ? 25 + 100 : ozelkodlabel->width() + 30 + 100);
}

void Tfaturafrm::kalemleriBosalt()
{
    kalemModeli_->setDataset(nullptr);
    store_->rx().clear();
    kalemModeli_->setDataset(&store_->rx());
}

void Tfaturafrm::kalemleriGoster()
{
    kalemModeli_->setDataset(nullptr);
    kalemModeli_->setDataset(&store_->rx());
}

void Tfaturafrm::kalemleriDegisti()
{
    kalemleriGoster();
    toplamlariYenile();
    degisti();
}

void Tfaturafrm::yenilemeCagir()
{
    if (yenilemeBildirimi_) {
        try {
            yenilemeBildirimi_();
        } catch (...) {
            // The list that opened the window failed to reload; the document stays as it is.
        }
    }
    activateWindow();
    raise();
    update();
}

void Tfaturafrm::toplamlariYenile()
{
    degerleriAktar();
    store_->toplamlariYenile();
    toplamPaneli->goster(store_->toplamlar(), tevkifatUygulandi, store_->degerler().faturaAltiIskonto);
    toplamPaneli->listeleriDoldur(store_->rx());
    const db::Dataset& rx = store_->rx();
    const int amb = rx.fieldIndex(s("MIKTARAMBALAJ"));
    bool paket = false;
    for (int r = 0; r < rx.recordCount() && !paket; ++r)
        paket = db::Dataset::toNumber(rx.valueAt(r, amb)) > 0;
    ambalajSutunlariAyarla(paket);
    ekDepoGoster();
    const bool ek = LineAdd::ekAciklamaSutunu(rx);
    kalemModeli_->setColumnVisible(13, ek);
    kalemModeli_->setColumnWidth(13, ek ? int(100 * qMax(1.0, fontMetrics().averageCharWidth() / 5.0) + 0.5) : 0);
    DBGrid2->applyColumns();
}

// The two fixed layouts: with package quantities the editor fields narrow and the grid shows
// the package columns; without, the fields widen and the package columns go. The widths are
// those of an 8-point dialog font (5 pixels a character), scaled up for a wider font so that the
// values are not cut off.
void Tfaturafrm::ambalajSutunlariAyarla(bool paket)
{
    const double olcek = qMax(1.0, fontMetrics().averageCharWidth() / 5.0);
    const auto en = [olcek](int piksel) { return int(piksel * olcek + 0.5); };
    const int alanlar[2][8] = {{80, 56, 28, 28, 28, 58, 73, 97}, {64, 44, 28, 28, 28, 58, 55, 63}};
    QWidget* const r[8] = {r3, r4, r5, r6, r7, r8, r9, r10};
    QWidget* const g[8] = {g3, g4, g5, g6, g7, g8, g9, g10};
    for (int i = 0; i < 8; ++i) {
        r[i]->setFixedWidth(en(alanlar[paket][i]));
        g[i]->setFixedWidth(en(alanlar[paket][i]));
    }
    rdep->setFixedWidth(en(paket ? 129 : 141));
    // Grid columns 3 (unit) to 12 (package unit). A number column is at least as wide as its
    // widest usual value in the grid's font, whose digits may be wider than the scale tells
    // (a discount of 12,50 was cut to "12,..."), and as its widest value among the lines (a
    // price of 12.345.678,90 was cut to "12.345.678,9...").
    const int sutunlar[2][10] = {{80, 54, 27, 28, 27, 56, 72, 95, 0, 0}, {63, 43, 27, 27, 27, 57, 54, 61, 31, 46}};
    const char* const ornekler[10] = {nullptr, "99,99", "99,99", "99,99", "99,99", "9999,999", "9.999,9999",
                                      "999.999,99", nullptr, nullptr};
    for (int i = 0; i < 10; ++i) {
        const int sigan = ornekler[i] && sutunlar[paket][i] > 0
                              ? grid::numberColumnWidth(DBGrid2, *kalemModeli_, 3 + i, QLatin1String(ornekler[i]))
                              : 0;
        kalemModeli_->setColumnWidth(3 + i, qMax(en(sutunlar[paket][i]), sigan));
    }
    kalemModeli_->setColumnVisible(11, paket);
    kalemModeli_->setColumnVisible(12, paket);
    paketDuzeni_ = paket;
}

void Tfaturafrm::degerleriAktar()
{
    InvoiceValues& v = store_->degerler();
    v.evrakTipi = evrakTipi;
    v.cariId = cariId;
    v.faturaNo = f1->text();
    v.irsaliyeNo = fisDuzeni ? QString() : f3->text();
    v.yuklemeIrsaliyeNo = f5->text();
    v.tarih = f2->date();
    v.irsaliyeTarih = fisDuzeni ? f2->date() : f4->date();
    v.vadeTarih = fisDuzeni ? f2->date() : c3->date();
    v.aciklama = c5->text();
    v.ozelKod = c6->currentText();
    v.harOzelKod = harOzelKod;
    v.kdvDahil = c1->currentIndex() == 0;
    v.kapaliFatura = c2->currentIndex() == 0;
    v.tevkifatUygulandi = tevkifatUygulandi;
    v.topluFatura = topluFatura;
    v.kilitli = kilitGorunumu();
    v.iskonto1 = core::sayiAlaniDegeri(i1);
    v.iskonto2 = core::sayiAlaniDegeri(i2);
    v.faturaAltiIskonto = core::sayiAlaniDegeri(fai);
    v.chUnvan = a2->text();
    v.chAdres = b1->text();
    v.chVergiDairesi = b2->text();
    v.chVergiNo = b3->text();
    v.chIli = m1->text();
    v.chIlcesi = m2->text();
    v.depoId = depoId;
    v.terminalId = terminalId;
    v.siparisId = siparisId;
}

void Tfaturafrm::yeniTusu() { duzelt_silClick(); }

} // namespace invoices
