// Tfaturafrm "Fatura": the document window of the sixteen invoice, waybill and slip kinds on the
// core's document base, over an InvoiceStore. It opens an empty document of a kind, one for an
// account, one filled with a caller's lines (an order) or a stored one; lays the header out per
// kind (captions, defaults, suggested numbers, warehouse row, slip layout, line editor area);
// takes the account card into the header (cariSecildi); and answers the keys of the account
// field a1. The window's state is handed to the store as its InvoiceValues (degerleriAktar).
#pragma once

#include "document_window.h"
#include "opener_table.h"
#include "tasinan_kalem.h"
#include "u_genel_bakiye.h"

#include "invoices/invoice_print_page.h"
#include "invoices/line_add.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace grid { class GridModel; class GridView; }
namespace core { struct KampanyaKalemi; } // header options and document tools

namespace invoices {

class FaturaToplamPaneli;
class InvoiceStore;
class LinkedMovements;
struct InvoiceValues;
struct KisitlamaGirdisi;

class Tfaturafrm : public core::DocumentWindow {
    Q_OBJECT
public:
    explicit Tfaturafrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tfaturafrm() override;

    // ---- entries (each shows the window)
    void yeniEvrakAc(const QString& kod, bool kaydedinceKapat, const QDate& tarih);
    void cariYeniEvrakAc(const QString& kod, bool kaydedinceKapat, qint64 cari, const QDate& tarih);
    // `kalemler` has the field layout of rx (fields it lacks stay empty); the order values give
    // the account, terminal, warehouse, movement special code, note, discounts and flags.
    void kalemliYeniEvrakAc(const QString& kod, bool kaydedinceKapat, const db::Dataset* kalemler, qint64 siparis,
                            const core::SiparisDegerleri& degerler, const QDate& tarih);
    // A stored document by its fatura ID; `kalemId` the stokhareket row to put the cursor on.
    // False (the error shown) when it cannot be read.
    bool evrakAc(qint64 faturaId, bool kaydedinceKapat, qint64 kalemId);
    void setYenilemeBildirimi(core::Yenile yenile) { yenilemeBildirimi_ = std::move(yenile); }

    // ---- set-up operations
    void basligiHazirla(bool goster);
    void basligiYaz();
    void basligiYenile(); // basligiYaz with the account title in front, on the window and its bar
    void fisDuzeniAyarla();
    void depoAlaniGoster(bool goster);
    void tevkifatMenusu();
    void kalemAlaniSec(int alan); // 0 stock, 1 income/expense, 2 deposit
    void kalemAlaniVarsayilan();
    void kalemAlanlariniTemizle();
    // The editor cleared without its commit: a line moved into it goes back into rx as it was
    // (the edit was cancelled, the line not deleted); answers its row, -1 for none.
    int kalemAlanlariniBirak();
    bool gelirGiderAlaniMi() const;
    void harOzelKodGoster();
    bool evrakiOku();
    void kalemleriBosalt();
    void yenilemeCagir();
    void toplamlariYenile();
    // After lines of rx changed: the grid shows them again, the totals follow, the change mark.
    void kalemleriDegisti();

