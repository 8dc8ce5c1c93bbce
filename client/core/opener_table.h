// The table of window entries: one member per window of the business areas (and the core's own
// later windows), each holding one entry per entry method, named after it (`caritanim.kartAc`,
// `fatura.yeniEvrakAc`) and taking the entry's own arguments. The folder that owns a window fills
// its entries in its registerOpeners(); calling an entry nobody filled logs one line naming it
// and opens nothing, answering 0, false, an empty text or no window.
//
// Conventions of the entries: a non-modal entry shows its window (which frees itself when it is
// closed) and answers it, or nullptr; a modal entry makes its window, shows it, frees it and
// answers its result. A refresh callback the opener stores on the window comes last. The kept
// code/title tables get the kept window, or nullptr to make a new one, and answer the window
// they showed. Rights are the openers' business (form_openers.h).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>
#include <utility>

class QWidget;
namespace db { class Dataset; }

namespace core {

// Logs the line of an entry called while no folder filled it.
void logUnfilledEntry(const QString& name);

template <typename Signature> class Entry;

// One entry: a std::function with the entry's name; calling it unfilled logs and answers R{}.
template <typename R, typename... Args>
class Entry<R(Args...)> : public std::function<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;
    explicit Entry(QString name) : name_(std::move(name)) {}
    Entry(const QString& window, const char* method) : name_(window + u'.' + QLatin1String(method)) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    template <typename F>
    Entry& operator=(F&& f)
    {
        Function::operator=(std::forward<F>(f));
        return *this;
    }
    R operator()(Args... args) const
    {
        if (!static_cast<const Function&>(*this)) {
            logUnfilledEntry(name_);
            return R();
        }
        return Function::operator()(std::forward<Args>(args)...);
    }
    const QString& name() const { return name_; }

private:
    QString name_;
};

// A list or journal window's refresh, called by the opened window after a save.
using Yenile = std::function<void()>;

// The linked-product values of a stock card, edited in place by `stoktanimbagliurun.bagliUrunDuzenle`.
struct BagliUrunDegerleri {
    bool kullan = false;            // BAGLIURUNVAR
    double temelMiktar = 0;         // BAGLIURUNTEMELMIKTAR
    qint64 bagliUrunId = 0;         // BAGLIURUNID, 0 the item itself
    double bagliMiktar = 0;         // BAGLIURUNBAGLIMIKTAR
    int onaylama = 0;               // BAGLIURUNONAYLAMA: 0 add, 1 ask first
    bool iskontoDegistir = false;   // BAGLIURUNISKONTODEGISTIR
    bool iskontoNDegistir[3] = {};  // BAGLIURUNISKONTO1DEGISTIR .. 3
    double iskontoN[3] = {};        // BAGLIURUNISKONTO1 .. 3
    bool fiyatDegistir = false;     // BAGLIURUNFIYATDEGISTIR
    double fiyat = 0;               // BAGLIURUNFIYAT
};

// The order values a document made from an order takes over besides its lines.
struct SiparisDegerleri {
    qint64 chId = 0;
    qint64 terminalId = 0;
    qint64 depoId = 0;
    double iskonto1 = 0;  // the two document discount rates
    double iskonto2 = 0;
    bool kdvDahil = false;
    bool tevkifat = false;
    QString harOzelKod;   // movement special code
    QString aciklama;     // note
    // With adresVar the order's title, invoice address, tax office and number, province and
    // district (an alternative address picked there among them) stand over the account card's
    // in the document made from it.
    bool adresVar = false;
    QString adres, ili, ilcesi;
    QString unvan, vergiDairesi, vergiNo;
};

// The eleven inputs of a line list printed as a waybill on the pre-printed forms (the warehouse
// waybill): five header texts, the heading, two dates, a time and a document number; the lines
// dataset itself goes beside them and stays the caller's.
struct ListeYazdirDegerleri {
    QString isim, aciklama, adres, vergiDairesi, vergiNo, baslik;
    QDate tarih1, tarih2;
    QTime saat;
    QString evrakNo;
};

