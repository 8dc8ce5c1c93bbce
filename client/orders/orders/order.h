// An order (siparis with its sipariskalem lines) as a document of the core's document base: the
// two kinds S1 purchase and S2 sales with their texts, the line table of OrderLines as the
// writer's line table, and the load of a stored order (header, then the stock lines joined with
// their cards, then the income/expense lines, numbered in that order).
#pragma once

#include "document_writer.h"

#include "orders/order_lines.h"

#include <QString>

#include <array>

namespace orders {

// One order kind: its code, the stored number and text, the account list group and the kind
// of a new account card (0 "Satıcı", 1 "Alıcı").
struct SiparisTuru {
    QString kod;
    int islemTipi = 2;
    QString islemTipiA;
    int cariGrubu = 1;
    int yeniCariTuru = 1;
    QString baslik;     // "Mal Alış Sipariş Fişi" / "Satış Sipariş Fişi"
    QString yeniBaslik; // "Yeni " + ...
    bool alis() const { return islemTipi == 1; }
};

// S1 for kind 1 (or code "S1"), else S2.
SiparisTuru siparisTuru(int islemTipi);
SiparisTuru siparisTuru(const QString& kod);

// The approval states' texts, index = ONAY.
QStringList onayMetinleri();
// The payment kinds' texts, index = ODEMESEKLI.
QStringList odemeSekilleri();

// The amounts a stored order line carries, with v = VAT / 100: the five discounts one after
// another on t (the line amount, rounded to 2 decimals only when prices include VAT), the rest
// r; without VAT FIYAT, FIYAT2 as entered, TUTAR r, TOTAL r × (1 + v); with VAT the prices
// divided by (1 + v), TOTAL r, TUTAR r / (1 + v). Nothing rounded.
struct SiparisKalemTutarlari {
    double iskonto[5] = {0, 0, 0, 0, 0};
    double kalan = 0;
    double fiyat = 0, fiyat2 = 0, fiyatxMiktar = 0, tutar = 0, total = 0;
};
SiparisKalemTutarlari siparisKalemTutarlari(bool kdvDahil, double tutar, double kdvYuzde, double ki1, double ki2,
                                            double ki3, double iskonto1, double iskonto2, double fiyat, double fiyat2,
                                            double miktar);

// The order's write: the header columns in their order with the audit columns, the old lines
// deleted and the line table written anew (SIRA 1, 2, ...), the totals of the lines; all in one
// transaction. An insert writes FATURALASTIRILDI 0; an update keeps the stored mark of the
// header and gives it to the rewritten lines, so that an invoiced order stays marked. The
// window fills baslik() with the header values (CHID ... ONAY) before the save.
class OrderWriter : public core::DocumentWriter {
public:
    explicit OrderWriter(db::Connection& c);

    // Header and lines of a stored order; false (the document as it was) when it is missing.
    bool yukle(qint64 id) override;
    // The totals of the lines by the header's discounts and VAT option.
    SiparisToplamlari siparisToplamlari() const;
    // The refusal of converting order `siparisNo` (may be empty) whose line table `rx` holds a
    // stock line of a card no longer stored (it would become a document line of no card), naming
    // the first such card; the read error; empty when every card is there.
    QString eksikKartDenetle(const db::Dataset& rx, const QString& siparisNo);

protected:
    bool kontrol(QString& hata) override;
    // Another user's save of the order since it was read (the change stamp moved) refuses the
    // save: its lines are rewritten whole, and the other user's lines would be lost.
    bool kayitliDurumKontrol(qint64 baslikId, QString& hata) override;
    void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit) override;
    // Each line's columns straight into the lists, in the order written.
    bool kalemDegerleri(int tablo, int satir, qint64 baslikId, core::KalemDegerleri& degerler, QString& hata) override;
    // The header read back; the lines stay as the window holds them.
    void yenidenOku() override;

private:
    bool faturalastirildi_ = false; // the stored header's mark during a save
    int kayitliOnay_ = 0;           // the approval as loaded
    QString kayitliDamga_;          // the change stamp (DKULLANICI, DTARIHSAAT) as loaded or saved
    void damgayiAl();
    QVariant tarihler_[3];          // the header's three dates as written, made once per save
    // What every line repeats of the header, and the line fields by name, taken once per save.
    SiparisTuru tur_;
    qint64 chId_ = 0;
    QString evrakNo_;
    bool kdvDahil_ = false;
    double iskonto_[2] = {0, 0};
    std::array<int, 20> alanlar_{}; // the line fields a save reads, found by name once per save
    void alanlariBul();
};

} // namespace orders