    // ---- line entry
    // The chosen stock card into the stock area: code, name, units, VAT, withholding, price.
    bool stokKartiniYukle(qint64 stokId);
    // Commits the editor into rx (LineAdd with the line price check); then totals, editor emptied,
    // area per kind, focus. False when refused (the focus on the field to correct).
    bool kalemEkle();
    bool stokKalemiVarMi() const;
    void satirisilClick(); // "Satırı Sil": the grid's current line, after the question
    // "Kalemi Düzeltme Alanlarına Taşı": the grid's current line back into the editor.
    bool kdatClick();
    // Enter in r1: the typed code found, else the picker from the typed text.
    bool stokBul();
    // Barcode mode: the scanned text resolved to a card, its unit and package unit, and added as
    // a line of the resolved quantity; the editor is emptied and r1 focused either way.
    bool barkodKalemEkle(const QString& barkod);
    // Enter (or F2 "Farklı Depoya Kaydet") in r10: the card read again for its package units and
    // extra note, then the commit; Enter in g10 with the line special code of the card.
    bool stokKalemiKaydet(bool farkliDepo);
    bool gelirGiderKalemiKaydet();
    // F2/F3 in the price: the earlier lines of this account, or the list of the price sources.
    void fiyatSec(bool oncekiHareketler);
    // Shift+F2 in the code: the lines of a package card.
    void paketEkle();
    // Called by the totals: the package layout when some line has a package quantity.
    void ambalajSutunlariAyarla(bool paket);
    bool paketDuzeni() const { return paketDuzeni_; }
    // Merged invoice: the editor's price, discounts and VAT into the marked waybill rows.
    void birlesikKalemGuncelle();
    // Sets topluFatura with what follows it: the waybill button, the read-only quantity r8, the
    // hints of r1, r10 and g1.
    void birlesikModu(bool toplu);
    const LineEditorState& editor() const { return editor_; }

    // ---- the account (cariSecildi takes the card over; bakiyeleriGoster only the balances)
    void cariSecildi();
    void bakiyeleriGoster();
    // A key of a1 that yields an account: takes it over, shows the panels, focuses the lines.
    void cariAta(qint64 cari);
    // The kind chooser: the chosen code or "" when cancelled.
    QString evrakTipiSec(const QString& kod);
    // F6: another kind of new document; false when cancelled or refused.
    bool evrakTipiDegistir();
    // F3: a document from the picker loaded into this window.
    bool evrakAra();
    // The account group of the kind for the pickers (1 customers, 2 suppliers, 3 all trading).
    int cariGrubu() const;

    // "Kaydet [F5]": the base's lock, rights and date rights, then evrakKontrol, the store's save
    // in one transaction and kaydedildi. False when a check stopped it or the write failed.
    bool duzelt_kaydetClick();

    // The header keys: F2 in f1 (also dedit2, f5) and f3 the next number of the series, F6 in f1
    // the workstation's private series on or off, F6 in c3 the due days, Enter/Esc per kind.
    bool baslikTusu(QObject* alan, QKeyEvent* e);
    // F6/F7 in the document discounts i1/i2: "Evrak Tutarı" or "İskonto Tutarı ..." asked, the
    // field's rate set from the answer and the totals recomputed.
    bool iskontoTusu(QObject* alan, QKeyEvent* e);
    bool ozelSeriDegistir();
    void vadeGunu(); // F6 in c3: "Gün cinsinden evrak vadesi belirtin"
    void SpeedButton8Click(); // "Cari Hesap Detayı"

    // The header and state as the store saves them.
    void degerleriAktar();

    // ---- printing, the line export and the line popups
    void SpeedButton3Click();   // "Yazdır [Ctrl-P]": the e-invoice notice, then the layout print
    void MatbuYazdr1Click();    // "[Ctrl-P] Yazdır" while the print button is shown
    void YazdrBoA41Click();     // "Yazdır (Boş A4)" with the price reflections
    void YazdrBoA51Click();     // "Yazdır (Boş A5)" with the window's own values
    InvoicePrintPage dokumHazirla(const FiyatYansitma& yansitma) const; // header, lines, balance
    bool ExceleGnder2Click();   // the visible line columns in grid order
    void KalemDetaylar1Click();
    void rninDepoDalm1Click();
    void ekdepolarbutonClick();
    void BarkodDetaylar1Click();
    void ekDepoGoster();        // ekdepolarbuton while some line has its own warehouse
    void r7FazlaIskonto();      // F2 in r7
    QAction *MatbuYazdr1 = nullptr, *YazdrBoA41 = nullptr, *YazdrBoA51 = nullptr, *BarkodDetaylar1 = nullptr;
    QAction *rninDepoDalm1 = nullptr, *KalemDetaylar1 = nullptr, *ExceleGnder2 = nullptr;
    QToolButton* ekdepolarbuton = nullptr;