// Card windows opened by ID or empty.
struct KartPenceresi {
    explicit KartPenceresi(const QString& w) : kartAc(w, "kartAc"), yeniKartAc(w, "yeniKartAc") {}
    Entry<QWidget*(qint64 id)> kartAc;   // nothing for ID 0
    Entry<QWidget*()> yeniKartAc;
};

// Card windows that only open empty.
struct YeniKartPenceresi {
    explicit YeniKartPenceresi(const QString& w) : yeniKartAc(w, "yeniKartAc") {}
    Entry<QWidget*()> yeniKartAc;
};

// Card windows that also open modally for a new card, answering its ID (0 unsaved).
struct CariKartPenceresi : KartPenceresi {
    explicit CariKartPenceresi(const QString& w) : KartPenceresi(w), yeniKartModalAc(w, "yeniKartModalAc") {}
    Entry<int(int tur)> yeniKartModalAc; // 0 Satıcı, 1 Alıcı, 2 Alıcı+Satıcı
};
struct StokKartPenceresi : KartPenceresi {
    explicit StokKartPenceresi(const QString& w) : KartPenceresi(w), yeniKartModalAc(w, "yeniKartModalAc") {}
    Entry<int()> yeniKartModalAc;
};

// Kept list windows: given the kept window or nullptr, answer the window shown.
struct KodUnvanPenceresi {
    explicit KodUnvanPenceresi(const QString& w) : listeAc(w, "listeAc") {}
    Entry<QWidget*(QWidget* kept)> listeAc;
};

// Windows the caller only shows: non-modal (answers it) or modal (answers its result).
struct GosterilenPencere {
    explicit GosterilenPencere(const QString& w) : goster(w, "goster") {}
    Entry<QWidget*()> goster;
};
struct ModalPencere {
    explicit ModalPencere(const QString& w) : goster(w, "goster") {}
    Entry<int()> goster;
};

// The four cheque and note entries (customer cheque, company cheque, customer note, company
// note), modal: the saved movement ID or 0; islemAc what the window keeps for its caller.
struct CekSenetPenceresi {
    explicit CekSenetPenceresi(const QString& w)
        : yeniIslemAc(w, "yeniIslemAc"), yeniIslemAcCari(w, "yeniIslemAcCari"), islemAc(w, "islemAc")
    {
    }
    Entry<int(const QDate& tarih)> yeniIslemAc;
    Entry<int(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih)> yeniIslemAcCari;
    Entry<int(qint64 hareketId)> islemAc;
};

// Warehouse slips, plain and priced.
struct DepoFisPenceresi {
    explicit DepoFisPenceresi(const QString& w) : yeniFisAc(w, "yeniFisAc"), fisAc(w, "fisAc") {}
    Entry<QWidget*(int tur, const QDate& tarih)> yeniFisAc;
    Entry<QWidget*(qint64 fisNo, qint64 satirId, Yenile yenile)> fisAc;
};

struct FaturaPenceresi {
    FaturaPenceresi()
        : evrakAc(QStringLiteral("fatura"), "evrakAc"), yeniEvrakAc(QStringLiteral("fatura"), "yeniEvrakAc"),
          cariYeniEvrakAc(QStringLiteral("fatura"), "cariYeniEvrakAc"),
          kalemliYeniEvrakAc(QStringLiteral("fatura"), "kalemliYeniEvrakAc")
    {
    }
    Entry<QWidget*(qint64 id, bool kaydedinceKapat, qint64 satirId, Yenile yenile)> evrakAc;
    // `secenek`: the integer the window keeps for its caller (every caller passes 0); the
    // refresh is empty from the main window's menus.
    Entry<QWidget*(const QString& kod, bool kaydedinceKapat, const QDate& tarih, int secenek, Yenile yenile)> yeniEvrakAc;
    Entry<QWidget*(const QString& kod, bool kaydedinceKapat, qint64 chId, const QDate& tarih, Yenile yenile)>
        cariYeniEvrakAc;
    Entry<QWidget*(const QString& kod, bool kaydedinceKapat, const db::Dataset* kalemler, qint64 siparisId,
                   const SiparisDegerleri& siparis, const QDate& tarih, Yenile yenile)>
        kalemliYeniEvrakAc;
};

