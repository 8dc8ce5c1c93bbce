// u_genel's card information fields beside a chosen card (income/expense, portfolio, bank,
// cheque and note cards), the special-code combo, the calculator on a numeric field, the check
// that a fixed report file exists and the jump from an account movement to its ledger.
#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace core {

void gelirgider_bilgigoster(qint64 kartId, QLineEdit* kod, QLineEdit* isim, QComboBox* ozelKod);
void portfoy_bilgigoster(qint64 portfoyId, QLineEdit* kod, QLineEdit* isim);
void banka_bilgigoster(qint64 bankaId, QLineEdit* kod, QLineEdit* isim);
void cek_bilgigoster(qint64 cekId, QLineEdit* no, QLineEdit* unvan, QLineEdit* tutar, QLineEdit* durum,
                     QLineEdit* portfoy);
void senet_bilgigoster(qint64 senetId, QLineEdit* no, QLineEdit* unvan, QLineEdit* tutar, QLineEdit* durum,
                       QLineEdit* portfoy);
// The text after the due date of a cheque (`senet` false) or note state code, empty when unknown.
QString ceksenet_durummetni(const QString& durum, bool senet);

void ozelkod_combodoldur(QComboBox* combo, int ozelKodNo);
// The calculator of the common dialogs; with `bagla` the field's value goes in and the result
// comes back into it (a QLineEdit, QDoubleSpinBox or QSpinBox).
void hesapmakinesi_ac(bool bagla, QWidget* alan);
// True when the file exists; else "Rapor tanımı bulunamadı!".
bool rapor_dosyakontrol(const QString& yol);
// Opens the ledger of the movement's account by the account's kind; "Cari hareket bulunamadı"
// when the movement is missing.
void carihareket_kartdetayac(qint64 hareketId);

} // namespace core