    // The kind's properties, asked of the open document's kind.
    bool irsaliyeMi() const;
    bool stokluTipMi() const;
    bool borcTarafiMi() const;

    // ---- waybills into invoices
    // The fifth entry: a new invoice `kod` (F1..F4) of the waybills `irsaliyeler` for `cari`,
    // its lines the waybills' lines summed.
    void birlesikFaturaAc(const QString& kod, const QString& faturaNo, const QList<qint64>& irsaliyeler, qint64 cari,
                          bool kaydedinceKapat, const QDate& tarih);
    // "Faturalaştır [Ctrl-F5]": the waybill saved and turned into its invoice in one
    // transaction; false when refused, cancelled or failed (the window then as it was).
    bool SpeedButton1Click();
    void ftdMenusu();       // the kinds "Fatura Tipini Değiştir" offers for the open kind
    bool ftdClick(int oge); // ftd1..ftd9: the kind changed in the window only
    void irsaliyebutonClick();
    QMenu* ftd = nullptr;
    QList<QAction*> ftdOgeleri;

    // ---- cancelling a document and moving between documents
    bool SpeedButton6Click(); // "Evrak İptal": true when the document was cancelled
    bool geributonClick();    // Ctrl+Left: the previous document of the kind
    bool ileributonClick();   // Ctrl+Right: the next one
    bool ayniTurEvrakYukle(qint64 id);
    // A document of any kind into this window, after the different-kind question.
    bool baskaEvrakAc(qint64 id);
    bool SpeedButton2Click(); // "Fatura / İrsaliyeleri": a document of the account
    bool duzelt_silClick();   // "Yeni Evrak [F8]": the chosen warehouse stays
    void kullanicibutonClick(); // the record history of the saved document
    void dugmeleriAyarla();     // the buttons of a new or a saved document
    // The stored row re-read before a save or cancel: false with the message when another user
    // cancelled it or invoiced the waybill meanwhile.
    bool durumKontrol();
    QPushButton *geributon = nullptr, *ileributon = nullptr, *SpeedButton2 = nullptr;

    InvoiceStore& store() const { return *store_; }
    QString baslikMetni() const override { return baslik_; }

    // ---- state
    QString evrakTipi;
    bool yeniEvrak = true;
    qint64 faturaId = 0, cariIslemId = 0, cariId = 0, depoId = 0, terminalId = 0, siparisId = 0;
    QDate evrakTarihi;
    bool kaydedinceKapat = false;
    bool topluFatura = false, fisDuzeni = false, tevkifatUygulandi = false, eFaturaCari = false;
    bool kilitliKayit = false, kilitliGorunum = false;
    QString harOzelKod, harOzelKodMetni;
    qint64 imlecKalemId = 0;
    QDate kayitliIlkTarih;
    bool barkodModu = false;
    bool faturaNoSeridenAlindi = false, irsaliyeNoSeridenAlindi = false;
    double genelToplam() const;