// Account transactions, modal: the saved ISLEMID, -1 after a delete (islemAc), 0 unsaved.
struct CariIslemPenceresi {
    CariIslemPenceresi();
    Entry<int(qint64 hareketId)> islemAc;
    Entry<int(const QString& kod, const QDate& tarih)> yeniIslemAc;
    using KartliYeni = Entry<int(const QString& kod, qint64 kartId, double tutar, const QDate& tarih)>;
    KartliYeni yeniIslemAcCari, yeniIslemAcCekSenet, yeniIslemAcBanka, yeniIslemAcKasa, yeniIslemAcPos,
        yeniIslemAcKrediKarti;
};

struct SiparisPenceresi {
    SiparisPenceresi() : siparisAc(QStringLiteral("siparis"), "siparisAc"), yeniSiparisAc(QStringLiteral("siparis"), "yeniSiparisAc") {}
    Entry<QWidget*(qint64 id, bool kaydedinceKapat, Yenile yenile)> siparisAc;
    Entry<QWidget*(int tur, bool kaydedinceKapat)> yeniSiparisAc; // 1 purchase, 2 sales
};

class OpenerTable {
public:
    OpenerTable() = default;
    OpenerTable(const OpenerTable&) = delete;
    OpenerTable& operator=(const OpenerTable&) = delete;

private:
    static QString w(const char* name) { return QLatin1String(name); }

public:
    // Account and finance cards.
    CariKartPenceresi caritanim{w("caritanim")};
    KartPenceresi kredikartitanim{w("kredikartitanim")};
    KartPenceresi postanim{w("postanim")};
    KartPenceresi bankahesaptanim{w("bankahesaptanim")};
    KartPenceresi kasatanim{w("kasatanim")};
    YeniKartPenceresi gelirgidertanim{w("gelirgidertanim")};
    YeniKartPenceresi portfoytanim{w("portfoytanim")};
    struct { Entry<QWidget*(qint64 chId)> cariIcinAc{w("kartozelfiyatlandirma"), "cariIcinAc"}; } kartozelfiyatlandirma;
    // The special prices of one stock card for every account ("Cari Özel Fiyatlandırma Tablosu").
    struct { Entry<QWidget*(qint64 stokId)> stokIcinAc{w("cariozelfiyatlandirma"), "stokIcinAc"}; } cariozelfiyatlandirma;
    // "Fiyat Kontrol Tablosu": a new window on no account with the filters off, shown.
    struct { Entry<QWidget*()> tabloAc{w("toplufiyatdegisiklik"), "tabloAc"}; } toplufiyatdegisiklik;
    KodUnvanPenceresi carikodunvan{w("carikodunvan")};
    // The account code/title report, one window for the run: options reset, list built, shown.
    struct { Entry<QWidget*()> raporAc{w("carikodunvanrapor"), "raporAc"}; } carikodunvanrapor;
    struct {
        // Card title, caption, the ten current texts, the ten new ones; true when accepted.
        Entry<bool(const QString& kartBaslik, const QString& baslik, const QStringList& mevcut, QStringList& yeni)>
            aciklamaDuzelt{w("caritanimekaciklama"), "aciklamaDuzelt"};
    } caritanimekaciklama;
    struct { Entry<QWidget*(qint64 kartId, int tur)> detayAc{w("caridetay"), "detayAc"}; } caridetay; // 1..5
    // The account's alternative invoice addresses, modal: the chosen address ID, 0 for none.
    struct { Entry<qint64(qint64 chId)> sec{w("carifaturaadressec"), "sec"}; } carifaturaadressec;
    struct { Entry<QWidget*(int grupTip)> grupAc{w("gruptanim"), "grupAc"}; } gruptanim;
    struct { Entry<void()> ayarAc{w("ozelkodayar"), "ayarAc"}; } ozelkodayar;
    // "Bağlı Gruplar" of one card, modal (kind 0: the account groups of an account).
    struct { Entry<void(int tur, qint64 kartId)> gruplariGoster{w("kartgruplari"), "gruplariGoster"}; } kartgruplari;
    // The report browser "Raporlar": its directory and file lists set to the folder, shown.
    struct { Entry<QWidget*(const QString& klasor)> goster{w("sqlraporbul"), "goster"}; } sqlraporbul;
    ModalPencere bankakart{w("bankakart")};
    Entry<void(const QStringList& parametreler, QWidget* sahip)> sabitrapor_siparisdokum{w("sabitrapor_siparisdokum")};
    Entry<void(QWidget* sahip)> sabitrapor_hatirlatmalar{w("sabitrapor_hatirlatmalar")};
    // "Fatura İrsaliyeleri" of the invoice form: mode 1 unsaved (waybill IDs, account text, typed
    // number), mode 0 saved (the invoice ID).
    Entry<void(int mod, qint64 faturaId, const QList<qint64>& irsaliyeIdleri, const QString& cariMetin,
               const QString& faturaNo)>
        sabitrapor_faturairsaliyeleri{w("sabitrapor_faturairsaliyeleri")};

