// Tcaridetayfrm "Cari Kart Detayı": the working view of one card of chtanim (account, cash desk,
// bank account, POS account or credit card): its ledger with running balance, its balances, open
// cheques and notes, its free notes, and from it postings, statements, letters, the card, the
// map and stepping to other cards. Every opener call makes a new window; it is not modal, sits
// in the open-window bar and frees itself when closed.
#pragma once

#include "opener_table.h"

#include "db/dataset.h"

#include <QDate>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace grid { class GridModel; class GridView; }

namespace accounts {

struct IslemOgesi;

class Tcaridetayfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tcaridetayfrm(QWidget* parent = nullptr);
    ~Tcaridetayfrm() override;

    // Kind 1..5; with a card ID other than 0 loads the card, with 0 shows the empty window.
    void detayAc(qint64 kartId, int hesapTuru);
    // Reloads the ledger and balances and keeps the grid on the current row (else the last).
    void detayYenile();
    // Shows the card; a card that is not found is told and the window keeps what it showed.
    // Unsaved note text is asked about first; kept, the window stays on its card.
    bool kartYukle(qint64 id);

    int hesapTuru() const { return hesapTuru_; }
    qint64 kartId() const { return kartId_; }
    bool altHesaplar() const { return altHesaplar_; }
    bool sinirli() const { return sinirli_; }
    QDate baslangic() const { return baslangic_; }
    const db::Dataset& hareketler() const { return hareketler_; }
    qint64 seciliId() const; // ID of the current ledger row, 0 when none
    // Where KARTDETAY_HATA.txt goes: the program's folder unless a test names another.
    static void programKlasoruAyarla(const QString& klasor);
    static QString programKlasoru();

    // The grid's commands: Enter or double-click, a letter key, the start-date button.
    void satirAc();
    void hareketKisayolu(QChar harf);
    // A letter key anywhere but in a text field: the chooser, or the posting button that carries
    // the letter when the kind has no code beginning with it.
    void harfTusu(QChar harf);
    void tarihSec();
    void ogeAc(const IslemOgesi& oge);
    void mektupYazdir(int hangisi); // 0 "Mütabakat Mektubu", 1 "(2)", 2 "İhtarname Mektubu"
    void ekstre(bool kalemAyrintili);
    void notlariOku();
    // "E-Posta Gönder": the mail window to the card's address; an address that cannot be read
    // is told and opens nothing.
    void epostaGonder();
    void notKaydet();
    void kartSec(const QString& filtre);
    void kartAdim(bool ileri);

    QLineEdit *kodEdit = nullptr, *unvanEdit = nullptr;
    QLabel* kodEtiketi = nullptr;
    QPushButton *secButon = nullptr, *oncekiButon = nullptr, *sonrakiButon = nullptr, *kapatButon = nullptr;
    QWidget *aracCubugu = nullptr, *bakiyeCubugu = nullptr, *islemCubugu = nullptr, *sayfaAlani = nullptr;
    QToolButton *ekstreButon = nullptr, *mutabakatButon = nullptr, *kartButon = nullptr, *digerButon = nullptr;
    QPushButton *tarihButon = nullptr, *yenileButon = nullptr;
    QMenu *ekstreMenu = nullptr, *mutabakatMenu = nullptr, *digerMenu = nullptr;
    QTabWidget* sayfalar = nullptr;
    grid::GridView* grid = nullptr;
    grid::GridModel* model = nullptr;
    QPlainTextEdit* notMemo = nullptr;
    QPushButton* notKaydetButon = nullptr;
    QWidget *cekPaneli = nullptr, *senetPaneli = nullptr, *bakiyePaneli = nullptr;
    QPushButton *cekButon = nullptr, *senetButon = nullptr;
    QLabel *cekSayisi = nullptr, *cekTutari = nullptr, *senetSayisi = nullptr, *senetTutari = nullptr,
           *bakiyeMetni = nullptr;
    QList<QPushButton*> islemButonlari;   // the posting bar, in the order of islemButonlari()
    QList<QMenu*> islemMenuleri;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    // Letter keys the focused control leaves (a posting or tool button) reach the window.
    void keyPressEvent(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    // Unsaved note text is asked about as on a card step; kept, the window stays open.
    void closeEvent(QCloseEvent* olay) override;

private:
    void arayuzKur();
    void aracCubuguKur();
    void islemCubuguKur();
    void kisayollariKur();
    void turAyarla();
    void altHesapSor();
    void sutunlariAyarla();
    void hareketleriYukle();
    void bakiyeleriGoster();
    void satiraGit(qint64 id);
    void yukleVeGit(qint64 id);
    void bosGoster();
    void notSayfasiAcik(bool acik); // the note text and its save usable or shut
    void hataDosyasiYaz(const QStringList& satirlar) const;

    int hesapTuru_ = 1;
    qint64 kartId_ = 0;
    bool altHesaplar_ = false;
    bool sinirli_ = false;
    QDate baslangic_;
    QString unvan_;
    bool notDegisti_ = false; // the note page holds text typed since it was read or saved
    qint64 notKartId_ = 0;    // the card whose note the page holds, 0 when none was read
    db::Dataset hareketler_;
};

} // namespace accounts