    // ---- widgets
    QWidget* panelfaturaust = nullptr;
    QLineEdit* a1 = nullptr;
    QPushButton* a1Buton = nullptr;
    QLineEdit* c1a3 = nullptr;
    QWidget* ilerigeripanel = nullptr;
    QPushButton* ekSecenekler = nullptr;
    QPushButton* kilitbutonpanel = nullptr;
    QPushButton* kullanicibutonpanel = nullptr;
    QPushButton* ozelkodbutonpanel = nullptr;
    QLabel* ozelkodlabel = nullptr;
    QPushButton* terminalbutonpanel = nullptr;
    QPushButton* yazdirildipanel = nullptr;
    QWidget* panelfaturaorta = nullptr;
    QGroupBox* gpanel1 = nullptr;
    QLineEdit *f1 = nullptr, *f3 = nullptr, *f5 = nullptr;
    QDateEdit *f2 = nullptr, *f4 = nullptr, *c3 = nullptr;
    QPushButton* irsaliyebuton = nullptr;
    QComboBox *c1 = nullptr, *c2 = nullptr, *c6 = nullptr;
    QLineEdit *c5 = nullptr, *i1 = nullptr, *i2 = nullptr, *dedit1 = nullptr, *dedit2 = nullptr;
    QLineEdit *a2 = nullptr, *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *m1 = nullptr, *m2 = nullptr;
    QGroupBox* gpanel2 = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QGroupBox* gpanel5 = nullptr;
    QWidget* gpanel3 = nullptr;
    grid::GridView* DBGrid2 = nullptr;
    QWidget* stokalan = nullptr;
    QWidget* gideralan = nullptr;
    QLineEdit *r1 = nullptr, *r2 = nullptr, *r4 = nullptr, *r5 = nullptr, *r6 = nullptr, *r7 = nullptr, *r8 = nullptr,
              *r9 = nullptr, *r10 = nullptr;
    QComboBox *r3 = nullptr, *rdep = nullptr;
    QLineEdit *g1 = nullptr, *g2 = nullptr, *g3 = nullptr, *g4 = nullptr, *g5 = nullptr, *g6 = nullptr, *g7 = nullptr,
              *g8 = nullptr, *g9 = nullptr, *g10 = nullptr;
    QLabel *alanS = nullptr, *alanD = nullptr, *kdvEtiketi = nullptr, *iskontoEtiketi = nullptr;
    QWidget* gpanel4 = nullptr;
    FaturaToplamPaneli* toplamPaneli = nullptr;
    QLineEdit* fai = nullptr;
    QAction *yazdirEylemi = nullptr, *iptalEylemi = nullptr, *faturalastirEylemi = nullptr;
    QAction* tevkifatmenuitem = nullptr;
    QAction* f12menuitem = nullptr;
    QMenu* yeniCariIslemMenusu = nullptr;
    QMenu* popup = nullptr;
    QList<QAction*> popupEntries; // F12, F9 barcode mode, F11 widen the line table

    // The labels of "Cari Hesap Bilgileri" by their captions ("Kredi Limiti", "Özel Kod1" caption
    // slot n via ozelKodBaslik(n)).
    QLabel* bilgi(const QString& baslik) const;
    QLabel* ozelKodBaslik(int n) const { return ozelKodBasliklari_.value(n); }
    QLabel* ozelKodDegeri(int n) const { return ozelKodDegerleri_.value(n); }
    QLabel* bakiyeTutari(int satir) const { return bakiyeTutarlari_[satir]; }
    QLabel* etiket(const QString& metin) const; // a header caption by its text