    // Stock, warehouses and production.
    StokKartPenceresi stoktanim{w("stoktanim")};
    KartPenceresi depotanim{w("depotanim")};
    YeniKartPenceresi recete{w("recete")};
    YeniKartPenceresi detaybarkod{w("detaybarkod")};
    KodUnvanPenceresi stokkodunvan{w("stokkodunvan")};
    struct {
        Entry<bool(qint64 stokId, BagliUrunDegerleri& degerler)> bagliUrunDuzenle{w("stoktanimbagliurun"), "bagliUrunDuzenle"};
    } stoktanimbagliurun;
    struct { Entry<void()> depoIrsaliyesiAc{w("depoirsaliyeyazdir"), "depoIrsaliyesiAc"}; } depoirsaliyeyazdir;
    struct { Entry<QWidget*(qint64 stokId)> detayAc{w("stokdetay"), "detayAc"}; } stokdetay;
    DepoFisPenceresi depoarasihareket2{w("depoarasihareket2")};             // kinds 0, 1, 2
    DepoFisPenceresi depoarasihareketfiyatli2{w("depoarasihareketfiyatli2")}; // kinds 3, 4, 5
    struct { Entry<QWidget*(const QDate& tarih)> yeniFisAc{w("depoduzeltme"), "yeniFisAc"}; } depoduzeltme;
    struct { Entry<QWidget*()> yeniFisAc{w("imalatgiris"), "yeniFisAc"}; } imalatgiris;
    Entry<QWidget*()> depohareketliste_ac{w("depohareketliste_ac")};
    struct { Entry<void(const QString& komut)> komutCalistir{w("barkodkomut"), "komutCalistir"}; } barkodkomut;
    Entry<void()> stokhareketdokumu_ac{w("stokhareketdokumu_ac")}; // the main window's hidden button
    // The stock code/title report made once at start-up: reset to its defaults and shown.
    struct { Entry<void()> raporAc{w("stokkodunvanrapor"), "raporAc"}; } stokkodunvanrapor;
    // "İşlem Geçmişi" over the caller's rows (STOKID, STOKKOD, STOKISIM, MIKTAR, BIRIM), modal.
    struct { Entry<void(const db::Dataset& satirlar)> gecmisGoster{w("log1"), "gecmisGoster"}; } log1;

