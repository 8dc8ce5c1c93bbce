// The income/expense card (gelirgidertanim, log kind 104) and the portfolio card (portfoytanim,
// log kind 105) as one small description each over one card window: code and name with their
// checks, the centre question before the confirmation, the movement tests of a delete, captions,
// notices, the picker and the stepping name. Which centre is stored: the centre box's choice in
// centre mode 1, where the box is shown; otherwise the answer of the centre question.
#pragma once

#include "card_record.h"
#include "card_window.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace accounts {

struct TanimKartiTanimi {
    QString tablo;
    int logTuru = 0;
    QString yetkiAnahtari;
    QString kodKolonu, isimKolonu;
    QString kodEtiketi, isimEtiketi;
    QString baslik; // "Gelir/Gider Kartı": "Yeni Gelir/Gider Kartı" / "Gelir/Gider Kartı [name]"
    QString kodMesaji, isimMesaji;
    QString kaydedildi, guncellendi, silmeSorusu, silindi, kullanimda;
    QStringList hareketSorgulari; // each ends in "=", the card's ID follows
    qint64 (*secici)(qint64 mevcut);
};

const TanimKartiTanimi& gelirGiderKartTanimi();
const TanimKartiTanimi& portfoyKartTanimi();

// The stored SM: the box's choice in centre mode 1, the question's answer otherwise.
int saklanacakMerkez(int merkezCalismaSekli, int kutudakiMerkez, int sorununCevabi);

class DefinitionCard : public core::CardRecord {
public:
    DefinitionCard(db::Connection& connection, const TanimKartiTanimi& tanim);
    const TanimKartiTanimi& tanim() const { return tanim_; }

protected:
    QString hareketKontrol() override;

private:
    const TanimKartiTanimi& tanim_;
};

class DefinitionCardWindow : public core::CardWindow {
    Q_OBJECT
public:
    DefinitionCardWindow(db::Connection& connection, const TanimKartiTanimi& tanim, QWidget* parent = nullptr);

    // The centre question (lgn_smyazma_sor_getir through the login values): the proposal in,
    // the answer out, -1 when cancelled. A test may answer it.
    std::function<int(int oneri)> merkezSorusu;
    int sonMerkez() const { return sonMerkez_; }

    QLineEdit* kodEdit = nullptr;
    QLineEdit* isimEdit = nullptr;
    QComboBox* aktifKutu = nullptr;

protected:
    const TanimKartiTanimi& tanim() const { return tanim_; }
    // Where a card puts its own rows, below code and name.
    QFormLayout* form() const { return form_; }
    // The card's own check after code and name; false stops the save (it shows its message).
    virtual bool ekKontrol() { return true; }
    // Load and write of what no binding holds.
    virtual void ekYukle() {}
    virtual void ekHazirla() {}

    qint64 kartSecici() override { return tanim_.secici(kartId()); }
    bool kartKontrol() override;
    void kartYuklendi() override;
    void kayitHazirla() override;
    void kaydedildi(bool yeniKayit) override;
    QString kapatmaSorusu() const override { return {}; } // closing never asks

private:
    const TanimKartiTanimi& tanim_;
    QFormLayout* form_ = nullptr;
    int sonMerkez_ = 0;
    int cevap_ = 0;
    bool yeniKaydedildi_ = false; // the refill after a save keeps the question's answer as the last centre
};

} // namespace accounts