    // ---- payments of the document (faturafrm_odemeler.cpp)
    grid::GridView* DBGrid1 = nullptr;  // the linked movements cq in gpanel5
    QLabel* wcariislemtoplam = nullptr; // "Toplam Hareket": the settled amount
    QMenu* PopupMenu2 = nullptr;        // the grid's popup with "Yeni Cari İşlem"
    QAction* HareketAyrntsnGster1 = nullptr;
    QMenu* yeniCariHareketMenusu = nullptr; // "Yeni Cari Hareket" in "Ek Seçenekler"
    LinkedMovements& hareketler() const { return *hareketler_; }
    // cq of the saved document again, "Toplam Hareket" with it; the cursor on leg `konum` if given.
    void cqAc(qint64 konum = 0);
    // The middle of the window: gpanel5 (a saved document only, cq opened) or gpanel2.
    void odemePaneliGoster(bool goster);
    void blabel2Click(); // "[F12] ...": switches between the two
    void DBGrid1DblClick(); // "Hareket Ayrıntısını Göster"
    // "Yeni Cari İşlem": the entry of that caption with the open amount, linked when saved.
    qint64 yeniCariIslem(const QString& baslik);
    // "Yeni Cari Hareket": the entry of that caption with no amount, not linked.
    qint64 yeniCariHareket(const QString& baslik);
    double odenecekTutar() const; // genelToplam less the bottom discount
    double acikTutar() const;     // the payable amount less the linked payments
    // After the first save of a closed invoice or slip: the cash posting; true when posted.
    bool kapaliFaturaNakitIsle();
    QString kayitBildirimi() const override;
    // ---- header options, amount campaigns, price and discount tools (faturafrm_secenekler.cpp,
    // faturafrm_araclar.cpp)
    void kurEkSecenekler(); // the popup entries, the grid popup and the tool buttons' actions
    bool kilitliIseUyar();  // a locked document: the refusal shown, true
    void tevkifatmenuitemClick();
    void evkifatOrannBelirle1Click();
    void terminalidmenuitemClick();
    void terminalGoster();
    void ozelkodbutonClick();
    // The warehouse picker from the typed text (exact code for Enter); refused on a merged invoice.
    bool depoSec(const QString& metin, bool tamKod);
    void dedit1ButtonClick();
    bool depoTusu(QKeyEvent* e); // F2, Enter and Esc in dedit1
    void a1ButtonClick();
    void yazdirildibutonClick();
    void yazdirildiGoster();
    void yazdirildiOku(); // after a layout print
    bool tutarKampanyalariUygula();
    bool mfKalemiEkle(const core::KampanyaKalemi& k);
    void FiyatlarFiyatListesindenAl1Click();
    void skontolarFiyataYanst1Click();
    void cariIskontoyuKalemeTasi();
    QAction *terminalidmenuitem = nullptr, *MerkezBankasDvizKurlar1 = nullptr, *utarKampanyalarnUygula1 = nullptr,
            *skontolarFiyataYanst1 = nullptr, *CariskontoyuKalemskontoyaTa1 = nullptr;
    QAction *evkifatOrannBelirle1 = nullptr, *FiyatlarFiyatListesindenAl1 = nullptr, *dedit1Buton = nullptr;
    QMenu *iskontoYansitmalari = nullptr, *kalemPopup = nullptr;
    QLabel* terminallabel = nullptr;

