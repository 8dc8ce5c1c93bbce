// Tmainfrm "Rehber": the person list with its filter on the left, the chosen person's lines on
// the right, edited in memory and saved whole. Non-modal, one at a time, freed when closed; a
// read-only user ("2") sees no add, edit, delete or save and never writes.
#pragma once

#include "rehber_kayitlari.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace appframe {
class EklentiAyarlari;
}

namespace rehber {

class Tmainfrm : public QWidget {
    Q_OBJECT
public:
    // `ayarlar` gives the connection, the rights and the window-list callbacks; it outlives the
    // window. The tables are created when missing and the person list is read.
    Tmainfrm(appframe::EklentiAyarlari& ayarlar, QWidget* parent = nullptr);
    ~Tmainfrm() override;

    bool saltOkunur() const { return saltOkunur_; }
    qint64 kisiId() const { return kisiId_; }
    bool degisti() const { return degisti_; }
    const QList<RehberDetay>& detaylar() const { return detaylar_; }

    void kisileriYukle(qint64 secilecek = 0);  // requery, then move to that person (0: the first)
    void detayYukle(qint64 id, const QString& isim);
    bool detayKaydet();                         // false when the database refused the lines
                                                // (a person deleted meanwhile: said, dropped, true)
    void kaydetClick();                         // "Kaydet": save and say so
    void kisiEkleClick();
    void duzeltClick();
    void silClick();
    void detayEkle(int tip);                    // a kind entry of either menu
    void detaySilClick();
    void filtreUygula(const QString& metin);
    QMenu* turMenusu() const { return turMenusu_; } // the kinds, as "Detay Ekle" drops them down

    QLineEdit* Edit1 = nullptr;
    QTableWidget *kisiGrid = nullptr, *detayGrid = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton *kisiEkleButon = nullptr, *kaydetButon = nullptr, *detayEkleButon = nullptr, *kapatButon = nullptr;
    QMenu *kisiMenusu = nullptr, *detayMenusu = nullptr;

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void arayuzKur();
    void menuleriKur();
    void kisiSecildi(int satir);
    void detayGridDoldur();
    void detayDegisti(int satir, int kolon);
    bool filtreTusu(int tus);
    bool listeTusu(QKeyEvent* olay);
    void kisiyeGit(int adim);
    void acikHucreyiAl(); // a cell still being typed in posts its text, as leaving it would
    void kisiyeDon(); // back to the current person's row without loading it // the next (+1) or previous (-1) visible person
    int seciliKisiSatiri() const;
    enum class Kayit { Tamam, Reddedildi, KisiYok };
    Kayit detaylariYaz();
    // Another user deleted person `id`: says so and drops the edits made for it.
    bool silinmisKisi(qint64 id);

    appframe::EklentiAyarlari& ayarlar_;
    RehberKayitlari kayitlar_;
    QMenu* turMenusu_ = nullptr;
    QList<RehberDetay> detaylar_;
    qint64 kisiId_ = 0;
    bool degisti_ = false, saltOkunur_ = false, dolduruluyor_ = false;
};

} // namespace rehber
