// Tcarikodunvanfrm "Cari Kod Ünvan Tablosu": every current account with its balance in a
// read-only grid that groups by dragged headers, searches its visible columns as the user types,
// finds in every field, shows chosen columns, exports to a workbook, and from the selected rows
// opens cards, ledgers, the map, the web address and e-mail, and runs the bulk changes, group
// changes and letters. One window is kept by the core's opener (carikodunvan.listeAc); it is not
// modal, sits in the open-window bar and frees itself when closed.
#pragma once

#include "kart_listesi_penceresi.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace grid { class GroupGrid; }

namespace accounts {

class Tcarikodunvanfrm : public core::KartListesiPenceresi {
    Q_OBJECT
public:
    explicit Tcarikodunvanfrm(QWidget* parent = nullptr);

    // Reloads under the wait window, back on the same row number when it still exists.
    void listeyiYenile() override;
    // "ID|(CHKOD) CHUNVAN" per selected card, in the order of the selection.
    QStringList seciliKartlar() const;
    const QStringList& sorguMetni() const;

    // The popup's single operations.
    void kartTanimi() override;
    void hareketDetayi();
    void haritadaGoster(int ozelKodNo); // 0: captioned by title, 1..5 by that special code
    void webAdresiniZiyaretEt();
    void epostaGonder();
    void smsGonder();
    void kartGruplari();
    void ozelFiyatlar();
    void yeniKart() override;
    void kolonlariDuzenle() override;
    void exceleKaydet() override;
    // The bulk changes.
    void ozelKodDegistir(int kodNo);
    void aktifPasifAyarla(int aktif);
    void kalemIskontoAyarla(int iskontoNo, int kullan);
    void terminalBilgiDuzelt();
    void lokasyonEtiketiKaldir();
    void fiyatListesineBagla();
    void fiyatListesiBaglantisiniKaldir();
    void mektupYazdir(int hangisi); // 0 "Mütabakat", 1 "Mütabakat 2", 2 "İhtarname"
    void grubaEkle();
    void gruptanSil();

    // The pickers and the browser, replaced by tests.
    std::function<bool(int liste, const QString& ilk, QString& kod)> ozelKodSecici;
    std::function<qint64()> fiyatListesiSecici;
    std::function<qint64()> grupSecici;
    std::function<bool(const QUrl&)> gezgin;

    grid::GroupGrid* izgara = nullptr;

protected:
    // Ctrl+H shows the selected cards on the map, as the "Fiziksel Lokasyon" menu promises; the
    // other list keys are the base's.
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    void menuKur();
    void sorguyuAc();
    void yenidenYukle(bool satiriKoru);      // the reload without the wait window
    QList<int> seciliKaynaklar() const;
    void topluCalistir(const QString& onay, const std::function<QString(int)>& satir,
                       const std::function<bool(qint64)>& deyim, bool satiriKoru);
    void grupDegistir(bool ekle);
    QStringList sorgu_;
    QVariantList sorguDegerleri_;
};

} // namespace accounts