    // ---- keys, menus, barcode mode and timers (faturafrm_tuslar.cpp, faturafrm_menuler.cpp)
    // The window's keys, seen before the focused field's: one table of key, condition and
    // action; true when the key was one of them (whatever its condition answered).
    bool FormKeyDown(QKeyEvent* e);
    void hesapMakinesiAc();    // Ctrl+H: on the focused number among r4..r10, g4..g10, i1, i2
    bool evrakNumarasiSor();   // Ctrl+F: "Evrak Numarası" into f1
    void blabel3Click();       // F9: barcode mode on or off
    void blabel4Click();       // F11: the line table widened or narrowed
    void f12Click();           // F12: the middle part back, then the account panel or the movements
    void gpanel1Enter();       // entering the header shows the middle part again
    void eksecenekbutonClick(); // "Ek Seçenekler" at the mouse position
    void Timer1Timer();        // the blinking "Barkod" of barcode mode
    void kilittimerTimer();    // the lock picture: steady, blinking or hidden
    void kilitResmiYenile();   // the same at once, after a load, save, cancel or lock change
    void kilitDurumuGoster();  // the lock button's text and the picture from the lock flags
    bool gelirGiderSec(bool tamKod); // g1's picker (its button, F2, Enter); false when none chosen
    void g2Change();
    QTimer *Timer1 = nullptr, *kilittimer = nullptr;
    QLabel *barkodlabel = nullptr, *kilitimage = nullptr;
    QAction *blabel3 = nullptr, *blabel4 = nullptr, *g1Buton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void yaziciyaAktar() override { degerleriAktar(); }
    void yeniTusu() override; // F8: an empty document of the same kind
    // The save: the dates of the date right, the checks in their order, the work after the commit.
    QList<QDateTime> sureliTarihler() const override;
    bool evrakKontrol() override;
    void kaydedildi(bool yeniKayit) override;
    void adimTusu(bool ileri) override; // Ctrl+Left/Right

private:
    void kurUstBar();
    void kurBaslik();
    void kurCariBilgileri();
    void kurKalemler();
    void kurToplamlar();
    void kurDugmeler();
    void birlesikModuIpuclari();
    void yazdirmaKur(); // printing and line popups: their menu entries (after the line popup's), keys and buttons
    void basligiDuzenle();
    void ortakBaslangic(const QString& kod, bool kapat, const QDate& tarih);
    void yeniGorunum(bool yeni);
    void evrakiGoster(bool goster);
    void numaralariOner();
    void kalemleriGoster();
    void satiraGit(int satir);
    bool a1Tusu(QKeyEvent* e);
    bool kontrolSirasi();
    // True, with the reason shown and the focus on the amount, while a line moved into the
    // editor is not committed: it is out of rx, and what works on rx would leave it out.
    bool tasinanKalemBekliyor();
    // The discount tools on a document without lines: "Giriş Seçilmedi ya da Liste Boş", true.
    bool iskontoTasinacakKalemYok();
    QDate ilkTarih() const; // the earlier of the document and the waybill date
    void kodCoz();
    bool editorTusu(QObject* alan, QKeyEvent* e);
    bool gelirGiderTusu(QKeyEvent* e);
    void kartiAlanaAl(qint64 id, int alan);
    void kalemAlaniDegistir(bool gelirGider);
    void kdvTutarindanOran(bool gelirGider);
    void tutarHesapla(bool gelirGider);
    void fiyatHesapla(bool gelirGider); // a typed amount sets the price
    void birimDegisti();
    void editoruOku();
    void kdvSecenegi(bool kdvDahil, bool soruIle);
    void iskontolar(double isk1, double isk2, bool soruIle);
    void degerleriGoster(InvoiceValues v); // a copy: the takeover rewrites the store's values
    void depoGoster(qint64 depo);
    // Waybills into invoices.
    void kurFaturalastirma();
    bool faturalastirmaKontrolleri();
    KisitlamaGirdisi kisitlamaGirdisi() const; // the restriction checks' view of the window
    void faturaGorunumu();
    void baslariGoster(); // long texts of the header shown from their start
    // Moving between documents: the neighbour of the kind; the signals of the buttons.
    bool komsuEvrak(bool ileri);
    void kurGezinme();
    // An empty new document of `kod` after F8 or a cancel: a chosen warehouse stays.
    void bosEvrak(const QString& kod);
    void cariyiBirak(); // no account chosen, none shown

    InvoiceStore* store_;
    grid::GridModel* kalemModeli_ = nullptr;
    QGridLayout* baslikIzgara_ = nullptr;
    QList<QWidget*> ikililer_; // the boxes that hold two fields side by side
    QString baslik_;
    core::Yenile yenilemeBildirimi_;
    int kalemAlani_ = 0;
    bool paketDuzeni_ = false;
    bool depoSatiri_ = true;
    bool yukleniyor_ = false;  // a stored document is being shown: its lines ask nothing
    QString onerilenNo_;       // the number basligiHazirla suggested
    LineEditorState editor_;   // the line in the editor besides its visible fields
    double bazFiyat_ = 0;      // the base-unit price the card's price look-up gave
    core::TasinanKalem tasinanKalem_; // a grid line moved into the editor, out of rx until committed
    QList<QLabel*> ozelKodBasliklari_, ozelKodDegerleri_;
    BakiyeEtiketleri bakiyeTutarlari_{}, bakiyeTaraflari_{};
    QList<QPair<QString, QLabel*>> bilgiler_;
    // payments of the document
    void kurOdemeler();
    std::shared_ptr<LinkedMovements> hareketler_;
    grid::GridModel* hareketModeli_ = nullptr;
    bool nakitIslendi_ = false;
    // keys and menus
    void kurTuslarVeMenuler();
    void baslikIpucu(QLineEdit* alan, bool giris);
    bool baslikOlayi(QObject* watched, QEvent* event);
    QPointer<QWidget> baslikIpucu_;
};

} // namespace invoices
