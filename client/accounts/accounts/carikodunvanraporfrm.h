// Tcarikodunvanraporfrm "Cari Kod Ünvan Raporu": the current accounts with their debit and
// credit totals and balance, narrowed and sorted by the options of AccountReportQuery; an
// information grid names the active options and a footer sums the list. The popup sets the
// options, opens cards and statements, changes cards in one, the selected or all listed rows
// (through the core's bulk walk, with the change right and the centre check), and prints the
// statements and letters of the account transactions area. One window for the whole run,
// behind the core's entry carikodunvanrapor.raporAc; closing only hides it.
#pragma once

#include "accounts/account_report_query.h"

#include "db/dataset.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QDate;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace core { class Query; struct ListeBaskisi; struct TopluKart; }
namespace grid { class GridModel; class GridView; }

namespace accounts {

class Tcarikodunvanraporfrm : public QWidget {
    Q_OBJECT
public:
    // The rows an action of the popup works on.
    enum class Kapsam { Bu, Secili, Tumu };

    explicit Tcarikodunvanraporfrm(QWidget* parent = nullptr);
    ~Tcarikodunvanraporfrm() override;

    // Every option to its default, the captions read, the report built and the window shown.
    void raporAc();
    // The information rows, the menus, the query and the totals from the options; the current
    // card stays current when it is still listed.
    void raporuOlustur();
    void bilgiPaneliDoldur();
    QString raporBasligi() const;

    AccountReportQuery& rapor() { return rapor_; }
    const core::Query& liste() const { return *liste_; }
    const db::Dataset& bilgiTablosu() const { return bilgi_; }
    qint64 mevcutId() const; // 0 when no row is current
    QList<qint64> seciliIdler() const;

    // Option items of the popup; each rebuilds the report unless a prompt was left with Esc.
    void tarihSuzgeci();
    void ozelKodSuzgeci(int n);
    void borcBakiyeSuzgeci();
    void alacakBakiyeSuzgeci();
    void krediLimitSuzgeci();
    void riskLimitSuzgeci();
    void tipSuzgeci(int tip);
    void altHesaplariBirlestir();
    void sifirBakiyeleriGoster();
    void siralamaSec(int sira);
    void alanlariDuzenle();
    void ilkHalineDon();

    // The current card's account card and statement window.
    void kartiGoster();
    void cariHareketleriniGoster();

    // The changes of Part of the popup "Ek İşlemler"; k is the price index 0..2.
    void ozelKodDegistir(int n, Kapsam kapsam);
    void fiyatKriteriDegistir(int k, Kapsam kapsam);
    void fiyatKriteriAyarla(qint64 id, int k); // one card's FIYATKRITERI
    void ozelFiyatListesiBelirle(Kapsam kapsam);
    void ozelFiyatListesiBaglantisiniSil(Kapsam kapsam);
    void terminalBilgiDuzelt(Kapsam kapsam);
    // Statements: 0 "Devreden Bakiyeli Hesap Eskstresi", 1 "Kalem Ayrıntılı Hesap Detay",
    // 2 "Hesap Detay" (this window's own statement, hesapDetayYazdir).
    void ekstreYazdir(int tur, Kapsam kapsam);
    void hesapDetayYazdir(qint64 id, const QDate& ilk, const QDate& son);
    void mutabakatYazdir(Kapsam kapsam);

    // "Yazdır": the A4 list of the rows with the footer's values in its summary band.
    core::ListeBaskisi baski() const;
    void yazdir();
    void bicimiYazdir(bool dikey);
    void exceleGonder();

    // The price-list picker, replaced by tests.
    std::function<qint64()> fiyatListesiSecici;

    grid::GridModel* model = nullptr;
    grid::GridView* izgara = nullptr;
    grid::GridModel* bilgiModel = nullptr;
    grid::GridView* bilgiIzgara = nullptr;
    QMenu* menu = nullptr;
    QComboBox* raporNiteligi = nullptr;
    QLabel* kartSayisi = nullptr;
    QLabel *borcToplam = nullptr, *alacakToplam = nullptr, *borcBakiye = nullptr, *alacakBakiye = nullptr;
    QPushButton *tamamButon = nullptr, *yazdirButon = nullptr, *excelButon = nullptr;
    QToolButton* bicimButon = nullptr;

    // The popup's option items whose ticks and captions follow the options (menuleriAyarla).
    struct Secenekler {
        QAction *tarih = nullptr, *bakiye = nullptr, *borc = nullptr, *alacak = nullptr;
        QAction *karaListe = nullptr, *kredi = nullptr, *risk = nullptr;
        QAction* tip = nullptr;
        QList<QAction*> tipler;        // "Tümü" .. "Alıcı+Satıcılar"
        QAction *altHesaplar = nullptr, *sifirBakiye = nullptr;
        QList<QAction*> ozelKodlar;    // "Özel Kod1" .. "Özel Kod5"
        QList<QAction*> siraUstleri;   // the six parents under "Sıralama"
        QList<QAction*> siralar;       // the twelve "Artan"/"Azalan" items, order 1 first
        QList<QMenu*> ozelKodDegistir; // the five special-code menus of "Özel Kodunu Değiştir"
    } oge;

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void menuKur();
    void secenekMenusuKur();
    void ekIslemlerKur(QMenu* ek);
    void ekstreMenusuKur(QMenu* ekstre);
    void basliklariOku();
    void basliklariUygula();
    void sutunlariSifirla();
    void menuleriAyarla();
    void toplamlariYaz();
    bool mevcutSatiraGit(qint64 id);
    void notBasarili(const QString& metin);
    void notBasarisiz(const QString& metin);
    bool satirVar();                                  // the row-count guard
    bool mevcutVar(const char* metin);                // the current-ID guard
    bool kapsamKorumasi(Kapsam kapsam, const char* buKartMetni); // current-ID for one card, else row count
    QList<qint64> kapsamIdleri(Kapsam kapsam) const;
    void hesapDetaylariniYazdir(const QList<qint64>& idler, const QDate& ilk, const QDate& son);
    QList<core::TopluKart> kapsamKartlari(Kapsam kapsam) const;
    QString unvan(qint64 id) const;
    // One write per card of the scope through the core's walk; the success note when every
    // card was written. An empty confirmation text asks nothing.
    bool kartlaraYaz(Kapsam kapsam, const QString& onay, const std::function<void(qint64)>& yaz, const QString& basari);
    void chtanimYaz(qint64 id, const QString& alan, const QVariant& deger);

    AccountReportQuery rapor_;
    std::unique_ptr<core::Query> liste_;
    db::Dataset bilgi_;
};

} // namespace accounts
