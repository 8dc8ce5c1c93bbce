// Tcariislemfrm, "Cari İşlem": the one window of every non-invoice account transaction. It
// lays itself out per code from the layout table, walks its fields on Enter/Esc, fills the
// card fields through the pickers, counts cash, loads a stored transaction, saves a new one or
// rewrites a loaded one through TransactionChecks and TransactionPoster, deletes and locks it,
// and sets a voucher from a wanted balance. Modal, made for one use by its entries.
#pragma once

#include "finance/cash_count.h"
#include "finance/entry_window.h"
#include "finance/receipt_layout.h"
#include "finance/transaction_input.h"

#include <QHash>

class QComboBox;

namespace finance {

struct IslemDuzeni;

class Tcariislemfrm : public EntryWindow {
    Q_OBJECT
public:
    explicit Tcariislemfrm(QWidget* parent = nullptr);
    ~Tcariislemfrm() override;

    // The entries: each sets the window up, shows it modally and answers sonuc when it closed
    // with a result below 1 (the saved ISLEMID), else 0.
    int islemAc(qint64 hareketId);
    int yeniIslemAc(const QString& kod, const QDate& tarih);
    int yeniIslemAcCari(const QString& kod, qint64 chId, double tutar, const QDate& tarih);
    int yeniIslemAcCekSenet(const QString& kod, qint64 chId, double tutar, const QDate& tarih);
    int yeniIslemAcBanka(const QString& kod, qint64 id, double tutar, const QDate& tarih);
    int yeniIslemAcKasa(const QString& kod, qint64 id, double tutar, const QDate& tarih);
    int yeniIslemAcPos(const QString& kod, qint64 id, double tutar, const QDate& tarih);
    int yeniIslemAcKrediKarti(const QString& kod, qint64 id, double tutar, const QDate& tarih);

    // Set-up without showing (the entries and tests): a new transaction of `kod` on `tarih`, or
    // a stored one; false when the stored one is not found or could not be read (then
    // yuklemeHatasi() holds the database's message).
    void yeniHazirla(const QString& kod, const QDate& tarih, bool numaraAl);
    bool yukle(qint64 hareketId);
    const QString& yuklemeHatasi() const { return yuklemeHatasi_; }

    void baslikAyarla();
    void panelAyarla();
    bool tekKasaBul();
    void sonrakiAlan(const QString& alan) override;
    void oncekiAlan(const QString& alan) override;
    void kayitbutonClick() override;
    void silbutonClick() override;
    void nakitSayimTemizle() { nakit_.temizle(); }
    void btnnakitsayClick();
    void SpeedButton12Click(); // "Bakiye Belirle"
    static QString turkceKarakterDuzelt(const QString& metin);
    // The receipt row of the code's receipt title and the first account field; `noktaVuruslu`
    // writes five of its texts without Turkish letters for a dot-matrix printer. When the
    // account's address or balance cannot be read, `hata` gets the message (those fields stay
    // empty, the balance 0); without `hata` the failure is only logged.
    MakbuzVerisi makbuzVerisiHazirla(bool noktaVuruslu, QString* hata = nullptr) const;
    void yazdirbutonClick();     // "Yazdır": the receipt
    void btn_yazdirdizaynClick(); // the receipt's layout editor
    bool terminalKisitlamaKontrol() const;

    // The window's state for its rules and tests.
    TransactionInput girdi() const;
    const QString& tip() const { return tip_; }
    bool tekKasa() const { return tekKasa_; }
    double kartBakiye() const { return kartBakiye_; }
    const CashCount& nakit() const { return nakit_; }
    QWidget* alan(const QString& ad) const override; // a field by its name ("c1a2", "d8", ...)
    QWidget* panel(const QString& alan) const; // the panel of a card field
    void kartSec(const QString& alan, qint64 id); // a card taken as a picker answers it
    void tutarYaz(double tutar);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    QString turKodu() const override { return tip_; }

private:
    struct Kart;
    void kur();
    Kart& kartEkle(const QString& ad, const QString& etiket, bool bakiyeli, bool detayli);
    bool alanTusu(const QString& ad, QKeyEvent* e);
    QWidget* odak(const QString& ad) const; // the walk's widget of a field
    bool kartAra(const QString& alan, bool listeden);
    void detayClick(const QString& alan);
    void e1Tusu(QKeyEvent* e);
    bool ozelSeriDegistir(bool& ozel, QString& hata);
    QString ipucu(const QString& ad) const;
    int kartliAc(const QString& kod, const QString& alanAdi, qint64 id, double tutar, const QDate& tarih);
    QStringList yurume() const;
    const IslemDuzeni* duzen() const;
    bool kayitYetkisi();
    bool numaraSorusu();
    bool eksiBakiyeOnayi(const TransactionInput& g);
    void ozelSeriYaz();
    bool kaydet(const TransactionInput& g);
    bool kagitHareketiSil(bool senet);
    double dekontKartiBakiyesi();

    QString tip_;
    qint64 teslimCariId_ = 0;
    bool tekKasa_ = false;
    qint64 tekKasaId_ = 0;
    double kartBakiye_ = 0;
    CashCount nakit_;
    TransactionInput yuklenen_; // the loaded transaction's cards, which a rewrite may keep
    QString yuklemeHatasi_;

    QLabel* htip_ = nullptr;
    QLineEdit *e1_ = nullptr, *a1_ = nullptr, *d8_ = nullptr;
    QComboBox* dcom_ = nullptr;
    QWidget *genelpanel_ = nullptr, *dekontpanel_ = nullptr, *tutarpanel_ = nullptr, *panel2_ = nullptr;
    QWidget *yazdirpanel_ = nullptr, *silpanel_ = nullptr;
    QWidget *kilitbutonpanel_ = nullptr, *kullanicibutonpanel_ = nullptr;
    QPushButton *btnnakitsay_ = nullptr, *SpeedButton12_ = nullptr;
    QHash<QString, Kart*> kartlar_;
    QList<Kart*> kartSirasi_;
    bool tutarYaziliyor_ = false;
};

// Fills the opener table's account-transaction entries with this window.
void cariIslemAcicilariniKaydet(core::OpenerTable& tablo);

} // namespace finance