    // Invoices and waybills.
    FaturaPenceresi fatura;
    Entry<QWidget*()> faturalistesi2_ac{w("faturalistesi2_ac")};
    struct { Entry<void()> irsaliyeSecimiAc{w("toplufaturala"), "irsaliyeSecimiAc"}; } toplufaturala;
    // The older invoice list, kept for the run: shown on today with every kind listed.
    struct { Entry<QWidget*()> listeAc{w("faturalistesi"), "listeAc"}; } faturalistesi;
    // The automatic document-number settings, kept for the run and shown non-modally.
    struct { Entry<QWidget*()> ayarlariGoster{w("evraknoayar"), "ayarlariGoster"}; } evraknoayar;
    GosterilenPencere faturadizayn{w("faturadizayn")};

    // Document printing: a warehouse slip by its FISNO with the layout group set first (5 for
    // the warehouse slips), through the print dialog, at once with the group's default layout,
    // or prepared for the Windows-printer path.
    struct {
        Entry<void(qint64 fisNo, int duzenGrubu)> depoFisiYazdirSecimli{w("faturayazdirdos"), "depoFisiYazdirSecimli"};
        Entry<void(qint64 fisNo, int duzenGrubu)> depoFisiYazdirDogrudan{w("faturayazdirdos"), "depoFisiYazdirDogrudan"};
        // A line list with the layout group and the batch flag set first on both print windows:
        // through the layout dialog, or at once with the group's default layout.
        Entry<void(const ListeYazdirDegerleri& degerler, const db::Dataset& satirlar, int duzenGrubu, bool toplu)>
            listeYazdirSecimli{w("faturayazdirdos"), "listeYazdirSecimli"};
        Entry<void(const ListeYazdirDegerleri& degerler, const db::Dataset& satirlar, int duzenGrubu, bool toplu)>
            listeYazdirDogrudan{w("faturayazdirdos"), "listeYazdirDogrudan"};
        // An invoice or waybill by its `fatura` ID: through the layout dialog (after the site's
        // own output library, when one is installed), or at once with its group's default layout.
        Entry<void(qint64 faturaId)> evrakYazdirSecimli{w("faturayazdirdos"), "evrakYazdirSecimli"};
        Entry<void(qint64 faturaId)> evrakYazdirDogrudan{w("faturayazdirdos"), "evrakYazdirDogrudan"};
    } faturayazdirdos;
    struct {
        Entry<void(qint64 fisNo, int duzenGrubu)> depoFisiDuzenHazirla{w("faturayazdir"), "depoFisiDuzenHazirla"};
        // The Windows-printer dialog of one invoice, and the invoice summary under a title.
        Entry<void(qint64 faturaId)> evrakYazdirSecimli{w("faturayazdir"), "evrakYazdirSecimli"};
        Entry<void(qint64 faturaId, const QString& baslik)> faturaDokumuYazdir{w("faturayazdir"), "faturaDokumuYazdir"};
    } faturayazdir;

    // Account transactions, cash and cheques.
    CariIslemPenceresi cariislem;
    CekSenetPenceresi cektanim2{w("cektanim2")};   // customer cheque
    CekSenetPenceresi cektanim3{w("cektanim3")};   // company cheque
    CekSenetPenceresi senettanim2{w("senettanim2")}; // customer note
    CekSenetPenceresi senettanim3{w("senettanim3")}; // company note
    struct { Entry<void(qint64 cekId)> cekDetayGoster{w("cekdetay"), "cekDetayGoster"}; } cekdetay;
    struct { Entry<QWidget*(Yenile yenile, const QDate& tarih)> yeniIslemAc{w("toplucariislem"), "yeniIslemAc"}; } toplucariislem;
    // The bulk cash window, kept for the run, shown modally on the caller's date: its result (1).
    struct { Entry<int(const QDate& tarih)> goster{w("toplunakithareket"), "goster"}; } toplunakithareket;
    struct { Entry<QWidget*(int tur, const QDate& tarih)> yeniBordroAc{w("bordro"), "yeniBordroAc"}; } bordro; // 1..4
    // The account statement window and its letters at a date (print flag 1 prints, 0 previews;
    // merge flag 1 over the card and its sub-accounts).
    struct {
        Entry<void(qint64 chId)> hesapAc{w("carihesap"), "hesapAc"};
        using Mektup = Entry<void(qint64 chId, int yazdir, int birlestir, const QDate& tarih)>;
        Mektup mutabakatYazdir{w("carihesap"), "mutabakatYazdir"};
        Mektup mutabakat2Yazdir{w("carihesap"), "mutabakat2Yazdir"};
        Mektup ihtarnameYazdir{w("carihesap"), "ihtarnameYazdir"};
        // The statements of a date range, printed without preview.
        using Ekstre = Entry<void(qint64 chId, const QDate& ilk, const QDate& son)>;
        Ekstre devirliEkstreYazdir{w("carihesap"), "devirliEkstreYazdir"};
        Ekstre kalemliEkstreYazdir{w("carihesap"), "kalemliEkstreYazdir"};
    } carihesap;
    // The transaction-kind chooser "Cari Hareket Kısayol" of an account kind (1..5), on the
    // first code that begins with the letter: the chosen code, empty when cancelled or when no
    // code begins with it (then nothing is shown).
    struct { Entry<QString(QChar harf, int tur)> hesapTuruKodSec{w("kasakisayol"), "hesapTuruKodSec"}; } kasakisayol;
    // The multiple-choice dialog "Seçim": true when confirmed, with one "1"/"0" per item in
    // `sonuc`; false (and `sonuc` left as it was) on cancel. Width kind 1, 2 or 3.
    // faturaTipiSec: the same over the fifteen invoice and waybill kinds, with the chosen mask in
    // `sonuc` when confirmed; false, `sonuc` left as it was, on cancel.
    struct {
        Entry<bool(const QStringList& ogeler, const QString& onSecim, QString& sonuc, int genislikTuru)> sec{
            w("coklusecim"), "sec"};
        Entry<bool(const QString& maske, QString& sonuc)> faturaTipiSec{w("coklusecim"), "faturaTipiSec"};
    } coklusecim;
    GosterilenPencere kasa{w("kasa")}; // the financial journal, kept by its opener

    // Prices, campaigns and orders.
    struct { Entry<bool()> stokFiyatlariAc{w("fiyatliste"), "stokFiyatlariAc"}; } fiyatliste;
    struct { Entry<QWidget*()> listeleriAc{w("fiyat2"), "listeleriAc"}; } fiyat2;
    YeniKartPenceresi kampanyatanim{w("kampanyatanim")};
    SiparisPenceresi siparis;

    // The core's own later windows: reminders board and card, card notes, about box.
    struct {
        Entry<QWidget*(bool sadeceVarsa, const QDate& ilkTarih, const QDate& ikinciTarih)> tarihAc{w("hatirlatma"), "tarihAc"};
    } hatirlatma;
    struct {
        Entry<QWidget*(qint64 id, Yenile yenile)> kartAc{w("hatirlatmatanim"), "kartAc"};
        Entry<QWidget*(Yenile yenile, const QDate& tarih)> yeniKartAc{w("hatirlatmatanim"), "yeniKartAc"};
    } hatirlatmatanim;
    struct {
        Entry<QWidget*(const QString& baglanti, int kartTuru, qint64 kartId)> notlariAc{w("notlar"), "notlariAc"};
    } notlar;
    ModalPencere about{w("about")};
    // The core's small pickers and the account detail window (core_openers.cpp).
    struct { Entry<bool(int tur, QString* metin)> ozelKodSec{w("ozelkodseckucuk"), "ozelKodSec"}; } ozelkodseckucuk; // 1..9
    struct {
        Entry<qint64(int ust, int sol, int tur, const QString& metin, bool hizli)> cariSec{w("chseckucuk"), "cariSec"};
    } chseckucuk;
    struct { Entry<void(qint64 chId)> detayGoster{w("carikartdetay"), "detayGoster"}; } carikartdetay;
};

} // namespace core
